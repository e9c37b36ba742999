#!/usr/bin/env bash
# bash scripts/deb-source.sh PACKAGE
#
# Fetches the Debian source package PACKAGE (the version the machine's apt lists offer), unpacks it
# with its patches applied, and prints the folder it unpacked into. The files are cached outside the
# source tree, in ${ZELLRUN_CACHE_DIR:-${XDG_CACHE_HOME:-~/.cache}/zellrun}/deb-src/, so a second call
# costs nothing. apt checks every downloaded file against the signed source index, and dpkg-source
# checks them again against the package's own .dsc checksums before unpacking.
#
# Machines whose apt lists hold binary entries only get a deb-src entry for the same archives and
# suites (/etc/apt/sources.list.d/zellrun-deb-src.sources), then one apt-get update.
set -euo pipefail

if [ $# -ne 1 ] || [[ ! "$1" =~ ^[a-z0-9][a-z0-9.+-]+$ ]]; then
  echo "usage: bash scripts/deb-source.sh PACKAGE (a Debian source package name)" >&2
  exit 2
fi
package=$1
cache=${ZELLRUN_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/zellrun}/deb-src
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

command -v dpkg-source >/dev/null || bash "$(dirname "$0")/apt-install.sh" dpkg-dev

has_source_index() {
  # awk reads the whole listing: a reader that stops early would fail the pipe under pipefail.
  apt-cache showsrc "$package" 2>/dev/null | awk '/^Version:/ { found = 1 } END { exit !found }'
}

# The deb-src entry mirrors every deb entry of the deb822 lists (and of a one-line sources.list).
add_source_entries() {
  local entries=/etc/apt/sources.list.d/zellrun-deb-src.sources
  local out
  out=$(mktemp)
  for list in /etc/apt/sources.list.d/*.sources; do
    [ -f "$list" ] && [ "$list" != "$entries" ] || continue
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /(^|\n)Types:[^\n]*deb( |\n|$)/ && /(^|\n)URIs:[^\n]*debian/ {
           sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$list" >>"$out"
  done
  if [ -f /etc/apt/sources.list ]; then
    grep -E '^deb +(\[[^]]*\] +)?https?://[^ ]*debian' /etc/apt/sources.list |
      awk '{ $1 = ""; sub(/^ /, ""); if ($1 ~ /^\[/) { $1 = "" ; sub(/^ /, "") }
             printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents:", $1, $2;
             for (i = 3; i <= NF; i++) printf " %s", $i; printf "\n\n" }' >>"$out" || true
  fi
  if [ ! -s "$out" ]; then
    rm -f "$out"
    echo "deb-source: no Debian archive in the apt lists to take source entries from" >&2
    exit 1
  fi
  echo "adding deb-src entries ($entries)" >&2
  $sudo install -m 0644 "$out" "$entries"
  rm -f "$out"
  $sudo apt-get update -q >&2
}

if ! has_source_index; then
  add_source_entries
  if ! has_source_index; then
    echo "deb-source: the apt lists offer no source package '$package'" >&2
    exit 1
  fi
fi

version=$(apt-cache showsrc "$package" | awk '/^Version:/ && !v { v = $2 } END { print v }')
upstream=${version#*:}
folder=$cache/${package}_${upstream}
if [ ! -f "$folder/.unpacked" ]; then
  mkdir -p "$cache/download"
  (cd "$cache/download" && apt-get source --download-only -q "$package=$version" >&2)
  dsc=$cache/download/${package}_${upstream}.dsc
  rm -rf "$folder" "$folder.partial"
  dpkg-source --no-copy -x "$dsc" "$folder.partial" >&2
  mv "$folder.partial" "$folder"
  touch "$folder/.unpacked"
fi
echo "$folder"
