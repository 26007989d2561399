# SPDX-FileCopyrightText: 2026 Vostrelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build's own programs (the tests) run here under Wine: ctest starts each of them
# through a small script made below, which puts Qt's and the compiler's DLLs on Wine's search path
# and uses a Wine prefix of the build's own, made on first use without asking anything.
find_program(VOSTRELLE_WINE NAMES wine REQUIRED)
find_program(VOSTRELLE_WINEBOOT NAMES wineboot REQUIRED)
find_program(VOSTRELLE_WINESERVER NAMES wineserver REQUIRED)
set(VOSTRELLE_WINEPREFIX "${PROJECT_BINARY_DIR}/wine" CACHE PATH
    "The Wine prefix in which the Windows build's tests run")

# Folders of the DLLs: Qt's (beside Qt6Core.dll) and the compiler's runtime.
get_target_property(vostrelle_qtcore Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(vostrelle_qt_bin "${vostrelle_qtcore}" DIRECTORY)
set(vostrelle_dll_dirs "${vostrelle_qt_bin}")
foreach(name libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
                    OUTPUT_VARIABLE dll OUTPUT_STRIP_TRAILING_WHITESPACE)
    file(REAL_PATH "${dll}" dll)
    get_filename_component(dir "${dll}" DIRECTORY)
    list(APPEND vostrelle_dll_dirs "${dir}")
endforeach()
# Wine's drive Z: is the root of the file system here.
list(TRANSFORM vostrelle_dll_dirs PREPEND "Z:")
set(VOSTRELLE_WINEPATH "${vostrelle_dll_dirs}")
set(VOSTRELLE_WINE_FONTDIR "Z:${PROJECT_SOURCE_DIR}/resources/fonts")

configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${PROJECT_BINARY_DIR}/wine-run.sh
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE @ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run.sh)
