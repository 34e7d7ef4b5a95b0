// Needed over existing support bars of every beam line of a retrofit
// project, storey by storey, with the storey index Ro.

#include <algorithm>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/combined/existing_bars.h"
#include "dralip/chapters/shear_punching/beam_span.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/retrofit/existing_column_values.h"
#include "dralip/retrofit/member_check_rows.h"
#include "dralip/retrofit/member_performance_report.h"
#include "dralip/retrofit/retrofit_lines.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::retrofit {

namespace {

using KR = model::BeamRebarRecord;

// Both ratios of the chapter are judged against this limit.
constexpr double Limit = 1.25;

// The two forms line up because 31 is four columns of 7 plus the three joints between them. A
// change to one width list needs the same change in the other.
void Rule(const char* left, const char* joint, const char* right, bool middle) {
    PrintPlainLine(middle ? FrameLine(left, joint, right, {5, 7, 7, 7, 7, 7, 7, 7, 7, 7, 8, 8})
                          : FrameLine(left, joint, right, {5, 7, 31, 31, 8, 8}));
}

void TableHead() {
    Rule("Ú", "Â", "¿", false);
    PrintConvertedLine(Lang("¡ Kat ¡ Kiriş ¡      Gerekli donatı (cm²)     ¡        Mevcut donatı  (cm²)   ¡    Asb ¡        ¡",
                            "¡Story¡ Beam  ¡      Needed R/C bar (cm²)     ¡      Existing R/C bar (cm²)   ¡    Asb ¡        ¡"));
    // This line splits each of the two wide columns into four, so the frame above it uses the
    // six-column form and the rules after it the twelve-column form.
    PrintPlainLine(common::LangText(
        "¡     ¡       ÃÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄ´Ri=ÄÄÄÄ ¡ Yorum  ¡",
        "¡     ¡       ÃÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄ´Ri=ÄÄÄÄ ¡ Comment¡"));
    PrintConvertedLine(Lang("¡  no ¡   no  ¡ Sol As¡  Aç.As¡ Sağ As¡   Asb ¡ Sol As¡  Aç.As¡ Sağ As¡  Asmb ¡   Asmb ¡        ¡",
                            "¡  no ¡   no  ¡ Lft As¡Span.As¡ Rgt As¡   Asb ¡ Lft As¡Span.As¡ Rgt As¡  Asmb ¡   Asmb ¡        ¡"));
    Rule("Ã", "Å", "´", true);
}

// Ro is the ratio of the sums, not the mean of the Ri values: Asb 4 and 9 over Asmb 5 and 5 give
// 13 / 10 = 1.3, above the limit. A storey with no rows gives 0 instead of dividing by zero. At a
// page break it prints the sums so far.
void StoreyFooter(double sumAsb, double sumAsmb) {
    Rule("Ã", "Å", "´", true);
    const double ro = sumAsmb > 0 ? sumAsb / sumAsmb : 0;
    PrintPlainLine("¡     ¡       ¡       ¡       ¡ äAsb =¡" + FieldNum(sumAsb, 7, 2) + "¡       ¡       ¡ äAsmb=¡" + FieldNum(sumAsmb, 7, 2) +
                   "¡Ro=" + FieldNum(ro, 5, 4) + "¡" + StoreyVerdict(ro > Limit) + "¡");
    Rule("À", "Á", "Ù", true);
}

// The span bars of a beam's record (cm²): count x d² / 127.3 of the three
// groups; a further line member (above the frame beams) gives spacing and
// diameter of its first two groups, a group counting only with a spacing.
double SpanArea(std::int32_t beam, const KR& bars, double width) {
    // The same fields hold a bar count for frame beams and a spacing for further line members, so
    // the record number decides how they are read.
    const model::BeamBarGroup groups[3] = {{KR::BottomStraightCount, KR::BottomStraightDiameter},
                                           {KR::BentUpCount, KR::BentUpDiameter},
                                           {KR::SecondBentUpCount, KR::SecondBentUpDiameter}};
    double area = 0;
    if (beam <= model::Model.BeamCount) {
        for (const model::BeamBarGroup& g : groups) {
            const double d = bars.Get(g.Diameter);
            // 127.3 is 400 / pi, which turns a diameter in mm into cm²: three bars of 16 mm give 3
            // x 256 / 127.3 = 6.03 cm².
            area += bars.Get(g.Count) * d * d / 127.3;
        }
        return area;
    }
    for (int k = 0; k < 2; ++k) {
        const double spacing = bars.Get(groups[k].Count), d = bars.Get(groups[k].Diameter);
        // Width over spacing is the number of bars, so both must be in the same unit: width 100,
        // spacing 20 and diameter 10 give 3.93 cm². The test also prevents a division by zero.
        if (spacing > 0) area += width * d * d / 127.3 / spacing;
    }
    return area;
}

// With the file closed the caller gets a record as constructed, not an error.
KR ReadBeamBars(std::int32_t beam) {
    KR k;
    if (rt::Files.IsOpen(model::BeamRebarFileNo)) rt::Get(model::BeamRebarFileNo, beam, k);
    return k;
}

// Prints one row per beam line, not per record. The first record of a line stands for it, and the
// rest are passed over through after.
void StoreyBlock(std::int32_t s, const std::vector<std::int32_t>& beams) {
    const model::ProjectModel& m = model::Model;
    if (PageFull(100)) PrintPageHeader(1);
    PrintPlainLine(StoreyHeading(s, " KİRİŞLERİN EĞİLME KONTROLU", "BEAM BENDING CHECK         "));
    TableHead();
    double sumAsb = 0, sumAsmb = 0;
    std::int32_t after = 0;  // the last record of the line printed: the walk never moves back
    for (const std::int32_t i : beams) {
        // This relies on the list being in ascending order; a lower record coming later would be
        // dropped.
        if (i <= after) continue;
        model::BeamRecord beam;
        if (rt::Files.IsOpen(model::BeamFileNo)) rt::Get(model::BeamFileNo, i, beam);
        common::SetElementMaterial(m.BeamTable[i].MaterialNumber);
        // Records tied to a panel get no row and leave after unchanged.
        if (beam.Get(model::BeamRecord::PanelRecord) > 0) continue;
        double bottomStart = 0, topStart = 0, bottomEnd = 0, topEnd = 0, clear = 0, width = 0, depthStart = 0, depthEnd = 0;
        std::int32_t startColumn = 0, endColumn = 0;
        // The existing bars (".MED" over the line's records).
        shear_punching::BeamSpanRebarAreas(i, 1, bottomStart, topStart, bottomEnd, topEnd, clear, width, depthStart, depthEnd, startColumn,
                                           endColumn);
        // The line's extent is left in the shared BeamSpan by the call above, so it is copied
        // before the second call can replace it.
        const std::int32_t first = shear_punching::BeamSpan.SpanFirstBeam, last = shear_punching::BeamSpan.SpanLastBeam;
        // The second call writes into the same variables, so the existing support areas must be
        // saved first.
        const double existingLeft = topStart, existingRight = topEnd;
        KR lastBars = ReadBeamBars(last);
        // The needed span area has to be taken before ApplyMedRecord changes lastBars in place;
        // the same formula afterwards gives the existing area. The bars come from the last record
        // of the line, while i selects the reading of the groups.
        const double neededSpan = SpanArea(i, lastBars, width);
        combined::ApplyMedRecord(0, last, &lastBars, nullptr);
        const double existingSpan = SpanArea(i, lastBars, width);
        // The designed bars as stored.
        shear_punching::BeamSpanRebarAreas(i, 0, bottomStart, topStart, bottomEnd, topEnd, clear, width, depthStart, depthEnd, startColumn,
                                           endColumn);
        const double neededLeft = topStart, neededRight = topEnd;
        const double asb = (neededLeft + neededRight) / 2, asmb = (existingLeft + existingRight) / 2;
        // Needed 6 and 8 over existing 5 and 7 cm² give 7 / 6 = 1.1667, within the limit. With no
        // existing top bars 1.5 is used, which lies above Limit and so fails the beam.
        const double ri = asmb > 0 ? asb / asmb : 1.5;
        // Checked before the row is built, so a row never lands below a closed frame. The sums are
        // not reset, and the storey's last footer covers all its rows.
        if (PageFull(18)) {
            StoreyFooter(sumAsb, sumAsmb);
            PrintPageHeader(1);
            TableHead();
        }
        std::string row = "¡" + StoreyCell(s) + "¡" + MemberCell("K", m.BeamTable[i].Number, 7) + "¡";
        // The order must follow the table head: needed left, span, right and mean, then the same
        // four for the existing bars.
        for (double v : {neededLeft, neededSpan, neededRight, asb, existingLeft, existingSpan, existingRight, asmb}) row += FieldNum(v, 7, 2) + "¡";
        row += FieldNum(ri, 8, 4) + "¡" + MemberVerdict(ri > Limit) + "¡";
        PrintPlainLine(row);
        sumAsb += asb;
        sumAsmb += asmb;
        // Including i guarantees progress whatever extent the span call reports.
        after = std::max({i, first, last});
    }
    StoreyFooter(sumAsb, sumAsmb);
}

}  // namespace

// held stays in scope to the end of the function, so it spans the record reads of all storeys.
void PrintBeamBendingCheck() {
    const rt::HeldReads held = HoldMemberRecords();
    PrintPageHeader(1);
    PrintChapterTitle("KİRİŞLERİN EĞİLME KONTROLU", "BEAM BENDING CHECK        ");
    // The legend spells out 1.25 as text, so a change of Limit has to be made here as well.
    const char* const box[5][2] = {
        {"¡ Açıklamalar:                                ¡RiË1.25 ise kiriş yeterlidir   (YL)              ¡",
         "¡ Explanation:                                ¡RiË1.25 beam capable           (Ok)              ¡"},
        {"¡ Sol As: Sol mesnet çekme donatısı           ¡Ri>1.25 ise kiriş yetersizdir  (YZ)              ¡",
         "¡ Lft As: Left support bending R/C bars       ¡Ri>1.25 beam increase         (Not)              ¡"},
        {"¡ Aç. As: Açıklık çekme donatısı              ¡Ro=Kat yeterlik endeksi = äAsb / äAsmb           ¡",
         "¡ SpanAs: Span bending R/C bars               ¡Ro=Story capacity index = äAsb / äAsmb           ¡"},
        {"¡ Sağ As: Sağ mesnet çekme donatısı           ¡RoË1.25 ise bu katın kirişleri yeterlidir   (YL) ¡",
         "¡ Rgt As: Right bending R/C bars              ¡RoË1.25 capable beams in story              (Ok) ¡"},
        {"¡ Asb   :(sol As +sağ As ) /2                 ¡Ro>1.25 ise yapının güçlendirilmesi gerekir (GG) ¡",
         "¡ Asb   :(lft As +rgt As ) /2                 ¡Ro>1.25 needed to resistance building       (RB) ¡"}};
    PrintPlainLine(FrameLine("Ú", "Â", "¿", {45, 49}));
    for (const auto& line : box) PrintPlainLine(common::LangText(line[0], line[1]));
    PrintPlainLine(FrameLine("À", "Á", "Ù", {45, 49}));
    // The cap keeps s at 99 or below when it indexes the print flags.
    const std::int32_t storeys = std::min<std::int32_t>(model::Model.StoreyCount, 99);
    // The grouping is done once for all storeys and is indexed by storey number, so position s
    // holds the beams of storey s.
    const std::vector<std::vector<std::int32_t>> beams = BeamsByStorey();
    for (std::int32_t s = 1; s <= storeys; ++s)
        if (Engine.StoreyPrintFlags[s] != 0) StoreyBlock(s, beams[static_cast<std::size_t>(s)]);
    WriteTextLine("");
    Engine.LineY += 5;
}

}  // namespace dralip::retrofit
