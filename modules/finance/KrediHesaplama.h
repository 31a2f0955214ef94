#pragma once
// Bank loans: an equal-instalment payment plan worked out from the amount, the monthly rate, the
// number of instalments and the two loan taxes (KKDF and BSMV, charged on the interest), stored as
// a loan header (kind 137) with one BANKA_KREDI row per instalment, and the credit-use voucher
// (kind 10) that books the loan money from the credit account into the deposit account. The
// voucher is a document of its own, with its own id; the plan rows name it in KREDI_KUL_ISLEM_ID,
// so deleting the voucher takes its plan with it and deleting the loan leaves the voucher alone.
#include "modules/documents/BelgeZinciri.h"
#include "modules/finance/Dekontlar.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QDate>
#include <QString>
#include <vector>

namespace fb {
class Database;
class Statement;
} // namespace fb

namespace KrediHesaplama {

// "Kredi Türü".
enum TKrediTuru { ktIhtiyac = 1, ktKonut = 2, ktTasit = 3, ktKobi = 4 };
QString KrediTuruMetni(int Tur);
// The tax rates (percent) a loan kind carries.
void VergiOranlari(int KrediTuru, Currency& KKDF, Currency& BSMV);

// "DURUM" of an instalment.
enum TTaksitDurumu { tdOdenecek = 1, tdOdendi = 2, tdKismenOdendi = 3 };
QString TaksitDurumuMetni(int Durum);

// What the loan screen holds.
struct TKrediGirdisi {
    Currency KrediTutari;
    Currency FaizOrani = Currency::fromRaw(11500); // monthly, percent
    int TaksitSayisi = 12;
    TDateTime KullanildigiTarih;
    QString Aciklama;
    int KrediTuru = ktIhtiyac;
    Currency KKDFOrani = Currency::fromRaw(150000), BSMVOrani = Currency::fromRaw(50000);
    QString KrediNo, MevduatBankaKodu, KrediBankaKodu;
    Dekontlar::TDovizBilgisi Doviz; // OrjinalDoviz: "Para Birimi"
};

// One row of the plan.
struct TTaksitSatiri {
    int ID = 0;      // the stored BANKA_KREDI row, 0 before the save
    int IslemNo = 0; // the loan
    QString KrediKodu, MevduatKodu;
    int TaksitNo = 0;
    TDateTime OdemeTarihi;
    Currency Taksit, AnaPara, Faiz, KKDF, BSMV, KalanBorc;
    int Durum = tdOdenecek;
    int OdemeIslemID = 0;
    int KrediKulIslemID = 0; // the credit-use voucher, 0 while none was written
};
// The instalment of the row the statement stands on (a BANKA_KREDI row).
TTaksitSatiri TaksitSatiriOku(fb::Statement& q);

// Why the plan cannot be worked out: the message and the field it is about; empty when it can.
struct THata {
    QString Mesaj, Alan;
    explicit operator bool() const { return !Mesaj.isEmpty(); }
};
THata PlanDenetle(const TKrediGirdisi& G);

// The instalment's due date: the use date plus Taksit months (the day held within the month), a
// Saturday or Sunday moved on to the Monday. An empty date stays empty.
TDateTime OdemeTarihi(TDateTime Kullanim, int Taksit);

// The equal instalment of the plan, in kuruş.
Currency TaksitTutari(const TKrediGirdisi& G);
// The payment plan; empty when PlanDenetle refuses the inputs. The last principal takes the
// rounding residue so the last balance is 0, and the last instalment is what its parts add up to.
std::vector<TTaksitSatiri> PlanHesapla(const TKrediGirdisi& G);

// The save's checks in their order (amount, loan number, deposit account, credit account, plan).
THata KayitDenetle(const TKrediGirdisi& G, const std::vector<TTaksitSatiri>& Plan);

// The loan as stored: its header and plan, written in one transaction under the loan's id (a new
// one for IslemID below 1). The plan's rows keep their DURUM; the credit-use voucher a stored plan
// named stays named. Returns the loan's id.
int Kaydet(OrtakIslemler::TBelgeZinciri& Zincir, fb::Database& Db, int IslemID, const TKrediGirdisi& G,
           std::vector<TTaksitSatiri> Plan);

// A stored loan; false when there is no loan header of that id. KaydedenKodu: the last saver.
bool Yukle(fb::Database& Db, int IslemID, TKrediGirdisi& G, std::vector<TTaksitSatiri>& Plan,
           QString* KaydedenKodu = nullptr);

// Deletes the loan's header and plan (a credit-use voucher written for it stays).
bool Sil(OrtakIslemler::TBelgeZinciri& Zincir, int IslemID);

// The credit-use voucher of a stored loan, written again over the one written before (same id) or
// anew, with the loan's plan rows naming it, in one transaction. Returns the voucher's id.
int KrediKullanimKaydiOlustur(OrtakIslemler::TBelgeZinciri& Zincir, fb::Database& Db, int IslemID,
                              const TKrediGirdisi& G);
// The credit-use voucher the loan's plan names, 0 when none (or when it was deleted).
int KrediKullanimIslemID(fb::Database& Db, int IslemID);

// The loan's own delete step: its plan rows go with its header. Called by the wing's registration
// routine (and tests).
void BelgeAdimlariniKaydet();

} // namespace KrediHesaplama
