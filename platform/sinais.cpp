/*
 * Handles the signals that end the program and the terminal's signals. End signals run the actions
 * registered through ao_fim and then exit. The terminal's signals only set flags in pedidos, which
 * the waits take with toma. SinaisAdiados blocks all of these signals, and espera unblocks them
 * only for the length of ppoll, so a handler runs only while the program sleeps.
 */
#include "sinais.h"

#include <unistd.h>

#include <atomic>
#include <initializer_list>

namespace {

const int ACOES = 4;
void (*acoes[ACOES])();
volatile sig_atomic_t quantas = 0;  // an action is counted once it is in place, so the handler never runs half of one

// One flag for each Pedido, indexed by its enum value; handlers set them and toma clears them.
volatile sig_atomic_t pedidos[3] = {0, 0, 0};

int nivel = 0;  // of SinaisAdiados
sigset_t fora;  // the mask outside the outermost SinaisAdiados

sigset_t conjunto(bool do_terminal) {
  sigset_t s;
  sigemptyset(&s);
  for (int sinal : SINAIS_DE_FIM) sigaddset(&s, sinal);
  if (do_terminal)
    for (int sinal : {SIGTSTP, SIGCONT, SIGWINCH}) sigaddset(&s, sinal);
  return s;
}

// Only async-signal-safe work may run here, so the program ends with _exit, which skips the
// destructors and atexit handlers.
extern "C" void acaba(int sinal) {
  for (int i = 0; i < quantas; ++i) acoes[i]();
  _exit(128 + sinal);
}

extern "C" void pede_suspensao(int) { pede(Pedido::SUSPENSAO); }
extern "C" void pede_reposicao(int) {
  // A continue answers any stop still asked, so the next wait does not stop the program again
  // right after it is resumed.
  pedidos[static_cast<int>(Pedido::SUSPENSAO)] = 0;
  pede(Pedido::REPOSICAO);
}
extern "C" void pede_tamanho(int) { pede(Pedido::TAMANHO); }

}  // namespace

void ao_fim(void (*acao)()) {
  for (int i = 0; i < quantas; ++i)
    if (acoes[i] == acao) return;
  if (quantas == ACOES) return;
  acoes[quantas] = acao;
  // Keeps the store into acoes from being ordered after the count, so a handler that sees the new
  // count also sees the action.
  std::atomic_signal_fence(std::memory_order_seq_cst);
  quantas = quantas + 1;
}

void trata_sinais_de_fim() {
  struct sigaction sa {};
  sa.sa_handler = acaba;
  // The other end signals are held while acaba runs, so a second one cannot run the end actions
  // again from inside it.
  sa.sa_mask = conjunto(false);
  for (int sinal : SINAIS_DE_FIM) sigaction(sinal, &sa, nullptr);
}

bool trata_sinais_do_terminal() {
  struct sigaction sa {};
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;  // the reads and writes of data files go on
  sa.sa_handler = pede_reposicao;
  sigaction(SIGCONT, &sa, nullptr);
  sa.sa_handler = pede_tamanho;
  sigaction(SIGWINCH, &sa, nullptr);
  struct sigaction antes {};
  sigaction(SIGTSTP, nullptr, &antes);
  // An inherited SIG_IGN is kept, so a program started with the stop ignored never stops itself.
  if (antes.sa_handler == SIG_IGN) return false;
  sa.sa_handler = pede_suspensao;
  sigaction(SIGTSTP, &sa, nullptr);
  return true;
}

bool toma(Pedido p) {
  volatile sig_atomic_t& pedido = pedidos[static_cast<int>(p)];
  if (!pedido) return false;
  pedido = 0;
  return true;
}

void pede(Pedido p) { pedidos[static_cast<int>(p)] = 1; }

SinaisRetidos::SinaisRetidos() {
  const sigset_t s = conjunto(false);
  sigprocmask(SIG_BLOCK, &s, &antes_);
}

SinaisRetidos::SinaisRetidos(int sinal) {
  sigset_t s;
  sigemptyset(&s);
  sigaddset(&s, sinal);
  sigprocmask(SIG_BLOCK, &s, &antes_);
}

SinaisRetidos::~SinaisRetidos() { sigprocmask(SIG_SETMASK, &antes_, nullptr); }

SinaisAdiados::SinaisAdiados() {
  // Only the outermost SinaisAdiados blocks the signals and saves the mask into fora; the inner
  // ones only count.
  if (nivel++ > 0) return;
  const sigset_t s = conjunto(true);
  sigprocmask(SIG_BLOCK, &s, &fora);
}

SinaisAdiados::~SinaisAdiados() {
  if (--nivel == 0) sigprocmask(SIG_SETMASK, &fora, nullptr);
}

int espera(pollfd* f, nfds_t n, int ms) {
  // Example: ms 1500 gives 1 second and 500000000 nanoseconds.
  const timespec t{ms / 1000, ms % 1000 * 1000000L};
  // ppoll sets the mask to fora only for the length of the wait, so a signal that arrives just
  // before the wait still wakes it.
  return ppoll(f, n, ms < 0 ? nullptr : &t, nivel > 0 ? &fora : nullptr);
}

void para(pid_t quem) {
  sigset_t pendentes;
  sigpending(&pendentes);
  if (sigismember(&pendentes, SIGCONT)) return;
  struct sigaction padrao {}, nossa {};
  sigemptyset(&padrao.sa_mask);
  padrao.sa_handler = SIG_DFL;
  sigaction(SIGTSTP, &padrao, &nossa);
  kill(quem, SIGTSTP);  // held here: it stops the program when let in below, until SIGCONT
  sigset_t dentro;
  // Restoring fora lets the held SIGTSTP through with its default action, which stops the process.
  // This call returns after SIGCONT, and the mask from inside is then set back.
  sigprocmask(SIG_SETMASK, &fora, &dentro);
  sigprocmask(SIG_SETMASK, &dentro, nullptr);
  sigaction(SIGTSTP, &nossa, nullptr);
}
