// The loads sheet of a beam or wall panel in the member tool window.

#include "virmon/beam/beam_loads_sheet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/beam/beam_slab_deduction.h"
#include "virmon/beam/member_fea_view.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"
#include "virmon/view3d/member_tool_window.h"

namespace virmon {

// Shared settings of the sheet. BeamAnalysisResults reads ClearSpanOption, and heeds it just when
// Options.Value[2][1] is 1.
LoadSheetSettings LoadSheet;

namespace {

using B = model::BeamRecord;
using model::Model;
using common::LangText;

// Rounds to two decimals, so 2.347 becomes 2.35. Loads read from 32-bit records can then be
// compared directly when they are grouped and labelled.
double Hundredth(double v) { return rt::RoundEven(v * 100) / 100; }

// True when an end of one range lies strictly inside the other. Two identical ranges do not
// conflict by this test, which is why ArrangeLoadRows shrinks the taken ranges by 0.01 at each end
// before asking.
bool Conflicts(double gs, double ge, double os, double oe) {
    return (os < gs && gs < oe) || (os < ge && ge < oe) || (gs < os && os < ge) || (gs < oe && oe < ge);
}

// Distance between the points where the start and end axes cross the member's own axis.
double AxisLength(const model::BeamEntry& e) {
    const double L = std::hypot(common::AxisCrossX(e.LineAxis, e.EndAxis) - common::AxisCrossX(e.LineAxis, e.StartAxis),
                                common::AxisCrossY(e.LineAxis, e.EndAxis) - common::AxisCrossY(e.LineAxis, e.StartAxis));
    // The fallback also keeps the horizontal scale of BeamAnalysisResults, which divides by this
    // length, finite.
    return L > 0 ? L : 0.5;  // a member without length is drawn half a metre long
}

// Gives an empty text for a number below 1 or outside the table, so a support without a cross beam
// simply gets no label. With `blank` the number is left untrimmed.
std::string MemberLabel(std::int32_t n, bool blank) {
    if (!Model.BeamTable.InRange(n) || n < 1) return "";
    const std::string letter = common::ElementLetter(Model.BeamTable[n].V15 != 0 ? "P" : "K");
    const std::string number = rt::Str(Model.BeamTable[n].Number);
    return letter + (blank ? number : rt::LTrim(number));
}

// A source above 10000 stands for the wall on a slab: 10012 is labelled as slab 12 with the wall
// suffix. A slab outside the table is shown by its raw number.
std::string SlabLabel(std::int32_t source, bool blank) {
    const std::int32_t slab = source > 10000 ? source - 10000 : source;
    const std::string number = rt::Str(Model.FloorTable.InRange(slab) ? Model.FloorTable[slab].Number : slab);
    std::string t = common::ElementLetter("D") + (blank ? number : rt::LTrim(number));
    if (source > 10000) t += LangText("-Duvar", "-Wall");
    return t;
}

std::string Plain(double v) { return common::FormatNum(v, "##0.0##"); }

// Further pieces are skipped, while the openings after them are still cut.
constexpr std::size_t MaxWallPieces = 100;

// Corners are in picture units, in the order top left, bottom left, bottom right, top right; the
// label is placed from the first. Height and Thickness serve the weight written on the piece.
struct WallPiece {
    gui::PointApi Points[4];
    double Height = 0, Thickness = 0;  // m
};

// The dead-load block of a member carrying a wall: its top edge follows the
// wall's openings (the wall weighs less there), and the wall pieces are
// returned to be drawn over it. `clear` is the clear span (m), `s2` how far
// the start support reaches into the span.
std::vector<WallPiece> ShapeWallOpenings(std::int32_t member, std::vector<gui::PointApi>& pts, double x1, double wd,
                                         double yS, double yE, double y0, double sX, double sY, double D, double clear,
                                         double s2) {
    const model::BeamEntry& e = Model.BeamTable[member];
    // The wall codes carry centimetres in their last digits: a V18 of 20280 gives a height of 2.80
    // m and a V17 of 1020 a thickness of 0.20 m.
    double hw = (e.V18 % 10000) / 100.0;
    const double tw = (e.V17 % 1000) / 100.0;
    std::vector<WallPiece> pieces;
    // Returns before `pts` is touched, so a member without wall thickness keeps the caller's plain
    // block.
    if (tw == 0) return pieces;
    auto X = [&](double v) { return rt::CLng(x1 + rt::Int(v * sX)); };
    // The outline is restarted at the top right corner and ends at the top left, so that the
    // notches can be appended along the top edge.
    pts = {{rt::CLng(x1 + wd), rt::CLng(yE)}, {rt::CLng(x1 + wd), rt::CLng(y0)}, {rt::CLng(x1), rt::CLng(y0)},
           {rt::CLng(x1), rt::CLng(yS)}};
    // Members past BeamCount are filed in the opening table from 27001 on: with 40 beams, member
    // 43 is looked up as 27003.
    const std::int32_t key = member > Model.BeamCount ? member + 27000 - Model.BeamCount : member;
    bool opened = false;
    struct Piece {
        double xs, ws, hh;
    };
    std::vector<Piece> found;
    for (std::int32_t k = 1; k <= Model.OpeningTable.UBound(); ++k) {
        const model::OpeningEntry& o = Model.OpeningTable[k];
        // The table is filled from 1 without gaps as far as this loop is concerned: the first
        // entry with V1 zero ends the search.
        if (o.V1 == 0) break;
        if (o.V2 != 1 || o.V1 != key || o.V7 > 2) continue;
        // An opening that starts before the support face starts at the face.
        const double xs = std::max(0.0, o.V3 / 100.0 - s2);
        double ws = o.V4 / 100.0;
        const double hs = o.V5 / 100.0;
        double hh = o.V6 / 100.0;
        // These entries are solid pieces, not openings. They are set aside and shaped after the
        // loop, and are kept even when the wall height is zero.
        if (o.V7 == 2) {
            if (found.size() < MaxWallPieces) found.push_back({xs, ws, hh});
            continue;
        }
        // The notch depth below divides by the wall height.
        if (hw == 0) continue;
        // An opening reaching over the wall is cut at its top: height 2.20 above a sill of 0.90 in
        // a 2.80 wall leaves 1.90. A sill above the wall makes the height negative, and the next
        // line drops the opening.
        if (hs + hh > hw) hh = hw - hs;
        if (hh < 0 || ws < 0 || xs + ws < 0 || xs > clear) continue;
        // With a clear span of 4.40, an opening 0.90 wide at 4.00 keeps 0.40.
        ws = std::min(ws, clear - xs);
        // The notch takes the same share of the load as the opening takes of the wall height: 1.40
        // out of 2.80 with D 12 gives 6, half the block. It is measured down from yS, which equals
        // yE because the dead load is uniform.
        const double depth = hh * D / hw;
        const int top = rt::CLng(yS), bottom = rt::CLng(yS + depth * sY);
        pts.push_back({X(xs), top});
        pts.push_back({X(xs), bottom});
        pts.push_back({X(xs + ws), bottom});
        pts.push_back({X(xs + ws), top});
        opened = true;
    }
    // Brings the outline back to its first point along the top; without a notch the polygon closes
    // there by itself.
    if (opened) pts.push_back({rt::CLng(x1 + wd), rt::CLng(yE)});
    for (Piece f : found) {
        if (f.ws < 0 || f.xs + f.ws < 0 || f.xs > clear || !(f.hh > 0)) continue;
        f.ws = std::min(f.ws, clear - f.xs);
        double depth = 0;
        // A piece no higher than the wall is drawn to the wall's scale. Otherwise it is drawn half
        // the block deep, and its height becomes the scale for the pieces after it, which also
        // avoids dividing by a zero wall height.
        if (hw != 0 && hw >= f.hh) {
            depth = f.hh * D / hw;
        } else {
            hw = f.hh;
            depth = D / 2;
        }
        WallPiece w;
        // Pieces stand on the base line, whereas notches hang from the top edge.
        const int top = rt::CLng(y0 - depth * sY), bottom = rt::CLng(y0);
        w.Points[0] = {X(f.xs), top};
        w.Points[1] = {X(f.xs), bottom};
        w.Points[2] = {X(f.xs + f.ws), bottom};
        w.Points[3] = {X(f.xs + f.ws), top};
        w.Height = f.hh;
        w.Thickness = tw;
        pieces.push_back(w);
    }
    return pieces;
}

}  // namespace

// Fills Group and Row of each load and returns the number of rows, which is 1 even for an empty
// list. Group must be 0 on entry, since a load with a group is passed over.
std::int32_t ArrangeLoadRows(std::vector<SheetLoad>& loads) {
    // Groups: a source's pieces that follow each other along the span.
    std::int32_t groups = 0;
    for (std::size_t i = 0; i < loads.size(); ++i) {
        if (loads[i].Group != 0) continue;
        loads[i].Group = ++groups;
        std::int32_t current = groups;
        double x = loads[i].Start;
        for (std::size_t j = i + 1; j < loads.size(); ++j) {
            if (loads[j].Group != 0 || loads[j].Source != loads[i].Source) continue;
            // x is the start of the group's first piece, then the middle of the piece taken last.
            // After pieces 0-2 and 2-4 of one source x is 3, so a further piece starting at 2.5
            // opens a new group.
            if (loads[j].Start <= x) current = ++groups;
            loads[j].Group = current;
            x = loads[j].Start + loads[j].Length / 2;
        }
    }
    // Groups count from 1, so slot 0 stays unused. The starting extents lie far outside a span, so
    // the first piece sets both ends.
    std::vector<double> gs(static_cast<std::size_t>(groups) + 1, 1000), ge(static_cast<std::size_t>(groups) + 1, -1000);
    for (const SheetLoad& l : loads) {
        const auto g = static_cast<std::size_t>(l.Group);
        gs[g] = std::min(gs[g], l.Start);
        ge[g] = std::max(ge[g], l.Start + l.Length);
    }
    // Rows: each pass fills the rows so far, then opens one more row.
    std::vector<std::int32_t> row(static_cast<std::size_t>(groups) + 1, 0);
    std::int32_t rows = 1;
    if (groups >= 1) row[1] = 1;
    for (;;) {
        // First fit in group order. With groups 0-5, 1-3 and 3-5, the first holds row 1, the
        // second opens row 2, and the third joins it there because touching ranges do not
        // conflict.
        for (std::int32_t r = 1; r <= rows; ++r) {
            std::vector<std::pair<double, double>> taken;
            for (std::int32_t g = 1; g <= groups; ++g)
                if (row[static_cast<std::size_t>(g)] == r) taken.emplace_back(gs[g] + 0.01, ge[g] - 0.01);
            for (std::int32_t g = 1; g <= groups; ++g) {
                const auto k = static_cast<std::size_t>(g);
                if (row[k] != 0) continue;
                bool free = true;
                for (const auto& [os, oe] : taken)
                    if (Conflicts(gs[k], ge[k], os, oe)) free = false;
                if (!free) continue;
                row[k] = r;
                taken.emplace_back(gs[k] + 0.01, ge[k] - 0.01);
            }
        }
        // The lowest group still without a row opens the next one. Each pass therefore places at
        // least one group, and the loop ends.
        std::int32_t open = 0;
        for (std::int32_t g = 1; g <= groups && open == 0; ++g)
            if (row[static_cast<std::size_t>(g)] == 0) open = g;
        if (open == 0) break;
        row[static_cast<std::size_t>(open)] = ++rows;
    }
    for (SheetLoad& l : loads) l.Row = row[static_cast<std::size_t>(l.Group)];
    return rows;
}

// `L` spreads the haunch weight over the member; with L zero or less that weight is left out.
double MemberDeadLoad(std::int32_t member, double L) {
    const model::BeamEntry& e = Model.BeamTable[member];
    double D = e.V4 / 100.0;
    ReadBeamLoads(member, D);
    if (e.V9 > 0 && L > 0) {
        // The divisor 20000 turns square centimetres into square metres and halves the rectangle
        // to a triangle. Unit weight 25, width 30, V9 20 and L 5 give 0.15 per metre of haunch, so
        // a V10 of 100 adds 0.15 to D.
        const double wh = model::Options.ConcreteUnitWeight() * e.Width * e.V9 / 20000 / L;
        // A negative V10 or V11, such as the -1 that SolveLineStatics tests for, adds nothing.
        if (e.V10 > 0) D += wh * e.V10 / 100;
        if (e.V11 > 0) D += wh * e.V11 / 100;
    }
    return D;
}

namespace beam {

// Shows the finite-element view or draws the loads sheet. The sheet is built in order: loads,
// rows, the dead load's row, scales, then the drawing, since the scales depend on the final row
// count.
void BeamAnalysisResults(std::int32_t member) {
    if (!Model.BeamTable.InRange(member) || member < 1) return;
    const model::BeamEntry& e = Model.BeamTable[member];
    const bool panel = e.V15 != 0;
    const bool fea = model::ResultFiles.FeaResultsFlag != 0;
    tool1& w = MemberToolWindow();
    const std::string title = panel ? (fea ? LangText(" PANELI STATIK SONUCLARI", " PANEL STATIC RESULTS")
                                           : LangText(" PANELI YUKLERI", " PANEL LOADS"))
                                    : (fea ? LangText(" KIRISI STATIK SONUCLARI", " BEAM STATIC RESULTS")
                                           : LangText(" KIRISI YUKLERI", " BEAM LOADS"));
    w.LeftForm1.SetCaption(common::ElementLetter(panel ? "P" : "K") + std::to_string(e.Number) + title);
    // A reference into the shared work buffer, not a copy. If the beam file is closed, the buffer
    // is used with whatever it already holds.
    B& b = model::WorkBuffers.Beam[0];
    if (rt::Files.IsOpen(model::BeamFileNo)) rt::Get(model::BeamFileNo, member, b);
    if (rt::Files.IsOpen(model::BeamRebarFileNo)) rt::Get(model::BeamRebarFileNo, member, model::WorkBuffers.BeamRebar[0]);
    // A finite-element analysis: the member's storey with its stress picture.
    if (model::ResultFiles.FeaResultsFlag == 1) {
        DrawMemberFeaView(member);
        return;
    }

    const double L = AxisLength(e);
    const double D = MemberDeadLoad(member, L);
    // How far each support reaches from its node: s1 and e2 away from the span, s2 and e1 into it.
    const double s1 = b.Get(B::StartSupportOuter), s2 = b.Get(B::StartSupportInner);
    const double e1 = b.Get(B::EndSupportInner), e2 = b.Get(B::EndSupportOuter);
    gui::Picture& p = w.SCR.Surface();
    w.SCR.SetAutoRedraw(true);
    p.Cls();
    SheetHost.Tool1Picture = &p;

    // Every load of the member, moved to count from the start node.
    std::vector<SheetLoad> loads;
    if (rt::Files.IsOpen(model::LoadFileNo)) {
        const auto& owners = model::ResultFiles.LoadRefTable;
        model::MemberLoadRecord r;
        using M = model::MemberLoadRecord;
        for (std::int32_t k = 1; k <= model::ResultFiles.LoadRecordCount; ++k) {
            // The owner table spares reading the records of other members. A record past the
            // table's end is read anyway, and the member number in the record itself decides.
            if (static_cast<std::size_t>(k) < owners.size() && owners[static_cast<std::size_t>(k)] != member) continue;
            rt::Get(model::LoadFileNo, k, r);
            if (r.Get(M::LoadRef) != member) continue;
            if (static_cast<float>(r.Get(M::DeadStart) + r.Get(M::DeadEnd) + r.Get(M::LiveStart) + r.Get(M::LiveEnd)) == 0)
                continue;
            // The sheet holds 81 loads: with one more it ends, the picture cleared.
            if (loads.size() >= 81) return;
            SheetLoad l;
            // Stored positions count from the middle of the support's width. With s1 0.20 and s2
            // 0.30 that lies 0.05 past the node, so a load at 1.00 is drawn at 1.05.
            l.Start = Hundredth(r.Get(M::Start) + (s2 - s1) / 2);
            l.Length = Hundredth(r.Get(M::Length));
            l.Gs = Hundredth(r.Get(M::DeadStart));
            l.Ge = Hundredth(r.Get(M::DeadEnd));
            l.Qs = Hundredth(r.Get(M::LiveStart));
            l.Qe = Hundredth(r.Get(M::LiveEnd));
            l.Source = r.Get(M::SourceCode);
            loads.push_back(l);
        }
    }
    // Runs before the dead load is added, so the dead load shares no row with the others and gets
    // the lowest one.
    std::int32_t rows = ArrangeLoadRows(loads);

    // The dead load in a row of its own, over the clear span (or the axis).
    const bool startColumn = b.Get(B::StartColumn) > 0, endColumn = b.Get(B::EndColumn) > 0;
    // Each end is decided by itself: at a column the load stops at the inner face, at a beam
    // support in the middle of its width. With reaches of 0.20 and 0.30 the offset is 0.30 or
    // 0.05.
    const double startOffset = startColumn ? s2 : (s2 - s1) / 2;
    const double endOffset = endColumn ? e1 : (e1 - e2) / 2;
    SheetLoad dead;
    dead.DeadLoad = true;
    dead.Gs = dead.Ge = D;
    dead.Row = ++rows;
    dead.Start = startOffset;
    // Cut down to a hundredth; the support reaches are 32-bit reals, whose
    // last digit must not take a whole centimetre off (4.70 is not 4.69).
    dead.Length = rt::Int((L - startOffset - endOffset) * 100 + 1e-4) / 100;
    // With both options at 1 the dead load covers the whole axis length instead.
    if (model::Options.Value[2][1] == 1 && LoadSheet.ClearSpanOption == 1) {
        dead.Start = 0;
        dead.Length = L;
    }
    loads.push_back(dead);

    // Row heights and scales.
    std::vector<double> value(static_cast<std::size_t>(rows) + 1, 0), base(static_cast<std::size_t>(rows) + 1, 0);
    for (const SheetLoad& l : loads) {
        double& v = value[static_cast<std::size_t>(l.Row)];
        // A row is as high as its largest load; the live value counts at an end where the dead one
        // is zero. A point load counts as D, because its arrow has a fixed height.
        const double a = l.Gs != 0 ? std::abs(l.Gs) : std::abs(l.Qs);
        const double c = l.Ge != 0 ? std::abs(l.Ge) : std::abs(l.Qe);
        v = l.Length > 0 ? std::max({v, a, c}) : std::max(v, D);
    }
    const double W = p.ScaleWidth(), H = p.ScaleHeight();
    double S = 0;
    for (std::int32_t r = 1; r <= rows; ++r) {
        double& v = value[static_cast<std::size_t>(r)];
        // A row left without a height takes that of the dead load.
        if (v == 0) v = D;
        S += v;
    }
    // Each row takes 30 for its labels and the sheet 100 in all. With H 500, two rows and heights
    // 8 and 12, the scale is 340 / 20 = 17.
    const double sY = S > 0 ? (H - 100 - 30 * rows) / S : 1;
    // Base lines run from the top down. In that example they lie at 186 and 420; the last one
    // always comes to H - 80, clear of the member drawn below, as long as S is above zero.
    for (std::int32_t r = 1; r <= rows; ++r)
        base[static_cast<std::size_t>(r)] =
            (r == 1 ? 50 : base[static_cast<std::size_t>(r) - 1] + 30) + sY * value[static_cast<std::size_t>(r)];
    // Leaves 50 at each side for the supports and their labels.
    const double sX = (W - 100) / L;

    // The member and its supports.
    p.SetDrawStyle(gui::vbSolid);
    p.Line(50, H - 40, 50 + sX * L, H - 50, gui::QBColor(7), gui::BoxMode::Filled);
    // Draws one end of the member, with the reaches mirrored for the far end. The outer edge is
    // held inside the picture, but the number written is the true reach.
    auto support = [&](bool start) {
        const std::int16_t col = b.Get(start ? B::StartColumn : B::EndColumn);
        const double outer = start ? std::max(1.0, 50 - sX * s1) : std::min(W, 50 + sX * (L + e2));
        const double inner = start ? 50 + sX * s2 : 50 + sX * (L - e1);
        std::string text;
        if (col > 0) {
            // V6 is a full width in centimetres centred on the node, so dividing by 200 gives half
            // of it in metres: 60 reaches 0.30. A column past the table's end gets no such plate
            // and is labelled with its raw number.
            const double c = col <= Model.ColumnTable.UBound() ? Model.ColumnTable[col].V6 : 0;
            if (c > 0) p.Line(inner, H - 40, start ? 50 + sX * c / 200 : 50 + sX * (L - c / 200), H - 30, gui::QBColor(7),
                              gui::BoxMode::Filled);
            p.Line(std::min(outer, inner), H - 60, std::max(outer, inner), H - 20, gui::RGB(250, 95, 20), gui::BoxMode::Filled);
            text = common::ElementLetter("S") + rt::LTrim(rt::Str(col <= Model.ColumnTable.UBound() ? Model.ColumnTable[col].Number : col));
        } else {
            p.Line(std::min(outer, inner), H - 50, std::max(outer, inner), H - 20, gui::RGB(0, 76, 128), gui::BoxMode::Filled);
            p.Line(std::min(outer, inner), H - 50, std::max(outer, inner), H - 20, gui::QBColor(9), gui::BoxMode::Box);
            const std::int16_t b1 = b.Get(start ? B::StartCrossBeam1 : B::EndCrossBeam1);
            const std::int16_t b2 = b.Get(start ? B::StartCrossBeam2 : B::EndCrossBeam2);
            // The first cross beam is named if there is one, otherwise the second.
            text = MemberLabel(b1 > 0 ? b1 : b2, false);
        }
        if (start) {
            DrawTool1Text(text, 10, H - 50, 15);
            DrawTool1Text(Plain(s1), 30, H - 10, 15);
            DrawTool1Text(Plain(s2), 60, H - 10, 15);
        } else {
            DrawTool1Text(text, W - 30, H - 50, 15);
            DrawTool1Text(Plain(e1), W - 70, H - 10, 15);
            DrawTool1Text(Plain(e2), W - 40, H - 10, 15);
        }
    };
    support(true);
    support(false);
    p.SetDrawStyle(gui::vbDot);
    p.Line(50, H - 10, 50, H - 70, gui::QBColor(14));
    p.Line(50 + sX * L, H - 10, 50 + sX * L, H - 70, gui::QBColor(14));
    p.SetDrawStyle(gui::vbSolid);
    const std::int16_t slab1 = b.Get(B::LeftSlab), slab2 = b.Get(B::RightSlab);
    const std::int32_t noteSlab = slab1 > 0 ? slab1 : slab2;
    const double share = b.Get(B::BracketRibShare);
    // Applied to the written values only; the blocks are scaled from the unconverted loads.
    const double factor = model::Options.ForceUnitFactor;
    const double gammaC = model::Options.ConcreteUnitWeight();

    // The loads, the dead load last.
    double previousGe = 0;
    for (const SheetLoad& l : loads) {
        // Its row still takes up space, as the heights are already fixed.
        if (l.DeadLoad && D == 0) continue;
        const double y0 = base[static_cast<std::size_t>(l.Row)];
        // Blocks are drawn slightly narrower than the load, so neighbours stay apart: at scale
        // 100, a load from 1.00 to 3.00 starts at 151 and is 198 wide.
        const double x1 = 50 + rt::Int(l.Start * sX) + 1;
        const double wd = rt::Int(l.Length * sX) - 2;
        // The shape follows the dead values, or the live ones when the dead values add up to zero.
        const bool useG = l.Gs + l.Ge != 0;
        double yS = y0 - sY * std::abs(useG ? l.Gs : l.Qs), yE = y0 - sY * std::abs(useG ? l.Ge : l.Qe);
        p.SetFillStyle(gui::vbFSSolid);
        p.SetFillColor(gui::RGB(0, 102, 178));
        std::vector<WallPiece> pieces;
        if (l.Length != 0) {
            std::vector<gui::PointApi> pts = {{rt::CLng(x1), rt::CLng(y0)}, {rt::CLng(x1 + wd), rt::CLng(y0)},
                                              {rt::CLng(x1 + wd), rt::CLng(yE)}, {rt::CLng(x1), rt::CLng(yS)}};
            // The wall's openings change the dead load's block alone; the other loads stay plain
            // trapezoids.
            if (l.DeadLoad) pieces = ShapeWallOpenings(member, pts, x1, wd, yS, yE, y0, sX, sY, D, L - s2 - e1, s2);
            p.SetForeColor(gui::RGB(255, 255, 192));
            p.Polygon(pts.data(), static_cast<int>(pts.size()));
        } else {
            // A point load is an arrow 50 high with its tip on the base line. Setting yS and yE to
            // its tail puts the labels there.
            const int x = rt::CLng(x1), y = rt::CLng(y0);
            const gui::PointApi pts[8] = {{x, y}, {x + 3, y - 10}, {x + 1, y - 10}, {x + 1, y - 50},
                                          {x - 1, y - 50}, {x - 1, y - 10}, {x - 3, y - 10}, {x, y}};
            p.SetForeColor(gui::QBColor(15));
            p.Polygon(pts, 8);
            yS = yE = y0 - 50;
        }
        // Resets the fill and colours left by the polygon before the labels are drawn; the loop
        // over the wall pieces does the same after each piece.
        p.SetFillStyle(gui::vbFSTransparent);
        p.SetFillColor(gui::QBColor(0));
        p.SetForeColor(gui::QBColor(0));
        for (const WallPiece& piece : pieces) {
            p.SetFillStyle(gui::vbFSSolid);
            p.SetFillColor(gui::RGB(128, 128, 128));
            p.SetForeColor(gui::RGB(192, 192, 192));
            p.Polygon(piece.Points, 4);
            p.SetFillStyle(gui::vbFSTransparent);
            p.SetFillColor(gui::QBColor(0));
            p.SetForeColor(gui::QBColor(0));
            // The weight per metre of the piece at the concrete unit weight: 25 with a height of
            // 2.80 and a thickness of 0.20 gives 14 before the unit factor.
            DrawTool1Text("G=" + common::FormatNum(factor * gammaC * piece.Height * piece.Thickness, "##0.###"),
                          piece.Points[0].x + 10, piece.Points[0].y + 10, 15);
        }
        if (l.Length > 0) {
            std::string t = common::FormatNum(l.Length, "##0.##");
            if (l.DeadLoad)
                t = (panel ? LangText("PANEL ZATI YUKU  ", "PANEL DEAD LOAD  ") : LangText("KIRIS ZATI YUKU  ", "BEAM DEAD LOAD  ")) + t;
            DrawTool1Text(t, x1 + wd / 2, y0 - 3, 11);
        }
        if ((l.Gs != 0 || l.Qs != 0) && l.Gs != previousGe) {
            DrawTool1Text("G=" + common::FormatNum(factor * l.Gs, "##0.##"), x1 + 10, yS - 20, 15);
            DrawTool1Text("Q=" + common::FormatNum(factor * l.Qs, "##0.##"), x1 + 10, yS - 10, 15);
            p.Line(x1, yS, x1 + 10, yS - 18, gui::QBColor(12));
            p.Line(x1 + 10, yS - 18, x1 + 30, yS - 18, gui::QBColor(12));
        }
        if (l.Ge != 0 || l.Qe != 0) {
            // A load shorter than 0.5 with equal dead values at both ends has no room or need for
            // a second label, and goes without its slab name too.
            if (l.Length != 0 && (l.Length >= 0.5 || l.Gs != l.Ge)) {
                DrawTool1Text("G=" + common::FormatNum(factor * l.Ge, "##0.##"), x1 + wd - 30, yE - 20, 15);
                DrawTool1Text("Q=" + common::FormatNum(factor * l.Qe, "##0.##"), x1 + wd - 30, yE - 10, 15);
                p.Line(x1 + wd, yE, x1 + wd - 10, yE - 18, gui::QBColor(12));
                p.Line(x1 + wd - 10, yE - 18, x1 + wd - 30, yE - 18, gui::QBColor(12));
                if (l.Source > 0 && !l.DeadLoad) DrawTool1Text(SlabLabel(l.Source, false), x1 + wd / 2, y0 - 15, 14);
                // A share of 0.25 is written as 25. The sheet just states it; BuildLineLoads is
                // where the share is taken off the weight.
                if (l.DeadLoad && share > 0)
                    DrawTool1Text(LangText("Bu yükün %", "This load %") + std::to_string(rt::CLng(share * 100)) +
                                      LangText(" konsol nervür tarafından taşınmaktadır", "is carried by the bracket ribbed") +
                                      "  " + SlabLabel(noteSlab, false),
                                  x1 + 30, yS + 10, 14);
            } else if (l.Length == 0) {
                std::string source;
                // The sign of the source tells its kind: negative is a member, so -12 names member
                // 12, zero is an external load and positive is a slab.
                if (l.Source < 0) source = MemberLabel(-l.Source, true);
                else if (l.Source == 0) source = LangText("Dis yuk", "Ext.load");
                else source = SlabLabel(l.Source, true);
                DrawTool1Text(source, x1 + wd - 30, yE + 20, 14);
            }
        }
        previousGe = l.Ge;
    }
}

}  // namespace beam

}  // namespace virmon
