/*
 * Carries the section in work to the engineering strain solvers and brings their results back.
 * Both routines gather reference arguments and shared state into an input record, take the
 * material from MaterialInWork, solve under the viewer's rules and write the results to the
 * caller's variables. The column routine also reads the work polygon and the bar table, and leaves
 * bar stresses and a moment in shared state.
 */
#include "virmon/performance/section_solvers.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "common/helpers/polygon_section_state.h"
#include "engineering/design/member_section_state.h"
#include "engineering/nonlinear/section_strain_solvers.h"
#include "platform/rt/errors.h"
#include "virmon/performance/material_laws.h"
#include "virmon/performance/performance_inputs.h"

namespace virmon {

SectionCurvatureState SectionCurvature;

namespace {

// The material of the member in work, a test strength raising a class's.
engineering::StrainMaterial MaterialInWork(double cover, double fcTest, double fywTest) {
    const common::MaterialState& mat = common::Materials;
    engineering::StrainMaterial m;
    // A class strength of 20 with a test value of 25 gives 25; a test value of 0 leaves the
    // class's strength.
    m.Fc = std::max<double>(common::ConcreteStrength(mat.CurrentConcreteClass), fcTest);
    m.Fy = common::SteelStrength(mat.CurrentSteelClass);
    m.Fyw = std::max<double>(common::SteelStrength(mat.CurrentStirrupClass), fywTest);
    m.Cover = cover;
    m.Hooks90 = PerformanceInputs.StirrupHooks90 != 0;
    m.UserSteel = ReinforcementModulus() != 2000000;
    return m;
}

}  // namespace

void ConfinedConcreteModel(std::int32_t& materialSet, double& bw, double& h, double& bf, double& as, double& as2,
                           double& ax, double& ay, double& s, double& phi, double& esOut, double& ecOut, double& c,
                           double& legs, double& keOut, double& fcTest, double& fywTest) {
    // Beyond this range check the set number is not used; the strengths come from the current
    // classes.
    if (materialSet < 0 || materialSet > 10) rt::Raise(rt::ErrSubscript);
    // Changes the caller's variable; the solver itself receives only the web width.
    if (bf < bw) bf = bw;
    engineering::BeamStrainInputs in;
    in.B = bw;
    in.H = h;
    in.As = as;
    in.As2 = as2;
    in.A1 = ax;
    in.A2 = ay;
    in.Spacing = s;
    in.Curvature = phi;
    in.Legs = legs;
    in.Material = MaterialInWork(PerformanceInputs.BeamCover, fcTest, fywTest);
    const engineering::SectionStrains r = engineering::BeamSectionStrains(in, engineering::ViewerSectionStrainRules);
    s = r.Spacing;
    phi = r.Curvature;
    keOut = r.Ke;
    esOut = r.SteelStrain;
    ecOut = r.ConcreteStrain;
    c = r.C;
}

// Here ay goes in as Ab and ax as Ah, and both come back with legs as the solver leaves them. The
// spacing s is not written back, unlike in the beam routine.
void SectionMomentCurvature(std::int32_t& /*materialSet*/, double& n, std::int32_t& kind, double& dimB, double& dimH,
                            double& ay, double& ax, double& s, double& phi, double& esOut, double& ecOut, double& c,
                            double& legs, double& keOut, double& fcTest) {
    engineering::MemberSectionState& bars = engineering::MemberSection;
    const common::WorkPolygonState& wp = common::WorkPolygon;
    const common::PolygonSectionState& ps = common::PolygonSections;
    engineering::ColumnStrainInputs in;
    in.N = n;
    in.Direction = kind;
    in.B = dimB;
    in.H = dimH;
    in.Ab = ay;
    in.Ah = ax;
    in.Spacing = s;
    in.Curvature = phi;
    in.Legs = legs;
    // There is no stirrup test value for columns, so 0 lets the class's strength stand.
    in.Material = MaterialInWork(PerformanceInputs.ColumnCover, fcTest, 0);
    // The polygon is numbered from 1, while the solver gets a pointer to its first point. The
    // points are borrowed from the shared work polygon, not copied.
    in.Outline.X = wp.WorkPolygonCount > 0 ? &wp.WorkPolygonX[1] : nullptr;
    in.Outline.Y = wp.WorkPolygonCount > 0 ? &wp.WorkPolygonY[1] : nullptr;
    in.Outline.Points = static_cast<std::size_t>(std::max(wp.WorkPolygonCount, 0));
    in.Outline.MaxX = wp.PolygonMaxX;
    in.Outline.MinX = wp.PolygonMinX;
    in.Outline.MaxY = wp.PolygonMaxY;
    in.Outline.MinY = wp.PolygonMinY;
    in.Outline.CentroidX = ps.SectionCentroidX;
    in.Outline.CentroidY = ps.SectionCentroidY;
    in.Bars.resize(static_cast<std::size_t>(std::max(bars.SectionBarCount, 0)));
    for (std::int32_t j = 1; j <= bars.SectionBarCount; ++j) {
        const engineering::SectionBar& b = bars.SectionBars[j];
        in.Bars[static_cast<std::size_t>(j - 1)] = {b.Diameter, b.X, b.Y};
    }
    const engineering::SectionStrains r = engineering::ColumnSectionStrains(in, engineering::ViewerSectionStrainRules);
    phi = r.Curvature;
    ay = r.Ab;
    ax = r.Ah;
    legs = r.Legs;
    keOut = r.Ke;
    esOut = r.SteelStrain;
    ecOut = r.ConcreteStrain;
    c = r.C;
    // Without a new moment the sum of an earlier call stays in place.
    if (r.MomentSet) SectionCurvature.SectionMomentSum = r.SectionMoment;
    // Stresses come back numbered from 0 and go to the bar table, which starts at 1.
    for (std::size_t j = 0; j < r.BarStress.size(); ++j)
        bars.SectionBars[static_cast<std::int32_t>(j) + 1].Stress = static_cast<float>(r.BarStress[j]);
}

}  // namespace virmon
