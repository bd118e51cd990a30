// Reads the built-in pictures and sounds byte by byte and checks their layout.
//
// The part pictures must all be plain baseline JPEG files of one fixed layout,
// so each one is taken apart marker by marker here rather than trusting
// whatever encoder wrote it: JFIF 1.01 header without density, IJG quality-75
// quantisation, the stock Huffman tables, 4:2:0 sampling, a single scan and
// no restart markers.

#include <QtTest>

#include <QByteArray>
#include <QFile>
#include <QSet>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "parts/PartPicture.h"

namespace {

// PIPO_ASSETS_DIR is supplied by the build as a string literal, and every asset path below is
// built on it.
const QString kAssets = QStringLiteral(PIPO_ASSETS_DIR);

// Bounds on each single part picture's byte size.
constexpr qint64 kMinPartBytes = 2458;
constexpr qint64 kMaxPartBytes = 5017;
// Bounds on all part pictures together: 80 KiB is 81920 bytes and 130 KiB is 133120.
constexpr qint64 kMinTotalBytes = 80 * 1024;
constexpr qint64 kMaxTotalBytes = 130 * 1024;

// Indexed by IndexOf(kind). Each entry is both the file-name prefix and the row-tag prefix: "eye"
// with index 3 gives eye3.jpg and the tag eye3.
constexpr std::array<const char*, kKindCount> kKindFiles{"head", "eye", "nose", "mouth"};

// Tables keep the rows of the standard, to be checked against it by eye.
// clang-format off
// Base quantisation tables of the JPEG standard (Annex K.1), row by row.
constexpr std::array<int, 64> kBaseLuminance{
    16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
    14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
    18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
constexpr std::array<int, 64> kBaseChrominance{
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
    24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

// Position in the 8x8 block (row by row) of the k-th value in zigzag order,
// which is the order a DQT segment lists them in.
constexpr std::array<int, 64> kZigzag{
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
    12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
    35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
    58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};
// clang-format on

// The IJG library's quality scaling: below 50 the factor is 5000/q, from 50 up
// it is 200-2q percent, rounded, and kept within 1..255 for baseline files.
std::array<int, 64> ScaledTable(const std::array<int, 64>& base, int quality)
{
    // The +50 rounds half up before the integer division. Example: quality 75 gives scale 50, so
    // base 16 becomes (800 + 50) / 100 = 8, 17 becomes 9 and 99 becomes 50. Quality 10 gives scale
    // 500, so 16 becomes 80.
    const int scale = quality < 50 ? 5000 / quality : 200 - 2 * quality;
    std::array<int, 64> out{};
    for (int i = 0; i < 64; ++i) {
        int q = (base[i] * scale + 50) / 100;
        // Example: quality 1 gives scale 5000, so base 121 becomes 6050 and is stored as 255. A
        // zero result is raised to 1.
        out[i] = q < 1 ? 1 : (q > 255 ? 255 : q);
    }
    return out;
}

// One DHT table as it appears in the file. tableClass and id come from the high and low nibbles of
// its first byte.
struct HuffmanTable {
    int tableClass;  // 0 = DC, 1 = AC
    int id;          // 0 = luminance, 1 = chrominance
    // counts[i] is the number of codes of length i + 1. values holds as many symbols as the counts
    // add up to.
    std::array<int, 16> counts;
    std::vector<int> values;
};

// The four typical Huffman tables of Annex K.3: code counts per length 1..16,
// then the symbols in code order.
const std::array<HuffmanTable, 4>& StandardHuffmanTables()
{
    // clang-format off
    static const std::array<HuffmanTable, 4> tables{{
        {0, 0, {0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {0, 1, {0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {1, 0, {0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d},
         {0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07,
          0x22, 0x71, 0x14, 0x32, 0x81, 0x91, 0xa1, 0x08, 0x23, 0x42, 0xb1, 0xc1, 0x15, 0x52, 0xd1, 0xf0,
          0x24, 0x33, 0x62, 0x72, 0x82, 0x09, 0x0a, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x25, 0x26, 0x27, 0x28,
          0x29, 0x2a, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49,
          0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69,
          0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89,
          0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7,
          0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5,
          0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe1, 0xe2,
          0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf1, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8,
          0xf9, 0xfa}},
        {1, 1, {0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77},
         {0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61, 0x71,
          0x13, 0x22, 0x32, 0x81, 0x08, 0x14, 0x42, 0x91, 0xa1, 0xb1, 0xc1, 0x09, 0x23, 0x33, 0x52, 0xf0,
          0x15, 0x62, 0x72, 0xd1, 0x0a, 0x16, 0x24, 0x34, 0xe1, 0x25, 0xf1, 0x17, 0x18, 0x19, 0x1a, 0x26,
          0x27, 0x28, 0x29, 0x2a, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48,
          0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68,
          0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87,
          0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5,
          0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3,
          0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda,
          0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8,
          0xf9, 0xfa}},
    }};
    // clang-format on
    return tables;
}

// A file that cannot be opened yields an empty array, which the tests treat like an empty file.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The cast to uint8_t keeps bytes 0x80 to 0xFF positive instead of sign-extending the char.
int U8(const QByteArray& data, qsizetype at) { return static_cast<std::uint8_t>(data.at(at)); }

// Big-endian, as JPEG stores lengths: bytes 0x00 0x43 give 67.
int Be16(const QByteArray& data, qsizetype at) { return (U8(data, at) << 8) | U8(data, at + 1); }

// Little-endian, as RIFF, ICO and BMP store values: 0x01 0x00 gives 1.
int Le16(const QByteArray& data, qsizetype at) { return U8(data, at) | (U8(data, at + 1) << 8); }

qint64 Le32(const QByteArray& data, qsizetype at)
{
    // The top byte is shifted as uint32_t so a value of 0x80 or more cannot overflow int. FF FF FF
    // FF yields 4294967295, not -1.
    return static_cast<qint64>(
        static_cast<std::uint32_t>(U8(data, at) | (U8(data, at + 1) << 8) | (U8(data, at + 2) << 16)) |
        (static_cast<std::uint32_t>(U8(data, at + 3)) << 24));
}

QString PartPath(const char* kind, int index)
{
    // The first arg fills %1 and %2 and the second fills %3. Kind "eye" with index 3 gives
    // <assets>/parts/eye3.jpg.
    return QStringLiteral("%1/parts/%2%3.jpg").arg(kAssets, QString::fromLatin1(kind)).arg(index);
}

// What the marker walk found in one JPEG file; the checks themselves are in the test.
struct JpegLayout {
    QString error;  // empty when the file could be walked to its end
    bool jfifSeen = false;
    QByteArray jfif;  // APP0 payload after the length field
    // Indexed by table id, then by natural row-by-row block position, already rearranged from
    // zigzag order.
    std::array<std::array<int, 64>, 4> quant{};
    // Records which of the four DQT slots appeared in the file.
    std::array<bool, 4> quantSeen{};
    std::vector<HuffmanTable> huffman;
    // Counts SOF0 segments only. Any other frame type lands in otherMarkers.
    int sofCount = 0;
    int precision = 0;
    int width = 0;
    int height = 0;
    std::vector<std::array<int, 3>> components;  // id, sampling byte, quantisation table
    int sosCount = 0;
    std::vector<std::array<int, 2>> scanComponents;  // id, table selector byte
    std::array<int, 3> spectral{};                   // Ss, Se, Ah/Al
    // Set either by a DRI segment or by an RST marker inside the scan data.
    bool restartSeen = false;
    // True only when EOI occupies the file's last two bytes.
    bool eoiAtEnd = false;
    // Markers that have no case in the walk, in file order.
    QList<int> otherMarkers;
};

JpegLayout WalkJpeg(const QByteArray& data)
{
    JpegLayout out;
    // At least SOI plus room for one more marker header is needed.
    if (data.size() < 4 || U8(data, 0) != 0xFF || U8(data, 1) != 0xD8) {
        out.error = QStringLiteral("no SOI at the start");
        return out;
    }
    // After SOI each step starts at a 0xFF marker byte, followed by a 2-byte length that counts
    // itself but not the marker.
    qsizetype pos = 2;
    // Marker and length need four bytes. A file that runs out here never reached EOI and falls
    // through to the error below.
    while (pos + 4 <= data.size()) {
        if (U8(data, pos) != 0xFF) {
            out.error = QStringLiteral("no marker at offset %1").arg(pos);
            return out;
        }
        const int marker = U8(data, pos + 1);
        const int length = Be16(data, pos + 2);
        const qsizetype body = pos + 4;
        // Example: a marker at pos 2 with length 16 has its body at 6, and the next marker is at
        // 20.
        const qsizetype end = pos + 2 + length;
        // A length below 2 would point back into the marker itself, so it is rejected along with
        // one that passes the end.
        if (length < 2 || end > data.size()) {
            out.error = QStringLiteral("segment %1 runs past the end").arg(marker, 2, 16);
            return out;
        }
        switch (marker) {
            case 0xE0:
                out.jfifSeen = true;
                // The 2-byte length is excluded, so jfif starts at the identifier.
                out.jfif = data.mid(body, length - 2);
                break;
            case 0xDB:
                // One DQT segment may hold several tables, each 65 bytes long: one Pq/Tq byte and
                // 64 8-bit values.
                for (qsizetype p = body; p < end;) {
                    const int pq = U8(data, p) >> 4;
                    const int tq = U8(data, p) & 0x0F;
                    // Pq 1 would mean 16-bit values and 129 bytes per table, which this walk does
                    // not read.
                    if (pq != 0 || tq > 3 || p + 65 > end) {
                        out.error = QStringLiteral("DQT with 16-bit or misplaced table");
                        return out;
                    }
                    for (int k = 0; k < 64; ++k)
                        out.quant[tq][kZigzag[k]] = U8(data, p + 1 + k);
                    out.quantSeen[tq] = true;
                    p += 65;
                }
                break;
            case 0xC4:
                // A DHT segment may likewise pack several tables back to back.
                for (qsizetype p = body; p < end;) {
                    HuffmanTable t{U8(data, p) >> 4, U8(data, p) & 0x0F, {}, {}};
                    int total = 0;
                    for (int i = 0; i < 16; ++i) {
                        t.counts[i] = U8(data, p + 1 + i);
                        total += t.counts[i];
                    }
                    // A table takes 17 header bytes plus one byte per symbol. The standard DC
                    // luminance table, whose counts sum to 12, takes 29.
                    if (p + 17 + total > end) {
                        out.error = QStringLiteral("DHT longer than its segment");
                        return out;
                    }
                    for (int i = 0; i < total; ++i)
                        t.values.push_back(U8(data, p + 17 + i));
                    out.huffman.push_back(t);
                    p += 17 + total;
                }
                break;
            // Only SOF0, the baseline frame, is read here. Height precedes width in the segment.
            case 0xC0:
                ++out.sofCount;
                out.precision = U8(data, body);
                out.height = Be16(data, body + 1);
                out.width = Be16(data, body + 3);
                // The component count sits at body + 5. Each component is three bytes: id,
                // sampling byte and quantisation table.
                for (int c = 0; c < U8(data, body + 5); ++c) {
                    const qsizetype at = body + 6 + 3 * c;
                    out.components.push_back({U8(data, at), U8(data, at + 1), U8(data, at + 2)});
                }
                break;
            // Only the presence of a DRI segment is recorded; its interval is not read.
            case 0xDD:
                out.restartSeen = true;
                break;
            // The SOS header holds a component count, two bytes per component, then three spectral
            // bytes. The entropy-coded data begins right after the segment's declared end.
            case 0xDA: {
                ++out.sosCount;
                const int n = U8(data, body);
                for (int c = 0; c < n; ++c)
                    out.scanComponents.push_back({U8(data, body + 1 + 2 * c), U8(data, body + 2 + 2 * c)});
                const qsizetype tail = body + 1 + 2 * n;
                out.spectral = {U8(data, tail), U8(data, tail + 1), U8(data, tail + 2)};
                // Entropy-coded data: a 0xFF is followed by 0x00 (stuffing), a
                // restart marker, or the marker that ends the scan.
                qsizetype p = end;
                while (p + 1 < data.size()) {
                    if (U8(data, p) == 0xFF && U8(data, p + 1) != 0x00) {
                        const int m = U8(data, p + 1);
                        // RST0 to RST7 may appear inside the scan and do not end it.
                        if (m >= 0xD0 && m <= 0xD7) {
                            out.restartSeen = true;
                            p += 2;
                            continue;
                        }
                        if (m == 0xFF) {  // fill byte
                            ++p;
                            continue;
                        }
                        // Any other marker ends the scan, and p is left on its 0xFF.
                        break;
                    }
                    // A 0xFF 0x00 pair is a stuffed data byte and is skipped as a pair.
                    p += U8(data, p) == 0xFF ? 2 : 1;
                }
                // The loop ran out with fewer than two bytes left, so no marker ended the scan.
                if (p + 1 >= data.size()) {
                    out.error = QStringLiteral("scan data runs to the end without EOI");
                    return out;
                }
                if (U8(data, p + 1) == 0xD9) {
                    // EOI must be the last two bytes. Trailing bytes after it are reported even
                    // though the scan itself was complete.
                    out.eoiAtEnd = p + 2 == data.size();
                    if (!out.eoiAtEnd)
                        out.error = QStringLiteral("bytes after EOI");
                    return out;
                }
                // The walk resumes at the marker that ended the scan, such as a DHT or another
                // SOS, which the switch then handles. A second SOS raises sosCount.
                pos = p;  // another segment follows the scan
                continue;
            }
            default:
                out.otherMarkers.append(marker);
                break;
        }
        pos = end;
    }
    // Reached when the bytes run out between segments before any EOI.
    out.error = QStringLiteral("file ends before EOI");
    return out;
}

struct WavInfo {
    QString error;
    int format = 0;
    int channels = 0;
    qint64 rate = 0;
    int bits = 0;
    // Duration of the sample data alone, in seconds.
    double seconds = 0;
    // -1000 dB stands for a silent file whose peak sample is 0.
    double peakDb = -1000;
};

WavInfo ReadWav(const QByteArray& data)
{
    WavInfo out;
    // The RIFF header is 12 bytes: "RIFF", a 4-byte size and "WAVE". The size field itself is not
    // checked.
    if (data.size() < 12 || !data.startsWith("RIFF") || data.mid(8, 4) != "WAVE") {
        out.error = QStringLiteral("not a RIFF/WAVE file");
        return out;
    }
    bool haveFormat = false;
    // Each chunk has a 4-byte id and a 4-byte little-endian size, then its body. Chunks other than
    // fmt and data are skipped.
    for (qsizetype pos = 12; pos + 8 <= data.size();) {
        const QByteArray id = data.mid(pos, 4);
        const qint64 size = Le32(data, pos + 4);
        const qsizetype body = pos + 8;
        if (body + size > data.size()) {
            out.error = QStringLiteral("chunk %1 runs past the end").arg(QString::fromLatin1(id));
            return out;
        }
        if (id == "fmt ") {
            out.format = Le16(data, body);
            out.channels = Le16(data, body + 2);
            out.rate = Le32(data, body + 4);
            // The bit depth sits at offset 14, after the 4-byte byte rate and the 2-byte block
            // align.
            out.bits = Le16(data, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            // The fmt chunk must come first. A data chunk met before it, or with a format other
            // than 16-bit, stops the read here.
            if (!haveFormat || out.bits != 16 || out.channels < 1 || out.rate <= 0) {
                out.error = QStringLiteral("data before a 16-bit fmt chunk");
                return out;
            }
            int peak = 0;
            // The bound p + 1 < body + size keeps a trailing odd byte out of the sample reads.
            for (qsizetype p = body; p + 1 < body + size; p += 2) {
                const int v = static_cast<std::int16_t>(Le16(data, p));
                // An int holds -(-32768) = 32768, so the most negative sample counts as full
                // scale.
                peak = std::max(peak, v < 0 ? -v : v);
            }
            // Example: 44100 bytes of mono audio at 22050 Hz gives 44100 / (2 * 1 * 22050) = 1.0
            // s.
            out.seconds = static_cast<double>(size) / (2.0 * out.channels * out.rate);
            // A peak of 16384 gives 20 log10(0.5), about -6.02 dBFS. Full scale, 32768, gives 0.
            out.peakDb = peak > 0 ? 20.0 * std::log10(peak / 32768.0) : -1000;
            return out;
        }
        // Chunks are padded to an even length, so a chunk of size 17 advances 18 bytes past its
        // body.
        pos = body + size + (size & 1);
    }
    // Reached when the chunks end without any data chunk.
    out.error = QStringLiteral("no data chunk");
    return out;
}

}  // namespace

class PartPictureFormatTest : public QObject {
    Q_OBJECT

private slots:
    void partPicture_data();
    void partPicture();
    void partPicturesTogether();
    void lifeMarkersAndIcon_data();
    void lifeMarkersAndIcon();
    void lifeMarkersDiffer();
    void titlePicture();
    void sound_data();
    void sound();
};

// Adds one row per kind and variant, tagged like "eye3". Each row carries the picture size
// PartPictureSize gives for that kind.
void PartPictureFormatTest::partPicture_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    for (const PartKind kind : kAllKinds)
        for (int i = 0; i < kVariantCount; ++i)
            QTest::addRow("%s%d", kKindFiles[IndexOf(kind)], i)
                << PartPath(kKindFiles[IndexOf(kind)], i) << PartPictureSize(kind).width
                << PartPictureSize(kind).height;
}

void PartPictureFormatTest::partPicture()
{
    QFETCH(QString, path);
    QFETCH(int, width);
    QFETCH(int, height);

    const QByteArray data = ReadAll(path);
    // An empty array means the file is missing or unreadable.
    QVERIFY2(!data.isEmpty(), qPrintable(path));
    QVERIFY2(data.size() >= kMinPartBytes && data.size() <= kMaxPartBytes,
             qPrintable(QStringLiteral("%1 bytes").arg(data.size())));

    const JpegLayout jpeg = WalkJpeg(data);
    QVERIFY2(jpeg.error.isEmpty(), qPrintable(jpeg.error));
    QVERIFY(jpeg.eoiAtEnd);
    // Only APP0, DQT, DHT, SOF0, DRI and SOS segments may occur. The first other marker is printed
    // in hex.
    QVERIFY2(jpeg.otherMarkers.isEmpty(),
             qPrintable(QStringLiteral("unexpected marker FF%1").arg(jpeg.otherMarkers.value(0), 2, 16)));

    // APP0: "JFIF\0", version 1.01, no density unit, 1x1, no thumbnail.
    QVERIFY(jpeg.jfifSeen);
    // The explicit length 14 keeps the embedded zero bytes. Without it the constructor would stop
    // at the first zero after "JFIF".
    const QByteArray jfif("JFIF\0\x01\x01\x00\x00\x01\x00\x01\x00\x00", 14);
    QCOMPARE(jpeg.jfif, jfif);

    QVERIFY(jpeg.quantSeen[0]);
    QVERIFY(jpeg.quantSeen[1]);
    QVERIFY(!jpeg.quantSeen[2] && !jpeg.quantSeen[3]);
    // At quality 75 every entry is half its base value, rounded up at .5: luminance 16 becomes 8
    // and chrominance 99 becomes 50.
    const auto luminance = ScaledTable(kBaseLuminance, 75);
    const auto chrominance = ScaledTable(kBaseChrominance, 75);
    for (int i = 0; i < 64; ++i) {
        QCOMPARE(jpeg.quant[0][i], luminance[i]);
        QCOMPARE(jpeg.quant[1][i], chrominance[i]);
    }

    // Four tables in total, with each standard class/id pair found exactly once, so none is
    // missing or repeated.
    QCOMPARE(jpeg.huffman.size(), std::size_t{4});
    for (const HuffmanTable& expected : StandardHuffmanTables()) {
        int found = 0;
        for (const HuffmanTable& t : jpeg.huffman) {
            if (t.tableClass != expected.tableClass || t.id != expected.id)
                continue;
            ++found;
            QVERIFY2(t.counts == expected.counts,
                     qPrintable(QStringLiteral("code lengths of table %1/%2").arg(t.tableClass).arg(t.id)));
            QVERIFY2(t.values == expected.values,
                     qPrintable(QStringLiteral("symbols of table %1/%2").arg(t.tableClass).arg(t.id)));
        }
        QCOMPARE(found, 1);
    }

    QCOMPARE(jpeg.sofCount, 1);
    QCOMPARE(jpeg.precision, 8);
    QCOMPARE(jpeg.width, width);
    QCOMPARE(jpeg.height, height);
    QCOMPARE(jpeg.components.size(), std::size_t{3});
    // Y sampled 2x2 with table 0; Cb and Cr 1x1 with table 1.
    const std::array<std::array<int, 3>, 3> components{{{1, 0x22, 0}, {2, 0x11, 1}, {3, 0x11, 1}}};
    for (std::size_t c = 0; c < 3; ++c) {
        // Components are compared for sampling byte and table only. Their ids are matched against
        // the scan components below.
        QCOMPARE(jpeg.components[c][1], components[c][1]);
        QCOMPARE(jpeg.components[c][2], components[c][2]);
    }

    QVERIFY(!jpeg.restartSeen);
    QCOMPARE(jpeg.sosCount, 1);
    QCOMPARE(jpeg.scanComponents.size(), std::size_t{3});
    // Selector 0x00 picks DC and AC table 0 for Y. 0x11 picks table 1 for both chroma components.
    QCOMPARE(jpeg.scanComponents[0][1], 0x00);
    QCOMPARE(jpeg.scanComponents[1][1], 0x11);
    QCOMPARE(jpeg.scanComponents[2][1], 0x11);
    for (std::size_t c = 0; c < 3; ++c)
        QCOMPARE(jpeg.scanComponents[c][0], jpeg.components[c][0]);
    // Ss 0, Se 63 and approximation byte 0 describe one scan that carries every coefficient at
    // full precision.
    QCOMPARE(jpeg.spectral[0], 0);
    QCOMPARE(jpeg.spectral[1], 63);
    QCOMPARE(jpeg.spectral[2], 0);
}

void PartPictureFormatTest::partPicturesTogether()
{
    qint64 total = 0;
    // seen holds whole file contents, so two parts with identical bytes are caught whatever their
    // names.
    QSet<QByteArray> seen;
    for (const char* kind : kKindFiles) {
        for (int i = 0; i < kVariantCount; ++i) {
            const QByteArray data = ReadAll(PartPath(kind, i));
            QVERIFY2(!data.isEmpty(), qPrintable(PartPath(kind, i)));
            total += data.size();
            QVERIFY2(!seen.contains(data),
                     qPrintable(PartPath(kind, i) + QStringLiteral(" repeats another part")));
            seen.insert(data);
        }
    }
    // All 32 files must be present and pairwise different.
    QCOMPARE(seen.size(), 32);
    QVERIFY2(total >= kMinTotalBytes && total <= kMaxTotalBytes,
             qPrintable(QStringLiteral("%1 bytes in all").arg(total)));
}

void PartPictureFormatTest::lifeMarkersAndIcon_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("bitCount");
    // Both life markers are 4-bit icons. The main icon is 8-bit.
    QTest::newRow("life") << kAssets + QStringLiteral("/icons/life.ico") << 4;
    QTest::newRow("lost-life") << kAssets + QStringLiteral("/icons/lost-life.ico") << 4;
    QTest::newRow("mainicon") << kAssets + QStringLiteral("/icons/mainicon.ico") << 8;
}

void PartPictureFormatTest::lifeMarkersAndIcon()
{
    QFETCH(QString, path);
    QFETCH(int, bitCount);

    const QByteArray data = ReadAll(path);
    // This covers 22 bytes of directory and entry plus the 40-byte bitmap header. The colours-used
    // field read at offset 54 also lies inside this range.
    QVERIFY2(data.size() >= 22 + 40, qPrintable(path));
    // ICONDIR
    QCOMPARE(Le16(data, 0), 0);
    QCOMPARE(Le16(data, 2), 1);
    QCOMPARE(Le16(data, 4), 1);
    // ICONDIRENTRY
    QCOMPARE(U8(data, 6), 32);
    QCOMPARE(U8(data, 7), 32);
    // The entry's colour count byte is 16 for 4-bit icons. 256 colours do not fit in a byte and
    // are written as 0.
    QCOMPARE(U8(data, 8), bitCount == 4 ? 16 : 0);
    QCOMPARE(Le16(data, 12), bitCount);
    const qint64 bytes = Le32(data, 14);
    const qint64 offset = Le32(data, 18);
    // The single image follows the 6-byte directory and one 16-byte entry, at offset 22.
    QCOMPARE(offset, qint64{22});
    QCOMPARE(offset + bytes, qint64{data.size()});
    // BITMAPINFOHEADER: the height counts the colour bitmap and the mask.
    QCOMPARE(Le32(data, 22), qint64{40});
    QCOMPARE(Le32(data, 26), qint64{32});
    // The value 64 is 32 colour rows plus 32 mask rows.
    QCOMPARE(Le32(data, 30), qint64{64});
    QCOMPARE(Le16(data, 34), 1);
    QCOMPARE(Le16(data, 36), bitCount);
    QCOMPARE(Le32(data, 38), qint64{0});
    const qint64 used = Le32(data, 54);
    // A zero colours-used field means the full 2^bitCount palette. Either way the palette must
    // come to 16 or 256 entries.
    const qint64 colours = used != 0 ? used : (qint64{1} << bitCount);
    QCOMPARE(colours, qint64{1} << bitCount);
    // The colour bitmap is 32 rows of 32 pixels. 4-bit rows take 16 bytes and 8-bit rows 32, both
    // already multiples of 4.
    const qint64 xorBytes = 32 * (32 * bitCount / 8);
    // The 1-bit mask takes 4 bytes per row and needs no padding.
    const qint64 andBytes = 32 * 4;
    // 4-bit: 40 + 64 + 512 + 128 = 744 bytes. 8-bit: 40 + 1024 + 1024 + 128 = 2216 bytes.
    QCOMPARE(bytes, 40 + 4 * colours + xorBytes + andBytes);
    // Something must be see-through round the picture, and something not.
    const QByteArray mask = data.right(andBytes);
    QVERIFY(mask.count(char(0)) > 0);
    QVERIFY(mask.count(char(0xFF)) > 0);
}

void PartPictureFormatTest::lifeMarkersDiffer()
{
    const QByteArray life = ReadAll(kAssets + QStringLiteral("/icons/life.ico"));
    const QByteArray lost = ReadAll(kAssets + QStringLiteral("/icons/lost-life.ico"));
    QVERIFY(!life.isEmpty());
    QVERIFY(!lost.isEmpty());
    // The two marker files are compared as whole byte arrays.
    QVERIFY(life != lost);
}

void PartPictureFormatTest::titlePicture()
{
    const QByteArray data = ReadAll(kAssets + QStringLiteral("/title.bmp"));
    QVERIFY(data.size() >= 54);
    QVERIFY(data.startsWith("BM"));
    // The size field at offset 2 must equal the real file size.
    QCOMPARE(Le32(data, 2), qint64{data.size()});
    QCOMPARE(Le32(data, 14), qint64{40});
    // 139x121 is also the bounds the layout test expects for the title window's Image1.
    QCOMPARE(Le32(data, 18), qint64{139});
    QCOMPARE(Le32(data, 22), qint64{121});
    QCOMPARE(Le16(data, 26), 1);
    QCOMPARE(Le16(data, 28), 24);
    // Uncompressed, one plane, 24 bits per pixel.
    QCOMPARE(Le32(data, 30), qint64{0});
    // Rows pad to 4 bytes, so 139 * 3 = 417 rounds up to 420. The pixel data is then 420 * 121 =
    // 50820 bytes after the data offset stored at byte 10.
    const qint64 row = (139 * 3 + 3) / 4 * 4;
    QCOMPARE(qint64{data.size()}, Le32(data, 10) + row * 121);
}

void PartPictureFormatTest::sound_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<double>("maxSeconds");
    // The correct-answer sound must stay under 1 s, the wrong-answer sound under 1.5 s.
    QTest::newRow("Correct") << kAssets + QStringLiteral("/sounds/Correct.Wav") << 1.0;
    QTest::newRow("Wrong") << kAssets + QStringLiteral("/sounds/Wrong.Wav") << 1.5;
}

void PartPictureFormatTest::sound()
{
    QFETCH(QString, path);
    QFETCH(double, maxSeconds);

    const QByteArray data = ReadAll(path);
    QVERIFY2(!data.isEmpty(), qPrintable(path));
    const WavInfo wav = ReadWav(data);
    QVERIFY2(wav.error.isEmpty(), qPrintable(wav.error));
    // Format 1 is uncompressed PCM.
    QCOMPARE(wav.format, 1);
    QCOMPARE(wav.bits, 16);
    QVERIFY(wav.seconds > 0.1);
    QVERIFY2(wav.seconds < maxSeconds, qPrintable(QStringLiteral("%1 s").arg(wav.seconds)));
    // A peak between -4 and -2 dBFS means the largest sample lies between about 20675 and 26028.
    QVERIFY2(wav.peakDb >= -4.0 && wav.peakDb <= -2.0,
             qPrintable(QStringLiteral("peak %1 dBFS").arg(wav.peakDb)));
}

QTEST_GUILESS_MAIN(PartPictureFormatTest)
#include "PartPictureFormatTest.moc"
