// Needed over existing stirrups per metre of every beam line of a retrofit
// project, storey by storey, with the storey index Rvo.

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/helpers/lang_text.h"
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
#include "model/settings/beam_zone_options.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "dralip/retrofit/beam_stirrup_area.h"

namespace dralip::retrofit {

namespace {

using KR = model::BeamRebarRecord;

// The legend in PrintBeamStirrupCheck states 1.25 as text, so the two must be changed together.
constexpr double Limit = 1.25;

// The numbers are the character positions of the joints in a line of 73. The rows must match: a
// value of 12 with two blanks on each side fills the 16 characters between 15 and 32.
std::string Rule(const char* left, const char* joint, const char* right) { return RuleAt(73, {7, 15, 32, 49, 64}, left, joint, right); }

void TableHead() {
    PrintPlainLine(Rule("Ú", "Â", "¿"));
    PrintConvertedLine(Lang("¡ Kat ¡ Kiriş ¡  Asw (cm²/m)   ¡   Aswm (cm²/m) ¡  Asw / Aswm  ¡ Yorum  ¡",
                            "¡Story¡ Beam  ¡  Asw (cm²/m)   ¡   Aswm (cm²/m) ¡  Asw / Aswm  ¡ Comment¡"));
    PrintPlainLine(Rule("Ã", "Å", "´"));
}

// The storey index is total needed over total existing: 12 over 10 cm²/m gives 1.2, within the
// limit. It also closes the table at a page break, with the sums so far.
void StoreyFoot(double sumAsw, double sumAswm) {
    PrintPlainLine(Rule("Ã", "Å", "´"));
    const double rvo = sumAswm > 0 ? sumAsw / sumAswm : 0;
    PrintPlainLine("¡     ¡       ¡äAsw =" + FieldNum(sumAsw, 8, 2) + "  ¡äAswm=" + FieldNum(sumAswm, 8, 2) + "  ¡Ro=" + FieldNum(rvo, 9, 4) +
                   "  ¡" + StoreyVerdict(rvo > Limit) + "¡");
    PrintPlainLine(Rule("À", "Á", "Ù"));
}

}  // namespace

double DenseZoneLength(std::int32_t beam, int beamKind) {
    const double h = model::Model.BeamTable[beam].Depth;
    // For these kinds the options are not consulted; the depth is only converted from cm to m.
    if (beamKind == 3 || beamKind == 4) return h / 100;
    // The beams' least confinement zone of the options: a length (cm) and a
    // multiple of the depth.
    const double least = model::BeamZoneMinLength(model::Options), factor = model::BeamZoneDepthMultiple(model::Options);
    // With depth 50, an added length of 10, a least length of 50 and a factor of 1.5 the
    // candidates are 60, 50 and 75 cm, so the zone is 0.75 m.
    return std::max({h + model::Options.Value[17][4], least, factor * h}) / 100;
}

double StirrupAreaPerMetre(const KR& bars, double clear, double zone) {
    // A line without clear length has no stirrups per metre.
    if (clear <= 0) return 0;
    // A record without a set count is taken as one hoop set, so it does not drop to zero area.
    const int sets = std::max<int>(bars.Get(KR::StirrupSets), 1);
    const double d = bars.Get(KR::StirrupDiameter);
    // A missing spacing counts as 25 cm, which also keeps the division below from failing.
    const double s = bars.Get(KR::StirrupSpacing) == 0 ? 0.25 : bars.Get(KR::StirrupSpacing) / 100.0;
    const double sz = bars.Get(KR::StirrupSpacing2) / 100.0;
    // Without a second spacing the whole length uses the first. Otherwise, 5 m clear with a 1 m
    // zone at 20 and 10 cm gives 20 + 10 = 30 hoops.
    const double n = sz == 0 ? std::nearbyint(clear / s) : std::nearbyint((clear - zone) / s) + std::nearbyint(zone / sz);
    // 0.00785 is pi / 400, turning mm into cm² per leg, and 2 counts the legs. Those 30 hoops of 8
    // mm give 30 x 1.005 / 5 = 6.03 cm²/m.
    return n * (d * d * (0.00785 * 2 * sets)) / clear;
}

// Each beam line is one row, worked out from the bars of its first record and the clear length of
// the whole line.
void PrintBeamStirrupCheck() {
    const rt::HeldReads held = HoldMemberRecords();
    const model::ProjectModel& m = model::Model;
    PrintPageHeader(1);
    PrintChapterTitle("KİRİŞLERİN KESME KONTROLU", "BEAMS SHEAR CHECK        ");
    const char* const box[5][2] = {
        {"¡ Açıklamalar:                                ¡RviË1.25 ise kiriş yeterlidir   (YL)              ¡",
         "¡ Explanation:                                ¡RviË1.25 beam capable           (Ok)              ¡"},
        {"¡ Asw  : Kiriş için gerekli kesme donatısı    ¡Rvi>1.25 ise kiriş yetersizdir  (YZ)              ¡",
         "¡ Asw  : if needed shear R/C bars for beam      ¡Rvi>1.25, then beam insufficient   (Not)            ¡"},
        {"¡        (minimum koşullar dahil)             ¡Rvo=Kat yeterlik endeksi = äAsw / äAswm           ¡",
         "¡        (including minimum conditions)         ¡Rvo=Story capacity index = äAsw / äAswm           ¡"},
        {"¡ Aswm : Kirişin mevcut kesme donatısı        ¡RvoË1.25 ise bu katın kirişleri yeterlidir   (YL) ¡",
         "¡ Aswm : if beam existing shear R/C bars         ¡RvoË1.25, then beams at this story are sufficient    (Ok) ¡"},
        {"¡                                             ¡Rvo>1.25 ise yapının güçlendirilmesi gerekir (GG) ¡",
         "¡                                             ¡Rvo>1.25 needed to resistance building       (RB) ¡"}};
    PrintPlainLine(RuleAt(98, {47}, "Ú", "Â", "¿"));
    for (const auto& line : box) PrintPlainLine(common::LangText(line[0], line[1]));
    PrintPlainLine(RuleAt(98, {47}, "À", "Á", "Ù"));
    const std::int32_t storeys = std::min<std::int32_t>(m.StoreyCount, 99);
    const std::vector<std::vector<std::int32_t>> beams = BeamsByStorey();
    for (std::int32_t s = 1; s <= storeys; ++s) {
        if (Engine.StoreyPrintFlags[s] == 0) continue;
        if (PageFull(100)) PrintPageHeader(1);
        PrintPlainLine(StoreyHeading(s, " KİRİŞLERİN KESME KONTROLU", "BEAMS SHEAR CHECK         "));
        TableHead();
        double sumAsw = 0, sumAswm = 0;
        std::int32_t after = 0;  // the last record of the line printed
        for (const std::int32_t j : beams[static_cast<std::size_t>(s)]) {
            // Passes over records already covered by a printed line; this needs the list in
            // ascending order.
            if (j <= after) continue;
            model::BeamRecord beam;
            if (rt::Files.IsOpen(model::BeamFileNo)) rt::Get(model::BeamFileNo, j, beam);
            if (beam.Get(model::BeamRecord::PanelRecord) > 0) continue;
            shear_punching::BeamSpanExtent span;
            // Fills span with the first and last record and the clear length. Both areas below use
            // this length and the same zone, so their ratio depends only on the stirrups.
            shear_punching::BeamSpanChain(j, span, 1);
            const double zone = DenseZoneLength(j, beam.Get(model::BeamRecord::EndCondition));
            KR bars;
            if (rt::Files.IsOpen(model::BeamRebarFileNo)) rt::Get(model::BeamRebarFileNo, j, bars);
            // Must come before ApplyMedRecord, which changes bars in place; the same formula then
            // gives the existing area.
            const double asw = StirrupAreaPerMetre(bars, span.Clear, zone);
            combined::ApplyMedRecord(0, j, &bars, nullptr);
            // Set after the needed area is taken, so only the existing side gets the 8 mm default.
            // With no spacing either, 5 m clear holds 20 hoops, or 4.02 cm²/m.
            if (bars.Get(KR::StirrupDiameter) == 0) bars.Set(KR::StirrupDiameter, std::int16_t{8});
            const double aswm = StirrupAreaPerMetre(bars, span.Clear, zone);
            // 1.5 lies above Limit, so a line with no existing stirrup area is judged insufficient
            // without dividing by zero.
            const double ratio = aswm > 0 ? asw / aswm : 1.5;
            // The sums run on over the page break, so the foot on the storey's last page covers
            // all its lines.
            if (PageFull(18)) {
                StoreyFoot(sumAsw, sumAswm);
                PrintPageHeader(1);
                TableHead();
            }
            PrintPlainLine("¡" + StoreyCell(s) + "¡" + MemberCell("K", m.BeamTable[j].Number, 7) + "¡  " + FieldNum(asw, 12, 2) + "  ¡  " +
                           FieldNum(aswm, 12, 2) + "  ¡  " + FieldNum(ratio, 10, 4) + "  ¡" + MemberVerdict(ratio > Limit) + "¡");
            sumAsw += asw;
            sumAswm += aswm;
            // Taking j into the maximum keeps the walk moving forward whatever the span reports.
            after = std::max({j, span.First, span.Last});
        }
        // Printed even when no beam of the storey got a row; the sums are then 0 and so is the
        // index.
        StoreyFoot(sumAsw, sumAswm);
    }
    WriteTextLine("");
    Engine.LineY += 5;
}

}  // namespace dralip::retrofit
