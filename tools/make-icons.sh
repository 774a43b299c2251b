#!/usr/bin/env bash
# Draws the window's icons anew with our own code into res/. Usage: tools/make-icons.sh BUILD_DIR
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build/native}
"$build/make_icons" "$top/res"
