# The library that a host loads: our entry point behind JUCE's VST2 wrapper.

add_library(kv3_vst2 INTERFACE)
target_include_directories(kv3_vst2 INTERFACE platform/vst2)

add_library(kv3_entry OBJECT processor/PluginEntry.cpp)
target_link_libraries(kv3_entry PUBLIC kv3_editor)
kv3_warnings(kv3_entry)

add_library(plugin MODULE processor/Vst2Wrapper.cpp)
target_link_libraries(plugin PRIVATE kv3_entry kv3_vst2)
target_compile_definitions(plugin PRIVATE
    JucePlugin_Build_VST=1
    JucePlugin_Name="${KV3_NAME}"
    JucePlugin_Manufacturer="${KV3_VENDOR}"
    JucePlugin_VersionCode=${KV3_VERSION_CODE}
    JucePlugin_VSTUniqueID=${KV3_UNIQUE_ID}
    JucePlugin_PluginCode=${KV3_UNIQUE_ID}
    JucePlugin_ManufacturerCode=0 # the wrapper insists on one, though VST2 has no place for it
    JucePlugin_VSTCategory=kPlugCategEffect
    JucePlugin_IsSynth=0
    JucePlugin_WantsMidiInput=0
    JucePlugin_ProducesMidiOutput=0
    JucePlugin_EditorRequiresKeyboardFocus=0
    JUCE_VST3_CAN_REPLACE_VST2=0)

set(KV3_PLUGIN_DIR ${PROJECT_BINARY_DIR}/plugin CACHE PATH "Where the plug-in is left")
set_target_properties(plugin PROPERTIES PREFIX "" OUTPUT_NAME ${KV3_NAME} LIBRARY_OUTPUT_DIRECTORY ${KV3_PLUGIN_DIR})

if(NOT MSVC)
    target_link_options(plugin PRIVATE $<$<CONFIG:Release>:-s>)
endif()

if(WIN32)
    enable_language(RC)
    configure_file(platform/windows/Plugin.rc.in Plugin.rc @ONLY)
    target_sources(plugin PRIVATE ${PROJECT_BINARY_DIR}/Plugin.rc)
    target_link_options(plugin PRIVATE $<$<BOOL:${MSVC}>:/MANIFEST:NO>) # ours is among the resources
else()
    target_link_options(plugin PRIVATE LINKER:--version-script=${PROJECT_SOURCE_DIR}/platform/exports.map)
endif()
