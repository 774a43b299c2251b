#pragma once
// A file name as the command line takes it (an argument, a default name) made into a path
// for the standard library's file system calls. The text is the system's own: bytes on
// Linux, and on Windows text of the ANSI code page, which the program's arguments are in
// and which the file calls of the single-byte variants (CreateFileA) read.
#include <filesystem>
#include <string>

std::filesystem::path filePath(const std::string& name);
