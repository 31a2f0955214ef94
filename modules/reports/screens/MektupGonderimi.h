#pragma once
// The letters to current accounts (reconciliation, reminder): a kind of letter with its built-in
// layout, its data set and its variables, printed together for the rows asked for, or e-mailed one
// per account: each account's own report is prepared, written as a PDF and sent to that account's
// own addresses only, so no account sees another's balance.
#include "platform/types/Variant.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <vector>

namespace FrxCxReport {
class TfrxcxReport;
}

namespace MektupGonderimi {

struct THesap {
    QString Kodu, Unvani;
};

// The account's addresses: its own and its contacts', each once.
QStringList Adresleri(const QString& CariKodu);

// Hazirla fills the report of the i-th account (layout, its one-row data set, variables). Tells how
// many letters went and which accounts had no address or failed; the number sent.
int Gonder(const QString& Baslik, const std::vector<THesap>& Hesaplar,
           const std::function<void(FrxCxReport::TfrxcxReport& Rapor, size_t Sira)>& Hazirla);

// A text of a letter's built-in layout, across the page at Ust (mm), taller than a line so it wraps.
struct TMektupMetni {
    const char* Ad;
    QString Yazi;
    double Ust, Yukseklik;
};
// The built-in layout of a letter: a page per record of the data set VeriSeti (its band
// "MasterData1"), its texts one under the other; a report that holds a design is left as it is.
void VarsayilanTasarim(FrxCxReport::TfrxcxReport& Rapor, const QString& VeriSeti,
                       const QList<TMektupMetni>& Metinler, double Yukseklik);

// A kind of letter: its title (the design file "<Baslik>.fr3", the print's and the mails' title), its
// data set (its name, its name in the design, its fields: one value each in a row), its built-in
// layout and its variables.
struct TMektupTuru {
    QString Baslik, VeriAdi, VeriSeti;
    QStringList Alanlar;
    std::function<void(FrxCxReport::TfrxcxReport& Rapor)> Tasarla;
    QMap<QString, Variant> Degiskenler;
};
// The letters of the rows printed together, one a page.
void Yazdir(const TMektupTuru& Tur, std::vector<QVariantList> Satirlar);
// Each account its own row's letter (Satirlar in the accounts' order); "Listeden kayıt seçiniz."
// where there is none. The number sent.
int Gonder(const TMektupTuru& Tur, const std::vector<THesap>& Hesaplar,
           const std::vector<QVariantList>& Satirlar);

} // namespace MektupGonderimi
