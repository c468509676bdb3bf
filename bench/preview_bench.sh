#!/bin/bash
# The preview's speed, in two parts.
#
# 1. The filter settings dialog on a 26 MP photo while the on-photo frame of a text watermark
# (a crop frame until the text page exists) is dragged back and forth for a few seconds at 125
# mouse events a second. Before that it opens the dialog on a text at the far ends of its ranges
# and on a large turned logo, the filtered view about 800 x 600. Prints and checks:
#
#   heavy text, large logo
#                    longest time the GUI thread did not answer from the
#                    dialog's show until the mark's frame was on the photo   <= 100 ms
#   frame repaints   repaints of the frame a second during the drag          >= 30
#   photo renders    renders of the photo during the drag                    0
#   longest block    longest time the GUI thread did not answer              <= 50 ms
#   settled after    from the end of the drag until the settings page holds
#                    the dragged values (one history state)                  <= 500 ms
#
# 2. A photographer's sequence in the main window on a 24 MP and a 50 MP camera JPEG (with a
# camera's EXIF block) with a text watermark, a logo, a picture frame and a resize, the previews
# 800 x 600 at 1x and at 2x device pixel ratio (QT_SCALE_FACTOR=2). Each action is timed from
# the click until the view painted its new picture, and the longest time the GUI thread did not
# answer meanwhile is noted:
#
#   dialog-text-value  a character typed into the text watermark's text in its dialog (the
#                  frame on the photo shows the new text; then Cancel)
#   dialog-value   a frame style chosen in the filter settings dialog (the dialog's preview)
#   dialog-undo/-redo  Undo and Redo in that dialog
#   dialog-ok      the dialog's OK, until the Step 2 page shows the edited list
#   page-undo/-redo    Undo and Redo on the Step 2 page
#   strip-shown    another photo chosen in the Step 2 strip, one shown before
#   strip-new      the same for a photo not shown before (a new name of the same file)
#   step1-shown, step1-new   the same in the Step 1 photo list (Step 1's own preview)
#   zoom-100       zoom to 100 %: the visible area in the full-size pixels (the picture the view
#                  settles on when given twelve quiet seconds the first time); the first zoom of
#                  each run, before any full-size result is kept, is printed apart (zoom-100-first)
#   zoom-step      one zoom step out or in at about 100 %
#   pan            a drag of the picture at 100 % (from the last move until it shows)
#
# Each action first waits as the program does before it renders (the text dialog 1000 ms, the
# frame dialog 500 ms, the dialog's OK 2000 ms, page Undo/Redo, the strip and Step 1 500 ms);
# the figures are printed whole and beyond that wait ("beyond"). Goals, beyond the wait: at fit
# zoom median <= 300 ms and 95th percentile <= 500 ms (<= 600 ms for a photo not shown before);
# zoom to 100 % <= 1000 ms; zoom steps <= 100 ms; and for every action, the pan too, the GUI
# thread never blocked more than 50 ms. The figures are medians and 95th
# percentiles of BENCH_ROUNDS x BENCH_REPEAT repetitions (default 4 x 5); the rounds run the
# four cases in turn, so that other work on the machine slows them alike. Prints one line per
# action and case with the figures and the goal, the peak memory of each case, then PASS or the
# list of misses.
#
#   bench/preview_bench.sh [BUILD_FOLDER] [SECONDS]
#
# BENCH_BEFORE (another build folder) runs each case of part 2 with that build too, in turn with
# this one (which goes first alternates by round), and prints its figures beside; BENCH_CPUS
# (a taskset list, e.g. 0-3) pins every run to those cores. Each run's wall and CPU time (user
# and system, /usr/bin/time) and each action's CPU time (the whole process's, from the click
# until the picture settled: the background work it set off included) are printed beside the
# times; the peak memory is given as the range of the runs' largest resident sizes.
# BENCH_DRAG=0 leaves out part 1, BENCH_SEQUENCE=0 part 2, BENCH_SUMMARY_ONLY=1 prints the
# figures of the last run's samples again (in $BENCH_WORK/sequence); BENCH_SIZES (default "24 50") and
# BENCH_RATIOS (default "1 2") choose the cases. PREVIEW_BENCH_STACKS=MS samples the GUI thread's
# call stack every 3 ms while it has not answered for MS ms or more, and writes per action each
# such block (its length, how much of it the thread ran on a core) with its most frequent stacks
# to $BENCH_WORK/sequence/CASE.log: what held the window's thread. PREVIEW_BENCH_MEMLOG=FILE
# writes every 50 ms the resident size beside ImageMagick's pixel memory, the C library's heaps
# (in use, freed but kept, mapped) and the kept frame pictures, in MiB: what holds the peak. The test photos are made here with ImageMagick
# and kept in $BENCH_WORK (default: a folder under /tmp). QT_QPA_PLATFORM defaults to
# offscreen (real raster painting, no screen). This is not a test: ctest does not run it.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
seconds=${2:-3}
work=${BENCH_WORK:-${TMPDIR:-/tmp}/glimmerset-bench}
bench=$build/bin/preview_bench
. "$root/scripts/imagemagick.sh"

if [ ! -x "$bench" ]; then
    echo "preview_bench not built: cmake --build $build --target preview_bench" >&2
    exit 1
fi

export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$XDG_CONFIG_HOME" "$work/photos"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export GLIMMERSET_DATA=${GLIMMERSET_DATA:-$build/bin/Data}

status=0
if [ "${BENCH_DRAG:-1}" != 0 ]; then
    photo=$work/photos/preview_26mp.jpg
    [ -s "$photo" ] || make_photo "$(find_convert)" 26 6240x4160 "$photo" 92
    echo "== filter settings dialog, 6240x4160 photo, drag of $seconds s, $(getconf _NPROCESSORS_ONLN) cores," \
         "load $(cut -d' ' -f1-3 /proc/loadavg)"
    "$bench" "$photo" "$seconds" 2> "$work/preview_bench.log" || status=1
fi
[ "${BENCH_SEQUENCE:-1}" = 0 ] && exit "$status"

# --- the photographer's sequence ---------------------------------------------------------------

rounds=${BENCH_ROUNDS:-4}
repeat=${BENCH_REPEAT:-5}
sizes=${BENCH_SIZES:-24 50}
ratios=${BENCH_RATIOS:-1 2}
exif_source=$root/tests/data/camera/canon-eos-rp-26mp.jpg


# The camera-like photos: two of each size (the one edited and the other one of the strip).
declare -A dims=([24]=6000x4000 [50]=8688x5792)
for size in $sizes; do
    [ -n "${dims[$size]:-}" ] || { echo "no photo size for $size MP (24 or 50)" >&2; exit 2; }
    for which in a b; do
        file=$work/photos/camera_${size}mp_$which.jpg
        if [ ! -s "$file" ]; then
            make_photo "$(find_convert)" "$size$([ "$which" = a ] && echo 1 || echo 2)" "${dims[$size]}" "${file%.jpg}.part.jpg" 92
            mv "${file%.jpg}.part.jpg" "$file"
            add_exif "$exif_source" "$file"
        fi
    done
done

samples=$work/sequence
before=${BENCH_BEFORE:+$(cd "$BENCH_BEFORE" && pwd)}
if [ -n "$before" ] && [ ! -x "$before/bin/preview_bench" ]; then
    echo "preview_bench not built in $before" >&2
    exit 1
fi
pin=()
[ -n "${BENCH_CPUS:-}" ] && pin=(taskset -c "$BENCH_CPUS")
[ -x /usr/bin/time ] || install_packages time
# BENCH_SUMMARY_ONLY=1 prints the figures of the samples an earlier run left.
[ "${BENCH_SUMMARY_ONLY:-0}" = 1 ] && rounds=0
[ "$rounds" -gt 0 ] && rm -rf "$samples"
mkdir -p "$samples"
echo "== photographer's sequence: ${sizes// / and } MP, view 800 x 600 at ${ratios// / and }x," \
     "$rounds rounds of $repeat, $(getconf _NPROCESSORS_ONLN) cores${BENCH_CPUS:+ (runs on $BENCH_CPUS)}," \
     "load $(cut -d' ' -f1-3 /proc/loadavg)${before:+, beside $before}"

# run_case BUILD CASE SIZE RATIO SUFFIX: one run of the sequence, its samples to CASE$SUFFIX.txt
# with the run's wall and CPU time.
run_case() {
    local bin=$1 case=$2 size=$3 ratio=$4 out=$samples/$2$5 run=$samples/run.txt start elapsed user sys status=0
    # Each run starts as a first start of the program: settings of its own.
    rm -rf "$work/home-sequence"
    mkdir -p "$work/home-sequence/.config"
    start=$(date +%s%3N)
    HOME=$work/home-sequence XDG_CONFIG_HOME=$work/home-sequence/.config QT_SCALE_FACTOR=$ratio \
        GLIMMERSET_DATA=$bin/bin/Data /usr/bin/time -f "%U %S" -o "$out.time" "${pin[@]}" \
        "$bin/bin/preview_bench" --sequence "$work/photos/camera_${size}mp_a.jpg" \
        "$work/photos/camera_${size}mp_b.jpg" "$repeat" > "$run" 2>> "$out.log" || status=$?
    cat "$run" >> "$out.txt"
    if [ "$status" != 0 ]; then
        # A run that gave all its figures and then failed (at its exit) keeps them; the failure
        # is counted and told with the figures.
        if ! grep -q "^info peak-memory" "$run"; then
            echo "the sequence failed for $case with $bin (see $out.log)" >&2
            exit 1
        fi
        echo "   the run ended with status $status after its sequence (see $out.log)" >&2
        echo "info ended $status" >> "$out.txt"
    fi
    elapsed=$(( $(date +%s%3N) - start ))
    # time puts a line about a signal first.
    read -r user sys < <(tail -n 1 "$out.time")
    awk -v w="$elapsed" -v u="$user" -v s="$sys" 'BEGIN { printf "info run %d %d\n", w, (u + s) * 1000 }' >> "$out.txt"
    echo "   round $round, $size MP at ${ratio}x$5: $(( elapsed / 1000 )) s, load $(cut -d' ' -f1 /proc/loadavg)"
}

for round in $(seq 1 "$rounds"); do
    for size in $sizes; do
        for ratio in $ratios; do
            case=${size}mp_${ratio}x
            # The peer goes first every other round: neither build always meets the other's leftovers.
            if [ -n "$before" ] && [ $((round % 2)) = 0 ]; then run_case "$before" "$case" "$size" "$ratio" .before; fi
            run_case "$build" "$case" "$size" "$ratio" ""
            if [ -n "$before" ] && [ $((round % 2)) = 1 ]; then run_case "$before" "$case" "$size" "$ratio" .before; fi
        done
    done
done

echo "== figures (ms; median and 95th percentile of the shown times beyond the action's wait, the" \
     "longest GUI block of all repetitions, the median CPU time of the action), load $(cut -d' ' -f1-3 /proc/loadavg)"
misses=$samples/misses.txt
: > "$misses"
# summary FILE LABEL MISSES: the figures of one build's samples of a case (misses noted when MISSES is given)
summary() {
    awk -v label="$2" -v misses="${3:-}" '
        function sorted_at(list, n, q,    a, i, j, t, k) {
            for (i = 1; i <= n; ++i) a[i] = list[i]
            for (i = 2; i <= n; ++i) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; --j) a[j + 1] = a[j]; a[j + 1] = t }
            k = q == 0.5 ? 0 : int(n * q + 0.999999)
            if (q == 0.5) return (n % 2) ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
            return a[k < 1 ? 1 : k]
        }
        # A run begins with its view line; its first zoom to 100 % (before any full-size result
        # is kept) is told apart from the later ones.
        $1 == "info" && $2 == "view" { firstZoom = 1 }
        $1 == "sample" {
            name = $2
            if (name == "zoom-100" && firstZoom) { name = "zoom-100-first"; firstZoom = 0 }
            if (!(name in count)) order[++actions] = name
            shown = $3 < 0 ? 60000 : $3
            times[name, ++count[name]] = shown
            if (NF >= 5) cpu[name, ++cpus[name]] = $5
            if ($4 > block[name]) block[name] = $4
        }
        $1 == "info" && $2 == "peak-memory" { peaks[++runs] = $3 }
        $1 == "info" && $2 == "run" { walls[++timed] = $3; runcpu[timed] = $4 }
        $1 == "info" && $2 == "ended" { ended = ended " " $3; ++failed }
        $1 == "info" && $2 == "view" { view = $3 " x " $5 " at " $7; sub(/,$/, "", view) }
        END {
            for (i = 1; i <= actions; ++i) {
                a = order[i]
                n = count[a]
                for (j = 1; j <= n; ++j) list[j] = times[a, j]
                med = sorted_at(list, n, 0.5); p95 = sorted_at(list, n, 0.95)
                cpuText = ""
                if (cpus[a] > 0) {
                    for (j = 1; j <= cpus[a]; ++j) clist[j] = cpu[a, j]
                    cpuText = sprintf("  CPU %6.0f", sorted_at(clist, cpus[a], 0.5))
                }
                # The wait the program makes before this action renders.
                wait = 0
                if (a == "dialog-text-value") wait = 1000
                if (a == "dialog-value" || a ~ /^page-/ || a ~ /^strip-/ || a ~ /^step1-/) wait = 500
                if (a == "dialog-ok") wait = 2000
                med -= wait; p95 -= wait
                goalMed = 300; goalP95 = 500
                if (a ~ /-new$/) goalP95 = 600
                if (a ~ /^zoom-100/) goalMed = goalP95 = 1000
                if (a == "zoom-step") goalMed = goalP95 = 100
                if (a == "pan") goalMed = goalP95 = -1
                miss = ""
                if (goalMed >= 0 && med > goalMed) miss = miss sprintf(" median %.0f > %d", med, goalMed)
                if (goalP95 >= 0 && p95 > goalP95) miss = miss sprintf(" p95 %.0f > %d", p95, goalP95)
                if (block[a] > 50) miss = miss sprintf(" block %.0f > 50", block[a])
                goal = goalMed >= 0 ? sprintf("goal %d/%d", goalMed, goalP95) : "goal -"
                printf "  %-17s %-17s n=%-3d wait %4d  beyond: median %6.0f  p95 %6.0f  (%-13s)  longest block %5.0f (goal 50)%s  %s\n", \
                    label, a, n, wait, med, p95, goal, block[a], cpuText, misses == "" ? "" : miss == "" ? "met" : "MISSED"
                if (a == "zoom-100-first") {
                    each = ""
                    for (j = 1; j <= n; ++j) each = each sprintf(" %.0f", times[a, j])
                    printf "  %-17s %-17s each run, in turn:%s\n", label, a, each
                }
                if (miss != "" && misses != "") print label " " a ":" miss >> misses
            }
            lo = hi = peaks[1]
            for (j = 2; j <= runs; ++j) { if (peaks[j] < lo) lo = peaks[j]; if (peaks[j] > hi) hi = peaks[j] }
            for (j = 1; j <= timed; ++j) { wl[j] = walls[j]; cl[j] = runcpu[j] }
            printf "  %-17s view %s, peak memory %d-%d MiB (%.2f-%.2f GiB) in %d runs", label, view, lo, hi, lo / 1024, hi / 1024, runs
            if (timed > 0) printf ", a run: wall %.1f s, CPU %.1f s (medians)", sorted_at(wl, timed, 0.5) / 1000, sorted_at(cl, timed, 0.5) / 1000
            if (failed > 0) printf "; %d of the runs failed at their end (status%s)", failed, ended
            printf "\n"
        }' "$1"
}
for size in $sizes; do
    for ratio in $ratios; do
        case=${size}mp_${ratio}x
        summary "$samples/$case.txt" "$size MP ${ratio}x" "$misses"
        if [ -s "$samples/$case.before.txt" ]; then summary "$samples/$case.before.txt" "$size MP ${ratio}x before"; fi
    done
done
if [ -s "$misses" ]; then
    echo "misses:"
    sed 's/^/  /' "$misses"
    exit 1
fi
echo "PASS"
exit "$status"
