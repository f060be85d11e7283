# LIBRARIES_<folder> lists what that folder of src/ wraps.
find_package(PkgConfig REQUIRED)

# Only the include paths and libraries are taken: a package's other flags would not match the precompiled header.
function(wrap_packages folder)
    pkg_check_modules(${folder} REQUIRED QUIET ${ARGN})
    add_library(packages-${folder} INTERFACE)
    target_include_directories(packages-${folder} SYSTEM INTERFACE ${${folder}_INCLUDE_DIRS})
    target_link_libraries(packages-${folder} INTERFACE ${${folder}_LINK_LIBRARIES})
    set(LIBRARIES_${folder} packages-${folder} PARENT_SCOPE)
endfunction()

wrap_packages(engine-core fmt icu-uc icu-i18n pugixml)
wrap_packages(engine-platform sdl2 sqlite3)
wrap_packages(engine-render glesv2 stb)
wrap_packages(engine-ui freetype2 harfbuzz icu-uc)
wrap_packages(engine-audio vorbisfile)
wrap_packages(engine-video ogg theoradec theoraenc)
wrap_packages(engine-physics bullet)
wrap_packages(engine-services libcurl)

find_library(TINYGLTF tinygltf REQUIRED)
list(APPEND LIBRARIES_engine-render ${TINYGLTF})

find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)
set(LIBRARIES_engine-navigation ${RECAST} ${DETOUR})
