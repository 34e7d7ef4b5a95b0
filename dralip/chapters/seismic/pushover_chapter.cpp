#include "dralip/chapters/seismic/pushover_chapter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/seismic/design_spectrum.h"
#include "dralip/chapters/seismic/performance_services.h"
#include "dralip/chapters/seismic/pushover_iteration_table.h"
#include "dralip/chapters/seismic/report_pictures.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "engineering/seismic/capacity_spectrum.h"
#include "engineering/seismic/seismic_joint_factor.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "platform/print/printer.h"

namespace dralip::seismic {

PushoverChapterInputs PushoverInputs;
double FigureOriginX = 0, FigureOriginY = 0;

namespace {

constexpr double G = 9.81;
constexpr double FourPiSquared = 39.4784;
constexpr double PushoverPictureWidthMm = 19.6, PushoverPictureHeightMm = 21.2;

void Text(const std::string& text, double x, double y, int bold) { PrintLine(PrintableText(text), x, y, 8, bold); }

std::string LevelName(int level, bool bySds) {
    std::string tr, en;
    switch (level) {
    case 1: tr = bySds ? "Sınırlı hasar" : "Hemen kullanim", en = "Immediate occupancy"; break;
    case 2: tr = bySds ? "Kontrollu Hasar" : "Can güvenliği", en = "Life safety  "; break;
    case 3: tr = "Göçmenin önlenmesi durumu", en = "Collapse Prevention"; break;
    case 4: tr = "Göçme durumu", en = "Collaps Case"; break;
    default: return "";
    }
    return common::LangText(tr, en);
}

}  // namespace

int PushoverPerformanceStep(int direction) {
    const model::SeismicResultsState& s = model::SeismicResults;
    return model::PushoverPerformanceStep(direction == 1 ? s.PushoverX : s.PushoverY, model::Model.Setting11_6Tens);
}

engineering::DemandSpectrum PushoverDemand() {
    engineering::DemandSpectrum d = engineering::DemandSpectrumOf(
        ProjectSpectrum(), engineering::SpectrumImportanceFactor(model::Model), [](double t) { return DesignSpectrumValue(t); });
    d.FourPiSquared = FourPiSquared;
    return d;
}

void PrintPushover(int direction) {
    if (Engine.OutputMode == OutputTextFile) return;
    const bool bySds = ProjectSpectrum().MapSpectrum == 1;
    const engineering::DemandSpectrum d = PushoverDemand();

    const double x0 = 20, y0 = Engine.LineY + 5;
    FigureOriginX = x0;
    FigureOriginY = y0;
    Engine.LineY += 85;

    const model::SeismicResultsState& s = model::SeismicResults;
    const model::PushoverList& list = direction == 1 ? s.PushoverX : s.PushoverY;
    const int n = std::clamp(list.Count, 0, model::MaxPushoverSteps);
    if (n < 2) return;
    std::vector<double> mass, phi;
    engineering::FirstModeOf(direction == 1 ? 0 : 1, mass, phi);
    const engineering::CapacitySpectrum capacity = engineering::CapacitySpectrumOf(mass, phi);
    // A curve that cannot be put in spectral form (no modal mass, a first
    // step without shear or displacement) is not drawn.
    if (!capacity.Valid || list.Steps[1].C2 == 0 || list.Steps[1].C3 == 0) return;
    const int ps = PushoverPerformanceStep(direction);
    const engineering::PerformancePoint p = engineering::FindPerformancePoint(capacity, list, ps, d);

    const double saeB = d.Sae(d.TB), sdeB = saeB * d.TB * d.TB / d.FourPiSquared;
    double sdMax = std::max(1.1 * sdeB, 1.5 * p.Sdi);
    const double saMax = 1.1 * d.Sae(d.TA);
    if (saMax * sdMax == 0) return;
    const double xs = 140 / sdMax;
    double ys = 75 / saMax;
    const double saN = p.Sa[static_cast<std::size_t>(n)];
    if (saN * ys > 56) ys = 56 / saN;
    const auto X = [&](double sd) { return x0 + sd * xs; };
    const auto Y = [&](double sa) { return y0 + 80 - sa * ys; };

    // The illustration beside the figure: painted on the printer, its place
    // recorded on a graphic page.
    if (Engine.OutputMode == OutputPrinter) {
        static const QImage picture = MakePushoverPicture();
        print::ProgramPrinter().PaintPicture(picture, x0 + 140 + Engine.PageOffsetX, y0 + 80 - 21 + Engine.PageOffsetY,
                                             PushoverPictureWidthMm, PushoverPictureHeightMm);
    } else if (Engine.OutputMode == OutputGraphicFile) {
        PrintLineSegment(x0 + 140, y0 + 59, 0, 0, 0, -3, 0, 22);
    }
    PrintLineSegment(x0 + 1, y0 + 80, x0 + 155, y0 + 80, 1, -1, 1, 0);
    // Elastic demand point and its line to the origin.
    PrintLineSegment(X(p.Sde1), Y(p.Sae1), x0, y0 + 80, 0, -1, 1, 0);
    PrintLineSegment(X(p.Sde1), Y(p.Sae1), X(p.Sde1), y0 + 80, 0, -1, 1, 2);
    // The demand spectrum, with vertices at TA and TB.
    {
        double t = 0, px = x0, py = y0 + 80;
        bool passedA = false, passedB = false;
        for (int k = 1; k <= 200; ++k) {
            t += 0.05;
            if (t > d.TA && !passedA) t = d.TA, passedA = true;
            if (t > d.TB && !passedB) t = d.TB, passedB = true;
            const double sa = d.Sae(t), sd = sa * t * t / d.FourPiSquared;
            const double x = X(sd);
            if (x > 155) break;
            const double y = Y(sa);
            PrintLineSegment(px, py, x, y, 9, -1, 2, 0);
            px = x, py = y;
        }
    }
    // The capacity curve and the performance point on it.
    double qx = x0, qy = y0 + 80;
    {
        double px = x0, py = y0 + 80;
        int kp = 0;
        for (int k = 1; k <= n; ++k) {
            const double x = X(p.Sd[static_cast<std::size_t>(k)]), y = Y(p.Sa[static_cast<std::size_t>(k)]);
            PrintLineSegment(px, py, x, y, 12, -1, 2, 0);
            if (kp == 0 && (k == n || k == ps || p.Sd[static_cast<std::size_t>(k)] > p.Sdi)) {
                kp = k;
                const double dx = x - px, dy = y - py, len = std::hypot(dx, dy), xd = X(p.Sdi);
                qx = len > 0 ? px + dx * (xd - px) / len : x;
                const double u = x > px ? (qx - px) / dx : 1.0;
                qy = py + dy * u;
                PrintCircle(qx, qy, 0.5, 4, -1, 1, 0);
            }
            px = x, py = y;
        }
    }
    PrintLineSegment(X(p.YieldDisplacement), Y(p.YieldAcceleration), qx, qy, 0, -1, 1, 0);
    PrintLineSegment(qx, qy, qx, y0 + 80, 7, -1, 1, 2);
    // Axes with their arrow heads.
    PrintLineSegment(x0, y0 + 80, x0 + 165, y0 + 80, 0, -1, 1, 0);
    PrintLineSegment(x0 + 165, y0 + 80, x0 + 162, y0 + 79.5, 0, -1, 1, 0);
    PrintLineSegment(x0 + 165, y0 + 80, x0 + 162, y0 + 80.5, 0, -1, 1, 0);
    PrintLineSegment(x0, y0, x0, y0 + 80, 0, -1, 1, 0);
    PrintLineSegment(x0, y0, x0 - 0.5, y0 + 3, 0, -1, 1, 0);
    PrintLineSegment(x0, y0, x0 + 0.5, y0 + 3, 0, -1, 1, 0);
    Text(common::LangText("PUSHOVER ANALIZ", "PUSHOVER ANALYSIS"), x0 + 20, y0, 1);
    Text("Sa", x0 + 2, y0, 1);
    Text("Sd", x0 + 162, y0 + 75, 1);
    Text("Tb=" + common::FormatNum(static_cast<double>(d.TB), "#0.###"), X(sdeB), Y(saeB) - 3, 0);

    // The values, with Ry taken on the plateau whatever T1.
    const double ry = p.YieldAcceleration != 0 ? saeB / p.YieldAcceleration : 0.0;
    Text("T1=" + common::FormatNum(p.T1, "#0.###") + "   Sa1=" + common::FormatNum(p.Sae1, "###0.##") +
             "  Sd1=" + common::FormatNum(1000 * p.Sde1, "###0.###") + "mm",
         x0 + 80, y0 + 74, 0);
    Text("T1", X(p.Sde1), Y(p.Sae1) - 3, 0);
    std::string level;
    if (ps == 0)
        level = common::LangText("Gerekli performansa ulaşılamamıştır.", "be of essential target performance");
    else if (PushoverInputs.PerformanceMethod == 3)
        level = common::LangText("Performans Seviyesi", "Performance Level  ") + ":" + LevelName(PushoverInputs.PerformanceLevelCode, bySds);
    else
        level = common::LangText("Performans Seviyesi", "Performance Level  ");
    Text(level, x0 + 80, y0 + 62, 0);
    Text("Sa=" + common::FormatNum(p.Sap / G, "###0.0##") + "g,  Sd=" + common::FormatNum(1000 * p.Sdp, "###0.0#") + "mm", x0 + 80, y0 + 65, 0);
    Text("a1=" + common::FormatNum(p.YieldAcceleration / G, "###0.0##") + "g,  Ry=" + common::FormatNum(ry, "###0.0#"), x0 + 80, y0 + 68, 0);
    if (p.T1 < d.TB)
        Text("T1<Tb >>>  Cr= " + common::FormatNum(p.Cr, "###0.##") + "  Sde=" + common::FormatNum(1000 * p.Sdi, "###0.###") + "mm",
             x0 + 80, y0 + 71, 0);

    if (Engine.LineY > Engine.UsablePageHeight - 90) PrintPageHeader(1);
    PrintPushoverCurve(direction);
    PrintPushoverIterationTable(direction);
}

}  // namespace dralip::seismic
