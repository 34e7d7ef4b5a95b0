#pragma once
// The text records of a graphic page file (".GPR") in the order they were
// written, each with its page and its place: for every page a page line
// "page,L,T", L line records, then T text records of two lines each (the
// record "x,y,0,0,size,font" and the text); the picture blocks between the
// pages are passed over.

#include <cstdio>
#include <string>
#include <vector>

namespace testing_support {

struct PageFileText {
    int Page = 0;
    int X = 0, Y = 0;  // tenths of a millimetre
    int Size = 0;      // points, negative for bold
    int Font = 0;      // 1 report line, 0 small text
    std::string Text;
};

inline std::vector<PageFileText> PageFileTexts(const std::string& file) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < file.size();) {
        std::size_t end = file.find("\r\n", at);
        if (end == std::string::npos) end = file.size();
        lines.push_back(file.substr(at, end - at));
        at = end + 2;
    }
    std::vector<PageFileText> texts;
    for (std::size_t i = 0; i < lines.size();) {
        if (lines[i].rfind("//GifPicture//", 0) == 0) {
            while (i < lines.size() && lines[i].rfind("//EndOffGifPicture//", 0) != 0) ++i;
            ++i;
            continue;
        }
        int page = 0, lineCount = 0, textCount = 0;
        if (std::sscanf(lines[i].c_str(), "%d,%d,%d", &page, &lineCount, &textCount) != 3) break;
        i += 1 + static_cast<std::size_t>(lineCount);
        for (int t = 0; t < textCount && i + 1 < lines.size(); ++t, i += 2) {
            PageFileText text;
            text.Page = page;
            std::sscanf(lines[i].c_str(), "%d,%d,%*d,%*d,%d,%d", &text.X, &text.Y, &text.Size, &text.Font);
            text.Text = lines[i + 1];
            texts.push_back(text);
        }
    }
    return texts;
}

}  // namespace testing_support
