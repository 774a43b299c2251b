#pragma once
// Numbers of the main window's resources and menu commands. The resource script and the
// window procedure share them; the tests read the compiled resources against them.

#define IDS_APP_TITLE 103  // "Map": the main window's title
#define IDC_MAP 109        // "MAP": the class name; also the menu and accelerator table
#define IDI_TILEWERK 107   // large icon (32 x 32 and 16 x 16)
#define IDI_SMALL 108      // small icon (16 x 16)

#define IDM_ABOUT 104
#define IDM_EXIT 105
#define IDM_LOAD_BITMAP 32771
#define IDM_GENERATE_MAP 32772
#define IDM_LOAD_BIC 32773
#define IDM_LOAD_SAVE 32775
#define IDM_STANDARD 32777
#define IDM_GLOBE 32778
#define IDM_CIV_BOX 32779
#define IDM_ZOOM_1 32781
#define IDM_ZOOM_2 32782
#define IDM_ZOOM_4 32783
// "Generate Map (later editions)": the last edition's writer, beside the first edition's.
#define IDM_GENERATE_LATER_MAP 32784

// Ids of the side panel's controls, which send their notifications as commands.
#define IDC_PLAYER_SELECTOR 1
#define IDC_MAP_VIEW 2
#define IDC_SHOW_UNITS 3
#define IDC_SHOW_CITIES 4
