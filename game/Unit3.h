#pragma once
// The game window: a face is shown briefly, the child rebuilds it on the board and presses
// "できた"; right answers score and shorten the display time, wrong ones cost one of three lives.

#include "game/FaceLayout.h"
#include "game/GameRound.h"
#include "game/RandomGenerator.h"
#include "parts/FaceCode.h"
#include "parts/PaletteBoard.h"
#include "platform/Application.h"
#include "platform/PaintBox.h"

#include <array>
#include <cstdint>
#include <string>

class TForm3 : public TForm {
public:
    explicit TForm3(TForm* Owner);

    // The game's sounds, beside the executable: the right answer's, then the wrong one's.
    static std::array<std::string, 2> Sounds();

    TImage* imgCnt0;
    TImage* imgCnt1;
    TImage* imgCnt2;
    TImage* imgOk;
    TImage* imgNg;
    TPanel* Panel1;
    TLabel* Label1;
    TPaintBox* PaintBox1;
    TButton* btnOk;
    TButton* btnQuit;
    TButton* btnStart;
    TPanel* pnlNumber;
    PaletteBoard Palette;  // holds the palette pictures imghead0 ... imgMouse7
    // The palette's and board's controls, looked up once the palette has added them.
    TPageControl* PageControl1 = nullptr;
    TTabSheet* TabSheet1 = nullptr;
    TTabSheet* TabSheet2 = nullptr;
    TTabSheet* TabSheet3 = nullptr;
    TTabSheet* TabSheet4 = nullptr;
    TPanel* Panel2 = nullptr;
    TImage* Image1 = nullptr;
    TImage* Image2 = nullptr;
    TImage* Image3 = nullptr;
    TImage* Image4 = nullptr;

    // The rules of the game played here; the window knows their state under these four names,
    // which refer into it and so come after it.
    GameRound Round;
    std::int32_t& Life = Round.Life;
    FaceCode& Question = Round.Question;
    FaceCode& Answer = Round.Answer;
    std::int32_t& CorrectCount = Round.CorrectCount;
    std::array<std::array<TImage*, kVariantCount>, kKindCount> PartTable{};
    std::array<TImage*, 3> LifeImages{};
    std::string HeadNo;
    std::string NoseNo;
    std::string EyeNo;
    std::string MouseNo;
    std::string CorrectWav;
    std::string WrongWav;
    RandomGenerator Random;

    void FormCreate(TObject* Sender);
    void btnStartClick(TObject* Sender);
    void btnOkClick(TObject* Sender);
    void NextQuestion();
    void ShowProblem();
    void ShowAnswer();

private:
    std::string& RecordedDigit(PartKind kind);
    RecordedDigits BoardDigits() const;
    const TPicture& PictureOf(const FaceCode& face, PartKind kind) const;
    std::array<LayoutRect, kKindCount> PlacesOf(const FaceCode& face) const;
    void DrawPart(const FaceCode& face, PartKind kind, const LayoutRect& place);
    void ShowLives();
};
