/*
 * Fills the shared Settings object from the per-user store: small typed readers take a key's text
 * or its default and turn it into a number, and ReadRegistrySettings runs them at start-up before
 * it loads the isolator and profile lists. LapZoneTies then answers from that object, while
 * RaftShrinkageBars goes to the store at each call. The column bar values and the finite-element
 * switches have loaders of their own that can be called alone; of the values in Settings, only
 * those switches are written back here.
 */
#include "model/settings/viewer_settings.h"

#include <cmath>
#include <string>

#include "common/helpers/language_state.h"
#include "common/helpers/number_text.h"
#include "platform/rt/codepage.h"
#include "platform/rt/convert.h"
#include "platform/rt/errors.h"
#include "platform/rt/numtext.h"
#include "platform/rt/settings.h"
#include "model/libraries/isolator_library.h"
#include "model/settings/options_file.h"
#include "model/settings/panel_rod_settings.h"
#include "model/libraries/profile_lists.h"

namespace model {

// Holds the struct's defaults until a reader runs; FilizOps, for one, is 0 there, not the -1 that
// stands for nothing stored.
ViewerSettings Settings;

namespace {

std::string Text(const char* section, const char* key, const char* def) {
    return rt::GetSetting(SettingsApp, section, key, def);
}

float Real(const char* section, const char* key, const char* def) {
    return rt::CSng(rt::Val(Text(section, key, def)));
}

// Fractions are rounded to the nearest whole number, halves to even: "2.5" gives 2, "3.5" gives 4.
int32_t Integer(const char* section, const char* key, const char* def) {
    return rt::CLng(rt::Val(Text(section, key, def)));
}

// Rounding comes before the range check, so "255.4" passes as 255 while "255.5" becomes 256 and
// raises the error. The check is written negated so that a NaN fails it too, and the cast only
// sees values that fit.
uint8_t Byte(const char* section, const char* key, const char* def) {
    const std::string text = Text(section, key, def);
    const double v = rt::RoundEven(rt::Val(text));
    if (!(v >= 0 && v <= 255))
        rt::Raise(rt::ErrOverflow, std::string("Setting \"") + key + "\" = \"" + text + "\" is not a value 0 to 255");
    return static_cast<uint8_t>(v);
}

// Not rounded: any value other than zero is on, "0.4" and "-1" included.
bool Switch(const char* section, const char* key, const char* def) {
    return rt::Val(Text(section, key, def)) != 0;
}

constexpr const char* Virmon = "VIRMON";
constexpr const char* Melvora = "Melvora";
constexpr const char* Zovkol = "ZOVKOL";

}  // namespace

void LoadFea3DSettings() {
    ViewerSettings& s = Settings;
    s.Fea3DYazJoint = Integer(Virmon, "Fea3DYazJoint", "0");
    s.Fea3DYazMoment = Integer(Virmon, "Fea3DYazMoment", "0");
    s.Fea3DLogMoment = Integer(Virmon, "Fea3DLogMoment", "0");
    s.Fea3DOnlyStory = Integer(Virmon, "Fea3DOnlyStory", "0");
    s.FeaGridDraw = Integer(Virmon, "FeaGridDraw", "0");
    s.FeaRibbedDraw = Integer(Virmon, "FeaRibbedDraw", "0");
    s.FeaDisplacement = Integer(Virmon, "FeaDisplacement", "1");
}

// Keys and section must match LoadFea3DSettings, or a saved switch comes back as its default; a
// new switch needs a line in both.
void SaveFea3DSettings() {
    const ViewerSettings& s = Settings;
    auto save = [](const char* key, int32_t v) { rt::SaveSetting(SettingsApp, Virmon, key, std::to_string(v)); };
    save("Fea3DYazJoint", s.Fea3DYazJoint);
    save("Fea3DYazMoment", s.Fea3DYazMoment);
    save("Fea3DLogMoment", s.Fea3DLogMoment);
    save("Fea3DOnlyStory", s.Fea3DOnlyStory);
    save("FeaGridDraw", s.FeaGridDraw);
    save("FeaRibbedDraw", s.FeaRibbedDraw);
    save("FeaDisplacement", s.FeaDisplacement);
}

void ReadColumnBarSettings() {
    ViewerSettings& s = Settings;
    // -1 (nothing stored) is told by the project's code when the ties are laid
    // out (LapZoneTies): here the options of the project are not read yet.
    s.FilizOps = Integer(Zovkol, "FilizOps", "-1");
    s.MinKolFilBoy = Real(Zovkol, "MinKolFilBoy", "40");
    s.MinPerFilBoy = Real(Zovkol, "MinPerFilBoy", "40");
    // Taken through StoredPanelRods so that the ranges are kept in one place. These are the
    // store's rods, not the project's.
    const PanelRodSettings rods = StoredPanelRods();
    s.ROTCAP = rods.Diameter;
    s.ROTARA = rods.Spacing;
    s.BagKirOps = Integer(Zovkol, "BagKirOps", "0");
}

// A stored 1 or 0 decides alone; the code index counts only for -1, where 6 gives true.
// ReadColumnBarSettings must have run before, since the initial 0 means off under every code.
bool LapZoneTies(std::int32_t seismicCodeIndex) {
    const std::int32_t v = Settings.FilizOps;
    return v == 1 || (v == -1 && seismicCodeIndex == 6);
}

// Only 1 turns the bars on, unlike Switch: a stored 2 or -1 gives false.
bool RaftShrinkageBars() { return Integer("ZOVTEM", "RotreDon", "1") == 1; }

void ReadRegistrySettings(int screenWidthPx) {
    ViewerSettings& s = Settings;
    rt::SaveSetting(SettingsApp, "Settings", "AnalysisFormMin", "0");
    s.OsPlatformId = 2;
    common::Language.CodePageKind = rt::SystemCodePage() == rt::CodePage::Arabic ? 2 : 1;
    Options.Pi = 4 * std::atan(1.0);

    s.Kol2EtrDB1 = Real(Virmon, "Kol2EtrDB1", "2");
    s.Kol2EtrDB2 = Real(Virmon, "Kol2EtrDB2", "1.25");
    s.Kol2EtrOps = Real(Virmon, "Kol2EtrOps", "1");
    s.KolOrtaEtrOps = Integer(Virmon, "KolOrtaEtrOps", "0");
    s.PolyWeldedWire = Integer(Virmon, "PolyWeldedWire", "1");
    s.PanBasOps = Byte(Virmon, "PanBasOps", "0");
    s.PolyBasOps = Integer(Virmon, "PolyBasOps", "1");
    s.OpenGlGerOps = Switch(Virmon, "OpenGlGerOps", "1");
    s.GerAutoZoom = Byte(Virmon, "GerAutoZoom", "0");
    s.UstKolAltAs = Byte(Virmon, "UstKolAltAs", "1");
    s.Kir2EtrQ8 = Integer(Virmon, "Kir2EtrQ8", "10");
    s.Kir2EtrQ10 = Integer(Virmon, "Kir2EtrQ10", "10");
    s.Kir2EtrQ12 = Integer(Virmon, "Kir2EtrQ12", "10");
    s.Kir2EtrOpsQ8 = Integer(Virmon, "Kir2EtrOpsQ8", "0");
    s.Kir2EtrOpsQ10 = Integer(Virmon, "Kir2EtrOpsQ10", "0");
    s.Kir2EtrOpsQ12 = Integer(Virmon, "Kir2EtrOpsQ12", "1");
    s.Etr5cm = Integer(Virmon, "Etr5cm", "0");
    s.KirSap2EtrOps = Integer(Virmon, "KirSap2EtrOps", "0");
    s.PlakMonOps = Integer(Virmon, "PlakMonOps", "0");
    s.PlakMonPurOps = Integer(Virmon, "PlakMonPurOps", "0");
    s.PlakMonPur = common::ValDot(Text(Virmon, "PlakMonPur", "0.001"));
    s.PlakMonDmin = Integer(Virmon, "PlakMonDmin", "15");
    s.DOSMONCAP = rt::CSng(common::ValDot(Text(Virmon, "DOSMONCAP", "8")));
    // Kept as text; nothing is parsed or checked here.
    s.DOSMONMAXARA = Text(Virmon, "DOSMONMAXARA", "30");
    s.DosDonAra5cm = Integer(Virmon, "DosDonAra5cm", "0");
    s.ScrKatAniOps = Integer(Melvora, "ScrKatAniOps", "1");
    s.AxSize = Integer(Melvora, "AxSize", "7");
    s.ImageFoto = Integer(Virmon, "ImageFoto", "1");
    s.Tool2C_Lock = Integer(Virmon, "Tool2C_Lock", "1");
    s.KolSarEtrAra8 = Integer(Virmon, "KolSarEtrAra8", "8");
    s.KolSarEtrAra10 = Integer(Virmon, "KolSarEtrAra10", "8");
    s.PerUc6Q = Integer(Virmon, "PerUc6Q", "8");
    s.ToolLightOps = Integer(Virmon, "ToolLightOps", "1");
    s.ToolLightSecond = 1;
    ReadColumnBarSettings();
    s.MinKolOrtaSarBoy = Integer(Virmon, "MinKolOrtaSarBoy", "50");
    LoadFea3DSettings();
    s.FeaSlabMovieOps = Integer(Virmon, "FeaSlabMovieOps", "1");
    s.LftFrmLock = Integer(Virmon, "LftFrmLock", "-1");
    // -1 means no choice is stored, so the screen width decides: 1366 gives 0, 1600 and 1920 give
    // 4. The result is not stored here, so the next start decides anew.
    if (s.LftFrmLock == -1) s.LftFrmLock = screenWidthPx < 1600 ? 0 : 4;
    s.HelpButLock = Integer(Virmon, "HelpButLock", "1");
    s.Fea2DepWiew = Integer(Virmon, "Fea2DepWiew", "1");
    s.GetLowAs = Integer(Virmon, "GetLowAs", "0");
    s.LockMontaj = Integer(Virmon, "LockMontaj", "0");

    // Must follow the reading of Etr5cm above, or the number texts would get the value from before
    // it.
    common::NumberText.Etr5cm = s.Etr5cm;

    ReadIsolatorFile();
    ReadProfileLists();
}

}  // namespace model
