// The plan of one storey of a masonry building, as the storey pictures hold
// it.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/geometry/axis_lines.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "model/geometry/beam_faces.h"
#include "model/geometry/column_outline.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/picture.h"
#include "platform/rt/convert.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"
#include "engineering/masonry/wall_openings.h"
#include "virmon/masonry/piers.h"
#include "virmon/masonry/storey_pictures.h"

namespace virmon {

using namespace engineering::masonry;

namespace {

using BR = model::BeamRecord;
using gui::RGB;
using model::Model;

// Draws one storey of the building in layers onto a picture, fits the scale and origin that the
// storeys share, and works out the crop of a finished drawing. The frame turns model metres into
// pixels; slabs, walls and columns are filled in that order, each covering what lies beneath.
// Labels are only collected while the shapes are drawn and are printed at the end, so that no fill
// hides them. Wall drawing goes through a shared record buffer, which has to hold the current
// wall's record before its extensions or jackets are worked out.
constexpr int LabelLimit = 2000;
constexpr double DegPerRad = 57.2957795130823;

// N and Ni round the same way, so a coordinate kept as a double and one handed over as an integer
// land on the same pixel.
double N(double v) { return rt::RoundEven(v); }
std::int32_t Ni(double v) { return static_cast<std::int32_t>(rt::RoundEven(v)); }
// Rounds towards minus infinity, so -0.5 gives -1 where a plain cast would give 0.
std::int32_t Ti(double v) { return static_cast<std::int32_t>(std::floor(v)); }

struct Pt {
    double x = 0, y = 0;
};
Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
Pt operator*(Pt a, double k) { return {a.x * k, a.y * k}; }

struct Label {
    std::string Text;
    double X = 0, Y = 0;
    float Angle = 0;  // degrees, counter-clockwise on the picture
};

// One drawing of one storey. It keeps references to the frame and the picture, so both must
// outlive it, and it gathers labels until PrintLabels is called.
class PlanDrawing {
public:
    PlanDrawing(const MasonryPlanFrame& f, gui::Picture& p) : f_(f), p_(p) {}

    Pt Pixel(double x, double y) const { return {(x + f_.OffsetX) * f_.Scale, (y + f_.OffsetY) * f_.Scale}; }
    Pt Cross(std::int32_t a, std::int32_t b) const { return Pixel(common::AxisCrossX(a, b), common::AxisCrossY(a, b)); }

    // Corners are rounded to whole pixels, or floored when `truncate` is set, as the jackets ask.
    // Both colours are set on every call, so no shape depends on the one drawn before it.
    void Fill(const std::vector<Pt>& pts, gui::Color fore, gui::Color fill, bool truncate = false) {
        std::vector<gui::PointApi> q;
        q.reserve(pts.size());
        for (const Pt& v : pts) q.push_back(truncate ? gui::PointApi{Ti(v.x), Ti(v.y)} : gui::PointApi{Ni(v.x), Ni(v.y)});
        p_.SetForeColor(fore);
        p_.SetFillColor(fill);
        p_.Polygon(q.data(), static_cast<int>(q.size()));
    }

    void AddLabel(std::string text, double x, double y, double angle) {
        // The check comes before the insertion, so label 2000 is still accepted and the next one
        // raises.
        if (labels_.size() >= LabelLimit) rt::Raise(9, "Subscript out of range");
        labels_.push_back({rt::Left(text, 15), x, y, static_cast<float>(angle)});
    }

    void Slabs(std::int32_t storey);
    void Walls(std::int32_t storey, const WallOpeningIndex& openings);
    void Columns(std::int32_t storey);
    void Segments(std::int32_t storey);
    void PrintLabels();

private:
    void StripHatch(std::int32_t slab, const Pt c[4]);
    void Jackets(const model::BeamEntry& e, double a, double b);

    const MasonryPlanFrame& f_;
    gui::Picture& p_;
    // Positions are already in pixels, in the order the labels were added.
    std::vector<Label> labels_;
    // Rows of the beam table that the first pass of Walls drew; the second pass walks them in the
    // same order.
    std::vector<std::int32_t> walls_;
};

void PlanDrawing::Slabs(std::int32_t storey) {
    for (std::int32_t i = 1; i <= decltype(Model.FloorTable)::Upper; ++i) {
        const model::FloorEntry& s = Model.FloorTable[i];
        // The first entry with number 0 ends the table, so the entries in use must stand without
        // gaps.
        if (s.Number == 0) break;
        const std::int32_t divisor = Model.SlabDivisor;
        // Both bounds are exclusive: with a divisor of 1000, storey 2 takes numbers 2001 to 2999.
        // The products are formed in 64 bits so that they can't overflow.
        if (!(static_cast<std::int64_t>(storey) * divisor < s.Number &&
              s.Number < static_cast<std::int64_t>(storey + 1) * divisor))
            continue;
        // A slab lacking one of its four bounding axes has no corners to draw.
        if (s.V9 == 0 || s.V10 == 0 || s.V11 == 0 || s.V12 == 0) continue;
        // The corners go round the slab, c[0] to c[1] on axis V11 and c[2] to c[3] on V12;
        // StripHatch picks its edges by this order.
        const Pt c[4] = {Cross(s.V11, s.V9), Cross(s.V11, s.V10), Cross(s.V12, s.V10), Cross(s.V12, s.V9)};
        bool right = true, left = true, below = true, above = true;
        for (const Pt& v : c) {
            const double x = N(v.x), y = N(v.y);
            right = right && x > f_.Width;
            left = left && x < 0;
            below = below && y > f_.Height;
            above = above && y < 0;
        }
        // Skipped only when all four corners lie beyond the same side of the picture; a slab that
        // is partly inside is still drawn.
        if (right || left || below || above) continue;
        Fill({c[0], c[1], c[2], c[3]}, RGB(160, 160, 160), RGB(240, 255, 248));
        StripHatch(i, c);
    }
}

// The steps of a stair flight: one line per 17 cm of the rise.
void PlanDrawing::StripHatch(std::int32_t slab, const Pt c[4]) {
    const model::FloorEntry& s = Model.FloorTable[slab];
    if (!(s.V25 == 1 && s.V7 == 0 && s.V15 > 0 && s.V5 < 3 && s.V8 == 0)) return;
    // Values up to 9 are taken as the direction itself. Larger ones hold an angle in tenths of a
    // degree plus 10: 910 gives 90 and direction 1, 1810 gives 180 and direction 3.
    int d = s.V15;
    if (s.V15 > 9) {
        const double a = N((s.V15 - 10) / 10.0);
        d = a >= 45 && a < 135 ? 1 : a >= 135 && a < 225 ? 3 : a >= 225 && a < 315 ? 2 : 4;
    }
    // A level difference of 300 cm gives 3/0.17 = 17.6, so 18 steps. Less than one step returns
    // before k is used as a divisor.
    const std::int32_t k = Ni(std::abs(s.V6 - s.V16) / 100.0 / 0.17);
    if (k < 1) return;
    // The two edges the steps run between, from their first to their second end.
    const Pt a1 = c[0], a2 = d >= 3 ? c[1] : c[3], b1 = d >= 3 ? c[3] : c[1], b2 = c[2];
    const double L1 = std::hypot(a2.x - a1.x, a2.y - a1.y) / f_.Scale, L2 = std::hypot(b2.x - b1.x, b2.y - b1.y) / f_.Scale;
    // An edge of no length means the slab has collapsed to a line or a point.
    if (static_cast<float>(L1 * L2) == 0) return;
    // The sum of the step spacings on the two edges, in pixels, thus twice their mean. With 18
    // steps, edges of 4.5 m and a scale of 20, q = (0.25 + 0.25)·20 = 10. Under 4 the lines would
    // run together and are left out; under 8 they are drawn in a lighter grey.
    const double q = (L1 / k + L2 / k) * f_.Scale;
    if (q < 4) return;
    const gui::Color colour = q >= 8 ? RGB(160, 160, 160) : RGB(208, 208, 208);
    // The first and last lines would fall on the slab's own outline, so 18 steps draw 17 lines.
    for (std::int32_t i = 1; i <= k - 1; ++i) {
        const double t = static_cast<double>(i) / k;
        const Pt u = a1 + (a2 - a1) * t, v = b1 + (b2 - b1) * t;
        p_.Line(u.x, u.y, v.x, v.y, colour);
    }
}

// The concrete jackets of a wall on its faces, each a little off the face.
void PlanDrawing::Jackets(const model::BeamEntry& e, double a, double b) {
    int t1 = 0, t2 = 0;
    common::ShotcreteLayers(e.V25, t1, t2);
    // The thickness in cm that shows as 5 pixels: at a scale of 20 it is 25 cm, so a jacket of 10
    // cm is drawn as 25 to stay visible.
    const double least = 500.0 / f_.Scale;
    if (t1 > 0 && t1 < least) t1 = Ni(least);
    if (t2 > 0 && t2 < least) t2 = Ni(least);
    const BR& r = model::WorkBuffers.Beam[0];
    Pt c[4] = {{r.Get(BR::OutlineStoredX1), r.Get(BR::OutlineStoredY1)},
               {r.Get(BR::OutlineStoredX2), r.Get(BR::OutlineStoredY2)},
               {r.Get(BR::OutlineStoredX3), r.Get(BR::OutlineStoredY3)},
               {r.Get(BR::OutlineStoredX4), r.Get(BR::OutlineStoredY4)}};
    // The stored corners are put in an order where c[0] and c[2] serve the first jacket and c[1]
    // and c[3] the second, for both axis families.
    if (e.LineAxis < 2000) {
        std::swap(c[0], c[1]);
        std::swap(c[2], c[3]);
    }
    const common::LineValue axis = common::AxisLine(e.LineAxis);
    auto foot = [&](const common::LineValue& l, const Pt& q) {
        float fx = 0, fy = 0;
        common::DistanceToLine(l, q.x, q.y, fx, fy);
        return Pixel(fx, fy);
    };
    // The strip between two parallels to the wall's axis, closed by bringing the two end corners
    // onto each parallel.
    auto jacket = [&](double inner, double outer, const Pt& p, const Pt& q) {
        const common::LineValue l1 = common::ParallelLine(axis, inner), l2 = common::ParallelLine(axis, outer);
        Fill({foot(l1, p), foot(l1, q), foot(l2, q), foot(l2, p)}, RGB(0, 0, 0), RGB(192, 192, 192), true);
    };
    // The first jacket lies on the negative side of the axis. With a = 0.10 m and t1 = 25 cm it
    // reaches from -0.12 to -0.37, leaving a gap of 2 cm at the face.
    if (t1 > 0) jacket(-a - 0.02, -a - t1 / 100.0 - 0.02, c[0], c[2]);
    if (t2 > 0) jacket(b + 0.03, b + t2 / 100.0 + 0.03, c[1], c[3]);
}

// Two passes: the first fills each wall with its outline and jackets, the second refills the
// insides, adds the labels and cuts the openings. Openings must come last, or the refill would
// cover them.
void PlanDrawing::Walls(std::int32_t storey, const WallOpeningIndex& openings) {
    const double s = f_.Scale, z = f_.TextSize;
    const bool records = rt::Files.IsOpen(model::BeamFileNo);
    BR& r = model::WorkBuffers.Beam[0];
    // Loads a wall's record into the shared buffer; without an open beam file a default record
    // takes its place.
    auto read = [&](std::int32_t row) {
        if (records) rt::Get(model::BeamFileNo, row, r);
        else r = BR{};
    };
    struct Ends {
        Pt S, E;
        double L = 1, theta = 0;
    };
    auto ends = [&](const model::BeamEntry& e) {
        Ends w;
        w.S = Cross(e.LineAxis, e.StartAxis);
        w.E = Cross(e.LineAxis, e.EndAxis);
        w.L = std::hypot(w.E.x - w.S.x, w.E.y - w.S.y);
        // Keeps the divisions by L defined. The vector from S to E is zero in that case, so what
        // is scaled by it stays zero.
        if (w.L == 0) w.L = 1;
        w.theta = common::VectorAngle(w.S.x, w.E.x, w.S.y, w.E.y);
        return w;
    };
    // The free extensions beyond the axis crossings, pixels.
    auto extension = [&](double length, std::int16_t column, std::int16_t support) {
        // An end runs on past its crossing only when it has neither a column nor a supporting
        // wall; 0.25 m at a scale of 20 gives 5 pixels.
        return length > 0 && column == 0 && support == 0 ? static_cast<std::int32_t>(rt::CInt(length * s)) : 0;
    };
    auto faces = [&](const model::BeamEntry& e, double& a, double& b) {
        model::FaceOffsets(e.Width, e.FaceOffset, a, b);
        // The offsets trade places for line axes above 2000, so that a and b go with the two fixed
        // normals used in outline.
        if (e.LineAxis > 2000) std::swap(a, b);
    };
    auto outline = [](const Ends& w, double cs, double ce, double a, double b) {
        // A positive cs or ce lengthens the wall at that end, a negative one shortens it; the
        // second pass relies on this to stay inside the outline.
        const Pt S = w.S - (w.E - w.S) * (cs / w.L), E = w.E + (w.E - w.S) * (ce / w.L);
        const Pt u1{std::cos(w.theta + 1.5708), std::sin(w.theta + 1.5708)};
        const Pt u2{std::cos(w.theta + 4.712), std::sin(w.theta + 4.712)};
        // Corners 0 and 1 lie on the a face, 2 and 3 on the b face. The label positions below
        // count on this order.
        return std::vector<Pt>{S + u1 * a, E + u1 * a, E + u2 * b, S + u2 * b};
    };

    walls_.clear();
    const std::int32_t total = std::min<std::int32_t>(Model.BeamTotal, decltype(Model.BeamTable)::Upper);
    for (std::int32_t i = 1; i <= total; ++i) {
        const model::BeamEntry& e = Model.BeamTable[i];
        if (e.V15 == 0 || model::MemberStorey(e.Number, Model.BeamDivisor) != storey) continue;
        walls_.push_back(i);
        read(i);
        double a = 0, b = 0;
        faces(e, a, b);
        const Ends w = ends(e);
        const std::int32_t cs = extension(r.Get(BR::StartSupportOuter), r.Get(BR::StartColumn), r.Get(BR::StartCrossBeam1));
        const std::int32_t ce = extension(r.Get(BR::EndSupportOuter), r.Get(BR::EndColumn), r.Get(BR::EndCrossBeam1));
        // Each wall in its own colours: a jacket drawn before it leaves others.
        Fill(outline(w, cs, ce, N(s * a), N(s * b)), RGB(128, 0, 0), RGB(255, 238, 186));
        if (e.V25 != 0) {
            double fa = 0, fb = 0;
            // Worked out again because `faces` may have swapped a and b, and Jackets wants them
            // unswapped.
            model::FaceOffsets(e.Width, e.FaceOffset, fa, fb);
            Jackets(e, fa, fb);
        }
    }

    // Second pass: the insides filled again over the outlines, so that walls
    // meeting at a supporting wall show no line across the joint, then the
    // labels and the openings.
    for (const std::int32_t i : walls_) {
        const model::BeamEntry& e = Model.BeamTable[i];
        // The buffer still holds the last wall of the first pass, or the wall handled just before,
        // so it has to be loaded again.
        read(i);
        double a = 0, b = 0;
        faces(e, a, b);
        const Ends w = ends(e);
        // Read from shared axis state directly after the wall's direction was worked out, before
        // other geometry calls can change it.
        const double angle = common::Axes.LastDirectionDeg;
        std::int16_t startSupport = r.Get(BR::StartCrossBeam1), endSupport = r.Get(BR::EndCrossBeam1);
        std::int32_t cs = extension(r.Get(BR::StartSupportOuter), r.Get(BR::StartColumn), startSupport);
        std::int32_t ce = extension(r.Get(BR::EndSupportOuter), r.Get(BR::EndColumn), endSupport);
        auto wallMark = [&](std::int16_t row) {
            return row >= 1 && row <= decltype(Model.BeamTable)::Upper ? Model.BeamTable[row].V15 : 0;
        };
        // A support that isn't a masonry wall counts as none from here on. The extensions above
        // were taken first, with the support as recorded, so such an end is not lengthened.
        if (wallMark(startSupport) == 0) startSupport = 0;
        if (wallMark(endSupport) == 0) endSupport = 0;
        // A free end is drawn in by one pixel so that its outline stays visible: an extension of 5
        // becomes 4. An end on a masonry wall keeps its full length and wipes the line across the
        // joint.
        if (startSupport == 0) cs -= 1;
        if (endSupport == 0) ce -= 1;
        const std::vector<Pt> inside = outline(w, cs, ce, N(s * a) - 1, N(s * b) - 1);
        Fill(inside, RGB(255, 238, 186), RGB(255, 238, 186));
        std::vector<Pt> q;
        for (const Pt& v : inside) q.push_back({N(v.x), N(v.y)});

        int t1 = 0, t2 = 0;
        common::ShotcreteLayers(e.V25, t1, t2);
        // Summed before the thicknesses are raised for drawing, so the label shows the real
        // figure: a jacket of 10 cm reads +10 even when it is drawn as 25.
        const int sum = t1 + t2;
        const double least = 500.0 / s;
        if (t1 > 0 && t1 < least) t1 = Ni(least);
        if (t2 > 0 && t2 < least) t2 = Ni(least);
        std::int32_t t1p = Ni(t1 / 100.0 * s), t2p = Ni(t2 / 100.0 * s);
        // Moves the label clear of the first jacket and its 2 cm gap.
        const double g1 = t1 > 0 ? N(0.02 * s) + t1p : 0;

        std::string label = common::ElementLetter("P") + common::ElementName(e.Number, Model.BeamDivisor) + " B=" +
                            std::to_string(e.Width);
        if (sum > 0) label += "+" + std::to_string(sum);
        label = rt::Left(label + "cm", 15);
        // Half the estimated text width, taking 0.4 of the text height per character; 15
        // characters at a height of 11 give 33 pixels. Shifting by it centres the label on the
        // wall.
        const double lambda = static_cast<double>(rt::RTrim(label).size()) * 0.2 * z;
        const bool yFamily = e.LineAxis > 2000;
        if (yFamily)
            AddLabel(label, N((q[3].x + q[2].x) / 2 - lambda), N((q[3].y + q[2].y) / 2 - 0.2 * z - g1), angle);
        else
            AddLabel(label, N((q[0].x + q[1].x) / 2 - 0.2 * z - g1), N((q[0].y + q[1].y) / 2 + lambda), angle + 180);

        // Follows the swap made in `faces`, so that each jacket is added to the face it covers.
        if (yFamily) std::swap(t1p, t2p);
        // The opening reaches through the wall and its jackets, not just the masonry.
        const double a2 = N(s * a) + t1p, b2 = N(s * b) + t2p;
        const Pt u1{std::cos(w.theta + 1.5708), std::sin(w.theta + 1.5708)};
        const Pt u2{std::cos(w.theta + 4.712), std::sin(w.theta + 4.712)};
        for (const WallOpening& o : OpeningsOf(openings, i)) {
            // Position and width are in cm from the start crossing: 100 and 90 at a scale of 20
            // give 20 to 38 pixels along the wall.
            const double e1 = s * o.Position / 100, e2 = s * o.Width / 100 + e1;
            const Pt A = w.S + (w.E - w.S) * (e1 / w.L), B = w.S + (w.E - w.S) * (e2 / w.L);
            const std::vector<Pt> hole{A + u1 * a2, B + u1 * a2, B + u2 * b2, A + u2 * b2};
            Fill(hole, RGB(128, 0, 0), RGB(251, 251, 251));
            const std::string text = std::to_string(o.Width) + "/" + std::to_string(o.Height);
            if (yFamily)
                AddLabel(text, N(hole[0].x) + 5, N(hole[0].y) - 1, angle);
            else
                AddLabel(text, N(hole[2].x) - 1, N(hole[2].y) - 5, angle + 180);
        }
    }
}

void PlanDrawing::Columns(std::int32_t storey) {
    const std::int32_t total = std::min<std::int32_t>(Model.ColumnTotal, decltype(Model.ColumnTable)::Upper);
    for (std::int32_t c = 1; c <= total; ++c) {
        const std::int32_t number = Model.ColumnTable[c].Number;
        if (model::MemberStorey(number, Model.ColumnDivisor) != storey) continue;
        // The node number is what remains after the storey part: 2005 on storey 2 with a divisor
        // of 1000 gives node 5.
        const std::int32_t node = number - storey * Model.ColumnDivisor;
        if (!Model.NodeTable.InRange(node)) continue;
        const model::NodeEntry& k = Model.NodeTable[node];
        const double qx = common::AxisCrossX(k.XAxisId, k.YAxisId), qy = common::AxisCrossY(k.XAxisId, k.YAxisId);
        // The outline is left in the shared work polygon, in cm from the node's axis crossing, and
        // is copied out before the next column replaces it.
        model::BuildColumnOutline(node, c, 0, 37);
        const common::WorkPolygonState& w = common::WorkPolygon;
        std::vector<Pt> pts;
        for (std::int32_t i = 1; i <= w.WorkPolygonCount - 1; ++i)
            pts.push_back(Pixel(qx + w.WorkPolygonX[i] / 100.0, qy + w.WorkPolygonY[i] / 100.0));
        if (pts.empty()) continue;
        Fill(pts, RGB(0, 0, 0), RGB(193, 193, 193));
        AddLabel(common::ElementLetter("S") + std::to_string(number), N(pts[0].x) + 5, N(pts[0].y) - 1, 0);
    }
}

// The labels of the piers of the masonry walls, beside their middles.
void PlanDrawing::Segments(std::int32_t storey) {
    const double z = f_.TextSize;
    const MasonryPierState& t = MasonryPiers;
    for (std::int32_t i = 1; i <= t.MasonryWallCount; ++i) {
        const MasonryWallSegment& g = t.MasonryWallTable[static_cast<std::size_t>(i)];
        if (g.Storey != storey) continue;
        const std::string label = common::ElementLetter("W") + std::to_string(g.SegNo);
        const double alpha = g.Angle * 180 / std::acos(-1.0);
        // Both the double and the float copy of the shared direction are set, so they stay in
        // step.
        common::Axes.LastDirectionDeg = alpha;
        common::Axes.LastDirectionDegS = static_cast<float>(alpha);
        const Pt p{N((g.X + f_.OffsetX) * f_.Scale), N((g.Y + f_.OffsetY) * f_.Scale)};
        const double lambda = static_cast<double>(label.size()) * 0.2 * z;
        if (g.Dir == 1)
            AddLabel(label, N(p.x - lambda), N(0.35 * z + p.y), alpha);
        else
            AddLabel(label, N(0.35 * z + p.x), N(p.y + lambda), alpha);
    }
}

void PlanDrawing::PrintLabels() {
    p_.SetDrawStyle(0);
    p_.SetFillStyle(1);
    p_.SetForeColor(RGB(0, 0, 0));
    p_.SetFontBold(false);
    const double z = f_.TextSize;
    for (const Label& l : labels_) {
        gui::LogFont font;
        font.height = Ni(z);
        // Font escapement counts in tenths of a degree, so 90 degrees becomes 900.
        font.escapement = Ni(l.Angle * 10.0);
        font.faceName = "ZOV light";
        const auto kept = p_.SelectFont(font);
        const double a = l.Angle / DegPerRad;
        // Moves the starting point across the text by 0.8 of its height: at angle 0 and height 11
        // it goes up by 8.8 pixels, at 90 degrees left by the same amount.
        p_.SetCurrentX(l.X - 0.8 * z * std::sin(a));
        p_.SetCurrentY(l.Y - 0.8 * z * std::cos(a));
        p_.Print(rt::RTrim(l.Text));
        // Puts the earlier font back before the local one goes out of scope.
        p_.SelectFont(kept);
    }
}

}  // namespace

MasonryPlanFrame MasonryPlanFrameOfBuilding() {
    double minX = 0, minY = 0, maxX = 20, maxY = 10;
    if (Model.XAxisCount >= 2 && Model.YAxisCount >= 2) {
        // The extents start inside out so that the first point taken replaces both ends of each
        // range.
        minX = minY = 1000;
        maxX = maxY = -1000;
        auto take = [&](double x, double y) {
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        };
        const std::int32_t total = std::min<std::int32_t>(Model.BeamTotal, decltype(Model.BeamTable)::Upper);
        for (std::int32_t i = 1; i <= total; ++i) {
            const model::BeamEntry& e = Model.BeamTable[i];
            take(common::AxisCrossX(e.LineAxis, e.StartAxis), common::AxisCrossY(e.LineAxis, e.StartAxis));
            take(common::AxisCrossX(e.LineAxis, e.EndAxis), common::AxisCrossY(e.LineAxis, e.EndAxis));
        }
        for (std::int32_t i = 1; i <= decltype(Model.FloorTable)::Upper; ++i) {
            const model::FloorEntry& s = Model.FloorTable[i];
            if (s.Number == 0) break;
            take(common::AxisCrossX(s.V11, s.V9), common::AxisCrossY(s.V11, s.V9));
            take(common::AxisCrossX(s.V12, s.V10), common::AxisCrossY(s.V12, s.V10));
        }
        if (minX == maxX || minY == maxY) {
            maxX = 20;
            maxY = 10;
        }
    }
    const double W = std::abs(maxX - minX), H = std::abs(maxY - minY);
    MasonryPlanFrame f;
    f.Width = 800;
    // The width is fixed and the height follows the building when it is deeper than wide: 10 by 12
    // m gives 960, 10 by 20 m is capped at 1000.
    f.Height = W > 0 && H > W ? std::min(1000, Ni(800 * H / W)) : 600;
    if (W > 0) {
        // Leaves 30 pixels free on each side. For 20 by 10 m the scale is 740/20 = 37; for 20 by
        // 16 m that would need 592 of the 540 pixels available, so the height decides and gives
        // 33.75.
        f.Scale = static_cast<float>((f.Width - 60) / W);
        if (f.Scale * H > f.Height - 60) f.Scale = static_cast<float>((f.Height - 60) / H);
    }
    if (f.Scale == 0) return f;
    // Puts the smallest coordinate 30 pixels from the edge at the chosen scale.
    f.OffsetX = 30 / f.Scale - minX;
    f.OffsetY = 30 / f.Scale - minY;
    // Text grows with the scale within limits: 37 pixels per metre stays at the least height of
    // 11, 100 gives 20.
    f.TextSize = std::clamp(f.Scale / 5.0, 11.0, 72.0);
    return f;
}

void DrawMasonryStoreyPlan(std::int32_t storey, const MasonryPlanFrame& frame, const WallOpeningIndex& openings,
                           gui::Picture& picture) {
    picture.SetScaleMode(gui::vbPixels);
    picture.Resize(frame.Width, frame.Height);
    picture.SetBackColor(RGB(255, 255, 255));
    picture.SetDrawMode(13);
    picture.Cls();
    picture.SetPicture(QImage());
    if (frame.Scale == 0) return;
    // Set again on each call, because PrintLabels leaves other fill and line styles on a picture
    // that is reused for the next storey.
    picture.SetFillStyle(0);
    picture.SetDrawStyle(6);
    PlanDrawing d(frame, picture);
    d.Slabs(storey);
    d.Walls(storey, openings);
    d.Columns(storey);
    d.Segments(storey);
    d.PrintLabels();
}

PictureCrop StoreyPictureCrop(const common::ContentBox& box, int pictureWidth, int pictureHeight) {
    PictureCrop c;
    if (box.Empty()) return c;
    c.Left = box.Left - 20 > 0 ? box.Left - 20 : 0;
    c.Top = box.Top - 20 > 0 ? box.Top - 20 : 0;
    // Stops at the last pixel: in a picture 800 wide, a box ending at 790 is cut at 799 instead of
    // 810. A box from 100 to 500 gives a left edge of 80 and a width of 440.
    const int right = pictureWidth > box.Right + 20 ? box.Right + 20 : pictureWidth - 1;
    const int bottom = pictureHeight > box.Bottom + 20 ? box.Bottom + 20 : pictureHeight - 1;
    c.Width = std::max(0, right - c.Left);
    c.Height = std::max(0, bottom - c.Top);
    return c;
}

}  // namespace virmon
