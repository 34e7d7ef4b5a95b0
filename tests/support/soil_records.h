#pragma once
// Hand-made records of the soil result file ".ZEM" and their joint index,
// for the tests of the soil stresses at foundation joints.

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "model/results/soil_file.h"

namespace testing_support {

// A record of `joint` and `direction` (1, 2 the rotations, 3 the
// settlement) with the given load-case values, the others 0.
inline model::SoilRecord SoilRecordOf(int joint, int direction, std::initializer_list<std::pair<int, float>> values) {
    model::SoilRecord r;
    r.Set(model::SoilRecord::Joint, static_cast<std::int16_t>(joint));
    r.Set(model::SoilRecord::Direction, static_cast<std::int16_t>(direction));
    for (const auto& [k, v] : values) r.Set(model::SoilRecord::Values, k, v);
    return r;
}

// The index of a file holding `records` in this order.
inline model::SoilJointIndex SoilIndexOf(const std::vector<model::SoilRecord>& records) {
    std::vector<std::uint8_t> bytes;
    for (const model::SoilRecord& r : records) bytes.insert(bytes.end(), r.data(), r.data() + model::SoilRecord::Size);
    model::SoilJointIndex index;
    index.BuildFromBytes(bytes);
    return index;
}

}  // namespace testing_support
