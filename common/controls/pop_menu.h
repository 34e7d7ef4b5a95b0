#pragma once
// PopMenu: a drawn menu list: a column of text items of equal height, each a
// small raised tile that lights up under the pointer and sinks when pressed.
// It reports the chosen item by its position (from 1) through OnItemClick.
// The control works in twips (15 to the pixel): the events' X and Y are
// twips of the control.
//
// Events, by reference: OnItemClick(position), then MouseDown, MouseMove (when
// the pointer moves onto another item or off them) and MouseUp (the Control
// members).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/controls/drawn_control.h"
#include "common/controls/property_store.h"
#include "platform/gui/controls_basic.h"

namespace common {

class PopMenu : public DrawnControl {
    Q_OBJECT
public:
    explicit PopMenu(gui::Container& container);
    ~PopMenu() override;

    void InitProperties();
    void ReadProperties(const PropertyStore& bag);
    void WriteProperties(PropertyStore& bag);

    void AddItem(std::string_view text);
    void Clear() { items_.clear(); }
    std::int32_t ListCount() const { return static_cast<std::int32_t>(items_.size()); }
    const std::string& Item(int i) const { return items_.at(static_cast<std::size_t>(i - 1)); }
    void Refresh() override { RedrawList(); }
    QWidget* hWnd() const { return Widget(); }

    std::int16_t FontSize() const { return fontSize_; }
    void SetFontSize(std::int16_t size);
    std::int16_t LineHeight() const { return lineHeight_; }
    void SetLineHeight(std::int16_t height);

    std::function<void(std::int16_t& position)> OnItemClick;
    std::function<void(const std::string& key)> OnPropertyChanged;

    // ---- State, for tests ---------------------------------------------------------
    int Hovered() const { return hovered_; }
    // The item under a point (pixels of the control).
    int ItemAt(float yPx) const;
    void HoverTick();
    bool HoverTimerRunning() const { return hoverTimer_.Enabled(); }

protected:
    void MouseDownEvent(int button, int shift, float x, float y) override;
    void MouseMoveEvent(int buttons, int shift, float x, float y) override;
    void MouseUpEvent(int button, int shift, float x, float y) override;
    void DblClickEvent(int button, int shift, float x, float y) override { MouseDownEvent(button, shift, x, y); }
    void ClickEvent(int) override {}
    void ResizeEvent() override;

private:
    void Notify(const char* key);
    void RedrawList();
    void DrawItem(int i, int state);

    std::vector<std::string> items_;
    gui::Timer hoverTimer_;
    std::int16_t fontSize_ = 10;
    std::int16_t lineHeight_ = 18;
    int hovered_ = 0;
    bool laying_ = false;
};

}  // namespace common
