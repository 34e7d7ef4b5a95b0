/*
 * Copies wall weights, unit sizes and wall types into one shared library and works out a wall's
 * t/m² from it. The loader fills a local library and assigns it whole at the end, so it has to run
 * before the first weight is asked, and a second run drops what earlier calls settled. A weight
 * then takes one of three paths: thickness times a unit weight, a table lookup by thickness and
 * kind, or a build-up from units, joints and plaster.
 */
#include "dralip/chapters/member_checks/wall_weight_per_area.h"

#include <algorithm>
#include <cmath>

#include "model/libraries/load_use.h"
#include "model/settings/named_settings.h"

namespace dralip::member_checks {

WallLoadLibrary WallLibrary;

namespace {

constexpr float DefaultJoint = 2, DefaultPlaster = 2;  // cm, for a thickness of 0
constexpr double MortarUnitWeight = 2.2, Kind1MortarUnitWeight = 1.8;  // t/m³
constexpr double DefaultUnitSide = 20;  // cm

float KindUnitWeight(const WallLoadLibrary& l, int kind) {
    return kind >= 0 && kind < WallKindColumns ? l.KindUnitWeight[kind] : 0;
}

// The weight table's value for this thickness and kind; 0 when none.
float TableWeight(const WallLoadLibrary& l, double thickness, int kind) {
    // Thicknesses match exactly, without a tolerance, and the first matching row decides even when
    // its weight for this kind is 0.
    for (int r = 1; r <= WallWeightRows; ++r) {
        if (l.WeightTable[r][0] != thickness) continue;
        return kind + 1 >= 1 && kind + 1 <= WallKindColumns ? l.WeightTable[r][kind + 1] : 0;
    }
    return 0;
}

}  // namespace

void LoadWallLoadLibrary() {
    const model::LoadUseState& u = model::LoadUse;
    WallLoadLibrary l;
    l.Kind0UnitWeight = u.LoadUseValueC;
    l.Kind1UnitWeight = u.LoadUseValueB;
    l.JointThickness = u.WallJointThickness;
    l.PlasterThickness = u.WallPlasterThickness;
    l.HeavyWallUnitWeight = static_cast<float>(model::NamedSettingValue("HeavyWallUnitWeight"));
    l.LightWallUnitWeight = static_cast<float>(model::NamedSettingValue("LightWallUnitWeight"));
    const char* lengths[] = {"WallUnit9Length", "WallUnit13Length", "WallUnit19Length"};
    const char* heights[] = {"WallUnit9Height", "WallUnit13Height", "WallUnit19Height"};
    for (int k = 0; k < 3; ++k) {
        l.UnitLength[k] = static_cast<float>(model::NamedSettingValue(lengths[k]));
        l.UnitHeight[k] = static_cast<float>(model::NamedSettingValue(heights[k]));
    }
    // The wall types: kind, thickness, weight per square metre, wall and
    // window values, then unit length, unit height, plaster and joint.
    const long count = std::min<long>(u.SlabTypeRecordCount, decltype(u.SlabTypeRecords)::Upper);
    int rows = 0;
    for (long i = 1; i <= count; ++i) {
        const model::SlabTypeRecord& r = u.SlabTypeRecords[i];
        WallCatalogueEntry& e = l.Catalogue[i];
        e = {r.Value1, r.Values[1], r.Values[6], r.Values[7], r.Values[8], r.Values[9]};
        // The entry stays in the catalogue even when it is passed over here; the test keeps the
        // division and the kind index below valid.
        if (e.Thickness <= 0 || e.Kind < 0 || e.Kind >= WallKindColumns) continue;
        const float weight = r.Values[2];
        // The first non-zero weight of a kind sets its unit weight: 0.25 t/m² at 20 cm gives 0.25
        // * 100 / 20 = 1.25 t/m³.
        if (l.KindUnitWeight[e.Kind] == 0) l.KindUnitWeight[e.Kind] = weight * 100 / e.Thickness;
        int row = 0;
        for (int k = 1; k <= rows; ++k)
            if (l.WeightTable[k][0] == e.Thickness) row = k;
        // Row 0 means not found. Once ten thicknesses are held, a new one gets no row, and its
        // weight falls back to the kind's unit weight.
        if (row == 0 && rows < WallWeightRows) l.WeightTable[row = ++rows][0] = e.Thickness;
        if (row > 0 && l.WeightTable[row][e.Kind + 1] == 0) l.WeightTable[row][e.Kind + 1] = weight;
    }
    WallLibrary = l;
}

float WallWeightPerArea(double thickness, int kind) {
    WallLoadLibrary& l = WallLibrary;
    l.PlasterTotal = 0;
    const bool masonryKind = kind == 0 || kind == 1 || kind == 6;
    // Light and heavy walls.
    if ((thickness < 9 && kind < 4) || (!masonryKind && kind < 4)) {
        const double w = kind == 2 || thickness < 3 ? l.HeavyWallUnitWeight : l.LightWallUnitWeight;
        return static_cast<float>(thickness / 100 * w);
    }
    // The other kinds of the library: its weight at this thickness, else its
    // unit weight times the thickness.
    if (!masonryKind) {
        const float listed = TableWeight(l, thickness, kind);
        if (listed > 0) return listed;
        return static_cast<float>(thickness / 100 * KindUnitWeight(l, kind));
    }
    // Masonry: units, joints and plaster.
    double w = kind == 0 ? l.Kind0UnitWeight : l.Kind1UnitWeight;
    // Kind 6 takes its unit weight from the thickness alone: 10 cm gives 0.611, 20 cm gives 0.55
    // and 25 cm gives 0.5.
    if (kind == 6) w = thickness < 11 ? 0.611 : (thickness < 21 ? 0.55 : 0.5);
    if (l.JointThickness == 0) l.JointThickness = DefaultJoint;
    if (l.PlasterThickness == 0) l.PlasterThickness = DefaultPlaster;
    double m = MortarUnitWeight;
    double a = DefaultUnitSide, b = DefaultUnitSide;
    const int sized[] = {9, 13, 19};
    for (int k = 0; k < 3; ++k)
        if (thickness == sized[k]) a = l.UnitLength[k], b = l.UnitHeight[k];
    for (int i = 1; i <= 20; ++i) {
        const WallCatalogueEntry& e = l.Catalogue[i];
        if (e.Kind != kind || e.Thickness != thickness || !(e.UnitLength > 0 && e.UnitHeight > 0)) continue;
        a = e.UnitLength;
        b = e.UnitHeight;
        if (e.Plaster > 0) l.PlasterThickness = e.Plaster;
        if (e.Joint > 0) l.JointThickness = e.Joint;
        if (kind == 1) m = Kind1MortarUnitWeight;
        break;
    }
    // A unit without a length or a height gives no joint share to divide by.
    if (a == 0 || b == 0) return 0;
    const double j = l.JointThickness / 100.0;
    // Joint length in metres per square metre of wall: 20 by 20 cm units give 5 + 5 = 10, and with
    // a 2 cm joint f * j = 0.2, so a fifth of the face is mortar.
    const double f = 100 / a + 100 / b;
    const double units = (1 - f * j) * (thickness / 100 * w);
    const double plaster = m * 2 * l.PlasterThickness / 100;
    double joints = f * j * (thickness / 100 * m);
    if (thickness > 30) {
        // Thick walls add mortar layers parallel to the face: 40 cm gives n = 1 and adds 0.02 *
        // 2.2 = 0.044 t/m² for a 2 cm joint, while 35 cm gives n = 0.
        const int n = static_cast<int>(std::floor(thickness / 20)) - 1;
        if (n > 0) joints += j * n * m;
    }
    l.PlasterTotal = 2 * l.PlasterThickness;
    return static_cast<float>(units + plaster + joints);
}

}  // namespace dralip::member_checks
