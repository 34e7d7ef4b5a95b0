/*
 * Works out how far a wall's base lies above the basement level and reads the critical height to
 * compare it with. WallCriticalHeightOf takes the height from the record of the plan position,
 * picks the base storey from the member and its copy source, and falls back to WallBaseLevel when
 * there is no usable storey.
 */
#include "virmon/rebar_edit/wall_critical_height.h"

#include "engineering/seismic/seismic_classes.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace virmon {

float BasementLevelForDirection(std::int32_t wallDirection) {
    return engineering::MemberBasementLevel(wallDirection, model::Model.SeismicLoadLevel, model::Model.Setting7_6);
}

float WallBaseLevel(std::int32_t position) {
    return position >= 1 && position <= 10001 ? model::Model.NodeTable[position].V6 : 0.0f;
}

WallCriticalHeight WallCriticalHeightOf(std::int32_t position, std::int32_t wallDirection,
                                        const model::VerticalMemberRecord& member, std::int32_t copySource,
                                        std::int32_t copyMark) {
    using VM = model::VerticalMemberRecord;
    WallCriticalHeight h;
    // Each early return leaves Known false, so Within() answers false whatever the two heights
    // hold.
    if (model::ResultFiles.HcrPresent != 1 || !rt::Files.IsOpen(model::WallCriticalHeightFileNo) || position < 1) return h;
    model::WallCriticalHeightRecord r;
    try {
        rt::Get(model::WallCriticalHeightFileNo, position, r);
    } catch (const rt::VbError&) {
        return h;
    }
    h.Known = true;
    h.CriticalHeight = r.Get(model::WallCriticalHeightRecord::CriticalHeight);
    std::int32_t storey = member.Get(VM::BottomStorey);
    if (copySource >= 1 && copyMark >= 1 && rt::Files.IsOpen(model::ColumnFileNo)) {
        VM source;
        try {
            rt::Get(model::ColumnFileNo, copySource, source);
            // The source can only lower the storey: with the member on 4, a source on 2 gives 2
            // and one on 6 leaves 4. A failed read keeps the member's own storey.
            if (source.Get(VM::BottomStorey) < storey) storey = source.Get(VM::BottomStorey);
        } catch (const rt::VbError&) {
        }
    }
    // Without a base storey the wall stands on the base level of its plan
    // position: the node's level, which the start-up also gives the lowest
    // member of the position as its bottom level.
    const model::ProjectModel& m = model::Model;
    const double base = storey >= 1 && storey <= 99 ? static_cast<double>(m.StoreyTable[storey].Level)
                                                    : static_cast<double>(WallBaseLevel(position));
    // With a base at 3.0 and a basement level of -2.5 the result is 5.5, which lies within a
    // critical height of 6 but not within one of 5.5.
    h.BaseAboveBasement = base - BasementLevelForDirection(wallDirection);
    return h;
}

}  // namespace virmon
