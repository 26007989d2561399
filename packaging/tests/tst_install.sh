#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vostrelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh prefix and checks that it is a desktop application: exactly the
# expected files, in place, under one application id, with a desktop entry and AppStream metadata
# (naming the program's licence) that the freedesktop.org and AppStream validators accept without
# a remark, even a pedantic one, and the manual page in English and in French.
#
#   tst_install.sh CMAKE BUILD_DIR PACKAGING_DIR APP_ID VERSION LICENSE
set -euo pipefail

cmake=$1 build=$2 packaging=$3 app_id=$4 version=$5 license=$6

failures=0
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

if ! "$cmake" --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1; then
    cat "$prefix.log"
    rm -f "$prefix.log"
    echo "FAIL cmake --install"
    exit 1
fi
rm -f "$prefix.log"

desktop=share/applications/$app_id.desktop
metainfo=share/metainfo/$app_id.metainfo.xml
icons=()
for dir in "$packaging"/icons/hicolor/*/; do
    icons+=("share/icons/hicolor/$(basename "$dir")/apps/$app_id.png")
done

# Exactly these files, nothing more.
expected=$(printf '%s\n' bin/vostrelle "$desktop" "$metainfo" share/doc/vostrelle/fonts-OFL.txt \
    share/doc/vostrelle/copyright share/doc/vostrelle/changelog.gz share/man/man1/vostrelle.1.gz \
    share/man/fr/man1/vostrelle.1.gz "${icons[@]}" | sort)
installed=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)
if [[ "$installed" != "$expected" ]]; then
    fail "installed files differ from the expected ones:"
    diff <(echo "$expected") <(echo "$installed") || true
fi

# The program: executable, and every library it needs is found.
if [[ -x "$prefix/bin/vostrelle" ]]; then
    missing=$(ldd "$prefix/bin/vostrelle" | grep 'not found' || true)
    [[ -z "$missing" ]] || fail "bin/vostrelle: libraries not found: $missing"
else
    fail "bin/vostrelle is not an executable"
fi

# The files that come from the source tree are installed as they are.
cmp -s "$packaging/$app_id.desktop" "$prefix/$desktop" || fail "$desktop differs from the source"
cmp -s "$packaging/$app_id.metainfo.xml" "$prefix/$metainfo" || fail "$metainfo differs from the source"
for icon in "${icons[@]}"; do
    cmp -s "$packaging/icons/${icon#share/icons/}" "$prefix/$icon" || fail "$icon differs from the source"
done
[[ " ${icons[*]} " == *" share/icons/hicolor/32x32/apps/$app_id.png "* ]] ||
    fail "no 32x32 icon"
((${#icons[@]} >= 2)) || fail "no icon larger than 32x32"

# The desktop entry: valid, without even a hint, and naming the program and the icon by their id.
if [[ -f "$prefix/$desktop" ]]; then
    report=$(desktop-file-validate "$prefix/$desktop" 2>&1) || fail "desktop-file-validate failed"
    [[ -z "$report" ]] || fail "desktop-file-validate: $report"
    key() { sed -n "s/^$1=//p" "$prefix/$desktop"; }
    [[ "$(key Exec)" == vostrelle ]] || fail "desktop entry: Exec is '$(key Exec)'"
    [[ "$(key Icon)" == "$app_id" ]] || fail "desktop entry: Icon is '$(key Icon)'"
    PATH="$prefix/bin" command -v "$(key Exec)" >/dev/null ||
        fail "desktop entry: Exec '$(key Exec)' is not in the installed bin/"
fi

# The metadata: valid, without even a pedantic remark, under the same id, launching that desktop
# entry, released as this version. The validator is kept off the network (--no-net): the machine
# that runs the tests may have none, so the addresses it gives (the home page, the screenshot) are
# checked for their form only.
if [[ -f "$prefix/$metainfo" ]]; then
    report=$(appstreamcli validate --pedantic --no-net "$prefix/$metainfo" 2>&1) ||
        fail "appstreamcli validate failed"
    ! grep -qE '^[EWIP]: ' <<<"$report" || fail "appstreamcli validate --pedantic: $report"
    # The whole tree as a software centre sees it: metadata, desktop entry and icons together.
    report=$(appstreamcli validate-tree --pedantic --no-net "$prefix" 2>&1) ||
        fail "appstreamcli validate-tree failed"
    ! grep -qE '^[EWIP]: ' <<<"$report" || fail "appstreamcli validate-tree --pedantic: $report"
    grep -q "<id>$app_id</id>" "$prefix/$metainfo" || fail "metainfo: id is not $app_id"
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$prefix/$metainfo" ||
        fail "metainfo: the launchable is not $app_id.desktop"
    grep -q '<content_rating type="oars-' "$prefix/$metainfo" || fail "metainfo: no content rating"
    grep -q "<project_license>$license</project_license>" "$prefix/$metainfo" ||
        fail "metainfo: the project's licence is not $license"
    newest=$(grep -o '<release [^>]*>' "$prefix/$metainfo" | head -n 1)
    [[ "$newest" == *"version=\"$version\""* ]] ||
        fail "metainfo: the newest release ($newest) is not version $version"
fi

if ((failures)); then
    echo "$failures check(s) failed"
    exit 1
fi
echo "ok   installed tree of $app_id $version"
