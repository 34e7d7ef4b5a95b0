#pragma once
// A rectangular floor slab on a plan picture for the slab drawing tests.
// Slab 1 spans x 0..4 m and y 0..3 m: side 4-1 on X axis 1 (x = 0), side
// 2-3 on X axis 2 (x = 4), side 1-2 on Y axis 1 (y = 0), side 3-4 on Y axis
// 2 (y = 3); corners 1 (0, 0), 2 (4, 0), 3 (4, 3), 4 (0, 3).

#include <cmath>
#include <vector>

#include "sheet_fixture.h"
#include "model/geometry/model_fields.h"
#include "virmon/sheets/plan_slab.h"

using namespace model;

namespace sheettest {

class SlabTest : public testing::Test {
protected:
    void SetUp() override {
        ResetSheetState();
        PreparePicture(pic, Back);
        pic.AttachRecorder(&rec);
        using namespace model::sheetfields;
        SetXAxis(1, 0, 0);
        SetXAxis(2, 0, 4);
        SetYAxis(1, 0, 0);
        SetYAxis(2, 0, 3);
        SideAxis(1, 1) = 1001;
        SideAxis(1, 2) = 1002;
        SideAxis(1, 3) = 2001;
        SideAxis(1, 4) = 2002;
        virmon::SheetHost.PlanOriginX = 0.5;
        virmon::SheetHost.PlanOriginY = 0.5;
        virmon::SheetHost.DrawAreaWidth = 595;
        virmon::SheetHost.DrawAreaHeight = 595;
        SetScale(20);
    }
    void TearDown() override { pic.AttachRecorder(nullptr); }

    // Corners and outline for a plan scale (pixels per metre).
    void SetScale(double s) {
        virmon::SheetHost.PlanScale = s;
        SetOutline({{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    }
    // Outline points in metres; the first four are the slab's corners
    // unless the corners are given apart.
    void SetOutline(const std::vector<std::pair<double, double>>& m,
                    std::vector<std::pair<double, double>> corners = {}) {
        auto& w = common::WorkPolygon;
        const double s = virmon::SheetHost.PlanScale;
        auto px = [s](double v) { return std::nearbyint((v + 0.5) * s); };
        if (corners.empty()) corners.assign(m.begin(), m.begin() + 4);
        for (int c = 1; c <= 4; ++c) {
            w.WorkPolygonX[c] = static_cast<float>(corners[c - 1].first);
            w.WorkPolygonY[c] = static_cast<float>(corners[c - 1].second);
            w.WorkPolygonX[10 + c] = static_cast<float>(px(corners[c - 1].first));
            w.WorkPolygonY[10 + c] = static_cast<float>(px(corners[c - 1].second));
        }
        w.WorkPolygonX[15] = w.WorkPolygonX[11];
        w.WorkPolygonY[15] = w.WorkPolygonY[11];
        count = static_cast<int32_t>(m.size());
        for (int i = 0; i < count; ++i)
            virmon::Sheets.ScreenPoints[i] = {static_cast<int32_t>(px(m[i].first)), static_cast<int32_t>(px(m[i].second))};
        virmon::Sheets.ScreenPoints[count] = virmon::Sheets.ScreenPoints[0];
        for (int k = 0; k <= 3; ++k) virmon::SheetHost.EdgeEnds[k] = k;
    }
    void Draw(int32_t fillCode, int32_t hatch = 0) {
        hatchStyle = hatch;
        virmon::DrawPlanSlab(1, pic, count, 9, fillCode, hatchStyle);
    }
    // Pixel of a model point.
    gui::Color At(double x, double y) {
        const double s = virmon::SheetHost.PlanScale;
        return pic.GetPixel(static_cast<int>(std::nearbyint((x + 0.5) * s)), static_cast<int>(std::nearbyint((y + 0.5) * s)));
    }
    std::size_t Count(gui::DrawKind k, gui::Color c) const {
        std::size_t n = 0;
        for (const auto& r : rec.Records())
            if (r.kind == k && r.colour == c) ++n;
        return n;
    }
    // Runs of a colour along a pixel row or column.
    int RunsAlongRow(int y, gui::Color c) const { return Runs(c, y, true); }
    int RunsAlongColumn(int x, gui::Color c) const { return Runs(c, x, false); }
    int Runs(gui::Color c, int at, bool row) const {
        int runs = 0;
        bool in = false;
        const int n = row ? pic.PixelWidth() : pic.PixelHeight();
        for (int i = 0; i < n; ++i) {
            const bool hit = (row ? pic.GetPixel(i, at) : pic.GetPixel(at, i)) == c;
            if (hit && !in) ++runs;
            in = hit;
        }
        return runs;
    }

    static constexpr gui::Color Back = gui::RGB(0, 0, 0);
    gui::Picture pic{600, 600};
    gui::DrawRecorder rec;
    int32_t count = 4;
    int32_t hatchStyle = 0;
};

}  // namespace sheettest
