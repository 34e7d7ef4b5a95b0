#include "model/results/fea_model_file.h"

#include <cmath>
#include <limits>
#include <span>

#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"

namespace model {

FeaModelTables FeaModel;

static_assert(sizeof(FeaMeshRecord) == 40 && sizeof(FeaJointRecord) == 28 && sizeof(FeaBeamRecord) == 40 &&
                  sizeof(FeaLinkRecord) == 24 && sizeof(FeaJointResultRecord) == 1512 &&
                  sizeof(FeaMemberRecord) == 972,
              "the tables are read straight into their records");

namespace {

constexpr long long HeaderBytes = 24;

struct TableSpan {
    const char* Name;
    std::int32_t Count;
    long long RecordLength;
};

// Bytes of a table of count + 1 records; -1 for a negative count.
long long TableBytes(std::int32_t count, long long length) {
    if (count < 0) return -1;
    return (static_cast<long long>(count) + 1) * length;
}

template <typename R>
void ReadBlock(int fileNo, long long& position, std::vector<R>& table, std::int32_t count) {
    table.assign(static_cast<std::size_t>(count) + 1, R{});
    std::span<std::uint8_t> bytes(reinterpret_cast<std::uint8_t*>(table.data()), table.size() * sizeof(R));
    rt::Files.Get(fileNo, position, bytes);
    position += static_cast<long long>(bytes.size());
}

// Joint references of a table must name a joint of the model (0 or below: none).
bool JointInRange(std::int32_t j, std::int32_t joints) { return j <= joints; }

bool ReferencesHold(const FeaModelTables& t, std::string& table) {
    const std::int32_t n = t.FeaJointCount;
    for (const FeaMeshRecord& m : t.MeshG)
        for (int k = 1; k <= 4; ++k)
            if (!JointInRange(m.Corner(k), n)) return table = "MeshG", false;
    for (const FeaJointRecord& j : t.KoorG)
        if (j.Get(FeaJointRecord::Storey) > FeaMaxStorey) return table = "KoorG", false;
    for (const FeaBeamRecord& b : t.FeaBeam)
        if (!JointInRange(b.Get(FeaBeamRecord::I), n) || !JointInRange(b.Get(FeaBeamRecord::J), n))
            return table = "FeaBeam", false;
    for (const FeaLinkRecord& l : t.FeaLink)
        if (!JointInRange(l.Get(FeaLinkRecord::I), n) || !JointInRange(l.Get(FeaLinkRecord::J), n))
            return table = "FeaLink", false;
    for (const FeaMemberRecord& m : t.FeaMember)
        if (!JointInRange(m.Get(FeaMemberRecord::I), n) || !JointInRange(m.Get(FeaMemberRecord::J), n))
            return table = "FeaMember", false;
    return true;
}

void ClearModelTables(FeaModelTables& t) {
    t.FeaMeshCount = t.FeaJointCount = t.FeaBeamCount = t.FeaLinkCount = t.FeaMemberCount = t.FeaCaseCount = 0;
    t.MeshG.clear();
    t.KoorG.clear();
    t.FeaBeam.clear();
    t.FeaLink.clear();
    t.FeaGdep.clear();
    t.FeaMember.clear();
}

}  // namespace

long long FeaModelFileLength(std::int32_t meshes, std::int32_t joints, std::int32_t beams, std::int32_t links,
                             std::int32_t members, std::int32_t cases) {
    if (cases < 0 || cases > FeaMaxCaseCount) return -1;
    const TableSpan spans[] = {{"MeshG", meshes, 40},  {"KoorG", joints, 28},  {"FeaBeam", beams, 40},
                               {"FeaLink", links, 24}, {"FeaGdep", joints, 1512}, {"FeaMember", members, 972}};
    long long total = HeaderBytes;
    for (const TableSpan& s : spans) {
        const long long b = TableBytes(s.Count, s.RecordLength);
        if (b < 0) return -1;
        total += b;
    }
    return total;
}

FeaReadOutcome ReadFeaModelFile(const std::string& path, FeaModelTables& t) {
    FeaReadOutcome out;
    if (!rt::FileExists(path)) return out;
    const int f = rt::FreeFile();
    rt::Open(f, path, rt::OpenMode::Binary);
    const long long length = rt::LOF(f);
    std::int32_t counts[6] = {0, 0, 0, 0, 0, 0};
    for (int k = 0; k < 6; ++k)
        if (HeaderBytes <= length) rt::Get(f, 1 + 4LL * k, counts[k]);
    const TableSpan spans[] = {{"MeshG", counts[0], 40},   {"KoorG", counts[1], 28},
                               {"FeaBeam", counts[2], 40}, {"FeaLink", counts[3], 24},
                               {"FeaGdep", counts[1], 1512}, {"FeaMember", counts[4], 972}};
    out.Result = FeaReadOutcome::Damaged;
    // The header must fit and every table must fit after it, before any is sized.
    long long end = HeaderBytes;
    if (length < HeaderBytes) out.Table = "MeshG";
    for (const TableSpan& s : spans) {
        if (!out.Table.empty()) break;
        const long long b = TableBytes(s.Count, s.RecordLength);
        if (b < 0 || end + b > length) out.Table = s.Name;
        end += b < 0 ? 0 : b;
    }
    if (out.Table.empty() && (counts[5] < 0 || counts[5] > FeaMaxCaseCount)) out.Table = "FeaGdep";
    if (!out.Table.empty()) {
        rt::Close(f);
        ClearModelTables(t);
        return out;
    }
    t.FeaMeshCount = counts[0];
    t.FeaJointCount = counts[1];
    t.FeaBeamCount = counts[2];
    t.FeaLinkCount = counts[3];
    t.FeaMemberCount = counts[4];
    t.FeaCaseCount = counts[5];
    long long at = HeaderBytes + 1;
    ReadBlock(f, at, t.MeshG, t.FeaMeshCount);
    ReadBlock(f, at, t.KoorG, t.FeaJointCount);
    ReadBlock(f, at, t.FeaBeam, t.FeaBeamCount);
    ReadBlock(f, at, t.FeaLink, t.FeaLinkCount);
    ReadBlock(f, at, t.FeaGdep, t.FeaJointCount);
    ReadBlock(f, at, t.FeaMember, t.FeaMemberCount);
    rt::Close(f);
    if (!ReferencesHold(t, out.Table)) {
        ClearModelTables(t);
        return out;
    }
    out.Result = FeaReadOutcome::Read;
    return out;
}

bool ReadFeaModeFile(const std::string& path, FeaModelTables& t) {
    if (!rt::FileExists(path)) return true;
    const int f = rt::FreeFile();
    rt::Open(f, path, rt::OpenMode::Binary);
    const long long length = rt::LOF(f);
    std::int32_t m1 = -1, m2 = -1;
    if (length >= 12) {
        rt::Get(f, 1, m1);
        rt::Get(f, 5, m2);
    }
    t.FeaModePeriod.clear();
    t.FeaModeSecondValue.clear();
    t.FeaModeMassRatioX.clear();
    t.FeaModeMassRatioY.clear();
    t.FeaConstraintVectors.clear();
    t.FeaModeJointCount = t.FeaModeCount = 0;
    // 12 header bytes, two rows of m2 + 1 reals, (m1 + 1)(m2 + 1) + (m1 + 1)
    // skipped reals, then two singles per mode 1..m2.
    const long long modes = static_cast<long long>(m2) + 1, rows = static_cast<long long>(m1) + 1;
    // Every factor is bounded by the length first, so no product overflows.
    const bool fits = m1 >= 0 && m2 >= 0 && 16 * modes <= length && 8 * rows <= length &&
                      modes <= length / 8 / rows && 12 + 16 * modes + 8 * (rows * modes + rows) + 8LL * m2 <= length;
    if (!fits) {
        rt::Close(f);
        return false;
    }
    t.FeaModeJointCount = m1;
    t.FeaModeCount = m2;
    t.FeaModePeriod.assign(static_cast<std::size_t>(modes), 0.0);
    t.FeaModeSecondValue.assign(static_cast<std::size_t>(modes), 0.0);
    t.FeaModeMassRatioX.assign(static_cast<std::size_t>(modes), 0.0f);
    t.FeaModeMassRatioY.assign(static_cast<std::size_t>(modes), 0.0f);
    long long at = 13;
    const auto block = [&](std::vector<double>& v) {
        rt::Files.Get(f, at, std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(v.data()), v.size() * 8));
        at += static_cast<long long>(v.size()) * 8;
    };
    block(t.FeaModePeriod);
    block(t.FeaModeSecondValue);
    t.FeaConstraintVectors.assign(static_cast<std::size_t>(rows * modes), 0.0);
    block(t.FeaConstraintVectors);
    at += 8 * rows;
    for (std::int32_t m = 1; m <= m2; ++m) {
        rt::Get(f, at, t.FeaModeMassRatioX[static_cast<std::size_t>(m)]);
        rt::Get(f, at + 4, t.FeaModeMassRatioY[static_cast<std::size_t>(m)]);
        at += 8;
    }
    rt::Close(f);
    return true;
}

float CapFeaDisplacement(float x) {
    const float a = std::fabs(x);
    return a <= 0.3f ? a : 0.3f;
}

}  // namespace model
