// Plays one answer through the real game window and its real sound output, for game_sound.sh to
// record: "right" rebuilds the first problem's face on the board, "wrong" answers with an empty
// board. Exits with 1 when the game did not judge the answer so, 2 on a wrong command line.

#include "game/Unit3.h"
#include "platform/Pause.h"
#include "platform/internal/Native.h"
#include "tests/support/Application.h"
#include "tests/support/Drag.h"

#include <QTest>
#include <algorithm>
#include <chrono>
#include <string_view>
#include <thread>

namespace {

// Long enough for a whole answer sound to play while the window is blocked, short enough for CI.
constexpr unsigned kLongestPauseMs = 1500;

const FaceCode kFirstFaceOfSeed0 = "0226";

// Drags each part of the face from its palette page onto its board slot, as a child does.
void BuildFace(TForm3& form, const FaceCode& face)
{
    for (PartKind kind : kAllKinds) {
        form.Palette.PageControl()->SetActivePage(form.Palette.Page(kind));
        const TImage& picture = *form.Palette.PalettePicture(kind, face[IndexOf(kind)] - '0');
        Drag::DragAndDrop(form, Drag::CentreOf(picture), Drag::CentreOf(*form.Palette.Slot(kind)));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string_view answer = argc == 2 ? argv[1] : "";
    if (answer != "right" && answer != "wrong")
        return 2;
    const auto application = StartApplication();
    SetPauseHook([](unsigned ms) {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(ms, kLongestPauseMs)));
    });

    auto form = NewForm<TForm3>(nullptr);
    form->Show();
    if (!QTest::qWaitForWindowExposed(WidgetOf(*form)))
        return 1;
    form->Random.Seed(0);
    Drag::Click(*form->btnStart);
    if (answer == "right")
        BuildFace(*form, kFirstFaceOfSeed0);
    Drag::Click(*form->btnOk);

    const bool judged = answer == "right" ? form->CorrectCount == 1 : form->Life == 2;
    return judged ? 0 : 1;
}
