# SPDX-FileCopyrightText: 2026 Vostrelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack once it has installed the program's folder in its staging folder, before it packs
# it: every file and folder there takes the time SOURCE_DATE_EPOCH gives, where it is set, so that
# the times the zip and the installer record are the same in every build of the same sources
# (cmake --install gives each file its build's time).
# Where no touch command is (a build on Windows itself), the times stay the build's.
find_program(VOSTRELLE_TOUCH touch)
if(DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL ""
   AND VOSTRELLE_TOUCH)
    if(NOT IS_DIRECTORY "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
        message(FATAL_ERROR "cpack names no staging folder (CPACK_TEMPORARY_INSTALL_DIRECTORY is "
                            "'${CPACK_TEMPORARY_INSTALL_DIRECTORY}')")
    endif()
    file(GLOB_RECURSE vostrelle_staged LIST_DIRECTORIES true
         "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
    if(vostrelle_staged)
        execute_process(COMMAND "${VOSTRELLE_TOUCH}" --no-dereference
                                "--date=@$ENV{SOURCE_DATE_EPOCH}" ${vostrelle_staged}
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()
endif()
