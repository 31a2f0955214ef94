#include "modules/reports/screens/Frame_BankaFisListesi.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/documents/screens/BelgeAcici.h"
#include "platform/ui/Editors.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/VxDateEdit.h"

#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>

using namespace CariRaporEkranlari;

namespace {

QString TarihMetin(TDateTime T) {
    return T.isEmpty() ? QString() : T.toQDate().toString(QStringLiteral("d/M/yyyy"));
}

} // namespace

TBanka_FisListesi::TBanka_FisListesi(QWidget* Parent)
    : TCariRaporCercevesi(QStringLiteral("BANKA FİŞ LİSTESİ"), QStringLiteral("Banka Fiş Listesi"),
                          TFrameKomutlari{fkHazirla, fkYazdir, fkBul}, Parent) {
    setObjectName(QStringLiteral("TBanka_FisListesi"));
    QFormLayout* cari = FiltreGrubu(QStringLiteral("Cari Hesap"));
    aCariKodu = new KodGirisi::TvxKodEdit(this);
    aUnvan = new TcxLabel(this);
    cari->addRow(QStringLiteral("Cari Hesap"), aCariKodu);
    cari->addRow(aUnvan);
    QFormLayout* tarih = FiltreGrubu(QStringLiteral("Tarih"));
    const auto aralik = [this, tarih](const QString& Baslik, MurvaExpress::TvxDateEdit*& Ilk,
                                      MurvaExpress::TvxDateEdit*& Son) {
        Ilk = new MurvaExpress::TvxDateEdit(this);
        Son = new MurvaExpress::TvxDateEdit(this);
        auto* yatay = new QHBoxLayout;
        yatay->addWidget(Ilk);
        yatay->addWidget(Son);
        tarih->addRow(Baslik, yatay);
        for (MurvaExpress::TvxDateEdit* e : {Ilk, Son})
            e->Properties()->OnChange = [this](TcxCustomEdit*) { Temizle(); };
    };
    aralik(QStringLiteral("Tarih Aralığı"), aTarih1, aTarih2);
    aralik(QStringLiteral("Vade Aralığı"), aVade1, aVade2);
    // The last three months; every due date.
    const QDate bugun = QDate::currentDate();
    aTarih1->SetDate(TDateTime::fromQDate(bugun.addMonths(-3)));
    aTarih2->SetDate(TDateTime::fromQDate(bugun));

    using T = TBanka_FisListesi;
    using S = MurvaExpress::TUyeSutunu<T>;
    static constexpr const char* kPara = "#,##0.00";
    static constexpr S kSutunlar[] = {
        {&T::fSn, {.Alan = "SN", .Baslik = u"Sn."}},
        {&T::fID, {.Alan = "ID", .Baslik = u"Kayıt No", .Tur = "Integer", .Gorunur = false}},
        {&T::fIslemID, {.Alan = "ISLEM_ID", .Baslik = u"İşlem No", .Tur = "Integer", .Gorunur = false}},
        {&T::fIslemKoduNo,
         {.Alan = "ISLEM_KODU_NO", .Baslik = u"ISLEM KODU", .Tur = "Integer", .Gorunur = false}},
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
    };
    SutunlariKur(*this, kSutunlar);

    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    SatirAc = [this] {
        BelgeAcici::SatirBelgesiniAc(Odaktaki(fIslemID).toInt(), Odaktaki(fIslemKoduNo).toInt(), Grid());
    };
    RaporDegiskenleri = [this] { return Degiskenler(); };
    addAction(YardimVideosuEylemi(this, FrameKontrol1->Baslik));

    aCariKodu->OnExit = [this](KodGirisi::TvxKodEdit*) {
        const QString kod = aCariKodu->EditText().trimmed();
        Cari = Kitaplik::TCariKaydi();
        if (kod.isEmpty()) {
            aUnvan->SetCaption(QString());
            return;
        }
        KodGirisi::CariKoduKontrolEt(aCariKodu, aUnvan, Cari);
        Kitaplik::TCariKaydi k;
        if (Kitaplik::CariKaydiOku(aCariKodu->EditText().trimmed(), 0, k)) Cari = k;
    };
    aCariKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        KodGirisi::CariKoduListedenSec(aCariKodu, aUnvan, Cari);
    };
    aCariKodu->Properties()->OnChange = [this](TcxCustomEdit*) { Temizle(); };
}

BankaFisListesi::TKosullar TBanka_FisListesi::Kosullar() const {
    BankaFisListesi::TKosullar k;
    k.CariKodu = aCariKodu->EditText();
    k.Tarih1 = aTarih1->Date();
    k.Tarih2 = aTarih2->Date();
    k.Vade1 = aVade1->Date();
    k.Vade2 = aVade2->Date();
    return k;
}

void TBanka_FisListesi::Hazirla() {
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Hazırlanıyor..."), false);
    const int odak = OdaktakiSatir();
    const std::vector<BankaFisListesi::TSatir> satirlar = BankaFisListesi::Listele(Veritabani(), Kosullar());
    Grid()->BeginUpdate();
    Temizle();
    int n = 0;
    const auto para = [](Currency c) { return Variant(c); };
    for (const BankaFisListesi::TSatir& s : satirlar) {
        const int r = SatirEkle();
        Yaz(r, fSn, Variant(QString::number(++n) + u'.'));
        Yaz(r, fID, Variant(s.ID));
        Yaz(r, fIslemID, Variant(s.ISLEM_ID));
        Yaz(r, fIslemKoduNo, Variant(s.ISLEM_KODU));
        Yaz(r, fBelgeNo, Variant(s.BELGE_NO));
        Yaz(r, fTarih, s.TARIH.isEmpty() ? Variant::null() : Variant(s.TARIH));
        Yaz(r, fTur, Variant(IslemKoduMetni(TIslemKodlari(s.ISLEM_KODU))));
        Yaz(r, fOrjinal,
            Variant(s.ORJINAL_DOVIZ == 0 ? QStringLiteral("Yerel Para") : QStringLiteral("Döviz")));
        Yaz(r, fDoviz, Variant(DovizKoduMetni(s.DOVIZ_CINSI)));
        Yaz(r, fCari, Variant(s.UNVANI.isEmpty() ? s.CARI_KOD : s.UNVANI));
        Yaz(r, fTutar, para(s.TUTAR));
        Yaz(r, fDovizTutar, para(s.DOVIZ_TUTAR));
        Yaz(r, fVade, s.VADE.isEmpty() ? Variant::null() : Variant(s.VADE));
        Yaz(r, fAciklama, Variant(s.ACIKLAMA));
        Yaz(r, fKdv, para(s.KDV_TUTAR));
        Yaz(r, fBrut, para(s.BRUT_TUTAR));
        Yaz(r, fTakip, Variant(s.TAKIP_KODU));
        Yaz(r, fKur, Variant(s.DOVIZ_KURU));
        Yaz(r, fBanka, Variant(s.BANKA_KOD));
        Yaz(r, fKasa, Variant(s.KASA_KOD));
    }
    Grid()->EndUpdate();
    if (odak >= 0 && odak < Grid()->RecordCount()) Grid()->SetFocusedRecordIndex(odak);
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
}

QMap<QString, Variant> TBanka_FisListesi::Degiskenler() const {
    QMap<QString, Variant> v;
    v.insert(QStringLiteral("Tarih"),
             Variant(TarihMetin(aTarih1->Date()) + u' ' + TarihMetin(aTarih2->Date())));
    v.insert(QStringLiteral("Vade"), Variant(TarihMetin(aVade1->Date()) + u' ' + TarihMetin(aVade2->Date())));
    v.insert(QStringLiteral("CariUnvani"),
             Variant(aCariKodu->EditText().trimmed().isEmpty() ? QString() : Cari.Unvani));
    v.insert(QStringLiteral("RaporAdi"), Variant(QStringLiteral("BANKA FİŞ LİSTESİ")));
    return v;
}
