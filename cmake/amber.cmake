# Helpers shared by the library and the host runtime builds.

# Export lists: one `exports.txt` per subsystem folder. Each line is either
#   name             a strong global symbol
#   alias = name     a weak alias of the strong symbol `name`
# `#` starts a comment. The lists become the linker version script, and the
# export check test compares the built object against them.
function(amber_version_script out node)
  set(lists ${ARGN})
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_SOURCE_DIR}/tools/mkversion.sh ${node} ${out} ${lists}
    DEPENDS ${CMAKE_SOURCE_DIR}/tools/mkversion.sh ${lists}
    COMMENT "Generating version script ${node}")
endfunction()

# A freestanding i386 shared object: C++20 and .S sources, no C library,
# libgcc only, exported names from the given export lists.
function(amber_shared_object target)
  cmake_parse_arguments(A "" "SONAME;OUTPUT;NODE" "SOURCES;EXPORTS;LINK" ${ARGN})
  set(map ${CMAKE_CURRENT_BINARY_DIR}/${target}.map)
  amber_version_script(${map} ${A_NODE} ${A_EXPORTS})
  add_custom_target(${target}_map DEPENDS ${map})
  add_library(${target} SHARED ${A_SOURCES})
  add_dependencies(${target} ${target}_map)
  target_include_directories(${target} PRIVATE
      ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/host ${AMBER_PUBLIC_INCLUDE})
  target_compile_options(${target} PRIVATE
      $<$<COMPILE_LANGUAGE:CXX>:${AMBER_CXX_FLAGS} ${AMBER_COVERAGE_FLAGS}>
      $<$<COMPILE_LANGUAGE:ASM>:${AMBER_ARCH_FLAGS} -fPIC>
      -isystem ${AMBER_GCC_INCLUDE})
  set_target_properties(${target} PROPERTIES
      OUTPUT_NAME ${A_OUTPUT} PREFIX "" SUFFIX ""
      LIBRARY_OUTPUT_DIRECTORY ${AMBER_LIBDIR}
      LINK_DEPENDS ${map}
      NO_SONAME ON)
  # Functions bind inside the object (-Bsymbolic-functions); data does not, so
  # a non-PIC program's copy of exported data is the one the library uses.
  target_link_options(${target} PRIVATE
      ${AMBER_ARCH_FLAGS} -nostdlib -Wl,-soname,${A_SONAME}
      -Wl,--version-script=${map} -Wl,-Bsymbolic-functions
      ${AMBER_LINK_UNDEFINED} -Wl,-z,now -Wl,-z,relro -Wl,--hash-style=both
      -Wl,--build-id)
  target_link_libraries(${target} PRIVATE ${A_LINK} ${AMBER_LIBGCC})
endfunction()
