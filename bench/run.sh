#!/usr/bin/env bash
# Throughput benchmark: records per second and peak resident memory of
# vorpel32 over generated records, in three ways. Run after scripts/build.
#   bench/run.sh [N]      (default N = 100000)
set -euo pipefail
cd "$(dirname "$0")/.."
n=${1:-100000}
gen=build/bench/vorpel_gen
bin=build/vorpel32
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

measure() {  # label records input-file
  local label=$1 count=$2 file=$3
  local start end
  start=$(date +%s.%N)
  /usr/bin/time -f '%M' -o "$tmp/rss" "$bin" < "$file" > "$tmp/out"
  end=$(date +%s.%N)
  awk -v l="$label" -v c="$count" -v s="$start" -v e="$end" -v r="$(cat "$tmp/rss")" \
    -v o="$(wc -l < "$tmp/out")" \
    'BEGIN { printf "%-40s %8d records %8.2f s %10.0f records/s  peak RSS %6.1f MiB  (%d output lines)\n", l, c, e - s, c / (e - s), r / 1024, o }'
}

"$gen" "$n" zero > "$tmp/zero.txt"
measure "state 0, marginal rates (federal+payroll)" "$n" "$tmp/zero.txt"
"$gen" "$n" own > "$tmp/own.txt"
measure "own state, marginal rates" "$n" "$tmp/own.txt"
"$gen" 2000 all > "$tmp/all.txt"
measure "all states (-1), 2000 records" 2000 "$tmp/all.txt"
