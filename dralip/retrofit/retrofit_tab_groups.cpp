// The two groups of the performance and retrofit tab: the risk group and
// the nonlinear group, as the dialog is designed.

#include <string>

#include "dralip/engine/print_state.h"
#include "dralip/engine/selection_dialog.h"
#include "dralip/retrofit/retrofit_tab_layout.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"

namespace dralip::retrofit {

namespace {

// A control with its Turkish caption and its English one in the tag.
void Captions(gui::Control& c, const char* turkish, const char* english) {
    c.SetCaption(turkish);
    c.SetTag(english);
}

void Place(gui::Control& c, gui::Frame& group, double left, double top, double width, double height) {
    c.SetContainer(group);
    c.Move(left, top, width, height);
    c.SetFontSize(7);
}

}  // namespace

void MakeRetrofitGroups(PRNSEC& d) {
    gui::Frame& page = d.TabPage[4];
    // The risk group under the first column of boxes.
    d.Frame5.SetContainer(page);
    d.Frame5.Move(120, 2400, 6200, 1560);
    d.Frame5.SetFontSize(7);
    const int riskBoxes[] = {1, 6, 8, 13};
    for (int k = 0; k < 4; ++k) Place(d.Check4[riskBoxes[k]], d.Frame5, 120, 240 + 300 * k, 4600, 285);
    for (int i = 0; i <= 1; ++i) {
        gui::OptionButton& o = d.Option5.At(i, d.Frame5);
        Place(o, d.Frame5, 4760, 240 + 300 * i, 1380, 270);
        Captions(o, i == 0 ? "DOC FORMAT" : "RTF FORMAT", i == 0 ? "DOC FORMAT" : "RTF FORMAT");
    }
    // The survey storey of the 2019 forms under the format buttons.
    Place(d.Label13, d.Frame5, 4760, 870, 1380, 240);
    Captions(d.Label13, "INCELEME KATI ", "SURVEY STORY");
    Place(d.RBTY1, d.Frame5, 4760, 1110, 800, 300);
    d.RBTY1.SetText("1");
    d.Label13.SetVisible(false);
    d.RBTY1.SetVisible(false);
    d.Option5.Bind([](gui::OptionButton& b, int i) {
        b.OnClick = [i] {
            Engine.RiskFormFormat = i;
            rt::SaveSetting(model::SettingsApp, "DRALIP", "RBTF_WordOps", std::to_string(i));
        };
    });
    // The nonlinear group under the second column, hidden as designed.
    d.Frame11.SetContainer(page);
    d.Frame11.Move(6440, 2400, 5900, 1260);
    d.Frame11.SetFontSize(7);
    Place(d.LabelGucPer, d.Frame11, 120, 240, 5600, 270);
    Captions(d.LabelGucPer, "Nonlineer plastik mafsal donme performansi", "Nonlinear Plastic hinge rotating performance");
    Place(d.Check4[4], d.Frame11, 120, 540, 5600, 285);
    d.Frame11.SetVisible(false);
}

}  // namespace dralip::retrofit
