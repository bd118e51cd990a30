#pragma once
// Conversions between the layer's vocabulary and Qt's, for the layer's own sources only.

#include "platform/Types.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <string>

inline QString ToQString(const std::string& text) { return QString::fromStdString(text); }
inline std::string FromQString(const QString& text) { return text.toStdString(); }

QColor ToQColor(TColor color);
QFont ToQFont(const TFont& font);

// The windows ask for the usual Japanese desktop faces, which fontconfig does not map to a
// Japanese face; point them at the IPA faces, proportional and fixed-pitch alike.
void InstallFontSubstitutes();
