#!/bin/bash
# Start-up time of the main window: from starting the program to the window's first paint,
# under Xvfb, ten fresh starts (each with its own empty settings, the start wizard and the
# automatic update check off, as after the first start). Prints each time and the median; the
# goal is under one second.
#
#   bench/startup_bench.sh [BUILD_FOLDER] [RUNS]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${2:-10}
program=$build/bin/glimmerset
[ -x "$program" ] || { echo "glimmerset not built: cmake --build $build --target glimmerset" >&2; exit 1; }
command -v Xvfb > /dev/null || { echo "Xvfb is needed (bash scripts/setup.sh)" >&2; exit 1; }

work=$(mktemp -d)
trap 'kill "$xvfb" 2> /dev/null || true; rm -rf "$work"' EXIT
display=:$(( 90 + RANDOM % 100 ))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
sleep 1

now_ms() { date +%s%3N; }
times=()
for run in $(seq 1 "$runs"); do
    home=$work/home-$run
    mkdir -p "$home/.config/Hollowbrook" "$home/tmp"
    printf '[Settings]\nSettings.ShowStartupWizard=0\nCheckNew.AutoCheck=0\n' \
        > "$home/.config/Hollowbrook/Glimmerset.conf"
    log=$work/log-$run
    start=$(now_ms)
    HOME=$home XDG_CONFIG_HOME=$home/.config TMPDIR=$home/tmp DISPLAY=$display \
        QT_QPA_PLATFORM=xcb GLIMMERSET_DATA=$build/bin/Data "$program" > "$log" 2>&1 &
    pid=$!
    painted=
    for _ in $(seq 1 1000); do
        if grep -q "MainWindow::FirstPaint" "$log"; then painted=$(now_ms); break; fi
        sleep 0.005
    done
    kill "$pid" 2> /dev/null || true
    wait "$pid" 2> /dev/null || true
    if [ -z "$painted" ]; then echo "run $run: no window within 5 s" >&2; exit 1; fi
    times+=($(( painted - start )))
    echo "run $run: $(( painted - start )) ms"
done
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : int((a[NR / 2] + a[NR / 2 + 1]) / 2) }')
echo "median start-up to first paint: $median ms (goal: under 1000 ms)"
