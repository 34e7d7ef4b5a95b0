#include "virmon/column_results/column_redesign.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "engineering/design/end_section_area.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/columns/tie_layout.h"
#include "virmon/design/column_run.h"
#include "virmon/design/column_run_services.h"
#include "virmon/design/joint_checks_services.h"
#include "virmon/design/member_bars.h"
#include "virmon/checks/section_tie_legs.h"
#include "virmon/design/shear_checks_services.h"
#include "engineering/design/mesh_choice.h"
#include "engineering/design/section_design_state.h"
#include "virmon/column_results/rigid_zone_moments.h"
#include "virmon/toolwindows/toolwindow_services.h"

namespace virmon {

bool RedesignStateChanged = false;

namespace {

using VR = model::VerticalRebarRecord;
using VM = model::VerticalMemberRecord;

double ColumnBarDiameter(std::int32_t row) {
    return row >= 1 && row <= 13 ? model::BarLibraries.BarTable[3][row] : 0;
}

std::int16_t Whole(double v) { return static_cast<std::int16_t>(std::lround(v)); }

void PutRecord(std::int32_t column, const VR& r) {
    if (rt::Files.IsOpen(model::VerticalRebarFileNo)) rt::Put(model::VerticalRebarFileNo, column, r);
}

// The diameter (mm) the bars of a circular column start from: the columns'
// default main bar, else the first column bar the options allow.
double CircularStartDiameter() {
    const model::BarLibraryState& lib = model::BarLibraries;
    if (lib.ColumnDefaultBars[1] > 0) return lib.ColumnDefaultBars[1];
    return ColumnBarDiameter(std::clamp(lib.FirstColumnBarIndex, 1, 13));
}

// The wall mark of a rectangular b x h section while the tool window tool3
// is loaded: from the aspect ratio of the wall test, not from the column table.
std::int32_t AspectWallMark(double b, double h, std::int32_t tableMark) {
    if (ToolWindows.Tool3 == 0) return tableMark;
    const double k = MemberBars.Options.WallAspectLimit;
    return b * k <= h ? 2 : h * k <= b ? 1 : 0;
}

// The welded-mesh web of a wall-like rectangular column between its end
// zones (the web keeps its bars when no mesh fits). `col` is its ".COL"
// record, H its height in m.
void MeshWeb(std::int32_t column, std::int32_t position, const VM& col, VR& r, double b, double h, double H) {
    const VerticalDesignOptions& o = MemberBars.Options;
    const double ratio = MeshStrengthRatio();
    engineering::SectionDesign.SteelRatioFactor = ratio;
    const double t = std::min(b, h), L = std::max(b, h);
    MemberBars.Column = col;
    const double zone = DesignWallEndZone(column, position, t, L, model::ResultFiles.HcrPresent >= 1).Length;
    // The web length (m) is held to at least 0.2, as in the design run.
    const double web = std::max((L - 2 * zone) / 100, 0.2);
    const double vertical = (b > h ? r.Get(VR::CaseSteelAreaY(1)) : r.Get(VR::CaseSteelAreaX(1))) / web;
    const double horizontal = H > 0 ? r.Get(VR::ShearSteelArea) / 2 / H : 0;
    const engineering::MeshWebAreas a =
        engineering::WallMeshWebAreas(horizontal, vertical, o.WebSteelRatio * 50 * t, ratio);
    std::int32_t c1 = 0, c2 = 0, row = 0;
    double d1 = 0, s1 = 0, d2 = 0, s2 = 0;
    engineering::ChooseMesh(a.Vertical, a.Horizontal, c1, d1, s1, c2, d2, s2, row, 1, 1);
    if (row < 1 || s1 <= 0) return;
    r.Set(VR::WebBarCode, static_cast<std::int16_t>(10000 + row));
    r.Set(VR::WebBarCount, static_cast<std::int16_t>((static_cast<std::int32_t>(web * 100 / s1) + 1) * c1));
}

}  // namespace

void RedesignColumn(std::int32_t column, std::int32_t mode) {
    RedesignStateChanged = false;
    if (column < 1 || column > 15000) return;
    const model::ColumnEntry& e = model::Model.ColumnTable[column];
    ReadColumnRecords(column);
    VM col = model::WorkBuffers.Vertical[0];
    VR r = model::WorkBuffers.Rebar[0];
    // 1. A bar-diameter warning of an earlier design is cleared in the file at once.
    if (r.Get(VR::CheckFlags) & 0x40) {
        r.Set(VR::CheckFlags, static_cast<std::int16_t>(r.Get(VR::CheckFlags) & ~0x40));
        PutRecord(column, r);
    }
    // What the file holds now: the design below works on copies, and a
    // mode-0 call leaves the file as it is.
    const VR stored = r;

    // 2. Material and the design strength of the six cases; the bar layout
    // takes the column in work for its own material.
    ColumnRunWork.ColumnInWork = column;
    common::SetElementMaterial(e.MaterialNumber);
    const float fck = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    const double fcd = fck / common::MaterialFactor(3);
    double strength[7] = {0, fcd, fcd, fcd, fcd, fcd, fcd};
    // A section over the largest steel ratio takes the class strength itself
    // (not the allowable stress of working stress design) as its marker, and
    // the insufficiency test below compares with it.
    const float classStrength = common::ConcreteTableStrength(common::Materials.CurrentConcreteClass);

    // 3. Magnifiers: the record's, the member's own factors Cx and Cy (set
    // to 1 in the buffer when the records carry none), the column-on-beam
    // magnifier.
    if (ColumnFactors.ColumnFactorsPresent != 1) {
        col.Set(VM::StrongColumnCheck1, 1.0f);
        col.Set(VM::StrongColumnCheck2, 1.0f);
    }
    double betaX = 1, betaY = 1;
    DesignMomentMagnifiers(col, r, betaX, betaY);
    // 4. The least-axial seismic pairs for the bar and web designs.
    std::int32_t s1 = 0, s2 = 0;
    double Nx = 0, Mx = 0, Ny = 0, My = 0;
    MemberBars.Column = col;
    SectionCapacityXY(s1, s2, Nx, Mx, Ny, My);
    ColumnRunWork.SeismicMinAxialForceX = Nx;
    ColumnRunWork.SeismicMinAxialForceY = Ny;
    ColumnRunWork.SeismicTensionFlag = Nx >= 0 && Ny >= 0 ? 0.0 : 1.0;
    // 5-6. The section values; the bar designs below report a bar over the
    // largest diameter afresh.
    const std::int32_t position = ColumnPositionOf(column);
    const std::int32_t kind = ColumnShapeKindOf(column);
    std::int32_t wallMark = col.Get(VM::WallDirection);
    TieLayout check;
    ColumnTieLayout(column, position, check, col, r);
    for (int k = 1; k <= 6; ++k) MemberBars.OverRatio[k] = 0;
    const MemberTableValues table = MemberTableValuesOf(column);
    const double height = table.TopLevel - table.BottomLevel;
    // The tie design of the column for longitudinal bars of dL mm; it works
    // on the design buffers and hands back the record with its cross-ties.
    const auto designTies = [&](double dL, std::int32_t wall, double shorter, std::int32_t circular) {
        engineering::TieDesign t;
        t.Vd = r.Get(VR::ShearSteelArea);
        t.H = height;
        t.dL = dL;
        t.w = wall;
        t.bmin = shorter;
        t.mode = circular;
        t.g = check.MainLegLength;
        t.h = check.EndZoneLegLength;
        t.sw = check.EndZoneSpacing;
        t.m = check.LongSide;
        MemberBars.Column = col;
        MemberBars.Rebar = r;
        ColumnDesignStep(column, t);
        r = MemberBars.Rebar;
        return t;
    };
    // The record's own ties until a design replaces them.
    engineering::TieDesign ties;
    ties.TieDiameter = r.Get(VR::TieDiameter) > 0 ? r.Get(VR::TieDiameter) : 8;
    ties.MiddleSpacing = r.Get(VR::TieSpacing);
    ties.ConfinedSpacing = r.Get(VR::TieSpacingConfined);
    bool insufficient = false;
    bool writeStrengths = false;

    if (kind == 2) {
        // Circular section: bars for the governing cases, then the ties.
        const double R = e.SizeX / 2.0;
        const double Ri = e.SizeY > 0 && e.SizeY + 10 < e.SizeX ? e.SizeY / 2.0 : 0;
        double n = 8, d = CircularStartDiameter();
        // Gravity: the larger magnified moment of the two directions.
        const double x1 = std::fabs(r.Get(VR::CaseMajorMomentX(1))) * betaX;
        const double y1 = std::fabs(r.Get(VR::CaseMajorMomentY(1))) * betaY;
        CircularColumnBars(R, Ri, r.Get(VR::CaseAxialForceX(1)),
                           y1 < x1 ? r.Get(VR::CaseMajorMomentX(1)) * betaX : r.Get(VR::CaseMajorMomentY(1)) * betaY, n, d);
        if (common::Materials.DesignMethod != 0) {
            const bool y = std::fabs(r.Get(VR::CaseMajorMomentY(2))) * betaY >= std::fabs(r.Get(VR::CaseMajorMomentX(2))) * betaX;
            CircularColumnBars(R, Ri, y ? r.Get(VR::CaseAxialForceY(2)) : r.Get(VR::CaseAxialForceX(2)),
                               y ? r.Get(VR::CaseMajorMomentY(2)) * betaY : r.Get(VR::CaseMajorMomentX(2)) * betaX, n, d);
        }
        if (col.Get(VM::PanelLink) == 0) {
            // Least axial force: the seismic pair that governs at it.
            if (std::fabs(Ny) > std::fabs(Nx)) CircularColumnBars(R, Ri, Nx, std::fabs(Mx) * betaX, n, d);
            else CircularColumnBars(R, Ri, Ny, std::fabs(My) * betaY, n, d);
        }
        ties = designTies(d, 0, 0, 1);
        double As = d * d * n / 127.3;
        const double rho = R > 0 ? As / (3.14 * R * R) : 0;
        const double maxRatio = MemberBars.Options.ColumnMaxSteelRatio;
        if (rho > maxRatio) {
            for (int k = 1; k <= 6; ++k) strength[k] = classStrength;
            As = 3.14 * R * R * maxRatio;
        }
        r.Set(VR::MainBarCount, Whole(n));
        r.Set(VR::MainBarDiameter, Whole(d));
        r.Set(VR::WebBarCount, std::int16_t{0});
        r.Set(VR::WebBarCode, std::int16_t{0});
        for (int k = 1; k <= 3; ++k) {
            r.Set(VR::CaseSteelAreaX(k), static_cast<float>(As));
            r.Set(VR::CaseSteelAreaY(k), static_cast<float>(As));
        }
        writeStrengths = true;
    } else if (kind <= 1) {
        // Rectangular section: the bar design of the design run on the record.
        const double b = e.SizeX, h = e.SizeY;
        const std::int32_t tableMark = wallMark;
        wallMark = AspectWallMark(b, h, wallMark);
        double required = 0;
        engineering::EndSectionValues(required, betaX, betaY, b, h, r);
        double As1 = 0, As2 = 0;
        // The bar design reads the record from the file and may write its
        // governing side; it gets the record of this call and the file is
        // restored when the call is not to write.
        PutRecord(column, r);
        DesignMemberBars(column, As1, As2);
        VR designed = MemberBars.Rebar;
        if (mode <= 0) PutRecord(column, stored);
        r = designed;
        if (common::Materials.CurrentSteelClass > 5) {
            for (const model::I16 f : {VR::MainBarCount, VR::MainBarDiameter, VR::WebBarCount, VR::WebBarCode})
                r.Set(f, std::int16_t{0});
            ties = engineering::TieDesign{};
        } else {
            const std::uint8_t side = r.Get(VR::LayoutSide);
            double previous = 8, d1 = 0.001, d2 = 0.001;
            std::int32_t nE = 0, dE = 0, nW = 0, dW = 0;
            for (int pass = 0; pass < 20; ++pass) {
                double bb = b, hh = h;
                if (b == h) (side == 1 ? bb : hh) += 0.1;
                // The end bars enter with the largest bar spacing the tie
                // allows (mm): the record's tie diameter times the leg
                // spacing factor, unrounded, as in the design run (a record
                // without a tie gives 0, and the layout its own spacing).
                const double spacing = r.Get(VR::TieDiameter) * ColumnRun.Ties.TieLegSpacingFactor;
                // A column at the end of a wall panel takes its web bars at
                // the end-bar diameter.
                const std::int32_t uniform = table.UniformBarsFlag != 0 ? 1 : 0;
                const engineering::BarLayout layout =
                    LayOutMemberBars(bb, hh, As1, As2, spacing, tableMark > 0 ? 1 : -1, uniform, 1);
                nE = layout.n1;
                dE = layout.k1;
                nW = layout.n2;
                dW = layout.k2;
                ColumnRunWork.WorkBarDiameter = std::max(ColumnBarDiameter(dE), ColumnBarDiameter(dW));
                if (std::fabs(As1 - As2) < 0.1 && b == h) {
                    if (side == 1) As1 += d1;
                    else As2 += d2;
                    d1 = d2 = 0;
                }
                ties = designTies(ColumnRunWork.WorkBarDiameter, wallMark, std::min(b, h), 0);
                if (ties.TieDiameter == previous) break;
                previous = ties.TieDiameter;
            }
            r.Set(VR::MainBarCount, static_cast<std::int16_t>(nE));
            r.Set(VR::MainBarDiameter, Whole(ColumnBarDiameter(dE)));
            r.Set(VR::WebBarCount, static_cast<std::int16_t>(nW));
            r.Set(VR::WebBarCode, Whole(ColumnBarDiameter(dW)));
            MemberBars.Column = col;
            MemberBars.Rebar = r;
            ColumnBarCheck(column);
            r = MemberBars.Rebar;
            const double main = r.Get(VR::MainBarDiameter), web = r.Get(VR::WebBarCode);
            const double As = (main * main * r.Get(VR::MainBarCount) + web * web * r.Get(VR::WebBarCount)) * 0.0157;
            const double rho = b * h > 0 ? As / (b * h) : 0;
            if (rho > MemberBars.Options.ColumnMaxSteelRatio) {
                for (int k = 1; k <= 4; ++k) strength[k] = classStrength;
            } else if (wallMark > 0) {
                ties.ConfinedSpacing = ties.sw;
                if (MemberBars.Options.WallMeshOption != 0) MeshWeb(column, position, col, r, b, h, height);
            }
            writeStrengths = true;
        }
    }
    if (writeStrengths) {
        const int order[7] = {0, 1, 2, 5, 3, 4, 6};  // record slot -> design case
        for (int k = 1; k <= 3; ++k) {
            r.Set(VR::CaseConcreteValueX(k), static_cast<float>(strength[order[k]]));
            r.Set(VR::CaseConcreteValueY(k), static_cast<float>(strength[order[k + 3]]));
        }
    }

    // Final steps.
    if (kind < 3) {
        r.Set(VR::TieDiameter, Whole(ties.TieDiameter));
        r.Set(VR::TieSpacing, Whole(ties.MiddleSpacing));
        r.Set(VR::TieSpacingConfined, Whole(ties.ConfinedSpacing));
        for (int k = 1; k <= 3; ++k)
            if (r.Get(VR::CaseConcreteValueX(k)) > classStrength - 1 || r.Get(VR::CaseConcreteValueY(k)) > classStrength - 1)
                insufficient = true;
    }
    bool barWarning = false;
    for (int k = 1; k <= 6; ++k) barWarning = barWarning || MemberBars.OverRatio[k] != 0;
    if (barWarning) r.Set(VR::CheckFlags, static_cast<std::int16_t>(r.Get(VR::CheckFlags) | 0x40));
    std::int16_t& state = ColumnCheckStateOf(column);
    const std::int16_t old = state;
    if (mode > 0) {
        std::int16_t flags = r.Get(VR::CheckFlags);
        flags = static_cast<std::int16_t>(insufficient ? flags | 0x10 : flags & ~0x10);
        r.Set(VR::CheckFlags, flags);
        PutRecord(column, r);
        if (model::Model.HighDuctility == 1.0f && model::Model.ZoneCoefficient > 0.01f) {
            std::int32_t joint = 1;
            JointShearCheck(column, joint);
            if (col.Get(VM::PanelLink) > 0) joint = 0;
            flags = static_cast<std::int16_t>(joint == 1 ? flags | 0x02 : flags & ~0x02);
            r.Set(VR::CheckFlags, flags);
            PutRecord(column, r);
            double area = 0, legsB = 0, legsH = 0, sideB = 0, sideH = 0;
            std::int32_t wallFlag = 0;
            SectionTieLegs(column, position, area, legsB, legsH, sideB, sideH, wallFlag);
            if (wallFlag == 1) WallShearCheck(column, position, 0);
            else ColumnShearCheck(column, 0);
        }
        state = r.Get(VR::CheckFlags);
        RedesignStateChanged = mode == 2 && state != old;
        if (RedesignStateChanged) MarkColumnInsufficient(column, state != 0);
    }
    model::WorkBuffers.Vertical[0] = col;
    model::WorkBuffers.Rebar[0] = r;
}

}  // namespace virmon
