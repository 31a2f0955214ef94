#include "modules/finance/screens/Frame_BankaHesapListesi.h"

#include "core/lib/DonusumlerAdres.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/OrtakIslemler.h"
#include "modules/accounts/screens/Form_HesapAylikOzet.h"
#include "modules/accounts/screens/Form_Mutabakatlar.h"
#include "modules/finance/BankaHesaplari.h"
#include "modules/finance/screens/BankaResimleri.h"
#include "modules/finance/screens/Form_BankaListeHizliDetay.h"
#include "modules/finance/screens/Form_Bankalar.h"
#include "modules/finance/screens/Frame_BankaHareketler.h"
#include "modules/finance/screens/HesapHareketGridi.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/EkranYardimcilari.h"
#include "ui/framework/FiltreBandi.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KartServisleri.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/YetkiKontrol.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr const char* kPara = ",0.00;-,0.00";
// clang-format off
constexpr MurvaExpress::TListeSutunu kSutunlar[] = {
    {.Alan = "ID", .Baslik = u"ID", .Tur = "Integer", .Gorunur = false},
    {.Alan = "BANKA_ADI", .Baslik = u"BANKA ADI", .Gorunur = false},
    {.Alan = "BANKA_SIMGE", .Baslik = u"BANKA ADI", .Genislik = 160},
    {.Alan = "KODU", .Baslik = u"KODU", .Genislik = 100},
    {.Alan = "RUMUZ", .Baslik = u"RUMUZ - BANKA HESAP TANIMI", .Gorunur = false},
    {.Alan = "HESAP_NO_IBAN", .Baslik = u"HESAP NO - IBAN", .Genislik = 220},
    {.Alan = "SUBE_KODU_ADI", .Baslik = u"ŞUBE KODU - ADI", .Gorunur = false},
    {.Alan = "HESAP_TIPI", .Baslik = u"HESAP TİPİ", .Genislik = 120},
    {.Alan = "GRUP_KODU", .Baslik = u"GRUP KODU", .Gorunur = false},
    {.Alan = "GRUP_ADI", .Baslik = u"GRUP ADI", .Gorunur = false},
    {.Alan = "MUSTERI_TEMSILCISI", .Baslik = u"MÜŞTERİ TEMSİLCİSİ", .Gorunur = false},
    {.Alan = "TELEFON1", .Baslik = u"TELEFON 1", .Genislik = 110},
    {.Alan = "TELEFON2", .Baslik = u"TELEFON 2", .Gorunur = false},
    {.Alan = "FAKS1", .Baslik = u"FAKS 1", .Gorunur = false},
    {.Alan = "FAKS2", .Baslik = u"FAKS 2", .Gorunur = false},
    {.Alan = "MUHASEBE_KODU", .Baslik = u"MUHASEBE KODU", .Gorunur = false},
    {.Alan = "MUHASEBE_VERCEK", .Baslik = u"MUHASEBE KODU VERİLEN ÇEK", .Gorunur = false},
    {.Alan = "OZEL_KOD1", .Baslik = u"ÖZEL KOD 1 Kodu", .Gorunur = false},
    {.Alan = "OZEL_KOD1_ADI", .Baslik = u"ÖZEL KOD 1", .Gorunur = false},
    {.Alan = "OZEL_KOD2", .Baslik = u"ÖZEL KOD 2 Kodu", .Gorunur = false},
    {.Alan = "OZEL_KOD2_ADI", .Baslik = u"ÖZEL KOD 2", .Gorunur = false},
    {.Alan = "OZEL_KOD3", .Baslik = u"ÖZEL KOD 3 Kodu", .Gorunur = false},
    {.Alan = "OZEL_KOD3_ADI", .Baslik = u"ÖZEL KOD 3", .Gorunur = false},
    {.Alan = "OZEL_KOD4", .Baslik = u"ÖZEL KOD 4 Kodu", .Gorunur = false},
    {.Alan = "OZEL_KOD4_ADI", .Baslik = u"ÖZEL KOD 4", .Gorunur = false},
    {.Alan = "OZEL_TARIH1", .Baslik = u"ÖZEL TARİH 1", .Tur = "DateTime", .Gorunur = false},
    {.Alan = "OZEL_TARIH2", .Baslik = u"ÖZEL TARİH 2", .Tur = "DateTime", .Gorunur = false},
    {.Alan = "OZEL_TUTAR1", .Baslik = u"ÖZEL TUTAR 1", .Tur = "Currency", .Gorunur = false, .Bicim = kPara},
    {.Alan = "OZEL_TUTAR2", .Baslik = u"ÖZEL TUTAR 2", .Tur = "Currency", .Gorunur = false, .Bicim = kPara},
    {.Alan = "HESAP_KESIM_GUNU", .Baslik = u"HESAP KESİM GÜNÜ", .Tur = "Integer", .Gorunur = false},
    {.Alan = "SON_ODEME_GUNU", .Baslik = u"SON ÖDEME GÜNÜ", .Tur = "Integer", .Gorunur = false},
    {.Alan = "KREDI_LIMITI_NAKIT", .Baslik = u"NAKİT KREDİ LİMİTİ", .Tur = "Currency", .Gorunur = false, .Bicim = kPara},
    {.Alan = "KULLANILABILIR_LIMIT", .Baslik = u"KULLANILABİLİR LİMİT", .Tur = "Currency", .Gorunur = false, .Bicim = kPara},
    {.Alan = "KREDI_LIMITI_MEKTUP", .Baslik = u"GNAKİT KREDİ LİTİMİ", .Tur = "Currency", .Gorunur = false, .Bicim = kPara},
    {.Alan = "CEK_SENET_DEPO_LIMITI", .Baslik = u"KREDİ DEPO LİMİTİ", .Tur = "Currency", .Gorunur = false, .Bicim = kPara},
    {.Alan = "MUSTERI_NO", .Baslik = u"MÜŞTERİ NO", .Gorunur = false},
    {.Alan = "IBAN", .Baslik = u"IBAN", .Gorunur = false},
    {.Alan = "KART_ADI", .Baslik = u"KREDİ KARTI ADI", .Gorunur = false},
    {.Alan = "KREDI_TIPI", .Baslik = u"KREDİ TİPİ", .Gorunur = false},
    {.Alan = "PASIF", .Baslik = u"PASİF HESAP", .Gorunur = false},
    {.Alan = "ORJINAL_DOVIZ", .Baslik = u"ORİJİNAL DOVİZ", .Tur = "Integer", .Gorunur = false, .Hazirla = KavData::BelgeParaSutunu},
    {.Alan = "ACILIS_TARIHI", .Baslik = u"AÇILIŞ TARİHİ", .Tur = "DateTime", .Gorunur = false},
    {.Alan = "KAPANIS_TARIHI", .Baslik = u"KAPANIŞ TARİHİ", .Tur = "DateTime", .Gorunur = false},
    {.Alan = "TUTAR", .Baslik = u"BAKİYE", .Tur = "Currency", .Genislik = 130, .Bicim = kPara},
    {.Alan = "BAKIYE_TL", .Baslik = u"BAKİYE TL", .Tur = "Currency", .Gorunur = false, .Bicim = kPara},
    {.Alan = "BAKIYE_DOVIZ", .Baslik = u"BAKİYE DÖVİZ", .Tur = "Currency", .Gorunur = false, .Bicim = kPara},
    {.Alan = "PARA_BIRIMI", .Baslik = u"Döviz Cinsi", .Tur = "Integer", .Genislik = 90, .Hazirla = KavData::DovizCinsiSutunu},
};
// clang-format on
const QString kOnek = QStringLiteral("grListe");

fb::Database* Db() {
    return Kitaplik::Oturum().FirmaVeritabani;
}

bool Yetkili(YetkiKontrol::TYetkiTuru Tur) {
    return YetkiKontrol::YetkisiVar(Tur, QStringLiteral("TBanka_Liste"), true);
}

Variant Gun(const QDate& d) {
    return d.isValid() ? Variant(TDateTime::fromQDate(d)) : Variant::null();
}

Kitaplik::TMesajDugmesi Mesaj(const QString& Metin, const QString& Baslik, Kitaplik::TMesajResmi Resim,
                              const Kitaplik::TMesajDugmeleri& Dugmeler, Kitaplik::TMesajDugmesi Varsayilan) {
    return Kitaplik::EkranArayuzu().MesajPenceresi(Variant(Metin), Baslik, Resim, Dugmeler, Varsayilan,
                                                   nullptr);
}

} // namespace

TBanka_Liste::TBanka_Liste(QWidget* parent) : TOlcekliFrame(parent), FrameKontrol1(new TFrameKontrol(this)) {
    setObjectName(QStringLiteral("Banka_Liste"));
    FrameKontrol1->setObjectName(QStringLiteral("FrameKontrol1"));
    FrameKontrol1->Baslik = QStringLiteral("BANKA HESAPLARI LİSTESİ");
    FrameKontrol1->RaporAdi = QStringLiteral("Banka Hesap Listesi");
    FrameKontrol1->Komutlar =
        TFrameKomutlari{fkHazirla, fkSil, fkYazdir, fkDetaylar, fkBul, fkEkle, fkDuzenle};
    auto* dikey = new QVBoxLayout(this);
    QFormLayout* f = HesapHareketGridi::SecenekGrubu(this, dikey, QStringLiteral("Aktif Hesaplar"),
                                                     QStringLiteral("Kullanılmayanlar"), aTarih2, aDurum);
    // Under the balance date and the state, the account kind and the bank.
    using T = TBanka_Liste;
    static constexpr MurvaExpress::TFiltreSatiri<T> kSecenekler[] = {
        {.Uye = &T::aHesapTipi,
         .Grup = u"Seçenekler",
         .Baslik = u"Hesap Tipi",
         .Ad = "aHesapTipi",
         .Degisince = MurvaExpress::fdYok,
         .Hazirla =
             [](T& E) {
                 E.aHesapTipi->addItem(QStringLiteral("Tümü"), -1);
                 for (int i = 0; i < int(bhtTumu); ++i)
                     E.aHesapTipi->addItem(BankaHesapTuruMetni(i), i);
             }},
        {.Uye = &T::aBankaAdi,
         .Grup = u"Seçenekler",
         .Baslik = u"Banka Adı",
         .Ad = "aBankaAdi",
         .Degisince = MurvaExpress::fdYok},
    };
    MurvaExpress::TFiltreBandi bant(this, dikey);
    bant.GrupFormu(QStringLiteral("Seçenekler"), f);
    bant.Kur(std::span<const MurvaExpress::TFiltreSatiri<T>>(kSecenekler), this);
    grListe = new TcxGridTableView(this);
    grListe->setObjectName(kOnek);
    grListe->SetEditing(false);
    MurvaExpress::SutunlariKur(grListe, kSutunlar, {.Onek = kOnek, .EnAzGenislik = 0});
    // The bank logos beside the bank's name and the kind's picture beside the account kind.
    BankaResimleri::ResimleriDoldur();
    static TcxImageComboBoxProperties logolar = [] {
        TcxImageComboBoxProperties p;
        KavData::BankaListesiDoldur(&p);
        return p;
    }();
    static TcxImageComboBoxProperties turler = [] {
        TcxImageComboBoxProperties p;
        KavData::BankaHesapTuruListesiDoldur(&p, false);
        return p;
    }();
    grListe->ColumnByName(kOnek + QStringLiteral("BANKA_SIMGE"))->SetProperties(&logolar);
    grListe->ColumnByName(kOnek + QStringLiteral("HESAP_TIPI"))->SetProperties(&turler);
    grListe->ColumnByName(kOnek + QStringLiteral("HESAP_TIPI"))->OnGetDisplayText =
        [this](TcxGridColumn* c, int Kayit, QString& Metin) {
            const Variant v = grListe->Value(Kayit, c->Index());
            Metin = v.isNullOrEmpty() ? QString() : BankaHesapTuruMetni(v.toInt());
        };
    grListe->AddGroupSummary(grListe->ColumnByName(kOnek + QStringLiteral("TUTAR")), skSum,
                             QString::fromLatin1(kPara));
    grListe->ColumnByName(kOnek + QStringLiteral("BANKA_ADI"))->SetGroupIndex(0);
    grListe->ColumnByName(kOnek + QStringLiteral("PARA_BIRIMI"))->SetGroupIndex(1);
    dikey->addWidget(grListe, 1);

    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    FrameKontrol1->OnKomutEkle = [this](QObject*) { Ekle(); };
    FrameKontrol1->OnKomutDuzenle = [this](QObject*) { Duzenle(); };
    FrameKontrol1->OnKomutSil = [this](QObject*) { Sil(); };
    FrameKontrol1->OnKomutDetaylar = [this](QObject*) { Detaylar(); };
    FrameKontrol1->OnKomutBul = [this](QObject*) { grListe->ShowFindPanel(); };
    FrameKontrol1->YazdirmaAyarlari.cxControl = grListe->Site();
    FrameKontrol1->YazdirmaAyarlari.OtomatikYazdir = true;
    FrameKontrol1->OnRaporDegiskenleriniDoldur = [this](QObject*) {
        FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor();
        if (!r) return;
        const TDateTime t = aTarih2->Date();
        r->Degisken(QStringLiteral("Tarih"),
                    Variant(t.isEmpty() ? QString() : t.toQDate().toString(QStringLiteral("dd.MM.yyyy"))));
        r->Degisken(QStringLiteral("Durum"), Variant(aDurum->currentText()));
        r->Degisken(QStringLiteral("HesapTipi"), Variant(aHesapTipi->currentText()));
        r->Degisken(QStringLiteral("Banka"), Variant(aBankaAdi->EditText()));
        r->Degisken(QStringLiteral("RaporAdi"), Variant(QStringLiteral("BANKA HESAP LİSTESİ")));
    };
    FrameKontrol1->Bildirimler().OnEkranAyarlariDegisti = [this](QObject*) {
        // The firm's names of the special codes, dates and amounts (settings 69 to 76).
        static const char* const kAlanlar[8][2] = {
            {"OZEL_KOD1", "OZEL_KOD1_ADI"}, {"OZEL_KOD2", "OZEL_KOD2_ADI"}, {"OZEL_KOD3", "OZEL_KOD3_ADI"},
            {"OZEL_KOD4", "OZEL_KOD4_ADI"}, {"OZEL_TARIH1", nullptr},       {"OZEL_TARIH2", nullptr},
            {"OZEL_TUTAR1", nullptr},       {"OZEL_TUTAR2", nullptr}};
        for (int i = 0; i < 8; ++i) {
            Variant v;
            try {
                ProgramAyarlari::AyarDegeriOku(uint8_t(69 + i), v);
            } catch (...) {
                continue;
            }
            const QString t = v.isNullOrEmpty() ? QString() : v.toString().trimmed();
            if (t.isEmpty()) continue;
            if (kAlanlar[i][1]) {
                grListe->ColumnByName(kOnek + QLatin1String(kAlanlar[i][0]))
                    ->SetCaption(t + QStringLiteral(" Kodu"));
                grListe->ColumnByName(kOnek + QLatin1String(kAlanlar[i][1]))->SetCaption(t);
            } else {
                grListe->ColumnByName(kOnek + QLatin1String(kAlanlar[i][0]))->SetCaption(t);
            }
        }
    };
    grListe->OnDblClick = [this](TcxGridTableView*) { Duzenle(); };
    grListe->OnKeyDown = [this](TcxGridTableView*, int Tus, Qt::KeyboardModifiers, bool& Islendi) {
        if (Tus != Qt::Key_Return && Tus != Qt::Key_Enter) return;
        Detaylar();
        Islendi = true;
    };
    EkranEylemi(this, "Act_HesapOzeti", QStringLiteral("Hesap Özeti"), QKeySequence(Qt::ALT | Qt::Key_H),
                [this] { HesapOzeti(); });
    EkranEylemi(this, "Act_Mutabakat", QStringLiteral("Mutabakat"), QKeySequence(Qt::ALT | Qt::Key_M),
                [this] { Mutabakat(); });
    connect(aTarih2, &TcxCustomEdit::editValueChanged, this, [this] { Temizle(); });
    connect(aDurum, &QComboBox::currentIndexChanged, this, [this] { Temizle(); });
    connect(aHesapTipi, &QComboBox::currentIndexChanged, this, [this] { Temizle(); });
    connect(aBankaAdi, &TcxCustomEdit::editValueChanged, this, [this] { Temizle(); });
    aBankaAdi->OnExit = [this](KodGirisi::TvxKodEdit*) { BankaAdiKontrol(false); };
    aBankaAdi->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) { BankaAdiKontrol(true); };
    Variant oto;
    try {
        ProgramAyarlari::AyarDegeriOku(117, oto);
    } catch (...) {
    }
    if (!oto.isNullOrEmpty() && oto.toString().trimmed() == QStringLiteral("Evet")) Hazirla();
}

bool TBanka_Liste::BankaAdiKontrol(bool Liste) {
    const QString ad = aBankaAdi->EditText().trimmed();
    if (!Liste && (ad.isEmpty() || !Db() || BankaHesaplari::BankaAdiVar(*Db(), ad))) return true;
    TBankalar_SecimListesi* l = Bankalar_SecimListesiOrnegi();
    if (l->Execute(ad)) aBankaAdi->SetEditValue(Variant(l->BankaKisaAdi));
    aBankaAdi->setFocus();
    return false;
}

void TBanka_Liste::Temizle() {
    grListe->SetRecordCount(0);
}

QString TBanka_Liste::Odak(const char* Alan) const {
    const int k = grListe->FocusedRecordIndex();
    if (k < 0) return {};
    const Variant v = grListe->Value(k, grListe->ColumnByName(kOnek + QLatin1String(Alan))->Index());
    return v.isNullOrEmpty() ? QString() : v.toString().trimmed();
}

void TBanka_Liste::OdakBul(const char* Alan, const QString& Deger) {
    const int c = grListe->ColumnByName(kOnek + QLatin1String(Alan))->Index();
    for (int r = 0; r < grListe->RecordCount(); ++r)
        if (grListe->Value(r, c).toString().trimmed() == Deger) {
            grListe->SetFocusedRecordIndex(r);
            return;
        }
}

void TBanka_Liste::Hazirla() {
    if (!Db()) return;
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Hazırlanıyor..."), false);
    const QString odak = Odak("ID");
    BankaHesapListesi::TFiltre f;
    const TDateTime t = aTarih2->Date();
    f.BakiyeTarihi = t.isEmpty() ? QDate() : t.toQDate();
    f.Pasif = aDurum->currentData().toString();
    f.HesapTipi = aHesapTipi->currentData().toInt();
    f.BankaAdi = aBankaAdi->EditText().trimmed();
    QList<BankaHesapListesi::TBankaSatiri> satirlar;
    try {
        satirlar = BankaHesapListesi::Listele(*Db(), f);
    } catch (...) {
        Kitaplik::EkranArayuzu().KumSaati(false, {}, false);
        throw;
    }
    grListe->BeginUpdate();
    grListe->SetRecordCount(0);
    grListe->SetRecordCount(int(satirlar.size()));
    for (int r = 0; r < satirlar.size(); ++r) {
        const BankaHesapListesi::TBankaSatiri& s = satirlar[r];
        auto para = [](bool Var, Currency c) { return Var ? Variant(c) : Variant::null(); };
        const Variant d[] = {Variant(s.ID),
                             Variant(s.BankaAdi),
                             Variant(s.BankaAdi),
                             Variant(s.Kodu),
                             Variant(s.Rumuz),
                             Variant(s.HesapNoIban),
                             Variant(s.SubeKoduAdi),
                             Variant(s.HesapTipi),
                             Variant(s.GrupKodu),
                             Variant(s.GrupAdi),
                             Variant(s.MusteriTemsilcisi),
                             Variant(s.Telefon1),
                             Variant(s.Telefon2),
                             Variant(s.Faks1),
                             Variant(s.Faks2),
                             Variant(s.MuhasebeKodu),
                             Variant(s.MuhasebeVerCek),
                             Variant(s.OzelKod[0]),
                             Variant(s.OzelKodAdi[0]),
                             Variant(s.OzelKod[1]),
                             Variant(s.OzelKodAdi[1]),
                             Variant(s.OzelKod[2]),
                             Variant(s.OzelKodAdi[2]),
                             Variant(s.OzelKod[3]),
                             Variant(s.OzelKodAdi[3]),
                             Gun(s.OzelTarih1),
                             Gun(s.OzelTarih2),
                             Variant(s.OzelTutar1),
                             Variant(s.OzelTutar2),
                             Variant(s.HesapKesimGunu),
                             Variant(s.SonOdemeGunu),
                             Variant(s.KrediLimitiNakit),
                             para(s.LimitVar, s.KullanilabilirLimit),
                             Variant(s.KrediLimitiMektup),
                             Variant(s.CekSenetDepoLimiti),
                             Variant(s.MusteriNo),
                             Variant(s.Iban),
                             Variant(s.KartAdi),
                             Variant(s.KrediTipi),
                             Variant(s.Pasif),
                             Variant(s.OrjinalDoviz),
                             Gun(s.AcilisTarihi),
                             Gun(s.KapanisTarihi),
                             para(s.HareketVar, s.Tutar),
                             para(s.HareketVar, s.BakiyeTL),
                             para(s.HareketVar, s.BakiyeDoviz),
                             Variant(s.ParaBirimi)};
        for (int c = 0; c < int(std::size(d)); ++c)
            grListe->SetValue(r, c, d[c]);
    }
    grListe->EndUpdate();
    grListe->FullExpand();
    if (!odak.isEmpty()) OdakBul("ID", odak);
    Kitaplik::EkranArayuzu().KumSaati(false, {}, false);
}

void TBanka_Liste::Ekle() {
    if (!Yetkili(YetkiKontrol::ytKayit)) return;
    TBanka_KartiDetay* kart = Banka_KartiDetayOrnegi();
    kart->setWindowTitle(QStringLiteral("YENİ BANKA HESAP"));
    if (kart->Ac(-1)) {
        Hazirla();
        OdakBul("KODU", kart->BankaKodu);
    }
    grListe->setFocus();
}

void TBanka_Liste::Duzenle() {
    const int id = Odak("ID").toInt();
    if (id <= 0) return;
    TBanka_KartiDetay* kart = Banka_KartiDetayOrnegi();
    kart->setWindowTitle(Odak("BANKA_ADI") + u' ' + Odak("HESAP_NO_IBAN") +
                         QStringLiteral(" HESAP DETAYLARI"));
    if (kart->Ac(id)) {
        Hazirla();
        OdakBul("ID", QString::number(id));
    }
    grListe->setFocus();
}

void TBanka_Liste::Sil() {
    if (!Db() || Odak("ID").toInt() <= 0 || !Yetkili(YetkiKontrol::ytSil)) return;
    const QString kod = Odak("KODU");
    const QString kullanim = u'"' + kod +
                             QStringLiteral("\" Kodlu banka hesabı işlem görmüştür.\rÖncelikle bu hesaba ait "
                                            "işlemleri siliniz.");
    // Any posting names the account, even one of a deleted document.
    if (HesapKartlari::Kullaniliyor(*Db(), BankaHesaplari::BankaTanimi(), kod)) {
        Mesaj(kullanim, QStringLiteral("KAYIT SİLİNEMEZ !"), Kitaplik::mrProblem, {Kitaplik::dgTamam},
              Kitaplik::dgTamam);
        grListe->setFocus();
        return;
    }
    if (Mesaj(kod + QStringLiteral(" - ") + Odak("BANKA_ADI") + u' ' + Odak("HESAP_NO_IBAN") +
                  QStringLiteral(" \rBanka hesabı silinecektir. Onaylıyormusunuz. ?"),
              QStringLiteral("SİLME ONAYI"), Kitaplik::mrSoru, {Kitaplik::dgEvet, Kitaplik::dgHayir},
              Kitaplik::dgHayir) != Kitaplik::dgEvet)
        return;
    if (HesapKartlari::Sil(*Db(), BankaHesaplari::BankaTanimi(), kod) == HesapKartlari::ksKullaniliyor) {
        Mesaj(kullanim, QStringLiteral("KAYIT SİLİNEMEZ !"), Kitaplik::mrProblem, {Kitaplik::dgTamam},
              Kitaplik::dgTamam);
        return;
    }
    Hazirla();
}

void TBanka_Liste::Detaylar() {
    const QString kod = Odak("KODU");
    if (kod.isEmpty()) return;
    Banka_HareketlerOrnegi()->Ac(kod);
}

void TBanka_Liste::HesapOzeti() {
    if (grListe->FocusedRecordIndex() < 0) {
        Mesaj(QStringLiteral("Listeden bir kayıt seçiniz."), QStringLiteral("DİKKAT !"), Kitaplik::mrDikkat1,
              {Kitaplik::dgTamam}, Kitaplik::dgTamam);
        return;
    }
    HesapAylikOzetOrnegi()->Ac(Odak("KODU"), Odak("BANKA_ADI"), HesapAylikOzet::htBanka,
                               Odak("PARA_BIRIMI").toInt());
}

void TBanka_Liste::Mutabakat() {
    if (grListe->FocusedRecordIndex() < 0) return;
    Mutabakatlar_SanalOrnegi()->Ac(Odak("KODU"), 1, Odak("PARA_BIRIMI").toInt(),
                                   Odak("ORJINAL_DOVIZ").toInt(), Odak("RUMUZ"));
}
