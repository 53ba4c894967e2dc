// The program's signals: the end runs its actions and exits, the terminal's signals ask and the waits hear them,
// a continue answers a stop asked before it, and the stop itself.
#include "sinais.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>

namespace {

volatile sig_atomic_t recebido = 0;
extern "C" void regista_sinal(int sinal) { recebido = sinal; }

// Held by either guard, a signal comes once the guard goes.
TEST(Sinais, HeldSignalsArriveOnceTheGuardGoes) {
  for (int sinal : {SIGHUP, SIGTTOU}) {
    struct sigaction sa {}, antes{};
    sa.sa_handler = regista_sinal;
    sigemptyset(&sa.sa_mask);
    sigaction(sinal, &sa, &antes);
    recebido = 0;
    {
      std::optional<SinaisRetidos> retidos;
      sinal == SIGHUP ? retidos.emplace() : retidos.emplace(sinal);
      raise(sinal);
      EXPECT_EQ(recebido, 0) << sinal;
    }
    EXPECT_EQ(recebido, sinal);
    sigaction(sinal, &antes, nullptr);
  }
}

extern "C" void primeira() { (void)!write(STDERR_FILENO, "primeira ", 9); }
extern "C" void segunda() { (void)!write(STDERR_FILENO, "segunda.", 8); }

TEST(SinaisDeathTest, TheEndRunsEachActionOnceInOrderThenExitsWith128PlusTheSignal) {
  EXPECT_EXIT(
      {
        ao_fim(primeira);
        ao_fim(segunda);
        ao_fim(primeira);
        trata_sinais_de_fim();
        raise(SIGQUIT);
      },
      ::testing::ExitedWithCode(128 + SIGQUIT), "^primeira segunda\\.$");
}

// In a process of its own, with the terminal's signals asking: the signals sent, in order, then what is asked.
std::string pedidos(std::initializer_list<int> sinais) {
  int p[2];
  EXPECT_EQ(pipe(p), 0);
  const pid_t filho = fork();
  if (filho == 0) {
    signal(SIGTSTP, SIG_DFL);
    trata_sinais_do_terminal();
    for (int s : sinais) raise(s);
    std::string r;
    if (toma(Pedido::SUSPENSAO)) r += "suspensao ";
    if (toma(Pedido::REPOSICAO)) r += "reposicao ";
    if (toma(Pedido::TAMANHO)) r += "tamanho ";
    if (toma(Pedido::SUSPENSAO) || toma(Pedido::REPOSICAO) || toma(Pedido::TAMANHO)) r += "de novo";
    (void)!write(p[1], r.data(), r.size());
    _exit(0);
  }
  close(p[1]);
  std::string r;
  char b[100];
  for (ssize_t n; (n = read(p[0], b, sizeof b)) > 0;) r.append(b, n);
  close(p[0]);
  waitpid(filho, nullptr, 0);
  return r;
}

// A stop that a continue follows is answered: the program does not stop later on its own; a stop after a
// continue is still asked. Each request is taken once.
TEST(Sinais, AContinueAnswersAStopAskedBeforeIt) {
  EXPECT_EQ(pedidos({SIGTSTP}), "suspensao ");
  EXPECT_EQ(pedidos({SIGTSTP, SIGCONT}), "reposicao ");
  EXPECT_EQ(pedidos({SIGCONT, SIGTSTP}), "suspensao reposicao ");
  EXPECT_EQ(pedidos({SIGWINCH, SIGWINCH}), "tamanho ");
}

// Inside the guards, nested, a signal waits for espera, which it ends at once, and its request is there.
TEST(SinaisDeathTest, ASignalHeldForAWaitEndsItAtOnce) {
  EXPECT_EXIT(
      {
        trata_sinais_do_terminal();
        SinaisAdiados fora;
        SinaisAdiados dentro;
        raise(SIGWINCH);
        if (toma(Pedido::TAMANHO)) _exit(1);
        if (espera(nullptr, 0, -1) != -1) _exit(2);
        _exit(toma(Pedido::TAMANHO) ? 0 : 3);
      },
      ::testing::ExitedWithCode(0), "");
}

// para stops the program until a SIGCONT, which it then asks to answer; with a SIGCONT already there it does not
// stop.
TEST(Sinais, AStopLastsUntilTheContinueUnlessOneCameFirst) {
  for (bool continuado : {false, true}) {
    const pid_t filho = fork();
    if (filho == 0) {
      setpgid(0, 0);  // a group whose parent is in its session: a stop is not discarded, as in an orphaned group
      signal(SIGTSTP, SIG_DFL);
      trata_sinais_do_terminal();
      SinaisAdiados adiados;
      if (continuado) raise(SIGCONT);
      para(getpid());
      _exit(toma(Pedido::REPOSICAO) == !continuado ? 0 : 1);
    }
    int estado = 0;
    ASSERT_EQ(waitpid(filho, &estado, WUNTRACED), filho);
    EXPECT_EQ(WIFSTOPPED(estado), !continuado) << continuado;
    if (WIFSTOPPED(estado)) {
      kill(filho, SIGCONT);
      ASSERT_EQ(waitpid(filho, &estado, 0), filho);
    }
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << continuado;
  }
}

}  // namespace
