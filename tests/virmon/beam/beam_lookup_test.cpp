// The matching beam of a place, the live-load patterns of an axis and the
// member static results list of a beam.

#include <gtest/gtest.h>

#include "beam_check_fixture.h"
#include "common/helpers/polygon_section_state.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "virmon/beam/load_patterns.h"
#include "virmon/beam/matching_beam.h"
#include "virmon/beam/member_results.h"
#include "virmon/columns/member_static_pictures.h"
#include "virmon/columns/member_static_results.h"
#include "platform/gui/colors.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/picture.h"
#include "virmon/sheets/sheet_host.h"
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <utility>
#include "virmon/commands/command_state.h"

namespace {

using beam_test::BeamCheckFixture;
using model::BeamRecord;
using B = BeamRecord;

class LookupTest : public BeamCheckFixture {};

TEST_F(LookupTest, MatchingBeamIsTheLowestOtherIndexInTheSamePlace) {
    AddBeam(1, 101, 25, 50, 1, 2);
    AddBeam(2, 102, 25, 50, 2, 3);
    EXPECT_EQ(virmon::MatchingBeamOf(1), 0);
    AddBeam(3, 103, 25, 50, 1, 2);   // same place as 1
    AddBeam(4, 201, 25, 50, 1, 2);   // same axes, storey 2
    AddBeam(5, 104, 25, 50, 2, 1);   // same axes the other way round
    AddBeam(6, 105, 25, 50, 1, 2);   // a third beam in the place of 1
    EXPECT_EQ(virmon::MatchingBeamOf(1), 3);
    EXPECT_EQ(virmon::MatchingBeamOf(3), 1);
    EXPECT_EQ(virmon::MatchingBeamOf(6), 1);
    EXPECT_EQ(virmon::MatchingBeamOf(4), 0);
    EXPECT_EQ(virmon::MatchingBeamOf(5), 0);
    virmon::Commands = virmon::CommandStateValues{};
    virmon::FindMatchingBeam(6);
    EXPECT_EQ(virmon::Commands.MatchingBeam, 1);
}

TEST(LoadPatternTest, EveryBeamIsLoadedOnceInPatterns3And4AndTwiceIn5To7) {
    for (int top : {1, 4, 7})
        for (int s = 0; s <= top; ++s)
            for (int index = 0; index < 6; ++index) {
                EXPECT_TRUE(virmon::PatternLoadsBeam(1, s, index, top, 0));
                EXPECT_NE(virmon::PatternLoadsBeam(3, s, index, top, 0), virmon::PatternLoadsBeam(4, s, index, top, 0));
                int n = 0;
                for (int p = 5; p <= 7; ++p) n += virmon::PatternLoadsBeam(p, s, index, top, 0) ? 1 : 0;
                EXPECT_EQ(n, 2) << "storey " << s << " index " << index;
                for (int p = 5; p <= 7; ++p) EXPECT_FALSE(virmon::PatternLoadsBeam(p, s, index, top, 4 | 1));
            }
    // Neighbouring spans alternate in patterns 3 and 4.
    EXPECT_TRUE(virmon::PatternLoadsBeam(3, 2, 1, 5, 0));
    EXPECT_FALSE(virmon::PatternLoadsBeam(3, 2, 2, 5, 0));
}

// A two-storey frame on axis 2001 (y = 0): beams from x = 0 to 6 and 6 to
// 12 on both storeys, columns at x = 0 and 12 on their nodes, and at x = 6
// a wall 150 cm along the axis whose node lies 0.5 m beside it (on axis
// 2003), so that the axis runs through the wall's section off its node.
class PatternSheetTest : public BeamCheckFixture {
protected:
    void SetUp() override {
        BeamCheckFixture::SetUp();
        common::PolygonSections = common::PolygonSectionState{};
        picture.SetScaleMode(gui::vbPixels);
        picture.AttachRecorder(&rec);
        virmon::SheetHost.ResultPictures[0] = &picture;
        virmon::SheetHost.ResultPictureIndex = 0;
        virmon::SheetHost.DrawAreaWidth = 1000;
        virmon::SheetHost.DrawAreaHeight = 600;
        common::Axes.YAxisTable[3].Coefficient2 = 0.5f;
        auto& m = model::Model;
        m.StoreyCount = 2;
        m.StoreyTable[1].Level = 3;
        m.StoreyTable[2].Level = 6;
        AddBeam(1, 101, 30, 60, 1, 2);
        AddBeam(2, 102, 30, 60, 2, 3);
        AddBeam(3, 201, 30, 60, 1, 2);
        AddBeam(4, 202, 30, 60, 2, 3);
        const struct {
            int node, xAxis, yAxis;
            std::int16_t sizeX, sizeY;
        } nodes[] = {{1, 1001, 2001, 40, 40}, {2, 1002, 2003, 150, 120}, {3, 1003, 2001, 40, 40}};
        int k = 0;
        rt::Open(model::ColumnFileNo, dir.File("P.COL"), rt::OpenMode::Random, model::VerticalMemberRecordLength);
        for (const auto& n : nodes) {
            m.NodeTable[n.node].XAxisId = n.xAxis;
            m.NodeTable[n.node].YAxisId = n.yAxis;
            for (int storey = 1; storey <= 2; ++storey) {
                model::ColumnEntry& c = m.ColumnTable[++k];
                c.Number = storey * 100 + n.node;
                c.SizeX = n.sizeX;
                c.SizeY = n.sizeY;
                model::VerticalMemberRecord v;
                v.Set(model::VerticalMemberRecord::BottomStorey, static_cast<std::int16_t>(storey - 1));
                rt::Put(model::ColumnFileNo, k, v);
            }
        }
        m.ColumnCount = m.ColumnTotal = k;
        m.ColumnDivisor = 100;
    }
    void TearDown() override {
        picture.AttachRecorder(nullptr);
        rt::Close(model::ColumnFileNo);
        BeamCheckFixture::TearDown();
    }
    gui::Picture picture{1000, 600};
    gui::DrawRecorder rec;
};

TEST_F(PatternSheetTest, TheAxisCutsAWallBesideItsNodeBetweenItsTwoFaces) {
    virmon::DrawAxisLoadPatterns(1, 2001);
    // Scale: (1000 - 120) / (12 + 5) / 3 = 17.25 px/m against (600 - 70) / 6 / 2 = 44.2.
    const double scale = 880.0 / 17 / 3;
    std::vector<gui::DrawRecord> walls, lines;
    for (const auto& r : rec.Records()) {
        if (r.kind == gui::DrawKind::FilledBox && r.colour == gui::QBColor(1)) walls.push_back(r);
        if (r.kind == gui::DrawKind::Line && r.colour == gui::QBColor(15) && r.coords[0] == r.coords[2]) lines.push_back(r);
    }
    // The wall on both storeys in each of the six panels, from x = 5.25 to
    // 6.75 m (drawn to the pixel); its first storey from storey 1's level
    // down to the base.
    ASSERT_EQ(walls.size(), 12u);
    EXPECT_NEAR(walls[0].coords[0], 20 + 5.25 * scale, 0.5);
    EXPECT_NEAR(walls[0].coords[2], 20 + 6.75 * scale, 0.5);
    EXPECT_NEAR(walls[0].coords[1], 30 + 3 * scale, 0.5);
    EXPECT_NEAR(walls[0].coords[3], 30 + 6 * scale, 0.5);
    // The two columns on their nodes as lines, two storeys each in six panels.
    int columns = 0;
    for (const auto& l : lines)
        if (l.coords[1] != l.coords[3]) ++columns;
    EXPECT_EQ(columns, 2 * 2 * 6);
    // An axis that misses the wall draws none: y = 2 m.
    rec.Clear();
    common::Axes.YAxisTable[2].Coefficient2 = 2;
    for (int j = 1; j <= 4; ++j) model::Model.BeamTable[j].LineAxis = 2002;
    virmon::DrawAxisLoadPatterns(1, 2002);
    for (const auto& r : rec.Records()) EXPECT_FALSE(r.kind == gui::DrawKind::FilledBox && r.colour == gui::QBColor(1));
}

TEST_F(PatternSheetTest, APolygonWallIsCutByAWorkLineAndTheAxisTablesStayAsTheyWere) {
    // The wall at x = 6 as a polygon column (after the plain columns): a
    // 150 x 120 cm outline about its node, crossed by a line 1 cm beside the
    // axis. A real axis in entry 910 of the table keeps its place.
    auto& m = model::Model;
    std::swap(m.ColumnTable[3], m.ColumnTable[5]);
    std::swap(m.ColumnTable[4], m.ColumnTable[6]);
    m.ColumnCount = 4;
    m.PolygonColumnTable[1].OutlineTag = m.PolygonColumnTable[2].OutlineTag = 100;
    m.NodeTable[2].Kind = 3;
    const float corners[][2] = {{-75, -60}, {75, -60}, {75, 60}, {-75, 60}};
    for (int i = 0; i < 4; ++i) common::PolygonSections.PolygonPointList[i + 1] = {corners[i][0], corners[i][1], 100};
    common::Axes.YAxisTable[910] = {0.25f, 3.5f, "Z"};
    virmon::DrawAxisLoadPatterns(1, 2001);
    const double scale = 880.0 / 17 / 3;
    const auto walls = std::count_if(rec.Records().begin(), rec.Records().end(), [](const gui::DrawRecord& r) {
        return r.kind == gui::DrawKind::FilledBox && r.colour == gui::QBColor(1);
    });
    EXPECT_EQ(walls, 12);
    const auto& wall = *std::find_if(rec.Records().begin(), rec.Records().end(), [](const gui::DrawRecord& r) {
        return r.kind == gui::DrawKind::FilledBox && r.colour == gui::QBColor(1);
    });
    EXPECT_NEAR(wall.coords[0], 20 + 5.25 * scale, 0.5);
    EXPECT_NEAR(wall.coords[2], 20 + 6.75 * scale, 0.5);
    EXPECT_EQ(common::Axes.YAxisTable[910].Coefficient1, 0.25f);
    EXPECT_EQ(common::Axes.YAxisTable[910].Coefficient2, 3.5f);
    EXPECT_EQ(common::Axes.YAxisTable[910].AxisLabel, "Z");
}

class MemberResultsTest : public BeamCheckFixture {
protected:
    void SetUp() override {
        BeamCheckFixture::SetUp();
        common::NumberText.MomentUnitFactor = 1;
        AddBeam(1, 101, 25, 50, 1, 2);
        B r;
        r.Set(B::StartColumn, std::int16_t{1});
        r.Set(B::EndColumn, std::int16_t{2});
        r.Set(B::StartSupportOuter, 0.2f);
        r.Set(B::StartSupportInner, 0.2f);
        r.Set(B::EndSupportInner, 0.25f);
        r.Set(B::EndSupportOuter, 0.25f);
        for (int k = 1; k <= 15; ++k) {
            r.Set(B::LeftMoment, k, static_cast<float>(-k));
            r.Set(B::RightMoment, k, static_cast<float>(2 * k));
            r.Set(B::LeftShear, k, 10.0f);
            r.Set(B::RightShear, k, -8.0f);
        }
        Put(1, r);
    }
};

TEST_F(MemberResultsTest, StationsAndFaceMoments) {
    virmon::MemberResultsTable t = virmon::BeamMemberResultTable(1);
    EXPECT_EQ(t.Caption, "   K101 ELEMANI STATIK SONUCLARI");
    EXPECT_EQ(t.Headings[1], "Mi (0.0)");
    EXPECT_EQ(t.Headings[2], "Mi'(0.2)");
    EXPECT_EQ(t.Headings[3], "Mj'(5.75)");
    EXPECT_EQ(t.Headings[4], "Mj (6.0)");
    ASSERT_EQ(t.Rows.size(), 16u);
    EXPECT_EQ(t.Rows[0][0], "1.(G+G+G+G)");
    // Row 2: Mi = -2, Mi - Vi a = -2 - 10 · 0.2 = -4, Mj - Vj b = 4 + 8 · 0.25 = 6, Mj = 4.
    EXPECT_EQ(t.Rows[1][1], common::FieldNum(-2.0, 12, 3));
    EXPECT_EQ(t.Rows[1][2], common::FieldNum(-4.0, 12, 3));
    EXPECT_EQ(t.Rows[1][3], common::FieldNum(6.0, 12, 3));
    EXPECT_EQ(t.Rows[1][4], common::FieldNum(4.0, 12, 3));
    EXPECT_EQ(t.Rows[15][0], "");
    // Point supports: a / 3 in the cells, a in the headings.
    virmon::BeamChecks.PointSupportOption = 1;
    t = virmon::BeamMemberResultTable(1);
    EXPECT_EQ(t.Headings[2], "Mi'(0.2)");
    EXPECT_EQ(t.Rows[1][2], common::FieldNum(-2 - 10 * 0.2f / 3.0, 12, 3));
    // Finite-element results: the stored moments are at the faces.
    virmon::BeamChecks.PointSupportOption = 0;
    virmon::BeamChecks.FeaResultsFlag = 1;
    t = virmon::BeamMemberResultTable(1);
    EXPECT_EQ(t.Rows[1][1], common::FieldNum(-2 + 10 * 0.2f, 12, 3));
    EXPECT_EQ(t.Rows[1][2], common::FieldNum(-2.0, 12, 3));
}

TEST_F(MemberResultsTest, GoldenLists) {
    virmon::BeamChecks.ThermalTemperature = 15;
    for (int english : {0, 1}) {
        common::Language.EnglishFlag = static_cast<std::uint8_t>(english);
        virmon::BeamChecks.NonlinearAnalysisFlag = english;  // the other names of rows 9 to 12 once
        const virmon::MemberResultsTable t = virmon::BeamMemberResultTable(1);
        std::string text = t.Caption + "\r\n";
        for (const auto& h : t.Headings) text += h + "|";
        text += "\r\n";
        for (const auto& row : t.Rows) {
            for (const auto& cell : row) text += cell + "|";
            text += "\r\n";
        }
        beam_test::CompareGolden(english ? "member_results_en.txt" : "member_results_tr.txt", text);
    }
}

TEST_F(MemberResultsTest, BeamOnABeamAndSlabBeamsAndEnglishNames) {
    B r = Beam(1);
    r.Set(B::StartColumn, std::int16_t{0});
    Put(1, r);
    model::Model.BeamCount = 0;  // a slab beam
    common::Language.EnglishFlag = 1;
    virmon::BeamChecks.ThermalTemperature = 20;
    const virmon::MemberResultsTable t = virmon::BeamMemberResultTable(1);
    EXPECT_EQ(t.Caption, "   M101 MEMBER STATIC RESULTS   ");
    EXPECT_EQ(t.Headings[0], "Combination");
    EXPECT_EQ(t.Headings[2], "Mi'(0.0)");
    for (const auto& row : t.Rows) EXPECT_EQ(row[1], row[2]);
    EXPECT_EQ(t.Rows[7][0], "Soil        ");
    EXPECT_EQ(t.Rows[14][0], "Thermal    (20\xB0" "C)");
}

}  // namespace

namespace {

TEST_F(MemberResultsTest, CommandShowsTheListAndTheSection) {
    virmon::BeamMemberResults(1);
    virmon::MemberStaticWindow* w = virmon::CurrentMemberStaticWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Name(), "Force");
    EXPECT_EQ(w->ListView1.ColumnCount(), 5);
    EXPECT_EQ(w->ListView1.ItemCount(), 16);
    EXPECT_EQ(w->ListView1.Item(2).SubItems(2), common::FieldNum(-4.0, 12, 3));
    EXPECT_EQ(w->ZovForm1.Caption(), "   K101 ELEMANI STATIK SONUCLARI");
    // The angle box turns column moments only.
    EXPECT_FALSE(w->Text1.Visible());
    // The web 25 x 50 in blue: s = 90 / 50 = 1.8, no flanges: x 30 .. 75, y 400 .. 490.
    EXPECT_EQ(w->Surface().Point(50, 450), gui::QBColor(1));
    if (const char* keep = std::getenv("ZOV_KEEP_WINDOW_PNG")) w->Surface().Image().save(QString::fromStdString(keep));
    // The picture above the table: the straight beam, the curved one for a
    // beam curved in plan; the column list shows the column's.
    const auto picture = [](virmon::MemberStaticPicture p) { return virmon::MemberStaticPictureOf(p); };
    EXPECT_EQ(w->Image1.Picture(), picture(virmon::MemberStaticPicture::StraightBeam));
    virmon::CloseMemberStaticWindow();
    EXPECT_EQ(virmon::CurrentMemberStaticWindow(), nullptr);
    model::Model.BeamTable[1].V16 = 1500;
    virmon::BeamMemberResults(1);
    w = virmon::CurrentMemberStaticWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Image1.Picture(), picture(virmon::MemberStaticPicture::CurvedBeam));
    EXPECT_NE(picture(virmon::MemberStaticPicture::CurvedBeam), picture(virmon::MemberStaticPicture::StraightBeam));
    virmon::ColumnMemberResults(0);
    EXPECT_EQ(w->Image1.Picture(), picture(virmon::MemberStaticPicture::Column));
    if (const char* keep = std::getenv("ZOV_KEEP_WINDOW_PNG")) {
        picture(virmon::MemberStaticPicture::CurvedBeam).save(QString::fromStdString(std::string(keep) + ".curved.png"));
        picture(virmon::MemberStaticPicture::Column).save(QString::fromStdString(std::string(keep) + ".column.png"));
    }
    virmon::CloseMemberStaticWindow();
    // A wall panel entry is not listed here.
    model::Model.BeamTable[1].V15 = 1;
    virmon::BeamMemberResults(1);
    EXPECT_EQ(virmon::CurrentMemberStaticWindow(), nullptr);
}

}  // namespace

namespace {

// The flanged section of the 50 x 25 beam with 30 cm flanges of 12 cm on
// both sides, the left slab 5 cm below the beam's top: s = 90 / 50 = 1.8
// (200 / 85 = 2.35 is not below it), X0 = 30 + 1.8 · 30 = 84, X1 = 84 + 1.8
// · 25 = 129, X2 = 129 + 54 = 183; Yb = 400 + 90 = 490, Yd = 515. The left
// flange runs from 400 + 1.8 · 5 = 409 to 400 + 1.8 · 17 = 430.6, the right
// one from 400 to 421.6 (the boxes cover whole pixels: 431 and 422).
TEST_F(MemberResultsTest, TheFlangedSectionPictureAndItsTexts) {
    gui::Picture p;
    p.Resize(700, 600);
    p.SetScaleMode(gui::vbPixels);
    gui::DrawRecorder rec;
    p.AttachRecorder(&rec);
    virmon::DrawBeamSectionPicture(1, {30, 12, 30, 12, 0, 0}, 5, 0, p);
    p.AttachRecorder(nullptr);
    const struct {
        std::vector<double> box;
        gui::Color colour;
    } boxes[] = {{{30, 409, 84, 431}, gui::QBColor(8)}, {{129, 400, 183, 422}, gui::QBColor(8)},
                 {{84, 400, 129, 490}, gui::QBColor(1)}};
    const auto filled = rec.OfKind(gui::DrawKind::FilledBox);
    for (const auto& b : boxes) {
        bool found = false;
        for (const gui::DrawRecord& r : filled) {
            if (r.coords.size() != 4 || r.colour != b.colour) continue;
            bool same = true;
            for (std::size_t k = 0; k < 4; ++k) same = same && std::abs(r.coords[k] - b.box[k]) < 1e-6;
            found = found || same;
        }
        EXPECT_TRUE(found) << b.box[0] << " " << b.box[1];
    }
    const struct {
        const char* text;
        double x, y;
    } texts[] = {{"H1", 40, 397},       {"Bw", 94, 503},          {"B2", 139, 503},
                 {"D", 191, 445},       {"Bw=25cm   D=50cm", 213, 410}, {"H1=5cm  ", 213, 455},
                 {"B1=", 213, 425},     {"B2=", 213, 440},        {"Ac=", 383, 410},
                 {"Ix=", 383, 425},     {"Ib=", 383, 440}};
    const auto printed = rec.OfKind(gui::DrawKind::Text);
    for (const auto& t : texts) {
        bool found = false;
        for (const gui::DrawRecord& r : printed)
            if (r.text.rfind(t.text, 0) == 0 && r.coords.size() >= 2 && std::abs(r.coords[0] - t.x) < 1e-6 &&
                std::abs(r.coords[1] - t.y) < 1e-6)
                found = true;
        EXPECT_TRUE(found) << t.text;
    }

    // The depth line beside the section, 20 pixels right of X2.
    bool depthLine = false;
    for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Line))
        if (r.colour == gui::QBColor(4) && r.coords.size() == 4 && r.coords[0] == 203 && r.coords[2] == 203 &&
            r.coords[1] == 397 && r.coords[3] == 493)
            depthLine = true;
    EXPECT_TRUE(depthLine);
}

}  // namespace
