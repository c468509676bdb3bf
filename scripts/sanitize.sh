#!/usr/bin/env bash
# Address and undefined-behaviour sanitizer build of the program and its tests, in
# build-sanitize/, then every test and a command-line run over corrupt and hostile photos.
# Any report stops the program that made it (-fno-sanitize-recover), so a test or the run
# fails. Every part runs whatever an earlier one found; the failures are listed at the end and
# the script then exits with status 1. Too slow for CI on two cores; run it before each
# submission:
#
#   bash scripts/sanitize.sh [ctest arguments, e.g. -R engine_]
#
# JOBS sets the build and test parallelism (default: the number of cores).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/imagemagick.sh"
build=$root/build-sanitize
jobs=${JOBS:-$(nproc)}

failures=()
# Notes a failed part; the script goes on with the next one.
failed() {
    failures+=("$1")
    echo "sanitize: FAILED: $1" >&2
}

bash "$root/scripts/setup.sh" || failed "the package check (scripts/setup.sh)"
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -g1"
if cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" > /dev/null; then
    # Whatever builds is still tested; what did not build fails below as not run.
    cmake --build "$build" -j "$jobs" -- -k 0 || failed "the build"
else
    failed "the build set-up (cmake)"
fi

# Leaks are not checked: Qt, fontconfig and ImageMagick keep process-lifetime allocations.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

if ! (cd "$build" && ctest -j "$jobs" --output-on-failure --timeout 900 "$@"); then
    failed "tests: $(sed -n 's/^[0-9]*:\(.*\)$/\1/p' "$build/Testing/Temporary/LastTestsFailed.log" 2>/dev/null | tr '\n' ' ')"
fi

# The real command line over photos no decoder should trust.
work=$(mktemp -d "${TMPDIR:-/tmp}/glimmerset-sanitize.XXXXXX")
trap 'rm -rf "$work"' EXIT
photos=$work/photos
data=$work/data

# The photos no decoder should trust, a script over them and the program's data.
make_corpus() {
    mkdir -p "$photos" "$work/output" "$work/home/.config"
    convert=$(find_convert)
    make_photo "$convert" 1 640x480 "$work/good.jpg"
    for format in jpg png tif gif webp bmp; do
        "$convert" "$work/good.jpg" "$photos/good.$format"
        size=$(stat -c %s "$photos/good.$format")
        head -c $((size / 2)) "$photos/good.$format" > "$photos/truncated.$format"
        # The header survives, the data behind it is scrambled.
        cp "$photos/good.$format" "$photos/scrambled.$format"
        head -c 4096 /dev/urandom | dd of="$photos/scrambled.$format" bs=1 seek=200 conv=notrunc status=none
    done
    head -c 65536 /dev/urandom > "$photos/random.jpg"
    : > "$photos/empty.png"
    mkdir "$photos/folder.jpg"
    mkfifo "$photos/pipe.jpg"
    ln -s /etc/passwd "$photos/passwd.jpg"
    printf '%%!PS\n{ } loop\n' > "$photos/loop.jpg"
    printf '<svg xmlns="http://www.w3.org/2000/svg"><image href="/etc/passwd"/></svg>\n' > "$photos/vector.jpg"
    # 352 bytes whose text chunk declares 2 GiB (16 x 16 pixels in the IHDR chunk in front).
    { printf '\211PNG\r\n\032\n\0\0\0\rIHDR\0\0\0\020\0\0\0\020\010\002\0\0\0\220\221\150\066'
      printf '\177\377\377\377tEXtComment\0'; head -c 303 /dev/zero | tr '\0' x; } > "$photos/chunk-bomb.png"
    printf 'push graphic-context\nviewbox 0 0 640 480\npop graphic-context\n' > "$photos/drawing.jpg"

    images=""
    for photo in "$photos"/*; do
        images+=$'\t\t'"<Image Path=\"$(xml_escape "$photo")\" />"$'\n'
    done
    awk -v images="${images%$'\n'}" -v output="$(xml_escape "$work/output")" '
        $0 == "@IMAGES@" { print images; next }
        { gsub(/@OUTPUT@/, output); print }' "$root/examples/demo.gls.in" > "$work/corrupt.gls"

    # The program's data, with 5 s of Ghostscript a file instead of 60 for the endless program
    # (each of ImageMagick's two tries gets half).
    mkdir -p "$data/magick"
    for entry in "$build/bin/Data"/*; do
        [ "$(basename "$entry")" = magick ] || ln -s "$entry" "$data/"
    done
    cp "$build/bin/Data/magick/policy.xml" "$data/magick/"
    sed 's/\(--signal=KILL&quot; &quot;\)[0-9.]*s&quot;/\12.5s\&quot;/' "$build/bin/Data/magick/delegates.xml" > "$data/magick/delegates.xml"
}

# In the background so that set -e holds inside (a condition would switch it off).
(set -e; make_corpus) &
if ! wait $!; then
    failed "making the hostile inputs"
else
    echo "command-line run over $(ls "$photos" | wc -l) corrupt and hostile inputs"
    status=0
    (
        export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config GLIMMERSET_DATA=$data
        unset DISPLAY WAYLAND_DISPLAY
        timeout 600 "$build/bin/glimmerset" "$work/corrupt.gls" 2> "$work/trace.log"
    ) || status=$?
    if [ "$status" -ne 0 ] || grep -qE "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:" "$work/trace.log"; then
        grep -E -A30 "ERROR: AddressSanitizer|runtime error:" "$work/trace.log" | head -60 >&2 || true
        failed "the command-line run over hostile inputs (status $status)"
    fi
    grep -q "PNG chunk tEXt declares 2147483647 bytes, past the end of the file" "$work/trace.log" \
        || failed "the PNG whose chunk runs past its end was not refused before ImageMagick"
fi

if [ ${#failures[@]} -gt 0 ]; then
    echo "sanitize: ${#failures[@]} part(s) failed:" >&2
    printf '  - %s\n' "${failures[@]}" >&2
    exit 1
fi
echo "sanitizers found nothing"
