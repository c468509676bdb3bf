#!/bin/bash
# Time a re-run costs when every result exists already: the first script run processes the
# photos, the second one finds every output present and keeps it (nobody to ask, so the
# answer is known before the run). The second run should cost no more than the first: a kept
# photo must not wait for a question.
#
#   bench/skip_bench.sh [BUILD_FOLDER] [PHOTO_COUNT]   (default 100 photos of 640x480)
#
# The photos are made here and kept in $BENCH_WORK (default: a folder under /tmp). This is not
# a test: ctest does not run it.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
count=${2:-100}
work=${BENCH_WORK:-${TMPDIR:-/tmp}/glimmerset-skip-bench}
program=$build/bin/glimmerset
. "$root/scripts/imagemagick.sh"

[ -x "$program" ] || { echo "glimmerset not built: cmake --build $build --target glimmerset" >&2; exit 1; }
convert=$(find_convert)
mkdir -p "$work/photos"
for i in $(seq 1 "$count"); do
    [ -s "$work/photos/p_$i.jpg" ] || make_photo "$convert" "$i" 640x480 "$work/photos/p_$i.jpg" 90
done

export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$HOME/Documents" "$XDG_CONFIG_HOME"
export GLIMMERSET_DATA=${GLIMMERSET_DATA:-$build/bin/Data}
unset DISPLAY WAYLAND_DISPLAY
out=$work/out
rm -rf "$out"

script=$work/job.gls
{
    echo '<?xml version="1.0" encoding="utf-16"?>'
    echo '<Script Version="1">'
    echo '	<Properties Class="Script">'
    echo '		<Property Name="DisableNotifications">0</Property>'
    echo '	</Properties>'
    echo '	<Images>'
    for i in $(seq 1 "$count"); do echo "		<Image Path=\"$(xml_escape "$work/photos/p_$i.jpg")\" />"; done
    echo '	</Images>'
    echo '	<Filters>'
    echo '		<Filter Id="5040">'
    for v in 320 320 1 0 0 1; do echo "			<Param Type=\"float\">$v</Param>"; done
    echo '		</Filter>'
    echo '	</Filters>'
    echo '	<Properties Class="Output">'
    echo '		<Property Name="Destination">1</Property>'
    echo '		<Property Name="OutputFolderStruct">0</Property>'
    echo "		<Property Name=\"DestPath\">$(xml_escape "$out")</Property>"
    echo '	</Properties>'
    echo '	<Properties Class="Format">'
    echo '		<Property Name="OutputFormat">JPG</Property>'
    echo '	</Properties>'
    echo '</Script>'
} > "$script"

now_ms() { date +%s%3N; }
start=$(now_ms)
"$program" "$script" 2> /dev/null
processed=$(( $(now_ms) - start ))
start=$(now_ms)
"$program" "$script" 2> /dev/null
kept=$(( $(now_ms) - start ))
written=$(find "$out" -name '*.jpg' | wc -l)
echo "photos $count (outputs $written)"
echo "processed_ms $processed"
echo "all_kept_ms $kept"
echo "kept_ms_per_photo $(awk -v t="$kept" -v n="$count" 'BEGIN { printf "%.2f", t / n }')"
