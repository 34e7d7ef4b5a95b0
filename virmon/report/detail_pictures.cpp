// outpic, the store of the detail pictures, with its own simple artwork.

#include "virmon/report/detail_pictures.h"

#include <map>
#include <memory>
#include <utility>

#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "platform/gui/colors.h"
#include "platform/gui/fonts.h"
#include "platform/gui/picture.h"
#include "virmon/report/girder_detail_picture.h"
#include "virmon/report/risk_detail_pictures.h"

namespace virmon {

namespace {

using Key = std::pair<std::string, int>;

struct Store {
    bool loaded = false;               // a picture was asked for since the last unload
    std::map<Key, QImage> pictures;    // the pictures built so far
    std::unique_ptr<gui::Picture> work = std::make_unique<gui::Picture>();  // PicText
    QImage blank;
};

Store& TheStore() {
    static Store s;
    return s;
}

struct Size {
    const char* name;
    int index, width, height;
};

// The annotated pictures and the two pictures of the pushover plot.
const Size Sizes[] = {
    {"Picture1", 0, 479, 472}, {"Picture1", 2, 479, 472}, {"Picture1", 1, 233, 355}, {"Picture1", 6, 308, 631},
    {"Picture1", 7, 413, 247}, {"Picture1", 5, 557, 369}, {"Picture1", 8, 697, 207}, {"Picture1", 4, 333, 395},
    {"Picture1", 3, 377, 364}, {"Picture1", 9, 277, 436}, {"Picture1", 10, 277, 436}, {"ANkusat", 6, 334, 214},
    {"BMP", 0, 302, 121},      {"BMP", 1, 302, 121},      {"BMP", 2, 485, 69},       {"BMP", 3, 117, 175},      {"BMP", 4, 260, 36},
    {"Picture1", 36, 577, 171}, {"PicPUSH", 0, 70, 76},   {"Picture1", 14, 41, 187}, {"Picture1", 34, 200, 230},
    {"Picture1", 35, 300, 200}, {"Picture3", 0, 330, 190}, {"Picture1", 23, 200, 64}, {"Picture1", 24, 300, 240},
    {"Picture1", 17, 260, 250}, {"Picture1", 38, 727, 126},
    {"Picture1", 18, 205, 398}, {"Picture1", 25, 340, 250},
    {"Picture1", 15, 439, 353}, {"Picture1", 16, 249, 162},
    {"HNPGirder", 0, 512, 388},
};

enum Writer { P, C, D };

struct Text {
    const char* name;
    int index;
    Writer writer;
    int x, y, colour, bold;
    double size;
    const char* tr;
    const char* en;
};

// The texts of the load, picture by picture in the order they are written.
const Text Texts[] = {
    // The joint arrangement of the balanced-capacity section: the joint's
    // moments, the rule that scales the beams' moments, the capacity curve.
    {"Picture1", 38, P, 88, 14, 4, 1, 8, "Mc1", "Mc1"},
    {"Picture1", 38, P, 88, 98, 4, 1, 8, "Mc2", "Mc2"},
    {"Picture1", 38, P, 6, 40, 1, 1, 8, "Mb1", "Mb1"},
    {"Picture1", 38, P, 122, 40, 1, 1, 8, "Mb2", "Mb2"},
    {"Picture1", 38, P, 180, 10, 0, 1, 8, "KİRİŞ-KOLON MOMENT DENGELEMESİ", "BEAM-COLUMN MOMENT ARRANGEMENT"},
    {"Picture1", 38, P, 180, 34, 0, 0, 8, "Mc1 + Mc2 >= Mb1 + Mb2  :  Rb = 1", "Mc1 + Mc2 >= Mb1 + Mb2  :  Rb = 1"},
    {"Picture1", 38, P, 180, 54, 0, 0, 8, "Mc1 + Mc2 < Mb1 + Mb2  :  Rb = (Mc1 + Mc2) / (Mb1 + Mb2)",
     "Mc1 + Mc2 < Mb1 + Mb2  :  Rb = (Mc1 + Mc2) / (Mb1 + Mb2)"},
    {"Picture1", 38, P, 180, 74, 0, 0, 8, "Mrb1 = Rb x Mb1 ,  Mrb2 = Rb x Mb2", "Mrb1 = Rb x Mb1 ,  Mrb2 = Rb x Mb2"},
    {"Picture1", 38, P, 512, 4, 0, 1, 8, "V", "V"},
    {"Picture1", 38, P, 712, 100, 0, 1, 8, "d", "d"},
    {"Picture1", 38, P, 480, 30, 12, 1, 8, "Vr", "Vr"},
    {"Picture1", 38, P, 530, 82, 2, 0, 7, "doğrusal", "linear"},
    {"Picture1", 38, P, 610, 44, 2, 0, 7, "doğrusal olmayan", "nonlinear"},
    {"Picture1", 0, P, 125, 8, 0, 1, 8, "GENLEŞME BETONU (10cm)", "EXPANDED CONCRETE (10cm)"},
    {"Picture1", 0, P, 328, 10, 0, 1, 8, "ROT", "ROT"},
    {"Picture1", 0, P, 180, 170, 14, 1, 8, "GÜÇLENDİRME PERDESİ", "REINFORCED SHEAR WALL"},
    {"Picture1", 0, P, 145, 220, 14, 1, 8, "MEVCUT KOLONLAR, BAŞLIK BÖLGESİ", "IF EXIST COLUMNS WILL BE END ZONE,"},
    {"Picture1", 0, P, 145, 232, 14, 1, 8, "OLMASI DURUMUNDA, KOLONLARA", "SHEAR RIB MUST BE EXIST COLUMNS."},
    {"Picture1", 0, P, 145, 244, 14, 1, 8, "KESME DİŞLERİ OLUŞTURULMALIDIR.", ""},
    {"Picture1", 2, P, 145, 8, 0, 1, 8, "KİRİŞ KIRILARAK PERDE OPSİYONU", "EXIST BEAM BREAKING OPTION"},
    {"Picture1", 2, P, 160, 170, 14, 1, 8, "GÜÇLENDİRME PERDESİ", "REINFORCED SHEAR WALL"},
    {"Picture1", 2, P, 145, 220, 14, 1, 8, "MEVCUT KOLONLAR, BAŞLIK BÖLGESİ", "IF EXIST COLUMNS WILL BE END ZONE,"},
    {"Picture1", 2, P, 145, 232, 14, 1, 8, "OLMASI DURUMUNDA, KOLONLARA", "SHEAR RIB MUST BE EXIST COLUMNS."},
    {"Picture1", 2, P, 145, 244, 14, 1, 8, "KESME DİŞLERİ OLUŞTURULMALIDIR.", ""},
    {"Picture1", 1, P, 12, 6, 4, 1, 10, "ROT ve KESME dişlerinin detayı", "ROD and SHEAR RIB DETAIL"},
    {"Picture1", 1, P, 76, 310, 0, 1, 8, "ROT", "ROD"},
    {"Picture1", 6, D, 174, 200, 15, 1, 13, "kolon sarılma", "   hoops"},
    {"Picture1", 6, D, 189, 190, 15, 1, 13, "bölgesi", "zone"},
    {"Picture1", 6, D, 174, 535, 15, 1, 13, "kolon sarılma", "   hoops"},
    {"Picture1", 6, D, 189, 520, 15, 1, 13, "bölgesi", "zone"},
    {"Picture1", 6, D, 174, 370, 15, 1, 13, "kolon orta bölgesi", "central zone"},
    {"Picture1", 7, P, 8, 134, 15, 1, 8, "Dikdörtgen kolonlarda:", "Rectangular columns:"},
    {"Picture1", 7, P, 216, 88, 15, 1, 8, "Hk   : Kolon kat yüksekliği", "Hk   : Column story height"},
    {"Picture1", 7, P, 216, 100, 15, 1, 8, "Letr : Hesap doğrultusundaki etriye", "Ltie : Total tie length at"},
    {"Picture1", 7, P, 245, 112, 15, 1, 8, "boylarının toplamı", "calculating direction"},
    {"Picture1", 7, P, 216, 124, 15, 1, 8, "Fk   : Kolon boyunca", "Fk   : Total tie section area"},
    {"Picture1", 7, P, 245, 136, 15, 1, 8, "etriye alanı toplamı", " "},
    {"Picture1", 7, P, 7, 156, 15, 1, 8, "Letr", "Ltie"},
    {"Picture1", 7, P, 284, 44, 15, 1, 8, "Letr", "Ltie"},
    {"Picture1", 5, D, 10, 170, 15, 1, 9, "perde kritik bölgesi", "critical shear wall zone"},
    {"Picture1", 5, P, 496, 284, 15, 1, 8, "Letr", "Ltie"},
    {"Picture1", 5, P, 496, 328, 15, 1, 8, "Letr", "Ltie"},
    {"Picture1", 5, P, 389, 192, 15, 1, 8, "(Dikdörtgen perdelerde)", "Rectangular shear wall"},
    {"Picture1", 5, P, 389, 263, 15, 1, 8, "(Poligon perdelerde)", "Polygon shear wall"},
    {"Picture1", 8, P, 13, 0, 12, 1, 9, "ANİ SEHİM HESABI", "SHORT TIME DEFLECTION"},
    {"Picture1", 8, P, 331, 54, 15, 1, 9, "Çekme kırılması", "Tension case"},
    {"Picture1", 8, P, 486, 54, 15, 1, 9, "Basınç kırılması", "Pressure case"},
    {"Picture1", 8, P, 282, 130, 15, 1, 9, "Çatlamış kesit atalet momenti", "Crack cross section"},
    {"Picture1", 4, P, 83, 340, 15, 1, 9, "Mx  gerilmesi", "Mx  pressure"},
    {"Picture1", 4, P, 83, 305, 15, 1, 9, "My  gerilmesi", "My  pressure"},
    {"Picture1", 3, P, 90, 300, 15, 1, 9, "Mx  gerilmesi", "Mx  pressure"},
    {"Picture1", 3, P, 277, 313, 15, 1, 9, "My  gerilmesi", "My  pressure"},
    {"Picture1", 9, P, 39, 382, 13, 1, 10, "DEPREM", "EARTHQUAKE"},
    {"Picture1", 9, P, 16, 397, 13, 1, 10, "DOĞRULTUSU", "    DIRECTION"},
    {"Picture1", 9, P, 134, 347, 12, 1, 8, "bw1 < bw2 durumu için", "in the case bw1 < bw2"},
    {"Picture1", 9, P, 126, 390, 12, 1, 8, "kuşatılmış birleşim koşulu", "confined joint condition"},
    {"Picture1", 10, P, 39, 382, 13, 1, 10, "DEPREM", "EARTHQUAKE"},
    {"Picture1", 10, P, 16, 397, 13, 1, 10, "DOĞRULTUSU", "    DIRECTION"},
    {"Picture1", 10, P, 130, 347, 12, 1, 8, "bw1 < bw2 durumu için", "in the case bw1 < bw2"},
    {"Picture1", 10, P, 130, 390, 12, 1, 8, "kuşatılmış birleşim koşulları", "confined joint condition"},
    {"ANkusat", 6, P, 2, 2, 14, 1, 8, "KOLON OPTİMİZASYONUNDA", "LOOK COLUMN SIZE"},
    {"ANkusat", 6, P, 2, 14, 14, 1, 8, "GEREKLİ BOYUTA BAKIN", "OPTIMIZATION"},
    {"ANkusat", 6, P, 8, 150, 12, 1, 8, "KOLON veya KİRİŞ", "COLUMN AND BEAM"},
    {"ANkusat", 6, P, 8, 162, 12, 1, 8, "GENİŞLİĞİNİ BÜYÜTÜN", "WIDTH TO MAKE BIGGER"},
    {"BMP", 0, P, 210, 40, 1, 0, 7, "2 x BASLIK", "2 x HEAD ZONE"},
    {"BMP", 1, P, 150, 40, 1, 0, 7, "Poligon perdede başlık", "End zones of a polygon wall"},
    {"BMP", 2, P, 15, 50, 1, 0, 7, "Kolon", "Column"},
    {"BMP", 2, P, 430, 50, 1, 0, 7, "Kolon", "Column"},
    {"BMP", 2, P, 200, 50, 1, 0, 7, "Panel basligi", "Panel zone"},
    {"BMP", 3, P, 40, 13, 1, 0, 7, "As2 : ust kolon", "As2 : up column"},
    {"BMP", 3, P, 40, 81, 1, 0, 7, "As1 : alt kolon", "As1 : down column"},
    {"BMP", 3, P, 40, 60, 0, 1, 7, "As1 => As2", "As1 => As2"},
    {"BMP", 4, P, 10, 1, 1, 0, 8, "Hasır donatı, plak ve perdelerde donatı", "H<3d condition"},
    {"BMP", 4, P, 10, 15, 1, 0, 8, "koşullarının sağlanması durumunda kullanılabilir.",
     "Grid reinforcement can be used in slabs and curtains if the reinforcement conditions are met."},
    {"Picture1", 35, P, 8, 4, 4, 1, 8, "Bağ kirişi çapraz donatısı", "Tie beam cross bars"},
    {"Picture1", 35, P, 140, 166, 0, 1, 8, "ln", "ln"},
    {"Picture1", 35, P, 262, 88, 0, 1, 8, "h", "h"},
    {"Picture1", 35, P, 150, 60, 4, 1, 8, "Asd", "Asd"},
    {"Picture1", 35, C, 102, 128, 4, 1, 8, "\xCD", "\xCD"},
    {"Picture1", 35, C, 8, 182, 0, 0, 7, "Vd = 2 Asd fyd sin\xCD", "Vd = 2 Asd fyd sin\xCD"},
    {"Picture3", 0, P, 8, 4, 4, 1, 8, "Kapasite tasarımı kesme kuvveti", "Capacity design shear force"},
    {"Picture3", 0, P, 40, 40, 4, 1, 8, "Mpi", "Mpi"},
    {"Picture3", 0, P, 266, 40, 4, 1, 8, "Mpj", "Mpj"},
    {"Picture3", 0, P, 158, 136, 0, 1, 8, "ln", "ln"},
    {"Picture3", 0, P, 150, 52, 1, 1, 8, "g + q", "g + q"},
    {"Picture3", 0, P, 34, 112, 2, 1, 8, "Ve", "Ve"},
    {"Picture3", 0, P, 282, 112, 2, 1, 8, "Ve", "Ve"},
    {"Picture3", 0, P, 8, 160, 0, 0, 7, "Ve = Vdy \xB1 (Mpi + Mpj) / ln", "Ve = Vdy \xB1 (Mpi + Mpj) / ln"},
    {"Picture3", 0, C, 8, 174, 0, 0, 7, "Ve \xCB Vr", "Ve \xCB Vr"},
    // Storey drift detail A: storeys i and i-1 and the four displacements
    // (the report font's \xF4 stands for a displacement).
    {"Picture1", 36, P, 30, 18, 0, 0, 10, "A", "A"},
    {"Picture1", 36, P, 200, 18, 0, 0, 10, "A DETAYI", "A DETAIL"},
    {"Picture1", 36, P, 150, 40, 0, 0, 8, "i. kat", "i. story"},
    {"Picture1", 36, P, 140, 75, 0, 0, 8, "(i-1). kat", "(i-1). story"},
    {"Picture1", 36, C, 410, 1, 0, 0, 10, "\xF4" "x dust", "\xF4" "x dtop"},
    {"Picture1", 36, C, 410, 151, 0, 0, 10, "\xF4" "x dalt", "\xF4" "x dbot"},
    {"Picture1", 36, C, 310, 75, 0, 0, 10, "\xF4" "y dsol", "\xF4" "y dlft"},
    {"Picture1", 36, C, 513, 75, 0, 0, 10, "\xF4" "y dsag", "\xF4" "y drgt"},
    {"Picture1", 24, P, 8, 4, 14, 1, 8, "Öngerilmeli boşluklu panel", "Prestressed hollow-core panel"},
    {"Picture1", 24, P, 100, 206, 15, 1, 8, "öngerilme halatları", "prestressing strands"},
};

// Storey drift detail A: on the left the two storeys with the detail's
// circle, on the right the detail, the plan of storey i over storey i-1
// shifted by its displacements, with the arrows of the four.
void DrawDriftDetail(gui::Picture& p) {
    const gui::Color edge = gui::QBColor(0), upper = gui::QBColor(4), lower = gui::QBColor(1);
    p.SetDrawWidth(1);
    p.Line(20, 60, 130, 60, edge);     // slab of storey i
    p.Line(20, 95, 130, 95, edge);     // slab of storey i-1
    p.Line(20, 130, 130, 130, edge);
    for (int x : {30, 120}) p.Line(x, 60, x, 130, edge);
    p.Circle(34, 60, 10, edge);        // the detail's place
    p.Line(360, 30, 470, 140, lower, gui::BoxMode::Box);    // storey i-1
    p.Line(376, 20, 486, 130, upper, gui::BoxMode::Box);    // storey i, displaced
    p.Line(420, 20, 420, 30, upper);   // top
    p.Line(420, 130, 420, 140, upper); // bottom
    p.Line(360, 80, 376, 80, upper);   // left
    p.Line(470, 80, 486, 80, upper);   // right
}

bool Turkish() { return common::Language.EnglishFlag == 0; }

gui::Color ColourOf(int colour) { return colour < 16 ? gui::QBColor(colour) : static_cast<gui::Color>(colour); }

void Write(gui::Picture& p, double x, double y, int colour, std::string_view text, int bold, double size) {
    p.SetForeColor(ColourOf(colour));
    p.SetFontBold(bold != 0);
    if (Turkish()) p.SetFontCharset(162);
    p.SetFontSize(size);
    p.SetCurrentX(x);
    p.SetCurrentY(y);
    p.PrintInline(text);
}

// Rotated text running upwards; size is the height in pixels.
void PicYaziDik(gui::Picture& p, double x, double y, int colour, std::string_view text, int bold, double size) {
    p.SetForeColor(ColourOf(colour));
    p.SetFontBold(bold != 0);
    gui::LogFont f;
    f.height = static_cast<int>(size);
    f.escapement = 900;
    f.faceName = "Tahoma";
    if (Turkish()) f.charSet = 162;
    const auto previous = p.SelectFont(f);
    const gui::Color colourBefore = p.SetTextColor(ColourOf(colour));
    p.TextOut(static_cast<int>(x), static_cast<int>(y), text);
    p.SetTextColor(colourBefore);
    p.SelectFont(previous);
}

// The store's own artwork: a panel in the colour its texts stand on, with a
// frame; the pushover sketch and the level legend are drawn out.
// The coupling beam between two wall piers with its two crossing bundles of
// diagonal bars, the clear span ln, the depth h and the bars' angle.
void DrawDiagonalBars(gui::Picture& p) {
    const gui::Color pier = gui::RGB(150, 150, 150), edge = gui::QBColor(0), bars = gui::QBColor(4);
    p.Line(10, 24, 70, 176, pier, gui::BoxMode::Filled);
    p.Line(230, 24, 290, 176, pier, gui::BoxMode::Filled);
    p.Line(70, 60, 230, 150, edge, gui::BoxMode::Box);
    // The stirrups that hold each bundle.
    for (int k = 0; k < 2; ++k)
        for (int t = 1; t <= 4; ++t) {
            const double x = 70 + 32.0 * t, y = k == 0 ? 60 + 18.0 * t : 150 - 18.0 * t;
            p.Line(x - 6, y - 6, x + 6, y + 6, gui::RGB(0, 0, 160), gui::BoxMode::Box);
        }
    p.SetDrawWidth(2);
    for (int d = -3; d <= 3; d += 6) {
        p.Line(40, 50 + d, 260, 160 + d, bars);
        p.Line(40, 160 + d, 260, 50 + d, bars);
    }
    p.SetDrawWidth(1);
    // ln below the beam, h beside it, the angle at the left pier's face.
    p.Line(70, 162, 230, 162, edge);
    p.Line(70, 158, 70, 166, edge);
    p.Line(230, 158, 230, 166, edge);
    p.Line(240, 60, 240, 150, edge);
    p.Line(236, 60, 244, 60, edge);
    p.Line(236, 150, 244, 150, edge);
    p.Line(70, 145, 104, 145, edge);
    p.Circle(70, 145, 28, edge, 0.0, 0.46);
}

// The span between two columns under its gravity load, with the plastic
// moments at both faces and the capacity shears they bring.
void DrawCapacityShear(gui::Picture& p) {
    const gui::Color column = gui::RGB(150, 150, 150), edge = gui::QBColor(0);
    const gui::Color moment = gui::QBColor(4), load = gui::QBColor(1), shear = gui::QBColor(2);
    p.Line(20, 30, 50, 150, column, gui::BoxMode::Filled);
    p.Line(280, 30, 310, 150, column, gui::BoxMode::Filled);
    p.Line(50, 76, 280, 104, edge, gui::BoxMode::Box);
    for (int x = 70; x <= 260; x += 19) {
        p.Line(x, 64, x, 75, load);
        p.Line(x, 75, x - 3, 70, load);
        p.Line(x, 75, x + 3, 70, load);
    }
    p.Line(60, 64, 270, 64, load);
    p.SetDrawWidth(2);
    p.Circle(64, 90, 16, moment, 1.2, 5.1);
    p.Circle(266, 90, 16, moment, 4.3, 1.9);
    // The shears at the two faces.
    p.Line(40, 128, 40, 106, shear);
    p.Line(290, 106, 290, 128, shear);
    p.SetDrawWidth(1);
    p.Line(40, 106, 36, 112, shear);
    p.Line(40, 106, 44, 112, shear);
    p.Line(290, 128, 286, 122, shear);
    p.Line(290, 128, 294, 122, shear);
    p.Line(50, 132, 280, 132, edge);
    p.Line(50, 128, 50, 136, edge);
    p.Line(280, 128, 280, 136, edge);
}

// One panel of the prestressed slab across its width: the topping over the
// hollow-core panel with its voids and the strands near its soffit, and the
// dimension lines of the depth, the topping and the width beside it.
void DrawPanelSection(gui::Picture& p) {
    const gui::Color concrete = gui::RGB(170, 170, 170), topping = gui::RGB(205, 205, 205), edge = gui::QBColor(0);
    const gui::Color strand = gui::QBColor(14), line = gui::QBColor(15);
    p.Line(0, 2, 180, 12, topping, gui::BoxMode::Filled);
    p.Line(0, 12, 180, 50, concrete, gui::BoxMode::Filled);
    p.Line(0, 2, 180, 50, edge, gui::BoxMode::Box);
    p.Line(0, 12, 180, 12, edge);
    p.SetFillStyle(0);
    p.SetFillColor(gui::RGB(0, 27, 53));
    for (int k = 0; k < 5; ++k) p.Circle(20 + 35 * k, 30, 11, edge);
    p.SetFillColor(strand);
    for (int k = 0; k < 6; ++k) p.Circle(5 + 35 * k, 45, 2, strand);
    p.SetFillStyle(1);
    // Depth and topping on the right, the width below.
    p.Line(190, 2, 190, 50, line);
    p.Line(186, 2, 194, 2, line);
    p.Line(186, 12, 194, 12, line);
    p.Line(186, 50, 194, 50, line);
    p.Line(0, 58, 180, 58, line);
    p.Line(0, 54, 0, 62, line);
    p.Line(180, 54, 180, 62, line);
}

// The panel along its span on two bearings, with the strands' profile, the
// topping cast over it and the load it carries.
void DrawPanelElevation(gui::Picture& p) {
    const gui::Color concrete = gui::RGB(170, 170, 170), topping = gui::RGB(205, 205, 205), edge = gui::QBColor(0);
    const gui::Color load = gui::QBColor(11), strand = gui::QBColor(14), bearing = gui::RGB(120, 120, 120);
    for (int x = 30; x <= 270; x += 24) {
        p.Line(x, 40, x, 70, load);
        p.Line(x, 70, x - 4, 63, load);
        p.Line(x, 70, x + 4, 63, load);
    }
    p.Line(20, 40, 280, 40, load);
    p.Line(20, 78, 280, 96, topping, gui::BoxMode::Filled);
    p.Line(20, 96, 280, 150, concrete, gui::BoxMode::Filled);
    p.Line(20, 78, 280, 150, edge, gui::BoxMode::Box);
    p.Line(20, 96, 280, 96, edge);
    p.SetDrawWidth(2);
    p.Line(20, 142, 280, 142, strand);
    p.SetDrawWidth(1);
    p.Line(20, 150, 50, 180, bearing, gui::BoxMode::Filled);
    p.Line(250, 150, 280, 180, bearing, gui::BoxMode::Filled);
    p.Line(100, 200, 150, 142, strand);
}

// A slab on a column with a deep stirruped beam framing into it: the beam's
// depth against twice the slab's, the stirrup spacing at the column face.
void DrawStirrupedConnection(gui::Picture& p) {
    const gui::Color concrete = gui::RGB(150, 150, 150), slab = gui::RGB(190, 190, 190), edge = gui::QBColor(15);
    const gui::Color stirrup = gui::QBColor(14), note = gui::QBColor(11);
    p.Line(90, 40, 130, 230, concrete, gui::BoxMode::Filled);   // the column
    p.Line(10, 40, 220, 70, slab, gui::BoxMode::Filled);        // the slab
    p.Line(130, 70, 220, 150, concrete, gui::BoxMode::Filled);  // the beam below it
    p.Line(90, 40, 130, 230, edge, gui::BoxMode::Box);
    p.Line(10, 40, 220, 70, edge, gui::BoxMode::Box);
    p.Line(130, 70, 220, 150, edge, gui::BoxMode::Box);
    for (int x = 140; x <= 210; x += 14) p.Line(x, 44, x, 146, stirrup);
    // h of the slab and d of the beam on the right, s between two stirrups below.
    p.Line(228, 40, 228, 70, note);
    p.Line(224, 40, 232, 40, note);
    p.Line(224, 70, 232, 70, note);
    p.Line(228, 70, 228, 150, note);
    p.Line(224, 150, 232, 150, note);
    p.Line(140, 160, 154, 160, note);
    p.Line(140, 156, 140, 164, note);
    p.Line(154, 156, 154, 164, note);
    p.SetFontName("Tahoma");
    Write(p, 236, 48, 11, "h", 1, 8);
    Write(p, 216, 156, 11, "d>2h", 1, 8);
    Write(p, 140, 168, 11, "s<0.5d", 1, 8);
    Write(p, 140, 184, 11, "s<0.75h", 1, 8);
}

// The joint arrangement picture: a column through a beam-column joint with
// the column moments above and below and the beam moments on both sides,
// and, beside the rule's texts, a capacity curve of the shear V against the
// displacement d, rising along its linear range to the capacity Vr and
// running on along its nonlinear range.
void DrawJointArrangement(gui::Picture& p) {
    const gui::Color member = gui::RGB(190, 190, 190), edge = gui::QBColor(0);
    const gui::Color column = gui::QBColor(4), beam = gui::QBColor(1), curve = gui::QBColor(2), limit = gui::QBColor(12);
    p.Line(62, 14, 82, 112, member, gui::BoxMode::Filled);
    p.Line(14, 54, 130, 72, member, gui::BoxMode::Filled);
    p.Line(62, 14, 82, 112, edge, gui::BoxMode::Box);
    p.Line(14, 54, 130, 72, edge, gui::BoxMode::Box);
    p.SetDrawWidth(2);
    p.Circle(72, 36, 14, column, 3.6, 5.8);
    p.Circle(72, 90, 14, column, 0.5, 2.7);
    p.Circle(40, 63, 13, beam, 2.0, 4.3);
    p.Circle(104, 63, 13, beam, 5.1, 1.2);
    p.SetDrawWidth(1);
    // The capacity curve: axes, the linear range up to Vr, the nonlinear range.
    p.Line(510, 112, 716, 112, edge);
    p.Line(510, 112, 510, 8, edge);
    p.Line(712, 108, 716, 112, edge);
    p.Line(712, 116, 716, 112, edge);
    p.Line(506, 12, 510, 8, edge);
    p.Line(514, 12, 510, 8, edge);
    p.Line(510, 36, 700, 36, limit);
    p.SetDrawWidth(2);
    p.Line(510, 112, 580, 44, curve);
    p.Line(580, 44, 600, 38, curve);
    p.Line(600, 38, 690, 37, curve);
    p.SetDrawWidth(1);
    p.Line(580, 44, 580, 112, edge);
}

// The laminated rubber bearing of the isolator check, upright and sheared:
// its steel end plates, shims and rubber layers round the core, the section
// with its height T and diameter d, the overlap Are of the sheared bearing's
// top and bottom circles, and the formulas of the check.
void DrawIsolatorBearing(gui::Picture& p) {
    const gui::Color plate = gui::RGB(150, 150, 160), shim = gui::RGB(200, 200, 210), rubber = gui::RGB(60, 60, 60);
    const gui::Color core = gui::RGB(170, 60, 40), edge = gui::QBColor(15), note = gui::QBColor(11);
    // Upright bearing (left) and the same bearing sheared (right).
    for (int k = 0; k < 2; ++k) {
        const int left = k == 0 ? 20 : 170;
        const double lean = k == 0 ? 0 : 2.2;  // pixels of shift per layer
        const double shift = lean * 13;  // the top plate moves with the top layer
        p.Line(left - 6 + shift, 20, left + 106 + shift, 30, plate, gui::BoxMode::Filled);
        int y = 30;
        for (int layer = 0; layer < 14; ++layer) {
            const double x = left + lean * (13 - layer);
            const bool isShim = layer % 2 == 1;
            p.Line(x, y, x + 100, y + (isShim ? 3 : 6), isShim ? shim : rubber, gui::BoxMode::Filled);
            y += isShim ? 3 : 6;
        }
        p.Line(left + 40 + lean * 7, 30, left + 60 + lean * 7, y, core, gui::BoxMode::Filled);
        p.Line(left - 6, y, left + 106, y + 10, plate, gui::BoxMode::Filled);
        p.Line(left - 6 + shift, 20, left + 106 + shift, 30, edge, gui::BoxMode::Box);
        p.Line(left - 6, y, left + 106, y + 10, edge, gui::BoxMode::Box);
    }
    // The height T beside the upright bearing and the diameter d under it.
    p.Line(8, 20, 8, 129, note);
    p.Line(4, 20, 12, 20, note);
    p.Line(4, 129, 12, 129, note);
    p.Line(14, 140, 126, 140, note);
    p.Line(14, 136, 14, 144, note);
    p.Line(126, 136, 126, 144, note);
    // The overlap of the sheared bearing's top and bottom circles.
    p.SetFillStyle(gui::vbFSTransparent);
    p.Circle(330, 80, 40, edge);
    p.Circle(360, 80, 40, edge);
    p.Line(345, 50, 345, 110, note);
    p.SetFontName("Tahoma");
    Write(p, 0, 66, 11, "T", 1, 8);
    Write(p, 66, 144, 11, "d", 1, 8);
    Write(p, 126, 8, 11, "25 mm", 0, 7);
    Write(p, 128, 36, 11, "2 mm", 0, 7);
    Write(p, 128, 52, 11, "5 mm", 0, 7);
    Write(p, 336, 124, 14, "Are", 1, 8);
    // The formulas, in the report face (its "\xE4" is the sum sign).
    p.SetFontName("Courier Zov");
    const char* const formulas[] = {
        "yc    = 6\xB7S\xB7P / (Are\xB7" "Ec)",       "ys,EQ = Dm / \xE4t",
        "Are   = 0.283\xB7" "Ar",                     "S     = d / (4\xB7t)",
        "Ec    = 6\xB7G\xB7S\xB2",                  "Pcr   = 0.218\xB7G\xB7" "d^4 / (t\xB7\xE4t)",
        "P'    = Pcr\xB7" "Are / Ar",
    };
    int y = 176;
    for (const char* f : formulas) {
        Write(p, 16, y, 15, f, 1, 9);
        y += 22;
    }
    p.SetFontName("Tahoma");
}

// The bilinear force-displacement loop of the bearing: the characteristic
// strength Qd, the post-yield stiffness Kd, the force Vd at the largest
// displacement dmax.
void DrawIsolatorLoop(gui::Picture& p) {
    const gui::Color axis = gui::QBColor(15), loop = gui::QBColor(12), note = gui::QBColor(11);
    const int x0 = 124, y0 = 81;
    p.Line(14, y0, 236, y0, axis);
    p.Line(x0, 8, x0, 154, axis);
    p.Line(232, y0 - 4, 236, y0, axis);
    p.Line(232, y0 + 4, 236, y0, axis);
    p.Line(x0 - 4, 12, x0, 8, axis);
    p.Line(x0 + 4, 12, x0, 8, axis);
    // Elastic branches to Qd, post-yield branches with the slope Kd to dmax.
    p.SetDrawWidth(2);
    p.Line(34, y0 + 20, 214, y0 - 60, loop);  // lower right: up with Kd
    p.Line(214, y0 - 60, 194, y0 - 20, loop);
    p.Line(194, y0 - 20, 34, y0 + 60, loop);
    p.Line(34, y0 + 60, 34, y0 + 20, loop);
    p.SetDrawWidth(1);
    p.Line(214, y0 - 60, 214, y0, note);
    p.Line(x0, y0 - 60, 214, y0 - 60, note);
    p.SetFontName("Tahoma");
    Write(p, x0 + 4, y0 - 34, 11, "Qd", 1, 8);
    Write(p, 160, y0 - 58, 11, "Kd", 1, 8);
    Write(p, x0 - 20, y0 - 70, 11, "Vd", 1, 8);
    Write(p, 200, y0 + 4, 11, "dmax", 1, 8);
}

// An L-shaped wall in plan, its two end zones filled.
void DrawPolygonWallZones(gui::Picture& p) {
    const gui::Color wall = gui::QBColor(0), zone = gui::QBColor(12);
    p.SetDrawWidth(1);
    p.Line(20, 20, 36, 100, wall, gui::BoxMode::Box);
    p.Line(36, 84, 130, 100, wall, gui::BoxMode::Box);
    p.Line(20, 20, 36, 40, zone, gui::BoxMode::Filled);
    p.Line(110, 84, 130, 100, zone, gui::BoxMode::Filled);
    p.Line(20, 20, 36, 40, wall, gui::BoxMode::Box);
    p.Line(110, 84, 130, 100, wall, gui::BoxMode::Box);
}

void DrawArtwork(gui::Picture& p, const Size& s) {
    const std::string name = s.name;
    if (name == "HNPGirder") return DrawLatticeGirder(p);
    if (name == "Picture1" && (s.index == 23 || s.index == 24)) {
        // Drawn on the slab sheet's own colour: no frame.
        p.SetBackColor(gui::RGB(0, 27, 53));
        p.Cls();
        if (s.index == 23) DrawPanelSection(p);
        else DrawPanelElevation(p);
        return;
    }
    const bool light = name == "BMP" || name == "PicPUSH" || (name == "Picture1" && (s.index <= 2 || s.index == 14));
    if (name == "Picture1" && s.index == 35) {
        // Its white background takes the list's colour where it is shown: no frame.
        p.SetBackColor(gui::RGB(255, 255, 255));
        p.Cls();
        DrawDiagonalBars(p);
        return;
    }
    if (name == "Picture1" && s.index == 38) {
        // Shown in the report list: a white ground with its frame.
        p.SetBackColor(gui::RGB(255, 255, 255));
        p.Cls();
        p.SetDrawWidth(1);
        p.Line(0, 0, s.width - 1, s.height - 1, gui::RGB(128, 128, 128), gui::BoxMode::Box);
        DrawJointArrangement(p);
        return;
    }
    if (name == "Picture1" && s.index == 18) return DrawPlasticHingeColumn(p);
    if (name == "Picture1" && (s.index == 15 || s.index == 16)) {
        // The isolator check's figures, on the sheet's black.
        p.SetBackColor(gui::QBColor(0));
        p.Cls();
        if (s.index == 15) DrawIsolatorBearing(p);
        else DrawIsolatorLoop(p);
        return;
    }
    if (name == "Picture1" && s.index == 25) return DrawInfillWallEffect(p);
    if (name == "Picture1" && s.index == 36) {
        // White ground: the storeys' texts are black.
        p.SetBackColor(gui::RGB(255, 255, 255));
        p.Cls();
        DrawDriftDetail(p);
        return;
    }
    if (name == "Picture3") {
        p.SetBackColor(gui::RGB(216, 233, 240));
        p.Cls();
        DrawCapacityShear(p);
        return;
    }
    p.SetBackColor(light ? gui::RGB(255, 255, 255) : gui::RGB(0, 27, 53));
    p.Cls();
    p.SetDrawWidth(1);
    p.Line(0, 0, s.width - 1, s.height - 1, gui::RGB(128, 128, 128), gui::BoxMode::Box);
    if (name == "Picture1" && s.index == 17) {
        DrawStirrupedConnection(p);
    } else if (name == "BMP" && s.index == 1) {
        DrawPolygonWallZones(p);
    } else if (name == "PicPUSH") {
        // A three-storey frame pushed sideways, with the roof displacement d.
        for (int k = 0; k < 3; ++k) {
            const int top = 64 - 18 * (k + 1), shift = 3 * (k + 1);
            p.Line(14 + shift, top, 44 + shift, top, gui::QBColor(0));
            p.Line(14 + shift - 3, top + 18, 14 + shift, top, gui::QBColor(0));
            p.Line(44 + shift - 3, top + 18, 44 + shift, top, gui::QBColor(0));
        }
        p.Line(4, 64, 60, 64, gui::QBColor(0));
        p.Line(2, 10, 14, 10, gui::QBColor(12));
        p.Line(14, 10, 10, 7, gui::QBColor(12));
        p.Line(14, 10, 10, 13, gui::QBColor(12));
        p.Line(47, 4, 56, 4, gui::QBColor(1));
        p.SetFontName("Tahoma");
        Write(p, 57, 0, 1, "d", 0, 7);
    } else if (name == "Picture1" && s.index == 14) {
        // Three buildings: undamaged (IO), cracked (LS) and collapsing (CP).
        const char* labels[3] = {"IO", "LS", "CP"};
        const int colours[3] = {10, 14, 12};
        for (int k = 0; k < 3; ++k) {
            const int top = 8 + 60 * k;
            p.Line(8, top, 32, top + 36, gui::QBColor(colours[k]), gui::BoxMode::Filled);
            p.Line(8, top, 32, top + 36, gui::QBColor(0), gui::BoxMode::Box);
            if (k >= 1) p.Line(12, top + 8, 26, top + 28, gui::QBColor(0));
            if (k == 2) p.Line(28, top + 6, 14, top + 30, gui::QBColor(0));
            p.SetFontName("Tahoma");
            Write(p, 12, top + 39, 0, labels[k], 1, 7);
        }
    }
}

// Each picture is drawn on a work picture of its own, so it comes out the
// same whichever pictures were drawn before it.
QImage& Build(Store& s, const Size& z) {
    s.work = std::make_unique<gui::Picture>();
    gui::Picture& p = *s.work;
    p.Resize(z.width, z.height);
    p.SetScaleMode(gui::vbPixels);
    p.SetFontName("Tahoma");
    p.SetFontSize(8.25);
    p.SetPicture(QImage());
    DrawArtwork(p, z);
    for (const Text& t : Texts) {
        if (z.name != std::string_view(t.name) || z.index != t.index) continue;
        const std::string text = common::LangText(t.tr, t.en);
        if (t.writer == D) {
            PicYaziDik(p, t.x, t.y, t.colour, text, t.bold, t.size);
        } else if (t.writer == C) {
            p.SetFontName("Courier Zov");
            Write(p, t.x, t.y, t.colour, text, t.bold, t.size);
            p.SetFontName("Tahoma");
        } else {
            Write(p, t.x, t.y, t.colour, text, t.bold, t.size);
        }
    }
    return s.pictures[{z.name, z.index}] = p.Image().copy();
}

// The stored picture name(index), drawn at its first access; null for a
// picture the store does not hold.
QImage* Stored(std::string_view name, int index) {
    Store& s = TheStore();
    if (!s.loaded) {
        s.blank = QImage(16, 16, QImage::Format_RGB32);
        s.blank.fill(Qt::white);
        s.loaded = true;
    }
    const auto it = s.pictures.find({std::string(name), index});
    if (it != s.pictures.end()) return &it->second;
    for (const Size& z : Sizes)
        if (z.index == index && name == z.name) return &Build(s, z);
    return nullptr;
}

}  // namespace

const QImage& DetailPicture(std::string_view name, int index) {
    const QImage* stored = Stored(name, index);
    return stored != nullptr ? *stored : TheStore().blank;
}

bool DetailPicturesLoaded() { return TheStore().loaded; }

void UnloadDetailPictures() {
    Store& s = TheStore();
    s.pictures.clear();
    s.loaded = false;
}

void PicYazi(double x, double y, int colour, std::string_view text, int bold, double size) {
    Write(*TheStore().work, x, y, colour, text, bold, size);
}

void PicYaziC(double x, double y, int colour, std::string_view text, int bold, double size) {
    gui::Picture& p = *TheStore().work;
    p.SetFontName("Courier Zov");
    Write(p, x, y, colour, text, bold, size);
    p.SetFontName("Tahoma");
}

void WriteOnDetailPicture(std::string_view name, int index, double x, double y, int colour, std::string_view text,
                          int bold, double size) {
    QImage* stored = Stored(name, index);
    if (stored == nullptr) return;
    gui::Picture& p = *TheStore().work;
    p.Resize(stored->width(), stored->height());
    p.SetScaleMode(gui::vbPixels);
    p.SetPicture(*stored);
    p.Cls();
    PicYazi(x, y, colour, text, bold, size);
    *stored = p.Image().copy();
    p.SetPicture(QImage());
}

}  // namespace virmon
