set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let checkouts in different folders share one cache, precompiled header and all.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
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

# The one precompiled header holds only library headers; files still include what they use.
file(CONFIGURE OUTPUT Precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/Precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
    <boost/describe/enum.hpp> <boost/describe/enumerators.hpp> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>
    <algorithm> <array> <bit> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <string>
    <string_view> <unordered_map> <utility> <vector>)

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
    target_precompile_headers(${name} REUSE_FROM precompiled)
    target_link_libraries(${name} PRIVATE ${LIBRARIES_${name}})
    target_link_libraries(${group} INTERFACE ${name} $<TARGET_OBJECTS:${name}>)
endfunction()

function(add_program name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    add_executable(${name} ${sources})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    target_compile_definitions(${name} PRIVATE RAVIX_DEBUG_BUILD=$<BOOL:${RAVIX_DEBUG_BUILD}>)
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
