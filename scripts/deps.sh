#!/usr/bin/env bash
# Installs the Debian packages the build needs (packages already present are skipped) and fetches
# Box2D's source package, which the build compiles (scripts/deb-source.sh; cached outside the tree).
set -euo pipefail

packages=(
  cmake g++ make pkg-config dpkg-dev
  libtinyxml2-dev libpng-dev libfreetype-dev libcairo2-dev libmp3lame-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-droid-fallback
  libxml2-utils clang libclang-rt-dev
  openjdk-17-jdk-headless
  libsdl2-dev libsdl2-mixer-dev libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -ne 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "installing: ${missing[*]}" >&2
  $sudo apt-get update -q >&2
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}" >&2
fi

bash "$(dirname "$0")/deb-source.sh" box2d >/dev/null
