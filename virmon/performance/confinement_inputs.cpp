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

// The shape terms of a wrap: effectiveness, area and perimeter; false when
// the wrap does not count (a rectangle more than three times as long as wide).
bool WrapShape(std::int32_t shape, double b, double h, WrapLaw law, double& ke, double& area, double& perimeter) {
    if (shape == 1) {
        if (3 * h < b || 3 * b < h) return false;
        constexpr double r = 1;
        ke = std::max(0.1, 1 - ((b - 2 * r) * (b - 2 * r) + (h - 2 * r) * (h - 2 * r)) / (3 * b * h));
        area = b * h;
        perimeter = 2 * (b + h);
    } else if (shape == 2) {
        ke = 1;
        area = law == WrapLaw::HingeTable ? Pi * b * b / 4 : Pi * b * b;
        perimeter = Pi * b;
    } else {
        const common::WorkPolygonState& w = common::WorkPolygon;
        double twice = 0, length = 0;
        for (int j = 1; j <= w.WorkPolygonCount - 1; ++j) {
            twice += w.WorkPolygonX[j] * w.WorkPolygonY[j + 1] - w.WorkPolygonX[j + 1] * w.WorkPolygonY[j];
            length += common::Hypot(w.WorkPolygonX[j + 1] - w.WorkPolygonX[j], w.WorkPolygonY[j + 1] - w.WorkPolygonY[j]);
        }
        ke = 0.15;
        area = std::fabs(twice / 2);
        perimeter = length;
    }
    return true;
}

float ClassStrength(const rt::Table<float, 0, 10>& table, double steelClass) {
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
        c.LegsCountX = 2.0 * dX + 2 + addX;
        c.LegsCountY = 2.0 * dY + 2 + addY;
    } else {
        c.LegsCountX = addX + 2;
        c.LegsCountY = addY + 2;
        if (member.Get(VM::WallDirection) >= 1) c.LegsCountX = c.LegsCountY = 2;
    }
    c.LegsX = addX + 2;
    c.LegsY = addY + 2;
    const double confined = rebar.Get(VR::TieSpacingConfined);
    c.Spacing = confined != 0 ? confined : rebar.Get(VR::TieSpacing);
    const double diameter = rebar.Get(VR::TieDiameter);
    c.TieAreaX = BarArea(c.LegsCountX, diameter);
    c.TieAreaY = BarArea(c.LegsCountY, diameter);

    c.HingeLengthX = std::min(2.0, b / 200);
    c.HingeLengthY = std::min(2.0, h / 200);
    const int bits = member.Get(model::VerticalMemberRecord::HingeLengthFlags);
    if (bits != 0 && member.Get(VM::PanelLink) > 0) {
        const double L = member.Get(VM::Height);
        if ((bits & 2) != 0 || (bits & 8) != 0) c.HingeLengthX = L / 3;
        if ((bits & 1) != 0 || (bits & 4) != 0) c.HingeLengthY = L / 3;
    }

    const int product = rebar.Get(VR::ZurProduct), layers = rebar.Get(VR::ZurLayers);
    double ke = 0, area = 0, perimeter = 0;
    const double fc = mat.ConcreteClassStrength[mat.CurrentConcreteClass];
    if (product != 0 && layers != 0 && product <= model::MaxZurProducts && WrapShape(shape, b, h, law, ke, area, perimeter) &&
        area > 0 && fc > 0) {
        const model::ZurEntry& z = model::BarLibraries.ZurTable[product];
        const double n = layers;
        engineering::ZurWrapRules rules;
        rules.LayerCountInLaws = law != WrapLaw::HingeTable;
        const engineering::ZurWrap wrap =
            engineering::ZurWrappedConcrete(z, n, ke, area, perimeter, fc, mat.ConcreteClassStrength[mat.BeamColumnConcreteClass], rules);
        c.Fcc = wrap.Fcc;
        if (wrap.Ecc > 0.018) {
            const int set = model::Model.ColumnTable.InRange(column) ? model::Model.ColumnTable[column].MaterialNumber : 0;
            const double steelClass = set <= 10 ? model::Model.MaterialTable[set].SteelClass : 0.0;
            const double fyw =
                set <= 10 ? ClassStrength(mat.SteelClassStrength,
                                          law == WrapLaw::HingeTable ? std::floor(steelClass) : steelClass)
                          : 0;
            if (fyw > 0 && c.Spacing > 0) {
                c.TieAreaX = engineering::ZurEquivalentTieArea(z, n, c.TieAreaX, c.Spacing, fyw);
                c.Spacing = 10;
                c.TieAreaY = c.TieAreaX;
            }
        }
    }

    const int linked = member.Get(VM::LinkedMember);
    if (linked >= 1) {
        const int set = model::Model.ColumnTable.InRange(linked) ? model::Model.ColumnTable[linked].MaterialNumber : 0;
        c.Spacing = set <= 10 && model::Model.MaterialTable[set].V5 == 2 ? 1 : 10;
    }
    return c;
}

}  // namespace virmon
