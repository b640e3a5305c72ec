# Writes the software centres' entry (AppStream metainfo) to METAINFO_FILE, with the README's screenshots.
#   cmake -D METAINFO_FILE=FILE [-D VELVETPAW_SCREENSHOT_URL=https://.../] -P cmake/metainfo.cmake
# A centre fetches a screenshot from the web, so the entry lists them only when VELVETPAW_SCREENSHOT_URL says where the
# folder docs/screenshots/ is published; without it the entry has none.
function(write_metainfo)
    get_filename_component(source_folder ${CMAKE_CURRENT_FUNCTION_LIST_DIR} DIRECTORY)
    set(screenshots "")
    if(VELVETPAW_SCREENSHOT_URL)
        file(STRINGS ${source_folder}/README.md lines REGEX "!\\[")
        set(type " type=\"default\"")
        foreach(line IN LISTS lines)
            string(REGEX MATCHALL "!\\[[^]]*\\]\\(docs/screenshots/[^)]*\\)" pictures "${line}")
            foreach(picture IN LISTS pictures)
                string(REGEX REPLACE "!\\[([^]]*)\\]\\(docs/screenshots/([^)]*)\\)" "\\1;\\2" parts "${picture}")
                list(GET parts 0 caption)
                list(GET parts 1 file)
                string(APPEND screenshots "    <screenshot${type}>\n      <caption>${caption}</caption>\n"
                       "      <image>${VELVETPAW_SCREENSHOT_URL}${file}</image>\n    </screenshot>\n")
                set(type "")
            endforeach()
        endforeach()
        if(NOT screenshots)
            message(FATAL_ERROR "README.md shows no pictures of docs/screenshots/")
        endif()
        set(screenshots "  <screenshots>\n${screenshots}  </screenshots>\n")
    endif()

    configure_file(${source_folder}/packaging/com.tuvani.velvetpaw.metainfo.xml.in ${METAINFO_FILE} @ONLY)
endfunction()

write_metainfo()
