#include "virmon/seismic/wall_shear_share.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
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

engineering::GlobalShears ColumnShears(const BaseColumn& c, int rotationSense) {
    const double theta = c.NodeKind < 2 ? c.Angle / DegreesPerRadian : 0.0;
    return engineering::TurnedShears(c.Forces.V1[2], c.Forces.V2[2], c.Forces.V1[3], c.Forces.V2[3], theta, false,
                                     rotationSense);
}

engineering::GlobalShears PanelShears(const BasePanel& p, int rotationSense) {
    double theta = std::atan(p.Slope);
    if (p.Axis > 2000) theta = -theta;
    return engineering::TurnedShears(p.Forces.V1[2], p.Forces.V2[2], p.Forces.V1[3], p.Forces.V2[3], theta, true,
                                     rotationSense);
}

namespace {

int SteelClassOf(int material) {
    common::SetElementMaterial(material);
    return common::Materials.CurrentSteelClass;
}

}  // namespace

std::vector<engineering::WallShearMember> WallShearMembersOf(const std::vector<BaseColumn>& columns,
                                                             const std::vector<BasePanel>& panels, int storeys,
                                                             int rotationSense) {
    std::vector<engineering::WallShearMember> members;
    members.reserve(columns.size() + panels.size());
    // A link upward leads on when the record it names stands at the top
    // storey or above, or links on itself.
    const auto leadsOn = [storeys](const auto* linked) {
        return linked != nullptr && (linked->Storey >= storeys || linked->Above != 0);
    };
    std::vector<const BaseColumn*> columnAt(columns.size() + 2, nullptr);
    for (const BaseColumn& c : columns)
        if (c.Index >= 1 && static_cast<std::size_t>(c.Index) < columnAt.size()) columnAt[static_cast<std::size_t>(c.Index)] = &c;
    struct Linked {
        int32_t Storey = 0, Above = 0;
    };
    std::vector<Linked> columnLinks(columnAt.size());
    for (std::size_t i = 1; i < columnAt.size(); ++i)
        if (columnAt[i]) columnLinks[i] = {columnAt[i]->Storey, columnAt[i]->Linked};
    for (const BaseColumn& c : columns) {
        engineering::WallShearMember m;
        m.Storey = c.Storey;
        m.Row = c.Row;
        m.SteelClass = SteelClassOf(c.MaterialNumber);
        m.OnFoundation = c.BottomStorey == 0 && c.FurtherStorey == 0;
        const engineering::GlobalShears g = ColumnShears(c, rotationSense);
        m.Vx = g.Vx;
        m.Vy = g.Vy;
        m.WallColumn = c.WallMember > 0 && c.Joined == 0;
        const bool linked = c.Linked >= 1 && static_cast<std::size_t>(c.Linked) < columnLinks.size();
        m.ValidLink = linked && leadsOn(&columnLinks[static_cast<std::size_t>(c.Linked)]);
        members.push_back(m);
    }
    std::vector<Linked> panelLinks;
    for (const BasePanel& p : panels) {
        if (p.Record < 0) continue;
        if (static_cast<std::size_t>(p.Record) >= panelLinks.size()) panelLinks.resize(static_cast<std::size_t>(p.Record) + 1);
        panelLinks[static_cast<std::size_t>(p.Record)] = {p.Storey, p.Above};
    }
    for (const BasePanel& p : panels) {
        engineering::WallShearMember m;
        m.Panel = true;
        m.Storey = p.Storey;
        m.Row = p.Row;
        m.SteelClass = SteelClassOf(p.MaterialNumber);
        m.OnFoundation = p.BottomStorey == 0 && p.Below == 0;
        const engineering::GlobalShears g = PanelShears(p, rotationSense);
        m.Vx = g.Vx;
        m.Vy = g.Vy;
        const bool linked = p.Above >= 1 && static_cast<std::size_t>(p.Above) < panelLinks.size();
        m.ValidLink = linked && leadsOn(&panelLinks[static_cast<std::size_t>(p.Above)]);
        // The wall area: thickness times length, split by the panel's angle.
        const double length = p.Joined == 1 ? 0.0 : std::hypot(p.X2 - p.X1, p.Y2 - p.Y1);
        const double area = p.Thickness * length / 100;
        double theta = std::atan(p.Slope);
        if (p.Axis > 2000) theta = -theta;
        const double along = std::fabs(area * std::cos(theta)), across = std::fabs(area * std::sin(theta));
        m.AreaX = p.Axis > 2000 ? along : across;
        m.AreaY = p.Axis > 2000 ? across : along;
        members.push_back(m);
    }
    return members;
}

WallShearSums StoreyColumnShearSums(const SeismicReportInputs& in, const std::vector<BaseColumn>& columns,
                                    const std::vector<BasePanel>& panels, const std::vector<uint8_t>& markX,
                                    const std::vector<uint8_t>& markY, int rotationSense) {
    WallShearSums s;
    const float base = std::min(in.RigidBaseX, in.RigidBaseY) + 0.5f;
    for (const BaseColumn& c : columns) {
        const engineering::GlobalShears g = ColumnShears(c, rotationSense);
        const double vx = g.Vx, vy = g.Vy;
        s.TotalX += vx;
        s.TotalY += vy;
        if (c.WallKind != 0 && base <= LevelOf(in, c.Storey) &&
            (MarkAt(markX, c.Node) + MarkAt(markY, c.Node) != 0 || c.WallKind > 0)) {
            s.WallX += vx;
            s.WallY += vy;
        }
    }
    for (const BasePanel& p : panels) {
        const engineering::GlobalShears g = PanelShears(p, rotationSense);
        const double vx = g.Vx, vy = g.Vy;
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
