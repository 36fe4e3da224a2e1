#!/bin/bash
# run-probe.sh PROBE.py APP [ARGS...]: runs APP under Xvfb with the accessibility bus, with a
# configuration folder of its own (so the loan is the default one), and PROBE against it.
# Exits 77 (skipped) where Xvfb, the session bus, the accessibility bus or Python's Atspi
# bindings are missing.
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
PROBE=$1
shift
for tool in Xvfb dbus-run-session dbus-send; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: no $tool"; exit 77; }
done
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "skipped: no at-spi-bus-launcher"; exit 77; }
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    { echo "skipped: no Atspi for Python"; exit 77; }
CONFIG=$(mktemp -d)
trap 'rm -rf "$CONFIG"' EXIT
export XDG_CONFIG_HOME=$CONFIG
# The session's logs (the program's output among them) go with the folder, unless asked for.
export QTSESSION_LOGDIR=${QTSESSION_LOGDIR:-$CONFIG/session}
mkdir -p "$QTSESSION_LOGDIR"
timeout 180 bash "$HERE/qtsession.sh" "/usr/bin/python3 $PROBE" "$@"
