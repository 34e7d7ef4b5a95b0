#include "virmon/seismic/wall_shear_share.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"

using common::FormatNum;
using common::LangText;

namespace virmon {

namespace {

constexpr double DegreesPerRadian = 57.2957795130823;

float LevelOf(const SeismicReportInputs& in, int storey) { return in.StoreyLevel[std::clamp(storey, 0, 100)]; }

std::uint8_t MarkAt(const std::vector<uint8_t>& marks, int node) {
    return node >= 0 && static_cast<std::size_t>(node) < marks.size() ? marks[static_cast<std::size_t>(node)] : 0;
}

}  // namespace

WallShearSums StoreyColumnShearSums(const SeismicReportInputs& in, const std::vector<BaseColumn>& columns,
                                    const std::vector<BasePanel>& panels, const std::vector<uint8_t>& markX,
                                    const std::vector<uint8_t>& markY, int rotationSense) {
    WallShearSums s;
    const float base = std::min(in.RigidBaseX, in.RigidBaseY) + 0.5f;
    for (const BaseColumn& c : columns) {
        const double theta = c.NodeKind < 2 ? c.Angle / DegreesPerRadian : 0.0;
        const float cs = static_cast<float>(std::cos(theta));
        float sn = static_cast<float>(std::sin(theta));
        if (rotationSense == 0) sn = -sn;
        const double vx = c.Forces.V1[2] * cs - c.Forces.V2[2] * sn;
        const double vy = c.Forces.V1[3] * sn + c.Forces.V2[3] * cs;
        s.TotalX += vx;
        s.TotalY += vy;
        if (c.WallKind != 0 && base <= LevelOf(in, c.Storey) &&
            (MarkAt(markX, c.Node) + MarkAt(markY, c.Node) != 0 || c.WallKind > 0)) {
            s.WallX += vx;
            s.WallY += vy;
        }
    }
    for (const BasePanel& p : panels) {
        double theta = std::atan(p.Slope);
        if (p.Axis > 2000) theta = -theta;
        const float cs = static_cast<float>(std::cos(theta));
        float sn = static_cast<float>(std::sin(theta));
        if (rotationSense == 0) sn = -sn;
        double vx = p.Forces.V1[2] * cs - p.Forces.V2[2] * sn;
        double vy = p.Forces.V1[3] * sn + p.Forces.V2[3] * cs;
        if (std::fabs(sn) > 0.7f && vx < 0 && vy < 0) {
            vx = -vx;
            vy = -vy;
        }
        s.TotalX += vx;
        s.TotalY += vy;
        if (base <= LevelOf(in, p.Storey)) {
            s.WallX += vx;
            s.WallY += vy;
        }
    }
    return s;
}

double WallShearRatio(double wall, double total) {
    if (!(total > 0)) return 0;
    return std::min(1.0, std::nearbyint(100 * wall / total) / 100);
}

void AllWallsShearShare(ReportLines& out, const SeismicReportInputs& in, const WallShearSums& sums) {
    if (in.SeismicCode == 6 || in.SeismicCode == 8) return;
    const double ax = WallShearRatio(sums.WallX, sums.TotalX), ay = WallShearRatio(sums.WallY, sums.TotalY);
    out.AddItem(LangText("    Perdelerin tüm üst yapıdaki kesme katılım oranı: Yapıdaki perdelerin kesme kuvvetinin, "
                         "toplam kolon ve perdelerin kesme kuvvetine oranı",
                         "    All shearwalls shear participation ratio: All shearwalls shear ratio into total columns "
                         "and shearwalls shear"));
    out.AddItem(LangText("    Yapı boyunca gitmeyen perdeli düzensiz yapılarda bu değerler alınabilir.",
                         "    Shearwall shear participation ratio may usable for building don't run along shearwall or "
                         "irregular building."),
                3);
    out.AddItem(LangText("    X yönü  à=äVp/(äVc+äVp)=", "    X dir.  à=äVp/(äVc+äVp)=") + FormatNum(ax, "0.00#"));
    out.AddItem(LangText("    Y yönü  à=äVp/(äVc+äVp)=", "    Y dir.  à=äVp/(äVc+äVp)=") + FormatNum(ay, "0.00#"));
    out.AddItem("");
}

}  // namespace virmon
