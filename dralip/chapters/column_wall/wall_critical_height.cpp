/*
 * Turns the base moment of a shear wall into the texts for the two ends of one storey segment. The
 * column number is split into storey and position, the position picks the critical-height record,
 * and both end levels are taken relative to the wall's base level. Each height then becomes a
 * share of the base moment, which scales the X and Y moments before they are formatted. The record
 * file has to be open already; otherwise the texts stay empty.
 */
#include "dralip/chapters/column_wall/wall_critical_height.h"

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/column_wall/column_wall_settings.h"
#include "dralip/engine/number_fields.h"
#include "engineering/seismic/seismic_classes.h"
#include "model/geometry/model_fields.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"

namespace dralip::column_wall {

using model::Model;
using model::WallCriticalHeightRecord;

ColumnWallSettingValues ColumnWallSettings;

double WallMomentShare(double z, double h0, double hcr, bool topEnd) {
    // With h0 = 10 and hcr = 4, a height of 7 gives (10 - 7) / (10 - 4) = 0.5. At z = hcr both
    // ends give 1 as long as h0 is above hcr; otherwise the bottom end gives 0 there.
    if (topEnd ? z <= hcr : z < hcr) return 1;
    if (z < h0 && h0 - hcr > 0 && h0 - z > 0) return (h0 - z) / (h0 - hcr);
    return 0;
}

std::array<std::string, 5> WallMomentTexts(const WallCriticalHeightRecord& hcr, double zt, double zb) {
    std::array<std::string, 5> t;
    const double h0 = hcr.Get(WallCriticalHeightRecord::ZeroMomentHeight);
    const double hc = hcr.Get(WallCriticalHeightRecord::CriticalHeight);
    if (h0 == 0 || hc == 0) return t;
    const double top = WallMomentShare(zt, h0, hc, true), bottom = WallMomentShare(zb, h0, hc, false);
    const double mx = hcr.Get(WallCriticalHeightRecord::BaseMomentX), my = hcr.Get(WallCriticalHeightRecord::BaseMomentY);
    const double k = common::NumberText.MomentUnitFactor;
    t[0] = common::LangText("M perde", "M SWall");
    if (mx != 0) {
        t[1] = "Mxu:" + FieldNum(mx * top * k, 7, 1);
        t[2] = "Mxa:" + FieldNum(mx * bottom * k, 7, 1) + " ";
    }
    if (my != 0) {
        t[3] = "Myu:" + FieldNum(my * top * k, 7, 1);
        t[4] = "Mya:" + FieldNum(my * bottom * k, 7, 1);
    }
    // Without Mx the My texts take its two places; if My is zero too, only the wall text remains.
    if (mx == 0) {
        t[1] = t[3], t[2] = t[4];
        t[3].clear(), t[4].clear();
    }
    return t;
}

std::array<std::string, 5> WallCriticalHeightMoments(std::int32_t column, const model::VerticalMemberRecord& record) {
    if (!rt::Files.IsOpen(model::WallCriticalHeightFileNo) || ColumnWallSettings.WallDesignMomentOption <= 0) return {};
    const std::int32_t divisor = Model.ColumnDivisor;
    if (divisor <= 0) return {};
    const std::int32_t number = Model.ColumnTable[column].Number;
    // With a divisor of 1000, number 3012 is storey 3, position 12; number 3000 leaves position 0
    // and is refused below.
    const auto storey = static_cast<std::int32_t>(rt::Int(static_cast<double>(number) / divisor));
    const std::int32_t position = number - storey * divisor;
    if (position < 1 || storey < 0 || storey > 99) return {};
    WallCriticalHeightRecord hcr;
    rt::Get(model::WallCriticalHeightFileNo, position, hcr);
    // The base level of the wall's direction: X, Y, or the higher of the two.
    const double base =
        engineering::MemberBasementLevel(model::WallDirectionOf(column), Model.SeismicLoadLevel, Model.Setting7_6);
    // A bottom storey outside 1 to 99 has no level to read from the table, so the base level of
    // the node is used.
    const std::int32_t below = record.Get(model::VerticalMemberRecord::BottomStorey);
    const double bottomLevel = below > 0 && below <= 99 ? static_cast<double>(Model.StoreyTable[below].Level)
                                                        : static_cast<double>(model::sheetfields::NodeBaseLevel(position));
    return WallMomentTexts(hcr, Model.StoreyTable[storey].Level - base, bottomLevel - base);
}

}  // namespace dralip::column_wall
