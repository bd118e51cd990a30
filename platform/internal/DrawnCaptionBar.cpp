#include "platform/internal/DrawnCaptionBar.h"

#include "platform/internal/ProgramWindows.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

bool minimisingProgram = false;

class BoxAnswers : public QObject {
public:
    explicit BoxAnswers(QWidget& window) : QObject(&window), window_(window)
    {
        setObjectName(kName);
        QWindow* native = window.windowHandle();
        native->installEventFilter(this);
        // Asked for by a box of the caption bar, a state reaches this window before the
        // compositor answers it.
        connect(native, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
            if (state & (Qt::WindowMaximized | Qt::WindowFullScreen))
                FreeSize();
            else if ((state & Qt::WindowMinimized) && !minimisingProgram)
                Minimised();
        });
    }

    static constexpr char kName[] = "pipo-caption-box-answers";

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
    void FreeSize()
    {
        if (freed_ || window_.minimumSize() != window_.maximumSize())
            return;
        size_ = window_.minimumSize();
        freed_ = true;
        window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }

    // The program's own minimising of its other windows comes back here, at once, and is let be.
    void Minimised()
    {
        if (!(window_.windowFlags() & Qt::WindowMinimizeButtonHint)) {
            QTimer::singleShot(0, this, [this] { ShowAgain(); });
            return;
        }
        minimisingProgram = true;
        ProgramWindows::MinimiseOthers(window_);
        minimisingProgram = false;
    }

    void ShowAgain()
    {
        // a dialog hidden would end its visit, so it ends as by its close box
        if (auto* dialog = qobject_cast<QDialog*>(&window_)) {
            dialog->reject();
            return;
        }
        window_.hide();  // a surface of its own again, which the compositor shows
        window_.show();
    }

    QWidget& window_;
    QSize size_;
    bool freed_ = false;
};

}  // namespace

namespace DrawnCaptionBar {

void AnswerBoxes(QWidget& window)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")) || !window.windowHandle() ||
        window.findChild<BoxAnswers*>(BoxAnswers::kName, Qt::FindDirectChildrenOnly))
        return;
    new BoxAnswers(window);
}

}  // namespace DrawnCaptionBar
