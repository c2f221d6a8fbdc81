#include "platform/qtext.h"

#include <QList>

#include "text/text.h"

using namespace calendar;

QString FromCp1252(std::string_view cp1252) {
    const std::string utf8 = Cp1252ToUtf8(cp1252);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string ToCp1252(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (const char32_t cp : text.toUcs4()) {
        const QByteArray utf8 = QString::fromUcs4(&cp, 1).toUtf8();
        const auto byte = Utf8ToCp1252(std::string_view(utf8.constData(), utf8.size()));
        out += byte ? *byte : "?";
    }
    return out;
}
