#!/bin/bash
# deb_starts.sh OUT_DIR MODULE_FOLDER: the program unpacked from the Debian package starts and
# shows its main window, then ends on SIGTERM; its print module lies in MODULE_FOLDER seen from
# the program's folder, and the package depends on Qt's print support for it. The program runs
# once on the offscreen platform (alive for two seconds) and once on a virtual X display, where
# the window itself is looked at: the fixed 982 x 708 client area, the title and the 64 x 64
# icon, and no second window (an error report at start-up would be one).
set -euo pipefail
. "$(dirname "$0")/lib.sh"

# The part that runs inside xvfb-run: PROGRAM LOG
if [[ ${1:-} == --in-x ]]; then
    QT_QPA_PLATFORM=xcb "$2" > "$3" 2>&1 &
    pid=$!
    window=
    for _ in $(seq 50); do
        # The application's top-level windows carry its class; Qt's helper windows do not.
        tops=$(xwininfo -root -tree | grep '("pentomino" "Pentomino")' || true)
        window=$(grep ' 982x708+' <<< "$tops" | awk '{print $1}' || true)
        [[ -n $window ]] && break
        sleep 0.2
    done
    sleep 0.5 # an error report at start-up would open now
    tops=$(xwininfo -root -tree | grep '("pentomino" "Pentomino")' || true)
    name=$( [[ -n $window ]] && xprop -id "$window" _NET_WM_NAME || true)
    icon=$( [[ -n $window ]] && xprop -id "$window" _NET_WM_ICON | head -1 || true)
    kill -TERM "$pid" 2> /dev/null || true
    wait "$pid" || true
    [[ -n $window ]] || fail "no 982x708 window of the program appeared: $tops $(cat "$3")"
    [[ $(wc -l <<< "$tops") -eq 1 ]] || fail "more than the main window is open: $tops"
    [[ $name == *'"Pentomino"'* ]] || fail "the main window's title is not Pentomino: $name"
    [[ $icon == *'64 x 64'* ]] || fail "the main window shows no 64 x 64 icon: $icon"
    exit 0
fi

need dpkg-deb dpkg
need xvfb-run xvfb
need xauth xauth
need xwininfo x11-utils
need xprop x11-utils
out=$1
modules=$2
debs=("$out"/*.deb)
root=$out/root
rm -rf "$root"
dpkg-deb -x "${debs[0]}" "$root"
program=$root/usr/games/pentomino
[[ -x $program ]] || fail "the package has no /usr/games/pentomino"

depends=$(dpkg-deb -f "${debs[0]}" Depends)
[[ $depends == *libqt6widgets6* ]] || fail "Depends lacks the Qt Widgets library: $depends"
[[ $depends != *-dev* ]] || fail "Depends names development packages: $depends"
[[ -f $root/usr/games/$modules/libpentomino-print.so ]] \
    || fail "the package has no print module in /usr/games/$modules"
[[ $depends == *libqt6printsupport6* ]] || fail "Depends lacks the print module's Qt print support: $depends"

export XDG_RUNTIME_DIR=$out/runtime
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"

QT_QPA_PLATFORM=offscreen "$program" > "$out/offscreen.log" 2>&1 &
pid=$!
sleep 2
if ! kill -0 "$pid" 2> /dev/null; then
    status=0
    wait "$pid" || status=$?
    fail "the program ended within two seconds with status $status: $(cat "$out/offscreen.log")"
fi
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[[ $status -eq 143 ]] || fail "the program did not end by SIGTERM (status $status): $(cat "$out/offscreen.log")"

xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" --in-x "$program" "$out/x.log" \
    || fail "the main window check on the X display failed"
echo "the packaged program starts, shows its window and ends on SIGTERM"
