#include "platform/Graphics.h"

#include "platform/Exception.h"
#include "platform/JpegImage.h"
#include "platform/PaintBox.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <map>

namespace {

QImage Decode(const std::string& resource)
{
    QFile file(QString::fromStdString(resource));
    if (!file.open(QIODevice::ReadOnly))
        throw Exception("picture not found: " + resource);
    const QByteArray data = file.readAll();
    if (resource.ends_with(".jpg"))
        return TJPEGImage::Decode(data);
    // Icons and bitmaps go through Qt's own readers.
    QImage image = QImage::fromData(data);
    if (image.isNull())
        throw Exception("picture cannot be read: " + resource);
    return image;
}

}  // namespace

TPicture::TPicture() = default;
TPicture::~TPicture() = default;
TPicture::TPicture(const TPicture&) = default;
TPicture& TPicture::operator=(const TPicture&) = default;
TPicture::TPicture(std::shared_ptr<const QImage> image) : image_(std::move(image)) {}

TPicture TPicture::FromResource(const std::string& resource)
{
    static std::map<std::string, std::shared_ptr<const QImage>> decoded;
    auto& slot = decoded[resource];
    if (!slot)
        slot = std::make_shared<const QImage>(Decode(resource));
    return TPicture(slot);
}

void TPicture::Clear() { image_.reset(); }
bool TPicture::Empty() const { return !image_; }
int TPicture::Width() const { return image_ ? image_->width() : 0; }
int TPicture::Height() const { return image_ ? image_->height() : 0; }

const QImage& TPicture::Image() const
{
    static const QImage none;
    return image_ ? *image_ : none;
}

void TCanvas::StretchDraw(const TRect& rect, const TPicture& picture)
{
    box_.Draw([&](QPainter& painter) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()), picture.Image());
    });
}
