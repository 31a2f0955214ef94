#include "modules/documents/screens/BelgeListeTabani.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ProgramAyarlari.h"
#include "modules/common/ListeDolduruculari.h"
#include "modules/documents/FaturaTurleri.h"
#include "modules/documents/screens/BelgeAcici.h"
#include "modules/documents/screens/GridVeriYardimcilari.h"
#include "platform/report/DataSets.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/GridYazdir.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <deque>

using namespace MurvaExpress;

TBelgeListeFormu::TBelgeListeFormu(const QString& GridAdi, const QString& Baslik, QWidget* parent)
    : TBazListeFormu(QString(), GridAdi, parent) {
    // A screen of the work area, not a window of its own.
    setWindowFlags(Qt::Widget);
    setObjectName(QString::fromLatin1(metaObject()->className()).mid(1));
    setWindowTitle(Baslik);
    Baglanti()->AnahtarAlan = QStringLiteral("ISLEM_ID");

    auto* hesap = new QGroupBox(QStringLiteral("Hesap Kodu"), this);
    auto* hl = new QVBoxLayout(hesap);
    aCariKodu = new KodGirisi::TvxKodEdit(hesap);
    aCariKodu->setObjectName(QStringLiteral("aCariKodu"));
    aCariUnvani = new TvxLabel(hesap);
    aCariUnvani->setObjectName(QStringLiteral("aCariUnvani"));
    hl->addWidget(aCariKodu);
    hl->addWidget(aCariUnvani);
    UstBolum()->addWidget(hesap);
    aCariKodu->OnExit = [this](KodGirisi::TvxKodEdit*) {
        const QString onceki = CariKaydi.Kodu;
        CariKaydi = Kitaplik::TCariKaydi();
        if (KodGirisi::CariKoduKontrolEt(aCariKodu, aCariUnvani, CariKaydi))
            Kitaplik::CariKaydiOku(aCariKodu->EditText(), 0, CariKaydi);
        if (onceki != CariKaydi.Kodu) GridTemizle();
    };
    aCariKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        if (!KodGirisi::CariKoduListedenSec(aCariKodu, aCariUnvani, CariKaydi)) {
            CariKaydi = Kitaplik::TCariKaydi();
            aCariKodu->SetEditText(QString());
            aCariUnvani->SetCaption(QString());
        }
        GridTemizle();
    };
    fFiltre = new QHBoxLayout;
    UstBolum()->addLayout(fFiltre, 1);

    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->setObjectName(QStringLiteral("FrameKontrol1"));
    FrameKontrol1->OnEkranAyarlariDegisti = [this](QObject*) { OzelKodSutunlariniAyarla(); };
    FrameKontrol1->OnDonemDegisti = [this](QObject*) { CalismaDoneminiUygula(); };
    // The main window's title and command panel come from the component: they run the list's own.
    FrameKontrol1->Baslik = Baslik;
    FrameKontrol1->Komutlar = {fkHazirla, fkYazdir, fkBul};
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { ListeyiHazirla(); };
    FrameKontrol1->OnKomutYazdir = [this](QObject*) { ListeyiYazdir(); };
    FrameKontrol1->OnKomutBul = [this](QObject*) { Bul(); };

    Dugme(QStringLiteral("btnHazirla"), QStringLiteral("&Hazırla"), [this] { ListeyiHazirla(); });
    Dugme(QStringLiteral("btnYazdir"), QStringLiteral("&Yazdır"), [this] { ListeyiYazdir(); });
    Dugme(QStringLiteral("btnBul"), QStringLiteral("&Bul"), [this] { Bul(); });

    // Cancelled documents red with white text.
    Grid()->OnCustomDrawCell = [this](TcxGridTableView* v, TcxGridCellDrawInfo& c, bool&) {
        TcxGridColumn* tur = v->ColumnByName(v->objectName() + QStringLiteral("ISLEM_KODU"));
        if (!tur || c.RecordIndex < 0) return;
        if (v->Value(c.RecordIndex, tur->Index()).toInt() == 66) {
            c.BrushColor = QColor(0xFF, 0, 0);
            c.TextColor = Qt::white;
        }
    };
}

TvxTarihAraligi* TBelgeListeFormu::TarihAraligiEkle(const QString& Baslik, int Donem, bool Kisa) {
    auto* g = new QGroupBox(Baslik, this);
    auto* l = new QVBoxLayout(g);
    auto* t = new TvxTarihAraligi(g);
    TvxTarihAraligiDonemleri d = {tadTumKayitlar,  tadCalisilanAyaKadar, tadBuguneKadar,
                                  tadCalisilanYil, tadOzelTarih,         tadAylar,
                                  tadCalismaDonemi};
    if (!Kisa)
        for (TvxTarihAraligiDonemi e :
             {tadBugun, tadSon7Gun, tadSon15Gun, tadSon30Gun, tadSonUcAy, tadSonAltiAy})
            d = d + TvxTarihAraligiDonemleri{e};
    d = d + TvxTarihAraligiDonemleri{TvxTarihAraligiDonemi(Donem)};
    t->SetDonemler(d);
    t->SetDonem(TvxTarihAraligiDonemi(Donem));
    l->addWidget(t);
    fFiltre->addWidget(g);
    t->OnChange = [this](TvxTarihAraligi*) { GridTemizle(); };
    fTarihAraliklari << t;
    return t;
}

void TBelgeListeFormu::CalismaDoneminiUygula() {
    for (TvxTarihAraligi* t : fTarihAraliklari)
        t->CalismaDoneminiGuncelle();
}

void TBelgeListeFormu::OzelKodSutunlariniAyarla() {
    OzelKodSutunBasliklari(Grid());
}

namespace {

class TGridBasliklari : public OrtakIslemler::ITabloGorunumu {
public:
    explicit TGridBasliklari(TcxGridTableView* G) : fGrid(G) {}
    QString Ad() const override { return fGrid->objectName(); }
    bool SutunBasligiAyarla(const QString& SutunAdi, const QString& Baslik) override {
        TcxGridColumn* c = fGrid->ColumnByName(SutunAdi);
        if (c) c->SetCaption(Baslik);
        return c != nullptr;
    }

private:
    TcxGridTableView* fGrid;
};

} // namespace

void OzelKodSutunBasliklari(TcxGridTableView* Gorunum) {
    if (!Gorunum || !ProgramAyarlari::AyarKaynagi()) return;
    TGridBasliklari g(Gorunum);
    try {
        OrtakIslemler::OzelKodSutunBasliklari(g);
    } catch (const std::exception&) {
        return; // the settings cannot be read yet: the columns keep their captions
    }
    // Lists whose description columns are named after their code column.
    const QString ad = Gorunum->objectName();
    for (int i = 1; i <= 10; ++i) {
        const QString kod = ad + (i == 1 ? QStringLiteral("OZEL_KOD") : QStringLiteral("OZEL_KOD%1").arg(i));
        TcxGridColumn* k = Gorunum->ColumnByName(kod);
        TcxGridColumn* a = Gorunum->ColumnByName(kod + QStringLiteral("_ACIKLAMA"));
        if (k && a) a->SetCaption(k->Caption() + QStringLiteral(" Açıklama"));
    }
}

QCheckBox* TBelgeListeFormu::SecenekEkle(const QString& Ad, const QString& Baslik) {
    auto* c = new QCheckBox(Baslik, this);
    c->setObjectName(Ad);
    fFiltre->addWidget(c);
    return c;
}

QComboBox* TBelgeListeFormu::SecimEkle(const QString& Baslik, const QStringList& Ogeler, int Secili) {
    auto* g = new QGroupBox(Baslik, this);
    auto* l = new QVBoxLayout(g);
    auto* c = new QComboBox(g);
    c->addItems(Ogeler);
    c->setCurrentIndex(Secili);
    l->addWidget(c);
    fFiltre->addWidget(g);
    connect(c, &QComboBox::currentIndexChanged, this, [this] { GridTemizle(); });
    return c;
}

void TBelgeListeFormu::BelgeSutunlari(const std::vector<TBelgeSutunu>& Goster, const QStringList& Diger) {
    std::vector<QByteArray> adlar;
    std::vector<TListeSutunu> s;
    adlar.reserve(Goster.size() + size_t(Diger.size()));
    for (const TBelgeSutunu& g : Goster)
        s.push_back({g.Alan, g.Baslik ? g.Baslik : u"", g.Tur, g.Baslik != nullptr});
    QSet<QString> var;
    for (const TBelgeSutunu& g : Goster)
        var.insert(QString::fromLatin1(g.Alan));
    QList<QString> basliklar;
    for (const QString& d : Diger) {
        if (var.contains(d)) continue;
        var.insert(d);
        adlar.push_back(d.toLatin1());
        basliklar << d;
    }
    // Hidden columns show their own name; the texts stay where they are while more are added.
    static std::deque<std::u16string> metinler;
    static std::deque<QByteArray> kalici;
    for (size_t i = 0; i < adlar.size(); ++i) {
        const QString& ad = basliklar[int(i)];
        const bool para = ad.contains(QStringLiteral("TUTAR")) || ad.contains(QStringLiteral("TOPLAM")) ||
                          ad.startsWith(QStringLiteral("ORJINAL_")) || ad == QStringLiteral("BORC") ||
                          ad == QStringLiteral("ALACAK");
        const bool tarih = ad.contains(QStringLiteral("TARIH")) || ad == QStringLiteral("VADE");
        metinler.push_back(ad.toStdU16String());
        kalici.push_back(adlar[i]);
        s.push_back({kalici.back().constData(), metinler.back().c_str(),
                     para ? "Currency" : (tarih ? "DateTime" : "String"), false});
    }
    SutunlariKur(s);
    for (const TBelgeSutunu& g : Goster)
        if (g.Etiket) Etiketle({QString::fromLatin1(g.Alan)}, g.Etiket);
    TBelgeListeFormu::OzelKodSutunlariniAyarla();
}

void TBelgeListeFormu::Etiketle(const QStringList& Alanlar, int Etiket) {
    for (const QString& a : Alanlar)
        if (TcxGridColumn* c = Grid()->ColumnByName(Grid()->objectName() + a)) c->Tag = Etiket;
}

void TBelgeListeFormu::DovizSutunu(const QString& Alan) {
    if (TcxGridColumn* c = Grid()->ColumnByName(Grid()->objectName() + Alan)) {
        c->OnGetDisplayText = [](TcxGridColumn*, int, QString& Metin) {
            bool ok = false;
            const int k = Metin.toInt(&ok);
            if (ok) Metin = DovizKoduMetni(k);
        };
    }
}

void TBelgeListeFormu::TurSutunu(const QString& Alan) {
    if (TcxGridColumn* c = Grid()->ColumnByName(Grid()->objectName() + Alan)) {
        c->OnGetDisplayText = [](TcxGridColumn*, int, QString& Metin) {
            bool ok = false;
            const int k = Metin.toInt(&ok);
            if (ok && k >= 0 && k <= 255) Metin = IslemKoduMetni(TIslemKodlari(k));
        };
    }
}

bool TBelgeListeFormu::ListeyiHazirla() {
    if ((!Sorgu && !Satirlar) || !Kitaplik::Oturum().FirmaVeritabani) return false;
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Hazırlanıyor..."), false);
    // The focused row is found again by the link's key (the document id on the document lists).
    const Variant anahtar = OdakKaydi() >= 0 ? OdakDegeri(Baglanti()->AnahtarAlan) : Variant::null();
    const int odak = anahtar.isNullOrEmpty() ? 0 : anahtar.toInt();
    if (Satirlar) {
        std::vector<BelgeListeleri::TSatir> satirlar;
        try {
            satirlar = Satirlar();
        } catch (const std::exception&) {
            Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
            throw;
        }
        TcxGridTableView* g = Grid();
        const QString on = g->objectName();
        std::vector<std::pair<int, QString>> sutunlar;
        for (int i = 0; i < g->ColumnCount(); ++i)
            sutunlar.emplace_back(g->Columns(i)->Index(), g->Columns(i)->Name().mid(on.size()));
        g->BeginUpdate();
        g->SetRecordCount(0);
        for (const auto& r : satirlar) {
            const int k = g->AppendRecord();
            for (const auto& [i, ad] : sutunlar) {
                const auto it = r.constFind(ad);
                if (it != r.constEnd()) g->SetValue(k, i, *it);
            }
        }
        g->EndUpdate();
        if (odak > 0) KaydaGit(odak);
        if (g->RecordCount() == 0) aCariKodu->setFocus();
        Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
        return true;
    }
    const BelgeListeleri::TListeSorgusu s = Sorgu();
    QStringList sql = s.SQL;
    // Only the columns in use are fetched from the wide views.
    GridVeriYardimcilari::GridSorgusuOlustur(Grid(), sql);
    TvxVeriBaglantisi* b = Baglanti();
    b->AciksaKapat();
    b->SetSerbestSQL(true);
    b->SetSQL(sql);
    for (const auto& [ad, deger] : s.Parametreler)
        b->Parametre(ad)->SetAsVariant(deger);
    bool sonuc = false;
    try {
        sonuc = Hazirla();
    } catch (const std::exception& e) {
        Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
        throw;
    }
    if (odak > 0) KaydaGit(odak);
    if (Grid()->RecordCount() == 0) aCariKodu->setFocus();
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
    return sonuc;
}

QString TBelgeListeFormu::AralikMetni(TDateTime Bas, TDateTime Son) {
    auto metin = [](TDateTime t) {
        return t.isEmpty() ? QString() : t.toQDate().toString(QStringLiteral("dd.MM.yyyy"));
    };
    return metin(Bas) + QStringLiteral("  ") + metin(Son);
}

std::unique_ptr<GridYazdir::TcxGridFrPrinter> TBelgeListeFormu::ListeyiYazdir(bool Onizle) {
    auto yazici = std::make_unique<GridYazdir::TcxGridFrPrinter>();
    yazici->fView = Grid();
    yazici->fRaporBasligi = windowTitle();
    yazici->fSecenekler = {GridYazdir::gysRaporBasligi, GridYazdir::gysSayfaNumarasi,
                           GridYazdir::gysSistemTarihi};
    yazici->Hazirla();
    report::Variables& d = yazici->Report()->variables();
    d.setValue(QStringLiteral("CariUnvani"), aCariUnvani->Caption());
    d.setValue(QStringLiteral("RaporAdi"), windowTitle());
    if (RaporDegiskenleri)
        for (const auto& [ad, deger] : RaporDegiskenleri())
            d.setValue(ad, deger);
    yazici->Report()->prepare();
    if (Onizle) {
        QDialog onizleme(this);
        onizleme.setWindowTitle(windowTitle());
        auto* p = new report::PreviewWidget(&onizleme);
        p->setReport(yazici->Report()->prepared());
        (new QVBoxLayout(&onizleme))->addWidget(p);
        onizleme.resize(900, 700);
        onizleme.exec();
    }
    return yazici;
}

void TBelgeListeFormu::TasarimYazdir(const QString& Tasarim, const QString& Baslik,
                                     const QStringList& Alanlar, std::vector<std::vector<QVariant>> Kayitlar,
                                     const QList<std::pair<QString, QString>>& Degiskenler) {
    report::UserDataSet veri;
    veri.Name = veri.UserName = QStringLiteral("frxVeri");
    veri.Fields = Alanlar;
    veri.RangeEnd = report::reCount;
    veri.RangeEndCount = int(Kayitlar.size());
    veri.OnGetValue = [&](const QString& Alan, int Kayit) {
        const int i = int(Alanlar.indexOf(Alan));
        return Kayit >= 0 && Kayit < int(Kayitlar.size()) && i >= 0 ? Kayitlar[size_t(Kayit)][size_t(i)]
                                                                    : QVariant();
    };
    // The print is made before this returns; the rows live as long as it.
    FrxPreview::RaporYazdir(
        [&] {
            if (FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor()) {
                r->DataSetBagla(&veri, QStringLiteral("MasterData1"));
                for (const auto& [ad, deger] : Degiskenler)
                    r->Degisken(ad, Variant(deger));
            }
        },
        FrxPreview::rptProgram, Tasarim, Baslik);
}

void TBelgeListeFormu::OtomatikHazirla() {
    Variant v;
    try {
        ProgramAyarlari::AyarDegeriOku(117, v);
    } catch (const std::exception&) {
        return; // no settings yet: nothing is prepared
    }
    if (!v.isNullOrEmpty() && v.toBool()) ListeyiHazirla();
}

void TBelgeListeFormu::Bul() {
    Grid()->ShowFindPanel();
}

void TBelgeListeFormu::GridTemizle() {
    Grid()->SetRecordCount(0);
}

bool TBelgeListeFormu::BelgeYetkisi(YetkiKontrol::TYetkiTuru Yetki, int IslemKodu) {
    for (int t = 0; t < FaturaTurleri::FaturaFrameTipiSayisi; ++t) {
        const auto bilgi = FaturaTurleri::BelgeTuruBilgileri(FaturaTurleri::TFaturaFrameTipi(t));
        if (bilgi.IslemTurKodu != IslemKodu) continue;
        return !YetkiKontrol::KomutYetkisiKontrolEt(
            Yetki, FaturaTurleri::HakEkranAdi(FaturaTurleri::TFaturaFrameTipi(t)), true);
    }
    return !YetkiKontrol::KomutYetkisiKontrolEt(Yetki, QStringLiteral("TBazIslemListe"), true);
}

int TBelgeListeFormu::OdakTuru() const {
    const int k = OdakDegeri(QStringLiteral("ISLEM_KODU")).toInt();
    return k == 66 ? OdakDegeri(QStringLiteral("ISLEM_KODU2")).toInt() : k;
}

QList<Variant> TBelgeListeFormu::SeciliDegerler(const QString& Alan) const {
    QList<Variant> r;
    TcxGridColumn* c = Grid()->ColumnByName(Grid()->objectName() + Alan);
    if (!c) return r;
    for (int i = 0; i < Grid()->SelectedRecordCount(); ++i)
        r << Grid()->Value(Grid()->SelectedRecordIndex(i), c->Index());
    if (r.isEmpty() && OdakKaydi() >= 0) r << Grid()->Value(OdakKaydi(), c->Index());
    return r;
}

int TBelgeListeFormu::AcmaTabloKodu() const {
    if (OdakTuru() != 55) return 0;
    const std::pair<const char*, int> kodlar[] = {
        {"CARI_KOD", 1}, {"KOD", 3}, {"BANKA_KOD", 5}, {"KASA_KOD", 2}};
    for (const auto& [alan, kod] : kodlar)
        if (!OdakDegeri(QString::fromLatin1(alan)).toString().trimmed().isEmpty()) return kod;
    return -1;
}

void TBelgeListeFormu::changeEvent(QEvent* e) {
    TBazListeFormu::changeEvent(e);
    // A list titled by its kind after it was made shows that title in the main window too.
    if (e->type() == QEvent::WindowTitleChange && FrameKontrol1) FrameKontrol1->Baslik = windowTitle();
}

void TBelgeListeFormu::EkranAdiniVer(const QString& Ad) {
    setObjectName(Ad.mid(1));
    EkranAdiVer(this, Ad);
}

int TBelgeListeFormu::OdakBelgeID() const {
    const Variant v = OdakDegeri(QStringLiteral("ISLEM_ID"));
    return v.isNullOrEmpty() ? 0 : v.toInt();
}

void TBelgeListeFormu::SatirAcildi() {
    const int id = OdakBelgeID();
    if (id < 1) return;
    const int tablo = AcmaTabloKodu();
    if (tablo < 0) return;
    BelgeAcici::SatirBelgesiniAc(id, OdakTuru(), Grid(), tablo);
}
