// The storey common reinforcement of columns and wall panels on a
// four-storey demo project whose upper storeys repeat the first: a column on
// another line is similar only when its node point lies within 0.1 m of the
// reference's, a panel only when both ends of its beam do.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "demo_results.h"
#include "virmon/rebar_options/rebar_backup.h"
#include "virmon/rebar_options/storey_common_pass.h"
#include "virmon/rebar_options/storey_common_work.h"

namespace virmon {
namespace {

using model::Model;
using VR = model::VerticalRebarRecord;

struct Bars {
    int tieDiameter, tieSpacing, legCode, extraX;
    int mainCount, mainDiameter;
    int webCount, webCode;
};

class StoreyCommonDistanceTest : public testing::Test {
protected:
    void SetUp() override {
        testing_support::OpenDemoResults(dir, {"--storeys", "4"});
        if (HasFatalFailure()) return;
        RebarBackups = RebarBackupState{};
        kept = model::BarLibraries;
        // Mesh row 5: wires of 10 mm.
        model::BarLibraries.MeshLibrary[5].MeshDiameter1 = 10;
        model::BarLibraries.MeshLibrary[5].MeshSpacing1 = 150;
        // A column of storey 3 and the column on its node in storey 4 (the
        // demo's columns grow smaller up to storey 3, then stay).
        for (std::int32_t i = 1; i <= Model.ColumnCount && ref == 0; ++i)
            if (model::MemberStorey(Model.ColumnTable[i].Number, Model.ColumnDivisor) == 3) ref = i;
        ASSERT_GT(ref, 0);
        node = model::MemberInStorey(Model.ColumnTable[ref].Number, Model.ColumnDivisor);
        for (std::int32_t i = 1; i <= Model.ColumnCount && sim == 0; ++i)
            if (Model.ColumnTable[i].Number == 4 * Model.ColumnDivisor + node) sim = i;
        ASSERT_GT(sim, 0);
        ASSERT_EQ(Model.ColumnTable[sim].SizeX, Model.ColumnTable[ref].SizeX);
        ASSERT_EQ(Model.ColumnTable[sim].SizeY, Model.ColumnTable[ref].SizeY);
        ASSERT_EQ(Model.NodeTable[node].Kind, 1);
    }
    void TearDown() override {
        model::BarLibraries = kept;
        rt::Files.CloseAll();
    }
    static void Put(std::int32_t c, const Bars& b) {
        VR r;
        rt::Get(model::VerticalRebarFileNo, c, r);
        r.Set(VR::TieDiameter, static_cast<std::int16_t>(b.tieDiameter));
        r.Set(VR::TieSpacing, static_cast<std::int16_t>(b.tieSpacing));
        r.Set(VR::TieLegCode, static_cast<std::int16_t>(b.legCode));
        r.Set(VR::ExtraLegsX, static_cast<std::int16_t>(b.extraX));
        r.Set(VR::ExtraLegsY, std::int16_t{0});
        r.Set(VR::MainBarCount, static_cast<std::int16_t>(b.mainCount));
        r.Set(VR::MainBarDiameter, static_cast<std::int16_t>(b.mainDiameter));
        r.Set(VR::WebBarCount, static_cast<std::int16_t>(b.webCount));
        r.Set(VR::WebBarCode, static_cast<std::int16_t>(b.webCode));
        r.Set(VR::CommonSourceMember, std::int16_t{0});
        r.Set(VR::CommonChangeMarks, std::int16_t{0});
        rt::Put(model::VerticalRebarFileNo, c, r);
    }
    static VR Read(std::int32_t c) {
        VR r;
        rt::Get(model::VerticalRebarFileNo, c, r);
        return r;
    }
    static void ExpectBars(const VR& r, const Bars& b, const char* name) {
        EXPECT_EQ(r.Get(VR::TieDiameter), b.tieDiameter) << name;
        EXPECT_EQ(r.Get(VR::TieSpacing), b.tieSpacing) << name;
        EXPECT_EQ(r.Get(VR::TieLegCode), b.legCode) << name;
        EXPECT_EQ(r.Get(VR::ExtraLegsX), b.extraX) << name;
        EXPECT_EQ(r.Get(VR::MainBarCount), b.mainCount) << name;
        EXPECT_EQ(r.Get(VR::MainBarDiameter), b.mainDiameter) << name;
        EXPECT_EQ(r.Get(VR::WebBarCount), b.webCount) << name;
        EXPECT_EQ(r.Get(VR::WebBarCode), b.webCode) << name;
    }
    static StoreyCommonInputs Inputs(int rule) {
        StoreyCommonInputs in;
        in.Groups = {0, 1, 2, 3, 3};
        in.CopyRule = rule;
        in.Backup = false;
        in.Slabs = in.Beams = false;
        return in;
    }
    testing_support::TempFolder dir;
    model::BarLibraryState kept;
    std::int32_t ref = 0, sim = 0, node = 0;
};

// The reference (storey 3) 4Ø20 with ties Ø8/10 code 23 (t = 7, 35.19)
// and 8 wires of mesh row 5 (6.28); the column above it 4Ø16 (8.04), ties
// Ø10/10 code 0 (t = 2, 15.71), web 4Ø12 (4.52): similar, it takes all
// three. Moved onto another column line on a node of the same X axis but
// another Y axis (same X, a bay away in Y), it is not similar to the
// reference: it keeps its bars and is visited only by the storey-3 column
// standing at its new point, whose bars are all smaller (ties Ø8/20 code 0:
// 2·64·100/(127.3·20) = 5.03; 4Ø12 = 4.52; web 2Ø12 = 2.26): nothing taken.
TEST_F(StoreyCommonDistanceTest, AColumnLineOnAnotherPointIsNotSimilar) {
    const Bars large{8, 10, 23, 0, 4, 20, 8, 10005}, small{10, 10, 0, 0, 4, 16, 4, 12}, least{8, 20, 0, 0, 4, 12, 2, 12};
    const model::NodeEntry& own = Model.NodeTable[node];
    const float x = common::AxisCrossX(own.XAxisId, own.YAxisId), y = common::AxisCrossY(own.XAxisId, own.YAxisId);
    std::int32_t yAxis = 0, there = 0;
    for (std::int32_t n = 1; n <= 10001 && yAxis == 0; ++n) {
        const model::NodeEntry& e = Model.NodeTable[n];
        if (e.Kind == 0 || e.XAxisId != own.XAxisId || e.YAxisId == own.YAxisId) continue;
        const float xn = common::AxisCrossX(e.XAxisId, e.YAxisId), yn = common::AxisCrossY(e.XAxisId, e.YAxisId);
        if (std::fabs(xn - x) < 0.01f && common::Hypot(xn - x, yn - y) > 0.1f) {
            yAxis = e.YAxisId;
            there = n;
        }
    }
    ASSERT_GT(yAxis, 0);
    std::int32_t neighbour = 0;
    for (std::int32_t c = 1; c <= Model.ColumnCount && neighbour == 0; ++c)
        if (Model.ColumnTable[c].Number == 3 * Model.ColumnDivisor + there) neighbour = c;
    std::int32_t other = 0;
    for (std::int32_t n = 1; n <= 10001 && other == 0; ++n)
        if (Model.NodeTable[n].Kind == 0 && Model.NodeTable[n].XAxisId == 0) other = n;
    ASSERT_GT(other, 0);
    Model.NodeTable[other] = Model.NodeTable[node];
    Model.NodeTable[other].YAxisId = yAxis;
    const std::int32_t keptNumber = Model.ColumnTable[sim].Number;
    Model.ColumnTable[sim].Number = 4 * Model.ColumnDivisor + other;
    Put(ref, large);
    Put(sim, small);
    ASSERT_GT(neighbour, 0);
    Put(neighbour, least);
    ArrangeStoreyCommonRebar(Inputs(0));
    ExpectBars(Read(sim), small, "other line, other point");
    EXPECT_NE(Read(sim).Get(VR::CommonSourceMember), ref);
    EXPECT_EQ(Read(sim).Get(VR::CommonSourceMember), neighbour);
    EXPECT_EQ(Read(sim).Get(VR::CommonChangeMarks), 0);

    // Back on its own point (the other line kept): similar again.
    Model.NodeTable[other].YAxisId = Model.NodeTable[node].YAxisId;
    ArrangeStoreyCommonRebar(Inputs(0));
    ExpectBars(Read(sim), large, "other line, same point");
    EXPECT_EQ(Read(sim).Get(VR::CommonSourceMember), ref);
    Model.ColumnTable[sim].Number = keptNumber;
}

// A panel of storey 3 with ties Ø10 (shear steel 8.0) and the panel on the
// same beam line in storey 4 with Ø8 (5.0): similar, it takes Ø10 (8.0 >
// 5.0), its source the reference's beam. With its beam's end axis moved to
// the end of another beam of that line (the start kept), it is not similar.
TEST_F(StoreyCommonDistanceTest, APanelWhoseEndLiesElsewhereIsNotSimilar) {
    using VM = model::VerticalMemberRecord;
    const std::int32_t panels = model::ResultFiles.PanelRecordCount;
    ASSERT_GT(panels, 0);
    auto beamOf = [](std::int32_t p) {
        VM m;
        rt::Get(model::PanelFileNo, p, m);
        return static_cast<std::int32_t>(m.Get(VM::PanelLink));
    };
    std::int32_t a = 0, b = 0;
    for (std::int32_t p = 1; p <= panels && a == 0; ++p)
        if (model::MemberStorey(Model.BeamTable[beamOf(p)].Number, Model.BeamDivisor) == 3) a = p;
    ASSERT_GT(a, 0);
    const model::BeamEntry& rb = Model.BeamTable[beamOf(a)];
    for (std::int32_t p = 1; p <= panels && b == 0; ++p) {
        const model::BeamEntry& e = Model.BeamTable[beamOf(p)];
        if (model::MemberStorey(e.Number, Model.BeamDivisor) == 4 && e.LineAxis == rb.LineAxis && e.StartAxis == rb.StartAxis &&
            e.EndAxis == rb.EndAxis)
            b = p;
    }
    ASSERT_GT(b, 0);
    const float x2 = common::AxisCrossX(rb.LineAxis, rb.EndAxis), y2 = common::AxisCrossY(rb.LineAxis, rb.EndAxis);
    std::int32_t endAxis = 0;
    for (std::int32_t k = 1; k <= Model.BeamCount && endAxis == 0; ++k) {
        const model::BeamEntry& e = Model.BeamTable[k];
        if (e.LineAxis != rb.LineAxis || e.EndAxis == rb.EndAxis) continue;
        if (common::Hypot(common::AxisCrossX(rb.LineAxis, e.EndAxis) - x2, common::AxisCrossY(rb.LineAxis, e.EndAxis) - y2) > 0.1f)
            endAxis = e.EndAxis;
    }
    ASSERT_GT(endAxis, 0);
    auto set = [](std::int32_t p, int diameter, float area) {
        VR r;
        rt::Get(model::PanelRebarFileNo, p, r);
        r.Set(VR::TieDiameter, static_cast<std::int16_t>(diameter));
        r.Set(VR::ShearSteelArea, area);
        r.Set(VR::CommonSourceMember, std::int16_t{0});
        r.Set(VR::CommonChangeMarks, std::int16_t{0});
        rt::Put(model::PanelRebarFileNo, p, r);
    };
    auto read = [](std::int32_t p) {
        VR r;
        rt::Get(model::PanelRebarFileNo, p, r);
        return r;
    };
    StoreyCommonInputs in = Inputs(0);
    in.Slabs = in.Beams = false;
    model::BeamEntry& sb = Model.BeamTable[beamOf(b)];
    const std::int32_t keptEnd = sb.EndAxis;
    sb.EndAxis = endAxis;
    set(a, 10, 8.0f);
    set(b, 8, 5.0f);
    ArrangeStoreyCommonRebar(in);
    EXPECT_EQ(read(b).Get(VR::TieDiameter), 8);
    EXPECT_EQ(read(b).Get(VR::CommonSourceMember), 0);
    EXPECT_EQ(read(b).Get(VR::CommonChangeMarks), 0);

    sb.EndAxis = keptEnd;
    set(b, 8, 5.0f);
    ArrangeStoreyCommonRebar(in);
    EXPECT_EQ(read(b).Get(VR::TieDiameter), 10);
    EXPECT_EQ(read(b).Get(VR::CommonSourceMember), beamOf(a));
}

}  // namespace
}  // namespace virmon
