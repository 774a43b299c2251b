#pragma once
// What stopped a game file from showing a map when its compressed data did not unpack.
#include <optional>
#include <string>
#include "gamefiles/game_file_facts.h"

// Why a game file can have shown no map when its compressed data did not unpack, naming the
// file: "FILE unpacks to more than 256 MiB, more than any game file holds"; "FILE is
// compressed, but its compressed data does not unpack: " and the decoder's reason
// (explodeResultText); not memory enough. None when the file was not compressed or
// unpacked whole.
std::optional<std::string> unpackingProblem(const std::string& path, const GameFileFacts& facts);
