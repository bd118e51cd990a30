#pragma once
// The About window: the game's icon and name and who made it. Created once, shown on demand.

#include "platform/Application.h"
#include "platform/Controls.h"

class TForm4 : public TForm {
public:
    explicit TForm4(TForm* Owner);

    TImage* Image1;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TButton* btnOk;
};

extern TForm4* Form4;
