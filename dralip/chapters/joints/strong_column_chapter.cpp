/*
 * Prints the strong-column chapter in two parts. StrongColumnStoreyRatios first fills the storey
 * sums in StrongColumns, which StoreyTable turns into ratios and a verdict; then the columns are
 * walked in the engine's member order and each becomes four table rows. A row's beams are read
 * from the shared arrays of StrongColumns, so the rows of a joint have to be formed before another
 * joint is checked. Engine.LineY is the common cursor: each printed line moves it, and the page
 * breaks are decided from it.
 */
#include "dralip/chapters/joints/strong_column_chapter.h"

#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/column_wall/chapter_entry.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/joints/joint_settings.h"
#include "dralip/chapters/joints/joint_shear_picture.h"
#include "dralip/chapters/joints/strong_column_joint.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_paths.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/print/printer.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"

namespace dralip::joints {

namespace {

using common::LangText;

// Tab 1 and the other tabs keep the chapter in these index entries.
constexpr int MemberTabEntry = 23, OtherTabEntry = 41;

// The three frames fit the cells made in StrongColumnRowsOf: 3, 29, 7, 30, 6 and 25 characters
// between the uprights, 107 in all. A change of one width has to be made in the frames, the two
// headings and the cells together.
const char* const TableTop =
    "ÚÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿";
const char* const TableRule =
    "ÃÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ´";
const char* const TableBottom =
    "ÀÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÙ";

// A data or frame line: 3 mm down, through the printer-font conversion.
void Line(const std::string& text) {
    int offset = 0;
    Engine.LineY += 3;
    PrintLine(ConvertTurkishChars(text, offset), Engine.LineX, Engine.LineY, 8, 0);
}

// A heading line: 3 mm down, size 8.
void HeadLine(const std::string& text) {
    Engine.LineY += 3;
    PrintLine(PrintableText(text), Engine.LineX, Engine.LineY, 8, 0);
}

// The text padded with blanks and cut to n characters.
std::string Cell(const std::string& text, std::size_t n) {
    // A longer text loses its tail without a mark, so a joint with many beams shows the start of
    // its list only; the fixed length keeps the uprights in line.
    std::string s = text.substr(0, n);
    s.resize(n, ' ');
    return s;
}

// Used for the length tests on labels: one that is blank, or a single character once trimmed,
// counts as no label.
std::string RTrim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// A moment in the project's unit, to the hundredth.
double R2(double v) { return rt::RoundEven(v * common::NumberText.MomentUnitFactor * 100) / 100; }

// Needs the sums of StrongColumnStoreyRatios. The verdict under the table comes from the ratios
// printed here, one verdict for both directions and all rows.
void StoreyTable() {
    const model::SeismicResultsState& sr = model::SeismicResults;
    const StrongColumnState& st = StrongColumns;
    Line("ÚÄÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄ¿");
    HeadLine(LangText("¡ Kat ¡ Dyf ¡    Vsx  ¡    Vkx  ¡     àx  ¡    Vsy  ¡    Vky  ¡     ày  ¡",
                      "¡Story¡Diag.¡    Vsx  ¡    Vkx  ¡     àx  ¡    Vsy  ¡    Vky  ¡     ày  ¡"));
    Line("ÃÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄ´");
    bool satisfied = true;
    // The sum tables end at index 1111, so further diaphragm rows are not printed.
    const std::int32_t rows = sr.DiaphragmCount < 1111 ? sr.DiaphragmCount : 1111;
    for (std::int32_t i = 1; i <= rows; ++i) {
        const double vsx = st.StrongColumnShearX[i], vkx = st.ColumnShearX[i];
        const double vsy = st.StrongColumnShearY[i], vky = st.ColumnShearY[i];
        // A zero total shear gives the ratio 0 instead of a division by zero, and 0 does not meet
        // the limit. For example 90 of 120 gives 0.75 and holds, 80 of 120 gives 0.67 and turns
        // the verdict.
        const double ax = vkx != 0 ? vsx / vkx : 0, ay = vky != 0 ? vsy / vky : 0;
        if (!(ax > 0.70 && ay > 0.70)) satisfied = false;
        std::string row = "¡" + common::FieldNum(sr.DiaphragmStorey[i], 3, 0) + "  ¡" + common::FieldNum(i, 3, 0) + "  ¡";
        for (const double v : {vsx, vkx, ax, vsy, vky, ay}) row += common::FieldNum(v, 9, 2) + "¡";
        Line(row);
    }
    Line("ÀÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÙ");
    std::string verdict;
    if (satisfied) {
        verdict = LangText(" Vs/Vk> .70 KOŞULU SAĞLANMAKTADIR.  ", " Vs/Vk> .70 CONDITION IS SATISFIED  ");
        verdict += JointSettings.StrongColumnAmplified == 0
                       ? LangText(" GÜÇLÜ KOLONLAR, (1/à)  ile ÇARPILMAMIŞTIR.", " STRONG COLUMNS NOT MULTIPLIED BY (1/à)    ")
                       : LangText(" GÜÇLÜ KOLONLAR, (1/à)  ile ÇARPILMIŞTIR.", " STRONG COLUMNS MULTIPLIED BY (1/à)      ");
    } else {
        verdict = LangText(" Vs/Vk< .70 KOŞULU SAĞLANMAMAKTADIR.", " Vs/Vk< .70 CONDITION NOT SATISFIED ");
    }
    Line(verdict);
}

// Printed again after each page break. The title names the moment unit because R2 has already
// brought the values in the rows to that unit.
void TableHead() {
    const std::string title = LangText("  GÜÇLÜ KOLON KONTROLU ", "  STRONG COLUMN CHECK  ") + model::Options.MomentUnitText;
    PrintLine(PrintableText(title), Engine.LineX, Engine.LineY, 10, 1);
    Line(TableTop);
    HeadLine(LangText("¡Yön¡         Kolon               ¡  Mrc  ¡        Kiriş                 ¡  Mrb ¡     AÇIKLAMA            ¡",
                      "¡Dir¡        Column               ¡  Mrc  ¡         Beam                 ¡  Mrb ¡     EXPLANATION         ¡"));
    Line(TableRule);
}

// Returns 0 for a position outside the order list, a column outside the table or a column numbered
// 0. The printing loop takes 0 as the end of the list.
std::int32_t OrderColumn(long k) {
    const model::ProjectModel& m = model::Model;
    if (!decltype(Engine.MemberOrderList)::InRange(k)) return 0;
    const std::int32_t c = Engine.MemberOrderList[k];
    return decltype(m.ColumnTable)::InRange(c) && m.ColumnTable[c].Number != 0 ? c : 0;
}

}  // namespace

StrongColumnRows StrongColumnTableRows(std::int32_t column) {
    const model::ProjectModel& m = model::Model;
    // StrongColumnJointCheck takes the column's record from this buffer and not from its argument,
    // so the reads have to come before it.
    rt::Get(model::ColumnFileNo, column, model::WorkBuffers.Vertical[0]);
    rt::Get(model::VerticalRebarFileNo, column, model::WorkBuffers.Rebar[0]);
    const std::string own = common::ElementLetter("S") + column_wall::MemberLabel(m.ColumnTable[column].Number, m.ColumnDivisor);
    StrongColumnJointResult j;
    // A count of 0 on entry keeps the beams of shear-wall panels in; a count above 0 would leave
    // them out.
    j.BeamCount = 0;
    StrongColumnJointCheck(column, 0, j);
    return StrongColumnRowsOf(j, own);
}

// The beam rows, angles and moments are not in j: they are those StrongColumns holds from the last
// joint checked, so j must be the result of that same check.
StrongColumnRows StrongColumnRowsOf(const StrongColumnJointResult& j, const std::string& own) {
    const model::ProjectModel& m = model::Model;
    const StrongColumnState& st = StrongColumns;
    const char* const senses[4] = {"¡+X ¡", "¡-X ¡", "¡+Y ¡", "¡-Y ¡"};
    const double beams[4] = {j.BeamXPos, j.BeamXNeg, j.BeamYPos, j.BeamYNeg};
    StrongColumnRows out;
    // The senses run +X, -X, +Y, -Y, the order of Cap and UpCap: below 2 is X, and an even index
    // is the positive sense.
    for (int s = 0; s < 4; ++s) {
        const double Ma = j.UpCap[s], Mq = j.Cap[s], Mb = beams[s];
        const std::int32_t code = s < 2 ? j.CodeX : j.CodeY;
        std::string labels = senses[s];
        if (RTrim(j.UpperLabel).size() > 1) labels += j.UpperLabel + "(" + common::StrDot(R2(Ma)) + ")+";
        if (RTrim(own).size() > 1) labels += own + "(" + common::StrDot(R2(Mq)) + ")";
        std::string row = Cell(labels, 34) + "¡" + Cell(common::StrDot(R2(Ma + Mq)), 7);
        std::string list;
        for (std::int32_t k = 1; k <= j.BeamCount; ++k) {
            const auto u = static_cast<std::size_t>(k);
            // The column's angle is in degrees and the beam's in radians, hence 57.295. With a
            // column turned 30 degrees and a beam at angle 0, a moment of 10 counts 8.66 in X and
            // 5.00 in Y.
            const double theta = std::fabs(st.JointBeamAngle[u] + j.ColumnAngle / 57.295);
            const double share = s < 2 ? std::fabs(std::cos(theta)) : std::fabs(std::sin(theta));
            const double value = share * (s % 2 == 0 ? st.JointBeamMomentPos[u] : st.JointBeamMomentNeg[u]);
            // Leaves out beams that run nearly across the direction. The limit applies before R2
            // converts the moment to the printed unit.
            if (!(std::fabs(value) > 0.1)) continue;
            const std::int32_t beam = st.JointBeamRow[u];
            if (!list.empty()) list += "+";
            list += common::ElementLetter(beam > m.BeamCount ? "M" : "K") +
                    column_wall::MemberLabel(m.BeamTable[beam].Number, m.BeamDivisor) + "(" + common::StrDot(R2(std::fabs(value))) + ")";
        }
        // The beam sum is shown with its factor 1.2: beams of 10 print as 12, and columns of 11.5
        // together are then insufficient.
        row += "¡" + Cell(list, 30) + "¡" + Cell(common::StrDot(R2(1.2 * std::fabs(Mb))), 6);
        // The plain mark has to be set before the next call, which compares the text with exactly
        // this mark and replaces the text for most exemption codes.
        std::string explanation = code == 0 && Ma + Mq < 1.2 * std::fabs(Mb) ? PrintableText(LangText("YETERSIZ!!", "INSUFFICIENT!")) : " \xF2";
        StrongColumnConditionText(explanation, code);
        out.Rows[s] = row + "¡" + Cell(explanation, 25) + "¡";
    }
    return out;
}

void PrintStrongColumnCheck() {
    const model::ProjectModel& m = model::Model;
    if (m.ZoneCoefficient == 0) return;
    // Each column's capacities are worked out once for the whole chapter.
    struct Kept {
        // Tied to the scope so that the kept capacities are dropped on every way out, the early
        // return for a single storey and an exception included.
        Kept() { BeginKeptCapacities(); }
        ~Kept() { EndKeptCapacities(); }
    } kept;
    // Has to run before StoreyTable. Its joint checks also leave the capacities kept for the table
    // rows further down.
    StrongColumnStoreyRatios();
    BuildMemberOrder(OrderColumns);
    PrintPageHeader(0);
    column_wall::StartChapterEntry(Engine.CurrentTab == 1 ? MemberTabEntry : OtherTabEntry, "GÜÇLÜ KOLON KONTROLU", "STRONG COLUMN CHECK");
    if (Engine.OutputMode == OutputPrinter)
        print::ProgramPrinter().PaintPicture(StrongColumnHeadingPicture(), Engine.PageOffsetX + 145, Engine.PageOffsetY + Engine.LineY, 47.0, 13.6);
    else if (Engine.OutputMode == OutputGraphicFile)
        PrintLineSegment(145, Engine.LineY, 0, 0, 0, -3, 0, 8);
    std::string heading = LangText("  GÜÇLÜ KOLONLARIN, KAT KESME GÜVENLİĞİ (t)      ", "  SHEAR CHECK OF STRONG COLUMNS (t)      ");
    if (SeismicCodeIndex() == 5) heading += "(TDY2007-3.3.5)";
    else if (SeismicCodeIndex() == 6) heading += "(TBDY2018-7.3.5)";
    PrintLine(PrintableText(heading), Engine.LineX, Engine.LineY, 10, 1);
    StoreyTable();
    if (m.StoreyCount == 1) {
        Line(LangText("Tek katlı binalarda ve çok katlı binaların en üst katında bu kontrol yapılmaz",
                      "this check is not done for single story buildings or  at roof levels         "));
        return;
    }
    if (m.SeismicLoadLevel > 0 || m.Setting7_6 > 0)
        Line(LangText(" Bodrum katlar; normal sünek kat olup, güçlü kolon kontrolu yeterliliği aranmaz.",
                      " Basement story is low ductility class,  don't check strong column.             "));
    Engine.LineY += 4;
    TableHead();
    for (long k = 1;; ++k) {
        const std::int32_t c = OrderColumn(k);
        if (c == 0) {
            Line(TableBottom);
            return;
        }
        const StrongColumnRows rows = StrongColumnTableRows(c);
        // Four rows and the closing frame take 15 mm, so a column is begun only when 18 mm are
        // left and its rows stay on one page. A text file has no page breaks.
        if (Engine.OutputMode != OutputTextFile && Engine.LineY > Engine.UsablePageHeight - 18) {
            Line(TableBottom);
            PrintPageHeader(1);
            TableHead();
        }
        for (const std::string& row : rows.Rows) Line(row);
        // The rule stands between columns: none after the last, where the closing frame follows,
        // and none close to the foot of the page.
        if (OrderColumn(k + 1) != 0 && (Engine.OutputMode == OutputTextFile || Engine.UsablePageHeight - 19 > Engine.LineY))
            Line(TableRule);
    }
}

}  // namespace dralip::joints
