#!/usr/bin/env bash
# Installs the Debian 12 packages the game and its tests need (only those that are missing).
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev fonts-dejavu-core
  nlohmann-json3-dev libsqlite3-dev libsodium-dev libcurl4-openssl-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
)
if [[ "${1:-}" == "--with-window-tools" ]]; then
  packages+=(xvfb imagemagick)
fi
# The window benchmark drives the game and Debian's frozen-bubble on a virtual display.
if [[ "${1:-}" == "--with-bench-tools" ]]; then
  packages+=(xvfb xdotool x11-utils frozen-bubble)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
if [[ ${#missing[@]} -eq 0 ]]; then
  exit 0
fi

if [[ $(id -u) -ne 0 ]]; then
  echo "tarvo: these packages are missing. Install them as root, then run this command again:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
echo "tarvo: installing ${missing[*]}"
apt-get update -q
DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
