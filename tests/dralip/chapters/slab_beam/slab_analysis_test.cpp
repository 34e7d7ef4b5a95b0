// The slab analysis chapter and the block of a two-way slab.

#include "dralip/chapters/slab_beam/slab_analysis.h"

#include "common/helpers/member_labels.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/slab_beam/chapter_frame.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "model/project/project_model.h"
#include "slab_beam_fixture.h"

namespace dralip::test {
namespace {

using model::Model;
using model::SlabResultRecord;
using slab_beam::PadText;

// Each test rewrites stored records of the demo project (slab results, beam files, floor table)
// and then builds a two-way block or prints the whole chapter. The chapter reads those files and
// tables when it runs, so every change must be in place before the build or print call.
class SlabAnalysisTest : public SlabBeamFixture {
protected:
    void SetUp() override {
        SlabBeamFixture::SetUp();
        // The expected labels, such as "Lft Mx" and "Sp. My", are the English ones. The flag is
        // set after the base SetUp so that nothing there can override it.
        common::Language.EnglishFlag = 1;
    }
    // Returns a copy, so a change to it reaches the chapter only after Put writes it back.
    SlabResultRecord Result(long s) {
        SlabResultRecord r;
        rt::Get(model::SlabResultFileNo, s, r);
        return r;
    }
    // Writes the whole record. Tests therefore start from Result, which keeps the fields they do
    // not set.
    void Put(long s, const SlabResultRecord& r) { rt::Put(model::SlabResultFileNo, s, r); }
};

// Edge slot 3 fills the first X column, while slots 1 and 2 would fill the Y columns. With a
// single member, one column can be traced by hand and the empty ones checked beside it.
TEST_F(SlabAnalysisTest, MiddleStripMomentsOfAnEdgeMember) {
    SlabResultRecord r = Result(1);
    // Clears the demo's own edge members, which would otherwise add terms to the rows and take
    // more off the strip width.
    for (int k = 1; k <= 4; ++k) r.Set(SlabResultRecord::EdgeSupportMember(k), 0);
    r.Set(SlabResultRecord::EdgeSupportMember(3), 2);
    r.Set(SlabResultRecord::SpanX, 5.0f);
    r.Set(SlabResultRecord::SpanY, 4.0f);
    r.Set(SlabResultRecord::Deflection, 0.0f);
    Put(1, r);
    model::BmcRecord bmc;
    bmc.Set(model::BmcRecord::StripDataFlag, std::int16_t{1});
    bmc.Set(model::BmcRecord::ColumnStripRatioLeft, 0.7f);
    bmc.Set(model::BmcRecord::ColumnStripRatioSpan, 0.6f);
    bmc.Set(model::BmcRecord::ColumnStripRatioRight, 0.7f);
    // Equal weights give the member half of the middle strip's part: 1 / (1 + 1) = 0.5, so a ratio
    // of 0.7 leaves 0.3 x 0.5 = 0.15.
    bmc.Set(model::BmcRecord::ShareWeight1, 1.0f);
    bmc.Set(model::BmcRecord::ShareWeight2, 1.0f);
    rt::Put(model::BmcFileNo, 2, bmc);
    model::BeamRebarRecord kmx;
    rt::Get(model::BeamRebarFileNo, 2, kmx);
    // The support rows use the difference of the two stored moments, printed without sign: -10 and
    // -6 give 4.00. The span row takes the beam's span moment whole.
    kmx.Set(model::BeamRebarRecord::MaxMomentTopLeft, -10.0f);
    kmx.Set(model::BeamRebarRecord::CorrectedMomentTopLeft, -6.0f);
    kmx.Set(model::BeamRebarRecord::MaxMomentTopRight, -8.0f);
    kmx.Set(model::BeamRebarRecord::CorrectedMomentTopRight, -5.0f);
    rt::Put(model::BeamRebarFileNo, 2, kmx);
    model::BeamRecord bea;
    rt::Get(model::BeamFileNo, 2, bea);
    bea.Set(model::BeamRecord::SpanMoment, 6.0f);
    rt::Put(model::BeamFileNo, 2, bea);

    Model.BeamTable[2].V15 = 0;
    const std::vector<std::string> lines = slab_beam::BuildTwoWaySlabBlock(1);
    // An assertion rather than an expectation, because the lines are indexed below and a shorter
    // block would be read past its end.
    ASSERT_EQ(lines.size(), 13u);
    // Width b = 4 - 4/4 = 3; share 1/2; factors (1 - 0.7)/2 = 0.15 and
    // (1 - 0.6)/2 = 0.2; moments 10 - 6 = 4, 6 and 8 - 5 = 3.
    const std::string none = PadText("0.00\xD7" "0.00/3.00=0.00", 40) + "\xA1";
    // The last cell is the sum of both members' terms, 0.20 + 0.00 = 0.200. The literals are split
    // after \xD7 because a hex escape takes in all hex digits that follow it, and the "4" would
    // become part of the character.
    EXPECT_EQ(lines[4], " \xA1 Lft Mx\xA1" + PadText("0.15\xD7" "4.00/3.00=0.20", 40) + "\xA1" + none + PadText("0.200", 10) + "\xA1");
    EXPECT_EQ(lines[5], " \xA1 Sp. Mx\xA1" + PadText("0.20\xD7" "6.00/3.00=0.40", 40) + "\xA1" + none + PadText("0.400", 10) + "\xA1");
    EXPECT_EQ(lines[6], " \xA1 Rgt Mx\xA1" + PadText("0.15\xD7" "3.00/3.00=0.15", 40) + "\xA1" + none + PadText("0.150", 10) + "\xA1");
    // The name of the first X member from position 20; no Y member.
    const std::string name = "B" + common::ElementName(Model.BeamTable[2].Number, Model.BeamDivisor);
    EXPECT_EQ(lines[3].substr(19, name.size()), name);
    // The second name would begin 40 characters after the first.
    EXPECT_EQ(lines[3].substr(59, 5), "     ");
    // A direction with no member at all leaves its cells blank, whereas a missing second member
    // beside a present one prints zeros.
    EXPECT_EQ(lines[9], " \xA1 Top My\xA1" + std::string(40, ' ') + "\xA1" + std::string(40, ' ') + "\xA1" + std::string(10, ' ') + "\xA1");
    // 10 characters for the label with its bars, two cells of 40 and one of 10, each with a
    // closing bar: 10 + 41 + 41 + 11 = 103.
    for (const std::string& l : lines) EXPECT_EQ(l.size(), 103u) << l;
    // No stored deflection: the slab line ends after the live load unit.
    EXPECT_EQ(lines[1].find("fmax"), std::string::npos);
}

TEST_F(SlabAnalysisTest, KnMomentsOnlyInTheTotals) {
    SlabResultRecord r = Result(1);
    for (int k = 1; k <= 4; ++k) r.Set(SlabResultRecord::EdgeSupportMember(k), 0);
    r.Set(SlabResultRecord::EdgeSupportMember(1), 3);
    r.Set(SlabResultRecord::EdgeSupportMember(2), 4);
    // The width of the Y strips comes from the X span, as that of the X strips came from the Y
    // span.
    r.Set(SlabResultRecord::SpanX, 6.0f);
    Put(1, r);
    for (const long m : {3L, 4L}) {
        model::BmcRecord bmc;
        bmc.Set(model::BmcRecord::StripDataFlag, std::int16_t{1});
        // The column strip ratios stay unset, so the factors are the bare shares: 3 / (3 + 1) =
        // 0.75 for the first member and 0.25 for the second.
        bmc.Set(model::BmcRecord::ShareWeight1, 3.0f);
        bmc.Set(model::BmcRecord::ShareWeight2, 1.0f);
        rt::Put(model::BmcFileNo, m, bmc);
        model::BeamRecord bea;
        rt::Get(model::BeamFileNo, m, bea);
        bea.Set(model::BeamRecord::SpanMoment, 9.0f);
        rt::Put(model::BeamFileNo, m, bea);
    }
    common::NumberText.MomentUnitFactor = 10;
    const auto lines = slab_beam::BuildTwoWaySlabBlock(1);
    // The factor is global state, so it goes back to 1 as soon as the block is built.
    common::NumberText.MomentUnitFactor = 1;
    // Y width 6 - 2 x 6/4 = 3; shares 3/4 and 1/4: 9 x 0.75 / 3 = 2.25 and
    // 9 x 0.25 / 3 = 0.75; the total 3 t·m shown as 30 kN·m.
    EXPECT_EQ(lines[10], " \xA1 Sp. My\xA1" + PadText("0.75\xD7" "9.00/3.00=2.25", 40) + "\xA1" + PadText("0.25\xD7" "9.00/3.00=0.75", 40) + "\xA1" +
                             PadText("30.000", 10) + "\xA1");
}

TEST_F(SlabAnalysisTest, TableRowsDeflectionCheckAndLeftOutSlabs) {
    for (long s = 1; s <= Model.FloorCount; ++s) {
        SlabResultRecord r = Result(s);
        // Stored in metres and printed in millimetres: 0.004 shows as 4.00.
        r.Set(SlabResultRecord::Deflection, 0.004f);
        r.Set(SlabResultRecord::DeflectionLimit, 0.004f);
        r.Set(SlabResultRecord::SpanMomentX, 1.5f);
        for (int j = 1; j <= 3; ++j) r.Set(SlabResultRecord::RightMomentX(j), 0.0f);
        Put(s, r);
        // With 0.6 and 0.2 the multiplier is 2 x 0.6 / 0.8 + 1 = 2.5, so 4.00 becomes 10.00.
        Model.FloorTable[s].V3 = 0.6f, Model.FloorTable[s].V4 = 0.2f;
        // Cleared on all slabs first, so that just the two changed below drop out of the table.
        Model.FloorTable[s].V5 = 0, Model.FloorTable[s].V25 = 0;
    }
    Model.FloorTable[2].V5 = 3;    // a dome
    Model.FloorTable[3].V25 = 4;   // left out of the table
    // The multiplier divides by the sum of the two loads, so a sum of 0 needs its own case.
    Model.FloorTable[4].V3 = Model.FloorTable[4].V4 = 0;
    const std::string prn = PrintText([] { slab_beam::PrintSlabAnalysis(); });
    // Padding before the cut gives exactly five characters, whether the name is shorter or longer
    // than the cell.
    const auto label = [](long s) { return "S" + (common::ElementName(Model.FloorTable[s].Number, Model.SlabDivisor) + "        ").substr(0, 5); };
    EXPECT_NE(prn.find("\xA1" + label(1) + "\xA1  X  \xA1"), std::string::npos) << prn;
    EXPECT_EQ(prn.find("\xA1" + label(2) + "\xA1"), std::string::npos);
    EXPECT_EQ(prn.find("\xA1" + label(3) + "\xA1"), std::string::npos);
    // Equal to the limit passes; the time-dependent deflection 4 x (2 x 0.6/0.8 + 1).
    EXPECT_NE(prn.find("   1.50\xA1" "    0.00\xA1    0.00\xA1    0.00\xA1   4.00 <  4.00 \xF2 \xA1"), std::string::npos) << prn;
    EXPECT_NE(prn.find("  10.00           \xA1"), std::string::npos) << prn;
    // No loads: the long-term deflection is the immediate one.
    EXPECT_NE(prn.find("   4.00           \xA1"), std::string::npos) << prn;
    EXPECT_EQ(Count(prn, "Time dependent deflection"), 1);
    const auto lines = Lines(prn);
    EXPECT_EQ(lines[2].size(), 104u) << lines[2];
}

TEST_F(SlabAnalysisTest, CrackWidthColumnWhenTheProjectChecksCrackWidths) {
    const slab_beam::SlabBeamServices saved = slab_beam::Services;
    for (long s = 1; s <= Model.FloorCount; ++s) Model.FloorTable[s].V5 = 0, Model.FloorTable[s].V25 = 0;
    slab_beam::Services.CrackWidthLimit = 0.3;
    // 0.126 also checks the rounding to two decimals, 0.13.
    slab_beam::Services.SlabCrackWidth = [](int) { return 0.126; };
    const std::string prn = PrintText([] { slab_beam::PrintSlabAnalysis(); });
    // Restored before the checks, so that the stub and the limit do not reach later tests.
    slab_beam::Services = saved;
    // Every line of the table five characters longer; the X line carries
    // the crack width, the Y line a blank cell.
    int rows = 0;
    bool xLine = false, yLine = false;
    for (const std::string& l : Lines(prn)) {
        if (l.empty() || !(l[0] == '\xA1' || l[0] == '\xDA' || l[0] == '\xC3' || l[0] == '\xC0')) continue;
        // Skips the lines of the two-way blocks, which keep their width of 103; the table's lines
        // grow from 104 to 109.
        if (l.find("TWO WAY") != std::string::npos || l.size() == 103u) continue;
        EXPECT_EQ(l.size(), 109u) << l;
        ++rows;
        // One matching row is enough, since the flag stays true once set.
        if (l.find("\xA1  X  \xA1") != std::string::npos) xLine = xLine || l.substr(l.size() - 5) == "0.13\xA1";
        if (l.find("\xA1  Y  \xA1") != std::string::npos) yLine = yLine || l.substr(l.size() - 5) == "    \xA1";
    }
    // Without this the width check would pass even if the filter let no line through.
    EXPECT_GT(rows, 5);
    EXPECT_TRUE(xLine) << prn;
    EXPECT_TRUE(yLine) << prn;
    EXPECT_NE(prn.find(" Wk \xA1"), std::string::npos) << prn;
    EXPECT_NE(prn.find(" mm \xA1"), std::string::npos) << prn;
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// A slab whose stored deflection is not usable (below 0) takes the
// estimate; a slab of no thickness (and no ribs) has EI = 0 and no
// estimate, so both of its deflection cells read "-" instead of dividing by
// zero: "      - " and ten blanks. Its neighbours still print their rows.
TEST_F(SlabAnalysisTest, ASlabWithoutStiffnessShowsNoDeflection) {
    // Keeps all slabs in the table, so that slab 1 has its row and slab 2 can serve as the
    // neighbour.
    for (long s = 1; s <= Model.FloorCount; ++s) Model.FloorTable[s].V5 = 0, Model.FloorTable[s].V25 = 0;
    SlabResultRecord r = Result(1);
    r.Set(SlabResultRecord::Deflection, -1.0f);
    r.Set(SlabResultRecord::DeflectionLimit, 0.0f);
    Put(1, r);
    Model.FloorTable[1].V2 = 0;
    Model.FloorTable[1].V7 = Model.FloorTable[1].V8 = 0;
    const std::string prn = PrintText([] { slab_beam::PrintSlabAnalysis(); });
    const auto label = [](long s) { return "S" + (common::ElementName(Model.FloorTable[s].Number, Model.SlabDivisor) + "        ").substr(0, 5); };
    std::string x, y;
    const auto lines = Lines(prn);
    // A find at position 0 tests how the line starts. The slab's Y row carries no label, so it is
    // taken as the line after the X row.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].rfind("\xA1" + label(1) + "\xA1", 0) == 0) x = lines[i], y = lines[i + 1];
    ASSERT_FALSE(x.empty()) << prn;
    // 8 + 10 characters fill the same 18 as a cell with numbers, so the closing bar stays in its
    // column.
    const std::string dash = std::string("      - ") + std::string(10, ' ') + "\xA1";
    EXPECT_NE(x.find(dash), std::string::npos) << x;
    EXPECT_NE(y.find(dash), std::string::npos) << y;
    EXPECT_NE(prn.find("\xA1" + label(2) + "\xA1  X  \xA1"), std::string::npos) << prn;
}

}  // namespace
}  // namespace dralip::test
