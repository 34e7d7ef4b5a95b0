#pragma once
// The bytes of a ".MED" file made of records given as nine values each:
// member key, part number, values 1 to 7.

#include <array>
#include <string>
#include <vector>

#include "model/results/records.h"

namespace model::test {

using MedValues = std::array<int, 9>;

inline std::string MedFileBytes(const std::vector<MedValues>& records) {
    std::string bytes;
    for (const MedValues& v : records) {
        MedRecord r;
        r.Set(MedRecord::MemberKey, v[0]);
        r.Set(MedRecord::PartNo, v[1]);
        for (int k = 1; k <= 7; ++k) r.Set(MedRecord::Data(k), v[static_cast<std::size_t>(k + 1)]);
        bytes.append(reinterpret_cast<const char*>(r.data()), r.size());
    }
    return bytes;
}

}  // namespace model::test
