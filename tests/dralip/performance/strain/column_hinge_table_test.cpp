// The strain report's column hinge table on the demo existing building
// through the real readers: the storey shear sums add up by zone and by
// the both-ends rule, the worst member is the first column reaching the
// worst zone, the table closes after its last printed column when the last
// columns are passed over and no panel follows, and a column of an unknown
// section kind prints "-" for its curvature and strains.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../../chapters/golden_files.h"
#include "../../chapters/slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "dralip/chapters/combined/existing_bars.h"
#include "dralip/performance/nonlinear/column_hinge_section.h"
#include "dralip/performance/strain/column_hinge_table.h"
#include "dralip/plan/section_workspace.h"
#include "engineering/design/section_design_state.h"
#include "engineering/performance/column_stack_span.h"
#include "dralip/performance/strain/panel_hinge_table.h"
#include "dralip/performance/nonlinear/retrofit_member_lists.h"
#include "model/results/records.h"
#include "platform/rt/filetable.h"
#include "dralip/performance/strain/performance_options.h"
#include "dralip/performance/strain/strain_report.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"

namespace dralip::test {
namespace {

using namespace dralip::strain;

class StrainColumnTableOnDemo : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = s.capacityRun = true;
        s.seismicCode = 6;
        s.polygonColumns = true;
        s.damageLimitShears = true;
        s.strainJointRotations = true;
        return s;
    }
    // The member marks are the print job's: none survives into the next test.
    void TearDown() override {
        nonlinear::RetrofitMarks = nonlinear::RetrofitMarkState{};
        SlabBeamFixture::TearDown();
    }
    std::string Table() {
        common::Language.EnglishFlag = 1;
        PerformanceOptions.DamageLimitOptions = 7;
        return PrintText([] {
            OpenStrainReport();
            PrintStrainColumnHingeTable();
            PrintStrainPanelHingeRows();
        });
    }
};

const std::string Bottom = nonlinear::TableBottom;
const std::string MemberRule = nonlinear::MemberSeparator;

TEST_F(StrainColumnTableOnDemo, StoreySumsByZoneAndWorstMember) {
    const std::string text = Table();
    ASSERT_NE(text.find("COLUMNS PLASTIC HINGE STRAIN CHORDS CAPACITY"), std::string::npos);
    double total = 0;
    for (const auto& row : StrainReport.ZoneShearSum)
        for (int d = 1; d <= 4; ++d) {
            const auto& s = row[static_cast<std::size_t>(d)];
            EXPECT_NEAR(s[0], s[1] + s[2] + s[3] + s[4], 1e-3 * (1 + s[0]));
            EXPECT_NEAR(s[0], s[5] + s[6], 1e-3 * (1 + s[0]));
            total += s[0];
        }
    EXPECT_GT(total, 0);
    // The demo's strained columns reach the collapse zone; the first of them keeps it.
    EXPECT_EQ(StrainReport.WorstMemberZone, 4);
    ASSERT_GE(StrainReport.WorstMember, 1);
    const std::string first = ">s" + std::to_string(model::Model.ColumnTable[StrainReport.WorstMember].Number) + " ";
    const std::size_t at = text.find(first);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(text.substr(0, at).find("  CC¡"), std::string::npos);  // no column before it reaches CC
}

TEST_F(StrainColumnTableOnDemo, ClosesAfterItsLastPrintedColumnWithoutPanels) {
    model::ResultFiles.PanelRecordCount = 0;
    const std::int32_t last = std::min<std::int32_t>(model::Model.ColumnTotal, 15001);
    common::Materials.MaterialTable[9].SteelClass = 6;  // a masonry material
    model::Model.ColumnTable[last].MaterialNumber = 9;
    const std::string text = Table();
    const std::string cell = ">s" + std::to_string(model::Model.ColumnTable[last].Number) + " ";
    EXPECT_EQ(text.find(cell), std::string::npos);
    const std::size_t bottom = text.rfind(Bottom);
    ASSERT_NE(bottom, std::string::npos);
    EXPECT_LT(text.rfind(MemberRule), bottom);
    EXPECT_EQ(text.find(Bottom), bottom);  // one bottom rule, after the last printed column
}

// On pages short enough to break after every column, the last printed
// column (the columns after it passed over, no panel following) closes the
// table on its page and starts no head that no row follows; the panels'
// last printed row likewise.
TEST_F(StrainColumnTableOnDemo, PageBreakAfterTheLastPrintedRowStartsNoHead) {
    const auto count = [](const std::string& text, const std::string& what) {
        int n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    };
    const std::string head = "¡ COLUMN       ¡";
    const auto pages = [&] {
        common::Language.EnglishFlag = 1;
        PerformanceOptions.DamageLimitOptions = 7;
        Engine.UsablePageHeight = 60;
        return PrintGraphic([] {
            OpenStrainReport();
            PrintStrainColumnHingeTable();
            PrintStrainPanelHingeRows();
        });
    };
    model::ProjectModel& m = model::Model;
    const std::int32_t columns = std::min<std::int32_t>(m.ColumnTotal, 15001);
    ASSERT_GE(columns, 3);
    const std::int32_t panels = model::ResultFiles.PanelRecordCount;
    ASSERT_GE(panels, 2);
    // Columns: the last one of masonry, no panels.
    common::Materials.MaterialTable[9].SteelClass = 6;
    const std::int32_t keep = m.ColumnTable[columns].MaterialNumber;
    m.ColumnTable[columns].MaterialNumber = 9;
    model::ResultFiles.PanelRecordCount = 0;
    std::string text = pages();
    int printed = 0;
    for (std::int32_t i = 1; i < columns; ++i) {
        const std::int32_t kind = static_cast<std::int32_t>(common::Materials.MaterialTable[m.ColumnTable[i].MaterialNumber].SteelClass);
        if (kind != 6 && kind != 7 && kind != 8) ++printed;
    }
    ASSERT_GE(printed, 2);
    EXPECT_EQ(count(text, head), printed);  // the first head and one after each break but the last
    EXPECT_EQ(count(text, nonlinear::TableBottom), printed);
    // Panels: the last one of masonry.
    m.ColumnTable[columns].MaterialNumber = keep;
    model::ResultFiles.PanelRecordCount = panels;
    model::VerticalMemberRecord rec;
    rt::Get(model::PanelFileNo, panels, rec);
    const std::int32_t row = rec.Get(model::VerticalMemberRecord::PanelLink);
    ASSERT_TRUE(m.BeamTable.InRange(row));
    m.BeamTable[row].MaterialNumber = 9;
    text = pages();
    EXPECT_EQ(count(text, head), count(text, nonlinear::TableBottom));
}

TEST_F(StrainColumnTableOnDemo, UnknownSectionKindPrintsNoValues) {
    model::ProjectModel& m = model::Model;
    const std::int32_t p = model::MemberInStorey(m.ColumnTable[1].Number, m.ColumnDivisor);
    ASSERT_TRUE(m.NodeTable.InRange(p));
    m.NodeTable[p].Kind = 5;
    const std::string text = Table();
    const std::string cell = ">s" + std::to_string(m.ColumnTable[1].Number);
    const std::size_t at = text.find(cell);
    ASSERT_NE(at, std::string::npos);
    const std::string row = text.substr(at, text.find('\n', at) - at);
    EXPECT_NE(row.find("       -¡     -¡      -  "), std::string::npos) << row;
}

// A column whose axial stress exceeds the concrete strength: the rule after
// its third case names the stress and marks it brittle, and it counts as
// brittle when the shear check left it unmarked.
TEST_F(StrainColumnTableOnDemo, AxiallyOverloadedColumnIsMarkedBrittle) {
    using V = model::VerticalMemberRecord;
    V rec;
    rt::Get(model::ColumnFileNo, 1, rec);
    rec.Set(V::AxialForce, 1, 500.0f);
    rt::Put(model::ColumnFileNo, 1, rec);
    nonlinear::RetrofitMarks.ColumnCheckFlags[1] = 0;
    nonlinear::RetrofitMarks.AxialCheckFlag[1] = 0;
    const std::string text = Table();
    const std::size_t at = text.find(">s" + std::to_string(model::Model.ColumnTable[1].Number) + " ");
    ASSERT_NE(at, std::string::npos);
    const std::size_t mark = text.find("\n¡ fc=", at);
    ASSERT_NE(mark, std::string::npos);
    EXPECT_LT(mark, text.find(MemberRule, at));
    const std::string rule = text.substr(mark + 1, text.find('\r', mark + 1) - mark - 1);
    EXPECT_NE(rule.find(">fck"), std::string::npos) << rule;
    EXPECT_EQ(rule.substr(rule.size() - 5), "  BR¡");
    EXPECT_EQ(nonlinear::RetrofitMarks.AxialCheckFlag[1], 1);
    EXPECT_GE(StrainReport.BrittleMemberCount, 1);
}

TEST_F(StrainColumnTableOnDemo, PanelsContinueTheTableAndCloseIt) {
    const std::string text = Table();
    const std::size_t firstPanel = text.find(">p");
    ASSERT_NE(firstPanel, std::string::npos);
    EXPECT_LT(text.rfind(">s"), firstPanel);
    // No second head: the panels follow the column rule.
    EXPECT_EQ(text.find("COLUMN       ", firstPanel), std::string::npos);
    EXPECT_GT(text.rfind(Bottom), text.rfind(">p"));
    EXPECT_EQ(text.find(Bottom), text.rfind(Bottom));
    double total = 0;
    for (const auto& row : StrainReport.ZoneShearSum)
        for (int d = 1; d <= 4; ++d) total += row[static_cast<std::size_t>(d)][0];
    EXPECT_GT(total, 0);
}

// A panel of no thickness has no section: its curvature and strains print "-".
TEST_F(StrainColumnTableOnDemo, PanelWithoutThicknessPrintsNoValues) {
    model::VerticalMemberRecord rec;
    rt::Get(model::PanelFileNo, 1, rec);
    const std::int32_t row = rec.Get(model::VerticalMemberRecord::PanelLink);
    ASSERT_TRUE(model::Model.BeamTable.InRange(row));
    model::Model.BeamTable[row].Width = 0;
    const std::string text = Table();
    const std::size_t at = text.find(">p" + std::to_string(model::Model.BeamTable[row].Number));
    ASSERT_NE(at, std::string::npos);
    const std::string line = text.substr(at, text.find('\n', at) - at);
    EXPECT_NE(line.find("       -¡     -¡      -  "), std::string::npos) << line;
}

// The panel rows leave the design concrete strength fck / γc of the last
// panel for the section services (the column rows keep none).
TEST_F(StrainColumnTableOnDemo, PanelRowsKeepTheDesignConcreteStrength) {
    engineering::SectionDesign.DesignConcreteStrength = -1;
    Table();
    const float fck = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    ASSERT_GT(fck, 0);
    EXPECT_GT(common::MaterialFactor(3), 1.0f);
    EXPECT_FLOAT_EQ(engineering::SectionDesign.DesignConcreteStrength, fck / common::MaterialFactor(3));
}

// The demo's L-shaped polygon column turned a quarter in plan. Its outline
// and bar lines lie in the column's own frame: the strain report turns the
// outline and the bars together, so every bar stays inside the turned
// outline (the L mirrored in x: x from -15 to 45 cm); the nonlinear
// report's section keeps both in the column's own frame (x from -45 to 15).
class StrainTurnedPolygonColumn : public StrainColumnTableOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = StrainColumnTableOnDemo::Spec();
        s.polygonColumnAngle = 90;
        return s;
    }
};

TEST_F(StrainTurnedPolygonColumn, BarsTurnWithTheOutline) {
    const model::ProjectModel& m = model::Model;
    const std::int32_t i = m.ColumnTotal;
    ASSERT_GT(i, m.ColumnCount);  // the polygon column is the last
    PrintText([] { OpenStrainReport(); });
    const common::WorkPolygonState& w = common::WorkPolygon;
    const SectionWorkspaceState& ws = SectionWorkspace;
    struct Expected {
        bool turned;
        double minX, maxX;
    };
    for (const Expected& e : {Expected{true, -15, 45}, Expected{false, -45, 15}}) {
        model::VerticalMemberRecord col;
        model::VerticalRebarRecord bars;
        rt::Get(model::ColumnFileNo, i, col);
        rt::Get(model::VerticalRebarFileNo, i, bars);
        common::SetElementMaterial(m.ColumnTable[i].MaterialNumber);
        const nonlinear::ColumnSectionRules rules = e.turned ? nonlinear::StrainSectionRules : nonlinear::ColumnSectionRules{};
        const nonlinear::ColumnHingeSection sec = nonlinear::ColumnHingeSectionValues(i, col, bars, rules);
        ASSERT_TRUE(sec.Valid);
        EXPECT_NEAR(sec.Ac, 2700, 0.5) << e.turned;  // 60 x 60 less the 30 x 30 corner
        EXPECT_NEAR(w.PolygonMinX, e.minX, 1e-3) << e.turned;
        EXPECT_NEAR(w.PolygonMaxX, e.maxX, 1e-3) << e.turned;
        EXPECT_NEAR(w.PolygonMinY, -45, 1e-3) << e.turned;
        EXPECT_NEAR(w.PolygonMaxY, 15, 1e-3) << e.turned;
        ASSERT_EQ(ws.SectionBarCount, 16);
        for (std::int32_t k = 1; k <= ws.SectionBarCount; ++k) {
            EXPECT_GT(ws.SectionBarX[k], e.minX) << k;
            EXPECT_LT(ws.SectionBarX[k], e.maxX) << k;
            EXPECT_GT(ws.SectionBarY[k], -45) << k;
            EXPECT_LT(ws.SectionBarY[k], 15) << k;
        }
    }
}

// The demo's surveyed L-shaped polygon column stands on the bars its
// capacity curves stand on. Its survey lays 4+2+2+2+2+4 = 16 bars of 12 mm
// along the six edges: ΣAs = 16·12²/127.3 = 2304/127.3 = 18.10 cm²; its
// designed ".PMX" lines 16 bars of 16 mm: 16·16²/127.3 = 4096/127.3 =
// 32.18 cm². The existing bars applied (the strain report's material 1 and
// up, the nonlinear report always) take the survey; else the designed bars.
TEST_F(StrainColumnTableOnDemo, ThePolygonColumnTakesItsSurveyedBarsWhereTheExistingBarsAreApplied) {
    const model::ProjectModel& m = model::Model;
    const std::int32_t i = m.ColumnTotal;
    ASSERT_GT(i, m.ColumnCount);  // the polygon column is the last
    ASSERT_GE(m.ColumnTable[i].MaterialNumber, 1);
    struct Case {
        bool existing;
        double sumAs;
        double diameter;
    };
    for (const Case& c : {Case{true, 2304 / 127.3, 12}, Case{false, 4096 / 127.3, 16}}) {
        model::VerticalMemberRecord col;
        model::VerticalRebarRecord bars;
        rt::Get(model::ColumnFileNo, i, col);
        rt::Get(model::VerticalRebarFileNo, i, bars);
        common::SetElementMaterial(m.ColumnTable[i].MaterialNumber);
        if (c.existing) combined::ApplyMedRecord(1, i, nullptr, &bars);
        const nonlinear::ColumnHingeSection sec =
            nonlinear::ColumnHingeSectionValues(i, col, bars, nonlinear::StrainSectionRules, c.existing);
        ASSERT_TRUE(sec.Valid);
        EXPECT_NEAR(sec.SumAs, c.sumAs, 1e-3) << c.existing;
        const SectionWorkspaceState& ws = SectionWorkspace;
        ASSERT_EQ(ws.SectionBarCount, 16) << c.existing;
        for (std::int32_t k = 1; k <= ws.SectionBarCount; ++k) EXPECT_EQ(ws.SectionBarDiameter[k], c.diameter) << k;
    }
    // The printed rows of the column show the surveyed area.
    const std::string table = Table();
    EXPECT_NE(table.find("¡äAs:18.1 cm²"), std::string::npos);
    EXPECT_EQ(table.find("¡äAs:32.2 cm²"), std::string::npos);
}

// Column sections beyond the demo's squares, golden text of the column
// table with every column's own bars (no survey): a 25 x 200 wall-like
// column (b < h: its face bar areas swapped, 13.6 and 24.1 cm2; hinge
// lengths 0.125 and 1.0 m; the confinement-zone spacing 10 cm), a hollow
// circular column (12 bars of 20 mm, 37.7 cm2), a polygonal jacket on the
// column it surrounds (both take the jacket's spacing of 10 cm) and square
// columns with an extra leg each way. The cross-tie codes take each row of
// the leg rule: the wall-like column, code 21 under layout 0 with b < h,
// units digit along x: 2 + 2 + 1 = 5 and 4 + 2 + 1 = 7 legs of 10 mm (3.93
// and 5.5 cm2); the circle's code 21 is not used (3 legs each way); squares
// with code 12 under layout 2 (7 and 5 legs of 8 mm, 3.52 and 2.51 cm2),
// layout 1 (5 and 7) and layout 0 (the code not used: 3 and 3, 1.51 cm2).
class StrainColumnTableVariety : public StrainColumnTableOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;  // no survey: every column keeps its own bars
        s.capacityRun = true;
        s.seismicCode = 6;
        s.damageLimitShears = true;
        s.columnVariety = true;
        s.columnTies = true;
        s.strainTieCodes = true;
        return s;
    }
};

TEST_F(StrainColumnTableVariety, ColumnSectionsOfEveryKind) {
    const std::string text = PrintText([] {
        common::Language.EnglishFlag = 1;
        PerformanceOptions.DamageLimitOptions = 7;
        OpenStrainReport();
        PrintStrainColumnHingeTable();
    });
    const std::string path = dir.File("variety_en.PRN");
    testing_support::WriteFile(path, text);
    ExpectGoldenFile(path, "strain_performance", "strain_columns_variety_en.PRN");
}

// The shear span of the variety demo's wall-marked column (column 1, mark 2,
// first storey, bottom level 0) from its ".COL" records: the storeys' tops
// at 3, 6 and 9 m. The column above it (storey 2) carries no mark, so the
// walk takes its level and stops: Ls = (6 − 0)/2 = 3. Marked as well, the
// walk goes on to the storey-3 column: (9 − 0)/2 = 4.5.
TEST_F(StrainColumnTableVariety, TheWallColumnsShearSpanRunsUpItsMarkedStack) {
    using VM = model::VerticalMemberRecord;
    const model::ProjectModel& m = model::Model;
    const auto level = [&m](std::int32_t c) {
        return static_cast<double>(m.StoreyTable[static_cast<int>(m.ColumnTable[c].Number / m.ColumnDivisor)].Level);
    };
    VM own, above;
    rt::Get(model::ColumnFileNo, 1, own);
    ASSERT_EQ(own.Get(VM::WallDirection), 2);
    ASSERT_EQ(m.ColumnTable[1].V23, 0);
    const std::int32_t second = own.Get(VM::MemberAbove);
    ASSERT_GE(second, 1);
    rt::Get(model::ColumnFileNo, second, above);
    ASSERT_EQ(above.Get(VM::WallDirection), 0);
    ASSERT_GE(above.Get(VM::MemberAbove), 1);
    ASSERT_EQ(level(1), 3);
    ASSERT_EQ(level(second), 6);
    ASSERT_EQ(level(above.Get(VM::MemberAbove)), 9);
    EXPECT_DOUBLE_EQ(engineering::StackShearSpan(own, level(1), 0, engineering::ColumnFileStackRecord, level), 3.0);
    above.Set(VM::WallDirection, std::int16_t{2});
    rt::Put(model::ColumnFileNo, second, above);
    EXPECT_DOUBLE_EQ(engineering::StackShearSpan(own, level(1), 0, engineering::ColumnFileStackRecord, level), 4.5);
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// Under working-stress design (design method 0) the design routines take a
// reduced concrete strength; the panel rows name the panel's class by its
// own value in the class table. The demo's concrete is C16 (160 kg/cm²),
// shown "C16"; the working-stress value 10·Int(160/(1.6 + 24) + 0.8) = 70
// would show "C7".
class StrainPanelRowsWorkingStress : public StrainColumnTableOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = StrainColumnTableOnDemo::Spec();
        s.workingStress = true;
        return s;
    }
};

TEST_F(StrainPanelRowsWorkingStress, ThePanelsConcreteCellNamesItsClass) {
    ASSERT_EQ(model::Model.DesignMethod, 0);
    const std::string text = Table();
    const std::size_t at = text.find(">p");
    ASSERT_NE(at, std::string::npos);
    common::SetElementMaterial(1);
    ASSERT_FLOAT_EQ(common::Materials.ConcreteClassStrength[common::Materials.CurrentConcreteClass], 160);
    EXPECT_FLOAT_EQ(common::ConcreteStrength(common::Materials.CurrentConcreteClass), 70);
    const std::size_t next = text.find('\n', at);
    const std::string second = text.substr(next + 1, text.find('\n', next + 1) - next - 1);
    EXPECT_NE(second.find("¡C16 "), std::string::npos) << second;
    EXPECT_EQ(text.find("¡C7 ", at), std::string::npos);
}

}  // namespace
}  // namespace dralip::test
