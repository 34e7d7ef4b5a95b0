// The slab reinforcement plan: the view window around the slab or its
// group, the storey background, the inner and far end lines of the slab's
// bars with the walk over the neighbours that continue it, and the bars of
// both directions.

#include "virmon/slab/slab_plan.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/rebar_rules.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/gui/colors.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/design/slab_design.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/plan/plan_view.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"
#include "virmon/slab/slab_bar_symbols.h"
#include "virmon/slab/slab_plan_storey.h"
#include "virmon/slab/slab_sheet_parts.h"

namespace virmon {

SlabPlanState SlabPlan;

namespace {

using D = model::SlabDesignRecord;
using F = model::SlabResultRecord;
using common::LineValue;

struct Point {
    double x = 0, y = 0;
};

Point Cross(const LineValue& a, const LineValue& b) {
    Point p;
    common::CrossLines(a, b, p.x, p.y);
    return p;
}

// Axis ids of a slab's edges in the order x-min, x-max, y-min, y-max.
std::int32_t EdgeAxis(const model::FloorEntry& e, int k) {
    return k == 0 ? e.V9 : k == 1 ? e.V10 : k == 2 ? e.V11 : e.V12;
}

// The outer support widths of the edges (".FLO" 84, 96, 100, 112).
double OuterWidth(const F& r, int k) {
    return r.Get(k == 0 ? F::EdgeHalfWidthX1Start
                 : k == 1 ? F::EdgeHalfWidthX2End
                 : k == 2 ? F::EdgeHalfWidthY1Start
                          : F::EdgeHalfWidthY2End);
}

F ReadResult(std::int32_t slab) {
    F r;
    if (rt::Files.IsOpen(model::SlabResultFileNo)) rt::Get(model::SlabResultFileNo, slab, r);
    return r;
}

void Widen(double& minX, double& minY, double& maxX, double& maxY, const model::FloorEntry& e) {
    for (std::int32_t a : {e.V9, e.V10})
        for (std::int32_t b : {e.V11, e.V12}) {
            const double x = common::AxisCrossX(a, b), y = common::AxisCrossY(a, b);
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
}

// The view window of the plan and its picture, kept while the plan draws.
struct SavedView {
    double scale, ox, oy, minX, minY, maxX, maxY;
    std::int32_t storey;
    gui::Picture* planPicture;
    std::int16_t planWidth, planHeight;
};

SavedView SaveView() {
    return {SheetHost.PlanScale, SheetHost.PlanOriginX, SheetHost.PlanOriginY, PlanView.ViewMinX, PlanView.ViewMinY,
            PlanView.ViewMaxX,   PlanView.ViewMaxY,     model::Model.CurrentStorey, SheetHost.PlanPicture,
            MainState.PlanWidth, MainState.PlanHeight};
}

void RestoreView(const SavedView& v) {
    SheetHost.PlanScale = v.scale;
    SheetHost.PlanOriginX = v.ox;
    SheetHost.PlanOriginY = v.oy;
    PlanView.ViewMinX = v.minX;
    PlanView.ViewMinY = v.minY;
    PlanView.ViewMaxX = v.maxX;
    PlanView.ViewMaxY = v.maxY;
    model::Model.CurrentStorey = v.storey;
    SheetHost.PlanPicture = v.planPicture;
    MainState.PlanWidth = v.planWidth;
    MainState.PlanHeight = v.planHeight;
}

// The walk over the neighbours of edge k that continue the slab without a
// supporting member; leaves the final line, outer width and neighbour.
struct Walk {
    LineValue axis;
    double width = 0;
    std::int32_t neighbour = 0;
};

Walk WalkEdge(std::int32_t slab, const model::FloorEntry& e, const F& own, int k) {
    Walk w;
    w.axis = common::AxisLine(EdgeAxis(e, k));
    w.width = OuterWidth(own, k);
    std::int32_t member = own.Get(F::EdgeSupportMember(k + 1));
    std::int32_t n = own.Get(F::EdgeNeighbourSlab(k + 1));
    int counter = 0;
    using Floors = decltype(model::Model.FloorTable);
    while (member == 0 && n >= 1 && Floors::InRange(n)) {
        const model::FloorEntry& ne = model::Model.FloorTable[n];
        const LineValue theirs = common::AxisLine(EdgeAxis(ne, k));
        LineValue next = theirs;
        if (common::AngleDiff90(common::LineAngleDeg(w.axis), common::LineAngleDeg(theirs)) > 5) {
            // The midpoint of the neighbour's edge on that axis, between its two other axes.
            const std::int32_t a = k < 2 ? ne.V11 : ne.V9, b = k < 2 ? ne.V12 : ne.V10;
            const std::int32_t own_axis = EdgeAxis(ne, k);
            const double mx = (common::AxisCrossX(k < 2 ? own_axis : a, k < 2 ? a : own_axis) +
                               common::AxisCrossX(k < 2 ? own_axis : b, k < 2 ? b : own_axis)) / 2;
            const double my = (common::AxisCrossY(k < 2 ? own_axis : a, k < 2 ? a : own_axis) +
                               common::AxisCrossY(k < 2 ? own_axis : b, k < 2 ? b : own_axis)) / 2;
            next = common::ParallelLineThrough(w.axis, mx, my);
            SlabPlan.Turned[k] = next;
        }
        const F r = ReadResult(n);
        w.width = OuterWidth(r, k);
        member = r.Get(F::EdgeSupportMember(k + 1));
        const std::int32_t after = r.Get(F::EdgeNeighbourSlab(k + 1));
        w.axis = next;
        ++counter;
        n = after == slab || counter > 10 ? 0 : after;
    }
    w.neighbour = n;
    return w;
}

}  // namespace

void DrawSlabPlan(std::int32_t& storey) {
    gui::Picture* p = CurrentResultPicture();
    if (!p) return;
    p->SetDrawMode(13);
    if (SheetHost.PlanScale == 0) return;
    if (storey > model::Model.StoreyCount) storey = 1;
    SlabPlan.Message.clear();
    if (storey == 0) return;
    // The storey plan's own passes draw on this picture in this view window.
    const SavedView saved = SaveView();
    SheetHost.PlanPicture = p;
    MainState.PlanWidth = static_cast<std::int16_t>(p->PixelWidth());
    MainState.PlanHeight = static_cast<std::int16_t>(p->PixelHeight());
    DrawSlabPlanAreas(storey);
    DrawSlabPlanOpenings(storey);
    DrawSlabPlanBeams(storey);
    DrawSlabPlanWalls(saved.storey);
    DrawSlabPlanColumns(storey);
    DrawSlabPlanPolygonColumns(storey);
    DrawSlabPlanBeamAxes(storey);
    p->SetDrawStyle(0);
    p->SetFillStyle(1);
    const std::string message = SlabPlan.Message;
    RestoreView(saved);
    SheetHost.PlanScale = SlabPlan.Scale;
    SheetHost.PlanOriginX = SlabPlan.OffsetX;
    SheetHost.PlanOriginY = SlabPlan.OffsetY;
    if (!message.empty()) {
        p->SetFontBold(true);
        DrawCourierText(message, SlabPlan.MessageX, SlabPlan.MessageY, 12);
    }
}

void ShowSlab(std::int32_t slab) {
    using Floors = decltype(model::Model.FloorTable);
    gui::Picture* p = CurrentResultPicture();
    if (!p || !Floors::InRange(slab)) return;
    // The plan works in pixels; the picture's own scale comes back at the end.
    const int keptMode = p->ScaleMode();
    const double keptLeft = p->ScaleLeft(), keptTop = p->ScaleTop(), keptWidth = p->ScaleWidth(),
                 keptHeight = p->ScaleHeight();
    p->SetScaleMode(gui::vbPixels);
    p->Cls();
    const model::FloorEntry& e = model::Model.FloorTable[slab];
    // 2: the slab box, grown by its bulged edges.
    double minX = common::AxisCrossX(e.V9, e.V11), minY = common::AxisCrossY(e.V9, e.V11);
    double maxX = common::AxisCrossX(e.V10, e.V12), maxY = common::AxisCrossY(e.V10, e.V12);
    if (e.V17 >= 1) minY -= e.V17 / 1000.0;
    if (e.V18 >= 1) maxX += e.V18 / 1000.0;
    if (e.V19 >= 1) maxY += e.V19 / 1000.0;
    if (e.V20 >= 1) minX -= e.V20 / 1000.0;
    // 3, 4: the group box. The group's slabs are the slab table's; the
    // search runs over the whole table (not only the first 10000 entries).
    const F own = ReadResult(slab);
    const std::int32_t divisor = std::max(model::Model.SlabDivisor, 1);
    std::int32_t storey = e.Number / divisor;
    const std::int32_t groupCode = own.Get(F::GroupCode);
    const std::int32_t group = groupCode / 10;
    if (group == 0) {
        // A slab of no group shows alone, out to its own four corners.
        Widen(minX, minY, maxX, maxY, e);
    } else {
        for (std::int32_t i = 1; i <= 15001; ++i) {
            const model::FloorEntry& g = model::Model.FloorTable[i];
            if (g.Number == 0) break;
            if (ReadResult(i).Get(F::GroupCode) / 10 == group) Widen(minX, minY, maxX, maxY, g);
        }
    }
    const SavedView saved = SaveView();
    // 6: margins of a slab of no group.
    if (group == 0) {
        const double w = maxX - minX, h = maxY - minY;
        minX -= own.Get(F::EdgeNeighbourSlab(1)) > 0 ? w / 4 : 0.3;
        maxX += own.Get(F::EdgeNeighbourSlab(2)) > 0 ? w / 4 : 0.3;
        minY -= own.Get(F::EdgeNeighbourSlab(3)) > 0 ? h / 4 : 0.3;
        maxY += own.Get(F::EdgeNeighbourSlab(4)) > 0 ? h / 4 : 0.3;
    }
    // 7: the scale with a 20-pixel border.
    const double W = p->PixelWidth(), H = p->PixelHeight();
    double width = std::max(maxX - minX, 0.01), height = std::max(maxY - minY, 0.01);
    double s = W / width;
    if (s * height > H) s = H / height;
    minX -= 20 / s;
    maxX += 20 / s;
    minY -= 20 / s;
    maxY += 20 / s;
    width = maxX - minX;
    height = maxY - minY;
    double scale = W / width;
    if (scale * height > H) scale = H / height;
    SlabPlan.Scale = scale;
    SlabPlan.OffsetX = -minX;
    SlabPlan.OffsetY = -minY;
    SlabPlan.MinX = minX;
    SlabPlan.MinY = minY;
    SlabPlan.MaxX = maxX;
    SlabPlan.MaxY = maxY;
    SheetHost.PlanScale = scale;
    SheetHost.PlanOriginX = -minX;
    SheetHost.PlanOriginY = -minY;
    PlanView.ViewMinX = minX;
    PlanView.ViewMinY = minY;
    PlanView.ViewMaxX = maxX;
    PlanView.ViewMaxY = maxY;
    // 8: the storey.
    DrawSlabPlan(storey);
    SheetHost.PlanScale = scale;
    SheetHost.PlanOriginX = -minX;
    SheetHost.PlanOriginY = -minY;
    // 9..16: the bars.
    if (e.V25 != 2) {
        SlabPlan.RibbedSlabFlag = IsRibbedSlab(slab) == 1 ? 1.0f : 0.0f;
        const std::int32_t digit = groupCode - 10 * group;
        for (int k = 0; k < 4; ++k) {
            const double w = OuterWidth(own, k);
            const double d = (k % 2 == 0) ? 0.03 - w : w - 0.03;
            SlabPlan.Inner[k] = common::ParallelLine(common::AxisLine(EdgeAxis(e, k)), d);
        }
        Walk walks[4];
        for (int k = 0; k < 4; ++k) {
            walks[k] = WalkEdge(slab, e, own, k);
            const double d = (k % 2 == 0) ? 0.03 - walks[k].width : walks[k].width - 0.03;
            SlabPlan.Far[k] = common::ParallelLine(walks[k].axis, d);
        }
        if (!TimberSlab(e)) {
            SlabWork& work = SlabDesign.Work;
            work.Result = own;
            if (rt::Files.IsOpen(model::SlabDesignFileNo)) rt::Get(model::SlabDesignFileNo, slab, work.Design);
            const D& dr = work.Design;
            const model::R32 need[4] = {D::AsxLeft, D::AsxRight, D::AsyLeft, D::AsyRight};
            std::int32_t span[4] = {0, 0, 0, 0};
            for (int k = 0; k < 4; ++k)
                if (dr.Get(need[k]) + group > 0 && walks[k].neighbour >= 1) {
                    const F r = ReadResult(walks[k].neighbour);
                    span[k] = static_cast<std::int32_t>(rt::RoundEven(r.Get(k < 2 ? F::SpanX : F::SpanY)));
                }
            auto& m = common::Materials;
            const double strength = m.SteelClassStrength[std::clamp(
                model::Model.FloorSteelClass > 0 ? model::Model.FloorSteelClass : m.BeamColumnSteelClass, 0, 10)];
            const std::int32_t deformed = strength > 3500 ? 1 : 0;
            const bool ribbed = SlabPlan.RibbedSlabFlag == 1.0f;
            auto decode = [](double code) {
                std::int32_t n = 1;
                return static_cast<double>(common::DecodeBarCode(code, n));
            };
            const LineValue* I = SlabPlan.Inner;
            const LineValue* Fr = SlabPlan.Far;
            // X bars.
            {
                const Point a = Cross(Fr[0], I[3]), b = Cross(Fr[0], I[2]);
                const Point c = Cross(Fr[1], I[3]), d = Cross(Fr[1], I[2]);
                SlabBarSymbolInput in;
                in.Form = dr.Get(D::XMeshIndex);
                in.Thickness = e.V2 / 100.0;
                in.X1 = a.x + (b.x - a.x) / 6;
                in.Y1 = a.y + (b.y - a.y) / 6;
                in.X2 = c.x + (d.x - c.x) / 6;
                in.Y2 = c.y + (d.y - c.y) / 6;
                in.Straight = decode(dr.Get(D::XStraightCode));
                in.StraightSpacing = dr.Get(D::XStraightSpacing);
                if (ribbed && e.V5 == 2) {
                    in.Straight = dr.Get(D::TopBarCode);
                    in.StraightSpacing = dr.Get(D::TopBarSpacing);
                }
                in.Bent = dr.Get(D::XBentDiameter);
                in.BentSpacing = dr.Get(D::XBentSpacing);
                in.StartSpan = span[0];
                in.StartAdd = decode(dr.Get(D::XLeftAddCode));
                in.StartAddSpacing = dr.Get(D::XLeftAddSpacing);
                in.EndSpan = span[1];
                in.EndAdd = decode(dr.Get(D::XRightAddCode));
                in.EndAddSpacing = dr.Get(D::XRightAddSpacing);
                in.Deformed = deformed;
                DrawSlabBarSymbols(in, ribbed);
            }
            // Y bars, from the y-max end.
            {
                const LineValue T = digit >= 1 ? I[3] : Fr[3], U = digit >= 1 ? I[2] : Fr[2];
                const Point a = Cross(I[1], T), b = Cross(I[0], T);
                const Point c = Cross(I[1], U), d = Cross(I[0], U);
                SlabBarSymbolInput in;
                in.Form = dr.Get(D::YMeshIndex);
                in.Thickness = e.V2 / 100.0;
                in.X1 = a.x + (b.x - a.x) / 6;
                in.Y1 = a.y + (b.y - a.y) / 6;
                in.X2 = c.x + (d.x - c.x) / 6;
                in.Y2 = c.y + (d.y - c.y) / 6;
                in.Straight = decode(dr.Get(D::YStraightCode));
                in.StraightSpacing = dr.Get(D::YStraightSpacing);
                if (ribbed && e.V5 == 1) {
                    in.Straight = dr.Get(D::TopBarCode);
                    in.StraightSpacing = dr.Get(D::TopBarSpacing);
                }
                in.Bent = dr.Get(D::YBentDiameter);
                in.BentSpacing = dr.Get(D::YBentSpacing);
                in.StartSpan = span[3];
                in.StartAdd = decode(dr.Get(D::YRightAddCode));
                in.StartAddSpacing = dr.Get(D::YRightAddSpacing);
                in.EndSpan = span[2];
                in.EndAdd = decode(dr.Get(D::YLeftAddCode));
                in.EndAddSpacing = dr.Get(D::YLeftAddSpacing);
                in.Deformed = deformed;
                DrawSlabBarSymbols(in, ribbed);
            }
        }
    }
    RestoreView(saved);
    if (keptMode == gui::vbUser) p->Scale(keptLeft, keptTop, keptLeft + keptWidth, keptTop + keptHeight);
    else p->SetScaleMode(keptMode);
}

}  // namespace virmon
