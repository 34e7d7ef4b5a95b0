// The beam load picture of a demo beam read through the result file
// readers, as the page file records it: the dips of the dead load under the
// openings of the wall on the beam, and the cantilever rib sentence.

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "dralip/chapters/combined/beam_load_picture.h"
#include "dralip/chapters/combined/combined_settings.h"
#include "dralip/chapters/slab_beam/member_load_file.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using B = model::BeamRecord;

class BeamLoadPictureDemoTest : public SlabBeamFixture {
protected:
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        common::Language.EnglishFlag = 1;
        combined::CombinedSettings = combined::CombinedSettingValues{};
    }
    // The page file's text records of the beam's picture, each with its
    // position line before it.
    // The cantilever rib sentences among the picture's texts.
    static std::vector<std::string> RibSentences(const std::vector<std::pair<std::string, std::string>>& texts) {
        std::vector<std::string> sentences;
        for (const auto& [pos, text] : texts)
            if (text.rfind("Bu y", 0) == 0) sentences.push_back(text);
        return sentences;
    }
    // The dips of member 104's wall openings below: the values 1.25, 1.667
    // and 2.25 once each at their x, the skipped 1.75 and 2.667 not at all;
    // the y of each value in that order.
    static std::vector<int> OpeningDips(const std::vector<std::pair<std::string, std::string>>& texts) {
        struct Value {
            const char* text;
            const char* x;
        } expected[] = {{"1.25", "1450"}, {"1.667", "1630"}, {"2.25", "1810"}};
        std::vector<int> ys;
        for (const Value& v : expected) {
            SCOPED_TRACE(v.text);
            int found = 0;
            for (const auto& [pos, text] : texts)
                if (text == v.text) {
                    ++found;
                    EXPECT_EQ(pos.substr(0, pos.find(',')), v.x);
                    ys.push_back(std::stoi(pos.substr(pos.find(',') + 1)));
                }
            EXPECT_EQ(found, 1);
        }
        for (const char* skipped : {"1.75", "2.667"})
            for (const auto& [pos, text] : texts) EXPECT_NE(text, skipped);
        return ys;
    }
    std::vector<std::pair<std::string, std::string>> Texts(std::int32_t g) {
        B r;
        rt::Get(model::BeamFileNo, g, r);
        const combined::BeamLoadIndex index = combined::BuildBeamLoadIndex(slab_beam::ReadMemberLoads());
        Engine.LineY = 150;
        const std::vector<std::string> lines = Lines(PrintGraphic([&] { combined::PrintBeamLoads(g, r, index); }));
        std::vector<std::pair<std::string, std::string>> texts;
        for (std::size_t i = 1; i < lines.size(); ++i) texts.push_back({lines[i - 1], lines[i]});
        return texts;
    }
};

// Demo beam 4 (member 104): L = 5 m between the axes, columns at both ends
// with si = ei = 0.15 m inside the span, so the dead load starts at
// x1 = 125 + 12 x 0.15 = 126.8 mm (sx = 60 / 5 = 12 mm/m) and the clear
// span is 4.70 m. Its line load is set to 2.50 t/m without a haunch
// (G0 = 2.5) and a 3.00 m wall on it (wall value 300). The openings (cm:
// position, width, bottom, height), worked from the face of the start
// support (x = position - 0.15):
//  1. 150, 100, 50, 150: x = 1.35, ho = 1.5, ro = 2.5 x 1.5 / 3 = 1.25,
//     value 1.25 at 126.8 + 12 x 1.35 + 2 = 145.0 mm;
//  2. 300, 50, 200, 150: cut at the wall top, ho = 1.0, ro = 0.8333,
//     value 1.667 at 126.8 + 12 x 2.85 + 2 = 163.0 mm;
//  3. 600, 50, 0, 90: x = 5.85 beyond the clear span: skipped (1.75);
//  4. 450, 100, 0, 30: x = 4.35, cut to the clear span, ro = 0.25,
//     value 2.25 at 126.8 + 12 x 4.35 + 2 = 181.0 mm;
//  5. 100, 50, 320, 50: above the wall top, ho < 0: skipped (2.667).
// The value texts lie 0.5 mm above each dip's bottom, sv x ro below the top
// edge: the deeper the dip, the lower the text.
TEST_F(BeamLoadPictureDemoTest, WallOpeningsLowerTheDeadLoad) {
    model::BeamEntry& e = model::Model.BeamTable[4];
    ASSERT_EQ(e.Number, 104);
    e.V4 = 250, e.V9 = 0, e.V18 = 300;
    const model::OpeningEntry openings[] = {
        {4, 1, 150, 100, 50, 150, 0}, {4, 1, 300, 50, 200, 150, 0}, {4, 1, 600, 50, 0, 90, 0}, {4, 1, 450, 100, 0, 30, 0}, {4, 1, 100, 50, 320, 50, 0},
        {0, 0, 0, 0, 0, 0, 0}};
    for (std::size_t i = 0; i < std::size(openings); ++i) model::Model.OpeningTable[static_cast<long>(i) + 1] = openings[i];
    const std::vector<int> ys = OpeningDips(Texts(4));
    ASSERT_EQ(ys.size(), 3u);
    EXPECT_GT(ys[0], ys[1]);  // ro 1.25 dips deeper than 0.833
    EXPECT_GT(ys[1], ys[2]);  // and 0.833 deeper than 0.25
    e.V18 = 0;                // no wall: no dip
    for (const auto& [pos, text] : Texts(4)) EXPECT_NE(text, "1.25");
}

// The cantilever rib share r of the beam record, as r x 100 rounded to the
// nearest with ties to even (37.5 gives 38, 12.5 gives 12), with the label
// of the first side slab, or of the second when the first is 0; Turkish in
// both languages. No share, no sentence.
TEST_F(BeamLoadPictureDemoTest, CantileverRibSentence) {
    struct Case {
        float share;
        std::int16_t left, right;
        int english;
        const char* sentence;
    } cases[] = {
        {0.375f, 0, 2, 1, "Bu yükün %38 konsol nervür tarafından taşınmaktadır  S102"},
        {0.125f, 1, 2, 1, "Bu yükün %12 konsol nervür tarafından taşınmaktadır  S101"},
        {0.125f, 0, 2, 0, "Bu yükün %12 konsol nervür tarafından taşınmaktadır  D102"},
        {0.0f, 1, 2, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        common::Language.EnglishFlag = c.english;
        B r;
        rt::Get(model::BeamFileNo, 4, r);
        r.Set(B::BracketRibShare, c.share);
        r.Set(B::LeftSlab, c.left);
        r.Set(B::RightSlab, c.right);
        rt::Put(model::BeamFileNo, 4, r);
        EXPECT_EQ(RibSentences(Texts(4)), c.sentence[0] != 0 ? std::vector<std::string>{c.sentence} : std::vector<std::string>{});
    }
}

class InfillBeamLoadPictureTest : public BeamLoadPictureDemoTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.infillWalls = true;
        return spec;
    }
};

// The infill demo's window on the outer beam 19 (member 202, 30/50, L = 5,
// si = 0.15), as the project file gives it: the wall value 10250 makes
// hw = 2.50 m, the line load 113 makes G0 = 1.13 t/m (no haunch). The
// window (100, 150, 90, 210 cm) reaches 0.90 + 2.10 = 3.00 m, above the
// wall top: ho = 2.50 - 0.90 = 1.60, ro = 1.13 x 1.60 / 2.50 = 0.7232 and
// the value 1.13 - 0.7232 = 0.4068 prints "0.407" at
// 125 + 12 x 0.15 + 12 x (1.00 - 0.15) + 2 = 139.0 mm.
TEST_F(InfillBeamLoadPictureTest, WindowOfTheInfillWallLowersTheDeadLoad) {
    const model::OpeningEntry& o = model::Model.OpeningTable[1];
    ASSERT_EQ(o.V1, 19);
    ASSERT_EQ(o.V2, 1);
    const model::BeamEntry& e = model::Model.BeamTable[19];
    ASSERT_EQ(e.V4, 113);
    ASSERT_EQ(e.V9, 0);
    ASSERT_EQ(e.V18, 10250);
    int found = 0;
    for (const auto& [pos, text] : Texts(19))
        if (text == "0.407") {
            ++found;
            EXPECT_EQ(pos.substr(0, 5), "1390,");
        }
    EXPECT_EQ(found, 1);
}

// The beam load picture branches demo: member 104 as above, with the
// 2.50 t/m line load, the 3.00 m wall and its five openings written by the
// generator into the project, so the picture shows the same three dips and
// skips the same two openings. Its ".BEA" record holds the cantilever rib
// share 0.125: 12.5 rounds to the even 12, and the sentence names the first
// side slab of the record (slab 1, "S101"). The first beam with a slab on
// its second side only (beam 19, member 202 on the front line, slab 8 =
// S202 behind it) holds the share 0.625: 62.5 rounds to the even 62, and
// with no first side slab the sentence names the second, "S202".
class BeamLoadPictureBranchesTest : public BeamLoadPictureDemoTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.beamLoadPictureBranches = true;
        return spec;
    }
};

TEST_F(BeamLoadPictureBranchesTest, GeneratedOpeningsAndRibShare) {
    const model::BeamEntry& e = model::Model.BeamTable[4];
    ASSERT_EQ(e.Number, 104);
    ASSERT_EQ(e.V4, 250);
    ASSERT_EQ(e.V9, 0);
    ASSERT_EQ(e.V18, 300);
    int openings = 0;
    for (long i = 1; i <= decltype(model::Model.OpeningTable)::Upper && model::Model.OpeningTable[i].V1 != 0; ++i)
        if (model::Model.OpeningTable[i].V1 == 4) ++openings;
    EXPECT_EQ(openings, 5);
    B r;
    rt::Get(model::BeamFileNo, 4, r);
    EXPECT_FLOAT_EQ(r.Get(B::BracketRibShare), 0.125f);
    ASSERT_EQ(r.Get(B::LeftSlab), 1);
    const auto texts = Texts(4);
    EXPECT_EQ(OpeningDips(texts).size(), 3u);
    EXPECT_EQ(RibSentences(texts), std::vector<std::string>{"Bu yükün %12 konsol nervür tarafından taşınmaktadır  S101"});
    // The beam with a slab on its second side only, share 0.625.
    std::int32_t second = 0;
    for (std::int32_t g = 1; g <= model::Model.BeamCount && second == 0; ++g) {
        rt::Get(model::BeamFileNo, g, r);
        if (g != 4 && r.Get(B::BracketRibShare) > 0) second = g;
    }
    ASSERT_GT(second, 0);
    rt::Get(model::BeamFileNo, second, r);
    EXPECT_FLOAT_EQ(r.Get(B::BracketRibShare), 0.625f);
    EXPECT_EQ(r.Get(B::LeftSlab), 0);
    ASSERT_EQ(r.Get(B::RightSlab), 8);
    ASSERT_EQ(model::Model.FloorTable[8].Number, 202);
    EXPECT_EQ(RibSentences(Texts(second)), std::vector<std::string>{"Bu yükün %62 konsol nervür tarafından taşınmaktadır  S202"});
}

}  // namespace
}  // namespace dralip::test
