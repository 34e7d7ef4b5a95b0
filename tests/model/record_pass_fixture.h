#pragma once
// Fixture of the record pass tests: a temporary folder with the result files
// of a hand-made project opened on their fixed numbers, and every state the
// passes read or fill reset.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text_state.h"
#include "common/helpers/polygon_section_state.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "model/passes/beam_outline_trim.h"
#include "model/passes/member_preparation.h"
#include "model/settings/options_file.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/passes/seismic_pass.h"
#include "model/project/working_folder.h"
#include "model/results/seismic_results.h"

namespace model::test {

class RecordPassTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Files.CloseAll();
        ResetProjectModel();
        // The header values a read project always has (the model starts at zero).
        Model.StoreyCount = 1;
        Model.SlabDivisor = Model.BeamDivisor = Model.ColumnDivisor = 100;
        Options = OptionsState{};
        Options.Pi = 4 * std::atan(1.0);
        ResultFiles = ResultFileState{};
        SeismicResults = SeismicResultsState{};
        common::NumberText = common::NumberTextState{};
        common::Materials = common::MaterialState{};
        common::WorkPolygon = common::WorkPolygonState{};
        common::PolygonSections = common::PolygonSectionState{};
        DiaphragmBlocks = DiaphragmBlockState{};
        PreparedMembers = PreparedMemberState{};
        BuildingClass = BuildingClassState{};
        BeamTrim = BeamTrimState{};
        WorkBuffers = RecordWorkBuffers{};
        Paths = ProjectPaths{};
        Paths.ProjectBasePath = dir.File("P");
    }
    void TearDown() override { rt::Files.CloseAll(); }

    // Opens ".BEA", ".COL", ".SMX" and ".THE" (and ".SWL", ".SWX" with panels).
    void OpenFiles(bool panels = false) {
        const std::string base = Paths.ProjectBasePath;
        rt::Open(BeamFileNo, base + ".BEA", rt::OpenMode::Random, 900);
        rt::Open(ColumnFileNo, base + ".COL", rt::OpenMode::Random, 900);
        rt::Open(VerticalRebarFileNo, base + ".SMX", rt::OpenMode::Random, 300);
        rt::Open(FoundationFileNo, base + ".THE", rt::OpenMode::Random, 700);
        if (panels) {
            rt::Open(PanelFileNo, base + ".SWL", rt::OpenMode::Random, 900);
            rt::Open(PanelRebarFileNo, base + ".SWX", rt::OpenMode::Random, 300);
        }
    }
    // The seismic results file: its presence is what the passes look at.
    void WriteEarFile() { dir.Write("P.EAR", "0\r\n"); }

    static BeamRecord Beam(long n) {
        BeamRecord r;
        rt::Get(BeamFileNo, n, r);
        return r;
    }
    static VerticalMemberRecord Column(long n) {
        VerticalMemberRecord r;
        rt::Get(ColumnFileNo, n, r);
        return r;
    }
    static VerticalMemberRecord Panel(long n) {
        VerticalMemberRecord r;
        rt::Get(PanelFileNo, n, r);
        return r;
    }
    static void Put(long n, const BeamRecord& r) { rt::Put(BeamFileNo, n, r); }
    static void Put(long n, const VerticalMemberRecord& r, int file = ColumnFileNo) { rt::Put(file, n, r); }
    static void Put(long n, const FoundationRecord& r) { rt::Put(FoundationFileNo, n, r); }

    // A record full of noise, so that a byte changed by mistake shows.
    template <class R>
    static R Noise(unsigned seed) {
        R r;
        std::mt19937 gen(seed);
        for (std::size_t i = 0; i < R::size(); ++i) r.data()[i] = static_cast<std::uint8_t>(gen());
        return r;
    }
    // Bytes where two records differ.
    template <class R>
    static std::string Differences(const R& a, const R& b) {
        std::string s;
        for (std::size_t i = 0; i < R::size(); ++i)
            if (a.data()[i] != b.data()[i]) s += std::to_string(i) + " ";
        return s;
    }

    // Node k on the axes `xAxis` and `yAxis` (ids), of the given kind.
    static void Node(int k, int xAxis, int yAxis, int kind = 1, float angle = 0) {
        NodeEntry& n = Model.NodeTable[k];
        n.XAxisId = xAxis;
        n.YAxisId = yAxis;
        n.Kind = kind;
        n.Angle = angle;
        Model.NodeCount = std::max<int16_t>(Model.NodeCount, static_cast<int16_t>(k));
    }
    // Column c of storey 1 (number 100 + node) standing on `node`.
    static ColumnEntry& StoreyOneColumn(int c, int node, int sizeX, int sizeY) {
        ColumnEntry& e = Model.ColumnTable[c];
        e.Number = 100 + node;
        e.SizeX = static_cast<int16_t>(sizeX);
        e.SizeY = static_cast<int16_t>(sizeY);
        Model.ColumnCount = Model.ColumnTotal = std::max(Model.ColumnTotal, c);
        return e;
    }
    // Beam b numbered `number` on axis `line` from axis `from` to axis `to`.
    static BeamEntry& PlanBeam(int b, int number, int line, int from, int to, int width = 30) {
        BeamEntry& e = Model.BeamTable[b];
        e.Number = number;
        e.Width = static_cast<int16_t>(width);
        e.LineAxis = static_cast<int16_t>(line);
        e.StartAxis = static_cast<int16_t>(from);
        e.EndAxis = static_cast<int16_t>(to);
        Model.BeamCount = Model.BeamTotal = std::max(Model.BeamTotal, b);
        return e;
    }

    // Axis lines: X axis id 1000 + k is x = offset (slope 0), Y axis 2000 + k is y = offset.
    static void XAxis(int k, float offset, float slope = 0) {
        common::Axes.XAxisTable[k].Coefficient1 = slope;
        common::Axes.XAxisTable[k].Coefficient2 = offset;
    }
    static void YAxis(int k, float offset, float slope = 0) {
        common::Axes.YAxisTable[k].Coefficient1 = slope;
        common::Axes.YAxisTable[k].Coefficient2 = offset;
    }

    testing_support::TempFolder dir;
};

}  // namespace model::test
