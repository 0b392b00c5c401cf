#!/bin/sh
# window.sh BUILD_FOLDER: the installed program in a real window, played with mouse and keyboard.
# Run it under xvfb-run.
set -eu
work=$(mktemp -d)
app=
trap '[ -z "$app" ] || kill "$app" 2>/dev/null; rm -rf "$work"' EXIT
cmake --install "$1" --prefix "$work/installed" >/dev/null
cd "$work"
calmora=$work/installed/bin/calmora
export HOME="$work/home" SDL_VIDEODRIVER=x11
unset XDG_DATA_HOME XDG_CACHE_HOME WAYLAND_DISPLAY
settings=$HOME/.local/share/calmora/settings.json
: >log

fail() {
    echo "FAILED: $1"
    cat log
    exit 1
}

# until_logged TEXT ACTION...: repeats the action, since the machine may be slow to get there.
until_logged() {
    text=$1
    shift
    for _ in $(seq 120); do
        grep -q "$text" log && return
        "$@"
        sleep 0.5
    done
    fail "never saw \"$text\""
}

start() {
    "$calmora" --size 360x640 >log 2>&1 &
    app=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name Calmora) || fail "no window"
    xdotool windowfocus "$window"
    until_logged Modalit true
}

# The first press leaves a toy, the next shows the exit notice, and one more quits.
quit() {
    for _ in $(seq 200); do
        kill -0 "$app" 2>/dev/null || break
        xdotool key Escape
        sleep 0.3
    done
    kill -0 "$app" 2>/dev/null && fail "Escape does not quit"
    wait "$app" || fail "exit status $?"
    app=
    ! grep -q '^error' log || fail "an error in the log"
}

# refuses STATUS TEXT COMMAND...: the command ends with that status and one line holding the text.
refuses() {
    expected=$1 text=$2 status=0
    shift 2
    "$@" >log 2>&1 || status=$?
    [ "$status" -eq "$expected" ] && [ "$(grep -c "^calmora: .*$text" log)" -eq 1 ] ||
        fail "$* gave status $status"
}

refuses 1 "no display" env -u DISPLAY -u SDL_VIDEODRIVER "$calmora"
refuses 2 "540x960" "$calmora" --size large
refuses 2 "missing.json" "$calmora" --config missing.json

start
until_logged gioco_ xdotool mousemove --window "$window" 100 240 click 1
sleep 2
xdotool mousedown 1 sleep 0.1 mousemove --window "$window" 200 400 sleep 0.1 mouseup 1
# The options button, and then the sound switch on the bar that it unfolds.
for _ in $(seq 20); do
    xdotool mousemove --window "$window" 331 29 click 1 sleep 1 \
        mousemove --window "$window" 331 95 click 1 sleep 4
    grep -q '"volume": 0' "$settings" && break
done
quit

start
quit
grep -q '"accensioni": 2' "$settings" || fail "the launches were not counted"
grep -q '"volume": 0' "$settings" || fail "the sound did not stay off"

# Nothing can be made below a file, even by root.
HOME=$settings/home
start
until_logged "Cannot write" true
quit
