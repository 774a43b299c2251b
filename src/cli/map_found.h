#pragma once
// Whether the file just loaded held a map: a reader that finds none leaves the start-up
// surfaces (one white pixel) in place.
bool mapWasFound();
