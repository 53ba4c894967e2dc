// paludex: the terminal text window by default, or a script of events with --script FILE [--screens FILE].
#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "consola_script.h"
#include "consola_terminal.h"
#include "cp1252.h"
#include "erro.h"
#include "leitura_inteira.h"
#include "linha_espera.h"
#include "paludex.h"
#include "sinais.h"
#include "temporarios.h"
#include "trinco.h"

namespace {

int uso() {
  std::cerr << "uso: paludex [--script FICHEIRO [--screens FICHEIRO]]\n";
  return 2;
}

// The framework's end of program: "Finished" in the status line and the Yes/No box. A wait for another
// program that writes in the data folder is shown on the window.
int corre(Consola& c) {
  static LinhaEspera linha;
  usa_consola(&c);
  avisa_espera(&linha);
  PALUDEX();
  c.estado("Finished");
  if (!c.caixa_fim("Program Terminated with exit code 0\nExit Window?")) c.espera_fecho();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  ao_fim(apaga_temporarios);  // a signal that ends the program leaves no temporary file
  trata_sinais_de_fim();
  if (args.empty()) {
    try {
      ConsolaTerminal terminal;
      return corre(terminal);
    } catch (const FimForcado& f) {
      std::cerr << "paludex: " << f.mensagem << "\n";
      return f.estado;
    }
  }
  if (args[0] != "--script" || (args.size() != 2 && (args.size() != 4 || args[2] != "--screens"))) return uso();
  // A script that cannot be read whole is not run in part.
  std::string script;
  if (const int erro = le_ficheiro(args[1], script)) {
    std::cerr << "paludex: não foi possível ler o script " << args[1] << para_utf8(com_razao("", erro)) << "\n";
    return 2;
  }
  std::vector<std::string> linhas;
  for (size_t inicio = 0; inicio < script.size();) {
    const size_t fim = std::min(script.find('\n', inicio), script.size());
    linhas.push_back(script.substr(inicio, fim - inicio));
    inicio = fim + 1;
  }
  std::ofstream ecras;
  if (args.size() == 4) {
    ecras.open(args[3], std::ios::binary | std::ios::trunc);
    if (!ecras) {
      std::cerr << "paludex: não foi possível criar " << args[3] << "\n";
      return 2;
    }
  }
  try {
    ConsolaScript c(linhas, args.size() == 4 ? static_cast<std::ostream&>(ecras) : std::cout);
    return corre(c);
  } catch (const FimForcado& f) {
    std::cerr << "paludex: " << f.mensagem << "\n";
    return f.estado;
  }
}
