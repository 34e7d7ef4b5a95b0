// The detailing options chapter: the option lines of the five groups.

#include "dralip/chapters/general/detailing_options.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/general/report_lines.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/errors.h"

namespace dralip {

namespace {

// Where each detailing option is read from: option L.k of the options file,
// the effective wall ratio D of option 12.11, the least clear bar spacing of
// option 23.8 (mm in the file, printed in cm), or (no place in the options
// file) the named setting of the option's own name.
constexpr int NamedPlace = 0;
// Line numbers in the options file are positive, so 0 and the negative values are free to mark the
// other sources in the same field. Value and SetDetailingValue test for a positive line first and
// for the markers afterwards.
constexpr int EffectiveWallRatio = -1;
constexpr int ClearBarSpacingCm = -2;
// Tells where one setting lives. The value field counts when the line is positive; for the three
// markers it is ignored and stands at 0.
struct DetailingPlace {
    int line;   // option line, NamedPlace, EffectiveWallRatio or ClearBarSpacingCm
    int value;  // k-th value of the line
};

// The numeric value of a setting is its index into Places, SessionValues and SettingNames, so all
// of these must keep the same order. A new setting goes to the same position in the enum and in
// the two tables, before Count, or every later setting would read the place and name of its
// neighbour. None holds position 0 for lines that have no value, and the searches by name skip it.
enum class Setting {
    None,
    MaxBarLength,
    LapLengthRatio,
    BentPointDivisor,
    LpaDivisor,
    MinLpu,
    LpuDivisor,
    LkDivisor,
    BentBarShearShare,
    HookLength,
    BeamAnchorageInColumn,
    CondensedStirrups,
    NoBentBars,
    SingleBarChoice,
    BeamBarClearDistance,
    BeamCover,
    DeflectionDivisor,
    DeflectionDivisorWithWalls,
    BeamMinBar,
    BeamMinMontageBar,
    BeamMinWebBar,
    BeamMinStirrup,
    BeamBentAngle,
    BeamHeightWithoutWebBars,
    BeamMinBarSpacing,
    ConcreteShearShare,
    ContinuousColumnWidth,
    MinMontagePercent,
    BeamMaxStirrupSpacing,
    BeamMinStirrupSpacing,
    ConfinedSpacing1,
    ConfinedSpacing2,
    ConfinedSpacing3,
    SingleStirrupSide,
    MinBottomTopRatio,
    MinTopAsFactor,
    MinLb,
    BottomAddition,
    TopAddition,
    ColumnCover,
    ColumnMinTension,
    ColumnMinGross,
    ColumnEccentricity,
    ColumnMinTieSpacing,
    ColumnMaxTieSpacing1,
    ColumnMaxTieSpacing2,
    CrossTieSpacing,
    ColumnMinBar,
    ColumnMinTie,
    WallColumnRatio,
    WallBentEnds,
    HookAngle,
    HcrLowerFactor,
    HcrUpperFactor,
    HcrDivisor,
    EndZoneRatioHcr,
    EndZoneRatio,
    WebRatio,
    MinConfinedLength,
    EndLengthBHcr,
    EndLengthDHcr,
    EndLengthB,
    EndLengthD,
    EndZoneMinBar,
    WebMinBar,
    WallDesignMoment,
    ColumnBarClearDistance,
    FoundationCover,
    FoundationMinGross,
    FoundationMinCompression,
    FoundationBentAngle,
    FoundationMinStirrupSpacing,
    FoundationMaxStirrupSpacing,
    FoundationMaxStirrupWidth,
    FoundationMinBarSpacing,
    ColumnDowelLength,
    FootingMinStirrup,
    FootingMinBar,
    FootingMinMontageBar,
    FootingMinWebBar,
    FootingSlabMinBar,
    FootingEdgeHeight,
    SlabCover,
    SlabMaxBarSpacing,
    SlabMinTensionTwoWay,
    SlabMinTensionOneWay,
    RibStirrupSpacing,
    TopBarExtension,
    FoundationMinTension,
    SlabSpacingFactor,
    Count
};
const DetailingPlace Places[] = {
    {NamedPlace, 0},
    {17, 1},  // MaxBarLength
    {NamedPlace, 0},  // LapLengthRatio
    {17, 3},  // BentPointDivisor
    {NamedPlace, 0},  // LpaDivisor
    {17, 4},  // MinLpu
    {17, 5},  // LpuDivisor
    {NamedPlace, 0},  // LkDivisor
    {NamedPlace, 0},  // BentBarShearShare
    {NamedPlace, 0},  // HookLength
    {NamedPlace, 0},  // BeamAnchorageInColumn
    {17, 12},  // CondensedStirrups
    {17, 9},  // NoBentBars
    {17, 11},  // SingleBarChoice
    {ClearBarSpacingCm, 0},  // BeamBarClearDistance
    {10, 1},  // BeamCover
    {10, 2},  // DeflectionDivisor
    {10, 3},  // DeflectionDivisorWithWalls
    {10, 7},  // BeamMinBar
    {10, 8},  // BeamMinMontageBar
    {10, 9},  // BeamMinWebBar
    {10, 10},  // BeamMinStirrup
    {NamedPlace, 0},  // BeamBentAngle
    {NamedPlace, 0},  // BeamHeightWithoutWebBars
    {NamedPlace, 0},  // BeamMinBarSpacing
    {NamedPlace, 0},  // ConcreteShearShare
    {NamedPlace, 0},  // ContinuousColumnWidth
    {NamedPlace, 0},  // MinMontagePercent
    {11, 1},  // BeamMaxStirrupSpacing
    {11, 2},  // BeamMinStirrupSpacing
    {11, 3},  // ConfinedSpacing1
    {11, 4},  // ConfinedSpacing2
    {11, 5},  // ConfinedSpacing3
    {NamedPlace, 0},  // SingleStirrupSide
    {NamedPlace, 0},  // MinBottomTopRatio
    {NamedPlace, 0},  // MinTopAsFactor
    {NamedPlace, 0},  // MinLb
    {NamedPlace, 0},  // BottomAddition
    {NamedPlace, 0},  // TopAddition
    {12, 1},  // ColumnCover
    {12, 2},  // ColumnMinTension
    {12, 3},  // ColumnMinGross
    {NamedPlace, 0},  // ColumnEccentricity
    {12, 5},  // ColumnMinTieSpacing
    {12, 6},  // ColumnMaxTieSpacing1
    {12, 7},  // ColumnMaxTieSpacing2
    {12, 8},  // CrossTieSpacing
    {12, 9},  // ColumnMinBar
    {12, 10},  // ColumnMinTie
    {EffectiveWallRatio, 0},  // WallColumnRatio
    {NamedPlace, 0},  // WallBentEnds
    {NamedPlace, 0},  // HookAngle
    {NamedPlace, 0},  // HcrLowerFactor
    {NamedPlace, 0},  // HcrUpperFactor
    {13, 3},  // HcrDivisor
    {13, 4},  // EndZoneRatioHcr
    {13, 5},  // EndZoneRatio
    {13, 6},  // WebRatio
    {13, 7},  // MinConfinedLength
    {13, 8},  // EndLengthBHcr
    {13, 9},  // EndLengthDHcr
    {13, 10},  // EndLengthB
    {13, 11},  // EndLengthD
    {12, 14},  // EndZoneMinBar
    {12, 15},  // WebMinBar
    {NamedPlace, 0},  // WallDesignMoment
    {NamedPlace, 0},  // ColumnBarClearDistance
    {14, 1},  // FoundationCover
    {NamedPlace, 0},  // FoundationMinGross
    {NamedPlace, 0},  // FoundationMinCompression
    {14, 4},  // FoundationBentAngle
    {14, 5},  // FoundationMinStirrupSpacing
    {14, 6},  // FoundationMaxStirrupSpacing
    {14, 10},  // FoundationMaxStirrupWidth
    {14, 7},  // FoundationMinBarSpacing
    {NamedPlace, 0},  // ColumnDowelLength
    {15, 3},  // FootingMinStirrup
    {15, 4},  // FootingMinBar
    {15, 5},  // FootingMinMontageBar
    {15, 6},  // FootingMinWebBar
    {NamedPlace, 0},  // FootingSlabMinBar
    {NamedPlace, 0},  // FootingEdgeHeight
    {9, 1},  // SlabCover
    {9, 6},  // SlabMaxBarSpacing
    {9, 2},  // SlabMinTensionTwoWay
    {NamedPlace, 0},  // SlabMinTensionOneWay
    {30, 7},  // RibStirrupSpacing
    {NamedPlace, 0},  // TopBarExtension
    {14, 2},  // FoundationMinTension
    {9, 7},  // SlabSpacingFactor
};
// Values set for the session where an option has no place in the options
// file; empty: the named setting's value.
std::optional<double> SessionValues[std::size(Places)];

// The keys for the named settings and for the public functions that take a name. Some differ from
// their enumerator, such as BeamHeightWithoutWebBars, whose key is "BeamWebBarDepthLimit", and
// ConfinedSpacing1, whose key is "BeamZoneSpacingCap". Callers therefore have to use the text in
// this list. The empty first entry stands for None.
const char* const SettingNames[] = {"", "MaxBarLength", "LapLengthRatio", "BentPointDivisor", "LpaDivisor", "MinLpu", "LpuDivisor", "LkDivisor", "BentBarShearShare", "HookLength", "BeamAnchorageInColumn", "CondensedStirrups", "NoBentBars", "SingleBarChoice", "BeamBarClearDistance", "BeamCover", "DeflectionDivisor", "DeflectionDivisorWithWalls", "BeamMinBar", "BeamMinMontageBar", "BeamMinWebBar", "BeamMinStirrup", "BeamBentAngle", "BeamWebBarDepthLimit", "BeamMinBarSpacing", "ConcreteShearShare", "ContinuousColumnWidth", "MinMontagePercent", "BeamMaxStirrupSpacing", "BeamMinStirrupSpacing", "BeamZoneSpacingCap", "BeamZoneDepthDivisor", "BeamZoneBarFactor", "RebarSecondStirrupMinWidth", "MinBottomTopRatio", "BeamMinSteelFactor", "MinLb", "BottomAddition", "TopAddition", "ColumnCover", "ColumnMinTension", "ColumnMinGross", "ColumnEccentricity", "ColumnMinTieSpacing", "ColumnMaxTieSpacing1", "ColumnMaxTieSpacing2", "CrossTieSpacing", "ColumnMinBar", "ColumnMinTie", "WallColumnRatio", "WallBentEnds", "HookAngle", "HcrLowerFactor", "HcrUpperFactor", "HcrDivisor", "EndZoneRatioHcr", "EndZoneRatio", "WebRatio", "MinConfinedLength", "EndLengthBHcr", "EndLengthDHcr", "EndLengthB", "EndLengthD", "EndZoneMinBar", "WebMinBar", "WallDesignMoment", "ColumnBarClearDistance", "FoundationCover", "FoundationMinGross", "FoundationMinCompression", "FoundationBentAngle", "FoundationMinStirrupSpacing", "FoundationMaxStirrupSpacing", "FoundationMaxStirrupWidth", "FoundationMinBarSpacing", "ColumnDowelLength", "FootingMinStirrup", "FootingMinBar", "FootingMinMontageBar", "FootingMinWebBar", "FoundationMinSlabBarDiameter", "DefaultFootingHeight", "SlabCover", "SlabMaxBarSpacing", "SlabMinTensionTwoWay", "SlabMinRatioPlain", "RibStirrupSpacing", "TopBarExtension", "FoundationMinTension", "SlabSpacingFactor"};

// Selects the wording or number format that ValueText gives a value. An added form needs its own
// branch there, because a form without one ends in an empty text.
enum class Shown {
    None,         // a title line
    Short,        // the short number text
    Local,        // the ordinary number text, with a leading zero
    Decimal2,     // "#0.0#"
    Ratio,        // "#0.000#"
    Cm,           // the short number text and " cm"
    Times10,      // the short number text of ten times the value
    Cover,        // cover - 1.5, " / ", cover
    TopAs,        // the ordinary number text and " x fctd / fyd"
    Condensed,    // 0 required, otherwise necessary
    BentBars,     // 0 with bent bars, otherwise without
    SingleBar,    // 0 bent bar, otherwise straight
    YesNo1,       // 1 yes, otherwise no
    YesNo0,       // 0 no, otherwise yes
    YesNoLower,   // 0 no, otherwise yes, in lower case
    BentEnds,     // 0 straight, otherwise bent
    Hook,         // 1: 90, otherwise 135
    FlatFooting,  // 0 a flat footing slab, otherwise the height
    SlabSpacing,  // spacing, ", d x ", factor of d
    RibStirrup,   // spacing code: whole cm, ", d/", the divisor (2 when none)
    Lk,           // top bar extension code: bar diameters and the divisor of Ln
};

// One printed option. The kind is the group number passed to PrintDetailingOptions, and the index
// is the slot in the engine's report text lines. Each group starts again at slot 71, so filling a
// group overwrites the one before it, and a group has to be used before the next is prepared.
struct OptionLine {
    int kind;
    int index;
    const char* turkish;
    const char* english;
    Shown shown;
    Setting setting;
};

// The slots have deliberate gaps: 74 and 75 of group 2 are filled by BeamTensionLines and 72 of
// group 4 by FoundationTensionLine, since their wording depends on the design code. In group 1,
// slots 73 and 83 show the same setting under two labels. When lines are added at the end of a
// group, its last slot in PrintDetailingOptions must grow too.
const OptionLine Lines[] = {
    {1, 71, "Maximum demir boyu...............................cm.= ", "Mill length for reinforcing bars.................cm.= ", Shown::Short, Setting::MaxBarLength},
    {1, 72, "Minimum demir bindirme boyu oranı...................= ø x ", "Minimum lap length ratio............................= ø x ", Shown::Short, Setting::LapLengthRatio},
    {1, 73, "min. Lp.............................................= Lnet1 /", "min. Lp.............................................= Lnet1 /", Shown::Short, Setting::BentPointDivisor},
    {1, 74, "Lpa.................................................= Lnet1 /", "Lpa.................................................= Lnet1 /", Shown::Short, Setting::LpaDivisor},
    {1, 75, "min. Lpu.........................................cm.= ", "min. Lpu.........................................cm.= ", Shown::Short, Setting::MinLpu},
    {1, 76, "min. Lpu ...........................................= d /", "min. Lpu ...........................................= d /", Shown::Short, Setting::LpuDivisor},
    {1, 77, "min. Lk ............................................= Lnet2 /", "min. Lk ............................................= Lnet2 /", Shown::Short, Setting::LkDivisor},
    {1, 78, "Pilye kayma donatısı katılım oranı..................= ", "Participation ratio of the bent up bars.............= ", Shown::Short, Setting::BentBarShearShare},
    {1, 79, "Genel kanca boyu ...................................= ø x ", "Hook length .... ...................................= ø x ", Shown::Times10, Setting::HookLength},
    {1, 80, "Kiriş donatısının, kolon içindeki aderans boyu......= ø x ", "Anchorage length of the beam reinforcement in column= ø x ", Shown::Short, Setting::BeamAnchorageInColumn},
    {1, 81, "Kirişlerde sık etriye opsiyonu......................= ", "Beam condensed stirrup option.......................= ", Shown::Condensed, Setting::CondensedStirrups},
    {1, 82, "Kirişlerde Pilye opsiyonu...........................= ", "Bent bar option.....................................= ", Shown::BentBars, Setting::NoBentBars},
    {1, 83, "Minimum pilye açıklık oranı.........................= Lnet/", "Minimum required clear span for using bent bars.....= Lnet/", Shown::Short, Setting::BentPointDivisor},
    {1, 84, "Tek donatılarda, pilye ve düz donatı tercihi........= ", "In case of single bar choose straight or bent bar...= ", Shown::SingleBar, Setting::SingleBarChoice},
    {1, 85, "Kirişlerde minimum iki demir aralığı.............cm.= ", "Minimum two rebar spacing in beams...............cm.= ", Shown::Decimal2, Setting::BeamBarClearDistance},
    {2, 71, "Etriye paspayı / Boyuna donatı paspayı ..........cm.= ", "Clear cover stirrup / longitudinally ............cm.= ", Shown::Cover, Setting::BeamCover},
    {2, 72, "Maksimum sehim sınırı  (bölme duvarsız) ........= L / ", "Maximum deflection limit (without partition walls)..= L / ", Shown::Short, Setting::DeflectionDivisor},
    {2, 73, "Maksimum sehim sınırı  (bölme duvarlı) .........= L / ", "Maximum deflection limit ..(with partition walls) ..= L / ", Shown::Short, Setting::DeflectionDivisorWithWalls},
    {2, 76, "Minimum düz ve pilye donatı çapı .................ø.= ", "Minimum straight and bent bar diameter............ø.= ", Shown::Short, Setting::BeamMinBar},
    {2, 77, "Minimum montaj donatı çapı .......................ø.= ", "Minimum montage reinforcement diameter............ø.= ", Shown::Short, Setting::BeamMinMontageBar},
    {2, 78, "Minimum gövde donatı çapı ........................ø.= ", "Minimum web reinforcement diameter................ø.= ", Shown::Short, Setting::BeamMinWebBar},
    {2, 79, "Minimum etriye donatı çapı .......................ø.= ", "Minimum stirrup diameter .........................ø.= ", Shown::Short, Setting::BeamMinStirrup},
    {2, 80, "Pilye açısı.......................................°.= ", "Bent bar angle....................................°.= ", Shown::Short, Setting::BeamBentAngle},
    {2, 81, "Minimum gövde demirsiz kiriş yüksekliği..........cm.= ", "Upper limit beam height for without web rebar ...cm.= ", Shown::Short, Setting::BeamHeightWithoutWebBars},
    {2, 82, "Minimum düz ve montaj demir aralığı .............cm.= ", "Minimum top & bottom rebar spacing ..............cm.= ", Shown::Short, Setting::BeamMinBarSpacing},
    {2, 83, "Kayma donatısı beton katılım oranı..................= ", "Concrete participation ratio for shear reinforcement= ", Shown::Short, Setting::ConcreteShearShare},
    {2, 84, "Süreklilik icin max. kolon genişliği.............cm.= ", "Allowed column width for continuous beams........cm.= ", Shown::Short, Setting::ContinuousColumnWidth},
    {2, 85, "Minimum montaj donatı oranı  .............(% maxAs).= ", "Minimum montage reinforcement percentage..(% maxAs).= ", Shown::Short, Setting::MinMontagePercent},
    {2, 86, "Maximum etriye aralığı..S........................cm.= ", "Maximum stirrup spacing..S.......................cm.= ", Shown::Short, Setting::BeamMaxStirrupSpacing},
    {2, 87, "Minimum etriye aralığı..S........................cm.= ", "Minimum stirrup spacing..........................cm.= ", Shown::Short, Setting::BeamMinStirrupSpacing},
    {2, 88, "Maximum etriye aralığı. Sk.(1)...................cm.= ", "Maximum stirrup spacing Sk.(1)...................cm.= ", Shown::Short, Setting::ConfinedSpacing1},
    {2, 89, "Maximum etriye aralığı. Sk.(2)......................= d/", "Maximum stirrup spacing Sk.(2)......................= d/", Shown::Short, Setting::ConfinedSpacing2},
    {2, 90, "Maximum etriye aralığı. Sk.(3)......................= ø x ", "Maximum stirrup spacing Sk.(3)......................= ø x ", Shown::Short, Setting::ConfinedSpacing3},
    {2, 91, "Maksimum tek etriye genişliği ...................cm.= ", "Maksimum side length for one single stirrup......cm.= ", Shown::Short, Setting::SingleStirrupSide},
    {2, 92, "min.(alt As/üst As) ................................= ", "min.(bot As/top As) ................................= ", Shown::Short, Setting::MinBottomTopRatio},
    {2, 93, "min.üst As= ........................................= ", "min.top As=............ ................................= ", Shown::TopAs, Setting::MinTopAsFactor},
    {2, 94, "min Lb =............................................= ø x ", "min Lb =............................................= ø x ", Shown::Short, Setting::MinLb},
    {2, 95, "Alt ilaveye, düz donatıları L/4 uzatarak katılması..= ", "Bottom bar add to make longer L/4 side straight bar.= ", Shown::YesNo1, Setting::BottomAddition},
    {2, 96, "Üst ilaveye, montaj donatı. L/4 uzatarak katılması..= ", "Top bar add to make longer L/4 side straight bar....= ", Shown::YesNo1, Setting::TopAddition},
    {3, 71, "KOLON ve PERDELERIN betonarme opsiyonlari           :", "COLUMNS AND SHEARWALLS detailing options            :", Shown::None, Setting::None},
    {3, 72, "Etriye paspayı / Boyuna donatı paspayı ..........cm.= ", "Clear cover stirrup / longitudinally ............cm.= ", Shown::Cover, Setting::ColumnCover},
    {3, 73, "Min.kolon çekme bölgesi.............................= ", "Min.column tension zone ............................= ", Shown::Short, Setting::ColumnMinTension},
    {3, 74, "Min.kolon toplam kesit .............................= ", "Min. percentage for gross cross section.............= ", Shown::Short, Setting::ColumnMinGross},
    {3, 75, "Kolon eksenel yük eksantirisite etkisinin alınması..= ", "Column axial load eccentricity will be included ....= ", Shown::YesNoLower, Setting::ColumnEccentricity},
    {3, 76, "Minimum etriye aralığı...........................cm.= ", "Minimum stirrup spacing..........................cm.= ", Shown::Short, Setting::ColumnMinTieSpacing},
    {3, 77, "Maximum etriye aralığı.(1).......................cm.= ", "Maximum stirrup spacing(1).......................cm.= ", Shown::Short, Setting::ColumnMaxTieSpacing1},
    {3, 78, "Maximum etriye aralığı (2)......................min.= ø x ", "Maximum stirrup spacing(2)......................min.= ø x ", Shown::Short, Setting::ColumnMaxTieSpacing2},
    {3, 79, "Minimum çiroz aralığı...........................min.= ø x ", "Minimum tie bar spacing.........................min.= ø x ", Shown::Short, Setting::CrossTieSpacing},
    {3, 80, "Minimum donatı çapı .......................ø........= ", "Minimum reinforcement bar diameter.........ø........= ", Shown::Short, Setting::ColumnMinBar},
    {3, 81, "Minimum etriye çapı .......................ø........= ", "Minimum stirrup diameter ..................ø........= ", Shown::Short, Setting::ColumnMinTie},
    {3, 82, "Perde/Kolon oranı  (D/B)............................= ", "Shearwall/Column ratio (D/B).(transition limit).....= ", Shown::Short, Setting::WallColumnRatio},
    {3, 83, "Perde uzun etriyelerinde gönye......................= ", "Shearwall lateral reinforcement bar ends bent.......= ", Shown::BentEnds, Setting::WallBentEnds},
    {3, 84, "Nervürlü etriye kanca acısı.............. (90ø,135ø)= ", "Ribbed bar hook angle ................... (90ø,135ø)= ", Shown::Hook, Setting::HookAngle},
    {3, 85, "min.Hcr yuksekliği ................................<  D x ", "min.Hcr height ....................................<  D x ", Shown::Short, Setting::HcrLowerFactor},
    {3, 86, "max.Hcr yuksekliği ................................>= D x ", "max.Hcr height ... ................................>= D x ", Shown::Short, Setting::HcrUpperFactor},
    {3, 87, "max.Hcr yuksekliği ................................>= Hw/", "max.Hcr height ... ................................>= Hw/", Shown::Short, Setting::HcrDivisor},
    {3, 88, "Min.başlık bölgesi.(Hcr)............................= ", "Min.SWall end zone.(Hcr)............................= ", Shown::Short, Setting::EndZoneRatioHcr},
    {3, 89, "Min.başlık bölgesi..................................= ", "Min.percentage for the end area.....................= ", Shown::Short, Setting::EndZoneRatio},
    {3, 90, "Min.gövde bölgesi...................................= ", "Min.percentage for the web area.....................= ", Shown::Short, Setting::WebRatio},
    {3, 91, "Min.başlık bölgesi................................Lu= ", "Min.length for the wall with confining rebar      Lu= ", Shown::Cm, Setting::MinConfinedLength},
    {3, 92, "Min.başlık bölgesi.(Hcr)..........................Lu=B x ", "Min.end zone size  (Hcr)..........................Lu=B x ", Shown::Short, Setting::EndLengthBHcr},
    {3, 93, "Min.başlık bölgesi.(Hcr)..........................Lu=D x ", "Min.end zone size  (Hcr)..........................Lu=D x ", Shown::Short, Setting::EndLengthDHcr},
    {3, 94, "Min.başlık bölgesi................................Lu=B x ", "Min.end zone size ................................Lu=B x ", Shown::Short, Setting::EndLengthB},
    {3, 95, "Min.başlık bölgesi................................Lu=D x ", "Min.length for the wall with confining rebar   ...Lu=D x ", Shown::Short, Setting::EndLengthD},
    {3, 96, "Başlık bölgesi min. donatı çapı .................ø..= ", "End zones min.rebar bar dia. ....................ø..= ", Shown::Short, Setting::EndZoneMinBar},
    {3, 97, "Gövde  bölgesi min. donatı çapı .................ø..= ", "Min. reinforcement dia. for the web zones........ø..= ", Shown::Short, Setting::WebMinBar},
    {3, 98, "Perdelerde tasarım eğilme momenti...................= ", "Shear Wall design moment considered  ...............= ", Shown::YesNo0, Setting::WallDesignMoment},
    {3, 99, "Kolonlarda minimum iki demir aralığı.............cm.= ", "Minimum two rebar spacing in columns.............cm.= ", Shown::Decimal2, Setting::ColumnBarClearDistance},
    {4, 71, "Etriye paspayı / Boyuna donatı paspayı ..............cm.= ", "Clear cover stirrup / longitudinally .............cm.= ", Shown::Cover, Setting::FoundationCover},
    {4, 73, "Min. toplam kesit ...................................= ", "Min. gross cross section ............................= ", Shown::Short, Setting::FoundationMinGross},
    {4, 74, "Minimum basınç bölgesi donatı oranı .................= ", "Minimum pressure zone reinforcement ratio ...........= ", Shown::Short, Setting::FoundationMinCompression},
    {4, 75, "Pilye açısı..........................................= ", "Bent bar angle.......................................= ", Shown::Short, Setting::FoundationBentAngle},
    {4, 76, "Minimum etriye aralığı............................cm.= ", "Minimum stirrup spacing ..........................cm.= ", Shown::Short, Setting::FoundationMinStirrupSpacing},
    {4, 77, "Maximum etriye aralığı............................cm.= ", "Maximum stirrups spacing..........................cm.= ", Shown::Short, Setting::FoundationMaxStirrupSpacing},
    {4, 78, "Maximum etriye genislığı..........................cm.= ", "Maximum stirrups spacing..........................cm.= ", Shown::Short, Setting::FoundationMaxStirrupWidth},
    {4, 79, "Minimum düz ve montaj demir aralığı ..............cm.= ", "Minimum top & bottom rebar spacing ...............cm.= ", Shown::Short, Setting::FoundationMinBarSpacing},
    {4, 80, "Temelde, Kolon donatı filiz boyu..................cm.= ", "Column dowel length for foundations ..............cm.= ", Shown::Short, Setting::ColumnDowelLength},
    {4, 81, "Müt. temel min. etriye çapı.......................ø..= ", "Min stirrup dia. for continuous footing...........ø..= ", Shown::Short, Setting::FootingMinStirrup},
    {4, 82, "Müt. temel min. düz ve pilye çapı.................ø..= ", "Min. reinforcement dia for continuous footing ....ø..= ", Shown::Short, Setting::FootingMinBar},
    {4, 83, "Müt. temel min. montaj çapı.......................ø..= ", "Min secondary reinf dia for continuous footing....ø..= ", Shown::Short, Setting::FootingMinMontageBar},
    {4, 84, "Müt. temel min. gövde çapı........................ø..= ", "Min web reinf dia for continuous footing..........ø..= ", Shown::Short, Setting::FootingMinWebBar},
    {4, 85, "Temel min. ampatman çapı..........................ø..= ", "Min reinf dia for footing slab....................ø..= ", Shown::Short, Setting::FootingSlabMinBar},
    {4, 86, "Ampatman kenar yüksekliği.(Ha)....................cm.= ", "Base slab height          (Ha)....................cm.= ", Shown::FlatFooting, Setting::FootingEdgeHeight},
    {5, 71, "Plaklarda paspayı.................................cm.= ", "Slabs clear cover.................................cm.= ", Shown::Local, Setting::SlabCover},
    {5, 72, "Maksimum  demir araligi...........................cm.= ", "Maximum  rebar spacing   .........................cm.= ", Shown::SlabSpacing, Setting::SlabMaxBarSpacing},
    {5, 73, "Iki  yonlu  plak-minimum  cekme  bolgesi  pursantaji = ", "min. rebar percentage for two way slabs..............= ", Shown::Ratio, Setting::SlabMinTensionTwoWay},
    {5, 74, "Tek  yonlu  plak-minimum  cekme  bolgesi  pursantaji = ", "min. rebar percentage for one way slabs..............= ", Shown::Ratio, Setting::SlabMinTensionOneWay},
    {5, 75, "Nervur Max. Etriye araligi........................cm.= ", "Ribbed Max. Stir. space ..........................cm.= ", Shown::RibStirrup, Setting::RibStirrupSpacing},
    {5, 76, "Lk :  ust donati uzatma  boyu.....................cm.= ", "Lk :  upper rebar extension length................cm.= ", Shown::Lk, Setting::TopBarExtension},
};

// Resolves a setting in a fixed order: the options file place, the effective wall ratio, the bar
// spacing, the session value, and last the named setting. A session value can therefore stand in
// for a named setting but cannot hide a value from the options file.
double Value(Setting s) {
    const int k = static_cast<int>(s);
    const DetailingPlace& p = Places[k];
    if (p.line > 0) return model::Options.Value[p.line][p.value];
    if (p.line == EffectiveWallRatio) return model::Options.EffectiveD;
    // Converts millimetres to centimetres, so 25 becomes 2.5. SetDetailingValue multiplies by 10
    // on the way back, and the two conversions have to stay in step.
    if (p.line == ClearBarSpacingCm) return model::Options.MinClearSpacing() / 10.0;
    // The optional tells "not set" apart from a value of 0, so a session value of 0 is honoured
    // and does not fall through to the named setting.
    if (SessionValues[k]) return *SessionValues[k];
    return model::NamedSettingValue(SettingNames[k]);
}

std::string Short(double v) { return common::StrDot(static_cast<float>(v)); }

// The ordinary number text: the short text with its leading zero.
std::string Local(double v) {
    std::string s = Short(v);
    // ".5" becomes "0.5" and "-.5" becomes "-0.5"; texts that already have a digit before the
    // point are left alone.
    if (s.rfind(".", 0) == 0) s.insert(0, "0");
    else if (s.rfind("-.", 0) == 0) s.insert(1, "0");
    return s;
}

// Turns a value into the text that follows its label. Several forms just finish what the label
// began, so label and form belong together: a label ending in "ø x " needs a plain number, and one
// ending in "= " can take words. The word forms compare with one exact code and treat all other
// values alike.
std::string ValueText(Shown shown, double v) {
    switch (shown) {
        case Shown::None: return {};
        case Shown::Short: return Short(v);
        case Shown::Local: return Local(v);
        case Shown::Decimal2: return common::FormatNum(v, "#0.0#");
        case Shown::Ratio: return common::FormatNum(v, "#0.000#");
        case Shown::Cm: return Short(v) + " cm";
        // The stored value is a tenth of what the page shows: 1.2 prints as 12 behind the label's
        // "ø x ".
        case Shown::Times10: return Short(v * 10);
        // The setting holds the cover of the longitudinal bars, and the stirrup cover shown first
        // is 1.5 less. A value of 4 prints as "2.5 / 4".
        case Shown::Cover: return Local(v - 1.5) + " / " + Local(v);
        case Shown::TopAs: return Local(v) + " x fctd / fyd";
        case Shown::Condensed: return v == 0 ? Text("gerekli", "required") : Text("zorunlu", "necessary");
        case Shown::BentBars: return v == 0 ? Text("pilyeli", "with  bentbar") : Text("pilyesiz", "without bentbar");
        case Shown::SingleBar: return v == 0 ? Text("pilye", "bentbar") : Text("düz ", "straight");
        // This form and the next differ for codes other than 0 and 1. A value of 2 reads as "No"
        // here, because just 1 means yes, but as "Yes" with YesNo0, where just 0 means no.
        case Shown::YesNo1: return v == 1 ? Text("Evet", "Yes ") : Text("Hayır", "No   ");
        case Shown::YesNo0: return v == 0 ? Text("Hayır", "No   ") : Text("Evet", "Yes ");
        case Shown::YesNoLower: return v == 0 ? Text("hayır", "no   ") : Text("evet", "yes ");
        case Shown::BentEnds: return v == 0 ? Text("Gönyesiz", "Straight") : Text("Gönyeli", "Bent   ");
        // Code 1 stands for the 90 degree hook; 0 and all other codes print 135.
        case Shown::Hook: return v == 1 ? "90" : "135";
        // A height of 0 means that the footing slab has no separate edge height, so words take the
        // place of the number although the label ends in centimetres.
        case Shown::FlatFooting: return v == 0 ? Text("Düz ampatman", "Flat footing slab") : Short(v);
        // Needs a second setting besides the one passed in. With a spacing of 20 and a factor of
        // 1.5 the text is "20, d x 1.5".
        case Shown::SlabSpacing: return Local(v) + ", d x " + Local(Value(Setting::SlabSpacingFactor));
        case Shown::RibStirrup: {
            // One number carries two values: the whole part is the spacing in centimetres and the
            // first decimal is the divisor of d. For 20.4 the whole part is 20 and k is 4, which
            // reads as d/4. The subtraction leaves k only close to 4 in binary, and the
            // one-decimal format rounds that away.
            const double whole = std::floor(v);
            double k = (v - whole) * 10;
            // A code without a decimal, such as 20, has no divisor of its own and gets d/2. The
            // exact test works because a whole number minus its floor is exactly 0.
            if (k == 0) k = 2;
            return Local(whole) + ", d/" + common::FormatNum(k, "##0.#");
        }
        case Shown::Lk: {
            // The code has no source in the model yet: below 1000 it stands for 4050.
            const double code = v < 1000 ? 4050 : v;
            // The thousands are the divisor of Ln and the rest is the number of bar diameters. The
            // substitute 4050 gives n = 4 and a rest of 50, printed as "50Ø, Ln/4"; a code of 5060
            // gives "60Ø, Ln/5".
            const double n = std::floor(code / 1000);
            return common::FormatNum(code - 1000 * n, "#0") + "Ø, Ln/" + common::FormatNum(n, "#0");
        }
    }
    return {};
}

// Decides which form the minimum tension lines of the beams and foundations take. It reads option
// 20.2, the same value that the analysis options section uses to name the TS500 edition, so both
// parts of the report follow one switch.
bool Ts500Of2000() { return model::Options.Value[20][2] != 0; }

// Looks up the strengths for the two classes and passes them on with the material factors. The
// factors come from shared material state and not from the arguments, so the result depends on
// what is set there at the time of the call.
double TensionRatio(double concreteClass, double steelClass) {
    return MinimumTensionRatio(common::ConcreteStrength(concreteClass), common::SteelStrength(steelClass),
                               common::MaterialFactor(1), common::Materials.SteelMaterialFactor);
}

void SetLine(int index, const std::string& text) { Engine.ReportTextLines[index] = text; }

// Fills slots 74 and 75 of the beam group, which the Lines table leaves open. Both branches write
// both slots; otherwise text from the group prepared before would remain in one of them. Without
// the 2000 edition the two slots hold fixed ratios for steel below and from 3600 kg/cm², and the
// materials of the project play no part.
void BeamTensionLines() {
    if (!Ts500Of2000()) {
        SetLine(74, PrintableText(Text("Min. çekme bölgesi ............  fyk <  3600 kg/cm² = ",
                                       "Min. tension zone .............  fyk <  3600 kg/cm² = ")) +
                        common::StrDot(0.0025f));
        SetLine(75, PrintableText(Text("Min. çekme bölgesi ............  fyk >= 3600 kg/cm² = ",
                                       "Min. tension zone .............  fyk >= 3600 kg/cm² = ")) +
                        common::StrDot(0.0015f));
        return;
    }
    const common::MaterialState& m = common::Materials;
    // Under the 2000 edition the ratio is worked out from the beam and column materials. The next
    // slot then states the formula as a note and carries no number.
    SetLine(74, PrintableText(Text("Min. çekme bölgesi  TS500-2000 'e göre .............= ",
                                   "Arrangement Min. tension zone for TS500-2000........= ")) +
                    common::FormatNum(TensionRatio(m.BeamColumnConcreteClass, m.BeamColumnSteelClass), "#0.000#"));
    SetLine(75, PrintableText(Text("     As min= 0.8 x fctd / fyd    alınacaktır.", "     As min= 0.8 x fctd / fyd                ")));
}

// Fills slot 72 of the foundation group in either case. The 2000 edition shows a ratio computed
// from the foundation materials, which can differ from those of the beams; otherwise the stored
// option 14.2 is shown as it is. A changed option 14.2 therefore has no effect on this line while
// the 2000 edition is selected.
void FoundationTensionLine() {
    const common::MaterialState& m = common::Materials;
    if (Ts500Of2000())
        SetLine(72, PrintableText(Text("Min. çekme bölgesi  TS500-2000 (As min=0,8.fctd/fyd).= ",
                                       "Min. tension zone for TS500-2000(As min=0,8.fctd/fyd)= ")) +
                        common::FormatNum(TensionRatio(m.FoundationConcreteClass, m.FoundationSteelClass), "#0.000#"));
    else
        SetLine(72, PrintableText(Text("Min. çekme bölgesi pursantajı........................= ",
                                       "Arrangement Min. tension zone .......................= ")) +
                        Short(Value(Setting::FoundationMinTension)));
}

// The four labels over the wall-and-column picture, at the line position the
// dispatcher draws the picture at.
void ColumnPictureLabels() {
    // Read once, so the four vertical offsets are measured from the same point. Unlike the option
    // texts, which are stored for later, these labels are printed at once, so the engine must
    // already stand at the picture's position when group 3 is requested.
    const double y0 = Engine.LineY;
    // The limit between wall and column, taken from the same setting as slot 82 of this group, so
    // picture and option line agree. With a ratio of 6 the labels read "D >= 6 × B (rc wall)" and
    // "D < 6 × B".
    const std::string ratio = Short(Value(Setting::WallColumnRatio));
    struct Label {
        double x, dy;
        std::string text;
    };
    const Label labels[] = {
        {63, 23, Text("govde", "web  ")},
        {35, 5, "D >= " + ratio + Text(" × B (Perde)", " × B (rc wall)")},
        {130, 13, "D < " + ratio + " × B"},
        {130, 16, Text("(Kolon)", "(Column)")},
    };
    // The label's coordinates are copied into local variables, and these are handed to PrintLine,
    // so the constant table and the engine's own line position are not what is passed.
    for (const Label& l : labels) {
        double x = l.x, y = y0 + l.dy;
        PrintLine(l.text, x, y, 8, 1);
    }
}

}  // namespace

// Finds a setting by its key and reads it through Value, so callers get the same number and unit
// as the report. The match is exact, including upper and lower case. The search starts at 1, which
// keeps an empty name from matching the placeholder of None.
double DetailingValue(std::string_view name) {
    for (int k = 1; k < static_cast<int>(Setting::Count); ++k)
        if (name == SettingNames[k]) return Value(static_cast<Setting>(k));
    // An unknown name raises an error instead of returning 0, because 0 is a valid value for many
    // settings and would hide a misspelt key.
    throw rt::VbError{5, "detailing option " + std::string(name) + " is not in the table"};
}

// Drops the session values, so the named settings are read again. Values that SetDetailingValue
// wrote into the options state are not restored by this.
void ResetDetailingValues() {
    for (std::optional<double>& v : SessionValues) v.reset();
}

// The counterpart of Value: the same table decides where the number is stored, so a value set here
// is read back by DetailingValue. A name that is not in the table changes nothing and raises no
// error, unlike in DetailingValue.
void SetDetailingValue(std::string_view name, double value) {
    for (int k = 1; k < static_cast<int>(Setting::Count); ++k) {
        if (name != SettingNames[k]) continue;
        const DetailingPlace& p = Places[k];
        // A setting with a file place changes the shared options state, where other readers of
        // that option see it too. The bar spacing arrives in centimetres and is stored in
        // millimetres, 2.5 as 25. Named settings are kept in SessionValues, and the named setting
        // itself stays as it was.
        if (p.line > 0) model::Options.Value[p.line][p.value] = value;
        else if (p.line == EffectiveWallRatio) model::Options.EffectiveD = value;
        else if (p.line == ClearBarSpacingCm) model::Options.Value[23][8] = value * 10;
        else SessionValues[k] = value;
    }
}

// Computes 0.8 fctd / fyd. With fck 225, fyk 4200 and factors 1.5 and 1.15, fctd is 1.106 · 15 /
// 1.5 = 11.06 and fyd is about 3652, so the ratio is 8.848 / 3652, or about 0.0024.
double MinimumTensionRatio(double fck, double fyk, double concreteFactor, double steelFactor) {
    // Each of these three values would end up as a divisor of zero. A result of 0 then stands for
    // "not available", and the report prints it like any other ratio.
    if (concreteFactor == 0 || steelFactor == 0 || fyk == 0) return 0;
    // The concrete strength enters by its square root, so the constant is tied to the unit of the
    // strengths. Scaling both strengths by 10 would change the ratio by a factor of about 3.16, so
    // a change of unit needs a different constant.
    const double fctd = 1.106 * std::sqrt(fck) / concreteFactor;
    const double fyd = fyk / steelFactor;
    return 0.8 * fctd / fyd;
}

// Prepares one group and returns its last slot, so the caller can use slots 71 up to the result.
// The lines that depend on the design code are set first, then those from the table, and last the
// whole range is converted. Apart from the picture labels of group 3 nothing is printed here; the
// texts wait in the engine.
int PrintDetailingOptions(int kind) {
    // Any number outside 1 to 5 is handled as group 1, including that group's index entry and
    // material selection below.
    if (kind < 1 || kind > 5) kind = 1;
    // The last slot of group 1. The other groups replace it in the switch, and the number must
    // match the highest index that the group has in Lines, or its final lines are neither
    // converted nor reported to the caller.
    int count = 85;
    switch (kind) {
        case 1:
            // Group 1 opens the chapter, so its page is the one noted in the chapter index. Output
            // to a text file skips this and leaves the index entry as it was.
            if (Engine.OutputMode != OutputTextFile)
                ChapterIndexList[DetailingOptionsChapter].StartPage = static_cast<std::int16_t>(Engine.PageCounter);
            // Selects element material 0 in shared state as group 1 is prepared. The other groups
            // do not repeat the call and work with whatever is set when they run.
            common::SetElementMaterial(0);
            break;
        case 2: count = 96; BeamTensionLines(); break;
        case 3: count = 99; ColumnPictureLabels(); break;
        case 4: count = 86; FoundationTensionLine(); break;
        case 5: count = 76; break;
    }
    // A title line gets 0 in place of a setting, because None has no place or name to look up and
    // Value would ask for a setting with an empty name. The label is made printable here, while
    // the value text is appended as it comes.
    for (const OptionLine& l : Lines)
        if (l.kind == kind)
            SetLine(l.index, PrintableText(Text(l.turkish, l.english)) + ValueText(l.shown, l.shown == Shown::None ? 0 : Value(l.setting)));
    // Runs after all slots are filled, because it also has to reach the value texts, which can
    // hold characters such as "ü", "ö" or "Ø" and have not been through PrintableText.
    for (int k = 71; k <= count; ++k) {
        // Starts at 0 again for each line, so nothing is carried from one text to the next; what
        // the call leaves in it is not used.
        int offset = 0;
        Engine.ReportTextLines[k] = ConvertTurkishChars(Engine.ReportTextLines[k], offset);
    }
    return count;
}

}  // namespace dralip
