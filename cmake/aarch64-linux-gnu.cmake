# SPDX-FileCopyrightText: 2026 Vostrelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building for Linux on aarch64 with Debian's cross compiler (g++-aarch64-linux-gnu). The
# tests run under qemu's user-mode emulation (qemu-user), with the target's libraries from the
# cross compiler's folder. Used by the `aarch64` preset, which builds the simulation and its
# Qt-free tests: this machine has no Qt for aarch64.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(vostrelle_target_root /usr/aarch64-linux-gnu)

find_program(VOSTRELLE_AARCH64_CXX aarch64-linux-gnu-g++)
find_program(VOSTRELLE_AARCH64_QEMU qemu-aarch64)
if(NOT VOSTRELLE_AARCH64_CXX OR NOT VOSTRELLE_AARCH64_QEMU)
    message(FATAL_ERROR "The aarch64 build needs aarch64-linux-gnu-g++ and qemu-aarch64 "
                        "(apt-get install g++-aarch64-linux-gnu qemu-user, or tools/deps.sh --test)")
endif()
set(CMAKE_CXX_COMPILER ${VOSTRELLE_AARCH64_CXX})

# ctest runs every test program through this, and so does any try_run.
set(CMAKE_CROSSCOMPILING_EMULATOR ${VOSTRELLE_AARCH64_QEMU} -L ${vostrelle_target_root})

# Libraries, headers and packages of the target only; programs of this machine.
set(CMAKE_FIND_ROOT_PATH ${vostrelle_target_root})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
