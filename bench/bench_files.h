#pragma once
// The saved games the benchmarks make for themselves, written once to the temporary folder.
#include <string>

namespace bench {

// One full 256 x 256 game of about 10 MB, uncompressed.
const std::string& savedGameFile();
// The same game compressed as the game compresses saves; empty where StormLib is missing.
const std::string& compressedSavedGameFile();

}  // namespace bench
