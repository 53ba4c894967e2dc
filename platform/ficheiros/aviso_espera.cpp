#include "aviso_espera.h"

#include <cerrno>

#include "cp1252.h"
#include "erro.h"
#include "texto.h"

namespace {

// Why a rename that waits failed, by what the user can do about it.
enum class Porque { LUGAR, ESCRITA, OUTRO };

Porque porque(int erro) {
  if (erro == EISDIR || erro == ENOTEMPTY || erro == ENOTDIR || erro == EEXIST) return Porque::LUGAR;
  if (erro == EACCES || erro == EPERM || erro == EROFS) return Porque::ESCRITA;
  return Porque::OUTRO;
}

}  // namespace

// Each kind of why in a sentence: a folder stands at its name (the new file named too, where the user finds
// it), the folder cannot be written, or what the system said.
std::string o_que_espera(const std::vector<Renomeacao>& esperam) {
  const std::string DE_NOVO = "a gravação conclui-se quando a pasta for aberta de novo"_w;
  std::string frases;
  for (Porque p : {Porque::LUGAR, Porque::ESCRITA, Porque::OUTRO}) {
    std::string nomes;
    int n = 0, erro = 0;
    for (const Renomeacao& r : esperam) {
      if (porque(r.erro) != p) continue;
      nomes += (n++ == 0 ? "" : ", ") + de_utf8(r.destino);
      if (p == Porque::LUGAR) nomes += " (o ficheiro novo está em "_w + de_utf8(r.temporario) + ")";
      if (erro == 0) erro = r.erro;
    }
    if (n == 0) continue;
    const std::string espera = n == 1 ? " espera" : " esperam";
    std::string frase;
    if (p == Porque::LUGAR)
      frase = nomes + ". Liberte o lugar (uma pasta com o mesmo nome, por exemplo): " + DE_NOVO + ".";
    else if (p == Porque::ESCRITA)
      frase = nomes + espera + ": " + com_razao("a pasta não pode ser escrita"_w, erro) + "; " + DE_NOVO +
              " e puder ser escrita.";
    else
      frase = com_razao(nomes + espera, erro) + ": " + DE_NOVO + ".";
    frases += (frases.empty() ? "" : " ") + frase;
  }
  return frases;
}
