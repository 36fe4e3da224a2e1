# Sourced by the tests that ask the desktop's tools: a work folder $work, removed at exit, with
# an empty home folder and the sample files (in $work/files); and xdg-mime, which runs as on a
# generic desktop (no GNOME or KDE
# session to ask instead, so xdg-mime reads the shared MIME database and the menu's caches
# itself, through the mimetype command), with the data folders of the caller's choosing and
# the user's own folders replaced by the empty one.
#   xdg_mime DATA-DIRS ARGUMENTS...
xdg_mime() {
    local dirs=$1
    shift
    env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
        -u MATE_DESKTOP_SESSION_ID -u XDG_SESSION_DESKTOP \
        XDG_DATA_HOME="$work/home" XDG_CONFIG_HOME="$work/home" XDG_CONFIG_DIRS=/nowhere \
        XDG_DATA_DIRS="$dirs" xdg-mime "$@"
}

fail() {
    echo "$*"
    exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/files"
# The loan files to ask about: with either extension, without one, and with a comment line
# before the section as hand-edited files may have; and a plain text file.
printf '[Quorvane]\r\nAmount=150000.00\r\nIntrate=7\r\n' > "$work/files/house.AMT"
cp "$work/files/house.AMT" "$work/files/car.amt"
cp "$work/files/house.AMT" "$work/files/no-extension"
printf '; the loan for the boat\r\n\r\n[Quorvane]\r\nAmount=9000.00\r\n' > "$work/files/commented"
printf 'a shopping list\n' > "$work/files/notes.txt"
