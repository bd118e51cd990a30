#include "app/Unit1.h"

#include "app/Credits.h"
#include "app/Unit4.h"
#include "assets/Pictures.h"
#include "game/Unit3.h"
#include "practice/Unit2.h"

TForm1* Form1 = nullptr;

namespace {

const TFont kModeButtonFont{.Name = "ＭＳ Ｐゴシック", .Height = 21, .Bold = true};

// One control to a line, the way the window is laid out.
// clang-format off
const FormDescription kForm1{
    .Caption = "図形記憶ゲーム「ピポ吉」",
    .ClientWidth = 342,
    .ClientHeight = 230,
    .Color = clWhite,
    .BorderIcons = {.SystemMenu = true, .Minimize = true, .Maximize = false},
    .Icon = kProgramIcon,
    .Controls = {
        {.Name = "SpeedButton1", .Kind = ControlKind::SpeedButton, .Left = 8, .Top = 48, .Width = 169,
         .Height = 41, .Caption = "れんしゅう", .Font = kModeButtonFont, .Flat = true},
        {.Name = "SpeedButton2", .Kind = ControlKind::SpeedButton, .Left = 8, .Top = 104, .Width = 169,
         .Height = 41, .Caption = "ゲームスタート", .Font = kModeButtonFont, .Flat = true},
        {.Name = "Image1", .Kind = ControlKind::Image, .Left = 192, .Top = 48, .Width = 139, .Height = 121,
         .AutoSize = true, .Picture = kTitlePicture},
        {.Name = "Label1", .Kind = ControlKind::Label, .Left = 16, .Top = 160, .Caption = kCreditLine,
         .Font = TFont{.Name = "ＭＳ Ｐゴシック", .Height = 12, .Bold = true}, .AutoSize = true},
        {.Name = "Label2", .Kind = ControlKind::Label, .Left = 16, .Top = 8, .Caption = "図形記憶ゲーム「ピポ吉」",
         .Font = TFont{.Name = "ＭＳ ゴシック", .Height = 21, .Bold = true, .Color = clRed}, .AutoSize = true},
        {.Name = "btnQuit", .Kind = ControlKind::Button, .Left = 112, .Top = 192, .Width = 113, .Height = 25,
         .Caption = "終了", .TabOrder = 0},
    },
};
// clang-format on

}  // namespace

TForm1::TForm1(TForm* Owner)
    : TForm(Owner, kForm1),
      SpeedButton1(Find<TSpeedButton>("SpeedButton1")),
      SpeedButton2(Find<TSpeedButton>("SpeedButton2")),
      Image1(Find<TImage>("Image1")),
      Label1(Find<TLabel>("Label1")),
      Label2(Find<TLabel>("Label2")),
      btnQuit(Find<TButton>("btnQuit"))
{
    SpeedButton1->OnClick = Handler(this, &TForm1::SpeedButton1Click);
    SpeedButton2->OnClick = Handler(this, &TForm1::SpeedButton2Click);
    btnQuit->OnClick = Handler(this, &TForm1::btnQuitClick);
    Image1->OnDblClick = Handler(this, &TForm1::Image1DblClick);
}

// A new practice window for each visit, gone when the visit ends.
void TForm1::SpeedButton1Click(TObject*)
{
    auto form = NewForm<TForm2>(this);
    form->ShowModal();
}

// A new game window for each visit: no score or life carries over.
void TForm1::SpeedButton2Click(TObject*)
{
    auto form = NewForm<TForm3>(this);
    form->ShowModal();
}

void TForm1::btnQuitClick(TObject*) { Close(); }

// The About window is built on its first visit and kept, hidden, for the next ones.
void TForm1::Image1DblClick(TObject*)
{
    if (!Form4)
        Application->CreateForm(Form4);
    Form4->ShowModal();
}
