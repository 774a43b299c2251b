#pragma once
// Whether the file just loaded held a map, and what stopped it when its compressed data did.
#include <optional>
#include <string>
#include "gamefiles/game_file_facts.h"

// A reader that finds none leaves the start-up surfaces (one white pixel) in place.
bool mapWasFound();

// Why a game file can have shown no map when its compressed data did not unpack, naming the
// file ("FILE unpacks to more than 256 MiB, more than any game file holds"; cut off or
// damaged; not memory enough). None when the file was not compressed or unpacked whole.
std::optional<std::string> unpackingProblem(const std::string& path, const GameFileFacts& facts);
