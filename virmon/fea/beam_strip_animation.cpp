/*
 * Draws the closing steps of a beam's view into numbered display lists and shows the surface after
 * each frame. The direction sweep rebuilds the contours in the lists from 4 up and keeps its
 * needle and ring in list 1. The strip step finds the beam's strip record, builds StripGrid from
 * it, runs the animated phases if animation applies, and ends with the moment diagram in lists 1
 * and 2. BeamView carries the beam's position, angles and levels into both steps and takes back
 * what was drawn, so it must be filled before either runs.
 */
#include "virmon/fea/beam_strip_animation.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/helpers/number_text.h"
#include "common/ogl/ogl.h"
#include "model/project/project_model.h"
#include "model/results/fea_model_file.h"
#include "model/results/records.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/convert.h"
#include "virmon/beam/beam_sheet_state.h"
#include "virmon/commands/command_state.h"
#include "virmon/fea/fea_display_state.h"
#include "virmon/fea/main_viewport.h"
#include "virmon/fea/member_strip_grid.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/ogl_surface.h"
#include "virmon/view3d/fea_view_services.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/outline_split.h"

namespace virmon {

BeamViewValues BeamView;

namespace {

// A list recorded in this mode is also drawn while it is being recorded.
constexpr std::uint32_t CompileAndExecute = 0x1301;

void Wait(std::int32_t ms) { FeaWaitMs(ms); }

// Both conditions must hold: the movie option is on and no previous member number is set.
bool Animates() { return model::Settings.FeaSlabMovieOps != 0 && Commands.PreviousMember.Number <= 0; }

void Show() {
    if (OglSurface.OglEkr) OglSurface.OglEkr->Display(0);
}

// The contours of the view's storey into the lists from 4 up; the viewport
// draws lists 1 to the last one.
void RebuildContours(int storey) {
    const std::int32_t saved = model::Model.CurrentStorey;
    model::Model.CurrentStorey = storey;
    std::int32_t n = 3;
    DrawFeaStressContours(n);
    model::Model.CurrentStorey = saved;
    if (OglSurface.OglEkr) OglSurface.OglEkr->m_OGLListSA = n;
}

// A point of the grid at a level, to the library as (X, level, Y).
void At(const std::array<float, 2>& p, float level) { Gl().Vertex3f(p[0], level, p[1]); }

// A positive moment hangs below the strip level by 0.2 per unit, a negative one stands above it.
// With LevelA = 3, a moment of 5 is drawn at 2 and a moment of -5 at 4.
float Drawn(int i, int j) { return BeamView.LevelA - 0.2f * StripGrid.StripGridMoment(i, j); }

// The solid ring turned a quarter about the first axis, so that it lies in
// the plan: (x, y, z) of the ring becomes (x, -z, y).
void FlatTorus(double r, double R, int sides, int rings) {
    // Stands between the torus routine and the current graphics calls and changes only vertices
    // and normals. The mapping is a true rotation, not a mirroring, so the winding of the faces is
    // kept; the sweep draws the ring with face culling on and would otherwise lose the outer
    // faces.
    class Turned : public GlCalls {
    public:
        explicit Turned(GlCalls& to) : to_(to) {}
        void NewList(std::uint32_t l, std::uint32_t m) override { to_.NewList(l, m); }
        void EndList() override { to_.EndList(); }
        void CallList(std::uint32_t l) override { to_.CallList(l); }
        void DeleteLists(std::uint32_t l, std::int32_t r) override { to_.DeleteLists(l, r); }
        void Begin(std::uint32_t m) override { to_.Begin(m); }
        void End() override { to_.End(); }
        void Vertex3f(float x, float y, float z) override { to_.Vertex3f(x, -z, y); }
        void Vertex3d(double x, double y, double z) override { to_.Vertex3d(x, -z, y); }
        void Normal3f(float x, float y, float z) override { to_.Normal3f(x, -z, y); }
        void Color3f(float r, float g, float b) override { to_.Color3f(r, g, b); }
        void Color4f(float r, float g, float b, float a) override { to_.Color4f(r, g, b, a); }
        void LineWidth(float w) override { to_.LineWidth(w); }
        void PolygonMode(std::uint32_t f, std::uint32_t m) override { to_.PolygonMode(f, m); }
        void Enable(std::uint32_t c) override { to_.Enable(c); }
        void Disable(std::uint32_t c) override { to_.Disable(c); }
        void BlendFunc(std::uint32_t s, std::uint32_t d) override { to_.BlendFunc(s, d); }
        void PushMatrix() override { to_.PushMatrix(); }
        void PopMatrix() override { to_.PopMatrix(); }
        void Translatef(float x, float y, float z) override { to_.Translatef(x, y, z); }
        void PushName(std::uint32_t n) override { to_.PushName(n); }
        void LoadName(std::uint32_t n) override { to_.LoadName(n); }

    private:
        GlCalls& to_;
    };
    GlCalls& outer = Gl();
    Turned turned(outer);
    SetGlCalls(&turned);
    DrawSolidTorus(r, R, sides, rings);
    // The previous target must be back before `turned` goes out of scope, or later drawing would
    // go through a dead object. Null is handed over when the previous target was the real library.
    SetGlCalls(&outer == &RealGl() ? nullptr : &outer);
}

// The surface edges: lines along the rows and across the stations at the
// drawn levels, over the points `P`.
template <typename Points>
void SurfaceEdges(const Points& P) {
    // `Points` is anything callable with (station, row) that gives a plan position, so the same
    // code serves the flat grid and the folded one. Stations run from 0 to N, rows from 1 to R.
    // The level comes from Drawn and not from P, so folding moves the lines in plan but leaves
    // their heights alone.
    const int N = StripGrid.StripStationCount, R = StripGrid.StripRowCount;
    Gl().Color3f(0.8f, 0.6f, 0.3f);
    Gl().Begin(glc::Lines);
    for (int j = 1; j <= R; ++j)
        for (int i = 1; i <= N; ++i) {
            At(P(i - 1, j), Drawn(i - 1, j));
            At(P(i, j), Drawn(i, j));
        }
    Gl().End();
    Gl().Color3f(0.6f, 0.6f, 0.3f);
    Gl().Begin(glc::Lines);
    for (int i = 0; i <= N; ++i)
        for (int j = 2; j <= R; ++j) {
            At(P(i, j - 1), Drawn(i, j - 1));
            At(P(i, j), Drawn(i, j));
        }
    Gl().End();
}

// Hands every cell between two stations and two rows to the banded fill, with its corners at the
// drawn levels.
template <typename Points>
void SurfaceCells(const Points& P) {
    const int N = StripGrid.StripStationCount, R = StripGrid.StripRowCount;
    // Entries 1 to 4 are used. They go round the cell in order; a crosswise order would give a
    // twisted polygon.
    std::array<FeaPoint, 6> corners{};
    auto point = [&](int i, int j) {
        const std::array<float, 2> p = P(i, j);
        return FeaPoint{p[0], p[1], Drawn(i, j)};
    };
    for (int i = 1; i <= N; ++i)
        for (int j = 2; j <= R; ++j) {
            corners[1] = point(i - 1, j - 1);
            corners[2] = point(i - 1, j);
            corners[3] = point(i, j);
            corners[4] = point(i, j - 1);
            DrawBandedGridCell(i, j, corners);
        }
}

// Needs StripGrid already built. Each frame records list 1 or 2 again under the same number, which
// replaces the earlier picture, so the number of lists does not grow with the frames.
void StripPhases() {
    const StripGridState& g = StripGrid;
    const int N = g.StripStationCount, R = g.StripRowCount, a = g.StripAxisRow;
    const float level = BeamView.LevelA;
    auto grid = [&](int i, int j) { return g.StripGridPoints(i, j); };

    // The grid fades in.
    Wait(100);
    for (int k = 1; k <= 10; ++k) {
        Wait(50);
        Gl().NewList(1, CompileAndExecute);
        Gl().PushMatrix();
        Gl().Enable(glc::Lighting);
        Gl().LineWidth(1);
        // The grey rises from 1/15 to 10/15, about 0.07 to 0.67, so the grid ends in mid grey and
        // not in white.
        Gl().Color3f(k / 15.0f, k / 15.0f, k / 15.0f);
        Gl().Begin(glc::Lines);
        for (int j = 1; j <= R; ++j)
            for (int i = 1; i <= N; ++i) {
                At(grid(i - 1, j), level);
                At(grid(i, j), level);
            }
        for (int i = 0; i <= N; ++i)
            for (int j = 2; j <= R; ++j) {
                At(grid(i, j - 1), level);
                At(grid(i, j), level);
            }
        Gl().End();
        Gl().Disable(glc::Lighting);
        Gl().PopMatrix();
        Gl().EndList();
        Show();
    }

    // The moments drop from the grid.
    Wait(100);
    for (int k = 1; k <= 10; ++k) {
        Wait(50);
        Gl().NewList(2, CompileAndExecute);
        Gl().PushMatrix();
        Gl().Enable(glc::Lighting);
        Gl().LineWidth(2);
        for (int i = 0; i <= N; ++i)
            for (int j = 1; j <= R; ++j) {
                if (j == a) Gl().Color3f(0.5f, 0.6f, 0.6f);
                else Gl().Color3f(0.4f, 0.4f, 0.4f);
                Gl().Begin(glc::Lines);
                At(grid(i, j), level);
                // At k = 10 the line ends exactly at the level that Drawn gives, so the surface
                // that follows meets the tips of these lines.
                At(grid(i, j), level - 0.2f * g.StripGridMoment(i, j) * k / 10);
                Gl().End();
            }
        Gl().Disable(glc::Lighting);
        Gl().PopMatrix();
        Gl().EndList();
        Show();
    }

    // The surface edges, then the surface.
    Wait(100);
    Gl().LineWidth(1);
    // List 1 changes from the grid to the surface edges while list 2 still holds the moment lines;
    // the surface takes their place only in the next step.
    Gl().NewList(1, CompileAndExecute);
    Gl().PushMatrix();
    Gl().LightModelTwoSide(true);
    Gl().Enable(glc::Lighting);
    SurfaceEdges(grid);
    Gl().Disable(glc::Lighting);
    Gl().PopMatrix();
    Gl().EndList();
    Show();
    Wait(500);

    Gl().NewList(2, CompileAndExecute);
    Gl().PushMatrix();
    Gl().LightModelTwoSide(true);
    Gl().Enable(glc::Lighting);
    SurfaceCells(grid);
    Gl().Disable(glc::Lighting);
    Gl().PopMatrix();
    Gl().EndList();
    Show();
    Wait(500);

    // The surface folds onto the axis row.
    for (int k = 1; k <= 10; ++k) {
        Wait(50);
        auto folded = [&](int i, int j) {
            const std::array<float, 2>& p = g.StripGridPoints(i, j);
            const std::array<float, 2>& q = g.StripGridPoints(i, a);
            // The share of the distance to the axis row that is left: 0.9 at k = 1, 0.5 at k = 5
            // and 0 at k = 10, where all rows lie on the axis row and the surface has become an
            // upright curtain.
            const float f = (10 - k) / 10.0f;
            return std::array<float, 2>{q[0] + (p[0] - q[0]) * f, q[1] + (p[1] - q[1]) * f};
        };
        Gl().NewList(1, CompileAndExecute);
        Gl().PushMatrix();
        Gl().Enable(glc::Lighting);
        SurfaceEdges(folded);
        Gl().Disable(glc::Lighting);
        Gl().PopMatrix();
        Gl().EndList();
        // Both lists are recorded before the one Show of the frame, so edges and surface move
        // together.
        Gl().NewList(2, CompileAndExecute);
        Gl().PushMatrix();
        Gl().Enable(glc::Lighting);
        SurfaceCells(folded);
        Gl().Disable(glc::Lighting);
        Gl().PopMatrix();
        Gl().EndList();
        Show();
    }
}

// Stands by itself: it records lists 1 and 2 anew, so the result is the same with or without the
// phases before it. List 1 gets the axis line at the strip level, list 2 the filled diagram with
// its two end labels.
void FinalPicture() {
    const StripGridState& g = StripGrid;
    const int N = g.StripStationCount, a = g.StripAxisRow;
    const float level = BeamView.LevelA;
    Gl().NewList(1, CompileAndExecute);
    Gl().PushMatrix();
    Gl().Color3f(0.2f, 0.2f, 0.2f);
    Gl().Begin(glc::Lines);
    for (int i = 1; i <= N; ++i) {
        At(g.StripGridPoints(i - 1, a), level);
        At(g.StripGridPoints(i, a), level);
    }
    Gl().End();
    Gl().PopMatrix();
    Gl().EndList();

    Gl().NewList(2, CompileAndExecute);
    Gl().PushMatrix();
    Gl().Color3f(0.8f, 0.7f, 0.4f);
    Gl().Normal3f(1, 2, 1);
    // One quad per station interval, from the axis level down to the drawn moment at station i -
    // 1, across to station i and back up to the axis.
    Gl().Begin(glc::Quads);
    for (int i = 1; i <= N; ++i) {
        At(g.StripGridPoints(i - 1, a), level);
        At(g.StripGridPoints(i - 1, a), Drawn(i - 1, a));
        At(g.StripGridPoints(i, a), Drawn(i, a));
        At(g.StripGridPoints(i, a), level);
    }
    Gl().End();
    // The beam's end moments at the two ends of the diagram.
    Gl().Color3f(0, 0, 0);
    // The record the beam result sheet loaded for this beam.
    const model::BeamRecord& rec = BeamSheet.Beam;
    // The label values come from the beam record and the diagram from the strip grid, so the text
    // and the drawn height at an end have separate sources.
    const float ends[2] = {rec.Get(model::BeamRecord::LeftMoment, 1), rec.Get(model::BeamRecord::RightMoment, 1)};
    const common::Vec3 normal{BeamView.Nx, BeamView.Ny, 0};
    for (int e = 0; e < 2; ++e) {
        // The left moment belongs to station 0 and the right one to station N; the text starts at
        // the tip of the diagram there.
        const int i = e == 0 ? 0 : N;
        const std::array<float, 2>& p = g.StripGridPoints(i, a);
        BeamView.EndLabels[static_cast<std::size_t>(e)] = StripEndMomentLabel(ends[e]);
        Draw3DStrokeText(BeamView.EndLabels[static_cast<std::size_t>(e)], {p[0], p[1], Drawn(i, a)}, normal,
                         -0.006, -0.03, 0, 8, "0");
    }
    Gl().PopMatrix();
    Gl().EndList();
    Show();
}

}  // namespace

std::string StripEndMomentLabel(float moment) {
    const model::OptionsState& o = model::Options;
    // With the switch on and a factor of 9.81, a moment of 12.5 reads 122.625; with it off the
    // value stays 12.500.
    const float unit = o.MomentUnitSwitch() != 0 ? static_cast<float>(o.KnPerTonne()) : 1.0f;
    return common::FormatNum(static_cast<double>(moment * unit), "##0.000");
}

int SweepFrameCount(double buildMs) {
    // Aims at about one second of building in total: 250 ms gives 4 frames and 150 ms gives 7. At
    // 100 ms or less it is 10 frames, which also keeps a time of 0 out of the division. A build of
    // 2000 ms still gets the lower limit of 3.
    int F = buildMs > 100 ? rt::CLng(1000 / buildMs) : 10;
    return std::clamp(F, 3, 10);
}

void SweepBeamMomentDirection() {
    // Cleared before the test, so a run without animation reports 0 frames and not those of the
    // run before.
    BeamView.SweepFrames = 0;
    if (!Animates()) return;
    FeaDisplayState& d = FeaDisplay;
    BeamViewValues& b = BeamView;
    // Set for the length of the sweep only and cleared after the last frame; FeaMomentAngle keeps
    // the angle of that frame.
    d.FeaMomentRotation = 1;
    const int F = SweepFrameCount(b.BuildMs);
    for (int g = 1; g <= F; ++g) {
        // With 5 frames or fewer the contour builds are slow enough to pace the sweep, so no pause
        // is added.
        if (F > 5) Wait(100);
        SetFeaMainViewState(g + 10);
        // Equal steps that leave out the start and end on the beam's direction: from 0 to 1.2 in 4
        // frames gives 0.3, 0.6, 0.9 and 1.2.
        d.FeaMomentAngle = b.BaseAngle + (b.Theta - b.BaseAngle) * g / F;
        RebuildContours(b.Storey);
        Gl().PolygonMode(glc::FrontAndBack, glc::Fill);
        Gl().Enable(glc::CullFace);
        Gl().NewList(1, CompileAndExecute);
        Gl().PushMatrix();
        Gl().Enable(glc::Lighting);
        Gl().LineWidth(3);
        Gl().Color3f(0.8f, 0.8f, 0.8f);
        Gl().Begin(glc::Lines);
        Gl().Vertex3f(b.Cx, b.Mid + 0.2f, b.Cy);
        // The needle is as long as the ring's radius, 0.5, so its tip runs along the ring.
        Gl().Vertex3f(b.Cx + 0.5f * std::cos(d.FeaMomentAngle), b.Mid + 0.2f, b.Cy + 0.5f * std::sin(d.FeaMomentAngle));
        Gl().End();
        // Must follow the needle, whose vertices are already in building co-ordinates; the ring is
        // built around the origin and needs the shift.
        Gl().Translatef(b.Cx, b.Mid + 0.2f, b.Cy);
        Gl().Color3f(0.5f, 0.5f, 0.5f);
        FlatTorus(0.02, 0.5, 8, 36);
        Gl().Disable(glc::Lighting);
        Gl().PopMatrix();
        Gl().EndList();
        // Culling is wanted for the ring only; left on, it would drop faces of the strip surface
        // that are turned away from the eye.
        Gl().Disable(glc::CullFace);
        Show();
        ++b.SweepFrames;
    }
    d.FeaMomentRotation = 0;
    Wait(100);
}

std::int32_t BeamStripRecord(std::int32_t beam) {
    const model::FeaModelTables& t = model::FeaModel;
    using FM = model::FeaMemberRecord;
    for (std::int32_t k = 1; k <= t.FeaMemberCount; ++k) {
        const FM& m = t.FeaMember[static_cast<std::size_t>(k)];
        if (m.Get(FM::Element) == beam && m.Get(FM::Kind) == 7 && m.Get(FM::MemberFlags) == 1) return k;
    }
    // Records count from 1, so 0 is free to mean that the beam has no strip.
    return 0;
}

void AnimateBeamStrip() {
    // Both marks are cleared first, so each early return below leaves them telling that nothing
    // was drawn.
    BeamView.StripAnimated = BeamView.StripFinal = false;
    if (FeaDisplay.FeaComponent >= 3) return;
    const std::int32_t record = BeamStripRecord(MainState.CurrentMemberNumber);
    if (record == 0) return;
    // Fills the StripGrid that both drawing steps read, so it has to come before them.
    BuildMemberStripGrid(record);
    if (Animates()) {
        StripPhases();
        BeamView.StripAnimated = true;
    }
    FinalPicture();
    BeamView.StripFinal = true;
}

}  // namespace virmon
