#!/bin/bash
# Batch speed of the program against command-line peers doing the same work on the same photos:
#
#   glimmerset      one script run of the whole batch (its own worker threads)
#   same work       convert per photo, one thread each, with the "jpeg:size" hint fitted to the
#                   photo and the box scale the Resize filter uses: it writes the same pixels
#                   as the program (checked below with compare -metric AE)
#   vipsthumbnail   one process per photo, one thread each
#   convert -resize convert per photo with the hint and its usual (heavier) Lanczos resize
#
# The peers run as many processes at a time as there are cores. Job: resize to fit 1600 px,
# JPEG quality 85, for each photo size in BENCH_SIZES. The runs of the program and the peers
# are interleaved and repeated (BENCH_REPEAT times), and the medians are printed: other work on
# the machine then slows every side alike. For the program it also prints how many cores were
# busy on average (CPU time / wall time) and how long after the first worker the last one ended.
# A second job adds a text watermark (first size only). A last job takes many small photos
# (BENCH_MANY_COUNT of BENCH_MANY_SIZE, fit into BENCH_MANY_BOX px), where the cost of each
# photo's header, metadata and file handling shows rather than the pixels.
# Every photo carries the EXIF block of a real camera photo (tests/data/camera), as photos from
# a camera do; BENCH_EXIF=0 leaves it out. Wall and CPU time are measured for every side (the
# peers' CPU time is that of all their processes), and the ratios are checked against the goals
# printed at the end.
# The resize job runs once more on fewer photos, to show whether the peak memory grows with the
# number of photos (it should grow with the number of workers only), and every program run
# watches ImageMagick's temporary folder for photos pushed into a disk cache.
#
#   bench/batch_bench.sh [BUILD_FOLDER] [PHOTO_COUNT]
#
# BENCH_SIZES    photo sizes (default "4000x3000 6000x4000 8660x5773": 12, 24 and 50 MP)
# BENCH_REPEAT   interleaved rounds per size (default 3)
# BENCH_JOBS     parallel peer processes (default: the number of cores)
# BENCH_MARK     0 skips the watermark job
# BENCH_SMALL_COUNT  photo count of the memory-growth run (default: a third of PHOTO_COUNT)
# BENCH_MANY_COUNT   photo count of the small-photo job (default 2000; 0 skips it)
# BENCH_MANY_SIZE    their size (default 800x600); BENCH_MANY_BOX the box (default 400)
# BENCH_EXIF         1 (default): the photos carry a camera's EXIF block
# BENCH_BEFORE       another build folder (the program before a change): its runs are
#                    interleaved with this build's (which goes first alternates by round), its
#                    times, CPU and peak memory printed beside, with the 95th percentile and the
#                    range of both builds' rounds and the load of each round
# BENCH_CPUS         a taskset list (e.g. 0-3): every run, the peers' too, is pinned to those
#                    cores, and the peers run as many processes at a time as it names
# BENCH_PEERS        0 leaves out convert and vipsthumbnail (and their goals): the program and
#                    BENCH_BEFORE only
# BENCH_TIFF_ROUNDS  rounds of a last job (default 0: none): a batch of one 12 MP LZW TIFF (the
#                    first photo of the 12 MP set, converted), where the time before the decode
#                    shows rather than the pixels
# The photos (every fourth one portrait) are made here and kept in $BENCH_WORK (default: a
# folder under /tmp) for later runs. This is not a test: ctest does not run it.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
count=${2:-24}
sizes=${BENCH_SIZES:-4000x3000 6000x4000 8660x5773}
repeat=${BENCH_REPEAT:-3}
small_count=${BENCH_SMALL_COUNT:-$(( count / 3 > 0 ? count / 3 : 1 ))}
cpus=${BENCH_CPUS:-}
pin=()
[ -n "$cpus" ] && pin=(taskset -c "$cpus")
jobs=${BENCH_JOBS:-$("${pin[@]}" nproc)}
with_peers=${BENCH_PEERS:-1}
tiff_rounds=${BENCH_TIFF_ROUNDS:-0}
with_mark=${BENCH_MARK:-1}
work=${BENCH_WORK:-${TMPDIR:-/tmp}/glimmerset-batch-bench}
many_count=${BENCH_MANY_COUNT:-2000}
many_size=${BENCH_MANY_SIZE:-800x600}
many_box=${BENCH_MANY_BOX:-400}
with_exif=${BENCH_EXIF:-1}
before=${BENCH_BEFORE:-}
exif_source=$root/tests/data/camera/canon-eos-rp-26mp.jpg
program=$build/bin/glimmerset
. "$root/scripts/imagemagick.sh"

if [ ! -x "$program" ]; then
    echo "glimmerset not built: cmake --build $build --target glimmerset" >&2
    exit 1
fi
convert=$(find_convert)
compare=$(dirname "$convert")/compare
command -v vipsthumbnail > /dev/null || install_packages libvips-tools
command -v vipsthumbnail > /dev/null || { echo "no vipsthumbnail" >&2; exit 1; }
[ -x /usr/bin/time ] || install_packages time
font=/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
[ -f "$font" ] || install_packages fonts-liberation2

box=1600
quality=85
mark="Glimmerset bench"

now_ms() { date +%s%3N; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }
rate() { awk -v n="$1" -v ms="$2" 'BEGIN { printf "%.2f", n * 1000 / (ms > 0 ? ms : 1) }'; }
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

# make_set SIZE [COUNT]: the photos of one size and their hints ("photo hint" lines) in
# $work/SIZE (with -exif when they carry the camera's EXIF block). Past the first 24, the
# photos are copies of those.
photos=()
hints=
make_set() {
    local size=$1 n=${2:-$count} dir=$work/$1 i w h pw ph photo hint originals=()
    [ "$with_exif" = 1 ] && dir=$dir-exif
    mkdir -p "$dir/photos"
    photos=()
    hints=$dir/hints.txt
    : > "$hints"
    w=${size%x*}
    h=${size#*x}
    for i in $(seq 1 "$n"); do
        pw=$w ph=$h
        if [ $((i % 4)) -eq 0 ]; then pw=$h ph=$w; fi
        photo=$dir/photos/bench_$i.jpg
        if [ "$i" -le 24 ]; then
            # Made under a temporary name: a run stopped half-way leaves no cut photo.
            if [ ! -s "$photo" ]; then
                make_photo "$convert" "$i" "${pw}x${ph}" "$photo.part.jpg" 92
                mv "$photo.part.jpg" "$photo"
            fi
            originals+=("$photo")
        else
            if [ "$i" -eq 25 ] && [ "$with_exif" = 1 ]; then add_exif "$exif_source" "${originals[@]}"; fi
            [ -s "$photo" ] || cp "$dir/photos/bench_$(( (i - 1) % 24 + 1 )).jpg" "$photo"
        fi
        photos+=("$photo")
        # The hint is the photo fitted into the box, as the program plans its reduced decode.
        if [ "$pw" -ge "$ph" ]; then hint="${box}x$(( (ph * box + pw / 2) / pw ))"
        else hint="$(( (pw * box + ph / 2) / ph ))x${box}"; fi
        echo "$photo $hint" >> "$hints"
    done
    # Photos that have the block already are left as they are.
    if [ "$with_exif" = 1 ] && [ "$n" -le 24 ]; then add_exif "$exif_source" "${originals[@]}"; fi
    # The program reads a photo once it has settled (2 s after its last change): photos just
    # made settle first, as a person's photos have, so that no run is timed waiting for them.
    sleep 3
}

# --- the program ---------------------------------------------------------------------------

# Fresh settings and documents, so the run uses the program's defaults (all cores).
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$HOME/Documents" "$XDG_CONFIG_HOME"
export GLIMMERSET_DATA=${GLIMMERSET_DATA:-$build/bin/Data}
unset DISPLAY WAYLAND_DISPLAY

# resize_filter_for BOX
resize_filter_for() {
    echo "		<Filter Id=\"5040\">
			<Param Type=\"float\">$1</Param>
			<Param Type=\"float\">$1</Param>
			<Param Type=\"float\">1</Param>
			<Param Type=\"float\">0</Param>
			<Param Type=\"float\">0</Param>
			<Param Type=\"float\">1</Param>
		</Filter>"
}
resize_filter=$(resize_filter_for "$box")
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
    write_jpeg_script "$1" "$2" "$3" "$quality" "${photos[@]:0:${4:-$count}}"
}

# ImageMagick's per-process temporary folders (see platform/TempFolder.cpp); a file in one
# of them is a pixel cache on disk.
magick_temp=${TMPDIR:-/tmp}/glimmerset-$(id -u)

# run_program OUT_FOLDER FILTERS [PHOTO_COUNT [PROGRAM]]: prints "ms peak_kib disk_cache_files
# cpu_ms tail_ms"
run_program() {
    local out=$1 filters=$2 n=${3:-$count} program=${4:-$program}
    rm -rf "$out"
    mkdir -p "$out"
    write_script "$out.gls" "$out" "$filters" "$n"
    local start end pid status=0 cached=0 seen
    start=$(now_ms)
    /usr/bin/time -f "%M %U %S" -o "$out.time" "${pin[@]}" "$program" "$out.gls" 2> "$out.trace" &
    pid=$!
    while kill -0 "$pid" 2> /dev/null; do
        # Folders come and go while find walks them: a failed walk counts what it saw.
        seen=$( { find "$magick_temp" -path '*/magick-*/*' -type f 2> /dev/null || true; } | wc -l)
        [ "$seen" -gt "$cached" ] && cached=$seen
        sleep 0.05
    done
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || { echo "glimmerset failed, trace in $out.trace" >&2; exit 1; }
    end=$(now_ms)
    local made peak user sys
    made=$(find "$out" -name '*.jpg' | wc -l)
    [ "$made" -eq "$n" ] || echo "warning: glimmerset wrote $made of $n photos" >&2
    read -r peak user sys < "$out.time"
    echo "$((end - start)) $peak $cached $(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%d", (u + s) * 1000 }') $(worker_tail "$out.trace")"
}

# worker_tail TRACE: ms between the first and the last worker ending (the trace's time stamps)
worker_tail() {
    grep 'CProcessThread::PostProcessing' "$1" | awk '{
        split($1, t, ":"); ms = ((t[1] * 60 + t[2]) * 60 + t[3]) * 1000
        if (NR == 1) first = ms
        last = ms
    } END { printf "%d", (NR > 0 ? last - first : 0) }'
}

# --- the peers -----------------------------------------------------------------------------

export MAGICK_THREAD_LIMIT=1 VIPS_CONCURRENCY=1
export convert font box quality mark jobs work

# A prepared watermark for vips (which has no text stroke), drawn once like the text above.
mkdir -p "$work"
"$convert" -background none -font "$font" -pointsize 60 -fill white -stroke black \
    -strokewidth 2 label:"$mark" "$work/mark.png"

# peer_convert OUT_FOLDER RESIZE(scale/resize) WATERMARK(0/1) < hints
peer_convert() {
    local out=$1
    rm -rf "$out"
    mkdir -p "$out"
    export out how=$2 mark_on=$3
    xargs -P "$jobs" -L 1 sh -c '
        photo=$0 hint=$1
        if [ "$how" = scale ]; then
            set -- -limit thread 1 -define "jpeg:size=$hint" "$photo" -scale "${box}x${box}"
        else
            set -- -define "jpeg:size=$hint" "$photo" -resize "${box}x${box}>"
        fi
        if [ "$mark_on" = 1 ]; then
            set -- "$@" -gravity south -font "$font" -pointsize 60 -fill white -stroke black \
                -strokewidth 2 -annotate +0+100 "$mark"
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

# time_ms PEER...: prints "wall_ms cpu_ms" of a peer run (CPU of all its processes)
time_ms() {
    local start end times
    times=$(mktemp)
    start=$(now_ms)
    # The peer functions run in a shell of their own under time, which adds up its processes.
    /usr/bin/time -f "%U %S" -o "$times" "${pin[@]}" bash -c "$(declare -f peer_convert peer_vips); \"\$@\"" peer "$@" < "$hints"
    end=$(now_ms)
    echo "$((end - start)) $(awk '{ printf "%d", ($1 + $2) * 1000 }' "$times")"
    rm -f "$times"
}

# same_pixels A_FOLDER B_FOLDER [LIMIT]: how many of the (first LIMIT) photos differ in any pixel
same_pixels() {
    local differ=0 photo name ae
    for photo in "${photos[@]:0:${3:-${#photos[@]}}}"; do
        name=$(basename "$photo")
        ae=$("$compare" -metric AE "$1/$name" "$2/$name" null: 2>&1 || true)
        [ "$ae" = 0 ] || differ=$((differ + 1))
    done
    echo "$differ"
}

# same_bytes A_FOLDER B_FOLDER: how many of A's files are not byte for byte those of B
same_bytes() {
    local differ=0 file
    for file in "$1"/*; do
        cmp -s "$file" "$2/$(basename "$file")" || differ=$((differ + 1))
    done
    echo "$differ"
}

label_of() {
    case $1 in
        program) echo "glimmerset (one script run)" ;;
        before) echo "glimmerset before (BENCH_BEFORE)" ;;
        same) echo "same work: convert -scale, hint" ;;
        vips) echo "vipsthumbnail per photo" ;;
        resize) echo "convert -resize, hint" ;;
    esac
}

# print_table TITLE KEY_PREFIX [PHOTO_COUNT]: medians of wall and CPU time, and the peer's time
# divided by the program's (above 1 the program is faster)
print_table() {
    local title=$1 key=$2 n=${3:-$count} peer cpu
    echo "$title"
    printf "  %-34s %8s %10s %8s %10s %8s\n" "" "wall ms" "photos/s" "CPU ms" "× wall" "× CPU"
    for peer in program before same vips resize; do
        [ -n "${med[${key}_$peer]:-}" ] || continue
        cpu=${med[${key}_${peer}_cpu]:-0}
        printf "  %-34s %8d %10s %8d %10s %8s\n" "$(label_of "$peer")" "${med[${key}_$peer]}" \
            "$(rate "$n" "${med[${key}_$peer]}")" "$cpu" \
            "$(ratio "${med[${key}_$peer]}" "${med[${key}_program]}")" \
            "$(ratio "$cpu" "${med[${key}_program_cpu]:-0}")"
    done
}

# goal LABEL KEY PEER MINIMUM: one line saying whether the program's lead over the peer (wall
# and CPU) reaches the minimum
goals_met=0
goals_missed=0
goals=()
goal() {
    local label=$1 key=$2 peer=$3 minimum=$4 wall cpu verdict
    [ -n "${med[${key}_$peer]:-}" ] || return 0
    wall=$(ratio "${med[${key}_$peer]}" "${med[${key}_program]}")
    cpu=$(ratio "${med[${key}_${peer}_cpu]}" "${med[${key}_program_cpu]}")
    if awk -v w="$wall" -v c="$cpu" -v m="$minimum" 'BEGIN { exit !(w >= m && c >= m) }'; then
        verdict=met
        goals_met=$((goals_met + 1))
    else
        verdict=MISSED
        goals_missed=$((goals_missed + 1))
    fi
    goals+=("$(printf "%-44s %5s× wall %5s× CPU  (goal %s×) %s" "$label" "$wall" "$cpu" "$minimum" "$verdict")")
}

# before_round KEY FOLDER FILTERS: one run of the build before; appends to all[]
before_round() {
    local key=$1 dir=$2 filters=$3 t peak cpu
    read -r t peak _ cpu _ < <(GLIMMERSET_DATA=$before/bin/Data run_program "$dir/before" "$filters" "$count" "$before/bin/glimmerset")
    [ -n "${cpu:-}" ] || exit 1
    all[${key}_before]+=" $t"
    all[${key}_before_cpu]+=" $cpu"
    all[${key}_before_peak]+=" $peak"
}

# one_round KEY FOLDER FILTERS: the program (and the build before, which goes first every other
# round: neither build always meets the other's leftovers), then the peers in turn, once;
# appends to all[]
one_round() {
    local key=$1 dir=$2 filters=$3 t peak cached cpu tail wall pcpu
    all[${key}_load]+=" $(cut -d' ' -f1 /proc/loadavg)"
    if [ -n "$before" ] && [ $((round % 2)) = 0 ]; then before_round "$key" "$dir" "$filters"; fi
    read -r t peak cached cpu tail < <(run_program "$dir/glimmerset" "$filters")
    [ -n "${tail:-}" ] || exit 1
    all[${key}_program]+=" $t"
    all[${key}_program_cpu]+=" $cpu"
    all[${key}_tail]+=" $tail"
    all[${key}_cores]+=" $(awk -v c="$cpu" -v t="$t" 'BEGIN { printf "%d", c * 100 / t }')"
    all[${key}_peak]+=" $peak"
    cached_total=$((cached_total + cached))
    if [ -n "$before" ] && [ $((round % 2)) = 1 ]; then before_round "$key" "$dir" "$filters"; fi
    [ "$with_peers" = 1 ] || return 0
    read -r wall pcpu < <(time_ms peer_convert "$dir/same" scale 0)
    all[${key}_same]+=" $wall"; all[${key}_same_cpu]+=" $pcpu"
    read -r wall pcpu < <(time_ms peer_vips "$dir/vips" 0)
    all[${key}_vips]+=" $wall"; all[${key}_vips_cpu]+=" $pcpu"
    read -r wall pcpu < <(time_ms peer_convert "$dir/resize" resize 0)
    all[${key}_resize]+=" $wall"; all[${key}_resize_cpu]+=" $pcpu"
}

# p95 VALUES...: the 95th percentile (nearest rank; of 5 rounds, the slowest)
p95() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { k = int(NR * 0.95 + 0.999999); print v[k < 1 ? 1 : k] }'; }
# range VALUES...: "lowest-highest"
range() { printf '%s\n' "$@" | sort -n | awk 'NR == 1 { lo = $1 } { hi = $1 } END { print lo "-" hi }'; }

# round_line KEY: what the last round took
round_line() {
    local key=$1 line
    line="   round $round (load ${all[${key}_load]##* }): glimmerset ${all[${key}_program]##* } ms (CPU ${all[${key}_program_cpu]##* })"
    [ -n "$before" ] && line+=", before ${all[${key}_before]##* } ms (CPU ${all[${key}_before_cpu]##* })"
    [ "$with_peers" = 1 ] && line+=", same work ${all[${key}_same]##* } ms (CPU ${all[${key}_same_cpu]##* }), vipsthumbnail ${all[${key}_vips]##* } ms, convert -resize ${all[${key}_resize]##* } ms"
    echo "$line"
}

# spread_lines KEY: each build's wall and CPU time (median, 95th percentile, range of the rounds),
# its peak memory's range and the load the rounds met
spread_lines() {
    local key=$1 build peaks
    for build in program before; do
        [ -n "${all[${key}_$build]:-}" ] || continue
        peaks=${all[${key}_${build}_peak]:-${all[${key}_peak]}}
        # shellcheck disable=SC2086
        echo "  $(label_of "$build"): wall median $(median ${all[${key}_$build]}) ms, p95 $(p95 ${all[${key}_$build]}) ms" \
            "($(range ${all[${key}_$build]}) ms); CPU median $(median ${all[${key}_${build}_cpu]}) ms, p95 $(p95 ${all[${key}_${build}_cpu]}) ms;" \
            "peak memory $(range $peaks) KiB"
    done
    # shellcheck disable=SC2086
    echo "  load (1 min) at the rounds' starts: $(range ${all[${key}_load]})"
}

medians_of() {
    local key=$1 peer
    for peer in program program_cpu same same_cpu vips vips_cpu resize resize_cpu cores peak tail \
        before before_cpu before_peak; do
        [ -n "${all[${key}_$peer]:-}" ] || continue
        # shellcheck disable=SC2086
        med[${key}_$peer]=$(median ${all[${key}_$peer]})
    done
}

declare -A med
declare -A all
cached_total=0
set_no=0
summary=()
for size in $sizes; do
    set_no=$((set_no + 1))
    make_set "$size"
    dir=${hints%/hints.txt}
    mp=$(awk -v s="$size" 'BEGIN { split(s, a, "x"); printf "%.0f", a[1] * a[2] / 1e6 }')
    echo "== $count photos of $size ($mp MP), $(nproc) cores${cpus:+ (runs on $cpus)}, $jobs parallel peer processes, $repeat rounds"
    for round in $(seq 1 "$repeat"); do
        one_round "$size" "$dir" "$resize_filter"
        round_line "$size"
    done
    medians_of "$size"
    differ=0
    [ "$with_peers" = 1 ] && differ=$(same_pixels "$dir/glimmerset" "$dir/same")
    print_table "resize to fit $box px, quality $quality (medians)" "$size"
    spread_lines "$size"
    echo "  glimmerset: $(awk -v c="${med[${size}_cores]}" 'BEGIN { printf "%.1f", c / 100 }') cores busy on average," \
        "the last worker ended ${med[${size}_tail]} ms after the first," \
        "peak memory $((med[${size}_peak] / 1024)) MiB${med[${size}_before_peak]:+ (before: $((med[${size}_before_peak] / 1024)) MiB)};" \
        "$([ "$with_peers" = 1 ] && echo "$differ" || echo "(not compared)") of $count photos differ in pixels from the same-work peer"
    if [ -n "$before" ]; then
        echo "  $(same_bytes "$dir/glimmerset" "$dir/before") of $count photos differ in bytes from those of the build before"
    fi
    [ "$with_peers" = 1 ] && summary+=("$mp MP: $(ratio "${med[${size}_same]}" "${med[${size}_program]}")x the same work, $(ratio "${med[${size}_vips]}" "${med[${size}_program]}")x vipsthumbnail (wall)")
    if [ "$mp" -le 16 ]; then goal "$mp MP, same work" "$size" same 1.25
    else goal "$mp MP, same work" "$size" same 1.15; fi
    goal "$mp MP, vipsthumbnail" "$size" vips 1.5

    if [ "$set_no" -eq 1 ] && [ "$with_mark" = 1 ]; then
        for round in $(seq 1 "$repeat"); do
            read -r t _ cached _ _ < <(run_program "$dir/glimmerset-mark" "$resize_filter"$'\n'"$text_filter")
            all[mark_program]+=" $t"
            cached_total=$((cached_total + cached))
            [ "$with_peers" = 1 ] || continue
            read -r wall pcpu < <(time_ms peer_convert "$dir/same-mark" scale 1)
            all[mark_same]+=" $wall"
            read -r wall pcpu < <(time_ms peer_vips "$dir/vips-mark" 1)
            all[mark_vips]+=" $wall"
        done
        for peer in program same vips; do
            [ -n "${all[mark_$peer]:-}" ] || continue
            # shellcheck disable=SC2086
            med[mark_$peer]=$(median ${all[mark_$peer]})
        done
        print_table "resize + text watermark (medians)" mark

        read -r _ peak_small cached _ _ < <(run_program "$dir/glimmerset-small" "$resize_filter" "$small_count")
        cached_total=$((cached_total + cached))
        peak_full=${med[${size}_peak]}
        if [ "$count" -ne "$small_count" ]; then
            per_photo=$(awk -v a="$peak_small" -v b="$peak_full" -v n=$((count - small_count)) \
                'BEGIN { printf "%.2f", (b - a) / 1024 / n }')
            echo "  peak memory: $((peak_small / 1024)) MiB for $small_count photos," \
                "$((peak_full / 1024)) MiB for $count photos ($per_photo MiB per added photo)"
        fi
    fi
    echo
done

if [ "$many_count" -gt 0 ]; then
    large_box=$box large_count=$count
    box=$many_box count=$many_count
    make_set "$many_size" "$many_count"
    dir=${hints%/hints.txt}
    echo "== $count photos of $many_size, fit into $box px, $repeat rounds"
    for round in $(seq 1 "$repeat"); do
        one_round many "$dir" "$(resize_filter_for "$box")"
        round_line many
    done
    medians_of many
    print_table "resize to fit $box px, quality $quality (medians)" many "$count"
    spread_lines many
    echo "  glimmerset: $(awk -v c="${med[many_program_cpu]}" -v n="$count" 'BEGIN { printf "%.1f", c / n }') ms CPU a photo," \
        "peak memory $((med[many_peak] / 1024)) MiB${med[many_before_peak]:+ (before: $((med[many_before_peak] / 1024)) MiB, $(awk -v c="${med[many_before_cpu]}" -v n="$count" 'BEGIN { printf "%.1f", c / n }') ms CPU a photo)};" \
        "the same-work peer $(awk -v c="${med[many_same_cpu]}" -v n="$count" 'BEGIN { printf "%.1f", c / n }') ms;" \
        "$([ "$with_peers" = 1 ] && same_pixels "$dir/glimmerset" "$dir/same" 48 || echo "(not compared)") of the first 48 photos (the others are their copies) differ in pixels from the same-work peer"
    if [ -n "$before" ]; then
        echo "  $(same_bytes "$dir/glimmerset" "$dir/before") of $count photos differ in bytes from those of the build before"
    fi
    [ "$with_peers" = 1 ] && summary+=("$count small photos: $(ratio "${med[many_same]}" "${med[many_program]}")x the same work, $(ratio "${med[many_vips]}" "${med[many_program]}")x vipsthumbnail (wall)")
    goal "$count photos of $many_size, same work" many same 2
    goal "$count photos of $many_size, vipsthumbnail" many vips 1.5
    box=$large_box count=$large_count
    echo
fi

# trace_gap TRACE FROM TO: ms from the first FROM line of the trace to the first TO line after it
trace_gap() {
    awk -v from="$2" -v to="$3" '
        function ms(stamp,    t) { split(stamp, t, ":"); return ((t[1] * 60 + t[2]) * 60 + t[3]) * 1000 }
        index($0, from) && start == "" { start = ms($1) }
        index($0, to) && start != "" && done == "" { done = ms($1) }
        END { printf "%d", (done != "" ? done - start : -1) }' "$1"
}

if [ "$tiff_rounds" -gt 0 ]; then
    # The first 12 MP photo as a TIFF in LZW, read whole (no reduced decode): the time before
    # the decode (page count, structure check, ping, the share of the pixel memory) shows.
    tiff_dir=$work/tiff-12mp
    mkdir -p "$tiff_dir/photos"
    tiff=$tiff_dir/photos/bench_lzw.tif
    if [ ! -s "$tiff" ]; then
        make_photo "$convert" 1 4000x3000 "$tiff_dir/scene.jpg" 92
        "$convert" "$tiff_dir/scene.jpg" -compress LZW "$tiff.part.tif"
        mv "$tiff.part.tif" "$tiff"
    fi
    large_count=$count large_photos=("${photos[@]}") large_peers=$with_peers
    photos=("$tiff") count=1 with_peers=0
    echo "== a batch of one 4000x3000 LZW TIFF ($(( $(stat -c %s "$tiff") / 1048576 )) MiB), resize to fit $box px, $tiff_rounds rounds"
    for round in $(seq 1 "$tiff_rounds"); do
        one_round tiff "$tiff_dir" "$resize_filter"
        line="   round $round (load ${all[tiff_load]##* }): glimmerset ${all[tiff_program]##* } ms (CPU ${all[tiff_program_cpu]##* }),"
        line+=" $(trace_gap "$tiff_dir/glimmerset.trace" CProcessThread::run CProcessThread::ReadImage) ms before the read,"
        line+=" $(trace_gap "$tiff_dir/glimmerset.trace" CProcessThread::ReadImage CProcessThread::ApplyFilters) ms the read"
        all[tiff_program_before_read]+=" $(trace_gap "$tiff_dir/glimmerset.trace" CProcessThread::run CProcessThread::ReadImage)"
        if [ -n "$before" ]; then
            line+="; before ${all[tiff_before]##* } ms (CPU ${all[tiff_before_cpu]##* }),"
            line+=" $(trace_gap "$tiff_dir/before.trace" CProcessThread::run CProcessThread::ReadImage) ms before the read,"
            line+=" $(trace_gap "$tiff_dir/before.trace" CProcessThread::ReadImage CProcessThread::ApplyFilters) ms the read"
            all[tiff_before_before_read]+=" $(trace_gap "$tiff_dir/before.trace" CProcessThread::run CProcessThread::ReadImage)"
        fi
        echo "$line"
    done
    spread_lines tiff
    # shellcheck disable=SC2086
    echo "  ms before the read (trace), median: glimmerset $(median ${all[tiff_program_before_read]})${before:+, before $(median ${all[tiff_before_before_read]:-0})}"
    if [ -n "$before" ]; then
        echo "  $(same_bytes "$tiff_dir/glimmerset" "$tiff_dir/before") of 1 photos differ in bytes from those of the build before"
    fi
    photos=("${large_photos[@]}") count=$large_count with_peers=$large_peers
    echo
fi

echo "glimmerset against the peers (medians, resize job):"
for line in "${summary[@]}"; do echo "  $line"; done
if [ "$cached_total" -eq 0 ]; then
    echo "no photo went to ImageMagick's disk cache"
else
    echo "photos went to ImageMagick's disk cache (up to $cached_total files seen)"
fi
echo "(\"×\" is the peer's time divided by the program's; above 1 the program is faster)"
echo "goals (peer time ÷ program time, wall and CPU):"
for line in "${goals[@]}"; do echo "  $line"; done
if [ "$goals_missed" -eq 0 ]; then
    echo "all $goals_met goals met"
else
    echo "$goals_missed of $((goals_met + goals_missed)) goals missed"
fi
