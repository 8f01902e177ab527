#!/bin/sh
# Rebuilds the schematic of the power stage, docs/karvesto2inv.pdf, from
# docs/schematic.tex.  The help text of the program (-doc ?) points the user to
# this PDF, which is installed next to the other documentation.
#
# Usage: docs/build-schematic.sh [-p PREVIEW.png] [OUTPUT.pdf]
#   OUTPUT.pdf   where to write the PDF (default: karvesto2inv.pdf beside this script)
#   -p FILE.png  also render the PDF to a PNG image, to look at the drawing
#
# Debian packages needed:
#   texlive-latex-base      pdflatex
#   texlive-latex-extra     the standalone document class
#   texlive-pictures        circuitikz and TikZ
#   texlive-lang-cyrillic   babel Russian and the T2A encoding (for "упр.")
#   cm-super                Type 1 outlines of the T2A (Cyrillic) fonts; without
#                           them the Russian labels become bitmaps (Type 3), which
#                           the page's SVG copy of the drawing cannot show
#   poppler-utils           pdftoppm, only for -p
# The first build may take a few seconds longer while METAFONT makes the metric
# files of the Cyrillic fonts; they are cached in the user's TeX tree.
#
# The PDF carries no date and no random ID, so rebuilding an unchanged drawing
# gives the same bytes.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
preview=
while getopts p: option; do
  case $option in
    p) preview=$OPTARG ;;
    *) echo "usage: $0 [-p PREVIEW.png] [OUTPUT.pdf]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
output=${1:-$here/karvesto2inv.pdf}

for tool in pdflatex ${preview:+pdftoppm}; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$0: $tool not found; see the list of Debian packages in this script" >&2
    exit 1
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
cp "$here/schematic.tex" "$work/schematic.tex"

if ! (cd "$work" && pdflatex -interaction=nonstopmode -halt-on-error \
        schematic.tex >/dev/null 2>&1); then
  echo "$0: pdflatex failed; its log follows" >&2
  cat "$work/schematic.log" >&2 || true
  exit 1
fi

cp "$work/schematic.pdf" "$output"
echo "wrote $output"

if [ -n "$preview" ]; then
  # pdftoppm appends ".png" itself.
  pdftoppm -png -r 110 -singlefile "$output" "${preview%.png}"
  echo "wrote ${preview%.png}.png"
fi
