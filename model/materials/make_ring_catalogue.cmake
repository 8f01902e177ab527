# Writes the rows of the ring catalogue (model/materials/ring_catalogue.h) as C++ initialisers, one a line,
#   {"T 25/15/10", 25, 15, 10},
# from data/ring-cores.csv: a header "name,od_mm,id_mm,h_mm", then one ring a line, its name (no
# comma, quote, backslash, semicolon or tilde) and its outer diameter, inner diameter and height
# in millimetres as plain decimals. The numbers are copied as they are written, so the compiler rounds each to its
# nearest binary64, as reading the file with std::from_chars would. A malformed line stops the
# build with its line number.
# Every ring gets a name of its own, the same on every face: a name the file gives to more than one
# ring stays the first one's, and the k-th ring of that name is called NAME~k ("T 76/38/13.6~2").
# A name in the file may not hold "~", so no name made so can be one written in the file.
# Usage: cmake -DCSV=data/ring-cores.csv -DOUT=ring_catalogue_rows.inc -P make_ring_catalogue.cmake
cmake_minimum_required(VERSION 3.25)
file(STRINGS "${CSV}" lines ENCODING UTF-8)
list(POP_FRONT lines header)
string(REGEX REPLACE "\r$" "" header "${header}")
if(NOT header STREQUAL "name,od_mm,id_mm,h_mm")
  message(FATAL_ERROR "${CSV}:1: the header is not name,od_mm,id_mm,h_mm")
endif()
# A leading zero only before the point: "010" would be an octal number in C++.
set(number "^(0|[1-9][0-9]*)(\\.[0-9]+)?$")
set(rows "// Generated from data/ring-cores.csv by model/materials/make_ring_catalogue.cmake; do not edit.\n")
set(line_number 1)
foreach(line IN LISTS lines)
  math(EXPR line_number "${line_number} + 1")
  string(REGEX REPLACE "\r$" "" line "${line}")
  if(NOT line MATCHES "^[^,\"\\\\;~]+,[^,]*,[^,]*,[^,]*$")
    message(FATAL_ERROR "${CSV}:${line_number}: not four fields or a bad name: ${line}")
  endif()
  string(REPLACE "," ";" fields "${line}")
  list(POP_FRONT fields name)
  foreach(field IN LISTS fields)
    if(NOT field MATCHES "${number}")
      message(FATAL_ERROR "${CSV}:${line_number}: not a plain decimal: ${field}")
    endif()
  endforeach()
  list(JOIN fields ", " numbers)
  # The k-th ring of a name the file has given before is NAME~k. The count of a name is kept in a
  # variable named by the name's hexadecimal digits, whatever characters the name holds.
  string(HEX "${name}" key)
  if(DEFINED seen_${key})
    math(EXPR seen_${key} "${seen_${key}} + 1")
    string(APPEND name "~${seen_${key}}")
  else()
    set(seen_${key} 1)
  endif()
  string(APPEND rows "{\"${name}\", ${numbers}},\n")
endforeach()
file(WRITE "${OUT}" "${rows}")
