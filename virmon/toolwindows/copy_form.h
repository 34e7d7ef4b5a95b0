#pragma once
// CopyForm: the small modeless dialog of the member rebar copy. It shows
// the source member (slab, beam or column) with one check box per bar
// group and puts the storey plan into copy mode; the plan's moves and
// clicks then preview and copy onto similar members.

#include <cstdint>
#include <memory>

#include "common/controls/left_form.h"
#include "common/controls/zov_frm.h"
#include "model/results/records.h"
#include "common/controls/but_frm.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "platform/gui/picture_box.h"
#include "virmon/toolwindows/copy_form_captions.h"

namespace virmon {

class CopyForm : public gui::Form {
public:
    CopyForm();

    common::LeftForm LeftForm1;
    gui::Label Label1;
    gui::ControlArray<gui::PictureBox> Image2;
    gui::ControlArray<gui::CheckBox> Check1;
    gui::ControlArray<gui::CheckBox> CheckYON;
    common::ZovFrm ZOVfrm1;
    gui::ListBox List1;
    gui::PictureBox Picture1;
    common::ButFrm ButFrm1;
    gui::Label Label5, Label3, Label4;
    gui::PictureBox Image1;
    common::ButFrm ButFrm2;
    gui::Label Label9, Label10, LabelX1, LabelX2, LabelY1, LabelY2;
    gui::PictureBox Image3;

    // Lays the dialog out for source kind 1 slab, 2 beam, 3 column.
    void LayOut(std::int32_t kind, std::int32_t index);
    const CopyFormLayout& Layout() const { return layout_; }
    // The mirror of a beam copy, as a click on the bent-bar picture.
    void ToggleBeamMirror();
    void ShowMirrorLabels();

protected:
    void Form_Unload(int& Cancel) override;

private:
    CopyFormLayout layout_;
};

// The source slab's design record with its empty support extras filled
// from its neighbours; the slab copy takes its bars from it.
extern model::SlabDesignRecord CopySourceSlabDesign;

// The layout of the source member from its records (kind 1 slab, 2 beam,
// 3 column; index its table entry and record number).
CopyFormLayout CopyFormLayoutOf(std::int32_t kind, std::int32_t index);

// code = kind x 100000 + index.
void ShowCopyForm(std::int32_t code);
// An open 3D view is disabled while a window placed over it (the copy
// window, the edge wall window) works on the plan, and enabled again after.
void EnableView3DBeside(bool enabled);
void UnloadCopyForm(std::int32_t argument = 0);
CopyForm* OpenCopyForm();

}  // namespace virmon
