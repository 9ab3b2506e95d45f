# Runs COMMAND (a ;-list) in WORKDIR and compares its standard output with the
# file EXPECTED byte for byte; a differing output is kept in ACTUAL. Set UPDATE_GOLDEN=1 in the environment to write
# the output as the new expectation instead.
execute_process(COMMAND ${COMMAND}
  WORKING_DIRECTORY ${WORKDIR}
  OUTPUT_VARIABLE actual
  RESULT_VARIABLE status)
if(DEFINED ENV{UPDATE_GOLDEN} AND "$ENV{UPDATE_GOLDEN}" STREQUAL "1")
  file(WRITE ${EXPECTED} "${actual}")
  return()
endif()
if(NOT EXISTS ${EXPECTED})
  message(FATAL_ERROR "missing expected output ${EXPECTED}")
endif()
file(READ ${EXPECTED} expected)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "command exited with ${status}: ${COMMAND}")
endif()
if(NOT actual STREQUAL expected)
  file(WRITE ${ACTUAL} "${actual}")
  message(FATAL_ERROR "output differs from ${EXPECTED}; see ${ACTUAL}")
endif()
