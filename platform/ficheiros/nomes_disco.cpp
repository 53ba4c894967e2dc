#include "nomes_disco.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "cp1252.h"
#include "nomes_dados.h"
#include "texto.h"

namespace {

unsigned char minuscula(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  if (c == 0x8A || c == 0x8C || c == 0x8E) return c + 0x10;  // Š Œ Ž
  if (c == 0x9F) return 0xFF;                                // Ÿ
  return c;
}

// "a, b e c".
std::string enumera(const std::vector<std::string>& nomes) {
  std::string r;
  for (size_t i = 0; i < nomes.size(); ++i) r += (i == 0 ? "" : i + 1 == nomes.size() ? " e " : ", ") + nomes[i];
  return r;
}

// The entries as the program reads them, in order.
std::string lidas(const std::vector<std::string>& entradas) {
  std::vector<std::string> r;
  for (const std::string& e : entradas) r.push_back(de_utf8(e));
  std::sort(r.begin(), r.end());
  return enumera(r);
}

// A part of a path found on disk: where it ends in the path as given, and the path on disk up to it.
struct Parte {
  size_t fim;
  std::string disco;
};

// The parts of a path found on disk one after the other, each in the folder that the ones before it name.
std::vector<Parte> partes_no_disco(const std::string& caminho) {
  std::vector<Parte> partes;
  std::string disco;
  for (size_t inicio = 0;; inicio = partes.back().fim + 1) {
    const size_t barra = std::min(caminho.find('/', inicio), caminho.size());
    disco += entrada_disco(disco, caminho.substr(inicio, barra - inicio), Procura::CAMINHO);
    partes.push_back({barra, disco});
    if (barra == caminho.size()) return partes;
    disco += "/";
  }
}

// Why a name is refused when two entries stand for it: the reason of a message that names it ("Erro no
// ficheiro x: há mais de um ficheiro com este nome, ..."), or the line of its own that says so (aviso).
std::string ambiguo(const std::string& nome, const std::vector<std::string>& entradas, Procura procura, bool aviso) {
  const bool ficheiro = procura == Procura::DADOS;
  const std::string quem = ficheiro ? "um ficheiro" : "uma pasta", deles = ficheiro ? "um deles" : "uma delas";
  if (aviso)
    return "Há mais de "_w + quem + " com o nome " + nome + ": " + lidas(entradas) + ". Mude o nome de " + deles + ".";
  return "há mais de "_w + quem + " com este nome, " + lidas(entradas) + ": mude o nome de " + deles;
}

}  // namespace

std::string entrada_disco(const std::string& pasta, const std::string& nome, Procura procura) {
  const std::string utf8 = para_utf8(nome);
  struct stat st;
  if (nome.empty() || lstat((pasta + utf8).c_str(), &st) == 0) return utf8;
  // The steps after the exact name, in order: the same letters, the same code, the same name in any case.
  std::vector<std::string> passos[3];
  const std::string caixa = sem_caixa(nome);
  const size_t codigo = nome.size() >= SUFIXO_DADOS ? nome.size() - SUFIXO_DADOS : 0;
  for (const std::string& e : entradas_disco(pasta)) {
    const std::string lido = de_utf8(e);
    if (lido == nome)
      passos[0].push_back(e);
    else if (procura == Procura::DADOS && sem_caixa(lido) == caixa)
      passos[lido.compare(0, codigo, nome, 0, codigo) == 0 ? 1 : 2].push_back(e);
  }
  for (const std::vector<std::string>& p : passos) {
    if (p.size() == 1) return p.front();
    if (p.size() > 1) throw NomeAmbiguo(nome, p, procura);
  }
  return utf8;
}

std::vector<std::string> entradas_disco(const std::string& pasta, bool desejada) {
  std::vector<std::string> nomes;
  DIR* d = opendir(pasta.empty() ? "." : pasta.c_str());
  const bool aberta = d != nullptr;
  int erro = errno;
  if (aberta) {
    // readdir says its end and its failure alike, by a null entry: errno tells them apart.
    for (errno = 0; const dirent* e = readdir(d); errno = 0) nomes.push_back(e->d_name);
    erro = errno;
    closedir(d);
  }
  if ((aberta && erro == 0) || (!aberta && !desejada)) return nomes;
  const bool barra = pasta.size() > 1 && pasta.back() == '/';
  const std::string nome = pasta.empty() ? "dos dados" : de_utf8(pasta.substr(0, pasta.size() - barra));
  throw ErroFicheiro("", 0, "não foi possível ler a pasta "_w + nome, erro);
}

std::string sem_caixa(const std::string& texto) {
  std::string r = texto;
  for (char& c : r) c = static_cast<char>(minuscula(static_cast<unsigned char>(c)));
  return r;
}

std::string no_disco(const std::string& nome) {
  return nome.find('/') == std::string::npos ? entrada_disco("", nome, Procura::DADOS) : pasta_no_disco(nome);
}

std::string pasta_no_disco(const std::string& caminho) { return partes_no_disco(caminho).back().disco; }

std::string ficheiro_no_caminho(const std::string& caminho) {
  const std::vector<Parte> partes = partes_no_disco(caminho);
  for (size_t i = 0; i + 1 < partes.size(); ++i) {
    struct stat st;
    if (stat(partes[i].disco.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) return caminho.substr(0, partes[i].fim);
  }
  return "";
}

std::string no_programa(const std::string& nome) { return de_utf8(no_disco(nome)); }

NomeAmbiguo::NomeAmbiguo(const std::string& nome, const std::vector<std::string>& entradas, Procura procura)
    : ErroFicheiro(nome, 0, ambiguo(nome, entradas, procura, false)), aviso(ambiguo(nome, entradas, procura, true)) {}
