#!/usr/bin/env bash
# Fuzzing of the input readers (not part of the test suite): configures a
# clang build with libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
# into build-fuzz/, builds the targets of fuzz/ and runs each for a bounded
# time, then prints the number of executions each ran. A finding (crash, trap,
# reported fault, hang, leak, sanitizer report) leaves its input in
# build-fuzz/findings/ and makes the script exit nonzero.
#   usage: tests/fuzz.sh [SECONDS]      (default 60 per target)
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
secs=${1:-60}
build=$root/build-fuzz
targets=(header record query upload)

cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVORPEL_FUZZ=ON -DVORPEL_TESTS=OFF >/dev/null || exit 1
cmake --build "$build" -j4 --target "${targets[@]/%/_fuzz}" >/dev/null || exit 1

status=0
summary=()
for t in "${targets[@]}"; do
  # The seeds stay as they are: the fuzzer grows a corpus of its own. It runs
  # in a scratch directory, where a record that asks for a diagnostic file
  # may write one.
  corpus=$build/corpus/$t work=$build/work/$t findings=$build/findings
  mkdir -p "$corpus" "$work" "$findings"
  log=$build/$t.log
  (cd "$work" && "$build/fuzz/${t}_fuzz" -max_total_time="$secs" -timeout=10 -rss_limit_mb=4096 \
     -dict="$root/fuzz/vorpel.dict" -artifact_prefix="$findings/$t-" -print_final_stats=1 \
     "$corpus" "$root/fuzz/corpus/$t") >"$log" 2>&1
  rc=$?
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n1)
  if [ "$rc" -ne 0 ]; then
    status=1
    summary+=("$t: FINDING after ${execs:-?} executions (exit $rc), see $log and $findings/")
    grep -m1 -E 'ERROR: |runtime error|deadly signal|timeout' "$log"
  else
    summary+=("$t: ${execs:-?} executions in ${secs} s, no finding")
  fi
done
printf '%s\n' "${summary[@]}"
exit $status
