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
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/results/storey_mass.h"
#include "model/settings/options_file.h"
#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"

namespace dralip::seismic {

using common::LangText;

namespace {

std::string General(double value) { return (value >= 0 ? " " : "") + common::StrDot(value); }

// Adds the area t·L/100 of a full-height infill wall of thickness t (cm)
// on the line from (x1, y1) to (x2, y2), less its window widths (cm), to
// storey s in the two directions.
void AddInfillWall(std::vector<WeakStoreyRow>& rows, long s, double t, double x1, double y1, double x2, double y2, double windows) {
    const double dx = std::fabs(x1 - x2), dy = std::fabs(y1 - y2);
    const double length = std::max(std::hypot(dx, dy), 0.01);
    const double area = std::max(t * length / 100.0 - windows * 0.0001 * t, 0.0);
    rows[static_cast<std::size_t>(s)].Akx += area * dx / length;
    rows[static_cast<std::size_t>(s)].Aky += area * dy / length;
}

}  // namespace

void InfillWallAreas(const ReportValues& v, std::vector<WeakStoreyRow>& rows) {
    const model::ProjectModel& m = model::Model;
    const long n = static_cast<long>(rows.size()) - 1;
    // The window widths of each wall row (kind 0) and of each beam's wall
    // (kind 1), summed once.
    std::vector<double> wallWindows(static_cast<std::size_t>(decltype(m.WallTable)::Upper) + 1, 0.0);
    std::vector<double> beamWindows(static_cast<std::size_t>(decltype(m.BeamTable)::Upper) + 1, 0.0);
    for (long k = 1; k <= decltype(m.OpeningTable)::Upper; ++k) {
        const model::OpeningEntry& o = m.OpeningTable[k];
        if (o.V1 == 0) break;
        std::vector<double>& owner = o.V2 == 0 ? wallWindows : beamWindows;
        if (o.V2 <= 1 && o.V1 > 0 && static_cast<std::size_t>(o.V1) < owner.size()) owner[static_cast<std::size_t>(o.V1)] += o.V3;
    }
    const auto storeyHeight = [&v](long s) { return (v.Storey(s) - v.Storey(s - 1)) * 100.0 - 60; };
    // The walls of the wall table.
    for (long w = 1; w <= decltype(m.WallTable)::Upper; ++w) {
        const model::WallEntry& e = m.WallTable[w];
        if (e.V6 == 0) break;
        const long s = e.V1 + 1;
        if (s < 1 || s > n) continue;
        if (!(e.V5 >= 10000 || storeyHeight(s) < e.V5 + e.V10)) continue;
        AddInfillWall(rows, s, e.V4, common::AxisCrossX(e.V6, e.V7), common::AxisCrossY(e.V6, e.V7), common::AxisCrossX(e.V6, e.V8),
                      common::AxisCrossY(e.V6, e.V8), wallWindows[static_cast<std::size_t>(w)]);
    }
    // The walls standing on beams, in the storey above the beam: the beam's
    // wall code (thickness = code mod 1000, cm) and wall height code (cm;
    // 10000 or more: full height) over the mean level of its two ends.
    const long divisor = m.BeamDivisor > 0 ? m.BeamDivisor : 100;
    const long beams = std::min<long>(m.BeamTotal, decltype(m.BeamTable)::Upper);
    for (long b = 1; b <= beams; ++b) {
        const model::BeamEntry& e = m.BeamTable[b];
        const long t = e.V17 - 1000 * static_cast<long>(std::floor(e.V17 / 1000.0));
        if (t <= 0) continue;
        const long s = e.Number / divisor + 1;
        if (s < 1 || s > n) continue;
        if (!(e.V18 >= 10000 || storeyHeight(s) < (e.StartLevel + e.EndLevel) / 2 + e.V18)) continue;
        AddInfillWall(rows, s, static_cast<double>(t), common::AxisCrossX(e.LineAxis, e.StartAxis), common::AxisCrossY(e.LineAxis, e.StartAxis),
                      common::AxisCrossX(e.LineAxis, e.EndAxis), common::AxisCrossY(e.LineAxis, e.EndAxis), beamWindows[static_cast<std::size_t>(b)]);
    }
}

WeakStoreys WeakStoreyCoefficients(const ReportValues& v, std::vector<WeakStoreyRow> rows) {
    WeakStoreys out;
    const long n = static_cast<long>(rows.size()) - 1;
    for (long s = 1; s <= n; ++s) {
        WeakStoreyRow& r = rows[static_cast<std::size_t>(s)];
        r.SumX = r.Aw + r.Agx + 0.15 * r.Akx;
        r.SumY = r.Aw + r.Agy + 0.15 * r.Aky;
    }
    const float base = std::min(v.BaseLevelX, v.BaseLevelY);
    for (long s = 1; s <= n; ++s) {
        WeakStoreyRow& r = rows[static_cast<std::size_t>(s)];
        double nci = 1;
        if (s < n) {
            const WeakStoreyRow& up = rows[static_cast<std::size_t>(s + 1)];
            if (up.SumX > 0) r.NciX = r.SumX / up.SumX;
            if (up.SumY > 0) r.NciY = r.SumY / up.SumY;
            nci = std::min(r.NciX, r.NciY);
            if (nci < 0.6) r.Explanation = LangText(" < .6 Düzensiz, Düzenli koşula getirin", " < .6 Irregular; Modify to make regular");
            else if (nci < 0.8) r.Explanation = LangText(" < .8 Düzensiz", " < .8 Irregular") + FailMark;
            else r.Explanation = LangText("    Düzenli", "    Regular") + OkMark;
        } else {
            r.Explanation = LangText("    üst kat", "    top sto") + OkMark;
        }
        const float level = v.Storey(s);
        if (level <= base || (r.NciX < 0.6 && level <= v.BaseLevelX) || (r.NciY < 0.6 && level <= v.BaseLevelY))
            r.Explanation = LangText("    bodrum kat", "    basement  ") + OkMark;
        else if (nci < out.Smallest)
            out.Smallest = nci;
    }
    out.Rows = std::move(rows);
    return out;
}

std::vector<std::string> WeakStoreyNote(const ReportValues& v, double m, float systemRx, float systemRy, int fourFifths) {
    std::vector<std::string> lines;
    if (!(m > 0.6 && m < 0.8) || v.Retrofit != 0) return lines;
    const float sx = systemRx > 0 ? systemRx : v.Rx, sy = systemRy > 0 ? systemRy : v.Ry;
    if (v.Rx < sx && v.Ry < sy) {
        const std::string tail = LangText(" olarak çözüldü", " to be solved  ") + OkMark;
        if (v.Rx != v.Ry) {
            lines.push_back(LangText("    nci < .8 Duzensiz; Rx=", "    nci < .8 Irregular; Rx=") + General(sx) + " > Rx=" + General(v.Rx) + tail);
            lines.push_back(LangText("    nci < .8 Duzensiz; Ry=", "    nci < .8 Irregular; Ry=") + General(sy) + " > Ry=" + General(v.Ry) + tail);
        } else {
            lines.push_back(LangText("    nci < .8 Duzensiz; R=", "    nci < .8 Irregular; R=") + General(sx) + " > R=" + General(v.Rx) + tail);
        }
        return lines;
    }
    const auto value = [&](double r) { return std::nearbyint(125 * m * r) / 100; };
    const std::string tail = LangText(" olarak çözün", " to be solve ") + FailMark;
    if (v.Rx == v.Ry) {
        const double r = fourFifths == 1 ? 0.8 * v.Rx : v.Rx;
        lines.push_back(LangText("    nci < .8 Duzensiz; R=1.25 x nci x R=", "    nci < .8 Irregular.; R=1.25 x nci x R=") + General(value(r)) + tail);
    } else {
        lines.push_back(LangText("    nci < .8 Duzensiz; R=1.25 x nci x Rx=", "    nci < .8 Irregular; R=1.25 x nci x Rx=") + General(value(v.Rx)) + tail);
        lines.push_back(LangText("    nci < .8 Duzensiz; R=1.25 x nci x Ry=", "    nci < .8 Irregular; R=1.25 x nci x Ry=") + General(value(v.Ry)) + tail);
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
    std::vector<WeakStoreyRow> rows(static_cast<std::size_t>(n) + 1);
    for (long s = 1; s <= n; ++s) {
        WeakStoreyRow& r = rows[static_cast<std::size_t>(s)];
        r.Aw = SystemTables.ColumnArea[static_cast<std::size_t>(s)];
        r.Agx = SystemTables.WallAreaX[static_cast<std::size_t>(s)];
        r.Agy = SystemTables.WallAreaY[static_cast<std::size_t>(s)];
    }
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
    if (v.Code == 1) {
        line = LangText("    A4 düzensizliği bulunmuş ve A4 düzensizliği olan kolonlarda B=Bax+0.3Bay düzeltmesi yapılmıştır.",
                        "    A4 irregularity found and modified by using  Ba=Bax+0.30                                        ");
    } else if (option == 0) {
        line = notDone;
    } else {
        const bool beams = (option & 1) || (option & 128), columns = (option & 2) || (option & 128);
        std::string members = beams ? LangText("Kirişlerde", "Beams     ") : "";
        if (columns) members += (beams ? ", " : "") + LangText("Kolonlarda", "Columns   ");
        line = "    " + members + LangText("; (Ba=Bax+0.3×Bay, Ba=0.3×Bax+Bay) düzeltmesi yapılmıştır.", "; (Ba=Bax+0.3×Bay, Ba=0.3×Bax+Bay) calculated.            ");
    }
    Line(PrintableText(line));
    // Shear walls standing on beams: a wall panel above the base without a
    // member below whose lower joint no other member reaches from above.
    const long count = rt::Files.IsOpen(model::ColumnFileNo) ? static_cast<long>(rt::LOF(model::ColumnFileNo) / model::VerticalMemberRecordLength) : 0;
    std::vector<model::VerticalMemberRecord> records(static_cast<std::size_t>(count) + 1);
    for (long x = 1; x <= count; ++x) rt::Get(model::ColumnFileNo, x, records[static_cast<std::size_t>(x)]);
    std::vector<int> topJoints;
    for (long j = 1; j <= count; ++j) topJoints.push_back(records[static_cast<std::size_t>(j)].Get(model::VerticalMemberRecord::TopJoint));
    std::sort(topJoints.begin(), topJoints.end());
    std::string list = "    ";
    int listed = 0;
    for (long x = 1; x <= count; ++x) {
        const model::VerticalMemberRecord& r = records[static_cast<std::size_t>(x)];
        if (!(r.Get(model::VerticalMemberRecord::WallDirection) > 0 && r.Get(model::VerticalMemberRecord::BottomStorey) > 0 &&
              r.Get(model::VerticalMemberRecord::MemberBelow) == 0 && r.Get(model::VerticalMemberRecord::WallOnBeamFlag) > 0))
            continue;
        const int bottom = r.Get(model::VerticalMemberRecord::BottomJoint);
        auto [lo, hi] = std::equal_range(topJoints.begin(), topJoints.end(), bottom);
        const long others = (hi - lo) - (r.Get(model::VerticalMemberRecord::TopJoint) == bottom ? 1 : 0);
        if (others > 0) continue;
        const long number = x <= decltype(model::Model.ColumnTable)::Upper ? model::Model.ColumnTable[x].Number : 0;
        list += std::string(listed++ > 0 ? "," : "") + "S" + rt::LTrim(std::to_string(number));
    }
    if (listed > 0) {
        Engine.LineY += 3;
        Line(Converted(list + LangText(" PERDESI, KIRIS USTUNE OTURAMAZ (TDY-2.3.2.4)", " SHEARWALL DON'T ON BEAM   (TDY-2.3.2.4)")));
    }
}

bool PrintWallCarriedLoadsCheck(const ReportValues& v, const SeismicReportRun& run) {
    const long n = v.Rows;
    const float base = std::min(v.BaseLevelX, v.BaseLevelY);
    const std::string massPath = model::Paths.ProjectBasePath + ".MASS";
    std::vector<model::StoreyMassRow> mass;
    double plan = 0;
    if (rt::FileExists(massPath)) {
        try {
            mass = model::ReadStoreyMassFile(massPath, n);
        } catch (const rt::VbError&) {
            mass.clear();
        }
    }
    for (std::size_t k = 0; k < mass.size(); ++k)
        if (model::SeismicResults.DiaphragmLevel[static_cast<long>(k + 1)] > base) plan += mass[k].Area;
    const long storeys = std::clamp(v.StoreyCount, 0, 100);
    double sgx = 0, sgy = 0;
    for (long s = 1; s <= storeys; ++s)
        if (v.Storey(s) > base) sgx += SystemTables.WallAreaX[static_cast<std::size_t>(s)], sgy += SystemTables.WallAreaY[static_cast<std::size_t>(s)];
    if (run.MdevOverMo < 0.4 || plan == 0 || sgx == 0 || sgy == 0) return false;
    // The design tensile strength of the project's concrete.
    const double gamma = common::MaterialFactor(5);
    const double fctd = gamma != 0 ? 11 * std::sqrt(common::ConcreteStrength(model::Model.BeamColumnConcreteClass)) / gamma : 0;
    RoomFor(3.0 * n + 26, 3);
    std::string title = LangText("    Deprem yüklerinin tümünün perdeler tarafından taşınması kontrolu", "    In buildings Seismic loads are fully carried by structural walls check");
    if (v.Code == 5) title += " TDY2007 3.6.1.2 ";
    if (v.Code == 6) title += " TBDY2018 7.6.1.3 ";
    Line(Converted(title + LangText("   (Tunel kalip icin)", "   (for Tunnel Formwork)")), 8, 1);
    Line(Converted(LangText("    Yapıda Perde oranı kontrolu    Vt/Ag< 0.5·fctd=", "    Shearwall rate control in building    Vt/Ag< 0.5·fctd=") +
                   common::FormatNum(0.5 * fctd * model::Options.StressUnitFactor, "###0.0#") + model::Options.StressUnitText));
    const std::string bottom = "   ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÙ";
    for (const std::string& h :
         {std::string("   ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄ¿"),
          LangText("   ¡  Kat ¡    Ap   ¡       Agx       ¡       Agy       ¡    Vtx   ¡    Vty   ¡ Vtx/Agx  ¡ Vty/Agy  ¡",
                   "   ¡Story ¡    Ap   ¡       Agx       ¡       Agy       ¡    Vtx   ¡    Vty   ¡ Vtx/Agx  ¡ Vty/Agy  ¡"),
          LangText("   ¡      ¡         ¡  Perde    Başlık¡  Perde    Başlık¡          ¡          ¡          ¡          ¡",
                   "   ¡      ¡         ¡ S.Wall   EndZone¡ S.Wall   EndZone¡          ¡          ¡          ¡          ¡"),
          std::string("   ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄ´")})
        Line(Converted(h));
    double vtx = 0, vty = 0, largest = 0, sumPlan = 0, mx = 0, my = 0;
    const long top = v.TopStoreyForHeight > 0 ? v.TopStoreyForHeight : v.StoreyCount;
    for (long s = storeys; s >= 1; --s) {
        if (!(v.Storey(s) > base + 0.5)) continue;
        const std::size_t i = static_cast<std::size_t>(s);
        vtx += model::SeismicResults.DesignForceX[s] - SystemTables.MemberShearX[i];
        vty += model::SeismicResults.DesignForceY[s] - SystemTables.MemberShearY[i];
        const double ax = SystemTables.WallAreaX[i] + SystemTables.EndZoneAreaX[i], ay = SystemTables.WallAreaY[i] + SystemTables.EndZoneAreaY[i];
        double rx = ax > 0 ? vtx / ax : fctd, ry = ay > 0 ? vty / ay : fctd;
        if (s > top) rx = ry = 1;
        largest = std::max({largest, rx, ry});
        const double ap = s <= static_cast<long>(mass.size()) ? mass[i - 1].Area : 0.0;
        std::string row = "   ¡" + FieldNum(s, 6, 0) + "¡" + FieldNum(ap, 9, 2) + "¡" + FieldNum(SystemTables.WallAreaX[i], 8, 2) + "¡" +
                          FieldNum(SystemTables.EndZoneAreaX[i], 8, 2) + "¡" + FieldNum(SystemTables.WallAreaY[i], 8, 2) + "¡" +
                          FieldNum(SystemTables.EndZoneAreaY[i], 8, 2) + "¡" + FieldNum(vtx * v.ForceUnit, 10, 2) + "¡" + FieldNum(vty * v.ForceUnit, 10, 2);
        if (s >= top) row += "¡          ¡ " + common::PadRight(LangText("UST KAT", "TOP STORY"), 9) + "¡";
        else
            row += "¡" + FieldNum(rx, 8, 2) + (rx < 0.5 * fctd ? OkMark : FailMark) + "¡" + FieldNum(ry, 8, 2) + (ry < 0.5 * fctd ? OkMark : FailMark) + "¡";
        Line(Converted(row));
        sumPlan += ap;
        if ((v.StoreyCount == 1 && top == 1) || s < top) {
            if (mx == 0 || mx > ax) mx = ax;
            if (my == 0 || my > ay) my = ay;
        }
    }
    Line(bottom);
    const double mg = std::min(mx, my), q = sumPlan != 0 ? mg / sumPlan : 0;
    Line(Converted("         " + FieldNum(sumPlan, 11, 2) + "   " + FieldNum(mx, 9, 2) + "         " + FieldNum(my, 9, 2) + "    äAg/äAp=" +
                   common::FormatNum(mg, "#########0.0#") + "/" + common::FormatNum(sumPlan, "###########0.0#") + "=" + common::FormatNum(q, "##0.0000") +
                   (q < 0.002 ? "<" : ">") + "0.002" + (q < 0.002 ? FailMark : OkMark)));
    const std::string ref = v.Code == 1 ? " (TDY 7.14) " : v.Code == 5 ? " (TDY 3.14) " : "";
    std::string web;
    if (q > 0.002 && largest < 0.5 * fctd) {
        web = std::string("    äAg/äApÈ0.002, Vt/äAgË0.5·fctd") + OkMark + ref +
              rt::RTrim(LangText(" Perde gövde pursantajı 0.0015 alınabilir.", " ShearWall web percentage 0.0015 may be.  ")) +
              (v.SpectrumCodeFlag == 1 ? " bwÈ20cm, h/16" : " bwÈ15cm, h/20");
        if (v.SpectrumCodeFlag == 1)
            for (std::size_t at = web.find("0.0015"); at != std::string::npos; at = web.find("0.0015", at)) web.replace(at, 6, "0.002");
    } else {
        web = ref + rt::RTrim(LangText(" koşulu sağlanmadığı için, Perde gövde pursantajı en az 0.0025 alınmalıdır.",
                                       " condition not satisfied. ShearWall web percentage 0.0025 must be.         ")) +
              (v.SpectrumCodeFlag == 1 ? " bwÈ25cm, h/16" : " bwÈ20cm, h/15");
    }
    Line(Converted(web));
    return true;
}

}  // namespace dralip::seismic
