/*
 * Builds the nine text lines that head a slab's block when line members carry the slab. The first
 * line holds thickness, level, loads and deflection; the other eight form two blocks, one per
 * moment direction, each with a heading and three moment rows. SlabStaticsLines takes the numbers
 * of the supporting members from the slab record and fetches their records through the reader it
 * is given. It passes those records to EdgeMemberShare and prints the returned factors, moments
 * and per-width values.
 */
#include "dralip/chapters/combined/slab_statics_lines.h"

#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "dralip/chapters/slab_beam/slab_fields.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "engineering/design/slab_middle_strip.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace dralip::combined {

using F = model::SlabResultRecord;
using K = model::BeamRebarRecord;
using B = model::BmcRecord;

namespace {

// Exclusive bound: 1 to 99999 are taken as member numbers, while 0, negative values and anything
// from 100000 up mean no member on that side.
constexpr std::int32_t MemberNumberLimit = 100000;

std::string Lang(const char* turkish, const char* english) { return PrintableText(common::LangText(turkish, english)); }

// FieldNum8: 8 characters, the leading blanks removed.
std::string Field8(double v, int decimals) { return rt::LTrim(FieldNum(v, 8, decimals)); }

// Pads as well as cuts, so the columns stay aligned: "K12" cut to 6 becomes "K12" and three
// blanks.
std::string Cut(std::string s, std::size_t n) {
    s.resize(n, ' ');
    return s;
}

}  // namespace

// A record whose file is not open is returned as default constructed, so a caller gets three
// usable records whichever files exist.
StaticsMemberRecords ReadStaticsMember(std::int32_t m) {
    StaticsMemberRecords r;
    if (rt::Files.IsOpen(model::BeamFileNo)) rt::Get(model::BeamFileNo, m, r.Beam);
    if (rt::Files.IsOpen(model::BeamRebarFileNo)) rt::Get(model::BeamRebarFileNo, m, r.Rebar);
    if (rt::Files.IsOpen(model::BmcFileNo)) rt::Get(model::BmcFileNo, m, r.Strip);
    return r;
}

std::vector<std::string> SlabStaticsLines(std::int32_t s, const F& result, const StaticsMemberReader& read) {
    const model::ProjectModel& M = model::Model;
    std::vector<std::string> lines(10);
    const float D = slab_beam::SlabThickness(s);
    std::string& l1 = lines[1];
    l1 = "D=" + rt::Str(D) + " cm";
    const int code = model::Options.DesignCodeIndex();
    // Design codes other than these two print no minimum thickness. The minimum is rounded before
    // the comparison, so the verdict agrees with the whole number printed; an equal thickness
    // passes and shows ">".
    if (code == 0 || code == 1) {
        const double dmin = rt::RoundEven(slab_beam::MinimumSlabThickness(s, result));
        l1 += (D >= dmin ? " > Dmin=" : " < Dmin=") + common::FormatNum(dmin, "###0") + "cm" + (D >= dmin ? " ò" : " ñ");
    }
    const float k = model::Options.PressureUnitFactor;
    l1 += Lang("  kot: ", "  lev: ") + rt::Str(static_cast<double>(slab_beam::SlabLevel(s))) + " cm  g=" +
          FieldNum(static_cast<float>(k * slab_beam::SlabDeadLoad(s)), 6, 3) + model::Options.PressureUnitText + "    q=" +
          FieldNum(static_cast<float>(k * slab_beam::SlabLiveLoad(s)), 6, 3) + model::Options.PressureUnitText;
    // The deflection appears only when both it and its limit are positive. Both are scaled by 1000
    // for the mm text, so 0.004 prints as 4.0; a value equal to the limit passes.
    const float f = result.Get(F::Deflection), fmax = result.Get(F::DeflectionLimit);
    if (f > 0 && fmax > 0) {
        const float a = f * 1000, b = fmax * 1000;
        l1 += "     fmax=" + common::FormatNum(a, "##0.0") + (a > b ? ">" : "<") + common::FormatNum(b, "##0.0") + "mm" + (a > b ? " ñ" : " ò");
    }
    lines[2] = Lang("X STATIK MOMENTLER:    ", "X STATIC MOMENTS  :    ");
    lines[3] = Lang("Sol Mx: ", "Lft Mx: ");
    lines[4] = Lang("ac  Mx: ", "spanMx: ");
    lines[5] = Lang("Sag Mx: ", "Rgt Mx: ");
    lines[6] = Lang("Y STATIK MOMENTLER:    ", "Y STATIC MOMENTS  :    ");
    lines[7] = Lang("Ust My: ", "Up  My: ");
    lines[8] = Lang("ac  My: ", "spanMy: ");
    lines[9] = Lang("Alt My: ", "Bot My: ");
    const auto inRange = [](std::int32_t m) { return m > 0 && m < MemberNumberLimit; };
    std::string labels[2][2];
    // Appends to the three lines starting at first. With both members out of range the lines keep
    // just their captions; with one out of range its term is still written with zeros, which holds
    // the columns.
    const auto block = [&](std::int32_t m1, std::int32_t m2, double W, int first, std::string (&label)[2]) {
        label[0] = label[1] = std::string();
        if (!inRange(m1) && !inRange(m2)) return;
        const std::int32_t members[2] = {m1, m2};
        // One reduced width serves both members, so the two terms of a row share the same divisor.
        const double e = engineering::MiddleStripWidth(W, m1, m2, engineering::CombinedSlabStripRules);
        double r[2][3] = {};
        std::string terms[3];
        for (int i = 0; i < 2; ++i) {
            const std::int32_t m = members[i];
            label[i] = std::string(6, ' ');
            double kf[3] = {}, delta[3] = {};
            if (inRange(m)) {
                const StaticsMemberRecords rec = read(m);
                const engineering::MiddleStripShare share = engineering::EdgeMemberShare(rec.Beam, rec.Rebar, rec.Strip, i == 0, e, engineering::CombinedSlabStripRules);
                for (int j = 0; j < 3; ++j) kf[j] = share.Factor[j], delta[j] = share.Moment[j], r[i][j] = share.PerWidth[j];
                // Only numbers up to 30001 are looked up in BeamTable; a larger one keeps the six
                // blanks as its label.
                if (m <= 30001) {
                    const std::string letter = m > M.BeamCount ? "M" : M.BeamTable[m].V15 != 0 ? "P" : "K";
                    label[i] = Cut(common::ElementLetter(letter) + std::to_string(M.BeamTable[m].Number), 6);
                }
            }
            for (int j = 0; j < 3; ++j)
                terms[j] += Cut(Field8(kf[j], 2) + "×" + Field8(delta[j], 2) + "/" + Field8(e, 2) + "=" + Field8(r[i][j], 2) +
                                    (i == 0 ? " +" : "  >>") + std::string(25, ' '),
                                25);
        }
        for (int j = 0; j < 3; ++j)
            lines[static_cast<std::size_t>(first + j)] +=
                terms[j] + Cut(Field8(common::NumberText.MomentUnitFactor * (r[0][j] + r[1][j]), 3) + std::string(10, ' '), 10);
    };
    // The members on edges 3 and 4 go with SpanY and give the Mx rows, those on edges 1 and 2 go
    // with SpanX and give the My rows.
    block(result.Get(F::EdgeSupportMember(3)), result.Get(F::EdgeSupportMember(4)), result.Get(F::SpanY), 3, labels[0]);
    block(result.Get(F::EdgeSupportMember(1)), result.Get(F::EdgeSupportMember(2)), result.Get(F::SpanX), 7, labels[1]);
    // The labels exist only after the blocks have run, so the headings are completed last.
    lines[2] += labels[0][0] + std::string(15, ' ') + labels[0][1] + "         Mx";
    lines[6] += labels[1][0] + std::string(15, ' ') + labels[1][1] + "         My";
    lines.erase(lines.begin());
    return lines;
}

}  // namespace dralip::combined
