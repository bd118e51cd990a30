#pragma once
// Reading back what windows and controls show and comparing it pixel by pixel. The first pixel
// that does not match is named, so a failing comparison says where to look.

#include <QImage>
#include <QPoint>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <cstdlib>
#include <optional>

#include "platform/Form.h"
#include "platform/internal/Native.h"

namespace Pixels {

// A control or window painted anew, in one format for all comparisons.
inline QImage Grab(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }
inline QImage Grab(const TControl& control) { return Grab(*WidgetOf(control)); }
inline QImage Grab(const TForm& form) { return Grab(*WidgetOf(form)); }

// What the screen shows of a control right now, without asking it to paint again.
inline QImage OnScreen(const TControl& control)
{
    const QWidget& widget = *WidgetOf(control);
    const QPoint at = widget.mapTo(widget.window(), QPoint(0, 0));
    return widget.screen()
        ->grabWindow(widget.window()->winId(), at.x(), at.y(), widget.width(), widget.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

inline QImage Filled(QSize size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The first pixel, row by row, for which the test holds.
template <class Test>
std::optional<QPoint> Find(const QImage& image, Test test)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixelColor(x, y), QPoint(x, y)))
                return QPoint(x, y);
    return std::nullopt;
}

// How far apart two colours are, the largest difference of a colour channel.
inline int Distance(const QColor& a, const QColor& b)
{
    return std::max(
        {std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

// Empty when the images are alike, every channel within the tolerance (smooth scaling may round
// differently); otherwise their sizes or the first pixel that differs.
inline QString FirstDifference(const QImage& actual, const QImage& expected, int tolerance = 0)
{
    if (actual.size() != expected.size())
        return QString("size %1 x %2, not %3 x %4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    const auto differs = [&](const QColor& colour, QPoint at) {
        return Distance(colour, expected.pixelColor(at)) > tolerance;
    };
    const auto at = Find(actual, differs);
    return at ? QString("pixel %1,%2").arg(at->x()).arg(at->y()) : QString();
}

// Empty when the area of the image is all of one colour; otherwise the first pixel that is not.
inline QString FirstNotOf(const QImage& image, const QColor& colour, const QRect& area)
{
    return FirstDifference(image.copy(area), Filled(area.size(), colour));
}
inline QString FirstNotOf(const QImage& image, const QColor& colour)
{
    return FirstNotOf(image, colour, image.rect());
}

// Whether some pixel is close to the colour, as text drawn antialiased in that colour has.
inline bool AnyNear(const QImage& image, const QColor& colour, int tolerance)
{
    return Find(image, [&](const QColor& pixel, QPoint) { return Distance(pixel, colour) <= tolerance; })
        .has_value();
}

}  // namespace Pixels
