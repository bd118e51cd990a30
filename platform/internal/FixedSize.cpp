#include "platform/internal/FixedSize.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>
#include <QWindow>

namespace {

class MaximiseAnswer : public QObject {
public:
    explicit MaximiseAnswer(QWidget& window) : QObject(&window), window_(window)
    {
        setObjectName(kName);
        QWindow* native = window.windowHandle();
        native->installEventFilter(this);
        // Asked for by the caption bar Qt draws, the maximise reaches this window before the
        // compositor answers it.
        connect(native, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
            if (state & (Qt::WindowMaximized | Qt::WindowFullScreen))
                Free();
        });
    }

    static constexpr char kName[] = "pipo-maximise-answer";

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // given back its own size, the window has left the maximised state for the compositor too
        if (event->type() == QEvent::Resize && freed_ && static_cast<QWindow*>(watched)->size() == size_) {
            freed_ = false;
            window_.setFixedSize(size_);
        }
        return false;
    }

private:
    void Free()
    {
        if (freed_ || window_.minimumSize() != window_.maximumSize())
            return;
        size_ = window_.minimumSize();
        freed_ = true;
        window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }

    QWidget& window_;
    QSize size_;
    bool freed_ = false;
};

}  // namespace

namespace FixedSize {

void AnswerMaximise(QWidget& window)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")) || !window.windowHandle() ||
        window.findChild<MaximiseAnswer*>(MaximiseAnswer::kName, Qt::FindDirectChildrenOnly))
        return;
    new MaximiseAnswer(window);
}

}  // namespace FixedSize
