#pragma once
// The reference data the program ships for a new firm (charts of accounts, groups, banks,
// income and expense kinds, tax offices, districts, code lists, initial settings): UTF-8
// tab-separated files in data/kaynak, one header line of column names, '#' lines are notes.
#include <QList>
#include <QString>
#include <QStringList>

namespace TohumVerisi {

struct TTohumTablosu {
    QString Dosya;
    QStringList Alanlar;
    QList<QStringList> Satirlar;

    int AlanNo(const QString& alan) const; // -1 when the file has no such column
    const QString& Deger(int satir, int alan) const { return Satirlar[satir][alan]; }
    int SatirSayisi() const { return int(Satirlar.size()); }
};

// The folder of the data files. Unless set, "kaynak" in the program's data folder.
void VeriKlasoruAyarla(const QString& klasor);
QString VeriKlasoru();

// Reads one file; raises Exception with the file and line when it is missing or malformed
// (a row whose column count differs from the header's).
TTohumTablosu Oku(const QString& dosyaAdi);

// The chart-of-accounts templates.
enum class THesapPlaniSablonu { Subesiz, Subeli, Kebir, Zorunlu };
QString SablonDosyasi(THesapPlaniSablonu sablon);

} // namespace TohumVerisi
