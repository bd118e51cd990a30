#pragma once
// The part palette and the face board that the practice and game windows share: a four-page
// palette of draggable part pictures and a four-slot board. A drop on a board slot places the
// dragged part in the slot of its kind (found from its name); a drop on a palette picture places
// it in the slot of that page's kind. Each window configures it with its names and positions.

#include "parts/PartKind.h"
#include "parts/PartName.h"
#include "platform/Form.h"
#include "platform/PageControl.h"

#include <array>
#include <functional>
#include <string>

struct PalettePoint {
    int Left;
    int Top;
};

// Left and top of each palette picture inside its page, by kind and digit.
using PaletteLayout = std::array<std::array<PalettePoint, kVariantCount>, kKindCount>;

struct PaletteBoardSettings {
    KindWords Words;         // how this window spells the kinds in picture names
    PalettePoint PaletteAt;  // PageControl1 in the window's client area
    int PaletteWidth;
    int PaletteHeight;
    PaletteLayout Pictures;
    std::string BoardName;  // the board panel's name in this window
    PalettePoint BoardAt;
    int PaletteTabOrder;
    int BoardTabOrder;
    bool PaletteFrameAcceptsDrops;  // the tab strip and frame accept (and ignore) a drop
};

class PaletteBoard {
public:
    PaletteBoard(TForm& form, const PaletteBoardSettings& settings);
    PaletteBoard(const PaletteBoard&) = delete;  // its controls' handlers point back at it
    PaletteBoard& operator=(const PaletteBoard&) = delete;

    // Runs after every drop that placed a part: the slot's kind and the last character of
    // the dragged picture's name.
    std::function<void(PartKind kind, char digit)> OnPartPlaced;

    void CaptionPages();  // "かお", "め", "はな", "くち", in page order
    void ClearBoard();    // every slot loses its picture and is repainted at once

    // Points a window's own members at the palette's and board's controls, pages and slots in
    // kind order.
    void Bind(TPageControl*& pageControl, const std::array<TTabSheet**, kKindCount>& pages, TPanel*& board,
              const std::array<TImage**, kKindCount>& slots) const;

    TPageControl* PageControl() const { return pageControl_; }
    TTabSheet* Page(PartKind kind) const { return pages_[IndexOf(kind)]; }
    TImage* PalettePicture(PartKind kind, int digit) const;
    TPanel* Board() const { return board_; }
    TImage* Slot(PartKind kind) const { return slots_[IndexOf(kind)]; }

private:
    void AddPalette(TForm& form, const PaletteBoardSettings& settings);
    void AddPalettePicture(TForm& form, const PaletteBoardSettings& settings, PartKind kind, int digit);
    void AddBoard(TForm& form, const PaletteBoardSettings& settings);

    // Drop handlers: one for the four slots, one for all palette pictures.
    void SlotDragDrop(TObject* Sender, TObject* Source, int X, int Y);
    void PalettePictureDragDrop(TObject* Sender, TObject* Source, int X, int Y);
    void Place(PartKind kind, const TImage& dragged);
    PartKind PageKindOf(const TObject* picture) const;

    KindWords words_;
    TPageControl* pageControl_ = nullptr;
    std::array<TTabSheet*, kKindCount> pages_{};
    std::array<std::array<TImage*, kVariantCount>, kKindCount> pictures_{};
    TPanel* board_ = nullptr;
    std::array<TImage*, kKindCount> slots_{};
};
