#!/usr/bin/env bash
# Bytes of the environment in a line the program prints go out escaped (\xNN), and the line stays
# one line: here Qt's own warning at the start, about the temporary folder it falls back on for a
# session without a runtime folder, whose name holds a clear-screen sequence, a tab and a
# Japanese character.
# Usage: outside_bytes.sh PIPOKICHI

source "$(dirname "$0")/lib.sh"
program=${1:?path of the pipokichi executable}

e2e_start
odd_tmp=$E2E_WORK/$'tmp\e[2J\t音'
mkdir "$odd_tmp"
start_program env -u XDG_RUNTIME_DIR TMPDIR="$odd_tmp" "$program"
wait_window "図形記憶ゲーム「ピポ吉」"
press_key Return
wait_program_exit
expect_eq "$PROGRAM_STATUS" 0 "exit code"
expected="QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '$E2E_WORK/tmp\\x1b[2J\\x09\\xe9\\x9f\\xb3/runtime-$(id -un)'"
expect_eq "$(cat "$E2E_WORK/program.log")" "$expected" "what the program said"
echo "PASS: said, escaped: $expected"
