#pragma once
// The rectangular section model of the assessments and the moment capacity
// of a member end on whatever section stands in the shared section model.
//
// The shared section model is the work polygon (common::WorkPolygon, with
// its extents from PolygonExtents) and the bar table of the section in work
// (engineering::MemberSection: bar diameters in mm, X and Y in cm, the
// working coordinate LeverSourceY and the stress of each bar), with the
// values kept here: the reference point of the moments, the section area,
// the last moment capacity and the last neutral-axis depth. The length of a
// wall section between its two end zones is MemberSection.WebLength.
// One routine fills the model, then the capacity routines work on it; a
// caller uses the results before the next caller refills them.
//
// Units: lengths in cm, bar diameters in mm, stresses in kg/cm², forces in
// kg (the axial force argument in t), moments in kg·cm.
// Tests reset the state with `RiskSection = RiskSectionState{}`.

namespace virmon {

struct RiskSectionState {
    float SectionCentreX = 0;    // cm, reference point of the moments
    float SectionCentreY = 0;
    float SectionArea = 0;       // cm², set by the panel capacity
    float SectionMoment = 0;     // kg·cm, the last capacity; 0.1 none found
    float NeutralAxisDepth = 0;  // m, the last evaluation (at least 0.01)
};

extern RiskSectionState RiskSection;

// The capacity result that says no capacity was found (kg·cm).
inline constexpr float NoSectionCapacity = 0.1f;

// A rectangle dimX × dimY (cm) centred on the origin with the bars of the
// wall reinforcement record in work: setFlag 0 the primary record
// (model::WorkBuffers.Rebar[0]), any other value the secondary one
// (Rebar[1]). End-zone bars in rows at both ends of the long side, web bars
// on both long faces (a welded mesh taken from the mesh library). The cover
// and the end-zone rules are those of the column and wall options. A square
// gets its outline and no bars.
void SetRectSectionOutline(double dimX, double dimY, double setFlag);

// The moment capacity of the section in the model under the axial force
// axialForce (t, compression positive) in bending case 1 (compression face
// at the largest X), 2 (smallest X), 3 (largest Y) or 4 (smallest Y), by a
// bisection on the neutral-axis depth with the equivalent stress block and
// strain-compatible bar stresses (strain 0.003 at the face). The concrete
// and steel classes in work give fc and fy; a concreteFloor above fc
// replaces it. Leaves the capacity in SectionMoment (NoSectionCapacity when
// none is found), the neutral-axis depth in NeutralAxisDepth and the bar
// stresses in the bar table; yieldCurvature receives fy/Es·100/(H − c)
// (1/m), 0 when the whole depth is in compression.
void MemberEndMomentCapacity(double axialForce, int bendingCase, double& yieldCurvature, float concreteFloor);

}  // namespace virmon
