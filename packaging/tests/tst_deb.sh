#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vostrelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package from the build and checks it without installing it: its files, their
# modes and owner, its control fields (the library dependencies among them), that the program
# it holds finds every library it needs, that lintian finds nothing wrong with it, and that apt
# could install it on this machine.
#
#   tst_deb.sh CPACK BUILD_DIR PACKAGING_DIR APP_ID VERSION
set -euo pipefail

cpack=$1 build=$2 packaging=$3 app_id=$4 version=$5

failures=0
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAIL cpack"
    exit 1
fi
deb=$work/out/vostrelle_${version}_$(dpkg --print-architecture).deb
if [[ ! -f "$deb" ]]; then
    cat "$work/cpack.log"
    echo "FAIL no $(basename "$deb") among: $(ls "$work/out")"
    exit 1
fi

# Contents: exactly these files, owned by root; the program executable, the data read-only.
icons=()
for dir in "$packaging"/icons/hicolor/*/; do
    icons+=("usr/share/icons/hicolor/$(basename "$dir")/apps/$app_id.png")
done
expected=$(printf '%s\n' usr/bin/vostrelle "usr/share/applications/$app_id.desktop" \
    "usr/share/metainfo/$app_id.metainfo.xml" usr/share/doc/vostrelle/fonts-OFL.txt \
    usr/share/doc/vostrelle/copyright usr/share/doc/vostrelle/changelog.gz \
    usr/share/man/man1/vostrelle.1.gz usr/share/man/fr/man1/vostrelle.1.gz "${icons[@]}" | sort)
listing=$(dpkg-deb -c "$deb")
files=$(awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' <<<"$listing" | sort)
if [[ "$files" != "$expected" ]]; then
    fail "package files differ from the expected ones:"
    diff <(echo "$expected") <(echo "$files") || true
fi
while read -r mode owner _ _ _ path _; do
    path=${path#./}
    case $mode in
        d*) want=drwxr-xr-x ;;
        *) [[ $path == usr/bin/* ]] && want=-rwxr-xr-x || want=-rw-r--r-- ;;
    esac
    [[ $mode == "$want" ]] || fail "$path: mode $mode, not $want"
    [[ $owner == root/root ]] || fail "$path: owner $owner, not root/root"
done <<<"$listing"
[[ " ${icons[*]} " == *" usr/share/icons/hicolor/32x32/apps/$app_id.png "* ]] || fail "no 32x32 icon"

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[[ "$(field Package)" == vostrelle ]] || fail "Package is '$(field Package)'"
[[ "$(field Version)" == "$version" ]] || fail "Version is '$(field Version)', not $version"
[[ "$(field Architecture)" == "$(dpkg --print-architecture)" ]] ||
    fail "Architecture is '$(field Architecture)'"
[[ -n "$(field Maintainer)" ]] || fail "no Maintainer"
[[ -n "$(field Section)" ]] || fail "no Section"
description=$(field Description)
[[ -n "$description" && $(wc -l <<<"$description") -ge 2 ]] ||
    fail "Description has no synopsis and long description: '$description'"
awk 'length > 80 { exit 1 }' <<<"$description" || fail "Description has lines over 80 columns"
depends=$(field Depends)
# What dpkg-shlibdeps finds in the program: the Qt libraries it links, with their versions.
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libc6; do
    [[ ", $depends" == *", $lib ("* ]] || fail "Depends lacks $lib: '$depends'"
done

# Qt's translations give Qt's own texts in the program's language.
[[ ", $(field Recommends)," == *", qt6-translations-l10n,"* ]] ||
    fail "Recommends lacks qt6-translations-l10n: '$(field Recommends)'"

# The fonts of the layout are built in: no fonts package is asked for.
for relation in Depends Recommends; do
    [[ ", $(field "$relation")" != *", fonts-"* ]] ||
        fail "$relation names a fonts package: '$(field "$relation")'"
done

# The files as unpacked: the program finds its libraries; the rest is the source tree's.
root=$work/root
dpkg-deb -x "$deb" "$root"
if [[ -x "$root/usr/bin/vostrelle" ]]; then
    missing=$(ldd "$root/usr/bin/vostrelle" | grep 'not found' || true)
    [[ -z "$missing" ]] || fail "usr/bin/vostrelle: libraries not found: $missing"
    ! readelf -d "$root/usr/bin/vostrelle" | grep -qE 'RPATH|RUNPATH' ||
        fail "usr/bin/vostrelle has a run path"
fi
cmp -s "$packaging/$app_id.desktop" "$root/usr/share/applications/$app_id.desktop" ||
    fail "the desktop entry differs from the source"
cmp -s "$packaging/$app_id.metainfo.xml" "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
    fail "the metadata differ from the source"
for icon in "${icons[@]}"; do
    cmp -s "$packaging/icons/${icon#usr/share/icons/}" "$root/$icon" || fail "$icon differs"
done

# The changelog and the manual pages are those of the source, compressed; the changelog's newest
# entry is this version.
for doc in usr/share/doc/vostrelle/changelog.gz:changelog \
    usr/share/man/man1/vostrelle.1.gz:vostrelle.1 \
    usr/share/man/fr/man1/vostrelle.1.gz:vostrelle.fr.1; do
    gzip -dc "$root/${doc%%:*}" 2>/dev/null | cmp -s - "$packaging/${doc#*:}" ||
        fail "${doc%%:*} is not $packaging/${doc#*:} compressed"
done
newest=$(gzip -dc "$root/usr/share/doc/vostrelle/changelog.gz" 2>/dev/null | head -n 1)
[[ $newest == "vostrelle ($version) "* ]] ||
    fail "the changelog's newest entry ($newest) is not version $version"

# lintian, Debian's own checks of a package: no error and no warning. Its informational tags
# (README.md, "Installing", says why those that remain do) are printed, not judged.
status=0
report=$(lintian --display-info --tag-display-limit 0 --fail-on none "$deb" 2>&1) || status=$?
report=$(grep -v '^running with root privileges' <<<"$report" || true)
[[ -z $report ]] || echo "$report"
((status == 0)) || fail "lintian ended with status $status"
! grep -qE '^[EW]: ' <<<"$report" || fail "lintian reports errors or warnings"

# apt, asked to simulate the installation, finds every dependency satisfiable here.
if ! report=$(apt-get install --simulate --no-install-recommends -o Debug::NoLocking=1 "$deb" 2>&1)
then
    echo "$report"
    fail "apt-get cannot install the package"
elif ! grep -q '^Inst vostrelle ' <<<"$report"; then
    echo "$report"
    fail "apt-get would not install the package"
fi

if ((failures)); then
    echo "$failures check(s) failed"
    exit 1
fi
echo "ok   $(basename "$deb"): $(wc -l <<<"$expected") files; Depends: $depends"
