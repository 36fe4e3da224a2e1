#!/bin/sh
# A private CUPS print server for the printing tests, with two PDF printers, one of them the
# default; or, for the tests of a machine without printers, with none.
#
#   cups-fixture.sh start DIR [empty]   starts cupsd with its configuration, spool and socket
#                                       in DIR ("empty": no printers)
#   cups-fixture.sh stop DIR            stops that cupsd and removes DIR
#
# The tests reach it through CUPS_SERVER=DIR/cups.sock and read DIR/fixture.env: QUEUE, the
# default printer's name, SECOND_QUEUE, the other printer's (it sorts first), DEVICE, the
# device URI of both, and OUTPUT_DIR, where each finished job's PDF lands as a file whose name
# ends in "job_<id>.pdf". As root both printers are cups-pdf queues (their PDFs go to the
# submitting user's ~/PDF). cups-pdf's backend runs only as root, so for anyone else the
# queues hand each job's PDF to a small backend of ours that copies it into DIR/out.
#
# When cupsd cannot be started the reason goes to DIR/unavailable and the tests skip with it;
# with QUORVANE_REQUIRE_CUPS=1 (the test script sets it) that is a failure instead.
set -u

ACTION=${1:?start or stop}
DIR=${2:?folder}
QUEUE=QuorvanePDF
SECOND_QUEUE=QuorvaneDraft
[ "${3:-}" = empty ] && QUEUE= && SECOND_QUEUE=

unavailable() {
    mkdir -p "$DIR"
    echo "$1" > "$DIR/unavailable"
    echo "CUPS printing tests cannot run: $1" >&2
    if [ "${QUORVANE_REQUIRE_CUPS:-0}" = 1 ]; then
        exit 1
    fi
    exit 0
}

stop() {
    if [ -f "$DIR/cupsd.pid" ]; then
        pid=$(cat "$DIR/cupsd.pid")
        kill "$pid" 2>/dev/null
        for _ in $(seq 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
    fi
    rm -rf "$DIR"
}

if [ "$ACTION" = stop ]; then
    stop
    exit 0
fi

# A server left from an interrupted run goes first.
stop
CUPSD=/usr/sbin/cupsd
[ -x "$CUPSD" ] || unavailable "cupsd is not installed (Debian package cups)"
command -v lpadmin >/dev/null 2>&1 || unavailable "lpadmin is not installed (Debian package cups-client)"

mkdir -p "$DIR/spool/tmp" "$DIR/cache" "$DIR/state" "$DIR/log" "$DIR/serverroot" "$DIR/out"
# Filters run as the lp user when the server runs as root: they must reach the spool.
chmod -R a+rwX "$DIR"
# Job numbers from a random start, so that files from earlier runs never pass for this run's.
echo "NextJobId $(( $(od -An -N3 -tu4 /dev/urandom | tr -d ' ') % 900000 + 100000 ))" \
    > "$DIR/cache/job.cache"

SERVERBIN=/usr/lib/cups
if [ "$(id -u)" -eq 0 ]; then
    PPD=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
    [ -f "$PPD" ] || unavailable "the cups-pdf printer is not installed (Debian package printer-driver-cups-pdf)"
    OUTPUT_DIR="$(getent passwd "$(id -un)" | cut -d: -f6)/PDF"
    DEVICE="cups-pdf:/"
    # pdftocairo keeps the text of the PDFs it turns into PostScript readable in the PDF that
    # cups-pdf makes of it; the default converter loses what the glyphs mean.
    MODEL="-P $PPD -o pdftops-renderer-default=pdftocairo"
else
    SERVERBIN="$DIR/bin"
    mkdir -p "$SERVERBIN/backend"
    for part in filter daemon cgi-bin monitor notifier driver; do
        [ -e "/usr/lib/cups/$part" ] && ln -s "/usr/lib/cups/$part" "$SERVERBIN/$part"
    done
    cat > "$SERVERBIN/backend/pdfdir" <<'BACKEND'
#!/bin/sh
# CUPS backend: copies each job's file (a PDF: the queue is raw) into the folder of its URI.
if [ $# -eq 0 ]; then
    echo 'file pdfdir "Unknown" "Folder of PDF files"'
    exit 0
fi
out=${DEVICE_URI#pdfdir:}
if [ $# -ge 6 ]; then cat "$6"; else cat; fi > "$out/.job_$1.pdf" && mv "$out/.job_$1.pdf" "$out/job_$1.pdf"
BACKEND
    chmod 755 "$SERVERBIN/backend/pdfdir"
    OUTPUT_DIR="$DIR/out"
    DEVICE="pdfdir:$DIR/out"
    MODEL="-m raw"
fi

cat > "$DIR/cups-files.conf" <<CONF
ServerRoot $DIR/serverroot
ServerBin $SERVERBIN
RequestRoot $DIR/spool
CacheDir $DIR/cache
StateDir $DIR/state
TempDir $DIR/spool/tmp
AccessLog $DIR/log/access_log
ErrorLog $DIR/log/error_log
PageLog $DIR/log/page_log
SystemGroup root lpadmin
CONF
cat > "$DIR/cupsd.conf" <<CONF
Listen $DIR/cups.sock
LogLevel info
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF

"$CUPSD" -f -c "$DIR/cupsd.conf" -s "$DIR/cups-files.conf" </dev/null >"$DIR/log/cupsd.out" 2>&1 &
echo $! > "$DIR/cupsd.pid"
for _ in $(seq 100); do
    [ -S "$DIR/cups.sock" ] && break
    sleep 0.1
done
if [ ! -S "$DIR/cups.sock" ]; then
    reason="cupsd did not start: $(tail -n 3 "$DIR/log/cupsd.out" "$DIR/log/error_log" 2>/dev/null | tr '\n' ' ')"
    stop
    unavailable "$reason"
fi

export CUPS_SERVER="$DIR/cups.sock"
# shellcheck disable=SC2086 # MODEL is several words
if [ -n "$QUEUE" ] && {
    ! lpadmin -p "$QUEUE" -E -v "$DEVICE" $MODEL 2>"$DIR/log/lpadmin.out" ||
    ! lpadmin -p "$SECOND_QUEUE" -E -v "$DEVICE" $MODEL 2>>"$DIR/log/lpadmin.out" ||
    ! lpadmin -d "$QUEUE" 2>>"$DIR/log/lpadmin.out"; }; then
    reason="lpadmin could not make the queues: $(cat "$DIR/log/lpadmin.out")"
    stop
    unavailable "$reason"
fi
mkdir -p "$OUTPUT_DIR" 2>/dev/null
printf 'QUEUE=%s\nSECOND_QUEUE=%s\nDEVICE=%s\nOUTPUT_DIR=%s\n' \
    "$QUEUE" "$SECOND_QUEUE" "$DEVICE" "$OUTPUT_DIR" > "$DIR/fixture.env"
echo "CUPS print server for the tests at $DIR/cups.sock: queues ${QUEUE:-none}${SECOND_QUEUE:+ and $SECOND_QUEUE}, PDFs in $OUTPUT_DIR"
