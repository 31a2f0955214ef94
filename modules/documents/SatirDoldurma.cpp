/*
 * Fills a document line from a stock, expense or income card and has the document's calculator
 * work out its amounts. The fillers resolve the line number, read the card, build a fresh set of
 * cells, put it in place of the old line, show the columns the card calls for and then call
 * SatirHesapla. StokKaydi, the last stock card read, is shared state: StokFiyatiGetir takes the
 * VAT settings from it, so the card must be read before its price is asked.
 */
#include "modules/documents/SatirDoldurma.h"

#include "modules/documents/BelgeYazici.h"
#include "modules/stock/StokFiyatlari.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/types/FormatSettings.h"
#include "platform/types/ScopeGuard.h"

#include <algorithm>

namespace SatirDoldurma {

using namespace FaturaSatiri;
using FaturaTurleri::BelgeTuruBilgileri;
using FaturaTurleri::ktGiris;

// The document date wins while its field is shown, then the delivery note's date; with neither
// shown the document date is used after all.
TDateTime FiyatTarihi(bool aTarihGorunur, TDateTime aTarih, bool aIrsaliyeTarihiGorunur,
                      TDateTime aIrsaliyeTarihi) {
    if (aTarihGorunur) return aTarih;
    if (aIrsaliyeTarihiGorunur) return aIrsaliyeTarihi;
    return aTarih;
}

// Keeps digits, the minus sign and the decimal separator of the settings, so "%18" gives 18. Text
// without a digit, or one that does not form a number such as "1-2", gives zero instead of an
// error.
Currency KdvOraniMetni(const QString& Metin) {
    const QChar ayrac = FormatSettings().DecimalSeparator;
    QString s;
    for (QChar c : Metin)
        if ((c >= u'0' && c <= u'9') || c == u'-' || c == ayrac) s += c;
    double v = 0;
    if (s.isEmpty() || !SysUtils::TryStrToFloat(s, v)) return Currency();
    return Currency::fromDouble(v);
}

TSatirDoldurucu::TSatirDoldurucu(fb::Database& Db, TFaturaHesabi& Hesap) : fDb(Db), fHesap(Hesap) {}

// Here -1 asks for the focused line, or the last one when no OdakSatiri is set: with three lines
// that is 2. A result of -1 means there is no such line, which is also what an empty document
// gives.
int TSatirDoldurucu::satirNo(int Satir) const {
    if (Satir == -1) Satir = OdakSatiri ? OdakSatiri() : int(fHesap.Satirlar.size()) - 1;
    return Satir >= 0 && Satir < int(fHesap.Satirlar.size()) ? Satir : -1;
}

void TSatirDoldurucu::sutunGoster(TSatirSutunu Sutun) const {
    if (OnSutunGoster) OnSutunGoster(Sutun);
}

// An emptied line adds nothing to the totals any more.
void TSatirDoldurucu::satiriBosalt(int i) {
    fHesap.Satirlar[size_t(i)] = TSatirHucreleri();
    fHesap.SatirHesapla(i, grMiktar);
}

// Returns false both for a line that does not exist, which changes nothing, and for a code without
// a card, which empties the line.
bool TSatirDoldurucu::StokSatiriDoldur(const QString& Kod, bool Barkoddan, bool DogrulamadanCagrildi,
                                       int Satir) {
    const int i = satirNo(Satir);
    if (i < 0) return false;
    // Cleared before the read, so that a failed read cannot leave the former card looking valid.
    StokKaydiDolu = false;
    StokKaydi = Kitaplik::TStokKaydi();
    if (!Kitaplik::StokKaydiOku(Variant(Kod), Barkoddan ? 1 : 0, StokKaydi)) {
        satiriBosalt(i);
        return false;
    }
    StokKaydiDolu = true;
    const Kitaplik::TStokKaydi& k = StokKaydi;
    TSatirHucreleri& eski = fHesap.Satirlar[size_t(i)];
    // Built from scratch, so cells not set below fall back to their defaults and nothing of the
    // former product lingers. Of the values carried over, the quantity, unit price and discounts
    // last; the code and the currency price are overwritten further down.
    TSatirHucreleri s;
    s.grStokKodu = eski.grStokKodu;
    s.grMiktar = eski.grMiktar;
    s.grSatirDovizFiyati = eski.grSatirDovizFiyati;
    s.grBirimFiyat = eski.grBirimFiyat;
    s.grIskOran = eski.grIskOran;

    // During validation the cell keeps the code as it was typed; otherwise it gets the card's own
    // code, which matters when Kod is a barcode.
    s.grStokKodu = DogrulamadanCagrildi ? Kod : k.Stok_Kodu;
    s.grStokAdi = k.Stok_Adi;
    s.grStokKoduFirma1 = k.STOK_KOD_FIRMA;
    s.grFaturaGTIP = k.GtipKodu;

    const bool giris = BelgeTuruBilgileri(fFrameTipi).KayitTipi == ktGiris;
    const int32_t fiyatTipi = giris ? ftpAlis : ftpSatis;
    TFiyatBilgisi fiyat;
    StokFiyatiGetir(fiyatTipi, k.Stok_Kodu, fiyat, Tarih, fHesap.Belge.aDovizCinsi,
                    Variant(CariFiyatGrubu(aCariKodu_BH)));
    if (fFrameTipi == FaturaTurleri::ftUretimRecetesi) s.grFiyatTipi = 2; // "Son Alış"
    s.grSatirDovizCinsi = fiyat.ParaBirimi;
    s.grSatirDovizFiyati = fiyat.Fiyat > 0 ? fiyat.Fiyat : 0;

    s.grBirim = k.Birim;
    s.grBirimNo = 0;
    s.grBarkod = k.Barkod;
    if (s.grMiktar == 0) s.grMiktar = 1;

    s.grOTVoran = k.OTVORAN;
    // With aOrjinalDoviz at 1 the card's unit excise is divided by the document's rate: 10 at a
    // rate of 4 gives 2.5. A rate of zero counts as 1, which avoids a division by zero.
    if (fHesap.Belge.aOrjinalDoviz != 1) {
        s.grOTVBirimFiyati = Currency::fromDouble(k.OTVBIRIMFAYIT).toDouble();
    } else {
        const double kur = fHesap.Belge.aDovizKuru.raw() == 0 ? 1.0 : fHesap.Belge.aDovizKuru.toDouble();
        s.grOTVBirimFiyati = k.OTVBIRIMFAYIT / kur;
    }
    s.grStopajOran = k.STOPAJORAN;

    s.grBirimAdi = {k.Birim, k.Birim2, k.Birim3, k.Birim4, k.Birim5};
    // Five unit names but four factors: the first unit is the base, so index 0 here belongs to the
    // second unit.
    s.grBirimCarpan = {k.Birim1_Kac_Birim2, k.Birim1_Kac_Birim3, k.Birim1_Kac_Birim4, k.Birim1_Kac_Birim5};

    s.grKdvOran = KdvOraniMetni(giris ? k.AlisKdvOran : k.SatisKdvOran);
    // Has to come after the card's rate is set, since it overrides it.
    if (aSatisTuru == 2) s.grKdvOran = Currency(); // "Yurtdışı"

    s.grOTVVergiTuru = k.OTV_VERGI_KODU;
    s.grSTOPAJVergiTuru = k.STOPAJ_VERGI_KODU;
    s.grOZELILETISIMVergiKodu = k.OZELILETISIM_VERGI_KODU;
    s.grTEVKIFATVergiKodu = k.TEVKIFAT_KODU;
    s.grOzelMatrahNedeni = k.OZEL_MATRAH_NEDENI;
    s.grGenisAciklama = k.GENIS_ACIKLAMA;
    s.grAciklama = k.STOK_EK_ACIKLAMA;
    // The line must be in place before SatirHesapla, which works on the line in fHesap; s is used
    // up from here on.
    eski = std::move(s);

    // A tax column is shown when the card has a rate or amount for it, or merely a ledger code, so
    // that the user can enter the tax by hand.
    const bool otvHesabi = !k.MUHASEBE_OTV.isEmpty();
    if (k.OTVORAN > Currency() || otvHesabi) {
        sutunGoster(grOTVoran);
        sutunGoster(grOTVTutar);
    }
    if (k.OTVBIRIMFAYIT > 0 || otvHesabi) {
        sutunGoster(grOTVBirimFiyati);
        sutunGoster(grOTVTutar);
    }
    if (k.STOPAJORAN > Currency() || !k.MUHASEBE_STOPAJ.isEmpty()) {
        sutunGoster(grStopajOran);
        sutunGoster(grStopaj);
    }
    if (!k.MUHASEBE_OZISLEM.isEmpty()) sutunGoster(grOzelIslem);

    fHesap.SatirHesapla(i, grSatirDovizFiyati);
    return true;
}

// Shared by expense and income cards; a null Kayit means the card was not found and empties the
// line. Unlike a stock line, nothing is carried over from the old one: the quantity becomes 1 and
// the price starts at its default.
bool TSatirDoldurucu::hesapSatiriDoldur(const Kitaplik::TGelirHesaplari* Kayit, const QString& Kod,
                                        bool DogrulamadanCagrildi, int Satir) {
    const int i = satirNo(Satir);
    if (i < 0) return false;
    if (!Kayit) {
        satiriBosalt(i);
        return false;
    }
    const Kitaplik::TGelirHesaplari& k = *Kayit;
    TSatirHucreleri& eski = fHesap.Satirlar[size_t(i)];
    TSatirHucreleri s;
    s.grStokKodu = DogrulamadanCagrildi ? Kod : k.KOD;
    s.grStokAdi = k.ADI;
    s.grBirim = k.BIRIM;
    s.grKdvOran = k.KDV_ORAN;
    s.grMiktar = 1;
    s.grOTVoran = k.OTVORAN;
    s.grStopajOran = k.STOPAJORAN;
    s.grBirimAdi[0] = k.BIRIM;
    eski = std::move(s);

    if (!k.MUHASEBE_OTV.isEmpty()) {
        sutunGoster(grOTVoran);
        sutunGoster(grOTVTutar);
    }
    if (!k.MUHASEBE_STOPAJ.isEmpty()) {
        sutunGoster(grStopajOran);
        sutunGoster(grStopaj);
    }
    if (!k.MUHASEBE_OZISLEM.isEmpty()) sutunGoster(grOzelIslem);

    fHesap.SatirHesapla(i, grMiktar);
    return true;
}

bool TSatirDoldurucu::GiderSatiriDoldur(const QString& Kod, bool DogrulamadanCagrildi, int Satir) {
    // The line no longer belongs to a stock card, so the last one read is dropped, even if the
    // line number then proves invalid.
    StokKaydiDolu = false;
    StokKaydi = Kitaplik::TStokKaydi();
    const bool var = Kitaplik::GiderKaydiOku(Variant(Kod), 0, GiderHesaplari);
    return hesapSatiriDoldur(var ? &GiderHesaplari : nullptr, Kod, DogrulamadanCagrildi, Satir);
}

bool TSatirDoldurucu::GelirSatiriDoldur(const QString& Kod, bool DogrulamadanCagrildi, int Satir) {
    StokKaydiDolu = false;
    StokKaydi = Kitaplik::TStokKaydi();
    const bool var = Kitaplik::GelirKaydiOku(Variant(Kod), 0, GelirHesaplari);
    return hesapSatiriDoldur(var ? &GelirHesaplari : nullptr, Kod, DogrulamadanCagrildi, Satir);
}

void TSatirDoldurucu::CokluStokSatirlariEkle(const QStringList& SecilenStokKodlari, int OdakSatiriNo,
                                             const std::function<void(int Satir)>& VarsayilanIskontolariYaz) {
    // Decided before lines are appended, so an index just past the old end is not mistaken for a
    // line to remove.
    const bool sil = OdakSatiriNo >= 0 && OdakSatiriNo < int(fHesap.Satirlar.size());
    BirdenFazlaSecim = true;
    // Lowers the flag on every way out, an exception included.
    TScopeGuard bitir([this] { BirdenFazlaSecim = false; });
    {
        // Every appended line asks for the totals (a filled one and an emptied one alike): they
        // are taken once, from all lines, when the batch ends, after the removal below.
        TFaturaHesabi::TTopluDegisiklik toplu(fHesap);
        for (const QString& kod : SecilenStokKodlari) {
            fHesap.Satirlar.emplace_back();
            const int yeni = int(fHesap.Satirlar.size()) - 1;
            // Must run before the line is filled: StokSatiriDoldur carries the discounts over into
            // the new cells.
            if (VarsayilanIskontolariYaz) VarsayilanIskontolariYaz(yeni);
            StokSatiriDoldur(kod, false, false, yeni);
        }
        // Removed last, so that the indexes used in the loop stay right. With three lines, focus
        // on 1 and two codes, the new lines are filled at 3 and 4 and end up at 2 and 3.
        if (sil) fHesap.Satirlar.erase(fHesap.Satirlar.begin() + OdakSatiriNo);
    }
    // With no codes, no line has asked for the totals during the batch, so the removal has to ask
    // for them itself.
    if (sil && SecilenStokKodlari.isEmpty()) fHesap.AltToplamlariHesapla();
}

// Quantity and prices survive, so that choosing another code does not mean typing them again; all
// other cells are reset.
void TSatirDoldurucu::SatirKodunuBosalt(int Satir) {
    const int i = satirNo(Satir);
    if (i < 0) return;
    TSatirHucreleri& eski = fHesap.Satirlar[size_t(i)];
    TSatirHucreleri s;
    s.grMiktar = eski.grMiktar;
    s.grSatirDovizFiyati = eski.grSatirDovizFiyati;
    s.grBirimFiyat = eski.grBirimFiyat;
    eski = std::move(s);
    // The totals follow the line as it now shows (its amounts emptied).
    fHesap.AltToplamlariHesapla();
}

bool TSatirDoldurucu::SecilenFiyatiYaz(int Satir, double SecilenFiyat, int32_t SecilenDovizKodu) {
    const int i = satirNo(Satir);
    if (i < 0) return false;
    TSatirHucreleri& s = fHesap.Satirlar[size_t(i)];
    s.grSatirDovizFiyati = SecilenFiyat;
    s.grSatirDovizCinsi = SecilenDovizKodu;
    // The currency is written before this, as the amounts are worked out from the price and
    // currency together. The calculator's own result is handed back.
    return fHesap.SatirHesapla(i, grSatirDovizFiyati);
}

// StokKaydi must already hold the card of StokKodu, because whether the price includes VAT, and at
// which rate, is read from there.
void TSatirDoldurucu::StokFiyatiGetir(int32_t FiyatTipi, const QString& StokKodu, TFiyatBilgisi& Sonuc,
                                      TDateTime Tarih, int32_t DovizCinsi, const Variant& FiyatGrubu) {
    Sonuc = TFiyatBilgisi();
    // An empty group asks every group's definitions, as the card's own price does.
    const StokFiyatlari::TStokFiyati f = StokFiyatlari::StokFiyati(
        fDb, StokKodu, FiyatTipi, DovizCinsi,
        FiyatGrubu.isNullOrEmpty() ? Variant::null() : Variant(FiyatGrubu.toString()), Tarih);
    if (!StokKaydi.KDV_DAHIL) {
        Sonuc.Fiyat = f.Fiyat;
    } else if (FiyatTipi == ftpAlis || FiyatTipi == ftpSatis) {
        const Currency oran =
            KdvOraniMetni(FiyatTipi == ftpAlis ? StokKaydi.AlisKdvOran : StokKaydi.SatisKdvOran);
        // Takes the VAT out of the price: 120 at 20 percent gives 120 / 1.2 = 100. A rate that
        // cannot be read counts as zero and leaves the price unchanged.
        Sonuc.Fiyat = f.Fiyat / (1 + oran.toDouble() / 100);
    }
    Sonuc.ParaBirimi = f.ParaBirimi;
}

QString TSatirDoldurucu::CariFiyatGrubu(const QString& CariKodu) const {
    if (CariKodu.isEmpty()) return QString();
    OrtakIslemler::TSorguKapsami q(fDb, nullptr,
                                   QStringLiteral("SELECT FIYAT_GRUBU FROM CARI WHERE KODU = :KODU"));
    q.St().ParamByName(QStringLiteral("KODU"))->SetAsString(CariKodu);
    q.Calistir();
    QString r;
    // An unknown account, a null and a blank group all give an empty text, which StokFiyatiGetir
    // turns into a null group.
    if (!q.St().Eof() && !q.St().Fields(0)->IsNull()) r = q.St().Fields(0)->AsString().trimmed();
    q.Bitir();
    return r;
}

} // namespace SatirDoldurma
