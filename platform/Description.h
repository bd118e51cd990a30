#pragma once
// A window's stored description: its frame and its controls in creation order, each with the
// settings the windows set. Windows keep theirs as data in their own unit.

#include "platform/Types.h"

#include <optional>
#include <string>
#include <vector>

enum class ControlKind { Button, SpeedButton, Label, Image, Panel, PageControl, TabSheet, PaintBox };

struct ControlDescription {
    std::string Name;
    ControlKind Kind = ControlKind::Panel;
    std::string Parent;  // empty: the window's client area
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    std::string Caption;
    std::optional<TFont> Font;  // none: the font of the window
    int TabOrder = -1;
    bool Visible = true;
    bool Enabled = true;
    TModalResult ModalResult = mrNone;
    bool AutoSize = false;
    bool Flat = false;
    TAlignment Alignment = TAlignment::taLeftJustify;
    std::string Picture;  // a built-in picture resource
    TColor Color = clBtnFace;
    TBevelCut BevelOuter = TBevelCut::bvRaised;
    TBevelCut BevelInner = TBevelCut::bvNone;
    int BevelWidth = 1;
    TBorderStyle BorderStyle = TBorderStyle::bsNone;
    TDragMode DragMode = TDragMode::dmManual;
};

struct TBorderIcons {
    bool SystemMenu = true;  // without it the caption bar has no icon and no buttons at all
    bool Minimize = true;
    bool Maximize = false;
};

struct FormDescription {
    std::string Caption;
    int ClientWidth = 0;
    int ClientHeight = 0;
    TColor Color = clBtnFace;
    TFont Font;
    TBorderIcons BorderIcons;
    std::string Icon;  // a built-in picture resource; empty: none
    std::vector<ControlDescription> Controls;
};
