# SPDX-FileCopyrightText: 2026 Vostrelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiles for Windows x86-64 with Debian's mingw-w64. The -posix compilers use winpthreads,
# which gives std::thread and std::mutex; their long double is the x87 80-bit format, as on Linux.
# Built programs run here under Wine, which ctest uses as the emulator.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${_mingw}-windres)

# Libraries and headers come from the mingw-w64 tree (and, added by Qt's own toolchain file, from
# the cross-built Qt); programs such as moc come from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(VOSTRELLE_WINE NAMES wine)
if(VOSTRELLE_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${VOSTRELLE_WINE})
endif()
