#pragma once
// Filling the lines of a document from its code cell: a stock card (name, units, barcode, taxes
// and the price of the stock's price definitions for the document's kind, currency, account
// price group and date), an expense or an income account, a multiple selection of stocks, and the
// price a user picks in the stock price information dialog. Widget-free: the fills write the
// lines of a TFaturaHesabi and recalculate them; the document screen posts and redraws.
#include "core/db/KitaplikFinans.h"
#include "core/db/KitaplikStok.h"
#include "modules/documents/FaturaToplamlari.h"
#include "modules/documents/FaturaTurleri.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace fb {
class Database;
}

namespace SatirDoldurma {

using FaturaSatiri::TSatirSutunu;
using FaturaToplamlari::TFaturaHesabi;

// The answer of one price look-up: the price and the number of its currency (0 local money).
struct TFiyatBilgisi {
    double Fiyat = 0;
    int32_t ParaBirimi = 0;
};

// Price kinds of the price definitions.
enum TFiyatTipi : int32_t { ftpAlis = 0, ftpSatis = 1 };

// The date prices are taken for: the document date when that field is on the screen, else the
// dispatch-note date when that one is, else the document date.
TDateTime FiyatTarihi(bool aTarihGorunur, TDateTime aTarih, bool aIrsaliyeTarihiGorunur,
                      TDateTime aIrsaliyeTarihi);

// A VAT rate kept as text on a card ("18", "%8", "0,5"): digits, the minus sign and the decimal
// separator taken; empty gives 0.
Currency KdvOraniMetni(const QString& Metin);

// The line fills of one document screen. The document's currency, kept kind and rate are those of
// Hesap.Belge; the other header values the fills read are the public fields below, which the
// screen keeps up to date.
class TSatirDoldurucu {
public:
    TSatirDoldurucu(fb::Database& Db, TFaturaHesabi& Hesap);

    // ---- what the fills read of the screen
    FaturaTurleri::TFaturaFrameTipi fFrameTipi = FaturaTurleri::ftSatis;
    QString aCariKodu_BH;   // the document's current account
    int32_t aSatisTuru = 0; // 0 "Yurtiçi", 1 "Y.Kasa", 2 "Yurtdışı"
    TDateTime Tarih;        // FiyatTarihi() of the screen
    // The focused line, for a record index of -1 (none set: the last line).
    std::function<int()> OdakSatiri;
    // A column the filled line uses is to be shown (the fills never hide one).
    std::function<void(TSatirSutunu Sutun)> OnSutunGoster;

    // Set while several stocks chosen together are being turned into lines (the code cell's
    // validation waits meanwhile); CokluStokSatirlariEkle clears it.
    bool BirdenFazlaSecim = false;

    // ---- the records of the last fill
    Kitaplik::TStokKaydi StokKaydi;
    bool StokKaydiDolu = false;
    Kitaplik::TGiderHesaplari GiderHesaplari;
    Kitaplik::TGelirHesaplari GelirHesaplari;

    // Fills line Satir (-1: the focused one) from the stock card of Kod (a barcode when Barkoddan).
    // DogrulamadanCagrildi: called from the code cell's validation, whose editor supplies the
    // code as typed. Unknown code: the line is emptied and the result is false.
    bool StokSatiriDoldur(const QString& Kod, bool Barkoddan, bool DogrulamadanCagrildi, int Satir = -1);
    // Fill line Satir (-1: the focused one) from an expense or an income account; the price stays
    // for the user to type.
    bool GiderSatiriDoldur(const QString& Kod, bool DogrulamadanCagrildi, int Satir = -1);
    bool GelirSatiriDoldur(const QString& Kod, bool DogrulamadanCagrildi, int Satir = -1);
    // The stocks chosen together in the quick list, in order, each on a line appended at the end
    // with its default discounts (VarsayilanIskontolariYaz, when given, writes them into the new
    // line) and filled from its card; then line OdakSatiriNo (the one the list was opened from,
    // -1 none) is removed. The totals are taken once, at the end.
    void CokluStokSatirlariEkle(const QStringList& SecilenStokKodlari, int OdakSatiriNo,
                                const std::function<void(int Satir)>& VarsayilanIskontolariYaz = {});
    // An empty code typed into line Satir: everything but the quantity and the prices is emptied.
    void SatirKodunuBosalt(int Satir = -1);
    // The price picked from the price list: the line's currency price and currency, and the line
    // recalculated from them. False for a line that does not exist.
    bool SecilenFiyatiYaz(int Satir, double SecilenFiyat, int32_t SecilenDovizKodu);

    // One price of the stock's price definitions (procedure STOK_FIYATI); a card with
    // VAT-inclusive prices (the one last read into StokKaydi) gives its price without VAT.
    // FiyatGrubu Null: any group. No price: 0 in local money.
    void StokFiyatiGetir(int32_t FiyatTipi, const QString& StokKodu, TFiyatBilgisi& Sonuc, TDateTime Tarih,
                         int32_t DovizCinsi, const Variant& FiyatGrubu);
    // FIYAT_GRUBU of the account with the code; empty for no account.
    QString CariFiyatGrubu(const QString& CariKodu) const;

    TFaturaHesabi& Hesap() const { return fHesap; }

private:
    int satirNo(int Satir) const;
    void sutunGoster(TSatirSutunu Sutun) const;
    bool hesapSatiriDoldur(const Kitaplik::TGelirHesaplari* Kayit, const QString& Kod,
                           bool DogrulamadanCagrildi, int Satir);
    void satiriBosalt(int i);

    fb::Database& fDb;
    TFaturaHesabi& fHesap;
};

} // namespace SatirDoldurma
