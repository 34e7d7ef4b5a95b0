// The later sections of the irregularity checks: the weak-storey (B1)
// table with the infill wall areas, the A4 combination note with the shear
// walls standing on beams, and the check of buildings whose seismic loads
// the structural walls carry alone.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/seismic/report_table.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/chapters/seismic/seismic_report.h"
#include "dralip/chapters/seismic/structural_system_checks.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "engineering/seismic/seismic_formulas.h"
#include "engineering/seismic/wall_carried_shears.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/results/storey_mass.h"
#include "model/results/walls_on_beams.h"
#include "model/settings/options_file.h"
#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "model/settings/option_flags.h"

namespace dralip::seismic {

using common::LangText;

namespace {

// The levels are copied for storeys 0 to 100 whatever the storey count, so position and storey
// number agree for each storey that the clamps to 100 in this file let through.
std::vector<float> StoreyLevels(const ReportValues& v) {
    std::vector<float> levels(101);
    for (long s = 0; s <= 100; ++s) levels[static_cast<std::size_t>(s)] = v.Storey(s);
    return levels;
}

// The storeys' wall areas, the rows' design forces and the shears of the
// members standing on the foundation, each row taking those of the row it
// links to above.
engineering::WallCarriedInputs WallCarriedInputsOf(const ReportValues& v, long top, float base, double fctd) {
    const model::SeismicResultsState& sr = model::SeismicResults;
    engineering::WallCarriedInputs in;
    // The count is limited to 100 to bound the reads from the system tables. The loop below starts
    // at storey 0, whose entry keeps the position in each list equal to the storey number.
    in.Storeys = std::clamp(v.StoreyCount, 0, 100);
    in.TopStorey = static_cast<int32_t>(top);
    in.BaseLevel = base;
    in.Fctd = fctd;
    for (long s = 0; s <= in.Storeys; ++s) {
        const std::size_t i = static_cast<std::size_t>(s);
        in.StoreyLevel.push_back(v.Storey(s));
        in.WallAreaX.push_back(SystemTables.WallAreaX[i]);
        in.EndZoneAreaX.push_back(SystemTables.EndZoneAreaX[i]);
        in.WallAreaY.push_back(SystemTables.WallAreaY[i]);
        in.EndZoneAreaY.push_back(SystemTables.EndZoneAreaY[i]);
    }
    // Rows are limited to the size of the result tables, and entry 0 again keeps list position and
    // row number equal. The row lists run in parallel, so each pass must add one entry to each of
    // them.
    const long rows = std::clamp<long>(sr.DiaphragmCount, 0, model::MaxDiaphragmRows);
    // The member shear tables can be shorter than the row count; a row past their end counts with
    // a shear of 0 instead of reading outside the vector.
    const auto shear = [](const std::vector<double>& t, long d) { return d < static_cast<long>(t.size()) ? t[static_cast<std::size_t>(d)] : 0.0; };
    for (long d = 0; d <= rows; ++d) {
        in.RowStorey.push_back(sr.DiaphragmStorey[d]);
        in.RowLink.push_back(sr.DiaphragmLinkB[d]);
        in.RowForceX.push_back(sr.DesignForceX[d]);
        in.RowForceY.push_back(sr.DesignForceY[d]);
        in.RowShearX.push_back(shear(SystemTables.MemberShearX, d));
        in.RowShearY.push_back(shear(SystemTables.MemberShearY, d));
    }
    return in;
}

}  // namespace

void InfillWallAreas(const ReportValues& v, std::vector<WeakStoreyRow>& rows) {
    engineering::InfillWallAreas(model::Model, StoreyLevels(v), rows);
}

WeakStoreys WeakStoreyCoefficients(const ReportValues& v, std::vector<WeakStoreyRow> rows) {
    // The rows are taken by value and moved on, so a caller that is done with its own list can
    // move it in. The calculation classifies each storey by a kind, and the wording in the report
    // language is attached here from that kind.
    WeakStoreys out = engineering::WeakStoreyCoefficients(std::move(rows), StoreyLevels(v), v.BaseLevelX, v.BaseLevelY);
    for (WeakStoreyRow& r : out.Rows) {
        switch (r.Kind) {
            case engineering::WeakStoreyKind::BadlyIrregular:
                r.Explanation = LangText(" < .6 Düzensiz, Düzenli koşula getirin", " < .6 Irregular; Modify to make regular");
                break;
            case engineering::WeakStoreyKind::Irregular: r.Explanation = LangText(" < .8 Düzensiz", " < .8 Irregular") + FailMark; break;
            case engineering::WeakStoreyKind::Regular: r.Explanation = LangText("    Düzenli", "    Regular") + OkMark; break;
            case engineering::WeakStoreyKind::TopStorey: r.Explanation = LangText("    üst kat", "    top sto") + OkMark; break;
            case engineering::WeakStoreyKind::Basement: r.Explanation = LangText("    bodrum kat", "    basement  ") + OkMark; break;
        }
    }
    return out;
}

std::vector<std::string> WeakStoreyNote(const ReportValues& v, double m, float systemRx, float systemRy, int fourFifths) {
    std::vector<std::string> lines;
    // Only a smallest coefficient strictly between 0.6 and 0.8, with Retrofit 0, yields a note. In
    // other cases, the two bounds included, the list is empty and the caller prints nothing.
    if (!(m > 0.6 && m < 0.8) || v.Retrofit != 0) return lines;
    // A system factor of 0 or less is replaced by the R in use. The test below then finds no
    // reduction, and the lines asking for a new solution follow. A system R of 8 against 6 in use,
    // in both directions, reports 8 > 6 with the OK mark.
    const float sx = systemRx > 0 ? systemRx : v.Rx, sy = systemRy > 0 ? systemRy : v.Ry;
    if (v.Rx < sx && v.Ry < sy) {
        const std::string tail = LangText(" olarak çözüldü", " to be solved  ") + OkMark;
        if (v.Rx != v.Ry) {
            lines.push_back(LangText("    nci < .8 Duzensiz; Rx=", "    nci < .8 Irregular; Rx=") + rt::Str(sx) + " > Rx=" + rt::Str(v.Rx) + tail);
            lines.push_back(LangText("    nci < .8 Duzensiz; Ry=", "    nci < .8 Irregular; Ry=") + rt::Str(sy) + " > Ry=" + rt::Str(v.Ry) + tail);
        } else {
            lines.push_back(LangText("    nci < .8 Duzensiz; R=", "    nci < .8 Irregular; R=") + rt::Str(sx) + " > R=" + rt::Str(v.Rx) + tail);
        }
        return lines;
    }
    // This is 1.25·m·R rounded to two decimals. For m = 0.71 and R = 7 the product 125·0.71·7 =
    // 621.25 is rounded to 621 and shown as 6.21. As m lies between 0.6 and 0.8 here, 1.25·m lies
    // between 0.75 and 1, so R is lowered.
    const auto value = [&](double r) { return std::nearbyint(125 * m * r) / 100; };
    const std::string tail = LangText(" olarak çözün", " to be solve ") + FailMark;
    if (v.Rx == v.Ry) {
        // The flag takes four fifths of R before the coefficient is applied: R = 7 becomes 5.6,
        // and m = 0.7 then gives 4.9.
        const double r = fourFifths == 1 ? 0.8 * v.Rx : v.Rx;
        lines.push_back(LangText("    nci < .8 Duzensiz; R=1.25 x nci x R=", "    nci < .8 Irregular.; R=1.25 x nci x R=") + rt::Str(value(r)) + tail);
    } else {
        lines.push_back(LangText("    nci < .8 Duzensiz; R=1.25 x nci x Rx=", "    nci < .8 Irregular; R=1.25 x nci x Rx=") + rt::Str(value(v.Rx)) + tail);
        lines.push_back(LangText("    nci < .8 Duzensiz; R=1.25 x nci x Ry=", "    nci < .8 Irregular; R=1.25 x nci x Ry=") + rt::Str(value(v.Ry)) + tail);
    }
    return lines;
}

void PrintWeakStoreyTable(const ReportValues& v) {
    RoomFor(3.0 * v.Rows + 25, 5);
    std::string title;
    const std::string vertical = LangText("    DÜŞEY DOĞRULTUDAKİ DÜZENSİZLİKLERİN KONTROLU", "    VERTICAL IRREGULARITY CHECK");
    if (v.Code == 8) title = "    IBC 2015-1613/ASCE7 12.8.6 " + vertical;
    else if (v.Code == 9) title = "    ASCE7 12.8.6 " + vertical;
    else if (v.Code == 3) title = LangText("    UBC97-(1629.9.1) Düşey doğrultudaki düzensizliklerinin kontrolu", "    UBC97-(1629.9.1) Vertical irregularity check                   ");
    else title = LangText("    B1-Düşey doğrultudaki düzensizliklerinin kontrolu", "    B1-Vertical irregularity check");
    Line(PrintableText(title), 8, 1);
    const long n = std::clamp(v.StoreyCount, 0, 100);
    // One entry more than there are storeys lets the storey number serve as the index; entry 0 is
    // not filled by the loop and not printed.
    std::vector<WeakStoreyRow> rows(static_cast<std::size_t>(n) + 1);
    for (long s = 1; s <= n; ++s) {
        WeakStoreyRow& r = rows[static_cast<std::size_t>(s)];
        r.Aw = SystemTables.ColumnArea[static_cast<std::size_t>(s)];
        r.Agx = SystemTables.WallAreaX[static_cast<std::size_t>(s)];
        r.Agy = SystemTables.WallAreaY[static_cast<std::size_t>(s)];
    }
    // The order matters: the column and wall areas are set first, the infill step then works on
    // the same rows in place, and last the rows are moved into the coefficient calculation. After
    // that move only w.Rows may be read.
    InfillWallAreas(v, rows);
    const WeakStoreys w = WeakStoreyCoefficients(v, std::move(rows));
    StoreyTable t;
    t.Head = {"   ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿",
              Converted(LangText("   ¡  Kat ¡    Aw   ¡   Agx  ¡   Agy  ¡   Akx  ¡   Aky  ¡ ä Aex  ¡ ä Aey  ¡  ncix  ¡  nciy  ¡   AÇIKLAMA   ¡",
                                 "   ¡ Story¡    Aw   ¡   Agx  ¡   Agy  ¡   Akx  ¡   Aky  ¡ ä Aex  ¡ ä Aey  ¡  ncix  ¡  nciy  ¡ EXPLANATION  ¡")),
              "   ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄ´"};
    t.Bottom = "   ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÙ";
    for (const std::string& h : t.Head) Line(h);
    for (long s = n; s >= 1; --s) {
        const WeakStoreyRow& r = w.Rows[static_cast<std::size_t>(s)];
        // The widths follow the frame drawn above: 6, 9, eight columns of 8, then 14. Nine blanks
        // are added before the explanation is cut to 14, so that a short text still fills its cell
        // up to the border.
        Line(Converted("   ¡" + FieldNum(s, 6, 0) + "¡" + FieldNum(r.Aw, 9, 2) + "¡" + FieldNum(r.Agx, 8, 2) + "¡" + FieldNum(r.Agy, 8, 2) + "¡" +
                       FieldNum(r.Akx, 8, 2) + "¡" + FieldNum(r.Aky, 8, 2) + "¡" + FieldNum(r.SumX, 8, 2) + "¡" + FieldNum(r.SumY, 8, 2) + "¡" +
                       FieldNum(r.NciX, 8, 2) + "¡" + FieldNum(r.NciY, 8, 2) + "¡" + rt::Left(r.Explanation + std::string(9, ' '), 14) + "¡"));
    }
    Line(t.Bottom);
    for (const std::string& l : WeakStoreyNote(v, w.Smallest, SystemTables.SystemRx, SystemTables.SystemRy, SystemTables.FourFifthsRFlag))
        Line(PrintableText(l));
    Engine.LineY += 3;
    WriteTextLine("");
}

void PrintA4Notes(const ReportValues& v) {
    if (Engine.UsablePageHeight - 25 < Engine.LineY) PrintPageHeader(1);
    // For codes 4 and 7 the heading and the note that nothing was found or done are left out. A
    // correction that was found is still reported by the lines further down.
    const bool silent = v.Code == 4 || v.Code == 7;
    if (!silent) {
        if (v.Code == 3) Line(PrintableText(LangText("    UBC97 (1631.1) düzensizliği (A4):", "    UBC97 (1631.1) irregularity (A4):")));
        else if (v.Code == 1) Line(PrintableText(LangText("    TDY A4 düzensizliği :", "    TDY A4 irregularity :")));
        else Line(PrintableText("    Ba=Bax+0.3×Bay, Ba=0.3×Bax+Bay :"));
    }
    const int option = ReportInputs.A4CorrectionOption;
    const std::string notDone = LangText("    Ba=Bax+0.3×Bay, Ba=0.3×Bax+Bay yapılmamıştır.", "    Ba=Bax+0.3×Bay, Ba=0.3×Bax+Bay not calculated.");
    if (ReportInputs.A4CorrectionFound == 0) {
        if (!silent)
            Line(PrintableText(v.Code == 1 ? LangText("    A4 düzensizliği bulunmamıştır.", "    A4 irregularity not found.    ") + OkMark : notDone));
        return;
    }
    std::string line;
    // Code 1 has one fixed sentence and ignores the option. For the other codes an option of 0
    // prints the not-calculated note even though the found flag is set.
    if (v.Code == 1) {
        line = LangText("    A4 düzensizliği bulunmuş ve A4 düzensizliği olan kolonlarda B=Bax+0.3Bay düzeltmesi yapılmıştır.",
                        "    A4 irregularity found and modified by using  Ba=Bax+0.30                                        ");
    } else if (option == 0) {
        line = notDone;
    } else {
        // An option that covers every member implies both groups, so it is joined to each test.
        // With both groups the line names beams, a comma and columns; with columns alone the comma
        // is dropped.
        const bool every = model::OrthogonalEffectOnEveryMember(option);
        const bool beams = model::OrthogonalEffectOnSkewedBeams(option) || every;
        const bool columns = model::OrthogonalEffectOnSkewedVerticals(option, model::RectangularNodeKind) || every;
        std::string members = beams ? LangText("Kirişlerde", "Beams     ") : "";
        if (columns) members += (beams ? ", " : "") + LangText("Kolonlarda", "Columns   ");
        line = "    " + members + LangText("; (Ba=Bax+0.3×Bay, Ba=0.3×Bax+Bay) düzeltmesi yapılmıştır.", "; (Ba=Bax+0.3×Bay, Ba=0.3×Bax+Bay) calculated.            ");
    }
    Line(PrintableText(line));
    // Shear walls standing on beams: a wall panel above the base without a
    // member below whose lower joint no other member reaches from above.
    std::string list = "    ";
    int listed = 0;
    for (const long x : model::ShearWallsOnBeams()) {
        // An index beyond the upper bound of the column table is listed with number 0 instead of
        // being looked up. Walls numbered 12 and 15 are joined by one comma, because the counter
        // is still 0 for the first.
        const long number = x <= decltype(model::Model.ColumnTable)::Upper ? model::Model.ColumnTable[x].Number : 0;
        list += std::string(listed++ > 0 ? "," : "") + common::ElementLetter("S") + rt::LTrim(std::to_string(number));
    }
    if (listed > 0) {
        Engine.LineY += 3;
        Line(Converted(list + LangText(" PERDESI, KIRIS USTUNE OTURAMAZ (TDY-2.3.2.4)", " SHEARWALL DON'T ON BEAM   (TDY-2.3.2.4)")));
    }
}

// Returns true only when the table was printed. It needs the plan areas from the project's mass
// file and the wall areas in SystemTables; if the totals of either are 0, the section is left out
// without a message.
bool PrintWallCarriedLoadsCheck(const ReportValues& v, const SeismicReportRun& run) {
    const long n = v.Rows;
    // Where the base levels in X and Y differ, the lower one counts, so a storey above either of
    // them is included in the sums.
    const float base = std::min(v.BaseLevelX, v.BaseLevelY);
    const std::string massPath = model::Paths.ProjectBasePath + ".MASS";
    std::vector<model::StoreyMassRow> mass;
    double plan = 0;
    // Neither a missing mass file nor a VbError while reading it stops the report. Both leave the
    // list empty, the plan area stays 0 and the gate below ends the check.
    if (rt::FileExists(massPath)) {
        try {
            mass = model::ReadStoreyMassFile(massPath, n);
        } catch (const rt::VbError&) {
            mass.clear();
        }
    }
    // Entry k of the list belongs to table row k + 1, as the rows are counted from 1. Rows at or
    // below the base add no area.
    for (std::size_t k = 0; k < mass.size(); ++k)
        if (model::SeismicResults.DiaphragmLevel[static_cast<long>(k + 1)] > base) plan += mass[k].Area;
    const long storeys = std::clamp(v.StoreyCount, 0, 100);
    double sgx = 0, sgy = 0;
    for (long s = 1; s <= storeys; ++s)
        if (v.Storey(s) > base) sgx += SystemTables.WallAreaX[static_cast<std::size_t>(s)], sgy += SystemTables.WallAreaY[static_cast<std::size_t>(s)];
    // A ratio of 0.4 is still checked, 0.39 is not. The two wall sums serve only this gate, which
    // asks for wall area above the base in both directions.
    if (run.MdevOverMo < 0.4 || plan == 0 || sgx == 0 || sgy == 0) return false;
    // The design tensile strength of the project's concrete, in t/m2 as the
    // report's area-load unit (t/m2 or kN/m2) shows it.
    const double fctd = engineering::WallTensileStrength(model::Model.BeamColumnConcreteClass);
    RoomFor(3.0 * n + 26, 3);
    std::string title = LangText("    Deprem yüklerinin tümünün perdeler tarafından taşınması kontrolu", "    In buildings Seismic loads are fully carried by structural walls check");
    if (v.Code == 5) title += " TDY2007 3.6.1.2 ";
    if (v.Code == 6) title += " TBDY2018 7.6.1.3 ";
    Line(Converted(title + LangText("   (Tunel kalip icin)", "   (for Tunnel Formwork)")), 8, 1);
    // The pressure factor is applied to the printed limit only. The later test against half of
    // fctd uses the unscaled value, so scaling fctd itself would shift that limit with the chosen
    // unit.
    Line(Converted(LangText("    Yapıda Perde oranı kontrolu    Vt/Ag< 0.5·fctd=", "    Shearwall rate control in building    Vt/Ag< 0.5·fctd=") +
                   common::FormatNum(0.5 * fctd * model::Options.PressureUnitFactor, "###0.0#") + model::Options.PressureUnitText));
    const std::string bottom = "   ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÙ";
    for (const std::string& h :
         {std::string("   ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄ¿"),
          LangText("   ¡  Kat ¡    Ap   ¡       Agx       ¡       Agy       ¡    Vtx   ¡    Vty   ¡ Vtx/Agx  ¡ Vty/Agy  ¡",
                   "   ¡Story ¡    Ap   ¡       Agx       ¡       Agy       ¡    Vtx   ¡    Vty   ¡ Vtx/Agx  ¡ Vty/Agy  ¡"),
          LangText("   ¡      ¡         ¡  Perde    Başlık¡  Perde    Başlık¡          ¡          ¡          ¡          ¡",
                   "   ¡      ¡         ¡ S.Wall   EndZone¡ S.Wall   EndZone¡          ¡          ¡          ¡          ¡"),
          std::string("   ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄ´")})
        Line(Converted(h));
    const long top = v.TopStoreyForHeight > 0 ? v.TopStoreyForHeight : v.StoreyCount;
    const engineering::WallCarriedShears shears = engineering::WallCarriedStoreyShears(WallCarriedInputsOf(v, top, base, fctd), {});
    double sumPlan = 0;
    for (const engineering::WallCarriedStorey& r : shears.Storeys) {
        const long s = r.Storey;
        const std::size_t i = static_cast<std::size_t>(s);
        // Storey 1 is entry 0 of the mass list, hence i - 1, which requires storey numbers from 1
        // upward. A storey beyond the end of the list counts with an area of 0, both in its row
        // and in the sum.
        const double ap = s <= static_cast<long>(mass.size()) ? mass[i - 1].Area : 0.0;
        std::string row = "   ¡" + FieldNum(s, 6, 0) + "¡" + FieldNum(ap, 9, 2) + "¡" + FieldNum(SystemTables.WallAreaX[i], 8, 2) + "¡" +
                          FieldNum(SystemTables.EndZoneAreaX[i], 8, 2) + "¡" + FieldNum(SystemTables.WallAreaY[i], 8, 2) + "¡" +
                          FieldNum(SystemTables.EndZoneAreaY[i], 8, 2) + "¡" + FieldNum(r.Vx * v.ForceUnit, 10, 2) + "¡" + FieldNum(r.Vy * v.ForceUnit, 10, 2);
        // The top storey shows a label in place of the two ratios and their marks. On the other
        // rows the marks come from the calculation's own pass flags, not from the rounded numbers
        // printed beside them.
        if (r.Top) row += "¡          ¡ " + common::PadRight(LangText("UST KAT", "TOP STORY"), 9) + "¡";
        else
            row += "¡" + FieldNum(r.RatioX, 8, 2) + (r.PassX ? OkMark : FailMark) + "¡" + FieldNum(r.RatioY, 8, 2) + (r.PassY ? OkMark : FailMark) + "¡";
        Line(Converted(row));
        sumPlan += ap;
    }
    const double largest = shears.Largest, mx = shears.LeastX, my = shears.LeastY;
    Line(bottom);
    // The direction with the smaller wall area governs. Areas of 3 and 4 over a plan sum of 1000
    // give 0.003, which is above 0.002, while 1.5 and 4 give 0.0015 and the fail mark. A zero plan
    // sum gives 0 in place of a division by zero.
    const double mg = std::min(mx, my), q = sumPlan != 0 ? mg / sumPlan : 0;
    Line(Converted("         " + FieldNum(sumPlan, 11, 2) + "   " + FieldNum(mx, 9, 2) + "         " + FieldNum(my, 9, 2) + "    äAg/äAp=" +
                   common::FormatNum(mg, "#########0.0#") + "/" + common::FormatNum(sumPlan, "###########0.0#") + "=" + common::FormatNum(q, "##0.0000") +
                   (q < 0.002 ? "<" : ">") + "0.002" + (q < 0.002 ? FailMark : OkMark)));
    const std::string ref = v.Code == 1 ? " (TDY 7.14) " : v.Code == 5 ? " (TDY 3.14) " : "";
    std::string web;
    // The lower web percentage needs both conditions at once. With a wall ratio of 0.003 and fctd
    // = 100 the bound is 50, so a largest value of 45 passes and 55 leads to the text asking for
    // 0.0025.
    if (q > 0.002 && largest < 0.5 * fctd) {
        web = std::string("    äAg/äApÈ0.002, Vt/äAgË0.5·fctd") + OkMark + ref +
              rt::RTrim(LangText(" Perde gövde pursantajı 0.0015 alınabilir.", " ShearWall web percentage 0.0015 may be.  ")) +
              (v.SpectrumCodeFlag == 1 ? " bwÈ20cm, h/16" : " bwÈ15cm, h/20");
        // With the spectrum code flag set, the percentage in the finished text changes from 0.0015
        // to 0.002. The 6 is the length of the text searched for. The replacement cannot match
        // again, so the search can resume at the same position and the loop ends.
        if (v.SpectrumCodeFlag == 1)
            for (std::size_t at = web.find("0.0015"); at != std::string::npos; at = web.find("0.0015", at)) web.replace(at, 6, "0.002");
    } else {
        web = ref + rt::RTrim(LangText(" koşulu sağlanmadığı için, Perde gövde pursantajı en az 0.0025 alınmalıdır.",
                                       " condition not satisfied. ShearWall web percentage 0.0025 must be.         ")) +
              (v.SpectrumCodeFlag == 1 ? " bwÈ25cm, h/16" : " bwÈ20cm, h/15");
    }
    Line(Converted(web));
    // A tall building under TBDY2018 follows the check with its linear
    // performance ratios.
    if (v.Code == 6 && run.BuildingHeightClass == 1) RunChapter("PrintLinearPerformanceRatios", 1);
    return true;
}

}  // namespace dralip::seismic
