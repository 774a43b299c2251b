#pragma once
// The folders the command line finds its own files in, named as the system names files
// (bytes on Linux; on Windows text of the ANSI code page, as file_path.h takes them).
#include <string>

// The working directory as a whole path; empty when the system cannot say (a folder
// removed while the program runs in it).
std::string currentFolder();

// The folder that holds the running program's own file, links resolved; empty when the
// system cannot say. Not argv[0]: a program found through PATH is named without its folder.
std::string programFolder();

// name inside folder, with the system's separator. On Linux name may also be a relative
// path in '/' steps (the installed layout's way from the program to its data), whose "."
// and ".." steps are resolved on the text alone: programFolder has no links left to resolve.
std::string pathInFolder(const std::string& folder, const std::string& name);
