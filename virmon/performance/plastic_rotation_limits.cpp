/*
 * Compares the plastic rotation left at beam and column ends with a capacity derived from section
 * curvatures, and writes the result as two text tables. ReportPlasticRotationLimits takes a
 * snapshot of the project values and hands it to WritePlasticRotationLimits, which does all the
 * work: beams first, then columns. For each member it selects the material, loads the section and
 * its bars, obtains ultimate and yield curvatures, and passes each demand through Capacity and
 * Verdict. Much of this travels through shared state (Materials, RiskSection, WorkPolygon,
 * BeamLine, WorkBuffers), so the loading calls must stay ahead of the reads that follow them.
 * Running the report can also change stored column results, because columns of steel class 7 have
 * their damage code reset.
 */
#include "virmon/performance/plastic_rotation_limits.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "common/helpers/polygon_section_state.h"
#include "common/helpers/work_polygon.h"
#include "engineering/design/member_section_state.h"
#include "engineering/nonlinear/plastic_rotation_capacity.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/second_result_set.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "virmon/beam/beam_section_properties.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/columns/capacity_section.h"
#include "virmon/columns/circle_section.h"
#include "virmon/design/beam_line.h"
#include "virmon/performance/material_laws.h"
#include "virmon/risk/section_model.h"
#include "virmon/seismic/beam_capacity.h"
#include "virmon/seismic/report_lines.h"
#include "model/settings/option_flags.h"

namespace virmon {

std::int32_t PlasticRotationExceeded = 0;

namespace {

using B = model::BeamRecord;
using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using common::FieldNum;
using common::FormatNum;
using common::LangText;

// A border over cells of the given widths; a cell given as -6 is split 2 + 3
// with `split` between.
std::string Rule(std::string_view left, std::string_view mid, std::string_view right, std::string_view split,
                 std::initializer_list<int> cells) {
    // The separator goes before each cell except the first, so n cells get n - 1 separators
    // between the two corners. A negative width is just a marker: whatever its value, the cell is
    // drawn as 2 dashes, the split sign and 3 dashes, six positions in all.
    std::string s(left);
    bool first = true;
    for (const int w : cells) {
        if (!first) s += mid;
        first = false;
        if (w < 0) s += std::string(2, '\xC4') + std::string(split) + std::string(3, '\xC4');
        else s += std::string(static_cast<std::size_t>(w), '\xC4');
    }
    return s + std::string(right);
}

// These widths must match the hand-spaced headings and the fixed-width fields of the rows. In
// BeamCells the 6 spans the direction and the end name together; BeamSplitCells draws the same
// place as 2 + 3 with a border between, as the data rows have it.
constexpr std::initializer_list<int> BeamCells = {13, 6, 8, 8, 8, 12, 6, 8, 8, 8, 12};
constexpr std::initializer_list<int> BeamSplitCells = {13, -6, 8, 8, 8, 12, -6, 8, 8, 8, 12};
constexpr std::initializer_list<int> ColumnCells = {13, 4, 3, 8, 8, 8, 8, 8, 8, 8, 8, 12};

// Pads or cuts to exactly 14 positions: the leading border sign plus the 13-wide first column.
// Longer text loses its end, so the borders to the right stay aligned.
std::string Cell(const std::string& text) {
    std::string s = text + std::string(14, ' ');
    return s.substr(0, 14);
}

// Reads the shared current material, so SetElementMaterial must have run for the member being
// printed. Strengths are divided by 10 to go from kg/cm² to MPa: 300 prints as C30 and 4200 as
// S420.
std::string MaterialCell() {
    const common::MaterialState& m = common::Materials;
    return Cell("¡C" + FormatNum(common::ConcreteStrength(m.CurrentConcreteClass) / 10, "###") + " S" +
                FormatNum(common::SteelStrength(m.CurrentSteelClass) / 10, "###") + "/" +
                common::SteelClassName(m.CurrentStirrupClass));
}

// Printed above both tables. Worked example with the printed formula: âu = 0.10 and ây = 0.01 1/m,
// Lp = 0.30 m, Ls = 2.5 m, db = 0.016 m give 2/3 × (0.09 × 0.30 × 0.94 + 4.5 × 0.10 × 0.016) =
// 0.0217 rad, and 0.75 of that is 0.0163 rad.
void FormulaLines(ReportLines& out) {
    out.AddItem(LangText("ép(Gö) = 2/3((âu - ây)×Lp×(1- 0.5×Lp/Ls) + 4.5×âu×db),     ép(KH)=0.75×ép(Gö) > ép",
                         "ép(CP) = 2/3((âu - ây)×Lp×(1- 0.5×Lp/Ls) + 4.5×âu×db),     ép(CD)=0.75×ép(CP) > ép"));
    out.AddItem("êcu=0.0035, Es=200000 MPa,  âu=êcu/X, ês= fyk/Es,  êc= ês×X/(H-X),  ây=êc/X");
}

// The check of one demand: sign and mark; a failure sets the flag.
double Capacity(double phiU, double phiY, double Lp, double Ls, double db) {
    // Curvatures are in 1/m and the lengths and bar diameter in m, so the result is in rad.
    // Callers convert from cm and mm first.
    return engineering::PlasticRotationCapacity(phiU, phiY, Lp, Ls, db, {});
}

std::string Verdict(double demand, double capacity, std::string& mark) {
    // The capacity comes before the demand here. Both are plain doubles, so swapping them would
    // still compile and would reverse the verdict.
    const bool holds = engineering::WithinPlasticRotationLimit(capacity, demand, {});
    if (!holds) PlasticRotationExceeded = 1;
    mark = holds ? " ò" : " ñ";
    return holds ? "<" : ">";
}

struct EndCurvatures {
    double PhiU = 0, PhiY = 0;
};

// The first steel area is the tension side and the second the compression side; callers swap them
// to turn the section from hogging to sagging. Zero hf and bf describe the bare web without a
// flange. The moments and the cracking curvature are computed along the way and dropped.
EndCurvatures SectionCurvatures(std::int32_t set, double bw, double h, double hf, double bf, double as, double as2,
                                double cover) {
    double mcr = 0, my = 0, mu = 0, pcr = 0, py = 0, pu = 0, d2 = cover;
    SectionCrackYieldUltimate(set, bw, h, hf, bf, as, as2, d2, mcr, my, mu, pcr, py, pu);
    return {pu, py};
}

}  // namespace

// An end without a column contributes no offset at all. Example: L = 5.0 m with inner and outer
// offsets of 0.25 m at both ends gives Clear = 4.5 and Shear = (4.5 + 0.25 + 0.25) / 2 = 2.5 m.
// With no column at either end, Clear is L and Shear is L / 2.
BeamRunSpans PlasticRotationSpans(const B& first, const B& last, double L) {
    const bool startSupport = first.Get(B::StartColumn) > 0, endSupport = last.Get(B::EndColumn) >= 1;
    const double ai = startSupport ? first.Get(B::StartSupportInner) : 0.0;
    const double wi = startSupport ? (first.Get(B::StartSupportOuter) + first.Get(B::StartSupportInner)) / 2.0 : 0.0;
    const double aj = endSupport ? last.Get(B::EndSupportInner) : 0.0;
    const double wj = endSupport ? (last.Get(B::EndSupportOuter) + last.Get(B::EndSupportInner)) / 2.0 : 0.0;
    BeamRunSpans s;
    s.Clear = L - ai - aj;
    s.Shear = (s.Clear + wi + wj) / 2;
    return s;
}

// Gathers the values in one structure, so the writer can also be run with inputs set by hand. The
// member tables and the result files are still read directly by the writer.
PlasticRotationInputs LoadPlasticRotationInputs() {
    const model::ProjectModel& m = model::Model;
    PlasticRotationInputs in;
    in.PerformanceCheckOptions = model::Options.PerformanceCheckOptions;
    in.RetrofitProject = model::RetrofitProject(m);
    in.RiskyBuildingRules = model::RiskyBuildingRules(m);
    in.LiveLoadFactor = m.PackedFactor1;
    in.BeamCover = model::Options.Value[10][1];
    in.BeamCount = m.BeamCount;
    in.LineMemberCount = m.BeamTotal;
    in.PanelCount = model::ResultFiles.PanelRecordCount;
    // Asking for the second-set record of column 0 yields the bare offset. Adding column number c
    // then gives that column's second record; the writer also uses the offset as its upper bound
    // for the column loop.
    in.ColumnSetOffset = model::SecondSetColumnRecord(m, 0);
    in.BeamDivisor = m.BeamDivisor;
    in.ColumnDivisor = m.ColumnDivisor;
    return in;
}

void WritePlasticRotationLimits(ReportLines& out, const PlasticRotationInputs& in) {
    // With the option off nothing is written, no column record is touched and
    // PlasticRotationExceeded keeps its value.
    if (!model::PlasticRotationLimitControl(in.PerformanceCheckOptions)) return;
    const model::ProjectModel& m = model::Model;
    auto readBeam = [](std::int32_t r) {
        B b;
        rt::Get(model::BeamFileNo, r, b);
        return b;
    };
    // The beam entries the table lists, read once: the last one closes it.
    std::vector<std::int32_t> beams;
    {
        std::int32_t last = -1;
        for (std::int32_t e = 1; e <= in.LineMemberCount; ++e) {
            // Neighbouring entries with one number are pieces of the same beam, and one piece
            // stands for them all: numbers 101, 101, 102 list entries 1 and 3. This relies on the
            // pieces being adjacent in the table.
            if (m.BeamTable[e].Number == last) continue;
            // Tested before `last` is updated, so a piece linked to a panel does not use up its
            // beam number: a later piece of that beam can still be listed.
            if (readBeam(e).Get(B::PanelRecord) >= 1) continue;
            last = m.BeamTable[e].Number;
            // CurrentSteelClass describes whichever material was set last, so this must precede
            // the class test. As `last` is already set by then, the further adjacent pieces of a
            // class 7 beam are skipped as well.
            common::SetElementMaterial(m.BeamTable[e].MaterialNumber);
            if (common::Materials.CurrentSteelClass == 7) continue;
            beams.push_back(e);
        }
    }
    out.AddItem("");
    out.AddItem(LangText("KİRİŞLERİN PLASTİK DÖNME ÜST SINIR KONTROLU", "PLASTIC ROTATE UPPER LIMIT CONTROL OF BEAMS"), 12);
    FormulaLines(out);
    out.AddItem(Rule("Ú", "Â", "¿", "", BeamCells));
    out.AddItem(LangText("¡ KİRİŞ       ¡      ¡ âu×10³ ¡ ây×10³ ¡ ép×10³ ¡  ép×10³(Gö)¡      ¡ âu×10³ ¡ ây×10³ ¡ ép×10³ ¡  ép×10³(Gö)¡",
                         "¡ BEAM        ¡      ¡ âu×10³ ¡ ây×10³ ¡ ép×10³ ¡  ép×10³(CP)¡      ¡ âu×10³ ¡ ây×10³ ¡ ép×10³ ¡  ép×10³(CP)¡"));
    out.AddItem("¡             ¡      ¡  1/m   ¡  1/m   ¡  rad   ¡     rad    ¡      ¡  1/m   ¡  1/m   ¡  rad   ¡     rad    ¡");
    out.AddItem(Rule("Ã", "Å", "´", "Â", BeamSplitCells));
    static constexpr std::string_view Directions[5] = {"", "-X", "+X", "-Y", "+Y"};
    for (std::size_t at = 0; at < beams.size(); ++at) {
        const std::int32_t e = beams[at];
        const model::BeamEntry& be = m.BeamTable[e];
        const std::int32_t set = be.MaterialNumber;
        // The first pass left the material of the last entry it examined, so it is selected again
        // for this beam. The curvatures are for this set, and MaterialCell prints the current
        // material in the fourth row.
        common::SetElementMaterial(set);
        double As2i = 0, As1i = 0, As2j = 0, As1j = 0, clear = 0;
        std::int16_t width = 0, di = 0, dj = 0, c1 = 0, c2 = 0;
        // Fills the steel areas of both ends, the web width and the depth at each end through its
        // reference arguments. Group 1 is used below as the tension steel in hogging and group 2
        // in sagging.
        BeamCapacity(e, 1, As2i, As1i, As2j, As1j, clear, width, di, dj, c1, c2);
        // This points into shared storage and is not a copy, so the diameters have to be used
        // before BeamCapacity is called for the next beam.
        const float* D = BeamCapacityShared.BeamEndBarDiameters;
        // Chain limits of zero or less, or in reverse order, make the piece its own run, so the
        // records and axis points below always come from a valid pair of entries.
        std::int32_t first = BeamLine.ChainFirst > 0 ? BeamLine.ChainFirst : e;
        std::int32_t last = BeamLine.ChainLast > 0 ? BeamLine.ChainLast : e;
        if (last < first) first = last = e;
        const B fr = readBeam(first), lr = readBeam(last);
        const model::BeamEntry& fe = m.BeamTable[first];
        const model::BeamEntry& le = m.BeamTable[last];
        // The axis length of the whole run, measured straight from the start crossing of its first
        // piece to the end crossing of its last, not the length of piece e.
        const double L = std::hypot(common::AxisCrossX(le.LineAxis, le.EndAxis) - common::AxisCrossX(fe.LineAxis, fe.StartAxis),
                                    common::AxisCrossY(le.LineAxis, le.EndAxis) - common::AxisCrossY(fe.LineAxis, fe.StartAxis));
        const BeamRunSpans spans = PlasticRotationSpans(fr, lr, L);
        const double Ln = spans.Clear, Ls = spans.Shear;
        const B own = readBeam(e);
        const BeamFlanges f = BeamEffectiveFlanges(e, be.LineAxis / 1000, Ln, own.Get(B::LeftSlab), own.Get(B::RightSlab),
                                                   own.Get(B::EndCondition));
        // A slab side with a level above 0 adds no overhang to the compression flange. For
        // example, a 30 cm web with overhangs of 40 and 35 cm gives bf = 105, or 65 when the
        // second side's level is above 0.
        const double oL = f.SlabLevel1 > 0 ? 0 : f.Overhang1, oR = f.SlabLevel2 > 0 ? 0 : f.Overhang2;
        const double b = width, hi = di, hj = dj;
        const double bf = b + oL + oR, hf = std::max(f.Thickness1, f.Thickness2);
        // Hogging uses the bare web, with the flange passed as zero and group 1 in tension.
        // Sagging adds the flange and puts group 2 in tension. All four cases are worked out once
        // here, since each serves two of the four earthquake directions.
        const EndCurvatures iHog = SectionCurvatures(set, b, hi, 0, 0, As1i, As2i, in.BeamCover);
        const EndCurvatures iSag = SectionCurvatures(set, b, hi, hf, bf, As2i, As1i, in.BeamCover);
        const EndCurvatures jHog = SectionCurvatures(set, b, hj, 0, 0, As1j, As2j, in.BeamCover);
        const EndCurvatures jSag = SectionCurvatures(set, b, hj, hf, bf, As2j, As1j, in.BeamCover);
        // The plastic hinge length is half the section depth, converted from cm to m in the same
        // step: 60 cm gives 0.30 m. The ends are kept apart because their depths can differ.
        const double Lpi = hi / 200, Lpj = hj / 200;
        // Second-set beam records lie LineMemberCount after the first set. The left end is read
        // from the first piece of the run and the right end from the last, because the
        // intermediate pieces have no support there.
        const B si = readBeam(first + in.LineMemberCount), sj = readBeam(last + in.LineMemberCount);
        const std::string label =
            "¡" + common::ElementLetter(e > in.BeamCount ? "M" : "K") + (common::ElementName(be.Number, in.BeamDivisor) + "      ").substr(0, 6);
        for (int d = 1; d <= 4; ++d) {
            // For -X and -Y the left end hogs while the right end sags; for +X and +Y it is the
            // reverse. The curvatures and the bar diameter must switch together, or the capacity
            // would mix two faces of the beam.
            const bool iHogging = d == 1 || d == 3;
            const EndCurvatures& ci = iHogging ? iHog : iSag;
            const EndCurvatures& cj = iHogging ? jSag : jHog;
            // The tension bars: the top group at a hogging end, the bottom group at a sagging one.
            const double dbi = (iHogging ? D[1] : D[2]) / 1000.0, dbj = (iHogging ? D[4] : D[3]) / 1000.0;
            const double capI = Capacity(ci.PhiU, ci.PhiY, Lpi, Ls, dbi);
            const double capJ = Capacity(cj.PhiU, cj.PhiY, Lpj, Ls, dbj);
            // In the second set, items 13 to 16 of the moment fields are read as the plastic
            // rotations in rad for -X, +X, -Y and +Y, in the order of Directions.
            const double demI = si.Get(B::LeftMoment, 12 + d), demJ = sj.Get(B::RightMoment, 12 + d);
            std::string markI, markJ;
            const std::string signI = Verdict(demI, capI, markI), signJ = Verdict(demJ, capJ, markJ);
            std::string cell;
            if (d == 1) cell = Cell(label);
            else if (d == 2) cell = Cell("¡Bw :" + FormatNum(b, "###") + " cm");
            else if (d == 3) cell = Cell("¡D  :" + FormatNum(be.Depth, "###") + " cm");
            else cell = MaterialCell();
            // Formats one half of the row. Curvatures and rotations are multiplied by 1000 to suit
            // the ×10³ headings, so a rotation of 0.0163 rad prints as 16.300.
            const auto end = [&](const EndCurvatures& c, double dem, double cap, const std::string& sign, const std::string& mark) {
                return FieldNum(c.PhiU * 1000, 8, 3) + "¡" + FieldNum(c.PhiY * 1000, 8, 3) + "¡" + FieldNum(dem * 1000, 8, 3) +
                       "¡ " + sign + FieldNum(cap * 1000, 8, 3) + mark + "¡";
            };
            out.AddItem(cell + "¡" + std::string(Directions[d]) + LangText("¡Sol¡", "¡Lft¡") + end(ci, demI, capI, signI, markI) +
                        std::string(Directions[d]) + LangText("¡Sag¡", "¡Rgt¡") + end(cj, demJ, capJ, signJ, markJ));
        }
        // The last listed beam gets the closing border and the others a separator, which is why
        // the list was collected before printing.
        out.AddItem(at + 1 == beams.size() ? Rule("À", "Á", "Ù", "Á", BeamSplitCells) : Rule("Ã", "Å", "´", "Å", BeamSplitCells));
    }
    // With no beam listed the loop draws no bottom border, so the table is closed here directly
    // under its heading.
    if (beams.empty()) out.AddItem(Rule("À", "Á", "Ù", "Á", BeamSplitCells));

    out.AddItem("");
    out.AddItem(LangText("KOLONLARIN PLASTİK DÖNME ÜST SINIR KONTROLU", "PLASTIC ROTATE UPPER LIMIT CONTROL OF COLUMNS"), 12);
    FormulaLines(out);
    out.AddItem(Rule("Ú", "Â", "¿", "", ColumnCells));
    out.AddItem(LangText("¡ KOLON       ¡    ¡   ¡   Nd   ¡   X    ¡ ês×10³ ¡ êc×10³ ¡ âu×10³ ¡ ây×10³ ¡ épi×10³¡ épj×10³¡  ép×10³(Gö)¡",
                         "¡ COLUMN      ¡    ¡   ¡   Nd   ¡   X    ¡ ês×10³ ¡ êc×10³ ¡ âu×10³ ¡ ây×10³ ¡ épi×10³¡ épj×10³¡  ép×10³(CP)¡"));
    out.AddItem("¡             ¡Kom.¡Yon¡    t   ¡   m    ¡        ¡        ¡  rad/m ¡ rad/m  ¡  rad   ¡   rad  ¡      rad   ¡");
    out.AddItem(Rule("Ã", "Å", "´", "", ColumnCells));
    // The live-load factor is applied for an existing-building assessment outside the
    // risky-building rules; in all other cases the second load item counts in full.
    const double n = in.RetrofitProject == 1 && in.RiskyBuildingRules == 0 ? in.LiveLoadFactor : 1.0;
    static constexpr std::string_view ColumnDirections[5] = {"", " -X ", " +X ", " -Y ", " +Y "};
    // The last column that gets rows: after it the separator is left out
    // when the building has no panels.
    std::int32_t lastListed = 0;
    // A separate pass, because trailing columns of steel class 7 get no rows and the main loop
    // could not tell in advance which column is the last one printed.
    for (std::int32_t c = 1; c <= in.ColumnSetOffset; ++c) {
        common::SetElementMaterial(model::Model.ColumnTable[c].MaterialNumber);
        if (common::Materials.CurrentSteelClass != 7) lastListed = c;
    }
    for (std::int32_t c = 1; c <= in.ColumnSetOffset; ++c) {
        // Held by non-const reference because the steel class 7 branch below changes the table
        // entry itself.
        model::ColumnEntry& e = model::Model.ColumnTable[c];
        VM own, second;
        rt::Get(model::ColumnFileNo, c, own);
        rt::Get(model::ColumnFileNo, c + in.ColumnSetOffset, second);
        common::SetElementMaterial(e.MaterialNumber);
        if (common::Materials.CurrentSteelClass == 7) {
            // A column of steel class 7 gets no rows and loses its damage code.
            own.Set(VM::MemberPerformance, std::int16_t{0});
            // The damage code is cleared in the file record and in the column table together, so
            // the two do not disagree. The rest of the record goes back as it was read.
            rt::Put(model::ColumnFileNo, c, own);
            e.PerformanceMark = 0;
            continue;
        }
        // A reference to a shared work buffer, overwritten for each column. The section loaders
        // below receive this same record, and the bar diameter is taken from it after
        // UseExistingRebar has run.
        VR& rebar = model::WorkBuffers.Rebar[0];
        rt::Get(model::VerticalRebarFileNo, c, rebar);
        int kind = 1;
        model::UseExistingRebar(kind, c, 0);
        // Both centre points are reset before the section is loaded, so that no offset from the
        // preceding column carries over into this one.
        common::PolygonSections.SectionCentroidX = 0;
        common::PolygonSections.SectionCentroidY = 0;
        RiskSection.SectionCentreX = 0;
        RiskSection.SectionCentreY = 0;
        const std::int32_t shape = ColumnSectionKindOf(c);
        double db = rebar.Get(VR::MainBarDiameter) / 1000.0;
        if (shape == 1) {
            ColumnSectionCapacity(c, 0, own, rebar);
        } else if (shape == 2) {
            CircleSectionPoints(c, rebar);
        } else {
            // Polygon columns are numbered after the ordinary ones: with ColumnCount = 20, column
            // 23 is polygon entry 3. A number outside that table falls back to outline tag 0 and
            // does not index past its end.
            const std::int32_t p = c - m.ColumnCount;
            common::LoadElementPolygon(p >= 1 && p <= m.PolygonColumnCount ? m.PolygonColumnTable[p].OutlineTag : 0);
            // The section's bars are the column's own (its surveyed ones under
            // the existing-reinforcement mode): db the largest of them.
            LoadPolygonColumnBarLines(c, true, own.Get(VM::WallDirection), rebar.Get(VR::WebBarCode));
            // Builds the section's bar list from the column's bar lines, so it has to follow the
            // loading call above and come before the search for the largest diameter.
            SectionBarsFromColumnBars();
            const engineering::MemberSectionState& sec = engineering::MemberSection;
            double largest = 0;
            for (std::int32_t i = 1; i <= sec.SectionBarCount; ++i) largest = std::max<double>(largest, sec.SectionBars[i].Diameter);
            db = largest / 1000.0;
        }
        // Needs the outline loaded by the branch above, and gives the minimum and maximum
        // coordinates from which Hx and Hy are taken.
        common::PolygonExtents();
        if (shape != 1 && shape != 2) {
            float area = 0, ix = 0, iy = 0, ixy = 0;
            common::PolygonAreaCentroid(area, ix, iy, ixy);
        }
        // A column without a recorded bar diameter is checked with 12 mm, so the bar term of the
        // capacity does not vanish.
        if (db == 0) db = 0.012;
        const common::WorkPolygonState& w = common::WorkPolygon;
        const double Hx = (w.PolygonMaxX - w.PolygonMinX) / 100.0, Hy = (w.PolygonMaxY - w.PolygonMinY) / 100.0;
        const double Bx = e.SizeX, By = shape == 2 ? e.SizeX : e.SizeY;
        // Half the side length, converted from cm to m and limited to 2 m: a 50 cm side gives 0.25
        // m, and the limit takes effect above 400 cm. A circular column uses its diameter in both
        // directions.
        double LpX = std::min(Bx / 200, 2.0), LpY = std::min(By / 200, 2.0);
        const double Hc = own.Get(VM::Height);
        const std::int32_t faces = own.Get(model::VerticalMemberRecord::HingeLengthFlags);
        // Needs both hinge length flags and a panel link; with either missing the column keeps its
        // ordinary hinge lengths and yield curvature.
        const bool shortColumn = faces != 0 && own.Get(VM::PanelLink) > 0;
        if (shortColumn) {
            // Mask 10 tests bits 2 and 8 for X, and mask 5 tests bits 1 and 4 for Y. A match
            // replaces the half-depth length, its 2 m limit included, by a third of the height: 3
            // m gives 1 m. The two axes are independent, and both can change.
            if ((faces & 10) != 0) LpX = Hc / 3;
            if ((faces & 5) != 0) LpY = Hc / 3;
        }
        // The shear span is taken as half the column height for both axes and both ends.
        const double Ls = Hc / 2;
        const std::string label = "¡" + common::ElementLetter("S") + common::ElementName(e.Number, in.ColumnDivisor).substr(0, 8);
        // Yield strain as strength over the modulus 2,000,000 kg/cm², the printed 200000 MPa: 4200
        // gives 0.0021.
        const double es = common::SteelStrength(common::Materials.CurrentSteelClass) / 2000000.0;
        for (int d = 1; d <= 4; ++d) {
            // Item 1 counts in full, item 2 is scaled by n, and the second set's items 9 to 12
            // give the force of direction d. With 100 and 40 t, n = 0.3 and -25 t, Nd is 87 t.
            const double Nd = own.Get(VM::AxialForce, 1) + n * own.Get(VM::AxialForce, 2) + second.Get(VM::AxialForce, 8 + d);
            for (int axis = 1; axis <= 2; ++axis) {
                const bool x = axis == 1;
                double phiY = 0;
                // Cases 1 and 2 belong to the X axis, 3 and 4 to Y. Case 2 is chosen for -X and
                // case 4 for -Y; the other directions take 1 or 3, also when the earthquake acts
                // along the other axis. The call fills phiY, and the neutral axis depth is read
                // after it, so this order must stay.
                MemberEndMomentCapacity(Nd, x ? (d == 1 ? 2 : 1) : (d == 3 ? 4 : 3), phiY, 0);
                // The halved yield curvature enters the capacity and is also the value printed in
                // the row.
                if (shortColumn) phiY /= 2;
                const double X = RiskSection.NeutralAxisDepth, H = x ? Hx : Hy;
                // Concrete strain when the steel yields, by similar triangles: es = 0.0021, X =
                // 0.2 m and H = 0.5 m give 0.0014. It is for display and does not enter the
                // capacity. The test avoids dividing by zero when X equals H.
                const double ec = H != X ? es * X / (H - X) : 0;
                // The concrete strain limit 0.0035 over the neutral axis depth: X = 0.2 m gives
                // 0.0175 1/m. A depth of zero or less gives 0 instead of a division by zero or a
                // negative curvature.
                const double phiU = X > 0 ? 0.0035 / X : 0;
                const double Lp = x ? LpX : LpY;
                const double cap = Capacity(phiU, phiY, Lp, Ls, db);
                // Items 13 to 16 of the second set's end moment fields serve as plastic rotations,
                // as for the beams. The sign is dropped, since one capacity covers both senses of
                // rotation.
                const double ti = std::fabs(second.Get(x ? VM::TopMomentX : VM::TopMomentY, 12 + d));
                const double tj = std::fabs(second.Get(x ? VM::BottomMomentX : VM::BottomMomentY, 12 + d));
                std::string mi, mj;
                // The row has a single sign for both ends, so it holds if top and bottom both do.
                // When the top fails the bottom is not evaluated, which loses nothing because the
                // failure flag is already set. The marks mi and mj are not printed.
                const bool holds = Verdict(ti, cap, mi) == "<" && Verdict(tj, cap, mj) == "<";
                // Each column takes eight rows, two axes in four directions. The first cell
                // spreads its name, sizes, shear span, material and bar diameter over these rows
                // and stays blank in the others.
                std::string cell = Cell("¡");
                if (x) {
                    if (d == 1) cell = Cell(label);
                    else if (d == 2)
                        cell = Cell(shape == 1   ? "¡Bx=" + FormatNum(Bx, "#####") + " cm"
                                    : shape == 2 ? "¡D=" + FormatNum(Bx, "#####") + " cm"
                                                 : LangText("¡Poligon kesit", "¡Polygon section"));
                    else if (d == 3) cell = Cell("¡Ls=" + FormatNum(Ls, "##0.0#") + " m");
                } else {
                    if (d == 1) cell = MaterialCell();
                    else if (d == 2 && shape == 1) cell = Cell("¡By=" + FormatNum(By, "#####") + " cm");
                    else if (d == 3) cell = Cell("¡db=" + FormatNum(db * 1000, "0") + " mm");
                }
                out.AddItem(cell + "¡" + std::string(ColumnDirections[d]) + (x ? "¡ X ¡" : "¡ Y ¡") + FieldNum(Nd, 8, 3) + "¡" +
                            FieldNum(X, 7, 2) + " ¡" + FieldNum(es * 1000, 8, 3) + "¡" + FieldNum(ec * 1000, 8, 3) + "¡" +
                            FieldNum(phiU * 1000, 8, 3) + "¡" + FieldNum(phiY * 1000, 8, 3) + "¡" + FieldNum(ti * 1000, 8, 3) +
                            "¡" + FieldNum(tj * 1000, 8, 3) + "¡ " + (holds ? "<" : ">") + FieldNum(cap * 1000, 8, 3) +
                            (holds ? " ò" : " ñ") + "¡");
            }
        }
        // The separator is left out after the last listed column when there are no panels, so the
        // closing border follows its rows directly.
        if (c != lastListed || in.PanelCount != 0) out.AddItem(Rule("Ã", "Å", "´", "", ColumnCells));
    }
    out.AddItem(Rule("À", "Á", "Ù", "", ColumnCells));
    // The flag is shared by both tables, so one failed beam or column end is enough to bring this
    // closing line.
    if (PlasticRotationExceeded >= 1)
        out.AddItem(LangText("PLASTİK DÖNME ÜST SINIRI AŞILMIŞTIR.", "PLASTIC ROTATING UPPER LIMIT HAS BEEN INSTALLED."));
}

void ReportPlasticRotationLimits(ReportLines& out) { WritePlasticRotationLimits(out, LoadPlasticRotationInputs()); }

}  // namespace virmon
