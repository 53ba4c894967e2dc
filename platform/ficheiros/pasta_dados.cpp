#include "pasta_dados.h"

#include <fcntl.h>
#include <unistd.h>

#include <vector>

#include "aviso_espera.h"
#include "diretorias.h"
#include "erro.h"
#include "nomes_disco.h"
#include "renomeacao.h"
#include "sinais.h"
#include "temporarios.h"
#include "texto.h"
#include "trinco.h"

namespace {

// The temporary files left by runs that died: those that bear the mark, are held by no process and are
// not waiting in a note. A folder that cannot be listed now keeps them for a later opening.
void apaga_abandonados(int pasta, const Espera& espera) {
  std::vector<std::string> entradas;
  try {
    entradas = entradas_disco();
  } catch (const ErroFicheiro&) {
    return;
  }
  for (const std::string& e : entradas) {
    std::string destino;
    if (e_temporario(e, destino) && !espera.guarda(e) && abandonado(pasta, e.c_str())) unlinkat(pasta, e.c_str(), 0);
  }
}

}  // namespace

bool abre_pasta(const std::string& caminho, std::string& aviso) {
  aviso.clear();
  if (!muda_diretoria(caminho)) return false;
  const int pasta = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (pasta < 0) return true;
  {
    TrincoPasta trinco(pasta);
    SinaisRetidos retidos;
    std::vector<Renomeacao> nenhuma;
    const Espera espera = poe_no_lugar(pasta, nenhuma);
    // After a flush that failed, the note that a power cut may bring back can be the one that lists them.
    if (espera.descarga == 0) apaga_abandonados(pasta, espera);
    if (!espera.renomeacoes.empty())
      aviso = "Não foi possível concluir uma gravação interrompida: "_w + o_que_espera(espera.renomeacoes);
  }
  close(pasta);
  return true;
}
