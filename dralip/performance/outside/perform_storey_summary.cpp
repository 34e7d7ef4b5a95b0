/*
 * Prints the closing tables of the report from a result set already read into memory. The summary
 * runs once for X and once for Y, and both runs raise one shared maximum, which then picks the
 * building damage text and is returned. The drift part decides on a page change before its
 * heading, prints one table per analysis and ends with the largest average drifts and the elements
 * listed for exceeding the limit. In the storey, analysis and exceedance lists the numbered
 * entries start at 1; entry 0 is skipped, or in the exceedances holds the maximum.
 */
#include "dralip/performance/outside/perform_storey_summary.h"

#include <algorithm>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/quantity/quantity_lines.h"
#include "model/project/project_model.h"
#include "platform/rt/numtext.h"

namespace dralip::outside {

namespace {

using common::LangText;
using quantity::PadPrintText;
using seismic::Line;

// Indexed by the storey zone 0 to 3; StoreyDamageCode tests the range before it reads here.
constexpr const char* ZoneCodes[4] = {"MH", "BH", "IH", "GB"};

// The number as the general conversion of a double writes it: its shortest
// form, without the blank before a positive number and with the zero before
// the point ("0.021", "-0.5").
std::string PlainNumber(double v) {
    std::string s = rt::Str(v);
    // The blank has to go first, because the next test looks for the point in the first place: "
    // .021" becomes ".021" and then "0.021", and "-.5" becomes "-0.5".
    if (!s.empty() && s[0] == ' ') s.erase(0, 1);
    if (!s.empty() && s[0] == '.') s.insert(0, "0");
    else if (s.size() > 1 && s[0] == '-' && s[1] == '.') s.insert(1, "0");
    return s;
}

// The parameter largest is carried in and out: it is raised by the storeys of this direction and
// never lowered, so the second call continues from the first.
void PrintSummaryTable(const common::PerformResults& r, int direction, int& largest) {
    Line((direction == 0 ? "X" : "Y") + LangText(" yönü performans sonucu", " direction performance result"), 10, 1);
    // The top rule spans the four cells of a zone group: 5 + 5 + 6 + 5 and the three lines between
    // them make 24. The rules below it use the single cells.
    Line(seismic::TopRule({3, 24, 24, 24, 24, 3}));
    Line(LangText("¡   ¡     Sınırlı Hasar      ¡     Belirgin Hasar     ¡      İleri Hasar       ¡     Göçme Bölgesi      ¡A/U¡",
                  "¡   ¡     Limited Damage     ¡     Life Safety        ¡   Collapse Prevention  ¡     Collaps Case       ¡D/U¡"));
    Line("¡   ÃÄÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÅÄÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÅÄÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÅÄÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÅÄÄÄ´");
    Line(LangText("¡Kat¡Kiriş¡Kolon¡ Vkol ¡%Vkol¡Kiriş¡Kolon¡ Vkol ¡%Vkol¡Kiriş¡Kolon¡ Vkol ¡%Vkol¡Kiriş¡Kolon¡ Vkol ¡%Vkol¡   ¡",
                  "¡Sto¡ Beam¡Colum¡ Vcol ¡%Vcol¡ Beam¡Colum¡ Vcol ¡%Vcol¡ Beam¡Colum¡ Vcol ¡%Vcol¡ Beam¡Colum¡ Vcol ¡%Vcol¡   ¡"));
    Line(seismic::SeparatorRule({3, 5, 5, 6, 5, 5, 5, 6, 5, 5, 5, 6, 5, 5, 5, 6, 5, 3}));
    // Storeys are entries 1 to last. An empty set gives last = -1, and the table then has its head
    // and bottom rule without rows.
    const int last = static_cast<int>(r.StoreyDamage.size()) - 1;
    for (int l = 1; l <= last; ++l) {
        const common::StoreyDamageRecord& s = r.StoreyDamage[static_cast<std::size_t>(l)][static_cast<std::size_t>(direction)];
        std::string row = "¡" + FieldNum(l, 3, 0) + "¡";
        // The groups are written in stored order, which has to be the order of the four headings.
        for (const common::StoreyZoneGroup& z : s.Zones) {
            // Shear is scaled down by 10000 and the share becomes a percentage: 125000 and 0.35
            // print as 12.5 and 35.
            const float shear = z.ColumnShear / 10000.0f, share = z.ColumnShearShare * 100.0f;
            row += FieldNum(z.Beams, 5, 0) + "¡" + FieldNum(z.Columns, 5, 0) + "¡" + FieldNum(shear, 6, 1) + "¡" + FieldNum(share, 5, 0) + "¡";
        }
        row += " " + StoreyDamageCode(s.DamageLevel);
        // A level above 3 shows the one-character "-", so a blank is added to keep the last cell 3
        // wide.
        row += (s.DamageLevel <= 3 ? "" : " ") + std::string("¡");
        // Levels above 3 stay out of the maximum. That keeps largest within 0 to 3, the range of
        // the building damage texts it later indexes.
        if (s.DamageLevel <= 3) largest = std::max<int>(largest, s.DamageLevel);
        Line(row);
    }
    Line(seismic::BottomRule({3, 5, 5, 6, 5, 5, 5, 6, 5, 5, 5, 6, 5, 5, 5, 6, 5, 3}));
}

// Rows are numbered from 1 for each analysis, X on the left half and Y on the right. The note
// behind the analysis name follows the Exceeded flag stored with it; the limit is not checked
// again here.
void PrintDriftTable(const common::DriftAnalysisRecord& a, int rows) {
    Line(LangText("Analiz: ", "Analysis: ") + a.Name +
         (a.Exceeded ? LangText("  >>  Öteleme Fazla ñ", "Drifts too much ñ") : LangText("  >>  Öteleme kriteri sağlandı ò", "Drift creteria provided  ò")));
    Line(seismic::TopRule({5, 46, 46}));
    Line("¡     ¡                        X yönü                ¡                        Y yönü                ¡");
    Line("¡     ÃÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÅÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄ´");
    Line(LangText("¡ Kat ¡Adım¡   Eleman  ¡  d üst  ¡  d alt  ¡1000×ôd/L¡Adım¡   Eleman  ¡  d üst  ¡  d alt  ¡1000×ôd/L¡",
                  "¡Story¡Step¡   Member  ¡  d top  ¡  d bot. ¡1000×ôd/L¡Step¡   Member  ¡  d top  ¡  d bot. ¡1000×ôd/L¡"));
    Line("¡     ¡    ¡           ¡ 1000×mm ¡ 1000×mm ¡         ¡    ¡           ¡ 1000×mm ¡ 1000×mm ¡         ¡");
    Line(seismic::SeparatorRule({5, 4, 11, 9, 9, 9, 4, 11, 9, 9, 9}));
    for (int m = 1; m <= rows; ++m) {
        // An analysis with fewer storeys than the table has rows gets a default record instead of
        // a read past the end, so that the tables of different analyses keep the same length.
        const common::StoreyDriftRecord d =
            static_cast<std::size_t>(m) < a.Storeys.size() ? a.Storeys[static_cast<std::size_t>(m)] : common::StoreyDriftRecord{};
        std::string row = "¡" + FieldNum(m, 4, 0) + " ¡";
        // Adds the five cells of one direction to the row, so X must be called before Y.
        const auto side = [&](std::int32_t step, const std::string& member, float top, float bottom, float drift) {
            // The scaling follows the headings. Displacements times 10000 stand under 1000×mm,
            // which takes the stored value as centimetres: 0.0021 prints as 21.000000, that is
            // 0.021 mm. The drift ratio is multiplied by 1000.
            const float t = top * 10000.0f, b = bottom * 10000.0f, q = drift * 1000.0f;
            // Steps are stored from 0 and shown from 1.
            row += FieldNum(step + 1, 4, 0) + "¡" + PadPrintText(member, 11) + "¡" + FieldNum(t, 9, 6) + "¡" + FieldNum(b, 9, 6) + "¡" +
                   FieldNum(q, 9, 6) + "¡";
        };
        side(d.StepX, d.MemberX, d.TopX, d.BottomX, d.DriftX);
        side(d.StepY, d.MemberY, d.TopY, d.BottomY, d.DriftY);
        Line(row);
    }
    Line(seismic::BottomRule({5, 4, 11, 9, 9, 9, 4, 11, 9, 9, 9}));
}

}  // namespace

// Unlike the member zone code, which takes unknown values as the worst zone, this one shows a dash
// for them.
std::string StoreyDamageCode(int zone) {
    if (zone < 0 || zone > 3) return "-";
    return common::DamageCodeText(ZoneCodes[zone]);
}

int PrintPerformStoreySummary(const common::PerformResults& r) {
    // Starts at the mildest zone, which stays if no storey raises it.
    int largest = 0;
    PrintSummaryTable(r, 0, largest);
    PrintSummaryTable(r, 1, largest);
    static constexpr const char* English[4] = {"Limited Damage", "Controled Damage", "Collapse Prevention", "Collaps Case"};
    static constexpr const char* Turkish[4] = {"Sınırlı Hasar", "Kontrollu Hasar", "Göçme Önlenmesi", "Göçme Bölgesi"};
    // Both tables have to be printed before this line, as they produce the index used here. The
    // English and Turkish lists must keep the same order.
    Line(LangText(std::string("YAPI HASARI: ") + Turkish[largest], std::string("BUILDING DAMAGE: ") + English[largest]), 8, 1);
    Engine.LineY += 3;
    Line(LangText("Detay raporu, ZovPerform içinden alın.", "Get a detail report from within ZovPerform"));
    return largest;
}

void PrintPerformDriftTables(const common::PerformResults& r) {
    // Entry 0 is no analysis, so a set with that entry alone, or none at all, prints nothing, not
    // even the heading.
    const int analyses = static_cast<int>(r.Drifts.size()) - 1;
    if (analyses < 1) return;
    const int storeys = model::Model.StoreyCount;
    // The room asked for grows with the storeys: 10 storeys ask for 3 × 10 + 25 = 55. The test
    // stands before the heading so that the heading moves to the new page together with the first
    // table.
    if (seismic::PastPageBottom(3.0 * storeys + 25)) {
        PrintPageHeader(1);
        Engine.LineX = linear::LinearCapacity.PerformanceLineX;
    } else {
        Engine.LineY += 3;
    }
    Line(LangText("GÖRELİ KAT ÖTELEMELERİ", "RELATIVE STORY DRIFTS"), 10, 1);
    Engine.LineY += 1;
    // Entry 0 and two further storey entries are left out: a list of 8 entries gives 5 drift rows.
    // With three entries or fewer the row loop does not run.
    const int rows = static_cast<int>(r.StoreyDamage.size()) - 1 - 2;
    for (int k = 1; k <= analyses; ++k) PrintDriftTable(r.Drifts[static_cast<std::size_t>(k)], rows);
    // Entry 0 carries the largest average drifts. The conditional makes a temporary copy in either
    // case, and the reference keeps it alive to the end of the function; an empty list gives a
    // default record.
    const common::DriftExceedanceRecord& mx = r.Exceedances.empty() ? common::DriftExceedanceRecord{} : r.Exceedances[0];
    Line(LangText("Maksimum ortalama öteleme X:", "Maximum average drift X:") + common::FormatNum(mx.X, "##0.###########") + "   Y:" +
         common::FormatNum(mx.Y, "##0.###########"));
    // The elements over the limit begin at entry 1, so their heading appears only if the list goes
    // beyond the maximum entry.
    const int elements = static_cast<int>(r.Exceedances.size()) - 1;
    if (elements >= 1) {
        Line(LangText("Göreli öteleme koşulu sağlamayan elemanlar", "Elements that do not provide a relative drift"));
        for (int k = 1; k <= elements; ++k) {
            const common::DriftExceedanceRecord& e = r.Exceedances[static_cast<std::size_t>(k)];
            Line(e.Name + ", öteleme X:" + PlainNumber(e.X) + "   Y:" + PlainNumber(e.Y));
        }
    }
    if (!r.UnfinishedAnalysis.empty())
        Line(r.UnfinishedAnalysis + " analizi sonlandırılamadı(yapı stabilitesi kayboldu), yapı animasyonlarını kontrol edin.");
}

}  // namespace dralip::outside
