# In the programs' builds: the page, built by the web preset into web/ of this build tree, and its
# tests, which run it under node and in headless Chromium and compare it with the native programs.
# Each build tree gets its own page build, so that the debug, release and sanitize builds (and
# everyone's own build directories) never build into the same directory at once.
#
# KARVESTO_PAGE=OFF leaves the page out, and says so.
if(NOT KARVESTO_PAGE)
  message(STATUS "The page (web/) is neither built nor tested: KARVESTO_PAGE is OFF")
  return()
endif()

find_program(KARVESTO_NODE node REQUIRED)
find_program(KARVESTO_CHROMIUM chromium REQUIRED)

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

# The page is committed as docs/karvesto2inv.html and installed from there: it must be what the
# sources build. Every change to the C++ or to web/ changes the page.
add_test(NAME page_committed
         COMMAND sh -c "cmp \"$1\" \"$2\" || { echo \"$2 is not the page the sources build: copy $1 there\"; exit 1; }"
                 sh ${KARVESTO_PAGE_FILE} ${PROJECT_SOURCE_DIR}/docs/karvesto2inv.html)
