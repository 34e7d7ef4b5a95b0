/*
 * Draws one beam with its loads stacked above it, in millimetres on the page and without moving
 * the current line. An index built once from all member loads and openings supplies the rows of
 * the beam; these are shifted, rounded, grouped by source and put in layers. The layer heights fix
 * the vertical scale and so the level of the beam itself. The supports are drawn next, because
 * they decide where the dead load begins and ends. That load is appended last, and the drawing
 * loop recognises it by this position.
 */
#include "dralip/chapters/combined/beam_load_picture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/combined/combined_settings.h"
#include "dralip/chapters/slab_beam/beam_fields.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"

namespace dralip::combined {

using model::BeamRecord;
using slab_beam::MemberLoad;

namespace {

// The lookups return references, so an index out of range needs an empty list that outlives the
// call; these two serve for that.
const std::vector<MemberLoad> NoLoads;
const std::vector<std::int32_t> NoOpenings;

constexpr int BeamIndexUpper = 30001;

std::string Num(double v, const char* pattern) { return common::FormatNum(v, pattern); }

std::string ColumnLabel(std::int32_t c) {
    if (c < 1 || c > 15001) return {};
    return common::ElementLetter("S") + column_wall::MemberLabel(model::Model.ColumnTable[c].Number, model::Model.ColumnDivisor);
}

std::string SlabLabel(std::int32_t s) {
    if (s < 1 || s > 15001) return {};
    return common::ElementLetter("D") + column_wall::MemberLabel(model::Model.FloorTable[s].Number, model::Model.SlabDivisor);
}

std::string BeamLabel(std::int32_t b) {
    const model::ProjectModel& M = model::Model;
    if (b < 1 || b > BeamIndexUpper) return {};
    // Indexes above BeamCount get the letter M without a look at V15; among the beams proper a
    // nonzero V15 gives P and zero gives K.
    const std::string letter = b > M.BeamCount ? common::ElementLetter("M") : M.BeamTable[b].V15 != 0 ? common::ElementLetter("P")
                                                                                                     : common::ElementLetter("K");
    return letter + column_wall::MemberLabel(M.BeamTable[b].Number, M.BeamDivisor);
}

// The label of the member a load comes from: a member resting on the beam
// (negative code), a slab or the wall of a slab, or an outside load.
std::string SourceLabel(std::int32_t code) {
    // Code -12 is beam 12, while 7 and 10007 both lead to the label of slab 7. Zero is left for
    // the outside load.
    if (code < 0) return BeamLabel(-code);
    if (code > 10000) return SlabLabel(code - 10000);
    if (code > 0) return SlabLabel(code);
    return PrintableText(common::LangText("Dış yük", "Ex.load"));
}

void Line(double x1, double y1, double x2, double y2, int colour = 0, int style = 0) { PrintLineSegment(x1, y1, x2, y2, colour, -1, 1, style); }
void Box(double x1, double y1, double x2, double y2) { PrintLineSegment(x1, y1, x2, y2, 14, 14, 1, 0); }
void Text(const std::string& t, double x, double y) { PrintSmallTextAt(t, x, y); }

}  // namespace

// The returned reference points into the index, so it is valid only while the index lives and its
// lists are not changed.
const std::vector<MemberLoad>& BeamLoadIndex::LoadsOf(std::int32_t beam) const {
    return beam >= 0 && static_cast<std::size_t>(beam) < Loads.size() ? Loads[static_cast<std::size_t>(beam)] : NoLoads;
}

const std::vector<std::int32_t>& BeamLoadIndex::OpeningsOf(std::int32_t beam) const {
    return beam >= 0 && static_cast<std::size_t>(beam) < Openings.size() ? Openings[static_cast<std::size_t>(beam)] : NoOpenings;
}

BeamLoadIndex BuildBeamLoadIndex(const std::vector<MemberLoad>& loads) {
    const model::ProjectModel& M = model::Model;
    BeamLoadIndex index;
    // One slot more than the highest index lets the lists be addressed by the beam number itself;
    // slot 0 stays empty.
    index.Loads.resize(BeamIndexUpper + 1);
    index.Openings.resize(BeamIndexUpper + 1);
    for (const MemberLoad& l : loads)
        if (l.Member >= 1 && l.Member <= BeamIndexUpper && l.Kind == 0) index.Loads[static_cast<std::size_t>(l.Member)].push_back(l);
    for (long i = 1; i <= decltype(M.OpeningTable)::Upper; ++i) {
        const model::OpeningEntry& w = M.OpeningTable[i];
        // The first row with V1 = 0 ends the table, so rows after a gap are not read.
        if (w.V1 == 0) break;
        if (w.V2 != 1) continue;
        // Values above 27000 count on from the last beam: with 120 beams, 27005 becomes index 125,
        // in the range that BeamLabel marks with M.
        const std::int32_t beam = w.V1 < 27001 ? w.V1 : w.V1 - 27000 + M.BeamCount;
        if (beam >= 1 && beam <= BeamIndexUpper) index.Openings[static_cast<std::size_t>(beam)].push_back(static_cast<std::int32_t>(i));
    }
    return index;
}

// Expects Group to be 0 in each load, since a nonzero group is taken as already assigned. The
// order of the loads matters for the grouping. Returns 0 for an empty list, and the caller then
// still reserves one layer.
int LayerBeamLoads(std::vector<PictureLoad>& loads) {
    // Groups: the pieces of one source in order, a piece starting at or
    // before the middle of the piece before it opening a new group.
    int groups = 0;
    for (std::size_t e = 0; e < loads.size(); ++e) {
        if (loads[e].Group != 0) continue;
        loads[e].Group = ++groups;
        // The limit starts at the start of the first piece and afterwards moves to the middle of
        // the piece just added. For pieces 0 to 2, 2 to 4 and 3 to 5 of one source, the second
        // joins because 2 > 0, the limit becomes 3, and the third opens a new group because 3 <=
        // 3.
        double t = loads[e].A1;
        for (std::size_t k = e + 1; k < loads.size(); ++k) {
            if (loads[k].Group != 0 || loads[k].Source != loads[e].Source) continue;
            if (loads[k].A1 <= t) ++groups;
            loads[k].Group = groups;
            t = loads[k].A1 + loads[k].A2 / 2;
        }
    }
    if (groups == 0) return 0;
    // The start values 1000 and -1000 lie outside the positions expected along a beam, so the
    // first load of a group replaces both. Slot 0 is unused because groups count from 1.
    std::vector<double> s(static_cast<std::size_t>(groups) + 1, 1000), u(static_cast<std::size_t>(groups) + 1, -1000);
    for (const PictureLoad& l : loads) {
        s[static_cast<std::size_t>(l.Group)] = std::min(s[static_cast<std::size_t>(l.Group)], l.A1);
        u[static_cast<std::size_t>(l.Group)] = std::max(u[static_cast<std::size_t>(l.Group)], l.A1 + l.A2);
    }
    std::vector<int> layer(static_cast<std::size_t>(groups) + 1, 0);
    layer[1] = 1;
    int count = 1;
    // Each round first tries to fit the waiting groups into the existing layers, lowest layer
    // first. If one is still left, the first of them opens a new layer and the next round tries
    // the others beside it. Each round that does not end the loop places at least one group, so
    // the loop finishes.
    for (;;) {
        const int sweep = count;
        for (int k = 1; k <= sweep; ++k) {
            std::vector<std::pair<double, double>> taken;
            for (int g = 1; g <= groups; ++g)
                if (layer[static_cast<std::size_t>(g)] == k)
                    taken.emplace_back(s[static_cast<std::size_t>(g)] + 0.01, u[static_cast<std::size_t>(g)] - 0.01);
            for (int g = 1; g <= groups; ++g) {
                if (layer[static_cast<std::size_t>(g)] != 0) continue;
                const double gs = s[static_cast<std::size_t>(g)], gu = u[static_cast<std::size_t>(g)];
                bool conflict = false;
                for (const auto& [a, b] : taken)
                    if ((a < gs && gs < b) || (a < gu && gu < b) || (gs < a && a < gu) || (gs < b && b < gu)) conflict = true;
                if (conflict) continue;
                layer[static_cast<std::size_t>(g)] = k;
                taken.emplace_back(gs, gu);
            }
        }
        int next = 0;
        for (int g = 1; g <= groups && next == 0; ++g)
            if (layer[static_cast<std::size_t>(g)] == 0) next = g;
        if (next == 0) break;
        layer[static_cast<std::size_t>(next)] = ++count;
    }
    for (PictureLoad& l : loads) l.Layer = layer[static_cast<std::size_t>(l.Group)];
    return count;
}

BeamJointValues BeamJoints(std::int32_t beam) {
    if (beam < 1 || beam > BeamIndexUpper) return {};
    return {slab_beam::BeamHaunchHeight(beam), slab_beam::BeamStartHaunch(beam), slab_beam::BeamEndHaunch(beam)};
}

double BeamOwnDeadLoad(std::int32_t beam, double L) {
    double g0 = slab_beam::BeamLineLoad(beam) / 100.0;
    const BeamJointValues j = BeamJoints(beam);
    // A haunch counts as a wedge, half of width times depth times length, with its weight spread
    // over the whole axis length. Width 30, J 20, a start length of 100, unit weight 2.5 and L = 5
    // add 30 * 20 * 2.5 / 20000 / 5 * 100 / 100 = 0.015. Negative joint codes are end conditions,
    // not lengths, and add nothing.
    if (j.J > 0 && L > 0) {
        const double gj = model::Model.BeamTable[beam].Width * j.J * model::Options.ConcreteUnitWeight() / 20000 / L;
        if (j.Start > 0) g0 += gj * j.Start / 100;
        if (j.End > 0) g0 += gj * j.End / 100;
    }
    return g0;
}

void PrintBeamLoads(std::int32_t g, const BeamRecord& r, const BeamLoadIndex& index) {
    const model::ProjectModel& M = model::Model;
    if (g < 1 || g > BeamIndexUpper) return;
    const model::BeamEntry& e = M.BeamTable[g];
    const double Sx = common::AxisCrossX(e.LineAxis, e.StartAxis), Sy = common::AxisCrossY(e.LineAxis, e.StartAxis);
    const double Ex = common::AxisCrossX(e.LineAxis, e.EndAxis), Ey = common::AxisCrossY(e.LineAxis, e.EndAxis);
    const double L = std::hypot(Ex - Sx, Ey - Sy);
    // No length: no scale, no picture.
    if (!(L > 0)) return;
    const double G0 = BeamOwnDeadLoad(g, L);
    const double so = r.Get(BeamRecord::StartSupportOuter), si = r.Get(BeamRecord::StartSupportInner);
    const double ei = r.Get(BeamRecord::EndSupportInner), eo = r.Get(BeamRecord::EndSupportOuter);
    // The support reaches from so before the axis to si after it, so its middle lies (si - so) / 2
    // from the axis: 0.05 for 0.2 and 0.3. Adding this moves the load positions to the axis, where
    // the drawing starts.
    const float shift = static_cast<float>((si - so) / 2);
    std::vector<PictureLoad> loads;
    for (const MemberLoad& l : index.LoadsOf(g)) {
        // At most 99 member loads are drawn; later ones are left out of the picture.
        if (loads.size() >= 99) break;
        // Rounding to two decimals comes before the layering, so grouping and overlap tests work
        // on the same values that are drawn. The two trailing zeros leave Group and Layer open for
        // LayerBeamLoads.
        const auto h = [](double v) { return rt::RoundEven(v * 100) / 100; };
        loads.push_back({h(l.A1 + shift), h(l.A2), h(l.G1), h(l.G2), h(l.Q1), h(l.Q2), l.SourceCode, 0, 0});
    }
    const int memberLayers = LayerBeamLoads(loads);
    // One layer is kept for member loads even when there are none, so the smallest picture has two
    // layers.
    const int layers = std::max(memberLayers, 1) + 1;
    // The dead-load entry, in a layer of its own below the others.
    std::vector<double> height(static_cast<std::size_t>(layers) + 1, 0);
    for (const PictureLoad& l : loads)
        if (l.A2 > 0) {
            const double z1 = l.G1 != 0 ? l.G1 : l.Q1, z2 = l.G2 != 0 ? l.G2 : l.Q2;
            height[static_cast<std::size_t>(l.Layer)] = std::max({height[static_cast<std::size_t>(l.Layer)], z1, z2});
        }
    height[static_cast<std::size_t>(layers)] = std::max(height[static_cast<std::size_t>(layers)], G0);
    double sum = 0;
    for (int k = 1; k <= layers; ++k) {
        // A layer without a height of its own, such as one with point loads only, borrows the
        // height of the dead load so that it still gets room.
        if (height[static_cast<std::size_t>(k)] == 0) height[static_cast<std::size_t>(k)] = G0;
        sum += height[static_cast<std::size_t>(k)];
    }
    const double H = layers == 2 ? 40 : 55;
    // Each layer gives up 7 mm for texts and the rest is shared out by load. Two layers with
    // heights 1.5 and 0.5 give (40 - 14) / 2 = 13 mm per unit, so the bases lie at 9 + 19.5 = 28.5
    // and 28.5 + 7 + 6.5 = 42.
    const double sv = sum > 0 ? (H - 7 * layers) / sum : 1;
    std::vector<double> base(static_cast<std::size_t>(layers) + 1, 0);
    for (int k = 1; k <= layers; ++k)
        base[static_cast<std::size_t>(k)] = (k == 1 ? 9 : base[static_cast<std::size_t>(k) - 1] + 7) + sv * height[static_cast<std::size_t>(k)];
    // The picture begins 75 mm above the current line, so the caller must have advanced LineY past
    // the space it takes.
    const double ytop = Engine.LineY - 75, yb = ytop + base[static_cast<std::size_t>(layers)] + 2;
    // The axis length is drawn 60 mm long whatever the span, so horizontal scales differ from beam
    // to beam.
    const double x0 = 125, sx = 60 / L, xe = x0 + sx * L;

    // Supports.
    const auto support = [&](std::int32_t column, std::int32_t beam1, std::int32_t beam2, double P, double Q, double inner, double outer,
                             double& t) {
        std::string label;
        if (column > 0) {
            Box(P, yb + 3, Q, yb + 10);
            Line(P, yb + 3, P, yb + 10);
            Line(Q, yb + 3, Q, yb + 10);
            label = ColumnLabel(column);
            t = inner;
        } else if (column == 0) {
            Box(P, yb + 5, Q, yb + 10);
            Line(P, yb + 5, Q, yb + 5);
            Line(Q, yb + 5, Q, yb + 10);
            Line(Q, yb + 10, P, yb + 10);
            Line(P, yb + 10, P, yb + 5);
            label = beam1 >= 1 ? BeamLabel(beam1) : beam2 >= 1 ? BeamLabel(beam2) : std::string();
            t = (inner - outer) / 2;
        } else {
            t = 0;
        }
        return label;
    };
    double t0 = 0, t1 = 0;
    // Only the outer part is limited, here to 5 mm beyond the axis and at the other end by the
    // page width, so the inner faces stay true to scale.
    const double sP = std::max(x0 - sx * so, x0 - 5), sQ = x0 + sx * si;
    const std::string startLabel = support(r.Get(BeamRecord::StartColumn), r.Get(BeamRecord::StartCrossBeam1), r.Get(BeamRecord::StartCrossBeam2),
                                           sP, sQ, si, so, t0);
    Text(startLabel, sP - 5, yb + 4);
    Text(Num(so, "###.###"), x0 - 3, yb + 12.5);
    Text(Num(si, "###.###"), x0 + 2, yb + 12.5);
    const double eP = x0 + sx * (L - ei), eQ = std::min(x0 + sx * (L + eo), Engine.PageWidthMm - 6);
    const std::string endLabel = support(r.Get(BeamRecord::EndColumn), r.Get(BeamRecord::EndCrossBeam1), r.Get(BeamRecord::EndCrossBeam2), eP,
                                         eQ, ei, eo, t1);
    Text(endLabel, eQ + 0.5, yb + 4);
    Text(Num(ei, "###.###"), xe - 3, yb + 12.5);
    Text(Num(eo, "###.###"), xe + 2, yb + 12.5);
    double xs = sQ, xf = eP;
    // The end conditions: a pinned end, a cross for the other conditions and
    // for a haunch on a shallow beam, with the reduction of a partly fixed end.
    const BeamJointValues joints = BeamJoints(g);
    const bool shallow = e.Depth + joints.J < 10;
    // Code -1 draws the circle and other marked ends the cross; a code of -1025 also prints
    // "@%25". Moving xs by 1.5 mm makes the beam body begin behind the mark.
    if ((shallow && joints.Start > 0) || joints.Start < 0) {
        if (joints.Start == -1) {
            PrintCircle(xs + 0.7, yb + 6.5, 0.5, 0, -1, 1, 0);
            xs += 1.5;
            Line(xs, yb + 5, xs, yb + 8);
        } else {
            Line(xs, yb + 5, xs + 1.5, yb + 8);
            Line(xs + 1.5, yb + 5, xs, yb + 8);
            xs += 1.5;
            if (joints.Start < -999) Text("@%" + std::to_string(-joints.Start - 1000), xs, yb + 4);
        }
    }
    // The mirror image of the start: xf moves to the left, so the body ends before the mark.
    if ((shallow && joints.End > 0) || joints.End < 0) {
        if (joints.End == -1) {
            PrintCircle(xf - 0.7, yb + 6.5, 0.5, 0, -1, 1, 0);
            xf -= 1.5;
            Line(xf, yb + 5, xf, yb + 8);
        } else {
            Line(xf, yb + 5, xf - 1.5, yb + 8);
            Line(xf - 1.5, yb + 5, xf, yb + 8);
            xf -= 1.5;
            if (joints.End < -999) Text("@%" + std::to_string(-joints.End - 1000), xf - 4, yb + 4);
        }
    }
    Box(xs + 0.5, yb + 5.5, xf - 0.5, yb + 7.5);
    Line(xs, yb + 5, xf, yb + 5);
    Line(xs, yb + 8, xf, yb + 8);
    Text("L=" + Num(L, "###.###"), (xs + xf) / 2 - 3, yb + 12);
    Line(x0, yb + 1, x0, yb + 14, 0, 3);
    Line(xe, yb + 1, xe, yb + 14, 0, 3);

    // Loads, the dead load last.
    PictureLoad dead{t0, std::floor((L - t0 - t1) * 100) / 100, G0, G0, 0, 0, 0, 0, layers};
    if (CombinedSettings.OffsetOption == 1 && CombinedSettings.AxisLengthFlag == 1) dead.A1 = 0, dead.A2 = L;
    // The dead load has to stay the last entry, since the loop below knows it only by that.
    loads.push_back(dead);
    double previous = 0;
    for (std::size_t n = 0; n < loads.size(); ++n) {
        const PictureLoad& l = loads[n];
        const bool own = n + 1 == loads.size();
        // The 0.5 mm taken off leaves a gap between loads that follow one another. For a point
        // load it makes the width -0.5, a thin bar to the left of x1.
        const double x1 = x0 + sx * l.A1, w = sx * l.A2 - 0.5, x2 = x1 + w;
        const double yl = ytop + base[static_cast<std::size_t>(l.Layer)];
        // Without a dead part the live values give the height of the figure.
        const bool live = l.G1 + l.G2 == 0;
        double yt1 = yl - sv * std::fabs(live ? l.Q1 : l.G1), yt2 = yl - sv * std::fabs(live ? l.Q2 : l.G2), yB = yl;
        if (l.A2 == 0) {
            // A point load gets a fixed bar from 6 mm below the base of the layer above down to 3
            // mm above its own base, which leaves room for the arrowhead.
            yt1 = yt2 = ytop + (l.Layer > 1 ? base[static_cast<std::size_t>(l.Layer) - 1] : 0) + 6;
            yB = yl - 3;
        }
        // The outline runs from the top right down, along the base and up to the top left.
        // Openings then add their notches to the top edge, and the final point closes the figure.
        std::vector<std::pair<double, double>> outline = {{x2, yt2}, {x2, yB}, {x1, yB}, {x1, yt1}};
        std::vector<std::pair<std::size_t, double>> values;
        if (own) {
            // Openings of the wall on the beam lower the dead load under them.
            const double hw = (e.V18 - 10000 * std::floor(e.V18 / 10000.0)) / 100;
            const double clear = L - si - ei;
            if (hw > 0)
                for (const std::int32_t i : index.OpeningsOf(g)) {
                    // Four points for an opening and one to close the outline must still fit
                    // within 500.
                    if (outline.size() + 5 > 500) break;
                    const model::OpeningEntry& o = M.OpeningTable[i];
                    double x = o.V3 / 100.0, wo = o.V4 / 100.0;
                    const double zb = o.V5 / 100.0;
                    double ho = o.V6 / 100.0;
                    // An opening that rises above the wall is cut at its top; one that starts
                    // above it ends up with a negative height and is skipped.
                    if (zb + ho > hw) ho = hw - zb;
                    if (ho < 0) continue;
                    // From here x counts from the inner face of the start support. With si = 0.25,
                    // an opening at 0.1 of width 1 starts at -0.15, so it is cut to width 0.85 and
                    // starts at 0. The far end is cut at the clear length in the same way.
                    x -= si;
                    if (x < 0) wo += x, x = 0;
                    if (wo < 0 || x + wo < 0 || x > clear) continue;
                    if (x + wo > clear) wo = clear - x;
                    // The load drops by the opening's share of the wall height: G0 = 1.2 with 1.4
                    // of 2.8 open leaves 0.6.
                    const double ro = G0 * ho / hw;
                    const double value = std::max(G0 - ro, 0.0);
                    outline.push_back({x1 + sx * x, yt1});
                    outline.push_back({x1 + sx * x, yt1 + sv * ro});
                    // Remembers the left corner of the notch, which is the last point added so
                    // far; the value is printed there once the outline is drawn.
                    values.push_back({outline.size() - 1, value});
                    outline.push_back({x1 + sx * (x + wo), yt1 + sv * ro});
                    outline.push_back({x1 + sx * (x + wo), yt1});
                }
        }
        outline.push_back({x2, yt2});
        for (std::size_t k = 1; k < outline.size(); ++k) Line(outline[k - 1].first, outline[k - 1].second, outline[k].first, outline[k].second, 1);
        // An opening over the full wall height brings the load to 0 and gets no number.
        for (const auto& [at, value] : values)
            if (value > 0) Text(Num(value, "####0.###"), outline[at].first + 2, outline[at].second - 0.5);
        if (l.A2 > 0) {
            const double c = own ? 5 : 0;
            Text((own ? PrintableText(common::LangText("KIRIS ZATI YUKU  ", "BEAM DEAD LOAD   ")) : std::string()) + Num(l.A2, "###.##"),
                 x1 + w / 2 - 2 - c, yl - 0.5);
        }
        if (!(l.G1 == 0 && l.Q1 == 0) && l.G1 != previous) {
            Text("G=" + Num(l.G1, "####0.###"), x1 + 2, yt1 - 3.5);
            Text("Q=" + Num(l.Q1, "####0.###"), x1 + 2, yt1 - 0.8);
            Line(x1, yt1, x1 + 2, yt1 - 3, 4);
            Line(x1 + 2, yt1 - 3, x1 + 7, yt1 - 3, 4);
        }
        if (l.A2 == 0) {
            // The arrowhead points at x1 - 0.25, the middle of the 0.5 mm bar, and its tip stops 1
            // mm above the base.
            Line(x1 - 0.25, yl - 1, x1 - 1.25, yl - 3, 1);
            Line(x1 - 0.25, yl - 1, x1 + 0.75, yl - 3, 1);
            Line(x1 - 1.25, yl - 3, x1 + 0.75, yl - 3, 1);
        }
        if (!(l.G2 == 0 && l.Q2 == 0)) {
            if (l.A2 == 0) {
                // A point load has no separate end value, so the label of its source takes that
                // place.
                Text(SourceLabel(l.Source), x1 + w / 2 - 5, yt2 + 2);
            } else if (std::fabs(l.G2 - l.G1) > 0.01) {
                Text("G=" + Num(l.G2, "####0.###"), x2 - 7, yt2 - 3.5);
                Text("Q=" + Num(l.Q2, "####0.###"), x2 - 7, yt2 - 0.8);
                Line(x2, yt2, x2 - 2, yt2 - 3, 4);
                Line(x2 - 2, yt2 - 3, x2 - 7, yt2 - 3, 4);
            }
        }
        // The slab a load comes from, under the load (a point load too).
        if (!own && l.Source > 0) Text(SourceLabel(l.Source), x1 + w / 2 - 2, yl - 3);
        if (own) {
            // A share of 0.35 is printed as %35. The slab named is the left one if there is one,
            // otherwise the right one.
            const double rib = r.Get(BeamRecord::BracketRibShare);
            if (rib > 0) {
                const std::int32_t side = r.Get(BeamRecord::LeftSlab) >= 1 ? r.Get(BeamRecord::LeftSlab) : r.Get(BeamRecord::RightSlab);
                Text("Bu yükün %" + std::to_string(static_cast<long long>(rt::RoundEven(rib * 100))) +
                         " konsol nervür tarafından taşınmaktadır" + "  " + SlabLabel(side),
                     x1 + 5, yt1 + 4);
            }
        }
        // The next load leaves out its start label when its G1 equals this value, so pieces that
        // continue one another do not repeat it.
        previous = l.G2;
    }
}

}  // namespace dralip::combined
