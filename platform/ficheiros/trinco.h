// Locks that tell a live writer from a dead one: an exclusive lock (flock) that an open file holds and that
// the system releases when its process ends, however it ends and in whatever process-id space it runs.
#pragma once

// The lock of a folder (a descriptor of it), held while this lives: the program's instances put their
// sets of files in place, create their temporary files and tidy the folder one at a time. It waits while
// another instance holds the lock (it holds it briefly), trying it every 10 ms and hearing the signals in
// between as every wait does (espera, sinais.h): those that end the program end it, and at each step the
// AvisoEspera of avisa_espera does what the others asked; it shows a wait of more than a second. The signals
// that end the program must not be held meanwhile (see renomeacao.h). On a file system without locks it is not
// taken, and the work goes on without it.
class TrincoPasta {
 public:
  explicit TrincoPasta(int pasta);
  ~TrincoPasta();
  TrincoPasta(const TrincoPasta&) = delete;
  TrincoPasta& operator=(const TrincoPasta&) = delete;

 private:
  int fd_;
};

// Takes the lock of an open file, held until the file is closed: the file's writer is alive while it holds it.
void tranca(int fd);

// Whether the regular file at entry nome of folder pasta is held by no process: it can be locked now. A link,
// anything but a regular file, or a file system without locks gives false: what cannot be told dead is not.
bool abandonado(int pasta, const char* nome);

// Whoever shows a wait for a folder's lock (the text window). atende is told at every step of the wait, from
// its first, so that a stop, a continue or a resize that came meanwhile is done then; comeca once the wait has
// lasted a second; acaba when the wait ends, whatever way, once comeca has been told, even when comeca threw.
class AvisoEspera {
 public:
  virtual ~AvisoEspera() = default;
  virtual void comeca() = 0;
  virtual void atende() = 0;
  virtual void acaba() = 0;
};

// The one that the waits tell; none (nullptr) by default.
void avisa_espera(AvisoEspera* aviso);
