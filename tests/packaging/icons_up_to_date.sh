#!/bin/bash
# icons_up_to_date.sh TOOL ICON_DIR SCRATCH_DIR: the committed icons are what tools/icon draws
# now, so a change to the drawing cannot be forgotten in packaging/icons.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
rm -rf "$3"
"$1" "$3" || fail "the icon tool failed"
for f in pentomino.svg pentomino-64.png pentomino-256.png pentomino.ico; do
    cmp -s "$2/$f" "$3/$f" \
        || fail "packaging/icons/$f differs from the drawing; run: cmake --build <build dir> --target pentomino-icons"
done
[[ $(png_size "$2/pentomino-64.png") == 64x64 ]] || fail "pentomino-64.png is not 64 x 64"
[[ $(png_size "$2/pentomino-256.png") == 256x256 ]] || fail "pentomino-256.png is not 256 x 256"
echo "the committed icons match the drawing"
