#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks that the data the programs are built from (the
# ring catalogue, the enamelled wires and the ferrites) go with their attribution: the data, their
# licences and NOTICE beside the documents, and their paragraphs in the copyright file.
# Usage: catalogue_install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
doc=$prefix/share/doc/karvesto2inv

status=0
for pair in ring-cores.csv:data/ring-cores.csv ring-cores.LICENSE:data/ring-cores.LICENSE \
            round-wires.csv:data/round-wires.csv ferrite-materials.csv:data/ferrite-materials.csv \
            ferrite-steinmetz.csv:data/ferrite-steinmetz.csv \
            ferrite-saturation.csv:data/ferrite-saturation.csv \
            ferrite-permeability.csv:data/ferrite-permeability.csv \
            ferrite-materials.LICENSE:data/ferrite-materials.LICENSE NOTICE:NOTICE; do
  if ! cmp -s "$doc/${pair%%:*}" "$source/${pair#*:}"; then
    echo "share/doc/karvesto2inv/${pair%%:*} is not ${pair#*:}"
    status=1
  fi
done
rows=$(($(wc -l < "$doc/ring-cores.csv") - 1))
[ "$rows" -eq 434 ] || { echo "the installed catalogue has $rows rings, not 434"; status=1; }
grep -q 'OpenMagnetics MAS' "$doc/NOTICE" && grep -q 'Apache License, Version 2.0' "$doc/NOTICE" ||
  { echo "NOTICE names neither the source nor its licence"; status=1; }
grep -q 'This product includes software developed by OpenMagnetics.' "$doc/NOTICE" &&
  grep -q 'BSD 4-Clause' "$doc/NOTICE" ||
  { echo "NOTICE lacks the ferrites' acknowledgement or licence"; status=1; }

# The copyright file: after the program's paragraph, the catalogue's and the wires', with the
# copyright line and the licence notice of data/ring-cores.LICENSE word for word, and Debian's copy
# of the licence; then the ferrites', with the BSD 4-Clause terms of data/ferrite-materials.LICENSE
# in full.
notice=$(sed -n '/^Licensed under/,$p' "$source/data/ring-cores.LICENSE" | sed 's/^$/./; s/^/ /')
expected=$(cat <<END
Files: data/ring-cores.csv data/round-wires.csv
Copyright: $(sed -n 's/^Copyright \(.*OpenMagnetics.*\)/\1/p' "$source/data/ring-cores.LICENSE")
License: Apache-2.0
$notice
 .
 On Debian systems, the complete text of the Apache License, Version 2.0
 can be found in /usr/share/common-licenses/Apache-2.0.

Files: data/ferrite-*.csv
Copyright: $(sed -n 's/^Copyright (c) \(.*OpenMagnetics.*\)/\1/p' "$source/data/ferrite-materials.LICENSE")
License: BSD-4-Clause
$(sed -n '/^Redistribution/,$p' "$source/data/ferrite-materials.LICENSE" | sed 's/^$/./; s/^/ /')
END
)
if ! diff <(sed -n '/^Files: data\/ring-cores.csv /,$p' "$doc/copyright") \
          <(printf '%s\n' "$expected"); then
  echo "the installed copyright file lacks the data's paragraphs"
  status=1
fi
[ "$status" -eq 0 ] && echo "data installed with their attribution"
exit "$status"
