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

# Puts the EXIF block (APP1) of a camera photo in front of each photo's own segments; the pixels
# stay as they are; a photo that has an EXIF block already is left alone.
# add_exif CAMERA_PHOTO PHOTO...
add_exif() {
    python3 - "$@" << 'EOF'
import struct, sys

def segments(data):
    i, found = 2, []
    while i + 4 <= len(data) and data[i] == 0xFF and data[i + 1] != 0xDA:
        length = struct.unpack('>H', data[i + 2:i + 4])[0]
        found.append((data[i + 1], data[i:i + 2 + length]))
        i += 2 + length
    return found, i

source = open(sys.argv[1], 'rb').read()
exif = [s for m, s in segments(source)[0] if m == 0xE1 and s[4:10] == b'Exif\0\0'][0]
for path in sys.argv[2:]:
    data = open(path, 'rb').read()
    found, end = segments(data)
    if any(m == 0xE1 for m, _ in found):
        continue
    head = found[0][1] if found and found[0][0] == 0xE0 else b''
    rest = b''.join(s for m, s in found if s is not head)
    open(path, 'wb').write(b'\xff\xd8' + head + exif + rest + data[end:])
EOF
}

# Writes a script that runs FILTERS (<Filter> elements) over the photos and writes them into
# OUTPUT as JPEG files of QUALITY under their own names, without asking anything.
# write_jpeg_script FILE OUTPUT FILTERS QUALITY PHOTO...
write_jpeg_script() {
    local file=$1 output=$2 filters=$3 quality=$4 photo
    shift 4
    {
        echo '<?xml version="1.0" encoding="utf-16"?>'
        echo '<Script Version="1">'
        echo '	<Properties Class="Script">'
        echo '		<Property Name="DisableNotifications">1</Property>'
        echo '	</Properties>'
        echo '	<Images>'
        for photo in "$@"; do echo "		<Image Path=\"$(xml_escape "$photo")\" />"; done
        echo '	</Images>'
        echo '	<Filters>'
        echo "$filters"
        echo '	</Filters>'
        echo '	<Properties Class="Rename">'
        echo '		<Property Name="FilenameFormat">[Filename]</Property>'
        echo '		<Property Name="PresetRename">3</Property>'
        echo '	</Properties>'
        echo '	<Properties Class="Output">'
        echo '		<Property Name="Destination">1</Property>'
        echo '		<Property Name="OutputFolderStruct">0</Property>'
        echo "		<Property Name=\"DestPath\">$(xml_escape "$output")</Property>"
        echo '	</Properties>'
        echo '	<Properties Class="Format">'
        echo '		<Property Name="OutputFormat">JPG</Property>'
        echo "		<Property Name=\"Quality\">$quality</Property>"
        echo '	</Properties>'
        echo '</Script>'
    } > "$file"
}
