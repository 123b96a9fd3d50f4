# Expands a hunspell dictionary into all its word forms: cmake -DUNMUNCH= -DDIC= -DAFF= -DOUT= -P Unmunch.cmake
execute_process(COMMAND ${UNMUNCH} ${DIC} ${AFF} OUTPUT_FILE ${OUT}.part ERROR_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "unmunch failed (${rc})")
endif()
file(RENAME ${OUT}.part ${OUT})
