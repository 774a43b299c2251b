find_package(CLI11 CONFIG QUIET)
find_package(PNG REQUIRED)
# The command line of Linux. Its sources are shared with the Windows console program
# (cmake/windows.cmake), less their Windows companions (*_win.cpp).
file(GLOB TILEWERK_CLI_SOURCES CONFIGURE_DEPENDS src/cli/*.cpp)
list(FILTER TILEWERK_CLI_SOURCES EXCLUDE REGEX "_win\\.cpp$")
add_executable(tilewerk ${TILEWERK_CLI_SOURCES} $<TARGET_OBJECTS:tilewerk_headless>)
target_link_libraries(tilewerk PRIVATE tilewerk_core PNG::PNG)
if(TARGET CLI11::CLI11)
  target_link_libraries(tilewerk PRIVATE CLI11::CLI11)
endif()

# Generator of the committed sample maps (tools/make-data.sh).
add_executable(make_sample_map tools/make_sample_map.cpp $<TARGET_OBJECTS:tilewerk_headless>)
target_link_libraries(make_sample_map PRIVATE tilewerk_core)

# Painter of the committed window icons res/*.ico (make icons).
add_executable(make_icons tools/make_icons.cpp)

# make install: the command into PREFIX/bin, the palette image and the sample maps into
# PREFIX/share/tilewerk, where the command finds the palette (src/cli/palette_choice.h): by
# the way from its own folder to that one, which holds wherever the tree is installed
# (cmake --install --prefix, DESTDIR, a moved tree), and by the configured prefix's name.
include(GNUInstallDirs)
install(TARGETS tilewerk RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES "${CMAKE_SOURCE_DIR}/data/Tilewerk Palette.bmp" DESTINATION ${CMAKE_INSTALL_DATADIR}/tilewerk)
file(RELATIVE_PATH TILEWERK_DATA_FOLDER_FROM_PROGRAM "${CMAKE_INSTALL_FULL_BINDIR}"
  "${CMAKE_INSTALL_FULL_DATADIR}/tilewerk")
set_property(SOURCE src/cli/palette_choice.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  TILEWERK_DATA_FOLDER_FROM_PROGRAM="${TILEWERK_DATA_FOLDER_FROM_PROGRAM}"
  TILEWERK_INSTALLED_DATA_FOLDER="${CMAKE_INSTALL_FULL_DATADIR}/tilewerk")
file(GLOB TILEWERK_INSTALLED_SAMPLES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/samples/*.bmp)
install(FILES ${TILEWERK_INSTALLED_SAMPLES} DESTINATION ${CMAKE_INSTALL_DATADIR}/tilewerk/samples)
