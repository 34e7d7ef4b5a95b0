/*
 * Finds the joint under the pointer and shows its displacements on a label. ShowJointDisplacement
 * compares the pointer with the pixel positions that PlaceJointMarkers leaves in columns 0 and 1
 * of the joint table, so the markers must be placed again after a change of view. Row 0 of that
 * table is no joint: its first element holds the number of the joint being shown.
 */
#include "virmon/displacements/joint_readout.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/number_text.h"
#include "common/ogl/ogl.h"
#include "model/results/seismic_results.h"
#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"
#include "virmon/displacements/line_model.h"
#include "virmon/mainwindow/ogl_surface.h"
#include "virmon/mainwindow/zov_main.h"

namespace virmon {

namespace {

constexpr float HitDistance = 9;  // pixels
constexpr int LabelBelowPointer = 20;

// The joint count is held to the rows that exist; an empty table gives -1 rows and so 0, and the
// loops over joints do not run.
std::int32_t LastJoint() {
    const auto& table = LineModel.JointDisplacementTable;
    const double count = rt::RoundEven(model::SeismicResults.JointCount);
    const double rows = static_cast<double>(table.size()) - 1;
    return static_cast<std::int32_t>(std::max(0.0, std::min(count, rows)));
}

void SetPicked(std::int32_t joint) {
    auto& table = LineModel.JointDisplacementTable;
    if (table.empty()) table.resize(1);
    table[0][0] = static_cast<float>(joint);
}

}  // namespace

std::int32_t PickedJoint() {
    const auto& table = LineModel.JointDisplacementTable;
    return table.empty() ? 0 : static_cast<std::int32_t>(rt::RoundEven(table[0][0]));
}

std::string JointReadoutText(std::int32_t joint) {
    // The joint must be a row of the table, as no check is made here. The third value changes
    // sign: a stored 0.0025 reads as -2.5mm.
    const JointDisplacementRow& r = LineModel.JointDisplacementTable[static_cast<std::size_t>(joint)];
    const float x = 1000.0f * r[2], y = 1000.0f * r[3], z = -1000.0f * r[4];
    return rt::Str(joint) + " >>  X=" + common::FormatNum(x, "##0.0####") + "mm Y=" +
           common::FormatNum(y, "##0.0####") + "mm Z=" + common::FormatNum(z, "##0.0####") + "mm";
}

void ShowJointDisplacement(float x, float y) {
    const std::int32_t shown = PickedJoint();
    const auto& table = LineModel.JointDisplacementTable;
    std::int32_t hit = 0;
    const std::int32_t last = LastJoint();
    for (std::int32_t i = 1; i <= last; ++i) {
        const JointDisplacementRow& r = table[static_cast<std::size_t>(i)];
        // The first joint in range wins, even if a later one is nearer; a distance of exactly 9
        // pixels is a miss.
        if (common::Hypot(x - r[0], y - r[1]) < HitDistance) {
            hit = i;
            break;
        }
    }
    ZovMain* w = MainWindow();
    if (hit == 0) {
        SetPicked(0);
        if (w) {
            w->ScrLabel2.SetVisible(false);
            w->OglScr.SetMousePointer(gui::vbDefault);
        }
        return;
    }
    // While the pointer stays on one joint the label keeps its first position.
    if (hit == shown) return;
    if (w) {
        w->OglScr.SetMousePointer(gui::vbCustom);
        w->ScrLabel2.SetCaption(JointReadoutText(hit));
        w->ScrLabel2.Move(x, y + LabelBelowPointer);
        w->ScrLabel2.SetVisible(true);
    }
    SetPicked(hit);
}

void PlaceJointMarkers() {
    common::Ogl* o = OglSurface.OglEkr.get();
    if (!o) return;
    auto& table = LineModel.JointDisplacementTable;
    const std::int32_t last = LastJoint();
    for (std::int32_t i = 1; i <= last; ++i) {
        JointDisplacementRow& r = table[static_cast<std::size_t>(i)];
        float px = 0, py = 0, depth = 0;
        // The displaced place is passed in the order 5, 7, 6, not in column order.
        o->Model2VB(r[5], r[7], r[6], px, py, depth);
        r[0] = px;
        r[1] = py;
    }
}

}  // namespace virmon
