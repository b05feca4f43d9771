#!/bin/bash
# install_tree.sh BUILD_DIR SCRATCH_DIR MODULE_FOLDER: `cmake --install` into a scratch root
# puts the program, its print module (in MODULE_FOLDER, seen from the program's folder, where
# the program looks for it) and its desktop integration in place; the menu entry and the
# metainfo pass the freedesktop and AppStream validators, the icons have their sizes, and the
# manual page renders without warnings.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
build=$1
root=$2/root
modules=$3
need desktop-file-validate desktop-file-utils
need appstreamcli appstream
need groff groff-base
need readelf binutils

rm -rf "$root"
mkdir -p "$root"
DESTDIR=$root cmake --install "$build" --prefix /usr > "$2/install.log" || fail "cmake --install failed: $(cat "$2/install.log")"
usr=$root/usr
entry=$usr/share/applications/de.pentomino.Pentomino.desktop

for f in share/applications/de.pentomino.Pentomino.desktop \
         share/metainfo/de.pentomino.Pentomino.metainfo.xml \
         share/icons/hicolor/64x64/apps/pentomino.png \
         share/icons/hicolor/256x256/apps/pentomino.png \
         share/icons/hicolor/scalable/apps/pentomino.svg \
         share/man/man6/pentomino.6.gz \
         share/doc/pentomino/copyright; do
    [[ -f $usr/$f ]] || fail "cmake --install did not install $f"
done

desktop-file-validate "$entry" || fail "desktop-file-validate rejects the menu entry"
appstreamcli validate --no-net "$usr/share/metainfo/de.pentomino.Pentomino.metainfo.xml" \
    || fail "appstreamcli rejects the metainfo"
# The tree as a whole: the metainfo's launchable names the installed menu entry, and so on.
appstreamcli validate-tree --no-net "$usr" || fail "appstreamcli rejects the installed tree"

exec_name=$(desktop_key "$entry" Exec)
[[ -x $usr/bin/$exec_name ]] || fail "Exec=$exec_name is not an installed program in bin"
# Qt's print support is the print module's, loaded on the first print, not the program's.
[[ -f $usr/bin/$modules/libpentomino-print.so ]] || fail "the print module is not installed in bin/$modules"
if readelf -d "$usr/bin/$exec_name" | grep -q "libQt6PrintSupport"; then
    fail "the program links Qt's print support, which only its print module should load"
fi
icon=$(desktop_key "$entry" Icon)
for size in 64 256; do
    png=$usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
    [[ -f $png ]] || fail "Icon=$icon has no ${size}x${size} picture"
    [[ $(png_size "$png") == "${size}x${size}" ]] || fail "$png is $(png_size "$png"), not ${size}x${size}"
done
[[ -f $usr/share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "Icon=$icon has no scalable picture"

warnings=$(zcat "$usr/share/man/man6/pentomino.6.gz" | groff -man -ww -z 2>&1)
[[ -z $warnings ]] || fail "the manual page has roff warnings: $warnings"
echo "installed tree is complete and valid"
