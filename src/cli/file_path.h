#pragma once
// A file name as the command line takes it (an argument, a default name) made into a path
// for the standard library's file system calls. The text is the system's own: bytes on
// Linux, and on Windows text of the ANSI code page, which the program's arguments are in
// and which the file calls of the single-byte variants (CreateFileA) read.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

std::filesystem::path filePath(const std::string& name);

// The extension of the name's last part in lower case (".biq"), by which the command line
// tells kinds of file apart whatever their case; empty when it has none.
inline std::string lowerCaseExtension(const std::string& name) {
    std::string extension = filePath(name).filename().extension().u8string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return extension;
}
