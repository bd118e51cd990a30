#include "practice/Unit2.h"

#include "assets/Pictures.h"

namespace {

// The controls come in the order palette, board, button, so the button is added after the
// palette-and-board component has added its part.
const FormDescription kForm2{
    .Caption = "れんしゅうモード",
    .ClientWidth = 697,
    .ClientHeight = 443,
    .Color = clBtnFace,
    .BorderIcons = {.SystemMenu = true, .Minimize = true, .Maximize = false},
    .Icon = kProgramIcon,
    .Controls = {},
};

const ControlDescription kQuitButton{.Name = "btnQuit",
                                     .Kind = ControlKind::Button,
                                     .Left = 48,
                                     .Top = 392,
                                     .Width = 121,
                                     .Height = 33,
                                     .Caption = "おわり",
                                     .Font = TFont{.Name = "ＭＳ Ｐゴシック", .Height = 16},
                                     .TabOrder = 2,
                                     .ModalResult = mrOk};

// Left and top of each palette picture in its page, by kind, digits 0 to 7: two columns of four.
const PaletteLayout kPracticePictures{{
    {{{8, 8}, {232, 8}, {8, 104}, {232, 104}, {8, 200}, {232, 200}, {8, 296}, {232, 296}}},
    {{{8, 32}, {232, 32}, {8, 128}, {232, 128}, {8, 224}, {232, 224}, {8, 320}, {232, 320}}},
    {{{8, 40}, {232, 40}, {8, 136}, {232, 136}, {8, 224}, {232, 224}, {8, 312}, {232, 312}}},
    {{{8, 24}, {232, 24}, {8, 120}, {232, 120}, {8, 216}, {232, 216}, {8, 312}, {232, 312}}},
}};

const PaletteBoardSettings kPaletteSettings{
    .Words = kPracticeKindWords,
    .PaletteAt = {232, 16},
    .PaletteWidth = 457,
    .PaletteHeight = 417,
    .Pictures = kPracticePictures,
    .BoardName = "Panel1",
    .BoardAt = {8, 40},
    .PaletteTabOrder = 0,
    .BoardTabOrder = 1,
    .PaletteFrameAcceptsDrops = false,
};

}  // namespace

TForm2::TForm2(TForm* Owner) : TForm(Owner, kForm2), Palette(*this, kPaletteSettings)
{
    Palette.Bind(PageControl1, {&TabSheet1, &TabSheet2, &TabSheet3, &TabSheet4}, Panel1,
                 {&Image1, &Image2, &Image3, &Image4});
    btnQuit = Add<TButton>(kQuitButton);
    OnCreate = Handler(this, &TForm2::FormCreate);
}

void TForm2::FormCreate(TObject*) { Palette.CaptionPages(); }
