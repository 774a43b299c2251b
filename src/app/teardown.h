#pragma once

// On the main window's destruction: frees the brush, the globe and the surfaces, and
// posts the quit message with code 0.
void tearDown();

// What the teardown releases the globe with: releaseGlobe. Tests put a recorder here to
// see what is still there at that moment.
using GlobeRelease = void (*)();
extern GlobeRelease globeRelease;
