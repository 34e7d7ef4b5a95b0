/*
 * Computes storey drifts for four seismic cases, prints them as tables and collects the maxima and
 * status bits in the caller's DriftArguments. PrintStoreyDrift chooses between DriftTable, run
 * once per case, and the detailed irregularity report. DriftTable finds the lower end of the
 * member at each drift point, turns displacements into drifts and passes them to the engineering
 * checks. It computes the same values when printing is off. DisplacementFactor must be set before
 * the call, and the diaphragm results, drift points and open record files are read as shared
 * state.
 */
#include "dralip/chapters/seismic/storey_drift.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/fea/element_case_drifts.h"
#include "dralip/chapters/general/analysis_options.h"
#include "dralip/chapters/seismic/drift_irregularity_checks.h"
#include "dralip/chapters/seismic/seismic_inputs.h"
#include "dralip/chapters/seismic/seismic_joints.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/chapters/seismic/storey_point_displacement.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "engineering/seismic/drift_checks.h"
#include "engineering/seismic/seismic_joint_factor.h"
#include "model/project/project_model.h"
#include "model/results/buckling_records.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace dralip::seismic {

// Applied to storey displacements here, but not to finite-element member drifts, which already
// contain it.
double DisplacementFactor = 1.0;

namespace {

using model::Model;

const model::SeismicResultsState& Results() { return model::SeismicResults; }

// Bounding the count by the table size keeps every loop over rows inside the result arrays.
long RowCount() { return std::clamp<long>(Results().DiaphragmCount, 0, model::MaxDiaphragmRows); }
// The result lies between 0 and RowCount. Row 0 stands for no row below, and its level is read
// from entry 0 of the level table.
long Below(long r) { return r >= 0 && r <= model::MaxDiaphragmRows ? std::clamp<long>(Results().DiaphragmLinkA[r], 0, RowCount()) : 0; }
double RowLevel(long r) { return r >= 0 && r <= model::MaxDiaphragmRows ? Results().DiaphragmLevel[r] : 0.0; }

long PanelRecords() { return model::ResultFiles.PanelRecordCount; }

void MemberBottom(long member, long& row, double& level) { DriftMemberBottom(member, row, level); }

}  // namespace

namespace {

// The ".SWL" record of the wall panel of beam-table entry `beam` (its beam
// record names it); 0 when it has none.
long PanelWallRecord(long beam) {
    // The open test must come before the length is asked. Length divided by record size gives the
    // number of whole records, so a beam number past the end is not read.
    if (beam < 1 || !rt::Files.IsOpen(model::BeamFileNo) ||
        beam > rt::Files.LOF(model::BeamFileNo) / static_cast<long long>(model::BeamRecord::Size))
        return 0;
    model::BeamRecord b;
    rt::Get(model::BeamFileNo, beam, b);
    const long wall = b.Get(model::BeamRecord::PanelRecord);
    return wall >= 1 && wall <= PanelRecords() ? wall : 0;
}

// The seismic chapters number a column by itself (up to 10000) and a wall
// panel as 10000 + its panel number.
constexpr long PanelMemberBase = 10000;
bool IsPanelMember(long member) { return member > PanelMemberBase; }

// "P" and the panel's label, or the column letter and the column's label.
std::string VerticalMemberName(long member, const std::string& columnLetter) {
    if (IsPanelMember(member)) {
        // Member 10003 is beam-table entry 3; its label comes from that beam's number. An index
        // outside the table is labelled from number 0.
        const long beam = member - PanelMemberBase;
        return "P" + MemberLabel(beam <= 30001 ? Model.BeamTable[beam].Number : 0, Model.BeamDivisor);
    }
    return columnLetter + MemberLabel(member >= 1 && member <= 15001 ? Model.ColumnTable[member].Number : 0, Model.ColumnDivisor);
}

}  // namespace

// The label is set before any record is read, so it is there even when the base stays unknown. The
// base comes from the record's lower diaphragm row, or is worked out from the member tables when
// that row is 0.
void StoryMemberLabel(long member, std::string& label, long& levelIndex, double& baseLevel) {
    if (member == 0) return;
    model::VerticalMemberRecord r;
    bool read = false;
    label = VerticalMemberName(member, common::ElementLetter("S"));
    if (!IsPanelMember(member)) {
        if (member >= 1 && member <= model::ColumnRecordCount()) {
            rt::Get(model::ColumnFileNo, member, r);
            read = true;
        }
    } else {
        // A panel takes two steps: its beam record names the wall record, and that record holds
        // the lower row.
        if (const long wall = PanelWallRecord(member - PanelMemberBase); wall > 0) {
            rt::Get(model::PanelFileNo, wall, r);
            read = true;
        }
    }
    // Without its record the member's base is not known.
    if (!read) return;
    levelIndex = std::clamp<long>(r.Get(model::VerticalMemberRecord::SecondDiaphragmRow), 0, RowCount());
    baseLevel = RowLevel(levelIndex);
    if (levelIndex != 0) return;
    // A member standing in its own storey: a column's base is the lower of
    // its column line's lowest level and one member length below its
    // storey's level; a panel's lies its beam's depth (the panel's height)
    // below its storey's level.
    if (member < 10000) {
        const model::ColumnEntry& e = Model.ColumnTable[member];
        const long s = model::MemberStorey(e.Number, Model.ColumnDivisor);
        const long q = model::MemberInStorey(e.Number, Model.ColumnDivisor);
        const double top = RowLevel(s), length = r.Get(model::VerticalMemberRecord::Height);
        baseLevel = q >= 1 && q <= 10001 ? static_cast<double>(Model.NodeTable[q].V6) : 0.0;
        // With the storey at 6.0 and a length of 3.0, a line level of 4.0 leaves only 2.0, so the
        // base becomes 3.0. A line level of 0.0 leaves 6.0 and is kept.
        if (top - baseLevel < length) baseLevel = top - length;
        return;
    }
    // The depth is divided by 100 to match levels in metres: a depth of 280 under a storey at 6.0
    // puts the base at 3.2.
    const model::BeamEntry& b = Model.BeamTable[member - 10000];
    baseLevel = RowLevel(model::MemberStorey(b.Number, Model.BeamDivisor)) - b.Depth / 100.0;
}

// Drops the label and passes on the rest. DriftTable fills row and level with the row below
// beforehand and relies on them surviving when no record is found.
void DriftMemberBottom(long member, long& row, double& level) {
    std::string label;
    StoryMemberLabel(member, label, row, level);
}

namespace {

double PointDisplacement(bool y, long pointRow, long row, long point, long loadCase) {
    return y ? StoreyPointDisplacementY(pointRow, row, point, loadCase) : StoreyPointDisplacementX(pointRow, row, point, loadCase);
}

// With finite-element results: the drift of the member between its two end
// joints in the table's direction (already times the displacement factor).
double MemberDrift(bool y, long member, int loadCase) {
    double dx = 0, dy = 0;
    fea::ElementCaseDrifts(static_cast<double>(member), loadCase, dx, dy);
    return y ? dy : dx;
}

// A column's own length from the column table (top level less bottom level).
double ColumnLength(long column) {
    // A length of 0 for an unknown column leaves any positive height in DriftTable unchanged.
    if (column < 1 || column > 15001) return 0;
    const model::ColumnEntry& e = Model.ColumnTable[column];
    return static_cast<double>(e.V22) - static_cast<double>(e.V23);
}

double Member(bool y, long row, long point) {
    const auto& t = y ? DriftPoints.MembersY : DriftPoints.MembersX;
    // Member numbers are stored as doubles and converted by the callers; 0 means that the point
    // has no member.
    return row >= 0 && row <= model::MaxDiaphragmRows ? t[static_cast<std::size_t>(row)][static_cast<std::size_t>(point)] : 0.0;
}

// Each text is 10 characters wide to fit the last table column. DriftTable compares the result
// with "ISOLATOR  ", blanks included, so the two strings must stay equal.
std::string KindText(long i, double basement) {
    const long k = std::clamp<long>(Results().DiaphragmStorey[i], 0, 99);
    const long n = std::clamp<long>(Model.StoreyCount, 0, 99);
    // A positive setting names the top storey, otherwise the last storey is the top. With 6
    // storeys and a setting of 5, and levels well above the load level, storey 5 prints as top,
    // storey 6 as elevator and storey 4 as normal. Without the setting no storey can be the
    // elevator one.
    const long top = Model.Setting4_7 > 0 ? std::min<long>(Model.Setting4_7, 99) : n;
    const auto level = [](long s) { return Model.StoreyTable[s].Level; };
    // Compared by level rather than by number. A storey at or just above the load level also takes
    // this branch, even if it is the top one.
    if (level(k) < level(top) || level(k) <= Model.SeismicLoadLevel + 0.1) {
        if (i == ChapterInputs.IsolationStorey && ChapterInputs.IsolatorColumnCount > 0) return "ISOLATOR  ";
        if (static_cast<float>(RowLevel(i)) > basement) return common::LangText("Normal kat", "Normal sto");
        return common::LangText("Bodrum kat", "Basement  ");
    }
    if (k > top && k == n) return common::LangText("Asansör k.", "Elevator  ");
    return common::LangText("Üst kat   ", "Top story ");
}

bool IsolationRow(long i) { return i == ChapterInputs.IsolationStorey && ChapterInputs.IsolatorColumnCount > 0; }

// PrintStoreyDrift tests the same three codes in its own sdsCode, so the two lists have to agree.
bool UsesSds() {
    const int code = model::Options.SeismicCodeIndex();
    return code == 6 || code == 8 || code == 9;
}

// Kept together because a table that runs over a page is closed with Bottom and opened again with
// the other three.
struct TableHead {
    std::string Top, Header, Separator, Bottom;
};

TableHead HeadOf(bool y) {
    const int code = model::Options.SeismicCodeIndex();
    const bool euro = code == 2;
    // Widths between the borders, matching the row texts in DriftTable. 18 is a 10-wide drift plus
    // the 8 characters of DriftMemberLabel, 10 for the ratio is 8 digits plus a 2-character mark,
    // and 11 is a blank plus the storey kind. The short form's 16 is 12 digits, the mark and 2
    // blanks.
    const std::initializer_list<int> full = {6, 18, 18, 10, 7, 7, 10, 10, 11}, short6 = {6, 18, 18, 10, 16, 11};
    TableHead h;
    h.Top = "  " + (euro ? TopRule(short6) : TopRule(full));
    h.Separator = "  " + (euro ? SeparatorRule(short6) : SeparatorRule(full));
    h.Bottom = "  " + (euro ? BottomRule(short6) : BottomRule(full));
    if (euro) {
        h.Header = y ? common::LangText("  ¡  Kat ¡   ôY düst(m)     ¡   ôY dalt(m)     ¡  ôY ort  ¡  v.ôy/h<0.005  ¡  kat tipi ¡",
                                        "  ¡ Story¡   ôY dtop(m)     ¡   ôY dbot(m)     ¡  ôY ort  ¡  v.ôy/h<0.005  ¡story type ¡")
                     : common::LangText("  ¡  Kat ¡   ôX düst(m)     ¡   ôX dalt(m)     ¡  ôX ort  ¡  v.ôx/h<0.005  ¡  kat tipi ¡",
                                        "  ¡ Story¡   ôX dtop(m)     ¡   ôX dbot(m)     ¡  ôX ort  ¡  v.ôx/h<0.005  ¡story type ¡");
        return h;
    }
    // The ratio cell covers bytes 75 to 84, and the replacements below overwrite part or all of it
    // with text of equal length. Changing the wording before that cell would shift those
    // positions.
    h.Header = y ? common::LangText("  ¡  Kat ¡   ôY düst(m)     ¡   ôY dalt(m)     ¡  ôY ort  ¡  nbi  ¡  nki  ¡  ôy/h    ¡   éi     ¡  kat tipi ¡",
                                    "  ¡ Story¡   ôY dtop(m)     ¡   ôY dbot(m)     ¡  ôY ort  ¡  nbi  ¡  nki  ¡  ôy/h    ¡   éi     ¡story type ¡")
                 : common::LangText("  ¡  Kat ¡   ôX düst(m)     ¡   ôX dalt(m)     ¡  ôX ort  ¡  nbi  ¡  nki  ¡  ôx/h    ¡   éi     ¡  kat tipi ¡",
                                    "  ¡ Story¡   ôX dtop(m)     ¡   ôX dbot(m)     ¡  ôX ort  ¡  nbi  ¡  nki  ¡  ôx/h    ¡   éi     ¡story type ¡");
    // The header texts are single bytes in the report font: positions count bytes.
    if (code == 5) h.Header.replace(76, 6, y ? "R·ôy/h" : "R·ôx/h");
    else if (UsesSds()) h.Header.replace(75, 10, y ? "è·R/I·ôy/h" : "è·R/I·ôx/h");
    return h;
}

std::string Mark(bool fails) { return fails ? " ñ" : " ò"; }

// One table: the rows of case c (1, 2 X; 3, 4 Y); their texts in print mode.
void DriftTable(DriftArguments& a, int c, bool first) {
    // The row loop runs upward while the table prints from the top down, so the row texts are
    // stored first and printed after the loop.
    const bool y = c >= 3;
    const long N = RowCount();
    const int code = model::Options.SeismicCodeIndex();
    const double basement = y ? Model.Setting7_6 : Model.SeismicLoadLevel;
    const double D = DisplacementFactor;
    const double f = y ? a.AmplificationY : a.AmplificationX;
    const double limit = y ? a.DriftLimitY : a.DriftLimitX;
    const bool print = a.Mode == 0;
    const TableHead head = HeadOf(y);
    if (print) {
        Engine.LineY += 5;
        const double room = 3.0 * static_cast<double>(N) + 21;
        // A table normally moves to a new page when its estimated height does not fit. The first
        // one moves only if fewer than 100 units are left as well: with 40 rows the room is 141,
        // so at 120 units left the first table still starts here and a later one does not.
        if (Engine.LineY > Engine.UsablePageHeight - room && (!first || Engine.LineY > Engine.UsablePageHeight - 100)) PrintPageHeader(1);
        static const char* const titles[4][2] = {{"    X YÖNÜ  (+%5)", "    X DIR.  (+%5)"},
                                                 {"    X YÖNÜ  (-%5)", "    X DIR.  (-%5)"},
                                                 {"    Y YÖNÜ  (+%5)", "    Y DIR.  (+%5)"},
                                                 {"    Y YÖNÜ  (-%5)", "    Y DIR.  (-%5)"}};
        std::string title = common::LangText(titles[c - 1][0], titles[c - 1][1]);
        if (AnalysisInputs.ExistingBuilding == 1 || model::ResultFiles.FeaResultsFlag == 1.0f) {
            const std::size_t at = title.find("(+%5)") != std::string::npos ? title.find("(+%5)") : title.find("(-%5)");
            // Five characters replace five, so the title keeps its length; the sign is read from
            // the text being replaced.
            if (at != std::string::npos) title.replace(at, 5, title[at + 1] == '+' ? "(+)  " : "(-)  ");
        }
        Line(Converted(Converted(title)));
        Line(Converted(head.Top));
        Line(Converted(head.Header));
        Line(Converted(head.Separator));
    }
    // A row that is skipped leaves an empty string here, and the print loop passes over it.
    std::vector<std::string> rows(static_cast<std::size_t>(N) + 1);
    // One entry beyond the last row stays 0 and starts the sum from the top. Forces 30, 20 and 10
    // on rows 1 to 3 give shears 60, 30 and 10.
    std::vector<double> shear(static_cast<std::size_t>(N) + 2, 0.0);
    for (long i = N; i >= 1; --i) shear[static_cast<std::size_t>(i)] = shear[static_cast<std::size_t>(i) + 1] + (y ? Results().DesignForceY[i] : Results().DesignForceX[i]);
    const bool fea = model::ResultFiles.FeaResultsFlag == 1.0f;
    for (long i = 1; i <= N; ++i) {
        const double v = shear[static_cast<std::size_t>(i)];
        const double p = DriftPoints.VerticalLoad[static_cast<std::size_t>(i)];
        // Drift points are numbered 1 and 2, so entry 0 of these arrays is unused. The row below
        // serves as the lower end until a member gives another, as one spanning two storeys does.
        long low[3] = {0, Below(i), Below(i)};
        double lev[3] = {0, RowLevel(Below(i)), RowLevel(Below(i))}, h[3] = {0, 0, 0}, d[3] = {0, 0, 0};
        long m[3] = {0, 0, 0};
        for (int pt = 1; pt <= 2; ++pt) {
            m[pt] = static_cast<long>(Member(y, i, pt));
            if (m[pt] > 0) MemberBottom(m[pt], low[pt], lev[pt]);
            h[pt] = RowLevel(i) - lev[pt];
            // Finite-element results: a column's end is never closer than its own length.
            if (fea && m[pt] > 0 && m[pt] < 10000) {
                const double length = ColumnLength(m[pt]);
                if (static_cast<float>(h[pt]) < length) h[pt] = length;
            }
        }
        const double hm = (h[1] + h[2]) / 2;
        // A row without height has no drift ratio and is left out of both the table and the
        // maxima.
        if (hm == 0) continue;
        // Without finite-element results, the same point of row i is evaluated at row i and at the
        // member's lower row, and the absolute difference is scaled by D. The lower ends must
        // therefore be settled before this loop.
        for (int pt = 1; pt <= 2; ++pt)
            d[pt] = fea ? MemberDrift(y, m[pt], c) : D * std::fabs(PointDisplacement(y, i, i, pt, c) - PointDisplacement(y, i, low[pt], pt, c));
        engineering::DriftRowInput in;
        in.Drift1 = d[1];
        in.Drift2 = d[2];
        in.Height1 = h[1];
        in.Height2 = h[2];
        in.BothElements = m[1] > 0 && m[2] > 0;
        in.Weight = p;
        in.Shear = v;
        // The half-unit margin applies to this input only; the maxima below compare the level with
        // the basement directly.
        in.AboveBase = RowLevel(i) > basement + 0.5;
        in.Factor = f;
        in.Importance = engineering::SpectrumImportanceFactor(Model);
        in.Code = code;
        in.NewCodeFlag = UsesSds() ? 1 : 0;
        const engineering::DriftRow row = engineering::StoreyDriftRow(in, engineering::PrintedDriftRatio);
        const double mean = row.MeanDrift, theta = row.Theta, etaB = row.Eta, ratio = row.Ratio;
        const float levelSingle = static_cast<float>(RowLevel(i));
        double& largestTheta = y ? a.LargestStabilityY : a.LargestStabilityX;
        // The stability maximum is kept per direction, without basement rows and the isolation
        // row. The torsion maximum is shared by both directions and leaves out only the basement.
        if (theta > largestTheta && levelSingle > basement && i != ChapterInputs.IsolationStorey) largestTheta = theta;
        if (etaB > a.LargestTorsion && levelSingle > basement) a.LargestTorsion = etaB;
        if (!IsolationRow(i)) {
            // The bit is or-ed in, so findings from other cases or from the caller remain.
            // Basement rows are tested too; only an active isolation row is exempt.
            if (ratio > limit) a.DriftStatus |= 2;
            double& largest = y ? a.LargestDriftY : a.LargestDriftX;
            if (ratio > largest) largest = ratio;
        }
        double etaK = 0;
        // With no row above, the stiffness coefficient stays 0 and cannot set the status.
        long up = Results().DiaphragmLinkB[i];
        if (up > N) up = 0;
        if (levelSingle > basement && up > 0) {
            // The row above is measured the same way as row i, so that two mean drifts and two
            // mean heights can be compared.
            long lu[3] = {0, Below(up), Below(up)};
            double du[3] = {0, 0, 0};
            for (int pt = 1; pt <= 2; ++pt) {
                const long u = static_cast<long>(Member(y, up, pt));
                double unused = 0;
                if (u >= 1 && u <= model::ColumnRecordCount()) MemberBottom(u, lu[pt], unused);
                du[pt] = fea ? MemberDrift(y, u, c) : D * std::fabs(PointDisplacement(y, up, up, pt, c) - PointDisplacement(y, up, lu[pt], pt, c));
            }
            // The mean of the two point heights: a row at 9.0 with lower ends at 6.0 and 5.0 gives
            // (18 - 6 - 5) / 2 = 3.5.
            const double hu = (2 * RowLevel(up) - RowLevel(lu[1]) - RowLevel(lu[2])) / 2;
            const engineering::StiffnessIrregularity k = engineering::StiffnessCoefficient(code, mean, hm, (du[1] + du[2]) / 2, hu);
            etaK = k.Eta;
            // The limit is returned with the coefficient because both are obtained for the chosen
            // code.
            if (etaK > k.Limit) a.StiffnessStatus |= 2;
        }
        // All maxima and status bits are set before this point, so a compute-only run returns the
        // same values as a printed one.
        if (!print) continue;
        const std::string kind = KindText(i, basement);
        // Copies for display: an isolator row prints zeros while the collected values stay as
        // computed.
        double shownMean = mean, shownEtaB = etaB, shownEtaK = etaK, shownRatio = ratio, shownTheta = theta;
        if (kind == "ISOLATOR  ") shownMean = shownEtaB = shownEtaK = shownRatio = shownTheta = 0;
        const std::string label = common::StoreyRowLabel(i, 6);
        if (code == 2)
            rows[static_cast<std::size_t>(i)] = "  ¡" + label + "¡" + FieldNum(d[1], 10, 7) + DriftMemberLabel(m[1]) + "¡" + FieldNum(d[2], 10, 7) +
                                                DriftMemberLabel(m[2]) + "¡" + FieldNum(shownMean, 10, 7) + "¡" + FieldNum(shownRatio, 12, 5) +
                                                Mark(shownRatio > limit) + "  ¡ " + kind + "¡";
        else
            rows[static_cast<std::size_t>(i)] = "  ¡" + label + "¡" + FieldNum(d[1], 10, 7) + DriftMemberLabel(m[1]) + "¡" + FieldNum(d[2], 10, 7) +
                                                DriftMemberLabel(m[2]) + "¡" + FieldNum(shownMean, 10, 7) + "¡" + FieldNum(shownEtaB, 6, 2) + " ¡" +
                                                FieldNum(shownEtaK, 6, 2) + " ¡" + FieldNum(shownRatio, 8, 5) + Mark(shownRatio > limit) + "¡" +
                                                FieldNum(shownTheta, 8, 5) + Mark(shownTheta > a.StabilityLimit) + "¡ " + kind + "¡";
    }
    if (!print) return;
    for (long i = N; i >= 1; --i) {
        // Shares the line table with the diaphragm chart and overwrites what is there; rows past
        // 5000 all go to the last entry.
        Engine.ReportTextLines[std::min<long>(i, 5000)] = rows[static_cast<std::size_t>(i)];
        if (!rows[static_cast<std::size_t>(i)].empty()) Line(Converted(rows[static_cast<std::size_t>(i)]));
        // No break after the lowest row, since it would open a new table head with nothing under
        // it.
        if (PastPageBottom(15) && i > 1) {
            Line(Converted(head.Bottom));
            PrintPageHeader(1);
            Line(head.Top);
            Line(head.Header);
            Line(head.Separator);
        }
    }
    Line(Converted(head.Bottom));
    WriteTextLine("");
}

// The worked example of case 1 for storey rows 1 and 2.
void WorkedExample() {
    // Uses the same displacement functions as the tables, with case 1 in the X direction, and
    // prints each term of the sum.
    const model::SeismicResultsState& s = Results();
    const double D = DisplacementFactor;
    const auto G = [](double v) { return common::FormatNum(v, "#0.#######"); };
    const auto H = [](double v) { return common::FormatNum(v, "###.0#"); };
    if (RowCount() < 1) return;
    // Returns the member's name and sets lower through StoryMemberLabel. Without a member the name
    // is empty and lower keeps the value it was given.
    const auto label = [](long row, long point, long& lower) {
        const long m = static_cast<long>(Member(false, row, point));
        std::string name;
        double level = 0;
        if (m > 0) StoryMemberLabel(m, name, lower, level);
        return name;
    };
    for (int pt = 1; pt <= 2; ++pt) {
        long lower = 0;
        const std::string name = label(1, pt, lower);
        // Every displacement shown times D, so that the printed equation holds.
        const double sp = D * StoreyPointDisplacementX(1, 1, pt, 1);
        Line(Converted(common::LangText(pt == 1 ? "    1. kat X düst = " : "    1. kat X dalt = ", pt == 1 ? "    1. sto X dtop = " : "    1. sto X dbot = ") +
                       G(D * s.SeismicDisp[1][1]) + " + " + G(D * s.SeismicRot[1][1]) + " × (" + H(DriftPoints.Y[1][static_cast<std::size_t>(pt)]) +
                       " - " + H(s.CentreY[1]) + ")=" + G(sp) + "  (" + name + ")"));
    }
    // The second example needs both a second storey and a second diaphragm row, as entry 2 of the
    // tables is read.
    if (Model.StoreyCount <= 1 || RowCount() < 2) return;
    for (int pt = 1; pt <= 2; ++pt) {
        long lower = Below(2);
        const std::string name = label(2, pt, lower);
        // The point of row 2 is also evaluated at the member's lower row, which need not be row 1.
        // With sp = 0.0120 and bp = 0.0050 the line ends in 0.0070. The sign is kept here, while
        // the tables print absolute values.
        const double sp = D * StoreyPointDisplacementX(2, 2, pt, 1), bp = D * StoreyPointDisplacementX(2, lower, pt, 1);
        Line(Converted(common::LangText(pt == 1 ? "    2. kat X düst = " : "    2. kat X dalt = ", pt == 1 ? "    2. sto X top  = " : "    2. sto X dbot = ") +
                       G(D * s.SeismicDisp[1][2]) + " + " + G(D * s.SeismicRot[1][2]) + " × (" + H(DriftPoints.Y[2][static_cast<std::size_t>(pt)]) +
                       " - " + H(s.CentreY[2]) + ") - " + G(bp) + " = " + G(sp - bp) + "  (" + name + ")"));
    }
}

}  // namespace

std::string DriftMemberLabel(long member) {
    // The drift tables letter their members "S" and "P" in either language.
    const std::string label = VerticalMemberName(member, "S");
    // Always 8 characters: "S12" gets four blanks in front, and a label longer than 7 loses its
    // end. The table borders depend on this.
    return "»" + (label.size() < 7 ? std::string(7 - label.size(), ' ') + label : label.substr(0, 7));
}

// Only the stability maxima start from 0. Torsion, drift and status build on what the caller
// passes in, so they can gather several runs.
void PrintStoreyDrift(DriftArguments& a) {
    const int code = model::Options.SeismicCodeIndex();
    a.LargestStabilityX = a.LargestStabilityY = 0;
    // Written into the caller's structure, so the replaced limits remain after the call.
    if (code == 2) a.DriftLimitX = a.DriftLimitY = 0.005;
    // The example explains drifts as differences of storey displacements, which finite-element
    // runs do not use.
    if (a.Mode == 0 && model::ResultFiles.FeaResultsFlag == 0) WorkedExample();
    // Under the older codes the detailed irregularity report, when chosen,
    // takes the four tables' place (it prints its own tables, so a run that
    // only computes keeps to the four tables' values).
    const bool sdsCode = code == 6 || code == 8 || code == 9;
    if (a.Mode == 0 && Engine.IrregularityReportDetail != 0 && !sdsCode) {
        // This branch merges the report's findings into the same status bits and maxima as the
        // tables. It sets no stability values, so those stay at 0.
        DriftIrregularityResults detail;
        PrintDriftIrregularityChecks(detail, a.DriftLimitX);
        if (detail.DriftExceeded) a.DriftStatus |= 2;
        if (detail.SoftStoreyFound) a.StiffnessStatus |= 2;
        a.LargestTorsion = std::max(a.LargestTorsion, detail.MaxTorsionRatio);
        // The report keeps one largest drift ratio, of all four cases; it is
        // returned in the X ratio only, the Y ratio keeps what the caller gave.
        a.LargestDriftX = std::max(a.LargestDriftX, detail.MaxDriftRatio);
    } else {
        // Cases 1 and 2 are X, 3 and 4 are Y; the first table has the looser page rule.
        for (int c = 1; c <= 4; ++c) DriftTable(a, c, c == 1);
    }
    // Called in compute-only runs too, with the mode passed on.
    if (code == 5 || code == 6) PrintSeismicJoints(a.Mode);
}

}  // namespace dralip::seismic
