// The printing program's start-up takes the retrofit flag of the member
// chapters from the project: the existing-building demo prints only its new
// members, with the retrofit note under the design chapters' titles.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../chapters/slab_beam/slab_beam_fixture.h"
#include "dralip/chapters/column_wall/column_design.h"
#include "dralip/chapters/column_wall/panel_design.h"
#include "dralip/chapters/general/analysis_options.h"
#include "dralip/chapters/general/load_combinations.h"
#include "dralip/chapters/slab_beam/beam_design.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "dralip/startup/project_values.h"
#include "model/project/project_model.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"

namespace dralip::test {
namespace {

// The beam and column design chapters as a text file.
class DesignChapterFixture : public SlabBeamFixture {
protected:
    std::string Designs() {
        return PrintText([] {
            slab_beam::PrintBeamDesign();
            column_wall::PrintColumnDesign();
        });
    }
};

class NewBuildingStartupTest : public DesignChapterFixture {};

class RetrofitPrintStartupTest : public DesignChapterFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.existing = true;
        return spec;
    }
};

const std::string RetrofitNote = "GUCLENDIRME YAPISINDA, SADECE YENI (E1) ELEMANLARIN BETONARME SONUCLARI VERILMEKTEDIR";

int Occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST_F(NewBuildingStartupTest, ANewBuildingPrintsEveryMember) {
    EXPECT_EQ(slab_beam::Services.RetrofitProject, 0);
    EXPECT_EQ(AnalysisInputs.ExistingBuilding, 0);
    EXPECT_EQ(AnalysisInputs.Retrofit, 0);
    const std::string text = Designs();
    EXPECT_EQ(Occurrences(text, RetrofitNote), 0);
    for (const char* member : {"\xA1K104 ", "\xA1K105 ", "\xA1S301 ", "\xA1S201 "}) EXPECT_EQ(Occurrences(text, member), 1) << member;
}

// The demo's existing building: every member is of the tested concrete
// (material 1), so the design tables stay empty until members are new.
TEST_F(RetrofitPrintStartupTest, ARetrofitProjectPrintsOnlyItsNewMembers) {
    ASSERT_EQ(model::Model.OptionBit1, 1);
    EXPECT_EQ(slab_beam::Services.RetrofitProject, 1);
    // The general and seismic chapters' building status: an existing
    // building whose strengthening is designed (no risky-building assessment).
    ASSERT_EQ(model::Model.OptionBit2, 0);
    EXPECT_EQ(AnalysisInputs.ExistingBuilding, 1);
    EXPECT_EQ(AnalysisInputs.Retrofit, 1);
    const std::string existing = Designs();
    EXPECT_EQ(Occurrences(existing, RetrofitNote), 2);  // beams and columns
    for (const char* member : {"\xA1K104 ", "\xA1K105 ", "\xA1S301 ", "\xA1S201 "}) EXPECT_EQ(Occurrences(existing, member), 0) << member;

    model::ProjectModel& m = model::Model;
    for (int b = 1; b <= m.BeamTotal; ++b)
        if (m.BeamTable[b].Number == 104) m.BeamTable[b].MaterialNumber = 0;
    for (int c = 1; c <= m.ColumnTotal; ++c)
        if (m.ColumnTable[c].Number == 301) m.ColumnTable[c].MaterialNumber = 0;
    const std::string added = Designs();
    EXPECT_EQ(Occurrences(added, RetrofitNote), 2);
    for (const char* member : {"\xA1K104 ", "\xA1S301 "}) EXPECT_EQ(Occurrences(added, member), 1) << member;
    for (const char* member : {"\xA1K105 ", "\xA1S201 "}) EXPECT_EQ(Occurrences(added, member), 0) << member;
}

// The general chapter's material factors of the demo's existing building:
// its status word holds the existing-building bit (value 1) without the
// retrofit bit (value 2), so the second row is the performance analysis row.
TEST_F(RetrofitPrintStartupTest, TheFactorTableOfAnExistingBuildingWithoutTheRetrofitFlag) {
    ASSERT_NE(model::Model.DesignMethod, 0);
    ASSERT_EQ(model::Model.Nonlinear, 0);
    EXPECT_EQ(AnalysisInputs.RetrofitFlag, 0);
    const std::string text = PrintText([] { PrintFactorsAndCombinations(); });
    EXPECT_EQ(Occurrences(text, "GUCLENDIRME PROJESI-MEVCUT ELEMANLAR") + Occurrences(text, "RESISTANCE PROJECT-EXISTING MEMBERS"), 0)
        << text;
    EXPECT_EQ(Occurrences(text, "PERFORMANS HESABI TUM ELEMANLAR            \xA1      1.00       \xA1     1.00       \xA1\r\n"), 1) << text;
}

// The existing members' factors and the seismic bearing increase come from
// the settings store (the project text gives them no place): factors below 1
// read as 1.25 and 1.05, others as stored; an increase of 0.5 gives the third
// bearing row fE = 1 / (1 + 0.5) = 0.667, printed 0.67.
TEST_F(RetrofitPrintStartupTest, TheStoresExistingFactorsAndBearingIncrease) {
    struct Case {
        const char* concrete;
        const char* steel;
        float heldConcrete, heldSteel;
    };
    for (const Case& c : {Case{"1", "1", 1, 1}, Case{"0.9", "0", 1.25f, 1.05f}, Case{"1.4", "1.2", 1.4f, 1.2f}}) {
        SCOPED_TRACE(c.concrete);
        rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "ExistingConcreteFactor", c.concrete);
        rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "ExistingSteelFactor", c.steel);
        rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "SeismicBearingIncrease", "0.5");
        model::LoadNamedSettingsFromStore();
        LoadDesignChapterValues();
        EXPECT_FLOAT_EQ(AnalysisInputs.ExistingConcreteFactor, c.heldConcrete);
        EXPECT_FLOAT_EQ(AnalysisInputs.ExistingSteelFactor, c.heldSteel);
        EXPECT_DOUBLE_EQ(AnalysisInputs.SeismicBearingIncrease, 0.5);
    }
    // The demo's building with its retrofit flag set by hand: the second row
    // shows the stored factors; the allowable bearing rows the increase.
    ASSERT_EQ(model::Model.SoilStressKind, 0);
    AnalysisInputs.RetrofitFlag = 1;
    const std::string text = PrintText([] { PrintFactorsAndCombinations(); });
    EXPECT_EQ(Occurrences(text, "GUCLENDIRME PROJESI-MEVCUT ELEMANLAR       \xA1      1.40       \xA1     1.20       \xA1\r\n"), 1) << text;
    EXPECT_EQ(Occurrences(text, "\xA1   0.67  \xA1   0.67  \xA1   0.67  \xA1   0.67  \xA1   0.00  \xA1   0.67  \xA1"), 1) << text;
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
    LoadDesignChapterValues();
    EXPECT_DOUBLE_EQ(AnalysisInputs.SeismicBearingIncrease, 0);
}

// The demo's retrofit project with new members: the back X beam line, the
// two columns at its left end and the left Y wall panel of storey 2 are of
// the project's concrete (material 0), every other member of the tested one.
class RetrofitNewMembersTest : public DesignChapterFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.existing = true;
        spec.newMembers = true;
        return spec;
    }
};

TEST_F(RetrofitNewMembersTest, TheDesignChaptersListTheNewMembers) {
    ASSERT_EQ(slab_beam::Services.RetrofitProject, 1);
    const std::string text = PrintText([] {
        slab_beam::PrintBeamDesign();
        column_wall::PrintColumnDesign();
        column_wall::PrintPanelDesign();
    });
    EXPECT_EQ(Occurrences(text, RetrofitNote), 3);  // beams, columns and panels
    // Every member row of the three tables: the new members, once each.
    std::vector<std::string> listed;
    // A row's member: the mark, its letter and three digits, then a blank.
    for (std::size_t at = text.find('\xA1'); at != std::string::npos; at = text.find('\xA1', at + 1)) {
        const std::string id = text.substr(at + 1, 5);
        const auto digit = [](char c) { return c >= '0' && c <= '9'; };
        if (id.size() == 5 && (id[0] == 'K' || id[0] == 'S' || id[0] == 'P') && digit(id[1]) && digit(id[2]) &&
            digit(id[3]) && id[4] == ' ')
            listed.push_back(id.substr(0, 4));
    }
    EXPECT_EQ(listed, (std::vector<std::string>{"K207", "K208", "K209", "S209", "S210", "P210"}));
}

}  // namespace
}  // namespace dralip::test
