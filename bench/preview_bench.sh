#!/bin/bash
# The filter settings dialog on a 26 MP photo while the on-photo frame of a text watermark (a
# crop frame until the text page exists) is dragged back and forth for a few seconds at 125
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
#   bench/preview_bench.sh [BUILD_FOLDER] [SECONDS]
#
# The 6240 x 4160 test photo is made here with ImageMagick and kept in $BENCH_WORK (default: a
# folder under /tmp). QT_QPA_PLATFORM defaults to offscreen (real raster painting, no screen).
# This is not a test: ctest does not run it.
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

photo=$work/photos/preview_26mp.jpg
[ -s "$photo" ] || make_photo "$(find_convert)" 26 6240x4160 "$photo" 92

echo "== filter settings dialog, 6240x4160 photo, drag of $seconds s, $(getconf _NPROCESSORS_ONLN) cores," \
     "load $(cut -d' ' -f1-3 /proc/loadavg)"
"$bench" "$photo" "$seconds" 2> "$work/preview_bench.log"
