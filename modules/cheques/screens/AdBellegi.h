#pragma once
// Names shown in place of codes while a cheque list is filled, each code read once: an empty code
// has no name, a code whose record is not found shows itself.
#include <QHash>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

class TAdBellegi {
public:
    // Oku: the name of the code's record; nothing when there is no such record.
    explicit TAdBellegi(std::function<std::optional<QString>(const QString& Kod)> Oku)
        : fOku(std::move(Oku)) {}

    QString operator()(const QString& Kod) {
        if (Kod.isEmpty()) return QString();
        auto it = fAdlar.find(Kod);
        if (it == fAdlar.end()) it = fAdlar.insert(Kod, fOku(Kod).value_or(Kod));
        return *it;
    }

private:
    std::function<std::optional<QString>(const QString&)> fOku;
    QHash<QString, QString> fAdlar;
};

// The current accounts' titles.
TAdBellegi CariUnvanlari();
