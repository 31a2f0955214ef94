/*
 * Lists the open documents of one account within document and due date ranges and summarises them
 * in four groups of due date, days and amount. Kosullar turns the editors into conditions,
 * AyrintiliTahsilat computes the rows and the first three summaries, and AcikBelgeleriListele
 * writes them out. The computed rows are also kept in fSatirlar, because the fourth summary covers
 * the ticked rows and is recalculated at each edit without a new query. That works only while
 * fSatirlar and the grid records stay in the same order.
 */
#include "modules/reports/screens/Frame_Finans_Ayrintili_Tahsilat_Listesi.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/documents/screens/BelgeAcici.h"
#include "modules/reports/OrtalamaVade.h"
#include "modules/reports/screens/AcikKalemCercevesi.h"
#include "modules/reports/screens/ListeBaskisi.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/KumSaatiKapsami.h"
#include "ui/framework/VxDateEdit.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>
#include <cmath>

using namespace RaporCercevesi;

using AcikKalemEkrani::FaizKutusu;

TFinans_Ayrintili_Tahsilat_Listesi::TFinans_Ayrintili_Tahsilat_Listesi(QWidget* Parent)
    : TRaporCercevesi(QStringLiteral("AYRINTILI TAHSİLAT LİSTESİ"),
                      QStringLiteral("Ayrıntılı Cari Hesap Listesi"), TFrameKomutlari{fkHazirla, fkYazdir},
                      Parent) {
    setObjectName(QStringLiteral("TFinans_Ayrintili_Tahsilat_Listesi"));
    using T = TFinans_Ayrintili_Tahsilat_Listesi;
    // Creates the box for a summary row. Those rows have no member pointer, so the editor is made
    // here and fetched from its table row once the band is built.
    const auto ozet = [](QWidget* Sahip) -> QWidget* {
        auto* e = new QLineEdit(Sahip);
        e->setReadOnly(true);
        return e;
    };
    // The order of the rows matters: the summary boxes are found by their position in this table,
    // so a criterion added or removed above them shifts them all.
    static const TFiltreSatiri<T> kKriterler[] = {
        {.Uye = &T::aCariKodu, .Grup = u"CARİ HESAP", .Baslik = u"Cari Kodu", .Degisince = fdYok},
        {.Uye = &T::aUnvan, .Grup = u"CARİ HESAP", .Degisince = fdYok},
        {.Uye = &T::aHesapTipi,
         .Grup = u"CARİ HESAP",
         .Baslik = u"Hesap Tipi",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { AcikKalemEkrani::HesapTipleriniDoldur(e.aHesapTipi); }},
        {.Uye = &T::aKapananKayitlarGoster,
         .Grup = u"CARİ HESAP",
         .Baslik = u"Kapanan Kayıtlar",
         .Degisince = fdYok},
        {.Uye = &T::aKapatmaBilgi,
         .Grup = u"CARİ HESAP",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { AcikKalemEkrani::KapatmaUyarisiKur(e.aKapatmaBilgi); }},
        {.Uye = &T::aTarihAraligi,
         .Grup = u"TARİH ARALIKLARI",
         .Baslik = u"Tarih",
         .Varsayilan = MurvaExpress::tadTumKayitlar,
         .Degisince = fdYok},
        {.Uye = &T::aVadeAraligi,
         .Grup = u"TARİH ARALIKLARI",
         .Baslik = u"Vade",
         .Varsayilan = MurvaExpress::tadTumKayitlar,
         .Degisince = fdYok},
        {.Uye = &T::aHesapTarihi,
         .Grup = u"HESAPLAMA DEĞERLERİ",
         .Baslik = u"Hesap Tarihi :",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { e.aHesapTarihi->SetDate(TDateTime::fromQDate(QDate::currentDate())); }},
        {.Uye = &T::aYillikGunSayisi,
         .Grup = u"HESAPLAMA DEĞERLERİ",
         .Baslik = u"Gün :",
         .Degisince = fdYok,
         .Hazirla =
             [](T& e) {
                 // The range has to come before the value: a spin box ends at 99 by default and
                 // would cut 365 down to that. The lower bound of 1 keeps zero from being entered
                 // as the number of days.
                 e.aYillikGunSayisi->setRange(1, 999);
                 e.aYillikGunSayisi->setValue(365);
             }},
        {.Uye = &T::aYillikFaizOrani,
         .Grup = u"HESAPLAMA DEĞERLERİ",
         .Baslik = u"Yıllık Faiz :",
         .Degisince = fdYok,
         .Hazirla =
             [](T& e) {
                 // The box is set up before it gets its value, since a spin box fits a value to
                 // the range and decimals in force when it is set.
                 FaizKutusu(e.aYillikFaizOrani);
                 e.aYillikFaizOrani->setValue(OrtalamaVade::YillikFaizAyari().toDouble());
             }},
        {.Uye = &T::aAylikFaiz,
         .Grup = u"HESAPLAMA DEĞERLERİ",
         .Baslik = u"Aylık Faiz :",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { FaizKutusu(e.aAylikFaiz); }},
        {.Uye = &T::aSadeceGecmisDonemFaiz,
         .Grup = u"HESAPLAMA DEĞERLERİ",
         .Baslik = u"Sadece vadesi geçenler için hesaplansın",
         .Varsayilan = 1,
         .Degisince = fdYok},
        // The four summaries: due date, days and amount each.
        {.Grup = u"Genel Ortalama", .Baslik = u"Vade :", .Degisince = fdYok, .Olustur = ozet},
        {.Grup = u"Genel Ortalama", .Baslik = u"Gün :", .Degisince = fdYok, .Olustur = ozet},
        {.Grup = u"Genel Ortalama", .Baslik = u"Tutar :", .Degisince = fdYok, .Olustur = ozet},
        {.Grup = u"Vadesi Geçmiş Ortalama", .Baslik = u"Vade :", .Degisince = fdYok, .Olustur = ozet},
        {.Grup = u"Vadesi Geçmiş Ortalama", .Baslik = u"Gün :", .Degisince = fdYok, .Olustur = ozet},
        {.Grup = u"Vadesi Geçmiş Ortalama", .Baslik = u"Tutar :", .Degisince = fdYok, .Olustur = ozet},
        {.Grup = u"Vadesi Gelmemiş Ortalama", .Baslik = u"Vade :", .Degisince = fdYok, .Olustur = ozet},
        {.Grup = u"Vadesi Gelmemiş Ortalama", .Baslik = u"Gün :", .Degisince = fdYok, .Olustur = ozet},
        {.Grup = u"Vadesi Gelmemiş Ortalama", .Baslik = u"Tutar :", .Degisince = fdYok, .Olustur = ozet},
        {.Grup = u"Seçilen Kayıtların Ortalama", .Baslik = u"Vade :", .Degisince = fdYok, .Olustur = ozet},
        {.Grup = u"Seçilen Kayıtların Ortalama", .Baslik = u"Gün :", .Degisince = fdYok, .Olustur = ozet},
        {.Grup = u"Seçilen Kayıtların Ortalama", .Baslik = u"Tutar :", .Degisince = fdYok, .Olustur = ozet},
    };
    FiltreBandiKur(*this, kKriterler);
    // Twelve criteria rows, 0 to 11, precede the summaries. Each group takes three rows, so group
    // 2 and field 1 give 12 + 3 * 2 + 1 = 19, the days of "Vadesi Gelmemiş Ortalama". Change this
    // number together with the criteria above.
    constexpr int kIlkOzet = 12;
    for (int g = 0; g < 4; ++g)
        for (int i = 0; i < 3; ++i)
            aOzet[g][i] = FiltreEditoru<QLineEdit>(kKriterler[kIlkOzet + 3 * g + i]);

    using S = MurvaExpress::TUyeSutunu<T>;
    using namespace AcikKalemEkrani;
    // fTutar and fOdenen are wrapped in Gizli, yet they are filled like the other columns.
    // fIslemID and fIslemKodu are needed for opening a row's document.
    static constexpr S kSutunlar[] = {
        {&T::fSn, {.Alan = "SN", .Baslik = u"Sn"}},
        {&T::fID, kID},
        {&T::fIslemID, kIslemID},
        {&T::fIslemKodu, kIslemKodu},
        {&T::fSec, {.Alan = "SEC", .Baslik = u"Seç", .Tur = "Boolean"}},
        {&T::fVade, kVade},
        {&T::fTarih, kTarih},
        {&T::fBelgeNo, kBelgeNo},
        {&T::fTur, kTur},
        {&T::fGun, {.Alan = "GUN_SAYISI", .Baslik = u"Gün", .Tur = "Integer"}},
        {&T::fFaiz, kFaiz},
        {&T::fTutar, Gizli(kTutar)},
        {&T::fOdenen, Gizli(kOdenen)},
        {&T::fKalan, kKalan},
        {&T::fBakiye, kBakiye},
    };
    SutunlariKur(*this, kSutunlar);
    // Ticking needs both settings: editing on the grid and a writable fSec column. The edit event
    // then brings the fourth summary up to date.
    Grid()->SetEditing(true);
    fSec->SetReadOnly(false);
    Grid()->OnEditValueChanged = [this](TcxGridTableView*, TcxGridColumn*) { SecilenleriHesapla(); };
    // The document is identified by the two operation columns of the focused row, not by fID.
    SatirAc = [this] {
        BelgeAcici::SatirBelgesiniAc(Odaktaki(fIslemID).toInt(), Odaktaki(fIslemKodu).toInt(), Grid());
    };
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { AcikBelgeleriListele(); };
    RaporDegiskenleri = [this] {
        QMap<QString, Variant> v;
        v.insert(QStringLiteral("RaporAdi"), Variant(QStringLiteral("AYRINTILI TAHSİLAT LİSTESİ")));
        v.insert(QStringLiteral("CariKodu"), Variant(aCariKodu->EditText()));
        v.insert(QStringLiteral("CariUnvani"), Variant(aUnvan->Caption()));
        v.insert(QStringLiteral("HesapTipi"), Variant(aHesapTipi->currentText()));
        v.insert(QStringLiteral("HesapTarihi"),
                 Variant(AyrintiliTahsilat::UzunTarihMetni(aHesapTarihi->Date())));
        v.insert(QStringLiteral("KapananKayitlar"), Variant(aKapananKayitlarGoster->isChecked()));
        // The position in each array is the group number of aOzet, so the three arrays must keep
        // the same order as the groups: general, overdue, not yet due, selected.
        const char* vadeler[4] = {"GenelOrtVade", "VadeGecmisOrtVade", "VadesiGelmemisOrtVade",
                                  "SecilenlerOrtVade"};
        const char* gunler[4] = {"GenelOrtGun", "VadeGecmisOrtGun", "VadesisiGelmemisOrtGun",
                                 "SecilenlerOrtGun"};
        const char* tutarlar[4] = {"GenelOrtTutar", "VadeGecmisOrtTutar", "VadesisiGelmemisOrtTutar",
                                   "SecilenlerOrtTutar"};
        for (int g = 0; g < 4; ++g) {
            // The date is read back from the text that OzetYaz put in the box, so this pattern and
            // the output of GunTarihi have to stay in step. An empty box gives an invalid QDate.
            const QDate t =
                QLocale(QLocale::Turkish).toDate(aOzet[g][0]->text(), QStringLiteral("dd.MM.yyyy"));
            v.insert(QString::fromLatin1(vadeler[g]),
                     Variant(AyrintiliTahsilat::UzunTarihMetni(TDateTime::fromQDate(t))));
            v.insert(QString::fromLatin1(gunler[g]), Variant(aOzet[g][1]->text()));
            v.insert(QString::fromLatin1(tutarlar[g]), Variant(aOzet[g][2]->text()));
        }
        return v;
    };
    ListeBaskisi::Bagla(*this, {{QStringLiteral("Cari Hesap"), QStringLiteral("CariKodu")},
                                {QStringLiteral("Ünvanı"), QStringLiteral("CariUnvani")},
                                {QStringLiteral("Hesap Tipi"), QStringLiteral("HesapTipi")},
                                {QStringLiteral("Hesap Tarihi"), QStringLiteral("HesapTarihi")},
                                {QStringLiteral("Genel Ort. Vade"), QStringLiteral("GenelOrtVade")},
                                {QStringLiteral("Genel Ort. Tutar"), QStringLiteral("GenelOrtTutar")}});
    // The account record is used only here, to preselect the account type, and is not kept. The
    // listing later works from the text of the code editor.
    aCariKodu->OnExit = [this](KodGirisi::TvxKodEdit*) {
        Kitaplik::TCariKaydi k;
        KodGirisi::CariKoduKontrolEt(aCariKodu, aUnvan, k);
        if (Kitaplik::CariKaydiOku(aCariKodu->EditText().trimmed(), 0, k)) {
            const int i = aHesapTipi->findData(k.HesapTipi);
            // findData returns -1 for a type the combo does not hold; the current choice then
            // stays.
            if (i >= 0) aHesapTipi->setCurrentIndex(i);
        }
    };
    aCariKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        Kitaplik::TCariKaydi k;
        // Runs the exit handler by hand, so a picked code sets the account type just as a typed
        // one does. A cancelled selection changes nothing here.
        if (KodGirisi::CariKoduListedenSec(aCariKodu, aUnvan, k)) aCariKodu->OnExit(aCariKodu);
    };
    AcikKalemEkrani::FaizleriBagla(this, aYillikFaizOrani, aAylikFaiz, fHesaplaniyor);
    // The yearly rate got its value while the band was being built, before the two boxes were
    // linked. Sending the signal once more with the same value lets the linked box start from it.
    aYillikFaizOrani->valueChanged(aYillikFaizOrani->value());
}

// Takes a snapshot of the editors without checking it: an empty code is passed on as an empty
// string. The rate goes over as the percentage shown in the box, not as a fraction, so 24 stays
// 24.
AyrintiliTahsilat::TKosullar TFinans_Ayrintili_Tahsilat_Listesi::Kosullar() const {
    AyrintiliTahsilat::TKosullar k;
    k.CariKodu = aCariKodu->EditText().trimmed();
    k.HesapTipi = aHesapTipi->currentData().toInt();
    k.Kapananlar = aKapananKayitlarGoster->isChecked();
    k.Tarih1 = aTarihAraligi->GetBaslangic();
    k.Tarih2 = aTarihAraligi->GetBitis();
    k.Vade1 = aVadeAraligi->GetBaslangic();
    k.Vade2 = aVadeAraligi->GetBitis();
    k.HesapTarihi = aHesapTarihi->Date();
    k.YillikFaizOrani = Currency::fromDouble(aYillikFaizOrani->value());
    k.YillikGunSayisi = aYillikGunSayisi->value();
    k.SadeceGecmis = aSadeceGecmisDonemFaiz->isChecked();
    return k;
}

// Grup must be 0 to 3 and is not checked. The fields are written in the order in which the boxes
// were collected: due date, days, amount.
void TFinans_Ayrintili_Tahsilat_Listesi::OzetYaz(int Grup, const AyrintiliTahsilat::TOzet& Ozet) {
    aOzet[Grup][0]->setText(AcikKalemEkrani::GunTarihi(Ozet.Vade));
    aOzet[Grup][1]->setText(QString::number(Ozet.Gun));
    aOzet[Grup][2]->setText(AcikKalemEkrani::ParaMetni(Ozet.Tutar));
}

// Replaces the rows, the notice and all four summaries in one run, with the hourglass shown until
// the method returns.
void TFinans_Ayrintili_Tahsilat_Listesi::AcikBelgeleriListele() {
    const MurvaExpress::TKumSaatiKapsami kumSaati(QStringLiteral("Hazırlanıyor.."));
    const AyrintiliTahsilat::TSonuc s = AyrintiliTahsilat::Listele(Veritabani(), Kosullar());
    // Kept for SecilenleriHesapla, which pairs record r of the grid with element r here. Any
    // change to the order or number of rows written below has to be made in both.
    fSatirlar = s.Satirlar;
    SatirlariDoldur(s.Satirlar, fSn, [this](int r, const AyrintiliTahsilat::TSatir& k) {
        Yaz(r, fID, Variant(k.ID));
        Yaz(r, fIslemID, Variant(k.ISLEM_ID));
        Yaz(r, fIslemKodu, Variant(k.ISLEM_KODU));
        // A new run starts with nothing ticked; earlier ticks are not carried over.
        Yaz(r, fSec, Variant(false));
        // An empty date becomes a null cell instead of being written as a date value.
        Yaz(r, fVade, k.VADE.isEmpty() ? Variant::null() : Variant(k.VADE));
        Yaz(r, fTarih, k.TARIH.isEmpty() ? Variant::null() : Variant(k.TARIH));
        Yaz(r, fBelgeNo, Variant(k.BELGE_NO));
        Yaz(r, fTur, Variant(IslemKoduMetni(TIslemKodlari(k.ISLEM_KODU))));
        // Null means that the row has no day count, which is different from a count of 0.
        Yaz(r, fGun, k.GunVar ? Variant(k.GUN_SAYISI) : Variant::null());
        Yaz(r, fFaiz, TutarHucresi(k.FAIZ));
        Yaz(r, fTutar, Variant(k.TUTAR));
        Yaz(r, fOdenen, Variant(k.KAPANAN_TUTAR));
        Yaz(r, fKalan, Variant(k.KALAN_TUTAR));
        Yaz(r, fBakiye, Variant(k.BAKIYE));
    });
    aKapatmaBilgi->setVisible(s.KapanmamisKayitVar);
    OzetYaz(0, s.Genel);
    OzetYaz(1, s.Gecmis);
    OzetYaz(2, s.Gelmemis);
    // Has to follow the filling: it reads the tick column, and with all rows unticked it replaces
    // the selection summary left by the previous run.
    SecilenleriHesapla();
}

// Collects the kept rows whose tick is set: with records 0 and 2 ticked, fSatirlar[0] and
// fSatirlar[2] are summarised. The loop ends at the shorter of the grid and the vector, so an edit
// event during a refill cannot read past either end.
void TFinans_Ayrintili_Tahsilat_Listesi::SecilenleriHesapla() {
    std::vector<AyrintiliTahsilat::TSatir> secili;
    for (int r = 0; r < Grid()->RecordCount() && r < int(fSatirlar.size()); ++r)
        if (Grid()->Value(r, fSec->Index()).toBool()) secili.push_back(fSatirlar[size_t(r)]);
    // With no row ticked the vector is empty, and the summary of an empty set is still written, so
    // no old figures remain in the boxes.
    OzetYaz(3, AyrintiliTahsilat::Ozet(secili, aHesapTarihi->Date()));
}
