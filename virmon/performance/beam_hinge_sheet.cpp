/*
 * Draws one beam's plastic-hinge check on the current result picture and keeps the numbers it
 * worked out in BeamHingeSheet. Reinforcement, end depths and clear span come first, taken over
 * the chain of pieces the beam belongs to, then the flange from the slabs beside it. From these
 * follow the cracking, yield and ultimate points of both ends in both bending senses, which the
 * diagrams and the strain rows share. The strain rows add the rotations of the second result set
 * to the yield curvature and turn the sum into strains and damage zones. The numbered steps depend
 * on one another, so their order matters.
 */
#include "virmon/performance/beam_hinge_sheet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "model/project/project_model.h"
#include "model/results/hinge_result_fields.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/second_result_set.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "platform/rt/filetable.h"
#include "virmon/beam/beam_section_properties.h"
#include "virmon/design/beam_line.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/performance/damage_zones.h"
#include "virmon/performance/material_laws.h"
#include "virmon/performance/material_panels.h"
#include "virmon/performance/performance_inputs.h"
#include "virmon/performance/section_solvers.h"
#include "virmon/rebar_edit/bar_area.h"
#include "virmon/report/detail_pictures.h"
#include "virmon/seismic/beam_capacity.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

// Replaced as a whole when a drawing reaches its end; a call that returns early leaves the values
// of the sheet drawn before.
BeamHingeSheetValues BeamHingeSheet;

namespace {

using common::FieldNum;
using common::FormatNum;
using common::LangText;
using B = model::BeamRecord;
namespace H = model::HingeResults;
using K = model::BeamRebarRecord;

// Row 0 is a filler, so that direction numbers 1 to 4 index the table directly.
const char* const Labels[5][2] = {
    {"", ""}, {"-X-Deprem", "-X-Seismic"}, {"+X-Deprem", "+X-Seismic"}, {"-Y-Deprem", "-Y-Seismic"}, {"+Y-Deprem", "+Y-Seismic"}};

B ReadBeam(long record) {
    B r;
    rt::Get(model::BeamFileNo, record, r);
    return r;
}

// Here as is the steel on the tension side and as2 that on the compression side, so the caller
// exchanges top and bottom bars to change the bending sense. A flange of 0 by 0 leaves a plain
// rectangle.
HingeSense KeyPoints(std::int32_t set, double bw, double h, double hf, double bf, double as, double as2) {
    HingeSense k;
    double d2 = PerformanceInputs.BeamCover;
    SectionCrackYieldUltimate(set, bw, h, hf, bf, as, as2, d2, k.Mcr, k.My, k.Mu, k.PhiCr, k.PhiY, k.PhiU);
    return k;
}

}  // namespace

void DrawBeamPlasticHingeCheck(std::int32_t beam) {
    gui::Picture* p = CurrentResultPicture();
    if (!p || !model::Model.BeamTable.InRange(beam)) return;
    BeamHingeSheetValues v;
    const PerformanceInputState& in = PerformanceInputs;
    const model::BeamEntry& entry = model::Model.BeamTable[beam];
    std::int32_t set = entry.MaterialNumber;

    // 1. Heading.
    PrintOnPicture(common::ElementLetter("K") + common::StrDot(static_cast<double>(entry.Number)) +
                   LangText(" KIRISI PLASTIK MAFSAL MOMENT ve DONME KONTROLU",
                            " BEAM PLASTIC HINGE MOMENT and ROTATION CHECK  "));
    p->PaintPicture(DetailPicture("Picture1", 11), 10, 30);
    if (MainState.ScreenWidthPx >= 981) {
        p->PaintPicture(DetailPicture("Picture1", 12), 630, 180);
        p->PaintPicture(DetailPicture("Picture1", 13), 630, 440);
    }

    // 2. Member geometry.
    common::SetElementMaterial(set);
    // For both ends the bottom area (As2) stands before the top area (As1) in this argument list.
    // They are plain doubles, so a swap would compile and silently exchange hogging and sagging
    // steel.
    double As2i = 0, As1i = 0, As2j = 0, As1j = 0, clear = 0;
    std::int16_t width = 0, di = 0, dj = 0, startColumn = 0, endColumn = 0;
    BeamCapacity(beam, 1, As2i, As1i, As2j, As1j, clear, width, di, dj, startColumn, endColumn);
    const std::int32_t firstPiece = BeamLine.ChainFirst > 0 ? BeamLine.ChainFirst : beam;
    const std::int32_t lastPiece = BeamLine.ChainLast > 0 ? BeamLine.ChainLast : beam;
    // A copy, not a reference: the work buffer is shared, and the stirrups are read much further
    // down, after other routines have run.
    const model::BeamRebarRecord stirrups = model::WorkBuffers.BeamRebar[0];
    const B first = ReadBeam(firstPiece), last = ReadBeam(lastPiece);
    const model::BeamEntry& fe = model::Model.BeamTable[firstPiece];
    const model::BeamEntry& le = model::Model.BeamTable[lastPiece];
    const double xi = common::AxisCrossX(fe.LineAxis, fe.StartAxis), yi = common::AxisCrossY(fe.LineAxis, fe.StartAxis);
    const double xj = common::AxisCrossX(le.LineAxis, le.EndAxis), yj = common::AxisCrossY(le.LineAxis, le.EndAxis);
    // L runs from the axis crossing at the start of the first piece to the one at the end of the
    // last piece. A support's inner part is taken off only where a column stands at that end: with
    // L = 600, 25 at the start and no column at the end, Ln = 600 - 25 - 0 = 575.
    const double L = std::hypot(xj - xi, yj - yi);
    const double ai = first.Get(B::StartColumn) > 0 ? first.Get(B::StartSupportInner) : 0.0;
    const double aj = last.Get(B::EndColumn) >= 1 ? last.Get(B::EndSupportInner) : 0.0;
    const double Ln = L - ai - aj;
    const int family = entry.LineAxis >= 1001 && entry.LineAxis <= 2000 ? 1 : entry.LineAxis >= 2001 && entry.LineAxis <= 3000 ? 2 : 0;
    const double b = width, hi = di, hj = dj;

    // 3. Flange: the slabs on the two sides of the member's own record.
    const B own = ReadBeam(beam);
    const BeamFlanges f = BeamEffectiveFlanges(beam, family, Ln, own.Get(B::LeftSlab), own.Get(B::RightSlab),
                                               own.Get(B::EndCondition));
    // A slab with a level above 0 gives no overhang on its side. With b = 25 and overhangs 40 and
    // 30, the second slab having level 1, bf = 25 + 40 + 0 = 65.
    const double o1 = f.SlabLevel1 > 0 ? 0 : f.Overhang1, o2 = f.SlabLevel2 > 0 ? 0 : f.Overhang2;
    const double bf = b + o1 + o2, hmax = std::max(f.Thickness1, f.Thickness2);

    // 4. The largest accelerogram peak.
    const model::SeismicResultsState& acc = model::SeismicResults;
    // The position kept is the number of the half cycle, not the index of its acceleration point.
    // A point outside 0 to 500 counts as 0, the first of equal peaks wins, and without any nonzero
    // peak both values stay 0.
    double peak = 0;
    std::int32_t position = 0;
    for (int k = 1; k <= acc.HalfCycleCount && k <= 500; ++k) {
        const int point = acc.HalfCyclePeak[k];
        const double a = point >= 0 && point <= 500 ? std::fabs(acc.GroundMotionAcceleration[point]) : 0;
        if (a > peak) {
            peak = a;
            position = k;
        }
    }

    // 5. Key points.
    v.EndI.Hog = KeyPoints(set, b, hi, 0, 0, As1i, As2i);
    v.EndI.Sag = KeyPoints(set, b, hi, hmax, bf, As2i, As1i);
    v.EndJ.Hog = KeyPoints(set, b, hj, 0, 0, As1j, As2j);
    v.EndJ.Sag = KeyPoints(set, b, hj, hmax, bf, As2j, As1j);

    // 6, 7. The diagrams with the bar areas beside them.
    p->SetForeColor(gui::QBColor(14));
    TextOutFont("As1=" + FormatNum(As1i, "###.##") + " cm²", 80, 18, 0);
    TextOutFont("As2=" + FormatNum(As2i, "###.##") + " cm²", 80, 19, 0);
    // The diagram needs the largest half cycle and the end's key points, so steps 4 and 5 must be
    // finished before it.
    DrawMomentCurvatureDiagram(1, v.EndI.Hog.PhiU, position, peak, v.EndI);
    p->SetForeColor(gui::QBColor(14));
    TextOutFont("As1=" + FormatNum(As1j, "###.##") + " cm²", 80, 34, 0);
    TextOutFont("As2=" + FormatNum(As2j, "###.##") + " cm²", 80, 35, 0);
    DrawMomentCurvatureDiagram(2, v.EndJ.Hog.PhiU, position, peak, v.EndJ);

    // 8. The hinges the analysis took.
    p->SetForeColor(gui::QBColor(14));
    // In mode 1 the hinge data lie in a second block of records behind the beams: with BeamTotal =
    // 40, piece 7 is read from record 47. In other modes it is read from record 7 itself.
    const long shift = in.PlasticHingeMode == 1 ? model::Model.BeamTotal : 0;
    const B hingeI = ReadBeam(firstPiece + shift), hingeJ = ReadBeam(lastPiece + shift);
    const double u = common::NumberText.MomentUnitFactor;
    const std::string& unit = model::Options.MomentUnitText;
    TextOutFont(LangText("Analizde alınan plastik kapasitesi", "Plastic capacity in Analysis"), 6, 12, 1);
    TextOutFont("Myi=" + FormatNum(hingeI.Get(H::BeamYieldMomentTop1) * u, "####0.0##") + " / " +
                    FormatNum(hingeI.Get(H::BeamYieldMomentBottom1) * u, "####0.0##") + unit,
                6, 13, 1);
    TextOutFont("Myj=" + FormatNum(hingeJ.Get(H::BeamYieldMomentTop2) * u, "####0.0##") + " / " +
                    FormatNum(hingeJ.Get(H::BeamYieldMomentBottom2) * u, "####0.0##") + unit,
                45, 13, 1);
    // The ratio is stored multiplied by 10000, so a stored 2500 is shown as 0.2500.
    TextOutFont(LangText("Mafsal Rijitlik oranı         Vi=", "Plastic hinge rijidty percentage    Vi=") +
                    FormatNum(hingeI.Get(H::BeamStiffnessRatio1) / 10000.0, "#0.0000"),
                6, 14, 1);
    TextOutFont("Vj=" + FormatNum(hingeJ.Get(H::BeamStiffnessRatio2) / 10000.0, "#0.0000"), 45, 14, 1);
    TextOutFont(LangText("Sol Plastik Mafsal", "Lft. Plastic Hinge"), 3, 15.2, 1);
    TextOutFont(LangText("Sag Plastik Mafsal", "Rgh. Plastic Hinge"), 3, 23.2, 1);

    // 9. Table frames.
    p->Line(5, 238, 620, 348, gui::QBColor(1), gui::BoxMode::Filled);
    // The filled frames must precede the heads and rows, because a fill drawn later would cover
    // the text.
    p->Line(5, 366, 620, 476, gui::QBColor(1), gui::BoxMode::Filled);
    const std::string head = LangText("D.yonu      ép×10³  íy×10³ ât×10³     x    ês×10³                êc×10³",
                                      "E.dir.      ép×10³  íy×10³ ât×10³     x    ês×10³                êc×10³");
    TextOutFont(head, 3, 17, 2);
    TextOutFont(head, 3, 25, 2);
    TextOutFont("(1/m)     cm", 27, 17.7, 2);
    TextOutFont("(1/m)     cm", 27, 25.7, 2);

    // 10, 11. The stirrups and the rows.
    const double spacing2 = stirrups.Get(K::StirrupSpacing2);
    // The second spacing takes precedence, and the first is used when the second is 0.
    double s = spacing2 != 0 ? spacing2 : stirrups.Get(K::StirrupSpacing);
    double A2 = BarArea(2, stirrups.Get(K::StirrupDiameter));
    double legs = stirrups.Get(K::StirrupSets);
    const common::MaterialState& mat = common::Materials;
    const bool plain = mat.SteelClassStrength[mat.CurrentSteelClass] < 3200 && in.PlainBarOption >= 1;
    const B rotI = ReadBeam(model::SecondSetBeamRecord(model::Model, firstPiece)),
            rotJ = ReadBeam(model::SecondSetBeamRecord(model::Model, lastPiece));
    // Writes one table row for direction d. The lambda captures by reference, so a change to s in
    // one call reaches the next; the other section values are copied afresh for each row and
    // cannot leak between rows.
    auto rowOf = [&](int d, double row, bool hogging, double theta, double depth, const HingeKeyPoints& kp, double top,
                     double bottom) {
        const double phiY = hogging ? kp.Hog.PhiY : kp.Sag.PhiY;
        // The rotation is spread over half the depth, and depth / 200 is that half turned from cm
        // into m. For depth 50 and theta 0.005 this gives 0.005 / 0.25 = 0.02 per m, and with phiY
        // = 0.006 phiT is 0.026, printed as 26. A depth of 0 would divide by zero, so the yield
        // curvature stands alone then.
        double phiT = depth > 0 ? theta / (depth / 200) + phiY : phiY;
        double bw = b, h = depth, flange = hogging ? 0 : bf, tension = hogging ? top : bottom,
               compression = hogging ? bottom : top, ax = A2, ay = legs * A2, es = 0, ec = 0, x = 0, n = legs,
               ke = 0, zero1 = 0, zero2 = 0;
        // The section routine hands back the spacing it used (0 becomes 30,
        // capped by the core): the later rows and the material panels take it.
        ConfinedConcreteModel(set, bw, h, flange, tension, compression, ax, ay, s, phiT, es, ec, x, n, ke, zero1, zero2);
        // Raised before printing and classifying, so that the strain shown and its damage zone
        // belong together; 0.004 becomes 0.006. The concrete strain is left as it is.
        if (plain) es *= 1.5;
        TextOutFont(LangText(Labels[d][0], Labels[d][1]), 3, row, 2);
        TextOutFont(FieldNum(theta * 1000, 10, 3), 10, row, 2);
        TextOutFont(FieldNum(phiY * 1000, 10, 3), 16, row, 2);
        TextOutFont(FieldNum(phiT * 1000, 10, 3), 23, row, 2);
        TextOutFont(FieldNum(x, 10, 3), 30, row, 2);
        TextOutFont(FieldNum(es * 1000, 10, 3), 37, row, 2);
        std::string limit, code;
        ClassifySteelStrainDamage(es, limit, code);
        TextOutFont(limit, 48, row, 2);
        TextOutFont(FieldNum(ec * 1000, 10, 3), 56, row, 2);
        double cb = 1;
        // Uses ke from the section routine above and overwrites limit, which is why the steel zone
        // is printed before this call.
        ClassifyConcreteStrainDamage(ec, ke, 1, limit, code, cb);
        TextOutFont(limit, 65, row, 2);
    };
    for (int d = 1; d <= 4; ++d) {
        const bool iHogging = d == 1 || d == 3;
        rowOf(d, 18 + d, iHogging, rotI.Get(B::LeftMoment, 12 + d), hi, v.EndI, As1i, As2i);
        rowOf(d, 26 + d, !iHogging, rotJ.Get(B::RightMoment, 12 + d), hj, v.EndJ, As1j, As2j);
    }

    // 12. The grid.
    const gui::Color grid = gui::QBColor(8);
    // The tops and the height of 110 repeat the filled frames of step 9, so both places must
    // change together.
    for (const double top : {238.0, 366.0}) {
        const double bottom = top + 110;
        p->Line(5, top, 620, bottom, grid, gui::BoxMode::Box);
        p->Line(5, top + 40, 620, top + 40, grid);
        for (double x : {85.0, 145.0, 195.0, 250.0, 305.0, 460.0}) p->Line(x, top, x, bottom, grid);
    }

    // 13. The material laws.
    DrawBeamMaterialPanels(b, hi, PerformanceInputs.BeamCover, As1i + As2i, A2, legs, s);

    v.Width = b;
    v.DepthI = hi;
    v.DepthJ = hj;
    v.FlangeWidth = bf;
    v.FlangeThickness = hmax;
    v.ClearSpan = Ln;
    v.LargestPeak = peak;
    v.LargestPeakPosition = position;
    BeamHingeSheet = v;
}

}  // namespace virmon
