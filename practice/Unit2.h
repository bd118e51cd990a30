#pragma once
// The practice window: the child builds faces freely with the palette and the board; nothing is
// judged, counted or played. Created anew for each visit.

#include "parts/PaletteBoard.h"
#include "platform/Form.h"

class TForm2 : public TForm {
public:
    explicit TForm2(TForm* Owner);

    PaletteBoard Palette;  // holds the palette pictures imgHead0 ... imgmouse7
    TPageControl* PageControl1;
    TTabSheet* TabSheet1;
    TTabSheet* TabSheet2;
    TTabSheet* TabSheet3;
    TTabSheet* TabSheet4;
    TPanel* Panel1;
    TImage* Image1;
    TImage* Image2;
    TImage* Image3;
    TImage* Image4;
    TButton* btnQuit;

    void FormCreate(TObject* Sender);
};
