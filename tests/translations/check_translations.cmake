# Every text a player reads has its translation in every language: lupdate
# collects the texts of the sources as they are now into a copy of each kept
# translation, and lrelease must then find every one of them translated. A
# text added to the sources without its translation, or one left unfinished,
# fails.
#
# -DLUPDATE, -DLRELEASE: the tools; -DTS: the kept .ts files, separated by
# "|"; -DSOURCES_LIST: a file naming the sources, one a line; -DOPTIONS:
# lupdate's options, separated by "|"; -DWORK: a folder for the copies.
string(REPLACE "|" ";" OPTIONS "${OPTIONS}")
string(REPLACE "|" ";" ts_files "${TS}")
file(MAKE_DIRECTORY ${WORK})

foreach(ts IN LISTS ts_files)
  get_filename_component(name ${ts} NAME)
  set(copy ${WORK}/${name})
  file(COPY_FILE ${ts} ${copy})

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
    message(FATAL_ERROR "Texts without their translation (run the target update_translations, "
                        "then translate them in ${ts}):\n${updated}${released}")
  endif()
  if(NOT CMAKE_MATCH_1 EQUAL CMAKE_MATCH_2 OR released MATCHES "Ignored")
    message(FATAL_ERROR "Texts without their translation:\n${released}")
  endif()
  if(CMAKE_MATCH_1 LESS 100)
    message(FATAL_ERROR "Too few texts found; lupdate read the wrong sources:\n${released}")
  endif()
endforeach()
