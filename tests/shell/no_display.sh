#!/bin/sh
# Runs a desktop program where no window can be opened (no graphical session at all, then a
# display that cannot be reached) and checks that it says TEXT and ends with CODE, not with
# Qt's abort.
# Usage: no_display.sh PROGRAM TEXT CODE
program=$1 text=$2 code=$3
status=0
for display in "" ":7713"; do
    output=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$program" 2>&1)
    result=$?
    if [ "$result" -ne "$code" ]; then
        echo "DISPLAY='$display': exit status $result, expected $code"
        status=1
    fi
    case "$output" in
    *"$text"*) ;;
    *) echo "DISPLAY='$display': no \"$text\" in: $output"; status=1 ;;
    esac
done
exit $status
