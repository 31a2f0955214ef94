#pragma once
// The 38 kinds of the document screen and the fixed table that describes each: its names, the
// document kind stored on its rows, the direction of its stock, its stock document kind and the
// row code of its lines. Everything the screen does per kind asks this table.
#include "core/lib/Numaralandirmalar.h"

#include <QList>
#include <QString>
#include <cstdint>

namespace FaturaTurleri {

// The ordinal is the kind number used throughout the document screen.
enum TFaturaFrameTipi : uint8_t {
    ftSatis = 0,
    ftAlis = 1,
    ftSatistanIade = 2,
    ftAlistanIade = 3,
    ftGider = 4,
    ftGelir = 5,
    ftAlisIrsaliyesi = 6,
    ftSatisIrsaliyesi = 7,
    ftSiparisAlinan = 8,
    ftSiparisVerilen = 9,
    ftTeklifAlinan = 10,
    ftTeklifVerilen = 11,
    ftSairGiris = 12,
    ftSairCikis = 13,
    ftDepoVirman = 14,
    ftUretimRecetesi = 15,
    ftSatisPerakende = 16,
    ftSatisPerakendeIade = 17,
    ftSatisDonemselFat = 18,
    ftSatisIhracKayitli = 19,
    ftVerilenIskonto = 20,
    ftVerilenFiyatFarki = 21,
    ftVerilenVadeFarki = 22,
    ftVerilenKurFarki = 23,
    ftKonsiyeCikis = 24,
    ftAlisIhracKayitli = 25,
    ftAlinanIskonto = 26,
    ftAlinanFiyatFarki = 27,
    ftAlinanVadeFarki = 28,
    ftAlinanKurFarki = 29,
    ftKonsiyeGiris = 30,
    ftMustahsil = 31,
    ftGiderPusulasi = 32,
    ftSmMakbuzu = 33,
    ftHalMakbuzu = 34,
    ftUretimFisi = 35,
    ftAlimIadeIrsaliyesi = 36,
    ftSatisIadeIrsaliyesi = 37,
};
inline constexpr int FaturaFrameTipiSayisi = 38;

// Direction of a document's lines: ktGiris lines enter stock (GIREN_MIKTAR) and credit the
// account, ktCikis lines leave it (CIKAN_MIKTAR) and debit the account.
enum TKayitTipi : uint8_t { ktCikis = 0, ktGiris = 1 };

// The stock-side classification of a document; its order differs from TFaturaFrameTipi.
enum TStokBelgeTuru : uint8_t {
    sbtVerilenTeklif = 0,
    sbtAlinanTeklif = 1,
    sbtVerilenSiparis = 2,
    sbtAlinanSiparis = 3,
    sbtAlisIrsaliyesi = 4,
    sbtSatisIrsaliyesi = 5,
    sbtAlisFaturasi = 6,
    sbtSatistanIadeFaturasi = 7,
    sbtSatisFaturasi = 8,
    sbtAlistanIadeFaturasi = 9,
    sbtUretimFisi = 10,
    sbtUretimRecetesi = 11,
    sbtDepoVirman = 12,
    sbtSairStokGirisi = 13,
    sbtSairStokCikisi = 14,
    sbtGiderFaturasi = 15,
    sbtGelirFaturasi = 16,
    sbtSatisPerakende = 17,
    sbtSatisPerakendeIade = 18,
    sbtSatisDonemselFat = 19,
    sbtSatisIhracKayitli = 20,
    sbtAlinanIskonto = 21,
    sbtAlinanFiyatFarki = 22,
    sbtAlinanVadeFarki = 23,
    sbtAlinanKurFarki = 24,
    sbtKonsiyeCikis = 25,
    sbtAlisIhracKayitli = 26,
    sbtVerilenIskonto = 27,
    sbtVerilenFiyatFarki = 28,
    sbtVerilenVadeFarki = 29,
    sbtVerilenKurFarki = 30,
    sbtKonsiyeGiris = 31,
    sbtMustahsil = 32,
    sbtGiderPusulasi = 33,
    sbtSmMakbuzu = 34,
    sbtHalMakbuzu = 35,
    sbtAlimIadeIrsaliyesi = 36,
    sbtSatisIadeIrsaliyesi = 37,
};

// The description of one kind.
struct TFaturaDegiskenleri {
    QString Aciklama;         // long name: frame caption, report name
    QString KisaAciklama;     // short name: prefix of the document description
    int32_t IslemTurKodu = 0; // ISLEM_KODU of the header and line rows (TIslemKodlari)
    TKayitTipi KayitTipi = ktCikis;
    TStokBelgeTuru StokBelgeTuru = sbtVerilenTeklif;
    TTabloKodlari TabloKodu = tkyok; // TABLO_KODU of the line rows
};

bool GecerliFrameTipi(int Tip); // 0..37

// The table's record of the kind. While the frame is being filled from source documents
// (DonusumdenAcildi) the line row code is that of the source lines, DonusumTabloKodu.
TFaturaDegiskenleri BelgeTuruBilgileri(TFaturaFrameTipi Tip, bool DonusumdenAcildi = false,
                                       TTabloKodlari DonusumTabloKodu = tkyok);

// The screen name under which the user's rights of the kind are kept ("TFatura_Satis").
QString HakEkranAdi(TFaturaFrameTipi Tip);
// The frame caption: the long name in Turkish upper case ("SATIŞ FATURASI").
QString FrameBasligi(TFaturaFrameTipi Tip);
// The report design of the kind: its long name; a purchase return prints on "Satış Faturası".
QString RaporAdi(TFaturaFrameTipi Tip);
// Caption of the line code column: "Gider Kodu", "Gelir Kodu" or "Stok Kodu".
QString SatirKoduBasligi(TFaturaFrameTipi Tip);
// The caption of the line name column beside it: "Gider Adı", "Gelir Adı" or "Stok Adı".
QString SatirAdiBasligi(TFaturaFrameTipi Tip);
// The screen that holds a document of the kind ("TFatura_Satis") and the main window's command
// that opens it ("actFaturaSatis_Giris"); both empty for the production slip, which has a screen
// of its own.
QString HostEkranAdi(TFaturaFrameTipi Tip);
QString AnaPencereKomutu(TFaturaFrameTipi Tip);

// The number field a new document proposes from the series of its ISLEM_KODU: none for a
// purchase invoice and a sales return (the supplier's or customer's own number is typed), the
// dispatch-note number for a sales and a purchase-return dispatch note, else the document number.
enum TNumaraAlani : uint8_t { naYok, naBelgeNo, naIrsaliyeNo };
TNumaraAlani OnerilenNumaraAlani(TFaturaFrameTipi Tip);

// ---- kind groups -----------------------------------------------------------------------------
bool FaturaMi(TFaturaFrameTipi Tip);            // invoices: 0 to 5, 16 to 23, 25 to 29
bool IrsaliyeMi(TFaturaFrameTipi Tip);          // dispatch notes: 6, 7, 36, 37
bool SiparisMi(TFaturaFrameTipi Tip);           // orders: 8, 9
bool TeklifMi(TFaturaFrameTipi Tip);            // offers: 10, 11
bool SairStokFisiMi(TFaturaFrameTipi Tip);      // other stock slips: 12, 13, 14
bool OzelFaturaMi(TFaturaFrameTipi Tip);        // the special invoices and receipts, 16 to 34
bool SiparistenAktarilir(TFaturaFrameTipi Tip); // lines can be taken over from orders
bool SatisTuruGosterilir(TFaturaFrameTipi Tip); // the sales kind and e-invoice profile fields
bool EBelgeTuruMu(TFaturaFrameTipi Tip);        // can be an e-document

// The invoice profiles a document can carry, in the order they are offered: the description shown
// and the value stored (empty for a paper invoice).
struct TEFaturaProfili {
    QString Aciklama;
    QString Deger;
};
const QList<TEFaturaProfili>& EFaturaProfilleri();

} // namespace FaturaTurleri
