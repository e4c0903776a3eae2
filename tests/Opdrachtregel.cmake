# The program's own command line, run as a user runs it in a terminal with
# no display at all: --help and --version answer and stop, anything it does
# not know is refused with status 2, and none of them tries to open a window
# (which here would end in an abort, not in these statuses).
#   cmake -DPROGRAMMA=<tegelraadsel> -DVERSIE=<version> -P Opdrachtregel.cmake
#   case: exit status, pattern for standard output, for standard error, arguments
cmake_minimum_required(VERSION 3.25)
string(REPLACE "." "\\." versie "${VERSIE}")
set(geval_help      0 "^Usage: tegelraadsel \\[PUZZLE\\]\n.*\\(\\.trfm\\).*\\(\\.non,.*\\.pbn\\).*--version" "^$" --help)
set(geval_h         0 "^Usage: tegelraadsel \\[PUZZLE\\]\n" "^$" -h)
set(geval_versie    0 "^tegelraadsel ${versie}\n$" "^$" --version)
set(geval_puzzel    0 "^tegelraadsel ${versie}\n$" "^$" x.trfe --version)
set(geval_onbekend  2 "^$" "^tegelraadsel: unknown option '--bogus'\nUsage: tegelraadsel \\[PUZZLE\\]" --bogus)
set(geval_kort      2 "^$" "unknown option '-x'\nUsage:" -x a.trfe)
set(geval_na_streep 2 "^$" "one puzzle at a time\nUsage:" -- --help a.trfe)
set(geval_twee      2 "^$" "^tegelraadsel: one puzzle at a time\nUsage:" a.trfe b.trfm)
# Qt's own options are set apart first; what is left is read as before.
set(geval_qt_versie 0 "^tegelraadsel ${versie}\n$" "^$" -reverse -style fusion --version)
set(geval_qt_is     0 "^Usage: tegelraadsel \\[PUZZLE\\]\n" "^$" --style=fusion -platform offscreen -h)
set(geval_qt_fout   2 "^$" "^tegelraadsel: unknown option '--bogus'\nUsage:" -session 1_2 --bogus)
set(geval_qt_twee   2 "^$" "^tegelraadsel: one puzzle at a time\nUsage:" -reverse a.trfe -- -reverse)
foreach(geval help h versie puzzel onbekend kort na_streep twee qt_versie qt_is qt_fout qt_twee)
  list(GET geval_${geval} 0 status)
  list(GET geval_${geval} 1 uitPatroon)
  list(GET geval_${geval} 2 foutPatroon)
  list(SUBLIST geval_${geval} 3 -1 argumenten)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
                          ${PROGRAMMA} ${argumenten}
                  RESULT_VARIABLE uitkomst OUTPUT_VARIABLE uit ERROR_VARIABLE fout TIMEOUT 30)
  if(NOT uitkomst STREQUAL status OR NOT uit MATCHES "${uitPatroon}" OR NOT fout MATCHES "${foutPatroon}")
    message(SEND_ERROR "tegelraadsel ${argumenten}: status ${uitkomst} (expected ${status})\n"
                       "stdout: ${uit}\nstderr: ${fout}")
  endif()
endforeach()
