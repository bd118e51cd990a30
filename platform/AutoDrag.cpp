/*
 * Lets controls be dragged onto other controls of the same window by filtering their mouse events.
 * One shared filter object holds the drag state: a left press on an enabled control records it as
 * the source, each move asks the control beneath whether it accepts and sets the pointer shape
 * from the answer, and a left release drops the source on an accepting control. The drag ends on
 * that release, or when the source's widget is destroyed. While a drag runs, the filter consumes
 * the moves and releases it sees.
 */
#include "platform/AutoDrag.h"

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/internal/Native.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>

namespace {

class DragFilter : public QObject {
public:
    // One filter serves every enabled control, so at most one drag is under way at a time.
    static DragFilter& Instance()
    {
        static DragFilter filter;
        return filter;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:  // the second press of a double click drags too
                // Returning true keeps the press from the widget, so a drag-enabled control does
                // not also handle it as a press of its own.
                return Press(watched, static_cast<QMouseEvent*>(event));
            case QEvent::MouseMove:
                return source_ && Move(static_cast<QMouseEvent*>(event));
            case QEvent::MouseButtonRelease:
                return source_ && Release(static_cast<QMouseEvent*>(event));
            default:
                return false;
        }
    }

private:
    bool Press(QObject* watched, QMouseEvent* event)
    {
        // A press of another button, or a second press during a drag, is left to the widget.
        if (event->button() != Qt::LeftButton || source_)
            return false;
        source_ = ControlOf(static_cast<QWidget*>(watched));
        lastTarget_ = nullptr;
        // A window closed while the button is held takes the dragged control, and the drag, with it.
        sourceGone_ = QObject::connect(WidgetOf(*source_), &QObject::destroyed, this, [this] { End(); });
        // The override cursor set here is undone only by End.
        QGuiApplication::setOverrideCursor(PointerFor(Accepts(event)));
        return true;
    }

    void End()
    {
        QObject::disconnect(sourceGone_);
        source_ = nullptr;
        lastTarget_ = nullptr;
        QGuiApplication::restoreOverrideCursor();
    }

    bool Move(QMouseEvent* event)
    {
        QGuiApplication::changeOverrideCursor(PointerFor(Accepts(event)));
        return true;
    }

    bool Release(QMouseEvent* event)
    {
        // Other buttons' releases are swallowed and leave the drag running.
        if (event->button() != Qt::LeftButton)
            return true;
        // Kept before End clears source_, so the drop handler still gets the dragged control.
        TControl* source = source_;
        TControl* target = Accepts(event);
        const QPoint at =
            target ? WidgetOf(*target)->mapFromGlobal(event->globalPosition().toPoint()) : QPoint();
        // The drag is over and the cursor restored before the drop handler runs, so a box opened
        // by the handler sees the normal pointer.
        End();
        if (target && target->OnDragDrop)
            Application->HandleEvent([&] { target->OnDragDrop(target, source, at.x(), at.y()); });
        return true;
    }

    static Qt::CursorShape PointerFor(TControl* target)
    {
        return target ? Qt::DragMoveCursor : Qt::ForbiddenCursor;
    }

    // The control under the pointer, if its drag-over handler accepts the dragged control.
    // Only that control is asked: a page between its pictures does not pass the question on.
    TControl* Accepts(QMouseEvent* event)
    {
        TControl* target = ControlAt(event->globalPosition().toPoint());
        if (!target || !target->OnDragOver)
            return nullptr;
        // lastTarget_ changes only when a control with a drag-over handler is hit, so coming back
        // to the same control after crossing empty space still reports a move, not an enter.
        const TDragState state = target == lastTarget_ ? TDragState::dsDragMove : TDragState::dsDragEnter;
        lastTarget_ = target;
        const QPoint at = WidgetOf(*target)->mapFromGlobal(event->globalPosition().toPoint());
        // A handler that leaves the flag alone accepts.
        bool accept = true;
        Application->HandleEvent([&] { target->OnDragOver(target, source_, at.x(), at.y(), state, accept); });
        return accept ? target : nullptr;
    }

    TControl* ControlAt(const QPoint& global) const
    {
        // Only the source's own window is searched.
        QWidget* window = WidgetOf(*source_)->window();
        const QPoint local = window->mapFromGlobal(global);
        if (!window->rect().contains(local))
            return nullptr;
        // ControlOf climbs to the nearest registered ancestor, so an inner widget answers for its
        // control.
        QWidget* child = window->childAt(local);
        return child ? ControlOf(child) : nullptr;
    }

    TControl* source_ = nullptr;
    TControl* lastTarget_ = nullptr;
    QMetaObject::Connection sourceGone_;
};

}  // namespace

void AutoDrag::Enable(TControl& control) { WidgetOf(control)->installEventFilter(&DragFilter::Instance()); }
