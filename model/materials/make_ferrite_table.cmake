# Writes the ferrite table of model/materials/ferrite.h as C++ initialisers from the four files of
# data/ferrite-*.csv, checking every material on the way:
#   MATERIALS     material,maker,composition,curie_c,density_kg_m3
#   STEINMETZ     material,f_min_hz,f_max_hz,k,alpha,beta,ct0,ct1,ct2
#   SATURATION    material,temperature_c,b_t,h_a_m
#   PERMEABILITY  material,temperature_c,mu_initial
# Names have no comma, quote, backslash or semicolon; numbers are plain decimals, a sign and an
# exponent allowed, copied as written so that the compiler rounds each to its nearest binary64. A
# malformed line, or a line of a material the materials file does not list, stops the build with
# its file and line.
#
# The checks, each leaving out what fails with its reason written in the build's output and in the
# table (kFerritesLeftOut):
#   a Steinmetz range with f_min_hz ≥ f_max_hz, k ≤ 0, alpha outside 1…3 or beta outside 2…3.5 is
#     dropped (a published fit of a power ferrite lies inside those bounds; outside them the fit
#     is of something else); a material left without a range is left out;
#   saturation: fewer than two points, temperatures not strictly rising, a value ≤ 0, or a value
#     that rises with temperature (the saturation flux density of every ferrite falls as it
#     warms towards its Curie point) leave the material out;
#   initial permeability: no point, temperatures not strictly rising (two values at one
#     temperature are two curves mixed, with no telling which is the initial permeability), or a
#     value ≤ 0 leave the material out.
# The composition is not carried: no rule uses it, and the source labels N27 and the SMP grades
# NiZn although they are MnZn power grades.
# Usage: cmake -DMATERIALS=… -DSTEINMETZ=… -DSATURATION=… -DPERMEABILITY=… -DOUT=ferrite_rows.inc
#        -P make_ferrite_table.cmake
cmake_minimum_required(VERSION 3.25)

set(number "^-?(0|[1-9][0-9]*)(\\.[0-9]+)?([eE][-+]?[0-9]+)?$")
set(name_field "[^,\"\\\\;]+")

# Reads FILE, checks its header and that each line has `count` fields of a name then numbers (the
# first `names` fields are names), and sets <prefix>_lines to its lines and <prefix>_numbers to the
# line numbers.
function(read_csv file header names count prefix)
  file(STRINGS "${file}" lines ENCODING UTF-8)
  list(POP_FRONT lines first)
  string(REGEX REPLACE "\r$" "" first "${first}")
  if(NOT first STREQUAL header)
    message(FATAL_ERROR "${file}:1: the header is not ${header}")
  endif()
  set(kept "")
  set(line_number 1)
  foreach(line IN LISTS lines)
    math(EXPR line_number "${line_number} + 1")
    string(REGEX REPLACE "\r$" "" line "${line}")
    if(line MATCHES "[;\"\\\\]")
      message(FATAL_ERROR "${file}:${line_number}: a quote, backslash or semicolon: ${line}")
    endif()
    string(REPLACE "," ";" fields "${line}")
    list(LENGTH fields n)
    if(NOT n EQUAL count)
      message(FATAL_ERROR "${file}:${line_number}: not ${count} fields: ${line}")
    endif()
    set(i 0)
    foreach(field IN LISTS fields)
      if(i LESS names)
        if(NOT field MATCHES "^${name_field}$")
          message(FATAL_ERROR "${file}:${line_number}: not a name: ${field}")
        endif()
      elseif(NOT field MATCHES "${number}")
        message(FATAL_ERROR "${file}:${line_number}: not a plain decimal: ${field}")
      endif()
      math(EXPR i "${i} + 1")
    endforeach()
    list(APPEND kept "${line_number}:${line}")
  endforeach()
  set(${prefix}_lines "${kept}" PARENT_SCOPE)
endfunction()

read_csv("${MATERIALS}" "material,maker,composition,curie_c,density_kg_m3" 3 5 materials)
read_csv("${STEINMETZ}" "material,f_min_hz,f_max_hz,k,alpha,beta,ct0,ct1,ct2" 1 9 steinmetz)
read_csv("${SATURATION}" "material,temperature_c,b_t,h_a_m" 1 4 saturation)
read_csv("${PERMEABILITY}" "material,temperature_c,mu_initial" 1 3 permeability)

# The materials, in their file's order; each other file's lines grouped by material.
set(names "")
foreach(entry IN LISTS materials_lines)
  string(REGEX MATCH "^([0-9]+):([^,]*)," _ "${entry}")
  if(CMAKE_MATCH_2 IN_LIST names)
    message(FATAL_ERROR "${MATERIALS}:${CMAKE_MATCH_1}: ${CMAKE_MATCH_2} listed twice")
  endif()
  list(APPEND names "${CMAKE_MATCH_2}")
endforeach()
foreach(kind steinmetz saturation permeability)
  string(TOUPPER ${kind} file_variable)
  foreach(entry IN LISTS ${kind}_lines)
    string(REGEX MATCH "^([0-9]+):([^,]*),(.*)$" _ "${entry}")
    if(NOT CMAKE_MATCH_2 IN_LIST names)
      message(FATAL_ERROR "${${file_variable}}:${CMAKE_MATCH_1}: no material ${CMAKE_MATCH_2} in ${MATERIALS}")
    endif()
    list(APPEND ${kind}_of_${CMAKE_MATCH_2} "${CMAKE_MATCH_3}")
  endforeach()
endforeach()

# Checks a material's points of one property (lines "temperature,value[,...]"): sets `reason` to
# why they fail, or to "" when they pass, each value in it followed by `unit` (" T", or "" for a
# pure number). `rising_fails`: a value rising with temperature fails.
function(check_points points minimum what unit rising_fails)
  list(LENGTH points n)
  if(n LESS minimum)
    if(minimum EQUAL 1)
      set(reason "no ${what}" PARENT_SCOPE)
    else()
      set(reason "${n} point of ${what}, fewer than ${minimum}" PARENT_SCOPE)
    endif()
    return()
  endif()
  set(previous_t "")
  set(previous_v "")
  foreach(point IN LISTS points)
    string(REPLACE "," ";" fields "${point}")
    list(GET fields 0 t)
    list(GET fields 1 v)
    if(NOT v GREATER 0)
      set(reason "${what} ${v}${unit} at ${t} °C is not positive" PARENT_SCOPE)
      return()
    endif()
    if(NOT previous_t STREQUAL "")
      if(NOT t GREATER previous_t)
        set(reason "${what} at ${previous_t} °C then at ${t} °C: temperatures not strictly rising"
            PARENT_SCOPE)
        return()
      endif()
      if(rising_fails AND v GREATER previous_v)
        string(CONCAT rising "${what} rises with temperature: "
               "${previous_v}${unit} at ${previous_t} °C, ${v}${unit} at ${t} °C")
        set(reason "${rising}" PARENT_SCOPE)
        return()
      endif()
    endif()
    set(previous_t "${t}")
    set(previous_v "${v}")
  endforeach()
  set(reason "" PARENT_SCOPE)
endfunction()

set(saturation_rows "")
set(permeability_rows "")
set(steinmetz_rows "")
set(ferrite_rows "")
set(left_out_rows "")
set(saturation_count 0)
set(permeability_count 0)
set(steinmetz_count 0)
set(kept_count 0)
foreach(entry IN LISTS materials_lines)
  string(REGEX MATCH "^[0-9]+:([^,]*),([^,]*),[^,]*,([^,]*),([^,]*)$" _ "${entry}")
  set(name "${CMAKE_MATCH_1}")
  set(maker "${CMAKE_MATCH_2}")
  set(curie "${CMAKE_MATCH_3}")
  set(density "${CMAKE_MATCH_4}")

  # Steinmetz ranges: drop those outside the bounds.
  set(ranges "")
  foreach(range IN LISTS steinmetz_of_${name})
    string(REPLACE "," ";" f "${range}")
    list(GET f 0 f_min)
    list(GET f 1 f_max)
    list(GET f 2 k)
    list(GET f 3 alpha)
    list(GET f 4 beta)
    set(why "")
    if(NOT f_min LESS f_max)
      set(why "f_min ${f_min} Hz not below f_max ${f_max} Hz")
    elseif(NOT k GREATER 0)
      set(why "k ${k} not positive")
    elseif(alpha LESS 1 OR alpha GREATER 3)
      set(why "alpha ${alpha} outside 1…3")
    elseif(beta LESS 2 OR beta GREATER 3.5)
      set(why "beta ${beta} outside 2…3.5")
    endif()
    if(why STREQUAL "")
      list(APPEND ranges "${range}")
    else()
      message(STATUS "ferrite ${name}: Steinmetz range ${f_min}…${f_max} Hz dropped: ${why}")
    endif()
  endforeach()

  check_points("${saturation_of_${name}}" 2 "saturation flux density" " T" TRUE)
  set(saturation_reason "${reason}")
  check_points("${permeability_of_${name}}" 1 "initial permeability" "" FALSE)
  set(reason_out "")
  if(NOT saturation_reason STREQUAL "")
    set(reason_out "${saturation_reason}")
  elseif(NOT reason STREQUAL "")
    set(reason_out "${reason}")
  elseif(ranges STREQUAL "")
    set(reason_out "no Steinmetz range left")
  endif()
  if(NOT reason_out STREQUAL "")
    message(STATUS "ferrite ${name} left out: ${reason_out}")
    string(APPEND left_out_rows "    {\"${name}\", \"${reason_out}\"},\n")
    continue()
  endif()

  foreach(kind saturation permeability)
    set(begin ${${kind}_count})
    set(points "${${kind}_of_${name}}")
    foreach(point IN LISTS points)
      string(REPLACE "," ";" fields "${point}")
      list(GET fields 0 t)
      list(GET fields 1 v)
      string(APPEND ${kind}_rows "    {${t}, ${v}},\n")
      math(EXPR ${kind}_count "${${kind}_count} + 1")
    endforeach()
    math(EXPR ${kind}_n "${${kind}_count} - ${begin}")
    set(${kind}_begin ${begin})
  endforeach()
  set(steinmetz_begin ${steinmetz_count})
  foreach(range IN LISTS ranges)
    string(REPLACE "," ", " range "${range}")
    string(APPEND steinmetz_rows "    {${range}},\n")
    math(EXPR steinmetz_count "${steinmetz_count} + 1")
  endforeach()
  math(EXPR steinmetz_n "${steinmetz_count} - ${steinmetz_begin}")
  string(APPEND ferrite_rows
         "    {\"${name}\", \"${maker}\", ${curie}, ${density}, "
         "{kFerriteSaturation + ${saturation_begin}, ${saturation_n}}, "
         "{kFerritePermeability + ${permeability_begin}, ${permeability_n}}, "
         "{kFerriteSteinmetz + ${steinmetz_begin}, ${steinmetz_n}}},\n")
  math(EXPR kept_count "${kept_count} + 1")
endforeach()
list(LENGTH names total)
message(STATUS "ferrites: ${kept_count} of ${total} kept")

file(WRITE "${OUT}"
"// Generated from data/ferrite-*.csv by model/materials/make_ferrite_table.cmake; do not edit.
inline constexpr Temperature_point kFerriteSaturation[] = {
${saturation_rows}};
inline constexpr Temperature_point kFerritePermeability[] = {
${permeability_rows}};
inline constexpr Steinmetz_range kFerriteSteinmetz[] = {
${steinmetz_rows}};
inline constexpr auto kFerrites = std::to_array<Ferrite>({
${ferrite_rows}});
inline constexpr auto kFerritesLeftOut = std::to_array<Ferrite_left_out>({
${left_out_rows}});
")
