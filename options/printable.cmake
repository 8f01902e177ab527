# Which characters are printable (options/printable.h), for the library karvesto_options. Every
# build, native and WebAssembly, compiles the committed table options/printable_table.inc and
# needs no ICU.
#
# Where ICU is installed (libicu-dev), the table follows from its character properties:
#   cmake --build build/debug --target printable_table
# regenerates options/printable_table.inc in the source tree with make_printable_table (read the
# diff, then commit it), and the unit test Printable.AnswersAsIcuForEveryCodePoint, linked with the
# library karvesto_printable_icu, compares the table with ICU for every code point. Without ICU
# that test is skipped and says why, and the target printable_table fails saying why.
target_sources(karvesto_options PRIVATE options/printable_table.cc)

if(KARVESTO_WEB)
  return()
endif()

find_package(ICU COMPONENTS uc)
if(ICU_FOUND)
  add_library(karvesto_printable_icu STATIC options/printable_icu.cc)
  target_include_directories(karvesto_printable_icu PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(karvesto_printable_icu PUBLIC ICU::uc)
  target_compile_definitions(karvesto_printable_icu INTERFACE KARVESTO_PRINTABLE_ICU=1)

  add_executable(make_printable_table EXCLUDE_FROM_ALL options/make_printable_table.cc)
  target_link_libraries(make_printable_table PRIVATE karvesto_printable_icu)
  set(generated_table ${PROJECT_BINARY_DIR}/generated/printable_table.inc)
  add_custom_target(printable_table
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/generated
    COMMAND $<TARGET_FILE:make_printable_table> > ${generated_table}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${generated_table}
            ${PROJECT_SOURCE_DIR}/options/printable_table.inc
    DEPENDS make_printable_table
    COMMENT "Regenerating options/printable_table.inc from ICU ${ICU_VERSION}")
else()
  set(reason "ICU (package libicu-dev) was not found")
  message(STATUS "${reason}: the committed table of printable characters is neither checked "
                 "against ICU nor regenerated in this build")
  add_library(karvesto_printable_icu INTERFACE)
  target_compile_definitions(karvesto_printable_icu INTERFACE KARVESTO_PRINTABLE_ICU=0)
  add_custom_target(printable_table
    COMMAND ${CMAKE_COMMAND} -E echo "${reason}: options/printable_table.inc cannot be regenerated"
    COMMAND ${CMAKE_COMMAND} -E false
    VERBATIM)
endif()
