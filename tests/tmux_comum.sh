# What the tests in a real terminal share; sourced with the program as $1. Without tmux the test is skipped
# (exit status 77, which CTest shows as skipped). The waits are those of espera_comum.sh (at most 60 s).
# Gives tm (tmux on a server of the test's own, kept until the test ends), falha MESSAGE, arranca [TERM
# [COLUMNS ROWS]] (the program in a pane of the session "teste", 110 x 35 and xterm-256color by default, run
# in the folder $pasta, everything it writes to the terminal kept in $pasta/saida, its exit status in
# $pasta/estado), arranca_na_shell (the same, from a shell with job control), sessao COLUMNS ROWS COMMAND...
# (that session with any command in the pane; a case may kill the session and start a new one), espera_texto
# TEXT, espera_linha ROW TEXT, espera_modos FORMAT VALUE MESSAGE, id_programa (the process id of the program
# in the pane), a_espera [ID] (the program sleeps in its wait for input), espera_quieto, entrega COMMAND...
# (COMMAND sends the program bytes; then the wait until it has read them), clique ROW COL, clique_x10 ROW COL,
# espera_fim [STATUS] (the program ends with that exit status, 0 by default, and the terminal is restored),
# sai (option 5 of the initial menu, Yes at the end box) and fecha_com KEY (option 5, No, then KEY closes the
# window). A test checks nothing before waiting for it.

if ! command -v tmux >/dev/null 2>&1; then
  echo "tmux not found, skipped"
  exit 77
fi
. "$(dirname "$0")/espera_comum.sh"

programa=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
pasta=$(mktemp -d)
socket="paludex-$(basename "$0" .sh)-$$-$(date +%s%N)"
ficheiro_socket=""
export LC_ALL=C.UTF-8
tm() { tmux -L "$socket" "$@"; }

# tmux leaves its socket file behind.
fim() {
  tm kill-server 2>/dev/null
  rm -rf "$pasta" "$ficheiro_socket"
}
trap fim EXIT

falha() {
  echo "FALHOU: $1"
  [ -f "$pasta/ecra" ] && cat "$pasta/ecra"
  exit 1
}

# The session "teste" with a pane of COLUMNS x ROWS running COMMAND, everything it writes kept in $pasta/saida;
# the pipe is set before tmux reads anything from the pane. The server outlives its sessions (exit-empty
# off): a session killed at the end of a case never takes the server down under the next case's feet.
sessao() {
  colunas=$1 linhas=$2
  shift 2
  rm -f "$pasta/estado"
  tm -f /dev/null new-session -d -s teste -x "$colunas" -y "$linhas" -c "$pasta" "$@" \; \
    set -s exit-empty off \; pipe-pane -t teste -o "cat >> '$pasta/saida'" || falha "o tmux não arrancou"
  ficheiro_socket=$(tm display -p '#{socket_path}')
}

# The shell stays after the program (its traps of Ctrl-C and Ctrl-\ are not inherited), so that the pane shows
# the terminal as the program left it.
arranca() {
  sessao "${2:-110}" "${3:-35}" \
    env TERM="${1:-xterm-256color}" sh -c 'trap : INT QUIT; "$1"; echo $? > estado; exec sleep 600' sh "$programa"
}

# The program started from an interactive shell with job control (bash, prompt "$ "), as a job whose process
# group is the one of the process id in $pasta/pid.
arranca_na_shell() {
  sessao 110 35 env TERM=xterm-256color PS1='$ ' HISTFILE= INPUTRC=/dev/null bash --norc --noprofile -i
  espera_linha 1 '$'
  tm send-keys -t teste -l "sh -c 'echo \$\$ > pid; \"\$0\"; echo \$? > estado' '$programa'"
  tm send-keys -t teste Enter
}

# The pane is captured in $pasta/ecra.
mostra_texto() { tm capture-pane -p -t teste >"$pasta/ecra" 2>/dev/null && grep -qF "$1" "$pasta/ecra"; }
mostra_linha() {
  tm capture-pane -p -t teste >"$pasta/ecra" 2>/dev/null &&
    [ "$(sed -n "$1p" "$pasta/ecra" | sed 's/ *$//')" = "$2" ]
}
modos() { [ "$(tm display -p -t teste "$1")" = "$2" ]; }

# The pane shows the text; the pane is left in $pasta/ecra.
espera_texto() { aguarda mostra_texto "$1" || falha "o ecrã não mostrou \"$1\""; }

# Row ROW of the pane is TEXT (trailing blanks dropped); the pane is left in $pasta/ecra.
espera_linha() { aguarda mostra_linha "$1" "$2" || falha "a linha $1 não mostrou \"$2\""; }

# tmux's FORMAT of the pane (modes such as '#{alternate_on}') gives VALUE; else the test fails with MESSAGE.
espera_modos() { aguarda modos "$1" "$2" || falha "$3 ($(tm display -p -t teste "$1"))"; }

# The program among the processes of the pane (itself, or a child or grandchild of a shell there).
id_programa() {
  _alvo=$(readlink -f "$programa")
  _ids=$(tm display -p -t teste '#{pane_pid}' 2>/dev/null)
  while [ -n "$_ids" ]; do
    for _id in $_ids; do
      [ "$(readlink "/proc/$_id/exe" 2>/dev/null)" = "$_alvo" ] && echo "$_id" && return 0
    done
    _ids=$(for _id in $_ids; do pgrep -P "$_id"; done)
  done
  return 1
}

# The program ID (found in the pane when not given) sleeps in its wait for input (ppoll), the screen drawn.
a_espera() {
  _id=${1:-$(id_programa)} || return 1
  [ "$(estado_de "$_id")" = S ] && case $(cat "/proc/$_id/wchan" 2>/dev/null) in *poll*) ;; *) false ;; esac
}

# The pane stands still once the program waits for input: two captures, text and colours, the same. The
# kernel hands tmux what the program wrote a moment after it wrote it, hence the captures a little apart.
# The capture is left in $pasta/ecra.
quieto() {
  a_espera || return 1
  tm capture-pane -e -p -t teste >"$pasta/ecra"
  sleep 0.1
  tm capture-pane -e -p -t teste | cmp -s - "$pasta/ecra"
}
espera_quieto() { aguarda quieto || falha "o ecrã não parou de mudar"; }

# How many times process ID went to sleep of itself.
sonos() { sed -n 's/^voluntary_ctxt_switches:[[:space:]]*//p' "/proc/$1/status" 2>/dev/null; }
acordou() { [ "$(sonos "$1")" -gt "$2" ] && a_espera "$1"; }

# The program waiting for input, COMMAND sends it bytes; then the wait for it to have read them: it woke and
# waits again (nothing else wakes it there).
entrega() {
  aguarda a_espera || falha "o programa não ficou à espera de entrada"
  _id=$(id_programa)
  _sonos=$(sonos "$_id")
  "$@"
  aguarda acordou "$_id" "$_sonos" || falha "o programa não leu o que lhe foi enviado"
}

# The character of the code N.
carater() { printf "\\$(printf %03o "$1")"; }

# A left press and its release at ROW COL in the old (X10) mouse protocol, whatever the program turned on.
clique_x10() {
  celula=$(carater $((32 + $2)))$(carater $((32 + $1)))
  tm send-keys -t teste -l "$(printf '\033[M ')$celula$(printf '\033[M#')$celula"
}

# A left press and its release at ROW COL, in the mouse protocol the program turned on (SGR, else X10).
clique() {
  if [ "$(tm display -p -t teste '#{mouse_sgr_flag}')" = 1 ]; then
    tm send-keys -t teste -l "$(printf '\033[<0;%d;%dM\033[<0;%d;%dm' "$2" "$1" "$2" "$1")"
  else
    clique_x10 "$1" "$2"
  fi
}

# The program's exit status is written whole in one go, after the file is made empty.
escrito() { [ -s "$pasta/estado" ]; }

# Restored: the normal screen, no mouse reporting, the cursor shown.
espera_fim() {
  aguarda escrito || falha "o programa não acabou"
  _estado=$(cat "$pasta/estado")
  [ "$_estado" = "${1:-0}" ] || falha "estado de saída $_estado"
  espera_modos '#{alternate_on}#{mouse_any_flag}#{cursor_flag}' 001 "o terminal não foi reposto"
}

# From the initial menu: option 5, Yes at the end box, and the end with status 0.
sai() {
  clique 17 10
  espera_texto "Exit Window?"
  tm send-keys -t teste y
  espera_fim
}

# From the initial menu: option 5, No at the end box (Enter), the status line saying how to close the window,
# then the key KEY, which closes it: the end with status 0.
fecha_com() {
  clique 17 10
  espera_texto "Exit Window?"
  tm send-keys -t teste Enter
  espera_linha 31 "Finished    q ou Esc: fechar a janela"
  tm send-keys -t teste "$1"
  espera_fim
}
