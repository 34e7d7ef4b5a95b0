// The member rows of a storey pass: per column and wall panel of the storey
// its section values, shear capacity, shear demands, class and confinement,
// then per seismic direction its N, moment ratio and drift against the
// limits of its class, the storey's shear sums and the printed rows.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/joints/joint_settings.h"
#include "dralip/chapters/risk/balanced_column_shear.h"
#include "dralip/chapters/risk/risk_chapter_state.h"
#include "dralip/chapters/risk/risk_lines.h"
#include "dralip/chapters/risk/risk_member_index.h"
#include "dralip/chapters/risk/risk_sections.h"
#include "dralip/chapters/shear_punching/wall_shear_factors.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/office_export/risk_form_state.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/performance/linear/member_capacity_balance.h"
#include "dralip/plan/column_shear_section.h"
#include "engineering/risk/bar_diameter_slots.h"
#include "engineering/risk/column_risk_check.h"
#include "engineering/risk/risk_wall_height.h"
#include "engineering/risk/risk_limits.h"
#include "engineering/risk/risk_row_forces.h"
#include "engineering/risk/wall_panel_shear.h"
#include "engineering/seismic/storey_point_displacement.h"
#include "model/passes/member_preparation.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/critical_height_option.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace risk {

// Direction rows printed since the last heading. Zero tells MemberRows that the heading's own
// lower line already closes the space above, so no separator is drawn.
std::int32_t MemberTableRows = 0;

namespace {

using common::FieldNum;
using common::FormatNum;
using common::LangText;
using dralip::Engine;
using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using BR = model::BeamRecord;
namespace er = engineering::risk;

// The heading's cells, and the cells of the member rows (left cells,
// direction, N, shear, class, n, tau, m, drift).
constexpr std::initializer_list<int> HeadCells = {10, 8, 22, 9, 10, 28, 17};
// Both lists must give the same total width: 104 + 6 inner borders + 2 edges for the heading and
// 102 + 8 + 2 for the rows, 112 each. The padding numbers in MemberRows, MiddleCells and the
// reinforcement rows repeat these widths, so a changed cell has to be changed there too.
constexpr std::initializer_list<int> RowCells = {7, 2, 8, 20, 1, 9, 10, 28, 17};
// Whether the member printed last had note rows, which have no cell borders on their right part;
// it decides the shape of the next separator.
bool PreviousNote = false;

// Rounds halves away from zero, so 2.5 prints as 3, and drops the leading blank of the number
// text.
std::string Whole(double v) { return rt::LTrim(rt::Str(static_cast<std::int64_t>(std::lround(v)))); }

// Reads the material chosen last, so SetElementMaterial must have been called for the member
// before this is asked.
bool Masonry() { return common::Materials.CurrentSteelClass == 6 || common::Materials.CurrentSteelClass == 8; }

// A zero divisor gives 0, so a member without capacity prints 0.00 here; whether a limit is
// exceeded is read from the row's own flags, not from this number.
double Ratio(double a, double b) { return b != 0 ? a / b : 0.0; }

// The values of one member the direction rows read.
struct MemberValues {
    bool Wall = false;         // a shear-wall panel
    std::int32_t WallFlag = 0; // 0 column section, 1 wall section along X, 2 along Y
    std::int32_t Orientation = 0;
    // ShearClass counts from 1 and is printed as a letter, 1 as A and 2 as B.
    std::int32_t Confined = 0, ShearClass = 1;
    double Ac = 0, DimX = 0, DimY = 0, Fck = 0, Fctk = 0, Fyk = 0;
    double LegsX = 2, LegsY = 2, AshX = 0, AshY = 0, Phi = 0, S = 25, Sc = 0;
    double VrX = 0, VrY = 0, Hw = 0, Lw = 0;
    // The arrays of five are indexed by direction row, 1 to 4 for -X, +X, -Y, +Y; entry 0 stays
    // unused.
    std::array<double, 5> Ve{};
    std::array<er::RiskRowForces, 5> Forces{};  // a wall's N, demand and capacity moments of each direction
    std::array<double, 5> Drift{};
    double Height = 0;
    std::array<er::ColumnRiskRow, 5> Rows{};  // the direction rows 1..4
    bool Note = false;
    // The first cell of each direction row, with its left border included; entries 1 to 4 are
    // used.
    std::string Left[5];
    std::string Reinforcement;
    std::string NoteRow2;  // a note member's second row: the jacket column
};

// Closes the table, turns the page and repeats the heading, so that a member's rows can run over
// two pages with both parts framed. The text file has no pages and returns at once.
void PageBreakInTable(double back) {
    if (TextOutput() || Engine.LineY <= Engine.UsablePageHeight - 25) return;
    RiskFrameLine(MemberTableBottom());
    dralip::PrintPageHeader(0);
    // Lifts the repeated heading by the caller's amount, 3 for a wall panel and 5 for a column.
    Engine.LineY -= back;
    MemberTableHeader();
}

// The direction rows, the sums and the reinforcement row of one member.
void MemberRows(MemberValues& v, std::int32_t member) {
    RiskChapterState& r = Risk;
    bool anyM = false, anyD = false;
    // Every member but the first one under a heading opens with the member
    // separator; a heading repeated inside a member's rows does not make
    // the next member the first.
    if (MemberTableRows > 0) {
        // The plain separator has a cross at every inner border; the lines below bend those
        // crosses where the member above or below is a note without cells.
        std::string sep = RiskFrame("Ã", "Å", "´", RowCells);
        const char* with = nullptr;
        // Two notes in a row need a plain line, a note under ordinary rows a tee pointing up, and
        // ordinary rows under a note a tee pointing down.
        if (v.Note) with = PreviousNote ? "Ä" : "Á";
        else if (PreviousNote) with = "Â";
        if (with != nullptr) {
            // The first 13 characters hold the left edge and the borders at 8 and 11, which note
            // rows have as well, so those crosses stay and only the later ones are replaced.
            std::string head = sep.substr(0, 13), rest = sep.substr(13);
            for (std::size_t p = rest.find("Å"); p != std::string::npos; p = rest.find("Å", p + 1)) rest.replace(p, 1, with);
            sep = head + rest;
        }
        RiskFrameLine(sep);
    }
    // Set only after the separator is built, which still needs the value of the member before.
    PreviousNote = v.Note;
    // The bottom line is built here for its length alone: note rows are padded to one character
    // less and then closed with the right border.
    const std::string bottom = MemberTableBottom();
    const std::size_t width = bottom.size();
    static const char* directions[] = {"", "¡-X", "¡+X", "¡-Y", "¡+Y"};
    for (int d = 1; d <= 4; ++d) {
        // Checked before each direction row, not once per member; a heading printed here sets
        // MemberTableRows to 0 and the increment below makes it nonzero again.
        PageBreakInTable(v.Wall ? 3 : 5);
        ++MemberTableRows;
        const std::size_t i = static_cast<std::size_t>(d);
        std::string line = v.Left[d] + directions[d];
        if (v.Note) {
            static const char* tr[] = {"", "RBTY 4.3.5.a maddesi nedeniyle, mantolanan kolon donatıları ihmal edilecektir.", "",
                                       "Mantolanan kolonda Mr=0 alınacaktır. Manto Mr, 0.9 ile çarpılacaktır.",
                                       "Ve kesme hesabında, sadece manto donatıları alınacaktır."};
            static const char* en[] = {"", "Due to the article, jacketed column reinforcements will be neglected.", "",
                                       "Mr=0 will be taken in the jacketed column. Mantle Mr will be multiplied by 0.9.",
                                       "Ve in the shear calculation, only the jacket reinforcements will be taken."};
            // Row 2 names the jacket column and so comes from the member; the other rows are fixed
            // texts, row 2 of both lists being empty for that reason.
            std::string note = d == 2 ? v.NoteRow2 : LangText(tr[d], en[d]);
            line += "¡  " + note;
            RiskLine(common::PadRight(line, static_cast<long>(width) - 1) + "¡", 8, 0);
            // A note member leaves the loop here, so its shears do not enter the storey sums, it
            // cannot become the largest ratio, and anyM and anyD stay false.
            continue;
        }
        const er::ColumnRiskRow& w = v.Rows[i];
        const double N = w.N, md = w.Moment, mr = w.Capacity, mm = w.M, nu = w.Nu, V = w.Ve, Vr = w.Vr, tau = w.Tau, dh = w.Drift;
        const er::RiskLimits& lim = w.Limits;
        const bool overM = w.OverMoment, overD = w.OverDrift;
        // Adds this row to the storey's totals, so it must run exactly once per direction of each
        // member; printing a row twice would count its shear twice.
        er::AddRowShears(w, d, {r.StoreyShearTotal.data(), r.ExceedingShearAny.data(), r.ExceedingShearDrift.data()});
        anyM = anyM || overM;
        anyD = anyD || overD;
        // A limit of 100 marks a row judged without a moment ratio, so its m must not compete for
        // the largest. Outside the 2019 rules only pass 1 counts. The comparison is strict, so of
        // two equal ratios the member printed first is kept.
        if (lim.MomentLimit < 100 && static_cast<float>(mm) > r.LargestRatio && (r.Rules2019 || r.PassIndex == 1)) {
            r.LargestRatio = static_cast<float>(mm);
            r.LargestRatioMember = member;
        }
        // The unit factors touch the printed numbers only; ratios, limits and sums stay in the
        // units of the calculation.
        const float F = model::Options.ForceUnitFactor, M = common::NumberText.MomentUnitFactor;
        line += "¡" + FieldNum(N * F, 8, 2) + "¡";
        line += common::PadRight(FormatNum(V * F, "######0.00") + "/" + FormatNum(Vr * F, "######0.00") + "=" + FormatNum(Ratio(V, Vr), "##0.00"), 20) +
                "¡" + std::string(1, static_cast<char>(64 + v.ShearClass)) + "¡";
        line += FieldNum(nu, 8, 3) + " ¡" + FieldNum(tau, 9, 3) + " ¡";
        // The second pass of the older rules prints a dash instead of the moment ratio; 13 blanks,
        // the dash and 14 blanks fill the 28 wide cell.
        if (!r.Rules2019 && r.PassIndex == 2) {
            line += std::string(13, ' ') + "Ä" + std::string(14, ' ') + "¡";
        } else if (lim.MomentLimit == 100) {
            line += common::PadRight(r.Rules2019 ? " às > 0.4, (ë/h) <0.0075" : " às > 0.5, (ë/h) <0.0075", 26) + " ò" + "¡";
        } else {
            // The sign and the mark come from the row's flag and not from the rounded text. A
            // moment of 120 against 80 prints 1.50, and under a limit of 2.60 it gets "<". The
            // parts are 20 + 1 + 5 + 2 = 28 wide.
            line += common::PadRight(FormatNum(md * M, "######0.00") + "/" + FormatNum(mr * M, "######0.00") + "=" + FormatNum(mm, "##0.00"), 20) +
                    (overM ? ">" : "<") + FieldNum(lim.MomentLimit, 5, 2) + (overM ? " ñ" : " ò") + "¡";
        }
        // The drift and its limit take 15 characters and the mark 2, the 17 of the last cell.
        line += common::PadRight(FormatNum(dh, "#0.0#####") + (overD ? ">" : "<") + FieldNum(lim.DriftLimit, 6, 4), 15) + (overD ? " ñ" : " ò") + "¡";
        RiskLine(line);
    }
    if (!v.Note) {
        // A member counts once however many of its four directions are over, so these are counts
        // of members and not of rows.
        r.MomentExceedCount += anyM ? 1 : 0;
        r.DriftExceedCount += anyD ? 1 : 0;
        RiskLine(v.Reinforcement);
    } else {
        // A note member keeps only the start of its reinforcement row, the section type and the
        // material; the rest is blank up to the right border.
        RiskLine(common::PadRight(v.Reinforcement.substr(0, 12), static_cast<long>(width) - 1) + "¡");
    }
}

// Diameter 8 at spacing 20 gives "8/20". A closer spacing of 10 adds ":10" after the hoop or end
// zone word.
std::string StirrupText(double phi, double s, double sc, bool wall) {
    std::string t = LangText("¡  Etriye¡í", "¡ Stirrup¡í") + Whole(phi) + "/" + Whole(s);
    // A confined spacing below 1 counts as not entered, and one no closer than the ordinary
    // spacing as no confinement: with s 20, an sc of 20 or 0 gives the "not" text.
    const bool none = sc >= s || sc < 1;
    if (wall) t += none ? LangText(" Başlık yok", " EndZone not") : LangText(" Başlık:", "EndZone:") + Whole(sc);
    else t += none ? LangText(" Sargı yok", " Hoops not") : LangText(" Sargı:", " Hoops:") + Whole(sc);
    return t;
}

std::string MiddleCells(const MemberValues& v) {
    // The cells are 9, 10 and 28 wide, so their borders continue those of n, tau and m in the
    // direction rows above.
    std::string t = LangText(" X kol:", " X rod:") + FieldNum(v.LegsX, 2, 0) + LangText("¡  Y kol:", "¡  Y rod:") + FieldNum(v.LegsY, 2, 0) + "¡" +
                    "Ash=" + FieldNum(v.AshX, 5, 2) + "/" + FieldNum(v.AshY, 5, 2);
    // The Hw/Lw text is 7 + 5 + 1 = 13 characters, the same 13 that an ordinary column fills with
    // blanks.
    if (v.WallFlag != 0) t += " Hw/Lw=" + FieldNum(Ratio(v.Hw, v.Lw), 5, 2) + " ¡";
    else t += std::string(13, ' ') + "¡";
    return t;
}

// A section's two bar groups as "2×count ødiameter". A wall leaves out an
// empty first group (and its " + "); a column always writes its first group.
std::string PairBars(double n1, double d1, double n2, double d2, bool wall) {
    std::string t;
    // Counts of 4 and 2 with diameters 16 and 12 give "2×4ø16 + 2×2ø12". A wall with no first
    // group gives "2×2ø12", while a column would begin with "2×0ø0 + ".
    if (!wall || (n1 > 0 && d1 > 0)) t = "2×" + Whole(n1) + "ø" + Whole(d1);
    if (n2 > 0) t += (t.empty() ? "" : " + ") + std::string("2×") + Whole(n2) + "ø" + Whole(d2);
    return t;
}

// The drift of each direction: the move of the member's top storey against
// its bottom storey at its plan point.
void MemberDrifts(MemberValues& v, const VM& rec) {
    const double x = rec.Get(VM::PlanX), y = rec.Get(VM::PlanY);
    // The two diaphragm rows name the storeys at the member's ends; the same plan point is used at
    // both, so the difference is taken along a vertical line.
    const std::int32_t top = rec.Get(VM::DiaphragmRow), bottom = rec.Get(VM::SecondDiaphragmRow);
    v.Height = rec.Get(VM::Height);
    for (int d = 1; d <= 4; ++d) {
        const bool alongX = d <= 2;
        // Each row has its own load case, so -X and +X can give different drifts although both
        // read the X displacement.
        const int quake = er::RiskRowLoadCase(d);
        const double u1 = alongX ? engineering::seismic::StoreyPointDisplacementX(x, y, top, quake)
                                 : engineering::seismic::StoreyPointDisplacementY(x, y, top, quake);
        const double u2 = alongX ? engineering::seismic::StoreyPointDisplacementX(x, y, bottom, quake)
                                 : engineering::seismic::StoreyPointDisplacementY(x, y, bottom, quake);
        // Only the size counts: moves of 12 and 9 give 3, and so do -12 and -9.
        v.Drift[static_cast<std::size_t>(d)] = std::fabs(u1 - u2);
    }
}

// The shear demands of a wall panel from its own record: the earthquake
// factor the smaller of Ce and R / 2 under both rule editions.
void PanelShearDemands(MemberValues& v, const VM& rec) {
    const model::ProjectModel& m = model::Model;
    // The last argument is a fixed false and not Rules2019, which is what keeps the factor the
    // same under both editions.
    v.Ve = er::RecordShearDemands(rec, m.LiveLoadFactor, er::WallShearFactor(RiskForceMultiplierX, m.BehaviourFactorX, false),
                                  er::WallShearFactor(RiskForceMultiplierY, m.BehaviourFactorY, false));
}

// The direction rows of a wall panel.
void WallRows(MemberValues& v) {
    const model::ProjectModel& m = model::Model;
    const RiskChapterState& r = Risk;
    const std::int32_t s = r.CheckedStorey;
    for (int d = 1; d <= 4; ++d) {
        const std::size_t i = static_cast<std::size_t>(d);
        const bool alongX = d <= 2;
        // Only gathers values that the caller has filled in: forces, Ve, Vr, area, strengths,
        // class, drift and height must all be there before WallRows runs, since one left at its
        // default would enter the check as zero.
        er::MemberRiskRowInputs w;
        w.Row = d;
        w.N = v.Forces[i].N;
        w.Moment = v.Forces[i].Moment;
        w.Capacity = v.Forces[i].Capacity;
        w.Ve = v.Ve[i];
        w.Vr = alongX ? v.VrX : v.VrY;
        w.Area = v.Ac;
        w.Fc = v.Fck;
        w.Fct = v.Fctk;
        w.WallSection = true;
        w.Class = v.ShearClass;
        w.Orientation = v.WallFlag;
        // The zone counts for a confined spacing from 1 to 10 inclusive: 10 gives 1, while 12 and
        // 0 give 0. This is a separate test from the one that chooses the wording in StirrupText.
        w.BoundaryZone = v.Sc >= 1 && v.Sc <= 10 ? 1 : 0;
        // For storey 3 the X ratio is at 103 and the Y ratio at 203.
        w.StoreyDrift = r.StoreyDriftRatios[s + (alongX ? 100 : 200)];
        w.Participation = alongX ? r.CsX : r.CsY;
        w.Rules2019 = r.Rules2019;
        w.Displacement = v.Drift[i];
        w.DriftFactor = alongX ? m.BehaviourFactorX : m.BehaviourFactorY;
        w.Height = v.Height;
        v.Rows[i] = er::MemberRiskRow(w);
    }
}

}  // namespace

// Also the measure of a full row's width in MemberRows, so its length has to stay that of the
// direction rows.
std::string MemberTableBottom() { return RiskFrame("À", "Á", "Ù", RowCells); }

// Starts a table or resumes it after a page break. It clears MemberTableRows, so the next member
// printed under it opens without a separator.
void MemberTableHeader() {
    // The table's own margin, also after the page header of a page break.
    Engine.LineX = 9.5;
    RiskFrameLine(RiskFrame("Ú", "Â", "¿", HeadCells));
    RiskLine("¡ KOLON    ¡    N   ¡    Ve / Vr ,    SINIF¡N/(Ac.fc)¡V/(Ac.fct)¡        m=Mgqe / Mr         ¡      (ë/h)      ¡");
    // Between the heading's cells and the rows' cells: a cross where both
    // have a border, a tee up or down where one has.
    std::vector<int> above, below;
    // Running border positions counted from the left edge at 0. The heading gives 11, 20, 43, 53,
    // 64, 93 and 111; the rows give the same and also 8 and 41.
    int at = 0;
    for (int w : HeadCells) above.push_back(at += w + 1);
    // Starts again at 0, since the second list is measured from the same left edge.
    at = 0;
    for (int w : RowCells) below.push_back(at += w + 1);
    std::string sep = "Ã";
    // Stops before the last position, 111, which is the right edge added after the loop. With the
    // present cells, 8 and 41 become tees down and the other inner borders crosses.
    for (int i = 1; i < at; ++i) {
        const bool up = std::find(above.begin(), above.end(), i) != above.end();
        const bool down = std::find(below.begin(), below.end(), i) != below.end();
        sep += up && down ? "Å" : up ? "Á" : down ? "Â" : "Ä";
    }
    RiskFrameLine(sep + "´");
    MemberTableRows = 0;
}

// Walks the member order and, for each column of CheckedStorey, collects its inputs, lets
// CheckColumnRisk work out all four directions and hands the result to MemberRows for printing and
// summing. The order list must already hold the columns: it is not built here, and
// CheckStoreyWalls replaces it. The storey drift ratios, wall shares and force multipliers are
// read as they stand and have to be set before.
void CheckStoreyColumns() {
    RiskChapterState& r = Risk;
    const model::ProjectModel& m = model::Model;
    if (!rt::Files.IsOpen(model::ColumnFileNo)) return;
    Engine.LineX = 9.5;
    // Cleared here only; the wall rows carry on from the last column, so their first separator
    // still fits a note above it.
    PreviousNote = false;
    const std::int32_t code = model::Options.SeismicCodeIndex();
    const bool elongated = model::NamedSettingValue("ElongatedColumnsAsWalls") == 1;
    VM rec;
    VR bars;
    for (int i = 1; i <= m.ColumnTotal; ++i) {
        // The list is closed by a zero, which may come before ColumnTotal.
        const std::int32_t c = Engine.MemberOrderList[i];
        if (c <= 0) break;
        const model::ColumnEntry& e = m.ColumnTable[c];
        // Members of other storeys first: a pass reads only its own storey's.
        if (model::MemberStorey(e.Number, m.ColumnDivisor) != r.CheckedStorey) continue;
        common::SetElementMaterial(e.MaterialNumber);
        common::Materials.CurrentConcreteFactor = 1;
        common::Materials.CurrentSteelFactor = 1;
        // Skipped before anything is counted, so these columns add nothing to the storey's shears,
        // the confinement share or the missing bars.
        if (Masonry() || (e.MaterialNumber <= 10 && m.MaterialTable[e.MaterialNumber].V5 == 2)) continue;
        const std::int32_t k = model::MemberInStorey(e.Number, m.ColumnDivisor);
        rt::Get(model::ColumnFileNo, c, rec);
        if (rt::Files.IsOpen(model::VerticalRebarFileNo)) rt::Get(model::VerticalRebarFileNo, c, bars);
        MemberValues v;
        er::ColumnRiskInputs in;
        // Taken now because a jacket's partner changes the current material further down; read
        // after that, Own would hold the partner's strengths.
        in.Own = {common::ConcreteStrength(common::Materials.CurrentConcreteClass),
                  common::SteelStrength(common::Materials.CurrentSteelClass)};
        // The partner equals the column itself unless the jacket branch below replaces it.
        in.Partner = in.Own;
        const dralip::ColumnShearSectionValues section = dralip::ColumnShearSection(
            c, k, rec, bars, dralip::joints::JointSettings.ColumnCover, dralip::joints::JointSettings.TieSpacingLimit,
            dralip::joints::JointSettings.TieLegFactor);
        in.Area = section.Area;
        in.Bx = section.Size1;
        in.By = section.Size2;
        in.LegsX = section.Legs1;
        in.LegsY = section.Legs2;
        std::int32_t wallFlag = section.WallFlag;
        const std::int32_t kind = dralip::ColumnSectionKind(c);
        in.Kind = kind;
        // The table of prepared columns has a fixed range; a column beyond it is neither written
        // nor read there and goes on with orientation 0 and no panel end.
        const bool tableEntry = decltype(model::PreparedMembers.Columns)::InRange(c);
        if (elongated && kind == 1) {
            // An elongated rectangle is a wall section, stored as such in
            // the table; any other keeps the flag of its section geometry.
            const std::int32_t sides = er::ElongatedColumnOrientation(e.SizeX, e.SizeY, 0);
            if (sides != 0) {
                wallFlag = sides;
                if (tableEntry) model::PreparedMembers.Columns[c].WallDirection = static_cast<std::int16_t>(wallFlag);
            }
        }
        in.WallLike = wallFlag != 0;
        // A wall-like column with or without its critical height takes its
        // own demands, never those of the member before; an ordinary one
        // its balanced plastic shear. The wall height of ".HCR" is read only
        // under the critical-height switch, as the balanced plastic shear
        // reads the file; without it Hw is 0.
        in.WallHeight = model::CriticalHeightOption() == 1 ? er::RiskWallHeight(k) : 0.0;
        if (!in.WallLike) {
            double a = 0, b = 0;
            // Only the balanced shear is used; a and b just receive the other two results. A
            // wall-like column skips the call and leaves BalancedShear at its default.
            PrintColumnShearBalancedCapacity(c, in.BalancedShear, a, b, 0);
        }
        // The section routine was handed this record, so it is read again and the check starts
        // from the values on file; the bars below are reread likewise.
        rt::Get(model::ColumnFileNo, c, rec);
        const std::int32_t jacket = rec.Get(VM::LinkedMember);
        // Here the polygon section is the jacket and the link names the column inside the pair;
        // the note further down is for the opposite case, a linked member of kind 1 or 2.
        in.Jacket = code == 6 && kind == 3 && jacket > 0;
        if (in.Jacket && jacket <= m.ColumnTotal) {
            // This replaces the current material for good: later code in this turn must use Own or
            // the check's results, not CurrentConcreteClass.
            common::SetElementMaterial(m.ColumnTable[jacket].MaterialNumber);
            in.Partner = {common::ConcreteStrength(common::Materials.CurrentConcreteClass),
                          common::SteelStrength(common::Materials.CurrentSteelClass)};
        }
        if (rt::Files.IsOpen(model::VerticalRebarFileNo)) rt::Get(model::VerticalRebarFileNo, c, bars);
        // UseExistingRebar works on this shared buffer, so the bars are put in before the call and
        // fetched back after it. It also leaves the member's survey in ExistingRebar, which the
        // corrosion and the polygon bar text below read.
        model::WorkBuffers.Rebar[0] = bars;
        // A polygon or jacket section's survey is numbered after the columns.
        int medKind = kind == 3 ? 2 : 1;
        // With 40 ordinary columns, polygon column 43 is survey number 3.
        model::UseExistingRebar(medKind, kind == 3 ? c - m.ColumnCount : c, 0);
        bars = model::WorkBuffers.Rebar[0];
        const double corrosion = model::ExistingRebar.CorrosionPercent;
        if (corrosion > 0) r.CorrosionSeen = true;
        // Declared inside the loop, so with the capacity file closed the check gets an empty curve
        // and not that of the column before.
        model::ColumnCapacityRecord curve;
        if (rt::Files.IsOpen(model::ColumnCapacityFileNo)) rt::Get(model::ColumnCapacityFileNo, c, curve);
        // Read after the elongated rectangle has been stored above; earlier it would still give
        // the old orientation.
        in.TableOrientation = tableEntry ? model::PreparedMembers.Columns[c].WallDirection : 0;
        in.PanelEnd = tableEntry && model::PreparedMembers.Columns[c].PanelBeamCount != 0;
        in.Cover = dralip::joints::JointSettings.ColumnCover;
        in.HookOption = model::StirrupHooks135BothEnds(m);
        in.LiveLoadFactor = m.LiveLoadFactor;
        in.DataLevelFactor = model::KnowledgeLevelFactor(m);
        in.CeX = RiskForceMultiplierX;
        in.CeY = RiskForceMultiplierY;
        in.Rx = m.BehaviourFactorX;
        in.Ry = m.BehaviourFactorY;
        in.Rules2019 = r.Rules2019;
        in.StoreyDriftX = r.StoreyDriftRatios[r.CheckedStorey + 100];
        in.StoreyDriftY = r.StoreyDriftRatios[r.CheckedStorey + 200];
        in.ParticipationX = r.CsX;
        in.ParticipationY = r.CsY;
        // The inputs hold addresses and not copies, so rec, bars and curve must stay unchanged
        // until CheckColumnRisk returns.
        in.Forces = &rec;
        in.Bars = &bars;
        in.Curves = &curve;
        const er::ColumnRiskResult res = er::CheckColumnRisk(in, er::PrintedColumnRiskRules);
        v.Ac = in.Area;
        v.DimX = in.Bx;
        v.DimY = in.By;
        v.Fck = res.Fc;
        v.Fctk = res.Fct;
        v.Fyk = res.Fy;
        v.LegsX = res.LegsX;
        v.LegsY = res.LegsY;
        v.AshX = res.AshX;
        v.AshY = res.AshY;
        v.Phi = res.Phi;
        v.S = res.Spacing;
        v.Sc = res.EndSpacing;
        v.VrX = res.VrX;
        v.VrY = res.VrY;
        v.Ve = res.Ve;
        v.Hw = res.Hw;
        v.Lw = res.Lw;
        v.ShearClass = res.Class;
        // Zero for an ordinary column, which later chooses the column wording, the hoop text and
        // the blank in place of Hw/Lw.
        v.WallFlag = in.WallLike ? res.Orientation : 0;
        // A column's rows come ready from the check, while a wall panel's are put together in
        // WallRows.
        v.Rows = res.Rows;
        if (!in.WallLike) {
            // Used as the index into the two counts, 0 unconfined and 1 confined. Wall-like
            // columns are left out, so the percentage at the end speaks of ordinary columns only.
            v.Confined = res.Ductile;
            r.ConfinedColumnCounts[static_cast<std::size_t>(v.Confined)] += 1;
        }
        // The note replaces only the printed rows and their sums; the column has already passed
        // the check and the confinement count.
        v.Note = model::RiskyBuildingRules(m) == 1 && code == 6 && jacket > 0 && kind < 3;
        const std::string label = dralip::column_wall::MemberLabel(e.Number, m.ColumnDivisor);
        std::string sectionText = kind == 1 ? Whole(e.SizeX) + "×" + Whole(e.SizeY) : kind == 2 ? "D=" + Whole(e.SizeX) : LangText("Poligon", "Polygon");
        v.Left[1] = "¡" + common::ElementLetter("S") + common::PadRight(label, 6);
        v.Left[2] = "¡" + common::PadRight(sectionText, 7);
        v.Left[3] = "¡" + (code == 6 && kind == 3 && jacket > 0 ? LangText("Manto  ", "Jacket ") : std::string(7, ' '));
        v.Left[4] = LangText("¡Kor.%", "¡Cor.%") + common::PadRight(FormatNum(corrosion, "##0"), 2);
        // The bars.
        std::string barText;
        const double n1 = bars.Get(VR::MainBarCount), d1 = bars.Get(VR::MainBarDiameter);
        if (kind == 1) {
            // The text is left empty only when both groups lack a count or a diameter; one
            // complete group is enough to have the bars printed.
            barText = n1 * d1 == 0 && bars.Get(VR::WebBarCount) * bars.Get(VR::WebBarCode) == 0
                          ? std::string()
                          : PairBars(n1, d1, bars.Get(VR::WebBarCount), bars.Get(VR::WebBarCode), false);
        } else if (kind == 2) {
            if (n1 * d1 != 0) barText = Whole(n1) + "ø" + Whole(d1);
        } else {
            er::BarSlotTally tally;
            // A polygon has no main and web groups, so its surveyed bars are tallied by diameter.
            for (const model::SectionBar& b : model::ExistingRebar.SectionBars) tally.Add(b.Diameter);
            barText = er::BarSlotText(tally, "ø");
        }
        if (barText.empty()) {
            barText = LangText("DONATI GIRILMEMIS", "REBAR HAS NOT BEEN ENTERED");
            // Adds to the count in Risk, which is not cleared here, so a column looked at in
            // several passes is counted in each of them.
            r.MissingRebarCount += 1;
        }
        // Material numbers are stored from 0 and printed from 1: number 0 appears as E1.
        const std::string first = (v.WallFlag != 0 ? LangText("¡PERDE  ¡", "¡S.WALL ¡") : LangText("¡KOLON  ¡", "¡COLUMN ¡")) + "E" +
                                  Whole(e.MaterialNumber + 1) + StirrupText(v.Phi, v.S, v.Sc, v.WallFlag != 0);
        // The 41 characters include the left border, so the next borders fall at 41 and 43, those
        // of the class cell above; MiddleCells and the 17 wide bar text then bring the row to the
        // right edge at 111.
        v.Reinforcement = common::PadRight(first, 41) + "¡ ¡" + MiddleCells(v) + common::PadRight(barText, 17) + "¡";
        if (v.Note) {
            const std::string jl = jacket > 0 && jacket <= m.ColumnTotal ? dralip::column_wall::MemberLabel(m.ColumnTable[jacket].Number, m.ColumnDivisor) : "";
            v.NoteRow2 = common::ElementLetter("S") + common::PadRight(jl, 6) + LangText("manto kolonuna bakın", "look at the jacket column");
        }
        MemberRows(v, c);
    }
    auto& f = office_export::RiskFormFields;
    f[11] = LangText("Sargısız", "Unconfined");
    // The counts run on over the storeys already passed, so each pass rewrites the form field with
    // the share so far: 30 confined of 40 gives 75%. With no column counted the "Unconfined" text
    // stays and nothing is divided by zero.
    const std::int32_t counted = r.ConfinedColumnCounts[0] + r.ConfinedColumnCounts[1];
    if (counted > 0)
        f[11] = FormatNum(100.0 * r.ConfinedColumnCounts[1] / counted, "###0") + "%" + LangText(" Sargılı", " Confined");
    f[9] = r.CorrosionSeen ? LangText("Var", "Yes") : LangText("Yok", "No ");
}

// Does for the wall panels of CheckedStorey what the column pass does for columns, but works out
// section, shear, class, forces and drifts step by step here before WallRows and MemberRows.
// IndexRiskMembers must have filled PanelBeam, and the wall capacity table must be ready for the
// moment capacities. Its rows continue the table that the columns began.
void CheckStoreyWalls() {
    RiskChapterState& r = Risk;
    const model::ProjectModel& m = model::Model;
    if (!rt::Files.IsOpen(model::PanelFileNo) || !rt::Files.IsOpen(model::BeamFileNo)) return;
    // Replaces the shared order list, so a later column pass needs the column order built again.
    dralip::BuildMemberOrder(dralip::OrderWalls);
    VM wall;
    VR bars;
    BR line;
    // Entry 0 is the spare one. If the index has not been filled this gives -1 and the loop does
    // not run.
    const std::int32_t panels = static_cast<std::int32_t>(RiskMembers.PanelBeam.size()) - 1;
    const dralip::shear_punching::PanelStackCacheScope stacks;  // the panels of a stack share its walk
    for (int i = 1; i <= panels; ++i) {
        const std::int32_t p = Engine.MemberOrderList[i];
        if (p <= 0) break;
        // Keeps the lookup below inside PanelBeam when the order list names a record beyond those
        // indexed.
        if (p > panels) continue;
        const std::int32_t b = RiskMembers.PanelBeam[static_cast<std::size_t>(p)];
        if (b == 0) continue;
        const model::BeamEntry& e = m.BeamTable[b];
        if (model::MemberStorey(e.Number, m.BeamDivisor) != r.CheckedStorey) continue;
        common::SetElementMaterial(e.MaterialNumber);
        if (Masonry()) continue;
        // The wall's moment capacities of the four directions and its
        // height and length come from the wall panel capacities.
        const dralip::linear::WallCapacityRow& cap =
            static_cast<std::size_t>(p) < dralip::linear::LinearCapacity.WallCapacityTable.size()
                ? dralip::linear::LinearCapacity.WallCapacityTable[static_cast<std::size_t>(p)]
                : dralip::linear::WallCapacityRow{};
        // The wall height and length of Hw/Lw from the wall's shear factors
        // (its whole stack); they overwrite the record buffers, so the
        // records are read after.
        double alpha = 0, betaV = 0, hwlw = 0;
        std::int16_t caseX = 0, caseY = 0;
        // Hw and Lw are taken from the shared result right after the call, since the next panel's
        // call sets them anew; the local outputs are not used further.
        dralip::shear_punching::PanelShearFactors(p, 2, alpha, betaV, caseX, caseY, hwlw);
        const double stackHw = dralip::shear_punching::WallShearFactorResult.LimitX;
        const double stackLw = dralip::shear_punching::WallShearFactorResult.LimitY;
        rt::Get(model::PanelFileNo, p, wall);
        if (rt::Files.IsOpen(model::PanelRebarFileNo)) rt::Get(model::PanelRebarFileNo, p, bars);
        rt::Get(model::BeamFileNo, b, line);
        MemberValues v;
        v.Wall = true;
        const PanelSection section = PanelSectionOf(b);
        v.DimX = section.DimX;
        v.DimY = section.DimY;
        v.WallFlag = section.WallFlag;
        v.Ac = section.Area;
        model::WorkBuffers.Rebar[0] = bars;
        int medKind = 0;
        // The survey of a panel goes by its beam-table line b and not by its record number p.
        model::UseExistingRebar(medKind, b, 0);
        bars = model::WorkBuffers.Rebar[0];
        v.Fck = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
        // The tensile strength follows from the root of fc: 200 gives 1.106 × 14.14 = 15.64. A
        // negative fc is held at 0 so that the root stays defined.
        v.Fctk = 1.106 * std::sqrt(std::max(0.0, v.Fck));
        v.Fyk = common::SteelStrength(common::Materials.CurrentSteelClass);
        // Taken after the survey has been applied, so a confined spacing changed there reaches
        // both the capacity and the printed text.
        v.Sc = bars.Get(VR::TieSpacingConfined);
        const er::WallPanelShear shear =
            er::WallPanelShearCapacity(v.DimX, v.DimY, v.Ac, bars.Get(VR::TieDiameter), bars.Get(VR::TieSpacing), v.Sc, v.Fctk, v.Fyk,
                                       model::KnowledgeLevelFactor(m), er::PrintedWallPanelShearRules);
        // The printed diameter, spacing and legs are the ones returned with the capacity, not the
        // raw record values.
        v.Phi = shear.Diameter;
        v.S = shear.Spacing;
        v.LegsX = shear.LegsX;
        v.LegsY = shear.LegsY;
        v.AshX = shear.AshX;
        v.AshY = shear.AshY;
        v.VrX = shear.VrX;
        v.VrY = shear.VrY;
        // Must come before the class below, which compares these demands with the capacities.
        PanelShearDemands(v, wall);
        v.Hw = stackHw;
        v.Lw = stackLw;
        // The larger of the two senses of each axis. Demands of 60 and 80 against a capacity of
        // 100 give 0.80, and the class uses only the axis along which the wall runs.
        const double veX = std::max(v.Ve[1], v.Ve[2]), veY = std::max(v.Ve[3], v.Ve[4]);
        v.ShearClass = er::WallLikeRiskClass(Ratio(v.Hw, v.Lw), v.WallFlag == 1 ? Ratio(veX, v.VrX) : Ratio(veY, v.VrY));
        const std::int32_t c1 = line.Get(BR::StartColumn), c2 = line.Get(BR::EndColumn);
        v.Confined = (bars.Get(VR::MainBarCount) >= 1 && bars.Get(VR::MainBarDiameter) >= 1) || (c1 > 0 && c2 > 0) ? 1 : 0;
        MemberDrifts(v, wall);
        // The wall's own forces, the couple of its end columns and its
        // moment capacity of each direction (the capacity table holds them
        // in the order of the directions).
        er::WallRiskRowInputs forces;
        forces.Wall = &wall;
        // Both records are kept outside the inner loop because forces holds their addresses until
        // the four directions are done.
        std::array<VM, 2> ends;
        for (std::size_t j = 0; j < 2; ++j) {
            const std::int32_t ec = j == 0 ? c1 : c2;
            // An end without a valid column keeps the default in EndColumns, so no unread record
            // is handed on.
            if (ec <= 0 || ec > m.ColumnTotal || !rt::Files.IsOpen(model::ColumnFileNo)) continue;
            rt::Get(model::ColumnFileNo, ec, ends[j]);
            forces.EndColumns[j] = &ends[j];
        }
        // The table counts directions from 1 and the inputs from 0, so entry k takes direction k +
        // 1.
        for (std::size_t k = 0; k < 4; ++k) forces.Capacities[k] = cap.WallMoment[k + 1];
        forces.LiveLoadFactor = m.LiveLoadFactor;
        forces.CeX = RiskForceMultiplierX;
        forces.CeY = RiskForceMultiplierY;
        for (int d = 1; d <= 4; ++d) v.Forces[static_cast<std::size_t>(d)] = er::WallRiskRowForces(forces, d);
        // Comes after the forces, drifts, demands and class, all of which it copies into the rows.
        WallRows(v);
        const std::string label = dralip::column_wall::MemberLabel(e.Number, m.BeamDivisor);
        v.Left[1] = "¡" + common::ElementLetter("P") + common::PadRight(label, 6);
        // Sizes are cut and not rounded: 450.7 prints as 450.
        v.Left[2] = "¡" + common::PadRight(Whole(std::floor(v.DimX)) + "×" + Whole(std::floor(v.DimY)), 7);
        // A wall's rows 3 and 4 have empty left cells; its corrosion opens
        // the reinforcement row.
        v.Left[3] = "¡" + std::string(7, ' ');
        v.Left[4] = v.Left[3];
        std::string first = LangText("¡Kor.%", "¡Cor.%") + common::PadRight(FormatNum(model::ExistingRebar.CorrosionPercent, "##0"), 2) +
                            "¡E" + Whole(e.MaterialNumber + 1) + LangText("¡  Etriye¡í", "¡ Stirrup¡í") +
                            Whole(v.Phi) + "/" + Whole(v.S);
        // The end zone columns are named only when both ends are valid column numbers; with just
        // one of them the row says there is no end zone.
        if (c1 > 0 && c2 > 0 && c1 <= m.ColumnTotal && c2 <= m.ColumnTotal)
            first += LangText(" BK:", " ZC:") + "S" + dralip::column_wall::MemberLabel(m.ColumnTable[c1].Number, m.ColumnDivisor) + "/S" +
                     dralip::column_wall::MemberLabel(m.ColumnTable[c2].Number, m.ColumnDivisor);
        else
            first += LangText(" Başlık yok", " EndZone not");
        v.Reinforcement = common::PadRight(first, 41) + "¡ ¡" + MiddleCells(v) +
                          common::FitText(PairBars(bars.Get(VR::MainBarCount), bars.Get(VR::MainBarDiameter), bars.Get(VR::WebBarCount),
                                                   bars.Get(VR::WebBarCode), true),
                                          17) +
                          "¡";
        MemberRows(v, m.ColumnTotal + b);  // after every column row, polygon columns included
    }
}

}  // namespace risk
