#!/bin/sh
# Builds the libFuzzer targets with clang (AddressSanitizer + UndefinedBehaviorSanitizer) and runs
# each for a fixed number of executions, starting from its saved inputs in fuzz/corpus/.
#   tools/fuzz.sh                     2,000,000 runs of each fuzzer
#   tools/fuzz.sh --runs 20000        a short run (what ./test does)
#   tools/fuzz.sh --build DIR         build folder (default build-fuzz beside the sources)
# New interesting inputs go to DIR/corpus/NAME (not into the repository); a crash leaves its
# input as DIR/crash-NAME-* and the script exits non-zero. Copy such an input into
# fuzz/corpus/NAME/ once the bug is fixed, so that it is checked from then on.
set -e
cd "$(dirname "$0")/.."
source_dir=$PWD
runs=2000000
build=$source_dir/build-fuzz
while [ $# -gt 0 ]; do
    case $1 in
    --runs) runs=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    *) echo "usage: tools/fuzz.sh [--runs N] [--build DIR]" >&2; exit 2 ;;
    esac
done
if ! command -v clang++ >/dev/null 2>&1; then
    echo "fuzz.sh: clang++ is missing (tools/deps.sh installs it)" >&2
    exit 2
fi
jobs=$(nproc 2>/dev/null || echo 2)
CC=clang CXX=clang++ cmake -S "$source_dir" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DMENULIS_FUZZ=ON -DMENULIS_BUILD_ASSETS=OFF -DMENULIS_WERROR=ON >"$build.configure.log" 2>&1 ||
    { cat "$build.configure.log" >&2; exit 1; }
cmake --build "$build" -j "$jobs" --target png_mask_fuzzer prefs_fuzzer script_fuzzer

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
for fuzzer in png_mask_fuzzer prefs_fuzzer script_fuzzer; do
    work=$build/corpus/$fuzzer
    mkdir -p "$work"
    echo "== $fuzzer: $runs runs"
    # -rss_limit_mb: a PNG may claim any size; the decoder must refuse one it cannot hold.
    if ! "$build/fuzz/$fuzzer" -runs="$runs" -max_len=65536 -rss_limit_mb=2048 -timeout=20 \
        -print_final_stats=1 -artifact_prefix="$build/crash-$fuzzer-" \
        "$work" "$source_dir/fuzz/corpus/$fuzzer" >"$build/$fuzzer.log" 2>&1; then
        echo "$fuzzer FAILED: see $build/$fuzzer.log" >&2
        tail -n 40 "$build/$fuzzer.log" >&2
        status=1
    else
        grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$build/$fuzzer.log" || true
    fi
done
exit $status
