/*
 * Saves a document: turns the document model into a header record, movement rows and an e-invoice
 * draft, and has the chain store them in one transaction. The outer Kaydet repeats the inner one,
 * collecting answers, until it succeeds or no question is left. The inner one drops empty lines,
 * validates on a copy, checks credit, merges lines, gives row ids, runs the writers and passes
 * fZincir two callbacks that run inside the transaction. Belge takes over the stored state only
 * after BelgeKaydet returns; the e-document send and the costing follow. The writers need
 * up-to-date totals.
 */
#include "modules/documents/FaturaKaydi.h"

#include "core/db/VeriKatmani.h"
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/SayacServisi.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/Bakiyeler.h"
#include "modules/documents/Ajanda.h"
#include "modules/documents/BelgeMaliyeti.h"
#include "modules/documents/BelgeYazici.h"
#include "modules/documents/EFaturaPostaKutusu.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QTime>
#include <algorithm>

namespace FaturaKaydi {

using namespace FaturaTurleri;
using namespace FaturaEkrani;
using FaturaSatiri::TSatirBilgisi;
using FaturaSatiri::TSatirHucreleri;

namespace {

bool Irsaliye(TFaturaFrameTipi t) {
    return IrsaliyeMi(t);
}

// Rates of the header are real values; the rows keep them as doubles.
double Kur(Currency c) {
    return c.toDouble();
}

// The special codes, dates and amounts of the document into a movement row or its header: both
// keep them under the same columns.
template <class K> void OzelAlanlariYaz(const TFaturaEkrani& b, K& k) {
    // The position in the table decides which code lands in which column: erOzelKod[0] goes to
    // OZEL_KOD, erOzelKod[9] to OZEL_KOD10. BaslikKaydiOku lists the columns in the same order, so
    // the two must change together.
    QString* kodlar[] = {&k.OZEL_KOD,  &k.OZEL_KOD2, &k.OZEL_KOD3, &k.OZEL_KOD4, &k.OZEL_KOD5,
                         &k.OZEL_KOD6, &k.OZEL_KOD7, &k.OZEL_KOD8, &k.OZEL_KOD9, &k.OZEL_KOD10};
    for (int i = 0; i < 10; ++i)
        *kodlar[i] = b.erOzelKod[size_t(i)];
    k.OZELTARIH1 = b.erOzelTarih[0];
    k.OZELTARIH2 = b.erOzelTarih[1];
    k.OZELTARIH3 = b.erOzelTarih[2];
    k.OZELTUTAR1 = b.erOzelTutar[0];
    k.OZELTUTAR2 = b.erOzelTutar[1];
    k.OZELTUTAR3 = b.erOzelTutar[2];
}

// The columns every movement row of the document shares (account, payment and line rows).
void OrtakSutunlar(const TFaturaEkrani& b, const TFaturaDegiskenleri& tur, int IslemID, TIslemKaydi& r) {
    r.ISLEM_ID = IslemID;
    r.ISLEM_KODU = tur.IslemTurKodu;
    // A dispatch note is dated by its own date here, while BELGE_NO carries aFaturaNo for every
    // kind.
    r.TARIH = Irsaliye(b.Tip) ? b.aIrsaliyeTarihi : b.aTarih;
    r.TARIH_ISLEM = b.aIslemTarihi;
    r.BELGE_NO = b.aFaturaNo;
    r.TAKIP_KODU = b.aTakipKodu;
    r.PLASIYER_KODU = b.aPlasiyerKodu;
    r.VADE = b.aVade;
    r.TESLIM_TARIHI = b.aTeslimTarihi;
    r.KASA_KOD = b.aKasaKodu;
    r.CARI_KOD = b.aCariKodu;
    r.BANKA_KOD = b.aBankaKodu;
    r.DOVIZ_CINSI = b.Hesap.Belge.aDovizCinsi;
    r.DOVIZ_KURU = Kur(b.Hesap.Belge.aDovizKuru);
    r.ORJINAL_DOVIZ = b.Hesap.Belge.aOrjinalDoviz;
    r.RAPOR_DOVIZ_CINSI = b.Hesap.Belge.aDovizCinsiRapor;
    r.RAPOR_DOVIZ_KURU = Kur(b.Hesap.Belge.aDovizKuruRapor);
    OzelAlanlariYaz(b, r);
    r.ENTEGRE_EDILSIN = EntegreEdilsin(b);
}

// Y, D and R are the local, foreign and reporting currency amounts of one side of a row. The other
// side is not touched, so a new row passed to only one of BorcYaz and AlacakYaz keeps its default
// there.
void BorcYaz(TIslemKaydi& r, Currency Y, Currency D, Currency R) {
    r.BORC = Y;
    r.DOVIZLI_BORC = D;
    r.RAPOR_DOVIZ_BORC = R;
}
void AlacakYaz(TIslemKaydi& r, Currency Y, Currency D, Currency R) {
    r.ALACAK = Y;
    r.DOVIZLI_ALACAK = D;
    r.RAPOR_DOVIZ_ALACAK = R;
}

} // namespace

// "H" needs both the closed choice and its text; aEntegre 1 with an empty text still gives "E".
// BaslikKaydiOku fills both fields, so a loaded document keeps its "H" when it is saved again.
QString EntegreEdilsin(const TFaturaEkrani& b) {
    if (b.aEntegre == 1 && !b.aEntegreMetni.isEmpty()) return QStringLiteral("H");
    return QStringLiteral("E");
}

// The account rows of dispatch notes, orders and offers get table codes of their own, which keeps
// them apart from the tkCari rows of the other kinds.
int CariTabloKodu(TFaturaFrameTipi Tip) {
    if (IrsaliyeMi(Tip)) return tkCariIrsaliye;
    if (SiparisMi(Tip)) return tkCariSiparis;
    if (TeklifMi(Tip)) return tkCariTeklif;
    return tkCari;
}

void BaslikKaydiYaz(const TFaturaEkrani& b, TIslemListesiKaydi& k) {
    BaslikKaydiYaz(b, BelgeTuruBilgileri(b.Tip), k);
}

// Sets only the columns the document knows and leaves the rest of k as it came. The save relies on
// that: EskiBelge runs this over the stored header, and columns such as the print count survive.
// So k must arrive cleared for a new document and read from the database for a changed one.
void BaslikKaydiYaz(const TFaturaEkrani& b, const TFaturaDegiskenleri& tur, TIslemListesiKaydi& k) {
    const auto& t = b.Hesap.AltToplamlar;
    const auto& d = b.Hesap.Belge;
    k.ISLEM_KODU = tur.IslemTurKodu;
    k.CARI_KOD = b.aCariKodu;
    if (Irsaliye(b.Tip)) {
        k.TARIH = b.aIrsaliyeTarihi;
        k.BELGE_NO = b.aIrsaliyeNo;
    } else {
        k.TARIH = b.aTarih;
        k.BELGE_NO = b.aFaturaNo;
    }
    k.SAAT = b.aSaat;
    k.IRSALIYE_TARIH = b.aIrsaliyeTarihi;
    k.IRSALIYE_NO = b.aIrsaliyeNo;
    k.VADE = b.aVade;
    // A transfer keeps the receiving warehouse here and the issuing one in KOD further down.
    k.DEPO_KOD = b.Tip == ftDepoVirman ? b.aDepoGiris : b.aDepo;
    k.TESLIM_TARIHI = b.aTeslimTarihi;
    k.ACIKLAMA = b.aAciklama;
    k.ORJINAL_DOVIZ = d.aOrjinalDoviz;
    k.DOVIZ_CINSI = d.aDovizCinsi;
    k.DOVIZ_KURU = Kur(d.aDovizKuru);
    k.RAPOR_DOVIZ_CINSI = d.aDovizCinsiRapor;
    k.RAPOR_DOVIZ_KURU = Kur(d.aDovizKuruRapor);
    OzelAlanlariYaz(b, k);
    k.ITHALATDOSYA = b.aIthalatDosya;
    k.IHRACATDOSYA = b.aIhracatDosya;
    k.GUMRUKBEYANNO = b.aGumrukBeyanNo;
    Currency* oranlar[] = {&k.ISK_ORAN1, &k.ISK_ORAN2, &k.ISK_ORAN3, &k.ISK_ORAN4,
                           &k.ISK_ORAN5, &k.ISK_ORAN6, &k.ISK_ORAN7, &k.ISK_ORAN8};
    for (int i = 0; i < 8; ++i)
        *oranlar[i] = b.Hesap.aIskOran[size_t(i)].value_or(Currency());
    k.ISK_TUTAR_TOPLU = b.Hesap.aISKtutar.value_or(Currency());
    // KOD starts as the payment method for nearly all kinds and is replaced further down for
    // offers, stock entries and exits, and transfers. Those assignments must stay below this one,
    // or the payment method would overwrite them.
    k.KOD = b.Tip == ftUretimRecetesi ? b.aStokKod : QString::number(b.aOdemeSekli);
    k.BANKA_KOD = b.aBankaKodu;
    k.BANKA_TUTAR = b.Hesap.aBankaTutar;
    k.KASA_KOD = b.aKasaKodu;
    k.KASA_TUTAR = b.Hesap.aKasaTutar;
    k.NOT1 = b.aNotlar1_GY;
    k.NOT2 = b.aNotlar2_GY;
    k.NOT3 = b.aNotlar3_GY;
    k.TARIH_ISLEM = b.aIslemTarihi;
    k.HATIRLATMA = b.aHatirlatma;
    k.HATIRLATMA_ZAMANI = b.aHatirlatmaZamani;
    k.KOD3 = b.aSatisTuru == stYurtdisi ? QStringLiteral("1") : QString();
    k.TESLIMCARI_KOD = b.aTeslimCariKodu;
    k.TAKIP_KODU = b.aTakipKodu;
    k.PLASIYER_KODU = b.aPlasiyerKodu;
    k.CARI_ADRES_KODU = b.aCariAdresKodu;
    if (SiparisMi(b.Tip)) {
        k.SEVKIYAT_TURU = b.SiparisSevkiyatTuru;
        k.ODEME_SEKLI = b.SiparisOdemeSekli;
    }
    // An offer uses the general columns for its own texts: NOT1 to NOT3, already filled with the
    // ordinary notes, are overwritten, as is KOD.
    if (TeklifMi(b.Tip)) {
        k.KOD = QString::number(b.aOdemeKosulu);
        k.KOD2 = b.aGecerlilikGunu;
        k.NOT1 = b.aGenelSartlar;
        k.NOT2 = b.aOdemeSartlari;
        k.NOT3 = b.aOzelBeyanlar;
        k.SIPARIS_SON_DURUM = b.aSonDurum;
        k.TERMIN_TARIHI = b.aTerminTarihi;
        k.TESLIM_YERI = b.aTeslimYeri;
        k.SEVKIYAT_TURU = b.aSevkiyatTuru;
        k.KURUM_ICI_NOT = b.aKurumIciNot;
    }
    if (b.Tip == ftUretimRecetesi) k.KOD2 = b.aUretimMiktari;
    if (b.Tip == ftSairGiris) k.KOD = QString::number(b.aStokGirisTuru);
    if (b.Tip == ftSairCikis) k.KOD = QString::number(b.aStokCikisTuru);
    if (b.Tip == ftDepoVirman) k.KOD = b.aDepoCikis;
    // The totals come straight from AltToplamlar. Nothing is added up here, so changed lines need
    // AltToplamlariHesapla first.
    k.TOPLAM = t.YToplam;
    k.ISKONTO_TUTAR = t.YIndirim;
    k.BRUT_TUTAR = t.YAraToplam;
    k.OTV = t.YOTV;
    k.STOPAJ = t.YStopaj;
    k.KDV_TUTAR = t.YKDV;
    k.KDV_TEVKIFAT = t.YKDVTevkifat;
    k.BEDELSIZ_TOPLAM = t.YBedelsizToplam;
    k.OZEL_ILETISIM = t.YOzelIletisim;
    k.TUTAR = t.YGenelToplam;
    const bool kf = b.aKurFarki;
    // An exchange difference document moves only local money: dv turns its foreign and reporting
    // totals into zero and passes the amount through for other documents. The local columns above
    // are not affected.
    auto dv = [kf](Currency c) { return kf ? Currency() : c; };
    k.DOVIZ_TOPLAM = dv(t.DToplam);
    k.DOVIZ_ISKONTO_TUTAR = dv(t.DIndirim);
    k.TUTAR2 = dv(t.DAraToplam);
    k.DOVIZ_OTV = dv(t.DOTV);
    k.DOVIZ_STOPAJ = dv(t.DStopaj);
    k.KDV_DOVIZ_TUTAR = dv(t.DKDV);
    k.DOVIZ_KDV_TEVKIFAT = dv(t.DKDVTevkifat);
    k.DOVIZ_OZEL_ILETISIM = dv(t.DOzelIletisim);
    k.DOVIZ_TUTAR = dv(t.DGenelToplam);
    k.RAPOR_DOVIZ_TOPLAM = dv(t.RToplam);
    k.RAPOR_DOVIZ_ISKONTO = dv(t.RIndirim);
    k.RAPOR_DOVIZ_BRUT_TUTAR = dv(t.RAraToplam);
    k.RAPOR_DOVIZ_OTV = dv(t.ROTV);
    k.RAPOR_DOVIZ_STOPAJ = dv(t.RStopaj);
    k.RAPOR_DOVIZ_KDV_TUTAR = dv(t.RKDV);
    k.RAPOR_DOVIZ_KDV_TEV = dv(t.RKDVTevkifat);
    k.RAPOR_DOVIZ_OZEL_ILETISIM = dv(t.ROzelIletisim);
    k.RAPOR_DOVIZ_TUTAR = dv(t.RGenelToplam);
    k.KUR_FARKIDIR = kf;
    k.ONAY_KONTROL = b.aOnayKontrol;
    k.ENTEGRE_EDILSIN = EntegreEdilsin(b);
    k.EFATURADIR = EBelgeProfiliMi(b.aFaturaProfili);
    k.EFATURAPROFILI = b.aFaturaProfili;
    k.EFATURATURU = b.aFaturaTuru;
    k.EFATURATIPI = b.aEFaturaTipi;
    // Written only when given: an empty value leaves what k already holds, which is the cleared
    // default in a new header and the stored value in a changed one. The other guarded columns
    // below work the same way.
    if (!b.aDonemBaslangic.isEmpty()) k.DONEM_BASLANGIC = b.aDonemBaslangic;
    if (!b.aDonemBitis.isEmpty()) k.DONEM_BITIS = b.aDonemBitis;
    k.DONEM_ACIKLAMA = b.aDonemAciklama;
    if (!b.aSiparisTarihi.isEmpty()) k.SIPARIS_TARIHI = b.aSiparisTarihi;
    k.SIPARIS_NO = b.aSiparisNo;
    k.ODEME_BANKA_KODU = b.aEArsivOdemeSekli;
    k.ODEME_KOSULLARI = b.aEArsivOdemeSekliDigerAciklamasi;
    k.UUID = b.aUUID;
    if (!b.aOTVIstisnaSebebi.isEmpty()) k.OTV_ISTISNA_SEBEBI = b.aOTVIstisnaSebebi;
    if (!b.aKDVIstisnaSebebi.isEmpty()) k.KDV_ISTISNA_SEBEBI = b.aKDVIstisnaSebebi;
    if (!b.aIhracKayitliSebebi.isEmpty()) k.IHRAC_KAYITLI_SEBEBI = b.aIhracKayitliSebebi;
    k.YAZAR_KASA_FISIDIR = b.aSatisTuru == stYazarKasa;
    k.EARSIV_GONDERIM_TARIHI = b.aEArsivGonderimTarihi;
    k.EARSIV_TASIYICI_VERGITC = b.aEArsivTasiyiciVergiTc;
    k.EARSIV_TASIYICI_UNVANI = b.aEArsivTasiyiciUnvani;
    k.EARSIV_ODEME_TARIHI = b.aEArsivOdemeTarihi;
    k.EARSIV_ODEME_ARACI_KODU = b.aEArsivOdemeAracisiKodu;
    k.EARSIV_IRSALIYE_YER_GECER = b.aEArsivIrsaliyeYerGecer;
}

TIslemKaydi CariHareketiYaz(const TFaturaEkrani& b, int IslemID, int EntegreID) {
    return CariHareketiYaz(b, BelgeTuruBilgileri(b.Tip), IslemID, EntegreID);
}

// Makes the row that books the whole document on the account. The side follows the direction of
// the goods: a ktCikis document with a grand total of 1200 gets BORC 1200, one of another
// direction ALACAK 1200. The opposite side stays at its default.
TIslemKaydi CariHareketiYaz(const TFaturaEkrani& b, const TFaturaDegiskenleri& tur, int IslemID,
                            int EntegreID) {
    const auto& t = b.Hesap.AltToplamlar;
    TIslemKaydi r; // empty: nothing of a stock line or of the old rows but their ENTEGRE_ID
    r.ENTEGRE_ID = EntegreID;
    OrtakSutunlar(b, tur, IslemID, r);
    r.TABLO_KODU = CariTabloKodu(b.Tip);
    r.ACIKLAMA = b.aAciklama;
    r.CARI_ADRES_KODU = b.aCariAdresKodu;
    const Currency D = b.aKurFarki ? Currency() : t.DGenelToplam;
    const Currency R = b.aKurFarki ? Currency() : t.RGenelToplam;
    if (tur.KayitTipi == ktCikis)
        BorcYaz(r, t.YGenelToplam, D, R);
    else
        AlacakYaz(r, t.YGenelToplam, D, R);
    return r;
}

// Makes the local payment amounts add up to the local grand total. Cash and bank each have a
// rounded local amount, and the two can miss the total slightly even when the payment covers the
// document.
void OdemeTutarlariniAyarla(FaturaToplamlari::TFaturaHesabi& h) {
    const Currency S = Donusumler::TutarYuvarlaCurrency(h.aKasaTutar + h.aBankaTutar);
    // The entered amounts are compared after rounding. A payment that does not cover the document
    // exactly keeps its local amounts as calculated.
    if (Donusumler::TutarYuvarlaCurrency(h.GenelToplamTutari()) != S) return;
    // The local grand total the account row carries: the payment rows settle exactly that.
    auto& t = h.AltToplamlar;
    const Currency G = t.YGenelToplam;
    // A single kind of payment takes the whole total. With both, cash takes the rest: with a total
    // of 1000.01 and 600.00 by bank, a cash amount of 400.00 becomes 400.01.
    if (t.YKasaTutar.raw() == 0)
        t.YBankaTutar = G;
    else if (t.YBankaTutar.raw() == 0)
        t.YKasaTutar = G;
    else
        t.YKasaTutar = G - t.YBankaTutar;
}

namespace {

// One payment row: the common columns, its row code and the side of its money.
TIslemKaydi OdemeSatiri(const TFaturaEkrani& b, const TFaturaDegiskenleri& tur, int IslemID, int TabloKodu,
                        bool CariSatiri, Currency Y, Currency D, Currency R) {
    TIslemKaydi r;
    OrtakSutunlar(b, tur, IslemID, r);
    r.TABLO_KODU = TabloKodu;
    r.KOD2 = QStringLiteral("PeşinFatura");
    const int t = int(b.Tip);
    // The kinds as numbers: 0, 3 and 5 take money in, 1, 2 and 4 pay it out. A kind in neither set
    // leaves ACIKLAMA at its default.
    const bool tahsilat = t == 0 || t == 3 || t == 5, odeme = t == 1 || t == 2 || t == 4;
    const bool cariVar = !b.aCariKodu.trimmed().isEmpty();
    // The word in front appears when an account is involved; without one, the cash or bank row
    // carries the bare description.
    if (tahsilat)
        r.ACIKLAMA = CariSatiri || cariVar ? QStringLiteral("TAHSİLAT ") + b.aAciklama : b.aAciklama;
    else if (odeme)
        r.ACIKLAMA = CariSatiri || cariVar ? QStringLiteral("ÖDEME ") + b.aAciklama : b.aAciklama;
    // The account row takes the side opposite to the document's account row, the cash or bank row
    // the side of the money.
    const bool borc = CariSatiri ? tur.KayitTipi == ktGiris : tur.KayitTipi == ktCikis;
    // Example for a ktCikis document of 1200 paid in cash: the account row gets ALACAK 1200, which
    // balances the BORC 1200 from CariHareketiYaz, and the cash row gets BORC 1200.
    if (borc)
        BorcYaz(r, Y, D, R);
    else
        AlacakYaz(r, Y, D, R);
    if (CariSatiri) r.CARI_ADRES_KODU = b.aCariAdresKodu;
    return r;
}

} // namespace

std::vector<TIslemKaydi> OdemeHareketleriYaz(const TFaturaEkrani& b, int IslemID) {
    return OdemeHareketleriYaz(b, BelgeTuruBilgileri(b.Tip), IslemID);
}

std::vector<TIslemKaydi> OdemeHareketleriYaz(const TFaturaEkrani& b, const TFaturaDegiskenleri& tur,
                                             int IslemID) {
    std::vector<TIslemKaydi> r;
    // Only a single payment, by bank or in cash, makes rows here. A mixed one belongs to
    // CokluOdemeHareketleriYaz, whose test excludes these, so the save can call both and at most
    // one returns rows.
    if (b.aOdemeSekli != osBanka && b.aOdemeSekli != osNakit) return r;
    const auto& t = b.Hesap.AltToplamlar;
    // A single payment always covers the whole document.
    if (!b.aCariKodu.trimmed().isEmpty())
        r.push_back(
            OdemeSatiri(b, tur, IslemID, tkCari, true, t.YGenelToplam, t.DGenelToplam, t.RGenelToplam));
    r.push_back(OdemeSatiri(b, tur, IslemID, b.aOdemeSekli == osBanka ? tkBanka : tkKasa, false,
                            t.YGenelToplam, t.DGenelToplam, t.RGenelToplam));
    return r;
}

std::vector<TIslemKaydi> CokluOdemeHareketleriYaz(const TFaturaEkrani& b, int IslemID) {
    return CokluOdemeHareketleriYaz(b, BelgeTuruBilgileri(b.Tip), IslemID);
}

std::vector<TIslemKaydi> CokluOdemeHareketleriYaz(const TFaturaEkrani& b, const TFaturaDegiskenleri& tur,
                                                  int IslemID) {
    std::vector<TIslemKaydi> r;
    if (b.aOdemeSekli != osCoklu) return r;
    const auto& t = b.Hesap.AltToplamlar;
    // One account row covers cash and bank together. The local amounts are those
    // OdemeTutarlariniAyarla has corrected, so the save calls it before this.
    if (!b.aCariKodu.trimmed().isEmpty())
        r.push_back(OdemeSatiri(b, tur, IslemID, tkCari, true, t.YKasaTutar + t.YBankaTutar,
                                t.DKasaTutar + t.DBankaTutar, t.RKasaTutar + t.RBankaTutar));
    // The entered amount decides whether there is a row; the local, foreign and reporting amounts
    // are only what the row carries. Zero or less gives no row.
    if (b.Hesap.aKasaTutar > Currency())
        r.push_back(OdemeSatiri(b, tur, IslemID, tkKasa, false, t.YKasaTutar, t.DKasaTutar, t.RKasaTutar));
    if (b.Hesap.aBankaTutar > Currency())
        r.push_back(
            OdemeSatiri(b, tur, IslemID, tkBanka, false, t.YBankaTutar, t.DBankaTutar, t.RBankaTutar));
    return r;
}

std::vector<TIslemKaydi> SatirlariYaz(const TFaturaEkrani& b, int IslemID, bool DepoVirman,
                                      const std::vector<int>& SatirIDleri, int EntegreID) {
    return SatirlariYaz(b, BelgeTuruBilgileri(b.Tip), IslemID, DepoVirman, SatirIDleri, EntegreID);
}

// Makes one movement row per line, or two for a warehouse transfer: all issues first, then all
// receipts. SatirIDleri runs parallel to the lines, so both rows of a transferred line share one
// SATIR_ID.
std::vector<TIslemKaydi> SatirlariYaz(const TFaturaEkrani& b, const TFaturaDegiskenleri& tur, int IslemID,
                                      bool DepoVirman, const std::vector<int>& SatirIDleri, int EntegreID) {
    std::vector<TIslemKaydi> r;
    const int gecis = DepoVirman ? 2 : 1;
    const auto& satirlar = b.Hesap.Satirlar;
    r.reserve(satirlar.size() * size_t(gecis));
    for (int g = 0; g < gecis; ++g) {
        for (size_t i = 0; i < satirlar.size(); ++i) {
            const TSatirHucreleri& h = satirlar[i];
            TSatirBilgisi s;
            b.Hesap.SatirBilgisiOku(int(i), s);
            TIslemKaydi k;
            k.ENTEGRE_ID = EntegreID; // an invoiced dispatch note stays invoiced when saved again
            OrtakSutunlar(b, tur, IslemID, k);
            k.SATIR_ID = i < SatirIDleri.size() ? SatirIDleri[i] : 0;
            k.SATIR_ISLEMTIPI = h.grFaturaSatirIslemTipi;
            k.TABLO_KODU = tur.TabloKodu;
            // Replaces the date OrtakSutunlar chose, so the line rows of a dispatch note carry
            // aTarih and its account row aIrsaliyeTarihi.
            k.TARIH = b.aTarih;
            k.ACIKLAMA = b.aAciklama;
            k.KOD2 = b.aSatisTuru == stYurtdisi ? QStringLiteral("1") : QString();
            k.CARI_ADRES_KODU = b.aCariAdresKodu;
            // The line's own file, warehouse, delivery date and special codes win; the header's
            // value only fills an empty one.
            k.ITHALATDOSYA = s.IthalatDosyaNo.isEmpty() ? b.aIthalatDosya : s.IthalatDosyaNo;
            k.IHRACATDOSYA = s.IhracatDosyaNo.isEmpty() ? b.aIhracatDosya : s.IhracatDosyaNo;
            k.DEPO_KOD = s.DepoKodu.isEmpty() ? b.aDepo : s.DepoKodu;
            k.TESLIM_TARIHI = s.TeslimTarihi.isEmpty() ? b.aTeslimTarihi : s.TeslimTarihi;
            const QString* satirKodu[] = {&s.OzelKod1, &s.OzelKod2, &s.OzelKod3, &s.OzelKod4, &s.OzelKod5,
                                          &s.OzelKod6, &s.OzelKod7, &s.OzelKod8, &s.OzelKod9, &s.OzelKod10};
            QString* kodlar[] = {&k.OZEL_KOD,  &k.OZEL_KOD2, &k.OZEL_KOD3, &k.OZEL_KOD4, &k.OZEL_KOD5,
                                 &k.OZEL_KOD6, &k.OZEL_KOD7, &k.OZEL_KOD8, &k.OZEL_KOD9, &k.OZEL_KOD10};
            for (int j = 0; j < 10; ++j)
                *kodlar[j] = satirKodu[j]->isEmpty() ? b.erOzelKod[size_t(j)] : *satirKodu[j];
            // On expense and income documents the line's code is not a stock code. It goes to a
            // column of its own and STOK_KOD is not set, which keeps such rows out of counts by
            // stock like the one in StokSinirlariniDogrula.
            if (b.Tip == ftGider)
                k.GELIR_GIDER_KOD = s.StokKodu;
            else if (b.Tip == ftGelir)
                k.GELIR_KOD = s.StokKodu;
            else
                k.STOK_KOD = s.StokKodu;
            k.FIYAT_TIPI = uint16_t(s.FiyatTipi);
            // Example: moving 5 units gives CIKAN_MIKTAR 5 at aDepoCikis in the first pass and
            // GIREN_MIKTAR 5 at aDepoGiris in the second. This must follow the general DEPO_KOD
            // above, since it replaces it in both rows.
            if (DepoVirman) {
                if (g == 0) {
                    k.CIKAN_MIKTAR = s.Miktar;
                    k.DEPO_KOD = b.aDepoCikis;
                } else {
                    k.GIREN_MIKTAR = s.Miktar;
                    k.DEPO_KOD = b.aDepoGiris;
                }
            } else if (tur.KayitTipi == ktGiris) {
                k.GIREN_MIKTAR = s.Miktar;
            } else {
                k.CIKAN_MIKTAR = s.Miktar;
            }
            k.GENIS_ACIKLAMA = s.GenisAciklama;
            k.STOK_EK_ACIKLAMA = s.EkAciklama;
            k.KDV_ORAN = s.KDVOrani;
            Currency* oranlar[] = {&k.ISKONTO_ORAN1, &k.ISKONTO_ORAN2, &k.ISKONTO_ORAN3, &k.ISKONTO_ORAN4,
                                   &k.ISKONTO_ORAN5, &k.ISKONTO_ORAN6, &k.ISKONTO_ORAN7, &k.ISKONTO_ORAN8};
            const Currency satirOranlari[] = {s.IndirimOran1, s.IndirimOran2, s.IndirimOran3, s.IndirimOran4,
                                              s.IndirimOran5, s.IndirimOran6, s.IndirimOran7, s.IndirimOran8};
            for (int j = 0; j < 8; ++j)
                *oranlar[j] = satirOranlari[j];
            k.OTV_ORAN = s.OTVOrani;
            k.OTVBIRIMFIYAT = Currency::fromDouble(s.YOTVBirimFiyati);
            k.DOVIZ_OTVBIRIMFIYAT = Currency::fromDouble(s.DOTVBirimFiyati);
            k.STOPAJ_ORAN = s.StopajOran;
            k.KDV_TEVKIFAT_ORAN = s.KDVTevOran;
            k.BIRIM_NO = s.BirimNo;
            k.BIRIM_FIYAT = s.YBirimFiyat;
            k.BIRIM_FIYAT2 = s.BirimFiyat2;
            k.MIKTAR2 = s.Miktar2;
            k.SATIR_DOVIZ_CINSI = s.SatirDovizCinsi;
            k.SATIR_DOVIZ_FIYAT = s.SatirDovizFiyat;
            k.BIRIM_FIYAT_DOVIZ = s.DBirimFiyat;
            k.BIRIM_FIYAT_DOVIZ2 = s.DBirimFiyat2;
            k.RAPOR_DOVIZ_BIRIM_FIYAT = s.RBirimFiyat;
            k.RAPOR_DOVIZ_BIRIM_FIYAT2 = s.RBirimFiyat2;
            k.KDV_TUTAR = s.YKDV;
            k.KDV_TEVKIFAT = s.YKDVTevkifat;
            k.ISKONTO_TUTAR = s.YIndirim;
            k.OTV_TUTAR = s.YOTV;
            k.STOPAJ_TUTAR = s.YStopaj;
            k.OZISLEM = s.YOzelIletisim;
            k.TOPLAM = s.YToplam;
            k.GENEL_TOPLAM = s.YGenelToplam;
            k.DOVIZ_ISKONTO_TUTAR = s.DIndirim;
            k.DOVIZ_STOPAJ_TUTAR = s.DStopaj;
            k.DOVIZ_KDV_TUTAR = s.DKDV;
            k.DOVIZ_OTV_TUTAR = s.DOTV;
            k.DOVIZ_KDV_TEVKIFAT = s.DKDVTevkifat;
            k.DOVIZ_OZISLEM = s.DOzelIletisim;
            k.DOVIZ_TOPLAM = s.DToplam;
            k.DOVIZ_GENEL_TOPLAM = s.DGenelToplam;
            k.RAPOR_DOVIZ_ISKONTO = s.RIndirim;
            k.RAPOR_DOVIZ_STOPAJ = s.RStopaj;
            k.RAPOR_DOVIZ_KDV_TUTAR = s.RKDV;
            k.RAPOR_DOVIZ_OTV_TUTAR = s.ROTV;
            k.RAPOR_DOVIZ_KDV_TEV = s.RKDVTevkifat;
            k.RAPOR_DOVIZ_OZ_ILETISIM = s.ROzelIletisim;
            k.RAPOR_DOVIZ_TOPLAM = s.RToplam;
            k.RAPOR_DOVIZ_GENEL_TOPLAM = s.RGenelToplam;
            k.OTV_VERGI_KODU = s.OTVVergiTuru;
            k.STOPAJ_VERGI_KODU = s.STOPAJVergiTuru;
            k.OZEL_ILETISIM_VERGI_KODU = s.OZELILETISIMVergiKodu;
            k.TEVKIFAT_KODU = s.TEVKIFATVergiKodu;
            k.OZEL_MATRAH_NEDENI = s.OzelMatrahNedeni;
            const Currency D = b.aKurFarki ? Currency() : s.DAraToplam;
            const Currency R = b.aKurFarki ? Currency() : s.RAraToplam;
            // The money follows the goods: what leaves is credited, what arrives is debited. In a
            // transfer the pass decides, so the two rows of a line balance each other.
            const bool alacak = DepoVirman ? g == 0 : tur.KayitTipi == ktCikis;
            if (alacak)
                AlacakYaz(k, s.YAraToplam, D, R);
            else
                BorcYaz(k, s.YAraToplam, D, R);
            k.KABIN_ADEDI = s.KABIN_ADEDI;
            k.KABIN_NUMARASI = s.KABIN_NUMARASI;
            k.GTIP = s.GTIP;
            k.KABIN_MARKASI = s.KABIN_MARKASI;
            k.KABIN_CINSI = s.KABIN_CINSI;
            k.TESLIM_SEKLI = s.TESLIM_SEKLI;
            k.GUMRUK_TAKIP_NO = s.GUMRUK_TAKIP_NO;
            k.GONDERIM_SEKLI = s.GONDERIM_SEKLI;
            k.TESLIM_ODEME_ULKE = s.TESLIM_ODEME_ULKE;
            k.TESLIM_ODEME_SEHIR = s.TESLIM_ODEME_SEHIR;
            k.TESLIM_ODEME_ILCE = s.TESLIM_ODEME_ILCE;
            r.push_back(std::move(k));
        }
    }
    return r;
}

namespace {

// Lines whose amounts are made the same way: merging them keeps every tax of both.
bool AyniSatir(const TSatirHucreleri& a, const TSatirHucreleri& b) {
    // Cells are compared exactly, texts included, so a trailing blank keeps two lines apart.
    // Quantity and grOzelIslem are not compared because FaturaSatirBirlestir adds them up.
    return a.grStokKodu == b.grStokKodu && a.grStokAdi == b.grStokAdi && a.grAciklama == b.grAciklama &&
           a.grDepo == b.grDepo && a.grBirimNo == b.grBirimNo && a.grBirim == b.grBirim &&
           a.grBirimFiyat == b.grBirimFiyat && a.grIskOran == b.grIskOran && a.grKdvOran == b.grKdvOran &&
           a.grIthalatDosyaNo == b.grIthalatDosyaNo && a.grIhracatDosyaNo == b.grIhracatDosyaNo &&
           a.grSatirDovizCinsi == b.grSatirDovizCinsi && a.grSatirDovizFiyati == b.grSatirDovizFiyati &&
           a.grOTVoran == b.grOTVoran && a.grOTVBirimFiyati == b.grOTVBirimFiyati &&
           a.grOTVVergiTuru == b.grOTVVergiTuru && a.grKDVTevOran == b.grKDVTevOran &&
           a.grTEVKIFATVergiKodu == b.grTEVKIFATVergiKodu && a.grStopajOran == b.grStopajOran &&
           a.grSTOPAJVergiTuru == b.grSTOPAJVergiTuru &&
           a.grOZELILETISIMVergiKodu == b.grOZELILETISIMVergiKodu &&
           a.grFaturaSatirIslemTipi == b.grFaturaSatirIslemTipi;
}

} // namespace

// Walks from the last line up and adds each line to the first equal one above it: A 2, B 3, A 5
// become A 7, B 3. The row ids and the transferred quantities are parallel lists and shrink with
// the lines; the upper line keeps its own id.
void FaturaSatirBirlestir(TFaturaEkrani& b, FaturaSatiri::TSatirHesapOkuyucu* Okuyucu) {
    auto& satirlar = b.Hesap.Satirlar;
    std::vector<bool> birlesen(satirlar.size(), false);
    bool degisti = false;
    // The size is made signed before 1 is subtracted, so an empty document gives -1 and the loop
    // does not start. Going downwards, an erase moves only lines already looked at.
    for (int i = int(satirlar.size()) - 1; i > 0; --i) {
        int ilk = -1;
        for (int j = 0; j < i; ++j)
            if (AyniSatir(satirlar[size_t(j)], satirlar[size_t(i)])) {
                ilk = j;
                break;
            }
        if (ilk < 0) continue;
        satirlar[size_t(ilk)].grMiktar += satirlar[size_t(i)].grMiktar;
        // The special communications tax is an amount typed on the line, not made from a rate.
        satirlar[size_t(ilk)].grOzelIslem += satirlar[size_t(i)].grOzelIslem;
        birlesen[size_t(ilk)] = true;
        // ilk is below i, so it stays valid after the erase. birlesen must lose the same position,
        // or the flags would point at the wrong lines in the recalculation.
        satirlar.erase(satirlar.begin() + i);
        birlesen.erase(birlesen.begin() + i);
        // This list and the next may be shorter than the lines, hence the size tests before they
        // are touched.
        if (size_t(i) < b.grFaturaSatirID.size()) b.grFaturaSatirID.erase(b.grFaturaSatirID.begin() + i);
        if (size_t(i) < b.grAktarilanMiktar.size()) {
            if (size_t(ilk) < b.grAktarilanMiktar.size())
                b.grAktarilanMiktar[size_t(ilk)] += b.grAktarilanMiktar[size_t(i)];
            b.grAktarilanMiktar.erase(b.grAktarilanMiktar.begin() + i);
        }
        degisti = true;
    }
    if (!degisti) return;
    // The merged lines are calculated again from their quantity, their taxes following; the other
    // lines keep their amounts as entered (a VAT amount corrected by hand among them).
    for (size_t i = 0; i < satirlar.size(); ++i)
        if (birlesen[i])
            FaturaSatiri::SatirHesapla(satirlar[i], FaturaSatiri::grMiktar, b.Hesap.Belge, Okuyucu);
    b.Hesap.AltToplamlariHesapla();
}

// ---- e-document draft ------------------------------------------------------------------------------

void EFaturaTaslaginiSil(fb::Database& Db, fb::Transaction& Tr, const QString& UUID) {
    if (UUID.trimmed().isEmpty()) return;
    // COALESCE counts a missing FATURA_YAPISI as 0. Rows with another value are left alone even
    // under the same UUID; EFaturaKaydiYaz looks for its draft with the same condition.
    OrtakIslemler::TSorguKapsami q(
        Db, &Tr,
        QStringLiteral("DELETE FROM EFATURA WHERE UUID = :UUID AND COALESCE(FATURA_YAPISI, 0) IN (0, 1)"));
    q.St().ParamByName(QStringLiteral("UUID"))->SetAsString(OrtakIslemler::AnahtarUUID(UUID));
    q.Calistir();
    q.Bitir();
}

// Writes the draft under the document's UUID: a row already there is updated, otherwise one is
// inserted. It runs in the save's transaction, so an exception here undoes the document as well.
void EFaturaKaydiYaz(fb::Database& Db, fb::Transaction& Tr, const TFaturaEkrani& b, const QString& Xml) {
    int id = 0;
    {
        OrtakIslemler::TSorguKapsami q(Db, &Tr,
                                       QStringLiteral("SELECT FIRST 1 ID FROM EFATURA WHERE UUID = :UUID AND "
                                                      "COALESCE(FATURA_YAPISI, 0) IN (0, 1) ORDER BY ID"));
        q.St().ParamByName(QStringLiteral("UUID"))->SetAsString(OrtakIslemler::AnahtarUUID(b.aUUID));
        q.Calistir();
        if (!q.St().Eof()) id = q.St().Fields(0)->AsInteger();
        q.Bitir();
    }
    QTime saat;
    const QString s = b.aSaat.trimmed();
    // An empty time is allowed and leaves saat invalid. "9:05" fails the first format and passes
    // the second; "25:00" fails both and stops the save with a message.
    if (!s.isEmpty()) {
        saat = QTime::fromString(s, QStringLiteral("H:m:s"));
        if (!saat.isValid()) saat = QTime::fromString(s, QStringLiteral("H:m"));
        if (!saat.isValid()) throw Exception(QStringLiteral("'%1' geçerli bir saat değildir.").arg(s));
    }
    // One list serves both statements. The UPDATE splits it at comma and blank, so that separator
    // must be kept, and a new column also needs its parameter in the VALUES text and a value
    // below.
    const QString sutunlar = QStringLiteral("FATURA_YAPISI, UUID, DUZENLEME_TARIHI, DUZENLEME_SAATI, "
                                            "FATURA_NO, UNVAN, PARA_BIRIMI, TOPLAM_TUTAR, "
                                            "SON_ODEME_TARIHI, TC_VERGI_NO, FATURA_PROFILI, FATURA_TIPI, "
                                            "ADRES, ADRES_ILCE, ADRES_IL, FATURA_TURU, XML");
    QString sql;
    if (id == 0) {
        sql = QStringLiteral("INSERT INTO EFATURA (") + sutunlar +
              QStringLiteral(
                  ") VALUES (:FATURA_YAPISI, :UUID, :DUZENLEME_TARIHI, :DUZENLEME_SAATI, :FATURA_NO, "
                  ":UNVAN, :PARA_BIRIMI, :TOPLAM_TUTAR, :SON_ODEME_TARIHI, :TC_VERGI_NO, "
                  ":FATURA_PROFILI, :FATURA_TIPI, :ADRES, :ADRES_ILCE, :ADRES_IL, :FATURA_TURU, :XML)");
    } else {
        QStringList atamalar;
        for (const QString& c : sutunlar.split(QStringLiteral(", ")))
            atamalar << c + QStringLiteral(" = :") + c;
        sql = QStringLiteral("UPDATE EFATURA SET ") + atamalar.join(QStringLiteral(", ")) +
              QStringLiteral(" WHERE ID = :ID");
    }
    OrtakIslemler::TSorguKapsami q(Db, &Tr, sql);
    auto p = [&](const char* ad) { return q.St().ParamByName(QString::fromLatin1(ad)); };
    Currency r, d, genel;
    b.Hesap.AltToplamOku(QStringLiteral("Genel Toplam"), r, d, genel);
    QString ilce, il;
    IlIlceAyir(b.CariKaydi.Adres_Ililce, ilce, il);
    const QString paraBirimi = DovizKoduMetni(b.Hesap.Belge.aDovizCinsi);
    // 0 is one of the values the SELECT above accepts, so the next save finds this row again.
    p("FATURA_YAPISI")->SetAsInteger(0);
    p("UUID")->SetAsString(OrtakIslemler::AnahtarUUID(b.aUUID));
    p("DUZENLEME_TARIHI")->SetAsDate(b.aTarih);
    // A time is kept as a fraction of a day: 12:00 is 43200000 ms, and divided by 86400000 that
    // gives 0.5.
    if (saat.isValid())
        p("DUZENLEME_SAATI")->SetAsTime(TDateTime(saat.msecsSinceStartOfDay() / 86400000.0));
    else
        p("DUZENLEME_SAATI")->SetAsTime(TDateTime());
    p("FATURA_NO")->SetAsString(b.aFaturaNo.left(16));
    p("UNVAN")->SetAsString(b.aCariUnvani.left(100));
    p("PARA_BIRIMI")->SetAsString(paraBirimi.left(3));
    p("TOPLAM_TUTAR")->SetAsCurrency(genel);
    p("SON_ODEME_TARIHI")->SetAsDateTime(b.aVade);
    p("TC_VERGI_NO")->SetAsString(b.CariKaydi.Vergi_No_Tcno.left(11));
    p("FATURA_PROFILI")->SetAsString(b.aFaturaProfili.left(25));
    p("FATURA_TIPI")->SetAsString(b.aEFaturaTipi.left(25));
    p("ADRES")->SetAsString((b.CariKaydi.Adres1 + u' ' + b.CariKaydi.Adres2).trimmed().left(150));
    p("ADRES_ILCE")->SetAsString(ilce);
    p("ADRES_IL")->SetAsString(il);
    p("FATURA_TURU")->SetAsInteger(EArsivProfiliMi(b.aFaturaProfili) ? 1 : 0);
    // A draft without its XML stores NULL, not an empty text.
    if (Xml.isEmpty())
        p("XML")->Clear();
    else
        p("XML")->SetAsString(Xml);
    if (id != 0) p("ID")->SetAsInteger(id);
    q.Calistir();
    q.Bitir();
}

// ---- conversion marks ------------------------------------------------------------------------------

int DonusumDurumu(TFaturaFrameTipi Tip) {
    // Gives the DURUM a source document gets when it is turned into a document of kind Tip. The
    // number ranges are tested first, then the predicates, and the switch takes what is left. -1
    // is also the value of a header that was not converted, so an unlisted kind leaves its sources
    // looking unconverted.
    const int t = int(Tip);
    if ((t >= 0 && t <= 5) || (t >= 16 && t <= 23) || (t >= 25 && t <= 29)) return 3;
    if (IrsaliyeMi(Tip)) return 2;
    if (SiparisMi(Tip)) return 1;
    if (TeklifMi(Tip)) return 0;
    switch (t) {
    case 12:
        return 4;
    case 13:
        return 5;
    case 14:
        return 6;
    case 15:
        return 7;
    case 35:
        return 8;
    case 24:
    case 30:
        return 9;
    case 31:
        return 10;
    case 32:
        return 11;
    case 33:
        return 12;
    case 34:
        return 13;
    default:
        return -1;
    }
}

void DonusenBelgeleriIsaretle(fb::Database& Db, fb::Transaction& Tr, int IslemID, TFaturaFrameTipi Tip,
                              const std::vector<int>& Kaynaklar) {
    if (Kaynaklar.empty()) return;
    // One prepared statement per table, run per source: ids stay parameters.
    OrtakIslemler::TSorguKapsami satir(
        Db, &Tr, QStringLiteral("UPDATE ISLEMLER SET ENTEGRE_ID = :YENI WHERE ISLEM_ID = :KAYNAK"));
    // Example: sources 41 and 42 become document 50 of kind 0. The rows of both get ENTEGRE_ID 50
    // here, and their headers get ENTEGRE_ID 50 with DURUM 3 in the second loop.
    for (int k : Kaynaklar) {
        satir.St().ParamByName(QStringLiteral("YENI"))->SetAsInteger(IslemID);
        satir.St().ParamByName(QStringLiteral("KAYNAK"))->SetAsInteger(k);
        satir.Calistir();
    }
    satir.Bitir();
    OrtakIslemler::TSorguKapsami baslik(
        Db, &Tr,
        QStringLiteral("UPDATE ISLEMLISTE SET ENTEGRE_ID = :YENI, DURUM = :DURUM WHERE ISLEM_ID = :KAYNAK"));
    for (int k : Kaynaklar) {
        baslik.St().ParamByName(QStringLiteral("YENI"))->SetAsInteger(IslemID);
        baslik.St().ParamByName(QStringLiteral("DURUM"))->SetAsInteger(DonusumDurumu(Tip));
        baslik.St().ParamByName(QStringLiteral("KAYNAK"))->SetAsInteger(k);
        baslik.Calistir();
    }
    baslik.Bitir();
}

// ---- the save ------------------------------------------------------------------------------------

QString EntegratorsuzEBelgeBasligi() {
    return QStringLiteral("E-FATURA GÖNDERİLMEDİ");
}

// The text for the case Kaydet reports as EBelgeGonderilmedi. Kaydet only sets the flag; showing
// the title and this text is up to its caller.
QString EntegratorsuzEBelgeMesaji() {
    return QStringLiteral(
        "Fatura kaydedildi, ancak E-Fatura entegratörü tanımlı olmadığı için gönderilmedi. Faturanın "
        "taslağı E-Fatura Yönetimi ekranındaki taslaklar arasında gönderilmeyi bekliyor. Entegratörünüzü "
        "Ayarlar ekranında tanımladıktan sonra taslağı oradan gönderebilirsiniz.");
}

namespace {
// A local static is created at first use, so a hook can be set during start-up without depending
// on the order in which globals are built. There is one for the whole process, and no lock guards
// a change.
TEBelgeGonderKancasi& VarsayilanKanca() {
    static TEBelgeGonderKancasi k;
    return k;
}
} // namespace

void VarsayilanEBelgeGonderAyarla(TEBelgeGonderKancasi Kanca) {
    VarsayilanKanca() = std::move(Kanca);
}

const TEBelgeGonderKancasi& VarsayilanEBelgeGonder() {
    return VarsayilanKanca();
}

TFaturaKaydedici::TFaturaKaydedici(fb::Database& Db, SayacServisi::TSayacServisi& Sayac,
                                   OrtakIslemler::IYevmiyeServisi* Yevmiye,
                                   FaturaKontrolu::IKontrolOkuyucu& Okuyucu)
    : fDb(Db), fSayac(Sayac), fOkuyucu(Okuyucu), fZincir(Db, Sayac, Yevmiye) {}

TFaturaKaydedici::~TFaturaKaydedici() = default;

namespace {

using ProgramAyarlari::AyarEvet;

// The kinds whose number must be the only one of its kind.
bool NoTekilTuru(TFaturaFrameTipi t) {
    switch (int(t)) {
    case 0:
    case 3:
    case 5:
    case 7:
    case 8:
    case 11:
    case 36:
    case 37:
        return true;
    default:
        return false;
    }
}

} // namespace

namespace {

// The minimum check judged again inside the save: the stock cards held for the rest of the
// transaction, in code order (another save selling the same stock waits for this one, then counts
// what it sold), and the remaining quantity counted without this document. A stock another
// workstation sold since the check read it, now below its minimum, refuses the save: saved again,
// the check asks its question on the stock as it now stands.
void StokSinirlariniDogrula(fb::Database& Db, fb::Transaction& Tr, int IslemID,
                            std::vector<FaturaKontrolu::TKontrolSonucu::TStokSiniri> Sinirlar) {
    // Sorting makes two saves lock their shared cards in the same order, so one waits for the
    // other instead of each holding a card the other needs. The list came by value, so the
    // caller's order is not touched.
    std::sort(Sinirlar.begin(), Sinirlar.end(),
              [](const auto& a, const auto& b) { return a.StokKodu < b.StokKodu; });
    for (const auto& x : Sinirlar) {
        // WITH LOCK holds the stock row until the transaction ends. It has to come before the
        // count, or another sale could slip in between.
        OrtakIslemler::TSorguKapsami kilit(Db, &Tr,
                                           QStringLiteral("SELECT STOK_KODU FROM STOK WHERE STOK_KODU = "
                                                          ":KOD WITH LOCK"));
        kilit.St().ParamByName(QStringLiteral("KOD"))->SetAsString(x.StokKodu);
        kilit.Calistir();
        kilit.Bitir();
        // What came in minus what went out, without this document's own rows and without deleted
        // ones; a row without an ISLEM_KODU is counted. COALESCE makes a stock with no rows count
        // as 0.
        OrtakIslemler::TSorguKapsami q(
            Db, &Tr,
            QStringLiteral("SELECT COALESCE(SUM(GIREN_MIKTAR), 0) - COALESCE(SUM(CIKAN_MIKTAR), 0) FROM "
                           "ISLEMLER WHERE STOK_KOD = :KOD AND TABLO_KODU = :TABLO AND (ISLEM_KODU IS NULL "
                           "OR ISLEM_KODU <> :SILINMIS) AND ISLEM_ID <> :ISLEM"));
        q.St().ParamByName(QStringLiteral("KOD"))->SetAsString(x.StokKodu);
        q.St().ParamByName(QStringLiteral("TABLO"))->SetAsInteger(int(tkstok));
        q.St().ParamByName(QStringLiteral("SILINMIS"))->SetAsInteger(int(ikSilindi));
        q.St().ParamByName(QStringLiteral("ISLEM"))->SetAsInteger(IslemID);
        q.Calistir();
        const double kalan = AlanOkuma::Ondalik(q.St().Fields(0));
        q.Bitir();
        // Passes when the stock is no lower than at the check, since what was decided then still
        // holds, or when enough is left. With a minimum of 5, a line of 4 and 10 read earlier: 9
        // now leaves 5 and passes, 8 leaves 4 and is refused.
        if (kalan >= x.OkunanKalan || kalan - x.Miktar >= x.Asgari) continue;
        throw Exception(QStringLiteral("DİKKAT! ASGARİ MİKTARIN ALTINA DÜŞÜYOR \rStok Adı: ") + x.Adi +
                        QStringLiteral("\rAsgari Miktar: ") + Currency::fromDouble(x.Asgari).toString(u',') +
                        QStringLiteral(" İşlem Sonu Kalan Miktar: ") +
                        Currency::fromDouble(kalan - x.Miktar).toString(u',') +
                        QStringLiteral("\rBu stok başka bir kayıtla değişti. Belgeyi yeniden kaydediniz."));
    }
}

} // namespace

// The interactive save. Each round validates anew and carries the answers given so far; cevaplar
// lives outside the loop for that reason.
bool TFaturaKaydedici::Kaydet(TFaturaEkrani& Belge, bool FarkliKaydet, bool KayitMesaji,
                              TKaydetSonucu* Sonuc) {
    TKaydetSonucu yerel;
    TKaydetSonucu& sonuc = Sonuc ? *Sonuc : yerel;
    FaturaKontrolu::TKontrolCevaplari cevaplar;
    for (;;) {
        if (Kaydet(Belge, FarkliKaydet, KayitMesaji, cevaplar, sonuc)) return true;
        // No open question means the save was refused or failed, and another round could not
        // change that.
        if (sonuc.Kontrol.Sorular.empty()) {
            FaturaKontrolu::UyarilariGoster(sonuc.Kontrol);
            return false;
        }
        FaturaKontrolu::SorulariSor(sonuc.Kontrol.Sorular, cevaplar, FaturaKontrolu::SoruyuSor);
    }
}

// The save that asks nothing itself: when it returns false with sonuc.Kontrol.Sorular filled, the
// caller has to collect the answers and call again. With Sorular empty the document was refused or
// the writing failed, and in the latter case Hata holds the text.
bool TFaturaKaydedici::Kaydet(TFaturaEkrani& Belge, bool FarkliKaydet, bool KayitMesaji,
                              const FaturaKontrolu::TKontrolCevaplari& Cevaplar, TKaydetSonucu& sonuc) {
    // sonuc is reused between rounds; what the last one left in it must not be taken for this
    // one's.
    sonuc = TKaydetSonucu();
    auto adim = [&](const char* ad) {
        // AdimOncesi is optional and hears the name of a step just before it runs. An exception
        // from it is treated like a failure of that step and ends the save.
        if (AdimOncesi) AdimOncesi(ad);
    };

    // 1. Empty lines go: the one place a save removes them.
    if (FaturaEkrani::BosSatirlariSil(Belge)) Belge.Hesap.AltToplamlariHesapla();
    // The kind, once for the checks and the writers.
    const TFaturaDegiskenleri tur = BelgeTuruBilgileri(Belge.Tip);
    // 2. Validation, on a copy while questions are left: the next run starts from the document as
    // it came.
    // The UUID validation gives or clears is the screen's only once the document is stored.
    const QString eskiUUID = Belge.aUUID;
    {
        TFaturaEkrani denetlenen = Belge;
        sonuc.Kontrol = FaturaKontrolu::KayitOncesiKontrol(denetlenen, fOkuyucu, FarkliKaydet, Cevaplar, tur);
        if (!sonuc.Kontrol.Sorular.empty()) return false;
        Belge = std::move(denetlenen);
    }
    if (!sonuc.Kontrol.Tamam) return false;

    // What is written is built on a copy: a failed save leaves the screen's record as it was.
    TFaturaEkrani b = Belge;
    // 4. Import and export files of the header reach every line.
    for (auto& s : b.Hesap.Satirlar) {
        // Here the header wins over the line: a file in the header replaces what the line had, and
        // an empty header field leaves the line's own.
        if (!b.aIthalatDosya.isEmpty()) s.grIthalatDosyaNo = b.aIthalatDosya;
        if (!b.aIhracatDosya.isEmpty()) s.grIhracatDosyaNo = b.aIhracatDosya;
    }
    // 5. Credit risk.
    if (b.CariKaydi.Okundu && b.IslemID < 1 && b.aOdemeSekli == osAcikHesap &&
        FaturaKontrolu::RiskKontroluGerekli(b.Tip, b.CariKaydi.Limit_Uyarisi)) {
        // A document already stored, or one not on open account, does not come here.
        // CariRiskToplami, when set, supplies the figure in place of the database.
        Currency risk;
        if (CariRiskToplami)
            risk = CariRiskToplami(b.aCariKodu);
        else
            risk = OrtakIslemler::CariToplamRiski(fDb, b.aCariKodu, DateTimeUtils::Now());
        if (!FaturaKontrolu::RiskKontrolu(b, risk, sonuc.Kontrol)) {
            // The refusal comes before anything is written, so the UUID from before validation is
            // put back.
            Belge.aUUID = eskiUUID;
            return false;
        }
    }
    // 6.
    OrtakIslemler::KayitEdiliyorGoster();
    try {
        // 7. Duplicate lines merged.
        if (StokGruplama ? StokGruplama() : AyarEvet(26)) FaturaSatirBirlestir(b, nullptr);

        const bool yeni = b.IslemID < 1 || FarkliKaydet;
        // 9. A changed document keeps what the writers do not set: read under its turn and lock,
        // inside the save (EskiBelge below).
        OrtakIslemler::TBelgeKaydi kayit;
        // A new header starts cleared: DURUM -1 ("not converted"), not 0, which is "made into an offer".
        OrtakIslemler::IslemListesiKaydiTemizle(kayit.Baslik);
        // The rows are made with 0 first; for a changed document EskiBelge puts the stored link in
        // later, under the lock.
        const int satirEntegreID = 0;
        std::vector<bool> baglantili; // the rows that carry the stored document's ENTEGRE_ID
        kayit.Baslik.ISLEM_ID = yeni ? 0 : b.IslemID;
        // A stored document is written only over the save the screen read; the stamp the save
        // leaves comes back for the next one.
        kayit.OkunanSonKayit = yeni ? std::optional<TDateTime>(TDateTime()) : b.OkunanSonKayit;
        // A copy is a new document to the history too (kind 0), the one it was copied from untouched.
        kayit.Kopya = false;
        // The ids belong to the rows of the document copied from; zeros make the code below draw
        // new ones.
        if (FarkliKaydet) std::fill(b.grFaturaSatirID.begin(), b.grFaturaSatirID.end(), 0);
        // 11.
        if (b.aVade.isEmpty()) b.aVade = b.aTarih;

        // New lines get their row ids from the counter (its own short transaction, never ours).
        std::vector<int> satirIDleri(b.Hesap.Satirlar.size(), 0);
        int yeniSatir = 0;
        for (size_t i = 0; i < satirIDleri.size(); ++i) {
            satirIDleri[i] = i < b.grFaturaSatirID.size() ? b.grFaturaSatirID[i] : 0;
            if (satirIDleri[i] <= 0) ++yeniSatir;
        }
        // One draw for all new lines: consecutive numbers nobody else gets.
        int sonraki = yeniSatir > 0 ? fSayac.YeniIDBlogu(SayacServisi::TSayacAlani::Satir, yeniSatir) : 0;
        // Example: ids 12, 0, 0 count two new lines, and a block starting at 900 makes them 12,
        // 900, 901. When no line is new the counter is not asked.
        for (int& s : satirIDleri)
            if (s <= 0) s = sonraki++;

        const int idYer = kayit.Baslik.ISLEM_ID; // the chain gives a new document its id
        // 12. The writers by the kind.
        const int t = int(b.Tip);
        // Kinds 12 to 15 get no account row, even with an account code. They, the kinds 6 to 11
        // and 36 and 37 skip the payment writers as well; the header and the line rows are made
        // for every kind.
        const bool stokFisi = t >= 12 && t <= 15;
        const bool odemesiz = stokFisi || (t >= 6 && t <= 11) || t == 36 || t == 37;
        if (!stokFisi && !b.aCariKodu.trimmed().isEmpty()) {
            adim("CariHareketiYaz");
            kayit.Satirlar.push_back(CariHareketiYaz(b, tur, idYer, satirEntegreID));
            // baglantili has one entry per row of kayit.Satirlar, pushed together with it;
            // EskiBelge walks the two side by side.
            baglantili.push_back(true);
        }
        if (!odemesiz) {
            // Must run before the two payment writers, which read the local amounts it corrects.
            // It works on the copy b, so the screen's figures change only when the save succeeds.
            OdemeTutarlariniAyarla(b.Hesap);
            adim("OdemeHareketleriYaz");
            for (auto& r : OdemeHareketleriYaz(b, tur, idYer)) {
                kayit.Satirlar.push_back(std::move(r));
                baglantili.push_back(false);
            }
            adim("CokluOdemeHareketleriYaz");
            for (auto& r : CokluOdemeHareketleriYaz(b, tur, idYer)) {
                kayit.Satirlar.push_back(std::move(r));
                baglantili.push_back(false);
            }
        }
        adim("BaslikKaydiYaz");
        BaslikKaydiYaz(b, tur, kayit.Baslik);
        adim("SatirlariYaz");
        for (auto& r : SatirlariYaz(b, tur, idYer, b.Tip == ftDepoVirman, satirIDleri, satirEntegreID)) {
            kayit.Satirlar.push_back(std::move(r));
            baglantili.push_back(true);
        }
        if (!yeni) {
            // Handed to the chain for a stored document and given the transaction to read in. It
            // captures by reference, which holds because b, tur and baglantili live until
            // BelgeKaydet has returned.
            kayit.EskiBelge = [&](fb::Transaction& Tr, int IslemID, TIslemListesiKaydi& Baslik,
                                  std::vector<TIslemKaydi>& Satirlar) {
                TIslemListesiKaydi eski;
                const bool okundu = OrtakIslemler::IslemListesiKaydiniOku(fDb, &Tr, IslemID, eski);
                // Cancelled from a list while it stood on the screen: a save would bring it back.
                if (okundu && eski.ISLEM_KODU == 66)
                    throw OrtakIslemler::EBelgeDegistirilmis(
                        QStringLiteral("İPTAL Edilmiş Kayıtlar Tekrar Kayıt Edilemez"));
                if (okundu) {
                    BaslikKaydiYaz(b, tur, eski);
                    Baslik = eski;
                }
                // The first stored row's link: an invoiced dispatch note stays invoiced. Sorted
                // ("ID + 0"): ordered on the bare key, the first row would be sought walking the
                // primary key from the firm-year's first row.
                OrtakIslemler::TSorguKapsami q(fDb, &Tr,
                                               QStringLiteral("SELECT FIRST 1 ENTEGRE_ID FROM ISLEMLER WHERE "
                                                              "ISLEM_ID = :ISLEM_ID ORDER BY ID + 0"));
                q.St().ParamByName(QStringLiteral("ISLEM_ID"))->SetAsInteger(IslemID);
                q.Calistir();
                const int baglanti = q.St().Eof() ? 0 : AlanOkuma::Tamsayi(q.St().Fields(0));
                q.Bitir();
                // Only the account and line rows take the link; payment rows keep the value they
                // were made with.
                for (size_t i = 0; i < Satirlar.size() && i < baglantili.size(); ++i)
                    if (baglantili[i]) Satirlar[i].ENTEGRE_ID = baglanti;
            };
        }
        // 14. The history row goes with the chain.
        kayit.LogAciklama = b.aAciklama;
        // Uniqueness is asked only for a new document of the listed kinds. An e-document with an
        // integrator is exempt, here and from the counter below; EBelgeGonder may still replace
        // its number after the commit.
        kayit.BelgeNoTekil =
            yeni && NoTekilTuru(b.Tip) && !(EBelgeProfiliMi(b.aFaturaProfili) && fOkuyucu.EntegratorVar());
        // The counter moves only when the program proposed the number; one typed by hand leaves it
        // where it is.
        kayit.BelgeNoIlerlesin = yeni && b.BelgeNoProgramdan && !Irsaliye(b.Tip) &&
                                 !(EBelgeProfiliMi(b.aFaturaProfili) && fOkuyucu.EntegratorVar());

        // Inside the transaction: the former e-document's draft, this one's draft, the marks.
        const bool eBelge = EBelgeTuruMu(b.Tip) && EBelgeProfiliMi(b.aFaturaProfili);
        QString xml;
        // True without a hook, and the draft is then stored with NULL as its XML. For an
        // e-document it is false only when the hook is set and fails, and then no draft is
        // written. The XML is built before BelgeKaydet is called.
        const bool xmlVar = !eBelge || !UBLXMLOlustur || UBLXMLOlustur(b, xml);
        const QString silinecek = sonuc.Kontrol.SilinecekUUID;
        const auto stokSinirlari = sonuc.Kontrol.StokSinirlari;
        kayit.IcAdimlar = [&](fb::Transaction& Tr, int IslemID) {
            if (!stokSinirlari.empty()) StokSinirlariniDogrula(fDb, Tr, IslemID, stokSinirlari);
            adim("EFaturaTaslaginiSil");
            if (!silinecek.isEmpty()) EFaturaTaslaginiSil(fDb, Tr, silinecek);
            if (eBelge && xmlVar) {
                adim("EFaturaKaydiYaz");
                EFaturaKaydiYaz(fDb, Tr, b, xml);
            }
            // The reminder of the document, written or removed with it.
            adim("BelgeAjandaKaydiYaz");
            // A copy, because kayit.Baslik may still carry the 0 of a new document while the
            // reminder needs the real id passed in.
            TIslemListesiKaydi h = kayit.Baslik;
            h.ISLEM_ID = IslemID;
            if (h.HATIRLATMA) {
                OrtakIslemler::BelgeAjandaKaydiYaz(fDb, h, &Tr);
            } else {
                OrtakIslemler::TSorguKapsami::THavuzKapsami havuz(fHavuz);
                OrtakIslemler::AjandaKaydiniSil(fDb, IslemID, OrtakIslemler::akBelge, &Tr);
            }
            adim("DonusenBelgeleriIsaretle");
            DonusenBelgeleriIsaretle(fDb, Tr, IslemID, b.Tip, b.DonusturulecekIslemIDler);
            adim("Yevmiye");
        };
        // 15. One commit with the voucher.
        const int id = fZincir.BelgeKaydet(kayit);

        // Stored: the screen takes the id, the row ids and the number.
        Belge = b;
        // Reached only when the chain has returned without an exception; until then Belge has kept
        // its old id, row ids and number.
        Belge.IslemID = id;
        // The number is read back from the stored record, where the chain may have changed it. For
        // a dispatch note that column holds aIrsaliyeNo, so aFaturaNo stays as it is.
        Belge.aFaturaNo = Irsaliye(b.Tip) ? Belge.aFaturaNo : kayit.Baslik.BELGE_NO;
        Belge.grFaturaSatirID = satirIDleri;
        Belge.AktifEkranDegisti = false;
        // Cleared so that the next save does not mark the same sources again.
        Belge.DonusturulecekIslemIDler.clear();
        Belge.OkunanSonKayit = kayit.OkunanSonKayit;
        sonuc.Kaydedildi = true;
        sonuc.IslemID = id;
        FaturaIslemID = id;
    } catch (const std::exception& e) {
        // The work was done on b, so the UUID taken over from validation is the one field put back
        // here.
        Belge.aUUID = eskiUUID;
        Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
        sonuc.Hata = QString::fromUtf8(e.what());
        // These three exceptions keep their own text; another error gets the sentence that
        // everything was undone put in front.
        if (!dynamic_cast<const OrtakIslemler::EBelgeMesgul*>(&e) &&
            !dynamic_cast<const OrtakIslemler::EBelgeNoKullanilmis*>(&e) &&
            !dynamic_cast<const OrtakIslemler::EBelgeDegistirilmis*>(&e))
            sonuc.Hata =
                QStringLiteral("Belge kayıt edilemedi, yapılan işlemlerin tümü geri alındı.\r") + sonuc.Hata;
        Kitaplik::EkranArayuzu().MesajPenceresi(Variant(sonuc.Hata), QStringLiteral("KAYIT YAPILAMADI !"),
                                                Kitaplik::mrHata, {Kitaplik::dgTamam}, Kitaplik::dgTamam,
                                                nullptr);
        return false;
    }

    // After the commit: the journal check, the send, the costing, the pop-up.
    OrtakIslemler::YevmiyeKontrol(fDb, sonuc.IslemID);
    if (EBelgeTuruMu(Belge.Tip) && EBelgeProfiliMi(Belge.aFaturaProfili)) {
        if (!fOkuyucu.EntegratorVar()) {
            sonuc.EBelgeGonderilmedi = true;
        } else if (EBelgeGonder) {
            // A number given by the send replaces aFaturaNo in Belge; a failed send or an empty
            // number leaves it. The document is stored by now, so neither turns the result into
            // false.
            QString no;
            if (EBelgeGonder(Belge, no) && !no.isEmpty()) Belge.aFaturaNo = no;
        }
    }
    // When the hook is set it replaces the costing below and does not run beside it.
    if (SatirMaliyetleriniHesapla) {
        SatirMaliyetleriniHesapla(sonuc.IslemID, Belge.aTarih);
    } else {
        // The document is stored whatever becomes of its figures; the invoice list works them out
        // again.
        try {
            OrtakIslemler::SatirMaliyetleriniHesapla(fDb, sonuc.IslemID, Belge.aTarih, &fHavuz);
        } catch (const std::exception&) {
        }
    }
    // Without the message (bulk saves) only the busy indication ends: no new document is started.
    if (KayitMesaji)
        OrtakIslemler::KayitTamamlandi(true);
    else
        Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
    return true;
}

} // namespace FaturaKaydi
