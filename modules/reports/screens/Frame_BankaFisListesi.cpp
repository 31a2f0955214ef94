/*
 * Lists the headers of bank slips for a date range, a due-date range and optionally one current
 * account, and opens the document behind a row. The constructor builds the filter band and the
 * columns and ties the commands to the methods; Hazirla then takes its conditions from Kosullar
 * and writes the result of BankaFisListesi::Listele into the grid. Cari holds the chosen account's
 * record, kept up to date by the code editor's events, and Degiskenler uses it for the printed
 * heading. The captions of the special-code names come from the program settings and are written
 * again when the screen settings change.
 */
#include "modules/reports/screens/Frame_BankaFisListesi.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ProgramAyarlari.h"
#include "modules/common/KullaniciAdlari.h"
#include "modules/documents/screens/BelgeAcici.h"
#include "modules/reports/screens/AcilisHazirligi.h"
#include "modules/reports/screens/ListeBaskisi.h"
#include "platform/ui/Editors.h"
#include "ui/framework/KartServisleri.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/KumSaatiKapsami.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QDate>
#include <QHBoxLayout>

using namespace CariRaporEkranlari;

namespace {

QString TarihMetin(TDateTime T) {
    // An empty date gives an empty text, and the others have no leading zeros: 5 March 2024
    // becomes 5/3/2024.
    return T.isEmpty() ? QString() : T.toQDate().toString(QStringLiteral("d/M/yyyy"));
}

// The periods of the slips' date ranges: the recent days and months, no working period.
MurvaExpress::TvxTarihAraligiDonemleri Donemler() {
    using namespace MurvaExpress;
    // Both range controls get this same set. A period used as a starting value in the filter table
    // has to be in it; tadSonUcAy and tadTumKayitlar are.
    return {
        tadTumKayitlar, tadCalisilanAyaKadar, tadBuguneKadar, tadCalisilanYil, tadOzelTarih, tadAylar,
        tadBugun,       tadSon7Gun,           tadSon15Gun,    tadSon30Gun,     tadSonUcAy,   tadSonAltiAy};
}

} // namespace

TBanka_FisListesi::TBanka_FisListesi(QWidget* Parent)
    : TCariRaporCercevesi(QStringLiteral("BANKA FİŞ LİSTESİ"), QStringLiteral("Banka Fiş Listesi"),
                          TFrameKomutlari{fkHazirla, fkYazdir, fkBul}, Parent) {
    setObjectName(QStringLiteral("TBanka_FisListesi"));
    using T = TBanka_FisListesi;
    // The account rows carry fdYok, and the list is emptied instead by the OnChange handler set
    // near the end of the constructor. The slip date starts at the last three months and the due
    // date without a limit.
    static constexpr TFiltreSatiri<T> kKriterler[] = {
        {.Uye = &T::aCariKodu, .Grup = u"Cari Hesap", .Baslik = u"Cari Hesap", .Degisince = fdYok},
        {.Uye = &T::aUnvan, .Grup = u"Cari Hesap", .Degisince = fdYok},
        {.Uye = &T::aTarihAraligi,
         .Grup = u"Tarih Aralığı",
         .Ad = "aTarihAraligi",
         .Varsayilan = MurvaExpress::tadSonUcAy,
         .Hazirla = [](T& e) { e.aTarihAraligi->SetDonemler(Donemler()); }},
        {.Uye = &T::aVadeAraligi,
         .Grup = u"Vade Aralığı",
         .Ad = "aVadeAraligi",
         .Varsayilan = MurvaExpress::tadTumKayitlar,
         .Hazirla = [](T& e) { e.aVadeAraligi->SetDonemler(Donemler()); }},
    };
    FiltreBandiKur(*this, kKriterler);
    // A change of the working period refreshes the slip date range only; the due-date range keeps
    // its dates.
    FrameKontrol1->Bildirimler().OnDonemDegisti = [this](QObject*) {
        aTarihAraligi->CalismaDoneminiGuncelle();
    };
    FrameKontrol1->Bildirimler().OnEkranAyarlariDegisti = [this](QObject*) { OzelKodBasliklariniYaz(); };

    using T = TBanka_FisListesi;
    using S = MurvaExpress::TUyeSutunu<T>;
    // One format serves the amount cells and their footer sums, so a total looks like the figures
    // above it.
    static constexpr const char* kPara = "#,##0.00";
    // The hidden columns are filled like the visible ones. Two of them are needed for more than
    // display: SatirAc reads ISLEM_ID and ISLEM_KODU_NO from the focused row to find the document,
    // so they must stay in the table even though nobody sees them.
    static constexpr S kSutunlar[] = {
        {&T::fSn, {.Alan = "SN", .Baslik = u"Sn."}},
        {&T::fID, {.Alan = "ID", .Baslik = u"Kayıt No", .Tur = "Integer", .Gorunur = false}},
        {&T::fIslemID, {.Alan = "ISLEM_ID", .Baslik = u"İşlem No", .Tur = "Integer", .Gorunur = false}},
        {&T::fIslemKoduNo,
         {.Alan = "ISLEM_KODU_NO", .Baslik = u"İŞLEM KODU", .Tur = "Integer", .Gorunur = false}},
        {&T::fBelgeNo, {.Alan = "BELGE_NO", .Baslik = u"Belge No", .Toplam = skCount, .ToplamBicimi = "0"}},
        {&T::fTarih, {.Alan = "TARIH", .Baslik = u"Tarih", .Tur = "Date"}},
        {&T::fTur, {.Alan = "ISLEM_KODU", .Baslik = u"İşlem Türü"}},
        {&T::fOrjinal, {.Alan = "ORJINAL_DOVIZ", .Baslik = u"Orjinal Belge"}},
        {&T::fDoviz, {.Alan = "DOVIZ_CINSI", .Baslik = u"Döviz Cinsi"}},
        {&T::fCari, {.Alan = "CARI_KOD", .Baslik = u"Cari Hesap"}},
        {&T::fTutar,
         {.Alan = "TUTAR",
          .Baslik = u"Tutar",
          .Tur = "Currency",
          .Bicim = kPara,
          .Toplam = skSum,
          .ToplamBicimi = kPara}},
        {&T::fDovizTutar,
         {.Alan = "DOVIZ_TUTAR",
          .Baslik = u"Döviz Tutar",
          .Tur = "Currency",
          .Bicim = kPara,
          .Toplam = skSum,
          .ToplamBicimi = kPara}},
        {&T::fVade, {.Alan = "VADE", .Baslik = u"Ort. Vadesi", .Tur = "Date", .Gorunur = false}},
        {&T::fAciklama, {.Alan = "ACIKLAMA", .Baslik = u"Açıklama", .Gorunur = false}},
        {&T::fKdv,
         {.Alan = "KDV_TUTAR",
          .Baslik = u"Kdv Tutar",
          .Tur = "Currency",
          .Gorunur = false,
          .Bicim = kPara,
          .Toplam = skSum,
          .ToplamBicimi = kPara}},
        {&T::fBrut,
         {.Alan = "BRUT_TUTAR",
          .Baslik = u"Brüt Tutar",
          .Tur = "Currency",
          .Gorunur = false,
          .Bicim = kPara,
          .Toplam = skSum,
          .ToplamBicimi = kPara}},
        {&T::fTakip, {.Alan = "TAKIP_KODU", .Baslik = u"Takip No", .Gorunur = false}},
        {&T::fKur, {.Alan = "DOVIZ_KURU", .Baslik = u"Döviz Kuru", .Tur = "Float", .Gorunur = false}},
        {&T::fBanka, {.Alan = "BANKA_KOD", .Baslik = u"Banka Hesabı", .Gorunur = false}},
        {&T::fKasa, {.Alan = "KASA_KOD", .Baslik = u"Kasa Hesabı", .Gorunur = false}},
        {&T::fIslemKodu2, {.Alan = "ISLEM_KODU2", .Baslik = u"İşlem Türü 2", .Gorunur = false}},
        {&T::fGider, {.Alan = "GELIR_GIDER_KOD", .Baslik = u"Gider Kodu", .Gorunur = false}},
        {&T::fGelir, {.Alan = "GELIR_KOD", .Baslik = u"Gelir Kodu", .Gorunur = false}},
        {&T::fDepo, {.Alan = "DEPO_KOD", .Baslik = u"Depo Kodu", .Gorunur = false}},
        {&T::fOlusturma,
         {.Alan = "ILK_OLUSTURMA", .Baslik = u"Oluşturma Tarihi", .Tur = "Date", .Gorunur = false}},
        {&T::fOlusturan, {.Alan = "ILK_OLUSTURMA_KULNO", .Baslik = u"Oluşturan", .Gorunur = false}},
        {&T::fDegisiklik,
         {.Alan = "SON_OLUSTURMA", .Baslik = u"Değişlik Tarihi", .Tur = "Date", .Gorunur = false}},
        {&T::fDegistiren, {.Alan = "SON_OLUSTURMA_KULNO", .Baslik = u"Değiştiren", .Gorunur = false}},
    };
    SutunlariKur(*this, kSutunlar);
    // The four extra codes, special codes and their names, number by number; the first carry no number.
    static constexpr MurvaExpress::TNumaraliSutunlar kKodlar[] = {
        {{.Alan = "KOD%1", .Baslik = u"Ek Kod %1", .Gorunur = false}, 4, "KOD"},
        {{.Alan = "OZEL_KOD%1", .Baslik = u"Özel Kod %1", .Gorunur = false}, 4, "OZEL_KOD"},
        {{.Alan = "OZEL_KOD%1_ADI", .Baslik = u"Özel Kod %1 Adı", .Gorunur = false}, 4, "OZEL_KOD_ADI"},
    };
    // NumarayaGore makes the columns come number by number and not kind by kind: extra code 1,
    // special code 1, its name, then the same three for number 2. The loop below relies on this
    // order.
    const QList<TcxGridColumn*> kodlar = MurvaExpress::NumaraliSutunlariKur(
        Grid(), kKodlar, {.Onek = QStringLiteral(""), .NumarayaGore = true});
    for (int i = 0; i < 4; ++i) {
        // Each number takes three places in the list. For i = 1 these are 3, 4 and 5: the second
        // extra code, the second special code and the name of that special code.
        fEkKod[i] = kodlar[3 * i];
        fOzelKod[i] = kodlar[3 * i + 1];
        fOzelKodAdi[i] = kodlar[3 * i + 2];
    }
    // Must follow the loop above, as it writes through the fOzelKodAdi pointers set there.
    OzelKodBasliklariniYaz();

    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    // The transaction number and its kind together pick the document, and both are read from the
    // focused row at the moment it is opened.
    SatirAc = [this] {
        BelgeAcici::SatirBelgesiniAc(Odaktaki(fIslemID).toInt(), Odaktaki(fIslemKoduNo).toInt(), Grid());
    };
    // The variables are worked out when a report asks for them, so they show the filter as it
    // stands at that time.
    RaporDegiskenleri = [this] { return Degiskenler(); };
    addAction(YardimVideosuEylemi(this, FrameKontrol1->Baslik));
    // The second text of each pair is a key that Degiskenler fills. Renaming a key in one place
    // only would leave that criterion without its value.
    ListeBaskisi::Bagla(*this, {{QStringLiteral("Cari Hesap"), QStringLiteral("CariUnvani")},
                                {QStringLiteral("Tarih"), QStringLiteral("Tarih")},
                                {QStringLiteral("Vade"), QStringLiteral("Vade")}});

    aCariKodu->OnExit = [this](KodGirisi::TvxKodEdit*) {
        const QString kod = aCariKodu->EditText().trimmed();
        // The old record is dropped first, so that after a cleared or unknown code the previous
        // account's title cannot stay behind in Cari.
        Cari = Kitaplik::TCariKaydi();
        if (kod.isEmpty()) {
            aUnvan->SetCaption(QString());
            return;
        }
        KodGirisi::CariKoduKontrolEt(aCariKodu, aUnvan, Cari);
        Kitaplik::TCariKaydi k;
        // The code is taken from the editor again, because CariKoduKontrolEt was given the editor
        // and may have changed its text. Cari is replaced only when the record could be read;
        // otherwise it stays as the check left it.
        if (Kitaplik::CariKaydiOku(aCariKodu->EditText().trimmed(), 0, k)) Cari = k;
    };
    aCariKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        KodGirisi::CariKoduListedenSec(aCariKodu, aUnvan, Cari);
    };
    // The rows on screen belong to the former account, so any change of the code empties the list
    // until it is prepared again.
    aCariKodu->Properties()->OnChange = [this](TcxCustomEdit*) { Temizle(); };
    // Called last, when the command handler, the columns and the filter's starting values are all
    // in place.
    RaporAcilisi::AcilistaHazirla(FrameKontrol1);
}

void TBanka_FisListesi::OzelKodBasliklariniYaz() {
    // Settings 1 to 4 hold the names of special codes 1 to 4, hence i + 1.
    for (int i = 0; i < 4; ++i) {
        Variant ad;
        try {
            // A setting that cannot be read must not stop the screen from opening. The exception
            // is swallowed, ad stays empty and the column gets its standard caption.
            AyarDegeriOku(uint8_t(i + 1), ad);
        } catch (...) {
        }
        const QString metin = ad.isNullOrEmpty() ? QString() : ad.toString().trimmed();
        // A blank name falls back to the numbered caption: for i = 2 that is "Özel Kod 3 Adı".
        // This also brings the standard caption back after a name has been removed from the
        // settings.
        fOzelKodAdi[i]->SetCaption(metin.isEmpty() ? QStringLiteral("Özel Kod %1 Adı").arg(i + 1) : metin);
    }
}

void TBanka_FisListesi::showEvent(QShowEvent* Olay) {
    // The layout is loaded before the base class handles the event, and by then the constructor
    // has created every column it can refer to. fTasarimYuklendi carries over between showings
    // whether this was done.
    MurvaExpress::GridTasariminiIlkGosterimdeYukle(Grid(), fTasarimYuklendi, true);
    TCariRaporCercevesi::showEvent(Olay);
}

BankaFisListesi::TKosullar TBanka_FisListesi::Kosullar() const {
    BankaFisListesi::TKosullar k;
    k.CariKodu = aCariKodu->EditText();
    // A range without a limit on one side passes its date on as it is; the query decides what an
    // empty date means.
    k.Tarih1 = aTarihAraligi->GetBaslangic();
    k.Tarih2 = aTarihAraligi->GetBitis();
    k.Vade1 = aVadeAraligi->GetBaslangic();
    k.Vade2 = aVadeAraligi->GetBitis();
    return k;
}

void TBanka_FisListesi::Hazirla() {
    const MurvaExpress::TKumSaatiKapsami kumSaati(QStringLiteral("Hazırlanıyor..."));
    // Filling the list rebuilds its rows, so the focused position is noted first and set again at
    // the end.
    const int odak = OdaktakiSatir();
    const std::vector<BankaFisListesi::TSatir> satirlar = BankaFisListesi::Listele(Veritabani(), Kosullar());
    // Who made and who changed a slip show as the users' names.
    const QHash<QString, QString> adlar =
        Kitaplik::Oturum().YonetimVeritabani
            ? OrtakIslemler::KullaniciAdlari(*Kitaplik::Oturum().YonetimVeritabani)
            : QHash<QString, QString>();
    const auto para = [](Currency c) { return Variant(c); };
    // fSn is handed over for the running number, so the lambda writes every other column but not
    // that one.
    SatirlariDoldur(satirlar, fSn, [&](int r, const BankaFisListesi::TSatir& s) {
        Yaz(r, fID, Variant(s.ID));
        Yaz(r, fIslemID, Variant(s.ISLEM_ID));
        Yaz(r, fIslemKoduNo, Variant(s.ISLEM_KODU));
        Yaz(r, fBelgeNo, Variant(s.BELGE_NO));
        // An empty date is written as null, so the cell stays blank and does not show a zero date.
        // The due date and the two record dates below are treated the same way.
        Yaz(r, fTarih, s.TARIH.isEmpty() ? Variant::null() : Variant(s.TARIH));
        // The number itself goes into the hidden fIslemKoduNo column for opening the document,
        // while this column shows its text.
        Yaz(r, fTur, Variant(IslemKoduMetni(TIslemKodlari(s.ISLEM_KODU))));
        Yaz(r, fOrjinal,
            Variant(s.ORJINAL_DOVIZ == 0 ? QStringLiteral("Yerel Para") : QStringLiteral("Döviz")));
        Yaz(r, fDoviz, Variant(DovizKoduMetni(s.DOVIZ_CINSI)));
        // Shows the account's title, or its code when the row brings no title.
        Yaz(r, fCari, Variant(s.UNVANI.isEmpty() ? s.CARI_KOD : s.UNVANI));
        Yaz(r, fTutar, para(s.TUTAR));
        Yaz(r, fDovizTutar, para(s.DOVIZ_TUTAR));
        Yaz(r, fVade, s.VADE.isEmpty() ? Variant::null() : Variant(s.VADE));
        Yaz(r, fAciklama, Variant(s.ACIKLAMA));
        Yaz(r, fKdv, para(s.KDV_TUTAR));
        Yaz(r, fBrut, para(s.BRUT_TUTAR));
        Yaz(r, fTakip, Variant(s.TAKIP_KODU));
        Yaz(r, fKur, Variant(s.DOVIZ_KURU));
        // The code columns show what they name, the code itself when it names nothing.
        const auto ad = [](const QString& Ad, const QString& Kod) {
            // With a bank code 102 and no name the cell shows 102; with a name it shows the name
            // alone.
            return Variant(Ad.isEmpty() ? Kod : Ad);
        };
        Yaz(r, fBanka, ad(s.BANKA_ADI, s.BANKA_KOD));
        Yaz(r, fKasa, ad(s.KASA_ADI, s.KASA_KOD));
        Yaz(r, fGider, ad(s.GIDER_ADI, s.GIDER_KOD));
        Yaz(r, fGelir, ad(s.GELIR_ADI, s.GELIR_KOD));
        Yaz(r, fDepo, ad(s.DEPO_ADI, s.DEPO_KOD));
        // Zero means that there is no second kind, and the cell is left blank instead of showing a
        // text for code 0.
        Yaz(r, fIslemKodu2,
            s.ISLEM_KODU2 ? Variant(IslemKoduMetni(TIslemKodlari(s.ISLEM_KODU2))) : Variant::null());
        Yaz(r, fOlusturma, s.ILK_OLUSTURMA.isEmpty() ? Variant::null() : Variant(s.ILK_OLUSTURMA));
        // An empty user code gives a blank cell. Without a management database adlar is empty, and
        // KullaniciGorunumu then has only the code to work with.
        const auto kullanici = [&adlar](const QString& Kod) {
            return Kod.isEmpty() ? Variant::null() : Variant(OrtakIslemler::KullaniciGorunumu(adlar, Kod));
        };
        Yaz(r, fOlusturan, kullanici(s.ILK_OLUSTURMA_KULNO));
        Yaz(r, fDegisiklik, s.SON_OLUSTURMA.isEmpty() ? Variant::null() : Variant(s.SON_OLUSTURMA));
        Yaz(r, fDegistiren, kullanici(s.SON_OLUSTURMA_KULNO));
        for (int i = 0; i < 4; ++i) {
            Yaz(r, fEkKod[i], Variant(s.EK_KOD[i]));
            Yaz(r, fOzelKod[i], Variant(s.OZEL_KOD[i]));
            Yaz(r, fOzelKodAdi[i], Variant(s.OZEL_KOD_ADI[i]));
        }
    });
    // It is the position that comes back, not the slip. If row 7 was focused and the new list has
    // 5 rows, the check fails and the focus is left alone; the same goes for -1, when no row was
    // focused.
    if (odak >= 0 && odak < Grid()->RecordCount()) Grid()->SetFocusedRecordIndex(odak);
}

QMap<QString, Variant> TBanka_FisListesi::Degiskenler() const {
    QMap<QString, Variant> v;
    // The two ends are joined by a blank, for example "1/3/2024 31/5/2024". An open end leaves its
    // side empty.
    v.insert(QStringLiteral("Tarih"), Variant(TarihMetin(aTarihAraligi->GetBaslangic()) + u' ' +
                                              TarihMetin(aTarihAraligi->GetBitis())));
    v.insert(QStringLiteral("Vade"),
             Variant(TarihMetin(aVadeAraligi->GetBaslangic()) + u' ' + TarihMetin(aVadeAraligi->GetBitis())));
    // Cari is renewed only on leaving the editor or picking from the list, so it can still hold
    // the former account just after the code was cleared. The code's text is checked first to keep
    // that title off the report.
    v.insert(QStringLiteral("CariUnvani"),
             Variant(aCariKodu->EditText().trimmed().isEmpty() ? QString() : Cari.Unvani));
    v.insert(QStringLiteral("RaporAdi"), Variant(QStringLiteral("BANKA FİŞ LİSTESİ")));
    return v;
}
