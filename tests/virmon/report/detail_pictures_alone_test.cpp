// The detail picture store draws a picture at its first access: each picture
// comes out the same, pixel for pixel, whichever pictures were drawn before
// it (alone, after every other picture, or after those later in the table),
// in either language.

#include <gtest/gtest.h>

#include <QImage>

#include <cstddef>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "virmon/report/detail_pictures.h"

namespace {

struct Key {
    const char* name;
    int index;
};

// Every picture of the store, in the order of its table.
const Key Pictures[] = {
    {"Picture1", 0},  {"Picture1", 2},  {"Picture1", 1},  {"Picture1", 6},  {"Picture1", 7},  {"Picture1", 5},
    {"Picture1", 8},  {"Picture1", 4},  {"Picture1", 3},  {"Picture1", 9},  {"Picture1", 10}, {"ANkusat", 6},
    {"BMP", 0},       {"BMP", 2},       {"BMP", 3},       {"BMP", 4},       {"Picture1", 36}, {"PicPUSH", 0},
    {"Picture1", 14}, {"Picture1", 34}, {"Picture1", 35}, {"Picture3", 0},  {"Picture1", 23}, {"Picture1", 24},
    {"Picture1", 17}, {"Picture1", 38}, {"Picture1", 18}, {"Picture1", 25}, {"Picture1", 15}, {"Picture1", 16},
};
constexpr std::size_t Count = std::size(Pictures);

class DetailPicturesAloneTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        common::Language = common::LanguageState{};
        common::Language.EnglishFlag = static_cast<std::uint8_t>(GetParam());
        virmon::UnloadDetailPictures();
    }
    void TearDown() override {
        virmon::UnloadDetailPictures();
        common::Language = common::LanguageState{};
    }
};

TEST_P(DetailPicturesAloneTest, APictureIsTheSameWhicheverPicturesWereDrawnBeforeIt) {
    std::vector<QImage> inOrder;
    for (const Key& k : Pictures) inOrder.push_back(virmon::DetailPicture(k.name, k.index).copy());
    virmon::UnloadDetailPictures();
    std::vector<QImage> reversed(Count);
    for (std::size_t i = Count; i-- > 0;) reversed[i] = virmon::DetailPicture(Pictures[i].name, Pictures[i].index).copy();
    for (std::size_t i = 0; i < Count; ++i) {
        const Key& k = Pictures[i];
        virmon::UnloadDetailPictures();
        const QImage& alone = virmon::DetailPicture(k.name, k.index);
        const std::string what = std::string(k.name) + "(" + std::to_string(k.index) + ")";
        ASSERT_FALSE(alone.isNull()) << what;
        EXPECT_GT(alone.width(), 16) << what;  // a stored picture, not the blank one
        EXPECT_TRUE(alone == inOrder[i]) << what << " alone differs from the table order";
        EXPECT_TRUE(reversed[i] == inOrder[i]) << what << " after the later pictures differs from the table order";
    }
}

// A note written on a stored picture stays on it when other pictures are
// drawn afterwards, and an unload brings back the picture without it.
TEST_P(DetailPicturesAloneTest, ANoteWrittenOnAPictureOutlivesTheDrawingOfOthers) {
    const QImage plain = virmon::DetailPicture("Picture1", 34).copy();
    virmon::WriteOnDetailPicture("Picture1", 34, 44, 210, 15, "0.3", 0, 10);
    const QImage noted = virmon::DetailPicture("Picture1", 34).copy();
    EXPECT_FALSE(noted == plain);
    for (const Key& k : Pictures) virmon::DetailPicture(k.name, k.index);
    EXPECT_TRUE(virmon::DetailPicture("Picture1", 34) == noted);
    virmon::UnloadDetailPictures();
    EXPECT_TRUE(virmon::DetailPicture("Picture1", 34) == plain);
}

INSTANTIATE_TEST_SUITE_P(Languages, DetailPicturesAloneTest, ::testing::Values(0, 1));

}  // namespace
