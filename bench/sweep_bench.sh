#!/bin/bash
# Cost of the start-up sweep of a killed run's write journal: the program is started on a
# script that names no photo (it ends at once) after a run killed while writing left a journal
# of ENTRIES entries (default 100,000) in 100 folders, a tenth of them left over. The peer is
# the same start with an empty journal, and, when PEER_BUILD names another build folder (an
# earlier version), that build's start on the same journal. Rounds are interleaved; medians of
# wall and CPU time are printed, and each round checks that exactly the leftovers went.
#
#   bench/sweep_bench.sh [BUILD_FOLDER] [ROUNDS]   (default 5 rounds)
#   ENTRIES=1000000 PEER_BUILD=/path/to/old/build bench/sweep_bench.sh
#
# The files are made in $BENCH_WORK (default: a folder under /tmp). This is not a test: ctest
# does not run it.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
rounds=${2:-5}
entries=${ENTRIES:-100000}
work=${BENCH_WORK:-${TMPDIR:-/tmp}/glimmerset-sweep-bench}
peer=${PEER_BUILD:-}

for b in "$build" ${peer:+"$peer"}; do
    [ -x "$b/bin/glimmerset" ] || { echo "glimmerset not built in $b: cmake --build $b --target glimmerset" >&2; exit 1; }
done
mkdir -p "$work"
unset DISPLAY WAYLAND_DISPLAY

python3 - "$work" "$rounds" "$entries" "$build" "$peer" <<'PY'
import os, resource, shutil, statistics, subprocess, sys, time

work, rounds, entries, build, peer = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4], sys.argv[5]
folders = 100
home = os.path.join(work, "home")
tmp = os.path.join(home, "tmp")
private = os.path.join(tmp, f"glimmerset-{os.geteuid()}")
outputs = os.path.join(work, "outputs")
script = os.path.join(work, "empty.gls")
empty = os.path.join(work, "empty")

# A pid no process holds now.
dead = 4194000
while dead > 2:
    try:
        os.kill(dead, 0)
    except ProcessLookupError:
        break
    except PermissionError:
        pass
    dead -= 1

def quote(path):
    return "".join(c if (c.isascii() and c.isalnum()) or c in "/-._~" else "%%%02X" % b for c in path for b in c.encode())

def prepare(with_entries):
    """The journal, the leftovers it names and the results beside them; returns the leftovers."""
    shutil.rmtree(outputs, ignore_errors=True)
    os.makedirs(private, mode=0o700, exist_ok=True)
    os.chmod(private, 0o700)
    lines = ["Glimmerset write journal 2\n"]
    leftovers = []
    if with_entries:
        per = max(1, entries // folders)
        for f in range(folders):
            folder = os.path.join(outputs, f"g{f // 10}", f"f{f}")
            os.makedirs(folder)
            real = os.path.realpath(folder)
            st = os.stat(folder)
            for i in range(per):
                name = f".photo{i}.jpg.{dead}-{i:x}"
                lines.append(f"{st.st_dev} {st.st_ino} {quote(real)} {quote(name)}\n")
                if i % 10 == 0:
                    path = os.path.join(folder, name)
                    open(path, "w").close()
                    leftovers.append(path)
    # The files are older than the journal, as a killed run leaves them.
    journal = os.path.join(private, f"Writing-{dead}-ab")
    with open(journal, "w") as j:
        j.writelines(lines)
    return leftovers

def timed(program):
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"), TMPDIR=tmp)
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.monotonic()
    subprocess.run([program, script], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    wall = time.monotonic() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return wall, (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)

os.makedirs(os.path.join(home, "Documents"), exist_ok=True)
os.makedirs(os.path.join(home, ".config"), exist_ok=True)
os.makedirs(empty, exist_ok=True)
with open(script, "w") as f:
    f.write('<?xml version="1.0" encoding="utf-16"?>\n<Script Version="1">\n'
            '\t<Properties Class="Script"><Property Name="DisableNotifications">1</Property></Properties>\n'
            f'\t<Images><Search Path="{empty}/*.jpg" /></Images>\n'
            '\t<Properties Class="Output"><Property Name="Destination">1</Property>'
            f'<Property Name="DestPath">{empty}</Property></Properties>\n'
            '\t<Properties Class="Format"><Property Name="OutputFormat">JPG</Property></Properties>\n'
            '</Script>\n')

kinds = [("this build", os.path.join(build, "bin", "glimmerset"), True),
         ("empty journal", os.path.join(build, "bin", "glimmerset"), False)]
if peer:
    kinds.append(("peer build", os.path.join(peer, "bin", "glimmerset"), True))
results = {}
for _ in range(rounds):
    for name, program, full in kinds:
        leftovers = prepare(full)
        results.setdefault(name, []).append(timed(program))
        left = [p for p in leftovers if os.path.exists(p)]
        if left:
            print(f"{name}: {len(left)} of {len(leftovers)} leftovers were not removed", file=sys.stderr)
print(f"journal of {entries} entries in {folders} folders, {entries // 10} left over; {rounds} rounds")
for name, _, full in kinds:
    runs = results[name]
    print(f"{name:14} wall_s {statistics.median(r[0] for r in runs):7.3f}  cpu_s {statistics.median(r[1] for r in runs):7.3f}")
PY
