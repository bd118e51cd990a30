#pragma once
// The small vocabulary every window speaks: objects, colours, fonts, rectangles and event types.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class TObject {
public:
    virtual ~TObject() = default;
};

// 0x00BBGGRR for plain colours; values with the top bit set name a colour of the desktop theme.
using TColor = std::uint32_t;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clBtnFace = 0x8000000F;
constexpr TColor clWindowText = 0x80000008;

// Font names are literals, so a window description needs no dynamic initialisation.
struct TFont {
    std::string_view Name = "ＭＳ Ｐゴシック";
    int Height = 12;  // character height in pixels
    bool Bold = false;
    TColor Color = clWindowText;
    bool operator==(const TFont&) const = default;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
};

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;

enum class TDragMode { dmManual, dmAutomatic };
enum class TDragState { dsDragEnter, dsDragMove };
enum class TAlignment { taLeftJustify, taCenter };
enum class TBevelCut { bvNone, bvLowered, bvRaised };
enum class TBorderStyle { bsNone, bsSingle };

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TDragOverEvent =
    std::function<void(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept)>;
using TDragDropEvent = std::function<void(TObject* Sender, TObject* Source, int X, int Y)>;

// Binds a window's method as an event handler: `btnOk->OnClick = Handler(this, &TForm3::btnOkClick);`
template <class C, class... Args>
auto Handler(C* self, void (C::*method)(Args...))
{
    return [self, method](Args... args) { (self->*method)(args...); };
}
