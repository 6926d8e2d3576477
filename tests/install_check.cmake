# Installs the built game into a scratch folder and checks that the program
# and the files it loads from its own folder, the help page among them, sit
# side by side. Run by ctest: cmake -DBUILD_DIR=... -DSCRATCH=... -P install_check.cmake
file(REMOVE_RECURSE "${SCRATCH}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${SCRATCH} ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr/local
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

file(GLOB_RECURSE programs LIST_DIRECTORIES false "${SCRATCH}/*/quarnelgame")
list(FILTER programs INCLUDE REGEX "/quarnelgame/quarnelgame$")
list(LENGTH programs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one installed program in a folder of its own, found: ${programs}")
endif()
get_filename_component(folder "${programs}" DIRECTORY)
foreach(asset Help.htm song.mid banner.bmp icon.png YouWin.bmp YouLose.bmp "Main Button.bmp")
  if(NOT EXISTS "${folder}/${asset}")
    message(FATAL_ERROR "${asset} is not installed beside the program in ${folder}")
  endif()
endforeach()
file(READ "${folder}/Help.htm" page)
if(NOT page MATCHES "<title>Quarnel Help</title>")
  message(FATAL_ERROR "the installed Help.htm is not the game's help page")
endif()
file(REMOVE_RECURSE "${SCRATCH}")
message(STATUS "installed beside ${folder}: the program and its assets")
