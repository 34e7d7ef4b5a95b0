// The joints of the wall lattice, kept unique by their grid indices through
// a map, and their order for the equations of each load direction: a sweep
// along the shorter side of the panel, a plain reversal, or a reverse
// Cuthill-McKee order over the element graph.

#include <algorithm>

#include "virmon/infill/wall_model.h"

namespace virmon {

namespace {

// Packs both indices into one map key, ix in the upper 32 bits and iy in the lower. Going through
// uint32_t keeps a negative iy from spreading its sign bits over ix. Indices 2 and 3 give 2 * 2^32
// + 3.
int64_t Key(int32_t ix, int32_t iy) { return (static_cast<int64_t>(ix) << 32) | static_cast<uint32_t>(iy); }

}  // namespace

// Joints count from 1, which leaves 0 free to mean that no joint lies at this grid point.
int32_t cDuvar::FindNodeIndex(int32_t ix, int32_t iy) const {
    const auto it = jointAt_.find(Key(ix, iy));
    return it == jointAt_.end() ? 0 : it->second;
}

int32_t cDuvar::FindOrAddNode(int32_t ix, int32_t iy) {
    if (const int32_t j = FindNodeIndex(ix, iy); j > 0) return j;
    // A joint already present is still found when the table is full; only a new one fails, with 0
    // as the result, and AddElement then drops its element.
    if (NumJoints >= MaxJoints) {
        capacityExceeded_ = true;
        return 0;
    }
    WallJointRecord r;
    r.ix = ix;
    r.iy = iy;
    // Joints needs its spare entry 0 before the first call, because the joint appended here is
    // later read as Joints[NumJoints].
    Joints.push_back(r);
    ++NumJoints;
    jointAt_.emplace(Key(ix, iy), NumJoints);
    return NumJoints;
}

// Fills NewJointNo, the equation position of each joint, and then its inverse JointAtNo in the
// column for the load direction. NewJointNo holds just the latest numbering, while JointAtNo keeps
// one for each direction.
void cDuvar::NumberJoints(int32_t Method, uint8_t YON) {
    const auto n = static_cast<std::size_t>(NumJoints);
    const auto fill = [&] {
        if (JointAtNo.size() < n + 1) JointAtNo.resize(n + 1, {0, 0});
        for (std::size_t i = 1; i <= n; ++i) {
            const int32_t at = NewJointNo[i];
            if (at >= 1 && at <= NumJoints) JointAtNo[static_cast<std::size_t>(at)][YON & 1] = static_cast<int32_t>(i);
        }
    };
    switch (Method) {
        // Keeps NewJointNo as it stands and only rebuilds the inverse, so a numbering must already
        // be there.
        case -1: fill(); return;
        case 0:
            NewJointNo.assign(n + 1, 0);
            for (std::size_t j = 1; j <= n; ++j) NewJointNo[j] = static_cast<int32_t>(n - j + 1);
            fill();
            return;
        case 1: {
            // A wall 4 wide and 3 high has a ratio of 1.33 and is swept by columns; a square or
            // taller one is swept by rows.
            const float r = static_cast<float>(duvGen_ / duvYuk_);
            NumberJoints(r <= 1 ? 3 : 2, YON);
            return;
        }
        case 2:
        case 3: {
            // Sweep by columns (2) or by rows (3): the lines already passed come first.
            const bool columns = Method == 2;
            const int32_t lines = columns ? NumOfX : NumOfY, across = columns ? NumOfY : NumOfX;
            std::vector<int32_t> c(static_cast<std::size_t>(lines) + 2, 0);
            for (std::size_t j = 1; j <= n; ++j) ++c[static_cast<std::size_t>(columns ? Joints[j].ix : Joints[j].iy)];
            std::vector<int32_t> before(c.size(), 0);
            if (YON == 0) {
                for (int32_t x = lines - 1; x >= 1; --x)
                    before[static_cast<std::size_t>(x)] = before[static_cast<std::size_t>(x) + 1] + c[static_cast<std::size_t>(x) + 1];
            } else {
                for (int32_t x = 2; x <= lines; ++x)
                    before[static_cast<std::size_t>(x)] = before[static_cast<std::size_t>(x) - 1] + c[static_cast<std::size_t>(x) - 1];
            }
            NewJointNo.assign(n + 1, 0);
            for (std::size_t j = 1; j <= n; ++j) {
                const int32_t line = columns ? Joints[j].ix : Joints[j].iy;
                const int32_t at = columns ? Joints[j].iy : Joints[j].ix;
                int32_t further = 0;
                for (int32_t d = at + 1; d <= across; ++d)
                    if ((columns ? FindNodeIndex(line, d) : FindNodeIndex(d, line)) > 0) ++further;
                // Within a line the joint with the highest index comes first. With 3 joints on
                // earlier lines and one further along its own, a joint gets 3 + 1 + 1 = 5.
                NewJointNo[j] = before[static_cast<std::size_t>(line)] + 1 + further;
            }
            fill();
            return;
        }
        case 4:
            NumberJointsByLevels(YON);
            fill();
            return;
        default: return;
    }
}

void cDuvar::NumberJointsByLevels(uint8_t YON) {
    // The start corner changes with the load direction. It is fetched before the neighbour lists
    // are sized, since the call can add a joint.
    const int32_t start = YON == 0 ? FindOrAddNode(1, 1) : FindOrAddNode(NumOfX, 1);
    // The other ends of each joint's elements, in element order.
    std::vector<std::vector<int32_t>> next(static_cast<std::size_t>(NumJoints) + 1);
    for (std::size_t i = 1; i <= static_cast<std::size_t>(NumFrames); ++i) {
        const WallFrameRecord& f = Frames[i];
        if (f.Du1 == f.Du2) continue;
        next[static_cast<std::size_t>(f.Du1)].push_back(f.Du2);
        next[static_cast<std::size_t>(f.Du2)].push_back(f.Du1);
    }
    std::vector<char> listed(next.size(), 0);
    std::vector<int32_t> order;
    order.reserve(next.size());
    order.push_back(start);
    listed[static_cast<std::size_t>(start)] = 1;
    // The list grows while it is walked, which makes it the queue of a breadth-first search.
    // Neighbours are taken in element order, not by their number of connections.
    for (std::size_t at = 0; at < order.size(); ++at)
        for (const int32_t b : next[static_cast<std::size_t>(order[at])])
            if (!listed[static_cast<std::size_t>(b)]) {
                listed[static_cast<std::size_t>(b)] = 1;
                order.push_back(b);
            }
    // Joints the search does not reach follow in joint order, so every joint has a place.
    for (std::size_t j = 1; j < next.size(); ++j)
        if (!listed[j]) order.push_back(static_cast<int32_t>(j));
    NewJointNo.assign(next.size(), 0);
    const auto total = static_cast<int32_t>(order.size());
    // Turns the order round, so the start joint gets the highest number: the order 1, 3, 2 gives
    // joint 1 number 3, joint 3 number 2 and joint 2 number 1.
    for (int32_t p = 0; p < total; ++p) NewJointNo[static_cast<std::size_t>(order[static_cast<std::size_t>(p)])] = total - p;
}

}  // namespace virmon
