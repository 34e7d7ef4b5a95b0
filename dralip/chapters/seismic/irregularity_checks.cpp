// The irregularity section of the seismic report: the gate, the title with
// the drift picture, the drift limits of the code, the storey drift tables,
// and the verdicts on torsional (A1) and stiffness (B2) irregularity, the
// storey drift and the second-order effects.

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/seismic/design_spectrum.h"
#include "dralip/chapters/seismic/report_pictures.h"
#include "dralip/engine/page_picture.h"
#include "dralip/chapters/seismic/report_table.h"
#include "dralip/chapters/seismic/drift_irregularity_checks.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/chapters/seismic/seismic_report.h"
#include "dralip/chapters/seismic/storey_drift.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "engineering/seismic/drift_checks.h"
#include "platform/rt/strings.h"

namespace dralip::seismic {

using common::FormatNum;
using common::LangText;

namespace {

void Text(const std::string& text) { Line(Converted(text)); }
void Plain(const std::string& text) { Line(PrintableText(text)); }

std::string Number(double value) {
    // The general number text: a leading blank for values not below 0.
    return (value >= 0 ? " " : "") + common::StrDot(value);
}

}  // namespace

// Builds strings and prints nothing, so the caller chooses the position and spacing of each line.
// The input must come from a finished drift run, since its largest values and flags are taken as
// they are.
IrregularityVerdictLines IrregularityVerdicts(const ReportValues& v, const DriftVerdictInputs& in) {
    IrregularityVerdictLines out;
    std::string title;
    // Codes without a case of their own, 6 among them, take the TBDY wording in default. The code
    // is switched on twice more below, for the stiffness and the drift references, so a new code
    // needs a case in all three places or its lines name different codes.
    switch (v.Code) {
        case 1: title = LangText("    TDY 6.3.2.1 A1 burulma düzensizliği:", "    TDY 6.3.2.1 A1 torsional irregular.:"); break;
        case 3: title = LangText("    UBC97-(1633.2.9.6) Burulma düzensizliği:", "    UBC97-(1633.2.9.6) torsional irregularity:"); break;
        case 5: title = LangText("    TDY 2.3.2.1 A1 burulma düzensizliği:", "    TDY 2.3.2.1 A1 torsional irregularity:"); break;
        case 7: title = LangText("    IRAN 2018 burulma düzensizliği:", "    IRAN 2018 torsional irregularity:"); break;
        case 8: title = LangText("    IBC 2015 -1613/ASCE7 12.8.6  burulma düzensizliği:", "    IBC 2015 -1613/ASCE7 12.8.6 torsional irregularity:"); break;
        case 9: title = LangText("    ASCE7 12.8.6  burulma düzensizliği:", "    ASCE7 12.8.6 torsional irregularity:"); break;
        default: title = LangText("    TBDY 3.6.2.1 A1 burulma düzensizliği:", "    TBDY 3.6.2.1 A1 torsional irregularity:");
    }
    out.Plain.push_back(title);
    const double eta = in.EtaMax;
    std::string coefficient;
    // The bounds themselves fall into the lower band: 1.2 prints as <1.2 and 2 as <2, while 1.35
    // gives 1.2< nbi=1.35 <2. The advice below uses the same strict test against 1.2, so text and
    // advice agree.
    if (eta > 2) coefficient = "    nbi=" + FormatNum(eta, "##.###") + ">2 ";
    else if (eta > 1.2) coefficient = "    1.2< nbi=" + FormatNum(eta, "##.###") + " <2 ";
    else coefficient = "    nbi=" + FormatNum(eta, "##.###") + " <1.2";
    std::string advice;
    if (v.AnalysisMethod == 0) {
        // Without modal analysis, a ratio over 1.2 asks for a new run only while the eccentricity
        // used is at or below its limit. Once the project is solved with a larger one, the same
        // ratio takes the other branch and gets the OK mark. There the fraction is shown as a
        // percentage, 0.05 as 5.
        if (eta > 1.2 && static_cast<float>(v.Eccentricity) <= v.EccentricityLimit)
            advice = LangText("    Deprem eks.= %", "    Seism. ecc.= %") + Number(engineering::AmplifiedEccentricityPercent(eta)) +
                     LangText(" alarak yeniden çözün.", " to be used & solved again.") + FailMark;
        else
            advice = LangText("    Deprem eks.= %", "    Seism. ecc.= %") + Number(100 * v.Eccentricity) +
                     LangText(" alınmış, koşul sağlanmıştır.", " used and code requirement OK") + OkMark;
    } else if (eta > 1.2 && (v.Code == 5 || v.Code == 6 || v.Code == 8 || v.Code == 9) && v.ModalMinimumRatio < 0.9 && v.IsolatorCount == 0) {
        // Four conditions lead here: a ratio over 1.2, one of the codes 5, 6, 8 and 9, a modal
        // minimum ratio below 0.9 and no isolators. If one of them is missing, the line only says
        // that modal analysis was used, with the OK mark.
        advice = rt::RTrim(LangText("ß=0.9 alarak modal analizle cozun", "repeat modal analysis using ß=0.9 ")) + " >>  " + FailMark;
    } else {
        advice = LangText("modal analizle çözülmüştür", "solved by modal analysis") + std::string(" , ") + OkMark;
    }
    out.Torsion = coefficient + advice;
    std::string reference;
    switch (v.Code) {
        case 1: reference = "    TDY 6.3.2.1 B2 "; break;
        case 3: reference = "    UBC97-(1629.8.4.2) "; break;
        case 5: reference = "    TDY 2.3.2.1 B2 "; break;
        case 7: reference = "    IRAN 2018 " + LangText("Komsu katlar arasi rijitlik", "Interstorey Stiffness"); break;
        case 8: reference = "    IBC 2015-1613/ASCE7 12.8.6 "; break;
        case 9: reference = "    ASCE7 12.8.6 "; break;
        default: reference = "    TBDY 3.6.2.1 B2 ";
    }
    // The order of the tests decides the verdict. A flagged project solved by modal analysis
    // passes at once; otherwise it passes with A0 up to 0.2 or a height up to 40. With A0 = 0.4, a
    // height of 35 passes in the second branch and 45 reaches the fail mark.
    if (in.StiffnessFlags > 0 && v.AnalysisMethod == 1)
        out.Stiffness = reference + LangText("düzensizliği sağlanmaması nedeniyle ", "condition is not satisfied, dynamic ") +
                        LangText("modal analizle çözülmüştür", "solved by modal analysis") + OkMark;
    else if (in.StiffnessFlags > 0 && (v.A0 <= 0.2f || v.H() <= 40))
        out.Stiffness = reference + LangText("düzensizliği sağlanmamakta, ancak eşdeğer deprem yöntemiyle çözülebilir.",
                                             "type irregularity found, only response seismic code");
    else if (in.StiffnessFlags > 0)
        out.Stiffness = reference + LangText("düzensizliği sağlanmaması nedeniyle ", "condition is not satisfied, dynamic ") +
                        LangText("modal analiz ile çözülmesi gerekir.", "analysis is to be performed.") + FailMark;
    else
        out.Stiffness = reference + LangText(" düzensizliği sağlanmaktadır.", " condition is not satisfied. ") + OkMark;
    // Variants 2 to 4 end with the torsion and stiffness lines. Drift and Theta stay empty, and
    // the caller relies on the empty Drift to leave out that line and the blank line closing the
    // block.
    if (v.CodeVariant >= 2 && v.CodeVariant <= 4) return out;
    std::string driftRef, thetaRef;
    switch (v.Code) {
        case 1: driftRef = "TDY 6.20", thetaRef = "TDY 6.21"; break;
        case 3: driftRef = thetaRef = "UBC97-(1629.8.4.2)"; break;
        case 5: driftRef = "TDY 2.19", thetaRef = "TDY 2.20"; break;
        case 7: driftRef = thetaRef = "IRAN 2018 ôm=0.7·R·ôw/h < 0.02 "; break;
        case 8: driftRef = "IBC 2015/ASCE7 12.8.4.3 ", thetaRef = "IBC 2015-1613/ASCE7 12.8.4.3 "; break;
        case 9: driftRef = thetaRef = "ASCE7 12.8.4.3 "; break;
        default: driftRef = "TBDY 4.9.1.3", thetaRef = "TBDY 4.36";
    }
    // A ratio equal to its limit counts as met. A drift of 0.0085 against 0.008 prints
    // 0.0085>0.008 with the fail mark. The marks come from this comparison but the sentence before
    // them from DriftFlags, so both must stem from the same drift run.
    auto part = [](const char* head, double drift, double limit) {
        const bool over = drift > limit;
        return std::string(head) + FormatNum(drift, " #0.####") + (over ? ">" : "<") + FormatNum(limit, "#0.####") + (over ? FailMark : OkMark);
    };
    out.Drift = "    " + driftRef +
                (in.DriftFlags > 0 ? LangText(" koşulu sağlanmamaktadır.", " requirement NOT OK ") : LangText(" kosulu sağlanmaktadır.", " requirement OK ")) +
                part(" Xmax(di/hi)=", in.MaxDriftX, in.LimitX) + part(" Ymax(di/hi)=", in.MaxDriftY, in.LimitY);
    // Rounding to four decimals before the comparison keeps tiny excesses from failing: with a
    // limit of 0.12, a value of 0.12004 becomes 0.12 and passes, while 0.12006 becomes 0.1201 and
    // fails.
    const float theta = static_cast<float>(std::nearbyint(std::max(in.ThetaX, in.ThetaY) * 10000.0) / 10000.0);
    if (theta > in.ThetaLimit) {
        out.Theta.push_back("    " + thetaRef + LangText(" koşulu sağlanmamaktadır.   max éi=", " provided that not.   max éi=      ") +
                            FormatNum(theta, "#0.###") + " > " + FormatNum(in.ThetaLimit, "0.000#") + FailMark);
        out.Theta.push_back("    " + LangText("İkinci mertebe büyütme katsayısı :", "Second order magnification coefficient:"));
        // The factor never falls below 1, and a zero D gives 1 without dividing. With Rx = 8 and D
        // = 3 the multiplier is 4/3, so 0.15 gives 0.88 + 0.20 = 1.08, while 0.09, which is
        // 0.12·D/(Ch·R), gives 1.
        auto beta = [&](double t) { return v.D != 0 ? std::max(1.0, 0.88 + (0.5 * v.Rx / v.D) * t) : 1.0; };
        out.Theta.push_back("    ßãx = 0.88+(Ch·R/D)·éãmax = " + FormatNum(beta(in.ThetaX), "0.000") + ",    ßãy = 0.88+(Ch·R/D)·éãmax = " +
                            FormatNum(beta(in.ThetaY), "0.000"));
        out.Theta.push_back("    " + LangText("Tüm iç kuvvetler, BãX ve BãY ile çarpılarak büyütülecektir.",
                                              "All internal forces will be magnified by multiplying BãX and BãY."));
    } else {
        out.Theta.push_back("    " + thetaRef + LangText(" koşulu sağlanmaktadır.  max éi=", " requirement OK          max éi=") + FormatNum(theta, "#0.###") +
                            " < " + FormatNum(in.ThetaLimit, "0.000#") + OkMark);
    }
    return out;
}

// The result is false for code 0 and, unless Retrofit is 1, for codes 2 and 4, which stop after
// the drift tables. It is true at the end of the section and also when the section is left out for
// want of base shear.
bool PrintIrregularityChecks(const ReportValues& v, const SeismicReportRun& run) {
    if (v.Code == 0) {
        RunCapacityChapters(ReportInputs.ExistingMemberDataLoaded != 0 ? 1 : 0);
        return false;
    }
    // The base shear test and the coupled wall chapter apply only while the flag of value 2 is
    // clear. With it set, the section is printed even if the base shears sum to 0.
    if ((ReportInputs.RetrofitStateFlags & 2) == 0) {
        if (run.BaseShearX + run.BaseShearY == 0) return true;
        RunChapter("CoupledWallBaseMomentCheck");
    }
    if (v.Code == 2) RunChapter("PrintTorsionalFlexibility");
    RoomFor(3.0 * v.Rows + (v.SpectrumCodeFlag == 1 ? 20 : 0) + 60, 5);
    Engine.LineY += 3;
    PrintLine(PrintableText(LangText("    DEPREMDE YAPI DÜZENSİZLİKLERİNİN KONTROLU", "    IRREGULARITY CHECK UNDER SEISMIC ACTION")), Engine.LineX, Engine.LineY, 10, 1);
    if (Engine.OutputMode == OutputPrinter) {
        PlacePagePicture(MakeDriftPicture(), 20, 4, 150, 43);
        Engine.LineY += 43;
    } else if (Engine.OutputMode == OutputGraphicFile) {
        Engine.LineY += 5;
        PlacePagePicture(MakeDriftPicture(), 17, 0, 150, 43);
        Engine.LineY += 40;
    }
    std::string subtitle;
    if (v.Code == 3) subtitle = LangText("    UBC97-(Table 16-L,Table 16-M) düzensizliklerinin kontrolu", "    UBC97-(Table 16-L,Table 16-M) type irregularities");
    else if (v.Code == 2) subtitle = LangText("    EUROCODE 1998-4.2.3.3  DÜZENSİZLİKLERİNİN KONTROLU", "    EUROCODE 1998-4.2.3.3 IRREGULARITIES");
    else subtitle = LangText("    A1,B2  düzensizliklerinin kontrolu", "    A1,B2  type irregularities");
    Line(PrintableText(subtitle), 8, 1, 5);

    // Both factors stay 1 unless the spectrum code flag is set. With it, a DD3 value of 0.3 over a
    // DD2 value of 0.75 gives 0.4, and a zero DD2 value gives 0 in place of a division by zero.
    double lambdaX = 1, lambdaY = 1;
    const double tx = run.FirstPeriodX, ty = run.FirstPeriodY;
    if (v.SpectrumCodeFlag == 1) {
        Text("    di=R/I·ô,   K=1,  Tx=" + FormatNum(tx, "#0.000s") + ",  Ty=" + FormatNum(ty, "#0.000s"));
        const double sx2 = DesignSpectrumValue(tx), sx3 = SpectralAccelerationDD3(tx);
        const double sy2 = DesignSpectrumValue(ty), sy3 = SpectralAccelerationDD3(ty);
        lambdaX = sx2 != 0 ? sx3 / sx2 : 0;
        lambdaY = sy2 != 0 ? sy3 / sy2 : 0;
        Text("    èx=Sa(Tx,DD3)/Sa(Tx,DD2)=" + FormatNum(sx3, "0.000") + "/" + FormatNum(sx2, "0.000") + "=" + FormatNum(lambdaX, "0.000"));
        Text("    èy=Sa(Ty,DD3)/Sa(Ty,DD2)=" + FormatNum(sy3, "0.000") + "/" + FormatNum(sy2, "0.000") + "=" + FormatNum(lambdaY, "0.000"));
    }
    // The limits must be ready before the texts below and before PrintStoreyDrift, which both use
    // them. The shorter period of the two directions is handed over, the same one the code 7 line
    // prints.
    engineering::DriftLimits limits = engineering::DriftLimitsByCode(v.Code, v.SpectrumCodeFlag, v.Rx, v.Ry, v.D, ReportInputs.DriftLimitOption != 0,
                                                                     lambdaX, lambdaY, std::min(tx, ty));
    // Code 7 replaces the stability limit returned by DriftLimitsByCode, so this has to follow
    // that call and precede the copy into the drift arguments.
    if (v.Code == 7) limits.StabilityLimit = 0.12f;
    if (v.SpectrumCodeFlag == 1) {
        const char* k = ReportInputs.DriftLimitOption != 0 ? "0.016" : "0.008";
        Text(std::string("    èx·X max(di/hi)Ë") + k + "·K=" + FormatNum(limits.LimitX, "##0.000#") + "    èy·Y max(di/hi)Ë" + k + "·K=" +
             FormatNum(limits.LimitY, "##0.000#"));
        Text("    Ch=0.5,  D=" + FormatNum(v.D, "0.00") + ",  R=" + FormatNum(v.Rx, "0.00"));
        Text("    éãi = [ort(ôi)·äwk ] /(Vi·hi) Ë 0.12·D/(Ch·R)   =>   Maxéã=" + FormatNum(limits.StabilityLimit, "#0.000"));
    } else if (v.Code == 7) {
        const double t = std::min(tx, ty);
        Text(std::string("    ôm=0.7·R·ôw Ë ") + (t < 0.7 ? "0.02·h " : "0.025·h ") + "T=" + FormatNum(t, "#0.0##") + (t < 0.7 ? "<0.7s" : ">0.7s"));
    } else if (v.Code == 1) {
        Text("    max(di/hi)=0.0035, 0.02/R =" + FormatNum(limits.ShownRatio, "##.####"));
    } else {
        Line("");
    }
    if (v.Code == 5 && DisplacementFactor < 0.5)
        Text(LangText("    ÇATLAMIŞ KESİTLİ P-DELTA ANALİZ YAPILMIŞTIR. KAT DEPLASMANLARI, 0.4 İLE ÇARPILMIŞTIR.",
                      "    PDELTA ANALYSIS WITH CRACK SECTION. STORY DISPLACEMENTS IS MULTIPLYING WITH 0.4      "));
    Engine.LineY += 3;
    // One object carries data both ways: the limits go in here, and after PrintStoreyDrift the
    // largest ratios and the status flags are read back from it. Filling the verdict inputs before
    // that call would judge values not yet calculated.
    DriftArguments a;
    a.AmplificationX = limits.FactorX;
    a.AmplificationY = limits.FactorY;
    a.DriftLimitX = limits.LimitX;
    a.DriftLimitY = limits.LimitY;
    a.StabilityLimit = limits.StabilityLimit;
    // The drift chapter prints the detailed irregularity report in its tables' place when it is chosen.
    PrintStoreyDrift(a);

    if (Engine.LineY > Engine.UsablePageHeight - 20) PrintPageHeader(1);
    if (v.Retrofit != 1) {
        // Codes 2 and 4 leave here without verdicts and without the weak-storey, A4 and wall
        // tables. When Retrofit is 1 this test is skipped along with the verdicts, and those three
        // parts still run.
        if (v.Code == 2 || v.Code == 4) return false;
        DriftVerdictInputs in;
        in.EtaMax = a.LargestTorsion;
        in.DriftFlags = a.DriftStatus;
        in.StiffnessFlags = a.StiffnessStatus;
        in.MaxDriftX = a.LargestDriftX, in.MaxDriftY = a.LargestDriftY;
        in.LimitX = static_cast<float>(a.DriftLimitX), in.LimitY = static_cast<float>(a.DriftLimitY);
        in.ThetaX = a.LargestStabilityX, in.ThetaY = a.LargestStabilityY;
        in.ThetaLimit = static_cast<float>(a.StabilityLimit);
        const IrregularityVerdictLines lines = IrregularityVerdicts(v, in);
        for (const std::string& l : lines.Plain) Plain(l);
        double x = Engine.LineX + 15;
        Engine.LineY += 3;
        PrintLine(Converted(lines.Torsion), x, Engine.LineY, 8, 0);
        Text(lines.Stiffness);
        if (!lines.Drift.empty()) Text(lines.Drift);
        for (const std::string& l : lines.Theta) Plain(l);
        if (!lines.Drift.empty()) WriteTextLine("");
    }
    PrintWeakStoreyTable(v);
    PrintA4Notes(v);
    PrintWallCarriedLoadsCheck(v, run);
    return true;
}

}  // namespace dralip::seismic
