#!/usr/bin/env bash
# bash web/lay-out-site.sh PACK SITE PAGE SOURCE_ROOT
#
# Lays the page out in SITE: the hand-written page files of PAGE, and SITE/content/, the content pack
# PACK with each of its fonts cut to the glyphs the game can show (printable ASCII, every character
# of the pack's string tables and of the game's sources under SOURCE_ROOT), so the page stays small.
# SITE/content/files.txt, written last, lists every file of the pack there, one path a line: the page
# loads them all before the game starts.
set -euo pipefail
pack=$1
site=$2
page=$3
source_root=$4

mkdir -p "$site"
cp "$page"/* "$site"/
out=$site/content
rm -rf "$out" "$out.partial"
mkdir -p "$out.partial"
(cd "$pack" && find . -type f ! -name '*.ttf' -printf '%P\n' | while read -r file; do
  mkdir -p "$out.partial/$(dirname "$file")"
  cp "$file" "$out.partial/$file"
done)

texts=$(mktemp)
trap 'rm -f "$texts"' EXIT
cat "$pack"/string*.xml >"$texts"
find "$source_root"/{app,play,title,ending,progress,stages,ccx} -name '*.cpp' -o -name '*.h' -o -name '*.txt' |
  sort | xargs cat >>"$texts"
(cd "$pack" && find . -type f -name '*.ttf' -printf '%P\n') | while read -r font; do
  mkdir -p "$out.partial/$(dirname "$font")"
  pyftsubset "$pack/$font" --text-file="$texts" --unicodes=U+0020-007E --drop-tables+=FFTM --output-file="$out.partial/$font"
done

(cd "$out.partial" && find . -type f -printf '%P\n' | sort >"$texts" && mv "$texts" files.txt)
mv "$out.partial" "$out"
