#!/bin/sh
# The real window under a virtual X server: the splash and then the loading screen show, a
# mouse click does no harm, screenshots of the window are the window's size and not blank,
# host calls come out on standard output, and the program ends cleanly when told to.
# Usage (inside xvfb-run): window_smoke.sh PROGRAM SCRATCH_FOLDER
set -eu
program=$1
work=$2
rm -rf "$work"
mkdir -p "$work"

SDL_AUDIODRIVER=dummy "$program" --size 800x600 --data-dir "$work/data" --trace "$work/trace.txt" \
    >"$work/stdout.txt" 2>"$work/stderr.txt" &
pid=$!

fail() {
    echo "FAIL: $*"
    kill "$pid" 2>/dev/null || true
    echo "--- trace"; cat "$work/trace.txt" 2>/dev/null || true
    echo "--- stderr"; cat "$work/stderr.txt" || true
    if [ -f "$work/full-stderr.txt" ]; then echo "--- stderr, trace on /dev/full"; cat "$work/full-stderr.txt"; fi
    exit 1
}

# Waits up to 30 s for a line in the trace (or in the file given second).
wait_for() {
    tries=0
    until grep -q "$1" "${2:-$work/trace.txt}" 2>/dev/null; do
        tries=$((tries + 1))
        [ "$tries" -le 300 ] || fail "no '$1' in ${2:-the trace}"
        kill -0 "$pid" 2>/dev/null || fail "the program stopped before '$1'"
        sleep 0.1
    done
}

# A picture of the window: its size (default 800 600) and how many colours it has.
check_picture() {
    size=$(identify -format '%w %h' "$1")
    [ "$size" = "${2:-800 600}" ] || fail "$1 is $size, not ${2:-800 600}"
    colours=$(convert "$1" -format '%k' info:)
    [ "$colours" -gt 50 ] || fail "$1 has only $colours colours"
}

wait_for "scene SceneSplash"
window=$(xdotool search --sync --name Menulis | head -n 1)
[ -n "$window" ] || fail "no window named Menulis"
sleep 1
import -window "$window" "$work/splash.png"
check_picture "$work/splash.png"

wait_for "scene SceneLoading"
sleep 0.6
xdotool mousemove --window "$window" 400 300 click 1
sleep 0.3
kill -0 "$pid" 2>/dev/null || fail "the click stopped the program"
import -window "$window" "$work/loading.png"
check_picture "$work/loading.png"
if cmp -s "$work/splash.png" "$work/loading.png"; then fail "the loading screen looks like the splash"; fi

# A resized window is filled by the stretched design area.
xdotool windowsize "$window" 640 400
sleep 0.8
import -window "$window" "$work/resized.png"
check_picture "$work/resized.png" "640 400"
# Its far corner shows the scene's grass, not the black of an unused part of the window.
corner=$(convert "$work/resized.png" -crop 8x8+632+392 +repage -format '%[fx:int(mean*1000)]' info:)
[ "$corner" -gt 100 ] || fail "the resized window's far corner is dark ($corner/1000)"

grep -qx "hideBanner" "$work/stdout.txt" || fail "no host call 'hideBanner' on standard output"
grep -qx "logEvent SceneLoading" "$work/stdout.txt" || fail "no host call 'logEvent SceneLoading'"

# F11 fills the screen and gives the window back its size, here without a window manager
# that would answer either change; the frame follows both.
xdotool windowfocus --sync "$window" key F11
sleep 0.8
import -window "$window" "$work/fullscreen.png"
check_picture "$work/fullscreen.png" "1024 768"
corner=$(convert "$work/fullscreen.png" -crop 8x8+1016+760 +repage -format '%[fx:int(mean*1000)]' info:)
[ "$corner" -gt 100 ] || fail "the full screen's far corner is dark ($corner/1000)"
xdotool windowfocus --sync "$window" key F11
sleep 0.8
import -window "$window" "$work/windowed.png"
check_picture "$work/windowed.png" "640 400"
corner=$(convert "$work/windowed.png" -crop 8x8+632+392 +repage -format '%[fx:int(mean*1000)]' info:)
[ "$corner" -gt 100 ] || fail "the window's far corner is dark after full screen ($corner/1000)"

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "exit status $status after SIGTERM"

# A trace that cannot be written (a full disk) is an error at the end, not a silent success.
# Its output goes to files of its own: waiting on the first run's stdout.txt could find that
# run's line before this run's shell had emptied the file, and stop the program while it starts.
SDL_AUDIODRIVER=dummy "$program" --size 800x600 --data-dir "$work/data" --trace /dev/full \
    >"$work/full-stdout.txt" 2>"$work/full-stderr.txt" &
pid=$!
wait_for "logEvent SceneLoading" "$work/full-stdout.txt"
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 1 ] || fail "exit status $status with the trace on /dev/full"
grep -q "could not write the trace '/dev/full'" "$work/full-stderr.txt" || fail "no word of the lost trace"
echo "window smoke test passed"
