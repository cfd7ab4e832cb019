# Small helpers for declaring targets.

# Everything that the content builder makes, and the game reads.
set(PIPWICK_RESOURCES ${CMAKE_BINARY_DIR}/resources)

# Sets `out` to every .cpp file below the given folders.
function(pipwick_sources out)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Lets the target, and those that link it, include the current folder's headers, or those of the folder given after
# the prefix, as "<prefix>/...". Nothing else of the tree becomes visible, so an include that points the wrong way
# fails to compile.
function(pipwick_headers target prefix)
    set(folder ${CMAKE_CURRENT_SOURCE_DIR})
    if(ARGC GREATER 2)
        set(folder ${ARGV2})
    endif()
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    cmake_path(GET prefix PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${folder} ${root}/${prefix} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

set(PIPWICK_STANDARD_HEADERS <algorithm> <array> <cmath> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <unordered_map> <vector> <fmt/format.h>)

# Sets `out` to every program defined in the given folder and below.
function(pipwick_programs out folder)
    set(programs)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE")
            list(APPEND programs ${target})
        endif()
    endforeach()
    get_property(folders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(subfolder IN LISTS folders)
        pipwick_programs(found ${subfolder})
        list(APPEND programs ${found})
    endforeach()
    set(${out} ${programs} PARENT_SCOPE)
endfunction()
