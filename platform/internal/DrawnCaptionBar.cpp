/*
 * Draws a caption bar on Wayland as a child widget across the top of each window, with a thin edge
 * around the window. FlagsFor makes the window frameless, Room gives the margins its contents must
 * leave, and Add creates the CaptionBar. The bar filters the window's events to follow its width,
 * to repaint on title, icon and activation changes, and to draw the edge each time the window
 * paints. A press outside the boxes hands the drag to the compositor; a press and release over the
 * same box closes or minimises the window.
 */
#include "platform/internal/DrawnCaptionBar.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

enum class Box { None, Close, Minimise };

// Equals the top margin given by Room, so the bar covers exactly the room the window leaves for
// it.
constexpr int kBarHeight = 30;
constexpr int kEdgeWidth = 1;

constexpr int kBoxSize = 22;
constexpr int kGap = 4;
constexpr int kIconSize = 20;

const QColor kActiveBar(0xDC, 0xDC, 0xDC);
const QColor kInactiveBar(0xF0, 0xF0, 0xF0);
const QColor kActiveText(0x20, 0x20, 0x20);
const QColor kInactiveText(0x80, 0x80, 0x80);
const QColor kEdge(0xB4, 0xB4, 0xB4);
const QColor kBoxUnderPointer(0xC4, 0xC4, 0xC4);
const QColor kCloseUnderPointer(0xD8, 0x3B, 0x3B);

class CaptionBar : public QWidget {
public:
    // Parented to the window, so Qt deletes the bar along with it.
    explicit CaptionBar(QWidget& window) : QWidget(&window), window_(window)
    {
        setObjectName(QStringLiteral("pipo-caption-bar"));
        // Needed for mouseMoveEvent to arrive with no button held, which drives the highlight of
        // the box under the pointer.
        setMouseTracking(true);
        // the window's own font is its controls'; the caption is written as desktops write theirs
        QFont font = QApplication::font();
        font.setBold(true);
        setFont(font);
        setGeometry(0, 0, window.width(), kBarHeight);
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
            case QEvent::Resize:
                resize(window_.width(), kBarHeight);
                break;
            case QEvent::Paint:  // the window's background is drawn, its own painting comes after
                DrawEdge();
                break;
            case QEvent::WindowTitleChange:
            case QEvent::WindowIconChange:
            case QEvent::ActivationChange:
                update();
                break;
            default:
                break;
        }
        // Returning false lets the window handle every event as it would without the bar.
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const bool active = window_.isActiveWindow();
        painter.fillRect(rect(), active ? kActiveBar : kInactiveBar);
        painter.setPen(kEdge);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        int left = kGap;
        const QIcon icon = window_.windowIcon();
        if (!icon.isNull()) {
            // Centred vertically: in the 30-pixel bar a 20-pixel icon starts 5 pixels down.
            icon.paint(&painter, QRect(kGap, (height() - kIconSize) / 2, kIconSize, kIconSize));
            left += kIconSize + kGap;
        }
        const std::vector<Box> boxes = Boxes();
        for (std::size_t i = 0; i < boxes.size(); ++i)
            DrawBox(painter, boxes[i], BoxRect(i), active);
        // the caption keeps two gaps clear of the leftmost box
        const int boxesLeft = width() - static_cast<int>(boxes.size()) * (kBoxSize + kGap);
        // With two boxes in a 400-pixel bar the boxes start at 348, so the caption must end by
        // 340.
        DrawCaption(painter, left, boxesLeft - 2 * kGap, active);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        pressed_ = BoxAt(event->position().toPoint());
        // A press outside every box, the caption included, lets the compositor move the window.
        if (pressed_ == Box::None && window_.windowHandle())
            window_.windowHandle()->startSystemMove();
        update();
    }

    void mouseMoveEvent(QMouseEvent* event) override { SetUnderPointer(BoxAt(event->position().toPoint())); }

    void leaveEvent(QEvent*) override { SetUnderPointer(Box::None); }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const Box pressed = std::exchange(pressed_, Box::None);
        update();
        // pressed_ is cleared on every release, and the action happens only when the release lands
        // on the box that was pressed, so sliding off a box cancels it.
        if (pressed == Box::None || BoxAt(event->position().toPoint()) != pressed)
            return;
        if (pressed == Box::Close)
            window_.close();
        else
            window_.showMinimized();
    }

private:
    void DrawEdge() const
    {
        QPainter painter(&window_);
        painter.setPen(kEdge);
        painter.drawRect(window_.rect().adjusted(0, 0, -1, -1));
    }

    // From the right: the close box, then the minimise box.
    std::vector<Box> Boxes() const
    {
        std::vector<Box> boxes;
        if (window_.windowFlags() & Qt::WindowCloseButtonHint)
            boxes.push_back(Box::Close);
        if (window_.windowFlags() & Qt::WindowMinimizeButtonHint)
            boxes.push_back(Box::Minimise);
        return boxes;
    }

    QRect BoxRect(std::size_t fromRight) const
    {
        // Each box takes its own size plus one gap from the right edge: in a 400-pixel bar box 0
        // starts at 374 and box 1 at 348, both 4 pixels from the top.
        const int x = width() - static_cast<int>(fromRight + 1) * (kBoxSize + kGap);
        return {x, (height() - kBoxSize) / 2, kBoxSize, kBoxSize};
    }

    Box BoxAt(QPoint point) const
    {
        const std::vector<Box> boxes = Boxes();
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (BoxRect(i).contains(point))
                return boxes[i];
        return Box::None;
    }

    void SetUnderPointer(Box box)
    {
        // Repaints only when the box under the pointer changes, not on every movement.
        if (std::exchange(underPointer_, box) != box)
            update();
    }

    void DrawBox(QPainter& painter, Box box, const QRect& area, bool active) const
    {
        QColor ink = active ? kActiveText : kInactiveText;
        if (box == underPointer_ || box == pressed_) {
            const QColor fill = box == Box::Close ? kCloseUnderPointer : kBoxUnderPointer;
            // A pressed box gets a darker fill than a box that is only under the pointer.
            painter.fillRect(area, box == pressed_ ? fill.darker(115) : fill);
            if (box == Box::Close)
                ink = Qt::white;
        }
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ink, 2));
        // The 7-pixel inset leaves an 8-pixel square for the cross or the minimise line.
        const QRectF mark = QRectF(area).adjusted(7, 7, -7, -7);
        if (box == Box::Close) {
            painter.drawLine(mark.topLeft(), mark.bottomRight());
            painter.drawLine(mark.bottomLeft(), mark.topRight());
        } else {
            painter.drawLine(mark.bottomLeft(), mark.bottomRight());
        }
        painter.restore();
    }

    // In the middle of the window, moved aside only as far as the icon and the boxes need.
    void DrawCaption(QPainter& painter, int left, int right, bool active) const
    {
        const QFontMetrics metrics(font());
        const QString caption = metrics.elidedText(window_.windowTitle(), Qt::ElideRight, right - left);
        const int captionWidth = metrics.horizontalAdvance(caption);
        // Centred on the whole bar, then clamped between left and right less the caption's width;
        // std::max keeps the upper bound no lower than the lower, as std::clamp requires. With
        // width 400, caption 100, left 28 and right 340, the centre 150 lies within 28 to 240 and
        // is kept.
        const int x = std::clamp((width() - captionWidth) / 2, left, std::max(left, right - captionWidth));
        painter.setPen(active ? kActiveText : kInactiveText);
        painter.drawText(QRect(x, 0, captionWidth, height()), Qt::AlignLeft | Qt::AlignVCenter, caption);
    }

    QWidget& window_;
    Box pressed_ = Box::None;
    Box underPointer_ = Box::None;
};

}  // namespace

namespace DrawnCaptionBar {

// True for any Qt platform whose name begins with wayland.
bool Drawn() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// Qt takes a customised caption bar with a minimise box for one that must have a frame.
Qt::WindowFlags FlagsFor(Qt::WindowFlags flags)
{
    return Drawn() ? (flags & ~Qt::CustomizeWindowHint) | Qt::FramelessWindowHint : flags;
}

QMargins Room() { return Drawn() ? QMargins(kEdgeWidth, kBarHeight, kEdgeWidth, kEdgeWidth) : QMargins(); }

void Add(QWidget& window) { new CaptionBar(window); }

}  // namespace DrawnCaptionBar
