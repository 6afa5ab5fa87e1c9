# Most of a source file's compile time goes into these headers, so they are compiled once for all targets.
set(COMMON_HEADERS <algorithm> <array> <atomic> <chrono> <condition_variable> <deque> <filesystem> <fstream> <functional>
                   <map> <memory> <mutex> <optional> <set> <span> <string> <thread> <unordered_map> <variant> <vector>
                   <fmt/format.h>)
file(CONFIGURE OUTPUT generated/Empty.cpp CONTENT "")
set(EMPTY_SOURCE ${PROJECT_BINARY_DIR}/generated/Empty.cpp)

add_library(common_headers OBJECT ${EMPTY_SOURCE})
target_link_libraries(common_headers PRIVATE fmt::fmt)
target_precompile_headers(common_headers PRIVATE ${COMMON_HEADERS})

# The sources of a folder are compiled as one unit, which is several times faster than one by one.
# So a name that is private to a source file must be unique in its folder.
option(JOIN_SOURCES "Compile each folder as one unit; turn it off to give an editor a command per file" ON)

# Sets `result` to the units that compile a folder's own sources. A main.cpp is left to its program.
function(folder_units result folder)
    file(GLOB sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(JOIN_SOURCES AND sources)
        list(TRANSFORM sources REPLACE ".+" "#include \"\\0\"\n")
        list(JOIN sources "" includes)
        set(sources ${PROJECT_BINARY_DIR}/units/${folder}.cpp)
        file(CONFIGURE OUTPUT ${sources} CONTENT "${includes}")
    else()
        list(TRANSFORM sources PREPEND ${PROJECT_SOURCE_DIR}/)
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A header that leans on what its includer happened to include first builds in some orders only, which the joined
# units and the precompiled headers hide. So the check compiles each header as a unit of its own.
option(CHECK_HEADERS "Also compile every header on its own, with the flags of the sources beside it" OFF)

# Compiles each header below a folder as the only include of a unit, as the target's own sources are compiled. The
# objects are never linked.
function(check_headers target root)
    if(NOT CHECK_HEADERS)
        return()
    endif()
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${root}/*.h)
    if(NOT headers)
        return()
    endif()
    set(units)
    foreach(header ${headers})
        set(unit ${PROJECT_BINARY_DIR}/headers/${header}.cpp)
        file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${header}\"\n")
        list(APPEND units ${unit})
    endforeach()
    add_library(${target}_headers OBJECT ${units})
    foreach(property INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS)
        set_property(TARGET ${target}_headers PROPERTY ${property} $<TARGET_PROPERTY:${target},${property}>)
    endforeach()
endfunction()

# Gives a target every C++ source below a folder.
function(target_source_folder target root)
    file(GLOB_RECURSE folders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${root}/*.cpp)
    list(TRANSFORM folders REPLACE "/[^/]+$" "")
    list(REMOVE_DUPLICATES folders)
    foreach(folder ${folders})
        folder_units(units ${folder})
        target_sources(${target} PRIVATE ${units})
    endforeach()
    target_link_libraries(${target} PUBLIC project_settings)
    check_headers(${target} ${root})
endfunction()

# add_layer(NAME FOLDER [PUBLIC what it stands on] [PRIVATE what only its own sources use])
function(add_layer name folder)
    add_library(${name} OBJECT)
    target_source_folder(${name} ${folder})
    target_link_libraries(${name} ${ARGN})
    target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()

# Loops over pixels are too slow to play or test with unless they are optimised, whatever the build type.
function(optimise_always folder)
    folder_units(units ${folder})
    set_source_files_properties(${units} PROPERTIES COMPILE_OPTIONS -O2 SKIP_PRECOMPILE_HEADERS ON)
endfunction()
