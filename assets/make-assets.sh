#!/usr/bin/env bash
# Regenerates every built-in picture and sound of the game from the drawing
# code under assets/src. Running it twice gives the same bytes.
# Needs Debian's python3-pil (for /usr/bin/python3) and sox.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
py=/usr/bin/python3
export PYTHONDONTWRITEBYTECODE=1
export PYTHONHASHSEED=0

cd "$here/src"
"$py" parts.py "$here/parts"
"$py" icons.py "$here/icons"
"$py" title.py "$here/title.bmp"
"$here/src/sounds.sh" "$here/sounds"
