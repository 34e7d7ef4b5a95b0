/*
 * Prints the slab analysis chapter in up to two parts: a table with two lines per ordinary slab,
 * then a framed block for each two-way slab. PrintSlabAnalysis first builds the member order,
 * which both parts walk through the shared Engine.MemberOrderList, and uses IsTwoWaySlab to send
 * each slab to one part. BuildTwoWaySlabBlock composes a block from the slab's result record, with
 * DirectionLines filling in the middle-strip moments of the edge members for X and Y. The beam and
 * slab result files must be open, because the records are read from them as the lines are made.
 */
#include "dralip/chapters/slab_beam/slab_analysis.h"

#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/slab_beam/chapter_frame.h"
#include "dralip/chapters/slab_beam/member_loads.h"
#include "dralip/chapters/slab_beam/member_texts.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "dralip/chapters/slab_beam/slab_data.h"
#include "dralip/chapters/slab_beam/slab_fields.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "engineering/design/slab_middle_strip.h"
#include "model/project/member_codes.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/print/printer.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace dralip::slab_beam {

using model::Model;
using model::SlabResultRecord;

namespace {

const std::string V(1, BoxVertical);

// The conversion wants a variable for its offset; the value is of no use here and is dropped.
std::string Converted(const std::string& text) {
    int offset = 0;
    return ConvertTurkishChars(text, offset);
}

// The number is formatted in a field of 8 and its leading blanks removed, so that the parts of a
// StripCell formula stand close together.
std::string FieldNum8(double value, int decimals) { return rt::LTrim(FieldNum(value, 8, decimals)); }

// References from 1 up to ColumnLoadBase are line members; 0, negative values and anything from
// that base on have no beam records to read.
bool IsEdgeMember(std::int32_t ref) { return ref > 0 && ref < ColumnLoadBase; }

SlabResultRecord ReadSlabResult(std::int32_t s) {
    SlabResultRecord r;
    rt::Get(model::SlabResultFileNo, s, r);
    return r;
}

}  // namespace

// One special support among the four edges is enough to make the slab two-way. The record is read
// from the file at each call, so the slab index must be a valid record number.
bool IsTwoWaySlab(std::int32_t s) {
    const SlabResultRecord r = ReadSlabResult(s);
    for (int k = 1; k <= 4; ++k) {
        const std::int32_t m = r.Get(SlabResultRecord::EdgeSupportMember(k));
        if (model::SpecialSlabSupport(m, Model.BeamCount)) return true;
    }
    return false;
}

namespace {

// An edge without a computed share keeps an empty name and zeros, so DirectionLines can add both
// sides without asking whether each one exists.
struct StripMember {
    std::string Name;
    bool Computed = false;
    double f[3] = {0, 0, 0};   // left, span, right
    double M[3] = {0, 0, 0};
    double m[3] = {0, 0, 0};
};

// The middle-strip share of an edge member: `first` picks the weight of the
// slab that has the member as its first edge of the direction.
StripMember EdgeStrip(std::int32_t ref, bool first, double width) {
    StripMember e;
    // The reference test alone is not enough, since ref also indexes the beam table below; a value
    // past its end returns the empty member.
    if (!IsEdgeMember(ref) || ref > decltype(Model.BeamTable)::Upper) return e;
    model::BeamRecord beam;
    model::BeamRebarRecord rebar;
    model::BmcRecord bmc;
    rt::Get(model::BeamFileNo, ref, beam);
    rt::Get(model::BeamRebarFileNo, ref, rebar);
    rt::Get(model::BmcFileNo, ref, bmc);
    const engineering::MiddleStripShare share = engineering::EdgeMemberShare(beam, rebar, bmc, first, width, engineering::SlabAnalysisStripRules);
    if (!share.Computed) return e;
    e.Computed = true;
    for (int i = 0; i < 3; ++i) e.f[i] = share.Factor[i], e.M[i] = share.Moment[i], e.m[i] = share.PerWidth[i];
    std::string letter = "K";
    // The test against the beam count comes first, so a further line member gets "M" whatever its
    // V15 holds; only the project's beams can become "P".
    if (ref > Model.BeamCount) letter = "M";
    else if (Model.BeamTable[ref].V15 != 0) letter = "P";
    e.Name = common::ElementLetter(letter) + rt::LTrim(common::ElementName(Model.BeamTable[ref].Number, Model.BeamDivisor));
    return e;
}

std::string StripCell(const StripMember& e, int i, double width) {
    // Writes the calculation out, such as 0.50×4.00/2.00=1.00. The result is the stored per-width
    // value, not a product worked out here, so it may differ in the last digit from the rounded
    // terms shown.
    return PadText(FieldNum8(e.f[i], 2) + "×" + FieldNum8(e.M[i], 2) + "/" + FieldNum8(width, 2) + "=" + FieldNum8(e.m[i], 2), 40) + V;
}

// Lines 4..7 (or 9..12) of a direction: names, then left, span and right.
void DirectionLines(std::vector<std::string>& lines, std::size_t first, std::int32_t ref1, std::int32_t ref2, double width,
                    const char* momentName, const std::string labels[3]) {
    std::string names = " ¡       ¡" + std::string(40, ' ') + V + std::string(40, ' ') + "¡   " + momentName + "     ¡";
    // With no line member on either side the rows are still written, with blank cells, so the
    // block keeps its full number of lines.
    if (!IsEdgeMember(ref1) && !IsEdgeMember(ref2)) {
        for (int i = 0; i < 3; ++i) lines[first + 1 + static_cast<std::size_t>(i)] = labels[i] + std::string(40, ' ') + V + std::string(40, ' ') + V + std::string(10, ' ') + V;
        lines[first] = names;
        return;
    }
    // The two edges see the slab from opposite sides; the flag tells the share calculation which
    // of the member's weights belongs to this slab.
    const StripMember a = EdgeStrip(ref1, true, width), b = EdgeStrip(ref2, false, width);
    // Writes a name over blanks of the finished row instead of inserting it, so the column rules
    // stay in place. Characters beyond the end of the row are dropped.
    const auto put = [&](const StripMember& e, std::size_t at) {
        if (!e.Computed) return;
        for (std::size_t k = 0; k < e.Name.size() && at + k < names.size(); ++k) names[at + k] = e.Name[k];
    };
    put(a, 19);
    put(b, 59);
    lines[first] = names;
    const double k = common::NumberText.MomentUnitFactor;
    // The last column adds the per-width moments of both edges and then converts the unit: 1.2 and
    // 0.8 with factor 1 give 2.000.
    for (int i = 0; i < 3; ++i)
        lines[first + 1 + static_cast<std::size_t>(i)] =
            labels[i] + StripCell(a, i, width) + StripCell(b, i, width) + PadText(FieldNum8((a.m[i] + b.m[i]) * k, 3), 10) + V;
}

std::string NumberAsText(double v) { return rt::Str(v); }

}  // namespace

std::vector<std::string> BuildTwoWaySlabBlock(std::int32_t s) {
    const SlabResultRecord r = ReadSlabResult(s);
    // Lines are placed at positions 1 to 13, the numbering DirectionLines and
    // Engine.ReportTextLines use; entry 0 is a filler that is erased before the return.
    std::vector<std::string> lines(14);
    const double lf = model::Options.PressureUnitFactor;
    const std::string unit = model::Options.PressureUnitText;
    // Six blanks are added before the cut to 5 characters, so a short name is filled up and a long
    // one shortened, and the text behind it starts in the same column.
    std::string slabLine = " " + common::ElementLetter("D") + (common::ElementName(Slab(s).Number, Model.SlabDivisor) + std::string(6, ' ')).substr(0, 5) +
                           "      D=" + NumberAsText(SlabThickness(s)) + common::LangText(" cm  kot: ", " cm  lev: ") + NumberAsText(SlabLevel(s)) +
                           " cm  g=" + FieldNum(SlabDeadLoad(s) * lf, 6, 3) + " " + unit + "    q=" + FieldNum(SlabLiveLoad(s) * lf, 6, 3) + " " + unit;
    const double deflection = r.Get(SlabResultRecord::Deflection), limit = r.Get(SlabResultRecord::DeflectionLimit);
    // The check is left out unless both stored values are positive. They are converted from m to
    // mm: 0.0123 against 0.0150 prints as 12.3<15.0mm, and equal values count as within the limit.
    if (deflection > 0 && limit > 0) {
        const double d = static_cast<float>(deflection * 1000), l = static_cast<float>(limit * 1000);
        slabLine += "     fmax=" + common::FormatNum(d, "##0.0") + (d > l ? ">" : "<") + common::FormatNum(l, "##0.0") + "mm" + (d > l ? " ñ" : " ò");
    }
    // The single cell of 100 matches the columns below it: 7 + 40 + 40 + 10 plus their three inner
    // rules.
    lines[1] = RuleLine(" ", {100}, '\xDA', '\xC2', '\xBF');
    lines[2] = " ¡ " + PadText(slabLine, 99) + V;
    lines[3] = RuleLine(" ", {7, 40, 40, 10}, '\xC3', '\xC2', '\xB4');
    lines[8] = SeparatorRule(" ", {7, 40, 40, 10});
    lines[13] = BottomRule(" ", {7, 40, 40, 10});
    const std::int32_t e1 = r.Get(SlabResultRecord::EdgeSupportMember(1)), e2 = r.Get(SlabResultRecord::EdgeSupportMember(2));
    const std::int32_t e3 = r.Get(SlabResultRecord::EdgeSupportMember(3)), e4 = r.Get(SlabResultRecord::EdgeSupportMember(4));
    const double spanX = r.Get(SlabResultRecord::SpanX), spanY = r.Get(SlabResultRecord::SpanY);
    // The strip for X moments is measured across the slab, so its width comes from the Y span and
    // edges 3 and 4; the strip for Y takes the X span and edges 1 and 2. Swapping them would pair
    // moments with the wrong width.
    const double widthX = engineering::MiddleStripWidth(spanY, e3, e4, engineering::SlabAnalysisStripRules);
    const double widthY = engineering::MiddleStripWidth(spanX, e1, e2, engineering::SlabAnalysisStripRules);
    const std::string xLabels[3] = {PrintableText(common::LangText(" ¡ Sol Mx¡", " ¡ Lft Mx¡")), PrintableText(common::LangText(" ¡ Ac. Mx¡", " ¡ Sp. Mx¡")),
                                    PrintableText(common::LangText(" ¡ Sağ Mx¡", " ¡ Rgt Mx¡"))};
    const std::string yLabels[3] = {PrintableText(common::LangText(" ¡ Üst My¡", " ¡ Top My¡")), PrintableText(common::LangText(" ¡ Ac. My¡", " ¡ Sp. My¡")),
                                    PrintableText(common::LangText(" ¡ Alt My¡", " ¡ Bot My¡"))};
    DirectionLines(lines, 4, e3, e4, widthX, "Mx", xLabels);
    DirectionLines(lines, 9, e1, e2, widthY, "My", yLabels);
    // The copy has to come before the erase, while the positions of both lists still agree.
    for (long i = 1; i <= 13; ++i) Engine.ReportTextLines[i] = lines[static_cast<std::size_t>(i)];
    lines.erase(lines.begin());
    return lines;
}

namespace {

// Applies to both parts of the chapter: direction code 3, a storey not ticked in the dialog and a
// slab beyond the symmetry line each keep a slab out.
bool Selected(std::int32_t s) {
    if (SlabDirection(s) == 3) return false;
    if (!StoreySelected(Slab(s).Number, Model.SlabDivisor)) return false;
    return !SlabBeyondSymmetry(s);
}

}  // namespace

void PrintSlabAnalysis() {
    // Both printing loops read the order list, so it has to be built for slabs before either one
    // starts.
    BuildMemberOrder(OrderSlabs);
    PrintPageHeader(0);
    ChapterFrame::StoreStartPage(12);
    bool twoWay = false, ordinary = false;
    // Finds out which of the two parts are needed. The scan ends at the first slab without a
    // number, or as soon as both kinds have turned up, which saves reading the remaining records.
    for (long s = 1; s <= Model.FloorCount && s <= decltype(Model.FloorTable)::Upper; ++s) {
        if (Slab(static_cast<std::int32_t>(s)).Number == 0) break;
        if (IsTwoWaySlab(static_cast<std::int32_t>(s))) twoWay = true;
        else ordinary = true;
        if (twoWay && ordinary) break;
    }
    const bool crack = Services.CrackWidthLimit > 0;
    const std::string unit = model::Options.MomentUnitText;
    const double k = common::NumberText.MomentUnitFactor;

    if (ordinary) {
        ChapterFrame f;
        f.Title = Converted(common::LangText(" DÖŞEME STATİK HESAP SONUÇLARI", " SLAB ANALYSIS RESULTS"));
        std::string formula = common::LangText(" Zamana bağlı sehim :", " Time dependent deflection :") + "  ët = ëi + ëig·è,    è=2 (5" +
                              common::LangText("yıl üzeri", "over year") + ")";
        // The formula is printed under the first title and then emptied, so a repeated title does
        // not show it again. The hook holds a reference, which is why the string must live as long
        // as the frame.
        f.AfterTitle = [&] {
            if (formula.empty()) return;
            Engine.LineY += 4;
            double x = Engine.LineX;
            PrintLine(PrintableText(formula), x, Engine.LineY, 8, 0);
            formula.clear();
        };
        std::string top = TopRule("", {6, 5, 7, 26, 8, 26, 18});
        std::string names = PrintableText(common::LangText("¡Döşeme¡ yön ¡   L   ¡     sol mesnet  ", "¡ Slab ¡ dir.¡   L   ¡   left support  ")) + unit +
                            PrintableText(common::LangText("    ¡        ¡    sağ mesnet  ", "    ¡        ¡   right support")) + unit +
                            "     ¡ sehim < fmax  mm ¡";
        std::string second = PrintableText(common::LangText(
            "¡  no  ¡     ¡   m   ¡   gGg  ¡  qGq   ¡  gQg   ¡ açıklık¡   gGg  ¡   qGq  ¡   gQg  ¡ ët = ëi + ëig·è  ¡",
            "¡  no  ¡     ¡   m   ¡   gGg  ¡  qGq   ¡  gQg   ¡  span  ¡   gGg  ¡   qGq  ¡   gQg  ¡ ët = ëi + ëig·è  ¡"));
        std::string separator = SeparatorRule("", {6, 5, 7, 8, 8, 8, 8, 8, 8, 8, 18});
        std::string bottom = BottomRule("", {6, 5, 7, 8, 8, 8, 8, 8, 8, 8, 18});
        if (crack) {
            // For the crack width column each rule loses its closing corner and gets a junction,
            // four dashes and a new corner, matching the 4 characters that wk takes in the rows.
            top = rt::Left(top, rt::Len(top) - 1) + "ÂÄÄÄÄ¿";
            names += " Wk ¡";
            second += " mm ¡";
            separator = rt::Left(separator, rt::Len(separator) - 1) + "ÅÄÄÄÄ´";
            bottom = rt::Left(bottom, rt::Len(bottom) - 1) + "ÁÄÄÄÄÙ";
        }
        f.HeadLines = {Converted(top), names, second, separator};
        f.Bottom = bottom;
        f.PrintHead();
        for (long i = 1; i <= decltype(Engine.MemberOrderList)::Upper; ++i) {
            const std::int32_t s = Engine.MemberOrderList[i];
            // The list is filled from the front, so the first entry that is not a usable slab ends
            // the loop.
            if (s <= 0 || s > decltype(Model.FloorTable)::Upper || Slab(s).Number == 0) break;
            if (!Selected(s) || SlabKindCode(s) == 4) continue;
            const SlabResultRecord r = ReadSlabResult(s);
            if (IsTwoWaySlab(s)) continue;
            // Room is asked for once per slab, after the filters and before its first line, so
            // skipped slabs cause no page break.
            f.BreakTest(15);
            double deflection = r.Get(SlabResultRecord::Deflection), limit = r.Get(SlabResultRecord::DeflectionLimit);
            bool estimated = true;
            // A stored deflection of 0 or more with a positive limit is used and converted from m
            // to mm. Otherwise SlabDeflection supplies both values, and its result tells whether
            // there is anything to print.
            if (!(deflection < 0) && limit > 0) {
                deflection = static_cast<float>(deflection * 1000);
                limit = static_cast<float>(limit * 1000);
            } else {
                estimated = SlabDeflection(s, r, deflection, limit);
            }
            const float g = SlabDeadLoad(s), q = SlabLiveLoad(s);
            // Adds twice the dead load's part of the deflection: 4 mm with g 0.6 and q 0.2 becomes
            // 4 × (1.5 + 1) = 10 mm. Without load the deflection stays as it is, which avoids
            // dividing by 0.
            const double longTerm = g + q > 0 ? static_cast<float>(deflection * (2 * g / (g + q) + 1)) : deflection;
            // Only the immediate deflection is held against the limit; the long-term value is
            // printed on the line below without a mark.
            const bool over = deflection > limit;
            // The crack width service may be unset; it is then not called and 0 is shown.
            const double wk = crack && Services.SlabCrackWidth ? Services.SlabCrackWidth(s) : 0;
            const int direction = SlabDirection(s);
            const bool deflectionShown = direction >= 0 && direction <= 2;
            std::string x = V + common::ElementLetter("D") + (common::ElementName(Slab(s).Number, Model.SlabDivisor) + std::string(8, ' ')).substr(0, 5) +
                            "¡  X  ¡" + FieldNum(r.Get(SlabResultRecord::SpanX), 7, 2) + V;
            // The stored material code counts from 0 and is printed from 1, so code 0 reads E1.
            std::string y = "¡  E" + PadText(std::to_string(SlabMaterial(s) + 1), 2) + " ¡  Y  ¡" + FieldNum(r.Get(SlabResultRecord::SpanY), 7, 2) + V;
            for (int j = 1; j <= 3; ++j) x += FieldNum(static_cast<float>(r.Get(SlabResultRecord::LeftMomentX(j)) * k), 8, 2) + V;
            x += FieldNum(static_cast<float>(r.Get(SlabResultRecord::SpanMomentX) * k), 8, 2) + V;
            for (int j = 1; j <= 3; ++j) x += FieldNum(static_cast<float>(r.Get(SlabResultRecord::RightMomentX(j)) * k), 8, 2) + V;
            for (int j = 1; j <= 3; ++j) y += FieldNum(static_cast<float>(r.Get(SlabResultRecord::LeftMomentY(j)) * k), 8, 2) + V;
            y += FieldNum(static_cast<float>(r.Get(SlabResultRecord::SpanMomentY) * k), 8, 2) + V;
            for (int j = 1; j <= 3; ++j) y += FieldNum(static_cast<float>(r.Get(SlabResultRecord::RightMomentY(j)) * k), 8, 2) + V;
            if (deflectionShown && !estimated) {
                // A section without stiffness gives no estimate.
                x += "      - " + std::string(10, ' ') + V;
                y += "      - " + std::string(10, ' ') + V;
            } else if (deflectionShown) {
                x += FieldNum(deflection, 7, 2) + (over ? " >" : " <") + FieldNum(limit, 6, 2) + (over ? " ñ" : " ò") + " ¡";
                y += FieldNum(longTerm, 7, 2) + std::string(11, ' ') + V;
            } else {
                x += std::string(18, ' ') + V;
                y += std::string(18, ' ') + V;
            }
            if (crack) {
                // The crack width belongs to the slab as a whole, so it stands on the X line and
                // the Y line gets four blanks.
                x += FieldNum(wk, 4, 2) + V;
                y += "    " + V;
            }
            f.Line(x);
            f.Line(y);
        }
        f.Close();
        Engine.LineY += 10;
    }
    if (Engine.LineY > Engine.UsablePageHeight - 15) PrintPageHeader(1);
    if (twoWay) {
        const auto title = [&] {
            Engine.LineY += 3;
            double x = Engine.LineX;
            PrintLine(PrintableText(common::LangText("  MANTAR DÖŞEME STATİK HESAP SONUÇLARI    ", "  TWO WAY SLABS ANALYSIS RESULTS          ")) + unit, x,
                      Engine.LineY, 10, 1);
        };
        title();
        for (long i = 1; i <= decltype(Engine.MemberOrderList)::Upper; ++i) {
            const std::int32_t s = Engine.MemberOrderList[i];
            if (s <= 0 || s > decltype(Model.FloorTable)::Upper || Slab(s).Number == 0) break;
            if (!Selected(s) || !IsTwoWaySlab(s)) continue;
            // A block takes 13 lines of 3 units, 39 in all, so 40 units left on the page hold it
            // in one piece. A text file has no pages to break.
            if (Engine.OutputMode != OutputTextFile && Engine.LineY > Engine.UsablePageHeight - 40) {
                PrintPageHeader(1);
                title();
            }
            for (const std::string& line : BuildTwoWaySlabBlock(s)) {
                Engine.LineY += 3;
                double x = Engine.LineX;
                PrintLine(Converted(line), x, Engine.LineY, 8, 0);
            }
        }
    }
    // On a printer a page with under 100 units left is ended here, so what follows starts on a new
    // one.
    if (Engine.OutputMode == OutputPrinter && Engine.LineY > Engine.UsablePageHeight - 100) print::ProgramPrinter().NewPage();
}

}  // namespace dralip::slab_beam
