/*
 * Saves the whole grid, draws the notice over row 30, and lets the window answer signals during
 * the wait. The saved grid then comes back unchanged.
 */
#include "linha_espera.h"

#include "consola.h"
#include "texto.h"

void LinhaEspera::comeca() {
  Grelha& g = consola().grelha();
  antes_ = g;
  const std::string texto = "Outro programa está a gravar nesta pasta: à espera que termine..."_w;
  g.desenha(Grelha::LINHAS, 1, fixo(texto, Grelha::COLUNAS), g.cor_texto);
  consola().em_espera();
}

void LinhaEspera::atende() { consola().atende(); }

void LinhaEspera::acaba() {
  consola().grelha() = antes_;
  consola().mostra();
}
