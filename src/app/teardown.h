#pragma once

// On the main window's destruction: frees the brush, the globe and the surfaces, and
// posts the quit message with code 0.
void tearDown();
