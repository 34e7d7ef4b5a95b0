/*
 * Derives a column's tie legs, tie areas, spacing and hinge lengths from its records, then lets a
 * ZUR wrap and a linked member override some of them. The order matters: the wrap calculation
 * takes the plain tie values as input before replacing them, and the linked-member spacing comes
 * last so that it wins.
 */
#include "virmon/performance/confinement_inputs.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/materials_state.h"
#include "engineering/nonlinear/zur_wrap.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "virmon/rebar_edit/bar_area.h"

namespace virmon {

namespace {

using VR = model::VerticalRebarRecord;
using VM = model::VerticalMemberRecord;

constexpr double Pi = 3.14159265358979323846;

// The tens and units digits of the tie-leg code to the two directions.
void LegDigits(int layout, double b, double h, int code, int& dX, int& dY) {
    const int t = code / 10, u = code % 10;
    // The tens digit goes to the longer side's direction by default. Code 23 gives dX 2 and dY 3
    // for b 60, h 30, and the reverse for b 30, h 60. Layout 2 always gives X the units digit,
    // layout 1 treats a square like b > h, and any other layout drops both digits for a square.
    if ((layout != 2 && b > h) || (layout == 1 && b >= h)) {
        dX = t;
        dY = u;
    } else if (b == h && layout != 1 && layout != 2) {
        dX = dY = 0;
    } else {
        dX = u;
        dY = t;
    }
}

float ClassStrength(const rt::Table<float, 0, 10>& table, double steelClass) {
    // Rounds to the nearest class; a class outside 0 to 10 yields zero strength instead of an
    // access beyond the table.
    const long k = std::lround(steelClass);
    return k >= 0 && k <= 10 ? table[static_cast<int>(k)] : 0.0f;
}

}  // namespace

ColumnConfinement ColumnConfinementInputs(std::int32_t column, std::int32_t shape, double b, double h,
                                          const VR& rebar, const VM& member, WrapLaw law) {
    ColumnConfinement c;
    const common::MaterialState& mat = common::Materials;
    const double addX = rebar.Get(VR::ExtraLegsX), addY = rebar.Get(VR::ExtraLegsY);
    if (shape == 1) {
        int dX = 0, dY = 0;
        LegDigits(rebar.Get(VR::LayoutSide), b, h, rebar.Get(VR::TieLegCode), dX, dY);
        // Each digit counts as two legs on top of the two outer ones: with dX 2 and no extra legs,
        // 2·2 + 2 = 6.
        c.LegsCountX = 2.0 * dX + 2 + addX;
        c.LegsCountY = 2.0 * dY + 2 + addY;
    } else {
        c.LegsCountX = addX + 2;
        c.LegsCountY = addY + 2;
        // For a member with a wall direction the extra legs are dropped here, yet LegsX and LegsY
        // below still include them.
        if (member.Get(VM::WallDirection) >= 1) c.LegsCountX = c.LegsCountY = 2;
    }
    c.LegsX = addX + 2;
    c.LegsY = addY + 2;
    const double confined = rebar.Get(VR::TieSpacingConfined);
    c.Spacing = confined != 0 ? confined : rebar.Get(VR::TieSpacing);
    const double diameter = rebar.Get(VR::TieDiameter);
    c.TieAreaX = BarArea(c.LegsCountX, diameter);
    c.TieAreaY = BarArea(c.LegsCountY, diameter);

    // Half the side, converted from cm to m and capped at 2 m: b = 60 gives 0.3.
    c.HingeLengthX = std::min(2.0, b / 200);
    c.HingeLengthY = std::min(2.0, h / 200);
    const int bits = member.Get(model::VerticalMemberRecord::HingeLengthFlags);
    if (bits != 0 && member.Get(VM::PanelLink) > 0) {
        const double L = member.Get(VM::Height);
        // Bits 2 and 8 act on X, bits 1 and 4 on Y. Flags of 6 with a height of 3 set both lengths
        // to 1.
        if ((bits & 2) != 0 || (bits & 8) != 0) c.HingeLengthX = L / 3;
        if ((bits & 1) != 0 || (bits & 4) != 0) c.HingeLengthY = L / 3;
    }

    const int product = rebar.Get(VR::ZurProduct), layers = rebar.Get(VR::ZurLayers);
    const double fc = mat.ConcreteClassStrength[mat.CurrentConcreteClass];
    if (product != 0 && layers != 0 && product <= model::MaxZurProducts) {
        const model::ZurEntry& z = model::BarLibraries.ZurTable[product];
        engineering::ZurShape wrapShape = engineering::ZurColumnShape(shape == 1 || shape == 2 ? shape : 3, b, h, common::WorkPolygon);
        // The member sheet's law wraps a circle's area as pi D².
        if (shape == 2 && law == WrapLaw::MemberSheet) wrapShape.Area = Pi * b * b;
        const int set = model::Model.ColumnTable.InRange(column) ? model::Model.ColumnTable[column].MaterialNumber : 0;
        const double steelClass = set <= 10 ? model::Model.MaterialTable[set].SteelClass : 0.0;
        // The hinge law cuts the class to its whole part while the other law lets ClassStrength
        // round it, so 4.6 reads class 4 or class 5.
        const double fyw =
            set <= 10 ? ClassStrength(mat.SteelClassStrength, law == WrapLaw::HingeTable ? std::floor(steelClass) : steelClass) : 0;
        engineering::ZurWrapRules rules;
        rules.LayerCountInLaws = law != WrapLaw::HingeTable;
        const engineering::ZurConfinement wrap =
            engineering::ZurColumnConfinement(z, layers, wrapShape, fc, mat.ConcreteClassStrength[mat.BeamColumnConcreteClass],
                                              c.TieAreaX, c.TieAreaY, c.Spacing, fyw, rules);
        c.Fcc = wrap.Fcc;
        c.TieAreaX = wrap.TieAreaX;
        c.TieAreaY = wrap.TieAreaY;
        c.Spacing = wrap.Spacing;
    }

    const int linked = member.Get(VM::LinkedMember);
    if (linked >= 1) {
        const int set = model::Model.ColumnTable.InRange(linked) ? model::Model.ColumnTable[linked].MaterialNumber : 0;
        // Replaces any spacing found above, the wrap's included, using the linked column's
        // material set.
        c.Spacing = set <= 10 && model::Model.MaterialTable[set].V5 == 2 ? 1 : 10;
    }
    return c;
}

}  // namespace virmon
