#!/usr/bin/env bash
# bash scripts/web.sh [--build-only] [--port N]
#
# The game in a browser. Installs the Debian packages it needs (emscripten, node, chromium for the
# browser tests, fonttools for the font cut), builds the libraries the core uses for WebAssembly from
# Debian's source packages (tinyxml2, zlib, libpng1.6, freetype; the build compiles Box2D's itself) into a cache outside the tree,
# builds the native content pack, the game and the replay tool for WebAssembly (build-web/), lays the
# page out in build-web/site/ and serves it on localhost, printing its address. --build-only stops
# before serving (CI).
#
# Cache: ${ZELLRUN_CACHE_DIR:-${XDG_CACHE_HOME:-~/.cache}/zellrun}/wasm/: one folder per library and
# version (its build), and prefix/ (every library installed); a library whose stamp is there is not
# built again.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

build_only=0
port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --build-only) build_only=1 ;;
    --port) port=$2; shift ;;
    *) echo "usage: bash scripts/web.sh [--build-only] [--port N]" >&2; exit 2 ;;
  esac
  shift
done

jobs=$(( $(nproc) < 4 ? $(nproc) : 4 ))
# nodejs and npm may come from elsewhere than Debian: a working command is enough.
packages=(emscripten chromium fonttools dpkg-dev)
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
bash scripts/apt-install.sh "${packages[@]}"
bash scripts/deps.sh

# Debian's emcc runs its JavaScript steps with the node on PATH, which needs Debian's modules.
export NODE_PATH=/usr/share/nodejs
cache=${ZELLRUN_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/zellrun}
wasm=$cache/wasm
prefix=$wasm/prefix
mkdir -p "$prefix"

# build_library PACKAGE [cmake options...]: the package's Debian source, built and installed into the
# prefix as static WebAssembly libraries.
build_library() {
  local package=$1
  shift
  local source
  source=$(bash scripts/deb-source.sh "$package")
  local name
  name=$(basename "$source")
  # A change of the options builds the library again.
  local stamp
  stamp=$prefix/.built-$name-$(echo "$*" | md5sum | cut -c1-8)
  [ -f "$stamp" ] && return 0
  echo "building $name for WebAssembly" >&2
  rm -rf "$wasm/$name"
  emcmake cmake -S "$source" -B "$wasm/$name" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >/dev/null
  cmake --build "$wasm/$name" -j "$jobs" >/dev/null
  cmake --install "$wasm/$name" >/dev/null
  touch "$stamp"
}

# zlib first: libpng and freetype use it.
# Debian's zlib source leaves out the Windows files its CMake list names: zlib's own configure script,
# in a copy of the source.
zlib_source=$(bash scripts/deb-source.sh zlib)
zlib_name=$(basename "$zlib_source")
if [ ! -f "$prefix/.built-$zlib_name" ]; then
  echo "building $zlib_name for WebAssembly" >&2
  rm -rf "${wasm:?}/$zlib_name"
  cp -r "$zlib_source" "$wasm/$zlib_name"
  (cd "$wasm/$zlib_name" && emconfigure ./configure --static --prefix="$prefix" >/dev/null &&
    emmake make -j "$jobs" install >/dev/null)
  touch "$prefix/.built-$zlib_name"
fi
build_library tinyxml2 -Dtinyxml2_BUILD_TESTING=OFF
build_library libpng1.6 -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF \
  -Dld-version-script=OFF
# Freetype with the zlib above: its own copy would clash with it at link time.
build_library freetype -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_DISABLE_BROTLI=ON

# The content pack is drawn by the native generator (cairo, lame): that target of a native build,
# $ZELLRUN_WEB_NATIVE_BUILD when it names one already configured (scripts/test.sh gives its own),
# else build-web/native.
native=${ZELLRUN_WEB_NATIVE_BUILD:-build-web/native}
[ -f "$native/CMakeCache.txt" ] || cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$native" -j "$jobs" --target zellrun_content >/dev/null

# The browser tests' driver (tests/web/package-lock.json).
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error >/dev/null)

# The game, the replay tool and the page. The build's own generators run under node (emcmake's
# default adds a flag that this node refuses).
emcmake cmake -S . -B build-web/wasm -DCMAKE_BUILD_TYPE=Release -DCMAKE_FIND_ROOT_PATH="$prefix" \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" \
  -DZELLRUN_DESKTOP=OFF -DZELLRUN_JNI=OFF -DZELLRUN_TESTS=OFF -DZELLRUN_BENCH=OFF -DZELLRUN_CONTENT_GEN=OFF \
  -DZELLRUN_CONTENT_PACK_DIR="$(cd "$native" && pwd)/content" >/dev/null
cmake --build build-web/wasm -j "$jobs"
site=$root/build-web/wasm/site
echo "the page: $site" >&2

[ "$build_only" -eq 1 ] && exit 0
exec node web/serve.mjs --root "$site" --port "$port"
