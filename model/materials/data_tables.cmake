# The ferrite table of model/materials/ferrite.h and the enamelled-wire table of model/materials/enamelled_wire.h,
# compiled into the model library: their rows are generated while building from data/, the one
# source of each; the ferrite generator prints what its checks leave out.
set(KARVESTO_FERRITE_ROWS ${PROJECT_BINARY_DIR}/generated/model/materials/ferrite_rows.inc)
set(KARVESTO_FERRITE_CSVS ${PROJECT_SOURCE_DIR}/data/ferrite-materials.csv
    ${PROJECT_SOURCE_DIR}/data/ferrite-steinmetz.csv ${PROJECT_SOURCE_DIR}/data/ferrite-saturation.csv
    ${PROJECT_SOURCE_DIR}/data/ferrite-permeability.csv)
add_custom_command(
  OUTPUT ${KARVESTO_FERRITE_ROWS}
  COMMAND ${CMAKE_COMMAND} -DMATERIALS=${PROJECT_SOURCE_DIR}/data/ferrite-materials.csv
          -DSTEINMETZ=${PROJECT_SOURCE_DIR}/data/ferrite-steinmetz.csv
          -DSATURATION=${PROJECT_SOURCE_DIR}/data/ferrite-saturation.csv
          -DPERMEABILITY=${PROJECT_SOURCE_DIR}/data/ferrite-permeability.csv
          -DOUT=${KARVESTO_FERRITE_ROWS} -P ${PROJECT_SOURCE_DIR}/model/materials/make_ferrite_table.cmake
  DEPENDS ${KARVESTO_FERRITE_CSVS} ${PROJECT_SOURCE_DIR}/model/materials/make_ferrite_table.cmake
  COMMENT "Generating the ferrite table from data/ferrite-*.csv")
set(KARVESTO_WIRE_ROWS ${PROJECT_BINARY_DIR}/generated/model/materials/wire_rows.inc)
add_custom_command(
  OUTPUT ${KARVESTO_WIRE_ROWS}
  COMMAND ${CMAKE_COMMAND} -DCSV=${PROJECT_SOURCE_DIR}/data/round-wires.csv
          -DOUT=${KARVESTO_WIRE_ROWS} -P ${PROJECT_SOURCE_DIR}/model/materials/make_wire_table.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/data/round-wires.csv ${PROJECT_SOURCE_DIR}/model/materials/make_wire_table.cmake
  COMMENT "Generating the enamelled-wire table from data/round-wires.csv")
add_custom_target(data_tables DEPENDS ${KARVESTO_FERRITE_ROWS} ${KARVESTO_WIRE_ROWS})
add_dependencies(karvesto_model data_tables)
