// The result files the printed nonlinear report writes back, compared whole
// with the files as the analysis left them: only the fields the report
// owns change (the check code of steel members in ".BEA" and ".COL", a wall
// panel's worst zone in its ".BEA" record, the result code in record 1 of
// ".SMX"); every other byte of every file of the project stays as it was.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../../chapters/slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "dralip/performance/nonlinear/nonlinear_performance_report.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

namespace dralip::test {
namespace {

namespace fs = std::filesystem;
using namespace dralip::nonlinear;

std::map<std::string, std::string> FilesOf(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
        if (e.is_regular_file()) files[e.path().filename().string()] = testing_support::ReadFile(e.path().string());
    return files;
}

// The changed bytes of a file as (record, offset in the record) pairs.
struct Change {
    std::size_t record, offset;
    bool operator<(const Change& o) const { return record != o.record ? record < o.record : offset < o.offset; }
};

std::set<Change> ChangedBytes(const std::string& before, const std::string& after, std::size_t recordSize) {
    std::set<Change> changes;
    const std::size_t n = std::max(before.size(), after.size());
    for (std::size_t i = 0; i < n; ++i) {
        const char a = i < before.size() ? before[i] : '\0', b = i < after.size() ? after[i] : '\0';
        if (a != b || i >= before.size() || i >= after.size()) changes.insert({i / recordSize + 1, i % recordSize});
    }
    return changes;
}

class WrittenRecordsOnDemo : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = s.capacityRun = s.memberHinges = s.nonlinear = s.capacityCurves = s.rebarLibraries = true;
        s.columnVariety = s.panelEndColumns = s.zurWraps = s.pushoverPoint = s.panelSurvey = true;
        s.nonlinearMembers = 1;
        return s;
    }
};

// The expected changes: ".BEA" offset 758 of every wall panel's beam and of
// the steel beam, ".COL" offset 660 of the steel column, ".SMX" record 1
// offset 8 (300 + level). The capacity file is rebuilt by the
// member capacity pass that the report runs when the capacity arrays do not
// fit the project (here: the first report after the start-up).
TEST_F(WrittenRecordsOnDemo, OnlyTheReportsFieldsChange) {
    const model::ProjectModel& m = model::Model;
    const common::MaterialState& mat = common::Materials;
    const auto steel = [&](std::int32_t set) { return mat.MaterialTable.InRange(set) && mat.MaterialTable[set].SteelClass == 7; };
    std::set<std::size_t> beams, columns;
    for (std::int32_t k = 1; k <= model::ResultFiles.PanelRecordCount; ++k) {
        model::VerticalMemberRecord panel;
        rt::Get(model::PanelFileNo, k, panel);
        const std::int32_t p = panel.Get(model::VerticalMemberRecord::PanelLink);
        if (p >= 1 && p <= m.BeamTotal) beams.insert(static_cast<std::size_t>(p));
    }
    const std::size_t panelBeams = beams.size();
    for (std::int32_t i = 1; i <= m.BeamTotal; ++i)
        if (m.BeamTable[i].V15 == 0 && steel(m.BeamTable[i].MaterialNumber)) beams.insert(static_cast<std::size_t>(i));
    for (std::int32_t i = 1; i <= m.ColumnCount; ++i)
        if (steel(m.ColumnTable[i].MaterialNumber)) columns.insert(static_cast<std::size_t>(i));
    ASSERT_GT(panelBeams, 0u);
    ASSERT_GT(beams.size(), panelBeams) << "no steel beam";
    ASSERT_FALSE(columns.empty());
    // Every written field holds 9 before, a value the report never writes
    // (zones 1 to 4, a cleared code 0), so that each write shows.
    for (std::size_t i : beams) {
        model::BeamRecord r;
        rt::Get(model::BeamFileNo, static_cast<long long>(i), r);
        r.Set(model::BeamRecord::MemberPerformance, std::int16_t{9});
        rt::Put(model::BeamFileNo, static_cast<long long>(i), r);
    }
    for (std::size_t i : columns) {
        model::VerticalMemberRecord r;
        rt::Get(model::ColumnFileNo, static_cast<long long>(i), r);
        r.Set(model::VerticalMemberRecord::MemberPerformance, std::int16_t{9});
        rt::Put(model::ColumnFileNo, static_cast<long long>(i), r);
    }
    model::VerticalRebarRecord first;
    rt::Get(model::VerticalRebarFileNo, 1, first);
    first.Set(model::VerticalRebarRecord::BuildingValue, 77);
    rt::Put(model::VerticalRebarFileNo, 1, first);
    for (int f = 1; f <= rt::FileTable::MaxFileNumber; ++f)
        if (rt::Files.IsOpen(f)) rt::Files.Flush(f);

    const std::map<std::string, std::string> before = FilesOf(data);
    common::Language.EnglishFlag = 1;
    PrintText([] { PrintNonlinearPerformanceReport(); });
    for (int f = 1; f <= rt::FileTable::MaxFileNumber; ++f)
        if (rt::Files.IsOpen(f)) rt::Files.Flush(f);
    const std::map<std::string, std::string> after = FilesOf(data);
    ASSERT_EQ(after.size(), before.size()) << "a file was created or removed";
    std::set<Change> bea, col, smx;
    for (const auto& [name, bytes] : after) {
        const auto old = before.find(name);
        ASSERT_NE(old, before.end()) << name;
        if (old->second == bytes) continue;
        const std::string ext = name.substr(name.rfind('.'));
        if (ext == ".BEA") bea = ChangedBytes(old->second, bytes, model::BeamRecord::Size);
        else if (ext == ".COL") col = ChangedBytes(old->second, bytes, model::VerticalMemberRecord::Size);
        else if (ext == ".SMX") smx = ChangedBytes(old->second, bytes, model::VerticalRebarRecord::Size);
        else if (ext != ".CAP") ADD_FAILURE() << name << " changed";
    }
    // Each changed byte lies in the field of a record where the report
    // writes, and each such record changed.
    const auto fields = [](const std::set<Change>& changes, std::size_t start, std::size_t width) {
        std::set<std::size_t> records;
        for (const Change& c : changes) {
            EXPECT_TRUE(c.offset >= start && c.offset < start + width) << "record " << c.record << " offset " << c.offset;
            records.insert(c.record);
        }
        return records;
    };
    EXPECT_EQ(fields(bea, 758, 2), beams);
    EXPECT_EQ(fields(col, 660, 2), columns);
    EXPECT_EQ(fields(smx, 8, 4), (std::set<std::size_t>{1}));
    rt::Get(model::VerticalRebarFileNo, 1, first);
    EXPECT_EQ(first.Get(model::VerticalRebarRecord::BuildingValue), 304);

    // Printed again with the capacities fitting: nothing is written that
    // differs, the capacity file included.
    PrintText([] { PrintNonlinearPerformanceReport(); });
    for (int f = 1; f <= rt::FileTable::MaxFileNumber; ++f)
        if (rt::Files.IsOpen(f)) rt::Files.Flush(f);
    const std::map<std::string, std::string> again = FilesOf(data);
    for (const auto& [name, bytes] : again) {
        const auto once = after.find(name);
        ASSERT_NE(once, after.end()) << name;
        EXPECT_TRUE(once->second == bytes) << name << " changed by the second report";
    }
}

}  // namespace
}  // namespace dralip::test
