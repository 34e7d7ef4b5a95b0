// The wall panels' rows of both plastic-hinge reports on the demo whose
// survey holds the panels' own end and web bars: the bar area of the note,
// the yield curvature and the moment capacity of the bending direction across
// the wall, where no end column adds to them, worked by hand from the bars;
// and, in the linear report, the yield rotations across the wall with the
// sign of the wall's own earthquake moments, and the angle of the panel's
// axis in both axis families.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/language_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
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

// The ".SWL" record of the panel of member number `number`; 0 when none.
std::int32_t PanelRecordOf(std::int32_t number) {
    for (std::int32_t u = 1; u <= ResultFiles.PanelRecordCount; ++u) {
        VM w;
        rt::Get(PanelFileNo, u, w);
        const std::int32_t bi = w.Get(VM::PanelLink);
        if (bi >= 1 && bi <= Model.BeamTotal && Model.BeamTable[bi].Number == number) return u;
    }
    return 0;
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
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = s.capacityRun = s.memberHinges = s.nonlinear = true;
        s.capacityCurves = s.rebarLibraries = true;
        s.pushoverPoint = s.hingePerformance = true;
        s.panelSurvey = true;
        return s;
    }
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
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = s.capacityRun = true;
        s.capacityCurves = s.rebarLibraries = true;
        s.seismicCode = 6;
        s.basementForces = s.linearHingeDamage = true;
        s.panelSurvey = true;
        return s;
    }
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

}  // namespace
}  // namespace virmon::test
