/*
 * Compares the seismic shear of each storey row with two capacities, that of the existing building
 * and that of the retrofitted one, and prints the comparison block by block. ReportStoreyCapacity
 * walks the rows of a block from the top down, finds each row's base row and hands both to
 * ReportStoreyCollapseLoad, which computes, stores and prints one row and raises the two failure
 * rows a and b. The closing sentence of the block is chosen from those two. The retrofitted
 * capacities are only read here, so StoreyCollapse must hold them before the report starts.
 */
#include "virmon/capacity/storey_collapse_load.h"

#include <algorithm>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "engineering/capacity/existing_storey_mechanism.h"
#include "engineering/capacity/storey_mechanism.h"
#include "model/passes/basement_levels.h"
#include "model/passes/member_preparation.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/joint_moment_report.h"
#include "virmon/capacity/joint_moment_tables.h"
#include "virmon/checks/strong_column_run.h"
#include "virmon/mainwindow/zov_main.h"

namespace virmon {

StoreyCollapseState StoreyCollapse;

namespace {

using V = model::VerticalMemberRecord;
using B = model::BeamRecord;

std::string Rule(int n) { return std::string(static_cast<std::size_t>(n), '\xC4'); }

// The widths follow the fields of the printed row: a shear takes 10 characters and a space, 11 in
// all; a capacity takes a space, 10 characters, a two-character mark and a space, 14 in all.
// Change them together.
std::string Framed(const char* lead, const char* tee, const char* right) {
    std::string s = std::string("   ") + lead + Rule(6);
    for (const int w : {11, 14, 14, 11, 14, 14}) s += tee + Rule(w);
    return s + right;
}

// Without a main window the line is dropped, so the capacities can be computed with no report list
// present.
void Add(const std::string& line, std::uint8_t colour = 0) {
    if (ZovMain* w = MainWindow()) w->ZovList1.AddItem(line, colour);
}

// A row outside the table gets block 0, which matches no block of the report, whose blocks start
// at 1.
std::int32_t BlockOf(std::int32_t row) {
    return model::DiaphragmBlocks.BlockOf.InRange(row) ? model::DiaphragmBlocks.BlockOf[row] : 0;
}

}  // namespace

void SizeStoreyCollapseTables() {
    // One element more than there are rows, because rows are numbered from 1; a negative count is
    // taken as 0.
    const std::size_t rows = static_cast<std::size_t>(std::max(model::SeismicResults.DiaphragmCount, 0)) + 1;
    StoreyCollapseState& s = StoreyCollapse;
    // A table is refilled with zeros only when its size differs. Clearing it each time would wipe
    // the retrofitted capacities, which are stored before the report calls this again for every
    // row.
    if (s.StoreyLoadShear.size() != rows) s.StoreyLoadShear.assign(rows, {});
    if (s.StoreyCapacityX.size() != rows) s.StoreyCapacityX.assign(rows, 0.0);
    if (s.StoreyCapacityY.size() != rows) s.StoreyCapacityY.assign(rows, 0.0);
    if (s.ExistingCapacityX.size() != rows) s.ExistingCapacityX.assign(rows, 0.0);
    if (s.ExistingCapacityY.size() != rows) s.ExistingCapacityY.assign(rows, 0.0);
}

std::int32_t BaseRowOf(std::int32_t j, std::int32_t h) {
    const model::SeismicResultsState& s = model::SeismicResults;
    return engineering::StoreyBaseRow(s, engineering::StoreyRowBlocksOf(s, model::DiaphragmBlocks).Block, s.DiaphragmCount, j, h);
}

// p indexes the storey tables directly, so it must lie between 1 and the diaphragm count. The
// results are stored in every mode; the mode only decides whether the row is printed.
void ReportStoreyCollapseLoad(std::int32_t mode, std::int32_t block, std::int32_t p, std::int32_t q, std::int32_t& a,
                              std::int32_t& b) {
    SizeStoreyCollapseTables();
    const model::SeismicResultsState& s = model::SeismicResults;
    const CapacityInputs& in = CapacityRun.In;
    StoreyCollapseState& st = StoreyCollapse;
    // The loads above the base row, as the block storey table's rows take them.
    const engineering::StoreyRowBlocks rowTable = engineering::StoreyRowBlocksOf(s, model::DiaphragmBlocks);
    const engineering::StoreyLoads loads = engineering::StoreyRowLoads(
        engineering::SeismicStoreyLoadInputs(rowTable, s, in.BasementTopLevelX, in.BasementTopLevelY), block, q);
    auto& shear = CheckRuns.StoreyShearTable;
    // A zero in element [0][0] is taken to mean that the shear table has not been made yet. The
    // sums must therefore run before VeX and VeY are read below. They get a copy of mode, which
    // keeps its value for the printing test even if the call changes its argument.
    if (shear[0][0] == 0) {
        std::int32_t unused = mode;
        StoreyColumnSums(unused);
    }
    // The existing building's capacity: its own members' column sums with
    // the beam sums of the joints above, split by the joint code.
    const auto& jb = JointMoments.JointBeamMomentTable;
    std::vector<engineering::ColumnTopBeams> columns;
    for (std::int32_t c = 1; c <= in.ColumnCount && static_cast<std::size_t>(c) < CapacityRun.Columns.size(); ++c) {
        const V& rec = CapacityRun.Columns[static_cast<std::size_t>(c)];
        const std::int32_t joint = rec.Get(V::TopJoint);
        // A column whose top joint lies outside the joint moment table has no beam sums to bring
        // and is left out of the mechanism.
        if (joint < 0 || joint > jb.LastJoint()) continue;
        engineering::ColumnTopBeams top;
        top.Row = rec.Get(V::DiaphragmRow);
        for (std::size_t k = 0; k <= 4; ++k) top.Beam[k] = jb[joint][k];
        columns.push_back(top);
    }
    // A material number of 0 marks a new beam. Its row is listed once per beam, so a row with
    // three new beams appears three times.
    std::vector<std::int32_t> newBeamRows;
    for (std::int32_t i = 1; i <= in.BeamCount && static_cast<std::size_t>(i) < CapacityRun.Beams.size(); ++i)
        if (model::Model.BeamTable[i].MaterialNumber == 0)
            newBeamRows.push_back(CapacityRun.Beams[static_cast<std::size_t>(i)].Get(B::DiaphragmRowA));
    const JointReportState& J = JointReport;
    const engineering::StoreyMechanism existing = engineering::ExistingStoreyMechanism(
        {.Block = rowTable.Block, .Columns = columns, .NewBeamRows = newBeamRows,
         .ColumnSums = J.StoreyExistingColumnMoments, .SoftX = J.SoftStoreyCapacityX, .SoftY = J.SoftStoreyCapacityY},
        loads, block, p);
    const double VrEX = existing.X.Capacity, VrEY = existing.Y.Capacity;
    const std::size_t pi = static_cast<std::size_t>(p);
    st.ExistingCapacityX[pi] = VrEX;
    st.ExistingCapacityY[pi] = VrEY;
    const double VeX = shear[p][1], VeY = shear[p][2];
    const double VrRX = st.StoreyCapacityX[pi], VrRY = st.StoreyCapacityY[pi];
    // A demand equal to the capacity already gets the \xF1 mark; only a smaller demand gets \xF2.
    auto mark = [](double demand, double capacity) { return demand >= capacity ? " \xF1" : " \xF2"; };
    // The test against p keeps the highest failing row whatever the order of the calls, and X and
    // Y share the result: if rows 4 and 3 fail on the way down, a becomes 4 and stays there.
    if (VeX > VrEX && a < p) a = p;
    if (VeX > VrRX && b < p) b = p;
    if (VeY > VrEY && a < p) a = p;
    if (VeY > VrRY && b < p) b = p;
    if (mode == 2 || (mode == 1 && in.NonlinearAssessment != 0)) {
        // The unit factor is applied to the printed numbers only; the comparisons and the stored
        // tables stay in the program's own force unit.
        const double F = model::Options.ForceUnitFactor;
        Add("   \xA1" + common::StoreyRowLabel(p, 6) + "\xA1" + common::FieldNum(F * VeX, 10, 2) + " \xA1 " +
            common::FieldNum(F * VrEX, 10, 2) + mark(VeX, VrEX) + " \xA1 " + common::FieldNum(F * VrRX, 10, 2) +
            mark(VeX, VrRX) + " \xA1" + common::FieldNum(F * VeY, 10, 2) + " \xA1 " + common::FieldNum(F * VrEY, 10, 2) +
            mark(VeY, VrEY) + " \xA1 " + common::FieldNum(F * VrRY, 10, 2) + mark(VeY, VrRY) + " \xA1 ");
    }
    // Element 0 of each entry is left alone, as X is kept at 1 and Y at 2.
    st.StoreyLoadShear[pi][1] = static_cast<float>(loads.LoadX);
    st.StoreyLoadShear[pi][2] = static_cast<float>(loads.LoadY);
}

void ReportStoreyCapacity(std::int32_t mode) {
    // Masonry buildings get no such table, and their storey tables are not even sized.
    if (model::BuildingClass.MasonryClass > 0) return;
    SizeStoreyCollapseTables();
    const model::SeismicResultsState& s = model::SeismicResults;
    const float base = model::LowerBasementLevel();
    const std::int32_t blocks = model::DiaphragmBlocks.BlockCount;
    for (std::int32_t k = 1; k <= blocks; ++k) {
        if (blocks > 1)
            Add("   " + std::to_string(k) +
                common::LangText(". Blok Kat Kapasite kontrolu", ". Building Block Story Capacity Check"));
        Add(common::LangText("   MEVCUT ve GÜÇLENDİRİLMİŞ DURUMDAKİ GÖÇME YÜKÜ MUKAYESE TABLOSU",
                             "   EXISTING & RETROFITTED BUILDING COLAPSE PREVENTION COMPARISONS"),
            12);
        Add(common::LangText(
            "          \xDA" "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4 X YÖNÜ \xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC2\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4 Y YÖNÜ \xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF",
            "          \xDA" "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4 X dir. \xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC2\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4 Y dir. \xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF"));
        Add("   \xDA" + Rule(6) + "\xC5" + Rule(11) + "\xC2" + Rule(14) + "\xC2" + Rule(14) + "\xC5" + Rule(11) + "\xC2" +
            Rule(14) + "\xC2" + Rule(14) + "\xB4");
        Add(common::LangText(
            "   \xA1  Kat \xA1" "Deprem yükü\xA1 Mevcut Yapı  \xA1Güçlendirilmiş\xA1" "Deprem yükü\xA1 Mevcut Yapı  \xA1Güçlendirilmiş\xA1",
            "   \xA1Story \xA1  Seismic  \xA1" "Exist Building\xA1  Retrofitted \xA1  Seismic  \xA1" "Exist Building\xA1  Retrofitted \xA1"));
        Add(common::LangText(
            "   \xA1   no \xA1    Ve     \xA1      Vr      \xA1 Yapı   Vr    \xA1    Ve     \xA1      Vr      \xA1 Yapı   Vr    \xA1",
            "   \xA1   no \xA1    Ve     \xA1      Vr      \xA1      Vr      \xA1    Ve     \xA1      Vr      \xA1       Vr     \xA1"));
        Add(Framed("\xC3", "\xC5", "\xB4"));
        // Both start at 0 for each block, so a failure in one block cannot leak into the sentence
        // of the next.
        std::int32_t a = 0, b = 0;
        for (std::int32_t j = s.DiaphragmCount; j >= 1; --j) {
            if (BlockOf(j) != k) continue;
            const std::int32_t q = BaseRowOf(k, j);
            // A row counts only if it stands more than 0.5 above the lower basement level: with
            // the base at −3.0, a row at −2.6 is passed over and one at 0.0 is reported.
            if (s.DiaphragmLevel[j] > base + 0.5) ReportStoreyCollapseLoad(mode, k, j, q, a, b);
        }
        Add(Framed("\xC0", "\xC1", "\xD9"));
        if (blocks > 1) Add("");
        if (a < 1) {
            Add(common::LangText("   Mevcut yapı yeterlidir. \xF2", "   Exist building is sufficient. \xF2"));
        } else {
            // a is a storey row, not a storey number, so it is translated before it is shown to
            // the user.
            const std::int32_t storey = model::SeismicResults.DiaphragmStorey[a];
            Add(common::LangText("   Mevcut yapı, ", "   Exist. Building,") + std::to_string(storey) +
                common::LangText(". kat altında yetersizdir.", ". story (not sufficient below this story)") +
                (b != 0 ? common::LangText(" Ancak, Güçlendirilmiş durumda, yetersizdir. \xF1", " But, not sufficient after retrofit. \xF1 ")
                        : common::LangText(" Ancak, Güçlendirilmiş durumda, yeterlidir. \xF2", " But, sufficient after retrofit. \xF2")));
        }
    }
    Add("");
    Add("");
}

}  // namespace virmon
