#pragma once
// The Standard view's scrollbars: two controls of their own over the map view's right and
// bottom edges (the map view keeps its size and style), shown only while the map at the zoom
// is larger than the view, and the mouse wheel over the map, whatever control has the focus.
// The offsets are scrollX and scrollY (map/view_state.h); the rules are app/map_scroll.h's.
#include <windows.h>
#include "app/map_scroll.h"
#include "report/check_report.h"  // CheckedTile

extern HWND horizontalScrollBar;
extern HWND verticalScrollBar;

// The layout the bars now have, for the view's painting and the mouse.
const ScrollLayout& currentScrollLayout();

// Fits the bars to the map on show, the zoom, the view's size and the preview (none outside
// the Standard one), and keeps the offsets within range; changes only what differs, so that
// the paint handler may call it each time. The view's drawing context leaves the bars out.
void fitScrollBars();

// WM_HSCROLL and WM_VSCROLL from a bar; false for a message of no bar of ours.
bool scrollByBar(UINT message, WPARAM request, LPARAM bar);
// WM_MOUSEWHEEL (Shift: sideways) and WM_MOUSEHWHEEL with the cursor over the shown map while
// it can scroll that way; false, with nothing done, otherwise.
bool scrollByWheel(UINT message, WPARAM wParam, LPARAM screenPoint);
// For the message loop: a wheel message for any control of the main window that scrollByWheel
// takes goes to the map instead (a focused player selector would change the player). True
// when it was taken.
bool takeWheelForMap(const MSG& message);

// Before the zoom changes: the map point at the view's top-left corner stays there.
void keepCentreForZoom(int32_t newZoom);
// Scrolls so that the tile's pair of pixels lies in the view's middle, as far as the map
// lets it, and repaints.
void scrollToTile(const CheckedTile& tile);
