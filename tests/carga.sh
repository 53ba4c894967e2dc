#!/bin/sh
# For developers, not a test of the suite: builds both builds as make does (build/, and build-asan/ under the
# sanitizers), then runs the whole suite of each N times at twice the cores while a busy loop holds every core,
# and says how many runs of each build failed and which tests failed, how many times each. Exit status 1 when
# a run failed; the logs of the failed runs are kept in the folder named at the end.  Usage: tests/carga.sh [N]
set -u
n=${1:-20}
raiz=$(cd "$(dirname "$0")/.." && pwd)
nucleos=$(nproc)
registos=$(mktemp -d /tmp/carga.XXXXXX)
ocupados=""
corrida=""
falhadas=0

# The busy loops and the suite's run end however the script does (the run is waited for in the background,
# so that a signal is taken at once); the logs are kept only when a run failed.
fim() {
  for p in $ocupados $corrida; do kill "$p" 2>/dev/null; done
  if [ "$falhadas" = 0 ]; then rm -rf "$registos"; else echo "registos das corridas falhadas: $registos"; fi
}
trap fim EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

make -s -C "$raiz" build build-asan JOBS="$nucleos" >"$registos/make" 2>&1 || {
  cat "$registos/make"
  echo "a construção falhou"
  exit 1
}

for _ in $(seq "$nucleos"); do
  (while :; do :; done) &
  ocupados="$ocupados $!"
done

for b in build build-asan; do
  corridas=0
  for i in $(seq "$n"); do
    # As make test runs each build.
    (cd "$raiz/$b" && exec env ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --output-on-failure -j $((2 * nucleos))) >"$registos/$b.$i" 2>&1 &
    corrida=$!
    wait "$corrida"
    estado=$?
    corrida=""
    if [ "$estado" = 0 ]; then
      rm "$registos/$b.$i"
    else
      corridas=$((corridas + 1))
      falhadas=$((falhadas + 1))
      sed -n '/^The following tests FAILED:/,$s/^[[:space:]]*[0-9]* - \([^ ]*\) .*/\1/p' "$registos/$b.$i" \
        >>"$registos/testes.$b"
    fi
    echo "$b: corrida $i de $n, $corridas falhada(s)"
  done
  echo "$b: $corridas de $n corridas falharam"
  [ ! -s "$registos/testes.$b" ] || sort "$registos/testes.$b" | uniq -c | sort -rn
done
[ "$falhadas" = 0 ]
