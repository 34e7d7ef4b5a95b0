// The gross and bar areas of rectangular and circular vertical members from
// their four bar values, worked by hand.

#include "engineering/design/column_bar_areas.h"

#include <gtest/gtest.h>

#include "model/libraries/libraries.h"

namespace engineering {
namespace {

using VR = model::VerticalRebarRecord;

// The record's end bars (count, diameter) and side bars (count, diameter or
// mesh code), in this order.
constexpr decltype(VR::MainBarCount) BarFields[4] = {VR::MainBarCount, VR::MainBarDiameter, VR::WebBarCount,
                                                     VR::WebBarCode};

// Mesh entry 1: wires of 8 mm at 150 mm, 2 a place. Over the longer side
// of 60 cm: Int(60/15) x 2 = 8 side bars of 8 mm.
TEST(ColumnBarAreas, RectanglesCirclesAndMeshSides) {
    model::BarLibraries = model::BarLibraryState{};
    model::MeshEntry& mesh = model::BarLibraries.MeshLibrary[1];
    mesh.MeshSpacing1 = 150, mesh.MeshDiameter1 = 8, mesh.BarsPerPlace1 = 2;
    const struct {
        const char* name;
        bool circle;
        int b, h;
        int bars[4];
        double f, As, Ac;
    } cases[] = {
        // 2 x 0.00785 x (3 x 256 + 2 x 196) = 18.212
        {"30 x 60, 3 of 16 and 2 of 14", false, 30, 60, {3, 16, 2, 14}, 1, 18.212, 1800},
        // (4 x 256 + 2 x 196) x 2 x 0.00785 = 22.2312
        {"30 x 60, 4 of 16 and 2 of 14", false, 30, 60, {4, 16, 2, 14}, 1, 22.2312, 1800},
        // the same less 10 %: 0.9 x 22.2312 = 20.00808
        {"with a loss factor of 0.9", false, 30, 60, {4, 16, 2, 14}, 0.9, 20.00808, 1800},
        // 2 x 0.00785 x (3 x 256 + 8 x 64) = 20.096
        {"a mesh web", false, 30, 60, {3, 16, 0, 10001}, 1, 20.096, 1800},
        // a mesh entry without its place in the library: no side bars
        {"a mesh beyond the library", false, 30, 60, {3, 16, 5, 12000}, 1, 12.0576, 1800},
        // 8 x 0.00785 x 400 = 25.12, 50 x 3.14 x 50 / 4 = 1962.5; no side bars
        {"a circle of 50 with 8 of 20", true, 50, 0, {8, 20, 6, 14}, 1, 25.12, 1962.5},
    };
    for (const auto& c : cases) {
        VR r;
        for (int i = 0; i < 4; ++i) r.Set(BarFields[i], static_cast<std::int16_t>(c.bars[i]));
        const ColumnBarAreas a = RectOrCircleBarAreas(c.circle, c.b, c.h, r, c.f);
        EXPECT_NEAR(a.Steel, c.As, 1e-9) << c.name;
        EXPECT_NEAR(a.Concrete, c.Ac, 1e-9) << c.name;
    }
    model::BarLibraries = model::BarLibraryState{};
}

}  // namespace
}  // namespace engineering
