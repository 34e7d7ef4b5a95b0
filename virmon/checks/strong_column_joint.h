#pragma once
// What the strong-column rule needs at the top joint of a column or wall-like
// column: the moment capacities of the beams framing into the joint, summed
// per plan direction and sense, the capacities of the member and of the
// member above, and per direction the code of the reason the rule does not
// apply there (0 it applies). The beams found stay in the joint-beam list for
// the joint picture and the fail marks of the run.
// Tests reset the state with `JointData = StrongColumnJointState{}`.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engineering/joints/strong_column_joint_core.h"
#include "model/results/records.h"
#include "platform/rt/table.h"

namespace virmon {

// Exemption codes of a direction.
inline constexpr std::int32_t ExemptWallWeakDirection = engineering::StrongJointWallWeakDirection;
inline constexpr std::int32_t ExemptTopLevel = engineering::StrongJointTopLevel;
inline constexpr std::int32_t ExemptLowAxialForce = engineering::StrongJointLowAxialForce;
inline constexpr std::int32_t ExemptBasement = engineering::StrongJointBasement;
inline constexpr std::int32_t ExemptPanelEndZone = engineering::StrongJointPanelEndZone;

inline constexpr std::int32_t MaxJointBeams = engineering::MaxStrongJointBeams;

struct StrongColumnJointState {
    // The beams of the last joint, 1..count: table index, direction
    // (radians), 1 the joint at the beam's start / 2 at its end, 1 counts for
    // X, 2 for Y, 4 for both, the positive and the negative capacity (t·m).
    rt::Table<std::int32_t, 1, MaxJointBeams> JointBeams;
    rt::Table<float, 1, MaxJointBeams> JointBeamAngle;
    rt::Table<float, 1, MaxJointBeams> JointBeamEnd;
    rt::Table<std::int32_t, 1, MaxJointBeams> JointBeamDir;
    rt::Table<float, 1, MaxJointBeams> JointBeamCapA;
    rt::Table<float, 1, MaxJointBeams> JointBeamCapB;
    // A line t >= 1 of the joint moment table is filled when the caller sets
    // it (elements 1..9: the last beam, then the positive and negative X and
    // Y sums of the beams whose start and whose end is at the joint).
    std::int32_t JointTableColumn = 0;
    rt::Table<rt::Table<double, 0, 10>, 0, 10> JointMomentTable;
    // The beams by joint and the clear-height lists are the shared joint
    // index (engineering/joints/joint_index.h); they stand for the project
    // loaded while this is set: the start-up clears it after the member
    // preparation.
    bool ListsReady = false;
    bool IndexKept = false;
    // While the index is kept (the building run), the beam records read and
    // the member capacities worked out (on both strength bases) are kept
    // too: a run reads each once.
    engineering::JointCapacityCache Capacities;
    std::vector<model::BeamRecord> Beams;
    std::vector<model::BeamRebarRecord> BeamRebars;
    std::vector<std::uint8_t> BeamRead, BeamRebarRead;
};

extern StrongColumnJointState JointData;

// The result of one joint: index 0..3 of the four arrays is +X, -X, +Y, -Y.
struct StrongColumnJoint {
    // In: above 0 leaves the shear-wall panels represented as beams out.
    // Out: the beams found at the joint.
    double BeamCount = 0;
    std::int32_t CodeX = 0, CodeY = 0;
    double Below[4] = {0, 0, 0, 0};
    double Above[4] = {0, 0, 0, 0};
    double Beams[4] = {0, 0, 0, 0};  // +X, +Y not negative; -X, -Y not positive
    // In: false leaves AboveName empty (a run that shows no joint).
    bool Names = true;
    std::string AboveName;           // label of the member above, empty when none
    double Angle = 0;                // the member's section angle (degrees), 0 for circles and polygons
    std::int32_t LowAxialX = 0, LowAxialY = 0;
    double DeepestBeam = 0;          // cm, the deepest beam below 150 cm
    // False when the joint has more beams than the list holds: the member is
    // left out (a line in ".ERR" says so) and nothing else is filled.
    bool Complete = true;
};

// Rebuilds the beams-by-joint index from the prepared beam joints and
// empties the kept records and capacities.
void BuildJointBeamIndex();

// Ends the computing of the capacities kept ahead and drops those not yet
// taken.
void EndColumnCapacitiesAhead();

// The joint index with the records and capacities kept for a run over the
// building (the strong-column run, the silent shear checks of the design
// run); dropped when the outermost keeper ends. The run must not change the
// beam records or the members' bars meanwhile.
class KeptJointIndex {
public:
    KeptJointIndex() : owner_(!JointData.IndexKept) {
        if (!owner_) return;
        BuildJointBeamIndex();
        JointData.IndexKept = true;
    }
    ~KeptJointIndex() {
        if (!owner_) return;
        EndColumnCapacitiesAhead();
        JointData.IndexKept = false;
        JointData.Capacities.End();
    }
    KeptJointIndex(const KeptJointIndex&) = delete;
    KeptJointIndex& operator=(const KeptJointIndex&) = delete;

private:
    bool owner_;
};

// Builds the beams-by-joint lists when they do not stand for the project
// loaded (a single check between runs reads the records afresh).
void EnsureJointBeamLists();

// The ".KMX" record of beam i (the kept copy while the index is kept), and
// its writing back (the kept copy follows).
void ReadJointBeamRebar(std::int32_t i, model::BeamRebarRecord& r);
void WriteJointBeamRebar(std::int32_t i, const model::BeamRebarRecord& r);

// The kept copy of beam i's ".KMX" record, read at the first ask, while the
// index is kept (else nullptr).
const model::BeamRebarRecord* KeptJointBeamRebar(std::int32_t i);

// How the beams of a joint are read: beam i's ".BEA" record, its ".KMX"
// record (as StrongJointBeamOf takes it) and its plan direction (false: the
// direction is not worked out here, and the gathering ends).
struct StrongJointReaders {
    std::function<const model::BeamRecord&(std::int32_t)> Beam;
    std::function<void(std::int32_t, model::BeamRebarRecord&)> Bars;
    std::function<bool(const model::BeamEntry&, double&)> Direction;
};

// The beams of joint J that the strong-column check takes (the cantilevers
// left out when `cantileversOut`, the wall-panel beams when `panelFilter`),
// in table order, with their faces; `lastBeam` the last ".BEA" record read
// (0 none). False when a direction was not worked out.
bool GatherStrongJointBeams(std::int32_t J, bool panelFilter, bool cantileversOut, bool neighbourTopBars,
                            const StrongJointReaders& read, std::vector<engineering::StrongJointBeamFaces>& faces,
                            std::int32_t& lastBeam);

// The section angle (degrees) that the check of a member of section kind
// `kind` (ColumnSectionKindOf) at plan position `position` takes: its
// node's angle, 0 for circles and polygons.
double StrongJointMemberAngle(std::int32_t kind, std::int32_t position);

// While the index is kept: the capacities of every column on `basis` (as
// StrongColumnJointCheck asks for them), prepared now, their tables
// computed side by side while the joints are walked, each kept for the run
// when its joint asks for it.
void KeepColumnCapacities(std::int32_t basis);

// basis 0 design strengths (the strong-column check), 1 class strengths
// (capacity shear). Overwrites the shared record buffers, the material and
// the section in work.
void StrongColumnJointCheck(std::int32_t member, std::int32_t basis, StrongColumnJoint& joint);

}  // namespace virmon
