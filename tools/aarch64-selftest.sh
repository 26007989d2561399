#!/usr/bin/env bash
# The software extended reals on a machine that needs them: configures the simulation's core for
# aarch64 (whose long double is IEEE quadruple precision, not the x87 format, so that the configure
# step must choose the software type by itself), cross-builds the Qt-free self-test of
# tests/tst_softext.cpp with it, and runs it under qemu's user-mode emulation. The self-test checks
# the digests of more than ten million software results recorded against the x87, crafted cases
# with known results, and the golden trajectory replayed with the program's own step.
#
# Needs the Debian packages g++-aarch64-linux-gnu and qemu-user (with cmake and ninja-build).
# Usage: tools/aarch64-selftest.sh [build folder]   (default: build/aarch64-selftest)
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
build_dir=${1:-build/aarch64-selftest}
cxx=aarch64-linux-gnu-g++
qemu=qemu-aarch64
sysroot=/usr/aarch64-linux-gnu

for tool in "$cxx" "$qemu" cmake ninja; do
    if ! command -v "$tool" >/dev/null; then
        echo "aarch64-selftest: $tool is missing (apt-get install g++-aarch64-linux-gnu qemu-user" \
             "cmake ninja-build)" >&2
        exit 2
    fi
done

# A project of its own around orbit/CMakeLists.txt: the program's root project needs Qt, which the
# cross sysroot does not have, and the core of the simulation does not.
project_dir=$build_dir/project
mkdir -p "$project_dir"
cat >"$project_dir/CMakeLists.txt" <<EOF
cmake_minimum_required(VERSION 3.25)
project(VostrelleAarch64SelfTest LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
# The same warnings and floating-point rules as the program's build.
add_library(vostrelle_options INTERFACE)
target_compile_options(vostrelle_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -ffp-contract=off -fno-fast-math -Werror)
add_subdirectory("$source_dir/orbit" orbit)
target_include_directories(orbit_core PUBLIC "$source_dir")
add_executable(softext_selftest "$source_dir/tests/tst_softext.cpp")
target_compile_definitions(softext_selftest PRIVATE VOSTRELLE_SOFTEXT_SELFTEST)
target_link_libraries(softext_selftest PRIVATE orbit_core vostrelle_options)
EOF

configure_log=$build_dir/configure.log
cmake -S "$project_dir" -B "$build_dir/cmake" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_SYSTEM_NAME=Linux -DCMAKE_SYSTEM_PROCESSOR=aarch64 \
    -DCMAKE_CXX_COMPILER="$cxx" \
    -DVOSTRELLE_EXTENDED=AUTO >"$configure_log"
if ! grep -q "Extended reals: software" "$configure_log"; then
    echo "aarch64-selftest: the configure step did not choose the software extended reals:" >&2
    cat "$configure_log" >&2
    exit 1
fi
echo "aarch64: the configure step chose the software extended reals"

build_log=$build_dir/build.log
if ! cmake --build "$build_dir/cmake" --target softext_selftest >"$build_log" 2>&1; then
    cat "$build_log" >&2
    exit 1
fi
"$qemu" -L "$sysroot" "$build_dir/cmake/softext_selftest"
