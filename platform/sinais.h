// The program's signals in one place. Those that end it (Ctrl-C, Ctrl-\, kill, the terminal closed) run the
// actions of the end and exit; those of the terminal (SIGTSTP, SIGCONT, SIGWINCH) only ask, and the next wait
// does what they asked. The text window and the file layer both wait through espera, where the signals come in.
#pragma once
#include <poll.h>
#include <signal.h>
#include <sys/types.h>

// The signals that end the program: Ctrl-C, Ctrl-\, kill and the terminal closed.
inline constexpr int SINAIS_DE_FIM[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};

// An action of the end (the temporary files removed, the terminal handed back), async-signal-safe: the handler
// of SINAIS_DE_FIM runs each once, in the order given, then exits with status 128 + the signal. At most four.
void ao_fim(void (*acao)());
// The signals of SINAIS_DE_FIM go to that handler.
void trata_sinais_de_fim();
// SIGTSTP, SIGCONT and SIGWINCH ask (Pedido) instead of acting; the calls they cut short go on. False when
// whoever started the program ignores SIGTSTP: it stays ignored, and so must the suspend key be.
bool trata_sinais_do_terminal();

// What the terminal's signals ask of the next wait: a stop (SIGTSTP), every mode set again after one (SIGCONT,
// which also answers a stop asked before it), the terminal's new size (SIGWINCH).
enum class Pedido { SUSPENSAO, REPOSICAO, TAMANHO };
// Whether p was asked since it was last taken; it is taken.
bool toma(Pedido p);
// Asks p, as its signal does.
void pede(Pedido p);

// While it lives, the signals of SINAIS_DE_FIM wait (what it guards is done whole or not begun), or the one
// signal given.
class SinaisRetidos {
 public:
  SinaisRetidos();
  explicit SinaisRetidos(int sinal);
  ~SinaisRetidos();
  SinaisRetidos(const SinaisRetidos&) = delete;
  SinaisRetidos& operator=(const SinaisRetidos&) = delete;

 private:
  sigset_t antes_;
};

// While the outermost one lives, the signals of SINAIS_DE_FIM, SIGTSTP, SIGCONT and SIGWINCH wait for espera:
// no handler finds a piece of work halfway (curses, through which the end hands the terminal back), and no
// request comes between its check and the sleep that would not hear it.
class SinaisAdiados {
 public:
  SinaisAdiados();
  ~SinaisAdiados();
  SinaisAdiados(const SinaisAdiados&) = delete;
  SinaisAdiados& operator=(const SinaisAdiados&) = delete;
};

// One ppoll on the n descriptors of f (f may be null when n is 0) for at most ms milliseconds (-1: no limit),
// the signals let in as they were before the outermost SinaisAdiados. As ppoll: the descriptors ready, 0 when
// the time passed, -1 when a signal came.
int espera(pollfd* f, nfds_t n, int ms);

// Stops the program as SIGTSTP to quem does (0: its whole process group, as the terminal sends it) until it is
// continued; not when a SIGCONT came since the stop was asked, which answers it. Inside SinaisAdiados.
void para(pid_t quem);
