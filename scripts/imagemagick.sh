# Helpers shared by the demo and the benchmarks; source this file.

# Installs Debian packages that are missing (as root, or through sudo).
install_packages() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2> /dev/null | grep -q "install ok installed" \
            || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "installing ${missing[*]}" >&2
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}" > /dev/null
}

# Prints the path of the real ImageMagick convert (a stand-in of the same name may come
# first on PATH), installing the imagemagick package when there is none.
find_convert() {
    local c
    for attempt in 1 2; do
        for c in /usr/bin/convert $(type -ap convert); do
            if "$c" -version 2> /dev/null | grep -q '^Version: ImageMagick'; then
                echo "$c"
                return 0
            fi
        done
        [ "$attempt" -eq 1 ] && install_packages imagemagick
    done
    echo "no ImageMagick convert" >&2
    return 1
}

# Writes a test photo: a plasma scene enlarged to WIDTHxHEIGHT with grain, so that the JPEG
# has real detail to code. make_photo CONVERT SEED WIDTHxHEIGHT OUT [QUALITY]
make_photo() {
    local convert=$1 seed=$2 size=$3 out=$4 quality=${5:-92}
    "$convert" -seed "$seed" -size 400x300 plasma:fractal -resize "$size!" \
        -attenuate 0.4 +noise Gaussian -quality "$quality" "$out"
}

# Escapes a text for an XML attribute or element.
xml_escape() {
    local s=$1
    s=${s//&/&amp;}
    s=${s//</&lt;}
    s=${s//>/&gt;}
    s=${s//\"/&quot;}
    printf '%s' "$s"
}
