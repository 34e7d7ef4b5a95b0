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
#include "virmon/column_results/column_design_stand_ins.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/design/column_run_services.h"
#include "virmon/design/joint_checks_services.h"
#include "virmon/design/member_bars.h"
#include "virmon/design/shear_checks_services.h"

namespace virmon {

bool RedesignStateChanged = false;

namespace {

using VR = model::VerticalRebarRecord;
using VM = model::VerticalMemberRecord;
namespace stand_in = column_stand_ins;

double ColumnBarDiameter(std::int32_t row) {
    return row >= 1 && row <= 13 ? model::BarLibraries.BarTable[3][row] : 0;
}

std::int16_t Whole(double v) { return static_cast<std::int16_t>(std::lround(v)); }

void PutRecord(std::int32_t column, const VR& r) {
    if (rt::Files.IsOpen(model::VerticalRebarFileNo)) rt::Put(model::VerticalRebarFileNo, column, r);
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

    // 2. Material and the design strength of the six cases.
    common::SetElementMaterial(e.MaterialNumber);
    const float fck = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    const double fcd = fck / common::MaterialFactor(3);
    double strength[7] = {0, fcd, fcd, fcd, fcd, fcd, fcd};

    // 3-6. Magnifiers and the section values.
    double betaX = r.Get(VR::BetaX), betaY = r.Get(VR::BetaY);
    const double cx = col.Get(VM::StrongColumnCheck1), cy = col.Get(VM::StrongColumnCheck2);
    if (MemberBars.Options.ExtraMomentFactorMode == 1) {
        betaX *= cx;
        betaY *= cy;
    }
    const std::int32_t position = ColumnPositionOf(column);
    const std::int32_t kind = ColumnShapeKindOf(column);
    const std::int32_t wallMark = col.Get(VM::WallDirection);
    const stand_in::ColumnCheckValues check = stand_in::ColumnCheck(column, position, wallMark);
    const bool barWarning = false;  // no bar design here reports one yet
    stand_in::TieDesign ties = stand_in::ColumnDesignStep(r);
    bool insufficient = false;
    bool writeStrengths = false;

    if (kind == 2) {
        // Circular section: bars for the governing cases, then the ties.
        const double R = e.SizeX / 2.0;
        double n = 8, d = ColumnBarDiameter(std::max(1, 4));
        stand_in::ColumnResistanceSums(n, d, r);
        double As = d * d * n / 127.3;
        const double rho = R > 0 ? As / (3.14 * R * R) : 0;
        const double maxRatio = MemberBars.Options.ColumnMaxSteelRatio;
        if (rho > maxRatio) {
            for (int k = 1; k <= 6; ++k) strength[k] = fck;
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
            ties = stand_in::TieDesign{};
        } else {
            const std::uint8_t side = r.Get(VR::LayoutSide);
            double previous = 8, d1 = 0.001, d2 = 0.001;
            std::int32_t nE = 0, dE = 0, nW = 0, dW = 0;
            for (int pass = 0; pass < 20; ++pass) {
                double bb = b, hh = h;
                if (b == h) (side == 1 ? bb : hh) += 0.1;
                dE = static_cast<std::int32_t>(r.Get(VR::TieDiameter) * 1.0);
                std::string text;
                PanelWebDesign(text, bb, hh, As1, As2, nE, dE, nW, dW, 0, e.SizeX > 0 && wallMark > 0 ? 1 : -1, 0, 1);
                if (std::fabs(As1 - As2) < 0.1 && b == h) {
                    if (side == 1) As1 += d1;
                    else As2 += d2;
                    d1 = d2 = 0;
                }
                ties = stand_in::ColumnDesignStep(r);
                if (ties.Diameter == previous) break;
                previous = ties.Diameter;
            }
            r.Set(VR::MainBarCount, static_cast<std::int16_t>(nE));
            r.Set(VR::MainBarDiameter, Whole(ColumnBarDiameter(dE)));
            r.Set(VR::WebBarCount, static_cast<std::int16_t>(nW));
            r.Set(VR::WebBarCode, Whole(ColumnBarDiameter(dW)));
            stand_in::ColumnBarCheck(column);
            const double main = r.Get(VR::MainBarDiameter), web = r.Get(VR::WebBarCode);
            const double As = (main * main * r.Get(VR::MainBarCount) + web * web * r.Get(VR::WebBarCount)) * 0.0157;
            const double rho = b * h > 0 ? As / (b * h) : 0;
            if (rho > MemberBars.Options.ColumnMaxSteelRatio) {
                for (int k = 1; k <= 4; ++k) strength[k] = fck;
            } else if (wallMark > 0) {
                ties.Confined = check.ConfinementLimit;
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
        r.Set(VR::TieDiameter, Whole(ties.Diameter));
        r.Set(VR::TieSpacing, Whole(ties.Middle));
        r.Set(VR::TieSpacingConfined, Whole(ties.Confined));
        for (int k = 1; k <= 3; ++k)
            if (r.Get(VR::CaseConcreteValueX(k)) > fck - 1 || r.Get(VR::CaseConcreteValueY(k)) > fck - 1) insufficient = true;
    }
    if (barWarning) r.Set(VR::CheckFlags, static_cast<std::int16_t>(r.Get(VR::CheckFlags) | 0x40));
    std::int16_t& state = ColumnCheckStateOf(column);
    const std::int16_t old = state;
    if (mode > 0) {
        std::int16_t flags = r.Get(VR::CheckFlags);
        flags = static_cast<std::int16_t>(insufficient ? flags | 0x10 : flags & ~0x10);
        r.Set(VR::CheckFlags, flags);
        PutRecord(column, r);
        if (model::Model.HighDuctility == 1.0f) {
            std::int32_t joint = 1;
            JointShearCheck(column, joint);
            if (col.Get(VM::PanelLink) > 0) joint = 0;
            flags = static_cast<std::int16_t>(joint ? flags | 0x02 : flags & ~0x02);
            r.Set(VR::CheckFlags, flags);
            PutRecord(column, r);
            bool wall = false;
            ClearHeightGeometry(column, position, wall);
            if (wall) WallShearCheck(column, position, 0);
            else ColumnShearCheck(column, 0);
        }
        state = r.Get(VR::CheckFlags);
        RedesignStateChanged = mode == 2 && state != old;
    }
    model::WorkBuffers.Vertical[0] = col;
    model::WorkBuffers.Rebar[0] = r;
}

}  // namespace virmon
