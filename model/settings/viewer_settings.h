#pragma once
// The viewer's values in the per-user settings store (application
// "Melvora V14.0"): dialog switches, window locks, display switches of the
// finite-element view, bar and stirrup preferences. Each value is held in the
// member that bears its key's name. The windows that change a value store it
// themselves; ReadRegistrySettings only reads (apart from "AnalysisFormMin").

#include <cstdint>
#include <string>

namespace model {

inline constexpr const char* SettingsApp = "Melvora V14.0";

struct ViewerSettings {
    float Kol2EtrDB1 = 2;
    float Kol2EtrDB2 = 1.25f;
    float Kol2EtrOps = 1;
    int32_t KolOrtaEtrOps = 0;
    int32_t PolyWeldedWire = 1;
    uint8_t PanBasOps = 0;
    int32_t PolyBasOps = 1;
    bool OpenGlGerOps = true;
    uint8_t GerAutoZoom = 0;
    uint8_t UstKolAltAs = 1;
    int32_t Kir2EtrQ8 = 10;
    int32_t Kir2EtrQ10 = 10;
    int32_t Kir2EtrQ12 = 10;
    int32_t Kir2EtrOpsQ8 = 0;
    int32_t Kir2EtrOpsQ10 = 0;
    int32_t Kir2EtrOpsQ12 = 1;
    int32_t Etr5cm = 0;
    int32_t KirSap2EtrOps = 0;
    int32_t PlakMonOps = 0;
    int32_t PlakMonPurOps = 0;
    double PlakMonPur = 0.001;
    int32_t PlakMonDmin = 15;
    float DOSMONCAP = 8;
    std::string DOSMONMAXARA = "30";
    int32_t DosDonAra5cm = 0;
    int32_t ScrKatAniOps = 1;   // section "Melvora"
    int32_t AxSize = 7;         // section "Melvora"
    int32_t ImageFoto = 1;
    int32_t Tool2C_Lock = 1;
    int32_t KolSarEtrAra8 = 8;
    int32_t KolSarEtrAra10 = 8;
    int32_t PerUc6Q = 8;
    int32_t ToolLightOps = 1;
    int32_t ToolLightSecond = 1;  // the switch beside ToolLightOps, set to 1 on reading
    int32_t FilizOps = 0;         // section "ZOVKOL"
    int32_t MinKolOrtaSarBoy = 50;
    // Finite-element 3D switches.
    int32_t Fea3DYazJoint = 0;
    int32_t Fea3DYazMoment = 0;
    int32_t Fea3DLogMoment = 0;
    int32_t Fea3DOnlyStory = 0;
    int32_t FeaGridDraw = 0;
    int32_t FeaRibbedDraw = 0;
    int32_t FeaDisplacement = 1;
    int32_t FeaSlabMovieOps = 1;
    float MinKolFilBoy = 40;     // section "ZOVKOL"
    float MinPerFilBoy = 40;     // section "ZOVKOL"
    int32_t LftFrmLock = 0;
    int32_t HelpButLock = 1;
    int32_t Fea2DepWiew = 1;
    int32_t GetLowAs = 0;
    float ROTCAP = 20;           // section "ZOVKOL", 12..30
    float ROTARA = 30;           // section "ZOVKOL", 10..50
    int32_t BagKirOps = 0;       // section "ZOVKOL"
    int32_t LockMontaj = 0;

    // Platform identifier of the operating system (above 1: the NT family,
    // whose region fills the drawing helpers use).
    double OsPlatformId = 2;
};

extern ViewerSettings Settings;

// "PlakMonOps", the slab reinforcement options: value 1 the top montage bars
// of the slabs (with it the supports are not raised against the span bars
// provided), value 2 those of the column strips.
inline bool SlabTopMontageBars(std::int32_t plakMonOps) { return (plakMonOps & 1) != 0; }
inline bool ColumnStripMontageBars(std::int32_t plakMonOps) { return (plakMonOps & 2) != 0; }

// "PlakMonPurOps", the least top bars over the slab supports: value 1 at
// least a third of the span steel, value 2 at least "PlakMonPur" of the
// section.
inline bool MontageOfSpanThird(std::int32_t plakMonPurOps) { return (plakMonPurOps & 1) != 0; }
inline bool MontageOfLeastRatio(std::int32_t plakMonPurOps) { return (plakMonPurOps & 2) != 0; }

// "PolyBasOps", value 1: the walls of a polygon section take end zones.
inline bool PolygonWallEndZones(std::int32_t polyBasOps) { return (polyBasOps & 1) != 0; }

// The settings part of the start-up: stores "AnalysisFormMin" = "0", sets the
// platform id and the code-page kind, reads every viewer setting (and the
// finite-element switches), then the isolator library and the profile and
// deck plate lists. `screenWidthPx` decides the default of "LftFrmLock".
// The window layout, the colour settings, the pop-up menu and the stroke
// font are the caller's.
void ReadRegistrySettings(int screenWidthPx);

// The column bar values of section "ZOVKOL", read only: "FilizOps" (kept as
// stored, -1 when nothing is; see LapZoneTies), "MinKolFilBoy", "MinPerFilBoy", "ROTCAP", "ROTARA" (held to their
// ranges) and "BagKirOps". ReadRegistrySettings reads them with the others;
// the printing program's start-up reads them through this alone, so its
// quantity and rebar chapters take the values the viewer takes.
void ReadColumnBarSettings();

// The lap-zone ties of the columns ("FilizOps" 1; -1, nothing stored: on
// under TBDY 2018), told by the seismic code of the project in force.
bool LapZoneTies(std::int32_t seismicCodeIndex);

// "RotreDon" of section "ZOVTEM" (default 1), read when it is asked for, as a
// whole number: 1 adds the shrinkage bars of the raft panels.
bool RaftShrinkageBars();

// The seven finite-element 3D switches.
void LoadFea3DSettings();
void SaveFea3DSettings();

}  // namespace model
