#!/usr/bin/env bash
# Installs every Debian 12 package that building, running and testing Glimmerset needs.
# Idempotent: when everything is there it only checks and returns within seconds.
# Changes no system configuration file.
set -euo pipefail

PACKAGES=(
  # build tools
  build-essential cmake ninja-build pkg-config
  # Qt 6.4
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  # Qt's own texts (standard buttons and dialogs) in the interface languages
  qt6-translations-l10n
  libgl-dev
  # imaging
  libmagick++-6.q16-dev libjpeg62-turbo-dev libraw-dev libexif-dev liblcms2-dev liblcms2-utils icc-profiles-free
  ghostscript libgs-common fonts-liberation2
  # the Japanese interface needs a font with its characters
  fonts-ipafont-gothic
  # delivery
  libcurl4-openssl-dev qtkeychain-qt6-dev
  # test servers and tools
  python3 python3-pyftpdlib openssh-server openssh-client xvfb xauth
)

# One query for all packages; a package dpkg does not know at all is simply absent from it.
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>/dev/null || true)
missing=()
for p in "${PACKAGES[@]}"; do
  if ! grep -qxF "$p install ok installed" <<<"$installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all ${#PACKAGES[@]} packages are installed"
  exit 0
fi

echo "setup: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
