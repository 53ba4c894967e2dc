/*
 * Reads a whole file into memory in 64 KiB chunks, retrying interrupted reads and reporting a
 * failed read by its errno instead of as the end of the file.
 */
#include "leitura_inteira.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

bool le_tudo(int fd, std::string& bytes, size_t maximo) {
  char b[65536];
  for (;;) {
    const ssize_t n = read(fd, b, sizeof b);
    if (n < 0 && errno == EINTR) continue;
    // Comparing n with the room left (maximo minus what is held) cannot overflow, as adding n to
    // the size could.
    if (n < 0 || static_cast<size_t>(n) > maximo - bytes.size()) return false;
    if (n == 0) return true;
    bytes.append(b, n);
  }
}

int le_ficheiro(const std::string& disco, std::string& bytes) {
  const int fd = open(disco.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int erro = le_tudo(fd, bytes) ? 0 : errno;
  close(fd);
  return erro;
}
