#pragma once
// The strong-column rule's values at the top joint of a column: the bars of
// each beam at the joint (with those its neighbours add there), the beams'
// capacities summed per plan direction and sense, the joint moment table's
// line, and per direction the exemption that takes the rule off. One routine
// for the viewer's check and the printed chapters; where the two differ, the
// difference is a rule of StrongJointRules. Each program gathers the records
// and works out the beams' and the columns' capacities with its own section
// routines.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/rt/table.h"

namespace engineering {

// The exemption codes of a direction (0: the rule applies).
inline constexpr std::int32_t StrongJointWallWeakDirection = 1;
inline constexpr std::int32_t StrongJointTopLevel = 3;
inline constexpr std::int32_t StrongJointLowAxialForce = 4;
inline constexpr std::int32_t StrongJointBasement = 5;
inline constexpr std::int32_t StrongJointPanelEndZone = 6;

// The beams one joint holds; a joint with more is left out.
inline constexpr std::int32_t MaxStrongJointBeams = 100;

struct StrongJointRules {
    // The axis id 2000 belongs to the second axis family in the beam's
    // weak-wall test (else to neither family).
    bool Axis2000InSecondFamily = true;
    // The panel end-zone exemption comes before the basement one, so that a
    // panel end in a basement storey ends with the basement's code (else
    // after it, with the panel's code).
    bool PanelEndBeforeBasement = true;
    // With no diagonal beam, the entries of the joint table line below 0.1
    // on a side without a beam are cleared.
    bool ClearEmptySides = true;
    // The beam list keeps its angles and capacities in single precision.
    bool SinglePrecisionList = true;
    double DegreesPerRadian = 57.2957795;
};

inline constexpr StrongJointRules ViewerStrongJointRules{true, true, true, true, 57.2957795};
inline constexpr StrongJointRules PrinterStrongJointRules{false, false, false, false, 57.2957795130823};

// Whether a beam at the joint takes part, from its ".BEA" values: with the
// cantilevers left out (the option at 0), a beam whose end-support code is
// above 2 and whose back-span value is below 2 does not; with the panel
// filter on, a beam that stands for a shear-wall panel does not.
bool StrongJointBeamTaken(std::int32_t endCondition, std::int32_t backSpan, std::int32_t panelRecord,
                          bool cantileversOut, bool panelFilter);

// A neighbour of the beam beyond one of its ends (row 0: none).
struct StrongJointNeighbour {
    std::int32_t Row = 0;
    bool Strip = false;  // a slab strip: its bars are given by spacing
    double StartLevel = 0, EndLevel = 0;  // cm
    model::BeamRebarRecord Bars;
};

// One beam at the joint with the records it needs.
struct StrongJointBeamInput {
    std::int32_t Row = 0;
    int End = 1;                  // 1 the joint at the beam's start, 2 at its end
    double Angle = 0;             // the beam's plan direction, radians
    double Width = 0, Depth = 0;  // cm
    double DepthAtJoint = 0;      // cm, with the haunch where it lies at the joint
    std::int32_t LineAxis = 0;
    double StartLevel = 0, EndLevel = 0;  // cm
    std::int32_t Material = 0;
    bool Strip = false;
    model::BeamRebarRecord Bars;
    StrongJointNeighbour Previous, Next;  // beyond the start, beyond the end
};

// The beam and its neighbours from the beam table (rows above `ordinary`
// are slab strips); `bars` reads a beam's ".KMX" record. The angle is the
// caller's.
StrongJointBeamInput StrongJointBeamOf(std::int32_t row, int end, std::int32_t previous, std::int32_t next,
                                       std::int32_t ordinary, const std::function<void(std::int32_t, model::BeamRebarRecord&)>& bars);

// The tension steel of the beam's two faces at the joint (cm²): its own bars
// at that end with the bent bars, the top continuous bars (the larger of a
// level neighbour's when `neighbourTopBars`), and what the neighbour beyond
// the joint adds.
struct StrongJointSteel {
    double Top = 0, Bottom = 0;
};
StrongJointSteel StrongJointBeamSteel(const StrongJointBeamInput& b, bool neighbourTopBars);

// A beam of the joint's list.
struct StrongJointBeam {
    std::int32_t Row = 0;
    double Angle = 0;  // radians
    int End = 1;
    double CapA = 0;   // the positive capacity of the beam end, t·m
    double CapB = 0;   // the negative one
    int Direction = 0; // 1 X, 2 Y, 4 both
};

struct StrongJoint {
    bool Complete = true;  // false: more beams than a joint holds; nothing else is filled
    std::vector<StrongJointBeam> Beams;
    double DeepestBeam = 0;  // cm, the deepest beam below 150 cm
    std::int32_t CodeX = 0, CodeY = 0;
    double Sums[4] = {0, 0, 0, 0};  // +X, -X, +Y, -Y
    std::int32_t LowAxialX = 0, LowAxialY = 0;
};

// The beams' moment capacity of one face: (beam, width, depth, steel) -> t·m.
using StrongJointCapacity = std::function<double(const StrongJointBeamInput&, double, double, double)>;

// The list of the beams (in the order given) with their capacities and the
// weak-wall codes of their axes; `wallMarker` 1 or 2 for a wall panel whose
// weak direction is Y or X.
StrongJoint StrongJointBeams(const std::vector<StrongJointBeamInput>& beams, bool neighbourTopBars, int wallMarker,
                             const StrongJointRules& rules, const StrongJointCapacity& capacity);

// What the list takes of a beam at the joint: its sizes, axis and material
// and the steel of its two faces (StrongJointBeamSteel's), without the bars
// they were summed from.
struct StrongJointBeamFaces {
    std::int32_t Row = 0;
    int End = 1;
    double Angle = 0;
    double Width = 0, Depth = 0, DepthAtJoint = 0;
    std::int32_t LineAxis = 0;
    std::int32_t Material = 0;
    StrongJointSteel Steel;
};
StrongJointBeamFaces StrongJointFacesOf(const StrongJointBeamInput& in, bool neighbourTopBars);

// The moment capacities of a beam's two faces at the joint (t·m, not
// signed): of the section width x depth at the joint with the top steel and
// with the bottom steel.
struct StrongJointFaceMoments {
    double Top = 0, Bottom = 0;
};

// StrongJointBeams of the beams' faces with their capacities (entry q beam
// q's, worked out by the caller in the beams' order, top face first): the
// same list, codes and depth.
StrongJoint StrongJointBeams(const std::vector<StrongJointBeamFaces>& beams,
                             std::span<const StrongJointFaceMoments> moments, int wallMarker,
                             const StrongJointRules& rules);

// The member's values that the sums and the exemptions read.
struct StrongJointMember {
    double AngleDegrees = 0;  // the section angle, 0 for circles and polygons
    std::int32_t SectionKind = 1;
    int WallMarker = 0;
    double RatioX = 0, RatioY = 0, RatioAboveX = 0, RatioAboveY = 0;
    double ExtentX = 0, ExtentY = 0;  // of its outline, for a polygon
    double WallSideRatio = 0;
    bool PanelEnd = false;
    double StoreyLevel = 0, BasementLevelX = 0, BasementLevelY = 0;
    std::int32_t Storey = 0, TopStorey = 0;
    bool HasAbove = false;
    bool Tdy97 = false;  // seismic code index 1
};

// The shares |cos|, |sin| of a beam's moments on the column's X and Y axes,
// the beam at `theta` radians from the X axis. With `snapToAxis` a beam within
// 0.999 of an axis lies wholly along it (the strong-column rule: the residue
// of a beam set at 1.57 counts nothing on the other axis); without it the
// shares are the plain cosine and sine (the balanced plastic shear's joints).
void StrongJointAxisShares(double theta, double& c, double& s, bool snapToAxis);

// A beam's angle (radians) as the joint's list keeps it.
double StrongJointListAngle(double angle, const StrongJointRules& rules);

// The direction of a beam of the list (1 X, 2 Y, 4 both) and the shares of
// its moments on the column's axes (StrongJointAxisShares), the beam at
// `beamAngle` radians as the list keeps it, the member's section turned by
// `angleDegrees`.
struct StrongJointShares {
    int Direction = 0;
    double C = 0, S = 0;
};
StrongJointShares StrongJointSharesOf(double angleDegrees, double beamAngle, const StrongJointRules& rules);

// The sums per direction and sense, the direction of each beam, the line of
// the joint moment table when `line` is given (elements 1..9 added to) and
// the exemption codes, a later rule over an earlier one. `shares`, when
// given, holds each beam's StrongJointSharesOf for the member's angle,
// worked out before.
void StrongJointFinish(StrongJoint& joint, const StrongJointMember& member, rt::Table<double, 0, 10>* line,
                       const StrongJointRules& rules, std::span<const StrongJointShares> shares = {});

// The capacities of a member at a joint, kept for a run over the building on
// both strength bases (a run asks for each member as itself and as the one
// above).
struct KeptJointCapacity {
    double Values[4] = {0, 0, 0, 0};
    double RatioX = 0, RatioY = 0;
    double ExtentX = 0, ExtentY = 0;
};

class JointCapacityCache {
public:
    void Begin(std::int32_t members);
    void End();
    bool Active() const { return active_; }
    // The kept values of member m on basis 0 (design) or 1 (class strengths), null when none.
    const KeptJointCapacity* Find(std::int32_t m, std::int32_t basis) const;
    void Keep(std::int32_t m, std::int32_t basis, const KeptJointCapacity& values);

private:
    bool active_ = false;
    std::vector<KeptJointCapacity> kept_[2];
    std::vector<std::uint8_t> ready_[2];
};

}  // namespace engineering
