/*
 * Draws the top and bottom bar lines of a beam line over the elevation drawn just before, whose
 * support faces, bar ends and drop panels it reads from LastElevation. For each bar it first
 * settles the two ends by comparing levels with the neighbouring beams, then draws the line beam
 * by beam, clipping at the kinks when there are several beams. Legs, haunch bars and drop panel
 * bars follow. Geometry is in metres, while the level comparisons that choose a case are in
 * centimetres with a 5 cm tolerance.
 */
#include "virmon/beam/beam_line_bars.h"

#include <cmath>

#include "common/geometry/segment_crossing.h"
#include "common/helpers/axis_geometry.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/beam/beam_haunch_bars.h"
#include "virmon/beam/beam_line_elevation.h"
#include "virmon/beam/beam_profile.h"

namespace virmon {

namespace {

using model::BeamRecord;
using model::Model;

const model::BeamEntry& Entry(std::int32_t j) { return Model.BeamTable[j]; }

double Top(double s) { return -BeamLineLevel(s); }  // L(s), m upward


// Crossing of two chords (station, level); true when it lies on the second.
bool Crossing(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double& X,
              double& Y, int* nearEnd = nullptr) {
    std::int32_t status = 0, end = 0;
    double near = 0;
    // X and Y go straight to the crossing routine, so callers use them only after a true result.
    common::SegmentIntersection(x1, y1, x2, y2, x3, y3, x4, y4, X, Y, status, end, near, 1);
    if (nearEnd) *nearEnd = end;
    return status == 1 || status == 2;
}

void Bar(double s1, double d1, double s2, double d2) { DrawProfileLine(s1, d1, s2, d2, 1, 2, 0, 0); }
// Takes levels in metres, where Bar takes depths below the profile; the last argument makes the
// difference. Continuations into a neighbour need it because they follow the neighbour's own
// slope.
void BarAbsolute(double s1, double z1, double s2, double z2) { DrawProfileLine(s1, z1, s2, z2, 1, 2, 0, 3); }

struct Neighbour {
    bool present = false;
    double L = 0, h = 0, z0 = 0, z1 = 0;  // length, depth (m), levels at its start and end (m)
    double startLevel = 0, endLevel = 0, depth = 0;  // cm
};

// A number of 0 or one outside the table gives present = false, and callers test that before using
// the rest. Levels are kept twice: in metres for the crossings, in centimetres for the tolerance
// tests.
Neighbour NeighbourOf(std::int32_t k) {
    Neighbour n;
    if (k <= 0 || !Model.BeamTable.InRange(k)) return n;
    const model::BeamEntry& e = Entry(k);
    n.present = true;
    n.L = BeamAxisLength(k);
    n.h = e.Depth / 100.0;
    n.z0 = e.StartLevel / 100.0, n.z1 = e.EndLevel / 100.0;
    n.startLevel = e.StartLevel, n.endLevel = e.EndLevel, n.depth = e.Depth;
    return n;
}

// Limits a crossing to 0.8 m from (x0, y0) along the line towards it.
void Limit(double x0, double y0, double& X, double& Y) {
    const double d = std::hypot(X - x0, Y - y0);
    // A crossing 2 m away is pulled back along the same line to 0.8 m. The test also keeps a
    // distance of 0 from being divided by.
    if (d > 0.8) {
        X = x0 + (X - x0) * 0.8 / d;
        Y = y0 + (Y - y0) * 0.8 / d;
    }
}

}  // namespace

// Works in levels, because depths on the two sides of a kink are measured from differently sloped
// tops, and turns the result back into a depth at the new station. An end without a crossing at
// its own side keeps its values.
void ClipBarAtKink(std::int32_t first, int i, double& xa, double& xb, double& ya, double& yb, int bar,
                   const std::vector<double>& st) {
    const int n = static_cast<int>(st.size()) - 1;
    if (i < 1 || i > n || !Model.BeamTable.InRange(first + i - 1)) return;
    // The beams of a line are consecutive table entries, so beam i is entry first + i - 1. A depth
    // of 50 cm gives e = 0.46.
    const double e = Entry(first + i - 1).Depth / 100.0 - 0.04;
    const double off = bar == 1 ? 0.04 : e;
    // The bar's chord in levels.
    const double cx1 = xa, cy1 = Top(xa) - off, cx2 = xb, cy2 = Top(xb) - off;
    // A neighbouring beam's stop line from p0 to p1.
    auto stop = [&](double p0, double p1, double& sx1, double& sy1, double& sx2, double& sy2) {
        // The top bar stops near the neighbour's bottom face and the bottom bar near its top face:
        // with e = 0.46 the stop lines lie 0.42 and 0.08 below the top. Beam i's own depth serves
        // for both neighbours.
        const double d = bar == 1 ? e - 0.04 : 0.08;
        sx1 = p0, sy1 = Top(p0) - d, sx2 = p1, sy2 = Top(p1) - d;
    };
    double X = 0, Y = 0, sx1 = 0, sy1 = 0, sx2 = 0, sy2 = 0;
    int end = 0;
    if (i > 1) {
        stop(st[static_cast<std::size_t>(i - 2)], st[static_cast<std::size_t>(i - 1)], sx1, sy1, sx2, sy2);
        if (Crossing(cx1, cy1, cx2, cy2, sx1, sy1, sx2, sy2, X, Y, &end) && end == 1) {
            Limit(cx1, cy1, X, Y);
            xa = X;
            ya = Top(X) - Y;
        }
    }
    if (i < n) {
        // The chord tested here is still the one before the start was clipped, so the two ends
        // don't affect each other.
        stop(st[static_cast<std::size_t>(i)], st[static_cast<std::size_t>(i + 1)], sx1, sy1, sx2, sy2);
        if (Crossing(cx1, cy1, cx2, cy2, sx1, sy1, sx2, sy2, X, Y, &end) && end == 2) {
            Limit(cx2, cy2, X, Y);
            xb = X;
            yb = Top(X) - Y;
        }
    }
}

void DrawBeamLineBars(std::int32_t beam, std::int32_t first, std::int32_t last, double L) {
    if (!Model.BeamTable.InRange(beam) || !Model.BeamTable.InRange(first) || !Model.BeamTable.InRange(last)) return;
    const LineElevation& v = LastElevation;
    const model::BeamEntry& b = Entry(beam);
    // Entries beyond BeamCount are slab strips and get a smaller cover.
    const double c = beam > Model.BeamCount ? 0.02 : 0.04;
    const double h = b.Depth / 100.0;
    const double Zs = Entry(first).StartLevel / 100.0, Ze = Entry(last).EndLevel / 100.0;
    const double b0 = b.StartLevel, b1 = b.EndLevel, hb = b.Depth;
    BeamRecord fr, lr;
    if (rt::Files.IsOpen(model::BeamFileNo)) {
        rt::Get(model::BeamFileNo, first, fr);
        rt::Get(model::BeamFileNo, last, lr);
    }
    const std::int32_t leftNb = fr.Get(BeamRecord::PreviousSpan), rightNb = lr.Get(BeamRecord::NextSpan);
    const Neighbour ln = NeighbourOf(leftNb), rn = NeighbourOf(rightNb);
    const double S0 = v.TopStart, E0 = v.TopEnd;
    // Joints of the line as running lengths: beams of 4 m and 5 m give 0, 4, 9 and n = 2.
    std::vector<double> st{0.0};
    for (std::int32_t k = first; k <= last; ++k) st.push_back(st.back() + BeamAxisLength(k));
    const int n = static_cast<int>(st.size()) - 1;
    double X = 0, Y = 0;

    // Top bar.
    double topStart = S0, topEnd = E0;
    if (ln.present) {
        // The neighbour's top is more than 5 cm lower, so the bar ends inside the support. With
        // this beam at 300, a neighbour at 290 stops the bar, while one at 297 goes on to the
        // crossing tests.
        if (ln.endLevel + 5 < b0) {
            topStart = -v.So + 0.04;
        } else {
            bool cont = false;
            // When the two top faces meet short of the outer support face, the bar turns there and
            // carries on into the neighbour. The next test has to come second: a crossing with the
            // neighbour's underside beyond the support replaces that end and cancels the
            // continuation.
            if (Crossing(0, Zs, L, Ze, -ln.L, ln.z0, 0, ln.z1, X, Y) && X > -v.So) topStart = X, cont = true;
            if (ln.endLevel - ln.depth < b0 - 5 && Crossing(0, Zs, L, Ze, -ln.L, ln.z0 - ln.h, 0, ln.z1 - ln.h, X, Y) &&
                X < -v.So)
                topStart = X, cont = false;
            if (cont) {
                // Level of the neighbour's top at a quarter of its length from the support: 3.00
                // at the support and 3.40 at the far end give 3.10, and the bar is drawn 0.04
                // below.
                const double zq = ln.z1 + (ln.z0 - ln.z1) / 4;
                BarAbsolute(-ln.L / 4, zq - 0.04, topStart, ln.z1 - 0.04);
            }
        }
    }
    if (rn.present) {
        if (rn.startLevel + 5 < b1) {
            topEnd = L + v.Eo - 0.04;
        } else {
            bool cont = false;
            if (Crossing(0, Zs, L, Ze, L, rn.z0, L + rn.L, rn.z1, X, Y) && X < L + v.Eo) topEnd = X, cont = true;
            if (rn.startLevel - rn.depth < b1 - 5 &&
                Crossing(0, Zs, L, Ze, L, rn.z0 - rn.h + 0.08, L + rn.L, rn.z1 - rn.h + 0.08, X, Y) && X > L + v.Eo)
                topEnd = X, cont = false;
            if (cont) {
                const double zq = rn.z0 + (rn.z1 - rn.z0) / 4;
                BarAbsolute(topEnd, rn.z0 - 0.04, L + rn.L / 4, zq - 0.04);
            }
        }
    }
    auto drawLine = [&](double from, double to, double depth, int bar) {
        if (n == 1) {
            Bar(from, depth, to, depth);
            return;
        }
        // The parts outside the first and last joints are drawn unclipped; between them each beam
        // has its own segment, so the bar can bend at every joint.
        Bar(from, depth, 0, depth);
        Bar(st.back(), depth, to, depth);
        for (int i = 1; i <= n; ++i) {
            double xa = st[static_cast<std::size_t>(i - 1)], xb = st[static_cast<std::size_t>(i)], ya = depth, yb = depth;
            ClipBarAtKink(first, i, xa, xb, ya, yb, bar, st);
            Bar(xa, ya, xb, yb);
        }
    };
    drawLine(topStart, topEnd, c, 1);

    // Bottom bar.
    double bottomStart = S0, bottomEnd = E0, y0 = 0, y1 = 0;
    const double H0 = Entry(first).Depth / 100.0, H1 = Entry(last).Depth / 100.0;
    if (ln.present) {
        // The neighbour's underside is more than 5 cm higher, so the bar can't run on. Undersides
        // at 260 and 250 end it in the support; 254 and 250 don't.
        if (ln.endLevel - ln.depth - 5 > b0 - hb) {
            bottomStart = -v.So + 0.04;
        } else {
            bool cont = false;
            // The level is saved together with the station, since the next crossing test
            // overwrites X and Y.
            if (Crossing(0, Zs - H0 + c, L, Ze - H1 + c, -ln.L, ln.z0 - ln.h + c, 0, ln.z1 - ln.h + c, X, Y) && X > -v.So)
                bottomStart = X, y0 = Y, cont = true;
            if (ln.endLevel - ln.depth < b0 - hb + 5 &&
                Crossing(0, Zs - H0 + c, L, Ze - H1 + c, -ln.L, ln.z0 - c, 0, ln.z1 - c, X, Y) && X < -v.So)
                bottomStart = X, y0 = Y, cont = false;
            if (cont) BarAbsolute(-ln.L / 4, ln.z1 + (ln.z0 - ln.z1) / 4 - ln.h + 0.04, bottomStart, y0);
        }
    }
    if (rn.present) {
        if (rn.startLevel - rn.depth - 5 > b1 - hb) {
            bottomEnd = L + v.Eo - 0.04;
        } else {
            bool cont = false;
            if (Crossing(0, Zs - H0 + c, L, Ze - H1 + c, L, rn.z0 - rn.h + c, L + rn.L, rn.z1 - rn.h + c, X, Y) &&
                X < L + v.Eo)
                bottomEnd = X, y1 = Y, cont = true;
            if (rn.startLevel - rn.depth < b1 - hb + 5 &&
                Crossing(0, Zs - H0 + c, L, Ze - H1 + c, L, rn.z0 - c, L + rn.L, rn.z1 - c, X, Y) && X > L + v.Eo)
                bottomEnd = X, y1 = Y, cont = false;
            if (cont) BarAbsolute(bottomEnd, y1, L + rn.L / 4, rn.z0 + (rn.z1 - rn.z0) / 4 - rn.h + c);
        }
    }
    drawLine(bottomStart, bottomEnd, h - c, 2);

    // Legs at free ends, haunch bars, drop panels.
    if (leftNb == 0) Bar(S0, c, S0, h - c - 0.02);
    if (rightNb == 0) Bar(E0, c, E0, h - c - 0.02);
    // Left limit for the haunch bars: 0.04 m short of the neighbour's far end, or inside the outer
    // support face when there is no neighbour.
    const double A = ln.present ? -ln.L + 0.04 : -v.So + 0.04;
    // The line's start haunch as the elevation drew it, cut at the far face.
    DrawHaunchBars(beam, leftNb, v.So, v.Sf, A, E0, beam == first && v.StartHaunchLength > 0 ? v.StartHaunchLength : -1);
    if (v.StartDrop) {
        // The panel's bar lies 0.02 m above its underside and turns up at the panel's edge to 0.04
        // m below the top.
        DrawProfileLine(S0, v.Df - 0.02, v.Xhs - 0.02, v.Df - 0.02, 0, 2, 0, 0);
        DrawProfileLine(v.Xhs - 0.02, v.Df - 0.02, v.Xhs - 0.02, 0.04, 0, 2, 0, 0);
    }
    if (v.EndDrop) {
        DrawProfileLine(E0, v.De - 0.02, v.Xhe + 0.02, v.De - 0.02, 0, 2, 0, 0);
        DrawProfileLine(v.Xhe + 0.02, v.De - 0.02, v.Xhe + 0.02, 0.04, 0, 2, 0, 0);
    }
}

}  // namespace virmon
