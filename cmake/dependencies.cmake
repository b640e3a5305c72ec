find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Every target shares one precompiled header, so the libraries must not bring compiler flags of their own.
function(add_dependency_set name)
    cmake_parse_arguments(SET "" "" "PACKAGES;LIBRARIES" ${ARGN})
    pkg_check_modules(${name} REQUIRED ${SET_PACKAGES})
    add_library(${name} INTERFACE)
    target_include_directories(${name} SYSTEM INTERFACE ${${name}_INCLUDE_DIRS})
    target_link_libraries(${name} INTERFACE ${${name}_LINK_LIBRARIES} ${SET_LIBRARIES} Threads::Threads)
endfunction()

add_compile_definitions(FMT_SHARED SPDLOG_SHARED_LIB SPDLOG_COMPILED_LIB SPDLOG_FMT_EXTERNAL GLM_FORCE_CTOR_INIT)

add_dependency_set(engine_dependencies
    PACKAGES fmt spdlog sdl2 SDL2_image libpng glesv2 freetype2 fribidi openal vorbisfile sqlite3 libcurl pugixml
    LIBRARIES box2d Recast Detour DetourCrowd)
add_dependency_set(bake_dependencies PACKAGES yaml-cpp librsvg-2.0 cairo fluidsynth vorbisenc vorbis ogg stb)
add_dependency_set(test_dependencies PACKAGES gtest gmock cpp-httplib)
add_dependency_set(bench_dependencies PACKAGES benchmark)
