/*
 * Turns the end forces of columns and wall panels into shears along global X and Y and derives the
 * walls' part from them. ColumnShears and PanelShears do the turning for both users:
 * WallShearMembersOf, which builds a member list with areas and link states, and
 * StoreyColumnShearSums, which adds up wall and total shears. Those sums pass through
 * WallShearRatio into the lines of AllWallsShearShare. Building the member list also changes the
 * shared current material.
 */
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

float LevelOf(const SeismicReportInputs& in, int storey) { return in.StoreyLevel[std::clamp(storey, 0, 100)]; }

// A node outside the mark table counts as unmarked.
std::uint8_t MarkAt(const std::vector<uint8_t>& marks, int node) {
    return node >= 0 && static_cast<std::size_t>(node) < marks.size() ? marks[static_cast<std::size_t>(node)] : 0;
}

}  // namespace

engineering::GlobalShears ColumnShears(const BaseColumn& c, int rotationSense) {
    const double theta = engineering::ColumnShearAngle(c.NodeKind, c.Angle, {});
    return engineering::TurnedShears(c.Forces.V1[2], c.Forces.V2[2], c.Forces.V1[3], c.Forces.V2[3], theta, false,
                                     rotationSense);
}

// Differs from the column version in how the angle is found, from axis and slope, and in the flag
// handed to TurnedShears.
engineering::GlobalShears PanelShears(const BasePanel& p, int rotationSense) {
    const double theta = engineering::PanelShearAngle(p.Axis, p.Slope);
    return engineering::TurnedShears(p.Forces.V1[2], p.Forces.V2[2], p.Forces.V1[3], p.Forces.V2[3], theta, true,
                                     rotationSense);
}

namespace {

int SteelClassOf(int material) {
    // The class can be read only after the material has been selected in the shared Materials
    // state. The last member's material stays selected afterwards.
    common::SetElementMaterial(material);
    return common::Materials.CurrentSteelClass;
}

// The storey and upward link of each record (by record number), so that a
// link can be followed: it leads on when the record it names stands at the
// top storey or above, or links on itself.
struct RecordLinks {
    struct Linked {
        int32_t Storey = 0, Above = 0;
    };
    std::vector<Linked> ByRecord;
    int Storeys = 0;
    void Add(int record, int32_t storey, int32_t above) {
        // Record numbers start at 1, and 0 means no link. Gaps in the numbering are filled with
        // empty entries, and a number added twice keeps the later values.
        if (record < 1) return;
        if (static_cast<std::size_t>(record) >= ByRecord.size()) ByRecord.resize(static_cast<std::size_t>(record) + 1);
        ByRecord[static_cast<std::size_t>(record)] = {storey, above};
    }
    // Looks one link ahead and no further. With 5 storeys, a link to a record in storey 5 leads
    // on; one to a record in storey 3 does so only if that record has a link above.
    bool LeadsOn(int record) const {
        if (record < 1 || static_cast<std::size_t>(record) >= ByRecord.size()) return false;
        const Linked& l = ByRecord[static_cast<std::size_t>(record)];
        return l.Storey >= Storeys || l.Above != 0;
    }
};

engineering::WallShearMember MemberOf(bool panel, int32_t storey, int32_t row, int material, bool onFoundation,
                                      const engineering::GlobalShears& g, bool validLink) {
    engineering::WallShearMember m;
    m.Panel = panel;
    m.Storey = storey;
    m.Row = row;
    m.SteelClass = SteelClassOf(material);
    m.OnFoundation = onFoundation;
    m.Vx = g.Vx;
    m.Vy = g.Vy;
    m.ValidLink = validLink;
    return m;
}

}  // namespace

std::vector<engineering::WallShearMember> WallShearMembersOf(const std::vector<BaseColumn>& columns,
                                                             const std::vector<BasePanel>& panels, int storeys,
                                                             int rotationSense) {
    std::vector<engineering::WallShearMember> members;
    members.reserve(columns.size() + panels.size());
    // Columns and panels are numbered separately, so each kind needs its own table. Both are
    // filled before any member is built, because a link may name a record that comes later in the
    // list.
    RecordLinks columnLinks{{}, storeys}, panelLinks{{}, storeys};
    for (const BaseColumn& c : columns) columnLinks.Add(c.Index, c.Storey, c.Linked);
    for (const BasePanel& p : panels) panelLinks.Add(p.Record, p.Storey, p.Above);
    for (const BaseColumn& c : columns) {
        engineering::WallShearMember m =
            MemberOf(false, c.Storey, c.Row, c.MaterialNumber, c.BottomStorey == 0 && c.FurtherStorey == 0,
                     ColumnShears(c, rotationSense), columnLinks.LeadsOn(c.Linked));
        m.WallColumn = c.WallMember > 0 && c.Joined == 0;
        members.push_back(m);
    }
    for (const BasePanel& p : panels) {
        engineering::WallShearMember m = MemberOf(true, p.Storey, p.Row, p.MaterialNumber, p.BottomStorey == 0 && p.Below == 0,
                                                  PanelShears(p, rotationSense), panelLinks.LeadsOn(p.Above));
        // The wall area: thickness times length, split by the panel's angle.
        const double length = p.Joined == 1 ? 0.0 : std::hypot(p.X2 - p.X1, p.Y2 - p.Y1);
        // Centimetres times metres over 100 gives square metres: 25 cm by 4 m is 1.0.
        const double area = p.Thickness * length / 100;
        const double theta = engineering::PanelShearAngle(p.Axis, p.Slope);
        const double along = std::fabs(area * std::cos(theta)), across = std::fabs(area * std::sin(theta));
        // The axis number decides which component belongs to X. At an angle of 0 and an area of
        // 1.0, an axis above 2000 gives AreaX 1.0 and AreaY 0; other axes give the reverse.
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
    // The margin of 0.5 above the lower rigid base keeps storeys at base level out of the wall
    // sums. With a base at 3.0 a storey at 3.0 is left out and one at 6.0 counts. The totals take
    // in members of every storey.
    const float base = std::min(in.RigidBaseX, in.RigidBaseY) + 0.5f;
    for (const BaseColumn& c : columns) {
        const engineering::GlobalShears g = ColumnShears(c, rotationSense);
        const double vx = g.Vx, vy = g.Vy;
        s.TotalX += vx;
        s.TotalY += vy;
        // A positive WallKind is enough by itself; a negative one also needs a mark at the
        // column's node. A mark in either direction brings in both shears.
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
    // Written as a negation so that a total that is not a number also gives 0, like a zero or
    // negative one.
    if (!(total > 0)) return 0;
    // Rounds to two decimals and caps at 1: 346 of 1000 gives 34.6, then 35, then 0.35. A negative
    // wall sum stays negative.
    return std::min(1.0, std::nearbyint(100 * wall / total) / 100);
}

void AllWallsShearShare(ReportLines& out, const SeismicReportInputs& in, const WallShearSums& sums) {
    // Under codes 6 and 8 nothing is printed.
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
