#include "model/results/fea_model_file.h"

#include <algorithm>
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

// Reads one table of count + 1 records at `position`. A table the file
// cannot hold keeps the whole records that are there; its name goes into
// `failed` and false is returned.
template <typename R>
bool ReadTable(int fileNo, long long length, long long& position, const char* name, std::vector<R>& table,
               std::int32_t& count, std::string& failed) {
    const long long bytes = TableBytes(count, sizeof(R));
    if (bytes >= 0 && position - 1 + bytes <= length) {
        ReadBlock(fileNo, position, table, count);
        return true;
    }
    const long long left = std::max(0LL, length - (position - 1));
    const long long record = static_cast<long long>(sizeof(R));
    const long long whole = bytes < 0 ? 0 : std::min(left / record, bytes / record);
    if (whole > 0) ReadBlock(fileNo, position, table, static_cast<std::int32_t>(whole - 1));
    count = std::max<std::int32_t>(static_cast<std::int32_t>(whole) - 1, 0);
    failed = name;
    return false;
}

// The results hold the slots 0 to FeaMaxCaseCount; a case count outside
// them is damage of the results table.
bool CaseCountFits(FeaModelTables& t, std::string& failed) {
    if (t.FeaCaseCount >= 0 && t.FeaCaseCount <= FeaMaxCaseCount) return true;
    t.FeaCaseCount = 0;
    failed = "FeaGdep";
    return false;
}

// After a read that stopped, every table still holds entries 0 to its count:
// the joint results are padded to the joints read, tables not reached hold
// entry 0 with a count of 0.
void KeepTablesWhole(FeaModelTables& t) {
    const auto pad = [](auto& table, std::int32_t& count, bool keepCount) {
        if (!keepCount || count < 0) count = table.empty() ? 0 : static_cast<std::int32_t>(table.size()) - 1;
        table.resize(static_cast<std::size_t>(count) + 1);
    };
    pad(t.MeshG, t.FeaMeshCount, false);
    pad(t.KoorG, t.FeaJointCount, false);
    pad(t.FeaBeam, t.FeaBeamCount, false);
    pad(t.FeaLink, t.FeaLinkCount, false);
    std::int32_t joints = t.FeaJointCount;
    pad(t.FeaGdep, joints, true);
    pad(t.FeaMember, t.FeaMemberCount, false);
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
    ClearModelTables(t);
    out.Result = FeaReadOutcome::Damaged;
    if (length < HeaderBytes) {
        rt::Close(f);
        out.Table = "MeshG";
        KeepTablesWhole(t);
        return out;
    }
    t.FeaMeshCount = counts[0];
    t.FeaJointCount = counts[1];
    t.FeaBeamCount = counts[2];
    t.FeaLinkCount = counts[3];
    t.FeaMemberCount = counts[4];
    t.FeaCaseCount = counts[5];
    // The tables are read in order; the first one the file cannot hold ends
    // the read and the earlier ones stay as they were read.
    long long at = HeaderBytes + 1;
    std::int32_t resultJoints = t.FeaJointCount;  // the joint count stays the coordinates'
    const bool read = ReadTable(f, length, at, "MeshG", t.MeshG, t.FeaMeshCount, out.Table) &&
                      ReadTable(f, length, at, "KoorG", t.KoorG, t.FeaJointCount, out.Table) &&
                      ReadTable(f, length, at, "FeaBeam", t.FeaBeam, t.FeaBeamCount, out.Table) &&
                      ReadTable(f, length, at, "FeaLink", t.FeaLink, t.FeaLinkCount, out.Table) &&
                      CaseCountFits(t, out.Table) &&
                      ReadTable(f, length, at, "FeaGdep", t.FeaGdep, resultJoints, out.Table) &&
                      ReadTable(f, length, at, "FeaMember", t.FeaMember, t.FeaMemberCount, out.Table);
    rt::Close(f);
    if (!read) KeepTablesWhole(t);
    std::string wrongReference;
    if (!ReferencesHold(t, wrongReference)) {
        ClearModelTables(t);
        out.Table = read ? wrongReference : out.Table;
        return out;
    }
    if (read) out.Result = FeaReadOutcome::Read;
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
    // skipped reals, then two singles per mode 1..m2. The periods bound the
    // modes and the model's joints the rows (six equations a joint), so the
    // tables stay within what the model can own.
    const long long modes = static_cast<long long>(m2) + 1, rows = static_cast<long long>(m1) + 1;
    const long long rowBound = 6LL * std::max<std::int32_t>(t.FeaJointCount, 0);
    const bool fits = m1 >= 0 && m2 >= 0 && 12 + 16 * modes <= length && m1 <= rowBound;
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
    // What lies past the end of the file stays 0.
    const auto block = [&](std::vector<double>& v) {
        const long long want = static_cast<long long>(v.size()) * 8;
        const long long there = std::clamp(length - (at - 1), 0LL, want) / 8 * 8;  // whole values only
        if (there > 0)
            rt::Files.Get(f, at, std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(v.data()), static_cast<std::size_t>(there)));
        at += want;
    };
    block(t.FeaModePeriod);
    block(t.FeaModeSecondValue);
    t.FeaConstraintVectors.assign(static_cast<std::size_t>(rows * modes), 0.0);
    block(t.FeaConstraintVectors);
    at += 8 * rows;
    for (std::int32_t m = 1; m <= m2 && at + 3 <= length; ++m) {
        rt::Get(f, at, t.FeaModeMassRatioX[static_cast<std::size_t>(m)]);
        if (at + 7 <= length) rt::Get(f, at + 4, t.FeaModeMassRatioY[static_cast<std::size_t>(m)]);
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
