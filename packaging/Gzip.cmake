# cmake -DIN=file -DOUT=file.gz -P Gzip.cmake: compressed as Debian wants it, at the
# highest level and without the name and time stamp that would make each build differ.
execute_process(COMMAND gzip -9 -n -c INPUT_FILE "${IN}" OUTPUT_FILE "${OUT}" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "gzip ${IN} failed")
endif()
