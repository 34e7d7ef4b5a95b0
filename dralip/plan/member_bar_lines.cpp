#include "dralip/plan/member_bar_lines.h"

#include <cmath>
#include <cstdlib>

#include "common/geometry/work_polygon.h"
#include "model/results/pmx_index.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace dralip {

MemberBarState MemberBars;

namespace {

std::string Plain(double v) { return rt::Trim(rt::Str(v)); }

}  // namespace

void ReadMemberRecords35(std::int32_t member, std::string& barText, std::int32_t directionMask, std::int32_t medCode) {
    MemberBarState& s = MemberBars;
    const std::int32_t M = std::abs(member);
    std::int32_t F = directionMask;
    s.BarLines = {};
    s.BarLineCount = 0;
    if (M >= 1 && rt::Files.IsOpen(model::PmxFileNo)) {
        model::PmxRecord r;
        for (const std::int32_t k : model::PmxRecordsOf(M)) {
            if (s.BarLineCount >= 99) break;
            rt::Get(model::PmxFileNo, k, r);
            BarLine& l = s.BarLines[++s.BarLineCount];
            std::int32_t code = r.Get(model::PmxRecord::LineCode);
            const std::int32_t g = static_cast<std::int32_t>(std::floor(code / 1000.0));
            if (g > 0) {
                l.Group = g;
                code -= 1000 * g;
            }
            l.Code = code;
            l.Diameter = r.Get(model::PmxRecord::Diameter);
            l.Count = r.Get(model::PmxRecord::BarCount);
            l.AX = r.Get(model::PmxRecord::AX);
            l.AY = r.Get(model::PmxRecord::AY);
            l.BX = r.Get(model::PmxRecord::BX);
            l.BY = r.Get(model::PmxRecord::BY);
            l.Record = k;
            if (code > 100) F = 1;
        }
    }

    s.BarCount = 0;
    for (std::int32_t k = 1; k <= s.BarLineCount; ++k) {
        BarLine& l = s.BarLines[k];
        if (l.Diameter == 0) continue;
        const std::int32_t n = l.Count;
        const double dx = n < 2 ? 1.0 : (l.AX - l.BX) / (n - 1), dy = n < 2 ? 1.0 : (l.AY - l.BY) / (n - 1);
        if (n == 1 && F > 0) {
            l.Count = 0;
            continue;
        }
        const double end = l.Code - 100 * std::floor(l.Code / 100.0);
        for (std::int32_t j = 1; j <= n && s.BarCount < decltype(s.Bars)::Upper; ++j) {
            SingleBar& b = s.Bars[++s.BarCount];
            b = {};
            b.X = l.BX + (j - 1) * dx;
            b.Y = l.BY + (j - 1) * dy;
            b.Diameter = l.Diameter;
            b.Line = k;
            b.EndCode = j == 1 || j == n ? end : 0;
        }
    }
    common::PolygonExtents();
    if (member < 0) return;

    for (int k = 1; k <= 13; ++k) s.BarCountsByDiameter[k] = 0;
    for (std::int32_t k = 1; k <= s.BarLineCount; ++k) {
        BarLine& l = s.BarLines[k];
        if (l.Diameter == 0) l.Diameter = 12;
        if (l.Count <= 0) continue;
        int entry = 14;
        for (int d = 1; d <= 13; ++d) {
            if (model::Options.BarDiameters[d] >= l.Diameter) {
                entry = d;
                break;
            }
        }
        if ((l.Code > 100 && medCode > 10000) || F == 0 || medCode == 0) s.BarCountsByDiameter[entry] += l.Count;
    }
    barText.clear();
    for (int k = 1; k <= 13; ++k) {
        if (s.BarCountsByDiameter[k] <= 0) continue;
        if (!barText.empty()) barText += "+";
        barText += Plain(s.BarCountsByDiameter[k]);
        barText += static_cast<char>(248);
        barText += Plain(model::Options.BarDiameters[k]);
    }

    const common::WorkPolygonState& w = common::WorkPolygon;
    double a = 0, sx = 0, sy = 0;
    for (std::int32_t i = 1; i <= w.WorkPolygonCount - 1; ++i) {
        const double x0 = w.WorkPolygonX[i], y0 = w.WorkPolygonY[i];
        const double x1 = w.WorkPolygonX[i + 1], y1 = w.WorkPolygonY[i + 1];
        const double c = x0 * y1 - x1 * y0;
        a += c / 2;
        sx += c * (x0 + x1) / 6;
        sy += c * (y0 + y1) / 6;
    }
    s.OutlineCentroidX = a != 0 ? static_cast<float>(sx / a) : 0;
    s.OutlineCentroidY = a != 0 ? static_cast<float>(sy / a) : 0;
    s.OutlineArea = static_cast<float>(std::fabs(a));
}

}  // namespace dralip
