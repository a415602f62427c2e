# The shipped leave file is what its own header's command writes: runs that command
# (with the build's lexicon) and compares the two files byte for byte.
file(STRINGS "${EXPECTED}" header REGEX "^#   vorpane-cli leaves ")
if(NOT header)
  message(FATAL_ERROR "${EXPECTED} names no vorpane-cli leaves command")
endif()
string(REGEX REPLACE "^#   vorpane-cli leaves --lexicon [^ ]+ " "" options "${header}")
separate_arguments(options UNIX_COMMAND "${options}")
execute_process(COMMAND "${CLI}" leaves --lexicon "${LEXICON}" ${options} --jobs 2 --out "${OUT}"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "vorpane-cli leaves failed: ${result}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${EXPECTED}" "${OUT}" RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "${OUT} differs from ${EXPECTED}")
endif()
