#pragma once
// A tabbed page control and its pages. The first page is in front when the window opens;
// with the focus on the tab row the arrow keys switch pages.

#include "platform/Controls.h"

#include <vector>

class TTabSheet;

class TPageControl : public TControl {
public:
    TPageControl(TForm& form, std::string name, const NativeWidget& parent);
    int PageCount() const { return static_cast<int>(pages_.size()); }
    TTabSheet* Pages(int index) const { return pages_.at(static_cast<std::size_t>(index)); }
    TTabSheet* ActivePage() const;
    void SetActivePage(TTabSheet* page);

    void AddPage(TTabSheet& page);  // called by TTabSheet

private:
    std::vector<TTabSheet*> pages_;
};

class TTabSheet : public TControl {
public:
    TTabSheet(TForm& form, std::string name, TPageControl& pageControl);
    TPageControl& PageControl() const { return pageControl_; }
    int PageIndex() const;
    std::string Caption() const;
    void SetCaption(const std::string& caption);

private:
    TPageControl& pageControl_;
};
