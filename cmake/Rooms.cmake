# SPDX-FileCopyrightText: 2026 Vostrelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Each room of the sources (platform/, toolkit/, orbit/, shell/, ...) is seen by the compiler
# through a folder of its own in the build tree that holds that room alone. A target is given the
# rooms of its own layer and inherits those of the layers it links, and no other: an include of a
# higher layer's header from a lower layer does not build.

# vostrelle_room_view(ROOM VARIABLE) makes the folder that shows ROOM (a folder of the source tree)
# alone, and sets VARIABLE to it.
function(vostrelle_room_view room variable)
    set(view "${PROJECT_BINARY_DIR}/rooms/${room}")
    if(NOT EXISTS "${view}/${room}")
        file(MAKE_DIRECTORY "${view}")
        file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${room}" "${view}/${room}" RESULT linked SYMBOLIC)
        if(NOT linked EQUAL 0)
            # Where the file system has no symbolic links, a copy of the headers stands in; a
            # change to one of them configures the build again, which copies it anew.
            file(GLOB headers CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${room}/*.h")
            file(COPY ${headers} DESTINATION "${view}/${room}")
        endif()
    endif()
    set(${variable} "${view}" PARENT_SCOPE)
endfunction()

# vostrelle_room(TARGET ROOM [FACE HEADER...]) publishes ROOM as TARGET's headers, for TARGET
# itself and for everything that links it. With FACE, the whole room is TARGET's own, and what
# links TARGET sees only the headers FACE names (paths of the source tree, of any room): TARGET's
# public face. A header of the room left out of it does not build outside the room.
function(vostrelle_room target room)
    cmake_parse_arguments(ARG "" "" "FACE" ${ARGN})
    vostrelle_room_view(${room} view)
    if(NOT ARG_FACE)
        target_include_directories(${target} PUBLIC "${view}")
        return()
    endif()
    target_include_directories(${target} PRIVATE "${view}")
    # Made anew at each configuration, so that a header taken out of the face is gone from it.
    set(face "${PROJECT_BINARY_DIR}/rooms/${target}-face")
    file(REMOVE_RECURSE "${face}")
    foreach(header IN LISTS ARG_FACE)
        set(source "${PROJECT_SOURCE_DIR}/${header}")
        if(NOT EXISTS "${source}")
            message(FATAL_ERROR "The face of ${target} names ${header}, which does not exist")
        endif()
        get_filename_component(folder "${face}/${header}" DIRECTORY)
        file(MAKE_DIRECTORY "${folder}")
        file(CREATE_LINK "${source}" "${face}/${header}" RESULT linked SYMBOLIC)
        if(NOT linked EQUAL 0)
            set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${source}")
            file(COPY "${source}" DESTINATION "${folder}")
        endif()
    endforeach()
    target_include_directories(${target} INTERFACE "${face}")
endfunction()
