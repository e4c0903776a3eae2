# The desktop's indexes of the file types, the menu entries and the icons,
# brought up to date with what the prefix now holds. An index of nothing (all
# its sources gone, after an uninstall) is removed rather than rebuilt: it
# only ever described what was taken away. A tool that is missing is skipped;
# the desktop then catches up at the next login.
#   tr_datadir  the data folder, relative to the prefix
function(VernieuwCaches prefix)
  set(data "${prefix}/${tr_datadir}")
  if(IS_ABSOLUTE "${tr_datadir}")
    set(data "${tr_datadir}")
  endif()

  file(GLOB typen "${data}/mime/packages/*.xml")
  if(typen)
    Draai(update-mime-database "${data}/mime")
  elseif(IS_DIRECTORY "${data}/mime")
    file(GLOB afgeleid LIST_DIRECTORIES true "${data}/mime/*")
    list(REMOVE_ITEM afgeleid "${data}/mime/packages")
    if(afgeleid)
      file(REMOVE_RECURSE ${afgeleid})
    endif()
  endif()

  file(GLOB menu "${data}/applications/*.desktop")
  if(menu)
    Draai(update-desktop-database "${data}/applications")
  else()
    file(REMOVE "${data}/applications/mimeinfo.cache")
  endif()

  file(GLOB_RECURSE iconen "${data}/icons/hicolor/*")
  list(REMOVE_ITEM iconen "${data}/icons/hicolor/icon-theme.cache")
  if(iconen)
    Draai(gtk-update-icon-cache -q -t -f "${data}/icons/hicolor")
  else()
    file(REMOVE "${data}/icons/hicolor/icon-theme.cache")
  endif()
endfunction()

function(Draai programma)
  find_program(tr_gevonden_${programma} ${programma})
  if(tr_gevonden_${programma})
    execute_process(COMMAND ${tr_gevonden_${programma}} ${ARGN} OUTPUT_QUIET ERROR_QUIET)
  endif()
endfunction()
