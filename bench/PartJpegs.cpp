/*
 * Decodes the 32 built-in JPEG part pictures from Qt resources with libjpeg into packed RGB rows,
 * and copies such rows into QImages. Decode handles one picture from header to teardown;
 * DecodePartJpegs calls it for each kind and digit.
 */
#include "bench/PartJpegs.h"

#include <QResource>
#include <cstdio>  // before jpeglib.h, which uses FILE and size_t
#include <cstring>

#include <jpeglib.h>

namespace {

RgbPicture Decode(const QByteArray& data)
{
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);  // the built-in pictures are known good
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    // Set after the header is read and before decompression starts, so every picture comes out at
    // three bytes a pixel, as the stride counts on.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    RgbPicture picture{static_cast<int>(info.output_width), static_cast<int>(info.output_height), {}};
    const std::size_t stride = info.output_width * 3u;
    picture.rows.resize(stride * info.output_height);
    while (info.output_scanline < info.output_height) {
        // One scanline a call, written straight into its place; output_scanline advances with each
        // read.
        JSAMPROW row = picture.rows.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return picture;
}

}  // namespace

std::vector<RgbPicture> DecodePartJpegs()
{
    std::vector<RgbPicture> pictures;
    // Kind-major order: head pictures are 0 to 7, eye 8 to 15, and so on, the order callers index
    // by.
    for (const char* kind : {"head", "eye", "nose", "mouth"})
        for (int digit = 0; digit < 8; ++digit) {
            char name[32];
            std::snprintf(name, sizeof name, ":/parts/%s%d.jpg", kind, digit);
            pictures.push_back(Decode(QResource(name).uncompressedData()));
        }
    return pictures;
}

QImage ToImage(const RgbPicture& picture)
{
    QImage image(picture.width, picture.height, QImage::Format_RGB888);
    // QImage pads each line to four bytes, so lines are copied one at a time: width 89 gives 267
    // bytes of pixels in a 268-byte line.
    const std::size_t stride = static_cast<std::size_t>(picture.width) * 3;
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(image.scanLine(y), picture.rows.data() + stride * static_cast<std::size_t>(y), stride);
    return image;
}
