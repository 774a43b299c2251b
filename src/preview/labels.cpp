#include "preview/labels.h"
#include <string>
#include "gamefiles/game_records.h"
#include "map/view_state.h"
#include "platform/platform.h"

int32_t labelShown = 0;

namespace {

// Labels start 16 pixels right of the tile's corner and are 100 x 16 pixels each.
constexpr int32_t labelLeft = 16;
constexpr int32_t labelWidth = 100;
constexpr int32_t lineHeight = 16;
// Names are drawn straight from the record: up to its first zero byte, at most this many.
constexpr size_t longestName = 160;

// In the view, where the scrolled Standard view shows the tile.
platform::LabelRect lineAt(int32_t x, int32_t top) {
    const int32_t left = x * zoomFactor - scrollX + labelLeft;
    return {left, top, left + labelWidth, top + lineHeight};
}

}  // namespace

void labelUnits(int32_t x, int32_t y) {
    int32_t top = y * zoomFactor - scrollY + 20;
    for (const UnitRecord& unit : unitList) {
        if (unit.x != x || unit.y != y) continue;
        platform::drawLabelText(lineAt(x, top), "Unit Type: " + std::to_string(unit.unitType));
        top += lineHeight;
        labelShown = 1;
    }
}

void labelCity(int32_t x, int32_t y) {
    for (const CityRecord& city : cityList) {
        if (city.x != x || city.y != y) continue;
        const std::string name = city.name.substr(0, city.name.find('\0')).substr(0, longestName);
        platform::drawLabelText(lineAt(x, y * zoomFactor - scrollY - 20), name);
        platform::drawLabelText(lineAt(x, y * zoomFactor - scrollY - 4), "Population: " + std::to_string(city.population));
        labelShown = 1;
    }
}
