// The wall panel blocks of the column plastic-hinge table of the printed
// nonlinear performance report, and the end of the report's member part:
// the ZUR column table and the retrofit lists.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engineering/design/bar_area.h"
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
#include "dralip/performance/nonlinear/report_state.h"
#include "dralip/performance/nonlinear/retrofit_member_lists.h"
#include "dralip/performance/strain/performance_options.h"
#include "dralip/performance/nonlinear/zur_column_table.h"
#include "dralip/plan/section_workspace.h"
#include "engineering/nonlinear/section_inputs.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "model/settings/option_flags.h"

namespace dralip::nonlinear {

namespace {

using common::FormatNum;
using common::LangText;
using V = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using B = model::BeamRecord;

// Indexed by the row number r of a panel block: 1 and 2 are the top and bottom in X, 3 and 4 the
// same in Y. Element 0 fills the unused place, so this order must match the formula for r in
// PrintPanel.
const model::CaseArray MomentGroup[5] = {V::AxialForce, V::TopMomentX, V::BottomMomentX, V::TopMomentY, V::BottomMomentY};

// n bars of d mm: the one bar-area rule of every program.
using engineering::BarArea;

// One panel block; false when its beam entry lies outside the BeamTable.
// `last` is the last panel that prints a block.
bool PrintPanel(std::int32_t w, std::int32_t last) {
    model::ProjectModel& m = model::Model;
    PrintEngineState& e = Engine;
    NonlinearReportState& state = NonlinearReport;
    const common::MaterialState& mat = common::Materials;
    const double n = HingeLiveLoadFactor();
    const double behaviour = m.BehaviourFactorX;
    const bool plainBars = engineering::HingeSectionInputs.PlainBarStrainIncrease > 0;
    // Both the option and the newer spectrum code are needed before shear stress lowers the damage
    // limits. Otherwise the factor q below stays at 1.
    const bool stressLimits = model::ShearRatioReducesPanelDamageLimits(strain::PerformanceOptions.DamageLimitOptions) && m.SpectrumCodeFlag == 1;

    V gravity, push;
    VR bars;
    rt::Get(model::PanelFileNo, w, gravity);
    if (rt::Files.IsOpen(model::PanelRebarFileNo)) rt::Get(model::PanelRebarFileNo, w, bars);
    std::int32_t p = gravity.Get(V::PanelLink);
    // The link is checked before any counter or record is changed, so a panel without a valid beam
    // entry leaves no trace in the totals. LastTablePanel applies the same test, and the two must
    // agree for the bottom rule to be drawn.
    if (p < 1 || p > m.BeamTotal) return false;
    B beam;
    rt::Get(model::BeamFileNo, p, beam);
    model::BeamEntry& entry = m.BeamTable[p];
    std::int32_t material = entry.MaterialNumber;
    // This selects the current concrete and steel classes that `mat` shows from here on, so it has
    // to come before fc and the steel strengths are read.
    common::SetElementMaterial(material);
    // The decision block reads this counter: under life safety, a count above zero changes the
    // verdict from "not need Resistance" to "Retrofit is sufficient".
    if (material == 0) ++state.RetrofitMemberCount;

    const float fc = mat.ConcreteClassStrength[mat.CurrentConcreteClass];
    const double dx = common::AxisCrossX(entry.LineAxis, entry.EndAxis) - common::AxisCrossX(entry.LineAxis, entry.StartAxis);
    const double dy = common::AxisCrossY(entry.LineAxis, entry.EndAxis) - common::AxisCrossY(entry.LineAxis, entry.StartAxis);
    const double length = std::sqrt(dx * dx + dy * dy);
    // The clear length is what remains between the inner faces of the supports, turned into
    // centimetres to match the width: 4.00 less 0.25 at each end gives 350.
    const double clear = (length - beam.Get(B::StartSupportInner) - beam.Get(B::EndSupportInner)) * 100;
    // The line axis decides which side carries the wall thickness. With a width of 25 and a clear
    // length of 350, axis 1005 gives d1 = 25 and d2 = 350, and axis 2003 gives them the other way
    // round.
    const double d1 = entry.LineAxis < 2001 ? entry.Width : clear;
    const double d2 = entry.LineAxis < 2001 ? clear : entry.Width;
    const float ac = static_cast<float>(d1 * d2);
    SectionWorkspace.SectionArea = ac;

    // Cleared before the bars are applied and read straight after, so that the percentage of a
    // previous member can't appear in this block.
    model::ExistingRebar.CorrosionPercent = 0;
    // The bars found in a panel are recorded under its beam entry, as the
    // viewer's hinge sheet and the other performance chapters read them.
    combined::ApplyMedRecord(0, p, nullptr, &bars);
    const double corrosion = model::ExistingRebar.CorrosionPercent;
    linear::WallCapacityRatios(d1, d2, bars);
    HingeCombinationTable forces;
    std::int32_t panel = w, beamIndex = 0;
    PanelHingeForces(panel, beamIndex, forces);
    if (rt::Files.IsOpen(model::Panel2FileNo)) rt::Get(model::Panel2FileNo, w, push);

    const std::int32_t product = bars.Get(VR::ZurProduct), layers = bars.Get(VR::ZurLayers);
    if (product != 0 && layers != 0) ++state.ZurWrappedMemberCount;
    common::PolygonSections.SectionCentroidX = 0;
    common::PolygonSections.SectionCentroidY = 0;
    const SectionWorkspaceState& ws = SectionWorkspace;
    double sumAs = 0;
    for (std::int32_t k = 1; k <= ws.SectionBarCount; ++k) sumAs += BarArea(1, ws.SectionBarDiameter[k]);
    double asw = BarArea(2, bars.Get(VR::TieDiameter));
    // The spacing in the confined zone is preferred, and the general spacing stands in when none
    // is recorded.
    const double s0 = bars.Get(VR::TieSpacingConfined) != 0 ? bars.Get(VR::TieSpacingConfined) : bars.Get(VR::TieSpacing);
    // The hinge length is half the section depth in metres, at most 2 m: a depth of 350 cm gives
    // 1.75, and 500 cm gives 2.0 instead of 2.5.
    const double lp1 = std::min(d1 / 200, 2.0), lp2 = std::min(d2 / 200, 2.0);

    const std::string a = "¡" + common::ElementLetter("P") + column_wall::MemberLabel(entry.Number, m.BeamDivisor);
    const std::string b = ">" + common::ElementLetter("p") + std::to_string(entry.Number);
    const long gap = std::max<long>(0, 14 - static_cast<long>(a.size()) - static_cast<long>(b.size()));
    const std::string cell = (a + std::string(static_cast<std::size_t>(gap), ' ') + b).substr(0, 14);

    int maxZone[5] = {0, 0, 0, 0, 0};
    int worst = 0;
    HingeRowValues rows[5][5];
    // Guards the shear index below, which divides by the area and the root of the concrete
    // strength. The curvature is skipped under the same condition.
    const bool divisors = ac > 0 && fc > 0;
    for (int k = 1; k <= 4; ++k) {
        HingeRowValues* v = rows[k];
        // Cases 1 and 2 are the gravity loads, the second reduced by n, and combination k takes
        // its push case from 8 + k, thus 9 to 12.
        const double nd = gravity.Get(V::AxialForce, 1) + n * gravity.Get(V::AxialForce, 2) + push.Get(V::AxialForce, 8 + k);
        float ke = 0;
        for (int dir = 1; dir <= 2; ++dir) {
            // The capacity code changes with the combination that pushes along the direction. For
            // k = 1 to 4 the X code is 2, 1, 1, 1 and the Y code is 3, 3, 4, 3.
            std::int32_t code = dir == 1 ? (k == 1 ? 2 : 1) : (k == 3 ? 4 : 3);
            double phiY = 0;
            float alt = 0;
            HingeCapacityValues(nd, code, phiY, alt);
            const double lp = dir == 1 ? lp1 : lp2;
            const model::CaseArray shearGroup = dir == 1 ? V::ShearX : V::ShearY;
            const double shear =
                std::fabs(gravity.Get(shearGroup, 1) + n * gravity.Get(shearGroup, 2) + behaviour * push.Get(shearGroup, 8 + k));
            // A shear of 100 on an area of 8750 with fc = 200 gives 100000 / (8750 × 14.14), about
            // 0.81. ShearStressLimitFactor then lowers the concrete limits to about 0.88 of their
            // value.
            const float t = divisors ? static_cast<float>(shear * 1000 / (ac * std::sqrt(fc))) : 0.0f;
            const float q = stressLimits && divisors ? ShearStressLimitFactor(t) : 1.0f;
            for (int end = 0; end <= 1; ++end) {
                const int r = 2 * dir - 1 + end;
                HingeRowValues& h = v[r];
                h.PhiY = phiY;
                // Cases 13 to 16 of the moment groups hold the plastic rotations of the four
                // combinations. Divided by the hinge length they are added to the yield curvature
                // to give PhiT.
                h.Theta = push.Get(MomentGroup[r], 12 + k);
                h.Q = q;
                h.CurvatureValid = lp > 0 && divisors;
                // An end without a usable hinge length or section keeps its default strains, which
                // avoids dividing the rotation by zero.
                if (!h.CurvatureValid) continue;
                h.PhiT = phiY + h.Theta / lp;
                double curvature = std::fabs(h.PhiT), nn = nd, first = dir == 1 ? d2 : d1, second = dir == 1 ? d1 : d2;
                // Fresh copies for each end, so the values printed later and those of the next end
                // are unaffected by whatever the call does with its arguments.
                double s = s0, ab = asw, ah = asw;
                std::int32_t legs = 2;
                SectionMomentCurvature(material, nn, code, first, second, ab, ah, s, curvature, h.SteelStrain,
                                       h.ConcreteStrain, h.X, legs, ke, alt);
                // Raised before the zones are determined, so that the damage class rests on the
                // larger demand: 0.006 becomes 0.009.
                if (mat.SteelClassStrength[mat.CurrentSteelClass] < 3200 && plainBars) h.SteelStrain *= 1.5;
            }
        }
        for (int r = 1; r <= 4; ++r) {
            const int z = ZoneOf(v[r], ke, v[r].Q);
            worst = std::max(worst, z);
            maxZone[r] = std::max(maxZone[r], z);
        }
    }

    const std::int32_t storeyRow = beam.Get(B::DiaphragmRowA);
    // Printing starts once all four combinations are computed. The left cells describe the panel,
    // not the combination beside them: k = 1 gives its label and materials, 2 its bars, 3 the
    // corrosion and wrapping, 4 the worst zone found at each end.
    for (int k = 1; k <= 4; ++k) {
        const HingeRowValues* v = rows[k];
        std::string cells[5];
        if (k == 1) {
            cells[1] = cell;
            cells[2] = "¡C" + FormatNum(fc / 10, "###") + " " + common::SteelClassName(mat.CurrentSteelClass) + "/" +
                       common::SteelClassName(mat.CurrentStirrupClass);
            cells[4] = "¡Bw=" + FormatNum(static_cast<double>(entry.Width), "#####") + " cm";
        } else if (k == 2) {
            cells[1] = "¡äAs:" + FormatNum(sumAs, "###0.##") + " cm²";
            cells[2] = "¡Aswx:" + FormatNum(asw, "###0.##") + " cm²";
            cells[3] = "¡Aswy:" + FormatNum(asw, "###0.##") + " cm²";
            cells[4] = "¡s  :" + FormatNum(s0, "###") + " cm";
        } else if (k == 3) {
            cells[1] = LangText("¡Korozyon:%", "¡Corrosi.:%") + FormatNum(corrosion, "##0");
            if (product >= 1 && product <= 50) cells[3] = "¡" + model::BarLibraries.ZurTable[product].Name.substr(0, 20);
        } else {
            cells[1] = "¡ Â " + ZoneCodeText(maxZone[1]) + "  Â " + ZoneCodeText(maxZone[3]);
            cells[2] = "¡ ¡x    ¡y";
            cells[3] = "¡ ¡     ¡";
            cells[4] = "¡ Á " + ZoneCodeText(maxZone[2]) + "  Á " + ZoneCodeText(maxZone[4]);
        }
        for (int r = 1; r <= 4; ++r) PrintHingeLine(cells[r].empty() ? "¡" : cells[r], HingeRowText(k, r, forces, v[r]));
        AddStoreyShear(storeyRow, k, std::fabs(push.Get(k <= 2 ? V::ShearX : V::ShearY, 8 + k)), v);
        if (k <= 3) HingeTableLine(PushSeparator);
    }

    // Read again so that the write below carries the record as it stands now, with anything the
    // calls in between stored in it, and changes the performance field alone.
    rt::Get(model::BeamFileNo, p, beam);
    beam.Set(B::MemberPerformance, static_cast<std::int16_t>(worst));
    rt::Put(model::BeamFileNo, p, beam);
    RetrofitMarks.BeamCheckCode[p] = static_cast<std::uint8_t>(worst);
    // A tie keeps the member found first, so a column with the same zone stays ahead of a panel.
    // The offset of 50000 marks a panel: entry 3 is stored as 50003, and the decision block
    // subtracts it to find the number.
    if (worst > state.WorstVerticalZone) {
        state.WorstVerticalZone = worst;
        state.WorstVerticalMember = 50000 + p;
    }
    // A count above zero makes the decision block add its condition that brittle members must be
    // strengthened.
    if ((RetrofitMarks.BeamCheckFlags[p] & 2) != 0) ++state.RetrofitCount;

    // With less than 30 mm left the table is closed and goes on after a page header. The head is
    // repeated only if another block follows, because after the last one it would stand over an
    // empty table.
    if (e.OutputMode != OutputTextFile && e.LineY > e.UsablePageHeight - 30) {
        HingeTableLine(TableBottom);
        PrintPageHeader(1);
        if (w < last) ColumnTableHead();
    } else {
        HingeTableLine(w == last ? TableBottom : MemberSeparator);
    }
    return true;
}

}  // namespace

std::int32_t LastTablePanel() {
    const std::int32_t beams = model::Model.BeamTotal;
    // The search runs backwards, so the first match is the last panel to print. Using the plain
    // record count instead would leave the table open whenever the final records have no valid
    // beam entry.
    for (std::int32_t w = model::ResultFiles.PanelRecordCount; w >= 1; --w) {
        V gravity;
        rt::Get(model::PanelFileNo, w, gravity);
        const std::int32_t p = gravity.Get(V::PanelLink);
        if (p >= 1 && p <= beams) return w;
    }
    return 0;
}

void PrintPanelHingeRows() {
    PrintEngineState& e = Engine;
    NonlinearReportState& state = NonlinearReport;
    const std::int32_t panels = model::ResultFiles.PanelRecordCount;
    const std::int32_t last = LastTablePanel();
    for (std::int32_t w = 1; w <= panels; ++w) PrintPanel(w, last);
    // The gap is added below printed rows, but not when the position is still at the top of a
    // page.
    if (e.LineY > 20) {
        WriteTextLine("");
        e.LineY += 5;
    }
    // Panels raise just the member count here, so wrapped panels without a wrapped column don't
    // bring up these tables. Both counts and RetrofitCount are final only after the loop above.
    if (state.ZurWrappedColumnCount > 0 && state.ZurWrappedMemberCount > 0) PrintZurColumnTables();
    PrintRetrofitMemberLists(state.RetrofitCount);
}

}  // namespace dralip::nonlinear
