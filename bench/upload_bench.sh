#!/bin/bash
# The run's upload against a plain libcurl loop: 150 files of 1 MB to a local pyftpdlib server,
# three rounds each. The run's upload may take at most 1.5 times the plain loop.
#
#   bench/upload_bench.sh [BUILD_FOLDER]
#
# Needs python3-pyftpdlib. The files and the server's folder live in $BENCH_WORK (default: a
# folder under /tmp) and are removed afterwards. This is not a test: ctest does not run it.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
bench=$build/bin/upload_bench
if [ ! -x "$bench" ]; then
    echo "upload_bench not built: cmake --build $build --target upload_bench" >&2
    exit 1
fi
work=$(mktemp -d "${BENCH_WORK:-${TMPDIR:-/tmp}}/glimmerset-upload-bench.XXXXXX")
mkdir -p "$work/server"
mkfifo "$work/stdin"
# The server ends when its stdin closes; the fifo stays open while this script runs.
/usr/bin/python3 "$root/tests/process/servers/ftp_server.py" "$work/server" bench bench-pw \
    < "$work/stdin" > "$work/port" 2> /dev/null &
server=$!
exec 3> "$work/stdin"
cleanup() {
    exec 3>&-
    kill "$server" 2> /dev/null || true
    wait "$server" 2> /dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 50); do
    grep -q PORT "$work/port" 2> /dev/null && break
    sleep 0.1
done
port=$(awk '/PORT/ {print $2}' "$work/port")
"$bench" "$port" bench bench-pw "$work"
