# Runs tilestrips without a display (QT_QPA_PLATFORM unset) and checks its outputs and
# its answer to bad input.
unset(ENV{QT_QPA_PLATFORM})
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${TOOL} strips ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "strips failed: ${rc}")
endif()
foreach(f board-strip.png small-strip.png)
  if(NOT EXISTS ${OUT}/${f})
    message(FATAL_ERROR "missing ${f}")
  endif()
endforeach()
execute_process(COMMAND ${TOOL} previews ${OUT}/previews RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT EXISTS ${OUT}/previews/preview-sibling-blank-actual.png)
  message(FATAL_ERROR "previews failed: ${rc}")
endif()
execute_process(COMMAND ${TOOL} resample ${OUT}/board-strip.png ${OUT}/small.ppm 300 40 Lanczos3
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT EXISTS ${OUT}/small.ppm)
  message(FATAL_ERROR "resample failed: ${rc}")
endif()
foreach(bad "resample;${OUT}/board-strip.png;${OUT}/x.png;0;10"
            "resample;${OUT}/board-strip.png;${OUT}/x.png;10;10;Gauss"
            "resample;${OUT}/missing.png;${OUT}/x.png;10;10"
            "strips"
            "paint")
  execute_process(COMMAND ${TOOL} ${bad} RESULT_VARIABLE rc ERROR_VARIABLE err)
  string(STRIP "${err}" err)
  string(FIND "${err}" "\n" newline)
  if(NOT rc EQUAL 2 OR err STREQUAL "" OR NOT newline EQUAL -1)
    message(FATAL_ERROR "bad input '${bad}' gave ${rc} and '${err}'")
  endif()
endforeach()
