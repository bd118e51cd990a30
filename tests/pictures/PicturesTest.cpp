// The built-in part pictures as the program decodes them: all different, each of the size the
// board is laid out for, decoded once and shared by both play windows, and damaged data refused
// with an error rather than ending the program.

#include "game/Unit3.h"
#include "parts/PartPicture.h"
#include "platform/Exception.h"
#include "platform/internal/JpegImage.h"
#include "platform/internal/Native.h"
#include "practice/Unit2.h"

#include <QFile>
#include <QTest>

class PicturesTest : public QObject {
    Q_OBJECT

    TApplication app_;

private slots:
    void initTestCase() { app_.Initialize(); }

    // Every kind and digit is decoded from its resource and checked against the size from
    // PartPictureSize. Each picture is also compared with every one decoded before it, so any two
    // identical pictures fail, with the later picture's resource name as the message.
    void decodedPartsAllDiffer()
    {
        std::vector<QImage> decoded;
        for (PartKind kind : kAllKinds)
            for (int digit = 0; digit < kVariantCount; ++digit) {
                const QImage image = ImageOf(TPicture::FromResource(PartPicture(kind, digit)));
                QCOMPARE(image.size(), QSize(PartPictureSize(kind).width, PartPictureSize(kind).height));
                for (const QImage& earlier : decoded)
                    QVERIFY2(image != earlier, PartPicture(kind, digit).c_str());
                decoded.push_back(image);
            }
    }

    void bothWindowsShowTheSameDecodedPictures()
    {
        // Both forms exist at once, so equal cache keys show that a single QImage is shared rather
        // than two equal copies.
        const auto practice = NewForm<TForm2>(nullptr);
        const auto game = NewForm<TForm3>(nullptr);
        for (PartKind kind : kAllKinds)
            for (int digit = 0; digit < kVariantCount; ++digit) {
                const QImage& a = ImageOf(practice->Palette.PalettePicture(kind, digit)->Picture());
                const QImage& b = ImageOf(game->Palette.PalettePicture(kind, digit)->Picture());
                QCOMPARE(a.cacheKey(), b.cacheKey());  // one decoded image, shared
            }
    }

    void damagedData_data()
    {
        // The damaged rows are all derived from one real picture.
        QFile file(":/parts/head3.jpg");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray picture = file.readAll();
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a JPEG") << QByteArray("BM this is a bitmap, not a JPEG picture");
        QTest::newRow("header only") << picture.left(120);
        QTest::newRow("cut in the middle") << picture.left(picture.size() / 2);
        QByteArray scrambled = picture;
        // Bytes from one third to one half of the way through become 0xFF, leaving the header and
        // the tail intact.
        for (qsizetype i = picture.size() / 3; i < picture.size() / 2; ++i)
            scrambled[i] = static_cast<char>(0xFF);
        QTest::newRow("scrambled scan") << scrambled;
    }

    void damagedData()
    {
        QFETCH(QByteArray, data);
        // Each damaged input must raise the program's Exception from Decode; any other exception,
        // or none, fails the row.
        QVERIFY_THROWS_EXCEPTION(Exception, TJPEGImage::Decode(data));
    }
};

QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
