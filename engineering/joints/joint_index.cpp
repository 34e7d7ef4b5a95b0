/*
 * Builds the lists that lead from a joint, storey, beam, wall or column to the table rows or file
 * records that touch it. The beams of all joints lie packed in one array with a start position per
 * joint, while the other lists are separate vectors. BeamsAtJoint builds the index on first use
 * and then relies on the Ready flag, so ResetJointIndex or BuildJointIndex has to run after the
 * model changes, or the old rows come back.
 */
#include "engineering/joints/joint_index.h"

#include <algorithm>

#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace engineering {

JointIndexState JointIndex;

void ResetJointIndex() { JointIndex = JointIndexState{}; }

void EnsureJointIndex() {
    if (!JointIndex.Ready) BuildJointIndex();
}

void BuildJointIndex() {
    JointIndexState& d = JointIndex;
    const std::int32_t n = std::min<std::int32_t>(model::Model.BeamTotal, 30001);
    std::int32_t top = 0;
    for (std::int32_t i = 1; i <= n; ++i) {
        const auto& b = model::PreparedMembers.Beams[i];
        top = std::max<std::int32_t>({top, b.StartNode, b.EndNode});
    }
    auto& start = d.JointStart;
    // Two slots more than the highest joint number: one because joints count from 0 here, one for
    // the end of the last joint's beams.
    start.assign(static_cast<std::size_t>(top) + 2, 0);
    auto joints = [&](std::int32_t i, auto&& f) {
        const auto& b = model::PreparedMembers.Beams[i];
        if (b.StartNode == b.EndNode) return;
        if (b.StartNode > 0) f(b.StartNode);
        if (b.EndNode > 0) f(b.EndNode);
    };
    // Counting one slot ahead makes the running sum give start positions: with 2 beams at joint 1
    // and 3 at joint 2, the counts 0, 0, 2, 3 become 0, 0, 2, 5, and joint 2 owns places 2 to 4.
    for (std::int32_t i = 1; i <= n; ++i) joints(i, [&](std::int32_t j) { ++start[static_cast<std::size_t>(j) + 1]; });
    for (std::size_t j = 1; j < start.size(); ++j) start[j] += start[j - 1];
    d.BeamsOfJoint.assign(static_cast<std::size_t>(start.back()), 0);
    // A copy serves as the write cursors, so JointStart keeps its values; going through the beams
    // in ascending order keeps each joint's list in table order.
    std::vector<std::int32_t> fill(start.begin(), start.end() - 1);
    for (std::int32_t i = 1; i <= n; ++i)
        joints(i, [&](std::int32_t j) { d.BeamsOfJoint[static_cast<std::size_t>(fill[static_cast<std::size_t>(j)]++)] = i; });
    const auto& m = model::Model;
    d.WallsOfStorey.assign(101, {});
    for (std::int32_t w = 1; w <= 10000; ++w) {
        const model::WallEntry& e = m.WallTable[w];
        // The first row with V6 at 0 ends the wall table.
        if (e.V6 == 0) break;
        // The entry's storey value is the storey below (the level it stands on).
        if (e.V1 + 1 <= 100) d.WallsOfStorey[e.V1 + 1u].push_back(w);
    }
    d.PanelBeamOpenings.assign(static_cast<std::size_t>(std::max(n, 0)) + 1, {});
    d.InfillBeamOpenings.assign(static_cast<std::size_t>(std::max(n, 0)) + 1, {});
    d.WallOpenings.assign(10001, {});
    for (std::int32_t k = 1; k <= decltype(m.OpeningTable)::Upper; ++k) {
        const model::OpeningEntry& o = m.OpeningTable[k];
        if (o.V1 == 0) break;
        // V2 decides whether V1 is a beam row or a wall row, so the same number can belong to
        // different lists.
        if (o.V2 == 2 && o.V1 >= 1 && o.V1 <= n) d.PanelBeamOpenings[static_cast<std::size_t>(o.V1)].push_back(k);
        if (o.V2 == 1 && o.V1 >= 1 && o.V1 <= n) d.InfillBeamOpenings[static_cast<std::size_t>(o.V1)].push_back(k);
        if (o.V2 == 0 && o.V1 >= 1 && o.V1 <= 10000) d.WallOpenings[static_cast<std::size_t>(o.V1)].push_back(k);
    }
    // One pass over the foundation file for the footings and tie beams of each member.
    auto& footings = d.FoundationsOfMember;
    footings.assign(static_cast<std::size_t>(std::max(m.ColumnTotal, 0)) + 1, {});
    // When the file isn't open, every member keeps an empty list.
    if (rt::Files.IsOpen(model::FoundationFileNo)) {
        using FR = model::FoundationRecord;
        FR f;
        for (std::int32_t k = 1; k <= model::ResultFiles.FoundationRecordCount; ++k) {
            rt::Get(model::FoundationFileNo, k, f);
            const std::int32_t kind = f.Get(FR::FoundationKind);
            if (kind != model::ContinuousFootingKind && kind != model::TieBeamKind) continue;
            const std::int32_t a = f.Get(FR::ColumnA), b = f.Get(FR::ColumnB);
            for (const std::int32_t c : {a, b}) {
                if (c < 1) continue;
                if (static_cast<std::size_t>(c) >= footings.size()) footings.resize(static_cast<std::size_t>(c) + 1);
                // A record naming the same column twice is listed once; comparing with the last
                // entry is enough because k only rises.
                if (footings[static_cast<std::size_t>(c)].empty() || footings[static_cast<std::size_t>(c)].back() != k)
                    footings[static_cast<std::size_t>(c)].push_back(k);
            }
        }
    }
    d.GroundSlabs.clear();
    const std::int32_t slabDivisor = m.SlabDivisor > 0 ? m.SlabDivisor : 100;
    for (std::int32_t i = 1; i <= std::min<std::int32_t>(m.FloorCount, 15001); ++i) {
        const model::FloorEntry& f = m.FloorTable[i];
        if (f.Number == 0) break;
        // With a divisor of 100, slab 99 is taken and slab 100 is not.
        if (f.Number < slabDivisor) d.GroundSlabs.push_back(i);
    }
    d.Ready = true;
}

JointBeamRange BeamsAtJoint(std::int32_t joint) {
    EnsureJointIndex();
    const JointIndexState& s = JointIndex;
    // The range's end is read from the next joint's start, so that slot must exist too.
    if (joint <= 0 || static_cast<std::size_t>(joint) + 1 >= s.JointStart.size() || s.BeamsOfJoint.empty()) return {};
    const std::int32_t* base = s.BeamsOfJoint.data();
    return {base + s.JointStart[static_cast<std::size_t>(joint)], base + s.JointStart[static_cast<std::size_t>(joint) + 1]};
}

}  // namespace engineering
