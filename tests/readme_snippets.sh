#!/usr/bin/env bash
# Runs one example of the README's section "Usage from R, Python and Stata" as
# it stands there, in a scratch directory where build/vorpel32 is the program,
# and checks the amounts it prints. Exit status 77 (skipped) when the
# language's interpreter is not installed.
# usage: readme_snippets.sh python|r|stata README.md VORPEL32
set -u
lang=$1 readme=$2 bin=$(readlink -f "$3")

case $lang in
  python) run=(python3) ext=py ;;
  r) run=(Rscript) ext=R ;;
  stata)
    run=()
    for s in stata-mp stata-se stata; do
      if command -v "$s" >/dev/null; then run=("$s" -q -b do); break; fi
    done
    ext=do ;;
  *) echo "unknown language $lang"; exit 2 ;;
esac
if [ ${#run[@]} -eq 0 ] || ! command -v "${run[0]}" >/dev/null; then
  echo "no interpreter for $lang: skipped"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/build"
ln -s "$bin" "$work/build/vorpel32"

# The fenced block of the language inside the section.
awk -v lang="$lang" '
  /^## / { insec = ($0 == "## Usage from R, Python and Stata") }
  insec && $0 == "```" lang { inblock = 1; next }
  inblock && $0 == "```" { inblock = 0; found = 1; next }
  inblock { print }
  END { exit found ? 0 : 1 }
' "$readme" > "$work/snippet.$ext" || { echo "no $lang example in the README"; exit 1; }

(cd "$work" && "${run[@]}" "snippet.$ext") > "$work/stdout" 2>&1
code=$?
[ "$lang" = stata ] && cat "$work/snippet.log" >> "$work/stdout" 2>/dev/null
cat "$work/stdout"
if [ $code -ne 0 ]; then
  echo "the $lang example ended with status $code"
  exit 1
fi

# The two tax units of the examples, 2019:
# - the worked example (joint, Illinois, wages 50000 + 30000, two children
#   under 17, one under 13, child care 3000): taxable income 80000 - 24400 =
#   55600, tax 1940 + 0.12 * 36200 = 6284, less the child care credit
#   0.20 * 3000 = 600 and the child tax credit 2 * 2000 = 4000: 1684; Illinois
#   0.0495 * (80000 - 4 * 2275) = 3509.55; payroll tax 0.153 * 80000 = 12240;
# - single, wages 50000, no state: 50000 - 12200 = 37800 taxable,
#   970 + 0.12 * (37800 - 9700) = 4342; state tax 0; payroll 0.153 * 50000 = 7650.
fail=0
for want in 1684 3509.55 12240 4342 7650; do
  if ! tr -s ' \t,|' '\n' < "$work/stdout" | awk -v w="$want" '$0 ~ /^-?[0-9.]+$/ && $0 + 0 == w + 0 { f = 1 } END { exit !f }'; then
    echo "the $lang example did not print $want"
    fail=1
  fi
done
exit $fail
