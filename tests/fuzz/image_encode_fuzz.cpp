// The palette-and-runs picture text decoder.

#include "common/picture/image_encode.h"
#include "fuzz/fuzz_support.h"
#include "platform/rt/errors.h"

ZOV_FUZZ_TARGET(image_encode) {
    common::ImageEncode coder;
    const std::string_view text = fuzz::Text(data, size);
    // The try block sits inside the loop, so a VbError at 32 bits still lets the 16-bit decode
    // run.
    for (int bits : {32, 16}) {
        try {
            coder.Str2ArrImg(text, bits);
        } catch (const rt::VbError&) {
        }
    }
}
