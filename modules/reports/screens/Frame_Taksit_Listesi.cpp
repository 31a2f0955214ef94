/*
 * Lists instalments for the chosen account, state and two date ranges, and opens a plan's detail
 * form from the list. The constructor lays out filters and columns from two tables and ties the
 * commands to them; Hazirla then reads the filters through Kosullar, fetches the rows and writes
 * them cell by cell. PlanAc comes back to Hazirla after a save, so the list shows the stored
 * state. A change of account code or state empties the list until it is prepared again.
 */
#include "modules/reports/screens/Frame_Taksit_Listesi.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/TarihAraliklari.h"
#include "modules/documents/screens/BelgeAcici.h"
#include "modules/reports/screens/AcilisHazirligi.h"
#include "modules/reports/screens/ListeBaskisi.h"
#include "platform/ui/Editors.h"
#include "ui/framework/KartServisleri.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/KumSaatiKapsami.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/VxDateEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QStyle>

using namespace CariRaporEkranlari;

namespace {

QString TarihMetin(TDateTime T) {
    return T.isEmpty() ? QString() : T.toQDate().toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

TTaksit_Listesi::TTaksit_Listesi(QWidget* Parent)
    : TCariRaporCercevesi(QStringLiteral("TAKSİTLER LİSTESİ"), QStringLiteral("TAKSİTLER LİSTESİ"),
                          TFrameKomutlari{fkHazirla, fkYazdir, fkBul, fkEkle, fkDuzenle}, Parent) {
    setObjectName(QStringLiteral("TTaksit_Listesi"));
    using T = TTaksit_Listesi;
    static constexpr TFiltreSatiri<T> kKriterler[] = {
        {.Uye = &T::aCariKodu, .Grup = u"Cari Hesap", .Baslik = u"Cari Hesap ", .Degisince = fdYok},
        {.Uye = &T::aUnvan, .Grup = u"Cari Hesap", .Degisince = fdYok},
        {.Uye = &T::aTarih1, .Grup = u"Tarih Aralığı", .Baslik = u"Belge Tarihi"},
        {.Uye = &T::aTarih2, .Grup = u"Tarih Aralığı", .Bayraklar = fbYanina},
        {.Uye = &T::aVade1, .Grup = u"Tarih Aralığı", .Baslik = u"Ödeme Tarihi "},
        {.Uye = &T::aVade2, .Grup = u"Tarih Aralığı", .Bayraklar = fbYanina},
        {.Uye = &T::aDurumu,
         .Grup = u"Seçenekler",
         .Baslik = u"Durum",
         .Degisince = fdYok,
         .Hazirla =
             [](T& e) {
                 // The item data, not the caption, is what Kosullar passes on: "0" for Ödenecek,
                 // "1" for Ödendi and an empty text for Tümü. Index 1 makes Ödenecek the starting
                 // choice.
                 e.aDurumu->addItem(QStringLiteral("Tümü"), QString());
                 e.aDurumu->addItem(QStringLiteral("Ödenecek"), QStringLiteral("0"));
                 e.aDurumu->addItem(QStringLiteral("Ödendi"), QStringLiteral("1"));
                 e.aDurumu->setCurrentIndex(1);
             }},
    };
    FiltreBandiKur(*this, kKriterler);

    using S = MurvaExpress::TUyeSutunu<T>;
    static constexpr S kSutunlar[] = {
        {&T::fSn, {.Alan = "sn", .Baslik = u"SN"}},
        {&T::fID, {.Alan = "ID", .Baslik = u"ID", .Tur = "Integer", .Gorunur = false}},
        {&T::fIslemID, {.Alan = "ISLEM_ID", .Baslik = u"ISLEM_ID", .Tur = "Integer", .Gorunur = false}},
        {&T::fIslemKodu, {.Alan = "ISLEM_KODU", .Baslik = u"ISLEM_KODU", .Tur = "Integer", .Gorunur = false}},
        {&T::fTabloKodu, {.Alan = "TABLO_KODU", .Baslik = u"TABLO_KODU", .Tur = "Integer", .Gorunur = false}},
        {&T::fDurum, {.Alan = "DURUMU", .Baslik = u"DURUMU"}},
        {&T::fUnvan, {.Alan = "CARI_KOD_UNVANI", .Baslik = u"CARİ HESAP"}},
        {&T::fBelgeNo, {.Alan = "BELGE_NO", .Baslik = u"BELGE NO"}},
        {&T::fTarih,
         {.Alan = "TARIH",
          .Baslik = u"TARİH",
          .Tur = "Date",
          .Gorunur = false,
          .Toplam = skCount,
          .ToplamBicimi = "# Adet"}},
        {&T::fVade, {.Alan = "VADE", .Baslik = u"ÖDENECEK TARİH", .Tur = "Date"}},
        {&T::fTaksitNo, {.Alan = "KOD2", .Baslik = u"TAKSİT NUMARASI"}},
        {&T::fDoviz, {.Alan = "ORJINAL_DOVIZ_CINSI", .Baslik = u"DÖVİZ CİNSİ"}},
        {&T::fBorc,
         {.Alan = "BORC",
          .Baslik = u"ÖDENECEK TUTAR",
          .Tur = "Currency",
          .Bicim = ",0.00;-,0.00;''",
          .Toplam = skSum,
          .ToplamBicimi = ",0.00;-,0.00;''"}},
        {&T::fDovizliBorc,
         {.Alan = "DOVIZLI_BORC",
          .Baslik = u"ÖDENECEK TUTAR (DÖVİZ)",
          .Tur = "Currency",
          .Bicim = ",0.00;-,0.00",
          .Toplam = skSum,
          .ToplamBicimi = ",0.00;-,0.00"}},
    };
    SutunlariKur(*this, kSutunlar);

    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    // A new plan is asked for with -1, where editing passes the ISLEM_ID of the focused row.
    FrameKontrol1->OnKomutEkle = [this](QObject*) { PlanAc(-1); };
    FrameKontrol1->OnKomutDuzenle = [this](QObject*) {
        if (OdaktakiSatir() >= 0) PlanAc(Odaktaki(fIslemID).toInt());
    };
    SatirAc = [this] { PlanAc(Odaktaki(fIslemID).toInt()); };
    RaporDegiskenleri = [this] { return Degiskenler(); };
    // The second text of each pair is a key of the map from Degiskenler; the two have to be
    // spelled alike, or the criteria line finds no value.
    ListeBaskisi::Bagla(*this, {{QStringLiteral("Belge Tarihi"), QStringLiteral("TarihAraligi")},
                                {QStringLiteral("Ödeme Tarihi"), QStringLiteral("VadeAraligi")}});
    // The properties object is static, so the pointer handed to the column outlives this screen
    // and is shared by all its instances.
    fDurum->SetProperties(&DurumResimleri());
    addAction(YardimVideosuEylemi(this, FrameKontrol1->Baslik));

    aCariKodu->OnExit = [this](KodGirisi::TvxKodEdit*) {
        KodGirisi::CariKoduKontrolEt(aCariKodu, aUnvan, CariKaydi);
        // CariKaydi is read afresh from the code that stands in the editor after the check. An
        // empty code, or one that cannot be read, resets it to a blank record, so no earlier
        // account lingers in it.
        Kitaplik::TCariKaydi k;
        const QString kod = aCariKodu->EditText().trimmed();
        CariKaydi = !kod.isEmpty() && Kitaplik::CariKaydiOku(kod, 0, k) ? k : Kitaplik::TCariKaydi();
    };
    aCariKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        KodGirisi::CariKoduListedenSec(aCariKodu, aUnvan, CariKaydi);
    };
    // The account code and the state have fdYok in the filter table and clear the list through
    // these two handlers instead. They are tied only after the band is built, so the state's
    // starting choice does not set them off.
    aCariKodu->Properties()->OnChange = [this](TcxCustomEdit*) { Temizle(); };
    connect(aDurumu, &QComboBox::currentIndexChanged, this, [this] { Temizle(); });
    RaporAcilisi::AcilistaHazirla(FrameKontrol1);
}

TcxImageComboBoxProperties& TTaksit_Listesi::DurumResimleri() {
    // Built once, on the first call, which needs a running QApplication for its style. The last
    // number of each Add is a position in Images, 0 for the warning sign and 1 for the apply sign.
    // The values have to match the texts that Hazirla writes into fDurum.
    static TcxImageComboBoxProperties p = [] {
        TcxImageComboBoxProperties l;
        QStyle* st = QApplication::style();
        l.Images = {st->standardIcon(QStyle::SP_MessageBoxWarning),
                    st->standardIcon(QStyle::SP_DialogApplyButton)};
        l.Add(QStringLiteral("Ödenecek"), Variant(QStringLiteral("Ödenecek")), 0);
        l.Add(QStringLiteral("Ödendi"), Variant(QStringLiteral("Ödendi")), 1);
        return l;
    }();
    return p;
}

void TTaksit_Listesi::showEvent(QShowEvent* Olay) {
    MurvaExpress::GridTasariminiIlkGosterimdeYukle(Grid(), fTasarimYuklendi, true);
    TCariRaporCercevesi::showEvent(Olay);
}

TaksitListesi::TKosullar TTaksit_Listesi::Kosullar() const {
    TaksitListesi::TKosullar k;
    k.CariKodu = aCariKodu->EditText().trimmed();
    k.Durum = aDurumu->currentData().toString();
    k.Tarih1 = aTarih1->Date();
    k.Tarih2 = aTarih2->Date();
    k.Vade1 = aVade1->Date();
    k.Vade2 = aVade2->Date();
    return k;
}

void TTaksit_Listesi::Hazirla() {
    const TaksitListesi::TKosullar k = Kosullar();
    // Each range is checked only when both its ends are set, and a refusal ends the preparation
    // before anything is read, leaving the rows on screen as they are.
    for (const auto& [ilk, son] : {std::pair{k.Tarih1, k.Tarih2}, std::pair{k.Vade1, k.Vade2}})
        if (!ilk.isEmpty() && !son.isEmpty() && !TarihAraliklari::TarihAraligiKontrol(ilk, son)) return;
    // A named object, so that it lives to the end of Hazirla, also when the query throws.
    const MurvaExpress::TKumSaatiKapsami kumSaati(QStringLiteral("Hazırlanıyor..."));
    const int odak = OdaktakiSatir();
    const std::vector<TaksitListesi::TSatir> satirlar = TaksitListesi::Listele(Veritabani(), k);
    SatirlariDoldur(satirlar, fSn, [this](int r, const TaksitListesi::TSatir& s) {
        Yaz(r, fID, Variant(s.ID));
        Yaz(r, fIslemID, Variant(s.ISLEM_ID));
        Yaz(r, fIslemKodu, Variant(s.ISLEM_KODU));
        Yaz(r, fTabloKodu, Variant(s.TABLO_KODU));
        Yaz(r, fDurum, Variant(s.DURUMU));
        Yaz(r, fUnvan, Variant(s.CARI_KOD_UNVANI));
        Yaz(r, fBelgeNo, Variant(s.BELGE_NO));
        // An empty date goes in as null, so the cell holds no date value at all.
        Yaz(r, fTarih, s.TARIH.isEmpty() ? Variant::null() : Variant(s.TARIH));
        Yaz(r, fVade, s.VADE.isEmpty() ? Variant::null() : Variant(s.VADE));
        Yaz(r, fTaksitNo, Variant(s.KOD2));
        Yaz(r, fDoviz, Variant(DovizKoduMetni(s.ORJINAL_DOVIZ_CINSI)));
        Yaz(r, fBorc, Variant(s.BORC));
        Yaz(r, fDovizliBorc, Variant(s.DOVIZLI_BORC));
    });
    // The focus returns by position, not by instalment: index 7 is focused again if the new list
    // has at least 8 records, and is dropped if it has 5. The index was therefore taken before the
    // rows were replaced.
    if (odak >= 0 && odak < Grid()->RecordCount()) Grid()->SetFocusedRecordIndex(odak);
}

void TTaksit_Listesi::PlanAc(int IslemID) {
    // The plan's detail form belongs to the vouchers; it tells whether it saved.
    if (BelgeAcici::DiyalogAc(QStringLiteral("TTaksit_Detay_Sanal"), IslemID)) Hazirla();
}

QMap<QString, Variant> TTaksit_Listesi::Degiskenler() const {
    QMap<QString, Variant> v;
    v.insert(QStringLiteral("RaporAdi"), Variant(QStringLiteral("TAKSİTLER LİSTESİ")));
    // With neither date set the text is a single blank, which the criteria reader of the print
    // trims to empty; with one end set only that date is left.
    v.insert(QStringLiteral("VadeAraligi"),
             Variant(TarihMetin(aVade1->Date()) + u' ' + TarihMetin(aVade2->Date())));
    v.insert(QStringLiteral("TarihAraligi"),
             Variant(TarihMetin(aTarih1->Date()) + u' ' + TarihMetin(aTarih2->Date())));
    return v;
}
