#include "cli/feature_picture.h"
#include <new>
#include "cli/png_writer.h"
#include "preview/feature_legend.h"
#include "preview/feature_marks.h"
#include "preview/zoomed_view.h"

std::optional<std::vector<uint8_t>> encodeWithFeatures(const Surface& surface, const LastEditionScenario& map,
                                                       int32_t zoom, bool legend) {
    try {
        Image view = zoomedView(surface, zoom, 0, 0, surface.width * zoom, surface.height * zoom);
        drawFeatureMarks(view, 0, 0, map, zoom);
        if (legend) view = withLegendBelow(std::move(view), featureLegend(featureMarksOf(map), view.width, zoom));
        Surface picture;
        picture.width = view.width;
        picture.height = view.height;
        picture.pixels = std::move(view.pixels);
        return encodePng(picture, 1);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}
