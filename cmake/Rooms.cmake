# Each room of the sources (toolkit/, orbit/, shell/, ...) is seen by the compiler through a folder
# of its own in the build tree that holds that room alone. A target is given the rooms of its own
# layer and inherits those of the layers it links, and no other: an include of a higher layer's
# header from a lower layer does not build.
#
# vostrelle_room(TARGET ROOM) publishes ROOM (a folder of the source tree) as TARGET's headers, for
# TARGET itself and for everything that links it.
function(vostrelle_room target room)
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
    target_include_directories(${target} PUBLIC "${view}")
endfunction()
