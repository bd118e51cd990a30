#include "platform/PageControl.h"

#include "platform/internal/Native.h"
#include "platform/internal/QtBridge.h"

#include <QTabWidget>

namespace {
QTabWidget* Tabs(const TPageControl& control) { return static_cast<QTabWidget*>(WidgetOf(control)); }
}  // namespace

TPageControl::TPageControl(TForm& form, std::string name, const NativeWidget& parent)
    : TControl(form, std::move(name), {new QTabWidget(parent.widget)})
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
