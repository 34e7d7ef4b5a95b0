/*
 * Prints the capacity ratio table of the beams and grades each chain of beams acting in X or Y.
 * One pass walks the beams chain by chain: the gravity and earthquake moments and shears at the
 * chain's two outer ends are set against the end capacities, giving a pair of table lines per load
 * case with r, its limits and a damage zone. The worst code of the chain then goes to its beams in
 * the model, the beam file and, in some modes, the capacity results. The run's inputs and beam end
 * capacities must be filled beforehand. Zone, direction and brittle counts are added to the shared
 * ratio state, which is not cleared here, and its running ratio sum enters the closing overall
 * average.
 */
#include "virmon/capacity/beam_ratio_table.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "engineering/capacity/beam_line_shear_capacity.h"
#include "engineering/capacity/demand_ratio_limits.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/capacity_ratio_state.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/capacity/column_ratio_table.h"
#include "virmon/risk/damage_limits.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {

namespace {

using common::FieldNum;
using common::FormatNum;
using common::LangText;
using B = model::BeamRecord;
using BR = model::BeamEndCapacityRecord;
using K = model::BeamRebarRecord;
using model::CapacityValue;

// The segment widths follow the cells written by EndLine and UndefinedEndLine, so a changed field
// width there needs the same change in both rules and in the header lines.
const char* const MiddleRule =
    "ÃÄÄÄÄÄÄÄÅÄÄÅÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÅÄÄÄÄÅÄÄÄÄÅÄÄÄÄÄ´";
const char* const BottomRule =
    "ÀÄÄÄÄÄÄÄÁÄÄÁÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÁÄÄÄÄÁÄÄÄÄÁÄÄÄÄÄÙ";

std::string N(double v) { return FormatNum(v, "####0.0#"); }
// A zero or negative denominator gives 0 instead of a division, so a missing capacity prints as
// zero.
std::string Ratio(double a, double b) { return N(b > 0 ? a / b : 0.0); }

// Of a case pair, the value of larger magnitude as an absolute value.
double Larger(const B& r, model::CaseArray block, int first) {
    // Callers pass 9 for the X pair and 11 for the Y pair, so cases 9 and 10 or 11 and 12 are
    // compared; -30 and 20 give 30.
    const double a = r.Get(block, first), b = r.Get(block, first + 1);
    return std::fabs(a) > std::fabs(b) ? std::fabs(a) : std::fabs(b);
}

// The zone number indexes Codes directly, so it must stay within 0 to 4, and the order of the
// codes must follow the zone numbering; zone 0 looks up the empty code.
std::string ZoneText(const engineering::BeamRatioEnd& end) {
    static const char* const Codes[5] = {"", "MH", "BH", "IH", "GB"};
    return common::DamageCodeText(Codes[engineering::BeamEndZone(end)]);
}

// Values of one chain end for one case, with forces still in internal units. It is filled by
// position in the calls to EndLine, so reordering the fields would silently swap printed columns.
struct EndRow {
    double p = 0, Ve = 0, Vr = 0, t = 0, Md = 0, Mr = 0, r = 0, io = 0, ls = 0, cp = 0;
    std::string zone;
};

// Forces are scaled to the display unit here, but the shear ratio uses the unscaled pair because
// the factor cancels. r is printed as passed, not recomputed from Md/Mr, since the caller
// overrides it for ends without capacity and for pinned ends.
std::string EndLine(const std::string& cell, const char* caseText, bool first, const EndRow& e, const std::string& mark) {
    const double u = model::Options.ForceUnitFactor;
    return cell + "¡" + caseText + (first ? LangText("¡Sol¡", "¡Lft¡") : LangText("¡Sag¡", "¡Rgt¡")) + FieldNum(e.p, 7, 4) + " ¡" +
           common::PadRight(N(e.Ve * u) + "/" + N(e.Vr * u) + "=" + Ratio(e.Ve, e.Vr), 22) + " ¡" + mark + "¡ " + FieldNum(e.t, 8, 4) + "  ¡" +
           common::PadRight(N(e.Md * u) + "/" + N(e.Mr * u) + "=" + N(e.r), 23) + "¡" + FieldNum(e.io, 4, 2) + "¡" + FieldNum(e.ls, 4, 2) + "¡" +
           FieldNum(e.cp, 4, 2) + "¡  " + e.zone + " ¡";
}

// A row of a chain whose section cannot be judged (no width, depth or strength).
std::string UndefinedEndLine(const std::string& cell, const char* caseText, bool first) {
    return cell + "¡" + caseText + (first ? LangText("¡Sol¡", "¡Lft¡") : LangText("¡Sag¡", "¡Rgt¡")) + RatioDash(7) + " ¡" +
           common::PadRight("-", 22) + " ¡  ¡ " + RatioDash(8) + "  ¡" + common::PadRight("-", 23) + "¡" + RatioDash(4) + "¡" +
           RatioDash(4) + "¡" + RatioDash(4) + "¡   - ¡";
}

// Writes damage code `code` into beams first..last.
void StoreChainCode(std::int32_t first, std::int32_t last, int code, bool toFile) {
    // Code 0 is written as well, so a chain that got no zone loses the mark of an earlier run.
    for (std::int32_t j = first; j <= last; ++j) {
        model::Model.BeamTable[j].PerformanceMark = static_cast<std::uint8_t>(code);
        // The record is put back only when its code changes.
        B stored;
        rt::Get(model::BeamFileNo, j, stored);
        if (stored.Get(B::MemberPerformance) != code) {
            stored.Set(B::MemberPerformance, static_cast<std::int16_t>(code));
            rt::Put(model::BeamFileNo, j, stored);
        }
        // The capacity table in memory takes the code whenever toFile is set; its file is written
        // only if it is open.
        if (toFile) {
            BR& e = Capacity.BeamEndCapacities[static_cast<std::size_t>(j)];
            e.Set(BR::DamageCode, static_cast<std::uint8_t>(code));
            if (rt::Files.IsOpen(model::CapacityBeamFileNo)) rt::Put(model::CapacityBeamFileNo, j, e);
        }
    }
}

}  // namespace

void ReportBeamCapacityRatios(ReportLines& out) {
    CapacityRatioState& r = CapacityRatios;
    const CapacityInputs& in = CapacityRun.In;
    const model::ProjectModel& m = model::Model;
    const std::int32_t mode = r.Mode;
    // Remembers where the table begins so that the whole of it, headings included, can be removed
    // at the end.
    const int start = out.Count();
    out.AddItem(LangText("KİRİŞLERİN r KAPASİTE ORANI", "BEAMS r CAPACITY RATIO     "), 12);
    out.AddItem(LangText("(r=Md/Mr)  SN:Sünek(Ve/Vr<1)/GV:Gevrek(Ve/Vr>1)", "(r=Md/Mr)  DC:Ductilty(Ve/Vr<1)/BR:Brittle(Ve/Vr>1)"));
    out.AddItem("ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÂÄÄÄÄÂÄÄÄÄÂÄÄÄÄÄ¿");
    out.AddItem(LangText("¡ KİRİŞ        ¡ ï-ï'/ïb¡         Ve/Vr            ¡Ve/(Ac.fct)¡       r=Md/Mr         ¡ MN ¡ GV ¡ GC ¡Hasar¡",
                         "¡ BEAM         ¡ ï-ï'/ïb¡         Ve/Vr            ¡Ve/(Ac.fct)¡       r=Md/Mr         ¡ IO ¡ LS ¡ GC ¡ Dmg.¡"));
    out.AddItem("ÃÄÄÄÄÄÄÄÂÄÄÂÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÅÄÄÄÄÅÄÄÄÄÅÄÄÄÄÄ´");

    // The live load and gravity moment reductions apply only with the existing building option on
    // and the risky building rule off; otherwise both factors are 1.
    const bool reduced = in.ExistingBuildingOption == 1 && in.RiskyBuildingRule == 0;
    const double kq = reduced ? in.LiveLoadFactor : 1.0, mg = reduced ? in.BeamGravityMomentFactor : 1.0;
    const double cover = in.ConcreteCover, shareFactor = model::NamedSettingValue("ConcreteShearShare");
    const double u = model::Options.ForceUnitFactor, Mu = common::NumberText.MomentUnitFactor;
    double sum = 0;
    std::int32_t ends = 0, xCount = 0, yCount = 0;
    bool open = false;

    // The index moves by chains, not by beams: a chain of beams 4 to 6 is handled at 4 and the
    // loop resumes at 7.
    std::int32_t i = 1;
    while (i <= in.BeamCount) {
        B first = CapacityRun.Beams[static_cast<std::size_t>(i)];
        if (first.Get(B::PanelRecord) > 0) {
            ++i;
            continue;
        }
        const model::BeamEntry& fe = m.BeamTable[i];
        const std::int32_t mat = fe.MaterialNumber;
        common::SetElementMaterial(mat);
        if (mat == 0) r.NewMaterialMemberFlag = 1;
        const BR& e = Capacity.BeamEndCapacities[static_cast<std::size_t>(i)];
        std::int32_t lastBeam = e.Get(BR::ChainLastBeam);
        // An end outside the range makes the beam its own chain. Without this an end of 0 at beam
        // 5 would send the index back to 1 and the loop would never finish.
        if (lastBeam < i || lastBeam > in.BeamCount) lastBeam = i;
        B last = CapacityRun.Beams[static_cast<std::size_t>(lastBeam)];
        if (first.Get(B::StartColumn) + last.Get(B::EndColumn) == 0) {
            ++i;
            continue;
        }
        // A nonlinear run keeps its earthquake cases 9 to 12 in a second set of records after the
        // linear ones: with 40 beams, beam 3 reads record 43. Gravity cases 1 and 2 stay from the
        // linear record. Only the left end of the first beam and the right end of the last are
        // replaced, as nothing else is read below; both are local copies, so the run's beams stay
        // unchanged.
        if (r.NonlinearRun) {
            B a, b;
            rt::Get(model::BeamFileNo, in.BeamCount + i, a);
            rt::Get(model::BeamFileNo, in.BeamCount + lastBeam, b);
            for (int q = 9; q <= 12; ++q) {
                first.Set(B::LeftMoment, q, a.Get(B::LeftMoment, q));
                first.Set(B::LeftShear, q, a.Get(B::LeftShear, q));
                last.Set(B::RightMoment, q, b.Get(B::RightMoment, q));
                last.Set(B::RightShear, q, b.Get(B::RightShear, q));
            }
        }
        const double L = e.Get(BR::SpanLength), a1 = e.Get(BR::EndLength1), a2 = e.Get(BR::EndLength2);
        // Clear length between the end lengths; the floor of 0.1 keeps the plastic shear division
        // below finite.
        const double Ln = std::max(L - a1 - a2, 0.1);
        const std::int32_t row1 = first.Get(B::DiaphragmRowA), row2 = first.Get(B::DiaphragmRowB);
        // The upper of the two rows, held to 0 to 1111 because it indexes the count arrays.
        const long r0 = std::clamp<long>(std::max(row1, row2), 0, 1111);
        const double shareX = e.Get(BR::ShareX), shareY = e.Get(BR::ShareY);
        // Same 0.2 threshold as in the case loop below. A skew chain with shares 0.6 and 0.4
        // counts in both directions and prints four cases, eight lines.
        if (shareX > 0.2) {
            ++r.BeamDirectionCount[1][r0];
            ++xCount;
        }
        if (shareY > 0.2) {
            ++r.BeamDirectionCount[2][r0];
            ++yCount;
        }
        // Gravity end moment from cases 1 and 2: with 10 and 5, a live load factor of 0.3 and a
        // moment factor of 1 it is 11.5.
        const double Mg1 = (first.Get(B::LeftMoment, 1) + kq * first.Get(B::LeftMoment, 2)) * mg;
        const double Mg2 = (last.Get(B::RightMoment, 1) + kq * last.Get(B::RightMoment, 2)) * mg;

        // bars refers to a shared work buffer, so anything that loads another record into it
        // before the stirrup fields are read changes the shear capacity.
        K& bars = model::WorkBuffers.BeamRebar[0];
        rt::Get(model::BeamRebarFileNo, i, bars);
        double rho = 1, corrosion = 0;
        // Cleared for each chain so that one which skips the existing rebar does not show the
        // previous chain's corrosion.
        model::ExistingRebar.CorrosionPercent = 0;
        if (!(mode == 0 || (mode == 2 && mat == 0))) {
            int kind = 0;
            model::UseExistingRebar(kind, i, 0);
            corrosion = model::ExistingRebar.CorrosionPercent;
            // The two losses multiply: 10 % corrosion and a 20 % rebar loss leave a bar factor of
            // 0.72.
            rho = (1 - corrosion / 100) * (1 - in.BeamRebarLossPercent / 100);
        }
        const double fc = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
        const double fctm = 1.106 * std::sqrt(std::max(fc, 0.0));
        const double fyw = common::SteelStrength(common::Materials.CurrentSteelClass);
        const double b1 = fe.Width, h1 = fe.Depth;
        const model::BeamEntry& le = m.BeamTable[lastBeam];
        // The two ends may differ in section, the second taking its width and depth from the
        // chain's last beam, while the stirrups of the first beam's record serve both. The
        // knowledge factor is dropped to 1 in mode 0 and for material 0.
        const engineering::BeamLineShear Vr = engineering::BeamLineShearCapacity(
            {.fctm = fctm, .fy = fyw, .Width1 = b1, .Depth1 = h1, .Width2 = static_cast<double>(le.Width), .Depth2 = static_cast<double>(le.Depth),
             .Cover = cover, .ConcreteShare = shareFactor, .StirrupSets = static_cast<double>(bars.Get(K::StirrupSets)),
             .StirrupDiameter = static_cast<double>(bars.Get(K::StirrupDiameter)), .Spacing = static_cast<double>(bars.Get(K::StirrupSpacing)),
             .Spacing2 = static_cast<double>(bars.Get(K::StirrupSpacing2)), .BarFactor = rho,
             .Knowledge = mode == 0 || mat == 0 ? 1.0 : in.KnowledgeLevelFactor});
        const double Vr1 = Vr.Vr1, Vr2 = Vr.Vr2;
        // Upper shear limit of the first beam's section, compared with the plastic shear Vp. With
        // fc 200, width 30, depth 60 and cover 5 it is 72.6.
        const double Vlim = 0.22 * fc * b1 * (h1 - cover) / 1000;
        const std::string name =
            "¡" + common::ElementLetter(i <= m.BeamCount ? "K" : "M") + common::PadRight(common::ElementName(fe.Number, in.BeamDivisor) + "    ", 6);
        // Without a width, depth or material strength the section has no
        // balanced ratio and no capacity to judge: its rows show "-" and the
        // chain gets no zone and no damage code.
        const bool defined = b1 > 0 && h1 > 0 && le.Width > 0 && le.Depth > 0 && fc > 0 && fyw > 0;
        const double zeta = e.Get(BR::ConfinementFlag);
        const bool jointCheck = in.JointCheckInCapacity == 1;

        // Vp is the largest plastic shear of the cases handled so far and is not reset between
        // them; plasticText always belongs to that same case.
        double Vp = 0;
        std::string plasticText;
        // chainBrittle stays set once a case is brittle and feeds the damage code; lastBrittle
        // follows the latest case and marks the summary line.
        bool chainBrittle = false, lastBrittle = false;
        int code = 0, rows = 0;
        double max1 = 0, max2 = 0;
        long zoneRow = r0;
        std::string previousCell;
        for (int c = 1; c <= 4; ++c) {
            const bool X = c <= 2;
            if ((X ? shareX : shareY) <= 0.2) continue;
            static const char* const caseText[5] = {"", "-X", "+X", "-Y", "+Y"};
            if (!defined) {
                // rows counts the lines already printed for the chain, so the first case carries
                // the name and confinement, the second the ductility label, and later cases leave
                // the cell blank.
                const std::string cell1 = rows == 0 ? name : rows == 2 ? std::string("¡       ") : previousCell;
                const std::string cell2 = rows == 0   ? (zeta > 0 ? LangText("¡Sargıò ", "¡Conf.ò ") : LangText("¡Sargıñ ", "¡Conf.ñ "))
                                          : rows == 2 ? LangText("¡Sunek  ", "¡Ductil ")
                                                      : std::string("¡       ");
                out.AddItem(UndefinedEndLine(cell1, caseText[c], true));
                out.AddItem(UndefinedEndLine(cell2, caseText[c], false));
                previousCell = cell2;
                rows += 2;
                continue;
            }
            const double F = X ? Capacity.CapacityLoadFactorX : Capacity.CapacityLoadFactorY;
            // The sign of the sway, +1 for -X and -Y. It selects which moment capacity acts at
            // each end and whether gravity helps or opposes the earthquake.
            const double sense = c == 1 || c == 3 ? 1 : -1;
            double Mr1 = e.Get(c == 1 || c == 3 ? BR::MomentTerm1 : BR::MomentTerm2);
            double Mr2 = e.Get(c == 1 || c == 3 ? BR::MomentTerm4 : BR::MomentTerm3);
            double mg1 = Mg1, mg2 = Mg2;
            if (in.RigidZoneBeamCheck == 1) {
                const double Vg1 = (first.Get(B::LeftShear, 1) + kq * first.Get(B::LeftShear, 2)) * mg;
                const double Vg2 = (last.Get(B::RightShear, 1) + kq * last.Get(B::RightShear, 2)) * mg;
                // Moves the gravity moment from the axis to the end of the rigid length: a moment
                // of 12 with shear 10 over 0.3 becomes 9.
                mg1 = Mg1 - a1 * Vg1;
                mg2 = Mg2 - a2 * Vg2;
            }
            double Mr1e = Mr1, Mr2e = Mr2;
            // With option 1 gravity is taken off the capacity, otherwise it is added to the demand
            // further down; doing both would count it twice. For capacity 100, gravity 20,
            // earthquake 60 and sense 1, r is 60/80 = 0.75 with the option and 80/100 = 0.80
            // without.
            if (in.RMethodOption == 1) {
                Mr1e = Mr1 - sense * mg1;
                Mr2e = Mr2 - sense * mg2;
            }
            const double Vpc = (Mr1e + Mr2e) / Ln;
            if (Vpc > Vp) {
                Vp = Vpc;
                plasticText = "(" + N(Mr1e * Mu) + "+" + N(Mr2e * Mu) + ")/" + N(Ln) + "=" + N(Vp * u);
            }
            const double gq1 = first.Get(B::LeftShear, 1) + kq * first.Get(B::LeftShear, 2);
            const double gq2 = last.Get(B::RightShear, 1) + kq * last.Get(B::RightShear, 2);
            const double Vcap = L > 0 ? std::fabs(e.Get(CapacityValue(BR::CapacityMomentLeft, c)) + e.Get(CapacityValue(BR::CapacityMomentRight, c))) / L
                                      : 0.0;
            double Ve1 = std::fabs(Vcap + std::fabs(gq1)), Ve2 = std::fabs(Vcap + std::fabs(gq2));
            const double area = b1 * h1 * fctm;
            const double t1 = area > 0 ? Ve1 * 1000 / area : 0.0, t2 = area > 0 ? Ve2 * 1000 / area : 0.0;
            const int pair = X ? 9 : 11;
            double ME1 = Larger(first, B::LeftMoment, pair) * F, ME2 = Larger(last, B::RightMoment, pair) * F;
            if (in.RigidZoneBeamCheck == 1 && L > 0) {
                // The shear needs both unreduced end moments, so it is computed before either is
                // changed.
                const double VE = (ME1 + ME2) / L;
                ME1 -= a1 * VE;
                ME2 -= a2 * VE;
            }
            const double Md1 = in.RMethodOption == 1 ? ME1 : sense * mg1 + ME1;
            const double Md2 = in.RMethodOption == 1 ? ME2 : sense * mg2 + ME2;
            double r1 = Mr1e != 0 ? std::fabs(Md1 / Mr1e) : 0.0, r2 = Mr2e != 0 ? std::fabs(Md2 / Mr2e) : 0.0;
            const double sigma1 = c == 1 || c == 3 ? 1 : -1;
            // Reversing the sway swaps the tension and compression faces, and the two ends bend in
            // opposite senses, hence the opposite signs.
            const double p1 = e.Get(BR::BalancedRatio1) * sigma1, p2 = e.Get(BR::BalancedRatio2) * -sigma1;
            // As Vp is a running maximum, a case that reaches the limit makes the chain's later
            // cases brittle too.
            bool brittle = Vp >= Vlim;
            // The shear demand is the smaller of the capacity shear and gravity plus scaled
            // earthquake shear. t1 and t2 were formed before this cap and keep the capacity shear.
            Ve1 = std::min(Ve1, std::fabs(gq1 + sense * F * Larger(first, B::LeftShear, pair)));
            Ve2 = std::min(Ve2, std::fabs(gq2 + sense * F * Larger(last, B::RightShear, pair)));
            if (Ve1 > Vr1 || Ve2 > Vr2) brittle = true;
            double io1 = 0, ls1 = 0, cp1 = 0, io2 = 0, ls2 = 0, cp2 = 0;
            BeamRatioLimits(zeta, p1, t1, io1, ls1, cp1);
            BeamRatioLimits(zeta, p2, t2, io2, ls2, cp2);
            // An end with no capacity left is placed just past its last limit, 5.01 for a limit of
            // 5, so this has to follow the limit calls.
            if (Mr1e <= 0) r1 = cp1 + 0.01;
            if (Mr2e <= 0) r2 = cp2 + 0.01;
            // A pinned end (end code -1 of the chain's first beam at its first end, of its last beam at its
            // second end) takes no moment: limits of 1 and r = 0.
            if (fe.V10 == -1) {
                // Comes after the rule for missing capacity so that a pinned end overrides it.
                io1 = ls1 = cp1 = 1;
                r1 = 0;
                Mr1 = 0.00001;
            }
            if (le.V11 == -1) {
                io2 = ls2 = cp2 = 1;
                r2 = 0;
                Mr2 = 0.00001;
            }
            if (brittle) {
                ++r.BrittleCaseCount;
                chainBrittle = true;
            }
            lastBrittle = brittle;
            const engineering::BeamRatioEnd end1{Mr1, r1, io1, ls1, cp1}, end2{Mr2, r2, io2, ls2, cp2};
            const engineering::BeamCaseZone counted = engineering::BeamCaseZoneOf(end1, end2, {.secondEndWins = false});
            const int zone = counted.zone;
            // The case is counted at the storey row of its governing end; if neither end governs,
            // the row of the previous case, or r0 at first, is kept.
            if (counted.end == 1) zoneRow = row1;
            if (counted.end == 2) zoneRow = row2;
            // Zones other than 1 to 3, zone 0 included, are counted in the last array.
            auto& counts = zone == 1 ? r.BeamZoneCountIO : zone == 2 ? r.BeamZoneCountLS : zone == 3 ? r.BeamZoneCountCP : r.BeamZoneCountCC;
            ++counts[c][std::clamp<long>(zoneRow, 0, 1111)];
            // The 10 ranks brittle above ductile whatever the zone: a ductile zone 3 gives 3, a
            // later brittle zone 1 gives 11, and 11 stays.
            code = std::max(code, (chainBrittle ? 10 : 0) + zone);
            // Each end keeps its own largest r over the cases, since the averages count ends, not
            // cases.
            max1 = std::max(max1, std::fabs(r1));
            max2 = std::max(max2, std::fabs(r2));

            const std::string mark = brittle ? r.BrittleCode : r.DuctileCode;
            std::string cell1, cell2;
            if (rows == 0) cell1 = name;
            else if (rows == 2) {
                cell1 = "¡       ";
                if (jointCheck) cell1 = e.Get(BR::JointFlag) != 0 ? std::string("¡KK>GV  ") : LangText("¡KK ò   ", "¡CJ ò   ");
            } else cell1 = previousCell;
            out.AddItem(EndLine(cell1, caseText[c], true, {p1, Ve1, Vr1, t1, Md1, Mr1e, r1, io1, ls1, cp1, ZoneText(end1)}, mark));
            if (rows == 0) cell2 = zeta > 0 ? LangText("¡Sargıò ", "¡Conf.ò ") : LangText("¡Sargıñ ", "¡Conf.ñ ");
            else if (rows == 2) cell2 = chainBrittle ? LangText("¡Gevrek ", "¡Brittle") : LangText("¡Sunek  ", "¡Ductil ");
            else cell2 = "¡       ";
            out.AddItem(EndLine(cell2, caseText[c], false, {p2, Ve2, Vr2, t2, Md2, Mr2e, r2, io2, ls2, cp2, ZoneText(end2)}, mark));
            previousCell = cell2;
            rows += 2;
        }
        const std::string mark = !defined ? std::string("  ") : lastBrittle ? r.BrittleCode : r.DuctileCode;
        // Vp here is the chain's largest over its cases, while the sign after the ratio follows
        // the last case.
        const std::string limitText = defined ? N(Vp * u) + "/" + N(Vlim * u) + "=" + Ratio(Vp, Vlim) + (lastBrittle ? " ñ" : " ò") : "-";
        out.AddItem(LangText("¡Korozyon  %", "¡Corrosion %") + common::PadRight(FormatNum(corrosion, "#0") + "   ", 3) + "¡Vp/Vlim=¡" +
                    common::PadRight(limitText, 23) + "¡" + mark + "¡Vp=äMr /Ln=¡" + common::PadRight(defined ? plasticText : "-", 23) +
                    "¡    ¡    ¡    ¡     ¡");
        // The scheduled last beam is compared with the chain's first beam, as i has not moved on
        // yet.
        const bool closes = i == Capacity.LastScheduledBeam;
        out.AddItem(closes ? BottomRule : MiddleRule);
        open = !closes;
        // A chain adds two ends even when its section is undefined, in which case it contributes
        // zeros to the average.
        sum += max1 + max2;
        ends += 2;
        // Stored only after all cases, because the code is the maximum over them.
        StoreChainCode(i, lastBeam, code, mode == 2 || r.NonlinearRun);
        i = lastBeam + 1;
    }
    // Without the beam schedule's last chain the table is closed after the last one.
    if (open) out.AddItem(BottomRule);
    // Keeps the average defined when no chain was handled.
    const std::int32_t count = ends == 0 ? 1 : ends;
    // The overall average is weighted by count: an earlier sum of 12 over 10 members and a beam
    // sum of 6 over 4 ends give 18/14, shown as 1.3.
    out.AddItem(LangText("Ortalama Kiris r=", "Average  Beam  r=") + FormatNum(sum / count, "##0.#") +
                LangText(", Genel ortalama r=", ", Total average  r=") +
                FormatNum((r.RatioSumOfMaxima + sum) / (r.RatioMemberCount + count), "##0.#"));
    // A building without beam chains acting in X or Y shows no beam table.
    if (xCount + yCount == 0) out.RemoveFrom(start);
}

}  // namespace virmon
