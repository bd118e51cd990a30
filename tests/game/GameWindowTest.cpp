// The game window driven like a child would: real clicks on the palette and the buttons, pauses
// and sounds through the layer's seams, the problem box read back from the screen.

#include "app/Unit1.h"
#include "game/Unit3.h"
#include "platform/Pause.h"
#include "platform/Sound.h"
#include "platform/internal/Native.h"
#include "tests/support/Application.h"
#include "tests/support/Drag.h"
#include "tests/support/Modal.h"
#include "tests/support/Pixels.h"

#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {

QColor PanelBackground() { return QApplication::palette().color(QPalette::Button); }

// The face as it must look in the 89 x 89 box: each part scaled into its fixed rectangle.
QImage ExpectedFace(const TForm3& form, const QString& code)
{
    const QRect places[] = {QRect(QPoint(-1, 0), QPoint(82, 34)), QRect(QPoint(-1, 33), QPoint(82, 52)),
                            QRect(QPoint(-1, 51), QPoint(82, 66)), QRect(QPoint(-1, 65), QPoint(82, 88))};
    QImage face = Pixels::Filled({89, 89}, PanelBackground());
    QPainter painter(&face);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int kind = 0; kind < 4; ++kind) {
        const int digit = code[kind].digitValue();
        painter.drawImage(places[kind], ImageOf(form.PartTable[kind][digit]->Picture()));
    }
    return face;
}

// A click that waits in the queue, as one made while the program sleeps does.
void PostClick(const TControl& control)
{
    QWidget* widget = WidgetOf(control);
    const QPointF local = widget->rect().center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(widget, new QMouseEvent(type, local, widget->mapToGlobal(local),
                                                            Qt::LeftButton, Qt::LeftButton, {}));
}

// A key pressed while the program sleeps: it waits in the queue and then goes to whatever
// control of the window has the keyboard focus by that time.
void PostKey(const TForm& form, Qt::Key key, const QString& text)
{
    QWindow* window = WidgetOf(form)->windowHandle();
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(window, new QKeyEvent(type, key, Qt::NoModifier, text));
}

TForm3& GameIn(QWidget& modal)
{
    return dynamic_cast<TForm3&>(ControlOf(modal.findChildren<QWidget*>().constFirst())->Form());
}

}  // namespace

class GameWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TApplication> app_;
    std::unique_ptr<TForm3> form_;
    std::vector<unsigned> pauses_;
    std::vector<std::string> sounds_;
    std::function<void()> duringPause_;

    // Builds the face on the board by clicking its four palette pictures.
    static void PlaceFace(TForm3& form, const std::string& code)
    {
        for (PartKind kind : kAllKinds) {
            form.Palette.PageControl()->SetActivePage(form.Palette.Page(kind));
            Drag::Click(*form.Palette.PalettePicture(kind, code[IndexOf(kind)] - '0'));
        }
    }
    static void Click(TControl* control) { Drag::Click(*control); }
    bool MarkerShows(int marker, const TImage* source) const
    {
        return ImageOf(form_->LifeImages[static_cast<std::size_t>(marker)]->Picture()) ==
               ImageOf(source->Picture());
    }

private slots:
    void initTestCase()
    {
        app_ = StartApplication();
        SetPauseHook([this](unsigned ms) {
            pauses_.push_back(ms);
            if (auto action = duringPause_)  // a copy: the action may install the next one
                action();
        });
        SetSoundHook([this](const std::string& path) { sounds_.push_back(path); });
    }

    void init()
    {
        form_ = NewForm<TForm3>(nullptr);
        form_->Random.Seed(0);  // faces 0226, 2053, ...
        form_->Show();
        QVERIFY(QTest::qWaitForWindowExposed(WidgetOf(*form_)));
        pauses_.clear();
        sounds_.clear();
        duringPause_ = nullptr;
    }

    void cleanup() { form_.reset(); }

    void freshWindowWaitsForAGame()
    {
        QCOMPARE(form_->Life, 3);
        QCOMPARE(form_->CorrectCount, 0);
        QVERIFY(form_->pnlNumber->Caption().empty());
        QCOMPARE(form_->Label1->Caption(), std::string("もんだい"));
        QVERIFY(!form_->btnOk->Enabled());
        QVERIFY(form_->btnStart->Enabled());
        for (int i = 0; i < 3; ++i)
            QVERIFY(MarkerShows(i, form_->imgOk));
        QVERIFY(form_->CorrectWav.ends_with("/Correct.Wav"));
        QCOMPARE(form_->CorrectWav.substr(0, form_->CorrectWav.size() - 11),
                 form_->WrongWav.substr(0, form_->WrongWav.size() - 9));
    }

    void problemFaceIsDrawnHeldAndWiped()
    {
        QImage duringDisplay;
        duringPause_ = [&] { duringDisplay = Pixels::OnScreen(*form_->PaintBox1); };
        Click(form_->btnStart);
        QCOMPARE(form_->Question, FaceCode("0226"));
        QCOMPARE(pauses_, std::vector<unsigned>{3000});
        QCOMPARE(Pixels::FirstDifference(duringDisplay, ExpectedFace(*form_, "0226"), 2), QString());
        QCOMPARE(Pixels::FirstNotOf(duringDisplay, PanelBackground(), QRect(83, 0, 6, 89)), QString());
        QCOMPARE(form_->pnlNumber->Caption(), std::string("第1問目"));
        QVERIFY(form_->btnOk->Enabled());

        QTest::qWait(20);  // the window handles its messages: the face is gone
        QVERIFY(!form_->PaintBox1->Visible());
        QCOMPARE(Pixels::FirstNotOf(Pixels::OnScreen(*form_->PaintBox1), PanelBackground()), QString());

        form_->ShowAnswer();  // shown although the box is marked invisible
        QCOMPARE(
            Pixels::FirstDifference(Pixels::OnScreen(*form_->PaintBox1), ExpectedFace(*form_, "0226"), 2),
            QString());
    }

    void rightAnswerScoresAndMovesOn()
    {
        Click(form_->btnStart);
        PlaceFace(*form_, "0226");
        QString labelDuringAnswer;
        QImage boxDuringAnswer;
        duringPause_ = [&] {
            labelDuringAnswer = QString::fromStdString(form_->Label1->Caption());
            boxDuringAnswer = Pixels::OnScreen(*form_->PaintBox1);
            duringPause_ = nullptr;
        };
        Click(form_->btnOk);
        QCOMPARE(form_->Answer, FaceCode("0226"));
        QCOMPARE(sounds_, std::vector<std::string>{form_->CorrectWav});
        QCOMPARE(form_->CorrectCount, 1);
        QCOMPARE(form_->Life, 3);
        QCOMPARE(labelDuringAnswer, QString("せいかいは"));
        QCOMPARE(Pixels::FirstDifference(boxDuringAnswer, ExpectedFace(*form_, "0226"), 2), QString());
        QCOMPARE(pauses_, (std::vector<unsigned>{3000, 2500, 3000}));
        QCOMPARE(form_->pnlNumber->Caption(), std::string("第2問目"));
        QCOMPARE(form_->Question, FaceCode("2053"));
        QCOMPARE(form_->Label1->Caption(), std::string("もんだい"));
        for (PartKind kind : kAllKinds)
            QVERIFY(form_->Palette.Slot(kind)->Picture().Empty());
    }

    void wrongAnswerCostsTheRightmostApple()
    {
        Click(form_->btnStart);
        PlaceFace(*form_, "0227");
        Click(form_->btnOk);
        QCOMPARE(sounds_, std::vector<std::string>{form_->WrongWav});
        QCOMPARE(form_->Life, 2);
        QCOMPARE(form_->CorrectCount, 0);
        QCOMPARE(form_->pnlNumber->Caption(), std::string("第1問目"));
        QVERIFY(MarkerShows(0, form_->imgOk));
        QVERIFY(MarkerShows(1, form_->imgOk));
        QVERIFY(MarkerShows(2, form_->imgNg));
        QCOMPARE(pauses_.back(), 3000u);  // a wrong answer keeps the display time
    }

    // The board is cleared after each answer, and so are the digits it recorded: a slot left
    // empty does not count with the part it held for the problem before.
    void emptiedSlotDoesNotCountWithItsOldPart()
    {
        Click(form_->btnStart);
        PlaceFace(*form_, "0226");
        Click(form_->btnOk);
        QCOMPARE(form_->Question, FaceCode("2053"));
        form_->Palette.PageControl()->SetActivePage(form_->Palette.Page(PartKind::Nose));
        Drag::Click(*form_->Palette.PalettePicture(PartKind::Nose, 5));
        Click(form_->btnOk);
        QCOMPARE(form_->Answer, FaceCode("5"));
        QCOMPARE(form_->Life, 2);
    }

    void partsPlacedBeforeTheStartCount()
    {
        PlaceFace(*form_, "0226");
        Click(form_->btnStart);
        QVERIFY(!form_->Palette.Slot(PartKind::Head)->Picture().Empty());  // starting keeps the board
        Click(form_->btnOk);
        QCOMPARE(form_->CorrectCount, 1);
    }

    void thirdWrongAnswerEndsTheGame()
    {
        Click(form_->btnStart);
        Click(form_->btnOk);  // nothing placed: an empty answer is wrong
        QCOMPARE(form_->Answer, FaceCode());
        Click(form_->btnOk);

        QString caption, text;
        QMessageBox::Icon icon = QMessageBox::Critical;
        QImage boxFaceDuringMessage;
        bool boardEmptyDuringMessage = false;
        NextModal gameOver([&](QWidget& modal) {
            auto& box = dynamic_cast<QMessageBox&>(modal);
            caption = box.windowTitle();
            text = box.text();
            icon = box.icon();
            boxFaceDuringMessage = Pixels::OnScreen(*form_->PaintBox1);
            boardEmptyDuringMessage = form_->Palette.Slot(PartKind::Head)->Picture().Empty();
            PressKey(modal, Qt::Key_Return);
        });
        const FaceCode lastFace = form_->Question;
        Click(form_->btnOk);

        QVERIFY(gameOver.Seen());
        QCOMPARE(caption, QString("ピポ吉"));
        QCOMPARE(text, QString("ゲームオーバー"));
        QCOMPARE(icon, QMessageBox::NoIcon);
        QCOMPARE(Pixels::FirstDifference(boxFaceDuringMessage,
                                         ExpectedFace(*form_, QString::fromStdString(lastFace)), 2),
                 QString());
        QVERIFY(boardEmptyDuringMessage);
        QCOMPARE(form_->Life, 0);
        for (int i = 0; i < 3; ++i)
            QVERIFY(MarkerShows(i, form_->imgNg));
        QCOMPARE(form_->pnlNumber->Caption(), std::string("第1問目"));
        QVERIFY(form_->btnStart->Enabled());
        QVERIFY(!form_->btnOk->Enabled());
        QTest::qWait(20);
        QCOMPARE(Pixels::FirstDifference(Pixels::OnScreen(*form_->PaintBox1),
                                         ExpectedFace(*form_, QString::fromStdString(lastFace)), 2),
                 QString());

        Click(form_->btnStart);  // a new game at once
        QCOMPARE(form_->Life, 3);
        QCOMPARE(form_->CorrectCount, 0);
        QCOMPARE(form_->pnlNumber->Caption(), std::string("第1問目"));
        for (int i = 0; i < 3; ++i)
            QVERIFY(MarkerShows(i, form_->imgOk));
    }

    // A click made while the face is on show waits in the queue and answers once the time is up.
    void clickDuringTheDisplayTimeAnswersAfterIt()
    {
        FaceCode questionWhenAnswered;
        bool faceHiddenWhenAnswered = false;
        // The first pause posts the click; the next one (the answer's) notes what was judged.
        duringPause_ = [&] {
            duringPause_ = [&] {
                questionWhenAnswered = form_->Question;
                faceHiddenWhenAnswered = !form_->PaintBox1->Visible();
                duringPause_ = nullptr;
            };
            PostClick(*form_->btnOk);
        };
        Click(form_->btnStart);
        QTest::qWait(20);
        QCOMPARE(sounds_, std::vector<std::string>{form_->WrongWav});
        QCOMPARE(questionWhenAnswered, FaceCode("0226"));
        QVERIFY(faceHiddenWhenAnswered);  // the display time ran out before the click was handled
        QCOMPARE(pauses_, (std::vector<unsigned>{3000, 2500, 3000}));
    }

    // A button pressed with the mouse has the focus, and is disabled at once; a key pressed in the
    // pause that follows must not reach the next button in the tab order ("おしまい" would end the
    // visit). The focus goes back to the tab row, as when the window opened.
    void keyInThePauseAfterAButtonPressesNothing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("text");
        for (const char* button : {"btnStart", "btnOk"}) {
            QTest::addRow("%s, space", button) << button << Qt::Key_Space << " ";
            QTest::addRow("%s, enter", button) << button << Qt::Key_Return << "\r";
            QTest::addRow("%s, escape", button) << button << Qt::Key_Escape << "\x1b";
        }
    }

    void keyInThePauseAfterAButtonPressesNothing()
    {
        QFETCH(QString, button);
        QFETCH(Qt::Key, key);
        QFETCH(QString, text);
        auto* pressed = form_->Find<TButton>(button.toStdString());
        if (pressed != form_->btnStart)
            Click(form_->btnStart);
        std::size_t pausesBeforeKey = 0;
        duringPause_ = [&] {
            duringPause_ = nullptr;
            pausesBeforeKey = pauses_.size();
            PostKey(*form_, key, text);
        };
        Click(pressed);
        const std::size_t pausesOfTheClick = pauses_.size();
        QVERIFY(pausesBeforeKey > 0);
        QCoreApplication::processEvents();  // the held key is handled

        QCOMPARE(form_->ModalResult(), mrNone);
        QCOMPARE(pauses_.size(), pausesOfTheClick);  // nor did it start or answer anything
        QCOMPARE(ControlOf(QApplication::focusWidget()), form_->Palette.PageControl());
    }

    // "おしまい" or the close box leave at once, mid-game; the next visit starts afresh.
    void eachVisitOpensAFreshWindow()
    {
        TForm1 title(nullptr);
        title.Show();
        QVERIFY(QTest::qWaitForWindowActive(WidgetOf(title)));
        NextModal firstVisit([&](QWidget& modal) {
            TForm3& game = GameIn(modal);
            PlaceFace(game, "0000");
            Click(game.btnStart);
            Click(game.btnOk);
            Click(game.btnQuit);
        });
        Click(title.SpeedButton2);
        QVERIFY(firstVisit.Seen());
        QVERIFY(!QApplication::activeModalWidget());

        std::string number = "unseen";
        int lives = 0;
        bool boardEmpty = false;
        NextModal secondVisit([&](QWidget& modal) {
            TForm3& game = GameIn(modal);
            number = game.pnlNumber->Caption();
            lives = game.Life;
            boardEmpty = game.Palette.Slot(PartKind::Head)->Picture().Empty() && game.HeadNo.empty();
            modal.close();
        });
        Click(title.SpeedButton2);
        QVERIFY(secondVisit.Seen());
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(number, std::string());
        QCOMPARE(lives, 3);
        QVERIFY(boardEmpty);
    }
};

QTEST_MAIN(GameWindowTest)
#include "GameWindowTest.moc"
