#include "common/helpers/member_labels.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "platform/rt/clock.h"

namespace common {
namespace {

// Records what the helpers ask of the main window.
class FakeMainWindow : public MainWindowPort {
public:
    std::int32_t currentStorey = 2;
    std::int32_t currentMember = 0;
    std::map<std::int32_t, BeamChoiceEntry> beams;
    std::int32_t edgeColumnCount = 0;
    int fea3dShown = 0;
    std::vector<std::string> log;
    double shownAt = -1;  // the clock's time handed with the last caption
    std::vector<std::string> listLines;
    int listWidth = 0, listHeight = 0;

    std::int32_t CurrentStorey() const override { return currentStorey; }
    float StoreyLevel(std::int32_t storey) const override { return 3.0f * storey; }
    std::int32_t& CurrentMemberNumber() override { return currentMember; }
    BeamChoiceEntry Beam(std::int32_t index) const override { return beams.at(index); }
    void ShowStatus(std::string_view caption, double now) override {
        log.push_back("status[" + std::string(caption) + "]");
        shownAt = now;
    }
    void RepaintMainWindow() override { log.push_back("repaint"); }
    void DoEvents() override { log.push_back("events"); }
    void OpenBeamChoiceList(const std::vector<std::string>& lines, int widthTwips, int heightPx, float x,
                            float y) override {
        listLines = lines;
        listWidth = widthTwips;
        listHeight = heightPx;
        log.push_back("list@" + std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)));
    }
    void PlaceEdgeWallFrame() override { log.push_back("place2"); }
    void ShowFrame(int index, bool visible) override {
        log.push_back((visible ? "show" : "hide") + std::to_string(index));
    }
    void SetButtonPressed(int index, bool pressed) override {
        log.push_back((pressed ? "press" : "release") + std::to_string(index));
    }
    std::int32_t EdgeColumnCount() const override { return edgeColumnCount; }
    void EdgeColumnPerformance(int mode) override { log.push_back("edgecolumns" + std::to_string(mode)); }
    void EdgeColumnPerformanceEnd() override { log.push_back("edgecolumnsend"); }
    int Fea3DShownFlag() const override { return fea3dShown; }
    void ShowFea3D(bool visible) override { log.push_back(visible ? "showfea" : "hidefea"); }
    void SetTimer2Interval(int ms) override { log.push_back("timer" + std::to_string(ms)); }
    void MarkEdgeWalls(std::int32_t storey) override { log.push_back("mark" + std::to_string(storey)); }
    void DrawStoreyPlan(std::int32_t storey) override { log.push_back("draw" + std::to_string(storey)); }
    void SelectStoreyInList(std::int32_t storey) override { log.push_back("select" + std::to_string(storey)); }
    void EnableStoreyList(bool enabled) override { log.push_back(enabled ? "enablelist" : "disablelist"); }
    void UnloadEdgeWallWindow() override { log.push_back("unloadedgewall"); }
};

class MemberLabelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        MemberLabels = MemberLabelState{};
        Language = LanguageState{};
        SetMainWindowPort(&window);
    }
    void TearDown() override {
        SetMainWindowPort(nullptr);
        MemberLabels = MemberLabelState{};
        Language = LanguageState{};
    }
    FakeMainWindow window;
};

TEST_F(MemberLabelsTest, ElementNames) {
    MemberLabels.StoreyName[12] = "B";
    MemberLabels.StoreyName[0] = "Z";
    MemberLabels.StoreyName[3] = "3K";
    EXPECT_EQ(ElementName(1205, 100), "B05");
    EXPECT_EQ(ElementName(5, 100), "Z 5");        // the number's leading blank shows
    EXPECT_EQ(ElementName(3042, 1000), "3K042");
    EXPECT_EQ(ElementName(30042, 10000), "3K0042");
    EXPECT_EQ(ElementName(705, 100), "705");      // storey 7 without a name: its index
    EXPECT_EQ(ElementName(1205, 500), "1205");    // another divisor: the bare number
    EXPECT_EQ(ElementName(990005, 500), "990005");  // never looks past the storey table
}

TEST_F(MemberLabelsTest, StatusTextShowsTheMemberInWork) {
    std::string letter = "K";
    StatusText(letter, 12);
    std::string zero = "K";
    StatusText(zero, 0);
    Language.EnglishFlag = 1;
    std::string english = "K";
    StatusText(english, 7);
    EXPECT_EQ(english, "B");   // the caller's letter is replaced
    EXPECT_EQ(letter, "K");
    StatusText("D", 3);        // a literal letter
    StatusText("K", 2147483647);  // every digit of the largest number, no group marks
    StatusText("K", -4);          // a number below 1 is left out
    const std::vector<std::string> expected = {"status[ K12 ]", "status[ K ]",           "status[ B7 ]",
                                               "status[ S3 ]",  "status[ B2147483647 ]", "status[ B ]"};
    EXPECT_EQ(window.log, expected);
}

TEST_F(MemberLabelsTest, StatusTextLettersAndLabels) {
    // The letter shown and the caller's text after the call, for literals and
    // variables, under both languages and the member-letter override; a long
    // label (a foundation's name) is shown whole.
    struct Case {
        int english, letters;
        const char* letter;
        std::int32_t number;
        const char* shown;
        const char* after;
    } cases[] = {
        {0, -1, "K", 5, " K5 ", "K"},
        {1, -1, "K", 5, " B5 ", "B"},
        {1, -1, "D", 1, " S1 ", "S"},
        {1, -1, "S", 10, " C10 ", "C"},
        {1, -1, "P", 3, " P3 ", "P"},
        {1, 0, "K", 5, " K5 ", "K"},      // English texts, Turkish member letters
        {0, 1, "S", 2, " C2 ", "C"},      // Turkish texts, English member letters
        {1, -1, "KK", 4, " KK4 ", "KK"},  // the whole text is compared
        {1, -1, "", 9, " 9 ", ""},
        {1, -1, "TEMEL-BLOK-A-ORTA-1204", 0, " TEMEL-BLOK-A-ORTA-1204 ", "TEMEL-BLOK-A-ORTA-1204"},
        // The longest label made in place with the largest number, and one more letter.
        {1, -1, "TEMEL-BLOK-A-ORTA-1204-TEMEL-BLOK-B-ORTA-1205-TEMELE", 2147483647,
         " TEMEL-BLOK-A-ORTA-1204-TEMEL-BLOK-B-ORTA-1205-TEMELE2147483647 ",
         "TEMEL-BLOK-A-ORTA-1204-TEMEL-BLOK-B-ORTA-1205-TEMELE"},
        {1, -1, "TEMEL-BLOK-A-ORTA-1204-TEMEL-BLOK-B-ORTA-1205-TEMELEX", 2147483647,
         " TEMEL-BLOK-A-ORTA-1204-TEMEL-BLOK-B-ORTA-1205-TEMELEX2147483647 ",
         "TEMEL-BLOK-A-ORTA-1204-TEMEL-BLOK-B-ORTA-1205-TEMELEX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter);
        Language.EnglishFlag = static_cast<std::uint8_t>(c.english);
        Language.MemberLetterFlag = static_cast<std::int16_t>(c.letters);
        window.log.clear();
        std::string variable = c.letter;
        StatusText(variable, c.number);
        StatusText(std::string_view(c.letter), c.number);
        EXPECT_EQ(variable, c.after);
        const std::string status = std::string("status[") + c.shown + "]";
        EXPECT_EQ(window.log, (std::vector<std::string>{status, status}));
        EXPECT_EQ(ElementLetter(c.letter), c.after);
    }
}

TEST_F(MemberLabelsTest, StatusTextAroundEightBytes) {
    // Captions of up to eight bytes are put together in one word, longer ones
    // byte by byte: every length on both sides of the bound, each digit count
    // and a number left out, give the blanks, the letter and the digits.
    const std::vector<std::string> letters = {"", "K", "KK", "TEM", "TEMEL"};
    const std::vector<std::int32_t> numbers = {0, -7, 1, 9, 10, 99, 100, 4012, 99999, 100000, 999999,
                                               1000000, 123456789, 2147483647};
    for (const std::string& letter : letters)
        for (const std::int32_t number : numbers) {
            window.log.clear();
            StatusText(std::string_view(letter), number);
            const std::string shown = " " + letter + (number > 0 ? std::to_string(number) : "") + " ";
            EXPECT_EQ(window.log, (std::vector<std::string>{"status[" + shown + "]"})) << letter << number;
        }
}

TEST_F(MemberLabelsTest, StatusTextForcedRefresh) {
    std::string letter = "S";
    MemberLabels.RefreshClock = rt::MonotonicSeconds();   // just refreshed
    StatusText(letter, 1);
    EXPECT_EQ(window.log.size(), 1u);
    MemberLabels.RefreshClock = rt::MonotonicSeconds() - 6;   // more than 5 s ago
    StatusText(letter, 1);
    ASSERT_EQ(window.log.size(), 4u);
    EXPECT_EQ(window.log[2], "repaint");
    EXPECT_EQ(window.log[3], "events");
    EXPECT_GT(MemberLabels.RefreshClock, rt::MonotonicSeconds() - 1);
    // The caption and the repaint go by one reading of the clock.
    EXPECT_EQ(MemberLabels.RefreshClock, window.shownAt);
    // Without a main window only the letter changes.
    SetMainWindowPort(nullptr);
    Language.EnglishFlag = 1;
    std::string d = "D";
    StatusText(d, 3);
    EXPECT_EQ(d, "S");
}

TEST_F(MemberLabelsTest, BeamChoiceListPutsTheHigherBeamFirst) {
    window.currentStorey = 2;   // level 6.0
    window.beams[10] = {2010, 0, 20, 0};      // lower end 0
    window.beams[11] = {2011, 50, 40, 1};     // a wall panel, lower end 40
    window.currentMember = 10;
    MemberLabels.SecondMemberNumber = 11;
    MemberLabels.PickListChoice = 3;
    MemberLabels.PickListValue = 2.5;
    ShowBeamChoiceList(100, 60);
    EXPECT_EQ(window.currentMember, 11);
    EXPECT_EQ(MemberLabels.SecondMemberNumber, 10);
    ASSERT_EQ(window.listLines.size(), 2u);
    EXPECT_EQ(window.listLines[0], "P2011  (+6.4)");
    EXPECT_EQ(window.listLines[1], "K2010  (+6.0)");
    EXPECT_EQ(window.listWidth, 1200);   // 13 characters x 90 is below the least width
    EXPECT_EQ(window.listHeight, 32);
    EXPECT_EQ(window.log.back(), "list@100,60");
    EXPECT_EQ(MemberLabels.PickListOpen, 1);
    EXPECT_EQ(MemberLabels.PickListChoice, 0);
    EXPECT_EQ(MemberLabels.PickListValue, 0);
}

TEST_F(MemberLabelsTest, BeamChoiceListKeepsTheOrderOfEqualBeams) {
    Language.EnglishFlag = 1;
    window.beams[1] = {123456789, 25, 25, 0};
    window.beams[2] = {2, 30, 25, 0};
    window.currentMember = 1;
    MemberLabels.SecondMemberNumber = 2;
    ShowBeamChoiceList(0, 0);
    EXPECT_EQ(window.currentMember, 1);
    EXPECT_EQ(window.listLines[0], "B123456789  (+6.25)");
    EXPECT_EQ(window.listLines[1], "B2  (+6.25)");
    window.beams[2] = {1234567890, 30, 25, 0};
    ShowBeamChoiceList(0, 0);
    EXPECT_EQ(window.listWidth, 90 * 20);   // "B1234567890  (+6.25)"
}

TEST_F(MemberLabelsTest, EdgeWallModeOnAtTheCurrentStorey) {
    MemberLabels.EdgeWallStorey = 0;
    window.fea3dShown = 1;
    SetEdgeWallMode(0);   // 0 switches the mode on
    EXPECT_EQ(MemberLabels.EdgeWallMode, 1);
    const std::vector<std::string> expected = {
        "place2", "hide0", "hide1", "show2", "press93", "release94", "edgecolumns1",
        "hidefea", "timer500", "mark0", "draw2", "disablelist"};
    EXPECT_EQ(window.log, expected);
}

TEST_F(MemberLabelsTest, EdgeWallModeOnAtAnotherStorey) {
    MemberLabels.EdgeWallStorey = 4;
    window.edgeColumnCount = 3;   // already evaluated
    SetEdgeWallMode(0);
    const std::vector<std::string> expected = {
        "place2", "hide0", "hide1", "show2", "press93", "release94", "timer500", "mark4", "select4",
        "disablelist"};
    EXPECT_EQ(window.log, expected);
}

TEST_F(MemberLabelsTest, EdgeWallModeOff) {
    MemberLabels.EdgeWallMode = 1;
    window.fea3dShown = 1;
    window.currentStorey = 0;   // the ground storey also shows Frame(10)
    SetEdgeWallMode(1);
    EXPECT_EQ(MemberLabels.EdgeWallMode, 0);
    const std::vector<std::string> expected = {
        "timer100", "show0", "show1", "show10", "hide2", "release93", "release94", "unloadedgewall",
        "enablelist", "showfea", "draw0", "edgecolumnsend"};
    EXPECT_EQ(window.log, expected);
    window.log.clear();
    window.currentStorey = 3;
    window.fea3dShown = 0;
    SetEdgeWallMode(-1);   // any value but 0 switches it off
    EXPECT_EQ(window.log[3], "hide2");
}

}  // namespace
}  // namespace common
