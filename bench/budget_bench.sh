#!/bin/bash
# Peak memory of a batch against its pixel memory budget, filter by filter, on large photos.
#
# For each filter of the catalogue (and a few combinations) the real command line runs one
# script over BENCH_COUNT photos of about 50 MP with GLIMMERSET_PIXEL_BUDGET_MB set, and the
# table shows the process's peak resident memory (/usr/bin/time) beside the budget and the
# run log's "at most ... held at once" line:
#
#   RSS/budget  should stay at or below about 1.1: the budget is what the batch may take
#   RSS/held    how well the workers' reservations cover what they really held at their peak
#   pictures    the most bytes of large pixel buffers live at once (the allocator's count,
#               from the same log line), between the reservations and the resident memory
#
# The photos differ a little in size (48 to 52 MP, one portrait) and are made here once and
# kept in $BENCH_WORK. With BENCH_BEFORE (another build folder) each row runs that build too,
# interleaved with this one, and prints its numbers beside. Wall and CPU time are printed so
# that a change which makes the reservations larger shows what it costs in throughput: the
# medians, and the range of the rounds' wall times; the load of the machine is printed with
# every run.
#
#   bench/budget_bench.sh [BUILD_FOLDER]
#
# BENCH_BUDGET_MB  the budget (default 3000)
# BENCH_COUNT      photos per run (default 4)
# BENCH_FILTERS    names of the rows to run (default: all), e.g. "picture vintage"
# BENCH_REPEAT     rounds per row; the medians are printed (default 1)
# BENCH_BEFORE     a build folder to compare with; the two builds take turns going first
# BENCH_CPUS       a taskset list (e.g. 0-3) that pins every run to those cores
# BENCH_ENV        extra environment for the program, e.g. "MALLOC_ARENA_MAX=2"
# This is not a test: ctest does not run it.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
budget=${BENCH_BUDGET_MB:-3000}
count=${BENCH_COUNT:-4}
repeat=${BENCH_REPEAT:-1}
before=${BENCH_BEFORE:+$(cd "$BENCH_BEFORE" && pwd)}
extra_env=${BENCH_ENV:-}
work=${BENCH_WORK:-${TMPDIR:-/tmp}/glimmerset-budget-bench}
program=$build/bin/glimmerset
. "$root/scripts/imagemagick.sh"

[ -x "$program" ] || { echo "glimmerset not built: cmake --build $build --target glimmerset" >&2; exit 1; }
convert=$(find_convert)
[ -x /usr/bin/time ] || install_packages time
pin=()
[ -n "${BENCH_CPUS:-}" ] && pin=(taskset -c "$BENCH_CPUS")

export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$HOME/Documents" "$XDG_CONFIG_HOME" "$work/photos"
unset DISPLAY WAYLAND_DISPLAY

# 48, 50 and 52 MP, and a 50 MP portrait: the workers' photos are not all of one size.
sizes=(8500x5667 8660x5773 8830x5887 5773x8660)
photos=()
for i in $(seq 1 "$count"); do
    size=${sizes[$(( (i - 1) % ${#sizes[@]} ))]}
    photo=$work/photos/photo_${i}_$size.jpg
    if [ ! -s "$photo" ]; then
        make_photo "$convert" "$i" "$size" "$photo.part.jpg" 92
        mv "$photo.part.jpg" "$photo"
    fi
    photos+=("$photo")
done
# A logo and a grey mask of their own, as a user's would be.
[ -s "$work/logo.png" ] || "$convert" -size 1200x400 gradient:red-blue -alpha set \
    -channel A -evaluate set 80% +channel "$work/logo.png"
[ -s "$work/mask.png" ] || "$convert" -size 1500x1000 radial-gradient:black-white "$work/mask.png"

# filter ID VALUE... [-- TEXT...]: one <Filter> element
filter() {
    local id=$1 v
    shift
    echo "		<Filter Id=\"$id\">"
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        echo "			<Param Type=\"float\">$1</Param>"
        shift
    done
    if [ $# -gt 0 ]; then shift; fi
    for v in "$@"; do echo "			<Param Type=\"string\">$(xml_escape "$v")</Param>"; done
    echo "		</Filter>"
}

white=4294967295
black=4278190080
# The settings pages' defaults unless a row says otherwise.
declare -A rows
order=(none text logo mask shape grunge picture vintage raise shadow border autorotate crop
       resize rotate picture-resize vintage-largest picture-random)
rows[none]=""
rows[text]=$(filter 1000 1 7 0 100 0 0 0 0 0 48 0 0 0 0 4282568191 0 20 0 1 $black 10 1 0 $white 0 10 \
    1 $black 50 15 315 5 -- "Glimmerset bench" "Arial" "")
rows[logo]=$(filter 1010 8 50 50 0 0 0 100 0 15 0 0 $black 10 1 1 $black 50 15 315 5 -- "$work/logo.png")
rows[mask]=$(filter 1020 1 0 -- "$work/mask.png" "$work/mask.png")
rows[shape]=$(filter 2001 0 $white 0 0 0)
rows[grunge]=$(filter 2002 0 $white 0 0)
rows[picture]=$(filter 2003 0 $white 0 0)
rows[vintage]=$(filter 2004 0 $white 0 0)
rows[raise]=$(filter 2010 20 1)
rows[shadow]=$(filter 2020 50 50 $black 0)
rows[border]=$(filter 2030 100 100 100 100 0 4290493439 1)
rows[autorotate]=$(filter 5000)
rows[crop]=$(filter 5020 15 15 70 70 1)
rows[resize]=$(filter 5040 70 70 1 0 1 0)
rows[rotate]=$(filter 5070 30 0)
rows[picture-resize]=${rows[picture]}$'\n'$(filter 5040 4000 4000 1 0 0 0)
# The style with the largest frame around its window.
rows[vintage-largest]=$(filter 2004 5 $white 0 0)
rows[picture-random]=$(filter 2003 0 $white 0 1)
wanted=${BENCH_FILTERS:-${order[*]}}


# run_once BUILD_FOLDER OUT FILTERS: prints "peak_mib held_mib wall_ms cpu_ms written pictures_mib"
run_once() {
    local bin=$1 out=$2 start end peak user sys held pictures
    rm -rf "$out"
    mkdir -p "$out"
    write_jpeg_script "$out.gls" "$out" "$3" 90 "${photos[@]}"
    start=$(date +%s%3N)
    # shellcheck disable=SC2086
    env GLIMMERSET_DATA="$bin/bin/Data" GLIMMERSET_PIXEL_BUDGET_MB="$budget" $extra_env \
        /usr/bin/time -f "%M %U %S" -o "$out.time" "${pin[@]}" "$bin/bin/glimmerset" "$out.gls" 2> "$out.trace" \
        || { echo "glimmerset failed, trace in $out.trace" >&2; exit 1; }
    end=$(date +%s%3N)
    read -r peak user sys < "$out.time"
    held=$(sed -n 's/.*pixel memory: at most \([0-9]*\) MiB held at once.*/\1/p' "$out.trace" | tail -1)
    pictures=$(sed -n 's/.*the pictures took at most \([0-9]*\) MiB.*/\1/p' "$out.trace" | tail -1)
    echo "$((peak / 1024)) ${held:-0} $((end - start))" \
        "$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%d", (u + s) * 1000 }')" \
        "$(find "$out" -name '*.jpg' | wc -l) ${pictures:--}"
}

median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }

# row LABEL BUILD RESULTS...: one line of the table from the rounds' results
row() {
    local label=$1 peaks=() helds=() walls=() cpus=() pics=() written=0 r p h w c n x
    shift
    for r in "$@"; do
        read -r p h w c n x <<< "$r"
        peaks+=("$p"); helds+=("$h"); walls+=("$w"); cpus+=("$c"); pics+=("$x"); written=$n
    done
    p=$(median "${peaks[@]}"); h=$(median "${helds[@]}"); w=$(median "${walls[@]}"); c=$(median "${cpus[@]}")
    x=${pics[0]}
    [ "$x" = - ] || x=$(median "${pics[@]}")
    local range
    range=$(printf '%s\n' "${walls[@]}" | sort -n | awk 'NR == 1 { lo = $1 } { hi = $1 } END { printf "%.1f-%.1f", lo / 1000, hi / 1000 }')
    printf "  %-22s %8d %8d %8s %8d %10s %8s %8.1f %8.1f %4d/%d  %s\n" "$label" "$p" "$h" "$x" "$budget" \
        "$(ratio "$p" "$budget")" "$(ratio "$p" "$h")" "$(awk -v v="$w" 'BEGIN { print v / 1000 }')" \
        "$(awk -v v="$c" 'BEGIN { print v / 1000 }')" "$written" "$count" "$range"
}

# timed LABEL ROUND BUILD_FOLDER OUT FILTERS: run_once, with a line on the error output that
# gives the run's wall time and the load after it
timed() {
    local label=$1 round=$2 result
    shift 2
    result=$(run_once "$@")
    read -r _ _ w _ <<< "$result"
    echo "   round $round, $label: $(awk -v v="$w" 'BEGIN { printf "%.1f", v / 1000 }') s, load $(cut -d' ' -f1 /proc/loadavg)" >&2
    echo "$result"
}

echo "== $count photos of about 50 MP a run, budget $budget MiB, $repeat rounds," \
     "$(getconf _NPROCESSORS_ONLN) cores${BENCH_CPUS:+ (runs on $BENCH_CPUS)}, load $(cut -d' ' -f1-3 /proc/loadavg)${extra_env:+, $extra_env}"
printf "  %-22s %8s %8s %8s %8s %10s %8s %8s %8s %6s  %s\n" "filter" "RSS MiB" "held" "pictures" "budget" \
    "RSS/budget" "RSS/held" "wall s" "CPU s" "written" "walls s"
worst=0
for name in $wanted; do
    [ -n "${rows[$name]+set}" ] || { echo "no row $name" >&2; exit 1; }
    now=() then=()
    for round in $(seq 1 "$repeat"); do
        # The peer goes first every other round: neither build always meets the other's leftovers.
        if [ -n "$before" ] && [ $((round % 2)) = 0 ]; then
            then+=("$(timed "$name before" "$round" "$before" "$work/before-$name" "${rows[$name]}")")
        fi
        now+=("$(timed "$name" "$round" "$build" "$work/out-$name" "${rows[$name]}")")
        if [ -n "$before" ] && [ $((round % 2)) = 1 ]; then
            then+=("$(timed "$name before" "$round" "$before" "$work/before-$name" "${rows[$name]}")")
        fi
    done
    row "$name" "${now[@]}"
    if [ -n "$before" ]; then row "  (before)" "${then[@]}"; fi
    read -r p _ <<< "${now[0]}"
    worst=$(awk -v w="$worst" -v r="$(ratio "$p" "$budget")" 'BEGIN { print (r > w ? r : w) }')
done
echo "largest RSS/budget: $worst (goal: at most 1.10), load $(cut -d' ' -f1-3 /proc/loadavg)"
