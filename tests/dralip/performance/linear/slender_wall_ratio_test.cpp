// The slender wall's rows of the capacity ratio table, on the demo's wall
// stack of the left Y line above the basement made 2 m long: its moment
// demand with the end column's couple against its moment capacity under both
// ratio methods and both axial-force options, the ratio r = |Md| / capacity
// and its zone, the kind of r on the Hw/Lw line, the shear magnification
// under the seismic code that asks for it (on the wall's own direction only),
// the kind of r at Hw/Lw exactly 2 and just below it, the upper panel's
// window taken off its section, and the corrosion and the wall bar loss of
// the surveyed panel on its shear capacity.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "../../chapters/slab_beam/slab_beam_fixture.h"
#include "wall_row_section.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/chapters/shear_punching/wall_shear_factors.h"
#include "dralip/performance/linear/balanced_moment_performance.h"
#include "dralip/performance/linear/capacity_ratio_tables.h"
#include "dralip/performance/linear/capacity_schedules.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/performance/linear/member_capacities.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"

namespace dralip::test {
namespace {

using namespace dralip::linear;
using VM = model::VerticalMemberRecord;
using B = model::BeamRecord;

// The load case values of one force array of the wall's record: G, Q and the
// two earthquake cases of its direction; the others 0.
struct CaseForces {
    float g, q, e1, e2;
};

// Record n of `file` read, changed by `change` and written back.
template <class R, class Change>
void EditRecord(int file, std::int32_t n, Change change) {
    R r;
    rt::Get(file, n, r);
    change(r);
    rt::Put(file, n, r);
}

class SlenderWallRowsOnDemo : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = s.capacityRun = s.panelChecks = s.linearSchedules = s.linearSlenderWall = true;
        return s;
    }
    // The member capacities, then what the report prints before the ratio
    // tables (the balanced capacities and the schedules), as a report runs
    // them; the settings store emptied.
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        ComputeMemberCapacities(2);
        (void)PrintText([] { PrintBalancedMomentPerformance(2, 0); PrintCapacitySchedules(2); });
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        wall = LowerPanel();
        ASSERT_GT(wall, 0);
        VM r;
        rt::Get(model::PanelFileNo, wall, r);
        panel = r.Get(VM::PanelLink);
        upper = r.Get(VM::MemberAbove);
        ASSERT_GT(upper, 0);
        B beam;
        rt::Get(model::BeamFileNo, panel, beam);
        column = beam.Get(B::StartColumn);
        ASSERT_GT(column, 0);
        ASSERT_EQ(beam.Get(B::EndColumn), 0);
        SetSectionAndForces();
    }
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        SlabBeamFixture::TearDown();
    }
    // The lowest panel of the stack: the one whose line ends at the plan's
    // last axis of the second family, with no panel below it.
    static std::int32_t LowerPanel() {
        const model::ProjectModel& m = model::Model;
        for (std::int32_t w = 1; w <= model::ResultFiles.PanelRecordCount; ++w) {
            VM r;
            rt::Get(model::PanelFileNo, w, r);
            const std::int32_t b = r.Get(VM::PanelLink);
            if (m.BeamTable.InRange(b) && b >= 1 && m.BeamTable[b].EndAxis == 2000 + m.YAxisCount && r.Get(VM::MemberBelow) == 0) return w;
        }
        return 0;
    }
    static void SetCases(VM& r, model::CaseArray a, int first, const CaseForces& f) {
        for (int k = 1; k <= 22; ++k) r.Set(a, k, 0.0f);
        r.Set(a, 1, f.g);
        r.Set(a, 2, f.q);
        r.Set(a, first, f.e1);
        r.Set(a, first + 1, f.e2);
    }
    // The panel's section and bars as the wall rows worked by hand take them
    // (wall_row_section.h), of the project's default material; moments in
    // t·m, the seismic factors 0.5, the report in English. The wall's
    // forces, its capacity moments and axial forces of the four cases and
    // the end column's axial forces of the cases 1 and 3.
    void SetSectionAndForces() {
        SetWallRowSection(wall).MaterialNumber = 0;
        common::NumberText.MomentUnitFactor = 1;
        common::Language.EnglishFlag = 1;
        EditRecord<VM>(model::PanelFileNo, wall, [](VM& r) {
            SetCases(r, VM::AxialForce, 9, {50, 10, 0, 0});
            SetCases(r, VM::ShearX, 9, {1, 0, 10, -8});
            SetCases(r, VM::ShearY, 11, {26, 8, 40, -36});
            SetCases(r, VM::TopMomentX, 9, {2, 1, 4, -6});
            SetCases(r, VM::BottomMomentX, 9, {0, 0, 2, 2.4f});
            SetCases(r, VM::TopMomentY, 11, {10, 4, 30, -32});
            SetCases(r, VM::BottomMomentY, 11, {-20, -10, -50, 48});
        });
        CapacityRunValues.SeismicFactorX = CapacityRunValues.SeismicFactorY = 0.5;
        WallCapacityRow& state = LinearCapacity.WallCapacityTable.at(static_cast<std::size_t>(wall));
        state.WallMoment = {0, 5, 11, 580, 12};
        state.WallAxialForce = {0, 5, -5, 8, -8};
        ColumnCapacityRow& end = LinearCapacity.ColumnCapacityTable.at(static_cast<std::size_t>(column));
        end.AxialIncrement = {0, 60, 0, 80, 0};
    }
    static void SetNamed(const char* name, int value) {
        rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, name, std::to_string(value));
        model::LoadNamedSettingsFromStore();
    }
    // Both panels of the stack given the extensions `ext` at each end.
    void SetStackExtensions(float ext) {
        for (const std::int32_t w : {wall, upper}) {
            VM r;
            rt::Get(model::PanelFileNo, w, r);
            EditRecord<B>(model::BeamFileNo, r.Get(VM::PanelLink), [ext](B& beam) {
                beam.Set(B::StartSupportOuter, ext);
                beam.Set(B::EndSupportOuter, ext);
            });
        }
    }
    // The magnification ratio the wall's capacity routine hands back.
    double MagnificationRatio() const {
        double ratio = 0, factor = 0, hwlw = 0;
        std::int16_t caseX = 0, caseY = 0;
        shear_punching::PanelShearFactors(wall, 0, ratio, factor, caseX, caseY, hwlw);
        return ratio;
    }
    // The wall's four rows and its Hw/Lw line, printed.
    std::vector<std::string> WallLines() {
        const std::vector<std::string> lines = Lines(PrintText([] { PrintCapacityRatioTables(2); }));
        const model::BeamEntry& e = model::Model.BeamTable[panel];
        const std::string label = "\xA1P" + (seismic::MemberLabel(e.Number, model::Model.BeamDivisor) + "   ").substr(0, 6) + "\xA1-X\xA1";
        for (std::size_t i = 0; i + 4 < lines.size(); ++i)
            if (lines[i].find(label) != std::string::npos) return {lines.begin() + static_cast<long>(i), lines.begin() + static_cast<long>(i) + 5};
        ADD_FAILURE() << "no rows of the wall";
        return std::vector<std::string>(5);
    }
    static std::string Field(double v, int width, int decimals) {
        char text[32];
        std::snprintf(text, sizeof text, "%*.*f", width, decimals, v);
        return text;
    }
    std::int32_t wall = 0, upper = 0, panel = 0, column = 0;
};

// The demo's stack: its lines run 2 m from the corner column along Y (x =
// 0) to an axis of their own, plus the demo's extensions of 0.15 m at both
// ends, so Lw = 2.3 m; its top is the roof at 9 m and the basement level 3 m,
// so Hw = 9 − 3 = 6 m and Hw/Lw = 6 / 2.3 = 2.609 ("2.61"), at least 2: r =
// |Md| / capacity and "> r=Md/Mr".
// The lower panel (storey 2, centre x 0, y 1 m) with its forces as set above,
// the seismic factors 0.5 and n = 0.5:
//   X (the first end governs, 6 · 0.5 = 3 > 2.4 · 0.5 = 1.2): MEX = 3 (the
//   end column stands at x 0 as the wall does, so its X couple is 0); MG = 2
//   + 0.5 · 1 = 2.5 at that end.
//   Y (the second end governs, 50 · 0.5 = 25 > 32 · 0.5 = 16): MEY = 25 +
//   |(0 − 1) · NY · 0.5|, NY the end column's axial force of case 3 at the
//   capacity limit (80: couple 40, MEY 65; 0: no couple, MEY 25) or, under
//   the analysis' axial forces, its ".COL" case 11 (set to 60: couple 30,
//   MEY 55); MG = −20 + 0.5 · (−10) = −25 at that end.
//   Method 0: Md = u · MG + ME against Mr; method 1: Md = ME against Mr − u ·
//   MG; Mr 5, 11, 580 and 12 in the four cases. With NY 80:
//     −X: 0: −2.5 + 3 = 0.5 / 5 = 0.10;   1: 3 / (5 + 2.5) = 3 / 7.5 = 0.40
//     +X: 0:  2.5 + 3 = 5.5 / 11 = 0.50;  1: 3 / (11 − 2.5) = 3 / 8.5 = 0.35
//     −Y: 0:  25 + 65 = 90 / 580 = 0.16;  1: 65 / (580 − 25) = 65 / 555 = 0.12
//     +Y: 0: −25 + 65 = 40 / 12 = 3.33;   1: 65 / (12 + 25) = 65 / 37 = 1.76
//   With NY 0 (method 0): −Y 50 / 580 = 0.09, +Y 0 / 12 = 0; with ".COL" 60
//   (method 0): −Y 80 / 580 = 0.14, +Y 30 / 12 = 2.50. A stored method of
//   2 is method 1 ("non-zero"), as the beam rows and the heading take it.
// One end column only: unconfined, limits 2 / 4 / 6, so r 3.33 and 2.50 are
// BH ("LS") and every other case MH ("IO") at the storey's drift class 1; H
// = (3 + 1.0) / 2 = 2 m, so the case shear u · Mr / H is −2.5, 5.5, −290 and
// 6 at the capacity limit.
TEST_F(SlenderWallRowsOnDemo, TheMomentRatioOfEachCaseByBothMethods) {
    VM col;
    rt::Get(model::ColumnFileNo, column, col);
    VM r;
    rt::Get(model::PanelFileNo, wall, r);
    ASSERT_EQ(col.Get(VM::PlanX), 0.0f);
    ASSERT_EQ(col.Get(VM::PlanY), 0.0f);
    ASSERT_EQ(r.Get(VM::PlanX), 0.0f);
    ASSERT_EQ(r.Get(VM::PlanY), 1.0f);
    EditRecord<VM>(model::ColumnFileNo, column, [](VM& c) { c.Set(VM::AxialForce, 11, 60.0f); });
    struct Row {
        const char* md;
        const char* capacity;
        const char* r;
        const char* zone;
    };
    const struct {
        const char* what;
        int method, axialOption;
        float NY;
        Row rows[4];
    } runs[] = {
        {"method 0", 0, 0, 80,
         {{"0.50", "5.00", "0.10", "IO"}, {"5.50", "11.00", "0.50", "IO"}, {"90.00", "580.00", "0.16", "IO"}, {"40.00", "12.00", "3.33", "LS"}}},
        {"method 1", 1, 0, 80,
         {{"3.00", "7.50", "0.40", "IO"}, {"3.00", "8.50", "0.35", "IO"}, {"65.00", "555.00", "0.12", "IO"}, {"65.00", "37.00", "1.76", "IO"}}},
        {"any value but 0 is method 1", 2, 0, 80,
         {{"3.00", "7.50", "0.40", "IO"}, {"3.00", "8.50", "0.35", "IO"}, {"65.00", "555.00", "0.12", "IO"}, {"65.00", "37.00", "1.76", "IO"}}},
        {"no couple", 0, 0, 0,
         {{"0.50", "5.00", "0.10", "IO"}, {"5.50", "11.00", "0.50", "IO"}, {"50.00", "580.00", "0.09", "IO"}, {"0.00", "12.00", "0.00", "IO"}}},
        {"the analysis' axial forces", 0, 1, 80,
         {{"0.50", "5.00", "0.10", "IO"}, {"5.50", "11.00", "0.50", "IO"}, {"80.00", "580.00", "0.14", "IO"}, {"30.00", "12.00", "2.50", "LS"}}},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.what);
        SetNamed("CapacityRatioMethod", run.method);
        SetNamed("CapacityAnalysisAxialForces", run.axialOption);
        LinearCapacity.ColumnCapacityTable.at(static_cast<std::size_t>(column)).AxialIncrement[3] = run.NY;
        const std::vector<std::string> lines = WallLines();
        const std::int32_t s = r.Get(VM::DiaphragmRow);
        ASSERT_EQ(RatioRun.StoreyDriftDamageX[s], 1);
        ASSERT_EQ(RatioRun.StoreyDriftDamageY[s], 1);
        for (std::size_t k = 0; k < 4; ++k) {
            const Row& c = run.rows[k];
            const std::string cells = "\xA1" + std::string(9 - std::string(c.md).size(), ' ') + c.md + "\xA1" +
                                      std::string(9 - std::string(c.capacity).size(), ' ') + c.capacity + "\xA1 " + c.r +
                                      "\xA1" "2.00\xA1" "4.00\xA1" "6.00\xA1  " + c.zone + " \xA1";
            EXPECT_NE(lines[k].find(cells), std::string::npos) << k + 1 << ": " << lines[k] << "\n" << cells;
        }
        EXPECT_EQ(lines[2].find("\xA1" "Conf.\xF1 "), 0u) << lines[2];
        EXPECT_NE(lines[4].find("\xA1Hw/Lw=2.61\xA1> r=Md/Mr\xA1"), std::string::npos) << lines[4];
        if (run.axialOption == 0) {
            const WallCapacityRow& state = LinearCapacity.WallCapacityTable.at(static_cast<std::size_t>(wall));
            const float shears[5] = {0, -2.5f, 5.5f, -290, 6};
            for (std::size_t k = 1; k <= 4; ++k) EXPECT_FLOAT_EQ(state.WallShear[k], shears[k]) << k;
        }
    }
}

// The shear demand Ve = min(|Vg + u · α · f · VE / 2|, |Vg + u · f · VE|),
// the seismic factor f 0.5, n 0.5: Y: Vg = 26 + 0.5 · 8 = 30, VE = 40 (so f
// · VE = 20); X: Vg = 1, VE = 10. Under seismic code 5 the slender wall
// takes α = the ratio its capacity routine hands back over 1.4 (at least 1)
// on its own direction, Y (its line on an axis of the first family); that
// ratio lies between 2.8 and 5.6 here (2 < α < 4):
//   −Y: min(|30 − 10 α|, |30 − 20| = 10) = |30 − 10 α|;
//   +Y: min(30 + 10 α, 30 + 20) = 50;
// its X cases keep α = 1: −X min(|1 − 2.5|, |1 − 5|) = 1.50, +X min(3.5, 6)
// = 3.50. Under code 4 α = 1 in both directions: −Y min(20, 10) = 10.00, +Y
// min(40, 50) = 40.00. The printed Vr: Ach = 25 · 230 = 5750 cm², Vc = 0.65
// · 1.106 √250 · 5750 / 1000 = 65.359 t; along Y 2 legs, VsY = 2 · 0.785 ·
// 230 · 4200 / 20 / 1000 = 75.831, Vr 141.19; across it Int(230 / 25) + 1 =
// 10 legs, VsX = 10 · 0.785 · 25 · 4200 / 20 / 1000 = 41.213, Vr 106.57
// (Vmax = 0.22 · 5750 · 250 / 1000 = 316.25 above both).
TEST_F(SlenderWallRowsOnDemo, TheMagnificationOnTheWallsOwnDirectionUnderCodeFive) {
    const struct {
        int code;
        bool magnified;
    } runs[] = {{5, true}, {4, false}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.code);
        model::Options.Value[22][3] = run.code;
        const double ratio = MagnificationRatio();
        ASSERT_GT(ratio, 2.8);
        ASSERT_LT(ratio, 5.6);
        const std::string minusY = run.magnified ? Field(std::fabs(30 - 10 * ratio / 1.4), 8, 2) : "   10.00";
        const std::string ve[4] = {"    1.50", "    3.50", minusY, run.magnified ? "   50.00" : "   40.00"};
        const std::string vr[4] = {"  106.57", "  106.57", "  141.19", "  141.19"};
        const std::vector<std::string> lines = WallLines();
        for (std::size_t k = 0; k < 4; ++k)
            EXPECT_NE(lines[k].find("\xA1" + ve[k] + "\xA1" + vr[k] + "\xA1" "DC\xA1"), std::string::npos) << k + 1 << ": " << lines[k];
    }
}

// The kind of r at the bound, under code 5 and method 0: both panels'
// extensions 0.5 m make Lw = 2 + 1 = 3 m and Hw/Lw = 6 / 3 = 2 exactly: the
// moment ratio (−Y 90 / 580 = 0.16, +Y 40 / 12 = 3.33, as above), "> r=Md/Mr"
// and the magnified −Y shear |30 − 10 α| (α over 2 again). Extensions of
// 0.51 m make Lw = 3.02 m and Hw/Lw = 6 / 3.02 = 1.987 ("1.99"): r = Ve / Vr
// and "> r=Vd/Vr", with α = 1: −Y Ve 10.00 and +Y 40.00 against Vr = 0.65 ·
// 1.106 √250 · 7550 / 1000 + 2 · 0.785 · 302 · 4200 / 20 / 1000 = 85.819 +
// 99.569 = 185.39 (Ach = 25 · 302 cm²): r = 10 / 185.39 = 0.05 and 40 /
// 185.39 = 0.22.
TEST_F(SlenderWallRowsOnDemo, TheKindOfRatioAtHwLwTwoAndJustBelow) {
    model::Options.Value[22][3] = 5;
    const struct {
        float extension;
        const char* hwlw;
        const char* kind;
        const char* r3;
        const char* r4;
        bool magnified;
    } cases[] = {
        {0.5f, "2.00", "> r=Md/Mr", "0.16", "3.33", true},
        {0.51f, "1.99", "> r=Vd/Vr", "0.05", "0.22", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hwlw);
        SetStackExtensions(c.extension);
        std::string minusY = "   10.00";
        if (c.magnified) {
            const double ratio = MagnificationRatio();
            ASSERT_GT(ratio, 2.8);
            ASSERT_LT(ratio, 5.6);
            minusY = Field(std::fabs(30 - 10 * ratio / 1.4), 8, 2);
        }
        const std::vector<std::string> lines = WallLines();
        EXPECT_NE(lines[4].find(std::string("\xA1Hw/Lw=") + c.hwlw + "\xA1" + c.kind + "\xA1"), std::string::npos) << lines[4];
        EXPECT_NE(lines[2].find("\xA1-Y\xA1" + minusY + "\xA1"), std::string::npos) << lines[2];
        EXPECT_NE(lines[2].find(std::string("\xA1 ") + c.r3 + "\xA1"), std::string::npos) << lines[2];
        EXPECT_NE(lines[3].find(std::string("\xA1 ") + c.r4 + "\xA1"), std::string::npos) << lines[3];
    }
}

// The window of the stack's upper panel (storey 3), read from the project
// text's opening table: 60 cm wide on the panel's 25 cm line, so Ach = 25 ·
// 230 − 25 · 60 = 5750 − 1500 = 4250 cm²; the same entry as a kind-1 opening
// (not a wall opening) leaves Ach = 5750. With the panel's section, bars and
// forces as the lower panel's above, code 4 (α = 1) and n = 0.5, fc 250, fct
// = 1.106 √250 = 17.487:
//   Vc = 0.65 · 17.487 · Ach / 1000: 48.309 (4250), 65.359 (5750);
//   Vr along Y = Vc + 75.831: 124.14, 141.19; across (X) = Vc + 41.213:
//   89.52, 106.57; Vmax = 0.22 · Ach · 250 / 1000 = 233.75, 316.25 (above
//   both, so the printed Vr is Vr);
//   N = 50 + 0.5 · 10 + (5, −5, 8, −8) = 60, 50, 63, 47, N / (Ac.fc) = 1000
//   N / Ach / 250: 4250: 0.056, 0.047, 0.059, 0.044; 5750: 0.042, 0.035,
//   0.044, 0.033;
//   Ve 1.50, 3.50, 10.00, 40.00, V / (Ac.fct) = 1000 Ve / Ach / 17.487: 4250:
//   0.020, 0.047, 0.135, 0.538; 5750: 0.015, 0.035, 0.099, 0.398.
TEST_F(SlenderWallRowsOnDemo, TheUpperPanelsWindowTakenOffItsSection) {
    const std::int32_t upperPanel = [this] {
        VM r;
        rt::Get(model::PanelFileNo, upper, r);
        return r.Get(VM::PanelLink);
    }();
    model::OpeningEntry* window = nullptr;
    for (long i = 1; i <= decltype(model::Model.OpeningTable)::Upper && model::Model.OpeningTable[i].V1 != 0; ++i)
        if (model::Model.OpeningTable[i].V1 == upperPanel) window = &model::Model.OpeningTable[i];
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->V2, 2);
    ASSERT_EQ(window->V4, 60);
    wall = upper;
    panel = upperPanel;
    SetSectionAndForces();
    model::Options.Value[22][3] = 4;
    struct Cells {
        const char* vr;
        const char* n;
        const char* axial;
        const char* shear;
    };
    const struct {
        const char* what;
        std::uint8_t kind;
        Cells rows[4];
    } runs[] = {
        {"a wall opening", 2,
         {{"89.52", "60.00", "0.056", "0.020"}, {"89.52", "50.00", "0.047", "0.047"}, {"124.14", "63.00", "0.059", "0.135"},
          {"124.14", "47.00", "0.044", "0.538"}}},
        {"an opening of another kind", 1,
         {{"106.57", "60.00", "0.042", "0.015"}, {"106.57", "50.00", "0.035", "0.035"}, {"141.19", "63.00", "0.044", "0.099"},
          {"141.19", "47.00", "0.033", "0.398"}}},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.what);
        window->V2 = run.kind;
        const std::vector<std::string> lines = WallLines();
        for (std::size_t k = 0; k < 4; ++k) {
            const Cells& c = run.rows[k];
            const std::string cells = "\xA1" + Field(std::stod(c.vr), 8, 2) + "\xA1" "DC\xA1" + Field(std::stod(c.n), 8, 2) + "\xA1" +
                                      Field(std::stod(c.axial), 8, 3) + " \xA1 " + Field(std::stod(c.shear), 8, 3) + " \xA1";
            EXPECT_NE(lines[k].find(cells), std::string::npos) << k + 1 << ": " << lines[k] << "\n" << cells;
        }
    }
}

// The slender wall of the existing building's material, its bars read from
// the survey of the existing panels.
class SurveyedSlenderWallRowsOnDemo : public SlenderWallRowsOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = SlenderWallRowsOnDemo::Spec();
        s.panelSurvey = true;
        return s;
    }
};

// The lower panel of the existing building's concrete (C16: fc 160, fct =
// 1.106 √160 = 13.990) and plain bars (fy 2200), with the survey's ties ø8 at
// 20 cm (0.00785 · 64 = 0.5024 cm² a leg) and its corrosion loss of 10 %,
// the knowledge level factor 0.9 and code 4 (α = 1). kc = (1 − 10 / 100) ·
// (1 − wall bar loss / 100): 0.9 with no loss, 0.9 · 0.85 = 0.765 with a
// wall bar loss (option 12.7) of 15 %; the columns' bar loss (option 6.6)
// is not the wall's and leaves kc 0.9.
//   Vc = 0.65 · 13.990 · 25 · 230 / 1000 = 52.287;
//   along Y 2 legs: Vs = 2 · 0.5024 · 230 · 2200 / 20 / 1000 = 25.421;
//   across (X) Int(230 / (2.5 · 8)) + 1 = 12 legs: Vs = 12 · 0.5024 · 25 ·
//   2200 / 20 / 1000 = 16.579;
//   Vr = (Vc + kc · Vs) · 0.9: kc 0.9: X (52.287 + 14.921) · 0.9 = 60.49, Y
//   (52.287 + 22.879) · 0.9 = 67.65; kc 0.765: X (52.287 + 12.683) · 0.9 =
//   58.47, Y (52.287 + 19.447) · 0.9 = 64.56 (Vmax = 0.22 · 5750 · 160 /
//   1000 = 202.4 above all).
// The Hw/Lw line prints the corrosion, "%10".
TEST_F(SurveyedSlenderWallRowsOnDemo, TheCorrosionAndTheWallBarLossOnTheShearCapacity) {
    model::ProjectModel& m = model::Model;
    m.BeamTable[panel].MaterialNumber = 1;
    model::Options.Value[22][3] = 4;
    const struct {
        const char* what;
        float wallLoss, columnLoss;
        const char* vrX;
        const char* vrY;
    } runs[] = {
        {"no bar loss", 0, 0, "   60.49", "   67.65"},
        {"the wall bar loss", 15, 0, "   58.47", "   64.56"},
        {"the columns' bar loss", 0, 15, "   60.49", "   67.65"},
    };
    const std::string ve[4] = {"    1.50", "    3.50", "   10.00", "   40.00"};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.what);
        m.Setting12_7 = run.wallLoss;
        m.Setting6_6 = run.columnLoss;
        const std::vector<std::string> lines = WallLines();
        for (std::size_t k = 0; k < 4; ++k)
            EXPECT_NE(lines[k].find("\xA1" + ve[k] + "\xA1" + (k < 2 ? run.vrX : run.vrY) + "\xA1" "DC\xA1"), std::string::npos)
                << k + 1 << ": " << lines[k];
        EXPECT_EQ(lines[4].find("\xA1" "Corrosion \xA1   %10  \xA1"), 0u) << lines[4];
    }
}

}  // namespace
}  // namespace dralip::test
