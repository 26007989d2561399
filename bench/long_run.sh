#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vostrelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the long-run benchmark and runs it in a private X server: the program's window over a
# million ticks (or as many as given), with the growth of its memory, open file handles and
# threads after the warm-up.
#
#   bench/long_run.sh [--fast] [ticks] [build-dir]
#
# --fast: ticks back to back, a few seconds for a million; without it the program's own 1 ms
# clock drives the run (about 17 minutes). build-dir: as for bench/run.sh.
set -euo pipefail

args=()
build=
for arg in "$@"; do
    if [[ $arg == --fast || $arg =~ ^[0-9]+$ ]]; then
        args+=("$arg")
    elif [[ -z $build && $arg != -* ]]; then
        build=$arg
    else
        echo "usage: $0 [--fast] [ticks] [build-dir]" >&2
        exit 64
    fi
done
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/deps.sh" --bench

bench_target=vostrelle_bench_long_run
# shellcheck source=bench/setup.sh
source "$root/bench/setup.sh"

echo "Display $DISPLAY, $(nproc) cores, $(uname -r)"
"$build/bench/vostrelle_bench_long_run" "${args[@]}"
