# Runs join.cmake (JOIN) on small entry files in a folder of its own in the
# temporary folder: parts are put in place of their include lines, in order
# and nested, and an entry naming a missing part or including itself is
# refused with a message.
set(tmp $ENV{TMPDIR})
if(tmp STREQUAL "")
  set(tmp /tmp)
endif()
string(RANDOM LENGTH 12 tag)
set(dir ${tmp}/tvk_join_test_${tag})
file(MAKE_DIRECTORY ${dir})

function(join entry)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE=${dir}/${entry} -DOUT=${dir}/out.glsl -P ${JOIN}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(result ${result} PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
endfunction()

file(WRITE ${dir}/a.glsl "float a(float x) { return x; }\n#include \"b.glsl\"\n")
file(WRITE ${dir}/b.glsl "// b; with [brackets]\nint b;\n")
file(WRITE ${dir}/c.glsl "int c;\n")
file(WRITE ${dir}/entry.frag "#version 450\n#include \"a.glsl\"\n#ifdef X\n#include \"c.glsl\"\n#endif\nvoid main() {}\n")
join(entry.frag)
set(want "#version 450\nfloat a(float x) { return x; }\n// b; with [brackets]\nint b;\n#ifdef X\nint c;\n#endif\nvoid main() {}\n")
if(NOT result EQUAL 0)
  message(SEND_ERROR "an entry with parts is refused: ${out}")
else()
  file(READ ${dir}/out.glsl joined)
  if(NOT joined STREQUAL want)
    message(SEND_ERROR "joined text:\n${joined}\nwanted:\n${want}")
  endif()
endif()

foreach(case "missing.frag;#include \"nope.glsl\"\n;no nope.glsl beside it"
             "self.frag;#include \"self.frag\"\n;too many includes")
  list(GET case 0 entry)
  list(GET case 1 text)
  list(GET case 2 message)
  file(WRITE ${dir}/${entry} "${text}")
  join(${entry})
  if(result EQUAL 0 OR NOT out MATCHES "${message}")
    message(SEND_ERROR "${entry}: status ${result}, wanted a failure saying \"${message}\": ${out}")
  endif()
endforeach()

file(REMOVE_RECURSE ${dir})
