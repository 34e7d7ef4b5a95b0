#include "model/libraries/profile_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/steel_profiles.h"
#include "model/project_fixture.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"

namespace model {
namespace {

using common::ProfileGroupRecord;
using common::SteelProfileRecord;
using common::SteelProfiles;

class ProfileListsTest : public test::ProjectFolders {
protected:
    void SetUp() override {
        ProjectFolders::SetUp();
        SteelProfiles = common::SteelProfileState{};
        common::WorkPolygon = common::WorkPolygonState{};
        DeckPlates = DeckPlateList{};
    }
    static std::string Profile(const std::string& name, int kind, int depth, int width) {
        return name + "\r\n" + std::to_string(kind) + "," + std::to_string(depth) + "," + std::to_string(width) +
               ",5.6,8.5,12,0,0,1,2,3\r\n" + test::Counting(11, 1) + "\r\n";
    }
    // A group; `parts` gives its four part lines "name,dx,dy,angle" (by
    // default PART1.. with counting values, castellated).
    static std::string Group(const std::string& name, const std::vector<std::string>& parts = {},
                             const std::string& typeLine = "1.5,3,7") {
        std::string t = name + "\r\n";
        for (int k = 1; k <= 4; ++k)
            t += (parts.empty() ? "PART" + std::to_string(k) + "," + test::Counting(3, 10 * k)
                                : parts[static_cast<std::size_t>(k - 1)]) +
                 "\r\n";
        return t + typeLine + "\r\n" + test::Counting(9, 1) + "\r\n";
    }
};

TEST_F(ProfileListsTest, ProfilesAndTheirExtents) {
    test::WriteFile(Prog() + "/ZOVprofil.lst", Profile("IPE200", 1, 200, 200) + Profile("L80", 3, 80, 80) +
                                                   Profile("TUBE", 4, 100, 100) + "\r\n");
    ReadProfileLists();
    EXPECT_EQ(SteelProfiles.SteelProfileCount, 3);  // the blank last line is not a profile
    const SteelProfileRecord& p = SteelProfiles.SteelProfileTable[1];
    EXPECT_EQ(p.ProfileName, "IPE200              ");
    EXPECT_FLOAT_EQ(p.XMin, -100);
    EXPECT_FLOAT_EQ(p.XMax, 100);
    EXPECT_EQ(p.Int72, 3);
    EXPECT_FLOAT_EQ(p.Reals76[11], 11);
    EXPECT_FLOAT_EQ(SteelProfiles.SteelProfileTable[2].XMin, 0);
    EXPECT_FLOAT_EQ(SteelProfiles.SteelProfileTable[2].XMax, 80);
}

TEST_F(ProfileListsTest, BlankNameWithZeroSizesEndsTheList) {
    test::WriteFile(Prog() + "/ZOVprofil.lst", Profile("A", 1, 100, 50) + Profile("\" \"", 0, 0, 0) +
                                                   Profile("B", 1, 100, 50));
    ReadProfileLists();
    EXPECT_EQ(SteelProfiles.SteelProfileCount, 1);
}

TEST_F(ProfileListsTest, OlderProfileLayout) {
    test::WriteFile(Prog() + "/ZOV3D.PRO", "OLD\r\n1,100,50,5,8,7,0,0,1,2,9.5,44\r\n");
    ReadProfileLists();
    EXPECT_EQ(SteelProfiles.SteelProfileCount, 1);
    EXPECT_FLOAT_EQ(SteelProfiles.SteelProfileTable[1].Reals76[2], 9.5f);
    EXPECT_EQ(SteelProfiles.SteelProfileTable[1].Int128, 44);
}

TEST_F(ProfileListsTest, GroupsFollowTheProfiles) {
    std::string profiles;
    for (int i = 1; i <= 150; ++i) profiles += Profile("P" + std::to_string(i), 1, 100, 50);
    test::WriteFile(Prog() + "/ZOVprofil.lst", profiles);
    test::WriteFile(Prog() + "/GRUPPRO.lst", Group("G1") + Group("G2") + Group("G3"));
    ReadProfileLists();
    EXPECT_EQ(SteelProfiles.ProfileGroupCount, 3);
    EXPECT_EQ(SteelProfiles.SteelProfileTable[152].ProfileKind, 6);
    EXPECT_EQ(SteelProfiles.SteelProfileTable[152].GroupNumber, 2);
    EXPECT_EQ(SteelProfiles.SteelProfileTable[153].ProfileName, "G3                  ");
    const ProfileGroupRecord& g = SteelProfiles.ProfileGroupTable[1];
    EXPECT_EQ(g.PartDy[4], 41);
    EXPECT_EQ(g.GroupType, 3);
    EXPECT_FLOAT_EQ(g.Reals196[5], 1);  // the first value goes to byte 212
    EXPECT_FLOAT_EQ(g.Reals196[1], 2);
}

// The tables read here are the ones the outline builder and the profile
// search work on.
TEST_F(ProfileListsTest, ReadProfilesFeedTheOutlineBuilder) {
    test::WriteFile(Prog() + "/ZOVprofil.lst", Profile("IPE200", 1, 200, 100) + Profile("L80", 3, 80, 80));
    ReadProfileLists();
    common::SteelProfileOutline(1, 0);
    const common::WorkPolygonState& w = common::WorkPolygon;
    ASSERT_GT(w.WorkPolygonCount, 12);
    float xmin = 1e9f, xmax = -1e9f, ymin = 1e9f, ymax = -1e9f;
    for (int j = 1; j <= w.WorkPolygonCount; ++j) {
        xmin = std::min(xmin, w.WorkPolygonX[j]);
        xmax = std::max(xmax, w.WorkPolygonX[j]);
        ymin = std::min(ymin, w.WorkPolygonY[j]);
        ymax = std::max(ymax, w.WorkPolygonY[j]);
    }
    EXPECT_NEAR(xmin, -5, 1e-4);  // cm: 100 mm wide, 200 mm deep
    EXPECT_NEAR(xmax, 5, 1e-4);
    EXPECT_NEAR(ymin, -10, 1e-4);
    EXPECT_NEAR(ymax, 10, 1e-4);
    EXPECT_EQ(SteelProfiles.OutlinePartCount, 1);
    EXPECT_EQ(SteelProfiles.PartFlag[1][0], 1);

    std::string name = "L80";
    int32_t index = 0, found = 0;
    common::FindSteelProfile(name, index, found);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(index, 2);
}

// Each group row is completed by the outline builder while it is read: its
// parts looked up and its size taken from the parts.
TEST_F(ProfileListsTest, GroupsAreCompletedAsTheyAreRead) {
    test::WriteFile(Prog() + "/ZOVprofil.lst", Profile("IPE200", 1, 200, 100));
    test::WriteFile(Prog() + "/GRUPPRO.lst",
                    Group("TWIN", {"IPE200,-100,0,0", "IPE200,100,0,0", "#300x10,0,105,0", ",0,0,0"}, "0,0,0") +
                        Group("MISSING", {"HEB999,0,0,0", ",0,0,0", ",0,0,0", ",0,0,0"}, "0,0,0"));
    ReadProfileLists();
    ASSERT_EQ(SteelProfiles.ProfileGroupCount, 2);
    const SteelProfileRecord& row = SteelProfiles.SteelProfileTable[2];
    EXPECT_EQ(row.ProfileKind, 6);
    EXPECT_EQ(row.ProfileWidth, 300);  // the plate spans both profiles
    EXPECT_EQ(row.ProfileDepth, 210);  // -100 .. 110
    EXPECT_FLOAT_EQ(row.XMin, -150);
    EXPECT_FLOAT_EQ(row.XMax, 150);
    const ProfileGroupRecord& g = SteelProfiles.ProfileGroupTable[1];
    EXPECT_EQ(g.PartIndex[1], 1);
    EXPECT_EQ(g.PartIndex[2], 1);
    EXPECT_EQ(g.PartIndex[3], 1000);
    EXPECT_EQ(g.GroupPartCount, 3);
    // A group whose parts are not listed keeps a zero size.
    EXPECT_EQ(SteelProfiles.SteelProfileTable[3].ProfileWidth, 0);
    EXPECT_EQ(SteelProfiles.ProfileGroupTable[2].GroupPartCount, 0);
}

TEST_F(ProfileListsTest, GroupListCutInTheThirdGroup) {
    const std::string third = Group("G3");
    test::WriteFile(Prog() + "/GRUPPRO.lst", Group("G1") + Group("G2") + third.substr(0, third.size() / 2));
    ReadProfileLists();
    EXPECT_EQ(SteelProfiles.ProfileGroupCount, 2);
}

// The table holds 20 deck plates: a list of 20 is read whole, reading a
// 21st row is a read error (subscript out of range, 9) that goes to the
// caller, the rows before it read.
TEST_F(ProfileListsTest, DeckPlatesBeyondTheTableBoundAreAReadError) {
    struct Case {
        int rows;
        bool fails;
    };
    for (const Case c : {Case{20, false}, Case{21, true}, Case{22, true}}) {
        SCOPED_TRACE(c.rows);
        DeckPlates = DeckPlateList{};
        std::string text;
        for (int i = 1; i <= c.rows; ++i) text += "DECK" + std::to_string(i) + ",1,2,3,4,5\r\n";
        test::WriteFile(Prog() + "/DeckPlate.lst", text);
        try {
            ReadProfileLists();
            EXPECT_FALSE(c.fails) << "no read error";
        } catch (const rt::VbError& e) {
            EXPECT_TRUE(c.fails) << e.description;
            EXPECT_EQ(e.number, rt::ErrSubscript);
            EXPECT_NE(e.description.find("DeckPlate.lst"), std::string::npos) << e.description;
        }
        EXPECT_FALSE(rt::Files.IsOpen(1));  // the list's file is closed either way
        EXPECT_EQ(DeckPlates.DeckPlateCount, 20);
        const DeckPlateRecord& d = DeckPlates.DeckPlateTable[20];
        EXPECT_EQ(d.Name, std::string("DECK20").append(9, ' '));
        // File order 1..5 goes to bytes 38, 36, 30, 32, 34.
        EXPECT_EQ(d.Value38, 1);
        EXPECT_EQ(d.Value36, 2);
        EXPECT_EQ(d.Value30, 3);
        EXPECT_EQ(d.Value32, 4);
        EXPECT_EQ(d.Value34, 5);
    }
}

TEST_F(ProfileListsTest, MissingFilesLeaveZeroCounts) {
    SteelProfiles.SteelProfileCount = 9;
    ReadProfileLists();
    EXPECT_EQ(SteelProfiles.SteelProfileCount, 0);
    EXPECT_EQ(SteelProfiles.ProfileGroupCount, 0);
    EXPECT_EQ(DeckPlates.DeckPlateCount, 0);
}

}  // namespace
}  // namespace model
