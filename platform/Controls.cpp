/*
 * Wraps Qt widgets in the program's controls: each control keeps its widget in a NativeWidget and
 * is entered in a registry from widget to control, which the drag and event code use to find the
 * control behind a widget. Buttons turn Qt's clicked signal into Click or Press, and every handler
 * runs through Application->HandleEvent. Images and panels use widgets of their own that paint
 * from the control's state and pass double clicks back. Hiding or disabling a control first has
 * its form move the focus off it, and colours reach the widgets through shared palettes.
 */
#include "platform/Controls.h"

#include "platform/Application.h"
#include "platform/AutoDrag.h"
#include "platform/internal/Native.h"
#include "platform/internal/QtBridge.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <unordered_map>
#include <vector>

namespace {

// Filled by each control's constructor and emptied by its destructor, so a widget maps to a live
// control.
std::unordered_map<const QWidget*, TControl*>& Registry()
{
    static std::unordered_map<const QWidget*, TControl*> controls;
    return controls;
}

// A push button also answers Enter while it has the focus, as desktop buttons do.
class ButtonWidget : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Any other key, Space included, keeps the button's usual handling.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            click();
        else
            QPushButton::keyPressEvent(event);
    }
};

class ImageWidget : public QWidget {
public:
    ImageWidget(TImage& control, QWidget* parent) : QWidget(parent), control_(control) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (control_.Picture().Empty())
            return;  // an empty picture shows whatever lies beneath
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);  // scaled smoothly on a HiDPI screen
        // Drawn at the widget's origin at the picture's own size; a widget larger than the picture
        // leaves the rest unpainted.
        painter.drawImage(0, 0, ImageOf(control_.Picture()));
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            control_.DblClick();
    }

private:
    TImage& control_;
};

// The outermost pixel-wide ring of the area, the bottom and right edges over the top and left
// ones at the corners. Filled rather than drawn with a pen, whose one-pixel line lies half a
// pixel inside and, on a scaled screen, leaves the screen's outermost pixels unpainted.
void FillEdges(QPainter& painter, const QRect& area, const QColor& topLeft, const QColor& bottomRight)
{
    painter.fillRect(QRect(area.left(), area.top(), area.width(), 1), topLeft);
    painter.fillRect(QRect(area.left(), area.top(), 1, area.height()), topLeft);
    // The bottom and right fills come last, so their colour wins at the two corners they share
    // with the top and left.
    painter.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), bottomRight);
    painter.fillRect(QRect(area.right(), area.top(), 1, area.height()), bottomRight);
}

// Shrinks area in place by one pixel per ring, so a following bevel or caption lies inside; e.g. a
// 100 by 50 area with width 2 ends as 96 by 46.
void DrawBevel(QPainter& painter, QRect& area, TBevelCut cut, int width)
{
    if (cut == TBevelCut::bvNone)
        return;
    const QColor light = QApplication::palette().color(QPalette::Light);
    const QColor dark = QApplication::palette().color(QPalette::Dark);
    // A raised cut is light at the top and left, a lowered one dark there.
    const QColor topLeft = cut == TBevelCut::bvRaised ? light : dark;
    const QColor bottomRight = cut == TBevelCut::bvRaised ? dark : light;
    for (int i = 0; i < width; ++i) {
        FillEdges(painter, area, topLeft, bottomRight);
        area.adjust(1, 1, -1, -1);
    }
}

class PanelWidget : public QWidget {
public:
    PanelWidget(TPanel& control, QWidget* parent) : QWidget(parent), control_(control) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        const TPanel::Look& look = control_.Appearance();
        QPainter painter(this);
        // The whole face is filled first; borders and bevels are painted over it from the outside
        // in.
        painter.fillRect(rect(), ToQColor(look.color));
        QRect area = rect();
        if (look.border == TBorderStyle::bsSingle) {
            // The single border takes the outermost pixel and pushes the bevels one pixel in.
            FillEdges(painter, area, Qt::black, Qt::black);
            area.adjust(1, 1, -1, -1);
        }
        DrawBevel(painter, area, look.outer, look.bevelWidth);
        DrawBevel(painter, area, look.inner, look.bevelWidth);
        if (!look.caption.empty()) {
            painter.setPen(ToQColor(control_.Font().Color));
            // The caption is centred in what the border and bevels leave over.
            painter.drawText(area, Qt::AlignCenter, ToQString(look.caption));
        }
    }

private:
    TPanel& control_;
};

// The style caches its drawings of a control under the identity of the control's palette, and
// every palette set on a widget is a new identity: a control coloured on each visit of a window
// would add its drawings to the cache anew each time. So colours come from one palette per
// distinct look, shared by all controls that look alike. With every role given, a widget takes
// that palette as it is instead of resolving it into a new one against its parent's.
QPalette SharedPalette(QPalette look)
{
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colorGroup = static_cast<QPalette::ColorGroup>(group);
            const auto colorRole = static_cast<QPalette::ColorRole>(role);
            // Setting each brush to itself keeps the colours but marks every role as given.
            look.setBrush(colorGroup, colorRole, look.brush(colorGroup, colorRole));
        }
    // Grows by one entry per distinct look and is searched one by one; entries are never removed.
    static std::vector<QPalette> looks;
    for (const QPalette& shared : looks)
        if (shared == look)
            return shared;
    looks.push_back(look);
    return look;
}

}  // namespace

TControl::TControl(TForm& form, std::string name, const NativeWidget& widget)
    : form_(form), name_(std::move(name)), native_(std::make_unique<NativeWidget>(widget))
{
    Registry()[native_->widget] = this;
}

TControl::~TControl() { Registry().erase(native_->widget); }

QWidget* WidgetOf(const TControl& control) { return control.Native().widget; }

// Climbs from the widget through its parents to the first registered one; nullptr when none is.
TControl* ControlOf(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        auto found = Registry().find(widget);
        if (found != Registry().end())
            return found->second;
    }
    return nullptr;
}

int TControl::Left() const { return WidgetOf(*this)->x(); }
int TControl::Top() const { return WidgetOf(*this)->y(); }
int TControl::Width() const { return WidgetOf(*this)->width(); }
int TControl::Height() const { return WidgetOf(*this)->height(); }

void TControl::SetBounds(int left, int top, int width, int height)
{
    WidgetOf(*this)->setGeometry(left, top, width, height);
}

void TControl::SetVisible(bool visible)
{
    // The focus is moved before the widget hides, while the form can still tell which control
    // holds it.
    if (!visible)
        form_.MoveFocusOff(*this);
    visible_ = visible;
    WidgetOf(*this)->setVisible(visible);
}

// Qt sets this attribute only on a widget disabled itself, so a control inside a disabled parent
// still reads as enabled.
bool TControl::Enabled() const { return !WidgetOf(*this)->testAttribute(Qt::WA_ForceDisabled); }
void TControl::SetEnabled(bool enabled)
{
    if (!enabled)
        form_.MoveFocusOff(*this);
    WidgetOf(*this)->setEnabled(enabled);
}

void TControl::SetFont(const TFont& font)
{
    // Kept so that Font(), its colour included, gives back what was set; the panel paints its
    // caption with it.
    font_ = font;
    WidgetOf(*this)->setFont(ToQFont(font));
    // Starts from the widget's current palette, so only the two text colours change.
    QPalette look = WidgetOf(*this)->palette();
    look.setColor(QPalette::WindowText, ToQColor(font.Color));
    look.setColor(QPalette::ButtonText, ToQColor(font.Color));
    WidgetOf(*this)->setPalette(SharedPalette(look));
}

// Paints at once, unlike update, which waits for the message loop.
void TControl::Repaint() { WidgetOf(*this)->repaint(); }

void TControl::SetDragMode(TDragMode mode)
{
    // Only automatic mode installs the drag filter; other modes change nothing.
    if (mode == TDragMode::dmAutomatic)
        AutoDrag::Enable(*this);
}

void TControl::Click()
{
    // Without a handler a click does nothing.
    if (OnClick)
        Application->HandleEvent([this] { OnClick(this); });
}

void TControl::DblClick()
{
    if (OnDblClick)
        Application->HandleEvent([this] { OnDblClick(this); });
}

TButton::TButton(TForm& form, std::string name, const NativeWidget& parent)
    : TControl(form, std::move(name), {new ButtonWidget(parent.widget)})
{
    auto* button = static_cast<QPushButton*>(WidgetOf(*this));
    // Without auto-default a focused button does not become the window's default; Enter reaches it
    // through ButtonWidget.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, [this] { Press(); });
}

std::string TButton::Caption() const
{
    return FromQString(static_cast<QPushButton*>(WidgetOf(*this))->text());
}
void TButton::SetCaption(const std::string& caption)
{
    static_cast<QPushButton*>(WidgetOf(*this))->setText(ToQString(caption));
}

// A button with a modal result and no click handler ends its window's modal visit.
void TButton::Press()
{
    // The click handler runs before the modal result is set.
    Click();
    if (modalResult_ != mrNone)
        Form().SetModalResult(modalResult_);
}

TSpeedButton::TSpeedButton(TForm& form, std::string name, const NativeWidget& parent)
    : TControl(form, std::move(name), {new QToolButton(parent.widget)})
{
    auto* button = static_cast<QToolButton*>(WidgetOf(*this));
    // A speed button never takes the keyboard focus.
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QObject::connect(button, &QToolButton::clicked, [this] { Click(); });
}

std::string TSpeedButton::Caption() const
{
    return FromQString(static_cast<QToolButton*>(WidgetOf(*this))->text());
}
void TSpeedButton::SetCaption(const std::string& caption)
{
    static_cast<QToolButton*>(WidgetOf(*this))->setText(ToQString(caption));
}
bool TSpeedButton::Flat() const { return static_cast<QToolButton*>(WidgetOf(*this))->autoRaise(); }
void TSpeedButton::SetFlat(bool flat) { static_cast<QToolButton*>(WidgetOf(*this))->setAutoRaise(flat); }

TLabel::TLabel(TForm& form, std::string name, const NativeWidget& parent)
    : TControl(form, std::move(name), {new QLabel(parent.widget)})
{
    static_cast<QLabel*>(WidgetOf(*this))->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

std::string TLabel::Caption() const { return FromQString(static_cast<QLabel*>(WidgetOf(*this))->text()); }
void TLabel::SetCaption(const std::string& caption)
{
    static_cast<QLabel*>(WidgetOf(*this))->setText(ToQString(caption));
    // With auto size on, the label is resized to its new text's size hint.
    FitToText();
}
void TLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    FitToText();
}
void TLabel::SetAlignment(TAlignment alignment)
{
    // Every alignment other than centred becomes left; the text always sits at the top.
    const Qt::Alignment horizontal = alignment == TAlignment::taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
    static_cast<QLabel*>(WidgetOf(*this))->setAlignment(horizontal | Qt::AlignTop);
}
void TLabel::FitToText()
{
    if (autoSize_)
        WidgetOf(*this)->resize(WidgetOf(*this)->sizeHint());
}

// The widgets keep a reference to their control, which is complete by the time they paint.
TImage::TImage(TForm& form, std::string name, const NativeWidget& parent)
    : TControl(form, std::move(name), {new ImageWidget(*this, parent.widget)})
{
}

void TImage::SetPicture(const TPicture& picture)
{
    picture_ = picture;
    // With auto size the widget takes the picture's size; clearing the picture later leaves that
    // size.
    if (autoSize_)
        WidgetOf(*this)->resize(picture_.Width(), picture_.Height());
    WidgetOf(*this)->update();
}

void TImage::ClearPicture()
{
    picture_.Clear();
    WidgetOf(*this)->update();
}

void TImage::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    // Turning auto size on with no picture keeps the widget's size until a picture is set.
    if (autoSize_ && !picture_.Empty())
        WidgetOf(*this)->resize(picture_.Width(), picture_.Height());
}

TPanel::TPanel(TForm& form, std::string name, const NativeWidget& parent)
    : TControl(form, std::move(name), {new PanelWidget(*this, parent.widget)})
{
}

void TPanel::SetCaption(const std::string& caption)
{
    look_.caption = caption;
    // update repaints in a later turn of the message loop, so several changes in a row paint once.
    WidgetOf(*this)->update();
}

void TPanel::SetColor(TColor color)
{
    look_.color = color;
    WidgetOf(*this)->update();
}

void TPanel::SetBevels(TBevelCut outer, TBevelCut inner, int width, TBorderStyle border)
{
    look_.outer = outer;
    look_.inner = inner;
    // The one width applies to both the outer and the inner bevel.
    look_.bevelWidth = width;
    look_.border = border;
    WidgetOf(*this)->update();
}
