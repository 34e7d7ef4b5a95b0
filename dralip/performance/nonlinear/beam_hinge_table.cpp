// The beam plastic-hinge strain table of the printed nonlinear performance
// report: eight rows per beam line (two ends for each push) with the end
// sections' yield and total curvatures, strains and damage zones.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/shear_punching/beam_span.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/performance/nonlinear/hinge_forces.h"
#include "dralip/performance/nonlinear/hinge_sections.h"
#include "dralip/performance/nonlinear/hinge_tables.h"
#include "dralip/performance/nonlinear/report_state.h"
#include "dralip/performance/nonlinear/retrofit_member_lists.h"
#include "dralip/performance/strain/performance_options.h"
#include "engineering/capacity/beam_flanges.h"
#include "engineering/nonlinear/section_inputs.h"
#include "engineering/performance/damage_limit_reduction.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/second_result_set.h"
#include "platform/rt/filetable.h"
#include "model/settings/option_flags.h"

namespace dralip::nonlinear {

namespace {

using common::FieldNum;
using common::FormatNum;
using common::LangText;
using B = model::BeamRecord;

// The frame strings and Row must keep the same column widths: 15, 6, 6, 6, 8, 8, 8, 6, 12, 12 and
// 6 characters between the bars. The second column is undivided in the title; HeadRule opens its
// split into 2 and 3 characters for push and end, and Bottom closes it.
const char* const Top =
    "ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄ¿";
const char* const Units =
    "¡               ¡      ¡  cm² ¡  cm² ¡  1/m   ¡  1/m   ¡  1/m   ¡  cm  ¡            ¡            ¡      ¡";
const char* const HeadRule =
    "ÃÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÂÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄ´";
const char* const Separator =
    "ÃÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÅÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄ´";
const char* const Bottom =
    "ÀÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÁÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÙ";
// Indexed by push number 1 to 4; slot 0 is a blank filler.
const char* const PushText[5] = {"", "-X", "+X", "-Y", "+Y"};
// Indexed by the damage zone after clamping to 0..4; zones 0 and 4 share one code.
const char* const ZoneCode[5] = {"GB", "MH", "BH", "IH", "GB"};

void Line(const std::string& text, double step = 3, double size = 8, int bold = 0) {
    PrintEngineState& e = Engine;
    // The position moves before printing, so LineY is left at the line just written and the next
    // call supplies its own gap.
    e.LineY += step;
    PrintLine(text, e.LineX, e.LineY, size, bold);
}

void Head() {
    Line(Top);
    Line(LangText("¡ KİRİŞ         ¡      ¡  Asu ¡  Asa ¡ ép×10³ ¡ íy×10³ ¡ ât×10³ ¡   x  ¡   ês×10³   ¡   êc×10³   ¡ Hasar¡",
                  "¡ BEAM          ¡      ¡  Asu ¡  Asa ¡ ép×10³ ¡ íy×10³ ¡ ât×10³ ¡   x  ¡   ês×10³   ¡   êc×10³   ¡Damage¡"));
    Line(Units);
    Line(HeadRule);
}

// Cuts as well as pads: a longer text loses its end, which keeps the frame aligned.
std::string Fit(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

std::string TrimRight(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::string Whole(double value) { return FormatNum(value, "###"); }

// One end of one push.
struct EndValues {
    // Bar areas are in cm² and curvatures in 1/m; strains are plain ratios. Row multiplies
    // curvatures, strains and theta by 1000 when it prints them.
    double tension = 0, compression = 0, theta = 0, phiY = 0, phiT = 0, c = 0, steel = 0, concrete = 0;
    std::string steelCode, concreteCode;
    int zone = 1;
};

// Expects push 1 to 4, as it indexes PushText directly. A strain cell is 8 characters of number, 2
// blanks and the code, so a two-character code fills its width of 12. The total curvature is
// printed without its sign.
std::string Row(const std::string& cell, int push, bool first, const EndValues& v) {
    std::string row = "¡" + Fit(cell, 15) + "¡";
    row += std::string(PushText[push]) + "¡" + (first ? LangText("Sol", "Lft") : LangText("Sag", "Rgt")) + "¡";
    row += FieldNum(v.tension, 6, 1) + "¡" + FieldNum(v.compression, 6, 1) + "¡";
    row += FieldNum(1000 * v.theta, 8, 3) + "¡";
    row += FieldNum(1000 * v.phiY, 8, 3) + "¡" + FieldNum(1000 * std::fabs(v.phiT), 8, 3) + "¡";
    row += FieldNum(v.c, 6, 2) + "¡";
    row += FieldNum(1000 * v.steel, 8, 3) + "  " + v.steelCode + "¡";
    row += FieldNum(1000 * v.concrete, 8, 3) + "  " + v.concreteCode + "¡";
    row += "  " + common::DamageCodeText(ZoneCode[std::clamp(v.zone, 0, 4)]) + "  ¡";
    return row;
}

// The parts are added with their signs and the absolute value is taken last: G 10, Q 4, n 0.3, a
// push value of -20 and behaviour 4 give |10 + 1.2 - 80| = 68.8.
double Demand(const B& r, model::CaseArray group, int push, double n, double behaviour) {
    // Elements are numbered from 1: G, Q, then the pushes from the ninth on.
    return std::fabs(r.Get(group, 1) + n * r.Get(group, 2) + behaviour * r.Get(group, 8 + push));
}

}  // namespace

float ShearStressLimitFactor(float tau) {
    return static_cast<float>(engineering::DamageLimitReduction(tau, {true, true}));
}

// Prints one block per beam line and also changes shared results: it adds to the storey counters
// and the retrofit count in NonlinearReport, and may rewrite beam records. A second call without
// resetting those counters would count the beams twice. For each line it gathers the span's bars
// and geometry, finds the yield curvatures once, then runs the four pushes, printing the start and
// end rows of each. lastTableBeam is the beam index whose block closes the table.
void PrintBeamHingeTable(std::int32_t lastTableBeam) {
    model::ProjectModel& m = model::Model;
    PrintEngineState& e = Engine;
    NonlinearReportState& state = NonlinearReport;
    const common::MaterialState& mat = common::Materials;
    const double n = HingeLiveLoadFactor();
    const double behaviour = m.BehaviourFactorX;
    double cover = engineering::HingeSectionInputs.BeamCover;
    const bool plainBars = engineering::HingeSectionInputs.PlainBarStrainIncrease > 0;
    // Needs both the option and spectrum code 1; otherwise the factor passed to the concrete
    // classification stays 1.
    const bool stressLimits = model::ShearRatioReducesBeamDamageLimits(strain::PerformanceOptions.DamageLimitOptions) && m.SpectrumCodeFlag == 1;

    Line(LangText("KİRİŞLERİN PLASTİK MAFSAL ŞEKİL DEĞİŞTİRME KAPASİTELERİ", "BEAMS PLASTIC HINGE STRAIN CHORDS CAPACITY"), 5, 10, 1);
    e.LineY += 1;
    Head();

    std::int32_t lastPrinted = 0;
    for (std::int32_t i = 1; i <= m.BeamTotal; ++i) {
        model::BeamEntry& entry = m.BeamTable[i];
        // Consecutive records with one number are pieces of one line, and the first of them prints
        // for the whole line: numbers 101, 101, 102 give two blocks.
        if (entry.Number == lastPrinted) continue;
        B rec;
        rt::Get(model::BeamFileNo, i, rec);
        // Beams tied to a wall panel record are left out of the table and of the counters.
        if (rec.Get(B::PanelRecord) > 0) continue;
        // Clamped because both rows index the storey counters below.
        const std::int32_t r1 = std::clamp<std::int32_t>(rec.Get(B::DiaphragmRowA), 0, MaxStoreyRows);
        const std::int32_t r2 = std::clamp<std::int32_t>(rec.Get(B::DiaphragmRowB), 0, MaxStoreyRows);
        const std::int32_t r = std::max(r1, r2);
        std::int32_t material = entry.MaterialNumber;
        common::SetElementMaterial(material);
        // For this steel class the stored performance is cleared in the file and the check code
        // set to 0, which also keeps the beam out of RetrofitCount at the end of the loop. Its
        // rows are still printed.
        if (mat.CurrentSteelClass == 7) {
            rec.Set(B::MemberPerformance, std::int16_t{0});
            rt::Put(model::BeamFileNo, i, rec);
            RetrofitMarks.BeamCheckCode[i] = 0;
        }

        double bottomStart = 0, topStart = 0, bottomEnd = 0, topEnd = 0, clear = 0, bw = 0, h1 = 0, h2 = 0;
        std::int32_t startSupport = 0, endSupport = 0;
        // Cleared before the span's bars are gathered and read back after them, so the percentage
        // printed in the last row cannot come from the beam before.
        model::ExistingRebar.CorrosionPercent = 0;
        shear_punching::BeamSpanRebarAreas(i, 1, bottomStart, topStart, bottomEnd, topEnd, clear, bw, h1, h2, startSupport,
                                           endSupport);
        std::int32_t first = shear_punching::BeamSpan.SpanFirstBeam, last = shear_punching::BeamSpan.SpanLastBeam;
        // An empty or out-of-range span falls back to this beam alone.
        if (last < first || first < 1 || last > m.BeamTotal) first = last = i;
        // Points into the shared BeamSpan state, so it holds this line's areas only until another
        // span is loaded. Slots 1 and 2 serve the start, 4 and 5 the end.
        const float* a = shear_punching::BeamSpan.SpanBarAreas;
        const double corrosion = model::ExistingRebar.CorrosionPercent;

        // Line geometry and the clear span.
        const model::BeamEntry& f = m.BeamTable[first];
        const model::BeamEntry& l = m.BeamTable[last];
        const double x1 = common::AxisCrossX(f.LineAxis, f.StartAxis), y1 = common::AxisCrossY(f.LineAxis, f.StartAxis);
        const double x2 = common::AxisCrossX(l.LineAxis, l.EndAxis), y2 = common::AxisCrossY(l.LineAxis, l.EndAxis);
        const double dx = x2 - x1, dy = y2 - y1;
        const double length = std::sqrt(dx * dx + dy * dy);
        // Absolute direction cosines; a line of zero length gets 0 for both and is counted in
        // neither direction.
        const double cx = length > 0 ? std::fabs(dx) / length : 0, cy = length > 0 ? std::fabs(dy) / length : 0;
        B lastRec;
        rt::Get(model::BeamFileNo, last, lastRec);
        // An end without a column takes nothing off: a length of 600 with insets of 25 and 30
        // leaves 545, with the first inset alone 575.
        const double a1 = rec.Get(B::StartColumn) != 0 ? rec.Get(B::StartSupportInner) : 0.0;
        const double a2 = rec.Get(B::EndColumn) != 0 ? lastRec.Get(B::EndSupportInner) : 0.0;
        const double ln = length - a1 - a2;

        // The slab flange.
        const engineering::BeamFlanges fl = engineering::BeamEffectiveFlanges(
            i, entry.LineAxis / 1000, ln, rec.Get(B::LeftSlab), rec.Get(B::RightSlab), rec.Get(B::EndCondition),
            engineering::PrintedCapacityFlangeRules);
        // A slab set off the beam's level gives that side no flange.
        const double o1 = fl.SlabLevel1 > 0 ? 0 : fl.Overhang1, o2 = fl.SlabLevel2 > 0 ? 0 : fl.Overhang2;
        // A web of 30 with overhangs of 45 and 0 gives 75; without overhangs the flange is as wide
        // as the web.
        double bf = bw + o1 + o2;
        double hf = std::max(fl.Thickness1, fl.Thickness2);

        const float fc = mat.ConcreteClassStrength[mat.CurrentConcreteClass];
        const double area = static_cast<double>(entry.Width) * entry.Depth;
        // A skew beam can count in both directions: dx 500 and dy 500 give 0.71 twice, while dx
        // 500 and dy 100 give 0.98 and 0.196, which counts in X alone.
        if (cx > 0.2) ++state.StoreyBeamCount[r][1];
        if (cy > 0.2) ++state.StoreyBeamCount[r][2];

        // Yield curvatures of the two ends for both bending signs.
        const auto phiYOf = [&](double h, double flangeT, double flangeW, double as, double as2) {
            double mcr = 0, my = 0, mu = 0, phiCr = 0, phiY = 0, phiU = 0;
            SectionYieldValues(material, bw, h, flangeT, flangeW, as, as2, cover, mcr, my, mu, phiCr, phiY, phiU);
            return phiY;
        };
        // The minus sign is computed on the bare web, the plus sign with the slab flange. The two
        // areas swap places between the signs, as the bars in tension become those in compression.
        const double phi1Minus = phiYOf(h1, 0, 0, a[1], a[2]);
        const double phi1Plus = phiYOf(h1, hf, bf, a[2], a[1]);
        const double phi2Minus = phiYOf(h2, 0, 0, a[4], a[5]);
        const double phi2Plus = phiYOf(h2, hf, bf, a[5], a[4]);

        // Hoops of the line's last piece, as the span's bar areas left its
        // record loaded (the existing bars in force in their place).
        model::BeamRebarRecord kmx = model::WorkBuffers.BeamRebar[0];
        // After the fallback to a single beam the buffer may belong to another piece, so the hoops
        // are read again for the beam in use.
        if (last != shear_punching::BeamSpan.SpanLastBeam) rt::Get(model::BeamRebarFileNo, last, kmx);
        // The second spacing takes precedence; 0 there means the first one applies.
        double s = kmx.Get(model::BeamRebarRecord::StirrupSpacing2) != 0 ? kmx.Get(model::BeamRebarRecord::StirrupSpacing2)
                                                                          : kmx.Get(model::BeamRebarRecord::StirrupSpacing);
        const double hoop = kmx.Get(model::BeamRebarRecord::StirrupDiameter);
        // Area of two legs in cm² from a diameter in mm, 127.3 being 400/π: 8 mm gives 2 × 64 /
        // 127.3 = 1.01. Two stirrup sets then make asw2 2.01.
        double asw = 2 * hoop * hoop / 127.3;
        std::int16_t legs = kmx.Get(model::BeamRebarRecord::StirrupSets);
        double asw2 = asw * legs;
        // Hinge length of half the section depth, turned from cm into m to suit curvatures in 1/m:
        // 60 cm gives 0.30.
        const double lp1 = h1 / 200, lp2 = h2 / 200;

        const std::string letter = common::ElementLetter(i > m.BeamCount ? "M" : "K");
        const std::string label = column_wall::MemberLabel(entry.Number, m.BeamDivisor);
        const std::int32_t wrap = static_cast<std::int32_t>(entry.PerformanceCode);
        // The hundreds are the layers and the remainder the product: 203 means 2 layers of product
        // 3. A code below 100 has no layer, so its product is taken as 0.
        const std::int32_t layers = wrap / 100;
        const std::int32_t product = layers == 0 ? 0 : wrap - 100 * layers;

        B set1, set2;
        // The start's demands come from the left end of the first piece, the end's from the right
        // end of the last piece, both in the second result set.
        rt::Get(model::BeamFileNo, model::SecondSetBeamRecord(model::Model, first), set1);
        rt::Get(model::BeamFileNo, model::SecondSetBeamRecord(model::Model, last), set2);

        for (int k = 1; k <= 4; ++k) {
            EndValues e1, e2;
            double flange1 = 0, flange2 = 0;
            // The two ends bend with opposite signs under a push: for -X and -Y the start is minus
            // and the end plus, for +X and +Y the reverse. The flange width stays 0 at the minus
            // end, matching the section used for its yield curvature.
            if (k == 1 || k == 3) {
                e1.phiY = phi1Minus, e1.tension = a[1], e1.compression = a[2];
                e2.phiY = phi2Plus, e2.tension = a[5], e2.compression = a[4], flange2 = bf;
            } else {
                e1.phiY = phi1Plus, e1.tension = a[2], e1.compression = a[1], flange1 = bf;
                e2.phiY = phi2Minus, e2.tension = a[4], e2.compression = a[5];
            }
            // Elements 13 to 16 of the moment arrays supply the hinge rotations of the four
            // pushes, whereas the shears of the same pushes are elements 9 to 12.
            e1.theta = set1.Get(B::LeftMoment, 12 + k);
            e2.theta = set2.Get(B::RightMoment, 12 + k);
            const double v1 = Demand(set1, B::LeftShear, k, n, behaviour);
            const double v2 = Demand(set2, B::RightShear, k, n, behaviour);
            const auto strains = [&](EndValues& v, double h, double flange, double lp, double shear) {
                // The rotation is spread over the hinge length: a yield curvature of 0.008, a
                // rotation of 0.006 and a length of 0.30 give 0.028, printed as 28.000. Without a
                // depth the yield curvature stands alone.
                v.phiT = lp > 0 ? v.phiY + v.theta / lp : v.phiY;
                double curvature = v.phiT;
                float ke = 0;
                ConfinedConcreteModel(material, bw, h, flange, v.tension, v.compression, asw, asw2, s, curvature, v.steel,
                                      v.concrete, v.c, legs, ke);
                // Plain bars of a class below 3200 have their steel strain raised by half, 0.010
                // to 0.015. This comes before the classification, so the printed strain and the
                // zone agree.
                if (mat.SteelClassStrength[mat.CurrentSteelClass] < 3200 && plainBars) v.steel *= 1.5;
                // Shear over gross area and the root of the concrete strength: 20 on 30 × 60 with
                // fc 250 gives 20000 / (1800 × 15.81) = 0.70. A zero area or strength yields 0
                // instead of a division by zero.
                const float tau = area > 0 && fc > 0 ? static_cast<float>(1000 * shear / (area * std::sqrt(fc))) : 0.0f;
                float cb = stressLimits ? ShearStressLimitFactor(tau) : 1.0f;
                std::string range;
                const int zs = ClassifyBeamDamage(v.steel, range, v.steelCode);
                const int zc = ClassifyColumnDamage(v.concrete, ke, 1, range, v.concreteCode, cb);
                // The worse of the steel and concrete zones decides the end.
                v.zone = std::max(zs, zc);
            };
            strains(e1, h1, flange1, lp1, v1);

            std::string cell1, cell2;
            if (k == 1) {
                std::string head = letter + TrimRight(Fit(label + "    ", 6));
                const std::string mark = ">k" + std::to_string(entry.Number);
                // The name and its mark are spread to 13 characters: K101 and >k101 get four
                // blanks between them. When they are too long together, the cut below shortens the
                // mark.
                if (head.size() + mark.size() < 13) head += std::string(13 - head.size() - mark.size(), ' ');
                cell1 = (head + mark).substr(0, 13);
                cell2 = "C" + FormatNum(fc / 10, "###") + " " + common::SteelClassName(mat.CurrentSteelClass) + "/" +
                        common::SteelClassName(mat.CurrentStirrupClass);
            } else if (k == 2) {
                cell1 = "Bw :" + Whole(bw) + " cm";
                cell2 = "D  :" + Whole(entry.Depth) + " cm";
            } else if (k == 3) {
                cell1 = "Asw:" + FormatNum(asw, "###0.##") + " cm²";
            } else if (product >= 1 && product <= 50) {
                cell1 = model::BarLibraries.ZurTable[product].Name.substr(0, 20);
            }
            Line(Row(cell1, k, true, e1));
            strains(e2, h2, flange2, lp2, v2);
            if (k == 3) cell2 = "s  :" + Whole(s) + " cm";
            if (k == 4) cell2 = LangText("Korozyon:%", "Corrosi.:%") + FormatNum(corrosion, "##0");
            Line(Row(cell2, k, false, e2));

            const int z = std::max(e1.zone, e2.zone);
            // The line is counted once per push, under its worse zone and in the storey row of the
            // end that has it; equal zones go to the start's row. Zones 2 and 3 count as zone 3 in
            // r2.
            ++state.StoreyBeamZoneCount[std::clamp(z, 1, 4)][e1.zone == z ? r1 : r2][k];
        }
        if (RetrofitMarks.BeamCheckCode[i] > 9) ++state.RetrofitCount;

        // Checked between blocks, so a block is not split: a separator, eight rows and the closing
        // rule at 3 each take exactly the 30 kept free. Text file output has no pages and skips
        // this.
        if (e.OutputMode != OutputTextFile && e.LineY > e.UsablePageHeight - 30) {
            Line(Bottom);
            PrintPageHeader(1);
            // The heading is repeated only while beams of the table remain, so the last block
            // leaves no empty heading on the new page.
            if (i < lastTableBeam) Head();
        } else {
            Line(i == lastTableBeam ? Bottom : Separator);
        }
        // Set after the block is printed, so a skipped panel beam does not hide a following record
        // with the same number.
        lastPrinted = entry.Number;
    }
    WriteTextLine("");
    e.LineY += 5;
}

}  // namespace dralip::nonlinear
