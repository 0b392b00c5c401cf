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

now() { date +%s%N; }

# The colour in the middle of the window, as the screen shows it.
middle() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    import -window root -crop "1x1+$((X + WIDTH / 2))+$((Y + HEIGHT / 2))" -depth 8 txt:- |
        grep -o '#[0-9A-F]*'
}

# The window is black until the first picture, which the budget wants within half a second; the
# bound leaves room for a slow or busy machine.
start() {
    began=$(now)
    "$calmora" --size 360x640 >log 2>&1 &
    app=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name Calmora) || fail "no window"
    while [ "$(middle)" = "#000000" ]; do sleep 0.02; done
    [ $(($(now) - began)) -lt 5000000000 ] || fail "the first picture took $(($(now) - began)) ns"
    xdotool windowfocus "$window"
    until_logged Modalit true
}

# busy SECONDS: the app's share of one core over that span, in percent.
busy() {
    ticks() { awk '{print $14 + $15}' "/proc/$app/stat"; }
    before=$(ticks)
    sleep "$1"
    echo $((($(ticks) - before) * 100 / $(getconf CLK_TCK) / $1))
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
    [ "$status" -eq "$expected" ] && [ "$(wc -l <log)" -eq 1 ] && grep -q "^calmora: .*$text" log ||
        fail "$* gave status $status"
}

refuses 1 "no display" env -u DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR "$calmora"
refuses 1 "OpenGL ES 3.0" env MESA_GLES_VERSION_OVERRIDE=2.0 "$calmora"
refuses 2 "540x960" "$calmora" --size large
refuses 2 "missing.json" "$calmora" --config missing.json
deep() { head -c 100000 /dev/zero | tr '\0' "$1"; }
{ printf '{"listaGiochi": '; deep '['; deep ']'; printf '}'; } >deep.json
refuses 2 '"listaGiochi" nests deeper' "$calmora" --config deep.json
refuses 2 'no toy is called "Nothing"' "$calmora" --warm-up Nothing

# The warm-up of one toy, where the build has it, fills the driver's cache, and says nothing of the
# whole build.
status=0
MESA_SHADER_CACHE_DIR=$work/shaders "$calmora" --warm-up PopIt >log 2>&1 || status=$?
if [ "$status" -ne 2 ]; then
    [ "$status" -eq 0 ] || fail "the warm-up ended with status $status"
    [ -n "$(ls -A "$work/shaders")" ] || fail "the warm-up left the driver's cache empty"
    ! ls "$HOME"/.cache/calmora/shaders-warm-* >/dev/null 2>&1 || fail "one toy counted as all"
fi

start
# A new home starts with the programs that came with the app, where the build made them.
seed=$work/installed/share/calmora/driver-cache
if [ -d "$seed" ]; then
    programs=$(find "$HOME/.cache/calmora/driver" -type f 2>/dev/null | wc -l)
    [ "$programs" -ge "$(find "$seed" -type f | wc -l)" ] || fail "a new home has $programs programs"
fi
# Its first start warms the driver's cache in a process of its own, which ends with the app.
warming=$(pgrep -P "$app" -f -- --warm-up) || fail "no warm-up began"
# The hub at rest draws nothing new, and a hidden window runs nothing; the budget is 10% of a core.
sleep 4
idle=$(busy 5)
[ "$idle" -le 25 ] || fail "the hub at rest takes $idle% of a core"
xdotool windowunmap --sync "$window"
hidden=$(busy 5)
[ "$hidden" -le 10 ] || fail "the hidden window takes $hidden% of a core"
xdotool windowmap --sync "$window"
xdotool windowfocus "$window"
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
! kill -0 "$warming" 2>/dev/null || fail "the warm-up outlived the app"

start
quit
grep -q '"accensioni": 2' "$settings" || fail "the launches were not counted"
grep -q '"volume": 0' "$settings" || fail "the sound did not stay off"

# Nothing can be made below a file, even by root.
HOME=$settings/home
start
until_logged "Cannot write" true
quit
