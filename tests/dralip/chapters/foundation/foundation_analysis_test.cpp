// The foundation analysis chapter: the edge levers of single footings, the
// end values of spans without a member, the edge stresses of a footing
// from its node's records, and the tables' widths and rows.

#include "dralip/chapters/foundation/foundation_analysis.h"
#include "dralip/chapters/foundation/soil_pressure_check.h"

#include <gtest/gtest.h>

#include "dralip/chapters/column_wall/member_label.h"

#include <cmath>
#include <utility>

#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "model/project/foundation_fields.h"
#include "dralip/engine/chapter_registry.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/single_footing_offsets.h"
#include "model/results/soil_file.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace dralip::test {

namespace ff = model::foundationfields;
namespace {

using FR = model::FoundationRecord;

// The start-up registers the two chapters under the names the member tab's
// dispatcher calls for boxes 18 and 19.
TEST_F(SlabBeamFixture, StartUpRegistersTheFoundationAnalysisAndDesign) {
    for (const char* name : {"PrintFoundationAnalysis", "PrintFoundationDesign"}) EXPECT_TRUE(ChapterRegistered(name)) << name;
}

TEST(FootingEdgeLeversTest, CentredAndEccentricFootings) {
    const struct {
        int modeX;
        double sizeX, x1, x2;
        int modeY;
        double sizeY, y1, y2;
        double left, right, top, bottom;
    } cases[] = {
        // Centred 200 x 300 cm: half of each size.
        {0, 200, 5000, 15000, 0, 300, 0, 0, 1.0, 1.0, 1.5, 1.5},
        // Mode 1, the column's right face on the right edge: its right extent
        // (150 cm) to that edge, the rest of the footing to the left one:
        // dL = (200 - 150) / 100 = 0.5 m, dR = 150 / 100 = 1.5 m, together
        // the 2.00 m of the footing (1.5 m and 1.5 m would be 3.00 m).
        {1, 200, 5000, 15000, 0, 300, 0, 0, 0.5, 1.5, 1.5, 1.5},
        // Another mode, its left (top) face on the left (top) edge: the left
        // (top) extent to that edge, the rest to the other: dL = 50 / 100 =
        // 0.5 m, dR = (200 - 50) / 100 = 1.5 m; dT = 20 / 100 = 0.2 m, dB =
        // (300 - 20) / 100 = 2.8 m.
        {2, 200, 5000, 15000, 2, 300, 2000, 4000, 0.5, 1.5, 0.2, 2.8},
        {7, 200, 5000, 15000, 7, 300, 2000, 4000, 0.5, 1.5, 0.2, 2.8},
    };
    for (const auto& c : cases) {
        const foundation::FootingEdges e = foundation::FootingEdgeLevers(c.modeX, c.sizeX, c.x1, c.x2, c.modeY, c.sizeY, c.y1, c.y2);
        EXPECT_DOUBLE_EQ(e.Left, c.left);
        EXPECT_DOUBLE_EQ(e.Right, c.right);
        EXPECT_DOUBLE_EQ(e.Top, c.top);
        EXPECT_DOUBLE_EQ(e.Bottom, c.bottom);
    }
}

class FoundationAnalysisTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.foundationChapters = true;
        s.baysX = 4;  // two spans of continuous footing, six single footings
        return s;
    }
    std::string Print() {
        return PrintText(foundation::PrintFoundationAnalysis);
    }
    // The ".THE" record of the demo's eccentric footing F1 (its column's
    // extent 12.5 cm to the left of the joint: 1250 in the record).
    static bool EccentricFootingRecord(FR& r) {
        const long long count = rt::LOF(model::FoundationFileNo) / model::FoundationRecordLength;
        for (long long q = 1; q <= count; ++q) {
            rt::Get(model::FoundationFileNo, q, r);
            if (r.Get(FR::FoundationKind) == model::SingleFootingKind && r.Get(FR::X1) == 1250.0f) return true;
        }
        return false;
    }
    // The soil file replaced by one joint's records: per direction (1 and 2
    // the rotations, 3 the settlement) its dead-load value.
    void WriteDeadLoadSoilRecords(std::int32_t joint, std::initializer_list<std::pair<int, double>> values) {
        std::string zem;
        for (const auto& [direction, value] : values) {
            model::SoilRecord s;
            s.Set(model::SoilRecord::Joint, static_cast<std::int16_t>(joint));
            s.Set(model::SoilRecord::Direction, static_cast<std::int16_t>(direction));
            s.Set(model::SoilRecord::Values, 1, static_cast<float>(value));
            zem.append(reinterpret_cast<const char*>(s.data()), model::SoilRecord::Size);
        }
        rt::Close(model::SoilFileNo);
        testing_support::WriteFile(base + ".ZEM", zem);
        rt::Open(model::SoilFileNo, base + ".ZEM", rt::OpenMode::Random, 92);
    }
    // The printed rows of a span table (those that begin with a row label).
    static std::vector<std::string> Rows(const std::string& text, const std::string& label) {
        std::vector<std::string> out;
        for (const std::string& l : Lines(text))
            if (l.rfind(label, 0) == 0) out.push_back(l);
        return out;
    }
};

// Fourteen rows per span (the soil case; no thermal or time-history case), every
// line of the span tables 105 characters; the tie beam without results
// is left out.
TEST_F(FoundationAnalysisTest, RowsAndWidths) {
    common::Language.EnglishFlag = 1;
    const std::string text = Print();
    EXPECT_EQ(Count(text, " CONTINUOUS FTG.    Bo/D=100/40   PERIPHERAL BEAM Bh/Dh=30/40 BASE SLAB B/Da=160/25"), 1);
    EXPECT_EQ(Count(text, "TB1 TIE BEAM      B/D= 50/ 30"), 1);
    EXPECT_EQ(Count(text, "TB2 TIE BEAM"), 0);
    for (const std::string& l : Lines(text)) {
        if (!l.empty() && (l[0] == '\xA1' || l[0] == '\xDA' || l[0] == '\xC3' || l[0] == '\xC0')) {
            EXPECT_EQ(l.size(), 105u) << l;
        }
    }
    const std::size_t spans = Rows(text, "\xA1GGGGGG").size();
    EXPECT_EQ(Rows(text, "\xA1  Wind Y ").size(), spans);
    EXPECT_EQ(Rows(text, "\xA1Soil     ").size(), spans);
    EXPECT_EQ(Rows(text, "\xA1THERM").size(), 0u);
    EXPECT_EQ(Rows(text, "\xA1X-Time H.").size(), 0u);
    common::Language.EnglishFlag = 0;
}

// A span end without a member shows zeros in its Gz column, never the
// values of the span before it; the other end keeps its own.
TEST_F(FoundationAnalysisTest, EndWithoutMemberShowsZeros) {
    FR r;
    rt::Get(model::FoundationFileNo, 2, r);
    ASSERT_EQ(r.Get(FR::FoundationKind), model::ContinuousFootingKind);
    r.Set(FR::ColumnB, std::int16_t{0});
    rt::Put(model::FoundationFileNo, 2, r);
    const std::string text = Print();
    const std::vector<std::string> rows = Rows(text, "\xA1GGGGGG");
    ASSERT_GE(rows.size(), 3u);
    // Columns: left Gz at 39, right Gz at 83, 10 characters each.
    EXPECT_NE(rows[0].substr(83, 10), "      0.00");  // span 1: both ends stand on columns
    EXPECT_EQ(rows[1].substr(83, 10), "      0.00");  // span 2: no member at J
    EXPECT_NE(rows[1].substr(39, 10), "      0.00");
}

// A centred single footing: the left and right edge stresses of a load
// case average to the node's settlement times the modulus.
TEST_F(FoundationAnalysisTest, FootingEdgesFromTheNodeRecords) {
    const std::string text = Print();
    const long long count = rt::LOF(model::FoundationFileNo) / model::FoundationRecordLength;
    model::SoilJointIndex soil;
    soil.Build(model::SoilFileNo);
    int checked = 0;
    FR scratch;
    for (long long q = 1; q <= count; ++q) {
        rt::Get(model::FoundationFileNo, q, scratch);
        if (scratch.Get(FR::FoundationKind) != model::SingleFootingKind) continue;
        const std::int32_t entry = scratch.Get(FR::FoundationNumber);
        if (model::Model.SingleFootingTable[entry].V4 != 0 || model::Model.SingleFootingTable[entry].V5 != 0) continue;  // centred only
        const double settle = soil.Settlement(scratch.Get(FR::StartJoint)).Get(model::SoilRecord::Values, 1);
        const std::string title = " " + rt::RTrim(model::Model.SingleFootingTable[entry].Label) + " TEKIL TEMELI ";
        const std::size_t at = text.find(title);
        ASSERT_NE(at, std::string::npos) << title;
        const std::size_t row = text.find("\xA1GGGGGG", at);
        ASSERT_NE(row, std::string::npos);
        // Label 13, then N, Mx, My, left, right, top, bottom: 9 + rule each.
        const double left = rt::Val(text.substr(row + 13 + 3 * 10, 9)), right = rt::Val(text.substr(row + 13 + 4 * 10, 9));
        EXPECT_NEAR((left + right) / 2, settle * model::Model.SubgradeModulus, 0.011) << title;
        ++checked;
    }
    EXPECT_GE(checked, 2);
}

// The eccentric footing of the demo: its column's extents from the joint
// are 12.5 cm to the left and 37.5 cm to the right (1250 and 3750
// hundredths of a cm in its record); with the offset mode 1 of its type its
// right face is on the right edge, so the lever to the right edge is its
// right extent, 37.5 cm, and to the left edge the size less that. The
// printed dead-load edge stresses follow from the joint's rotation and
// settlement records with those levers.
TEST_F(FoundationAnalysisTest, EccentricFootingLeversFromTheColumnExtents) {
    common::Language.EnglishFlag = 0;
    FR r;
    ASSERT_TRUE(EccentricFootingRecord(r));
    const model::FootingColumnExtents ext = model::SingleFootingColumnExtents(r);
    EXPECT_DOUBLE_EQ(ext.Left, 12.5);
    EXPECT_DOUBLE_EQ(ext.Right, 37.5);
    const model::SingleFootingEntry& e = model::Model.SingleFootingTable[r.Get(FR::FoundationNumber)];
    ASSERT_EQ(ff::FootingOffsetModeX(e), 1);
    const double size = ff::FootingSizeX(e);
    const double dL = (size - 37.5) / 100, dR = 37.5 / 100;  // m
    EXPECT_DOUBLE_EQ((dL + dR) * 100, size);
    // The joint's dead-load rotation about direction 2 and its settlement.
    const std::int32_t joint = r.Get(FR::StartJoint);
    const double rotation = 0.001, settlement = 0.002;
    WriteDeadLoadSoilRecords(joint, {{2, rotation}, {3, settlement}});
    const std::string text = Print();
    const double R = model::Options.PressureUnitFactor * model::Model.SubgradeModulus;
    const std::string title = " " + rt::RTrim(e.Label) + " TEKIL TEMELI ";
    const std::size_t at = text.find(title);
    ASSERT_NE(at, std::string::npos) << title;
    const std::size_t row = text.find("\xA1GGGGGG", at);
    ASSERT_NE(row, std::string::npos);
    const double left = rt::Val(text.substr(row + 13 + 3 * 10, 9)), right = rt::Val(text.substr(row + 13 + 4 * 10, 9));
    EXPECT_NEAR(left, R * (static_cast<float>(rotation) * dL + static_cast<float>(settlement)), 0.006);
    EXPECT_NEAR(right, R * (-static_cast<float>(rotation) * dR + static_cast<float>(settlement)), 0.006);
    EXPECT_GT(std::abs(left - right), 0.01);
}

// The soil pressure check takes a single footing's largest edge stress of
// four: the rotation record of direction 2 with the X levers (to the left
// edge, and less to the right edge), then direction 1 with the Y levers. The
// demo's footing F1, 110 x 110 cm, flush with its column's +x face (column
// extents 12.5 / 37.5 cm): dL = (110 - 37.5)/100 = 0.725 m, dR = 0.375 m,
// centred in Y: dT = dB = 0.55 m. Its joint: dead-load rotations 0.001
// (direction 2) and 0.004 (direction 1), settlement 0.002 m; Ko = 5000 t/m³:
// (2, dL) 5000 x (0.002 + 0.001 x 0.725) = 13.625; (2, -dR) 5000 x (0.002 -
// 0.000375) = 8.125; (1, dT) 5000 x (0.002 + 0.004 x 0.55) = 21.00; (1, -dB)
// 5000 x (0.002 - 0.0022) = -1.00. The row shows the third case, G = 21.00
// (the directions swapped would give 5000 x (0.002 + 0.004 x 0.725) = 24.50),
// and it is the table's largest stress.
TEST_F(FoundationAnalysisTest, SoilPressureCheckTakesTheFootingsLargestEdgeCase) {
    FR r;
    ASSERT_TRUE(EccentricFootingRecord(r));
    const model::SingleFootingEntry& e = model::Model.SingleFootingTable[r.Get(FR::FoundationNumber)];
    ASSERT_EQ(rt::RTrim(e.Label), "F1");
    ASSERT_EQ(ff::FootingSizeX(e), 110);
    ASSERT_EQ(ff::FootingSizeY(e), 110);
    ASSERT_EQ(ff::FootingOffsetModeX(e), 1);
    ASSERT_EQ(ff::FootingOffsetModeY(e), 0);
    ASSERT_DOUBLE_EQ(model::Model.SubgradeModulus, 5000);
    const std::int32_t joint = r.Get(FR::StartJoint);
    WriteDeadLoadSoilRecords(joint, {{2, 0.001}, {1, 0.004}, {3, 0.002}});
    const std::string text = PrintText(foundation::PrintSoilPressureCheck);
    bool row = false;
    for (const std::string& l : Lines(text))
        if (l.rfind("¡F1 ", 0) == 0) {
            row = true;
            EXPECT_EQ(l.substr(18, 7), " 21.00¡") << l;
        }
    EXPECT_TRUE(row);
    EXPECT_EQ(Count(text, "=21.000 (t/m²)"), 1) << text;
}

// A single footing whose joint has no soil records shows zeros at its
// edges, never the stresses of the footing printed before it.
TEST_F(FoundationAnalysisTest, FootingWithoutSoilRecordsShowsZeros) {
    const long long count = rt::LOF(model::FoundationFileNo) / model::FoundationRecordLength;
    std::vector<std::int32_t> entries, joints;
    FR scratch;
    for (long long q = 1; q <= count && entries.size() < 2; ++q) {
        rt::Get(model::FoundationFileNo, q, scratch);
        if (scratch.Get(FR::FoundationKind) != model::SingleFootingKind) continue;
        entries.push_back(scratch.Get(FR::FoundationNumber));
        joints.push_back(scratch.Get(FR::StartJoint));
    }
    ASSERT_EQ(entries.size(), 2u);
    // Only the first footing's joint keeps a settlement (case 1: 0.002).
    model::SoilRecord s;
    s.Set(model::SoilRecord::Joint, static_cast<std::int16_t>(joints[0]));
    s.Set(model::SoilRecord::Direction, std::int16_t{3});
    s.Set(model::SoilRecord::Values, 1, 0.002f);
    rt::Close(model::SoilFileNo);
    testing_support::WriteFile(base + ".ZEM", std::string(reinterpret_cast<const char*>(s.data()), model::SoilRecord::Size));
    rt::Open(model::SoilFileNo, base + ".ZEM", rt::OpenMode::Random, 92);
    const std::string text = Print();
    const auto edges = [&](std::int32_t entry) {
        const std::string title = " " + rt::RTrim(model::Model.SingleFootingTable[entry].Label) + " TEKIL TEMELI ";
        const std::size_t at = text.find(title);
        EXPECT_NE(at, std::string::npos) << title;
        const std::size_t row = text.find("\xA1GGGGGG", at);
        return std::pair{text.substr(row + 13 + 3 * 10, 9), text.substr(row + 13 + 4 * 10, 9)};
    };
    EXPECT_NE(edges(entries[0]).first, "     0.00");
    EXPECT_EQ(edges(entries[1]), std::pair(std::string("     0.00"), std::string("     0.00")));
}


// A shear wall at a member's end: its column-table entry beyond the columns
// leads to its panel, whose label the span table and whose member number the
// footing title print with the panel letter.
TEST_F(FoundationAnalysisTest, WallEndsNameTheirPanels) {
    model::ProjectModel& m = model::Model;
    std::int32_t panelBeam = 0;
    for (std::int32_t w = 1; w <= model::ResultFiles.PanelRecordCount && panelBeam == 0; ++w) {
        model::VerticalMemberRecord p;
        rt::Get(model::PanelFileNo, w, p);
        panelBeam = p.Get(model::VerticalMemberRecord::PanelLink);
    }
    ASSERT_GT(panelBeam, 0);
    const std::int32_t wallEntry = m.ColumnTotal + 11;
    m.ColumnTable[wallEntry].Number = 7;  // a node number, never printed
    m.ColumnTable[wallEntry].V18 = panelBeam;
    const long long count = rt::LOF(model::FoundationFileNo) / model::FoundationRecordLength;
    std::int32_t span = 0, footing = 0;
    for (std::int32_t i = 1; i <= count; ++i) {
        FR r;
        rt::Get(model::FoundationFileNo, i, r);
        if (span == 0 && r.Get(FR::FoundationKind) == model::ContinuousFootingKind) span = i;
        if (footing == 0 && r.Get(FR::FoundationKind) == model::SingleFootingKind && r.Get(FR::SpanType) == 1) footing = i;
    }
    ASSERT_GT(span, 0);
    ASSERT_GT(footing, 0);
    FR r;
    rt::Get(model::FoundationFileNo, span, r);
    r.Set(FR::ColumnB, static_cast<std::int16_t>(wallEntry));
    rt::Put(model::FoundationFileNo, span, r);
    rt::Get(model::FoundationFileNo, footing, r);
    const std::int32_t column = r.Get(FR::ColumnA);
    r.Set(FR::ColumnB, static_cast<std::int16_t>(wallEntry));
    r.Set(FR::SpanType, std::int16_t{2});
    rt::Put(model::FoundationFileNo, footing, r);

    const std::string text = Print();
    const std::string label = column_wall::MemberLabel(m.BeamTable[panelBeam].Number, m.BeamDivisor);
    const std::vector<std::string> rows = Rows(text, "\xA1GGGGGG");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].substr(94, 10), "    P" + (label + "     ").substr(0, 5)) << rows[0];
    EXPECT_EQ(Count(text, "TEKIL TEMELI S" + std::to_string(m.ColumnTable[column].Number) + "+P" + std::to_string(m.BeamTable[panelBeam].Number)), 1);
}

}  // namespace
}  // namespace dralip::test
