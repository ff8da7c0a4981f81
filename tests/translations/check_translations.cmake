# Every text a player reads has its English: lupdate collects the texts of
# the sources as they are now into a copy of the kept translation, and
# lrelease must then find every one of them translated. A text added to the
# sources without its English, or one left unfinished, fails.
#
# -DLUPDATE, -DLRELEASE: the tools; -DTS: the kept .ts; -DSOURCES_LIST: a
# file naming the sources, one a line; -DOPTIONS: lupdate's options,
# separated by "|"; -DWORK: a folder for the copy.
string(REPLACE "|" ";" OPTIONS "${OPTIONS}")
file(MAKE_DIRECTORY ${WORK})
get_filename_component(name ${TS} NAME)
set(copy ${WORK}/${name})
file(COPY_FILE ${TS} ${copy})

execute_process(COMMAND ${LUPDATE} ${OPTIONS} @${SOURCES_LIST} -ts ${copy}
  RESULT_VARIABLE failed OUTPUT_VARIABLE updated ERROR_VARIABLE updated)
if(failed)
  message(FATAL_ERROR "lupdate failed:\n${updated}")
endif()
execute_process(COMMAND ${LRELEASE} ${copy} -qm ${WORK}/check.qm
  RESULT_VARIABLE failed OUTPUT_VARIABLE released ERROR_VARIABLE released)
if(failed)
  message(FATAL_ERROR "lrelease failed:\n${released}")
endif()
message(STATUS "${updated}${released}")

if(NOT released MATCHES "Generated ([0-9]+) translation\\(s\\) \\(([0-9]+) finished and 0 unfinished\\)")
  message(FATAL_ERROR "Texts without their English (run the target update_translations, "
                      "then translate them in ${TS}):\n${updated}${released}")
endif()
if(NOT CMAKE_MATCH_1 EQUAL CMAKE_MATCH_2 OR released MATCHES "Ignored")
  message(FATAL_ERROR "Texts without their English:\n${released}")
endif()
if(CMAKE_MATCH_1 LESS 100)
  message(FATAL_ERROR "Too few texts found; lupdate read the wrong sources:\n${released}")
endif()
