#include "platform/internal/QtBridge.h"

#include <QApplication>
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

QFont ToQFont(const TFont& font)
{
    QFont result(QString::fromUtf8(font.Name.data(), static_cast<qsizetype>(font.Name.size())));
    result.setPixelSize(font.Height);
    result.setBold(font.Bold);
    return result;
}

void InstallFontSubstitutes()
{
    QFont::insertSubstitutions("ＭＳ Ｐゴシック", {"IPAPGothic", "IPAexGothic", "Noto Sans CJK JP"});
    QFont::insertSubstitutions("ＭＳ ゴシック", {"IPAGothic", "Noto Sans Mono CJK JP", "Monospace"});
}
