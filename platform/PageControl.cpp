#include "platform/PageControl.h"

#include "platform/internal/Native.h"
#include "platform/internal/QtBridge.h"

#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>

namespace {

QTabWidget* Tabs(const TPageControl& control) { return static_cast<QTabWidget*>(WidgetOf(control)); }

// The mouse wheel turns no page, over the tab row or over a page: a page is chosen by its tab
// (or the arrow keys) only, and a drag never crosses to another page by the wheel. The turn
// ends here rather than scrolling anything beneath.
class WheelStop : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Wheel; }
};

class PageWidget : public QTabWidget {
public:
    explicit PageWidget(QWidget* parent) : QTabWidget(parent) { tabBar()->installEventFilter(&wheelStop_); }

protected:
    void wheelEvent(QWheelEvent* event) override { event->accept(); }

private:
    WheelStop wheelStop_;
};

}  // namespace

TPageControl::TPageControl(TForm& form, std::string name, const NativeWidget& parent)
    : TControl(form, std::move(name), {new PageWidget(parent.widget)})
{
    Tabs(*this)->setFocusPolicy(Qt::TabFocus);
}

void TPageControl::AddPage(TTabSheet& page)
{
    pages_.push_back(&page);
    Tabs(*this)->addTab(WidgetOf(page), QString());
}

TTabSheet* TPageControl::ActivePage() const
{
    const int index = Tabs(*this)->currentIndex();
    return index < 0 ? nullptr : Pages(index);
}

void TPageControl::SetActivePage(TTabSheet* page) { Tabs(*this)->setCurrentWidget(WidgetOf(*page)); }

TTabSheet::TTabSheet(TForm& form, std::string name, TPageControl& pageControl)
    : TControl(form, std::move(name), {new QWidget}), pageControl_(pageControl)
{
    pageControl_.AddPage(*this);
}

int TTabSheet::PageIndex() const { return Tabs(pageControl_)->indexOf(WidgetOf(*this)); }

std::string TTabSheet::Caption() const { return FromQString(Tabs(pageControl_)->tabText(PageIndex())); }

void TTabSheet::SetCaption(const std::string& caption)
{
    Tabs(pageControl_)->setTabText(PageIndex(), ToQString(caption));
}
