# Fails when a C++ file under SOURCE_DIR's src, tests, tools or bench is not
# as CLANG_FORMAT would write it with the root .clang-format, naming each.
cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE sources
  ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/tests/*.h ${SOURCE_DIR}/tests/*.cpp
  ${SOURCE_DIR}/tools/*.h ${SOURCE_DIR}/tools/*.cpp ${SOURCE_DIR}/bench/*.h ${SOURCE_DIR}/bench/*.cpp)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources}
  RESULT_VARIABLE failed ERROR_VARIABLE report)
if(failed)
  string(REGEX MATCHALL "[^\n:]+:[0-9]+:[0-9]+: error:" files "${report}")
  list(TRANSFORM files REPLACE ":[0-9]+:[0-9]+: error:$" "")
  list(TRANSFORM files STRIP)
  list(REMOVE_DUPLICATES files)
  string(REPLACE ";" "\n  " files "${files}")
  message(FATAL_ERROR "Not as clang-format writes them (clang-format -i fixes them):\n  ${files}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files are as clang-format writes them")
