// The closing lines of the equivalent-load block of the seismic report: the
// concrete and masonry shares of the storey shear of a retrofit building, the
// external seismic loads on columns per storey, the basement checks of the
// new codes (period control, stiffness warning, Rbot and Dbot factors) and
// the block list of the analysis.

#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "engineering/seismic/basement_overstrength.h"
#include "engineering/seismic/seismic_formulas.h"
#include "model/passes/seismic_pass.h"
#include "model/project/column_seismic_loads.h"
#include "model/project/project_model.h"
#include "model/results/block_list_file.h"
#include "model/results/block_seismic_loads.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/results/tp_period_file.h"
#include "platform/rt/numtext.h"
#include "virmon/seismic/basement_periods.h"
#include "virmon/seismic/seismic_report.h"

using common::FormatNum;
using common::LangText;

namespace virmon {

namespace {

void ShearShares(ReportLines& out, const SeismicReportInputs& in) {
    const float m = in.MasonryShare;
    if (!(m > 0 && m < 1) || in.ExistingBuilding != 1) return;
    const std::string line =
        LangText("    Yapıda, Betonarme ve Yığma kesme kuvvet dağılımı: ",
                 "    In construction, Concrete and Masonry shear force distribution: ") +
        FormatNum(1 - m, "#0.00") + LangText(" Betonarme + ", " RF concrete +") + FormatNum(m, "#0.00") +
        LangText(" Yığma", " Masonry");
    out.AddItem(line, 1);
    SummaryLine(line);
}

// Sums the loads over the whole model first, then prints one line per loaded storey; without any
// such load not even the heading appears.
void ColumnSeismicLoadLines(ReportLines& out, const SeismicReportInputs& in) {
    const model::ColumnSeismicLoads loads = model::SumColumnSeismicLoads(model::Model);
    if (!loads.Present) return;
    out.AddItem(LangText("    DEPREM EK YÜK UYARISI:", "    SEISMIC ADDITIONAL LOAD WARNINGS :"), 5);
    for (int storey = 1; storey <= in.StoreyCount && storey <= 100; ++storey) {
        const float x = loads.X[static_cast<std::size_t>(storey)], y = loads.Y[static_cast<std::size_t>(storey)];
        // Only a storey with both sums at zero is left out; a load in one direction prints both
        // values. The test uses the unscaled sums, and ForceUnit is applied only when printing.
        if (x == 0 && y == 0) continue;
        out.AddItem("   " +
                    LangText(" KOLON YATAY DIŞ YÜK TOPLAMI  (DEPREM)         : X=",
                             " COLUMN HORIZONTAL EXTERNAL LOADS TOTAL  (SEISMIC)     : X=") +
                    FormatNum(in.ForceUnit * x, "####0.0#") + "    Y = " + FormatNum(in.ForceUnit * y, "####0.0#") +
                    rt::Str(storey) + LangText(". kat", ". sto"));
    }
    out.AddItem("");
}

// The order matters: the stored periods are first replaced by finite-element ones where available,
// then the control is printed from them, and only then are the stiffness warning and the factors
// decided. Nothing is printed unless the two rigid-base values add up to more than 0.2 and the
// new-code flag is 1.
void BasementChecks(ReportLines& out, const SeismicReportInputs& in) {
    if (!(in.RigidBaseX + in.RigidBaseY > 0.2f) || in.NewCodeFlag != 1) return;
    model::PeriodFileData modes;
    model::ReadPeriodFile(ReportPeriodFilePath(in), modes);
    // A reference, so the assignments below change the shared seismic results and stay in force
    // after this report, whereas `periods` is a local copy that has to be written back.
    auto& b = model::SeismicResults.BasementValues;
    BasementPeriods periods{b[1], b[2], b[3], b[4]};
    if (modes.ModesRead > 0 && model::ResultFiles.FeaResultsFlag == 1.0f) {
        FeaBasementPeriods(modes, model::DiaphragmBlocks.BlockCount, model::FeaBlocks.FeaBlockPeriod[1][1],
                           model::FeaBlocks.FeaBlockPeriod[1][2], periods);
        // Slots 1 and 2 hold X and slots 3 and 4 hold Y, each with the whole structure before the
        // upper part.
        b[1] = periods.TxAll;
        b[2] = periods.TxTop;
        b[3] = periods.TyAll;
        b[4] = periods.TyTop;
    }
    BasementPeriodControl(out, modes, periods);
    // True only when the building is neither existing nor analysed as nonlinear.
    const bool plain = in.ExistingBuilding + in.Nonlinear <= 0;
    // For an existing building or a nonlinear analysis, four zero periods end the checks here, so
    // no stiffness warning is given on missing values. A plain building goes on regardless.
    if (!plain && b[1] + b[2] + b[3] + b[4] == 0.0f) return;
    if (ReportRun.SummaryMode == 1 && BasementPeriodFlags(periods) < 3) {
        const std::string line =
            LangText("   BODRUM RİJİTLİĞİ YETERLİ DEĞİLDİR.", "   BASEMENT STIFFNESS IS NOT SUFFICIENT") + ReportRun.FailMark;
        out.AddItem(line);
        SummaryLine(line);
    }
    if (plain && in.SeismicCode == 6) ReportBasementFactors(out, in);
}

void BlockList(ReportLines& out, const SeismicReportInputs& in) {
    bool found = false;
    // The suffix follows the analysis mode, so the list matches the model that was run. `found` is
    // not consulted; the returned lines alone decide what is printed.
    const std::vector<std::string> lines =
        model::ReadBlockListFile(in.BasePath + (in.FiniteElementMode == 0 ? ".BLK" : ".FEABLK"), found);
    for (const std::string& line : lines) out.AddItem("   " + line);
}

}  // namespace

// The call order is the order of the sections in the printed report.
void ReportLoadBlockNotes(ReportLines& out, const SeismicReportInputs& in) {
    ShearShares(out, in);
    ColumnSeismicLoadLines(out, in);
    BasementChecks(out, in);
    BlockList(out, in);
}

// Prints the derivation of the basement factors line by line. The shares, sums and factors come
// ready from BasementBehaviourFactors, and the formulas in the texts only describe them, so a
// change to that calculation needs the texts changed too. By the printed formulas, a top share of
// 0.6 with Ra = 6 and Dtop = 2.5 gives a bottom share of 0.4 × 6 / 1.5 = 1.6, a sum of 2.2, Rbot =
// 2.727 and Dbot = (0.9 + 2.4) / 2.2 = 1.5.
void ReportBasementFactors(ReportLines& out, const SeismicReportInputs& in) {
    const SeismicReportRun& r = ReportRun;
    const auto& e = model::SeismicResults.BasementArrayA;
    const auto& modal = model::SeismicResults.BasementArrayB;
    // Without a total base shear the analysis gave no share: the first
    // natural period TX stands in its place in both directions, as the
    // printed report takes it.
    const engineering::BasementShareFactors x = engineering::BasementBehaviourFactors(e[1], e[2], in.Rx, in.D, r.TX);
    const engineering::BasementShareFactors y = engineering::BasementBehaviourFactors(e[3], e[4], in.Ry, in.D, r.TX);
    engineering::SpectrumModel spectrum = DesignSpectrumModel(in);
    const double sx = ReportDesignSpectrum(r.Tx1, spectrum);
    const double sy = ReportDesignSpectrum(r.Ty1, spectrum);
    const double unit = in.ForceUnit;
    // Shears and weights are scaled by the same unit factor, so the sums printed below stay
    // consistent in the chosen unit.
    const double designX = unit * r.DesignX, designY = unit * r.DesignY;
    const double wbx = unit * r.BasementWeightX, wby = unit * r.BasementWeightY;
    const auto n = [](double v) { return FormatNum(v, "####0.000"); };

    out.AddItem(LangText("    TBDY-2018 YAPI Ralt ve Dalt KATSAYILARININ BULUNMASI",
                         "    TBDY-2018 FINDING OF Rbot and Dbot FACTORS OF STRUCTURES") +
                "   (TBDY 4.3.6.1)");
    out.AddItem(LangText("    Eşdeğer deprem:", "    Equivalent Seismic:"));
    out.AddItem("    Sa(Tx1)=Sa(" + FormatNum(r.Tx1, "##0.000") + ") = " + FormatNum(sx, "##0.000") +
                ",    Sa(Ty1)=Sa(" + FormatNum(r.Ty1, "##0.000") + ") = " + FormatNum(sy, "##0.000"));
    // The total is worked out from unrounded values, so its last digit can differ from a sum of
    // the printed terms. For example, 1000 + 0.4 × 3000 / 1.5 = 1800. It is shown only; the shares
    // below use the stored shears.
    out.AddItem("    VtumX=VustX+Sa(Tx1)×Wb/1.5=" + n(designX) + " + " + n(sx) + " × " + n(wbx) + " / 1.5 = " +
                n(designX + sx * wbx / 1.5));
    out.AddItem("    VtumY=VustY+Sa(Ty1)×Wb/1.5=" + n(designY) + " + " + n(sy) + " × " + n(wby) + " / 1.5 = " +
                n(designY + sy * wby / 1.5));
    std::string share = e[2] > 0 ? LangText("    X yönü   vustx=Vust/Vtum=", "    X dir.  vxtop=Vtop/Vall=") + n(e[2]) +
                                       "/" + n(e[1]) + "=" + n(x.Top)
                                 : LangText("    X yönü   vustx=", "    X dir.  vxtop=") + " 1.5";
    share += e[4] > 0 ? LangText(",    Y yönü   vy=Vust/Vtum=", ",    Y dir.  vytop=Vtop/Vall=") + n(e[4]) + "/" +
                            n(e[3]) + "=" + n(y.Top)
                      : LangText(",    Y yönü   vy=", ",    Y dir.  vytop=") + "= 1.5";
    out.AddItem(share);
    out.AddItem(LangText("    vxalt=(1-vxust)×Ra/1.5=", "    vxbot=(1-vxtop)×Ra/1.5=") + n(x.Bottom) +
                LangText(",    vyalt=(1-vyust)×Ra/1.5=", ",    vybot=(1-vytop)×Ra/1.5=") + n(y.Bottom));
    out.AddItem(LangText("    vx = vxust + vxalt =", "    vx = vxtop + vxbot =") + n(x.Sum) +
                LangText(",    vy = vyust + vyalt =", "    vy = vytop + vybot =") + n(y.Sum));
    // Shared by the equivalent and the modal results, so both sets print with the same wording.
    const auto factorLines = [&](double dbotX, double dbotY, double rbotX, double rbotY) {
        out.AddItem(LangText("    DaltX = (0.6 × vxust × Dust + vxalt × 1.5) / vx =",
                             "    DbotX = (0.6 × vxtop × Dtop + vxbot × 1.5) / vx =") +
                    n(dbotX));
        out.AddItem(LangText("    DaltY = (0.6 × vyust × Dust + vyalt × 1.5) / vy =",
                             "    DbotY = (0.6 × vytop × Dtop + vybot × 1.5) / vy =") +
                    n(dbotY));
        out.AddItem(LangText("    RaltX = Ra / vx =", "    RbotX = Ra / vx =") + n(rbotX) +
                    LangText(",    RaltY = Ra / vy =", ",     RbotY = Ra / vy =") + n(rbotY));
    };
    factorLines(x.Dbot, y.Dbot, x.Rbot, y.Rbot);
    if (in.AnalysisKind >= 1) {
        out.AddItem(LangText("    Modal analiz: vustx=0, vusty=0 alındı.", "    Modal analysis:   vustx=0, vusty=0 accepting"));
        // The modal array stores R before D for each direction (5 and 6 for X, 7 and 8 for Y),
        // while the lambda takes both D values first, hence the crossed indices.
        factorLines(modal[6], modal[8], modal[5], modal[7]);
    }
}

}  // namespace virmon
