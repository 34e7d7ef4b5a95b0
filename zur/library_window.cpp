/*
 * Builds the editor window, fills it from the library in Editor, and carries edits between the
 * text rows, the product list and the file. List rows count from 0 and products from 1, so row i
 * always belongs to product i + 1, and CurrentProduct 0 means that no product is shown. Edited
 * texts stay in the text rows until the selection moves or the library is saved; only then does
 * StoreCurrentProduct put them into the product. Ticks are copied into the products at the save,
 * while the usage boxes update their mask at once. Edits reach the file through Command1_Click
 * alone.
 */
#include "zur/library_window.h"

#include "common/ui/form_captions.h"
#include "common/helpers/lang_text.h"
#include "platform/gui/application.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/turkish_font.h"
#include "platform/rt/errors.h"
#include "zur/editor_state.h"
#include "zur/startup.h"
#include "zur/zur_pictures.h"

namespace zur {

namespace {

// The stored properties of the window's two buttons.
PropertyBag SaveButtonProperties() {
    return {
        {"BTYPE", std::int32_t{2}},
        {"TX", std::string("saklama")},
        {"FONT", gui::TurkishFont("Microsoft Sans Serif", 8.25, false)},
        {"COLTYPE", std::int32_t{1}},
        {"BCOL", std::int32_t{0xD8E9EC}},
        {"BCOLO", std::int32_t{0xD8E9EC}},
        {"FCOL", std::int32_t{0}},
        {"FCOLO", std::int32_t{0}},
        {"PICN", SaveDiskettePicture()},
        {"HAND", true},
    };
}

PropertyBag AddButtonProperties() {
    return {
        {"BTYPE", std::int32_t{1}},
        {"TX", std::string("Yeni satir ekle")},
        {"FONT", gui::TurkishFont("Tahoma", 6.75, true)},
        {"COLTYPE", std::int32_t{1}},
        {"BCOL", std::int32_t{0xF0F0F0}},
        {"BCOLO", std::int32_t{0xF0F0F0}},
        {"FCOL", std::int32_t{0}},
        {"FCOLO", std::int32_t{0}},
        {"HAND", true},
    };
}

// The stored properties of the text rows.
common::PropertyStore RowProperties() {
    common::PropertyStore bag;
    bag.Write("LHeight", std::int32_t{18});
    bag.Write("Y_bay", std::int32_t{4});
    bag.Write("TxWidth", std::int32_t{160});
    bag.Write("Color", std::int32_t{1});
    return bag;
}

// The list rows that always open the list, whatever the library holds.
constexpr const char* kFixedRows[7] = {"DowAksa CFU10T", "DowAksa CFU20T", "DowAksa CFU40T", "DowAksa CFB10T",
                                       "DowAksa CFB20T", "TeknoWrap 300",  "TeknoWrap 600"};

// Only informs: the caller decides whether to go on, as Form_Load does, or to stop, as
// Command1_Click does.
void ShowLibraryFailure(const std::string& turkish, const std::string& english, const std::string& path,
                        const rt::VbError& e) {
    gui::MsgBox(common::LangText(turkish, english) + "\r\n" + path + "\r\n" + e.description, gui::vbExclamation);
}

}  // namespace

// Runs before the language setting is read, so captions are set in Turkish and the English wording
// is kept in the tags; Form_Load translates afterwards. Positions and sizes are in twips, 1440 to
// the inch.
Form1::Form1()
    : Command1(*this),
      TxtMenu1(*this, common::EditorTextRowRules()),
      List1(*this),
      Check1(this, "Check1"),
      Label1(*this),
      Button1(*this),
      Image1(*this) {
    SetName("Form1");
    SetCaption("LIFLI POLIMER  KÜTÜPHANESİ");
    SetTag("FIBER  POLYMER LIBRARY");
    SetBorderStyle(gui::vbFixedSingle);
    SetMinButton(false);
    SetMaxButton(false);
    SetIcon(ZurProgramIcon());
    SetClientSize(10005, 3000);

    Command1.SetName("Command1");
    Command1.ReadProperties(SaveButtonProperties());
    Command1.Move(4650, 2550, 1950, 405);
    Command1.SetTag("save");
    Command1.OnClick = [this] { Command1_Click(); };

    TxtMenu1.SetName("TxtMenu1");
    TxtMenu1.Move(2910, 90, 6975, 1080);
    TxtMenu1.ReadProperties(RowProperties());

    List1.SetName("List1");
    List1.SetStyle(1);
    List1.SetFont(gui::TurkishFont("Tahoma", 9.75, false));
    List1.Move(120, 90, 2745, 2490);
    List1.OnClick = [this] { List1_Click(); };

    struct BoxDesign {
        const char* turkish;
        const char* english;
        double top;
        double width;
        bool enabled;
    };
    const BoxDesign boxes[3] = {
        {"KOLON SARILMA BOLGESI GUCLENDIRMESI ICIN", "COLUMN WRAPPING AREA FOR STRENGTHENING", 1680, 4725, true},
        {"PANEL YIGMA DUVAR GUCLENDIRMESI ICIN", "PANEL WALL STRENGTHENING", 1950, 4725, false},
        {"KIRIS SARILMA BOLGESI GUCLENDIRMESI ICIN", "BEAM WRAPPING AREA FOR STRENGTHENING", 2220, 3975, false},
    };
    for (int k = 0; k < 3; ++k) {
        gui::CheckBox& box = Check1[k];
        box.SetCaption(boxes[k].turkish);
        box.SetTag(boxes[k].english);
        box.SetFont(gui::TurkishFont("Arial", 8.25, false));
        box.Move(2940, boxes[k].top, boxes[k].width, 315);
        // The second and third boxes cannot be clicked, but they still show their bits from the
        // library, and Check1_Click counts them, so those bits survive a change of the first box.
        box.SetEnabled(boxes[k].enabled);
    }
    // The inner handler copies index, because the parameter is gone by the time a click arrives.
    Check1.Bind([this](gui::CheckBox& box, int index) {
        box.OnClick = [this, index] { Check1_Click(index); };
    });

    Label1.SetName("Label1");
    Label1.SetCaption("PERFORMANS HESABINDA ELEMANLARIN YETERSIZLIK DURUMUNDA,");
    Label1.SetFont(gui::TurkishFont("Arial", 8.25, true));
    Label1.Move(2940, 1470, 6465, 225);

    Button1.SetName("Button1");
    Button1.ReadProperties(AddButtonProperties());
    Button1.Move(120, 2670, 2745, 285);
    Button1.SetTag("Add new line");
    Button1.OnClick = [this] { Button1_Click(); };

    Image1.SetName("Image1");
    Image1.SetBorderStyle(1);
    Image1.SetPicture(FibreSheetsPicture());
    Image1.Move(8280, 1710, 1680, 1275);

    // Tab order as designed.
    int tab = 0;
    Command1.SetTabIndex(tab++);
    TxtMenu1.SetTabIndex(tab++);
    List1.SetTabIndex(tab++);
    for (int k = 0; k < 3; ++k) Check1[k].SetTabIndex(tab++);
    Label1.SetTabIndex(tab++);
    Button1.SetTabIndex(tab++);
    Image1.SetTabIndex(tab++);
}

void Form1::SetTopmost(bool on) { SetAlwaysOnTop(on); }

void Form1::Form_Load() {
    ZurEditorState& s = Editor;
    // Opens centred on the screen.
    Move((gui::Application::ScreenWidthTwips() - Width()) / 2, (gui::Application::ScreenHeightTwips() - Height()) / 2);

    // Has to come first: the captions, a failure message and the row labels below all depend on
    // the language.
    ReadLanguageSetting();
    common::TranslateFormCaptions(*this);

    try {
        LoadZurLibrary(s.ProgramFolder, s.Library);
    } catch (const rt::VbError& e) {
        // The window still works on the library held in memory.
        ShowLibraryFailure("ZUR.LIB dosyasi okunamadi veya yazilamadi:", "ZUR.LIB could not be read or written:",
                           ZurLibraryPath(s.ProgramFolder), e);
    }

    s.RowLabels = ProductRowLabels();
    s.RowTexts = ProductRowTexts(s.Library.Products[1]);
    // Product 1 is made current and its texts are put into the rows before the list gets a
    // selection. A List1_Click raised by that selection therefore stores product 1's own texts
    // back into product 1.
    s.CurrentProduct = 1;
    TxtMenu1.SetY_Bay(ProductRowCount);
    TxtMenu1.GetLabTx(s.RowLabels, s.RowTexts);

    List1.Clear();
    for (const char* text : kFixedRows) List1.AddItem(text);
    for (int i = 1; i <= s.Library.Count; ++i) {
        // The first seven rows keep their fixed names, so library names are added from product 8
        // on. With a Count of 9 the list has 9 rows; with 3 it still has 7, and only the first
        // three take their tick from the library.
        if (i > 7) List1.AddItem(s.Library.Products[i].Name);
        List1.SetSelected(i - 1, s.Library.Products[i].InUse != 0);
    }
    // Products the list does not show are not kept: a row added later starts
    // as an empty product, and a save writes only what the list shows.
    for (int i = List1.ListCount() + 1; i <= MaxZurProducts; ++i) s.Library.Products[i] = ZurProduct{};

    List1.SetListIndex(0);

    for (int k = 0; k < 3; ++k) {
        // Box k stands for bit k: a mask of 5 ticks the first and third boxes.
        Check1[k].SetValue((s.Library.ZurUsageMask & (1 << k)) != 0 ? gui::vbChecked : gui::vbUnchecked);
    }
    SetTopmost(true);
    // Set last, so that clicks raised while the boxes are filled are ignored. Otherwise, with a
    // mask of 5, ticking the first box would rebuild the mask as 1 and lose the third box's bit.
    s.Loaded = true;
}

void Form1::Form_Unload(int& Cancel) {
    (void)Cancel;
    SetTopmost(false);
}

// Needs CurrentProduct above 0. SetLabTx reads the rows into RowTexts, the opposite direction to
// GetLabTx. A false result does not undo anything: the name and the accepted values are already
// stored, and only the refused fields keep their old value.
bool Form1::StoreCurrentProduct() {
    ZurEditorState& s = Editor;
    TxtMenu1.SetLabTx(s.RowTexts);
    const std::vector<int> refused = StoreProductRows(s.Library.Products[s.CurrentProduct], s.RowTexts);
    if (refused.empty()) return true;
    std::string rows;
    for (int row : refused) {
        const std::string& label = s.RowLabels[static_cast<std::size_t>(row)];
        // Cuts the label at "^", so the message names the row without symbol and unit; a label
        // without "^" is used whole.
        rows += "\r\n" + label.substr(0, label.find('^')) + ": " + s.RowTexts[static_cast<std::size_t>(row)];
    }
    gui::MsgBox(common::LangText("Deger cok buyuk, onceki deger korundu:", "Value too large, the previous value is kept:") +
                    rows,
                gui::vbExclamation);
    return false;
}

// Overwrites RowTexts and the visible rows, so pending edits must be stored first. CurrentProduct
// is left to the caller.
void Form1::ShowProduct(int number) {
    ZurEditorState& s = Editor;
    s.RowTexts = ProductRowTexts(s.Library.Products[number]);
    TxtMenu1.GetLabTx(s.RowLabels, s.RowTexts);
}

// The list has already moved on when this runs, while CurrentProduct still names the product being
// left. Going from product 2 to row 4 stores the texts into product 2, shows product 5 and then
// renames row 1. A refused value is reported but does not hold the selection back.
void Form1::List1_Click() {
    ZurEditorState& s = Editor;
    int oldNumber = 0;
    std::string typedName;
    if (s.CurrentProduct > 0) {
        StoreCurrentProduct();
        oldNumber = s.CurrentProduct;
        // Copied now because ShowProduct replaces RowTexts. This is the name as typed, not yet
        // fitted to its stored length.
        typedName = s.RowTexts[0];
    }
    s.CurrentProduct = List1.ListIndex() + 1;
    if (s.CurrentProduct > 0) ShowProduct(s.CurrentProduct);
    if (oldNumber > 0 && oldNumber <= List1.ListCount()) List1.SetList(oldNumber - 1, typedName);
}

void Form1::Button1_Click() {
    // The library holds 100 products at most.
    if (List1.ListCount() >= MaxZurProducts) return;
    // Only the list grows here. The product with the new row's number is already empty, since
    // Form_Load cleared everything beyond the list.
    List1.AddItem(common::LangText("YENI LP", "NEW LP"));
    List1.SetListIndex(List1.ListCount() - 1);
}

void Form1::Check1_Click(int Index) {
    (void)Index;
    ZurEditorState& s = Editor;
    if (!s.Loaded) return;
    // Rebuilt from all three boxes, so the clicked index is not needed: first and third ticked
    // give 1 + 4 = 5.
    std::int32_t mask = 0;
    for (int k = 0; k < 3; ++k) {
        if (Check1[k].Value() == gui::vbChecked) mask += 1 << k;
    }
    s.Library.ZurUsageMask = mask;
}

void Form1::Command1_Click() {
    ZurEditorState& s = Editor;
    // A refused value cancels the save, so the file is not written with the old value in place of
    // the one just typed.
    if (s.CurrentProduct > 0 && !StoreCurrentProduct()) return;
    // Counting stops at the first incomplete product, so complete ones further down the list are
    // not written either. It follows the store above so that the values just typed count.
    const std::int32_t count = SavedProductCount(s.Library, List1.ListCount());
    for (int i = 1; i <= count; ++i) s.Library.Products[i].InUse = List1.Selected(i - 1) ? 1 : 0;
    s.Library.Version = std::string(ZurVersionText);
    const std::string path = ZurLibraryPath(s.ProgramFolder);
    try {
        WriteZurLibrary(path, s.Library, count);
    } catch (const rt::VbError& e) {
        ShowLibraryFailure("ZUR.LIB dosyasi yazilamadi:", "ZUR.LIB could not be written:", path, e);
        // The list keeps its texts after a failed write; the edits remain in memory for another
        // try.
        return;
    }
    // The shown product's row takes the stored name when the product was
    // written; a row left out of the library keeps its text ("YENI LP").
    const int row = s.CurrentProduct - 1;
    if (row >= 0 && row < List1.ListCount() && s.CurrentProduct <= count) {
        const std::string& name = s.Library.Products[s.CurrentProduct].Name;
        if (List1.List(row) != name) List1.SetList(row, name);
    }
}

}  // namespace zur
