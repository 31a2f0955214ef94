#pragma once
// The firm's position on two dates: cash, banks by kind of account and current-account receivables
// and payables by kind of account, each with both amounts, the difference and the change in per cent.
#include "platform/types/Currency.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>

namespace fb {
class Database;
}

namespace KarsilastirmaliDurumRaporu {

// The figures of one date; payables and bank debts keep their (negative) sign.
struct TDurum {
    Currency Kasa;
    Currency Vadesiz, Pos, Yatirim, Vadeli, Kredi, KrediKarti, KmhArti, KmhEksi;
    Currency MusteriAlacak, MusteriBorc, SaticiAlacak, SaticiBorc, OrtakAlacak, OrtakBorc, PersonelAlacak,
        PersonelBorc, DigerAlacak, DigerBorc;
};

TDurum DurumHesapla(fb::Database& Db, const QDate& Tarih);

struct TTutar {
    Currency Donem1, Donem2, Fark;
    std::optional<Currency> Degisim; // empty when the first amount is 0 (no base to compare with)
};
TTutar TutarYaz(Currency A1, Currency A2);

// The 19 fixed rows: descriptions of both sides; only the first five asset rows and the first four
// source rows are computed.
constexpr int SatirSayisi = 19, MevcutDolu = 5, KaynakDolu = 4;
const std::array<QString, SatirSayisi>& MevcutAciklamalari();
const std::array<QString, SatirSayisi>& KaynakAciklamalari();

struct TRapor {
    std::array<TTutar, MevcutDolu> Mevcutlar;
    std::array<TTutar, KaynakDolu> Kaynaklar;
};
TRapor Hazirla(fb::Database& Db, const QDate& Donem1, const QDate& Donem2);
TRapor Hazirla(const TDurum& D1, const TDurum& D2);

} // namespace KarsilastirmaliDurumRaporu
