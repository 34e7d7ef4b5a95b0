#pragma once
// StatusBar: a bar of panels, each with a text, an optional picture, a tool
// tip and a width, kept at the bottom of its form by default. Panels count
// from 1; a new status bar has one panel.

#include "platform/gui/controls_base.h"

#include <QImage>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gui {

enum PanelStyle : int {
    sbrText = 0, sbrCaps = 1, sbrNum = 2, sbrIns = 3, sbrScrl = 4, sbrTime = 5, sbrDate = 6,
};
enum PanelAutoSize : int { sbrNoAutoSize = 0, sbrSpring = 1, sbrContents = 2 };
enum PanelBevel : int { sbrNoBevel = 0, sbrInset = 1, sbrRaised = 2 };
enum PanelAlignment : int { sbrLeft = 0, sbrCenter = 1, sbrRight = 2 };
enum StatusBarStyle : int { sbrNormal = 0, sbrSimple = 1 };

class StatusBar;

class Panel {
public:
    int Index() const;
    const std::string& Key() const { return key_; }
    std::string Text() const { return text_; }
    void SetText(std::string_view text);
    const QImage& Picture() const { return picture_; }
    void SetPicture(const QImage& picture);
    const std::string& ToolTipText() const { return toolTip_; }
    void SetToolTipText(std::string_view text) { toolTip_ = std::string(text); }
    // Width, MinWidth and Left in the units of the status bar's container.
    double Width() const;
    void SetWidth(double width);
    double MinWidth() const;
    void SetMinWidth(double width);
    double Left() const;
    int Style() const { return style_; }
    void SetStyle(int style);
    int Alignment() const { return alignment_; }
    void SetAlignment(int a);
    int AutoSize() const { return autoSize_; }
    void SetAutoSize(int a);
    int Bevel() const { return bevel_; }
    void SetBevel(int b);
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    std::string Tag;

private:
    friend class StatusBar;
    friend class StatusWidget;
    StatusBar* bar_ = nullptr;
    std::string key_;
    std::string text_;
    QImage picture_;
    std::string toolTip_;
    int widthPx_ = 96;
    int minWidthPx_ = 0;
    int style_ = sbrText;
    int alignment_ = sbrLeft;
    int autoSize_ = sbrNoAutoSize;
    int bevel_ = sbrInset;
    bool visible_ = true;
    int leftPx_ = 0;       // from the last layout
    int shownWidthPx_ = 0;
};

class StatusBar : public Control {
    Q_OBJECT
public:
    explicit StatusBar(Container& container);
    ~StatusBar() override;

    // Panels.Add: at `index` (1-based, -1 at the end).
    Panel& AddPanel(int index = -1, std::string_view key = {}, std::string_view text = {}, int style = sbrText,
                    const QImage& picture = {});
    void RemovePanel(int index);
    void ClearPanels();
    int PanelCount() const { return static_cast<int>(panels_.size()); }
    // Panels(i), 1-based; error 35600 outside.
    Panel& Panels(int index);
    Panel* FindKey(std::string_view key);

    int Style() const { return style_; }
    void SetStyle(int style);
    std::string SimpleText() const { return simpleText_; }
    void SetSimpleText(std::string_view text);

    std::function<void(Panel& panel)> OnPanelClick;
    std::function<void(Panel& panel)> OnPanelDblClick;

    // Lays the panels out for the current width (done before each paint).
    void Layout();
    Panel* PanelAt(int xPx);

private:
    friend class Panel;
    friend class StatusWidget;
    void Changed();
    std::vector<std::unique_ptr<Panel>> panels_;
    int style_ = sbrNormal;
    std::string simpleText_;
};

}  // namespace gui
