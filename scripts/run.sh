#!/usr/bin/env bash
# Installs what the project needs, builds it and starts the desktop program.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "quorva is a desktop program: run this inside a graphical session (no DISPLAY or" >&2
    echo "WAYLAND_DISPLAY is set). The command-line tool is build/cli/quorva-cli." >&2
    exit 1
fi
exec "$BUILD/shell/gui/quorva" "$@"
