# Compiles JUCE's modules once, as kv3_juce, for the plug-in and the tests alike. JUCE's own CMake API stays out of it:
# it first builds a tool of its own, which takes as long again and knows nothing of MinGW.

set(KV3_JUCE_DIR ${PROJECT_SOURCE_DIR}/.downloads/juce-8.0.6 CACHE PATH "A JUCE 8.0.6 tree. It is never changed.")
set(juce_modules_dir ${KV3_JUCE_DIR}/modules)

if(EXISTS ${juce_modules_dir}/juce_core/juce_core.h)
    file(STRINGS ${juce_modules_dir}/juce_core/juce_core.h juce_version REGEX "^ +version: +8\\.0\\.6$")
endif()

if(NOT juce_version)
    message(FATAL_ERROR "${KV3_JUCE_DIR} is not JUCE 8.0.6. Run make, or pass -DKV3_JUCE_DIR=<your JUCE tree>.")
endif()

if(MINGW)
    include(${CMAKE_CURRENT_LIST_DIR}/MinGW.cmake)
endif()

add_library(kv3_juce STATIC)

# The slowest come first, so that the cores finish together.
foreach(module gui_basics graphics audio_processors core audio_basics gui_extra data_structures events)
    target_sources(kv3_juce PRIVATE ${juce_modules_dir}/juce_${module}/juce_${module}.cpp)
    target_compile_definitions(kv3_juce PUBLIC JUCE_MODULE_AVAILABLE_juce_${module}=1)
endforeach()

target_sources(kv3_juce PRIVATE
    ${juce_modules_dir}/juce_core/juce_core_CompilationTime.cpp
    ${juce_modules_dir}/juce_graphics/juce_graphics_Harfbuzz.cpp
    ${juce_modules_dir}/juce_graphics/juce_graphics_Sheenbidi.c)
target_include_directories(kv3_juce SYSTEM PUBLIC ${juce_modules_dir})
target_compile_definitions(kv3_juce PUBLIC
    JUCE_GLOBAL_MODULE_SETTINGS_INCLUDED=1 JUCE_STANDALONE_APPLICATION=0 JUCE_WEB_BROWSER=0 JUCE_USE_CURL=0
    $<$<CONFIG:Debug>:DEBUG=1 _DEBUG=1>)

if(KV3_SANITIZERS)
    target_compile_definitions(kv3_juce PUBLIC DEBUG=1 _DEBUG=1)
endif()

if(NOT MSVC)
    # Debian's JUCE comes without its copies of these libraries.
    target_compile_definitions(kv3_juce PUBLIC JUCE_INCLUDE_ZLIB_CODE=0 JUCE_INCLUDE_PNGLIB_CODE=0 JUCE_INCLUDE_JPEGLIB_CODE=0)

    # -O3 would make it bigger and slower to build, and no audio runs through it.
    target_compile_options(kv3_juce PRIVATE -w $<$<CONFIG:Release>:-O2>)
endif()

if(KV3_SANITIZERS MATCHES fuzzer)
    # JUCE's number parsers overflow on absurdly long digit strings. That gives a wrong number, and no more.
    target_compile_options(kv3_juce PUBLIC -fno-sanitize=signed-integer-overflow)
endif()

if(MINGW)
    target_link_libraries(kv3_juce PUBLIC kv3_mingw)
elseif(NOT WIN32)
    find_package(PkgConfig REQUIRED)
    find_package(Threads REQUIRED)
    pkg_check_modules(juce_system REQUIRED IMPORTED_TARGET freetype2 fontconfig libpng libjpeg zlib)
    target_link_libraries(kv3_juce PUBLIC PkgConfig::juce_system Threads::Threads ${CMAKE_DL_LIBS})
endif()
