// Program entry: the title window as the main window, then the message loop until the title
// window closes. The About window is built when it is first asked for (see TForm1), so that
// the start does not wait for a window the child may never open.

#include "app/Unit1.h"
#include "game/Unit3.h"
#include "parts/PartPicture.h"
#include "platform/Sound.h"

namespace {

// Done while the child looks at the title window, a picture at a time, so that the first game
// window neither waits for its part pictures nor shares the processor with the start of the
// sound output and the reading of its sounds.
void PrepareFirstGame(TApplication& application)
{
    for (const PartKind kind : kAllKinds)
        for (int digit = 0; digit < kVariantCount; ++digit)
            application.AfterMainFormShown(
                [kind, digit] { TPicture::FromResource(PartPicture(kind, digit)); });
    application.AfterMainFormShown(StartSoundOutput);
    application.AfterMainFormShown([] {
        for (const std::string& sound : TForm3::Sounds())
            PrepareSound(sound);
    });
}

}  // namespace

int main()
{
    TApplication application;
    try {
        Application->Initialize();
        Application->Title = "ピポ吉";
        Application->CreateForm(Form1);
        PrepareFirstGame(*Application);
        Application->Run();
    } catch (const std::exception& error) {
        Application->ShowException(error);
    }
    return 0;
}
