#!/usr/bin/env bash
# Builds Glimmerset, makes a few sample photos and runs examples/demo.gls.in on them from the
# command line, without a window: each photo is resized to fit 1200 px, gets a text watermark
# and a picture frame. Prints where the results are.
#
#   bash scripts/demo.sh [WORK_FOLDER]
#
# GLIMMERSET_BUILD names another build folder (default: build/).
# Everything the demo writes goes to WORK_FOLDER (default: a new folder under /tmp): the
# photos, the script made for this checkout, the results, and a private settings folder,
# so your own settings and run log are left alone.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/imagemagick.sh"

work=${1:-$(mktemp -d "${TMPDIR:-/tmp}/glimmerset-demo.XXXXXX")}
mkdir -p "$work"
work=$(cd "$work" && pwd)

build=${GLIMMERSET_BUILD:-$root/build}

bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build" -j "${GLIMMERSET_JOBS:-$(nproc)}" --target glimmerset
program=$build/bin/glimmerset
convert=$(find_convert)

photos=$work/photos
output=$work/output
mkdir -p "$photos" "$output"
images=""
i=0
for size in 3000x2000 2000x3000 2400x1800; do
    i=$((i + 1))
    photo=$photos/sample_$i.jpg
    [ -s "$photo" ] || make_photo "$convert" "$i" "$size" "$photo"
    images+=$'\t\t'"<Image Path=\"$(xml_escape "$photo")\" />"$'\n'
done

script=$work/demo.gls
out_escaped=$(xml_escape "$output")
# The template holds no absolute path; this checkout's paths go in here.
awk -v images="${images%$'\n'}" -v output="$out_escaped" '
    $0 == "@IMAGES@" { print images; next }
    { gsub(/@OUTPUT@/, output); print }' "$root/examples/demo.gls.in" > "$script"

# Private settings and documents, so the run log of the demo lands in the work folder.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$HOME/Documents" "$XDG_CONFIG_HOME"
unset DISPLAY WAYLAND_DISPLAY

echo "running: $program $script"
status=0
"$program" "$script" 2> "$work/trace.log" || status=$?
if [ "$status" -ne 0 ]; then
    echo "glimmerset exited with status $status; trace in $work/trace.log" >&2
    exit "$status"
fi

echo
echo "photos:  $photos"
echo "results: $output"
ls -l "$output"
log=$HOME/Documents/Glimmerset/Glimmerset.log
if [ -f "$log" ]; then
    echo "run log: $log"
    sed '1s/^\xEF\xBB\xBF//' "$log" | tr -d '\r'
fi
