#pragma once
// ResPrn: the table of a member's results by load case that the main window
// shows over its result sheet: one row per load case or combination, one
// column per result quantity. It draws the shared LoadCaseTable (filled by
// LoadCaseNames) and holds no data of its own. When there are more rows than
// fit, a band at the bottom names the kinds of the hidden rows and the rows
// can be dragged; a member split into finite-element segments gets a page
// selector on the right edge whose pages load that segment's forces.
//
// The table works in pixels. Events (by reference, the Control members):
// MouseUp for a right-button release, MouseMove at the end of every pointer
// move, Click for a click on the table.

#include <array>
#include <cstdint>
#include <functional>

#include <QRect>

#include "common/controls/drawn_control.h"
#include "common/controls/property_store.h"

namespace common {

// The seven per-case force arrays of one finite-element member record (the
// arrays at record offsets 24, 108, 192, 276, 444, 612 and 864, by load
// case 0..20).
struct FeaMemberForces {
    std::array<std::array<float, 21>, 7> Arrays{};
};

class ResPrn : public DrawnControl {
    Q_OBJECT
public:
    explicit ResPrn(gui::Container& container);

    void InitProperties();
    void ReadProperties(const PropertyStore& bag);
    void WriteProperties(PropertyStore& bag) const;

    gui::Color BackColor() const { return backColor_; }
    void SetBackColor(gui::Color c) override;
    std::int32_t BorderType() const { return borderType_; }
    void SetBorderType(std::int32_t t);
    std::int16_t Decimal_Length() const { return decimalLength_; }
    void SetDecimal_Length(std::int16_t v);
    std::int16_t Decimal_Right() const { return decimalRight_; }
    void SetDecimal_Right(std::int16_t v);
    std::int16_t MultiColumn() const { return multiColumn_; }
    void SetMultiColumn(std::int16_t v);
    // Clears the selected page and redraws.
    void Refresh() override;
    QWidget* hWnd() const { return Widget(); }

    // What a page of the selector loads: the forces of segment `page` (from 1)
    // of the member shown; false when there is none. Set by the host, with
    // the number of load cases in the records and the unit factors.
    std::function<bool(std::int32_t page, FeaMemberForces& forces)> ReadSegment;
    std::int32_t FeaCaseCount = 0;
    float MomentUnitFactor = 1;
    float ForceUnitFactor = 1;
    std::function<void(const std::string& key)> OnPropertyChanged;

    // ---- State, for tests ---------------------------------------------------------
    std::int16_t RowOffset() const { return rowOffset_; }
    std::int16_t VisibleRows() const { return visibleRows_; }
    int BandButtonCount() const { return bandCount_; }
    QRect BandButtonRect(int k) const;       // k from 1
    std::int32_t BandButtonKind(int k) const { return bandKind_[k]; }
    QRect PageRect(int k) const;             // k from 1
    int SelectedPage() const { return selectedPage_; }
    int HoveredPage() const { return hoveredPage_; }
    void Draw();
    // The value text the number writer prints, and its left x for a column's
    // right x.
    std::string NumberText(double value);
    int NumberLeft(int columnRight, const std::string& text) const;

protected:
    void MouseDownEvent(int button, int shift, float x, float y) override;
    void MouseMoveEvent(int buttons, int shift, float x, float y) override;
    void MouseUpEvent(int button, int shift, float x, float y) override;
    void ClickEvent(int button) override;

private:
    void Notify(const char* key);
    void DrawPages();
    void DrawPage(int k, bool hovered);
    void LoadPage(int page);
    int ColumnRight(int j) const;
    int RightMargin() const { return multiColumn_ > 1 ? 30 : 0; }

    gui::Color backColor_ = 0;
    std::int32_t borderType_ = 0;
    std::int16_t decimalLength_ = 10;
    std::int16_t decimalRight_ = 3;
    std::int16_t multiColumn_ = 0;

    std::int16_t rowOffset_ = 0;
    std::int16_t visibleRows_ = 0;
    int dragAnchor_ = 0;
    int bandCount_ = 0;
    std::array<int, 11> bandLeft_{};
    std::array<std::int32_t, 11> bandKind_{};
    int hoveredButton_ = 0;
    int pageCount_ = 0;
    std::array<int, 11> pageTop_{};
    std::array<int, 11> pageBottom_{};
    int pageX_ = 0;
    int hoveredPage_ = 0;
    int selectedPage_ = 0;
    bool drawing_ = false;
};

}  // namespace common
