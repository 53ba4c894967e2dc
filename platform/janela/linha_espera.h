// The row that says why nothing happens while the program waits for another one that writes in the data
// folder, and the window's own work meanwhile (a stop, a resize): the file layer tells it (avisa_espera).
#pragma once
#include "grelha.h"
#include "trinco.h"

class LinhaEspera : public AvisoEspera {
 public:
  // The row at the foot of the text window.
  void comeca() override;
  // What came during the wait, done by the window (Consola::atende).
  void atende() override;
  // The window as it was before the row.
  void acaba() override;

 private:
  Grelha antes_;  // nothing else writes to the grid until the wait ends
};
