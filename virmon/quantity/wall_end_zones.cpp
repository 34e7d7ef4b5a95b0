/*
 * Finds the end-zone length of a wall-like column by two routes that share their first steps. Both
 * reduce the column's number to an index, look up the wall's critical height record under it and
 * decide whether the wall lies within that height. WallEndZones then uses the design options and
 * the designed bars and also yields the web and its bar count, while TableWallEndZone uses the
 * options file and returns the length alone. The formulas themselves are in the engineering
 * functions called last.
 */
#include "virmon/quantity/wall_end_zones.h"

#include <algorithm>

#include "engineering/quantity/wall_bars.h"
#include "engineering/seismic/seismic_classes.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "model/settings/wall_end_zone_options.h"
#include "platform/rt/filetable.h"
#include "virmon/design/member_bars.h"
#include "virmon/design/storey_forces_services.h"
#include "virmon/quantity/foundation_quantities.h"

namespace virmon {

void WallEndZones(std::int32_t column, const model::VerticalMemberRecord& v, const model::VerticalRebarRecord& bars,
                  float& zone, float& web, std::int16_t& webBars) {
    const model::ProjectModel& m = model::Model;
    // The range test must stand before the lookup in PreparedMembers, since the || stops there for
    // a row outside 1 to 15001.
    if (column < 1 || column > 15001 || model::PreparedMembers.Columns[column].WallDirection == 0) return;
    const model::ColumnEntry& e = m.ColumnTable[column];
    // A divisor of 0 or less becomes 1, which avoids a division by zero; the index is then 0 and
    // no height record is read. With divisor 1000, number 2015 gives index 15.
    const std::int32_t divisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 1;
    const std::int32_t index = e.Number % divisor;
    // u the smaller side, w the larger (equal sides: u the second).
    const double u = e.SizeX < e.SizeY ? e.SizeX : e.SizeY;
    const double w = e.SizeX < e.SizeY ? e.SizeY : e.SizeX;
    const VerticalDesignOptions& o = MemberBars.Options;
    bool critical = false;
    const int hcr = model::WallCriticalHeightFileNo;
    // Records are 16 bytes and counted from 1, so index 15 needs a file of at least 240 bytes.
    // 16LL makes the product 64-bit, beyond the reach of an overflow.
    if (o.UseCriticalHeight == 1 && rt::Files.IsOpen(hcr) && index >= 1 && index * 16LL <= rt::LOF(hcr)) {
        model::WallCriticalHeightRecord h;
        rt::Get(hcr, index, h);
        const std::int32_t storey = v.Get(model::VerticalMemberRecord::BottomStorey);
        // The node's V6 is the fallback; a bottom storey above 0 replaces it with that storey's
        // level, with the storey capped at 99.
        double level = index <= 10001 ? m.NodeTable[index].V6 : 0.0;
        if (storey > 0) level = m.StoreyTable[std::min(storey, 99)].Level;
        critical = level - MemberDirectionFactor(column) < h.Get(model::WallCriticalHeightRecord::CriticalHeight);
    }
    const WallEndZoneValues z = WallEndZoneLengths(
        u, w, o.EndZoneMinLength, o.EndZoneThicknessFactor, o.EndZoneLengthFactor, critical,
        o.CriticalZoneThicknessFactor, o.CriticalZoneLengthFactor, bars.Get(model::VerticalRebarRecord::WebBarCount),
        bars.Get(model::VerticalRebarRecord::TieDiameter), o.BarSpacingFactor);
    zone = z.Zone;
    web = z.Web;
    webBars = z.WebBars;
}

double TableWallEndZone(std::int32_t column, double bottom) {
    const model::ProjectModel& m = model::Model;
    if (column < 1 || column > 15001) return 0;
    const model::ColumnEntry& e = m.ColumnTable[column];
    const std::int32_t divisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 1;
    const std::int32_t index = e.Number % divisor;
    bool inside = false;
    const int hcr = model::WallCriticalHeightFileNo;
    // If one of these conditions fails, inside stays false and the length is found as for a wall
    // outside the critical height.
    if (model::ResultFiles.HcrPresent != 0 && rt::Files.IsOpen(hcr) && index >= 1 && index * 16LL <= rt::LOF(hcr)) {
        model::WallCriticalHeightRecord h;
        rt::Get(hcr, index, h);
        const int direction = e.V14 == 1 ? 1 : 2;
        const double base = engineering::MemberBasementLevel(direction, m.SeismicLoadLevel, m.Setting7_6);
        // The height is measured from the base level, and the limit itself is outside: with base 0
        // and critical height 6, a bottom at 3 is inside and one at 6 is not.
        inside = bottom - base < h.Get(model::WallCriticalHeightRecord::CriticalHeight);
    }
    const model::OptionsState& o = model::Options;
    // The values are matched by position, so their order must follow the fields of
    // WallEndZoneOptions.
    const engineering::WallEndZoneOptions zone{o.Value[13][7], model::WallEndZoneThicknessFactor(o),
                                               model::WallEndZoneLengthFactor(o),
                                               model::WallEndZoneCriticalThicknessFactor(o),
                                               model::WallEndZoneCriticalLengthFactor(o)};
    return engineering::WallEndZoneLength(e.SizeX, e.SizeY, zone, inside);
}

}  // namespace virmon
