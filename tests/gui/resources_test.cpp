// The compiled resources of the main window: menu, accelerators, strings and icons.
#include <windows.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

HINSTANCE self() {
    return GetModuleHandleA(nullptr);
}

struct Item {
    std::string text;  // empty for a separator
    UINT id;           // 0 for a separator or a popup
    std::vector<Item> popup;
};

std::vector<Item> itemsOf(HMENU menu) {
    std::vector<Item> items;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char text[64] = "";
        MENUITEMINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STATE | MIIM_STRING | MIIM_SUBMENU;
        info.dwTypeData = text;
        info.cch = sizeof text;
        GetMenuItemInfoA(menu, UINT(i), TRUE, &info);
        if (info.fType & MFT_SEPARATOR) {
            items.push_back({"", 0, {}});
            continue;  // a separator cannot be chosen, so the menu keeps it greyed
        }
        EXPECT_EQ(info.fState & (MFS_CHECKED | MFS_GRAYED | MFS_DISABLED), 0u) << text;
        if (info.hSubMenu) {
            items.push_back({text, 0, itemsOf(info.hSubMenu)});
        } else {
            items.push_back({text, info.wID, {}});
        }
    }
    return items;
}

void expectItems(const std::vector<Item>& got, const std::vector<Item>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE("item " + std::to_string(i) + " \"" + want[i].text + "\"");
        EXPECT_EQ(got[i].text, want[i].text);
        EXPECT_EQ(got[i].id, want[i].id);
        expectItems(got[i].popup, want[i].popup);
    }
}

// The window's items, ids and separators as they always were, with the items added after
// "Generate Map": the last edition's writer, "Generate Map As...", and after a separator of
// their own "Export Map as Bitmap..." and "Check Map", each under its own id.
TEST(Resources, MenuHasEveryPopupItemAndSeparatorInOrder) {
    const HMENU menu = LoadMenuA(self(), MAKEINTRESOURCEA(109));
    ASSERT_NE(menu, nullptr);
    const Item separator{"", 0, {}};
    const std::vector<Item> want = {
        {"&File", 0,
         {{"Load Bitmap", 32771, {}}, {"Load BIC File", 32773, {}}, {"Load Save File", 32775, {}}, separator,
          {"Generate Map", 32772, {}}, {"Generate Map (later editions)", 32784, {}}, {"Generate Map As...", 32785, {}},
          separator, {"Export Map as Bitmap...", 32786, {}}, {"Check Map", 32787, {}}, separator, {"E&xit", 105, {}}}},
        {"Preview", 0,
         {{"Standard", 32777, {}}, {"3D", 32778, {}}, {"CIV III", 32779, {}}, separator,
          {"Zoom", 0, {{"x1", 32781, {}}, {"x2", 32782, {}}, {"x4", 32783, {}}}}}},
        {"&Help", 0, {{"&About ...", 104, {}}}},
    };
    expectItems(itemsOf(menu), want);
    DestroyMenu(menu);
}

TEST(Resources, AcceleratorsAreAltSlashAndAltQuestionMarkForAbout) {
    const HACCEL table = LoadAcceleratorsA(self(), MAKEINTRESOURCEA(109));
    ASSERT_NE(table, nullptr);
    ACCEL entries[4]{};
    ASSERT_EQ(CopyAcceleratorTableA(table, nullptr, 0), 2);
    ASSERT_EQ(CopyAcceleratorTableA(table, entries, 4), 2);
    const struct {
        WORD key;
    } want[] = {{'/'}, {'?'}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // Character codes (no FVIRTKEY) with Alt, and no menu title lit while they act.
        EXPECT_EQ(entries[i].fVirt, BYTE(FALT | FNOINVERT));
        EXPECT_EQ(entries[i].key, want[i].key);
        EXPECT_EQ(entries[i].cmd, 104);
    }
}

TEST(Resources, StringsHoldTitleAndClassName) {
    char text[100] = "";
    EXPECT_EQ(LoadStringA(self(), 103, text, sizeof text), 3);
    EXPECT_STREQ(text, "Map");
    EXPECT_EQ(LoadStringA(self(), 109, text, sizeof text), 3);
    EXPECT_STREQ(text, "MAP");
}

// An icon group lists its images: width, height, colour count, planes, bits per pixel.
struct IconImage {
    int width, height, colours, bits;
    bool operator==(const IconImage& o) const {
        return width == o.width && height == o.height && colours == o.colours && bits == o.bits;
    }
};

std::vector<IconImage> iconGroup(int id) {
    std::vector<IconImage> images;
    const HRSRC found = FindResourceA(self(), MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(14));  // RT_GROUP_ICON
    if (!found) return images;
    const auto* group = static_cast<const BYTE*>(LockResource(LoadResource(self(), found)));
    const DWORD size = SizeofResource(self(), found);
    const int count = size >= 6 ? group[4] | group[5] << 8 : 0;
    for (int i = 0; i < count && 6 + 14 * DWORD(i + 1) <= size; ++i) {
        const BYTE* entry = group + 6 + 14 * i;
        images.push_back({entry[0], entry[1], entry[2], entry[6] | entry[7] << 8});
    }
    return images;
}

TEST(Resources, IconsHaveTheirSizesInSixteenColours) {
    EXPECT_EQ(iconGroup(107), (std::vector<IconImage>{{32, 32, 16, 4}, {16, 16, 16, 4}}));
    EXPECT_EQ(iconGroup(108), (std::vector<IconImage>{{16, 16, 16, 4}}));
    for (const auto& [id, side] : {std::pair{107, 32}, {107, 16}, {108, 16}}) {
        const HANDLE icon = LoadImageA(self(), MAKEINTRESOURCEA(id), IMAGE_ICON, side, side, 0);
        EXPECT_NE(icon, nullptr) << id << " at " << side;
        if (icon) DestroyIcon(static_cast<HICON>(icon));
    }
}

}  // namespace
