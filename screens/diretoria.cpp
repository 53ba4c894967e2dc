#include <algorithm>
#include <cctype>
#include <cerrno>

#include "diretorias.h"
#include "mensagem.h"
#include "nomes_disco.h"
#include "registos.h"
#include "pasta_dados.h"
#include "rotinas_minhas.h"

namespace {
bool tem_unidade(const std::string& DIRET) {
  return DIRET.size() >= 2 && std::isalpha(static_cast<unsigned char>(DIRET[0])) && DIRET[1] == ':';
}

// Opens a folder (abre_pasta); "" when it is open, else the sentence that says why not, from what failed: the
// errno of the change of directory ("Não se pode entrar na pasta x: não existe.", the path shown as VISIVEL
// shows it in the room that the sentence leaves from row linha, column coluna, to the end of row ultima; a
// file that stands where a part before the last is wanted named too), or the entries that stand for one
// name of the path, or a folder of the path that could not be read.
std::string tenta_abrir(const std::string& caminho, std::string& aviso, int linha, int coluna, int ultima) {
  int erro = 0;
  std::string ficheiro;
  try {
    if (abre_pasta(caminho, aviso)) return "";
    erro = errno;
    if (erro == ENOTDIR) ficheiro = ficheiro_no_caminho(apara(caminho));
  } catch (const NomeAmbiguo& e) {
    return e.aviso;
  } catch (const ErroFicheiro& e) {
    return e.mensagem() + ".";
  }
  const std::string razao = (ficheiro.empty() ? "" : ficheiro + " ") + razao_sistema(erro);
  const std::string inicio = "Não se pode entrar na pasta "_w, fim = (razao.empty() ? "" : ": " + razao) + ".";
  return inicio + VISIVEL(apara(caminho), linha, coluna + static_cast<int>(inicio.size() + fim.size()), ultima) + fim;
}

}  // namespace

std::string UNIDADE(const std::string& DIRET) { return tem_unidade(DIRET) ? DIRET.substr(0, 2) : ""; }

std::string PASTA(const std::string& DIRET) {
  int L = ultimo(DIRET);
  if (!tem_unidade(DIRET)) return DIRET.substr(0, L);
  return L < 3 ? "" : DIRET.substr(2, L - 2);
}

std::string VISIVEL(const std::string& caminho, int linha, int coluna, int ultima) {
  const int lugar = (ultima - linha + 1) * Grelha::COLUNAS - (coluna - 1);
  // Where not even "..." and one character fit, the path is shown whole, on the rows it takes.
  if (lugar < 4 || caminho.size() <= static_cast<size_t>(lugar)) return caminho;
  return "..." + caminho.substr(caminho.size() - (lugar - 3));
}

std::string PASTA_FIXA(const std::string& caminho) {
  return fixo(caminho, std::max<size_t>(TAM_DIRET, ultimo(caminho)));
}

void DIRETORIA_CORRENTE(std::string& DIRET0) {
  std::string c;
  DIRET0 = PASTA_FIXA(diretoria_corrente(c) ? c : "");
}

std::string FICHDIR(const std::string& DIRET0) {
  return ultimo(DIRET0) == 0 ? "" : apara(DIRET0) + "/diretoria.dat";
}

bool LE_DIRETORIA(const std::string& FICHDIR, std::string& DIRET, std::string& falha) {
  falha.clear();
  try {
    if (!existe(FICHDIR)) return false;
    FicheiroLeitura f(FICHDIR);
    std::string r;
    int linha;
    if (!f.proximo(r, linha) || ultimo(r) == 0) return false;
    DIRET = PASTA_FIXA(r);
    return true;
  } catch (const ErroFicheiro& e) {
    falha = e.mensagem();
    return false;
  }
}

void RECARREGA_DIRETORIA(std::string& DIRET, std::string& DIRET0, int& IDEF) {
  // Why the saved folder cannot be used, said once: the reloads that follow find it so again without a word,
  // until it can be used or something else stands in the way.
  static std::string dita;
  DIRETORIA_CORRENTE(DIRET0);
  std::string aviso, ilegivel;
  const bool guardada = LE_DIRETORIA(FICHDIR(DIRET0), DIRET, ilegivel);
  const std::string porque = guardada ? tenta_abrir(DIRET, aviso, 1, 1, Grelha::LINHAS) : "";
  std::string diz;
  if (!porque.empty()) diz = "A pasta dos dados guardada em "_w + FICHDIR(DIRET0) + " não pode ser usada. "_w + porque;
  if (!ilegivel.empty()) diz = ilegivel + ".";
  if (!diz.empty()) diz += " O programa continua na pasta de partida, "_w + apara(DIRET0) + ".";
  const bool dito = diz == dita;
  dita = diz;
  if (dito) diz.clear();
  if (!guardada || !porque.empty()) {
    DIRET = DIRET0;
    // The start folder is the current directory: nothing to find by its name.
    abre_pasta(".", aviso);
  }
  // What could not be used or put right is read before the menu comes.
  if (!diz.empty()) mensagem(diz);
  if (!aviso.empty()) mensagem(aviso);
  if (!diz.empty() || !aviso.empty()) {
    ENTER();
    SALTA();
  }
  IDEF = 1;
}

bool ALTERA_DIR(const std::string& DIRET, const std::string& DIRET0, int& erro) {
  erro = 0;
  if (FICHDIR(DIRET0).empty()) return false;
  try {
    FicheiroEscrita f(FICHDIR(DIRET0));
    f.registo(PASTA_FIXA(DIRET));
    f.registo(fI(0, 5) + "\t" + fI(0, 5));
    f.conclui();
    return true;
  } catch (const ErroFicheiro& e) {
    erro = e.erro;
    return false;
  }
}

void DEFEIT(const std::string& DIRET0, std::string& DIRET) {
  SALTA();
  qw::escreve(" ALTERAR A LOCALIZAÇÃO DOS FICHEIROS DE DADOS"_w);
  qw::escreve("");
  qw::fq_settextposition(6, 4);
  qw::fq_outtext("Atualmente o programa irá procurar os ficheiros de dados:"_w);
  qw::fq_settextposition(8, 4);
  qw::fq_outtext("no disco ---------->");
  qw::fq_settextposition(10, 4);
  qw::fq_outtext("e na directoria --->");
  int32_t antes = qw::settextcolorrgb(COR(4));
  std::string unidade = UNIDADE(DIRET);
  qw::fq_settextposition(8, 25);
  qw::fq_outtext(unidade.empty() ? "" : unidade.substr(0, 1) + " ");
  qw::fq_settextposition(10, 25);
  qw::fq_outtext(VISIVEL(PASTA(DIRET), 10, 25, 10));
  qw::settextcolorrgb(antes);
  std::string aviso;
  // The prompt's first row: 15, or lower when the reason of a refused answer takes more than rows 13 and 14.
  int PERGUNTA = 15;
  for (;;) {
    qw::fq_settextposition(PERGUNTA, 4);
    qw::fq_outtext("Tecle <enter> para confirmar ou indique a nova área de trabalho"_w);
    qw::fq_settextposition(PERGUNTA + 1, 4);
    qw::fq_outtext("(Ex: c:\\PALUDEX\\dados) ===> ");
    std::string resposta = qw::le_linha();
    if (ultimo(resposta) == 0) return;
    // A folder of any depth is taken whole, as the start folder is.
    const std::string porque = tenta_abrir(resposta, aviso, 13, 4, 13);
    if (porque.empty()) {
      DIRET = PASTA_FIXA(resposta);
      break;
    }
    // The rows under the folder are wiped, the refused answer and the reason before with them; the reason
    // stays above the prompt, whole, on rows of its own from row 13, and the prompt comes under it.
    for (int l = 13; l <= Grelha::LINHAS; ++l) {
      qw::fq_settextposition(l, 1);
      qw::fq_outtext(std::string(Grelha::COLUNAS, ' '));
    }
    const std::vector<std::string> linhas = linhas_mensagem(porque, 4);
    for (size_t i = 0; i < linhas.size(); ++i) {
      qw::fq_settextposition(13 + static_cast<int>(i), i == 0 ? 4 : 1);
      qw::fq_outtext(linhas[i]);
    }
    PERGUNTA = std::max(15, 13 + static_cast<int>(linhas.size()));
  }
  int erro = 0;
  const bool guardada = ALTERA_DIR(DIRET, DIRET0, erro);
  if (guardada && aviso.empty()) return;
  // Two rows under the answer, as under the prompt's first place.
  qw::fq_settextposition(PERGUNTA + 3, 4);
  if (!guardada) {
    const std::string nome = FICHDIR(DIRET0).empty() ? "diretoria.dat" : FICHDIR(DIRET0);
    // What of a long name fits the rows above the pause, with the reason after it.
    const int razao = static_cast<int>(com_razao("", erro).size());
    const std::string visivel = VISIVEL(nome, PERGUNTA + 4, 4 + razao, 28);
    mensagem(com_razao("Não foi possível guardar a escolha em "_w + visivel, erro));
  }
  if (!aviso.empty()) mensagem(aviso);
  ENTER();
}
