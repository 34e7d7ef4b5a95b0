#include "model/settings/named_settings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/rt/errors.h"

namespace {

TEST(NamedSettingsTest, EachNameIsOneRowWithWhatReadsIt) {
    std::set<std::string> names;
    for (const model::NamedSetting& r : model::NamedSettings()) {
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

}  // namespace
