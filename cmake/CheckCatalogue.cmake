# A catalogue is complete when it holds a finished translation of every tr() text of its sources and
# nothing else. Run as a test:
#   cmake -DLUPDATE=<lupdate> -DTS=<catalogue.ts> -DSOURCES_LIST=<file naming the sources> -DWORK=<folder>
#         -P CheckCatalogue.cmake
# lupdate refreshes a copy of the catalogue from the sources; any text left unfinished (new or
# untranslated) or vanished (gone from the code) fails the test with the texts named.
get_filename_component(name ${TS} NAME)
file(MAKE_DIRECTORY ${WORK})
file(COPY_FILE ${TS} ${WORK}/${name})
execute_process(COMMAND ${LUPDATE} -silent -locations none @${SOURCES_LIST} -ts ${WORK}/${name}
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lupdate failed on ${name}: ${err}")
endif()
file(READ ${WORK}/${name} ts)
string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"(unfinished|vanished|obsolete)\"[^>]*>"
  stale "${ts}")
if(stale)
  set(texts)
  foreach(entry IN LISTS stale)
    string(REGEX REPLACE "<source>([^<]*)</source>.*type=\"([a-z]+)\".*" "  \\2: \\1" line "${entry}")
    string(APPEND texts "${line}\n")
  endforeach()
  message(FATAL_ERROR "${TS} is not complete; run `cmake --build build --target update_translations`, "
    "then translate or remove these texts:\n${texts}")
endif()
