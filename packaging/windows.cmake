# SPDX-FileCopyrightText: 2026 Vostrelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installing the Windows program: the .exe with every DLL and plugin it needs beside it, so that
# the installed folder runs as it is (on Windows, or here under Wine); CPack zips the same folder.
#
# The Qt libraries and plugins are those of the Qt the build uses (from Debian, the one that
# tools/windows.sh cross-builds); the C++ runtime is the compiler's. Qt finds its plugins in the
# folders beside the program.

install(TARGETS vostrelle RUNTIME DESTINATION .)

# Qt's DLLs: the libraries the program links, and the plugins it loads: the Windows platform, the
# native styles, and the ICO reader that reads the window icon.
set(vostrelle_qt_libraries Qt6::Core Qt6::Gui Qt6::Widgets)
set(vostrelle_qt_plugins
    platforms Qt6::QWindowsIntegrationPlugin
    styles Qt6::QWindowsVistaStylePlugin
    imageformats Qt6::QICOPlugin)
foreach(library IN LISTS vostrelle_qt_libraries)
    install(IMPORTED_RUNTIME_ARTIFACTS ${library} RUNTIME DESTINATION . LIBRARY DESTINATION .)
endforeach()
while(vostrelle_qt_plugins)
    list(POP_FRONT vostrelle_qt_plugins folder plugin)
    if(NOT TARGET ${plugin})
        message(FATAL_ERROR "The Qt for Windows in use has no ${plugin}")
    endif()
    install(IMPORTED_RUNTIME_ARTIFACTS ${plugin} LIBRARY DESTINATION ${folder}
                                                 RUNTIME DESTINATION ${folder})
endwhile()

# Qt's own texts (a scroll bar's menu, the error box's buttons) in each language the program
# speaks: French, its own, and the language of each of its translations but English, Qt's own, so
# that a translation added to resources/translations/ brings Qt's along. The program loads them
# from Qt's translations folder, which for a program with Qt's DLLs beside it is the folder
# `translations` beside it. They are Debian's (qt6-translations-l10n, of the same Qt 6.4.2 as the
# DLLs) for the cross build, the Qt's own elsewhere; qtbase_<language>.qm is looked for by the
# language's full name ("pt_BR"), then its first part, as the program looks for it, and a language
# that Qt has no translation for keeps Qt's English.
if(MINGW)
    set(vostrelle_qt_translations_default /usr/share/qt6/translations)
else()
    set(vostrelle_qt_translations_default "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}")
endif()
set(VOSTRELLE_QT_TRANSLATIONS "${vostrelle_qt_translations_default}" CACHE PATH
    "The folder of Qt's own translations (qtbase_<language>.qm) that the Windows program ships")
file(GLOB vostrelle_own_translations CONFIGURE_DEPENDS
     "${PROJECT_SOURCE_DIR}/resources/translations/vostrelle_*.ts")
set(vostrelle_languages fr)
foreach(ts IN LISTS vostrelle_own_translations)
    get_filename_component(language "${ts}" NAME_WE)
    string(REGEX REPLACE "^vostrelle_" "" language "${language}")
    list(APPEND vostrelle_languages ${language})
endforeach()
list(REMOVE_ITEM vostrelle_languages en)
list(REMOVE_DUPLICATES vostrelle_languages)
string(REGEX REPLACE "^\\./" "" vostrelle_translations_folder "${QT6_INSTALL_TRANSLATIONS}")
set(VOSTRELLE_QT_TRANSLATION_FILES)
foreach(language IN LISTS vostrelle_languages)
    string(REGEX REPLACE "_.*" "" first_part "${language}")
    set(found)
    foreach(name IN ITEMS ${language} ${first_part})
        if(NOT found AND EXISTS "${VOSTRELLE_QT_TRANSLATIONS}/qtbase_${name}.qm")
            set(found "${VOSTRELLE_QT_TRANSLATIONS}/qtbase_${name}.qm")
        endif()
    endforeach()
    if(found)
        get_filename_component(name "${found}" NAME)
        install(FILES "${found}" DESTINATION ${vostrelle_translations_folder})
        list(APPEND VOSTRELLE_QT_TRANSLATION_FILES
             "${vostrelle_translations_folder}/${name}=${found}")
    elseif(language STREQUAL "fr")
        message(FATAL_ERROR "No Qt translation for French in ${VOSTRELLE_QT_TRANSLATIONS} "
                            "(tools/deps.sh --windows installs qt6-translations-l10n)")
    else()
        message(STATUS "Qt has no translation for ${language}: its texts stay in English there")
    endif()
endforeach()

# The compiler's runtime, which the program and Qt's DLLs load.
if(MINGW)
    # mingw-w64's C++ runtime, libgcc and winpthreads, where the compiler finds them.
    set(VOSTRELLE_WINDOWS_RUNTIME)
    foreach(name libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
                        OUTPUT_VARIABLE dll OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT IS_ABSOLUTE "${dll}" OR NOT EXISTS "${dll}")
            message(FATAL_ERROR "The compiler's runtime has no ${name}")
        endif()
        file(REAL_PATH "${dll}" dll)
        list(APPEND VOSTRELLE_WINDOWS_RUNTIME ${dll})
    endforeach()
    install(FILES ${VOSTRELLE_WINDOWS_RUNTIME} DESTINATION .)
else()
    # Visual C++'s redistributable DLLs.
    set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION .)
    include(InstallRequiredSystemLibraries)
endif()

# `cmake --install --strip` strips the program only; the DLLs beside it lose their symbols too
# (the compiler's C++ runtime is shipped with them), which takes the folder to a third.
install(CODE "set(vostrelle_strip \"${CMAKE_STRIP}\")")
install(CODE [[
    if(CMAKE_INSTALL_DO_STRIP AND vostrelle_strip)
        file(GLOB_RECURSE dlls "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/*.dll"
                                "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/*.exe")
        foreach(dll IN LISTS dlls)
            execute_process(COMMAND "${vostrelle_strip}" --strip-unneeded "${dll}"
                            COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    endif()
]])

# The texts of the licences of everything the folder holds, in licenses\ beside the program: the
# program's own (the GPL version 3, the LICENSE of its source), and each of the others as a Debian
# package installs it: the fonts' (Liberation, from fonts-liberation2: its OFL and its copyright
# file) and, cross-built from Debian, Qt's (the LGPL version 3 and the GPL version 3 it builds on,
# and the copyright file of the qt6-base source the DLLs are built from, and that of Qt's
# translations, under the GPL version 3 with the Qt Company's exception) and the compiler's
# runtime (libstdc++ and libgcc: the GPL version 3 with the GCC Runtime Library Exception;
# winpthreads and mingw-w64's start-up code in the program: mingw-w64's terms).
set(vostrelle_licenses
    "${PROJECT_SOURCE_DIR}/LICENSE" GPL-3.txt
    "${PROJECT_SOURCE_DIR}/resources/fonts/OFL.txt" fonts-OFL.txt
    "${PROJECT_SOURCE_DIR}/resources/fonts/copyright" fonts-copyright.txt)
if(MINGW)
    list(APPEND vostrelle_licenses
        /usr/share/common-licenses/LGPL-3 LGPL-3.txt
        /usr/share/doc/libqt6core6/copyright Qt-copyright.txt
        /usr/share/doc/qt6-translations-l10n/copyright Qt-translations-copyright.txt
        /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright GCC-runtime-copyright.txt
        /usr/share/doc/mingw-w64-x86-64-dev/copyright mingw-w64-copyright.txt)
endif()
set(VOSTRELLE_LICENSE_FILES)
while(vostrelle_licenses)
    list(POP_FRONT vostrelle_licenses file name)
    if(NOT EXISTS "${file}")
        message(FATAL_ERROR "No licence text at ${file} (tools/deps.sh --windows installs it)")
    endif()
    install(FILES "${file}" DESTINATION licenses RENAME "${name}")
    list(APPEND VOSTRELLE_LICENSE_FILES "${name}=${file}")
endwhile()
if(MINGW)
    # What each text covers, for a reader on Windows (CRLF line ends).
    configure_file(windows-licenses.txt.in "${CMAKE_CURRENT_BINARY_DIR}/README.txt" @ONLY
                   NEWLINE_STYLE CRLF)
    install(FILES "${CMAKE_CURRENT_BINARY_DIR}/README.txt" DESTINATION licenses)
endif()

# The zip, of the same folder under the program's name and version, and the installer (CPack's NSIS
# generator, with the makensis of Debian's nsis): a 64-bit installer that puts the folder in
# Program Files, the program in the Start menu (its icon is the program's) and among the
# installed programs (name, version, publisher, icon, size), with an uninstaller that removes what
# it installed and nothing else. Both run silently with /S.
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME vostrelle)
set(CPACK_PACKAGE_VENDOR "${VOSTRELLE_PUBLISHER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_SYSTEM_NAME windows-x86_64)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_SOURCE_DIR}/windows-cpack.cmake")
# The zip and the installer record each file's time: that of SOURCE_DATE_EPOCH, where it is set.
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_SOURCE_DIR}/windows-cpack-times.cmake")

set(CPACK_PACKAGE_INSTALL_DIRECTORY "${VOSTRELLE_PRODUCT_NAME}")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "${VOSTRELLE_PRODUCT_NAME}")
set(CPACK_NSIS_PACKAGE_NAME "${VOSTRELLE_PRODUCT_NAME}")
set(CPACK_NSIS_DISPLAY_NAME "${VOSTRELLE_PRODUCT_NAME}")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_PACKAGE_EXECUTABLES vostrelle "${VOSTRELLE_PRODUCT_NAME}")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALLED_ICON_NAME vostrelle.exe)
set(CPACK_NSIS_MUI_ICON "${PROJECT_SOURCE_DIR}/resources/vostrelle.ico")
set(CPACK_NSIS_MUI_UNIICON "${PROJECT_SOURCE_DIR}/resources/vostrelle.ico")
set(CPACK_NSIS_URL_INFO_ABOUT "${VOSTRELLE_HOMEPAGE}")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# The installer shows the program's licence, the GPL, on a page of its own before it installs (a
# silent install skips it), with Windows' line ends.
file(READ "${PROJECT_SOURCE_DIR}/LICENSE" vostrelle_license_text)
string(REPLACE "\n" "\r\n" vostrelle_license_text "${vostrelle_license_text}")
file(CONFIGURE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt" CONTENT "${vostrelle_license_text}"
     @ONLY)
set(CPACK_RESOURCE_FILE_LICENSE "${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt")
# NSIS builds a 32-bit installer unless told otherwise, which under 64-bit Windows writes to the
# 32-bit views of the registry and Program Files. The installer's own size measure fills the
# installed programs' size column. CPack's uninstaller leaves the publisher's registry key in
# place, empty, once it has removed the program's key beneath it: it goes too once the uninstall
# has succeeded. The installer records the time of each file it holds, to give it to the installed
# file: the program's files have SOURCE_DATE_EPOCH's (windows-cpack-times.cmake), and so, as
# makensis starts on it, has the file of the installer's options page that cpack writes just
# before (NSIS records its time whatever SetDateSave says; without a touch command, as on Windows
# itself, makensis only warns).
set(CPACK_NSIS_DEFINES "
  Target amd64-unicode
  !system 'touch --date=@$%SOURCE_DATE_EPOCH% NSIS.InstallOptions.ini'
  !include FileFunc.nsh
  Function un.onUninstSuccess
    DeleteRegKey /ifempty SHCTX \"Software\\${CPACK_PACKAGE_VENDOR}\"
  FunctionEnd")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "
  \${GetSize} \"$INSTDIR\" \"/S=0K\" $0 $1 $2
  IntFmt $0 \"0x%08X\" $0
  WriteRegDWORD SHCTX \"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}\" \"EstimatedSize\" \"$0\"")
include(CPack)

if(VOSTRELLE_TESTS AND CMAKE_CROSSCOMPILING)
    # The .exe read back from its file: a 64-bit GUI program with the icon, the version record
    # and the manifest. These checks run on this machine: they are named by the interpreter's
    # path, as an executable target (Python3::Interpreter too) would be started under Wine.
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    find_program(VOSTRELLE_WRESTOOL wrestool REQUIRED)
    add_test(NAME windows_exe_resources
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tests/tst_windows_exe.py
                     ${VOSTRELLE_WRESTOOL} $<TARGET_FILE:vostrelle>
                     ${PROJECT_SOURCE_DIR}/resources/vostrelle.ico ${PROJECT_VERSION}
                     "CompanyName=${VOSTRELLE_PUBLISHER}"
                     "FileDescription=${VOSTRELLE_FILE_DESCRIPTION}"
                     "InternalName=vostrelle"
                     "LegalCopyright=${VOSTRELLE_COPYRIGHT}"
                     "OriginalFilename=vostrelle.exe"
                     "ProductName=${VOSTRELLE_PRODUCT_NAME}")
    # The zip as CPack makes it, with the licence texts and Qt's translations.
    add_test(NAME windows_zip
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tests/tst_windows_zip.py
                     ${CMAKE_CPACK_COMMAND} ${PROJECT_BINARY_DIR} ${VOSTRELLE_LICENSE_FILES}
                     ${VOSTRELLE_QT_TRANSLATION_FILES})
    # Packed twice, the zip and the installer are the same bytes.
    add_test(NAME windows_packages_reproducible
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/tst_windows_reproducible.sh
                     ${CMAKE_CPACK_COMMAND} ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR})
    set_tests_properties(windows_exe_resources windows_zip windows_packages_reproducible
                         PROPERTIES LABELS packaging)
endif()
