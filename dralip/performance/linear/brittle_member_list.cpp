/*
 * Prints one table of the columns, panels and beams whose damage code is above 9, in that order.
 * Each kind feeds its labels to a KindList, which wraps them into lines, and PageCheck runs after
 * every record scanned, listed or not. Position on the page is shared through Engine.LineY.
 * BrittleListLines uses the same wrapping but returns the lines instead of printing them.
 */
#include "dralip/performance/linear/brittle_member_list.h"

#include <functional>
#include <utility>

#include "common/helpers/lang_text.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::linear {

namespace {

using common::LangText;

// With a label of 6 the parts before the list take 8 characters, which leaves 101 for the list;
// resize fills up with blanks or cuts what is longer.
std::string ListLine(const std::string& label, const std::string& list) {
    std::string s = "\xA1" + label + "\xA1" + list;
    s.resize(109, ' ');
    return s + "\xA1";
}

void Line(const std::string& text) {
    Engine.LineY += 3;
    double x = LinearCapacity.PerformanceLineX;
    PrintLine(seismic::Converted(text), x, Engine.LineY, 8, 0);
}

// Both forms are 110 characters wide, like ListLine: 1 + 108 + 1 without a joint, 1 + 6 + 1 + 101
// + 1 with one.
std::string Rule(const char* left, const char* joint, const char* right) {
    if (joint == nullptr) return std::string(left) + std::string(108, '\xC4') + right;
    return std::string(left) + std::string(6, '\xC4') + joint + std::string(101, '\xC4') + right;
}

void Head() {
    Line(Rule("\xDA", nullptr, "\xBF"));
    Line(LangText("¡       Güçlendirilmesi Gereken Gevrek Elemanlar                                                             ¡",
                  "¡       Retrofitting needful brittle member                                                                  ¡"));
    Line(Rule("\xC3", "\xC2", "\xB4"));
}

// One kind's lines, built as the members come and printed as each fills.
class KindList {
public:
    explicit KindList(std::string label, std::function<void(const std::string&)> out = Line) : label_(std::move(label)), out_(std::move(out)) {}
    void Add(const std::string& item) {
        // The separator is not counted, so a list of 96 and an item of 4 pass and make 101 with
        // the comma, exactly the width ListLine has left.
        if (list_.size() + item.size() <= 100) {
            list_ += separator_ + item;
            separator_ = ",";
            return;
        }
        out_(ListLine(label_, list_));
        // Blanks take the place of the label, so the kind is named on its first line only.
        label_ = std::string(6, ' ');
        list_ = item;
        separator_ = ",";
    }
    // Must be called after the last Add, or the line still being filled is lost. A kind without
    // items prints nothing.
    void Finish() {
        if (!list_.empty()) out_(ListLine(label_, list_));
    }

private:
    std::string label_, list_, separator_;
    std::function<void(const std::string&)> out_;
};

void PageCheck() {
    // Items still held in a KindList are not printed by the break; they come out on the new page
    // once their line fills or Finish is called.
    if (Engine.OutputMode == OutputTextFile || Engine.UsablePageHeight - 10 >= Engine.LineY) return;
    Line(Rule("\xC0", "\xC1", "\xD9"));
    PrintPageHeader(0);
    Head();
}

std::string Label(const char* letter, std::int32_t number, std::int32_t divisor) {
    return common::ElementLetter(letter) + seismic::MemberLabel(number, divisor);
}

}  // namespace

std::vector<std::string> BrittleListLines(const std::string& label, const std::vector<std::string>& items) {
    std::vector<std::string> lines;
    // The lambda replaces Line as the output, so Engine.LineY does not move.
    KindList list(label, [&](const std::string& line) { lines.push_back(line); });
    for (const std::string& item : items) list.Add(item);
    list.Finish();
    return lines;
}

void PrintBrittleMemberList() {
    const model::ProjectModel& m = model::Model;
    Head();
    {
        KindList columns(LangText("Kolon ", "Column"));
        for (std::int32_t i = 1; i <= m.ColumnTotal; ++i) {
            if (m.ColumnTable.InRange(i) && m.ColumnTable[i].ColumnDamageCode > 9) columns.Add(Label("S", m.ColumnTable[i].Number, m.ColumnDivisor));
            PageCheck();
        }
        columns.Finish();
    }
    {
        KindList panels(LangText("Panel ", "Panel "));
        for (std::int32_t i = 1; i <= model::ResultFiles.PanelRecordCount; ++i) {
            model::VerticalMemberRecord r;
            rt::Get(model::PanelFileNo, i, r);
            const std::int32_t p = r.Get(model::VerticalMemberRecord::PanelLink);
            // Damage code and number come from the beam entry the panel links to; a link outside
            // the table is passed over.
            if (m.BeamTable.InRange(p) && m.BeamTable[p].BeamDamageCode > 9) panels.Add(Label("P", m.BeamTable[p].Number, m.BeamDivisor));
            PageCheck();
        }
        panels.Finish();
    }
    {
        KindList beams(LangText("Kiris ", "Beam  "));
        std::int32_t previous = 0;
        for (std::int32_t i = 1; i <= m.BeamTotal; ++i) {
            model::BeamRecord r;
            rt::Get(model::BeamFileNo, i, r);
            const std::int32_t number = m.BeamTable.InRange(i) ? m.BeamTable[i].Number : 0;
            // Neighbouring records with the same number are listed once: 12, 12, 13, all above 9,
            // give two items.
            if (m.BeamTable.InRange(i) && m.BeamTable[i].BeamDamageCode > 9 && number != previous && r.Get(model::BeamRecord::PanelRecord) == 0)
                beams.Add(Label(i > m.BeamCount ? "M" : "K", number, m.BeamDivisor));
            // Set for every record and after the test; set earlier, number would always equal
            // previous and no beam would be listed.
            previous = number;
            PageCheck();
        }
        beams.Finish();
    }
    Line(Rule("\xC0", "\xC1", "\xD9"));
    WriteTextLine("");
    Engine.LineY += 5;
}

}  // namespace dralip::linear
