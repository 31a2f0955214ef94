/*
 * Plugs the documents wing into the program: constant tables describe its ribbon commands, rights
 * and menu entries, and one registration function hands them to the module registry. The same
 * function installs the card services, which pass logging, history and print counts on to the
 * session's open firm database, then the screens and the integrator hooks. Data flows one way,
 * from tables and function pointers into the framework; the integrator clients stay unbuilt until
 * a hook is first called. Shared state is small: the session's database, looked up on each service
 * call, and a counter of the clients built.
 */
#include "modules/documents/screens/BelgelerModulu.h"

#include "core/lib/KitaplikOturum.h"
#include "modules/common/LogYazici.h"
#include "modules/documents/FaturaKaydi.h"
#include "modules/documents/screens/BelgeListeTabani.h"
#include "modules/documents/screens/EBelgeGondericisi.h"
#include "modules/documents/screens/EBelgeGorunumleri.h"
#include "modules/documents/screens/EBelgeSorgulari.h"
#include "modules/documents/screens/Form_EFaturaGonder.h"
#include "modules/documents/screens/Form_LogBilgisiGoster.h"
#include "modules/documents/screens/Frame_FaturaHostlari.h"
#include "modules/documents/screens/Frame_HesapKoduDegistir.h"
#include "modules/documents/screens/Frame_TumIslemler.h"
#include "modules/documents/screens/Frame_eFaturaYonetimi.h"
#include "ui/framework/KanatKaydi.h"
#include "ui/framework/KartServisleri.h"
#include "ui/framework/ModulKaydi.h"

#include <QCoreApplication>

namespace {

// On the open firm-year database; without one nothing is written or shown.
class TBelgeKartServisleri : public MurvaExpress::IKartServisleri {
public:
    // Puts the firm database in front of the arguments and passes the rest on in the same order.
    // The method returns nothing, so a caller cannot tell a written entry from one dropped because
    // no database was open. The namespace on the inner call is needed: inside this class a plain
    // LogYaz would find this member first, which takes no database.
    void LogYaz(uint8_t IslemTipi, uint8_t BelgeTipi, const QString& Aciklama, int IslemID, TDateTime Tarih,
                const QString& BelgeNo, Currency Tutar) override {
        // The test has to come before the dereference in the call below. The session is asked on
        // each call instead of being remembered in the object, so the entry goes to whichever
        // firm-year database is open at that moment, also after the user has changed firms.
        if (Kitaplik::Oturum().FirmaVeritabani)
            OrtakIslemler::LogYaz(*Kitaplik::Oturum().FirmaVeritabani, IslemTipi, BelgeTipi, Aciklama,
                                  IslemID, Tarih, BelgeNo, Tutar);
    }
    // Shows the history by one of two keys: the document id when there is one, otherwise the kind
    // with the document number. A record without an id of its own can therefore still show its
    // history, as long as the caller fills BelgeTipi and BelgeNo.
    void KayitGecmisiGoster(uint8_t BelgeTipi, int IslemID, const QString& BelgeNo) override {
        // Leaves before the history object is even requested, so without a database no window
        // appears and the caller gets no message from here.
        if (!Kitaplik::Oturum().FirmaVeritabani) return;
        // The pointer is borrowed: it is used for one call and not deleted here, so ownership
        // stays with the function that returned it.
        auto* p = OrtakIslemler::LogBilgisiGoster_SanalOrnegi();
        // Zero and negative ids count as "no id". With IslemID 1250 the call is Execute(db, 1250)
        // and the kind and number are ignored; with IslemID 0, BelgeTipi 5 and BelgeNo "A-17" it
        // is KartGecmisi(db, 5, "A-17"). SonKaydeden makes the same choice, so a change to this
        // rule belongs in both, or the name and the history shown for one record could come from
        // different keys.
        if (IslemID > 0)
            p->Execute(*Kitaplik::Oturum().FirmaVeritabani, IslemID);
        else
            p->KartGecmisi(*Kitaplik::Oturum().FirmaVeritabani, BelgeTipi, BelgeNo);
    }
    // Gets the name by reading the history as data and letting SonKaydedenAdi pick the name out of
    // it; no window is involved. It reads the history anew on each call and keeps nothing, so a
    // list that asks for many rows pays for one history read per row.
    QString SonKaydeden(uint8_t BelgeTipi, int IslemID, const QString& BelgeNo) override {
        // The empty braces give a null QString, for which isEmpty() is true. A caller should test
        // with isEmpty() and treat the result as "not known", since no history was looked at.
        if (!Kitaplik::Oturum().FirmaVeritabani) return {};
        // Bound only after the check above, because forming the reference dereferences the
        // session's database. Both readings below then work on the same database without asking
        // the session again.
        fb::Database& db = *Kitaplik::Oturum().FirmaVeritabani;
        // Only the chosen side of the conditional runs, so there is one read per call. Id 1250
        // reads that document's history; id 0 or below falls back to the kind and number. The two
        // readers must keep a common result type, or the conditional expression no longer
        // compiles.
        return OrtakIslemler::SonKaydedenAdi(IslemID > 0
                                                 ? OrtakIslemler::KayitGecmisiOku(db, IslemID)
                                                 : OrtakIslemler::KartGecmisiOku(db, BelgeTipi, BelgeNo));
    }
    // Passes the id on and returns what the counting function returns. Unlike the history methods
    // it has no fallback to the kind and number, and it does not test IslemID for being positive,
    // so the caller should come with the id of a saved document.
    int YazdirmaSayisiArttir(int IslemID) override {
        // Without an open database the result is 0 and nothing has been counted. A caller that
        // prints this number on the paper should expect that 0 here means "no count", not a first
        // printing.
        return Kitaplik::Oturum().FirmaVeritabani
                   ? OrtakIslemler::YazdirmaSayisiArttir(*Kitaplik::Oturum().FirmaVeritabani, IslemID)
                   : 0;
    }
    // The reading partner of YazdirmaSayisiArttir: it goes through YazdirmaSayisiOku, so a screen
    // that just wants to show the number uses this one and leaves the counting to the actual
    // printing.
    int YazdirmaSayisi(int IslemID) override {
        // The 0 has two possible origins, a missing database and whatever the reader itself
        // reports as 0, and the caller cannot tell them apart by the value alone.
        return Kitaplik::Oturum().FirmaVeritabani
                   ? OrtakIslemler::YazdirmaSayisiOku(*Kitaplik::Oturum().FirmaVeritabani, IslemID)
                   : 0;
    }
};

using namespace ModulKaydi;
using namespace YetkiKontrol;

// clang-format off
// The wing's ribbon commands: the document screens, their lists and the documents' tools.
constexpr TRibbonKomutTanimi kKomutlar[] = {
    {"actCari_AlacakDekontlariListesi", u"Alacak Dekontları Listesi", u"", u"Cari", "TBazIslemListe_AlacakDekontu", "1514", ktEkran},
    {"actCari_BorcDekontlariListesi", u"Borç Dekontları Listesi", u"", u"Cari", "TBazIslemListe_BorcDekontu", "1515", ktEkran},
    {"actCari_CariVirmanlariListesi", u"Cari Virman Dekontları Listesi", u"", u"Cari", "TBazIslemListe_CariVirman", "1516", ktEkran},
    {"actCari_CariNakitOdemeleriListesi", u"Nakit Ödeme Makbuzları Listesi", u"", u"Cari", "TBazIslemListe_CariNakitOdeme", "1517", ktEkran},
    {"actCari_CariNakitTahsilatlariListesi", u"Nakit Tahsilat Makbuzları Listesi", u"", u"Cari", "TBazIslemListe_CariNakitTahsilat", "1518", ktEkran},
    {"actCari_CariHareketGirisleriListesi", u"Cari Hareket Girişleri Listesi", u"", u"Cari", "TBazIslemListe_CariHareket", "1519", ktEkran},
    {"actCari_DovizDegerlemeListesi", u"Cari Döviz Değerleme Fişleri Listesi", u"", u"Cari", "TBazIslemListe_CariDovizDegerleme", "1520", ktEkran},
    {"actTaksit_TahsilatlariListesi", u"Taksit Tahsilatlar Listesi", u"", u"Cari", "TBazIslemListe_TaksitTahsilatlari", "7501", ktEkran},
    {"actFaturaAlis_Giris", u"&Alış Faturası", u"", u"Fatura", "TFatura_Alis", "54", ktEkran},
    {"ActFaturaAlis_Liste", u"Alış Faturaları List&esi", u"", u"Fatura", "TBazIslemListe_AlisFaturasi", "72", ktEkran},
    {"actFaturaAlis_SatisIade", u"Satışta&n İade Faturası", u"", u"Fatura", "TFatura_SatisIade", "50", ktEkran},
    {"actFatura_SatisIadeFaturaListesi", u"&Satıştan İade Faturaları Listesi", u"", u"Fatura", "TBazIslemListe_SatisIadeFaturalari", "2002", ktEkran},
    {"ActFaturaIhracKAlis", u"İhraç Kayıtlı Alış Faturası", u"", u"Fatura", "TFatura_AlisIhracKayitli", "", ktEkran},
    {"ActFaturaAlinanIskonto", u"Alınan İskonto Faturası", u"", u"Fatura", "TFatura_AlinanIskonto", "", ktEkran},
    {"ActFaturaAlinanFiyatFarki", u"Alınan Fiyat Farkı Faturası", u"", u"Fatura", "TFatura_AlinanFiyatFarki", "", ktEkran},
    {"ActFaturaAlinanVadeFarki", u"Alınan Vade Farkı Faturası", u"", u"Fatura", "TFatura_AlinanVadeFarki", "", ktEkran},
    {"ActFaturaAlinanKurFarki", u"Alınan Kur Farkı Faturası", u"", u"Fatura", "TFatura_AlinanKurFarki", "", ktEkran},
    {"ActFaturaKonsiyeGiris", u"Konsiye Giriş", u"", u"Fatura", "TFatura_KonsiyeGiris", "", ktEkran},
    {"ActFaturaMustahsil", u"Müstahsil Makbuzu", u"", u"Fatura", "TFatura_MustahsilMakbuzu", "", ktEkran},
    {"ActFaturaGiderPusulasi", u"Gider Pusulası", u"", u"Gider", "TFatura_GiderPusulasi", "", ktEkran},
    {"ActFaturaSmMakbuzu", u"Serbest Meslek Makbuzu", u"", u"Fatura", "TFatura_SerbestMeslekMakbuzu", "", ktEkran},
    {"ActFaturaHalMakbuzu", u"Hal Makbuzu", u"", u"Fatura", "TFatura_HalMakbuzu", "", ktEkran},
    {"actFaturaSatis_Giris", u"Satış &Faturası", u"", u"Fatura", "TFatura_Satis", "51", ktEkran},
    {"ActFaturaSatis_Liste", u"Satış Fat&uraları Listesi", u"", u"Fatura", "TBazIslemListe_SatisFaturalari", "15", ktEkran},
    {"actFaturaSatis_AlisIade", u"Alış&tan İade Faturası", u"", u"Fatura", "TFatura_AlisIade", "53", ktEkran},
    {"actFatura_AlisIadeleriListesi", u"Alıştan İade Faturaları Listesi", u"", u"Fatura", "TBazIslemListe_AlisIadeleri", "2005", ktEkran},
    {"ActFaturaPerakendeSatis", u"Perakende Satış Faturası", u"", u"Fatura", "TFatura_SatisPerakende", "", ktEkran},
    {"ActFaturaPerakendeSatisIade", u"Perakende Satış İade Faturası", u"", u"Fatura", "TFatura_SatisPerakendeIade", "", ktEkran},
    {"ActFaturaDonemselSatis", u"Dönemsel Satış Faturası", u"", u"Fatura", "TFatura_SatisDonemsel", "", ktEkran},
    {"ActFaturaIhracKSatis", u"İhraç Kayıtlı Satış Faturası", u"", u"Fatura", "TFatura_SatisIhracKayitli", "", ktEkran},
    {"ActFaturaVerilenIskonto", u"Verilen İskonto Faturası", u"", u"Fatura", "TFatura_VerilenIskonto", "", ktEkran},
    {"ActFaturaVerilenFiyatFarki", u"Verilen Fiyat Farkı Faturası", u"", u"Fatura", "TFatura_VerilenFiyatFarki", "", ktEkran},
    {"ActFaturaVerilenVadeFarki", u"Verilen Vade Farkı Faturası", u"", u"Fatura", "TFatura_VerilenVadeFarki", "", ktEkran},
    {"ActFaturaVerilenKurFarki", u"Verilen Kur Farkı Faturası", u"", u"Fatura", "TFatura_VerilenKurFarki", "", ktEkran},
    {"ActFaturaKonsiyeCikis", u"Konsiye Çıkış", u"", u"Fatura", "TFatura_KonsiyeCikis", "", ktEkran},
    {"ActFaturaSatis_Gelir", u"Ge&lir / Hizmet Faturası", u"", u"Gelir", "TFatura_Gelir", "74", ktEkran},
    {"ActFaturaSatis_GelirListe", u"Gelir Faturalar&ı Listesi", u"", u"Gelir", "TFatura_GelirListe", "75", ktEkran},
    {"ActFaturaAlis_Gider", u"&Gider Faturası", u"", u"Gider", "TFatura_Gider", "16", ktEkran},
    {"ActFaturaAlis_GiderListe", u"Gi&der Faturaları Listesi", u"", u"Gider", "TFatura_GiderListe", "73", ktEkran},
    {"actFatura_AlisDetayliListe", u"Alış Faturaları Listesi (Detaylı)", u"", u"Fatura", "TBazIslemDetayli_AlisFaturasi", "2003", ktEkran},
    {"actFatura_SatisdanIadeFaturalariListesiDetayli", u"Satıştan İade Faturaları Listesi (Detaylı)", u"", u"Fatura", "TBazIslemDetayli_SatisIadeFaturasi", "2001", ktEkran},
    {"actFatura_SatisFaturalariDetayli", u"Satış Faturaları Listesi (Detaylı)", u"", u"Fatura", "TBazIslemDetayli_SatisFaturalari", "2004", ktEkran},
    {"actFatura_AlisIadeDetayli", u"Alıştan İade Faturaları Listesi (Detaylı)", u"", u"Fatura", "TBazIslemDetayli_AlisIadeleri", "2006", ktEkran},
    {"actEFatura_Yonetim", u"E-Fatura Yönetimi", u"", u"E-Fatura", "TFatura_eFaturaYonetimi", "12501", ktEkran},
    {"ActIrsaliye_SatisGiris", u"Satış &İrsaliyesi", u"", u"Irsaliye", "TIrsaliye_Satis", "49", ktEkran},
    {"ActIrsaliye_AlisIade", u"Alıştan İade İrsaliyesi", u"", u"Irsaliye", "TIrsaliye_Alim_Iade", "98,2501", ktEkran},
    {"ActIrsaliye_SatisListe", u"Satış İrsaliye Li&stesi", u"", u"Irsaliye", "TIrsaliye_Liste_Satis", "14", ktEkran},
    {"actIrsaliye_SatisListesiDetayi", u"Satış İrsaliyesi Listesi (Detaylı)", u"", u"Irsaliye", "TBazIslemDetayli_SatisIrsaliyeleri", "2503", ktEkran},
    {"actIrsaliye_AlisIadeListesiDetayi", u"Alıştan İade İrsaliyesi Listesi (Detaylı)", u"", u"Irsaliye", "TBazIslemDetayli_AlisIadeIrsaliyeleri", "2505", ktEkran},
    {"actIrsaliye_SevkiyatListesi", u"Sevkiyat Listesi Detaylı", u"", u"Irsaliye", "TSevkiyat_Listesi", "", ktEkran},
    {"actIrsaliye_SevkiyatListesiOzet", u"Sevkiyat Listesi Özet", u"", u"Irsaliye", "TSevkiyat_Listesi_Ozet", "", ktEkran},
    {"ActIrsaliye_AlisGiris", u"Alış İ&rsaliyesi", u"", u"Irsaliye", "TIrsaliye_Alis", "52", ktEkran},
    {"actIrsaliye_SatisIade", u"Satış İade İrsaliyesi", u"", u"Irsaliye", "TIrsaliye_Satis_Iade", "99,2502", ktEkran},
    {"ActIrsaliye_AlisListe", u"Alış İrsali&yeleri Listesi", u"", u"Irsaliye", "TIrsaliye_Liste_Alis", "71", ktEkran},
    {"actIrsaliye_AlisListesiDetayi", u"Alış İrsaliyeleri Listesi (Detaylı)", u"", u"Irsaliye", "TBazIslemdetayli_AlisIrsaliyeleri", "2504", ktEkran},
    {"actIrsaliye_SatisIadeListesiDetayi", u"Satıştan İade İrsaliyesi Listesi (Detaylı)", u"", u"Irsaliye", "TBazIslemDetayli_SatistanIadeIrsaliyeleri", "2506", ktEkran},
    {"ActTeklif_AlinanGiris", u"Alınan Teklif &Girişi", u"", u"Teklif", "TTeklif_Alinan", "29", ktEkran},
    {"ActTeklif_AlinanListe", u"Alınan Tekli&f Fiş Listesi", u"", u"Teklif", "TTeklif_Alinan_Liste", "31", ktEkran},
    {"ActTeklif_VerilenGiris", u"Verilen &Teklif Girişi", u"", u"Teklif", "TTeklif_Verilen", "30", ktEkran},
    {"ActTeklif_VerilenListe", u"Verilen Te&klif Fiş Listesi", u"", u"Teklif", "TTeklif_Verilen_Liste", "78", ktEkran},
    {"ActSiparis_AlinanGiris", u"&Alınan Sipariş Girişi", u"", u"Sipariş", "TSiparis_Alinan", "32", ktEkran},
    {"ActSiparis_AlinanListe", u"Alı&nan Sipariş Fiş Listesi", u"", u"Sipariş", "TSiparis_Alinan_Liste", "34", ktEkran},
    {"ActSiparis_AlinanDetayliListe", u"Detaylı Alınan Siparişler Listesi", u"", u"Sipariş", "TSiparis_Alinan_Detayli_Liste", "80", ktEkran},
    {"ActSiparis_AlinanOzetliListe", u"Özet Alınan Siparişler Listesi", u"", u"Sipariş", "TSiparis_AlinanOzet", "81", ktEkran},
    {"ActSiparis_VerilenGiris", u"&Verilen Sipariş Girişi", u"", u"Sipariş", "TSiparis_Verilen", "33", ktEkran},
    {"ActSiparis_VerilenListe", u"Verilen &Sipariş Fiş Listesi", u"", u"Sipariş", "TSiparis_Verilen_Liste", "79", ktEkran},
    {"ActSiparis_VerilenDetayliListe", u"Detaylı Verilen Siparişler Listesi", u"", u"Sipariş", "TVerilen_Siparis_Liste_Detayli", "82", ktEkran},
    {"ActSiparis_VerilenOzetListe", u"Özet Verilen Siparişler Listesi", u"", u"Sipariş", "TVerilen_Siparis_Ozet", "83", ktEkran},
    {"ActStok_SairGiris", u"Sa&ir Stok Girişi", u"", u"Stok", "TStok_SairGiris", "28", ktEkran},
    {"ActStok_SairCikis", u"Sai&r Stok Çıkışı", u"", u"Stok", "TStok_SairCikis", "27", ktEkran},
    {"ActStok_DepoTransfer", u"&Depolar Arası Transfer", u"", u"Stok", "TDepo_Virman", "6015,35", ktEkran},
    {"ActUretim_Recete", u"Üretim &Reçete Girişi", u"", u"Üretim", "TUretimRecetesi", "109", ktEkran},
    {"ActGenel_TumIslemler", u"&Tüm İşlemler", u"", u"Yönetim", "TYonetim_Tum_Islemler_Liste", "89", ktEkran},
    {"ActGenel_HesapKoduDegistir", u"Hesap &Transferi", u"", u"Yönetim", "TYonetim_Hesap_Kodu_Degistir", "90", ktEkran},
    {"ActGenel_BelgeDonusum", u"&Belge Dönüşüm Sihirbazı", u"", u"Genel", "TBelgeDonusumleri_Sanal", "", ktModal},
    {"actFaturaHizliSatisEkrani", u"Hızlı Satış Ekranı", u"", u"Fatura", "", "2008", ktOzel},
    {"actEFATURA_KullaniciSorgulama", u"E-Fatura Mükellefi Sorgulama", u"", u"E-Fatura", "", "", ktOzel},
};

// The rights of the wing, one row each, told apart by the number in the third column. Numbers must
// stay unique here, while a screen name may repeat: TBazIslemListe_CariNakitTahsilat stands under
// both 77 and 1518. Commands in kKomutlar usually name their numbers themselves, some two of them,
// as in "98,2501". The special invoices do it the other way round: their command has an empty
// number and the right names the command, so 2101 points to ActFaturaPerakendeSatis. A new screen
// needs its link on one of these sides. The ytIsaret rows carry Evet, the screen rows Bos.
constexpr TYetkiTanimi kYetkiler[] = {
    {ytEkran, mdCari, 77, "TBazIslemListe_CariNakitTahsilat", u"Cari Nakit Tahsilat Listesi", "", Bos},
    {ytEkran, mdCari, 1514, "TBazIslemListe_AlacakDekontu", u"Alacak Dekontu Listesi", "", Bos},
    {ytEkran, mdCari, 1515, "TBazIslemListe_BorcDekontu", u"Borc Dekontu Listesi", "", Bos},
    {ytEkran, mdCari, 1516, "TBazIslemListe_CariVirman", u"Cari Virman Listesi", "", Bos},
    {ytEkran, mdCari, 1517, "TBazIslemListe_CariNakitOdeme", u"Cari Nakit Odeme Listesi", "", Bos},
    {ytEkran, mdCari, 1518, "TBazIslemListe_CariNakitTahsilat", u"Cari Nakit Tahsilat Listesi", "", Bos},
    {ytEkran, mdCari, 1519, "TBazIslemListe_CariHareket", u"Cari Hareket Listesi", "", Bos},
    {ytEkran, mdCari, 1520, "TBazIslemListe_CariDovizDegerleme", u"Cari Doviz Degerleme Listesi", "", Bos},
    {ytEkran, mdTaksit, 7501, "TBazIslemListe_TaksitTahsilatlari", u"Taksit Tahsilatlari Listesi", "", Bos},
    {ytEkran, mdFatura, 54, "TFatura_Alis", u"Fatura Alis", "", Bos},
    {ytEkran, mdFatura, 72, "TBazIslemListe_AlisFaturasi", u"Alis Faturasi Listesi", "", Bos},
    {ytEkran, mdFatura, 50, "TFatura_SatisIade", u"Fatura Satis Iade", "", Bos},
    {ytEkran, mdFatura, 2002, "TBazIslemListe_SatisIadeFaturalari", u"Satis Iade Faturalari Listesi", "", Bos},
    {ytEkran, mdFatura, 51, "TFatura_Satis", u"Fatura Satis", "", Bos},
    {ytEkran, mdFatura, 15, "TBazIslemListe_SatisFaturalari", u"Satis Faturalari Listesi", "", Bos},
    {ytEkran, mdFatura, 53, "TFatura_AlisIade", u"Fatura Alis Iade", "", Bos},
    {ytEkran, mdFatura, 2005, "TBazIslemListe_AlisIadeleri", u"Alis Iadeleri Listesi", "", Bos},
    {ytEkran, mdFatura, 2008, "TFatura_HizliSatisEkrani_Sanal", u"Fatura Hizli Satis Ekrani Sanal", "", Bos},
    {ytEkran, mdFatura, 2003, "TBazIslemDetayli_AlisFaturasi", u"Alis Faturasi Detaylı Listesi", "", Bos},
    {ytEkran, mdFatura, 2001, "TBazIslemDetayli_SatisIadeFaturasi", u"Satis Iade Faturasi Detaylı Listesi", "", Bos},
    {ytEkran, mdFatura, 2004, "TBazIslemDetayli_SatisFaturalari", u"Satis Faturalari Detaylı Listesi", "", Bos},
    {ytEkran, mdFatura, 2006, "TBazIslemDetayli_AlisIadeleri", u"Alis Iadeleri Detaylı Listesi", "", Bos},
    {ytEkran, mdGelir, 74, "TFatura_Gelir", u"Fatura Gelir", "", Bos},
    {ytEkran, mdGelir, 75, "TFatura_GelirListe", u"Fatura Gelir Liste", "", Bos},
    {ytEkran, mdGider, 16, "TFatura_Gider", u"Fatura Gider", "", Bos},
    {ytEkran, mdGider, 73, "TFatura_GiderListe", u"Fatura Gider Liste", "", Bos},
    {ytEkran, mdIrsaliye, 49, "TIrsaliye_Satis", u"Irsaliye Satis", "", Bos},
    {ytEkran, mdIrsaliye, 14, "TIrsaliye_Liste_Satis", u"Irsaliye Liste Satis", "", Bos},
    {ytEkran, mdIrsaliye, 52, "TIrsaliye_Alis", u"Irsaliye Alis", "", Bos},
    {ytEkran, mdIrsaliye, 71, "TIrsaliye_Liste_Alis", u"Irsaliye Liste Alis", "", Bos},
    {ytEkran, mdIrsaliye, 2501, "TIrsaliye_Alim_Iade", u"Irsaliye Alim Iade", "", Bos},
    {ytEkran, mdIrsaliye, 2502, "TIrsaliye_Satis_Iade", u"Irsaliye Satis Iade", "", Bos},
    {ytEkran, mdIrsaliye, 2503, "TBazIslemDetayli_SatisIrsaliyeleri", u"Satis Irsaliyeleri Detaylı Listesi", "", Bos},
    {ytEkran, mdIrsaliye, 2504, "TBazIslemdetayli_AlisIrsaliyeleri", u"Alis Irsaliyeleri Detaylı Listesi", "", Bos},
    {ytEkran, mdIrsaliye, 2505, "TBazIslemDetayli_AlisIadeIrsaliyeleri", u"Alis Iade Irsaliyeleri Detaylı Listesi", "", Bos},
    {ytEkran, mdIrsaliye, 2506, "TBazIslemDetayli_SatistanIadeIrsaliyeleri", u"Satistan Iade Irsaliyeleri Detaylı Listesi", "", Bos},
    {ytEkran, mdTeklif, 29, "TTeklif_Alinan", u"Teklif Alinan", "", Bos},
    {ytEkran, mdTeklif, 31, "TTeklif_Alinan_Liste", u"Teklif Alinan Liste", "", Bos},
    {ytEkran, mdTeklif, 30, "TTeklif_Verilen", u"Teklif Verilen", "", Bos},
    {ytEkran, mdTeklif, 78, "TTeklif_Verilen_Liste", u"Teklif Verilen Liste", "", Bos},
    {ytEkran, mdSiparis, 32, "TSiparis_Alinan", u"Siparis Alinan", "", Bos},
    {ytEkran, mdSiparis, 34, "TSiparis_Alinan_Liste", u"Siparis Alinan Liste", "", Bos},
    {ytEkran, mdSiparis, 33, "TSiparis_Verilen", u"Siparis Verilen", "", Bos},
    {ytEkran, mdSiparis, 79, "TSiparis_Verilen_Liste", u"Siparis Verilen Liste", "", Bos},
    {ytEkran, mdSiparis, 80, "TSiparis_Alinan_Detayli_Liste", u"Siparis Alinan Detayli Liste", "", Bos},
    {ytEkran, mdSiparis, 82, "TVerilen_Siparis_Liste_Detayli", u"Verilen Siparis Liste Detayli", "", Bos},
    {ytEkran, mdSiparis, 83, "TVerilen_Siparis_Ozet", u"Verilen Siparis Ozet", "", Bos},
    {ytEkran, mdStok, 28, "TStok_SairGiris", u"Stok Sair Giris", "", Bos},
    {ytEkran, mdStok, 27, "TStok_SairCikis", u"Stok Sair Cikis", "", Bos},
    {ytEkran, mdStok, 6015, "TDepo_Virman", u"Depo Virman", "", Bos},
    {ytEkran, mdUretim, 109, "TUretimRecetesi", u"Uretim Recetesi", "", Bos},
    {ytEkran, mdYonetim, 89, "TYonetim_Tum_Islemler_Liste", u"Yonetim Tum Islemler Liste", "", Bos},
    {ytEkran, mdYonetim, 90, "TYonetim_Hesap_Kodu_Degistir", u"Yonetim Hesap Kodu Degistir", "", Bos},
    {ytEkran, mdYonetim, 1021, "TBazIslemListe", u"Baz Islem Liste", "", Bos},
    {ytEkran, mdEFatura, 12501, "TFatura_eFaturaYonetimi", u"Fatura e Fatura Yonetimi", "", Bos},
    {ytIsaret, mdEFatura, 12502, "EFaturaIcerigi", u"E-Fatura İçeriği", "", Evet},
    {ytIsaret, mdEArsiv, 12503, "EArsivIcerigi", u"E-Arşiv İçeriği", "", Evet},
    // The special invoices and receipts, each its own screen right (codes of the documents' block).
    {ytEkran, mdFatura, 2101, "TFatura_SatisPerakende", u"Perakende Satis Faturasi", "ActFaturaPerakendeSatis", Bos},
    {ytEkran, mdFatura, 2102, "TFatura_SatisPerakendeIade", u"Perakende Satis Iade Faturasi", "ActFaturaPerakendeSatisIade", Bos},
    {ytEkran, mdFatura, 2103, "TFatura_SatisDonemsel", u"Donemsel Satis Faturasi", "ActFaturaDonemselSatis", Bos},
    {ytEkran, mdFatura, 2104, "TFatura_SatisIhracKayitli", u"Ihrac Kayitli Satis Faturasi", "ActFaturaIhracKSatis", Bos},
    {ytEkran, mdFatura, 2105, "TFatura_VerilenIskonto", u"Verilen Iskonto Faturasi", "ActFaturaVerilenIskonto", Bos},
    {ytEkran, mdFatura, 2106, "TFatura_VerilenFiyatFarki", u"Verilen Fiyat Farki Faturasi", "ActFaturaVerilenFiyatFarki", Bos},
    {ytEkran, mdFatura, 2107, "TFatura_VerilenVadeFarki", u"Verilen Vade Farki Faturasi", "ActFaturaVerilenVadeFarki", Bos},
    {ytEkran, mdFatura, 2108, "TFatura_VerilenKurFarki", u"Verilen Kur Farki Faturasi", "ActFaturaVerilenKurFarki", Bos},
    {ytEkran, mdFatura, 2109, "TFatura_KonsiyeCikis", u"Konsiye Mal Cikisi", "ActFaturaKonsiyeCikis", Bos},
    {ytEkran, mdFatura, 2110, "TFatura_AlinanIskonto", u"Alinan Iskonto Faturasi", "ActFaturaAlinanIskonto", Bos},
    {ytEkran, mdFatura, 2111, "TFatura_AlinanFiyatFarki", u"Alinan Fiyat Farki Faturasi", "ActFaturaAlinanFiyatFarki", Bos},
    {ytEkran, mdFatura, 2112, "TFatura_AlinanVadeFarki", u"Alinan Vade Farki Faturasi", "ActFaturaAlinanVadeFarki", Bos},
    {ytEkran, mdFatura, 2113, "TFatura_AlinanKurFarki", u"Alinan Kur Farki Faturasi", "ActFaturaAlinanKurFarki", Bos},
    {ytEkran, mdFatura, 2114, "TFatura_KonsiyeGiris", u"Konsiye Mal Girisi", "ActFaturaKonsiyeGiris", Bos},
    {ytEkran, mdFatura, 2115, "TFatura_MustahsilMakbuzu", u"Mustahsil Makbuzu", "ActFaturaMustahsil", Bos},
    {ytEkran, mdFatura, 2116, "TFatura_GiderPusulasi", u"Gider Pusulasi", "ActFaturaGiderPusulasi", Bos},
    {ytEkran, mdFatura, 2117, "TFatura_SerbestMeslekMakbuzu", u"Serbest Meslek Makbuzu", "ActFaturaSmMakbuzu", Bos},
    {ytEkran, mdFatura, 2118, "TFatura_HalMakbuzu", u"Hal Makbuzu", "ActFaturaHalMakbuzu", Bos},
    {ytEkran, mdFatura, 2119, "TFatura_AlisIhracKayitli", u"Ihrac Kayitli Alis Faturasi", "ActFaturaIhracKAlis", Bos},
    // The rest of the area's rights, some of screens not built yet.
    {ytEkran, mdIrsaliye, 98, "TAlim_Iade_Irsaliyesi", u"Alim Iade Irsaliyesi", "", Bos},
    {ytEkran, mdIrsaliye, 99, "TSatis_Iade_Irsaliyesi", u"Satis Iade Irsaliyesi", "", Bos},
    {ytEkran, mdSiparis, 81, "TAlinan_Siparis_Ozet", u"Alinan Siparis Ozet", "", Bos},
};

// The entries of the module menus this wing carries, in menu order.
constexpr TMenuSatiri kMenuSatirlari[] = {
    {"btnModul_Fatura", u"ALIŞ FATURASI", u"", "actFaturaAlis_Giris", u""},
    {"btnModul_Fatura", u"ALIŞ FATURASI", u"", "ActFaturaAlis_Liste", u""},
    {"btnModul_Fatura", u"ALIŞ FATURASI", u"", "actFaturaAlis_SatisIade", u""},
    {"btnModul_Fatura", u"ALIŞ FATURASI", u"", "actFatura_SatisIadeFaturaListesi", u""},
    {"btnModul_Fatura", u"ALIŞ FATURASI", u"Diğer Alış İşlemleri", "ActFaturaIhracKAlis", u""},
    {"btnModul_Fatura", u"ALIŞ FATURASI", u"Diğer Alış İşlemleri", "ActFaturaAlinanIskonto", u""},
    {"btnModul_Fatura", u"ALIŞ FATURASI", u"Diğer Alış İşlemleri", "ActFaturaAlinanFiyatFarki", u""},
    {"btnModul_Fatura", u"ALIŞ FATURASI", u"Diğer Alış İşlemleri", "ActFaturaAlinanVadeFarki", u""},
    {"btnModul_Fatura", u"ALIŞ FATURASI", u"Diğer Alış İşlemleri", "ActFaturaAlinanKurFarki", u""},
    {"btnModul_Fatura", u"ALIŞ FATURASI", u"Diğer Alış İşlemleri", "ActFaturaKonsiyeGiris", u""},
    {"btnModul_Fatura", u"ALIŞ FATURASI", u"Diğer Alış İşlemleri", "ActFaturaMustahsil", u""},
    {"btnModul_Fatura", u"ALIŞ FATURASI", u"Diğer Alış İşlemleri", "ActFaturaGiderPusulasi", u""},
    {"btnModul_Fatura", u"ALIŞ FATURASI", u"Diğer Alış İşlemleri", "ActFaturaSmMakbuzu", u""},
    {"btnModul_Fatura", u"ALIŞ FATURASI", u"Diğer Alış İşlemleri", "ActFaturaHalMakbuzu", u""},
    {"btnModul_Fatura", u"SATIŞ FATURASI", u"", "actFaturaSatis_Giris", u""},
    {"btnModul_Fatura", u"SATIŞ FATURASI", u"", "ActFaturaSatis_Liste", u""},
    {"btnModul_Fatura", u"SATIŞ FATURASI", u"", "actFaturaHizliSatisEkrani", u""},
    {"btnModul_Fatura", u"SATIŞ FATURASI", u"", "actFaturaSatis_AlisIade", u""},
    {"btnModul_Fatura", u"SATIŞ FATURASI", u"", "actFatura_AlisIadeleriListesi", u""},
    {"btnModul_Fatura", u"SATIŞ FATURASI", u"Diğer Satış Raporları", "actFatura_CariBazliSatisler", u""},
    {"btnModul_Fatura", u"SATIŞ FATURASI", u"Diğer Satış İşlemleri", "ActFaturaPerakendeSatis", u""},
    {"btnModul_Fatura", u"SATIŞ FATURASI", u"Diğer Satış İşlemleri", "ActFaturaPerakendeSatisIade", u""},
    {"btnModul_Fatura", u"SATIŞ FATURASI", u"Diğer Satış İşlemleri", "ActFaturaDonemselSatis", u""},
    {"btnModul_Fatura", u"SATIŞ FATURASI", u"Diğer Satış İşlemleri", "ActFaturaIhracKSatis", u""},
    {"btnModul_Fatura", u"SATIŞ FATURASI", u"Diğer Satış İşlemleri", "ActFaturaVerilenIskonto", u""},
    {"btnModul_Fatura", u"SATIŞ FATURASI", u"Diğer Satış İşlemleri", "ActFaturaVerilenFiyatFarki", u""},
    {"btnModul_Fatura", u"SATIŞ FATURASI", u"Diğer Satış İşlemleri", "ActFaturaVerilenVadeFarki", u""},
    {"btnModul_Fatura", u"SATIŞ FATURASI", u"Diğer Satış İşlemleri", "ActFaturaVerilenKurFarki", u""},
    {"btnModul_Fatura", u"SATIŞ FATURASI", u"Diğer Satış İşlemleri", "ActFaturaKonsiyeCikis", u""},
    {"btnModul_Fatura", u"GELİR / GİDER FATURALARI", u"", "ActFaturaSatis_Gelir", u""},
    {"btnModul_Fatura", u"GELİR / GİDER FATURALARI", u"", "ActFaturaSatis_GelirListe", u""},
    {"btnModul_Fatura", u"GELİR / GİDER FATURALARI", u"", "ActFaturaAlis_Gider", u""},
    {"btnModul_Fatura", u"GELİR / GİDER FATURALARI", u"", "ActGiderFisi", u""},
    {"btnModul_Fatura", u"GELİR / GİDER FATURALARI", u"", "ActFaturaAlis_GiderListe", u""},
    {"btnModul_Fatura", u"RAPORLAR", u"Detaylı Fatura Listeleri", "actFatura_AlisDetayliListe", u""},
    {"btnModul_Fatura", u"RAPORLAR", u"Detaylı Fatura Listeleri", "actFatura_SatisdanIadeFaturalariListesiDetayli", u""},
    {"btnModul_Fatura", u"RAPORLAR", u"Detaylı Fatura Listeleri", "actFatura_SatisFaturalariDetayli", u""},
    {"btnModul_Fatura", u"RAPORLAR", u"Detaylı Fatura Listeleri", "actFatura_AlisIadeDetayli", u""},
    {"btnModul_Fatura", u"RAPORLAR", u"Detaylı Fatura Listeleri", "ActGelir_Gider_Karsilastirma", u""},
    {"btnModul_Fatura", u"RAPORLAR", u"Detaylı Fatura Listeleri", "ActGelirHesaplari_Liste", u""},
    {"btnModul_Fatura", u"RAPORLAR", u"Detaylı Fatura Listeleri", "ActGiderHesaplari_Liste", u""},
    {"btnModul_Fatura", u"RAPORLAR", u"Detaylı Fatura Listeleri", "ActGiderHesaplari_Haraket", u""},
    {"btnModul_Fatura", u"RAPORLAR", u"Detaylı Fatura Listeleri", "ActGelirHesaplari_Hareketler", u""},
    {"btnModul_EFatura", u"", u"", "actEFatura_Yonetim", u""},
    {"btnModul_EFatura", u"", u"", "actEFATURA_KullaniciSorgulama", u""},
    {"btnModul_Irsaliye", u"SATIŞ İRSALİYESİ", u"", "ActIrsaliye_SatisGiris", u""},
    {"btnModul_Irsaliye", u"SATIŞ İRSALİYESİ", u"", "ActIrsaliye_AlisIade", u""},
    {"btnModul_Irsaliye", u"SATIŞ İRSALİYESİ", u"", "ActIrsaliye_SatisListe", u""},
    {"btnModul_Irsaliye", u"SATIŞ İRSALİYESİ", u"", "actIrsaliye_SatisListesiDetayi", u""},
    {"btnModul_Irsaliye", u"SATIŞ İRSALİYESİ", u"", "actIrsaliye_AlisIadeListesiDetayi", u""},
    {"btnModul_Irsaliye", u"SATIŞ İRSALİYESİ", u"", "actIrsaliye_SevkiyatListesi", u""},
    {"btnModul_Irsaliye", u"SATIŞ İRSALİYESİ", u"", "actIrsaliye_SevkiyatListesiOzet", u""},
    {"btnModul_Irsaliye", u"ALIŞ İRSALİYESİ", u"", "ActIrsaliye_AlisGiris", u""},
    {"btnModul_Irsaliye", u"ALIŞ İRSALİYESİ", u"", "actIrsaliye_SatisIade", u""},
    {"btnModul_Irsaliye", u"ALIŞ İRSALİYESİ", u"", "ActIrsaliye_AlisListe", u""},
    {"btnModul_Irsaliye", u"ALIŞ İRSALİYESİ", u"", "actIrsaliye_AlisListesiDetayi", u""},
    {"btnModul_Irsaliye", u"ALIŞ İRSALİYESİ", u"", "actIrsaliye_SatisIadeListesiDetayi", u""},
    {"btnModul_Teklif", u"ALINAN TEKLİFLER", u"", "ActTeklif_AlinanGiris", u""},
    {"btnModul_Teklif", u"ALINAN TEKLİFLER", u"", "ActTeklif_AlinanListe", u""},
    {"btnModul_Teklif", u"VERİLEN TEKLİFLER", u"", "ActTeklif_VerilenGiris", u""},
    {"btnModul_Teklif", u"VERİLEN TEKLİFLER", u"", "ActTeklif_VerilenListe", u""},
    {"btnModul_Teklif", u"ALINAN SİPARİŞLER", u"", "ActSiparis_AlinanGiris", u""},
    {"btnModul_Teklif", u"ALINAN SİPARİŞLER", u"", "ActSiparis_AlinanListe", u""},
    {"btnModul_Teklif", u"ALINAN SİPARİŞLER", u"", "ActSiparis_AlinanDetayliListe", u""},
    {"btnModul_Teklif", u"ALINAN SİPARİŞLER", u"", "ActSiparis_AlinanOzetliListe", u""},
    {"btnModul_Teklif", u"VERİLEN SİPARİŞLER", u"", "ActSiparis_VerilenGiris", u""},
    {"btnModul_Teklif", u"VERİLEN SİPARİŞLER", u"", "ActSiparis_VerilenListe", u""},
    {"btnModul_Teklif", u"VERİLEN SİPARİŞLER", u"", "ActSiparis_VerilenDetayliListe", u""},
    {"btnModul_Teklif", u"VERİLEN SİPARİŞLER", u"", "ActSiparis_VerilenOzetListe", u""},
};

// Rights at place 15 of the head of the program's rights list.
constexpr TYetkiTanimi kBasYetkileri15[] = {
    {ytIsaret, mdYonetim, 99001, "TOzelKod1Yetki", u"Özel Kodlar 1 Yetkisi", "", Evet},
    {ytIsaret, mdYonetim, 99002, "TOzelKod2Yetki", u"Özel Kodlar 2 Yetkisi", "", Evet},
    {ytIsaret, mdYonetim, 99003, "TOzelKod3Yetki", u"Özel Kodlar 3 Yetkisi", "", Evet},
    {ytIsaret, mdYonetim, 99004, "TOzelKod4Yetki", u"Özel Kodlar 4 Yetkisi", "", Evet},
    {ytIsaret, mdYonetim, 99005, "TOzelKod5Yetki", u"Özel Kodlar 5 Yetkisi", "", Evet},
    {ytIsaret, mdYonetim, 99006, "TOzelKod6Yetki", u"Özel Kodlar 6 Yetkisi", "", Evet},
    {ytIsaret, mdYonetim, 99007, "TOzelKod7Yetki", u"Özel Kodlar 7 Yetkisi", "", Evet},
    {ytIsaret, mdYonetim, 99008, "TOzelKod8Yetki", u"Özel Kodlar 8 Yetkisi", "", Evet},
    {ytIsaret, mdYonetim, 99009, "TOzelKod9Yetki", u"Özel Kodlar 9 Yetkisi", "", Evet},
    {ytIsaret, mdYonetim, 99010, "TOzelKod10Yetki", u"Özel Kodlar 10 Yetkisi", "", Evet},
    {ytIsaret, mdYonetim, 99014, "TSevkiyatSekli", u"Sevkiyat Şekli", "", Evet},
    {ytIsaret, mdYonetim, 99015, "TOdemeSekli", u"Ödeme Şekli", "", Evet},
};
// clang-format on

constexpr ModulKaydi::TBasYetkiBlogu kBasYetkileri[] = {{15, kBasYetkileri15}};

// Counts the integrator clients built so far, for the function that reports it outside this
// namespace. It rises by one for each client type at its first use and does not fall again. With
// the three types registered at the end it runs from 0 to 3: a first send makes it 1, a second
// send leaves it at 1, and a first XML view then makes it 2.
int gEntegratorIstemcisiSayisi = 0;

// The session's one client of the kind on the firm's integrator, at the deployment's addresses and
// on the test portal when the program was started with "testportal".
template <class T, class I> I* EntegratorIstemcisi() {
    // A static inside a function template exists once per pair of T and I, and is built when that
    // instantiation is first called. The addresses and the test portal choice are taken at that
    // moment and kept until the program ends, so a later change to either does not reach a client
    // already built. The command line is read through QCoreApplication, so the first call has to
    // come after the application object exists. If the constructor throws, the next call tries
    // again.
    static T istemci(EntegratorBaglantisi::TEntegratorAdresleri(),
                     EntegratorBaglantisi::TestPortalKullanilsin(QCoreApplication::arguments()));
    // A second static is used so that the increment runs once, together with the first successful
    // build, and not on every call. The comma expression raises the counter and then yields true
    // as the initial value; nobody reads the variable, hence maybe_unused. The line must stay
    // below the client: if building it throws, this point is not reached and the failed attempt is
    // not counted.
    [[maybe_unused]] static const bool sayildi = (++gEntegratorIstemcisiSayisi, true);
    return &istemci;
}

} // namespace

// Stands outside the unnamed namespace so that other source files can link to it, while the
// counter itself stays private to this one and can be changed only here.
int EntegratorIstemcisiSayisi() {
    // Reading the number builds no client, so it can be used to check that registration alone, or
    // a session without any e-document work, has left the count at 0.
    return gEntegratorIstemcisiSayisi;
}

// Wires the wing into the program. It hands over tables, one service object and functions, and
// does no document work itself: no database is touched by the services until one of their methods
// is called, and no integrator client is built. A second call would hand the tables and screens
// over again; only the statics, the service object and the clients, stay single. New commands,
// rights or menu rows go into the tables above and need no change here.
void BelgelerModulunuKaydet() {
    // The four tables go over in one step. They are constants at namespace scope and live as long
    // as the program, so the registry may refer to them without copying. The named fields have to
    // follow the order in which the struct declares them. Menu rows refer to commands by name, so
    // a command renamed in kKomutlar must be renamed in kMenuSatirlari too, and in kYetkiler where
    // a right names it. The compiler does not notice a mismatch, since these are plain strings.
    ModulKaydi::KanadiEkle({.Komutlar = kKomutlar,
                            .Yetkiler = kYetkiler,
                            .MenuSatirlari = kMenuSatirlari,
                            .BasYetkileri = kBasYetkileri});
    // Static because its address is handed out on the next line and has to stay valid after this
    // function returns; a plain local would leave a dangling pointer. The object has no fields, so
    // one instance serves all callers.
    static TBelgeKartServisleri servisler;
    // From here on, code that knows only the IKartServisleri interface can log, show history and
    // count printings without depending on the documents' own headers. The pointer passes no
    // ownership: the static object above must not be deleted by the receiver.
    MurvaExpress::KartServisleriAyarla(&servisler);
    // Runs on every registration, like the screen registrations below, and is kept as a call of
    // its own because the invoice hosts are set up in their own unit and not through the tables
    // here.
    FaturaHostlariniKaydet();
    // These three classes are given as types, while kKomutlar and kYetkiler name the same screens
    // as strings. Renaming one of the classes therefore means changing its strings in both tables
    // as well; the compiler checks the type but not the text.
    ModulKaydi::EkranSiniflariEkle<TYonetim_Hesap_Kodu_Degistir, TYonetim_Tum_Islemler_Liste,
                                   TFatura_eFaturaYonetimi>();
    // The document lists bring in their screen classes through this call, so a new list is added
    // on that side and not to the type list above. Its command, right and menu row still belong in
    // the tables of this wing.
    BelgeListeleriniKaydet();
    // A saved e-document offers the send dialog, which sends through the firm's integrator. The
    // integrator's clients are made at their first use, once: most sessions never send.
    EBelgeGondericiYapiciAyarla(EntegratorIstemcisi<TEntegratorGondericisi, IEBelgeGonderici>);
    // EBelgeGonder is passed by name and not called, so nothing is sent during registration. The
    // maker of the sender is set just before, so by the time FaturaKaydi holds this default, a
    // send has a client to ask for. The hooks after it follow the same pattern: each gets a
    // function, and the first real use builds the client.
    FaturaKaydi::VarsayilanEBelgeGonderAyarla(EBelgeGonder);
    // The e-archive print and the XML view go through the firm's integrator too.
    EBelgeGorunumleriYapiciAyarla(EntegratorIstemcisi<TEntegratorGorunumleri, IEBelgeGorunumleri>);
    // And the main window's e-invoice user query.
    EBelgeSorgulariYapiciAyarla(EntegratorIstemcisi<TEntegratorSorgulari, TEntegratorSorgulari>);
}
