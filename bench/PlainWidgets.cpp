/*
 * Builds the pieces the plain-Qt windows are made of: fonts chosen by family and pixel height,
 * labels placed at fixed coordinates and sized to their text or picture, panels that paint their
 * own border and bevels from the application palette, and a widget that shows an image it holds.
 * No layouts are used; every widget takes its place from the caller.
 */
#include "bench/PlainWidgets.h"

#include <QApplication>
#include <QPainter>

QFont PlainFont(int pixels, bool bold, bool fixedPitch)
{
    // The fixed-pitch family is used only when asked for; a pixel size keeps the height the same
    // whatever the screen's resolution.
    QFont font(fixedPitch ? "IPAGothic" : "IPAPGothic");
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QLabel* TextLabel(QWidget* parent, const char* text, const QFont& font, int left, int top)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(font);
    label->move(left, top);
    // Called after the font is set, so the size follows the text in that font.
    label->adjustSize();
    return label;
}

QLabel* PictureLabel(QWidget* parent, const QPixmap& picture, int left, int top)
{
    auto* label = new QLabel(parent);
    label->setPixmap(picture);
    // Sized to the picture itself, so the label covers exactly its pixels.
    label->setGeometry(left, top, picture.width(), picture.height());
    return label;
}

BevelPanel::BevelPanel(QWidget* parent, const QRect& place, const Look& look) : QWidget(parent), look_(look)
{
    setGeometry(place);
}

namespace {

void DrawRaisedBevel(QPainter& painter, QRect& area, int width)
{
    const QColor light = QApplication::palette().color(QPalette::Light);
    const QColor dark = QApplication::palette().color(QPalette::Dark);
    for (int i = 0; i < width; ++i) {
        painter.setPen(light);
        painter.drawLine(area.topLeft(), area.topRight());
        painter.drawLine(area.topLeft(), area.bottomLeft());
        painter.setPen(dark);
        painter.drawLine(area.bottomLeft(), area.bottomRight());
        painter.drawLine(area.topRight(), area.bottomRight());
        // Each pass shrinks the area by one pixel on every side, so the frames nest inward and the
        // area is left as the space inside them.
        area.adjust(1, 1, -1, -1);
    }
}

}  // namespace

void BevelPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), look_.color);
    QRect area = rect();
    if (look_.singleBorder) {
        painter.setPen(Qt::black);
        // drawRect includes the right and bottom edges, so the rectangle is shrunk by one to stay
        // inside the widget.
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        area.adjust(1, 1, -1, -1);
    }
    DrawRaisedBevel(painter, area, look_.bevelWidth);
    // Starts where the outer bevel ended; bevelWidth 2 with both bevels takes four pixels from
    // each side, five with the single border.
    if (look_.innerBevel)
        DrawRaisedBevel(painter, area, look_.bevelWidth);
}

KeptDrawing::KeptDrawing(QWidget* parent, const QRect& place)
    : QWidget(parent), drawing_(place.size(), QImage::Format_ARGB32_Premultiplied)
{
    setGeometry(place);
    // Starts transparent, so the parent shows through until something is drawn.
    drawing_.fill(Qt::transparent);
}

void KeptDrawing::paintEvent(QPaintEvent*) { QPainter(this).drawImage(0, 0, drawing_); }
