/*
 * Checks whether the walls alone can carry the seismic loads and, if so, allows a lower web steel
 * ratio for them. ReportWallCarriedLoads takes the wall areas and members left in StoreyForces by
 * the storey force step, so that step has to run first. It hands them with the row forces to
 * WallCarriedStoreyShears and prints the returned storeys. The outcome goes to the project flags,
 * to WallWebRelief and to the relief record of ".PDE". If the user accepts the lower ratio, the
 * design options change too and a re-design is requested.
 */
#include "virmon/seismic/wall_carried_loads.h"

#include <algorithm>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "engineering/seismic/seismic_formulas.h"
#include "engineering/seismic/wall_carried_shears.h"
#include "model/results/buckling_records.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"
#include "virmon/design/member_bars.h"
#include "virmon/design/viewer_helper_services.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/seismic/storey_seismic_forces.h"
#include "virmon/sheets/report_fields.h"

using common::FieldNum;
using common::FormatNum;
using common::LangText;

namespace virmon {

// Shared state: ReliefValue is set at the end of each ReportWallCarriedLoads call, to 1 when the
// relief holds and otherwise to the value that was stored.
WallWebReliefState WallWebRelief;

// Only a flag of exactly 1 selects 0.002. NewCodeRatio makes the same choice for the printed
// texts, so a change to one has to be made in the other.
float RelievedWebRatio(int newCodeFlag) { return newCodeFlag == 1 ? 0.002f : 0.0015f; }

namespace {

// The texts are written with 0.0015 and adapted here. The "0.002" of the Ag/Ap limit in the same
// report line does not match the search text and stays as it is.
std::string NewCodeRatio(std::string text, int newCodeFlag) {
    return newCodeFlag == 1 ? rt::Replace(text, "0.0015", "0.002") : text;
}

std::string ReliefText(int newCodeFlag) {
    return NewCodeRatio(LangText(" Perde gövde pursantajı 0.0015 alınabilir.", " ShearWall web percentage 0.0015 may be."),
                        newCodeFlag);
}

// The relief record of ".PDE" (after the column and storey records) takes
// the relief value; a record past the end of the file starts as zeros.
long ReliefRecordNumber() { return model::StoreyBucklingRecordNumber(model::SeismicResults.AnalysisStoreyCount + 1); }

// The record is read, changed in one field and written back, so that its other fields survive.
// Without an open file nothing is stored.
void StoreReliefRecord(const SeismicReportInputs& in, double relief) {
    if (!rt::Files.IsOpen(in.BucklingFileNumber)) return;
    const long record = ReliefRecordNumber();
    model::StoreyBucklingRecord r;
    rt::Get(in.BucklingFileNumber, record, r);
    r.Set(model::StoreyBucklingRecord::WallWebRelief, static_cast<int16_t>(rt::CInt(relief)));
    rt::Put(in.BucklingFileNumber, record, r);
}

// The relief value the relief record holds (0 past the end of the file or
// without ".PDE").
double StoredReliefValue(const SeismicReportInputs& in) {
    // With the file closed the value in memory is returned, so the caller leaves ReliefValue as it
    // was.
    if (!rt::Files.IsOpen(in.BucklingFileNumber)) return WallWebRelief.ReliefValue;
    model::StoreyBucklingRecord r;
    rt::Get(in.BucklingFileNumber, ReliefRecordNumber(), r);
    return r.Get(model::StoreyBucklingRecord::WallWebRelief);
}

}  // namespace

void ReportWallCarriedLoads(ReportLines& out, const SeismicReportInputs& in) {
    using model::SeismicResults;
    SeismicReportRun& run = ReportRun;
    const model::SeismicResultsState& sr = SeismicResults;
    // A freshly reset StoreyForces has zero wall areas. The sums below then stay 0, the table is
    // skipped and the stored relief value is kept.
    const StoreyForceWork& w = StoreyForces;
    const int n = std::clamp(in.StoreyCount, 0, 100);
    const int rows = std::clamp(sr.DiaphragmCount, 0, model::MaxDiaphragmRows);

    // The storey wall shear sums of the columns and wall panels.
    run.WallShears = engineering::StoreyWallShearSums(w.WallShearMembers);

    // The lower of the two rigid base levels is the limit for both directions; rows and storeys at
    // or below it do not count in the sums that follow.
    const float basement = std::min(in.RigidBaseX, in.RigidBaseY);
    // These three sums only decide whether the check applies. The totals printed under the table
    // are formed separately.
    double areaAbove = 0;
    for (int d = 1; d <= rows; ++d)
        if (sr.DiaphragmLevel[d] > basement) areaAbove += sr.StoreyArea[d];
    double wallsX = 0, wallsY = 0;
    for (int s = 1; s <= n; ++s) {
        if (!(in.StoreyLevel[s] > basement)) continue;
        wallsX += w.RowWallAreaX[static_cast<std::size_t>(s)];
        wallsY += w.RowWallAreaY[static_cast<std::size_t>(s)];
    }
    // Stays false when the check is skipped, so a building outside its scope takes the same path
    // at the end as one that fails.
    bool relief = false;
    // The check needs floor area and walls in both directions above the basement, and a wall share
    // of at least 0.4; a share of 0.39 prints no table. run.StoreyForces is a member of the report
    // run, not the global StoreyForces behind w.
    if (areaAbove != 0 && wallsX != 0 && wallsY != 0 && run.StoreyForces.WallShare >= 0.4) {
        const double fctd = engineering::WallTensileStrength(in.ConcreteClass);  // t/m2
        const int code = in.SeismicCode;
        out.AddItem("");
        std::string head = LangText("    Deprem yüklerinin tümünün perdeler tarafından taşınması kontrolu",
                                    "    In buildings Seismic loads are fully carried by structural walls check");
        if (code == 5) head += " TDY2007 3.6.1.2 ";
        else if (code == 6) head += " TBDY2018 7.6.1.3 ";
        out.AddItem(head + LangText("   (Tunel kalip icin)", "   (for Tunnel Formwork)"));
        // fctd in t/m2 is a tenth of its value in kg/cm2, the unit the stress
        // unit factor converts from.
        out.AddItem(LangText("    Yapıda Perde oranı kontrolu    Vt/Ag< 0.5·fctd=",
                             "    Shearwall rate control in building    Vt/Ag< 0.5·fctd=") +
                    FormatNum(in.StressUnit * 0.5 * fctd / 10, "###0.0#") + in.StressUnitText);
        out.AddItem("   ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄ¿");
        out.AddItem(LangText("   ¡  Kat ¡    Ap   ¡       Agx       ¡       Agy       ¡    Vtx   ¡    Vty   ¡ Vtx/Agx  ¡ Vty/Agy  ¡",
                             "   ¡Story ¡    Ap   ¡       Agx       ¡       Agy       ¡    Vtx   ¡    Vty   ¡ Vtx/Agx  ¡ Vty/Agy  ¡"));
        out.AddItem(LangText("   ¡      ¡         ¡  Perde    Başlık¡  Perde    Başlık¡          ¡          ¡          ¡          ¡",
                             "   ¡      ¡         ¡ S.Wall   EndZone¡ S.Wall   EndZone¡          ¡          ¡          ¡          ¡"));
        out.AddItem("   ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄ´");
        const int top = in.TopStoreyLimit >= 1 ? in.TopStoreyLimit : in.StoreyCount;
        engineering::WallCarriedInputs wc;
        wc.Storeys = n;
        wc.TopStorey = top;
        wc.BaseLevel = basement;
        wc.Fctd = fctd;
        double sumAp = 0;
        // The lists are filled by push_back and read by storey number, so the loop must begin at
        // 0: starting at 1 would put storey 1 at index 0 and shift all levels and areas.
        for (int s = 0; s <= n; ++s) {
            const auto si = static_cast<std::size_t>(s);
            wc.StoreyLevel.push_back(in.StoreyLevel[s]);
            wc.WallAreaX.push_back(w.RowWallAreaX[si]);
            wc.EndZoneAreaX.push_back(w.RowEndZoneArea[si][1]);
            wc.WallAreaY.push_back(w.RowWallAreaY[si]);
            wc.EndZoneAreaY.push_back(w.RowEndZoneArea[si][2]);
        }
        // The same holds for the row lists, which also begin with an entry for row 0.
        for (int d = 0; d <= rows; ++d) {
            wc.RowStorey.push_back(sr.DiaphragmStorey[d]);
            wc.RowLink.push_back(sr.DiaphragmLinkB[d]);
            wc.RowForceX.push_back(sr.DesignForceX[d]);
            wc.RowForceY.push_back(sr.DesignForceY[d]);
            wc.RowShearX.push_back(run.WallShears.RowX[d]);
            wc.RowShearY.push_back(run.WallShears.RowY[d]);
        }
        // The storey shear of the storey's rows: their design forces less
        // what the members founded on the ground at the row take straight down.
        const engineering::WallCarriedShears shears = engineering::WallCarriedStoreyShears(wc, {true, true});
        for (const engineering::WallCarriedStorey& r : shears.Storeys) {
            const int s = r.Storey;
            // Several rows can belong to one storey, and their areas are added: rows of 120 and 80
            // m² give Ap = 200.
            double ap = 0;
            for (int d = 1; d <= rows; ++d)
                if (sr.DiaphragmStorey[d] == s) ap += sr.StoreyArea[d];
            const auto si = static_cast<std::size_t>(s);
            const double webX = w.RowWallAreaX[si], endX = w.RowEndZoneArea[si][1];
            const double webY = w.RowWallAreaY[si], endY = w.RowEndZoneArea[si][2];
            const std::string markX = r.PassX ? run.PassMark : run.FailMark;
            const std::string markY = r.PassY ? run.PassMark : run.FailMark;
            std::string row = "   ¡" + FieldNum(s, 6, 0) + "¡" + FieldNum(ap, 9, 2) + "¡" + FieldNum(webX, 8, 2) + "¡" +
                              FieldNum(endX, 8, 2) + "¡" + FieldNum(webY, 8, 2) + "¡" + FieldNum(endY, 8, 2) + "¡" +
                              FieldNum(in.ForceUnit * r.Vx, 10, 2) + "¡" + FieldNum(in.ForceUnit * r.Vy, 10, 2) + "¡";
            // The top storey shows a label across both ratio cells instead of ratios and marks.
            if (!r.Top) row += FieldNum(r.RatioX, 8, 2) + markX + "¡" + FieldNum(r.RatioY, 8, 2) + markY + "¡";
            else row += "          ¡ " + PadText(LangText(" UST KAT", " TOP STORY"), 9) + "¡";
            out.AddItem(row);
            // The floor area of the top storey is counted too, although no ratio is printed for
            // it.
            sumAp += ap;
        }
        const double largest = shears.Largest, leastX = shears.LeastX, leastY = shears.LeastY;
        out.AddItem("   ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÙ");
        out.AddItem("         " + FieldNum(sumAp, 11, 2) + "   " + FieldNum(leastX, 9, 2) + "         " + FieldNum(leastY, 9, 2));
        out.AddItem("");
        // The direction with less wall area governs. With leastX = 6.4, leastY = 5.0 and sumAp =
        // 2000, rho is 5.0 / 2000 = 0.0025, which meets the 0.002 limit.
        const double sumAg = std::min(leastX, leastY);
        // Without floor area rho is set to 0, which fails the limit and avoids a division by 0.
        const double rho = sumAp > 0 ? sumAg / sumAp : 0;
        out.AddItem("    äAg/äAp=" + FormatNum(sumAg, "#########0.0#") + "/" + FormatNum(sumAp, "###########0.0#") + "=" +
                    FormatNum(rho, "##0.00000") + (rho >= 0.002 ? ">" : "<") + "0.002" +
                    (rho >= 0.002 ? run.PassMark : run.FailMark));
        const std::string clause = code == 1 ? " (TDY 7.14) " : code == 5 ? " (TDY 3.14) " : "";
        // All three conditions must hold, and the shear limit is strict: with fctd = 120 t/m2 a
        // largest value of 55 passes against 60, while 60 itself does not.
        relief = 0.5 * fctd > largest && in.Nonlinear == 0 && rho >= 0.002;
        if (relief) {
            // The new flags are gathered in a local copy and written once after the question, so
            // that the flag of an accepted ratio goes out in the same write. When the relief fails
            // the flags word is not written.
            int32_t flags = model::ReadProjectFlags() | WebRatioReliefFlag;
            std::string size = in.NewCodeFlag == 1 ? " bwÈ20cm, h/16" : " bwÈ15cm, h/20";
            out.AddItem(NewCodeRatio("    äAg/äApÈ0.002, Vt/äAgË0.5·fctd" + run.PassMark + clause +
                                         LangText(" Perde gövde pursantajı 0.0015 alınabilir.",
                                                  " ShearWall web percentage 0.0015 may be.") +
                                         size,
                                     in.NewCodeFlag));
            const float ratio = RelievedWebRatio(in.NewCodeFlag);
            // A reference into the design options: the assignment after an OK changes the ratio in
            // force at once.
            double& inForce = MemberBars.Options.WebSteelRatio;
            // The ratio in force is narrowed to float before the comparison, because 0.0015 as a
            // double and as a float can differ in the last digits and would offer a ratio that
            // already applies. With 0.0025 in force the question appears; with 0.0015 in force it
            // does not.
            if (ratio < static_cast<float>(inForce) && run.SummaryMode == 1 && in.RiskyBuildingCheck == 0) {
                // The sign is replaced for the message box only, after the report line was added.
                // Its length is taken from the string because it can occupy more than one byte.
                const std::size_t at = size.find("È");
                if (at != std::string::npos) size.replace(at, std::string("È").size(), ">");
                // The state is 1 from the question on and becomes 2 only with an OK, so a
                // cancelled offer leaves it at 1.
                MainEvents.WebRatioState = 1;
                const int answer = gui::MsgBox("Ag/Ap>0.002, Vt/Ag<0.5·fctd" + clause + "\r" + ReliefText(in.NewCodeFlag) + size,
                                               gui::vbOKCancel,
                                               LangText("Perde pursantaj kontrolu", "ShearWall persentage check"));
                if (answer == gui::vbOK) {
                    // The ratio goes both to the options in use and to the saved option; changing
                    // only one would let them disagree. After a cancel both keep their values, but
                    // the relief itself still stands.
                    inForce = ratio;
                    model::Options.Value[13][6] = ratio;  // option 13.6, saved with the options
                    // The re-design with the reduced ratio runs after the report.
                    run.RedesignMask = 4;
                    MainEvents.WebRatioState = 2;
                    ResultFileStamp();
                    flags |= ReducedWebRatioDesignFlag;
                }
            }
            model::WriteProjectFlags(flags);
            if (run.SummaryMode == 1 && rt::Files.IsOpen(SummaryFileNumber))
                rt::Print(SummaryFileNumber, ReliefText(in.NewCodeFlag));
        } else {
            const std::string size = code == 6 ? " bwÈ25cm, h/16" : " bwÈ20cm, h/15";
            out.AddItem("  " + clause +
                        LangText(" koşulu sağlanmadığı için, Perde gövde pursantajı en az 0.0025 alınmalıdır. ",
                                 " condition not satisfied. ShearWall web percentage 0.0025 must be. ") +
                        size);
        }
    }
    // Only a relief that holds is written into the flags word; otherwise the
    // relief record keeps the value it holds, as the report summary reads it.
    if (relief) WallWebRelief.ReliefValue = 1.0;
    else WallWebRelief.ReliefValue = StoredReliefValue(in);
    // Runs in either case. When the relief does not hold it writes back the value just read, or
    // creates the record with 0 if the file ended before it.
    StoreReliefRecord(in, WallWebRelief.ReliefValue);
}

}  // namespace virmon
