/*
 * Reads a stored document back into a TFaturaEkrani. BelgeYukle fetches the header row,
 * BaslikKaydiOku spreads it over the fields, then the account card and the lines are added and the
 * totals worked out. Tip has to be known before the header is read, because several columns mean
 * different things for different kinds. Everything is gathered in a local document and moved to
 * the caller at the end. BaslikKaydiOku is the counterpart of BaslikKaydiYaz in the save, so a
 * column changed in one has to be changed in the other.
 */
#include "modules/documents/FaturaEkraniYukleme.h"

#include "core/db/KitaplikCari.h"
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/documents/BelgeKayitlari.h"
#include "modules/documents/BelgeSatirlari.h"
#include "modules/documents/BelgeYazici.h"

#include <algorithm>
#include <cmath>

namespace FaturaEkrani {

using namespace FaturaTurleri;

namespace {

int Tamsayi(const QString& s) {
    return Donusumler::VarTamsayiDef(Variant(s));
}

} // namespace

void BaslikKaydiOku(const OrtakIslemler::TIslemListesiKaydi& k, TFaturaEkrani& b) {
    b.IslemID = k.ISLEM_ID;
    b.OkunanSonKayit = k.SON_OLUSTURMA;
    b.YazdirmaSayisi = k.YAZDIRMA_SAYISI;
    b.SonKayitEdenKulNo = k.SON_OLUSTURMA_KULNO;
    b.aCariKodu = k.CARI_KOD;
    // The main address may be stored under the name "Merkez"; in the document an empty code stands
    // for it.
    b.aCariAdresKodu = k.CARI_ADRES_KODU == u"Merkez" ? QString() : k.CARI_ADRES_KODU;
    b.aTarih = k.TARIH;
    b.aFaturaNo = k.BELGE_NO;
    b.aIrsaliyeTarihi = k.IRSALIYE_TARIH;
    b.aSaat = k.SAAT;
    b.aIrsaliyeNo = k.IRSALIYE_NO;
    b.aVade = k.VADE;
    // Dates count in days, so 45030 minus 45000 gives 30. Rounding keeps a small fraction from
    // costing a day; a missing due date, or one before the document's date, ends up as 0.
    const int gun = k.VADE.isEmpty() ? 0 : int(std::lround(double(k.VADE) - double(k.TARIH)));
    b.aVadeGunSayisi = std::max(0, gun);
    b.aDepo = k.DEPO_KOD;
    b.aTeslimTarihi = k.TESLIM_TARIHI;
    b.aAciklama = k.ACIKLAMA;
    auto& d = b.Hesap.Belge;
    d.aOrjinalDoviz = k.ORJINAL_DOVIZ == 1 ? 1 : 0;
    d.aDovizCinsi = k.DOVIZ_CINSI;
    d.aDovizKuru = Currency::fromDouble(k.DOVIZ_KURU);
    d.aDovizCinsiRapor = k.RAPOR_DOVIZ_CINSI;
    d.aDovizKuruRapor = Currency::fromDouble(k.RAPOR_DOVIZ_KURU);
    const std::array<QString, 10> ozelKodlar = {k.OZEL_KOD,  k.OZEL_KOD2, k.OZEL_KOD3, k.OZEL_KOD4,
                                                k.OZEL_KOD5, k.OZEL_KOD6, k.OZEL_KOD7, k.OZEL_KOD8,
                                                k.OZEL_KOD9, k.OZEL_KOD10};
    b.erOzelKod = ozelKodlar;
    b.erOzelTarih = {k.OZELTARIH1, k.OZELTARIH2, k.OZELTARIH3};
    b.erOzelTutar = {k.OZELTUTAR1, k.OZELTUTAR2, k.OZELTUTAR3};
    b.aIthalatDosya = k.ITHALATDOSYA;
    b.aIhracatDosya = k.IHRACATDOSYA;
    b.aGumrukBeyanNo = k.GUMRUKBEYANNO;
    const std::array<Currency, 8> iskonto = {k.ISK_ORAN1, k.ISK_ORAN2, k.ISK_ORAN3, k.ISK_ORAN4,
                                             k.ISK_ORAN5, k.ISK_ORAN6, k.ISK_ORAN7, k.ISK_ORAN8};
    // The save stores a blank rate as zero, so zero is read back as blank here.
    for (size_t n = 0; n < iskonto.size(); ++n)
        b.Hesap.aIskOran[n] = iskonto[n].raw() ? std::optional<Currency>(iskonto[n]) : std::nullopt;
    b.Hesap.aISKtutar = k.ISK_TUTAR_TOPLU;
    if (b.Tip == ftUretimRecetesi) {
        b.aStokKod = k.KOD;
        b.aUretimMiktari = k.KOD2;
    } else {
        // KOD holds other things for offers, stock slips and transfers, and those are read from it
        // again further down. The clamp keeps whatever stands there within 0 to 3: "7" becomes 3.
        b.aOdemeSekli = std::clamp(Tamsayi(k.KOD), 0, 3);
    }
    b.aBankaKodu = k.BANKA_KOD.trimmed();
    b.aKasaKodu = k.KASA_KOD.trimmed();
    b.Hesap.aBankaTutar = k.BANKA_TUTAR;
    b.Hesap.aKasaTutar = k.KASA_TUTAR;
    b.aNotlar1_GY = k.NOT1;
    b.aNotlar2_GY = k.NOT2;
    b.aNotlar3_GY = k.NOT3;
    b.aTakipKodu = k.TAKIP_KODU;
    b.aPlasiyerKodu = k.PLASIYER_KODU;
    b.aIslemTarihi = k.TARIH_ISLEM;
    b.aHatirlatma = k.HATIRLATMA;
    b.aHatirlatmaZamani = k.HATIRLATMA_ZAMANI;
    b.aTeslimCariKodu = k.TESLIMCARI_KOD;
    b.SiparisSevkiyatTuru = k.SEVKIYAT_TURU;
    b.SiparisOdemeSekli = k.ODEME_SEKLI;
    // An offer keeps its own texts in the general columns, so KOD, KOD2 and the three notes are
    // read a second time under their offer meaning.
    if (TeklifMi(b.Tip)) {
        b.aOdemeKosulu = Tamsayi(k.KOD);
        b.aGecerlilikGunu = k.KOD2;
        b.aGenelSartlar = k.NOT1;
        b.aOdemeSartlari = k.NOT2;
        b.aOzelBeyanlar = k.NOT3;
        b.aSonDurum = k.SIPARIS_SON_DURUM;
        b.aTerminTarihi = k.TERMIN_TARIHI;
        b.aTeslimYeri = k.TESLIM_YERI;
        b.aSevkiyatTuru = k.SEVKIYAT_TURU;
        b.aKurumIciNot = k.KURUM_ICI_NOT;
    }
    if (b.Tip == ftSairGiris) b.aStokGirisTuru = Tamsayi(k.KOD);
    if (b.Tip == ftSairCikis) b.aStokCikisTuru = Tamsayi(k.KOD);
    // In a transfer DEPO_KOD is the receiving warehouse and KOD the issuing one, as BaslikKaydiYaz
    // stores them.
    if (b.Tip == ftDepoVirman) {
        b.aDepoGiris = k.DEPO_KOD;
        b.aDepoCikis = k.KOD;
    }
    // The mark for a sale abroad is tested before the cash register flag; a row with neither is a
    // domestic sale.
    b.aSatisTuru = k.KOD3 == u"1" ? stYurtdisi : k.YAZAR_KASA_FISIDIR ? stYazarKasa : stYurtici;
    b.aEntegre = k.ENTEGRE_EDILSIN == u"H" ? 1 : 0;
    // The text is more than a caption: EntegreEdilsin writes "H" only when it is not empty, so
    // without it a closed document would be saved as "E".
    b.aEntegreMetni = b.aEntegre == 1 ? QStringLiteral("Entegre Kapalı") : QStringLiteral("Entegre Açık");
    b.IptalEdilmis = k.ISLEM_KODU == 66;
    b.aKurFarki = k.KUR_FARKIDIR;
    b.aOnayKontrol = k.ONAY_KONTROL;
    b.aFaturaProfili = k.EFATURAPROFILI;
    b.aFaturaTuru = k.EFATURATURU;
    b.aEFaturaTipi = k.EFATURATIPI.isEmpty() ? QStringLiteral("SATIS") : k.EFATURATIPI;
    b.aUUID = k.UUID.trimmed();
    b.aDonemBaslangic = k.DONEM_BASLANGIC;
    b.aDonemBitis = k.DONEM_BITIS;
    b.aDonemAciklama = k.DONEM_ACIKLAMA;
    b.aSiparisTarihi = k.SIPARIS_TARIHI;
    b.aSiparisNo = k.SIPARIS_NO;
    b.aEArsivOdemeSekli = k.ODEME_BANKA_KODU;
    b.aEArsivOdemeSekliDigerAciklamasi = k.ODEME_KOSULLARI;
    b.aOTVIstisnaSebebi = k.OTV_ISTISNA_SEBEBI;
    b.aKDVIstisnaSebebi = k.KDV_ISTISNA_SEBEBI;
    b.aIhracKayitliSebebi = k.IHRAC_KAYITLI_SEBEBI;
    b.aEArsivGonderimTarihi = k.EARSIV_GONDERIM_TARIHI;
    b.aEArsivTasiyiciVergiTc = k.EARSIV_TASIYICI_VERGITC;
    b.aEArsivTasiyiciUnvani = k.EARSIV_TASIYICI_UNVANI;
    b.aEArsivOdemeTarihi = k.EARSIV_ODEME_TARIHI;
    b.aEArsivOdemeAracisiKodu = k.EARSIV_ODEME_ARACI_KODU;
    b.aEArsivIrsaliyeYerGecer = k.EARSIV_IRSALIYE_YER_GECER;
}

bool BelgeYukle(fb::Database& Db, fb::Transaction* Tr, int IslemID, TFaturaFrameTipi Tip,
                TFaturaEkrani& Belge, FaturaSatiri::TSatirHesapOkuyucu* Okuyucu) {
    OrtakIslemler::TIslemListesiKaydi k;
    OrtakIslemler::IslemListesiKaydiTemizle(k);
    if (!OrtakIslemler::IslemListesiKaydiniOku(Db, Tr, IslemID, k) || k.ISLEM_ID != IslemID) return false;
    TFaturaEkrani b;
    b.Tip = Tip;
    BaslikKaydiOku(k, b);
    Kitaplik::TCariKaydi c;
    // The account card, as every card, of the open firm-year.
    if (Kitaplik::Oturum().FirmaVeritabani && !b.aCariKodu.isEmpty() &&
        Kitaplik::CariKaydiOku(b.aCariKodu, 0, c)) {
        b.aCariUnvani = c.Unvani;
        // Set only with a card in hand; the credit check in Kaydet is skipped without it.
        b.CariKaydi.Okundu = true;
        b.CariKaydi.Kodu = c.Kodu;
        b.CariKaydi.Unvani = c.Unvani;
        b.CariKaydi.Vergi_No_Tcno = c.Vergi_No_Tcno;
        b.CariKaydi.Adres1 = c.Adres1;
        b.CariKaydi.Adres2 = c.Adres2;
        b.CariKaydi.Adres_Ililce = c.Adres_Ililce;
        b.CariKaydi.Eposta = c.Eposta;
        b.CariKaydi.Sadece_Pesin_Calisir = c.Sadece_Pesin_Calisir;
        b.CariKaydi.Risk_Limiti = c.Risk_Limiti;
        b.CariKaydi.Limit_Uyarisi = c.Limit_Uyarisi;
    }
    const TFaturaDegiskenleri tur = BelgeTuruBilgileri(Tip);
    for (auto& s : BelgeSatirlari::SatirlariOku(Db, Tr, IslemID, Tip, tur.IslemTurKodu, tur.TabloKodu)) {
        // Cells and row ids go into two lists that share their index; the save finds a line's id
        // by its position.
        b.Hesap.Satirlar.push_back(std::move(s.Hucre));
        b.grFaturaSatirID.push_back(s.grFaturaSatirID);
    }
    b.Hesap.SetOkuyucu(Okuyucu);
    b.Hesap.AltToplamlariHesapla();
    // The only write to Belge, after everything has been read, so an early return or an exception
    // leaves the caller's document alone.
    Belge = std::move(b);
    return true;
}

} // namespace FaturaEkrani
