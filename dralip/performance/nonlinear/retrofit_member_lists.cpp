/*
 * Builds two framed text lists from the marks in RetrofitMarks and the member tables of the
 * project model. Group gathers member labels into rows of limited width, and Line sends each
 * finished row to the print engine. The marks have to be in place before the lists are printed:
 * LoadMemberCheckCodes fills the check codes from the member records, and the two Clear functions
 * then take single members out of that part of the marks. The damage list also writes to the
 * marks, because it caps the damage classes while reading them.
 */
#include "dralip/performance/nonlinear/retrofit_member_lists.h"

#include <string>
#include <string_view>
#include <vector>
#include <algorithm>

#include "common/helpers/lang_text.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "engineering/performance/member_list_group.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/connection_check_code.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "platform/rt/filetable.h"

namespace dralip::nonlinear {

RetrofitMarkState RetrofitMarks;

namespace {

using common::LangText;
using V = model::VerticalMemberRecord;
using B = model::BeamRecord;

// Advances before printing, so LineY stays on the last printed row and the next block has to add
// its own gap.
void Line(const std::string& text) {
    PrintEngineState& e = Engine;
    e.LineY += 3;
    PrintLine(text, e.LineX, e.LineY, 8, 0);
}

// Also cuts text longer than width, which keeps the right frame edge in its column.
std::string Padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

// Frame rows are all 108 bytes wide: 1 + 106 + 1 here, and 1 + 6 + 1 + 99 + 1 in the two rules
// below. A changed width has to be changed in all of them, and in Group.
std::string TopRule() { return "\xDA" + std::string(106, '\xC4') + "\xBF"; }
std::string Separator() { return "\xC3" + std::string(6, '\xC4') + "\xC2" + std::string(99, '\xC4') + "\xB4"; }
std::string BottomRule() { return "\xC0" + std::string(6, '\xC4') + "\xC1" + std::string(99, '\xC4') + "\xD9"; }
std::string TitleRow(const std::string& title) { return Padded("\xA1" + std::string(7, ' ') + title, 107) + "\xA1"; }

// One group of a list: rows of member texts of at most 99 characters, the
// label on the first row only.
class Group {
public:
    explicit Group(std::string label) : label_(std::move(label)) {}
    // The comma counts towards the limit: a row of 94 characters takes a text of 4 (94 + 1 + 4 =
    // 99), while a text of 5 prints the row and starts the next one.
    void Add(const std::string& text) {
        if (!row_.empty() && row_.size() + 1 + text.size() > 99) {
            Print();
            row_ = text;
            return;
        }
        row_ += row_.empty() ? text : "," + text;
    }
    // Has to be called after the last Add, since the pending row is printed nowhere else. A group
    // without members prints nothing, not even its label.
    void End() {
        if (!row_.empty()) Print();
    }

private:
    // Edge, label, divider and row fill 1 + 6 + 1 + 99 = 107 characters, and the closing edge is
    // added after the padding. The label is then blanked for continuation rows.
    void Print() {
        Line(Padded("\xA1" + Padded(label_, 6) + "\xA1" + row_, 107) + "\xA1");
        label_ = std::string(6, ' ');
        row_.clear();
    }
    std::string label_, row_;
};

std::string MemberText(std::string_view letter, std::int32_t number, std::int32_t divisor, std::string_view mark) {
    return common::ElementLetter(letter) + column_wall::MemberLabel(number, divisor) + std::string(mark);
}

const char* DamageMark(std::int16_t c) { return c == 1 ? "\xB9" : c == 2 ? "\xB2" : "\xB3"; }

// Reads the beam's record from file on each call, so callers put it last in their conditions and
// the cheaper tests can skip the read.
engineering::MemberListGroup ListGroupOf(std::int32_t k) {
    B r;
    rt::Get(model::BeamFileNo, k, r);
    return engineering::MemberListGroupOf(r.Get(B::PanelRecord));
}

void BrittleList() {
    const model::ProjectModel& m = model::Model;
    const RetrofitMarkState& s = RetrofitMarks;
    Line(TopRule());
    Line(TitleRow(LangText("Güçlendirilmesi Gereken Gevrek Elemanlar", "Retrofitting needful brittle member")));
    Line(Separator());
    {
        Group g(LangText("Kolon ", "Column"));
        for (std::int32_t i = 1; i <= m.ColumnTotal; ++i) {
            const bool brittle = (s.ColumnCheckFlags[i] & 2) != 0;
            const bool connection = s.ConnectionCheckCode[i] > 9;
            if (!brittle && !connection && s.AxialCheckFlag[i] != 1) continue;
            // One mark per column, by priority: shear first, then connection, then axial. A column
            // with bit 2 set and a check code of 12 gets the shear mark only.
            g.Add(MemberText("S", m.ColumnTable[i].Number, m.ColumnDivisor, brittle ? "\xB9" : connection ? "\xB2" : "\xB3"));
        }
        g.End();
    }
    {
        Group g("Panel ");
        // Goes through the panel file, but a panel's marks are kept under the beam entry it links
        // to, so the link is range checked before it is used as an index.
        for (std::int32_t j = 1; j <= model::ResultFiles.PanelRecordCount; ++j) {
            V r;
            rt::Get(model::PanelFileNo, j, r);
            const std::int32_t b = r.Get(V::PanelLink);
            if (b < 1 || b > m.BeamTotal) continue;  // no beam entry: no row
            if (s.BeamCheckCode[b] > 9 || (s.BeamCheckFlags[b] & 2) != 0)
                g.Add(MemberText("P", m.BeamTable[b].Number, m.BeamDivisor, "\xB9"));
        }
        g.End();
    }
    {
        Group g(LangText("Kiris ", "Beam  "));
        std::int32_t previous = 0;
        for (std::int32_t k = 1; k <= m.BeamTotal; ++k) {
            const std::int32_t number = m.BeamTable[k].Number;
            // Of neighbouring rows with the same number only the first can be listed: rows 7, 7, 8
            // offer 7 once. The previous number is updated on unlisted rows too.
            const bool listed = s.BeamCheckCode[k] > 9 && number != previous && ListGroupOf(k) == engineering::MemberListGroup::Beam;
            previous = number;
            if (listed) g.Add(MemberText(k > m.BeamCount ? "M" : "K", number, m.BeamDivisor, ""));
        }
        g.End();
    }
    Line(BottomRule());
    Line("\xB9 : " + LangText("KOLONLARIN KESME DAYANIM (SÜNEK/GEVREK) KONTROLU", "COLUMNS SHEAR STRENGTH (DUCTIL/BRITTLE) CHECK"));
    Line("\xB2 : " + LangText("KOLON-KİRİŞ BİRLEŞİM KESME GÜVENLİK KONTROLU ", "COLUMN-BEAM CONNECTION SHEAR SAFETY CONTROL"));
    Line("\xB3 : " + LangText("KOLON EKSENEL TAŞIMA KAPASİTE KONTROLU ", "COLUMN AXIAL BEARING CAPACITY CONTROL"));
    WriteTextLine("");
    Engine.LineY += 5;
}

void DamagedList() {
    const model::ProjectModel& m = model::Model;
    RetrofitMarkState& s = RetrofitMarks;
    // One extra element because columns count from 1; the max keeps the size valid for a negative
    // total.
    std::vector<std::int16_t> joined(static_cast<std::size_t>(std::max(m.ColumnTotal, 0)) + 1, 0);
    for (std::int32_t i = 1; i <= m.ColumnTotal; ++i) {
        V r;
        rt::Get(model::ColumnFileNo, i, r);
        joined[static_cast<std::size_t>(i)] = r.Get(V::LinkedMember);
    }
    // Counted ahead of printing, because the total decides whether the list appears at all and how
    // much page space it is given. Columns with a linked member are left out, as they are in the
    // list itself.
    int damaged = 0;
    for (std::int32_t k = 1; k <= m.BeamTotal; ++k)
        if (s.BeamDamageClass[k] > 0) ++damaged;
    for (std::int32_t i = 1; i <= m.ColumnTotal; ++i)
        if (joined[static_cast<std::size_t>(i)] == 0 && s.ColumnDamageClass[i] > 0) ++damaged;
    if (damaged == 0) return;
    PrintEngineState& e = Engine;
    // Estimates the height as 30 mm plus one 3 mm row per ten members: 40 damaged members ask for
    // 42 mm. If less is left, the list starts on a new page.
    if (e.LineY > e.UsablePageHeight - 30 - 3.0 * damaged / 10 && e.OutputMode != OutputTextFile) PrintPageHeader(1);
    Line(TopRule());
    Line(TitleRow(LangText("Depremde hasar almış kiriş ve kolonların listesi", "List of damaged beams and columns in the earthquake")));
    Line(Separator());
    int wrapped = 0;
    {
        Group g(LangText("Kolon ", "Column"));
        for (std::int32_t i = 1; i <= m.ColumnTotal; ++i) {
            // A reference, so the cap at 3 is stored in RetrofitMarks. It comes before the skip
            // and therefore reaches linked columns as well.
            std::int16_t& c = s.ColumnDamageClass[i];
            if (c > 3) c = 3;
            if (joined[static_cast<std::size_t>(i)] != 0 || c <= 0) continue;
            g.Add(MemberText("S", m.ColumnTable[i].Number, m.ColumnDivisor, DamageMark(c)));
            if (m.ColumnTable[i].PerformanceCode > 100) ++wrapped;
        }
        g.End();
    }
    // Walks the beam table twice, panels first and then beams, with the group of each row's record
    // deciding in which pass it can appear.
    for (int pass = 0; pass < 2; ++pass) {
        const bool panels = pass == 0;
        Group g(panels ? std::string("Panel ") : LangText("Kiris ", "Beam  "));
        std::int32_t previous = 0;
        for (std::int32_t k = 1; k <= m.BeamTotal; ++k) {
            std::int16_t& c = s.BeamDamageClass[k];
            if (c > 3) c = 3;
            const std::int32_t number = m.BeamTable[k].Number;
            const bool listed = c > 0 && number != previous &&
                                ListGroupOf(k) == (panels ? engineering::MemberListGroup::Panel : engineering::MemberListGroup::Beam);
            previous = number;
            if (!listed) continue;
            g.Add(MemberText(panels ? "P" : "K", number, m.BeamDivisor, DamageMark(c)));
            if (m.BeamTable[k].PerformanceCode > 100) ++wrapped;
        }
        g.End();
    }
    Line(BottomRule());
    Line("\xB9 : " + LangText("HAFİF HASARLI YAPISAL ELEMANLAR   :", "LIGHT DAMAGED STRUCTURAL ELEMENTS :") +
         LangText("ZUR ile onarılacaktır.", "It will be repaired with ZUR."));
    const std::string epoxy = LangText("Epoksi dolgu ve ZUR ile onarılacaktır.", "It will be repaired with Epoxy filler and ZUR");
    Line("\xB2 : " + LangText("ORTA  HASARLI YAPISAL ELEMANLAR   :", "MEDIUM DAMAGED STRUCTURAL ELEMENTS:") + epoxy);
    Line("\xB3 : " + LangText("AĞIR  HASARLI YAPISAL ELEMANLAR   :", "HEAVY DAMAGED STRUCTURAL ELEMENTS :") + epoxy);
    std::int32_t product = static_cast<std::int32_t>(model::NamedSettingValue("DamagedMemberZurProduct"));
    // A setting of 0 selects entry 1. A value outside 0 to 50 reads no table entry and leaves the
    // name as 20 blanks.
    if (product == 0) product = 1;
    std::string name;
    if (product >= 0 && product <= 50) name = model::BarLibraries.ZurTable[product].Name;
    name.resize(20, ' ');
    Line(LangText("    Hasarlı elemanlarda kullanılacak ZUR: ", "    ZUR to be used in damaged elements: ") + name);
    // With 5 damaged and 4 wrapped members the sentence is left out.
    if (wrapped >= damaged && wrapped > 0)
        Line(LangText("HASARLI ELEMANLARDA ZUR ILE GUCLENDIRME YAPILMISTIR.", "THE DAMAGED ELEMENTS WERE STRENGTHENED WITH ZUR."));
    WriteTextLine("");
    e.LineY += 6;
}

}  // namespace

void PrintBrittleMembersToRetrofit(double& brittleCount) {
    if (brittleCount != 0) BrittleList();
}

void PrintRetrofitMemberLists(double retrofitCount) {
    // The count governs the first list only; the damage list makes its own decision from the
    // damage classes.
    PrintBrittleMembersToRetrofit(retrofitCount);
    DamagedList();
}

// Each table is checked against its own range, so an index outside one of them is ignored there.
// Call it after LoadMemberCheckCodes, which would otherwise load the record's code over the
// cleared one.
void ClearSteelBeamDamage(std::int32_t beam) {
    model::ProjectModel& m = model::Model;
    if (m.BeamTable.InRange(beam)) m.BeamTable[beam].PerformanceMark = 0;
    if (RetrofitMarks.BeamCheckCode.InRange(beam)) RetrofitMarks.BeamCheckCode[beam] = 0;
}

void ClearSteelColumnDamage(std::int32_t column) {
    model::ProjectModel& m = model::Model;
    if (m.ColumnTable.InRange(column)) m.ColumnTable[column].PerformanceMark = 0;
    if (RetrofitMarks.ConnectionCheckCode.InRange(column)) RetrofitMarks.ConnectionCheckCode[column] = 0;
}

// Overwrites the two check code tables for the project's rows and leaves the flags and damage
// classes as they are.
void LoadMemberCheckCodes() {
    const model::ProjectModel& m = model::Model;
    for (std::int32_t i = 1; i <= m.BeamTotal; ++i) {
        model::BeamRecord r;
        rt::Get(model::BeamFileNo, i, r);
        // The table holds single bytes. Without the clamp 256 would be stored as 0 and drop out of
        // the above-9 test, while -1 would become 255 and be listed.
        RetrofitMarks.BeamCheckCode[i] = static_cast<std::uint8_t>(std::clamp<std::int32_t>(r.Get(model::BeamRecord::MemberPerformance), 0, 255));
    }
    for (std::int32_t j = 1; j <= m.ColumnTotal; ++j) {
        model::VerticalMemberRecord r;
        rt::Get(model::ColumnFileNo, j, r);
        RetrofitMarks.ConnectionCheckCode[j] = model::ConnectionCheckCodeOf(r);
    }
}

}  // namespace dralip::nonlinear
