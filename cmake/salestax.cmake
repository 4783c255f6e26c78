# Builds the constant table of the sales-tax estimate from its data file:
# one row {year, state code, intercept, income, family size} per line of the
# CSV (year,state_code,state,a,b,c,source), the coefficients written as
# single-precision literals.
function(vorpel_salestax_table csv out)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${csv})
  file(STRINGS ${csv} lines)
  list(POP_FRONT lines)  # the header line
  set(body "// Generated from state/salestax_coefficients.csv; do not edit.\n")
  foreach(line IN LISTS lines)
    if(line STREQUAL "")
      continue()
    endif()
    string(REPLACE "," ";" f "${line}")
    list(GET f 0 year)
    list(GET f 1 code)
    set(row "")
    foreach(i 3 4 5)
      list(GET f ${i} v)
      if(NOT v MATCHES "\\.")
        set(v "${v}.0")
      endif()
      string(APPEND row ", S(${v}f)")
    endforeach()
    string(APPEND body "{${year}, ${code}${row}},\n")
  endforeach()
  file(WRITE ${out}.tmp "${body}")
  file(COPY_FILE ${out}.tmp ${out} ONLY_IF_DIFFERENT)
endfunction()
