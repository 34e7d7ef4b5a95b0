// The analysis chapters of a project analysed on cracked sections (value 4 of
// the existing-building option word, the demo's --cracked-sections): the
// beam, column and panel analysis results open with the note of the cracked
// section rigidities, the demo's own project prints none; the chapters'
// openings against a file reviewed by hand.

#include <gtest/gtest.h>

#include <string>

#include "../golden_files.h"
#include "slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "dralip/chapters/column_wall/column_analysis.h"
#include "dralip/chapters/column_wall/panel_analysis.h"
#include "dralip/chapters/slab_beam/beam_analysis.h"
#include "model/project/project_model.h"

namespace dralip::test {
namespace {

const char* const Note = " IN ANALYZES, CRACKED CROSS-EFFECTIVE CIRCULAR RIGIDITY HAS BEEN RECOMMENDED TBDY2018 4.5.8";

class CrackedSectionNotesTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.crackedSections = cracked;
        return s;
    }
    // The first `count` lines of the three chapters, one after the other.
    std::string Openings(std::size_t count) {
        std::string out;
        for (const auto& chapter : {+[] { slab_beam::PrintBeamAnalysis(0); }, +[] { column_wall::PrintColumnAnalysis(0); },
                                    +[] { column_wall::PrintPanelAnalysis(0); }}) {
            const std::vector<std::string> lines = Lines(PrintText(chapter));
            for (std::size_t i = 0; i < lines.size() && i < count; ++i) out += lines[i] + "\r\n";
        }
        return out;
    }
    bool cracked = true;
};

class UncrackedSectionNotesTest : public CrackedSectionNotesTest {
protected:
    UncrackedSectionNotesTest() { cracked = false; }
};

TEST_F(CrackedSectionNotesTest, EachAnalysisChapterOpensWithTheNote) {
    common::Language.EnglishFlag = 1;
    ASSERT_EQ(model::Model.OptionBit4, 1);
    const std::string text = Openings(12);
    std::size_t notes = 0;
    for (std::size_t at = text.find(Note); at != std::string::npos; at = text.find(Note, at + 1)) ++notes;
    EXPECT_EQ(notes, 3u) << text;
    const std::string path = dir.File("openings.PRN");
    testing_support::WriteFile(path, text);
    ExpectGoldenFile(path, "slab_beam", "cracked_section_openings_en.PRN");
}

TEST_F(UncrackedSectionNotesTest, NoNoteOnTheDemosOwnProject) {
    common::Language.EnglishFlag = 1;
    ASSERT_EQ(model::Model.OptionBit4, 0);
    EXPECT_EQ(Openings(12).find(Note), std::string::npos);
}

}  // namespace
}  // namespace dralip::test
