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
// The items beside the original ones: a scenario under a name and with options of one's
// own, a game file's map back to a bitmap, and the check of the map on show.
#define IDM_GENERATE_MAP_AS 32785
#define IDM_EXPORT_BITMAP 32786
#define IDM_CHECK_MAP 32787

// Ids of the side panel's controls, which send their notifications as commands.
#define IDC_PLAYER_SELECTOR 1
#define IDC_MAP_VIEW 2
#define IDC_SHOW_UNITS 3
#define IDC_SHOW_CITIES 4
#define IDC_SHOW_FEATURES 5
// Beside the seed's controls: the status line under the tick boxes, which names the tile
// under the mouse, and the map's two scrollbars.
#define IDC_TILE_STATUS 10
#define IDC_MAP_HORIZONTAL_SCROLL 11
#define IDC_MAP_VERTICAL_SCROLL 12

// The dialogs of the new File items (file_commands_win.cpp, dialogs_win.cpp).
#define IDD_SCENARIO_OPTIONS 201  // the options of a last-edition scenario
#define IDD_WRITE_SUMMARY 202     // what was written, with "Details"
#define IDD_REPORT 203            // a report in selectable text: the check, the details

// Controls of the options dialog.
#define IDC_WORLD_SIZE 1001
#define IDC_WRAP 1002
#define IDC_POLAR_ICE 1003
#define IDC_SEED 1004
#define IDC_TERRAIN_ONLY 1005
#define IDC_RESOURCES 1006
#define IDC_STARTS 1007
#define IDC_START_COUNT 1008
#define IDC_HUTS 1009
#define IDC_RIVERS 1010
#define IDC_FEATURES 1011
#define IDC_BROWSE_FEATURES 1012
#define IDC_MOVE_MISPLACED 1014
#define IDC_MATCH_NEAREST 1015
#define IDC_SYMMETRY 1016
// Of the summary and the report.
#define IDC_SUMMARY_TEXT 1020
#define IDC_DETAILS 1021
#define IDC_REPORT_TEXT 1030
#define IDC_COPY_REPORT 1031
