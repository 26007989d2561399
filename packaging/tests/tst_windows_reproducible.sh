#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vostrelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Packs the Windows build twice, a few seconds apart, into two folders of different names, and
# checks that the two zips and the two installers are the same bytes: the times they record are
# SOURCE_DATE_EPOCH's (where it is not set, the last commit's time, as the build scripts set it),
# not those of the packing. The compiled program's own reproducibility takes two builds, checked
# by hand (README.md, "Windows").
#
#   tst_windows_reproducible.sh CPACK BUILD_DIR SOURCE_DIR
set -euo pipefail

cpack=$1 build=$2 source=$3
# shellcheck source=../../tools/source-date-epoch.sh
. "$source/tools/source-date-epoch.sh"
if [[ -z ${SOURCE_DATE_EPOCH:-} ]]; then
    echo "FAIL no SOURCE_DATE_EPOCH, and no commit to take it from in $source"
    exit 1
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/vostrelle-windows-packages.XXXXXX")
trap 'rm -rf "$work"' EXIT

for out in a second-packing; do
    if ! "$cpack" --config "$build/CPackConfig.cmake" -G "ZIP;NSIS" -B "$work/$out" \
        >"$work/$out.log" 2>&1; then
        cat "$work/$out.log"
        echo "FAIL cpack into $work/$out"
        exit 1
    fi
    sleep 2
done

failures=0
for package in "$work"/a/vostrelle-*.zip "$work"/a/vostrelle-*.exe; do
    name=$(basename "$package")
    if [[ ! -f $work/second-packing/$name ]]; then
        echo "FAIL the second packing made no $name"
        failures=$((failures + 1))
    elif ! cmp "$package" "$work/second-packing/$name"; then
        echo "FAIL the two packings give different ${name}s"
        failures=$((failures + 1))
    else
        echo "ok   $name: the same $(stat -c %s "$package") bytes"
    fi
done
exit $((failures > 0))
