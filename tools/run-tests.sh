#!/usr/bin/env bash
# Runs the test suite headless: Qt's offscreen platform for the window tests,
# Xvfb and a private PulseAudio for the tests of the real executable.
# Usage: tools/run-tests.sh BUILD-FOLDER [CTEST-OPTIONS...]   e.g. build-test -R e2e_title
set -euo pipefail
build_dir=${1:?build folder}
shift
root=$(cd "$(dirname "$0")/.." && pwd)

runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime
export QT_QPA_PLATFORM=offscreen
export LANG=C.UTF-8
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS=suppressions=$root/tools/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" "$@"
