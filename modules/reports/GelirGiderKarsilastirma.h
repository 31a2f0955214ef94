#pragma once
// The period's balances of the income accounts set against those of the expense accounts, each side
// as an account tree where a parent carries its sub-accounts' sum, with the side totals and the
// profit or loss that balances them.
#include "platform/types/Currency.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace fb {
class Database;
}

namespace GelirGiderKarsilastirma {

// Account state filter.
enum THesapDurumu { hdAktif = 0, hdKullanilmayan = 1, hdTumu = 2 };

struct TSatir {
    int ID = 0;
    QString KOD, ADI, GRUP_KODU, BIRIM, MUHASEBE_KODU, KDV_ORAN, KDV_HES, OTVORAN, MUHASEBE_OTV, STOPAJORAN,
        MUHASEBE_STOPAJ, MUHASEBE_ITHALAT, MUHASEBE_OZISLEM;
    bool Pasif = false, KdvDahil = false;
    std::optional<Currency> Bakiye; // empty: no movement and no sub-account
    QString Durum() const { return Pasif ? QStringLiteral("Pasif") : QStringLiteral("Aktif"); }
    QString KdvDahilMetni() const { return KdvDahil ? QStringLiteral("Evet") : QStringLiteral("Hayır"); }
    // Six blanks per level below the first, then the code and the name.
    QString HesapAdi() const;
};

struct TTaraf {
    std::vector<TSatir> Satirlar;
    Currency Toplam; // every code's own balance once, listed or not
};

struct TKosullar {
    int Durum = hdAktif;
    bool IslemGormemis = true; // unchecked: accounts at 0 or below are removed
    QDate Tarih1, Tarih2;      // an empty date sets no bound
};

struct TSonuc {
    TTaraf Gelir, Gider;
    Currency Kar, Zarar, GenelToplamGelir, GenelToplamGider;
};

int Seviye(const QString& Kod);
// Parent is a direct parent of Alt: Alt is Ust's code, one blank and one more part.
bool DogrudanAltHesap(const QString& Ust, const QString& Alt);
// Rolls the balances up the tree from the last row to the first, removing rows at 0 or below when
// IslemGormemis is off.
void AgacToplami(std::vector<TSatir>& Satirlar, bool IslemGormemis);
// The row right after Index is one of its sub-accounts: drawn emphasised.
bool UstHesapMi(const std::vector<TSatir>& Satirlar, size_t Index);
void KarZararHesapla(TSonuc& S);
QString HesapDurumMetni(int Durum);

TSonuc Hazirla(fb::Database& Db, const TKosullar& K);

} // namespace GelirGiderKarsilastirma
