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

void Minimised(QWidget& window)
{
    const QWindow* opener = window.windowHandle() ? window.windowHandle()->transientParent() : nullptr;
    const bool openerMinimised = opener && WindowManager::IsMinimised(*opener);
    if (!CanMinimise(window) && !openerMinimised) {
        QTimer::singleShot(0, &window, [&window] {
            if (!window.isVisible())  // closed meanwhile, as by a click that came with the minimising
                return;
            window.showNormal();
            window.raise();
            window.activateWindow();
        });
        return;
    }
    MinimiseOthers(window);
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
