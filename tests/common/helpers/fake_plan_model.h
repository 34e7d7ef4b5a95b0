#pragma once
// A plan model for the tests of the plan outline helpers: tables held in
// vectors, and the plan services worked out the simple way.

#include <cmath>
#include <map>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/plan_model_port.h"

namespace common::test {

class FakePlanModel : public PlanModelPort {
public:
    struct Column {
        std::int32_t node = 0;
        double sizeX = 0, sizeY = 0;  // cm, centred on the node
    };
    struct Node {
        std::int32_t xAxis = 0, yAxis = 0;
    };

    std::vector<BeamPlanData> beams{BeamPlanData{}};  // index 0 unused
    std::vector<BeamOutlinePoints> outlines{BeamOutlinePoints{}};
    std::int32_t beamCount = -1;  // -1: every beam is a frame beam
    std::map<std::int32_t, Node> nodes;
    std::map<std::int32_t, Column> columns;
    std::vector<SingleFootingData> singles{SingleFootingData{}};
    std::vector<FootingLayout> layouts{FootingLayout{}};
    std::vector<ContinuousFootingData> continuous{ContinuousFootingData{}};
    std::vector<TieBeamData> ties{TieBeamData{}};
    std::vector<SlabFoundationData> slabs{SlabFoundationData{}};
    BeamEndLinks record;
    int columnOutlinesBuilt = 0;

    std::int32_t AddBeam(const BeamPlanData& b) {
        beams.push_back(b);
        outlines.push_back({});
        return static_cast<std::int32_t>(beams.size() - 1);
    }

    BeamPlanData Beam(std::int32_t i) const override { return At(beams, i); }
    std::int32_t BeamCount() const override { return beamCount < 0 ? BeamTotal() : beamCount; }
    std::int32_t BeamTotal() const override { return static_cast<std::int32_t>(beams.size()) - 1; }
    BeamOutlinePoints BeamOutline(std::int32_t beam) const override { return At(outlines, beam); }
    void SetBeamOutline(std::int32_t beam, const BeamOutlinePoints& o) override { outlines.at(beam) = o; }
    std::int32_t NodeXAxis(std::int32_t node) const override { return nodes.count(node) ? nodes.at(node).xAxis : 0; }
    std::int32_t NodeYAxis(std::int32_t node) const override { return nodes.count(node) ? nodes.at(node).yAxis : 0; }
    std::int32_t ColumnNode(std::int32_t c) const override { return columns.count(c) ? columns.at(c).node : 0; }
    std::int32_t ColumnNumberNode(std::int32_t number) const override { return number % 1000; }
    SingleFootingData SingleFooting(std::int32_t i) const override { return At(singles, i); }
    ContinuousFootingData ContinuousFooting(std::int32_t i) const override { return At(continuous, i); }
    TieBeamData TieBeam(std::int32_t i) const override { return At(ties, i); }
    SlabFoundationData SlabFoundation(std::int32_t i) const override { return At(slabs, i); }
    BeamEndLinks MainBeamRecord() const override { return record; }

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
    void CopyNodeWithOffset(std::int32_t id, std::int32_t& slot, double d) override {
        const bool first = id <= 2000;
        auto& table = first ? Axes.XAxisTable : Axes.YAxisTable;
        const AxisEntry src = table[first ? id - 1000 : id - 2000];
        AxisEntry& e = table[slot];
        e.Coefficient1 = src.Coefficient1;
        e.Coefficient2 = static_cast<float>(src.Coefficient2 + d / std::cos(std::atan(src.Coefficient1)));
        slot += first ? 1000 : 2000;
    }
    void BuildColumnOutline(std::int32_t column, std::int32_t) override {
        ++columnOutlinesBuilt;
        const Column& c = columns.at(column);
        const double hx = c.sizeX / 2, hy = c.sizeY / 2;
        const double pts[5][2] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}, {-hx, -hy}};
        WorkPolygon.WorkPolygonCount = 5;
        for (int i = 0; i < 5; ++i) {
            WorkPolygon.WorkPolygonX[i + 1] = static_cast<float>(pts[i][0]);
            WorkPolygon.WorkPolygonY[i + 1] = static_cast<float>(pts[i][1]);
        }
    }
    FootingLayout BuildFootingOutline(std::int32_t footing, std::int32_t, double x0, double y0) override {
        FootingLayout l = At(layouts, footing);
        l.RefX += x0;
        l.RefY += y0;
        return l;
    }
    std::int32_t PolygonVerticalSpan(double x, double y, const float* xs, const float* ys, std::int32_t count,
                                     std::int32_t) override {
        bool inside = false;
        for (std::int32_t i = 1, j = count; i <= count; j = i++) {
            if ((ys[i] > y) != (ys[j] > y) && x < (xs[j] - xs[i]) * (y - ys[i]) / (ys[j] - ys[i]) + xs[i])
                inside = !inside;
        }
        return inside ? 1 : 0;
    }

private:
    template <typename T>
    static T At(const std::vector<T>& v, std::int32_t i) {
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
