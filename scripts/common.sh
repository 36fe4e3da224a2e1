# Shared by the set-up scripts: install what is missing from Debian's packages, then build.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD="$ROOT/build"

# Build and test dependencies; the desktop programs' come in with qt6-base-dev. Printing
# talks to CUPS and asks fontconfig for the printer font. The balance chart draws with Qt
# Charts, whose CMake files need Qt's OpenGL ones (Debian's qt6-charts-dev does not bring them
# in).
PACKAGES=(cmake g++ make python3 pkg-config qt6-base-dev qt6-svg-dev qt6-charts-dev
          libqt6opengl6-dev libgtest-dev libbenchmark-dev fonts-liberation libcups2-dev
          libfontconfig-dev)
# Making the Debian package (cpack -G DEB): dpkg-shlibdeps finds its dependencies, and CPack
# picks the programs out with file.
PACKAGE_TOOLS=(dpkg-dev file)
# Only the tests use these: the desktop's own checkers for the menu entries, the AppStream
# metainfo and the loan file type (xdg-mime reads the MIME database through mimetype), and man
# with col to render the manual pages; a print server with a PDF printer, and poppler's tools
# to read the PDFs it makes.
TEST_PACKAGES=(desktop-file-utils appstream libxml2-utils shared-mime-info xdg-utils
               libfile-mimeinfo-perl man-db bsdextrautils
               cups printer-driver-cups-pdf poppler-utils
               # What a screen reader reads of the running program: Xvfb, a session bus and
               # the accessibility bus, read from Python (tests/accessibility).
               xvfb dbus at-spi2-core gir1.2-atspi-2.0 python3-gi)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "Installing packages needs root: run this as root or install sudo." >&2
        exit 1
    fi
}

install_packages() {
    local missing=()
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing ${missing[*]}"
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
            "${missing[@]}" >/dev/null
    fi
}

build() {
    install_packages "${PACKAGES[@]}" "$@"
    cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$BUILD" -j"$(nproc)"
}
