/*
 * Turns a member's section into the figures its ties are sized from, with one branch each for
 * circular, polygon and rectangular sections. Each branch fills leg lengths for both directions,
 * and a common tail keeps those of the longer side and stores the cross-tie counts in the
 * reinforcement record. A rectangular wall takes its end zone from WallEndZoneOf, which reads the
 * critical height through WallCriticalHeightAt. RedesignColumnLine stands apart and changes the
 * shared column table itself. Much of the input is global: the model tables, the tool window state
 * and the work polygon.
 */
#include "virmon/columns/tie_layout.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "common/helpers/work_polygon.h"
#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "model/results/result_files.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "virmon/column_results/column_redesign.h"
#include "virmon/columns/tie_requirement.h"
#include "virmon/design/storey_forces_services.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/toolwindows/toolwindow_services.h"

namespace virmon {

namespace {

using model::Model;
using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

// The nearest whole number, a half to the even neighbour.
double Nearest(double x) { return std::nearbyint(x); }

// Column numbers are storey times divisor plus position; a divisor that is not set counts as 100,
// which also keeps the divisions by it away from zero.
long Divisor() { return Model.ColumnDivisor > 0 ? Model.ColumnDivisor : 100; }

// A position outside the node table counts as type 1, so it takes the rectangular branch.
int SectionType(long position) { return position >= 1 && position <= 10001 ? Model.NodeTable[position].Kind : 1; }

}  // namespace

// Records lie by position, 16 bytes each, so position 12 needs a file of at least 192 bytes. A
// closed or short file, a position below 1 or a failed read all give Known = false with zero
// heights.
WallCriticalHeight WallCriticalHeightAt(std::int32_t column, long position, int storey) {
    WallCriticalHeight c;
    if (model::ResultFiles.HcrPresent == 0 || !rt::Files.IsOpen(model::WallCriticalHeightFileNo) || position < 1 ||
        position * 16LL >
            rt::LOF(model::WallCriticalHeightFileNo))
        return c;
    model::WallCriticalHeightRecord hcr;
    try {
        rt::Get(model::WallCriticalHeightFileNo, position, hcr);
    } catch (const rt::VbError&) {
        return c;
    }
    c.Known = true;
    c.Height = hcr.Get(model::WallCriticalHeightRecord::CriticalHeight);
    c.Level = WallLevelAboveBase(column, position, storey);
    return c;
}

// Storeys 1 to 99 take their level from the storey table; any other value falls back to the node's
// V6. The base level of the member's direction is then subtracted.
double WallLevelAboveBase(std::int32_t column, long position, int storey) {
    double level = Model.NodeTable[std::clamp<long>(position, 1, 10001)].V6;
    if (storey > 0 && storey <= 99) level = Model.StoreyTable[storey].Level;
    return level - MemberDirectionFactor(column);
}

WallEndZone WallEndZoneOf(std::int32_t column, long position, int storey, double b, double h) {
    const ColumnTieOptionValues o = ColumnTieOptions();
    WallEndZone zone;
    // A reference into the result, so every raise below lands in zone.Length; the length only
    // grows from the options' least value.
    double& lu = zone.Length;
    lu = o.EndZoneLength;
    if (o.FactorB * b > lu) lu = o.FactorB * b;
    if (o.FactorD * h > lu) lu = o.FactorD * h;
    const WallCriticalHeight hcr = WallCriticalHeightAt(column, position, storey);
    // Tells that the project has the file, even where this position has no record in it; Inside
    // needs the record as well.
    zone.HeightKnown =
        model::ResultFiles.HcrPresent != 0 && rt::Files.IsOpen(model::WallCriticalHeightFileNo) && position >= 1;
    // Both heights are compared in single precision, so that a difference in the last digits of a
    // double does not decide. A level equal to the critical height is outside.
    if (hcr.Known && static_cast<float>(hcr.Level) < static_cast<float>(hcr.Height)) {
        zone.Inside = true;
        if (o.CriticalB * b > lu) lu = o.CriticalB * b;
        if (o.CriticalD * h > lu) lu = o.CriticalD * h;
    }
    return zone;
}

// An invalid column returns before anything is written. Otherwise the branches work in pairs,
// L1/E1 for the first direction and L2/E2 for the second, and the end of the method picks one
// pair.
void ColumnTieLayout(std::int32_t column, std::int32_t position, TieLayout& out, const VM& member, VR& rebar) {
    if (column < 1 || column > 15001) return;
    const ColumnTieOptionValues o = ColumnTieOptions();
    const model::ColumnEntry& e = Model.ColumnTable[column];
    out.Wall = WallDirectionCode(member) > 0 ? 1 : 0;
    out.EndZoneSpacing = 25;
    double L1 = 0, L2 = 0, E1 = 0, E2 = 0, first = 0, second = 0;
    std::int32_t crossFirst = rebar.Get(VR::ExtraLegsX), crossSecond = rebar.Get(VR::ExtraLegsY);
    const int type = SectionType(position);
    if (type == 2) {
        const double D = e.SizeX;
        const double t = e.SizeY > 0 && D - e.SizeY > 10 ? e.SizeY / 2.0 : 0;
        out.GrossArea = 3.14 * (D - t) * (D - t) / 4;
        out.FirstBars = out.SecondBars = 2;
        L1 = L2 = 2 * (D - o.Cover);
        first = second = D;
        crossFirst = crossSecond = 0;
    } else if (type == 3) {
        const long k = column - Model.ColumnCount;
        // Polygon columns are numbered after the ordinary ones, hence the subtraction. Loading,
        // rotating and measuring share one global work polygon, so they must stay in this order.
        common::LoadElementPolygon(k >= 1 && k <= 4001 ? Model.PolygonColumnTable[k].OutlineTag : 0);
        common::RotatePolygon(Model.NodeTable[std::clamp<long>(position, 1, 10001)].Angle / 57.2957795130823);
        const auto& w = common::WorkPolygon;
        const int n = w.WorkPolygonCount;
        double twice = 0, sx = 0, sy = 0;
        float mx = 0, my = 0;
        for (int i = 1; i <= n - 1; ++i) {
            // Shoelace sum, twice the signed area; its sign depends on the direction of the
            // outline. The loop does not join the last point to the first, so the outline has to
            // repeat its first point at the end.
            twice += w.WorkPolygonY[i + 1] * w.WorkPolygonX[i] - w.WorkPolygonX[i + 1] * w.WorkPolygonY[i];
            const float dx = std::fabs(w.WorkPolygonX[i] - w.WorkPolygonX[i + 1]);
            const float dy = std::fabs(w.WorkPolygonY[i] - w.WorkPolygonY[i + 1]);
            sx += dx;
            sy += dy;
            mx = std::max(mx, dx);
            my = std::max(my, dy);
        }
        out.GrossArea = std::fabs(twice / 2);
        // An outline with no extent in one direction counts that way as one
        // tiny edge, not as a division by zero.
        if (n < 3 || mx <= 0) mx = 0.01f;
        if (n < 3 || my <= 0) my = 0.01f;
        // Half the summed extent over the longest edge, rounded and doubled, gives an even count
        // of at least 2. With sx = 400 and mx = 100 it is 2 x 2 = 4.
        out.FirstBars = std::max(2 * static_cast<std::int32_t>(Nearest(sx / mx / 2)), 2);
        out.SecondBars = std::max(2 * static_cast<std::int32_t>(Nearest(sy / my / 2)), 2);
        common::PolygonExtents();
        first = w.PolygonMaxX - w.PolygonMinX;
        second = w.PolygonMaxY - w.PolygonMinY;
        // With sy = 400 this is (200 - 40) / 25 = 6.4, so 6. Small outlines give negative counts,
        // which are raised to 0 at the end.
        crossFirst = static_cast<std::int32_t>(Nearest((sy / 2 - 40) / 25));
        crossSecond = static_cast<std::int32_t>(Nearest((sx / 2 - 40) / 25));
        L1 = sx + (sy / 2) * 20 / 25;
        L2 = sy + (sx / 2) * 20 / 25;
        if (out.Wall > 0) out.EndZoneSpacing = 10;
    } else {
        const double B1 = e.SizeX, B2 = e.SizeY;
        out.GrossArea = B1 * B2;
        const double b = std::min(B1, B2), h = std::max(B1, B2);
        first = B1;
        second = B2;
        // In these tool window states the wall decision follows the table's current sizes instead
        // of the record's direction code.
        if (ToolWindows.Tool3 == 1 || ToolWindows.Tool3 == 2) out.Wall = o.WallRatio * b <= h ? 1 : 0;
        if (out.Wall == 0) {
            double tie = rebar.Get(VR::TieDiameter);
            if (tie == 0) tie = 8;
            double s = o.SpacingLimit;
            // The tie diameter is in mm and the spacing in cm, hence the division by 10.
            if (o.TieFactor * tie / 10 < s) s = o.TieFactor * tie / 10;
            const auto count = [&](double side) {
                if (static_cast<float>(side) < static_cast<float>(o.SpacingLimit) || s <= 0) return 2;
                // With side 60, cover 3 and s = 20 this is floor(57 / 20) + 2 = 4.
                const int c = static_cast<int>(std::floor((side - 2 * o.Cover + 3) / s)) + 2;
                return c < 2 ? 2 : c;
            };
            // The counts are crossed: the first comes from the second size and the other way
            // round.
            int c1 = count(B2), c2 = count(B1);
            std::int32_t r1 = 0, r2 = 0;
            const std::optional<AskedTieRequirement> asked = SetColumnTiesAsked(column, r1, r2, member, rebar, 0);
            // The asked counts win only when both reach the geometric ones and there is a tie
            // demand, or in these tool states. Otherwise the check runs and the cross-ties are
            // read again from the record, as it may have changed them.
            if ((r1 >= c1 && r2 >= c2 && member.Get(VM::TieAreaDemand) > 0) || ToolWindows.Tool2 == 1 || ToolWindows.Tool2 == 2) {
                c1 = r1;
                c2 = r2;
            } else {
                ColumnTieCheck(column, member, rebar, 0, asked);
                crossFirst = rebar.Get(VR::ExtraLegsX);
                crossSecond = rebar.Get(VR::ExtraLegsY);
            }
            out.FirstBars = c1;
            out.SecondBars = c2;
            L1 = (B1 - o.Cover) * c1;
            L2 = (B2 - o.Cover) * c2;
        } else {
            if (b < out.EndZoneSpacing) out.EndZoneSpacing = b;
            const WallEndZone zone = WallEndZoneOf(column, position, member.Get(VM::BottomStorey), b, h);
            const double lu = zone.Length;
            if (zone.Inside) out.EndZoneSpacing = std::min(10.0, b / 2);
            if (B1 > B2) {
                // B1 = 300 gives 15 + 2 = 17 bars and 13 cross-ties. The other bar count keeps the
                // caller's value.
                out.SecondBars = static_cast<std::int32_t>(std::floor(B1 / 20)) + 2;
                L1 = 2 * B1;
                E1 = 4 * lu;
                crossFirst = 0;
                crossSecond = out.SecondBars - 4;
            } else {
                out.FirstBars = static_cast<std::int32_t>(std::floor(B2 / 20)) + 2;
                L2 = 2 * B2;
                E2 = 4 * lu;
                crossFirst = out.FirstBars - 4;
                crossSecond = 0;
            }
            if (Model.ZoneCoefficient > 0) E1 = E2 = 0;
        }
    }
    // Equal sizes go to the second direction, as in the wall branch above, which then fills only
    // L2. The two comparisons must agree, or a square wall would get a leg length of 0.
    if (first > second) {
        out.MainLegLength = L1;
        out.EndZoneLegLength = E1;
        out.LongSide = first;
    } else {
        out.MainLegLength = L2;
        out.EndZoneLegLength = E2;
        out.LongSide = second;
    }
    rebar.Set(VR::ExtraLegsX, static_cast<std::int16_t>(std::max(crossFirst, 0)));
    rebar.Set(VR::ExtraLegsY, static_cast<std::int16_t>(std::max(crossSecond, 0)));
}

std::vector<std::int32_t> RedesignColumnLine(std::int32_t column, const std::function<void(std::int32_t)>& redesign) {
    std::vector<std::int32_t> changedColumns;
    if (column < 1 || column > 15001) return changedColumns;
    // A copy of the edited column. With divisor 100, number 305 splits into storey 3 and position
    // 5.
    const model::ColumnEntry edited = Model.ColumnTable[column];
    const long div = Divisor();
    const long s0 = edited.Number / div, p = edited.Number - s0 * div;
    const int type = SectionType(p);
    if (type >= 3) return changedColumns;
    for (long i = 1; i <= 15000; ++i) {
        model::ColumnEntry& e = Model.ColumnTable[i];
        if (e.Number == 0) break;
        const long s = e.Number / div;
        if (s == s0 || e.Number - s * div != p) continue;
        bool changed = false;
        const auto follow = [&](std::int16_t& size, std::int16_t target) {
            // With 50 set on storey 3, a 40 on storey 2 becomes 50 and a 60 on storey 4 becomes
            // 50, while a 60 on storey 2 stays.
            if ((s < s0 && size < target) || (s > s0 && size > target)) {
                size = target;
                changed = true;
            }
        };
        follow(e.SizeX, edited.SizeX);
        if (type != 2) follow(e.SizeY, edited.SizeY);
        if (!changed) continue;
        // Columns of one line may differ in material, so each one's own is set before its
        // redesign.
        common::SetElementMaterial(e.MaterialNumber);
        if (redesign) redesign(static_cast<std::int32_t>(i));
        else RedesignColumn(static_cast<std::int32_t>(i), 2);
        changedColumns.push_back(static_cast<std::int32_t>(i));
        model::SaveState.ProjectModified = 1;
        model::SaveState.DuctilityRecheckFlag = 1;
    }
    return changedColumns;
}

// A failed read gives the same 0 as no joined member.
std::int16_t ReadJoinedMember(std::int32_t record) {
    if (record == 0) return 0;
    VM r;
    try {
        rt::Get(model::ColumnFileNo, record, r);
    } catch (const rt::VbError&) {
        return 0;
    }
    return r.Get(VM::LinkedMember);
}

}  // namespace virmon
