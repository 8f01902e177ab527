#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks the tree a user gets.
# Usage: install_test.sh BUILD_DIR EXPECTED_REPORT
set -euo pipefail
build=$1
expected_report=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
for file in bin/karvesto2inv \
            share/man/man1/karvesto2inv.1.gz \
            share/doc/karvesto2inv/karvesto2inv.pdf \
            share/doc/karvesto2inv/README.md \
            share/bash-completion/completions/karvesto2inv; do
  if [ ! -s "$prefix/$file" ]; then
    echo "missing from the installed tree: $file"
    status=1
  fi
done
[ -x "$prefix/bin/karvesto2inv" ] || { echo "bin/karvesto2inv is not executable"; status=1; }
if ! "$prefix/bin/karvesto2inv" | cmp -s - "$expected_report"; then
  echo "the installed program does not print the default report"
  status=1
fi
if ! gzip -dc "$prefix/share/man/man1/karvesto2inv.1.gz" | grep -q '^\.TH KARVESTO2INV 1'; then
  echo "the installed manual page is not the program's"
  status=1
fi
[ "$status" -eq 0 ] && echo "installed tree complete"
exit "$status"
