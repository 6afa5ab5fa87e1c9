# Most of a source file's compile time goes into these headers, so they are compiled once for all targets.
set(COMMON_HEADERS <algorithm> <array> <atomic> <chrono> <condition_variable> <deque> <filesystem> <fstream> <functional>
                   <map> <memory> <mutex> <optional> <set> <span> <string> <thread> <unordered_map> <variant> <vector>
                   <fmt/format.h>)
file(CONFIGURE OUTPUT generated/Empty.cpp CONTENT "")
set(EMPTY_SOURCE ${PROJECT_BINARY_DIR}/generated/Empty.cpp)

add_library(common_headers OBJECT ${EMPTY_SOURCE})
target_link_libraries(common_headers PRIVATE fmt::fmt)
target_precompile_headers(common_headers PRIVATE ${COMMON_HEADERS})

# Gives a target every C++ source below a folder.
function(target_source_folder target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    if(NOT sources)
        set(sources ${EMPTY_SOURCE})
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PUBLIC project_settings)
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
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    set_source_files_properties(${sources} PROPERTIES COMPILE_OPTIONS -O2 SKIP_PRECOMPILE_HEADERS ON)
endfunction()
