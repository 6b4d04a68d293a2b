# Who we are. The version stands in project().
set(KV3_NAME "Fennrow KV-3")
set(KV3_VENDOR "Quillane Audio")
set(KV3_BUILD_NUMBER 332)
set(KV3_UNIQUE_ID 0x4B763366) # "Kv3f". Hosts find the plug-in in saved projects by it.
set(KV3_WEB_SITE "https://quillane.example" CACHE STRING "The maker's web site, without a closing slash")

math(EXPR KV3_VERSION_CODE "(${PROJECT_VERSION_MAJOR} << 16) | (${PROJECT_VERSION_MINOR} << 8) | ${PROJECT_VERSION_PATCH}"
    OUTPUT_FORMAT HEXADECIMAL)
