/*
 * Checks the table of named numbers and the values from the settings store that can override its
 * rows. The plain tests look at the table itself. The store tests save a text under a row's name,
 * call LoadNamedSettingsFromStore and then ask for the value, because a saved text counts only
 * after a load.
 */
#include "model/settings/named_settings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/settings/viewer_settings.h"
#include "platform/rt/errors.h"
#include "platform/rt/settings.h"
#include "support/temp_folder.h"
#include "support/environment.h"

namespace {

TEST(NamedSettingsTest, EachNameIsOneRowWithWhatReadsIt) {
    std::set<std::string> names;
    for (const model::NamedSetting& r : model::NamedSettings()) {
        // insert gives false in second when the name is already in the set, so a repeated row is
        // reported by name.
        EXPECT_TRUE(names.insert(r.Name).second) << r.Name << " is in the table twice";
        EXPECT_NE(std::string(r.ReadBy), "") << r.Name;
        EXPECT_EQ(model::NamedSettingValue(r.Name), r.Value);
    }
}

TEST(NamedSettingsTest, AnUnknownNameIsAnErrorNotAZero) {
    try {
        model::NamedSettingValue("NoSuchSetting");
        FAIL() << "an unknown name gave a value";
    } catch (const rt::VbError& e) {
        EXPECT_EQ(e.number, 5);
        EXPECT_NE(std::string(e.what()).find("NoSuchSetting"), std::string::npos);
    }
}

// An engineer's own values in the settings store, under the row's name.
class NamedSettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("store").c_str()); }
    void TearDown() override {
        // The section is deleted while the variable still points at the test's folder. The load
        // after it then finds nothing stored and puts the defaults back for later tests, since the
        // loaded values outlive the fixture.
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
    }
    testing_support::TempFolder dir;
};

TEST_F(NamedSettingsStoreTest, AStoredNumberTakesTheRowsPlaceAndOnlyThatRows) {
    const model::NamedSetting& first = model::NamedSettings().front();
    const model::NamedSetting& second = model::NamedSettings()[1];
    // The blanks around the number are deliberate: they are ignored, and 2.75 is read.
    rt::SaveSetting(model::SettingsApp, "NamedSettings", first.Name, " 2.75 ");
    model::LoadNamedSettingsFromStore();
    EXPECT_EQ(model::NamedSettingValue(first.Name), 2.75);
    EXPECT_EQ(model::NamedSettingValue(second.Name), second.Value);

    // The key taken away: the default again at the next start.
    rt::DeleteSetting(model::SettingsApp, "NamedSettings", first.Name);
    model::LoadNamedSettingsFromStore();
    EXPECT_EQ(model::NamedSettingValue(first.Name), first.Value);
}

TEST_F(NamedSettingsStoreTest, WholeRowsRoundAsWholeNumbers) {
    // 2.5 lies halfway between 2 and 3 and goes to the even 2; rounding halves up would give 3.
    rt::SaveSetting(model::SettingsApp, "NamedSettings", "ColumnConfinementShapeMask", "2.5");
    model::LoadNamedSettingsFromStore();
    EXPECT_EQ(model::NamedSettingWhole("ColumnConfinementShapeMask"), 2);  // half to even
    rt::SaveSetting(model::SettingsApp, "NamedSettings", "ColumnConfinementShapeMask", "-3");
    model::LoadNamedSettingsFromStore();
    EXPECT_EQ(model::NamedSettingWhole("ColumnConfinementShapeMask"), -3);
}

TEST_F(NamedSettingsStoreTest, ATextThatIsNotOneNumberKeepsTheDefault) {
    const model::NamedSetting& row = model::NamedSettings().front();
    // Empty and blank texts, two numbers, a number with a tail and a lone sign all count as no
    // number. No leading part is taken: "1.5x" does not give 1.5.
    for (const char* text : {"", "  ", "abc", "1 2", "1.5x", "-", "=1"}) {
        rt::SaveSetting(model::SettingsApp, "NamedSettings", row.Name, text);
        model::LoadNamedSettingsFromStore();
        EXPECT_EQ(model::NamedSettingValue(row.Name), row.Value) << "stored \"" << text << "\"";
    }
}

}  // namespace
