# Pictures built into the program, drawn at build time by durorave-artwork.

# The card faces are rendered from KDE's "Standard" deck (GPL-2+, Debian's
# kdegames-card-data-kf5); see docs/artwork.md.
set(DURORAVE_CARD_DECK "/usr/share/carddecks/svg-standard/standard.svgz"
    CACHE FILEPATH "SVG card deck the card faces are rendered from")
if(NOT EXISTS "${DURORAVE_CARD_DECK}")
  message(FATAL_ERROR "No card deck at ${DURORAVE_CARD_DECK}: install kdegames-card-data-kf5 (./setup.sh)")
endif()

set(picture_dir "${CMAKE_CURRENT_BINARY_DIR}/pictures")
file(MAKE_DIRECTORY "${picture_dir}")
set(pictures)

# durorave_picture(NAME [INPUT ...]): NAME.png drawn by durorave-artwork,
# built in as the resource NAME. NAME@2x is the same picture at scale 2.
function(durorave_picture name)
  set(output "${picture_dir}/${name}.png")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND durorave-artwork ${name} "${output}" ${ARGN}
    DEPENDS durorave-artwork ${ARGN}
    COMMENT "Drawing picture ${name}"
    VERBATIM)
  set_source_files_properties("${output}" PROPERTIES QT_RESOURCE_ALIAS ${name})
  set(pictures ${pictures} "${output}" PARENT_SCOPE)
endfunction()

# Every picture at scale 1 and at scale 2, for screens with a device pixel
# ratio above 1 (see picture_resource.h).
foreach(scale "" "@2x")
  durorave_picture(CARDSET${scale} "${DURORAVE_CARD_DECK}")
  durorave_picture(CARDMASK${scale})
  durorave_picture(CARDBACK${scale})
  durorave_picture(CHIPSET${scale})
  durorave_picture(CHIPMASK${scale})
  foreach(n RANGE 1 5)
    durorave_picture(IMGCHIP${n}${scale})
  endforeach()
endforeach()

# The lobby's scene as vectors, drawn at the screen's resolution over the
# felt (src/ui/lobby_picture.h).
set(lobby_scene "${picture_dir}/LOBBY.svg")
add_custom_command(
  OUTPUT "${lobby_scene}"
  COMMAND durorave-artwork LOBBY "${lobby_scene}" "${DURORAVE_CARD_DECK}"
  DEPENDS durorave-artwork "${DURORAVE_CARD_DECK}"
  COMMENT "Drawing the lobby's scene"
  VERBATIM)
set_source_files_properties("${lobby_scene}" PROPERTIES QT_RESOURCE_ALIAS LOBBY.svg)
list(APPEND pictures "${lobby_scene}")
