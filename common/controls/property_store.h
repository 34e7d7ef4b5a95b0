#pragma once
// The stored design settings of a control: the values a window keeps for
// each of its controls under text keys. Keys are matched without regard to
// case; a missing key (or one of another type) reads as the caller's default.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <QImage>

#include "platform/gui/fonts.h"

namespace common {

using StoredValue = std::variant<std::int32_t, bool, double, std::string, gui::FontSpec, QImage>;

class PropertyStore {
public:
    void Write(std::string_view key, StoredValue value) {
        const std::string k = Fold(key);
        if (values_.count(k) == 0) order_.emplace_back(key);
        values_[k] = std::move(value);
    }
    // The keys in the order they were first written.
    const std::vector<std::string>& Keys() const { return order_; }
    bool Has(std::string_view key) const { return values_.count(Fold(key)) > 0; }
    void Remove(std::string_view key) { values_.erase(Fold(key)); }
    std::size_t Size() const { return values_.size(); }

    template <typename T>
    T Read(std::string_view key, const T& missing) const {
        auto it = values_.find(Fold(key));
        if (it == values_.end()) return missing;
        if (const T* v = std::get_if<T>(&it->second)) return *v;
        // Whole numbers stored in another width read as the asked type.
        if constexpr (std::is_same_v<T, double>) {
            if (const auto* i = std::get_if<std::int32_t>(&it->second)) return *i;
        }
        if constexpr (std::is_same_v<T, std::int32_t>) {
            if (const auto* d = std::get_if<double>(&it->second)) return static_cast<std::int32_t>(*d);
        }
        return missing;
    }

private:
    static std::string Fold(std::string_view key) {
        std::string k(key);
        std::transform(k.begin(), k.end(), k.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return k;
    }
    std::map<std::string, StoredValue> values_;
    std::vector<std::string> order_;
};

}  // namespace common
