#!/usr/bin/env bash
# The run on worker threads equals the run on one thread, byte for byte:
# standard output and standard error sent to one file (so their flushes must
# interleave the same), the exit status and the diagnostic files, with 2 and
# 8 threads (or the counts in VORPEL_TEST_THREADS), on random records of every
# year and state and on files that stop in the middle. A trap names code
# addresses: their offsets in the program must be the same, the address the
# program was loaded at is not.
# usage: [VORPEL_TEST_THREADS="3 64"] threads_test.sh VORPEL32
set -u
bin=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0

# The inputs, made in one interpreter.
python3 - "$here/random_records.py" "$work" <<'PY'
import contextlib, runpy, sys
tool, work = sys.argv[1:]

def gen(name, *args):
    sys.argv = [tool, *map(str, args)]
    with open(f'{work}/{name}.csv', 'w') as f, contextlib.redirect_stdout(f):
        runpy.run_path(tool, run_name='__main__')
    return open(f'{work}/{name}.csv').read().split('\n')

def write(name, lines):
    open(f'{work}/{name}.csv', 'w').write('\n'.join(lines))

own = gen('own', 11, 4000, '1-51')
gen('all', 12, 300, -1)
gen('federal', 13, 3000)
gen('messages', 14, 3000, '1-51')

# Values that carry from one record to the next: empty items, a "/" that ends
# a record early, zero marginal-rate codes (in the random records), the
# earned-income switch of transfers 1, records without a return, the first
# record's output level 2 (the 45-column header), and the last record.
carry = own[:]
for i in range(1, len(carry) - 1):
    f, prev = carry[i].split(','), own[i - 1].split(',')
    if i == 1: f[32] = '2'
    if i % 7 == 3: f[12:20] = [''] * 8         # dividends to gssi kept from the record before
    if i % 13 == 6 and f[3] != '2': f[3] = '0' # no return
    if i == 1700: f[21] = '1'                  # transfers 1
    if i == 3900: f[32] = '12'                 # the last record read
    carry[i] = ','.join(f)
    if i % 11 == 5 and prev[35] == '0' and int(prev[36]) <= int(f[7]):
        carry[i] = ','.join(f[:33]) + '/'      # mtr, pui, sui, dep6 and dep19 kept
write('carry', carry)

# A stop in the middle of a large file: a bad record (more children under 13
# than under 17), an item that is not a number, a short line after an
# all-states record, an unknown filing status, and amounts beyond the range of
# amounts (wages of 1e308 each; gains and income items of 1e308 and -1e308,
# whose sum, the household income, would not be finite): invalid records, as
# no amount within the range makes a calculation trap.
def changed(line, **items):
    f = line.split(',')
    for k, v in items.items(): f[int(k[1:])] = str(v)
    return ','.join(f)
r = own[2001]
stops = [
    [changed(r, f6=3, f7=3, f8=1, f9=1)],
    [changed(r, f10='12x')],
    ['2001,2021,-1,1,40,0,0,0,0,0,30000' + ',0' * 22 + ',85' + ',0' * 4, '2002,2019,5'],
    [changed(r, f3=7)],
    [changed(r, f3=2, f5=40, f10='1e308', f11='1e308')],
    [changed(r, f13='-1e308', f28='-1e308', f14='1e308', f15='1e308')],
]
for k, lines in enumerate(stops, 1):
    write(f'stop{k}', own[:2001] + lines + own[2001 + len(lines):])

# The reader's warnings among records calculated by workers: the first line
# with items after its last column, the first identifier that is no whole
# number.
warn = own[:]
warn[1500] = warn[1500] + ',7'
f = warn[2500].split(','); f[0] = '2500.5'; warn[2500] = ','.join(f)
write('warn', warn)

# Records that write diagnostics among records calculated by workers: output
# level 9 and identifier -19 (numbered files), -4 (the next line echoed).
diag = own[:]
def first_with_return(i):
    while diag[i].split(',')[3] == '0': i += 1
    return i
for at, field, value in ((501, 32, 9), (1201, 0, -19), (2501, 0, -4)):
    i = first_with_return(at)
    f = diag[i].split(','); f[field] = str(value); diag[i] = ','.join(f)
write('diag', diag)
PY

# run DIR THREADS INPUT [ARGS...]: the output, then the exit status, in DIR/all.
run() {
  local dir=$1 threads=$2 input=$3
  shift 3
  rm -rf "$dir" && mkdir -p "$dir"
  (cd "$dir" && VORPEL_THREADS=$threads "$bin" "$@" < "$input" > all 2>&1; echo "exit status $?" >> all)
  sed -i 's/\[0x[0-9a-f]*\]$//' "$dir/all"
}

# same NAME INPUT [ARGS...]: 2 and 8 threads (or the counts asked for) against one.
counts=${VORPEL_TEST_THREADS:-2 8}
same() {
  local name=$1 input=$2
  shift 2
  run "$work/one" 1 "$input" "$@"
  for t in $counts; do
    run "$work/many" "$t" "$input" "$@"
    if ! diff -r "$work/one" "$work/many" > "$work/diff"; then
      echo "$name: $t threads differ from one thread:"
      head -20 "$work/diff"
      fail=1
    fi
  done
}
expect() {  # NAME PATTERN: the one-thread output has a line matching PATTERN
  grep -q "$2" "$work/one/all" || { echo "$1: no line matches '$2'"; fail=1; }
}

same "own state" "$work/own.csv"
same "all states" "$work/all.csv"
same "federal, every year from 1960" "$work/federal.csv"
# The state law year 20 years back: the records of 1977 to 1996 write a line
# on standard error for each calculation, more than one buffer of each unit.
same "state messages" "$work/messages.csv" plan 79 -20
expect "state messages" "State Tax Calculator available"
same "carried values" "$work/carry.csv"
expect "carried values" "^3899\."
status=(x 1 225 224 4 1 1)  # the stop codes modulo 256
for k in 1 2 3 4 5 6; do
  same "stop $k" "$work/stop$k.csv"
  expect "stop $k" "^exit status ${status[$k]}\$"
done
same "warnings" "$work/warn.csv"
expect "warnings" "^ VORPEL: warning: line 1501 of the input has 39 items"
expect "warnings" "^ VORPEL: warning: the identifier 2500.5 "
same "diagnostics" "$work/diag.csv"
[ -s "$work/one/vorpel-diag-90.txt" ] && [ -s "$work/one/vorpel-diag-19.txt" ] ||
  { echo "diagnostics: no diagnostic files"; fail=1; }
expect "diagnostics" "^ line="
# Standard output closed early: the same message and exit status 74.
for t in 1 8; do
  (VORPEL_THREADS=$t "$bin" < "$work/own.csv" 2> "$work/closed$t"; echo "exit status $?" >> "$work/closed$t") |
    head -c 1000 > /dev/null
done
cmp -s "$work/closed1" "$work/closed8" || { echo "closed output: 8 threads differ"; cat "$work/closed8"; fail=1; }
grep -q "^exit status 74$" "$work/closed1" || { echo "closed output: not exit status 74"; fail=1; }
# Standard error that cannot be written (a full disk), where the state
# messages go: the same output, then the message, and exit status 74.
if [ -w /dev/full ]; then
  for t in 1 8; do
    VORPEL_THREADS=$t "$bin" plan 79 -20 < "$work/messages.csv" > "$work/full$t" 2> /dev/full
    echo "exit status $?" >> "$work/full$t"
  done
  cmp -s "$work/full1" "$work/full8" || { echo "full standard error: 8 threads differ"; fail=1; }
  tail -n 2 "$work/full1" > "$work/full-end"
  printf ' VORPEL: cannot write standard error: No space left on device\nexit status 74\n' |
    cmp -s - "$work/full-end" || { echo "full standard error: not the message and 74"; cat "$work/full-end"; fail=1; }
fi
exit $fail
