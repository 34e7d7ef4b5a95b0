#pragma once
// The mode vectors of every joint of the finite-element model, "<base>.FeaVec":
// no header, one 32-bit float for each joint 1..J, each component 1..6
// (translations x, y, z, rotations about x, y, z) and each mode 1..N, the mode
// innermost; J and N come from ".Fea3D" and ".FeaMod", which are read first.
//
// A file below 32,500,000 bytes is read whole, and the values past its end
// are 0. A larger one is read block by block (one block of N values per joint
// and component, in file order): the first block the file cannot fill ends
// the read and reports the file damaged. The blocks before it stay read, the
// short block keeps the values that arrived, and the table then holds only
// the joints the file reached (`At` gives 0 beyond them).
//
// Tests reset the table with `FeaModeVectors = FeaModeVectorTable{}`.

#include <cstdint>
#include <string>
#include <vector>

namespace model {

inline constexpr long long FeaVectorWholeReadLimit = 32500000;

struct FeaModeVectorTable {
    std::int32_t JointCount = 0, ModeCount = 0;
    // [(joint * 6 + component - 1) * (ModeCount + 1) + mode], joints 0..J
    // (after a damaged read, those the file reached), modes 0..N; joint 0
    // and mode 0 stay 0.
    std::vector<float> Values;

    bool Loaded() const { return !Values.empty(); }
    std::size_t Index(std::int32_t joint, int component, std::int32_t mode) const {
        return (static_cast<std::size_t>(joint) * 6 + static_cast<std::size_t>(component - 1)) *
                   (static_cast<std::size_t>(ModeCount) + 1) + static_cast<std::size_t>(mode);
    }
    // 0 for a joint, component or mode outside the table.
    float At(std::int32_t joint, int component, std::int32_t mode) const;
    float& Ref(std::int32_t joint, int component, std::int32_t mode) { return Values[Index(joint, component, mode)]; }
};

extern FeaModeVectorTable FeaModeVectors;

enum class FeaVectorRead { Read, Missing, Damaged };

// Reads the file at `path` for `joints` joints and `modes` modes into `t`.
// Missing file, or no joint or mode: `t` empty, Missing. Damaged: `t` holds
// what was read before the short block. Files of `wholeReadLimit` bytes or
// more are read block by block.
FeaVectorRead ReadFeaModeVectorFile(const std::string& path, std::int32_t joints, std::int32_t modes,
                                    FeaModeVectorTable& t, long long wholeReadLimit = FeaVectorWholeReadLimit);

}  // namespace model
