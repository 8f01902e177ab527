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
            share/doc/karvesto2inv/karvesto2inv.html \
            share/doc/karvesto2inv/copyright \
            share/doc/karvesto2inv/changelog.gz \
            share/lintian/overrides/karvesto2inv \
            share/bash-completion/completions/karvesto2inv \
            bin/karvesto2inv-sweep \
            share/man/man1/karvesto2inv-sweep.1.gz \
            share/bash-completion/completions/karvesto2inv-sweep; do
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
# The copyright file carries the licence's terms word for word, each line indented by one blank.
license=$(dirname "$0")/../LICENSE
terms=$(sed -n '/^Permission/,$p' "$license" | sed 's/^$/./; s/^/ /')
if ! diff <(sed -n '/^ Permission/,/^$/{/^$/!p}' "$prefix/share/doc/karvesto2inv/copyright") \
          <(printf '%s\n' "$terms") >/dev/null; then
  echo "the installed copyright file does not carry the licence of LICENSE"
  status=1
fi
if ! gzip -dc "$prefix/share/doc/karvesto2inv/changelog.gz" | head -1 |
     grep -qx "karvesto2inv ($(sed -n 's/^project(karvesto2inv VERSION \([0-9.]*\).*/\1/p' \
       "$(dirname "$0")/../CMakeLists.txt")) unstable; urgency=medium"; then
  echo "the installed changelog does not open with the project's version"
  status=1
fi
# The completions are the ones the build made: their names filled in from the tables.
for completion in "$prefix"/share/bash-completion/completions/*; do
  if grep -q '@[A-Z_]*@' "$completion"; then
    echo "the installed completion $completion still holds a placeholder"
    status=1
  fi
done
if ! "$prefix/bin/karvesto2inv-sweep" -u 1,40 | tail -n 1 | grep -q ',supply$'; then
  echo "the installed karvesto2inv-sweep does not write its table"
  status=1
fi
[ "$status" -eq 0 ] && echo "installed tree complete"
exit "$status"
