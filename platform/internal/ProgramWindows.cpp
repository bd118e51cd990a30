#include "platform/internal/ProgramWindows.h"

#include "platform/internal/WindowManager.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <vector>

namespace {

// Windows and dialogs, message boxes included; no menus or tooltips.
std::vector<QWidget*> ShownWindows()
{
    std::vector<QWidget*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = widget->windowType();
        if (widget->isVisible() && (type == Qt::Window || type == Qt::Dialog))
            shown.push_back(widget);
    }
    return shown;
}

bool CanMinimise(const QWidget& window) { return window.windowFlags() & Qt::WindowMinimizeButtonHint; }

// Sends every other shown window of the program to the taskbar with this one.
void MinimiseOthers(const QWidget& window)
{
    for (QWidget* other : ShownWindows())
        if (other != &window && !other->isMinimized())
            other->showMinimized();
}

// Whether the window manager has another of the program's windows minimised now.
bool OthersMinimised(const QWidget& window)
{
    for (QWidget* other : ShownWindows())
        if (other != &window && other->windowHandle() && WindowManager::IsMinimised(*other->windowHandle()))
            return true;
    return false;
}

void Minimised(QWidget& window)
{
    if (CanMinimise(window)) {
        MinimiseOthers(window);
        return;
    }
    // A window manager may minimise a dialog with the windows below it in one go, and tell the
    // program of them in any order: what it did is looked at once all its news is in.
    QTimer::singleShot(0, &window, [&window] {
        if (!window.isVisible() || !window.isMinimized())  // closed or brought back meanwhile
            return;
        if (OthersMinimised(window)) {
            MinimiseOthers(window);
            return;
        }
        window.showNormal();
        window.raise();
        window.activateWindow();
    });
}

void Restored(QWidget& window)
{
    for (QWidget* other : ShownWindows())
        if (other != &window && other->isMinimized())
            other->showNormal();
    if (QWidget* top = QApplication::activeModalWidget()) {
        top->raise();
        top->activateWindow();
    }
}

}  // namespace

namespace ProgramWindows {

void Changed(QWidget& window, const QEvent& change)
{
    if (change.type() != QEvent::WindowStateChange)
        return;
    const Qt::WindowStates before = static_cast<const QWindowStateChangeEvent&>(change).oldState();
    const Qt::WindowStates now = window.windowState();
    if (now & (Qt::WindowMaximized | Qt::WindowFullScreen))
        QTimer::singleShot(0, &window,
                           [&window] { window.setWindowState(window.windowState() & Qt::WindowMinimized); });
    if ((now & Qt::WindowMinimized) && !(before & Qt::WindowMinimized))
        Minimised(window);
    else if (!(now & Qt::WindowMinimized) && (before & Qt::WindowMinimized))
        Restored(window);
}

}  // namespace ProgramWindows
