# `cmake --build build --target package` makes durorave_<version>_amd64.deb
# from what `cmake --install` installs, under /usr. Its dependencies are
# dpkg-shlibdeps' reading of the program and of the music module it loads
# with dlopen (FluidSynth, SDL2), and what the program opens at run time:
# Qt's platform plugins, the General MIDI sound font, the fonts it asks
# fontconfig for. qt6-wayland lets it run natively on a Wayland desktop.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME durorave)
set(CPACK_PACKAGE_VERSION "${DURORAVE_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGE_CONTACT "${DURORAVE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${DURORAVE_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "five-card stud poker against the computer")
set(CPACK_PACKAGE_DESCRIPTION
    "Heads-up five-card stud poker against the computer, with Hong Kong table
customs: you and the computer each get a hole card and four open cards, bet
and raise in chips after every card, and the best hand takes the pot. The
opponent talks in Cantonese; background MIDI music plays at the table.
.
A lobby ranks the registered players by their win rate. The game speaks
Traditional Chinese or English.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, timgm6mb-soundfont | sf2-soundfont-gm, fonts-arphic-uming | fonts-arphic-ukai | fonts-noto-cjk, fonts-liberation2, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# The hand database (durorave.db, SQLite) read or exported by hand.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "sqlite3")
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_SOURCE_DIR}/debian_games_dir.cmake")
# Debian's permissions whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
