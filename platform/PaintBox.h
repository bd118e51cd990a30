#pragma once
// A drawing surface that keeps no picture of its own, the way a plain window-system paint box
// behaves: what is drawn goes onto the screen at once and stays there only until that area is
// repainted. Changing the visibility flag asks for such a repaint, which wipes the drawing the next
// time the window handles its messages; the flag itself never hides anything.

#include "platform/Controls.h"

class TPaintBox : public TControl {
public:
    TPaintBox(TForm& form, std::string name, const NativeWidget& parent);
    ~TPaintBox() override;

    TCanvas& Canvas() { return canvas_; }
    // Unlike every other control's, hides nothing: only sets the flag and asks for the repaint that
    // wipes what was drawn, whichever way the flag goes.
    void SetVisible(bool visible) override;

    struct Surface;

private:
    friend class TCanvas;
    // Draws onto the surface and puts the result on the screen before returning.
    void StretchDraw(const TRect& rect, const TPicture& picture);

    Surface& surface() const;
    TCanvas canvas_;
};
