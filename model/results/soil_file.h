#pragma once
// The settlement and rotation records of the analysis joints (".ZEM"), found
// through an index that one pass over the file builds: a printed chapter that
// looks up every footing's joint reads the file once, not once per joint.
//
// The records of a joint are the ones its search from the start of the file
// meets: the first settlement record (direction 3) of the joint ends it, and
// a rotation record of a direction is the last one of the joint up to there.
// A joint without records, or without a record of a direction, gets zeros.

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "model/results/records.h"

namespace model {

// The rotation record (direction 1 or 2) that a continuous foundation's span
// reads at its joints, from the span's end points: the records hold the
// change per metre of distance from the axis of members running in X
// (direction 1) and in Y (direction 2), so a span with xJ - xI >= yJ - yI
// (signed) reads direction 1, any other direction 2.
inline std::int32_t SpanSoilRotationDirection(double xI, double yI, double xJ, double yJ) {
    return xJ - xI >= yJ - yI ? 1 : 2;
}

class SoilJointIndex {
public:
    // Reads every whole record of the file open on `fileNumber` (random, 92
    // bytes) once; an unopened or empty file gives an empty index.
    void Build(int fileNumber);
    // The same from the file's bytes (whole records only; the trailer after
    // them is left alone).
    void BuildFromBytes(std::span<const std::uint8_t> bytes);

    // The settlement record of the joint; zeros when it has none.
    const SoilRecord& Settlement(std::int32_t joint) const;
    // The rotation record of the joint about direction 1 or 2 (3 gives the
    // settlement record); zeros when it has none.
    const SoilRecord& Rotation(std::int32_t joint, std::int32_t direction) const;
    // True when the joint has any record.
    bool HasJoint(std::int32_t joint) const;
    // True when the joint has its settlement record.
    bool HasSettlement(std::int32_t joint) const;

    std::size_t RecordCount() const { return records_.size(); }

private:
    struct Entry {
        std::int32_t record[4] = {-1, -1, -1, -1};  // by direction 1..3
        bool closed = false;                         // a settlement record was met
    };
    void Add(const SoilRecord& r);
    const SoilRecord& At(std::int32_t index) const;

    std::vector<SoilRecord> records_;
    std::unordered_map<std::int32_t, Entry> joints_;
    SoilRecord zero_;
};

}  // namespace model
