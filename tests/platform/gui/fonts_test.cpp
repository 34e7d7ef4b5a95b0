/*
 * Checks the path from a Windows font description to a Qt font, and from code page bytes to
 * displayed text. The face name decides two things: which installed family stands in, and whether
 * the text is shown with report symbols. Sizes pass through whole pixels, so a requested point
 * size may come back slightly changed.
 */
#include "platform/gui/fonts.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

namespace gui {
namespace {

TEST(Fonts, WindowsFacesMapToInstalledStandIns) {
    const struct {
        const char* face;
        const char* family;
    } cases[] = {
        {"Arial", "Liberation Sans"},
        {"ARIAL", "Liberation Sans"},
        {"Calibri", "Carlito"},
        {"times new roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Courier Zov", "DejaVu Sans Mono"},
        {"Courier ZOV", "DejaVu Sans Mono"},
        {"Tahoma", "DejaVu Sans"},
        {"MS Sans Serif", "DejaVu Sans"},
        {"Microsoft Sans Serif", "DejaVu Sans"},
        {"Verdana", "DejaVu Sans"},
        {"Tahoma   ", "DejaVu Sans"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StandInFamily(c.face).toStdString(), c.family) << c.face;
        // The stand-in is really there: Qt does not fall back to another family.
        LogFont lf;
        lf.faceName = c.face;
        lf.height = -12;
        EXPECT_EQ(QFontInfo(MakeQFont(lf)).family().toStdString(), c.family) << c.face;
    }
}

TEST(Fonts, FaceKinds) {
    EXPECT_EQ(FaceKindOf("Courier Zov"), FaceKind::Report);
    EXPECT_EQ(FaceKindOf("courier zov"), FaceKind::Report);
    EXPECT_EQ(FaceKindOf("ZOV Light"), FaceKind::Symbol);
    EXPECT_EQ(FaceKindOf("ZOV light"), FaceKind::Symbol);
    EXPECT_EQ(FaceKindOf("Courier New"), FaceKind::Normal);
    EXPECT_EQ(FaceKindOf(""), FaceKind::Normal);
    // Fixed-width name fields pad with blanks; a longer or shorter name is another face.
    EXPECT_EQ(FaceKindOf("ZOV LIGHT   "), FaceKind::Symbol);
    EXPECT_EQ(FaceKindOf("ZOV Lights"), FaceKind::Normal);
    EXPECT_EQ(FaceKindOf("ZOV Ligh"), FaceKind::Normal);
    EXPECT_EQ(StandInFamily("ARIAL  ").toStdString(), "Liberation Sans");
}

TEST(Fonts, PointSizesBecomeWholePixels) {
    const struct {
        double points;
        int pixels;
    } cases[] = {{8.25, 11}, {7, 9}, {9, 12}, {10, 13}, {8, 11}, {6.4, 9}, {12, 16}, {6, 8}, {7.5, 10}};
    // At 96 pixels to 72 points the factor is 4/3, rounded to the nearest pixel: 6.4 points give
    // 8.53, so 9, and 7 points give 9.33, also 9.
    for (const auto& c : cases) EXPECT_EQ(PointsToPixels(c.points), c.pixels) << c.points;
    // The realised size goes to pixels and back: 7 points become 9 pixels, which are 6.75 points.
    // 8.25 points are exactly 11 pixels and stay unchanged.
    EXPECT_DOUBLE_EQ(RealisedFontSize(7), 6.75);
    EXPECT_DOUBLE_EQ(RealisedFontSize(8.25), 8.25);
    EXPECT_DOUBLE_EQ(PixelsToPoints(16), 12);
}

TEST(Fonts, CreatedFontHeights) {
    LogFont lf;
    lf.faceName = "Tahoma";
    // The sign of height selects its meaning: negative gives the em size directly, positive the
    // full cell, from which a smaller em has to be worked out.
    lf.height = -15;  // character height
    EXPECT_EQ(EmPixels(lf), 15);
    EXPECT_EQ(QFontInfo(MakeQFont(lf)).pixelSize(), 15);
    lf.height = 20;  // cell height: ascent + descent come out at about 20
    const QFontMetrics fm(MakeQFont(lf));
    // Font metrics are whole pixels, so the cell may miss its target by one.
    EXPECT_NEAR(fm.ascent() + fm.descent(), 20, 1);
    EXPECT_LT(EmPixels(lf), 20);
    lf.weight = FW_BOLD;
    lf.italic = true;
    const QFont f = MakeQFont(lf);
    EXPECT_TRUE(f.bold());
    EXPECT_TRUE(f.italic());
    FontSpec spec;
    spec.name = "Arial";
    spec.size = 10;
    spec.bold = true;
    spec.charset = 162;
    const LogFont fromSpec = ToLogFont(spec);
    // 10 points round to 13 pixels, stored negative because a point size describes the character
    // height and not the cell.
    EXPECT_EQ(fromSpec.height, -13);
    EXPECT_EQ(fromSpec.weight, FW_BOLD);
    EXPECT_EQ(fromSpec.charSet, 162);
    EXPECT_EQ(fromSpec.faceName, "Arial");
}

TEST(Fonts, DisplayTextShowsReportSymbolsOnlyInTheReportFace) {
    // The same bytes are shown twice below; only the face name decides whether they appear as box
    // lines or as letters.
    const std::string table = "\xDA\xC4\xBF \xA1 \xE4";
    // (Texts with characters outside the code page are kept out of the check macros.)
    const QString boxes = QString::fromUtf16(u"┌─┐ │ Σ");
    const QString letters = QString::fromUtf16(u"ÚÄ¿ ¡ ä");
    const QString turkish = QString::fromUtf16(u"İşğ");
    EXPECT_EQ(DisplayText(table, "Courier Zov"), boxes);
    EXPECT_EQ(DisplayText(table, "Tahoma"), letters);
    // Turkish letters stay letters in both.
    EXPECT_EQ(DisplayText("\xDD\xFE\xF0", "Courier Zov"), turkish);
    // The overload taking a FaceKind must agree with the one that looks up the face by name.
    EXPECT_EQ(DisplayText("\xDD\xFE\xF0", FaceKind::Normal), turkish);
}

TEST(Fonts, CodePageTextRoundTrips) {
    std::string all;
    // Covers the 255 byte values from 1 up, leaving out zero. If two bytes mapped to the same
    // character, one of them could not come back and the comparison would fail.
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(FromQString(ToQString(all)), all);
}

}  // namespace
}  // namespace gui
