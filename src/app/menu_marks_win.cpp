/*
 * Sets each mark afresh from previewMode and zoomFactor, unticking as well as ticking, so a mark
 * left from an earlier opening of the menu is cleared without being remembered.
 */
#include "app/menu_marks.h"
#include "map/view_state.h"
#include "resource.h"

void markMenu(HMENU menu) {
    const struct {
        UINT command;
        bool marked;
    } marks[] = {
        {IDM_STANDARD, previewMode == previewStandard}, {IDM_GLOBE, previewMode == previewGlobe},
        {IDM_CIV_BOX, previewMode == previewCivBox},    {IDM_ZOOM_1, zoomFactor == 1},
        {IDM_ZOOM_2, zoomFactor == 2},                  {IDM_ZOOM_4, zoomFactor == 4},
    };
    for (const auto& mark : marks) {
        CheckMenuItem(menu, mark.command, MF_BYCOMMAND | (mark.marked ? MF_CHECKED : MF_UNCHECKED));
    }
}
