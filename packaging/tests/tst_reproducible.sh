#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vostrelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program and its Debian package twice from the same sources, each time in a copy of the
# source tree in a folder of another name (and length), one after the other, and checks that the
# two packages are the same bytes. The compiler cache is off, as it would hand the second build the
# first one's objects; the release preset builds the program alone. SOURCE_DATE_EPOCH, where it is
# not set, is the time of the checkout's last commit, as the build scripts set it.
#
#   tst_reproducible.sh CMAKE CPACK SOURCE_DIR VERSION
#
# VOSTRELLE_JOBS sets the number of compile jobs (the machine's processors by default, at most 8).
set -euo pipefail

cmake=$1 cpack=$2 source=$3 version=$4
# shellcheck source=../../tools/source-date-epoch.sh
. "$source/tools/source-date-epoch.sh"
jobs=${VOSTRELLE_JOBS:-$(($(nproc) < 8 ? $(nproc) : 8))}

work=$(mktemp -d "${TMPDIR:-/tmp}/vostrelle-reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The files of the source tree as they are in the checkout (the tracked ones and the new ones git
# does not ignore), or, outside git, the whole tree but its build folders.
copy_sources() {
    mkdir -p "$1"
    if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        (cd "$source" && git ls-files -z --cached --others --exclude-standard |
            while IFS= read -r -d '' f; do if [[ -e $f ]]; then printf '%s\0' "$f"; fi; done |
            tar --null -T - -cf -) | tar -xf - -C "$1"
    else
        tar -C "$source" --exclude=./build --exclude=./out -cf - . | tar -xf - -C "$1"
    fi
}

# One build, in the copy of the sources in that folder: configured, built and packaged; the
# package's path is printed.
build() {
    local tree=$work/$1
    if ! (cd "$tree/src" &&
        env -u CMAKE_CXX_COMPILER_LAUNCHER "$cmake" --preset release -DVOSTRELLE_CCACHE=OFF &&
        "$cmake" --build --preset release -j "$jobs" &&
        "$cpack" --config build/release/CPackConfig.cmake -G DEB -B "$tree/out") \
        >"$tree/build.log" 2>&1; then
        tail -n 40 "$tree/build.log" >&2
        echo "FAIL the build in $tree" >&2
        return 1
    fi
    echo "$tree/out/vostrelle_${version}_$(dpkg --print-architecture).deb"
}

# Both copies are taken at the start, so that they hold the same sources; the second one's files
# are given the time of its build, after the first build, as a later checkout would have them.
copy_sources "$work/a/src"
copy_sources "$work/second-build-folder/src"
begin=$SECONDS
first=$(build a)
find "$work/second-build-folder/src" -exec touch {} +
second=$(build second-build-folder)
seconds=$((SECONDS - begin))

if cmp -s "$first" "$second"; then
    echo "ok   two builds in folders of other names give the same $(basename "$first")" \
        "($(stat -c %s "$first") bytes, $seconds s with $jobs jobs)"
    exit 0
fi

# What differs: the members of the archive, the files' metadata, and the files themselves.
echo "FAIL the two builds give different packages: $first and $second"
for deb in "$first" "$second"; do
    dir=${deb%.deb}
    mkdir -p "$dir"
    (cd "$dir" && ar x "$deb" && ar tv "$deb" >members.txt &&
        tar -tvf data.tar.* >data.txt && tar -tvf control.tar.* >control.txt)
    dpkg-deb -R "$deb" "$dir/tree"
done
for list in members data control; do
    diff -u "${first%.deb}/$list.txt" "${second%.deb}/$list.txt" || true
done
diff -rq "${first%.deb}/tree" "${second%.deb}/tree" || true
exit 1
