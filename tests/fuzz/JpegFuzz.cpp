// libFuzzer target for the JPEG decoder of the built-in pictures: whatever the bytes, decoding
// gives a picture or an Exception, never a crash, a hang, a leak or undefined behaviour.

#include "platform/Exception.h"
#include "platform/internal/JpegImage.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const QImage image = TJPEGImage::Decode(bytes);
        if (image.isNull() || image.width() <= 0 || image.height() <= 0)
            __builtin_trap();  // a decoded picture always has pixels
    } catch (const Exception&) {
    }
    return 0;
}
