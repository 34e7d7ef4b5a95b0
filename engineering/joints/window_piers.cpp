/*
 * Estimates the concrete shear strength of a member's section and decides whether an infill wall's
 * window pier fails before it. MemberConcreteShear gives kilograms, the unit in which
 * WindowPierBand compares its vc with the wall's strengths. WindowPierBand gets the wall's shear
 * stress from InfillShearStrength and gives up if the material has none.
 */
#include "engineering/joints/window_piers.h"

#include <cmath>

#include "common/helpers/materials.h"
#include "engineering/design/section_tie_legs.h"
#include "model/project/project_model.h"

namespace engineering {

double MemberConcreteShear(std::int32_t member, std::int32_t n) {
    const model::ProjectModel& m = model::Model;
    using Columns = decltype(m.ColumnTable);
    if (!Columns::InRange(member) || n < 0 || n > 10001) return 0;
    const model::ColumnEntry& e = m.ColumnTable[member];
    SectionTieInputs in;
    in.Kind = m.NodeTable[n].Kind;
    in.SizeB = e.SizeX;
    in.SizeH = e.SizeY;
    SectionTieValues v;
    if (in.Kind == 3) {
        using Polygons = decltype(m.PolygonColumnTable);
        // Polygon columns are numbered after the ordinary ones: with a ColumnCount of 40, member
        // 43 reads polygon entry 3.
        const std::int32_t entry = member - m.ColumnCount;
        in.OutlineTag = Polygons::InRange(entry) ? m.PolygonColumnTable[entry].OutlineTag : 0;
        in.Angle = m.NodeTable[n].Angle;
    }
    if (in.Kind >= 1 && in.Kind <= 3) SectionTieLegs(in, v);
    const double fck = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    const double factor = common::MaterialFactor(5);
    // Written as negated comparisons so that NaN is refused along with zero and negative values,
    // before the root and the division.
    if (!(fck > 0) || !(factor > 0)) return 0;
    const double fctd = 1.106 * std::sqrt(fck) / factor;
    return 0.65 * fctd * v.Area;
}

bool InfillShearStrength(std::int32_t material, double& tau) {
    if (material < 0 || material > 4) return false;
    tau = model::Model.MasonryTable[material + 1][3];
    return true;
}

bool WindowPierBand(double vc, const WindowPierWall& wall, float reference, float& bandTop, float& bandBottom,
                    bool& bandFlag) {
    double tau = 0;
    if (!InfillShearStrength(wall.Material, tau)) return false;
    // With a gap of 50 cm, a thickness of 20 cm and tau 2, the pier holds 3000 kg; a 4 m wall
    // holds 24000 kg, so only a vc strictly between them goes on.
    const double pier = wall.GapCm * 1.5 * wall.Thickness * tau;
    const double whole = tau * (wall.LengthM * 100 * 1.5 * wall.Thickness);
    if (!(vc > pier && vc < whole)) return false;
    if (!(bandTop - bandBottom > wall.Height && wall.Height > reference / 5)) return false;
    bandFlag = true;
    // The caller's band and flag stay untouched on every false return. The bottom is set first
    // because the top is measured from it.
    bandBottom = wall.Level + wall.Sill;
    bandTop = bandBottom + wall.Height;
    return true;
}

}  // namespace engineering
