// The existing reinforcement chapter on the demo's existing building: the
// beam table and the column, wall and panel table, to the text and the
// graphic page file, in Turkish and English, realization and corrosion
// modes, against golden files reviewed by hand; the bar texts and the
// capacity curve lookup by hand.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../golden_files.h"
#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "model/libraries/libraries.h"
#include "dralip/chapters/capacity/capacity_chapters.h"
#include "dralip/chapters/capacity/capacity_curve.h"
#include "dralip/chapters/capacity/existing_rebar_chapter.h"
#include "dralip/chapters/capacity/storey_member_shears.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/headless_job.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/med_file_bytes.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "dralip/engine/print_state.h"
#include "dralip/plan/column_shear_section.h"
#include "common/helpers/axis_geometry.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using capacity::CapacityCurves;
using capacity::InterpolateCurve10;

// Curve row 1: axial forces 900, 800, ..., 0 with the moments 0, 10, ..., 90.
void FillCurve() {
    CapacityCurves = capacity::CapacityCurveState{};
    for (int k = 0; k <= 9; ++k) {
        CapacityCurves.N[10 + k] = 900 - 100 * k;
        CapacityCurves.M[10 + k] = 10 * k;
    }
}

struct CurveCase {
    double n, m;
    int outside;
};

TEST(CapacityCurve, InterpolatesBetweenTheNeighboursOfTheForce) {
    FillCurve();
    const std::vector<CurveCase> cases = {
        {450, 45, 0},   // between points 4 and 5
        {1000, 0, 1},   // above the curve
        {-10, 0, 1},    // below it
        {800, 10, 0},   // on point 1: over its two neighbours 0 and 2
        {50, 85, 0},
    };
    for (const CurveCase& c : cases) {
        int outside = -1;
        EXPECT_NEAR(InterpolateCurve10(1, c.n, outside), c.m, 1e-9) << c.n;
        EXPECT_EQ(outside, c.outside) << c.n;
    }
}

// The curve above; a member of gravity axial force 450 with both end
// moments 10 under dead load.
model::VerticalMemberRecord PathMember(float increment, float secondMoment = 10) {
    using V = model::VerticalMemberRecord;
    model::VerticalMemberRecord r;
    r.Set(V::AxialForce, 1, 450);
    r.Set(V::TopMomentX, 1, 10);
    r.Set(V::BottomMomentX, 1, secondMoment);
    r.Set(V::TopMomentX, 9, increment);
    r.Set(V::BottomMomentX, 9, increment);
    return r;
}

TEST(CapacityCurve, TheLoadPathCrossesTheCurveOnlyWhenItReachesIt) {
    FillCurve();
    // Increments of 20: the path ends at moment 30, short of the curve's 45.
    capacity::CurvePoint p = capacity::CurveCapacityPoint(PathMember(20), 1, 0);
    EXPECT_EQ(p.Found, 0);
    EXPECT_DOUBLE_EQ(p.N, 450);
    EXPECT_DOUBLE_EQ(p.M, 0);
    // Increments of 50 cross it at (45, 450).
    p = capacity::CurveCapacityPoint(PathMember(50), 1, 0);
    EXPECT_EQ(p.Found, 1);
    EXPECT_NEAR(p.M, 45, 1e-6);
    EXPECT_NEAR(p.N, 450, 1e-6);
    // No moment: no search.
    p = capacity::CurveCapacityPoint(PathMember(50, 0), 1, 0);
    EXPECT_EQ(p.Found, 1);  // the first end's moment still grows
    model::VerticalMemberRecord none;
    none.Set(model::VerticalMemberRecord::AxialForce, 1, 300);
    p = capacity::CurveCapacityPoint(none, 1, 0);
    EXPECT_EQ(p.Found, 0);
    EXPECT_DOUBLE_EQ(p.N, 300);
}

TEST(ExistingBarTexts, GroupsAndWallDiameters) {
    EXPECT_EQ(capacity::FrameBeamBars(3, 16, "mon."), "3\xF8" "16mon.");
    EXPECT_EQ(capacity::SlabBeamBars(3, 16, " (mon.)"), "\xF8" "16/3 (mon.)");
    // 4ø16, 6ø14 and 2ø16 more: 6ø14+6ø16; a diameter of 0 counts as 12,
    // diameters beyond 30 mm are left out.
    const capacity::WallGroupBars wall[] = {{4, 16}, {6, 14}, {2, 16}, {2, 0}, {3, 32}};
    EXPECT_EQ(capacity::WallBarText(wall, 5), "2\xF8" "12+6\xF8" "14+6\xF8" "16");
    EXPECT_EQ(capacity::WallBarText(wall, 0), "");
}

// The cells of a table row: the texts before each frame character (the
// first is the row's lead, the last cell's closing frame ends the list).
std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> v;
    std::size_t start = 0;
    for (std::size_t at = row.find('\xA1'); at != std::string::npos; at = row.find('\xA1', start)) {
        v.push_back(row.substr(start, at - start));
        start = at + 1;
    }
    return v;
}

class ExistingRebarTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = s.assessed = true;
        s.polygonColumns = s.slabBeams = true;
        return s;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        ClearChapterRegistry();
        capacity::RegisterCapacityChapters();
    }
    static void Chapter() { ASSERT_TRUE(RunChapter("PrintExistingBeamRebars")); }
    std::string Text() { return PrintText(Chapter); }
    // The wall capacities of the assessment (".GKW"), one record per panel,
    // opened as the start-up opens them.
    void OpenWallCapacities() {
        std::string bytes;
        for (std::int32_t w = 1; w <= model::ResultFiles.PanelRecordCount; ++w) {
            model::WallCapacityRecord r;
            r.Set(model::R32{0}, 10.0f + w);
            r.Set(model::R32{4}, 12.5f + w);
            r.Set(model::R32{8}, 7.0f);
            r.Set(model::R32{12}, 3.0f);
            bytes.append(reinterpret_cast<const char*>(r.bytes().data()), model::WallCapacityRecord::Size);
        }
        testing_support::WriteFile(base + ".GKW", bytes);
        rt::Open(CapacityWallFileNumber, base + ".GKW", rt::OpenMode::Random, model::WallCapacityRecord::Size);
    }
};

// A performance assessment counts every member of the building as existing:
// the column rows take their moments off the columns' capacity curves
// (".CAP") at Ng + Nq, both directions of a rectangular column off its own
// rows, a circular column's Myy equal to its Myx. Worked by hand for a
// plain column of storey 1: the demo's curve runs in nine equal steps from
// the squash load (0.85 fc (A - As) + fy As) to the tension load (-fy As),
// its moments largest·sin(π t), and the moment at N lies on the straight
// line between the two points around it.
class ExistingRebarEveryMemberTest : public ExistingRebarTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = ExistingRebarTest::Spec();
        s.nonlinear = s.capacityCurves = true;
        return s;
    }
};

TEST_F(ExistingRebarEveryMemberTest, ColumnRowsReadTheirCapacityCurves) {
    using V = model::VerticalMemberRecord;
    const model::ProjectModel& m = model::Model;
    ASSERT_TRUE(model::ExistingRebar.EveryMemberExisting);
    ASSERT_TRUE(rt::Files.IsOpen(model::ColumnCapacityFileNo));
    const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
    const std::int32_t c = 1;
    ASSERT_EQ(ColumnSectionKind(c), 1);
    V r;
    rt::Get(model::ColumnFileNo, c, r);
    const double N = static_cast<double>(r.Get(V::AxialForce, 1)) + r.Get(V::AxialForce, 2);
    const double a = b.columns[1].size, fc = 160, fy = 4200, area = a * a, steel = 0.01 * area;
    const double squash = (0.85 * fc * (area - steel) + fy * steel) / 1000, tension = -fy * steel / 1000;
    const double largest = 0.12 * fc * a * a * a / 100000 + fy * steel * (a - 8) / 2 / 100000;
    double expected = -1;
    for (int i = 0; i < 9; ++i) {
        const double n1 = squash - (squash - tension) * i / 9, n2 = squash - (squash - tension) * (i + 1) / 9;
        const double m1 = largest * std::sin(3.14159265358979 * i / 9), m2 = largest * std::sin(3.14159265358979 * (i + 1) / 9);
        if (n1 >= N && N >= n2) expected = m2 + (m1 - m2) * (N - n2) / (n1 - n2);
    }
    ASSERT_GT(expected, 0);
    const std::string label = "\xA1S" + column_wall::MemberLabel(m.ColumnTable[c].Number, m.ColumnDivisor);
    int rows = 0, circles = 0;
    for (const std::string& l : Lines(Text())) {
        const std::vector<std::string> v = Cells(l);
        if (v.size() < 8) continue;
        if (l.find(label) != std::string::npos && l.find(" POLYGON ") == std::string::npos && rows == 0) {
            ++rows;
            EXPECT_NEAR(std::atof(v[5].c_str()), N, 0.006) << l;
            EXPECT_NEAR(std::atof(v[6].c_str()), expected, 0.006) << l;
            EXPECT_NEAR(std::atof(v[7].c_str()), expected, 0.006) << l;
        }
        // A circular column: one size, no slash, and its Myy is its Myx.
        if (v[1].rfind("S", 0) == 0 && v[2].find('/') == std::string::npos && v[2].find("POLYGON") == std::string::npos &&
            v[3].find("GİRİLMEMİŞ") == std::string::npos) {
            ++circles;
            EXPECT_GT(std::atof(v[6].c_str()), 0) << l;
            EXPECT_EQ(v[6], v[7]) << l;
        }
    }
    EXPECT_EQ(rows, 1);
    EXPECT_GT(circles, 0);
}

TEST_F(ExistingRebarTest, TurkishTextFile) {
    const std::string path = dir.File("existing_rebars_tr.PRN");
    testing_support::WriteFile(path, Text());
    ExpectGoldenFile(path, "capacity", "existing_rebars_tr.PRN");
}

TEST_F(ExistingRebarTest, EnglishTextFile) {
    common::Language.EnglishFlag = 1;
    const std::string path = dir.File("existing_rebars_en.PRN");
    testing_support::WriteFile(path, Text());
    ExpectGoldenFile(path, "capacity", "existing_rebars_en.PRN");
}

TEST_F(ExistingRebarTest, CorrosionModeTextFile) {
    model::Model.OptionBit2 = 1;
    common::Language.EnglishFlag = 1;
    const std::string text = Text();
    const std::string path = dir.File("existing_rebars_corrosion.PRN");
    testing_support::WriteFile(path, text);
    ExpectGoldenFile(path, "capacity", "existing_rebars_corrosion.PRN");
    // Every line of the beam table carries the extra column: 111 characters.
    int tableLines = 0;
    for (const std::string& l : Lines(text)) {
        if (l.find("AsU/A\xA1") != std::string::npos) {
            EXPECT_EQ(l.size(), 111u) << l;
            ++tableLines;
        }
    }
    EXPECT_EQ(tableLines, 1);
}

TEST_F(ExistingRebarTest, GraphicPageFile) {
    const std::string path = dir.File("existing_rebars_tr.GPR");
    testing_support::WriteFile(path, PrintGraphic(Chapter));
    ExpectGoldenFile(path, "capacity", "existing_rebars_tr.GPR");
}

// The storey sums of the member shears on the demo: the columns stand
// square to the axes, so each storey's X sum is the mean of the two X cases'
// first-axis shears of its columns, with the panels' projected shears.
TEST_F(ExistingRebarTest, StoreyMemberShearsOfTheDemo) {
    using V = model::VerticalMemberRecord;
    capacity::StoreyMemberShears();
    EXPECT_EQ(capacity::StoreyMemberShear.Ready, 1);
    double columns = 0, sum = 0;
    for (std::int32_t v = 1; v <= model::Model.ColumnTotal; ++v) {
        V r;
        rt::Get(model::ColumnFileNo, v, r);
        columns += (r.Get(V::ShearX, 9) + r.Get(V::ShearX, 10)) / 2;
    }
    double panels = 0;
    for (std::int32_t w = 1; w <= model::ResultFiles.PanelRecordCount; ++w) {
        V r;
        rt::Get(model::PanelFileNo, w, r);
        const std::int32_t axis = model::Model.BeamTable[r.Get(V::PanelLink)].LineAxis;
        // The demo's axes are straight: a wall of either family adds its first-axis shear.
        if (axis > 0) panels += (r.Get(V::ShearX, 9) + r.Get(V::ShearX, 10)) / 2;
    }
    for (int k = 0; k <= 1111; ++k) sum += capacity::StoreyMemberShear.X[k];
    ASSERT_GT(columns, 0);
    EXPECT_NEAR(sum, columns + panels, 1e-3 * (columns + panels));
}

// The storey sums of turned members: the demo's top-storey rectangle on a
// node turned by 10 degrees and its retaining wall on the second-family axis
// y = x - 6 (slope 1). Each member's share is the sum with its shears less
// the sum with them zeroed.
//  - The rectangle, given the shears X 4, 2 and Y 1, 3 of cases 9, 10 and X
//    1, 3 and Y 5, 7 of cases 11, 12: a = 10 / 57.295 = 0.174535, c =
//    0.984807, s = 0.173651; X = (4c + 1s + 2c + 3s) / 2 = 3c + 2s =
//    3.301723, Y = (-1s + 5c - 3s + 7c) / 2 = 6c - 2s = 5.561543.
//  - The same at 90 degrees: a = 90 / 57.295 = 1.570818, c = -0.0000214, s =
//    1.000000: its second-axis shears go to X, X = (1 + 3) / 2 = 1.999936,
//    Y = -2.000128.
//  - The wall (X -6, Y 2 in case 9; X -2, Y -5 in case 11; cases 10 and 12
//    0): a = -atan(1), c = 0.707107, s = -0.707107; X = (-6c + 2s) / 2 =
//    -2.828427, Y = (-s·(-2) + c·(-5)) / 2 = -2.474874.
class StoreyMemberShearsTurnedTest : public ExistingRebarTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = ExistingRebarTest::Spec();
        s.skewedColumns = s.turnedWall = true;
        return s;
    }
    using V = model::VerticalMemberRecord;
    // The storey sums in X and Y of `storey` after a fresh run.
    static std::pair<double, double> Sums(std::int32_t storey) {
        capacity::StoreyMemberShear = capacity::StoreyMemberShearState{};
        capacity::StoreyMemberShears();
        for (std::int32_t k = 1; k <= model::SeismicResults.DiaphragmCount && k <= 1111; ++k) {
            EXPECT_GE(capacity::StoreyMemberShear.X[k], 0) << k;  // no storey turns to the storey forces
            EXPECT_GE(capacity::StoreyMemberShear.Y[k], 0) << k;
        }
        return {capacity::StoreyMemberShear.X[storey], capacity::StoreyMemberShear.Y[storey]};
    }
    static void SetShears(int file, std::int32_t record, const float (&x)[4], const float (&y)[4]) {
        V r;
        rt::Get(file, record, r);
        for (int k = 0; k < 4; ++k) {
            r.Set(V::ShearX, 9 + k, x[k]);
            r.Set(V::ShearY, 9 + k, y[k]);
        }
        rt::Put(file, record, r);
    }
};

TEST_F(StoreyMemberShearsTurnedTest, TurnedColumnsAndASlopedWallAddTheirShearsTurnedOntoThePlanAxes) {
    const model::ProjectModel& m = model::Model;
    std::int32_t column = 0, position = 0;
    for (std::int32_t v = 1; v <= m.ColumnCount && column == 0; ++v) {
        const std::int32_t p = m.ColumnTable[v].Number % m.ColumnDivisor;
        if (ColumnSectionKind(v) == 1 && m.NodeTable[p].Angle == 10) column = v, position = p;
    }
    ASSERT_GT(column, 0);
    V rec;
    rt::Get(model::ColumnFileNo, column, rec);
    const std::int32_t storey = rec.Get(V::DiaphragmRow);
    const float none[4] = {0, 0, 0, 0};
    SetShears(model::ColumnFileNo, column, none, none);
    const auto base = Sums(storey);
    SetShears(model::ColumnFileNo, column, {4, 2, 1, 3}, {1, 3, 5, 7});
    struct Case {
        float angle;
        double x, y;
    };
    for (const Case& c : {Case{10, 3.301723, 5.561543}, Case{90, 1.999936, -2.000128}}) {
        model::Model.NodeTable[position].Angle = c.angle;
        const auto with = Sums(storey);
        EXPECT_NEAR(with.first - base.first, c.x, 2e-4) << c.angle;
        EXPECT_NEAR(with.second - base.second, c.y, 2e-4) << c.angle;
    }
    model::Model.NodeTable[position].Angle = 10;

    std::int32_t wall = 0;
    for (std::int32_t w = 1; w <= model::ResultFiles.PanelRecordCount && wall == 0; ++w) {
        V r;
        rt::Get(model::PanelFileNo, w, r);
        const std::int32_t b = r.Get(V::PanelLink);
        if (b > 0 && m.BeamTable[b].LineAxis > 2000 && common::AxisLine(m.BeamTable[b].LineAxis).Slope == 1) wall = w;
    }
    ASSERT_GT(wall, 0);
    V w;
    rt::Get(model::PanelFileNo, wall, w);
    const std::int32_t wallStorey = w.Get(V::DiaphragmRow);
    const auto turned = Sums(wallStorey);
    SetShears(model::PanelFileNo, wall, none, none);
    const auto without = Sums(wallStorey);
    EXPECT_NEAR(turned.first - without.first, -2.828427, 2e-4);
    EXPECT_NEAR(turned.second - without.second, -2.474874, 2e-4);
}

// The survey of a few beams changed on the open ".MED" (then linked again):
// K105 with 20 % corrosion and 3ø16 at its second end's top, K106 without
// additional top bars at its first end (it takes K105's), K112 without a
// stirrup diameter (ø8/25) nor top bars at its second end, K113 without
// any bar, K114 with 6ø20 at its first end's top (As top / As bot above 3)
// and 30 % corrosion, K115 without records (an existing beam without bars
// of its own, which takes K114's end bars over, and whose ratio takes no
// corrosion of K114's); the polygon column S314, of
// its own material, without records either: printed without bars, not
// with its designed bar lines.
class ExistingRebarVarietyTest : public ExistingRebarTest {
protected:
    // The wall number of the demo's L-shaped polygon column (kind 3), which
    // its survey numbers after the plain columns.
    static int PolygonWall() {
        const model::ProjectModel& m = model::Model;
        for (std::int32_t c = m.ColumnTotal; c > m.ColumnCount; --c)
            if (dralip::ColumnSectionKind(c) == 3) return c - m.ColumnCount;
        return 0;
    }
    void SetUp() override {
        ExistingRebarTest::SetUp();
        if (HasFatalFailure()) return;
        using M = model::MedRecord;
        const auto edit = [](int beam, int part, std::initializer_list<std::pair<int, int>> values) {
            for (std::int32_t n = 1; n <= model::ExistingRebar.RecordCount; ++n) {
                M r;
                rt::Get(model::ExistingRebarFileNo, n, r);
                if (r.Get(M::MemberKey) != beam || r.Get(M::PartNo) != part) continue;
                for (const auto& [k, v] : values) r.Set(M::Data(k), static_cast<std::int16_t>(v));
                rt::Put(model::ExistingRebarFileNo, n, r);
            }
        };
        edit(5, 2, {{1, 16}, {2, 3}, {5, 2000}});
        edit(6, 1, {{3, 0}, {4, 0}});
        edit(12, 0, {{7, 0}});
        edit(12, 2, {{1, 0}, {2, 0}});
        edit(13, 0, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}});
        edit(13, 1, {{3, 0}, {4, 0}, {5, 0}, {6, 0}});
        edit(13, 2, {{1, 0}, {2, 0}, {3, 0}, {4, 0}});
        edit(14, 1, {{3, 20}, {4, 6}});
        edit(14, 2, {{5, 3000}});
        const auto blank = [](int key) {
            for (std::int32_t n = 1; n <= model::ExistingRebar.RecordCount; ++n) {
                M r;
                rt::Get(model::ExistingRebarFileNo, n, r);
                if (r.Get(M::MemberKey) != key) continue;
                r.Set(M::MemberKey, std::int16_t{0});
                rt::Put(model::ExistingRebarFileNo, n, r);
            }
        };
        blank(15);
        blank(20000 + PolygonWall());
        model::LinkExistingRebarFile();
    }
};

// The rows of the members without records: K115 with the ratio of a beam
// without corrosion, S314 without bars (before, K115 took K114's 30 %: its
// ratio read 0.70, and S314 printed its designed bar lines).
TEST_F(ExistingRebarVarietyTest, MembersWithoutRecordsTakeNothingOfTheMemberBefore) {
    model::Model.OptionBit2 = 1;  // corrosion mode: the ratio is the corrosion alone
    const std::vector<std::string> lines = Lines(Text());
    std::size_t k115 = 0;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].find("\xA1K115") != std::string::npos) k115 = i;
    ASSERT_GT(k115, 0u);
    EXPECT_EQ(lines[k115].find("mon."), std::string::npos) << lines[k115];  // none of its own bars
    EXPECT_NE(lines[k115 + 1].find(" Asr=1.00·As "), std::string::npos) << lines[k115 + 1];
    bool polygon = false;
    for (const std::string& l : lines)
        if (l.find(" POLYGON \xA1") != std::string::npos) {
            polygon = true;
            EXPECT_NE(l.find("¡ DONATI GİRİLMEMİŞ"), std::string::npos) << l;
        }
    EXPECT_TRUE(polygon);
}

TEST_F(ExistingRebarVarietyTest, TurkishTextFile) {
    const std::string path = dir.File("existing_rebars_variety_tr.PRN");
    testing_support::WriteFile(path, Text());
    ExpectGoldenFile(path, "capacity", "existing_rebars_variety_tr.PRN");
}

TEST_F(ExistingRebarVarietyTest, CorrosionModeTextFile) {
    model::Model.OptionBit2 = 1;
    common::Language.EnglishFlag = 1;
    const std::string path = dir.File("existing_rebars_variety_corrosion.PRN");
    testing_support::WriteFile(path, Text());
    ExpectGoldenFile(path, "capacity", "existing_rebars_variety_corrosion.PRN");
}

// The demo's surveyed columns with web bars: the first with 1ø14 a face and
// the inner tie code 11 (t = 11 − 9 = 2: three legs), the second with web
// bars alone; the web group is "g" in Turkish and "w" with the English member
// letters, and a text that starts with the web group has no separator before it.
class ExistingRebarBranchesTest : public ExistingRebarTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = ExistingRebarTest::Spec();
        s.capacityBranches = true;
        return s;
    }
};

TEST_F(ExistingRebarBranchesTest, EnglishTextFile) {
    common::Language.EnglishFlag = 1;
    OpenWallCapacities();
    const std::string text = Text();
    rt::Close(CapacityWallFileNumber);
    const std::string path = dir.File("existing_rebars_branches_en.PRN");
    testing_support::WriteFile(path, text);
    ExpectGoldenFile(path, "capacity", "existing_rebars_branches_en.PRN");
}

// The demo's first two surveyed panels: end-zone and web bars, and end-zone
// bars alone, whose separator stays in front of the stirrups' own.
TEST_F(ExistingRebarBranchesTest, PanelRowsWithTheirBarGroups) {
    OpenWallCapacities();
    const std::string text = Text();
    rt::Close(CapacityWallFileNumber);
    EXPECT_NE(text.find("\xA1" "2x4\xF8" "16 + 2x10\xF8" "12 g. + \xF8" "8/20/20 (Etr.)"), std::string::npos);
    EXPECT_NE(text.find("\xA1" "2x4\xF8" "16 +  + \xF8" "8/20/20 (Etr.)"), std::string::npos);
}

TEST_F(ExistingRebarBranchesTest, WebBarsAndTieLegsOfTheColumnRows) {
    // The web letter follows the member letters (an English report printed
    // from a Turkish start keeps the Turkish letters: " g"), the stirrup
    // label the report language.
    struct Case {
        int english;
        int letters;  // the member letter flag, -1 following the language
        const char* first;
        const char* second;
    } cases[] = {
        {0, -1, "2\xD7" "2\xF8" "12 + 2\xD7" "1\xF8" "14 g + 3\xF8" "8/20/20 (Etr.)", "2\xD7" "2\xF8" "16 g\xF8" "8/20/20 (Etr.)"},
        {1, -1, "2\xD7" "2\xF8" "12 + 2\xD7" "1\xF8" "14 w + 3\xF8" "8/20/20 (Stir.)", "2\xD7" "2\xF8" "16 w\xF8" "8/20/20 (Stir.)"},
        {1, 0, "2\xD7" "2\xF8" "12 + 2\xD7" "1\xF8" "14 g + 3\xF8" "8/20/20 (Stir.)", "2\xD7" "2\xF8" "16 g\xF8" "8/20/20 (Stir.)"},
    };
    for (const Case& c : cases) {
        common::Language.EnglishFlag = static_cast<std::uint8_t>(c.english);
        common::Language.MemberLetterFlag = static_cast<std::int16_t>(c.letters);
        const std::string t = Text();
        EXPECT_NE(t.find(c.first), std::string::npos) << c.english << " " << c.letters;
        EXPECT_NE(t.find(c.second), std::string::npos) << c.english << " " << c.letters;
    }
    common::Language.MemberLetterFlag = -1;
}

// The ratio lines over the beam and the column table, in Turkish on a
// printer font without the Turkish letters: their labels converted for it
// and padded to 55 characters (before, they kept "GERÇEKLEŞME"), and the
// chapter's title converted too.
TEST_F(ExistingRebarTest, RatioLinesAreConvertedForThePrinterFont) {
    Engine.PrinterFontRow = 1;
    const std::string text = Text();
    Engine.PrinterFontRow = 0;
    EXPECT_NE(text.find("  MEVCUT KIRISLERIN DONATILARI   "), std::string::npos);
    for (const char* label : {"KIRIS DONATI GERCEKLESME ORANI", "KOLON DONATI GERCEKLESME ORANI", "PERDE DONATI GERCEKLESME ORANI"}) {
        const std::size_t at = text.find(label);
        ASSERT_NE(at, std::string::npos) << label;
        EXPECT_EQ(text.substr(at + 55, 3), ": %") << label;
    }
}

// The printer's start-up removes the records of members its tables do not
// hold from the demo's ".MED" (a beam and a column beyond the tables, added
// at its end): their keys become 0, from the first record that names them
// on, and every other byte of the file stays; the chapter prints as before.
TEST_F(ExistingRebarTest, StartUpRemovesTheRecordsOfMissingMembers) {
    const std::string before = Text();
    rt::CloseAll();
    const std::string original = testing_support::ReadFile(base + ".MED");
    const std::int16_t column = static_cast<std::int16_t>(10000 + model::Model.ColumnTotal + model::ResultFiles.PanelRecordCount + 1);
    const std::vector<model::test::MedValues> extra = {
        {9999, 1, 12, 2, 0, 0, 0, 0, 15},  // a part 1 before its beam's first record: it stays
        {9999, 0, 12, 2, 14, 3, 0, 0, 210},
        {9999, 2, 0, 0, 0, 0, 0, 0, 0},
        {column, 0, 16, 4, 0, 0, 0, 8, 10},
    };
    testing_support::WriteFile(base + ".MED", original + model::test::MedFileBytes(extra));
    model::ResetProjectModel();
    ClearChapterRegistry();
    const StartResult started = StartPrinter(program);
    ASSERT_EQ(started.Outcome, StartOutcome::Started) << started.ErrorNumber << " " << started.ErrorDescription;
    capacity::RegisterCapacityChapters();
    SetDefaultChoices();
    Engine.UsablePageHeight = 285;
    rt::Files.Flush(model::ExistingRebarFileNo);
    const std::string after = testing_support::ReadFile(base + ".MED");
    ASSERT_EQ(after.size(), original.size() + 4 * 18);
    EXPECT_EQ(after.substr(0, original.size()), original);
    const auto key = [&](int k) {
        const std::size_t at = original.size() + static_cast<std::size_t>(k) * 18;
        return static_cast<int>(static_cast<unsigned char>(after[at]) | static_cast<unsigned char>(after[at + 1]) << 8);
    };
    EXPECT_EQ(key(0), 9999);
    EXPECT_EQ(key(1), 0);
    EXPECT_EQ(key(2), 0);
    EXPECT_EQ(key(3), 0);
    EXPECT_EQ(after.substr(original.size() + 18 + 2, 16), model::test::MedFileBytes({extra[1]}).substr(2));
    EXPECT_EQ(Text(), before);
}

// A web code above 10000 names a welded mesh of the library: the row names
// the mesh, not a bar of diameter 10008.
TEST_F(ExistingRebarTest, AMeshWebPrintsTheMeshName) {
    using R = model::VerticalRebarRecord;
    model::MeshEntry& mesh = model::BarLibraries.MeshLibrary[8];
    const model::MeshEntry saved = mesh;
    mesh.MeshName = "Q377/377d";
    R r;
    rt::Get(model::VerticalRebarFileNo, 1, r);
    ASSERT_GT(r.Get(R::MainBarCount) * r.Get(R::MainBarDiameter), 0);
    r.Set(R::WebBarCount, static_cast<decltype(r.Get(R::WebBarCount))>(2));
    r.Set(R::WebBarCode, static_cast<decltype(r.Get(R::WebBarCode))>(10008));
    rt::Put(model::VerticalRebarFileNo, 1, r);
    // A new member of the assessed building (material 0) prints its designed bars.
    auto& material = model::Model.ColumnTable[1].MaterialNumber;
    const auto savedMaterial = material;
    material = 0;
    const std::string t = Text();
    material = savedMaterial;
    mesh = saved;
    EXPECT_NE(t.find("2\xD7<Q377/377d> g"), std::string::npos);
    EXPECT_EQ(t.find("10008"), std::string::npos);
}

// A storey whose X sum comes out negative turns every storey, in both
// directions, to the storey earthquake forces.
TEST_F(ExistingRebarTest, ANegativeStoreySumTakesTheStoreyForces) {
    using V = model::VerticalMemberRecord;
    V r;
    rt::Get(model::ColumnFileNo, 1, r);
    r.Set(V::ShearX, 9, -1e6f);
    r.Set(V::ShearX, 10, -1e6f);
    rt::Put(model::ColumnFileNo, 1, r);
    capacity::StoreyMemberShears();
    const std::int32_t storeys = model::SeismicResults.DiaphragmCount;
    ASSERT_GT(storeys, 0);
    double forces = 0;
    for (std::int32_t k = 1; k <= storeys; ++k) forces += model::SeismicResults.DesignForceX[k];
    EXPECT_GT(forces, 0);
    for (std::int32_t k = 1; k <= storeys; ++k) {
        EXPECT_FLOAT_EQ(capacity::StoreyMemberShear.X[k], static_cast<float>(model::SeismicResults.DesignForceX[k])) << k;
        EXPECT_FLOAT_EQ(capacity::StoreyMemberShear.Y[k], static_cast<float>(model::SeismicResults.DesignForceY[k])) << k;
    }
}

// With the wall capacities of the assessment (".GKW") open the panels follow
// the columns: the larger capacity of each direction, Ng + Nq of the panel.
TEST_F(ExistingRebarTest, PanelRowsFromTheWallCapacities) {
    ASSERT_GT(model::ResultFiles.PanelRecordCount, 0);
    OpenWallCapacities();
    common::Language.EnglishFlag = 1;
    const std::string text = Text();
    rt::Close(CapacityWallFileNumber);
    const std::string path = dir.File("existing_rebars_panels.PRN");
    testing_support::WriteFile(path, text);
    ExpectGoldenFile(path, "capacity", "existing_rebars_panels.PRN");
    int panels = 0;
    for (const std::string& l : Lines(text))
        if (l.rfind(" \xA1P", 0) == 0) ++panels;
    EXPECT_GT(panels, 0);
}

// The demo's existing building with the assessment's member capacity files
// (".GKO", ".GKI" and ".GKW", found and opened by the start-up), the column
// bars 10 % and the wall bars 20 % short of those designed (project values
// 6.6 and 12.7) and its L-shaped polygon column a wall (wall direction 1).
class ExistingRebarPanelRowsTest : public ExistingRebarTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = ExistingRebarTest::Spec();
        s.frameCapacities = true;
        s.polygonWall = true;
        s.headerValues = "6.6=10 12.7=20";
        return s;
    }
    using V = model::VerticalMemberRecord;
    using W = model::WallCapacityRecord;
    // The row cells of the panel of ".SWL" record w.
    std::vector<std::string> PanelRow(const std::string& text, std::int32_t w) {
        V wall;
        rt::Get(model::PanelFileNo, w, wall);
        const model::ProjectModel& m = model::Model;
        std::string number = column_wall::MemberLabel(m.BeamTable[wall.Get(V::PanelLink)].Number, m.BeamDivisor);
        number.erase(0, number.find_first_not_of(' '));
        std::string label = "P" + number;
        label.resize(7, ' ');
        for (const std::string& l : Lines(text)) {
            const std::vector<std::string> v = Cells(l);
            if (v.size() >= 8 && v[1].rfind(label, 0) == 0) return v;
        }
        ADD_FAILURE() << "no row " << label;
        return {};
    }
    // The first panel's axial forces Ng = 20 t and Nq = 10 t, and its wall
    // capacities 15 and 9 t·m about x, 4 and 6 t·m about y.
    static void EditFirstPanel() {
        V wall;
        rt::Get(model::PanelFileNo, 1, wall);
        wall.Set(V::AxialForce, 1, 20.0f);
        wall.Set(V::AxialForce, 2, 10.0f);
        rt::Put(model::PanelFileNo, 1, wall);
        W cap;
        rt::Get(CapacityWallFileNumber, 1, cap);
        cap.Set(model::R32{W::CapacityMoment}, 15.0f);
        cap.Set(model::R32{W::CapacityMoment + 4}, 9.0f);
        cap.Set(model::R32{W::CapacityMoment + 8}, 4.0f);
        cap.Set(model::R32{W::CapacityMoment + 12}, 6.0f);
        rt::Put(CapacityWallFileNumber, 1, cap);
    }
};

// Worked by hand. Myx is the larger of the first pair, Myy of the second:
// max(15, 9) = 15.00 and max(4, 6) = 6.00 for the first panel; the demo's
// other panels hold 201, 202, 203, 204 (demo_frame_capacities.cpp), so
// 202.00 and 204.00. Nd = Ng + f Nq: in the realization mode of the
// assessed building f is the first packed factor of project value 7.8 as
// the model decodes it (Int(v / 1000000) / 100, at least 0.3): the demo's
// 30100070 gives 0.30 and 20 + 3 = 23.00; 20100100 gives 0.20, raised to
// 0.3, and 23.00 again; 50100100 gives 0.50 and 20 + 5 = 25.00; in the
// corrosion mode f = 1 and 30.00. The ratio: the
// panels' survey has no corrosion, so 1 − 20/100 = 0.80 in the realization
// mode and 1.00 in the corrosion mode.
TEST_F(ExistingRebarPanelRowsTest, PanelCapacitiesAxialLoadAndRatio) {
    ASSERT_TRUE(rt::Files.IsOpen(CapacityWallFileNumber));
    ASSERT_GE(model::ResultFiles.PanelRecordCount, 2);
    EditFirstPanel();
    struct Case {
        int corrosion;
        std::int32_t packed;  // 0: as the project holds it
        const char* N;
        const char* ratio;
    } cases[] = {
        {0, 0, "23.00", "Asr=0.80 As"},
        {0, 20100100, "23.00", "Asr=0.80 As"},
        {0, 50100100, "25.00", "Asr=0.80 As"},
        {1, 0, "30.00", "Asr=1.00 As"},
    };
    const std::int32_t packed = model::Model.StiffnessFactorsPacked;
    const float factor = model::Model.PackedFactor1;
    ASSERT_EQ(packed, 30100070);
    ASSERT_FLOAT_EQ(factor, 0.3f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.packed);
        model::Model.OptionBit2 = c.corrosion;
        model::Model.StiffnessFactorsPacked = c.packed == 0 ? packed : c.packed;
        // The model's decode of the packed value (the start-up's).
        model::Model.PackedFactor1 = std::max(static_cast<float>(model::Model.StiffnessFactorsPacked / 1000000) / 100.0f, 0.3f);
        const std::string text = Text();
        const std::vector<std::string> first = PanelRow(text, 1), second = PanelRow(text, 2);
        ASSERT_GE(first.size(), 8u);
        ASSERT_GE(second.size(), 8u);
        EXPECT_EQ(first[4], " " + std::string(c.ratio) + " ");
        EXPECT_EQ(first[5], "   " + std::string(c.N) + " ");
        EXPECT_EQ(first[6], "   15.00 ");
        EXPECT_EQ(first[7], "    6.00 ");
        EXPECT_EQ(second[4], " " + std::string(c.ratio) + " ");
        EXPECT_EQ(second[6], "  202.00 ");
        EXPECT_EQ(second[7], "  204.00 ");
    }
    model::Model.StiffnessFactorsPacked = packed;
    model::Model.PackedFactor1 = factor;
}

// Worked by hand: in the realization mode a column's bars are reduced by
// the column value, a wall's (a row whose wall direction is set) by the
// wall value: the plain column S101 with its survey's 10 % corrosion
// 0.90 x (1 − 10/100) = 0.81, the polygon wall (no corrosion) 1 − 20/100 =
// 0.80; in the corrosion mode the corrosion alone, 0.90 and 1.00.
TEST_F(ExistingRebarPanelRowsTest, ColumnAndWallRatiosTakeTheirOwnShortfall) {
    using C = model::VerticalMemberRecord;
    const model::ProjectModel& m = model::Model;
    std::int32_t wall = 0;
    for (std::int32_t c = m.ColumnTotal; c > m.ColumnCount && wall == 0; --c)
        if (ColumnSectionKind(c) == 3) wall = c;
    ASSERT_GT(wall, 0);
    C r;
    rt::Get(model::ColumnFileNo, wall, r);
    ASSERT_NE(r.Get(C::WallDirection), 0);
    rt::Get(model::ColumnFileNo, 1, r);
    ASSERT_EQ(r.Get(C::WallDirection), 0);
    const std::string column = "S" + column_wall::MemberLabel(m.ColumnTable[1].Number, m.ColumnDivisor);
    for (const auto& [corrosion, columnRatio, wallRatio] :
         {std::tuple{0, " Asr=0.81 As ", " Asr=0.80 As "}, std::tuple{1, " Asr=0.90 As ", " Asr=1.00 As "}}) {
        SCOPED_TRACE(corrosion);
        model::Model.OptionBit2 = corrosion;
        int columns = 0, walls = 0;
        for (const std::string& l : Lines(Text())) {
            const std::vector<std::string> v = Cells(l);
            if (v.size() < 8) continue;
            if (v[2] == " POLYGON ") {
                ++walls;
                EXPECT_EQ(v[4], wallRatio) << l;
            } else if (v[1].rfind(column + " ", 0) == 0) {
                ++columns;
                EXPECT_EQ(v[4], columnRatio) << l;
            }
        }
        EXPECT_EQ(columns, 1);
        EXPECT_EQ(walls, 1);
    }
}

// A masonry building: the panels' material is of steel class 6, so their
// rows read the masonry text with zero capacities and a blank ratio cell,
// the first two panels' recorded bars notwithstanding; their Nd stays
// (the first panel's 20 + 0.3 x 10 = 23.00).
class ExistingRebarMasonryPanelsTest : public ExistingRebarPanelRowsTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = ExistingRebarPanelRowsTest::Spec();
        s.masonry = true;
        s.capacityBranches = true;
        return s;
    }
};

TEST_F(ExistingRebarMasonryPanelsTest, MasonryPanelsPrintNoBarsNorCapacities) {
    EditFirstPanel();
    for (const int english : {0, 1}) {
        common::Language.EnglishFlag = static_cast<std::uint8_t>(english);
        const std::string text = Text();
        for (std::int32_t w = 1; w <= 2; ++w) {
            SCOPED_TRACE(w);
            const std::vector<std::string> v = PanelRow(text, w);
            ASSERT_GE(v.size(), 8u);
            EXPECT_EQ(v[3].rfind(english ? "MASONRY WALL " : " YIĞMA DUVAR ", 0), 0u) << v[3];
            EXPECT_EQ(v[4], std::string(13, ' '));
            EXPECT_EQ(v[6], "    0.00 ");
            EXPECT_EQ(v[7], "    0.00 ");
            if (w == 1) {
                EXPECT_EQ(v[5], "   23.00 ");
            }
        }
    }
}

// The general tab's job to the printer (a PDF): the chapter's page, read
// back by pdftotext, and its picture by pdftoppm.
TEST_F(ExistingRebarTest, PrintedPage) {
    const std::string pdf = dir.File("EXISTING.pdf");
    std::string message;
    ASSERT_TRUE(RunHeadlessJob(pdf, 0, message)) << message;
    int page = 0;
    for (int p = 1; p <= 60 && page == 0; ++p)
        if (CommandOutput("pdftotext -f " + std::to_string(p) + " -l " + std::to_string(p) + " '" + pdf + "' - 2>/dev/null")
                .find("DONATILARI") != std::string::npos)
            page = p;
    ASSERT_GT(page, 0);
    const std::string text = CommandOutput("pdftotext -layout -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" + pdf + "' - 2>/dev/null");
    EXPECT_NE(text.find("Asr=1.00"), std::string::npos) << text;
    EXPECT_NE(text.find("11.48"), std::string::npos);
    if (const char* keep = std::getenv("ZOV_KEEP_PNG"))
        CommandOutput("pdftoppm -f " + std::to_string(page) + " -l " + std::to_string(page) + " -r 80 -png -singlefile '" + pdf + "' '" +
                      keep + "'");
}

}  // namespace
}  // namespace dralip::test
