# Sourced by the tests that ask xdg-mime: it runs as on a generic desktop (no GNOME or KDE
# session to ask instead, so xdg-mime reads the shared MIME database and the menu's caches
# itself, through the mimetype command), with the data folders of the caller's choosing and
# the user's own folders replaced by the empty $MIME_EMPTY_HOME.
#   xdg_mime DATA-DIRS ARGUMENTS...
xdg_mime() {
    local dirs=$1
    shift
    env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
        -u MATE_DESKTOP_SESSION_ID -u XDG_SESSION_DESKTOP \
        XDG_DATA_HOME="$MIME_EMPTY_HOME" XDG_CONFIG_HOME="$MIME_EMPTY_HOME" XDG_CONFIG_DIRS=/nowhere \
        XDG_DATA_DIRS="$dirs" xdg-mime "$@"
}

# The loan files to ask about, in folder $1: with either extension, without one, and with a
# comment line before the section as hand-edited files may have; and a plain text file.
make_sample_files() {
    printf '[Quorvane]\r\nAmount=150000.00\r\nIntrate=7\r\n' > "$1/house.AMT"
    cp "$1/house.AMT" "$1/car.amt"
    cp "$1/house.AMT" "$1/no-extension"
    printf '; the loan for the boat\r\n\r\n[Quorvane]\r\nAmount=9000.00\r\n' > "$1/commented"
    printf 'a shopping list\n' > "$1/notes.txt"
}
