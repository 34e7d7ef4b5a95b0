// The storey passes of the risky-building check: per pass the storey's
// heading, its member table, its results with the shear share table and its
// verdict; under the 2013 rules the critical storey and the largest-drift
// storey, under the 2019 rules every storey.

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/joints/joint_settings.h"
#include "dralip/chapters/risk/risk_chapter_state.h"
#include "dralip/chapters/risk/risk_lines.h"
#include "dralip/chapters/risk/risk_member_index.h"
#include "dralip/chapters/risk/risk_sections.h"
#include "dralip/chapters/risk/storey_force_sums.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/office_export/risk_form_state.h"
#include "dralip/plan/column_shear_section.h"
#include "engineering/risk/risk_limits.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"

namespace risk {

namespace {

using common::FieldNum;
using common::FormatNum;
using common::LangText;
using dralip::Engine;
using VM = model::VerticalMemberRecord;

// Entry of ChapterIndexList that takes the page on which storey results begin. StoreyPass writes
// it again in each pass that reaches its results, so the last such pass decides the page shown.
constexpr int StoreyResultsIndexEntry = 57;

// The range test comes first because it guards the array read; a storey outside 1 to 100 counts as
// having no members of that kind.
bool HasConcrete(std::int32_t s) { return s >= 1 && s <= 100 && model::BuildingClass.StoreyMemberCounts[1][s] != 0; }
bool HasMasonry(std::int32_t s) { return s >= 1 && s <= 100 && model::BuildingClass.StoreyMemberCounts[2][s] > 0; }

// Directions run from 1 to 4 and slot 0 is a filler. There is no range test, so callers must keep
// d within the table.
const char* DirectionName(int d) {
    static const char* names[] = {"", "-X", "+X", "-Y", "+Y"};
    return names[d];
}

// Bit d of the set stands for direction d and bit 0 is unused. For example 18 = 2 + 16 has bits 1
// and 4 and gives "-X, +Y"; an empty set gives an empty string.
std::string DirectionList(std::int32_t set) {
    std::string s;
    for (int d = 1; d <= 4; ++d) {
        if ((set & (1 << d)) == 0) continue;
        if (!s.empty()) s += ", ";
        s += DirectionName(d);
    }
    return s;
}

// Ends the pass; true when the chapter ends here (2013 rules).
bool ClosePass() {
    RiskChapterState& r = Risk;
    // Under the 2019 rules every storey has to be visited, so the pass only adds spacing and never
    // ends the chapter.
    if (r.Rules2019) {
        Engine.LineY += 3;
        return false;
    }
    // PrintStoreyResults adds a power of two to RiskyPassBits for each risky pass, so zero in pass
    // 2 means that no pass has been judged risky and one closing sentence can cover both storeys.
    if (r.PassIndex == 2 && r.RiskyPassBits == 0) {
        RiskLine(LangText("Kritik kat ve en büyük kat ötelemesinde; Riskli yapı kapsamına girmemektedir  ò",
                          "Critical story and in largest storey drift; Risky building not including  ò"));
    }
    Engine.LineY += 2;
    // When both criteria pick the same storey, a second pass would only check it again, so the
    // chapter ends after the first.
    if (r.CriticalStorey == r.LargestDriftStorey) {
        RiskLine(LangText("En büyük kat ötelemesi, kritik katta olmaktadır.", "Largest storey drift, critical story to them."));
        return true;
    }
    // A risky critical storey already decides the building. This exit also guarantees that pass 2
    // starts with StoreyRiskyFlag at 0, since the flag is not cleared between the 2013 passes.
    if (r.PassIndex == 1 && r.StoreyRiskyFlag == 1) {
        RiskLine(LangText("Kritik kat, Riskli yapı kapsamına girmesi nedeniyle; En büyük kat ötelemesi kontroluna gerek kalmamıştır.",
                          "Critical levels, due to the risk to be covered by structure, the control of major storey drift is not required."));
        return true;
    }
    Engine.LineY += 4;
    RiskPageCheck(60, 0);
    return false;
}

// One pass; true when the chapter ends with it.
bool StoreyPass() {
    // Chooses the storey, clears the pass totals, runs the member checks and then prints the
    // results. The order matters: PrintStoreyResults reads CheckedStorey and the totals from Risk,
    // and ClosePass reads the flags that PrintStoreyResults sets.
    RiskChapterState& r = Risk;
    RiskPageCheck(100, 1);
    dralip::BuildMemberOrder(dralip::OrderColumns);
    Engine.LineX = 13;
    std::string heading;
    if (!r.Rules2019) {
        if (r.PassIndex == 1) {
            r.CheckedStorey = r.CriticalStorey;
            heading = LangText("KRİTİK KAT, KOLON ve PERDELERİN RİSK SINIR KONTROLU", "CRITICAL STORY, COLUMN and SHEAR WALL RISKY LIMITATION CHECK");
        } else {
            r.CheckedStorey = r.LargestDriftStorey;
            // The trim removes the padding blanks at the end of the English text, so that the
            // storey number follows after exactly three blanks in both languages.
            heading = rt::RTrim(LangText("KAT ÖTELEMESİ EN BÜYÜK KATTA, KOLON ve PERDELERİN RİSK SINIR KONTROLU",
                                         "LARGEST STOREY DRIFT COLUMN and SHEAR WALL RISKY LIMITATION CHECK    ")) +
                      "   (" + NumberText(r.CheckedStorey) + LangText(". kat  ë/h=", ". story  ë/h=") +
                      FormatNum(r.LargestDriftRatio, "#0.000000") + ")";
        }
    } else {
        // Under the 2019 rules the pass number is the storey number itself.
        r.CheckedStorey = r.PassIndex;
        heading = NumberText(r.CheckedStorey) + LangText(". KAT, KOLON ve PERDELERİN RİSK SINIR KONTROLU", ". STORY, COLUMN and SHEAR WALL RISKY LIMITATION CHECK");
        // Each storey gets its own verdict here, so a risky storey must not carry its flag into
        // the next one.
        r.StoreyRiskyFlag = 0;
    }
    // PrintStoreyResults reads these counts and per-direction sums at the end of the pass. Without
    // clearing them here, the values of the previous storey would mix into the shares.
    r.MomentExceedCount = r.DriftExceedCount = 0;
    r.StoreyShearTotal = {};
    r.ExceedingShearAny = {};
    r.ExceedingShearDrift = {};
    const std::int32_t s = r.CheckedStorey;
    // A storey with masonry alone has no columns or panels to tabulate. The pass returns false
    // without ClosePass, so the loop goes on with the next pass; the masonry chapter is printed
    // from here only under the 2013 rules.
    const bool masonryOnly = !HasConcrete(s) && HasMasonry(s);
    if (masonryOnly) {
        if (!r.Rules2019) PrintMasonryStep();
        return false;
    }
    if (HasConcrete(s) || HasMasonry(s)) {
        RiskLine(heading, 10, 1);
        // The second 2013 pass judges drift alone; PrintStoreyResults matches this by using
        // ExceedingShearDrift instead of ExceedingShearAny for its shares.
        if (!r.Rules2019 && r.PassIndex == 2)
            RiskLine(LangText("Kat ötelemesi en büyük katta, sadece kat öteleme sınır değerleri kontrol edilir",
                              "The story drift limit values are checked just in Largest story drift."),
                     8, 0, 4);
        MemberTableHeader();
        CheckStoreyColumns();
        CheckStoreyWalls();
    }
    RiskFrameLine(MemberTableBottom());
    Engine.LineY += 3;
    RiskPageCheck(60, 0);
    Engine.LineX = 13;
    // Taken after the page check, so that a page change made there is already in the counter, and
    // before the results are printed. Text output leaves the index alone.
    if (!TextOutput()) dralip::ChapterIndexList[StoreyResultsIndexEntry].StartPage = static_cast<std::int16_t>(Engine.PageCounter);
    PrintStoreyResults();
    return ClosePass();
}

}  // namespace

void RunStoreyPasses() {
    RiskChapterState& r = Risk;
    // The 2013 rules need two passes at most. Under the 2019 rules the cap of 99 matches the 0 to
    // 99 range that PrintStoreyResults accepts for its per-storey slots: 120 storeys would give 99
    // passes, and no storeys give none.
    const std::int32_t passes = r.Rules2019 ? std::min<std::int32_t>(model::Model.StoreyCount, 99) : 2;
    r.StoreyRiskyFlag = 0;
    // The loop counter lives in Risk on purpose, because StoreyPass, ClosePass and
    // PrintStoreyResults all read it from there. None of them may change it.
    for (r.PassIndex = 1; r.PassIndex <= passes; ++r.PassIndex) {
        if (Risk.Rules2019) PlaceStoreyPicture(r.PassIndex, ". KAT PLANI", ". STORY LAYOUT");
        if (StoreyPass()) {
            // Tells the rest of the chapter that a pass has ended it early; running through all
            // passes leaves the flag as it was.
            r.ChapterEnded = true;
            return;
        }
    }
}

// Prints one row for each column and then for each wall panel of the storey, followed by the mean
// stress. It rebuilds Engine.MemberOrderList twice, so a caller cannot rely on its own member
// order afterwards.
void PrintAxialStressTable(std::int32_t storey) {
    const model::ProjectModel& m = model::Model;
    RiskPageCheck(100, 0);
    RiskLine(LangText("KOLON ve PERDE EKSENEL GERİLMELER", "COLUMN and PANEL AXIAL STRESS") + model::Options.ForceUnitText, 8, 1, 7);
    const std::initializer_list<int> cells = {7, 8, 8, 8, 6, 6, 15};
    const std::string top = RiskFrame("Ú", "Â", "¿", cells), sep = RiskFrame("Ã", "Å", "´", cells), bottom = RiskFrame("À", "Á", "Ù", cells);
    const std::string head = LangText("¡Kolon  ¡   Ng   ¡   Nq   ¡ Ng+n.Nq¡  Ac  ¡  fck ¡å =(Ng+n.Nq)/Ac¡",
                                      "¡Column ¡   Ng   ¡   Nq   ¡ Ng+n.Nq¡  Ac  ¡  fck ¡å =(Ng+n.Nq)/Ac¡");
    // Kept as a lambda because the panel loop prints the same heading again after a page change.
    const auto heading = [&] {
        RiskFrameLine(top);
        RiskFrameLine(head);
        RiskFrameLine(sep);
    };
    heading();
    double sum = 0;
    const double n = m.LiveLoadFactor;
    dralip::BuildMemberOrder(dralip::OrderColumns);
    // This is a reference to the shared work buffer, not a local record: every column read below
    // overwrites what a caller may have left in it.
    VM& rec = model::WorkBuffers.Vertical[0];
    // Combines the forces, derives the stress and adds it to the running sum of the table. With Ng
    // = 400, Nq = 100 and n = 0.3 the combined force is 430, and an area of 1500 gives 430 × 1000
    // / 1500 = 286.67. A zero area gives zero stress instead of a division by zero.
    const auto row = [&](const std::string& letter, const std::string& label, double ng, double nq, double ac, double fck) {
        const double nf = ng + n * nq;
        const double sigma = ac > 0 ? nf * 1000 / ac : 0;
        sum += sigma;
        RiskFrameLine("¡" + letter + common::PadRight(label, 6) + "¡" + FieldNum(ng, 8, 2) + "¡" + FieldNum(nq, 8, 2) + "¡" +
                      FieldNum(nf, 8, 2) + "¡" + FieldNum(ac, 6, 0) + "¡" + FieldNum(fck, 6, 0) + "¡   " + FieldNum(sigma, 8, 2) + "    ¡");
    };
    if (rt::Files.IsOpen(model::ColumnFileNo)) {
        for (int i = 1; i <= m.ColumnTotal; ++i) {
            const std::int32_t c = Engine.MemberOrderList[i];
            // The order list ends at its first entry that is not positive.
            if (c <= 0) break;
            const model::ColumnEntry& e = m.ColumnTable[c];
            if (model::MemberStorey(e.Number, m.ColumnDivisor) != storey) continue;
            // This call must precede the steel class test and ConcreteStrength, since both read
            // the current material that it selects.
            common::SetElementMaterial(e.MaterialNumber);
            // Columns whose material has steel class 6 or 8 get no row and add nothing to the
            // printed sum.
            if (common::Materials.CurrentSteelClass == 6 || common::Materials.CurrentSteelClass == 8) continue;
            rt::Get(model::ColumnFileNo, c, rec);
            model::VerticalRebarRecord bars;
            // Without an open rebar file the record keeps its default-constructed state and the
            // section is still worked out from it.
            if (rt::Files.IsOpen(model::VerticalRebarFileNo)) rt::Get(model::VerticalRebarFileNo, c, bars);
            const double fck = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
            const dralip::ColumnShearSectionValues section = dralip::ColumnShearSection(
                c, model::MemberInStorey(e.Number, m.ColumnDivisor), rec, bars, dralip::joints::JointSettings.ColumnCover,
                dralip::joints::JointSettings.TieSpacingLimit, dralip::joints::JointSettings.TieLegFactor);
            row(common::ElementLetter("S"), dralip::column_wall::MemberLabel(e.Number, m.ColumnDivisor), rec.Get(VM::AxialForce, 1),
                rec.Get(VM::AxialForce, 2), section.Area, fck);
        }
    }
    // Refills the same order list for the walls, so it can only run once the column loop is done.
    dralip::BuildMemberOrder(dralip::OrderWalls);
    if (rt::Files.IsOpen(model::PanelFileNo)) {
        VM wall;
        // The size is cast to int before the subtraction: an empty PanelBeam then gives -1 and no
        // turns, where unsigned arithmetic would wrap round to a huge count.
        for (int i = 1; i <= static_cast<int>(RiskMembers.PanelBeam.size()) - 1; ++i) {
            const std::int32_t p = Engine.MemberOrderList[i];
            if (p <= 0) break;
            // PanelBeam leads from a panel record to its beam entry, which supplies number, storey
            // and material. A panel beyond the table is treated like one with no beam and is
            // skipped.
            const std::int32_t b = static_cast<std::size_t>(p) < RiskMembers.PanelBeam.size() ? RiskMembers.PanelBeam[static_cast<std::size_t>(p)] : 0;
            if (b == 0) continue;
            const model::BeamEntry& e = m.BeamTable[b];
            if (model::MemberStorey(e.Number, m.BeamDivisor) != storey) continue;
            // Keeps 30 units free at the foot of the page. The frame is closed before the new page
            // and the heading repeated after it, so each part of the table stands complete.
            if (!TextOutput() && Engine.LineY > Engine.UsablePageHeight - 30) {
                RiskFrameLine(bottom);
                dralip::PrintPageHeader(0);
                heading();
            }
            common::SetElementMaterial(e.MaterialNumber);
            const double fck = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
            // The forces are read by panel number p, while the section area belongs to beam number
            // b; the two must not be swapped.
            rt::Get(model::PanelFileNo, p, wall);
            row(common::ElementLetter("P"), dralip::column_wall::MemberLabel(e.Number, m.BeamDivisor), wall.Get(VM::AxialForce, 1),
                wall.Get(VM::AxialForce, 2), PanelSectionOf(b).Area, fck);
        }
    }
    RiskFrameLine(bottom);
    // The 1 only keeps the printed quotient from showing a division by zero. The mean itself is
    // not worked out here but taken from StoreyStats, the same value PrintStoreyResults compares
    // with the concrete strength.
    double count = Risk.StoreyStats[storey];
    if (count == 0) count = 1;
    RiskFrameLine(common::Blanks(48) + " å = " + FieldNum(sum, 8, 2) + " /" + NumberText(count) + " = " +
                  FormatNum(Risk.StoreyStats[storey + 100] * model::Options.StressUnitFactor, "####.000") + "  " +
                  model::Options.StressUnitText);
    Engine.LineY += 3;
    RiskPageCheck(30, 0);
}

// Prints the counts, the axial table, the share table and the verdict of CheckedStorey, and also
// records them in Risk, StoreyForceSums and the form arrays. It has to run after the member checks
// and before ClosePass, which acts on StoreyRiskyFlag and RiskyPassBits.
void PrintStoreyResults() {
    RiskChapterState& r = Risk;
    const std::int32_t s = r.CheckedStorey;
    // Separates the drift-only pass from all others; the critical storey pass and every 2019
    // storey share the first branch of the table below.
    const bool pass2013Drift = !r.Rules2019 && r.PassIndex == 2;
    if (!r.Rules2019 && r.PassIndex == 1) {
        RiskLine(LangText("YAPI KRİTİK KAT SONUÇLARI", "BUILDING CRITICAL STORY RESULTS"), 10, 1);
        RiskLine(LangText("Kritik kat Md/Mr moment kapasite sınırın aşan kolon sayısı         :",
                          "Critical story Md/Mr moment capacity exceed column number          :") + NumberText(r.MomentExceedCount), 8, 0, 4);
        RiskLine(LangText("Kritik kat (ë/h) relatif kat öteleme sınırın aşan kolon sayısı     :",
                          "Critical story (ë/h) relative story disp. exceed column number     :") + NumberText(r.DriftExceedCount));
    } else if (pass2013Drift) {
        RiskLine(LangText("KAT ÖTELEMESİ EN BÜYÜK KATTA, RİSK SINIR KONTROL SONUÇLARI", "LARGEST STOREY DRIFT, COLUMN and SHEAR WALL RISKY LIMITATION CHECK"), 10, 1);
        Engine.LineY += 1;
        RiskLine(LangText("Kat ötelemesi en büyük katta, (ë/h) relatif kat öteleme sınırın aşan kolon sayısı     :",
                          "Largest storey drift, (ë/h) relative story dift exceed column number                  :") + NumberText(r.DriftExceedCount));
    } else {
        RiskLine(NumberText(s) + LangText(". KAT SONUÇLARI", ". STORY RESULTS"), 8, 1, 4);
        RiskLine(NumberText(s) + LangText(". kat Md/Mr moment kapasite sınırın aşan kolon sayısı         :",
                                          ". story Md/Mr moment capacity exceed column number          :") + NumberText(r.MomentExceedCount), 8, 0, 4);
        RiskLine(NumberText(s) + LangText(". kat (ë/h) relatif kat öteleme sınırın aşan kolon sayısı     :",
                                          ". story (ë/h) relative story disp. exceed column number     :") + NumberText(r.DriftExceedCount), 8, 0, 4);
    }
    const std::string& forceText = model::Options.ForceUnitText;
    const float forceUnit = model::Options.ForceUnitFactor;
    const std::initializer_list<int> cells2 = {14, 14, 28};
    const std::initializer_list<int> cells3 = {14, 14, 22};
    PrintAxialStressTable(s);
    if (!pass2013Drift) {
        std::string title = LangText("YAPI KRİTİK KAT SINIR DEĞERLERİ AŞAN KESME KUVVETLERİ TOPLAMI",
                                     "EXCEEDING THE LIMIT VALUE OF THE SUM OF SHEAR FORCES CRITICAL STORY") + forceText;
        // The title is written for the critical storey; under the 2019 rules those words are
        // replaced by the storey number, as in "3. STORY".
        if (r.Rules2019) title = rt::Replace(title, LangText("KRİTİK KAT", "CRITICAL STORY"), NumberText(s) + LangText(". KAT", ". STORY"));
        if (!TextOutput() && Engine.LineY > Engine.UsablePageHeight - 40) {
            dralip::PrintPageHeader(0);
            RiskLine(title, 8, 1);
        } else {
            RiskLine(title, 8, 1, 3 + 7);
        }
        // StoreyStats holds blocks of 100 slots per quantity: the divisor at s, the mean stress at
        // s + 100, the strength total at s + 200 and, written below, the limit in per cent at s +
        // 600.
        double count = r.StoreyStats[s];
        if (count == 0) count = 1;
        const double sigma = r.StoreyStats[s + 100];
        const double fcm = r.StoreyStats[s + 200] / count;
        double ct = 0;
        std::string text;
        // Ct is 0.35 up to a tenth of fcm, falls in a straight line and reaches 0 at 0.65 of fcm.
        // With fcm = 10, a stress of 0.8 gives 0.35, and 3.75 gives C = 0.375 and 0.35 × 0.275 /
        // 0.55 = 0.175 by the printed formula.
        if (sigma < 0.1 * fcm) {
            ct = 0.35;
            text = " < 0.1×fcm =" + FormatNum(0.1 * fcm, "###0.00##") + " ==> Ct=0.35";
        } else if (sigma <= 0.65 * fcm) {
            // With a zero strength and a zero stress this branch is taken, so the ratio is guarded
            // against 0 / 0.
            ct = engineering::risk::StoreyLimitShare(fcm > 0 ? sigma / fcm : 0);
            text = "  0.1×fcm<å<0.65×fcm  ==> Ct=0.35×(0.65-C)/0.55=" + FormatNum(ct, "###0.00##");
        } else {
            text = " > 0.65×fcm = " + FormatNum(0.65 * fcm, "###0.00##") + " ==> Ct=0";
        }
        r.StoreyStats[s + 600] = 100 * ct;
        // Only the 2019 rules take the limit from this storey. Under the 2013 rules the comparison
        // below uses the CriticalStoreyLimit that was already in Risk before the pass.
        if (r.Rules2019) r.CriticalStoreyLimit = static_cast<float>(ct);
        RiskLine(LangText(" Kritik Kat ortalama eksenel gerilme å =", " Critical story average axial stress å =") +
                 FieldNum(sigma * model::Options.StressUnitFactor, 8, 3) + "  " + model::Options.StressUnitText + text);
        // Cuts the limit down to a tenth of a per cent for display: 0.1756 becomes 175 and then
        // 17.5. The risk test uses the uncut limit.
        const float percent = std::floor(static_cast<float>(1000.0f * r.CriticalStoreyLimit)) / 10.0f;
        RiskLine(LangText(" Kritik Kat sınır değeri               =", " Critical story limit value            =") +
                 FieldNum(r.CriticalStoreyLimit, 8, 3) + " = %" + SingleText(percent));
        RiskFrameLine(RiskFrame("Ú", "Â", "¿", cells2));
        RiskLine(LangText("¡    Deprem    ¡ Toplam kesme ¡ m  ve (ë/h) sınır değerini ¡", "¡    Seismic   ¡ Total shear  ¡ m and (ë/h) exceeding limit¡"));
        RiskLine(LangText("¡ kombinasyonu ¡    kuvveti   ¡    aşan kesme kuvveti      ¡", "¡ combination  ¡     force    ¡    value of shear force    ¡"));
        RiskFrameLine(RiskFrame("Ã", "Å", "´", cells2));
        float largestX = 0, largestY = 0;
        for (int d = 1; d <= 4; ++d) {
            const float total = r.StoreyShearTotal[static_cast<std::size_t>(d)];
            const float over = r.ExceedingShearAny[static_cast<std::size_t>(d)];
            // The share is cut to whole per cent before it is compared, so 35.9 out of 100 counts
            // as 35. A direction without shear gets a share of 0.
            const double share = total != 0 ? std::floor(100.0 * over / total) : 0;
            // The cast to float matters at equality: 0.35 as a double is slightly above 0.35 as a
            // float, so without it a share equal to the limit would count as exceeding it.
            const bool risky = static_cast<float>(share / 100) > r.CriticalStoreyLimit;
            // The flag is only ever raised here, so one exceeding direction is enough to make the
            // storey risky.
            if (risky) r.StoreyRiskyFlag = 1;
            static const char* tr[] = {"", "-X yönü deprem ", "+X yönü deprem ", "-Y yönü deprem ", "+Y yönü deprem "};
            static const char* en[] = {"", "-X dir. seismic", "+X dir. seismic", "-Y dir. seismic", "+Y dir. seismic"};
            RiskLine("¡" + common::PadRight(LangText(tr[d], en[d]), 14) + "¡ " + FieldNum(total * forceUnit, 10, 2) + "   ¡   " +
                     common::PadRight(FieldNum(over * forceUnit, 8, 2) + "   %" + NumberText(share) + (risky ? " > " : " < ") +
                                          SingleText(percent),
                                      25) +
                     "¡");
            const float fraction = static_cast<float>(share / 100);
            // Directions 1 and 2 are the two signs of X, 3 and 4 those of Y; the larger share of
            // each pair is kept.
            float& largest = d <= 2 ? largestX : largestY;
            largest = std::max(largest, fraction);
            // LargestShare is not reset between passes, so it tracks the maximum over the storeys
            // checked so far, in per cent. On a tie the earlier storey and direction stay.
            if (share > r.LargestShare) {
                r.LargestShare = static_cast<float>(share);
                office_export::RiskFormNumbers[0] = static_cast<float>(share);
                office_export::RiskFormNumbers[100] = static_cast<float>(share);
                r.LargestShareStorey = s;
                office_export::RiskFormNumbers[d <= 2 ? 3 : 5] = over;
            }
        }
        RiskFrameLine(RiskFrame("À", "Á", "Ù", cells2));
        // The limit of 99 keeps s + 100 and s + 200 inside their own blocks of the form array.
        // StoreyForceSums takes the shares as fractions.
        if (s >= 0 && s <= 99) {
            StoreyForceSums(5, s) = largestX;
            StoreyForceSums(6, s) = largestY;
            // The form tables show the storey's largest shares in per cent.
            office_export::RiskFormNumbers[s + 100] = 100 * largestX;
            office_export::RiskFormNumbers[s + 200] = 100 * largestY;
        }
    } else {
        RiskLine(LangText("KAT ÖTELEMESİ EN BÜYÜK KATTA, SINIR DEĞERLERİ AŞAN KESME KUVVETLERİ TOPLAMI",
                          "EXCEEDING THE LIMIT VALUE OF THE SUM OF SHEAR FORCES CRITICAL STORY        ") + forceText, 8, 1, 3 + 7);
        RiskLine(LangText(" Kat ötelemesi en büyük kat ortalama eksenel gerilme å =", " Largest storey drift, average axial stress          å =") +
                 FieldNum(r.StoreyStats[s + 100] * model::Options.StressUnitFactor, 8, 3) + "  " + model::Options.StressUnitText);
        const float percent = std::floor(static_cast<float>(1000.0f * r.LargestDriftLimit)) / 10.0f;
        RiskLine(LangText(" Kat ötelemesi en büyük kat sınır değeri               =", " Largest storey drift, limit value                     =") +
                 FieldNum(r.LargestDriftLimit, 8, 3) + " = %" + SingleText(percent));
        RiskFrameLine(RiskFrame("Ú", "Â", "¿", cells3));
        RiskLine(LangText("¡    Deprem    ¡ Toplam kesme ¡ (ë/h) sınır değerini ¡", "¡    Seismic   ¡ Total shear  ¡ (ë/h) exceeding limit¡"));
        RiskLine(LangText("¡ kombinasyonu ¡    kuvveti   ¡  aşan kesme kuvveti  ¡", "¡ combination  ¡     force    ¡ value of shear force ¡"));
        RiskFrameLine(RiskFrame("Ã", "Å", "´", cells3));
        for (int d = 1; d <= 4; ++d) {
            const float total = r.StoreyShearTotal[static_cast<std::size_t>(d)];
            // Only shear of members beyond the drift limit counts in this pass, and it is measured
            // against LargestDriftLimit rather than the critical storey's limit.
            const float over = r.ExceedingShearDrift[static_cast<std::size_t>(d)];
            const double share = total != 0 ? std::floor(100.0 * over / total) : 0;
            const bool risky = static_cast<float>(share / 100) > r.LargestDriftLimit;
            if (risky) {
                r.StoreyRiskyFlag = 1;
                // Remembers the direction as bit d, which DirectionList later turns into names for
                // the form text.
                r.DriftDirectionSet |= 1 << d;
            }
            static const char* tr[] = {"", "-X yönü deprem ", "+X yönü deprem ", "-Y yönü deprem ", "+Y yönü deprem "};
            static const char* en[] = {"", "-X dir. seismic", "+X dir. seismic", "-Y dir. seismic", "+Y dir. seismic"};
            RiskLine("¡" + common::PadRight(LangText(tr[d], en[d]), 14) + "¡ " + FieldNum(total * forceUnit, 10, 2) + "   ¡" +
                     common::PadRight(FieldNum(over * forceUnit, 8, 2) + "   %" + NumberText(share) + (risky ? " > " : " < ") +
                                          SingleText(percent),
                                      22) +
                     "¡");
        }
        RiskFrameLine(RiskFrame("À", "Á", "Ù", cells3));
    }
    if (r.MissingRebarCount > 0)
        RiskLine(LangText(NumberText(r.MissingRebarCount) + " adet kolonda donati girilmemis",
                          "Rebar has not been entered in the " + NumberText(r.MissingRebarCount) + " columns"));

    // The verdict.
    std::string prefix;
    // The 2013 verdict names the critical storey only when a different storey has the largest
    // drift; with a single storey to judge, it speaks for the building.
    if (!r.Rules2019) {
        if (r.PassIndex == 1 && r.CriticalStorey != r.LargestDriftStorey) prefix = LangText("Kritik kat, ", "Critical story,");
    } else {
        prefix = NumberText(s) + LangText(". kat, ", ". story,");
        // Stored before the verdict is chosen, so a storey whose result is left open below still
        // keeps its flag.
        if (s >= 0 && s <= 99) r.StoreyRiskyFlags[s] = r.StoreyRiskyFlag;
    }
    auto& f = office_export::RiskFormFields;
    std::string line;
    // With bit 0 of MasonryClass set and a positive sum in rows 3 and 4 for this storey, the
    // verdict is postponed. RiskyPassBits and the form fields then stay untouched, even when the
    // shares exceeded the limit.
    if (r.Rules2019 && (model::BuildingClass.MasonryClass & 1) && s >= 0 && s <= 99 &&
        StoreyForceSums(3, s) + StoreyForceSums(4, s) > 0) {
        line = LangText("Risk durumu : Karma yapı sonucu belirlenecektir", "Risk status : Karma structure result will be determined");
    } else if (r.StoreyRiskyFlag == 1) {
        // Each pass adds its own power of two at most once, so the sum works as a set: passes 1
        // and 3 give 2 + 8 = 10. PassIndex can reach 99, beyond the reach of a 64-bit shift, hence
        // ldexp.
        r.RiskyPassBits += std::ldexp(1.0, r.PassIndex);
        // This row is indexed by pass, not by storey; the two agree only under the 2019 rules.
        if (r.PassIndex >= 0 && r.PassIndex <= 99) StoreyForceSums(0, r.PassIndex) = 1;
        line = prefix + LangText("Riskli yapı kapsamına girmektedir.   ñ", "Risky building including   ñ");
        f[24] = LangText("Riskli yapı", "Risky building");
        if (r.DriftDirectionSet != 0)
            f[30] = f[30] + "\r" + LangText("Kritik kat, ", "Critical story,") + DirectionList(r.DriftDirectionSet) +
                    LangText(" yönünde göreli kat ötelemesi sınır değeri aşılmaktadır.", " dir. relative story displacement boundary value above. ");
    } else {
        line = prefix + LangText("Riskli yapı kapsamına girmemektedir  ò", "Risky building not including  ò");
        f[24] = LangText("Risksiz yapı", "No Risky building");
        f[30] = "";
    }
    RiskLine(line, 8, 1);
}

}  // namespace risk
