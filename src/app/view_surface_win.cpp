#include "app/view_surface.h"
#include "app/gdi_handles.h"
#include "image/colour.h"
#include "map/view_state.h"

void clearSurface(HDC target) {
    if (!target) return;
    const GdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, whiteColour));
    LOGBRUSH solidWhite{BS_SOLID, whiteColour, 0};
    const GdiObject<HBRUSH> brush(CreateBrushIndirect(&solidWhite));
    // The selections end before the objects are deleted: the previous pen and brush go
    // back in first.
    const Selection penInPlace(target, pen.get());
    const Selection brushInPlace(target, brush.get());
    // The one-pixel pen lies inside the fill, so exactly x < viewWidth, y < viewHeight turn white.
    Rectangle(target, 0, 0, viewWidth, viewHeight);
}
