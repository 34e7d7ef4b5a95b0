#include "engineering/nonlinear/performance_decision.h"

namespace engineering {

std::int32_t BuildingPerformanceLevel(const BuildingDamageShares& s, float limitedBeamShare, float tolerance,
                                      std::int32_t& worstVerticalZone) {
    const float tol10 = tolerance / 10;
    const float columnSum = static_cast<float>(s.ColumnSignificant + s.ColumnAdvanced + s.ColumnCollapse);
    if (s.BeamSignificant <= limitedBeamShare && s.BeamAdvanced + s.BeamCollapse == 0 && worstVerticalZone <= 2 &&
        s.ColumnCollapse <= tol10 && columnSum <= tolerance && s.PlasticColumn <= tol10)
        return 1;
    if (s.BeamAdvanced <= 0.35 && s.BeamCollapse <= tolerance && s.ColumnAdvanced < 0.2 && s.ColumnCollapse <= tolerance &&
        s.TopStoreyAdvanced < 0.4 && s.TopStoreyCollapse <= tolerance && s.PlasticColumn < 0.3) {
        if (worstVerticalZone > 1 &&
            (s.PlasticColumn > tol10 || (s.ColumnCollapse > tol10 && s.ColumnAdvanced > tolerance) ||
             s.BeamAdvanced + s.BeamCollapse > 0 || s.BeamSignificant > 0.2))
            worstVerticalZone = 1;
        return 2;
    }
    if (s.BeamCollapse <= 0.2 && s.ColumnCollapse < 0.2 && s.PlasticColumn < 0.3 && s.TopStoreyCollapse < 0.4) return 3;
    return 4;
}

}  // namespace engineering
