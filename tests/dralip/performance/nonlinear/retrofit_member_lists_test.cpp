// The brittle and damaged member lists on the demo existing building, with
// the marks a print job's tables would set, to the text file against the
// reviewed copies; the counts and rules of the lists by value.

#include <string>
#include <vector>

#include "../../chapters/golden_files.h"
#include "../../chapters/slab_beam/slab_beam_fixture.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/performance/nonlinear/retrofit_member_lists.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using namespace dralip::nonlinear;

class RetrofitListsOnDemo : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        s.rebarLibraries = true;
        return s;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        RetrofitMarks = RetrofitMarkState{};
    }
    // Every column but the last two brittle (more than one row), those two
    // failing their joint and their axial check; the first panel and three
    // ordinary beams needing retrofitting, the second of them also entered
    // as the same member twice; damage classes 1, 2 and 5 (stored back as 3)
    // on columns, a panel and a beam.
    void Mark() {
        const model::ProjectModel& m = model::Model;
        RetrofitMarkState& s = RetrofitMarks;
        for (std::int32_t i = 1; i <= m.ColumnTotal - 2; ++i) s.ColumnCheckFlags[i] = 2;
        s.ConnectionCheckCode[m.ColumnTotal] = 12;
        s.AxialCheckFlag[m.ColumnTotal - 1] = 1;
        s.AxialCheckFlag[1] = 1;  // brittle as well: the brittle mark wins
        s.BeamCheckCode[1] = 11;  // a panel beam entry: not among the beams
        std::vector<std::int32_t> beams;
        for (std::int32_t k = 1; k <= m.BeamTotal && beams.size() < 3; ++k) {
            model::BeamRecord r;
            rt::Get(model::BeamFileNo, k, r);
            if (r.Get(model::BeamRecord::PanelRecord) == 0) beams.push_back(k);
        }
        ASSERT_EQ(beams.size(), 3u);
        for (std::int32_t k : beams) s.BeamCheckCode[k] = 10 + static_cast<std::uint8_t>(k % 5);
        model::Model.BeamTable[beams[2]].Number = model::Model.BeamTable[beams[1]].Number;  // listed once when consecutive
        s.ColumnDamageClass[1] = 1;
        s.ColumnDamageClass[2] = 5;
        s.BeamDamageClass[3] = 2;
        s.BeamDamageClass[beams[0]] = 1;
    }
};

TEST_F(RetrofitListsOnDemo, BothListsAgainstTheReviewedFiles) {
    Mark();
    for (int english = 0; english <= 1; ++english) {
        common::Language.EnglishFlag = static_cast<std::uint8_t>(english);
        const std::string text = PrintText([] { PrintRetrofitMemberLists(3); });
        const std::string name = english ? "retrofit_lists_en.PRN" : "retrofit_lists_tr.PRN";
        const std::string path = dir.File(name);
        testing_support::WriteFile(path, text);
        ExpectGoldenFile(path, "performance/nonlinear", name);
        for (const std::string& line : Lines(text)) {
            if (!line.empty() && (line[0] == '\xA1' || line[0] == '\xDA' || line[0] == '\xC0' || line[0] == '\xC3')) {
                EXPECT_EQ(line.size(), 108u) << line;
            }
        }
    }
    EXPECT_EQ(RetrofitMarks.ColumnDamageClass[2], 3);
}

// The damaged list's count D and wrapped count W: the closing sentence
// stands only when every damaged member is wrapped (W ≥ D, W > 0). A beam
// entered as two consecutive entries of one member counts twice in D and,
// listed once, once in W; a column joined to another record is neither
// listed nor counted.
TEST_F(RetrofitListsOnDemo, ClosingSentenceWhenEveryDamagedMemberIsWrapped) {
    model::ProjectModel& m = model::Model;
    std::vector<std::int32_t> beams;
    for (std::int32_t k = 1; k <= m.BeamTotal && beams.size() < 2; ++k) {
        model::BeamRecord r;
        rt::Get(model::BeamFileNo, k, r);
        const bool panel = r.Get(model::BeamRecord::PanelRecord) > 0;
        if (panel) {
            beams.clear();
            continue;
        }
        beams.push_back(k);  // two consecutive ordinary beam entries
    }
    ASSERT_EQ(beams.size(), 2u);
    using V = model::VerticalMemberRecord;
    const struct {
        const char* name;
        bool secondColumn, beamPair, joinFirst;
        int listedColumns;
        bool sentence;
    } cases[] = {
        {"one wrapped column", false, false, false, 1, true},
        {"a second column not wrapped", true, false, false, 2, false},
        {"a beam of two wrapped entries", false, true, false, 1, false},
        {"the wrapped column joined, the unwrapped one alone", true, false, true, 1, false},
    };
    common::Language.EnglishFlag = 1;
    for (const auto& c : cases) {
        RetrofitMarks = RetrofitMarkState{};
        RetrofitMarkState& s = RetrofitMarks;
        for (std::int32_t i = 1; i <= m.ColumnTotal; ++i) m.ColumnTable[i].PerformanceCode = 0;
        for (std::int32_t k = 1; k <= m.BeamTotal; ++k) m.BeamTable[k].PerformanceCode = 0;
        V first;
        rt::Get(model::ColumnFileNo, 1, first);
        first.Set(V::LinkedMember, static_cast<std::int16_t>(c.joinFirst ? 2 : 0));
        rt::Put(model::ColumnFileNo, 1, first);
        s.ColumnDamageClass[1] = 1;
        m.ColumnTable[1].PerformanceCode = 101;  // one layer of product 1
        if (c.secondColumn) s.ColumnDamageClass[2] = 2;
        if (c.beamPair) {
            m.BeamTable[beams[1]].Number = m.BeamTable[beams[0]].Number;
            for (std::int32_t k : beams) {
                s.BeamDamageClass[k] = 1;
                m.BeamTable[k].PerformanceCode = 101;
            }
        }
        const std::string text = PrintText([] { PrintRetrofitMemberLists(0); });
        EXPECT_EQ(text.find("THE DAMAGED ELEMENTS WERE STRENGTHENED WITH ZUR.") != std::string::npos, c.sentence) << c.name << "\n" << text;
        int columns = 0;
        for (std::int32_t i = 1; i <= 2; ++i)
            if (text.find(common::ElementLetter("S") + column_wall::MemberLabel(m.ColumnTable[i].Number, m.ColumnDivisor) +
                          (i == 1 ? "\xB9" : "\xB2")) != std::string::npos)
                ++columns;
        EXPECT_EQ(columns, c.listedColumns) << c.name << "\n" << text;
        if (c.beamPair) {
            EXPECT_EQ(Count(text, "B" + column_wall::MemberLabel(m.BeamTable[beams[0]].Number, m.BeamDivisor) + "\xB9"), 1) << text;
        }
    }
}

// An entry's panel value puts it in the panel group (1 or more) or the beam
// group (0) of both lists; a negative value is in neither, though the entry
// still counts towards the damaged members.
TEST_F(RetrofitListsOnDemo, BothListsGroupAnEntryByItsPanelValue) {
    model::ProjectModel& m = model::Model;
    std::int32_t b = 0;
    model::BeamRecord r;
    for (std::int32_t k = 2; k <= m.BeamCount && b == 0; ++k) {
        rt::Get(model::BeamFileNo, k, r);
        if (r.Get(model::BeamRecord::PanelRecord) == 0 && m.BeamTable[k].Number != m.BeamTable[k - 1].Number) b = k;
    }
    ASSERT_GT(b, 0);
    const std::string label = column_wall::MemberLabel(m.BeamTable[b].Number, m.BeamDivisor);
    const struct {
        std::int16_t panelValue;
        bool beam, panel;
    } cases[] = {{-1, false, false}, {0, true, false}, {1, false, true}, {3, false, true}};
    common::Language.EnglishFlag = 1;
    for (const auto& c : cases) {
        r.Set(model::BeamRecord::PanelRecord, c.panelValue);
        rt::Put(model::BeamFileNo, b, r);
        RetrofitMarks = RetrofitMarkState{};
        RetrofitMarks.BeamCheckCode[b] = 11;
        RetrofitMarks.BeamDamageClass[b] = 3;
        double one = 1;
        const std::string brittle = PrintText([&] { PrintBrittleMembersToRetrofit(one); });
        EXPECT_EQ(brittle.find("\xA1" "Beam  " "\xA1" + common::ElementLetter("K") + label) != std::string::npos, c.beam)
            << c.panelValue << "\n" << brittle;
        const std::string damaged = PrintText([] { PrintRetrofitMemberLists(0); });
        EXPECT_NE(damaged.find("List of damaged beams and columns in the earthquake"), std::string::npos) << c.panelValue;
        EXPECT_EQ(damaged.find("\xA1" "Beam  " "\xA1" + common::ElementLetter("K") + label + "\xB3") != std::string::npos, c.beam)
            << c.panelValue << "\n" << damaged;
        EXPECT_EQ(damaged.find("\xA1" "Panel " "\xA1" + common::ElementLetter("P") + label + "\xB3") != std::string::npos, c.panel)
            << c.panelValue << "\n" << damaged;
    }
}

// A count of 0 prints nothing of the brittle list; without damaged members
// the damaged list is left out too.
TEST_F(RetrofitListsOnDemo, NothingToList) {
    double none = 0;
    const std::string text = PrintText([&] {
        Engine.LineY = 50;
        PrintBrittleMembersToRetrofit(none);
        PrintRetrofitMemberLists(0);
        EXPECT_EQ(Engine.LineY, 50);
    });
    EXPECT_EQ(text.find("\xDA"), std::string::npos);
    // Any other count prints the frame even with no member in it.
    double one = 1;
    const std::string framed = PrintText([&] { PrintBrittleMembersToRetrofit(one); });
    EXPECT_EQ(Count(framed, "\xDA"), 1);
    EXPECT_EQ(Count(framed, "\xA1" "Kolon "), 0);
}

}  // namespace
}  // namespace dralip::test
