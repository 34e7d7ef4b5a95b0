// The member rebar copy preview on the storey plan.

#include "virmon/rebarcopy/rebar_copy_preview.h"

#include <cmath>
#include <cstdlib>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/helpers/rebar_rules.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/plan/plan_view.h"
#include "virmon/design/slab_design.h"
#include "virmon/rebarcopy/rebar_copy_records.h"
#include "virmon/sheets/sheet_text.h"
#include "virmon/toolwindows/copy_form.h"
#include "virmon/toolwindows/copy_form_captions.h"

namespace virmon {

// Decides whether a member can take the source's bars and shows source and target bars side by
// side in the copy dialog. PreviewRebarCopy reads the dialog's boxes, PreviewRebarCopyTexts
// accepts or refuses the member and builds positioned texts, and those are drawn into Picture1.
// This shared state links the preview to the copy: LastPreviewed saves building the same slab or
// beam preview twice, and OppositeFlags tell the later beam copy which support extras to leave
// out. Records are only read here, and a refusal is passed back by setting the caller's kind to 0.
RebarCopyState RebarCopy;

namespace {

using K = model::BeamRebarRecord;
using D = model::SlabDesignRecord;
namespace Bars = model::BeamBars;

std::string N(double v) { return common::StrDot(v); }

std::int32_t Value(const D& r, std::size_t at) { return r.Get(model::I16{at}); }
std::int32_t Value(const K& r, std::size_t at) { return r.Get(model::I16{at}); }

// A slab pair as the preview writes it: "Ød/s", a plain slab's straight
// bars "[2]Ød/s" from their bar code, a ribbed slab's "nØd".
std::string SlabPair(const D& r, std::size_t at, bool ribbed, bool straight) {
    // With a = 10 and b = 20 a plain slab gives "Ø10/20"; a ribbed one with a = 12 and b = 2 gives
    // "2Ø12", as its second field is a count. The ribbed case comes first, so a ribbed slab's
    // straight bars are not decoded as a bar code.
    const std::int32_t a = Value(r, at), b = Value(r, at + 2);
    if (ribbed) return N(b) + "Ø" + N(a);
    if (straight) {
        std::int32_t count = 0;
        const float d = common::DecodeBarCode(a, count);
        return (count == 2 ? "2" : "") + std::string("Ø") + N(d) + "/" + N(b);
    }
    return "Ø" + N(a) + "/" + N(b);
}

// As in the copy, a pair or group with only one of its values above zero counts as absent.
bool BothSet(const D& r, std::size_t at) { return Value(r, at) > 0 && Value(r, at + 2) > 0; }
bool BothSet(const K& r, model::BeamBarGroup g) { return r.Get(g.Count) > 0 && r.Get(g.Diameter) > 0; }

std::string Group(const K& r, model::BeamBarGroup g) { return CountDiameterText(r.Get(g.Count), r.Get(g.Diameter)); }
// "Ø(a)/(b)" of a further line member: the count field, then the diameter field.
std::string Spaced(const K& r, std::size_t a, std::size_t b) { return "Ø" + N(Value(r, a)) + "/" + N(Value(r, b)); }

// Gives false, with no text added, when either slab is outside the floor table or the two do not
// fit together. The source's bars come from CopySourceSlabDesign, which must be filled before; the
// source number serves the tests and the ribbed format.
bool SlabPreview(std::int32_t source, std::int32_t slab, const CopyBoxes& boxes, std::vector<CopyPreviewText>& texts) {
    const model::ProjectModel& M = model::Model;
    if (!M.FloorTable.InRange(slab) || !M.FloorTable.InRange(source)) return false;
    if (!SlabsCompatible(source, slab)) return false;
    const bool ribbed = IsRibbedSlab(source) != 0;
    texts.push_back({140, 15, common::ElementLetter("D") + N(M.FloorTable[slab].Number) + " (d=" + N(M.FloorTable[slab].V2) + ")", true});
    model::SlabResultRecord result;
    D target;
    ReadWholeRecord(model::SlabResultFileNo, slab, result);
    ReadWholeRecord(model::SlabDesignFileNo, slab, target);
    // Extra bars at a shared edge can lie in the neighbour's record, so they are brought into the
    // local target for display; nothing is written back to the file.
    for (int edge = 1; edge <= 4; ++edge) {
        const std::int32_t nb = result.Get(model::SlabResultRecord::EdgeNeighbourSlab(edge));
        if (nb <= 0 || !M.FloorTable.InRange(nb)) continue;
        D other;
        ReadWholeRecord(model::SlabDesignFileNo, nb, other);
        FillSlabExtraFromNeighbour(target, edge, (IsRibbedSlab(nb) != 0) == ribbed, other);
    }
    const D& src = CopySourceSlabDesign;
    // One printed line: the offset of its pair, its place, and whether the pair's first field is a
    // bar code, which holds for the straight bars at 96 and 114.
    struct Line {
        std::size_t at;
        double x, y;
        bool straight;
    };
    static constexpr Line XLines[] = {{140, 140, 59, false}, {96, 140, 100, true}, {102, 140, 80, false},
                                      {106, 15, 48, false},  {110, 275, 48, false}};
    static constexpr Line YLines[] = {{144, 140, 153, false}, {114, 140, 195, true}, {120, 140, 175, false},
                                      {124, 15, 143, false},  {128, 275, 143, false}};
    const auto write = [&](const Line* lines) {
        for (int i = 0; i < 5; ++i) {
            const Line& l = lines[i];
            // One side having the pair is enough for a line; the other side then prints its values
            // as they are. The source stands left of the arrow, the target's present bars right of
            // it.
            if (!BothSet(src, l.at) && !BothSet(target, l.at)) continue;
            texts.push_back({l.x, l.y, SlabPair(src, l.at, ribbed, l.straight) + " => " + SlabPair(target, l.at, ribbed, l.straight)});
        }
    };
    // Only the two direction boxes act on the preview; the boxes for single groups do not change
    // it.
    if (boxes.Direction[0]) write(XLines);
    if (boxes.Direction[1]) write(YLines);
    return true;
}

// Shows the single row that was picked, not the whole run of spans, and sets OppositeFlags on the
// way. The flags of a side without an adjoining span are not touched here, so the caller must
// clear them first.
void BeamPreview(std::int32_t source, std::int32_t beam, std::vector<CopyPreviewText>& texts) {
    const model::ProjectModel& M = model::Model;
    const model::BeamEntry& e = M.BeamTable[beam];
    const bool strip = beam > M.BeamCount;
    const std::string letter = e.V15 != 0 ? "P" : common::ElementLetter(strip ? "M" : "K");
    texts.push_back({140, 15, letter + N(e.Number) + " (" + N(e.Width) + "/" + N(e.Depth) + ")", true});
    model::BeamRecord rec;
    K t, s;
    ReadWholeRecord(model::BeamFileNo, beam, rec);
    ReadWholeRecord(model::BeamRebarFileNo, beam, t);
    ReadWholeRecord(model::BeamRebarFileNo, source, s);
    std::array<std::int32_t, 4>& flags = RebarCopy.OppositeFlags;
    if (const std::int32_t before = rec.Get(model::BeamRecord::PreviousSpan); before > 0) {
        K o;
        ReadWholeRecord(model::BeamRebarFileNo, before, o);
        // The right end of the previous beam lies over this beam's left support, so its right
        // groups decide the two left flags.
        flags[0] = BothSet(o, Bars::RightTop) ? 1 : 0;
        flags[1] = BothSet(o, Bars::RightBottom) ? 1 : 0;
    }
    if (const std::int32_t after = rec.Get(model::BeamRecord::NextSpan); after > 0) {
        K o;
        ReadWholeRecord(model::BeamRebarFileNo, after, o);
        flags[2] = BothSet(o, Bars::LeftTop) ? 1 : 0;
        flags[3] = BothSet(o, Bars::LeftBottom) ? 1 : 0;
    }
    const std::string note = common::LangText("Karsi kiriste ek var", "Additional rebar in opposite beam");
    // The four support extras: group, its place, its flag, its spaced fields.
    struct Extra {
        model::BeamBarGroup g;
        double x, y;
        int flag;
        std::size_t a, b;
    };
    // The flag numbers do not follow the row order: 0 and 1 are left top and bottom, 2 and 3 right
    // top and bottom. The last two values are byte offsets, used only for members numbered above
    // BeamCount.
    const Extra extras[4] = {{Bars::LeftTop, 20, 25, 0, 130, 128},
                             {Bars::RightTop, 280, 25, 2, 138, 136},
                             {Bars::LeftBottom, 20, 110, 1, 134, 132},
                             {Bars::RightBottom, 280, 110, 3, 142, 140}};
    if (!strip) {
        std::string top = Group(s, Bars::Montage);
        if (t.Get(Bars::Montage.Count) != s.Get(Bars::Montage.Count)) top += " => " + Group(t, Bars::Montage);
        texts.push_back({140, 42, top});
        std::string bent = Group(s, Bars::Bent);
        if (s.Get(Bars::SecondBent.Count) > 0) bent += Group(s, Bars::SecondBent);
        if (t.Get(Bars::Bent.Count) >= 1) bent += " => " + Group(t, Bars::Bent);
        if (t.Get(Bars::SecondBent.Count) > 0) bent += Group(t, Bars::SecondBent);
        texts.push_back({140, 97, bent});
        texts.push_back({140, 133, Group(s, Bars::Straight) + " => " + Group(t, Bars::Straight)});
    } else {
        if (BothSet(s, Bars::Montage)) texts.push_back({140, 42, Spaced(s, 108, 110) + " => " + Spaced(t, 108, 110)});
        const auto bent = [](const K& r) {
            return Spaced(r, 116, 118) + (Value(r, 120) > 0 ? Spaced(r, 120, 122) : std::string());
        };
        texts.push_back({140, 97, bent(s) + " => " + bent(t)});
        texts.push_back({140, 133, Spaced(s, 112, 114) + " => " + Spaced(t, 112, 114)});
    }
    for (const Extra& x : extras) {
        // An extra the source lacks gets no text, even when the target has one there.
        if (!BothSet(s, x.g)) continue;
        // When the beam beyond holds bars at this support, the note replaces the bar texts;
        // CopyBeam skips the same group by the same flag.
        const bool held = flags[static_cast<std::size_t>(x.flag)] != 0;
        const double left = held && x.x > 100 ? 270 : x.x;
        if (held) texts.push_back({left, x.y, note});
        else if (!strip) texts.push_back({left, x.y, Group(s, x.g) + " => " + Group(t, x.g)});
        else texts.push_back({left, x.y, Spaced(s, x.a, x.b) + " => " + Spaced(t, x.a, x.b)});
    }
    // Members above BeamCount end here, without web bars and stirrups.
    if (strip) return;
    if (BothSet(s, Bars::Web))
        texts.push_back({160, 80, Group(s, Bars::Web) + " => " + Group(t, Bars::Web) + common::LangText(" (gov.)", " (web.)")});
    const auto stirrups = [](const K& r) {
        return StirrupText(r.Get(K::StirrupSets), r.Get(K::StirrupDiameter), r.Get(K::StirrupSpacing), r.Get(K::StirrupSpacing2));
    };
    texts.push_back({160, 60, stirrups(s) + " => " + stirrups(t)});
}

// The shape kinds must agree. Polygon columns are then compared by signature alone, where a gap of
// 10 is accepted and 11 refused; if either one has no row in the polygon table, the sizes decide
// as for other shapes.
bool ColumnAccepted(std::int32_t source, std::int32_t column) {
    const model::ProjectModel& M = model::Model;
    if (!M.ColumnTable.InRange(column) || !M.ColumnTable.InRange(source)) return false;
    const std::int32_t shape = ColumnShapeKindOf(source);
    if (ColumnShapeKindOf(column) != shape) return false;
    if (shape == 3) {
        const std::int32_t a = source - M.ColumnCount, b = column - M.ColumnCount;
        if (M.PolygonColumnTable.InRange(a) && M.PolygonColumnTable.InRange(b))
            return std::abs(M.PolygonColumnTable[a].OutlineSignature - M.PolygonColumnTable[b].OutlineSignature) <= 10;
    }
    const model::ColumnEntry &s = M.ColumnTable[source], &c = M.ColumnTable[column];
    // A section turned by a quarter fits too: 30 by 60 accepts 60 by 30.
    return (s.SizeX == c.SizeX && s.SizeY == c.SizeY) || (s.SizeX == c.SizeY && s.SizeY == c.SizeX);
}

}  // namespace

std::string CountDiameterText(std::int32_t count, std::int32_t diameter) { return N(count) + "Ø" + N(diameter); }

// Legs below 2 and a second spacing of 0 are left out: 4, 8, 20, 10 gives "4×Ø8/20/10", while 1,
// 8, 20, 0 gives "Ø8/20".
std::string StirrupText(std::int32_t legs, std::int32_t diameter, std::int32_t spacing, std::int32_t spacing2) {
    return (legs >= 2 ? N(legs) + "×" : std::string()) + "Ø" + N(diameter) + "/" + N(spacing) +
           (spacing2 > 0 ? "/" + N(spacing2) : std::string());
}

// Each mode takes one member kind: 7 takes kind 1, 6 takes kind 3 and 5 takes kind 2. The texts
// are emptied at the start, so Unchanged also comes back with none and must not be read as a wish
// to clear the picture.
CopyPreviewResult PreviewRebarCopyTexts(std::int32_t mode, std::int32_t source, std::int32_t& kind, std::int32_t number,
                                        const CopyBoxes& boxes, std::vector<CopyPreviewText>& texts) {
    RebarCopyState& c = RebarCopy;
    texts.clear();
    if (kind == 0 || number == 0) {
        c.LastPreviewed = 0;
        return CopyPreviewResult::Refused;
    }
    // Setting kind to 0 tells the caller that there is no usable member; clearing LastPreviewed
    // makes the next slab or beam build its texts anew.
    const auto refuse = [&] {
        kind = 0;
        c.LastPreviewed = 0;
        return CopyPreviewResult::Refused;
    };
    const model::ProjectModel& M = model::Model;
    if (mode == 7) {
        // Tested before the refusals, which is possible because LastPreviewed only ever holds a
        // number that passed them.
        if (kind == 1 && number == c.LastPreviewed) return CopyPreviewResult::Unchanged;
        if (kind != 1 || number == source) return refuse();
        c.OppositeFlags = {};
        if (!SlabPreview(source, number, boxes, texts)) {
            texts.clear();
            return refuse();
        }
        c.LastPreviewed = number;
        return CopyPreviewResult::Accepted;
    }
    if (mode == 6) {
        // Columns have no texts and leave LastPreviewed alone, so they are tested again on every
        // call.
        if (kind != 3 || number == source || !ColumnAccepted(source, number)) return refuse();
        return CopyPreviewResult::Accepted;
    }
    if (mode != 5) return CopyPreviewResult::Unchanged;
    if (kind == 2 && number == c.LastPreviewed) return CopyPreviewResult::Unchanged;
    if (kind != 2 || number == source || !M.BeamTable.InRange(number) || !M.BeamTable.InRange(source)) return refuse();
    // Numbers up to BeamCount and those above it form two families, and bars pass only within one.
    const bool sameFamily = (number > M.BeamCount) == (source > M.BeamCount);
    const bool samePanel = (M.BeamTable[number].V15 != 0) == (M.BeamTable[source].V15 != 0);
    if (!sameFamily || !samePanel) return refuse();
    c.LastPreviewed = number;
    // Cleared before BeamPreview, which sets flags only where an adjoining span exists; otherwise
    // those of the beam shown before would remain.
    c.OppositeFlags = {};
    BeamPreview(source, number, texts);
    return CopyPreviewResult::Accepted;
}

// Every box counts as ticked when the dialog is not open.
CopyBoxes CurrentCopyBoxes() {
    CopyBoxes b;
    b.Part.fill(true);
    b.Direction.fill(true);
    if (CopyForm* f = OpenCopyForm()) {
        for (int i = 0; i < 12; ++i) b.Part[static_cast<std::size_t>(i)] = f->Check1[i].Value() == gui::vbChecked;
        for (int i = 0; i < 2; ++i) b.Direction[static_cast<std::size_t>(i)] = f->CheckYON[i].Value() == gui::vbChecked;
    }
    return b;
}

void PreviewRebarCopy(std::int32_t& kind, std::int32_t number) {
    CopyForm* f = OpenCopyForm();
    std::vector<CopyPreviewText> texts;
    // Called even without a dialog, since it also settles kind and the flags the beam copy reads.
    const CopyPreviewResult r = PreviewRebarCopyTexts(PlanView.PlanPickMode, MainEvents.CopySourceNumber, kind, number,
                                                      CurrentCopyBoxes(), texts);
    if (!f || r == CopyPreviewResult::Unchanged) return;
    // An accepted column has no texts and leaves the picture as it is; only a refusal hides it.
    if (texts.empty()) {
        if (r == CopyPreviewResult::Refused && f->Picture1.Visible()) f->Picture1.SetVisible(false);
        return;
    }
    gui::Picture& p = f->Picture1.Surface();
    p.Cls();
    for (const CopyPreviewText& t : texts)
        DrawArialTextOn(p, t.Text, t.X, t.Y, t.Heading ? 4 : 1, t.Heading ? 11 : 8, t.Heading ? 1 : 0);
    f->Picture1.Move(f->List1.Left(), f->List1.Top() - 21);
    f->Picture1.SetVisible(true);
    f->Picture1.ZOrder(0);
}

}  // namespace virmon
