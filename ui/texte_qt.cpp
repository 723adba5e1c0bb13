/*
 * Converts between the program's Windows-1252 strings and QString by passing through UTF-8, and
 * between paths and QString through QFile's file-name encoding.
 */
#include "ui/texte_qt.h"

#include <QByteArray>
#include <QFile>

#include "rules/cp1252.h"

QString VersQString(const std::string& cp1252)
{
    const std::string utf8 = Cp1252VersUtf8(cp1252);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string DepuisQString(const QString& texte)
{
    const QByteArray utf8 = texte.toUtf8();
    // The view takes the explicit byte count rather than stopping at a zero byte, so embedded
    // zeros reach the conversion.
    return Utf8VersCp1252(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

QString CheminVersQString(const std::string& chemin)
{
    return QFile::decodeName(QByteArray(chemin.data(), static_cast<qsizetype>(chemin.size())));
}

std::string CheminDepuisQString(const QString& chemin)
{
    const QByteArray octets = QFile::encodeName(chemin);
    return std::string(octets.constData(), static_cast<std::size_t>(octets.size()));
}
