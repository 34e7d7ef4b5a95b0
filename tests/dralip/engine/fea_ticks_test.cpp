// The finite-element pictures ticked in the selection dialog stay ticked
// when the dialog is activated again (after another window had the focus),
// on the demo project.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

#include "../print_fixture.h"
#include "dralip/chapters/fea/fea_chapters.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/selection_dialog.h"

namespace dralip::test {
namespace {

class FeaTicksTest : public PrintFixture {
protected:
    void TearDown() override {
        if (SelectionDialog().Loaded()) SelectionDialog().Unload();
        PrintFixture::TearDown();
    }
    // The window system may hand the activation back late on a busy machine:
    // wait until the window is the active one before the test goes on.
    static void Activate(QWidget& w) {
        QApplication::setActiveWindow(&w);
        QElapsedTimer t;
        t.start();
        while (QApplication::activeWindow() != &w && t.elapsed() < 5000) {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            QApplication::setActiveWindow(&w);
        }
        QApplication::processEvents();
    }
};

TEST_F(FeaTicksTest, TheTickedPicturesOutliveAnotherActivation) {
    for (int n : {1, 2}) ASSERT_TRUE(QImage(60, 40, QImage::Format_RGB32).save(QString::fromStdString(fea::SavedPicturePath(n)), "BMP"));
    PRNSEC& d = SelectionDialog();
    d.Load();
    d.Show();
    Activate(d);
    ASSERT_EQ(d.FeaList.ListCount(), 2);
    d.FeaList.SetSelected(1, true);
    // Another window, then the dialog again: the activation only shows the
    // page bottom space, which changed meanwhile.
    QWidget other;
    other.show();
    Activate(other);
    Engine.PageBottomSpace = 7;
    Activate(d);
    EXPECT_EQ(d.PageBottom.Text(), "7");
    ASSERT_EQ(d.FeaList.ListCount(), 2);
    EXPECT_FALSE(d.FeaList.Selected(0));
    EXPECT_TRUE(d.FeaList.Selected(1));
    d.StoreChoices();
    EXPECT_EQ(Choices.FeaPictures, std::vector<int>{2});
}

}  // namespace
}  // namespace dralip::test
