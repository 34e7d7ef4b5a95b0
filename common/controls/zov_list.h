#pragma once
// ZovList: the viewer's on-screen report list. A framed panel with a caption
// strip, a line area where the report's fixed-pitch lines are drawn (a line
// may carry a picture), the drawn scroll bar ScrollBar1, a find button, a
// close button and an "Index" drop-down of the report's head lines. Report
// writers set Caption, position, size and FontSize, Clear, AddItem once per
// line, Refresh and show the list; they read it back with ListCount and List.
//
// Positions inside the list are in twips (15 to the pixel). AddItem never
// draws: a report of any length is built line by line and drawn once; a
// redraw visits at most two pages of lines. Lines are numbered from 0 in the
// public operations.
//
// Events: MouseMove and MouseUp (the Control event members), raised for the
// caption strip and the border, for the line area with the right button, and
// by the close button as MouseUp with Button 2, Shift 0, X 0, Y 0: the hosts
// close the report on that.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QImage>
#include <QRect>

#include "common/controls/drawn_control.h"
#include "common/controls/property_store.h"
#include "common/controls/xpv_scroll_bar.h"
#include "platform/gui/controls_basic.h"

namespace common {

class ZovList : public DrawnControl {
    Q_OBJECT
public:
    struct Line {
        std::string Text;
        std::uint8_t Fcolor = 0;
        QImage Picture;
        std::int32_t Left = -1;   // -1 plain; 0 or more: picture offset in twips
    };

    explicit ZovList(gui::Container& container);
    ~ZovList() override;

    void InitProperties();
    void ReadProperties(const PropertyStore& bag);
    void WriteProperties(PropertyStore& bag);

    // ---- Properties -----------------------------------------------------------
    bool HasCaption() const override { return true; }
    std::string Caption() const override { return caption_; }
    void SetCaption(std::string_view caption) override;
    float FontSize() const { return fontSize_; }
    void SetFontSize(float points);
    std::int16_t HeadColor() const { return headColor_; }
    void SetHeadColor(std::int16_t code);

    // ---- Operations --------------------------------------------------------------
    // Appends a line. `Left` is the picture's offset in pixels (-1: no
    // picture); a positive offset comes back in twips. With `SatirAdd` > 0 a
    // picture line is followed by filler lines for the rows the picture spans.
    void AddItem(std::string_view Text, std::uint8_t Fcolor, const QImage& res, std::int32_t& Left,
                 std::int32_t SatirAdd = 0);
    void AddItem(std::string_view Text, std::uint8_t Fcolor, const QImage& res, std::int32_t&& Left,
                 std::int32_t SatirAdd = 0);
    void AddItem(std::string_view Text, std::uint8_t Fcolor = 0);
    void ChangeItem(std::int32_t No, std::string_view Text, std::uint8_t Fcolor);
    // The text of line No; for a picture line the picture goes to the picture
    // sink and onto the clipboard (replacing what it held), and the text is the marker
    // "/ClipboardPicture/x/y/FontSize/". Outside the list: "".
    std::string List(std::int32_t No);
    void Clear();
    std::int32_t ListCount() const { return static_cast<std::int32_t>(lines_.size()); }
    void RemoveItem(std::int32_t No);
    void Closed();
    void Scroll(std::int16_t I);
    void Refresh() override;

    // Where a picture line read by List goes (the main window's hidden
    // picture); the last one read is also kept.
    std::function<void(const QImage&)> PictureSink;
    const QImage& LastListPicture() const { return lastPicture_; }

    // The clock of the Index drop-down, in seconds (monotonic).
    std::function<double()> Clock;

    XPVScrollBar ScrollBar1;

    // ---- State, for the host and tests --------------------------------------------
    std::int32_t TopLine() const { return top_; }
    std::int32_t VisibleLines() const { return visible_; }
    std::int32_t Pitch() const { return pitch_; }
    std::int32_t Margin() const { return margin_; }
    std::int32_t Longest() const { return longest_; }
    std::int32_t Extent() const { return extent_; }
    std::int32_t LastFound() const { return lastFound_; }
    const std::string& SearchText() const { return searchText_; }
    const Line& LineAt(std::int32_t No) const { return lines_.at(static_cast<std::size_t>(No)); }
    int IndexCount() const { return static_cast<int>(index_.size()); }
    const std::pair<std::string, std::int32_t>& IndexEntry(int k) const { return index_.at(static_cast<std::size_t>(k)); }
    bool FindButtonShown() const { return findShown_; }
    bool HeaderShown() const { return headerShown_; }
    std::int32_t HeaderSeparator() const { return headerF_; }
    std::int32_t HeaderBottom() const { return headerG_; }
    int IndexState() const { return indexState_; }
    // Arabic mode: the line area shows the Arabic display of its lines.
    bool ArabicMode() const { return arabic_; }
    gui::Color IndexLabelColour() const { return indexLabelColour_; }
    bool IndexListShown() const { return indexState_ != 0; }
    // Areas in pixels of the control.
    QRect LineAreaRect() const;
    QRect CloseButtonRect() const;
    QRect FindButtonRect() const;
    QRect IndexLabelRect() const;
    QRect IndexListRect() const;
    // The drop-down shows up to 20 entries from IndexScroll(); with more, its
    // own scroll bar (IndexScrollRect) reaches the rest.
    QRect IndexScrollRect() const;
    int IndexRows() const;
    bool IndexScrolls() const;
    std::int32_t IndexScroll() const { return indexScroll_; }
    const gui::Picture& LineArea() const { return lineArea_; }
    // The find loop of the find button and F3: asks for the text, goes to each
    // hit in turn; FindInList is one step of it.
    void FindLoop();
    bool FindInList();
    void IndexTimerTick();
    void ButtonTimerTick();
    // Lays the parts out and redraws.
    void Layout();

protected:
    void MouseDownEvent(int button, int shift, float x, float y) override;
    void MouseMoveEvent(int buttons, int shift, float x, float y) override;
    void MouseUpEvent(int button, int shift, float x, float y) override;
    void DblClickEvent(int button, int shift, float x, float y) override { MouseDownEvent(button, shift, x, y); }
    void ClickEvent(int button) override;
    void KeyDownEvent(int keyCode, int shift) override;
    void ResizeEvent() override;

private:
    enum class Part { Surface, LineArea, Close, Find, IndexLabel, IndexList };
    Part PartAt(float x, float y) const;
    void Notify(const char* key);
    void PartPointer(Part part);
    void Redraw();
    void DrawFrame();
    void DrawLines();
    void PrintArabic(const std::string& text, const gui::FontSpec& reportFont);
    void UpdateStickyHeader();
    void HideHeader();
    void ToScrollBar(std::int32_t newTop);
    std::int32_t IndexLastScroll() const;
    int IndexEntryAt(float y) const;
    void DrawIndexScroll(gui::Picture& s) const;
    void IndexScrollPress(float y);
    std::int32_t LastTop() const;
    double Now() const;
    bool Holds(std::int32_t line, unsigned char a) const;
    int Count(std::int32_t line, unsigned char a) const;
    int Tpp() const { return 15; }

    std::vector<Line> lines_;
    std::vector<std::pair<std::string, std::int32_t>> index_;
    gui::Picture lineArea_;
    gui::Picture header_;
    gui::Timer indexTimer_;
    gui::Timer buttonTimer_;
    QImage lastPicture_;

    std::string caption_;
    float fontSize_ = 10;
    std::int16_t headColor_ = 12;

    std::int32_t top_ = 0;
    std::int32_t visible_ = 1;
    std::int32_t pitch_ = 225;
    std::int32_t margin_ = 60;
    std::int32_t longest_ = 0;
    std::int32_t extent_ = 0;
    std::string searchText_;
    std::int32_t lastFound_ = 0;
    std::int32_t headerF_ = 0;
    std::int32_t headerG_ = 0;
    bool headerShown_ = false;
    int headerHeightTwips_ = 0;
    bool findShown_ = false;
    bool keepImage_ = false;
    int hot_ = 0;              // 0 none, 1 close, 2 find
    int closeLook_ = 1;
    int findLook_ = 1;
    int indexState_ = 0;
    int indexSelected_ = -1;   // entry number
    std::int32_t indexScroll_ = 0;
    double lastActivity_ = 0;
    bool dragging_ = false;
    float pressX_ = 0;
    float pressY_ = 0;
    std::int32_t topAtPress_ = 0;
    std::int32_t marginAtPress_ = 60;
    Part pressPart_ = Part::Surface;
    Part releasePart_ = Part::Surface;
    gui::Color indexLabelColour_ = 0xC00000;
    bool handShown_ = false;
    bool inRedraw_ = false;
    bool arabic_ = false;   // the system code page was 1256 when the list was made
};

}  // namespace common
