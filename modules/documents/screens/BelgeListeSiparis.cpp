/*
 * Builds the follow-up document list screens: order slips, offers, dispatch notes, the delivery
 * plan, remaining order lines and the order summary. A constructor lays out its filter band from a
 * constant table where it has one, declares the columns, adds the commands and leaves a lambda in
 * Sorgu or Satirlar that fetches the rows for the current criteria. The commands read the focused
 * row or the selected rows by column name, so the declared columns must cover what they ask for.
 * One class serves two screens through a bool, and the registry at the end pairs that bool with
 * each screen's name. The order list also looks its remaining-orders screen up in that registry.
 */
#include "modules/documents/screens/BelgeListeSiparis.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/documents/screens/BelgeAcici.h"
#include "modules/documents/screens/BelgeListeDiyaloglari.h"
#include "modules/documents/screens/Frame_Fatura.h"
#include "modules/documents/screens/Frame_FaturaHostlari.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace MurvaExpress;
using namespace BelgeListeleri;

namespace {

using Kitaplik::Bildir;

// Splits a blank-separated list of field names. Empty parts are dropped, so a doubled or trailing
// blank where two literals join does no harm. The text is read as Latin-1, so the names must stay
// free of letters such as Ş or İ.
QStringList Adlar(const char* Metin) {
    return QString::fromLatin1(Metin).split(u' ', Qt::SkipEmptyParts);
}

// The further fields shared by the offer and the dispatch note lists. The list is built on the
// first call and handed out by reference from then on, so a field added here reaches both screens.
const QStringList& GorunumSutunlari() {
    static const QStringList s = Adlar("TARIH IRSALIYE_TARIH IRSALIYE_NO VADE TARIH_ISLEM ISLEM_KODU "
                                       "ISLEM_KODU2 BELGE_NO ACIKLAMA ORJINAL_DOVIZ "
                                       "ORJINAL_DOVIZ_CINSI DOVIZ_CINSI DOVIZ_KURU CARI_ID CARI_KOD "
                                       "CARI_KOD_UNVANI TESLIMCARI_KOD TESLIM_CARI_UNVANI "
                                       "KASA_KOD BANKA_KOD DEPO_KOD DEPO_ADI ORJINAL_ARA_TOPLAM "
                                       "ORJINAL_KDV_TUTAR ORJINAL_GENEL_TOPLAM TOPLAM TUTAR "
                                       "DOVIZ_TUTAR KDV_TUTAR SIPARIS_SON_DURUM DURUM ID ISLEM_ID "
                                       "BAGLANTI_ID ENTEGRE_ID NOTLAR NOT1 NOT2 NOT3 OZEL_KOD "
                                       "OZEL_KOD01_ADI TAKIP_KODU");
    return s;
}

// The filter bands: each criterion with the filter member it fills and the print variable showing it.
using TSiparisFiltresi = TFiltreSatiri<TSiparisListesiFiltresi>;
// The constructor takes the editors by position: 0 and 1 are the date ranges, 2 is the state box.
// A row inserted or moved here needs the same change there. The state default of 1 counts from 0,
// which makes "Bekleyenler" the opening choice.
constexpr TSiparisFiltresi kSiparisFiltreleri[] = {
    TarihAraligiSatiri(u"Tarih Aralığı", tadSonAltiAy, &TSiparisListesiFiltresi::Tarih1,
                       &TSiparisListesiFiltresi::Tarih2, "TarihAraligi"),
    TarihAraligiSatiri(u"Teslim Tarihi", tadTumKayitlar, &TSiparisListesiFiltresi::TeslimTarih1,
                       &TSiparisListesiFiltresi::TeslimTarih2, "VadeAraligi"),
    {.Editor = aeSecim,
     .Baslik = u"Sipariş Durumu",
     .Varsayilan = 1,
     .Secenekler = u"Tümü;Bekleyenler;Kısmi Sevk Edilenler;Hiç Sevk Edilmeyenler",
     .Sira = &TSiparisListesiFiltresi::Durum},
};

// The offer states map to the engine's values in the list's own rule.
using TTeklifFiltresi = TFiltreSatiri<TTeklifListesiFiltresi>;
// The two choice rows name no filter member, so filling the filter from the band leaves them out.
// The constructor's Sorgu reads both boxes itself and turns their index into engine values, which
// makes the order of the options part of that rule.
constexpr TTeklifFiltresi kTeklifFiltreleri[] = {
    TarihAraligiSatiri(u"Tarih Aralığı", tadSonAltiAy, &TTeklifListesiFiltresi::Tarih1,
                       &TTeklifListesiFiltresi::Tarih2, "TarihAraligi"),
    TarihAraligiSatiri(u"Vade Aralığı", tadTumKayitlar, &TTeklifListesiFiltresi::Vade1,
                       &TTeklifListesiFiltresi::Vade2, "VadeAraligi"),
    {.Editor = aeSecim, .Baslik = u"Teklif Durumu", .Secenekler = u"Tümü;Bekliyor;Onaylandı;Onaylanmadı"},
    {.Editor = aeSecim, .Baslik = u"Belge Durumu", .Secenekler = u"Bekliyor;Tümü;İşlemi Bitmiş"},
};

using TIrsaliyeFiltresi = TFiltreSatiri<TIrsaliyeListesiFiltresi>;
// There is no choice of state here; whether a note has been invoiced shows in the DURUM column of
// the list instead.
constexpr TIrsaliyeFiltresi kIrsaliyeFiltreleri[] = {
    TarihAraligiSatiri(u"Tarih Aralığı", tadSonUcAy, &TIrsaliyeListesiFiltresi::Tarih1,
                       &TIrsaliyeListesiFiltresi::Tarih2, "TarihAraligi"),
    TarihAraligiSatiri(u"Vade Aralığı", tadTumKayitlar, &TIrsaliyeListesiFiltresi::Vade1,
                       &TIrsaliyeListesiFiltresi::Vade2, "VadeAraligi"),
};

// The delivery plan prints its dates as two variables of its own.
using TSevkiyatSatiri = TFiltreSatiri<TSevkiyatFiltresi>;
constexpr TSevkiyatSatiri kSevkiyatFiltreleri[] = {
    TarihAraligiSatiri(u"Tarih Aralığı", tadSon30Gun, &TSevkiyatFiltresi::Tarih1, &TSevkiyatFiltresi::Tarih2),
};

using TKalanSiparisSatiri = TFiltreSatiri<TKalanSiparisFiltresi>;
// The constructor takes these five editors by position, 0 to 4. The delivery date range is given
// no print variable, unlike the order date range above it.
constexpr TKalanSiparisSatiri kKalanSiparisFiltreleri[] = {
    {.Editor = aeMetin,
     .Baslik = u"Stok Kodu",
     .Degisince = fdYok,
     .Metin = &TKalanSiparisFiltresi::StokKodu},
    {.Editor = aeMetin,
     .Baslik = u"Sipariş No",
     .Degisince = fdYok,
     .Metin = &TKalanSiparisFiltresi::SiparisNo},
    TarihAraligiSatiri(u"Tarih Aralığı", tadTumKayitlar, &TKalanSiparisFiltresi::Tarih1,
                       &TKalanSiparisFiltresi::Tarih2, "TarihAraligi"),
    TarihAraligiSatiri(u"Teslim Tarihi", tadTumKayitlar, &TKalanSiparisFiltresi::TeslimTarih1,
                       &TKalanSiparisFiltresi::TeslimTarih2),
    {.Editor = aeOnay,
     .Baslik = u"Tümünü Göster",
     .Ad = "aTumunuGoster",
     .Degisince = fdYok,
     .Onay = &TKalanSiparisFiltresi::TumunuGoster},
};

} // namespace

// ---- order slips ------------------------------------------------------------------------------------------

TSiparisListesi::TSiparisListesi(bool A, QWidget* parent)
    : TBelgeListeFormu(QStringLiteral("grListe"),
                       A ? QStringLiteral("ALINAN SİPARİŞ FİŞ LİSTESİ")
                         : QStringLiteral("VERİLEN SİPARİŞ FİŞ LİSTESİ"),
                       parent),
      Alinan(A) {
    // The band has to stand before the editors are asked for, as FiltreEditoru finds each one by
    // its table row.
    FiltreBandiKur(std::span<const TSiparisFiltresi>(kSiparisFiltreleri));
    aTarihAraligi = FiltreEditoru<TvxTarihAraligi>(kSiparisFiltreleri[0]);
    aTeslimTarihi = FiltreEditoru<TvxTarihAraligi>(kSiparisFiltreleri[1]);
    aSiparisDurumu = FiltreEditoru<QComboBox>(kSiparisFiltreleri[2]);
    // The two directions deliver some quantities under different field names, and the state in
    // different forms: as finished text for received orders, as a number for given ones. The
    // display handler below and Donustur both depend on that difference.
    std::vector<TListeSutunu> g = {
        {"TARIH", u"Sipariş Tarihi", "DateTime"},
        {"BELGE_NO", u"Sipariş No"},
        {"TESLIM_TARIH", u"Teslim Tarihi", "DateTime"},
        {"UNVANI", u"Ünvanı"},
        {"DOVIZ_CINSI", u"Döviz Cinsi", "Integer"},
        {"GENEL_TOPLAM_DOVIZ", u"Genel Toplam (Döviz)", "Currency"},
        {"TOPLAMSIPARISMIKTARI", u"Toplam Miktar", "Float"},
        {A ? "TAMAMLANMAYAN_MIKTAR" : "KALAN_SEVK_EDILECEK_MIKTAR", u"Kalan Miktar", "Float"},
        {"DURUM_ACIKLAMASI", u"Sipariş Durumu", A ? "String" : "Integer"}};
    // GizleGoster reads this field, which is declared for received orders alone; the command's
    // button is added under the same condition.
    if (A) g.push_back({"GIZLI", u"DURUM", "Integer"});
    // Fields without a caption of their own. The commands need some of them, such as ISLEM_ID for
    // marking an order hidden.
    QStringList diger =
        Adlar("ID ISLEM_ID ISLEM_KODU VADE ACIKLAMA CARI_KOD ONAY_KONTROL ORJINAL_DOVIZ BRUT_TUTAR "
              "KDV_TUTAR GENEL_TOPLAM BRUT_TUTAR_DOVIZ KDV_DOVIZ_TUTAR DURUM");
    // The shipped quantity is spelt with underscores for received orders and without them for
    // given ones. The name has to match the field of the fetched rows.
    diger << (A ? QStringLiteral("SEVK_EDILEN_MIKTAR") : QStringLiteral("SEVKEDILENMIKTAR"));
    if (A) diger << QStringLiteral("FAZLASEVKEDILENMIKTAR");
    // The first special code carries no number: 1 gives OZEL_KOD and OZEL_KOD_ACIKLAMA, 2 gives
    // OZEL_KOD2 and OZEL_KOD2_ACIKLAMA, and so on to 10, twenty fields in all.
    for (int i = 1; i <= 10; ++i) {
        const QString k = i == 1 ? QStringLiteral("OZEL_KOD") : QStringLiteral("OZEL_KOD%1").arg(i);
        diger << k << k + QStringLiteral("_ACIKLAMA");
    }
    BelgeSutunlari(g, diger);
    Etiketle(Adlar("ID ISLEM_ID ISLEM_KODU CARI_KOD DURUM_ACIKLAMASI"), 1);
    // Given orders hold the state as a number, so the wording is made for display. The cell keeps
    // its number, which Donustur compares with 17. A grid column goes by the grid's name followed
    // by the field, hence the "grListe" prefix.
    if (!A)
        if (TcxGridColumn* c = Grid()->ColumnByName(QStringLiteral("grListeDURUM_ACIKLAMASI")))
            c->OnGetDisplayText = [](TcxGridColumn*, int, QString& Metin) {
                Metin = BelgeListeleri::SiparisDurumMetni(Metin.toInt());
            };
    // A value of 1 reads "Gizli". Anything else, an empty cell included, converts to another
    // number and reads "Normal".
    if (A)
        if (TcxGridColumn* c = Grid()->ColumnByName(QStringLiteral("grListeGIZLI")))
            c->OnGetDisplayText = [](TcxGridColumn*, int, QString& Metin) {
                Metin = Metin.toInt() == 1 ? QStringLiteral("Gizli") : QStringLiteral("Normal");
            };
    Dugme(QStringLiteral("btnDonustur"), QStringLiteral("Dönüştür"), [this] { Donustur(); });
    Dugme(QStringLiteral("actKalan"), QStringLiteral("Fişe Ait Kalan Siparişler"), [this] {
        KalanSiparisler();
    })->setShortcut(Qt::Key_F8);
    Dugme(QStringLiteral("actBagli"), QStringLiteral("Bağlı Belgeleri Görüntüle"), [this] {
        BagliBelgeleriGoster();
    })->setShortcut(Qt::Key_F11);
    if (A) Dugme(QStringLiteral("actGizle"), QStringLiteral("Gizle / Göster"), [this] { GizleGoster(); });
    // The band is read when the lambda runs, not when it is set, so each preparation works with
    // the criteria then on the screen. This list supplies finished rows through Satirlar, where
    // the offers and dispatch notes supply a query through Sorgu.
    Satirlar = [this] {
        return SiparisListesi(*Kitaplik::Oturum().FirmaVeritabani, Alinan,
                              FiltreyiDoldur(std::span<const TSiparisFiltresi>(kSiparisFiltreleri)));
    };
    RaporDegiskenleri = [this] {
        return QList<std::pair<QString, QString>>{
            {QStringLiteral("RaporAdi"),
             Alinan ? QStringLiteral("ALINAN SİPARİŞ LİSTESİ") : QStringLiteral("VERİLEN SİPARİŞ LİSTESİ")}};
    };
    resize(1000, 600);
    // Stands last so that the columns, Satirlar and the report variables are in place before the
    // list can be prepared.
    OtomatikHazirla();
}

// Converts the focused order as a whole. It returns false without a focused row, or when the order
// is in any state but 17, in which case the user is told to transfer the order from a dispatch
// note or invoice instead.
bool TSiparisListesi::Donustur() {
    if (OdakKaydi() < 0) return false;
    // Received orders carry the state as text, so it is compared with the wording of state 17;
    // given orders carry the number itself. The wording in the fetched rows must therefore stay
    // the same as what SiparisDurumMetni returns for 17.
    const Variant d = OdakDegeri(QStringLiteral("DURUM_ACIKLAMASI"));
    const bool bekliyor =
        Alinan ? d.toString().trimmed() == BelgeListeleri::SiparisDurumMetni(17) : d.toInt() == 17;
    if (!bekliyor) {
        Bildir(QStringLiteral(
                   "Dönüşüm işlemi siparişin tamamı için geçerlidir. Seçilen sipariş Kısmı Olarak Sevk "
                   "Edilmiştir. Lütfen İrsaliye veya Fatura Üzerinden Siparişten Aktarma işlemi yapınız."),
               QStringLiteral("DİKKAT !"));
        return false;
    }
    // The number tells the conversion its source. The three screens share one series: 0 and 1 are
    // offers, 2 and 3 orders, 4 to 7 dispatch notes, so a new source needs a number outside these.
    return OdakBelgesiniDonustur(Alinan ? 2 : 3);
}

namespace {
// The remaining-order lines of the received or the given orders.
const TFrameSinifi* KalanSiparisSatiri(bool Alinan) {
    // Both names must match the registry at the end of the file letter for letter, otherwise the
    // search ends in nullptr. The pointer returned leads into that registry's static array and so
    // stays valid for the whole run.
    const QLatin1String ad(Alinan ? "TSiparis_Alinan_Detayli_Liste" : "TVerilen_Siparis_Liste_Detayli");
    for (const TFrameSinifi& s : SonrakiAsamaListeleri())
        if (s.SinifAdi == ad) return &s;
    return nullptr;
}
} // namespace

// Opens the remaining lines of the focused order in the detailed list of the same direction,
// passing the order number as its criterion. If the registry yields no screen of that class,
// nothing happens.
void TSiparisListesi::KalanSiparisler() {
    if (OdakKaydi() < 0) return;
    const QString no = OdakDegeri(QStringLiteral("BELGE_NO")).toString().trimmed();
    if (auto* l = qobject_cast<TKalanSiparisListesi*>(FrameOrnegi(KalanSiparisSatiri(Alinan)))) l->Ac(no);
}

// Turns the hidden mark of the focused order round after a question. It stops without a focused
// row, without an open company database or without the right to edit this kind of document.
void TSiparisListesi::GizleGoster() {
    if (OdakKaydi() < 0 || !Kitaplik::Oturum().FirmaVeritabani) return;
    const QString no = OdakDegeri(QStringLiteral("BELGE_NO")).toString().trimmed();
    const bool gizli = OdakDegeri(QStringLiteral("GIZLI")).toInt() != 0;
    if (!BelgeYetkisi(YetkiKontrol::ytDuzelt, Alinan ? 17 : 18)) return;
    const QString soru =
        no + (gizli ? QStringLiteral(" nolu belge gizi işareti kaldırılacaktır. Onaylıyormusunuz ?")
                    : QStringLiteral(" nolu belge gizli olarak işaretlenecektir. Onaylıyormusunuz ?"));
    // The value written is the opposite of the one read from the row: an order with GIZLI 1 is
    // written as false, one with 0 as true. Any answer but yes leaves the record as it is.
    if (Kitaplik::EkranArayuzu().MesajPenceresi(Variant(soru), QStringLiteral("DİKKAT"), Kitaplik::mrDikkat1,
                                                {Kitaplik::dgEvet, Kitaplik::dgHayir}, Kitaplik::dgEvet,
                                                nullptr) == Kitaplik::dgEvet)
        SiparisGizliIsaretle(*Kitaplik::Oturum().FirmaVeritabani,
                             OdakDegeri(QStringLiteral("ISLEM_ID")).toInt(), !gizli);
    // Reached after either answer. The grid shows fetched rows, so a new mark appears once they
    // are fetched again.
    ListeyiHazirla();
}

// ---- offers -----------------------------------------------------------------------------------------------

TTeklifListesi::TTeklifListesi(bool A, QWidget* parent)
    : TBelgeListeFormu(QStringLiteral("grListe"),
                       A ? QStringLiteral("ALINAN TEKLİF FİŞ LİSTESİ")
                         : QStringLiteral("VERİLEN TEKLİF FİŞ LİSTESİ"),
                       parent),
      Alinan(A) {
    FiltreBandiKur(std::span<const TTeklifFiltresi>(kTeklifFiltreleri));
    aTarihAraligi = FiltreEditoru<TvxTarihAraligi>(kTeklifFiltreleri[0]);
    aVadeAraligi = FiltreEditoru<TvxTarihAraligi>(kTeklifFiltreleri[1]);
    aTeklifDurumu = FiltreEditoru<QComboBox>(kTeklifFiltreleri[2]);
    aBelgeDurumu = FiltreEditoru<QComboBox>(kTeklifFiltreleri[3]);
    BelgeSutunlari({{"SIPARIS_SON_DURUM", u"Teklif Son Durumu", "Integer"},
                    {"TARIH", u"Tarih", "DateTime"},
                    {"BELGE_NO", u"Belge No"},
                    {"ISLEM_KODU", u"İşlem Türü", "Integer"},
                    {"ORJINAL_DOVIZ_CINSI", u"Belge Döviz Cinsi", "Integer"},
                    {"CARI_KOD_UNVANI", u"Cari Hesap"},
                    {"ORJINAL_GENEL_TOPLAM", u"Genel Toplam", "Currency"},
                    {"DURUM", u"Belge Durumu", "Integer"}},
                   GorunumSutunlari());
    Etiketle(Adlar("ID ISLEM_ID ISLEM_KODU ISLEM_KODU2 CARI_KOD ENTEGRE_ID DURUM"), 1);
    TurSutunu(QStringLiteral("ISLEM_KODU"));
    // 2 reads as accepted and 3 as refused. Every other value, an empty cell included, reads as
    // waiting, so a new state would need a branch of its own here.
    if (TcxGridColumn* c = Grid()->ColumnByName(QStringLiteral("grListeSIPARIS_SON_DURUM")))
        c->OnGetDisplayText = [](TcxGridColumn*, int, QString& Metin) {
            const int d = Metin.toInt();
            Metin = d == 2   ? QStringLiteral("Onaylandı")
                    : d == 3 ? QStringLiteral("Onaylanmadı")
                             : QStringLiteral("Bekliyor");
        };
    Dugme(QStringLiteral("btnDonustur"), QStringLiteral("Dönüştür"), [this] { Donustur(); });
    BagliBelgeKomutlari([this] { BagliBelgeyiAc(); });
    Sorgu = [this] {
        TTeklifListesiFiltresi f = FiltreyiDoldur(std::span<const TTeklifFiltresi>(kTeklifFiltreleri));
        // "Tümü" at index 0 becomes -1, while the other choices go through as their index.
        // "Onaylandı" at index 2 thus asks for state 2, the same number the column above displays
        // under that word.
        f.SonDurum = aTeklifDurumu->currentIndex() == 0 ? -1 : aTeklifDurumu->currentIndex();
        // The choice becomes a lower and an upper bound on the document state, where -1 stands for
        // a document not yet converted. "Bekliyor" (0) gives -1 to -1, "Tümü" (1) gives -1 to 500,
        // and "İşlemi Bitmiş" (2) gives 0 to 500.
        const int b = aBelgeDurumu->currentIndex();
        f.Durum1 = b == 2 ? 0 : -1;
        f.Durum2 = b == 0 ? -1 : 500;
        return TeklifListesiSorgusu(Alinan, f);
    };
    RaporDegiskenleri = [this] {
        return QList<std::pair<QString, QString>>{
            {QStringLiteral("RaporAdi"), Alinan ? QStringLiteral("ALINAN TEKLİFLER LİSTESİ")
                                                : QStringLiteral("VERİLEN TEKLİFLER LİSTESİ")}};
    };
    resize(1000, 600);
    OtomatikHazirla();
}

// Converts the focused offer once. DURUM is -1 as long as nothing has been made from it; any other
// value stops the conversion with a message.
bool TTeklifListesi::Donustur() {
    if (OdakKaydi() < 0) return false;
    if (OdakDegeri(QStringLiteral("DURUM")).toInt() != -1) {
        Bildir(QStringLiteral("Seçtiğiniz belge daha önceden dönüştürülmüştür. Dönüştürme yapılmaz."),
               QStringLiteral("DİKKAT !"));
        return false;
    }
    return OdakBelgesiniDonustur(Alinan ? 0 : 1);
}

// Opens the document the focused offer was turned into. An id below 1 means there is none. An
// offer can become more than one kind of document, so the kind is worked out from the direction
// and the offer's DURUM.
void TTeklifListesi::BagliBelgeyiAc() {
    const int id = DonusenBelgeID();
    if (id < 1) return;
    BelgeAcici::SatirBelgesiniAc(
        id, TeklifBagliBelgeTuru(Alinan, OdakDegeri(QStringLiteral("DURUM")).toInt()), Grid(), 0);
}

// ---- dispatch notes -------------------------------------------------------------------------------------

TIrsaliyeListesi::TIrsaliyeListesi(bool S, QWidget* parent)
    : TBelgeListeFormu(QStringLiteral("grListe"),
                       S ? QStringLiteral("SATIŞ İRSALİYELERİ") : QStringLiteral("ALIŞ İRSALİYELERİ"),
                       parent),
      Satis(S) {
    FiltreBandiKur(std::span<const TIrsaliyeFiltresi>(kIrsaliyeFiltreleri));
    aTarihAraligi = FiltreEditoru<TvxTarihAraligi>(kIrsaliyeFiltreleri[0]);
    aVadeAraligi = FiltreEditoru<TvxTarihAraligi>(kIrsaliyeFiltreleri[1]);
    BelgeSutunlari({{"DURUM", u"Durum", "Integer"},
                    {"TARIH", u"Tarih", "DateTime"},
                    {"BELGE_NO", u"Belge No"},
                    {"ISLEM_KODU", u"İşlem Türü", "Integer"},
                    {"ORJINAL_DOVIZ_CINSI", u"Belge Döviz Cinsi", "Integer"},
                    {"CARI_KOD_UNVANI", u"Cari Hesap"},
                    {"ORJINAL_GENEL_TOPLAM", u"Genel Toplam", "Currency"}},
                   GorunumSutunlari());
    Etiketle(Adlar("ID ISLEM_ID ISLEM_KODU CARI_KOD CARI_ID ENTEGRE_ID DURUM TUTAR DOVIZ_TUTAR"), 1);
    TurSutunu(QStringLiteral("ISLEM_KODU"));
    // An empty state and -1 both mean that no invoice has been made. For other values the text is
    // left as it came.
    if (TcxGridColumn* c = Grid()->ColumnByName(QStringLiteral("grListeDURUM")))
        c->OnGetDisplayText = [](TcxGridColumn*, int, QString& Metin) {
            if (Metin.trimmed().isEmpty() || Metin.toInt() == -1) Metin = QStringLiteral("Faturalanmamış");
        };
    // Several rows can be selected in the sales list alone, where bulk invoicing and the postal
    // labels work on the selection.
    Grid()->SetMultiSelect(S);
    if (S) {
        // The grid reports a new sort from inside its model's own signals, and SiralamaDegisti
        // changes the sort again. Queuing the call lets the model finish first. With this screen
        // as the context object, a call still waiting is dropped if the screen is destroyed.
        const auto siralandi = [this] {
            QMetaObject::invokeMethod(
                this, [this] { SiralamaDegisti(); }, Qt::QueuedConnection);
        };
        connect(Grid()->ViewModel(), &QAbstractItemModel::layoutChanged, this, siralandi);
        connect(Grid()->ViewModel(), &QAbstractItemModel::modelReset, this, siralandi);
    }
    // An id of -1 opens a new document instead of a stored one, of kind 22 for sales and 21 for
    // purchases.
    Dugme(QStringLiteral("btnEkle"), QStringLiteral("&Ekle"),
          [this] { BelgeAcici::SatirBelgesiniAc(-1, Satis ? 22 : 21, Grid(), 0); });
    Dugme(QStringLiteral("btnDonustur"), QStringLiteral("Dönüştür"), [this] { Donustur(); });
    BagliBelgeKomutlari([this] { BagliBelgeyiAc(); });
    if (S)
        Dugme(QStringLiteral("actPosta"), QStringLiteral("Posta Etiketi Yazdır"),
              [this] { PostaEtiketiYazdir(); });
    Sorgu = [this] {
        return IrsaliyeListesiSorgusu(
            Satis, FiltreyiDoldur(std::span<const TIrsaliyeFiltresi>(kIrsaliyeFiltreleri)));
    };
    RaporDegiskenleri = [this] {
        return QList<std::pair<QString, QString>>{
            {QStringLiteral("CariHesap"), CariKaydi.Unvani},
            {QStringLiteral("RaporAdi"),
             Satis ? QStringLiteral("SATIŞ İRSALİYE LİSTESİ") : QStringLiteral("ALIŞ İRSALİYE LİSTESİ")}};
    };
    resize(1000, 600);
}

// Two or more selected sales notes go to bulk invoicing. With fewer, or in the purchase list, the
// focused row is converted by itself, whatever its selection.
void TIrsaliyeListesi::Donustur() {
    if (Satis && Grid()->SelectedRecordCount() >= 2) {
        TopluFaturalandir();
        return;
    }
    if (OdakKaydi() < 0) return;
    const int tur = OdakDegeri(QStringLiteral("ISLEM_KODU")).toInt();
    // The source depends on the direction and on the note's own kind. A sales note of kind 22
    // gives 5 and any other sales note 6; a purchase note of kind 21 gives 4 and any other 7.
    // BagliBelgeyiAc splits the kinds along the same line.
    const int kaynak = Satis ? (tur == 22 ? 5 : 6) : (tur == 21 ? 4 : 7);
    OdakBelgesiniDonustur(kaynak);
}

// Makes invoices from the selected sales notes. The right to record kind 13 is checked before the
// options dialog appears, and cancelling the dialog ends the command before anything is written.
void TIrsaliyeListesi::TopluFaturalandir() {
    if (!Kitaplik::Oturum().FirmaVeritabani || !BelgeYetkisi(YetkiKontrol::ytKayit, 13)) return;
    auto* secenek = Fatura_TopluFaturalandirma_SanalOrnegi();
    if (!secenek->Execute()) return;
    std::vector<TTopluFaturaSatiri> notlar;
    // The values are taken column by column, so the lists run in parallel: position i is the same
    // note in all five. The selection and the sort must not change between these calls.
    const QList<Variant> idler = SeciliDegerler(QStringLiteral("ISLEM_ID"));
    const QList<Variant> cariler = SeciliDegerler(QStringLiteral("CARI_KOD"));
    const QList<Variant> unvanlar = SeciliDegerler(QStringLiteral("CARI_KOD_UNVANI"));
    const QList<Variant> tutarlar = SeciliDegerler(QStringLiteral("TUTAR"));
    const QList<Variant> dovizler = SeciliDegerler(QStringLiteral("DOVIZ_TUTAR"));
    for (int i = 0; i < idler.size(); ++i) {
        TTopluFaturaSatiri n;
        n.IslemID = idler[i].toInt();
        n.CariKodu = cariler.value(i).toString().trimmed();
        n.CariGorunen = unvanlar.value(i).toString().trimmed();
        // An empty amount counts as zero instead of being converted. The same holds for the
        // foreign currency amount below.
        n.Tutar = tutarlar.value(i).isNullOrEmpty() ? Currency() : tutarlar.value(i).toCurrency();
        n.DovizTutar = dovizler.value(i).isNullOrEmpty() ? Currency() : dovizler.value(i).toCurrency();
        notlar.push_back(n);
    }
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Toplu Fatura Kesim İşlemi Gerçekleştiriliyor .."),
                                      false);
    // The usual target lives on the stack, so the engine may use it during the call but must not
    // keep the pointer. When TopluFaturaHedefi is set, the target it returns takes the place of
    // this one.
    TSatisFaturasiHedefi ekran(22, tkstok);
    ITopluFaturaHedefi* hedef = TopluFaturaHedefi ? TopluFaturaHedefi() : &ekran;
    const TTopluFaturaSonucu s =
        BelgeListeleri::TopluFaturalandir(*Kitaplik::Oturum().FirmaVeritabani, notlar, secenek->FaturaNo,
                                          secenek->FaturaTarihi, secenek->Yazilsin, *hedef);
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
    // These steps belong to the screen target and are skipped for a substituted one. After an
    // error the sales invoice screen is brought up; otherwise the screen left in Son, if there is
    // one, receives its "new" command.
    if (hedef == &ekran) {
        if (s.Hata)
            FrameEkranindaGoster(FaturaHostuSinifi(FaturaTurleri::ftSatis), true, true, false);
        else if (ekran.Son)
            ekran.Son->FrameKontrol1KomutYeni();
    }
}

// Keeps the document number sorted directly after the date and in the same direction, so that
// notes of one day follow their numbers. It does nothing for purchases, without both columns, or
// while it is itself changing the sort.
void TIrsaliyeListesi::SiralamaDegisti() {
    TcxGridColumn* tarih = Grid()->ColumnByName(Grid()->objectName() + QStringLiteral("TARIH"));
    TcxGridColumn* no = Grid()->ColumnByName(Grid()->objectName() + QStringLiteral("BELGE_NO"));
    if (!Satis || !tarih || !no || fSiralaniyor) return;
    const TcxDataSortOrder yon = tarih->SortOrder();
    if (int(yon) == fTarihSirasi) return; // only a change of the date's sort moves the number
    // Remembered before the sort is touched. The changes below queue further calls, which run
    // after fSiralaniyor is cleared again; they end because the date's direction still equals this
    // value.
    fTarihSirasi = int(yon);
    fSiralaniyor = true;
    Grid()->BeginUpdate();
    if (yon == soNone) {
        no->SetSortOrder(soNone);
    } else {
        // The sort again in its order, with the number right after the date.
        std::vector<std::pair<TcxGridColumn*, TcxDataSortOrder>> sira;
        // The number is left out of its old place and put in after the date. Account, date
        // descending, number ascending becomes account, date descending, number descending. The
        // remaining columns keep their order and direction.
        for (int i = 0; i < Grid()->SortedColumnCount(); ++i) {
            TcxGridColumn* c = Grid()->SortedColumns(i);
            if (c == no) continue;
            sira.emplace_back(c, c->SortOrder());
            if (c == tarih) sira.emplace_back(no, yon);
        }
        // The sort is cleared and set again column by column, as the sequence of the calls decides
        // which column ranks first.
        Grid()->ClearSorting();
        for (const auto& [c, y] : sira)
            c->SetSortOrder(y);
    }
    Grid()->EndUpdate();
    fSiralaniyor = false;
}

// Opens the invoice made from the focused note; an id below 1 means there is none. Sales notes of
// kind 22 lead to kind 13 and the others to 12, purchase notes of kind 21 lead to 11 and the
// others to 14.
void TIrsaliyeListesi::BagliBelgeyiAc() {
    const int id = DonusenBelgeID();
    if (id < 1) return;
    const int tur = OdakDegeri(QStringLiteral("ISLEM_KODU")).toInt();
    BelgeAcici::SatirBelgesiniAc(id, Satis ? (tur == 22 ? 13 : 12) : (tur == 21 ? 11 : 14), Grid(), 0);
}

// Prints address labels for the accounts of the selected notes. Rows without an account id are
// passed over, and if no id is left the user is asked to select documents.
void TIrsaliyeListesi::PostaEtiketiYazdir() {
    std::vector<int> idler;
    for (const Variant& v : SeciliDegerler(QStringLiteral("CARI_ID")))
        if (!v.isNullOrEmpty()) idler.push_back(v.toInt());
    if (idler.empty()) {
        Bildir(QStringLiteral("Lütfen posta etiketi yazdırılacak belgeleri seçiniz."),
               QStringLiteral("DİKKAT !"));
        return;
    }
    if (!Kitaplik::Oturum().FirmaVeritabani) return;
    // The accounts once each, by title, on the label design.
    const auto cariler = Calistir(*Kitaplik::Oturum().FirmaVeritabani, PostaEtiketiSorgusu(idler));
    // This list sets both the field names of the print table and the order of the values in each
    // record, so the two cannot drift apart.
    const QStringList alanlar =
        Adlar("KODU UNVANI ADI_SOYADI ADRES1 ADRES2 ADRES_ILILCE POSTA_KOD IS_TELEFONU1 "
              "CEP_TELEFONU1 FIRMA_YETKILISI VERGI_DAIRESI VERGI_NO_TCNO");
    std::vector<std::vector<QVariant>> kayitlar;
    for (const TSatir& c : cariler) {
        // An empty field still adds a null value. Leaving it out would move the values after it
        // under the wrong names.
        std::vector<QVariant> k;
        for (const QString& a : alanlar)
            k.push_back(c.value(a).isNullOrEmpty() ? QVariant() : QVariant(c.value(a).toString().trimmed()));
        kayitlar.push_back(std::move(k));
    }
    TasarimYazdir(QStringLiteral("Posta Etiket Satis İrsaliyesi.fr3"), QStringLiteral("CARİ POSTA"), alanlar,
                  std::move(kayitlar));
}

// ---- the delivery plan ------------------------------------------------------------------------------------

TSevkiyatListesiTabani::TSevkiyatListesiTabani(bool O, QWidget* parent)
    : TBelgeListeFormu(QStringLiteral("grListe"),
                       O ? QStringLiteral("SEVKİYAT LİSTESİ (ÖZET)")
                         : QStringLiteral("SEVKİYAT LİSTESİ (DETAYLI)"),
                       parent),
      Ozet(O) {
    // Prepare only: F4 is the screen's own "Detaylı Sevkiyat Listesi", not the generic print.
    FrameKontrol1->Komutlar = {fkHazirla};
    FiltreBandiKur(std::span<const TSevkiyatSatiri>(kSevkiyatFiltreleri));
    aTarihAraligi = FiltreEditoru<TvxTarihAraligi>(kSevkiyatFiltreleri[0]);
    std::vector<TListeSutunu> g = {{"TARIH", u"TARİH", "DateTime"},
                                   {"BELGE_NO", u"BELGE NO"},
                                   {"TESLIM_EDILECEK_FIRMA", u"TESLİM EDİLECEK FİRMA"},
                                   {"TESLIM_ADRESI", u"TESLİM ADRESİ"}};
    // The product columns belong between the address and the amount, and the columns follow the
    // order of this list. That is why the amount and its currency are added afterwards for both
    // forms.
    if (!O)
        g.insert(g.end(), {{"URUN_ADI", u"ÜRÜN ADI"},
                           {"MIKTARI", u"MİKTAR", "Float"},
                           {"BIRIMI", u"BİRİM"},
                           {"BIRIM_FIYATI", u"BİRİM FİYATI", "Float"}});
    g.insert(g.end(), {{"TUTAR", u"TUTAR", "Currency"}, {"PARA_BIRIMI", u"PARA BİRİMİ", "Integer"}});
    QStringList diger =
        Adlar("IS_TELEFONU1 CEP_TELEFONU1 FIRMA_YETKILISI MUHASEBE_YETKILISI TL_TUTAR DOVIZ_TUTAR "
              "ORJINAL_DOVIZ DOVIZ_CINSI DOVIZ_KURU ADRES_ILILCE ID ISLEM_ID ISLEM_KODU");
    if (!O) diger << Adlar("URUN_KODU TL_BIRIM_FIYATI DOVIZ_BIRIM_FIYATI");
    // Each pass adds a pair: 1 gives OZELKODU1 and OZEL_KOD, 2 gives OZELKODU2 and OZEL_KOD2. In
    // the second name the number 1 is left out.
    for (int i = 1; i <= 10; ++i)
        diger << QStringLiteral("OZELKODU%1").arg(i)
              << (i == 1 ? QStringLiteral("OZEL_KOD") : QStringLiteral("OZEL_KOD%1").arg(i));
    BelgeSutunlari(g, diger);
    Etiketle(Adlar("ID ISLEM_ID ISLEM_KODU"), 1);
    Dugme(QStringLiteral("actDetayli"), QStringLiteral("Detaylı Sevkiyat Listesi"), [this] {
        SevkiyatYazdir();
    })->setShortcut(Qt::Key_F4);
    Sorgu = [this] {
        return SevkiyatSorgusu(Ozet, FiltreyiDoldur(std::span<const TSevkiyatSatiri>(kSevkiyatFiltreleri)));
    };
    // Each end of the range is printed by itself, by making the range text with the other end
    // empty and trimming it.
    RaporDegiskenleri = [this] {
        return QList<std::pair<QString, QString>>{
            {QStringLiteral("Cari_Unvani"), aCariUnvani->Caption()},
            {QStringLiteral("Tarih1"), AralikMetni(aTarihAraligi->GetBaslangic(), {}).trimmed()},
            {QStringLiteral("Tarih2"), AralikMetni({}, aTarihAraligi->GetBitis()).trimmed()},
            {QStringLiteral("RaporAdi"),
             Ozet ? QStringLiteral("SEVKİYAT LİSTESİ ÖZET") : QStringLiteral("SEVKİYAT LİSTESİ DETAYLI")}};
    };
    resize(1000, 600);
}

// Prints from the grid instead of querying again, so the paper shows the rows last prepared, with
// the grid's filter and sort applied. Criteria changed since then affect the printed dates but not
// the rows.
void TSevkiyatListesiTabani::SevkiyatYazdir() {
    // The print table: every grid row in view order, by the columns of the same names.
    QStringList alanlar =
        Adlar("ID ISLEM_ID ISLEM_KODU TARIH BELGE_NO TESLIM_EDILECEK_FIRMA URUN_KODU URUN_ADI MIKTARI "
              "BIRIMI BIRIM_FIYATI TUTAR TL_BIRIM_FIYATI TL_TUTAR ORJINAL_DOVIZ DOVIZ_CINSI DOVIZ_KURU "
              "DOVIZ_BIRIM_FIYATI DOVIZ_TUTAR TESLIM_ADRESI ADRES_ILILCE IS_TELEFONU1 CEP_TELEFONU1 "
              "FIRMA_YETKILISI MUHASEBE_YETKILISI");
    for (int i = 1; i <= 10; ++i)
        alanlar << QStringLiteral("OZELKODU%1").arg(i);
    alanlar << QStringLiteral("OZEL_KOD");
    for (int i = 2; i <= 10; ++i)
        alanlar << QStringLiteral("OZEL_KOD%1").arg(i);
    alanlar << QStringLiteral("PARA_BIRIMI");
    TcxGridTableView* g = Grid();
    std::vector<std::vector<QVariant>> kayitlar;
    for (int r = 0; r < g->FilteredRecordCount(); ++r) {
        // r is the position in the view and k the record behind it. Value expects the record, so
        // using r directly would mix up the rows as soon as the grid is sorted or filtered.
        const int k = g->FilteredRecordIndex(r);
        std::vector<QVariant> satir;
        for (const QString& a : alanlar) {
            // The summary form has no product columns. A field without a column gives null, which
            // lets both forms share one field list.
            TcxGridColumn* c = g->ColumnByName(g->objectName() + a);
            const Variant v = c ? g->Value(k, c->Index()) : Variant::null();
            // The currency is tested before the check for empty, so an empty cell is printed with
            // the text of code 0 and not as a blank.
            if (a == QStringLiteral("PARA_BIRIMI"))
                satir.push_back(DovizKoduMetni(v.isNullOrEmpty() ? 0 : v.toInt()));
            else if (v.isNullOrEmpty())
                satir.push_back(QVariant());
            else if (v.isDate())
                satir.push_back(v.toDateTime().toQDate());
            else if (v.isNumeric())
                satir.push_back(v.toDouble());
            else
                satir.push_back(v.toString().trimmed());
        }
        kayitlar.push_back(std::move(satir));
    }
    TasarimYazdir(Ozet ? QStringLiteral("Sevkiyat Listesi Ozet") : QStringLiteral("Sevkiyat Listesi Detaylı"),
                  Ozet ? QStringLiteral("SEVKİYAT LİSTESİ ÖZET") : QStringLiteral("SEVKİYAT LİSTESİ DETAYLI"),
                  alanlar, std::move(kayitlar),
                  {{QStringLiteral("Cari_Unvani"), aCariUnvani->Caption()},
                   {QStringLiteral("Tarih1"), AralikMetni(aTarihAraligi->GetBaslangic(), {}).trimmed()},
                   {QStringLiteral("Tarih2"), AralikMetni({}, aTarihAraligi->GetBitis()).trimmed()}});
}

// ---- remaining orders ----------------------------------------------------------------------------------

TKalanSiparisListesi::TKalanSiparisListesi(bool A, QWidget* parent)
    : TBelgeListeFormu(QStringLiteral("grListe"),
                       A ? QStringLiteral("DETAYLI ALINAN SİPARİŞLER LİSTESİ")
                         : QStringLiteral("DETAYLI VERİLEN SİPARİŞLER LİSTESİ"),
                       parent),
      Alinan(A) {
    FiltreBandiKur(std::span<const TKalanSiparisSatiri>(kKalanSiparisFiltreleri));
    aStokKodu = FiltreEditoru<QLineEdit>(kKalanSiparisFiltreleri[0]);
    aSiparisNo = FiltreEditoru<QLineEdit>(kKalanSiparisFiltreleri[1]);
    aTarihAraligi = FiltreEditoru<TvxTarihAraligi>(kKalanSiparisFiltreleri[2]);
    aTeslimTarihi = FiltreEditoru<TvxTarihAraligi>(kKalanSiparisFiltreleri[3]);
    aTumunuGoster = FiltreEditoru<QCheckBox>(kKalanSiparisFiltreleri[4]);
    // The amount of a line is read from ALACAK for received orders and from BORC for given ones.
    // The fields without captions differ by direction too, so both lists need care when a field is
    // renamed.
    BelgeSutunlari(
        {{.Alan = "Sn", .Baslik = u"S.N.", .Tur = "Integer", .Etiket = 3},
         {"TARIH", u"Sipariş Tarihi", "DateTime"},
         {"STOK_ADI", u"Stok Adı"},
         {"BIRIM_FIYAT", u"Birim Fiyatı", "Currency"},
         {A ? "ALACAK" : "BORC", u"Tutar", "Currency"},
         {"TOPLAM_SIPARIS_MIKTARI", u"Sipariş Miktarı", "Float"},
         {"SEVK_EDILEN_MIKTAR", u"Sevk Edilen", "Float"},
         {"KALAN_SEVK_EDILECEK_MIKTAR", u"Kalan Sipariş", "Float"},
         {"ELIMIZDEKI_GERCEK_STOK", u"Fiili Stok", "Float"},
         {"TESLIM_TARIH", u"Teslim Tarihi", "DateTime"}},
        Adlar(
            A ? "ID SATIR_ID ISLEM_ID ISLEM_KODU BELGE_NO STOK_KOD CARI_KOD CARI_UNVANI DOVIZ_CINSI "
                "BIRIM_FIYAT_DOVIZ DOVIZLI_ALACAK SEVKIYAT_ICIN_GEREKEN_MIKTAR NOTLAR NOT1 NOT2 NOT3"
              : "ID SATIR_ID ISLEM_ID ISLEM_KODU BELGE_NO STOK_KOD STOK_KODU CARI_KOD CARI_UNVANI "
                "DOVIZ_CINSI BIRIM_FIYAT_DOVIZ DOVIZLI_BORC SEVKIYAT_SONRASI_MIKTAR NOTLAR NOT1 NOT2 NOT3"));
    SiraNoSutunu(QStringLiteral("Sn"));
    Etiketle(Adlar("ID SATIR_ID ISLEM_ID ISLEM_KODU BELGE_NO CARI_UNVANI"), 1);
    // Totals stand under the three order quantities. The format shows at least two decimals and a
    // third when needed, with grouping: 1234.5 appears with two decimals, 0.125 with three.
    for (const char* a : {"TOPLAM_SIPARIS_MIKTARI", "SEVK_EDILEN_MIKTAR", "KALAN_SEVK_EDILECEK_MIKTAR"})
        AltToplam(QString::fromLatin1(a), skSum, QStringLiteral(",0.00#;-,0.00#"));
    Satirlar = [this] {
        return KalanSiparisler(*Kitaplik::Oturum().FirmaVeritabani, Alinan,
                               FiltreyiDoldur(std::span<const TKalanSiparisSatiri>(kKalanSiparisFiltreleri)));
    };
    RaporDegiskenleri = [this] {
        return QList<std::pair<QString, QString>>{
            {QStringLiteral("RaporAdi"), Alinan ? QStringLiteral("ALINAN SİPARİŞLER DETAYLI LİSTESİ")
                                                : QStringLiteral("VERİLEN SİPARİŞLER DETAYLI LİSTESİ")}};
    };
    resize(1000, 600);
}

// Shows the remaining lines of one order. The number is put on the band before the list is
// prepared, because Satirlar reads the criteria from there; the other criteria are left as they
// stand.
void TKalanSiparisListesi::Ac(const QString& SiparisNo) {
    aSiparisNo->setText(SiparisNo);
    ListeyiHazirla();
    // Uses the same registry row through which the order list obtained this screen.
    FrameEkranindaGoster(KalanSiparisSatiri(Alinan), true, true, false);
}

TSiparisOzetListesi::TSiparisOzetListesi(bool A, QWidget* parent)
    : TBelgeListeFormu(QStringLiteral("grListe"),
                       A ? QStringLiteral("ÖZET ALINAN SİPARİŞLER LİSTESİ")
                         : QStringLiteral("ÖZET VERİLEN SİPARİŞLER LİSTESİ"),
                       parent) {
    std::vector<TListeSutunu> g = {
        {.Alan = "Sn", .Baslik = u"S.N", .Tur = "Integer", .Etiket = 3},
        {"STOK_KOD", u"Stok Kodu"},
        {"STOK_ADI", u"Stok Adı"},
        {"TOPLAM_SIPARIS", A ? u"Toplam Alınan Sipariş" : u"Toplam Verilen Sipariş", "Float"},
        {"SEVK_EDILEN", u"Sevk Edilen Miktar", "Float"},
        {"SEVK_EDILECEK", u"Kalan Sevk Edilecek Miktar", "Float"},
        {"ELIMIZDEKI_STOK", u"Elimizdeki Stok Miktarı", "Float"}};
    // The received form has two further stock columns, what is needed for shipping and what
    // remains afterwards; the given form has one under another field name. These must match what
    // SiparisOzeti delivers for that direction.
    if (A)
        g.insert(g.end(), {{"SEVKIYAT_ICIN_GEREKEN", u"Sevkiyat İçin Gereken Miktar", "Float"},
                           {"SEVKIYAT_SONRASI_KALACAK", u"Sevkiyat Sonrası Kalacak Miktar", "Float"}});
    else
        g.push_back({"SEVKIYAT_SONRASI_MIKTAR", u"Sevkiyat Sonrası Miktar", "Float"});
    BelgeSutunlari(g, {});
    SiraNoSutunu(QStringLiteral("Sn"));
    // The summary runs over all orders of its direction and takes no criteria, so the account row
    // of the shared band is hidden.
    aCariKodu->parentWidget()->setVisible(false);
    // The direction is captured by value. This class keeps no member for it, and the constructor's
    // parameter is gone by the time the lambda runs.
    Satirlar = [A] { return SiparisOzeti(*Kitaplik::Oturum().FirmaVeritabani, A); };
    RaporDegiskenleri = [A] {
        return QList<std::pair<QString, QString>>{
            {QStringLiteral("RaporAdi"), A ? QStringLiteral("ALINAN SİPARİŞLER ÖZET LİSTESİ")
                                           : QStringLiteral("VERİLEN SİPARİŞLER ÖZET LİSTESİ")}};
    };
    resize(900, 600);
}

// The array is static because callers keep more than the span: KalanSiparisSatiri hands out
// pointers to its elements. The bool changes its meaning with the class: received for orders and
// offers, sales for dispatch notes, summary for the delivery plan. The names are lookup keys, so
// renaming one means changing the places that search for it.
std::span<const TFrameSinifi> SonrakiAsamaListeleri() {
    static const TFrameSinifi satirlar[] = {
        EkranSatiri<TSiparisListesi>("TSiparis_Alinan_Liste", true),
        EkranSatiri<TSiparisListesi>("TSiparis_Verilen_Liste", false),
        EkranSatiri<TTeklifListesi>("TTeklif_Alinan_Liste", true),
        EkranSatiri<TTeklifListesi>("TTeklif_Verilen_Liste", false),
        EkranSatiri<TIrsaliyeListesi>("TIrsaliye_Liste_Satis", true),
        EkranSatiri<TIrsaliyeListesi>("TIrsaliye_Liste_Alis", false),
        EkranSatiri<TSevkiyatListesiTabani>("TSevkiyat_Listesi", false),
        EkranSatiri<TSevkiyatListesiTabani>("TSevkiyat_Listesi_Ozet", true),
        EkranSatiri<TKalanSiparisListesi>("TSiparis_Alinan_Detayli_Liste", true),
        EkranSatiri<TKalanSiparisListesi>("TVerilen_Siparis_Liste_Detayli", false),
        EkranSatiri<TSiparisOzetListesi>("TSiparis_AlinanOzet", true),
        EkranSatiri<TSiparisOzetListesi>("TVerilen_Siparis_Ozet", false),
    };
    return satirlar;
}
