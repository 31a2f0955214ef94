#pragma once
// Foreign-currency valuation of the bank accounts or of the cash boxes: at a date, every account of
// one currency has its local book value brought to its currency balance times the valuation rate.
// The difference is an exchange gain (to an income account) or loss (to an expense account); one
// valuation document (kind 67 for the banks, 131 for the cash boxes) carries an account row and a
// counter row per account that changed. The rows carry no currency amounts, so a second valuation
// at the same rate finds nothing left to value.
#include "modules/documents/BelgeZinciri.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <vector>

namespace fb {
class Database;
}

namespace DovizDegerleme {

enum THesapTuru { dtBanka, dtKasa };
int IslemKodu(THesapTuru Tur);

// The valuation's header fields.
struct TDegerlemeGirdisi {
    TDateTime Tarih;
    QString BelgeNo, Aciklama;
    bool Entegre = true;
    int DovizCinsi = 0; // 0 is the local currency, which cannot be valued
    double Kur = 0;     // the valuation rate
    QString GiderKodu, GelirKodu;
};

// One account of the grid.
struct TDegerlemeSatiri {
    QString Kod, Adi, Sube, HesapNo;
    int ParaBirimi = 0;
    Currency Bakiye, BakiyeDoviz; // local book value and currency balance at the date
    Currency KurFarkiGeliri, KurFarkiGideri;
};

// The automatic description of each kind.
QString VarsayilanAciklama(THesapTuru Tur);

// The first header field a calculation lacks: its caption and the editor; empty when none.
struct TEksik {
    QString Baslik, Alan;
    explicit operator bool() const { return !Baslik.isEmpty(); }
};
TEksik OnDenetim(const TDegerlemeGirdisi& G);

// The gain or loss of one account at the rate, from its rounded balances.
void FarkHesapla(TDegerlemeSatiri& Satir, double Kur);

// Every account of the currency with its balances at the date (rows of deleted documents, rows
// taken over by another document and rows after the date left out) and its difference.
std::vector<TDegerlemeSatiri> Hesapla(fb::Database& Db, THesapTuru Tur, const TDegerlemeGirdisi& G);

// Why the valuation cannot be stored. Bos: every difference is 0 (the box says so, not a missing
// field).
struct TKayitHatasi {
    QString Baslik, Alan;
    bool Bos = false;
    explicit operator bool() const { return !Baslik.isEmpty() || Bos; }
};
TKayitHatasi KayitDenetle(const TDegerlemeGirdisi& G, const std::vector<TDegerlemeSatiri>& Satirlar);
inline const QString BosKayitMesaji =
    QStringLiteral("Boş Kayıt Yapılamaz Hesap Eklemek İçin (Alt+Insert) Basınız...");

// The header and rows: every account row in grid order, then every counter row.
void BelgeyiKur(THesapTuru Tur, const TDegerlemeGirdisi& G, const std::vector<TDegerlemeSatiri>& Satirlar,
                OrtakIslemler::TBelgeKaydi& Belge);

// A stored valuation: the header fields and one row per stored account row whose account still
// exists (balances 0, the stored gain and loss). False when there is no valuation of that id.
bool Yukle(fb::Database& Db, THesapTuru Tur, int IslemID, TDegerlemeGirdisi& G,
           std::vector<TDegerlemeSatiri>& Satirlar, QString* KaydedenKodu = nullptr);

} // namespace DovizDegerleme
