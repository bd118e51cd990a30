#include "platform/internal/QtBridge.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>

QColor ToQColor(TColor color)
{
    switch (color) {
        case clBtnFace:
            return QApplication::palette().color(QPalette::Button);
        case clWindowText:
            return QApplication::palette().color(QPalette::WindowText);
        default:
            return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                          static_cast<int>((color >> 16) & 0xFF));
    }
}

namespace {

// Qt would find the substitute of a missing family by itself, but only after asking fontconfig
// for the missing family's fallbacks, which costs milliseconds for every font of the program;
// named by its installed substitute, a font needs no fallback.
QString InstalledFamily(const QString& family)
{
    for (const QString& substitute : QFont::substitutes(family))
        if (QFontDatabase::hasFamily(substitute))
            return substitute;
    return family;
}

}  // namespace

QFont ToQFont(const TFont& font)
{
    QFont result(
        InstalledFamily(QString::fromUtf8(font.Name.data(), static_cast<qsizetype>(font.Name.size()))));
    result.setPixelSize(font.Height);
    result.setBold(font.Bold);
    return result;
}

void InstallFontSubstitutes()
{
    QFont::insertSubstitutions("ＭＳ Ｐゴシック", {"IPAPGothic", "IPAexGothic", "Noto Sans CJK JP"});
    QFont::insertSubstitutions("ＭＳ ゴシック", {"IPAGothic", "Noto Sans Mono CJK JP", "Monospace"});
}
