// The beam properties, beam analysis and beam design chapters.

#include <QImage>
#include <cstdlib>

#include "common/helpers/axis_state.h"
#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "dralip/chapters/slab_beam/beam_analysis.h"
#include "dralip/chapters/slab_beam/beam_design.h"
#include "dralip/chapters/slab_beam/beam_properties.h"
#include "dralip/chapters/slab_beam/chapter_frame.h"
#include "dralip/chapters/slab_beam/load_pictures.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "engineering/design/section_formulas.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "slab_beam_fixture.h"

namespace dralip::test {
namespace {

using model::Model;
using K = model::BeamRebarRecord;
using slab_beam::PadText;

// Runs the three beam chapters on the demo project and compares what they print, or what their row
// and text helpers return, with exact strings. Whole-chapter tests change the model tables or the
// record files first, then capture the print and search it for cells. Helper tests build a record
// in memory and pass it straight in. Both kinds also steer the code through shared state: the
// report language, the current materials and the chapter services. So a test sets these before the
// call it checks, and the services are put back after each test.
class BeamChaptersTest : public SlabBeamFixture {
protected:
    void SetUp() override {
        SlabBeamFixture::SetUp();
        // The loop runs to BeamTotal, not BeamCount, so the further members stored after the beams
        // are cleared too. It has to follow the base SetUp, which provides the model.
        for (long b = 1; b <= Model.BeamTotal; ++b) Model.BeamTable[b].V15 = 0;
        // Copied once the base SetUp has run and put back before the base TearDown, so a test may
        // change covers, limits and option flags without passing them on to the next one.
        saved = slab_beam::Services;
    }
    void TearDown() override {
        slab_beam::Services = saved;
        SlabBeamFixture::TearDown();
    }
    // Builds a rebar record from field and value pairs. It writes 16-bit fields only: float areas
    // and byte fields need their own Set call afterwards. Fields not listed keep the values of a
    // new record, which the texts below treat as no bars.
    static K Bars(std::initializer_list<std::pair<model::I16, int>> values) {
        K r;
        for (const auto& [f, v] : values) r.Set(f, static_cast<std::int16_t>(v));
        return r;
    }
    slab_beam::SlabBeamServices saved;
};

TEST_F(BeamChaptersTest, EndCellsOfHaunchesAndEndConditions) {
    common::Language.EnglishFlag = 1;
    // Each text is nine characters wide, the width of its table cell. Two plain sizes print as a
    // pair, while a negative second value is a code: -1 is pinned, -2 is a cracked section, and
    // -1050 carries a percentage as 1050 - 1000 = 50.
    EXPECT_EQ(slab_beam::BeamEndText(20, 60), "20/60    ");
    EXPECT_EQ(slab_beam::BeamEndText(0, 0), "0/0      ");
    EXPECT_EQ(slab_beam::BeamEndText(0, -1), "0/ Pinned");
    EXPECT_EQ(slab_beam::BeamEndText(0, -2), "CrackSec.");
    EXPECT_EQ(slab_beam::BeamEndText(0, -1050), "@%50     ");
}

TEST_F(BeamChaptersTest, PropertiesTableAndTheMasonryTable) {
    common::Language.EnglishFlag = 1;
    std::string prn = PrintText([] { slab_beam::PrintBeamProperties(); });
    EXPECT_NE(prn.find(" BEAM AND PANEL PROPERTIES"), std::string::npos);
    EXPECT_EQ(prn.find("MASONARY"), std::string::npos);
    // The literal is split after \xA1 because a hex escape takes every hex digit that follows it;
    // joined, the 0 of 0/0 would become part of the escape. The same split stands before digits
    // and before letters such as D and b in the strings below.
    EXPECT_NE(prn.find("\xA1" "0/0      \xA1"), std::string::npos) << prn;   // no flanges
    // A masonry member goes to the second table with its tie beam and layers.
    Model.MaterialTable[1].SteelClass = 6;
    // The member becomes masonry through its material: number 1 points to the material entry just
    // given steel class 6. The 30 put into V9 comes back after the width in the second table, as
    // in "25/30" for a width of 25.
    Model.BeamTable[3].MaterialNumber = 1;
    Model.BeamTable[3].V9 = 30;
    Model.BeamTable[3].V25 = 203;
    prn = PrintText([] { slab_beam::PrintBeamProperties(); });
    const auto pos = prn.find(" MASONARY WALL PROPERTIES");
    ASSERT_NE(pos, std::string::npos) << prn;
    const std::string label = "B" + PadText(common::ElementName(Model.BeamTable[3].Number, Model.BeamDivisor), 5);
    // Only the text before the masonry title is searched, since the label must be gone from the
    // first table but may stand in the second. The padding and both borders keep the label from
    // matching part of a longer one.
    EXPECT_EQ(Count(prn.substr(0, pos), "\xA1" + label + "\xA1"), 0);
    EXPECT_NE(prn.find(" " + std::to_string(Model.BeamTable[3].Width) + "/30", pos), std::string::npos) << prn;
    EXPECT_NE(prn.find("    2 \xA1    3 \xA1    E2   \xA1", pos), std::string::npos) << prn;
}

TEST_F(BeamChaptersTest, PropertiesSketchInTheReportLanguage) {
    common::Language.EnglishFlag = 1;
    const QImage english = slab_beam::MakeLoadPicture(slab_beam::LoadPicture::BeamSymbols);
    common::Language.EnglishFlag = 0;
    const QImage turkish = slab_beam::MakeLoadPicture(slab_beam::LoadPicture::BeamSymbols);
    EXPECT_EQ(english.size(), QSize(880, 240));
    // The level mark and the cracked-section label differ by language.
    EXPECT_NE(english, turkish);
    // The pictures are saved for viewing only when the environment variable names a folder;
    // without it the test writes no files.
    if (const char* dir = std::getenv("ZOV_GRAB_DIR")) {
        english.save(QString::fromStdString(std::string(dir) + "/beam_symbols_en.png"));
        turkish.save(QString::fromStdString(std::string(dir) + "/beam_symbols_tr.png"));
        slab_beam::MakeLoadPicture(slab_beam::LoadPicture::MasonryWall).save(QString::fromStdString(std::string(dir) + "/masonry_wall.png"));
    }
}

TEST_F(BeamChaptersTest, LoadCaseColumnsForEachFlagSet) {
    struct Case {
        bool soil;
        double thermal;
        int method, code, vertical, wall;
        int c8, c15, c16, c17;
        const char* last;   // English, the last 34 characters of the second header
    };
    // A column holds the number of the load case it prints, 0 for an empty one. The thermal case
    // 15 takes column 8 when there is no soil load, moves to column 15 when soil keeps column 8,
    // and to column 17 when the time history cases 21 and 22 fill columns 15 and 16. With code 6
    // and no time history, case 16 follows in the next free column, and vertical mode 2 adds case
    // 20, or 22 with the wall option.
    const Case cases[] = {
        {false, 0, 0, 5, 0, 0, 8, 0, 0, 0, "         \xA1         \xA1             \xA1"},
        {false, 20, 0, 5, 0, 0, 15, 0, 0, 0, "         \xA1         \xA1             \xA1"},
        {true, 20, 0, 5, 0, 0, 8, 15, 0, 0, "  Therm  \xA1         \xA1             \xA1"},
        {true, 20, 2, 5, 0, 0, 8, 21, 22, 15, "X-Time H.\xA1Y-Time H.\xA1    Therm    \xA1"},
        {false, 0, 2, 6, 2, 0, 8, 21, 22, 0, "X-Time H.\xA1Y-Time H.\xA1             \xA1"},
        {true, 20, 0, 6, 0, 0, 8, 15, 16, 0, "  Therm  \xA1Seismic Z\xA1             \xA1"},
        {true, 20, 0, 6, 2, 0, 8, 15, 20, 0, "  Therm  \xA1Seismic Z\xA1             \xA1"},
        {false, 0, 0, 6, 2, 0, 8, 16, 20, 0, "Seismic Z\xA1  Modal Z\xA1             \xA1"},
        {false, 0, 0, 6, 2, 1, 8, 16, 22, 0, "Seismic Z\xA1  Modal Z\xA1             \xA1"},
        {false, 0, 0, 6, 0, 0, 8, 16, 0, 0, "Seismic Z\xA1         \xA1             \xA1"},
    };
    common::Language.EnglishFlag = 1;
    for (const Case& c : cases) {
        slab_beam::LoadCaseFlags f;
        f.SoilLoads = c.soil, f.ThermalDifference = c.thermal, f.SeismicMethod = c.method, f.SeismicCode = c.code;
        f.VerticalSeismicMode = c.vertical, f.WallEffectOption = c.wall;
        const auto l = slab_beam::BuildLoadCaseColumns(f);
        // The row index for the failure message comes from the address of c, so the loop variable
        // must stay a reference into the array; a copy would give a meaningless difference.
        const std::string where = std::to_string(&c - cases);
        EXPECT_EQ(l.Columns[8], c.c8) << where;
        EXPECT_EQ(l.Columns[15], c.c15) << where;
        EXPECT_EQ(l.Columns[16], c.c16) << where;
        EXPECT_EQ(l.Columns[17], c.c17) << where;
        EXPECT_EQ(l.Columns[9], 9) << where;
        EXPECT_EQ(l.SecondHeader.size(), 106u) << where;
        // The header is 106 characters long, so the text from position 72 is the 34 characters of
        // the last three columns, the ones the flags change.
        EXPECT_EQ(l.SecondHeader.substr(72), c.last) << where;
        EXPECT_EQ(l.FirstHeader.size(), 99u) << where;
    }
}

TEST_F(BeamChaptersTest, SoilColumnAlsoForPanelSoilLoadsAlone) {
    // The demo project: soil loads where the model completion found them.
    EXPECT_EQ(slab_beam::ProjectLoadCaseFlags().SoilLoads, Model.SoilLoadsPresent == 1);
    // Soil and water loads on panels only, with a thermal case: column 8
    // keeps the soil case and the thermal case goes to column 15.
    Model.SoilLoadTable = {};
    // The flag is set by hand after the soil load table is emptied, so the result shows that the
    // flag alone decides and the table entries are not needed.
    Model.SoilLoadsPresent = 1;
    Model.Setting7_2 = 20;
    slab_beam::LoadCaseFlags f = slab_beam::ProjectLoadCaseFlags();
    EXPECT_TRUE(f.SoilLoads);
    // Method and code are fixed so that the demo's own settings cannot add time history or
    // vertical cases, which would move the thermal case out of column 15.
    f.SeismicMethod = 0, f.SeismicCode = 5;
    const auto l = slab_beam::BuildLoadCaseColumns(f);
    EXPECT_EQ(l.Columns[8], 8);
    EXPECT_EQ(l.Columns[15], 15);
    Model.SoilLoadsPresent = 0;
    EXPECT_FALSE(slab_beam::ProjectLoadCaseFlags().SoilLoads);
}

TEST_F(BeamChaptersTest, VerticalSeismicCaseIsTwoThirdsSdsOfTheDeadLoad) {
    model::BeamRecord r;
    r.Set(model::BeamRecord::LeftMoment, 1, 3.0f);
    r.Set(model::BeamRecord::RightShear, 1, -6.0f);
    // With SDS = 0.9 the factor is 2/3 x 0.9 = 0.6. The dead load values of case 1 give case 16:
    // 0.6 x 3 = 1.8 and 0.6 x -6 = -3.6, so the sign is kept.
    slab_beam::DeriveVerticalSeismicCase(r, 0.9);
    EXPECT_FLOAT_EQ(r.Get(model::BeamRecord::LeftMoment, 16), 1.8f);
    EXPECT_FLOAT_EQ(r.Get(model::BeamRecord::RightShear, 16), -3.6f);
}

TEST_F(BeamChaptersTest, AnalysisBlocksWithEndLevelsAndGlyphs) {
    common::Language.EnglishFlag = 1;
    model::BeamRecord r;
    rt::Get(model::BeamFileNo, 1, r);
    r.Set(model::BeamRecord::EndCondition, std::int16_t{1});
    // The changed end condition goes back to the beam file before the print, because the chapter
    // takes its records from there and would not see the local copy.
    rt::Put(model::BeamFileNo, 1, r);
    const std::string prn = PrintText([] { slab_beam::PrintBeamAnalysis(0); });
    EXPECT_NE(prn.find("\xA1\xDA\xC4\xC4\xC4\xB4     \xA1Seismic+X"), std::string::npos) << prn;
    EXPECT_NE(prn.find("Z1="), std::string::npos);
    EXPECT_NE(prn.find("KTIP = 0  "), std::string::npos);
    // Every table line must have the same 106 characters as the second header, or the column
    // borders no longer stand under each other. Each character is one byte here, so size() is the
    // printed width.
    for (const std::string& l : Lines(prn)) {
        if (!l.empty() && l[0] == '\xA1') {
            EXPECT_EQ(l.size(), 106u) << l;
        }
    }
}

TEST_F(BeamChaptersTest, BarTextsOfABeam) {
    common::Language.EnglishFlag = 0;
    model::BeamRecord beam;
    // Each piece is count, diameter and kind, and pieces with no count are left out together with
    // their plus sign. The stirrup text is the exception: a beam without stirrup data still prints
    // 0/0.
    auto t = slab_beam::BeamRebarTexts(1, beam, Bars({{K::BottomStraightCount, 3}, {K::BottomStraightDiameter, 14}, {K::BentUpCount, 2}, {K::BentUpDiameter, 12}}));
    EXPECT_EQ(t.Bottom, "3\xF8" "14(d\xFCz)+2\xF8" "12(pilye)");
    t = slab_beam::BeamRebarTexts(1, beam, Bars({{K::BentUpCount, 2}, {K::BentUpDiameter, 12}}));
    EXPECT_EQ(t.Bottom, "2\xF8" "12(pilye)");
    EXPECT_EQ(t.Stirrup, "\xF8" "0/0(etriye)");
    // In a beam the web bars follow the montage bars with no plus sign between them, unlike in the
    // further members tested below.
    t = slab_beam::BeamRebarTexts(1, beam, Bars({{K::TopHangerCount, 2}, {K::TopHangerDiameter, 12}, {K::WebBarCount, 2}, {K::WebBarDiameter, 10}}));
    EXPECT_EQ(t.Montage, "2\xF8" "12(mon.)2\xF8" "10(g\xF6v.)");
    t = slab_beam::BeamRebarTexts(1, beam, Bars({{K::StirrupDiameter, 8}, {K::StirrupSpacing, 10}, {K::StirrupSpacing2, 20}}));
    EXPECT_EQ(t.Stirrup, "\xF8" "8/10/20(etriye)");
    common::Language.EnglishFlag = 1;
    // The number of sets appears as a prefix when it is 2, and a second spacing that is not set
    // adds no further slash: 8/15 here against 8/10/20 above.
    t = slab_beam::BeamRebarTexts(1, beam, Bars({{K::StirrupSets, 2}, {K::StirrupDiameter, 8}, {K::StirrupSpacing, 15}}));
    EXPECT_EQ(t.Stirrup, "2\xD7\xF8" "8/15(stirrup)");
    t = slab_beam::BeamRebarTexts(1, beam, Bars({{K::StartExtraTopCount, 2}, {K::StartExtraTopDiameter, 16}, {K::EndExtraTopCount, 3},
                                               {K::EndExtraTopDiameter, 16}}));
    EXPECT_EQ(t.TopExtra, "2\xF8" "16(lft top add.)+3\xF8" "16(rgt top add.)");
}

TEST_F(BeamChaptersTest, NeighbourMontageBarsWithTheExtensionOption) {
    common::Language.EnglishFlag = 0;
    slab_beam::Services.TopBarExtensionOption = 1;
    K neighbour = Bars({{K::TopHangerCount, 2}, {K::TopHangerDiameter, 14}});
    // This field is a byte, so Bars, which writes 16-bit values, cannot set it. The neighbour is
    // then stored as record 5, where the beam finds it through PreviousSpan.
    neighbour.Set(K::TopContinuation, std::uint8_t{2});
    rt::Put(model::BeamRebarFileNo, 5, neighbour);
    model::BeamRecord beam;
    beam.Set(model::BeamRecord::PreviousSpan, std::int16_t{5});
    const auto t = slab_beam::BeamRebarTexts(1, beam, Bars({{K::TopHangerCount, 2}, {K::TopHangerDiameter, 12}, {K::WebBarCount, 2},
                                                            {K::WebBarDiameter, 10}, {K::BottomStraightCount, 3}, {K::BottomStraightDiameter, 14}}));
    // The neighbour's bars join the montage text marked as the left ones, and the beam's own web
    // bars move to the end of the bottom text.
    EXPECT_EQ(t.Montage, "2\xF8" "12(mon.)+2\xF8" "14(sol mon.)");
    EXPECT_EQ(t.Bottom, "3\xF8" "14(d\xFCz)+2\xF8" "10(g\xF6v.)");
}

TEST_F(BeamChaptersTest, FurtherMemberBarsBySpacingAndUnreinforcedMembers) {
    common::Language.EnglishFlag = 0;
    model::BeamRecord beam;
    const std::int32_t member = Model.BeamCount + 1;
    // The first member after the beams reads its count field as a spacing: 15 with diameter 10
    // prints as 10/15, not as fifteen bars. Its stirrup text stays empty although a stirrup
    // diameter is given.
    auto t = slab_beam::BeamRebarTexts(member, beam, Bars({{K::BottomStraightCount, 15}, {K::BottomStraightDiameter, 10}, {K::StirrupDiameter, 8}}));
    EXPECT_EQ(t.Bottom, "\xF8" "10/15(d\xFCz)");
    EXPECT_TRUE(t.Stirrup.empty());
    // The steel class is read from the shared materials and not from an argument, so it has to be
    // set before the call. Class 7 marks an unreinforced member: the bars given are dropped and
    // the word for unreinforced takes the place of the stirrups.
    common::Materials.CurrentSteelClass = 7;
    t = slab_beam::BeamRebarTexts(1, beam, Bars({{K::BottomStraightCount, 3}, {K::BottomStraightDiameter, 14}}));
    common::Materials.CurrentSteelClass = 3;
    EXPECT_TRUE(t.Bottom.empty());
    EXPECT_EQ(t.Stirrup, "donat\xFDs\xFDz");
}

// A further member's web bars follow its montage piece after the separator
// that the montage piece set; without montage or bottom bars they stand alone.
TEST_F(BeamChaptersTest, FurtherMemberWebBarsAfterTheMontage) {
    common::Language.EnglishFlag = 0;
    model::BeamRecord beam;
    const std::int32_t member = Model.BeamCount + 1;
    auto t = slab_beam::BeamRebarTexts(member, beam, Bars({{K::TopHangerCount, 20}, {K::TopHangerDiameter, 12}, {K::WebBarCount, 30}, {K::WebBarDiameter, 10}}));
    EXPECT_EQ(t.Montage, "\xF8" "12/20(mon.)+\xF8" "10/30(g\xF6v.)");
    EXPECT_TRUE(t.Bottom.empty());
    t = slab_beam::BeamRebarTexts(member, beam, Bars({{K::WebBarCount, 30}, {K::WebBarDiameter, 10}}));
    EXPECT_EQ(t.Montage, "\xF8" "10/30(g\xF6v.)");
}

// Under ACI 318 the stress row shows fc' in every column; the size warning
// still compares the stored stresses.
TEST_F(BeamChaptersTest, AciStressRowShowsTheConcreteStrength) {
    common::Language.EnglishFlag = 1;
    model::Options.Value[22][2] = 3;
    const std::string prn = PrintText([] { slab_beam::PrintBeamDesign(); });
    // The code option is put back as soon as the text is captured, since the checks below work on
    // the string alone.
    model::Options.Value[22][2] = 0;
    int rows = 0;
    for (const std::string& l : Lines(prn)) {
        // rfind with position 0 can match only at the start of the line, so this is a prefix test
        // that keeps just the stress rows.
        if (l.rfind("\xA1" "D=", 0) != 0) continue;
        ++rows;
        EXPECT_NE(l.find("fc' "), std::string::npos) << l;
        // Five equal cells after the 18-character first column.
        const std::string first = l.substr(20, 8);
        // Cells are 8 characters plus one border, so they start at 20, 29, 38, 47 and 56.
        for (int c = 1; c < 5; ++c) EXPECT_EQ(l.substr(20 + 9 * static_cast<std::size_t>(c), 8), first) << l;
        // Five zero cells would also be equal, so the value itself must differ from zero.
        EXPECT_NE(first, "    0.00") << l;
    }
    EXPECT_GT(rows, 0) << prn;
    EXPECT_EQ(prn.find("INCREASE SIZE"), std::string::npos) << prn;
}

TEST_F(BeamChaptersTest, DesignWarnings) {
    common::Language.EnglishFlag = 1;
    K r;
    r.Set(K::ConcreteStressSpan, 250.0f);
    // A stress equal to the limit already warns: 250 against 250 does, 250 against 250.5 does not.
    // The calls with 300 keep the stress below the limit, so their texts come from the warning
    // bits alone: 1 for shear, 2 for deflection, and 3 for both joined by a plus sign.
    EXPECT_EQ(slab_beam::SectionWarnings(r, 250), "  !!!! INCREASE SIZE  !!!!");
    EXPECT_EQ(slab_beam::SectionWarnings(r, 250.5), "");
    r.Set(K::DesignWarnings, std::int16_t{1});
    EXPECT_EQ(slab_beam::SectionWarnings(r, 300), "  !!!! INCREASE SIZE  !!!! (shear design check)");
    r.Set(K::DesignWarnings, std::int16_t{2});
    EXPECT_EQ(slab_beam::SectionWarnings(r, 300), "Deflection critical");
    r.Set(K::DesignWarnings, std::int16_t{3});
    EXPECT_EQ(slab_beam::SectionWarnings(r, 300), "  !!!! INCREASE SIZE  !!!! (shear design check)+Deflection critical");
}

TEST_F(BeamChaptersTest, A4MarkOnInclinedAxesOfBeamsOnly) {
    const std::int32_t axis = Model.BeamTable[1].LineAxis;
    // The axis number holds the family: below 2001 it is 1000 plus the index in the X table, above
    // that 2000 plus the index in the Y table. The entry is taken by reference so that the slopes
    // set below reach the table A4Mark reads.
    auto& entry = axis < 2001 ? common::Axes.XAxisTable[axis - 1000] : common::Axes.YAxisTable[axis - 2000];
    slab_beam::Services.SeismicOptionFlags = 1;
    // The coefficient is the tangent of the axis angle, with 57.295 degrees to the radian. An axis
    // at 5 degrees gets no mark and one at 6 degrees does, so the limit lies between them.
    entry.Coefficient1 = static_cast<float>(std::tan(5.0 / 57.295));
    EXPECT_EQ(slab_beam::A4Mark(1), "    ");
    entry.Coefficient1 = static_cast<float>(std::tan(6.0 / 57.295));
    EXPECT_EQ(slab_beam::A4Mark(1), "A4 \xF2");
    entry.Coefficient1 = 0;
    // 129 is 128 + 1: with both bits on, even a straight axis gets the mark. The 128 bit alone
    // gives none, as the last check shows, so bit 1 has to be on in either case.
    slab_beam::Services.SeismicOptionFlags = 129;
    EXPECT_EQ(slab_beam::A4Mark(1), "A4 \xF2");
    // A further member gets no mark under the same flags. If the model has none, the index falls
    // back to beam 1, which does get the mark, and the right side of the comparison turns false
    // with it.
    EXPECT_EQ(slab_beam::A4Mark(Model.BeamCount + 1 <= Model.BeamTotal ? Model.BeamCount + 1 : 1) == "    ", Model.BeamCount + 1 <= Model.BeamTotal);
    slab_beam::Services.SeismicOptionFlags = 128;
    EXPECT_EQ(slab_beam::A4Mark(1), "    ");
}

TEST_F(BeamChaptersTest, ColumnOnBeamFactor) {
    std::string label, value;
    slab_beam::Services.ColumnOnBeamFactor = 1.5;
    slab_beam::ColumnOnBeamTexts(2, label, value);
    EXPECT_EQ(label, "Ck=   ");
    EXPECT_EQ(value, "1.5   ");
    // With 1 as the first argument only half of the excess over 1 counts: 1 + (1.5 - 1) / 2 =
    // 1.25, while 2 takes the full 1.5. A factor of 1 leaves both texts as six blanks, which keeps
    // the cell width.
    slab_beam::ColumnOnBeamTexts(1, label, value);
    EXPECT_EQ(value, "1.25  ");
    slab_beam::Services.ColumnOnBeamFactor = 1;
    slab_beam::ColumnOnBeamTexts(2, label, value);
    EXPECT_EQ(label, "      ");
    EXPECT_EQ(value, "      ");
}

TEST_F(BeamChaptersTest, CrackWidthNoteOfTheBottomBars) {
    // 3ø14 straight and 2ø12 bent bars in a 30 cm web with 3 cm cover: one
    // layer, heff = 8.4 cm, A = 50.4 cm²; S420 at 1.15 gives 0.177 mm, and
    // the 6.88 cm² provided over 1.2 × 4 cm² required divide it by 1.2.
    Model.BeamTable[1].Width = 30;
    // The effective area is shared by the five bars: 8.4 x 30 / 5 = 50.4 cm².
    slab_beam::Services.BeamCover = 3;
    common::Materials.CurrentSteelClass = 3;
    common::Materials.SteelClassStrength[3] = 4200;
    common::Materials.SteelMaterialFactor = 1.15f;
    K r = Bars({{K::BottomStraightCount, 3}, {K::BottomStraightDiameter, 14}, {K::BentUpCount, 2}, {K::BentUpDiameter, 12}});
    // The limit for the division is 1.2 x 4 = 4.8 cm², which the 6.88 cm² provided exceeds, so the
    // width is 0.177 / 1.2 = 0.1475, printed as 0.15.
    r.Set(K::AsSpan, 4.0f);
    struct Case {
        double limit, strength;
        const char* before;
        const char* after;
    };
    for (const Case& c : {Case{0, 4200, "", ""}, Case{0.3, 4200, "", "Wk=0.15<0.3 ò"}, Case{0.1, 4200, "", "Wk=0.15>0.1 ñ"},
                          // Plain bars: 1.7 times.
                          Case{0.3, 2200, "", "Wk=0.13<0.3 ò"},
                          // After a warning, three blanks first.
                          Case{0.3, 4200, "  !!!! INCREASE SIZE  !!!!", "  !!!! INCREASE SIZE  !!!!   Wk=0.15<0.3 ò"}}) {
        // A limit of 0 switches the note off. The plain bar case scales the width by the steel
        // strength as well: 0.177 x 2200 / 4200 x 1.7 / 1.2 = 0.131, printed as 0.13.
        slab_beam::Services.CrackWidthLimit = c.limit;
        common::Materials.SteelClassStrength[3] = c.strength;
        std::string warning = c.before;
        slab_beam::AppendCrackNote(1, r, warning);
        EXPECT_EQ(warning, c.after) << c.limit << " " << c.strength;
    }
    // The required span steel covered: no division.
    r.Set(K::AsSpan, 6.0f);
    common::Materials.SteelClassStrength[3] = 4200;
    std::string warning;
    slab_beam::AppendCrackNote(1, r, warning);
    // Now 1.2 x 6 = 7.2 cm² is more than the 6.88 cm² provided, so 0.177 stays undivided and
    // prints as 0.18.
    EXPECT_EQ(warning, "Wk=0.18<0.3 ò");
}

TEST_F(BeamChaptersTest, RedistributionRowAndAMemberWithoutSection) {
    common::Language.EnglishFlag = 1;
    auto& b = Model.BeamTable[1];
    // V10 = -1020 is enough for the row, and the right end is filled too although V11 is 0. With
    // V10 = -1 and the same steel areas the row is empty.
    b.Width = 25, b.Depth = 50, b.V10 = -1020, b.V11 = 0;
    K r;
    r.Set(K::AsTopLeft, 10.0f);
    r.Set(K::AsBottomLeft, 5.0f);
    // The bottom steel at the right end is left unset and counts as 0, so 5 - 0 gives the same
    // difference as 10 - 5 at the left.
    r.Set(K::AsTopRight, 5.0f);
    // (10 - 5) / 25 / 50 = 0.004; over 0.02 gives 0.20; the far end 0.004 / 0.02 = 0.20.
    const std::string row = slab_beam::RedistributionRow(1, r, 0, 0.02);
    EXPECT_EQ(row, "\xA1       (\xEF-\xEF')/\xEF" "b  \xA1    0.20\xA1        \xA1        \xA1    0.20\xA1        \xA1" +
                       PadText("(\xEF-\xEF')/\xEF" "b< 0.4  Redistrubition ", 40) + "\xA1");
    EXPECT_EQ(row.size(), 106u);
    EXPECT_TRUE(slab_beam::RedistributionRow(1, r, 3, 0.02).empty());
    b.V10 = -1;
    EXPECT_TRUE(slab_beam::RedistributionRow(1, r, 0, 0.02).empty());
    // No section: no row instead of a division by zero.
    b.V10 = -1020, b.Width = 0;
    EXPECT_TRUE(slab_beam::RedistributionRow(1, r, 0, 0.02).empty());
    b.Width = 25, b.Depth = 0;
    EXPECT_TRUE(slab_beam::RedistributionRow(1, r, 0, 0.02).empty());
}

TEST_F(BeamChaptersTest, DesignTableRowsAndNotes) {
    common::Language.EnglishFlag = 1;
    const std::string prn = PrintText([] { slab_beam::PrintBeamDesign(); });
    EXPECT_NE(prn.find("BEAM DESIGN RESULTS"), std::string::npos);
    EXPECT_NE(prn.find(" Ck    : Column support beam magnification factor"), std::string::npos);
    EXPECT_NE(prn.find(" A4    : "), std::string::npos);
    int rows = 0;
    // Borders, corners and side junctions all open a table line, so the frame lines are measured
    // along with the rows. The count afterwards makes sure that lines were found at all.
    for (const std::string& l : Lines(prn))
        if (!l.empty() && (l[0] == '\xA1' || l[0] == '\xDA' || l[0] == '\xC3' || l[0] == '\xC0')) {
            EXPECT_EQ(l.size(), 106u) << l;
            ++rows;
        }
    EXPECT_GT(rows, 6);
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// With the drawing-compatible box and option on, a member on an axis of the
// first family shows its far end on the left; the compression steel keeps
// the stored order; nothing is written back.
TEST_F(BeamChaptersTest, DrawingCompatibleMirroringOfFirstFamilyMembers) {
    common::Language.EnglishFlag = 1;
    std::int32_t b = 0;
    for (std::int32_t i = 1; i <= Model.BeamCount && b == 0; ++i) {
        model::BeamRecord r;
        rt::Get(model::BeamFileNo, i, r);
        if (Model.BeamTable[i].LineAxis < 2000 && r.Get(model::BeamRecord::PanelRecord) == 0) b = i;
    }
    ASSERT_GT(b, 0);
    // A member number is storey x BeamDivisor + position. The remainder keeps the position and 90
    // x BeamDivisor replaces the storey: with a divisor of 100, 203 becomes 9003. Only beam b is
    // then printed, so the cells searched for below can come from no other beam.
    for (std::int32_t i = 1; i <= Model.BeamTotal; ++i)
        if (i != b) Model.BeamTable[i].Number = Model.BeamTable[i].Number % Model.BeamDivisor + 90 * Model.BeamDivisor;   // unselected storey
    K k;
    rt::Get(model::BeamRebarFileNo, b, k);
    k.Set(K::AsTopLeft, 1.0f);
    k.Set(K::AsTopRight, 2.0f);
    k.Set(K::AsCompTopLeft, 3.0f);
    k.Set(K::AsCompTopRight, 4.0f);
    // The other areas are zeroed so that the four cells of each row are known exactly.
    for (const auto f : {K::AsBottomLeft, K::AsSpan, K::AsBottomRight, K::AsCompBottomLeft, K::AsCompSpan, K::AsCompBottomRight}) k.Set(f, 0.0f);
    rt::Put(model::BeamRebarFileNo, b, k);
    std::string prn = PrintText([] { slab_beam::PrintBeamDesign(); });
    EXPECT_NE(prn.find("     (cm\xB2)\xA1    2.00\xA1    0.00\xA1    0.00\xA1    1.00\xA1"), std::string::npos) << prn;
    EXPECT_NE(prn.find("    (cm\xB2)\xA1    3.00\xA1    0.00\xA1    0.00\xA1    4.00\xA1"), std::string::npos) << prn;
    // Only this choice changes between the two prints and no record is rewritten, so the new order
    // of the cells comes from it alone.
    Choices.DrawingCompatibleRebar = 0;
    prn = PrintText([] { slab_beam::PrintBeamDesign(); });
    EXPECT_NE(prn.find("     (cm\xB2)\xA1    1.00\xA1    0.00\xA1    0.00\xA1    2.00\xA1"), std::string::npos) << prn;
    K stored;
    rt::Get(model::BeamRebarFileNo, b, stored);
    // Read back from the file after both prints: the left value is still 1, so the swap was made
    // on a copy.
    EXPECT_FLOAT_EQ(stored.Get(K::AsTopLeft), 1.0f);
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The redistribution row of a C30 beam of the demo. The balanced ratio is
// the design run's own: k1 from fc = 300 is 0.85 - 0.0006 x 50 = 0.82,
// fcd = 300 / 1.5 = 200, fyd = 4200 / 1.15 = 3652.17, so
// rho_b = 0.85 x 0.82 x 6000 / 9652.17 x 200 / 3652.17 = 0.023727; with
// 20 and 5 cm² in a 30 x 50 section (20 - 5) / 1500 / 0.023727 = 0.42 at
// both ends (k1 = 0.85 would have given 0.024595 and 0.41).
TEST_F(BeamChaptersTest, RedistributionRowTakesTheDesignRunsBalancedRatio) {
    common::Language.EnglishFlag = 1;
    std::int32_t b = 0;
    for (std::int32_t i = 1; i <= Model.BeamCount && b == 0; ++i) {
        model::BeamRecord r;
        rt::Get(model::BeamFileNo, i, r);
        // Material number 0 makes the beam use the project's beam and column classes, whose
        // strengths are set below; a beam with its own material would print another ratio.
        if (Model.BeamTable[i].MaterialNumber == 0 && r.Get(model::BeamRecord::PanelRecord) == 0 && r.Get(model::BeamRecord::EndCondition) < 3) b = i;
    }
    ASSERT_GT(b, 0);
    for (std::int32_t i = 1; i <= Model.BeamTotal; ++i)
        if (i != b) Model.BeamTable[i].Number = Model.BeamTable[i].Number % Model.BeamDivisor + 90 * Model.BeamDivisor;   // unselected storey
    auto& e = Model.BeamTable[b];
    e.Width = 30, e.Depth = 50, e.V10 = -1020, e.V11 = -1020;
    auto& m = common::Materials;
    m.DesignMethod = 1;
    m.DesignCodeIndex = 0;
    m.ConcreteMaterialFactor = 1.5f;
    m.SteelMaterialFactor = 1.15f;
    // The strengths go into the class tables before the print, because the balanced ratio is
    // worked out from them while the chapter runs.
    m.ConcreteClassStrength[m.BeamColumnConcreteClass] = 300;
    m.SteelClassStrength[m.BeamColumnSteelClass] = 4200;
    K k;
    rt::Get(model::BeamRebarFileNo, b, k);
    k.Set(K::AsTopLeft, 20.0f);
    k.Set(K::AsBottomLeft, 5.0f);
    k.Set(K::AsTopRight, 20.0f);
    k.Set(K::AsBottomRight, 5.0f);
    rt::Put(model::BeamRebarFileNo, b, k);
    const std::string prn = PrintText([] { slab_beam::PrintBeamDesign(); });
    EXPECT_NE(prn.find("\xA1       (\xEF-\xEF')/\xEF" "b  \xA1    0.42\xA1        \xA1        \xA1    0.42\xA1"), std::string::npos) << prn;
    // The viewer's design run and redesign take the same routine.
    common::SetElementMaterial(0);
    // The printed cell shows two decimals only; this tolerance checks the ratio itself and clearly
    // separates 0.023727 from 0.024595.
    EXPECT_NEAR(engineering::BalancedRebarRatio(m.CurrentConcreteClass, m.CurrentSteelClass), 0.023727, 1e-6);
}

}  // namespace
}  // namespace dralip::test
