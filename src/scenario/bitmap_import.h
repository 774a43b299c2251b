#pragma once
#include <string>

// The message a bitmap of another size is refused with (caption "About", no owner).
extern const char* const mapSizeRefusalText;
extern const char* const mapSizeRefusalCaption;

// Loads a terrain bitmap into the surfaces when it is square and of one of the six map
// sizes; otherwise shows the refusal and leaves the surfaces as they were. Either way
// mapSizeIndex is -1 unless the bitmap was accepted.
void importBitmap(const std::string& path);
