#include "dralip/office_export/load_names.h"

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "model/libraries/load_use.h"
#include "platform/rt/errors.h"
#include "dralip/print_fixture.h"

namespace office_export {
namespace {

class LoadNameTest : public ::testing::Test {
protected:
    void SetUp() override {
        common::Language = common::LanguageState{};
        LoadNames = LoadNameState{};
    }
    void TearDown() override { common::Language = common::LanguageState{}; }
};

struct NameCase {
    int english;           // program language
    const char* name;
    const char* result;
    const char* argument;  // the argument after the call
};

TEST_F(LoadNameTest, NamesTranslateBothWays) {
    const NameCase cases[] = {
        {1, "marley kaplama", "VINYL FLOOR COVERING", "marley kaplama"},   // whole text, case ignored
        {1, "MARLEY", "VINYL COVER", "MARLEY"},                            // row 8 wins over row 28
        {0, "VINYL FLOOR COVERING", "MARLEY KAPLAMA", "VINYL FLOOR COVERING"},  // row 1 wins over row 31
        {1, "MARLEY KAPLAMA ", "VINYL COVER COVERING ", "VINYL COVER COVERING "},  // word by word
        {1, "20 cm", "20 cm ", "20 cm "},                                  // nothing matches, rebuilt
        {1, "Parke", "Parke", "Parke"},                                    // one word, no match
        {1, "", "", ""},
        {1, "Tug. pen", "Bri.+win.", "Tug. pen"},
        {1, "Tug.  pen", "Bri.  win. ", "Bri.  win. "},                    // an empty word between
        {0, "Stone wall", "Tas duvar", "Stone wall"},
        {0, "Stone  glass", "Tas  Cam ", "Tas  Cam "},
        {1, "Bolme", "Pane", "Bolme"},
    };
    for (const NameCase& c : cases) {
        common::Language.EnglishFlag = static_cast<std::uint8_t>(c.english);
        std::string name = c.name;
        EXPECT_EQ(TranslateLoadName(name), c.result) << c.name;
        EXPECT_EQ(name, c.argument) << c.name;
    }
    EXPECT_EQ(LoadNames.LoadNameCount, 33);
    EXPECT_EQ(LoadNames.Table[33].Turkish, "KARO KAP. ODA");
}

TEST_F(LoadNameTest, MoreThanTwentyOneWordsFailAndLeaveTheName) {
    common::Language.EnglishFlag = 1;
    std::string name;
    for (int i = 0; i < 22; ++i) name += "duvar ";
    name.pop_back();
    const std::string before = name;
    EXPECT_THROW(TranslateLoadName(name), rt::VbError);
    EXPECT_EQ(name, before);
    std::string twentyOne;
    for (int i = 0; i < 21; ++i) twentyOne += "duvar ";
    twentyOne.pop_back();
    std::string wall;
    for (int i = 0; i < 21; ++i) wall += "wall ";
    EXPECT_EQ(TranslateLoadName(twentyOne), wall);
}

// The demo project's load-use file (Turkish names) read by the start-up of
// an English program: its floor and wall names are translated.
class DemoLoadNames : public dralip::test::PrintFixture {};

TEST_F(DemoLoadNames, StartUpTranslatesTheNamesOfTheOtherLanguage) {
    // A Turkish program keeps the Turkish file's names.
    EXPECT_EQ(model::LoadUse.FileLanguage, 0);
    EXPECT_EQ(model::LoadUse.SlabTypeRecords[1].Text, "DIS DUVAR");
    common::Language.EnglishFlag = 1;
    model::LoadUse = model::LoadUseState{};
    model::ReadLoadUse();
    TranslateLoadUseNames();
    const model::LoadUseState& u = model::LoadUse;
    EXPECT_EQ(u.UseRecords[1].Text1, "KONUT DOSEMESI ");
    EXPECT_EQ(u.UseRecords[1].Text2, "Parke");
    EXPECT_EQ(u.UseRecords[1].Text3, "Asma tavan ");
    EXPECT_EQ(u.SlabTypeRecords[1].Text, "DIS wall ");
    EXPECT_EQ(u.SlabTypeRecords[2].Text, "wall VE PENCERE ");
    EXPECT_EQ(u.SlabTypeRecords[1].Caption, "20 cm ");
    common::Language.EnglishFlag = 0;
}

}  // namespace
}  // namespace office_export
