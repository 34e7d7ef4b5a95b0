/*
 * Writes the system and behaviour factor lines of the shear-wall check and derives the R proposals
 * for the block that StoreyForces.Block names. HighDuctilityRequirement resets BehaviourRules, so
 * it has to come before the block loop. Inside the loop, HeightClassAndSystemConditions (codes 6
 * and 8) or BehaviourFactorProposals (codes 1 and 5) leaves its proposals in BehaviourRules.
 * ArrangementProposal then copies them into the block's row of BehaviourArrangement, so it must
 * come last. Report lines go to the ReportLines passed in, and selected ones also to the summary.
 */
#include "virmon/seismic/behaviour_factor_rules.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "engineering/seismic/behaviour_factor_proposals.h"
#include "engineering/seismic/seismic_classes.h"
#include "model/passes/seismic_pass.h"
#include "model/results/seismic_results.h"
#include "model/results/tp_period_file.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/seismic/performance_targets.h"
#include "virmon/seismic/storey_seismic_forces.h"
#include "virmon/seismic/wall_share_totals.h"

using common::FieldNum;
using common::FormatNum;
using common::LangText;

namespace virmon {

// Carries results between the functions below. It is not reset from block to block, so a proposal
// that a block does not set keeps its earlier value.
BehaviourRuleState BehaviourRules;

namespace {

// Under TDY2007 the shares are shear shares: the first "àm" reads "às".
std::string ShearShareText(const SeismicReportInputs& in, std::string text) {
    if (in.SeismicCode != 5) return text;
    const std::size_t p = text.find("àm");
    if (p != std::string::npos) text.replace(p, std::string("àm").size(), "às");
    return text;
}

void Summary(std::string_view line) { SummaryLine(PlainReportSymbols(line)); }

// The lower of the two base levels gives the greater height above the base.
float MinBasementLevel(const SeismicReportInputs& in) { return std::min(in.RigidBaseX, in.RigidBaseY); }

std::string Number(float v) { return rt::LTrim(rt::Str(v)); }

// The R in use after the line of the project's ductility class.
std::string RInUse(const SeismicReportInputs& in, bool highLine) {
    const StoreyForceWork& w = StoreyForces;
    const std::string been = LangText(" alınmıştır.", highLine ? " has been." : " has been.  ");
    // In a per-block report the block's own R is named; otherwise the project's factors, as a pair
    // when the directions differ.
    if (w.PerBlockReport != 0)
        return "   R=" + FormatNum(model::DiaphragmBlocks.BlockR[std::clamp(w.Block, 0, MaxStoreyBlocks)], "#0.0#") + been;
    if (in.Rx != in.Ry)
        return "   Rx=" + FormatNum(in.Rx, "#0.0#") + ", Ry=" + FormatNum(in.Ry, "#0.0#") +
               LangText(" alınmıştır.", " has been.");
    return "   R=" + FormatNum(in.Rx, "#0.0#") + LangText(" alınmıştır.", " has been.  ");
}

}  // namespace

void HighDuctilityRequirement(ReportLines& out, const SeismicReportInputs& in) {
    // Reset before the early return, so that a run under another code also starts without old
    // proposals or an old HdRequirementShown.
    BehaviourRules = BehaviourRuleState{};
    if (!(in.Rx <= 6 && (in.SeismicCode == 1 || in.SeismicCode == 5) && in.ExistingBuilding == 0)) return;
    const StoreyForceWork& w = StoreyForces;
    // The weaker direction decides, since the smaller share is compared with the limits.
    const double alpha = std::min(w.WallShareX, w.WallShareY);
    const int flags = in.FloorSystemFlags;
    std::string y;
    if (in.A > 0 && in.A <= 0.2f) {
        std::string k;
        // Builds the list of floor types for the sentence. Flags 12 give "Not ShearWall,Ribbed
        // ,Only Slab" in English.
        if ((flags & 3) == 0) k = LangText("Perdesiz", "Not ShearWall");
        if (flags & 4) k += (k.empty() ? "" : ",") + LangText("Asmolen", "Ribbed ");
        if (flags & 8) k += (k.empty() ? "" : ",") + LangText("Mantarlı", "Only Slab");
        const double top = in.StoreyLevel[std::clamp(in.StoreyCount, 0, 100)];
        // Exceeding the limit in one direction is enough: a top at 16 with bases at 2 and 4 is 14
        // and 12 high, so a limit of 13 is passed.
        const auto over = [&](double limit) { return top - in.RigidBaseX > limit || top - in.RigidBaseY > limit; };
        const std::string open = LangText("    R<6 ve ", "    if building have R<6 and");
        // Bit 4 or 8 without bits 1 and 2 brings the stricter limit. A height of 15 m asks for
        // high ductility here, but not under the 25 m limit of the other branch.
        if ((flags & 12) != 0 && (flags & 3) == 0 && alpha < 0.4) {
            if (over(13)) y = open + k + LangText(" olan yapılarda Hn>13m ise, YS olmalıdır.", "  Hn>13m, must be HD. ");
        } else if (alpha < 0.4) {
            if (over(25)) y = open + k + LangText(" olan yapılarda Hn>25m ise, YS olmalıdır.", "  Hn>25m, must be HD. ");
        }
    } else if (in.A > 0.2f) {
        // Below I = 1.4 just a share of exactly 0 triggers the line; from 1.4 up, a share under
        // 0.4 is enough. A share of 0.2 with I = 1 therefore adds nothing.
        if (in.I < 1.4f && alpha == 0)
            y = LangText("    R<6 olan yapılarda àm=0 ise, YS olmalıdır.", "    If building have àm=0, must be HD. ");
        else if (in.I >= 1.4f && alpha < 0.4)
            y = LangText("    IÈ1.4 ve R<6 olan yapılarda àm<0.4 ise, YS olmalıdır.",
                         "    If building have àm<0.4 and IÈ1.4 and R<6, must be HD.");
    }
    if (y.empty()) return;
    y = ShearShareText(in, y);
    out.AddItem("");
    out.AddItem(y);
    // Tells BehaviourFactorProposals to leave out the nominal ductility line and to store the
    // lowest nominal candidate instead.
    BehaviourRules.HdRequirementShown = 1;
    Summary(y);
}

void HeightClassAndSystemConditions(ReportLines& out, const SeismicReportInputs& in, double wallShare) {
    if (!(in.SeismicCode == 6 || in.SeismicCode == 8) || in.ExistingBuilding != 0) return;
    const StoreyForceWork& w = StoreyForces;
    BehaviourRuleState& rules = BehaviourRules;
    // Block 0 stands for the whole building when there are fewer than two blocks.
    const int e = model::DiaphragmBlocks.BlockCount < 2 ? 0 : w.Block;
    // Has to run before Classes is read, because the height class and the system limits below come
    // from that shared state.
    PerformanceTargetsReport(in, e);
    const engineering::SeismicClasses& classes = PerformanceTargets.Classes;
    const int bys = classes.Height;
    // The same top storey as the height class above.
    const int top = HeightTopStorey(in, e);
    const float level = in.StoreyLevel[std::clamp(top, 0, 100)];
    const float base = MinBasementLevel(in);
    const double hn = level - base;
    const float hnLow = engineering::HeightClassLowerBound(bys, in.Sds[2]);
    (void)hn;
    const int cls = in.StructuralSystem;
    const float t = cls >= 1 && cls <= 12 ? classes.SystemMinHeightClass[static_cast<std::size_t>(cls)] : 0;
    // The condition fails when the system's least height class is above the building's: a limit of
    // 3 with BYS 2 prints "BYS=2 < 3" and fails, while BYS 3 meets it. Classes outside 1 to 12 get
    // the limit 0.
    const bool c = t > static_cast<float>(bys);
    std::string n = "BYS=" + std::to_string(bys) + (c ? " < " : " È ") + Number(t) + "   ";
    if (c && bys < 2) n = "   ";
    if (ReportRun.SummaryMode == 1)
        model::WritePeriodFileMarker(ReportPeriodFilePath(in), wallShare, 0);
    // Near the 0.75 limit a third decimal is printed; a share of 0.752 would otherwise read 0.75
    // and not show that it is above.
    const int decimals = wallShare > 0.74 && wallShare < 0.77 ? 3 : 2;
    out.AddItem(LangText("    Deprem perde taban devrilme oranı  Mdev/Mo=", "    Seismic shearWall bottom turn over ratio  Mdev/Mo=") +
                FieldNum(wallShare, 5, decimals));
    // Code 8 gets the share line alone, and no proposals are set for it here.
    if (in.SeismicCode == 8) return;
    out.AddItem("");
    std::string ductility;
    if (cls >= 1 && cls <= 5) ductility = LangText("Süneklilik düzeyi Yüksek taşıyıcı sistem", "The ductility level is High structure system.");
    else if (cls >= 6 && cls <= 9) ductility = LangText("Süneklilik düzeyi Karma taşıyıcı sistem", "The ductility level is Karma structure system.");
    else if (cls >= 10 && cls <= 12) ductility = LangText("Süneklilik düzeyi sınırlı taşıyıcı sistem", "The ductility level is Limited structure system.");
    else if (cls == 13) ductility = LangText("Yığma Yapılar", "Masonry building");
    out.AddItem(LangText("    Bina Taşıyıcı Sistem seçimi : ", "    Structure System Selection :") + ductility);
    // With a base under 0.2 the level is printed as the height. Otherwise the subtraction is
    // spelled out: level 18 and base 3 give "18.0 - 3.0 = 15.0m".
    if (base < 0.2f) {
        out.AddItem("    Hn= " + FormatNum(level, "##0.0#") + "m   >>   BYS=" + std::to_string(bys));
    } else {
        std::string line = LangText("    Hn=H-Hbodrum = ", "    Hn=H-Hbase = ") + FormatNum(level, "##0.0#");
        if (base > 0) line += " - " + FormatNum(base, "##0.0#");
        line += " = " + FormatNum(static_cast<float>(level - base), "##0.0#") + "m   >>   BYS=" + std::to_string(bys);
        out.AddItem(line);
    }

    // The conditions of the system class (TBDY 2018).
    const double alpha = wallShare, alphaMax = w.WallShareMax;
    const std::string part = " BYS=" + std::to_string(bys) + (c ? " < " : " È ") + Number(t);
    const std::string verdict = c ? LangText("koşulunu sağlamamaktadır.", "condition not provided.")
                                  : LangText("koşulu sağlanmaktadır.", "condition provided.");
    const std::string mark = c ? "  ñ" : "  ò";
    const bool summary = ReportRun.SummaryMode == 1;
    const auto systemR = [&](int k) { return classes.SystemR[static_cast<std::size_t>(std::clamp(k, 0, 12))]; };
    std::string s, advice;
    // Class 1 depends on the height class alone. Classes 10 to 12 match no branch, so their
    // sentence stays empty and both proposals keep the values they had.
    if (cls == 1) {
        rules.HighDuctilityProposal = systemR(1);
        s = "TBDY2018 4.3.4.3 " + verdict + part + mark;
    } else if (cls >= 2 && cls <= 9) {
        // Classes 2 to 5 feed the high-ductility proposal, 6 to 9 the nominal one.
        // ArrangementProposal later puts them in columns 2 and 3.
        if (cls <= 5) rules.HighDuctilityProposal = systemR(cls);
        else rules.NominalProposal = systemR(cls);
        // Tested before the block's own share: for classes 4 and 5 the largest share,
        // WallShareMax, decides first.
        if (alphaMax > 0.75 && (cls == 4 || cls == 5)) {
            s = "TBDY2018 4.3.4.5    Mdev/Mo =" + FieldNum(alphaMax, 5, 2) + " > 0.75 ñ  >>  " + part + " ò  ";
            if (!summary) s += LangText("koşulu sağlanmaktadır.", "condition provided.");
        } else if (alpha > 0.75) {
            if (c)
                s = "TBDY2018 4.3.4.6 " + part + LangText(" koşulunu sağlamamaktadır.", " condition not provided.") + "  ñ";
            else
                s = "TBDY2018 4.3.4.6 Mdev/Mo=" + FieldNum(alpha, 5, 2) + " > 0.75 " +
                    LangText("koşulu sağlanmaktadır.", "condition provided.") + part + "  ò";
            // The hint at a mixed system is meant for classes 2 to 5 and is held back when
            // SystemVariantFlag is set.
            if (in.SystemVariantFlag == 0 && cls <= 5)
                advice = LangText("    Süneklilik düzeyi Karma taşıyıcı sistem yapabilirsiniz", "    The level of ductility can be karma system");
        } else if (alpha >= 0.4 && cls < 6) {
            s = "TBDY2018 4.3.4.5    Mdev/Mo =" + FieldNum(alpha, 5, 2) + " > 0.4 " + verdict + part + mark;
        } else {
            // What reaches this point is classes 2 to 5 with a share under 0.4 and classes 6 to 9
            // with a share up to 0.75.
            const bool mixed = cls >= 6 && cls <= 9;
            // Mixed systems with too small a wall share are measured against the height limit of
            // class 10 instead of their own.
            const int judged = mixed ? 10 : cls;
            const std::string m = n + "   Mdev/Mo =" + FieldNum(alpha, 5, 2) + (mixed ? " < 0.75 " : " < 0.4 ");
            const float tc = classes.SystemMinHeightClass[static_cast<std::size_t>(judged)];
            const std::string due = summary ? "" : LangText("koşulu nedeniyle, ", "due to condition, ");
            // Too few walls are accepted when the building is one height class better than the
            // limit: with a limit of 3, BYS 4 passes and BYS 3 goes on to the failure branch.
            if (cls < 6 && static_cast<float>(bys) >= t + 1) {
                s = "TBDY2018 4.3.4.5 " + m + due + "   BYS=" + std::to_string(bys) + " È " + Number(t) + " + 1  ò";
            } else if (in.Sds[2] <= 0.5f && (cls == 8 || cls == 9) && tc <= static_cast<float>(bys)) {
                s = "TBDY2018 4.3.4.5 " + m + due + " => TBDY2018 4.3.4.6 (A23)  BYS=" + std::to_string(bys) + " È " + Number(tc) + " ò";
            } else if (tc <= static_cast<float>(bys) && (cls == 6 || cls == 7)) {
                s = "TBDY2018 4.3.4.5 " + m + due + " => TBDY2018 4.3.4.6 (A22)  BYS=" + std::to_string(bys) + " È " + Number(tc) + " ò";
            } else {
                s = "TBDY 2018 4.3.4.6 " + m + (summary ? "" : LangText("koşulunu sağlamamaktadır.", "condition not provided."));
                // The failed verdict is written now, because outside summary mode s is then reused
                // for the advice, which the common AddItem further down prints.
                out.AddItem("    " + s + "  ñ");
                if (!summary) {
                    if (!mixed)
                        s = LangText("Perdelerinizi artırıp, Mdev/Mo>0.4 koşulunu sağlayın veya BYS=",
                                     "Increase your ShearWalls and provide conditions of Movtr/Mo> 0.4 or BYS=") +
                            std::to_string(bys + 1) + " (Hn Ë" + FormatNum(hnLow, "##0.0#") +
                            LangText(") yükseklik sınırına göre yapın", ") Do according to height limit");
                    else
                        s = LangText("Perdelerinizi artırıp, Mdev/Mo>0.75 koşulunu sağlayın veya ",
                                     "Increase your ShearWalls and provide conditions of Movtr/Mo> 0.75 or ") +
                            LangText("süneklilik düzeyi sınırlı taşıyıcı sistem olarak seçin.", "select nominal ductility level");
                }
            }
        }
    } else if (cls == 13) {
        // The R table ends at class 12, so class 13 borrows that entry.
        rules.NominalProposal = systemR(12);
    }
    if (in.SeismicCode != 6) return;
    // In height class 1 the condition sentence is dropped and a blank line takes its place; a
    // mixed-system hint is still printed.
    if (bys == 1) s.clear();
    out.AddItem("    " + s);
    if (advice.size() > 5) out.AddItem(advice);
    // The summary takes the sentence of block 1 alone, so it isn't repeated for the other blocks.
    if (w.Block == 1) Summary(s);
}

void BehaviourFactorProposals(ReportLines& out, const SeismicReportInputs& in) {
    if (in.SeismicCode != 1 && in.SeismicCode != 5) return;
    const StoreyForceWork& w = StoreyForces;
    BehaviourRuleState& rules = BehaviourRules;
    const bool summary = w.Block == 1;
    if (in.ExistingBuilding != 0) {
        // For an existing building, block 1 sets both proposals to 4 and prints the line. Later
        // blocks return at once and leave those values for ArrangementProposal to copy.
        if (w.Block != 1) return;
        rules.HighDuctilityProposal = rules.NominalProposal = 4;
        const std::string line = LangText("    Guçlendirme projesınde R=4 alınabilir. R, yeni güçlendirme elemanı tasarımı içindir.",
                                          "    R=4 may be in retrofiting project for new members design.");
        out.AddItem(line);
        Summary(line);
        return;
    }
    const double ax = w.WallShareX, ay = w.WallShareY;
    const engineering::BehaviourFactorProposal pr =
        engineering::BehaviourFactorsOf(ax, ay, w.BaseMomentX, w.BaseMomentY, engineering::ScreenBehaviourFactorRules);
    // High ductility.
    const double r = pr.High;
    std::string line;
    // When the share sets the factor, the line shows the sum: a share of 0.9 reads
    // "R=10-4×0.9=6.4". Otherwise the text names 7 or 8.
    if (pr.HighFromShare) {
        line = LangText("    Yüksek Sünek Yapılarda;  R=10-4×", "    High Ductility Class;    R=10-4×") + FormatNum(pr.HighShare, "#0.0#") +
               "=" + FormatNum(r, "#0.0#") + LangText(" olmalıdır.", " shall be taken.");
    } else {
        line = LangText("    Yüksek Sünek Yapılarda;  R=", "    High Ductility Class;    R=") + (r == 7 ? "7" : "8") +
               LangText(" olmalıdır.", " shall be taken.");
    }
    // The summary gets the line before the R in use is appended, and the report gets it
    // afterwards. RInUse is added just to the line of the project's own ductility class.
    if (summary) Summary(line);
    if (in.HighDuctility == 1.0f) line += RInUse(in, true);
    out.AddItem(line);
    rules.HighDuctilityProposal = static_cast<float>(r);

    // Nominal ductility.
    double rn = pr.NominalCandidateMin;
    if (rules.HdRequirementShown == 0) {
        std::string text;
        rn = pr.Nominal;
        if (pr.NominalCase == 2) {
            // Rounded to two decimals before printing, so a share of 0.678 appears as 0.68.
            const double a = std::round(100 * pr.NominalShare) / 100;
            text = LangText("    Normal Sünek Karma Yapı için  àm =", "    Normal ductile for mixed building  àm =") +
                   FormatNum(a, "#0.0##") + LangText(" >0.67,  R=6 alınabilir.", " >0.67,  R=6  may be.");
        } else if (pr.NominalCase == 1) {
            text = LangText("    Normal Sünek Karma Yapılarda; R=4+1.5×", "    Medium ductility dual systems; R=4+1.5×") +
                   FormatNum(pr.NominalShare, "#0.0#") + "×(6-4)=" + FormatNum(rn, "#0.0##") + LangText(" olmalıdır.", " shall be taken.");
        } else {
            text = LangText("    Normal Sünek Yapılarda;  R=4 olmalıdır.", "    Medium ductility class;  R=4  shall be taken.");
        }
        text = ShearShareText(in, text);
        if (summary) Summary(text);
        if (in.HighDuctility == 0.0f) text += RInUse(in, false);
        out.AddItem(text);
    }
    rules.NominalProposal = static_cast<float>(rn);
}

void ArrangementProposal(ReportLines& out, const SeismicReportInputs& in) {
    out.AddItem("");
    const StoreyForceWork& w = StoreyForces;
    BehaviourArrangementState& a = BehaviourArrangement;
    // The row holds the present R in column 1, the high-ductility proposal in column 2 and the
    // nominal one in column 3. The clamp keeps the block number inside the table.
    auto& row = a.Table[static_cast<std::size_t>(std::clamp(w.Block, 0, MaxStoreyBlocks))];
    row[2] = BehaviourRules.HighDuctilityProposal;
    row[3] = BehaviourRules.NominalProposal;
    // Proposals are compared just when a present R is on record and ArrangementNeeded is not
    // negative. The flag is raised here but not lowered, so one differing block is enough for the
    // whole building.
    if (row[1] > 0 && a.ArrangementNeeded >= 0) {
        if (in.HighDuctility == 1.0f) {
            // The tolerance of 0.01 hides rounding differences: 7 against 7.005 asks for nothing,
            // 7 against 6.4 does.
            if (std::fabs(row[1] - row[2]) > 0.01f) a.ArrangementNeeded = 1;
        } else if (row[3] > 0 && std::fabs(row[1] - row[3]) > 0.01f) {
            a.ArrangementNeeded = 1;
        }
    } else {
        // Without a comparison the project's Rx is recorded as the block's present R and the
        // high-ductility proposal is cleared, while column 3 keeps its value.
        row[1] = in.Rx;
        row[2] = 0;
    }
}

}  // namespace virmon
