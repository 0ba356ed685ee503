#!/usr/bin/env bash
# Builds every fuzz target with Clang and runs each for SECONDS on its seeds.
#   bash fuzz/run_all.sh SECONDS [TARGET...]
# The build goes to build-fuzz/ (or $VORTAN_FUZZ_BUILD). Each target's corpus
# grows in <build>/fuzz/work/<target>; a failing input is written to
# <build>/fuzz/crashes/ and the script ends with a non-zero status after
# running the rest. Keep such an input under fuzz/regressions/<target>/ once
# its fault is fixed: the tests replay it from then on.
set -euo pipefail

if [[ $# -lt 1 || ! $1 =~ ^[0-9]+$ ]]; then
  echo "Usage: $0 SECONDS [TARGET...]" >&2
  exit 2
fi
seconds=$1
shift

cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${VORTAN_FUZZ_BUILD:-build-fuzz}
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi

CXX=${CXX_FUZZ:-clang++} cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVORTAN_BUILD_FUZZ=ON -DVORTAN_SANITIZE=ON -DVORTAN_BUILD_GUI=OFF -DVORTAN_BUILD_TESTS=OFF \
  -DVORTAN_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
targets=("$@")
if ((${#targets[@]} == 0)); then
  for src in fuzz/fuzz_*.cpp; do
    name=$(basename "$src" .cpp)
    targets+=("${name#fuzz_}")
  done
fi
cmake --build "$build" -j"${VORTAN_FUZZ_JOBS:-2}" --target fuzz_seeds $(printf 'fuzz_%s ' "${targets[@]}")

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
status=0
for name in "${targets[@]}"; do
  work="$build/fuzz/work/$name"
  crashes="$build/fuzz/crashes"
  mkdir -p "$work" "$crashes"
  seeds=()
  for dir in "$build/fuzz/seeds/$name" "fuzz/corpus/$name" "fuzz/regressions/$name"; do
    if [[ -d $dir ]]; then seeds+=("$dir"); fi
  done
  echo "== fuzz_$name for ${seconds}s"
  start=$SECONDS
  if "$build/fuzz/fuzz_$name" "$work" "${seeds[@]}" -max_total_time="$seconds" -timeout=10 \
      -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 -artifact_prefix="$crashes/${name}-" \
      >"$build/fuzz/$name.log" 2>&1; then
    echo "   ok after $((SECONDS - start))s: $(grep -E '^stat::number_of_executed_units' "$build/fuzz/$name.log" | awk '{print $2}') runs"
  else
    status=1
    echo "   FAILED after $((SECONDS - start))s; the log is $build/fuzz/$name.log:"
    grep -E 'ERROR|SUMMARY|broken promise|Test unit written' "$build/fuzz/$name.log" | head -5 | sed 's/^/   /'
  fi
done
exit $status
