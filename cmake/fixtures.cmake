# Guest programs and disc images made at build time from committed sources.
set(TVK_FIXTURE_DIR ${CMAKE_BINARY_DIR}/fixtures)
file(MAKE_DIRECTORY ${TVK_FIXTURE_DIR})

find_program(TVK_MIPS_AS mipsel-linux-gnu-as REQUIRED)
find_program(TVK_MIPS_LD mipsel-linux-gnu-ld REQUIRED)
find_program(TVK_MIPS_GCC mipsel-linux-gnu-gcc REQUIRED)
find_program(TVK_MIPS_OBJDUMP mipsel-linux-gnu-objdump REQUIRED)
find_program(TVK_MIPS_READELF mipsel-linux-gnu-readelf REQUIRED)
find_program(TVK_XORRISO xorriso REQUIRED)
# Build steps make discs with this: xorriso prints a banner on every run.
set(TVK_XORRISO_QUIET ${PROJECT_SOURCE_DIR}/cmake/xorriso_quiet.sh ${TVK_XORRISO})
set(TVK_GUEST_LD ${PROJECT_SOURCE_DIR}/cmake/guest.ld)

if(NOT TARGET tvk_fixtures)
  add_custom_target(tvk_fixtures ALL)
endif()

# tvk_guest_asm(NAME SOURCE [GP64]): one assembly file, linked at 0x00100000.
function(tvk_guest_asm name src)
  cmake_parse_arguments(G "GP64;NOLINK" "LDSCRIPT" "" ${ARGN})
  get_filename_component(src ${src} ABSOLUTE)
  set(ldscript ${TVK_GUEST_LD})
  if(G_LDSCRIPT)
    get_filename_component(ldscript ${G_LDSCRIPT} ABSOLUTE)
  endif()
  set(obj ${TVK_FIXTURE_DIR}/${name}.o)
  set(out ${TVK_FIXTURE_DIR}/${name}.elf)
  if(G_NOLINK)
    set(out ${obj})
    add_custom_command(OUTPUT ${obj}
      COMMAND ${TVK_MIPS_AS} -march=r5900 -EL -o ${obj} ${src}
      DEPENDS ${src} VERBATIM)
  else()
    add_custom_command(OUTPUT ${out}
      COMMAND ${TVK_MIPS_AS} -march=r5900 -EL -o ${obj} ${src}
      COMMAND ${TVK_MIPS_LD} -EL -T ${ldscript} --build-id=none -z max-page-size=0x1000 -o ${out} ${obj}
      DEPENDS ${src} ${ldscript} VERBATIM)
  endif()
  add_custom_target(fixture_${name} DEPENDS ${out})
  add_dependencies(tvk_fixtures fixture_${name})
endfunction()

# tvk_guest_c(NAME SOURCES... [ABI 32|n32] [FLAGS ...] [DEPENDS headers...]): a freestanding
# guest program.
function(tvk_guest_c name)
  cmake_parse_arguments(G "" "ABI;OPT" "SOURCES;FLAGS;DEPENDS" ${ARGN})
  if(NOT G_ABI)
    set(G_ABI 32)
  endif()
  if(NOT G_OPT)
    set(G_OPT -O2)
  endif()
  set(srcs "")
  foreach(s ${G_SOURCES} ${G_UNPARSED_ARGUMENTS})
    get_filename_component(s ${s} ABSOLUTE)
    list(APPEND srcs ${s})
  endforeach()
  set(out ${TVK_FIXTURE_DIR}/${name}.elf)
  add_custom_command(OUTPUT ${out}
    COMMAND ${TVK_MIPS_GCC} -march=r5900 -mabi=${G_ABI} -msingle-float -mhard-float
            -ffreestanding -nostdlib -static -G0 ${G_OPT} -fno-pic -mno-abicalls -fno-builtin
            ${G_FLAGS}
            -Wl,-T,${TVK_GUEST_LD} -Wl,--build-id=none -Wl,-z,max-page-size=0x1000
            -o ${out} ${srcs}
    DEPENDS ${srcs} ${G_DEPENDS} ${TVK_GUEST_LD} VERBATIM)
  add_custom_target(fixture_${name} DEPENDS ${out})
  add_dependencies(tvk_fixtures fixture_${name})
endfunction()

# tvk_disc(NAME ELF_TARGET [VOLUME V] [BOOT2 TEXT] [EXTRA files...] [DEPENDS files...]): an
# ISO 9660 level 1 image holding SYSTEM.CNF and the executable as SLPS_999.01.
function(tvk_disc name elf_name)
  cmake_parse_arguments(D "" "VOLUME;BOOT2" "EXTRA;DEPENDS" ${ARGN})
  if(NOT D_VOLUME)
    set(D_VOLUME TAVRIN_VESK)
  endif()
  if(NOT D_BOOT2)
    set(D_BOOT2 "cdrom0:\\SLPS_999.01;1")
  endif()
  set(elf ${TVK_FIXTURE_DIR}/${elf_name}.elf)
  set(out ${TVK_FIXTURE_DIR}/${name}.iso)
  add_custom_command(OUTPUT ${out}
    COMMAND ${PROJECT_SOURCE_DIR}/cmake/make_disc.sh ${out} ${elf} ${D_VOLUME} "${D_BOOT2}" ${D_EXTRA}
    DEPENDS ${elf} fixture_${elf_name} ${PROJECT_SOURCE_DIR}/cmake/make_disc.sh ${D_DEPENDS} VERBATIM)
  add_custom_target(fixture_${name}_iso DEPENDS ${out})
  add_dependencies(tvk_fixtures fixture_${name}_iso)
endfunction()

# tvk_gamelib(NAME [MARCH cpu] SOURCES... [DEPENDS files...]): fixtures/NAME.so, C parts
# compiled with the launcher's flags and linked -shared, as a game library is.
set(TVK_GAMELIB_FLAGS -std=c11 -O2 -w -ffp-contract=off -fPIC -fvisibility=hidden -I${PROJECT_SOURCE_DIR})
function(tvk_gamelib name)
  cmake_parse_arguments(L "" "MARCH" "SOURCES;DEPENDS" ${ARGN})
  if(NOT L_MARCH)
    set(L_MARCH native)
  endif()
  set(deps ${PROJECT_SOURCE_DIR}/runtime/ps2_runtime.h)
  foreach(d ${L_DEPENDS})
    get_filename_component(d ${d} ABSOLUTE)
    list(APPEND deps ${d})
  endforeach()
  set(objs "")
  foreach(src ${L_SOURCES})
    get_filename_component(src ${src} ABSOLUTE)
    get_filename_component(base ${src} NAME)
    set(obj ${TVK_FIXTURE_DIR}/${name}/${base}.o)
    add_custom_command(OUTPUT ${obj}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${TVK_FIXTURE_DIR}/${name}
      COMMAND ${CMAKE_C_COMPILER} ${TVK_GAMELIB_FLAGS} -march=${L_MARCH} -c ${src} -o ${obj}
      DEPENDS ${src} ${deps} VERBATIM)
    list(APPEND objs ${obj})
  endforeach()
  set(out ${TVK_FIXTURE_DIR}/${name}.so)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_C_COMPILER} -shared -o ${out} ${objs}
    DEPENDS ${objs} VERBATIM)
  add_custom_target(fixture_${name} DEPENDS ${out})
  add_dependencies(tvk_fixtures fixture_${name})
endfunction()
