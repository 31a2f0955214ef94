#pragma once
// What the firm has and what it owes on a status date: cash and banks by kind of account, cheques
// and notes by their state on that date, current-account receivables and payables by kind of
// account, the two totals with the excess of one over the other, and the risks.
#include "platform/types/Currency.h"

#include <QDate>
#include <QString>
#include <vector>

namespace fb {
class Database;
}

namespace GenelDurumRaporu {

// A local-currency amount and a currency amount.
struct TCift {
    Currency Yerel, Doviz;
    TCift& operator+=(const TCift& o) {
        Yerel += o.Yerel;
        Doviz += o.Doviz;
        return *this;
    }
};

// Every pair, named by the grid row that shows it.
enum TKalem {
    kHazirDegerler,
    kKasa,
    kBankaVadesiz,
    kBankaPos,
    kBankaYatirim,
    kBankaVadeli,
    kBankaKmhArti,
    kBankaBorclari,
    kKrediBorclari,
    kKrediKartiBorclari,
    kKmhBorclari,
    kMusteriCekleri,
    kPortfoyCek,
    kTahsildeCek,
    kTeminattaCek,
    kMusteriSenetleri,
    kPortfoySenet,
    kTahsildeSenet,
    kTeminattaSenet,
    kFirmaCekleri,
    kOdenecekCek,
    kFirmaSenetleri,
    kOdenecekSenet,
    kCariAlacaklar,
    kMusteriAlacak,
    kSaticiAvans,
    kPersonelAlacak,
    kOrtakAlacak,
    kDigerAlacak,
    kCariBorclar,
    kMusteriAvans,
    kSaticiBorc,
    kPersonelBorc,
    kOrtakBorc,
    kDigerBorc,
    kRisklerimiz,
    kAvukattaCek,
    kKarsiliksizCek,
    kProtestoluSenet,
    kAvukattaSenet,
    kCiroCek,
    kCiroSenet,
    kSupheliAlacak,
    kMevcutlarToplami,
    kBorclarToplami,
    kMevcutFazlasi,
    kBorcFazlasi,
    kKalemSayisi
};

struct TTutarlar {
    TCift Kalem[kKalemSayisi];
    const TCift& operator[](TKalem k) const { return Kalem[k]; }
    TCift& operator[](TKalem k) { return Kalem[k]; }
};

// The computed state of a cheque or note from the kind of its latest movement by the status date;
// -1 for none. Kod is the header's KOD; Vade the paper's due date.
int CekSenetDurumu(int IslemKodu, int Kod, const QDate& Vade, const QDate& DurumTarihi);
// The computed kind of a current account from its account kind and balance side; -1 for none.
int CariTuru(int HesapTipi, bool Alacak);
// The totals and excesses from the filled pairs.
void ToplamlariHesapla(TTutarlar& T);

TTutarlar Hesapla(fb::Database& Db, const QDate& DurumTarihi);

struct TSatir {
    QString SolAciklama, SagAciklama;
    TCift Sol, Sag;
    int Seviye = 0; // 1: drawn bold
};
// The 38 rows of the report; the bank and current-account debts are shown negated.
std::vector<TSatir> Satirlar(const TTutarlar& T);

} // namespace GenelDurumRaporu
