#include "trinco.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

#include "sinais.h"

namespace {
AvisoEspera* aviso_espera = nullptr;

// An exclusive lock of the open file, waiting for it unless nao_espera; false when it is not taken.
bool fecha_trinco(int fd, bool nao_espera) {
  int r;
  while ((r = flock(fd, LOCK_EX | (nao_espera ? LOCK_NB : 0))) != 0 && errno == EINTR) {
  }
  return r == 0;
}

// The monotonic clock in nanoseconds: a second of wait is a whole second, never 999 ms rounded up.
long long nanossegundos() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000000000LL + t.tv_nsec;
}

// The lock of fd, tried every 10 ms: a flock that waited would go on through the signals of the terminal,
// which ask and do not act, so the steps sleep where every signal comes in, and aviso_espera hears of each.
void espera_trinco(int fd) {
  const int PASSO = 10;  // ms
  const long long SEGUNDO = 1000000000;
  SinaisAdiados adiados;
  const long long inicio = nanossegundos();
  // acaba is told from the moment comeca is, however the wait ends.
  struct Fim {
    AvisoEspera* aviso = nullptr;
    ~Fim() {
      if (aviso) aviso->acaba();
    }
  } fim;
  while (!fecha_trinco(fd, true)) {
    if (errno != EWOULDBLOCK) return;
    espera(nullptr, 0, PASSO);
    if (!aviso_espera) continue;
    aviso_espera->atende();
    if (!fim.aviso && nanossegundos() - inicio >= SEGUNDO) {
      fim.aviso = aviso_espera;
      fim.aviso->comeca();
    }
  }
}
}  // namespace

// A descriptor of its own: the lock belongs to an open file, and the program's other descriptors of the
// folder must not share it.
TrincoPasta::TrincoPasta(int pasta) : fd_(openat(pasta, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (fd_ < 0) return;
  try {
    espera_trinco(fd_);
  } catch (...) {
    close(fd_);
    throw;
  }
}

TrincoPasta::~TrincoPasta() {
  if (fd_ >= 0) close(fd_);
}

void tranca(int fd) { fecha_trinco(fd, false); }

bool abandonado(int pasta, const char* nome) {
  const int fd = openat(pasta, nome, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  const bool livre = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && fecha_trinco(fd, true);
  close(fd);
  return livre;
}

void avisa_espera(AvisoEspera* aviso) { aviso_espera = aviso; }
