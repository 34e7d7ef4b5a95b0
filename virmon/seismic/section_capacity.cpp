#include "virmon/seismic/section_capacity.h"

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "engineering/capacity/rect_moment_capacity.h"

namespace virmon {

SectionCapacityState SectionCapacity;

void RectMomentCapacity(double width, double height, double steelArea, double& capacity, int32_t characteristic) {
    const common::MaterialState& m = common::Materials;
    SectionCapacityState& s = SectionCapacity;
    const float fc = common::ConcreteStrength(m.CurrentConcreteClass);
    const float fy = common::SteelStrength(m.CurrentSteelClass);
    s.MemberConcreteStrength = fc;
    s.MemberSteelStrength = fy;
    const engineering::RectSection section{width, height, steelArea};
    if (height < 4) {
        capacity = 0;
        return;
    }
    if (m.DesignMethod == 1) {
        if (characteristic == 0) {
            s.MemberFyd = m.CurrentSteelFactor != 0 ? fy / m.CurrentSteelFactor : fy;
            const float factor = common::MaterialFactor(1);
            s.MemberFcd = factor != 0 ? fc / factor : fc;
        } else {
            s.MemberFyd = fy;
            s.MemberFcd = fc;
        }
        capacity = engineering::RectMomentCapacityUltimate(section, s.MemberFcd, s.MemberFyd);
    } else {
        capacity = engineering::RectMomentCapacityWorking(section, fy);
    }
}

}  // namespace virmon
