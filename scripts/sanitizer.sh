#!/usr/bin/env bash
# A second build with clang, AddressSanitizer (with LeakSanitizer) and UndefinedBehaviorSanitizer:
# the whole test suite, then each fuzz harness over its seed corpus and on for FUZZ_SECONDEN
# seconds (unless set, 360 seconds shared by all harnesses, so a new harness does not make the
# run longer). Any sanitizer report, failing test or fuzz finding fails the script.
# Build directory: build-sanitizer (or $1).
set -euo pipefail
cd "$(dirname "$0")/.."
map="${1:-build-sanitizer}"
taken="$(( $(nproc) > 1 ? $(nproc) : 2 ))"

scripts/installeer.sh bouw proef sanitizer
begin=$(date +%s)
# The sanitizer preset: clang, the sanitizers' flags, warnings left to the normal build (this one
# is about what happens at run time) and a longer test timeout.
cmake --preset sanitizer -B "$map"
cmake --build "$map" -j "$taken"
gebouwd=$(date +%s)

ctest --preset sanitizer --test-dir "$map" -j "$taken"
getest=$(date +%s)

# The fuzzers run under the same sanitizer options as the tests' preset.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/fuzz/lsan.supp:print_suppressions=0"
compgen -G "$map/fuzz/fuzz_*" >/dev/null || { echo "no fuzz harnesses built (clang with -fsanitize=fuzzer?)"; exit 1; }
harnassen=("$map"/fuzz/fuzz_*)
seconden="${FUZZ_SECONDEN:-$(( 360 / ${#harnassen[@]} ))}"
echo "== fuzzing, $seconden s per harness"
for h in "$map"/fuzz/fuzz_*; do
  naam="$(basename "$h")"
  naam="${naam#fuzz_}"
  corpus="$map/fuzz/corpus/$naam"
  mkdir -p "$corpus" "$map/fuzz/vondsten/$naam"
  # New inputs go to the build's corpus, never into the sources; a crash leaves its input in
  # vondsten/ and ends the script.
  log="$map/fuzz/$naam.log"
  status=0
  "$h" -max_total_time="$seconden" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$map/fuzz/vondsten/$naam/" "$corpus" "$map/tests/fuzz/zaad/$naam" >"$log" 2>&1 || status=$?
  uitgevoerd="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
  echo "fuzz_$naam: ${uitgevoerd:-?} executions, corpus $(ls "$corpus" | wc -l) inputs"
  if [ "$status" -ne 0 ]; then
    tail -n 60 "$log"
    echo "fuzz_$naam: finding (exit $status), input in $map/fuzz/vondsten/$naam/, log $log"
    exit 1
  fi
done
einde=$(date +%s)
echo "== sanitizer build $((gebouwd - begin)) s, tests $((getest - gebouwd)) s, fuzzing $((einde - getest)) s, total $((einde - begin)) s"
