#!/usr/bin/env bash
# Throughput benchmark: records per second and peak resident memory of
# vorpel32 over generated records, in three ways, each on one thread
# (VORPEL_THREADS=1) and on all cores (VORPEL_THREADS unset), the runs
# alternating; medians of ROUNDS runs each. For comparison, the same records
# cut into one part per core, each part run by a one-thread process, all side
# by side: what the machine gives at the moment (on a machine shared with
# other work, all cores give no more than that). Run after scripts/build.
#   bench/run.sh [N] [ROUNDS]      (default N = 100000, ROUNDS = 3; the
#                                   all-states run takes N/50 records)
set -euo pipefail
cd "$(dirname "$0")/.."
n=${1:-100000}
rounds=${2:-3}
gen=build/bench/vorpel_gen
cmake --build build --target vorpel_gen >/dev/null  # scripts/build makes vorpel32 only
bin=build/vorpel32
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cores=$(nproc)  # the cores this process may run on: the default thread count

# One run: seconds and peak RSS in KiB, appended to the file $2.
one() {  # threads(empty: all cores) result-file input-file
  local start end
  start=$(date +%s.%N)
  if [ -n "$1" ]; then
    VORPEL_THREADS=$1 /usr/bin/time -f '%M' -o "$tmp/rss" "$bin" < "$3" > "$tmp/out"
  else
    env -u VORPEL_THREADS /usr/bin/time -f '%M' -o "$tmp/rss" "$bin" < "$3" > "$tmp/out"
  fi
  end=$(date +%s.%N)
  echo "$(awk -v s="$start" -v e="$end" 'BEGIN { print e - s }') $(cat "$tmp/rss")" >> "$2"
}

median() {  # file column
  sort -g -k"$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# One part per core, each a one-thread process, side by side: seconds, appended to $1.
parts() {  # result-file input-file
  local start end p
  start=$(date +%s.%N)
  for p in "$tmp"/part.*.in; do VORPEL_THREADS=1 "$bin" < "$p" > /dev/null & done
  wait
  end=$(date +%s.%N)
  awk -v s="$start" -v e="$end" 'BEGIN { print e - s }' >> "$1"
}

measure() {  # label records input-file
  local label=$1 count=$2 file=$3
  rm -f "$tmp"/part.*
  tail -n +2 "$file" > "$tmp/records"
  split -n l/"$cores" "$tmp/records" "$tmp/part."
  for p in "$tmp"/part.??; do { head -n 1 "$file"; cat "$p"; } > "$p.in"; done
  : > "$tmp/t1"
  : > "$tmp/tn"
  : > "$tmp/tp"
  for ((r = 0; r < rounds; ++r)); do
    one 1 "$tmp/t1" "$file"
    one "" "$tmp/tn" "$file"
    parts "$tmp/tp" "$file"
  done
  local s1 sn sp m1 mn
  s1=$(median "$tmp/t1" 1) sn=$(median "$tmp/tn" 1) sp=$(median "$tmp/tp" 1)
  m1=$(median "$tmp/t1" 2) mn=$(median "$tmp/tn" 2)
  awk -v l="$label" -v c="$count" -v s1="$s1" -v sn="$sn" -v sp="$sp" -v m1="$m1" -v mn="$mn" \
    -v t="$cores" -v o="$(wc -l < "$tmp/out")" 'BEGIN {
      printf "%-42s %8d records (%d output lines)\n", l, c, o
      printf "    1 thread    %8.2f s %10.0f records/s  peak RSS %6.1f MiB\n", s1, c / s1, m1 / 1024
      printf "  %3d threads   %8.2f s %10.0f records/s  peak RSS %6.1f MiB  %5.2f times one thread\n",
             t, sn, c / sn, mn / 1024, s1 / sn
      printf "  %3d processes %8.2f s %10.0f records/s                     %5.2f times one thread\n",
             t, sp, c / sp, s1 / sp }'
}

echo "$cores cores, $cores threads on all cores; medians of $rounds alternating runs; load average at start: $(cut -d' ' -f1-3 /proc/loadavg)"
"$gen" "$n" zero > "$tmp/zero.txt"
measure "state 0, marginal rates (federal+payroll)" "$n" "$tmp/zero.txt"
"$gen" "$n" own > "$tmp/own.txt"
measure "own state, marginal rates" "$n" "$tmp/own.txt"
all=$(( n / 50 > 0 ? n / 50 : 1 ))  # 51 calculations each
"$gen" "$all" all > "$tmp/all.txt"
measure "all states (-1), $all records" "$all" "$tmp/all.txt"
echo "load average at end: $(cut -d' ' -f1-3 /proc/loadavg)"
