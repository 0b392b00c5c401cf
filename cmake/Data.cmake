# Pictures, shaders and scripts live beside the code that uses them. The build gathers them into
# one data folder that mirrors the source tree, turning each drawing into a PNG on the way.

set(CALMORA_DATA_DIR ${PROJECT_BINARY_DIR}/data)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

add_custom_target(Data ALL)

# calmora_data(<name> <folder>...) gathers the data files below the folders.
function(calmora_data name)
  set(outputs)
  foreach(folder ${ARGN})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
         ${folder}/*.svg ${folder}/*.png ${folder}/*.glsl ${folder}/*.play ${folder}/*.mp4 ${folder}/*.conf)
    foreach(file ${files})
      set(source ${PROJECT_SOURCE_DIR}/${file})
      set(output ${CALMORA_DATA_DIR}/${file})
      if(file MATCHES "\\.svg$")
        string(APPEND output .png)
        set(command ${RSVG_CONVERT} ${source} --output ${output})
      else()
        set(command ${CMAKE_COMMAND} -E copy ${source} ${output})
      endif()
      cmake_path(GET output PARENT_PATH directory)
      file(MAKE_DIRECTORY ${directory})
      add_custom_command(OUTPUT ${output} COMMAND ${command} DEPENDS ${source}
                         COMMENT "Preparing ${file}")
      list(APPEND outputs ${output})
    endforeach()
  endforeach()
  add_custom_target(${name}Data DEPENDS ${outputs})
  add_dependencies(Data ${name}Data)
endfunction()

# The typeface and its Chinese fallback come from the system's font packages.
foreach(font Quicksand-Regular.ttf Quicksand-Medium.ttf Quicksand-Bold.ttf wqy-microhei.ttc)
  find_file(CALMORA_FONT_${font} ${font} REQUIRED PATHS /usr/share/fonts
            PATH_SUFFIXES truetype/quicksand truetype/wqy)
  configure_file(${CALMORA_FONT_${font}} ${CALMORA_DATA_DIR}/fonts/${font} COPYONLY)
endforeach()
