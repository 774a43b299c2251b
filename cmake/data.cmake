# The palette image and the sample maps go next to every program we build, so the
# programs find "Tilewerk Palette.bmp" in their working directory when run from there.
# (They are committed; tools/make-data.sh makes them anew with our own code.)
file(GLOB TILEWERK_SAMPLE_MAPS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/samples/*.bmp)
set(TILEWERK_PALETTE_IMAGE "${CMAKE_SOURCE_DIR}/data/Tilewerk Palette.bmp")
if(EXISTS "${TILEWERK_PALETTE_IMAGE}" AND TILEWERK_SAMPLE_MAPS)
  add_custom_target(tilewerk_data ALL
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${TILEWERK_PALETTE_IMAGE}" "${CMAKE_BINARY_DIR}/Tilewerk Palette.bmp"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/samples"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${TILEWERK_SAMPLE_MAPS} "${CMAKE_BINARY_DIR}/samples"
    VERBATIM)
endif()
