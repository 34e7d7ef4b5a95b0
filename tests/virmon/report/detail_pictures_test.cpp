// outpic, the detail picture store: sizes, the texts written in the chosen
// language, loading on first access and again after an unload.

#include <gtest/gtest.h>

#include <QImage>

#include "common/helpers/language_state.h"
#include "platform/gui/colors.h"
#include "virmon/report/detail_pictures.h"

namespace {

class DetailPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        common::Language = common::LanguageState{};
        virmon::UnloadDetailPictures();
    }
    void TearDown() override {
        virmon::UnloadDetailPictures();
        common::Language = common::LanguageState{};
    }
    // Pixels of standard colour `colour` inside the rectangle.
    static int Count(const QImage& img, int x1, int y1, int x2, int y2, int colour) {
        const QRgb c = gui::ToQColor(gui::QBColor(colour)).rgb();
        int n = 0;
        for (int y = y1; y < y2 && y < img.height(); ++y)
            for (int x = x1; x < x2 && x < img.width(); ++x) n += img.pixel(x, y) == c;
        return n;
    }
};

TEST_F(DetailPicturesTest, PicturesHaveTheirSizesAndLoadOnFirstAccess) {
    EXPECT_FALSE(virmon::DetailPicturesLoaded());
    struct Case {
        const char* name;
        int index, width, height;
    };
    for (const Case c : {Case{"Picture1", 0, 479, 472}, Case{"Picture1", 6, 308, 631}, Case{"BMP", 4, 260, 36},
                         Case{"ANkusat", 6, 334, 214}, Case{"PicPUSH", 0, 70, 76}, Case{"Picture1", 14, 41, 187},
                         Case{"Picture1", 36, 577, 171}}) {
        const QImage& img = virmon::DetailPicture(c.name, c.index);
        EXPECT_EQ(img.width(), c.width) << c.name << c.index;
        EXPECT_EQ(img.height(), c.height) << c.name << c.index;
    }
    EXPECT_TRUE(virmon::DetailPicturesLoaded());
    EXPECT_EQ(virmon::DetailPicture("NoSuchPicture", 3).width(), 16);
}

TEST_F(DetailPicturesTest, TextsFollowTheLanguageOfTheLoad) {
    // Picture1(8): "ANİ SEHİM HESABI" / "SHORT TIME DEFLECTION" at (13, 0) in light red, bold 9 pt;
    // the English title is the longer one.
    const int turkish = Count(virmon::DetailPicture("Picture1", 8), 13, 0, 250, 16, 12);
    EXPECT_GT(turkish, 20);
    common::Language.EnglishFlag = 1;
    const int stillTurkish = Count(virmon::DetailPicture("Picture1", 8), 13, 0, 250, 16, 12);
    EXPECT_EQ(stillTurkish, turkish);  // written once, at the load
    virmon::UnloadDetailPictures();
    const int english = Count(virmon::DetailPicture("Picture1", 8), 13, 0, 250, 16, 12);
    EXPECT_GT(english, turkish);
}

// Picture1(38), the joint arrangement of the balanced-capacity section:
// 727 x 126 on white, the column moments' arcs in red above and below the
// joint, the beam moments' arcs in blue on both sides, the rule's texts in
// the middle, and on the right the capacity curve in green rising along its
// linear range to the light-red line of Vr.
TEST_F(DetailPicturesTest, TheJointArrangementShowsTheJointTheRuleAndTheCapacityCurve) {
    const QImage& img = virmon::DetailPicture("Picture1", 38);
    ASSERT_EQ(img.width(), 727);
    ASSERT_EQ(img.height(), 126);
    EXPECT_EQ(img.pixel(300, 118), gui::ToQColor(gui::RGB(255, 255, 255)).rgb());
    EXPECT_GT(Count(img, 56, 36, 88, 52, 4), 5);    // Mc1's arc, above the beam
    EXPECT_GT(Count(img, 56, 74, 88, 90, 4), 5);    // Mc2's arc, below it
    EXPECT_GT(Count(img, 24, 48, 40, 78, 1), 5);    // Mb1's arc
    EXPECT_GT(Count(img, 104, 48, 120, 78, 1), 5);  // Mb2's arc
    EXPECT_GT(Count(img, 180, 30, 470, 90, 0), 200);  // the rule's three lines
    EXPECT_GT(Count(img, 520, 50, 575, 110, 2), 40);  // the linear range
    EXPECT_GT(Count(img, 610, 34, 690, 40, 2), 40);   // the nonlinear range
    EXPECT_GT(Count(img, 600, 35, 700, 37, 12), 0);   // Vr beside it
    EXPECT_EQ(Count(img, 180, 30, 470, 90, 2), 0);    // no curve under the texts
}

TEST_F(DetailPicturesTest, RotatedLabelsRunUpwards) {
    // Picture1(6): "kolon orta bölgesi" written upwards from (174, 370): white
    // pixels above that point, none to its right beyond a line height.
    const QImage& img = virmon::DetailPicture("Picture1", 6);
    EXPECT_GT(Count(img, 174, 250, 192, 372, 15), 30);
    EXPECT_EQ(Count(img, 200, 355, 300, 372, 15), 0);
}

TEST_F(DetailPicturesTest, StartUpNoteIsWrittenOnTheStoredPicture) {
    const int before = Count(virmon::DetailPicture("Picture1", 34), 44, 210, 80, 228, 15);
    virmon::WriteOnDetailPicture("Picture1", 34, 44, 210, 15, "0.3", 0, 10);
    EXPECT_GT(Count(virmon::DetailPicture("Picture1", 34), 44, 210, 80, 228, 15), before);
}

}  // namespace

namespace {

int CountColour(const QImage& img, int x1, int y1, int x2, int y2, QRgb c) {
    int n = 0;
    for (int y = y1; y < y2 && y < img.height(); ++y)
        for (int x = x1; x < x2 && x < img.width(); ++x) n += img.pixel(x, y) == c;
    return n;
}

// The hinge illustration of the column strain sheets: on black, a red hinge
// near each floor and the light column faces between them.
TEST_F(DetailPicturesTest, TheColumnHingeSketchHasAHingeAtEachEnd) {
    const QImage& img = virmon::DetailPicture("Picture1", 18);
    ASSERT_EQ(img.width(), 205);
    ASSERT_EQ(img.height(), 398);
    EXPECT_EQ(img.pixel(0, 0), gui::ToQColor(gui::QBColor(0)).rgb());
    const QRgb red = gui::ToQColor(gui::RGB(255, 0, 0)).rgb();
    EXPECT_GT(CountColour(img, 60, 44, 140, 80, red), 60);    // the top hinge
    EXPECT_GT(CountColour(img, 60, 320, 140, 356, red), 60);  // the bottom hinge
    EXPECT_EQ(CountColour(img, 0, 120, 205, 280, red), 0);    // none between
    EXPECT_GT(CountColour(img, 60, 150, 140, 250, gui::ToQColor(gui::RGB(235, 235, 235)).rgb()), 40);
}

// The wall-effect figure of the risky-building report: a white background
// without a frame (the report replaces it by its own colour), the wall with
// two openings and its diagonal.
TEST_F(DetailPicturesTest, TheWallEffectFigureShowsTheWallItsOpeningsAndItsDiagonal) {
    const QImage& img = virmon::DetailPicture("Picture1", 25);
    ASSERT_EQ(img.width(), 340);
    ASSERT_EQ(img.height(), 250);
    const QRgb white = gui::ToQColor(gui::RGB(255, 255, 255)).rgb();
    EXPECT_EQ(img.pixel(0, 0), white);
    EXPECT_EQ(img.pixel(img.width() - 1, img.height() - 1), white);
    const QRgb wall = gui::ToQColor(gui::RGB(226, 170, 140)).rgb();
    EXPECT_EQ(img.pixel(40, 150), wall);
    EXPECT_EQ(img.pixel(75, 90), white);   // the first opening
    EXPECT_EQ(img.pixel(190, 100), white);  // the second
    EXPECT_GT(CountColour(img, 30, 20, 230, 160, gui::ToQColor(gui::QBColor(1)).rgb()), 150);  // the diagonal Rd
    EXPECT_GT(CountColour(img, 200, 192, 340, 225, gui::ToQColor(gui::QBColor(0)).rgb()), 30);  // the conditions
}


TEST_F(DetailPicturesTest, TheDriftDetailCarriesItsStoreysAndDisplacements) {
    // Picture1(36): "A DETAIL" at (200, 18) and the report font's "dtop" at
    // (410, 1), both black; the grab is saved for a look.
    common::Language.EnglishFlag = 1;
    virmon::UnloadDetailPictures();
    const QImage& img = virmon::DetailPicture("Picture1", 36);
    img.save("/tmp/q11_picture36.png");
    EXPECT_GT(Count(img, 200, 18, 270, 34, 0), 10);
    EXPECT_GT(Count(img, 410, 1, 480, 16, 0), 10);
    EXPECT_GT(Count(img, 513, 75, 577, 90, 0), 10);
}

}  // namespace
