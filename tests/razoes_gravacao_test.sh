#!/bin/sh
# A result file that cannot be written says why, naming the user's file (never a temporary file nor the note)
# and that the earlier results are kept: they are, and no temporary file is left. A set left half in place in
# a folder that cannot be written says so at the opening, naming the files that wait, which the next opening
# finishes. A set whose renaming stops part way, or whose folder cannot be flushed, says that it is not yet
# whole and what waits, and the next opening finishes it.  Usage: razoes_gravacao_test.sh PROGRAM SHIM
. "$(dirname "$0")/gravacao_comum.sh"
ECRAS="$work/ecras.txt"
MANTIDOS="Os resultados que já existiam com este código ficam como estavam."

# The screens of the last run, their rows joined and runs of blanks made one: a message broken over rows reads
# whole.
ecras() { tr '\n' ' ' <"$ECRAS" | tr -s ' '; }

# Folder $1 holds the earlier results, untouched, and nothing else of the run.
mantidos() {
  for f in c_NRG c_BAL c_frq; do
    [ "$(cat "$1/$f.txt")" = "$(printf 'anterior\r')" ] || falha "$2: $f.txt mudou"
  done
  sem_restos "$1" "$2"
}

# Option 3 up to its last answer, then the message shown, Enter, option 5; and the same stopped after the
# output code, where the reports are created.
sed '/^expect 16 4/,$d' "$work/corrida.txt" >"$work/ate_ao_fim.txt"
printf 'show\ntype\nclick 17 10\n' >>"$work/ate_ao_fim.txt"
sed '/^type c$/q' "$work/corrida.txt" >"$work/ate_ao_codigo.txt"
printf 'type s\nshow\ntype\nclick 17 10\n' >>"$work/ate_ao_codigo.txt"

# What fails (a setting of the shim), the script, and the message: its file, what could not be done to it
# and why, all taken from the failure.
while IFS='|' read -r falha script ficheiro feito razao; do
  pasta="$work/caso$((${n:-0} + 1))"
  n=$((${n:-0} + 1))
  prepara "$pasta"
  corre "$pasta" "$work/$script.txt" "$falha" || falha "$falha: a corrida não acabou ($(cat "$ECRAS"))"
  mensagem="Erro no ficheiro $ficheiro: não foi possível $feito o ficheiro ($razao)"
  ecras | grep -qF " $mensagem " || falha "$falha: não disse \"$mensagem\": $(ecras)"
  ecras | grep -qF " $MANTIDOS " || falha "$falha: não disse que os resultados anteriores ficam: $(ecras)"
  ! ecras | grep -q -e paludex -e '\.tmp' || falha "$falha: nomeou um ficheiro do programa: $(ecras)"
  mantidos "$pasta" "$falha"
done <<'CASOS'
INTERCEPTA_CHEIO=.c_NRG.txt.paludex-|ate_ao_fim|c_NRG.txt|escrever|não há espaço no disco
INTERCEPTA_FALHA=fsync ENOSPC .c_BAL.txt|ate_ao_fim|c_BAL.txt|escrever|não há espaço no disco
INTERCEPTA_FALHA=write EDQUOT .paludex_renomeia.|ate_ao_fim|c_NRG.txt|escrever|não há espaço no disco
INTERCEPTA_FALHA=renameat EROFS|ate_ao_fim|c_NRG.txt|escrever|o disco só pode ser lido
INTERCEPTA_FALHA=openat ENOSPC .c_BAL.txt.paludex-|ate_ao_codigo|c_BAL.txt|criar|não há espaço no disco
CASOS

# Option 4 in a start folder on a disk that can only be read: the choice holds for the run, and the line that
# says it could not be saved names the settings file and why (its rows under its first one's text).
pasta="$work/so_de_leitura"
mkdir -p "$pasta/dados"
printf 'click 15 10\ntype dados\nshow\ntype\nclick 17 10\n' >"$work/opcao4.txt"
corre "$pasta" "$work/opcao4.txt" INTERCEPTA_FALHA="openat EROFS diretoria.dat" ||
  falha "opção 4: a corrida não acabou ($(ecras))"
guardar="Não foi possível guardar a escolha em $pasta/diretoria.dat (o disco só pode ser lido)"
ecras | tr -s ' ' | grep -qF "$guardar" || falha "opção 4: não disse \"$guardar\": $(ecras)"
[ ! -e "$pasta/diretoria.dat" ] || falha "opção 4: há um diretoria.dat"
sem_restos "$pasta" "opção 4"

# A run killed once its note is in place and its requirement report renamed; the folder then cannot be
# written when it is opened (every rename fails), and then it can.
pasta="$work/novo"
prepara "$pasta"
corre "$pasta" "$work/corrida.txt" INTERCEPTA_TRACO="$work/traco" || falha "a corrida sem morte falhou"
printf 'show\ntype\nclick 17 10\n' >"$work/aviso.txt"
for erro in "EROFS|o disco só pode ser lido" "EACCES|não há permissão"; do
  pasta="$work/meia_${erro%%|*}"
  prepara "$pasta"
  lanca "$pasta" "$work/corrida.txt" INTERCEPTA_MORTE="$(passo "$work/traco" 'renameat [^ ]+ c_frq')" &
  wait $! 2>/dev/null
  corre "$pasta" "$work/aviso.txt" INTERCEPTA_FALHA="renameat ${erro%%|*}" || falha "$erro: a abertura falhou"
  aviso="Não foi possível concluir uma gravação interrompida: c_frq.txt, c_BAL.txt esperam: a pasta não pode ser"
  aviso="$aviso escrita (${erro#*|}); a gravação conclui-se quando a pasta for aberta de novo e puder ser escrita."
  ecras | grep -qF "$aviso" || falha "$erro: não disse \"$aviso\": $(ecras)"
  [ -e "$pasta/.paludex_renomeia" ] || falha "$erro: a nota não ficou"
  corre "$pasta" "$work/fim.txt" || falha "$erro: a abertura seguinte falhou"
  for f in c_NRG c_BAL c_frq; do
    cmp -s "$pasta/$f.txt" "$work/novo/$f.txt" || falha "$erro: $f.txt não é o novo"
  done
  sem_restos "$pasta" "$erro"
done

# A set whose renaming stops part way, or whose folder cannot be flushed once its note is written: the screen
# says that the set is not yet whole and what waits, and not that the earlier results are kept; what waits
# does so under its temporary name, in the note, and the next opening finishes the set: the newest, whole.
INCOMPLETO="A gravação ainda não está completa:"
DE_NOVO="(o disco deu um erro de leitura ou escrita): a gravação conclui-se quando a pasta for aberta de novo."
ERRO_EIO="não foi possível escrever o ficheiro (o disco deu um erro de leitura ou escrita)"
# Folder $1 holds the new set whole, and nothing else of it.
novos() {
  for f in c_NRG c_BAL c_frq; do cmp -s "$1/$f.txt" "$work/novo/$f.txt" || falha "$2: $f.txt não é o novo"; done
  sem_restos "$1" "$2"
}
# The screens of a run whose set failed at file $1 say so, and that $2 wait$3.
diz_incompleto() {
  ecras | grep -qF " Erro no ficheiro $1.txt: $ERRO_EIO " || falha "$4: não disse o erro de $1.txt: $(ecras)"
  ecras | grep -qF "$INCOMPLETO $2 $3 $DE_NOVO" || falha "$4: não disse que $2 $3: $(ecras)"
  ! ecras | grep -qF "$MANTIDOS" || falha "$4: disse que os resultados anteriores ficam: $(ecras)"
}
# A failure once, at the rename of each file or at a flush of the folder (after the note's write, after the
# renames): the reload before the next menu finishes the set.
dobra=$(awk '$2 == "renameat" && $4 == ".paludex_renomeia" { f = 1; next } f && $2 == "fsync" { print $1; exit }' \
  "$work/traco")
fim=$(awk '$2 == "renameat" && $4 == "c_BAL.txt" { f = 1; next } f && $2 == "fsync" { print $1; exit }' "$work/traco")
todos="c_NRG.txt, c_frq.txt, c_BAL.txt"
while IFS='|' read -r passo primeiro esperam verbo; do
  pasta="$work/uma_$passo"
  prepara "$pasta"
  corre "$pasta" "$work/ate_ao_fim.txt" INTERCEPTA_FALHA_EM="$passo EIO" || falha "$passo: a corrida não acabou"
  diz_incompleto "$primeiro" "$esperam" "$verbo" "falha no passo $(sed -n "${passo}p" "$work/traco")"
  novos "$pasta" "$passo"
done <<CASOS
$(passo "$work/traco" 'renameat [^ ]+ c_NRG')|c_NRG|c_NRG.txt|espera
$(passo "$work/traco" 'renameat [^ ]+ c_frq')|c_frq|c_frq.txt|espera
$(passo "$work/traco" 'renameat [^ ]+ c_BAL')|c_BAL|c_BAL.txt|espera
$dobra|c_NRG|$todos|esperam
$fim|c_NRG|$todos|esperam
CASOS
# A rename that keeps failing, at each position: the reload says what waits, the note and the new file wait,
# the other two files are new; a start once it can be renamed finishes the set.
sed '/^expect 16 4/,$d' "$work/corrida.txt" >"$work/dois_avisos.txt"
printf 'show\ntype\nshow\ntype\nclick 17 10\n' >>"$work/dois_avisos.txt"
for alvo in c_NRG c_frq c_BAL; do
  pasta="$work/sempre_$alvo"
  prepara "$pasta"
  corre "$pasta" "$work/dois_avisos.txt" INTERCEPTA_FALHA="renameat EIO .$alvo.txt.paludex-" ||
    falha "$alvo: a corrida não acabou"
  diz_incompleto "$alvo" "$alvo.txt" espera "$alvo sempre"
  aviso="Não foi possível concluir uma gravação interrompida: $alvo.txt espera $DE_NOVO"
  ecras | grep -qF "$aviso" || falha "$alvo: a reabertura não disse \"$aviso\": $(ecras)"
  [ -e "$pasta/.paludex_renomeia" ] && [ -n "$(ls -A "$pasta" | grep "^\.$alvo\.txt\.paludex-")" ] ||
    falha "$alvo: a nota ou o ficheiro novo não ficou"
  for g in c_NRG c_BAL c_frq; do
    [ $g = "$alvo" ] && continue
    cmp -s "$pasta/$g.txt" "$work/novo/$g.txt" || falha "$alvo: $g.txt não é o novo"
  done
  corre "$pasta" "$work/fim.txt" || falha "$alvo: a abertura seguinte falhou"
  novos "$pasta" "$alvo sempre, reaberta"
done
# A folder that can never be flushed: nothing is renamed after the note; the reload renames the set, cannot
# flush it either, says so and keeps the note; a start once the folder can be flushed removes it.
pasta="$work/sem_descarga"
prepara "$pasta"
corre "$pasta" "$work/dois_avisos.txt" INTERCEPTA_FALHA="fsync EIO sem_descarga" || falha "sem descarga: não acabou"
diz_incompleto c_NRG "$todos" esperam "sem descarga"
aviso="Não foi possível concluir uma gravação interrompida: $todos esperam $DE_NOVO"
ecras | grep -qF "$aviso" || falha "sem descarga: a reabertura não disse \"$aviso\": $(ecras)"
[ "$(ls -A "$pasta" | grep -c -e '\.tmp$' -e paludex_renomeia)" = 1 ] && [ -e "$pasta/.paludex_renomeia" ] ||
  falha "sem descarga: a nota não ficou, só ela"
corre "$pasta" "$work/fim.txt" || falha "sem descarga: a abertura seguinte falhou"
novos "$pasta" "sem descarga, reaberta"
echo "ok"
