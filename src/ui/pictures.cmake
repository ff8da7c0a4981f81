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

# durorave_picture(NAME [INPUT ...]): NAME.png drawn by durorave-artwork.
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

durorave_picture(CARDSET "${DURORAVE_CARD_DECK}")
durorave_picture(CARDMASK)
durorave_picture(CARDBACK)
durorave_picture(CHIPSET)
durorave_picture(CHIPMASK)
foreach(n RANGE 1 5)
  durorave_picture(IMGCHIP${n})
endforeach()
durorave_picture(LOBBY "${picture_dir}/CARDSET.png" "${picture_dir}/CHIPSET.png")
