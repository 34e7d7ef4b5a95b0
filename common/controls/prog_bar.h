#pragma once
// ProgBar: a grey bevelled trough in which a striped bar grows from the left
// to a fraction of the width, with a centred percentage text ("%70"). A thin
// variant (8 pixels high, no text) serves where space is short. Six colour
// schemes. No events, no input.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include <QImage>

#include "common/controls/stored_field.h"
#include "common/controls/drawn_control.h"

namespace common {

class ProgBar : public DrawnControl {
    Q_OBJECT
public:
    explicit ProgBar(gui::Container& container);

    void ReadProperties(const PropertyStore& bag);
    void WriteProperties(PropertyStore& bag) const;

    // The fraction done: a stored value above 1 reads as 1, one below 0 (or
    // not a number) as 0. Writing the same value again does nothing.
    double Value();
    void SetValue(double v);
    std::int32_t ColorNo();
    void SetColorNo(std::int32_t scheme);
    std::int32_t ThinTyp();
    void SetThinTyp(std::int32_t thin);

    void DrawBar();

    // The percentage text as last drawn (empty: none) and its colour.
    const std::string& LabelText() const { return label_; }
    gui::Color LabelColour() const { return labelColour_; }
    // Colour k (1..12) of scheme c.
    static gui::Color SchemeColour(int scheme, int row);

    // The name of a property that was set, for saving.
    std::function<void(const std::string& property)> OnPropertyChanged;

protected:
    void ResizeEvent() override;

private:
    void Notify(const std::string& property);
    // What the bar shows for a value: the end of its filled rows and its
    // percentage ({-1, -1}: nothing filled).
    std::pair<int, int> Shown(double v) const;
    double value_ = 0;
    std::int32_t colorNo_ = 0;
    std::int32_t thinTyp_ = 0;
    std::string label_;
    gui::Color labelColour_ = 0x800000;
    bool labelVisible_ = true;
    // The empty trough as last drawn, for the bar's redraws at that size.
    QImage trough_;
};

}  // namespace common
