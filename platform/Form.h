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

    void Show();  // centred on the screen, focus on the first control in tab order
    TModalResult ShowModal();
    void Close();  // as the close box does
    bool IsModal() const;
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result);

    TNotifyEvent OnCreate;
    void DoCreate();  // runs OnCreate once the derived window has bound its controls

    // A description naming a parent the window does not have throws std::logic_error.
    TControl* AddControl(const ControlDescription& description);
    TControl* FindControl(const std::string& name) const;  // nullptr when there is none

    // The control as the kind the window takes it for; a missing control, or one of another
    // kind, throws std::logic_error naming the window and the control.
    template <class T>
    T* Find(const std::string& name) const
    {
        return Checked<T>(FindControl(name), name);
    }
    template <class T>
    T* Add(const ControlDescription& description)
    {
        return Checked<T>(AddControl(description), description.Name);
    }
    const std::vector<std::unique_ptr<TControl>>& Controls() const { return controls_; }
    FormWidget& Native() const { return *widget_; }  // only the layer sees inside

    void CloseBoxPressed();  // called by the window widget

    // Called before a control is disabled or hidden. Left alone, the window system would hand the
    // keyboard focus to the next control in the tab order, perhaps a button that a key pressed
    // meanwhile would then press; instead the focus goes back to the first control in the tab
    // order, as when the window opened, unless that is a button: then the window keeps it, and
    // keys do nothing.
    void MoveFocusOff(const TControl& leaving);

private:
    template <class T>
    T* Checked(TControl* control, const std::string& name) const
    {
        if (auto* typed = dynamic_cast<T*>(control))
            return typed;
        throw Fault(control ? "control " + name + " is of another kind" : "no control " + name);
    }
    std::logic_error Fault(const std::string& what) const;  // names the window
    void AddControls(const FormDescription& description);
    NativeWidget ParentWidgetFor(const ControlDescription& description) const;
    void ChainTabOrder();
    void FocusFirstControl();
    TControl* FirstInTabOrder(const TControl* leaving) const;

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
