/*
 * Draws the plastic hinge check of one wall panel: its reinforcement, the axial capacities of the
 * edge columns, the stored yield moments against the worst seismic moment and, when the hinge mode
 * is on, tables of curvatures and strains with their damage classes. The moment part fills
 * PanelHingeSheet, which is assigned before the rotation part can be skipped. Much of the data
 * passes through shared state (current material, work buffers, ColumnCurves, section outline), so
 * the set-up steps must stay ahead of the solver calls that rely on them.
 */
#include "virmon/performance/panel_hinge_sheet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "common/helpers/polygon_section_state.h"
#include "engineering/design/member_section_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/hinge_result_fields.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/colors.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "virmon/performance/capacity_curves.h"
#include "virmon/performance/damage_zones.h"
#include "virmon/performance/performance_inputs.h"
#include "virmon/performance/section_solvers.h"
#include "virmon/rebar_edit/bar_area.h"
#include "virmon/report/detail_pictures.h"
#include "virmon/risk/section_model.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_marks.h"
#include "virmon/sheets/sheet_text.h"
#include "virmon/wall/panel_reinforcement_drawing.h"

namespace virmon {

// Holds the values of the last panel checked; a call that returns early for want of a picture or a
// valid member leaves it unchanged.
PanelHingeSheetValues PanelHingeSheet;

namespace {

using common::FieldNum;
using common::FormatNum;
using common::LangText;
using B = model::BeamRecord;
using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using CR = model::ColumnCapacityRecord;

// Directions count from 1 to 4, so row 0 is only a filler.
const char* const Labels[5][2] = {
    {"", ""}, {"-X-Deprem", "-X-Seismic"}, {"+X-Deprem", "+X-Seismic"}, {"-Y-Deprem", "-Y-Seismic"}, {"+Y-Deprem", "+Y-Seismic"}};

const char* const Number = "####0.###";

template <typename R>
R Read(int file, long record) {
    R r;
    // A record number below 1 or a closed file yields a default record instead of a failed read,
    // so callers need no test of their own.
    if (record >= 1 && rt::Files.IsOpen(file)) rt::Get(file, record, r);
    return r;
}

// The first and last axial force of an edge column's first curve, with its
// linked column's added.
void EdgeCapacity(std::int32_t column, double& compression, double& tension) {
    compression = tension = 0;
    if (column <= 0) return;
    const VM c = Read<VM>(model::ColumnFileNo, column);
    const std::int32_t linked = c.Get(VM::LinkedMember);
    // The shared column record and capacity buffer are overwritten here and not restored, which is
    // why the caller assigns CompanionColumnRecord again afterwards.
    ColumnCurves.CompanionColumnRecord = c;
    ColumnCurves.ColumnCapacityBuffer = Read<CR>(model::ColumnCapacityFileNo, column);
    compression = ColumnCurves.ColumnCapacityBuffer.Get(CR::CurveAxialForce(10));
    tension = ColumnCurves.ColumnCapacityBuffer.Get(CR::CurveAxialForce(19));
    if (linked > 0) {
        ColumnCurves.ColumnCapacityBuffer = Read<CR>(model::ColumnCapacityFileNo, linked);
        compression += ColumnCurves.ColumnCapacityBuffer.Get(CR::CurveAxialForce(10));
        tension += ColumnCurves.ColumnCapacityBuffer.Get(CR::CurveAxialForce(19));
    }
}

// The axial force of load case k of an edge column and of its linked column.
double EdgeAxial(std::int32_t column, int k) {
    if (column <= 0) return 0;
    const VM c = Read<VM>(model::ColumnFileNo, column);
    double n = c.Get(VM::AxialForce, k);
    const std::int32_t linked = c.Get(VM::LinkedMember);
    // Only one link is followed; a further link of the linked column is not looked at.
    if (linked > 0) n += Read<VM>(model::ColumnFileNo, linked).Get(VM::AxialForce, k);
    return n;
}

}  // namespace

void DrawPanelPlasticHingeCheck(std::int32_t member) {
    gui::Picture* p = CurrentResultPicture();
    if (!p || !model::Model.BeamTable.InRange(member)) return;
    PanelHingeSheetValues v;
    const PerformanceInputState& in = PerformanceInputs;
    const model::BeamEntry& entry = model::Model.BeamTable[member];
    std::int32_t set = entry.MaterialNumber;
    const B beam = Read<B>(model::BeamFileNo, member);
    // This one number addresses the panel's records in the rebar file and in both panel result
    // files.
    const std::int32_t panel = beam.Get(B::PanelRecord);

    // A1, A2. Title and the web values.
    p->Cls();
    PrintOnPicture("P" + rt::Str(static_cast<double>(entry.Number)) +
                   LangText(" PANELI PLASTIK MAFSAL MOMENT KONTROLU", " PANEL PLASTIC HINGE MOMENT CHECK"));
    // web refers to shared slot 1 and is not a copy; slot 0 is filled from it later for the
    // rotation check.
    VR& web = model::WorkBuffers.Rebar[1];
    web = Read<VR>(model::PanelRebarFileNo, panel);
    double W1 = web.Get(VR::MainBarCount), W2 = web.Get(VR::MainBarDiameter), W3 = web.Get(VR::WebBarCount),
           W4 = web.Get(VR::WebBarCode);
    // A code above 10000 names a mesh: 10005 is library entry 5. The code is then replaced by the
    // wire diameter and the count by the bars that fit the web, so MeshSpacing1 = 150, WebLength =
    // 300 and one bar per place give 300 / 15 = 20. An unknown mesh shows no web bars.
    if (W4 > 10000) {
        const int m = static_cast<int>(W4 - 10000);
        if (model::BarLibraries.MeshLibrary.InRange(m)) {
            const model::MeshEntry& e = model::BarLibraries.MeshLibrary[m];
            const double q = std::nearbyint(e.MeshSpacing1 / 10.0);
            W4 = std::nearbyint(e.MeshDiameter1);
            W3 = q > 0 ? std::nearbyint(std::floor(engineering::MemberSection.WebLength / q) * e.BarsPerPlace1) : 0;
        } else {
            W4 = 0;
            W3 = 0;
        }
    }

    // A3, A4. Materials and the panel's section with its edge columns.
    common::SetElementMaterial(set);
    int kind = 0;
    // In this part existing bars are taken only in hinge mode 1, or in a retrofit project with a
    // material set above 0.
    if (in.PlasticHingeMode == 1 || (in.RetrofitProject == 1 && set > 0)) model::UseExistingRebar(kind, member, 0);
    DrawPanelReinforcement(member, 2, W3, W4, W1, W2);
    const double xi = PanelDetail.StartReferenceX, xj = PanelDetail.EndReferenceX;

    // A5. The edge columns' axial capacities.
    const std::int32_t ci = beam.Get(B::StartColumn), cj = beam.Get(B::EndColumn);
    // Outside existing-rebar mode the four capacities stay 0, and the capacity lines below print
    // them as such.
    if (model::ResultFiles.ExistingRebarMode != 0) {
        EdgeCapacity(ci, v.CompressionI, v.TensionI);
        EdgeCapacity(cj, v.CompressionJ, v.TensionJ);
        // Upward arrows are tension and downward ones compression. The last argument groups the
        // couples: 10 for tension at i with compression at j, which +My adds up, and 14 for the
        // opposite pair used by -My.
        DrawArrowWithText("Nz=" + FormatNum(v.TensionI, Number), xi - 5, 110, xi - 5, 45, 10);
        DrawArrowWithText("Nz=" + FormatNum(v.CompressionI, Number), xi + 5, 55, xi + 5, 120, 14);
        DrawArrowWithText("Nz=" + FormatNum(v.CompressionJ, Number), xj - 5, 55, xj - 5, 120, 10);
        DrawArrowWithText("Nz=" + FormatNum(v.TensionJ, Number), xj + 5, 110, xj + 5, 45, 14);
    }

    // A6. The stored plastic moments.
    namespace H = model::HingeResults;
    // The top fields serve as the moment of the whole panel and the bottom fields as that of the
    // web alone, each the larger of its two ends.
    const double Mtot = std::max(beam.Get(H::BeamYieldMomentTop1), beam.Get(H::BeamYieldMomentTop2));
    const double Mweb = std::max(beam.Get(H::BeamYieldMomentBottom1), beam.Get(H::BeamYieldMomentBottom2));
    const double xm = (xi + xj) / 2;
    DrawMomentArrow("My=" + FormatNum(Mweb, Number), xm, 110, 1, -1, 10, 50);
    DrawMomentArrow("My=" + FormatNum(-Mweb, Number), xm, 140, 1, 1, 14, 50);

    // A7. The panel's lengths.
    const double xa = common::AxisCrossX(entry.LineAxis, entry.StartAxis), ya = common::AxisCrossY(entry.LineAxis, entry.StartAxis);
    const double xb = common::AxisCrossX(entry.LineAxis, entry.EndAxis), yb = common::AxisCrossY(entry.LineAxis, entry.EndAxis);
    const double dX = xb - xa, dY = yb - ya;
    const double L = std::sqrt(dX * dX + dY * dY);
    // Unsigned direction cosines; a panel of zero length gets 0 for both instead of a division by
    // zero.
    const double cx = L > 0 ? std::fabs(dX) / L : 0, cy = L > 0 ? std::fabs(dY) / L : 0;
    const double ai = beam.Get(B::StartSupportOuter), bi = beam.Get(B::StartSupportInner);
    const double aj = beam.Get(B::EndSupportInner), bj = beam.Get(B::EndSupportOuter);
    // Moves the length from the axes to the middles of the end supports. With L = 5, 0.4 outside
    // and 0.2 inside each axis, every end adds 0.1 and Lp is 5.2.
    const double Lp = L + (ai - bi) / 2 + (bj - aj) / 2;
    v.LengthX = Lp * cx;
    v.LengthY = Lp * cy;

    // A8. The worst seismic moment.
    const VM second = Read<VM>(model::Panel2FileNo, panel);
    ColumnCurves.CompanionColumnRecord = second;
    // Moments are compared in single precision with a strict test, so on a tie the earlier case
    // stays.
    float worst = 0;
    // Case 9 remains the governing one if every moment is zero.
    v.GoverningCase = 9;
    for (int k = 9; k <= 12; ++k) {
        const double A1 = second.Get(VM::TopMomentX, k), A2 = second.Get(VM::BottomMomentX, k);
        const double B1 = second.Get(VM::TopMomentY, k), B2 = second.Get(VM::BottomMomentY, k);
        // The larger end moment is taken, with the top one reversed in sign to match the bottom: a
        // top of -30 and a bottom of 20 give +30. Equal sizes take the bottom value.
        double M1 = std::fabs(static_cast<float>(A2)) >= std::fabs(static_cast<float>(A1)) ? A2 : -A1;
        double M2 = std::fabs(static_cast<float>(B2)) >= std::fabs(static_cast<float>(B1)) ? B2 : -B1;
        const double ni = EdgeAxial(ci, k), nj = EdgeAxial(cj, k);
        // The edge columns act as a couple about the panel's middle: ni = -50, nj = 50 and a
        // length of 4 add 100 * 4 / 2 = 200.
        M1 += (-ni + nj) * v.LengthX / 2;
        M2 += (-ni + nj) * v.LengthY / 2;
        if (std::fabs(static_cast<float>(M1)) > std::fabs(worst)) {
            worst = static_cast<float>(M1);
            v.GoverningCase = k;
        }
        if (std::fabs(static_cast<float>(M2)) > std::fabs(worst)) {
            worst = static_cast<float>(M2);
            v.GoverningCase = k;
        }
    }
    v.WorstMoment = worst;
    // The lever arm follows the case number: 9 and 10 use the X length, 11 and 12 the Y length.
    const double Lg = v.GoverningCase >= 11 ? v.LengthY : v.LengthX;

    // A10. The capacity lines.
    p->SetForeColor(gui::QBColor(14));
    TextOutFont(LangText("PLASTIK MAFSAL MOMENT KAPASITESI", "PLASTIC HINGE MOMENT CAPACITY   "), 5, 18, 0);
    // The sum is only spelled out as text; the figure after the equals sign is the stored Mtot and
    // is not recomputed from the printed terms.
    TextOutFont("+My= ( " + FormatNum(std::fabs(v.TensionI), Number) + " + " + FormatNum(std::fabs(v.CompressionJ), Number) +
                    " ) " + " × " + FormatNum(Lg, Number) + " / 2 + " + FormatNum(Mweb, Number) + " = " +
                    FormatNum(Mtot, Number) + "  >>  " + FormatNum(v.WorstMoment, Number),
                5, 19, 0);
    TextOutFont("-My= -( " + FormatNum(std::fabs(v.CompressionI), Number) + " + " + FormatNum(std::fabs(v.TensionJ), Number) +
                    " ) " + " × " + FormatNum(Lg, Number) + " / 2 - " + FormatNum(Mweb, Number) + " = " +
                    FormatNum(-Mtot, Number) + "  >>  " + FormatNum(v.WorstMoment, Number),
                5, 20, 0);
    // Assigned ahead of the mode test so that the moment values are there even without the
    // rotation check.
    PanelHingeSheet = v;
    if (in.PlasticHingeMode == 0) return;

    // B. The rotation check.
    p->SetForeColor(gui::QBColor(12));
    TextOutFont("P" + common::StrDot(static_cast<double>(entry.Number)) +
                    LangText(" PANELI  PLASTIK MAFSAL DONME KONTROLU", " PANEL PLASTIC HINGE ROTATING CHECK   "),
                3, 25, 1);
    // The live load is reduced only in a retrofit project with the risky building rules off;
    // otherwise it counts in full.
    const double n = in.RetrofitProject == 1 && in.RiskyBuildingRules == 0 ? in.LiveLoadFactor : 1.0;
    p->SetForeColor(gui::QBColor(14));
    // The left boxes are for X and the right ones for Y, with the member's top above its bottom.
    // The right column lies 485 pixels further on, which is the shift x0 applies to the dividing
    // lines.
    const double boxes[4][4] = {{5, 416, 485, 526}, {490, 416, 970, 526}, {5, 544, 485, 654}, {490, 544, 970, 654}};
    const gui::Color grid = gui::QBColor(8);
    for (const auto& b : boxes) {
        p->Line(b[0], b[1], b[2], b[3], gui::QBColor(1), gui::BoxMode::Filled);
        p->Line(b[0], b[1], b[2], b[3], grid, gui::BoxMode::Box);
        const double x0 = b[0] < 490 ? 0 : 485;
        for (double dx : {85.0, 145.0, 195.0, 250.0, 305.0, 395.0}) p->Line(x0 + dx, b[1], x0 + dx, b[3], grid);
    }
    p->Line(5, 456, 485, 456, grid);
    p->Line(490, 456, 970, 456, grid);
    p->Line(5, 584, 485, 584, grid);
    p->Line(490, 584, 970, 584, grid);
    const std::string head = LangText("D.yonu      ép×10³  íy×10³ ât×10³     x    ês×10³        êc×10³",
                                      "R. dir.     ép×10³  íy×10³ ât×10³     x    ês×10³        êc×10³");
    TextOutFont(head, 2, 28, 2);
    TextOutFont(head, 2, 36, 2);
    TextOutFont(head, 63, 28, 2);
    TextOutFont(head, 63, 36, 2);
    TextOutFont("(1/m)     cm", 27, 28.7, 2);
    TextOutFont("(1/m)     cm", 27, 36.7, 2);

    // Clear length between the inner support faces, turned from m to cm: L = 5 with 0.2 at each
    // end gives 460.
    const double Lc = (L - bi - aj) * 100;
    const bool firstFamily = entry.LineAxis < 2001;
    // Panels on a line axis below 2001 have their thickness along X and their clear length along
    // Y; the others are the other way round.
    const double dimX = firstFamily ? entry.Width : Lc, dimY = firstFamily ? Lc : entry.Width;
    VR& bars = model::WorkBuffers.Rebar[0];
    // Slot 0 must hold the web record before the existing bars are applied, and the tie data are
    // read from it only after that.
    bars = web;
    kind = 0;
    model::UseExistingRebar(kind, member, 0);
    SetRectSectionOutline(dimX, dimY, 0);
    ColumnCurves.CompanionColumnRecord = second;
    // MemberEndMomentCapacity is given neither section nor material, so the outline, companion
    // record, material and zeroed centres have to be in place before the loop over the directions.
    common::SetElementMaterial(set);
    RiskSection.SectionCentreX = RiskSection.SectionCentreY = 0;
    common::PolygonSections.SectionCentroidX = common::PolygonSections.SectionCentroidY = 0;
    // The confined tie spacing has priority; a zero there falls back to the ordinary spacing.
    const double confined = bars.Get(VR::TieSpacingConfined);
    const double s = confined != 0 ? confined : bars.Get(VR::TieSpacing);
    const double Ash = BarArea(2, bars.Get(VR::TieDiameter));
    // Half the section depth, in m from cm and capped at 2: a depth of 30 gives 0.15, one of 500
    // gives 2 and not 2.5.
    const double LpX = std::min(2.0, dimX / 200), LpY = std::min(2.0, dimY / 200);
    const VM own = Read<VM>(model::PanelFileNo, panel);
    const common::MaterialState& mat = common::Materials;
    const bool plain = mat.SteelClassStrength[mat.CurrentSteelClass] < 3200 && in.PlainBarOption >= 1;

    // Solves and prints one table row: direction d at text row row, bent as code says, with the
    // column positions in cols.
    auto end = [&](int d, double row, int code, double theta, double phiY, double Lpl, double dimB, double dimH,
                   const double* cols) {
        // The plastic rotation spread over the hinge length is added to the yield curvature: 0.003
        // / 0.15 + 0.005 = 0.025 1/m. Without a hinge length the yield curvature stands alone.
        const double phiT = Lpl > 0 ? theta / Lpl + phiY : phiY;
        double N = n * own.Get(VM::AxialForce, 2) + own.Get(VM::AxialForce, 1) + second.Get(VM::AxialForce, 8 + d);
        std::int32_t bend = code;
        // Fresh locals go into the solver, so nothing it writes to them carries over to the next
        // row. The curvature goes in unsigned because the bending code gives the direction.
        double db = dimB, dh = dimH, ay = Ash, ax = Ash, sp = s, phi = std::fabs(phiT), es = 0, ec = 0, x = 0, legs = 0,
               ke = 0, test = 0;
        SectionMomentCurvature(set, N, bend, db, dh, ay, ax, sp, phi, es, ec, x, legs, ke, test);
        // The steel strain of plain bars is raised by half before it is both printed and
        // classified.
        if (plain) es *= 1.5;
        TextOutFont(LangText(Labels[d][0], Labels[d][1]), cols[0], row, 2);
        TextOutFont(FieldNum(theta * 1000, 10, 3), cols[1], row, 2);
        TextOutFont(FieldNum(phiY * 1000, 10, 3), cols[2], row, 2);
        TextOutFont(FieldNum(phiT * 1000, 10, 3), cols[3], row, 2);
        TextOutFont(FieldNum(x, 10, 2), cols[4], row, 2);
        TextOutFont(FieldNum(es * 1000, 10, 3), cols[5], row, 2);
        std::string limit, codeText;
        ClassifySteelStrainDamage(es, limit, codeText);
        TextOutFont(codeText, cols[6], row, 2);
        TextOutFont(FieldNum(ec * 1000, 10, 3), cols[7], row, 2);
        double cb = 1;
        // limit and codeText are reused, so the steel class has to be printed before this call.
        ClassifyConcreteStrainDamage(ec, 0, 0, limit, codeText, cb);
        TextOutFont(codeText, cols[8], row, 2);
    };
    const double xCols[9] = {3, 10, 16, 23, 30, 38, 48, 49, 59};
    const double yCols[9] = {63, 70.7, 77, 84, 91, 99, 109, 110, 120};
    for (int d = 1; d <= 4; ++d) {
        // The same axial force as inside end, needed here first because the yield curvature
        // depends on it: dead load, factored live load and seismic case 8 + d, so d = 1 reads case
        // 9.
        const double N = n * own.Get(VM::AxialForce, 2) + own.Get(VM::AxialForce, 1) + second.Get(VM::AxialForce, 8 + d);
        // Only the -X direction takes code 2 in the X tables, and only -Y takes code 4 in the Y
        // tables; the other rows use 1 and 3.
        const int codeX = d == 1 ? 2 : 1;
        double phiyX = 0;
        MemberEndMomentCapacity(N, codeX, phiyX, 0);
        // Indices 13 to 16 of the moment fields are read as rotations here. Rows 30 to 33 belong
        // to the top tables and 38 to 41 to the bottom ones, and the dimension along the bending
        // direction is passed last as the depth.
        end(d, 29 + d, codeX, second.Get(VM::TopMomentX, 12 + d), phiyX, LpX, dimY, dimX, xCols);
        end(d, 37 + d, codeX, second.Get(VM::BottomMomentX, 12 + d), phiyX, LpX, dimY, dimX, xCols);
        const int codeY = d == 3 ? 4 : 3;
        double phiyY = 0;
        MemberEndMomentCapacity(N, codeY, phiyY, 0);
        end(d, 29 + d, codeY, second.Get(VM::TopMomentY, 12 + d), phiyY, LpY, dimX, dimY, yCols);
        end(d, 37 + d, codeY, second.Get(VM::BottomMomentY, 12 + d), phiyY, LpY, dimX, dimY, yCols);
    }
    // The ratios are stored times 10000, so 8500 prints as 0.850. Fields 1 and 2 belong to the top
    // in X and Y, 3 and 4 to the bottom, hence the order 1, 3, 2, 4 below.
    auto ratio = [&](int k) { return FormatNum(own.Get(VM::EndHinge(k)) / 10000.0, "##0.000"); };
    TextOutFont(LangText("X yonu ust    Vxi =", "X dir. top    Vxi =") + ratio(1), 10, 26.3, 1);
    TextOutFont(LangText("X yonu alt    Vxj =", "X dir. bottom Vxj =") + ratio(3), 10, 34.3, 1);
    TextOutFont(LangText("Y yonu ust    Vyi =", "Y dir. top    Vyi =") + ratio(2), 70, 26.3, 1);
    TextOutFont(LangText("Y yonu alt    Vyj =", "Y dir. bot.   Vyj =") + ratio(4), 70, 34.3, 1);
    p->PaintPicture(DetailPicture("Picture1", 18), SheetHost.DrawAreaWidth - 205, 2);
}

}  // namespace virmon
