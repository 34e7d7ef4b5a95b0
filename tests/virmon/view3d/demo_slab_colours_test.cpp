// The demo's slabs in the 3D view: an insufficient slab is drawn in its own
// colour and, in a full build, its list is marked; a catalogue slab of the
// 300 systems is grey.

#include <gtest/gtest.h>

#include <cmath>

#include "model/project/project_save.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "tests/virmon/view3d/frame_solids_fixture.h"
#include "virmon/view3d/frame_geometry_services.h"

namespace {

using namespace virmon;

class DemoSlabColours : public FrameSolidsTest {
protected:
    void SetUp() override {
        FrameSolidsTest::SetUp();
        ASSERT_TRUE(testing_support::OpenDemoProject(folder, {"--variety"}));
        Scene.View3DOptions = OptFloorDrawing;
    }
    void TearDown() override { rt::CloseAll(); }
    // The top face's colour over its brightness, and whether the list was
    // marked, of slab `row` in a full build.
    struct Built {
        double r = 0, g = 0, b = 0;
        bool marked = false;
    };
    static Built Build(int row) {
        // A scene build starts with no list marked.
        for (ListRecord& r : Scene.Lists) r.Insufficient = false;
        ScopedGlRecorder rec;
        std::int32_t counter = 0;
        BuildSlabList(counter, 0);
        Built out;
        const std::int32_t id = KeptSlabList(row);
        if (id < 1) return out;
        out.marked = ListRecordOf(id).Insufficient;
        // The calls of that list: its first colour is the top face's.
        bool inList = false;
        for (const GlCall& c : rec.Recorder.Calls) {
            if (c.Name == "NewList") inList = c.Ints[0] == id;
            if (inList && c.Name == "Color") {
                out.r = c.Reals[0], out.g = c.Reals[1], out.b = c.Reals[2];
                break;
            }
        }
        return out;
    }
    static std::int32_t KeptSlabList(int row) {
        for (std::int32_t id = 1; id < static_cast<std::int32_t>(Scene.Lists.size()); ++id)
            if (Scene.Lists[static_cast<std::size_t>(id)].Kind == PickKind::Slab && Scene.Lists[static_cast<std::size_t>(id)].Row == row)
                return id;
        return 0;
    }
    static int Slab(std::uint8_t kind, int hundreds) {
        for (int k = 1; k <= model::Model.FloorCount; ++k) {
            const auto& e = model::Model.FloorTable[k];
            if (e.V25 == kind && (hundreds < 0 || e.V30 / 100 == hundreds)) return k;
        }
        return 0;
    }
};

TEST_F(DemoSlabColours, AnInsufficientSlabHasItsColourAndItsListIsMarked) {
    const int row = Slab(0, -1);
    ASSERT_GT(row, 0);
    // The slab as the checks list it.
    auto& save = model::SaveState;
    save.InsufficientMemberList[++save.InsufficientMemberCount] = {1000000 + model::Model.FloorTable[row].Number, 1};
    View3D.InsufficientMode = true;
    const Built b = Build(row);
    EXPECT_TRUE(b.marked);
    ASSERT_GT(b.r, 0);
    EXPECT_NEAR(b.g / b.r, 0.5 / 0.8, 1e-5);
    EXPECT_NEAR(b.b / b.r, 1.0, 1e-5);
    // Without the insufficient view: the slab colour, no mark.
    View3D.InsufficientMode = false;
    const Built plain = Build(row);
    EXPECT_FALSE(plain.marked);
    EXPECT_GT(std::abs(plain.g / plain.r - 0.5 / 0.8), 1e-3);
}

TEST_F(DemoSlabColours, ACatalogueSlabOfThe300SystemsIsGrey) {
    const int grey = Slab(2, 3), other = Slab(2, 1);
    ASSERT_GT(grey, 0);
    ASSERT_GT(other, 0);
    const Built g = Build(grey), o = Build(other);
    ASSERT_GT(g.r, 0);
    EXPECT_NEAR(g.g / g.r, 1.0, 1e-5);
    EXPECT_NEAR(g.b / g.r, 1.0, 1e-5);
    const GlColour slab = Scene.GlColourTable[GlSlab];
    EXPECT_NEAR(o.g / o.r, slab.Green / slab.Red, 1e-5);
}

}  // namespace
