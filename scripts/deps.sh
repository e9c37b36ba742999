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

bash "$(dirname "$0")/apt-install.sh" "${packages[@]}"

bash "$(dirname "$0")/deb-source.sh" box2d >/dev/null
