#pragma once
// The option values the beam shear check chapter reads, loaded once by the
// start-up; tests reset them with `ShearPunchingSettings = ShearPunchingSettingValues{}`
// and load them again with LoadShearPunchingSettings().

namespace dralip::shear_punching {

struct ShearPunchingSettingValues {
    int ShearCapOption = 0;         // 1 caps the capacity shear Ve
    int OrthogonalComboBits = 0;    // 1 beams inclined more than 5 degrees, 128 all beams
    int FreeEndCheckOption = 0;     // 0 leaves out beams with a free end and a missing support
    double BeamCover = 0;           // cm, d = h - cover
    double ConcreteShearShare = 0;  // factor on the concrete term
    double GravityDeadFactor = 0;   // c1 and c2 of the factored gravity combination
    double GravityLiveFactor = 0;
    double OverstrengthD = 0;       // the project's overstrength factor D
};

extern ShearPunchingSettingValues ShearPunchingSettings;

void LoadShearPunchingSettings();

}  // namespace dralip::shear_punching
