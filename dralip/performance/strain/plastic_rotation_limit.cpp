/*
 * Prints two tables, beams then columns, that set each hinge's plastic rotation demand against its
 * upper limit. The demands are read from the second result set, where the moment fields of cases
 * 13 to 16 hold rotations in radians. The limits are built here from yield and ultimate curvature,
 * hinge length, shear span and bar diameter. Both tables lean on shared state for the current
 * material, the section and the section results, so selecting the material comes before the calls
 * that use it. An exceeded limit in either table raises one common flag.
 */
#include "dralip/performance/strain/plastic_rotation_limit.h"
#include "dralip/performance/strain/polygon_column_section.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "common/helpers/polygon_section_state.h"
#include "common/helpers/work_polygon.h"
#include "dralip/chapters/combined/column_section_layout.h"
#include "dralip/chapters/combined/existing_bars.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/chapters/shear_punching/beam_span.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/performance/nonlinear/hinge_forces.h"
#include "dralip/performance/nonlinear/hinge_sections.h"
#include "dralip/performance/nonlinear/retrofit_member_lists.h"
#include "dralip/performance/strain/performance_options.h"
#include "dralip/plan/section_workspace.h"
#include "dralip/quantity/quantity_lines.h"
#include "engineering/capacity/beam_flanges.h"
#include "engineering/nonlinear/section_inputs.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/second_result_set.h"
#include "platform/rt/filetable.h"
#include "model/settings/option_flags.h"

namespace dralip::strain {

// Goes to 1 at the first exceeded limit, and later hinges that pass do not lower it again. The
// column table's closing message therefore also answers for the beams.
std::int32_t PlasticRotationLimitExceeded = 0;

namespace {

using common::LangText;
using quantity::PadPrintText;
using seismic::Line;
using B = model::BeamRecord;
using V = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

// Indexed by direction 1..4 with entry 0 unused. The two characters fill the left part of a split
// 6-character cell, and the end name of three characters fills the rest.
constexpr const char* BeamDirections[5] = {"", "-X", "+X", "-Y", "+Y"};
// Same order as the beam list, but padded to the 4-character cell of the column table.
constexpr const char* ColumnDirections[5] = {"", " -X ", " +X ", " -Y ", " +Y "};

// The 6-character cells are whole in the heading and split in the rows, so the four rules differ
// there: the top has no split, the middle opens it, the separator crosses it and the bottom closes
// it.
struct Rules {
    std::string Top, Middle, Separator, Bottom;
};

// A rule over cells whose 6-character cells split after 2 characters.
std::string SplitRule(const char* left, const char* join, const char* split, const char* right, std::initializer_list<int> widths) {
    // The split mark counts as one of the six characters (2 + 1 + 3), so the line keeps the length
    // of an unsplit one. The join goes in before each cell but the first.
    std::string s = left;
    bool first = true;
    for (const int w : widths) {
        if (!first) s += join;
        first = false;
        if (w == 6) s += std::string("ÄÄ") + split + "ÄÄÄ";
        else s += std::string(static_cast<std::size_t>(w), '\xC4');
        // The rule character "Ä" is one byte of the code page.
    }
    return s + right;
}

// Curvatures are in 1/m and all lengths, the bar diameter too, in metres, so the result is in
// radians. The formula in the table heads gives, for âu 0.0175, ây 0.0075, Lp 0.25, Ls 1.5 and db
// 0.016, 2/3 * (0.00229 + 0.00126) = 0.0024.
float Capacity(float phiU, float phiY, float lp, float ls, float db) {
    return static_cast<float>(engineering::PlasticRotationCapacity(phiU, phiY, lp, ls, db, PrintedRotationRules));
}

// Besides filling the two print marks, this raises the common flag when the demand is over the
// limit, so it must be called for each printed beam end.
void Mark(float capacity, float demand, std::string& sign, std::string& mark) {
    if (engineering::WithinPlasticRotationLimit(capacity, demand, PrintedRotationRules)) {
        sign = "<";
        mark = " ò";
    } else {
        sign = ">";
        mark = " ñ";
        PlasticRotationLimitExceeded = 1;
    }
}

// Reads the current material classes, so SetElementMaterial has to come first. A class outside its
// table gives 0.
float Strength(bool concrete) {
    const common::MaterialState& s = common::Materials;
    if (concrete) return s.ConcreteClassStrength.InRange(s.CurrentConcreteClass) ? s.ConcreteClassStrength[s.CurrentConcreteClass] : 0.0f;
    return s.SteelClassStrength.InRange(s.CurrentSteelClass) ? s.SteelClassStrength[s.CurrentSteelClass] : 0.0f;
}

// Without a stirrup class of its own the material shows the main steel class twice. Strengths are
// divided by 10 for the class names: 250 and 4200 print as C25 and S420.
std::string MaterialCell() {
    const common::MaterialState& s = common::Materials;
    const std::int32_t stirrup = s.CurrentStirrupClass > 0 ? s.CurrentStirrupClass : s.CurrentSteelClass;
    return "¡C" + common::FormatNum(Strength(true) / 10, "###") + " S" + common::FormatNum(Strength(false) / 10, "###") + "/" +
           common::SteelClassName(stirrup);
}

// The first steel area is the tension side and the second the compression side. The call works on
// local copies, so one set of beam values can serve four calls in a row, and both curvatures start
// from 0.
void Curvatures(std::int32_t material, double bw, double h, double hf, double bf, double as, double as2, double& phiY, double& phiU) {
    std::int32_t m = material;
    double b = bw, d = h, t = hf, f = bf, a1 = as, a2 = as2, cover = engineering::HingeSectionInputs.BeamCover;
    double mcr = 0, my = 0, mu = 0, phiCr = 0;
    phiY = phiU = 0;
    nonlinear::SectionYieldValues(m, b, d, t, f, a1, a2, cover, mcr, my, mu, phiCr, phiY, phiU);
}

void PrintBeamTable() {
    const model::ProjectModel& m = model::Model;
    const std::int32_t lineMembers = std::min<std::int32_t>(m.BeamTotal, 30001), beams = m.BeamCount;
    const std::initializer_list<int> widths = {13, 6, 8, 8, 8, 12, 6, 8, 8, 8, 12};
    const Rules rules{seismic::TopRule(widths), SplitRule("Ã", "Å", "Â", "´", widths), SplitRule("Ã", "Å", "Å", "´", widths),
                      SplitRule("À", "Á", "Á", "Ù", widths)};
    // The last beam that prints rows: the table closes after it, also when
    // steel beams or wall panels follow it.
    std::int32_t lastBeam = 0;
    // A first pass finds the row that will close the table, before anything is printed. Rows of
    // one beam number stand together, so comparing with the previous number is enough to count a
    // span once.
    for (std::int32_t i = 1, previous = 0; i <= lineMembers; ++i) {
        const model::BeamEntry& row = m.BeamTable[i];
        if (row.V15 != 0 || row.Number == previous) continue;
        B rec;
        rt::Get(model::BeamFileNo, i, rec);
        // Rows with a panel record are wall panels and get no line in this table.
        if (rec.Get(B::PanelRecord) > 0) continue;
        common::SetElementMaterial(row.MaterialNumber);
        if (common::Materials.CurrentSteelClass == 7) continue;
        lastBeam = i;
        previous = row.Number;
    }
    // The title and heading need room together: a new page starts if less than 100 is left,
    // otherwise the table starts 5 below the last line.
    if (seismic::PastPageBottom(100)) PrintPageHeader(1);
    else Engine.LineY += 5;
    PrintLine(LangText("KİRİŞLERİN PLASTİK DÖNME ÜST SINIR KONTROLU", "PLASTIC ROTATE UPPER LIMIT CONTROL OF BEAMS"), Engine.LineX, Engine.LineY, 10, 1);
    Engine.LineY += 1;
    const std::string formula = common::Language.EnglishFlag != 0
                                    ? "ép(CP) = 2/3((âu - ây)×Lp×(1- 0.5×Lp/Ls) + 4.5×âu×db),     ép(CD)=0.75×ép(CP) > ép"
                                    : "ép(Gö) = 2/3((âu - ây)×Lp×(1- 0.5×Lp/Ls) + 4.5×âu×db),     ép(KH)=0.75×ép(Gö) > ép";
    Line(formula);
    Line("êcu=0.0035, Es=200000 MPa,  âu=êcu/X, ês= fyk/Es,  êc= ês×X/(H-X),  ây=êc/X");
    const auto head = [&] {
        Line(rules.Top);
        Line(LangText("¡ KİRİŞ       ¡      ¡ âu×10³ ¡ ây×10³ ¡ ép×10³ ¡  ép×10³(Gö)¡      ¡ âu×10³ ¡ ây×10³ ¡ ép×10³ ¡  ép×10³(Gö)¡",
                      "¡ BEAM        ¡      ¡ âu×10³ ¡ ây×10³ ¡ ép×10³ ¡  ép×10³(CP)¡      ¡ âu×10³ ¡ ây×10³ ¡ ép×10³ ¡  ép×10³(CP)¡"));
        Line("¡             ¡      ¡  1/m   ¡  1/m   ¡  rad   ¡     rad    ¡      ¡  1/m   ¡  1/m   ¡  rad   ¡     rad    ¡");
        Line(rules.Middle);
    };
    head();
    std::int32_t lastNumber = 0;
    for (std::int32_t i = 1; i <= lineMembers; ++i) {
        const model::BeamEntry& row = m.BeamTable[i];
        // The later rows of a span are passed over, since its first row already printed both span
        // ends.
        if (row.Number == lastNumber) continue;
        B rec;
        rt::Get(model::BeamFileNo, i, rec);
        if (rec.Get(B::PanelRecord) > 0) continue;
        common::SetElementMaterial(row.MaterialNumber);
        if (common::Materials.CurrentSteelClass == 7) continue;
        double asbL = 0, astL = 0, asbR = 0, astR = 0, span = 0, bw = 0, hL = 0, hR = 0;
        std::int32_t s1 = 0, s2 = 0;
        // Besides its arguments this call fills the shared span state, from which the bar
        // diameters and the first and last beam are taken next.
        shear_punching::BeamSpanRebarAreas(i, 1, asbL, astL, asbR, astR, span, bw, hL, hR, s1, s2);
        const float* dia = shear_punching::BeamSpan.SpanMaxBarDia;
        // Copied out of the shared span state by value: top and bottom at the left end, then top
        // and bottom at the right end, in mm.
        const float diaLT = dia[1], diaLB = dia[2], diaRT = dia[3], diaRB = dia[4];
        std::int32_t left = shear_punching::BeamSpan.SpanFirstBeam, right = shear_punching::BeamSpan.SpanLastBeam;
        // If the span state names no valid range, the beam is taken as a span of its own.
        if (right < left || left < 1) left = right = i;
        B leftRec, rightRec;
        rt::Get(model::BeamFileNo, left, leftRec);
        rt::Get(model::BeamFileNo, right, rightRec);
        const model::BeamEntry& lr = m.BeamTable[left];
        const model::BeamEntry& rr = m.BeamTable[right];
        // Measured from the start of the span's first beam to the end of its last, so a span
        // divided into several beams counts with its full length.
        const double dx = common::AxisCrossX(rr.LineAxis, rr.EndAxis) - common::AxisCrossX(lr.LineAxis, lr.StartAxis);
        const double dy = common::AxisCrossY(rr.LineAxis, rr.EndAxis) - common::AxisCrossY(lr.LineAxis, lr.StartAxis);
        const double L = std::sqrt(dx * dx + dy * dy);
        // An end without a column keeps both terms at 0, so the length there runs to the axis
        // crossing.
        double startTerm = 0, startCut = 0, endTerm = 0, endCut = 0;
        if (rec.Get(B::StartColumn) > 0) {
            startTerm = (rec.Get(B::StartSupportOuter) + rec.Get(B::StartSupportInner)) / 2.0;
            startCut = rec.Get(B::StartSupportInner);
        }
        if (rec.Get(B::EndColumn) > 0) {
            endTerm = (rightRec.Get(B::EndSupportInner) + rightRec.Get(B::EndSupportOuter)) / 2.0;
            endCut = rightRec.Get(B::EndSupportInner);
        }
        const double clear = L - startCut - endCut;
        // Half the span between the support middles. With L = 6 m and 0.25 m on both sides of each
        // support, the clear span is 5.5 m and ls = (5.5 + 0.25 + 0.25) / 2 = 3 m.
        const float ls = static_cast<float>((clear + startTerm + endTerm) / 2);
        const engineering::BeamFlanges fl = engineering::BeamEffectiveFlanges(
            i, static_cast<std::int32_t>(std::floor(row.LineAxis / 1000.0)), clear, rec.Get(B::LeftSlab), rec.Get(B::RightSlab), rec.Get(B::EndCondition),
            engineering::PrintedCapacityFlangeRules);
        // A slab with a level above 0 adds no flange width. A web of 25 cm with an overhang of 60
        // cm on one side and a raised slab on the other gives 85 cm.
        const double o1 = fl.SlabLevel1 > 0 ? 0 : fl.Overhang1, o2 = fl.SlabLevel2 > 0 ? 0 : fl.Overhang2;
        const double flangeWidth = bw + o1 + o2, flangeThickness = std::max(fl.Thickness1, fl.Thickness2);
        // Half the beam depth, taken from centimetres to metres: 50 cm gives 0.25 m. The two ends
        // can differ in depth, so each has its own hinge length.
        const float lpL = static_cast<float>(hL / 200), lpR = static_cast<float>(hR / 200);
        double phiYLn = 0, phiULn = 0, phiYLp = 0, phiULp = 0, phiYRp = 0, phiURp = 0, phiYRn = 0, phiURn = 0;
        // With the top steel in tension the slab lies on the tension side, so the section counts
        // as a plain rectangle. With the bottom steel in tension the flange is in compression and
        // is passed on. At the right end the same holds, but the pair of directions is reversed.
        Curvatures(row.MaterialNumber, bw, hL, 0, 0, astL, asbL, phiYLn, phiULn);
        Curvatures(row.MaterialNumber, bw, hL, flangeThickness, flangeWidth, asbL, astL, phiYLp, phiULp);
        Curvatures(row.MaterialNumber, bw, hR, 0, 0, astR, asbR, phiYRp, phiURp);
        Curvatures(row.MaterialNumber, bw, hR, flangeThickness, flangeWidth, asbR, astR, phiYRn, phiURn);
        // MaterialCell below reads the current classes, so the beam's material is selected once
        // more after the section calls.
        common::SetElementMaterial(row.MaterialNumber);
        B leftSecond, rightSecond;
        // The rotation demands stand in the second result set: the left end's in the span's first
        // beam, the right end's in its last.
        rt::Get(model::BeamFileNo, model::SecondSetBeamRecord(model::Model, left), leftSecond);
        rt::Get(model::BeamFileNo, model::SecondSetBeamRecord(model::Model, right), rightSecond);
        const std::string cells[5] = {
            "",
            "¡" + common::ElementLetter(i <= beams ? "K" : "M") + (seismic::MemberLabel(row.Number, m.BeamDivisor) + "    ").substr(0, 6),
            "¡Bw :" + common::FormatNum(bw, "###") + " cm", "¡D  :" + common::FormatNum(row.Depth, "###") + " cm", MaterialCell()};
        // Each row is one seismic direction. In the negative ones, 1 and 3, the left end has its
        // top steel in tension and the right end its bottom steel; the positive ones reverse this.
        // Curvature and bar diameter must be picked from the same side.
        for (int j = 1; j <= 4; ++j) {
            const bool negative = j == 1 || j == 3;
            const float lu = static_cast<float>(negative ? phiULn : phiULp), ly = static_cast<float>(negative ? phiYLn : phiYLp);
            const float ru = static_cast<float>(negative ? phiURn : phiURp), ry = static_cast<float>(negative ? phiYRn : phiYRp);
            const float ldb = (negative ? diaLT : diaLB) / 1000.0f, rdb = (negative ? diaRB : diaRT) / 1000.0f;
            // Entry 11 + j of the moment lists: load case 12 + j.
            const float demandL = leftSecond.Get(B::LeftMoment, 12 + j), demandR = rightSecond.Get(B::RightMoment, 12 + j);
            const float capL = Capacity(lu, ly, lpL, ls, ldb), capR = Capacity(ru, ry, lpR, ls, rdb);
            std::string signL, markL, signR, markR;
            Mark(capL, demandL, signL, markL);
            Mark(capR, demandR, signR, markR);
            // Curvatures and rotations are printed times 1000, as the heading says: a demand of
            // 0.0024 rad appears as 2.400.
            const auto end = [](float u, float y, float demand, const std::string& sign, float cap, const std::string& mark) {
                return FieldNum(u * 1000, 8, 3) + "¡" + FieldNum(y * 1000, 8, 3) + "¡" + FieldNum(demand * 1000, 8, 3) + "¡ " + sign +
                       FieldNum(cap * 1000, 8, 3) + mark + "¡";
            };
            Line(PadPrintText(cells[j], 14) + "¡" + BeamDirections[j] + LangText("¡Sol¡", "¡Lft¡") + end(lu, ly, demandL, signL, capL, markL) +
                 BeamDirections[j] + LangText("¡Sag¡", "¡Rgt¡") + end(ru, ry, demandR, signR, capR, markR));
        }
        if (seismic::PastPageBottom(20)) {
            Line(rules.Bottom);
            PrintPageHeader(1);
            if (i < beams && i < lastBeam) head();
        } else {
            // The closing rule belongs to the last beam found in the first pass, which need not be
            // the last row of the beam table.
            Line(i == lastBeam ? rules.Bottom : rules.Separator);
        }
        lastNumber = row.Number;
    }
}

void PrintColumnTable() {
    const model::ProjectModel& m = model::Model;
    const std::int32_t columns = std::min<std::int32_t>(m.ColumnTotal, 15001);
    // A divisor below 1 is replaced by 1, so the member numbers can still be divided.
    const std::int32_t divisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 1;
    const float n = static_cast<float>(nonlinear::HingeLiveLoadFactor());
    const std::initializer_list<int> widths = {13, 4, 3, 8, 8, 8, 8, 8, 8, 8, 8, 12};
    if (seismic::PastPageBottom(100)) PrintPageHeader(1);
    else Engine.LineY += 5;
    PrintLine(LangText("KOLONLARIN PLASTİK DÖNME ÜST SINIR KONTROLU", "PLASTIC ROTATE UPPER LIMIT CONTROL OF COLUMNS"), Engine.LineX, Engine.LineY, 10, 1);
    Engine.LineY += 1;
    Line(common::Language.EnglishFlag != 0 ? "ép(CP) = 2/3((âu - ây)×Lp×(1- 0.5×Lp/Ls) + 4.5×âu×db),     ép(CD)=0.75×ép(CP) > ép"
                                           : "ép(Gö) = 2/3((âu - ây)×Lp×(1- 0.5×Lp/Ls) + 4.5×âu×db),     ép(KH)=0.75×ép(Gö) > ép");
    Line("êcu=0.0035, Es=200000 MPa,  âu=êcu/X, ês= fyk/Es,  êc= ês×X/(H-X),  ây=êc/X");
    const auto head = [&] {
        Line(seismic::TopRule(widths));
        Line(LangText("¡ KOLON       ¡    ¡   ¡   Nd   ¡   X    ¡ ês×10³ ¡ êc×10³ ¡ âu×10³ ¡ ây×10³ ¡ épi×10³¡ épj×10³¡  ép×10³(Gö)¡",
                      "¡ COLUMN      ¡    ¡   ¡   Nd   ¡   X    ¡ ês×10³ ¡ êc×10³ ¡ âu×10³ ¡ ây×10³ ¡ épi×10³¡ épj×10³¡  ép×10³(CP)¡"));
        Line("¡             ¡Kom.¡Yon¡    t   ¡   m    ¡        ¡        ¡  rad/m ¡ rad/m  ¡  rad   ¡   rad  ¡      rad   ¡");
        Line(seismic::SeparatorRule(widths));
    };
    head();
    const std::string blank = "¡" + std::string(13, ' ');
    // The last column that prints rows (steel columns print none).
    std::int32_t lastColumn = 0;
    // Done before the main loop, which needs to know at each column whether another one with rows
    // follows.
    for (std::int32_t i = 1; i <= columns; ++i) {
        common::SetElementMaterial(model::Model.ColumnTable[i].MaterialNumber);
        if (common::Materials.CurrentSteelClass != 7) lastColumn = i;
    }
    for (std::int32_t i = 1; i <= columns; ++i) {
        model::ColumnEntry& row = model::Model.ColumnTable[i];
        // The column's place within its storey, which is the index of its node and so leads to the
        // section kind.
        const std::int32_t p = model::MemberInStorey(row.Number, divisor);
        V first, second;
        VR bars;
        rt::Get(model::ColumnFileNo, i, first);
        rt::Get(model::VerticalRebarFileNo, i, bars);
        rt::Get(model::ColumnFileNo, model::SecondSetColumnRecord(model::Model, i), second);
        common::SetElementMaterial(row.MaterialNumber);
        // A steel column prints nothing, but its stored performance is set to 0 and written back
        // and its damage cleared, so that no earlier result remains for it.
        if (common::Materials.CurrentSteelClass == 7) {
            first.Set(V::MemberPerformance, std::int16_t{0});
            rt::Put(model::ColumnFileNo, i, first);
            nonlinear::ClearSteelColumnDamage(i);
            continue;
        }
        // Comes before the bar diameter is read and the section laid out, as both take their
        // values from bars.
        combined::ApplyMedRecord(1, i, nullptr, &bars);
        common::PolygonSections.SectionCentroidX = common::PolygonSections.SectionCentroidY = 0;
        double db = bars.Get(VR::MainBarDiameter);
        // Columns numbered beyond the ordinary count are polygon columns. For the others the node
        // gives the kind, 1 rectangular or 2 circular, and 0 when the place lies outside the node
        // table.
        const std::int32_t kind = i > m.ColumnCount ? 3 : (m.NodeTable.InRange(p) ? m.NodeTable[p].Kind : 0);
        double bx = row.SizeX, by = row.SizeY;
        if (kind == 1) {
            combined::ColumnSectionLayout(p, i, 0, first, bars);
            common::PolygonExtents();
        } else if (kind == 2) {
            // The circle's points are built from the column index alone, so the rebar record is
            // put in the shared work buffer first. A circle has one size, its diameter, which then
            // serves for both directions.
            model::WorkBuffers.Rebar[0] = bars;
            nonlinear::CircleSectionPoints(i);
            common::PolygonExtents();
            by = bx;
        } else if (kind == 3) {
            LoadPolygonColumnSection(i, row.MaterialNumber);
            const SectionWorkspaceState& w = SectionWorkspace;
            // A polygon column has no single main bar to rely on, so the largest bar of its
            // section is used.
            db = 0;
            for (std::int32_t b = 1; b <= std::min<std::int32_t>(w.SectionBarCount, 10005); ++b) db = std::max(db, w.SectionBarDiameter[b]);
        }
        db /= 1000;
        // Without any bar diameter 12 mm is assumed, which is also what the db cell then prints.
        if (db == 0) db = 0.012;
        const float height = first.Get(V::Height);
        // Half the section size in metres, at most 2 m: 60 cm gives 0.30 m.
        float lpX = std::min(static_cast<float>(bx / 200), 2.0f), lpY = std::min(static_cast<float>(by / 200), 2.0f);
        const std::int32_t flags = first.Get(V::HingeLengthFlags);
        // The flags count only for a column linked to a panel. Bits 2 and 8 set the X hinge length
        // to a third of the column height and bits 1 and 4 the Y length, both in place of the
        // capped value.
        const bool limited = flags != 0 && first.Get(V::PanelLink) > 0;
        if (limited && (flags & 10) != 0) lpX = height / 3;
        if (limited && (flags & 5) != 0) lpY = height / 3;
        const float ls = height / 2;
        const std::string label = common::ElementLetter("S") + seismic::MemberLabel(row.Number, divisor).substr(0, 8);
        // The label column is spread over the eight rows of a column: the X row of direction k
        // takes xCells[k] and the Y row yCells[k].
        const std::string xCells[5] = {"", "¡" + label,
                                       kind == 1 ? "¡Bx=" + common::FormatNum(row.SizeX, "#####") + " cm"
                                       : kind == 2 ? "¡D=" + common::FormatNum(row.SizeX, "#####") + " cm"
                                                   : LangText("¡Poligon kesit", "¡Polygon section"),
                                       "¡Ls=" + common::FormatNum(ls, "##0.0#") + " m", blank};
        const std::string yCells[5] = {"", MaterialCell(), kind == 1 ? "¡By=" + common::FormatNum(row.SizeY, "#####") + " cm" : blank,
                                       "¡db=" + std::to_string(static_cast<long>(std::lround(db * 1000))) + " mm", blank};
        const float fy = Strength(false);
        for (int k = 1; k <= 4; ++k) {
            // Dead and reduced live load come from the first record, and the seismic axial force
            // of direction k from the second result set.
            const float nd = first.Get(V::AxialForce, 1) + n * first.Get(V::AxialForce, 2) + second.Get(V::AxialForce, 8 + k);
            for (int axis = 0; axis < 2; ++axis) {
                // Direction 1 turns the X face to code 2 and direction 3 the Y face to code 4; the
                // remaining directions use codes 1 and 3.
                const std::int32_t side = axis == 0 ? (k == 1 ? 2 : 1) : (k == 3 ? 4 : 3);
                double phiY = 0;
                float alt = 0;
                nonlinear::HingeCapacityValues(nd, side, phiY, alt);
                // Halved for flagged columns on both axes, whichever axis the flags lengthen, and
                // before the limit and the printed value are formed.
                if (limited) phiY /= 2;
                // Taken from the shared section results, so it has to be read after the capacity
                // call for this axis and before the next one.
                const float x = engineering::HingeSectionResults.UltimateNeutralAxis;
                // The strength is in kg/cm² and the divisor is the steel modulus in that unit:
                // 4200 gives 0.0021.
                const float es = fy / 2000000.0f;
                const common::WorkPolygonState& w = common::WorkPolygon;
                const float hs = (axis == 0 ? w.PolygonMaxX - w.PolygonMinX : w.PolygonMaxY - w.PolygonMinY) / 100.0f;
                // Strain follows the distance from the neutral axis: hs = 0.5 m, x = 0.2 m and es
                // = 0.0021 give 0.0014. A neutral axis exactly at the far edge would divide by
                // zero and gives 0.
                const float ec = hs - x != 0 ? es * x / (hs - x) : 0.0f;
                // The ultimate concrete strain 0.0035 over the neutral axis depth: 0.2 m gives
                // 0.0175. A zero depth gives 0.
                const float phiU = x != 0 ? 0.0035f / x : 0.0f;
                const model::CaseArray top = axis == 0 ? V::TopMomentX : V::TopMomentY;
                const model::CaseArray bottom = axis == 0 ? V::BottomMomentX : V::BottomMomentY;
                // These moment fields hold the plastic rotations of the column's top and bottom
                // ends. Their signs do not matter for the check.
                const float ti = std::fabs(second.Get(top, 12 + k)), tj = std::fabs(second.Get(bottom, 12 + k));
                const float cap = Capacity(phiU, static_cast<float>(phiY), axis == 0 ? lpX : lpY, ls, static_cast<float>(db));
                std::string sign = "<", mark = " ò";
                const auto within = [cap](float demand) { return engineering::WithinPlasticRotationLimit(cap, demand, PrintedRotationRules); };
                // Both ends share one limit and one mark, so a single end beyond it marks the row
                // and raises the common flag.
                if (!within(ti) || !within(tj)) {
                    sign = ">";
                    mark = " ñ";
                    PlasticRotationLimitExceeded = 1;
                }
                const std::string& cell = axis == 0 ? xCells[k] : yCells[k];
                Line(PadPrintText(cell, 14) + "¡" + ColumnDirections[k] + (axis == 0 ? "¡ X ¡" : "¡ Y ¡") + FieldNum(nd, 8, 3) + "¡" +
                     FieldNum(x, 7, 2) + " ¡" + FieldNum(es * 1000, 8, 3) + "¡" + FieldNum(ec * 1000, 8, 3) + "¡" + FieldNum(phiU * 1000, 8, 3) +
                     "¡" + FieldNum(phiY * 1000, 8, 3) + "¡" + FieldNum(ti * 1000, 8, 3) + "¡" + FieldNum(tj * 1000, 8, 3) + "¡ " + sign +
                     FieldNum(cap * 1000, 8, 3) + mark + "¡");
            }
        }
        // The table is closed before the page changes, and its heading is repeated if another
        // column with rows follows.
        if (seismic::PastPageBottom(27)) {
            Line(seismic::BottomRule(widths));
            PrintPageHeader(1);
            if (i < lastColumn) head();
        } else {
            Line(i == lastColumn ? seismic::BottomRule(widths) : seismic::SeparatorRule(widths));
        }
    }
    if (PlasticRotationLimitExceeded > 0)
        Line(LangText("PLASTİK DÖNME ÜST SINIRI AŞILMIŞTIR.", "PLASTIC ROTATING UPPER LIMIT HAS BEEN INSTALLED."), 8, 1);
}

}  // namespace

// Does nothing unless the option word asks for the control. The beams must be printed first,
// because the closing message under the column table also covers what they found.
void PrintPlasticRotationLimitCheck() {
    if (!model::PlasticRotationLimitControl(PerformanceOptions.DamageLimitOptions)) return;
    PrintBeamTable();
    PrintColumnTable();
}

}  // namespace dralip::strain
