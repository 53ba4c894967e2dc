#!/bin/sh
# For developers, not a test of the suite: builds both builds as make does (build/, and build-asan/ under the
# sanitizers), then runs the whole suite of each N times at twice the cores while a busy loop holds every core,
# and says how many runs of each build failed and which tests failed, how many times each. Exit status 1 when
# a run failed. The log of each failed run is kept in the folder it names.  Usage: tests/carga.sh [N]
set -u
n=${1:-20}
raiz=$(cd "$(dirname "$0")/.." && pwd)
nucleos=$(nproc)
registos=$(mktemp -d /tmp/carga.XXXXXX)
ocupados=""

# The busy loops end however the script does.
para() {
  for p in $ocupados; do kill "$p" 2>/dev/null; done
  ocupados=""
}
trap para EXIT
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

falhou=0
for b in build build-asan; do
  corridas=0
  for i in $(seq "$n"); do
    # As make test runs each build.
    if (cd "$raiz/$b" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --output-on-failure -j $((2 * nucleos)) >"$registos/$b.$i" 2>&1); then
      rm "$registos/$b.$i"
    else
      corridas=$((corridas + 1))
      sed -n '/^The following tests FAILED:/,$s/^[[:space:]]*[0-9]* - \([^ ]*\) .*/\1/p' "$registos/$b.$i" \
        >>"$registos/testes.$b"
    fi
    echo "$b: corrida $i de $n, $corridas falhada(s)"
  done
  echo "$b: $corridas de $n corridas falharam"
  [ -s "$registos/testes.$b" ] && sort "$registos/testes.$b" | uniq -c | sort -rn
  [ "$corridas" = 0 ] || falhou=1
done
para
if [ "$falhou" = 0 ]; then
  rm -rf "$registos"
else
  echo "registos das corridas falhadas: $registos"
fi
exit "$falhou"
