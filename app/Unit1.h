#pragma once
// The title window: the hub from which the child opens practice, the game or the About window.

#include "platform/Application.h"
#include "platform/Controls.h"

class TForm1 : public TForm {
public:
    explicit TForm1(TForm* Owner);

    TSpeedButton* SpeedButton1;
    TSpeedButton* SpeedButton2;
    TImage* Image1;
    TLabel* Label1;
    TLabel* Label2;
    TButton* btnQuit;

    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void btnQuitClick(TObject* Sender);
    void Image1DblClick(TObject* Sender);
};

extern TForm1* Form1;
