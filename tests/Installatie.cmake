# Installs the build into fresh folders and checks what a desktop user gets:
# the programs find their data in share/tegelraadsel, the menu entry starts
# the program by its full path, the file types know a puzzle by its name and
# by its first lines, the manual pages, the shell completion and the
# software-centre description are valid, and the uninstall takes it all away
# again, and nothing that was there before. Everything runs from a folder
# of its own, offscreen and without the network.
#   cmake -DBOUW=<build> -DDOEL=<empty folder> -DBRON=<source> -DVERSIE=<version> -P Installatie.cmake
cmake_minimum_required(VERSION 3.25)
set(werk ${DOEL}-werk)
set(id nl.tegelraadsel.Tegelraadsel)
file(REMOVE_RECURSE ${DOEL} ${werk})
file(MAKE_DIRECTORY ${werk})

function(Draai)  # command...; sets uitkomst, uit, fout in the caller
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${werk}
                  RESULT_VARIABLE u OUTPUT_VARIABLE o ERROR_VARIABLE e TIMEOUT 120)
  set(uitkomst "${u}" PARENT_SCOPE)
  set(uit "${o}" PARENT_SCOPE)
  set(fout "${e}" PARENT_SCOPE)
endfunction()

function(Installeer prefix)  # [DESTDIR]
  if(ARGC GREATER 1)
    Draai(${CMAKE_COMMAND} -E env DESTDIR=${ARGV1} ${CMAKE_COMMAND} --install ${BOUW} --prefix ${prefix})
  else()
    Draai(${CMAKE_COMMAND} -E env --unset=DESTDIR ${CMAKE_COMMAND} --install ${BOUW} --prefix ${prefix})
  endif()
  if(NOT uitkomst EQUAL 0)
    message(FATAL_ERROR "install to ${prefix} failed: ${fout}")
  endif()
endfunction()

function(Verwijder)
  Draai(${CMAKE_COMMAND} --build ${BOUW} --target uninstall)
  if(NOT uitkomst EQUAL 0)
    message(FATAL_ERROR "uninstall failed: ${uit}${fout}")
  endif()
endfunction()

function(Inhoud map uitvoer)  # everything below map, folders with a trailing /
  file(GLOB_RECURSE alles LIST_DIRECTORIES true RELATIVE ${map} ${map}/*)
  set(lijst "")
  foreach(a ${alles})
    if(IS_DIRECTORY ${map}/${a})
      list(APPEND lijst "${a}/")
    else()
      list(APPEND lijst "${a}")
    endif()
  endforeach()
  list(SORT lijst)
  set(${uitvoer} "${lijst}" PARENT_SCOPE)
endfunction()

function(Bevat tekst wat waar)
  string(FIND "${tekst}" "${wat}" plek)
  if(plek LESS 0)
    message(FATAL_ERROR "${waar} lacks: ${wat}")
  endif()
endfunction()

# --- A staged install (DESTDIR) into a prefix with a space: the menu entry
# names the program as the installed system will see it, quoted.
set(podium ${werk}/podium)
Installeer("/opt/tegel raadsel" ${podium})
set(bureaublad "${podium}/opt/tegel raadsel/share/applications/${id}.desktop")
file(READ "${bureaublad}" inhoud)
Bevat("${inhoud}" "\nExec=\"/opt/tegel raadsel/bin/tegelraadsel\" %f\n" "staged desktop entry")
Bevat("${inhoud}" "\nTryExec=/opt/tegel raadsel/bin/tegelraadsel\n" "staged desktop entry")
find_program(valideer desktop-file-validate)
if(valideer)
  Draai(${valideer} "${bureaublad}")
  if(NOT uitkomst EQUAL 0 OR NOT "${uit}${fout}" STREQUAL "")
    message(FATAL_ERROR "staged desktop entry not valid: ${uit}${fout}")
  endif()
endif()
if(EXISTS "${podium}/opt/tegel raadsel/share/mime/mime.cache")
  message(FATAL_ERROR "a staged install must leave the desktop's indexes to the package")
endif()
file(REMOVE_RECURSE ${podium})

# --- A real install into a fresh prefix.
Installeer(${DOEL})
set(nodig
  bin/tegelraadsel bin/tegelraadsel-solve bin/tegelraadsel-print bin/tegelraadsel-make
  share/tegelraadsel/trnl_nl.dll share/tegelraadsel/tren_uk.dll share/tegelraadsel/stijl.css
  share/tegelraadsel/tegelraadsel-help-nl/index.html share/tegelraadsel/tegelraadsel-help-en/41.html
  share/tegelraadsel/examples/tulp.trfe share/tegelraadsel/collectie/titels.tsv share/tegelraadsel/collectie/hart.trfe
  share/applications/${id}.desktop share/metainfo/${id}.metainfo.xml share/mime/packages/tegelraadsel.xml
  share/icons/hicolor/scalable/apps/tegelraadsel.svg share/icons/hicolor/scalable/mimetypes/application-x-tegelraadsel.svg)
set(programmas tegelraadsel tegelraadsel-solve tegelraadsel-print tegelraadsel-make)
foreach(p ${programmas})
  list(APPEND nodig share/man/man6/${p}.6 share/bash-completion/completions/${p})
endforeach()
foreach(f ${nodig})
  if(NOT EXISTS ${DOEL}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
if(EXISTS ${DOEL}/bin/trnl_nl.dll)
  message(FATAL_ERROR "the language files belong in the data folder, not in bin")
endif()

# The icons: a PNG of each size, as large as its folder says.
foreach(m 16 22 24 32 48 64 128 256)
  set(png ${DOEL}/share/icons/hicolor/${m}x${m}/apps/tegelraadsel.png)
  file(READ ${png} kop LIMIT 24 HEX)
  math(EXPR hex "${m}" OUTPUT_FORMAT HEXADECIMAL)
  string(REGEX REPLACE "^0x" "" hex "${hex}")
  string(LENGTH "${hex}" n)
  math(EXPR n "8 - ${n}")
  string(REPEAT "0" ${n} nullen)
  if(NOT kop MATCHES "^89504e470d0a1a0a0000000d49484452${nullen}${hex}${nullen}${hex}$")
    message(FATAL_ERROR "${png} is not a ${m} x ${m} PNG: ${kop}")
  endif()
endforeach()

# The installed programs, run from elsewhere: the batch solver reads the
# English texts from share/tegelraadsel (without them it stops with status
# 2), and the window program tells its version without a display.
Draai(${DOEL}/bin/tegelraadsel-solve ${DOEL}/share/tegelraadsel/examples/huis.trfe)
if(NOT uitkomst EQUAL 0)
  message(FATAL_ERROR "installed tegelraadsel-solve failed (${uitkomst}): ${fout}")
endif()
# It loads Qt only for an XML puzzle, from the module in the library folder.
file(GLOB xml_module ${DOEL}/libexec/tegelraadsel/tegelraadsel-xml.so)
if(NOT xml_module)
  message(FATAL_ERROR "not installed: the XML module tegelraadsel-xml.so")
endif()
file(WRITE ${werk}/een.xml "<?xml version=\"1.0\"?>\n<puzzleset><puzzle><solution><image>|X|</image></solution></puzzle></puzzleset>\n")
Draai(${DOEL}/bin/tegelraadsel-solve ${werk}/een.xml)
if(NOT uitkomst EQUAL 0 OR NOT uit STREQUAL "A\n")
  message(FATAL_ERROR "installed tegelraadsel-solve on XML (${uitkomst}): ${uit}${fout}")
endif()
Draai(${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
      ${DOEL}/bin/tegelraadsel --version)
if(NOT uitkomst EQUAL 0 OR NOT uit STREQUAL "tegelraadsel ${VERSIE}\n")
  message(FATAL_ERROR "installed tegelraadsel --version: ${uitkomst} ${uit}${fout}")
endif()

# The menu entry starts the installed program by its full path.
set(bureaublad ${DOEL}/share/applications/${id}.desktop)
file(READ ${bureaublad} inhoud)
foreach(regel "Exec=${DOEL}/bin/tegelraadsel %f" "TryExec=${DOEL}/bin/tegelraadsel" "Icon=tegelraadsel"
              "MimeType=application/x-tegelraadsel-empty;application/x-tegelraadsel-progress;application/x-nonogram-non;application/x-webpbn+xml;")
  Bevat("${inhoud}" "\n${regel}\n" "desktop entry")
endforeach()
if(valideer)
  Draai(${valideer} ${bureaublad})
  if(NOT uitkomst EQUAL 0 OR NOT "${uit}${fout}" STREQUAL "")
    message(FATAL_ERROR "desktop entry not valid: ${uit}${fout}")
  endif()
endif()

# The software-centre description.
find_program(appstream appstreamcli)
if(appstream)
  Draai(${appstream} validate --no-net --pedantic ${DOEL}/share/metainfo/${id}.metainfo.xml)
  if(NOT uitkomst EQUAL 0)
    message(FATAL_ERROR "metainfo not valid: ${uit}${fout}")
  endif()
  file(READ ${DOEL}/share/metainfo/${id}.metainfo.xml inhoud)
  Bevat("${inhoud}" "<release version=\"${VERSIE}\"" "metainfo")
  Bevat("${inhoud}" "<launchable type=\"desktop-id\">${id}.desktop</launchable>" "metainfo")
  # Every file type the menu entry opens.
  foreach(soort application/x-tegelraadsel-empty application/x-tegelraadsel-progress application/x-nonogram-non
                application/x-webpbn+xml)
    Bevat("${inhoud}" "<mediatype>${soort}</mediatype>" "metainfo")
  endforeach()
endif()

# The manual pages: no warning from the formatter, and a NAME line that
# whatis and apropos can read.
find_program(man man)
find_program(lexgrog lexgrog)
foreach(p ${programmas})
  set(pagina ${DOEL}/share/man/man6/${p}.6)
  if(man)
    Draai(${CMAKE_COMMAND} -E env MANWIDTH=80 LC_ALL=C ${man} --warnings -l ${pagina})
    if(NOT uitkomst EQUAL 0 OR NOT fout STREQUAL "")
      message(FATAL_ERROR "man page ${p}.6: ${fout}")
    endif()
    Bevat("${uit}" "${p} - " "man page ${p}.6")
    Bevat("${uit}" "EXIT STATUS" "man page ${p}.6")
    Bevat("${uit}" "--version" "man page ${p}.6")
  endif()
  if(lexgrog)
    Draai(${lexgrog} ${pagina})
    if(NOT uitkomst EQUAL 0 OR NOT uit MATCHES "\"${p} - ")
      message(FATAL_ERROR "man page ${p}.6 has no NAME line whatis can read: ${uit}${fout}")
    endif()
  endif()
endforeach()
file(READ ${DOEL}/share/man/man6/tegelraadsel.6 inhoud)
string(REPLACE "\\:" "" inhoud "${inhoud}")  # the places a path may break
Bevat("${inhoud}" "${DOEL}/share/tegelraadsel" "man page tegelraadsel.6")

# The shell completion: each file parses, and completing a word gives
# the options and the files each program takes.
file(MAKE_DIRECTORY ${werk}/map/sub)
foreach(f a.trfe B.TRFM c.txt d.png e.pdf f.non)
  file(WRITE ${werk}/map/${f} "")
endforeach()
#   case: expected words (comma-separated, sorted), the command line up to the word
set(aanvulling_solve     "--strict" tegelraadsel-solve --st)
set(aanvulling_solve_o   "-o" tegelraadsel-solve -o)
set(aanvulling_solve_bst "B.TRFM,a.trfe,f.non,sub" tegelraadsel-solve "")
set(aanvulling_uit       "B.TRFM,sub" tegelraadsel-solve -o "")
set(aanvulling_print     "--solution" tegelraadsel-print --sol)
set(aanvulling_print_o   "e.pdf,sub" tegelraadsel-print -o "")
set(aanvulling_make      "--force" tegelraadsel-make a.trfe --fo)
set(aanvulling_make_bst  "B.TRFM,a.trfe,d.png,f.non,sub" tegelraadsel-make "")
set(aanvulling_kleuren   "1,2,3" tegelraadsel-make --colours "")
set(aanvulling_venster   "--version" tegelraadsel --ver)
set(aanvulling_vens_bst  "B.TRFM,a.trfe,f.non,sub" tegelraadsel "")
foreach(geval solve solve_o solve_bst uit print print_o make make_bst kleuren venster vens_bst)
  list(GET aanvulling_${geval} 0 verwacht)
  list(GET aanvulling_${geval} 1 programma)
  set(woorden "")
  list(SUBLIST aanvulling_${geval} 1 -1 lijst)
  foreach(w IN LISTS lijst)
    string(APPEND woorden " '${w}'")
  endforeach()
  list(LENGTH lijst n)
  math(EXPR n "${n} - 1")
  set(bestand ${DOEL}/share/bash-completion/completions/${programma})
  Draai(bash -n ${bestand})
  if(NOT uitkomst EQUAL 0)
    message(FATAL_ERROR "${bestand} does not parse: ${fout}")
  endif()
  Draai(bash --norc --noprofile -c
        "cd '${werk}/map' && source '${bestand}' && COMP_WORDS=(${woorden}) && COMP_CWORD=${n} && _tegelraadsel && printf '%s\\n' \"\${COMPREPLY[@]}\" | LC_ALL=C sort | paste -sd, -")
  string(STRIP "${uit}" uit)
  if(NOT uitkomst EQUAL 0 OR NOT uit STREQUAL verwacht)
    message(FATAL_ERROR "completing${woorden} gives '${uit}' instead of '${verwacht}' ${fout}")
  endif()
endforeach()

# The file types: the database accepts them, and a puzzle is known by its
# first lines even without its extension, with the program's CR LF line
# ends as well as with LF alone.
find_program(mimedb update-mime-database)
if(mimedb)
  file(MAKE_DIRECTORY ${werk}/mime/packages)
  file(COPY ${DOEL}/share/mime/packages/tegelraadsel.xml DESTINATION ${werk}/mime/packages)
  Draai(${mimedb} -V ${werk}/mime)
  if(NOT uitkomst EQUAL 0 OR fout MATCHES "[Ww]arning|[Ee]rror|[Ii]nvalid")
    message(FATAL_ERROR "update-mime-database refuses the file types: ${fout}")
  endif()
  if(NOT EXISTS ${DOEL}/share/mime/mime.cache)
    message(FATAL_ERROR "the install did not bring the file-type database up to date")
  endif()
endif()
find_program(gio gio)
if(gio AND mimedb)
  # The examples are as the program writes them, with CR LF.
  file(COPY_FILE ${BRON}/examples/huis.trfe ${werk}/zonder-naam-leeg)
  file(COPY_FILE ${BRON}/examples/vis.trfm ${werk}/zonder-naam-bezig)
  file(READ ${BRON}/examples/huis.trfe leeg)
  string(REPLACE "\r\n" "\n" leeg "${leeg}")
  file(WRITE ${werk}/zonder-naam-leegLF "${leeg}")
  # A puzzle set is told by its root element, under any name.
  file(WRITE ${werk}/zonder-naam-xml "<?xml version=\"1.0\"?>\n<puzzleset>\n<puzzle></puzzle>\n</puzzleset>\n")
  #   case: type
  set(soort_leeg   application/x-tegelraadsel-empty)
  set(soort_leegLF application/x-tegelraadsel-empty)
  set(soort_bezig  application/x-tegelraadsel-progress)
  set(soort_xml    application/x-webpbn\\+xml)
  foreach(geval leeg leegLF bezig xml)
    set(verwacht ${soort_${geval}})
    Draai(${CMAKE_COMMAND} -E env XDG_DATA_DIRS=${DOEL}/share XDG_DATA_HOME=${werk}/leeg
          ${gio} info -a standard::content-type ${werk}/zonder-naam-${geval})
    if(NOT uit MATCHES "standard::content-type: ${verwacht}\n")
      message(FATAL_ERROR "a ${geval} puzzle without its extension is not known by its contents: ${uit}${fout}")
    endif()
  endforeach()
endif()

# --- The uninstall after installing twice takes away everything, the
# desktop's indexes of our files included, down to the prefix itself.
Installeer(${DOEL})
Verwijder()
if(EXISTS ${DOEL})
  Inhoud(${DOEL} over)
  message(FATAL_ERROR "left after the uninstall: ${over}")
endif()

# --- Into a prefix that already holds folders and files of others: those
# stay, empty or not; ours go.
file(MAKE_DIRECTORY ${DOEL}/bin)
file(WRITE ${DOEL}/share/man/man6/ander.6 ".TH ANDER 6\n")
Installeer(${DOEL})
Verwijder()
Inhoud(${DOEL} over)
set(verwacht bin/ share/ share/man/ share/man/man6/ share/man/man6/ander.6)
if(NOT over STREQUAL verwacht)
  message(FATAL_ERROR "after the uninstall the prefix holds\n  ${over}\ninstead of\n  ${verwacht}")
endif()
file(REMOVE_RECURSE ${DOEL} ${werk})
