#!/usr/bin/env bash
# The output streams at their edges:
# - a run stopped by a signal (kill, timeout, a hang-up) while it writes a large
#   output to a file leaves whole lines: the file is empty or ends in a line
#   end, and the exit status tells the stop (128 + the signal);
# - so does a run stopped while it writes to a pipe whose reader is slower
#   than the program (gzip, ssh): what the reader gets ends in a line end;
# - a standard error that cannot be written (a full disk) ends the run with
#   status 74, whether the run stops, warns or ends; standard output says why;
# - a standard output that cannot be written: status 74, and standard error
#   says why before the message and the STOP line of a stop.
# usage: streams_test.sh VORPEL32
set -u
bin=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
ln -s "$bin" "$work/vorpel32"
v=$work/vorpel32

# Records of every state at level 2: about 20 MB of output.
python3 "$here/random_records.py" 21 1000 -1 | sed '2,$s/^\(\([^,]*,\)\{32\}\)[^,]*/\12/' > "$work/all.csv"
"$v" < "$work/all.csv" > "$work/whole.out" 2> /dev/null
whole=$(stat -c %s "$work/whole.out")
stopped=0
for sig in TERM HUP TERM HUP TERM HUP; do
  for delay in 0.02 0.05 0.1 0.2; do
    "$v" < "$work/all.csv" > "$work/part.out" 2> /dev/null &
    pid=$!
    sleep "$delay"
    kill -s "$sig" "$pid" 2> /dev/null
    { wait "$pid"; } 2> /dev/null
    status=$?
    size=$(stat -c %s "$work/part.out")
    [ "$status" = 0 ] && continue  # it ended first
    [ "$size" -gt 0 ] && stopped=$((stopped + 1))
    want=$((128 + $(kill -l "$sig")))
    [ "$status" = "$want" ] || { echo "SIG$sig after $delay s: exit status $status, expected $want"; fail=1; }
    if [ "$size" -gt 0 ] && [ "$(tail -c 1 "$work/part.out" | od -An -tx1 | tr -d ' ')" != 0a ]; then
      echo "SIG$sig after $delay s: the output ends inside a line: $(tail -n 1 "$work/part.out" | cut -c 1-60)"
      fail=1
    fi
    # What was written is the start of the whole output.
    cmp -s -n "$size" "$work/part.out" "$work/whole.out" || { echo "SIG$sig after $delay s: output differs"; fail=1; }
  done
done
echo "$stopped of 24 runs stopped while writing (the output has $whole characters)"
[ "$stopped" -ge 6 ] || { echo "too few runs were stopped while writing"; fail=1; }

# A reader that takes 4096 characters at a time and sleeps between reads,
# so that the program waits for the pipe when it is stopped.
mkfifo "$work/pipe"
cat > "$work/slow.py" <<'PY'
import os, sys, time
with open(sys.argv[1], "wb", buffering=0) as out:
    while True:
        b = os.read(0, 4096)
        if not b:
            break
        out.write(b)
        time.sleep(0.0005)
PY
torn=0
for run in $(seq 1 20); do
  rm -f "$work/read.out"
  python3 "$work/slow.py" "$work/read.out" < "$work/pipe" &
  reader=$!
  "$v" < "$work/all.csv" > "$work/pipe" 2> /dev/null &
  pid=$!
  # Stopped once the reader has its first characters, a little later or not.
  for _ in $(seq 1 500); do [ -s "$work/read.out" ] && break; sleep 0.01; done
  sleep "0.0$((run % 4))"
  kill -s TERM "$pid" 2> /dev/null
  { wait "$pid"; } 2> /dev/null
  status=$?
  wait "$reader"
  [ "$status" = 143 ] || { echo "pipe, run $run: exit status $status, expected 143"; fail=1; }
  size=$(stat -c %s "$work/read.out")
  if [ "$size" = 0 ] || [ "$(tail -c 1 "$work/read.out" | od -An -tx1 | tr -d ' ')" != 0a ]; then
    torn=$((torn + 1))
  fi
  cmp -s -n "$size" "$work/read.out" "$work/whole.out" || { echo "pipe, run $run: output differs"; fail=1; }
done
[ "$torn" = 0 ] || { echo "pipe: $torn of 20 runs stopped by SIGTERM end inside a line (or got nothing)"; fail=1; }

# check NAME INPUT EXPECTED-STATUS EXPECTED-STDOUT EXPECTED-STDERR [STDOUT] [STDERR]
check() {
  local name=$1 input=$2 status=$3 out=$4 err=$5 to=${6:-$work/out} te=${7:-$work/err}
  printf '%b' "$input" | "$v" > "$to" 2> "$te"
  local got=$?
  [ "$got" = "$status" ] || { echo "$name: exit status $got, expected $status"; fail=1; }
  if [ "$to" = "$work/out" ] && ! printf '%b' "$out" | cmp -s - "$work/out"; then
    echo "$name: standard output:"; cat "$work/out"; fail=1
  fi
  if [ "$te" = "$work/err" ] && ! printf '%b' "$err" | cmp -s - "$work/err"; then
    echo "$name: standard error:"; cat "$work/err"; fail=1
  fi
}
if [ -w /dev/full ]; then
  full=' VORPEL: cannot write standard error: No space left on device\n'
  bogus=" VORPEL: ERROR 'bogus' is not a vorpel32 input variable.\n"
  check "stop, standard error full" 'vorpelid,year,bogus\n1,2\n' 74 "$bogus$full" "" "$work/out" /dev/full
  check "warning, standard error full" 'vorpelid,year,pwages\n1,2019,1\n' 74 \
    'vorpelid,year,state,fiitax,siitax,fica,frate,srate,ficar\n1.,2019,0,.00,.00,.00,.00,.00,15.\n'"$full" \
    "" "$work/out" /dev/full
  check "nothing for standard error, standard error full" 'vorpelid,year,mstat,idtl\n1,2019,1,1\n' 0 "" "" \
    "$work/out" /dev/full
  check "stop, standard output full" 'vorpelid,year,bogus\n1,2\n' 74 "" \
    "VORPEL: cannot write standard output: No space left on device\n${bogus}STOP 901\n" /dev/full
fi
# Standard output readable: the message of a stop is there and on standard error.
check "stop" 'vorpelid,year,bogus\n1,2\n' 133 "$bogus" "${bogus}STOP 901\n"
exit $fail
