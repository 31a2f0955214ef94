#pragma once
// The journal voucher of one transaction as its dialog ("YEVMİYE KAYDI") shows and corrects it:
// the MUHFISI lines of one ISLEM_ID with the chart's account names, and the save of the corrected
// description, debit and credit of the lines, which keeps the voucher balanced.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <vector>

namespace fb {
class Database;
}

namespace YevmiyeKaydi {

struct TYevmiyeKaydiSatiri {
    int ID = 0;
    int IslemID = 0;
    QString HesapKodu, HesapAdi; // the name is empty when the chart lacks the code
    int IslemTuru = 0;
    TDateTime Tarih, BelgeTarihi;
    QString BelgeNo, TCKimlik, Aciklama;
    Currency Borc, Alacak;
    double Miktar = 0, MiktarBorc = 0, MiktarAlacak = 0;
    QString DovizKodu;
    double DovizMiktar = 0, DovizMiktarBorc = 0, DovizMiktarAlacak = 0;
    TDateTime VadeTarihi;
    QString KambiyoNo, StokKodu;
};

// The lines query, ISLEM_ID as parameter, in the dialog's order.
QString SatirSorgusu();
std::vector<TYevmiyeKaydiSatiri> SatirlariOku(fb::Database& Db, int IslemID);

// One corrected line: its ID and the three values that are saved.
struct TSatirDuzeltmesi {
    int ID = 0;
    QString Aciklama;
    Currency Borc, Alacak;
};

enum TKayitSonucu { ksKaydedildi, ksTutmuyor };

// "Borç/Alacak Tutmuyor": the refusal of a voucher whose debit and credit differ.
QString TutmuyorMetni();

// Writes the corrections of the voucher of IslemID in one transaction: each line found by its ID
// gets its description, debit and credit (a zero amount left empty); the header, when there is
// one, the first line's description, the debit total and DEGISTI = "T". When the stored lines'
// debit and credit then differ, nothing is written and ksTutmuyor returned. The voucher keeps its
// ISLEM_ID, so it stays the document's. Saves and rebuilds of the same document take turns.
TKayitSonucu Kaydet(fb::Database& Db, int IslemID, const std::vector<TSatirDuzeltmesi>& Satirlar,
                    int BeklemeSuresiMs = 30000);

} // namespace YevmiyeKaydi
