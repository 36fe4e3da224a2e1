#!/usr/bin/env bash
# Fuzzes the core: builds the sanitizer build (clang, with the libFuzzer targets of tests/fuzz)
# and runs each target for a while from its seed corpus, two at a time.
#
#   scripts/fuzz.sh [--seconds N] [--seed S] [TARGET...]
#
# N is each target's time (default 600; CI runs 60, set in .ci/run); without TARGETs every target
# runs. S fixes libFuzzer's random seed, so that a run repeats the inputs of an earlier one as far
# as it gets (CI does this: a run that passed here passes there); without it each run tries new
# ones. Inputs that reach new code are kept in build-sanitize/fuzz/TARGET/found/ and used again
# by the next run; the seed corpus in tests/fuzz/corpus/ is only read. When a target fails, its
# log and the input that made it fail are in build-sanitize/fuzz/TARGET/: add that input to the
# target's corpus folder together with the fix, so its corpus test keeps it mended.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

seconds=600
seed=
while [ $# -gt 0 ]; do
    case $1 in
    --seconds) seconds=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    *) break ;;
    esac
done
wanted=("$@")

timed "sanitizer build" build_sanitized >&2

manifest="$SANITIZE_BUILD/tests/fuzz/fuzz-targets.txt"
runs="$SANITIZE_BUILD/fuzz"

# Fuzzes one target; its output goes to its log, and the last line of the log says how it went.
fuzz_target() {
    local name=$1 dictionary=$2
    shift 2
    local folder="$runs/$name"
    mkdir -p "$folder/found"
    rm -f "$folder"/crash-* "$folder"/leak-* "$folder"/timeout-* "$folder"/oom-*
    local options=(-max_total_time="$seconds" -timeout=25 -print_final_stats=1
                   -artifact_prefix="$folder/")
    [ "$dictionary" = "-" ] || options+=(-dict="$dictionary")
    [ -z "$seed" ] || options+=(-seed="$seed")
    if "$SANITIZE_BUILD/tests/fuzz/$name" "${options[@]}" "$folder/found" "$@" \
        >"$folder/log" 2>&1; then
        echo "passed" >"$folder/result"
    else
        echo "failed" >"$folder/result"
    fi
}

names=()
fuzz_start=$SECONDS
while IFS=$'\t' read -r name dictionary folders; do
    if [ ${#wanted[@]} -gt 0 ] && [[ " ${wanted[*]} " != *" $name "* ]]; then
        continue
    fi
    names+=("$name")
    IFS=$'\t' read -r -a corpus <<<"$folders"
    # Two at a time, one a core.
    while [ "$(jobs -rp | wc -l)" -ge 2 ]; do
        wait -n || true
    done
    echo "Fuzzing $name for $seconds s"
    fuzz_target "$name" "$dictionary" "${corpus[@]}" &
done <"$manifest"
wait
echo "== fuzzing: $((SECONDS - fuzz_start)) s"

if [ ${#names[@]} -eq 0 ]; then
    echo "No fuzz target named ${wanted[*]}; the targets are:" >&2
    cut -f1 "$manifest" >&2
    exit 2
fi

failed=0
for name in "${names[@]}"; do
    folder="$runs/$name"
    runs_done=$(sed -n 's/^stat::number_of_executed_units: *//p' "$folder/log" | tail -1)
    if [ "$(cat "$folder/result")" = "passed" ]; then
        echo "$name: ${runs_done:-?} inputs, no failure"
    else
        failed=1
        echo "$name: FAILED; from its log ($folder/log):"
        # From the first report on: a broken property, a sanitizer's or libFuzzer's own.
        first=$(grep -n -m1 -E 'Property failed|ERROR: |runtime error:' "$folder/log" | cut -d: -f1)
        sed -n "${first:-1},+40p" "$folder/log" | cut -c1-2000
        for input in "$folder"/crash-* "$folder"/leak-* "$folder"/timeout-* "$folder"/oom-*; do
            [ -e "$input" ] && echo "Run it again: $SANITIZE_BUILD/tests/fuzz/$name $input"
        done
    fi
done
exit "$failed"
