# Language level, warnings, sanitizers and the tools that keep rebuilds short.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Designated initialisers leave out the fields whose defaults serve.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
add_compile_options(-pthread)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
include_directories(${PROJECT_SOURCE_DIR})

if(CALMORA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let checkouts share one cache, precompiled header included.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

set(CALMORA_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
    <span> <string> <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp>
    <glm/gtc/quaternion.hpp>)

# Gives `target` the precompiled header of its group, which the first target to ask for it builds.
function(calmora_precompile target group)
  if(NOT TARGET ${group}Headers)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${group}Headers.cpp CONTENT "")
    add_library(${group}Headers OBJECT ${PROJECT_BINARY_DIR}/${group}Headers.cpp)
    target_precompile_headers(${group}Headers PRIVATE ${CALMORA_COMMON_HEADERS} ${ARGN})
    target_link_libraries(${group}Headers PRIVATE fmt::fmt)
  endif()
  target_precompile_headers(${target} REUSE_FROM ${group}Headers)
endfunction()

find_package(fmt REQUIRED)
