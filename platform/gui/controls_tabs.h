#pragma once
// TabControl: a tabbed dialog control. A row of tabs across its top, one
// page per tab under it; each page holds controls of its own, placed in
// twips from the control's top-left corner (the tab row included), and only
// the current tab's page is shown. A click on a tab makes it current and
// raises OnTabClick with the tab that was current before. Tabs count from 0.

#include "platform/gui/controls_base.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gui {

class TabControl;

// The page of one tab: the container its controls are placed in.
class TabPage : public Container {
public:
    TabPage(TabControl& owner, QWidget* widget) : owner_(owner), widget_(widget) {}

    QWidget* ClientWidget() const override { return widget_; }
    double ScaleTopUnits() const override;
    Form* HostForm() const override;
    FontSpec AmbientFont() const override;

private:
    TabControl& owner_;
    QWidget* widget_;
};

class TabControl : public Control {
    Q_OBJECT
public:
    explicit TabControl(Container& container, int tabs = 3);
    ~TabControl() override;

    // Number of tabs (1 or more); pages of removed tabs are deleted with
    // their controls' widgets, so a count is set before controls are placed.
    int Tabs() const { return static_cast<int>(pages_.size()); }
    void SetTabs(int n);
    // The current tab; setting another one shows its page and raises
    // OnTabClick (the previous tab as argument).
    int Tab() const { return current_; }
    void SetTab(int tab);
    std::string TabCaption(int tab) const;
    void SetTabCaption(int tab, std::string_view text);
    // Height of the tab row, in the units of the control's container.
    double TabHeight() const;
    void SetTabHeight(double height);
    int TabHeightPx() const { return tabHeightPx_; }
    // The tab under the pixel point (x, y) of the control, -1 off the row.
    int TabAt(int x, int y) const;

    // The page of a tab, to place controls in.
    TabPage& Page(int tab);

    std::function<void(int& PreviousTab)> OnTabClick;

    void CopyDesignFrom(const Control& other) override;

protected:
    bool ClicksOnRelease() const override { return false; }
    void ApplyFont() override;

private:
    friend class TabWidget;
    void CheckTab(int tab) const;
    void LayoutPages();
    std::vector<std::unique_ptr<TabPage>> pages_;
    std::vector<std::string> captions_;
    int current_ = 0;
    int tabHeightPx_ = 20;
};

}  // namespace gui
