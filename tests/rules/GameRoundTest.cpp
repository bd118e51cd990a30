// Whole games played on the round's rules alone, no window: a sequence of answers and what the
// child sees after each, lives, score, the problem number and how long the next face shows.

#include <QtTest>

#include "game/GameRound.h"

namespace {

const FaceCode kProblem = "0226";

// After each step, what the window shows next: "♥3 ✓1 第2問目 3000ms", or "over" in place of the
// display time when no life is left and no face follows.
QString Shown(const GameRound& round)
{
    const QString next = round.Over() ? "over" : QString("%1ms").arg(round.DisplayTimeMs());
    return QString("♥%1 ✓%2 %3 %4")
        .arg(round.Life)
        .arg(round.CorrectCount)
        .arg(QString::fromStdString(round.QuestionNumber()))
        .arg(next);
}

// S: a new game; R: the face on the board is the problem's; W: one part differs; E: the board is
// empty; I: a slot is left empty.
FaceCode AnswerFor(QChar step)
{
    switch (step.unicode()) {
        case 'R':
            return kProblem;
        case 'W':
            return "0227";
        case 'I':
            return "022";
        default:
            return {};
    }
}

QStringList Play(const QString& steps)
{
    GameRound round;
    QStringList shown;
    for (const QChar step : steps) {
        if (step == 'S') {
            round.NewGame();
        } else {
            round.Question = kProblem;
            round.Judge(AnswerFor(step));
        }
        shown << Shown(round);
    }
    return shown;
}

}  // namespace

class GameRoundTest : public QObject {
    Q_OBJECT

private slots:
    void freshRoundWaitsWithThreeLives()
    {
        const GameRound round;
        QCOMPARE(Shown(round), QString("♥3 ✓0 第1問目 3000ms"));
    }

    void games_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("shown");

        QTest::newRow("first problem") << "S" << QStringList{"♥3 ✓0 第1問目 3000ms"};
        QTest::newRow("right answer numbers the next problem")
            << "SR" << QStringList{"♥3 ✓0 第1問目 3000ms", "♥3 ✓1 第2問目 3000ms"};
        QTest::newRow("wrong answer keeps number and time")
            << "SRW" << QStringList{"♥3 ✓0 第1問目 3000ms", "♥3 ✓1 第2問目 3000ms", "♥2 ✓1 第2問目 3000ms"};
        QTest::newRow("empty board is wrong")
            << "SE" << QStringList{"♥3 ✓0 第1問目 3000ms", "♥2 ✓0 第1問目 3000ms"};
        QTest::newRow("slot left empty is wrong")
            << "SI" << QStringList{"♥3 ✓0 第1問目 3000ms", "♥2 ✓0 第1問目 3000ms"};
        QTest::newRow("three wrong answers end the game")
            << "SWWW"
            << QStringList{"♥3 ✓0 第1問目 3000ms", "♥2 ✓0 第1問目 3000ms", "♥1 ✓0 第1問目 3000ms",
                           "♥0 ✓0 第1問目 over"};
        QTest::newRow("lives never come back among right answers")
            << "SWRRWRW"
            << QStringList{"♥3 ✓0 第1問目 3000ms", "♥2 ✓0 第1問目 3000ms", "♥2 ✓1 第2問目 3000ms",
                           "♥2 ✓2 第3問目 3000ms", "♥1 ✓2 第3問目 3000ms", "♥1 ✓3 第4問目 3000ms",
                           "♥0 ✓3 第4問目 over"};
        QTest::newRow("new game after game over")
            << "SWWWS"
            << QStringList{"♥3 ✓0 第1問目 3000ms", "♥2 ✓0 第1問目 3000ms", "♥1 ✓0 第1問目 3000ms",
                           "♥0 ✓0 第1問目 over", "♥3 ✓0 第1問目 3000ms"};
        QTest::newRow("new game in the middle of one")
            << "SRRRRWS"
            << QStringList{"♥3 ✓0 第1問目 3000ms", "♥3 ✓1 第2問目 3000ms", "♥3 ✓2 第3問目 3000ms",
                           "♥3 ✓3 第4問目 3000ms", "♥3 ✓4 第5問目 2500ms", "♥2 ✓4 第5問目 2500ms",
                           "♥3 ✓0 第1問目 3000ms"};

        // The face shows shorter after the 4th, 7th, 10th, 13th, 16th and 19th right answer.
        QStringList fast{"♥3 ✓0 第1問目 3000ms"};
        // By score 0 to 20.
        const int times[] = {3000, 3000, 3000, 3000, 2500, 2500, 2500, 2000, 2000, 2000, 1500,
                             1500, 1500, 1000, 1000, 1000, 800,  800,  800,  500,  500};
        for (int score = 1; score <= 20; ++score)
            fast << QString("♥3 ✓%1 第%2問目 %3ms").arg(score).arg(score + 1).arg(times[score]);
        QTest::newRow("right answers shorten the display time") << "S" + QString(20, 'R') << fast;

        QTest::newRow("game over keeps the score's number")
            << "SRRRRRRRWWW"
            << QStringList{"♥3 ✓0 第1問目 3000ms", "♥3 ✓1 第2問目 3000ms", "♥3 ✓2 第3問目 3000ms",
                           "♥3 ✓3 第4問目 3000ms", "♥3 ✓4 第5問目 2500ms", "♥3 ✓5 第6問目 2500ms",
                           "♥3 ✓6 第7問目 2500ms", "♥3 ✓7 第8問目 2000ms", "♥2 ✓7 第8問目 2000ms",
                           "♥1 ✓7 第8問目 2000ms", "♥0 ✓7 第8問目 over"};
    }

    void games()
    {
        QFETCH(QString, steps);
        QFETCH(QStringList, shown);
        QCOMPARE(Play(steps), shown);
    }

    void judgingRecordsTheAnswer_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("right");
        QTest::newRow("same face") << "3071" << true;
        QTest::newRow("one part differs") << "3072" << false;
        QTest::newRow("longer") << "30710" << false;
        QTest::newRow("empty") << "" << false;
    }

    void judgingRecordsTheAnswer()
    {
        QFETCH(QString, answer);
        QFETCH(bool, right);
        GameRound round;
        round.Question = "3071";
        QCOMPARE(round.Judge(answer.toStdString()), right);
        QCOMPARE(round.Answer, answer.toStdString());
        QCOMPARE(round.Question, FaceCode("3071"));
    }
};

QTEST_APPLESS_MAIN(GameRoundTest)
#include "GameRoundTest.moc"
