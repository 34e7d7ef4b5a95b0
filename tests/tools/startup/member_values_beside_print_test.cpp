// Record values that each program reads on its own, the viewer's sheet put
// beside the printed chapter of the same demo (the printing program run
// headless on the member chapters):
// - ".COL" bytes 0 and 2: the column's top joint (the joint its storey's
//   beams end on) and its lower joint (0 at the base), the column sheet's
//   "I/J" against the column analysis chapter's "I =" and "J =";
// - ".PDE" flag bit value 2: the column's slenderness beyond the limit, the
//   buckling report of command 79 against the buckling chapter, direction
//   by direction; bit value 1: the column too slender, to be enlarged, the
//   column sheet's note against the column design chapter's;
// - ".COL" live-load reduction (per mille): the moment magnifiers β of the
//   buckling report against the buckling chapter's.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/member_labels.h"
#include "model/project/project_model.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/draw_recorder.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "printed_report.h"
#include "startup_fixture.h"
#include "support/temp_folder.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/record_patch.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/columns/buckling_report.h"
#include "virmon/sheets/sheet_host.h"

namespace virmon::test {
namespace {

// The column's name without its letter (the letter follows the language).
std::string ColumnName(std::int32_t k) { return common::ElementName(Model.ColumnTable[k].Number, Model.ColumnDivisor); }
bool NamesColumn(const std::string& label, const std::string& name) {
    return label.size() == name.size() + 1 && label.substr(1) == name && (label[0] == 'C' || label[0] == 'S');
}

class MemberValuesBesidePrint : public StartupFixture {
protected:
    std::string PrintedMembers() { return PrintedText(program, settings, dir.File("MEMBERS.PRN"), 1); }
    // The texts drawn on the result pictures while `draw` runs.
    template <typename F>
    std::vector<std::string> Drawn(F draw) {
        gui::DrawRecorder rec;
        std::vector<gui::Picture*> pictures;
        for (int i = 0; i <= 4; ++i)
            if (SheetHost.ResultPictures[i]) pictures.push_back(SheetHost.ResultPictures[i]);
        for (gui::Picture* p : pictures) p->AttachRecorder(&rec);
        draw();
        for (gui::Picture* p : pictures) p->AttachRecorder(nullptr);
        return rec.Texts();
    }
};

// The printed column analysis: the "I =" and "J =" cells of the block that
// starts with the column's name.
std::pair<int, int> PrintedJoints(const std::vector<std::string>& lines, const std::string& name) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::vector<std::string> c = RowCells(lines[i]);
        if (c.size() < 3 || !NamesColumn(rt::Trim(c[1]), name) || lines[i].find("GGGG") == std::string::npos) continue;
        int top = -1, bottom = -1;
        for (std::size_t j = i + 1; j < lines.size() && j < i + 9; ++j) {
            const std::vector<std::string> d = RowCells(lines[j]);
            const std::string last = d.size() >= 2 ? rt::Trim(d[d.size() - 2]) : std::string();
            if (last.rfind("I =", 0) == 0) top = static_cast<int>(rt::Val(last.substr(3)));
            if (last.rfind("J =", 0) == 0) bottom = static_cast<int>(rt::Val(last.substr(3)));
        }
        return {top, bottom};
    }
    ADD_FAILURE() << "no printed analysis block of column " << name;
    return {-1, -1};
}

TEST_F(MemberValuesBesidePrint, ColumnJointsOfTheSheetAndOfTheAnalysisChapter) {
    const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
    const std::vector<std::string> printed = TextLines(PrintedMembers());
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    // A base column and the columns above it.
    const int node = b.NodeIndex(1, 1);
    for (int s = 1; s <= b.spec.storeys; ++s) {
        const int k = b.ColumnIndex(s, node);
        SCOPED_TRACE(k);
        const demo::Column& c = b.columns[static_cast<std::size_t>(k)];
        // The hand values: the top joint is the one the storey's beams end on.
        int beamJoint = 0;
        for (int e = 1; e <= b.BeamCount() && beamJoint == 0; ++e) {
            const demo::Beam& beam = b.beams[static_cast<std::size_t>(e)];
            if (beam.storey == s && beam.startNode == node) beamJoint = beam.startJoint;
            if (beam.storey == s && beam.endNode == node) beamJoint = beam.endJoint;
        }
        ASSERT_EQ(c.topJoint, beamJoint);
        EXPECT_EQ(c.bottomJoint == 0, s == 1);

        const std::vector<std::string> texts = Drawn([&] { column_results::ColumnResults(k, 0); });
        std::string shown;
        for (const std::string& t : texts)
            if (t.rfind("I/J :", 0) == 0) shown = t.substr(5);
        ASSERT_FALSE(shown.empty());
        const std::size_t slash = shown.find('/');
        ASSERT_NE(slash, std::string::npos) << shown;
        const int top = static_cast<int>(rt::Val(shown.substr(0, slash))), bottom = static_cast<int>(rt::Val(shown.substr(slash + 1)));
        EXPECT_EQ(top, c.topJoint) << shown;
        EXPECT_EQ(bottom, c.bottomJoint) << shown;
        const std::pair<int, int> p = PrintedJoints(printed, ColumnName(k));
        EXPECT_EQ(p.first, top);
        EXPECT_EQ(p.second, bottom);
    }
}

// The printed buckling chapter: per column, whether each direction's
// slenderness is beyond the limit ("(Lk/i)>35"), from the last line of the
// column's block; the column's own name stands seven lines above it.
std::map<std::string, std::pair<bool, bool>> PrintedBeyondLimit(const std::vector<std::string>& lines) {
    std::map<std::string, std::pair<bool, bool>> out;
    for (std::size_t i = 7; i < lines.size(); ++i) {
        const std::vector<std::string> c = RowCells(lines[i]);
        if (c.size() < 3 || c[1].find("(Lk/i)") == std::string::npos) continue;
        const std::vector<std::string> own = RowCells(lines[i - 7]);
        if (own.size() < 2) continue;
        const std::string label = rt::Trim(own[1].substr(0, own[1].find("(I/L)c=")));
        const auto beyond = [](const std::string& cell) { return cell.find("(Lk/i)>") != std::string::npos; };
        out[label] = {beyond(c[1]), beyond(c[2])};
    }
    return out;
}

TEST_F(MemberValuesBesidePrint, SlendernessBeyondTheLimitInTheReportAndInTheChapter) {
    const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
    const std::map<std::string, std::pair<bool, bool>> printed = PrintedBeyondLimit(TextLines(PrintedMembers()));
    ASSERT_FALSE(printed.empty());
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    int compared = 0, beyond = 0;
    for (int k = 1; k <= b.ColumnCount(); ++k) {
        SCOPED_TRACE(k);
        const std::vector<std::string> texts = Drawn([&] { ColumnBucklingReport(k); });
        std::vector<bool> shown;
        for (const std::string& t : texts)
            if (t.rfind("(Lk/i)", 0) == 0) shown.push_back(t.rfind("(Lk/i)>", 0) == 0);
        ASSERT_EQ(shown.size(), 2u);
        // The demo's hand value: its first-storey columns are beyond the limit in Y only.
        const bool first = b.columns[static_cast<std::size_t>(k)].storey == 1;
        EXPECT_FALSE(shown[0]);
        EXPECT_EQ(shown[1], first);
        beyond += shown[1];
        const std::string name = ColumnName(k);
        for (const auto& [label, marks] : printed) {
            if (!NamesColumn(label, name)) continue;
            EXPECT_EQ(marks.first, shown[0]);
            EXPECT_EQ(marks.second, shown[1]);
            ++compared;
        }
    }
    EXPECT_GE(beyond, 2);
    EXPECT_GE(compared, b.ColumnCount() / 2);
}

// The printed buckling chapter: per column, the moment magnifiers βx and βy
// of its block (line 10); the column's own name stands six lines above.
std::map<std::string, std::pair<std::string, std::string>> PrintedMagnifiers(const std::vector<std::string>& lines) {
    std::map<std::string, std::pair<std::string, std::string>> out;
    const auto after = [](const std::string& cell, const std::string& key) {
        const std::size_t at = cell.find(key);
        return at == std::string::npos ? std::string() : rt::Trim(cell.substr(at + key.size()));
    };
    for (std::size_t i = 6; i < lines.size(); ++i) {
        const std::vector<std::string> c = RowCells(lines[i]);
        if (c.size() < 3 || c[1].find("ßx=Cm/(1-1.3 Nd/Nkr)=") == std::string::npos) continue;
        const std::vector<std::string> own = RowCells(lines[i - 6]);
        if (own.size() < 2) continue;
        const std::string label = rt::Trim(own[1].substr(0, own[1].find("(I/L)c=")));
        out[label] = {after(c[1], "ßx=Cm/(1-1.3 Nd/Nkr)="), after(c[2], "ßy=Cm/(1-1.3 Nd/Nkr)=")};
    }
    return out;
}

// The demo whose first storey's columns carry a reduced live load: the
// buckling report of command 79 and the printed buckling chapter show the
// same moment magnifiers, column by column (one routine works them out).
class ReducedLiveLoadBesidePrint : public MemberValuesBesidePrint {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec = MemberValuesBesidePrint::Spec();
        spec.liveLoadReduction = true;
        return spec;
    }
};

TEST_F(ReducedLiveLoadBesidePrint, TheReportAndTheChapterShowOneMagnifier) {
    const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
    const auto printed = PrintedMagnifiers(TextLines(PrintedMembers()));
    ASSERT_FALSE(printed.empty());
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    int compared = 0, reduced = 0;
    for (int k = 1; k <= b.ColumnCount(); ++k) {
        SCOPED_TRACE(k);
        std::vector<std::string> shown;
        for (const std::string& t : Drawn([&] { ColumnBucklingReport(k); }))
            for (const char* key : {"ßx=Cm/(1-1.3 Nd/Nkr)=", "ßy=Cm/(1-1.3 Nd/Nkr)="})
                if (t.rfind(key, 0) == 0) shown.push_back(t.substr(std::string(key).size()));
        ASSERT_EQ(shown.size(), 2u);
        const std::string name = ColumnName(k);
        for (const auto& [label, beta] : printed) {
            if (!NamesColumn(label, name)) continue;
            EXPECT_EQ(beta.first, shown[0]);
            EXPECT_EQ(beta.second, shown[1]);
            ++compared;
            reduced += b.columns[static_cast<std::size_t>(k)].storey == 1;
        }
    }
    EXPECT_GE(compared, b.ColumnCount() / 2);
    EXPECT_GT(reduced, 0);
}

// The demo with one upper column marked too slender in X in ".PDE" (the
// demo marks none), as the outside analysis marks a column to enlarge.
class TooSlenderBesidePrint : public MemberValuesBesidePrint {
protected:
    void SetUp() override {
        MemberValuesBesidePrint::SetUp();
        if (HasFatalFailure()) return;
        const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
        slender = b.ColumnIndex(b.spec.storeys, b.NodeIndex(1, 1));
        demo::RecordPatch<model::StoreyBucklingRecord> pde(data + "/DEMO.PDE");
        ASSERT_GE(pde.Count(), static_cast<std::size_t>(slender));
        model::StoreyBucklingRecord& r = pde[static_cast<std::size_t>(slender)];
        r.Set(model::StoreyBucklingRecord::FlagsX, static_cast<std::int16_t>(r.Get(model::StoreyBucklingRecord::FlagsX) | 1));
        pde.Write();
    }
    int slender = 0;
};

// The printed column design: whether the warning cells of the column's block
// ask for a slender column to be enlarged.
bool PrintedTooSlender(const std::vector<std::string>& lines, const std::string& name, bool& found) {
    found = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::vector<std::string> c = RowCells(lines[i]);
        if (c.size() < 3 || !NamesColumn(rt::Trim(c[1]), name) || lines[i].find("X-( G+Q )") == std::string::npos) continue;
        found = true;
        std::string notes;
        for (std::size_t j = i; j < lines.size() && j < i + 6; ++j) {
            const std::vector<std::string> d = RowCells(lines[j]);
            if (d.size() >= 2) notes += d[d.size() - 2];
        }
        return notes.find("SLENDER") != std::string::npos || notes.find("NARIN") != std::string::npos;
    }
    return false;
}

TEST_F(TooSlenderBesidePrint, TheSheetAndTheDesignChapterAskToEnlargeTheSameColumn) {
    const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
    const std::vector<std::string> printed = TextLines(PrintedMembers());
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    const int node = b.NodeIndex(1, 1);
    for (int s = 1; s <= b.spec.storeys; ++s) {
        const int k = b.ColumnIndex(s, node);
        SCOPED_TRACE(k);
        const std::vector<std::string> texts = Drawn([&] { column_results::ColumnResults(k, 0); });
        bool shown = false;
        for (const std::string& t : texts) shown = shown || t.find("ENLARGE COLUMN") != std::string::npos;
        EXPECT_EQ(shown, k == slender);
        bool found = false;
        const bool print = PrintedTooSlender(printed, ColumnName(k), found);
        ASSERT_TRUE(found) << "no printed design block of column " << ColumnName(k);
        EXPECT_EQ(print, shown);
    }
}

}  // namespace
}  // namespace virmon::test
