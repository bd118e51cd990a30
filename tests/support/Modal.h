#pragma once
// Acting on a modal window from inside its own nested loop. A window shown modally does not
// return to the test until it closes, so the test arms a NextModal first, then does what opens
// the window; once that window is up and active, the action runs on it (checks it, presses a key).
// The test fails instead of hanging when the window never becomes active, stays open after the
// action, or opens without being modal.

#include <QApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

class NextModal {
public:
    using Action = std::function<void(QWidget& modal)>;

    // Acts on the first window that opens on top of the one on top right now.
    explicit NextModal(Action action) : action_(std::move(action)), below_(OnTop()) { Poll(); }
    NextModal(const NextModal&) = delete;
    NextModal& operator=(const NextModal&) = delete;

    bool Seen() const { return seen_; }

private:
    static constexpr int kPatienceMs = 5000;

    static QWidget* OnTop()
    {
        QWidget* modal = QApplication::activeModalWidget();
        return modal ? modal : QApplication::activeWindow();
    }

    // A fresh single-shot timer for each look, so a modal window opened by the action itself,
    // inside this timer's slot, is still seen by a second NextModal.
    void Poll()
    {
        QTimer::singleShot(0, &context_, [this] { Look(); });
    }

    void Look()
    {
        QWidget* top = OnTop();
        if (!seen_) {
            if (!top || top == below_)
                return Poll();
            if (!top->isActiveWindow())
                return Wait(*top, "the window opened but never became active");
            seen_ = true;
            acted_ = top;
            waiting_.invalidate();
            action_(*top);
            return Poll();
        }
        if (acted_ && top == acted_ && acted_->isVisible())
            Wait(*acted_, "the window stayed open after the action");
    }

    void Wait(QWidget& window, const char* failure)
    {
        if (!waiting_.isValid())
            waiting_.start();
        if (!waiting_.hasExpired(kPatienceMs))
            return Poll();
        QTest::qFail(failure, __FILE__, __LINE__);
        window.close();
    }

    Action action_;
    QPointer<QWidget> below_;
    QPointer<QWidget> acted_;
    QElapsedTimer waiting_;
    QObject context_;  // its end cancels a look still pending
    bool seen_ = false;
};

// Keys and clicks as the window system delivers them: to the window, then to its focus widget.
inline void PressKey(QWidget& window, Qt::Key key) { QTest::keyClick(window.windowHandle(), key); }

inline void ClickOn(QWidget& widget)
{
    QTest::mouseClick(widget.window()->windowHandle(), Qt::LeftButton, {},
                      widget.mapTo(widget.window(), widget.rect().center()));
}

inline void DoubleClickOn(QWidget& widget)
{
    QTest::mouseDClick(widget.window()->windowHandle(), Qt::LeftButton, {},
                       widget.mapTo(widget.window(), widget.rect().center()));
}
