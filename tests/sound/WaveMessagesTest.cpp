// What the WAV reader says about a file it refuses: the field at fault, with its value, and what
// could be played instead; bytes of the file in a message shown escaped, every message one line.

#include <QTemporaryDir>
#include <QtTest>

#include <cstdint>
#include <fstream>
#include <string>

#include "platform/WaveFile.h"
#include "platform/internal/TerminalText.h"

namespace {

// The defaults describe a valid 16-bit mono PCM format at 44100 Hz, and each row changes only the
// fields it tests, so a refusal can come from those fields alone.
struct Format {
    std::uint16_t encoding = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 44100;
    std::uint16_t blockAlign = 2;
    std::uint16_t bits = 16;
    // The format body is cut or zero-padded to this size, so 14 drops the bits field and leaves a
    // chunk too short for PCM.
    std::uint32_t size = 16;  // of the format chunk
};

// Writes the low bytes of value, least significant first, as WAV fields need: Little(1000, 4)
// gives 0xe8, 0x03, 0, 0.
std::string Little(std::uint32_t value, int bytes)
{
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>(value >> (8 * i) & 0xff);
    return out;
}

// The length field counts only the body, not the id or the length itself.
std::string Chunk(const std::string& id, const std::string& body)
{
    return id + Little(static_cast<std::uint32_t>(body.size()), 4) + body;
}

// The byte rate is always rate times block align (44100 × 2 = 88200 by default), so no row can
// fail on it.
std::string FormatChunk(const Format& format)
{
    std::string body = Little(format.encoding, 2) + Little(format.channels, 2) + Little(format.rate, 4) +
                       Little(format.rate * format.blockAlign, 4) + Little(format.blockAlign, 2) +
                       Little(format.bits, 2);
    body.resize(format.size);
    return Chunk("fmt ", body);
}

// The RIFF size field is the literal "xxxx", yet the plain rows expect no problem, so acceptance
// does not depend on that field.
std::string Riff(const std::string& chunks) { return "RIFFxxxxWAVE" + chunks; }

// By default the data chunk holds 400 zero bytes, 200 frames of 16-bit mono.
std::string Wave(const Format& format, std::size_t dataBytes = 400)
{
    return Riff(FormatChunk(format) + Chunk("data", std::string(dataBytes, '\0')));
}

// char may be signed, so bytes from 0x80 up are negative and fail the first test; either way a
// message passes only if every byte is printable ASCII.
bool OnePrintableLine(const std::string& text)
{
    for (const char byte : text) {
        if (byte < 0x20 || byte > 0x7e)
            return false;
    }
    return true;
}

}  // namespace

class WaveMessagesTest : public QObject {
    Q_OBJECT

private slots:
    void refusal_data();
    void refusal();
    void shownOnTerminal_data();
    void shownOnTerminal();
};

// An empty problem means the file is accepted.
void WaveMessagesTest::refusal_data()
{
    QTest::addColumn<std::string>("file");
    QTest::addColumn<std::string>("problem");

    const auto format = [](auto change) {
        Format f;
        change(f);
        return f;
    };
    QTest::newRow("plain 16-bit mono") << Wave({}) << std::string();
    QTest::newRow("plain 8-bit stereo")
        << Wave(format([](Format& f) { f.channels = 2, f.bits = 8; })) << std::string();
    // Mono 8-bit needs a block align of 1, but the default 2 is kept.
    QTest::newRow("8 bits with the block align of 16")
        << Wave(format([](Format& f) { f.bits = 8; }))
        << std::string("block align 2 does not match 1 channel of 8 bits");
    QTest::newRow("block align 0") << Wave(format([](Format& f) { f.blockAlign = 0; }))
                                   << std::string("block align 0 does not match 1 channel of 16 bits");
    QTest::newRow("stereo with the block align of mono")
        << Wave(format([](Format& f) { f.channels = 2; }))
        << std::string("block align 2 does not match 2 channels of 16 bits");
    // The block align matches five channels of 16 bits, so only the channel count is at fault.
    QTest::newRow("five channels") << Wave(format([](Format& f) { f.channels = 5, f.blockAlign = 10; }))
                                   << std::string("5 channels; only 1 or 2 can be played");
    QTest::newRow("no channel") << Wave(format([](Format& f) { f.channels = 0; }))
                                << std::string("0 channels; only 1 or 2 can be played");
    QTest::newRow("24 bits") << Wave(format([](Format& f) { f.bits = 24, f.blockAlign = 3; }))
                             << std::string("24 bits per sample; only 8 or 16 can be played");
    // With block align 2 left wrong for 1 bit, the bits message is still expected, so bits are
    // judged before block align; the no-channel row shows the same for channels.
    QTest::newRow("1 bit") << Wave(format([](Format& f) { f.bits = 1; }))
                           << std::string("1 bit per sample; only 8 or 16 can be played");
    QTest::newRow("rate too low") << Wave(format([](Format& f) {
        f.rate = 500;
    })) << std::string("a sample rate of 500 Hz; only 1000 to 192000 Hz can be played");
    QTest::newRow("floating point") << Wave(format([](Format& f) { f.encoding = 3; }))
                                    << std::string("not plain PCM but encoding 3 (floating point)");
    QTest::newRow("unknown encoding") << Wave(format([](Format& f) { f.encoding = 4660; }))
                                      << std::string("not plain PCM but encoding 4660");
    QTest::newRow("short format chunk")
        << Wave(format([](Format& f) { f.size = 14; }))
        << std::string("damaged: its format chunk holds 14 bytes, fewer than the 16 of a PCM format");
    // A 16-bit mono frame is 2 bytes, so 1 data byte holds no whole frame.
    QTest::newRow("one byte of 16-bit sound")
        << Wave({}, 1)
        << std::string("holds no sound: its data chunk has 1 byte, less than one frame of 2 bytes");
    QTest::newRow("no data chunk") << Riff(FormatChunk({}))
                                   << std::string("damaged: it has no \"data\" chunk");
    QTest::newRow("no format chunk") << Riff(Chunk("data", "abcd"))
                                     << std::string("damaged: it has no \"fmt \" chunk");
    // The chunk id's control bytes must appear escaped in the message, which keeps it one
    // printable line.
    QTest::newRow("a clear-screen chunk id past the end")
        << Riff("\x1b[2J" + Little(1000, 4) + "abc")
        << std::string("damaged: its \"\\x1b[2J\" chunk claims 1000 bytes where the file has 3 left");
    QTest::newRow("a chunk id that is not UTF-8")
        << Riff("\xff\xfe\xc0\n" + Little(1, 4))
        << std::string("damaged: its \"\\xff\\xfe\\xc0\\x0a\" chunk claims 1 byte where the file has 0 left");
    // The length is given because the literal holds NUL bytes, at which a plain C string would
    // end.
    QTest::newRow("an MP3 file") << std::string("ID3\x04\x00\x00\x00\x00\x00\x00\xff\xfb\x90\x64", 14)
                                 << std::string("not a WAV file: it begins with \"ID3\\x04\", not \"RIFF\"");
    QTest::newRow("a RIFF of another type")
        << std::string("RIFFxxxxAVI LIST")
        << std::string("not a WAV file: a RIFF file of type \"AVI \", not \"WAVE\"");
    QTest::newRow("a few bytes") << std::string("RIFF\n")
                                 << std::string("not a WAV file: 5 bytes, too few for its header");
    QTest::newRow("empty") << std::string() << std::string("empty");
}

// The unnamed ofstream is flushed and closed at the end of its statement, before ReadWave opens
// the file.
void WaveMessagesTest::refusal()
{
    QFETCH(std::string, file);
    QFETCH(std::string, problem);
    const QTemporaryDir folder;
    const std::string path = folder.filePath("sound.wav").toStdString();
    std::ofstream(path, std::ios::binary) << file;

    const WaveReading reading = ReadWave(path);
    QCOMPARE(reading.problem, problem);
    QVERIFY(OnePrintableLine(reading.problem));
    // Samples must be empty exactly when the file is refused.
    QCOMPARE(reading.sound.samples.empty(), !problem.empty());
}

// Printable ASCII passes unchanged; every other byte becomes \x and two lowercase hex digits.
void WaveMessagesTest::shownOnTerminal_data()
{
    QTest::addColumn<std::string>("bytes");
    QTest::addColumn<std::string>("shown");

    QTest::newRow("printable ASCII") << std::string("/home/a b/~Correct.Wav")
                                     << std::string("/home/a b/~Correct.Wav");
    QTest::newRow("clear screen") << std::string("\x1b[2J") << std::string("\\x1b[2J");
    QTest::newRow("line breaks") << std::string("a\nb\rc") << std::string("a\\x0ab\\x0dc");
    // The length 3 keeps the trailing NUL in the string.
    QTest::newRow("tab, delete and NUL") << std::string("\t\x7f\0", 3) << std::string("\\x09\\x7f\\x00");
    QTest::newRow("invalid UTF-8") << std::string("\xff\xc3(") << std::string("\\xff\\xc3(");
    // The literal is split so that "2" is not read as part of the hex escape before it.
    QTest::newRow("C1 control in UTF-8") << std::string(
                                                "\xc2\x9b"
                                                "2J")
                                         << std::string("\\xc2\\x9b2J");
    // Bytes outside ASCII are escaped one by one even when they form valid UTF-8.
    QTest::newRow("Japanese folder") << std::string("/音") << std::string("/\\xe9\\x9f\\xb3");
    // A backslash is not itself escaped, so text that already looks escaped comes out unchanged.
    QTest::newRow("already shown") << std::string("\\x1b[2J") << std::string("\\x1b[2J");
}

void WaveMessagesTest::shownOnTerminal()
{
    QFETCH(std::string, bytes);
    QFETCH(std::string, shown);
    QCOMPARE(ShownOnTerminal(bytes), shown);
}

// Only files and strings are tested, so no QApplication is needed.
QTEST_APPLESS_MAIN(WaveMessagesTest)
#include "WaveMessagesTest.moc"
