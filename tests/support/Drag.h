#pragma once
// Mouse input as a child gives it, sent to the top-level window so that the control pressed
// keeps the mouse until the release, wherever the pointer goes meanwhile. Points are in the
// window's client coordinates.

#include <QCursor>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "platform/Form.h"
#include "platform/internal/Native.h"

namespace Drag {

inline QWindow* WindowOf(const TForm& form) { return WidgetOf(form)->windowHandle(); }

inline QPoint At(const TControl& control, QPoint local)
{
    return WidgetOf(control)->mapTo(WidgetOf(control)->window(), local);
}

inline QPoint CentreOf(const TControl& control) { return At(control, WidgetOf(control)->rect().center()); }

// The control the window system finds under a point; nullptr for the window's own background.
inline TControl* ControlAt(const TForm& form, QPoint at) { return ControlOf(WidgetOf(form)->childAt(at)); }

inline void Press(const TForm& form, QPoint at) { QTest::mousePress(WindowOf(form), Qt::LeftButton, {}, at); }
inline void MoveTo(const TForm& form, QPoint at) { QTest::mouseMove(WindowOf(form), at); }
inline void Release(const TForm& form, QPoint at)
{
    QTest::mouseRelease(WindowOf(form), Qt::LeftButton, {}, at);
}

inline void DragAndDrop(const TForm& form, QPoint from, QPoint to)
{
    Press(form, from);
    MoveTo(form, to);
    Release(form, to);
}

inline void Click(const TControl& control)
{
    DragAndDrop(control.Form(), CentreOf(control), CentreOf(control));
}

// The pointer shape the program has put up, or the ordinary arrow when none.
inline Qt::CursorShape Pointer()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

}  // namespace Drag
