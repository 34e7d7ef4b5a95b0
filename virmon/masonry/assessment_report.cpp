/*
 * Runs the masonry wall assessment from set-up to verdict and supplies the label, size and frame
 * texts its tables share. One Run object carries the options, the piers grouped by storey row and
 * the growing list of report lines through the steps, while MasonryAssessment and MasonryReport
 * hold the numbers that one step leaves for another. The order of the steps is binding: the checks
 * use the flags of the set-up, the pier shears in WallK and the failure marks of the check before
 * them. Building the lines is kept apart from showing them, so the results are computed even
 * without a main window.
 */
#include "virmon/masonry/assessment_report.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "engineering/masonry/basement_storeys.h"
#include "model/project/project_model.h"
#include "model/project/project_flags.h"
#include "model/project/working_folder.h"
#include "model/passes/member_preparation.h"
#include "model/results/masonry_fields.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/textstream.h"
#include "virmon/masonry/assessment_report_run.h"
#include "virmon/masonry/masonry_report_output.h"
#include "virmon/masonry/piers_options.h"
#include "virmon/masonry/piers_walls.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/seismic/report_lines.h"
#include "model/settings/option_flags.h"

namespace virmon {

// Lives as long as the program, so a value stays from one run to the next unless a step resets it;
// WallK alone is sized anew at the start of every run.
MasonryAssessmentState MasonryAssessment;

namespace masonry_assessment {

using common::FieldNum;
using common::LangText;
using model::Model;
using VM = model::VerticalMemberRecord;

// Appends one horizontal frame character per column; zero or a negative n gives an empty string.
std::string Bar(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "Ä";
    return s;
}

// Puts the join before every column but the first: widths {5, 3} give left, 5 bars, join, 3 bars,
// right. The widths must match the cell widths of the rows, or the vertical lines no longer meet
// the frame.
std::string Frame(const std::vector<int>& widths, const char* left, const char* join, const char* right) {
    std::string s = left;
    for (std::size_t i = 0; i < widths.size(); ++i) s += (i ? join : "") + Bar(widths[i]);
    return s + right;
}

// Fits the 13-wide wall column of the tables: a one-character letter, 5 characters of name and 7
// of segment. The blanks added to both parts before the cut keep short names and numbers at full
// width.
std::string WallLabelText(const MasonryWallSegment& p) {
    const std::string name = common::ElementName(Model.BeamTable[p.BeamNo].Number, Model.BeamDivisor) + "   ";
    const std::string seg = " W" + FieldNum(static_cast<double>(p.SegNo), 3, 0) + "      ";
    return common::ElementLetter("P") + name.substr(0, 5) + seg.substr(0, 7);
}

// Lays out the optional concrete thickness, the wall size and a closing mark in exactly `width`
// characters. With Bc 8, Bw 20 and Lw 300 the text begins " 8+20×300"; without concrete three
// blanks hold the place, so the sizes stay aligned. The last character is kept for the mark of a
// pier that is too short.
std::string WallSizeText(const MasonryWallSegment& p, int width) {
    std::string t = "   ";
    if (p.Bc > 0) {
        const std::string b = "   " + std::to_string(p.Bc);
        t = b.substr(b.size() - 2) + "+";
    }
    t += common::PadRight(common::FormatNum(static_cast<double>(p.Bw), "####") + "×" +
                              common::FormatNum(static_cast<double>(p.Lw), "####"),
                          7);
    t.resize(static_cast<std::size_t>(width - 1), ' ');
    return t + (p.TooShort == 1 ? "«" : " ");
}

// The test on BeamNo comes first and short-circuits, so a pier without a beam never indexes
// BeamTable.
bool IsMasonryWall(const MasonryWallSegment& p) {
    return p.BeamNo > 0 && MasonryMaterial(Model.BeamTable[p.BeamNo].MaterialNumber);
}

// The Hd/t limit reduction of the storeys whose diaphragm is flexible.
void DiaphragmReductionTable(Run& run) {
    if (!(run.Code == 6 || run.Code == 8) || run.DiaphragmMask <= 0) return;
    run.Add(LangText("  Yığma yapıda diyafram rijitliğine bağlı Hd/t sınır değeri azaltma çarpanı",
                     "  Hd/t limit value reduction factor depending on diaphragm rigidity in masonry structure"));
    run.Add("  ÚÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿");
    run.Add(LangText("  ¡ Kat ¡ Hd/t sınır değer azaltma çarpanı ¡", "  ¡Story¡ Hd/t limit value reduction factor¡"));
    run.Add("  ÃÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ´");
    // Goes from the top storey down, so the table reads like the building's elevation.
    for (std::int32_t s = std::min<std::int32_t>(Model.StoreyCount, 99); s >= 1; --s) {
        // Storey s owns bit s - 1 of the mask: a mask of 5 (binary 101) gives 0.55 to storeys 1
        // and 3 and 1.00 to the others. Storeys above 31 have no bit and are shown unreduced.
        // AxialSlendernessCheck decodes the mask the same way, so both must change together.
        const bool reduced = s <= 31 && ((run.DiaphragmMask >> (s - 1)) & 1) != 0;
        run.Add("  ¡" + common::StoreyRowLabel(s, 5) + "¡             " + FieldNum(reduced ? 0.55 : 1.0, 6, 2) +
                "               ¡");
    }
    run.Add("  ÀÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÙ");
    run.Add("");
}

namespace {

// The floor areas of ".MASS": the first of the six values of each line.
void ReadStoreyAreas(Run& run) {
    MasonryAssessmentState& a = MasonryAssessment;
    const std::string path = model::Paths.ProjectBasePath + ".MASS";
    // Without the file StoreyArea keeps what it held.
    if (!rt::FileExists(path)) return;
    const int f = rt::FreeFile();
    rt::Open(f, path, rt::OpenMode::Input);
    a.StoreyArea[0] = 0;
    try {
        for (std::int32_t n = 1; n <= run.Rows && !rt::Eof(f); ++n) {
            const std::string line = rt::LineInput(f);
            // A line without a comma is taken whole, since find then returns npos and substr runs
            // to the end.
            const float area = static_cast<float>(common::ValDot(line.substr(0, line.find(','))));
            a.StoreyArea[static_cast<std::size_t>(n)] = area;
            a.StoreyArea[0] += area;
        }
    } catch (...) {
        // Frees the file number before passing the error on; otherwise the file would stay open
        // after a failed read.
        rt::Close(f);
        throw;
    }
    rt::Close(f);
}

void SetUp(Run& run, const MasonryWallRecords& walls) {
    MasonryAssessmentState& a = MasonryAssessment;
    MasonryReportState& s = MasonryReport;
    a.Lmin = MinimumSegmentLengthsOf(Model.ZoneCoefficient);
    a.RiskRulesTbdy = run.Risk && (run.Code == 6 || run.Code == 8);
    // Counted ahead of the legend lines below, which appear only when some masonry wall has a
    // nonzero V25. CheckLegend later tests the same count for its own lines on edge concrete.
    a.BcWallCount = 0;
    const std::int32_t n = walls.Count();
    for (std::int32_t r = 1; r <= n; ++r) {
        const std::int32_t m = WallLineMember(walls.Records[static_cast<std::size_t>(r)]);
        if (m > 0 && MasonryMaterial(Model.BeamTable[m].MaterialNumber) && Model.BeamTable[m].V25 != 0) ++a.BcWallCount;
    }
    if (!run.Risk && a.BcWallCount > 0) {
        run.Add(LangText("Bc    : Duvarlar kenarındaki  beton kalınlığı (cm)", "Bc    : Concrete thickness in the walls edge (cm)"));
        run.Add(LangText("        Rijitlik hesaplarında; duvara yapılan güçlendirme beton kesit rijitliği,",
                         "        Stiffness in the accounts; wall made of concrete reinforcement section stiffness,"));
        run.Add(LangText("        tuğla duvar rijitliğinin 5 katı alınmıştır.  Ec=5×Ew", "        rigidity of brick walls were 5 times.  Ec=5×Ew"));
    }
    // The illustration.
    if (run.Code == 6 || run.Code == 8) {
        run.Out.push_back({"", 0, 0, run.Risk ? 30 : 28});
    } else if (model::MasonryOneMetreRule(run.Options) && (model::BuildingClass.MasonryClass & 2)) {
        run.Out.push_back({LangText("1m den küçük boşluk kenarındaki rijitlik, tam dolu duvar rijitliğini geçemez",
                                    "1m from the edge of rigidity small space does not exceed the full wall stiffness"),
                           0, 0, 27});
    }
    DiaphragmReductionTable(run);
    // The storey inputs.
    for (auto& v : s.StoreyShearSums) v.fill(0);
    std::fill(s.StoreyMasonryWallCount.begin(), s.StoreyMasonryWallCount.end(), 0);
    for (auto& v : a.StoreyLengthSums) v.fill(0);
    std::fill(a.SumAtx.begin(), a.SumAtx.end(), 0);
    std::fill(a.SumAty.begin(), a.SumAty.end(), 0);
    ReadStoreyAreas(run);
    // Collects the axial forces of the masonry walls by bottom storey, with their basement marks,
    // to find the highest basement storey after the loop.
    BasementWallShares shares;
    for (std::int32_t r = 1; r <= n; ++r) {
        const VM& wall = walls.Records[static_cast<std::size_t>(r)];
        const std::int32_t m = WallLineMember(wall);
        if (m <= 0) continue;
        common::SetElementMaterial(Model.BeamTable[m].MaterialNumber);
        if (MasonryMaterial(Model.BeamTable[m].MaterialNumber)) {
            const std::int32_t row = wall.Get(VM::DiaphragmRow);
            // StoreyRiskVerdict leaves out a storey whose count is zero here, so a row outside
            // 0..1111 goes uncounted instead of being written past the range.
            if (row >= 0 && row <= 1111) ++s.StoreyMasonryWallCount[static_cast<std::size_t>(row)];
            shares.Add(wall.Get(VM::BottomStorey), wall.Get(VM::AxialForce, 1), wall.Get(model::masonry_fields::BasementWallMark) != 0);
        }
        if (Model.BeamTable[m].V25 != 0) ++a.BcWallCount;
    }
    // StoreyRiskVerdict takes a storey as critical only when it lies above this one.
    s.MasonryShareStorey = shares.HighestBasementStorey(Model.StoreyCount);
}

}  // namespace

}  // namespace masonry_assessment

std::vector<MasonryReportLine> MasonryWallAssessmentLines(std::int32_t mode) {
    using namespace masonry_assessment;
    MasonryAssessmentState& a = MasonryAssessment;
    ++a.Runs;
    Run run;
    run.Mode = mode;
    run.Code = common::Materials.SeismicCodeIndex;
    // The masonry walls follow the risky-building rules on value 2 of the
    // option word alone, as the printed masonry chapters do.
    run.Risk = model::RiskyBuildingRules(Model) == 1;
    run.Existing = model::RetrofitProject(Model) == 1;
    run.ForceFactor = model::Options.ForceUnitFactor;
    run.StressFactor = model::Options.StressUnitFactor;
    run.Options = MasonryOptions();
    run.MinSizeCheck = model::NamedSettingValue("MasonryMinimumSizeCheck") == 1;
    run.DiaphragmMask = model::DiaphragmReductionMask(Model);
    // The per-row vectors have 100 elements with row 0 included, hence the cap at 99.
    run.Rows = std::min<std::int32_t>(common::NumberText.SeismicStoreyCount, 99);
    const std::int32_t count = MasonryPiers.MasonryWallCount;
    // Piers are numbered from 1, so one extra element is needed and element 0 stays unused. The
    // assignment also zeroes the shears and stiffnesses of an earlier run.
    a.WallK.assign(static_cast<std::size_t>(count) + 1, std::array<double, 7>{});
    run.PiersOfRow.assign(100, {});
    for (std::int32_t w = 1; w <= count; ++w) {
        const std::int32_t row = run.Pier(w).Storey;
        if (row >= 0 && row <= 99) run.PiersOfRow[static_cast<std::size_t>(row)].push_back(w);
    }
    const MasonryWallRecords walls = ReadMasonryWallRecords();
    // Run holds only a pointer to this local, so the records must outlive every step below and the
    // Run must not be kept after the return.
    run.Walls = &walls;
    SetUp(run, walls);
    RigidityCentre(run);
    a.Ra = MasonryBehaviourFactor(run);
    // Bit 2 marks the pure masonry building, whose storey forces are worked out and shared among
    // the piers here. On the design path of a mixed building ShearStressCheck takes the pier
    // shears from the analysis instead.
    if (model::BuildingClass.MasonryClass & 2) {
        SeismicForces(run);
        ShearDistribution(run);
    } else {
        MixedBuildingShares(run);
    }
    CheckLegend(run);
    // This condition must stay the same as RiskPath, by which ShearCapacityCheck picks its branch.
    // The axial check comes first because its failure marks decide which shears enter the failed
    // sums, and the storey verdict comes last because it reads those sums.
    if (run.Code > 5 && run.Risk) {
        AxialSlendernessCheck(run);
        ShearCapacityCheck(run);
        StoreyRiskVerdict(run);
    } else {
        // Has to come directly before ShearCapacityCheck, which prints the bottom frame of this
        // table and reuses the pier shears it may have set.
        ShearStressCheck(run);
        ShearCapacityCheck(run);
    }
    // Out is a member of a local object and would be copied without the explicit move.
    return std::move(run.Out);
}

void ReportMasonryWallAssessment(std::int32_t mode) {
    // Computed before the window is looked up, so the write-backs to tables and files happen even
    // when there is nothing to print to.
    const std::vector<MasonryReportLine> lines = MasonryWallAssessmentLines(mode);
    ZovMain* w = MainWindow();
    if (!w) return;
    ZovListLines out(w->ZovList1);
    WriteMasonryReportLines(out, lines);
}

}  // namespace virmon
