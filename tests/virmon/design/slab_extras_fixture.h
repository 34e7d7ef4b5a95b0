#pragma once
// Slabs on a plan grid for the slab group, edge and area tests: X axes
// 1001.. at x = 0, 5, 10, ... and Y axes 2001.. at y = 0, 4, 8, ...; a slab
// in bay (a, b) spans X axes a, a + 1 and Y axes b, b + 1 (5 x 4 m).

#include <gtest/gtest.h>

#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "virmon/design/slab_links.h"

namespace virmon::test {

class SlabGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::Model = model::ProjectModel{};
        model::SeismicResults = model::SeismicResultsState{};
        common::Axes = common::AxisState{};
        SlabLinks = SlabLinkState{};
        model::Model.SlabDivisor = 1000;
        model::Model.StoreyCount = 3;
        for (int k = 1; k <= 200; ++k) {
            common::Axes.XAxisTable[k].Coefficient2 = static_cast<float>(5 * (k - 1));
            common::Axes.YAxisTable[k].Coefficient2 = static_cast<float>(4 * (k - 1));
        }
    }

    // Slab `i` on `storey` in bay (a, b) of kind `kind`.
    static void AddSlab(int i, int storey, int a, int b, int kind = 0) {
        model::FloorEntry& f = model::Model.FloorTable[i];
        f.Number = storey * 1000 + i;
        f.V9 = static_cast<std::int16_t>(1000 + a);
        f.V10 = static_cast<std::int16_t>(1001 + a);
        f.V11 = static_cast<std::int16_t>(2000 + b);
        f.V12 = static_cast<std::int16_t>(2001 + b);
        f.V25 = static_cast<std::uint8_t>(kind);
        if (model::Model.FloorCount < i) model::Model.FloorCount = i;
    }

    // Every edge supported by member 1.
    static void SupportAll(int i) {
        for (int k = 0; k < 4; ++k) SlabLinks.Slabs[i].Support[k] = 1;
    }

    // s1 and s2 linked across the edge `e1` of s1 and `e2` of s2, without a support.
    static void Join(int s1, SlabEdge e1, int s2, SlabEdge e2) {
        SlabLinks.Slabs[s1].Neighbour[e1] = s2;
        SlabLinks.Slabs[s1].Support[e1] = 0;
        SlabLinks.Slabs[s2].Neighbour[e2] = s1;
        SlabLinks.Slabs[s2].Support[e2] = 0;
    }
};

}  // namespace virmon::test
