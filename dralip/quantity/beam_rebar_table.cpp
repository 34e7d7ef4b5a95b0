// The beam rebar table of one storey: one block of bar cells per continuous
// beam, three cells to a line.

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/shear_punching/beam_span.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/quantity/beam_quantity_tables.h"
#include "dralip/quantity/quantity_lines.h"
#include "dralip/quantity/quantity_state.h"
#include "dralip/quantity/rebar_items.h"
#include "dralip/quantity/storey_member_order.h"
#include "engineering/quantity/beam_bar_ends.h"
#include "model/project/column_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"

namespace dralip::quantity {

using model::BeamRebarRecord;
using model::BeamRecord;
using model::Model;

namespace {

// A member cell of 6 characters is followed by three groups of 9, 4, 4 and 5, one group for each
// bar cell.
constexpr const char* Top =
    "ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÂÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÂÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÂÄÄÄÄÂÄÄÄÄÄ¿";
constexpr const char* Separator =
    "ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÅÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÅÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÅÄÄÄÄÅÄÄÄÄÄ´";
constexpr const char* Bottom =
    "ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÁÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÁÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÁÄÄÄÄÁÄÄÄÄÄÙ";
// Must be as wide as one bar cell with its borders, 26 characters, or the right frame no longer
// lines up.
constexpr const char* EmptyCell = "         ¡    ¡    ¡     ¡";

// Ends without a separator line, because each beam prints one before its own cells.
void PrintHead(std::int32_t storey) {
    QuantityConvertedLine(StoreySectionTitle(storey, " KİRİŞ DONATI KEŞİF METRAJI", " BEAM REBAR ESTIMATED QUANTITY"),
                          10, 1);
    QuantityConvertedLine(Top);
    QuantityLine(common::LangText(
        "¡Kiriş ¡  donatı ¡adet¡ çap¡ boy ¡  donatı ¡adet¡ çap¡ boy ¡  donatı ¡adet¡ çap¡ boy ¡",
        "¡Beam  ¡  Rebar  ¡item¡dia.¡ len.¡  Rebar  ¡item¡dia.¡ len.¡  Rebar  ¡item¡dia.¡ len.¡"));
}

// The neighbour's continuous beam: its axis length less its two support widths.
double NeighbourLength(std::int32_t neighbour) {
    // No neighbour gives length 0. Otherwise the whole chain of the neighbour is measured: 6.00
    // less supports of 0.30 and 0.30 gives 5.40.
    if (neighbour <= 0) return 0;
    shear_punching::BeamSpanExtent n;
    shear_punching::BeamSpanChain(neighbour, n, 0);
    return n.Length - n.StartSupportSize - n.EndSupportSize;
}

bool ColumnFlagged(std::int32_t column) { return model::ColumnFlagWordSet(column); }

// The cells of one beam, three to a line after the member cell.
void PrintCells(std::int32_t storey, const std::string& memberCell) {
    // Lines after the first start with an empty member cell, so the beam's name appears once.
    // Seven cells make lines of three, three and one, the last filled up with two empty cells.
    const std::string continuation = "¡      ¡";
    std::string line = memberCell;
    int inLine = 0;
    // Cells past 5000 are not printed.
    const std::int32_t count = std::min<std::int32_t>(Quantity.RebarCellCount, 5000);
    for (std::int32_t i = 1; i <= count; ++i) {
        line += Quantity.RebarCellList[i];
        if (++inLine < 3) continue;
        QuantityLine(line);
        line = continuation;
        inLine = 0;
        if (PastPageLimit(15)) {
            CloseTable(Bottom);
            PrintPageHeader(1);
            PrintHead(storey);
            // After the last cell no separator is wanted here, since the next beam brings its own.
            // With six cells, a page change after the third prints one and a change after the
            // sixth does not.
            if (i < count) QuantityLine(Separator);
        }
    }
    // A last line of one or two cells is completed with empty cells to the
    // frame's three.
    if (inLine > 0) {
        for (; inLine < 3; ++inLine) line += EmptyCell;
        QuantityLine(line);
    }
}

}  // namespace

// Lists each continuous beam of the storey as one block. For every beam the records of its first
// and last span are read, the bar lengths worked out in one call, the items collected as cells in
// Quantity and then printed by PrintCells. Nothing is printed when the first pass finds no beam
// for the storey.
void PrintBeamRebarTable(std::int32_t s) {
    const std::int32_t divisor = Model.BeamDivisor > 0 ? Model.BeamDivisor : 1;
    const std::int32_t records = std::min<std::int32_t>(Model.BeamTotal, decltype(Model.BeamTable)::Upper);
    std::int32_t beams = 0;
    for (std::int32_t e = 1; e <= records; ++e) {
        const model::BeamEntry& b = Model.BeamTable[e];
        if (b.Number / divisor == s && !FilteredOut(b.MaterialNumber) && b.V15 == 0) ++beams;
    }
    if (beams == 0) return;
    BreakPageBefore(50);
    BuildStoreyMemberOrder(2);
    if (MemberOrder.StoreyHasMembers[s] == 0) return;
    PrintHead(s);
    // These settings are the same for all beams and are read once before the loop.
    const double cover = model::Options.Value[10][1];
    const double anchorage = model::NamedSettingValue("BeamAnchorageInColumn");
    const double hookFactor = model::NamedSettingValue("HookLength");
    const double tieSpacing = model::NamedSettingValue("QuantityBeamTieSpacing");
    // Only the lowest bit counts: option words 1 and 3 suppress the ties, 2 does not.
    const bool tieSuppressed = (model::NamedSettingWhole("QuantityBeamTieOptionWord") & 1) != 0;
    std::int32_t previous = 0;
    BeamRecord r, first, last;
    BeamRebarRecord kf, kl;
    for (const std::int32_t b : MemberOrder.MemberPrintOrder) {
        if (b == 0) break;
        const model::BeamEntry& e = Model.BeamTable[b];
        // The order list keeps the records of one beam number together, so comparing with the
        // previous number is enough to list a continuous beam once.
        const bool same = e.Number == previous;
        previous = e.Number;
        if (same) continue;
        if (e.Number / divisor != s || FilteredOut(e.MaterialNumber)) continue;
        rt::Get(model::BeamFileNo, b, r);
        if (r.Get(BeamRecord::PanelRecord) > 0) continue;
        shear_punching::BeamSpanExtent span;
        shear_punching::BeamSpanChain(b, span, 0);
        // Kind and member are shared state and are set before the first item of this beam is
        // added.
        Quantity.RebarItemKind = KindBeam;
        Quantity.RebarItemMember = b;
        // Each record read once: the listed span is mostly the first.
        if (span.First == b) first = r;
        else rt::Get(model::BeamFileNo, span.First, first);
        // A beam of one span uses the same record for both ends and saves a read. The copy must
        // follow the filling of `first`.
        if (span.Last == span.First) last = first;
        else rt::Get(model::BeamFileNo, span.Last, last);
        // kf belongs to the first span and kl to the last. All bars come from kf except the extra
        // bars at the far end.
        rt::Get(model::BeamRebarFileNo, span.First, kf);
        if (span.Last == span.First) kl = kf;
        else rt::Get(model::BeamRebarFileNo, span.Last, kl);
        engineering::BeamBarInput in;
        in.L = span.Length;
        in.Ln = span.Clear;
        in.bw = e.Width;
        in.H = e.Depth;
        in.Cover = cover;
        in.Anchorage = anchorage;
        in.HookFactor = hookFactor;
        in.TieSpacing = tieSpacing;
        in.TieSuppressed = tieSuppressed;
        // Index 0 is the start of the chain and 1 its end, so the start values come from the first
        // span and the end values from the last. Supports between the spans play no part here.
        in.W[0] = first.Get(BeamRecord::StartSupportOuter);
        in.O[0] = first.Get(BeamRecord::StartSupportInner);
        in.W[1] = last.Get(BeamRecord::EndSupportOuter);
        in.O[1] = last.Get(BeamRecord::EndSupportInner);
        // These are the spans beyond the two ends of the chain. A number of 0 means the beam does
        // not continue there, and its neighbour length becomes 0.
        const std::int16_t n1 = first.Get(BeamRecord::PreviousSpan), n2 = last.Get(BeamRecord::NextSpan);
        in.Neighbour[0] = n1 > 0;
        in.Neighbour[1] = n2 > 0;
        in.NeighbourLength[0] = NeighbourLength(n1);
        in.NeighbourLength[1] = NeighbourLength(n2);
        in.ColumnFlag[0] = ColumnFlagged(first.Get(BeamRecord::StartColumn));
        in.ColumnFlag[1] = ColumnFlagged(last.Get(BeamRecord::EndColumn));
        in.AnyColumn = first.Get(BeamRecord::StartColumn) != 0 || first.Get(BeamRecord::EndColumn) != 0;
        in.SpanDiameter = kf.Get(BeamRebarRecord::BottomStraightDiameter);
        // Has to be set before the first call of `count`: the lambda holds `in` by reference and
        // hands it on as it stands at that moment.
        in.LineMember = b > Model.BeamCount;
        // Counts of a further line member are spacings (cm) in its record.
        const auto count = [&](const BeamRebarRecord& k, model::I16 field) {
            return engineering::BeamBarCount(in, k.Get(field));
        };
        double bent2 = count(kf, BeamRebarRecord::SecondBentUpCount);
        double web = count(kf, BeamRebarRecord::WebBarCount);
        // Line members have neither second bent-up bars nor web bars, whatever their record holds.
        // This comes before WebCount is filled, so the length calculation sees the zero as well.
        if (in.LineMember) bent2 = web = 0;
        in.StirrupSets = count(kf, BeamRebarRecord::StirrupSets);
        in.StirrupDiameter = kf.Get(BeamRebarRecord::StirrupDiameter);
        in.SpacingMiddle = kf.Get(BeamRebarRecord::StirrupSpacing);
        in.SpacingEnd = kf.Get(BeamRebarRecord::StirrupSpacing2);
        in.WebCount = web;
        in.WebDiameter = kf.Get(BeamRebarRecord::WebBarDiameter);
        // Must come after all fields of `in` are filled, since the lengths and the stirrup and tie
        // counts are derived from them together.
        const engineering::BeamBarLengths len = engineering::BeamBarLengthsOf(in, engineering::PrintedBeamBarRules());

        QuantityLine(Separator);
        const std::string memberCell = "¡" + common::ElementLetter(in.LineMember ? "M" : "K") +
                                       PadCut(column_wall::MemberLabel(e.Number, divisor) + "      ", 5) + "¡";
        // The cell list is shared by all beams. Without this reset the block would repeat the
        // cells of the beam before.
        Quantity.RebarCellCount = 0;
        // The labels bring their own closing border and are ten characters with it in both
        // languages, to fit the nine-wide cell. The code tells the bar types apart; both sets of
        // bent-up bars share code 2.
        const auto add = [&](double n, double d, double length, const char* tr, const char* en, int code) {
            AddRebarItem(s, n, d, length, KindBeam, 0, common::LangText(tr, en), code);
        };
        // The order of these calls is the order in which the cells are listed.
        add(count(kf, BeamRebarRecord::TopHangerCount), kf.Get(BeamRebarRecord::TopHangerDiameter), len.Montage,
            "Montaj   ¡", "Montage  ¡", 4);
        add(count(kf, BeamRebarRecord::BottomStraightCount), kf.Get(BeamRebarRecord::BottomStraightDiameter), len.Span,
            "Düz      ¡", "Span     ¡", 1);
        add(web, in.WebDiameter, len.Web, "Gövde    ¡", "Web bar  ¡", 3);
        add(count(kf, BeamRebarRecord::BentUpCount), kf.Get(BeamRebarRecord::BentUpDiameter), len.Bent,
            "Pilye    ¡", "Bentbar  ¡", 2);
        add(bent2, kf.Get(BeamRebarRecord::SecondBentUpDiameter), len.Bent, "Pilye    ¡", "Bentbar  ¡", 2);
        add(count(kf, BeamRebarRecord::StartExtraTopCount), kf.Get(BeamRebarRecord::StartExtraTopDiameter), len.Left,
            "SolUstIla¡", "LftTopAdd¡", 5);
        add(count(kf, BeamRebarRecord::StartExtraBottomCount), kf.Get(BeamRebarRecord::StartExtraBottomDiameter),
            len.Left, "SolAltIla¡", "LftBotAdd¡", 6);
        // The extra bars at the far end are taken from the last span's record, with the length for
        // the right side. In a beam of one span kl equals kf.
        add(count(kl, BeamRebarRecord::EndExtraTopCount), kl.Get(BeamRebarRecord::EndExtraTopDiameter), len.Right,
            "SagUstIla¡", "RgtTopAdd¡", 7);
        add(count(kl, BeamRebarRecord::EndExtraBottomCount), kl.Get(BeamRebarRecord::EndExtraBottomDiameter),
            len.Right, "SagAltIla¡", "RgtBotAdd¡", 8);
        if (!in.LineMember) {
            // The number of stirrups comes from the length calculation, not straight from the
            // record. Line members get neither stirrups nor ties.
            add(len.StirrupCount, in.StirrupDiameter, len.Stirrup, "Etriye   ¡", "Stirrup  ¡", 9);
            // Ties have no diameter of their own and take that of the stirrups. A count of zero
            // adds no cell.
            if (len.TieCount > 0) add(len.TieCount, in.StirrupDiameter, len.Tie, "Çiroz    ¡", "Tie bar  ¡", 10);
        }
        // A beam that yielded no cells gets no member line.
        if (Quantity.RebarCellCount >= 1) PrintCells(s, memberCell);
    }
    CloseTable(Bottom);
    Engine.LineY += 5;
}

}  // namespace dralip::quantity
