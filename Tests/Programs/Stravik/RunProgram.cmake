# Runs PROGRAM with ARGS and --screenshot SHOT, then checks that it ended well
# and wrote a PNG. The program's output is echoed for the test's pass pattern.
file(REMOVE ${SHOT})
execute_process(COMMAND ${PROGRAM} ${ARGS} --screenshot ${SHOT} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err
                TIMEOUT 120)
message("${out}${err}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the program ended with ${result}")
endif()
if(NOT EXISTS ${SHOT})
  message(FATAL_ERROR "no screenshot at ${SHOT}")
endif()
file(READ ${SHOT} magic LIMIT 4 HEX)
if(NOT magic STREQUAL "89504e47")
  message(FATAL_ERROR "${SHOT} is not a PNG (${magic})")
endif()
