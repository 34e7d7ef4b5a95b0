// The loads and strip moments block of the slab sheet for a slab bordered
// by strip members: the slab moments per unit width from the end and span
// moments of the members along its edges and their shares.

#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "engineering/design/slab_middle_strip.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"
#include "virmon/design/slab_design.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"
#include "virmon/slab/slab_sheet.h"
#include "virmon/slab/slab_sheet_parts.h"
#include "virmon/slab/slab_thickness_check.h"

namespace virmon {

namespace {

using common::LangText;
using F = model::SlabResultRecord;

// Numbers from 1 to 99999 are taken as a member; 0, negatives and 100000 upwards are treated as
// none.
bool Valid(std::int32_t n) { return n >= 1 && n < 100000; }

// A member on the beam table that the records can be read for: a number
// past the table (at most 30001 entries) is skipped like 0.
bool Readable(std::int32_t n) { return Valid(n) && n <= decltype(model::Model.BeamTable)::Upper; }

// Numbers beyond BeamCount get the letter M, the rest P or K by V15. The figure shown is the
// entry's own Number, not its table index. An unreadable member gives an empty label.
std::string MemberLabel(std::int32_t n) {
    if (!Readable(n)) return "";
    const model::BeamEntry& b = model::Model.BeamTable[n];
    const std::string letter = n > model::Model.BeamCount ? "M" : b.V15 != 0 ? "P" : "K";
    return common::ElementLetter(letter) + rt::LTrim(std::to_string(b.Number));
}

// One member's part in the three rows of a direction: index 0 is the left or top end, 1 the span,
// 2 the right or bottom end. The sheet prints them as k×M/L=m.
struct Contribution {
    double m[3] = {0, 0, 0};
    double k[3] = {0, 0, 0};
    double M[3] = {0, 0, 0};
};

// A record whose file is closed stays as constructed and the share is still worked out from it. An
// unreadable member adds zeros, so the other member can stand alone in the sum.
Contribution MemberShare(std::int32_t n, bool first, double L) {
    Contribution c;
    if (!Readable(n)) return c;
    model::BeamRecord beam;
    model::BeamRebarRecord bars;
    model::BmcRecord share;
    if (rt::Files.IsOpen(model::BeamFileNo)) rt::Get(model::BeamFileNo, n, beam);
    if (rt::Files.IsOpen(model::BeamRebarFileNo)) rt::Get(model::BeamRebarFileNo, n, bars);
    if (rt::Files.IsOpen(model::BmcFileNo)) rt::Get(model::BmcFileNo, n, share);
    const engineering::MiddleStripShare s = engineering::EdgeMemberShare(beam, bars, share, first, L, engineering::SlabSheetStripRules);
    for (int i = 0; i < 3; ++i) c.k[i] = s.Factor[i], c.M[i] = s.Moment[i], c.m[i] = s.PerWidth[i];
    return c;
}

// One direction: members A and B, width from `span`, rows from `row`.
void Direction(std::int32_t A, std::int32_t B, double span, double row, std::string& labelA, std::string& labelB) {
    // Cleared before the early return, so a direction without members prints blank labels.
    labelA.clear();
    labelB.clear();
    if (!Valid(A) && !Valid(B)) return;
    double L = engineering::MiddleStripWidth(span, A, B, engineering::SlabSheetStripRules);
    // The width is the divisor in the printed working and goes into both shares, so 0 is replaced
    // by 1.
    if (L == 0) L = 1;
    const Contribution a = MemberShare(A, true, L), b = MemberShare(B, false, L);
    labelA = MemberLabel(A);
    labelB = MemberLabel(B);
    auto lines = [&](const Contribution& c, double column, const char* end) {
        // The working is left out when the three values add up to zero or less, as they do for a
        // missing member; the totals in column 63 are drawn regardless.
        if (c.m[0] + c.m[1] + c.m[2] <= 0) return;
        for (int i = 0; i < 3; ++i)
            TextOutFont(common::FormatNum(c.k[i], "####.00") + "×" + common::FormatNum(c.M[i], "####.00") + "/" +
                            common::FormatNum(L, "####.00") + "=" + common::FormatNum(c.m[i], "####.00") + end,
                        column, row + i, 0);
    };
    lines(a, 12, " +");
    lines(b, 37, "  >>");
    // The unit factor is applied to the totals alone; the working lines print the values as the
    // shares give them.
    const double factor = common::NumberText.MomentUnitFactor;
    for (int i = 0; i < 3; ++i) DrawNumberText((a.m[i] + b.m[i]) * factor, 63, row + i, 7, 3);
}

}  // namespace

void ShowSlabStripResults() {
    const std::int32_t slab = MainState.CurrentMemberNumber;
    using Floors = decltype(model::Model.FloorTable);
    if (!Floors::InRange(slab)) return;
    const model::FloorEntry& e = model::Model.FloorTable[slab];
    const auto& o = model::Options;
    SheetColour(12);
    TextOutFont(LangText("DOSEME YUKLERI", "SLAB LOADS    "), 3, 2, 1);
    TextOutFont(LangText("X YONU STATIK SONUCLARI", "X DIR ANALYSIS RESULTS "), 3, 7, 1);
    TextOutFont(LangText("Y YONU STATIK SONUCLARI", "Y DIR ANALYSIS RESULTS "), 3, 13, 1);
    SheetColour(10);
    TextOutFont(LangText("Sol Mx", "Lft Mx"), 3, 9, 0);
    TextOutFont(LangText("Ac  Mx", "SpanMx"), 3, 10, 0);
    TextOutFont(LangText("Sag Mx", "Rgt Mx"), 3, 11, 0);
    TextOutFont(LangText("Ust My", "Top My"), 3, 15, 0);
    TextOutFont(LangText("Ac  My", "SpanMy"), 3, 16, 0);
    TextOutFont(LangText("Alt My", "Bot My"), 3, 17, 0);
    SheetColour(14);
    TextOutFont("G" + o.PressureUnitText + "=", 3, 4, 0);
    DrawNumberText(e.V3 * o.PressureUnitFactor, 12, 4, 7, 3);
    TextOutFont("P" + o.PressureUnitText + "=", 3, 5, 0);
    DrawNumberText(e.V4 * o.PressureUnitFactor, 12, 5, 7, 3);
    CheckSlabThickness(slab, 0);
    auto& m = common::Materials;
    m.CurrentConcreteFactor = m.ConcreteMaterialFactor;
    m.CurrentSteelFactor = m.SteelMaterialFactor;
    // r refers to the shared work buffer, so the read below also replaces the record for later
    // users. With the file closed, the record already in the buffer is shown.
    F& r = SlabDesign.Work.Result;
    if (rt::Files.IsOpen(model::SlabResultFileNo)) rt::Get(model::SlabResultFileNo, slab, r);
    SheetColour(14);
    std::string xa, xb, ya, yb;
    // The X rows pair edges 3 and 4 with SpanY, the Y rows edges 1 and 2 with SpanX: the strip
    // width is measured across the direction of the moments. Start rows 9 and 15 must match the
    // rows of the captions above.
    Direction(r.Get(F::EdgeSupportMember(3)), r.Get(F::EdgeSupportMember(4)), r.Get(F::SpanY), 9, xa, xb);
    Direction(r.Get(F::EdgeSupportMember(1)), r.Get(F::EdgeSupportMember(2)), r.Get(F::SpanX), 15, ya, yb);
    SheetColour(10);
    // The labels can be drawn only now, because Direction fills them; rows 8 and 14 lie just above
    // the first value row of their blocks.
    TextOutFont(xa, 19, 8, 0);
    TextOutFont(xb, 45, 8, 0);
    TextOutFont(LangText("X YONU", "X DIR "), 65, 8, 0);
    TextOutFont(ya, 19, 14, 0);
    TextOutFont(yb, 45, 14, 0);
    TextOutFont(LangText("Y YONU", "Y DIR "), 65, 14, 0);
}

}  // namespace virmon
