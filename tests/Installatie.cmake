# Installs the build into a fresh folder and checks that the installed
# programs find their data there: the language files and the help in
# share/tegelraadsel, the desktop entry, the icon and the file types.
#   cmake -DBOUW=<build folder> -DDOEL=<empty folder> -P Installatie.cmake
file(REMOVE_RECURSE ${DOEL})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BOUW} --prefix ${DOEL}
                RESULT_VARIABLE uitkomst OUTPUT_QUIET ERROR_VARIABLE fout)
if(NOT uitkomst EQUAL 0)
  message(FATAL_ERROR "install failed: ${fout}")
endif()

set(nodig
  bin/tegelraadsel bin/tegelraadsel-solve bin/tegelraadsel-print bin/tegelraadsel-make
  share/tegelraadsel/trnl_nl.dll share/tegelraadsel/tren_uk.dll share/tegelraadsel/stijl.css
  share/tegelraadsel/tegelraadsel-help-nl/index.html share/tegelraadsel/tegelraadsel-help-en/41.html
  share/tegelraadsel/examples/tulp.trfe
  share/applications/tegelraadsel.desktop share/mime/packages/tegelraadsel.xml
  share/icons/hicolor/scalable/apps/tegelraadsel.svg)
foreach(f ${nodig})
  if(NOT EXISTS ${DOEL}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
if(EXISTS ${DOEL}/bin/trnl_nl.dll)
  message(FATAL_ERROR "the language files belong in the data folder, not in bin")
endif()

# The installed batch solver reads the English texts from share/tegelraadsel:
# without them it stops with status 2 before solving anything.
execute_process(COMMAND ${DOEL}/bin/tegelraadsel-solve ${DOEL}/share/tegelraadsel/examples/huis.trfe
                RESULT_VARIABLE uitkomst OUTPUT_VARIABLE uit ERROR_VARIABLE fout)
if(NOT uitkomst EQUAL 0)
  message(FATAL_ERROR "installed tegelraadsel-solve failed (${uitkomst}): ${fout}")
endif()

file(READ ${DOEL}/share/applications/tegelraadsel.desktop bureaublad)
foreach(regel "Exec=tegelraadsel %f" "Icon=tegelraadsel"
              "MimeType=application/x-tegelraadsel-empty;application/x-tegelraadsel-progress;")
  string(FIND "${bureaublad}" "${regel}" plek)
  if(plek LESS 0)
    message(FATAL_ERROR "desktop entry lacks: ${regel}")
  endif()
endforeach()
find_program(valideer desktop-file-validate)
if(valideer)
  execute_process(COMMAND ${valideer} ${DOEL}/share/applications/tegelraadsel.desktop
                  RESULT_VARIABLE uitkomst OUTPUT_VARIABLE uit ERROR_VARIABLE fout)
  if(NOT uitkomst EQUAL 0)
    message(FATAL_ERROR "desktop entry not valid: ${uit}${fout}")
  endif()
endif()
file(REMOVE_RECURSE ${DOEL})
