set(KV3_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=. It also turns JUCE's assertions on.")

if(NOT CMAKE_BUILD_TYPE AND NOT KV3_SANITIZERS)
    set(CMAKE_BUILD_TYPE Release)
endif()

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_MSVC_RUNTIME_LIBRARY "MultiThreaded$<$<CONFIG:Debug>:Debug>")

# The sound is fixed to the last bit, so no compiler may fuse or reorder arithmetic.
if(MSVC)
    add_compile_options(/fp:precise /bigobj /utf-8)
else()
    add_compile_options(-ffp-contract=off -ffunction-sections -fdata-sections)
    add_link_options(-Wl,--gc-sections)
endif()

if(KV3_SANITIZERS)
    add_compile_options(-fsanitize=${KV3_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer -O1 -g1)
    add_link_options(-fsanitize=${KV3_SANITIZERS})
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

function(kv3_warnings target)
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANG_AND_ID:CXX,GNU,Clang>:-Wall -Wextra>)
endfunction()

# A library shows its folder only to what links it, so an include that points the wrong way does not compile.
function(kv3_library target)
    add_library(${target} STATIC ${ARGN})
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    kv3_warnings(${target})
endfunction()

function(kv3_executable target)
    add_executable(${target} ${ARGN})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
    kv3_warnings(${target})
endfunction()
