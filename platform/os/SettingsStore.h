#pragma once
// The current user's settings store: registry-like keys ("SOFTWARE\Belvoran\Kavlor Set\Oturum
// Ayarları") holding named values, kept in an INI file of our own format through QSettings.
// QSettings' own INI format percent-encodes non-ASCII key names; ours writes every key and value
// name as UTF-8 text exactly as given, so a person reading the file sees "Veri Klasörü".
//
// File format: "[A\B\C]" opens key A\B\C; "name=value" lines follow. In names and values a
// backslash escapes: \\ \n \r \t, \s (a blank at either end), \= (in a name), and \; \# \[ at
// the start of a name. Lines starting with ';' or '#' are comments. Any other backslash pair is
// kept as it stands, so hand-written paths such as C:\VERI read as written. A line that does not
// read (not UTF-8, no "=", no name, a heading without "]" with the lines below it) is skipped and listed;
// the next write leaves it out and keeps the file as it was beside it ("<file>.bozuk").
#include "platform/types/DateTime.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QSettings;

namespace os {

class SettingsStore {
public:
    enum class Status { NoError, AccessError, FormatError };

    // The current user's store (in the user's configuration folder).
    SettingsStore();
    explicit SettingsStore(const QString& filePath);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    static QString defaultFilePath();
    QString filePath() const;

    // Keys are paths of names separated by "\"; empty components are ignored. A key exists while
    // it holds a value or a sub-key. Value names are any non-empty text.
    bool keyExists(const QString& key) const;
    bool valueExists(const QString& key, const QString& name) const;
    QStringList valueNames(const QString& key) const; // in name order
    QStringList subKeys(const QString& key) const;    // in name order

    // nullopt when the value is missing or does not read as the kind asked for.
    std::optional<QString> readString(const QString& key, const QString& name) const;
    std::optional<int> readInteger(const QString& key, const QString& name) const;
    std::optional<bool> readBool(const QString& key, const QString& name) const;
    std::optional<TDateTime> readDateTime(const QString& key, const QString& name) const;

    // False (nothing written) for an empty name or a key with line breaks in its names.
    bool writeString(const QString& key, const QString& name, const QString& value);
    bool writeInteger(const QString& key, const QString& name, int value);
    bool writeBool(const QString& key, const QString& name, bool value);
    bool writeDateTime(const QString& key, const QString& name, TDateTime value);

    void deleteValue(const QString& key, const QString& name);
    void deleteKey(const QString& key); // with its values and sub-keys

    // Writes pending changes and reads those of other processes. False when the file could not
    // be read or written; a file that cannot be read is never overwritten.
    bool sync();
    Status status() const;

    struct SkippedLine {
        int Number; // from 1
        QString Text;
    };
    // The lines the last reading of the file skipped.
    QList<SkippedLine> skippedLines() const;

private:
    std::unique_ptr<QSettings> fSettings;
};

} // namespace os
