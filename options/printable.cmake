# Which characters are printable (options/printable.h), for the library karvesto_options.
#
# The programs ask ICU's common library, linked statically: the character properties are compiled
# into it, so they need no ICU data file or shared library. They also build make_printable_ranges
# and its table, which a unit test compares with ICU for every code point.
#
# The WebAssembly build has no ICU library; it compiles the table (options/printable_ranges.h)
# that make_printable_ranges writes, built for this purpose with the host's C++ compiler against
# the same static ICU archives. Both builds use ICU's header-only UTF-8 macros.
set(KARVESTO_PRINTABLE_RANGES ${PROJECT_BINARY_DIR}/generated/printable_ranges.inc)
set(KARVESTO_PRINTABLE_SOURCES
    ${PROJECT_SOURCE_DIR}/options/make_printable_ranges.cc
    ${PROJECT_SOURCE_DIR}/options/printable_icu.cc)

if(NOT KARVESTO_WEB)
  target_sources(karvesto_options PRIVATE options/printable_icu.cc)
  target_include_directories(karvesto_options SYSTEM PRIVATE ${ICU_INCLUDE_DIR})
  target_link_libraries(karvesto_options PRIVATE ${ICU_UC_STATIC} ${ICU_DATA_STATIC}
                        ${CMAKE_DL_LIBS})

  add_executable(make_printable_ranges ${KARVESTO_PRINTABLE_SOURCES})
  target_include_directories(make_printable_ranges PRIVATE ${PROJECT_SOURCE_DIR})
  target_include_directories(make_printable_ranges SYSTEM PRIVATE ${ICU_INCLUDE_DIR})
  target_link_libraries(make_printable_ranges PRIVATE ${ICU_UC_STATIC} ${ICU_DATA_STATIC}
                        ${CMAKE_DL_LIBS})
  set(KARVESTO_PRINTABLE_GENERATOR $<TARGET_FILE:make_printable_ranges>)
  set(KARVESTO_PRINTABLE_GENERATOR_DEPENDS make_printable_ranges)
else()
  find_program(KARVESTO_HOST_CXX NAMES g++ c++ REQUIRED NO_CMAKE_FIND_ROOT_PATH)
  foreach(archive libicuuc.a libicudata.a)
    execute_process(COMMAND ${KARVESTO_HOST_CXX} -print-file-name=${archive}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT IS_ABSOLUTE "${path}")
      message(FATAL_ERROR "The host compiler finds no ${archive} (package libicu-dev)")
    endif()
    list(APPEND KARVESTO_HOST_ICU ${path})
  endforeach()
  set(KARVESTO_PRINTABLE_GENERATOR ${PROJECT_BINARY_DIR}/generated/make_printable_ranges)
  set(KARVESTO_PRINTABLE_GENERATOR_DEPENDS ${KARVESTO_PRINTABLE_GENERATOR})
  add_custom_command(
    OUTPUT ${KARVESTO_PRINTABLE_GENERATOR}
    COMMAND ${KARVESTO_HOST_CXX} -std=c++20 -O1 -I${PROJECT_SOURCE_DIR} -isystem ${ICU_INCLUDE_DIR}
            ${KARVESTO_PRINTABLE_SOURCES} ${KARVESTO_HOST_ICU} -ldl -o ${KARVESTO_PRINTABLE_GENERATOR}
    DEPENDS ${KARVESTO_PRINTABLE_SOURCES} ${PROJECT_SOURCE_DIR}/options/printable.h
    COMMENT "Building make_printable_ranges for the host")

  target_sources(karvesto_options PRIVATE options/printable_table.cc
                 ${KARVESTO_PRINTABLE_RANGES})
  target_include_directories(karvesto_options PRIVATE ${PROJECT_BINARY_DIR}/generated)
  # After the target's own headers, so that only ICU's unicode/ headers come from the host.
  target_compile_options(karvesto_options PRIVATE -idirafter ${ICU_INCLUDE_DIR})
endif()

add_custom_command(
  OUTPUT ${KARVESTO_PRINTABLE_RANGES}
  COMMAND ${KARVESTO_PRINTABLE_GENERATOR} > ${KARVESTO_PRINTABLE_RANGES}
  DEPENDS ${KARVESTO_PRINTABLE_GENERATOR_DEPENDS}
  COMMENT "Generating the table of printable code points")
add_custom_target(printable_ranges DEPENDS ${KARVESTO_PRINTABLE_RANGES})
