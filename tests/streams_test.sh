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
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
ln -s "$bin" "$work/vorpel32"
v=$work/vorpel32

# Records of every state at level 2: about 6 MB of output, written over a
# good part of a second. Each run below is stopped once its output has begun
# (at once, or a few milliseconds later), so the stop lands while it writes.
# (Made by awk: an interpreter such as python3 may take seconds to start on a
# loaded machine.)
awk 'BEGIN {
  print "vorpelid,year,state,mstat,page,sage,depx,dep17,dep18,pwages,swages,dividends,intrec,mortgage,idtl"
  for (i = 1; i <= 400; i++) {
    joint = i % 2 == 0; d = i % 4
    printf "%d,%d,-1,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,2\n", i, 1977 + i % 47, joint ? 2 : 1, 30 + i % 40,
      joint ? 28 + i % 40 : 0, d, d, d, 10000 + 997 * i, joint ? 20000 + 113 * i : 0, 37 * i, 51 * i,
      i % 3 ? 0 : 9000
  }
}' > "$work/all.csv"
"$v" < "$work/all.csv" > "$work/whole.out" 2> /dev/null
whole=$(stat -c %s "$work/whole.out")
# A pause of the shell itself (read on a pipe that never gets a line):
# starting the sleep program takes longer than that on a loaded machine.
mkfifo "$work/nap"
exec 3<> "$work/nap"
nap() { read -r -t "$1" -u 3 || true; }
stopped=0
for sig in TERM HUP; do
  for delay in 0 0.002 0.005 0.01 0.02 0.04; do
    # Emptied first: the output of the run before is no sign that this one
    # has begun (a stop before the program starts would stop the shell's child).
    : > "$work/part.out"
    "$v" < "$work/all.csv" > "$work/part.out" 2> /dev/null &
    pid=$!
    end=$((SECONDS + 60))
    while [ ! -s "$work/part.out" ] && kill -0 "$pid" 2> /dev/null && [ "$SECONDS" -lt "$end" ]; do :; done
    [ "$delay" = 0 ] || nap "$delay"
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
echo "$stopped of 12 runs stopped while writing (the output has $whole characters)"
[ "$stopped" -ge 6 ] || { echo "too few runs were stopped while writing"; fail=1; }

# A reader that takes 4096 characters at a time and pauses between reads, so
# that the program waits for the pipe when it is stopped: stopped by SIGTERM
# once the reader has its first characters, a little later or not, the
# program ends with status 143 (a process killed by signal 15), and what the
# reader gets ends in a line end and is the start of the whole output. One
# interpreter runs the 12 runs.
cat > "$work/slow.py" <<'PY'
import os, signal, subprocess, sys, time
prog, records, whole = sys.argv[1:]
whole = open(whole, "rb").read()
failed = torn = 0
for run in range(1, 13):
    p = subprocess.Popen([prog], stdin=open(records, "rb"), stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    fd = p.stdout.fileno()
    got = bytearray(os.read(fd, 4096))
    stop_at = time.monotonic() + (run % 4) * 0.01
    stopped = False
    while True:
        if not stopped and time.monotonic() >= stop_at:
            p.send_signal(signal.SIGTERM)
            stopped = True
        b = os.read(fd, 4096)
        if not b:
            break
        got += b
        time.sleep(0.0005)
    status = p.wait()
    if status != -signal.SIGTERM:
        print(f"pipe, run {run}: {'exit status ' + str(status) if status >= 0 else 'signal ' + str(-status)}, "
              "expected SIGTERM (exit status 143)")
        failed = 1
    if not got or not got.endswith(b"\n"):
        torn += 1
    if not whole.startswith(got):
        print(f"pipe, run {run}: output differs")
        failed = 1
if torn:
    print(f"pipe: {torn} of 12 runs stopped by SIGTERM end inside a line (or got nothing)")
sys.exit(1 if failed or torn else 0)
PY
python3 "$work/slow.py" "$v" "$work/all.csv" "$work/whole.out" || fail=1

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
  # (mstat 0, no return: the record of the warning's case, without its warning.)
  check "nothing for standard error, standard error full" 'vorpelid,year,mstat\n1,2019,0\n' 0 \
    'vorpelid,year,state,fiitax,siitax,fica,frate,srate,ficar\n1.,2019,0,.00,.00,.00,.00,.00,15.\n' "" \
    "$work/out" /dev/full
  check "stop, standard output full" 'vorpelid,year,bogus\n1,2\n' 74 "" \
    "VORPEL: cannot write standard output: No space left on device\n${bogus}STOP 901\n" /dev/full
fi
# Standard output readable: the message of a stop is there and on standard error.
check "stop" 'vorpelid,year,bogus\n1,2\n' 133 "$bogus" "${bogus}STOP 901\n"
# Standard input that cannot be read (a directory): the message says why.
"$v" < / > "$work/out" 2> "$work/err"
got=$?
unread=" VORPEL: cannot read line 1 of the input: Is a directory"
[ "$got" = 230 ] || { echo "unreadable input: exit status $got, expected 230 (998)"; fail=1; }
[ "$(cat "$work/out")" = "$unread" ] && [ "$(cat "$work/err")" = "$unread"$'\nSTOP 998' ] ||
  { echo "unreadable input:"; cat "$work/out" "$work/err"; fail=1; }
exit $fail
