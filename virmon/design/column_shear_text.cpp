// The drawn shear check of a column: the code's formulas, the concrete
// tensile strength, and the design shear against the resistance of the
// concrete and the ties in both directions, on the current result picture.

#include <algorithm>
#include <string>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "model/project/project_model.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "virmon/columns/tie_requirement.h"
#include "virmon/design/column_run.h"
#include "virmon/design/member_bars.h"
#include "virmon/design/shear_checks_services.h"
#include "virmon/checks/section_tie_legs.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

namespace {

using C = model::VerticalMemberRecord;
using R = model::VerticalRebarRecord;

// Without a current result picture the colour change is skipped.
void SetColour(int n) {
    if (gui::Picture* p = CurrentResultPicture()) p->SetForeColor(gui::QBColor(n));
}

}  // namespace

// The table index is held to 0..10, and an entry of zero or less gives 0.75, so the factor
// returned is above zero.
double ShearStrengthFactor() {
    const auto& t = model::CodeTables;
    const std::int32_t k = std::clamp(t.ShearFactorIndex, 0, 10);
    return t.PhiFactors[k] > 0 ? t.PhiFactors[k] : 0.75;
}

// The coefficients in the text follow the force unit: a factor of exactly 1.0 shows 0.53, 0.14 and
// 2.2, any other 0.17, 1.4 and 0.66. The literals are split after an escape such as \xB7 because a
// following hex digit (the f of "fy", the d, the A of "Ac") would otherwise be read as part of it.
std::string ColumnShearFormulaText(bool aci, double forceUnitFactor) {
    if (aci && forceUnitFactor == 1.0)
        return " Vw=(Asw/s)\xB7" "fy\xB7" "d ,  Vc=0.53\xB7\xFB" "fc\xB7" "Ac\xB7(1+Nu/0.14/Ag) , Vr= \xE2\xB7(Vc+ Vw), "
               "2.2\xB7" "Ac\xB7" "fc \xC8 Vd  ";
    if (aci)
        return " Vw=(Asw/s)\xB7" "fy\xB7" "d ,  Vc=0.17\xB7\xFB" "fc\xB7" "Ac\xB7(1+Nu/1.4/Ag) , Vr= \xE2\xB7(Vc+ Vw), "
               "0.66\xB7" "Ac\xB7" "fc \xC8 Vd  ";
    return " Vw=(Asw/s)\xB7" "fywd\xB7" "d ,  Vc=0.65\xB7" "fctd\xB7" "Ac , Vr=0.8\xB7" "Vc+Vw, 0.22\xB7" "Ac\xB7" "fcd \xC8 Vd  ";
}

// Reached from ColumnShearText in mode 1, which has just read the member's record into
// MemberBars.Column; the axial forces below rely on that.
void DrawColumnShearCheck(std::int32_t member, std::int32_t position, const engineering::ColumnShearInput& in,
                          const engineering::ShearDemand& v, const R& rec) {
    const C& col = MemberBars.Column;
    const auto& mat = common::Materials;
    SetColour(15);

    engineering::ColumnShearResistanceInput r;
    r.Aci = in.ConcreteCodeIndex == 3;
    r.fck = in.fck;
    r.ClassValue = mat.ConcreteClassStrength[std::clamp<std::int32_t>(mat.CurrentConcreteClass, 0, 20)];
    r.fyk = in.fyk;
    r.SteelFactor = in.SteelFactor;
    r.ConcreteFactor = in.ConcreteFactor;
    r.TensionFactor = in.TensionFactor;
    r.Phi = in.Phi;
    r.DeadFactor = ColumnRun.DesignDeadLoadFactor;
    r.LiveFactor = ColumnRun.DesignLiveLoadFactor;
    r.N1 = col.Get(C::AxialForce, 1);
    r.N2 = col.Get(C::AxialForce, 2);
    // The shear design is run here for its section area alone; its tie demand is not put into the
    // records as in design mode.
    r.Ac = engineering::ColumnShearDesign(in, v).SectionArea;
    r.TieSpacing = rec.Get(R::TieSpacing);
    r.ConfinedSpacing = rec.Get(R::TieSpacingConfined);
    r.TieDiameter = rec.Get(R::TieDiameter);
    // The legs and the section of the clear height; a rectangular column
    // counts the legs its tie requirement asks for.
    double area = 0, legsB = 0, legsH = 0, sideB = 0, sideH = 0;
    std::int32_t wallFlag = 0;
    SectionTieLegs(member, position, area, legsB, legsH, sideB, sideH, wallFlag);
    r.Wall = wallFlag == 1 ? 1 : 0;
    r.PanelEndCount = in.PanelEndCount;
    r.DimX = sideB;
    r.DimY = sideH;
    r.LegsX = legsB;
    r.LegsY = legsH;
    // These integer counts hide the outer ones and replace them for a rectangle only; the sides
    // stay those of SectionTieLegs. The requirement gets a copy because it may change the record
    // it is given, and rec is only read here.
    if (in.Shape == 1) {
        std::int32_t legsB = 2, legsH = 2;
        R copy = rec;
        SetColumnTies(member, legsB, legsH, col, copy, 0);
        r.LegsX = legsB;
        r.LegsY = legsH;
    }
    const engineering::ColumnShearResistance s = engineering::ColumnShearResistanceOf(r);

    const auto& o = model::Options;
    const double F = o.ForceUnitFactor;
    TextOutFont(ColumnShearFormulaText(r.Aci, F) + o.ForceUnitText, 12, 6, 2);
    TextOutFont(" fctd=" + common::FormatNum(o.StressUnitFactor * s.r, "###0.0#") + o.StressUnitText, 12, 8, 2);
    // The comparison uses the values before the unit factor, so the verdict does not depend on the
    // unit shown. With F = 10, Vd = 30 and Vr = 25 it prints 300 > 250 in colour 12; equal values
    // count as within and take " < " and colour 11.
    const auto line = [&](const char* d, double Vd, const char* rr, double Vr, double row) {
        const bool over = Vd > Vr;
        SetColour(over ? 12 : 11);
        TextOutFont(std::string(d) + common::FormatNum(F * Vd, "###0.0#") + (over ? " > " : " < ") + rr +
                        common::FormatNum(F * Vr, "###0.0#") + o.ForceUnitText,
                    12, row, 1);
    };
    line("Vdx=", v.Vdx, "Vrx=", s.Vrx, 10);
    line("Vdy=", v.Vdy, "Vry=", s.Vry, 12);
}

}  // namespace virmon
