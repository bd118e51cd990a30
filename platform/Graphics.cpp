/*
 * Loads pictures built into the program and shares each one after it is first decoded. Decode
 * reads the resource, ScreenReady converts it once, and FromResource keeps the result in a
 * process-wide cache. TPicture copies share that one decoded image. TCanvas draws by handing the
 * picture to its paint box.
 */
#include "platform/Graphics.h"

#include "platform/Exception.h"
#include "platform/PaintBox.h"
#include "platform/internal/JpegImage.h"
#include "platform/internal/Native.h"

#include <QFile>
#include <QImage>
#include <map>

namespace {

QImage Decode(const std::string& resource)
{
    QFile file(QString::fromStdString(resource));
    if (!file.open(QIODevice::ReadOnly))
        throw Exception("picture not found: " + resource);
    const QByteArray data = file.readAll();
    // The suffix test is case-sensitive, so ".JPG" goes to Qt's readers.
    if (resource.ends_with(".jpg"))
        return TJPEGImage::Decode(data);
    // Icons and bitmaps go through Qt's own readers.
    QImage image = QImage::fromData(data);
    if (image.isNull())
        throw Exception("picture cannot be read: " + resource);
    return image;
}

// In the format the screen takes, converted once here rather than on every paint: the part
// pictures decode to three bytes a pixel, the screen's surfaces hold four.
QImage ScreenReady(QImage image)
{
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image;
}

}  // namespace

TPicture::TPicture() = default;
TPicture::~TPicture() = default;
TPicture::TPicture(const TPicture&) = default;
TPicture& TPicture::operator=(const TPicture&) = default;
TPicture::TPicture(std::shared_ptr<const NativeImage> image) : image_(std::move(image)) {}

TPicture TPicture::FromResource(const std::string& resource)
{
    static std::map<std::string, std::shared_ptr<const NativeImage>> decoded;
    // A failed decode throws after this line has left an empty slot, so a later load of the same
    // resource tries again.
    auto& slot = decoded[resource];
    if (!slot)
        slot = std::make_shared<const NativeImage>(NativeImage{ScreenReady(Decode(resource))});
    return TPicture(slot);
}

void TPicture::Clear() { image_.reset(); }
bool TPicture::Empty() const { return !image_; }
// An empty picture reports a size of 0 by 0.
int TPicture::Width() const { return image_ ? image_->image.width() : 0; }
int TPicture::Height() const { return image_ ? image_->image.height() : 0; }

const QImage& ImageOf(const TPicture& picture)
{
    // An empty picture yields this null image rather than a dangling reference.
    static const QImage none;
    return picture.Native() ? picture.Native()->image : none;
}

void TCanvas::StretchDraw(const TRect& rect, const TPicture& picture) { box_.StretchDraw(rect, picture); }
