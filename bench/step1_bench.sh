#!/bin/bash
# Step 1 page and preview speed; every goal is printed with "met" or "MISSED". Adds a folder
# of 2,000 photos (the test photos with EXIF thumbnails under new names, as hard links) through
# the Step 1 page under the offscreen platform and prints:
#   rows_listed_ms                     time until every row is listed          goal <= 1000
#   visible_thumbnails_ms_after_rows   until the visible rows show thumbnails  goal <= 500
#   longest_gui_block_ms               largest gap between 10 ms timer ticks   goal <= 100
#   all_details_ms_after_rows          until every row has its detail texts   (reported only)
#   growth_bytes_per_photo             memory beyond the start, per photo      goal <= 4096 (+ visible thumbnails)
#                                      (the start: the page shown and the first photo reads done,
#                                      which load ImageMagick's JPEG coder once; counted with
#                                      them: growth_bytes_per_photo_with_first_reads)
#   sort_slowest_ms                    a header click to both views re-sorted  (reported only)
# and the same with 10,000 photos, where the GUI thread may be blocked up to 200 ms and the
# slowest sort by any column takes at most 300 ms; then the preview of the 26 MP camera photo
# with a text watermark and a frame:
#   preview_fit_median_ms              request to painted view at fit zoom     goal <= 500
#   zoom_step_median_ms                one zoom step                           goal <= 100
#
# BENCH_LARGE=N adds a part (and BENCH_LIST=0 leaves out all of the above): N distinct camera-like
# photos of 24 MP (6000 x 4000, each its own scene, with a camera's EXIF block) listed through the
# page from a cold page cache: every photo file is dropped from the cache before each run (and
# after the probe of one photo's details, by the bench itself), so each read meets the disk. It
# prints for each run the time until every row has its details (all_details_ms_after_rows), the
# rows' time, the memory growth per photo and the peak, and their medians; BENCH_REPEAT rounds
# (default 3); BENCH_BEFORE (another build folder) runs the same beside this build, which goes
# first alternating by round; BENCH_CPUS (a taskset list, e.g. 0-3) pins the runs.
#
#   bench/step1_bench.sh [BUILD_FOLDER]
# The photos are kept in $BENCH_WORK (default: a folder under /tmp). Not a test.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
work=${BENCH_WORK:-${TMPDIR:-/tmp}/glimmerset-step1-bench}
bench=$build/bin/step1_bench
if [ ! -x "$bench" ]; then
    echo "step1_bench not built: cmake --build $build --target step1_bench" >&2
    exit 1
fi

export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$XDG_CONFIG_HOME"
export QT_QPA_PLATFORM=offscreen
export GLIMMERSET_DATA=${GLIMMERSET_DATA:-$build/bin/Data}

sources=("$root"/tests/data/camera/{olympus-c3000,kodak-dc280-no-iso,sony-hx5v-gps,nikon-d3100-orient8,iphone5-gps-orient3}.jpg)
make_folder() {
    local count=$1 folder=$work/photos-$1
    if [ "$(find "$folder" -maxdepth 1 -name '*.jpg' 2>/dev/null | wc -l)" -ne "$count" ]; then
        rm -rf "$folder"
        mkdir -p "$folder"
        for i in $(seq 0 $((count - 1))); do
            local source=${sources[$((i % ${#sources[@]}))]}
            local target
            target=$(printf '%s/IMG_%05d.jpg' "$folder" "$i")
            ln "$source" "$target" 2>/dev/null || cp "$source" "$target"
        done
    fi
    echo "$folder"
}

verdict() {  # name value limit
    if awk -v v="$2" -v l="$3" 'BEGIN { exit !(v <= l) }'; then
        echo "  $1: $2 (goal <= $3) met"
    else
        echo "  $1: $2 (goal <= $3) MISSED"
    fi
}
value() { awk -v k="$1" '$1 == k { print $2 }' "$2"; }

# --- the cold listing of large photos -------------------------------------------------------------

large=${BENCH_LARGE:-0}
if [ "$large" -gt 0 ]; then
    . "$root/scripts/imagemagick.sh"
    convert=$(find_convert)
    [ -x /usr/bin/time ] || install_packages time
    before=${BENCH_BEFORE:+$(cd "$BENCH_BEFORE" && pwd)}
    if [ -n "$before" ] && [ ! -x "$before/bin/step1_bench" ]; then
        echo "step1_bench not built in $before" >&2
        exit 1
    fi
    pin=()
    [ -n "${BENCH_CPUS:-}" ] && pin=(taskset -c "$BENCH_CPUS")
    folder=$work/large-$large
    mkdir -p "$folder/scenes"
    command -v jpegtran > /dev/null || install_packages libjpeg-turbo-progs
    # A scene a little larger than 24 MP for each 49 photos (four made at a time), and each photo
    # a lossless crop of 6000 x 4000 at its own offset in steps of the JPEG's 8-pixel blocks: every
    # photo has pixels of its own, without a scene drawn for each. Made under temporary names: a
    # run stopped half-way leaves no cut photo.
    export -f make_photo
    export convert folder
    seq 1 $(( (large + 48) / 49 )) | xargs -P 4 -I{} bash -c '
        scene=$folder/scenes/scene_{}.jpg
        [ -s "$scene" ] || { make_photo "$convert" "{}" 6048x4048 "$scene.part.jpg" 92 && mv "$scene.part.jpg" "$scene"; }'
    for i in $(seq 0 $((large - 1))); do
        photo=$(printf '%s/DSC_%04d.jpg' "$folder" $((i + 1)))
        [ -s "$photo" ] && continue
        jpegtran -copy all -crop "6000x4000+$(( i % 7 * 8 ))+$(( i / 7 % 7 * 8 ))" \
            "$folder/scenes/scene_$(( i / 49 + 1 )).jpg" > "$photo.part.jpg"
        mv "$photo.part.jpg" "$photo"
    done
    add_exif "$root/tests/data/camera/canon-eos-rp-26mp.jpg" "$folder"/DSC_*.jpg
    drop_cache() {
        local photo
        for photo in "$folder"/*.jpg; do dd if="$photo" iflag=nocache count=0 status=none; done
    }
    cached_mib() { fincore -b -n -o RES "$folder"/*.jpg | awk '{ s += $1 } END { printf "%.1f", s / 1048576 }'; }
    declare -A runs
    # run_large BUILD LABEL: one cold listing; its figures to $work/large-LABEL.txt
    run_large() {
        local bin=$1 label=$2 out=$work/large-run.txt
        drop_cache
        echo "   round $round, $label: load $(cut -d' ' -f1 /proc/loadavg), $(cached_mib) MiB of the photos cached at the start"
        HOME=$work/home-large XDG_CONFIG_HOME=$work/home-large/.config GLIMMERSET_DATA=$bin/bin/Data \
            STEP1_BENCH_PROBES=${BENCH_PROBES:-10} STEP1_BENCH_COLD=1 \
            /usr/bin/time -f "%U %S" -o "$out.time" "${pin[@]}" "$bin/bin/step1_bench" list "$folder" "$large" > "$out" 2>> "$work/large-$label.log"
        awk -v cpu="$(awk '{ printf "%d", ($1 + $2) * 1000 }' "$out.time")" \
            '{ printf "   %s", $0 } END { printf "   cpu_ms %d\n", cpu }' "$out" | tr -s ' ' | sed 's/^ //' >> "$work/large-$label.txt"
        for key in rows_listed_ms all_details_ms_after_rows details_read_ms_per_photo growth_bytes_per_photo peak_memory_kb; do
            runs[$label.$key]+=" $(value "$key" "$out")"
        done
        runs[$label.cpu_ms]+=" $(awk '{ printf "%d", ($1 + $2) * 1000 }' "$out.time")"
        echo "     rows $(value rows_listed_ms "$out") ms, all details $(value all_details_ms_after_rows "$out") ms after them," \
             "growth $(value growth_bytes_per_photo "$out") bytes a photo, peak $(value peak_memory_kb "$out") kB"
    }
    rounds=${BENCH_REPEAT:-3}
    rm -f "$work"/large-this.txt "$work"/large-before.txt
    mkdir -p "$work/home-large/.config"
    echo "== $large distinct 24 MP photos listed through the Step 1 page from a cold page cache," \
         "$rounds rounds${BENCH_CPUS:+, runs on $BENCH_CPUS}${before:+, beside $before}, load $(cut -d' ' -f1-3 /proc/loadavg)"
    for round in $(seq 1 "$rounds"); do
        if [ -n "$before" ] && [ $((round % 2)) = 0 ]; then run_large "$before" before; fi
        run_large "$build" this
        if [ -n "$before" ] && [ $((round % 2)) = 1 ]; then run_large "$before" before; fi
    done
    stat_of() {  # values...: "median, p95 (range)"
        printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END {
            m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            k = int(NR * 0.95 + 0.999999)
            printf "median %.0f, p95 %.0f (%.0f-%.0f)", m, v[k], v[1], v[NR] }'
    }
    for label in this before; do
        [ -n "${runs[$label.rows_listed_ms]:-}" ] || continue
        echo "  $label:"
        for key in all_details_ms_after_rows rows_listed_ms details_read_ms_per_photo growth_bytes_per_photo peak_memory_kb cpu_ms; do
            # shellcheck disable=SC2086
            echo "    $key: $(stat_of ${runs[$label.$key]})"
        done
    done
    echo "  load at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
fi
[ "${BENCH_LIST:-1}" = 0 ] && exit 0

for count in 2000 10000; do
    folder=$(make_folder "$count")
    out=$work/list-$count.txt
    "$bench" list "$folder" "$count" > "$out"
    echo "== $count photos added through the Step 1 page"
    cat "$out" | sed 's/^/  /'
    if [ "$count" = 2000 ]; then
        verdict rows_listed_ms "$(value rows_listed_ms "$out")" 1000
        verdict visible_thumbnails_ms_after_rows "$(value visible_thumbnails_ms_after_rows "$out")" 500
        verdict longest_gui_block_ms "$(value longest_gui_block_ms "$out")" 100
    else
        verdict visible_thumbnails_ms_after_rows "$(value visible_thumbnails_ms_after_rows "$out")" 500
        verdict longest_gui_block_ms "$(value longest_gui_block_ms "$out")" 200
        verdict sort_slowest_ms "$(value sort_slowest_ms "$out")" 300
    fi
    # Each visible thumbnail is a 128 x 128 ARGB picture (64 KB) besides the photo's entry.
    rows=$(value visible_rows "$out")
    growth=$(value growth_bytes_per_photo "$out")
    allowed=$(awk -v r="$rows" -v n="$count" 'BEGIN { printf "%.1f", 4096 + r * 65536 / n }')
    verdict growth_bytes_per_photo "$growth" "$allowed"
done

out=$work/preview.txt
"$bench" preview "$root/tests/data/camera/canon-eos-rp-26mp.jpg" > "$out"
echo "== preview of the 26 MP photo with a text watermark and a frame"
sed 's/^/  /' "$out"
verdict preview_fit_median_ms "$(value preview_fit_median_ms "$out")" 500
verdict zoom_step_median_ms "$(value zoom_step_median_ms "$out")" 100
