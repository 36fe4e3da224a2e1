#!/usr/bin/env bash
# Installs what the project needs, builds it and runs the main program.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
build
exec "$BUILD/cli/quorva-cli" show "$@"
