#!/usr/bin/env bash
# Each manual page renders through man without a warning from groff, under its own name, with
# the package's version in its footer.
#   check_man_pages.sh VERSION PAGE.1.gz...
set -euo pipefail
version=$1
shift
status=0
for page in "$@"; do
    name=$(basename "$page" .1.gz)
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
        man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) || true
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null | col -b)
    if [ -n "$warnings" ]; then
        echo "$name: $warnings"
        status=1
    fi
    if ! grep -q "^NAME" <<<"$text" || ! grep -q "^ *$name - " <<<"$text"; then
        echo "$name: no NAME section naming the program"
        status=1
    fi
    if ! grep -q "Quorvane $version" <<<"$text"; then
        echo "$name: the footer does not say Quorvane $version"
        status=1
    fi
done
exit $status
