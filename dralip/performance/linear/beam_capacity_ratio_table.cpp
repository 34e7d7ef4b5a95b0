// The beam capacity ratio table: per beam line between supports and per
// seismic case the line works in, at both ends the reinforcement ratio, the
// shear demand against the capacity, the shear stress ratio, the demand
// moment against the available capacity, the damage limits and the zone;
// a summary line with the capacity shear against its limit. Each case adds
// one beam count; the line's damage code goes to every record of the line;
// then the list of the brittle members.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/combined/existing_bars.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/performance/linear/balanced_moment_performance.h"
#include "dralip/performance/linear/brittle_member_list.h"
#include "dralip/performance/linear/capacity_ratio_tables.h"
#include "dralip/performance/linear/capacity_schedules.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/performance/linear/member_capacities.h"
#include "engineering/capacity/beam_line_shear_capacity.h"
#include "engineering/capacity/demand_ratio_limits.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/second_result_set.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace dralip::linear {

namespace {

using common::FormatNum;
using common::LangText;
using B = model::BeamRecord;
using BR = model::BeamRebarRecord;

// The four rules must keep the column widths of the cells built in the case loop. Under the 14
// characters of the beam title, the rules below the heading open three columns of 7, 2 and 3
// characters plus two separators, which again makes 14.
const char* const TopRule = "ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÂÄÄÄÄÂÄÄÄÄÂÄÄÄÄÄ¿";
const char* const FirstRule = "ÃÄÄÄÄÄÄÄÂÄÄÂÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÅÄÄÄÄÅÄÄÄÄÅÄÄÄÄÄ´";
const char* const BetweenRule = "ÃÄÄÄÄÄÄÄÅÄÄÅÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÅÄÄÄÄÅÄÄÄÄÅÄÄÄÄÄ´";
const char* const BottomRule = "ÀÄÄÄÄÄÄÄÁÄÄÁÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÁÄÄÄÄÁÄÄÄÄÁÄÄÄÄÄÙ";
// Indexed directly by the zone number, 1 to 4; the empty slot 0 saves shifting the index.
const char* const ZoneCodes[5] = {"", "MH", "BH", "IH", "GB"};

void Head() {
    ratio_table::Line(TopRule);
    ratio_table::Line(seismic::Converted(PrintableText(
        LangText("¡ KİRİŞ        ¡ ï-ï'/ïb¡         Ve/Vr            ¡Ve/(Ac.fct)¡       r=Md/Mr         ¡ MN ¡ GV ¡ GC ¡Hasar¡",
                 "¡ BEAM         ¡ ï-ï'/ïb¡         Ve/Vr            ¡Ve/(Ac.fct)¡       r=Md/Mr         ¡ IO ¡ LS ¡ GC ¡ Dmg.¡"))));
    ratio_table::Line(FirstRule);
}

std::string Num(double v) { return FormatNum(v, "####0.0#"); }
// Padding first and cutting afterwards gives exactly the asked width for any text: "1.5" at width
// 5 gets two blanks, and a longer text loses its tail instead of pushing the columns apart.
std::string Fit(const std::string& text, std::size_t width) { return (text + std::string(width, ' ')).substr(0, width); }

// Compares the magnitudes of two neighbouring load slots, first and first + 1. The sign is lost
// here, so callers that need a direction apply it themselves.
double Larger(const B& r, rt::LoadCaseField f, int first) { return std::max(std::fabs(r.Get(f, first)), std::fabs(r.Get(f, first + 1))); }

}  // namespace

// Needs the capacity tables and the connected beam chain count to be filled beforehand. Besides
// printing, it adds to the shared run values and tallies and writes the damage codes into the
// model; nothing here clears those counters, so a second call would add to them.
void PrintBeamCapacityRatioRows(std::int32_t mode) {
    model::ProjectModel& m = model::Model;
    const ScheduleParameters s = LoadScheduleParameters();
    CapacityRatioRun& run = RatioRun;
    CapacityRatioTallyTables& t = RatioTallies;
    const bool english = common::Language.EnglishFlag != 0;
    // Both unit factors are applied only while the text is formed. Comparisons, ratios and limits
    // all work on the unscaled values.
    const double kf = model::Options.ForceUnitFactor, km = common::NumberText.MomentUnitFactor;
    const double cv = model::Options.Value[10][1], cp = model::NamedSettingValue("ConcreteShearShare");
    const bool code = s.Assessment && !s.RiskyRegulation;
    // n scales the second load slot and f the gravity moments. Outside the plain assessment both
    // are 1, so the gravity values enter in full.
    const double n = code ? s.LiveLoadReduction : 1.0, f = code ? s.BeamMomentReduction : 1.0;
    const std::string ductileMark = english ? "DC" : "SN", brittleMark = english ? "BR" : "GV";
    // Without connected chains the whole table is left out, yet the closing blank line and the
    // check for the brittle list still run.
    if (BalancedMoments.ConnectedBeamChainCount > 0) {
        // Start of the table.
        if (Engine.OutputMode != OutputTextFile && Engine.LineY > Engine.UsablePageHeight - 100) PrintPageHeader(0);
        Engine.LineY += 3;
        PrintLine(seismic::Converted(LangText("KİRİŞLERİN r KAPASİTE ORANI", "BEAMS r CAPACITY RATIO     ")), Engine.LineX, Engine.LineY, 10, 1);
        Engine.LineY += 4;
        PrintLine(seismic::Converted(english ? "(r=Md/Mr)  DC:Ductilty(Ve/Vr<1)/BR:Brittle(Ve/Vr>1)" : "(r=Md/Mr)  SN:Sünek(Ve/Vr<1)/GV:Gevrek(Ve/Vr>1)"),
                  Engine.LineX, Engine.LineY, 8, 0);
        Engine.LineY += 3;
        PrintLine(seismic::Converted(s.Tbdy2018 ? "Vp=(Mri+Mrj)/Ln < Vlim=0.85·bw·d·ûfck" : "Vp=(Mri+Mrj)/Ln < Vlim=0.22·bw·d·fcd"), Engine.LineX,
                  Engine.LineY, 8, 0);
        Head();
        ratio_table::BlockRules rules(BetweenRule, BottomRule, Head);
        // Slot 0 of the capacity table is not used, hence the size less 1. With 40 beams and a
        // table of 31 entries the loop ends at 30; an empty table gives -1 and the loop does not
        // start.
        const std::int32_t beams = std::min<std::int32_t>(m.BeamTotal, static_cast<std::int32_t>(LinearCapacity.BeamCapacityTable.size()) - 1);
        for (std::int32_t i = 1; i <= beams; ++i) {
            // 1. to 3.
            B F;
            rt::Get(model::BeamFileNo, i, F);
            if (F.Get(B::PanelRecord) > 0) continue;
            const model::BeamEntry& e = m.BeamTable[i];
            // Sets the shared material state from which the concrete and steel strengths are read
            // further down, so it has to come before them for each beam.
            common::SetElementMaterial(e.MaterialNumber);
            if (e.MaterialNumber == 0) run.DefaultMaterialUsed = 1;
            const BeamCapacityRow& row = LinearCapacity.BeamCapacityTable[static_cast<std::size_t>(i)];
            // The clamp keeps the chain end inside the table and never before i, so a stored 0
            // means a beam standing alone. For i = 5 and a chain end of 7, F holds the left end
            // from record 5 and K the right end from record 7.
            const std::int32_t k = std::clamp<std::int32_t>(row.ChainEnd, i, beams);
            B K;
            rt::Get(model::BeamFileNo, k, K);
            if (F.Get(B::StartColumn) + K.Get(B::EndColumn) == 0) continue;
            // Opened only after the skips above, so that a beam left out of the table does not
            // start a block.
            rules.Open();
            // 4.
            if (mode == 1 && s.PerformanceAnalysis) {
                // The seismic slots 9 to 12 come from the second result set, while the gravity
                // slots 1 and 2 stay as read. Only the local copies change; nothing is put back
                // into the file.
                B Fi, Kk;
                rt::Get(model::BeamFileNo, model::SecondSetBeamRecord(m, i), Fi);
                rt::Get(model::BeamFileNo, model::SecondSetBeamRecord(m, k), Kk);
                for (int c = 9; c <= 12; ++c) {
                    F.Set(B::LeftMoment, c, Fi.Get(B::LeftMoment, c));
                    F.Set(B::LeftShear, c, Fi.Get(B::LeftShear, c));
                    K.Set(B::RightMoment, c, Kk.Get(B::RightMoment, c));
                    K.Set(B::RightShear, c, Kk.Get(B::RightShear, c));
                }
            }
            // 5. The clear span is kept by the capacity pass.
            const double a = row.EndZoneI, b = row.EndZoneJ;
            // The lower bound of 0.1 protects the divisions. Ln between the end zones serves the
            // capacity shear, L with both zones the shears from end moments: 4.4 clear with zones
            // of 0.3 gives L = 5.0.
            const double Ln = std::max<double>(row.ClearSpan, 0.1), L = std::max(Ln + a + b, 0.1);
            // 6.
            std::int32_t lev = std::max<std::int32_t>(F.Get(B::DiaphragmRowA), F.Get(B::DiaphragmRowB));
            // A skew beam can pass both tests and is then counted in X and in Y. The same 0.2
            // threshold later decides which seismic cases are printed.
            if (row.DirectionShareX > 0.2f) AddToTally(t.StoreyBeamDirectionCount[lev][1]);
            if (row.DirectionShareY > 0.2f) AddToTally(t.StoreyBeamDirectionCount[lev][2]);
            // 7.
            double MgL = f * (F.Get(B::LeftMoment, 1) + n * F.Get(B::LeftMoment, 2));
            // The right end belongs to the last beam of the chain, so it is read from K. With f =
            // 1, n = 0.6 and moments of 100 and 50 the result is 130.
            double MgR = f * (K.Get(B::RightMoment, 1) + n * K.Get(B::RightMoment, 2));
            // 8.
            BR bars;
            if (rt::Files.IsOpen(model::BeamRebarFileNo)) rt::Get(model::BeamRebarFileNo, i, bars);
            double beta = 1;
            // The percentage is shared state and is printed in the closing line. Without this
            // reset a beam that skips the next block would show the corrosion of an earlier one.
            model::ExistingRebar.CorrosionPercent = 0;
            if (!(mode == 0 || (mode == 2 && e.MaterialNumber == 0))) {
                combined::ApplyMedRecord(0, i, &bars, nullptr);
                // The two losses multiply: 10 % corrosion and 5 % bar loss leave 0.90 x 0.95 =
                // 0.855. Design results, and default-material beams in a retrofit project, keep
                // beta at 1.
                beta = (1 - model::ExistingRebar.CorrosionPercent / 100.0) * (1 - s.BeamBarLoss / 100);
            }
            // 9. to 13.
            const common::MaterialState& mat = common::Materials;
            const double fck = common::ConcreteStrength(mat.CurrentConcreteClass), fctm = 1.106 * std::sqrt(std::max(fck, 0.0));
            const double fy = common::SteelStrength(mat.CurrentSteelClass);
            const model::BeamEntry& ek = m.BeamTable[k];
            // The section is given for both outer beams of the chain, but the stirrups come from
            // the first beam's bars alone. The knowledge factor is dropped for design results and
            // for the default material.
            const engineering::BeamLineShear Vr = engineering::BeamLineShearCapacity(
                {.fctm = fctm, .fy = fy, .Width1 = static_cast<double>(e.Width), .Depth1 = static_cast<double>(e.Depth),
                 .Width2 = static_cast<double>(ek.Width), .Depth2 = static_cast<double>(ek.Depth), .Cover = cv, .ConcreteShare = cp, .StirrupSets = static_cast<double>(bars.Get(BR::StirrupSets)),
                 .StirrupDiameter = static_cast<double>(bars.Get(BR::StirrupDiameter)), .Spacing = static_cast<double>(bars.Get(BR::StirrupSpacing)),
                 .Spacing2 = static_cast<double>(bars.Get(BR::StirrupSpacing2)), .BarFactor = beta,
                 .Knowledge = mode == 0 || e.MaterialNumber == 0 ? 1.0 : s.KnowledgeLevel});
            const double VrL = Vr.Vr1, VrR = Vr.Vr2;
            const double Vlim = s.Tbdy2018 ? 0.85 * 10.197 * std::sqrt(mat.ConcreteClassStrength[std::clamp(mat.CurrentConcreteClass, 0, 20)] / 10.0) * e.Width *
                                                 (e.Depth - cv) / 1000
                                           : 0.22 * fck * e.Width * (e.Depth - cv) / 1000;
            // 14.
            double Vpmax = 0;
            std::string vpText;
            // brittleLine stays set once any case is brittle, while lastDuctile is replaced by
            // every case that is worked through.
            bool brittleLine = false, lastDuctile = true;
            int printed = 0;
            std::int32_t damage = 0;
            bool rigidDone = false, pageBroke = false;
            const std::string label = "¡" + common::ElementLetter(i > m.BeamCount ? "M" : "K") +
                                      (seismic::MemberLabel(e.Number, m.BeamDivisor) + "   ").substr(0, 6);
            std::string previous;
            // 15. The seismic cases.
            for (int d = 1; d <= 4; ++d) {
                const std::size_t dd = static_cast<std::size_t>(d);
                const bool x = d <= 2;
                // u is the sense of the sway. Odd cases set the negative capacity at the left end
                // against the positive one at the right, even cases the reverse, and u gives the
                // gravity moments the matching sign.
                const double u = d == 1 || d == 3 ? 1.0 : -1.0;
                double MrL = d == 1 || d == 3 ? row.NegativeCapacityI : row.PositiveCapacityI;
                double MrR = d == 1 || d == 3 ? row.PositiveCapacityJ : row.NegativeCapacityJ;
                const int ca = x ? 9 : 11;
                const double E = x ? CapacityRunValues.SeismicFactorX : CapacityRunValues.SeismicFactorY;
                // Both senses of a direction pass or fail together, so a beam prints none, two or
                // four cases.
                if (!((x ? row.DirectionShareX : row.DirectionShareY) > 0.2f)) continue;
                if (s.RigidZone == 1 && !rigidDone) {
                    // Takes the gravity moments from the joint axis to the edge of the rigid zone.
                    // MgL and MgR live outside the case loop, so the flag is needed to keep later
                    // cases from subtracting the same share again.
                    MgL -= a * f * (F.Get(B::LeftShear, 1) + n * F.Get(B::LeftShear, 2));
                    MgR -= b * f * (K.Get(B::RightShear, 1) + n * K.Get(B::RightShear, 2));
                    rigidDone = true;
                }
                // Gravity is charged either to the capacity here or to the demand below, never to
                // both. With Mr = 200, Mg = 50, u = 1 and a seismic moment of 300, this way gives
                // 300 / 150 = 2.0, the other 350 / 200 = 1.75.
                const double McL = s.RatioMethod != 0 ? MrL - u * MgL : MrL, McR = s.RatioMethod != 0 ? MrR - u * MgR : MrR;
                const double Vp = (McL + McR) / Ln;
                // The maximum runs on through the cases, so the limit check of a later case also
                // sees the larger shear of an earlier one. If no case gives a positive shear,
                // Vpmax stays 0 and the formula text empty.
                if (Vp > Vpmax) {
                    Vpmax = Vp;
                    vpText = "(" + Num(McL * km) + "+" + Num(McR * km) + ")/" + Num(Ln) + "=" + Num(Vpmax * kf);
                }
                const double VgL = std::fabs(F.Get(B::LeftShear, 1) + n * F.Get(B::LeftShear, 2));
                const double VgR = std::fabs(K.Get(B::RightShear, 1) + n * K.Get(B::RightShear, 2));
                const double Vm = std::fabs(row.EndMomentI[dd] + row.EndMomentJ[dd]) / L;
                double VeL = std::fabs(VgL + Vm), VeR = std::fabs(VgR + Vm);
                const double area = static_cast<double>(e.Width) * e.Depth * fctm;
                // Uses the shear from the capacity moments before it is lowered to the analysis
                // shear further down; moving this line below that step would change the stress
                // ratios and so the limits. A zero area gives 0.
                const double tauL = area != 0 ? 1000 * VeL / area : 0.0, tauR = area != 0 ? 1000 * VeR / area : 0.0;
                double MdL = E * Larger(F, B::LeftMoment, ca), MdR = E * Larger(K, B::RightMoment, ca);
                if (s.RigidZone == 1) {
                    // The seismic moments change along the span by their own shear. End moments of
                    // 100 each over L = 5 give 40, so a zone of 0.3 lowers the moment by 12 to 88.
                    const double Veq = (MdL + MdR) / L;
                    MdL -= a * Veq;
                    MdR -= b * Veq;
                }
                if (s.RatioMethod == 0) MdL += u * MgL, MdR += u * MgR;
                double rL = McL != 0 ? std::fabs(MdL / McL) : 0.0, rR = McR != 0 ? std::fabs(MdR / McR) : 0.0;
                // The balance ratio changes sign with the sense of the sway, and the two ends
                // always take opposite signs, because one has its top in tension while the other
                // has its bottom.
                const double rhoL = d == 1 || d == 3 ? row.BalanceRatioI : -row.BalanceRatioI;
                const double rhoR = d == 1 || d == 3 ? -row.BalanceRatioJ : row.BalanceRatioJ;
                const bool ductileVp = Vpmax < Vlim;
                const double VaL = std::fabs(F.Get(B::LeftShear, 1) + n * F.Get(B::LeftShear, 2) + E * u * Larger(F, B::LeftShear, ca));
                const double VaR = std::fabs(K.Get(B::RightShear, 1) + n * K.Get(B::RightShear, 2) + E * u * Larger(F, B::RightShear, ca));
                // The beam need not carry more shear than the analysis itself yields, so the
                // smaller of the two demands is checked.
                VeL = std::min(VeL, VaL);
                VeR = std::min(VeR, VaR);
                // One failed check at either end, or a capacity shear that reaches its limit,
                // makes the whole case brittle; both printed lines then carry the same mark.
                const bool brittle = !ductileVp || VeL > VrL || VeR > VrR;
                double ioL, lsL, cpL, ioR, lsR, cpR;
                engineering::BeamDemandRatioLimits(row.ConfinementFlag, rhoL, tauL, ioL, lsL, cpL);
                engineering::BeamDemandRatioLimits(row.ConfinementFlag, rhoR, tauR, ioR, lsR, cpR);
                // Gravity has used up the capacity, so the ratio is placed just past the last
                // limit: a limit of 7 gives 7.01. This needs the limits, and so must follow their
                // computation.
                if (!(McL > 0)) rL = cpL + 0.01;
                if (!(McR > 0)) rR = cpR + 0.01;
                // 16. A pinned end carries no moment: limits 1, ratio 0, and a
                // capacity just above 0 for its zone and its count; the
                // available capacity printed stays.
                if (e.V10 == -1) ioL = lsL = cpL = 1, rL = 0, MrL = 0.00001;
                // Comes after the forced ratios so that a pinned end overrides them and returns to
                // 0.
                if (ek.V11 == -1) ioR = lsR = cpR = 1, rR = 0, MrR = 0.00001;
                if (brittle) {
                    brittleLine = true;
                    // Counts cases, not beams: a beam that is brittle in all four adds 4.
                    run.BrittleCaseCount += 1;
                }
                lastDuctile = !brittle;
                // The zone is judged with the full capacity Mr, while the ratio was formed with
                // the available one.
                const engineering::BeamRatioEnd endL{MrL, rL, ioL, lsL, cpL}, endR{MrR, rR, ioR, lsR, cpR};
                const int zL = engineering::BeamEndZone(endL), zR = engineering::BeamEndZone(endR);
                // 19. One count per case, at the storey of the end that decides it.
                const engineering::BeamCaseZone counted = engineering::BeamCaseZoneOf(endL, endR, {.secondEndWins = true});
                // The storey row chosen for the beam count gives way to the row of the deciding
                // end, A for the left and B for the right.
                if (counted.end == 1) lev = F.Get(B::DiaphragmRowA);
                if (counted.end == 2) lev = F.Get(B::DiaphragmRowB);
                // The order must follow the zone numbers: zone 3 takes index 2, the advanced
                // damage table, at the row of the storey and the column of the case.
                static constexpr auto Counts = std::array{&CapacityRatioTallyTables::BeamCountMinimumDamage, &CapacityRatioTallyTables::BeamCountSignificantDamage,
                                                          &CapacityRatioTallyTables::BeamCountAdvancedDamage, &CapacityRatioTallyTables::BeamCountCollapse};
                AddToTally((t.*Counts[static_cast<std::size_t>(counted.zone - 1)])[lev][dd]);
                // 20.
                if (printed >= 2 && Engine.LineY > Engine.UsablePageHeight - 25 && Engine.OutputMode != OutputTextFile) {
                    ratio_table::Line(BottomRule);
                    PrintPageHeader(0);
                    Head();
                    // A break is possible only from the third case on, which keeps the first two
                    // cases together. The flag makes the third case repeat the beam's label on the
                    // new page.
                    pageBroke = true;
                }
                // 21. The two lines.
                std::string leftCell = "¡       ", rightCell = "¡       ";
                if (printed == 0) {
                    leftCell = label;
                    rightCell = row.ConfinementFlag > 0 ? LangText("¡Sargıò ", "¡Conf.ò ") : LangText("¡Sargıñ ", "¡Conf.ñ ");
                } else if (printed == 1) {
                    if (s.JointCheck) {
                        if (row.CapacityFileCode != 0) leftCell = english ? "¡CJ>BR  " : "¡KK>GV  ";
                        else leftCell = LangText("¡KK ò   ", "¡CJ ò   ");
                    }
                    rightCell = brittleLine ? LangText("¡Gevrek ", "¡Brittle") : LangText("¡Sunek  ", "¡Ductil ");
                } else if (printed == 2) {
                    leftCell = pageBroke ? label : previous;
                }
                static const char* const Cases[5] = {"", "-X", "+X", "-Y", "+Y"};
                // Serves both ends; the case number and the brittle flag are captured from the
                // loop, the rest is passed per end.
                auto endLine = [&](const std::string& cell, bool leftEnd, double rho, double ve, double vr, double tau, double md, double mc, double r,
                                   double io, double ls, double cpv, int z) {
                    // A zero shear capacity prints a ratio of 0, although a positive demand has
                    // already made the case brittle.
                    const std::string vText = Num(ve * kf) + "/" + Num(vr * kf) + "=" + Num(vr > 0 ? ve / vr : 0.0);
                    const std::string mText = Num(md * km) + "/" + Num(mc * km) + "=" + Num(r);
                    return cell + "¡" + Cases[d] + (leftEnd ? LangText("¡Sol¡", "¡Lft¡") : LangText("¡Sag¡", "¡Rgt¡")) + FieldNum(rho, 7, 4) + " ¡" +
                           Fit(vText, 22) + " ¡" + (brittle ? brittleMark : ductileMark) + "¡ " + FieldNum(tau, 8, 4) + "  ¡" + Fit(mText, 23) + "¡" +
                           FieldNum(io, 4, 2) + "¡" + FieldNum(ls, 4, 2) + "¡" + FieldNum(cpv, 4, 2) + "¡  " + common::DamageCodeText(ZoneCodes[z]) + " ¡";
                };
                ratio_table::Line(endLine(leftCell, true, rhoL, VeL, VrL, tauL, MdL, McL, rL, ioL, lsL, cpL, zL));
                ratio_table::Line(endLine(rightCell, false, rhoR, VeR, VrR, tauR, MdR, McR, rR, ioR, lsR, cpR, zR));
                // Kept so that the third case can show the ductile or brittle word again in its
                // first cell.
                previous = rightCell;
                ++printed;
                // 22.
                damage = std::max(damage, 10 * (brittleLine ? 1 : 0) + std::max(zL, zR));
            }
            // Closing of the line.
            const std::string vp = Num(Vpmax * kf) + "/" + Num(Vlim * kf) + "=" + Num(Vlim != 0 ? Vpmax / Vlim : 0.0) + (lastDuctile ? " ò" : " ñ");
            ratio_table::Line(LangText("¡Korozyon  %", "¡Corrosion %") + Fit(FormatNum(model::ExistingRebar.CorrosionPercent, "#0") + "   ", 3) +
                              "¡Vp/Vlim=¡" + Fit(vp, 23) + "¡" + (lastDuctile ? ductileMark : brittleMark) + "¡Vp=äMr /Ln=¡" + Fit(vpText, 23) +
                              "¡    ¡    ¡    ¡     ¡");
            // The rule after the line, or the page break; the table closes
            // after its last printed line.
            rules.End(25);
            // The code is 10 for brittle plus the worse zone, as the maximum over the cases, so
            // brittleness outranks the zone: 4 followed by 11 stores 11. Inner beams of the chain
            // get the same code, and 0 means that no case was worked through.
            for (std::int32_t j = i; j <= k; ++j) m.BeamTable[j].BeamDamageCode = static_cast<std::uint8_t>(damage);
            // The loop's own step then starts at the first beam after the chain.
            i = k;
        }
        rules.Close();
    }
    // End of the table.
    WriteTextLine("");
    Engine.LineY += 5;
    // The count is that of the whole run, and masonry class 2 suppresses the list even when
    // brittle cases were found.
    if (model::BuildingClass.MasonryClass != 2 && run.BrittleCaseCount > 0) PrintBrittleMemberList();
}

}  // namespace dralip::linear
