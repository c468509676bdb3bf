#!/bin/bash
# Engine speed against ImageMagick's convert: the same large photos read, auto-rotated,
# resized to fit 1600 px and written as JPEG, first by engine_bench in one process, then by
# one convert command per photo. Prints both and the ratio, plus peak memory per photo.
#
#   bench/engine_bench.sh [BUILD_FOLDER] [PHOTO_COUNT]
#
# The test photos (12 MP JPEGs, one with an orientation tag) are made here with convert and
# kept in $BENCH_WORK (default: a folder under /tmp) for later runs.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
count=${2:-6}
work=${BENCH_WORK:-${TMPDIR:-/tmp}/glimmerset-bench}
bench=$build/bin/engine_bench

if [ ! -x "$bench" ]; then
    echo "engine_bench not built: cmake --build $build --target engine_bench" >&2
    exit 1
fi
# The real ImageMagick convert (a stand-in of the same name may come first on PATH).
find_convert() {
    for c in $(type -ap convert) /usr/bin/convert; do
        if "$c" -version 2> /dev/null | grep -q '^Version: ImageMagick'; then
            echo "$c"
            return
        fi
    done
}
convert=$(find_convert)
if [ -z "$convert" ]; then
    echo "convert is missing; installing imagemagick" >&2
    if [ "$(id -u)" -eq 0 ]; then
        apt-get install -y imagemagick > /dev/null
    else
        sudo apt-get install -y imagemagick > /dev/null
    fi
    convert=$(find_convert)
    [ -n "$convert" ] || { echo "no ImageMagick convert" >&2; exit 1; }
fi
size_of() { "$convert" "$1" -format "$2" info:; }

mkdir -p "$work/photos" "$work/engine" "$work/convert"
photos=()
for i in $(seq 1 "$count"); do
    photo=$work/photos/bench_$i.jpg
    if [ ! -s "$photo" ]; then
        # A plasma scene enlarged to 12 MP with grain, so the JPEG has real detail to code.
        # Every third photo is stored sideways with an orientation tag (Auto Rotate turns it).
        orient=TopLeft
        size=4000x3000
        if [ $((i % 3)) -eq 0 ]; then orient=RightTop; size=3000x4000; fi
        "$convert" -seed "$i" -size 800x600 plasma:fractal -resize "$size!" \
            -attenuate 0.4 +noise Gaussian -orient "$orient" -quality 92 "$photo"
    fi
    photos+=("$photo")
done
quality=88

# Fresh settings store, so the engine runs with the program's defaults.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$XDG_CONFIG_HOME"
export QT_QPA_PLATFORM=offscreen
export GLIMMERSET_DATA=${GLIMMERSET_DATA:-$build/bin/Data}

now_ms() { date +%s%3N; }

echo "== $count photos, $(size_of "${photos[0]}" '%wx%h') each, $(nproc) cores"
echo
start=$(now_ms)
"$bench" "$work/engine" "${photos[@]}" 2> "$work/engine/trace-full.log"
engine_ms=$(( $(now_ms) - start ))
echo
start=$(now_ms)
"$bench" --reduced "$work/engine" "${photos[@]}" 2> "$work/engine/trace-reduced.log"
reduced_ms=$(( $(now_ms) - start ))

echo
echo "convert, one process per photo"
peak_file=$work/convert/peaks.txt
: > "$peak_file"
start=$(now_ms)
for photo in "${photos[@]}"; do
    /usr/bin/time -f "%M" -a -o "$peak_file" \
        "$convert" "$photo" -auto-orient -resize '1600x1600>' -quality "$quality" \
        "$work/convert/$(basename "$photo")"
done
convert_ms=$(( $(now_ms) - start ))
i=0
while read -r kib; do
    photo=${photos[$i]}
    decoded=$(size_of "$photo" '%w %h' | awk '{printf "%.1f", $1*$2*4/1048576}')
    awk -v n="$(basename "$photo")" -v k="$kib" -v d="$decoded" \
        'BEGIN { printf "%-28s peak %7.1f MiB  decoded %6.1f MiB  ratio %5.2f\n", n, k/1024, d, k/1024/d }'
    i=$((i + 1))
done < "$peak_file"

echo
echo "== wall time for $count photos (process start included)"
printf "engine, full decoding     %7d ms\n" "$engine_ms"
printf "engine, reduced decoding  %7d ms\n" "$reduced_ms"
printf "convert                   %7d ms\n" "$convert_ms"
awk -v e="$engine_ms" -v r="$reduced_ms" -v c="$convert_ms" 'BEGIN {
    printf "ratio engine/convert: full %.2f, reduced %.2f (below 1 means the engine is faster)\n",
           e / c, r / c }'
