// The flexural pass's beams designed ahead of its walk: the walk takes a
// beam's design only when the reinforcement records it read are those the
// file holds at the beam's turn. A later beam of a line reads the records
// its line's earlier beams wrote (their bars, which the line's spans agree
// on, and the cleared hogging marks), so it is designed at its turn; taking
// its design made from the records as the pass began gives other files.

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "model/project/project_model.h"
#include "platform/gui/dialogs.h"
#include "tools/design/beam_run_variants.h"
#include "tools/design/written_files.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/beam_flexural_ahead.h"
#include "virmon/design/design_services.h"

namespace virmon::test {
namespace {

struct RunOutcome {
    std::map<std::string, std::string> files;
    std::vector<std::int32_t> lines;  // every beam's line ends and design span bits
    std::int32_t taken = 0;
    std::int32_t beams = 0;
};

struct Variant {
    const char* name;
    demo::BuildingSpec spec;
};

void PrintTo(const Variant& v, std::ostream* out) { *out << v.name; }

// An existing building: its beams' concrete class is not the one the start
// leaves in force, so a design that read the classes in force instead of
// its own gives other sections.
demo::BuildingSpec Existing() {
    demo::BuildingSpec s;
    s.existing = true;
    return s;
}

class BeamFlexuralAhead : public StartupFixture, public ::testing::WithParamInterface<Variant> {
protected:
    demo::BuildingSpec Spec() const override { return GetParam().spec; }

    // The beam run of a fresh start, the flexural pass side by side or not;
    // `wait`: the walk starts when the threads have designed every beam;
    // `idle`: the threads design nothing (the walk makes the designs ahead).
    RunOutcome Designed(bool sideBySide, bool wait = false, bool compare = true, bool idle = false) {
        RunOutcome out;
        gui::DialogResponder responder;
        if (Start("0") != StartOutcome::Started) {
            ADD_FAILURE() << "the viewer did not start";
            return out;
        }
        DesignRuns.BeamsSideBySide = sideBySide;
        FlexuralBeamsAhead::CompareReads = compare;
        FlexuralBeamsAhead::WaitForThreads = wait;
        FlexuralBeamsAhead::ThreadsIdle = idle;
        DesignRuns.RedesignMask = 2;
        DesignBuilding(0);
        DesignRuns.BeamsSideBySide = true;
        FlexuralBeamsAhead::CompareReads = true;
        FlexuralBeamsAhead::WaitForThreads = false;
        FlexuralBeamsAhead::ThreadsIdle = false;
        EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
        out.taken = FlexuralBeamsAhead::LastTaken;
        out.beams = FlexuralBeamsAhead::LastWalked;
        for (std::int32_t j = 1; j <= model::Model.BeamCount; ++j) {
            out.lines.push_back(BeamDesign.ChainFirst[j]);
            out.lines.push_back(BeamDesign.ChainLast[j]);
            float span = BeamDesign.DesignSpan[j];
            std::int32_t bits = 0;
            static_assert(sizeof bits == sizeof span);
            std::memcpy(&bits, &span, sizeof bits);
            out.lines.push_back(bits);
        }
        TearDown();
        out.files = WrittenFiles(data);
        for (const std::string& folder : {settings, program, data}) std::filesystem::remove_all(folder);
        SetUp();
        return out;
    }
};

TEST_P(BeamFlexuralAhead, TheWalkTakesOnlyDesignsWhoseRecordsAreUnchanged) {
    const RunOutcome serial = Designed(false);
    ASSERT_FALSE(HasFailure());
    ASSERT_FALSE(serial.files.empty());
    EXPECT_EQ(serial.taken, 0);
    std::int32_t laterInLine = 0;
    for (std::size_t i = 0; i < serial.lines.size(); i += 3)
        if (serial.lines[i] < static_cast<std::int32_t>(i / 3) + 1) ++laterInLine;

    // Every design the threads made, those the walk finds made at their
    // turn, and those the walk made itself (after the first beam's, which
    // waited for them).
    for (const auto& [wait, idle] : {std::pair{true, false}, std::pair{false, false}, std::pair{true, true}}) {
        const RunOutcome ahead = Designed(true, wait, true, idle);
        ASSERT_FALSE(HasFailure());
        ExpectSameFiles(serial.files, ahead.files);
        EXPECT_EQ(serial.lines, ahead.lines);
        // A line's later beams read records its earlier beams wrote.
        if (laterInLine > 0) {
            EXPECT_LT(ahead.taken, ahead.beams);
        }
        if (wait) {
            EXPECT_GT(ahead.taken, ahead.beams / 2);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, BeamFlexuralAhead,
                         ::testing::Values(Variant{"BeamDetails", BeamDetailsVariant()},
                                           Variant{"Existing", Existing()},
                                           Variant{"SpecialMembers", SpecialMembersVariant()},
                                           Variant{"Variety", BeamVarietyVariant()}),
                         [](const ::testing::TestParamInfo<Variant>& i) { return std::string(i.param.name); });

class BeamFlexuralAheadBlind : public BeamFlexuralAhead {};

TEST_P(BeamFlexuralAheadBlind, DesignsTakenWithoutTheRecordComparisonGiveOtherFiles) {
    const RunOutcome serial = Designed(false);
    ASSERT_FALSE(HasFailure());
    std::int32_t laterInLine = 0;
    for (std::size_t i = 0; i < serial.lines.size(); i += 3)
        if (serial.lines[i] < static_cast<std::int32_t>(i / 3) + 1) ++laterInLine;
    // The demo has beams that are not their line's first.
    ASSERT_GT(laterInLine, 0);
    const RunOutcome blind = Designed(true, true, false);
    ASSERT_FALSE(HasFailure());
    // Taken also where the records the design read were written since.
    EXPECT_GT(blind.taken, blind.beams / 2);
    ASSERT_EQ(serial.files.size(), blind.files.size());
    std::size_t differ = 0;
    for (const auto& [name, bytes] : serial.files) {
        const auto it = blind.files.find(name);
        if (it == blind.files.end() || it->second != bytes) ++differ;
    }
    EXPECT_GT(differ, 0u);
}

// The first beam of each line designed by the walk itself: the records it
// writes (the hogging marks of its line's later beams) are not those the
// later beams' designs read from the copy, so the walk compares them and
// designs these at their turn too.
TEST_P(BeamFlexuralAheadBlind, TheRecordsABeamDesignedAtItsTurnWroteAreCompared) {
    const RunOutcome serial = Designed(false);
    ASSERT_FALSE(HasFailure());
    std::vector<std::int32_t> firsts;
    for (std::size_t i = 0; i < serial.lines.size(); i += 3) {
        const auto j = static_cast<std::int32_t>(i / 3) + 1;
        if (serial.lines[i] == j && serial.lines[i + 1] > j) firsts.push_back(j);
    }
    ASSERT_FALSE(firsts.empty());
    FlexuralBeamsAhead::WalkItself = firsts;
    const RunOutcome ahead = Designed(true, true);
    FlexuralBeamsAhead::WalkItself.clear();
    ASSERT_FALSE(HasFailure());
    ExpectSameFiles(serial.files, ahead.files);
    EXPECT_EQ(serial.lines, ahead.lines);
    EXPECT_LE(ahead.taken, ahead.beams - static_cast<std::int32_t>(firsts.size()));
    EXPECT_GT(ahead.taken, 0);
}

INSTANTIATE_TEST_SUITE_P(Variants, BeamFlexuralAheadBlind,
                         ::testing::Values(Variant{"BeamDetails", BeamDetailsVariant()}),
                         [](const ::testing::TestParamInfo<Variant>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace virmon::test
