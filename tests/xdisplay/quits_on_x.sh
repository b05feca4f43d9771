#!/usr/bin/env bash
# quits_on_x.sh PROGRAM CLOSE_WINDOW: the program, started on a virtual X display and closed at
# once by its window's close message, ends with status 0 and writes nothing. In a sanitizer
# build that is the leak check of a real display's run: X, D-Bus and the platform theme are
# loaded there, unlike on the offscreen platform of the other tests.
set -euo pipefail

# The part that runs inside xvfb-run: PROGRAM CLOSE_WINDOW LOG
if [[ ${1:-} == --in-x ]]; then
    QT_QPA_PLATFORM=xcb "$2" > "$4" 2>&1 &
    pid=$!
    asked=no
    for _ in $(seq 150); do
        if "$3" pentomino; then
            asked=yes
            break
        fi
        kill -0 "$pid" 2> /dev/null || break
        sleep 0.2
    done
    for _ in $(seq 150); do
        kill -0 "$pid" 2> /dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2> /dev/null; then
        kill -KILL "$pid"
        echo "FAIL: the program was still running 15 seconds after its window was asked to close (asked: $asked)"
        cat "$4"
        exit 1
    fi
    status=0
    wait "$pid" || status=$?
    if [[ $asked != yes || $status -ne 0 || -s $4 ]]; then
        echo "FAIL: window asked to close: $asked; exit status $status; output:"
        cat "$4"
        exit 1
    fi
    exit 0
fi

program=$1
closer=$2
command -v xvfb-run > /dev/null || { echo "FAIL: xvfb-run is missing; install the Debian package xvfb"; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR=$scratch/runtime
export XDG_CONFIG_HOME=$scratch/config
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
# A display number of its own, away from the :99 where every other xvfb-run -a starts looking:
# two of them started at the same moment can both take the same free number.
xvfb-run -a -n $((200 + RANDOM % 700)) -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" --in-x "$program" "$closer" "$scratch/log"
echo "started on an X display and closed at once: exit status 0, no output"
