#include "platform/internal/JpegImage.h"

#include "platform/Exception.h"

#include <jpeglib.h>
#include <csetjmp>
#include <cstdio>

namespace {

constexpr int kLargestPicture = 4096;  // the built-in pictures are far smaller; refuse absurd headers

// libjpeg's default error handler ends the process. This one jumps back into DecodeInto,
// which turns the error into an exception once libjpeg's C frames are left behind.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf resume;
    char message[JMSG_LENGTH_MAX];
};

void OnError(j_common_ptr info)
{
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    info->err->format_message(info, errors->message);
    std::longjmp(errors->resume, 1);
}

// A warning means damaged data (libjpeg would fill the rest with grey): a built-in picture
// either decodes cleanly or not at all.
void OnMessage(j_common_ptr info, int level)
{
    if (level < 0)
        OnError(info);
}

bool Fail(jpeg_decompress_struct& info, ErrorManager& errors, const char* message)
{
    std::snprintf(errors.message, sizeof errors.message, "%s", message);
    jpeg_destroy_decompress(&info);
    return false;
}

// Only plain C objects live in this frame (the image belongs to the caller), so the long
// jump skips no destructor.
bool DecodeInto(const QByteArray& data, QImage& image, ErrorManager& errors)
{
    jpeg_decompress_struct info;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnError;
    errors.base.emit_message = OnMessage;
    if (setjmp(errors.resume)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    if (info.image_width > kLargestPicture || info.image_height > kLargestPicture)
        return Fail(info, errors, "unreasonable picture size");
    jpeg_start_decompress(&info);
    image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                   QImage::Format_RGB888);
    if (image.isNull())
        return Fail(info, errors, "out of memory");
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

QImage TJPEGImage::Decode(const QByteArray& data)
{
    if (data.isEmpty())
        throw Exception("JPEG picture: no data");
    ErrorManager errors{};
    QImage image;
    if (!DecodeInto(data, image, errors))
        throw Exception(std::string("JPEG picture: ") + errors.message);
    return image;
}
