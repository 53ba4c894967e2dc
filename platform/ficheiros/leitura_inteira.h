// A file read whole through calls whose failures are seen: a read error is never taken for the file's end.
#pragma once
#include <string>

// Reads the rest of the open file fd into bytes, one call after another, a call that a signal interrupted
// made again. False when a read fails (errno says why) or when more than maximo bytes would be read.
bool le_tudo(int fd, std::string& bytes, size_t maximo = std::string::npos);

// The bytes of the file at that name on disk: 0, or the errno of the call that failed (EISDIR for a folder).
int le_ficheiro(const std::string& disco, std::string& bytes);
