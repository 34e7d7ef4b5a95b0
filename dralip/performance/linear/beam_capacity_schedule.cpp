// The schedule of the beam lines' capacities: per line supported at an end,
// its bars at both ends, the capacities at the clear span's ends and at the
// support axes against the gravity moment, and the shear from the capacities
// against the section's shear capacity.

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/combined/existing_bars.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/chapters/shear_punching/beam_span.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/performance/linear/capacity_schedules.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/performance/linear/member_capacities.h"
#include "engineering/capacity/beam_schedule_shear.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace dralip::linear {

// Index of the record at which the line printed last began, not of its end; it stays 0 until a
// beam row is printed.
std::int32_t LastListedBeam = 0;

namespace {

using common::LangText;
using B = model::BeamRecord;
using BR = model::BeamRebarRecord;

constexpr double MinClearSpan = 0.1;      // m
// Tested against the stored clear span. BeamJointCapacities stores 0.1 for a span below 0.11, so
// such a line gets no rows.
constexpr float ShortestLine = 0.11f;     // m, between the axes

// The rules, the head and both rows of a beam share the column widths 7, 4, 6, 5, 3, 6, 6, 7, 19,
// 7, 7 and 18. The 19 is two numbers of 7, two marks of 2 and a blank, so a changed field width
// has to be carried through all of them.
const char* const TopRuleText = "ÚÄÄÄÄÄÄÄÂÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÂÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿";
const char* const SeparatorText = "ÃÄÄÄÄÄÄÄÅÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ´";
const char* const FootText = "ÀÄÄÄÄÄÄÄÁÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÙ";

// Moves down before it prints, so Engine.LineY is the position of the line printed last. The text
// goes out unconverted; Head converts its first heading row itself.
void TableLine(const std::string& text) {
    Engine.LineY += 3;
    double x = LinearCapacity.PerformanceLineX;
    PrintLine(text, x, Engine.LineY, 8, 0);
}

void Head() {
    TableLine(TopRuleText);
    TableLine(seismic::Converted(
        LangText("¡ KİRİŞ ¡ Bw ¡  Ln  ¡  a  ¡Sol¡  Asu ¡  Asa ¡  Mra' ¡   Mru'     Mg+Mq  ¡  Mra  ¡  Mru  ¡    Vd      Vr    ¡",
                 "¡ BEAM  ¡ Bw ¡  Ln  ¡  a  ¡Lft¡  Asu ¡  Asa ¡  Mra' ¡   Mru'     Mg+Mq  ¡  Mra  ¡  Mru  ¡    Vd      Vr    ¡")));
    TableLine(LangText("¡   NO  ¡  D ¡      ¡  b  ¡Sag¡ (cm²)¡ (cm²)¡       ¡                   ¡       ¡       ¡                  ¡",
                       "¡   NO  ¡  D ¡      ¡  b  ¡Rgt¡ (cm²)¡ (cm²)¡       ¡                   ¡       ¡       ¡                  ¡"));
    TableLine(SeparatorText);
}

// The larger magnitude of the line's two earthquake cases of a direction.
double LargerCase(const B& r, rt::LoadCaseField f, int first) {
    // The signs are dropped and the caller sets the direction: -40 and 35 give 40.
    return std::max(std::fabs(r.Get(f, first)), std::fabs(r.Get(f, first + 1)));
}

}  // namespace

// Prints the rows BeamJointCapacities stored and adds the axis moments, gravity effects and
// shears. That pass must have run before with the same mode, or the bar areas and capacities side
// by side would not belong together. The checks use unconverted values; km and kf are applied on
// printing.
void PrintBeamCapacitySchedule(std::int32_t mode) {
    const model::ProjectModel& m = model::Model;
    const ScheduleParameters s = LoadScheduleParameters();
    const double km = common::NumberText.MomentUnitFactor, kf = model::Options.ForceUnitFactor;
    // With code set, the live load counts with n in moments and shears, and r reduces the moments
    // as well; otherwise both loads count in full. For G 50, Q 20, n 0.3 and r 0.85 the moment is
    // 0.85 × 56 = 47.6 instead of 70.
    const bool code = s.Assessment && !s.RiskyRegulation;
    const double n = s.LiveLoadReduction, r = s.BeamMomentReduction, q = code ? n : 1.0;
    const double cv = model::Options.Value[10][1], cp = model::NamedSettingValue("ConcreteShearShare");
    // Title, legend and head.
    Engine.LineY += 3;
    PrintLine(seismic::Converted(LangText("KİRİŞLERİN KAPASİTE TABLOSU", "BEAMS CAPACITY SCHEDULE    ")), Engine.LineX, Engine.LineY, 10, 1);
    Engine.LineY += 4;
    PrintLine(s.Tbdy2018 ? "Vlim = 0.85×Aw×ûfck" : "Vlim = 0.22 Aw fcd", Engine.LineX, Engine.LineY, 8, 0);
    Head();
    // Rows are counted from 1, so the last valid index is the size minus one: 101 rows and a
    // BeamTotal of 120 end the scan at 100.
    const std::int32_t beams = std::min<std::int32_t>(m.BeamTotal, static_cast<std::int32_t>(LinearCapacity.BeamCapacityTable.size()) - 1);
    for (std::int32_t i = 1; i <= beams; ++i) {
        // 1. Panel beams are passed over.
        B own;
        rt::Get(model::BeamFileNo, i, own);
        if (own.Get(B::PanelRecord) > 0) continue;
        // 2. Bars.
        const model::BeamEntry& e = m.BeamTable[i];
        common::SetElementMaterial(e.MaterialNumber);
        const std::int32_t existing = mode == 0 || (mode == 2 && e.MaterialNumber == 0) ? 0 : 1;
        double AsaL = 0, AsuL = 0, AsaR = 0, AsuR = 0, length = 0, bw = 0, hL = 0, hR = 0;
        std::int32_t leftSupport = 0, rightSupport = 0;
        // BeamSpan.SpanFirstBeam is read right after this call because it belongs to the span just
        // looked up. Of each pair of areas the first is the tension steel of positive bending, the
        // second that of negative bending, as BeamJointCapacities uses them.
        shear_punching::BeamSpanRebarAreas(i, existing, AsaL, AsuL, AsaR, AsuR, length, bw, hL, hR, leftSupport, rightSupport);
        const std::int32_t first = shear_punching::BeamSpan.SpanFirstBeam > 0 ? shear_punching::BeamSpan.SpanFirstBeam : i;
        BR bars;
        if (rt::Files.IsOpen(model::BeamRebarFileNo)) rt::Get(model::BeamRebarFileNo, i, bars);
        if (existing == 1) combined::ApplyMedRecord(0, i, &bars, nullptr);
        // 3. and 4. The line's ends.
        const BeamCapacityRow& row = LinearCapacity.BeamCapacityTable[static_cast<std::size_t>(i)];
        // A ChainEnd below i, such as 0, becomes i, so that setting i to K below cannot send the
        // scan backwards into an endless loop.
        const std::int32_t K = std::clamp<std::int32_t>(row.ChainEnd, i, beams);
        B F, L;
        rt::Get(model::BeamFileNo, first, F);
        rt::Get(model::BeamFileNo, K, L);
        // Moves on by one record and not past K, so the later records of the line still go through
        // the same tests. The skip of short lines below works the same way.
        if (F.Get(B::StartColumn) + L.Get(B::EndColumn) == 0) continue;
        // 5. to 7.
        // The capacity pass keeps the clear span; the schedule shows the
        // length between the support axes and takes the clear span from it.
        const float Lf = row.ClearSpan;
        const double a = row.EndZoneI, b = row.EndZoneJ, Lx = Lf + a + b;
        const double Ln = std::max(Lx - a - b, MinClearSpan);
        const auto gravity = [&](const B& rec, rt::LoadCaseField f) {
            const double G = rec.Get(f, 1), Q = rec.Get(f, 2);
            return code ? r * (G + n * Q) : G + Q;
        };
        const double MgL = gravity(F, B::LeftMoment), MgR = gravity(L, B::RightMoment);
        // The strengths further down are looked up by the current classes in common::Materials, so
        // this beam's material has to be the current one there.
        common::SetElementMaterial(e.MaterialNumber);
        if (Lf < ShortestLine) continue;
        // 8. Moment capacities at the axes.
        const double mruL = row.NegativeCapacityI, mraL = row.PositiveCapacityI, mruR = row.NegativeCapacityJ, mraR = row.PositiveCapacityJ;
        // The two sway directions: V1 pairs negative bending at the left with positive at the
        // right, V2 the reverse.
        const double V1 = (mruL + mraR) / Ln, V2 = (mraL + mruR) / Ln;
        // Each face capacity grows by the shear of its own direction times the distance to the
        // axis. With mruL 200, mraR 120, Ln 5, a 0.25 and b 0.3, V1 is 64, MruL 216 and MraR
        // 139.2.
        const double MruL = mruL + V1 * a, MraL = mraL + V2 * a, MraR = mraR + V1 * b, MruR = mruR + V2 * b;
        // Shear demand.
        const double VgL = std::fabs(F.Get(B::LeftShear, 1) + q * F.Get(B::LeftShear, 2));
        const double VgR = std::fabs(L.Get(B::RightShear, 1) + q * L.Get(B::RightShear, 2));
        double VdL = 0, VdR = 0;
        // Cases 1 and 2 are direction X with plus and minus sign, 3 and 4 direction Y; X takes the
        // load cases 9 and 10, Y takes 11 and 12.
        for (int c = 1; c <= 4; ++c) {
            const double sign = c == 1 || c == 3 ? 1 : -1;
            const double u = c <= 2 ? CapacityRunValues.SeismicFactorX : CapacityRunValues.SeismicFactorY;
            const int eq = c <= 2 ? 9 : 11;
            const std::size_t k = static_cast<std::size_t>(c);
            // These are moments at the joints, hence the length between the axes; V1 and V2 above
            // divide face capacities by the clear span.
            const double Ve = std::fabs(row.EndMomentI[k] + row.EndMomentJ[k]) / Lx;
            const double VeL = VgL + Ve, VeR = VgR + Ve;
            const double EL = LargerCase(F, B::LeftShear, eq), ER = LargerCase(F, B::RightShear, eq);
            const double VsL = std::fabs(F.Get(B::LeftShear, 1) + q * F.Get(B::LeftShear, 2) + sign * u * EL);
            const double VsR = std::fabs(L.Get(B::RightShear, 1) + q * L.Get(B::RightShear, 2) + sign * u * ER);
            // In each case the smaller of capacity shear and analysis shear counts, and the
            // largest of these is the demand. Pairs of 180 and 220, then 150 and 90, give 180 and
            // 90, so VdL is 180.
            VdL = std::max(VdL, std::min(VeL, VsL));
            VdR = std::max(VdR, std::min(VeR, VsR));
        }
        // Shear capacity.
        const double kn = mode == 0 || e.MaterialNumber == 0 ? 1.0 : s.KnowledgeLevel;
        const common::MaterialState& mat = common::Materials;
        const double fck = common::ConcreteStrength(mat.CurrentConcreteClass), fyk = common::SteelStrength(mat.CurrentSteelClass);
        const engineering::BeamScheduleShear shearCapacity = engineering::BeamScheduleShearCapacity(
            {fck, fyk, bw, hL, hR, cv, cp, static_cast<double>(bars.Get(BR::StirrupDiameter)),
             static_cast<double>(bars.Get(BR::StirrupSpacing)), static_cast<double>(bars.Get(BR::StirrupSpacing2)), kn});
        const double VrL = shearCapacity.Vr1, VrR = shearCapacity.Vr2;
        // Checks.
        const bool momentL = mruL > std::fabs(MgL), momentR = mruR > std::fabs(MgR);
        const bool shearL = VdL < VrL, shearR = VdR < VrR;
        // Page break and rows.
        if (Engine.OutputMode != OutputTextFile && Engine.LineY > Engine.UsablePageHeight - 15) {
            TableLine(FootText);
            PrintPageHeader(0);
            Head();
        }
        const std::string letter = common::ElementLetter(i > m.BeamCount ? "M" : "K");
        // Padded and then cut to six characters to hold the column: K101 gets two blanks, a longer
        // label loses its end.
        const std::string label = (letter + seismic::MemberLabel(e.Number, m.BeamDivisor) + "      ").substr(0, 6);
        TableLine("¡" + label + " ¡" + FieldNum(bw, 4, 0) + "¡" + FieldNum(Lx, 6, 3) + "¡" + FieldNum(a, 5, 3) + LangText("¡Sol¡", "¡Lft¡") +
                  FieldNum(AsuL, 6, 2) + "¡" + FieldNum(AsaL, 6, 2) + "¡" + FieldNum(mraL * km, 7, 2) + "¡" + FieldNum(mruL * km, 7, 2) +
                  (momentL ? " >" : " <") + FieldNum(MgL * km, 7, 2) + (momentL ? " ò" : " ñ") + " ¡" + FieldNum(MraL * km, 7, 2) + "¡" +
                  FieldNum(MruL * km, 7, 2) + "¡" + FieldNum(VdL * kf, 7, 2) + (shearL ? " <" : " >") + FieldNum(VrL * kf, 7, 2) +
                  (shearL ? " ò" : " ñ") + "¡");
        TableLine("¡       ¡" + FieldNum(e.Depth, 4, 0) + "¡      ¡" + FieldNum(b, 5, 3) + LangText("¡Sag¡", "¡Rgt¡") + FieldNum(AsuR, 6, 2) + "¡" +
                  FieldNum(AsaR, 6, 2) + "¡" + FieldNum(mraR * km, 7, 2) + "¡" + FieldNum(mruR * km, 7, 2) + (momentR ? " >" : " <") +
                  FieldNum(MgR * km, 7, 2) + (momentR ? " ò" : " ñ") + " ¡" + FieldNum(MraR * km, 7, 2) + "¡" + FieldNum(MruR * km, 7, 2) + "¡" +
                  FieldNum(VdR * kf, 7, 2) + (shearR ? " <" : " >") + FieldNum(VrR * kf, 7, 2) + (shearR ? " ò" : " ñ") + "¡");
        // 9. The scan goes on after the line's last record.
        LastListedBeam = i;
        // For a line of records 3 to 5, i becomes 5 and the loop goes on with 6; LastListedBeam
        // was taken before and keeps 3.
        i = K;
    }
    TableLine(FootText);
    WriteTextLine("");
    Engine.LineY += 5;
}

// The reset comes first, so LastListedBeam is 0 also when the heading or the column schedule
// returns false and the beams are not reached.
void PrintCapacitySchedules(std::int32_t mode) {
    LastListedBeam = 0;
    if (!PrintCapacityScheduleHeading(mode)) return;
    if (!PrintColumnCapacitySchedule(mode)) return;
    PrintBeamCapacitySchedule(mode);
}

}  // namespace dralip::linear
