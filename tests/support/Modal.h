#pragma once
// Acting on a modal window from inside its own nested loop. A window shown modally does not
// return to the test until it closes, so the test arms a NextModal first, then does what opens
// the window; once that window is up and active, the action runs on it (checks it, presses a key).
// A window that opens without being modal is acted on too, so that the test fails, not hangs.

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
    explicit NextModal(Action action) : action_(std::move(action)), below_(OnTop())
    {
        Poll();
    }
    NextModal(const NextModal&) = delete;
    NextModal& operator=(const NextModal&) = delete;

    bool Seen() const { return seen_; }

private:
    static QWidget* OnTop()
    {
        QWidget* modal = QApplication::activeModalWidget();
        return modal ? modal : QApplication::activeWindow();
    }

    // A fresh single-shot timer for each look, so a modal window opened by the action itself,
    // inside this timer's slot, is still seen by a second NextModal.
    void Poll()
    {
        QTimer::singleShot(0, &context_, [this] {
            QWidget* modal = OnTop();
            if (!modal || modal == below_)
                return Poll();
            if (!modal->isActiveWindow())
                return WaitForActivation(*modal);
            seen_ = true;
            action_(*modal);
        });
    }

    // A modal window that never becomes active would hold the test forever: close it unseen.
    void WaitForActivation(QWidget& modal)
    {
        if (!waiting_.isValid())
            waiting_.start();
        if (waiting_.hasExpired(kActivationLimitMs))
            modal.close();
        else
            Poll();
    }

    static constexpr int kActivationLimitMs = 5000;
    Action action_;
    QPointer<QWidget> below_;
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
