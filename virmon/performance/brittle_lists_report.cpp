/*
 * Writes two framed lists into the report: the members that need retrofitting, with the check each
 * column failed, and the members damaged in an earthquake, with their degree. The panel and column
 * links are read from the result files once and serve both lists, while marks and damage levels
 * come from the model and the plan values. ListGroup collects the member texts and wraps them into
 * the frame. The damaged list also compares the damaged entries with the strengthened ones, and
 * from that sets or clears the action of the main window's list button.
 */
#include "virmon/performance/brittle_lists_report.h"

#include <string>
#include <string_view>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels.h"
#include "engineering/performance/member_list_group.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "platform/rt/filetable.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/performance/brittle_lists_state.h"
#include "virmon/plan/plan_member_values.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {

namespace {

using common::LangText;
using V = model::VerticalMemberRecord;

// A frame line is 108 characters wide: a bar, six for the label, a bar, 99 for the texts and the
// closing bar. This is the width without the closing bar, which is added after padding. The rules
// drawn by TopLine, HeadLine and BottomLine follow the same sum, 1 + 6 + 1 + 99 + 1.
constexpr std::size_t LineWidth = 107;

std::string Repeat(std::string_view c, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += c;
    return s;
}

std::string TopLine() { return "Ú" + Repeat("Ä", 106) + "¿"; }
std::string HeadLine() { return "Ã" + Repeat("Ä", 6) + "Â" + Repeat("Ä", 99) + "´"; }
std::string BottomLine() { return "À" + Repeat("Ä", 6) + "Á" + Repeat("Ä", 99) + "Ù"; }

// One labelled group of member texts, wrapped into lines of the list's width.
class ListGroup {
public:
    // The label must be six characters wide, since it is written unpadded between its two bars.
    // The report is held by reference and has to outlive the group.
    ListGroup(ReportLines& out, std::string label) : out_(out), label_(std::move(label)) {}
    void Add(const std::string& text) {
        if (texts_.size() + text.size() + 8 > LineWidth) Flush();
        if (!texts_.empty()) texts_ += ",";
        texts_ += text;
    }
    // Must be called after the last Add, because there is no destructor to write the pending texts
    // and they would be lost. A group that received no member writes no line, not even its label.
    void End() {
        if (!texts_.empty()) Flush();
    }

private:
    void Flush() {
        std::string line = "¡" + label_ + "¡" + texts_;
        line.resize(LineWidth, ' ');
        out_.AddItem(line + "¡");
        // Blanks of the label's width, so that continuation lines keep the column but show the
        // label once.
        label_ = "      ";
        texts_.clear();
    }
    ReportLines& out_;
    std::string label_;
    std::string texts_;
};

std::string MemberText(std::string_view letter, std::int32_t number, std::int32_t divisor, std::string_view mark) {
    return common::ElementLetter(letter) + common::ElementName(number, divisor) + std::string(mark);
}

// Expects a degree of 1 or more: anything other than 1 or 2, including 0, gets the mark of heavy
// damage. The callers cap the degree at 3 and skip values of 0 or less beforehand.
std::string_view DamageMark(std::int16_t degree) { return degree == 1 ? "¹" : degree == 2 ? "²" : "³"; }

// What the lists read of the result records, read once: the panel value of
// every beam-table entry, the linked (jacket) column of every column, and
// the beam-table entry of every shear-wall panel.
struct MemberRecords {
    std::vector<std::int16_t> BeamPanel;
    std::vector<std::int16_t> ColumnLinked;
    std::vector<std::int16_t> PanelBeam;
};

MemberRecords ReadMemberRecords(std::int32_t lineMembers, std::int32_t columns, std::int32_t panels) {
    MemberRecords r;
    // Table entries and records count from 1, so the vectors have one element more and index 0
    // stays unused.
    r.BeamPanel.assign(static_cast<std::size_t>(lineMembers) + 1, 0);
    for (std::int32_t b = 1; b <= lineMembers; ++b) {
        model::BeamRecord rec;
        rt::Get(model::BeamFileNo, b, rec);
        r.BeamPanel[static_cast<std::size_t>(b)] = rec.Get(model::BeamRecord::PanelRecord);
    }
    r.ColumnLinked.assign(static_cast<std::size_t>(columns) + 1, 0);
    for (std::int32_t c = 1; c <= columns; ++c) {
        V rec;
        rt::Get(model::ColumnFileNo, c, rec);
        r.ColumnLinked[static_cast<std::size_t>(c)] = rec.Get(V::LinkedMember);
    }
    r.PanelBeam.assign(static_cast<std::size_t>(panels) + 1, 0);
    for (std::int32_t h = 1; h <= panels; ++h) {
        V rec;
        rt::Get(model::PanelFileNo, h, rec);
        r.PanelBeam[static_cast<std::size_t>(h)] = rec.Get(V::PanelLink);
    }
    return r;
}

// A member made of several pieces has neighbouring entries with the same number, and this picks
// the first: for 101, 101, 102 it is true for entries 1 and 3. Equal numbers that are not adjacent
// would both pass. Entry 1 is accepted before the comparison, so entry 0 is not read.
bool FirstOfItsNumber(std::int32_t b) { return b == 1 || model::Model.BeamTable[b].Number != model::Model.BeamTable[b - 1].Number; }

void BrittleList(ReportLines& out, const MemberRecords& rec, std::int32_t lineMembers, std::int32_t columns,
                 std::int32_t panels) {
    const model::ProjectModel& m = model::Model;
    out.AddItem(TopLine());
    out.AddItem(LangText("¡       Güçlendirilmesi Gereken Gevrek Elemanlar                                                           ¡",
                         "¡       Retrofitting needful brittle member                                                                ¡"));
    out.AddItem(HeadLine());
    {
        ListGroup g(out, LangText("Kolon ", "Column"));
        for (std::int32_t c = 1; c <= columns; ++c) {
            const model::ColumnEntry& e = m.ColumnTable[c];
            const bool brittle = ColumnBrittle(c);
            const bool joint = e.PerformanceMark > 9;
            // A column is listed when at least one of three checks fails: shear, beam-column joint
            // or axial capacity.
            if (!brittle && !joint && !ColumnAxialFailed(c)) continue;
            // One mark is given even if several checks fail: shear comes before the joint, and the
            // joint before axial capacity. A column with PerformanceMark 12 that is not brittle
            // gets ², whatever its axial result.
            g.Add(MemberText("S", e.Number, m.ColumnDivisor, brittle ? "¹" : !joint ? "³" : "²"));
        }
        g.End();
    }
    {
        ListGroup g(out, "Panel ");
        for (std::int32_t h = 1; h <= panels; ++h) {
            // The panel's link is an index into the beam table, where its number and mark are
            // kept. A link outside 1 to lineMembers is skipped before it is used as an index.
            const std::int32_t l = rec.PanelBeam[static_cast<std::size_t>(h)];
            if (l < 1 || l > lineMembers) continue;
            if (m.BeamTable[l].PerformanceMark > 9 || BeamBrittle(l)) g.Add(MemberText("P", m.BeamTable[l].Number, m.BeamDivisor, "¹"));
        }
        g.End();
    }
    {
        ListGroup g(out, LangText("Kiris ", "Beam  "));
        for (std::int32_t b = 1; b <= lineMembers; ++b) {
            const model::BeamEntry& e = m.BeamTable[b];
            // A beam of several pieces appears once, judged by the mark of its first piece. Panels
            // are filtered out here because they have their own group above. Entries behind
            // BeamCount get the letter M instead of K.
            if (e.PerformanceMark > 9 && FirstOfItsNumber(b) &&
                engineering::MemberListGroupOf(rec.BeamPanel[static_cast<std::size_t>(b)]) == engineering::MemberListGroup::Beam)
                g.Add(MemberText(b > m.BeamCount ? "M" : "K", e.Number, m.BeamDivisor, ""));
        }
        g.End();
    }
    out.AddItem(BottomLine());
    out.AddItem("¹ : " + LangText("KOLONLARIN KESME DAYANIM (SÜNEK/GEVREK) KONTROLU", "COLUMNS SHEAR STRENGTH (DUCTIL/BRITTLE) CHECK"));
    out.AddItem("² : " + LangText("KOLON-KİRİŞ BİRLEŞİM KESME GÜVENLİK KONTROLU ", "COLUMN-BEAM CONNECTION SHEAR SAFETY CONTROL"));
    out.AddItem("³ : " + LangText("KOLON EKSENEL TAŞIMA KAPASİTE KONTROLU ", "COLUMN AXIAL BEARING CAPACITY CONTROL"));
}

void DamagedList(ReportLines& out, const MemberRecords& rec, std::int32_t lineMembers, std::int32_t columns) {
    const model::ProjectModel& m = model::Model;
    // Counts the damaged entries before anything is written, so that a project without damage gets
    // no empty frame and the list button is left alone. Columns linked to another member are not
    // counted.
    std::int32_t j = 0;
    for (std::int32_t b = 1; b <= lineMembers; ++b)
        if (PlanMembers.Beams[b].DamageLevel > 0) ++j;
    for (std::int32_t c = 1; c <= columns; ++c)
        if (rec.ColumnLinked[static_cast<std::size_t>(c)] == 0 && PlanMembers.Columns[c].DamageLevel > 0) ++j;
    if (j == 0) return;
    out.AddItem(TopLine());
    out.AddItem(LangText("¡       Depremde hasar almış kiriş ve kolonların listesi                                                   ¡",
                         "¡       List of damaged beams and columns in the earthquake                                                ¡"));
    out.AddItem(HeadLine());
    std::int32_t l = 0;
    {
        ListGroup g(out, LangText("Kolon ", "Column"));
        for (std::int32_t c = 1; c <= columns; ++c) {
            // A reference into the shared plan values, so the cap at 3 is written back and stays
            // after the report. It comes before the filters, so a linked column that is not listed
            // is capped too.
            std::int16_t& degree = PlanMembers.Columns[c].DamageLevel;
            if (degree > 3) degree = 3;
            if (rec.ColumnLinked[static_cast<std::size_t>(c)] != 0 || degree <= 0) continue;
            g.Add(MemberText("S", m.ColumnTable[c].Number, m.ColumnDivisor, DamageMark(degree)));
            // Here l counts the listed members whose PerformanceCode is above 100; it is compared
            // with j at the end.
            if (m.ColumnTable[c].PerformanceCode > 100) ++l;
        }
        g.End();
    }
    // Two passes over the same table, panels first and then beams, so that each kind forms its own
    // labelled group.
    for (const bool panels : {true, false}) {
        ListGroup g(out, panels ? std::string("Panel ") : LangText("Kiris ", "Beam  "));
        for (std::int32_t b = 1; b <= lineMembers; ++b) {
            std::int16_t& degree = PlanMembers.Beams[b].DamageLevel;
            if (degree > 3) degree = 3;
            const engineering::MemberListGroup group = engineering::MemberListGroupOf(rec.BeamPanel[static_cast<std::size_t>(b)]);
            const engineering::MemberListGroup wanted = panels ? engineering::MemberListGroup::Panel : engineering::MemberListGroup::Beam;
            if (degree <= 0 || !FirstOfItsNumber(b) || group != wanted) continue;
            g.Add(MemberText(panels ? "P" : "K", m.BeamTable[b].Number, m.BeamDivisor, DamageMark(degree)));
            if (m.BeamTable[b].PerformanceCode > 100) ++l;
        }
        g.End();
    }
    out.AddItem(BottomLine());
    const std::string medium = LangText("Epoksi dolgu ve ZUR ile onarılacaktır.", "It will be repaired with Epoxy filler and ZUR");
    out.AddItem("¹ : " + LangText("HAFİF HASARLI YAPISAL ELEMANLAR   :", "LIGHT DAMAGED STRUCTURAL ELEMENTS :") +
                LangText("ZUR ile onarılacaktır.", "It will be repaired with ZUR."));
    out.AddItem("² : " + LangText("ORTA  HASARLI YAPISAL ELEMANLAR   :", "MEDIUM DAMAGED STRUCTURAL ELEMENTS:") + medium);
    out.AddItem("³ : " + LangText("AĞIR  HASARLI YAPISAL ELEMANLAR   :", "HEAVY DAMAGED STRUCTURAL ELEMENTS :") + medium);
    const std::int32_t zur = DamagedMemberZur();
    std::string name;
    // A product number outside the table leaves the name empty, and the line then ends in 20
    // blanks. Longer names are cut to 20 characters.
    if (zur >= 0 && zur <= model::MaxZurProducts) name = model::BarLibraries.ZurTable[zur].Name;
    name.resize(20, ' ');
    out.AddItem(LangText("    Hasarlı elemanlarda kullanılacak ZUR: ", "    ZUR to be used in damaged elements: ") + name);
    if (zur == 0) return;
    ZovMain* w = MainWindow();
    // With 5 damaged entries and 3 counted in l, 3 < 5 asks for the strengthening and offers the
    // button; with 5 and 5 the work is reported as done.
    if (l < j || l < 1) {
        out.AddItem(LangText(" YETERSIZ KOLONLARDA ZUR ILE GUCLENDIRME YAPIN", " STRENGTHEN WITH ZUR IN INSUFFICIENT COLUMNS"), 5);
        out.AddItem("");
        // The report can run without a main window. The lines and the button action are set all
        // the same, and only the button itself is left out.
        if (w != nullptr) {
            w->ZovListButton.SetCaption(LangText("YETERSIZ KOLONLARDA ZUR ILE GUCLENDIRME", "ZUR STRENGTHENING IN INSUFFICIENT COLUMNS"));
            w->ZovListButton.SetVisible(true);
        }
        MainEvents.ListButtonAction = 5;
    } else {
        out.AddItem(LangText("HASARLI ELEMANLARDA ZUR ILE GUCLENDIRME YAPILMISTIR.", "THE DAMAGED ELEMENTS WERE STRENGTHENED WITH ZUR."));
        // Clears any pending positive action, not just the 5 set above, and hides the button with
        // it. With no action pending the button is not touched.
        if (MainEvents.ListButtonAction >= 1) {
            MainEvents.ListButtonAction = 0;
            if (w != nullptr) w->ZovListButton.SetVisible(false);
        }
    }
}

}  // namespace

// The setting is cut to a whole number, and 0 stands for product 1, so the result is never 0.
// Negative or too large numbers pass through, so a caller must check the range before indexing the
// product table.
std::int32_t DamagedMemberZur() {
    const auto v = static_cast<std::int32_t>(model::NamedSettingValue("DamagedMemberZurProduct"));
    return v == 0 ? 1 : v;
}

// The count acts as a switch: at 0 the retrofit list is left out, while the damaged list is tried
// in either case. Its size is not used.
void ReportBrittleMembersToRetrofit(ReportLines& out, double count) {
    const model::ProjectModel& m = model::Model;
    // BeamTotal rather than BeamCount, so that the entries behind the ordinary beams are covered
    // too.
    const std::int32_t lineMembers = m.BeamTotal, columns = m.ColumnTotal, panels = model::ResultFiles.PanelRecordCount;
    const MemberRecords rec = ReadMemberRecords(lineMembers, columns, panels);
    if (count != 0) BrittleList(out, rec, lineMembers, columns, panels);
    DamagedList(out, rec, lineMembers, columns);
}

}  // namespace virmon
