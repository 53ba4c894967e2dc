#include "consola_terminal.h"

#include <langinfo.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "caixa_fim.h"
#include "cores_terminal.h"
#include "cp1252.h"
#include "sinais.h"
#include "texto.h"

// The wide-character calls, and functions instead of macros (the macros clear() and erase() break std::map).
#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS 1
#include <curses.h>
#include <term.h>

namespace {

const int32_t PRETO = 0, CINZENTO = 0xC0C0C0;  // the end box and the status line
// So many events typed during a wait for another program are kept for the next wait for input (a screenful of
// characters); the bytes after them stay unread until then.
const size_t MAXIMO_ADIANTADOS = Grelha::LINHAS * Grelha::COLUNAS;

// One read of the bytes that are there, with no wait: what a step of a wait for another program reads ahead,
// so that no stream, however long, keeps the step from its end.
class UmaLeitura : public FonteBytes {
 public:
  explicit UmaLeitura(FonteBytes& fonte) : fonte_(fonte) {}
  int le(char* b, size_t n, int) override {
    if (lida_) return 0;
    lida_ = true;
    return fonte_.le(b, n, 0);
  }

 private:
  FonteBytes& fonte_;
  bool lida_ = false;
};

std::terminate_handler terminate_anterior = nullptr;

// The terminal as it was before the program; also from the background, when the shell has taken the terminal
// (a stopped job killed, a parent in the job stopped first): SIGTTOU held, so that no stop comes halfway.
void devolve() {
  if (isendwin()) return;
  SinaisRetidos ttou(SIGTTOU);
  endwin();
}

// Curses is used with the signals adiados (SinaisAdiados), so that no handler finds it halfway; they come in
// while the program computes, or waits (le, the wait for a data folder's lock).
void restaura() {
  SinaisAdiados guarda;
  devolve();
}

// The terminal comes back as it was however the program ends (the end's action runs only outside curses, or
// while the program is stopped with the terminal handed back), and on Ctrl-Z. Installed before curses starts,
// so that curses keeps its own handlers of these signals out (of SIGWINCH too, which it would not see, as it
// reads no key here). True when the program may stop on Ctrl-Z.
bool instala_sinais() {
  static bool instalado = false, suspende = false;
  if (instalado) return suspende;  // a second terminate handler would call the first, i.e. itself
  instalado = true;
  std::atexit(restaura);
  terminate_anterior = std::set_terminate([] {
    restaura();
    terminate_anterior ? terminate_anterior() : std::abort();
  });
  ao_fim(devolve);
  trata_sinais_de_fim();
  return suspende = trata_sinais_do_terminal();
}

// Whether curses takes mouse reports from the terminal: its description gives the mouse key, or the terminal
// is an xterm, as curses itself decides.
bool tem_rato(const char* nome) {
  const char* kmous = tigetstr("kmous");
  return (kmous && kmous != reinterpret_cast<char*>(-1) && *kmous) || std::strstr(nome, "xterm");
}

// Throws FimForcado when the terminal cannot show the screens or take the clicks that choose on them:
// terminfo does not know it, it cannot put the cursor at a place of the screen, or it has no mouse. Done
// before curses, which would end the program on an unknown terminal.
void confere_terminal() {
  const char* SEM_CURSOR = "não posiciona o cursor no ecrã";
  const char* nome = std::getenv("TERM");
  const char* porque = nullptr;
  int erro = 0;
  if (!nome || !*nome) {
    porque = "a variável TERM está vazia";
  } else if (setupterm(nullptr, STDOUT_FILENO, &erro) != OK) {
    porque = erro == 1 ? SEM_CURSOR : erro == 0 ? "a base terminfo não o conhece" : "não se encontrou a base terminfo";
  } else {
    const char* cup = tigetstr("cup");
    if (!cup || cup == reinterpret_cast<char*>(-1))
      porque = SEM_CURSOR;
    else if (!tem_rato(nome))
      porque = "a sua descrição não tem rato, e o programa precisa de um: use um terminal com rato (por exemplo "
                "TERM=xterm-256color)";
    del_curterm(cur_term);
  }
  if (porque)
    throw FimForcado{1, std::string("não é possível usar este terminal (TERM=") + (nome ? nome : "") + "): " + porque};
}

// The terminal set up for the program: curses started, the terminal's own keys set; returns the suspend key
// (-1: none). Throws FimForcado as ConsolaTerminal does.
int abre_terminal() {
  setlocale(LC_ALL, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) setlocale(LC_ALL, "C.UTF-8");
  setlocale(LC_NUMERIC, "C");  // numbers are read and written alike whatever the user's locale
  confere_terminal();
  bool suspende = instala_sinais();
  SinaisAdiados guarda;
  // Curses writes the screen and turns the mouse reporting on; it reads no key: the terminal's bytes are the
  // program's own (le, leitor_), so that no key translation turns the bytes of a report into keys.
  initscr();
  cbreak();
  noecho();
  mousemask(BUTTON1_PRESSED, nullptr);
  // The terminal's own keys while the program holds it. Flow control is off: Ctrl-S and Ctrl-Q come as keys,
  // passed over, and never freeze the screen. The suspend key (Ctrl-Z) comes as a key instead of SIGTSTP to
  // the job, so that the terminal is handed back before a parent (make) stops and its shell takes the
  // terminal. Ctrl-C and Ctrl-\ stay signals, which end the program (instala_sinais). A read returns at once
  // with what is there, never waiting: the wait is espera's (sinais.h).
  termios t;
  int tecla_suspensao = -1;
  if (tcgetattr(STDIN_FILENO, &t) == 0) {
    t.c_iflag &= ~IXON;
    if (suspende && t.c_cc[VSUSP] != _POSIX_VDISABLE) {
      tecla_suspensao = t.c_cc[VSUSP];
      t.c_cc[VSUSP] = _POSIX_VDISABLE;
    }
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSADRAIN, &t);
    def_prog_mode();
  }
  return tecla_suspensao;
}

}  // namespace

// The terminal is set up before the reader, which takes its suspend key.
ConsolaTerminal::ConsolaTerminal() : leitor_(Grelha::LINHAS, Grelha::COLUNAS, abre_terminal()) {
  SinaisAdiados guarda;
  if (!has_colors() || start_color() != OK || COLORS < 8)
    cores_ = Cores::NENHUMAS;
  else if (COLORS >= 0x1000000)
    cores_ = Cores::DIRETAS;
  else if (COLORS >= 256)
    cores_ = Cores::XTERM256;  // the palette is the user's: it is never redefined
  else
    cores_ = Cores::BASICAS;
}

ConsolaTerminal::~ConsolaTerminal() { restaura(); }

bool ConsolaTerminal::pequeno() const { return LINES < Grelha::LINHAS + 1 || COLS < Grelha::COLUNAS; }

int ConsolaTerminal::cor(int32_t rgb, int fundo) {
  if (fundo < 0) {
    auto it = numero_cor_.find(rgb);
    if (it != numero_cor_.end()) return it->second;
  }
  int r = rgb & 0xFF, g = (rgb >> 8) & 0xFF, b = (rgb >> 16) & 0xFF;
  int n = 0;
  switch (cores_) {
    case Cores::DIRETAS:
      n = std::max(8, r << 16 | g << 8 | b);  // the numbers below 8 are the basic colours, not RGB
      break;
    case Cores::XTERM256:
      n = cores_terminal::xterm256(rgb, fundo);
      break;
    case Cores::BASICAS:
      n = cores_terminal::basica(rgb, COLORS, fundo);
      break;
    case Cores::NENHUMAS:
      break;
  }
  return fundo < 0 ? numero_cor_[rgb] = n : n;
}

int ConsolaTerminal::par(int32_t texto, int32_t fundo) {
  if (cores_ == Cores::NENHUMAS) return 0;
  std::pair<int, int> chave{cor(texto), cor(fundo)};
  // Two colours of the system that fall on one terminal colour (light grey and white on 8 colours).
  if (chave.first == chave.second && texto != fundo) chave.first = cor(texto, chave.second);
  auto it = numero_par_.find(chave);
  if (it != numero_par_.end()) return it->second;
  if (static_cast<int>(numero_par_.size()) + 1 >= COLOR_PAIRS) {
    numero_par_.clear();  // every pair is taken: number them again and repaint
    pares_recomecados_ = true;
  }
  int n = static_cast<int>(numero_par_.size()) + 1;
  init_extended_pair(n, chave.first, chave.second);
  return numero_par_[chave] = n;
}

void ConsolaTerminal::pinta_celula(int linha, int coluna, unsigned char ch, int32_t texto, int32_t fundo,
                                   bool realce) {
  // What cannot be shown shows as "?", as in the grid: the status line and the end box are painted here too.
  wchar_t w[2] = {imprimivel(ch) ? static_cast<wchar_t>(unicode(ch)) : L'?', L'\0'};
  int p = par(texto, fundo);
  cchar_t c;
  setcchar(&c, w, realce ? A_REVERSE : A_NORMAL, 0, &p);
  mvadd_wch(linha - 1, coluna - 1, &c);
}

void ConsolaTerminal::pinta() {
  for (int l = 1; l <= Grelha::LINHAS; ++l)
    for (int c = 1; c <= Grelha::COLUNAS; ++c) {
      const Celula& x = grelha_.cel(l, c);
      pinta_celula(l, c, x.ch, x.texto, x.fundo, false);
    }
  if (caixa_) {
    for (int l = ::caixa_fim::LINHA1; l <= ::caixa_fim::LINHA2; ++l) {
      std::string s = ::caixa_fim::linha(l, *caixa_);
      for (size_t i = 0; i < s.size(); ++i) {
        int c = ::caixa_fim::COLUNA1 + static_cast<int>(i);
        pinta_celula(l, c, s[i], PRETO, CINZENTO, ::caixa_fim::botao(l, c) == 2);  // No is the default
      }
    }
  }
  std::string e = fixo(estado_, Grelha::COLUNAS);
  for (int c = 1; c <= Grelha::COLUNAS; ++c) pinta_celula(Grelha::LINHAS + 1, c, e[c - 1], PRETO, CINZENTO, false);
}

void ConsolaTerminal::mostra() {
  SinaisAdiados guarda;
  erase();
  if (pequeno()) {
    curs_set(0);
    mvaddnstr(0, 0, "O terminal tem de ter pelo menos 31 linhas x 100 colunas.", COLS);
    mvaddnstr(1, 0, "Ctrl-C: terminar o programa.", COLS);
  } else {
    pares_recomecados_ = false;
    pinta();
    if (pares_recomecados_) pinta();  // the cells painted before the renumbering have pairs of other colours
    bool cursor = grelha_.cursor && !caixa_;
    curs_set(cursor ? 1 : 0);
    if (cursor) move(grelha_.linha() - 1, std::min(grelha_.coluna(), Grelha::COLUNAS) - 1);
  }
  refresh();
}

int ConsolaTerminal::le(char* b, size_t n, int espera) {
  pollfd p{STDIN_FILENO, POLLIN, 0};
  // The screen is shown when the program would wait: not between the bytes of a paste or of a long stream, nor
  // when it reads only what is there.
  int r = ::espera(&p, 1, 0);
  if (r == 0 && espera != 0) {
    mostra();
    r = ::espera(&p, 1, espera);
  }
  if (r <= 0) return r < 0 ? -1 : 0;  // a signal came (the caller does what it asked for), or the time passed
  const ssize_t k = read(STDIN_FILENO, b, n);
  if (k > 0) {
    vazias_ = 0;
    return static_cast<int>(k);
  }
  // Input there, again and again, and nothing read: the terminal is gone.
  if (!(k < 0 && errno == EINTR) && ++vazias_ == 3) throw FimForcado{1, "o terminal deixou de dar entrada"};
  return -1;
}

void ConsolaTerminal::suspende(pid_t quem) {
  toma(Pedido::SUSPENSAO);  // one stop answers every stop asked so far
  devolve();
  para(quem);
  pede(Pedido::REPOSICAO);
}

void ConsolaTerminal::repoe() {
  devolve();       // after SIGSTOP the modes are as the shell left them
  redimensiona();  // curses sets every mode again and draws the whole screen, at the size the shell left
}

void ConsolaTerminal::redimensiona() {
  toma(Pedido::TAMANHO);
  winsize w;
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &w) == 0 && w.ws_row > 0 && w.ws_col > 0) resizeterm(w.ws_row, w.ws_col);
  mostra();
}

void ConsolaTerminal::atende_pedidos() {
  if (toma(Pedido::SUSPENSAO)) suspende(getpid());
  if (toma(Pedido::REPOSICAO)) repoe();
  if (toma(Pedido::TAMANHO)) redimensiona();
}

bool ConsolaTerminal::serve(const Evento& e) {
  if (e.tipo != Evento::SUSPENDE) return !pequeno();
  suspende(0);  // the whole job stops, as on the terminal's SIGTSTP
  return false;
}

Evento ConsolaTerminal::proximo() {
  SinaisAdiados guarda;
  for (;;) {
    atende_pedidos();
    Evento e;
    if (!adiantados_.empty()) {
      e = adiantados_.front();
      adiantados_.pop_front();
    } else if (!leitor_.proximo(*this, e)) {
      continue;
    }
    if (serve(e)) return e;
  }
}

void ConsolaTerminal::atende() {
  SinaisAdiados guarda;
  atende_pedidos();
  UmaLeitura fonte(*this);
  Evento e;
  while (adiantados_.size() < MAXIMO_ADIANTADOS && leitor_.proximo(fonte, e, true)) {
    if (serve(e)) adiantados_.push_back(e);
    atende_pedidos();
  }
}

bool ConsolaTerminal::edita(const Evento& e, std::string& linha) {
  if (e.tipo == Evento::ENTER) {
    grelha_.nova_linha();
  } else if (e.tipo == Evento::CARACTER) {
    linha += grelha_.eco(std::string(1, e.c));  // nothing past row 30: no stream scrolls or grows the line
  } else if (e.tipo == Evento::APAGA && !linha.empty() && grelha_.apaga_anterior()) {
    linha.pop_back();  // the line returned is the one shown
  }
  if (e.tipo != Evento::ENTER) return false;
  mostra();  // the line as it was taken, while the program works on it
  return true;
}

Clique ConsolaTerminal::espera_clique() {
  for (;;) {
    Evento e = proximo();
    if (e.tipo == Evento::CLIQUE) return centro_da_celula(e.linha, e.coluna);
  }
}

std::string ConsolaTerminal::le_linha() {
  std::string linha;
  while (!edita(proximo(), linha)) {
  }
  return linha;
}

Resposta ConsolaTerminal::espera_qualquer() {
  Resposta r;
  for (std::string linha;;) {
    Evento e = proximo();
    if (e.tipo == Evento::CLIQUE) {
      r.clique = true;
      r.onde = centro_da_celula(e.linha, e.coluna);
      return r;
    }
    if (edita(e, linha)) {
      r.linha = linha;
      return r;
    }
  }
}

bool ConsolaTerminal::caixa_fim(const std::string& texto) {
  caixa_ = &texto;
  int botao = 0;  // 1 Yes, 2 No
  while (botao == 0) {
    Evento e = proximo();
    if (e.tipo == Evento::CLIQUE)
      botao = ::caixa_fim::botao(e.linha, e.coluna);
    else if (e.tipo == Evento::ENTER)
      botao = 2;
    else if (e.tipo == Evento::CARACTER)
      botao = ::caixa_fim::tecla(e.c);
  }
  caixa_ = nullptr;
  mostra();
  return botao == 1;
}

void ConsolaTerminal::espera_fecho() {
  estado(estado_ + "    q ou Esc: fechar a janela");
  for (;;) {
    Evento e = proximo();
    if (e.tipo == Evento::ESC || (e.tipo == Evento::CARACTER && ::caixa_fim::fecha(e.c))) return;
  }
}

void ConsolaTerminal::titulo(const std::string& texto) {
  SinaisAdiados guarda;
  putp(("\033]0;" + para_utf8(texto) + "\007").c_str());
  std::fflush(stdout);  // putp writes through stdio, curses writes past it
}

void ConsolaTerminal::estado(const std::string& texto) {
  estado_ = texto;
  mostra();
}
