#pragma once
// A window built from its stored description. Shown modally it runs a nested message loop
// until a button with a modal result or the close box ends the visit.

#include "platform/Controls.h"
#include "platform/Description.h"

#include <memory>
#include <stdexcept>
#include <vector>

class FormWidget;  // the window's widget, defined by the layer

class TForm : public TObject {
public:
    TForm(TForm* owner, const FormDescription& description);
    ~TForm() override;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    std::string Caption() const;
    int ClientWidth() const;
    int ClientHeight() const;

    void Show();  // centred on the screen, focus on the first control in tab order
    TModalResult ShowModal();
    void Close();  // as the close box does
    bool IsModal() const;
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result);

    TNotifyEvent OnCreate;
    void DoCreate();  // runs OnCreate once the derived window has bound its controls

    TControl* AddControl(const ControlDescription& description);
    TControl* FindControl(const std::string& name) const;
    template <class T>
    T* Find(const std::string& name) const
    {
        auto* control = dynamic_cast<T*>(FindControl(name));
        if (!control)
            throw std::logic_error("window has no control " + name);
        return control;
    }
    const std::vector<std::unique_ptr<TControl>>& Controls() const { return controls_; }
    FormWidget& Native() const { return *widget_; }  // only the layer sees inside

    void CloseBoxPressed();  // called by the window widget

private:
    NativeWidget ParentWidgetFor(const ControlDescription& description) const;
    void ChainTabOrder();
    void FocusFirstControl();

    FormWidget* widget_;
    std::vector<std::unique_ptr<TControl>> controls_;
    TModalResult modalResult_ = mrNone;
};

// Creates a window and then runs its creation event, as the class library does after construction.
template <class T>
std::unique_ptr<T> NewForm(TForm* owner)
{
    auto form = std::make_unique<T>(owner);
    form->DoCreate();
    return form;
}
