# Runs in CPack once the install is staged, before the package is made, and
# makes of it what Debian asks of a package:
# - the programs in /usr/games, where Debian keeps games (their manual pages
#   are in section 6, the games' section, already), the menu entry naming
#   the program there;
# - the programs and the XML module stripped as Debian strips them (no
#   symbols but a module's own, no notes of the compiler);
# - /usr/share/doc/tegelraadsel/copyright (who owns it, under which licence)
#   and changelog.gz (the release notes);
# - the manual pages compressed.
set(staging "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_INSTALL_PREFIX}")
if(NOT IS_DIRECTORY "${staging}/${CPACK_TR_BINDIR}")
  message(FATAL_ERROR "the staged install is not where it should be: ${staging}")
endif()

function(Draai)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE uitkomst ERROR_VARIABLE fout)
  if(NOT uitkomst EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed: ${fout}")
  endif()
endfunction()

# The programs, and the menu entry filled in again for where they now are.
file(RENAME "${staging}/${CPACK_TR_BINDIR}" "${staging}/games")
set(tr_bron "${CPACK_TR_BRON}")
set(tr_doel "${CPACK_TEMPORARY_DIRECTORY}-ingevuld")
set(tr_id "${CPACK_TR_ID}")
set(tr_bindir games)
set(tr_datadir "${CPACK_TR_DATADIR}")
set(tr_programmas "${CPACK_TR_PROGRAMMAS}")
set(PROJECT_VERSION "${CPACK_TR_VERSIE}")
set(TR_DATUM "${CPACK_TR_DATUM}")
set(CMAKE_INSTALL_PREFIX "${CPACK_INSTALL_PREFIX}")
include("${CPACK_TR_BRON}/Invullen.cmake")
file(COPY_FILE "${tr_doel}/${tr_id}.desktop" "${staging}/${tr_datadir}/applications/${tr_id}.desktop")
file(REMOVE_RECURSE "${tr_doel}")

find_program(strip strip REQUIRED)
foreach(p ${CPACK_TR_PROGRAMMAS})
  Draai(${strip} --remove-section=.comment --remove-section=.note "${staging}/games/${p}")
endforeach()
# A module keeps the symbols it is loaded by.
file(GLOB modules "${staging}/libexec/tegelraadsel/*.so")
foreach(m ${modules})
  Draai(${strip} --strip-unneeded --remove-section=.comment --remove-section=.note "${m}")
endforeach()

# gzip -9n: the most compression, and no name or time inside, so that the
# same files give the same package.
find_program(gzip gzip REQUIRED)
set(doc "${staging}/${CPACK_TR_DATADIR}/doc/tegelraadsel")
file(MAKE_DIRECTORY "${doc}")
file(COPY_FILE "${CPACK_TR_BOUW}/copyright" "${doc}/copyright")
file(COPY_FILE "${CPACK_TR_BOUW}/changelog" "${doc}/changelog")
Draai(${gzip} -9nf "${doc}/changelog")
file(GLOB paginas "${staging}/${CPACK_TR_DATADIR}/man/man6/*.6")
foreach(p ${paginas})
  Draai(${gzip} -9nf "${p}")
endforeach()
file(CHMOD "${doc}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
file(CHMOD "${doc}/copyright" "${doc}/changelog.gz" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
