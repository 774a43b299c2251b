# The Windows shell: the window, its resources, the globe and the Win32 services.
file(GLOB TILEWERK_WIN_SOURCES CONFIGURE_DEPENDS
  src/app/*_win.cpp src/platform/*_win.cpp src/preview/*_win.cpp)
list(FILTER TILEWERK_WIN_SOURCES EXCLUDE REGEX "winmain_win\\.cpp$")
set(TILEWERK_WIN_LIBS gdi32 user32 comdlg32 shell32 opengl32 glu32)

if(TILEWERK_WIN_SOURCES)
  add_library(tilewerk_winshell OBJECT ${TILEWERK_WIN_SOURCES})
  target_include_directories(tilewerk_winshell PUBLIC src res)
  target_compile_definitions(tilewerk_winshell PUBLIC WIN32_LEAN_AND_MEAN NOMINMAX)

  add_executable(Tilewerk WIN32 src/app/winmain_win.cpp res/tilewerk.rc res/version.rc
    $<TARGET_OBJECTS:tilewerk_winshell>)
  target_include_directories(Tilewerk PRIVATE src res)
  target_compile_definitions(Tilewerk PRIVATE WIN32_LEAN_AND_MEAN NOMINMAX)
  target_link_libraries(Tilewerk PRIVATE tilewerk_core ${TILEWERK_WIN_LIBS})
  # The Release exe is what users download: without its symbols (a tenth of the size).
  target_link_options(Tilewerk PRIVATE $<$<CONFIG:Release>:-s>)

  # make dist: the zip a Windows user downloads (cmake/make_dist.cmake says what is in it).
  set(TILEWERK_DIST_ZIP "${CMAKE_SOURCE_DIR}/build/dist/Tilewerk-${PROJECT_VERSION}-win32.zip")
  add_custom_target(dist
    COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:Tilewerk> -DSOURCE=${CMAKE_SOURCE_DIR}
      -DSTAGE=${CMAKE_BINARY_DIR}/dist-stage -DZIP=${TILEWERK_DIST_ZIP} -P ${CMAKE_SOURCE_DIR}/cmake/make_dist.cmake
    DEPENDS Tilewerk VERBATIM)

  # The full 4 GB of address space under 64-bit Windows and Wine, not 2 GB: a large file
  # then leaves room for everything else the window holds.
  target_link_options(Tilewerk PRIVATE -Wl,--large-address-aware)

  # Shows the window through its previews and saves pictures of it (make screenshots).
  add_executable(tilewerk_screenshots tools/screenshots_win.cpp res/tilewerk.rc $<TARGET_OBJECTS:tilewerk_winshell>)
  target_include_directories(tilewerk_screenshots PRIVATE src res)
  target_compile_definitions(tilewerk_screenshots PRIVATE WIN32_LEAN_AND_MEAN NOMINMAX)
  target_link_libraries(tilewerk_screenshots PRIVATE tilewerk_core ${TILEWERK_WIN_LIBS})
endif()
