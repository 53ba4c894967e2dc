#include "renomeacao.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "leitura_inteira.h"
#include "temporarios.h"

namespace {

// What stands at the note's name.
enum class Nota { NENHUMA, DO_PROGRAMA, ALHEIA };

bool existe_entrada(int pasta, const std::string& nome) {
  struct stat st;
  return fstatat(pasta, nome.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

// The note in the folder and its renames (none when it is not the program's), read only when it is a
// regular file of a note's size: never through a link, nor waiting on what is not a file. Anything else at
// its name is left alone.
Nota le(int pasta, std::vector<Renomeacao>& pares) {
  const int fd = openat(pasta, NOME_NOTA.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? Nota::NENHUMA : Nota::ALHEIA;
  struct stat st;
  std::string bytes;
  const bool lida = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<size_t>(st.st_size) <= MAXIMO_NOTA &&
                    le_tudo(fd, bytes, MAXIMO_NOTA);
  close(fd);
  return lida && le_nota(bytes, pares) ? Nota::DO_PROGRAMA : Nota::ALHEIA;
}

bool escreve_tudo(int fd, const std::string& bytes) {
  for (size_t feito = 0; feito < bytes.size();) {
    const ssize_t n = write(fd, bytes.data() + feito, bytes.size() - feito);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = EIO;  // nothing written, and the system says no more
    if (n <= 0) return false;
    feito += n;
  }
  return true;
}

// Puts the note of pares in place: written whole to a temporary file of its own, flushed to disk and
// renamed over the note. 0, or the errno of the call that failed: the note is then as it was.
int escreve(int pasta, const std::vector<Renomeacao>& pares) {
  std::string temporario;
  int nota = 0;
  const int fd = cria_temporario(pasta, NOME_NOTA, temporario, nota);
  if (fd < 0) return errno;
  int erro = escreve_tudo(fd, forma_nota(pares)) && fsync(fd) == 0 ? 0 : errno;
  if (close(fd) != 0 && erro == 0) erro = errno;
  if (erro == 0 && renameat(pasta, temporario.c_str(), pasta, NOME_NOTA.c_str()) != 0) erro = errno;
  if (erro != 0) unlinkat(pasta, temporario.c_str(), 0);
  esquece_temporario(nota);
  return erro;
}

// Flushes the folder's entries to disk: 0, or the errno of the flush.
int descarrega(int pasta) { return fsync(pasta) == 0 ? 0 : errno; }

bool substitui(const std::vector<Renomeacao>& pares, const std::string& destino) {
  return std::any_of(pares.begin(), pares.end(), [&](const Renomeacao& r) { return r.destino == destino; });
}

bool renomeia(int pasta, Renomeacao& r) {
  r.feita = renameat(pasta, r.temporario.c_str(), pasta, r.destino.c_str()) == 0;
  r.erro = r.feita ? 0 : errno;
  return r.feita;
}

// The renames of lista not done whose temporary file still stands: one that is gone can never be done.
std::vector<Renomeacao> por_fazer(int pasta, const std::vector<Renomeacao>& lista) {
  std::vector<Renomeacao> v;
  for (const Renomeacao& r : lista)
    if (!r.feita && existe_entrada(pasta, r.temporario)) v.push_back(r);
  return v;
}

}  // namespace

bool Espera::guarda(const std::string& temporario) const {
  return std::any_of(renomeacoes.begin(), renomeacoes.end(),
                     [&](const Renomeacao& r) { return r.temporario == temporario; });
}

Espera poe_no_lugar(int pasta, std::vector<Renomeacao>& pares) {
  std::vector<Renomeacao> antigas, pendentes, substituidas;
  const Nota nota = le(pasta, antigas);
  for (Renomeacao& r : antigas) {
    // A temporary file that is gone was renamed before its writer died.
    r.feita = !existe_entrada(pasta, r.temporario);
    if (!r.feita) (substitui(pares, r.destino) ? substituidas : pendentes).push_back(r);
  }
  // Without a note of its own, a set that replaces a file of the dead writer's note would leave that note
  // listing the older file, to be put back over the newer one by the next opening.
  const bool anota = pares.size() > 1 || !substituidas.empty();
  // What the note in the folder lists: the dead writer's, or the set's own once it is written.
  std::vector<Renomeacao> lista = antigas;
  if (anota) {
    lista = pendentes;
    lista.insert(lista.end(), pares.begin(), pares.end());
    const int erro = nota == Nota::ALHEIA ? NOTA_ALHEIA : escreve(pasta, lista);
    if (erro != 0) {
      for (Renomeacao& r : pares) r.erro = erro;
      return {por_fazer(pasta, antigas)};
    }
  }
  // The renames: what the note lists that is not done, then the set's one file that no note lists.
  std::vector<Renomeacao*> renomeacoes;
  for (Renomeacao& r : lista)
    if (!r.feita) renomeacoes.push_back(&r);
  if (!anota)
    for (Renomeacao& r : pares) renomeacoes.push_back(&r);
  int descarga = anota ? descarrega(pasta) : 0;
  if (descarga == 0) {
    bool renomeou = false;
    for (Renomeacao* r : renomeacoes) renomeou = renomeia(pasta, *r) || renomeou;
    if (renomeou || anota || nota == Nota::DO_PROGRAMA) descarga = descarrega(pasta);
  }
  if (anota) std::copy(lista.end() - pares.size(), lista.end(), pares.begin());
  // What a flush that failed leaves is not known to be on disk, renamed or not.
  for (std::vector<Renomeacao>* v : {&lista, &pares})
    for (Renomeacao& r : *v)
      if (r.erro == 0) r.erro = descarga;
  if (descarga != 0) return {lista, descarga};
  for (const Renomeacao& r : substituidas) unlinkat(pasta, r.temporario.c_str(), 0);
  const std::vector<Renomeacao> restantes = por_fazer(pasta, lista);
  // A note written again that cannot be put in place leaves the one that stands, whose renames still to do
  // are the same.
  if (restantes.empty() && (nota == Nota::DO_PROGRAMA || anota))
    unlinkat(pasta, NOME_NOTA.c_str(), 0);
  else if (restantes.size() < lista.size())
    escreve(pasta, restantes);
  return {restantes};
}
