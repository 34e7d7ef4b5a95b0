// The picture-as-text decoder.

#include "common/picture/picture_text.h"
#include "fuzz/fuzz_support.h"
#include "platform/rt/errors.h"

ZOV_FUZZ_TARGET(picture_text) {
    common::PictureCoder coder;
    const std::string_view text = fuzz::Text(data, size);
    try {
        coder.TextToBits(text, 32);
    } catch (const rt::VbError&) {
    }
    // A second try block, so the 16-bit decode runs on the same coder even when the 32-bit one
    // raised an error.
    try {
        coder.TextToBits(text, 16);
    } catch (const rt::VbError&) {
    }
}
