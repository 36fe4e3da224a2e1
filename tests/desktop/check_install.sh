#!/usr/bin/env bash
# cmake --install into a temporary DESTDIR puts exactly the files of installed-files.txt under
# the prefix, the programs there answer --version, and AppStream finds the metainfo, desktop
# files and icons consistent with each other.
#   check_install.sh BUILD-FOLDER installed-files.txt VERSION
set -euo pipefail
build=$1
expected=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

DESTDIR=$work cmake --install "$build" --prefix /usr >/dev/null
(cd "$work/usr" && find . -type f -o -type l | sed 's#^\./##' | LC_ALL=C sort) > "$work/found.txt"
if ! diff -u <(LC_ALL=C sort "$expected") "$work/found.txt"; then
    echo "The installed files differ from $expected (- missing, + not listed)"
    exit 1
fi
for program in quorva quorvb quorva-cli; do
    line=$("$work/usr/bin/$program" --version)
    if [ "$line" != "$program (Quorvane) $version" ]; then
        echo "$program --version says: $line"
        exit 1
    fi
done
appstreamcli validate-tree --no-net "$work/usr"
