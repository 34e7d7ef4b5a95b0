// The wall panel rows of the strain report's column hinge table: for every
// reinforced-concrete panel and seismic case the plastic rotation and total
// curvature of its four hinge ends from the linear analysis drift, the
// strains and damage zones of its section, four rows per case, and its
// seismic shear in the storey sums.

#include "engineering/design/bar_area.h"
#include "dralip/performance/strain/panel_hinge_table.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "common/helpers/polygon_section_state.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/combined/existing_bars.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/performance/linear/wall_section_bars.h"
#include "dralip/performance/nonlinear/column_hinge_rows.h"
#include "dralip/performance/nonlinear/hinge_forces.h"
#include "dralip/performance/nonlinear/hinge_sections.h"
#include "dralip/performance/nonlinear/hinge_tables.h"
#include "dralip/performance/strain/column_hinge_table.h"
#include "dralip/performance/strain/member_chord_rotation.h"
#include "dralip/performance/strain/performance_options.h"
#include "dralip/performance/strain/strain_report.h"
#include "dralip/plan/section_workspace.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/named_settings.h"
#include "platform/rt/filetable.h"
#include "model/settings/option_flags.h"

namespace dralip::strain {

namespace {

using common::FormatNum;
using common::LangText;
using nonlinear::HingeRowValues;
using nonlinear::HingeTableLine;
using V = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using B = model::BeamRecord;

// Indexed by hinge end k = 1..4, so the order has to match the rows of F and the fields of
// HingeRotations. Entry 0 fills the unused place, since the loops start at 1.
const model::CaseArray MomentArray[5] = {V::AxialForce, V::TopMomentX, V::BottomMomentX, V::TopMomentY, V::BottomMomentY};

// n bars of d mm: the one bar-area rule of every program.
using engineering::BarArea;

// A storey index outside 0..99 gives level 0 and does not touch the table.
float StoreyLevel(std::int32_t storey) { return storey >= 0 && storey <= 99 ? model::Model.StoreyTable[storey].Level : 0.0f; }

// Integer division drops the member's place within the storey: with a divisor of 100, number 215
// lies on storey 2. A divisor of zero or less gives storey 0.
std::int32_t StoreyOf(std::int32_t number) {
    const std::int32_t divisor = model::Model.BeamDivisor;
    return divisor > 0 ? number / divisor : 0;
}

// The shear span of a panel: half the height from its foot to the top of
// its wall.
double PanelShearSpan(const V& rec, std::int32_t storey, double height) {
    // Levels are in metres and height in centimetres. A panel 300 cm high with its storey level at
    // 3 m, in a wall that ends at 12 m, gets (12 - 3 + 3) * 0.5 = 6 m.
    const model::ProjectModel& m = model::Model;
    double top = StoreyLevel(storey);
    // The walk up the wall overwrites this copy at each step, so the caller's record stays on its
    // own panel.
    V q = rec;
    // The links are followed until a record names no member above. The guard ends the walk after
    // 100 steps, so links that form a ring cannot hang the print.
    for (int guard = 0; q.Get(V::MemberAbove) >= 1 && guard < 100; ++guard) {
        const std::int32_t above = q.Get(V::MemberAbove);
        if (above > model::ResultFiles.PanelRecordCount) break;
        rt::Get(model::PanelFileNo, above, q);
        const std::int32_t row = q.Get(V::PanelLink);
        // A panel whose link leaves the beam table does not change the level; the last level found
        // stands and the walk goes on.
        if (m.BeamTable.InRange(row)) top = StoreyLevel(StoreyOf(m.BeamTable[row].Number));
    }
    return (top - StoreyLevel(storey) + height / 100) * 0.5;
}

// Gives 1 when the option is off or the area times fctd is not positive, which also keeps the
// division away from zero. Otherwise the stress ratio goes to the limit rule: shear 50 on 7500 cm²
// with fctd 10 gives 50000 / 75000 = 0.67.
float ShearFactor(bool applies, double shear, double area, double fctd) {
    if (!applies || area * fctd <= 0) return 1.0f;
    return nonlinear::ShearStressLimitFactor(static_cast<float>(shear * 1000 / (area * fctd)));
}

// Works through shared state (current material, section workspace, corrosion, design strength), so
// the steps depend on their order: material first, then measured bars, section, forces, and last
// the four cases. A panel that returns early prints no line at all, not even a separator.
void PrintPanel(std::int32_t p, std::int32_t lastPanel) {
    model::ProjectModel& m = model::Model;
    PrintEngineState& e = Engine;
    StrainReportState& st = StrainReport;
    const common::MaterialState& mat = common::Materials;
    const double n = nonlinear::HingeLiveLoadFactor();
    const double R = m.BehaviourFactorX;
    const bool plainOption = model::NamedSettingValue("PlainBarOption") > 0;
    const bool measured = model::ExistingBarsUsed();
    const bool shearLimits = model::ShearRatioReducesPanelDamageLimits(PerformanceOptions.DamageLimitOptions);

    V rec;
    VR bars;
    rt::Get(model::PanelFileNo, p, rec);
    // With the rebar file closed, bars keeps its default values and the panel is still printed.
    if (rt::Files.IsOpen(model::PanelRebarFileNo)) rt::Get(model::PanelRebarFileNo, p, bars);
    const std::int32_t row = rec.Get(V::PanelLink);
    if (!m.BeamTable.InRange(row) || row < 1) return;
    B beam;
    rt::Get(model::BeamFileNo, row, beam);
    const model::BeamEntry& entry = m.BeamTable[row];
    const std::int32_t storey = StoreyOf(entry.Number);
    const std::int32_t material = entry.MaterialNumber;
    common::SetElementMaterial(material);
    const std::int32_t kind = common::MaterialKindOf(material);
    if (kind == 6 || kind == 8) return;

    const float fck = common::ConcreteStrength(mat.CurrentConcreteClass);
    // The class as the table names it, whatever the design method makes of it.
    const float classStrength = mat.ConcreteClassStrength.InRange(mat.CurrentConcreteClass) ? mat.ConcreteClassStrength[mat.CurrentConcreteClass] : 0.0f;
    // This shared design strength is set for the panel's own concrete before the section and hinge
    // calls that follow.
    engineering::SectionDesign.DesignConcreteStrength = static_cast<float>(fck / common::MaterialFactor(3));
    const float gamma = common::MaterialFactor(5);
    // A negative strength is cut to 0 before the root, and a zero factor gives 0, which
    // ShearFactor turns into 1. With fck 250 and gamma 1.5 the result is 1.106 * 15.81 / 1.5 =
    // 11.66.
    const float fctd = gamma != 0 ? static_cast<float>(1.106 * std::sqrt(std::max(0.0f, fck)) / gamma) : 0.0f;
    const double E = 10.0 * mat.MaterialTable[material].ElasticModulus;

    const double x1 = common::AxisCrossX(entry.LineAxis, entry.StartAxis), x2 = common::AxisCrossX(entry.LineAxis, entry.EndAxis);
    const double y1 = common::AxisCrossY(entry.LineAxis, entry.StartAxis), y2 = common::AxisCrossY(entry.LineAxis, entry.EndAxis);
    const double L = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
    const double a16 = beam.Get(B::StartSupportOuter), a20 = beam.Get(B::StartSupportInner);
    const double a24 = beam.Get(B::EndSupportInner), a28 = beam.Get(B::EndSupportOuter);
    // Each end shifts by half the difference of its outer and inner support distances: L = 5 m
    // with 0.30 outer and 0.10 inner at both ends gives 5.2 m.
    const float S = static_cast<float>(L + (a16 - a20) / 2 + (a28 - a24) / 2);
    const bool xFamily = entry.LineAxis <= 2000;
    const float slope = common::AxisLine(entry.LineAxis).Slope;
    const double alpha = xFamily ? std::atan(slope) : -std::atan(slope);
    // The clear length is turned into centimetres to match the thickness: 5 m less 0.10 m at both
    // ends gives 480 cm.
    const double Lc = (L - a20 - a24) * 100, t = entry.Width;
    // d1 is the section size along X and d2 along Y, so an X family panel has its thickness in d1
    // and its length in d2. The inertias, hinge lengths and face sizes below rely on this.
    const double d1 = xFamily ? t : Lc, d2 = xFamily ? Lc : t;
    // The divisor 1e8 turns cm^4 into m^4: d1 = 25 and d2 = 400 give Ix = 520833 cm^4, or 0.0052
    // m^4.
    const double Ix = d1 * d1 * d1 * d2 / 12 / 1e8, Iy = d2 * d2 * d2 * d1 / 12 / 1e8;
    // A panel of no thickness or no clear length has no section: its
    // curvature and strains print "-".
    const bool section = d1 > 0 && d2 > 0;

    // Cleared for each panel, so that a panel without a measured record does not print the
    // corrosion of the one before it.
    model::ExistingRebar.CorrosionPercent = 0;
    // The measured record has to be applied before the section is built, because bars goes into
    // WallCapacityRatios just below.
    if (measured && material >= 1) combined::ApplyMedRecord(0, row, nullptr, &bars);
    const double corrosion = model::ExistingRebar.CorrosionPercent;
    common::PolygonSections.SectionCentroidX = common::PolygonSections.SectionCentroidY = 0;
    if (section) linear::WallCapacityRatios(d1, d2, bars);
    const SectionWorkspaceState& ws = SectionWorkspace;
    double sumAs = 0;
    if (section)
        for (std::int32_t k = 1; k <= ws.SectionBarCount; ++k) sumAs += BarArea(1, ws.SectionBarDiameter[k]);
    nonlinear::HingeCombinationTable F;
    // The force call gets copies of the indices, so p and row keep their values for the record
    // reads, the label and the member code below.
    std::int32_t panel = p, beamIndex = row;
    nonlinear::PanelHingeForces(panel, beamIndex, F);
    // The panel record is read again after the force call, so the joints, moments and shears below
    // come from the file as it now stands.
    rt::Get(model::PanelFileNo, p, rec);

    const std::int32_t jt = static_cast<std::int32_t>(std::lround(rec.Get(V::WallFirstJoint)));
    const std::int32_t jb = static_cast<std::int32_t>(std::lround(rec.Get(V::WallSecondJoint)));
    const std::int32_t product = bars.Get(VR::ZurProduct), layers = bars.Get(VR::ZurLayers);
    if (product > 0 && layers > 0) ++st.ZurColumnCount;
    const double ash = BarArea(2, bars.Get(VR::TieDiameter));
    // The spacing of the confined zone goes first; the ordinary spacing stands in when that is 0.
    const double s = bars.Get(VR::TieSpacingConfined) != 0 ? bars.Get(VR::TieSpacingConfined) : bars.Get(VR::TieSpacing);
    // Half the section size in metres, capped at 2 m: 25 cm gives 0.125 m, while 480 cm would give
    // 2.4 m and is held at 2 m.
    const double lpx = std::min(d1 / 200, 2.0), lpy = std::min(d2 / 200, 2.0);
    const std::int32_t legsX = bars.Get(VR::ExtraLegsX) + 2, legsY = bars.Get(VR::ExtraLegsY) + 2;

    const std::string a = "¡" + common::ElementLetter("P") + column_wall::MemberLabel(entry.Number, m.BeamDivisor);
    const std::string b = ">" + common::ElementLetter("p") + std::to_string(entry.Number);
    // The gap pads the two labels to the 14 characters of the first table cell: parts of 6 and 5
    // characters get 3 spaces. Longer labels get no gap and are cut at 14.
    const long gap = std::max<long>(0, 14 - static_cast<long>(a.size()) - static_cast<long>(b.size()));
    const std::string cell = (a + std::string(static_cast<std::size_t>(gap), ' ') + b).substr(0, 14);

    const model::SeismicResultsState& sr = model::SeismicResults;
    const DisplacementLayout layout{sr.CaseStride, sr.JointRecords, sr.DiaphragmCount};
    const double x = rec.Get(V::PlanX), y = rec.Get(V::PlanY);
    const auto endSet = [&](std::int32_t joint, std::int32_t storeyRow, bool top) {
        return ReadEndDisplacements(*st.Displacements, layout, {joint, storeyRow, top}, static_cast<float>(R), x, y, alpha);
    };
    // Both sets start at zero and stay so for an end without a joint number.
    EndDisplacementSet topSet, bottomSet;
    if (jt >= 1) topSet = endSet(jt, rec.Get(V::DiaphragmRow), true);
    if (jb >= 1) bottomSet = endSet(jb, rec.Get(V::SecondDiaphragmRow), false);
    const double height = entry.Depth;
    const double ls = PanelShearSpan(rec, storey, height);
    const double topLevel = StoreyLevel(storey), bottomLevel = topLevel - height / 100;
    const std::array<double, 5> loaded{1, 1, 1, 1, 1};  // panels have no unloaded-end rule

    // The worst zone of each end is gathered over the four cases. The fourth case's rows print it,
    // when the gathering is complete.
    int worstEnd[5] = {0, 0, 0, 0, 0};
    int worst = 0;
    for (int c = 1; c <= 4; ++c) {
        HingeRowValues v[5];
        // The seismic axial force enters by its absolute value, times R and divided by 4: 100 +
        // 0.3 * 40 + 6 * 20 / 4 = 142.
        const double N = rec.Get(V::AxialForce, 1) + n * rec.Get(V::AxialForce, 2) + R * std::fabs(rec.Get(V::AxialForce, c + 8)) / 4;
        std::int32_t code[3] = {0, c == 1 ? 2 : 1, c == 3 ? 4 : 3};
        double phiY[3] = {0, 0, 0};
        for (int d = 1; d <= 2; ++d) {
            float none = 0;
            if (section) nonlinear::HingeCapacityValues(N, code[d], phiY[d], none);
        }
        std::array<double, 5> M{};
        // F supplies the size of the yield moment and the seismic case's own moment its sign; a
        // zero moment counts as positive.
        for (int k = 1; k <= 4; ++k) M[static_cast<std::size_t>(k)] = rec.Get(MomentArray[k], c + 8) >= 0 ? F(k, 3, c) : -F(k, 3, c);
        // The in-plane ends take the wall's shear span: the Y ends of an X panel, the X ends of a Y panel.
        const std::array<float, 5> thetaEl = YieldRotations(M, S, E, Ix, Iy, xFamily ? 2 : 1, ls);
        const ChordRotation chord = ChordRotations(c, topSet, bottomSet, {x, y, bottomLevel}, {x, y, topLevel}, alpha, 0);
        const HingeRotations h = PlasticRotations(c, chord, topSet, bottomSet, thetaEl, lpx, lpy, phiY[1], phiY[2], loaded);
        // Overwritten by each strain call below, so after the loops it holds the value of the last
        // section worked out, and 0 if there was none.
        float ke = 0;
        float cb[3] = {1, 1, 1};
        for (int d = 1; d <= 2; ++d) {
            const model::CaseArray shearArray = d == 1 ? V::ShearX : V::ShearY;
            const double shear = std::fabs(rec.Get(shearArray, 1) + n * rec.Get(shearArray, 2) + R * rec.Get(shearArray, c + 8));
            cb[d] = ShearFactor(shearLimits, shear, d1 * d2, fctd);
            for (int end = 0; end <= 1; ++end) {
                // Direction 1 owns ends 1 and 2, direction 2 ends 3 and 4, in the order top,
                // bottom.
                const int k = 2 * d - 1 + end;
                HingeRowValues& r = v[k];
                r.Theta = h.ThetaP[static_cast<std::size_t>(k)];
                r.PhiY = phiY[d];
                r.PhiT = h.PhiT[static_cast<std::size_t>(k)];
                r.Q = cb[d];
                // A row without a valid curvature skips the strain call and keeps the default
                // strains, but it is still judged and printed.
                r.CurvatureValid = section && (d == 1 ? lpx : lpy) > 0;
                if (!r.CurvatureValid) continue;
                // The call receives copies, made anew for each end, so one end's arguments cannot
                // carry over into the next.
                std::int32_t mi = material, faceCode = code[d], legs = d == 1 ? legsX : legsY;
                double nn = N, first = d == 1 ? d2 : d1, second = d == 1 ? d1 : d2, ab = ash, ah = ash, sp = s;
                double curvature = std::fabs(r.PhiT);
                float none = 0;
                nonlinear::SectionMomentCurvature(mi, nn, faceCode, first, second, ab, ah, sp, curvature, r.SteelStrain, r.ConcreteStrain, r.X,
                                                  legs, ke, none);
                // With the plain bar option on, steel of a class strength below 3200 has its
                // strain raised by half before the zone is judged: 0.010 becomes 0.015.
                if (mat.SteelClassStrength[mat.CurrentSteelClass] < 3200 && plainOption) r.SteelStrain *= 1.5;
            }
        }
        // Every end is judged with the confinement term of the case's last section.
        for (int k = 1; k <= 4; ++k) {
            const int z = nonlinear::ZoneOf(v[k], ke, v[k].Q);
            worstEnd[k] = std::max(worstEnd[k], z);
            worst = std::max(worst, z);
        }

        std::string cells[5];
        // The four cases share one label column of sixteen cells, so each case fills its own part:
        // name and materials, reinforcement, corrosion and mesh, then the worst zones.
        if (c == 1) {
            cells[1] = cell;
            cells[2] = "¡C" + FormatNum(classStrength / 10, "###") + " " + common::SteelClassName(mat.CurrentSteelClass) + "/" +
                       common::SteelClassName(mat.CurrentStirrupClass);
        } else if (c == 2) {
            cells[1] = "¡äAs:" + FormatNum(sumAs, "###0.##") + " cm²";
            cells[2] = "¡Aswx:" + FormatNum(ash, "###0.##") + " cm²";
            cells[3] = "¡Aswy:" + FormatNum(ash, "###0.##") + " cm²";
            cells[4] = "¡s  :" + FormatNum(s, "###") + " cm";
        } else if (c == 3) {
            cells[1] = LangText("¡Korozyon:%", "¡Corrosi.:%") + FormatNum(corrosion, "##0");
            if (product > 0 && model::BarLibraries.ZurTable.InRange(product)) cells[3] = "¡" + model::BarLibraries.ZurTable[product].Name;
        } else {
            cells[1] = "¡ Â " + nonlinear::ZoneCodeText(worstEnd[1]) + "  Â " + nonlinear::ZoneCodeText(worstEnd[3]);
            cells[2] = "¡ ¡x    ¡y";
            cells[3] = "¡ ¡     ¡";
            cells[4] = "¡ Á " + nonlinear::ZoneCodeText(worstEnd[2]) + "  Á " + nonlinear::ZoneCodeText(worstEnd[4]);
        }
        for (int k = 1; k <= 4; ++k) nonlinear::PrintHingeLine(cells[k].empty() ? "¡" : cells[k], nonlinear::HingeRowText(c, k, F, v[k]));
        // Cases 1 and 2 add the X shear and cases 3 and 4 the Y shear, here without R or the
        // vertical loads that the stress check above includes.
        AddZoneShear(beam.Get(B::DiaphragmRowA), c, std::fabs(rec.Get(c <= 2 ? V::ShearX : V::ShearY, c + 8)), v);
        if (c < 4) HingeTableLine(nonlinear::PushSeparator);
    }

    // The strict comparison keeps the first member that reached the worst zone. Panels are stored
    // as 50000 plus their beam row.
    if (worst > st.WorstMemberZone) {
        st.WorstMemberZone = worst;
        st.WorstMember = 50000 + row;
    }
    // The closing rule is printed before the page changes. Text output skips this branch and so
    // stays one unbroken table.
    if (e.OutputMode != OutputTextFile && e.LineY > e.UsablePageHeight - 30) {
        HingeTableLine(nonlinear::TableBottom);
        PrintPageHeader(1);
        if (p < lastPanel) StrainColumnTableHead();  // only when a panel row follows
    } else {
        HingeTableLine(p == lastPanel ? nonlinear::TableBottom : nonlinear::MemberSeparator);
    }
}

}  // namespace

void PrintStrainPanelHingeRows() {
    // Found before the loop, because PrintPanel needs it to choose between a separator and the
    // table's closing rule.
    const std::int32_t last = LastReinforcedPanel();
    for (std::int32_t p = 1; p <= model::ResultFiles.PanelRecordCount; ++p) PrintPanel(p, last);
}

}  // namespace dralip::strain
