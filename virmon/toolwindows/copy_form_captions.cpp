// Captions and layout of the rebar copy dialog.

#include "virmon/toolwindows/copy_form_captions.h"

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/helpers/rebar_rules.h"
#include "common/helpers/rebar_rules_state.h"

namespace virmon {

namespace {

// Record fields are addressed by offset, so the numbers in the layouts below are tied to the
// stored record layout. The two values of a bar group, such as code and spacing, lie 2 apart.
template <typename R>
std::int16_t F(const R& r, std::size_t offset) {
    return r.Get(model::I16{offset});
}
std::string N(double v) { return common::StrDot(v); }
template <typename R>
std::string FN(const R& r, std::size_t offset) {
    return common::StrDot(F(r, offset));
}

void Place(CopyBox& b, double left, double top, double width = 0) {
    b.Placed = true;
    b.Left = left;
    b.Top = top;
    b.Width = width;
}

// The wall section picture with the ties, the end-zone bars and the web.
void PlaceWallBoxes(CopyFormLayout& l) {
    // Shared by panel beams and wall-type columns. Only boxes 0 to 2 are placed here; the others
    // keep Placed false.
    l.Picture = 1;
    Place(l.Boxes[0], 190, 103);
    l.Boxes[0].PaleBack = true;
    Place(l.Boxes[1], 150, 40);
    Place(l.Boxes[2], 295, 55, 130);
}

// The pointer leads into the shared mesh library and is not owned. Null means a code up to 10000
// or a row the library does not hold, so callers test it before reading.
const common::MeshEntry* Mesh(std::int32_t code) {
    const std::int32_t row = MeshRowOf(code);
    return row >= 1 ? &common::RebarRules.MeshLibrary[row] : nullptr;
}

// "2Ø12/15" from a slab bar code and its spacing field.
std::string CodeCaption(const model::SlabDesignRecord& r, std::size_t codeAt, std::size_t spacingAt) {
    // DecodeBarCode returns the diameter and writes the count into c. Only a count of 2 is shown
    // as a prefix: diameter 12 at spacing 15 reads "2Ø12/15" with c at 2, and "Ø12/15" otherwise.
    std::int32_t c = 0;
    const float d = common::DecodeBarCode(F(r, codeAt), c);
    return std::string(c == 2 ? "2" : "") + "Ø" + N(d) + "/" + FN(r, spacingAt);
}

}  // namespace

// Rows are counted from 1, which leaves 0 free to mean "no mesh". Code 10003 gives row 3 if at
// least three meshes are loaded, while 10000 itself still counts as no mesh.
std::int32_t MeshRowOf(std::int32_t code) {
    if (code <= 10000) return 0;
    const std::int32_t row = code - 10000;
    // Rows past 1000 are refused even when MeshCount is larger.
    const std::int32_t count = std::min<std::int32_t>(common::RebarRules.MeshCount, 1000);
    return row >= 1 && row <= count ? row : 0;
}

void FillSlabExtraFromNeighbour(model::SlabDesignRecord& design, int edge, bool sameKind,
                                const model::SlabDesignRecord& neighbour) {
    // Extras of the edges X1, X2, Y1, Y2 and the facing edge of the neighbour.
    static constexpr std::size_t At[5] = {0, 106, 110, 124, 128};
    // Index 0 is unused so that edges 1 to 4 index directly. Edge 1 (offset 106) looks at the
    // neighbour's edge 2 (offset 110), since the two slabs meet there.
    static constexpr int Facing[5] = {0, 2, 1, 4, 3};
    // Ribbed and plain slabs store different things in these fields, a diameter with a count
    // against a bar code with a spacing, so values pass only between slabs of the same kind.
    if (edge < 1 || edge > 4 || !sameKind) return;
    const std::size_t own = At[edge];
    // An extra counts as filled only when both its values are non-zero; a half-filled one may
    // still be replaced.
    if (F(design, own) != 0 && F(design, own + 2) != 0) return;
    const std::size_t other = At[Facing[edge]];
    // One positive value at the neighbour is enough, and both are then copied, so the pair comes
    // from one slab. If neither is positive, the design stays as it was.
    if (F(neighbour, other) > 0 || F(neighbour, other + 2) > 0) {
        design.Set(model::I16{own}, F(neighbour, other));
        design.Set(model::I16{own + 2}, F(neighbour, other + 2));
    }
}

CopyFormLayout SlabCopyLayout(const SlabCopySource& src, const model::SlabDesignRecord& r) {
    CopyFormLayout l;
    l.Label = common::ElementLetter("D") + N(src.Number) + " (d=" + N(src.Thickness) + ")";
    l.Picture = 5;
    l.FormHeightTwips = 6900;
    // Each row is left, top, width. Only the stirrup boxes 5 and 11 get a width of their own.
    const double places[12][3] = {{180, 62, 0}, {180, 105, 0}, {180, 84, 0}, {50, 52, 0},   {310, 52, 0},  {65, 100, 70},
                                  {180, 155, 0}, {180, 198, 0}, {180, 177, 0}, {50, 145, 0}, {310, 145, 0}, {65, 193, 70}};
    for (std::size_t k = 0; k < 12; ++k) Place(l.Boxes[k], places[k][0], places[k][1], places[k][2]);
    auto& b = l.Boxes;
    // Per direction (X boxes 0 to 5, Y boxes 6 to 11): top bars, bottom
    // bars, bent bars, the two support extras (bar code or diameter, then
    // spacing or count) and the rib stirrups.
    static constexpr std::size_t Fields[2][6] = {{140, 96, 102, 106, 110, 132}, {144, 114, 120, 124, 128, 136}};
    for (std::size_t dir = 0; dir < 2; ++dir) {
        const std::size_t* f = Fields[dir];
        CopyBox* x = &b[6 * dir];
        // Plain slabs are captioned by spacing, ribbed ones by count.
        if (!src.Ribbed) {
            // Top and bent bars hold a plain diameter, whereas the bottom bars and support extras
            // hold a bar code that must be decoded first.
            x[0].Caption = "Ø" + FN(r, f[0]) + "/" + FN(r, f[0] + 2);
            x[1].Caption = CodeCaption(r, f[1], f[1] + 2);
            x[2].Caption = "Ø" + FN(r, f[2]) + "/" + FN(r, f[2] + 2);
            x[3].Caption = CodeCaption(r, f[3], f[3] + 2);
            x[4].Caption = CodeCaption(r, f[4], f[4] + 2);
            x[5].Visible = false;
        } else if (src.RibDirection == 0 || src.RibDirection == static_cast<std::int32_t>(dir) + 1) {
            // In ribs the second value is a count and goes in front: 12 followed by 3 reads
            // "3Ø12".
            for (std::size_t k = 0; k < 5; ++k) x[k].Caption = FN(r, f[k] + 2) + "Ø" + FN(r, f[k]);
            x[5].Caption = "Ø" + FN(r, f[5]) + "/" + FN(r, f[5] + 2);
        }
    }
    // Ribs in one direction leave the other six boxes without captions, so these are hidden. Their
    // Ticked flag stays true.
    if (src.Ribbed) {
        if (src.RibDirection == 1)
            for (std::size_t k = 6; k < 12; ++k) b[k].Visible = false;
        if (src.RibDirection == 2)
            for (std::size_t k = 0; k < 6; ++k) b[k].Visible = false;
    }
    l.Cursor = 3;
    l.PlanMode = 7;
    return l;
}

CopyFormLayout BeamCopyLayout(const BeamCopySource& src, const model::BeamRebarRecord& r,
                              const model::VerticalRebarRecord& wall) {
    CopyFormLayout l;
    // The panel beam test comes first, so it decides the letter even if SlabStrip is also set.
    const std::string letter = common::ElementLetter(src.PanelBeam ? "P" : src.SlabStrip ? "M" : "K");
    l.Label = letter + N(src.Number) + " (" + N(src.Width) + "/" + N(src.Height) + ")";
    l.FormHeightTwips = 5295;
    l.PanelBeam = src.PanelBeam;
    auto& b = l.Boxes;
    if (src.PanelBeam) {
        PlaceWallBoxes(l);
    } else {
        l.Picture = 3;
        const double places[9][2] = {{180, 50}, {180, 105}, {180, 140}, {50, 30}, {310, 30},
                                     {50, 115}, {310, 115}, {180, 30},  {200, 75}};
        for (std::size_t k = 0; k < 9; ++k) Place(b[k], places[k][0], places[k][1]);
    }
    if (src.PanelBeam && src.HasWallRecord) {
        const common::MeshEntry* m = F(wall, 177) > 10000 ? Mesh(F(wall, 177)) : nullptr;
        // Field 177 holds either a diameter or, above 10000, a mesh code. The test is kept apart
        // from m so that a code the library lacks shows as zero bars and is not printed as a
        // diameter.
        const bool meshCode = F(wall, 177) > 10000;
        if (!meshCode) {
            b[0].Caption = "Ø" + FN(wall, 161) + "/" + FN(wall, 163);
            // The product falls below 1 as soon as either value is zero, so diameter 8 with
            // spacing 0 becomes "Ø0/0" and is unticked.
            if (F(wall, 161) * F(wall, 163) < 1) b[0].Caption = "Ø0/0", b[0].Ticked = false;
        } else {
            const double d2 = m ? m->MeshDiameter2 : 0, n2 = m ? m->BarsPerPlace2 : 0;
            // With a mesh the diameter comes from the library, but the spacing is still the
            // record's own.
            b[0].Caption = "Ø" + N(d2) + "/" + FN(wall, 163);
            if (d2 * n2 <= 0) b[0].Caption = "Ø0/0", b[0].Ticked = false;
        }
        b[1].Caption = FN(wall, 171) + "Ø" + FN(wall, 173);
        if (F(wall, 171) * F(wall, 173) < 1) b[1].Caption = "0Ø0", b[1].Ticked = false;
        if (!meshCode) {
            b[2].Caption = FN(wall, 175) + "Ø" + FN(wall, 177);
            if (F(wall, 175) * F(wall, 177) < 1) b[2].Caption = "0Ø0", b[2].Ticked = false;
        } else {
            const double d1 = m ? m->MeshDiameter1 : 0, n1 = m ? m->BarsPerPlace1 : 0;
            b[2].Caption = N(n1) + "Ø" + N(d1);
            if (d1 * n1 <= 0) b[2].Caption = "0Ø0", b[2].Ticked = false;
        }
    } else {
        const bool k = !src.SlabStrip;
        // Decides by the value at nAt alone: zero or less gives the zero caption and clears the
        // tick. For a beam, 4 and 16 read "4Ø16"; for a slab strip, 15 and 12 read "Ø12/15".
        auto group = [&](std::size_t box, std::size_t nAt, std::size_t dAt) {
            if (F(r, nAt) > 0) {
                b[box].Caption = k ? FN(r, nAt) + "Ø" + FN(r, dAt) : "Ø" + FN(r, dAt) + "/" + FN(r, nAt);
            } else {
                b[box].Caption = k ? "0Ø0" : "Ø0/0";
                b[box].Ticked = false;
            }
        };
        if (F(r, 108) > 0) b[0].Caption = k ? FN(r, 108) + "Ø" + FN(r, 110) : "Ø" + FN(r, 108) + "/" + FN(r, 110);
        else b[0].Caption = k ? "0Ø0" : "Ø0/0", b[0].Ticked = false;
        group(1, 116, 118);
        if (k && F(r, 116) > 0 && F(r, 120) > 0) b[1].Caption += FN(r, 120) + "Ø" + FN(r, 122);
        group(2, 112, 114);
        group(3, 128, 130);
        group(4, 136, 138);
        group(5, 132, 134);
        group(6, 140, 142);
        const std::string web = common::LangText(" (gov.)", " (web.)");
        if (k && F(r, 124) > 0) b[7].Caption = FN(r, 124) + "Ø" + FN(r, 126) + web;
        else if (k) b[7].Caption = "0Ø0" + web, b[7].Ticked = false;
        if (k && F(r, 146) > 0) {
            // The multiplier is shown only from 2 up, and the last value only when positive: 2, 8,
            // 20, 10 read "2×Ø8/20/10", while 1, 8, 20, 0 read "Ø8/20".
            b[8].Caption = (F(r, 144) >= 2 ? FN(r, 144) + "×" : std::string()) + "Ø" + FN(r, 146) + "/" + FN(r, 148);
            if (F(r, 150) > 0) b[8].Caption += "/" + FN(r, 150);
        } else if (k) {
            b[8].Caption = "0Ø0", b[8].Ticked = false;
        }
        // Slab strips show neither web bars nor stirrups, so both boxes are zeroed here.
        if (!k) {
            b[7].Caption = b[8].Caption = "Ø0/0";
            b[7].Ticked = b[8].Ticked = false;
        }
    }
    l.Cursor = src.PanelBeam ? 2 : 3;
    l.PlanMode = 5;
    return l;
}

CopyFormLayout ColumnCopyLayout(const ColumnCopySource& src, const model::VerticalRebarRecord& r) {
    CopyFormLayout l;
    l.Label = common::ElementLetter("S") + N(src.Number);
    if (src.Shape == 1) l.Label += " (" + N(src.SizeB) + "/" + N(src.SizeH) + ")";
    else if (src.Shape == 2) l.Label += " (D=" + N(src.SizeB) + ")";
    auto& b = l.Boxes;
    if (src.Shape == 2) {
        l.Picture = 2;
        Place(b[0], 265, 35);
        Place(b[1], 250, 85);
        // The round section has no web group; the cleared tick lets FinishCopyLayout hide the box.
        b[2].Ticked = false;
    } else if (src.Shape == 1 && src.WallTypeFlag > 0) {
        PlaceWallBoxes(l);
    } else {
        l.Picture = 0;
        Place(b[0], 180, 103);
        b[0].PaleBack = true;
        Place(b[1], 120, 43);
        Place(b[2], 290, 50, 130);
    }
    // Columns use boxes 0 to 2 only. Unticking the rest is what hides them in FinishCopyLayout.
    for (std::size_t k = 3; k <= 8; ++k) b[k].Ticked = false;
    const common::MeshEntry* m = F(r, 177) > 10000 ? Mesh(F(r, 177)) : nullptr;
    if (F(r, 161) < 1) b[0].Ticked = false;
    if (m) {
        // The library spacing is divided by 10 for the caption, so 150 prints as 15.
        b[0].Caption = "[Ø" + N(m->MeshDiameter2) + (m->BarsPerPlace1 == 2 ? "d" : "") + "/" + N(m->MeshSpacing2 / 10) +
                       " <" + m->MeshName + ">] +Ø" + FN(r, 161);
    } else {
        b[0].Caption = "Ø" + FN(r, 161) + "/" + FN(r, 163);
    }
    // The third value is optional. With 10, 20 and 8 a column reads "Ø10/20/8" and a wall "Ø10/20/
    // [8]".
    if (F(r, 165) > 0) b[0].Caption += src.WallTypeFlag > 0 ? "/ [" + FN(r, 165) + "]" : "/" + FN(r, 165);
    // On a rectangular section the group is shown as a pair: 4 and 16 read "2×4Ø16".
    b[1].Caption = (src.Shape == 1 ? "2×" : "") + FN(r, 171) + "Ø" + FN(r, 173);
    if (F(r, 171) < 1) b[1].Ticked = false;
    if (F(r, 177) < 1) b[2].Ticked = false;
    if (src.Shape == 1) {
        if (m) {
            b[2].Caption = "2×Ø" + N(m->MeshDiameter1) + (m->BarsPerPlace1 == 2 ? "d" : "") + "/" +
                           N(m->MeshSpacing1 / 10) + common::LangText(" (govde) ", " (web)   ") + "<" + m->MeshName + ">";
        } else if (F(r, 175) > 0 && F(r, 177) <= 10000) {
            b[2].Caption = "2×" + FN(r, 175) + "Ø" + FN(r, 177) + common::LangText(" (govde)", " (web)  ");
        }
    }
    l.FormHeightTwips = 4800;
    l.Cursor = 2;
    l.PlanMode = 6;
    return l;
}

// Runs after one of the three layouts, since it reads their ticks and PlanMode. Beams (mode 5)
// keep unticked boxes in view with their zero captions.
void FinishCopyLayout(CopyFormLayout& l, bool highDuctility) {
    for (std::size_t k = 0; k <= 8; ++k)
        if (!l.Boxes[k].Ticked && l.PlanMode != 5) l.Boxes[k].Visible = false;
    // Clearing first keeps a repeated call from doubling the notes.
    l.ListLines.clear();
    l.ListLines.push_back(common::LangText("Yetersizlik durumunda kopye edilmeyecektir.",
                                           "Rebar not copy in case off insufficient"));
    const std::string hd = common::LangText("Yüksek Süneklilik kontrolu yapılmalıdır.", "Must be do high ductility control");
    // The deflection note is for beams and strips only. Slabs and panel beams get just the first
    // note, even under high ductility.
    if (l.PlanMode == 5 && !l.PanelBeam) {
        l.ListLines.push_back(common::LangText("Sehim kontrolu yapılmalıdır.", "Must be do deflection check "));
        if (highDuctility) l.ListLines.push_back(hd);
    } else if (l.PlanMode == 6 && highDuctility) {
        l.ListLines.push_back(hd);
    }
}

}  // namespace virmon
