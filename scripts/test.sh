#!/usr/bin/env bash
# Installs what the project and its tests need, builds everything and runs every test.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
build "${PACKAGE_TOOLS[@]}" "${TEST_PACKAGES[@]}"
# Here the printing tests must run: a print server that cannot start fails them, not skips them.
export QUORVANE_REQUIRE_CUPS=1
cd "$BUILD"
ctest --output-on-failure -j"$(nproc)"
