#!/usr/bin/env bash
# Installs the Debian 12 packages the instrument builds, tests and benchmarks with.
set -euo pipefail

packages=(
    build-essential cmake pkg-config ccache patch
    juce-modules-source
    libasound2-dev libfreetype-dev libfontconfig1-dev libx11-dev libxext-dev libxinerama-dev
    libxrandr-dev libxcursor-dev libxtst-dev libgl-dev libpng-dev libjpeg-dev zlib1g-dev
    libgtest-dev googletest libbenchmark-dev
    fonts-dejavu-core
    xvfb xauth
    g++-mingw-w64-x86-64-posix # the syntax check of the Windows branches
    openbox  # the window manager some desktop tests run under
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
    sudo_cmd=""
    [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
    $sudo_cmd apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y --no-install-recommends "${missing[@]}"
fi
