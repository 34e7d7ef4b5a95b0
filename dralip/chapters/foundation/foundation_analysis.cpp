/*
 * Prints strip footings, tie beams and single footings as tables with one row per load case.
 * PrintFoundationAnalysis walks the foundation runs, builds the soil index once and hands each
 * run's records to the printer for its kind. Both printers take their rows from FoundationCaseRows
 * and use the row's case number as the index into the stored forces and soil values, while the
 * side column goes by row position. Unit factors are applied when the text is formed, so the
 * records keep their stored units. All output shares Engine.LineY, so the order of the printing
 * calls is the layout.
 */
#include "dralip/chapters/foundation/foundation_analysis.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/column_wall/chapter_entry.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/combined/combined_foundations.h"
#include "model/project/foundation_fields.h"
#include "dralip/chapters/foundation/foundation_tables.h"
#include "dralip/chapters/foundation/soil_pressure_check.h"
#include "dralip/chapters/general/report_lines.h"
#include "dralip/chapters/slab_beam/beam_analysis.h"
#include "dralip/chapters/slab_beam/chapter_frame.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/soil_file.h"
#include "model/results/single_footing_offsets.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"

namespace dralip::foundation {

using namespace model::foundationfields;

using model::FoundationDesignRecord;
using model::FoundationRecord;
using model::Model;
using FR = FoundationRecord;
using TD = FoundationDesignRecord;

namespace {

// Characters between the vertical rules: 15 + 8 x 10 = 95, and with the 10 rules a line is 105
// long. The printed rows must add up to the same length.
const std::initializer_list<int> StripWidths = {15, 10, 10, 10, 10, 10, 10, 10, 10};
// 11 + 7 x 9 + 21 = 95 characters and 10 rules, again 105. The last column carries the footing's
// data.
const std::initializer_list<int> FootingWidths = {11, 9, 9, 9, 9, 9, 9, 9, 21};

// Text from here has already been through PrintableText. The table titles are joined from plain
// LangText pieces instead and converted as a whole when printed.
std::string T(std::string_view turkish, std::string_view english) { return PrintableText(common::LangText(turkish, english)); }

// Draws 2 below the current line and does not advance LineY; the caller makes the room.
void SolidRule() { PrintLineSegment(Engine.LineX - 3, Engine.LineY + 2, Engine.PageWidthMm - 1, Engine.LineY + 2, 0, -1, 1, 0); }

// The label of the member at a span end: "S" and the column's label, or
// "P" and the label of a shear wall's panel, 6 characters.
std::string EndMember(std::int32_t member) {
    // An index outside the table gives six blanks, as wide as a label, so the columns of the row
    // stay in line.
    if (!InTable<decltype(Model.ColumnTable)>(member)) return std::string(6, ' ');
    // Entries above ColumnTotal are shear walls, whose number comes from the beam table through
    // their panel. Without a panel the letter is followed by blanks.
    if (member > Model.ColumnTotal) {
        const std::int32_t panel = WallPanelOfEntry(member);
        return common::ElementLetter("P") + slab_beam::PadText(panel > 0 ? column_wall::MemberLabel(Model.BeamTable[panel].Number, Model.BeamDivisor) : "", 5);
    }
    return common::ElementLetter("S") + slab_beam::PadText(column_wall::MemberLabel(Model.ColumnTable[member].Number, Model.ColumnDivisor), 5);
}

}  // namespace

// Row position and case number part ways as soon as an optional row is left out: without soil
// loads row 8 shows case 9. Callers must read values by Case, not by position. With no optional
// rows there are 7 + 4 + 2 = 13.
std::vector<FoundationCaseRow> FoundationCaseRows() {
    const slab_beam::LoadCaseFlags flags = slab_beam::ProjectLoadCaseFlags();
    std::vector<FoundationCaseRow> rows;
    // The letters picture which spans are loaded: Q_Q_Q_ loads every other span and _Q_Q_Q the
    // spans between them.
    const char* vertical[7] = {"¡GGGGGG   ", "¡QQQQQQ   ", "¡Q_Q_Q_   ", "¡_Q_Q_Q   ", "¡QQ_QQ_   ", "¡_QQ_QQ   ", "¡Q_QQ_Q   "};
    for (int k = 1; k <= 7; ++k) rows.push_back({PrintableText(vertical[k - 1]), k});
    if (flags.SoilLoads) rows.push_back({T("¡Zemin    ", "¡Soil     "), 8});
    rows.push_back({T("¡Deprem+X ", "¡Sismic+X "), 9});
    rows.push_back({T("¡Deprem-X ", "¡Sismic-X "), 10});
    rows.push_back({T("¡Deprem+Y ", "¡Sismic+Y "), 11});
    rows.push_back({T("¡Deprem-Y ", "¡Sismic-Y "), 12});
    rows.push_back({T("¡Rüzgar X ", "¡  Wind X "), 13});
    rows.push_back({T("¡Rüzgar Y ", "¡  Wind Y "), 14});
    if (flags.ThermalDifference != 0) rows.push_back({T("¡ISI      ", "¡THERM    "), 15});
    // The time-history cases jump to 21 and 22. They are the highest case numbers, which is why
    // the value arrays of the printers have 23 places, with place 0 unused.
    if (flags.SeismicMethod == 2) {
        rows.push_back({PrintableText("¡X-Time H."), 21});
        rows.push_back({PrintableText("¡Y-Time H."), 22});
    }
    return rows;
}

std::string FootingColumnsText(const FR& r, bool wallsAsPanels) {
    // For a single footing this field is the number of columns it carries. The clamp matches the
    // four fields read below, and a count of 0 gives an empty text.
    const int count = std::clamp<int>(r.Get(FR::SpanType), 0, 4);
    std::string text;
    for (int c = 1; c <= count; ++c) {
        // The third and fourth columns are kept in the two fields that hold the span moment and
        // its position in a strip record, so the value is read as a number and cut to a whole
        // member index.
        const double n = c == 1 ? r.Get(FR::ColumnA) : c == 2 ? r.Get(FR::ColumnB) : c == 3 ? r.Get(FR::MaxSpanMoment) : r.Get(FR::MaxSpanMomentAt);
        const auto member = static_cast<std::int32_t>(n);
        if (c > 1) text += "+";
        // Without `wallsAsPanels` a wall entry keeps the column letter and the number stored in
        // the column table at its index.
        const bool wall = wallsAsPanels && member > Model.ColumnTotal;
        text += common::ElementLetter(wall ? "P" : "S");
        if (wall) {
            if (const std::int32_t panel = WallPanelOfEntry(member); panel > 0) text += WholeText(Model.BeamTable[panel].Number);
        } else if (InTable<decltype(Model.ColumnTable)>(member)) {
            text += WholeText(Model.ColumnTable[member].Number);
        }
    }
    return text;
}

FootingEdges FootingEdgeLevers(int modeX, double sizeX, double x1, double x2, int modeY, double sizeY, double y1, double y2) {
    // Reduces the stored mode to the three codes the distance rule is given here: 0 and flush
    // ahead pass through, and whatever else is stored becomes flush behind.
    const auto code = [](int mode) { return mode == 0 ? 0 : mode == model::FootingFlushAhead ? model::FootingFlushAhead : model::FootingFlushBehind; };
    const double u = model::SingleFootingOffsetUnitsPerCm;
    // The offsets are brought to centimetres first, to match the sizes: at 100 units per cm a
    // stored 2500 becomes 25 cm.
    return model::FootingEdgeDistancesOf(sizeX, sizeY, code(modeX), code(modeY), {x1 / u, x2 / u, y1 / u, y2 / u});
}

// The records first to last must belong to one foundation: kind, title, section and lever are
// taken from the first record and used for all spans. It returns without printing when the section
// index is outside its table or when a tie beam has no results.
void PrintContinuousFootingAnalysis(std::int32_t first, std::int32_t last, const model::SoilJointIndex& soil) {
    const std::vector<FoundationCaseRow> rows = FoundationCaseRows();
    const model::OptionsState& o = model::Options;
    const double mu = common::NumberText.MomentUnitFactor, fu = o.ForceUnitFactor, au = o.PressureUnitFactor, lu = o.LineLoadUnitFactor;
    const SoilStressInputs in = ProjectSoilStressInputs();
    // Turns a settlement into a soil stress in the printed unit. With a modulus of 2000 t/m³ a
    // settlement of 0.01 m gives 20 t/m².
    const double O = au * in.SubgradeModulus;
    FR r;
    TD d;
    rt::Get(model::FoundationFileNo, first, r);
    ReadFoundationDesign(first, d);
    const int kind = r.Get(FR::FoundationKind);
    const std::int32_t entry = r.Get(FR::FoundationNumber);
    double lever = 0;
    double fillLoad = 0;  // t/m x 100
    std::string title;
    if (kind == model::ContinuousFootingKind) {
        if (!InTable<decltype(Model.ContinuousFootingTable)>(entry)) return;
        const model::ContinuousFootingEntry& e = Model.ContinuousFootingTable[entry];
        const int B = StripBaseWidth(e), Bo = StripWebWidth(e), D = StripDepth(e), Bh = StripBeamWidth(e), Dh = StripBeamDepth(e);
        // Distance in metres from the node to the far edge of the base, from a width in cm. A
        // centred strip with B = 120 gets 0.60, an eccentric one the full 1.20.
        lever = StripEccentricSide(e) == 0 ? B / 200.0 : B / 100.0;
        fillLoad = StripFillLoad(e);
        title = rt::RTrim(e.Label) + common::LangText(" MÜTEMADİ TEMELİ", " CONTINUOUS FTG.") + "  " + "  Bo/D=" + WholeText(Bo) + "/" + WholeText(D);
        if (Bh > 0 && Dh > 0) title += common::LangText("   HATIL Bh/Dh=", "   PERIPHERAL BEAM Bh/Dh=") + WholeText(Bh) + "/" + WholeText(Dh);
        // A web narrower than the base means there is a base slab. Its depth comes from the design
        // record, which is why the first design record is read here as well.
        if (Bo < B) title += common::LangText("  AMPATMAN B/Da=", " BASE SLAB B/Da=") + WholeText(B) + "/" + WholeText(d.Get(TD::BaseSlabDepth));
    } else {
        if (!InTable<decltype(Model.TieBeamTable)>(entry)) return;
        const model::TieBeamEntry& e = Model.TieBeamTable[entry];
        if (TieResultFlag(e) == 0) return;
        title = rt::RTrim(e.Label) + common::LangText(" BAĞ KİRİŞİ", " TIE BEAM  ") + "  " + "  B/D=" + CountText(TieWidth(e)) + "/" +
                CountText(TieDepth(e));
    }
    // Starts a new page when fewer than 80 units are left, so that the title and head are not
    // parted from their first rows. Unpaged output just runs on.
    if (PagedOutput() && Engine.LineY > Engine.UsablePageHeight - 80) PrintPageHeader(1);
    // Used for the start of the table and again after a page break, so a continued table repeats
    // its title and column heads.
    const auto head = [&] {
        Engine.LineY += 3;
        PrintLine(Converted(title + "  " + o.MomentUnitText), Engine.LineX, Engine.LineY, 10, 1);
        Engine.LineY += 2;
        SolidRule();
        FoundationTableLine(slab_beam::TopRule("", StripWidths));
        Engine.LineY += 3;
        PrintLine(T("¡Kombinasyon    ¡     sol M¡     sol V¡    sol Gz¡   Açıklık¡     sağ M¡     sağ V¡    sağ Gz¡          ¡",
                    "¡Combination    ¡     lft M¡     lft V¡    lft Gz¡   Span   ¡     rgt M¡     rgt V¡    rgt Gz¡          ¡"),
                  Engine.LineX, Engine.LineY, 8, 1);
        FoundationTableLine(slab_beam::SeparatorRule("", StripWidths));
    };
    head();
    const bool tonne = au == 1;
    const std::string lineUnit = lu == 1 ? "t/m" : "kN/m";
    const auto F = [](double v) { return FieldNum(v, 10, 2); };
    const auto cell = [](const std::string& s) { return slab_beam::PadText(s, 10); };
    for (std::int32_t q = first; q <= last; ++q) {
        rt::Get(model::FoundationFileNo, q, r);
        // The span's course in plan decides which of a joint's rotation records tilts the strip
        // across its width.
        const int dir = model::SpanSoilRotationDirection(r.Get(FR::X1), r.Get(FR::Y1), r.Get(FR::X2), r.Get(FR::Y2));
        // The end values of this span only: an end without a member, a joint
        // or soil records shows zeros.
        std::array<double, 23> gi{}, gj{};
        double si = 0, sj = 0;
        const std::int32_t memberI = r.Get(FR::ColumnA), memberJ = r.Get(FR::ColumnB);
        const std::int32_t jointI = r.Get(FR::StartJoint), jointJ = r.Get(FR::EndJoint);
        const std::string blank6(6, ' ');
        const std::string ji = jointI > 0 ? "I=" + FieldNum(jointI, 3, 0) + " " : blank6;
        const std::string jj = jointJ > 0 ? "J=" + FieldNum(jointJ, 3, 0) + " " : blank6;
        // Fills label, soil values and stress for one end. The three targets are passed in, so the
        // same steps serve both ends of the span.
        const auto end = [&](std::int32_t member, std::int32_t joint, std::string& label, std::array<double, 23>& g, double& stress) {
            label = member > 0 ? EndMember(member) : blank6;
            // The label is set before this return, so a tie beam still names its members while its
            // soil columns stay zero.
            if (member <= 0 || joint <= 0 || kind != model::ContinuousFootingKind) return;
            const model::SoilRecord& w = soil.Settlement(joint);
            const model::SoilRecord& t = soil.Rotation(joint, dir);
            // Adds the sizes of settlement and tilt without their signs, which gives the more
            // heavily pressed edge. Settlement -0.010, rotation 0.002 and lever 0.60 make 0.010 +
            // 0.0012 = 0.0112.
            for (int k = 1; k <= 22; ++k)
                g[static_cast<std::size_t>(k)] = std::fabs(t.Get(model::SoilRecord::Values, k)) * lever + std::fabs(w.Get(model::SoilRecord::Values, k));
            // The governing stress is worked out from the joint's records as a whole, apart from
            // the per-case values in the rows.
            stress = EvaluateJointStress(w, t, lever, in).Governing;
        };
        std::string mi, mj;
        end(memberI, jointI, mi, gi, si);
        end(memberJ, jointJ, mj, gj, sj);
        // One stress is shown per span, the larger of its two ends.
        const double S = std::max(si, sj);
        std::string stressLabel(10, ' '), stressValue(10, ' ');
        if (memberI > 0 && jointI > 0 && kind == model::ContinuousFootingKind) {
            stressLabel = in.StressMode == 0 ? " Gzmax    " : " qzmax    ";
            // Both forms fill the 10 characters of the column: 6 digits and a 4-character unit, or
            // 5 digits and a 5-character unit.
            stressValue = tonne ? FieldNum(S * au, 6, 2) + "t/m²" : FieldNum(S * au, 5, 1) + "kN/m²";
        }
        std::string qw;
        // Without a wall on the span the text stays empty and is padded to a blank cell. The
        // stored load is divided by 100 before the unit factor, as the fill load is.
        const std::int32_t wall = r.Get(FR::WallEntry);
        if (wall > 0 && InTable<decltype(Model.WallTable)>(wall))
            qw = "Qw=" + common::FormatNum(lu * Model.WallTable[wall].V3 / 100, "###0.0##") + lineUnit;
        const std::string g = cell("G=" + common::FormatNum(lu * r.Get(FR::LineLoadG), "###0.0##") + lineUnit);
        // A tie beam has no fill load of its own.
        const std::string qg =
            kind == model::ContinuousFootingKind ? cell("Qg=" + common::FormatNum(lu * fillLoad / 100, "###0.0##") + lineUnit) : cell("");
        // The position p picks the span data in the side columns and k picks the numbers. Since
        // there are at least 13 rows, positions 1 to 10 are reached in every project.
        for (std::size_t p = 1; p <= rows.size(); ++p) {
            const int k = rows[p - 1].Case;
            std::string c0 = blank6, sp(10, ' '), c9;
            switch (p) {
                case 1:
                    c0 = mi;
                    sp = common::LangText("Xac=", "Xsp=") + FieldNum(r.Get(FR::MaxSpanMomentAt), 5, 2) + "m";
                    c9 = "    " + mj;
                    break;
                case 2:
                    c0 = ji;
                    sp = F(mu * r.Get(FR::MaxSpanMoment));
                    c9 = "    " + jj;
                    break;
                case 6: sp = cell(qw); break;
                case 7: sp = qg; break;
                case 8: sp = stressLabel; break;
                case 9: sp = stressValue; break;
                case 10: sp = g; break;
                default: break;
            }
            // Values 1 and 3 are moment and shear at the start, 2 and 4 those at the end. The soil
            // stress is the edge settlement of the case times O.
            const std::string body = c0 + "¡" + F(mu * r.Get(FR::FoundationValue1, k)) + "¡" + F(fu * r.Get(FR::FoundationValue3, k)) + "¡" +
                                     F(O * gi[static_cast<std::size_t>(k)]) + "¡" + sp + "¡" + F(mu * r.Get(FR::FoundationValue2, k)) + "¡" +
                                     F(fu * r.Get(FR::FoundationValue4, k)) + "¡" + F(O * gj[static_cast<std::size_t>(k)]) + "¡" + c9;
            // The label's 10 characters, 94 of body and the closing rule make the 105 of
            // StripWidths.
            FoundationTableLine(rows[p - 1].Label + slab_beam::PadText(body, 94) + "¡");
            // Closes the frame on the full page before the header moves to the next one, then
            // opens it again with the heads.
            if (PagedOutput() && Engine.LineY > Engine.UsablePageHeight - 12) {
                FoundationTableLine(slab_beam::BottomRule("", StripWidths));
                PrintPageHeader(1);
                head();
            }
        }
        // The last span needs no separator because the bottom rule follows. Near the page end it
        // is left out as well.
        if (q < last && (!PagedOutput() || Engine.LineY < Engine.UsablePageHeight - 14)) FoundationTableLine(slab_beam::SeparatorRule("", StripWidths));
    }
    FoundationTableLine(slab_beam::BottomRule("", StripWidths));
}

// Works from a single record: the forces are stored in it by load case, and the edge stresses are
// built here from the joint's settlement and its two rotations.
void PrintSingleFootingAnalysis(std::int32_t record, const model::SoilJointIndex& soil) {
    const std::vector<FoundationCaseRow> rows = FoundationCaseRows();
    const model::OptionsState& o = model::Options;
    const double mu = common::NumberText.MomentUnitFactor, fu = o.ForceUnitFactor, au = o.PressureUnitFactor;
    const double ko = Model.SubgradeModulus;
    const double R = au * ko;
    FR r;
    TD d;
    rt::Get(model::FoundationFileNo, record, r);
    ReadFoundationDesign(record, d);
    const std::int32_t entry = r.Get(FR::FoundationNumber);
    // Leaves before anything is printed, so a record without a valid footing entry takes up no
    // room on the page.
    if (!InTable<decltype(Model.SingleFootingTable)>(entry)) return;
    const model::SingleFootingEntry& e = Model.SingleFootingTable[entry];
    // The Turkish text already ends in a blank; the second call adds one for English only.
    std::string title = " " + rt::RTrim(e.Label) + common::LangText(" TEKIL TEMELI ", " SINGLE FOOTING") + common::LangText("", " ");
    title += FootingColumnsText(r, true);
    const bool tonne = au == 1;
    const std::string volume = tonne ? " t/m³" : " kN/m³", area = tonne ? " t/m²" : " kN/m²";
    if (PagedOutput() && Engine.LineY > Engine.UsablePageHeight - 70) PrintPageHeader(1);
    const auto head = [&] {
        Engine.LineY += 2;
        SolidRule();
        Engine.LineY += 3;
        PrintLine(Converted(title), Engine.LineX, Engine.LineY, 10, 1);
        FoundationTableLine(slab_beam::TopRule("", FootingWidths));
        Engine.LineY += 3;
        PrintLine(T("¡Kombinasyon¡     N   ¡     Mx  ¡     My  ¡  sol Gz ¡  sağ Gz ¡  üst Gz ¡  alt Gz ¡                     ¡",
                    "¡Combination¡     N   ¡      Mx ¡      My ¡  lft Gz ¡  rgt Gz ¡  top Gz ¡  bot Gz ¡                     ¡"),
                  Engine.LineX, Engine.LineY, 8, 1);
        FoundationTableLine(slab_beam::SeparatorRule("", FootingWidths), 1);
    };
    head();
    const FootingEdges lv = FootingEdgeLevers(FootingOffsetModeX(e), FootingSizeX(e), r.Get(FR::X1), r.Get(FR::X2), FootingOffsetModeY(e),
                                              FootingSizeY(e), r.Get(FR::Y1), r.Get(FR::Y2));
    // Edge settlements per load case (edges 1 left, 2 right, 3 top, 4
    // bottom); zeros for a node without its settlement record.
    std::array<std::array<double, 5>, 23> value{};
    const std::int32_t joint = r.Get(FR::StartJoint);
    if (soil.HasSettlement(joint)) {
        // Direction 2 tilts left against right and direction 1 top against bottom. Opposite signs
        // make one edge sink as the other rises: settlement 0.010, rotation 0.001 and levers of
        // 1.0 m give 0.011 left and 0.009 right.
        const struct {
            int direction;
            double lever;
        } edges[4] = {{2, lv.Left}, {2, -lv.Right}, {1, lv.Top}, {1, -lv.Bottom}};
        const model::SoilRecord& w = soil.Settlement(joint);
        // The signs are kept here, unlike in the strip table, because each edge has a column of
        // its own.
        for (int edge = 1; edge <= 4; ++edge) {
            const model::SoilRecord& t = soil.Rotation(joint, edges[edge - 1].direction);
            for (int k = 1; k <= 22; ++k)
                value[static_cast<std::size_t>(k)][static_cast<std::size_t>(edge)] =
                    static_cast<double>(t.Get(model::SoilRecord::Values, k)) * edges[edge - 1].lever + w.Get(model::SoilRecord::Values, k);
        }
    }
    // In a single footing's design record these two fields hold the soil stresses for x and y, as
    // the design table prints them. The larger one is shown.
    const double S = std::max(d.Get(TD::StartBottomCorrection), d.Get(TD::StartTopCorrection));
    // The footing's data beside the load cases, chosen by row position. Positions without a text
    // leave the cell blank, and the padding of the row fills it.
    const auto side = [&](std::size_t p) -> std::string {
        switch (p) {
            case 1: return "  Bx  =" + FieldNum(FootingSizeX(e), 4, 0) + " cm";
            case 2: return "  By  =" + FieldNum(FootingSizeY(e), 4, 0) + " cm";
            case 3: return "   D  =" + FieldNum(FootingThickness(e), 4, 0) + " cm";
            case 4: return "   I  =" + FieldNum(joint, 4, 0);
            case 5: return "  Ko  =" + FieldNum(au * ko, 8, 0) + volume;
            case 6: return std::string(Model.SoilStressKind == 0 ? "  Gzem=" : "  qzem=") + FieldNum(au * Model.SoilStress, 8, 0) + area;
            case 8: return "  Gz  =" + FieldNum(au * S, 8, 2) + area;
            case 10: return "  g   =" + FieldNum(au * r.Get(FR::LineLoadG), 8, 2) + (tonne ? " t/m" : " kN/m");
            default: return "";
        }
    };
    const auto F9 = [](double v) { return FieldNum(v, 9, 2); };
    for (std::size_t p = 1; p <= rows.size(); ++p) {
        const auto k = static_cast<std::size_t>(rows[p - 1].Case);
        // The axial force stands first in the table although it is stored as the third value; the
        // moments about x and y are the first and second.
        const std::string body = rows[p - 1].Label + "  ¡" + F9(fu * r.Get(FR::FoundationValue3, static_cast<int>(k))) + "¡" +
                                 F9(mu * r.Get(FR::FoundationValue1, static_cast<int>(k))) + "¡" + F9(mu * r.Get(FR::FoundationValue2, static_cast<int>(k))) +
                                 "¡" + F9(R * value[k][1]) + "¡" + F9(R * value[k][2]) + "¡" + F9(R * value[k][3]) + "¡" + F9(R * value[k][4]) + "¡" +
                                 side(p);
        FoundationTableLine(slab_beam::PadText(body, 104) + "¡");
        // The same break as in the strip table: close the frame, start the page, repeat the heads.
        if (PagedOutput() && Engine.LineY > Engine.UsablePageHeight - 10) {
            FoundationTableLine(slab_beam::BottomRule("", FootingWidths));
            PrintPageHeader(1);
            head();
        }
    }
    FoundationTableLine(slab_beam::BottomRule("", FootingWidths));
}

void PrintFoundationAnalysis() {
    const std::vector<combined::FoundationRun> runs = combined::FoundationRuns();
    if (runs.empty()) return;
    // Footings count at all times, a tie beam only with a valid section and a positive result
    // flag.
    const auto shown = [](const combined::FoundationRun& g) {
        if (g.Kind != model::TieBeamKind) return true;
        return InTable<decltype(Model.TieBeamTable)>(g.Section) && TieResultFlag(Model.TieBeamTable[g.Section]) > 0;
    };
    // Checked before the page header, so a project with nothing but tie beams without results gets
    // neither a page nor an index entry.
    if (std::none_of(runs.begin(), runs.end(), shown)) return;
    PrintPageHeader(0);
    column_wall::StartChapterEntry(FoundationAnalysisChapter, "TEMEL STATİK HESAP SONUÇLARI", "FOUNDATION ANALYSIS RESULTS");
    Engine.LineY += 3;
    PrintLine(Converted(common::LangText("TEMEL STATİK HESAP SONUÇLARI", "FOUNDATION ANALYSIS RESULTS")), Engine.LineX, Engine.LineY, 10, 1);
    // The joints' soil records, read once for the whole chapter.
    model::SoilJointIndex soil;
    // Must come before the loop, since both printers look up joints in this index.
    soil.Build(model::SoilFileNo);
    for (const combined::FoundationRun& g : runs) {
        // A strip or tie beam is printed from its whole record range, a single footing from its
        // first record. Other kinds of run are passed over.
        if (g.Kind == model::ContinuousFootingKind || g.Kind == model::TieBeamKind) PrintContinuousFootingAnalysis(g.First, g.Last, soil);
        else if (g.Kind == model::SingleFootingKind) PrintSingleFootingAnalysis(g.First, soil);
    }
}

}  // namespace dralip::foundation
