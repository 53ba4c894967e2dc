// The temporary files being written: their names, which bear the program's mark, and a note of them in fixed
// storage where the end of the program by a signal (sinais.h) can remove them: it leaves none.
#pragma once
#include <string>

// The temporary file of entry destino of a folder: a hidden name in the same folder with the program's mark
// and a draw of its own, ".DESTINO.paludex-XXXXXX.tmp" (XXXXXX six letters or digits).
std::string nome_temporario(const std::string& destino, const std::string& sorteio);
// Whether an entry's name bears that mark; destino is then the entry it is the temporary file of.
bool e_temporario(const std::string& nome, std::string& destino);
// Creates a temporary file of entry destino in folder pasta (a descriptor that stays open meanwhile), under
// a name that no entry has, and notes it (nota); returns its descriptor, open for writing, and its name.
// -1 when it cannot be created, errno EMFILE when the table of notes is full.
int cria_temporario(int pasta, const std::string& destino, std::string& nome, int& nota);

// Forgets the note once its file is renamed, removed or left to wait in a note of renames (0: nothing to
// forget).
void esquece_temporario(int nota);
// Removes every noted file; async-signal-safe: an action of the end (ao_fim).
void apaga_temporarios();
