// A run of three continuous-footing spans printed to a graphic page file on
// the demo with five bays (the footing along the front line over joints 1
// to 4, spans of 5 m, supports 0.15 m either side of each joint): the ends
// of the band, the pressure tables and limit line from soil records of the
// test's own, the base-slab column and the section picture, for the web
// centred and at either edge of the base slab.
//
// The section (demo row 1): web Bo 100, depth D 40, base B 160, peripheral
// beam 30 / 40 (axis offsets 0), the run's slab depth Da 25 from the design
// record; the page is 198 mm wide, so the section band runs from 150 to 188.
//   s2 = min(38 / 160, 25 / (40 + 40)) = min(0.2375, 0.3125) = 0.2375
//   yt = Y0 + 45 + 40 s2 = Y0 + 54.5; Ds = 40 s2 = 9.5 (below 20);
//   Das = 25 s2 = 5.9375; the slab from xa 150 to xb 188 (xc = 169);
//   bw = 23.75, Bs = 38.
//   Web centred: off = (38 - 23.75) / 2 = 7.125, xw = 157.125; at the right
//   edge (1): off = 14.25, xw = 164.25, its right face at 188 = xb; at the
//   left edge (2): off = 0, xw = 150 = xa.
//   The beam, centred on the web: bh = 7.125, dh = 9.5, left face xw +
//   23.75 / 2 - 7.125 / 2 = xw + 8.3125, top at yt - 9.5 = Y0 + 45.
//
// The soil records (".ZEM", Ko 5000 t/m3, allowable stresses), the spans
// running in X (direction 1):
//   joint 1: G 0.001, Q 0.0002, rotation about X of G 0.0005;
//   joint 2: G 0.002; joint 4: G 0.006;
//   joint 3: G 0.0016, case 9 (earthquake) 0.0002, case 13 (wind) 0.0001.
// Lever e = B / 200 = 0.8 m with the web centred, B / 100 = 1.6 m at an edge:
//   joint 1: wG = 0.0004 (centred) or 0.0008 (edge); the table prints
//   5000 v and 5000 w: "Gzg =  5.000 ±  2.000" or "±  4.000";
//   p1 = 5000 (0.001 + 0.0002 + wG) = 8 or 10; no lateral load, so p2 =
//   p1 / (1 + wind ratio) <= p1.
//   joint 2: p1 = 10; joint 3: p1 = 8, p2 = (8 + 5000 x 0.0002) / (1 +
//   seismic ratio) <= 9 ("Gzd =  1.000", "Gzw =  0.500"); joint 4: p1 = 30.
//   The largest pressure of the run: 10 after span 1 and span 2, 30 after
//   span 3 (30 > 25, the limit: " >").
// The base-slab moment of each span takes the run's largest pressure
// before the span's own ends: q = 0 for span 1, 10 for spans 2 and 3;
// c = (160 - 100) / 200 = 0.3 m (centred) or 60 / 100 = 0.6 m (edge);
// Ms = q c² / 2 = 0.45 or 1.80 tm/m.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "dralip/chapters/combined/combined_foundations.h"
#include "dralip/chapters/combined/panel_foundation_inputs.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "tests/support/soil_records.h"

namespace dralip::test {
namespace {

using FR = model::FoundationRecord;
using testing_support::SoilRecordOf;

// One line of the page file: x1, y1, x2, y2 in tenths of a mm, colour, kind,
// width and two codes (the last the line style).
struct Segment {
    int v[9];
};

std::vector<Segment> Segments(const std::vector<std::string>& lines) {
    std::vector<Segment> out;
    for (const std::string& l : lines) {
        Segment s{};
        char end = 0;
        if (std::sscanf(l.c_str(), "%d,%d,%d,%d,%d,%d,%d,%d,%d%c", &s.v[0], &s.v[1], &s.v[2], &s.v[3], &s.v[4], &s.v[5], &s.v[6],
                        &s.v[7], &s.v[8], &end) == 9)
            out.push_back(s);
    }
    return out;
}

// The picture origin Y0 of the first `count` member pictures, from their
// titles at Y0 + 30 (the page file keeps a small text 2 mm above its point).
std::vector<double> PictureOrigins(const std::vector<std::string>& lines, std::size_t count) {
    std::vector<double> y0;
    int x = 0, y = 0;
    for (std::size_t i = 1; i < lines.size() && y0.size() < count; ++i)
        if (lines[i] == "BEARING PRESSURE" && std::sscanf(lines[i - 1].c_str(), "%d,%d", &x, &y) == 2) y0.push_back(y / 10.0 + 2 - 30);
    return y0;
}

// A segment from (x1, y1) to (x2, y2) mm of this colour and style, to a
// tenth of a mm.
bool Has(const std::vector<Segment>& all, double x1, double y1, double x2, double y2, int colour, int style = 0) {
    const double want[4] = {x1 * 10, y1 * 10, x2 * 10, y2 * 10};
    for (const Segment& s : all) {
        bool same = s.v[4] == colour && s.v[5] == -1 && s.v[8] == style;
        for (int k = 0; k < 4 && same; ++k) same = std::fabs(s.v[k] - want[k]) <= 1;
        if (same) return true;
    }
    return false;
}

class FootingRunPictures : public SlabBeamFixture, public ::testing::WithParamInterface<int> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.foundationChapters = true;
        s.baysX = 5;
        s.stripWebPosition = GetParam();
        return s;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        // The test's own soil records in place of the demo's.
        const std::vector<model::SoilRecord> records = {
            SoilRecordOf(1, 1, {{1, 0.0005f}}),
            SoilRecordOf(1, 3, {{1, 0.001f}, {2, 0.0002f}}),
            SoilRecordOf(2, 3, {{1, 0.002f}}),
            SoilRecordOf(3, 3, {{1, 0.0016f}, {9, 0.0002f}, {13, 0.0001f}}),
            SoilRecordOf(4, 3, {{1, 0.006f}}),
        };
        std::string bytes;
        for (const model::SoilRecord& r : records) bytes.append(reinterpret_cast<const char*>(r.data()), model::SoilRecord::Size);
        rt::Close(model::SoilFileNo);
        testing_support::WriteFile(base + ".ZEM", bytes);
        rt::Open(model::SoilFileNo, base + ".ZEM", rt::OpenMode::Random, model::SoilRecord::Size);
        combined::LoadProjectInputs();
        common::Language.EnglishFlag = 1;
    }
};

TEST_P(FootingRunPictures, ThreeSpansOfOneRun) {
    const int web = GetParam();
    ASSERT_EQ(model::Model.ContinuousFootingTable[1].V1, web);
    ASSERT_EQ(combined::Inputs.BeddingCoefficient, 5000);
    ASSERT_EQ(combined::Inputs.SoilDesignStressMode, 0);
    ASSERT_EQ(combined::Inputs.SoilStressLimit, 25);
    ASSERT_GE(combined::Inputs.SeismicIncreaseRatio, 0);
    ASSERT_GE(combined::Inputs.WindIncreaseRatio, 0);
    // The demo's run: records 1 to 3, joints 1-2, 2-3, 3-4, 5 m along X.
    for (std::int32_t k = 1; k <= 3; ++k) {
        FR r;
        rt::Get(model::FoundationFileNo, k, r);
        ASSERT_EQ(r.Get(FR::FoundationKind), model::ContinuousFootingKind);
        ASSERT_EQ(r.Get(FR::StartJoint), k);
        ASSERT_EQ(r.Get(FR::EndJoint), k + 1);
        ASSERT_EQ(r.Get(FR::X2) - r.Get(FR::X1), 5.0f);
        ASSERT_EQ(r.Get(FR::StartOffset1), 0.15f);
        ASSERT_EQ(r.Get(FR::EndOffset2), 0.15f);
    }
    FR next;
    rt::Get(model::FoundationFileNo, 4, next);
    ASSERT_NE(next.Get(FR::FoundationKind), model::ContinuousFootingKind);

    const std::vector<std::string> lines = Lines(PrintGraphic([] { combined::PrintFoundationDesign(); }));
    const std::vector<Segment> segments = Segments(lines);
    // Each span's block: its heading, then its lines up to the next heading.
    std::vector<std::size_t> heads;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind("S1 CONTINUOUS FTG.", 0) == 0) heads.push_back(i);
    ASSERT_EQ(heads.size(), 3u);
    heads.push_back(lines.size());
    const std::string pm = "\xB1", a = "\xE5", sq = "\xB2";
    const std::string slab = web == 0 ? "   0.45" : "   1.80";
    const char* joint1 = web == 0 ? "Gzg =  5.000 \xB1  2.000" : "Gzg =  5.000 \xB1  4.000";
    const std::string limits[3] = {a + "max=  10.00 <  25.00 t/m" + sq, a + "max=  10.00 <  25.00 t/m" + sq,
                                   a + "max=  30.00 >  25.00 t/m" + sq};
    for (int span = 0; span < 3; ++span) {
        const std::vector<std::string> block(lines.begin() + static_cast<long>(heads[span]),
                                             lines.begin() + static_cast<long>(heads[span + 1]));
        const auto find = [&](const std::string& t) {
            for (const std::string& l : block)
                if (l == t) return true;
            return false;
        };
        const auto starting = [&](const std::string& t) -> std::string {
            for (const std::string& l : block)
                if (l.rfind(t, 0) == 0) return l;
            return "";
        };
        SCOPED_TRACE("span " + std::to_string(span + 1));
        // The base-slab column on the header, the maximum-moment, the
        // stress and the bottom-steel lines: the slab moment, then the
        // run's slab stress (0) and area (4.52) of the first design record.
        const std::string header = starting("DESIGN  ");
        EXPECT_EQ(header.substr(header.size() - 10), " base slab");
        const std::string moment = starting("max M ");
        EXPECT_EQ(moment.substr(moment.size() - 9), "  " + (span == 0 ? std::string("   0.00") : slab)) << moment;
        const std::string stress = starting("fcd ");
        EXPECT_EQ(stress.substr(stress.size() - 9), "     0.00") << stress;
        const std::string steel = starting("As ");
        EXPECT_EQ(steel.substr(steel.size() - 9), "     4.52") << steel;
        EXPECT_TRUE(find(limits[span])) << limits[span];
    }
    // The pressure tables: span 1's left table (joint 1) and right table
    // (joint 2); span 2's right table (joint 3).
    const auto in = [&](int span, const std::string& t) {
        for (std::size_t i = heads[span]; i < heads[span + 1]; ++i)
            if (lines[i] == t) return true;
        return false;
    };
    EXPECT_TRUE(in(0, joint1));
    EXPECT_TRUE(in(0, "Gzp =  1.000 " + pm + "  0.000"));
    EXPECT_TRUE(in(0, "Gzd =  0.000 " + pm + "  0.000"));
    EXPECT_TRUE(in(0, "Gzg = 10.000 " + pm + "  0.000"));
    EXPECT_TRUE(in(1, "Gzg =  8.000 " + pm + "  0.000"));
    EXPECT_TRUE(in(1, "Gzd =  1.000 " + pm + "  0.000"));
    EXPECT_TRUE(in(1, "Gzw =  0.500 " + pm + "  0.000"));

    // The band of each span: xIl = 130 - 1.5 = 128.5, xIr = 131.5, xJl =
    // 178.5, xJr = 181.5 (s = 50 / 5 = 10 mm a metre); the tie beams'
    // pictures follow the run's.
    const std::vector<double> y0 = PictureOrigins(lines, 3);
    ASSERT_EQ(y0.size(), 3u);
    for (int span = 0; span < 3; ++span) {
        SCOPED_TRACE("span " + std::to_string(span + 1));
        const double Y = y0[static_cast<std::size_t>(span)];
        const bool first = span == 0, last = span == 2;
        // End I: closed on the first span, else running on 3 mm to the left
        // with a cyan cut.
        EXPECT_EQ(Has(segments, 128.5, Y + 10, 128.5, Y + 20, 1), first);
        EXPECT_EQ(Has(segments, 125.5, Y + 10, 128.5, Y + 10, 1), !first);
        EXPECT_EQ(Has(segments, 125.5, Y + 20, 129.5, Y + 20, 1), !first);
        EXPECT_EQ(Has(segments, 125.5, Y + 10, 125.5, Y + 20, 3), !first);
        // End J, mirrored: closed on the last span.
        EXPECT_EQ(Has(segments, 181.5, Y + 10, 181.5, Y + 20, 1), last);
        EXPECT_EQ(Has(segments, 184.5, Y + 10, 181.5, Y + 10, 1), !last);
        EXPECT_EQ(Has(segments, 184.5, Y + 20, 180.5, Y + 20, 1), !last);
        EXPECT_EQ(Has(segments, 184.5, Y + 10, 184.5, Y + 20, 3), !last);

        // The section.
        const double xw = web == 1 ? 164.25 : web == 2 ? 150 : 157.125;
        const double yt = Y + 54.5, base = yt + 9.5, top = base - 5.9375;
        EXPECT_TRUE(Has(segments, xw, yt, xw + 23.75, yt, 1));            // web top
        EXPECT_TRUE(Has(segments, 150, base, 188, base, 1));             // slab bottom
        EXPECT_TRUE(Has(segments, xw, yt, xw, top, 1));                  // web faces down to the slab
        EXPECT_TRUE(Has(segments, xw + 23.75, yt, xw + 23.75, top, 1));  //
        EXPECT_TRUE(Has(segments, 150, top, xw, top, 1));                // flat slab tops (no edge height)
        EXPECT_TRUE(Has(segments, xw + 23.75, top, 188, top, 1));        //
        EXPECT_TRUE(Has(segments, 150, base, 150, top, 1));              // slab edges
        EXPECT_TRUE(Has(segments, 188, base, 188, top, 1));              //
        // The peripheral beam in light grey, centred on the web.
        const double left = xw + 8.3125;
        EXPECT_TRUE(Has(segments, left, yt, left, Y + 45, 7));
        EXPECT_TRUE(Has(segments, left + 7.125, yt, left + 7.125, Y + 45, 7));
        EXPECT_TRUE(Has(segments, left, Y + 45, left + 7.125, Y + 45, 7));
        // The slab thickness dimension: from yt + Ds - Das - 1 to yt + Ds + 1 at xb + 3.
        EXPECT_TRUE(Has(segments, 191, top - 1, 191, base + 1, 1));
    }
}

INSTANTIATE_TEST_SUITE_P(WebPositions, FootingRunPictures, ::testing::Values(0, 1, 2));

// The section's scale and caps on the demo's one span (three bays), its
// section row given other sizes in the model: B / Bo / D / Bh / Dh (cm).
//   40 / 40 / 120, no beam (a tall narrow web, no base slab: Da 0):
//     s2 = min(38 / 40, 25 / 120) = 0.208333; D s2 = 25, capped at Ds = 20;
//     yt = Y0 + 45; xa = 169 - 4.1667 = 164.833, xb = 173.167; the depth
//     dimension at xb + 7 from yt - 1 to yt + 21.
//   160 / 100 / 40, beam 30 / 80 (deeper than 50: Dh' = 50): H = 90,
//     s2 = min(0.2375, 0.27778) = 0.2375; yt = Y0 + 45 + 50 s2 = Y0 +
//     56.875, Ds = 9.5; the beam from yt up to Y0 + 45, its left face at
//     157.125 + 8.3125 = 165.4375.
//   200 / 200 / 60, no beam (wide and shallow): s2 = min(38 / 200, 25 /
//     60) = 0.19, Ds = 11.4, the slab from 150 to 188 at Y0 + 56.4.
// Run on the plain demo and on one with the optional load-case rows below.
class StripSectionScale : public SlabBeamFixture, public ::testing::WithParamInterface<bool> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.foundationChapters = true;
        if (GetParam()) s.thermalChange = 20, s.analysisMethod = 2;
        return s;
    }
};

TEST_P(StripSectionScale, WidthHeightAndCaps) {
    combined::LoadProjectInputs();
    common::Language.EnglishFlag = 1;
    model::ContinuousFootingEntry& row = model::Model.ContinuousFootingTable[1];
    const model::ContinuousFootingEntry kept = row;
    struct Case {
        std::int16_t B, Bo, D, Bh, Dh;
        double xa, xb, yt, ds, beamLeft;  // yt from Y0; beamLeft 0: no beam
    };
    const Case cases[] = {{40, 40, 120, 0, 0, 164.833, 173.167, 45, 20, 0},
                          {160, 100, 40, 30, 80, 150, 188, 56.875, 9.5, 165.4375},
                          {200, 200, 60, 0, 0, 150, 188, 45, 11.4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.B) + "/" + std::to_string(c.Bo) + "/" + std::to_string(c.D));
        row = kept;
        row.V4 = c.B, row.V3 = c.Bo, row.V2 = c.D, row.V12 = c.Bh, row.V13 = c.Dh;
        const std::vector<std::string> lines = Lines(PrintGraphic([] { combined::PrintFoundationDesign(); }));
        const std::vector<Segment> segments = Segments(lines);
        const std::vector<double> y0 = PictureOrigins(lines, 1);
        ASSERT_EQ(y0.size(), 1u);
        const double yt = y0[0] + c.yt, base = yt + c.ds;
        EXPECT_TRUE(Has(segments, c.xa, base, c.xb, base, 1));          // slab bottom
        EXPECT_TRUE(Has(segments, c.xb + 7, yt - 1, c.xb + 7, base + 1, 1));  // depth dimension
        EXPECT_EQ(Has(segments, c.beamLeft, yt, c.beamLeft, y0[0] + 45, 7), c.beamLeft > 0);
    }
    row = kept;
}

// The base-slab column below the optional load-case rows: with the demo's
// thermal case (a temperature change of 20) and a time-history analysis the
// one span's table gains the rows "Thermal" and "X-/Y-Time Hist."; with or
// without them the sixth column lands on the design header, the
// maximum-moment, stress and bottom-steel lines (Ms = 0 on the run's first
// span, slab stress 0, slab area 4.52) and on no other line.
TEST_P(StripSectionScale, TheBaseSlabColumnTakesFourLines) {
    combined::LoadProjectInputs();
    common::Language.EnglishFlag = 1;
    const bool rows = GetParam();
    ASSERT_EQ(combined::Inputs.ThermalLoad, rows ? 1 : 0);
    ASSERT_EQ(combined::Inputs.SeismicAnalysisMethod == 2, rows);
    const std::vector<std::string> lines = Lines(PrintText([] { combined::PrintFoundationDesign(); }));
    std::size_t head = lines.size();
    for (std::size_t i = 0; i < lines.size() && head == lines.size(); ++i)
        if (lines[i].rfind("S1 CONTINUOUS FTG.", 0) == 0) head = i;
    ASSERT_LT(head, lines.size());
    bool thermal = false, history = false;
    std::vector<std::string> sixth;
    for (std::size_t i = head + 1; i < lines.size() && lines[i].rfind("REINF  :", 0) != 0; ++i) {
        thermal = thermal || lines[i].rfind("Thermal     ", 0) == 0;
        history = history || lines[i].rfind("Y-Time Hist.", 0) == 0;
        // The five-column lines of the design table: the label part of 21
        // characters, then five fields of 7 joined by 2 blanks (45); a sixth
        // column adds 9.
        if (lines[i].size() == 21 + 43 + 9 && lines[i].find(":") == 20) sixth.push_back(lines[i].substr(0, 7) + lines[i].substr(64));
        if (lines[i].rfind("DESIGN", 0) == 0) sixth.push_back("DESIGN" + lines[i].substr(lines[i].size() - 10));
    }
    EXPECT_EQ(thermal, rows);
    EXPECT_EQ(history, rows);
    // The first seven characters of each line, then its sixth column.
    const std::vector<std::string> want = {"DESIGN base slab", std::string("max M  ") + "     0.00", std::string("fcd (kg") + "     0.00",
                                           std::string("As     ") + "     4.52"};
    EXPECT_EQ(sixth, want);
}

INSTANTIATE_TEST_SUITE_P(LoadCaseRows, StripSectionScale, ::testing::Bool());

}  // namespace
}  // namespace dralip::test
