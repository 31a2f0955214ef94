/*
 * Keeps named text values under backslash-separated keys in an ini-like file. QSettings does the
 * caching and the replacing of the file, while the reader and writer here define the format. Each
 * access turns key and name into an encoded QSettings path; the reader builds the same paths from
 * the file's lines and the writer decodes them back into sections. Lines that did not read are
 * kept in a table by absolute file name, which all stores of the process share under a mutex.
 * Changes stay pending until a sync, which the destructor also does.
 */
#include "platform/os/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QHash>
#include <QIODevice>
#include <QMap>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>

namespace os {

namespace {

// QSettings keys: components joined by '/', each with '%', '/', '\' and '=' percent-encoded;
// a value's last component carries a leading '=' so that a value and a sub-key of the same
// name stay apart (QSettings::remove of one would take the other along).
QString encodeComponent(const QString& s) {
    // The percent sign is encoded too, so a name that already holds "%2F" is stored as "%252F" and
    // decodes to itself, not to a slash.
    QString r;
    r.reserve(s.size());
    for (QChar c : s) {
        switch (c.unicode()) {
        case '%':
            r += u"%25";
            break;
        case '/':
            r += u"%2F";
            break;
        case '\\':
            r += u"%5C";
            break;
        case '=':
            r += u"%3D";
            break;
        default:
            r += c;
        }
    }
    return r;
}

QString decodeComponent(const QString& s) {
    QString r;
    r.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        // A '%' without a hex number behind it is kept as it is. For "%2F" at the very end, i + 2
        // is the last index, so it still decodes.
        if (s[i] == u'%' && i + 2 < s.size()) {
            const QStringView hex = QStringView(s).mid(i + 1, 2);
            bool ok = false;
            const int code = hex.toInt(&ok, 16);
            if (ok) {
                r += QChar(code);
                i += 2;
                continue;
            }
        }
        r += s[i];
    }
    return r;
}

// Empty parts are dropped: "\A\\B\" names the same key as "A\B", and an empty key or a lone
// backslash names the root.
QStringList keyComponents(const QString& key) {
    return key.split(u'\\', Qt::SkipEmptyParts);
}

// Only blanks and tabs around a line and its parts are layout; other white space is content.
QStringView trimBlanks(QStringView s) {
    // A carriage return counts as a blank, so files with CRLF line ends read the same. The result
    // is a view into the caller's text and must not outlive it.
    qsizetype b = 0, e = s.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r'; };
    while (b < e && blank(s[b]))
        ++b;
    while (e > b && blank(s[e - 1]))
        --e;
    return s.mid(b, e - b);
}

bool hasLineBreak(const QString& s) {
    return s.contains(u'\n') || s.contains(u'\r');
}

// The key "A\B/C" becomes "A/B%2FC". An empty result stands for the root, which callers test for
// before they open a group.
QString groupPath(const QString& key) {
    QStringList enc;
    for (const QString& c : keyComponents(key))
        enc << encodeComponent(c);
    return enc.join(u'/');
}

// Name "Yol" under key "A\B" gives "A/B/=Yol", and at the root "=Yol". The path is complete, so it
// is right only while no QSettings group is open.
QString valuePath(const QString& key, const QString& name) {
    const QString g = groupPath(key);
    const QString v = u'=' + encodeComponent(name);
    return g.isEmpty() ? v : g + u'/' + v;
}

// --- the file format ---

QString escapeText(const QString& s, bool isName) {
    QString r;
    r.reserve(s.size() + 4);
    const qsizetype last = s.size() - 1;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        // The reader trims blanks around names and values, so the outermost ones are escaped. Of
        // two leading spaces only the first needs it, since trimming stops at its backslash.
        if (c == u' ' && (i == 0 || i == last)) {
            r += u"\\s";
            continue;
        }
        switch (c.unicode()) {
        case '\\':
            r += u"\\\\";
            continue;
        case '\n':
            r += u"\\n";
            continue;
        case '\r':
            r += u"\\r";
            continue;
        case '\t':
            r += u"\\t";
            continue;
        default:
            break;
        }
        // An '=' would end the name early, and the other three would turn the line into a comment
        // or a heading, but only as its first character. Values need none of this, because the
        // reader splits at the first unescaped '='.
        if (isName && (c == u'=' || (i == 0 && (c == u';' || c == u'#' || c == u'[')))) {
            r += u'\\';
            r += c;
            continue;
        }
        r += c;
    }
    return r;
}

QString unescapeText(QStringView s) {
    QString r;
    r.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        // A backslash that ends the text has nothing to escape and is kept.
        if (c != u'\\' || i + 1 >= s.size()) {
            r += c;
            continue;
        }
        const QChar n = s[i + 1];
        switch (n.unicode()) {
        case '\\':
            r += u'\\';
            break;
        case 'n':
            r += u'\n';
            break;
        case 'r':
            r += u'\r';
            break;
        case 't':
            r += u'\t';
            break;
        case 's':
            r += u' ';
            break;
        case '=':
        case ';':
        case '#':
        case '[':
            r += n;
            break;
        default:
            r += c;
            r += n;
            break; // not ours: kept as written
        }
        ++i;
    }
    return r;
}

// Lines of each file that did not read at its last reading, by file name (QSettings calls the
// format's functions without the store they serve).
QMutex skippedMutex;
// Callers hold skippedMutex for as long as they use the returned reference.
QHash<QString, QList<SettingsStore::SkippedLine>>& skippedByFile() {
    static QHash<QString, QList<SettingsStore::SkippedLine>> h;
    return h;
}

// Empty for a device that is not a file, and nothing is recorded then. The absolute path is the
// form skippedLines looks up, so both must build it the same way.
QString deviceFileName(QIODevice& device) {
    auto* f = qobject_cast<QFileDevice*>(&device);
    return f ? QFileInfo(f->fileName()).absoluteFilePath() : QString();
}

// A line that does not read (not UTF-8, as a stray byte or a line saved in code page 1254 leaves
// it, or not of our format) is left out and listed in `skipped`, with the entries of a section
// whose heading does not read; every other line counts.
bool parseStore(const QByteArray& data, QSettings::SettingsMap& map,
                QList<SettingsStore::SkippedLine>* skipped) {
    QStringList lines;
    QList<bool> unreadable;
    for (const QByteArray& raw : data.split('\n')) {
        // Each line gets its own decoder, so a bad byte spoils that line alone. Splitting the raw
        // bytes first is sound, as no multi-byte UTF-8 sequence contains a line feed.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        lines << decoder(raw);
        unreadable << decoder.hasError();
    }
    // A byte order mark left in place would hide the '[' of a first heading or become part of a
    // first name.
    if (!lines.isEmpty() && lines[0].startsWith(QChar(0xFEFF))) lines[0].remove(0, 1);

    // Entries before the first heading belong to the root, whose path is empty.
    QString section;
    bool badSection = false;
    const auto skip = [&](int i) {
        if (skipped) skipped->append({i + 1, trimBlanks(lines[i]).toString()});
    };
    for (int i = 0; i < lines.size(); ++i) {
        const QStringView line = trimBlanks(lines[i]);
        if (unreadable[i]) {
            // A heading that does not read leaves its entries without a known key.
            if (line.startsWith(u'[')) badSection = true;
            skip(i);
            continue;
        }
        // Blank and comment lines do not enter the map, so they are gone after the next write.
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[')) {
            // Without its closing bracket a heading is skipped along with its entries, up to the
            // next heading that reads; otherwise they would land in the section before it. "[A\B]"
            // gives the section "A/B".
            badSection = !line.endsWith(u']');
            if (badSection)
                skip(i);
            else
                section = groupPath(line.mid(1, line.size() - 2).toString());
            continue;
        }
        if (badSection) {
            skip(i);
            continue;
        }
        // Looks for the first '=' that no backslash escapes: in "a\=b=c" that is index 4, which
        // gives the name "a=b" and the value "c".
        qsizetype eq = -1;
        for (qsizetype j = 0; j < line.size(); ++j) {
            if (line[j] == u'\\') {
                ++j;
                continue;
            }
            if (line[j] == u'=') {
                eq = j;
                break;
            }
        }
        const QString name = eq < 0 ? QString() : unescapeText(trimBlanks(line.left(eq)));
        // Covers a line without '=' as well as one with nothing before it.
        if (name.isEmpty()) {
            skip(i);
            continue;
        }
        const QString value = unescapeText(trimBlanks(line.mid(eq + 1)));
        const QString v = u'=' + encodeComponent(name);
        // A name given twice in a section keeps the later value, and a section given twice is
        // merged.
        map.insert(section.isEmpty() ? v : section + u'/' + v, value);
    }
    // Skipped lines are no failure: false would make QSettings report a format error for the whole
    // file.
    return true;
}

bool readStore(QIODevice& device, QSettings::SettingsMap& map) {
    QList<SettingsStore::SkippedLine> skipped;
    const bool ok = parseStore(device.readAll(), map, &skipped);
    if (const QString name = deviceFileName(device); !name.isEmpty()) {
        // Stored even when the list is empty, so that a repaired file loses the lines listed at an
        // earlier reading.
        const QMutexLocker lock(&skippedMutex);
        skippedByFile().insert(name, skipped);
    }
    return ok;
}

bool writeStore(QIODevice& device, const QSettings::SettingsMap& map) {
    // QSettings writes even when it could not read the file, which would replace a file it did
    // not understand by the pending changes alone: refuse, and keep the file as it is.
    if (auto* target = qobject_cast<QFileDevice*>(&device)) {
        // With an atomic sync the device collects a new file, and the old one is still there under
        // the target's name to be read.
        QFile existing(target->fileName());
        if (existing.size() > 0 && existing.open(QIODevice::ReadOnly)) {
            QSettings::SettingsMap ignored;
            QList<SettingsStore::SkippedLine> skipped;
            if (!parseStore(existing.readAll(), ignored, &skipped)) return false;
            // The lines that did not read are not written again: the file as it was stays beside.
            if (!skipped.isEmpty()) {
                const QString copy = target->fileName() + QStringLiteral(".bozuk");
                // QFile::copy does not overwrite, so an earlier copy has to go first. If the copy
                // cannot be made, the write is refused and the unreadable lines stay in the file.
                QFile::remove(copy);
                if (!QFile::copy(target->fileName(), copy)) return false;
                // The copy holds the same values as the store, so it gets the same owner-only
                // mode.
                QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            }
        }
    }
    // The store holds protected passwords: only its owner reads it, whatever the umask or the mode
    // of the file it replaces.
    if (auto* target = qobject_cast<QFileDevice*>(&device))
        target->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Group by key; QMap keeps keys and names in order.
    QMap<QString, QList<std::pair<QString, QString>>> sections;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QString& full = it.key();
        // Encoded components contain no slash, so the last one separates group and name:
        // "A/B/=Yol" belongs to group "A/B", and "=Yol" to the root.
        const qsizetype slash = full.lastIndexOf(u'/');
        const QString group = slash < 0 ? QString() : full.left(slash);
        QString last = slash < 0 ? full : full.mid(slash + 1);
        if (last.startsWith(u'=')) last.remove(0, 1);
        sections[group].append({decodeComponent(last), it.value().toString()});
    }
    QString out;
    bool first = true;
    // The empty group sorts first, so root values come before any heading. Written later, they
    // would read as part of the section above them.
    for (auto it = sections.cbegin(); it != sections.cend(); ++it) {
        if (!it.key().isEmpty()) {
            QStringList names;
            // Split first and decoded after, so an encoded slash inside a component does not
            // divide it.
            for (const QString& c : it.key().split(u'/', Qt::SkipEmptyParts))
                names << decodeComponent(c);
            if (!first) out += u'\n';
            out += u'[' + names.join(u'\\') + QStringLiteral("]\n");
        }
        for (const auto& [name, value] : it.value())
            out += escapeText(name, true) + u'=' + escapeText(value, false) + u'\n';
        first = false;
    }
    const QByteArray bytes = out.toUtf8();
    // A short write counts as a failure; with an atomic sync the file on disk then stays as it
    // was.
    if (device.write(bytes) != bytes.size()) return false;
    // What is written now reads whole.
    if (const QString name = deviceFileName(device); !name.isEmpty()) {
        const QMutexLocker lock(&skippedMutex);
        skippedByFile().remove(name);
    }
    return true;
}

// Registered once per process: QSettings has room for only a few custom formats, so one
// registration per store would use them up.
QSettings::Format storeFormat() {
    static const QSettings::Format format = QSettings::registerFormat("ini", readStore, writeStore);
    return format;
}

} // namespace

SettingsStore::SettingsStore() : SettingsStore(defaultFilePath()) {}

SettingsStore::SettingsStore(const QString& filePath)
    : fSettings(std::make_unique<QSettings>(filePath, storeFormat())) {
    // A sync writes a new file and puts it in the old one's place, so an interrupted write leaves
    // the old file whole. Where no new file can be made beside it, the sync fails instead of
    // writing in place.
    fSettings->setAtomicSyncRequired(true);
}

SettingsStore::~SettingsStore() {
    // The result is lost here; a caller that must know whether the values were saved calls sync
    // first.
    sync();
}

QString SettingsStore::defaultFilePath() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(base).filePath(QStringLiteral("Belvoran/Kavlor Set.ini"));
}

QString SettingsStore::filePath() const {
    return fSettings->fileName();
}

bool SettingsStore::keyExists(const QString& key) const {
    const QString g = groupPath(key);
    // The root counts as present even in an empty store. Another key exists only through the
    // values or sub-keys below it, so it vanishes with the last of them.
    if (g.isEmpty()) return true;
    fSettings->beginGroup(g);
    const bool found = !fSettings->childKeys().isEmpty() || !fSettings->childGroups().isEmpty();
    // An open group would be put in front of the complete paths that the other methods pass.
    fSettings->endGroup();
    return found;
}

bool SettingsStore::valueExists(const QString& key, const QString& name) const {
    return !name.isEmpty() && fSettings->contains(valuePath(key, name));
}

QStringList SettingsStore::valueNames(const QString& key) const {
    const QString g = groupPath(key);
    if (!g.isEmpty()) fSettings->beginGroup(g);
    QStringList names;
    // Names arrive encoded and with their leading '=', which is cut off before decoding.
    for (const QString& k : fSettings->childKeys())
        if (k.startsWith(u'=')) names << decodeComponent(k.mid(1));
    if (!g.isEmpty()) fSettings->endGroup();
    // Sorted after decoding, since the codes sort differently: "A%3D" comes before "A1", but "A="
    // after it.
    names.sort();
    return names;
}

// Gives direct children only: with a value in "A\B\C", the sub-keys of "A" are just "B", even if
// "A" has no values of its own.
QStringList SettingsStore::subKeys(const QString& key) const {
    const QString g = groupPath(key);
    if (!g.isEmpty()) fSettings->beginGroup(g);
    QStringList names;
    for (const QString& k : fSettings->childGroups())
        names << decodeComponent(k);
    if (!g.isEmpty()) fSettings->endGroup();
    names.sort();
    return names;
}

std::optional<QString> SettingsStore::readString(const QString& key, const QString& name) const {
    if (name.isEmpty()) return std::nullopt;
    const QVariant v = fSettings->value(valuePath(key, name));
    // Absent and empty differ: a value stored as empty text is returned as an empty string. The
    // typed readers build on this.
    if (!v.isValid()) return std::nullopt;
    return v.toString();
}

std::optional<int> SettingsStore::readInteger(const QString& key, const QString& name) const {
    const auto text = readString(key, name);
    if (!text) return std::nullopt;
    bool ok = false;
    // Decimal only; text such as "0x1F" or "3000000000", which does not fit an int, reads as
    // absent.
    const int v = text->trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return v;
}

std::optional<bool> SettingsStore::readBool(const QString& key, const QString& name) const {
    const auto text = readString(key, name);
    if (!text) return std::nullopt;
    const QString t = text->trimmed();
    if (t.compare(u"true", Qt::CaseInsensitive) == 0) return true;
    if (t.compare(u"false", Qt::CaseInsensitive) == 0) return false;
    // Any whole number other than 0 is true. Other text, such as "yes", reads as absent and not as
    // false, so the caller can apply its own default.
    bool ok = false;
    const int v = t.toInt(&ok);
    if (!ok) return std::nullopt;
    return v != 0;
}

std::optional<TDateTime> SettingsStore::readDateTime(const QString& key, const QString& name) const {
    const auto text = readString(key, name);
    if (!text) return std::nullopt;
    const QString t = text->trimmed();
    const qsizetype sep = t.indexOf(u'T');
    const QDate date = QDate::fromString(sep < 0 ? t : t.left(sep), Qt::ISODate);
    if (!date.isValid()) return std::nullopt;
    QTime time(0, 0);
    // A date alone means midnight. With a 'T' the time must read, with or without milliseconds, or
    // the whole value counts as absent.
    if (sep >= 0) {
        const QString tt = t.mid(sep + 1);
        time = QTime::fromString(tt, u"HH:mm:ss.zzz");
        if (!time.isValid()) time = QTime::fromString(tt, u"HH:mm:ss");
        if (!time.isValid()) return std::nullopt;
    }
    // UTC has no clock changes, so each time of day exists on each date and none is shifted.
    return TDateTime::fromQDateTime(QDateTime(date, time, Qt::UTC));
}

bool SettingsStore::writeString(const QString& key, const QString& name, const QString& value) {
    // Headings are written without escapes, so a line break in the key would tear its heading
    // apart. Names and values may hold line breaks, because escapeText encodes them.
    if (name.isEmpty() || hasLineBreak(key)) return false;
    // This store's readers see the value at once; the file gets it at a sync.
    fSettings->setValue(valuePath(key, name), value);
    return true;
}

bool SettingsStore::writeInteger(const QString& key, const QString& name, int value) {
    return writeString(key, name, QString::number(value));
}

bool SettingsStore::writeBool(const QString& key, const QString& name, bool value) {
    return writeString(key, name, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool SettingsStore::writeDateTime(const QString& key, const QString& name, TDateTime value) {
    // Milliseconds are written even when zero, in the form readDateTime tries first.
    const QString text =
        value.toQDate().toString(Qt::ISODate) + u'T' + value.toQTime().toString(u"HH:mm:ss.zzz");
    return writeString(key, name, text);
}

void SettingsStore::deleteValue(const QString& key, const QString& name) {
    // A sub-key of the same name stays, since the value is "A/=B" and the sub-key "A/B".
    if (!name.isEmpty()) fSettings->remove(valuePath(key, name));
}

void SettingsStore::deleteKey(const QString& key) {
    const QString g = groupPath(key);
    // Removes the key's values together with all sub-keys below it.
    if (!g.isEmpty()) fSettings->remove(g); // the root itself is never removed
}

bool SettingsStore::sync() {
    const QString dir = QFileInfo(fSettings->fileName()).absolutePath();
    QDir().mkpath(dir);
    // Also takes in what another process has written to the file since the last sync.
    fSettings->sync();
    return fSettings->status() == QSettings::NoError;
}

QList<SettingsStore::SkippedLine> SettingsStore::skippedLines() const {
    // The list belongs to the file, not to this store: another store's reading of the same file
    // replaces it, and a successful write empties it.
    const QMutexLocker lock(&skippedMutex);
    return skippedByFile().value(QFileInfo(fSettings->fileName()).absoluteFilePath());
}

SettingsStore::Status SettingsStore::status() const {
    switch (fSettings->status()) {
    case QSettings::NoError:
        return Status::NoError;
    case QSettings::AccessError:
        return Status::AccessError;
    case QSettings::FormatError:
        return Status::FormatError;
    }
    // Reached only by a status outside the cases above, which is reported as an error and not as
    // success.
    return Status::AccessError;
}

} // namespace os
