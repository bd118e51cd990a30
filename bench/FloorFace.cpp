/*
 * Draws random problem faces the way the game window does, but with bare Qt. The constructor
 * decodes the part pictures once; each DrawRandomFace picks a digit for each kind, lets LayoutFace
 * place the four parts, and paints them one by one into the box's kept picture, repainting after
 * each.
 */
#include "bench/FloorFace.h"

#include "game/FaceLayout.h"

#include <QPainter>

struct FloorFace::Box : QWidget {
    explicit Box(QWidget* parent) : QWidget(parent)
    {
        // The plain game window's problem panel at 48,48 plus its drawing at 24,32 gives this
        // 72,80.
        setGeometry(72, 80, 89, 89);
        drawing = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    }

    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, drawing); }

    QImage drawing;
};

FloorFace::FloorFace() : box_(new Box(this))
{
    setFixedSize(702, 482);
    for (const RgbPicture& picture : DecodePartJpegs())
        parts_.push_back(ToImage(picture));
}

void FloorFace::DrawRandomFace()
{
    std::uniform_int_distribution<int> digit(0, 7);
    std::array<const QImage*, kKindCount> face{};
    std::array<PictureSize, kKindCount> sizes{};
    for (std::size_t kind = 0; kind < kKindCount; ++kind) {
        // The index follows DecodePartJpegs' order: kind 2 with digit 5 is picture 21.
        face[kind] = &parts_[kind * 8 + static_cast<std::size_t>(digit(random_))];
        sizes[kind] = {face[kind]->width(), face[kind]->height()};
    }
    const auto places = LayoutFace(sizes);
    box_->drawing.fill(Qt::transparent);
    for (std::size_t kind = 0; kind < kKindCount; ++kind) {
        {
            QPainter painter(&box_->drawing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            const LayoutRect& place = places[kind];
            painter.drawImage(
                QRect(place.left, place.top, place.right - place.left, place.bottom - place.top),
                *face[kind]);
        }
        // repaint draws at once rather than queueing an update, so each part reaches the screen
        // inside the timed call.
        box_->repaint();
    }
}
