/*
 * Runs the game window. The constructor builds the window from kForm3 and a PaletteBoard, points
 * its members at the controls, and wires the handlers. FormCreate seeds the generator, sets the
 * sound paths and gathers the palette pictures into PartTable. Start begins a GameRound and calls
 * NextQuestion, whose ShowProblem draws a random face at 0.4 scale into PaintBox1, copies its
 * digits into Question and hides it after the display time. Drops on the board record digits into
 * HeadNo to MouseNo. OK joins those digits, judges them, shows the answer, pauses, clears the
 * board and moves on.
 */
#include "game/Unit3.h"

#include "assets/Pictures.h"
#include "game/FaceLayout.h"
#include "platform/Pause.h"
#include "platform/Sound.h"

#include <ctime>

namespace {

// How long the correct face stays up after a judgement, before the board is cleared.
constexpr unsigned kAnswerPauseMs = 2500;

// The field that records the digit of each kind's part on the board, in kind order.
constexpr std::array<std::string TForm3::*, kKindCount> kRecordedDigits{&TForm3::HeadNo, &TForm3::EyeNo,
                                                                        &TForm3::NoseNo, &TForm3::MouseNo};

const TFont kCaptionLineFont{.Name = "ＭＳ Ｐゴシック", .Height = 16, .Bold = true};
const TFont kNumberFont{.Name = "ＭＳ Ｐゴシック", .Height = 19};

// One control to a line, the way the window is laid out.
// clang-format off
const FormDescription kForm3{
    .Caption = "「ピポ吉」ゲーム中・・・",
    .ClientWidth = 702,
    .ClientHeight = 482,
    .Color = clBtnFace,
    .BorderIcons = {.SystemMenu = true, .Minimize = true, .Maximize = false},
    .Icon = kProgramIcon,
    .Controls = {
        {.Name = "imgCnt0", .Kind = ControlKind::Image, .Left = 448, .Top = 8, .Width = 32, .Height = 32,
         .Picture = kLifePicture},
        {.Name = "imgCnt1", .Kind = ControlKind::Image, .Left = 496, .Top = 8, .Width = 32, .Height = 32,
         .Picture = kLifePicture},
        {.Name = "imgCnt2", .Kind = ControlKind::Image, .Left = 544, .Top = 8, .Width = 32, .Height = 32,
         .Picture = kLifePicture},
        {.Name = "imgOk", .Kind = ControlKind::Image, .Left = 192, .Top = 424, .Width = 32, .Height = 32,
         .Visible = false, .Picture = kLifePicture},
        {.Name = "imgNg", .Kind = ControlKind::Image, .Left = 8, .Top = 424, .Width = 32, .Height = 32,
         .Visible = false, .Picture = kLostLifePicture},
        {.Name = "Panel1", .Kind = ControlKind::Panel, .Left = 48, .Top = 48, .Width = 137, .Height = 137,
         .TabOrder = 1},
        {.Name = "Label1", .Kind = ControlKind::Label, .Parent = "Panel1", .Left = 24, .Top = 12, .Width = 87,
         .Height = 16, .Caption = "もんだい", .Font = kCaptionLineFont, .Alignment = TAlignment::taCenter},
        {.Name = "PaintBox1", .Kind = ControlKind::PaintBox, .Parent = "Panel1", .Left = 24, .Top = 32,
         .Width = 89, .Height = 89, .Color = clWhite},
        {.Name = "btnOk", .Kind = ControlKind::Button, .Left = 64, .Top = 440, .Width = 113, .Height = 33,
         .Caption = "できた", .TabOrder = 3, .Enabled = false},
        {.Name = "btnQuit", .Kind = ControlKind::Button, .Left = 600, .Top = 8, .Width = 89, .Height = 33,
         .Caption = "おしまい", .TabOrder = 4, .ModalResult = mrOk},
        {.Name = "btnStart", .Kind = ControlKind::Button, .Left = 32, .Top = 8, .Width = 169, .Height = 33,
         .Caption = "ゲームスタート", .TabOrder = 5},
        {.Name = "pnlNumber", .Kind = ControlKind::Panel, .Left = 240, .Top = 8, .Width = 137, .Height = 33,
         .Font = kNumberFont, .TabOrder = 6, .BevelOuter = TBevelCut::bvRaised,
         .BevelInner = TBevelCut::bvRaised, .BevelWidth = 2, .BorderStyle = TBorderStyle::bsSingle},
    },
};
// clang-format on

// Right column at 224; in the top row of the eye, nose and mouth pages digit 1 stands a pixel higher.
const PaletteBoardSettings kGamePalette{
    .Words = kGameKindWords,
    .PaletteAt = {240, 56},
    .PaletteWidth = 449,
    .PaletteHeight = 417,
    .Pictures = {{
        {{{8, 8}, {224, 8}, {8, 104}, {224, 104}, {8, 200}, {224, 200}, {8, 296}, {224, 296}}},
        {{{8, 32}, {224, 31}, {8, 127}, {224, 127}, {8, 223}, {224, 223}, {8, 319}, {224, 319}}},
        {{{8, 40}, {224, 39}, {8, 135}, {224, 135}, {8, 223}, {224, 223}, {8, 311}, {224, 311}}},
        {{{8, 24}, {224, 23}, {8, 119}, {224, 119}, {8, 215}, {224, 215}, {8, 311}, {224, 311}}},
    }},
    .BoardName = "Panel2",
    .BoardAt = {12, 200},
    .PaletteTabOrder = 0,
    .BoardTabOrder = 2,
    .PaletteFrameAcceptsDrops = true,
};

}  // namespace

// Find looks up each control that kForm3 created by name. Palette adds the palette and board
// controls to the window when it is constructed.
TForm3::TForm3(TForm* Owner)
    : TForm(Owner, kForm3),
      imgCnt0(Find<TImage>("imgCnt0")),
      imgCnt1(Find<TImage>("imgCnt1")),
      imgCnt2(Find<TImage>("imgCnt2")),
      imgOk(Find<TImage>("imgOk")),
      imgNg(Find<TImage>("imgNg")),
      Panel1(Find<TPanel>("Panel1")),
      Label1(Find<TLabel>("Label1")),
      PaintBox1(Find<TPaintBox>("PaintBox1")),
      btnOk(Find<TButton>("btnOk")),
      btnQuit(Find<TButton>("btnQuit")),
      btnStart(Find<TButton>("btnStart")),
      pnlNumber(Find<TPanel>("pnlNumber")),
      Palette(*this, kGamePalette)
{
    // This has to stay in the body: PageControl1 to Image4 are declared after Palette with nullptr
    // initialisers, so a value set any earlier would be reset.
    Palette.Bind(PageControl1, {&TabSheet1, &TabSheet2, &TabSheet3, &TabSheet4}, Panel2,
                 {&Image1, &Image2, &Image3, &Image4});
    OnCreate = Handler(this, &TForm3::FormCreate);
    btnStart->OnClick = Handler(this, &TForm3::btnStartClick);
    btnOk->OnClick = Handler(this, &TForm3::btnOkClick);
    // Each placement overwrites the digit recorded for its kind with a one-character string, and
    // btnOkClick later judges those strings.
    Palette.OnPartPlaced = [this](PartKind kind, char digit) { RecordedDigit(kind) = std::string(1, digit); };
}

// Both paths sit in the executable's folder. The right answer's sound comes first, and FormCreate
// depends on that order when it reads sounds[0] and sounds[1].
std::array<std::string, 2> TForm3::Sounds()
{
    const std::string folder = ExtractFilePath(Application->ExeName());
    return {folder + "Correct.Wav", folder + "Wrong.Wav"};
}

void TForm3::FormCreate(TObject*)
{
    // Seeding from the current time gives a different sequence of faces on each run, while a fixed
    // seed would repeat the sequence.
    Random.Seed(static_cast<std::uint32_t>(std::time(nullptr)));
    Palette.CaptionPages();
    Round.NewGame();
    const auto sounds = Sounds();
    CorrectWav = sounds[0];
    WrongWav = sounds[1];
    for (const std::string& sound : sounds)
        PrepareSound(sound);
    // PartTable holds the palette's own picture controls, so problem and answer faces are drawn
    // with the same pictures the child drags.
    for (PartKind kind : kAllKinds)
        for (int digit = 0; digit < kVariantCount; ++digit)
            PartTable[IndexOf(kind)][static_cast<std::size_t>(digit)] = Palette.PalettePicture(kind, digit);
    // ShowLives depends on this order: imgCnt0 is the leftmost marker, and markers numbered below
    // Life show the apple.
    LifeImages = {imgCnt0, imgCnt1, imgCnt2};
}

void TForm3::btnStartClick(TObject*)
{
    // Stays disabled for the whole game and is enabled again only by NextQuestion at game over.
    btnStart->SetEnabled(false);
    Round.NewGame();
    ShowLives();
    NextQuestion();
}

void TForm3::NextQuestion()
{
    // ShowProblem appends to Question one digit at a time, so Question must start empty.
    Question.clear();
    // Shown and repainted before the game-over check. A wrong answer keeps CorrectCount unchanged,
    // so after the last life is lost the panel still shows the number of the missed problem.
    pnlNumber->SetCaption(Round.QuestionNumber());
    pnlNumber->Repaint();
    // At game over btnOk stays disabled and only btnStart is enabled again.
    if (Round.Over()) {
        Application->MessageBox("ゲームオーバー", Application->Title);
        btnStart->SetEnabled(true);
        return;
    }
    btnOk->SetEnabled(true);
    ShowProblem();
}

void TForm3::btnOkClick(TObject*)
{
    // Disabled first so one problem cannot be judged twice; NextQuestion enables it again for the
    // next problem.
    btnOk->SetEnabled(false);
    // Empty slots drop out of the joined code. For example, head 3, eye 0, an empty nose and mouth
    // 1 give "301", which never equals a four-digit question.
    const bool right = Round.Judge(JoinFaceCode(BoardDigits()));
    // SND_ASYNC lets the function return without waiting for the sound. SND_NODEFAULT means a
    // missing file plays nothing rather than the system's default sound.
    sndPlaySoundA((right ? CorrectWav : WrongWav).c_str(), SND_ASYNC | SND_NODEFAULT);
    // Redrawn after Judge, so a life lost on this answer appears before the pause.
    ShowLives();
    Label1->SetCaption("せいかいは");
    Label1->Repaint();
    // Redraws the correct face from Question into PaintBox1.
    ShowAnswer();
    Sleep(kAnswerPauseMs);
    Palette.ClearBoard();
    // The judged face is always the one on the board: an emptied slot no longer counts
    // with the part it held for an earlier problem.
    for (PartKind kind : kAllKinds)
        RecordedDigit(kind).clear();
    Label1->SetCaption("もんだい");
    Label1->Repaint();
    // NextQuestion covers both cases: game over, or the next problem.
    NextQuestion();
}

void TForm3::ShowProblem()
{
    // Question receives the same digits in kind order as each part is drawn, so it equals face
    // once the loop ends.
    const FaceCode face = DrawFace(Random);
    const auto places = PlacesOf(face);
    for (PartKind kind : kAllKinds) {
        DrawPart(face, kind, places[IndexOf(kind)]);
        Question += face[IndexOf(kind)];
    }
    PaintBox1->SetVisible(true);
    Label1->SetCaption("もんだい");
    // Display time follows the score; with 4 right answers the face stays up for 2500 ms before
    // the paint box is hidden.
    Sleep(static_cast<unsigned>(Round.DisplayTimeMs()));
    PaintBox1->SetVisible(false);
}

void TForm3::ShowAnswer()
{
    // Uses the same layout as ShowProblem, so every answer part lands where the problem's part
    // was.
    const auto places = PlacesOf(Question);
    for (PartKind kind : kAllKinds)
        DrawPart(Question, kind, places[IndexOf(kind)]);
}

// Markers show the lives left as apples from the left, lost lives crossed out on the right.
void TForm3::ShowLives()
{
    // The comparison i < Life picks the picture: with Life 1, marker 0 shows imgOk's picture and
    // markers 1 and 2 show imgNg's.
    for (int i = 0; i < static_cast<int>(LifeImages.size()); ++i) {
        TImage* marker = LifeImages[static_cast<std::size_t>(i)];
        marker->SetPicture(i < Life ? imgOk->Picture() : imgNg->Picture());
        marker->Repaint();
    }
}

const TPicture& TForm3::PictureOf(const FaceCode& face, PartKind kind) const
{
    // The character at the kind's position selects the variant, so '5' - '0' = 5 picks
    // PartTable[kind][5]. The face must hold a digit at every kind's position.
    const auto digit = static_cast<std::size_t>(face[IndexOf(kind)] - '0');
    return PartTable[IndexOf(kind)][digit]->Picture();
}

// Where each part of the 0.4-scale face goes follows from the sizes of its pictures.
std::array<LayoutRect, kKindCount> TForm3::PlacesOf(const FaceCode& face) const
{
    // Sizes come from the pictures themselves. PaletteBoard rejects any picture whose size differs
    // from its control.
    std::array<PictureSize, kKindCount> sizes{};
    for (PartKind kind : kAllKinds)
        sizes[IndexOf(kind)] = {PictureOf(face, kind).Width(), PictureOf(face, kind).Height()};
    return LayoutFace(sizes);
}

void TForm3::DrawPart(const FaceCode& face, PartKind kind, const LayoutRect& place)
{
    // The picture is stretched to fill the rectangle, whose right and bottom are exclusive; a head
    // 209 pixels wide covers x from -1 up to 83.
    PaintBox1->Canvas().StretchDraw({place.left, place.top, place.right, place.bottom},
                                    PictureOf(face, kind));
}

// kRecordedDigits is indexed by kind order, so the eye maps to EyeNo and the nose to NoseNo even
// though these fields are declared in a different order.
std::string& TForm3::RecordedDigit(PartKind kind) { return this->*kRecordedDigits[IndexOf(kind)]; }

RecordedDigits TForm3::BoardDigits() const
{
    // Copies the recorded strings in kind order, ready for JoinFaceCode.
    RecordedDigits digits;
    for (PartKind kind : kAllKinds)
        digits[IndexOf(kind)] = this->*kRecordedDigits[IndexOf(kind)];
    return digits;
}
