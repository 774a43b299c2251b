#include <optional>
#include "map/surface.h"
#include "preview/display_bits.h"
#include "preview/globe_win.h"

GlobalBlock& GlobalBlock::operator=(GlobalBlock&& other) noexcept {
    if (this != &other) {
        reset();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

void GlobalBlock::reset() {
    if (handle_) GlobalFree(handle_);
    handle_ = nullptr;
}

// Built from the surface's own pixels rather than read back through a screen context:
// the surface keeps 24-bit colour, so the block is exact on a display of any depth.
GlobalBlock extractDisplayBits() {
    const std::optional<DisplayBitsLayout> layout = displayBitsLayout(displaySurface);
    if (!layout) return GlobalBlock{};
    GlobalBlock block(GlobalAlloc(GMEM_FIXED, layout->blockSize));
    if (!block || !packDisplayBits(displaySurface, block.data(), layout->blockSize)) return GlobalBlock{};
    return block;
}
