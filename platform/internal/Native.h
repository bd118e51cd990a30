#pragma once
// What lies behind the layer's objects on the window system. The public headers only name these
// types, so a window cannot reach Qt through them; the layer's sources, its tests and the
// benchmark include this header to get at the widgets and images.

#include <QImage>
#include <QWidget>

class TControl;
class TForm;
class TPicture;

// The widget of a control; it belongs to the widget of its parent, as the window system wants.
struct NativeWidget {
    QWidget* widget = nullptr;
};

// The decoded pixels a picture shares with its copies.
struct NativeImage {
    QImage image;
};

QWidget* WidgetOf(const TControl& control);
QWidget* WidgetOf(const TForm& form);
// The control that a widget (or one of its inner parts, such as a tab bar) belongs to.
TControl* ControlOf(const QWidget* widget);
// An empty picture gives a null image.
const QImage& ImageOf(const TPicture& picture);
