#!/bin/sh
# A file that cannot be read whole says so, naming it and why, and is never taken for a shorter one: a data file
# whose read fails part way stops the calculation before anything is written, and the earlier results stay; a
# settings file that fails so is said before the first menu, and the start folder is the data folder; a data
# folder whose listing fails is said by the chooser; a script that fails so is not run.
# Usage: razoes_leitura_test.sh PROGRAM SHIM
. "$(dirname "$0")/gravacao_comum.sh"
ECRAS="$work/ecras.txt"
DISCO="o disco deu um erro de leitura ou escrita"

# The screens of the last run, their rows joined and runs of blanks made one: a message broken over rows, its
# rows under its first one's text, reads whole.
ecras() { tr '\n' ' ' <"$ECRAS" | tr -s ' '; }

# Option 3 up to the output code, after which the four files are read; then the message, Enter, option 5.
sed '/^type c$/q' "$work/corrida.txt" >"$work/ate_ao_codigo.txt"
printf 'type s\nshow\ntype\nclick 17 10\n' >>"$work/ate_ao_codigo.txt"
for nome in exemplo_pre exemplo_ET0 exemplo_FRT exemplo_CUL; do
  pasta="$work/$nome"
  prepara "$pasta"
  corre "$pasta" "$work/ate_ao_codigo.txt" INTERCEPTA_FALHA="read EIO $nome" INTERCEPTA_LIDOS=40 ||
    falha "$nome: a corrida não acabou ($(cat "$ECRAS"))"
  mensagem="Erro no ficheiro $nome.txt: não foi possível ler o ficheiro ($DISCO)"
  ecras | grep -qF " $mensagem " || falha "$nome: não disse \"$mensagem\": $(ecras)"
  for r in c_NRG c_BAL c_frq; do
    [ "$(cat "$pasta/$r.txt")" = "$(printf 'anterior\r')" ] || falha "$nome: $r.txt mudou"
  done
  sem_restos "$pasta" "$nome"
done

# The settings file names a folder that exists, and fails after its first bytes.
pasta="$work/definicoes"
mkdir -p "$pasta/dados"
printf '%s/dados\r\n' "$pasta" >"$pasta/diretoria.dat"
printf 'show\ntype\nshow\nclick 17 10\n' >"$work/arranque.txt"
corre "$pasta" "$work/arranque.txt" INTERCEPTA_FALHA="read EIO diretoria.dat" INTERCEPTA_LIDOS=10 ||
  falha "definições: a corrida não acabou ($(cat "$ECRAS"))"
mensagem="Erro no ficheiro $pasta/diretoria.dat: não foi possível ler o ficheiro ($DISCO). O programa continua na"
mensagem="$mensagem pasta de partida, $pasta."
ecras | grep -qF "$mensagem" || falha "definições: não disse \"$mensagem\": $(ecras)"
ecras | grep -qF "na diretoria -->$pasta " || falha "definições: o menu não mostra a pasta de partida: $(ecras)"

# Every listing of the data folder fails: the chooser says so rather than show no file.
pasta="$work/lista"
prepara "$pasta"
printf 'type\nclick 13 40\nshow\ntype\nclick 17 10\n' >"$work/escolha.txt"
corre "$pasta" "$work/escolha.txt" INTERCEPTA_FALHA="readdir EIO" ||
  falha "lista: a corrida não acabou ($(cat "$ECRAS"))"
mensagem="Erro: não foi possível ler a pasta dos dados ($DISCO)"
ecras | grep -qF " $mensagem " || falha "lista: não disse \"$mensagem\": $(ecras)"

# A script read in part is not run: the program says why and ends with status 2.
pasta=""
(cd "$work" && exec env LD_PRELOAD="$shim" INTERCEPTA_FALHA="read EIO fim.txt" INTERCEPTA_LIDOS=5 "$programa" \
  --script fim.txt >/dev/null 2>"$work/erros")
estado=$?
[ "$estado" = 2 ] || falha "script: estado $estado"
grep -qxF "paludex: não foi possível ler o script fim.txt ($DISCO)" "$work/erros" ||
  falha "script: $(cat "$work/erros")"
echo "ok"
