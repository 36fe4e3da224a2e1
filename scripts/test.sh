#!/usr/bin/env bash
# Installs what the project and its tests need, builds everything and runs every test: the
# normal build's suite, then the whole suite again in the sanitizer build (build-sanitize/),
# where any memory error, leak or undefined behaviour fails the test that ran into it.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
# Here the printing tests must run: a print server that cannot start fails them, not skips them.
export QUORVANE_REQUIRE_CUPS=1
timed "normal build" build "${PACKAGE_TOOLS[@]}" "${TEST_PACKAGES[@]}"
(cd "$BUILD" && timed "normal suite" ctest --output-on-failure -j"$(nproc)")
timed "sanitizer build" build_sanitized
(cd "$SANITIZE_BUILD" && timed "sanitizer suite" ctest --output-on-failure -j"$(nproc)")
