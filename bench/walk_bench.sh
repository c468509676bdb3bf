#!/bin/bash
# Cost of a script Search with subfolders over chains of folders 1,000, 1,500 and 5,000 deep
# (one photo near the top). The walk goes 256 folders down and says that it left the rest out;
# its cost must not grow with the depth. `find` over the same chain runs beside it as the peer.
# Rounds are interleaved; medians of wall and CPU time are printed.
#
#   bench/walk_bench.sh [BUILD_FOLDER] [ROUNDS]   (default 5 rounds)
#
# The chains are made here in $BENCH_WORK (default: a folder under /tmp). This is not a test:
# ctest does not run it.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
rounds=${2:-5}
work=${BENCH_WORK:-${TMPDIR:-/tmp}/glimmerset-walk-bench}
program=$build/bin/glimmerset
. "$root/scripts/imagemagick.sh"

[ -x "$program" ] || { echo "glimmerset not built: cmake --build $build --target glimmerset" >&2; exit 1; }
convert=$(find_convert)
mkdir -p "$work"
[ -s "$work/photo.jpg" ] || make_photo "$convert" 1 320x240 "$work/photo.jpg" 90

export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$HOME/Documents" "$XDG_CONFIG_HOME"
export GLIMMERSET_DATA=${GLIMMERSET_DATA:-$build/bin/Data}
unset DISPLAY WAYLAND_DISPLAY

python3 - "$work" "$program" "$rounds" <<'PY'
import os, resource, shutil, statistics, subprocess, sys, time

work, program, rounds = sys.argv[1], sys.argv[2], int(sys.argv[3])
depths = [1000, 1500, 5000]

def make_chain(depth):
    top = os.path.join(work, f"chain{depth}")
    if os.path.isdir(top):
        return top
    os.mkdir(top)
    fd = os.open(top, os.O_RDONLY | os.O_DIRECTORY)
    for level in range(1, depth + 1):
        os.mkdir("d", dir_fd=fd)
        child = os.open("d", os.O_RDONLY | os.O_DIRECTORY, dir_fd=fd)
        os.close(fd)
        fd = child
        if level == 5:
            with open(os.path.join(work, "photo.jpg"), "rb") as src:
                out = os.open("photo.jpg", os.O_WRONLY | os.O_CREAT, 0o644, dir_fd=fd)
                os.write(out, src.read())
                os.close(out)
    os.close(fd)
    return top

def script_for(top, depth):
    out = os.path.join(work, f"out{depth}")
    path = os.path.join(work, f"job{depth}.gls")
    with open(path, "w") as f:
        f.write('<?xml version="1.0" encoding="utf-16"?>\n<Script Version="1">\n'
                '\t<Properties Class="Script"><Property Name="DisableNotifications">0</Property></Properties>\n'
                f'\t<Images><Search Path="{top}/*.jpg" Subfolders="1" /></Images>\n'
                '\t<Properties Class="Output"><Property Name="Destination">1</Property>'
                '<Property Name="OutputFolderStruct">0</Property>'
                f'<Property Name="DestPath">{out}</Property></Properties>\n'
                '\t<Properties Class="Format"><Property Name="OutputFormat">JPG</Property></Properties>\n'
                '</Script>\n')
    return path, out

def timed(command):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.monotonic()
    subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    wall = time.monotonic() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return wall, cpu

chains = {d: make_chain(d) for d in depths}
scripts = {d: script_for(chains[d], d) for d in depths}
results = {}
for _ in range(rounds):
    for d in depths:
        script, out = scripts[d]
        shutil.rmtree(out, ignore_errors=True)
        results.setdefault(("glimmerset", d), []).append(timed([program, script]))
        results.setdefault(("find", d), []).append(timed(["find", chains[d], "-name", "*.jpg"]))
for d in depths:
    written = sum(len(files) for _, _, files in os.walk(scripts[d][1]))
    for tool in ("glimmerset", "find"):
        runs = results[(tool, d)]
        print(f"{tool:10} depth {d:5}  wall_s {statistics.median(r[0] for r in runs):7.3f}"
              f"  cpu_s {statistics.median(r[1] for r in runs):7.3f}" + (f"  outputs {written}" if tool == "glimmerset" else ""))
PY
