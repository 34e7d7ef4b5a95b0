// The reinforcement detail of demo beams read through the result readers:
// the bar texts of an ordinary beam and of a slab strip, the second bent-bar
// group joined to the first, the hanger note at an end resting on a beam, the
// plan radius of a curved beam, and no bar texts for a member whose steel is
// not a reinforcing steel; the drop panels of flat-slab strips; the
// live-load pattern sheet of a demo axis.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "../sheets/sheet_fixture.h"
#include "common/helpers/materials_state.h"
#include "model/passes/member_preparation.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/helper_copies.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/beam/beam_end_support_depth.h"
#include "virmon/beam/beam_line_elevation.h"
#include "virmon/design/beam_line.h"
#include "virmon/beam/beam_check_options.h"
#include "virmon/beam/beam_rebar_detail.h"
#include "virmon/beam/beam_shear_torsion_sheet.h"
#include "common/ui/display_helpers.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/beam/load_patterns.h"
#include "virmon/beam/matching_beam.h"
#include "virmon/commands/command_state.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/beam/beam_sheet_state.h"
#include "virmon/design/beam_design.h"
#include "virmon/mainwindow/main_window_state.h"

namespace {

using model::BeamRebarRecord;
using model::BeamRecord;

struct DetailCase {
    const char* name;
    std::vector<std::string> variant;
    // Picks the member from its row, records and table entry.
    std::function<bool(int, const BeamRecord&, const BeamRebarRecord&)> pick;
    bool strips;          // look among the slab strips after the beams
    int steelClass;       // steel class of the member in work
    std::vector<std::string> shown, notShown;
};

class BeamRebarDetail : public sheettest::SheetTest, public testing::WithParamInterface<DetailCase> {
protected:
    void TearDown() override {
        sheettest::SheetTest::TearDown();
        common::Materials.CurrentSteelClass = 0;
        rt::CloseAll();
    }
    int Shown(const std::string& part) {
        int n = 0;
        for (const gui::DrawRecord& t : resultRec.OfKind(gui::DrawKind::Text))
            if (t.text.find(part) != std::string::npos) ++n;
        return n;
    }
    testing_support::TempFolder dir;
};

void BeamRebarDetailOpen(const std::vector<std::string>& variant, const testing_support::TempFolder& dir,
                         gui::Picture& result) {
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, variant));
    model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
    ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
    model::RefreshHelperCopies();
    model::ReadSeismicResults();
    model::PreparedMembers = model::PreparedMemberState{};
    model::PrepareElementRecords();
    result.Resize(1100, 480);
    sheettest::PreparePicture(result, 0);
    virmon::MainState = virmon::MainWindowState{};
    virmon::BeamDesign = virmon::BeamDesignState{};
}

TEST_P(BeamRebarDetail, TextsAndNotes) {
    const DetailCase& c = GetParam();
    BeamRebarDetailOpen(c.variant, dir, result);
    if (HasFatalFailure()) return;
    const int from = c.strips ? model::Model.BeamCount + 1 : 1;
    const int to = c.strips ? model::Model.BeamCount + model::Model.SlabBeamCount : model::Model.BeamCount;
    int beam = 0;
    BeamRecord r;
    BeamRebarRecord k;
    for (int j = from; j <= to && beam == 0; ++j) {
        rt::Get(model::BeamFileNo, j, r);
        rt::Get(model::BeamRebarFileNo, j, k);
        if (c.pick(j, r, k)) beam = j;
    }
    ASSERT_GT(beam, 0) << c.name;
    common::Materials.CurrentSteelClass = c.steelClass;
    virmon::MainState.CurrentMemberNumber = beam;
    resultRec.Clear();
    virmon::DrawBeamRebarDetail(beam, 0);
    // A text listed twice is drawn at least twice.
    for (const std::string& s : c.shown)
        EXPECT_GE(Shown(s), std::count(c.shown.begin(), c.shown.end(), s)) << c.name << ": " << s;
    for (const std::string& s : c.notShown) EXPECT_EQ(Shown(s), 0) << c.name << ": " << s;
}

class DemoBeamSheet : public sheettest::SheetTest {
protected:
    void TearDown() override {
        sheettest::SheetTest::TearDown();
        rt::CloseAll();
    }
    testing_support::TempFolder dir;
};

bool TwoBentGroups(int, const BeamRecord&, const BeamRebarRecord& k) {
    return k.Get(BeamRebarRecord::SecondBentUpCount) > 0 && k.Get(BeamRebarRecord::BentUpCount) > 0;
}

// A single span whose two ends rest on carrying beams with little overlap.
bool HangersAtBothEnds(int j, const BeamRecord& r, const BeamRebarRecord&) {
    double left = 0, right = 0;
    return virmon::BeamEndSupportDepth(j, j, j, r, r, left, right).HangerFlags == 3;
}

const DetailCase kCases[] = {
    {"two bent-bar groups", {"--beam-torsion"}, TwoBentGroups, false, 3,
     {"4", " (mon.)", " (duz)", "20 (pilye)4", "20 (2.pilye)"}, {"Aski donatisi gerekli", "Rh="}},
    {"steel profile steel", {"--beam-torsion"}, TwoBentGroups, false, 6, {}, {" (mon.)", " (duz)", " (pilye)"}},
    {"slab strip", {"--flat-slab-strips"},
     [](int, const BeamRecord&, const BeamRebarRecord& k) { return k.Get(BeamRebarRecord::BentUpCount) > 0; }, true, 3,
     {"10/20 (duz)", "12/20 (ila.)", "10/40 (pilye)"}, {" (mon.)", "(2.pilye)"}},
    {"ends resting on beams", {"--hanger-beam"}, HangersAtBothEnds, false, 3, {"Aski donatisi gerekli", "Aski donatisi gerekli"}, {"Rh="}},
    {"curved in plan", {},
     [](int j, const BeamRecord&, const BeamRebarRecord&) { return model::Model.BeamTable[j].V16 != 0; }, false, 3,
     {"Rh=1.5"}, {}},
};

// The strips of a flat slab get a drop panel at the ends whose column has a
// capital, and none at the other columns.
TEST_F(DemoBeamSheet, DropPanelsAtColumnsWithACapitalOnly) {
    BeamRebarDetailOpen({"--flat-slab-punching"}, dir, result);
    if (HasFatalFailure()) return;
    int drops = 0, plain = 0;
    BeamRecord r;
    for (int j = model::Model.BeamCount + 1; j <= model::Model.BeamTotal; ++j) {
        virmon::MainState.CurrentMemberNumber = j;
        virmon::DrawBeamRebarDetail(j, 0);
        const virmon::LineElevation& v = virmon::LastElevation;
        const int first = virmon::BeamLine.ChainFirst, last = virmon::BeamLine.ChainLast;
        auto capital = [](int column) {
            return column > 0 && model::Model.ColumnTable.InRange(column) && model::Model.ColumnTable[column].V6 > 0;
        };
        rt::Get(model::BeamFileNo, first, r);
        const bool atStart = capital(r.Get(BeamRecord::StartColumn));
        rt::Get(model::BeamFileNo, last, r);
        const bool atEnd = capital(r.Get(BeamRecord::EndColumn));
        EXPECT_EQ(v.StartDrop, atStart) << j;
        EXPECT_EQ(v.EndDrop, atEnd) << j;
        (atStart || atEnd ? drops : plain)++;
    }
    EXPECT_GT(drops, 0);
    EXPECT_GT(plain, 0);
}

// The live-load pattern sheet of a demo axis: every beam of the axis loaded
// in the first panel, once in patterns 3 and 4 and twice in 5 to 7, or not at
// all in 5 to 7 with the option bit of value 4; a column on the base gets its
// ground line.
TEST_F(DemoBeamSheet, PatternSheetOfADemoAxis) {
    BeamRebarDetailOpen({}, dir, result);
    if (HasFatalFailure()) return;
    virmon::SheetHost.DrawAreaWidth = 1100;
    virmon::SheetHost.DrawAreaHeight = 480;
    const int beam = 1;
    const int axis = model::Model.BeamTable[beam].LineAxis;
    int spans = 0;
    for (int k = 1; k <= model::Model.BeamTotal; ++k) spans += model::Model.BeamTable[k].LineAxis == axis ? 1 : 0;
    ASSERT_GT(spans, 1);
    for (const int bits : {0, 4}) {
        virmon::BeamChecks.LoadOptionBits = bits;
        resultRec.Clear();
        virmon::DrawAxisLoadPatterns(beam, axis);
        int loaded = 0, labels = 0, title = 0;
        for (const auto& r : resultRec.OfKind(gui::DrawKind::FilledBox)) loaded += r.colour == gui::QBColor(12) ? 1 : 0;
        for (const auto& t : resultRec.OfKind(gui::DrawKind::Text)) {
            for (const char* l : {"1,2", " 3", " 4", " 5", " 6", " 7"}) labels += t.text == l ? 1 : 0;
            title += t.text.find(" KIRISI GENEL YUK KOMBINASYONU") != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(title, 1);
        EXPECT_EQ(labels, 6);
        EXPECT_EQ(loaded, bits == 4 ? 2 * spans : 4 * spans) << bits;
        // The short ground lines at the feet of the base storey's columns.
        int ground = 0;
        for (const auto& l : resultRec.OfKind(gui::DrawKind::Line))
            ground += l.colour == gui::QBColor(15) && l.coords[1] == l.coords[3] && std::abs(l.coords[2] - l.coords[0]) == 10;
        EXPECT_GT(ground, 0);
    }
    virmon::BeamChecks.LoadOptionBits = 0;
}

// The records of the first and last span of the line of beam j.
std::pair<BeamRecord, BeamRecord> LineEnds(int j) {
    virmon::BeamLineValues line;
    virmon::BeamSpanDesign(line, j, 0);
    BeamRecord a, b;
    rt::Get(model::BeamFileNo, virmon::BeamLine.ChainFirst, a);
    rt::Get(model::BeamFileNo, virmon::BeamLine.ChainLast, b);
    return {a, b};
}

// The shear and torsion sheet of demo beams: a coupling beam with designed
// diagonal bars, a line carried by beams at both ends, a line between columns
// and a beam of the basement storey of a high-ductility building.
TEST_F(DemoBeamSheet, ShearSheetCasesOfDemoBeams) {
    using Case = virmon::ShearSheetCase;
    const struct {
        const char* name;
        std::vector<std::string> variant;
        std::function<bool(int, const BeamRecord&, const BeamRebarRecord&)> pick;
        Case expected;
        std::vector<std::string> lines;  // parts of the list's lines or of the message list
    } cases[] = {
        {"coupling beam with diagonal bars", {"--hanger-beam"},
         [](int j, const BeamRecord&, const BeamRebarRecord& k) {
             return k.Get(BeamRebarRecord::DiagonalMarker) > 0 && (model::Model.BeamTable[j].V25 & 2) != 0;
         },
         Case::DiagonalBars, {"BAG KIRIS KESME HESABI", "Capraz donati :4\xED" "20", "TBDY2018-7.4.5"}},
        {"line carried by beams at both ends", {"--hanger-beam", "--high-ductility"},
         [](int j, const BeamRecord&, const BeamRebarRecord&) {
             const auto [a, b] = LineEnds(j);
             return a.Get(BeamRecord::StartColumn) == 0 && b.Get(BeamRecord::EndColumn) == 0;
         },
         Case::NotFramed, {"KONSOL veya IKI UCUNDAN KOLONA BAGLI OLMAYAN KIRISLERDE"}},
        {"line between two columns, high ductility", {"--high-ductility"},
         [](int j, const BeamRecord&, const BeamRebarRecord& k) {
             const auto [a, b] = LineEnds(j);
             const int s = a.Get(BeamRecord::StartColumn), e = b.Get(BeamRecord::EndColumn);
             return model::Model.BeamTable[j].Number / model::Model.BeamDivisor >= 2 && s > 0 && e > 0 && s != e &&
                    a.Get(BeamRecord::EndColumn) > 0 && a.Get(BeamRecord::EndCondition) == 0 &&
                    k.Get(BeamRebarRecord::DiagonalMarker) <= 0;
         },
         Case::Checked, {"KESME GUVENLIK KONTROLU", "KESME ve BURULMA KONTROLU"}},
        {"line between two columns, British Code", {"--high-ductility", "--british-code"},
         [](int j, const BeamRecord&, const BeamRebarRecord& k) {
             const auto [a, b] = LineEnds(j);
             const int s = a.Get(BeamRecord::StartColumn), e = b.Get(BeamRecord::EndColumn);
             return model::Model.BeamTable[j].Number / model::Model.BeamDivisor >= 2 && s > 0 && e > 0 && s != e &&
                    a.Get(BeamRecord::EndColumn) > 0 && a.Get(BeamRecord::EndCondition) == 0 &&
                    k.Get(BeamRebarRecord::DiagonalMarker) <= 0;
         },
         Case::Checked, {"KESME GUVENLIK KONTROLU", "KESME KONTROLUBS8110", "VL=", "VR=", "Asw/s="}},
        {"basement storey", {"--basement-walls"},
         [](int j, const BeamRecord& r, const BeamRebarRecord&) {
             return model::Model.BeamTable[j].Number / model::Model.BeamDivisor == 1 &&
                    r.Get(BeamRecord::StartColumn) > 0;
         },
         Case::Exempt, {"BODRUM KATLAR veya SINIRLI SUNEK KATLARDA, KESME GUVENLIK KONTROLU YAPILMAZ."}},
    };
    for (const auto& c : cases) {
        rt::CloseAll();
        BeamRebarDetailOpen(c.variant, dir, result);
        if (HasFatalFailure()) return;
        common::PendingReportLines = common::PendingLineState{};
        int beam = 0;
        BeamRecord r;
        BeamRebarRecord k;
        for (int j = 1; j <= model::Model.BeamCount && beam == 0; ++j) {
            rt::Get(model::BeamFileNo, j, r);
            rt::Get(model::BeamRebarFileNo, j, k);
            if (model::Model.BeamTable[j].V15 == 0 && c.pick(j, r, k)) beam = j;
        }
        ASSERT_GT(beam, 0) << c.name;
        virmon::ReportLineList list;
        EXPECT_EQ(virmon::FillShearTorsionSheet(beam, list), c.expected) << c.name;
        std::string all = list.caption + "\n" + list.Text();
        for (int i = 1; i <= common::PendingReportLines.PendingLineCount; ++i)
            all += "\n" + common::PendingReportLines.PendingLineText[i];
        for (const std::string& part : c.lines) EXPECT_NE(all.find(part), std::string::npos) << c.name << ": " << part;
    }
}

// Two beams in one place on the demo's top storey find each other; every
// other beam finds none.
TEST_F(DemoBeamSheet, MatchingBeamsOfTheDemo) {
    BeamRebarDetailOpen({"--matching-beams"}, dir, result);
    if (HasFatalFailure()) return;
    int pairs = 0;
    for (int j = 1; j <= model::Model.BeamTotal; ++j) {
        virmon::FindMatchingBeam(j);
        const int other = virmon::Commands.MatchingBeam;
        if (other == 0) continue;
        ++pairs;
        const model::BeamEntry &a = model::Model.BeamTable[j], &b = model::Model.BeamTable[other];
        EXPECT_EQ(a.Number / model::Model.BeamDivisor, b.Number / model::Model.BeamDivisor);
        EXPECT_EQ(virmon::MatchingBeamOf(other), j);
    }
    EXPECT_EQ(pairs, 2);
}

INSTANTIATE_TEST_SUITE_P(DemoMembers, BeamRebarDetail, testing::ValuesIn(kCases));

}  // namespace
