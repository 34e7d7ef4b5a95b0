#pragma once
// The demo's masonry (or mixed) building started in the printing program,
// with the masonry report's tables reset.

#include <filesystem>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "../slab_beam/slab_beam_fixture.h"
#include "dralip/chapters/masonry/masonry_state.h"
#include "model/settings/options_file.h"
#include "tools/demo/demo_masonry_walls.h"

namespace dralip::test {

class MasonryFixture : public SlabBeamFixture {
protected:
    // The line of `text` after `heading` that holds `label`; empty when none.
    static std::string LineAfter(const std::string& text, const std::string& heading, const std::string& label) {
        const std::size_t table = text.find(heading);
        if (table == std::string::npos) return "";
        const std::size_t at = text.find(label, table);
        if (at == std::string::npos) return "";
        const std::size_t begin = text.rfind('\n', at) + 1;
        return text.substr(begin, text.find('\n', at) - begin);
    }
    // A part the row of `label` in the table under `table` holds.
    struct RowPart {
        const char* table;
        const char* label;
        const char* part;
    };
    static void ExpectRowParts(const std::string& text, std::initializer_list<RowPart> parts) {
        for (const RowPart& p : parts) {
            const std::string row = LineAfter(text, p.table, p.label);
            EXPECT_NE(row.find(p.part), std::string::npos) << p.table << " / " << p.label << ": " << row;
        }
    }
    virtual std::string Kind() const { return "masonry"; }
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        demo::ParseMasonryWalls(Kind(), s);
        return s;
    }
    // The project without its files of these extensions, the printing
    // program started again on what is left.
    void RestartWithout(std::initializer_list<const char*> extensions) {
        for (const char* ext : extensions) std::filesystem::remove(base + ext);
        rt::CloseAll();
        ClearChapterRegistry();
        StartProgram();
        if (HasFatalFailure()) return;
        SetDefaultChoices();
        Engine.UsablePageHeight = 285;
        masonry::Masonry = masonry::MasonryReportState{};
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        masonry::Masonry = masonry::MasonryReportState{};
    }
    void TearDown() override {
        masonry::Masonry = masonry::MasonryReportState{};
        SlabBeamFixture::TearDown();
    }
};

// On the fixture `Base`, the mixed building whose one masonry member is its
// brick column C101: an existing building with its surveyed bars, whose
// analysis wrote the second record set behind the first in ".COL", started
// again without its wall panel records (".SWL", ".SWX" and ".SW2"). The
// start-up's masonry classification gives such an existing building the
// mixed class when its bars were surveyed and the project text's value 12.6
// is 4.
template <class Base>
class ColumnsOnlyMixed : public Base {
protected:
    std::string Kind() const override { return "mixed,brickcolumn,existing"; }
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = Base::Spec();
        s.existing = true;
        s.secondVerticalRecords = true;
        s.headerValues += " 12.6=4";
        return s;
    }
    void SetUp() override {
        Base::SetUp();
        if (this->HasFatalFailure()) return;
        this->RestartWithout({".SWL", ".SWX", ".SW2"});
    }
};

}  // namespace dralip::test
