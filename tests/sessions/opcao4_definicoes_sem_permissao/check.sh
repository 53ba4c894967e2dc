test -z "$(ls -A | grep -v '^dados$')" || { echo "the start folder holds $(ls -A)"; exit 1; }
