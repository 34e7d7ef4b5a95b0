#pragma once
// Fixtures of the project tests: a temporary program and data folder, and a
// small hand-made project text with every section filled.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/helpers/axis_state.h"
#include "common/helpers/materials_state.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "model/project/project_model.h"
#include "model/project/startup_log.h"
#include "model/settings/viewer_settings.h"
#include "model/project/working_folder.h"
#include "support/environment.h"

namespace model::test {

using testing_support::ReadFile;
using testing_support::WriteFile;

// Lines joined with CR LF (and a CR LF after the last).
inline std::string Lines(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\r\n";
    return s;
}

// "first,first+1,...": n values counting up from `first`.
inline std::string Counting(int n, int first) {
    std::string s;
    for (int k = 0; k < n; ++k) s += (k ? "," : "") + std::to_string(first + k);
    return s;
}

inline std::string Zeros(int n) {
    std::string s;
    for (int k = 0; k < n; ++k) s += k ? ",0" : "0";
    return s;
}

// Values per line of the options file (lines 1..36).
inline constexpr int OptionCounts[37] = {0, 1, 7,  5,  5,  5,  7,  10, 10, 11, 11, 12, 15, 12, 10, 7, 8, 12, 1,
                                         1, 6, 5,  8,  8,  8,  8,  8,  13, 10, 10, 10, 10, 10, 10, 10, 10, 10};

// An options file: every value 0 unless `set` gives option L.k, lines 1 to
// `lastLine`; lines 18 and 19 are texts.
inline std::string OptionsText(const std::map<std::pair<int, int>, std::string>& set, int lastLine = 36,
                               const std::string& version = "Ver14.02") {
    std::string t = version + "\r\n";
    for (int line = 2; line <= lastLine; ++line) {
        if (line == 18 || line == 19) {
            t += line == 18 ? "STANDARD\r\n" : "ROMANS.SHX\r\n";
            continue;
        }
        for (int k = 1; k <= OptionCounts[line]; ++k) {
            auto it = set.find({line, k});
            t += (k > 1 ? "," : "") + (it == set.end() ? std::string("0") : it->second);
        }
        t += "\r\n";
    }
    return t;
}

// A fresh program folder, data folder and settings store for each test, and
// every state the project readers touch reset.
class ProjectFolders : public ::testing::Test {
protected:
    void SetUp() override {
        root_.SubFolder("prog");
        root_.SubFolder("data");
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", root_.SubFolder("settings").c_str());
        rt::Files.CloseAll();
        ResetProjectModel();
        Options = OptionsState{};
        OptionsCallbacks = OptionsHooks{};
        CodeTables = CodeTableState{};
        Settings = ViewerSettings{};
        common::Materials = common::MaterialState{};
        ClearStartupLog();
        Paths = ProjectPaths{};
        Paths.ProgramFolder = Prog();
        Paths.DataFolder = Data();
    }
    void TearDown() override { rt::Files.CloseAll(); }
    std::string Prog() const { return root_.File("prog"); }
    std::string Data() const { return root_.File("data"); }
    testing_support::TempFolder root_;
};

// The hand-made project: two storeys, two X and two Y axes, four nodes, one
// floor, two beams, a slab beam, two columns, an external load, a polygon
// column with its outline, every foundation list, walls, openings, piles,
// ground points, one of each steel item, a time-history record and case, two
// linked projects and two note lines. Each list entry holds its value
// positions (V2 is 2, V3 is 3 ...) where the field allows.
struct SampleProject {
    std::vector<std::string> head;
    std::vector<std::pair<std::string, std::vector<std::string>>> sections;

    std::vector<std::string>& Section(const std::string& marker) {
        for (auto& s : sections)
            if (s.first.find(marker) != std::string::npos) return s.second;
        throw std::runtime_error("no section " + marker);
    }
    // The text, ending right before the section whose marker contains `stopAt`.
    std::string Text(const std::string& stopAt = "") const {
        std::string t = Lines(head);
        for (const auto& s : sections) {
            if (!stopAt.empty() && s.first.find(stopAt) != std::string::npos) break;
            t += s.first + "\r\n" + Lines(s.second);
        }
        return t;
    }
};

// The text of `p` with a blank line and a line of blanks before every
// section marker and two blank lines at the end.
inline std::string WithBlankLines(const SampleProject& p) {
    std::string t = Lines(p.head);
    for (const auto& s : p.sections) t += "\r\n   \r\n" + s.first + "\r\n" + Lines(s.second);
    return t + "\r\n\r\n";
}

inline SampleProject MakeSampleProject() {
    SampleProject p;
    p.head = {
        "MELVORA VER.14.1",
        "remark, with, commas",
        "THE TITLE",
        "2,4,0.4,0.25,4,1,0.15,0.6,0.3",
        "2,2,100,1000,100,1,1.5",
        "3,3,3,3,3,3,3,3",
        "0.5,1000,20,5,0.8,1,0",
        "1,1,0,1",
        "1,2,3,1,0.01,5,7,8",
        "1,2.5,0,4,0,6,0.9,35070040",
        "1,2,3,4,5,6,7,9,0,10",
        "15,2,1.8,30,5,0,1,0,1,9.5",
        "1,2,3,4,5,6,7,8,9,10",
        "1,0.8,0.4,0.3,0.2,23,39.9,32.8,0.6,0.25",
        "1,0.5,0.2,0.7,0.3,6,7,8,9,10",
        "1,2,3,1530,0,0,0,0,0,0",
    };
    std::vector<std::string> masonry;
    for (int r = 1; r <= 5; ++r) masonry.push_back(Counting(3, 10 * r + 1));
    for (int r = 1; r <= 5; ++r) masonry.push_back(Counting(3, 100 * r + 1));
    std::vector<std::string> materials = {"250,3,300000,0,0,0", "300,4,310000,0,4,2"};
    materials.insert(materials.end(), masonry.begin(), masonry.end());
    p.sections = {
        {"/Materials/ /", materials},
        {"/Symmetri/", {"1,0"}},
        {"/Spectra/", {"SPEC FILE.TXT"}},
        {"/Wind parameters/", {"1.5,2.5,1,2,3,4,5,6,7,8,9,10"}},
        {"/Story/", {"Z", "ZEMIN", "0,0,0,0", "1", "K1", "3,1,0.5,0.25", "2", "K2", "6,2,0,0"}},
        {"/Axis data/     &axis remark",
         {"0.00001,0,4,5,0", "0,5,14,15,0", "0,0,0,0,0", "0,6,0,0,0"}},
        {"/Circle Axis/", {"1.5,2.5,3.5"}},
        {"/Column axis data/  node remark",
         {"1,1,1,0,0,0,0,0,0,0,0,0", "1,1002,2001,10,20,0,45,0,0,0,0,0", "3,1001,2002,0,0,0,0,0,0,0,0,0",
          "1,2002,1002,0,0,0,0,0,0,0,0,0"}},
        {"/Floors Data/",
         {"101," + Counting(22, 2), Counting(5, 24), Counting(12, 29), Zeros(23), Zeros(5), Zeros(12)}},
        {"/Floors Continuous/", {"5", "  D1 STRIP", "6", "d2 strip"}},
        {"/Beams Data/",
         {"1001," + Counting(17, 2), Counting(10, 19), Counting(12, 29), Counting(11, 41),
          "2001," + Counting(17, 2), Counting(10, 19), Counting(12, 29), Counting(11, 41), Zeros(28), Zeros(12),
          Zeros(11)}},
        {"/Slabs Data/", {"1005," + Counting(10, 2), Counting(6, 12), Zeros(11), Zeros(6)}},
        {"/Columns Data/",
         {"101," + Counting(7, 2), Counting(7, 9), Counting(10, 16), Counting(11, 26), "202," + Counting(7, 2),
          "0,10,0,0,0,0,0", Zeros(10), Zeros(11), Zeros(8), Zeros(7), Zeros(10), Zeros(11)}},
        {"/External loads/ load remark", {"101,2,5,4,5,6,7,3", Zeros(8)}},
        {"/Polygon columns/", {"103,103,3,4,5,6,7,8", Counting(12, 9), Zeros(8), Zeros(12)}},
        {"/Polygon section/", {"0,0,103", "1,0,103", "1,1,103", "0,1,103", "0,0,0"}},
        {"/Soil story loads/", {"1,2,3,4", "0,0,0,0"}},
        {"/Continuous foundations/", {"  CF1", Counting(16, 1), Counting(8, 17), "", Zeros(16), Zeros(8)}},
        {"/Single footings/", {"SF1", Counting(8, 1), Counting(7, 9), "", Zeros(8), Zeros(7)}},
        {"/Tie beams/", {"TB1", Counting(8, 1), "", Zeros(8)}},
        {"/Slab foundations/", {"RF1", Counting(11, 1), Counting(9, 12), "", Zeros(11), Zeros(9)}},
        {"/Walls/", {Counting(18, 1), Zeros(18)}},
        {"/Windows/", {Counting(7, 1), Zeros(7)}},
        {"/Piles/", {Counting(9, 1), Zeros(9)}},
        {"/Ground Location/", {"1,10,20,1.5", "1,30,40,2.5", "0,0,0,0"}},
        {"/Steel Construction/",
         {"1,1,1,1,1,1,0,0,0,0,0,0",
          // member
          "HEA200", Counting(8, 1), Counting(12, 9),
          // item
          "1,2,3,4,5,6,7,8,9,10.5,11.5,12",
          // group with two parts
          "1,2,3,4", "1,2,3", "4,5,6",
          // frame: one section, one joint
          "FRAME1", "FRAME1B", "1,1,3,4,5,6,7,8,9,10,11,12,13", "14,15,16,17,0,19,20,21,22",
          "23,24,3.2,26,27,28", Counting(9, 29), "SEC", "SECB", Counting(9, 1), Counting(10, 10),
          "1,2,3,4,5,6,1,8,9", "1,2,3,4", "1,2",
          // shell: two values, one row C, one row D
          "SHELL1", "2,2,3,4,5,6,7,8,9,10,11", "12,13,14,15,16,0,18,19,20,21,22",
          "23,24,25,26,27,28,1,1,31,32", "33,34,6.1,36,37,38,39,40,41,42,43,44",
          "45,46,47,48,49,50,51,52,53,54,55,56", "1.5, 2.25", "1,2,3,4", "5,6,7,8", "9,10,11,12", "2", "1,2",
          "3,4",
          // detail with one row
          "1,2,1,4,5,6,7,8,9,10,11", Counting(12, 12), Counting(14, 24), Counting(12, 1), Counting(4, 13),
          Counting(4, 17), "1", "5,6"}},
        {"/Time History/", {"1,1,3,4,5", "EQ1", "3,0.01", "0.1", "0.2", "0.3", "CASE1", "1,2.5,3.5,4.5"}},
        {"/Multi Project/", {"OTHER.ZO4", "1,\"abc\"", "SECOND.ZO4", "2,3"}},
        {"/Notes/", {"note one", "note two", "/EndNotes/"}},
    };
    return p;
}

}  // namespace model::test
