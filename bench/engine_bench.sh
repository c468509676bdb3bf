#!/bin/bash
# Engine speed and memory against ImageMagick's convert: the same large photos read,
# auto-rotated, resized to fit 1600 px and written as JPEG, first by engine_bench in one
# process (full decoding, then the batch's reduced decoding), then by one convert command per
# photo. Both sides run ImageMagick on one thread. Prints the times, the ratios, the peak
# memory per photo against its decoded size, and PASS or FAIL against the goals:
#
#   time      engine (full decoding) / convert with the same operations   <= 1
#   memory    peak per photo / decoded size                               <= 2
#
# "Decoded size" is the photo's full-size pixels as ImageMagick holds them after decoding:
# width x height x 8 bytes in this Q16 build (an 8-bit RGBA buffer would be 4 bytes a pixel;
# that ratio is printed too). The engine's Resize is ImageMagick's box scale, so convert runs
# "-scale"; its usual "-resize" (Lanczos) is timed for reference.
#
#   bench/engine_bench.sh [BUILD_FOLDER] [PHOTO_COUNT]
#
# BENCH_RUNS (default 2): runs of each side; the fastest counts.
# The test photos (12 MP JPEGs; every third one stored sideways with EXIF Orientation 6, so
# Auto Rotate turns it) are made here and kept in $BENCH_WORK (default: a folder under /tmp).
# This is not a test: ctest does not run it.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
count=${2:-6}
runs=${BENCH_RUNS:-2}
work=${BENCH_WORK:-${TMPDIR:-/tmp}/glimmerset-bench}
bench=$build/bin/engine_bench
. "$root/scripts/imagemagick.sh"

if [ ! -x "$bench" ]; then
    echo "engine_bench not built: cmake --build $build --target engine_bench" >&2
    exit 1
fi
convert=$(find_convert)
[ -x /usr/bin/time ] || install_packages time

# Fresh settings store, so the engine runs with the program's defaults.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$XDG_CONFIG_HOME"
export QT_QPA_PLATFORM=offscreen
export GLIMMERSET_DATA=${GLIMMERSET_DATA:-$build/bin/Data}
# One thread on both sides (engine_bench also sets ImageMagick's ThreadResource to 1).
export MAGICK_THREAD_LIMIT=1 OMP_NUM_THREADS=1

mkdir -p "$work/photos" "$work/engine" "$work/engine-reduced" "$work/convert"
photos=()
for i in $(seq 1 "$count"); do
    photo=$work/photos/bench_$i.jpg
    if [ $((i % 3)) -eq 0 ]; then
        if [ ! -s "$photo" ] || [ "$("$convert" "$photo" -format '%[orientation]' info:)" != RightTop ]; then
            make_photo "$convert" "$i" 3000x4000 "$photo" 92
            "$bench" --tag-orientation 6 "$photo" 2> /dev/null
        fi
    else
        [ -s "$photo" ] || make_photo "$convert" "$i" 4000x3000 "$photo" 92
    fi
    photos+=("$photo")
done
quality=88

now_ms() { date +%s%3N; }

# Runs the engine $runs times, writing into folder $2; keeps the fastest run's report in $1.
run_engine() {
    local report=$1 out=$2 best=0 ms start
    shift 2
    for r in $(seq 1 "$runs"); do
        start=$(now_ms)
        "$bench" "$@" "$out" "${photos[@]}" > "$report.$r" 2> "$report.log"
        ms=$(( $(now_ms) - start ))
        if [ "$best" -eq 0 ] || [ "$ms" -lt "$best" ]; then
            best=$ms
            cp "$report.$r" "$report"
        fi
    done
    echo "$best"
}

# Runs convert with the given operation $runs times; per-photo figures of the fastest run
# ("peak KiB, wall s, user s, sys s" a line) go to $1.
run_convert() {
    local figures=$1 best=0 ms start photo
    shift
    for r in $(seq 1 "$runs"); do
        : > "$figures.$r"
        start=$(now_ms)
        for photo in "${photos[@]}"; do
            /usr/bin/time -f "%M %e %U %S" -a -o "$figures.$r" \
                "$convert" -limit thread 1 "$photo" -auto-orient "$@" -quality "$quality" \
                "$work/convert/$(basename "$photo")"
        done
        ms=$(( $(now_ms) - start ))
        if [ "$best" -eq 0 ] || [ "$ms" -lt "$best" ]; then
            best=$ms
            cp "$figures.$r" "$figures"
        fi
    done
    echo "$best"
}

total_field() { grep "^total" "$1" | sed -E "s|.*$2 ([0-9.]+).*|\1|"; }

echo "== $count photos, 4000x3000 (every third stored sideways, Orientation 6), $(getconf _NPROCESSORS_ONLN) cores," \
     "best of $runs runs, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo
engine_ms=$(run_engine "$work/engine/full.txt" "$work/engine")
cat "$work/engine/full.txt"
echo
reduced_ms=$(run_engine "$work/engine/reduced.txt" "$work/engine-reduced" --reduced)
cat "$work/engine/reduced.txt"

echo
echo "convert -limit thread 1, one process per photo: -auto-orient -scale '1600x1600>'"
convert_ms=$(run_convert "$work/convert/scale.txt" -scale '1600x1600>')
i=0
while read -r kib wall user sys; do
    awk -v n="$(basename "${photos[$i]}")" -v k="$kib" -v w="$wall" -v u="$user" -v s="$sys" \
        'BEGIN { printf "%-16s wall %5.0f ms  cpu %5.0f ms  peak %6.1f MiB (whole process)\n",
                 n, w * 1000, (u + s) * 1000, k / 1024 }'
    i=$((i + 1))
done < "$work/convert/scale.txt"
convert_cpu=$(awk '{ c += $3 + $4 } END { printf "%.0f", c * 1000 }' "$work/convert/scale.txt")
echo
echo "convert -limit thread 1, one process per photo: -auto-orient -resize '1600x1600>' (reference)"
resize_ms=$(run_convert "$work/convert/resize.txt" -resize '1600x1600>')
echo "$count photos in $resize_ms ms"

# Reduced decoding must stay within 40 dB PSNR of the full decode.
psnr=999
for photo in "${photos[@]}"; do
    name=$(basename "$photo")
    p=$("${convert%/*}/compare" -metric PSNR "$work/engine/$name" "$work/engine-reduced/$name" \
        null: 2>&1 | awk '{ print ($1 == "inf" ? 999 : $1) }') || true
    psnr=$(awk -v a="$psnr" -v b="${p:-0}" 'BEGIN { print (b < a ? b : a) }')
done

engine_cpu=$(total_field "$work/engine/full.txt" cpu)
engine_all=$(total_field "$work/engine/full.txt" all)
mem_full=$(total_field "$work/engine/full.txt" 'worst peak/decoded')
mem_reduced=$(total_field "$work/engine/reduced.txt" 'worst peak/decoded')
rgba_full=$(total_field "$work/engine/full.txt" 'worst peak/rgba8')
failures=$(( $(total_field "$work/engine/full.txt" failures) + $(total_field "$work/engine/reduced.txt" failures) ))

echo
echo "== wall time for $count photos (process start included)"
printf "engine, full decoding     %7d ms\n" "$engine_ms"
printf "engine, reduced decoding  %7d ms\n" "$reduced_ms"
printf "convert -scale            %7d ms\n" "$convert_ms"
printf "convert -resize           %7d ms\n" "$resize_ms"
awk -v ec="$engine_cpu" -v ea="$engine_all" -v cc="$convert_cpu" -v ca="$convert_ms" 'BEGIN {
    printf "cores used (cpu / wall): engine %.2f, convert %.2f\n", ec / ea, cc / ca }'
echo
awk -v e="$engine_ms" -v r="$reduced_ms" -v c="$convert_ms" -v x="$resize_ms" \
    -v mf="$mem_full" -v mr="$mem_reduced" -v rf="$rgba_full" -v f="$failures" -v q="$psnr" 'BEGIN {
    t = e / c
    printf "SUMMARY time engine/convert (one thread, same operations): full %.2f, reduced %.2f" \
           " (against -resize: %.2f, %.2f); goal <= 1\n", t, r / c, e / x, r / x
    printf "SUMMARY memory peak/decoded per photo, worst (decoded = pixels as held, Q16):" \
           " full %.2f, reduced %.2f (full against 8-bit RGBA: %.2f); goal <= 2\n", mf, mr, rf
    printf "SUMMARY reduced against full decoding: lowest PSNR %.1f dB; goal >= 40\n", q
    verdict = (t <= 1 && mf <= 2 && mr <= 2 && q >= 40 && f == 0) ? "PASS" : "FAIL"
    printf "SUMMARY %s\n", verdict
    exit verdict == "PASS" ? 0 : 3 }'
