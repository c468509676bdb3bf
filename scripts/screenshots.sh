#!/usr/bin/env bash
# Draws every page and dialog into PNG files under Xvfb, at 1x and at 2x:
#   bash scripts/screenshots.sh [FOLDER]   ->  FOLDER/{1x,2x}/*.png (default build/screenshots)
# SHOTS_FILTER=text draws only the pictures whose name contains text (several: "a,b").
# SHOTS_LANGUAGE=De (Fr, Es, It, Ja) draws them in that interface language. A full tour (no
# filter, no language) also draws the main window and the settings dialog in each of the five
# languages into FOLDER/{1x,2x}/<code>/.
# Runs with its own empty settings, so the pictures show a first start.
set -euo pipefail
out=$(realpath -m "${1:-$(dirname "$0")/../build/screenshots}")
cd "$(dirname "$0")/.."
bash scripts/setup.sh >/dev/null
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc)" --target glimmerset_screenshots
rm -rf "$out/1x" "$out/2x"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
for scale in 1 2; do
  mkdir -p "$out/${scale}x"
  HOME="$home" XDG_CONFIG_HOME="$home/.config" GLIMMERSET_DATA="$PWD/build/bin/Data" \
  QT_SCALE_FACTOR=$scale QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 2560x1600x24" \
    ./build/bin/glimmerset_screenshots "$out/${scale}x" "${SHOTS_FILTER:-}"
  if [ -z "${SHOTS_FILTER:-}" ] && [ -z "${SHOTS_LANGUAGE:-}" ]; then
    for code in De Fr Es It Ja; do
      # Each language with its own settings, where its choice is stored.
      mkdir -p "$home/$code"
      HOME="$home/$code" XDG_CONFIG_HOME="$home/$code/.config" GLIMMERSET_DATA="$PWD/build/bin/Data" \
      QT_SCALE_FACTOR=$scale QT_QPA_PLATFORM=xcb SHOTS_LANGUAGE=$code \
        xvfb-run -a -s "-screen 0 2560x1600x24" \
        ./build/bin/glimmerset_screenshots "$out/${scale}x/$code" "app-main-,app-settings-" >/dev/null
    done
  fi
done
echo "screenshots in $out"
