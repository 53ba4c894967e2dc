// What waits in a note of renames, in the words that the opening of a folder and a writer whose set is not
// whole both say.
#pragma once
#include <string>
#include <vector>

#include "nota_renomeacao.h"

// The renames that wait (Windows-1252): their files named by why each waits, with what the user can do, and
// that the next opening of the folder finishes them. "c_frq.txt espera (o disco deu um erro de leitura ou
// escrita): a gravação conclui-se quando a pasta for aberta de novo.", for instance.
std::string o_que_espera(const std::vector<Renomeacao>& esperam);
