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

# The README's recipe, as it stands there but for the hosts (4 jobs here)
# and the size of the blocks; vorpel32 is the program under test.
awk '/^## / { insec = ($0 == "## Scaling beyond one machine") }
  insec && $0 == "```bash" { inblock = 1; next }
  inblock && $0 == "```" { exit }
  inblock { print }' "$here/../README.md" > recipe.sh
grep -q -- '--halt now,fail=1' recipe.sh || { echo "no GNU parallel recipe in the README"; exit 1; }
sed -i 's|-S 1/:,1/host1,1/host2|-j4|; s|--block 10M|--block 300k|' recipe.sh
echo 'exit $status' >> recipe.sh  # the status the recipe leaves in $status
mkdir -p bin && ln -sf "$bin" bin/vorpel32
recipe() { PATH="$work/bin:$PATH" bash recipe.sh; }

"$bin" < records.csv > one.out 2> one.err
recipe 2> many.err || { echo "the recipe failed"; cat many.err; fail=1; }
blocks=$(PATH="$work/bin:$PATH" parallel --pipe --header 1 --keep-order --block 300k -j4 vorpel32 < records.csv |
  grep -c "^vorpelid,")
[ "$blocks" -ge 4 ] || { echo "only $blocks blocks"; fail=1; }
cmp one.out results.csv || { echo "GNU parallel output differs from one process"; fail=1; }
cmp one.err many.err || { echo "GNU parallel messages differ from one process"; fail=1; }

# A part that fails (an invalid record in the third block): the recipe stops,
# its status is the stop code, and standard error says so after the part's
# message.
cp records.csv good.csv
sed '15000s/,[^,]*/,5/3' good.csv > records.csv   # mstat 5 in record 14999
recipe 2> failed.err
status=$?
[ "$status" = 1 ] || { echo "a failed part: status $status, not 1"; fail=1; }
grep -qx 'STOP 1' failed.err || { echo "a failed part: no STOP line"; fail=1; }
grep -qx 'vorpel32 failed in a part (status 1): do not use results.csv' failed.err ||
  { echo "a failed part: the recipe does not say so"; cat failed.err; fail=1; }
grep -q '^ VORPEL: Bad value for mstat' results.csv || { echo "a failed part: its message is not in results.csv"; fail=1; }
grep -q '^14999\.' results.csv && { echo "a failed part: the invalid record was computed"; fail=1; }
exit $fail
