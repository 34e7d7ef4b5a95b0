// The flexural pass of the beam run takes the beam's record as it has just
// written it instead of reading it back: the hogging-span mark of every beam
// of a line is cleared at the line's first beam and set again only where the
// span hogs, whatever the record held before the run.

#include <cstdint>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/design_services.h"

namespace virmon::test {
namespace {

using K = model::BeamRebarRecord;

std::vector<K> AllRebarRecords() {
    std::vector<K> out(static_cast<std::size_t>(rt::LOF(BeamRebarFileNo) / static_cast<long long>(K::Size)));
    for (std::size_t i = 0; i < out.size(); ++i) rt::Get(BeamRebarFileNo, static_cast<long long>(i + 1), out[i]);
    return out;
}

void PutAll(const std::vector<K>& records) {
    for (std::size_t i = 0; i < records.size(); ++i) rt::Put(BeamRebarFileNo, static_cast<long long>(i + 1), records[i]);
}

class BeamFlexuralPassRecords : public StartupFixture {
protected:
    // The demo with the beam details: a continuous line with haunches, a
    // stepped and sloped span, a beam resting on a beam and a curved beam.
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.beamDetails = true;
        return s;
    }
    gui::DialogResponder responder;

    // The beam run from `start` with every record's hogging mark set to `mark`.
    std::vector<K> RunWithMarks(const std::vector<K>& start, std::uint8_t mark) {
        std::vector<K> records = start;
        for (K& r : records) r.Set(K::NegativeSpanFlag, mark);
        PutAll(records);
        DesignRuns.RedesignMask = 2;
        DesignBuilding(0);
        EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
        return AllRebarRecords();
    }
};

TEST_F(BeamFlexuralPassRecords, AStaleHoggingMarkLeavesTheRecordsOfAFreshOne) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignRuns.RedesignMask = 2;
    DesignBuilding(0);
    ASSERT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    const std::vector<K> designed = AllRebarRecords();
    ASSERT_FALSE(designed.empty());

    const std::vector<K> fresh = RunWithMarks(designed, 0);
    const std::vector<K> stale = RunWithMarks(designed, 1);
    ASSERT_EQ(fresh.size(), stale.size());
    std::size_t differ = 0, cleared = 0;
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        if (!(fresh[i] == stale[i])) ++differ;
        if (stale[i].Get(K::NegativeSpanFlag) == 0) ++cleared;
    }
    EXPECT_EQ(differ, 0u);
    // The run took the stale mark out of the demo's beams.
    EXPECT_GT(cleared, fresh.size() / 2);
    // The demo has lines of more than one beam, whose later beams the mark
    // reaches only through the first beam's walk over the line.
    std::size_t longLines = 0;
    for (std::int32_t j = 1; j <= static_cast<std::int32_t>(fresh.size()) && j <= model::Model.BeamCount; ++j)
        if (BeamDesign.ChainFirst[j] < j) ++longLines;
    EXPECT_GT(longLines, 0u);
}

}  // namespace
}  // namespace virmon::test
