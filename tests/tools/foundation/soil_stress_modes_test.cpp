// The project's soil stress mode on the demo's foundation sheets, each mode a
// demo variant of the project text header read through the viewer's
// start-up: the allowable-stress check (group 12 value 1 is 0), the design
// combinations of the code table (1), and with them the vertical earthquake
// of the vertical modal mode (group 10 value 9 is 1) with an SDS of 1.25
// (group 11 value 2). The largest soil stress
// of the overloaded continuous footing span and the column of the first
// single footing's table at its left edge against the ".ZEM" records read
// here on their own.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/foundation/continuous_foundation_sheet.h"
#include "virmon/foundation/continuous_sheet_work.h"
#include "virmon/foundation/single_footing_sheet.h"

namespace virmon::test {
namespace {

using FR = model::FoundationRecord;
using model::SoilRecord;

class SoilStressModesOnDemo : public StartupFixture, public ::testing::WithParamInterface<const char*> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.foundationChapters = s.foundationChecks = true;
        s.headerValues = GetParam();
        return s;
    }
    // The k-th record of the kind.
    static std::int32_t RecordOf(int kind, int k) {
        for (std::int32_t n = 1; n <= ResultFiles.FoundationRecordCount; ++n) {
            FR r;
            rt::Get(FoundationFileNo, n, r);
            if (r.Get(FR::FoundationKind) == kind && --k == 0) return n;
        }
        return 0;
    }
    // The joint's stress record and its last record of `direction` before
    // it, straight from the file.
    static bool JointRecords(std::int32_t joint, int direction, SoilRecord& a, SoilRecord& b) {
        const long long count = rt::LOF(SoilFileNo) / static_cast<long long>(SoilRecord::Size);
        for (long long k = 1; k <= count; ++k) {
            SoilRecord x;
            rt::Get(SoilFileNo, k, x);
            if (x.Get(SoilRecord::Joint) != joint) continue;
            if (x.Get(SoilRecord::Direction) == direction) b = x;
            if (x.Get(SoilRecord::Direction) == 3) {
                a = x;
                return true;
            }
        }
        return false;
    }
    // The dead, live, soil push, governing earthquake and governing wind
    // values of a joint with `lever` m of its gradient: axis value and lever
    // part of each.
    struct Parts {
        double g, mg, q, mq, s, ms, e, me, w, mw;
    };
    static Parts PartsOf(const SoilRecord& a, const SoilRecord& b, double lever) {
        const auto p = [&](int k) { return std::fabs(double(a.Get(SoilRecord::Values, k))); };
        const auto m = [&](int k) { return std::fabs(double(b.Get(SoilRecord::Values, k))) * lever; };
        Parts r{p(1), m(1), p(2), m(2), p(8), m(8), 0, 0, 0, 0};
        for (int k = 9; k <= 12; ++k)
            if (float(p(k) + m(k)) > float(r.e + r.me)) r.e = p(k), r.me = m(k);
        for (int k = 13; k <= 14; ++k)
            if (float(p(k) + m(k)) > float(r.w + r.mw)) r.w = p(k), r.mw = m(k);
        return r;
    }
};

TEST_P(SoilStressModesOnDemo, TheSheetsFollowTheProjectsSoilStressMode) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::string variant = GetParam();
    const bool combinations = variant.find("12.1=1") != std::string::npos;
    const bool vertical = variant.find("10.9=1") != std::string::npos;
    const double ko = Model.SubgradeModulus, sds = Model.SpectralAccelerationS;
    ASSERT_GT(ko, 0);
    if (vertical) {
        ASSERT_NEAR(sds, 1.25, 1e-6);
    }

    // The continuous footing's overloaded span.
    const std::int32_t span = RecordOf(model::ContinuousFootingKind, 2);
    ASSERT_GT(span, 0);
    DrawContinuousFoundationSheet(span);
    const FoundationSheetValues& v = ContinuousSheet.Values;
    EXPECT_EQ(v.UseLoadCombinationTable, combinations ? 1 : 0);
    EXPECT_EQ(v.VerticalSeismicMode, vertical ? 1 : 0);
    FR r;
    rt::Get(FoundationFileNo, span, r);
    const double plate = ContinuousSheet.PlateDistance;
    ASSERT_GT(plate, 0);
    const int direction = r.Get(FR::X2) - r.Get(FR::X1) >= r.Get(FR::Y2) - r.Get(FR::Y1) ? 1 : 2;
    const model::CodeTableState& table = model::CodeTables;
    if (combinations) {
        ASSERT_GT(table.CodeRowCount, 0);
    }
    double expected = 0;
    for (const std::int32_t joint : {std::int32_t(r.Get(FR::StartJoint)), std::int32_t(r.Get(FR::EndJoint))}) {
        SoilRecord a, b;
        ASSERT_TRUE(JointRecords(joint, direction, a, b)) << joint;
        const Parts p = PartsOf(a, b, plate);
        if (!combinations) {
            const double s1 = (p.g + p.q + p.s + p.mg + p.mq + p.ms) * ko;
            const bool seismic = float(p.w + p.mw) < float(p.e + p.me);
            const double s2 =
                (s1 + (seismic ? p.e + p.me : p.w + p.mw) * ko) / (1 + (seismic ? v.SeismicStressIncrease : v.WindStressIncrease));
            expected = std::max({expected, s1, s2});
            continue;
        }
        const double G = p.g + p.mg, Q = p.q + p.mq, S = p.s + p.ms, W = p.w + p.mw;
        const double E = p.e + p.me + (vertical ? 0.2 * sds * G : 0);
        for (std::int32_t i = 1; i <= std::min(table.CodeRowCount, 30); ++i) {
            const auto& k = table.LoadFactorTable[i];
            expected = std::max(expected, (G * k[1] + Q * k[2] + S * k[3] + E * k[4] + W * k[5]) * ko);
        }
    }
    ASSERT_GT(expected, 0);
    EXPECT_NEAR(ContinuousSheet.SigmaMax, expected, 1e-6 * expected);

    // The first single footing: its column at the left edge.
    const std::int32_t footing = RecordOf(model::SingleFootingKind, 1);
    ASSERT_GT(footing, 0);
    DrawSingleFootingSheet(footing);
    const SingleSheetWork& w = SingleSheet;
    const double left = w.Edges.Left;
    ASSERT_GT(left, 0);
    SoilRecord a, b;
    ASSERT_TRUE(JointRecords(w.Joint, 2, a, b));
    const Parts p = PartsOf(a, b, left);
    const FootingSoilColumn c = FootingSoilStressColumn(w.Soil, w.Joint, 2, left, w.Values);
    ASSERT_TRUE(c.Found);
    if (!combinations) {
        // The values under the column, the lever part only choosing the slots.
        EXPECT_NEAR(c.G, p.g, 1e-9);
        EXPECT_NEAR(c.Q, p.q, 1e-9);
        EXPECT_NEAR(c.E, p.e, 1e-9);
        EXPECT_NEAR(c.W, p.w, 1e-9);
    } else {
        EXPECT_NEAR(c.G, p.g + p.mg, 1e-9);
        EXPECT_NEAR(c.Q, p.q + p.mq, 1e-9);
        EXPECT_NEAR(c.E, p.e + p.me + (vertical ? 0.2 * sds * (p.g + p.mg) : 0), 1e-9);
        EXPECT_NEAR(c.W, p.w + p.mw, 1e-9);
    }
    // The earthquake of the vertical modal mode weighs on the footing.
    if (vertical) {
        EXPECT_GT(c.E, p.e + p.me);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, SoilStressModesOnDemo, ::testing::Values("", "12.1=1", "12.1=1 10.9=1 11.2=1.25"));

}  // namespace
}  // namespace virmon::test
