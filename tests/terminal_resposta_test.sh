#!/bin/sh
# A typed answer never scrolls the screen: at option 3's output-code prompt (row 10, the answer from column 43)
# 3,100 characters typed, then a paste of 10^6 bytes, keep only what fits up to the end of row 30; the question
# and the answers above it stay on the screen, and Backspace erases the answer back to the prompt, after which
# an answer typed is taken.
# Usage: terminal_resposta_test.sh PROGRAM
set -u
. "$(dirname "$0")/tmux_comum.sh"

PROMPT="        Código para o ficheiro de saída?"
cp "$(dirname "$0")/../examples/"exemplo_*.txt "$pasta/"

# The rows of the screen while the answer fills the rest of the text window with the character c.
cheio() {
  espera_linha 30 "$(printf '%100s' '' | tr ' ' "$1")"
  espera_linha 10 "$PROMPT  $(printf '%58s' '' | tr ' ' "$1")"
  espera_linha 2 "        ficheiro da precipitação ======> exemplo"
}

# Erased: the prompt alone, nothing under it, the answers above it as they were.
apagado() {
  espera_linha 10 "$PROMPT"
  espera_linha 11 ""
  espera_linha 30 ""
  espera_linha 8 "        ficheiro da cultura ===========> exemplo"
}

arranca
espera_texto "MENU INICIAL DO PROGRAMA PALUDEX"
clique 13 40
for tipo in pre ET0 FRT CUL; do
  espera_texto "*$tipo.txt"
  clique 4 1
  espera_linha 7 "Nome do ficheiro ==>   exemplo"
  clique 7 24
done
espera_linha 10 "$PROMPT"
tm send-keys -t teste -l "$(printf '%3100s' '' | tr ' ' x)"
cheio x
tm send-keys -t teste -N 3100 BSpace
apagado
awk 'BEGIN { for (i = 0; i < 1000; i++) { s = ""; for (j = 0; j < 1000; j++) s = s "y"; printf "%s", s } }' \
  >"$pasta/colagem"
tm load-buffer -b colagem "$pasta/colagem"
tm paste-buffer -d -b colagem -t teste
cheio y
tm send-keys -t teste -N 2100 BSpace
apagado
tm send-keys -t teste -l r
tm send-keys -t teste Enter
espera_linha 13 "          Os dados estão corretos (S/N)"
tm send-keys -t teste -l N
tm send-keys -t teste Enter
espera_texto "*pre.txt"
clique 1 70
espera_texto "MENU INICIAL DO PROGRAMA PALUDEX"
sai
echo "ok"
