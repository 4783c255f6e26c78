#!/usr/bin/env bash
# The README's recipe for several machines, on this one: the check that every
# record carries all its values, then GNU parallel with 4 jobs, each a
# vorpel32 of its own on a block of records with the header line repeated,
# the output in input order and the repeated column headers dropped; the
# result equals one process.
# usage: parallel_recipe_test.sh VORPEL32
set -u
bin=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
command -v parallel > /dev/null || { echo "GNU parallel is missing (scripts/test installs it)"; exit 1; }
cd "$work"
fail=0

# The check of the README, word for word.
check() {
  awk -F, 'NR == 1 { n = NF; for (i = 1; i <= NF; i++) c[$i] = i; ok = "mtr" in c; next }
    NF != n || /(^|,)(,|$)|\/|^--|^eod/ || $c["mtr"] == 0 || ("transfers" in c && $c["transfers"] == 1) ||
    ("idtl" in c && ($c["idtl"] >= 10 || (NR > 2 && $c["idtl"] != lvl))) { ok = 0 }
    { if ("idtl" in c) lvl = $c["idtl"] }
    END { print (ok ? "independent" : "NOT independent"); exit !ok }' "$1"
}

python3 "$here/random_records.py" 21 20000 1-51 > raw.csv
# The random records have marginal-rate codes 0 (the code in force): give
# every record its own.
awk -F, -v OFS=, 'NR > 1 && $34 == 0 { $34 = 85 } { print }' raw.csv > records.csv
sed '5000s/,[^,]*/,/5' records.csv > empty.csv           # an empty item
sed '5000s/,[^,]*/,1/21' records.csv > transfers.csv     # transfers 1
sed '5000s/,[^,]*/,12/32' records.csv > last.csv         # the last record
sed '5000s/\(\([^,]*,\)\{20\}\).*/\1\//' records.csv > slash.csv  # a "/" ends a record early
for f in raw empty transfers last slash; do
  if check "$f.csv" > /dev/null; then echo "the check passes $f.csv"; fail=1; fi
done
check records.csv || fail=1

"$bin" < records.csv > one.out 2> one.err
parallel --pipe --header 1 --keep-order --block 300k -j4 "$bin" < records.csv 2> many.err |
  tee joined.out | awk 'NR == 1 || !/^vorpelid,/' > many.out
blocks=$(grep -c "^vorpelid," joined.out)
[ "$blocks" -ge 4 ] || { echo "only $blocks blocks"; fail=1; }
cmp one.out many.out || { echo "GNU parallel output differs from one process"; fail=1; }
cmp one.err many.err || { echo "GNU parallel messages differ from one process"; fail=1; }
exit $fail
