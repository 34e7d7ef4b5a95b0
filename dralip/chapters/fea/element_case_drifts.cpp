#include "dralip/chapters/fea/element_case_drifts.h"

#include <cmath>

#include "dralip/chapters/fea/fea_joint_map.h"
#include "dralip/chapters/seismic/storey_drift.h"
#include "model/results/fea_model_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"

namespace dralip::fea {

namespace {

using VM = model::VerticalMemberRecord;

// The record of a file, false when the file is not open or holds no such record.
template <typename R>
bool ReadRecord(int fileNo, long long record, R& r) {
    if (record < 1 || !rt::Files.IsOpen(fileNo) || record > rt::LOF(fileNo) / static_cast<long long>(sizeof(R))) return false;
    rt::Get(fileNo, record, r);
    return true;
}

// The x and y translations of frame joint n in slot c; 0 for a joint
// outside the joint map. A joint the map left at 0 reads result record 0.
void Translations(std::int32_t n, int c, double& x, double& y) {
    x = y = 0;
    if (n < 0 || static_cast<std::size_t>(n) >= FeaJoints.JointMap.size()) return;
    const std::int32_t k = FeaJoints.At(n);
    const model::FeaModelTables& t = model::FeaModel;
    if (k < 0 || static_cast<std::size_t>(k) >= t.FeaGdep.size()) return;
    x = t.FeaGdep[static_cast<std::size_t>(k)].Disp(c, 1);
    y = t.FeaGdep[static_cast<std::size_t>(k)].Disp(c, 2);
}

std::int32_t NearestJoint(float v) { return static_cast<std::int32_t>(rt::RoundEven(std::fmin(std::fmax(v, -1.0f), 1e9f))); }

}  // namespace

void ElementCaseDrifts(double member, int caseOffset, double& driftX, double& driftY) {
    driftX = driftY = 0;
    const int c = 8 + caseOffset;
    if (member <= 0 || c < 0 || c > 20) return;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (member > 10000) {
        model::BeamRecord beam;
        VM wall;
        if (!ReadRecord(model::BeamFileNo, static_cast<long long>(member - 10000), beam) ||
            !ReadRecord(model::PanelFileNo, beam.Get(model::BeamRecord::PanelRecord), wall))
            return;
        const float a = wall.Get(VM::WallFirstJoint), b = wall.Get(VM::WallSecondJoint);
        if (a > 0) Translations(NearestJoint(a), c, x1, y1);
        if (b > 0) {
            Translations(NearestJoint(b), c, x2, y2);
            if (x1 == 0 && y1 == 0) x1 = x2, y1 = y2;
        }
        if (x2 == 0 && y2 == 0 && wall.Get(VM::BottomStorey) > 0 && wall.Get(VM::MemberBelow) > 0) x1 = y1 = 0;
    } else {
        VM column;
        if (!ReadRecord(model::ColumnFileNo, static_cast<long long>(member), column)) return;
        // The record's first joint, then its second (offsets 0 and 2).
        const std::int16_t first = column.Get(VM::TopJoint), second = column.Get(VM::BottomJoint);
        if (first >= 1) Translations(first, c, x1, y1);
        if (second >= 1) {
            Translations(second, c, x2, y2);
            if (x1 == 0 && y1 == 0) x1 = x2, y1 = y2;
        }
    }
    driftX = std::fabs(x1 - x2) * seismic::DisplacementFactor;
    driftY = std::fabs(y1 - y2) * seismic::DisplacementFactor;
}

}  // namespace dralip::fea
