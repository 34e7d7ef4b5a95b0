/*
 * Checks how ReadProfileLists fills the global Profiles tables from text files in the program
 * folder. A test writes just the lists it needs, makes one read and then looks at counts and
 * chosen record fields. Rows count from 1, and profile groups also take rows in the steel profile
 * table, behind the last profile.
 */
#include "virmon/project/profile_lists.h"

#include <gtest/gtest.h>

#include "project_fixture.h"

namespace virmon {
namespace {

class ProfileListsTest : public test::ProjectFolders {
protected:
    void SetUp() override {
        ProjectFolders::SetUp();
        // Profiles outlives a test: without this, old rows and a CompleteGroupOutline that refers
        // to a finished test's locals would carry over.
        Profiles = ProfileLists{};
    }
    static std::string Profile(const std::string& name, int kind, int depth, int width) {
        return name + "\r\n" + std::to_string(kind) + "," + std::to_string(depth) + "," + std::to_string(width) +
               ",5.6,8.5,12,0,0,1,2,3\r\n" + test::Counting(11, 1) + "\r\n";
    }
    // Part k counts from 10 * k, so part 4 carries 40, 41, 42 and a value read back shows which
    // part and position it came from.
    static std::string Group(const std::string& name) {
        std::string t = name + "\r\n";
        for (int k = 1; k <= 4; ++k) t += "PART" + std::to_string(k) + "," + test::Counting(3, 10 * k) + "\r\n";
        return t + "1.5,3,7\r\n" + test::Counting(9, 1) + "\r\n";
    }
};

TEST_F(ProfileListsTest, ProfilesAndTheirExtents) {
    // Kind 1 lies evenly about zero, 200 giving -100 to 100, while kind 3 starts at zero and runs
    // to 80.
    test::WriteFile(Prog() + "/ZOVprofil.lst", Profile("IPE200", 1, 200, 200) + Profile("L80", 3, 80, 80) +
                                                   Profile("TUBE", 4, 100, 100) + "\r\n");
    ReadProfileLists();
    EXPECT_EQ(Profiles.SteelProfileCount, 3);  // the blank last line is not a profile
    const SteelProfileRecord& p = Profiles.SteelProfileTable[1];
    EXPECT_EQ(p.ProfileName, "IPE200              ");
    EXPECT_FLOAT_EQ(p.XMin, -100);
    EXPECT_FLOAT_EQ(p.XMax, 100);
    EXPECT_EQ(p.Int72, 3);
    EXPECT_FLOAT_EQ(p.Reals76[11], 11);
    EXPECT_FLOAT_EQ(Profiles.SteelProfileTable[2].XMin, 0);
    EXPECT_FLOAT_EQ(Profiles.SteelProfileTable[2].XMax, 80);
}

TEST_F(ProfileListsTest, BlankNameWithZeroSizesEndsTheList) {
    // B stands behind the end entry, so a count of 1 shows that reading stopped there.
    test::WriteFile(Prog() + "/ZOVprofil.lst", Profile("A", 1, 100, 50) + Profile("\" \"", 0, 0, 0) +
                                                   Profile("B", 1, 100, 50));
    ReadProfileLists();
    EXPECT_EQ(Profiles.SteelProfileCount, 1);
}

TEST_F(ProfileListsTest, OlderProfileLayout) {
    // This layout has no third line: the eleventh and twelfth values of the second line land in
    // Reals76[2] and Int128.
    test::WriteFile(Prog() + "/ZOV3D.PRO", "OLD\r\n1,100,50,5,8,7,0,0,1,2,9.5,44\r\n");
    ReadProfileLists();
    EXPECT_EQ(Profiles.SteelProfileCount, 1);
    EXPECT_FLOAT_EQ(Profiles.SteelProfileTable[1].Reals76[2], 9.5f);
    EXPECT_EQ(Profiles.SteelProfileTable[1].Int128, 44);
}

TEST_F(ProfileListsTest, GroupsFollowTheProfiles) {
    std::string profiles;
    for (int i = 1; i <= 150; ++i) profiles += Profile("P" + std::to_string(i), 1, 100, 50);
    test::WriteFile(Prog() + "/ZOVprofil.lst", profiles);
    test::WriteFile(Prog() + "/GRUPPRO.lst", Group("G1") + Group("G2") + Group("G3"));
    std::vector<long> completed;
    Profiles.CompleteGroupOutline = [&](long row) { completed.push_back(row); };
    ReadProfileLists();
    EXPECT_EQ(Profiles.ProfileGroupCount, 3);
    // With 150 profiles before it, group 2 sits in row 150 + 2 = 152.
    EXPECT_EQ(Profiles.SteelProfileTable[152].ProfileKind, 6);
    EXPECT_EQ(Profiles.SteelProfileTable[152].GroupNumber, 2);
    EXPECT_EQ(Profiles.SteelProfileTable[153].ProfileName, "G3                  ");
    EXPECT_EQ(completed, (std::vector<long>{151, 152, 153}));
    const ProfileGroupRecord& g = Profiles.ProfileGroupTable[1];
    EXPECT_EQ(g.PartDy[4], 41);
    EXPECT_EQ(g.GroupType, 3);
    // Element 5 of four-byte values starting at byte 196 lies at 196 + 4 x 4 = 212; the second
    // value goes to element 1, so file order is not record order.
    EXPECT_FLOAT_EQ(g.Reals196[5], 1);  // the first value goes to byte 212
    EXPECT_FLOAT_EQ(g.Reals196[1], 2);
}

TEST_F(ProfileListsTest, GroupListCutInTheThirdGroup) {
    const std::string third = Group("G3");
    // Half an entry is not counted, and the two whole groups before it stay.
    test::WriteFile(Prog() + "/GRUPPRO.lst", Group("G1") + Group("G2") + third.substr(0, third.size() / 2));
    ReadProfileLists();
    EXPECT_EQ(Profiles.ProfileGroupCount, 2);
}

TEST_F(ProfileListsTest, DeckPlatesStopAtTheTableBound) {
    std::string text;
    // Two lines more than the table holds: the surplus is dropped and the startup log gets an
    // entry.
    for (int i = 1; i <= 22; ++i) text += "DECK" + std::to_string(i) + ",1,2,3,4,5\r\n";
    test::WriteFile(Prog() + "/DeckPlate.lst", text);
    ReadProfileLists();
    EXPECT_EQ(Profiles.DeckPlateCount, 20);
    const DeckPlateRecord& d = Profiles.DeckPlateTable[1];
    EXPECT_EQ(d.Value38, 1);
    EXPECT_EQ(d.Value36, 2);
    EXPECT_EQ(d.Value30, 3);
    EXPECT_EQ(d.Value34, 5);
    EXPECT_FALSE(PendingStartupLog().empty());
}

TEST_F(ProfileListsTest, MissingFilesLeaveZeroCounts) {
    // A stale count shows that the read itself sets it to zero, even without a file.
    Profiles.SteelProfileCount = 9;
    ReadProfileLists();
    EXPECT_EQ(Profiles.SteelProfileCount, 0);
    EXPECT_EQ(Profiles.ProfileGroupCount, 0);
    EXPECT_EQ(Profiles.DeckPlateCount, 0);
}

}  // namespace
}  // namespace virmon
