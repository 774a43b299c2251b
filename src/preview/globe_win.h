#pragma once
// What the globe's units share (Windows only): its window (globe_window_win.cpp), its
// OpenGL objects (globe_win.cpp) and the display image it takes as a texture
// (display_bits_win.cpp).
#include <windows.h>
#include <cstddef>
#include <cstdint>
#include <GL/gl.h>

// The child window of the map view that the globe draws on, and its own drawing context,
// kept for the window's life. Made by the first "3D"; shown by each frame of the globe,
// hidden by each flat preview.
extern HWND globeWindow;
extern HDC globeSurface;
// Makes the window (again, when the map view is new); false when it cannot be made.
bool makeGlobeWindow();
// Over the whole map view, at the view's size.
void showGlobeWindow();

// Made on globeSurface by setUpGlobe; none (nullptr, 0) before the first "3D" and after
// releaseGlobe.
extern HGLRC globeContext;
extern GLuint globeTexture;

// Shows the finished frame: SwapBuffers. Tests and the screenshot driver read the frame
// through it, since under Wine a child window's OpenGL output is not in its GDI pixels.
using BufferSwap = BOOL(WINAPI*)(HDC);
extern BufferSwap globeBufferSwap;

// A fixed global memory block, freed when its owner goes.
class GlobalBlock {
public:
    GlobalBlock() = default;
    explicit GlobalBlock(HGLOBAL handle) : handle_(handle) {}
    GlobalBlock(GlobalBlock&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    GlobalBlock& operator=(GlobalBlock&& other) noexcept;
    GlobalBlock(const GlobalBlock&) = delete;
    GlobalBlock& operator=(const GlobalBlock&) = delete;
    ~GlobalBlock() { reset(); }

    void reset();
    explicit operator bool() const { return handle_ != nullptr; }
    // GMEM_FIXED: the handle is the block's address.
    uint8_t* data() const { return static_cast<uint8_t*>(handle_); }
    size_t size() const { return handle_ ? GlobalSize(handle_) : 0; }

private:
    HGLOBAL handle_ = nullptr;
};

// displaySurface as a packed 24-bit bottom-up device-independent bitmap (display_bits.h)
// in a GlobalAlloc(GMEM_FIXED) block; an empty block when none can be made.
GlobalBlock extractDisplayBits();
