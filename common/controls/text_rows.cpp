/*
 * Builds a column of label and text-box rows over a background drawn with lines. The geometry
 * setters store a value, report it and call LayOut, which loads missing rows, places them and ends
 * in Redraw; a colour change goes straight to Redraw. Both set the control's height, which can
 * raise OnResize and so LayOut again, and the flags layingOut_ and redrawing_ stop that recursion.
 * Focus handlers move a single highlight, tracked in focusedRow_, and the rules passed at
 * construction choose between two sets of behaviour.
 */
#include "common/controls/text_rows.h"

#include <algorithm>
#include <utility>

#include <QWidget>

#include "platform/rt/convert.h"
#include "platform/rt/errors.h"
#include "platform/rt/strings.h"

namespace common {

namespace {

constexpr double u = 15.0;   // twips per pixel
constexpr gui::Color kTextBack = 0xF5F4EF;
constexpr gui::Color kFocusedTextBack = 0xFFFFFF;
// Used by SplitLabel only when the measured blank has no width.
constexpr double kBlank = 45.0;   // twips of one blank in the label face

}  // namespace

TextRowRules EditorTextRowRules() {
    TextRowRules r;
    // Steps stand in rising order because TextFontSize takes the first that fits.
    r.textSizes = {{17, 8}, {19, 9}, {22, 10}};
    r.largestTextSize = 12;
    r.firstFocusedRow = -1;
    r.redrawShowsFocus = false;
    r.newRowOwnLook = false;
    r.loseOnlyHighlightedRow = true;
    r.measureInLabelFont = true;
    r.twipsScale = false;
    return r;
}

TextRowRules PrinterTextRowRules() {
    TextRowRules r;
    // Two points above the label: 7 + 2 up to 17 pixels, 8 + 2 above.
    r.textSizes = {{17, 9}};
    r.largestTextSize = 10;
    r.firstFocusedRow = 0;
    r.redrawShowsFocus = true;
    r.newRowOwnLook = true;
    r.loseOnlyHighlightedRow = false;
    r.measureInLabelFont = false;
    r.twipsScale = true;
    r.hostSetsFocus = true;
    return r;
}

// focusedRow_ reads the member rules_, not the parameter, which has been moved from by then. This
// relies on rules_ being declared before it in the class.
TxtMenu::TxtMenu(gui::Container& container, TextRowRules rules)
    : gui::PictureBox(container),
      rules_(std::move(rules)),
      tex_(this, "Tex"),
      lab_(this, "Lab"),
      focusedRow_(rules_.firstFocusedRow) {
    SetBorderStyle(0);
    SetAutoRedraw(true);
    if (rules_.twipsScale) SetScaleMode(gui::vbTwips);
    gui::FontSpec own;
    own.name = "Tahoma";
    own.size = 8.25;
    own.bold = true;
    own.charset = 162;
    SetFont(own);
    gui::Control::OnMouseUp = [this](int& button, int& shift, float& x, float& y) {
        if (button == gui::vbRightButton && OnRightMouseUp) OnRightMouseUp(button, shift, x, y);
    };
    OnResize = [this] { LayOut(); };
    MakeRow0();
    LayOut();
}

TxtMenu::~TxtMenu() {
    // Removing a row's box moves the focus to another row: no row handler
    // may run while the rows go.
    tex_.ForEach([](gui::TextBox& t) {
        t.OnGotFocus = nullptr;
        t.OnLostFocus = nullptr;
        t.OnChange = nullptr;
        t.OnKeyDown = nullptr;
    });
    // The row arrays are destroyed before the base class, so a late resize must not reach LayOut.
    OnResize = nullptr;
}

// Sets the look that later rows inherit when they are loaded, so a font or border set here holds
// for the whole column.
void TxtMenu::MakeRow0() {
    gui::TextBox& t = tex_[0];
    t.SetBorderStyle(0);
    t.SetBackColor(kTextBack);
    gui::FontSpec f;
    f.name = "Courier New";
    f.size = 9.75;
    f.bold = true;
    f.charset = 162;
    t.SetFont(f);
    gui::Label& l = lab_[0];
    // Transparent, so that the highlight FocusBox draws on the surface shows behind the label.
    l.SetBackStyle(0);
    l.SetCaption("Lab");
    BindRow(0);
}

// Has to run once for each loaded row. The handlers keep the row's number and look the box up
// again when they fire.
void TxtMenu::BindRow(int index) {
    gui::TextBox& t = tex_[index];
    t.OnGotFocus = [this, index] { RowGotFocus(index); };
    t.OnLostFocus = [this, index] { RowLostFocus(index); };
    t.OnChange = [this, index] {
        if (!OnTexChange) return;
        std::string text = tex_[index].Text();
        OnTexChange(index, text);
    };
    t.OnKeyDown = [this, index](int& keyCode, int& shift) {
        (void)shift;
        RowKeyDown(index, keyCode);
    };
}

// ---- Properties ----------------------------------------------------------------

void TxtMenu::SetLHeight(std::int32_t v) {
    lHeight_ = v;
    if (OnPropertyChanged) OnPropertyChanged("LHeight");
    LayOut();
}

void TxtMenu::SetY_Bay(std::int32_t v) {
    yBay_ = v;
    if (OnPropertyChanged) OnPropertyChanged("Y_Bay");
    LayOut();
}

void TxtMenu::SetTxWidth(std::int32_t v) {
    txWidth_ = v;
    if (OnPropertyChanged) OnPropertyChanged("TxWidth");
    LayOut();
}

void TxtMenu::SetColor(std::int32_t v) {
    color_ = v;
    if (OnPropertyChanged) OnPropertyChanged("Color");
    Redraw();
}

// Fills the fields directly rather than through the setters: no change notices go out, and the
// rows are laid out once instead of three times.
void TxtMenu::ReadProperties(const PropertyStore& bag) {
    lHeight_ = bag.Read<std::int32_t>("LHeight", 20);
    yBay_ = bag.Read<std::int32_t>("Y_Bay", 1);
    txWidth_ = bag.Read<std::int32_t>("TxWidth", 70);
    color_ = bag.Read<std::int32_t>("Color", 0);
    LayOut();
}

// Writes all four values, even those equal to their defaults.
void TxtMenu::WriteProperties(PropertyStore& bag) const {
    bag.Write("LHeight", lHeight_);
    bag.Write("Y_bay", yBay_);
    bag.Write("TxWidth", txWidth_);
    bag.Write("Color", color_);
}

// ---- Geometry --------------------------------------------------------------------

double TxtMenu::LabelColumnEnd() const { return std::max(ScaleWidth() - u * txWidth_, 60.0); }

// Matches LabelColumnEnd while there is room: a width of 3000 twips with a 70 pixel column gives
// 3000 - 1050 = 1950 for both. In a control too narrow for the column they part: at 900 twips the
// difference is -150, so the boxes start at 1 while the drawn column ends at 60.
double TxtMenu::TextColumnLeft() const {
    const double a = ScaleWidth() - u * txWidth_;
    return a > 0 ? a : 1.0;
}

// With the editor's steps a height of 20 passes 17 and 19 and stops at 22, giving 10 points; 23
// passes them all and takes largestTextSize, 12.
double TxtMenu::TextFontSize(const TextRowRules& rules, std::int32_t rowHeight) {
    for (const TextRowRules::FontStep& step : rules.textSizes) {
        if (rowHeight <= step.upToHeight) return step.size;
    }
    return rules.largestTextSize;
}

void TxtMenu::LayOut() {
    if (layingOut_) return;
    layingOut_ = true;
    // The cast comes first so that the product is computed in double and cannot overflow 32 bits.
    // Three rows of 20 pixels make 900 twips.
    SetHeight(static_cast<double>(lHeight_) * yBay_ * u);
    if (yBay_ > 0) {
        // Loads only rows that do not exist yet: going from 1 to 4 rows loads 1, 2 and 3. Lowering
        // yBay_ unloads nothing, so lastRow_ never falls and may exceed yBay_ - 1.
        for (int i = lastRow_ + 1; i <= yBay_ - 1; ++i) {
            tex_.Load(i);
            lab_.Load(i);
            // A new row copies row 0, which may wear the focus look.
            if (rules_.newRowOwnLook) tex_[i].SetBackColor(i == focusedRow_ ? kFocusedTextBack : kTextBack);
            BindRow(i);
        }
        lastRow_ = std::max(lastRow_, tex_.UBound());
    }
    const double a = TextColumnLeft();
    const double textSize = TextFontSize(rules_, lHeight_);
    const double labelSize = LabelFontSize(lHeight_);
    for (int i = 0; i <= lastRow_; ++i) {
        gui::TextBox& t = tex_[i];
        t.SetWidth(std::max(u * txWidth_ - u, 0.0));
        t.SetLeft(a);
        // One pixel below the row's top line: row 2 at 20 pixels starts at 15 + 600 = 615 twips.
        t.SetTop(u + i * lHeight_ * u);
        // The order matters: the height is set while the font is tiny, so that the real font's
        // line height cannot keep the box taller than the row allows. The proper size follows.
        t.SetFontSize(2);
        t.SetHeight(std::max((lHeight_ - 2) * u, 0.0));
        t.SetFontSize(textSize);
        t.SetVisible(true);
        gui::Label& l = lab_[i];
        l.SetFontSize(labelSize);
        l.SetLeft(5 * u);
        l.SetTop(u * (i * lHeight_ + 3));
        l.SetWidth(a);
        l.SetVisible(true);
        // The labels reach into the text-box column; the boxes stay in front.
        l.ZOrder(1);
    }
    // Cleared before Redraw, which raises the flag itself around its own SetHeight.
    layingOut_ = false;
    Redraw();
}

// ---- Drawing ---------------------------------------------------------------------

TxtMenu::Scheme TxtMenu::Colours() const {
    switch (color_) {
        case 1: return {0xC56A31, 0xA0411B, 0xDA8D2F, 0xDD9B73, 0xFFFFFF, 0xDF9C00};
        case 2: return {0xEDEAE0, 0xCBC1A5, 0xFFFFFF, 0xFFFFFF, 0x000000, 0xD5CDB5};
        default: return {gui::vbButtonFace, 0xC3C3C3, 0xFFFFFF, 0xFFFFFF, 0x000000, 0xE4E0D1};
    }
}

void TxtMenu::Redraw() {
    // RowGotFocus, called below, runs host handlers, and one that calls GetText or SetColor would
    // come back here without end.
    if (redrawing_) return;
    redrawing_ = true;
    const Scheme s = Colours();
    SetBackColor(s.background);
    if (rules_.redrawShowsFocus) Cls();
    const double H = static_cast<double>(yBay_) * lHeight_ * u;
    // Keeps the resize from starting a new layout. When a layout is already running, the height is
    // left to it.
    if (!layingOut_) {
        layingOut_ = true;
        SetHeight(H);
        layingOut_ = false;
    }
    const double W = ScaleWidth();
    const double c = LabelColumnEnd();
    const double row = lHeight_ * u;
    gui::Picture& p = Surface();
    p.Line(0, u, W, u, s.lightA);
    p.Line(u, u, u, H - u, s.lightB);
    // A light and a dark line side by side form the groove between labels and boxes; with c at
    // 1950 they stand at 1920 and 1935.
    p.Line(c - 2 * u, u, c - 2 * u, H - u, s.lightB);
    p.Line(c - u, u, c - u, H - u, s.dark);
    for (int i = 1; i <= yBay_; ++i) {
        // Each band has a light line on its first pixel and a dark one on its last. At 20 pixels,
        // row 2 gets them at 300 and 585 twips.
        p.Line(u, (i - 1) * row, W, (i - 1) * row, s.lightA);
        p.Line(0, i * row - u, W, i * row - u, s.dark);
    }
    // Drawn after the bands, so white replaces their light line in the text column only.
    for (int i = 1; i <= yBay_ - 1; ++i) p.Line(c, i * row, W - u, i * row, 0xFFFFFF);
    p.Line(W, 0, W, H, s.dark);
    // The frame comes last and covers the ends of the row lines.
    p.Line(0, 0, W, H, s.dark, gui::BoxMode::Box);
    for (int i = 0; i <= lastRow_; ++i) lab_[i].SetForeColor(s.labelText);
    if (rules_.redrawShowsFocus) {
        // The focused row's highlight is drawn again (its lost and got steps).
        if (focusedRow_ >= 0 && focusedRow_ <= lastRow_) RowGotFocus(focusedRow_);
        Refresh();
    }
    redrawing_ = false;
}

// Stays inside the band's lines: for row 1 at 20 pixels it runs from 315 to 570 twips, between the
// light line at 300 and the dark one at 585. Painting with the background colour removes the
// highlight.
void TxtMenu::FocusBox(int index, gui::Color colour) {
    const double c = LabelColumnEnd();
    Surface().Line(2 * u, u * (index * lHeight_ + 1), c - 3 * u, u * ((index + 1) * lHeight_ - 2), colour,
                   gui::BoxMode::Filled);
}

// ---- Rows and focus --------------------------------------------------------------

void TxtMenu::RowGotFocus(int index) {
    // Under loseOnlyHighlightedRow a row that takes the focus again skips the lost step. Under the
    // other rule it runs lost and then got, which is how Redraw repaints the highlight.
    const bool loseFocused = rules_.loseOnlyHighlightedRow ? focusedRow_ >= 0 && focusedRow_ != index
                                                           : focusedRow_ >= 0 && focusedRow_ <= lastRow_;
    if (loseFocused) RowLostFocus(focusedRow_);
    // Must follow RowLostFocus, which resets focusedRow_ to -1.
    focusedRow_ = index;
    gui::TextBox& t = tex_[index];
    if (OnTexGotFocus) {
        const std::string before = t.Text();
        std::string text = before;
        OnTexGotFocus(index, text);
        // The box is written only if the handler changed the text.
        if (text != before) t.SetText(text);
    }
    t.SetBackColor(kFocusedTextBack);
    FocusBox(index, Colours().focus);
}

void TxtMenu::RowLostFocus(int index) {
    // When another row has already taken the highlight, a lost notice arriving late for the old
    // row ends here, so its lost event is not raised twice.
    if (rules_.loseOnlyHighlightedRow && focusedRow_ != index) return;
    // Set before the host's handler runs, so FocusedRow() reads -1 inside it.
    focusedRow_ = -1;
    FocusBox(index, Colours().background);
    gui::TextBox& t = tex_[index];
    t.SetBackColor(kTextBack);
    if (OnTexLostFocus) {
        std::string text = t.Text();
        OnTexLostFocus(index, text);
    }
}

// A target of -1 means no move: Up on row 0 and Down or Enter on the last row do nothing, with no
// wrap-around.
void TxtMenu::RowKeyDown(int index, int& keyCode) {
    int target = -1;
    if ((keyCode == gui::vbKeyDown || keyCode == gui::vbKeyReturn) && index < lastRow_) target = index + 1;
    if (keyCode == gui::vbKeyUp && index > 0) target = index - 1;
    if (target < 0) return;
    gui::TextBox& t = tex_[target];
    t.SetSelStart(0);
    // Visible and Enabled describe the box, while Qt's isVisible is also false when a parent is
    // hidden; all three must hold before the focus moves.
    if (t.Visible() && t.Enabled() && t.Widget()->isVisible()) t.SetFocus();
}

// ---- Texts -------------------------------------------------------------------------

std::string TxtMenu::SplitCaption(const std::string& label, double room, double leftWidth, double rightWidth,
                                  double blank) {
    const auto caret = label.find('^');
    if (caret == std::string::npos) return label;
    const std::string left = label.substr(0, caret);
    std::string right = label.substr(caret + 1);
    // A second caret ends the right part: "a^b^c" uses a and b and drops c.
    if (const auto next = right.find('^'); next != std::string::npos) right = right.substr(0, next);
    // The free space is counted in blanks: room 1800 with parts of 500 and 400 leaves 900, which
    // is 20 blanks of 45. If the parts fill the room, n is zero or less and they are joined
    // without a blank.
    const double n = rt::RoundEven((room - leftWidth - rightWidth) / blank);
    return left + (n > 0 ? rt::Space(static_cast<long>(n)) : std::string()) + right;
}

std::string TxtMenu::SplitLabel(const std::string& label, const gui::FontSpec& labelFont) {
    const auto caret = label.find('^');
    if (caret == std::string::npos) return label;
    std::string right = label.substr(caret + 1);
    if (const auto next = right.find('^'); next != std::string::npos) right = right.substr(0, next);
    // Keeps 10 pixels free before the text column: 3000 twips with a 70 pixel column leave 3000 -
    // 1200 = 1800.
    const double room = ScaleWidth() - (txWidth_ + 10) * u;
    // Widths in the measuring face, and the blank of that face (45 twips in
    // the face the rows were laid out for; the stand-in faces measure their
    // own).
    gui::Picture& p = Surface();
    // The measuring font is set on the control's own surface, so it has to be put back.
    const gui::FontSpec own = p.Font();
    if (rules_.measureInLabelFont) p.SetFont(labelFont);
    const double leftWidth = p.TextWidth(label.substr(0, caret));
    const double rightWidth = p.TextWidth(right);
    double blank = p.TextWidth(" ");
    if (rules_.measureInLabelFont) p.SetFont(own);
    // SplitCaption divides by this, so it must not be zero.
    if (blank <= 0) blank = kBlank;
    return SplitCaption(label, room, leftWidth, rightWidth, blank);
}

// Despite its name this fills the rows from the lists; SetLabTx copies the box texts back out. The
// blanks in a caption are worked out here from the current width and label font, and LayOut does
// not renew them, so set the sizes first.
void TxtMenu::GetLabTx(const std::vector<std::string>& labels, const std::vector<std::string>& texts) {
    // Tested before the loop, so a short list is reported before any row has been altered.
    if (static_cast<int>(labels.size()) < yBay_ || static_cast<int>(texts.size()) < yBay_) {
        rt::Raise(rt::ErrSubscript);
    }
    for (int i = 0; i < yBay_; ++i) {
        tex_[i].SetText(texts[static_cast<std::size_t>(i)]);
        lab_[i].SetCaption(SplitLabel(labels[static_cast<std::size_t>(i)], lab_[i].Font()));
    }
    Redraw();
}

void TxtMenu::SetLabTx(std::vector<std::string>& texts) {
    if (static_cast<int>(texts.size()) < yBay_) rt::Raise(rt::ErrSubscript);
    // Entries past yBay_ keep what they held.
    for (int i = 0; i < yBay_; ++i) texts[static_cast<std::size_t>(i)] = tex_[i].Text();
}

void TxtMenu::TexSetFocus(int index) {
    if (!rules_.hostSetsFocus || index < 0 || index > lastRow_) return;
    tex_[index].SetFocus();
}

void TxtMenu::GetText(int index, const std::string& text) {
    tex_[index].SetText(text);
    Redraw();
}

}  // namespace common
