#!/bin/bash
# Batch speed of the program against the command-line peers, on the same large photos:
#
#   glimmerset    one script run of the whole batch (its own worker threads)
#   convert       one ImageMagick process per photo, as many at a time as there are cores,
#                 each on one thread; once plain and once with a "jpeg:size" hint fitted to
#                 the photo, so that the JPEG decoder shrinks while it reads
#   vipsthumbnail one process per photo, as many at a time as there are cores
#
# Two jobs: resize to fit 1600 px as JPEG quality 85; the same plus a text watermark.
# Prints photos per second for each, the ratios, and the program's peak memory. The resize job
# runs once more on fewer photos, to show whether the peak grows with the number of photos
# (it should grow with the number of workers only), and both runs watch ImageMagick's
# temporary folder for photos pushed into a disk cache.
#
#   bench/batch_bench.sh [BUILD_FOLDER] [PHOTO_COUNT]
#
# BENCH_JOBS sets the number of parallel peer processes (default: the number of cores).
# BENCH_SMALL_COUNT sets the photo count of the second run (default: a third of PHOTO_COUNT).
# The photos (12 MP JPEGs, every fourth one portrait) are made here and kept in $BENCH_WORK
# (default: a folder under /tmp) for later runs.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
count=${2:-36}
small_count=${BENCH_SMALL_COUNT:-$(( count / 3 > 0 ? count / 3 : 1 ))}
jobs=${BENCH_JOBS:-$(nproc)}
work=${BENCH_WORK:-${TMPDIR:-/tmp}/glimmerset-batch-bench}
program=$build/bin/glimmerset
. "$root/scripts/imagemagick.sh"

if [ ! -x "$program" ]; then
    echo "glimmerset not built: cmake --build $build --target glimmerset" >&2
    exit 1
fi
convert=$(find_convert)
command -v vipsthumbnail > /dev/null || install_packages libvips-tools
command -v vipsthumbnail > /dev/null || { echo "no vipsthumbnail" >&2; exit 1; }
[ -x /usr/bin/time ] || install_packages time
font=/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
[ -f "$font" ] || install_packages fonts-liberation2

box=1600
quality=85
mark="Glimmerset bench"

mkdir -p "$work/photos"
photos=()
hints=$work/hints.txt
: > "$hints"
for i in $(seq 1 "$count"); do
    size=4000x3000
    if [ $((i % 4)) -eq 0 ]; then size=3000x4000; fi
    photo=$work/photos/bench_$i.jpg
    [ -s "$photo" ] || make_photo "$convert" "$i" "$size" "$photo" 92
    photos+=("$photo")
    # The hint is the photo fitted into the box, so the decoder never goes below the output.
    w=${size%x*}
    h=${size#*x}
    if [ "$w" -ge "$h" ]; then hint="${box}x$((h * box / w))"; else hint="$((w * box / h))x${box}"; fi
    echo "$photo $hint" >> "$hints"
done

now_ms() { date +%s%3N; }
rate() { awk -v n="$1" -v ms="$2" 'BEGIN { printf "%.2f", n * 1000 / (ms > 0 ? ms : 1) }'; }

# --- the program ---------------------------------------------------------------------------

# Fresh settings and documents, so the run uses the program's defaults (all cores).
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$HOME/Documents" "$XDG_CONFIG_HOME"
export GLIMMERSET_DATA=${GLIMMERSET_DATA:-$build/bin/Data}
unset DISPLAY WAYLAND_DISPLAY

resize_filter="		<Filter Id=\"5040\">
			<Param Type=\"float\">$box</Param>
			<Param Type=\"float\">$box</Param>
			<Param Type=\"float\">1</Param>
			<Param Type=\"float\">0</Param>
			<Param Type=\"float\">0</Param>
			<Param Type=\"float\">1</Param>
		</Filter>"
# White bold text with a black outline, bottom centre (the settings page's defaults otherwise).
text_filter="		<Filter Id=\"1000\">"
for v in 1 7 0 100 0 0 0 0 0 24 1 0 0 0 4294967295 0 20 0 1 4278190080 10 1 0 4294967295 0 10 1 4278190080 50 15 315 5; do
    text_filter+=$'\n'"			<Param Type=\"float\">$v</Param>"
done
text_filter+=$'\n'"			<Param Type=\"string\">$mark</Param>"
text_filter+=$'\n'"			<Param Type=\"string\">Arial</Param>"
text_filter+=$'\n'"		</Filter>"

# write_script FILE OUTPUT FILTERS [PHOTO_COUNT]
write_script() {
    local file=$1 output=$2 filters=$3 n=${4:-$count} photo
    {
        echo '<?xml version="1.0" encoding="utf-16"?>'
        echo '<Script Version="1">'
        echo '	<Properties Class="Script">'
        echo '		<Property Name="DisableNotifications">1</Property>'
        echo '	</Properties>'
        echo '	<Images>'
        for photo in "${photos[@]:0:$n}"; do echo "		<Image Path=\"$(xml_escape "$photo")\" />"; done
        echo '	</Images>'
        echo '	<Filters>'
        echo "$filters"
        echo '	</Filters>'
        echo '	<Properties Class="Rename">'
        echo '		<Property Name="FilenameFormat">[Filename]</Property>'
        echo '		<Property Name="PresetRename">3</Property>'
        echo '	</Properties>'
        echo '	<Properties Class="Output">'
        echo '		<Property Name="Destination">1</Property>'
        echo '		<Property Name="OutputFolderStruct">0</Property>'
        echo "		<Property Name=\"DestPath\">$(xml_escape "$output")</Property>"
        echo '	</Properties>'
        echo '	<Properties Class="Format">'
        echo '		<Property Name="OutputFormat">JPG</Property>'
        echo "		<Property Name=\"Quality\">$quality</Property>"
        echo '	</Properties>'
        echo '</Script>'
    } > "$file"
}

# ImageMagick's per-process temporary folders (see platform/TempFolder.cpp); a file in one
# of them is a pixel cache on disk.
magick_temp=${TMPDIR:-/tmp}/glimmerset-$(id -u)

# run_program JOB FILTERS [PHOTO_COUNT]: prints "ms peak_kib disk_cache_files"
run_program() {
    local job=$1 filters=$2 n=${3:-$count} out=$work/glimmerset-$1
    rm -rf "$out"
    mkdir -p "$out"
    write_script "$work/$job.gls" "$out" "$filters" "$n"
    local start end pid status=0 cached=0 seen
    start=$(now_ms)
    /usr/bin/time -f "%M" -o "$work/$job.peak" "$program" "$work/$job.gls" 2> "$work/$job.trace" &
    pid=$!
    while kill -0 "$pid" 2> /dev/null; do
        seen=$(find "$magick_temp" -path '*/magick-*/*' -type f 2> /dev/null | wc -l)
        [ "$seen" -gt "$cached" ] && cached=$seen
        sleep 0.1
    done
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || { echo "glimmerset failed, trace in $work/$job.trace" >&2; exit 1; }
    end=$(now_ms)
    local made
    made=$(find "$out" -name '*.jpg' | wc -l)
    [ "$made" -eq "$n" ] || echo "warning: glimmerset wrote $made of $n photos" >&2
    echo "$((end - start)) $(cat "$work/$job.peak") $cached"
}

# --- the peers -----------------------------------------------------------------------------

export MAGICK_THREAD_LIMIT=1 VIPS_CONCURRENCY=1
export convert font box quality mark

# A prepared watermark for vips (which has no text stroke), drawn once like the text above.
"$convert" -background none -font "$font" -pointsize 60 -fill white -stroke black \
    -strokewidth 2 label:"$mark" "$work/mark.png"

# peer_convert OUT_FOLDER HINT(0/1) WATERMARK(0/1) < hints
peer_convert() {
    local out=$1
    rm -rf "$out"
    mkdir -p "$out"
    export out hint_on=$2 mark_on=$3
    xargs -P "$jobs" -L 1 sh -c '
        photo=$0 hint=$1
        set --
        [ "$hint_on" = 1 ] && set -- -define "jpeg:size=$hint"
        if [ "$mark_on" = 1 ]; then
            set -- "$@" "$photo" -resize "${box}x${box}>" -gravity south -font "$font" \
                -pointsize 60 -fill white -stroke black -strokewidth 2 -annotate +0+100 "$mark"
        else
            set -- "$@" "$photo" -resize "${box}x${box}>"
        fi
        exec "$convert" "$@" -quality "$quality" "$out/$(basename "$photo")"'
}

# peer_vips OUT_FOLDER WATERMARK(0/1) < hints
peer_vips() {
    local out=$1
    rm -rf "$out"
    mkdir -p "$out"
    export out mark_on=$2 mark_png=$work/mark.png
    xargs -P "$jobs" -L 1 sh -c '
        photo=$0 hint=$1 name=$(basename "$0" .jpg)
        if [ "$mark_on" != 1 ]; then
            exec vipsthumbnail "$photo" -s "$box" -o "$out/%s.jpg[Q=$quality]"
        fi
        vipsthumbnail "$photo" -s "$box" -o "$out/%s.v"
        w=${hint%x*} h=${hint#*x}
        x=$(( (w - $(vipsheader -f width "$mark_png")) / 2 ))
        y=$(( h - 100 - $(vipsheader -f height "$mark_png") ))
        vips composite2 "$out/$name.v" "$mark_png" "$out/$name.jpg[Q=$quality]" over --x "$x" --y "$y"
        rm -f "$out/$name.v"'
}

time_ms() {
    local start end
    start=$(now_ms)
    "$@" < "$hints"
    end=$(now_ms)
    echo $((end - start))
}

first_size=$("$convert" "${photos[0]}" -format '%wx%h' info:)
echo "== $count photos of $first_size, $(nproc) cores, $jobs parallel peer processes"

declare -A ms
read -r ms[resize_program] peak_resize cached_resize < <(run_program resize "$resize_filter")
[ -n "${peak_resize:-}" ] || exit 1
ms[resize_convert]=$(time_ms peer_convert "$work/convert-resize" 0 0)
ms[resize_convert_hint]=$(time_ms peer_convert "$work/convert-resize-hint" 1 0)
ms[resize_vips]=$(time_ms peer_vips "$work/vips-resize" 0)

read -r ms[mark_program] peak_mark cached_mark < <(run_program mark "$resize_filter"$'\n'"$text_filter")
[ -n "${peak_mark:-}" ] || exit 1
read -r _ peak_small cached_small < <(run_program resize-small "$resize_filter" "$small_count")
[ -n "${peak_small:-}" ] || exit 1
ms[mark_convert]=$(time_ms peer_convert "$work/convert-mark" 0 1)
ms[mark_convert_hint]=$(time_ms peer_convert "$work/convert-mark-hint" 1 1)
ms[mark_vips]=$(time_ms peer_vips "$work/vips-mark" 1)

echo
printf "%-34s %10s %12s %14s\n" "" "ms" "photos/s" "glimmerset ×"
for job in resize mark; do
    if [ "$job" = resize ]; then echo "resize to fit $box px, quality $quality"; else echo "resize + text watermark"; fi
    base=$(rate "$count" "${ms[${job}_program]}")
    for peer in program convert convert_hint vips; do
        case $peer in
            program) label="glimmerset (one script run)" ;;
            convert) label="convert per photo" ;;
            convert_hint) label="convert per photo, jpeg:size hint" ;;
            vips) label="vipsthumbnail per photo" ;;
        esac
        r=$(rate "$count" "${ms[${job}_$peer]}")
        ratio=$(awk -v a="$base" -v b="$r" 'BEGIN { printf "%.2f", a / b }')
        printf "  %-32s %10d %12s %14s\n" "$label" "${ms[${job}_$peer]}" "$r" "$ratio"
    done
done
echo
echo "glimmerset peak memory: resize $((peak_resize / 1024)) MiB, with watermark $((peak_mark / 1024)) MiB"
# A photo's pixels are tens of MiB: more than 1 MiB a photo more is growth with the count.
if [ "$count" -ne "$small_count" ]; then
    fewer=$(( count < small_count ? count : small_count ))
    more=$(( count < small_count ? small_count : count ))
    peak_fewer=$(( count < small_count ? peak_resize : peak_small ))
    peak_more=$(( count < small_count ? peak_small : peak_resize ))
    per_photo=$(awk -v a="$peak_fewer" -v b="$peak_more" -v n=$((more - fewer)) \
        'BEGIN { printf "%.2f", (b - a) / 1024 / n }')
    echo "glimmerset peak memory, resize: $((peak_fewer / 1024)) MiB for $fewer photos," \
        "$((peak_more / 1024)) MiB for $more photos ($per_photo MiB per added photo)"
    if awk -v p="$per_photo" 'BEGIN { exit !(p > 1) }'; then
        echo "memory grew with the photo count"
    else
        echo "memory did not grow with the photo count"
    fi
fi
if [ "$((cached_resize + cached_mark + cached_small))" -eq 0 ]; then
    echo "no photo went to ImageMagick's disk cache"
else
    echo "photos went to ImageMagick's disk cache (up to $((cached_resize + cached_mark + cached_small)) files seen)"
fi
echo "(\"glimmerset ×\" is the program's photos per second divided by the peer's; above 1 the program is faster)"
