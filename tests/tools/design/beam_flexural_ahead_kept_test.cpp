// The flexural pass keeps the storage of its designs made ahead from one
// pass to the next. A pass after one over a bigger building, whose beams
// read and wrote more records, writes the files a pass alone writes: no
// read, write or line walk of the earlier pass's designs stays in it, and
// the walk takes none of the earlier pass's designs for its own.

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "model/project/project_model.h"
#include "platform/gui/dialogs.h"
#include "tools/design/written_files.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/beam_flexural_ahead.h"
#include "virmon/design/design_services.h"

namespace virmon::test {
namespace {

struct PassOutcome {
    std::map<std::string, std::string> files;
    std::vector<std::int32_t> lines;  // every beam's line ends and design span bits
    std::int32_t taken = 0;
};

class BeamFlexuralAheadKept : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override { return spec_; }

    // Starts afresh on `spec` and runs the beam design, the flexural pass
    // side by side (every design made before the walk starts) or not.
    // `idle`: the threads design nothing, so that every beam's design in the
    // storage is the earlier pass's.
    PassOutcome Designed(const demo::BuildingSpec& spec, bool sideBySide, bool idle = false) {
        TearDown();
        for (const std::string& folder : {settings, program, data}) std::filesystem::remove_all(folder);
        spec_ = spec;
        SetUp();
        PassOutcome out;
        gui::DialogResponder responder;
        if (Start("0") != StartOutcome::Started) {
            ADD_FAILURE() << "the viewer did not start";
            return out;
        }
        DesignRuns.BeamsSideBySide = sideBySide;
        FlexuralBeamsAhead::WaitForThreads = true;
        FlexuralBeamsAhead::ThreadsIdle = idle;
        DesignRuns.RedesignMask = 2;
        DesignBuilding(0);
        DesignRuns.BeamsSideBySide = true;
        FlexuralBeamsAhead::WaitForThreads = false;
        FlexuralBeamsAhead::ThreadsIdle = false;
        EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
        out.taken = FlexuralBeamsAhead::LastTaken;
        for (std::int32_t j = 1; j <= model::Model.BeamCount; ++j) {
            out.lines.push_back(BeamDesign.ChainFirst[j]);
            out.lines.push_back(BeamDesign.ChainLast[j]);
            std::int32_t bits = 0;
            std::memcpy(&bits, &BeamDesign.DesignSpan[j], sizeof bits);
            out.lines.push_back(bits);
        }
        TearDown();
        out.files = WrittenFiles(data);
        SetUp();
        return out;
    }

    demo::BuildingSpec spec_;
};

TEST_F(BeamFlexuralAheadKept, APassAfterABiggerOneWritesWhatItWouldAlone) {
    demo::BuildingSpec big;
    big.slabVariety = true;
    big.columnVariety = true;
    big.beamDetails = true;
    big.specialMembers = true;
    big.storeys = 4;
    big.baysX = 4;
    demo::BuildingSpec small;
    small.existing = true;

    const PassOutcome alone = Designed(small, false);
    ASSERT_FALSE(HasFailure());
    ASSERT_FALSE(alone.files.empty());
    const PassOutcome first = Designed(big, true);
    ASSERT_FALSE(HasFailure());
    ASSERT_GT(first.taken, 0);
    ASSERT_GT(first.lines.size(), alone.lines.size());
    // Twice: the second pass over the small building finds its own storage.
    for (int pass = 0; pass < 2; ++pass) {
        const PassOutcome after = Designed(small, true);
        ASSERT_FALSE(HasFailure());
        EXPECT_GT(after.taken, 0);
        ExpectSameFiles(alone.files, after.files);
        EXPECT_EQ(alone.lines, after.lines);
    }
}

// The walk takes a design it finds done without asking the threads: a pass
// whose threads make no design finds the earlier pass's in the storage (of
// a taller building, its beams of the same materials bearing other loads)
// and takes only those it made itself while the first beam's waited.
TEST_F(BeamFlexuralAheadKept, TheWalkTakesNoDesignOfAnEarlierPass) {
    demo::BuildingSpec building;
    building.beamDetails = true;
    demo::BuildingSpec taller = building;
    taller.storeys = building.storeys + 2;
    const PassOutcome alone = Designed(building, false);
    ASSERT_FALSE(HasFailure());
    ASSERT_FALSE(alone.files.empty());
    const PassOutcome first = Designed(taller, true);
    ASSERT_FALSE(HasFailure());
    ASSERT_GT(first.taken, 0);
    const PassOutcome idle = Designed(building, true, true);
    ASSERT_FALSE(HasFailure());
    // Made by the walk, from the last beam down.
    EXPECT_GT(idle.taken, 0);
    ExpectSameFiles(alone.files, idle.files);
    EXPECT_EQ(alone.lines, idle.lines);
}

}  // namespace
}  // namespace virmon::test
