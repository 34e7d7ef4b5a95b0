#include "model/settings/viewer_settings.h"

#include <gtest/gtest.h>

#include "platform/rt/errors.h"
#include "platform/rt/settings.h"
#include "model/project_fixture.h"

namespace model {
namespace {

class ViewerSettingsTest : public test::ProjectFolders {
protected:
    // The settings reader also reads the isolator library of the program folder.
    void SetUp() override {
        ProjectFolders::SetUp();
        test::WriteFile(Prog() + "/ISOLATOR.DAT", "");
    }
    void Store(const char* section, const char* key, const char* value) {
        rt::SaveSetting(SettingsApp, section, key, value);
    }
};

TEST_F(ViewerSettingsTest, EmptyStoreGivesTheDefaults) {
    ReadRegistrySettings(1280);
    EXPECT_EQ(Settings.KolOrtaEtrOps, 0);
    EXPECT_FLOAT_EQ(Settings.Kol2EtrDB2, 1.25f);
    EXPECT_EQ(Settings.FeaDisplacement, 1);
    EXPECT_EQ(Settings.FilizOps, -1);
    EXPECT_EQ(Settings.LftFrmLock, 0);
    EXPECT_FLOAT_EQ(Settings.ROTCAP, 20);
    EXPECT_FLOAT_EQ(Settings.ROTARA, 30);
    EXPECT_EQ(Settings.Kir2EtrOpsQ12, 1);
    EXPECT_EQ(Settings.AxSize, 7);
    EXPECT_EQ(Settings.DOSMONMAXARA, "30");
    EXPECT_EQ(rt::GetSetting(SettingsApp, "Settings", "AnalysisFormMin", "x"), "0");

    ReadRegistrySettings(1920);
    EXPECT_EQ(Settings.LftFrmLock, 4);
}

TEST_F(ViewerSettingsTest, StoredValuesAreConvertedAndChecked) {
    Store("ZOVKOL", "ROTCAP", "5");
    Store("ZOVKOL", "ROTARA", "80");
    Store("VIRMON", "OpenGlGerOps", "0.0");
    Store("VIRMON", "PlakMonPur", "0,002");
    Store("VIRMON", "KolOrtaEtrOps", "2.5");
    Store("Melvora", "AxSize", "9");
    Store("VIRMON", "LftFrmLock", "2");
    ReadRegistrySettings(1280);
    EXPECT_FLOAT_EQ(Settings.ROTCAP, 12);
    EXPECT_FLOAT_EQ(Settings.ROTARA, 50);
    EXPECT_FALSE(Settings.OpenGlGerOps);
    EXPECT_DOUBLE_EQ(Settings.PlakMonPur, 0.002);
    EXPECT_EQ(Settings.KolOrtaEtrOps, 2);  // halves to even
    EXPECT_EQ(Settings.AxSize, 9);
    EXPECT_EQ(Settings.LftFrmLock, 2);
    // The store keeps what was stored; nothing is written back.
    EXPECT_EQ(rt::GetSetting(SettingsApp, "ZOVKOL", "ROTCAP"), "5");

    Store("VIRMON", "OpenGlGerOps", "2");
    Store("ZOVKOL", "ROTCAP", "45");
    ReadRegistrySettings(1280);
    EXPECT_TRUE(Settings.OpenGlGerOps);
    EXPECT_FLOAT_EQ(Settings.ROTCAP, 30);
}

TEST_F(ViewerSettingsTest, ByteValueOutOfRangeIsAClearError) {
    Store("VIRMON", "GerAutoZoom", "300");
    try {
        ReadRegistrySettings(1280);
        FAIL() << "no error";
    } catch (const rt::VbError& e) {
        EXPECT_EQ(e.number, rt::ErrOverflow);
        EXPECT_NE(e.description.find("GerAutoZoom"), std::string::npos);
    }
}

// Nothing stored ("FilizOps" -1): the lap-zone ties are on for a TBDY 2018
// project and off for the others, told by the project's code when the ties
// are laid out. The settings are read before the options, while the code is
// still 0, so a TBDY 2018 project read afterwards still gets them; a stored 0
// or 1 holds under every code.
TEST_F(ViewerSettingsTest, FilizOpsFollowsTheSeismicCode) {
    ReadRegistrySettings(1280);
    Options.Value[22][3] = 6;
    EXPECT_TRUE(LapZoneTies(6));
    EXPECT_FALSE(LapZoneTies(5));
    EXPECT_FALSE(LapZoneTies(0));
    Store("ZOVKOL", "FilizOps", "0");
    ReadRegistrySettings(1280);
    EXPECT_FALSE(LapZoneTies(6));
    EXPECT_FALSE(LapZoneTies(5));
    Store("ZOVKOL", "FilizOps", "1");
    ReadRegistrySettings(1280);
    EXPECT_TRUE(LapZoneTies(6));
    EXPECT_TRUE(LapZoneTies(5));
}

TEST_F(ViewerSettingsTest, Fea3DSwitchesRoundTrip) {
    Settings.FeaGridDraw = 1;
    Settings.FeaDisplacement = 0;
    SaveFea3DSettings();
    EXPECT_EQ(rt::GetSetting(SettingsApp, "VIRMON", "FeaGridDraw"), "1");
    Settings = ViewerSettings{};
    LoadFea3DSettings();
    EXPECT_EQ(Settings.FeaGridDraw, 1);
    EXPECT_EQ(Settings.FeaDisplacement, 0);
}

}  // namespace
}  // namespace model
