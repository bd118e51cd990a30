#!/usr/bin/env bash
# Draws docs/icon-sizes.png from the committed program icons.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$here/../docs"
PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 "$here/src/icon_sheet.py" "$here/icons" "$here/../docs/icon-sizes.png"
