// The building knowledge level factor (value 7 of header group 7): a value
// below 0.75, a blank one too, is the full knowledge level 1; the
// comprehensive level is the factor 1 exactly. Worked from the project text's
// rule, then read from demo projects as the start-up reads them.

#include <gtest/gtest.h>

#include <string>

#include "model/project/existing_building_values.h"
#include "model/project/project_model.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"

namespace model {
namespace {

TEST(KnowledgeLevel, AFactorBelowThreeQuartersIsTheFullLevel) {
    struct Case {
        float stored, factor;
        bool comprehensive;
    };
    for (const Case& c : {Case{0, 1, true}, Case{0.5f, 1, true}, Case{0.7499f, 1, true}, Case{0.75f, 0.75f, false},
                          Case{0.9f, 0.9f, false}, Case{1, 1, true}, Case{1.2f, 1.2f, false}}) {
        ProjectModel m;
        m.Setting7_7 = c.stored;
        EXPECT_FLOAT_EQ(KnowledgeLevelFactor(m), c.factor) << c.stored;
        EXPECT_EQ(ComprehensiveKnowledgeLevel(m), c.comprehensive) << c.stored;
    }
}

// An existing building whose project text gives 0.6 reads as the full level
// (the limited level starts at 0.75); 0.8 is a medium level and stays.
TEST(KnowledgeLevel, TheDemoProjectsFactorAsTheStartUpReadsIt) {
    struct Case {
        const char* header;
        float factor;
        bool comprehensive;
    };
    for (const Case& c : {Case{"7.7=0.6", 1, true}, Case{"7.7=0.8", 0.8f, false}, Case{"7.7=0", 1, true}}) {
        testing_support::TempFolder dir;
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--existing", "--header", c.header}));
        EXPECT_FLOAT_EQ(KnowledgeLevelFactor(Model), c.factor) << c.header;
        EXPECT_EQ(ComprehensiveKnowledgeLevel(Model), c.comprehensive) << c.header;
    }
}

}  // namespace
}  // namespace model
