#include "platform/internal/ScreenFreeze.h"

#include <QApplication>
#include <QBackingStore>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <new>
#include <vector>

// Nothing on the way out of a pause may throw: it runs in a destructor, and a failure there
// would end the program. So whatever the end needs is allocated while the pause goes on, and a
// repaint that cannot be held that way is let through instead: the screen then changes during
// the pause, which is a smaller harm than a window that is never painted again.
class ScreenFreeze::Filter : public QObject {
public:
    Filter()
    {
        held_.reserve(QGuiApplication::allWindows().size() + QApplication::topLevelWidgets().size());
        QCoreApplication::instance()->installEventFilter(this);
    }

    ~Filter() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        for (Held& held : held_)
            if (held.receiver)
                AskAgain(*held.receiver, std::move(held.request));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
            case QEvent::UpdateRequest:
                return Hold(watched);
            case QEvent::Expose:
                return ShowKeptPixels(watched);
            default:
                return false;
        }
    }

private:
    // A widget's repaint manager waits for the request it sent, and a window asked for an update
    // for its update request: each gets one again when the freeze ends, made ready now.
    struct Held {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> request;
    };

    bool Hold(QObject* receiver) noexcept
    {
        for (const Held& held : held_)
            if (held.receiver == receiver)
                return true;
        try {
            held_.push_back({receiver, std::make_unique<QEvent>(QEvent::UpdateRequest)});
            return true;
        } catch (const std::bad_alloc&) {
            return false;
        }
    }

    // Queued behind the input that waited for the pause. Should even the queue fail to take it
    // (the event is then deleted), the request is delivered at once.
    static void AskAgain(QObject& receiver, std::unique_ptr<QEvent> request) noexcept
    {
        try {
            QCoreApplication::postEvent(&receiver, request.release(), Qt::LowEventPriority);
        } catch (...) {
            DeliverNow(receiver);
        }
    }

    // Needs no memory for the request itself. Painting that fails on the way leaves the window's
    // repaint manager ready for the next request, so the next change paints it all.
    static void DeliverNow(QObject& receiver) noexcept
    {
        try {
            QEvent request(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(&receiver, &request);
        } catch (...) {
        }
    }

    // The uncovered area shows the window's last painted pixels, not what is still to be painted;
    // it is painted afresh with everything else once the freeze is over. Without the memory to
    // do so, the window simply paints now.
    bool ShowKeptPixels(QObject* watched) noexcept
    {
        if (!watched->isWindowType())
            return true;
        auto* window = static_cast<QWindow*>(watched);
        try {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (widget->windowHandle() != window)
                    continue;
                if (QBackingStore* store = widget->backingStore(); store && window->isExposed())
                    store->flush(QRect(QPoint(), window->size()), window);
                widget->update();
                return true;
            }
            return true;
        } catch (...) {
            return false;
        }
    }

    std::vector<Held> held_;
};

ScreenFreeze::ScreenFreeze() : filter_(std::make_unique<Filter>()) {}
ScreenFreeze::~ScreenFreeze() = default;
