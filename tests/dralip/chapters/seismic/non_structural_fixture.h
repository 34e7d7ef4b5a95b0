#pragma once
// The demo project with an empty non-structural member table and the
// English texts, for the member file, chapter and dialog tests.

#include "common/helpers/language_state.h"
#include "dralip/chapters/seismic/non_structural.h"
#include "seismic_fixture.h"

namespace dralip::test {

class NonStructuralTest : public SeismicFixture {
protected:
    void SetUp() override {
        SeismicFixture::SetUp();
        seismic::NonStructural = seismic::NonStructuralState{};
        common::Language.EnglishFlag = 1;
    }
    void TearDown() override {
        seismic::NonStructural = seismic::NonStructuralState{};
        SeismicFixture::TearDown();
    }
};

}  // namespace dralip::test
