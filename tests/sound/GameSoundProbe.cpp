// Plays a game of many answers through the real game window and its real sound output, for a
// script to record:
//   game_sound_probe SPACING_MS ANSWERS
// ANSWERS holds "r" for a right answer (the problem's face rebuilt on the board), "w" for a wrong
// one (an empty board) and "/" for closing the game window and opening a new one; each visit
// starts a game and may hold at most two wrong answers, so that it never ends. The probe waits
// SPACING_MS after each answer, its window thread blocked as the game's own pause blocks it, and
// prints "ending at MS" (milliseconds of the system clock) as main returns, so that the script
// can time the exit. Exits with 1 when the game did not judge an answer so, 2 on a wrong command
// line.

#include "game/Unit3.h"
#include "platform/Pause.h"
#include "platform/internal/Native.h"
#include "tests/support/Application.h"
#include "tests/support/Drag.h"

#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <thread>

namespace {

bool ValidAnswers(std::string_view answers)
{
    int wrongInVisit = 0;
    for (char answer : answers) {
        if (answer == '/')
            wrongInVisit = 0;
        else if (answer == 'w')
            ++wrongInVisit;
        else if (answer != 'r')
            return false;
        if (wrongInVisit > 2)
            return false;
    }
    return !answers.empty();
}

std::unique_ptr<TForm3> OpenGame()
{
    auto form = NewForm<TForm3>(nullptr);
    form->Show();
    if (!QTest::qWaitForWindowExposed(WidgetOf(*form)))
        return nullptr;
    Drag::Click(*form->btnStart);
    return form;
}

// Drags each part of the problem's face from its palette page onto its board slot, as a child does.
void BuildFace(TForm3& form, const FaceCode& face)
{
    for (PartKind kind : kAllKinds) {
        form.Palette.PageControl()->SetActivePage(form.Palette.Page(kind));
        const TImage& picture = *form.Palette.PalettePicture(kind, face[IndexOf(kind)] - '0');
        Drag::DragAndDrop(form, Drag::CentreOf(picture), Drag::CentreOf(*form.Palette.Slot(kind)));
    }
}

// Answers the problem on show; false when the game judged the answer otherwise.
bool Answer(TForm3& form, bool right)
{
    const int correct = form.CorrectCount;
    const int lives = form.Life;
    if (right)
        BuildFace(form, form.Question);
    Drag::Click(*form.btnOk);
    return right ? form.CorrectCount == correct + 1 : form.Life == lives - 1;
}

}  // namespace

int main(int argc, char** argv)
{
    const int spacingMs = argc == 3 ? std::atoi(argv[1]) : 0;
    const std::string_view answers = argc == 3 ? argv[2] : "";
    if (spacingMs <= 0 || !ValidAnswers(answers))
        return 2;
    const auto application = StartApplication();
    SetPauseHook([](unsigned) {});  // the probe keeps the time between answers itself

    std::unique_ptr<TForm3> form;
    for (char answer : answers) {
        if (answer == '/') {
            if (form)
                form->Close();
            form.reset();
            continue;
        }
        if (!form && !(form = OpenGame()))
            return 1;
        if (!Answer(*form, answer == 'r'))
            return 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(spacingMs));
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::printf("ending at %lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
    return 0;
}
