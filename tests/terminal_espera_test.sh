#!/bin/sh
# The wait for the data folder's lock that another program holds hears the terminal's signals as every wait does.
# Ctrl-Z there hands the terminal back and stops the job within half a second; after fg every mode is set again,
# the screen drawn whole with the wait's row; once the other program frees the lock the program goes on and
# writes the settings file. The same for a SIGTSTP to the program alone and then a SIGCONT, and a resize during
# the wait draws the screen at the new size. Usage: terminal_espera_test.sh PROGRAM
set -u
. "$(dirname "$0")/tmux_comum.sh"

LINHA="Outro programa está a gravar nesta pasta: à espera que termine..."
# The program's modes: the alternate screen and mouse reporting, the keypad in normal mode.
modos='#{alternate_on}#{keypad_flag}#{mouse_any_flag}'

# Option 4 answered with the folder $pasta/x: the settings file waits for the start folder's lock, which another
# program takes once the prompt is shown (the program has opened its folder).
espera_trinco() {
  clique 15 10
  espera_texto "(Ex: c:\\PALUDEX\\dados) ===>"
  rm -f "$pasta/diretoria.dat"
  flock -o "$pasta" sleep 600 &
  trinco=$!
  aguarda trinco_tomado || falha "o outro programa não tomou o trinco"
  tm send-keys -t teste -l "$pasta/x"
  tm send-keys -t teste Enter
  espera_linha 30 "$LINHA"
  programa_id=$(id_programa) || falha "o programa não está no painel"
}
trinco_tomado() { ! flock -n "$pasta" true; }

# The other program ends; the program goes on: the settings file written, the initial menu with the folder.
solta_trinco() {
  pkill -P "$trinco"
  wait "$trinco"
  trinco=""
  espera_linha 4 " na diretoria -->$pasta/x"
  espera_texto "MENU INICIAL DO PROGRAMA PALUDEX"
  grep -qF "$pasta/x" "$pasta/diretoria.dat" || falha "$1: o ficheiro de definições não foi escrito"
}

# After $1, sent at $inicio (ns): within 500 ms the terminal handed back and the program stopped.
parado() { modos "$modos" 000 && suspenso "$programa_id"; }
espera_parado() {
  aguarda parado || falha "$1: o terminal não foi devolvido ou o programa não parou"
  ms=$((($(date +%s%N) - inicio) / 1000000))
  [ "$ms" -le 500 ] || falha "$1: o programa parou só ao fim de $ms ms"
}

# After $1, continued: the wait's row drawn again with the program's modes.
espera_reposto() {
  espera_linha 30 "$LINHA"
  espera_modos "$modos" 101 "$1: os modos do terminal não são os do programa"
}

# The other program ends with the test, whatever became of it.
trinco=""
trap '[ -z "$trinco" ] || pkill -P "$trinco"; fim' EXIT

mkdir "$pasta/x"
arranca_na_shell
espera_texto "MENU INICIAL DO PROGRAMA PALUDEX"

espera_trinco
tm send-keys -t teste C-z && inicio=$(date +%s%N)
espera_parado Ctrl-Z
espera_texto "Stopped"
tm send-keys -t teste -l fg
tm send-keys -t teste Enter
espera_reposto Ctrl-Z
solta_trinco Ctrl-Z

espera_trinco
inicio=$(date +%s%N)
kill -TSTP "$programa_id"
espera_parado SIGTSTP
kill -CONT "$programa_id"
espera_reposto SIGTSTP
solta_trinco SIGTSTP

espera_trinco
tm resize-window -t teste -x 90
espera_linha 1 "O terminal tem de ter pelo menos 31 linhas x 100 colunas."
tm resize-window -t teste -x 110
espera_linha 30 "$LINHA"
solta_trinco SIGWINCH

sai
echo "ok"
