/*
 * Builds the table rows of the shear-wall panels for the plastic-hinge reports and stores each
 * panel's worst damage category in its beam record. For each listed panel, ReportPanelHingeRows
 * loads its records, makes its rectangle the section in work, takes the end forces and capacities
 * from PanelHingeEndResults, and then runs the curvature and strain checks for four directions at
 * four end sections. The nonlinear run reads rotations from the second panel file, while the
 * linear run derives them from joint motions. Material, section and solver data are shared state,
 * so they must be set for the panel before a capacity call. Shear sums and counts gather in
 * HingeReport.
 */
#include "virmon/performance/hinge_performance_panels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "common/helpers/polygon_section_state.h"
#include "engineering/design/member_section_state.h"
#include "engineering/performance/damage_limit_reduction.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/result_files.h"
#include "model/results/second_result_set.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "virmon/columns/panel_capacity.h"
#include "virmon/performance/brittle_lists_state.h"
#include "virmon/performance/damage_zones.h"
#include "virmon/performance/hinge_performance_beams.h"
#include "virmon/performance/hinge_performance_state.h"
#include "virmon/performance/linear_hinge_rotations.h"
#include "virmon/rebar_options/rebar_options_services.h"
#include "virmon/performance/performance_inputs.h"
#include "virmon/performance/section_solvers.h"
#include "virmon/rebar_edit/bar_area.h"
#include "virmon/risk/section_model.h"
#include "virmon/seismic/report_lines.h"
#include "model/settings/option_flags.h"

namespace virmon {

namespace {

using common::FieldNum;
using common::FormatNum;
using common::LangText;
using B = model::BeamRecord;
using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using CAP = model::ColumnCapacityRecord;

// Widths of the nine value columns; they must agree with the FieldNum widths used for the rows.
// The last two hold a strain of 7, two blanks and a damage code: 7 + 2 + 2 = 11.
const int RowWidths[9] = {8, 8, 8, 8, 7, 8, 6, 11, 11};

// n must not be negative, because the cast to size_t would turn it into a huge length.
std::string Rule(int n) { return std::string(static_cast<std::size_t>(n), '\xC4'); }

// With `group` the 14-character note cell stays blank, so a panel's notes run on between its
// directions; without it the line crosses the full table. Both forms are 109 characters long: 18
// for the first two cells, 6 for the section cell, 84 for the values and 1 for the closing edge.
std::string Separator(bool group) {
    std::string s = group ? "\xA1" + std::string(14, ' ') + "\xC3" + Rule(2) : "\xC3" + Rule(14) + "\xC5" + Rule(2);
    s += "\xC5" + Rule(5);
    for (const int w : RowWidths) s += "\xC5" + Rule(w);
    return s + "\xB4";
}

// Indexed by damage category; 0 and 4 print the same code, and CodeOf clamps values outside 0..4.
const char* const CategoryCodes[5] = {"GB", "MH", "BH", "IH", "GB"};
std::string CodeOf(int category) { return common::DamageCodeText(CategoryCodes[std::clamp(category, 0, 4)]); }

// The gravity axial force and the two axial values of the first capacity
// curve of an end column.
struct EndColumn {
    // 0 means that there is no column at this end; the force loop tests it before it reads more
    // records.
    std::int32_t Index = 0;
    float N0 = 0, Pc = 0, Tc = 0;
};

// A number outside 1..ColumnTotal gives a zeroed result with Index 0, so a missing end or link
// adds nothing. The factor n scales load case 2 only: with case 1 at 50, case 2 at 20 and n = 0.3,
// N0 is 56.
EndColumn EndColumnOf(std::int32_t c, double n) {
    EndColumn e;
    if (c <= 0 || c > model::Model.ColumnTotal) return e;
    e.Index = c;
    VM first;
    rt::Get(model::ColumnFileNo, c, first);
    e.N0 = static_cast<float>(n * first.Get(VM::AxialForce, 2) + first.Get(VM::AxialForce, 1));
    CAP cap;
    rt::Get(model::ColumnCapacityFileNo, c, cap);
    // The caller picks one of these two by the sign of the earthquake axial force: Pc when it is
    // positive, Tc otherwise.
    e.Pc = cap.Get(CAP::CurveAxialForce(10));
    e.Tc = cap.Get(CAP::CurveAxialForce(19));
    return e;
}

}  // namespace

// For example, crossings 5 m apart, with outer offsets of 0.3 m and inner offsets of 0.2 m at both
// ends, give 5 + 0.05 + 0.05 = 5.1 m.
double PanelLength(const model::BeamEntry& e, const B& beam) {
    const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
    const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
    const double L = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    return L + (beam.Get(B::StartSupportOuter) - beam.Get(B::StartSupportInner)) / 2 +
           (beam.Get(B::EndSupportOuter) - beam.Get(B::EndSupportInner)) / 2;
}

double PanelAxisAngle(std::int32_t lineAxis) {
    const double a = std::atan(common::AxisLine(lineAxis).Slope);
    return lineAxis <= 2000 ? a : -a;
}

// The table is cleared before the link is checked, so a panel without a valid beam leaves zeros in
// it and gets its raw link value back. The column forces act on the panel with a lever arm of half
// its length.
std::int32_t PanelHingeEndResults(const VM& wall, const VM& seismic, double n, HingeEndTable& results) {
    const model::ProjectModel& m = model::Model;
    results = {};
    const std::int32_t bi = wall.Get(VM::PanelLink);
    if (!m.BeamTable.InRange(bi) || bi < 1) return bi;
    B beam;
    rt::Get(model::BeamFileNo, bi, beam);
    const model::BeamEntry& e = m.BeamTable[bi];
    const double Lw = PanelLength(e, beam);
    // Only the direction along the panel has a lever arm. An axis above 2000 puts the length in X,
    // so the end columns add to the X moments there and contribute only axial force in Y.
    const double aX = e.LineAxis > 2000 ? Lw / 2 : 0, aY = e.LineAxis > 2000 ? 0 : Lw / 2;
    const std::int32_t columns = m.ColumnTotal;
    // Each end column with the column linked to it.
    EndColumn own[2], linked[2];
    const std::int32_t ends[2] = {beam.Get(B::StartColumn), beam.Get(B::EndColumn)};
    for (int k = 0; k < 2; ++k) {
        own[k] = EndColumnOf(ends[k], n);
        if (own[k].Index == 0) continue;
        VM first;
        rt::Get(model::ColumnFileNo, own[k].Index, first);
        // The link is followed one step; a column linked to the linked one is not read.
        linked[k] = EndColumnOf(first.Get(VM::LinkedMember), n);
    }
    for (int J = 1; J <= 4; ++J) {
        float axial[2] = {0, 0}, capacity[2] = {0, 0};
        for (int k = 0; k < 2; ++k) {
            if (own[k].Index == 0) continue;
            VM second;
            // The second-set record supplies the earthquake axial forces, with directions 1 to 4
            // in load cases 9 to 12.
            rt::Get(model::ColumnFileNo, model::SecondSetColumnRecord(model::Model, own[k].Index), second);
            const float ne = second.Get(VM::AxialForce, 8 + J);
            axial[k] += ne + own[k].N0;
            // The sign of the earthquake force alone decides, not that of the total: ne = 20 with
            // N0 = -50 sums to -30 but still takes Pc.
            capacity[k] += ne > 0 ? own[k].Pc : own[k].Tc;
            // linked[k] was loaded through the link in the first-set record, so the sum holds only
            // while both sets name the same linked column.
            const std::int32_t l = second.Get(VM::LinkedMember);
            if (l > 0 && l <= columns) {
                VM linkedSecond;
                rt::Get(model::ColumnFileNo, model::SecondSetColumnRecord(model::Model, l), linkedSecond);
                const float nl = linkedSecond.Get(VM::AxialForce, 8 + J);
                axial[k] += nl + linked[k].N0;
                capacity[k] += nl > 0 ? linked[k].Pc : linked[k].Tc;
            }
        }
        const double N = wall.Get(VM::AxialForce, 1) + n * wall.Get(VM::AxialForce, 2) + seismic.Get(VM::AxialForce, 8 + J);
        // The panel's own capacity uses its own axial force without the end columns. The force is
        // scaled by 1000 on the way in and the moment is divided by 100000 on the way out to reach
        // t·m; codes -1 and -3 select the X and Y cases.
        const double mrX = PanelMomentCapacity(N * 1000, -1, 0, 0), mrY = PanelMomentCapacity(N * 1000, -3, 0, 0);
        const rt::LoadCaseField moments[5] = {{0}, VM::TopMomentX, VM::BottomMomentX, VM::TopMomentY, VM::BottomMomentY};
        for (int k = 1; k <= 4; ++k) {
            const double a = k <= 2 ? aX : aY;
            auto& r = results[static_cast<std::size_t>(k)];
            const auto j = static_cast<std::size_t>(J);
            r[1][j] = axial[0] + N + axial[1];
            r[2][j] = axial[1] * a + axial[0] * a + wall.Get(moments[k], 1) + n * wall.Get(moments[k], 2) +
                      seismic.Get(moments[k], 8 + J);
            // Absolute values let both end columns raise Mr whatever the sign of the picked value.
            // Capacities of 80 and -120 with a = 2.5 and a panel moment of 12,000,000 give 200 +
            // 300 + 120 = 620 t·m.
            r[3][j] = std::fabs(capacity[1]) * a + std::fabs(capacity[0]) * a + (k <= 2 ? mrX : mrY) / 100000;
        }
    }
    return bi;
}

// HingeReport must have been cleared before the member tables start, because this method only adds
// to it. It leaves the last panel's material, outline and reinforcement in the shared state, so
// code that runs afterwards must set its own.
void ReportPanelHingeRows(ReportLines& out, bool linear) {
    const model::ProjectModel& m = model::Model;
    const PerformanceInputState& pin = PerformanceInputs;
    const common::MaterialState& mat = common::Materials;
    HingeReportState& hr = HingeReport;
    const std::int32_t panels = model::ResultFiles.PanelRecordCount;
    // The live-load factor applies only to a retrofit project outside the risky-building rules; in
    // other cases load case 2 counts in full.
    const double n = pin.RetrofitProject == 1 && pin.RiskyBuildingRules == 0 ? pin.LiveLoadFactor : 1.0;
    const double rx = pin.BehaviourFactorX, ry = m.BehaviourFactorY;
    const bool panelShearRule = model::ShearRatioReducesPanelDamageLimits(model::Options.PerformanceCheckOptions);
    const bool plainOption = pin.PlainBarOption >= 1;
    const std::int32_t code = model::Options.SeismicCodeIndex();
    const char* const sectionTr[4] = {"¡X üst¡", "¡X alt¡", "¡Y üst¡", "¡Y alt¡"};
    const char* const sectionEn[4] = {"¡X top¡", "¡X bot¡", "¡Y top¡", "¡Y alt¡"};
    const char* const directions[5] = {"", "-X", "+X", "-Y", "+Y"};
    const rt::LoadCaseField moments[4] = {VM::TopMomentX, VM::BottomMomentX, VM::TopMomentY, VM::BottomMomentY};

    // Panels of masonry and other non-concrete classes are not listed by the
    // linear report; the member separator follows every panel before the
    // last one listed.
    const auto skipped = [&](std::int32_t u) {
        if (!linear) return false;
        VM w;
        rt::Get(model::PanelFileNo, u, w);
        const std::int32_t bi = w.Get(VM::PanelLink);
        // A panel without a valid beam counts as skipped, so it cannot be taken for the last
        // listed one.
        if (bi < 1 || bi > m.BeamTotal) return true;
        const float code = m.MaterialTable[std::clamp<std::int32_t>(m.BeamTable[bi].MaterialNumber, 0, 10)].SteelClass;
        return code == 6.0f || code == 8.0f;
    };
    // With five panels of which 4 and 5 are skipped, this ends at 3, and separators follow panels
    // 1 and 2 only. If all are skipped it ends at 0.
    std::int32_t lastListed = panels;
    if (linear)
        for (lastListed = panels; lastListed >= 1 && skipped(lastListed); --lastListed) {
        }
    // Replaces a zero factor by 1 for the joint motions only; the axial and shear terms below use
    // rx as it is.
    const double R = rx != 0 ? rx : 1;
    for (std::int32_t u = 1; u <= panels; ++u) {
        if (skipped(u)) continue;
        VM wall;
        rt::Get(model::PanelFileNo, u, wall);
        VR& web = model::WorkBuffers.Rebar[0];
        // The buffer is shared, so it is cleared first; without an open reinforcement file the
        // panel then has zero ties instead of those of the previous panel.
        web = VR{};
        if (rt::Files.IsOpen(model::PanelRebarFileNo)) rt::Get(model::PanelRebarFileNo, u, web);
        const std::int32_t bi = wall.Get(VM::PanelLink);
        // Needed for the nonlinear run, where `skipped` lets every panel through without looking
        // at its link.
        if (bi < 1 || bi > m.BeamTotal) continue;
        model::BeamEntry& entry = model::Model.BeamTable[bi];
        std::int32_t set = entry.MaterialNumber;
        // The concrete and steel classes read below through `mat` belong to this element, so the
        // call must come before them and before the solvers.
        common::SetElementMaterial(set);
        if (set == 0 && !linear) ++hr.RetrofitMemberCount;
        const double fck = mat.ConcreteClassStrength[mat.CurrentConcreteClass];
        // Divides the shear in shearFactor, where a value of 0 means no reduction and so avoids a
        // division by zero. The linear run replaces it with a value divided by the material
        // factor.
        double strength = fck > 0 ? std::sqrt(fck) : 0;
        if (linear) {
            const double f = common::ConcreteStrength(mat.CurrentConcreteClass);
            const float gamma = common::MaterialFactor(5);
            strength = f > 0 && gamma != 0 ? 1.106 * std::sqrt(f) / gamma : 0;
        }
        const std::uint8_t zurProduct = web.Get(VR::ZurProduct), zurLayers = web.Get(VR::ZurLayers);
        // Both a product and a layer count are required. The nonlinear report prints its Zur
        // section only when this count is above 0.
        if (zurProduct != 0 && zurLayers != 0) ++hr.ZurMemberCount;
        B beam;
        rt::Get(model::BeamFileNo, bi, beam);
        const double x1 = common::AxisCrossX(entry.LineAxis, entry.StartAxis), y1 = common::AxisCrossY(entry.LineAxis, entry.StartAxis);
        const double x2 = common::AxisCrossX(entry.LineAxis, entry.EndAxis), y2 = common::AxisCrossY(entry.LineAxis, entry.EndAxis);
        const double L = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
        double ls = (L - beam.Get(B::StartSupportInner) - beam.Get(B::EndSupportInner)) * 100;
        // The nonlinear run puts 10 cm in place of a clear length that is zero or negative. The
        // linear run keeps the value and drops the panel through the area test further down.
        if (ls <= 0 && !linear) ls = 10;
        const double t = entry.Width;
        // b is the X dimension and h the Y dimension. A clear length of 460 cm and a width of 25
        // cm give b = 460, h = 25 above axis 2000, and the reverse up to 2000.
        const double b = entry.LineAxis > 2000 ? ls : t, h = entry.LineAxis > 2000 ? t : ls;
        const double Ac = b * h;
        int kind = 0;
        // The linear run leaves the existing bars out for material set 0 and when
        // AssessmentPurpose is 2.
        if (!linear || (RebarOptions.AssessmentPurpose != 2 && set >= 1)) model::UseExistingRebar(kind, bi, 0);
        SetRectSectionOutline(b, h, 0);
        // Both shared reference points go back to the origin, so no offset from an earlier
        // member's section is carried into this one.
        common::PolygonSections.SectionCentroidX = common::PolygonSections.SectionCentroidY = 0;
        RiskSection.SectionCentreX = RiskSection.SectionCentreY = 0;
        // A project whose nonlinear run left no panel records (no ".SW2")
        // gives its panels no earthquake forces or rotations.
        VM seismic;
        // The linear run's earthquake forces are in the wall record itself, in the same load cases
        // 9 to 12, so the code below reads both runs alike.
        if (linear) seismic = wall;
        else if (rt::Files.IsOpen(model::Panel2FileNo)) rt::Get(model::Panel2FileNo, u, seismic);
        HingeEndTable hinge{};
        // Must follow the material and outline setup, because it computes the panel's moment
        // capacity on that section. The returned index is already known as bi.
        PanelHingeEndResults(wall, seismic, n, hinge);
        double As = 0;
        const engineering::MemberSectionState& sec = engineering::MemberSection;
        for (std::int32_t i = 1; i <= sec.SectionBarCount; ++i) As += BarArea(1, sec.SectionBars[i].Diameter);
        const double spacing = web.Get(VR::TieSpacingConfined);
        // The confined spacing is preferred; 0 there falls back to the general tie spacing.
        const double s = spacing != 0 ? spacing : web.Get(VR::TieSpacing);
        const double Ash = BarArea(2, web.Get(VR::TieDiameter));
        // The hinge length is half the section dimension, turned from cm to m and capped at 2 m:
        // 460 cm gives 2.3 and so 2, while 25 cm gives 0.125.
        const double LpX = std::min(2.0, b / 200), LpY = std::min(2.0, h / 200);
        const bool plain = plainOption && mat.SteelClassStrength[mat.CurrentSteelClass] < 3200;
        // A section without area cannot be analysed: no rows, worst category 0.
        bool analysable = Ac > 0 && LpX > 0 && LpY > 0;

        // The linear report's rotations: the axis angle, the stiffness, the
        // joints' motions and the panel's chord rotations, formed as a
        // column's between its two displaced ends over the panel height.
        double thetaX[5] = {0, 0, 0, 0, 0}, thetaY[5] = {0, 0, 0, 0, 0};
        LinearEndMotion topMotion[5], bottomMotion[5];
        double E = 0, IX = 0, IY = 0, Lw = 0, Hs = 0;
        if (linear) {
            const double alpha = PanelAxisAngle(entry.LineAxis);
            E = pin.ConcreteModulusBySet[std::clamp<std::int32_t>(set, 0, 10)] * 10.0;
            // Dividing by 1e8 turns cm⁴ into m⁴. For b = 25 and h = 460, IX is about 0.006 and IY
            // about 2.03.
            IX = h * b * b * b / 12 / 1e8;
            IY = b * h * h * h / 12 / 1e8;
            Lw = PanelLength(entry, beam);
            // Integer division of the member number by this gives the storey: 3012 / 1000 = 3. The
            // fallback of 1000 keeps a missing divisor from dividing by zero.
            const long divisor = m.BeamDivisor > 0 ? m.BeamDivisor : 1000;
            const auto level = [&](long storey) {
                return storey >= 0 && storey <= 99 ? static_cast<double>(m.StoreyTable[static_cast<int>(storey)].Level) : 0.0;
            };
            const long own = entry.Number / divisor;
            Hs = PanelWallHalfHeight(wall, entry.Number, entry.Depth, panels, divisor);
            const double x = wall.Get(VM::PlanX), y = wall.Get(VM::PlanY);
            const auto topJoint = static_cast<std::int32_t>(wall.Get(VM::WallFirstJoint));
            const auto bottomJoint = static_cast<std::int32_t>(wall.Get(VM::WallSecondJoint));
            const double height = entry.Depth / 100.0;
            // Depth is the panel height in cm, measured down from the storey level: level 9 with a
            // depth of 300 gives a bottom at 6.
            const double zTop = level(own), zBottom = zTop - height;
            // Keeps the chord length above zero for a panel without height.
            const double Lc = height > 0 ? height : 0.1;
            for (int J = 1; J <= 4; ++J) {
                topMotion[J] = LinearJointMotion(topJoint, wall.Get(VM::DiaphragmRow), true, J, x, y, alpha, R);
                bottomMotion[J] = LinearJointMotion(bottomJoint, wall.Get(VM::SecondDiaphragmRow), true, J, x, y, alpha, R);
                LinearChordRotations(topMotion[J], bottomMotion[J], x, y, zTop, zBottom, 0, Lc, alpha, thetaX[J], thetaY[J]);
            }
            // Without stiffness in either direction the linear run prints no rows for the panel,
            // and its category stays 0.
            if (E * IX == 0 || E * IY == 0) analysable = false;
        }

        // Text of the left-hand cells: the first index is the direction block and the second the
        // line within it. Block 4 is filled after the checks, because it shows their result.
        std::string notes[5][4];
        notes[1][0] = "¡P" + std::to_string(entry.Number);
        notes[1][1] = "¡C" + FormatNum(fck / 10, "###") + "," + common::SteelClassName(mat.CurrentSteelClass) + "/" +
                      common::SteelClassName(mat.CurrentStirrupClass);
        notes[1][3] = "¡Bw=" + FormatNum(t, "#####") + " cm";
        notes[2][0] = "¡äAs:" + FormatNum(As, "###0.##") + " cm²";
        notes[2][1] = "¡Aswx:" + FormatNum(Ash, "###0.##") + " cm²";
        notes[2][2] = "¡Aswy:" + FormatNum(Ash, "###0.##") + " cm²";
        notes[2][3] = "¡s  :" + FormatNum(s, "###") + " cm";
        notes[3][0] = LangText("¡Korozyon:%", "¡Corrosi.:%") + FormatNum(static_cast<double>(model::ExistingRebar.CorrosionPercent), "##0");
        if (zurProduct > 0 && model::BarLibraries.ZurTable.InRange(zurProduct)) {
            std::string z = model::BarLibraries.ZurTable[zurProduct].Name;
            z.resize(20, ' ');
            notes[3][linear ? 1 : 2] = "\xA1" + z;
        }
        int worst = 0;
        int worstSection[4] = {0, 0, 0, 0};
        std::string rows[5][4];
        const std::int32_t storeyRow = std::clamp<std::int32_t>(beam.Get(B::DiaphragmRowA), 0, HingeReportRows);
        for (int J = 1; J <= 4 && analysable; ++J) {
            const double NE = seismic.Get(VM::AxialForce, 8 + J);
            const double N = wall.Get(VM::AxialForce, 1) + n * wall.Get(VM::AxialForce, 2) +
                             (linear ? std::fabs(NE) * rx / 4 : NE);
            double phiY[2] = {0, 0}, theta[4], phi[4];
            if (linear) {
                // The yield rotations from the section capacities with the
                // sign of the wall's own earthquake moments.
                std::array<double, 5> Mc{};
                for (int k = 1; k <= 4; ++k) {
                    const double mr = hinge[static_cast<std::size_t>(k)][3][static_cast<std::size_t>(J)];
                    Mc[static_cast<std::size_t>(k)] = wall.Get(moments[k - 1], 8 + J) < 0 ? -mr : mr;
                }
                const std::array<double, 5> p = PanelLinearPlasticRotations(thetaX[J], thetaY[J], topMotion[J], bottomMotion[J], Mc,
                                                                            Lw, Hs, E * IX, E * IY, entry.LineAxis > 2000);
                for (int k = 0; k < 4; ++k) theta[k] = p[static_cast<std::size_t>(k + 1)];
            }
            double es[4], ec[4], x[4], omega = 0;
            // The code selects the bending side for each axis. Only J = 1 changes the X code to 2
            // and only J = 3 changes the Y code to 4, so J = 3 gives {1, 4}.
            int endCodes[2] = {J == 1 ? 2 : 1, J == 3 ? 4 : 3};
            for (int axis = 0; axis < 2; ++axis) {
                MemberEndMomentCapacity(N, endCodes[axis], phiY[axis], 0);
                const double lp = axis == 0 ? LpX : LpY;
                for (int e = 0; e < 2; ++e) {
                    const int k = 2 * axis + e;
                    // In the second panel file, load cases 13 to 16 of the moment fields hold the
                    // rotations for directions 1 to 4.
                    if (!linear) theta[k] = seismic.Get(moments[k], 12 + J);
                    // Total curvature is the plastic rotation spread over the hinge length plus
                    // the yield curvature: 0.004 / 2 + 0.001 = 0.003. phiY must therefore be
                    // obtained first.
                    phi[k] = theta[k] / lp + phiY[axis];
                    // Fresh copies for each call, so nothing the solver writes to its arguments
                    // reaches the next section. The two dimensions swap places between the axes.
                    double nn = N, db = axis == 0 ? h : b, dh = axis == 0 ? b : h, ay = Ash, ax = Ash, sp = s,
                           curvature = std::fabs(phi[k]), legs = 2, ke = 0, fcc = 0;
                    std::int32_t bend = endCodes[axis];
                    SectionMomentCurvature(set, nn, bend, db, dh, ay, ax, sp, curvature, es[k], ec[k], x[k], legs, ke, fcc);
                    // Plain bars have their steel strain raised by half before it is classified,
                    // so 0.010 is judged and printed as 0.015. The concrete strain is not changed.
                    if (plain) es[k] *= 1.5;
                    omega = ke;
                }
            }
            const auto shearFactor = [&](const rt::LoadCaseField& arr, double R) {
                if (!panelShearRule || strength <= 0) return 1.0;
                const double V = std::fabs(wall.Get(arr, 1) + n * wall.Get(arr, 2) + R * seismic.Get(arr, 8 + J));
                // The ratio is the combined shear over section area times strength. A 25 by 460 cm
                // panel with strength 16 has 11500 * 16 = 184000, so V = 92 gives 92000 / 184000 =
                // 0.5.
                return engineering::DamageLimitReduction(V * 1000 / (Ac * strength));
            };
            const double f[2] = {shearFactor(VM::ShearX, rx), shearFactor(VM::ShearY, ry)};
            int level[4];
            for (int k = 0; k < 4; ++k) {
                std::string limit, steelCode, concreteCode;
                const int cs = ClassifySteelStrainDamage(es[k], limit, steelCode);
                double factor = f[k / 2];
                const int cc = ClassifyConcreteStrainDamage(ec[k], omega, 1, limit, concreteCode, factor);
                // The worse of the steel and concrete categories counts for the section. The shear
                // factor, chosen per axis by k / 2, goes to the concrete check only.
                level[k] = std::max(cs, cc);
                worst = std::max(worst, level[k]);
                worstSection[k] = std::max(worstSection[k], level[k]);
                const auto kk = static_cast<std::size_t>(k + 1);
                const auto j = static_cast<std::size_t>(J);
                std::string line = "\xA1" + std::string(directions[J]) + LangText(sectionTr[k], sectionEn[k]);
                // Rotations, curvatures and strains are printed in thousandths, so a rotation of
                // 0.004 appears as 4.000.
                line += FieldNum(hinge[kk][1][j], 8, 3) + "\xA1" + FieldNum(hinge[kk][2][j], 8, 3) + "\xA1" +
                        FieldNum(hinge[kk][3][j], 8, 3) + "\xA1" + FieldNum(theta[k] * 1000, 8, 3) + "\xA1" +
                        FieldNum(phiY[k / 2] * 1000, 7, 3) + "\xA1" + FieldNum(phi[k] * 1000, 8, 3) + "\xA1" +
                        FieldNum(x[k], 6, 2) + "\xA1" + FieldNum(es[k] * 1000, 7, 3) + "  " + steelCode + "\xA1" +
                        FieldNum(ec[k] * 1000, 7, 3) + "  " + concreteCode + "\xA1";
                rows[J][k] = line;
            }
            const int LJ = *std::max_element(level, level + 4);
            const double Vs = std::fabs(seismic.Get(J <= 2 ? VM::ShearX : VM::ShearY, 8 + J));
            auto& sums = hr.VerticalShearSum[static_cast<std::size_t>(storeyRow)][static_cast<std::size_t>(J)];
            sums[0] += static_cast<float>(Vs);
            sums[static_cast<std::size_t>(LJ)] += static_cast<float>(Vs);
            const int a = J <= 2 ? level[0] : level[2], c = J <= 2 ? level[1] : level[3];
            const int limit = code > 5 ? 2 : 1;
            // Compares the two ends of the loaded axis only, and both must exceed the limit for
            // slot 6. Categories 3 and 2 go to slot 6 when the limit is 1, but to slot 5 when a
            // code index above 5 makes it 2.
            sums[a > limit && c > limit ? 6 : 5] += static_cast<float>(Vs);
        }
        if (analysable) {
            // The last block sketches the panel: top sections on its first line and bottom
            // sections on its fourth, X to the left and Y to the right, each with its worst
            // category over the four directions.
            notes[4][0] = "¡ Â " + CodeOf(worstSection[0]) + "  Â " + CodeOf(worstSection[2]);
            notes[4][1] = "¡ ¡x    ¡y";
            notes[4][2] = "¡ ¡     ¡";
            notes[4][3] = "¡ Á " + CodeOf(worstSection[1]) + "  Á " + CodeOf(worstSection[3]);
            for (int J = 1; J <= 4; ++J) {
                for (int k = 0; k < 4; ++k) {
                    const std::string note = notes[J][k].empty() ? std::string("\xA1") : notes[J][k];
                    // Padding and then cutting to 15 characters keeps the value columns aligned
                    // however long a note is; an empty note still carries the table edge.
                    out.AddItem((note + std::string(15, ' ')).substr(0, 15) + rows[J][k]);
                }
                if (J < 4) out.AddItem(Separator(true));
            }
            if (u < lastListed) out.AddItem(Separator(false));
        }
        // The panel's result in its beam record.
        const std::uint8_t flags =
            static_cast<std::size_t>(bi) < BrittleMembers.BeamFlags.size() ? BrittleMembers.BeamFlags[static_cast<std::size_t>(bi)] : 0;
        B stored;
        rt::Get(model::BeamFileNo, bi, stored);
        std::int32_t mark = worst;
        // Adding 10 marks a brittle panel and keeps its category in the last digit: category 3
        // becomes 13. A stored mark above 9, such as one from the joint check, also counts as
        // brittle.
        if (!linear && ((flags & BrittleInShearBit) != 0 || stored.Get(B::MemberPerformance) > 9)) mark += 10;
        stored.Set(B::MemberPerformance, static_cast<std::int16_t>(mark));
        rt::Put(model::BeamFileNo, bi, stored);
        entry.PerformanceMark = static_cast<std::uint8_t>(mark);
        // The strict comparison keeps the first member that reached the worst category. The offset
        // tells a panel from a column: beam index 37 is stored as 50037.
        if (hr.WorstColumnCategory < worst) {
            hr.WorstColumnCategory = worst;
            hr.WorstColumnMember = 50000 + bi;
        }
        // The linear mark never gets the extra 10, so that run counts from the brittle flags
        // instead.
        if (linear ? flags != 0 : mark > 9) hr.BrittleMemberCount += 1;
    }
}

}  // namespace virmon
