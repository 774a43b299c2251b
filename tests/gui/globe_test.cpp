// The "3D" preview on the real window: the sphere's size at each zoom, its colours, the
// arrows, repeated set-ups, the snapshot of the overlays and the teardown.
#include <GL/gl.h>
#include <algorithm>
#include <cmath>
#include <set>
#include "app/main_window.h"
#include "app/paint.h"
#include "gamefiles/game_records.h"
#include "map/surface.h"
#include "map/terrain_palette.h"
#include "map/view_state.h"
#include "preview/globe.h"
#include "preview/globe_win.h"
#include "globe_frames.h"
#include "window_test_support.h"

using namespace gui_testing;

namespace {

constexpr WORD globeCommand = 32778, standardCommand = 32777;
constexpr WORD zoomCommands[] = {0, 32781, 32782, 0, 32783};  // by zoom factor

Image solidMap(int side, ColourRef colour) {
    return Image{side, side, std::vector<uint32_t>(size_t(side) * size_t(side), colour)};
}

// Red grows with the column, so turning the sphere brings other colours to the front.
Image longitudeMap(int side) {
    Image image = solidMap(side, 0);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const uint8_t east = uint8_t(x * 255 / (side - 1));
            image.pixels[size_t(y) * size_t(side) + size_t(x)] = makeColour(east, 90, uint8_t(255 - east));
        }
    }
    return image;
}

// The height that a sphere of this radius, 12 units away, covers under a vertical field
// of 45 degrees: its silhouette's half-angle against the field's half-angle.
double sphereHeightInPixels(double radius, int viewPixels) {
    const double pi = std::acos(-1.0);
    return viewPixels * std::tan(std::asin(radius / 12.0)) / std::tan(22.5 * pi / 180.0);
}

int differingPixels(const Pixels& a, const Pixels& b) {
    int n = 0;
    for (size_t i = 0; i < std::min(a.colours.size(), b.colours.size()); ++i) n += a.colours[i] != b.colours[i];
    return n;
}

class GlobeTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        startRecordingGlobeFrames();
    }
    Pixels showGlobe() {
        command(globeCommand);
        return lastGlobeFrame();
    }
};

TEST_F(GlobeTest, SphereIsCentredAndSpansItsShareOfTheViewAtEachZoom) {
    // About a fifth, two fifths and 85 % of the view's height.
    const struct {
        int zoom;
        double share;
    } zooms[] = {{1, 0.20}, {2, 0.40}, {4, 0.85}};
    start();
    loadBitmap("sea.bmp", solidMap(100, makeColour(30, 90, 230)));
    command(globeCommand);
    for (const auto& z : zooms) {
        SCOPED_TRACE("zoom " + std::to_string(z.zoom));
        command(zoomCommands[z.zoom]);
        const Pixels frame = lastGlobeFrame();
        ASSERT_EQ(frame.width, viewWidth);
        ASSERT_EQ(frame.height, viewHeight);
        const Extent rows = sphereRows(frame, viewWidth / 2);
        const Extent columns = sphereColumns(frame, viewHeight / 2);
        const double want = sphereHeightInPixels(z.zoom, viewHeight);
        EXPECT_NEAR(rows.length(), want, 3.0);
        EXPECT_NEAR(double(rows.length()) / viewHeight, z.share, 0.02);
        // Round: as wide as high, whatever the view's shape, and centred in the view.
        EXPECT_NEAR(columns.length(), want, 3.0);
        EXPECT_NEAR(rows.centre(), (viewHeight - 1) / 2.0, 1.5);
        EXPECT_NEAR(columns.centre(), (viewWidth - 1) / 2.0, 1.5);
        RecordProperty("sphereHeightAtZoom" + std::to_string(z.zoom), rows.length());
    }
}

TEST_F(GlobeTest, SphereTakesItsColourFromTheMapShadedByTheLight) {
    start();
    // Green half of red, no blue: every lit texel keeps that ratio.
    loadBitmap("orange.bmp", solidMap(100, makeColour(240, 120, 0)));
    const std::vector<ColourRef> sphere = spherePixels(showGlobe());
    ASSERT_GT(sphere.size(), 2000u);
    int darkest = 255, brightest = 0;
    for (ColourRef c : sphere) {
        ASSERT_LE(blueOf(c), 1) << std::hex << c;
        ASSERT_NEAR(redOf(c), 2 * greenOf(c), 3) << std::hex << c;
        darkest = std::min<int>(darkest, redOf(c));
        brightest = std::max<int>(brightest, redOf(c));
    }
    EXPECT_LE(brightest, 240);
    EXPECT_GT(brightest - darkest, 60) << "not shaded";
}

// White before any map; and the same when the display image cannot be copied, as the
// sphere is then drawn without a texture.
TEST_F(GlobeTest, WithoutAMapTheSphereIsWhiteAndShaded) {
    const struct {
        const char* when;
        bool emptyDisplay;
    } cases[] = {{"before any map", false}, {"without a display image", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        start();
        if (c.emptyDisplay) displaySurface = Surface{};
        const std::vector<ColourRef> sphere = spherePixels(showGlobe());
        ASSERT_GT(sphere.size(), 2000u);
        std::set<int> greys;
        for (ColourRef c : sphere) {
            ASSERT_TRUE(redOf(c) == greenOf(c) && greenOf(c) == blueOf(c)) << std::hex << c;
            greys.insert(redOf(c));
        }
        EXPECT_GT(*greys.rbegin() - *greys.begin(), 60) << "not shaded";
        EXPECT_EQ(glIsEnabled(GL_TEXTURE_2D) == GL_TRUE, !c.emptyDisplay);
        DestroyWindow(mainWindow);
        pump();
    }
}

TEST_F(GlobeTest, ArrowsTurnTheSphere) {
    start();
    loadBitmap("longitudes.bmp", longitudeMap(100));
    const Pixels facing = showGlobe();
    for (int press = 0; press < 90; ++press) SendMessageA(mainWindow, WM_KEYDOWN, VK_LEFT, 1);
    pump();
    const Pixels turned = lastGlobeFrame();
    EXPECT_GT(differingPixels(facing, turned), 1000);
    // The outline stays; only the image on it moves.
    EXPECT_EQ(spherePixels(turned).size(), spherePixels(facing).size());
    for (int press = 0; press < 90; ++press) SendMessageA(mainWindow, WM_KEYDOWN, VK_RIGHT, 1);
    pump();
    EXPECT_EQ(globeAngle, 0.0f);
    EXPECT_EQ(differingPixels(facing, lastGlobeFrame()), 0);
    for (int press = 0; press < 400; ++press) SendMessageA(mainWindow, WM_KEYDOWN, VK_LEFT, 1);
    pump();
    EXPECT_EQ(globeAngle, 400.0f);  // not folded into 0 to 360
}

TEST_F(GlobeTest, EachThreeDBuildsANewContextAndTexture) {
    start();
    loadBitmap("orange.bmp", solidMap(100, makeColour(240, 120, 0)));
    command(globeCommand);
    const HGLRC first = globeContext;
    ASSERT_NE(first, nullptr);
    const size_t framesBefore = globeFrames().size();
    command(globeCommand);
    ASSERT_NE(globeContext, nullptr);
    EXPECT_EQ(wglGetCurrentContext(), globeContext);
    EXPECT_EQ(glIsTexture(globeTexture), GL_TRUE);
    if (globeContext != first) {
        EXPECT_FALSE(wglDeleteContext(first)) << "the first context was not released";
    }
    ASSERT_GT(globeFrames().size(), framesBefore);
    const std::vector<ColourRef> sphere = spherePixels(lastGlobeFrame());
    ASSERT_GT(sphere.size(), 2000u);
    EXPECT_TRUE(std::all_of(sphere.begin(), sphere.end(),
                            [](ColourRef c) { return blueOf(c) <= 1 && redOf(c) > greenOf(c); }));
    // A new map reaches the globe with the next "3D": loading it shows the Standard preview.
    loadBitmap("white.bmp", solidMap(100, whiteColour));
    EXPECT_EQ(previewMode, 0);
    const std::vector<ColourRef> white = spherePixels(showGlobe());
    EXPECT_TRUE(std::all_of(white.begin(), white.end(), [](ColourRef c) { return redOf(c) == blueOf(c); }));
}

TEST_F(GlobeTest, OverlaysReachTheGlobeOnlyAtTheNextThreeD) {
    start();
    loadBitmap("green.bmp", solidMap(60, makeColour(20, 200, 20)));
    // A unit of player 0 on every tile: with no player chosen, "Show Units" marks them all.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) unitList.push_back(UnitRecord{x, y, 0, 1});
    const Pixels before = showGlobe();
    SendMessageA(showUnitsBox, BM_CLICK, 0, 0);
    pump();
    ASSERT_EQ(getSurfacePixel(displaySurface, 30, 30), unitMarkerColour());
    EXPECT_EQ(differingPixels(before, lastGlobeFrame()), 0);
    const std::vector<ColourRef> marked = spherePixels(showGlobe());
    ASSERT_GT(marked.size(), 2000u);
    // The marker colour, shaded: in the same proportions as the palette gives it.
    const ColourRef m = unitMarkerColour();
    for (ColourRef c : marked) {
        EXPECT_NEAR(redOf(c) * 255.0 / std::max(1, int(redOf(c) + greenOf(c) + blueOf(c))),
                    redOf(m) * 255.0 / std::max(1, int(redOf(m) + greenOf(m) + blueOf(m))), 8.0);
    }
    unitList.clear();
}

// The globe draws on a window of its own over the map view, shown only while "3D" is the
// preview, so that the flat previews and a new map show on the map view again after it.
TEST_F(GlobeTest, TheGlobesWindowCoversTheMapViewOnlyWhileThreeDIsShown) {
    constexpr WORD civBoxCommand = 32779;
    start();
    loadBitmap("orange.bmp", solidMap(100, makeColour(240, 120, 0)));
    command(globeCommand);
    ASSERT_NE(globeWindow, nullptr);
    EXPECT_EQ(GetParent(globeWindow), mapView);
    EXPECT_EQ(WindowFromDC(wglGetCurrentDC()), globeWindow);
    EXPECT_TRUE(IsWindowVisible(globeWindow));
    RECT place{};
    GetClientRect(globeWindow, &place);
    EXPECT_EQ(place.right, viewWidth);
    EXPECT_EQ(place.bottom, viewHeight);
    // Clicks pass through it to the main window's click rule, as over the map view.
    EXPECT_EQ(SendMessageA(globeWindow, WM_NCHITTEST, 0, MAKELPARAM(300, 300)), HTTRANSPARENT);
    const struct {
        const char* then;
        WORD command;
    } flats[] = {{"Standard", standardCommand}, {"CIV III", civBoxCommand}};
    for (const auto& f : flats) {
        SCOPED_TRACE(f.then);
        command(globeCommand);
        ASSERT_TRUE(IsWindowVisible(globeWindow));
        command(f.command);
        EXPECT_FALSE(IsWindowVisible(globeWindow));
    }
    // A map loaded while the globe is shown appears flat.
    command(globeCommand);
    loadBitmap("white.bmp", solidMap(100, makeColour(20, 200, 20)));
    EXPECT_FALSE(IsWindowVisible(globeWindow));
    EXPECT_EQ(capture(mapView).at(50, 50), makeColour(20, 200, 20));
}

// The share of red in red and blue: the longitude of a texel of longitudeMap, whatever the
// light made of its brightness (the light scales every channel alike).
int eastwardness(ColourRef c) {
    return redOf(c) * 100 / std::max(1, redOf(c) + blueOf(c));
}

// The first row from the top, in a column, at which blue outweighs red.
int firstBlueRow(const Pixels& frame, int column) {
    for (int y = 0; y < frame.height; ++y) {
        const ColourRef c = frame.at(column, y);
        if (!isBackground(c) && blueOf(c) > redOf(c)) return y;
    }
    return -1;
}

// A map red in its northern half (the top rows) and blue in its southern half: the north
// shows on top, and the equator lies level across the sphere (the polar axis is tilted by
// a fraction of a degree only).
TEST_F(GlobeTest, TheNorthIsOnTopAndThePolarAxisStandsUpright) {
    Image map = solidMap(100, makeColour(230, 40, 40));
    for (size_t i = map.pixels.size() / 2; i < map.pixels.size(); ++i) map.pixels[i] = makeColour(40, 40, 230);
    start();
    loadBitmap("north-red.bmp", map);
    command(zoomCommands[4]);
    const Pixels frame = showGlobe();
    const Extent rows = sphereRows(frame, viewWidth / 2);
    ASSERT_GT(rows.length(), 200);
    const ColourRef north = frame.at(viewWidth / 2, rows.first + rows.length() / 4);
    const ColourRef south = frame.at(viewWidth / 2, rows.last - rows.length() / 4);
    EXPECT_GT(redOf(north), 2 * blueOf(north)) << std::hex << north;
    EXPECT_GT(blueOf(south), 2 * redOf(south)) << std::hex << south;
    const int reach = rows.length() * 35 / 100;
    const int west = firstBlueRow(frame, viewWidth / 2 - reach), east = firstBlueRow(frame, viewWidth / 2 + reach);
    ASSERT_GE(west, 0);
    ASSERT_GE(east, 0);
    EXPECT_NEAR(west, east, 2) << "the equator is not level";
    EXPECT_NEAR((west + east) / 2.0, rows.centre(), 3.0);
}

// How much darker than the map's own red the sphere is, summed over the pixels of a
// part of the frame. The light leaves most of the near side at the map's colour and darkens
// towards the rim, less on the side it stands on.
double darknessIn(const Pixels& frame, int red, int left, int top, int right, int bottom) {
    double sum = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (!isBackground(frame.at(x, y))) sum += red - redOf(frame.at(x, y));
    return sum;
}

// The light stands above the viewer, at (0, 1, 0) in eye coordinates: the upper half of the
// sphere is darkened less than the lower, the left and the right alike.
TEST_F(GlobeTest, TheLightComesFromAboveTheViewer) {
    start();
    loadBitmap("orange.bmp", solidMap(100, makeColour(240, 120, 0)));
    const Pixels frame = showGlobe();
    const Extent rows = sphereRows(frame, viewWidth / 2);
    const Extent columns = sphereColumns(frame, viewHeight / 2);
    ASSERT_GT(rows.length(), 50);
    const int cx = int(columns.centre() + 0.5), cy = int(rows.centre() + 0.5);
    const double upper = darknessIn(frame, 240, 0, 0, frame.width, cy);
    const double lower = darknessIn(frame, 240, 0, cy + 1, frame.width, frame.height);
    const double west = darknessIn(frame, 240, 0, 0, cx, frame.height);
    const double east = darknessIn(frame, 240, cx + 1, 0, frame.width, frame.height);
    EXPECT_LT(upper, 0.9 * lower);
    EXPECT_NEAR(west / east, 1.0, 0.15);
    GLfloat position[4] = {};
    glGetLightfv(GL_LIGHT0, GL_POSITION, position);
    EXPECT_EQ(std::vector<GLfloat>(position, position + 4), (std::vector<GLfloat>{0.0f, 1.0f, 0.0f, 1.0f}));
}

// Only the near half is drawn (the far half's faces are culled): along the middle row the
// longitudes grow steadily from west to east, and the middle column shows one meridian.
TEST_F(GlobeTest, OnlyTheNearHalfOfTheSphereShows) {
    start();
    loadBitmap("longitudes.bmp", longitudeMap(100));
    command(zoomCommands[4]);
    const Pixels frame = showGlobe();
    const Extent columns = sphereColumns(frame, viewHeight / 2);
    const Extent rows = sphereRows(frame, viewWidth / 2);
    ASSERT_GT(columns.length(), 200);
    int previous = -1;
    for (int x = columns.first + 2; x <= columns.last - 2; ++x) {
        const int e = eastwardness(frame.at(x, viewHeight / 2));
        EXPECT_GE(e, previous - 2) << "at x " << x;
        previous = std::max(previous, e);
    }
    const int middle = eastwardness(frame.at(viewWidth / 2, viewHeight / 2));
    for (int y = rows.first + 4; y <= rows.last - 4; ++y)
        EXPECT_NEAR(eastwardness(frame.at(viewWidth / 2, y)), middle, 3) << "at y " << y;
}

// Left turns the sphere eastward about its upright axis: the near side moves to the right,
// so the middle of the view shows a longitude further west than before.
TEST_F(GlobeTest, LeftTurnsTheNearSideToTheRight) {
    start();
    loadBitmap("longitudes.bmp", longitudeMap(100));
    command(zoomCommands[4]);
    const int before = eastwardness(showGlobe().at(viewWidth / 2, viewHeight / 2));
    for (int press = 0; press < 30; ++press) SendMessageA(mainWindow, WM_KEYDOWN, VK_LEFT, 1);
    pump();
    const int after = eastwardness(lastGlobeFrame().at(viewWidth / 2, viewHeight / 2));
    EXPECT_LT(after, before - 5);
}

TEST_F(GlobeTest, NoContextNoFrameAndTheTeardownReleasesIt) {
    start();
    renderGlobe();  // before any "3D"
    EXPECT_TRUE(globeFrames().empty());
    command(globeCommand);
    const HGLRC made = globeContext;
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(wglGetCurrentContext(), made);
    // What the request got: a double-buffered RGBA window format with a depth buffer.
    PIXELFORMATDESCRIPTOR format{};
    ASSERT_NE(DescribePixelFormat(globeSurface, GetPixelFormat(globeSurface), sizeof format, &format), 0);
    const DWORD wanted = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    EXPECT_EQ(format.dwFlags & wanted, wanted);
    EXPECT_EQ(format.iPixelType, PFD_TYPE_RGBA);
    EXPECT_GE(format.cDepthBits, 16);
    DestroyWindow(mainWindow);
    pump();
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    EXPECT_FALSE(wglDeleteContext(made)) << "still there after the teardown";
    EXPECT_EQ(globeContext, nullptr);
    EXPECT_EQ(globeTexture, 0u);
    const size_t frames = globeFrames().size();
    renderGlobe();
    EXPECT_EQ(globeFrames().size(), frames);
}

}  // namespace
