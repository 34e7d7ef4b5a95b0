/*
 * Prints the table of soil stresses under continuous and single footings and its largest value.
 * PrintSoilPressureCheck reads the foundation records, collects the project's inputs once and
 * calls EvaluateJointStress per footing or footing edge, which turns joint settlements and
 * rotations into stresses through the subgrade modulus. StressMode selects between service
 * stresses with raised limits for earthquake and wind (0) and factored combinations, and it must
 * drive headings and evaluation alike. Stresses stay in the model's unit until a row or the
 * maximum is printed.
 */
#include "dralip/chapters/general/report_lines.h"
#include "dralip/chapters/foundation/soil_pressure_check.h"

#include <cmath>

#include "common/helpers/lang_text.h"
#include "dralip/chapters/foundation/foundation_analysis.h"
#include "model/project/foundation_fields.h"
#include "dralip/chapters/column_wall/column_wall_settings.h"
#include "dralip/chapters/foundation/foundation_settings.h"
#include "dralip/chapters/general/analysis_options.h"
#include "dralip/chapters/slab_beam/beam_analysis.h"
#include "dralip/chapters/slab_beam/chapter_frame.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/results/soil_file.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace dralip::foundation {

using namespace model::foundationfields;

using model::FoundationRecord;
using model::Model;
using model::SoilRecord;

namespace {

// Inner cell widths without the box lines. A combination cell is 1 blank, 10 digits and 3 blanks,
// 14 in all; the last cell is 8 digits and 3 blanks.
const std::initializer_list<int> Widths = {10, 5, 6, 6, 6, 6, 6, 14, 14, 14, 11};


std::string Number(float v) { return rt::Trim(rt::Str(v)); }

// 15 characters are one box line and the 14 of a combination cell, so the three headings join
// without further separators.
std::string Heading(const std::string& text) { return slab_beam::PadText(text, 15); }

}  // namespace

SoilStressInputs ProjectSoilStressInputs() {
    SoilStressInputs in;
    in.SubgradeModulus = Model.SubgradeModulus;
    in.StressMode = Model.SoilStressKind;
    in.SeismicIncrease = AnalysisInputs.SeismicBearingIncrease;
    in.WindIncrease = model::Options.Value[15][2];
    in.TimeHistory = slab_beam::ProjectLoadCaseFlags().SeismicMethod == 2;
    const model::CodeTableState& c = model::CodeTables;
    // The five factors are kept in the order G, Q, S, E, W, which EvaluateJointStress reads by
    // index. The cap of 30 limits the rows taken over.
    for (long i = 1; i <= std::min<long>(c.CodeRowCount, 30); ++i) {
        const auto& r = c.LoadFactorTable[i];
        in.Combinations.push_back({r[1], r[2], r[3], r[4], r[5]});
    }
    return in;
}

std::array<std::string, 3> CombinationHeadings(const SoilStressInputs& in) {
    if (in.StressMode == 0)
        return {Heading("¡     G + Q"), Heading("¡ (G+Q+E)/" + Number(static_cast<float>(1 + in.SeismicIncrease))),
                Heading("¡ (G+Q+W)/" + Number(static_cast<float>(1 + in.WindIncrease)))};
    return {Heading("¡" + Number(column_wall::ColumnWallSettings.DeadLoadFactor) + " G + " + Number(column_wall::ColumnWallSettings.LiveLoadFactor) + " Q"),
            Heading("¡   G + Q + E"), Heading("¡   G + Q + W")};
}

// The fields G to W of the result are displacements, while C1 to C3 and Governing are already
// multiplied by the subgrade modulus. The stress at an edge comes from the settlement plus the
// rotation times the lever in metres.
JointStress EvaluateJointStress(const SoilRecord& settlement, const SoilRecord& rotation, double lever, const SoilStressInputs& in) {
    const auto v = [&](int k) { return std::fabs(static_cast<double>(settlement.Get(SoilRecord::Values, k))); };
    // Both parts are taken without sign, so the sign of the lever alone decides whether the tilt
    // adds or relieves. A settlement of 0.002 m and a rotation of 0.001 with a lever of 0.6 m give
    // 0.0026 m; with -0.6 m they give 0.0014 m.
    const auto both = [&](int k) { return v(k) + std::fabs(static_cast<double>(rotation.Get(SoilRecord::Values, k))) * lever; };
    JointStress s;
    s.G = both(1), s.Q = both(2), s.S = both(8);
    // The search starts at 0, so a set of cases whose values are all negative counts as 0.
    const auto largest = [&](std::initializer_list<int> cases) {
        double m = 0;
        for (const int k : cases)
            if (both(k) > m) m = both(k);
        return m;
    };
    s.E = in.TimeHistory ? largest({9, 10, 11, 12, 21, 22}) : largest({9, 10, 11, 12});
    s.W = largest({13, 14});
    const double ko = in.SubgradeModulus;
    // The increase for earthquake or wind is allowed for by dividing the stress instead of raising
    // the limit. With ko = 4000, s1 = 0.003, E = 0.003 above W and an increase of 0.5, the plain
    // stress is 12 and the seismic one 24 / 1.5 = 16, so 16 governs.
    if (in.StressMode == 0) {
        const double s1 = s.G + s.Q + s.S;
        const double ie = 1 + in.SeismicIncrease, iw = 1 + in.WindIncrease;
        s.Governing = std::max(0.0, ko * s1);
        const bool seismic = s.W < s.E;
        const double extra = ko * (s1 + (seismic ? s.E : s.W)) / (seismic ? ie : iw);
        if (extra > s.Governing) s.Governing = extra;
        s.C1 = ko * s1;
        s.C2 = ko * (s1 + s.E) / ie;
        s.C3 = ko * (s1 + s.W) / iw;
        return s;
    }
    const double sv = v(8);
    std::size_t best = 0;
    double bestSum = 0;
    // Two results come out of one pass: the largest stress of the combinations becomes Governing,
    // and the combination with the largest sum of G and Q factors is remembered for C1. Of equal
    // sums the first stays, so factors 1.4 and 1.6 (3.0) win over 1 and 1 (2.0).
    for (std::size_t c = 0; c < in.Combinations.size(); ++c) {
        const auto& f = in.Combinations[c];
        const double value = s.G * f[0] + s.Q * f[1] + sv * f[2] + std::fabs(s.E) * f[3] + std::fabs(s.W) * f[4];
        if (ko * value > s.Governing) s.Governing = ko * value;
        if (f[0] + f[1] > bestSum) bestSum = f[0] + f[1], best = c;
    }
    // Without combinations there is no entry to index, and C1 keeps its initial value.
    if (!in.Combinations.empty()) {
        const auto& f = in.Combinations[best];
        s.C1 = ko * (s.G * f[0] + (s.Q + sv) * f[1]);
    }
    s.C2 = ko * (s.G + s.Q + s.E);
    s.C3 = ko * (s.G + s.Q + s.W);
    return s;
}

void PrintSoilPressureCheck() {
    if (!rt::Files.IsOpen(model::FoundationFileNo)) return;
    // Whole records are counted; the integer division drops an incomplete one at the end.
    const long long count = rt::LOF(model::FoundationFileNo) / model::FoundationRecordLength;
    // The footings of the table; nothing is printed without one.
    std::vector<FoundationRecord> records(static_cast<std::size_t>(count > 0 ? count : 0));
    bool any = false;
    for (long long d = 1; d <= count; ++d) {
        FoundationRecord& r = records[static_cast<std::size_t>(d - 1)];
        rt::Get(model::FoundationFileNo, d, r);
        const int kind = r.Get(FoundationRecord::FoundationKind);
        if (kind == model::ContinuousFootingKind || kind == model::SingleFootingKind) any = true;
    }
    if (!any) return;
    // The joints' records, read once for the whole table.
    model::SoilJointIndex soil;
    // Done after the check for footings, so a project without a table to print does not read the
    // soil file here.
    soil.Build(model::SoilFileNo);
    const SoilStressInputs in = ProjectSoilStressInputs();
    const std::array<std::string, 3> headings = CombinationHeadings(in);
    const double ko = in.SubgradeModulus, unit = model::Options.PressureUnitFactor;
    const std::string unitText = model::Options.PressureUnitText;
    const auto line = [](const std::string& text) {
        Engine.LineY += 3;
        double x = Engine.LineX - 3;
        PrintLine(text, x, Engine.LineY, 8, 0);
    };
    const auto head = [&] {
        Engine.LineY += 3;
        double x = Engine.LineX;
        PrintLine(PrintableText(in.StressMode == 0 ? common::LangText("ZEMİN GERİLMESİ", "BEARING PRESSURE")
                                                   : common::LangText("ZEMİN TAŞIMA GÜCÜ GERİLMESİ", "SOIL ULTIMATE STRESS")) +
                      unitText,
                  x, Engine.LineY, 10, 1);
        line(Converted(slab_beam::TopRule("", Widths)));
        const std::string h = headings[0] + headings[1] + headings[2] + "¡   max.  å ¡";
        line(common::LangText("¡Temel     ¡Nokta¡   G  ¡   Q  ¡   S  ¡   E  ¡   W  ", "¡Foundation¡Joint¡   G  ¡   Q  ¡   S  ¡   E  ¡   W  ") + h);
        line(Converted(slab_beam::SeparatorRule("", Widths)));
    };
    const auto row = [&](const std::string& name, std::int32_t joint, const JointStress& s) {
        // The load columns hold displacements and need ko to become stresses. The combination
        // columns have it already and take just the unit factor; multiplying them by ko again
        // would be wrong.
        const auto f6 = [&](double v) { return FieldNum(ko * v * unit, 6, 2); };
        line(Converted("¡" + slab_beam::PadText(name, 10) + "¡" + FieldNum(joint, 5, 0) + "¡" + f6(s.G) + "¡" + f6(s.Q) + "¡" + f6(s.S) + "¡" +
                       f6(s.E) + "¡" + f6(s.W) + "¡ " + FieldNum(s.C1 * unit, 10, 2) + "   ¡ " + FieldNum(s.C2 * unit, 10, 2) + "   ¡ " +
                       FieldNum(s.C3 * unit, 10, 2) + "   ¡" + FieldNum(s.Governing * unit, 8, 2) + "   ¡"));
    };
    if (Engine.LineY > Engine.UsablePageHeight - 100 && Engine.OutputMode != OutputTextFile) PrintPageHeader(1);
    else Engine.LineY += 3;
    head();
    double tableMax = 0;
    for (long long d = 1; d <= count; ++d) {
        const FoundationRecord& r = records[static_cast<std::size_t>(d - 1)];
        const int kind = r.Get(FoundationRecord::FoundationKind);
        const std::int32_t entry = r.Get(FoundationRecord::FoundationNumber);
        const std::int32_t jointI = r.Get(FoundationRecord::StartJoint);
        const int direction = model::SpanSoilRotationDirection(r.Get(FoundationRecord::X1), r.Get(FoundationRecord::Y1),
                                                              r.Get(FoundationRecord::X2), r.Get(FoundationRecord::Y2));
        if (kind == model::ContinuousFootingKind && entry >= 1 && entry <= decltype(Model.ContinuousFootingTable)::Upper) {
            const model::ContinuousFootingEntry& e = Model.ContinuousFootingTable[entry];
            // In a building with masonry class 0, a span without a column at A gets no row and
            // does not enter the maximum.
            if (r.Get(FoundationRecord::ColumnA) + FoundationSettings.MasonryBuildingClass != 0) {
                // The width is in cm and the lever in m. A centred strip turns about its middle,
                // an eccentric one about its side: a width of 120 gives 0.6 m or 1.2 m.
                const double lever = StripEccentricSide(e) == 0 ? StripBaseWidth(e) / 200.0 : StripBaseWidth(e) / 100.0;
                JointStress s;
                if (jointI > 0) s = EvaluateJointStress(soil.Settlement(jointI), soil.Rotation(jointI, direction), lever, in);
                // With no stress above 0 at the start joint the row names the end joint and shows
                // zeros.
                if (s.Governing > 0) row(rt::RTrim(e.Label), jointI, s);
                else row(rt::RTrim(e.Label), r.Get(FoundationRecord::EndJoint), JointStress{});
                tableMax = std::max(tableMax, s.Governing);
            }
        } else if (kind == model::SingleFootingKind && entry >= 1 && entry <= decltype(Model.SingleFootingTable)::Upper) {
            const model::SingleFootingEntry& e = Model.SingleFootingTable[entry];
            const FootingEdges lv = FootingEdgeLevers(FootingOffsetModeX(e), FootingSizeX(e), r.Get(FoundationRecord::X1), r.Get(FoundationRecord::X2),
                                                      FootingOffsetModeY(e), FootingSizeY(e), r.Get(FoundationRecord::Y1), r.Get(FoundationRecord::Y2));
            const double dx1 = lv.Left, dx2 = lv.Right, dy1 = lv.Top, dy2 = lv.Bottom;
            const struct {
                int direction;
                // Rotation direction 2 goes with the X levers and 1 with the Y levers. The second
                // lever of each pair is negated, so opposite edges are tried with the tilt acting
                // in opposite senses.
                double lever;
            } cases[4] = {{2, dx1}, {2, -dx2}, {1, dy1}, {1, -dy2}};
            // The case with the largest stress (the first of equal ones); the
            // first case when none gives a stress above 0.
            JointStress shown;
            bool first = true;
            for (const auto& c : cases) {
                const JointStress s = EvaluateJointStress(soil.Settlement(jointI), soil.Rotation(jointI, c.direction), c.lever, in);
                if (first || s.Governing > shown.Governing) shown = s;
                first = false;
            }
            row(rt::RTrim(e.Label), jointI, shown);
            tableMax = std::max(tableMax, shown.Governing);
        }
        // The break comes after a row and is skipped at the last record, which would otherwise
        // leave a heading without rows on a new page.
        if (Engine.LineY > Engine.UsablePageHeight - 10 && Engine.OutputMode != OutputTextFile && d != count) {
            line(Converted(slab_beam::BottomRule("", Widths)));
            PrintPageHeader(1);
            head();
        }
    }
    line(Converted(slab_beam::BottomRule("", Widths)));
    line(Converted(common::LangText(" max ZEMIN GERILMESI=", " max SOIL PRESSURE  =") + FieldNum(tableMax * unit, 6, 3) + unitText));
    Engine.LineY += 5;
    WriteTextLine("");
}

}  // namespace dralip::foundation
