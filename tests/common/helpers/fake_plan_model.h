/*
 * Implements PlanModelPort over public tables that a test fills before it runs a helper. Records
 * are found by index through At, nodes by their number. The axes are not held here: SetXAxis and
 * SetYAxis write the global Axes tables, and CopyNodeWithOffset reads and writes those same
 * tables, so a test that uses them has to reset Axes itself.
 */
#pragma once
// A plan model for the tests of the plan outline helpers: tables held in
// vectors, and the plan services worked out the simple way.

#include <cmath>
#include <map>
#include <vector>

#include "common/helpers/axis_state.h"
#include "common/helpers/plan_model_port.h"

namespace common::test {

class FakePlanModel : public PlanModelPort {
public:
    struct Node {
        std::int32_t xAxis = 0, yAxis = 0;
    };

    std::vector<BeamPlanData> beams{BeamPlanData{}};  // index 0 unused
    std::map<std::int32_t, Node> nodes;
    std::vector<SingleFootingData> singles{SingleFootingData{}};
    std::vector<FootingLayout> layouts{FootingLayout{}};
    std::vector<ContinuousFootingData> continuous{ContinuousFootingData{}};
    std::vector<TieBeamData> ties{TieBeamData{}};
    std::vector<SlabFoundationData> slabs{SlabFoundationData{}};

    // Returns the index of the new beam; as slot 0 is filled from the start, the first beam added
    // is 1.
    std::int32_t AddBeam(const BeamPlanData& b) {
        beams.push_back(b);
        return static_cast<std::int32_t>(beams.size() - 1);
    }

    BeamPlanData Beam(std::int32_t i) const override { return At(beams, i); }
    std::int32_t NodeXAxis(std::int32_t node) const override { return nodes.count(node) ? nodes.at(node).xAxis : 0; }
    std::int32_t NodeYAxis(std::int32_t node) const override { return nodes.count(node) ? nodes.at(node).yAxis : 0; }
    std::int32_t ColumnNumberNode(std::int32_t number) const override { return number % 1000; }
    SingleFootingData SingleFooting(std::int32_t i) const override { return At(singles, i); }
    ContinuousFootingData ContinuousFooting(std::int32_t i) const override { return At(continuous, i); }
    TieBeamData TieBeam(std::int32_t i) const override { return At(ties, i); }
    SlabFoundationData SlabFoundation(std::int32_t i) const override { return At(slabs, i); }

    // In all three branches the offsets add up to width / 100. Width 30 gives 0.15 and 0.15 for
    // code 0, f1 = 0.2 and f2 = 0.1 for code 100, and f1 = 0.1 and f2 = 0.2 for code -100.
    void FaceOffsets(std::int32_t width, std::int32_t code, double& f1, double& f2) const override {
        if (code == 0) {
            f1 = f2 = width / 200.0;
        } else if (code > 0) {
            f2 = code / 1000.0;
            f1 = width / 100.0 - f2;
        } else {
            f1 = -code / 1000.0;
            f2 = width / 100.0 - f1;
        }
    }
    // On entry slot is a bare table index, on return it is a full axis id: slot 5 with id 1002
    // becomes 1005, with id 2002 it becomes 2005.
    void CopyNodeWithOffset(std::int32_t id, std::int32_t& slot, double d) override {
        const bool first = id <= 2000;
        auto& table = first ? Axes.XAxisTable : Axes.YAxisTable;
        const AxisEntry src = table[first ? id - 1000 : id - 2000];
        AxisEntry& e = table[slot];
        e.Coefficient1 = src.Coefficient1;
        // d is measured square to the line, while Coefficient2 shifts it along an axis, hence the
        // division: slope 1 and d = 1 shift it by 1.414.
        e.Coefficient2 = static_cast<float>(src.Coefficient2 + d / std::cos(std::atan(src.Coefficient1)));
        slot += first ? 1000 : 2000;
    }
    // Only the copy is shifted, so building the same footing again starts from the stored layout.
    FootingLayout BuildFootingOutline(std::int32_t footing, std::int32_t, double x0, double y0) override {
        FootingLayout l = At(layouts, footing);
        l.RefX += x0;
        l.RefY += y0;
        return l;
    }

private:
    template <typename T>
    static T At(const std::vector<T>& v, std::int32_t i) {
        // A negative or too large index gives a default record instead of reading outside the
        // vector.
        return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : T{};
    }
};

// X axis x = offset (id 1000 + index) and Y axis y = offset (id 2000 + index).
inline void SetXAxis(std::int32_t index, float offset, float slope = 0) {
    Axes.XAxisTable[index].Coefficient1 = slope;
    Axes.XAxisTable[index].Coefficient2 = offset;
}
inline void SetYAxis(std::int32_t index, float offset, float slope = 0) {
    Axes.YAxisTable[index].Coefficient1 = slope;
    Axes.YAxisTable[index].Coefficient2 = offset;
}

}  // namespace common::test
