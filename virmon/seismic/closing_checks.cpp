// The last sections of the seismic report: the weak-storey (B1) check by the
// effective shear areas of the storeys with its behaviour-factor advice, the
// orthogonal-combination (A4) note with the shear walls standing on beams,
// then the wall-carried load check, the basement rigidity check and the
// basement shear-wall check of a building with a rigid basement.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "engineering/seismic/seismic_formulas.h"
#include "engineering/seismic/weak_storey.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "model/results/walls_on_beams.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/seismic/seismic_report.h"
#include "virmon/seismic/storey_seismic_forces.h"
#include "virmon/seismic/wall_carried_loads.h"
#include "virmon/seismic/wall_share_totals.h"
#include "model/settings/option_flags.h"

using common::FieldNum;
using common::FormatNum;
using common::LangText;

namespace virmon {

// Kept between reports: LastProposal is the reduced R that the previous advice wrote into the
// arrangement table. BehaviourFactorAdvice compares the table with it to tell its own earlier
// proposal from an R that was set elsewhere.
WeakStoreyAdviceState WeakStoreyAdvice;

namespace {

// The texts differ in length; the table row pads them with blanks and cuts at 14 characters, so a
// longer wording loses its end there.
std::string Explanation(engineering::WeakStoreyKind kind) {
    switch (kind) {
        case engineering::WeakStoreyKind::BadlyIrregular:
            return LangText(" < .6 Düzensiz, Düzenli koşula getirin", " < .6 Irregular; Modify to make regular");
        case engineering::WeakStoreyKind::Irregular: return LangText(" < .8 Düzensiz", " < .8 Irregular");
        case engineering::WeakStoreyKind::Regular: return LangText("    Düzenli", "    Regular");
        case engineering::WeakStoreyKind::TopStorey: return LangText("    üst kat", "    top sto");
        case engineering::WeakStoreyKind::Basement: return LangText("    bodrum kat", "    basement  ");
    }
    return {};
}

// The advice line goes to the list and, in summary mode, to the summary file.
void AdviceLine(ReportLines& out, const std::string& line) {
    out.AddItem(line);
    SummaryLine(line);
}

// A reduced behaviour factor 1.25·η·R, to two decimals (halves to even).
float ReducedR(double eta, double r) { return static_cast<float>(std::nearbyint(125 * eta * r) / 100); }

// Works on η strictly between 0.6 and 0.8 and on new buildings. If the base factors exceed the
// analysis factors in both directions, it reports that reduction and changes nothing; otherwise it
// prints a proposal and stores it in the arrangement table. The factor 1.25·η reaches 1 at η =
// 0.8, where no reduction would be left; η = 0.7 with R = 8 gives 7.
void BehaviourFactorAdvice(ReportLines& out, const SeismicReportInputs& in, double eta) {
    if (!(eta > 0.6 && eta < 0.8) || in.ExistingBuilding != 0) return;
    const float rx0 = static_cast<float>(in.BaseRx), ry0 = static_cast<float>(in.BaseRy);
    // Both directions must lie below their base factor. If just one has been reduced, control
    // falls through to the proposal part.
    if (rx0 > in.Rx && ry0 > in.Ry) {
        // The analysis already ran with the reduced factors.
        const std::string tail = LangText(" olarak çözüldü", " to be solved  ");
        if (in.Rx == in.Ry) {
            out.AddItem(LangText("    nci < .8 Duzensiz; R=", "    nci < .8 Irregular; R=") + rt::Str(rx0) + " > R=" +
                        rt::Str(in.Rx) + tail);
        } else {
            out.AddItem(LangText("    nci < .8 Duzensiz; Rx=", "    nci < .8 Irregular; Rx=") + rt::Str(rx0) + " > Rx=" +
                        rt::Str(in.Rx) + tail);
            out.AddItem(LangText("    nci < .8 Duzensiz; Ry=", "    nci < .8 Irregular; Ry=") + rt::Str(ry0) + " > Ry=" +
                        rt::Str(in.Ry) + tail);
        }
        return;
    }
    BehaviourArrangementState& a = BehaviourArrangement;
    // A reference into the shared table, so the assignments below change the arrangement itself
    // and not a local copy.
    float& buildingR = a.Table[0][1];       // the arranged R of the building
    const float firstProposal = a.Table[1][2];
    const std::string tail = LangText(" olarak çözün", " to be solve ");
    double r = in.Rx;
    if (in.Rx == in.Ry) {
        // An empty building R is filled from the first proposal, provided list button mode 1 is
        // on, the mode this function sets when it offers the button. The value filled in can then
        // serve as the base for the reduction below.
        if (buildingR == 0 && firstProposal > 0 && a.ListButtonMode == 1) buildingR = firstProposal;
        // An arranged R below the analysis R is the one reduced; the
        // proposal of an earlier report is not, or every report would
        // reduce it again.
        const bool ownProposal = WeakStoreyAdvice.LastProposal > 0 && buildingR == WeakStoreyAdvice.LastProposal;
        // The arranged R must be clearly lower, by about 5 percent, before it replaces the
        // analysis R: against 8, a value of 7.5 counts (7.875) and 7.7 does not (8.085). With η =
        // 0.7 and R = 8 the first report stores 7; the next finds 7 equal to LastProposal and
        // proposes 7 again instead of about 6.1.
        if (buildingR > 0 && 1.05 * buildingR < in.Rx && !ownProposal) r = buildingR;
        AdviceLine(out, LangText("    nci < .8 Duzensiz; R=1.25 x nci x R=", "    nci < .8 Irregular.; R=1.25 x nci x R=") +
                            rt::Str(ReducedR(eta, r)) + tail);
    } else {
        AdviceLine(out, LangText("    nci < .8 Duzensiz; Rx=1.25 x nci x Rx=", "    nci < .8 Irregular; Rx=1.25 x nci x Rx=") +
                            rt::Str(ReducedR(eta, in.Rx)) + tail);
        AdviceLine(out, LangText("    nci < .8 Duzensiz; Ry=1.25 x nci x Ry=", "    nci < .8 Irregular; Ry=1.25 x nci x Ry=") +
                            rt::Str(ReducedR(eta, in.Ry)) + tail);
        // The table holds one R for the building, so with unequal directions the smaller one is
        // reduced and stored, although both lines have been printed.
        r = std::min(in.Rx, in.Ry);
    }
    // Stored first and then copied to LastProposal from the table, so that the exact equality test
    // of the next report compares identical values.
    buildingR = ReducedR(eta, r);
    // Copied from the table after the store, so that the exact equality test of the next report
    // compares identical values.
    WeakStoreyAdvice.LastProposal = buildingR;
    // The button is offered when no base factors are given or when they equal the analysis
    // factors. In the remaining cases the proposal is stored but the button keeps its present
    // caption, mode and visibility.
    if ((rx0 == 0 && ry0 == 0) || (rx0 == in.Rx && ry0 == in.Ry)) {
        a.ButtonCaption = LangText("R davranis duzenlemesi", "R behavior factor arrangement");
        a.ListButtonMode = 1;
        a.ButtonVisible = true;
    }
}

// Writes the heading by code, then what was done about the combination, then the walls on beams.
// Codes 4 and 7 get neither the heading nor the line for a zero marker, but a nonzero marker still
// brings them the lines further down.
void A4Notes(ReportLines& out, const SeismicReportInputs& in) {
    const int code = in.SeismicCode;
    const bool silent = code == 4 || code == 7;
    out.AddItem("");
    if (!silent) {
        if (code == 3) out.AddItem(LangText("    UBC97 (1631.1) düzensizliği (A4):", "    UBC97 (1631.1) irregularity (A4):"));
        else if (code == 1) out.AddItem(LangText("    TDY A4 düzensizliği :", "    TDY A4 irregularity :"));
        else out.AddItem("    Ba=Bax+0.3×Bay, Ba=0.3×Bax+Bay :");
    }
    const std::string notDone =
        LangText("    Ba=Bax+0.3×Bay, Ba=0.3×Bax+Bay yapılmamıştır.", "    Ba=Bax+0.3×Bay, Ba=0.3×Bax+Bay not calculated.");
    // A zero marker ends the notes here, so the list of walls on beams comes with a nonzero marker
    // alone.
    if (in.A4Marker == 0) {
        if (!silent)
            out.AddItem(code == 1 ? LangText("    A4 düzensizliği bulunmamıştır.", "    A4 irregularity not found. ") : notDone);
        return;
    }
    // The option bits matter for codes other than 1; code 1 prints its own sentence without
    // looking at them.
    const int bits = in.OrthogonalOptions;
    if (code == 1) {
        out.AddItem(LangText("    A4 düzensizliği bulunmuş ve A4 düzensizliği olan kolonlarda B=Bax+0.3Bay düzeltmesi yapılmıştır.",
                             "    A4 irregularity found and modified by using  Ba=Bax+0.30" + std::string(40, ' ')));
    } else if (bits == 0) {
        out.AddItem(notDone);
    } else {
        // The option for every member overrides the two narrower ones, so beams and columns are
        // then both named, whatever the skewed-member bits say.
        const bool every = model::OrthogonalEffectOnEveryMember(bits);
        const bool beams = model::OrthogonalEffectOnSkewedBeams(bits) || every;
        const bool columns = model::OrthogonalEffectOnSkewedVerticals(bits, model::RectangularNodeKind) || every;
        std::string members = beams ? LangText("Kirişlerde", "Beams ") : "";
        if (columns) members += (beams ? ", " : "") + LangText("Kolonlarda", "Columns   ");
        out.AddItem("    " + members +
                    LangText("; (Ba=Bax+0.3×Bay, Ba=0.3×Bax+Bay) düzeltmesi yapılmıştır.",
                             "; (Ba=Bax+0.3×Bay, Ba=0.3×Bax+Bay) calculated."));
    }
    std::string list;
    for (const long x : model::ShearWallsOnBeams()) {
        // An index above the end of the column table is listed with number 0, so the table is not
        // read past its end.
        const long number = x <= decltype(model::Model.ColumnTable)::Upper ? model::Model.ColumnTable[x].Number : 0;
        list += (list.empty() ? "" : ",") + common::ElementLetter("S") + std::to_string(number);
    }
    if (!list.empty()) {
        out.AddItem("");
        out.AddItem("    " + list +
                    LangText(" PERDESI, KIRIS USTUNE OTURAMAZ (TDY-2.3.2.4)", " SHEARWALL DON'T ON BEAM   (TDY-2.3.2.4)"));
    }
}

}  // namespace

// Takes the column and wall areas per storey that ColumnBaseCheck left in StoreyForces, so that
// pass must have run before. The rows go through the infill areas and the coefficients, are
// printed, and the smallest coefficient then decides between the behaviour-factor advice and a
// summary line.
void ReportVerticalIrregularity(ReportLines& out, const SeismicReportInputs& in) {
    const std::string vertical =
        LangText("    DÜŞEY DOĞRULTUDAKİ DÜZENSİZLİKLERİN KONTROLU", "    VERTICAL IRREGULARITY CHECK");
    std::string title;
    if (in.SeismicCode == 8) title = "    IBC 2015-1613/ASCE7 12.8.6 " + vertical;
    else if (in.SeismicCode == 9) title = "    ASCE7 12.8.6 " + vertical;
    else if (in.SeismicCode == 3)
        title = LangText("    UBC97-(1629.9.1) DÜŞEY DOĞRULTUDAKİ DÜZENSİZLİKLERİN KONTROLU",
                         "    UBC97-(1629.9.1) VERTICAL IRREGULARITY CHECK");
    else
        title = LangText("    B1-DÜŞEY DOĞRULTUDAKİ DÜZENSİZLİKLERİN KONTROLU", "    B1-VERTICAL IRREGULARITY CHECK");
    out.AddItem(title, 1);
    out.AddItem("   ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿");
    out.AddItem(LangText(
        "   ¡  Kat ¡    Aw   ¡   Agx  ¡   Agy  ¡   Akx  ¡   Aky  ¡ ä Aex  ¡ ä Aey  ¡  ncix  ¡  nciy  ¡   AÇIKLAMA   ¡",
        "   ¡ Story¡    Aw   ¡   Agx  ¡   Agy  ¡   Akx  ¡   Aky  ¡ ä Aex  ¡ ä Aey  ¡  ncix  ¡  nciy  ¡ EXPLANATION  ¡"));
    out.AddItem("   ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄ´");
    // The level array ends at index 100, so the storey count is limited to it. With no storeys the
    // table consists of its heading and frame.
    const long n = std::clamp(in.StoreyCount, 0, 100);
    const StoreyForceWork& w = StoreyForces;
    // Entry 0 stays unused so that a row's index is its storey number.
    std::vector<engineering::WeakStoreyRow> rows(static_cast<std::size_t>(n) + 1);
    std::vector<float> levels(101);
    for (long s = 0; s <= 100; ++s) levels[static_cast<std::size_t>(s)] = in.StoreyLevel[s];
    for (long s = 1; s <= n; ++s) {
        const auto si = static_cast<std::size_t>(s);
        rows[si].Aw = w.RowColumnArea[si];
        rows[si].Agx = w.RowWallAreaX[si];
        rows[si].Agy = w.RowWallAreaY[si];
    }
    // Must come before the next call, which takes the rows over by move. From there on weak.Rows
    // is the one to read.
    engineering::InfillWallAreas(model::Model, levels, rows);
    const engineering::WeakStoreys weak = engineering::WeakStoreyCoefficients(std::move(rows), levels, in.RigidBaseX, in.RigidBaseY);
    // Printed from the top storey down, so that the table stands like the building.
    for (long s = n; s >= 1; --s) {
        const engineering::WeakStoreyRow& r = weak.Rows[static_cast<std::size_t>(s)];
        out.AddItem("   ¡" + FieldNum(s, 6, 0) + "¡" + FieldNum(r.Aw, 9, 2) + "¡" + FieldNum(r.Agx, 8, 2) + "¡" +
                    FieldNum(r.Agy, 8, 2) + "¡" + FieldNum(r.Akx, 8, 2) + "¡" + FieldNum(r.Aky, 8, 2) + "¡" +
                    FieldNum(r.SumX, 8, 2) + "¡" + FieldNum(r.SumY, 8, 2) + "¡" + FieldNum(r.NciX, 8, 2) + "¡" +
                    FieldNum(r.NciY, 8, 2) + "¡" + rt::Left(Explanation(r.Kind) + std::string(9, ' '), 14) + "¡");
    }
    out.AddItem("   ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÙ");
    const double eta = weak.Smallest;
    if (eta > 0.6 && eta < 0.8) {
        BehaviourFactorAdvice(out, in, eta);
    } else if (eta < 0.6 && n >= 2 && in.ExistingBuilding == 0 && ReportRun.SummaryMode == 1) {
        // Below 0.6 no reduced R is proposed. The finding goes to the summary alone, since the
        // table row above already carries its explanation in the report.
        SummaryLine("B1 düşey doğrultu düzensizliği = " + FormatNum(eta, "0.00#") + " < 0.6 " +
                    LangText("Düzensiz", "Irregular"));
    }
    A4Notes(out, in);
}

// Leaves without a line when neither direction has a rigid base of 0.2 m, when a base storey has
// no area, or when the code is neither 1 nor 5. The tests stand before the heading, so no empty
// section is printed.
void ReportBasementShearWalls(ReportLines& out, const SeismicReportInputs& in) {
    if (!(in.RigidBaseX >= 0.2f) && !(in.RigidBaseY >= 0.2f)) return;
    const model::SeismicResultsState& s = model::SeismicResults;
    const SeismicReportRun& r = ReportRun;
    // The seismic base row of a direction: the highest row standing below
    // the rigid-base level + 0.5 m.
    const auto baseRow = [&s](float base) {
        // Row 0 means that nothing was found. With a base at 3.0 m the limit is 3.5 m, so of rows
        // at 0, 3.0 and 6.0 m the one at 3.0 is taken; of two rows at the same level the first
        // stays.
        int row = 0;
        for (int d = 1; d <= s.DiaphragmCount; ++d)
            if (s.DiaphragmLevel[d] < static_cast<double>(base) + 0.5 &&
                (row == 0 || s.DiaphragmLevel[d] > s.DiaphragmLevel[row]))
                row = d;
        return row;
    };
    const int rowX = baseRow(in.RigidBaseX), rowY = baseRow(in.RigidBaseY);
    // Adds up the rows that share the storey of the given one, since a storey may be split into
    // several diaphragms. Row 0, meaning that no row was found, gives an area of 0.
    const auto storeyArea = [&s](int row) {
        double area = 0;
        if (row == 0) return area;
        for (int d = 1; d <= s.DiaphragmCount; ++d)
            if (s.DiaphragmStorey[d] == s.DiaphragmStorey[row]) area += s.StoreyArea[d];
        return area;
    };
    double ax = storeyArea(rowX), ay = storeyArea(rowY);
    if (s.StoreyArea[1] == 0) return;  // no ".MASS" areas
    // Besides skipping a storey that was not found, this keeps the ratio below from dividing by
    // zero.
    if (ax == 0 || ay == 0) return;
    if (in.SeismicCode != 1 && in.SeismicCode != 5) return;
    const double fctd = engineering::WallTensileStrength(in.ConcreteClass);
    const double awx = r.StoreyForces.BasementWallAreaX, awy = r.StoreyForces.BasementWallAreaY;
    // Compared in the analysis unit (t); printed in the project's.
    const double fx = r.DesignX + r.BasementDesignX, fy = r.DesignY + r.BasementDesignY;
    out.AddItem("");
    out.AddItem(LangText("    BODRUM PERDESİ DEPREM KONTROLU", "    BASEMENT SHEAR WALL SEISMIC CHECK"), 12);
    std::string area = LangText("    BODRUM BİNA ALANI=", "    BASEMENT STORY AREA=") + FormatNum(ax, "####0.##");
    // The second area appears when the two directions have different base rows; with one common
    // row it would repeat the first.
    if (rowX != rowY) area += "/" + FormatNum(ay, "####0.##");
    out.AddItem(area + " m²     fctd=" + FormatNum(fctd, "####.##") + " t/m²");
    const auto ratioLine = [&](const std::string& head, double aw, double a) {
        // The ratio passes from 0.02 upward: 9 m² of wall on 300 m² gives 0.03 and passes, 4.5 m²
        // gives 0.015 and fails.
        const double ratio = aw / a;
        out.AddItem(head + FormatNum(aw, "####0.##") + "m²/" + FormatNum(a, "###0.##") + "m²= " + FormatNum(ratio, "#.####") +
                    (ratio >= 0.02 ? " > 0.02 " + r.PassMark : " < 0.02 " + r.FailMark));
    };
    // A direction gets its lines when its own rigid base exceeds 0.2 m, so a building that is
    // rigid in X alone shows no Y lines.
    if (in.RigidBaseX > 0.2f)
        ratioLine(LangText("    X yönü bodrum perde oranı=", "    X  dir. basement shear wall ratio="), awx, ax);
    if (in.RigidBaseY > 0.2f)
        ratioLine(LangText("    Y yönü bodrum perde oranı=", "    Y dir. basement shear wall ratio="), awy, ay);
    const auto shearLine = [&](const std::string& head, double aw, double force) {
        // With fctd = 100 t/m² and 8 m² of wall the capacity is 400 t. The test that follows is
        // strict, so a force of exactly 400 t fails.
        const double capacity = 0.5 * fctd * aw;
        const bool holds = capacity > force;
        out.AddItem(head + FormatNum(fctd, "###0.##") + " " + FormatNum(aw, "###0.##") + "=" + FormatNum(capacity, "####0.##") +
                    " t " + (holds ? "> " : "< ") + FormatNum(in.ForceUnit * force, "####0.##") +
                    (holds ? r.PassMark : r.FailMark));
    };
    if (in.RigidBaseX > 0.2f)
        shearLine(LangText("    X yönü kesme kontrolu= 0.5 fctd Awx = 0.5 ", "    X dir. shear  check  = 0.5 fctd Awx = 0.5 "),
                  awx, fx);
    if (in.RigidBaseY > 0.2f)
        shearLine(LangText("    Y yönü kesme kontrolu= 0.5 fctd Awy = 0.5 ", "    Y dir. shear  check  = 0.5 fctd Awy = 0.5 "),
                  awy, fy);
}

// The order of the calls is the order of the sections in the report. The callers' conditions are
// not needed here, as the basement wall section itself decides whether it applies.
void ReportClosingChecks(ReportLines& out, const SeismicReportInputs& in) {
    out.AddItem("");
    ReportVerticalIrregularity(out, in);
    ReportWallCarriedLoads(out, in);
    ReportBasementRigidity(out, in);
    ReportBasementShearWalls(out, in);
}

}  // namespace virmon
