#pragma once
// The name under which a file is written before it is renamed over its target. It lies in
// the target's folder (a rename never crosses file systems) and carries a random part, so
// that no other process can predict it or come to share it: two writers of one output each
// write a file of their own, and a link planted in advance waits at a name nobody picks.
#include <cstddef>
#include <string>

namespace platform {

// The letters of the random part, and how many of them: 36^12, about 2^62 names.
constexpr char temporaryNameAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t temporaryRandomLength = 12;
// The longest file name (one path component) that file systems commonly allow.
constexpr size_t longestFileName = 255;

// temporaryRandomLength letters of temporaryNameAlphabet from the system's source of
// randomness (mixed with the clock and the process where that source is missing). The
// headless seam's (random_name.cpp); the window draws its own with rand_s.
std::string randomNamePart();

// "<name>.tilewerk-<random>.tmp" beside target (a path; its folder part is kept as
// written), or ".tilewerk-<random>.tmp" in the same folder when that name would be longer
// than longestFileName.
std::string temporaryNameFor(const std::string& target, const std::string& randomPart);

}  // namespace platform
