// Every list of the demo's 3D scene that the view keeps holds exactly the
// calls its builder made, argument for argument and bit for bit: the real
// GL facade's copy of each list, made while the scene is built in slices
// (on the helper thread) and while it is built at once (in the view's
// context), against the same scene built through a recorder.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>

#include "tests/tools/startup/startup_fixture.h"
#include "tests/tools/startup/view3d_steps.h"
#include "tools/demo/demo_building.h"
#include "virmon/report/report_window.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/list_batches.h"
#include "virmon/view3d/scene_slices.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view3d_window.h"
#include "virmon/view3d/view_driver.h"

namespace virmon::test {
namespace {

std::uint32_t Bits(float f) {
    std::uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

// The calls of one list as the recorder saw them.
using RecordedList = std::vector<GlCall>;

// Where the kept copy of a list first differs from the recorded calls
// (empty: nowhere). The recorder keeps a colour of three channels with a
// fourth of 1, and the real facade keeps neither the two-sided light model
// nor the clear colour in a list.
std::string FirstDifference(const std::vector<std::uint8_t>& codes, const std::vector<float>& args,
                            const RecordedList& recorded) {
    std::size_t k = 0, a = 0;
    auto name = [](std::uint8_t code) -> std::string {
        switch (code) {
            case ListBatches::CallList: return "CallList";
            case ListBatches::Begin: return "Begin";
            case ListBatches::End: return "End";
            case ListBatches::Vertex: return "Vertex";
            case ListBatches::Normal: return "Normal";
            case ListBatches::Color3:
            case ListBatches::Color4: return "Color";
            case ListBatches::LineWidth: return "LineWidth";
            case ListBatches::PolygonMode: return "PolygonMode";
            case ListBatches::Enable: return "Enable";
            case ListBatches::Disable: return "Disable";
            case ListBatches::BlendFunc: return "BlendFunc";
            case ListBatches::CullFace: return "CullFace";
            case ListBatches::PushMatrix: return "PushMatrix";
            case ListBatches::PopMatrix: return "PopMatrix";
            case ListBatches::Translate: return "Translate";
            case ListBatches::PushName: return "PushName";
            case ListBatches::LoadName: return "LoadName";
            default: return "?";
        }
    };
    for (const GlCall& c : recorded) {
        if (c.Name == "LightModelTwoSide" || c.Name == "ClearColor") continue;
        const std::string at = "call " + std::to_string(k) + " (" + c.Name + ")";
        if (k >= codes.size()) return at + ": not kept";
        const std::uint8_t code = codes[k];
        if (name(code) != c.Name) return at + ": kept as " + name(code);
        const int n = ListBatches::ArgCount(code);
        if (a + static_cast<std::size_t>(n) > args.size()) return at + ": arguments missing";
        if (c.Name == "Color") {
            for (int i = 0; i < n; ++i)
                if (Bits(args[a + i]) != Bits(static_cast<float>(c.Reals[static_cast<std::size_t>(i)])))
                    return at + ": channel " + std::to_string(i);
            if (code == ListBatches::Color3 && c.Reals[3] != 1) return at + ": kept without its alpha";
        } else if (!c.Reals.empty()) {
            if (c.Reals.size() != static_cast<std::size_t>(n)) return at + ": argument count";
            for (int i = 0; i < n; ++i)
                if (Bits(args[a + i]) != Bits(static_cast<float>(c.Reals[static_cast<std::size_t>(i)])))
                    return at + ": argument " + std::to_string(i);
        } else {
            if (c.Ints.size() != static_cast<std::size_t>(n)) return at + ": argument count";
            for (int i = 0; i < n; ++i)
                if (Bits(args[a + i]) != static_cast<std::uint32_t>(c.Ints[static_cast<std::size_t>(i)]))
                    return at + ": argument " + std::to_string(i);
        }
        ++k;
        a += static_cast<std::size_t>(n);
    }
    if (k != codes.size()) return "kept " + std::to_string(codes.size() - k) + " calls more";
    if (a != args.size()) return "kept arguments left over";
    return {};
}

class DemoView3DKeptCallsTest : public StartupFixture {
protected:
    // Several batches of lists.
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.storeys = 12;
        spec.baysX = 6;
        spec.baysY = 5;
        return spec;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        ASSERT_EQ(Start(), StartOutcome::Started);
        CloseReportWindow();
        OpenView3DAt640By480();
        ASSERT_NE(Driver(), nullptr);
    }
    void TearDown() override {
        CloseView3D();
        StartupFixture::TearDown();
    }
    static CXXX* Driver() { return View3DWindow() ? View3DWindow()->Driver() : nullptr; }

    // Builds the view's scene anew (in slices or at once) and compares every
    // list the view kept with the same scene built through a recorder.
    // `fresh`: the batches forget the lists of the scenes built before.
    void ExpectKeptAsRecorded(bool inSlices, bool fresh = true) {
        if (fresh) SceneBatches().Reset(nullptr);
        View3D.ViewState = 2;
        View3DWindow()->Restart(inSlices);
        EXPECT_EQ(SlicedBuildPending(), inSlices);
        FinishView3DScene();
        const std::int32_t count = Driver()->ListCount();
        ASSERT_GT(count, 2 * ListBatches::ListsPerBatch);
        std::vector<GlCall> calls;
        {
            ScopedGlRecorder rec;
            std::int32_t counter = 1;
            BuildScene(counter);
            ASSERT_EQ(counter, count);
            calls = std::move(rec.Recorder.Calls);
        }
        std::vector<RecordedList> lists(static_cast<std::size_t>(count) + 1);
        std::vector<char> opened(lists.size(), 0);
        std::int64_t open = -1;
        for (GlCall& c : calls) {
            if (c.Name == "NewList") {
                open = c.Ints[0];
                ASSERT_GE(open, 1);
                ASSERT_LE(open, count);
                opened[static_cast<std::size_t>(open)] = 1;
                lists[static_cast<std::size_t>(open)].clear();
            } else if (c.Name == "EndList") {
                open = -1;
            } else if (open >= 1) {
                lists[static_cast<std::size_t>(open)].push_back(std::move(c));
            }
        }
        const ListBatches& kept = SceneBatches();
        std::int64_t compared = 0, vertices = 0;
        for (std::int32_t id = 1; id <= count; ++id) {
            const auto i = static_cast<std::size_t>(id);
            EXPECT_EQ(kept.Kept(id), opened[i] != 0) << "list " << id;
            if (!opened[i]) continue;
            const std::vector<std::uint8_t> codes = kept.KeptCodes(id);
            EXPECT_EQ(FirstDifference(codes, kept.KeptArgs(id), lists[i]), "") << "list " << id;
            for (std::uint8_t code : codes) vertices += code == ListBatches::Vertex;
            ++compared;
        }
        EXPECT_GT(compared, 2 * ListBatches::ListsPerBatch);
        EXPECT_GT(vertices, 20 * compared);
    }
};

TEST_F(DemoView3DKeptCallsTest, EveryKeptListHoldsTheCallsItsBuilderMade) {
    ExpectKeptAsRecorded(true);
    ExpectKeptAsRecorded(false);
}

// With translucent floors and walls and brick walls the lists switch
// blending and polygon modes on and off and set colours of four channels.
TEST_F(DemoView3DKeptCallsTest, KeptListsOfTranslucentFloorsAndWallsHoldTheCallsTheirBuildersMade) {
    Scene.View3DOptions |= OptFloorDrawing | OptBrickDrawing | OptTransparentFloor | OptTransparentBrick |
                           OptPaneDrawing | OptBeamTopFace;
    ExpectKeptAsRecorded(true);
    ExpectKeptAsRecorded(false);
}

// Scenes built again in the same context keep their lists where the kept
// copies of the scenes before them lie: the same scene again changes no
// list and keeps no call more, and scenes whose floors and walls change
// look (new copies after the old ones, the store grown and compacted under
// them) keep every list as made.
TEST_F(DemoView3DKeptCallsTest, ScenesBuiltAgainInTheSameContextKeepEveryListAsMade) {
    ExpectKeptAsRecorded(true);
    const std::size_t calls = SceneBatches().KeptCalls();
    const std::int64_t unchanged = SceneBatches().ListsUnchanged();
    ExpectKeptAsRecorded(false, false);
    EXPECT_EQ(SceneBatches().KeptCalls(), calls);
    EXPECT_GE(SceneBatches().ListsUnchanged() - unchanged, 2 * ListBatches::ListsPerBatch);
    Scene.View3DOptions |= OptFloorDrawing | OptBrickDrawing | OptTransparentFloor | OptTransparentBrick |
                           OptPaneDrawing | OptBeamTopFace;
    for (int k = 0; k < 3; ++k) {
        Scene.View3DOptions ^= OptTransparentFloor | OptTransparentBrick;
        ExpectKeptAsRecorded(k % 2 == 0, false);
    }
}

}  // namespace
}  // namespace virmon::test
