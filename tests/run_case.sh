#!/usr/bin/env bash
# Runs one end-to-end case of tests/cases and compares its results:
#   NAME.in    standard input
#   NAME.args  command line, one argument per line (optional)
#   NAME.name  invocation name, may contain directories (optional, default vorpel32)
#   NAME.out   expected standard output
#   NAME.err   expected standard error (optional)
#   NAME.code  expected exit status
# usage: run_case.sh VORPEL32 CASEDIR NAME
set -u
bin=$1 dir=$2 name=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

inv=vorpel32
[ -f "$dir/$name.name" ] && inv=$(head -n1 "$dir/$name.name")
mkdir -p "$work/$(dirname "$inv")"
ln -s "$bin" "$work/$inv"
args=()
if [ -f "$dir/$name.args" ]; then
  while IFS= read -r a || [ -n "$a" ]; do args+=("$a"); done < "$dir/$name.args"
fi

(cd "$work" && "./$inv" "${args[@]}" < "$dir/$name.in" > "$work/stdout" 2> "$work/stderr")
code=$?

fail=0
if ! cmp -s "$work/stdout" "$dir/$name.out"; then
  echo "standard output differs (expected vs actual):"
  diff "$dir/$name.out" "$work/stdout" | head -40
  fail=1
fi
if [ -f "$dir/$name.err" ] && ! cmp -s "$work/stderr" "$dir/$name.err"; then
  echo "standard error differs (expected vs actual):"
  diff "$dir/$name.err" "$work/stderr" | head -40
  fail=1
fi
want=$(head -n1 "$dir/$name.code")
if [ "$code" != "$want" ]; then
  echo "exit status $code, expected $want"
  echo "standard error was:"; head -20 "$work/stderr"
  fail=1
fi
exit $fail
