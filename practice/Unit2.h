#pragma once
// The practice window: the child builds faces freely with the palette and the board; nothing is
// judged, counted or played. Created anew for each visit.

#include "parts/PaletteBoard.h"
#include "platform/Form.h"

class TForm2 : public TForm {
public:
    explicit TForm2(TForm* Owner);

    PaletteBoard Palette;  // holds the palette pictures imgHead0 ... imgmouse7
    // The palette's and board's controls, looked up once the palette has added them.
    TPageControl* PageControl1 = nullptr;
    TTabSheet* TabSheet1 = nullptr;
    TTabSheet* TabSheet2 = nullptr;
    TTabSheet* TabSheet3 = nullptr;
    TTabSheet* TabSheet4 = nullptr;
    TPanel* Panel1 = nullptr;
    TImage* Image1 = nullptr;
    TImage* Image2 = nullptr;
    TImage* Image3 = nullptr;
    TImage* Image4 = nullptr;
    TButton* btnQuit = nullptr;

    void FormCreate(TObject* Sender);
};
