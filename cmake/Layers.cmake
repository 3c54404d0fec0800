# Folders are layers: each library owns some folders and may include only from the libraries that it links.

# The .cpp files of the given folders, at any depth unless FLAT.
function(sources_in result)
    cmake_parse_arguments(PARSE_ARGV 1 arg "FLAT" "" "")
    list(TRANSFORM arg_UNPARSED_ARGUMENTS APPEND /*.cpp OUTPUT_VARIABLE patterns)
    if(arg_FLAT)
        file(GLOB found CONFIGURE_DEPENDS ${patterns})
    else()
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    endif()
    set(${result} ${found} PARENT_SCOPE)
endfunction()

function(apply_house_settings target)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# layer(NAME FOLDERS folder... [EXCEPT regex] [ON layer...] [USES system-library...])
function(layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCEPT" "FOLDERS;ON;USES")
    sources_in(sources ${arg_FOLDERS})
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
    endif()
    # Static unless BUILD_SHARED_LIBS asks otherwise.
    add_library(${name} ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    apply_house_settings(${name})
    target_link_libraries(${name} PUBLIC ${arg_ON} ${arg_USES})

    file(RELATIVE_PATH here ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    list(TRANSFORM arg_FOLDERS PREPEND ${here}/)
    list(JOIN arg_FOLDERS " " folders)
    list(JOIN arg_ON " " below)
    set_property(GLOBAL APPEND_STRING PROPERTY layers "${name} | ${folders} | ${below}\n")
    set_property(GLOBAL APPEND PROPERTY layer_targets ${name})
endfunction()

# program(NAME SOURCES file... LINKS library...)
function(program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
    add_executable(${name} ${arg_SOURCES})
    apply_house_settings(${name})
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
endfunction()

# Makes an include that points up the layers fail the build.
function(check_layers)
    get_property(layers GLOBAL PROPERTY layers)
    file(WRITE ${PROJECT_BINARY_DIR}/layers.txt "${layers}")
    add_custom_target(layers ALL
        COMMAND python3 ${PROJECT_SOURCE_DIR}/cmake/check_layers.py ${PROJECT_BINARY_DIR}/layers.txt
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Checking the layers")
endfunction()
