# Runs at the start of an install: writes down which of the install's
# folders do not exist yet (and so will be made by it), for the uninstall.
#   tr_doelmappen  the folders files go in, relative to the prefix
#   tr_register    the file to write
cmake_path(SET tr_basis NORMALIZE "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
string(REGEX REPLACE "(.)/$" "\\1" tr_basis "${tr_basis}")
set(tr_nieuw "")
# Installing again over our own install: what the first one made stays ours.
if(EXISTS "${tr_register}")
  include("${tr_register}")
  if(tr_vorige_basis STREQUAL tr_basis)
    foreach(m ${tr_vorige_nieuw})
      if(IS_DIRECTORY "${m}")
        list(APPEND tr_nieuw "${m}")
      endif()
    endforeach()
  endif()
endif()
set(tr_kandidaten "${tr_basis}")
foreach(rel ${tr_doelmappen})
  if(NOT IS_ABSOLUTE "${rel}")
    set(m "${tr_basis}/${rel}")
    while(NOT m STREQUAL tr_basis)
      list(APPEND tr_kandidaten "${m}")
      get_filename_component(m "${m}" DIRECTORY)
    endwhile()
  endif()
endforeach()
foreach(m ${tr_kandidaten})
  if(NOT IS_DIRECTORY "${m}")
    list(APPEND tr_nieuw "${m}")
  endif()
endforeach()
list(REMOVE_DUPLICATES tr_nieuw)
file(WRITE "${tr_register}"
  "set(tr_vorige_basis \"${tr_basis}\")\n"
  "set(tr_vorige_prefix \"${CMAKE_INSTALL_PREFIX}\")\n"
  "set(tr_vorige_destdir \"$ENV{DESTDIR}\")\n"
  "set(tr_vorige_nieuw \"${tr_nieuw}\")\n")
