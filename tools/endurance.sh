#!/bin/sh
# The long runs, in one command. Needs the builds ./test makes (build/ and build-asan/).
#   tools/endurance.sh            everything at full length (about an hour on 2 cores)
#   tools/endurance.sh --short    the random-input storm and the broken-asset runs only,
#                                 shortened, with the program of one build (what ctest runs)
# Options: --build DIR (normal build, default build), --asan-build DIR (default build-asan),
#          --work DIR (scratch folder, default a new one under /tmp),
#          --jobs N (the storm's launches run in N parallel lanes, each with its share of the
#          events and seeds of its own; default 1),
#          --broken (only the storm over damaged asset copies, 6. below; at full length with the
#          sanitizer build's program, or shortened with --short; --asan-build build runs it
#          full length with the normal build's program).
# Full length:
#   1. a storm of 1,000,000 random events (taps, drags, two-finger touches, Back, background
#      and foreground, surface re-creation) over every screen, in the sanitizer build's runner;
#      then the menu must still come up and take a tap;
#   2. eight simulated hours of play with the renderer off (resident memory flat, frame clock exact);
#   3. memory after visiting every screen once and twenty times;
#   4. 500 lost-context cycles on a writing screen with ink, a chooser and the keypad play;
#   5. the preferences store killed 1,000 times during writes, plus its damaged-file, full-disk
#      and read-only-folder cases;
#   6. the storm again over copies of the assets with 150 images, sounds, fonts and stroke files
#      damaged in 14 ways each (see broken_assets).
set -e
cd "$(dirname "$0")/.."
root=$PWD
short=0
build=$root/build
asan=$root/build-asan
work=
jobs=1
broken_only=0
while [ $# -gt 0 ]; do
    case $1 in
    --short) short=1; shift ;;
    --build) build=$2; shift 2 ;;
    --asan-build) asan=$2; shift 2 ;;
    --work) work=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --broken) broken_only=1; shift ;;
    *) echo "usage: tools/endurance.sh [--short] [--broken] [--build DIR] [--asan-build DIR] [--work DIR] [--jobs N]" >&2; exit 2 ;;
    esac
done
[ -n "$work" ] || work=$(mktemp -d /tmp/menulis-endurance.XXXXXX)
mkdir -p "$work"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/tools/lsan.supp

if [ $short = 1 ]; then
    storm_program=$build/menulis
    storm_events=10000
    broken_rounds=2
    broken_events=2000
else
    storm_program=$asan/menulis
    storm_events=1000000
    broken_rounds=10
    broken_events=20000
fi
for needed in "$storm_program"; do
    [ -x "$needed" ] || { echo "endurance.sh: $needed is missing: run ./test first" >&2; exit 2; }
done
# The scenes this program's table has (a scene it does not know fails the script check).
scenes=
for scene in $(sed -n 's/^ *{"\(Scene[A-Za-z0-9]*\)", &.*/\1/p' "$root/Classes/RunnerHooks.cpp"); do
    printf 'goto %s\n' "$scene" | "$storm_program" --headless --script - --trace /dev/null \
        --data-dir "$work/probe" >/dev/null 2>&1 && scenes="$scenes $scene"
done

# A runner script of about EVENTS random events over every screen (SEED picks them).
storm_script() {
    awk -v events="$1" -v seed="$2" -v scenes="$scenes" '
    function r(n) { return int(rand() * n) }
    function x() { return 20 + r(985) }
    function y() { return 20 + r(729) }
    BEGIN {
        srand(seed)
        n = split(scenes, scene, " ")
        print "wait 6"
        done = 0
        # Each launch starts on another screen: the monkey often leaves the game within minutes.
        first = seed % n
        while (done < events) {
            for (i = 0; i < n && done < events; i++) {
                s = 1 + (first + i) % n
                printf "goto %s\nset abjad %d\nset itemSelected %d\nwait 0.5\n", scene[s], 1 + r(9), 1 + r(8)
                for (k = 0; k < 20 && done < events; k++) {
                    what = r(10)
                    if (what < 6) {
                        # the runner monkey: taps, drags, Back, background and foreground
                        count = 20 + r(80)
                        printf "monkey %d %d\n", count, r(1000000)
                        done += count
                    } else if (what < 8) {
                        # two fingers down together, moving, lifted in either order
                        printf "down %d %d 1\ndown %d %d 2\nwait 0.05\n", x(), y(), x(), y()
                        for (m = 0; m < 5; m++) printf "move %d %d 1\nmove %d %d 2\nwait 0.02\n", x(), y(), x(), y()
                        if (r(2)) printf "up %d %d 2\nup %d %d 1\n", x(), y(), x(), y()
                        else printf "up %d %d 1\nup %d %d 2\n", x(), y(), x(), y()
                        printf "wait 0.1\n"
                        done += 14
                    } else if (what < 9) {
                        # the surface lost and made again, sometimes at another size, mid-touch
                        printf "down %d %d\nsurface %d %d\nmove %d %d\nup %d %d\nsurface 1024 768\nwait 0.1\n", \
                            x(), y(), (r(2) ? 800 : 1280), (r(2) ? 600 : 720), x(), y(), x(), y()
                        done += 5
                    } else {
                        printf "background\nwait 0.3\nforeground\nback\nwait 0.2\n"
                        done += 3
                    }
                }
            }
        }
        # The typical road still works: the menu opens and its Play button answers.
        print "goto SceneMenu"
        print "wait 4"
        print "tap 512 386"
        print "wait 2"
        print "dump"
    }'
}

# One launch of PROGRAM with a storm script; sets `played` to the simulated seconds the storm
# ran (the game may end itself through the exit question before the script does).
storm_run() {
    r_program=$1 r_events=$2 r_seed=$3 r_name=$4
    storm_script "$r_events" "$r_seed" >"$work/$r_name.script"
    mkdir -p "$work/$r_name.data"
    if ! "$r_program" --headless --script "$work/$r_name.script" --trace "$work/$r_name.trace" \
        --data-dir "$work/$r_name.data" >"$work/$r_name.out" 2>"$work/$r_name.err"; then
        echo "$r_name: the runner failed; see $work/$r_name.err" >&2
        tail -n 30 "$work/$r_name.err" >&2
        return 1
    fi
    if grep -qE 'AddressSanitizer|LeakSanitizer|runtime error:' "$work/$r_name.err"; then
        echo "$r_name: sanitizer report in $work/$r_name.err" >&2
        return 1
    fi
    played=$(tail -n 1 "$work/$r_name.trace" | cut -d' ' -f1 | cut -d. -f1)
}

# Storms of EVENTS random events in all (a tenth of a second of play each, as the monkey
# paces them), launch after launch, then the check that the game still answers: the menu
# comes back and shows its Play button after a tap.
run_storm() {
    program=$1 events=$2 seed=$3 name=$4
    start=$(date +%s)
    goal=$((events / 10))
    total=0
    launch=0
    while [ $total -lt $goal ]; do
        launch=$((launch + 1))
        chunk=$((events < 20000 ? events : 20000))
        storm_run "$program" "$chunk" "$seed$launch" "$name" || return 1
        total=$((total + played - 6))
        [ $launch -lt 10000 ] || { echo "$name: no progress" >&2; return 1; }
    done
    storm_run "$program" 0 "$seed" "$name-road" || return 1
    last_scene=$(grep ' scene ' "$work/$name-road.trace" | tail -n 1 | cut -d' ' -f3)
    if [ "$last_scene" != SceneMenu ] || ! tail -n 100 "$work/$name-road.trace" | grep -q ' node .*ButtonPlay'; then
        echo "$name: the menu did not come back at the end (last scene '$last_scene')" >&2
        return 1
    fi
    echo "$name: $((total * 10)) events in $launch launches, $total simulated s in $(( $(date +%s) - start )) s, clean"
}

# A copy of the assets with COUNT images, sounds, fonts or stroke files damaged at random, in
# 14 ways a broken download, a damaged card or another app can damage them: missing, empty,
# random bytes, cut short, zeroed, one byte changed, a folder, a named pipe, a link loop, a
# link to nothing, a sparse 64 GiB file, unreadable, a header claiming a huge size (a PNG of
# 100000 x 100000 pixels; an Ogg stream with junk behind it), a file of another kind.
broken_assets() {
    copy=$1 count=$2 seed=$3
    chmod -R u+rwX "$copy" 2>/dev/null || true
    rm -rf "$copy"
    mkdir -p "$copy"
    cp -RL "$build/assets" "$copy/assets"
    (cd "$copy/assets" && find gfx sfx fonts strokes -type f \( -name '*.png' -o -name '*.ogg' -o -name '*.ttf' \
        -o -name '*.strokes' \) | sort) |
        awk -v count="$count" -v seed="$seed" 'BEGIN { srand(seed) } { file[NR] = $0 }
            END { for (i = 0; i < count; i++) print int(rand() * 14), file[1 + int(rand() * NR)] }' |
        while read -r how file; do
            target=$copy/assets/$file
            # A file picked twice gets only its last damage: each starts from the good file.
            rm -rf "$target" "$target.loop" "$target.nowhere"
            cp "$build/assets/$file" "$target"
            size=$(wc -c <"$target")
            case $how in
            0) rm -f "$target" ;;
            1) : >"$target" ;;
            2) head -c "$size" /dev/urandom >"$target" ;;
            3) head -c $((size / 2)) "$build/assets/$file" >"$target" ;;
            4) head -c "$size" /dev/zero >"$target" ;;
            5) printf '\377' | dd of="$target" bs=1 seek=$((size / 2)) conv=notrunc 2>/dev/null ;;
            6) rm -f "$target"; mkdir "$target" ;;
            7) rm -f "$target"; mkfifo "$target" ;;
            8) rm -f "$target"; ln -s "$target.loop" "$target"; ln -sf "$target" "$target.loop" ;;
            9) rm -f "$target"; ln -s "$target.nowhere" "$target" ;;
            10) truncate -s 64G "$target" ;;
            11) chmod 000 "$target" ;;
            12) case $file in
                *.png) printf '\000\001\206\240\000\001\206\240' |
                       dd of="$target" bs=1 seek=16 conv=notrunc 2>/dev/null ;;
                *) head -c 100000 /dev/urandom >>"$target" ;;
                esac ;;
            13) case $file in
                *.png) cp "$build/assets/sfx/theme.ogg" "$target" ;;
                *) cp "$build/assets/gfx/Title.png" "$target" ;;
                esac ;;
            esac
        done
    cp "$storm_program" "$copy/menulis"
}

# The storm in JOBS lanes at once: lane K plays EVENTS / JOBS events with seeds of its own.
run_storm_lanes() {
    program=$1 events=$2 name=$3
    if [ "$jobs" -le 1 ]; then
        run_storm "$program" "$events" 1 "$name"
        return
    fi
    lane=1
    pids=
    while [ $lane -le "$jobs" ]; do
        (run_storm "$program" $((events / jobs)) "1$lane" "$name-lane$lane" >"$work/$name-lane$lane.result" 2>&1) &
        pids="$pids $!"
        lane=$((lane + 1))
    done
    lanes_status=0
    for pid in $pids; do wait "$pid" || lanes_status=1; done
    cat "$work/$name"-lane*.result
    return $lanes_status
}

status=0
if [ $broken_only = 0 ]; then
    echo "== storm: $storm_events events over every screen ($storm_program, $jobs lane(s))"
    run_storm_lanes "$storm_program" "$storm_events" storm || status=1
fi

echo "== broken assets: $broken_rounds copies, $broken_events events each"
round=1
while [ $round -le $broken_rounds ]; do
    broken_assets "$work/broken-$round" 150 "$round"
    run_storm "$work/broken-$round/menulis" "$broken_events" "$round" "broken-$round" || status=1
    chmod -R u+rwX "$work/broken-$round" 2>/dev/null || true
    rm -rf "$work/broken-$round"
    round=$((round + 1))
done

if [ $short = 0 ] && [ $broken_only = 0 ]; then
    echo "== soak: eight simulated hours, renderer off"
    MENULIS_SOAK_MINUTES=480 "$build/tests/quality/quality_soak_tests" || status=1
    echo "== memory: every screen once and twenty times"
    MENULIS_MEMORY_ROUNDS=20 "$build/tests/quality/quality_memory_tests" --gtest_filter='Memory.*' || status=1
    echo "== context loss: 500 surface re-creations on three busy screens"
    MENULIS_SURFACE_CYCLES=500 "$build/tests/quality/quality_memory_tests" --gtest_filter='*ContextLoss*' || status=1
    echo "== store: 1,000 kills during writes, damaged file, full disk, read-only folder"
    MENULIS_KILL_ROUNDS=1000 "$build/tests/store/store_tests" || status=1
fi
[ $status = 0 ] && echo "endurance: all passed" || echo "endurance: FAILED (scratch files in $work)" >&2
exit $status
