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
    COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:Tilewerk> -DCONSOLE_EXE=$<TARGET_FILE:tilewerk-cli>
      -DSOURCE=${CMAKE_SOURCE_DIR} -DSTAGE=${CMAKE_BINARY_DIR}/dist-stage -DZIP=${TILEWERK_DIST_ZIP}
      -P ${CMAKE_SOURCE_DIR}/cmake/make_dist.cmake
    DEPENDS Tilewerk tilewerk-cli VERBATIM)

  # The full 4 GB of address space under 64-bit Windows and Wine, not 2 GB: a large file
  # then leaves room for everything else the window holds.
  target_link_options(Tilewerk PRIVATE -Wl,--large-address-aware)

  # Shows the window through its previews and saves pictures of it (make screenshots).
  add_executable(tilewerk_screenshots tools/screenshots_win.cpp res/tilewerk.rc $<TARGET_OBJECTS:tilewerk_winshell>)
  target_include_directories(tilewerk_screenshots PRIVATE src res)
  target_compile_definitions(tilewerk_screenshots PRIVATE WIN32_LEAN_AND_MEAN NOMINMAX)
  target_link_libraries(tilewerk_screenshots PRIVATE tilewerk_core ${TILEWERK_WIN_LIBS})
endif()

# The console program tilewerk-cli.exe: the command line of cmake/cli.cmake, built from the
# same sources for Windows, so that batch jobs run there as on Linux. Its name is its own:
# "tilewerk.exe" would be the window's on a file system that ignores case. A *_win.cpp
# file stands in for its namesake (png_writer_win.cpp writes PNG files through the
# system's codec, for png_writer.cpp's libpng, which Debian has no mingw build of). Messages
# go to stderr, as natively (console_messages.cpp); files are read and replaced through
# the Win32 calls the window uses (files_win.cpp); outputs are checked before the first is
# written as natively (output_target.cpp, which judges a target as it stands there).
file(GLOB TILEWERK_CONSOLE_SOURCES CONFIGURE_DEPENDS src/cli/*.cpp)
foreach(source IN LISTS TILEWERK_CONSOLE_SOURCES)
  if(source MATCHES "^(.*)_win\\.cpp$")
    list(REMOVE_ITEM TILEWERK_CONSOLE_SOURCES "${CMAKE_MATCH_1}.cpp")
  endif()
endforeach()
add_executable(tilewerk-cli ${TILEWERK_CONSOLE_SOURCES} src/platform/console_messages.cpp
  src/platform/files_win.cpp src/platform/output_target.cpp)
target_include_directories(tilewerk-cli PRIVATE src)
target_compile_definitions(tilewerk-cli PRIVATE WIN32_LEAN_AND_MEAN NOMINMAX)
target_link_libraries(tilewerk-cli PRIVATE tilewerk_core windowscodecs ole32 uuid)
target_link_options(tilewerk-cli PRIVATE $<$<CONFIG:Release>:-s>)

# CLI11 is a tree of headers that Debian ships for the build machine only. The cross build
# takes a copy of that tree alone: the machine's whole include folder would put its C
# library's headers before mingw's.
find_path(TILEWERK_CLI11_INCLUDE_DIR CLI/CLI.hpp PATHS /usr/include /usr/local/include
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT TILEWERK_CLI11_INCLUDE_DIR)
  message(FATAL_ERROR "CLI11 (libcli11-dev) not found: the console program needs its headers")
endif()
file(COPY "${TILEWERK_CLI11_INCLUDE_DIR}/CLI" DESTINATION "${CMAKE_BINARY_DIR}/cli11")
target_include_directories(tilewerk-cli SYSTEM PRIVATE "${CMAKE_BINARY_DIR}/cli11")

# Drives the unpacked package's Tilewerk.exe from outside as a user would, for make dist's
# acceptance run (tools/accept-window.sh); not in the package.
add_executable(tilewerk_window_driver tools/window_driver_win.cpp)
target_include_directories(tilewerk_window_driver PRIVATE res)
target_compile_definitions(tilewerk_window_driver PRIVATE WIN32_LEAN_AND_MEAN NOMINMAX)
target_link_libraries(tilewerk_window_driver PRIVATE user32)
