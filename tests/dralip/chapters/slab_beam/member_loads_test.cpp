// The member loads chapter: the beam, column and wall tables on loads of
// the test's own.

#include "dralip/chapters/slab_beam/member_loads.h"

#include <algorithm>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels.h"
#include "dralip/chapters/slab_beam/chapter_frame.h"
#include "dralip/chapters/slab_beam/member_texts.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/page_header.h"
#include "model/libraries/load_use.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "slab_beam_fixture.h"

namespace dralip::test {
namespace {

using model::Model;
using slab_beam::MemberLoad;
using slab_beam::PadText;

class MemberLoadsTest : public SlabBeamFixture {
protected:
    void SetUp() override {
        SlabBeamFixture::SetUp();
        common::Language.EnglishFlag = 1;
        // No walls on the demo's beams unless a test puts them there.
        // No walls on the demo's beams unless a test puts them there, and no panels.
        for (long b = 1; b <= Model.BeamTotal; ++b) Model.BeamTable[b].V17 = Model.BeamTable[b].V18 = Model.BeamTable[b].V15 = 0;
    }
    std::string Beam(long b) { return "K" + common::ElementName(Model.BeamTable[b].Number, Model.BeamDivisor); }
    std::string ColumnLabel(long c) { return "C" + common::ElementName(Model.ColumnTable[c].Number, Model.ColumnDivisor); }
    // The line of the text that holds `part`, or "".
    static std::string LineWith(const std::string& text, const std::string& part) {
        for (const std::string& l : Lines(text))
            if (l.find(part) != std::string::npos) return l;
        return {};
    }
};

TEST_F(MemberLoadsTest, PointLoadAtTheRightEndAndALoadOnNoBeam) {
    WriteLoads({{1.5f, 0, 2, 0, 1, 2, 1, 0, 0}, {0.5f, 2, 1, 3, 0.5f, 0.25f, 0, 1, 0}});
    const std::string prn = PrintText([] { slab_beam::PrintMemberLoads(); });
    const std::string b = "\xA1";
    // G2 cell blank, Q2 cell the end text, load member cell blank.
    EXPECT_NE(prn.find(" " + b + PadText("B" + Beam(1).substr(1), 7) + b + "   1.50" + b + "   0.00" + b + "    2.00" + b + "        " + b +
                       "     1.00" + b + " rgt end " + b + " " + std::string(11, ' ') + b),
              std::string::npos)
        << prn;
    // A load whose member is 0 does not show the beam of the row before.
    EXPECT_NE(prn.find(" " + b + "       " + b + "   0.50" + b + "   2.00" + b + "    1.00" + b + "    3.00" + b), std::string::npos) << prn;
}

TEST_F(MemberLoadsTest, LoadMemberCellsOfSlabsWallsAndBeams) {
    const long s = 1;
    const std::string slab = "S" + common::ElementName(Model.FloorTable[s].Number, Model.SlabDivisor);
    EXPECT_EQ(slab_beam::LoadMemberText(1, 0, 0), PadText(slab + " Wall ", 11));
    EXPECT_EQ(slab_beam::LoadMemberText(1, 1, 0), PadText(slab, 11));
    Model.BeamTable[12].V15 = 1;
    EXPECT_EQ(slab_beam::LoadMemberText(-12, 0, 0).substr(0, 1), "P");
    EXPECT_EQ(slab_beam::LoadMemberText(10012, 0, 0).substr(0, 1), "B");
    common::Language.EnglishFlag = 0;
    EXPECT_EQ(slab_beam::LoadMemberText(10012, 0, 0).substr(0, 1), "K");
    EXPECT_EQ(slab_beam::LoadMemberText(0, 0, 0), std::string(11, ' '));
}

TEST_F(MemberLoadsTest, ColumnDeadAndLiveRowsInTandKn) {
    WriteLoads({{0, 0, 50, 0, 20, 0, slab_beam::ColumnLoadBase + 1, 0, 0}});
    std::string prn = PrintText([] { slab_beam::PrintMemberLoads(); });
    const std::string b = "\xA1";
    const std::string col = PadText(ColumnLabel(1), 7);
    EXPECT_NE(prn.find(" " + b + col + b + "Dead load     " + b + "    0.00" + b + "    0.00" + b + "   50.00" + b + "    0.00" + b + "    0.00" + b +
                       " Ex.load    " + b),
              std::string::npos)
        << prn;
    EXPECT_NE(prn.find(b + "Live load     " + b + "    0.00" + b + "    0.00" + b + "   20.00" + b), std::string::npos) << prn;
    EXPECT_EQ(LineWith(prn, "Column ").empty(), false);
    // kN: forces ten times larger, kN in the units line.
    model::Options.ForceUnitFactor = 10;
    model::Options.PressureUnitFactor = 10;
    prn = PrintText([] { slab_beam::PrintMemberLoads(); });
    EXPECT_NE(prn.find("  500.00" + b), std::string::npos) << prn;
    EXPECT_NE(prn.find("    kN  " + b + "    kN  "), std::string::npos) << prn;
}

TEST_F(MemberLoadsTest, ExternalColumnLoadsPrintOnceWithBlankUnsetCells) {
    const std::int32_t c1 = Model.ColumnTable[1].Number, c2 = Model.ColumnTable[2].Number;
    auto& ext = Model.ExternalLoadTable;
    // My, case, Px, Pz, Py, Mx; kind 3.
    ext[1] = {c1, 0, 3, 1.5f, 0, 0, 0, 3};
    ext[2] = {c1, 0, 4, 0, 0, 2.5f, 0, 3};
    ext[3] = {c2, 0, 7, 4, 0, 0, 0, 3};        // a case outside 0..5
    ext[4] = {c2, 0.001f, 0, 0, 0, 0, 0, 3};   // nothing to print
    ext[5] = {};
    Model.ExternalLoadCount = 4;
    // A kind-3 record of column 1 coming from beam 3, then nothing for column 2.
    WriteLoads({{0, 0, 9, 0, 9, 0, slab_beam::ColumnLoadBase + 1, 10003, 3}});
    const std::string prn = PrintText([] { slab_beam::PrintMemberLoads(); });
    const std::string b = "\xA1";
    EXPECT_EQ(Count(prn, b + "Seismic       " + b + "    1.50"), 1) << prn;
    EXPECT_EQ(Count(prn, b + "Wind          " + b), 1) << prn;
    EXPECT_EQ(Count(prn, "    9.00"), 0) << prn;   // the record's own rows are not printed
    // The closing scan: column 2's load with an unknown case shows neither
    // the case nor the load member of the row before.
    const std::string row = LineWith(prn, "    4.00" + b);
    EXPECT_EQ(row, " " + b + PadText(PadText(ColumnLabel(2), 7), 7) + b + std::string(14, ' ') + b + "    4.00" + b + "    0.00" + b + "    0.00" + b +
                       "    0.00" + b + "    0.00" + b + " " + std::string(11, ' ') + b)
        << prn;
    EXPECT_EQ(Count(prn, "    0.00" + b + "    0.00" + b + "    0.00" + b + "    0.00" + b + "    0.00" + b), 0) << prn;
}

TEST_F(MemberLoadsTest, BeamWallsTwoALineWithTheLastHalfLineCompleted) {
    WriteLoads({});
    for (const long b : {1, 2, 3}) {
        Model.BeamTable[b].V17 = 1020;   // type 1, 20 cm
        Model.BeamTable[b].V18 = 280;
    }
    const std::string prn = PrintText([] { slab_beam::PrintMemberLoads(); });
    const std::string b = "\xA1";
    const std::string empty = b + "        " + b + "     " + b + "     " + b + "              " + b + "     " + b + "       " + b;
    const auto lines = Lines(prn);
    int records = 0, halfLines = 0, bottoms = 0;
    for (const std::string& l : lines) {
        if (l.find("GasConc.") != std::string::npos) records += Count(l, "GasConc.");
        if (l.size() > empty.size() && l.substr(l.size() - empty.size()) == empty) ++halfLines;
        if (l.rfind("\xC0", 0) == 0 && Count(l, "\xC0") == 2) ++bottoms;
    }
    EXPECT_EQ(records, 3) << prn;
    EXPECT_EQ(halfLines, 1) << prn;
    EXPECT_EQ(bottoms, 1) << prn;
    // The demo library's gas concrete of 0.6 t/m3 in 20 x 20 cm units,
    // joints and plaster 2 cm: 0.8 x 0.2 x 0.6 + 2.2 x 2 x 2 / 100 + 0.2 x
    // 0.2 x 2.2 = 0.272; g = 0.2725 t/m2 (printed 0.273), G =
    // g x 280 cm / 100 = 0.763.
    EXPECT_NE(prn.find(b + "  280" + b + "   20" + b + "GasConc.      " + b + "0.273" + b + "  0.763" + b), std::string::npos) << prn;
}

// A beam carries a wall only when both its wall code and its height code
// are above 0: a beam with a height but no wall code gets no row of the
// wall table (and so no page-break test of its own), though its height
// alone would not pass it over.
TEST_F(MemberLoadsTest, ABeamWithAHeightButNoWallCodeHasNoWallRow) {
    WriteLoads({});
    for (const long b : {1, 2, 3}) {
        Model.BeamTable[b].V17 = 1020;  // type 1, 20 cm
        Model.BeamTable[b].V18 = 280;
    }
    Model.BeamTable[2].V17 = 0;
    const std::string prn = PrintText([] { slab_beam::PrintMemberLoads(); });
    const std::string b = "\xA1";
    EXPECT_EQ(Count(prn, b + "  280" + b), 2) << prn;
    EXPECT_EQ(Count(prn, "GasConc."), 2) << prn;
    EXPECT_EQ(prn.find(b + "  280" + b + "    0" + b), std::string::npos) << prn;
}

// A wall of a type and thickness the load library lists takes the
// library's weight; the library's wall list is its second one (name, type
// code, thickness, weight ...), never the load uses of the first.
TEST_F(MemberLoadsTest, WallTypesOfTheLoadLibraryGiveTheirWeight) {
    WriteLoads({});
    const model::LoadUseState saved = model::LoadUse;
    auto& u = model::LoadUse;
    u = model::LoadUseState{};
    // A load use whose values read as type 1, 20 cm, 0.9 t/m2.
    u.UseRecordCount = 1;
    u.UseRecords[1].Text1 = "Konut";
    u.UseRecords[1].Values[1] = 1, u.UseRecords[1].Values[2] = 20, u.UseRecords[1].Values[3] = 0.9f;
    // The wall list: type 1 at 20 cm, 0.25 t/m2; a type-7 parapet with its
    // seventh and eighth values set names the parapet.
    u.SlabTypeRecordCount = 2;
    u.SlabTypeRecords[1].Text = "Gazbeton 20";
    u.SlabTypeRecords[1].Value1 = 1;
    u.SlabTypeRecords[1].Values[1] = 20, u.SlabTypeRecords[1].Values[2] = 0.25f;
    u.SlabTypeRecords[2].Text = "Korkuluk Metal";
    u.SlabTypeRecords[2].Value1 = 7;
    u.SlabTypeRecords[2].Values[1] = 15, u.SlabTypeRecords[2].Values[2] = 0.05f;
    u.SlabTypeRecords[2].Values[6] = 1, u.SlabTypeRecords[2].Values[7] = 1;
    Model.BeamTable[1].V17 = 1020, Model.BeamTable[1].V18 = 300;
    Model.BeamTable[2].V17 = 7015, Model.BeamTable[2].V18 = 100;
    const std::string prn = PrintText([] { slab_beam::PrintMemberLoads(); });
    model::LoadUse = saved;
    const std::string b = "\xA1";
    // g = 0.25 t/m2, G = 0.25 x 300 cm / 100.
    EXPECT_NE(prn.find(b + "  300" + b + "   20" + b + "GasConc.      " + b + "0.250" + b + "  0.750" + b), std::string::npos) << prn;
    EXPECT_NE(prn.find(b + "  100" + b + "   15" + b + "Metal         " + b + "0.050" + b + "  0.050" + b), std::string::npos) << prn;
}

TEST_F(MemberLoadsTest, StoneWallLoadIsTheBeamLoadLessItsOwnWeight) {
    WriteLoads({});
    auto& beam = Model.BeamTable[1];
    beam.V17 = 5000 + 20;
    beam.V18 = 300;
    beam.V4 = 150;
    beam.Width = 20;
    beam.Depth = 50;
    const std::string prn = PrintText([] { slab_beam::PrintMemberLoads(); });
    EXPECT_NE(prn.find("Stone wall    \xA1" "0.001\xA1  1.250\xA1"), std::string::npos) << prn;
}

TEST_F(MemberLoadsTest, WallTypeTextsAfterTheThicknessCorrections) {
    struct Case {
        int type, thickness;
        const char* english;
    };
    for (const Case& c : {Case{2, 10, "Brick"}, Case{2, 8, "Plate Glass"}, Case{5, 2, "Light Panel"}, Case{7, 20, "RFC parapet"},
                          Case{4, 12, "Fabricated Panel"}})
        EXPECT_EQ(slab_beam::WallTypeText(c.type, c.thickness), c.english) << c.type << " " << c.thickness;
}

TEST_F(MemberLoadsTest, AxisCellsRightAligned) {
    EXPECT_EQ(slab_beam::AxisCell(1003), "   3x");
    EXPECT_EQ(slab_beam::AxisCell(2001), "   1y");
    EXPECT_EQ(slab_beam::AxisCell(2012), "  12y");
}

TEST_F(MemberLoadsTest, WallOverTwoSlabsListsBothThroughTheStoreyIndex) {
    WriteLoads({});
    // Two slabs of storey 1 side by side under a wall along the middle Y axis.
    const std::int32_t d = Model.SlabDivisor;
    auto& f = Model.FloorTable;
    f[1].Number = d + 1;
    f[1].V9 = 1001, f[1].V10 = 1002, f[1].V11 = 2001, f[1].V12 = 2003;
    f[2].Number = d + 2;
    f[2].V9 = 1002, f[2].V10 = 1003, f[2].V11 = 2001, f[2].V12 = 2003;
    Model.FloorCount = 2;
    auto& w = Model.WallTable;
    w[1] = {};
    w[1].V1 = 1, w[1].V2 = 0, w[1].V4 = 20, w[1].V5 = 280, w[1].V6 = 2002, w[1].V7 = 1001, w[1].V8 = 1003;
    w[2] = {};
    w[2].V1 = 2, w[2].V4 = 10, w[2].V5 = 250, w[2].V6 = 2002, w[2].V7 = 1001, w[2].V8 = 1003;
    w[3] = {};
    const std::string prn = PrintText([] { slab_beam::PrintMemberLoads(); });
    const std::string b = "\xA1";
    const std::string first = "S" + std::to_string(d + 1) + ",S" + std::to_string(d + 2);
    EXPECT_NE(prn.find(b + "    1" + b + "    1" + b + "   2y" + b + "   1x" + b + "   3x" + b + "  280" + b + "   20" + b + "Brick         " + b),
              std::string::npos)
        << prn;
    EXPECT_NE(prn.find(" " + b + PadText(first, 21) + b), std::string::npos) << prn;
    // The wall of storey 2 stands on no slab of its storey.
    EXPECT_NE(prn.find(b + "    2" + b + "    2" + b), std::string::npos);
    EXPECT_NE(prn.find("10.00 " + b + std::string(21, ' ') + b), std::string::npos) << prn;
}

// A base wall is carried by the continuous footing along its axis and by a
// mat around it. The footing table ends at the first entry without its axis
// (V5); a mat's four axes follow its thickness (V1).
TEST_F(MemberLoadsTest, BaseWallNamesTheFoundationUnderIt) {
    WriteLoads({});
    auto& w = Model.WallTable;
    w[1] = {};
    w[1].V1 = 0, w[1].V4 = 25, w[1].V5 = 300, w[1].V6 = 2002, w[1].V7 = 1001, w[1].V8 = 1003;
    w[2] = {};
    auto& c = Model.ContinuousFootingTable;
    auto& m = Model.SlabFoundationTable;
    for (const bool footing : {true, false}) {
        c[1] = c[2] = {};
        m[1] = m[2] = {};
        if (footing) {
            c[1].Label = "F1   ";
            c[1].V4 = 60, c[1].V5 = 2002, c[1].V6 = 1001, c[1].V7 = 1003;
        } else {
            m[1].Label = "R1   ";
            m[1].V1 = 60, m[1].V2 = 1001, m[1].V3 = 1003, m[1].V4 = 2001, m[1].V5 = 2003;
        }
        const std::string prn = PrintText([] { slab_beam::PrintMemberLoads(); });
        EXPECT_NE(prn.find(" \xA1" + PadText(footing ? "F1" : "R1", 21) + "\xA1"), std::string::npos) << prn;
    }
    c[1] = {};
    m[1] = {};
    w[1] = {};
}

TEST_F(MemberLoadsTest, BeamTableStartPageAndNothingButThePageWithoutLoads) {
    WriteLoads({});
    Model.WallTable[1] = {};
    Model.ExternalLoadTable = {};
    Model.ExternalLoadCount = 0;
    Model.SoilLoadTable = {};
    const std::string gpr = PrintGraphic([] { slab_beam::PrintMemberLoads(); });
    EXPECT_EQ(Count(gpr, "LOADS"), 0) << gpr;
    EXPECT_EQ(Engine.PageCounter, 1);
    WriteLoads({{1, 2, 1, 1, 1, 1, 1, 0, 0}});
    Engine.PageCounter = 4;
    PrintGraphic([] { slab_beam::PrintMemberLoads(); });
    EXPECT_EQ(ChapterIndexList[7].StartPage, 5);
}

TEST_F(MemberLoadsTest, UntickedStoreyLeavesItsBeamLoadsOut) {
    WriteLoads({{1, 2, 1, 1, 1, 1, 1, 0, 0}});
    const auto storey = static_cast<long>(Model.BeamTable[1].Number / Model.BeamDivisor);
    Engine.StoreyPrintFlags[storey] = 0;
    const std::string prn = PrintText([] { slab_beam::PrintMemberLoads(); });
    EXPECT_EQ(prn.find("B" + Beam(1).substr(1) + " "), std::string::npos) << prn;
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// Printing by symmetry in the beam wall table, on the demo's plan (X axes at
// 0, 5, 10, 15 m, Y axes at 0, 4, 8 m). Storey 1's X beams 1, 2, 3 run from
// x = 0, 5, 10 to 5, 10, 15 at y = 0 and beam 4 from 0 to 5 at y = 4; its Y
// beams 10, 12, 14, 16 stand at x = 0, 5, 10, 15 from y = 0 to 4 and beam 11
// at x = 0 from 4 to 8. A beam is left out when both ends lie beyond the
// axis position: with X axis 2 (5 m) beams 3, 14 and 16 (a beam ending on
// the line stays); with Y axis 1 (0 m) beams 4 and 11 (beam 10 starts on
// the line); the option off leaves every beam in.
TEST_F(MemberLoadsTest, BeamWallsWhollyBeyondASymmetryAxisAreLeftOut) {
    WriteLoads({});
    const std::vector<long> walls = {1, 2, 3, 4, 10, 11, 12, 14, 16};
    for (const long b : walls) {
        Model.BeamTable[b].V17 = 1020;
        Model.BeamTable[b].V18 = 280;
    }
    const struct {
        int option, axisX, axisY;
        std::vector<long> out;
    } cases[] = {
        {0, 2, 1, {}}, {1, 0, 0, {}}, {1, 2, 0, {3, 14, 16}}, {1, 0, 1, {4, 11}}, {1, 2, 1, {3, 4, 11, 14, 16}}, {1, 3, 2, {16}},
    };
    for (const auto& c : cases) {
        Engine.SymmetryOption = c.option;
        Model.Symmetry1 = c.axisX;
        Model.Symmetry2 = c.axisY;
        const std::string prn = PrintText([] { slab_beam::PrintMemberLoads(); });
        const std::size_t start = prn.find("BEAM/PANEL WALL LOADS");
        ASSERT_NE(start, std::string::npos) << prn;
        const std::string table = prn.substr(start, prn.find(" WALL LOADS    ", start + 5) - start);
        for (const long b : walls) {
            const bool out = std::find(c.out.begin(), c.out.end(), b) != c.out.end();
            const std::string cell = PadText(common::ElementName(Model.BeamTable[b].Number, Model.BeamDivisor), 7) + "\xA1";
            EXPECT_EQ(table.find(cell) == std::string::npos, out) << "beam " << b << " case " << c.option << " " << c.axisX << "/" << c.axisY << table;
        }
    }
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The storey soil load table: a storey whose Px is 0 and Py is not still
// has its row, Px printed 0.00; a storey with both 0 has none. Storey 2:
// Px 0 at Yo 0, Py 4 t at Xo 7.5 m; in kN units (factor 10) Py reads 40.00
// and the unit line names kN.
TEST_F(MemberLoadsTest, AStoreyWithOnlyAYSoilLoadHasItsRow) {
    WriteLoads({});
    ASSERT_GE(Model.StoreyCount, 3);
    for (long s = 1; s <= Model.StoreyCount; ++s) Model.SoilLoadTable[s] = {};
    model::SoilLoadEntry& e = Model.SoilLoadTable[2];
    e.SoilLoadX = 0, e.V2 = 0, e.SoilLoadY = 4, e.V4 = 7.5f;
    const struct {
        double factor;
        const char* row;
        const char* units;
    } cases[] = {
        {1, " \xA1     2 \xA1      0.00 \xA1     0.00 \xA1      4.00 \xA1     7.50 \xA1", " \xA1  no   \xA1      t    \xA1"},
        {10, " \xA1     2 \xA1      0.00 \xA1     0.00 \xA1     40.00 \xA1     7.50 \xA1", " \xA1  no   \xA1      kN   \xA1"},
    };
    for (const auto& c : cases) {
        model::Options.ForceUnitFactor = c.factor;
        const std::string prn = PrintText([] { slab_beam::PrintMemberLoads(); });
        EXPECT_NE(prn.find(c.row), std::string::npos) << c.factor << prn;
        EXPECT_NE(prn.find(c.units), std::string::npos) << c.factor << prn;
        EXPECT_EQ(prn.find(" \xA1     1 \xA1"), std::string::npos) << prn;
        EXPECT_EQ(prn.find(" \xA1     3 \xA1"), std::string::npos) << prn;
    }
}

}  // namespace
}  // namespace dralip::test
