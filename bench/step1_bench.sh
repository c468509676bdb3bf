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
