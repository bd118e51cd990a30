#!/usr/bin/env bash
# Draws docs/contact-sheet.png from the committed part pictures.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$here/../docs"
PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 "$here/src/contact_sheet.py" "$here/parts" "$here/../docs/contact-sheet.png"
