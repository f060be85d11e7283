set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let checkouts in different folders share one cache, precompiled header and all.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

include_directories(${CMAKE_SOURCE_DIR}/src)
add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL FMT_SHARED)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-potentially-evaluated-expression
                    -ffp-contract=off -fno-math-errno
                    -gline-tables-only "SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-fuse-ld=lld-16 -Wl,--as-needed)
if(RAVIX_SANITIZE)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# The precompiled header is set up by hand: it holds its own path, so CMake's would keep checkouts from sharing the
# cache. ccache goes by the .sum beside it instead.
add_library(precompiled OBJECT cmake/Precompiled.h)
set_source_files_properties(cmake/Precompiled.h PROPERTIES LANGUAGE CXX COMPILE_OPTIONS "-x;c++-header")
set_target_properties(precompiled PROPERTIES CXX_COMPILER_LAUNCHER "")
set(PRECOMPILED ${CMAKE_BINARY_DIR}/CMakeFiles/precompiled.dir/cmake/Precompiled.h.o)
file(SHA1 ${CMAKE_SOURCE_DIR}/cmake/Precompiled.h sum)
file(CREATE_LINK ${PRECOMPILED} ${CMAKE_BINARY_DIR}/Precompiled.pch SYMBOLIC)
file(CONFIGURE OUTPUT Precompiled.pch.sum CONTENT ${sum})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS cmake/Precompiled.h)

function(use_precompiled_header target)
    target_compile_options(${target} PRIVATE -include-pch ${CMAKE_BINARY_DIR}/Precompiled.pch)
    get_target_property(sources ${target} SOURCES)
    set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${PRECOMPILED})
endfunction()

add_library(engine INTERFACE)
add_library(game INTERFACE)

# Makes a folder of src/ an object library in a group (engine or game). Objects, not archives, because classes
# register themselves and nothing else may refer to their files.
function(add_source_folder group folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    string(REPLACE "/" "-" name ${folder})
    add_library(${name} OBJECT ${sources})
    use_precompiled_header(${name})
    target_link_libraries(${name} PRIVATE ${LIBRARIES_${name}})
    target_link_libraries(${group} INTERFACE ${name} $<TARGET_OBJECTS:${name}>)
endfunction()

function(add_program name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    add_executable(${name} ${sources})
    use_precompiled_header(${name})
    target_compile_definitions(${name} PRIVATE RAVIX_DEBUG_BUILD=$<BOOL:${RAVIX_DEBUG_BUILD}>)
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
