// The irregularity part of the seismic report: its heading, the drift limits
// of the code as formula lines, and the table of maximum seismic
// displacements and minimum seismic joints.

#include <algorithm>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "engineering/seismic/drift_checks.h"
#include "engineering/seismic/project_spectrum.h"
#include "engineering/seismic/seismic_formulas.h"
#include "engineering/seismic/seismic_joint_factor.h"
#include "model/results/buckling_records.h"
#include "model/results/seismic_results.h"
#include "model/results/storey_magnification.h"
#include "model/settings/named_settings.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/report/detail_pictures.h"
#include "virmon/seismic/seismic_report.h"

using namespace model;
using common::FieldNum;
using common::FormatNum;
using common::LangText;

namespace virmon {

// Gathers the spectrum inputs into one value that the caller owns and passes on by reference,
// because the spectrum formula may fill in defaults. Only Rx is carried over as the behaviour
// factor, for both directions.
engineering::SpectrumModel DesignSpectrumModel(const SeismicReportInputs& in) {
    engineering::SpectrumModel m;
    m.SpectrumCode = in.SpectrumOption;
    m.SpectrumVariant = in.SpectrumType;
    m.SeismicCode = in.SeismicCode;
    m.MapSpectrum = in.NewCodeFlag;
    m.EffectiveAcceleration = in.A;
    m.SpectrumCa = in.Ca;
    m.CornerPeriodA = in.TA;
    m.CornerPeriodB = in.TB;
    m.BehaviourFactorX = in.Rx;
    m.GroundMotionLevel = in.Level;
    // The damping ratio is the one field that comes from the named settings and not from the
    // report inputs, so changing that setting changes the result for the same inputs.
    m.DampingRatio = static_cast<float>(model::NamedSettingValue("EurocodeDampingRatio"));
    // The levels are numbered from 1 to 4, the same numbering as GroundMotionLevel, and slot 0 is
    // not copied.
    for (int k = 1; k <= 4; ++k) {
        m.Sds[k] = in.Sds[k];
        m.Sd1[k] = in.Sd1[k];
    }
    return m;
}

// A value from the spectrum file takes precedence over the formula. In that case the function
// returns early, leaves the model as it was and stores no defaults.
double ReportDesignSpectrum(double period, engineering::SpectrumModel& m) {
    bool found = false;
    const double file = engineering::SpectrumFileValue(period, found);
    if (found) return file;
    // The defaults the formula fills in stay in the project while the
    // program runs.
    const double v = engineering::DesignSpectrum(period, m);
    // Must follow the formula, since the model holds the defaults only after that call.
    engineering::KeepSpectrumDefaults(m);
    return v;
}

// Prints the heading and the limit formulas, and also leaves the limits in ReportRun.Limits.
// ReportSecondOrder compares against that copy, so this function has to run first in the same
// report. TX and TY must already be set in ReportRun.
engineering::DriftLimits ReportDriftLimits(ReportLines& out, const SeismicReportInputs& in) {
    const SeismicReportRun& r = ReportRun;
    out.AddItem(LangText("    DEPREMDE YAPI DÜZENSİZLİKLERİNİN KONTROLU", "    IRREGULARITY CHECK UNDER SEISMIC ACTION"), 12);
    // The picture of the irregularity types, with ten lines beside it.
    out.AddPicture(DetailPicture("Picture1", 36), 20, false);
    for (int k = 0; k < 10; ++k) out.AddItem("");
    std::string sub;
    if (in.SeismicCode == 3)
        sub = LangText("    UBC97-(Table 16-L,Table 16-M) DÜZENSİZLİKLERİNİN KONTROLU",
                       "    UBC97-(Table 16-L,Table 16-M) TYPE IRREGULARITIES");
    else if (in.SeismicCode == 2)
        sub = LangText("    EUROCODE 1998-4.2.3.3  DÜZENSİZLİKLERİNİN KONTROLU", "    EUROCODE 1998-4.2.3.3 IRREGULARITIES");
    else
        sub = LangText("    A1,B2  DÜZENSİZLİKLERİNİN KONTROLU", "    A1,B2  TYPE IRREGULARITIES");
    out.AddItem(sub, 1);
    out.AddItem("");
    // The subtitle goes to the summary as well, except for an existing building, where only the
    // report itself shows it.
    if (in.ExistingBuilding != 1) SummaryLine(sub);

    // Factors of 1 leave the limits unscaled for codes that have no DD3/DD2 comparison. Only the
    // new code branch below replaces them.
    double lambdaX = 1, lambdaY = 1;
    std::string limitLine;
    if (in.NewCodeFlag == 1) {
        // One model serves all four spectrum calls, so defaults filled in by the first call are
        // still there for the later ones.
        engineering::SpectrumModel m = DesignSpectrumModel(in);
        const float dd2x = static_cast<float>(ReportDesignSpectrum(r.TX, m));
        const float dd3x = engineering::Dd3SpectralAcceleration(r.TX, m);
        const float dd2y = static_cast<float>(ReportDesignSpectrum(r.TY, m));
        const float dd3y = engineering::Dd3SpectralAcceleration(r.TY, m);
        // The ratio scales the drift check from the DD2 to the DD3 level: 0.20 over 0.50 gives
        // 0.4. A zero DD2 value gives 0 and avoids the division. The cast makes the division run
        // in double.
        lambdaX = dd2x != 0 ? static_cast<double>(dd3x) / dd2x : 0;
        lambdaY = dd2y != 0 ? static_cast<double>(dd3y) / dd2y : 0;
        out.AddItem("    di=R/I·ô,   K=1,  Tx=" + FormatNum(r.TX, "#0.000s") + ",  Ty=" + FormatNum(r.TY, "#0.000s"));
        out.AddItem("    èx=Sa(Tx,DD3)/Sa(Tx,DD2)=" + FormatNum(dd3x, "0.000") + "/" + FormatNum(dd2x, "0.000") + "=" +
                    FormatNum(lambdaX, "0.000"));
        out.AddItem("    èy=Sa(Ty,DD3)/Sa(Ty,DD2)=" + FormatNum(dd3y, "0.000") + "/" + FormatNum(dd2y, "0.000") + "=" +
                    FormatNum(lambdaY, "0.000"));
    }
    // The shorter of the two periods stands for the building. With TX=0.62 and TY=0.81 it is 0.62,
    // which selects the 0.02·h text for code 7.
    const double period = r.TX <= r.TY ? r.TX : r.TY;
    const engineering::DriftLimits l = engineering::DriftLimitsByCode(in.SeismicCode, in.NewCodeFlag, in.Rx, in.Ry,
                                                                      in.D, in.HigherDriftLimit != 0, lambdaX, lambdaY,
                                                                      period);
    // The order of these tests matters: code 1 wins even when the new code flag is set, and code 7
    // is reached only without that flag. For other codes limitLine stays empty and a blank line is
    // printed.
    if (in.SeismicCode == 1) {
        limitLine = "    max(di/hi)=0.0035, 0.02/R =" + FormatNum(l.ShownRatio, "##.####");
    } else if (in.NewCodeFlag == 1) {
        // This is only the printed coefficient. The limit itself comes from DriftLimitsByCode,
        // which gets the same HigherDriftLimit test, so the two have to be changed together.
        const char* k = in.HigherDriftLimit != 0 ? "0.016" : "0.008";
        out.AddItem(std::string("    èx·X max(di/hi)Ë") + k + "·K=" + FormatNum(l.LimitX, "##0.000#"));
        out.AddItem(std::string("    èy·Y max(di/hi)Ë") + k + "·K=" + FormatNum(l.LimitY, "##0.000#"));
        out.AddItem("    Ch=0.5,  D=" + FormatNum(in.D, "0.00") + ",  R=" + FormatNum(in.Rx, "0.00"));
        // Shows how the limit is formed. With D=3, Ch=0.5 and R=8 the formula gives 0.12·3/4 =
        // 0.09.
        limitLine = "    éãi = [ort(ôi)·äwk ] /(Vi·hi) Ë 0.12·D/(Ch·R)   =>   Maxéã=" +
                    FormatNum(l.StabilityLimit, "#0.000");
    } else if (in.SeismicCode == 7) {
        limitLine = "    ôm=0.7·R·ôw Ë " + std::string(period < 0.7 ? "0.02·h " : "0.025·h ") + "T=" +
                    FormatNum(period, "#0.0##") + (period < 0.7 ? "<0.7s" : ">0.7s");
    }
    // The note is appended to whatever limitLine holds, and for code 5 without the new code flag
    // it stands alone. The 0.4 is fixed text and does not follow DisplacementFactor.
    if (ReportRun.DisplacementFactor < 0.5 && in.SeismicCode == 5)
        limitLine += LangText("  ÇATLAMIŞ KESİTLİ P-DELTA ANALİZ YAPILMIŞTIR. KAT DEPLASMANLARI, 0.4 İLE ÇARPILMIŞTIR.",
                              "  PDELTA ANALYSIS WITH CRACK SECTION. STORY DISPLACEMENTS IS MULTIPLYING WITH 0.4");
    out.AddItem(limitLine);
    out.AddItem("");
    // Kept for ReportSecondOrder, which takes no limits as an argument.
    ReportRun.Limits = l;
    return l;
}

// Writes one row per storey from the top down, with the peak displacement and the required joint
// in each direction. Codes other than 5 and 6 add nothing at all, not even the heading.
void ReportSeismicJoints(ReportLines& out, const SeismicReportInputs& in) {
    if (in.SeismicCode != 5 && in.SeismicCode != 6) return;
    const SeismicResultsState& s = SeismicResults;
    const double alpha = engineering::SeismicJointFactor(in.SeismicCode, in.Rx, in.JointFactor, in.I);
    out.AddItem(std::string(in.SeismicCode == 6 ? "    TBDY2018-4.9.3.1 " : "    TBDY2007-2.10.3 ") +
                LangText("Maksimum Deprem deplasmanı ve minimum deprem derzi",
                         "Maximum seismic displacement and minimum seismic joint") +
                "  (mm)   ");
    if (in.SeismicCode == 6)
        out.AddItem("    à= " + FormatNum(in.JointFactor, "0.0#") + " (R/I)=" + FieldNum(alpha, 6, 3));
    else
        out.AddItem("    à=R/4=" + FieldNum(alpha, 6, 3));
    out.AddItem("   ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄ¿");
    out.AddItem(LangText("   ¡  Kat ¡   Hi (m) ¡     uiX    ¡     uiY    ¡  min. diX  ¡  min. diY  ¡",
                         "   ¡Story ¡   Hi (m) ¡     uiX    ¡     uiY    ¡  min. diX  ¡  min. diY  ¡") +
                " Hi<=6m  min.di=30mm");
    out.AddItem("   ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄ´"
                " Hi> 6m  min.di=30+10·[(Hi-6)/3] mm");
    // Rows start at storey 100 at most, and a building without storeys gets a table with a frame
    // but no rows.
    for (int storey = std::min(in.StoreyCount, 100); storey >= 1; --storey) {
        // Hi is the level of the storey, not its own height, so the minimum joint grows towards
        // the top. By the printed rule a level of 12 m needs 30+10·(6/3) = 50 mm.
        const float hi = in.StoreyLevel[storey];
        // Converted from metres to millimetres here, because the joint rule and the table both
        // work in millimetres: 0.0125 m becomes 12.5.
        const float uix = 1000 * s.StoreyPeakX[storey], uiy = 1000 * s.StoreyPeakY[storey];
        // The factor 1.4142 is the square root of 2, as for two equal displacements combined by
        // the root of the sum of their squares. With alpha 2 and a peak of 12.5 mm the value
        // passed on is about 35.4 mm, together with the level for the height rule.
        const float dix = static_cast<float>(engineering::MinimumSeismicJoint(static_cast<float>(alpha * uix * 1.4142), hi));
        const float diy = static_cast<float>(engineering::MinimumSeismicJoint(static_cast<float>(alpha * uiy * 1.4142), hi));
        out.AddItem("   ¡" + FieldNum(storey, 5, 0) + " ¡  " + FieldNum(hi, 6, 3) + "  ¡ " + FieldNum(uix, 8, 1) + "   ¡ " +
                    FieldNum(uiy, 8, 1) + "   ¡ " + FieldNum(dix, 8, 1) + "   ¡ " + FieldNum(diy, 8, 1) + "   ¡");
    }
    out.AddItem("   ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÙ");
}

// Gives the torsion verdict (A1) first and the stiffness verdict (B2) second. Each is built as one
// string and sent to both the report and the summary, so the two cannot disagree. It relies on
// EtaBi, StiffnessIrregular and the marks already being set in ReportRun.
void ReportIrregularityVerdicts(ReportLines& out, const SeismicReportInputs& in) {
    const SeismicReportRun& r = ReportRun;
    const int code = in.SeismicCode;
    std::string clause;
    switch (code) {
        case 1: clause = LangText("    TDY 6.3.2.1 A1 burulma düzensizliği:", "    TDY 6.3.2.1 A1 torsional irregular.:"); break;
        case 3: clause = LangText("    UBC97-(1633.2.9.6) Burulma düzensizliği:", "    UBC97-(1633.2.9.6) torsional irregularity:"); break;
        case 5: clause = LangText("    TDY 2.3.2.1 A1 burulma düzensizliği:", "    TDY 2.3.2.1 A1 torsional irregularity:"); break;
        case 7: clause = LangText("    IRAN 2018 burulma düzensizliği:", "    IRAN 2018 torsional irregularity:"); break;
        case 8:
            clause = LangText("    IBC 2015-1613/ASCE7 12.8.6  burulma düzensizliği:",
                              "    IBC 2015-1613/ASCE7 12.8.6 torsional irregularity:");
            break;
        case 9: clause = LangText("    ASCE7 12.8.6  burulma düzensizliği:", "    ASCE7 12.8.6 torsional irregularity:"); break;
        default: clause = LangText("    TBDY 3.6.2.1 A1 burulma düzensizliği:", "    TBDY 3.6.2.1 A1 torsional irregularity:");
    }
    out.AddItem(clause);
    const double eta = r.EtaBi;
    std::string coefficient;
    // The bounds belong to the lower group: a coefficient of exactly 2 takes the middle text and
    // exactly 1.2 the last one. The tests below use the same 1.2.
    if (eta > 2) coefficient = "    nbi=" + FormatNum(eta, "##.###") + ">2 ";
    else if (eta > 1.2) coefficient = "    1.2< nbi=" + FormatNum(eta, "##.###") + " <2 ";
    else coefficient = "    nbi=" + FormatNum(eta, "##.###") + " <1.2";
    // This is the passing text for a single mode analysis. The branches below replace it
    // completely when a modal analysis was run or the eccentricity has to be raised.
    std::string ecc = LangText("    Deprem eks.= %", "    Seism. ecc.= %") + rt::Str(in.Eccentricity * 100) +
                      LangText(" alınmış, koşul sağlanmıştır.", " used and code requirement OK") + r.PassMark;
    if (in.AnalysisKind != 0) {
        // Any one of these conditions is enough to pass. The demand to repeat the analysis is left
        // for code 5 or the new code with a coefficient over 1.2, a ratio under 0.9 and no
        // isolators, for example code 5 with 1.35 and 0.8.
        if ((code != 5 && in.NewCodeFlag == 0) || eta <= 1.2 || in.ModalMinimumRatio >= 0.9 || in.IsolatorCount != 0)
            ecc = " , " + LangText("modal analizle çözülmüştür", "solved by modal analysis") + r.PassMark;
        else
            ecc = " >>  " + rt::RTrim(LangText("ß=0.9 alarak modal analizle cozun", "repeat modal analysis using ß=0.9")) +
                  r.FailMark;
    } else if (static_cast<float>(in.Eccentricity) <= in.StandardEccentricity && eta > 1.2) {
        // Reached only while the eccentricity is still no larger than the standard one. Once the
        // user has raised it and solved again, the passing text above stays, even with a
        // coefficient over 1.2.
        ecc = LangText("    Deprem eks.= %", "    Seism. ecc.= %") +
              rt::Str(engineering::AmplifiedEccentricityPercent(eta)) +
              LangText(" alarak yeniden çözün.", " to be used & solved again.") + r.FailMark;
    }
    out.AddItem(coefficient + ecc);
    SummaryLine(coefficient + ecc);

    std::string b2;
    switch (code) {
        case 1: b2 = "    TDY 6.3.2.1 B2 "; break;
        case 3: b2 = "    UBC97-(1629.8.4.2) "; break;
        case 5: b2 = "    TDY 2.3.2.1 B2 "; break;
        case 7: b2 = "    IRAN 2018 " + LangText("Komsu katlar arasi rijitlik", "Interstorey Stiffness"); break;
        case 8: b2 = "    IBC 2015-1613/ASCE7 12.8.6 "; break;
        case 9: b2 = "    ASCE7 12.8.6 "; break;
        default: b2 = "    TBDY 3.6.2.1 B2 ";
    }
    std::string line;
    if (r.StiffnessIrregular > 0) {
        // The height matters only for an irregular building without modal analysis. At 45 m and
        // A=0.3 the result fails and asks for modal analysis. At 35 m the equivalent method is
        // accepted, and that line carries no mark.
        const float top = in.StoreyLevel[std::clamp(in.StoreyCount, 0, 100)];
        if (in.AnalysisKind > 0)
            line = b2 + LangText("düzensizliği sağlanmaması nedeniyle ", "condition is not satisfied, dynamic") +
                   LangText("modal analizle çözülmüştür", "solved by modal analysis") + r.PassMark;
        else if (top > 40 && in.A > 0.2f)
            line = b2 + LangText("düzensizliği sağlanmaması nedeniyle ", "condition is not satisfied, dynamic") +
                   LangText("modal analiz ile çözülmesi gerekir.", "analysis is to be performed.") + r.FailMark;
        else
            line = b2 + LangText("düzensizliği sağlanmamakta, ancak eşdeğer deprem yöntemiyle çözülebilir.",
                                 "type irregularity found, only response seismic code                     ");
    } else {
        line = b2 + LangText(" düzensizliği sağlanmaktadır.", " condition is not satisfied.") + r.PassMark;
    }
    out.AddItem(line);
    SummaryLine(line);
}

// Checks the storey drifts first and the second order effect after that, and may request a
// redesign through ReportRun. It needs the limits left by ReportDriftLimits, and the drift maxima
// and theta values already in ReportRun.
void ReportSecondOrder(ReportLines& out, const SeismicReportInputs& in) {
    SeismicReportRun& r = ReportRun;
    const float value = in.SeismicCodeValue;
    // Values above 1 and below 5 end here without output. The gate reads SeismicCodeValue, while
    // the clause names below are chosen by SeismicCode.
    if (value > 1 && value < 5) return;
    const int code = in.SeismicCode;
    // The TBDY clause is the fallback, and the lines after it overwrite it for codes 7, 8 and 9. A
    // new code without its own entry would be printed under the TBDY clause.
    std::string clause = code == 1 ? "TDY 6.20" : code == 3 ? "UBC97-(1629.8.4.2)" : code == 5 ? "TDY 2.19" : "TBDY 4.9.1.3";
    if (code == 7) clause = "IRAN 2018 ôm=0.7·R·ôw/h < 0.02 ";
    if (code == 8) clause = "IBC 2015-1613/ASCE7 12.8.4.3 ";
    if (code == 9) clause = "ASCE7 12.8.4.3 ";
    // A drift equal to its limit passes. These two flags choose the sign and the mark for each
    // direction, while the opening sentence of the line follows DriftExcess.
    const bool overX = r.DriftMaxX > r.Limits.LimitX, overY = r.DriftMaxY > r.Limits.LimitY;
    const std::string drift =
        "    " + clause +
        (r.DriftExcess > 0 ? LangText(" koşulu sağlanmamaktadır.", " requirement NOT OK ")
                           : LangText(" kosulu sağlanmaktadır.", " requirement OK ")) +
        "   X max(di/hi)=" + FormatNum(r.DriftMaxX, " #0.####") + (overX ? " > " : " < ") +
        FormatNum(r.Limits.LimitX, "#0.####") + (overX ? r.FailMark : r.PassMark) + "   Y max(di/hi)=" +
        FormatNum(r.DriftMaxY, " #0.####") + (overY ? " > " : " < ") + FormatNum(r.Limits.LimitY, "#0.####") +
        (overY ? r.FailMark : r.PassMark);
    out.AddItem(drift);
    SummaryLine(drift);

    std::string second = code == 1 ? "TDY 6.21" : code == 3 ? "UBC97-(1629.8.4.2)" : code == 5 ? "TDY 2.20" : "TBDY 4.9.2.2";
    if (code == 7) second = "IRAN 2018 éi<1.25/R ";
    if (code == 8) second = "IBC 2015-1613/ASCE7 12.8.7 ";
    if (code == 9) second = "ASCE7 12.8.7 ";
    // The larger direction decides, and it is rounded first, so the comparison uses the rounded
    // value.
    const double theta = engineering::RoundTheta(std::max(r.ThetaX, r.ThetaY));
    std::string closing;
    // Compared in float precision. Against a float limit of 0.12 a double 0.12 would count as
    // larger, because the float is stored slightly below it.
    if (static_cast<float>(theta) > r.Limits.StabilityLimit) {
        out.AddItem("    " + second +
                    LangText(" koşulu sağlanmamaktadır.   max éi=", " provided that not.   max éi=      ") +
                    FormatNum(theta, "#0.###") + " > " + FormatNum(r.Limits.StabilityLimit, "0.000#") + r.FailMark);
        out.AddItem("    " + LangText("İkinci mertebe büyütme katsayısı :", "Second order magnification coefficient:"));
        // Each direction uses its own unrounded theta, so one factor can exceed 1 while the other
        // does not. By the printed formula, D=3, R=8 and theta 0.15 give 0.88+(4/3)·0.15 = 1.08,
        // and theta at the limit of 0.09 gives exactly 1.
        const float bx = engineering::SecondOrderMagnification(in.Rx, in.D, r.ThetaX);
        const float by = engineering::SecondOrderMagnification(in.Rx, in.D, r.ThetaY);
        out.AddItem("    ßãx = 0.88+(Ch·R/D)·éãmax = " + FormatNum(bx, "0.000") + ",    ßãy = 0.88+(Ch·R/D)·éãmax = " +
                    FormatNum(by, "0.000"));
        // The storeys are marked only if a factor exceeds 1, since the second operand is not
        // evaluated otherwise. A redesign is requested only when the marking reports success, so a
        // failed marking leaves both ReportRun fields untouched.
        if ((bx > 1 || by > 1) &&
            MarkStoreyMagnification(in.BucklingFileNumber, model::ColumnRecordCount(), in.StoreyCount, bx, by)) {
            r.RedesignMask = 4;  // run by the caller after the report
            r.RedesignHidesView3D = true;
        }
        closing = "    " + LangText("Tüm iç kuvvetler, BãX ve BãY ile çarpılarak büyütülecektir.",
                                     "All internal forces will be magnified by multiplying BãX and BãY.");
    } else {
        closing = "    " + second +
                  LangText(" koşulu sağlanmaktadır.  max éi=", " requirement OK          max éi=") +
                  FormatNum(theta, "#0.###") + " < " + FormatNum(r.Limits.StabilityLimit, "0.000#") + r.PassMark;
    }
    out.AddItem(closing);
    // The summary gets this line only in summary mode, unlike the drift line above, and with its
    // symbols passed through PlainReportSymbols first.
    if (r.SummaryMode == 1) SummaryLine(PlainReportSymbols(closing));
    out.AddItem("");
}

}  // namespace virmon
