// The text-row control built with the editor's rules and with the printing
// program's: the font sizes by row height, the row highlighted at first, and
// whether a redraw keeps the highlight.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/controls/text_rows.h"
#include "platform/gui/application.h"
#include "platform/gui/form.h"

namespace {

using common::TextRowRules;
using common::TxtMenu;

class Host : public gui::Form {
public:
    Host() { SetClientSize(9000, 4000); }
};

struct Program {
    const char* name;
    TextRowRules (*rules)();
};
const Program kPrograms[] = {{"editor", common::EditorTextRowRules}, {"printer", common::PrinterTextRowRules}};

// Three rows in the blue scheme, 6975 twips wide with a 160-pixel text
// column: c = 6975 - 160 x 15 = 4575 twips (pixel 305).
std::unique_ptr<TxtMenu> MakeRows(gui::Form& host, const TextRowRules& rules) {
    auto m = std::make_unique<TxtMenu>(host, rules);
    m->Move(0, 0, 6975, 1080);
    m->SetTxWidth(160);
    m->SetColor(1);
    m->SetY_Bay(3);
    return m;
}

TEST(TextRowsByProgram, FontSizesByRowHeight) {
    // Editor: text 8 up to 17 pixels, 9 up to 19, 10 up to 22, else 12.
    // Printer: the label size (7 below 18 pixels, else 8) plus two.
    struct Case {
        int height;
        double editorText;
        double printerText;
        double label;
    };
    const Case cases[] = {{17, 8, 9, 7}, {18, 9, 10, 8}, {20, 10, 10, 8}, {23, 12, 10, 8}};
    Host host;
    for (const Program& program : kPrograms) {
        const TextRowRules rules = program.rules();
        auto m = MakeRows(host, rules);
        const bool editor = std::string(program.name) == "editor";
        for (const Case& c : cases) {
            const double text = editor ? c.editorText : c.printerText;
            EXPECT_EQ(TxtMenu::TextFontSize(rules, c.height), text) << program.name << " " << c.height;
            EXPECT_EQ(TxtMenu::LabelFontSize(c.height), c.label) << c.height;
            m->SetLHeight(c.height);
            for (int i = 0; i <= m->LastRow(); ++i) {
                EXPECT_EQ(m->Tex(i).FontSize(), text) << program.name << " " << c.height;
                EXPECT_EQ(m->Lab(i).FontSize(), c.label) << program.name << " " << c.height;
            }
        }
    }
    host.Unload();
}

TEST(TextRowsByProgram, FirstFocusedRowAndRedraw) {
    // Rows of 20 pixels: row 0's highlight box runs from (2, 1) to
    // (305 - 3, 20 - 2) pixels, so pixel (20, 10) is inside it; row 1's
    // box holds pixel (20, 30).
    struct Case {
        const char* name;
        int firstFocused;
        gui::Color row0AtStart;
        gui::Color row1AfterRedraw;
    };
    const Case cases[] = {
        {"editor", -1, 0xC56A31, 0xC56A31},    // nothing highlighted; a redraw wipes the highlight
        {"printer", 0, 0xDF9C00, 0xDF9C00},    // row 0 highlighted; a redraw draws it again
    };
    Host host;
    host.Show();
    for (std::size_t k = 0; k < 2; ++k) {
        const Case& c = cases[k];
        ASSERT_EQ(std::string(kPrograms[k].name), c.name);
        auto m = MakeRows(host, kPrograms[k].rules());
        gui::DoEvents();
        EXPECT_EQ(m->FocusedRow(), c.firstFocused) << c.name;
        EXPECT_EQ(m->Surface().GetPixel(20, 10), c.row0AtStart) << c.name;
        EXPECT_EQ(m->Tex(0).BackColor(), c.firstFocused == 0 ? 0xFFFFFF : 0xF5F4EF) << c.name;
        m->Tex(1).OnGotFocus();
        EXPECT_EQ(m->FocusedRow(), 1) << c.name;
        EXPECT_EQ(m->Surface().GetPixel(20, 30), 0xDF9C00) << c.name;
        EXPECT_EQ(m->Surface().GetPixel(20, 10), 0xC56A31) << c.name;
        m->Redraw();
        EXPECT_EQ(m->Surface().GetPixel(20, 30), c.row1AfterRedraw) << c.name;
        m.reset();
    }
    host.Unload();
}

}  // namespace
