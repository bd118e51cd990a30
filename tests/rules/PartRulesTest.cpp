/*
 * Table-driven QtTest cases for the part-naming rules: locating a word in text, building a part's
 * image name from a kind word list, a kind and a variant, reading the kind and digit back from
 * such a name, and joining recorded digits into a face code. Each test slot pairs with a _data
 * slot whose rows QFETCH reads by column name. The round-trip test ties PartName, KindOfName and
 * DigitOfName together over every kind and variant for both word lists.
 */
#include <QtTest>

#include <optional>
#include <string>

#include "parts/FaceCode.h"
#include "parts/PartName.h"
#include "parts/Text.h"

namespace {

// Gives a name for a kind in failure messages; the labels must stand in the order IndexOf gives
// the kinds, or a message names the wrong part.
const char* KindLabel(PartKind kind)
{
    constexpr const char* kLabels[] = {"Head", "Eye", "Nose", "Mouth"};
    return kLabels[IndexOf(kind)];
}

}  // namespace

// Readable failure messages for QCOMPARE.
namespace QTest {

// QCOMPARE calls these to print both sides when a comparison fails; QTest frees the returned text
// with delete[], hence qstrdup.
template <>
char* toString(const std::optional<PartKind>& kind)
{
    return qstrdup(kind ? KindLabel(*kind) : "no kind");
}

template <>
char* toString(const std::optional<char>& digit)
{
    return qstrdup(digit ? std::string(1, *digit).c_str() : "no digit");
}

}  // namespace QTest

class PartRulesTest : public QObject {
    Q_OBJECT

private slots:
    void pos_data();
    void pos();
    void partName_data();
    void partName();
    void digitOfName_data();
    void digitOfName();
    void kindOfName_data();
    void kindOfName();
    void everyNameMapsBack_data();
    void everyNameMapsBack();
    void joinFaceCode_data();
    void joinFaceCode();
};

// The rows require a 1-based position of the first match and 0 for no match, so "imgimg" gives 3
// for "g" and an empty word gives 0 rather than 1.
void PartRulesTest::pos_data()
{
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("expected");

    QTest::newRow("at the start") << QByteArray("img") << QByteArray("imgHead3") << 1;
    QTest::newRow("in the middle") << QByteArray("Head") << QByteArray("imgHead3") << 4;
    QTest::newRow("at the end") << QByteArray("3") << QByteArray("imgHead3") << 8;
    QTest::newRow("first of two") << QByteArray("g") << QByteArray("imgimg") << 3;
    // Matching is case-sensitive: "head" is not found in "imgHead3".
    QTest::newRow("case told apart") << QByteArray("head") << QByteArray("imgHead3") << 0;
    QTest::newRow("word longer than text") << QByteArray("imgHead3x") << QByteArray("imgHead3") << 0;
    QTest::newRow("empty word") << QByteArray("") << QByteArray("imgHead3") << 0;
    QTest::newRow("empty text") << QByteArray("img") << QByteArray("") << 0;
    QTest::newRow("both empty") << QByteArray("") << QByteArray("") << 0;
}

void PartRulesTest::pos()
{
    QFETCH(QByteArray, word);
    QFETCH(QByteArray, text);
    QFETCH(int, expected);

    QCOMPARE(Pos(word.toStdString(), text.toStdString()), expected);
}

// Names are "img", the list's word for the kind, then the variant digit. The two lists differ in
// case, practice giving "Head" and "mouse" where game gives "head" and "Mouse".
void PartRulesTest::partName_data()
{
    QTest::addColumn<KindWords>("words");
    QTest::addColumn<PartKind>("kind");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("practice head") << kPracticeKindWords << PartKind::Head << 3 << QByteArray("imgHead3");
    QTest::newRow("practice mouth") << kPracticeKindWords << PartKind::Mouth << 0 << QByteArray("imgmouse0");
    QTest::newRow("game head") << kGameKindWords << PartKind::Head << 0 << QByteArray("imghead0");
    QTest::newRow("game mouth") << kGameKindWords << PartKind::Mouth << 5 << QByteArray("imgMouse5");
    QTest::newRow("game eye") << kGameKindWords << PartKind::Eye << 7 << QByteArray("imgeye7");
}

void PartRulesTest::partName()
{
    QFETCH(KindWords, words);
    QFETCH(PartKind, kind);
    QFETCH(int, variant);
    QFETCH(QByteArray, expected);

    QCOMPARE(PartName(words, kind, variant), expected.toStdString());
}

// The last character is returned whether or not it is a digit, and nothing only for an empty name.
void PartRulesTest::digitOfName_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<std::optional<char>>("expected");

    QTest::newRow("imgMouse5") << QByteArray("imgMouse5") << std::optional<char>('5');
    QTest::newRow("imghead0") << QByteArray("imghead0") << std::optional<char>('0');
    QTest::newRow("imgHead7") << QByteArray("imgHead7") << std::optional<char>('7');
    QTest::newRow("last character, digit or not") << QByteArray("img") << std::optional<char>('g');
    QTest::newRow("empty name") << QByteArray("") << std::optional<char>();
}

void PartRulesTest::digitOfName()
{
    QFETCH(QByteArray, name);
    QFETCH(std::optional<char>, expected);

    QCOMPARE(DigitOfName(name.toStdString()), expected);
}

// A kind is found only when its word appears with the exact case of the given list, so each list
// misses the other's spelling.
void PartRulesTest::kindOfName_data()
{
    QTest::addColumn<KindWords>("words");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<std::optional<PartKind>>("expected");

    const std::optional<PartKind> none;
    QTest::newRow("practice Head") << kPracticeKindWords << QByteArray("imgHead3")
                                   << std::optional(PartKind::Head);
    QTest::newRow("practice eye") << kPracticeKindWords << QByteArray("imgeye6")
                                  << std::optional(PartKind::Eye);
    QTest::newRow("practice mouse") << kPracticeKindWords << QByteArray("imgmouse0")
                                    << std::optional(PartKind::Mouth);
    QTest::newRow("practice misses Mouse") << kPracticeKindWords << QByteArray("imgMouse3") << none;
    QTest::newRow("game misses Head") << kGameKindWords << QByteArray("imgHead3") << none;
    QTest::newRow("game Mouse") << kGameKindWords << QByteArray("imgMouse3")
                                << std::optional(PartKind::Mouth);
    QTest::newRow("game misses mouse") << kGameKindWords << QByteArray("imgmouse3") << none;
    // Kinds are tried in kind order and the first whose word appears wins: Eye is tried before
    // Nose, so "imgnoseeye1" gives Eye even though "nose" comes first in the name.
    QTest::newRow("kind order beats name order")
        << kGameKindWords << QByteArray("imgnoseeye1") << std::optional(PartKind::Eye);
    QTest::newRow("word anywhere") << kGameKindWords << QByteArray("nose") << std::optional(PartKind::Nose);
    QTest::newRow("no word") << kGameKindWords << QByteArray("imgHair2") << none;
    QTest::newRow("empty name") << kGameKindWords << QByteArray("") << none;
}

void PartRulesTest::kindOfName()
{
    QFETCH(KindWords, words);
    QFETCH(QByteArray, name);
    QFETCH(std::optional<PartKind>, expected);

    QCOMPARE(KindOfName(words, name.toStdString()), expected);
}

void PartRulesTest::everyNameMapsBack_data()
{
    QTest::addColumn<KindWords>("words");

    QTest::newRow("practice") << kPracticeKindWords;
    QTest::newRow("game") << kGameKindWords;
}

// Every name PartName builds must read back as the same kind and variant under the same word list.
void PartRulesTest::everyNameMapsBack()
{
    QFETCH(KindWords, words);

    for (const PartKind kind : kAllKinds) {
        for (int variant = 0; variant < kVariantCount; ++variant) {
            const std::string name = PartName(words, kind, variant);
            QCOMPARE(KindOfName(words, name), std::optional(kind));
            // '0' + variant is a digit only for variants 0 to 9, so this check also holds
            // kVariantCount to at most ten.
            QCOMPARE(DigitOfName(name), std::optional(static_cast<char>('0' + variant)));
        }
    }
}

// An empty recorded digit adds nothing to the code, and no digits at all give an empty code.
void PartRulesTest::joinFaceCode_data()
{
    QTest::addColumn<RecordedDigits>("digits");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("all recorded") << RecordedDigits{"3", "0", "7", "1"} << QByteArray("3071");
    // Shorter, so it can never equal a problem such as "0001" or "0301".
    QTest::newRow("eye missing") << RecordedDigits{"0", "", "0", "1"} << QByteArray("001");
    QTest::newRow("nothing recorded") << RecordedDigits{} << QByteArray("");
}

void PartRulesTest::joinFaceCode()
{
    QFETCH(RecordedDigits, digits);
    QFETCH(QByteArray, expected);

    QCOMPARE(JoinFaceCode(digits), expected.toStdString());
}

// No QApplication is created, since none of these rules needs an event loop or widgets.
QTEST_APPLESS_MAIN(PartRulesTest)
#include "PartRulesTest.moc"
