# SPDX-FileCopyrightText: 2026 Vostrelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2154,SC2034
# Shared by the benchmark scripts, sourced with $root (the sources), $build (a build folder, or
# empty for the release preset's own) and $bench_target (what to build) set: builds the target
# and starts a private X server, which is stopped again when the script exits. Sets $work (a
# scratch folder), $bin (where the benchmarks are), and DISPLAY for the programs it runs.

work=$(mktemp -d)
xpid=
cleanup() {
    if [[ -n $xpid ]]; then
        kill "$xpid" 2>/dev/null || true
        wait "$xpid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# The build's output is shown only when it fails.
log=$work/build.log
failed() {
    cat "$log" >&2
    exit 1
}
# A folder given is taken from where the script was started; one that exists is built from the
# sources it was configured with (another checkout, a merged tree), one that does not is made
# from these.
if [[ -z $build ]]; then
    build=$root/build/release
    (cd "$root" && cmake --preset release) >"$log" 2>&1 || failed
else
    build=$(realpath -m "$build")
    if [[ ! -f $build/CMakeCache.txt ]]; then
        (cd "$root" && cmake --preset release -B "$build" -DVOSTRELLE_TESTS=OFF) >"$log" 2>&1 ||
            failed
    fi
fi
cmake --build "$build" --target "$bench_target" >>"$log" 2>&1 || failed
bin=$build/bench

# The server picks a display that no other server holds and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
xpid=$!
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
if [[ ! -s $work/display ]]; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
