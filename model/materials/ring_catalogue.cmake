# The ring catalogue of model/materials/ring_catalogue.h, compiled into the model library: its rows are
# generated while building from data/ring-cores.csv, the one source of the catalogue.
set(KARVESTO_RING_ROWS ${PROJECT_BINARY_DIR}/generated/model/materials/ring_catalogue_rows.inc)
set(KARVESTO_RING_ALIASES ${PROJECT_BINARY_DIR}/generated/model/materials/ring_catalogue_aliases.inc)
add_custom_command(
  OUTPUT ${KARVESTO_RING_ROWS} ${KARVESTO_RING_ALIASES}
  COMMAND ${CMAKE_COMMAND} -DCSV=${PROJECT_SOURCE_DIR}/data/ring-cores.csv
          -DOUT=${KARVESTO_RING_ROWS} -DALIASES=${KARVESTO_RING_ALIASES} -P ${PROJECT_SOURCE_DIR}/model/materials/make_ring_catalogue.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/data/ring-cores.csv
          ${PROJECT_SOURCE_DIR}/model/materials/make_ring_catalogue.cmake
  COMMENT "Generating the ring catalogue from data/ring-cores.csv")
add_custom_target(ring_catalogue DEPENDS ${KARVESTO_RING_ROWS} ${KARVESTO_RING_ALIASES})
add_dependencies(karvesto_model ring_catalogue)
target_include_directories(karvesto_model PUBLIC ${PROJECT_BINARY_DIR}/generated)
