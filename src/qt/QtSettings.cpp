/*
 * Keeps settings in an INI store and converts at its edge: keys pass as UTF-8, values through the
 * local 8-bit encoding. Reading and writing must use the same pair of conversions, or a stored
 * path could come back changed.
 */
#include "qt/QtSettings.h"

#include <QStringList>

namespace {

QString KeyOf(const std::string& key)
{
    return QString::fromStdString(key);
}

QString FromBytes(const std::string& text)
{
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToBytes(const QString& text)
{
    return text.toLocal8Bit().toStdString();
}

} // namespace

CQtSettings::CQtSettings()
    : store(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, kOrganization, kApplication))
{
}

CQtSettings::CQtSettings(const QString& fileName) : store(std::make_unique<QSettings>(fileName, QSettings::IniFormat))
{
}

std::string CQtSettings::Text(const std::string& key, const std::string& fallback) const
{
    const QVariant value = store->value(KeyOf(key));
    // Only a missing key gives the fallback; a value stored as empty text comes back empty.
    return value.isValid() ? ToBytes(value.toString()) : fallback;
}

void CQtSettings::SetText(const std::string& key, const std::string& value)
{
    store->setValue(KeyOf(key), FromBytes(value));
}

std::vector<std::string> CQtSettings::List(const std::string& key) const
{
    std::vector<std::string> values;
    // A missing key gives an empty list, and a single stored string a list of one.
    for (const QString& value : store->value(KeyOf(key)).toStringList())
        values.push_back(ToBytes(value));
    return values;
}

void CQtSettings::SetList(const std::string& key, const std::vector<std::string>& values)
{
    QStringList list;
    for (const std::string& value : values)
        list << FromBytes(value);
    store->setValue(KeyOf(key), list);
}
