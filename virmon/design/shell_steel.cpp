/*
 * Sizes shell slab steel in two directions: the meridional force goes through the section design
 * together with its eccentricity moment, while the hoop force is simply divided by the steel
 * strength. Both areas are raised to the same minimum before bars are chosen, and the results go
 * to the shared slab work record. The current concrete and steel classes and the steel factor must
 * be set before the call, since the strengths are read from them.
 */
#include "virmon/design/shell_steel.h"

#include <cmath>

#include "common/helpers/materials.h"
#include "engineering/design/member_section_state.h"
#include "engineering/design/section_design_state.h"
#include "engineering/design/shell_forces.h"
#include "platform/rt/convert.h"
#include "virmon/design/column_run_services.h"
#include "virmon/design/slab_design.h"
#include "virmon/shells/slab_bar_choice.h"

namespace virmon {

void DesignShellSteel(double h, double meridional, double hoop, const ShellSteelRules& rules) {
    using D = model::SlabDesignRecord;
    D& d = SlabDesign.Work.Design;
    const auto& mat = common::Materials;
    const double M = meridional * engineering::ShellEccentricity(h, mat.DesignCodeIndex,
                                                                 engineering::SectionDesign.Ts500Rules);
    const double fctd = 1.106 * std::sqrt(static_cast<double>(common::ConcreteStrength(mat.CurrentConcreteClass))) /
                        common::MaterialFactor(5);
    const double fyd = common::SteelStrength(mat.CurrentSteelClass) / mat.CurrentSteelFactor;
    if (rules.KeepDesignSteelStrength) engineering::SectionDesign.DesignSteelStrength = static_cast<float>(fyd);
    const double rhoMin = 0.8 * fctd / fyd;
    double value = 0, work = 0, Am = 0;
    // A slab strip takes its least steel on the whole strip.
    engineering::MemberSection.RequiredSectionArea = 0;
    PanelSectionDesign(2, 100, h, meridional, M, 0, value, work, Am, 0, 0);
    // The ratio is taken on the 100 cm strip: with h = 15 and a least ratio of 0.002, Am becomes
    // at least 3 cm².
    if (Am / 100 / h < rhoMin) Am = rhoMin * 100 * h;
    double dy = 0, sy = 0;
    ChooseBarsForArea(Am, dy, sy, h, 0);
    // The factor 1000 takes t to kg.
    double Ah = hoop * 1000 / fyd;
    if (Ah / 100 / h < rhoMin) Ah = rhoMin * 100 * h;
    double dx = 0, sx = 0;
    ChooseBarsForArea(Ah, dx, sx, h, 0);
    d.Set(D::MxSpan, 0.0f);
    d.Set(D::MySpan, 0.0f);
    d.Set(D::AsxSpan, static_cast<float>(Ah));
    d.Set(D::AsComp(3), static_cast<float>(Ah));
    d.Set(D::AsySpan, static_cast<float>(Am));
    d.Set(D::AsComp(6), static_cast<float>(Am));
    // The hoop direction has no section design of its own, so both checks get the meridional
    // value.
    d.Set(D::SectionCheck(3), static_cast<float>(value));
    d.Set(D::SectionCheck(6), static_cast<float>(value));
    d.Set(D::XStraightCode, std::int16_t(rt::CInt(dx)));
    d.Set(D::XStraightSpacing, std::int16_t(rt::CInt(sx)));
    d.Set(D::YStraightCode, std::int16_t(rt::CInt(dy)));
    d.Set(D::YStraightSpacing, std::int16_t(rt::CInt(sy)));
}

}  // namespace virmon
