// The column plastic-hinge strain table of the printed nonlinear
// performance report: sixteen rows per column (four hinge sections for each
// push) with the demands, capacities, curvatures, strains and zones; the
// storey shears by zone, the worst vertical member and the retrofit marks.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "common/helpers/polygon_section_state.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/combined/existing_bars.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/performance/nonlinear/column_hinge_rows.h"
#include "dralip/performance/nonlinear/column_hinge_section.h"
#include "dralip/performance/nonlinear/hinge_forces.h"
#include "dralip/performance/nonlinear/hinge_sections.h"
#include "dralip/performance/nonlinear/hinge_tables.h"
#include "dralip/performance/nonlinear/report_state.h"
#include "dralip/performance/nonlinear/retrofit_member_lists.h"
#include "dralip/performance/strain/performance_options.h"
#include "engineering/nonlinear/section_inputs.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/second_result_set.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "model/settings/option_flags.h"

namespace dralip::nonlinear {

namespace {

using common::FieldNum;
using common::FormatNum;
using common::LangText;
using V = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

// Indexed by table row 1 to 4; entry 0 just fills the slot. In the push record, cases 13 to 16 of
// these moment groups are read as the rotations of the hinge rows.
const model::CaseArray RotationGroup[5] = {V::AxialForce, V::TopMomentX, V::BottomMomentX, V::TopMomentY, V::BottomMomentY};

// resize works both ways: longer text is cut, shorter text is padded with blanks.
std::string Cut(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

std::string ProductName(std::int32_t product) {
    if (product < 1 || product > 50) return std::string();
    std::string name = model::BarLibraries.ZurTable[product].Name;
    while (!name.empty() && name.back() == ' ') name.pop_back();
    // Trailing blanks are gone by now, so this is the length of the visible name. Names up to 13
    // characters stay whole; longer ones have one word shortened from 11 characters to 6. The
    // replacement does not contain that word, so the search ends.
    if (name.size() > 13) {
        for (std::size_t at = name.find("MasterBrace"); at != std::string::npos; at = name.find("MasterBrace", at))
            name.replace(at, 11, "Ms.Br.");
    }
    return name;
}

}  // namespace

void HingeTableLine(const std::string& text) {
    PrintEngineState& e = Engine;
    e.LineY += 3;
    PrintLine(text, e.LineX, e.LineY, 8, 0);
}

// The widths here must match HingeRowText and the three rules: 15 characters for the first cell
// with its border, then 2 and 5 for push and section, 8 for each force, up to 109 in total.
void ColumnTableHead() {
    HingeTableLine("ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄ¿");
    HingeTableLine(LangText("¡ KOLON        ¡        ¡   Nd   ¡   Md   ¡   Mr   ¡ ép×10³ ¡ íy×10³¡ ât×10³ ¡   x  ¡   ês×10³  ¡   êc×10³  ¡",
                            "¡ COLUMN       ¡        ¡   Nd   ¡   Md   ¡   Mr   ¡ ép×10³ ¡ íy×10³¡ ât×10³ ¡   x  ¡   ês×10³  ¡   êc×10³  ¡"));
    HingeTableLine("¡              ¡        ¡        ¡        ¡        ¡  1/m   ¡  1/m  ¡  1/m   ¡  cm  ¡           ¡           ¡");
    HingeTableLine("ÃÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÂÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄ´");
}

// A const pointer at namespace scope has internal linkage unless declared extern, and the wall
// panel blocks need to link to these rules.
extern const char* const MemberSeparator;
const char* const MemberSeparator =
    "ÃÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÅÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄ´";
extern const char* const PushSeparator;
// Leaves the first cell without a rule, so the column's data runs on across the pushes;
// PrintColumnHingeTable writes notes into that space.
const char* const PushSeparator =
    "¡              ÃÄÄÅÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄ´";
extern const char* const TableBottom;
const char* const TableBottom =
    "ÀÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÁÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÙ";

// Zones outside 1 to 4 use slot 0 and read the same as zone 4.
std::string ZoneCodeText(int zone) {
    static const char* const code[5] = {"GB", "MH", "BH", "IH", "GB"};
    return common::DamageCodeText(code[zone >= 1 && zone <= 4 ? zone : 0]);
}

// Builds all that stands right of the first cell, without the closing border, which PrintHingeLine
// adds. Rotations, curvatures and strains are scaled by 1000 to suit the ×10³ heading: a strain of
// 0.0035 prints as 3.500. Rotation and yield curvature are printed even when the row's curvature
// is invalid.
std::string HingeRowText(int push, int row, const HingeCombinationTable& f, const HingeRowValues& v) {
    static const char* const pushText[5] = {"", "-X", "+X", "-Y", "+Y"};
    const std::string label = row == 1   ? LangText("¡X üst¡", "¡X top¡")
                              : row == 2 ? LangText("¡X alt¡", "¡X bot¡")
                              : row == 3 ? LangText("¡Y üst¡", "¡Y top¡")
                                         : std::string("¡Y alt¡");
    // The dash stands at the right edge of a cell of unchanged width, so the borders stay aligned.
    const auto num = [](bool valid, double value, int width, int decimals) {
        return valid ? FieldNum(value, width, decimals) : std::string(static_cast<std::size_t>(width - 1), ' ') + "-";
    };
    std::string t = "¡" + std::string(pushText[push]) + label;
    t += FieldNum(f(row, 1, push), 8, 3) + "¡" + FieldNum(f(row, 2, push), 8, 3) + "¡" + FieldNum(f(row, 3, push), 8, 3) + "¡";
    t += FieldNum(1000 * v.Theta, 8, 3) + "¡" + FieldNum(1000 * v.PhiY, 7, 3) + "¡";
    t += num(v.CurvatureValid, 1000 * v.PhiT, 8, 3) + "¡" + num(v.CurvatureValid, v.X, 6, 2) + "¡";
    t += num(v.CurvatureValid, 1000 * v.SteelStrain, 7, 3) + "  " + v.SteelCode + "¡";
    t += num(v.CurvatureValid, 1000 * v.ConcreteStrain, 7, 3) + "  " + v.ConcreteCode;
    return t;
}

void PrintHingeLine(const std::string& cell, const std::string& row) { HingeTableLine(Cut(cell + std::string(15, ' '), 15) + row + "¡"); }

// Steel and concrete are classified apart and the worse one governs: zones 2 and 3 give 3. The
// calls also fill the two codes, so this has to run before the row is turned into text.
std::int32_t ZoneOf(HingeRowValues& v, float ke, float q) {
    std::string range;
    const int zs = ClassifyBeamDamage(v.SteelStrain, range, v.SteelCode);
    const int zc = ClassifyColumnDamage(v.ConcreteStrain, ke, 1, range, v.ConcreteCode, q);
    v.Zone = std::max(zs, zc);
    return v.Zone;
}

// Within one push, slot 0 is the total, 1 to 4 split it by zone, and 5 and 6 split it again by
// whether both ends reach the limit. In push 1, shear 12 with row zones 2, 3, 1, 1 goes to slots 0
// and 3, and then to slot 5 with limit 3 or slot 6 with limit 2.
void AddStoreyShear(std::int32_t row, int push, double shear, const HingeRowValues* rows) {
    NonlinearReportState& state = NonlinearReport;
    // A row number beyond the storey table is added to its first or last row, so nothing is
    // written outside it.
    const std::int32_t g = std::clamp<std::int32_t>(row, 0, MaxStoreyRows);
    int zk = 0;
    for (int r = 1; r <= 4; ++r) zk = std::max(zk, rows[r].Zone);
    if (shear == 0) zk = 1;
    zk = std::clamp(zk, 1, 4);
    const float v = static_cast<float>(shear);
    state.StoreyColumnShear[g][push][zk] += v;
    state.StoreyColumnShear[g][push][0] += v;
    // Pushes 1 and 2 test the X rows, 3 and 4 the Y rows, whereas the zone above comes from all
    // four rows.
    const int top = push <= 2 ? 1 : 3;
    const int limit = model::Options.SeismicCodeIndex() < 6 ? 2 : 3;
    const int slot = rows[top].Zone >= limit && rows[top + 1].Zone >= limit ? 6 : 5;
    state.StoreyColumnShear[g][push][slot] += v;
}

// Handles a column in two passes: first forces, strains and zones of all four pushes, then the
// sixteen lines. Printing has to wait, since its cells show the worst zone over the pushes. The
// print pass also feeds the storey shears, and after it the retrofit marks and the worst member
// are updated.
void PrintColumnHingeTable() {
    model::ProjectModel& m = model::Model;
    PrintEngineState& e = Engine;
    NonlinearReportState& state = NonlinearReport;
    const common::MaterialState& mat = common::Materials;
    const double n = HingeLiveLoadFactor();
    const double r1 = m.BehaviourFactorX, r2 = m.BehaviourFactorY;
    const bool plainBars = engineering::HingeSectionInputs.PlainBarStrainIncrease > 0;
    const bool stressLimits = model::ShearRatioReducesColumnDamageLimits(strain::PerformanceOptions.DamageLimitOptions) && m.SpectrumCodeFlag == 1;
    const std::int32_t columns = m.ColumnTotal;
    // The panel blocks that follow in the same table.
    const std::int32_t panels = LastTablePanel();

    PrintPageHeader(0);
    e.LineY += 3;
    PrintLine(LangText("KOLONLARIN PLASTİK MAFSAL ŞEKİL DEĞİŞTİRME KAPASİTELERİ", "COLUMNS PLASTIC HINGE STRAIN CHORDS CAPACITY"),
              e.LineX, e.LineY, 10, 1);
    e.LineY += 1;
    ColumnTableHead();
    // Starts below the lowest zone, so the first column with zone 1 or more is taken.
    state.WorstVerticalZone = 0;

    for (std::int32_t i = 1; i <= columns; ++i) {
        model::ColumnEntry& c = m.ColumnTable[i];
        V col, push;
        VR bars;
        rt::Get(model::ColumnFileNo, i, col);
        rt::Get(model::VerticalRebarFileNo, i, bars);
        HingeSideTable axial, moment;
        HingeCombinationTable forces;
        std::int32_t column = i;
        ColumnHingeForces(column, axial, moment, forces);
        // Same layout as col, but from the second result set: cases 9 to 12 hold the forces of the
        // four pushes, 13 to 16 their rotations.
        rt::Get(model::ColumnFileNo, model::SecondSetColumnRecord(model::Model, i), push);

        std::int32_t material = c.MaterialNumber;
        common::SetElementMaterial(material);
        if (material == 0) ++state.RetrofitMemberCount;
        // Such a column is stored with performance 0 and check code 0 and gets no rows; it adds
        // nothing to the storey shears or the worst zone.
        if (mat.CurrentSteelClass == 7) {
            col.Set(V::MemberPerformance, std::int16_t{0});
            rt::Put(model::ColumnFileNo, i, col);
            RetrofitMarks.ConnectionCheckCode[i] = 0;
            continue;
        }
        const float fc = mat.ConcreteClassStrength[mat.CurrentConcreteClass];
        // Reset before the survey is applied, so a percentage left by the previous column is not
        // printed for this one.
        model::ExistingRebar.CorrosionPercent = 0;
        combined::ApplyMedRecord(1, i, nullptr, &bars);
        const double corrosion = model::ExistingRebar.CorrosionPercent;
        common::PolygonSections.SectionCentroidX = 0;
        common::PolygonSections.SectionCentroidY = 0;
        // Depends on SetElementMaterial and ApplyMedRecord above: the first selects the strengths,
        // the second applies the existing bars.
        const ColumnHingeSection sec = ColumnHingeSectionValues(i, col, bars, {}, true);
        const std::int32_t panelLink = col.Get(V::PanelLink);
        const std::int32_t jacket = col.Get(V::LinkedMember);
        const std::int32_t flags = col.Get(V::HingeLengthFlags);

        // The column cell.
        const std::string a = "¡" + common::ElementLetter("S") + column_wall::MemberLabel(c.Number, m.ColumnDivisor);
        const std::string b = ">s" + std::to_string(c.Number);
        // Label and number go to the two ends of 14 characters: parts of 6 and 5 leave a gap of 3.
        // If they are too long together the gap is 0 and substr cuts the end.
        const long gap = std::max<long>(0, 14 - static_cast<long>(a.size()) - static_cast<long>(b.size()));
        const std::string cell = (a + std::string(static_cast<std::size_t>(gap), ' ') + b).substr(0, 14);

        int maxZone[5] = {0, 0, 0, 0, 0};
        int worst = 0;
        bool crushing = false;
        double peak = 0;
        HingeRowValues rows[5][5];
        const std::int32_t g = col.Get(V::DiaphragmRow);
        const std::string size = sec.Kind == 2 ? "¡D=" + FormatNum(sec.B, "#####") + " cm"
                                 : sec.Kind == 3 ? LangText("¡Poligon kesit", "¡Polygon section")
                                                 : "¡Bx=" + FormatNum(sec.B, "#####") + " cm";

        for (int k = 1; k <= 4; ++k) {
            HingeRowValues* v = rows[k];
            // The demand takes case 2 with the live load factor and the push with its sign. The
            // crushing check on the next line takes case 2 in full and the size of the push,
            // scaled by r1 / 4.
            const double nd = col.Get(V::AxialForce, 1) + n * col.Get(V::AxialForce, 2) + push.Get(V::AxialForce, 8 + k);
            const double nchk = col.Get(V::AxialForce, 1) + col.Get(V::AxialForce, 2) + std::fabs(push.Get(V::AxialForce, 8 + k)) * r1 / 4;
            // A load of 400 on 1600 cm² gives 250; with FcMax 200 the column is crushing. The peak
            // keeps a tenth of that, 25, the scale in which the concrete class is printed.
            // Jacketed columns are exempt, and FcMax already reflects a wrap.
            if (sec.Ac > 0 && 1000 * nchk / sec.Ac > sec.FcMax && jacket == 0) {
                crushing = true;
                peak = std::max(peak, 100 * nchk / sec.Ac);
            }
            float ke = 0;
            for (int dir = 1; dir <= 2; ++dir) {
                // Push 1 runs with codes 2 and 3 for the two directions, push 3 with 1 and 4,
                // pushes 2 and 4 with 1 and 3.
                std::int32_t code = dir == 1 ? (k == 1 ? 2 : 1) : (k == 3 ? 4 : 3);
                double phiY = 0;
                float fcc = static_cast<float>(sec.Fcc);
                if (sec.Valid) HingeCapacityValues(nd, code, phiY, fcc);
                if (flags != 0 && panelLink > 0) phiY /= 2;
                const model::CaseArray shearGroup = dir == 1 ? V::ShearX : V::ShearY;
                const double rd = dir == 1 ? r1 : r2;
                // Summed with signs and made absolute last, so gravity and push shears of opposite
                // sign offset each other.
                const double shear =
                    std::fabs(col.Get(shearGroup, 1) + n * col.Get(shearGroup, 2) + rd * push.Get(shearGroup, 8 + k));
                // Area and strength are both divisors: with either at 0, tau is 0, q is 1 and the
                // curvature is marked invalid.
                const bool divisors = sec.Ac > 0 && fc > 0;
                // Shear 20 on 2500 cm² with fc 250 gives 20000 / (2500 × 15.81) = 0.506.
                const float tau = divisors ? static_cast<float>(1000 * shear / (sec.Ac * std::sqrt(fc))) : 0.0f;
                const float q = stressLimits && divisors ? ShearStressLimitFactor(tau) : 1.0f;
                const double lp = dir == 1 ? sec.Lp1 : sec.Lp2;
                for (int end = 0; end <= 1; ++end) {
                    // Direction 1 fills rows 1 and 2, direction 2 rows 3 and 4, top before bottom.
                    const int r = 2 * dir - 1 + end;
                    HingeRowValues& h = v[r];
                    h.PhiY = phiY;
                    h.Theta = push.Get(RotationGroup[r], 12 + k);
                    h.Q = q;
                    // A zero hinge length, area or concrete strength has no curvature
                    // or strains: its cells print "-".
                    h.CurvatureValid = sec.Valid && lp > 0 && divisors;
                    // The strains stay 0, yet the row is still classified further down, so its
                    // codes are set for printing.
                    if (!h.CurvatureValid) continue;
                    // The rotation is spread over the hinge length: 0.008 + 0.003 / 0.25 = 0.020,
                    // printed as 20.000. The sign is kept for the table, while the strain
                    // calculation gets the absolute value.
                    h.PhiT = phiY + h.Theta / lp;
                    double curvature = std::fabs(h.PhiT);
                    double nn = nd;
                    std::int32_t legs = dir == 1 ? sec.Legs1 : sec.Legs2;
                    // The second direction swaps the sides and the hoop areas; the two pairs must
                    // be swapped together.
                    double d1 = dir == 1 ? sec.H : sec.B, d2 = dir == 1 ? sec.B : sec.H;
                    double ab = dir == 1 ? sec.Aswx : sec.Aswy, ah = dir == 1 ? sec.Aswy : sec.Aswx;
                    double s = sec.S;
                    SectionMomentCurvature(material, nn, code, d1, d2, ab, ah, s, curvature, h.SteelStrain,
                                           h.ConcreteStrain, h.X, legs, ke, fcc);
                    // Done before the zones are set, so the raised strain counts in the
                    // classification as well as in print.
                    if (mat.SteelClassStrength[mat.CurrentSteelClass] < 3200 && plainBars && jacket == 0) h.SteelStrain *= 1.5;
                }
            }
            // Also ahead of ZoneOf: a column linked to a panel is classified and printed with a
            // fifth of its strains.
            if (panelLink > 0)
                for (int r = 1; r <= 4; ++r) v[r].SteelStrain /= 5, v[r].ConcreteStrain /= 5;
            for (int r = 1; r <= 4; ++r) {
                const int z = ZoneOf(v[r], ke, v[r].Q);
                worst = std::max(worst, z);
                maxZone[r] = std::max(maxZone[r], z);
            }
        }

        for (int k = 1; k <= 4; ++k) {
            const HingeRowValues* v = rows[k];
            std::string cells[5];
            if (k == 1) {
                cells[1] = cell;
                cells[2] = "¡C" + FormatNum(fc / 10, "###") + "," + common::SteelClassName(mat.CurrentSteelClass) + "/" +
                           common::SteelClassName(mat.CurrentStirrupClass);
                // The printed E number counts from 1, the material from 0.
                cells[3] = Cut(size + std::string(12, ' '), 12) + "E" + std::to_string(material + 1);
                if (sec.Kind == 1) cells[4] = "¡By=" + FormatNum(sec.H, "#####") + " cm";
            } else if (k == 2) {
                cells[1] = "¡äAs:" + FormatNum(sec.SumAs, "###0.0") + " cm²";
                if (sec.Kind == 1) {
                    cells[2] = "¡Asx:" + FormatNum(sec.Asx, "###0.0") + " cm²";
                    cells[3] = "¡Asy:" + FormatNum(sec.Asy, "###0.0") + " cm²";
                }
                if (sec.ZurProduct != 0) cells[4] = "¡" + ProductName(sec.ZurProduct);
            } else if (k == 3) {
                cells[1] = "¡Aswx:" + FormatNum(sec.Aswx, "###0.0#") + " cm²";
                cells[2] = "¡Aswy:" + FormatNum(sec.Aswy, "###0.0#") + " cm²";
                cells[3] = "¡s   :" + FormatNum(sec.S, "###") + " cm";
                cells[4] = LangText("¡Korozyon:%", "¡Corrosi.:%") + FormatNum(corrosion, "##0");
            } else {
                // Worst zones over the four pushes: tops of X and Y on this line, bottoms on the
                // last.
                cells[1] = "¡ Â " + ZoneCodeText(maxZone[1]) + "  Â " + ZoneCodeText(maxZone[3]);
                cells[2] = "¡ ¡x    ¡y";
                cells[3] = "¡ ¡     ¡";
                cells[4] = "¡ Á " + ZoneCodeText(maxZone[2]) + "  Á " + ZoneCodeText(maxZone[4]);
            }
            for (int r = 1; r <= 4; ++r) PrintHingeLine(cells[r].empty() ? "¡" : cells[r], HingeRowText(k, r, forces, v[r]));

            // The storey sums take the push shear alone, in the push's own direction, without the
            // gravity cases or behaviour factor that enter the shear for q.
            const double shear = std::fabs(push.Get(k <= 2 ? V::ShearX : V::ShearY, 8 + k));
            AddStoreyShear(g, k, shear, v);
            if (k <= 3) {
                std::string sep = PushSeparator;
                if (k == 2 && sec.ZurLayers != 0)
                    sep.replace(1, 13, Cut(std::to_string(sec.ZurLayers) + LangText(" kat sargi ", " layer wrapp"), 13));
                // The stress note goes into the open first cell, and the mark replaces the last 5
                // of the 109 characters. Both positions rely on each box character being one
                // string element.
                if (k == 3 && crushing && panelLink == 0) {
                    sep.replace(1, 13, Cut(" fc=" + FormatNum(peak, "###0.#") + ">fck" + std::string(13, ' '), 13));
                    sep.replace(104, 5, LangText("  GV¡", "  BR¡"));
                }
                HingeTableLine(sep);
            }
        }

        // Panels continue the same table: with 20 columns and 3 panels, column 20 is followed by a
        // member rule and not by TableBottom.
        const std::int32_t total = columns + panels;
        // Text output is not split into pages. Otherwise the table is closed when less than 30 is
        // left, and the heading is repeated if more members follow.
        if (e.OutputMode != OutputTextFile && e.LineY > e.UsablePageHeight - 30) {
            HingeTableLine(TableBottom);
            PrintPageHeader(1);
            if (i < total) ColumnTableHead();
        } else {
            HingeTableLine(i == total ? TableBottom : MemberSeparator);
        }

        // The crushing note is already printed; from here on the flag decides the marks, and a
        // wrapped column is released from them.
        if (sec.ZurLayers != 0 && sec.ZurProduct != 0) crushing = false;
        // A column linked to a panel counts as zone 1 and loses its check flags, so its own
        // strains cannot raise the worst zone above 1.
        if (panelLink > 0) {
            worst = 1;
            RetrofitMarks.ColumnCheckFlags[i] = 0;
            crushing = false;
        }
        rt::Get(model::ColumnFileNo, i, col);
        std::int32_t code = col.Get(V::MemberPerformance);
        const std::uint8_t checkFlags = RetrofitMarks.ColumnCheckFlags[i];
        // 10 is the lowest code that passes the retrofit test below, code > 9.
        if ((crushing && jacket == 0) || checkFlags != 0) code = 10;
        // Limited before the cast to one byte, where 300 would wrap to 44.
        RetrofitMarks.ConnectionCheckCode[i] = static_cast<std::uint8_t>(std::clamp<std::int32_t>(code, 0, 255));
        if (checkFlags == 0 && crushing && jacket == 0) {
            RetrofitMarks.AxialCheckFlag[i] = 1;
            ++state.RetrofitCount;
        }
        if (code > 9) ++state.RetrofitCount;
        // Strictly less, so the first column of the worst zone is kept: zones 2, 3, 3 name the
        // second column.
        if (state.WorstVerticalZone < worst) {
            state.WorstVerticalZone = worst;
            state.WorstVerticalMember = i;
        }
    }
}

}  // namespace dralip::nonlinear
