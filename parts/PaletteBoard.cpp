/*
 * Builds a window's part palette and face board. Construction adds the page control, a tab sheet
 * per kind holding its part pictures, then the board panel with one slot per kind, every control
 * added by name. Palette pictures drag automatically. A drop on a slot or on a palette picture
 * ends in Place, which copies the dragged picture into the slot of the chosen kind and reports the
 * kind and digit through OnPartPlaced. Bind, CaptionPages, PalettePicture and ClearBoard read the
 * control pointers stored during construction.
 */
#include "parts/PaletteBoard.h"

#include "parts/PartPicture.h"
#include "platform/Exception.h"

#include <stdexcept>

namespace {

constexpr std::array<const char*, kKindCount> kPageCaptions{"かお", "め", "はな", "くち"};

// The board's size is fixed because the slot rows are laid out for it: the mouth slot ends before
// row 163 + 55 = 218, inside the 219-row panel.
constexpr int kBoardWidth = 211;
constexpr int kBoardHeight = 219;

struct SlotRows {
    int Top;
    int Height;
};
// The head slot is two rows shorter than a head picture; each lower slot overlaps the one above
// by 2, 2 and 3 rows, and being created later it covers those rows.
constexpr std::array<SlotRows, kKindCount> kSlotRows{{{1, 87}, {86, 46}, {130, 36}, {163, 55}}};

// Doubles as the parent name of every tab sheet, so the page control and its pages must use this
// same string.
const std::string kPaletteName = "PageControl1";

// Numbers run from 1 in kind order: TabSheet1 to TabSheet4 for the pages, Image1 to Image4 for the
// slots.
std::string Numbered(const std::string& stem, PartKind kind)
{
    return stem + std::to_string(IndexOf(kind) + 1);
}

// Accepts a drag from any source over whatever control this handler is attached to.
void AcceptEveryDrag(TObject*, TObject*, int, int, TDragState, bool& Accept) { Accept = true; }

}  // namespace

// words_ is kept because every drop on a slot reads the kind from the dragged picture's name.
PaletteBoard::PaletteBoard(TForm& form, const PaletteBoardSettings& settings) : words_(settings.Words)
{
    AddPalette(form, settings);
    AddBoard(form, settings);
}

void PaletteBoard::AddPalette(TForm& form, const PaletteBoardSettings& settings)
{
    pageControl_ = form.Add<TPageControl>({.Name = kPaletteName,
                                           .Kind = ControlKind::PageControl,
                                           .Left = settings.PaletteAt.Left,
                                           .Top = settings.PaletteAt.Top,
                                           .Width = settings.PaletteWidth,
                                           .Height = settings.PaletteHeight,
                                           .TabOrder = settings.PaletteTabOrder});
    if (settings.PaletteFrameAcceptsDrops)
        pageControl_->OnDragOver = AcceptEveryDrag;  // and no drop handler: such a drop does nothing
    for (const PartKind kind : kAllKinds) {
        // Each tab sheet is added before its pictures, which name it as their parent.
        pages_[IndexOf(kind)] = form.Add<TTabSheet>(
            {.Name = Numbered("TabSheet", kind), .Kind = ControlKind::TabSheet, .Parent = kPaletteName});
        for (int digit = 0; digit < kVariantCount; ++digit)
            AddPalettePicture(form, settings, kind, digit);
    }
}

void PaletteBoard::AddPalettePicture(TForm& form, const PaletteBoardSettings& settings, PartKind kind,
                                     int digit)
{
    // The window's settings give the position by kind and digit.
    const PalettePoint at = settings.Pictures[IndexOf(kind)][static_cast<std::size_t>(digit)];
    const std::string resource = PartPicture(kind, digit);
    // The name is spelled with the window's kind words, and drops later read the kind and digit
    // back from it.
    TImage* picture = form.Add<TImage>({.Name = PartName(words_, kind, digit),
                                        .Kind = ControlKind::Image,
                                        .Parent = Numbered("TabSheet", kind),
                                        .Left = at.Left,
                                        .Top = at.Top,
                                        .Width = PartPictureSize(kind).width,
                                        .Height = PartPictureSize(kind).height,
                                        .Picture = resource,
                                        .DragMode = TDragMode::dmAutomatic});
    // The board's overlaps are laid out for exactly these sizes.
    if (picture->Picture().Width() != picture->Width() || picture->Picture().Height() != picture->Height())
        throw Exception("part picture " + resource + " is not " + std::to_string(picture->Width()) + " x " +
                        std::to_string(picture->Height()) + " pixels");
    // Palette pictures accept drops too, so dropping one part onto another places the dragged part
    // in the slot of that page's kind.
    picture->OnDragOver = AcceptEveryDrag;
    picture->OnDragDrop = Handler(this, &PaletteBoard::PalettePictureDragDrop);
    pictures_[IndexOf(kind)][static_cast<std::size_t>(digit)] = picture;
}

void PaletteBoard::AddBoard(TForm& form, const PaletteBoardSettings& settings)
{
    // The board is added after the palette, and its slots take their sizes from the part pictures
    // and kSlotRows.
    board_ = form.Add<TPanel>({.Name = settings.BoardName,
                               .Kind = ControlKind::Panel,
                               .Left = settings.BoardAt.Left,
                               .Top = settings.BoardAt.Top,
                               .Width = kBoardWidth,
                               .Height = kBoardHeight,
                               .TabOrder = settings.BoardTabOrder,
                               .Color = clWhite,
                               .BevelOuter = TBevelCut::bvRaised,
                               .BevelWidth = 1});
    for (const PartKind kind : kAllKinds) {
        const SlotRows rows = kSlotRows[IndexOf(kind)];
        // Slots are created in kind order. For example, the eye slot starts at row 86 and covers
        // rows 86 and 87 of the head slot, which spans rows 1 to 87.
        TImage* slot = form.Add<TImage>({.Name = Numbered("Image", kind),
                                         .Kind = ControlKind::Image,
                                         .Parent = settings.BoardName,
                                         .Left = 1,
                                         .Top = rows.Top,
                                         .Width = PartPictureSize(kind).width,
                                         .Height = rows.Height});
        // Every slot shares one drop handler, because the slot dropped on does not decide the
        // kind.
        slot->OnDragOver = AcceptEveryDrag;
        slot->OnDragDrop = Handler(this, &PaletteBoard::SlotDragDrop);
        slots_[IndexOf(kind)] = slot;
    }
}

void PaletteBoard::Bind(TPageControl*& pageControl, const std::array<TTabSheet**, kKindCount>& pages,
                        TPanel*& board, const std::array<TImage**, kKindCount>& slots) const
{
    // Writes through the references and pointers it is given, so the window's members must already
    // exist and must not be reinitialised afterwards.
    pageControl = pageControl_;
    board = board_;
    for (const PartKind kind : kAllKinds) {
        *pages[IndexOf(kind)] = Page(kind);
        *slots[IndexOf(kind)] = Slot(kind);
    }
}

TImage* PaletteBoard::PalettePicture(PartKind kind, int digit) const
{
    // at() checks the digit, so a digit outside the row throws std::out_of_range.
    return pictures_[IndexOf(kind)].at(static_cast<std::size_t>(digit));
}

void PaletteBoard::CaptionPages()
{
    for (const PartKind kind : kAllKinds)
        Page(kind)->SetCaption(kPageCaptions[IndexOf(kind)]);
}

void PaletteBoard::ClearBoard()
{
    // Repainted at once: the game pauses right after clearing and the board must show empty.
    for (TImage* slot : slots_) {
        slot->ClearPicture();
        slot->Repaint();
    }
}

// The slot dropped on plays no role: the dragged picture's name tells the kind.
void PaletteBoard::SlotDragDrop(TObject*, TObject* Source, int, int)
{
    // A reference dynamic_cast throws std::bad_cast for a source that is not a TImage. A name that
    // KindOfName does not recognise places nothing.
    const TImage& dragged = dynamic_cast<const TImage&>(*Source);
    if (const auto kind = KindOfName(words_, dragged.Name()))
        Place(*kind, dragged);
}

// The page of the picture under the pointer tells the kind; the dragged name is not looked at.
void PaletteBoard::PalettePictureDragDrop(TObject* Sender, TObject* Source, int, int)
{
    // PageKindOf throws for a sender that is not one of the palette pictures.
    Place(PageKindOf(Sender), dynamic_cast<const TImage&>(*Source));
}

void PaletteBoard::Place(PartKind kind, const TImage& dragged)
{
    // The slot takes the dragged picture even when no callback is set.
    Slot(kind)->SetPicture(dragged.Picture());
    // OnPartPlaced is optional. When it is set, value() throws std::bad_optional_access if the
    // dragged name yields no digit.
    if (OnPartPlaced)
        OnPartPlaced(kind, DigitOfName(dragged.Name()).value());
}

PartKind PaletteBoard::PageKindOf(const TObject* picture) const
{
    // Searches every palette picture page by page, and the first pointer that matches gives the
    // kind.
    for (const PartKind kind : kAllKinds)
        for (const TImage* candidate : pictures_[IndexOf(kind)])
            if (candidate == picture)
                return kind;
    throw std::logic_error("not a palette picture");
}
