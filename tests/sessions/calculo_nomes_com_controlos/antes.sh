# Names that no git tree holds well: thirty precipitation series n01 to n30, one whose name holds line feeds
# and one whose name holds a tab, a CR and an Esc, each holding a first line that cannot be read, the last
# one with an Esc in it.
for i in $(seq -w 1 30); do printf 'n%s\r\n' "$i" > "n${i}_pre.txt"; done
printf 'x\r\n' > "$(printf 'a\nb\nc_pre.txt')"
printf '\033[31mx\r\n' > "$(printf 't\tb\rc\033[2Jd_pre.txt')"
