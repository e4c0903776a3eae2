# Runs during the install: fills in the menu entry and the manual pages with
# the paths of the prefix being installed to (without DESTDIR: the paths as
# the installed system sees them).
get_filename_component(tr_prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
foreach(soort bindir datadir)
  if(IS_ABSOLUTE "${tr_${soort}}")
    set(tr_vol_${soort} "${tr_${soort}}")
  else()
    set(tr_vol_${soort} "${tr_prefix}/${tr_${soort}}")
  endif()
endforeach()
set(tr_programma "${tr_vol_bindir}/tegelraadsel")

# A desktop entry's values escape the backslash; Exec quotes an argument
# with characters the shell would read, escapes the quote's own four inside
# it, and doubles the percent sign.
string(REPLACE "\\" "\\\\" TR_TRYEXEC "${tr_programma}")
set(tr_exec "${tr_programma}")
if(tr_exec MATCHES "[^-A-Za-z0-9/._+,:=@]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" tr_exec "${tr_exec}")
  set(tr_exec "\"${tr_exec}\"")
endif()
string(REPLACE "\\" "\\\\" tr_exec "${tr_exec}")
string(REPLACE "%" "%%" TR_EXEC "${tr_exec}")
configure_file("${tr_bron}/${tr_id}.desktop.in" "${tr_doel}/${tr_id}.desktop" @ONLY)

# In a manual page a backslash is written \e, and a long path may break
# after each slash (\:) rather than overflow the line.
string(REPLACE "\\" "\\e" TR_DATA "${tr_vol_datadir}/tegelraadsel")
string(REPLACE "/" "/\\:" TR_DATA "${TR_DATA}")
foreach(p ${tr_programmas})
  configure_file("${tr_bron}/man/${p}.6.in" "${tr_doel}/${p}.6" @ONLY)
endforeach()
