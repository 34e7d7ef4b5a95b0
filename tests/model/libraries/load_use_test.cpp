#include "model/libraries/load_use.h"

#include <gtest/gtest.h>

#include "model/project_fixture.h"

namespace model {
namespace {

class LoadUseTest : public test::ProjectFolders {
protected:
    void SetUp() override {
        ProjectFolders::SetUp();
        LoadUse = LoadUseState{};
    }
    // A load-use file naming `system`, with one use record and one slab type.
    static std::string UseFile(const std::string& system) {
        return test::Lines({"Load Version=2", test::Counting(10, 1), "1,1,0,0,0,0", "1.5,2.5,3.5,1.25,2.75,4.5,2",
                            test::Zeros(10), system, "USE A", "USE B", "USE C", test::Counting(9, 1), "TYPE 1",
                            "7,25,1,2,3,4,5,6,7,8"});
    }
};

TEST_F(LoadUseTest, WithoutFilesTheFirstLibraryIsSelected) {
    ReadLoadUse();
    EXPECT_EQ(LoadUse.SlabSystemCount, 5);
    EXPECT_EQ(LoadUse.SelectedLibrary, 1);
    EXPECT_EQ(LoadUse.SlabSystemLibraries[3].FileName, "PANELTON.pre");
    EXPECT_EQ(LoadUse.SlabSystemLibraries[3].ItemCount, 0);
}

TEST_F(LoadUseTest, ExtraCatalogueIsAppendedAndSelected) {
    test::WriteFile(Prog() + "/NEWFORM.VOID", "NEW\r\n");
    test::WriteFile(Prog() + "/cobiax.void", "COBIAX TITLE\r\n");
    ReadLoadUse();
    EXPECT_EQ(LoadUse.SlabSystemCount, 6);  // the lower-case built-in name is not appended
    EXPECT_EQ(LoadUse.SlabSystemLibraries[6].FileName, "NEWFORM.VOID");
    EXPECT_EQ(LoadUse.SelectedLibrary, 6);
}

TEST_F(LoadUseTest, LoadUseFileValuesAndSelection) {
    struct Case {
        const char* system;
        int selected;
    };
    for (const Case& c : {Case{"COBIAX", 5}, Case{"panelton.pre", 3}}) {
        SCOPED_TRACE(c.system);
        LoadUse = LoadUseState{};
        test::WriteFile(Prog() + "/LOAD.USE", UseFile(c.system));
        ReadLoadUse();
        EXPECT_EQ(LoadUse.SelectedLibrary, c.selected);
    }
    EXPECT_FLOAT_EQ(LoadUse.LoadUseValues[10], 10);
    EXPECT_FLOAT_EQ(LoadUse.LoadUseValueC, 3.5f);
    EXPECT_FLOAT_EQ(LoadUse.WallJointThickness, 1.25f);
    EXPECT_FLOAT_EQ(LoadUse.WallPlasterThickness, 2.75f);
    EXPECT_FLOAT_EQ(LoadUse.LoadUseValueD, 4.5f);
    EXPECT_EQ(LoadUse.LoadUseMode, 2);
    EXPECT_EQ(LoadUse.UseRecords[1].Text3, "USE C");
    EXPECT_FLOAT_EQ(LoadUse.UseRecords[1].Values[9], 9);
    EXPECT_EQ(LoadUse.SlabTypeRecords[1].Value1, 7);
    EXPECT_EQ(LoadUse.SlabTypeRecords[1].Caption, "25 cm");
}

TEST_F(LoadUseTest, FileWithoutVersionLineIsNotRead) {
    test::WriteFile(Prog() + "/LOAD.USE", "something\r\n" + test::Counting(10, 1) + "\r\n");
    ReadLoadUse();
    EXPECT_FLOAT_EQ(LoadUse.LoadUseValues[1], 0);
    EXPECT_EQ(LoadUse.SelectedLibrary, 1);
}

TEST_F(LoadUseTest, CatalogueItems) {
    test::WriteFile(Prog() + "/PLASTBAU.ext", "PLASTBAU TITLE THAT IS LONG\r\n60,40,25,12,10,350\r\n");
    test::WriteFile(Prog() + "/Volimax.void", "VOLIMAX\r\n\"V1\",50,3,4,20,3,0.05,8,0,9\r\n");
    test::WriteFile(Prog() + "/PANELTON.pre", "PANELTON\r\nP1,2,3,275,5,6,7.5\r\n");
    ReadLoadUse();
    const SlabSystemLibrary& ext = LoadUse.SlabSystemLibraries[1];
    EXPECT_EQ(ext.Title, "PLASTBAU TITLE ");
    EXPECT_EQ(ext.ItemCount, 1);
    EXPECT_EQ(ext.Items[1].Name, "ÂÄÂ12/25/60");
    EXPECT_FLOAT_EQ(ext.Items[1].Weight, 350);
    EXPECT_EQ(ext.Items[1].Int40, 12);
    const SlabSystemItem& v = LoadUse.SlabSystemLibraries[4].Items[1];
    EXPECT_EQ(v.Name, "V1");
    EXPECT_EQ(v.Int42, 30);
    EXPECT_NEAR(v.Weight, 250, 1e-3);
    EXPECT_EQ(LoadUse.SlabSystemLibraries[4].Field10, 9);
    const SlabSystemItem& p = LoadUse.SlabSystemLibraries[3].Items[1];
    EXPECT_FLOAT_EQ(p.Weight, 275);
    EXPECT_FLOAT_EQ(p.Real56, 7.5f);
}

TEST_F(LoadUseTest, CatalogueStopsAt20Items) {
    std::string text = "T\r\n";
    for (int i = 1; i <= 25; ++i) text += "60,40,25,12,10," + std::to_string(i) + "\r\n";
    test::WriteFile(Prog() + "/STROTON.ext", text);
    ReadLoadUse();
    EXPECT_EQ(LoadUse.SlabSystemLibraries[2].ItemCount, 20);
    EXPECT_FLOAT_EQ(LoadUse.SlabSystemLibraries[2].Items[20].Weight, 20);
}

}  // namespace
}  // namespace model
