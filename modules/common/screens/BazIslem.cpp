/*
 * Backs a voucher entry form: it moves header details between a side panel and a header record,
 * and saves, copies, opens, deletes and prints vouchers. The table kSatirlar ties panel rows to
 * header and line fields, so building, reading and filling the panel follow the same list.
 * IslemYap does the form's share of new, save and open, while TFisKaydi holds the document chain
 * that writes and deletes. A descendant calls Ayarla once its fields exist. IslemID is -1 for a
 * new voucher, and fHesaplaniyor is up while the form is emptied or filled by code.
 */
#include "modules/common/screens/BazIslem.h"
#include "modules/common/KayitliBelge.h"
#include "modules/documents/BelgeEkranlariArayuzu.h"

#include "core/db/KitaplikSorgu.h"
#include "core/db/VeriKatmani.h"
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/KitaplikOturumAyarlari.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/lib/ui/KitaplikUyarilar.h"
#include "core/schema/SayacServisi.h"
#include "modules/common/LogYazici.h"
#include "modules/common/Ortak.h"
#include "modules/documents/Ajanda.h"
#include "modules/documents/BelgeBaslikVerileri.h"
#include "modules/documents/BelgeGezinme.h"
#include "modules/documents/BelgeRaporVerileri.h"
#include "modules/documents/RaporAcicilari.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/os/SettingsStore.h"
#include "platform/ui/EditBase.h"
#include "platform/ui/VerticalGrid.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KartServisleri.h"
#include "ui/framework/MurvaExpressEditors.h"

#include <QAction>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace OrtakIslemler {

using namespace MurvaExpress;

namespace {

// Gives the settings source only while it is open. AyarMetni turns a null from here into an empty
// text, which its callers read as not set.
ProgramAyarlari::TAyarKaynagi* Ayarlar() {
    ProgramAyarlari::TAyarKaynagi* a = ProgramAyarlari::AyarKaynagi();
    return a && a->Acik() ? a : nullptr;
}

// The text is trimmed but compared exactly: "Evet" with spaces around it counts as yes, while
// "evet", an empty setting or a closed source counts as no.
bool AyarEvet(const char* Sutun) {
    return AyarMetni(Sutun) == QLatin1String("Evet");
}

// A row of the side panel and the header column it holds (a text cut to its column's length; the
// reminder and the "Entegre" choice are read apart).
struct TPanelSatiri {
    // The key PanelSatiri finds the row by, so it has to be unique in the table.
    const char* Ad;
    const char16_t* Baslik;
    // The editor type, passed to the grid as text. It has to agree with the kind of member the row
    // points to: DateTime with Tarih, Currency with Tutar, Integer with Sayi.
    const char* Tur;
    // An index into kKategoriler, 0 to 3, used by PaneliKur to pick the parent row.
    int Kategori;
    // A row sets at most one of Metin, Tarih, Tutar and Sayi; the copying loops skip the null
    // ones. Hatirlat and Entegre set none.
    QString TIslemListesiKaydi::*Metin = nullptr;
    // The most characters kept when the panel is read; 0 keeps the whole text, as for Plasiyer.
    int Uzunluk = 0;
    TDateTime TIslemListesiKaydi::*Tarih = nullptr;
    Currency TIslemListesiKaydi::*Tutar = nullptr;
    int TIslemListesiKaydi::*Sayi = nullptr;
    // The line column that repeats the header's value (IslemlerSabitleriEkle).
    QString TIslemKaydi::*SatirMetni = nullptr;
    // A line pointer needs the header pointer of the same kind in the same row, because
    // IslemlerSabitleriEkle reads the header member whenever the line member is set.
    TDateTime TIslemKaydi::*SatirTarihi = nullptr;
    Currency TIslemKaydi::*SatirTutari = nullptr;
};

// The order is the meaning of Kategori in kSatirlar. PaneliKur works with exactly four, so a new
// category needs its array and loop enlarged too.
const char16_t* const kKategoriler[] = {u"Detaylar", u"İthalat / İhracat", u"Özel Kodlar", u"Diğer Alanlar"};

using B = TIslemListesiKaydi;
using S = TIslemKaydi;
// clang-format off
const TPanelSatiri kSatirlar[] = {
    {.Ad = "Hatirlat", .Baslik = u"Hatırlat", .Tur = "String", .Kategori = 0},
    {.Ad = "Entegre", .Baslik = u"Entegre", .Tur = "String", .Kategori = 0},
    {.Ad = "DepoKodu", .Baslik = u"Depo Kodu", .Tur = "String", .Kategori = 0, .Metin = &B::DEPO_KOD, .Uzunluk = 30},
    {.Ad = "Plasiyer", .Baslik = u"Plasiyer", .Tur = "String", .Kategori = 0, .Metin = &B::PLASIYER_KODU},
    {.Ad = "IthalatKodu", .Baslik = u"İthalat Kodu", .Tur = "String", .Kategori = 1, .Metin = &B::ITHALATDOSYA, .Uzunluk = 30, .SatirMetni = &S::ITHALATDOSYA},
    {.Ad = "IhracatKodu", .Baslik = u"İhracat Kodu", .Tur = "String", .Kategori = 1, .Metin = &B::IHRACATDOSYA, .Uzunluk = 30, .SatirMetni = &S::IHRACATDOSYA},
    {.Ad = "GumrukBNo", .Baslik = u"Gümrük B.No.", .Tur = "String", .Kategori = 1, .Metin = &B::GUMRUKBEYANNO, .Uzunluk = 40},
    {.Ad = "OzelKod1", .Baslik = u"Özel Kod 1", .Tur = "String", .Kategori = 2, .Metin = &B::OZEL_KOD, .Uzunluk = 30, .SatirMetni = &S::OZEL_KOD},
    {.Ad = "OzelKod2", .Baslik = u"Özel Kod 2", .Tur = "String", .Kategori = 2, .Metin = &B::OZEL_KOD2, .Uzunluk = 30, .SatirMetni = &S::OZEL_KOD2},
    {.Ad = "OzelKod3", .Baslik = u"Özel Kod 3", .Tur = "String", .Kategori = 2, .Metin = &B::OZEL_KOD3, .Uzunluk = 30, .SatirMetni = &S::OZEL_KOD3},
    {.Ad = "OzelKod4", .Baslik = u"Özel Kod 4", .Tur = "String", .Kategori = 2, .Metin = &B::OZEL_KOD4, .Uzunluk = 30, .SatirMetni = &S::OZEL_KOD4},
    {.Ad = "OzelKod5", .Baslik = u"Özel Kod 5", .Tur = "String", .Kategori = 2, .Metin = &B::OZEL_KOD5, .Uzunluk = 30, .SatirMetni = &S::OZEL_KOD5},
    {.Ad = "OzelKod6", .Baslik = u"Özel Kod 6", .Tur = "String", .Kategori = 2, .Metin = &B::OZEL_KOD6, .Uzunluk = 30, .SatirMetni = &S::OZEL_KOD6},
    {.Ad = "OzelKod7", .Baslik = u"Özel Kod 7", .Tur = "String", .Kategori = 2, .Metin = &B::OZEL_KOD7, .Uzunluk = 30, .SatirMetni = &S::OZEL_KOD7},
    {.Ad = "OzelKod8", .Baslik = u"Özel Kod 8", .Tur = "String", .Kategori = 2, .Metin = &B::OZEL_KOD8, .Uzunluk = 30, .SatirMetni = &S::OZEL_KOD8},
    {.Ad = "OzelKod9", .Baslik = u"Özel Kod 9", .Tur = "String", .Kategori = 2, .Metin = &B::OZEL_KOD9, .Uzunluk = 30, .SatirMetni = &S::OZEL_KOD9},
    {.Ad = "OzelKod10", .Baslik = u"Özel Kod 10", .Tur = "String", .Kategori = 2, .Metin = &B::OZEL_KOD10, .Uzunluk = 30, .SatirMetni = &S::OZEL_KOD10},
    {.Ad = "OzelTarih1", .Baslik = u"Özel Tarih 1", .Tur = "DateTime", .Kategori = 2, .Tarih = &B::OZELTARIH1, .SatirTarihi = &S::OZELTARIH1},
    {.Ad = "OzelTarih2", .Baslik = u"Özel Tarih 2", .Tur = "DateTime", .Kategori = 2, .Tarih = &B::OZELTARIH2, .SatirTarihi = &S::OZELTARIH2},
    {.Ad = "OzelTarih3", .Baslik = u"Özel Tarih 3", .Tur = "DateTime", .Kategori = 2, .Tarih = &B::OZELTARIH3, .SatirTarihi = &S::OZELTARIH3},
    {.Ad = "OzelTutar1", .Baslik = u"Özel Tutar 1", .Tur = "Currency", .Kategori = 2, .Tutar = &B::OZELTUTAR1, .SatirTutari = &S::OZELTUTAR1},
    {.Ad = "OzelTutar2", .Baslik = u"Özel Tutar 2", .Tur = "Currency", .Kategori = 2, .Tutar = &B::OZELTUTAR2, .SatirTutari = &S::OZELTUTAR2},
    {.Ad = "OzelTutar3", .Baslik = u"Özel Tutar 3", .Tur = "Currency", .Kategori = 2, .Tutar = &B::OZELTUTAR3, .SatirTutari = &S::OZELTUTAR3},
    {.Ad = "Kontrol", .Baslik = u"Kontrol", .Tur = "Integer", .Kategori = 3, .Sayi = &B::ONAY_KONTROL},
    {.Ad = "TakipKodu", .Baslik = u"Takip Kodu", .Tur = "String", .Kategori = 3, .Metin = &B::TAKIP_KODU, .Uzunluk = 30, .SatirMetni = &S::TAKIP_KODU},
    {.Ad = "IslemTarihi", .Baslik = u"İşlem Tarihi", .Tur = "DateTime", .Kategori = 3, .Tarih = &B::TARIH_ISLEM, .SatirTarihi = &S::TARIH_ISLEM},
};
// clang-format on

Variant TarihHucresi(TDateTime t) {
    // An empty date goes to the panel as null, so the cell stays blank instead of holding a date
    // value.
    return t.isEmpty() ? Variant::null() : Variant(t);
}

} // namespace

QString AyarMetni(const char* Sutun) {
    ProgramAyarlari::TAyarKaynagi* a = Ayarlar();
    return a ? Donusumler::VarMetin(a->AlanDegeri(QString::fromLatin1(Sutun))).trimmed() : QString();
}

// A value that cannot be read as a date becomes an empty date. The exception ends here, so one bad
// cell does not stop PaneliBaslikaYaz halfway through the header.
TDateTime TarihDegeri(const Variant& v) {
    try {
        return Donusumler::VarTarihGuvenli(v);
    } catch (const std::exception&) {
        return TDateTime();
    }
}

// Without a connected management database the code itself comes back, so the label still tells who
// saved the voucher.
QString KullaniciAdiSoyadi(const QString& KullaniciKodu) {
    fb::Database* db = Kitaplik::Oturum().YonetimVeritabani;
    if (KullaniciKodu.isEmpty() || !db || !db->Connected()) return KullaniciKodu;
    return BelgeBaslikVerileri::KullaniciAdiSoyadi(*db, KullaniciKodu);
}

QString YardimVideolariAnahtari() {
    return Kitaplik::OturumAyarlariAnahtari() + QStringLiteral("\\Yardım Videoları");
}

TBazIslem::TBazIslem(QWidget* parent)
    : TBazKartFormu(QStringLiteral("ISLEMLISTE"), QStringLiteral("ISLEM_ID"), parent) {
    // The voucher is more than one row: the chain stores it, not the card's link, and the form
    // component's change check is off (the voucher asks its own questions).
    FormKontrol()->VeriBaglantisi = nullptr;
    FormKontrol()->EkranDegisiklikKontrolu = false;
    PaneliKur();
    for (auto [komut, baslik] : {std::pair{kkKayit, u"Kaydet"},
                                 {kkFarkliKayit, u"Çoğalt"},
                                 {kkSil, u"Sil"},
                                 {kkYazdir, u"Yazdır"},
                                 {kkYeni, u"Yeni"}})
        KomutDugmesi(komut, QString::fromUtf16(baslik));
    DurumCubugunuGoster(true);
    auto* yevmiye = new QPushButton(QStringLiteral("Yevmiye"), this);
    yevmiye->setObjectName(QStringLiteral("btnYevmiye"));
    // In a dialog, Qt can let Enter press an auto-default button; this keeps Enter in a field from
    // opening the journal.
    yevmiye->setAutoDefault(false);
    connect(yevmiye, &QPushButton::clicked, this, [this] {
        // The id is read at the click, so the check and the journal window concern the voucher
        // then on the screen. When the check fails nothing opens.
        if (!KayitliBelge::Kayitli(IslemID, KayitliBelge::biYevmiye, Kitaplik::mrDikkat1)) return;
        YevmiyeGosterimi().YevmiyeKaydiGoster(IslemID);
    });
    // If the status bar is missing or its layout is no QHBoxLayout, the button is in no layout and
    // stays a plain child of the form.
    if (auto* bar = findChild<QWidget*>(QStringLiteral("pnlDurum")))
        if (auto* h = qobject_cast<QHBoxLayout*>(bar->layout())) h->insertWidget(2, yevmiye);

    auto* video = new QAction(QStringLiteral("Yardım Videosu"), this);
    video->setObjectName(QStringLiteral("actVideo"));
    connect(video, &QAction::triggered, this, &TBazIslem::YardimVideosuAc);
    addAction(video);
    Menu()->addAction(video);

    // The print's own data sets: the header through the view, and the lines.
    BelgeBaslikVerileri::RaporVeriKumeleriniEkle(fBaski);
}

TBazIslem::~TBazIslem() = default;

void TBazIslem::PaneliKur() {
    fPanel = new TcxVerticalGrid(this);
    fPanel->setObjectName(QStringLiteral("DetayPaneli"));
    fPanel->SetHeaderWidth(130);
    // Filled before the editor rows, because adding a row needs its parent category.
    TcxVerticalGridRow* kategoriler[4];
    for (int i = 0; i < 4; ++i)
        kategoriler[i] =
            fPanel->AddCategory(QStringLiteral("k%1").arg(i), QString::fromUtf16(kKategoriler[i]));
    for (const TPanelSatiri& s : kSatirlar)
        fPanel->AddEditorRow(QString::fromLatin1(s.Ad), QString::fromUtf16(s.Baslik),
                             QString::fromLatin1(s.Tur), kategoriler[s.Kategori]);
    auto* sag = new QVBoxLayout;
    sag->addWidget(fPanel, 1);
    for (int i = 0; i < 3; ++i) {
        auto* m = new TvxMemo(this);
        m->setObjectName(QStringLiteral("aNot%1").arg(i + 1));
        m->setMaximumHeight(60);
        sag->addWidget(new QLabel(QStringLiteral("Not %1").arg(i + 1), this));
        sag->addWidget(m);
        // The position pairs the memo with its header field: fNotlar[0] with NOT1, up to
        // fNotlar[2] with NOT3.
        fNotlar[i] = m;
    }
    auto* ana = qobject_cast<QVBoxLayout*>(layout());
    auto* satir = new QHBoxLayout;
    // The fields stay inside the card's scrolling area; the panel goes beside that area.
    QWidget* alanlar = ana->count() > 0 && ana->itemAt(0)->widget() ? ana->itemAt(0)->widget() : Layout();
    // The field area leaves the vertical layout before it joins the horizontal one. The new row
    // then takes index 0 with the stretch, so whatever the layout held below the fields stays
    // below them.
    ana->removeWidget(alanlar);
    satir->addWidget(alanlar, 1);
    satir->addLayout(sag);
    ana->insertLayout(0, satir, 1);

    auto* gizle = new QAction(QStringLiteral("Detayları Gizle"), this);
    gizle->setObjectName(QStringLiteral("actDetaylar"));
    gizle->setShortcut(QKeySequence(Qt::Key_F11));
    connect(gizle, &QAction::triggered, this, [this, gizle] {
        const bool goster = !fPanel->isVisible();
        fPanel->setVisible(goster);
        // The text names what the next press will do, so it is the opposite of the present state.
        gizle->setText(goster ? QStringLiteral("Detayları Gizle") : QStringLiteral("Detayları Göster"));
    });
    addAction(gizle);
    Menu()->addAction(gizle);
    // Comes last because it looks rows up by name and sets their visibility, which needs the whole
    // panel built.
    EkranAyarlariDegisti();
}

// Names written out in this class have to match Ad in kSatirlar, since the callers use the
// returned row directly. Renaming a row means changing both.
TcxVerticalGridRow* TBazIslem::PanelSatiri(const QString& Ad) const {
    return fPanel->RowByName(Ad);
}

// The four editors may be null: the places that read them then use an empty text, an empty date or
// a zero amount.
void TBazIslem::Ayarla(TIslemKodlari Kodu, const QString& Baslik, const QString& AciklamaOnEki_,
                       const QString& RaporAdi_, TcxCustomEdit* Tarih, TcxCustomEdit* Tutar,
                       TcxCustomEdit* BelgeNo, TcxCustomEdit* Aciklama) {
    IslemKodu = Kodu;
    // The title is more than a caption: the report gets it as its RaporAdi variable and as the
    // preview title, and the help video's address is looked up under it.
    setWindowTitle(Baslik);
    FormKontrol()->SetKayitGunluguIslemCinsi(Baslik);
    AciklamaOnEki = AciklamaOnEki_;
    RaporAdi = RaporAdi_;
    IslemTarihAlani = Tarih;
    IslemTutarAlani = Tutar;
    IslemBelgeNoAlani = BelgeNo;
    IslemAciklamaAlani = Aciklama;
    // The descendant is complete now: it is set up once and starts on a new voucher. What its
    // constructor put in its own fields (a movement kind's first choice) is no change of the user's.
    FormKontrol()->DegistirildiAyarla(false);
    // Nobody reads the answer here. The changed flag was just lowered, so bitYeni has no reason to
    // ask about unsaved values, and bitAyarla does nothing in this class.
    bool onay = true;
    IslemYap(bitAyarla, onay, nullptr);
    IslemYap(bitYeni, onay, nullptr);
    Yuklendi(true);
}

TFisKaydi::TFisKaydi() = default;
TFisKaydi::~TFisKaydi() = default;

// Builds the chain at first use and again when the main database is another object. A reference
// taken earlier is no longer valid after such a rebuild, so callers fetch it anew for each
// operation.
TBelgeZinciri& TFisKaydi::Zincir() {
    fb::Database& db = Kitaplik::Ic::AnaVeritabaniGerekli();
    if (!fZincir || fDb != &db) {
        // The chain goes first because it was built on the counter service that the next line
        // replaces. Should a constructor throw, fZincir stays null and the next call builds again.
        fZincir.reset();
        fSayac = std::make_unique<SayacServisi::TSayacServisi>(&db);
        fZincir = std::make_unique<TBelgeZinciri>(db, *fSayac);
        fDb = &db;
    }
    return *fZincir;
}

int TFisKaydi::Kaydet(const std::function<int(TBelgeZinciri&)>& Yaz) {
    // Fetched before the busy sign goes up: a missing database fails here with no sign to take
    // down, and the call also sets fDb, which the journal check below needs.
    TBelgeZinciri& zincir = Zincir();
    KayitEdiliyorGoster();
    int id = 0;
    try {
        id = Yaz(zincir);
    } catch (...) {
        // Nothing was stored: the busy sign goes, the screen keeps what was typed.
        Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
        throw;
    }
    // Reached only when Yaz has returned, so the journal check works with the id of a stored
    // voucher.
    YevmiyeKontrol(*fDb, id);
    return id;
}

void TFisKaydi::Sil(int IslemID, const QString& LogAciklama) {
    TBelgeZinciri& zincir = Zincir();
    SiliniyorGoster();
    try {
        zincir.BelgeyiSil(IslemID, LogAciklama);
    } catch (...) {
        Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
        throw;
    }
    // A deleted voucher reminds of nothing.
    AjandaKaydiniSil(*fDb, IslemID, akBelge);
}

TBelgeZinciri& TBazIslem::Zincir() {
    return fKayit.Zincir();
}

// ---- the steps -------------------------------------------------------------------------------------

void TBazIslem::IslemYap(TBazIslemTipi Tip, bool& Onay, TBelgeKaydi* Belge) {
    // Onay is written only to refuse, so callers start it at true. Save and open need a Belge and
    // do nothing without one; the other steps ignore it.
    switch (Tip) {
    case bitAyarla:
        break;
    case bitYeni: {
        // Asked only for a voucher not yet stored, and not while fHesaplaniyor is up. Ac and
        // SilIsi raise that flag, so they can empty the form without a further question.
        if (IslemID < 1 && !fHesaplaniyor && FormKontrol()->Degistirildi() &&
            !Kitaplik::KayitsizDegisiklikSor()) {
            Onay = false;
            return;
        }
        // The earlier value is put back, not simply false: Ac runs this step with the flag already
        // up and still has the voucher to fill in afterwards.
        const bool eski = fHesaplaniyor;
        fHesaplaniyor = true;
        FormKontrol()->AlanlariBosalt();
        // Runs over the grid's rows instead of the table's member pointers, so Hatirlat and
        // Entegre, which have no pointer, are emptied as well.
        for (int i = 0; i < fPanel->RowCount(); ++i)
            if (!fPanel->Rows(i)->IsCategory()) fPanel->Rows(i)->SetValue(Variant::null());
        IslemID = -1;
        // These starting values have to follow the clearing above, which would wipe them.
        PanelSatiri(QStringLiteral("Entegre"))->SetValue(Variant(QStringLiteral("E")));
        PanelSatiri(QStringLiteral("Kontrol"))->SetValue(Variant(0));
        PanelSatiri(QStringLiteral("IslemTarihi"))->SetValue(Variant(DateTimeUtils::Date()));
        YazdirilanEtiketi()->setText(QStringLiteral("Yazdırılmadı"));
        KaydedenEtiketi()->setText(QStringLiteral("Kaydedilmedi"));
        KayitNoEtiketi()->setText(QStringLiteral("Kayıt No: "));
        fHesaplaniyor = eski;
        // Lowered after the filling, so that the starting values do not count as changes made by
        // the user.
        FormKontrol()->DegistirildiAyarla(false);
        break;
    }
    case bitKayit:
    case bitFarkliKayit:
        // Save and copy are alike here. What sets them apart, the id 0 and the Kopya mark, is put
        // into Belge by Kaydet beforehand.
        if (!Belge) return;
        KaydedenEtiketi()->setText(QStringLiteral("Kaydeden : ") + (MurvaDB::AktifKullanici
                                                                        ? MurvaDB::AktifKullanici->AdiSoyadi
                                                                        : QString()));
        PaneliBaslikaYaz(Belge->Baslik);
        break;
    case bitAc:
        if (!Belge) return;
        BasliktanPaneleYaz(Belge->Baslik);
        break;
    }
}

// Writes the fields named in the table plus the reminder, the notes and ENTEGRE_EDILSIN. Other
// header fields, such as the ISLEM_KODU and ISLEM_ID set by Kaydet, keep their values.
void TBazIslem::PaneliBaslikaYaz(TIslemListesiKaydi& b) const {
    for (const TPanelSatiri& s : kSatirlar) {
        const Variant v = PanelSatiri(QString::fromLatin1(s.Ad))->Value();
        if (s.Metin) {
            const QString m = Donusumler::VarMetin(v);
            // With Uzunluk 30 a text of 35 characters loses its last 5 here.
            b.*s.Metin = s.Uzunluk > 0 ? m.left(s.Uzunluk) : m;
        }
        if (s.Tarih) b.*s.Tarih = TarihDegeri(v);
        if (s.Tutar) b.*s.Tutar = Donusumler::VarParaDef(v);
        if (s.Sayi) b.*s.Sayi = Donusumler::VarTamsayiDef(v);
    }
    // The reminder has no separate yes/no cell: a text in the row switches it on, and the first 30
    // characters of that text are stored as its time.
    const QString hatirlat = Donusumler::VarMetin(PanelSatiri(QStringLiteral("Hatirlat"))->Value());
    b.HATIRLATMA = !hatirlat.isEmpty();
    b.HATIRLATMA_ZAMANI = hatirlat.left(30);
    b.NOT1 = fNotlar[0]->EditText();
    b.NOT2 = fNotlar[1]->EditText();
    b.NOT3 = fNotlar[2]->EditText();
    // Only an exact "H" is kept; an emptied cell or another text is stored as "E".
    // BasliktanPaneleYaz applies the same rule when showing it.
    b.ENTEGRE_EDILSIN =
        Donusumler::VarMetin(PanelSatiri(QStringLiteral("Entegre"))->Value()) == QLatin1String("H")
            ? QStringLiteral("H")
            : QStringLiteral("E");
}

// The reverse of PaneliBaslikaYaz. A field added to one by hand, outside the table, has to be
// added to the other, or it is lost when a voucher is opened and saved again.
void TBazIslem::BasliktanPaneleYaz(const TIslemListesiKaydi& b) {
    IslemID = b.ISLEM_ID;
    for (const TPanelSatiri& s : kSatirlar) {
        TcxVerticalGridRow* r = PanelSatiri(QString::fromLatin1(s.Ad));
        if (s.Metin) r->SetValue(Variant(b.*s.Metin));
        if (s.Tarih) r->SetValue(TarihHucresi(b.*s.Tarih));
        if (s.Tutar) r->SetValue(Variant(b.*s.Tutar));
        if (s.Sayi) r->SetValue(Variant(b.*s.Sayi));
    }
    // With HATIRLATMA off the cell is emptied even if a time is stored, because a text left there
    // would switch the reminder on at the next save.
    PanelSatiri(QStringLiteral("Hatirlat"))
        ->SetValue(b.HATIRLATMA ? Variant(b.HATIRLATMA_ZAMANI) : Variant::null());
    PanelSatiri(QStringLiteral("Entegre"))
        ->SetValue(
            Variant(b.ENTEGRE_EDILSIN == QLatin1String("H") ? QStringLiteral("H") : QStringLiteral("E")));
    fNotlar[0]->SetEditValue(Variant(b.NOT1));
    fNotlar[1]->SetEditValue(Variant(b.NOT2));
    fNotlar[2]->SetEditValue(Variant(b.NOT3));
    // The number of prints is read apart, by the voucher's id, and is no part of the panel. A
    // value below 1 shows as not printed.
    const int sayi = YazdirmaSayisiOku(Kitaplik::Ic::AnaVeritabaniGerekli(), b.ISLEM_ID);
    YazdirilanEtiketi()->setText(sayi < 1 ? QStringLiteral("Yazdırılmadı")
                                          : QStringLiteral("Yazdırılan : ") + QString::number(sayi));
    // The name of the last saver: the user at the desk, or another user's from the users' table.
    const QString kod = b.SON_OLUSTURMA_KULNO.trimmed();
    // The user at the desk is named without asking the users' table. For another user the label
    // falls back to the bare code when that table cannot be reached.
    const bool ben = MurvaDB::AktifKullanici && MurvaDB::AktifKullanici->KullaniciKodu == kod;
    KaydedenEtiketi()->setText(QStringLiteral("Kaydeden : ") +
                               (ben ? MurvaDB::AktifKullanici->AdiSoyadi : KullaniciAdiSoyadi(kod)));
}

// Gives a line the values it repeats from the header. The panel is read into a scratch header
// first, so both get the same conversion and cutting: an OzelKod1 of 35 characters has 30 in the
// header and in the line.
void TBazIslem::IslemlerSabitleriEkle(TIslemKaydi& s) {
    // This is the id on the screen at that moment: -1 for a new voucher, and still the original's
    // while a copy is being saved, since Kaydet changes IslemID after the write.
    s.ISLEM_ID = IslemID;
    TIslemListesiKaydi b;
    PaneliBaslikaYaz(b);
    for (const TPanelSatiri& r : kSatirlar) {
        if (r.SatirMetni) s.*r.SatirMetni = b.*r.Metin;
        if (r.SatirTarihi) s.*r.SatirTarihi = b.*r.Tarih;
        if (r.SatirTutari) s.*r.SatirTutari = b.*r.Tutar;
    }
    s.ENTEGRE_EDILSIN = b.ENTEGRE_EDILSIN;
}

void TBazIslem::KayitYapilabilir(bool& Onay) {
    // The incoming value is replaced. Without changes, or with the change check off, the save goes
    // on unasked; otherwise "Hayir" is preselected and refuses it.
    Onay = true;
    if (FormKontrol()->DegisiklikKontroluAcik() && FormKontrol()->Degistirildi() &&
        Kitaplik::EkranArayuzu().MesajPenceresi(
            Variant(QStringLiteral("Bu işlem daha önceden kayıt edilmiştir. Yaptığınız değişiklikler üzerine "
                                   "kayıt edilecektir. onaylıyormusunuz")),
            QStringLiteral("ESKİ KAYIT DEĞİŞTİRİLİYOR"), Kitaplik::mrSoru,
            {Kitaplik::dgEvet, Kitaplik::dgHayir}, Kitaplik::dgHayir, nullptr) == Kitaplik::dgHayir)
        Onay = false;
}

bool TBazIslem::KayitYapilabilir() {
    bool onay = true;
    KayitYapilabilir(onay);
    return onay;
}

// ---- saving and opening ------------------------------------------------------------------------------

QString TBazIslem::LogAciklamasi() const {
    return IslemAciklamaAlani ? Donusumler::VarMetin(IslemAciklamaAlani->EditValue()) : QString();
}

// The result is empty when there is no date editor or its value is no date; KomsuIsi then takes
// today.
TDateTime TBazIslem::IslemTarihi() const {
    return IslemTarihAlani ? TarihDegeri(IslemTarihAlani->EditValue()) : TDateTime();
}

bool TBazIslem::Kaydet(bool Farkli) {
    TBelgeKaydi belge;
    belge.Baslik.ISLEM_KODU = IslemKodu;
    // A new voucher, with IslemID -1, and a copy both go out with id 0. Voucher 57 saved again
    // keeps 57, while its copy goes out as 0, so that 57 is not overwritten.
    belge.Baslik.ISLEM_ID = IslemID < 1 || Farkli ? 0 : IslemID;
    belge.Kopya = Farkli;
    bool onay = true;
    IslemYap(Farkli ? bitFarkliKayit : bitKayit, onay, &belge);
    // A step that refuses stops the save before anything is written.
    if (!onay) return false;
    // Collected after the step has run. The reminder below is likewise built from belge.Baslik, so
    // the header has to be filled by then.
    belge.LogAciklama = LogAciklamasi();
    // The reminder goes with the voucher, in the save's transaction.
    belge.IcAdimlar = BelgeHatirlatmaAdimi(Kitaplik::Ic::AnaVeritabaniGerekli(), belge.Baslik);
    // The assignment happens after the chain has returned. If it throws, IslemID, the label and
    // the changed flag keep their state and the user can try again.
    IslemID = fKayit.Kaydet([&belge](TBelgeZinciri& Zincir) { return Zincir.BelgeKaydet(belge); });
    fKaydedildi = true;
    KayitNoEtiketi()->setText(QStringLiteral("Kayıt No: ") + QString::number(IslemID));
    // Has to come before the print command, because YazdirIsi refuses a form with unsaved changes.
    FormKontrol()->DegistirildiAyarla(false);
    if (AyarEvet("KAYDET_YAZDIR")) KomutCalistir(kkYazdir);
    return true;
}

bool TBazIslem::Ac(int ID, bool EkraniAc) {
    // The one place that returns false: the user chose to stay with the unsaved values. After this
    // point the result is true, also for an ID below 0, which leaves an emptied form.
    if (FormKontrol()->Degistirildi() && !Kitaplik::KayitsizDegisiklikSor()) return false;
    // Both flags stay up from the emptying to the end of the filling. Without fHesaplaniyor,
    // bitYeni could ask about the unsaved values a second time.
    fEskiKayitAciliyor = fHesaplaniyor = true;
    bool onay = true;
    // Emptied first, so that what the voucher does not fill keeps nothing from the one shown
    // before.
    IslemYap(bitYeni, onay, nullptr);
    // Set after bitYeni, which has just put -1 here.
    IslemID = ID;
    if (ID >= 0) {
        TBelgeKaydi belge;
        if (BelgeyiYukle(Kitaplik::Ic::AnaVeritabaniGerekli(), ID, belge.Baslik, belge.Satirlar)) {
            IslemYap(bitAc, onay, &belge);
            KayitNoEtiketi()->setText(QStringLiteral("Kayıt No: ") + QString::number(ID));
        }
    }
    if (EkraniAc) show();
    fHesaplaniyor = fEskiKayitAciliyor = false;
    // The form component's id follows the voucher's, and the changed flag is lowered once the
    // filling is over, so an opened voucher starts as unchanged.
    FormKontrol()->fKayitID = IslemID;
    FormKontrol()->DegistirildiAyarla(false);
    DegisiklikDenetle();
    return true;
}

// ---- the commands -------------------------------------------------------------------------------------

void TBazIslem::YeniIsi() {
    // The answer needs no look: a refusing bitYeni returns before it has touched a field.
    bool onay = true;
    IslemYap(bitYeni, onay, nullptr);
}

// The card base's save runs the checks (KayitYapilabilir) and then this write; the voucher goes
// through the document chain, not the card's link.
TKayitSonucu TBazIslem::KaydiYaz(const TKartDegerleri&, bool Kopya) {
    // Asked before the busy sign goes up. On a refusal nothing has been touched, and the original
    // stays on the screen under its own id.
    if (Kopya &&
        !Kitaplik::Sor(
            QStringLiteral("Ekranda yer alan kaydın aynısından yeni bir kayıt daha oluşturulacaktır. "
                           "Onaylıyor musunuz?"),
            QStringLiteral("KAYIT ÇOĞALTMA"), Kitaplik::mrSoru, Kitaplik::dgEvet))
        return TKayitSonucu::Vazgecildi();
    KayitEdiliyorGoster();
    bool kaydedildi = false;
    try {
        kaydedildi = Kaydet(Kopya);
    } catch (...) {
        KayitYapilamadi();
        throw;
    }
    // No exception, but a step refused: nothing was written, so the base is told the save was
    // given up and not that it failed.
    if (!kaydedildi) {
        KayitYapilamadi();
        return TKayitSonucu::Vazgecildi();
    }
    return TKayitSonucu::Kaydedildi(IslemID);
}

void TBazIslem::KayitYapildi(bool) {
    KayitTamamlandi(true);
}

void TBazIslem::SilIsi() {
    if (IslemID < 0) {
        Kitaplik::EkranArayuzu().MesajPenceresi(
            Variant(QStringLiteral("Hay aksi silemiyorum. Ekrandaki bilgi kayıtlı değil.")),
            QStringLiteral("DİKKAT"), Kitaplik::mrDikkat1, {Kitaplik::dgTamam}, Kitaplik::dgTamam, nullptr);
        return;
    }
    // No is the preselected answer, so a stray Enter does not delete.
    if (!Kitaplik::Sor(QStringLiteral("Ekrandaki Kayıt Silinecektir. Onaylıyormusunuz ?"),
                       QStringLiteral("SİLME ONAYI"), Kitaplik::mrDikkat1, Kitaplik::dgHayir))
        return;
    // Header, lines, journal voucher and the history row go together, or nothing does.
    fKayit.Sil(IslemID, LogAciklamasi());
    // Needs the deleted id, so it comes before bitYeni sets IslemID to -1. If the delete throws,
    // none of this runs and the voucher stays on the screen.
    Silindi(IslemID);
    SilmeTamamlandi();
    bool onay = true;
    // Keeps bitYeni from asking about changes to a voucher that is gone. That step puts back the
    // true it finds, so the flag is lowered by hand afterwards.
    fHesaplaniyor = true;
    IslemYap(bitYeni, onay, nullptr);
    fHesaplaniyor = false;
    FormKontrol()->DegistirildiAyarla(false);
}

void TBazIslem::YazdirIsi() {
    if (IslemID <= 0) {
        Uyar(QStringLiteral("KAYIT EDİLMEMİŞ! Yazdırma işlemi yapamazsınız."), QStringLiteral("DİKKAT !"));
        return;
    }
    // The report's data is opened by the voucher's id from the database, so with unsaved changes
    // the paper would differ from the screen.
    if (FormKontrol()->Degistirildi()) {
        Uyar(QStringLiteral("DEĞİŞTİRİLMİŞ KAYIT! Yazdırma işlemi yapamazsınız. Önce Kayıt Ediniz."),
             QStringLiteral("DİKKAT !"));
        return;
    }
    Yazdirma();
    fb::Database& db = Kitaplik::Ic::AnaVeritabaniGerekli();
    // The log row and the print count follow the print, so an exception in Yazdirma leaves both as
    // they were. The kind of voucher is passed as one byte: a code above 255 would wrap, 300
    // becoming 44.
    LogYaz(db, ltYazdirildi, uint8_t(IslemKodu), LogAciklamasi(), IslemID, IslemTarihi(),
           IslemBelgeNoAlani ? Donusumler::VarMetin(IslemBelgeNoAlani->EditValue()) : QString(),
           IslemTutarAlani ? Donusumler::VarParaDef(IslemTutarAlani->EditValue()) : Currency());
    const int sayi = YazdirmaSayisiArttir(db, IslemID);
    YazdirilanEtiketi()->setText(QStringLiteral("Yazdırılan : ") + QString::number(sayi));
    // Stays last: a new voucher sets IslemID to -1, while the log and the count above need the
    // printed one's id.
    if (AyarEvet("YAZDIRYENI")) YeniIsi();
}

void TBazIslem::RaporVerileriniAc() {
    fBaski.Ac(Kitaplik::Ic::AnaVeritabaniGerekli(), QStringLiteral("ISLEMID"), IslemID);
    // Without Ortak the print goes on with the sets opened above, but without the company and the
    // shared report data.
    if (!Ortak) return;
    RaporIslemListesiAc(IslemID);
    Ortak->Raporlar.RaporFirmaAc();
    RaporDegerleriDoldur(IslemID);
}

void TBazIslem::RaporDegiskenleriniDoldur() {
    // RaporYazdir calls this method back during the print; with no active report there is nothing
    // to fill.
    FrxCxReport::TfrxcxReport* rapor = FrxPreview::AktifRapor();
    if (!rapor) return;
    rapor->Degisken(QStringLiteral("RaporAdi"), Variant(windowTitle()));
    QList<report::ReportDataSet*> kumeler;
    if (Ortak) kumeler = Ortak->Raporlar.Rapor.dataSets().list();
    for (report::ReportDataSet* ds : fBaski.Kumeler())
        kumeler << ds;
    // Sets are matched by UserName and the first one wins. The shared sets are listed first, so
    // they go before a set of the voucher with the same name, and a set the report already has is
    // not added twice.
    for (report::ReportDataSet* ds : kumeler)
        if (!rapor->dataSets().find(ds->UserName)) rapor->dataSets().add(ds);
}

void TBazIslem::Yazdirma() {
    // The data is opened first, and the variables and data sets are handed over in the callback.
    // The layout is named after RaporAdi: "Cek" asks for "Cek.fr3".
    RaporVerileriniAc();
    FrxPreview::RaporYazdir([this] { RaporDegiskenleriniDoldur(); }, FrxPreview::rptProgram,
                            RaporAdi + QStringLiteral(".fr3"), windowTitle());
}

QString YardimVideosuAdresi(const QString& Ad) {
    if (Ad.isEmpty()) return QString();
    const os::SettingsStore depo;
    // A missing value becomes an empty text, which YardimVideosuAdresiniAc turns down as no valid
    // address.
    return depo.readString(YardimVideolariAnahtari(), Ad).value_or(QString()).trimmed();
}

bool YardimVideosuAdresiniAc(const QString& Adres) {
    const QUrl adres(Adres);
    // A setting names a web page; a file or program address is never started from here.
    if (!adres.isValid() ||
        (adres.scheme() != QLatin1String("https") && adres.scheme() != QLatin1String("http")))
        return false;
    // AdresAc, when set, receives the address in place of the desktop. The result is true either
    // way: it tells that the address was accepted, not that a page was opened.
    if (TBazIslem::AdresAc)
        TBazIslem::AdresAc(adres);
    else
        QDesktopServices::openUrl(adres);
    return true;
}

QString TBazIslem::YardimVideosuAdresi() const {
    // Looked up by the window title, so a screen whose title changes needs its setting stored
    // under the new title.
    return OrtakIslemler::YardimVideosuAdresi(windowTitle());
}

void TBazIslem::YardimVideosuAc() {
    YardimVideosuAdresiniAc(YardimVideosuAdresi());
}

void TBazIslem::KomsuIsi(bool Sonraki) {
    TDateTime tarih = IslemTarihi();
    // The search for the neighbour takes a date beside the id, so a voucher without a usable date
    // is looked up from today.
    if (tarih.value <= 0) tarih = DateTimeUtils::Date();
    fb::Database& db = Kitaplik::Ic::AnaVeritabaniGerekli();
    const int id = Sonraki ? SonrakiBelgeAc(db, IslemKodu, IslemID, tarih)
                           : OncekiBelgeAc(db, IslemKodu, IslemID, tarih);
    if (id <= 0) return;
    Ac(id, false);
    IslemID = id;
    KayitNoEtiketi()->setText(QStringLiteral("Kayıt No: ") + QString::number(id));
}

void TBazIslem::KayitGecmisiIsi() {
    if (IslemID < 0) return TBazKartFormu::KayitGecmisiIsi(); // its message for an unsaved record
    // The documents wing's history window, on the voucher's id.
    if (IKartServisleri* s = KartServisleri()) s->KayitGecmisiGoster(uint8_t(IslemKodu), IslemID, QString());
}

void TBazIslem::resizeEvent(QResizeEvent* e) {
    TBazKartFormu::resizeEvent(e);
    // The panel takes what is left beyond 600, within limits: a width of 900 gives 300, below 834
    // it stays at 234, and from 950 up at 350.
    fPanel->setFixedWidth(std::clamp(width() - 600, 234, 350));
}

// ---- screen settings ----------------------------------------------------------------------------------

void TBazIslem::EkranAyarlariDegisti() {
    // An empty Baslik leaves the row's caption as it is, so a yes/no setting changes only the
    // visibility.
    const auto goster = [this](const char* Ad, bool Gorunur, const QString& Baslik = QString()) {
        TcxVerticalGridRow* r = PanelSatiri(QString::fromLatin1(Ad));
        r->SetVisible(Gorunur);
        if (!Baslik.isEmpty()) r->SetCaption(Baslik);
    };
    goster("Hatirlat", AyarEvet("HATIRLATMA"));
    goster("Entegre", AyarEvet("ENTEGRE_SECENEGI"));
    goster("DepoKodu", AyarEvet("DEPO"));
    goster("Plasiyer", AyarEvet("PLASIYER"));
    goster("IthalatKodu", AyarEvet("ITHALATDOSYA"));
    goster("IhracatKodu", AyarEvet("IHRACATDOSYA"));
    // GumrukBNo has no setting of its own here; it is shown and hidden together with IhracatKodu.
    goster("GumrukBNo", AyarEvet("IHRACATDOSYA"));
    bool ozel = false;
    for (int i = 1; i <= 10; ++i) {
        // This setting is a caption and not a yes or no: with OZEL_KOD3 set to "Renk" the row
        // OzelKod3 is shown as "Renk", and with an empty setting it is hidden.
        const QString baslik = AyarMetni(QStringLiteral("OZEL_KOD%1").arg(i).toLatin1().constData());
        // The temporary behind constData lives until the end of the statement, which covers the
        // call; the pointer must not be kept beyond it.
        goster(QStringLiteral("OzelKod%1").arg(i).toLatin1().constData(), !baslik.isEmpty(), baslik);
        ozel |= !baslik.isEmpty();
    }
    for (int i = 1; i <= 3; ++i) {
        const QString tarih = AyarMetni(QStringLiteral("OZELTARIH%1ACIKLAMA").arg(i).toLatin1().constData());
        const QString tutar = AyarMetni(QStringLiteral("OZELTUTAR%1ACIKLAMA").arg(i).toLatin1().constData());
        goster(QStringLiteral("OzelTarih%1").arg(i).toLatin1().constData(), !tarih.isEmpty(), tarih);
        goster(QStringLiteral("OzelTutar%1").arg(i).toLatin1().constData(), !tutar.isEmpty(), tutar);
        ozel |= !tarih.isEmpty() || !tutar.isEmpty();
    }
    // With none of the 16 captions set, the first code, date and amount are shown, so the category
    // is not empty. One caption is enough to switch this off: with just the second amount named,
    // OzelKod1 stays hidden.
    if (!ozel) {
        goster("OzelKod1", true);
        goster("OzelTarih1", true, QStringLiteral("Özel Tarih (1)"));
        goster("OzelTutar1", true, QStringLiteral("Özel Tutar (1)"));
    }
    goster("Kontrol", true);
    const QString takip = AyarMetni("TAKIPKODUACIKLAMA");
    goster("TakipKodu", !takip.isEmpty(), takip);
    // A yes/no setting: the row keeps its caption, shown when the setting is "Evet" or not set.
    const QString islemTarihi = AyarMetni("ISLEMTARIHI");
    goster("IslemTarihi", islemTarihi.isEmpty() || islemTarihi == QStringLiteral("Evet"));
    // A category is shown when one of its rows is.
    for (int i = 0; i < fPanel->RowCount(); ++i) {
        TcxVerticalGridRow* k = fPanel->Rows(i);
        if (!k->IsCategory()) continue;
        bool var = false;
        // Looking at direct children is enough, since PaneliKur puts the editor rows straight
        // under a category. It has to run after the rows' own visibility is settled above.
        for (int j = 0; j < fPanel->RowCount(); ++j)
            if (fPanel->Rows(j)->Parent() == k && fPanel->Rows(j)->Visible()) var = true;
        k->SetVisible(var);
    }
}

} // namespace OrtakIslemler
