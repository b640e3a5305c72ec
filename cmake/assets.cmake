# Both presets read the same baked assets, in build/assets, and only the release baker writes them.
if(NOT VELVETPAW_SANITIZE)
    add_custom_target(assets ALL
        COMMAND velvetpaw-bake --source ${CMAKE_SOURCE_DIR}/assets --output ${CMAKE_BINARY_DIR}/../assets
        USES_TERMINAL)
endif()
