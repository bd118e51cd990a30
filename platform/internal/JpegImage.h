#pragma once
// Decoding of the built-in JPEG part pictures with libjpeg.

#include <QByteArray>
#include <QImage>

namespace TJPEGImage {
// Throws Exception when the data is not a decodable JPEG; never exits the process.
QImage Decode(const QByteArray& data);
}  // namespace TJPEGImage
