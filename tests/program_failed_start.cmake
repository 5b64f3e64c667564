# A platform that cannot start: its line on standard error, "ERROR INIT DXLIB"
# on standard output, code 1, and no save file written.
set(home ${CMAKE_CURRENT_BINARY_DIR}/failed_start_home)
file(REMOVE_RECURSE ${home})
file(MAKE_DIRECTORY ${home})
execute_process(COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEO_DRIVER=no-such-driver
  SDL_AUDIO_DRIVER=dummy XDG_DATA_HOME=${home} HOME=${home} ${PROGRAM}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "exit code ${rc}, expected 1\n${out}\n${err}")
endif()
string(FIND "${out}" "ERROR INIT DXLIB" at)
if(at EQUAL -1)
  message(FATAL_ERROR "no ERROR INIT DXLIB line in: ${out}")
endif()
string(FIND "${err}" "Unable to init SDL: " at)
if(at EQUAL -1)
  message(FATAL_ERROR "no SDL error line in: ${err}")
endif()
file(GLOB_RECURSE saves ${home}/*save.txt)
if(saves)
  message(FATAL_ERROR "a failed start wrote ${saves}")
endif()
