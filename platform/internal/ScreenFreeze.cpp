#include "platform/internal/ScreenFreeze.h"

#include <QApplication>
#include <QBackingStore>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <vector>

class ScreenFreeze::Filter : public QObject {
public:
    Filter() { QCoreApplication::instance()->installEventFilter(this); }

    ~Filter() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        for (const QPointer<QObject>& receiver : held_)
            if (receiver)
                AskAgain(*receiver);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
            case QEvent::UpdateRequest:
                Hold(watched);
                return true;
            case QEvent::Expose:
                ShowKeptPixels(watched);
                return true;
            default:
                return false;
        }
    }

private:
    void Hold(QObject* receiver)
    {
        for (const QPointer<QObject>& held : held_)
            if (held == receiver)
                return;
        held_.emplace_back(receiver);
    }

    // A widget's repaint manager waits for the request it sent; a window asked for an update
    // waits for its update request.
    static void AskAgain(QObject& receiver)
    {
        if (receiver.isWidgetType())
            QCoreApplication::postEvent(&receiver, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
        else if (receiver.isWindowType())
            static_cast<QWindow&>(receiver).requestUpdate();
    }

    // The uncovered area shows the window's last painted pixels, not what is still to be painted;
    // it is painted afresh with everything else once the freeze is over.
    static void ShowKeptPixels(QObject* watched)
    {
        if (!watched->isWindowType())
            return;
        auto* window = static_cast<QWindow*>(watched);
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->windowHandle() != window)
                continue;
            if (QBackingStore* store = widget->backingStore(); store && window->isExposed())
                store->flush(QRect(QPoint(), window->size()), window);
            widget->update();
            return;
        }
    }

    std::vector<QPointer<QObject>> held_;
};

ScreenFreeze::ScreenFreeze() : filter_(std::make_unique<Filter>()) {}
ScreenFreeze::~ScreenFreeze() = default;
