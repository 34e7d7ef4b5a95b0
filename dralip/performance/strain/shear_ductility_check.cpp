/*
 * Prints the shear check that sorts beams, columns and wall panels into ductile and brittle, and
 * returns the number of brittle ones. PrintShearDuctilityCheck fills one Run with report kind,
 * load factors and units; BeamTable and VerticalTable share it by reference, so the count runs on
 * through both. A member's material is selected first, because the strengths are read from the
 * current selection. Then its records are read, its reinforcement is reduced and its resistance is
 * compared with the demand of the seismic cases. The outcome also stays as a bit in the member's
 * check flags.
 */
#include "dralip/performance/strain/shear_ductility_check.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text_state.h"
#include "common/helpers/work_polygon.h"
#include "dralip/chapters/capacity/capacity_curve.h"
#include "dralip/chapters/combined/combined_panels.h"
#include "dralip/chapters/combined/existing_bars.h"
#include "dralip/chapters/joints/joint_settings.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/chapters/shear_punching/wall_shear_factors.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_paths.h"
#include "dralip/engine/print_state.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/performance/linear/column_capacity_shear.h"
#include "dralip/performance/linear/column_level_height.h"
#include "dralip/performance/nonlinear/hinge_forces.h"
#include "dralip/performance/nonlinear/retrofit_member_lists.h"
#include "dralip/performance/strain/polygon_column_section.h"
#include "dralip/plan/column_shear_section.h"
#include "dralip/plan/member_bar_lines.h"
#include "engineering/design/section_design_state.h"
#include "engineering/performance/beam_shear_demand.h"
#include "engineering/performance/beam_shear_resistance.h"
#include "engineering/performance/column_analysis_shear.h"
#include "engineering/performance/panel_shear_demand.h"
#include "engineering/performance/vertical_shear_case.h"
#include "engineering/performance/vertical_shear_gathering.h"
#include "engineering/performance/vertical_shear_resistance.h"
#include "engineering/walls/panel_length.h"
#include "engineering/joints/column_clear_heights.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/second_result_set.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace dralip::strain {

// The two tests treat equality differently: !(vmax > ve) makes a demand equal to the section limit
// brittle, while a demand equal to the resistance passes. With ve = vmax = 300 the result is
// brittle; with vdl = vrl = 120 and a limit of 300 it is not. When the project has nonlinear
// results the limit is left out and only the two end resistances decide.
bool BeamShearBrittle(float vdl, float vrl, float vdr, float vrr, float ve, float vmax, bool nonlinearResults) {
    bool brittle = false;
    if (!nonlinearResults && !(vmax > ve)) brittle = true;
    if (vdl > vrl || vdr > vrr) brittle = true;
    return brittle;
}

namespace {

using common::LangText;
using seismic::Line;
using B = model::BeamRecord;
using K = model::BeamRebarRecord;
using V = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

// A single bit of the flags byte. The other bits are kept when it is cleared or set: flags 7
// become 5 on clearing and 7 again on marking.
constexpr std::uint8_t BrittleMark = 2;
// Load cases are numbered from 1: G 1, Q 2, the seismic entries 8..11 cases 9..12.
constexpr int G = 1, Q = 2;
// Turns an entry into its load case. The loops over the directions g = 1..4 use entry 7 + g, so +X
// is entry 8 and case 9, and -Y is entry 11 and case 12.
int Case(int entry) { return entry + 1; }

// Lives for one call of the check. Nonlinear selects which forces are tested, NonlinearResults
// which cells the tables have: with results present but another report kind, the linear demand is
// tested and the section-limit cell is still left out.
struct Run {
    bool Nonlinear = false;            // nonlinear results and the nonlinear report
    bool NonlinearResults = false;     // the project has them
    std::int32_t Kind = 2;
    float Rx = 0, Ry = 0;
    double N = 1, F = 1;               // live-load and gravity load factors
    double Cover = 0;
    // Counts brittle members, not brittle directions: a member over its resistance in three cases
    // adds 1.
    double Brittle = 0;
    float ForceUnit = 1, MomentUnit = 1;
};

// A rule over the widths of a header line: "¡" the boundaries.
std::string RuleOf(const std::string& header, const char* left, const char* join, const char* right, int split, const char* splitChar) {
    // Each header character gives one rule character, so the rules line up only while the text
    // holds one byte per character. The first and last positions are tested before the boundary
    // test because they are "¡" too but need corners. The header "¡AB¡C¡" with "Ú", "Â" and "¿"
    // gives "ÚÄÄÂÄ¿". A split of -1 matches no position.
    std::string s;
    for (std::size_t k = 0; k < header.size(); ++k) {
        // The cast matters where char is signed: the byte 0xA1 then reads as -95 and would not
        // equal the int 161.
        const bool boundary = header[k] == static_cast<char>(0xA1);  // "¡"
        if (k == 0) s += left;
        else if (k + 1 == header.size()) s += right;
        else if (boundary) s += join;
        else if (static_cast<int>(k) == split) s += splitChar;
        else s += "Ä";
    }
    return s;
}

// Between is drawn after a beam's block of rows; the column table leaves it empty because a member
// there takes one line. Head has to follow a page break inside the table, or the rows would run on
// without titles.
struct Table {
    std::string Top, First, Between, Bottom, Header;
    void Head() const {
        Line(Top);
        Line(Header);
        Line(First);
    }
};

// The member's concrete strength; its design strength fck / γc is kept for
// the section services (the last member's stays after the check).
float Fck() {
    const common::MaterialState& s = common::Materials;
    const float fck = common::ConcreteStrength(s.CurrentConcreteClass);
    engineering::SectionDesign.DesignConcreteStrength = static_cast<float>(fck / common::MaterialFactor(3));
    return fck;
}
// The units of a table title: t and m under unit system 0, else kN and m.
std::string UnitSuffix() { return model::Options.ForceUnitSwitch() != 0 ? "  (kN,m)" : "  (t,m)"; }

// Works on the class of the currently selected material, as Fck does. Called before the member's
// own material is selected, it would give the strength of the member handled before.
float Fy() { return common::SteelStrength(common::Materials.CurrentSteelClass); }
// The knowledge level lowers only members with a material number of their own; material 0 enters
// with factor 1.
double KnowledgeFactor(std::int32_t material) {
    return material == 0 ? 1.0 : model::KnowledgeLevelFactor(model::Model);
}

// Only sets the bit, so a later case within its resistance cannot take back an earlier finding.
// The tables clear the bit before a member's first case.
void Mark(std::uint8_t& flags, bool set) {
    if (set) flags = static_cast<std::uint8_t>(flags | BrittleMark);
}

// A direction's cells of a column or panel row: the demand shown and, after
// the second case of the direction, the resistance with its sign; a demand
// over it marks the member.
void AddVerdictCells(const engineering::VerticalShearCase& verdict, int g, double fu, std::string& text,
                     std::uint8_t& flags) {
    if (verdict.Over) Mark(flags, true);
    text += FieldNum(verdict.Shown * fu, 7, 2) + " ¡";
    // The resistance closes a direction's group of cells, so it is written after case 2 for X and
    // after case 4 for Y, in the order of the header.
    if (g == 2 || g == 4) text += std::string(verdict.Over ? ">" : "<") + FieldNum(verdict.Vr * fu, 7, 2) + " ¡";
}

// ---- Beams ----

void BeamTable(Run& run) {
    // Works through beam chains: record i supplies the left end, record p at the chain's end the
    // right one, and the capacity row of i the span, the end moments and the direction shares.
    // Those rows must be filled before this runs. Beams with a panel record are left to
    // VerticalTable.
    const model::ProjectModel& m = model::Model;
    const std::string unit = UnitSuffix();
    PrintLine(LangText("KİRİŞLERİN KESME DAYANIM (SÜNEK/GEVREK) KONTROLU", "BEAMS SHEAR STRENGTH (DUCTIL/BRITTLE) CHECK") + unit, Engine.LineX,
              Engine.LineY, 10, 1);
    if (SeismicCodeIndex() == 6) {
        if (run.Nonlinear) {
            Line(LangText("TBDY 2018-7.4.5.1 nonlineer analiz moment ve kesme kuvvetlerine göre yapılmıştır.",
                          "TBDY 2018-7.4.5.1 nonlinear analysis was made according to moment and shear forces."),
                 8, 0, 4);
        } else {
            Line("TBDY 2018-7.4.5.1" + LangText(" maddesi koşullarına göre hesaplanmıştır.", " calculated according to the conditions of the item."), 8, 0, 4);
            Line("Ve = (Mpi + Mpj) / Ln      (7.5)", 8, 0, 4);
        }
    }
    // The header depends on NonlinearResults, and the rows append the limit cell under the same
    // condition. Changing one without the other would shift the verdict out of its column.
    const std::string header =
        !run.NonlinearResults
            ? LangText("¡KİRİŞ     ¡   Mdl  ¡   Mdr  ¡  Vdl      Vrl    ¡  Vdr      Vrr    ¡Ve < 0.85·bw·d·ûfck ¡SN/GV ¡",
                       "¡BEAM      ¡   Mdl  ¡   Mdr  ¡  Vdl      Vrl    ¡  Vdr      Vrr    ¡Ve < 0.85·bw·d·ûfck ¡DC/BR ¡")
            : LangText("¡KİRİŞ     ¡   Mdl  ¡   Mdr  ¡  Vdl      Vrl    ¡  Vdr      Vrr    ¡SN/GV ¡",
                       "¡BEAM      ¡   Mdl  ¡   Mdr  ¡  Vdl      Vrl    ¡  Vdr      Vrr    ¡DC/BR ¡");
    // Position 8 splits the 10-character member cell into 7 characters for letter and label and 2
    // for the direction, as in "¡K101   ¡+X¡". The header above is undivided, so the top rule has
    // no split and the first rule opens it downwards with "Â".
    const Table t{RuleOf(header, "Ú", "Â", "¿", -1, ""), RuleOf(header, "Ã", "Å", "´", 8, "Â"), RuleOf(header, "Ã", "Å", "´", 8, "Å"),
                  RuleOf(header, "À", "Á", "Ù", 8, "Á"), header};
    t.Head();
    auto& rows = linear::LinearCapacity.BeamCapacityTable;
    auto& marks = nonlinear::RetrofitMarks.BeamCheckFlags;
    const std::int32_t beams = std::min<std::int32_t>(m.BeamCount, 30001);
    const bool rigid = model::NamedSettingValue("CapacityRigidZoneBeams") != 0;
    const double reduction = model::BeamRebarLossPercent(model::Model);
    bool openAfterBreak = false;
    for (std::int32_t i = 1; i <= beams; ++i) {
        B rec;
        rt::Get(model::BeamFileNo, i, rec);
        if (rec.Get(B::PanelRecord) >= 1) continue;
        const model::BeamEntry& row = m.BeamTable[i];
        common::SetElementMaterial(row.MaterialNumber);
        if (static_cast<std::size_t>(i) >= rows.size()) continue;
        const linear::BeamCapacityRow& cap = rows[static_cast<std::size_t>(i)];
        std::int32_t p = cap.ChainEnd;
        // The loop continues from p, so a chain end before i would send it back over the same
        // beams, and one past the table would read beyond its range. In both cases the beam is
        // treated as a chain of its own.
        if (p < i || p > beams) p = i;
        B end;
        rt::Get(model::BeamFileNo, p, end);
        // Neither end of the chain has a column, so the beam gets no row.
        if (rec.Get(B::StartColumn) + end.Get(B::EndColumn) == 0) continue;
        const double L = cap.ClearSpan;
        if (!(L > 0)) continue;  // a beam without span has no shear from its moments
        // Replaces only the seismic entries, so dead and live forces stay those of the first
        // result set. Left values come from the second record of i and right values from that of
        // p, matching the two ends the demand reads.
        if (run.Nonlinear) {
            B a, b;
            rt::Get(model::BeamFileNo, model::SecondSetBeamRecord(model::Model, i), a);
            rt::Get(model::BeamFileNo, model::SecondSetBeamRecord(model::Model, p), b);
            for (int e = 8; e <= 11; ++e) {
                rec.Set(B::LeftMoment, Case(e), a.Get(B::LeftMoment, Case(e)));
                rec.Set(B::LeftShear, Case(e), a.Get(B::LeftShear, Case(e)));
                end.Set(B::RightMoment, Case(e), b.Get(B::RightMoment, Case(e)));
                end.Set(B::RightShear, Case(e), b.Get(B::RightShear, Case(e)));
            }
        }
        K bars;
        rt::Get(model::BeamRebarFileNo, i, bars);
        double factor = 1;
        // Report kind 2 leaves material 0 at its design bars. The corrosion percentage is shared
        // state and is zeroed first, or the value of an earlier member could carry over. A loss of
        // 10 % and a corrosion of 5 % leave 0.90 · 0.95 = 0.855 of the bars.
        if (!(run.Kind == 2 && row.MaterialNumber == 0)) {
            model::ExistingRebar.CorrosionPercent = 0;
            combined::ApplyMedRecord(0, i, &bars, nullptr);
            factor = (1 - reduction / 100) * (1 - model::ExistingRebar.CorrosionPercent / 100.0);
        }
        const double fck = Fck();
        const model::BeamEntry& last = m.BeamTable[p];
        double d = bars.Get(K::StirrupDiameter), spacing = bars.Get(K::StirrupSpacing);
        // One missing value replaces both, so diameter 10 with spacing 0 counts as 8 at 25. This
        // also keeps a spacing of 0 out of the resistance.
        if (d == 0 || spacing == 0) d = 8, spacing = 25;
        const engineering::BeamShearResistance resistance =
            engineering::BeamShearResistanceOf({.fc = fck,
                                                .fyw = Fy(),
                                                .WidthI = static_cast<double>(row.Width),
                                                .DepthI = static_cast<double>(row.Depth),
                                                .WidthJ = static_cast<double>(last.Width),
                                                .DepthJ = static_cast<double>(last.Depth),
                                                .Cover = run.Cover,
                                                .StirrupDiameter = d,
                                                .Spacing = spacing,
                                                .DenseSpacing = static_cast<double>(bars.Get(K::StirrupSpacing2)),
                                                .Sets = static_cast<double>(bars.Get(K::StirrupSets)),
                                                .BarFactor = factor,
                                                .Knowledge = KnowledgeFactor(row.MaterialNumber)});
        // The chapter keeps its resistances and limit in single precision.
        const float vrl = static_cast<float>(resistance.VrI), vrr = static_cast<float>(resistance.VrJ);
        // Narrowed like the resistances, so that the verdict, the mark and the printed sign
        // compare values of the same precision.
        const float vmax = static_cast<float>(resistance.Vlim);
        const std::string member = "¡" + common::ElementLetter("K") + (seismic::MemberLabel(row.Number, m.BeamDivisor) + "    ").substr(0, 6) + "¡";
        std::uint8_t& flags = marks[i];
        flags = static_cast<std::uint8_t>(flags & ~BrittleMark);
        // Counts the printed rows, not the directions: the first shows the member, the second its
        // span, later ones an empty cell. A beam that acts only in Y therefore has its label on
        // the +Y row.
        int k = 0;
        static constexpr const char* Directions[5] = {"", "+X", "-X", "+Y", "-Y"};
        for (int g = 1; g <= 4; ++g) {
            const bool x = g <= 2;
            // cap refers to this same table row, so the end moments passed to the demand below are
            // the analysis moments stored here. The write stands before the share test and so also
            // reaches directions that print no row. The table keeps these moments after the check.
            if (run.Nonlinear) {
                linear::LinearCapacity.BeamCapacityTable[static_cast<std::size_t>(i)].EndMomentI[static_cast<std::size_t>(g)] = rec.Get(B::LeftMoment, Case(7 + g));
                linear::LinearCapacity.BeamCapacityTable[static_cast<std::size_t>(i)].EndMomentJ[static_cast<std::size_t>(g)] = end.Get(B::RightMoment, Case(7 + g));
            }
            // A direction needs a share above 0.2. A beam with 0.5 in both directions prints four
            // rows, one with 1.0 in X and 0 in Y prints two.
            if ((x ? cap.DirectionShareX : cap.DirectionShareY) <= 0.2f) continue;
            ++k;
            const std::string first = k == 1 ? member : k == 2 ? "¡L=" + FieldNum(L, 5, 2) + "¡" : "¡       ¡";
            // Faces is on only when the rigid-zone setting is on and the project has no nonlinear
            // results. The capacities are picked by case g, while the behaviour factor R is picked
            // by direction, so +X and -X share it.
            const engineering::BeamShearDemand demand = engineering::BeamShearDemandOf(
                {.Start = &rec,
                 .End = &end,
                 .L = L,
                 .FaceI = cap.EndZoneI,
                 .FaceJ = cap.EndZoneJ,
                 .Faces = rigid && !run.NonlinearResults,
                 .LiveFactor = run.N,
                 .GravityFactor = run.F,
                 .Nonlinear = run.Nonlinear,
                 .R = x ? run.Rx : run.Ry,
                 .CapacityI = cap.EndMomentI[static_cast<std::size_t>(g)],
                 .CapacityJ = cap.EndMomentJ[static_cast<std::size_t>(g)]},
                g, engineering::PrintedBeamShearDemandRules);
            const double mdl = demand.MdI, mdr = demand.MdJ;
            const float vdl = static_cast<float>(demand.VdI), vdr = static_cast<float>(demand.VdJ);
            // The section limit is compared with the larger end shear, so ends of 140 and 165 are
            // tested as 165. The resistances are tested at their own ends.
            const float ve = std::max(vdl, vdr);
            const bool brittle = BeamShearBrittle(vdl, vrl, vdr, vrr, ve, vmax, run.NonlinearResults);
            if (!run.NonlinearResults && vmax < ve) Mark(flags, true);
            if (vdl > vrl || vdr > vrr) Mark(flags, true);
            const float fu = run.ForceUnit, mu = run.MomentUnit;
            std::string text = first + Directions[g] + "¡" + FieldNum(mdl * mu, 7, 2) + " ¡" + FieldNum(mdr * mu, 7, 2) + " ¡" +
                               FieldNum(vdl * fu, 6, 2) + (vdl > vrl ? " > " : " < ") + FieldNum(vrl * fu, 6, 2) + (vdl > vrl ? " ñ" : " ò") + " ¡" +
                               FieldNum(vdr * fu, 6, 2) + (vdr > vrr ? " > " : " < ") + FieldNum(vrr * fu, 6, 2) + (vdr > vrr ? " ñ" : " ò") + " ¡";
            if (!run.NonlinearResults)
                text += FieldNum(ve * fu, 7, 2) + (vmax < ve ? " > " : " < ") + FieldNum(vmax * fu, 7, 2) + (vmax < ve ? " ñ" : " ò") + " ¡";
            text += (brittle ? LangText("GV", "BR") : LangText("SN", "DC")) + " " + (brittle ? " ñ" : " ò") + " ¡";
            Line(text);
        }
        if ((flags & BrittleMark) != 0) run.Brittle += 1;
        // A break closes the table on the old page and opens it again on the new one.
        // openAfterBreak remembers that fresh header: if the remaining beams are all skipped, no
        // row closes it and the bottom rule after the loop does.
        if (seismic::PastPageBottom(15)) {
            Line(t.Bottom);
            PrintPageHeader(1);
            t.Head();
            openAfterBreak = true;
        } else {
            Line(p + 1 <= beams ? t.Between : t.Bottom);
            openAfterBreak = false;
        }
        // Continues behind the chain: one of beams 4 to 6, handled at i = 4, leaves i = 6 and the
        // loop goes on with 7.
        i = p;
    }
    if (openAfterBreak) Line(t.Bottom);
    Engine.LineY += 6;
}

// ---- Columns and panels ----

struct Resistance {
    double VrX = 0, VrY = 0, VfX = 0, VfY = 0;
};

// The resistance input of a member's tie record.
engineering::VerticalShearResistanceInput TieInput(const VR& bars) {
    // Takes the record and the selected material as they stand, so the member's material has to be
    // set and the survey applied to bars before the call. The caller adds geometry, legs, wrap and
    // reduction factors.
    engineering::VerticalShearResistanceInput r;
    r.fc = Fck();
    r.fyw = Fy();
    r.TieDiameter = bars.Get(VR::TieDiameter);
    r.Spacing = bars.Get(VR::TieSpacing);
    r.ConfinedSpacing = bars.Get(VR::TieSpacingConfined);
    return r;
}

// The row of a column or panel whose shear area is 0.
std::string NoAreaRow(const char* letter, std::int32_t number, std::int32_t divisor, std::int32_t material, bool nonlinearResults) {
    // Pads to the widths of the header: 8, 8 and 9 characters per direction, 20 for the limit and
    // 7 for the verdict, with the "-" in a cell's last place. A change to the header widths has to
    // be followed here.
    const auto cell = [](int width) { return std::string(static_cast<std::size_t>(width - 1), ' ') + "-¡"; };
    std::string text = "¡" + common::ElementLetter(letter) + (seismic::MemberLabel(number, divisor) + "     ").substr(0, 6) + "¡" + "  E" +
                       std::to_string(material + 1) + "  ¡";
    for (int k = 0; k < 2; ++k) text += cell(8) + cell(8) + cell(9);
    if (!nonlinearResults) text += cell(20);
    return text + cell(7);
}

std::string VerdictCell(bool brittle) { return brittle ? LangText("GV", "BR") + " ñ" : LangText("SN", "DC") + " ò"; }

// The moment capacity of a column for a direction at an axial force, read
// off its ten-point capacity curve.
// A jacket's enclosure: the kind (1 rectangle, 2 circle) of the column that
// the polygon column's record names as the one it encloses; 0 for any other
// column, and for a column whose record names its own jacket.
std::int32_t EnclosureOf(std::int32_t column, const V& rec) {
    // The range test stands before the second ColumnSectionKind call, so that only a number within
    // the column table reaches it. VerticalTable asks only whether the result is nonzero and then
    // passes the column to the case test as exempt.
    const std::int32_t inner = rec.Get(V::LinkedMember);
    if (ColumnSectionKind(column) != 3 || inner < 1 || inner > model::Model.ColumnTotal || inner == column) return 0;
    const std::int32_t kind = ColumnSectionKind(inner);
    return kind < 3 ? kind : 0;
}

// Reads the column's curves on each call, so the result does not depend on the column read before.
// The direction is 1 for X and 2 for Y, and the value returned in outside is not passed on.
double CurveMoment(std::int32_t column, int direction, double n) {
    capacity::ReadColumnCapacityCurves(column);
    int outside = 0;
    return capacity::InterpolateCurve10(direction, n, outside);
}

void VerticalTable(Run& run) {
    // Columns come first and panels follow in the same table, so the closing rule is drawn once
    // after both loops. Columns keep their marks by column number, panels by the row of their
    // beam. The resistance is one value per direction, the demand one value per case.
    const model::ProjectModel& m = model::Model;
    if (seismic::PastPageBottom(100)) PrintPageHeader(1);
    const std::string unit = UnitSuffix();
    Line(LangText("KOLONLARIN KESME DAYANIM (SÜNEK/GEVREK) KONTROLU", "COLUMNS SHEAR STRENGTH (DUCTIL/BRITTLE) CHECK") + unit, 10, 1);
    if (SeismicCodeIndex() == 6) {
        if (run.Nonlinear) {
            Line(LangText("TBDY 2018-7.3.7.1 nonlineer analiz moment ve kesme kuvvetlerine göre yapılmıştır.",
                          "TBDY 2018-7.3.7.1 nonlinear analysis was made according to moment and shear forces."),
                 8, 0, 4);
        } else {
            Line("TBDY 2018-7.3.7.2" + LangText(" maddesi koşullarına göre hesaplanmıştır.", " calculated according to the conditions of the item."), 8, 0, 4);
            Line("Ve = (Mpi + Mpj) / Ln      (7.5)");
        }
    }
    const std::string header =
        !run.NonlinearResults
            ? LangText("¡KOLON  ¡ Malz.¡ Ve(+X) ¡ Ve(-X) ¡    VrX  ¡ Ve(+Y) ¡ Ve(-Y) ¡    VrY  ¡ Ve < 0.85·Aw·ûfck  ¡ SN/GV ¡",
                       "¡COLUMN ¡ Matr.¡ Ve(+X) ¡ Ve(-X) ¡    VrX  ¡ Ve(+Y) ¡ Ve(-Y) ¡    VrY  ¡ Ve < 0.85·Aw·ûfck  ¡ DC/BR ¡")
            : LangText("¡KOLON  ¡ Malz.¡ Ve(+X) ¡ Ve(-X) ¡    VrX  ¡ Ve(+Y) ¡ Ve(-Y) ¡    VrY  ¡ SN/GV ¡",
                       "¡COLUMN ¡ Matr.¡ Ve(+X) ¡ Ve(-X) ¡    VrX  ¡ Ve(+Y) ¡ Ve(-Y) ¡    VrY  ¡ DC/BR ¡");
    const Table t{RuleOf(header, "Ú", "Â", "¿", -1, ""), RuleOf(header, "Ã", "Å", "´", -1, ""), "", RuleOf(header, "À", "Á", "Ù", -1, ""), header};
    t.Head();
    const float fu = run.ForceUnit;
    const double columnReduction = model::ColumnRebarLossPercent(model::Model);
    const double wallReduction = model::WallRebarLossPercent(model::Model);
    const std::int32_t columns = std::min<std::int32_t>(m.ColumnTotal, 15001);
    const std::int32_t divisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 1;
    auto& marks = nonlinear::RetrofitMarks.ColumnCheckFlags;
    const auto& capRows = linear::LinearCapacity.ColumnCapacityTable;
    for (std::int32_t i = 1; i <= columns; ++i) {
        const model::ColumnEntry& row = m.ColumnTable[i];
        common::SetElementMaterial(row.MaterialNumber);
        // Set after the material is selected, so both factors are 1 whatever the selection left in
        // them. The knowledge factor enters separately through the resistance input.
        common::Materials.CurrentConcreteFactor = 1;
        common::Materials.CurrentSteelFactor = 1;
        const std::int32_t kindOfMaterial = common::MaterialKindOf(row.MaterialNumber);
        if (kindOfMaterial == 6 || kindOfMaterial == 8) continue;
        V rec;
        VR bars;
        rt::Get(model::ColumnFileNo, i, rec);
        rt::Get(model::VerticalRebarFileNo, i, bars);
        model::WorkBuffers.Vertical[0] = rec;
        const std::int32_t position = model::MemberInStorey(row.Number, divisor);
        const ColumnShearSectionValues section =
            ColumnShearSection(i, position, rec, bars, joints::JointSettings.ColumnCover, joints::JointSettings.TieSpacingLimit, joints::JointSettings.TieLegFactor);
        const double aw = section.Area;
        if (!(aw > 0)) {
            // A section without area has no shear values: its cells show "-".
            Line(NoAreaRow("S", row.Number, divisor, row.MaterialNumber, run.NonlinearResults));
            continue;
        }
        // The section's leg counts hold unless a column of kind 1 has a tie code in its record,
        // which replaces them further down.
        double legsX = section.Legs1, legsY = section.Legs2;
        const double dX = section.Size1, dY = section.Size2;
        const std::int32_t kind = ColumnSectionKind(i);
        // A polygon's wrap widths over the outline the section left.
        const engineering::WrapWidths polygon =
            kind == 3 ? engineering::OutlineWrapWidths(common::WorkPolygon) : engineering::WrapWidths{};
        const double H = linear::ColumnLevelHeight(i);
        double lnX = 0, lnY = 0;
        float limX = 0, limY = 0;
        engineering::PrintedColumnClearHeights(i, joints::PrintedInfillWallOption(), lnX, lnY, limX, limY);
        // A limit of 0 means no limit. A clear height of 2.8 with a limit of 1.2 becomes 1.2, and
        // by Ve = (Mpi + Mpj) / Ln the shorter height gives the larger shear.
        if (limX > 0 && static_cast<float>(lnX) > limX) lnX = limX;
        if (limY > 0 && static_cast<float>(lnY) > limY) lnY = limY;
        // Bit 1 stands for X and bit 2 for Y, as the Wall input of the demand reads them. Here
        // either bit is enough to apply the wall loss percentage instead of the column one.
        const std::int32_t wallColumn = rec.Get(V::WallDirection);
        const double reduction = wallColumn != 0 ? wallReduction : columnReduction;
        double factor = 1, wX = row.SizeX, wY = row.SizeY;
        if (kind == 3) {
            wX = polygon.X, wY = polygon.Y;
            // A polygon's survey goes through the section loader, not through ApplyMedRecord, so
            // bars keeps the tie values read from its file. The corrosion is zeroed before the
            // load because it is read straight after it.
            if (!(run.Kind == 2 && row.MaterialNumber == 0)) {
                model::ExistingRebar.CorrosionPercent = 0;
                LoadPolygonColumnSection(i, row.MaterialNumber);
                factor = (1 - reduction / 100) * (1 - model::ExistingRebar.CorrosionPercent / 100.0);
            }
        } else if (!(run.Kind == 2 && row.MaterialNumber == 0)) {
            model::ExistingRebar.CorrosionPercent = 0;
            // Has to come before the tie code is read and before TieInput, since the survey is
            // applied to the same bars record that both read.
            combined::ApplyMedRecord(1, i, nullptr, &bars);
            factor = (1 - reduction / 100) * (1 - model::ExistingRebar.CorrosionPercent / 100.0);
            const std::int32_t code = bars.Get(VR::TieLegCode);
            if (kind == 1 && code > 0) {
                const engineering::TieLegs legs = engineering::TieCodeLegs(code, bars.Get(VR::LayoutSide), row.SizeX, row.SizeY,
                                                                           engineering::PrintedTieCodeRules);
                legsX = legs.X, legsY = legs.Y;
            }
        }
        engineering::VerticalShearResistanceInput rin = TieInput(bars);
        rin.WallColumn = section.WallFlag == 1;
        rin.Ac = aw;
        // The resistance takes the gravity axial force as G + Q, while ng further down multiplies
        // Q by the live-load factor. With G = 600, Q = 200 and a factor of 0.3 that is 800 here
        // and 660 there.
        rin.GravityAxial = rec.Get(V::AxialForce, G) + rec.Get(V::AxialForce, Q);
        rin.WidthX = dX;
        rin.WidthY = dY;
        rin.LegsX = legsX;
        rin.LegsY = legsY;
        // Material 0 keeps its full bars, even where report kind 1 has computed a factor above.
        rin.BarFactor = row.MaterialNumber != 0 ? factor : 1.0;
        rin.Knowledge = KnowledgeFactor(row.MaterialNumber);
        const engineering::WrapShares wrap = engineering::WrapSharesOf(bars, wX, wY);
        rin.VfX = wrap.X, rin.VfY = wrap.Y;
        const engineering::VerticalShearResistance res = engineering::VerticalShearResistanceOf(rin, engineering::PrintedVerticalShearRules);
        const Resistance r{res.VrX, res.VrY, rin.VfX, rin.VfY};
        // Two limits with separate uses: vlim goes into the test of each case, vprt into the limit
        // cell at the end of the row.
        const double vlim = res.Vlim, vprt = res.Vprt;
        std::uint8_t& flags = marks[i];
        flags = static_cast<std::uint8_t>(flags & ~BrittleMark);
        double n = run.N;
        float rx = run.Rx, ry = run.Ry;
        // The second set of a column lies in the same file under another record number. Only the
        // four seismic entries are copied, so ng and the gravity shears still come from the first
        // set. The copy has to precede vex and vey, which read these cases.
        if (run.Nonlinear) {
            V second;
            rt::Get(model::ColumnFileNo, model::SecondSetColumnRecord(model::Model, i), second);
            for (const model::CaseArray a : {V::AxialForce, V::TopMomentX, V::BottomMomentX, V::TopMomentY, V::BottomMomentY, V::ShearX, V::ShearY})
                for (int e = 8; e <= 11; ++e) rec.Set(a, Case(e), second.Get(a, Case(e)));
            rx = ry = 1;
        }
        const double ng = rec.Get(V::AxialForce, G) + n * rec.Get(V::AxialForce, Q);
        // The analysis shears of the two earthquake cases of each direction
        // (load cases 9 and 10 in X, 11 and 12 in Y), never another
        // direction's or the wind's.
        const double vex = std::max(std::fabs(rec.Get(V::ShearX, Case(8))), std::fabs(rec.Get(V::ShearX, Case(9))));
        const double vey = std::max(std::fabs(rec.Get(V::ShearY, Case(10))), std::fabs(rec.Get(V::ShearY, Case(11))));
        std::string text = "¡" + common::ElementLetter("S") + (seismic::MemberLabel(row.Number, divisor) + "     ").substr(0, 6) + "¡" + "  E" +
                           std::to_string(row.MaterialNumber + 1) + "  ¡";
        float veMax = 0;
        bool brittle = false;
        const bool enclosed = EnclosureOf(i, rec) != 0;
        for (int g = 1; g <= 4; ++g) {
            const bool x = g <= 2;
            // The sign differs within a direction: -1 for +X and +Y, 1 for -X and -Y.
            const double c = g == 1 || g == 3 ? -1.0 : 1.0;
            double ve = 0, printed = 0;
            if (run.Nonlinear) {
                ve = x ? std::fabs(rec.Get(V::ShearX, Case(7 + g))) : std::fabs(rec.Get(V::ShearY, Case(7 + g)));
                printed = ve;
            } else {
                // The moment capacity is read at the axial force of the case itself: ng = 660 with
                // an increment of -150 looks up 510, so +X and -X can have different capacities. A
                // column beyond the table has an increment of 0.
                const double axial = static_cast<std::size_t>(i) < capRows.size() ? capRows[static_cast<std::size_t>(i)].AxialIncrement[static_cast<std::size_t>(g)] : 0;
                const double mc = CurveMoment(i, x ? 1 : 2, ng + axial);
                const model::CaseArray v = x ? V::ShearX : V::ShearY;
                // The seismic part is vex or vey, the larger of the direction's two cases, so it
                // is the same for both signs; the capacity shear and Sign make the difference
                // between them.
                ve = engineering::ColumnAnalysisShearOf({.CapacityShear = linear::ColumnShearDemandRatio(rec, g, mc, x ? lnX : lnY, H).Ve,
                                                         .Dead = rec.Get(v, G),
                                                         .Live = rec.Get(v, Q),
                                                         .LiveFactor = n,
                                                         .R = x ? rx : ry,
                                                         .Sign = c,
                                                         .Seismic = x ? vex : vey,
                                                         .Wall = (wallColumn & (x ? 1 : 2)) != 0});
                printed = ve;
                // Changes only the number shown in the cell. ve remains the tested demand and goes
                // into veMax.
                if (run.NonlinearResults && static_cast<std::size_t>(i) < capRows.size())
                    printed = std::fabs(capRows[static_cast<std::size_t>(i)].EndShear[static_cast<std::size_t>(g)]);
            }
            veMax = std::max(veMax, static_cast<float>(ve));
            // Held adds the wrap shares of both directions, so a wrap in X alone also counts for
            // the Y cases. The limit is switched off under the same condition that drops its cell
            // from the table.
            const engineering::VerticalShearCase verdict =
                engineering::VerticalShearCaseOf({.Ve = ve,
                                                  .Shown = printed,
                                                  .Vr = x ? r.VrX : r.VrY,
                                                  .Vlim = vlim,
                                                  .Vf = x ? r.VfX : r.VfY,
                                                  .Exempt = enclosed,
                                                  .Held = enclosed || r.VfX + r.VfY > 0,
                                                  .LimitTest = !run.NonlinearResults,
                                                  .Limited = !run.NonlinearResults},
                                                 engineering::PrintedVerticalShearCaseRules);
            brittle = verdict.Brittle;
            AddVerdictCells(verdict, g, fu, text, flags);
        }
        if (!run.NonlinearResults) {
            // Compares the largest of the four case demands: 90, 110, 70 and 140 are tested as
            // 140. A demand beyond the limit makes the column brittle even if its resistances
            // suffice.
            const bool below = engineering::WithinUpperLimit(vprt, veMax);
            text += FieldNum(veMax * fu, 7, 2) + (below ? " < " : " > ") + FieldNum(vprt * fu, 7, 2) + (below ? " ò" : " ñ") + " ¡";
            if (!below) brittle = true;
        }
        if (brittle) Mark(flags, true);
        // The verdict comes from flags, where AddVerdictCells has marked a case over its
        // resistance whichever of the four it was.
        text += "  " + VerdictCell((flags & BrittleMark) != 0) + " ¡";
        Line(text);
        if ((flags & BrittleMark) != 0) run.Brittle += 1;
        // The head is printed even after the last column, because panel rows or the closing rule
        // still follow.
        if (seismic::PastPageBottom(13)) {
            Line(t.Bottom);
            PrintPageHeader(1);
            t.Head();
        }
    }

    // The panels, in the print order of their beam rows.
    const std::int32_t panels = model::ResultFiles.PanelRecordCount;
    // Has to run before the loop, which takes its panel numbers from the order list. The opening
    // index is built once here and then looked up by beam row.
    BuildMemberOrder(4);
    const combined::PanelOpeningIndex openingIndex;
    const shear_punching::PanelStackCacheScope stacks;
    auto& beamMarks = nonlinear::RetrofitMarks.BeamCheckFlags;
    for (std::int32_t o = 1; o <= panels; ++o) {
        // Falls back to file order where the list has no positive entry: position 7 then takes
        // panel 7.
        const std::int32_t pn = Engine.MemberOrderList.InRange(o) && Engine.MemberOrderList[o] > 0 ? Engine.MemberOrderList[o] : o;
        V rec;
        VR bars;
        rt::Get(model::PanelFileNo, pn, rec);
        rt::Get(model::PanelRebarFileNo, pn, bars);
        const std::int32_t f = rec.Get(V::PanelLink);
        // The beam row supplies the panel's material, axes, thickness and label, so a panel whose
        // link is outside the table gets no row.
        if (!m.BeamTable.InRange(f)) continue;
        const model::BeamEntry& row = m.BeamTable[f];
        B beam;
        rt::Get(model::BeamFileNo, f, beam);
        common::SetElementMaterial(row.MaterialNumber);
        const std::int32_t kindOfMaterial = common::MaterialKindOf(row.MaterialNumber);
        if (kindOfMaterial == 6 || kindOfMaterial == 8) continue;
        // The panel's moment capacity-to-demand ratio, dynamic amplification
        // and height-to-length ratio; the routine reads records and sets
        // materials of its own, so the panel's are set and read again.
        double rho = 1, beta = 1, lambda = 1;
        std::int16_t caseX = 9, caseY = 11;
        shear_punching::PanelShearFactors(pn, run.Kind, rho, beta, caseX, caseY, lambda);
        common::SetElementMaterial(row.MaterialNumber);
        rt::Get(model::PanelFileNo, pn, rec);
        rt::Get(model::PanelRebarFileNo, pn, bars);
        rt::Get(model::BeamFileNo, f, beam);
        // The panel's mark lies in the flags of its beam row. BeamTable passes over beams with a
        // panel record, so it neither sets nor clears the mark of such a row.
        std::uint8_t& flags = beamMarks[f];
        flags = static_cast<std::uint8_t>(flags & ~BrittleMark);
        const std::int32_t q = model::MemberStorey(row.Number, m.BeamDivisor > 0 ? m.BeamDivisor : 1);
        const float x1 = common::AxisCrossX(row.LineAxis, row.StartAxis), y1 = common::AxisCrossY(row.LineAxis, row.StartAxis);
        const float x2 = common::AxisCrossX(row.LineAxis, row.EndAxis), y2 = common::AxisCrossY(row.LineAxis, row.EndAxis);
        const double L = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
        // The panel runs past its axis crossings by its two end extensions.
        const double lw = engineering::PanelLength(L, beam.Get(B::StartSupportOuter), beam.Get(B::EndSupportOuter)) * 100;
        // A line axis numbered below 2001 runs along Y. A panel 25 thick and 450 long then has wX
        // = 25 and wY = 450; along X the two change places.
        const bool alongY = row.LineAxis < 2001;
        const double thickness = row.Width;
        const double wX = alongY ? thickness : lw, wY = alongY ? lw : thickness;
        const float level = m.StoreyTable[std::clamp<std::int32_t>(q, 0, 99)].Level;
        // A panel can count as basement only in its own direction, and each direction has its own
        // reference level. With a reference of 3.0, a storey level of 3.4 is basement and one of
        // 3.6 is not.
        const bool basementX = !alongY && m.SeismicLoadLevel + 0.5f > level;
        const bool basementY = alongY && m.Setting7_6 + 0.5f > level;
        double openings = 0;
        // Openings are deducted over the full thickness: 25 · 450 = 11250 less an opening 100 wide
        // leaves 8750. If they take up the whole length, the area is 0 and the row shows dashes.
        for (const combined::PanelOpening& o : openingIndex.Of(f)) openings += o.Width * thickness;
        const float aw = static_cast<float>(wX * wY - openings);
        if (!(aw > 0)) {
            Line(NoAreaRow("P", row.Number, m.BeamDivisor, row.MaterialNumber, run.NonlinearResults));
            continue;
        }
        double factor = 1;
        // The survey is addressed by the beam row f but applied to the panel's vertical record,
        // and the loss is the wall percentage. It has to stay below the second read of bars, which
        // would overwrite it.
        if (run.Kind == 1 || row.MaterialNumber > 0) {
            model::ExistingRebar.CorrosionPercent = 0;
            combined::ApplyMedRecord(0, f, nullptr, &bars);
            factor = (1 - wallReduction / 100) * (1 - model::ExistingRebar.CorrosionPercent / 100.0);
        }
        engineering::VerticalShearResistanceInput rin = TieInput(bars);
        rin.Panel = true;
        rin.Ac = aw;
        rin.WidthX = wX;
        rin.WidthY = wY;
        rin.BarFactor = row.MaterialNumber != 0 ? factor : 1.0;
        rin.Knowledge = KnowledgeFactor(row.MaterialNumber);
        const engineering::WrapShares wrap = engineering::WrapSharesOf(bars, wX, wY);
        // A wrap counts only along the panel's length; across it the share is set to 0.
        rin.VfX = alongY ? 0 : wrap.X;
        rin.VfY = alongY ? wrap.Y : 0;
        const engineering::VerticalShearResistance res = engineering::VerticalShearResistanceOf(rin, engineering::PrintedVerticalShearRules);
        const double vlim = res.Vlim, vrX0 = res.VrX, vrY0 = res.VrY, vfX = rin.VfX, vfY = rin.VfY;
        // Panels have their second set in a file of its own under the same number, unlike columns.
        if (run.Nonlinear) {
            V second;
            rt::Get(model::Panel2FileNo, pn, second);
            for (const model::CaseArray a : {V::AxialForce, V::TopMomentX, V::BottomMomentX, V::TopMomentY, V::BottomMomentY, V::ShearX, V::ShearY})
                for (int e = 8; e <= 11; ++e) rec.Set(a, Case(e), second.Get(a, Case(e)));
        }
        std::string text = "¡" + common::ElementLetter("P") + (seismic::MemberLabel(row.Number, m.BeamDivisor) + "     ").substr(0, 6) + "¡" + "  E" +
                           std::to_string(row.MaterialNumber + 1) + "  ¡";
        float veMax = 0;
        bool brittle = false;
        for (int g = 1; g <= 4; ++g) {
            const bool x = g <= 2;
            const model::CaseArray v = x ? V::ShearX : V::ShearY;
            // Takes the seismic shear of the case itself, where the linear column check takes the
            // larger of a direction's pair. lambda, beta and rho belong to the panel as a whole
            // and are the same in the four cases.
            const double ve = engineering::PanelShearDemandOf({.Dead = rec.Get(v, G),
                                                               .Live = rec.Get(v, Q),
                                                               .Seismic = rec.Get(v, Case(7 + g)),
                                                               .Linear = !run.Nonlinear,
                                                               .Lambda = lambda,
                                                               .BetaV = beta,
                                                               .D = rho,
                                                               .Basement = x ? basementX : basementY,
                                                               .SquatFactor = SeismicCodeIndex() == 5});
            veMax = std::max(veMax, static_cast<float>(ve));
            const engineering::VerticalShearCase verdict =
                engineering::VerticalShearCaseOf({.Ve = ve,
                                                  .Shown = ve,
                                                  .Vr = x ? vrX0 : vrY0,
                                                  .Vlim = vlim,
                                                  .Vf = x ? vfX : vfY,
                                                  .LimitTest = !run.NonlinearResults,
                                                  .Limited = !run.NonlinearResults},
                                                 engineering::PrintedVerticalShearCaseRules);
            brittle = verdict.Brittle;
            AddVerdictCells(verdict, g, fu, text, flags);
        }
        if (!run.NonlinearResults) {
            const double vprt = res.Vprt;
            const bool below = engineering::WithinUpperLimit(vprt, veMax);
            text += FieldNum(veMax * fu, 7, 2) + (below ? " < " : " > ") + FieldNum(vprt * fu, 7, 2) + (below ? " ò" : " ñ") + " ¡";
            if (!below) brittle = true;
        }
        if (brittle) Mark(flags, true);
        text += "  " + VerdictCell((flags & BrittleMark) != 0) + " ¡";
        Line(text);
        if ((flags & BrittleMark) != 0) run.Brittle += 1;
        if (seismic::PastPageBottom(13)) {
            Line(t.Bottom);
            PrintPageHeader(1);
            t.Head();
        }
    }
    Line(t.Bottom);
    // The total includes the beams of the first table. It is kept as a double, so the cast makes
    // it print as 3 and not as 3.000000.
    Line(run.Brittle != 0 ? std::to_string(static_cast<long>(run.Brittle)) + LangText(" adet gevrek eleman bulunmuştur.", " brittle element was found.")
                          : LangText("Gevrek eleman bulunmamıştır.", "Brittle element not found"));
    Engine.LineY += 5;
}

}  // namespace

// BeamTable has to run before VerticalTable, which prints the total of both. The caller gets the
// same total, 0 when no member is brittle.
double PrintShearDuctilityCheck(std::int32_t reportKind) {
    const model::ProjectModel& m = model::Model;
    Run run;
    run.Kind = reportKind;
    run.NonlinearResults = m.Nonlinear > 0;
    // Report kind 2 keeps the linear demand even when the project has nonlinear results.
    run.Nonlinear = run.NonlinearResults && reportKind == 1;
    run.Rx = m.BehaviourFactorX;
    run.Ry = m.BehaviourFactorY;
    const bool assessed = model::StrengtheningDesign(m) == 1;
    // Both load factors are 1 unless StrengtheningDesign gives 1 for the project.
    run.N = assessed ? nonlinear::HingeLiveLoadFactor() : 1.0;
    // The second of the project's packed factors: the factor f of the
    // gravity end moments.
    run.F = assessed ? m.PackedFactor2 : 1.0;
    run.Cover = model::Options.Value[10][1];
    // A stored factor of 0 is read as not set; used as it is, it would print each force as 0.
    run.ForceUnit = model::Options.ForceUnitFactor != 0 ? model::Options.ForceUnitFactor : 1.0f;
    run.MomentUnit = common::NumberText.MomentUnitFactor;
    Engine.LineY += 6;
    if (seismic::PastPageBottom(100)) PrintPageHeader(1);
    // Panels are counted among the beams, so a project with 40 beams and 40 panels prints no beam
    // table.
    if (m.BeamTotal - model::ResultFiles.PanelRecordCount >= 1) BeamTable(run);
    VerticalTable(run);
    return run.Brittle;
}

}  // namespace dralip::strain
