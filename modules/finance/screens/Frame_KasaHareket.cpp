#include "modules/finance/screens/Frame_KasaHareket.h"

#include "core/lib/KitaplikOturum.h"
#include "core/lib/KitaplikYardimcilari.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/lib/TarihAraliklari.h"
#include "modules/finance/screens/HesapHareketGridi.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/EkranYardimcilari.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/TarihAraligiListesi.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

using namespace HesapHareketleri;

namespace {

constexpr const char* kPara = ",0.00;-,0.00";
constexpr const char* kDovizPara = ",0.00 ;-,0.00";
const QString kOnek = QStringLiteral("grKasaHareket");

// clang-format off
constexpr MurvaExpress::TListeSutunu kSutunlar[] = {
    {.Alan = "SIRANO", .Baslik = u"S.N.", .Tur = "Integer", .Genislik = 50},
    {.Alan = "IslemID", .Baslik = u"Kayıt No", .Tur = "Integer", .Gorunur = false},
    {.Alan = "IslemTurKodu", .Baslik = u"İşlem Tür Kodu", .Tur = "Integer", .Gorunur = false},
    {.Alan = "KasaKodu", .Baslik = u"Kasa Kodu", .Gorunur = false},
    {.Alan = "KasaKoduAdi", .Baslik = u"Kasa Adı", .Gorunur = false},
    {.Alan = "Tarih", .Baslik = u"Tarih", .Tur = "DateTime", .Genislik = 90},
    {.Alan = "IslemTurAdi", .Baslik = u"İşlem Türü", .Genislik = 140},
    {.Alan = "Vadesi", .Baslik = u"Vadesi", .Tur = "DateTime", .Gorunur = false},
    {.Alan = "BelgeNo", .Baslik = u"Belge No", .Genislik = 100},
    {.Alan = "CariKod", .Baslik = u"Cari Hesap", .Gorunur = false},
    {.Alan = "Aciklama", .Baslik = u"Açıklama", .Genislik = 260},
    {.Alan = "Borc", .Baslik = u"Borç", .Tur = "Currency", .Genislik = 110, .Bicim = kPara},
    {.Alan = "Alacak", .Baslik = u"Alacak", .Tur = "Currency", .Genislik = 110, .Bicim = kPara},
    {.Alan = "BorcBakiye", .Baslik = u"Borç Bakiyesi", .Tur = "Currency", .Genislik = 110, .Bicim = kPara},
    {.Alan = "AlacakBakiye", .Baslik = u"Alacak Bakiyesi", .Tur = "Currency", .Genislik = 110, .Bicim = kPara},
    {.Alan = "Koyu", .Baslik = u"Koyu", .Tur = "Boolean", .Gorunur = false},
    {.Alan = "BorcDoviz", .Baslik = u"Döviz Borç", .Tur = "Currency", .Gorunur = false, .Bicim = kDovizPara},
    {.Alan = "AlacakDoviz", .Baslik = u"Döviz Alacak", .Tur = "Currency", .Gorunur = false, .Bicim = kDovizPara},
    {.Alan = "BorcBakiyeDoviz", .Baslik = u"Döviz Borç Bakiyesi", .Tur = "Currency", .Gorunur = false, .Bicim = kDovizPara},
    {.Alan = "AlacakBakiyeDoviz", .Baslik = u"Döviz Alacak Bakiyesi", .Tur = "Currency", .Gorunur = false, .Bicim = kDovizPara},
    {.Alan = "DovizCinsi", .Baslik = u"Döviz Cinsi", .Tur = "Integer", .Gorunur = false, .Hazirla = KavData::DovizCinsiSutunu},
    {.Alan = "DOVIZKURU", .Baslik = u"Döviz Kuru", .Tur = "Float", .Gorunur = false, .Bicim = ",0.0000#;-,0.0000#"},
    {.Alan = "OrjinalBelge", .Baslik = u"Orjinal Belge", .Gorunur = false},
    {.Alan = "Entegre", .Baslik = u"Entegre", .Gorunur = false},
    {.Alan = "GiderKod", .Baslik = u"Gider Hesabı", .Gorunur = false},
    {.Alan = "GelirKod", .Baslik = u"Gelir Hesabı", .Gorunur = false},
    {.Alan = "Banka", .Baslik = u"Banka Kodu", .Gorunur = false},
    {.Alan = "BankaAdi", .Baslik = u"Banka Adı", .Gorunur = false},
    {.Alan = "OzelKod1", .Baslik = u"Özel Kod 1 (Kod)", .Gorunur = false},
    {.Alan = "OzelKod1Adi", .Baslik = u"Özel Kod 1", .Gorunur = false},
    {.Alan = "OzelKod2", .Baslik = u"Özel Kod 2 (Kod)", .Gorunur = false},
    {.Alan = "OzelKod2Adi", .Baslik = u"Özel Kod 2", .Gorunur = false},
    {.Alan = "OzelKod3", .Baslik = u"Özel Kod 3 (Kod)", .Gorunur = false},
    {.Alan = "OzelKod3Adi", .Baslik = u"Özel Kod 3", .Gorunur = false},
    {.Alan = "OzelKod4", .Baslik = u"Özel Kod 4 (Kod)", .Gorunur = false},
    {.Alan = "OzelKod4Adi", .Baslik = u"Özel Kod 4", .Gorunur = false},
    {.Alan = "OzelKod5", .Baslik = u"Özel Kod 5 (Kod)", .Gorunur = false},
    {.Alan = "OzelKod5Adi", .Baslik = u"Özel Kod 5", .Gorunur = false},
    {.Alan = "OzelKod6", .Baslik = u"Özel Kod 6 (Kod)", .Gorunur = false},
    {.Alan = "OzelKod6Adi", .Baslik = u"Özel Kod 6", .Gorunur = false},
    {.Alan = "OzelKod7", .Baslik = u"Özel Kod 7 (Kod)", .Gorunur = false},
    {.Alan = "OzelKod7Adi", .Baslik = u"Özel Kod 7", .Gorunur = false},
    {.Alan = "OzelKod8", .Baslik = u"Özel Kod 8 (Kod)", .Gorunur = false},
    {.Alan = "OzelKod8Adi", .Baslik = u"Özel Kod 8", .Gorunur = false},
    {.Alan = "OzelKod9", .Baslik = u"Özel Kod 9 (Kod)", .Gorunur = false},
    {.Alan = "OzelKod9Adi", .Baslik = u"Özel Kod 9", .Gorunur = false},
    {.Alan = "OzelKod10", .Baslik = u"Özel Kod 10 (Kod)", .Gorunur = false},
    {.Alan = "OzelKod10Adi", .Baslik = u"Özel Kod 10", .Gorunur = false},
};
// clang-format on

fb::Database* Db() {
    return Kitaplik::Oturum().FirmaVeritabani;
}

// Day, month and four-digit year without leading zeros, joined by "/".
QString TarihMetni(const TDateTime& t) {
    return t.isEmpty() ? QString() : t.toQDate().toString(QStringLiteral("d/M/yyyy"));
}

} // namespace

TKasa_Hareketleri::TKasa_Hareketleri(QWidget* parent)
    : TOlcekliFrame(parent), FrameKontrol1(new TFrameKontrol(this)) {
    setObjectName(QStringLiteral("Kasa_Hareketleri"));
    FrameKontrol1->setObjectName(QStringLiteral("FrameKontrol1"));
    FrameKontrol1->Baslik = QStringLiteral("KASA HAREKETLERİ");
    FrameKontrol1->RaporAdi = QStringLiteral("Kasa Hareketleri");
    FrameKontrol1->Komutlar = {fkHazirla, fkYazdir, fkBul};
    FrameKontrol1->YazdirmaAyarlari.OtomatikYazdir = true;

    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(6, 6, 6, 6);
    auto* ust = new QHBoxLayout;
    HesapHareketGridi::HesapGrubu(this, ust, QStringLiteral("Kasa Hesabı "), "aKasa", "aKasaAdi", aKasa,
                                  aKasaAdi);
    HesapHareketGridi::AralikGrubu(this, ust, QStringLiteral("Tarih Aralığı"),
                                   QStringLiteral("aTarihAraligi"), QStringLiteral("aTarih1"),
                                   QStringLiteral("aTarih2"), 0, aTarihAraligi, aTarih1, aTarih2);
    ana->addLayout(ust);

    grKasaHareket = new TcxGridTableView(this);
    grKasaHareket->setObjectName(kOnek);
    grKasaHareket->SetEditing(false);
    MurvaExpress::SutunlariKur(grKasaHareket, kSutunlar, {.Onek = kOnek, .EnAzGenislik = 0});
    grKasaHareket->ColumnByName(kOnek + QStringLiteral("OrjinalBelge"))->OnGetDisplayText =
        [this](TcxGridColumn* c, int Kayit, QString& Metin) {
            const Variant v = grKasaHareket->Value(Kayit, c->Index());
            Metin = v.isNullOrEmpty() ? QString()
                    : v.toInt() == 0  ? QStringLiteral("Yerel Para")
                                      : QStringLiteral("Döviz");
        };
    HesapHareketGridi::BakiyeleriIzle(grKasaHareket, HesapHareketGridi::SutunlariBul(grKasaHareket, kOnek));
    ana->addWidget(grKasaHareket, 1);

    TarihAraligiListesi::TarihAraligiListesiDoldur({aTarihAraligi});
    connect(aTarihAraligi, &TcxCustomEdit::editValueChanged, this,
            [this] { TarihAraligiListesi::TarihAraligiDoldur(aTarihAraligi, aTarih1, aTarih2); });
    for (TcxCustomEdit* e : std::initializer_list<TcxCustomEdit*>{aKasa, aTarih1, aTarih2})
        connect(e, &TcxCustomEdit::editValueChanged, this, [this] { grKasaHareket->SetRecordCount(0); });
    aKasa->OnExit = [this](KodGirisi::TvxKodEdit*) {
        if (aKasa->EditText().trimmed().isEmpty()) {
            KasaKaydi = {};
            aKasaAdi->SetCaption(QString());
            return;
        }
        KodGirisi::KasaKoduKontrolEt(aKasa, aKasaAdi, KasaKaydi);
        Kitaplik::KasaKaydiOku(Variant(aKasa->EditText().trimmed()), 0, KasaKaydi);
    };
    aKasa->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        KodGirisi::KasaKoduListedenSec(aKasa, aKasaAdi, KasaKaydi);
        Kitaplik::KasaKaydiOku(Variant(aKasa->EditText().trimmed()), 0, KasaKaydi);
        aKasa->setFocus();
    };
    grKasaHareket->OnDblClick = [this](TcxGridTableView*) { BelgeyiAc(); };
    grKasaHareket->OnKeyDown = [this](TcxGridTableView*, int Tus, Qt::KeyboardModifiers, bool& Islendi) {
        if (Tus != Qt::Key_Return && Tus != Qt::Key_Enter) return;
        BelgeyiAc();
        Islendi = true;
    };
    EkranEylemi(this, "Act_IslemiAc", QStringLiteral("İşlemi Aç"), QKeySequence(), [this] { BelgeyiAc(); });

    FrameKontrol1->AktifKontrol = aKasa;
    HesapHareketGridi::HesapsizSor(*FrameKontrol1, aKasa,
                                   QStringLiteral("Kasa seçmeden devam etmek istediğinize emin misiniz ?"));
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    FrameKontrol1->OnKomutBul = [this](QObject*) { grKasaHareket->ShowFindPanel(); };
    FrameKontrol1->YazdirmaAyarlari.cxControl = grKasaHareket->Site();
    FrameKontrol1->OnRaporYazdir = [this](QObject*, TFrameRaporYazdirmaTuru) {
        FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor();
        if (!r) return;
        r->Degisken(
            QStringLiteral("TarihAraligi"),
            Variant(TarihMetni(aTarih1->Date()) + QStringLiteral("  ") + TarihMetni(aTarih2->Date())));
        r->Degisken(QStringLiteral("KasaHesabi"), Variant(KasaKaydi.Adi));
        r->Degisken(QStringLiteral("RaporAdi"), Variant(QStringLiteral("KASA HAREKETLERİ")));
    };
    FrameKontrol1->Bildirimler().OnEkranAyarlariDegisti = [this](QObject*) { OzelKodBasliklari(); };
    FrameKontrol1->Bildirimler().OnDonemDegisti = [this](QObject*) {
        TarihAraligiListesi::CalismaYilinaTasi(nullptr, aTarih1, aTarih2);
    };
}

void TKasa_Hareketleri::OzelKodBasliklari() {
    const QStringList basliklar = HesapHareketGridi::OzelKodBasliklari();
    for (int i = 0; i < 10; ++i) {
        const QString& t = basliklar[i];
        if (t.isEmpty()) continue;
        grKasaHareket->ColumnByName(kOnek + QStringLiteral("OzelKod%1").arg(i + 1))
            ->SetCaption(t + QStringLiteral(" (Kod)"));
        grKasaHareket->ColumnByName(kOnek + QStringLiteral("OzelKod%1Adi").arg(i + 1))->SetCaption(t);
    }
}

bool TKasa_Hareketleri::Hazirla() {
    if (!Db()) return false;
    if (!TarihAraliklari::TarihAraligiKontrol(aTarih1->Date(), aTarih2->Date())) return false;
    TSecim s;
    s.Kod = aKasa->EditText().trimmed();
    s.Tarih1 = HesapHareketGridi::Gunu(aTarih1->Date());
    s.Tarih2 = HesapHareketGridi::Gunu(aTarih2->Date());
    HesapHareketGridi::Hazirlarken(grKasaHareket, [&] { Doldur(Hareketler(*Db(), htKasa, s)); });
    return true;
}

void TKasa_Hareketleri::Doldur(const QList<THareketSatiri>& Satirlar) {
    TcxGridTableView* g = grKasaHareket;
    auto c = [g](const char* Ad) { return g->ColumnByName(kOnek + QLatin1String(Ad))->Index(); };
    const HesapHareketGridi::THareketSutunlari ortak =
        HesapHareketGridi::HareketSutunlariniBul(g, kOnek, "DOVIZKURU");
    const int cKasa = c("KasaKodu"), cKasaAdi = c("KasaKoduAdi"), cGider = c("GiderKod"),
              cGelir = c("GelirKod"), cBanka = c("Banka"), cBankaAdi = c("BankaAdi"), cOzel = c("OzelKod1");
    g->BeginUpdate();
    g->SetRecordCount(0);
    g->SetRecordCount(int(Satirlar.size()));
    for (int i = 0; i < Satirlar.size(); ++i) {
        const THareketSatiri& s = Satirlar[i];
        HesapHareketGridi::HareketHucreleriniYaz(g, i, s, ortak);
        if (s.Devir) continue;
        g->SetValue(i, cKasa, Variant(s.KasaKod));
        g->SetValue(i, cKasaAdi, Variant(s.KasaAdi));
        g->SetValue(i, cGider, Variant(s.GelirGiderKod));
        g->SetValue(i, cGelir, Variant(s.GelirKod));
        g->SetValue(i, cBanka, Variant(s.BankaKod));
        g->SetValue(i, cBankaAdi, Variant(s.BankaAdi));
        for (int k = 0; k < 10; ++k) {
            g->SetValue(i, cOzel + 2 * k, Variant(s.OzelKod[k]));
            g->SetValue(i, cOzel + 2 * k + 1, Variant(s.OzelKodAdi[k]));
        }
    }
    g->EndUpdate(); // arranges, which writes the running balances
}

void TKasa_Hareketleri::BelgeyiAc() {
    HesapHareketGridi::SatirBelgesiniAc(grKasaHareket, kOnek);
}

void TKasa_Hareketleri::Ac(const QString& KasaKodu) {
    if (FrameEkrani() && !FrameEkranindaGoster(&FrameSinifi<TKasa_Hareketleri>(), true, true, false)) return;
    aKasa->SetEditValue(Variant(KasaKodu));
    if (aKasa->OnExit) aKasa->OnExit(aKasa);
    FrameKontrol1->Hazirla();
}

TKasa_Hareketleri* Kasa_HareketleriOrnegi() {
    return qobject_cast<TKasa_Hareketleri*>(FrameOrnegi(&FrameSinifi<TKasa_Hareketleri>()));
}
