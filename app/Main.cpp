// Program entry: the title window as the main window, the About window hidden, then the
// message loop until the title window closes.

#include "app/Unit1.h"
#include "app/Unit4.h"

int main()
{
    TApplication application;
    try {
        Application->Initialize();
        Application->Title = "ピポ吉";
        Application->CreateForm(Form1);
        Application->CreateForm(Form4);
        Application->Run();
    } catch (const std::exception& error) {
        Application->ShowException(error);
    }
    return 0;
}
