#include "platform/Form.h"

#include "platform/Application.h"
#include "platform/Graphics.h"
#include "platform/PageControl.h"
#include "platform/PaintBox.h"
#include "platform/internal/DrawnCaptionBar.h"
#include "platform/internal/Native.h"
#include "platform/internal/ProgramWindows.h"
#include "platform/internal/QtBridge.h"
#include "platform/internal/WindowManager.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

class FormWidget : public QWidget {
public:
    FormWidget(TForm& form, QWidget* owner, Qt::WindowFlags flags)
        : QWidget(owner, DrawnCaptionBar::FlagsFor(flags)), form_(form)
    {
        if (DrawnCaptionBar::Drawn()) {
            const QMargins room = DrawnCaptionBar::Room();
            inside_ = new QWidget(this);
            inside_->move(room.left(), room.top());
            DrawnCaptionBar::Add(*this);
        }
    }

    QEventLoop* modalLoop = nullptr;  // while the window is shown modally

    // Where the window's controls are: the window itself, or below the caption bar drawn in it.
    QWidget& Inside() { return inside_ ? *inside_ : *this; }

    void SetInsideSize(int width, int height)
    {
        const QMargins room = DrawnCaptionBar::Room();
        setFixedSize(width + room.left() + room.right(), height + room.top() + room.bottom());
        if (inside_)
            inside_->resize(width, height);
    }

    void CentreOnScreen() { centring_.Centre(*this); }

    bool CanClose() const { return windowFlags() & Qt::WindowCloseButtonHint; }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();  // the form decides: end a modal visit, end the program, or just hide
        // a window manager may offer a close box that the window does not have
        if (CanClose() || !event->spontaneous())
            form_.CloseBoxPressed();
    }

    void changeEvent(QEvent* event) override;

private:
    TForm& form_;
    QWidget* inside_ = nullptr;
    WindowManager::CentredByFrame centring_;
};

namespace {

Qt::WindowFlags FlagsFor(const TBorderIcons& icons)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (icons.SystemMenu) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (icons.Minimize)
            flags |= Qt::WindowMinimizeButtonHint;
        if (icons.Maximize)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    return flags;
}

std::unique_ptr<TControl> Build(TForm& form, const ControlDescription& d, const NativeWidget& parent)
{
    switch (d.Kind) {
        case ControlKind::Button:
            return std::make_unique<TButton>(form, d.Name, parent);
        case ControlKind::SpeedButton:
            return std::make_unique<TSpeedButton>(form, d.Name, parent);
        case ControlKind::Label:
            return std::make_unique<TLabel>(form, d.Name, parent);
        case ControlKind::Image:
            return std::make_unique<TImage>(form, d.Name, parent);
        case ControlKind::Panel:
            return std::make_unique<TPanel>(form, d.Name, parent);
        case ControlKind::PageControl:
            return std::make_unique<TPageControl>(form, d.Name, parent);
        case ControlKind::TabSheet:
            return std::make_unique<TTabSheet>(form, d.Name, *form.Find<TPageControl>(d.Parent));
        case ControlKind::PaintBox:
            return std::make_unique<TPaintBox>(form, d.Name, parent);
    }
    throw std::logic_error("unknown control kind");
}

// The settings of a description that only some kinds of control have.
void ApplyKindSettings(TControl& control, const ControlDescription& d)
{
    if (auto* button = dynamic_cast<TButton*>(&control)) {
        button->SetCaption(d.Caption);
        button->SetModalResult(d.ModalResult);
    } else if (auto* speedButton = dynamic_cast<TSpeedButton*>(&control)) {
        speedButton->SetCaption(d.Caption);
        speedButton->SetFlat(d.Flat);
    } else if (auto* label = dynamic_cast<TLabel*>(&control)) {
        label->SetAlignment(d.Alignment);
        label->SetCaption(d.Caption);
        label->SetAutoSize(d.AutoSize);
    } else if (auto* image = dynamic_cast<TImage*>(&control)) {
        image->SetAutoSize(d.AutoSize);
        if (!d.Picture.empty())
            image->SetPicture(TPicture::FromResource(d.Picture));
    } else if (auto* panel = dynamic_cast<TPanel*>(&control)) {
        panel->SetCaption(d.Caption);
        panel->SetColor(d.Color);
        panel->SetBevels(d.BevelOuter, d.BevelInner, d.BevelWidth, d.BorderStyle);
    } else if (auto* sheet = dynamic_cast<TTabSheet*>(&control)) {
        sheet->SetCaption(d.Caption);
    }
}

// A window shown modally is a dialog of the window it was opened from, for the window manager
// too: kept above it, one taskbar entry with it, minimised and restored with it.
void BecomeDialogOf(QWidget& window, QWidget* opener)
{
    if (window.windowType() != Qt::Dialog)
        window.setWindowFlags((window.windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    window.createWinId();
    if (opener && opener != &window)
        window.windowHandle()->setTransientParent(opener->windowHandle());
}

// Ends a modal visit however its loop is left, a failure that escapes the loop included, and
// throws nothing on the way: a window left modal with no loop to end it would keep the program
// from taking any input again.
class VisitEnd {
public:
    VisitEnd(FormWidget& window, QPointer<QWidget> opener) : window_(window), opener_(std::move(opener)) {}
    VisitEnd(const VisitEnd&) = delete;
    VisitEnd& operator=(const VisitEnd&) = delete;

    ~VisitEnd()
    {
        window_.modalLoop = nullptr;
        Quietly([this] { window_.hide(); });
        Quietly([this] { window_.setWindowModality(Qt::NonModal); });
        // The keyboard goes back to the window the visit came from, not to whatever the desktop picks.
        if (opener_)
            Quietly([this] { opener_->activateWindow(); });
    }

private:
    // A step that fails is left out; the others still run.
    template <class Step>
    static void Quietly(Step step) noexcept
    {
        try {
            step();
        } catch (...) {
        }
    }

    FormWidget& window_;
    QPointer<QWidget> opener_;
};

}  // namespace

void FormWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    ProgramWindows::Changed(*this, *event);
}

TForm::TForm(TForm* owner, const FormDescription& description)
    : widget_(new FormWidget(*this, owner ? WidgetOf(*owner) : nullptr, FlagsFor(description.BorderIcons)))
{
    widget_->setWindowTitle(ToQString(description.Caption));
    widget_->SetInsideSize(description.ClientWidth, description.ClientHeight);
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Window, ToQColor(description.Color));
    widget_->setPalette(palette);
    widget_->setAutoFillBackground(true);
    widget_->setFont(ToQFont(description.Font));
    if (!description.Icon.empty())
        widget_->setWindowIcon(QIcon(QPixmap::fromImage(ImageOf(TPicture::FromResource(description.Icon)))));
    AddControls(description);
}

// A window whose description fails is not constructed, so its destructor would not run.
void TForm::AddControls(const FormDescription& description)
{
    try {
        for (const ControlDescription& control : description.Controls)
            AddControl(control);
    } catch (...) {
        controls_.clear();
        delete widget_;
        throw;
    }
}

TForm::~TForm()
{
    controls_.clear();
    delete widget_;  // takes the controls' widgets with it
}

std::string TForm::Caption() const { return FromQString(widget_->windowTitle()); }
bool TForm::IsModal() const { return widget_->modalLoop != nullptr; }

QWidget* WidgetOf(const TForm& form) { return &form.Native(); }

TControl* TForm::AddControl(const ControlDescription& d)
{
    controls_.push_back(Build(*this, d, ParentWidgetFor(d)));
    TControl& control = *controls_.back();
    if (d.Kind != ControlKind::TabSheet)  // a page takes the place its page control gives it
        control.SetBounds(d.Left, d.Top, d.Width, d.Height);
    if (d.Font)
        control.SetFont(*d.Font);
    control.SetTabOrder(d.TabOrder);
    control.SetEnabled(d.Enabled);
    ApplyKindSettings(control, d);
    control.SetDragMode(d.DragMode);
    if (!d.Visible)
        control.SetVisible(false);
    return &control;
}

NativeWidget TForm::ParentWidgetFor(const ControlDescription& d) const
{
    if (d.Parent.empty())
        return {&widget_->Inside()};
    const TControl* parent = FindControl(d.Parent);
    if (!parent)
        throw Fault("control " + d.Name + " names an unknown parent " + d.Parent);
    return parent->Native();
}

std::logic_error TForm::Fault(const std::string& what) const
{
    return std::logic_error("「" + Caption() + "」: " + what);
}

TControl* TForm::FindControl(const std::string& name) const
{
    auto found = std::find_if(controls_.begin(), controls_.end(),
                              [&](const auto& control) { return control->Name() == name; });
    return found == controls_.end() ? nullptr : found->get();
}

void TForm::Show()
{
    ChainTabOrder();
    if (!widget_->CanClose())
        WindowManager::AskForCaptionOnly(*widget_);
    WindowManager::BeforeShowing(*widget_);
    widget_->CentreOnScreen();
    // closed while the program was on the taskbar, a window keeps its minimised state, and would
    // open there, unseen, holding up the window it was opened from
    widget_->setWindowState(widget_->windowState() & ~Qt::WindowMinimized);
    widget_->show();
    widget_->raise();
    widget_->activateWindow();
    FocusFirstControl();
}

// Controls that take the keyboard focus, in their tab order within each parent.
void TForm::ChainTabOrder()
{
    std::vector<TControl*> chain;
    for (const auto& control : controls_)
        if (control->TabOrder() >= 0 && WidgetOf(*control)->focusPolicy() & Qt::TabFocus)
            chain.push_back(control.get());
    const auto key = [](TControl* c) { return std::pair(WidgetOf(*c)->parentWidget(), c->TabOrder()); };
    std::stable_sort(chain.begin(), chain.end(), [&](TControl* a, TControl* b) { return key(a) < key(b); });
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(WidgetOf(*chain[i - 1]), WidgetOf(*chain[i]));
}

void TForm::FocusFirstControl()
{
    if (TControl* first = FirstInTabOrder(nullptr))
        WidgetOf(*first)->setFocus(Qt::TabFocusReason);
}

// The control that can take the focus first in the tab order, leaving out one that is going away.
TControl* TForm::FirstInTabOrder(const TControl* leaving) const
{
    const QWidget* gone = leaving ? WidgetOf(*leaving) : nullptr;
    TControl* first = nullptr;
    for (const auto& control : controls_) {
        QWidget* widget = WidgetOf(*control);
        const bool focusable = control->TabOrder() >= 0 && (widget->focusPolicy() & Qt::TabFocus) &&
                               widget->isVisibleTo(widget_) && widget->isEnabled() &&
                               !(gone && (widget == gone || gone->isAncestorOf(widget)));
        if (focusable && (!first || control->TabOrder() < first->TabOrder()))
            first = control.get();
    }
    return first;
}

void TForm::MoveFocusOff(const TControl& leaving)
{
    QWidget* focus = widget_->focusWidget();
    const QWidget* gone = WidgetOf(leaving);
    if (!focus || (focus != gone && !gone->isAncestorOf(focus)))
        return;
    TControl* first = FirstInTabOrder(&leaving);
    if (first && !dynamic_cast<TButton*>(first))
        WidgetOf(*first)->setFocus(Qt::OtherFocusReason);
    else
        focus->clearFocus();
}

TModalResult TForm::ShowModal()
{
    if (widget_->modalLoop)
        throw std::logic_error("window is already shown modally");
    modalResult_ = mrNone;
    const QPointer<QWidget> opener = QApplication::activeWindow();
    BecomeDialogOf(*widget_, opener);
    widget_->setWindowModality(Qt::ApplicationModal);  // its owner takes no input meanwhile
    Show();
    QEventLoop loop;
    widget_->modalLoop = &loop;
    const VisitEnd end(*widget_, opener);
    loop.exec(QEventLoop::DialogExec);
    return modalResult_;
}

void TForm::SetModalResult(TModalResult result)
{
    modalResult_ = result;
    if (widget_->modalLoop && result != mrNone)
        widget_->modalLoop->exit();
}

void TForm::Close() { widget_->close(); }

void TForm::CloseBoxPressed()
{
    if (widget_->modalLoop) {
        SetModalResult(mrCancel);
    } else {
        widget_->hide();
        if (Application && Application->MainForm() == this)
            Application->Terminate();
    }
}

void TForm::DoCreate()
{
    if (OnCreate)
        OnCreate(this);
}
