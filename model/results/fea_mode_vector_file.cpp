/*
 * Loads the mode vectors from a headerless file into a dense table that callers query by joint,
 * component and mode. The reader clears and sizes the table, then copies one block per joint and
 * component, either out of a single buffer or straight from the file. Both paths share one mapping
 * from block number to table slot, which relies on the mode count being stored first.
 */
#include "model/results/fea_mode_vector_file.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"

namespace model {

FeaModeVectorTable FeaModeVectors;

float FeaModeVectorTable::At(std::int32_t joint, int component, std::int32_t mode) const {
    // JointCount is the requested count and can exceed the joints held after a damaged read, so
    // the size test below is needed as well.
    if (joint < 0 || joint > JointCount || component < 1 || component > 6 || mode < 0 || mode > ModeCount) return 0;
    const std::size_t i = Index(joint, component, mode);
    return i < Values.size() ? Values[i] : 0.0f;
}

FeaVectorRead ReadFeaModeVectorFile(const std::string& path, std::int32_t joints, std::int32_t modes,
                                    FeaModeVectorTable& t, long long wholeReadLimit) {
    t = FeaModeVectorTable{};
    if (!rt::FileExists(path) || joints <= 0 || modes <= 0) return FeaVectorRead::Missing;
    const int f = rt::FreeFile();
    rt::Open(f, path, rt::OpenMode::Binary);
    const long long length = rt::LOF(f);
    const long long blocks = 6LL * joints, blockBytes = 4LL * modes;
    const long long needed = blocks * blockBytes;
    const bool whole = length < wholeReadLimit;
    // Read block by block, the table holds only the joints the file reaches:
    // a short file never sizes it beyond its own length.
    const long long jointBytes = 6 * blockBytes;
    // Rounds up, so a partly reached joint still gets its rows: with 3 modes a joint takes 72
    // bytes, and 100 bytes hold (100 + 71) / 72 = 2 joints.
    const long long held = whole || length >= needed ? joints : std::min<long long>(joints, (length + jointBytes - 1) / jointBytes);
    t.JointCount = joints;
    t.ModeCount = modes;
    t.Values.assign((static_cast<std::size_t>(held) + 1) * 6 * (static_cast<std::size_t>(modes) + 1), 0.0f);
    // Block 7 goes to joint 2, component 2. The copy starts at mode 1 because the file has no mode
    // 0.
    const auto into = [&](long long block) {
        const std::int32_t j = static_cast<std::int32_t>(block / 6) + 1;
        const int c = static_cast<int>(block % 6) + 1;
        return reinterpret_cast<std::uint8_t*>(&t.Values[t.Index(j, c, 1)]);
    };
    FeaVectorRead result = FeaVectorRead::Read;
    if (whole) {
        // Bytes beyond the expected size are ignored.
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::min(length, needed)));
        if (!bytes.empty()) rt::Files.Get(f, 1, std::span<std::uint8_t>(bytes));
        for (long long b = 0; b < blocks && b * blockBytes < static_cast<long long>(bytes.size()); ++b) {
            const long long n = std::min(blockBytes, static_cast<long long>(bytes.size()) - b * blockBytes);
            std::memcpy(into(b), bytes.data() + b * blockBytes, static_cast<std::size_t>(n));
        }
    } else {
        // One block for each joint and component in file order; a short block
        // keeps the values that arrived and ends the read, the blocks before
        // it stay read.
        for (long long b = 0; b < blocks; ++b) {
            const long long arrived = std::clamp(length - b * blockBytes, 0LL, blockBytes);
            // The test on arrived also guards the table: if the file ends exactly after joint 2,
            // the next block belongs to joint 3, which has no rows, and into must not run.
            if (arrived > 0) rt::Files.Get(f, 1 + b * blockBytes, std::span<std::uint8_t>(into(b), static_cast<std::size_t>(arrived)));
            if (arrived < blockBytes) {
                result = FeaVectorRead::Damaged;
                break;
            }
        }
    }
    rt::Close(f);
    return result;
}

}  // namespace model
