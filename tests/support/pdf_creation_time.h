#pragma once
// A PDF file's text without its creation time ("/CreationDate (D:<digits>Z)"
// becomes "/CreationDate (D:)"), so that two files written the same way in
// different seconds compare equal. Plain string work: g++ 12's <regex> does
// not build warning-free under the sanitizers.

#include <string>
#include <string_view>

namespace testing_support {

inline std::string WithoutPdfCreationTime(std::string pdf) {
    constexpr std::string_view key = "/CreationDate (D:";
    for (std::size_t at = pdf.find(key); at != std::string::npos; at = pdf.find(key, at + key.size())) {
        const std::size_t digits = at + key.size();
        std::size_t end = digits;
        while (end < pdf.size() && pdf[end] >= '0' && pdf[end] <= '9') ++end;
        if (end > digits && end + 1 < pdf.size() && pdf[end] == 'Z' && pdf[end + 1] == ')')
            pdf.erase(digits, end + 1 - digits);
    }
    return pdf;
}

}  // namespace testing_support
