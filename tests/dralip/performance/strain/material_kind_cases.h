#pragma once
// Test helpers for the members a table leaves out by their material's kind:
// the beam-table row of a shear-wall panel, and a material set of a chosen
// kind for the length of a test.

#include <cstdint>

#include "common/helpers/materials_state.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::test {

// The beam-table row that stands for panel `panel` (its ".SWL" record's link).
inline std::int32_t PanelBeamRow(std::int32_t panel) {
    model::VerticalMemberRecord rec;
    rt::Get(model::PanelFileNo, panel, rec);
    return rec.Get(model::VerticalMemberRecord::PanelLink);
}

// Material set 9 as a copy of set `from` with the kind (steel class field)
// `kind` and the V5 value `v5`; set 9 as it was again when it goes.
class MaterialOfKind {
public:
    static constexpr std::int32_t Set = 9;
    MaterialOfKind(std::int32_t from, float kind, std::int32_t v5) : keep_(common::Materials.MaterialTable[Set]) {
        common::MaterialEntry e = common::Materials.MaterialTable[from];
        e.SteelClass = kind;
        e.V5 = v5;
        common::Materials.MaterialTable[Set] = e;
    }
    ~MaterialOfKind() { common::Materials.MaterialTable[Set] = keep_; }

private:
    common::MaterialEntry keep_;
};

}  // namespace dralip::test
