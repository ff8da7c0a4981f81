# Builds the program's target in BUILD_DIR, installs the build into a fresh
# PREFIX and checks the installed tree: the program, the ten tunes, the
# desktop entry, the icons at their sizes and the metainfo, which must pass
# desktop-file-validate and appstreamcli validate, and the music module.
# APP_ID names the desktop entry and the metainfo, MUSIC_MODULE the module's
# path in the prefix.
cmake_minimum_required(VERSION 3.25)

# The install follows a build of the program's target alone, as after
# ./play.sh: what the install takes that only the build makes (the icons;
# the tunes and the music module are needed to run the program anyway) is
# made anew by that build.
file(REMOVE_RECURSE "${BUILD_DIR}/data/icons")
execute_process(
  COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target durorave
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "building the program's target failed:\n${output}")
endif()

file(REMOVE_RECURSE "${PREFIX}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

set(problems "")
set(expected
  bin/durorave
  ${MUSIC_MODULE}
  share/applications/${APP_ID}.desktop
  share/metainfo/${APP_ID}.metainfo.xml
  share/icons/hicolor/scalable/apps/durorave.svg
  share/man/man6/durorave.6.gz
  share/doc/durorave/copyright
  share/doc/durorave/changelog.gz
  share/lintian/overrides/durorave)
foreach(n 01 02 03 04 05 06 07 08 09 10)
  list(APPEND expected share/durorave/${n}.MID)
endforeach()
set(sizes 16 24 32 48 64 128 256)
foreach(size IN LISTS sizes)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/durorave.png)
endforeach()
foreach(file IN LISTS expected)
  if(NOT EXISTS "${PREFIX}/${file}")
    string(APPEND problems "\n  missing: ${file}")
  endif()
endforeach()

# Nothing else is installed: no libraries, no headers, and in the game's
# data only the tunes, so that no record file can ever come from the install.
file(GLOB_RECURSE installed RELATIVE "${PREFIX}" "${PREFIX}/*")
foreach(file IN LISTS installed)
  if(NOT file IN_LIST expected)
    string(APPEND problems "\n  not expected: ${file}")
  endif()
endforeach()

if(EXISTS "${PREFIX}/bin/durorave")
  file(READ "${PREFIX}/bin/durorave" magic LIMIT 4 HEX)
  if(NOT magic STREQUAL "7f454c46")
    string(APPEND problems "\n  bin/durorave is not a program")
  endif()
  execute_process(COMMAND test -x "${PREFIX}/bin/durorave" RESULT_VARIABLE notExecutable)
  if(notExecutable)
    string(APPEND problems "\n  bin/durorave cannot be run")
  endif()
endif()

# Each PNG is as large as the folder it lies in says (its IHDR width and height).
foreach(size IN LISTS sizes)
  set(png "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/durorave.png")
  if(EXISTS "${png}")
    file(READ "${png}" header OFFSET 16 LIMIT 8 HEX)
    math(EXPR want "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(REGEX REPLACE "^0x" "" want "${want}")
    string(LENGTH "${want}" length)
    math(EXPR pad "8 - ${length}")
    string(REPEAT "0" ${pad} zeros)
    if(NOT header STREQUAL "${zeros}${want}${zeros}${want}")
      string(APPEND problems "\n  ${size}x${size}/apps/durorave.png is not ${size} x ${size}: ${header}")
    endif()
  endif()
endforeach()

# The desktop entry starts the program by name with the icon by name.
set(desktop "${PREFIX}/share/applications/${APP_ID}.desktop")
if(EXISTS "${desktop}")
  file(STRINGS "${desktop}" lines)
  foreach(line "Exec=durorave" "Icon=durorave" "Categories=Game;CardGame;")
    if(NOT line IN_LIST lines)
      string(APPEND problems "\n  the desktop entry lacks ${line}")
    endif()
  endforeach()
endif()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
foreach(tool DESKTOP_FILE_VALIDATE APPSTREAMCLI)
  if(NOT ${tool})
    string(APPEND problems "\n  ${tool} is not installed (./setup.sh installs it)")
  endif()
endforeach()
if(DESKTOP_FILE_VALIDATE AND EXISTS "${desktop}")
  execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${desktop}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0 OR NOT output STREQUAL "")
    string(APPEND problems "\n  desktop-file-validate:\n${output}")
  endif()
endif()
set(metainfo "${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml")
if(APPSTREAMCLI AND EXISTS "${metainfo}")
  execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net --no-color "${metainfo}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    string(APPEND problems "\n  appstreamcli validate:\n${output}")
  endif()
endif()

# The program, its metainfo's release and its changelog name one version.
if(EXISTS "${PREFIX}/bin/durorave" AND EXISTS "${metainfo}")
  execute_process(COMMAND "${PREFIX}/bin/durorave" --version OUTPUT_VARIABLE told
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  file(STRINGS "${metainfo}" release REGEX "<release ")
  string(REGEX REPLACE ".*version=\"([^\"]*)\".*" "\\1" released "${release}")
  execute_process(COMMAND gzip -dc "${PREFIX}/share/doc/durorave/changelog.gz"
                  OUTPUT_VARIABLE changelog)
  string(REGEX MATCH "^durorave \\(([^)]*)\\)" heading "${changelog}")
  if(NOT "${told}" STREQUAL "durorave ${released}" OR NOT CMAKE_MATCH_1 STREQUAL released)
    string(APPEND problems "\n  durorave --version says '${told}', the metainfo's release is "
                           "${released}, the changelog's is '${CMAKE_MATCH_1}'")
  endif()
endif()

if(problems)
  message(FATAL_ERROR "The installed tree in ${PREFIX} is not right:${problems}")
endif()
list(LENGTH expected count)
message(STATUS "${count} files installed; desktop entry and metainfo validate")
