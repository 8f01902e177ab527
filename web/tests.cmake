# In the programs' builds: the page, built by the web preset into web/ of this build tree, and its
# tests, which run it under node and in headless Chromium and compare it with the native programs
# and with the committed docs/karvesto2inv.html.
#
# KARVESTO_PAGE says whether: AUTO (the debug preset) builds and tests the page where its tools are
# installed, ON requires them, OFF leaves the page out (the release and sanitize presets: the debug
# build tests the page once for all). A build that leaves the page out says why when it is
# configured, and its page tests are skipped with that reason.
#
# The page's build is a build of its own, with its own job count (the build tool's default for the
# machine, or CMAKE_BUILD_PARALLEL_LEVEL). So that it never runs beside this build's jobs, it waits
# for every other target that this build compiles.
set(KARVESTO_PAGE_TESTS page_module page_browser page_committed page_format)

function(karvesto_leave_out_page reason)
  message(STATUS "The page (web/) is left out: ${reason}")
  foreach(test IN LISTS KARVESTO_PAGE_TESTS)
    add_test(NAME ${test} COMMAND ${CMAKE_COMMAND} -E echo "left out: ${reason}")
    set_tests_properties(${test} PROPERTIES SKIP_REGULAR_EXPRESSION "^left out: ")
  endforeach()
endfunction()

if(NOT KARVESTO_PAGE MATCHES "^(AUTO|ON|OFF)$")
  message(FATAL_ERROR "KARVESTO_PAGE is ${KARVESTO_PAGE}; it is AUTO, ON or OFF")
endif()
if(KARVESTO_PAGE STREQUAL "OFF")
  karvesto_leave_out_page("KARVESTO_PAGE is OFF in this build; the debug preset builds and tests it")
  return()
endif()

# What building and testing the page needs, with the Debian package that brings each
# (tools/install-build-deps installs them all).
find_program(KARVESTO_NODE node)
find_program(KARVESTO_NPM npm)
find_program(KARVESTO_CHROMIUM chromium)
find_program(KARVESTO_PDFTOCAIRO pdftocairo)
find_program(KARVESTO_WASM_CLANGXX NAMES clang++-14 clang++)
find_program(KARVESTO_WASM_LD NAMES wasm-ld-14 wasm-ld)
find_file(KARVESTO_WASI_LIBC libc.a PATHS /usr/lib/wasm32-wasi NO_DEFAULT_PATH)
find_file(KARVESTO_WASI_LIBCXX libc++.a PATHS /usr/lib/wasm32-wasi NO_DEFAULT_PATH)
find_file(KARVESTO_WASI_LIBCXXABI libc++abi.a PATHS /usr/lib/wasm32-wasi NO_DEFAULT_PATH)
file(GLOB KARVESTO_WASI_BUILTINS /usr/lib/llvm-14/lib/clang/*/lib/wasi/libclang_rt.builtins-wasm32.a)
set(missing "")
foreach(need IN ITEMS NODE:nodejs NPM:npm CHROMIUM:chromium PDFTOCAIRO:poppler-utils
                      WASM_CLANGXX:clang WASM_LD:lld-14 WASI_LIBC:wasi-libc
                      WASI_LIBCXX:libc++-14-dev-wasm32 WASI_LIBCXXABI:libc++abi-14-dev-wasm32
                      WASI_BUILTINS:libclang-rt-14-dev-wasm32)
  string(REPLACE ":" ";" need ${need})
  list(GET need 0 variable)
  list(GET need 1 package)
  if(NOT KARVESTO_${variable})
    list(APPEND missing ${package})
  endif()
endforeach()
if(missing)
  list(JOIN missing ", " missing)
  set(reason "missing the Debian packages ${missing} (tools/install-build-deps installs them)")
  if(KARVESTO_PAGE STREQUAL "ON")
    message(FATAL_ERROR "KARVESTO_PAGE is ON but the page cannot be built: ${reason}")
  endif()
  karvesto_leave_out_page("${reason}")
  return()
endif()
message(STATUS "The page (web/) is built and tested in ${PROJECT_BINARY_DIR}/web")

set(KARVESTO_PAGE_DIR ${PROJECT_BINARY_DIR}/web)
set(KARVESTO_PAGE_FILE ${KARVESTO_PAGE_DIR}/karvesto2inv.html)
add_custom_command(
  OUTPUT ${KARVESTO_PAGE_DIR}/CMakeCache.txt
  COMMAND ${CMAKE_COMMAND} --preset web -B ${KARVESTO_PAGE_DIR}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  DEPENDS ${PROJECT_SOURCE_DIR}/CMakePresets.json
  COMMENT "Configuring the page (the web preset) in ${KARVESTO_PAGE_DIR}")
add_custom_target(page ALL
  COMMAND ${CMAKE_COMMAND} --build ${KARVESTO_PAGE_DIR}
  DEPENDS ${KARVESTO_PAGE_DIR}/CMakeCache.txt
  BYPRODUCTS ${KARVESTO_PAGE_FILE} ${KARVESTO_PAGE_DIR}/web/karvesto.wasm
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Building the page (the web preset)"
  USES_TERMINAL)

# After every executable and library this build compiles by default.
set(directories ${PROJECT_SOURCE_DIR})
while(directories)
  list(POP_FRONT directories directory)
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  list(APPEND directories ${subdirectories})
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(excluded ${target} EXCLUDE_FROM_ALL)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$" AND NOT excluded)
      add_dependencies(page ${target})
    endif()
  endforeach()
endwhile()

# The page's scripts laid out by prettier (web/prettier.config.mjs), from the page's npm tools:
# the target format_scripts rewrites them in the sources, the test page_format checks them.
set(KARVESTO_PAGE_SCRIPTS web/*.js web/*.mjs web/tests/*.js)
set(KARVESTO_PRETTIER ${KARVESTO_PAGE_DIR}/web/npm/node_modules/prettier/bin/prettier.cjs)
add_custom_target(format_scripts
  COMMAND ${KARVESTO_NODE} ${KARVESTO_PRETTIER} --log-level=warn --write ${KARVESTO_PAGE_SCRIPTS}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Laying out the page's scripts with prettier"
  VERBATIM)
add_dependencies(format_scripts page)

add_test(NAME page_module
         COMMAND ${KARVESTO_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/tests/module_test.js
                 ${KARVESTO_PAGE_DIR}/web/karvesto.wasm $<TARGET_FILE:karvesto2inv>
                 ${PROJECT_SOURCE_DIR}/tests/data $<TARGET_FILE:karvesto2inv-sweep>)
add_test(NAME page_browser
         COMMAND ${KARVESTO_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/tests/browser_test.js
                 ${KARVESTO_PAGE_FILE} $<TARGET_FILE:karvesto2inv> ${KARVESTO_CHROMIUM}
                 ${KARVESTO_PAGE_DIR}/web/npm/node_modules ${PROJECT_BINARY_DIR}/page-screenshots
                 $<TARGET_FILE:karvesto2inv-sweep>)
set_tests_properties(page_browser PROPERTIES TIMEOUT 300)

add_test(NAME page_format
         COMMAND ${KARVESTO_NODE} ${KARVESTO_PRETTIER} --check ${KARVESTO_PAGE_SCRIPTS}
         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})

# The page is committed as docs/karvesto2inv.html and installed from there: it must be what the
# sources build. Every change to the C++ or to web/ changes the page.
add_test(NAME page_committed
         COMMAND sh -c "cmp \"$1\" \"$2\" || { echo \"$2 is not the page the sources build: copy $1 there\"; exit 1; }"
                 sh ${KARVESTO_PAGE_FILE} ${PROJECT_SOURCE_DIR}/docs/karvesto2inv.html)
