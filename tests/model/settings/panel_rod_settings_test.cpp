// The anchor rods of the retrofit panels: the settings store's values (held
// to their ranges), which the viewer takes, and the printing program's,
// which a project text of a version above 14 replaces by its own.

#include "model/settings/panel_rod_settings.h"

#include <gtest/gtest.h>

#include "model/project/project_model.h"
#include "model/project/project_text.h"
#include "model/project/project_text_version.h"
#include "model/project_fixture.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"

namespace model {
namespace {

class PanelRodSettingsTest : public test::ProjectFolders {
protected:
    void Store(const char* key, const char* value) { rt::SaveSetting(SettingsApp, "ZOVKOL", key, value); }
    void Read(const char* versionLine, const char* group13) {
        ResetProjectModel();
        test::SampleProject p = test::MakeSampleProject();
        p.head[0] = versionLine;
        if (group13)
            p.head[15] = group13;
        else
            p.head.resize(14);  // a project text without groups 12 and 13
        test::WriteFile(Data() + "/rods.ZO4", p.Text());
        ReadProjectTextFile(Data() + "/rods.ZO4");
    }
};

TEST_F(PanelRodSettingsTest, TheStoredValuesHeldToTheirRanges) {
    const struct {
        const char *diameter, *spacing;
        float d, s;
    } cases[] = {{"", "", 20, 30}, {"5", "5", 12, 10}, {"45", "80", 30, 50}, {"16", "25", 16, 25}};
    for (const auto& c : cases) {
        if (*c.diameter) {
            Store("ROTCAP", c.diameter);
            Store("ROTARA", c.spacing);
        }
        const PanelRodSettings r = StoredPanelRods();
        EXPECT_FLOAT_EQ(r.Diameter, c.d) << c.diameter;
        EXPECT_FLOAT_EQ(r.Spacing, c.s) << c.spacing;
    }
}

// Version 14.1 with the packed value 1625: 16 mm at 25 cm whatever the store
// holds; 1200 or less gives 20 and 30; 1300 gives 13 mm and a spacing of 0
// (the chapter turns it into 30). A project text of version 14.0 has no
// group 13: the store's values stand.
TEST_F(PanelRodSettingsTest, AProjectTextAboveVersion14GivesItsOwnRods) {
    Store("ROTCAP", "25");
    Store("ROTARA", "45");
    const struct {
        const char* version;
        const char* group13;
        float d, s;
    } cases[] = {{"MELVORA VER.14.1", "1,2,3,1625,0,0,0,0,0,0", 16, 25},
                 {"MELVORA VER.14.1", "1,2,3,1200,0,0,0,0,0,0", 20, 30},
                 {"MELVORA VER.15.2", "1,2,3,1300,0,0,0,0,0,0", 13, 0},
                 {"MELVORA VER.14.0", nullptr, 25, 45}};
    for (const auto& c : cases) {
        Read(c.version, c.group13);
        const PanelRodSettings r = ProjectPanelRods();
        EXPECT_FLOAT_EQ(r.Diameter, c.d) << c.version << " " << (c.group13 ? c.group13 : "");
        EXPECT_FLOAT_EQ(r.Spacing, c.s) << c.version << " " << (c.group13 ? c.group13 : "");
    }
    EXPECT_DOUBLE_EQ(ProjectTextVersion(), 14);
}

}  // namespace
}  // namespace model
