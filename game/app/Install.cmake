# cmake --install build --prefix DIR: the two programs in DIR/bin; the word lists, their
# notice and the tile style in DIR/share/vorpane, where an installed program looks for
# the files it ships with; the desktop entries and the icon where desktops find them.
include(GNUInstallDirs)
set(vorpane_share ${CMAKE_INSTALL_DATADIR}/vorpane)

install(TARGETS Vorpane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET Gildry)
  install(TARGETS Gildry RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/gildry.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endif()
install(FILES
    "${VORPANE_LEXICON_DIR}/English(UK).vr1" "${VORPANE_LEXICON_DIR}/English(US).vr1"
    "${VORPANE_LEXICON_DIR}/OSPD.vr1" "${VORPANE_LEXICON_DIR}/WordLists-Copyright.txt"
  DESTINATION ${vorpane_share} OPTIONAL)
install(FILES ${PROJECT_SOURCE_DIR}/resources/styles/ConfigVorpane.ini DESTINATION ${vorpane_share})
install(FILES "${VORPANE_LEXICON_DIR}/WordLists-Copyright.txt" DESTINATION ${CMAKE_INSTALL_DOCDIR} OPTIONAL)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/vorpane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/game/app/vorpane.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps)

# The game is no use without its word lists beside it (they are configured after it).
if(TARGET lexicons)
  add_dependencies(Vorpane lexicons)
endif()

# The editor edits the game's style when the game sits beside the style file.
install(CODE "file(CREATE_LINK ../../${CMAKE_INSTALL_BINDIR}/Vorpane
  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${vorpane_share}/Vorpane\" SYMBOLIC)")
