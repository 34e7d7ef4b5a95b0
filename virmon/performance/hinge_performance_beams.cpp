/*
 * Writes the beam table of the hinge report, eight rows per listed beam (four directions, two
 * ends), and stores the beam's worst damage category. Each end's rotation and yield value give a
 * curvature, the curvature gives steel and concrete strains, and the worse of their two classes is
 * the end's category. The linear form takes its rotations from the joint rotations, the nonlinear
 * form from the second beam records. The chain of pieces, the stirrups and the end bar areas come
 * through shared state that is read after BeamCapacity, so that order has to stay. The results go
 * to the HingeReport counters, the beam file and the beam table.
 */
#include "virmon/performance/hinge_performance_beams.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "engineering/performance/damage_limit_reduction.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/beam/beam_section_properties.h"
#include "virmon/design/beam_line.h"
#include "virmon/performance/brittle_lists_state.h"
#include "virmon/performance/damage_zones.h"
#include "virmon/performance/hinge_performance_state.h"
#include "virmon/performance/linear_hinge_rotations.h"
#include "virmon/performance/material_laws.h"
#include "virmon/performance/performance_inputs.h"
#include "virmon/performance/section_solvers.h"
#include "virmon/rebar_edit/bar_area.h"
#include "virmon/seismic/beam_capacity.h"
#include "virmon/rebar_options/rebar_options_services.h"
#include "model/results/seismic_results.h"
#include "virmon/seismic/report_lines.h"
#include "model/settings/option_flags.h"

namespace virmon {

namespace {

using common::FieldNum;
using common::FormatNum;
using common::LangText;
using B = model::BeamRecord;
using K = model::BeamRebarRecord;

// Widths of the ten cells after the 15-wide name cell. The first, 6, is direction and end
// together: the separator and bottom lines split it as 2 + 1 + 3 by fixed numbers. The field
// widths in the row lambda must agree with these: the nonlinear strain cell of 12 is 8 for the
// number, two spaces and 2 left for the code; the linear one of 11 has 7 for the number.
const int NonlinearWidths[10] = {6, 6, 6, 8, 8, 8, 6, 12, 12, 6};
const int LinearWidths[10] = {6, 6, 7, 8, 8, 9, 6, 11, 11, 6};

std::string Rule(int n) { return std::string(static_cast<std::size_t>(n), '\xC4'); }

std::string TopLine(const int* widths) {
    std::string s = "\xDA" + Rule(15);
    for (int k = 0; k < 10; ++k) s += "\xC2" + Rule(widths[k]);
    return s + "\xBF";
}

// The heading separator (tee "Â" over the end cell) or, with `beam`, the
// line between two beams.
std::string SeparatorLine(const int* widths, bool beam) {
    std::string s = "\xC3" + Rule(15) + "\xC5" + Rule(2) + (beam ? "\xC5" : "\xC2") + Rule(3);
    for (int k = 1; k < 10; ++k) s += "\xC5" + Rule(widths[k]);
    return s + "\xB4";
}

std::string BottomLine(const int* widths) {
    std::string s = "\xC0" + Rule(15) + "\xC1" + Rule(2) + "\xC1" + Rule(3);
    for (int k = 1; k < 10; ++k) s += "\xC1" + Rule(widths[k]);
    return s + "\xD9";
}

B ReadBeam(long record) {
    B r;
    rt::Get(model::BeamFileNo, record, r);
    return r;
}

// One end of a beam in one direction.
struct EndCase {
    // ShearFactor stays 1 where the shear rule does not apply. Tension and Compression are the bar
    // areas on those sides of the section, so they change places when the bending turns round.
    double Tension = 0, Compression = 0, PhiY = 0, Flange = 0, Depth = 0, Rotation = 0, ShearFactor = 1;
    double YieldRotation = 0;  // the linear report; PhiY then holds the signed yield moment
};

struct EndResult {
    double PhiT = 0, X = 0, Es = 0, Ec = 0;
    double YieldMoment = 0, YieldRotation = 0;  // the linear report's My and θy
    int Category = 0;
    std::string SteelCode, ConcreteCode, Code;
};

// Slot 0 is empty so that the direction number J, 1 to 4, indexes the array directly.
const char* const Directions[5] = {"", "-X", "+X", "-Y", "+Y"};

}  // namespace

// The beam file must be open under model::BeamFileNo for reading and writing. The nonlinear form
// also needs a second set of records after the first, at beam number + BeamTotal. The HingeReport
// counters are added to and not cleared here, so a second call counts on top of the first.
void ReportBeamHingeTable(ReportLines& out, bool linear) {
    const model::ProjectModel& m = model::Model;
    const PerformanceInputState& pin = PerformanceInputs;
    const common::MaterialState& mat = common::Materials;
    HingeReportState& hr = HingeReport;
    const std::int32_t beams = m.BeamTotal;
    // Share of the second load case in the end shears: the project's live load factor applies only
    // to a retrofit project without the risky building rules, otherwise the full 1.0.
    const double n = pin.RetrofitProject == 1 && pin.RiskyBuildingRules == 0 ? pin.LiveLoadFactor : 1.0;
    const double rx = pin.BehaviourFactorX;
    const bool beamShearRule = model::ShearRatioReducesBeamDamageLimits(model::Options.PerformanceCheckOptions);
    const bool plainOption = pin.PlainBarOption >= 1;

    const int* const Widths = linear ? LinearWidths : NonlinearWidths;
    out.AddItem("");
    if (linear) {
        out.AddItem(LangText("KİRİŞLERİN PLASTİK DÖNME ve ŞEKİL DEĞİŞTİRME KAPASİTELERİ", "BEAMS PLASTIC HINGE STRAIN CHORDS CAPACITY"), 12);
        out.AddItem(TopLine(Widths));
        out.AddItem(LangText(
            "¡ KİRİŞ         ¡      ¡  As  ¡   My  ¡ ép×10³ ¡ íy×10³ ¡  ât×10³ ¡   x  ¡  ês×10³   ¡  êc×10³   ¡ Hasar¡",
            "¡ BEAM          ¡      ¡  As  ¡   My  ¡ ép×10³ ¡ íy×10³ ¡  ât×10³ ¡   x  ¡  ês×10³   ¡  êc×10³   ¡Damage¡"));
        out.AddItem("¡               ¡      ¡  cm² ¡       ¡  1/m   ¡  1/m   ¡   1/m   ¡  cm  ¡           ¡           ¡      ¡");
    } else {
        out.AddItem(LangText("KİRİŞLERİN PLASTİK MAFSAL ŞEKİL DEĞİŞTİRME KAPASİTELERİ", "BEAMS PLASTIC HINGE STRAIN CHORDS CAPACITY"), 12);
        out.AddItem(TopLine(Widths));
        out.AddItem(LangText(
            "¡ KİRİŞ         ¡      ¡  Asu ¡  Asa ¡ ép×10³ ¡ íy×10³ ¡ ât×10³ ¡   x  ¡   ês×10³   ¡   êc×10³   ¡ Hasar¡",
            "¡ BEAM          ¡      ¡  Asu ¡  Asa ¡ ép×10³ ¡ íy×10³ ¡ ât×10³ ¡   x  ¡   ês×10³   ¡   êc×10³   ¡Damage¡"));
        out.AddItem("¡               ¡      ¡  cm² ¡  cm² ¡  1/m   ¡  1/m   ¡  1/m   ¡  cm  ¡            ¡            ¡      ¡");
    }
    out.AddItem(SeparatorLine(Widths, false));

    // The beam after which the bottom line goes.
    std::int32_t lastListed = beams, lastNumber = 0;
    // Neighbouring records with the same number are pieces of one beam, and the first piece of the
    // last such number is kept. Numbers 101, 101, 102, 102 with V15 zero throughout give record 3.
    for (std::int32_t b = 1; b <= beams; ++b) {
        const model::BeamEntry& e = m.BeamTable[b];
        if (e.V15 == 0 && e.Number != lastNumber) {
            lastListed = b;
            lastNumber = e.Number;
        }
    }

    // Number of the beam dealt with last, by which its further pieces are skipped. A beam that is
    // passed over does not set it, so each of its pieces is visited and gets its own cleared mark.
    std::int32_t remembered = 0;
    for (std::int32_t b = 1; b <= beams; ++b) {
        model::BeamEntry& entry = model::Model.BeamTable[b];
        if (entry.Number == remembered) continue;
        B own = ReadBeam(b);
        // Such a record leaves the loop before anything is written, so its stored performance
        // stays as it was.
        if (own.Get(B::PanelRecord) > 0) continue;
        const std::int32_t r1 = own.Get(B::DiaphragmRowA), r2 = own.Get(B::DiaphragmRowB);
        // The storey rows index fixed arrays of the report, so they are limited to 0 ..
        // HingeReportRows before use.
        const std::int32_t rmax = std::clamp<std::int32_t>(std::max(r1, r2), 0, HingeReportRows);
        std::int32_t set = entry.MaterialNumber;
        common::SetElementMaterial(set);
        const double fc = mat.ConcreteClassStrength[mat.CurrentConcreteClass];
        const double rootFc = fc > 0 ? std::sqrt(fc) : 0;
        const double Ac = static_cast<double>(entry.Width) * entry.Depth;
        // The mark is kept in two places, the beam file and the table in memory, and both are
        // cleared together. Only skipping the beam would leave the result of an earlier run
        // standing.
        const auto passOver = [&]() {
            own.Set(B::MemberPerformance, std::int16_t{0});
            rt::Put(model::BeamFileNo, b, own);
            entry.PerformanceMark = 0;
        };
        if (mat.CurrentSteelClass == 7) {
            passOver();
            continue;
        }
        const double E = linear ? pin.ConcreteModulusBySet[std::clamp<std::int32_t>(set, 0, 10)] * 10.0 : 0.0;
        const std::int32_t source = linear && (RebarOptions.AssessmentPurpose == 2 || set == 0) ? 0 : 1;
        double bottom1 = 0, top1 = 0, bottom2 = 0, top2 = 0, clear = 0;
        std::int16_t width = 0, d1 = 0, d2 = 0, startColumn = 0, endColumn = 0;
        BeamCapacity(b, source, bottom1, top1, bottom2, top2, clear, width, d1, d2, startColumn, endColumn);
        const K stirrups = model::WorkBuffers.BeamRebar[0];
        // A chain bound of zero or less means that the beam stands alone, and its own record is
        // used for that end.
        std::int32_t firstPiece = BeamLine.ChainFirst > 0 ? BeamLine.ChainFirst : b;
        std::int32_t lastPiece = BeamLine.ChainLast > 0 ? BeamLine.ChainLast : b;
        const B first = ReadBeam(firstPiece), last = ReadBeam(lastPiece);
        if (firstPiece > lastPiece) firstPiece = lastPiece = b;
        const model::BeamEntry& fe = m.BeamTable[firstPiece];
        const model::BeamEntry& le = m.BeamTable[lastPiece];
        const double xi = common::AxisCrossX(fe.LineAxis, fe.StartAxis), yi = common::AxisCrossY(fe.LineAxis, fe.StartAxis);
        // The linear report measures the first piece between its two crossings.
        const model::BeamEntry& ee = linear ? fe : le;
        const double xj = common::AxisCrossX(ee.LineAxis, ee.EndAxis), yj = common::AxisCrossY(ee.LineAxis, ee.EndAxis);
        const double dx = xj - xi, dy = yj - yi;
        const double L = std::sqrt(dx * dx + dy * dy);
        // A beam without length or depth has no direction or hinge length:
        // passed over as a beam of steel.
        if (L <= 0 || d1 <= 0 || d2 <= 0) {
            passOver();
            continue;
        }
        const double cx = std::fabs(dx) / L, cy = std::fabs(dy) / L;
        // The support part is taken off the length only at an end that has a column; at an end
        // without one the span runs to the axis crossing.
        const double a1 = first.Get(B::StartColumn) > 0 ? first.Get(B::StartSupportInner) : 0.0;
        const double a2 = last.Get(B::EndColumn) > 0 ? last.Get(B::EndSupportInner) : 0.0;
        const double Ln = L - a1 - a2;
        // A skew beam counts in both directions: dx = 300 and dy = 400 give L = 500, cx = 0.6 and
        // cy = 0.8, both above 0.2. A beam exactly along X has cy = 0 and counts only in slot 1.
        // The row is the higher one of the two ends.
        if (cx > 0.2) ++hr.BeamDirectionCount[static_cast<std::size_t>(rmax)][1];
        if (cy > 0.2) ++hr.BeamDirectionCount[static_cast<std::size_t>(rmax)][2];

        const int family = entry.LineAxis / 1000;
        const BeamFlanges f = BeamEffectiveFlanges(b, family, Ln, own.Get(B::LeftSlab), own.Get(B::RightSlab),
                                                   own.Get(B::EndCondition));
        // A flange whose slab level is above 0 adds no width. With a web of 30 and overhangs of 40
        // on each side, the second at a positive level, beff is 30 + 40 + 0 = 70.
        const double bf1 = f.SlabLevel1 > 0 ? 0 : f.Overhang1, bf2 = f.SlabLevel2 > 0 ? 0 : f.Overhang2;
        const double bw = width;
        const double beff = bw + bf1 + bf2, hf = std::max(f.Thickness1, f.Thickness2);

        // The solver gets local copies of its arguments, so nothing it might write back can reach
        // the beam's own values, which the following calls use again.
        const auto yieldCurvature = [&](double depth, double flangeT, double flangeW, double tension, double compression) {
            double w = bw, h = depth, t = flangeT, fw = flangeW, as = tension, as2 = compression, c = pin.BeamCover;
            double mcr = 0, my = 0, mu = 0, pcr = 0, py = 0, pu = 0;
            SectionCrackYieldUltimate(set, w, h, t, fw, as, as2, c, mcr, my, mu, pcr, py, pu);
            return py;
        };
        double inertia = 0;
        if (linear) {
            BeamFlanges tee = f;
            tee.Overhang1 = bf1;
            tee.Overhang2 = bf2;
            inertia = BeamGrossInertia(b, entry.Depth, (entry.StartLevel + entry.EndLevel) / 2.0, tee);
            // A beam with a missing bar area is not listed and keeps its mark.
            bool missing = false;
            for (int k = 1; k <= 5; ++k) missing = missing || BeamCapacityShared.BeamEndBarAreas[k] <= 0;
            if (missing) {
                // Remembering the number here skips the beam's remaining pieces as well, though
                // nothing was listed for it.
                remembered = entry.Number;
                continue;
            }
        }
        const auto yieldMoment = [&](double depth, double flangeT, double flangeW, double tension, double compression) {
            double w = bw, h = depth, t = flangeT, fw = flangeW, as = tension, as2 = compression, c = pin.BeamCover;
            double mcr = 0, my = 0, mu = 0, pcr = 0, py = 0, pu = 0;
            SectionCrackYieldUltimate(set, w, h, t, fw, as, as2, c, mcr, my, mu, pcr, py, pu);
            return my;
        };
        // Suffixes 1 and 2 are the left end, 3 and 4 the right end. In 1 and 3 the top bars are in
        // tension, the flange lies on the tension side and the section is solved as a plain
        // rectangle (0, 0). In 2 and 4 the bottom bars are in tension and the flange works in
        // compression, so hf and beff are given.
        const double my1 = linear ? yieldMoment(d1, 0, 0, top1, bottom1) : 0;
        const double my2 = linear ? yieldMoment(d1, hf, beff, bottom1, top1) : 0;
        const double my3 = linear ? yieldMoment(d2, 0, 0, top2, bottom2) : 0;
        const double my4 = linear ? yieldMoment(d2, hf, beff, bottom2, top2) : 0;
        const double phi1 = yieldCurvature(d1, 0, 0, top1, bottom1);
        const double phi2 = yieldCurvature(d1, hf, beff, bottom1, top1);
        const double phi3 = yieldCurvature(d2, 0, 0, top2, bottom2);
        const double phi4 = yieldCurvature(d2, hf, beff, bottom2, top2);

        const double spacingFirst = stirrups.Get(K::StirrupSpacing2);
        // StirrupSpacing2 comes first and StirrupSpacing serves only when that is zero. When both
        // are zero the linear report goes on with 25 instead of no spacing.
        double s = spacingFirst != 0 ? spacingFirst : stirrups.Get(K::StirrupSpacing);
        if (linear && s == 0) s = 25;
        const double asw = BarArea(2, stirrups.Get(K::StirrupDiameter));
        const double hoops = stirrups.Get(K::StirrupSets);
        // The hinge length is half the section depth, turned from cm to m: a depth of 60 gives
        // 0.30. A rotation of 0.006 over it adds 0.006 / 0.30 = 0.02 per metre of curvature,
        // printed as 20 in the ×10³ column.
        const double lp1 = d1 / 200.0, lp2 = d2 / 200.0;

        const std::string letter = b > m.BeamCount ? "M" : "K";
        const std::string nameCell =
            "\xA1" + common::ElementLetter(letter) + (common::ElementName(entry.Number, m.BeamDivisor) + "    ").substr(0, 6);
        const float zurCode = entry.PerformanceCode;
        // The code holds two numbers, layers × 100 + product: 312 is 3 layers of product 12. A
        // code below 100 has no layers, so its product is dropped and the name cell stays blank.
        const auto layers = static_cast<std::uint8_t>(std::clamp(rt::Int(zurCode / 100.0), 0.0, 255.0));
        std::uint8_t product = static_cast<std::uint8_t>(std::clamp(zurCode - 100.0 * layers, 0.0, 255.0));
        if (layers == 0) product = 0;
        const std::string blank = "\xA1" + std::string(15, ' ');
        std::string zurCell = blank;
        if (product != 0 && model::BarLibraries.ZurTable.InRange(product)) {
            std::string name = model::BarLibraries.ZurTable[product].Name;
            // Padded to 20 so that the cell is always filled; the row lambda then cuts the cell to
            // 16 characters, of which 15 are left for the name.
            name.resize(20, ' ');
            zurCell = "\xA1" + name;
        }
        // The left cells of the beam's eight rows, indexed by direction and then by end, so that
        // the beam's name, materials, size, stirrups and corrosion are spread down the block
        // beside the results. Row 0 is unused, as in Directions.
        const std::string firstCells[5][2] = {
            {"", ""},
            {nameCell, "¡C" + FormatNum(fc / 10, "###") + "," + common::SteelClassName(mat.CurrentSteelClass) + "/" +
                           common::SteelClassName(mat.CurrentStirrupClass)},
            {"¡Bw :" + FormatNum(static_cast<double>(entry.Width), "###") + " cm",
             "¡D  :" + FormatNum(static_cast<double>(entry.Depth), "###") + " cm"},
            {"¡Asw:" + FormatNum(asw, "###0.##") + " cm²", "¡s  :" + FormatNum(s, "###") + " cm"},
            {zurCell, LangText("¡Korozyon:%", "¡Corrosi.:%") +
                          FormatNum(static_cast<double>(model::ExistingRebar.CorrosionPercent), "##0")}};

        // The end shears: the linear report's own records, the nonlinear
        // report's second records (with the plastic rotations).
        const B hingeFirst = linear ? first : ReadBeam(firstPiece + beams);
        const B hingeLast = linear ? last : ReadBeam(lastPiece + beams);
        // The linear report's end rotations from the joint rotations.
        double theta1[5] = {0, 0, 0, 0, 0}, theta2[5] = {0, 0, 0, 0, 0};
        if (linear) {
            // Direction J is load case J + 8, so J = 1 starts after 8 full case blocks. For joint
            // 5 the records used are base + 13 and base + 14, its first two values, projected on
            // the beam's direction with cx and cy. An end without a node keeps a rotation of 0.
            const long long S = model::SeismicResults.CaseStride;
            const std::int32_t j1 = first.Get(B::StartNode), j2 = last.Get(B::EndNode);
            for (int J = 1; J <= 4; ++J) {
                const long long base = static_cast<long long>(J + 8 - 1) * S;
                if (j1 >= 1)
                    theta1[J] = (LinearDisValue(base + 3LL * (j1 - 1) + 2) * cx - LinearDisValue(base + 3LL * (j1 - 1) + 1) * cy) * rx;
                if (j2 >= 1)
                    theta2[J] = (LinearDisValue(base + 3LL * (j2 - 1) + 2) * cx - LinearDisValue(base + 3LL * (j2 - 1) + 1) * cy) * rx;
            }
        }
        const bool plain = plainOption && mat.SteelClassStrength[mat.CurrentSteelClass] < 3200;
        // The shear is the first case, plus n times the second, plus rx times the earthquake case
        // of direction J, taken without sign. It is then divided by the section area times the
        // root of the concrete strength: V = 20, a 30 × 50 section and fc = 250 give 20000 / (1500
        // × 15.81) = 0.84. A section without area or strength gets the factor 1, which also keeps
        // the division from a zero.
        const auto shearFactor = [&](const B& rec, const rt::LoadCaseField& arr, int J) {
            if (!beamShearRule || Ac <= 0 || rootFc <= 0) return 1.0;
            const double V = std::fabs(rec.Get(arr, 1) + n * rec.Get(arr, 2) + rx * rec.Get(arr, 8 + J));
            return engineering::DamageLimitReduction(V * 1000 / (Ac * rootFc));
        };
        const auto strains = [&](EndCase& c, double lp) {
            EndResult r;
            r.PhiT = c.Rotation / lp + c.PhiY;
            // PhiY is a moment in the linear report, so the sum above has no meaning there and
            // PhiT is formed again with the yield rotation.
            if (linear) {
                r.YieldMoment = c.PhiY;
                r.YieldRotation = c.YieldRotation;
                r.PhiT = c.Rotation / lp + c.YieldRotation;
            }
            double w = bw, h = c.Depth, fl = c.Flange, as = c.Tension, as2 = c.Compression, ax = asw, ay = hoops * asw,
                   sp = s, phi = r.PhiT, es = 0, ec = 0, x = 0, legs = hoops, ke = 0, z1 = 0, z2 = 0;
            ConfinedConcreteModel(set, w, h, fl, as, as2, ax, ay, sp, phi, es, ec, x, legs, ke, z1, z2);
            // The strain is raised before it is classified and stored, so for plain bars 0.010 is
            // both judged and printed as 0.015.
            if (plain) es *= 1.5;
            std::string limit;
            const int steel = ClassifySteelStrainDamage(es, limit, r.SteelCode);
            double cb = c.ShearFactor;
            const int concrete = ClassifyConcreteStrainDamage(ec, ke, 1, limit, r.ConcreteCode, cb);
            // The worse material decides: steel 1 with concrete 3 gives category 3 and the code
            // IH. Categories 0 and 1 share the first code, and the clamp keeps any other number
            // inside the table.
            r.Category = std::max(steel, concrete);
            static const char* const codes[5] = {"MH", "MH", "BH", "IH", "GB"};
            r.Code = common::DamageCodeText(codes[std::clamp(r.Category, 0, 4)]);
            r.Es = es;
            r.Ec = ec;
            r.X = x;
            return r;
        };
        const auto row = [&](const std::string& cell, int J, bool firstEnd, const EndCase& c, const EndResult& r) {
            std::string line = (cell + std::string(16, ' ')).substr(0, 16);
            line += "\xA1" + std::string(Directions[J]) + (firstEnd ? LangText("¡Sol¡", "¡Lft¡") : LangText("¡Sag¡", "¡Rgt¡"));
            line += FieldNum(c.Tension, 6, 1);
            if (linear) {
                line += "\xA1" + FieldNum(r.YieldMoment, 7, 2);
                line += "\xA1" + FieldNum(c.Rotation * 1000, 8, 3);
                line += "\xA1" + FieldNum(r.YieldRotation * 1000, 8, 3);
                line += "\xA1" + FieldNum(r.PhiT * 1000, 9, 3);
                line += "\xA1" + FieldNum(r.X, 6, 2);
                line += "\xA1" + FieldNum(r.Es * 1000, 7, 3) + "  " + r.SteelCode;
                line += "\xA1" + FieldNum(r.Ec * 1000, 7, 3) + "  " + r.ConcreteCode;
            } else {
                line += "\xA1" + FieldNum(c.Compression, 6, 1);
                line += "\xA1" + FieldNum(c.Rotation * 1000, 8, 3);
                line += "\xA1" + FieldNum(c.PhiY * 1000, 8, 3);
                line += "\xA1" + FieldNum(r.PhiT * 1000, 8, 3);
                line += "\xA1" + FieldNum(r.X, 6, 2);
                line += "\xA1" + FieldNum(r.Es * 1000, 8, 3) + "  " + r.SteelCode;
                line += "\xA1" + FieldNum(r.Ec * 1000, 8, 3) + "  " + r.ConcreteCode;
            }
            line += "¡  " + r.Code + "  ¡";
            out.AddItem(line);
        };

        int worst = 0;
        for (int J = 1; J <= 4; ++J) {
            EndCase e1, e2;
            e1.Depth = d1;
            e2.Depth = d2;
            // The sway bends the two ends in opposite senses: for -X and -Y the left end has its
            // top in tension and the right end its bottom, and for +X and +Y it is the other way
            // round. The flange width goes only to the end with its bottom in tension. The linear
            // report replaces these choices below.
            if (J == 1 || J == 3) {
                e1.Tension = top1, e1.Compression = bottom1, e1.PhiY = phi1, e1.Flange = 0;
                e2.Tension = bottom2, e2.Compression = top2, e2.PhiY = phi4, e2.Flange = beff;
            } else {
                e1.Tension = bottom1, e1.Compression = top1, e1.PhiY = phi2, e1.Flange = beff;
                e2.Tension = top2, e2.Compression = bottom2, e2.PhiY = phi3, e2.Flange = 0;
            }
            if (linear) {
                // The sign of the end's earthquake moment decides the side in tension.
                if (own.Get(B::LeftMoment, 8 + J) >= 0) {
                    e1.Tension = top1, e1.Compression = bottom1, e1.PhiY = my1;
                } else {
                    e1.Tension = bottom1, e1.Compression = top1, e1.PhiY = -my2;
                }
                if (own.Get(B::RightMoment, 8 + J) < 0) {
                    e2.Tension = top2, e2.Compression = bottom2, e2.PhiY = my3;
                } else {
                    // Moments with the bottom in tension at the left end or at the right end carry
                    // a minus sign, because the yield rotations below need the two ends' signs
                    // relative to each other.
                    e2.Tension = bottom2, e2.Compression = top2, e2.PhiY = -my4;
                }
                // In the linear report the concrete model gets no flange width; the flanges count
                // only in my2, my4 and the gross inertia.
                e1.Flange = e2.Flange = 0;
                // Yield rotation of a span with moments at both ends, where the far end's moment
                // counts half. M1 = 10 with M2 = -10 gives the factor 1 + 0.5 = 1.5, while M2 =
                // +10 gives 0.5.
                const double EI = 3 * E * inertia;
                const double M1 = e1.PhiY, M2 = e2.PhiY;
                // A section without stiffness or yield moment has no yield rotation.
                e1.YieldRotation = EI != 0 && M1 != 0 ? M1 * Ln / EI * (1 - 0.5 * M2 / M1) : 0;
                e2.YieldRotation = EI != 0 && M2 != 0 ? M2 * Ln / EI * (1 - 0.5 * M1 / M2) : 0;
                e1.Rotation = theta1[J];
                e2.Rotation = theta2[J];
            } else {
                // In the second records the moment fields 13 to 16 hold plastic rotations, one for
                // each direction. The left one comes from the chain's first piece and the right
                // one from its last.
                e1.Rotation = hingeFirst.Get(B::LeftMoment, 12 + J);
                e2.Rotation = hingeLast.Get(B::RightMoment, 12 + J);
            }
            e1.ShearFactor = shearFactor(hingeFirst, B::LeftShear, J);
            e2.ShearFactor = shearFactor(hingeLast, B::RightShear, J);
            const EndResult res1 = strains(e1, lp1), res2 = strains(e2, lp2);
            worst = std::max({worst, res1.Category, res2.Category});
            row(firstCells[J][0], J, true, e1, res1);
            row(firstCells[J][1], J, false, e2, res2);
            const int governing = std::max(res1.Category, res2.Category);
            // The beam is counted once per direction, in the storey row of the end that governs:
            // categories 2 and 3 count as 3 in the right end's row. On a tie the left end's row is
            // taken. Category 0 is not counted.
            const std::int32_t storeyRow = std::clamp<std::int32_t>(res1.Category == governing ? r1 : r2, 0, HingeReportRows);
            if (governing >= 1 && governing <= 4)
                ++hr.BeamDamageCount[static_cast<std::size_t>(governing)][static_cast<std::size_t>(storeyRow)]
                                    [static_cast<std::size_t>(J)];
        }
        const std::uint8_t flags =
            static_cast<std::size_t>(b) < BrittleMembers.BeamFlags.size() ? BrittleMembers.BeamFlags[static_cast<std::size_t>(b)] : 0;
        // The tens digit carries the brittle flag beside the damage category, so 3 becomes 13.
        // Readers of the stored performance must split the two. The linear report stores the bare
        // category.
        if (flags != 0 && !linear) worst += 10;
        // The whole chain gets the same mark, since only its first visited piece was worked out.
        // Each piece is read again just before writing, so that only its performance field
        // changes.
        for (std::int32_t p = firstPiece; p <= lastPiece; ++p) {
            B piece = ReadBeam(p);
            piece.Set(B::MemberPerformance, static_cast<std::int16_t>(worst));
            rt::Put(model::BeamFileNo, p, piece);
            model::Model.BeamTable[p].PerformanceMark = static_cast<std::uint8_t>(worst);
        }
        // In the linear report only the shear bit makes a beam count as brittle, as its category
        // stays below 10 there; in the nonlinear report any flag does, through the added 10.
        if ((flags & BrittleInShearBit) != 0 || worst >= 10) hr.BrittleMemberCount += 1;
        out.AddItem(b == lastListed ? BottomLine(Widths) : SeparatorLine(Widths, true));
        remembered = entry.Number;
    }
}

}  // namespace virmon
