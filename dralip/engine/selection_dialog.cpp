// The chapter selection dialog.

#include "dralip/chapters/fea/fea_chapters.h"
#include "dralip/chapters/fea/stair_model.h"
#include "model/project/working_folder.h"
#include "dralip/engine/selection_dialog.h"
#include "dralip/office_export/risk_form_window.h"

#include <algorithm>
#include <limits>
#include <QDate>

#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "common/ui/form_captions.h"
#include "dralip/chapters/layout/building_picture.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/fea_page_estimates.h"
#include "dralip/engine/file_question.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/print_paths.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_status.h"
#include "dralip/engine/printer_window.h"
#include "dralip/retrofit/retrofit_tab_layout.h"
#include "platform/gui/picture.h"
#include "model/project/project_model.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_flags.h"
#include "model/settings/firm_name.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/convert.h"
#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/paths.h"
#include "platform/rt/numtext.h"
#include "platform/rt/settings.h"
#include "platform/rt/strings.h"

namespace dralip {

SelectionHost SelectionHostWindow;
std::function<void()> OpenCustomTables;
std::function<void()> OpenNonStructuralMembers;
std::function<void()> OpenStairStoreySelection;

namespace {

struct TextPair {
    const char* turkish;
    const char* english;
};

constexpr TextPair TabCaptions[DialogTabCount] = {
    {"YAPI GENEL BILGISI", "BUILDING PUBLIC INPUT"}, {"YAPI TEXT OUTPUT", "BUILDING TEXT OUTPUT"},
    {"YAPI GRAFIK OUTPUT", "BUILDING GRAPHIC OUTPUT"}, {"FEA3D OUTPUT", "FEA3D OUTPUT"},
    {"YAPI PERFORMANSI", "BUILDING PERFORMANCE"},     {"KAT APLIKASYON CIZIMI", "STORY LAY-OUT"},
};

constexpr TextPair Check1Captions[11] = {
    {"ZOV4  PROGRAMI  GIRIS", "ZOV4 SOFTWARE HEADING"},
    {"ZOV4  YUK  ANALIZI", "ZOV4 LOAD ANALYSIS"},
    {"YAPI  GENEL  OPSIYONLARI", "STRUCTURE GENERAL OPTIONS"},
    {"YAPI  GENEL  BILGILERI", "GENERAL BUILDING DATA "},
    {"YAPI  DEPREM  RAPORU", "SEISMIC REPORT      "},
    {"YAPI  DEPREM   MOD   VEKTORLERI", "MODAL ANAYSIS MODE VECTORS     "},
    {"YAPI  NOKTA  DEPLASMANLARI", "BUILDING JOINT DISPLACEMENTS"},
    {"NONLINEER  ANALIZ  PLASTIK MAFSAL LISTESI", "NONLINEAR  ANALYSIS PLASTIC HINGE LIST   "},
    {"MEVCUT KIRIS ve KOLON DONATILARI", "EXISTING BEAM and COLUMN R/C REBARS"},
    {"YAPI  DEPREM DEVRILME KONTROLU", "SEISMIC TURN OVER CHECK       "},
    {"YAPI ELEMANLARI METRAJI", "BUILDING MEMBERS QUANTITY"},
};

constexpr TextPair Check2Captions[27] = {
    {"ELEMAN  YUK  BILGILERI", "LOADS ON MEMBERS      "},
    {"DOSEME  SERIT  BILGILERI", "CONTINUOUS SLAB DATA    "},
    {"DOSEME  BILGILERI", "SLAB  DATA       "},
    {"DOSEME  STATIK  SONUCLARI", "SLAB ANALYSIS RESULTS    "},
    {"DOSEME  BETONARME  SONUCLARI", "SLAB DESIGN RESULTS         "},
    {"KIRIS  BILGILERI", "BEAMS DATA      "},
    {"KIRIS  STATIK  SONUCLARI", "BEAM ANALYSIS RESULTS   "},
    {"KIRIS  BETONARME  SONUCLARI", "BEAM DESIGN                "},
    {"KOLON  STATIK  SONUCLARI", "COLUMN ANALYSIS RESULTS "},
    {"KOLON  BETONARME  SONUCLARI", "COLUMN DESIGN              "},
    {"POLIGON KOLON  KESIT  BILGISI", "POLYGONAL COLUMN PROPERTIES  "},
    {"PANEL  STATIK  SONUCLARI", "SHEARWALL ANALYSIS RESULTS"},
    {"PANEL  BETONARME  SONUCLARI", "SHEARWALL DESIGN RESULTS   "},
    {"GUCLU  KOLON  KONTROLU                               ( R>6 )", "STRONG COLUMN CHECK                                    ( R>6 )"},
    {"KOLON-KIRIS BIRLESIM KESME KONTROLU    ( R>6 )", "COLUMN-BEAM CONNECTION SHEAR CHECK  ( R>6 )          "},
    {"KOLON  KESME  GUVENLIK KONTROLU             ( R>6 )", "COLUMN SHEAR DESIGN CHECK                        ( R>6 )"},
    {"KIRIS  KESME  GUVENLIK KONTROLU               ( R>6 )", "BEAM SHEAR DESIGN CHECK                            ( R>6 )"},
    {"TEMEL  YUK  BILGISI", "FOUNDATION LOADS   "},
    {"TEMEL  STATIK  SONUCLARI", "FOUNDATION ANALYSIS RESULTS"},
    {"TEMEL  BETONARME  SONUCLARI", "FOUNDATION DESIGN RESULTS  "},
    {"RADYE  TEMEL  BETONARME  SONUCLARI", "MAT FOUNDATION DESIGN RESULTS     "},
    {"KIRIS SEHIM ve CATLAK KONTROLU", "BEAMS DEFLECTION AND CRACK CONTROL"},
    {"PANEL MOMENT ve KESME KAPASITE KONTROLU", "PANEL MOMENT and SHEAR CAPACITY CHECK  "},
    {"KAT ve KOLON BURKULMA SONUCLARI", "STORY and COLUMN BUCKLING ANALYSIS"},
    {"PANEL REAKSIYON", "PANEL REACTION "},
    {"BAG KIRIS", "TIE BEAM"},
    {"TEMEL ZIMBALAMA", "FOUNDATION PUNCHING"},
};

// Boxes of tab 2: the like box of tab 1, or a caption of their own.
constexpr int Check3Like[22] = {1, 10, 4, 7, 9, 12, 13, 14, 15, 16, 17, 19, -1, -1, -1, -1, 21, 23, -1, -1, -1, -1};
constexpr TextPair Check3Own[22] = {
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
    {"KOLON  ZIMBALAMA  SONUCLARI", "COLUMN PUNCHING SHEAR RESULTS"},
    {"PANEL REAKSIYON", "PANEL REACTION "},
    {"BAG K.", "TIE B."},
    {"TEMEL ZIMBALAMA", "FOUNDATION PUNCHING"},
    {}, {},
    {"PERDE-PLAK KESME YUKU TRANFERI", "SHEAR WALL-SLAB SHEAR FORCE TARANSFER"},
    {"MERDIVEN FEA ANALIZ RAPORU", "STAIRS FEA ANAYSIS REPORT"},
    {"A2,A3 DUZENSIZLIK RAPORU", "A2, A3 IRREGULARITY  REPORT"},
    {"PANEL ZEMIN YUKU ANALIZ RAPORU", "PANEL SOIL LOADS ANALYSIS REPORT"},
};

constexpr TextPair Check6Captions[8] = {
    {"GENEL BILGILER", "GENERAL DATA "}, {"KOORDINAT BILGILERI", "COORDINATES DATA"},
    {"MESH BILGILERI", "MESH DATA"},     {"MOD VEKTORLERI", "MODE VECTORS"},
    {"MESH ANALIZ SONUCLARI", "MESH ANALSIS RESULTS"}, {"KIRIS ANALIZ SONUCLARI", "BEAM  ANALYSIS RESULTS"},
    {"KOLON ANALIZ SONUCLARI", "COLUMN  ANALYSIS RESULTS"}, {"DEPLASMANLAR", "DISPLACEMENT"},
};

constexpr TextPair Check4Captions[14] = {
    {"TDY2007-YAPI PERFORMANS  RAPORU", "BUILDING PERFORMANCE REPORTS   "},
    {"RISKLI YAPI TESBITI", "RISKY BUILDING DETECT"},
    {"PERDE- MEVCUT KOLON KESME KONTROLU", "SWALL- CURRENT COLUMN SHEAR CHECK "},
    {"PANEL MOMENT ve KESME KAPASITE KONTROLU", "PANEL MOMENT and SHEAR CAPACITY CHECK  "},
    {"NONLINEER STATIK SONUCLARI", "NONLINEAR STATIC ANALYSIS RESULTS"},
    {"KOLON KAPASITE EGRISI", "COLUMN CAPACITY CURVE"},
    {"RISKLI YAPI TESBIT YONETMELIK TABLOLARI", "RISKY BUILDING DETECTION GUIDE TABLES  "},
    {"MEVCUT KIRIS ve KOLON DONATILARI", "EXISTING BEAM and COLUMN R/C REBARS"},
    {"RISKLI YAPI TESBIT FORMU", "RISKY BUILDING DETECTION FORM"},
    {"IPTAL", "IPTAL"},
    {"KOLON-KIRIS BIRLESIM KESME KONTROLU", "COLUMN-BEAM CONNECTION SHEAR CHECK"},
    {"PERFORMANS RAPORU icin GENEL BILGILER ve STATIK SONUCLAR ", "GENERAL INPUT and STATIC RESULTS for PERFORMANCE REPORT  "},
    {"TDY1997-ELEMAN PERFORMANS RAPORU", "TDY1997-MEMBER PERFORMANCE REPORT"},
    {"KOLON-KIRIS PLASTIK MAFSAL DENGELEME TABLOLARI", "COLUMN-BEAM PLASTIC JOINT BALANCING TABLES"},
};

constexpr int Check4Hidden[] = {6, 8, 9, 12, 13};

void SetCaptionPair(gui::Control& c, const TextPair& caption) {
    c.SetCaption(caption.turkish);
    c.SetTag(caption.english);
}

// Places the boxes of a tab in columns of `perColumn` rows.
template <class Array>
void LayOutBoxes(Array& boxes, gui::Frame& page, int first, int last, int perColumn, double columnWidth, double top = 120) {
    for (int i = first; i <= last; ++i) {
        const int n = i - first;
        gui::CheckBox& box = boxes.At(i, page);
        box.Move(120 + columnWidth * (n / perColumn), top + 300 * (n % perColumn), columnWidth - 120, 285);
        box.SetFontSize(7);
    }
}

PRNSEC* Dialog = nullptr;
bool Loading = false;

}  // namespace

std::string DialogTabCaption(int tab) {
    if (tab < 0 || tab >= DialogTabCount) return {};
    return common::LangText(TabCaptions[tab].turkish, TabCaptions[tab].english);
}

PRNSEC& SelectionDialog() {
    static PRNSEC* made = nullptr;
    if (!made) made = new PRNSEC();
    return *made;
}

namespace {

// A storey picture file whose first line is shorter than 11 characters
// holds no picture: the dialog deletes it (when there is no ".BMP" picture).
void DeleteShortStoreyPictureFile(const std::string& base) {
    if (rt::FileExists(base + ".BMP") || !rt::FileExists(base + ".SGL")) return;
    try {
        rt::Close(ScratchReadFileNumber);
        rt::Open(ScratchReadFileNumber, base + ".SGL", rt::OpenMode::Input);
        const std::string line = rt::Eof(ScratchReadFileNumber) ? std::string() : rt::LineInput(ScratchReadFileNumber);
        rt::Close(ScratchReadFileNumber);
        if (line.size() < 11) rt::Kill(base + ".SGL");
    } catch (const rt::VbError&) {
        rt::Close(ScratchReadFileNumber);
    }
}

}  // namespace

void ShowDialogPrinterLabels() {
    PRNSEC& d = SelectionDialog();
    if (d.Loaded()) d.ShowPrinterLabels();
}

PRNSEC::PRNSEC()
    : SSTab1(this, "SSTab1"), TabPage(this, "TabPage"),
      Check1(this, "Check1"), Check2(this, "Check2"), Check3(this, "Check3"), Check4(this, "Check4"),
      Check6(this, "Check6"), Check7(this, "Check7"), Check5(*this), MetExcell(*this), NonRotExcell(*this), CIZ3D(*this),
      ButFrm2(*this), ButFrm3(*this), ButFrm4(*this), ButFrm5(*this), ButFrm6(*this), Frame7(*this), ButFrm1(*this),
      Frame9(*this),
      Option1(this, "Option1"), Option2(this, "Option2"), Option3(this, "Option3"), Option4(this, "Option4"), Option6(this, "Option6"), Label11(this, "Label11"), ButFrm9(*this),
      Label4(*this), Label5(*this), Label6(*this), Label7(*this), Label8(*this), Label9(*this), Label10(*this),
      Prn90(this, "Prn90"),
      List1(*this), List2(*this), FeaResultsFrame(*this), FeaViewFrame(*this), FeaResultsNote(*this),
      FeaViewNote(*this), FeaList(*this), FeaImage(*this), Text1(*this), Text2(*this), Texfir(*this), PageBottom(*this), Slider1(*this),
      PrinterLab1(this, "PrinterLab1"), PrnButton(*this), Button1(*this), Button2(*this), Button3(*this), Command(*this),
      SelectSto(*this), Command1(this, "Command1"),
      Frame5(*this), Frame11(*this), Option5(this, "Option5"), LabelGucPer(*this), Label13(*this), RBTY1(*this) {
    Dialog = this;
    SetName("PRNSEC");
    MakeControls();
}

PRNSEC::~PRNSEC() {
    if (Dialog == this) Dialog = nullptr;
}

void PRNSEC::MakeControls() {
    SetCaption("   PRINTER  YAZDIRMA  SECIMI");
    SetTag("   PRINTER OUTPUT SELECTIONS");
    SetBorderStyle(gui::vbFixedSingle);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetClientSize(12600, 7740);
    SetFont(gui::FontSpec{"Verdana", 8.25, false, false, false, false, 162});

    // Tabs.
    for (int t = 0; t < 6; ++t) {
        gui::CommandButton& b = SSTab1[t];
        b.Move(60 + 2080 * t, 60, 2060, 330);
        b.SetFontSize(7);
        b.OnClick = [this, t] { SetTab(t); };
        gui::Frame& page = TabPage[t];
        page.Move(60, 390, 12480, 5040);
        page.SetCaption("");
        page.SetVisible(t == 0);
    }
    // The frames of the general chapters and of the retrofitting project.
    SetCaptionPair(TabPage[0], {"YAPI   GENEL   BILGILERI", "BUILDING GENERAL INPUT  "});
    SetCaptionPair(TabPage[4], {"GUCLENDIRME  PROJESI", "RETROFITTING PROJECT"});

    // Tab 0: general chapters, options and the storey list.
    for (int i = 0; i <= 10; ++i) SetCaptionPair(Check1.At(i, TabPage[0]), Check1Captions[i]);
    LayOutBoxes(Check1, TabPage[0], 0, 10, 11, 4800, 240);
    MetExcell.SetContainer(TabPage[0]);
    MetExcell.Move(2700, 3240, 1900, 285);  // beside the chapter's caption
    MetExcell.SetFontSize(7);
    SetCaptionPair(MetExcell, {"Excell Metraj", "BOQ Excell"});
    Button2.SetContainer(TabPage[0]);
    Button2.Move(120, 3620, 2400, 420);
    SetCaptionPair(Button2, {"OZEL TABLOLAR", "CUSTOM TABLES"});
    Button3.SetContainer(TabPage[0]);
    Button3.Move(120, 4120, 4700, 420);
    SetCaptionPair(Button3, {"YAPISAL OLMAYAN ELEMANLARIN DEPREM HESABI", "EARTHQUAKE ACCOUNT OF NON-STRUCTURAL ELEMENTS"});
    const auto group = [](gui::Frame& f, gui::Frame& page, double left, double top, double w, double h, const TextPair& c) {
        f.SetContainer(page);
        f.Move(left, top, w, h);
        SetCaptionPair(f, c);
        f.SetFontSize(7);
    };
    group(ButFrm4, TabPage[0], 5100, 120, 3300, 900, {"SIMETRI  OPSIYONU", "SYMMETRICAL  OPTIONS"});
    group(ButFrm5, TabPage[0], 5100, 1080, 3300, 1200, {"YAPI ELEMAN  YAZIMI", "STR. MEMBER OUTPUT "});
    group(ButFrm6, TabPage[0], 5100, 2340, 3300, 900, {"DEPREM RAPOR OPSIYONU", "SEISMIC REPORT OPTION"});
    const auto option = [](gui::ControlArray<gui::OptionButton>& a, int i, gui::Frame& f, double top, const TextPair& c) {
        gui::OptionButton& o = a.At(i, f);
        o.Move(120, top, f.Width() - 240, 270);
        o.SetFontSize(7);
        SetCaptionPair(o, c);
    };
    option(Option1, 0, ButFrm4, 240, {"SIMETRIYI  DIKKATE ALMA", "SYMMETRICAL OFF        "});
    option(Option1, 1, ButFrm4, 540, {"SIMETRIYE  GORE  YAZDIR", "SYMMETRICAL ON         "});
    option(Option1, 4, ButFrm5, 240, {"NORMAL SIRALI YAZIM", "SEQUENTIAL OUTPUT  "});
    option(Option1, 5, ButFrm5, 540, {"YAPISAL ILISKILI YAZIM", "MEMBER CONTINUITY OUTPUT"});
    option(Option1, 6, ButFrm5, 840, {"NUMARA SIRALI YAZIM", "INDEXED MEMB. OUTPUT"});
    option(Option4, 0, ButFrm6, 240, {"Deprem duzensizlik ozet raporu", "Seismic irregularity basic report"});
    option(Option4, 1, ButFrm6, 540, {"Deprem duzensizlik detay raporu", "Seismic irregularity detailed report"});
    Label4.SetContainer(TabPage[0]);
    Label4.Move(8600, 120, 3700, 270);
    SetCaptionPair(Label4, {"KAT YAZDIRMA SECIMI", "SELECT OUTPUT STORY"});
    List1.SetContainer(TabPage[0]);
    List1.SetStyle(1);
    List1.Move(8600, 420, 3700, 4400);

    // Tab 1: detailed member chapters.
    for (int i = 0; i <= 26; ++i) SetCaptionPair(Check2.At(i, TabPage[1]), Check2Captions[i]);
    LayOutBoxes(Check2, TabPage[1], 0, 26, 14, 6200);
    gui::CheckBox& c70 = Check7.At(0, TabPage[1]);
    c70.Move(120, 4500, 9000, 285);
    SetCaptionPair(c70, {"PLAK, KİRİŞ ve TEMEL ÇİZİMİNE UYUMLU DONATI RAPORLAMA",
                         "SLAB, BEAM and Foundation DRAWING COMPATIBLE REBAR REPORTING"});
    c70.SetValue(gui::vbChecked);

    // Tab 2: combined chapters.
    for (int i = 0; i <= 21; ++i) {
        gui::CheckBox& box = Check3.At(i, TabPage[2]);
        SetCaptionPair(box, Check3Like[i] >= 0 ? Check2Captions[Check3Like[i]] : Check3Own[i]);
    }
    LayOutBoxes(Check3, TabPage[2], 0, 21, 12, 6200);
    Check3[20].SetEnabled(false);
    Check3[21].SetEnabled(false);
    gui::CheckBox& c71 = Check7.At(1, TabPage[2]);
    c71.Move(120, 4500, 9000, 285);
    SetCaptionPair(c71, {"PLAK, KİRİŞ ve TEMEL ÇİZİMİNE UYUMLU DONATI RAPORLAMA",
                         "SLAB, BEAM and Foundation DRAWING COMPATIBLE REBAR REPORTING"});
    c71.SetValue(gui::vbChecked);
    Label6.SetContainer(TabPage[2]);
    Label6.Move(6320, 3800, 4000, 270);
    Label6.SetVisible(false);
    Text1.SetContainer(TabPage[2]);
    Text1.Move(10400, 3780, 1200, 300);
    Text1.SetText("0");
    Text1.SetVisible(false);
    SelectSto.SetContainer(TabPage[2]);
    SelectSto.Move(10400, 4150, 1500, 330);
    SetCaptionPair(SelectSto, {"kat secimi", "story select"});
    SelectSto.SetVisible(false);

    // Tab 3: finite-element chapters.
    FeaResultsFrame.SetContainer(TabPage[3]);
    FeaResultsFrame.Move(60, 60, 7440, 3300);
    SetCaptionPair(FeaResultsFrame, {"FEA3D ANALIZ SONUCLARI", "FEA3D ANALYSIS RESULTS"});
    FeaResultsFrame.SetFontSize(7);
    for (int i = 0; i <= 7; ++i) SetCaptionPair(Check6.At(i, FeaResultsFrame), Check6Captions[i]);
    LayOutBoxes(Check6, FeaResultsFrame, 0, 7, 8, 5200, 240);
    for (int i = 0; i <= 8; ++i) {
        gui::Label& l = Label11.At(i, FeaResultsFrame);
        l.Move(5400, 240 + 300 * (i < 2 ? i : i - 1), 2000, 285);
        l.SetFontSize(7);
    }
    FeaResultsNote.SetContainer(FeaResultsFrame);
    FeaResultsNote.Move(120, 2760, 7200, 450);
    FeaResultsNote.SetFontSize(7);
    SetCaptionPair(FeaResultsNote, {"Fea3d eleman maksimum tesirleri, eleman analiz sonuçlarında görülebilir.",
                                    "Fea3d maximum element forces, element analysis can be seen in the results."});
    ButFrm9.SetContainer(TabPage[3]);
    ButFrm9.Move(7600, 120, 3600, 900);
    SetCaptionPair(ButFrm9, {"NOKTA ve DEPLASMAN OPSIYONLARI ", "JOINT and DISPLACEMENT OPTION"});
    ButFrm9.SetFontSize(7);
    option(Option6, 0, ButFrm9, 240, {"TUM NOKTALAR", "ALL JOINTS"});
    option(Option6, 1, ButFrm9, 540, {"CONSTRAINT  NOKTALARI", "CONSTRAINT JOINTS"});
    Option6[1].SetValue(true);
    Option6.Bind([this](gui::OptionButton& b, int) { b.OnClick = [this] { ShowFeaEstimates(); }; });
    FeaViewFrame.SetContainer(TabPage[3]);
    FeaViewFrame.Move(7600, 1080, 4800, 3900);
    SetCaptionPair(FeaViewFrame, {"FEA 3D GORUNUS", "FEA 3D VIEW"});
    FeaViewFrame.SetFontSize(7);
    FeaList.SetContainer(FeaViewFrame);
    FeaList.SetStyle(1);
    FeaList.Move(120, 270, 2000, 3100);
    FeaList.OnClick = [this] { ShowFeaPicture(FeaList.ListIndex()); };
    FeaImage.SetContainer(FeaViewFrame);
    FeaImage.Move(2220, 270, 2460, 3100);
    FeaImage.SetStretch(true);
    FeaImage.SetBorderStyle(1);
    FeaViewNote.SetContainer(FeaViewFrame);
    FeaViewNote.Move(120, 3420, 4560, 420);
    FeaViewNote.SetFontSize(7);
    SetCaptionPair(FeaViewNote, {"Resimlerde, renk kalitesi için Prınteri tercıh edin.",
                                 "For pictures, choose the printer for color quality."});

    // Tab 4: performance and retrofit.
    for (int i = 0; i <= 13; ++i) SetCaptionPair(Check4.At(i, TabPage[4]), Check4Captions[i]);
    LayOutBoxes(Check4, TabPage[4], 0, 13, 7, 6200, 240);
    for (int i : Check4Hidden) Check4[i].SetVisible(false);
    retrofit::MakeRetrofitGroups(*this);
    // The survey storey's label opens the 2019 form's data window.
    Label13.OnClick = [this] { office_export::ShowRiskFormWindow(this); };
    NonRotExcell.SetContainer(Frame11);
    NonRotExcell.Move(120, 840, 5600, 285);  // under box 4, in the nonlinear group
    NonRotExcell.SetFontSize(7);
    SetCaptionPair(NonRotExcell, {"Excell plastik donmeler", "Excell plastic rotations"});

    // Tab 5: lay-outs.
    Label5.SetContainer(TabPage[5]);
    Label5.Move(120, 120, 4000, 270);
    SetCaptionPair(Label5, {"KAT APLIKASYON CIZIMI SECIMI", "SELECT STORY LAY-OUT        "});
    List2.SetContainer(TabPage[5]);
    List2.SetStyle(1);
    List2.Move(120, 420, 4000, 4400);
    Check5.SetContainer(TabPage[5]);
    Check5.Move(4400, 120, 4000, 285);
    SetCaptionPair(Check5, {"YAPI 3D gorunus", "BUILDING 3D VIEW"});
    CIZ3D.SetContainer(TabPage[5]);
    CIZ3D.Move(4400, 480, 7600, 4400);
    CIZ3D.SetBorderStyle(1);
    for (int i = 0; i <= 1; ++i) {
        gui::OptionButton& o = Prn90.At(i, TabPage[5]);
        o.Move(8600 + 900 * i, 90, 800, 330);
        o.SetCaption(i == 0 ? "  0" : " 90");
        o.SetToolTipText(i == 0 ? "Upright" : "Turned by 90 degrees");
        o.OnClick = [i] { Engine.LayoutRotation = i; };
    }
    Label5.OnClick = [this] { Label5Click(); };

    // Output area under the tabs.
    Label7.Move(60, 5520, 1100, 270);
    SetCaptionPair(Label7, {"FIRMA", "COMPANY"});
    Texfir.Move(1200, 5480, 5000, 360);
    Texfir.SetMaxLength(50);
    Texfir.SetBackColor(gui::RGB(0, 0, 128));
    Texfir.SetForeColor(gui::RGB(255, 255, 255));
    Texfir.SetFont(gui::FontSpec{"Verdana", 11.25, true, false, false, false, 162});
    Texfir.OnGotFocus = [this] {
        const gui::Color b = Texfir.BackColor();
        Texfir.SetBackColor(Texfir.ForeColor());
        Texfir.SetForeColor(b);
    };
    Texfir.OnLostFocus = Texfir.OnGotFocus;
    Label8.Move(6400, 5520, 1200, 270);
    SetCaptionPair(Label8, {"SAYFA NO:", "PAGE  NO:"});
    Text2.Move(7600, 5480, 900, 330);
    Text2.OnChange = [this] { Engine.PageCounter = std::max(rt::SaturatedLng(rt::Val(Text2.Text())), std::numeric_limits<std::int32_t>::min() + 1) - 1; };
    Label10.Move(8700, 5520, 2400, 270);
    SetCaptionPair(Label10, {"SAYFA ALT BOŞLUK (mm)", "PAGE BOTTOM SPACE(mm)"});
    PageBottom.Move(11200, 5480, 900, 330);
    PageBottom.SetText("0");
    PageBottom.OnChange = [this] {
        Engine.PageBottomSpace = rt::Val(PageBottom.Text());
        Engine.UsablePageHeight = Engine.PageHeightMm - Engine.PageBottomSpace;
    };

    Frame7.Move(60, 5950, 4100, 1180);
    SetCaptionPair(Frame7, {"YAZMA  OPSIYONU", "OUTPUT OPTIONS "});
    option(Option2, 0, Frame7, 240, {"PRINTER", "PRINTER"});
    option(Option2, 2, Frame7, 540, {"GRAFIKSEL  DISKE KAYDET        ( .GPR )", "SAVE GRAPHICS            ( .GPR )      "});
    option(Option2, 1, Frame7, 840, {"TEXT OLARAK DISKE KAYDET    ( .PRN )", "SAVE TEXT                      ( .PRN )"});
    Option2[0].SetValue(true);
    Slider1.Move(60, 7200, 4100, 240);
    Slider1.SetMin(0);
    Slider1.SetMax(20);
    Slider1.SetVisible(false);
    Label9.Move(60, 7460, 1500, 240);
    SetCaptionPair(Label9, {"SOL   BOSLUK", "LEFT  SPACE "});
    Label9.SetVisible(false);

    ButFrm2.Move(4250, 5950, 1900, 880);
    SetCaptionPair(ButFrm2, {"OUTPUT DİL", "LANGUAGE  "});
    option(Option3, 0, ButFrm2, 240, {"TURKCE", "TURKISH"});
    option(Option3, 1, ButFrm2, 540, {"INGILIZCE", "ENGLISH  "});
    ButFrm3.Move(6250, 5950, 2200, 880);
    SetCaptionPair(ButFrm3, {"TURKCE  FONT SECIMI", "TURKISH FONT SELECTION"});
    option(Option1, 3, ButFrm3, 240, {"TURKCE  FONT", "TURKISH  FONT"});
    option(Option1, 2, ButFrm3, 540, {"INGILIZCE  FONT", "ENGLISH  FONT  "});
    Option1[3].SetValue(true);

    ButFrm1.Move(8550, 5950, 4000, 1180);
    SetCaptionPair(ButFrm1, {"PRINTER OZELLIKLERI", "PRINTER  UTILITY"});
    for (int i = 0; i <= 2; ++i) {
        gui::Label& l = PrinterLab1.At(i, ButFrm1);
        l.Move(120, 220 + 230 * (i == 0 ? 0 : i == 2 ? 1 : 2), 2500, 225);
        l.SetFontSize(7);
    }
    PrnButton.SetContainer(ButFrm1);
    PrnButton.Move(2700, 240, 1200, 600);
    SetCaptionPair(PrnButton, {"Prınter Seçimi", "Select  Printer"});
    PrnButton.SetFontSize(7);

    Frame9.Move(4250, 6880, 1900, 500);
    Frame9.SetBorderStyle(0);
    for (int i = 0; i <= 1; ++i) {
        gui::CommandButton& b = Command1.At(i, Frame9);
        b.Move(30 + 930 * i, 30, 900, 420);
        b.SetCaption(i == 0 ? "+" : "-");
        b.SetToolTipText(i == 0 ? "Tick all" : "Untick all");
        b.OnClick = [this, i] { Command1Click(i); };
    }
    Button1.Move(6250, 6880, 1000, 500);
    Button1.SetCaption("PDF ");
    Button1.SetVisible(false);
    Command.Move(7300, 6880, 1150, 500);
    Command.SetCaption("      Print");
    Command.SetFontBold(true);

    // Events.
    Check2.Bind([this](gui::CheckBox& b, int i) { b.OnClick = [this, i] { Check2Click(i); }; });
    Check3.Bind([this](gui::CheckBox& b, int i) { b.OnClick = [this, i] { Check3Click(i); }; });
    Check4.Bind([this](gui::CheckBox& b, int i) { b.OnClick = [this, i] { Check4Click(i); }; });
    Option1.Bind([this](gui::OptionButton& b, int i) { b.OnClick = [this, i] { Option1Click(i); }; });
    Option2.Bind([this](gui::OptionButton& b, int i) { b.OnClick = [this, i] { Option2Click(i); }; });
    Option3.Bind([this](gui::OptionButton& b, int i) { b.OnClick = [this, i] { Option3Click(i); }; });
    Option4.Bind([](gui::OptionButton&, int i) { (void)i; });
    Option4[0].OnClick = [] { Engine.IrregularityReportDetail = 0; };
    Option4[1].OnClick = [] { Engine.IrregularityReportDetail = 1; };
    Option4[0].SetValue(true);
    Option1[5].SetValue(true);
    Option1[0].SetValue(true);
    List1.OnItemCheck = [this](int& item) {
        Engine.StoreyPrintFlags[item] = List1.Selected(item) ? -1 : 0;
        if (item == 0)
            rt::SaveSetting(model::SettingsApp, "DRALIP", "SuBasman", rt::LTrim(rt::Str(Engine.StoreyPrintFlags[0])));
    };
    Label4.OnClick = [this] {
        const int n = StoreyCount();
        const bool tick = Engine.StoreyPrintToggle != 0;
        Engine.StoreyPrintToggle = tick ? 0 : 1;
        for (int i = 0; i <= n && i < List1.ListCount(); ++i) {
            Engine.StoreyPrintFlags[i] = tick ? 1 : 0;
            List1.SetSelected(i, tick);
        }
    };
    Command.OnClick = [this] { PrintClick(false); };
    Button1.OnClick = [this] { PrintClick(true); };
    // The status is measured again at the next mouse move.
    PrnButton.OnClick = [] { AskForPrinter(); };
    // The dialogs of the chapter folders (set by their registration).
    Button2.OnClick = [] {
        if (OpenCustomTables) OpenCustomTables();
    };
    Button3.OnClick = [] {
        if (OpenNonStructuralMembers) OpenNonStructuralMembers();
    };
    SelectSto.OnClick = [] {
        if (OpenStairStoreySelection) OpenStairStoreySelection();
    };
}

void PRNSEC::SetTab(int tab) {
    tab_ = tab;
    Engine.CurrentTab = tab;
    for (int t = 0; t < 6; ++t) {
        TabPage[t].SetVisible(t == tab);
        SSTab1[t].SetFontBold(t == tab);
    }
    if (tab == 5 || tab == 2) {
        Option2[1].SetEnabled(false);
        if (Option2[1].Value()) Option2[2].SetValue(true);
    } else {
        Option2[1].SetEnabled(true);
    }
}

void PRNSEC::Form_Load() {
    Loading = true;
    common::TranslateFormCaptions(*this);
    for (int t = 0; t < DialogTabCount; ++t) SSTab1[t].SetCaption(DialogTabCaption(t));
    Option3[common::Language.EnglishFlag != 0 ? 1 : 0].SetValue(true);
    if (common::Language.EnglishFlag != 0) Option1[2].SetValue(true);
    ShowPrinterStatus();
    Engine.UsablePageHeight = Engine.PageHeightMm - Engine.PageBottomSpace;
    ShowPrinterLabels();
    Text2.SetText(rt::LTrim(rt::Str(Engine.PageCounter + 1)));
    if (Engine.PrinterAvailable == 0) {
        Engine.OutputMode = OutputTextFile;
        Option2[0].SetEnabled(false);
    }
    if (Engine.OutputMode == OutputTextFile) Option2[2].SetValue(true);
    const std::string base = ProjectBasePath();
    ShowBuildingPicture();
    ShowFeaEstimates();
    if (!rt::FileExists(base + ".CAP")) Check4[5].SetEnabled(false);
    // The PDF button prints to the PDF printer when another printer is the
    // current one; with the PDF printer current the print button does so.
    Button1.SetVisible(Engine.PdfPrinterState == 1);
    Check4[9].SetVisible(false);
    Check4[9].SetLeft(-1000);
    FillFeaList();
    Check3[19].SetEnabled(fea::Stairs.StairGroupCount > 0);
    Check3[19].SetValue(gui::vbUnchecked);
    // The plastic hinge list is there for a nonlinear analysis only.
    ClearNonlinearWithoutResults();
    Check1[7].SetEnabled(model::Model.Nonlinear != 0);
    Check1[7].SetValue(model::Model.Nonlinear != 0 ? gui::vbChecked : gui::vbUnchecked);
    ShowSurveyStorey();
    // The drawing-compatible rebar boxes are offered only where the project's
    // option asks for them.
    const bool drawingCompatible = slab_beam::Services.DrawingCompatibleOption != 0;
    Check7[0].SetVisible(drawingCompatible);
    Check7[1].SetVisible(drawingCompatible);
    Loading = false;
}

// The survey storey box: shown for a risky-building assessment under the
// 2018 rules; it holds the storey above the last one whose level lies less
// than 0.5 m above the basement level, or the critical storey the masonry
// report stored in the first wall-panel rebar record.
void PRNSEC::ShowSurveyStorey() {
    const model::ProjectModel& m = model::Model;
    const bool shown = model::RiskyBuildingAssessment(m) != 0 && SeismicCodeIndex() == 6;
    Label13.SetVisible(shown);
    RBTY1.SetVisible(shown);
    RBTY1.SetText(retrofit::SurveyStoreyText());
}

// The building's 3D view: the project's ".BMP" picture, else the picture
// text on the first line of its storey picture file ".SGL". A line too short
// to hold a picture shows nothing and the file, of no use, is deleted.
void PRNSEC::ShowBuildingPicture() {
    DeleteShortStoreyPictureFile(ProjectBasePath());
    const QImage picture = layout::BuildingViewPicture(ProjectBasePath());
    BuildingPicture = picture;
    if (!picture.isNull()) Pages.GifPicture[0] = picture;
    if (picture.isNull()) {
        CIZ3D.SetVisible(false);
        Check5.SetEnabled(false);
        return;
    }
    CIZ3D.SetVisible(true);
    Check5.SetEnabled(true);
    const double height = CIZ3D.Height();
    const double width = std::min(7600.0, static_cast<double>(rt::CLng(static_cast<double>(picture.width()) / picture.height() *
                                                                      rt::CLng(height))));
    CIZ3D.SetWidth(width);
    CIZ3D.Surface().PaintPicture(picture, 0, 0, CIZ3D.ScaleWidth(), CIZ3D.ScaleHeight());
}

void PRNSEC::ShowFeaEstimates() {
    if (!FeaModelCounts) return;
    const auto labels = EstimateFeaPages(*FeaModelCounts, Option6[0].Value(), Engine.UsablePageHeight);
    for (int i = 0; i <= 8; ++i) Label11[i].SetCaption(labels[static_cast<std::size_t>(i)]);
}

void PRNSEC::Form_Activate() {
    PageBottom.SetText(rt::LTrim(rt::Str(Engine.PageBottomSpace)));
}

// The saved 3D pictures "_CAM<n>.BMP" of the finite-element model, none ticked.
void PRNSEC::FillFeaList() {
    FeaList.Clear();
    FeaListNumbers.clear();
    for (int n = 1; n <= 100; ++n) {
        if (!rt::FileExists(fea::SavedPicturePath(n))) continue;
        FeaList.AddItem(rt::Left(model::Paths.ProjectName, rt::InStrRev(model::Paths.ProjectName, ".") - 1) + "_CAM" +
                        rt::LTrim(rt::Str(n)) + ".BMP");
        FeaListNumbers.push_back(n);
    }
    FeaImage.SetPicture(QImage());
    // The first picture is the current one and shows in the preview (its
    // click); making it current ticks nothing.
    if (FeaList.ListCount() > 0) {
        FeaList.SetListIndex(0);
        FeaList.SetSelected(0, false);
    }
}

void PRNSEC::ShowFeaPicture(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= FeaListNumbers.size()) return;
    const std::string path = fea::SavedPicturePath(FeaListNumbers[static_cast<std::size_t>(index)]);
    if (!rt::FileExists(path)) return;
    FeaImage.SetPicture(gui::Picture::LoadPicture(path));
}

void PRNSEC::Form_Unload(int& Cancel) {
    (void)Cancel;
    if (FileQuestion().Visible()) FileQuestion().Hide();
    if (SelectionHostWindow.Owner) SelectionHostWindow.Owner->SetEnabled(true);
    if (SelectionHostWindow.Unloaded) SelectionHostWindow.Unloaded();
}

void PRNSEC::ShowPrinterLabels() {
    PrinterLab1[0].SetCaption(Engine.PrinterNameText);
    PrinterLab1[2].SetCaption(Engine.PrinterStateText);
    PrinterLab1[1].SetCaption(Engine.PrinterSizeText);
}

void PRNSEC::Check2Click(int i) {
    if (i == 17 && Check2[17].Value() == 0) Check2[24].SetValue(gui::vbUnchecked);
}

void PRNSEC::Check3Click(int i) {
    Label6.SetVisible(false);
    Text1.SetVisible(false);
    Text1.SetText("0");
    if (i == 10 && Check3[10].Value() == 0) Check3[13].SetValue(gui::vbUnchecked);
    if (i == 19) {
        SelectSto.SetVisible(Check3[19].Value() != 0);
        if (Engine.StairStoreyFlags[0] == 0)
            for (int s = 0; s <= StoreyCount() && s <= 100; ++s) Engine.StairStoreyFlags[s] = 1;
    }
    if (Check3[0].Value() != 0) return;
    int k = 0;
    for (int b = 1; b <= 9 && k == 0; ++b)
        if (Check3[b].Value() != 0) k = b;
    if (k == 0) return;
    TextPair c{};
    switch (k) {
        case 1: c = {"ILK POLIGON KOLON NUMARASI", "ENTER FIRST POLYGONAL COLUMN NUMBER"}; break;
        case 2: c = {"ILK DOSEME NUMARASI", "ENTER FIRST SLAB NUMBER"}; break;
        case 3: case 9: c = {"ILK KIRIS NUMARASI", "ENTER FIRST BEAM NUMBER"}; break;
        case 5: c = {"ILK PANEL NUMARASI", "ENTER FIRST SHEARWALL NUMBER"}; break;
        default: c = {"ILK KOLON NUMARASI", "ENTER FIRST COLUMN NUMBER"}; break;
    }
    Label6.SetCaption(common::LangText(c.turkish, c.english));
    Label6.SetVisible(true);
    Text1.SetVisible(true);
    Text1.SetText("0");
}

void PRNSEC::Check4Click(int i) {
    if (i == 1 && Check4[1].Value() == 0) {
        Check4[6].SetValue(gui::vbUnchecked);
        Check4[8].SetValue(gui::vbUnchecked);
    }
}

void PRNSEC::Option1Click(int i) {
    if (i == 0 || i == 1) Engine.SymmetryOption = i;
    else if (i >= 4 && i <= 6) Engine.MemberPrintOrder = i - 4;
}

void PRNSEC::Option2Click(int i) {
    Slider1.SetVisible(i == 1);
    Label9.SetVisible(i == 1);
    if (tab_ != 4) return;
    if (i == 1) {
        Check4[5].SetValue(gui::vbUnchecked);
        Check4[5].SetEnabled(false);
    } else if (model::BuildingClass.MasonryClass <= 1) {
        // A building with a masonry part has no column capacity curve.
        Check4[5].SetEnabled(true);
    }
}

// Ticks or clears the foundation lay-out and the lay-out of every storey
// with its own plan, the toggle turning first. The printing program draws
// every storey from its own members, so each storey counts as its own plan.
void PRNSEC::Label5Click() {
    Engine.StoreyLayoutToggle = !Engine.StoreyLayoutToggle;
    for (int k = 0; k < List2.ListCount(); ++k) List2.SetSelected(k, Engine.StoreyLayoutToggle);
}

void PRNSEC::Option3Click(int i) {
    // The member letters keep the program's language of the start-up when
    // the report language first changes.
    const std::uint8_t english = i == 0 ? 0 : 1;
    if (common::Language.MemberLetterFlag < 0 && english != (common::Language.EnglishFlag != 0 ? 1 : 0))
        common::Language.MemberLetterFlag = common::Language.EnglishFlag != 0 ? 1 : 0;
    common::Language.EnglishFlag = english;
    Option1[i == 0 ? 3 : 2].SetValue(true);
    SetChapterTitles();
}

void PRNSEC::Command1Click(int i) {
    const int v = 1 - i;
    switch (tab_) {
        case 0: Check1.ForEach([v](gui::CheckBox& b) { if (b.Enabled()) b.SetValue(v); }); break;
        case 1: Check2.ForEach([v](gui::CheckBox& b) { if (b.Enabled() && b.Visible()) b.SetValue(v); }); break;
        case 2:
            Check3.ForEach([v](gui::CheckBox& b) { if (b.Enabled()) b.SetValue(v); });
            SelectSto.SetVisible(v != 0);
            break;
        case 3: Check6.ForEach([v](gui::CheckBox& b) { if (b.Enabled()) b.SetValue(v); }); break;
        case 4: Check4.ForEach([v](gui::CheckBox& b) { if (b.Enabled()) b.SetValue(v); }); break;
        case 5:
            for (int k = 0; k < List2.ListCount(); ++k) List2.SetSelected(k, v == 1);
            break;
        default: break;
    }
}

void PRNSEC::StoreChoices() {
    const auto copy = [](auto& array, auto& table, int last) {
        for (int i = 0; i <= last; ++i) table[i] = array.Exists(i) ? array[i].Value() : 0;
    };
    copy(Check1, Choices.Check1, 10);
    copy(Check2, Choices.Check2, 26);
    copy(Check3, Choices.Check3, 21);
    copy(Check4, Choices.Check4, 13);
    copy(Check6, Choices.Check6, 7);
    Choices.FeaAllJoints = Option6[0].Value() ? 1 : 0;
    Choices.FeaPictures.clear();
    for (int k = 0; k < FeaList.ListCount() && static_cast<std::size_t>(k) < FeaListNumbers.size(); ++k)
        if (FeaList.Selected(k)) Choices.FeaPictures.push_back(FeaListNumbers[static_cast<std::size_t>(k)]);
    Choices.Check5 = Check5.Value();
    Choices.QuantityWorkbook = MetExcell.Value();
    Choices.PlasticRotationWorkbook = NonRotExcell.Value();
    Choices.StudyStoreyText = RBTY1.Text();
    // Without the project's option the boxes are not offered and not honoured.
    Choices.DrawingCompatibleRebar =
        slab_beam::Services.DrawingCompatibleOption != 0 && (Check7.Exists(0) ? Check7[0].Value() != 0 : true) ? 1 : 0;
    Choices.CombinedDrawingCompatibleRebar =
        slab_beam::Services.DrawingCompatibleOption != 0 && (Check7.Exists(1) ? Check7[1].Value() != 0 : true) ? 1 : 0;
    Choices.LayoutList.clear();
    for (int k = 0; k < List2.ListCount(); ++k) Choices.LayoutList.push_back(List2.Selected(k) ? 1 : 0);
    Choices.LayoutTurning = Prn90[0].Value() ? 0 : Prn90[1].Value() ? 1 : -1;
    Choices.SliderValue = Slider1.Value();
    Choices.FirstMemberText = Text1.Text();
}

void PRNSEC::PrintClick(bool pdf) {
    Engine.PrinterFontRow = Option1[3].Value() ? 0 : 1;
    Engine.FirmName = Texfir.Text();
    model::StoreFirmName(Engine.FirmName);
    if (!pdf) Engine.OutputMode = Option2[0].Value() ? 0 : Option2[1].Value() ? 1 : 2;
    StoreChoices();
    const JobStart start = pdf ? PrintToPdf(tab_, ProjectBasePath() + ".pdf") : StartPrintJob(tab_);
    if (start == JobStart::AskFileChoice) AskFileChoice(*this);
}

void ClearNonlinearWithoutResults() {
    model::ProjectModel& m = model::Model;
    if (m.Nonlinear == 0 || model::OutsidePerformanceAnalysis(m) != 1) return;
    const std::string base = ProjectBasePath();
    if (rt::FileExists(base + "_DD1.PERF") || rt::FileExists(base + "_DD3.PERF")) return;
    m.Nonlinear = 0;
    m.OptionFlag2B = 0;
}

void SetDefaultChoices() {
    ClearNonlinearWithoutResults();
    Choices = ChapterChoices{};
    for (int i = 0; i <= 10; ++i) Choices.Check1[i] = 1;
    Choices.Check1[7] = model::Model.Nonlinear != 0 ? 1 : 0;  // the plastic hinge list
    for (int i = 0; i <= 26; ++i) Choices.Check2[i] = 1;
    // Box 19 (stairs) is enabled only for a project with stair models, 20 and 21 never.
    for (int i = 0; i <= 18; ++i) Choices.Check3[i] = 1;
    Choices.Check3[19] = fea::Stairs.StairGroupCount > 0 ? 1 : 0;
    for (int i = 0; i <= 7; ++i) Choices.Check6[i] = 1;
    for (int i = 0; i <= 13; ++i) Choices.Check4[i] = 0;
    retrofit::PrepareRetrofitChoices();
    Choices.DrawingCompatibleRebar = slab_beam::Services.DrawingCompatibleOption != 0 ? 1 : 0;
    Choices.CombinedDrawingCompatibleRebar = Choices.DrawingCompatibleRebar;
    Choices.StudyStoreyText = retrofit::SurveyStoreyText();
    Choices.LayoutList.assign(static_cast<std::size_t>(StoreyCount()) + 1, 1);
    // Every storey of the storey list ticked, as the dialog shows it first.
    const int last = std::min<int>(StoreyCount(), decltype(Engine.StoreyPrintFlags)::Upper);
    for (int i = 0; i <= last; ++i) Engine.StoreyPrintFlags[i] = -1;
}

void ShowPrintSelection() {
    PRNSEC& d = SelectionDialog();
    d.Load();
    if (SelectionHostWindow.Owner) d.Move(SelectionHostWindow.Left, SelectionHostWindow.Top);
    d.Show(gui::vbModeless, SelectionHostWindow.Owner);
    d.Texfir.SetText(Engine.FirmName);
    if (common::Language.EnglishFlag != 0) {
        d.Option1[2].SetValue(true);
        d.Option3[1].SetValue(true);
    }
    const int n = std::min<int>(StoreyCount(), decltype(Engine.StoreyPrintFlags)::Upper);
    const int base = rt::SaturatedLng(rt::Val(rt::GetSetting(model::SettingsApp, "DRALIP", "SuBasman", "-1")));
    d.List1.Clear();
    d.List1.AddItem(common::LangText("Su basman", "Base floor"));
    d.List1.SetSelected(0, base != 0);
    Engine.StoreyPrintFlags[0] = base != 0 ? -1 : 0;
    for (int i = 1; i <= n; ++i) {
        d.List1.AddItem(rt::Str(i) + common::LangText(". KAT ELEMANLARI", ". STORY MEMBERS"));
        d.List1.SetSelected(i, true);
        Engine.StoreyPrintFlags[i] = -1;
    }
    Engine.StoreyPrintToggle = 1;
    Engine.StoreyLayoutToggle = true;
    d.List2.Clear();
    d.List2.AddItem(common::LangText("TEMEL APLIKASYON", "FOUNDATION  LAY-OUT"));
    d.List2.SetSelected(0, true);
    for (int i = 1; i <= n; ++i) {
        d.List2.AddItem(rt::Str(i) + common::LangText(". KAT APLIKASYON", ". STORY LAY-OUT"));
        d.List2.SetSelected(i, true);
    }
    Engine.PrinterFontName = "Courier ZOV";
    Engine.PrintDateText = QDate::currentDate().toString("dd-MM-yyyy").toStdString();
    retrofit::PrepareRetrofitTab(d);
    d.SetTab(d.Tab());
}

}  // namespace dralip
