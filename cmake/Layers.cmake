# morvane_layer(<name> FOLDERS <folder>... [USES <target>...])
#
# A library made of whole source folders. Its headers are included as "<folder name>/<file>.h"
# through a directory of links that holds these folders alone, so including from a layer that is
# not listed under USES fails to compile.
function(morvane_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;USES")
    set(headers "${PROJECT_BINARY_DIR}/include/${name}")
    file(MAKE_DIRECTORY "${headers}")
    set(sources)
    foreach(folder IN LISTS layer_FOLDERS)
        file(GLOB found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
        list(FILTER found EXCLUDE REGEX "/main\\.cpp$")
        list(APPEND sources ${found})
        cmake_path(GET folder FILENAME link)
        file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${headers}/${link}" SYMBOLIC)
    endforeach()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${headers}")
    target_link_libraries(${name} PUBLIC ${layer_USES})
endfunction()
