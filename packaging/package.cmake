# The Debian package: both programs, their manual pages and completions (installed by their own
# folders), the documents, and the files Debian asks of every package — the machine-readable
# copyright file, made here from LICENSE so that the licence text exists once, the changelog, and
# the lintian overrides with the reason for each.

# copyright: the header of the machine-readable format, then the licence text of LICENSE with each
# line indented by one blank and each empty line written " .", as that format wants; then the ring
# catalogue's paragraph: its copyright line and licence notice from data/ring-cores.LICENSE, with
# Debian's copy of the Apache License in place of the full text, as Debian policy asks.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE karvesto_license)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" karvesto_copyright_line "${karvesto_license}")
set(karvesto_copyright_holder "${CMAKE_MATCH_1}")
string(FIND "${karvesto_license}" "Permission" karvesto_terms_start)
string(SUBSTRING "${karvesto_license}" ${karvesto_terms_start} -1 karvesto_terms)
string(STRIP "${karvesto_terms}" karvesto_terms)
string(REPLACE "\n\n" "\n.\n" karvesto_terms "${karvesto_terms}")
string(REPLACE "\n" "\n " karvesto_terms "${karvesto_terms}")
file(READ ${PROJECT_SOURCE_DIR}/data/ring-cores.LICENSE karvesto_data_license)
string(REGEX MATCH "END OF TERMS AND CONDITIONS\n+Copyright ([^\n]*)" karvesto_data_copyright_line
       "${karvesto_data_license}")
set(karvesto_data_copyright_holder "${CMAKE_MATCH_1}")
string(FIND "${karvesto_data_license}" "Licensed under" karvesto_data_notice_start)
string(SUBSTRING "${karvesto_data_license}" ${karvesto_data_notice_start} -1 karvesto_data_notice)
string(STRIP "${karvesto_data_notice}" karvesto_data_notice)
string(APPEND karvesto_data_notice "\n\nOn Debian systems, the complete text of the Apache License, "
       "Version 2.0\ncan be found in /usr/share/common-licenses/Apache-2.0.")
string(REPLACE "\n\n" "\n.\n" karvesto_data_notice "${karvesto_data_notice}")
string(REPLACE "\n" "\n " karvesto_data_notice "${karvesto_data_notice}")
# The ferrite materials' paragraph: the BSD 4-Clause licence of data/ferrite-materials.LICENSE in
# full (Debian has no common copy of it), its copyright line taken from it.
file(READ ${PROJECT_SOURCE_DIR}/data/ferrite-materials.LICENSE karvesto_ferrite_license)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" karvesto_ferrite_copyright_line
       "${karvesto_ferrite_license}")
set(karvesto_ferrite_copyright_holder "${CMAKE_MATCH_1}")
string(FIND "${karvesto_ferrite_license}" "Redistribution" karvesto_ferrite_terms_start)
string(SUBSTRING "${karvesto_ferrite_license}" ${karvesto_ferrite_terms_start} -1
       karvesto_ferrite_terms)
string(STRIP "${karvesto_ferrite_terms}" karvesto_ferrite_terms)
string(REGEX REPLACE "\n\n" "\n.\n" karvesto_ferrite_terms "${karvesto_ferrite_terms}")
string(REPLACE "\n" "\n " karvesto_ferrite_terms "${karvesto_ferrite_terms}")
set(KARVESTO_COPYRIGHT ${PROJECT_BINARY_DIR}/packaging/copyright)
file(WRITE ${KARVESTO_COPYRIGHT}.new
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: karvesto2inv

Files: *
Copyright: ${karvesto_copyright_holder}
License: Expat
 ${karvesto_terms}

Files: data/ring-cores.csv data/round-wires.csv
Copyright: ${karvesto_data_copyright_holder}
License: Apache-2.0
 ${karvesto_data_notice}

Files: data/ferrite-*.csv
Copyright: ${karvesto_ferrite_copyright_holder}
License: BSD-4-Clause
 ${karvesto_ferrite_terms}
")
# Rewritten only when it changes, so a new configure does not make the package stale.
file(COPY_FILE ${KARVESTO_COPYRIGHT}.new ${KARVESTO_COPYRIGHT} ONLY_IF_DIFFERENT)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE
             ${PROJECT_SOURCE_DIR}/data/ring-cores.LICENSE
             ${PROJECT_SOURCE_DIR}/data/ferrite-materials.LICENSE)

set(KARVESTO_CHANGELOG ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(
  OUTPUT ${KARVESTO_CHANGELOG}
  COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/packaging/changelog > ${KARVESTO_CHANGELOG}
  DEPENDS packaging/changelog
  COMMENT "Compressing the changelog")
add_custom_target(changelog ALL DEPENDS ${KARVESTO_CHANGELOG})

install(FILES ${KARVESTO_COPYRIGHT} ${KARVESTO_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
        RENAME karvesto2inv)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME karvesto2inv)
set(CPACK_PACKAGE_VENDOR "karvesto2inv developers")
set(CPACK_PACKAGE_CONTACT "karvesto2inv developers <maintainers@users.noreply.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
# The synopsis is the project's description; the long description follows it, in lines of at most
# 80 columns (the package tools indent each by one blank).
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"For a two-transistor half-bridge inverter, computes the transformer power,
the primary voltage and current, the turns, wire diameters and lengths of
all four windings, and the base resistors and capacitor of the drive network.
karvesto2inv prints the report of one design in Russian; karvesto2inv-sweep
writes a grid of designs as CSV or JSON Lines; karvesto2inv.html is the same
calculator as one offline web page.")
include(CPack)
