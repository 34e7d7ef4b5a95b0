/*
 * Loads settlement and rotation records into memory and answers lookups by joint. Both build
 * methods clear the index, then pass the whole records in file order to Add, which stores the
 * record and notes its position under its joint and direction. Lookups return references into the
 * stored records or to one shared zero record, so a rebuild invalidates record references that
 * callers still hold.
 */
#include "model/results/soil_file.h"

#include <cstring>

#include "platform/rt/filetable.h"

namespace model {

void SoilJointIndex::Add(const SoilRecord& r) {
    const std::int32_t index = static_cast<std::int32_t>(records_.size());
    records_.push_back(r);
    const std::int32_t direction = r.Get(SoilRecord::Direction);
    // The record is already stored and counts in RecordCount, but a direction outside 1..3 makes
    // no joint entry and never indexes the slots.
    if (direction < 1 || direction > 3) return;
    Entry& e = joints_[r.Get(SoilRecord::Joint)];
    // Order decides: for directions 1, 1, 3, 1 the joint keeps the second record as its direction
    // 1 and ignores the fourth.
    if (e.closed) return;
    e.record[direction] = index;
    if (direction == 3) e.closed = true;
}

void SoilJointIndex::Build(int fileNumber) {
    records_.clear();
    joints_.clear();
    if (!rt::Files.IsOpen(fileNumber)) return;
    const long long count = rt::LOF(fileNumber) / static_cast<long long>(SoilRecord::Size);
    records_.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    for (long long k = 1; k <= count; ++k) {
        SoilRecord r;
        rt::Get(fileNumber, k, r);
        Add(r);
    }
}

void SoilJointIndex::BuildFromBytes(std::span<const std::uint8_t> bytes) {
    records_.clear();
    joints_.clear();
    const std::size_t count = bytes.size() / SoilRecord::Size;
    records_.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        SoilRecord r;
        std::memcpy(r.data(), bytes.data() + k * SoilRecord::Size, SoilRecord::Size);
        Add(r);
    }
}

const SoilRecord& SoilJointIndex::At(std::int32_t index) const {
    // An unset slot holds -1, so a known joint without that direction gets its zeros here.
    if (index < 0 || static_cast<std::size_t>(index) >= records_.size()) return zero_;
    return records_[static_cast<std::size_t>(index)];
}

const SoilRecord& SoilJointIndex::Settlement(std::int32_t joint) const { return Rotation(joint, 3); }

const SoilRecord& SoilJointIndex::Rotation(std::int32_t joint, std::int32_t direction) const {
    if (direction < 1 || direction > 3) return zero_;
    const auto it = joints_.find(joint);
    if (it == joints_.end()) return zero_;
    return At(it->second.record[direction]);
}

bool SoilJointIndex::HasJoint(std::int32_t joint) const { return joints_.count(joint) != 0; }

bool SoilJointIndex::HasSettlement(std::int32_t joint) const {
    const auto it = joints_.find(joint);
    return it != joints_.end() && it->second.record[3] >= 0;
}

}  // namespace model
