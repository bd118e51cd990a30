#include "platform/PaintBox.h"

#include "platform/internal/Native.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

// The surface remembers what was drawn only so that it can put it on the screen; the first paint
// after a requested repaint shows the background again, as an unkept drawing would be lost.
struct TPaintBox::Surface : QWidget {
    explicit Surface(QWidget* parent) : QWidget(parent) {}

    void WipeIfRequested()
    {
        if (wipeRequested)
            drawing.fill(Qt::transparent);
        wipeRequested = false;
    }

    void paintEvent(QPaintEvent*) override
    {
        WipeIfRequested();
        QPainter(this).drawImage(0, 0, drawing);
    }

    // Kept at the screen's resolution, so that a picture drawn scaled keeps the detail that the
    // screen can show (at a scale factor of 2, twice that of the box's size in layout pixels).
    void resizeEvent(QResizeEvent*) override
    {
        const qreal ratio = devicePixelRatioF();
        drawing = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        drawing.setDevicePixelRatio(ratio);
        drawing.fill(Qt::transparent);
    }

    QImage drawing;
    bool wipeRequested = false;
};

namespace {
// Owned by its parent widget, like every control's widget.
QWidget* NewSurface(QWidget* parent) { return new TPaintBox::Surface(parent); }
}  // namespace

TPaintBox::TPaintBox(TForm& form, std::string name, const NativeWidget& parent)
    : TControl(form, std::move(name), {NewSurface(parent.widget)}), canvas_(*this)
{
}

TPaintBox::~TPaintBox() = default;

TPaintBox::Surface& TPaintBox::surface() const { return *static_cast<Surface*>(WidgetOf(*this)); }

void TPaintBox::SetVisible(bool visible)
{
    visible_ = visible;
    surface().wipeRequested = true;
    surface().update();
}

void TPaintBox::StretchDraw(const TRect& rect, const TPicture& picture)
{
    Surface& target = surface();
    target.WipeIfRequested();  // a repaint still due happens before anything new is drawn
    {
        QPainter painter(&target.drawing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()), ImageOf(picture));
    }
    target.repaint();
}
