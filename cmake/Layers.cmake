# A layer is every source file below its folders, so adding a file touches no list.

function(calmora_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# calmora_layer(<name> FOLDERS <folder>... [USES <library>...])
function(calmora_layer name)
  cmake_parse_arguments(LAYER "" "" "FOLDERS;USES" ${ARGN})
  calmora_sources(sources ${LAYER_FOLDERS})
  list(FILTER sources EXCLUDE REGEX "/test\\.cpp$")
  add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/CommonHeaders.cpp)
  target_link_libraries(${name} PUBLIC ${LAYER_USES})
  calmora_precompile(${name} Common)
  calmora_data(${name} ${LAYER_FOLDERS})
endfunction()
