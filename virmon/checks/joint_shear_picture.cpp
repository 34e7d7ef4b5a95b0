// The frames of the joint animation that the main window's timer steps.

#include "virmon/checks/joint_shear_check.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/report/detail_pictures.h"

namespace virmon {

void PaintJointPicture(std::int32_t frame) {
    ZovMain* w = MainWindow();
    if (!w || frame < 0 || frame > 6) return;
    w->EKR[1].Surface().PaintPicture(DetailPicture("ANkusat", frame), 640, 480);
    w->EKR[1].Refresh();
}

}  // namespace virmon
