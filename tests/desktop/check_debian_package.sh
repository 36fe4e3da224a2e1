#!/usr/bin/env bash
# The Debian package: cpack makes quorvane_<version>_<arch>.deb holding exactly the installed
# files, with its library dependencies filled in. As root it is then installed into this
# machine, run from /usr/bin, asked about through the desktop's own tools (the loan file type,
# the program that opens it, the icons), and removed again with nothing left behind.
#   check_debian_package.sh BUILD-FOLDER installed-files.txt VERSION
# Not root: the package is built and inspected, and the test is skipped (exit 77) before the
# install, unless CI is set, where it fails instead so the install always runs there.
set -euo pipefail
build=$1
expected=$2
version=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/desktop-env.sh"
mkdir -p "$work/config"

skip() {
    if [ -n "${CI:-}" ]; then
        fail "$* (CI must install the package, so this fails there)"
    fi
    echo "SKIPPED: $*"
    exit 77
}

# The package and what it holds.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" ||
    { cat "$work/cpack.log"; fail "cpack could not make the package"; }
deb=$work/package/quorvane_${version}_$(dpkg --print-architecture).deb
test -f "$deb" || fail "cpack made no $(basename "$deb"): $(ls "$work/package")"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub("^\\./usr/", "", $6); print $6 }' | LC_ALL=C sort \
    > "$work/packaged.txt"
diff -u <(LC_ALL=C sort "$expected") "$work/packaged.txt" ||
    fail "The package's files differ from $expected (- missing, + not listed)"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6; do
    [[ ", $depends," == *", $library "* ]] || fail "Depends lacks $library: $depends"
done
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version is not $version"

# Installed into this machine.
[ "$(id -u)" -eq 0 ] || skip "installing the package needs root"
if dpkg-query -W -f='${Status}' quorvane 2>/dev/null | grep -q 'install ok installed'; then
    [ -n "${CI:-}" ] || skip "a quorvane package is installed here already; the test leaves it alone"
fi
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" \
    >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "apt-get could not install $deb"; }
dpkg-query -L quorvane > "$work/owned.txt"
removed=false
remove_package() {
    if ! $removed; then
        removed=true
        DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq quorvane >"$work/remove.log" 2>&1 ||
            { cat "$work/remove.log"; echo "apt-get could not remove quorvane"; return 1; }
    fi
}
trap 'remove_package; rm -rf "$work"' EXIT

for program in quorva quorvb quorva-cli; do
    [ "$(/usr/bin/$program --version)" = "$program (Quorvane) $version" ] ||
        fail "/usr/bin/$program --version says: $(/usr/bin/$program --version)"
done
XDG_CONFIG_HOME=$work/config /usr/bin/quorva-cli show "$work/files/house.AMT" > "$work/show.txt" ||
    fail "quorva-cli show failed: $(cat "$work/show.txt")"
grep -q '^Amount: 150000.00' "$work/show.txt" || fail "quorva-cli show printed: $(cat "$work/show.txt")"
for file in house.AMT no-extension; do
    type=$(xdg_mime /usr/share query filetype "$work/files/$file")
    [ "$type" = application/x-quorvane-loan ] || fail "xdg-mime says $file is $type"
done
opener=$(xdg_mime /usr/share query default application/x-quorvane-loan)
[ "$opener" = org.quorvane.Quorvane.desktop ] || fail "loans open with '$opener'"
for size in 16 22 24 32 48 64 128 256; do
    for icon in apps/org.quorvane.Quorvane apps/org.quorvane.Quorvling \
                mimetypes/application-x-quorvane-loan; do
        test -s "/usr/share/icons/hicolor/${size}x${size}/$icon.png" ||
            fail "no $icon icon at ${size}x${size}"
    done
done

# Removed, with nothing left behind.
remove_package
while IFS= read -r path; do
    if [ -e "$path" ] && [ ! -d "$path" ]; then
        fail "$path is left after removing the package"
    fi
done < "$work/owned.txt"
type=$(xdg_mime /usr/share query filetype "$work/files/no-extension")
[ "$type" != application/x-quorvane-loan ] || fail "the loan type outlived the package"
grep -qs 'quorvane' /usr/share/applications/mimeinfo.cache &&
    fail "the menu cache still names the program after removal"
echo "quorvane $version built, installed, run, asked about and removed"
