// The storey common reinforcement of columns on a four-storey demo project
// whose upper storeys repeat the first: the tie measure with its legs, the
// two bar groups of rectangular and circular columns (a welded-mesh web
// counted by its wire diameter), and which columns are similar.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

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

class StoreyCommonColumnsTest : public testing::Test {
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

// The reference (storey 3) against the column above it (storey 4), rule 0.
// Ties: t = T + U + extra legs + 2 legs, area t · d² · 100 / (127.3 · s):
//   Ø8/10 code 23: t = 2 + 3 + 2 = 7, 7 · 64 · 100 / 1273 = 35.19;
//   Ø10/10 code 0: t = 2, 2 · 100 · 100 / 1273 = 15.71 < 35.19 -> takes Ø8/10/23;
//   Ø10/10 code 22 with one extra leg: t = 7, 54.99 >= 35.19 -> keeps its ties.
// First group: 4Ø20 = 12.57 against 4Ø16 = 8.04 -> takes 4Ø20;
//   4Ø16 against 5Ø16 = 10.05 -> keeps.
// Second group: 8 wires of mesh row 5 (Ø10) = 8 · 100 / 127.3 = 6.28;
//   4Ø12 = 4.52 -> takes the mesh; 6Ø12 = 6.79 (0.999 · 6.79 = 6.78 >= 6.28) -> keeps.
// A circular line (code 2) compares only the ties and the first group.
TEST_F(StoreyCommonColumnsTest, TiesAndBarGroupsByTheirAreas) {
    struct Case {
        const char* name;
        int code;
        Bars reference, similar, result;
        int marks;
    } cases[] = {
        {"all taken", 1, {8, 10, 23, 0, 4, 20, 8, 10005}, {10, 10, 0, 0, 4, 16, 4, 12}, {8, 10, 23, 0, 4, 20, 8, 10005}, 7},
        {"all kept", 1, {8, 10, 23, 0, 4, 16, 8, 10005}, {10, 10, 22, 1, 5, 16, 6, 12}, {10, 10, 22, 1, 5, 16, 6, 12}, 0},
        {"circular", 2, {8, 10, 23, 0, 4, 20, 8, 10005}, {10, 10, 0, 0, 4, 16, 4, 12}, {8, 10, 23, 0, 4, 20, 4, 12}, 3},
    };
    for (const Case& c : cases) {
        Model.NodeTable[node].Kind = c.code;
        Put(ref, c.reference);
        Put(sim, c.similar);
        ArrangeStoreyCommonRebar(Inputs(0));
        const VR s = Read(sim);
        ExpectBars(s, c.result, c.name);
        EXPECT_EQ(s.Get(VR::CommonSourceMember), ref) << c.name;
        EXPECT_EQ(s.Get(VR::CommonChangeMarks), c.marks) << c.name;
        ExpectBars(Read(ref), c.reference, c.name);
    }
    Model.NodeTable[node].Kind = 1;
}

// Similar columns: another column line whose node point is i's (within
// 0.1 m) is similar; the same line with another depth is not.
TEST_F(StoreyCommonColumnsTest, AnotherLineOnTheSamePointIsSimilarAnotherDepthIsNot) {
    const Bars large{8, 10, 23, 0, 4, 20, 8, 10005}, small{10, 10, 0, 0, 4, 16, 4, 12};
    // A free node on the same two axes as the reference's node.
    std::int32_t other = 0;
    for (std::int32_t n = 1; n <= 10001 && other == 0; ++n)
        if (Model.NodeTable[n].Kind == 0 && Model.NodeTable[n].XAxisId == 0) other = n;
    ASSERT_GT(other, 0);
    Model.NodeTable[other] = Model.NodeTable[node];
    const std::int32_t keptNumber = Model.ColumnTable[sim].Number;
    Model.ColumnTable[sim].Number = 4 * Model.ColumnDivisor + other;
    Put(ref, large);
    Put(sim, small);
    ArrangeStoreyCommonRebar(Inputs(0));
    ExpectBars(Read(sim), large, "other line, same point");
    EXPECT_EQ(Read(sim).Get(VR::CommonSourceMember), ref);
    Model.ColumnTable[sim].Number = keptNumber;

    // The same line, 5 cm deeper: not similar, nothing written.
    auto keptDepth = Model.ColumnTable[sim].SizeY;
    Model.ColumnTable[sim].SizeY = static_cast<decltype(keptDepth)>(keptDepth + 5);
    Put(sim, small);
    ArrangeStoreyCommonRebar(Inputs(0));
    ExpectBars(Read(sim), small, "deeper");
    EXPECT_EQ(Read(sim).Get(VR::CommonSourceMember), 0);
    Model.ColumnTable[sim].SizeY = keptDepth;
}

}  // namespace
}  // namespace virmon
