#include "game_file_window_support.h"
#include <sstream>
#include "app/main_window.h"

namespace gui_testing {

std::vector<std::string> selectorItems() {
    std::vector<std::string> items;
    const LRESULT count = SendMessageA(playerSelector, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        const LRESULT length = SendMessageA(playerSelector, CB_GETLBTEXTLEN, WPARAM(i), 0);
        std::string text(size_t(length > 0 ? length : 0) + 1, '\0');
        SendMessageA(playerSelector, CB_GETLBTEXT, WPARAM(i), reinterpret_cast<LPARAM>(text.data()));
        text.resize(size_t(length > 0 ? length : 0));
        items.push_back(text);
    }
    return items;
}

::testing::AssertionResult viewShowsMap(const Pixels& view, int width, int height,
                                        const std::function<ColourRef(int, int)>& mapColour, int zoom) {
    int wrong = 0;
    std::ostringstream first;
    for (int y = 0; y < view.height; ++y) {
        for (int x = 0; x < view.width; ++x) {
            const bool onMap = x < width * zoom && y < height * zoom;
            const ColourRef want = onMap ? mapColour(x / zoom, y / zoom) : whiteColour;
            if (view.at(x, y) == want) continue;
            if (wrong++ == 0)
                first << "(" << x << ", " << y << ") holds 0x" << std::hex << view.at(x, y) << " instead of 0x" << want;
        }
    }
    if (wrong == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << wrong << " pixels wrong, first " << first.str();
}

}  // namespace gui_testing
