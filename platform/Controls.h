#pragma once
// The controls: each is one widget of the window system plus the properties and events the
// windows use.

#include "platform/Graphics.h"
#include "platform/Types.h"

#include <memory>
#include <string>

struct NativeWidget;
class TForm;

class TControl : public TObject {
public:
    ~TControl() override;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    const std::string& Name() const { return name_; }
    TForm& Form() const { return form_; }

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetBounds(int left, int top, int width, int height);

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);  // a paint box only wipes its drawing (see TPaintBox)
    bool Enabled() const;
    void SetEnabled(bool enabled);
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order) { tabOrder_ = order; }

    void Repaint();  // paints the control on the screen now, not when messages are next handled

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TDragOverEvent OnDragOver;
    TDragDropEvent OnDragDrop;
    void SetDragMode(TDragMode mode);

    const NativeWidget& Native() const { return *native_; }  // only the layer sees inside

    void Click();     // runs OnClick under the error guard
    void DblClick();  // runs OnDblClick under the error guard

protected:
    TControl(TForm& form, std::string name, const NativeWidget& widget);
    bool visible_ = true;

private:
    TForm& form_;
    std::string name_;
    std::unique_ptr<NativeWidget> native_;
    TFont font_;
    int tabOrder_ = -1;
};

class TButton : public TControl {
public:
    TButton(TForm& form, std::string name, const NativeWidget& parent);
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result) { modalResult_ = result; }

private:
    void Press();
    TModalResult modalResult_ = mrNone;
};

// Never takes the keyboard focus; a flat one shows its frame only under the mouse pointer.
class TSpeedButton : public TControl {
public:
    TSpeedButton(TForm& form, std::string name, const NativeWidget& parent);
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    bool Flat() const;
    void SetFlat(bool flat);
};

class TLabel : public TControl {
public:
    TLabel(TForm& form, std::string name, const NativeWidget& parent);
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    void SetAutoSize(bool autoSize);
    void SetAlignment(TAlignment alignment);

private:
    void FitToText();
    bool autoSize_ = false;
};

// Shows its picture at natural size from its top left corner, clipped to its bounds.
class TImage : public TControl {
public:
    TImage(TForm& form, std::string name, const NativeWidget& parent);
    const TPicture& Picture() const { return picture_; }
    void SetPicture(const TPicture& picture);  // takes a copy, as an assignment does
    void ClearPicture();
    void SetAutoSize(bool autoSize);

private:
    TPicture picture_;
    bool autoSize_ = false;
};

class TPanel : public TControl {
public:
    TPanel(TForm& form, std::string name, const NativeWidget& parent);
    std::string Caption() const { return look_.caption; }
    void SetCaption(const std::string& caption);
    void SetColor(TColor color);
    void SetBevels(TBevelCut outer, TBevelCut inner, int width, TBorderStyle border);

    struct Look {
        std::string caption;
        TColor color = clBtnFace;
        TBevelCut outer = TBevelCut::bvRaised;
        TBevelCut inner = TBevelCut::bvNone;
        int bevelWidth = 1;
        TBorderStyle border = TBorderStyle::bsNone;
    };
    const Look& Appearance() const { return look_; }

private:
    Look look_;
};
