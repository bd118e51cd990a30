#!/usr/bin/env bash
# Packs the build tree into its .deb, as `make package` does, and unpacks it into a fresh root.
# Usage: pack.sh CPACK BUILD-FOLDER OUT-FOLDER  (OUT gets the .deb and root/)
set -euo pipefail
cpack=${1:?cpack} build=${2:?build folder} out=${3:?output folder}

rm -rf "$out"
mkdir -p "$out"
"$cpack" --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log"; echo "FAIL: cpack"; exit 1; }
debs=("$out"/*.deb)
((${#debs[@]} == 1)) || { echo "FAIL: cpack made ${#debs[@]} packages"; exit 1; }
dpkg-deb -x "${debs[0]}" "$out/root"
echo "PASS: ${debs[0]##*/} unpacked into $out/root"
