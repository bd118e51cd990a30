/*
 * Checks the game's pure rules without a QApplication. It covers the numbers a RandomGenerator
 * draws from given seeds and after reseeding, and the faces DrawFace builds from those draws. It
 * also covers the display time DisplayTimeMs gives for each count of right answers, and the
 * rectangles LayoutFace computes from the part pictures' sizes. Each test takes fixed inputs from
 * its _data table and compares results one value at a time, so a change to any rule shows as the
 * first value that differs.
 */
#include <QtTest>

#include <cstdint>
#include <vector>

#include "game/DisplaySchedule.h"
#include "game/FaceLayout.h"
#include "game/RandomGenerator.h"

using PictureSizes = std::array<PictureSize, kKindCount>;
using LayoutRects = std::array<LayoutRect, kKindCount>;

// Readable failure messages for QCOMPARE.
char* toString(const LayoutRect& rect)
{
    // QTest frees the string it gets back with delete[], so the text is copied with qstrdup rather
    // than pointing into the temporary QByteArray.
    return qstrdup(QByteArray("(%1,%2)-(%3,%4)")
                       .replace("%1", QByteArray::number(rect.left))
                       .replace("%2", QByteArray::number(rect.top))
                       .replace("%3", QByteArray::number(rect.right))
                       .replace("%4", QByteArray::number(rect.bottom))
                       .constData());
}

class GameRulesTest : public QObject {
    Q_OBJECT

private slots:
    void draws_data();
    void draws();
    void reseedingRestartsTheSequence();
    void faces_data();
    void faces();
    void displayTime_data();
    void displayTime();
    void layout_data();
    void layout();
};

void GameRulesTest::draws_data()
{
    QTest::addColumn<std::uint32_t>("seed");
    QTest::addColumn<std::vector<int>>("expected");

    QTest::newRow("seed 0") << std::uint32_t{0}
                            << std::vector<int>{0, 346, 130, 10982, 1090, 11656, 7117, 17595};
    // 0xFFFFFFFF * 22695477 + 1 wraps to 4272271820 = 0xFEA5B1CC;
    // bits 16..30 of it give 32421, bit 31 must be masked off.
    QTest::newRow("seed 2^32-1 wraps")
        << std::uint32_t{0xFFFFFFFF} << std::vector<int>{32421, 561, 22046, 20874};
}

void GameRulesTest::draws()
{
    QFETCH(std::uint32_t, seed);
    QFETCH(std::vector<int>, expected);

    RandomGenerator generator(seed);
    // Draws follow one another, so each comparison also checks the state left by the draws before
    // it.
    for (const int draw : expected)
        QCOMPARE(generator.Draw(), draw);
}

void GameRulesTest::reseedingRestartsTheSequence()
{
    RandomGenerator generator;
    const int first = generator.Draw();
    // A second draw moves the state past the start. Matching the first draw after Seed(0)
    // therefore shows that reseeding resets it, and that a default-constructed generator starts as
    // seed 0 does.
    generator.Draw();

    generator.Seed(0);

    QCOMPARE(generator.Draw(), first);
}

void GameRulesTest::faces_data()
{
    QTest::addColumn<std::uint32_t>("seed");
    QTest::addColumn<QByteArray>("firstFace");
    QTest::addColumn<QByteArray>("secondFace");

    QTest::newRow("seed 0") << std::uint32_t{0} << QByteArray("0226") << QByteArray("2053");
    QTest::newRow("seed 2^32-1") << std::uint32_t{0xFFFFFFFF} << QByteArray("5162") << QByteArray("4377");
}

void GameRulesTest::faces()
{
    QFETCH(std::uint32_t, seed);
    QFETCH(QByteArray, firstFace);
    QFETCH(QByteArray, secondFace);

    RandomGenerator generator(seed);
    // Both faces come from one generator, so the second depends on what the first consumed.
    QCOMPARE(DrawFace(generator), firstFace.toStdString());
    QCOMPARE(DrawFace(generator), secondFace.toStdString());
}

void GameRulesTest::displayTime_data()
{
    QTest::addColumn<int>("correctCount");
    QTest::addColumn<int>("expectedMs");

    // Rows sit on both sides of each step at 4, 7, 10, 13, 16 and 19 right answers. The values -1
    // and 1000 check that counts outside that range keep the first and last times.
    const std::pair<int, int> rows[] = {{-1, 3000}, {0, 3000}, {3, 3000},  {4, 2500},  {6, 2500},
                                        {7, 2000},  {9, 2000}, {10, 1500}, {12, 1500}, {13, 1000},
                                        {15, 1000}, {16, 800}, {18, 800},  {19, 500},  {1000, 500}};
    for (const auto& [correctCount, expectedMs] : rows) {
        QTest::addRow("%d correct", correctCount) << correctCount << expectedMs;
    }
}

void GameRulesTest::displayTime()
{
    QFETCH(int, correctCount);
    QFETCH(int, expectedMs);

    QCOMPARE(DisplayTimeMs(correctCount), expectedMs);
}

void GameRulesTest::layout_data()
{
    QTest::addColumn<PictureSizes>("sizes");
    QTest::addColumn<LayoutRects>("expected");

    // 209 * 0.4 = 83.6 and 89 * 0.4 = 35.6: rounding would give 84 and 36.
    QTest::newRow("the part pictures")
        << kPartPictureSizes
        << LayoutRects{{{-1, 0, 83, 35}, {-1, 33, 83, 53}, {-1, 51, 83, 67}, {-1, 65, 83, 89}}};
    // Each 9 * 0.4 = 3.6 is dropped at every step: carrying the fractions
    // along would end at 14, rounding at 16.
    QTest::newRow("fractions never carried")
        << PictureSizes{{{9, 9}, {9, 9}, {9, 9}, {9, 9}}}
        << LayoutRects{{{-1, 0, 3, 3}, {-1, 1, 3, 6}, {-1, 4, 3, 9}, {-1, 7, 3, 12}}};
    // In every row, left is -1 and each part's top sits two pixels above the previous part's
    // bottom, so neighbouring parts overlap.
    QTest::newRow("each part its own size")
        << PictureSizes{{{100, 10}, {50, 20}, {25, 5}, {10, 30}}}
        << LayoutRects{{{-1, 0, 40, 4}, {-1, 2, 20, 12}, {-1, 10, 10, 14}, {-1, 12, 4, 26}}};
}

void GameRulesTest::layout()
{
    QFETCH(PictureSizes, sizes);
    QFETCH(LayoutRects, expected);

    const LayoutRects rects = LayoutFace(sizes);
    // Each part is compared on its own, so a failure shows the differing rectangle through
    // toString.
    for (std::size_t i = 0; i < kKindCount; ++i)
        QCOMPARE(rects[i], expected[i]);
}

QTEST_APPLESS_MAIN(GameRulesTest)
#include "GameRulesTest.moc"
