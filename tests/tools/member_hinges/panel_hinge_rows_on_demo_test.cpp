// The wall panels' rows of both plastic-hinge reports on the demo whose
// survey holds the panels' own end and web bars: the bar area of the note,
// the yield curvature and the moment capacity of the bending direction across
// the wall, where no end column adds to them, worked by hand from the bars;
// in the linear report, the yield rotations across the wall with the sign of
// the wall's own earthquake moments, and the angle of the panel's axis in
// both axis families; in both reports the panels' shear-stress reduction of
// the concrete strain limits, switched on by the project's options file, and
// the plain-bar increase of the steel strains from the settings store.

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/settings.h"
#include "platform/rt/filetable.h"
#include "tools/member_hinges/surveyed_panels_demo.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/performance/hinge_performance_panels.h"
#include "virmon/performance/hinge_performance_report.h"
#include "virmon/performance/linear_hinge_report.h"
#include "virmon/performance/performance_inputs.h"
#include "virmon/seismic/report_lines.h"

namespace virmon::test {
namespace {

using VM = VerticalMemberRecord;

// The cells of a table row after its 15-character note, between its "¡"
// rules: 1 direction, 2 section, 3 Nd, 4 Md, 5 Mr, 6 theta, 7 phiy, 8 phi.
std::vector<std::string> Cells(const std::string& line) {
    const std::string row = line.substr(15);
    std::vector<std::string> c;
    std::size_t at = 0;
    for (std::size_t next; (next = row.find('\xA1', at)) != std::string::npos; at = next + 1) c.push_back(row.substr(at, next - at));
    c.push_back(row.substr(at));
    return c;
}

// The sixteen rows of the panel of member number `number`, from its label row on.
std::vector<std::string> PanelRows(const ReportLineList& out, std::int32_t number) {
    const std::string label = ("\xA1P" + std::to_string(number) + std::string(15, ' ')).substr(0, 15) + "\xA1-X\xA1";
    std::vector<std::string> rows;
    bool in = false;
    for (const auto& [text, colour] : out.lines) {
        if (text.rfind(label, 0) == 0) in = true;
        if (!in) continue;
        if (text.size() > 16 && text[15] == '\xA1' && (text[16] == '-' || text[16] == '+')) rows.push_back(text);
        if (rows.size() == 16) break;
    }
    return rows;
}

// The demo's top-storey panels, worked by hand. Both are 30 cm thick with
// the end offsets 0.15 m at each end: the X panel P301 (second axis family,
// 2001) on a 5 m bay, section 470 x 30 cm; the Y panel P310 (first family,
// 1001) on a 4 m bay, section 30 x 370 cm. The survey gives each the
// designed bars: two end zones of 6 bars of 16 mm and web bars of 10 mm,
// (500 - 80)/20 + 1 = 22 and (400 - 80)/20 + 1 = 17 a face; and 8 mm ties at
// 20 cm in both spacings, 10 % corrosion.
//   As = 12 x 16²/127.3 + 44 x 10²/127.3 = 24.132 + 34.564 = 58.70 cm²
//   As = 12 x 16²/127.3 + 34 x 10²/127.3 = 24.132 + 26.709 = 50.84 cm²
// Across the wall every bar lies 12 cm from the middle (cover 3), half of
// them on each face: A = (12 x 256 + 44 x 100)/127.38/2 = 29.330 cm² and
// (12 x 256 + 34 x 100)/127.38/2 = 25.404 cm² a face. The panel's axial
// force is its dead load alone (no live load, no earthquake force in the
// demo's records): 9.375 t and 7.5 t.
// Yield curvature (C16 of 160 kg/cm², S220 of 2200 kg/cm²): the neutral axis
// c balances 0.85 x 160 x (0.85 c x width) + A x 6000 (1 - 3/c) - A x 2200 = N
// with the far face yielding: 54332 c² + 102077.5 c - 527932.8 = 0, c = 2.3163
// cm for P301; 42772 c² + 89036.3 c - 457277.4 = 0, c = 2.3906 cm for P310;
// phiy = 2200/2e6 x 100 / (30 - c) = 3.973 and 3.984 x 10⁻³ (1/m), against
// 3.688 x 10⁻³ for the bare section (c = N / (0.7225 x 160 x width)).
// Moment capacity across the wall: the same balance by the halving search
// from x = 0.3 x 30 in [0, 36] until the bracket is below 0.01 cm ends at
// x = 2.31592 cm (P301) and 2.38623 cm (P310), with M = Fc (15 - 0.85 x/2)
// + A sigma_top 12 - A sigma_bottom 12: 19.058 and 16.210 t m (the bare
// section: 1.355 and 1.066 t m). No end column adds to this direction.
// In the wall's plane (depth 470 and 370 cm, 30 cm wide) the bars lie along
// the length: end zones of 0.1 x the length (47 and 37 cm, above 20 cm and
// 1 x the thickness) with three rows of two 16 mm bars at each end, 0, 23.5
// and 47 cm (0, 18.5 and 37 cm) in from the bars' line 3 cm inside the end,
// and the pairs of web bars spread evenly between the end zones at
// 370/23 = 16.087 cm (290/18 = 16.111 cm). Each bar's stress
// ((y - 235)/x + 1) x 6000 capped at 2200 with y its place from the middle:
// the halving search ends at x = 31.2181 cm (P301) and 25.6261 cm (P310),
// M = 307.088 and 207.751 t m; the balancing neutral axis c = 31.215 and
// 25.625 cm gives phiy = 0.11/(470 - c) = 0.251 and 0.11/(370 - c) = 0.319
// x 10⁻³. With the end columns' capacities taken to 0 the in-plane rows show
// the section's capacity alone.
struct SurveyedPanel {
    std::int32_t number;
    const char* barArea;
    int acrossRow;  // the first row of the pair across the wall (0 X top, 2 Y top)
    double phiy, capacity;
    double inPlanePhiy, inPlaneCapacity;
    double length, inertia;  // Lw (m) and the inertia across the wall (m4)
};
const SurveyedPanel Panels[] = {
    // IY = 470 x 30³/12/1e8 = 0.010575; IX = 370 x 30³/12/1e8 = 0.008325
    {301, "\xA1\xE4" "As:58.7 cm\xB2", 2, 3.973, 19.058, 0.251, 307.088, 5.0, 0.010575},
    {310, "\xA1\xE4" "As:50.84 cm\xB2", 0, 3.984, 16.210, 0.319, 207.751, 4.0, 0.008325},
};

class PanelHingeRowsOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override { return SurveyedPanelsSpec(false); }
};

TEST_F(PanelHingeRowsOnDemo, APanelsRowsStandOnItsSurveyedBars) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    for (std::int32_t c = 1; c <= Model.ColumnTotal; ++c) {
        ColumnCapacityRecord cap;
        rt::Get(ColumnCapacityFileNo, c, cap);
        cap.Set(ColumnCapacityRecord::CurveAxialForce(10), 0.0f);
        cap.Set(ColumnCapacityRecord::CurveAxialForce(19), 0.0f);
        rt::Put(ColumnCapacityFileNo, c, cap);
    }
    ReportLineList out;
    RunNonlinearPlasticReport(out, 1);
    for (const SurveyedPanel& p : Panels) {
        // The axial force of the section analysis: G + Q of ".SWL" (the panels
        // carry no live load, so n drops out) and E of ".SW2".
        const std::int32_t u = PanelRecordOf(p.number);
        ASSERT_GT(u, 0) << p.number;
        VM wall, seismic;
        rt::Get(PanelFileNo, u, wall);
        rt::Get(Panel2FileNo, u, seismic);
        for (int J = 1; J <= 4; ++J)
            EXPECT_FLOAT_EQ(wall.Get(VM::AxialForce, 1) + wall.Get(VM::AxialForce, 2) + seismic.Get(VM::AxialForce, 8 + J),
                            p.number == 301 ? 9.375f : 7.5f);
        const std::vector<std::string> rows = PanelRows(out, p.number);
        ASSERT_EQ(rows.size(), 16u) << p.number;
        EXPECT_EQ(rows[4].substr(0, 15), (std::string(p.barArea) + "     ").substr(0, 15)) << rows[4];
        EXPECT_EQ(rows[5].substr(0, 15), "\xA1" "Aswx:1.01 cm\xB2 ") << rows[5];
        EXPECT_EQ(rows[7].substr(0, 15), "\xA1s  :20 cm     ") << rows[7];
        EXPECT_EQ(rows[8].substr(0, 15), "\xA1" "Corrosi.:%10  ") << rows[8];
        for (int r = 0; r < 16; ++r) {
            const bool across = r % 4 == p.acrossRow || r % 4 == p.acrossRow + 1;
            const std::vector<std::string> c = Cells(rows[static_cast<std::size_t>(r)]);
            ASSERT_EQ(c.size(), 13u) << rows[static_cast<std::size_t>(r)];
            EXPECT_NEAR(std::stod(c[5]), across ? p.capacity : p.inPlaneCapacity, 0.0015) << p.number << " " << rows[static_cast<std::size_t>(r)];
            EXPECT_NEAR(std::stod(c[7]), across ? p.phiy : p.inPlanePhiy, 0.0015) << p.number << " " << rows[static_cast<std::size_t>(r)];
        }
    }
}

// The linear report on the same demo.
class PanelLinearHingeRowsOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override { return SurveyedPanelsSpec(true); }
};

// The yield rotations across the wall, thy(k) = Lw/(3 E I) (Mc(k) - 0.5
// Mc(k')), take the sign of the wall's own earthquake moment of each end
// section: with both ends of the same sign |Mr - 0.5 Mr| = 0.5 Mr (both ends
// have the capacity Mr, no end column acting across the wall); with opposite
// signs |Mr + 0.5 Mr| = 1.5 Mr. So turning one end's moment round lowers the
// plastic rotation theta = chord - |joint term| - |thy| of both ends by
// Lw Mr/(3 E I), and turning both round leaves them as they were: with the
// concrete's E = 10 x the set's modulus (t/m²),
//   P301: 5.0 x 19.058 / (3 x 2.65e6 x 0.010575) = 1.133 x 10⁻³,
//   P310: 4.0 x 16.210 / (3 x 2.65e6 x 0.008325) = 0.980 x 10⁻³.
// Only the -X rows (slot 8) are changed.
TEST_F(PanelLinearHingeRowsOnDemo, TheYieldRotationsAcrossTheWallTakeTheSignOfItsMoments) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    // The panels' concrete: a modulus of 265000 kg/cm², E = 2.65e6 t/m².
    const double E = PerformanceInputs.ConcreteModulusBySet[1] * 10.0;
    ASSERT_DOUBLE_EQ(E, 2.65e6);
    struct Signs {
        double top, bottom;
        double lowered;  // times Lw Mr / (3 E I)
    };
    const Signs cases[] = {{1, 1, 0}, {-1, 1, 1}, {1, -1, 1}, {-1, -1, 0}};
    for (const SurveyedPanel& p : Panels) {
        const std::int32_t u = PanelRecordOf(p.number);
        ASSERT_GT(u, 0) << p.number;
        VM asBuilt;
        rt::Get(PanelFileNo, u, asBuilt);
        const rt::LoadCaseField top = p.acrossRow == 0 ? VM::TopMomentX : VM::TopMomentY;
        const rt::LoadCaseField bottom = p.acrossRow == 0 ? VM::BottomMomentX : VM::BottomMomentY;
        const auto rowsWith = [&](double topMoment, double bottomMoment) {
            VM w = asBuilt;
            w.Set(top, 9, static_cast<float>(topMoment));
            w.Set(bottom, 9, static_cast<float>(bottomMoment));
            rt::Put(PanelFileNo, u, w);
            ReportLineList out;
            RunLinearPlasticReport(out, 1);
            rt::Put(PanelFileNo, u, asBuilt);
            return PanelRows(out, p.number);
        };
        const auto theta = [&](const std::vector<std::string>& rows, int r) { return std::stod(Cells(rows[static_cast<std::size_t>(r)])[6]); };
        const std::vector<std::string> base = rowsWith(1, 1);
        ASSERT_EQ(base.size(), 16u) << p.number;
        const double step = p.length * p.capacity / (3 * E * p.inertia) * 1000;
        EXPECT_NEAR(step, p.number == 301 ? 1.1334 : 0.9797, 1e-4);
        for (const Signs& s : cases) {
            const std::vector<std::string> rows = rowsWith(s.top, s.bottom);
            ASSERT_EQ(rows.size(), 16u);
            for (int e = 0; e < 2; ++e) {
                const int r = p.acrossRow + e;
                EXPECT_NEAR(std::stod(Cells(rows[static_cast<std::size_t>(r)])[5]), p.capacity, 0.0015) << rows[static_cast<std::size_t>(r)];
                EXPECT_NEAR(theta(base, r) - theta(rows, r), s.lowered * step, 0.0015)
                    << p.number << " " << s.top << " " << s.bottom << "\n" << base[static_cast<std::size_t>(r)] << "\n"
                    << rows[static_cast<std::size_t>(r)];
            }
            // The rows of the other directions keep their rotations.
            for (int r = 4; r < 16; ++r) EXPECT_EQ(rows[static_cast<std::size_t>(r)], base[static_cast<std::size_t>(r)]) << r;
        }
    }
}

// The angle of the panel's axis in the joint terms: the arc tangent of the
// axis's slope for the Y panel's axis 1001 (first family), minus it for the X
// panel's axis 2001 (second family); slopes 0 (the demo's), 0.5 (atan 0.5 =
// 0.463648) and -0.25 (atan -0.25 = -0.244979).
TEST_F(PanelLinearHingeRowsOnDemo, ThePanelsAxisAngleTurnsWithItsAxisFamily) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    struct Case {
        std::int32_t number;
        float slope;
        double angle;
    };
    const Case cases[] = {{310, 0, 0}, {310, 0.5f, 0.463648}, {310, -0.25f, -0.244979},
                          {301, 0, 0}, {301, 0.5f, -0.463648}, {301, -0.25f, 0.244979}};
    for (const Case& c : cases) {
        const std::int32_t u = PanelRecordOf(c.number);
        ASSERT_GT(u, 0) << c.number;
        VM w;
        rt::Get(PanelFileNo, u, w);
        const std::int32_t axis = Model.BeamTable[w.Get(VM::PanelLink)].LineAxis;
        ASSERT_EQ(axis, c.number == 301 ? 2001 : 1001);
        common::AxisEntry& line = axis > 2000 ? common::Axes.YAxisTable[axis - 2000] : common::Axes.XAxisTable[axis - 1000];
        const float slope = line.Coefficient1;
        EXPECT_EQ(slope, 0.0f);
        line.Coefficient1 = c.slope;
        EXPECT_NEAR(PanelAxisAngle(axis), c.angle, 1e-6) << c.number << " " << c.slope;
        line.Coefficient1 = slope;
    }
}

// The row cells of a concrete or steel strain: its value x 1000 and its
// category code ("  1.682  IO").
double StrainOf(const std::string& cell) { return std::stod(cell); }
std::string CodeOf(const std::string& cell) { return cell.substr(cell.size() - 2); }

// The shear-stress reduction of the panels' concrete strain limits, bit
// value 2 of the options' performance checks (option 35.1), under the 2018
// code, whose concrete limits it scales: the IO limit 2.5 x f (per mille).
// The ratio is r = V x 1000 / (Ac x strength) with V = |V(G) + n V(Q) +
// R V(E)| of the row's own shear array, Vx for the X rows and Vy for the Y
// rows; f = 1 up to r = 0.65, 1 - (r - 0.65) x 0.5/0.65 up to 1.3, 0.5
// above. On the demo n = 0.3 (an existing building outside the risky-
// building rules) and Rx = Ry = 8; the cases put V(G) = 10 and V(Q) = 100 t
// (so 40 t of V) and an earthquake shear V(E) of the +Y direction on the
// top rows of that direction, whose concrete strains lie between the
// limits of f = 0.5 and f = 1 (in the nonlinear report from the demo's
// plastic rotation of 0.010 in that direction).
// The nonlinear report's strength is sqrt(fck) = sqrt(160) = 12.6491; with
// Ac = 470 x 30 = 14100 (P301) and 30 x 370 = 11100 cm² (P310)
// Ac x strength / 1000 = 178.3525 and 140.4051 t:
//   P301 X top, ec 1.682: V(E) 18: V = 40 + 144 = 184, r = 1.0317,
//     f = 0.7064, limit 1.766: IO; V(E) 20: V = 200, r = 1.1214, f = 0.6374,
//     limit 1.594: LS (the same with every shear turned round);
//     V(E) -20: V = |40 - 160| = 120, r = 0.6728, f = 0.9824: IO.
//   P301 Y top, ec 1.642: the same shears, IO, LS, LS, IO.
//   P310 X top, ec 1.692: V(E) 13: V = 144, r = 1.0256, f = 0.7111, limit
//     1.778: IO; V(E) 15: V = 160, r = 1.1396, f = 0.6234, limit 1.559: LS;
//     V(E) -15: V = 80, r = 0.5698, f = 1: IO.
//   P310 Y top, ec 1.522: V(E) 14: V = 152, r = 1.0826, f = 0.6672, limit
//     1.668: IO; V(E) 16: V = 168, r = 1.1965, f = 0.5796, limit 1.449: LS;
//     V(E) -16: V = 88, r = 0.6268, f = 1: IO.
// The linear report's strength is 1.106 x sqrt(fc) / gamma = 1.106 x
// 12.6491 / 1.5 = 9.3266 (fc = 160 in the ultimate-strength design, the
// concrete's material factor 1.5), Ac x strength / 1000 = 131.5052 and
// 103.5254 t. Its rows take the earthquake's axial force |N(E)| x Rx / 4 on
// the section; with N(E) = 500 t (P301) and 400 t (P310) of the +Y case the
// in-plane top rows reach a concrete strain in the band:
//   P301 X top, ec 1.669: V(E) 12: V = 136, r = 1.0342, f = 0.7045, limit
//     1.761: IO; V(E) 14: V = 152, r = 1.1558, f = 0.6109, limit 1.527: LS;
//     V(E) -14: V = 72, r = 0.5475, f = 1: IO.
//   P310 Y top, ec 1.720: V(E) 8: V = 104, r = 1.0046, f = 0.7272, limit
//     1.818: IO; V(E) 10: V = 120, r = 1.1591, f = 0.6084, limit 1.521: LS;
//     V(E) -10: V = 40, r = 0.3864, f = 1: IO.
// With the bit clear (35.1 = 5: columns and beams only) f = 1 and every
// case is IO. The concrete strain itself never changes.
struct ShearCase {
    std::int32_t number;
    int row;           // 12 the +Y X top row (Vx), 14 the +Y Y top row (Vy)
    double axial;      // N(E) of the +Y case put on the wall record; 0 keeps the demo's
    double strain;     // the row's concrete strain x 1000
    double sign;       // of V(G) and V(Q)
    double quake;      // V(E) of the +Y case, t
    const char* code;  // the concrete category with the reduction on
};
const ShearCase NonlinearShearCases[] = {
    {301, 12, 0, 1.682, 1, 18, "IO"}, {301, 12, 0, 1.682, 1, 20, "LS"}, {301, 12, 0, 1.682, -1, -20, "LS"}, {301, 12, 0, 1.682, 1, -20, "IO"},
    {301, 14, 0, 1.642, 1, 18, "IO"}, {301, 14, 0, 1.642, 1, 20, "LS"}, {301, 14, 0, 1.642, -1, -20, "LS"}, {301, 14, 0, 1.642, 1, -20, "IO"},
    {310, 12, 0, 1.692, 1, 13, "IO"}, {310, 12, 0, 1.692, 1, 15, "LS"}, {310, 12, 0, 1.692, -1, -15, "LS"}, {310, 12, 0, 1.692, 1, -15, "IO"},
    {310, 14, 0, 1.522, 1, 14, "IO"}, {310, 14, 0, 1.522, 1, 16, "LS"}, {310, 14, 0, 1.522, -1, -16, "LS"}, {310, 14, 0, 1.522, 1, -16, "IO"},
};
const ShearCase LinearShearCases[] = {
    {301, 12, 500, 1.669, 1, 12, "IO"}, {301, 12, 500, 1.669, 1, 14, "LS"}, {301, 12, 500, 1.669, -1, -14, "LS"}, {301, 12, 500, 1.669, 1, -14, "IO"},
    {310, 14, 400, 1.720, 1, 8, "IO"},  {310, 14, 400, 1.720, 1, 10, "LS"}, {310, 14, 400, 1.720, -1, -10, "LS"}, {310, 14, 400, 1.720, 1, -10, "IO"},
};

// The hinge demos under the 2018 code with option 35.1 of the project's
// options file at `Checks`.
template <bool Linear, int Checks>
class PanelShearRuleOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = SurveyedPanelsSpec(Linear);
        s.seismicCode = 6;
        s.optionValues = "35.1=" + std::to_string(Checks);
        return s;
    }

    void ExpectTheShearCases(const ShearCase* cases, std::size_t count, bool reduced) {
        ASSERT_EQ(Start(), StartOutcome::Started);
        common::Language.EnglishFlag = 1;
        ASSERT_EQ(Options.PerformanceCheckOptions, Checks);
        ASSERT_EQ(PerformanceInputs.SeismicCodeGroupFlag, 1);
        ASSERT_DOUBLE_EQ(PerformanceInputs.LiveLoadFactor, 0.3f);
        ASSERT_DOUBLE_EQ(PerformanceInputs.BehaviourFactorX, 8);
        ASSERT_DOUBLE_EQ(Model.BehaviourFactorY, 8);
        // The panels' C16 and its strength terms.
        const std::int32_t u = PanelRecordOf(301);
        ASSERT_GT(u, 0);
        VM w;
        rt::Get(PanelFileNo, u, w);
        common::SetElementMaterial(Model.BeamTable[w.Get(VM::PanelLink)].MaterialNumber);
        const common::MaterialState& mat = common::Materials;
        ASSERT_EQ(mat.ConcreteClassStrength[mat.CurrentConcreteClass], 160);
        ASSERT_EQ(common::ConcreteStrength(mat.CurrentConcreteClass), 160);
        ASSERT_EQ(common::MaterialFactor(5), 1.5f);
        // Every case with the demo's Ry = 8, then once more with Ry = 4 and the
        // Y rows' earthquake shear doubled, which leaves every V as it was: the
        // X rows keep Rx, the Y rows take Ry.
        const float keptRy = Model.BehaviourFactorY;
        for (const float ry : {8.0f, 4.0f}) {
            Model.BehaviourFactorY = ry;
            for (std::size_t i = 0; i < count; ++i) ExpectTheShearCase(cases[i], ry, reduced);
        }
        Model.BehaviourFactorY = keptRy;
    }

    static void ExpectTheShearCase(const ShearCase& k, float ry, bool reduced) {
        const double quake = k.row == 14 ? k.quake * 8 / ry : k.quake;
        const std::int32_t u = PanelRecordOf(k.number);
        ASSERT_GT(u, 0) << k.number;
        const rt::LoadCaseField shear = k.row == 12 ? VM::ShearX : VM::ShearY;
        VM wall, seismic;
        rt::Get(PanelFileNo, u, wall);
        if (!Linear) rt::Get(Panel2FileNo, u, seismic);
        const VM keptWall = wall, keptSeismic = seismic;
        wall.Set(shear, 1, static_cast<float>(10 * k.sign));
        wall.Set(shear, 2, static_cast<float>(100 * k.sign));
        if (k.axial != 0) wall.Set(VM::AxialForce, 12, static_cast<float>(k.axial));
        (Linear ? wall : seismic).Set(shear, 12, static_cast<float>(quake));
        rt::Put(PanelFileNo, u, wall);
        if (!Linear) rt::Put(Panel2FileNo, u, seismic);
        ReportLineList out;
        if (Linear) RunLinearPlasticReport(out, 1);
        else RunNonlinearPlasticReport(out, 1);
        rt::Put(PanelFileNo, u, keptWall);
        if (!Linear) rt::Put(Panel2FileNo, u, keptSeismic);
        const std::vector<std::string> rows = PanelRows(out, k.number);
        ASSERT_EQ(rows.size(), 16u) << k.number;
        const std::string& row = rows[static_cast<std::size_t>(k.row)];
        const std::vector<std::string> c = Cells(row);
        ASSERT_EQ(c.size(), 13u) << row;
        EXPECT_NEAR(StrainOf(c[11]), k.strain, 0.0005) << row;
        EXPECT_EQ(CodeOf(c[11]), reduced ? k.code : "IO")
            << k.number << " row " << k.row << " V(E) " << quake << " Ry " << ry << "\n" << row;
    }
};

using PanelShearRuleNonlinear = PanelShearRuleOnDemo<false, 2>;
using PanelShearRuleNonlinearOff = PanelShearRuleOnDemo<false, 5>;
using PanelShearRuleLinear = PanelShearRuleOnDemo<true, 2>;
using PanelShearRuleLinearOff = PanelShearRuleOnDemo<true, 5>;

TEST_F(PanelShearRuleNonlinear, TheConcreteLimitsFallWithThePanelsShearStress) {
    ExpectTheShearCases(NonlinearShearCases, std::size(NonlinearShearCases), true);
}
TEST_F(PanelShearRuleNonlinearOff, TheConcreteLimitsStayWithTheBitClear) {
    ExpectTheShearCases(NonlinearShearCases, std::size(NonlinearShearCases), false);
}
TEST_F(PanelShearRuleLinear, TheConcreteLimitsFallWithThePanelsShearStress) {
    ExpectTheShearCases(LinearShearCases, std::size(LinearShearCases), true);
}
TEST_F(PanelShearRuleLinearOff, TheConcreteLimitsStayWithTheBitClear) {
    ExpectTheShearCases(LinearShearCases, std::size(LinearShearCases), false);
}

// The plain-bar increase of the settings store's "PlainBarOption": with the
// option 1 or more and a steel strength below 3200 kg/cm², the steel strain
// of every row is 1.5 times the one without the option, and the concrete
// strain, the rotation and the curvature stay as they are. The demo's panels
// are of S220 (2200); 3199 is still below the bound, 3200 is not. The steel
// category is that of the printed strain, under the demo's 2007 code by the
// fixed limits 10, 40 and 60 per mille.
const char* SteelCodeOf(double strain) { return strain > 60 ? "CC" : strain > 40 ? "CP" : strain > 10 ? "LS" : "IO"; }

struct PlainBarCase {
    const char* stored;  // the option in the store, nullptr for none
    double strength;     // the steel strength of the panels' class, 0 for the demo's
    double factor;
};
const PlainBarCase PlainBarCases[] = {
    {nullptr, 0, 1.0}, {"0", 0, 1.0}, {"1", 0, 1.5}, {"2", 0, 1.5}, {"1", 3199, 1.5}, {"1", 3200, 1.0},
};

class PanelPlainBarsOnDemo : public PanelHingeRowsOnDemo {
protected:
    void TearDown() override {
        rt::DeleteSetting(SettingsApp, NamedSettingsSection);
        LoadNamedSettingsFromStore();
        PanelHingeRowsOnDemo::TearDown();
    }
};

TEST_F(PanelPlainBarsOnDemo, TheSteelStrainsOfPlainBarsRiseByHalf) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    ASSERT_EQ(PerformanceInputs.SeismicCodeGroupFlag, 0);
    const auto rowsWith = [](const char* stored) {
        rt::DeleteSetting(SettingsApp, NamedSettingsSection);
        if (stored) rt::SaveSetting(SettingsApp, NamedSettingsSection, "PlainBarOption", stored);
        LoadNamedSettingsFromStore();
        ReportLineList out;
        RunNonlinearPlasticReport(out, 1);
        return std::vector<std::vector<std::string>>{PanelRows(out, 301), PanelRows(out, 310)};
    };
    for (const PlainBarCase& k : PlainBarCases) {
        const std::int32_t u = PanelRecordOf(301);
        ASSERT_GT(u, 0);
        VM w;
        rt::Get(PanelFileNo, u, w);
        common::SetElementMaterial(Model.BeamTable[w.Get(VM::PanelLink)].MaterialNumber);
        auto& strength = common::Materials.SteelClassStrength[common::Materials.CurrentSteelClass];
        ASSERT_EQ(strength, 2200) << "the demo's panels are S220";
        const auto kept = strength;
        if (k.strength > 0) strength = static_cast<std::remove_reference_t<decltype(strength)>>(k.strength);
        const auto plain = rowsWith(nullptr);
        const auto raised = rowsWith(k.stored);
        strength = kept;
        int rows = 0, moved = 0;
        for (std::size_t p = 0; p < 2; ++p) {
            ASSERT_EQ(plain[p].size(), 16u);
            ASSERT_EQ(raised[p].size(), 16u);
            for (std::size_t r = 0; r < 16; ++r) {
                const std::vector<std::string> a = Cells(plain[p][r]), b = Cells(raised[p][r]);
                ASSERT_EQ(a.size(), 13u);
                ASSERT_EQ(b.size(), 13u);
                ASSERT_GT(StrainOf(a[10]), 0.5) << plain[p][r];
                // Each printed strain is rounded to 0.0005: the raised one
                // lies within 1.5 x 0.0005 + 0.0005 of 1.5 times the other.
                EXPECT_NEAR(StrainOf(b[10]), k.factor * StrainOf(a[10]), 0.00126)
                    << (k.stored ? k.stored : "none") << " " << k.strength << "\n" << plain[p][r] << "\n" << raised[p][r];
                EXPECT_EQ(CodeOf(b[10]), SteelCodeOf(StrainOf(b[10]))) << raised[p][r];
                if (CodeOf(b[10]) != CodeOf(a[10])) ++moved;
                for (std::size_t cell : {3u, 4u, 5u, 6u, 7u, 8u, 9u, 11u}) EXPECT_EQ(b[cell], a[cell]) << cell << "\n" << raised[p][r];
                ++rows;
            }
        }
        EXPECT_EQ(rows, 32);
        // Some rows change their category with the raised strain.
        if (k.factor > 1) EXPECT_GT(moved, 0);
        else EXPECT_EQ(moved, 0);
    }
}

}  // namespace
}  // namespace virmon::test
