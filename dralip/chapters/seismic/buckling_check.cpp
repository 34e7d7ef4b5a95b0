/*
 * Prints the buckling chapter from stored buckling records: first a table with an X and a Y row
 * for each storey, then a block for each selected column with X on the left and Y on the right.
 * The column section reads the column's record, those of its neighbours above and below and that
 * of its top storey, and has the engineering rule derive the values that are not stored. The
 * element material is changed for each column and set back to 0 at the end.
 */
#include "dralip/chapters/seismic/buckling_check.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/seismic/seismic_inputs.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "engineering/design/column_buckling.h"
#include "engineering/design/column_seismic_pair.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/buckling_records.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"

namespace dralip::seismic {

namespace {

using model::Model;
using R = model::StoreyBucklingRecord;

// Widths of the eight cells between the bars. StoreyRow builds its cells to the same widths, for
// instance a label of 6 and a direction of 4 for the first 10.
constexpr std::initializer_list<int> StoreyWidths = {10, 11, 11, 11, 11, 13, 8, 15};

std::string Glyphs(std::string_view text) { return Converted(text); }

// The storey table.
void StoreyHead() {
    Line(Glyphs("  " + TopRule(StoreyWidths)));
    Line(Glyphs(common::LangText(
        "  ¡   Kat    ¡ä(ôi Ndi/L)¡    Vfi    ¡     é     ¡    äNg    ¡     äNkr    ¡   ßs   ¡äNd Ë 0.45 äNkr¡",
        "  ¡ Story    ¡ä(ôi Ndi/L)¡    Vfi    ¡     é     ¡    äNg    ¡     äNkr    ¡   ßs   ¡äNd Ë 0.45 äNkr¡")));
    Line("  " + SeparatorRule(StoreyWidths));
}

void StoreyBottom() { Line("  " + BottomRule(StoreyWidths)); }

// Both directions of a storey are checked with the same design sum, but each against its own
// critical sum.
std::string StoreyRow(long row, bool y, const R& r) {
    const double nd = r.Get(R::DesignAxialSum);
    const double nkr = r.Get(y ? R::CriticalSumY : R::CriticalSumX);
    return "  ¡" + common::StoreyRowLabel(row, 6) + (y ? " Y  ¡" : " X  ¡") + FieldNum(r.Get(y ? R::DriftSumY : R::DriftSumX), 11, 6) +
           "¡" + FieldNum(r.Get(y ? R::StoreyShearY : R::StoreyShearX), 11, 3) + "¡" +
           FieldNum(r.Get(y ? R::StabilityY : R::StabilityX), 11, 6) + "¡" + FieldNum(nd, 11, 1) + "¡" + FieldNum(nkr, 13, 1) + "¡" +
           FieldNum(r.Get(y ? R::StoreyMagnifierY : R::StoreyMagnifierX), 8, 4) + "¡       " + StoreyBucklingMark(nd, nkr) + "       ¡";
}

// ---- Column blocks ----

constexpr int Half = 52;

// A rule is 52 + 52 + 3 = 107 places wide, the same as a joined line of ColumnBucklingBlock with
// 53 + 53 + 1.
std::string FrameRule(const char* left, const char* tee, const char* right) {
    const std::string run(Half, '\xC4');
    return std::string(left) + run + tee + run + right;
}

void FrameHead() {
    Line(Glyphs(FrameRule("Ú", "Â", "¿")));
    Line(PrintableText(common::LangText(
        "¡         X Yönü                                     ¡         Y Yönü                                     ¡",
        "¡         X Dir.                                     ¡         Y Dir.                                     ¡")));
    Line(Glyphs(FrameRule("Ã", "Å", "´")));
}

void FrameSeparator() { Line(Glyphs(FrameRule("Ã", "Å", "´"))); }
void FrameBottom() { Line(Glyphs(FrameRule("À", "Á", "Ù"))); }

// A quotient printed with the pattern, or "-" when the divisor is 0.
std::string Ratio(double a, double b, std::string_view pattern) {
    return b == 0 ? "-" : common::FormatNum(a / b, pattern);
}

// A column number outside 1..15001 gives code 0, which also ends the list of columns to print.
long TableCode(long column) { return column >= 1 && column <= 15001 ? Model.ColumnTable[column].Number : 0; }

bool StoreySelected(long code) {
    // The storey is the code without its member part: 312 with a divisor of 100 is storey 3. A
    // divisor that is not set counts as 100, which also prevents a division by zero.
    const long div = Model.ColumnDivisor > 0 ? Model.ColumnDivisor : 100;
    const long storey = code / div;
    // The range test must come first, as the storey is used as an index into the print flags.
    return decltype(Engine.StoreyPrintFlags)::InRange(storey) && Engine.StoreyPrintFlags[storey] != 0;
}

// The values of one half of a column block, taken from the X or the Y fields of the same record,
// so that HalfLines need not know which direction it prints except for its captions.
struct Direction {
    bool y = false;
    double above = 0, below = 0, topRow = 0, bottomRow = 0, psiTop = 0, psiBottom = 0, depth = 0, inertia = 0, height = 0,
           nkr = 0, k = 0, rm = 0, cm = 0, beamTop = 0, beamBottom = 0;
    int flags = 0;
    // Not part of the column's record: ColumnBucklingBlock fills it from the storey record of the
    // top row. Without a top row it stays 0, which reads as sidesway not prevented.
    double sway = 0;

    Direction(const R& r, bool yDir) : y(yDir) {
        above = r.Get(y ? R::ColumnAboveY : R::ColumnAboveX);
        below = r.Get(y ? R::ColumnBelowY : R::ColumnBelowX);
        topRow = r.Get(y ? R::TopRowY : R::TopRowX);
        bottomRow = r.Get(y ? R::BottomRowY : R::BottomRowX);
        psiTop = r.Get(y ? R::PsiTopY : R::PsiTopX);
        psiBottom = r.Get(y ? R::PsiBottomY : R::PsiBottomX);
        depth = r.Get(y ? R::DepthY : R::DepthX);
        inertia = r.Get(y ? R::InertiaY : R::InertiaX);
        height = r.Get(y ? R::HeightY : R::HeightX);
        nkr = r.Get(y ? R::CriticalLoadY : R::CriticalLoadX);
        k = r.Get(y ? R::LengthFactorY : R::LengthFactorX);
        rm = r.Get(y ? R::RmY : R::RmX);
        cm = r.Get(y ? R::CmY : R::CmX);
        beamTop = r.Get(y ? R::BeamStiffnessTopY : R::BeamStiffnessTopX);
        beamBottom = r.Get(y ? R::BeamStiffnessBottomY : R::BeamStiffnessBottomX);
        flags = r.Get(y ? R::FlagsY : R::FlagsX);
    }
};

std::string AdjacentText(double column, bool y) {
    const long c = static_cast<long>(column);
    // Number 0 means that no column adjoins, and the cell stays empty without a record being read.
    if (c == 0) return {};
    // The neighbour's stiffness is worked out from its own buckling record, in the same direction
    // as the half being printed.
    const R other = model::ReadBucklingRecord(c);
    const double inertia = other.Get(y ? R::InertiaY : R::InertiaX), height = other.Get(y ? R::HeightY : R::HeightX);
    return common::ElementLetter("S") + Pad(MemberLabel(TableCode(c), Model.ColumnDivisor), 5) + "(I/L)c=" + Ratio(inertia, height, "###0.########");
}

// Builds the left or right half of a column block. Each line is added whatever the values are, so
// both directions return the same number of lines; ColumnBucklingBlock depends on that when it
// joins them by index.
std::vector<std::string> HalfLines(const Direction& d, long code, double area, double nd, double ec) {
    const std::string storeyLabel = common::LangText("¡Kat :", "¡Sto.:");
    engineering::ColumnBucklingInput in;
    in.Inertia = d.inertia;
    in.Area = area;
    in.Height = d.height;
    in.Depth = d.depth;
    in.LengthFactor = d.k;
    in.Rm = d.rm;
    in.Cm = d.cm;
    in.CriticalLoad = d.nkr;
    // The result says through HasRadius, HasRigidity and HasBeta which of its values exist; each
    // missing one is printed as "-" further down.
    const engineering::ColumnBuckling b = engineering::ColumnBucklingOf(in, nd, ec);
    const double lkr = b.Lkr, lambda = b.Slenderness;
    const bool slender = b.HasRadius;
    const std::string swayText = d.sway != 0 ? common::LangText("yanal deplasman onlenmis", "sidesway prevented      ")
                                             : common::LangText("yanal deplasman onlenmemis", "sidesway not prevented    ");
    // The caption follows the sidesway state, axial loads when it is prevented and shears when it
    // is not; the number is the stored Rm in both cases.
    const std::string rmText = std::string(d.sway != 0 ? "Rm=Ng/Nd=" : "Rm=äVg/äVd=") + common::FormatNum(d.rm, "###0.###");
    std::string mark;
    // The mark is left out when there is no radius of gyration, and also for variant 1 with
    // finite-element analysis. A slenderness of 80 takes ò and one of 120 takes ñ.
    if (slender && !(Model.AnalysisVariant == 1 && model::FiniteElementAnalysis(Model) == 1)) mark = lambda > 100 ? ">100 ñ" : "<100 ò";
    // Which side of the slenderness limit holds is read from the stored flag, not compared again
    // here. Beyond the limit the magnifier shown includes the storey factor ßs.
    const std::string rule = (d.flags & model::BeyondSlendernessLimitBit) != 0 ? std::string(" (Lk/i)>35/û(Nd/fck Ac)") + (d.y ? ">>ß=ßy.ßs" : ">>ß=ßx.ßs")
                                                : std::string(" (Lk/i)<35/û(Nd/fck Ac)") + (d.y ? ">>ß=ßy" : ">>ß=ßx");
    // The left part is filled up to 34 places so that the values on the right stand under each
    // other.
    const auto row = [](const std::string& left, const std::string& appended) { return Pad(left, 34) + appended; };
    std::vector<std::string> lines;
    lines.push_back(row("¡        " + AdjacentText(d.above, d.y), " Hk=" + FieldNum(d.height, 6, 3)));
    // The joint glyph shows whether a column goes on above the storey line: a crossing when it
    // does, a top tee when the column ends there. The bottom joint below is drawn in the same way.
    lines.push_back(row(storeyLabel + Pad(common::FormatNum(d.topRow, "####"), 5) + (d.above != 0 ? "Å" : "Â") + "  (I/L)b=" +
                            common::FormatNum(d.beamTop, "###0.########"),
                        (d.y ? " Iy=" : " Ix=") + common::FormatNum(d.inertia, "###0.0#######")));
    lines.push_back(row("¡àu=" + Pad(common::FormatNum(d.psiTop, "###0.###"), 7) + "¡", " Ac=" + common::FormatNum(area, "###0.0#######")));
    lines.push_back(row("¡        " + common::ElementLetter("S") + Pad(MemberLabel(code, Model.ColumnDivisor), 5) + "(I/L)c=" +
                            Ratio(d.inertia, d.height, "###0.########"),
                        " k(àu,àa)=" + common::FormatNum(d.k, "###0.###")));
    lines.push_back(row("¡àa=" + Pad(common::FormatNum(d.psiBottom, "###0.###"), 7) + "¡", " Lkr=" + common::FormatNum(lkr, "###0.###")));
    lines.push_back(row(storeyLabel + Pad(common::FormatNum(d.bottomRow, "####"), 5) + (d.below != 0 ? "Å" : "Á") + "  (I/L)b=" +
                            common::FormatNum(d.beamBottom, "###0.########"),
                        (d.y ? " Cmy=" : " Cmx=") + common::FormatNum(d.cm, "###0.###")));
    lines.push_back(row("¡        " + AdjacentText(d.below, d.y), " " + rmText));
    lines.push_back(row("¡" + swayText, ""));
    lines.push_back("¡EI=0.4 EcIc /(1 + Rm)=" + (b.HasRigidity ? common::FormatNum(b.EI, "########0.###") : std::string("-")) + "  Nd=" +
                    common::FormatNum(nd, "#####0.###"));
    // Nkr is the value stored in the record, whereas EI, Lkr and ß come from the calculation
    // above.
    lines.push_back("¡Nkr=ã² EI/Lkr²=" + common::FormatNum(d.nkr, "#####0.###") + (d.y ? "  ßy=Cm/(1-1.3 Nd/Nkr)=" : "  ßx=Cm/(1-1.3 Nd/Nkr)=") +
                    (b.HasBeta ? common::FormatNum(b.Beta, "###0.###") : std::string("-")));
    lines.push_back((d.y ? "¡èy=Lkr/iy=" : "¡èx=Lkr/ix=") + (slender ? common::FormatNum(lambda, "####0.#") : std::string("-")) + mark + rule);
    return lines;
}

}  // namespace

std::string StoreyBucklingMark(double designSum, double criticalSum) {
    // Two zero sums mean that there is nothing to compare, so the row gets "-" and no verdict.
    if (designSum + criticalSum == 0) return "-";
    // With a critical sum of 100 the limit is 45: a design sum of 40 takes ò and one of 46 takes
    // ñ.
    return designSum < 0.45 * criticalSum ? "ò" : "ñ";
}

// Returns the finished lines and prints nothing, so the caller decides on page breaks. It leaves
// this column's material set as the current one; the section puts it back to 0 after its last
// block.
std::vector<std::string> ColumnBucklingBlock(long column) {
    model::VerticalMemberRecord c;
    rt::Get(model::ColumnFileNo, column, c);
    const long code = TableCode(column);
    // A column outside the table gets material 0, and the clamp two lines on keeps a stored number
    // within the material table's 0..10.
    const int material = column >= 1 && column <= 15001 ? Model.ColumnTable[column].MaterialNumber : 0;
    common::SetElementMaterial(material);
    const double ec = 10.0 * Model.MaterialTable[std::clamp(material, 0, 10)].ElasticModulus;
    const R r = model::ReadBucklingRecord(column);
    Direction x(r, false), y(r, true);
    // The top row doubles as the number of the storey record, so it must be above 0 before the
    // read. X and Y are looked up separately because their top rows can differ.
    if (x.topRow > 0) x.sway = model::ReadStoreyBucklingRecord(static_cast<long>(x.topRow)).Get(R::SwayPreventedX);
    if (y.topRow > 0) y.sway = model::ReadStoreyBucklingRecord(static_cast<long>(y.topRow)).Get(R::SwayPreventedY);
    // One design axial load serves both halves. It is made from the column's two stored axial
    // forces, the section's reduction factor and the design factors for dead and live load.
    const double nd = engineering::ColumnBucklingAxial(c.Get(model::VerticalMemberRecord::AxialForce, 1), c.Get(model::VerticalMemberRecord::AxialForce, 2),
                                                       engineering::SectionReductionFactor(c, 2, ChapterInputs.LiveLoadReductionSwitch),
                                                       model::CodeTables.DesignDeadFactor, model::CodeTables.DesignLiveFactor);
    const double area = r.Get(R::Area);
    const std::vector<std::string> xs = HalfLines(x, code, area, nd, ec), ys = HalfLines(y, code, area, nd, ec);
    std::vector<std::string> lines;
    // Each half is filled up to 53 places, its own leading bar included, and one closing bar ends
    // the line.
    for (std::size_t n = 0; n < xs.size(); ++n) lines.push_back(Pad(xs[n], Half + 1) + Pad(ys[n], Half + 1) + "¡");
    return lines;
}

void PrintColumnBucklingSection() {
    // The order is built here as well as in PrintBucklingCheck, so the section does not rely on
    // its caller for it.
    BuildMemberOrder(OrderColumns);
    Engine.LineY += 5;
    if (Engine.LineY > Engine.UsablePageHeight - 60) PrintPageHeader(0);
    PrintLine(PrintableText(common::LangText(" KOLON BURKULMA HESAP SONUÇLARI", " COLUMN BUCKLING ANALYSIS RESULTS")), Engine.LineX,
              Engine.LineY, 10, 1);
    FrameHead();
    // The printed columns: the order list up to the first column of code 0,
    // those of selected storeys.
    std::vector<long> printed;
    // The columns are gathered before printing because the loop below has to know which one is the
    // last.
    for (long k = 1; k <= 30000; ++k) {
        const long c = Engine.MemberOrderList[k];
        const long code = TableCode(c);
        if (code == 0) break;
        if (StoreySelected(code)) printed.push_back(c);
    }
    for (std::size_t n = 0; n < printed.size(); ++n) {
        // Makes room for the coming block: the frame is closed, and its head is repeated on the
        // new page.
        if (PastPageBottom(25)) {
            FrameBottom();
            PrintPageHeader(1);
            FrameHead();
        }
        for (const std::string& line : ColumnBucklingBlock(printed[n])) Line(Glyphs(line));
        // The last block gets no separator; the bottom rule after the loop closes the frame.
        if (n + 1 == printed.size()) break;
        // The next step is chosen while the frame is still open, either closing it and moving to a
        // new page or drawing a separator, so that a separator is not left at the foot of a page.
        if (PastPageBottom(40)) {
            FrameBottom();
            PrintPageHeader(1);
            Engine.LineY -= 3;
            FrameHead();
        } else {
            FrameSeparator();
        }
    }
    FrameBottom();
    common::SetElementMaterial(0);
}

void PrintBucklingCheck() {
    // The whole chapter, column blocks included, is left out for system kind 2 and when no
    // buckling results are present.
    if (ChapterInputs.StructuralSystemKind == 2 || model::ResultFiles.BucklingPresent == 0) return;
    BuildMemberOrder(OrderColumns);
    PrintPageHeader(0);
    // Stored after the page header, so the index points at the chapter's new page. The entry
    // depends on the current tab, because the chapter is listed on its own or as part of a
    // combined report.
    StoreStartPage(Engine.CurrentTab == 1 ? MemberBucklingChapter : CombinedBucklingChapter);
    std::string title = common::LangText("  KAT BURKULMA HESABI (t)", "  STORY BUCKLING ANALYSIS (t)");
    if (model::Options.DesignCodeIndex() <= 1) title += "     (TS500-7.6)";
    Line(PrintableText(title), 10, 1);
    Line(Glyphs(common::LangText(
             "  é=1.5 ä(ôi Ndi/L) /Vfi   éË0.05 Kat yanal deplasmanı önlenmiş, é>0.05 Kat yanal deplasmanı önlenmemiş",
             "  é=1.5 ä(ôi Ndi/L) /Vfi   éË0.05 Story drift prevent, é>0.05 Story drift not prevent                  ")),
         8, 0, 5);
    Line(Glyphs(common::LangText("  ßs=1/ (1 - 1.3 * äNg / äNd )È1 Kat burkulması", "  ßs=1/ (1 - 1.3 * äNg / äNd )È1 Story buckling")));
    Line(Glyphs(common::LangText("  äNd Ë 0.45 äNkr  ò  , äNd > 0.45 äNkr  ñ  (Kat kolonları büyütülecektir.)",
                                 "  äNd Ë 0.45 äNkr  ò  , äNd > 0.45 äNkr  ñ  (Story columns enlarged.)      ")));
    StoreyHead();
    const long rows = model::SeismicResults.DiaphragmCount;
    for (long r = 1; r <= rows; ++r) {
        const R record = model::ReadStoreyBucklingRecord(r);
        Line(Glyphs(StoreyRow(r, false, record)));
        Line(Glyphs(StoreyRow(r, true, record)));
        // Tested after both rows of a storey, so X and Y stay together on one page.
        if (PastPageBottom(13)) {
            StoreyBottom();
            PrintPageHeader(1);
            StoreyHead();
        }
    }
    StoreyBottom();
    PrintColumnBucklingSection();
}

}  // namespace dralip::seismic
