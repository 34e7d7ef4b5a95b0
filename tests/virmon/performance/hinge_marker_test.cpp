// The hinge marker by pixel probes: the coloured square, the white outer and
// dark-grey inner frames and their light-grey edges.

#include <gtest/gtest.h>

#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "virmon/performance/hinge_marker.h"
#include "virmon/sheets/sheet_host.h"

namespace {

using gui::QBColor;

struct Probe {
    int x, y, colour;
};

TEST(HingeMarkerTest, SquareInsideTwoSunkenFrames) {
    gui::Picture p(40, 40);
    p.SetScaleMode(gui::vbPixels);
    virmon::DrawHingeMarker(p, 10, 10, 14, 14, 12);
    // a1 = b1 = 9, a2 = b2 = 15: outer frame 8..16, inner 9..15.
    const Probe probes[] = {
        {12, 12, 12}, {10, 10, 12}, {14, 14, 12},  // the square
        {16, 12, 15}, {12, 16, 15}, {16, 16, 15},  // outer frame, right and bottom: white
        {8, 12, 7},   {12, 8, 7},   {8, 8, 7},     // outer frame, left and top: light grey
        {9, 12, 8},   {12, 9, 8},   {15, 15, 8},   // inner frame, left and top, its corner: dark grey
        {15, 12, 7},  {12, 15, 7},                 // inner frame, right and bottom: light grey
    };
    for (const Probe& q : probes) EXPECT_EQ(p.GetPixel(q.x, q.y), QBColor(q.colour)) << q.x << "," << q.y;
    EXPECT_EQ(p.GetPixel(20, 20), p.GetPixel(0, 0));  // nothing outside
    EXPECT_EQ(p.GetPixel(17, 12), p.GetPixel(0, 0));
}

TEST(HingeMarkerTest, APointStillDrawsBothFramesAndAWhiteSquare) {
    gui::Picture p(40, 40);
    p.SetScaleMode(gui::vbPixels);
    virmon::DrawHingeMarker(p, 20, 20, 20, 20, 15);
    EXPECT_EQ(p.GetPixel(20, 20), QBColor(15));
    EXPECT_EQ(p.GetPixel(19, 20), QBColor(8));   // inner frame 19..21
    EXPECT_EQ(p.GetPixel(22, 20), QBColor(15));  // outer frame 18..22
    EXPECT_EQ(p.GetPixel(18, 20), QBColor(7));
    EXPECT_EQ(p.GetPixel(21, 21), QBColor(8));
}

}  // namespace

namespace {

// Without a picture argument the marker goes to the current result picture.
TEST(HingeMarkerTest, OnTheCurrentResultPicture) {
    gui::Picture ekr0(30, 30), ekr2(30, 30);
    ekr2.SetScaleMode(gui::vbPixels);
    const virmon::SheetHostState saved = virmon::SheetHost;
    virmon::SheetHost.ResultPictures[0] = &ekr0;
    virmon::SheetHost.ResultPictures[2] = &ekr2;
    virmon::SheetHost.ResultPictureIndex = 2;
    virmon::DrawHingeMarker(10, 10, 12, 12, 10);
    EXPECT_EQ(ekr2.GetPixel(11, 11), QBColor(10));
    EXPECT_NE(ekr0.GetPixel(11, 11), QBColor(10));
    virmon::SheetHost = saved;
}

}  // namespace
