/*
 * Builds the About window from the description below and keeps pointers to its controls. The base
 * constructor creates the controls first, so each Find in the initializer list looks up a control
 * by the name it has in the description, and a name changed in one place must change in the other.
 * The credit, mail and web lines come from the same constants the title window uses.
 */
#include "app/Unit4.h"

#include "app/Credits.h"
#include "assets/Pictures.h"

// Null until the title window first asks for the About window; from then on it names that one
// instance.
TForm4* Form4 = nullptr;

namespace {

// Both halves of the game's name share this font.
const TFont kNameFont{.Name = "ＭＳ Ｐゴシック", .Height = 19};

// No system menu, so the caption bar has no buttons: the window is left through "O K".
// One control to a line, the way the window is laid out.
// clang-format off
const FormDescription kForm4{
    .Caption = "「ピポ吉」について",
    .ClientWidth = 265,
    .ClientHeight = 213,
    .Color = clWhite,
    .BorderIcons = {.SystemMenu = false, .Minimize = true, .Maximize = true},
    .Icon = {},
    .Controls = {
        {.Name = "Image1", .Kind = ControlKind::Image, .Left = 16, .Top = 16, .Width = 32, .Height = 32,
         .AutoSize = true, .Picture = kProgramIcon},
        {.Name = "Label1", .Kind = ControlKind::Label, .Left = 88, .Top = 16, .Caption = "図形記憶ゲーム",
         .Font = kNameFont, .AutoSize = true},
        {.Name = "Label2", .Kind = ControlKind::Label, .Left = 120, .Top = 40, .Caption = "「ピポ吉」",
         .Font = kNameFont, .AutoSize = true},
        {.Name = "Label3", .Kind = ControlKind::Label, .Left = 56, .Top = 72, .Caption = kCreditLine,
         .Font = TFont{.Name = "ＭＳ Ｐゴシック", .Height = 12, .Bold = true}, .AutoSize = true},
        {.Name = "Label4", .Kind = ControlKind::Label, .Left = 16, .Top = 112, .Caption = kWebLine,
         .AutoSize = true},
        {.Name = "Label5", .Kind = ControlKind::Label, .Left = 72, .Top = 96, .Caption = kMailLine,
         .AutoSize = true},
        {.Name = "btnOk", .Kind = ControlKind::Button, .Left = 88, .Top = 176, .Width = 81, .Height = 25,
         .Caption = "O K", .TabOrder = 0, .ModalResult = mrOk},
    },
};
// clang-format on

}  // namespace

// No handlers are set: the button's mrOk result is what ends ShowModal.
TForm4::TForm4(TForm* Owner)
    : TForm(Owner, kForm4),
      Image1(Find<TImage>("Image1")),
      Label1(Find<TLabel>("Label1")),
      Label2(Find<TLabel>("Label2")),
      Label3(Find<TLabel>("Label3")),
      Label4(Find<TLabel>("Label4")),
      Label5(Find<TLabel>("Label5")),
      btnOk(Find<TButton>("btnOk"))
{
}
