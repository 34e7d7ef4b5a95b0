#pragma once
// A small frame for the member builders: X axes at 0 and 6, Y axes at 0
// and 5, storeys every 3 m, nodes 1 (0, 0) and 2 (6, 0), nothing under the
// nodes, the default colours and no drawing option, and a DXF file to
// count the faces written.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/steel_profile_state.h"
#include "model/geometry/column_outline.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "model/settings/options_file.h"
#include "support/temp_folder.h"
#include "virmon/steel/steel_part_index.h"
#include "virmon/steel/truss_lists.h"
#include "virmon/view3d/dxf_export.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/member_list_frame.h"
#include "virmon/view3d/node_foundations.h"
#include "virmon/view3d/scene_extents.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view_colours.h"

class FrameSolidsTest : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace virmon;
        model::ResetProjectModel();
        Scene = Scene3DState{};
        View3D = View3DState{};
        ViewMembers = ViewMemberTables{};
        NodeFoundations = NodeFoundationState{};
        model::PreparedMembers = model::PreparedMemberState{};
        model::SaveState = model::ProjectSaveState{};
        MemberListIds = MemberListIdTables{};
        SteelPartIndex = SteelPartIndexState{};
        TrussListIds = TrussListIdState{};
        common::WorkPolygon = common::WorkPolygonState{};
        model::ColumnOutlineSides = model::ColumnOutlineSideState{};
        SetDefaultGlColours();
        Scene.View3DOptions = 0;
        View3D.InsufficientMode = false;
        auto& m = model::Model;
        m.ColumnDivisor = m.BeamDivisor = m.SlabDivisor = 100;
        m.StoreyCount = 4;
        for (int s = 0; s <= 4; ++s) ViewMembers.StoreyLevels[s] = 3.0f * s;
        common::Axes.XAxisTable[1].Coefficient2 = 0;
        common::Axes.XAxisTable[2].Coefficient2 = 6;
        common::Axes.YAxisTable[1].Coefficient2 = 0;
        common::Axes.YAxisTable[2].Coefficient2 = 5;
        for (int n = 1; n <= 2; ++n) {
            m.NodeTable[n].Kind = 1;
            m.NodeTable[n].XAxisId = 1000 + n;
            m.NodeTable[n].YAxisId = 2001;
        }
        for (int n = 0; n <= 10001; ++n) NodeFoundations.NodeFoundationLevel[n] = 1000;
    }

    // Column `row` at node `node` of storey `storey`, 40 x 40 cm, its head
    // at its storey's level and its foot at the storey below (storeys 3 m).
    static void AddColumn(int row, int storey, int node) {
        auto& c = model::Model.ColumnTable[row];
        c.Number = storey * 100 + node;
        c.SizeX = c.SizeY = 40;
        c.V22 = 3.0f * storey;
        c.V23 = 3.0f * (storey - 1);
        model::Model.ColumnCount = std::max(model::Model.ColumnCount, row);
        model::Model.ColumnTotal = std::max(model::Model.ColumnTotal, model::Model.ColumnCount);
    }

    // Beam `row` of storey `storey` along the X line 2001 from axis 1001 to
    // 1002, `width` x `depth` cm.
    static model::BeamEntry& AddBeam(int row, int storey, int width = 30, int depth = 60) {
        auto& e = model::Model.BeamTable[row];
        e.Number = storey * 100 + row;
        e.Width = static_cast<std::int16_t>(width);
        e.Depth = static_cast<std::int16_t>(depth);
        e.LineAxis = 2001;
        e.StartAxis = 1001;
        e.EndAxis = 1002;
        model::Model.BeamCount = std::max(model::Model.BeamCount, row);
        return e;
    }

    // Steel profile row 1 of the profile table, an I-section of the given
    // sizes (mm), the only profile.
    static void OneSteelProfile(const char* name, int depth, int width, float web, float flange) {
        common::SteelProfiles = common::SteelProfileState{};
        auto& p = common::SteelProfiles.SteelProfileTable[1];
        p.ProfileName = std::string(name) + std::string(20 - std::string(name).size(), ' ');
        p.ProfileKind = 1;
        p.ProfileDepth = static_cast<std::int16_t>(depth);
        p.ProfileWidth = static_cast<std::int16_t>(width);
        p.WebThickness = web;
        p.FlangeThickness = flange;
        common::SteelProfiles.SteelProfileCount = 1;
    }

    // Starts a DXF file; Faces() ends it and counts its 3DFACEs.
    void StartDxf() {
        model::Options.DxfTextStyle = "STANDARD";
        model::Options.DxfFontFile = "";
        ASSERT_TRUE(virmon::AUTOCAD(folder.File("T.DXF")));
        virmon::Scene.DxfExportOn = 1;
    }
    int Faces() {
        virmon::EndDxfExport();
        const std::string text = folder.Read("T.DXF");
        int n = 0;
        for (std::size_t at = text.find("3DFACE"); at != std::string::npos; at = text.find("3DFACE", at + 1)) ++n;
        return n;
    }

    testing_support::TempFolder folder;
};
