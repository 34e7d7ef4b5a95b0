#pragma once
// Where the seismic report puts its lines: the main window's report list, or
// a plain list of lines for tests and golden files.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace common {
class ZovList;
}

namespace virmon {

class ReportLines {
public:
    virtual ~ReportLines() = default;
    // One report line; colour 0 is none, 1 the title box, 12 a heading, 4 a warning.
    virtual void AddItem(std::string_view text, int colour = 0) = 0;
    virtual void Clear() = 0;
    virtual void SetCaption(std::string_view) {}
    virtual void Finish() {}  // after the last line: one refresh
};

// Lines kept in memory.
class ReportLineList : public ReportLines {
public:
    void AddItem(std::string_view text, int colour = 0) override { lines.emplace_back(std::string(text), colour); }
    void Clear() override { lines.clear(); }
    void SetCaption(std::string_view c) override { caption = c; }
    // The lines joined with CR LF, the colour as "[c] " before a coloured line.
    std::string Text() const;
    std::vector<std::pair<std::string, int>> lines;
    std::string caption;
};

// The main window's report list.
class ZovListLines : public ReportLines {
public:
    explicit ZovListLines(common::ZovList& list) : list_(list) {}
    void AddItem(std::string_view text, int colour = 0) override;
    void Clear() override;
    void SetCaption(std::string_view caption) override;
    void Finish() override;

private:
    common::ZovList& list_;
};

}  // namespace virmon
