/*
 * Scales a beam's end and span moments to pixels and draws them as one Bezier curve with two end
 * ordinates about a base line at y 295. MomentSketchOf works from a record and two load factors
 * without drawing; DrawSheetMomentSketch reads the record, takes the factors from the beam design
 * options and paints the result. Without a result picture or an open beam file nothing is drawn.
 */
#include "virmon/beam/beam_moment_sketch.h"

#include <algorithm>
#include <cmath>

#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "platform/gui/picture_region.h"
#include "platform/rt/filetable.h"
#include "model/results/result_files.h"
#include "virmon/design/beam_design.h"
#include "virmon/sheets/sheet_host.h"

namespace virmon {

namespace {

int Px(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

MomentSketch MomentSketchOf(const model::BeamRecord& r, int x0, int x1, double gf, double qf) {
    using B = model::BeamRecord;
    MomentSketch m;
    m.ML = gf * r.Get(B::LeftMoment, 1) + qf * r.Get(B::LeftMoment, 2);
    m.MR = -(gf * r.Get(B::RightMoment, 1) + qf * r.Get(B::RightMoment, 2));
    m.Ms = r.Get(B::SpanMoment);
    double Me = m.ML > m.MR ? m.ML : m.MR;
    double Ma = std::max({m.Ms, m.ML, m.MR});
    // A zero maximum would divide by zero in the scale, so 0.01 takes its place.
    if (Me == 0) Me = 0.01;
    if (Ma == 0) Ma = 0.01;
    // The smaller factor wins: a positive larger end moment gets at most 80 pixels, a positive
    // largest moment at most 100. With ML 10, MR 5 and Ms 8, k is min(8, 10) = 8, which gives yL
    // 215, yR 255, c1 367 and c2 347.
    const double k = std::min(std::abs(80 / Me), std::abs(100 / Ma));
    m.k = k;
    const double ML = m.ML, MR = m.MR;
    double Ms = m.Ms;
    m.yL = Px(295 - k * ML);
    m.yR = Px(295 - k * MR);
    // The substitute shapes the curve alone; m.Ms stays 0.
    if (Ms == 0) Ms = -(ML + MR) / 4;
    int c1 = Px(295 + k / 2 * (Ms + ML)), c2 = Px(295 + k / 2 * (Ms + MR));
    if (ML < 0 && MR < 0) {
        m.yL = Px(295 - k / 2 * ML);
        m.yR = Px(295 - k / 2 * MR);
        c1 = c2 = Px((m.yL + m.yR) / 2.0 - 0.15 * k * (ML + MR));
    } else if (ML < 0 || MR < 0) {
        const int mid = Px((m.yL + m.yR) / 2.0 - 0.15 * k * (ML + MR));
        if (ML > MR) c1 = mid, c2 = m.yR;
        else c2 = mid, c1 = m.yL;
    }
    const std::int16_t C = r.Get(B::EndCondition);
    if (C == 3 || C == 4) {
        c1 = Px(295 - k / 2 * (3 * ML + MR) / 4);
        c2 = Px(295 - k / 2 * (3 * MR + ML) / 4);
    }
    const double Lx = x1 - x0;
    m.x = {x0, Px(x0 + Lx / 3), Px(x1 - Lx / 3), x1};
    m.y = {m.yL, c1, c2, m.yR};
    return m;
}

void DrawSheetMomentSketch(std::int32_t beam, int x0, int x1) {
    gui::Picture* p = CurrentResultPicture();
    if (!p || !rt::Files.IsOpen(model::BeamFileNo)) return;
    model::BeamRecord r;
    rt::Get(model::BeamFileNo, beam, r);
    // The basic factored combination of the code table, also in a
    // working-stress design.
    const BeamDesignOptions& o = BeamDesign.Options;
    const MomentSketch m = MomentSketchOf(r, x0, x1, o.FirstCombinationDeadFactor, o.FirstCombinationLiveFactor);
    p->Line(x0, 295, x1, 295, 0xA08040);
    p->Line(x0, 295, x0, m.yL, 0x606060);
    p->Line(x1, 295, x1, m.yR, 0x606060);
    const gui::Color keep = p->ForeColor();
    p->SetForeColor(gui::QBColor(14));
    const gui::PointApi pts[4] = {{m.x[0], m.y[0]}, {m.x[1], m.y[1]}, {m.x[2], m.y[2]}, {m.x[3], m.y[3]}};
    p->PolyBezier(pts, 4);
    p->SetForeColor(keep);
}

}  // namespace virmon
