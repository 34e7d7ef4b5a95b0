#pragma once
// The rebar copy tests: the beam model of the beam window tests with the
// slab, column and wall rebar files open, every box of the dialog ticked
// and nothing copied yet.

#include "model/results/result_files.h"
#include "virmon/rebarcopy/rebar_copy_preview.h"
#include "virmon/toolwindows/copy_form.h"
#include "virmon/toolwindows/toolwindow_test_support.h"

namespace toolwindow_test {

class RebarCopyFixture : public BeamToolFixture {
protected:
    using D = model::SlabDesignRecord;
    using VR = model::VerticalRebarRecord;
    void SetUp() override {
        BeamToolFixture::SetUp();
        virmon::RebarCopy = virmon::RebarCopyState{};
        boxes.Part.fill(true);
        boxes.Direction.fill(true);
        rt::Open(model::SlabResultFileNo, dir.File("P.FLO"), rt::OpenMode::Random, model::SlabResultRecord::Size);
        rt::Open(model::SlabDesignFileNo, dir.File("P.DMX"), rt::OpenMode::Random, D::Size);
        rt::Open(model::VerticalRebarFileNo, dir.File("P.SMX"), rt::OpenMode::Random, VR::Size);
        rt::Open(model::PanelRebarFileNo, dir.File("P.SWX"), rt::OpenMode::Random, VR::Size);
        for (int i = 1; i <= 4; ++i) {
            model::Model.FloorTable[i].Number = 1100 + i;
            model::Model.FloorTable[i].V2 = 14;
        }
    }
    void TearDown() override {
        for (int f : {model::SlabResultFileNo, model::SlabDesignFileNo, model::VerticalRebarFileNo, model::PanelRebarFileNo})
            rt::Close(f);
        virmon::CopySourceSlabDesign = D{};
        virmon::RebarCopy = virmon::RebarCopyState{};
        BeamToolFixture::TearDown();
    }
    // Slab pair at byte `at`: first and second value.
    static void Pair(D& r, std::size_t at, int a, int b) {
        r.Set(model::I16{at}, static_cast<std::int16_t>(a));
        r.Set(model::I16{at + 2}, static_cast<std::int16_t>(b));
    }
    virmon::CopyBoxes boxes;
};

}  // namespace toolwindow_test
