# cmake --install build --prefix DIR, laid out as Debian lays out a game: the game and its
# editor in DIR/games, the engine's command-line tool in DIR/bin; the word lists, their
# notice and the tile style in DIR/share/vorpane, where an installed program looks for the
# files it ships with; desktop entries, metainfo, icons and manual pages where desktops and
# man find them. The Debian package (packaging/Package.cmake) is this tree under /usr.
include(GNUInstallDirs)
set(vorpane_games games)
set(vorpane_share ${CMAKE_INSTALL_DATADIR}/vorpane)
set(vorpane_doc ${CMAKE_INSTALL_DATADIR}/doc/vorpane)
set(vorpane_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(vorpane_generated ${CMAKE_BINARY_DIR}/packaging)

install(TARGETS Vorpane RUNTIME DESTINATION ${vorpane_games})
if(TARGET Gildry)
  install(TARGETS Gildry RUNTIME DESTINATION ${vorpane_games})
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/gildry.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endif()
install(TARGETS vorpane-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The network server, its unit installed but not enabled, and the protocol's page.
install(TARGETS vorpane-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS vorpane-cli-net RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/vorpane)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/vorpane-server.service DESTINATION lib/systemd/system)
install(FILES ${PROJECT_SOURCE_DIR}/docs/protocol.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vorpane)
install(FILES
    "${VORPANE_LEXICON_DIR}/English(UK).vr1" "${VORPANE_LEXICON_DIR}/English(US).vr1"
    "${VORPANE_LEXICON_DIR}/OSPD.vr1" "${VORPANE_LEXICON_DIR}/WordLists-Copyright.txt"
  DESTINATION ${vorpane_share} OPTIONAL)
install(FILES ${PROJECT_SOURCE_DIR}/resources/styles/ConfigVorpane.ini DESTINATION ${vorpane_share})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/vorpane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${CMAKE_BINARY_DIR}/game/app/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${vorpane_packaging}/vorpane.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Files that carry the version, filled in at configure time; those Debian wants compressed
# are compressed at build time.
set(VORPANE_METAINFO ${vorpane_generated}/io.github.vorpane.vorpane.metainfo.xml)
configure_file(${vorpane_packaging}/io.github.vorpane.vorpane.metainfo.xml.in ${VORPANE_METAINFO} @ONLY)
install(FILES ${VORPANE_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(generated_files "")
# vorpane_gzip(SOURCE OUT DESTINATION): OUT.gz made from SOURCE, installed in DESTINATION.
function(vorpane_gzip source out destination)
  add_custom_command(OUTPUT ${vorpane_generated}/${out}.gz
    COMMAND ${CMAKE_COMMAND} -DIN=${source} -DOUT=${vorpane_generated}/${out}.gz -P ${vorpane_packaging}/Gzip.cmake
    DEPENDS ${source} ${vorpane_packaging}/Gzip.cmake
    COMMENT "Compressing ${out}"
    VERBATIM)
  install(FILES ${vorpane_generated}/${out}.gz DESTINATION ${destination})
  set(generated_files ${generated_files} ${vorpane_generated}/${out}.gz PARENT_SCOPE)
endfunction()
foreach(page Vorpane.6 Gildry.6 vorpane-cli.1 vorpane-server.1)
  configure_file(${vorpane_packaging}/man/${page}.in ${vorpane_generated}/man/${page} @ONLY)
  string(REGEX MATCH "[0-9]$" section ${page})
  vorpane_gzip(${vorpane_generated}/man/${page} ${page} ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()
# The release date as a Debian changelog writes it, weekday and all (Sakamoto's rule).
string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" _ "${VORPANE_RELEASE_DATE}")
math(EXPR year "${CMAKE_MATCH_1}")
math(EXPR month "${CMAKE_MATCH_2}")
math(EXPR day "${CMAKE_MATCH_3}")
set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
math(EXPR month_index "${month} - 1")
list(GET month_offsets ${month_index} offset)
set(y ${year})
if(month LESS 3)
  math(EXPR y "${y} - 1")
endif()
math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
set(weekdays Sun Mon Tue Wed Thu Fri Sat)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET weekdays ${weekday} weekday_name)
list(GET months ${month_index} month_name)
set(VORPANE_RELEASE_DATE_RFC2822 "${weekday_name}, ${day} ${month_name} ${year} 00:00:00 +0000")
configure_file(${vorpane_packaging}/changelog.in ${vorpane_generated}/changelog @ONLY)
vorpane_gzip(${vorpane_generated}/changelog changelog ${vorpane_doc})

# The copyright file: ours, then the word lists' notice in full.
set(copyright ${vorpane_generated}/copyright)
set(copyright_parts ${vorpane_packaging}/copyright)
if(EXISTS "${VORPANE_SCOWL_NOTICE}")
  list(APPEND copyright_parts ${VORPANE_SCOWL_NOTICE})
endif()
add_custom_command(OUTPUT ${copyright}
  COMMAND ${CMAKE_COMMAND} -E cat ${copyright_parts} > ${copyright}
  DEPENDS ${copyright_parts}
  COMMENT "Writing the copyright file"
  VERBATIM)
list(APPEND generated_files ${copyright})
install(FILES ${copyright} DESTINATION ${vorpane_doc})
add_custom_target(vorpane_package_files ALL DEPENDS ${generated_files})

# The game is no use without its word lists beside it (they are configured after it).
if(TARGET lexicons)
  add_dependencies(Vorpane lexicons)
  add_dependencies(vorpane_package_files lexicons)
endif()

# The editor edits the game's style when the game sits beside the style file.
install(CODE "file(CREATE_LINK ../../${vorpane_games}/Vorpane
  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${vorpane_share}/Vorpane\" SYMBOLIC)")
