// The wall-diaphragm shear transfer check of the viewer beside the printed
// chapter of the same demo: the viewer's design run checks every wall and
// adds its transfer bars first (as the engineer runs it before printing),
// then the report of each wall on screen and the printing program's block
// of that wall are put side by side, face by face: member, slab or beam
// depth, contact length, the two end distances and points, direction,
// surplus bar area, the two capacities with their transfer-bar marks, the
// demand line and the totals with their verdicts.
//
// What the viewer does and the printer does not: it designs the transfer
// bars. The printer only reads the bars the viewer's run left in the slab
// and beam records, so the printed capacities are those of the last design,
// which is why the design run comes before the print here.
//
// What the two write differently on purpose, met on the demo's named first
// storey and its system slab of a later family (demo transferVariety):
// - a panel face's member text: "P" and the panel's number on screen, "P"
//   and its storey-named label in print;
// - a system slab of a family above 5 with a rib code: the viewer reads its
//   bars per rib (a ribbed slab), the print per spacing (ribbed are only the
//   voided families 4 and 5), so its faces' surplus bars and capacities, and
//   the totals of the walls it touches, are not compared.
//
// The demo also holds the members the face search and the demand must take
// right in both (demo transferFaults and panelEndColumns): a long wall
// whose inner face meets a slab, then nothing over a stair, then a slab
// with a beam inside its stretch (each stretch counted once); a beam
// between both end columns of a panel (the continuation at both its ends);
// and panel end columns whose ".COL" record names a wall panel but which
// are no walls, whose shears count in the panel's demand.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "engineering/design/slab_ribs.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "printed_report.h"
#include "startup_fixture.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/wall/diaphragm_transfer_check.h"
#include "virmon/wall/slab_transfer_bars.h"

namespace virmon::test {
namespace {

// "Vr=  128.1 ò    39.8 ò" as "  128.1 ¡    39.8 ": the two sums.
std::string SumsAsCells(const std::string& totals) {
    if (totals.size() < 22) return {};
    return totals.substr(3, 7) + "\xA1" + totals.substr(13, 7);
}

// The slab of a table's member text ("D101").
std::int32_t SlabOfLabel(const std::string& label) {
    const model::ProjectModel& m = model::Model;
    for (std::int32_t k = 1; k <= m.FloorCount; ++k)
        if (common::ElementLetter("D") + common::ElementName(m.FloorTable[k].Number, m.SlabDivisor) == label) return k;
    return 0;
}

// How far the support bars of a solid slab's first edge (its Y left
// additional bars with the Y bent and top bars) fall short of the area
// required there, cm²/m; 0 when they do not.
double FirstEdgeShortfall(std::int32_t slab) {
    using D = model::SlabDesignRecord;
    D r;
    rt::Get(model::SlabDesignFileNo, slab, r);
    const auto F = [&r](model::I16 d, model::I16 s) { return static_cast<double>(SlabBarAreaPerMetre(r.Get(d), r.Get(s), 0)); };
    const double have = F(D::YLeftAddCode, D::YLeftAddSpacing) + F(D::YBentDiameter, D::YBentSpacing) + F(D::YMountDiameter, D::YMountSpacing);
    return std::max(0.0, r.Get(D::AsyLeft) - have);
}

// The panel entry whose printed member text ("P" and its storey-named
// label) is `label`; 0 when none.
std::int32_t PanelOfPrintedLabel(const std::string& label) {
    const model::ProjectModel& m = model::Model;
    for (std::int32_t b = 1; b <= m.BeamTotal; ++b) {
        if (m.BeamTable[b].V15 == 0) continue;
        std::string name = common::ElementName(m.BeamTable[b].Number, m.BeamDivisor);
        std::replace(name.begin(), name.end(), ' ', '0');
        if ("P" + name == label) return b;
    }
    return 0;
}

// The beam entry of a table's member text ("K304"); 0 when none.
std::int32_t BeamOfLabel(const std::string& label) {
    const model::ProjectModel& m = model::Model;
    for (std::int32_t b = 1; b <= m.BeamTotal; ++b)
        if (m.BeamTable[b].V15 == 0 && common::ElementLetter("K") + common::ElementName(m.BeamTable[b].Number, m.BeamDivisor) == label)
            return b;
    return 0;
}

// The two end columns of a beam entry (its ".BEA" record), the smaller first.
std::pair<std::int32_t, std::int32_t> EndColumnsOf(std::int32_t beam) {
    model::BeamRecord r;
    rt::Get(model::BeamFileNo, beam, r);
    const std::int32_t a = r.Get(model::BeamRecord::StartColumn), b = r.Get(model::BeamRecord::EndColumn);
    return {std::min(a, b), std::max(a, b)};
}

// Whether the two programs' ribbed-slab tests part on slab k.
bool RibRulesPart(std::int32_t k) {
    const model::FloorEntry& e = model::Model.FloorTable[k];
    const engineering::SlabRibValues v{e.V25, e.V7, e.V8, e.V30, e.V13};
    return engineering::SlabHasRibs(v, engineering::ViewerSlabRibRules) !=
           engineering::SlabHasRibs(v, engineering::PrintedSlabRibRules);
}

// One wall's block: the lines from its member line to the next member line.
struct TransferBlock {
    std::string Demand;                 // the "Vx=..." line
    std::vector<std::string> Rows;      // the face rows of the table
    std::string Totals;                 // the "Vr=" line, when there are faces
    bool NoSlab = false, FillingEdge = false;
};

// The label before " perde-diyafram" or " panel-diyafram" of a member line,
// empty for any other line.
std::string MemberOfLine(const std::string& line) {
    for (const char* tail : {" perde-diyafram deprem kesme ", " panel-diyafram deprem kesme "}) {
        const std::size_t at = line.find(tail);
        if (at == std::string::npos || at == 0) continue;
        const std::size_t start = line.find_last_of(' ', at - 1);
        return line.substr(start == std::string::npos ? 0 : start + 1, at - (start == std::string::npos ? 0 : start + 1));
    }
    return {};
}

void AddToBlock(TransferBlock& b, const std::string& line) {
    if (line.find("Vx=") != std::string::npos && b.Demand.empty()) b.Demand = line.substr(line.find("Vx="));
    if (line.find("bağlantısı olmadığı") != std::string::npos) b.NoSlab = true;
    if (line.find("Dolgu kenarındaki") != std::string::npos) b.FillingEdge = true;
    // The printed line drops its trailing blank.
    if (line.find("Vr=") != std::string::npos) b.Totals = line.substr(line.find("Vr="), line.find_last_not_of(' ') + 1 - line.find("Vr="));
    const std::vector<std::string> c = RowCells(line);
    if (c.size() >= 15 && rt::Val(c[1]) >= 1) b.Rows.push_back(line.substr(line.find('\xA1')));
}

// The printed blocks by member label. A block that prints only the filling
// edge line has no member line; it is left to the block before, which is
// then not compared (the viewer's report names the filling edge itself).
std::map<std::string, TransferBlock> PrintedBlocks(const std::vector<std::string>& lines) {
    std::map<std::string, TransferBlock> out;
    std::string member;
    for (const std::string& line : lines) {
        const std::string m = MemberOfLine(line);
        if (!m.empty()) member = m;
        if (!member.empty()) AddToBlock(out[member], line);
    }
    return out;
}

class DiaphragmTransferBesidePrint : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.storeys = 4;
        s.structuralWalls = true;
        s.panelWalls = true;
        s.transferVariety = true;
        s.transferFaults = true;
        s.panelEndColumns = true;
        return s;
    }
    std::string PrintedMembers() { return PrintedText(program, settings, dir.File("COMBINED.GPR"), 2); }

    // The viewer's report of one wall, in Turkish as the print.
    static TransferBlock ViewerBlock(std::int32_t kind, std::int32_t member, std::string& label) {
        ReportLineList lines;
        RunDiaphragmTransferCheck(kind, 0, member, &lines, nullptr, nullptr);
        TransferBlock b;
        for (const auto& [text, colour] : lines.lines) {
            if (label.empty()) label = MemberOfLine(text);
            AddToBlock(b, text);
        }
        return b;
    }
    static void FlushResults() {
        for (const int f : {model::SlabDesignFileNo, model::BeamRebarFileNo, model::VerticalRebarFileNo, model::PanelRebarFileNo})
            if (rt::Files.IsOpen(f)) rt::Files.Flush(f);
    }
};

TEST_F(DiaphragmTransferBesidePrint, TheReportAndThePrintedChapterAgreeWallByWall) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    common::Language.EnglishFlag = 0;
    EnterDiaphragmTransferCheck();
    // The report of each wall, keyed by its label; walls the viewer ends
    // early (no slab, filling edge) keep their note only.
    std::map<std::string, TransferBlock> viewer;
    std::map<std::string, int> kinds;
    std::map<std::string, std::int32_t> panelBeams;
    const model::ProjectModel& m = model::Model;
    const long long columns = rt::LOF(model::ColumnFileNo) / model::VerticalMemberRecordLength;
    for (std::int32_t c = 1; c <= m.ColumnTotal && c <= columns; ++c) {
        model::VerticalMemberRecord r;
        rt::Get(model::ColumnFileNo, c, r);
        if (r.Get(model::VerticalMemberRecord::WallDirection) <= 0) continue;
        std::string label;
        TransferBlock b = ViewerBlock(0, c, label);
        if (label.empty()) label = "S" + common::ElementName(m.ColumnTable[c].Number, m.ColumnDivisor);
        viewer[label] = b, kinds[label] = 0;
    }
    const long long panels = rt::Files.IsOpen(model::PanelFileNo) ? rt::LOF(model::PanelFileNo) / model::VerticalMemberRecordLength : 0;
    for (std::int32_t p = 1; p <= panels; ++p) {
        model::VerticalMemberRecord r;
        rt::Get(model::PanelFileNo, p, r);
        const std::int32_t beam = r.Get(model::VerticalMemberRecord::PanelLink);
        if (beam < 1 || beam > m.BeamTotal) continue;
        std::string label;
        TransferBlock b = ViewerBlock(1, beam, label);
        if (label.empty()) label = "P" + common::ElementName(m.BeamTable[beam].Number, m.BeamDivisor);
        viewer[label] = b, kinds[label] = 1, panelBeams[label] = beam;
    }
    // End columns of a panel whose ".COL" record names a wall panel but that
    // are no walls (the column table's wall mark 0): their shears count in
    // the panel's demand on screen and in print alike.
    int linkedEndColumns = 0;
    for (const auto& [label, beam] : panelBeams) {
        const auto [first, second] = EndColumnsOf(beam);
        for (const std::int32_t c : {first, second}) {
            if (c < 1) continue;
            model::VerticalMemberRecord r;
            rt::Get(model::ColumnFileNo, c, r);
            if (r.Get(model::VerticalMemberRecord::PanelLink) != 0 && model::ColumnWallFlagOf(c) == 0) ++linkedEndColumns;
        }
    }
    FlushResults();
    const std::string text = PrintedMembers();
    const std::map<std::string, TransferBlock> printed = PrintedBlocks(TextLines(text));
    ASSERT_FALSE(printed.empty()) << text.size() << " " << text.find("DIYAFRAM KESME");
    int walls = 0, panelsCompared = 0, rows = 0, shortfalls = 0, panelTexts = 0, ribFaces = 0;
    int gaps = 0, bothEnds = 0;
    for (const auto& [label, v] : viewer) {
        SCOPED_TRACE(label);
        const auto found = printed.find(label);
        ASSERT_NE(found, printed.end()) << "the chapter has no block of " << label;
        const TransferBlock& p = found->second;
        if (p.FillingEdge || v.FillingEdge) continue;
        EXPECT_EQ(v.Demand, p.Demand);
        EXPECT_EQ(v.NoSlab, p.NoSlab);
        std::string both;
        for (const std::string& r : v.Rows) both += r + "\n";
        both += "--\n";
        for (const std::string& r : p.Rows) both += r + "\n";
        ASSERT_EQ(v.Rows.size(), p.Rows.size()) << both;
        for (std::size_t i = 0; i < v.Rows.size(); ++i) {
            const std::vector<std::string> a = RowCells(v.Rows[i]);
            if (a.size() < 15) continue;
            // A face further along the same edge than where the one before ends.
            if (i > 0) {
                const std::vector<std::string> b = RowCells(v.Rows[i - 1]);
                if (b.size() >= 15 && b[11] == a[11] && rt::Val(a[5]) > rt::Val(b[6]) + 0.015) ++gaps;
            }
            // A beam between the panel's own two end columns.
            const std::int32_t beam = BeamOfLabel(rt::Trim(a[2]));
            if (kinds[label] == 1 && beam > 0 && EndColumnsOf(beam) == EndColumnsOf(panelBeams[label])) ++bothEnds;
        }
        double lessX = 0, lessY = 0;  // what the print's slab rows carry less
        bool ribRulesPart = false;    // a face of a slab the two read apart
        for (std::size_t i = 0; i < v.Rows.size(); ++i) {
            const std::vector<std::string> a = RowCells(v.Rows[i]), b = RowCells(p.Rows[i]);
            ASSERT_EQ(a.size(), b.size()) << v.Rows[i] << "\n" << p.Rows[i];
            const std::string rows = "face " + std::to_string(i + 1) + "\n" + v.Rows[i] + "\n" + p.Rows[i];
            // Face, member, depth, length and the two end distances; a
            // panel's member text by each program's own rule.
            const std::int32_t panel = PanelOfPrintedLabel(rt::Trim(b[2]));
            if (panel > 0) {
                EXPECT_EQ(rt::Trim(a[2]), "P" + common::StrDot(model::Model.BeamTable[panel].Number)) << rows;
                panelTexts += rt::Trim(a[2]) != rt::Trim(b[2]) ? 1 : 0;
            } else {
                EXPECT_EQ(a[2], b[2]) << rows;
            }
            for (std::size_t k = 1; k <= 6; ++k) {
                if (k == 2) continue;
                EXPECT_EQ(a[k], b[k]) << rows;
            }
            // The end points (both round a single from its own decimal text:
            // 5.185 prints 5.19) and the direction.
            for (std::size_t k = 7; k <= 11; ++k) EXPECT_EQ(a[k], b[k]) << rows;
            // The transfer-bar marks.
            EXPECT_EQ(a[13].substr(a[13].size() - 2), b[13].substr(b[13].size() - 2)) << rows;
            EXPECT_EQ(a[14].substr(a[14].size() - 2), b[14].substr(b[14].size() - 2)) << rows;
            const std::int32_t faceSlab = SlabOfLabel(rt::Trim(a[2]));
            if (faceSlab > 0 && RibRulesPart(faceSlab)) {
                EXPECT_EQ(SlabIsContinuous(faceSlab), 1) << rows;
                ribRulesPart = true, ++ribFaces;
                continue;
            }
            const double dAsb = rt::Val(a[12]) - rt::Val(b[12]);
            const double dX = rt::Val(a[13]) - rt::Val(b[13]), dY = rt::Val(a[14]) - rt::Val(b[14]);
            if (dAsb == 0) {
                EXPECT_EQ(a[13], b[13]) << rows;
                EXPECT_EQ(a[14], b[14]) << rows;
                continue;
            }
            // A slab face on the slab's first edge: the print keeps the
            // shortfall of the support bars there (they fall short of the
            // required area) against the straight bars, where the screen
            // takes the surplus as 0. The same bar force is missing in both
            // directions.
            const std::int32_t slab = SlabOfLabel(rt::Trim(a[2]));
            ASSERT_GT(slab, 0) << rows;
            ASSERT_EQ(SlabIsContinuous(slab), 0) << "a ribbed slab reads its bars per rib";
            EXPECT_NEAR(dAsb, FirstEdgeShortfall(slab), 0.011) << rows;
            EXPECT_GT(dAsb, 0) << rows;
            EXPECT_NEAR(dX, dY, 0.15) << rows;
            lessX += dX, lessY += dY, ++shortfalls;
        }
        const std::size_t at = v.Totals.find("Vr=");
        if (ribRulesPart) {
            // The slab read apart changes the sums.
        } else if (at != std::string::npos && (lessX != 0 || lessY != 0)) {
            const std::vector<std::string> vt = RowCells(SumsAsCells(v.Totals)), pt = RowCells(SumsAsCells(p.Totals));
            ASSERT_EQ(vt.size(), 2u);
            ASSERT_EQ(pt.size(), 2u);
            EXPECT_NEAR(rt::Val(vt[0]) - lessX, rt::Val(pt[0]), 0.05 * static_cast<double>(v.Rows.size()) + 0.05);
            EXPECT_NEAR(rt::Val(vt[1]) - lessY, rt::Val(pt[1]), 0.05 * static_cast<double>(v.Rows.size()) + 0.05);
            // The verdicts.
            EXPECT_EQ(v.Totals.substr(10, 2), p.Totals.substr(10, 2));
            EXPECT_EQ(v.Totals.substr(20, 2), p.Totals.substr(20, 2));
        } else {
            EXPECT_EQ(v.Totals, p.Totals);
        }
        rows += static_cast<int>(v.Rows.size());
        (kinds[label] == 0 ? walls : panelsCompared) += v.Rows.empty() ? 0 : 1;
    }
    EXPECT_GE(walls, 2);
    EXPECT_GE(panelsCompared, 1);
    EXPECT_GE(rows, 6);
    // The demo's slabs fall short at their first edge somewhere: the
    // exception above is met, not only allowed.
    EXPECT_GE(shortfalls, 1);
    // The named storey's panel faces and the later-family slab are met.
    EXPECT_GE(panelTexts, 1);
    EXPECT_GE(ribFaces, 1);
    // The members of demo transferFaults and panelEndColumns are met: faces
    // with a gap between them along an edge, a beam between both end
    // columns of its panel, panel end columns linked to a panel but no walls.
    EXPECT_GE(gaps, 1);
    EXPECT_GE(bothEnds, 3);
    EXPECT_GE(linkedEndColumns, 1);
}

}  // namespace
}  // namespace virmon::test
