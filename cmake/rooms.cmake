# add_room(<name> [SOURCES <file>...] [USES <room>...] [LIBRARIES <target>...])
#
# Makes the current folder of src/ the library lumvaro::<name>. Includes are written from src/, but
# src/ itself is on nobody's include path: each room exports a folder that holds a link to itself
# alone, so an include of a room that is not among USES fails to build.
function(add_room name)
    cmake_parse_arguments(PARSE_ARGV 1 room "" "" "SOURCES;USES;LIBRARIES")

    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    set(include_root ${PROJECT_BINARY_DIR}/rooms/${name})
    get_filename_component(link_parent ${include_root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${link_parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_root}/${folder} SYMBOLIC)

    if(room_SOURCES)
        add_library(lumvaro_${name} STATIC ${room_SOURCES})
        target_link_libraries(lumvaro_${name} PRIVATE ${room_LIBRARIES})
        set(scope PUBLIC)
    else()
        add_library(lumvaro_${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    list(TRANSFORM room_USES PREPEND lumvaro::)
    target_link_libraries(lumvaro_${name} ${scope} ${room_USES})
    target_include_directories(lumvaro_${name} ${scope} ${include_root})
    add_library(lumvaro::${name} ALIAS lumvaro_${name})
endfunction()
