# Run by CPack before it makes the Debian package: Debian keeps games in
# /usr/games. The program finds its module and tunes from its own folder's
# parent, which /usr/games shares with /usr/bin.
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")
file(MAKE_DIRECTORY "${root}/games")
file(RENAME "${root}/bin/durorave" "${root}/games/durorave")
file(REMOVE_RECURSE "${root}/bin")
