#!/usr/bin/env bash
# Installs every Debian package the project builds, runs and tests with.
# Packages already present are skipped, so a second run is quick.
set -euo pipefail

packages=(
  # build tools
  build-essential cmake ninja-build pkg-config clang-format
  # Qt 6: Widgets, Gui, Core, PrintSupport, Network, SerialPort, Svg
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-serialport-dev
  qt6-image-formats-plugins qt6-qpa-plugins libgl-dev libxkbcommon-dev
  # pictures
  libjpeg-dev libpng-dev zlib1g-dev libwmf-dev
  # speech and sound
  libespeak-ng-dev espeak-ng espeak-ng-data
  libspeechd-dev speech-dispatcher speech-dispatcher-espeak-ng
  libsndfile1-dev portaudio19-dev
  # Festival and its natural Catalan voice (Ona), synthesised in the program
  festival festival-dev festival-ca festvox-ca-ona-hts
  pulseaudio pulseaudio-utils libasound2-plugins alsa-utils
  # input to other windows
  libxdo-dev libx11-dev libxtst-dev
  # tests: virtual display, input, screenshots, unit tests, benchmarks
  xvfb openbox xdotool x11-utils imagemagick
  # the web export checked in a real browser (headless, tests only)
  chromium
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # fonts: captions, and the colour emoji the sample pictures are drawn from
  fonts-dejavu-core fonts-noto-color-emoji
  # the standard PostScript fonts libwmf draws metafile text with
  fonts-urw-base35
  # printing tests render the PDFs that vostrimal-tool print writes
  poppler-utils
  # Open Board (.obz) packages: zip archives read and written by libzip
  libzip-dev
  # tests: a gaze program's message written to the clipboard
  xclip
  # the Debian package and its checks: what the desktop and Debian's tools say of it
  dpkg-dev fakeroot file lintian desktop-file-utils appstream shared-mime-info
  # cells read through the accessibility bus, as a screen reader does
  at-spi2-core dbus python3-pyatspi
  # the any-key switch: XInput2's raw key events
  libxi-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
