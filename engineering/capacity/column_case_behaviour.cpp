/*
 * Settles a column's case through plain rule chains on the facts passed in. No state is kept: the
 * flags, slots and codes go back to the caller, whose tables they are meant for. Ratios and zones
 * come from the wall ratio and demand ratio helpers.
 */
#include "engineering/capacity/column_case_behaviour.h"

#include "engineering/capacity/demand_ratio_limits.h"
#include "engineering/capacity/wall_case_ratio.h"

namespace engineering {

ColumnCaseBehaviour ColumnCaseOverrides(bool brittle, const ColumnCaseFacts& facts) {
    ColumnCaseBehaviour out{brittle, facts.JointFlag};
    // Runs before the joint test, so a class-7 column arriving with JointFlag 1 reaches that test
    // with 0 and stays ductile.
    if (facts.SteelClass) {
        out.JointFlag = 0;
        out.Brittle = false;
    }
    if (out.JointFlag != 0) out.Brittle = true;
    // Clears only Brittle: a set JointFlag is still returned beside a ductile result.
    if (facts.PanelEnd && facts.WallFlag == 0) out.Brittle = false;
    if (out.Brittle && out.JointFlag == 0 && facts.CompanionMaterial > 0 && facts.CompanionSteelClass) out.Brittle = false;
    return out;
}

BrittleCaseSlot BrittleCaseSlotOf(int seismicCase, int wallFlag, int material) {
    if (material <= 0 || (seismicCase != 1 && seismicCase != 3)) return {};
    const bool x = seismicCase == 1;
    if (wallFlag == 0) return {x ? 5 : 6, false};
    // Flag 2 in case 1 fails the X bit and gets no slot; flag 3 passes in both cases.
    if ((wallFlag & (x ? 1 : 2)) != 0) return {x ? 3 : 4, true};
    return {};
}

int DamagedCaseSlotOf(int seismicCase, int wallFlag, int material) {
    if (wallFlag != 0 || material <= 0) return 0;
    return seismicCase == 1 ? 7 : seismicCase == 3 ? 8 : 0;
}

int ColumnEndPairCode(int zone, const ColumnJointStrength& joints, double otherEndRatio, double limitIO, double limitLS,
                      double limitCP) {
    if (zone == 1) return 1;
    if (joints.Top && (!joints.HasBottom || joints.Bottom)) return 1;
    // The lowest drift class leaves the zone to the limits alone.
    return DemandRatioZone(otherEndRatio, limitIO, limitLS, limitCP, 1) >= 2 ? 2 : 1;
}

double ColumnCaseRatio(bool wallLike, double aspect, double Md, double Mr, double Ve, double Vr) {
    const WallCaseMoments m{Md, Mr};
    return wallLike ? WallCaseRatio(m, aspect, Ve, Vr) : WallMomentRatio(m);
}

}  // namespace engineering
