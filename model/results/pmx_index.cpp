/*
 * Keeps one index for the process, from member number to record numbers, and rebuilds it whole
 * when a lookup finds that the file's path or record count has changed. That comparison cannot see
 * a member number rewritten in place, hence the invalidating call.
 */
#include "model/results/pmx_index.h"

#include <string>
#include <unordered_map>

#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace model {

namespace {

struct PmxIndex {
    bool built = false;
    long long records = -1;
    std::string path;
    std::unordered_map<std::int32_t, std::vector<std::int32_t>> byMember;
};

PmxIndex& Index() {
    static PmxIndex index;
    return index;
}

}  // namespace

void InvalidatePmxIndex() { Index() = PmxIndex{}; }

// The reference points into the index, or at a shared empty list when the file is closed or the
// member has no lines; do not keep it across a rebuild or invalidation.
const std::vector<std::int32_t>& PmxRecordsOf(std::int32_t member) {
    static const std::vector<std::int32_t> none;
    PmxIndex& index = Index();
    if (!rt::Files.IsOpen(PmxFileNo)) return none;
    const long long records = rt::LOF(PmxFileNo) / PmxRecord::Size;
    const std::string& path = rt::Files.Path(PmxFileNo);
    if (!index.built || index.records != records || index.path != path) {
        index = PmxIndex{};
        PmxRecord r;
        for (long long n = 1; n <= records; ++n) {
            rt::Get(PmxFileNo, n, r);
            index.byMember[r.Get(PmxRecord::Member)].push_back(static_cast<std::int32_t>(n));
        }
        index.built = true;
        index.records = records;
        index.path = path;
    }
    const auto it = index.byMember.find(member);
    return it == index.byMember.end() ? none : it->second;
}

}  // namespace model
