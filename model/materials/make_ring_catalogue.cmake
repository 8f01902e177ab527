# Writes the rows of the ring catalogue (model/materials/ring_catalogue.h) as C++ initialisers, one a line,
#   {"T 25/15/10", 25, 15, 10},
# from data/ring-cores.csv: a header "name,od_mm,id_mm,h_mm", then one ring a line, its name (no
# comma, quote, backslash, semicolon or tilde) and its outer diameter, inner diameter and height
# in millimetres as plain decimals. The numbers are copied as they are written, so the compiler rounds each to its
# nearest binary64, as reading the file with std::from_chars would. A malformed line stops the
# build with its line number.
# A name that contradicts its sizes is not shown: where the file names a ring "T A/B/C" and one of
# A, B, C is more than 5 % off the size it names (the file swaps ID and H in "T 104/20/80", a ring
# 104 x 80 x 20, or rounds 12 up to 13 in "T 32/19/13"), the ring is called "T OD/ID/H" from its
# sizes as the file writes them ("T 104/80/20"); nominal names of rings whose sizes are a
# tolerance band's smallest lie within a few per cent and stay. The file's name is kept as an
# alias: ALIASES gets a line {"T 104/20/80", 135}, the name and the ring's row.
# Every ring gets a name of its own, the same on every face: a name given to more than one
# ring stays the first one's, and the k-th ring of that name is called NAME~k ("T 76/38/13.6~2").
# A name in the file may not hold "~", so no name made so can be one written in the file.
# Usage: cmake -DCSV=data/ring-cores.csv -DOUT=ring_catalogue_rows.inc
#        -DALIASES=ring_catalogue_aliases.inc -P make_ring_catalogue.cmake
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
set(aliases "// Generated from data/ring-cores.csv by model/materials/make_ring_catalogue.cmake; do not edit.\n")
set(line_number 1)
set(row 0)
# A plain decimal with at most three decimals in micrometres, in `out`.
function(micrometres text out)
  string(REGEX MATCH "^([0-9]+)(\\.([0-9]*))?$" whole "${text}")
  set(units "${CMAKE_MATCH_1}")
  set(fraction "${CMAKE_MATCH_3}000")
  string(SUBSTRING "${fraction}" 0 3 fraction)
  string(REGEX REPLACE "^0+([0-9])" "\\1" fraction "${fraction}")
  math(EXPR value "${units} * 1000 + ${fraction}")
  set(${out} ${value} PARENT_SCOPE)
endfunction()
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
  # A name "T A/B/C" more than 5 % off a size it names (20 × |A − OD| > OD, in micrometres).
  if(name MATCHES "^T ([0-9]+(\\.[0-9]+)?)/([0-9]+(\\.[0-9]+)?)/([0-9]+(\\.[0-9]+)?)$")
    set(named "${CMAKE_MATCH_1};${CMAKE_MATCH_3};${CMAKE_MATCH_5}")
    set(contradicts FALSE)
    foreach(k RANGE 2)
      list(GET named ${k} named_text)
      list(GET fields ${k} size_text)
      micrometres("${named_text}" a)
      micrometres("${size_text}" b)
      math(EXPR off "20 * (${a} - ${b})")
      if(off LESS 0)
        math(EXPR off "-${off}")
      endif()
      if(off GREATER b)
        set(contradicts TRUE)
      endif()
    endforeach()
    if(contradicts)
      string(APPEND aliases "{\"${name}\", ${row}},\n")
      list(JOIN fields "/" sizes)
      set(name "T ${sizes}")
    endif()
  endif()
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
  math(EXPR row "${row} + 1")
endforeach()
file(WRITE "${OUT}" "${rows}")
file(WRITE "${ALIASES}" "${aliases}")
