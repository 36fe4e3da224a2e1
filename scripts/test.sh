#!/usr/bin/env bash
# Installs what the project and its tests need, builds everything and runs every test.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
build "${PACKAGE_TOOLS[@]}" "${TEST_PACKAGES[@]}"
cd "$BUILD"
ctest --output-on-failure -j"$(nproc)"
