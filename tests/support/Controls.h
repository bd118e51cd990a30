/*
 * Classifies a control and reads its caption by trying a dynamic_cast to each listed platform type
 * in turn, so the first type that matches decides the result.
 */
#pragma once
// What kind of control a window built, and the caption it shows, whatever its kind.

#include <QString>

#include "platform/PageControl.h"
#include "platform/PaintBox.h"

// The checks run top to bottom and return at the first successful cast, so a control whose class
// derives from two listed types gets the earlier kind.
inline ControlKind KindOf(const TControl& control)
{
    if (dynamic_cast<const TButton*>(&control))
        return ControlKind::Button;
    if (dynamic_cast<const TSpeedButton*>(&control))
        return ControlKind::SpeedButton;
    if (dynamic_cast<const TLabel*>(&control))
        return ControlKind::Label;
    if (dynamic_cast<const TImage*>(&control))
        return ControlKind::Image;
    if (dynamic_cast<const TPageControl*>(&control))
        return ControlKind::PageControl;
    if (dynamic_cast<const TTabSheet*>(&control))
        return ControlKind::TabSheet;
    if (dynamic_cast<const TPaintBox*>(&control))
        return ControlKind::PaintBox;
    // A control matching none of the casts above counts as Panel, whether or not it is a TPanel.
    return ControlKind::Panel;
}

// Empty for a kind without a caption.
inline QString CaptionOf(const TControl& control)
{
    if (auto* button = dynamic_cast<const TButton*>(&control))
        return QString::fromStdString(button->Caption());
    if (auto* speedButton = dynamic_cast<const TSpeedButton*>(&control))
        return QString::fromStdString(speedButton->Caption());
    if (auto* label = dynamic_cast<const TLabel*>(&control))
        return QString::fromStdString(label->Caption());
    if (auto* page = dynamic_cast<const TTabSheet*>(&control))
        return QString::fromStdString(page->Caption());
    // Unlike KindOf, panels are recognised by their own cast; images, page controls, paint boxes
    // and any other control reach the empty result.
    if (auto* panel = dynamic_cast<const TPanel*>(&control))
        return QString::fromStdString(panel->Caption());
    return {};
}
