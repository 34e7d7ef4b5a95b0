#pragma once
// The frame model's joints placed on the finite-element joints at the same
// points: JointMap turns a frame joint number (the numbers of the ".COL" and
// ".SWL" records) into a KoorG index, 0 when none was found. Built once at
// start-up by the finite-element model loader, read by the member drifts of
// the seismic drift chapters.
//
// Each search gives what a scan of the joints in index order gives (the
// first joint within 0.1 m, else the joint of the lowest score or distance,
// the lower index on ties; scores and distances as 32-bit floats), through
// the plan grid the viewer's displaced frame searches in too, so a search
// visits only the joints near its point.
//
// Tests reset it with `FeaJoints = FeaJointMapState{}`.

#include <cstdint>
#include <vector>

#include "engineering/geometry/fea_joint_grid.h"
#include "model/results/fea_model_file.h"

namespace dralip::fea {

struct FeaJointMapState {
    std::vector<std::int32_t> JointMap;  // frame joint 0..FrameJointCount + 500
    // The member lines of the frame model that the line pass places.
    struct MemberLine {
        std::int16_t JointA = 0, JointB = 0;
        float XA = 0, XB = 0, YA = 0, YB = 0, ZA = 0, ZB = 0;
    };
    std::vector<MemberLine> Lines;  // at most 100000
    // The map entry of a frame joint, 0 outside the table.
    std::int32_t At(std::int32_t frameJoint) const {
        return frameJoint >= 0 && static_cast<std::size_t>(frameJoint) < JointMap.size()
                   ? JointMap[static_cast<std::size_t>(frameJoint)]
                   : 0;
    }
};
extern FeaJointMapState FeaJoints;

inline constexpr std::size_t MaxMemberLines = 100000;

// The rules of the search: plan window, score and whether the distance competes.
enum class JointRule { ColumnBottom, ColumnTop, LineEndA, LineEndB, WallPanel };

struct JointSearchResult {
    std::int32_t Joint = 0;      // the joint the search gives, 0 none
    std::int32_t Candidate = 0;  // the candidate kept when the scan ended
};

// The search of one point as the scan over every joint makes it (kept for
// the tests that compare the grid with it).
JointSearchResult ScanJoints(const std::vector<model::FeaJointRecord>& joints, std::int32_t count, float x, float y,
                             float z, JointRule rule);

// The same search through the plan grid both programs use
// (engineering/geometry/fea_joint_grid.h), in 32-bit floats.
class FeaJointGrid {
public:
    FeaJointGrid(const std::vector<model::FeaJointRecord>& joints, std::int32_t count) : grid_(joints, count) {}
    JointSearchResult Search(float x, float y, float z, JointRule rule) const;
    float X(std::int32_t k) const { return grid_.X(k); }
    float Y(std::int32_t k) const { return grid_.Y(k); }

private:
    engineering::FeaJointGrid<float> grid_;
};

// The member lines of the frame model, storey by storey: beams with their
// wall panels, columns, wall-effect members (at most 100,000 lines).
void BuildMemberLines();

// Creates JointMap (entries 0..frameJoints + 500, all 0), takes the member
// lines and runs the column, line and wall passes over the open ".COL" and
// ".SWL" records.
void BuildFeaJointMap(std::int32_t frameJoints);

}  // namespace dralip::fea
