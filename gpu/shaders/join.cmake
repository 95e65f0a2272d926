# Writes OUT: the shader SOURCE with each line #include "NAME" replaced by the
# text of NAME from the source's folder. The Vulkan modules are compiled from
# this one text and the OpenGL device is handed it as it stands (it has no
# include); glslang's own include support would also mark the SPIR-V.
file(READ ${SOURCE} text)
get_filename_component(dir ${SOURCE} DIRECTORY)
foreach(turn RANGE 64)
  string(REGEX MATCH "#include \"([^\"\n]+)\"\n" line "${text}")
  if("${line}" STREQUAL "")
    break()
  endif()
  set(name ${CMAKE_MATCH_1})
  if(turn EQUAL 64)
    message(FATAL_ERROR "${SOURCE}: too many includes (does ${name} include itself?)")
  endif()
  if(NOT EXISTS ${dir}/${name})
    message(FATAL_ERROR "${SOURCE}: no ${name} beside it")
  endif()
  file(READ ${dir}/${name} part)
  string(REPLACE "${line}" "${part}" text "${text}")
endforeach()
file(WRITE ${OUT} "${text}")
