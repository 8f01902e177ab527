#!/bin/sh
# Draws docs/sweep-example.png, the picture of README's sweep example: the turns of the primary
# and of the control winding and the largest C1 of the worked example's design over a frequency
# sweep from 10 kHz to 1 MHz, 20 points per decade, straight from karvesto2inv-sweep's CSV.
#
# Usage: docs/build-sweep-example.sh [SWEEP_BINARY] [OUTPUT.png]
#   SWEEP_BINARY  default: build/release/sweep/karvesto2inv-sweep
#   OUTPUT.png    default: sweep-example.png beside this script
# Debian package needed: gnuplot-nox (gnuplot without a display, with the PNG terminal).
set -eu

here=$(cd "$(dirname "$0")" && pwd)
sweep=${1:-$here/../build/release/sweep/karvesto2inv-sweep}
output=${2:-$here/sweep-example.png}
if ! command -v gnuplot >/dev/null 2>&1; then
  echo "$0: gnuplot not found; apt-get install gnuplot-nox" >&2
  exit 1
fi

table=$(mktemp)
trap 'rm -f "$table"' EXIT
"$sweep" -f dec:1e4:1e6:20 -a 1.2 -b 2000 -u 24 -ucm 60 >"$table"
gnuplot -e "
  set terminal pngcairo size 900,560 font 'DejaVu Sans,11';
  set output '$output';
  set datafile separator comma;
  set datafile columnheaders;
  set logscale xy;
  set xtics ('10 kHz' 1e4, '100 kHz' 1e5, '1 MHz' 1e6);
  set xrange [8e3:1.25e6];
  set grid xtics ytics mxtics mytics lc rgb '#dddddd';
  set xlabel 'switching frequency f, Hz';
  set ylabel 'turns';
  set y2label 'largest C1, nF';
  set logscale y2;
  set ytics nomirror; set y2tics;
  set key top right;
  set title 'karvesto2inv-sweep -f dec:1e4:1e6:20 -a 1.2 -b 2000 -u 24 -ucm 60';
  plot '$table' using 'f':'n1' with linespoints pt 7 ps 0.6 title 'n1, primary turns',
       ''  using 'f':'nu' with linespoints pt 5 ps 0.6 title 'nu, control winding turns',
       ''  using 'f':'cbc' axes x1y2 with linespoints pt 9 ps 0.6 title 'cbc, largest C1 (right axis)'
"
