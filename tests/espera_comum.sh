# What every test script that waits for a state shares; sourced by tmux_comum.sh and gravacao_comum.sh.
# Gives aguarda COMMAND... (COMMAND run again and again until it succeeds, for at most 60 s: enough for the
# sanitizer build on a busy machine; fails when it never did), estado_de ID (the state of process ID as ps
# shows it: R running, S sleeping, T stopped, Z ended and not reaped yet; empty when it is gone), acabou ID
# (the process ended: gone, or a zombie) and suspenso ID (the process is stopped). A process's end is seen in
# its state, never by kill -0, which a zombie passes.

aguarda() {
  _limite=$(($(date +%s) + 60))
  until "$@"; do
    [ "$(date +%s)" -lt "$_limite" ] || return 1
    sleep 0.05
  done
}

# The field after the name, which is in parentheses and may hold blanks and parentheses of its own.
estado_de() {
  { read -r _stat <"/proc/$1/stat"; } 2>/dev/null || return 0
  _stat=${_stat##*) }
  echo "${_stat%% *}"
}

acabou() {
  case $(estado_de "$1") in
    "" | Z | X) ;;
    *) return 1 ;;
  esac
}

suspenso() { [ "$(estado_de "$1")" = T ]; }
