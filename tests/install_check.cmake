# Installs the built game into a scratch folder as Debian lays games out and
# checks the layout: the program in games/, its pictures, tune, tips and help
# page in share/games/quarnelgame, the desktop files, icons, manual page and
# copyright where the desktop and Debian look. Then runs the installed program:
# --version, a mistake, and a start to the first paint that must find its files
# in the shared folder. Run by ctest:
#   cmake -DBUILD_DIR=... -DSCRATCH=... -P install_check.cmake
file(REMOVE_RECURSE "${SCRATCH}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${SCRATCH} ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr/local
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(prefix "${SCRATCH}/usr/local")
set(program "${prefix}/games/quarnelgame")
set(files "${prefix}/share/games/quarnelgame")
foreach(path
    "${program}"
    "${prefix}/lib/games/quarnelgame/libquarnel_charts.so"
    "${files}/Help.htm" "${files}/song.mid" "${files}/1.dat" "${files}/banner.bmp" "${files}/icon.png"
    "${files}/YouWin.bmp" "${files}/YouLose.bmp" "${files}/Main Button.bmp" "${files}/Main Button 4 Pressed.bmp"
    "${prefix}/share/applications/quarnelgame.desktop"
    "${prefix}/share/metainfo/example.quarnelgame.quarnel.metainfo.xml"
    "${prefix}/share/icons/hicolor/48x48/apps/quarnelgame.png"
    "${prefix}/share/icons/hicolor/64x64/apps/quarnelgame.png"
    "${prefix}/share/icons/hicolor/128x128/apps/quarnelgame.png"
    "${prefix}/share/icons/hicolor/256x256/apps/quarnelgame.png"
    "${prefix}/share/man/man6/quarnelgame.6.gz"
    "${prefix}/share/doc/quarnelgame/copyright"
    "${prefix}/share/doc/quarnelgame/changelog.gz")
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
# Nothing else of the game's beside the program, and no icon sources among its files.
file(GLOB beside "${prefix}/games/*")
if(NOT beside STREQUAL program)
  message(FATAL_ERROR "games/ should hold the program alone: ${beside}")
endif()
if(EXISTS "${files}/icons" OR EXISTS "${files}/make_song.py")
  message(FATAL_ERROR "${files} holds files that are not the game's")
endif()
file(READ "${files}/Help.htm" page)
if(NOT page MATCHES "<title>Quarnel Help</title>")
  message(FATAL_ERROR "the installed Help.htm is not the game's help page")
endif()

execute_process(COMMAND "${program}" --version
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out MATCHES "^quarnelgame [0-9]+\\.[0-9]+\\.[0-9]+\n$")
  message(FATAL_ERROR "--version: status ${status}, output '${out}', errors '${err}'")
endif()
execute_process(COMMAND "${program}" --no-such-option
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 2 OR NOT err MATCHES "no-such-option")
  message(FATAL_ERROR "an unknown option: status ${status}, errors '${err}'")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen "${program}" --quit-at-first-paint
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT status EQUAL 0 OR NOT out MATCHES "files are in [^\n]*/usr/local/share/games/quarnelgame/")
  message(FATAL_ERROR "start to the first paint: status ${status}, output '${out}', errors '${err}'")
endif()
file(REMOVE_RECURSE "${SCRATCH}")
message(STATUS "installed in ${prefix}: the program in games/, its files in share/games/quarnelgame")
