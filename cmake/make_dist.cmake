# Lays out the Windows package and zips it (the dist target, cmake/windows.cmake):
#   EXE      the stripped Release Tilewerk.exe
#   CONSOLE_EXE  the stripped Release console program, tilewerk-cli.exe
#   SOURCE   the source tree (palette image, sample maps, docs/windows-manual.txt, LICENSE)
#   STAGE    an empty folder to lay the package out in
#   ZIP      the zip file to write
# README.txt is the Windows manual, docs/windows-manual.txt, in plain text with Windows line
# ends, so that Notepad shows its lines.
cmake_minimum_required(VERSION 3.20)
file(REMOVE_RECURSE "${STAGE}")
file(MAKE_DIRECTORY "${STAGE}")
file(COPY "${EXE}" "${CONSOLE_EXE}" DESTINATION "${STAGE}")
file(COPY "${SOURCE}/data/Tilewerk Palette.bmp" DESTINATION "${STAGE}")
file(GLOB samples "${SOURCE}/data/samples/*.bmp")
file(COPY ${samples} DESTINATION "${STAGE}")

file(READ "${SOURCE}/docs/windows-manual.txt" manual)
string(REPLACE "\r\n" "\n" manual "${manual}")
string(REPLACE "\n" "\r\n" manual "${manual}")
file(WRITE "${STAGE}/README.txt" "${manual}")

file(READ "${SOURCE}/LICENSE" license)
string(REPLACE "\r\n" "\n" license "${license}")
string(REPLACE "\n" "\r\n" license "${license}")
file(WRITE "${STAGE}/LICENSE.txt" "${license}")

get_filename_component(zip_dir "${ZIP}" DIRECTORY)
file(MAKE_DIRECTORY "${zip_dir}")
file(REMOVE "${ZIP}")
file(GLOB packed RELATIVE "${STAGE}" "${STAGE}/*")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${ZIP}" --format=zip ${packed}
  WORKING_DIRECTORY "${STAGE}" RESULT_VARIABLE zipped)
if(NOT zipped EQUAL 0)
  message(FATAL_ERROR "could not write ${ZIP}")
endif()
message(STATUS "Wrote ${ZIP}")
