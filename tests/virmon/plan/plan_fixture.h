/*
 * Gives each plan test a fresh project held in global state, which the helpers fill directly and
 * the plan code then reads. PlanTest::SetUp resets everything first, so a derived fixture calls it
 * before placing members. Axes come before beams, because SetBeam works out its points from the
 * axis crossings at the time of the call. The recorder is not attached by default; a test that
 * wants drawing records attaches it, and TearDown takes it off again.
 */
#pragma once
// A small storey model for the plan tests: axes, nodes, members placed by
// hand, and a plan picture in pixels with a recorder; the plan view is set
// to a known scale and offset.

#include <gtest/gtest.h>

#include <cmath>

#include "common/geometry/arc_points.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels_state.h"
#include "common/helpers/steel_profile_state.h"
#include "model/geometry/column_outline.h"
#include "model/geometry/model_supplement.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/ductility.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/picture.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/plan/plan_records.h"
#include "virmon/plan/plan_services.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_state.h"

namespace plantest {

using model::Model;

// The tests of one program share these globals, so a state left out here would carry values from
// one test into the next. Another global that plan tests change belongs in this list.
inline void ResetAll() {
    model::ResetProjectModel();
    common::Axes = common::AxisState{};
    common::WorkPolygon = common::WorkPolygonState{};
    common::ArcLists = common::ArcListState{};
    common::Language = common::LanguageState{};
    common::Materials = common::MaterialState{};
    common::MemberLabels = common::MemberLabelState{};
    common::SteelProfiles = common::SteelProfileState{};
    model::ColumnOutlineSides = model::ColumnOutlineSideState{};
    model::Supplement = model::ModelSupplement{};
    model::PreparedMembers = model::PreparedMemberState{};
    model::ResultFiles = model::ResultFileState{};
    model::SeismicResults = model::SeismicResultsState{};
    model::Ductility = model::DuctilityState{};
    virmon::SheetHost = virmon::SheetHostState{};
    virmon::Sheets = virmon::SheetState{};
    virmon::MainState = virmon::MainWindowState{};
    virmon::PlanView = virmon::PlanViewState{};
    virmon::PlanMembers = virmon::PlanMemberValueState{};
    virmon::FoundationPlan = virmon::FoundationPlanHooks{};
    virmon::ForgetPlanRecords();
    // With 100 as divisor, number 101 means storey 1, member 1. SetBeam and SetColumn multiply by
    // these values, so they must be set before members are placed.
    Model.SlabDivisor = Model.BeamDivisor = Model.ColumnDivisor = 100;
}

// Calling this again for the same index moves the axis and replaces its label, so a test sets a
// label afterwards. The count only grows, and a skipped index counts as an axis too.
inline void SetXAxis(int i, double x, double slope = 0) {
    common::Axes.XAxisTable[i] = {static_cast<float>(slope), static_cast<float>(x), ""};
    if (Model.XAxisCount < i) Model.XAxisCount = static_cast<int16_t>(i);
}
inline void SetYAxis(int j, double y, double slope = 0) {
    common::Axes.YAxisTable[j] = {static_cast<float>(slope), static_cast<float>(y), ""};
    if (Model.YAxisCount < j) Model.YAxisCount = static_cast<int16_t>(j);
}

inline void SetNode(int n, int xAxis, int yAxis) {
    Model.NodeTable[n].Kind = 1;
    // Axis ids carry their family: SetNode(1, 2, 1) stores 1002 and 2001.
    Model.NodeTable[n].XAxisId = 1000 + xAxis;
    Model.NodeTable[n].YAxisId = 2000 + yAxis;
    if (Model.NodeCount < n) Model.NodeCount = static_cast<int16_t>(n);
}

inline void SetColumn(int c, int storey, int node, int size) {
    // The number comes from the storey and the node, not from the table index c: storey 1 at node
    // 1 gives 101.
    Model.ColumnTable[c].Number = storey * Model.ColumnDivisor + node;
    Model.ColumnTable[c].SizeX = Model.ColumnTable[c].SizeY = static_cast<int16_t>(size);
    if (Model.ColumnCount < c) Model.ColumnCount = Model.ColumnTotal = c;
}

// A straight beam along axis `axis` between two crossing axes, with its
// prepared plan points (centred on the axis).
inline void SetBeam(int b, int storey, int axis, int startAxis, int endAxis, int width, int depth) {
    model::BeamEntry& e = Model.BeamTable[b];
    e.Number = storey * Model.BeamDivisor + b;
    e.Width = static_cast<int16_t>(width);
    e.Depth = static_cast<int16_t>(depth);
    e.LineAxis = static_cast<int16_t>(axis);
    e.StartAxis = static_cast<int16_t>(startAxis);
    e.EndAxis = static_cast<int16_t>(endAxis);
    const double x1 = common::AxisCrossX(axis, startAxis), y1 = common::AxisCrossY(axis, startAxis);
    const double x2 = common::AxisCrossX(axis, endAxis), y2 = common::AxisCrossY(axis, endAxis);
    // The width is in centimetres, so dividing by 200 gives half of it in metres: 30 becomes 0.15.
    const double l = std::hypot(x2 - x1, y2 - y1), h = width / 200.0;
    // This is the normal to the left of the beam's direction, scaled to the half width: (0, 0) to
    // (5, 0) at 30 cm gives (0, 0.15). A beam without length gets zeros instead of a division by
    // zero.
    const double nx = l > 0 ? -(y2 - y1) / l * h : 0, ny = l > 0 ? (x2 - x1) / l * h : 0;
    model::BeamDerived& d = model::PreparedMembers.Beams[b];
    // Points 2 and 3 are the left face, 6 and 7 the right face, and the others repeat the ends on
    // the axis. The order matters to code that reads the outline by index.
    const double px[10] = {x1, x1, x1 + nx, x2 + nx, x2, x2, x2 - nx, x1 - nx, x1, x2};
    const double py[10] = {y1, y1, y1 + ny, y2 + ny, y2, y2, y2 - ny, y1 - ny, y1, y2};
    for (int k = 0; k < 10; ++k) {
        d.OutlineX[k] = static_cast<float>(px[k]);
        d.OutlineY[k] = static_cast<float>(py[k]);
    }
    d.AxisAngle = static_cast<float>(std::atan2(y2 - y1, x2 - x1));
    if (Model.BeamCount < b) Model.BeamCount = Model.BeamTotal = b;
}

inline void SetSlab(int s, int number, int a, int b, int c, int d) {
    model::FloorEntry& f = Model.FloorTable[s];
    // Unlike a beam's number, this one is stored as given, so the caller includes the storey, as
    // in 101.
    f.Number = number;
    f.V9 = static_cast<int16_t>(a);
    f.V10 = static_cast<int16_t>(b);
    f.V11 = static_cast<int16_t>(c);
    f.V12 = static_cast<int16_t>(d);
    if (Model.FloorCount < s) Model.FloorCount = s;
}

// Sets the view: scale pixels per metre, plan point (0, 0) at pixel (ox * scale, oy * scale).
inline void SetView(double scale, double ox, double oy) { virmon::SetPlanView(scale, ox, oy); }

class PlanTest : public testing::Test {
protected:
    void SetUp() override {
        ResetAll();
        plan.SetScaleMode(gui::vbPixels);
        plan.SetBackColor(0);
        plan.Cls();
        // The global points into this test object, so it may be used only while the test runs.
        virmon::SheetHost.PlanPicture = &plan;
        virmon::MainState.PlanWidth = 395;
        virmon::MainState.PlanHeight = 295;
        virmon::MainState.ScreenWidthPx = 400;
        virmon::MainState.ScreenHeightPx = 300;
        virmon::SheetHost.DrawAreaWidth = 395;
        virmon::SheetHost.DrawAreaHeight = 295;
        Model.StoreyCount = 3;
        for (int s = 0; s <= 3; ++s) Model.StoreyTable[s].Level = static_cast<float>(3 * s);
        Model.CurrentStorey = 1;
    }
    // rec is declared after plan and is destroyed first; detaching it keeps plan from holding a
    // pointer to a dead recorder.
    void TearDown() override { plan.AttachRecorder(nullptr); }

    gui::Picture plan{400, 300};
    gui::DrawRecorder rec;
};

}  // namespace plantest
