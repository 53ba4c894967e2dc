/*
 * Keeps the cells and the text position of the 30 x 100 grid. escreve, eco and desenha fill cells,
 * nova_linha and sobe move the position down and scroll, and posicao and limpa set it. A write
 * into column 100 only sets pendente_, and the next character or nova_linha does the wrap, so a
 * full row leaves no blank row under it.
 */
#include "grelha.h"

#include "cp1252.h"

namespace {
// The character a cell keeps for c.
unsigned char visivel(unsigned char c) { return imprimivel(c) ? c : '?'; }
}  // namespace

Grelha::Grelha() { limpa(); }

void Grelha::escreve(const std::string& texto) {
  for (unsigned char c : texto) {
    // The wrap left by the previous character happens only now, when there is a character to put
    // on the new row.
    if (pendente_) nova_linha();
    cel_[linha_ - 1][coluna_ - 1] = Celula{visivel(c), cor_texto, cor_fundo};
    if (coluna_ == COLUNAS)
      pendente_ = true;
    else
      ++coluna_;
  }
}

std::string Grelha::eco(const std::string& texto) {
  // The cells from the text position to the end of row 30; a pending wrap has none left on its row.
  const int resto = pendente_ ? 0 : COLUNAS - coluna_ + 1;
  const std::string cabe = texto.substr(0, (LINHAS - linha_) * COLUNAS + resto);
  escreve(cabe);
  return cabe;
}

void Grelha::fim_registo() { nova_linha(); }

void Grelha::nova_linha() {
  pendente_ = false;
  coluna_ = 1;
  if (linha_ == LINHAS)
    sobe();
  else
    ++linha_;
}

bool Grelha::apaga_anterior() {
  // With a wrap pending, the character to remove is the one in column 100, so the column stays
  // where it is.
  if (pendente_) {
    pendente_ = false;
  } else if (coluna_ > 1) {
    --coluna_;
  } else if (linha_ > 1) {
    --linha_;
    coluna_ = COLUNAS;
  } else {
    return false;
  }
  cel_[linha_ - 1][coluna_ - 1] = Celula{' ', cor_texto, cor_fundo};
  return true;
}

void Grelha::desenha(int linha, int coluna, const std::string& texto, int32_t cor) {
  for (size_t i = 0; i < texto.size() && coluna + i <= COLUNAS; ++i)
    cel_[linha - 1][coluna - 1 + i] = Celula{visivel(texto[i]), cor, cor_fundo};
}

void Grelha::sobe() {
  for (int l = 1; l < LINHAS; ++l) cel_[l - 1] = cel_[l];
  cel_[LINHAS - 1].fill(Celula{' ', cor_texto, cor_fundo});
}

void Grelha::limpa() {
  for (auto& l : cel_) l.fill(Celula{' ', cor_texto, cor_fundo});
  posicao(1, 1);
}

void Grelha::posicao(int linha, int coluna) {
  // Out-of-range values are clamped to the grid's edges, so cel_ is never indexed outside it.
  linha_ = linha < 1 ? 1 : linha > LINHAS ? LINHAS : linha;
  coluna_ = coluna < 1 ? 1 : coluna > COLUNAS ? COLUNAS : coluna;
  pendente_ = false;
}

std::string Grelha::texto_linha(int linha) const {
  std::string r;
  for (const Celula& c : cel_[linha - 1]) r += static_cast<char>(c.ch);
  return r;
}
