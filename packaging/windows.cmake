# Installing the Windows program: the .exe with every DLL and plugin it needs beside it, so that
# the installed folder runs as it is (on Windows, or here under Wine); CPack zips the same folder.
#
# The Qt libraries and plugins are those of the Qt the build uses (from Debian, the one that
# tools/windows.sh cross-builds); the C++ runtime is the compiler's. Qt finds its plugins in the
# folders beside the program.

install(TARGETS vostrelle RUNTIME DESTINATION .)

# Qt's DLLs: the libraries the program links, and the plugins it loads: the Windows platform, the
# native styles, and the ICO reader that reads the window icon if the program cannot itself.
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

# The zip: the same folder under the program's name and version.
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME vostrelle)
set(CPACK_PACKAGE_VENDOR "Vostrelle")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_SYSTEM_NAME windows-x86_64)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
include(CPack)

if(VOSTRELLE_TESTS AND CMAKE_CROSSCOMPILING)
    # The .exe read back from its file: a 64-bit GUI program with the icon and the version record.
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    find_program(VOSTRELLE_WRESTOOL wrestool REQUIRED)
    add_test(NAME windows_exe_resources
             COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/tests/tst_windows_exe.py
                     ${VOSTRELLE_WRESTOOL} $<TARGET_FILE:vostrelle>
                     ${PROJECT_SOURCE_DIR}/resources/vostrelle.ico ${PROJECT_VERSION})
    set_tests_properties(windows_exe_resources PROPERTIES LABELS packaging)
endif()
