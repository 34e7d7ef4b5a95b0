/*
 * Derives the wall legs of a polygon section from the outline in the shared work polygon and
 * leaves them in two places, the column's record and WallFaceLegs. PreparePolygonWallLegs drives
 * this over the column file: a record is read, its outline loaded, WallFaceGeometry run and the
 * record put back. The outline has to be loaded before the call, because WallFaceGeometry takes
 * whatever the work polygon holds at that moment.
 */
#include "virmon/wall/wall_face_geometry.h"

#include <string>

#include "common/geometry/work_polygon.h"
#include "engineering/walls/polygon_wall_legs.h"
#include "common/helpers/work_polygon.h"
#include "model/project/project_model.h"
#include "model/project/startup_log.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/design_option_flags.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/design/column_run.h"

namespace virmon {

WallFaceGeometryState WallFaceLegs;

namespace {

using VM = model::VerticalMemberRecord;

}  // namespace

bool WallFaceGeometry(std::int32_t column, std::int32_t mode, VM& record) {
    const common::WorkPolygonState& w = common::WorkPolygon;
    const double d0 = model::NamedSettingWhole("PolygonCoreOffsetFlag") != 0 ? 2.5 : ColumnRun.Ties.Cover - 1.5;
    const model::ColumnEntry& entry = model::Model.ColumnTable[column];
    const engineering::PolygonWallLegs legs =
        engineering::FindPolygonWallLegs(w, entry.SizeX, entry.SizeY, d0, mode, engineering::ViewerWallLegRules);
    if (legs.Status != engineering::WallLegsStatus::Found) {
        model::LogProjectError(engineering::WallLegsRefusalLine(column, w, legs.Status));
        return false;
    }

    // Copied only after the refusal check, so a refused section leaves WallFaceLegs with the legs
    // of the last section that succeeded.
    WallFaceLegs.CoreX.assign(legs.CoreX.begin(), legs.CoreX.end());
    WallFaceLegs.CoreY.assign(legs.CoreY.begin(), legs.CoreY.end());
    WallFaceLegs.Legs.clear();
    for (std::int32_t i = 1; i <= legs.Count; ++i) {
        const engineering::WallLeg& l = legs.Table[static_cast<std::size_t>(i)];
        WallFaceLegs.Legs.push_back({l.Thickness, l.Length, l.Direction});
    }
    WallFaceLegs.CoreArea = legs.CoreArea;
    WallFaceLegs.GrossArea = legs.GrossArea;

    if (mode == 1) {
        record.Set(VM::PolygonLegAreaX, static_cast<float>(legs.SumX));
        record.Set(VM::PolygonLegAreaY, static_cast<float>(legs.SumY));
        return true;
    }
    // Without a ratio the field keeps what the record already held; the four leg sizes are set
    // either way.
    if (legs.HasRatio) record.Set(VM::PolygonCoreRatio, rt::CInt(legs.CoreRatio));
    record.Set(VM::PolygonDepthX, rt::CInt(legs.XThickness));
    record.Set(VM::PolygonWidthX, rt::CInt(legs.XLength));
    record.Set(VM::PolygonWidthY, rt::CInt(legs.YThickness));
    record.Set(VM::PolygonDepthY, rt::CInt(legs.YLength));
    return true;
}

void PreparePolygonWallLegs() {
    const model::ProjectModel& m = model::Model;
    if (!rt::Files.IsOpen(model::ColumnFileNo)) return;
    const long long members = rt::LOF(model::ColumnFileNo) / model::VerticalMemberRecordLength;
    const bool equivalent = model::PolygonColumnConfinementCheck(ColumnRun.Ties.ConfinementShapeMask);
    VM r;
    // Polygon columns follow the ordinary ones in the table and in the file: with ColumnCount 40,
    // entry and record 41 belong to polygon column 1. The members bound keeps Get from reaching
    // past the last whole record.
    for (std::int32_t i = m.ColumnCount + 1; i <= m.ColumnTotal && i <= members && i <= 15000; ++i) {
        const std::int32_t p = i - m.ColumnCount;
        if (p > m.PolygonColumnCount || m.ColumnTable[i].Number == 0) continue;
        rt::Get(model::ColumnFileNo, i, r);
        common::LoadElementPolygon(m.PolygonColumnTable[p].OutlineTag);
        if (r.Get(VM::WallDirection) == 0 && equivalent) {
            // A refused section skips the Put below, so its record in the file stays as it was.
            if (!WallFaceGeometry(i, 0, r)) continue;
            // The ratio just computed is dropped again when the work polygon count is below 7; the
            // governing leg sizes stay.
            if (common::WorkPolygon.WorkPolygonCount < 7) r.Set(VM::PolygonCoreRatio, std::int16_t{0});
        } else {
            if (!WallFaceGeometry(i, 1, r)) continue;
            r.Set(VM::PolygonCoreRatio, std::int16_t{0});
        }
        rt::Put(model::ColumnFileNo, i, r);
    }
}

}  // namespace virmon
