#!/usr/bin/env bash
# The worker threads under ThreadSanitizer (not part of the test suite):
# builds vorpel32 with -DVORPEL_TSAN=ON into build-tsan/ and runs the thread
# test (tests/threads_test.sh: random records of every year and state, every
# state of each record too, files that stop in the middle, diagnostics, closed
# output) with 3, 8, 16 and 64 threads against one. A data race or another
# report of the sanitizer ends that run with status 66 and its report on
# standard error, so its output differs from the one thread's and the script
# exits nonzero.
#   usage: tests/tsan.sh [THREAD COUNTS...]      (default 3 8 16 64)
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-tsan
counts=${*:-3 8 16 64}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORPEL_TSAN=ON -DVORPEL_TESTS=OFF >/dev/null || exit 1
cmake --build "$build" -j4 --target vorpel32 >/dev/null || exit 1
export TSAN_OPTIONS="halt_on_error=1 exitcode=66 ${TSAN_OPTIONS:-}"
if VORPEL_TEST_THREADS="$counts" "$root/tests/threads_test.sh" "$build/vorpel32"; then
  echo "ThreadSanitizer: no report with $counts threads"
else
  echo "ThreadSanitizer: a report or a difference (above)"
  exit 1
fi
