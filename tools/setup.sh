#!/usr/bin/env bash
# Installs the Debian packages that are missing for building and playing; with --checks, also those that
# only the checks need.
set -euo pipefail

packages=(
    # Building
    g++ cmake ninja-build ccache mold pkg-config libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev
    # The engine and the game
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libsqlite3-dev libdeflate-dev
    libjsoncpp-dev rapidjson-dev libpugixml-dev
    # OpenGL, with a display or without
    libegl1 libgl1 libgles2 libgl1-mesa-dri
    # SDL shows no message box under X11 without these fonts
    xfonts-base
    # Making the resources
    libcairo2-dev libwebp-dev libpng-dev libjpeg-dev libsndfile1-dev libfreetype-dev espeak-ng
    fonts-comic-neue fonts-quicksand fonts-dosis fonts-dejavu-core fonts-wqy-microhei
)
if [[ ${1:-} == --checks ]]; then
    packages+=(clang-format clang-tidy xvfb xauth xdotool desktop-file-utils appstream)
fi

if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian. Going on, in the hope that the like of these is installed: ${packages[*]}" >&2
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query --show --showformat='${db:Status-Status} ' "$package" 2>/dev/null || true)
    [[ " $status" == *" installed "* ]] || missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

echo "Installing missing packages: ${missing[*]}" >&2
as_root=()
if ((EUID != 0)); then
    command -v sudo >/dev/null || { echo "That needs root, and there is no sudo: run $0 as root." >&2; exit 1; }
    as_root=(sudo)
fi
"${as_root[@]}" apt-get update -qq >&2
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq --yes --no-install-recommends "${missing[@]}" >&2 </dev/null
