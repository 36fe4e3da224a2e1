#!/usr/bin/env bash
# The loan file type: the package is valid against the DTD that shared-mime-info ships in its
# own package, and in a MIME database it makes .AMT and .amt files, and files that hold the
# section without having the extension, loans, and leaves other text alone.
#   check_mime_type.sh quorvane.xml
set -euo pipefail
package=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/desktop-env.sh"
mkdir -p "$work/data/mime/packages"

command -v mimetype >/dev/null || fail "xdg-mime needs the mimetype command (libfile-mimeinfo-perl)"
sed -n '/<!DOCTYPE mime-info \[/,/^\]>/p' /usr/share/mime/packages/freedesktop.org.xml |
    sed '1d;$d' > "$work/mime.dtd"
test -s "$work/mime.dtd" || fail "no DTD found in shared-mime-info's freedesktop.org.xml"
xmllint --noout --dtdvalid "$work/mime.dtd" "$package"

cp "$package" "$work/data/mime/packages/"
update-mime-database "$work/data/mime"
status=0
for case in house.AMT:application/x-quorvane-loan car.amt:application/x-quorvane-loan \
            no-extension:application/x-quorvane-loan commented:application/x-quorvane-loan \
            notes.txt:text/plain; do
    file=${case%%:*}
    expected=${case#*:}
    found=$(xdg_mime "$work/data:/usr/share" query filetype "$work/files/$file")
    if [ "$found" != "$expected" ]; then
        echo "$file: expected $expected, xdg-mime says $found"
        status=1
    fi
done
exit $status
