# What JUCE needs under MinGW, which it does not support: a patched copy, libpng, and the libraries that Visual Studio
# would link by itself. It points juce_modules_dir at the copy, and leaves the rest in kv3_mingw.

set(KV3_LIBPNG_DIR ${PROJECT_SOURCE_DIR}/.downloads/libpng CACHE PATH "libpng's sources")
set(mingw_dir ${PROJECT_SOURCE_DIR}/platform/mingw)

# The copy is named after its origin and the patch, so it is made again only when one of them changes.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${mingw_dir}/juce.patch)
file(SHA1 ${mingw_dir}/juce.patch patch_hash)
string(SHA1 copy_hash "${KV3_JUCE_DIR} ${patch_hash}")
set(juce_copy ${PROJECT_BINARY_DIR}/juce/${copy_hash})

if(NOT EXISTS ${juce_copy})
    set(partial ${PROJECT_BINARY_DIR}/juce/partial)
    file(REMOVE_RECURSE ${PROJECT_BINARY_DIR}/juce)
    file(COPY ${juce_modules_dir} DESTINATION ${partial} NO_SOURCE_PERMISSIONS)
    execute_process(COMMAND patch --binary --quiet --strip=1 --input=${mingw_dir}/juce.patch
        WORKING_DIRECTORY ${partial} COMMAND_ERROR_IS_FATAL ANY)
    file(RENAME ${partial} ${juce_copy})
endif()

set(juce_modules_dir ${juce_copy}/modules)

file(GLOB png_sources ${KV3_LIBPNG_DIR}/png*.c)
list(FILTER png_sources EXCLUDE REGEX "pngtest\\.c$")
configure_file(${KV3_LIBPNG_DIR}/scripts/pnglibconf.h.prebuilt libpng/pnglibconf.h COPYONLY)
add_library(kv3_png STATIC ${png_sources})
target_include_directories(kv3_png SYSTEM PUBLIC ${KV3_LIBPNG_DIR} ${PROJECT_BINARY_DIR}/libpng)
target_link_libraries(kv3_png PUBLIC z)

add_library(kv3_mingw INTERFACE)
target_include_directories(kv3_mingw SYSTEM INTERFACE ${mingw_dir}/include)
target_compile_options(kv3_mingw INTERFACE "$<$<COMPILE_LANGUAGE:CXX>:-includecstring>") # JUCE forgets to
target_link_libraries(kv3_mingw INTERFACE
    kv3_png comctl32 comdlg32 dbghelp dwmapi gdi32 imm32 ole32 oleaut32 shlwapi uuid version wininet winmm ws2_32)

set(ucrt_math ${PROJECT_BINARY_DIR}/libucrt_math.a)
execute_process(COMMAND ${CMAKE_DLLTOOL} --input-def ${mingw_dir}/ucrt_math.def --output-lib ${ucrt_math}
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR} COMMAND_ERROR_IS_FATAL ANY)
target_link_libraries(kv3_mingw INTERFACE ${ucrt_math})

# Nothing may need MinGW's own DLLs at run time.
add_link_options(-static)
