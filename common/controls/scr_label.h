#pragma once
// ScrLabel: a small framed caption that sizes itself to its text: light
// (LabelType 0, pale yellow with an olive frame) or dark (LabelType 1, navy
// with a pale frame). It takes no mouse input. The caption is not stored.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/controls/drawn_control.h"
#include "common/controls/property_store.h"

namespace common {

class ScrLabel : public DrawnControl {
    Q_OBJECT
public:
    explicit ScrLabel(gui::Container& container);

    void ReadProperties(const PropertyStore& bag);
    void WriteProperties(PropertyStore& bag) const;

    bool HasCaption() const override { return true; }
    // Getting the caption lays the label out when the text shown differs.
    std::string Caption() const override;
    void SetCaption(std::string_view caption) override;
    std::int32_t LabelType() const { return labelType_; }
    void SetLabelType(std::int32_t type);
    void Refresh() override { Present(); }

    // The name of a property that was set, for saving.
    std::function<void(const std::string& property)> OnPropertyChanged;

    // The text the label shows, and its size in pixels.
    const std::string& Shown() const { return shown_; }
    QSize TextSize() const;

protected:
    void ResizeEvent() override;

private:
    void LayoutLabel();

    std::string caption_ = "SCRLabel";
    std::string shown_;
    std::int32_t labelType_ = 0;
    bool laying_ = false;
    bool laidOut_ = false;
};

}  // namespace common
