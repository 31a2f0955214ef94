/*
 * Builds the header band shared by the simple vouchers and turns what it shows into a
 * TDekontGirdisi and back. A descendant's table of fields becomes further editors below the band,
 * tied to the same lookup and totals rules. Girdi gathers band and fields into one value, which
 * the totals, the checks before saving and the building of the document take. IslemYap drives the
 * new, save and open steps. fHesaplaniyor and fEskiKayitAciliyor keep the editors' change handlers
 * from answering the code's own writes. When the amount is a declared field, UyeAlanlariniKur has
 * to run before UyeAyarla, which hands aTutar to the base.
 */
#include "modules/common/screens/Form_BazIslemGenel.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/OrtakBelgeIslemleri.h"
#include "core/lib/ProgramAyarlari.h"
#include "modules/common/DovizKurlari.h"
#include "modules/common/Numaralama.h"
#include "modules/documents/EkranGecisArayuzu.h"
#include "platform/firebird/Database.h"
#include "platform/types/FormatFloat.h"
#include "platform/ui/Editors.h"
#include "platform/ui/LayoutControl.h"
#include "platform/ui/VerticalGrid.h"
#include "ui/framework/EkranYardimcilari.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/VxDateEdit.h"

#include <QComboBox>
#include <QHeaderView>
#include <QResizeEvent>
#include <QTableWidget>

using namespace OrtakIslemler;
using namespace MurvaExpress;

namespace {

// A numbered setting; nothing while the firm's settings are not open.
Variant Ayar(uint8_t No) {
    Variant v;
    ProgramAyarlari::TAyarKaynagi* a = ProgramAyarlari::AyarKaynagi();
    if (a && a->Acik()) ProgramAyarlari::AyarDegeriOku(No, v);
    return v;
}

TDateTime Tarih(const TcxCustomEdit* e) {
    return TarihDegeri(e->EditValue());
}

// An empty date is written as null, which TarihDegeri reads back as empty.
void TarihYaz(TcxCustomEdit* e, TDateTime t) {
    e->SetEditValue(t.isEmpty() ? Variant::null() : Variant(t));
}

int Tamsayi(const TcxCustomEdit* e) {
    return Donusumler::VarTamsayiDef(e->EditValue());
}

double Kur(const TcxCustomEdit* e) {
    return Donusumler::VarDoubleDef(e->EditValue());
}

// The item's value is the currency's index and its caption the code for that index, so the combo's
// value can go straight back into DovizKoduMetni and into the voucher's currency fields.
void DovizleriDoldur(TvxImageComboBox* k) {
    for (int i = 0; i < DovizCinsiAdedi; ++i)
        k->Properties()->Add(DovizKoduMetni(i), Variant(i));
}

// The second half of the format serves negative amounts: 1234.5 shows grouped with two decimals,
// -1234.5 the same with a minus in front, and zero as 0.00.
QString Tutar(Currency c) {
    return SysUtils::FormatFloat(QStringLiteral(",0.00;-,0.00"), c.toDouble());
}

// The totals grid's columns: the row's caption, then each amount in report, document and local
// currency, named by their currencies once the voucher has them (Paralar).
QStringList ToplamSutunlari(bool Paralar = false, const QString& Rapor = {}, const QString& Belge = {}) {
    // With Paralar the currency follows the caption in brackets, as in YEREL PARA (TL); the bare
    // captions serve while the grid is built. The order of the columns has to match the amounts
    // ToplamSatiriEkle writes.
    const auto ad = [Paralar](const char16_t* Baslik, const QString& Para) {
        const QString b = QString::fromUtf16(Baslik);
        return Paralar ? b + QStringLiteral(" (") + Para + u')' : b;
    };
    return {QStringLiteral("TOPLAMLAR"), ad(u"RAPOR DÖVİZ", Rapor), ad(u"DÖVİZ", Belge),
            ad(u"YEREL PARA", QStringLiteral("TL"))};
}

// Null stands for both no database and one that is not connected. The callers go on without it: no
// branches are listed, the rates become 1 and no document number is drawn.
fb::Database* FirmaDb() {
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    return db && db->Connected() ? db : nullptr;
}

// An income-account field: a known code shows its name, an unknown one opens the income accounts
// to pick from (cancelled, the field empties).
void GelirKoduDogrula(KodGirisi::TvxKodEdit* Editor, TcxLabel* Etiket, Kitaplik::TGelirHesaplari& Kayit) {
    Kayit = Kitaplik::TGelirHesaplari();
    const QString kod = Editor->EditText().trimmed();
    if (kod.isEmpty()) {
        Etiket->SetCaption(QString());
        return;
    }
    if (!Kitaplik::GelirKaydiOku(Variant(kod), 0, Kayit)) {
        KodGirisi::GelirKoduListedenSec(Editor, Etiket, Kayit);
        // The field's text is looked up again rather than trusting the pick itself, so a pick and
        // a cancelled list end in the same test: a text that still matches no account empties the
        // field and its name.
        if (!Kitaplik::GelirKaydiOku(Variant(Editor->EditText().trimmed()), 0, Kayit)) {
            Editor->SetEditValue(Variant::null());
            Etiket->SetCaption(QString());
            return;
        }
    }
    // The account's own code replaces what was typed, so the field holds the code as the account
    // record has it.
    Editor->SetEditValue(Variant(Kayit.KOD));
    Etiket->SetCaption(Kayit.ADI);
}

// An expense-account field, the same way.
void GiderKoduDogrula(KodGirisi::TvxKodEdit* Editor, TcxLabel* Etiket, Kitaplik::TGiderHesaplari& Kayit) {
    // The check may change the field's text, so the record is emptied and read afterwards from the
    // text that is left. The result of the read is not needed here, as the check has already dealt
    // with the label.
    KodGirisi::GiderKoduKontrolEt(Editor, Etiket, Kayit);
    Kayit = Kitaplik::TGiderHesaplari();
    Kitaplik::GiderKaydiOku(Variant(Editor->EditText().trimmed()), 0, Kayit);
}

} // namespace

// A declared field as built, with the record of its list as last looked up.
struct TBazIslemGenel::TUyeAlani {
    const TDekontAlani* Tanim = nullptr;
    TcxCustomEdit* Editor = nullptr;
    TcxLabel* Etiket = nullptr;
    Kitaplik::TGelirHesaplari Gelir;
    Kitaplik::TGiderHesaplari Gider;
    Kitaplik::TCariKaydi Cari;
    Kitaplik::TKasaKaydi Kasa;
    Kitaplik::TBankaKaydi Banka;
    QString Onceki; // the code the description was made for
    // The cast is unchecked, so this may be called only for a field whose kind is aeKod.
    KodGirisi::TvxKodEdit* Kod() const { return static_cast<KodGirisi::TvxKodEdit*>(Editor); }
};

TBazIslemGenel::TBazIslemGenel(QWidget* parent) : TBazIslemGenel(TSatirAdi{}, parent) {}

TBazIslemGenel::TBazIslemGenel(const TSatirAdi& Satir, QWidget* parent) : TBazIslem(parent) {
    // The name has to be given before UyeAyarla runs, which reads it back with EkranAdi to set the
    // screen name of the rights.
    if (!Satir.Ad.isEmpty()) EkranAdiVer(this, Satir.Ad);
    BaslikBandiniKur();
    // The main window's commands (ribbon, keys) reach the voucher through its component, each as
    // the card's own command: the rights are checked on every route.
    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->Komutlar = TFrameKomutlari{fkYeni, fkKayit, fkFarkliKayit, fkSil, fkYazdir};
    FrameKontrol1->OnKomutYeni = [this](QObject*) { KomutCalistir(kkYeni); };
    FrameKontrol1->OnKomutKayit = [this](QObject*) { KomutCalistir(kkKayit); };
    FrameKontrol1->OnKomutFarkliKayit = [this](QObject*) { KomutCalistir(kkFarkliKayit); };
    FrameKontrol1->OnKomutSil = [this](QObject*) { KomutCalistir(kkSil); };
    FrameKontrol1->OnKomutYazdir = [this](QObject*) { KomutCalistir(kkYazdir); };
    // Opened through the component, the voucher is loaded without showing its window; YeniAc is
    // the route that shows it.
    FrameKontrol1->OnAc = [this](QObject*, int32_t& ID) { Ac(ID, false); };
    // The base shows or hides the rows of its side panel first, then the header band's groups
    // follow the same settings.
    FrameKontrol1->Bildirimler().OnEkranAyarlariDegisti = [this](QObject*) {
        EkranAyarlariDegisti();
        EkranAyarlariniUygula();
    };
}

TBazIslemGenel::~TBazIslemGenel() {
    // Taken apart inside the work area, the voucher hands the focus on as its base hides it: that is no
    // user leaving a field, and the fields' rules would run on a voucher already gone.
    for (KodGirisi::TvxKodEdit* e : {aCariKodu, aKasaKodu, aBankaKodu})
        if (e) e->OnExit = nullptr;
    // Member fields of other kinds have no such handler, and Kod() may not be used on them, hence
    // the test on the kind.
    for (const auto& a : fUyeAlanlari)
        if (a->Tanim->Alan.Tur == aeKod) a->Kod()->OnExit = nullptr;
}

// clang-format off
// The header band's fields, group by group.
constexpr TAlanTanimi kBazCari[] = {{.Alan = "aCariKodu", .Tur = aeKod, .Baslik = u"Cari Hesap"}};
constexpr TAlanTanimi kBazKasa[] = {
    {.Alan = "aKasaKodu", .Tur = aeKod, .Baslik = u"Kasa", .Bayraklar = abAdEtiketi, .EtiketAdi = "aKasaAdi"}};
constexpr TAlanTanimi kBazBanka[] = {
    {.Alan = "aBankaKodu", .Tur = aeKod, .Baslik = u"Banka", .Bayraklar = abAdEtiketi, .EtiketAdi = "aBankaAdi"}};
constexpr TAlanTanimi kBazBelge[] = {{.Alan = "aTarih", .Tur = aeTarih, .Baslik = u"Tarih"},
                                     {.Alan = "aBelgeNo", .Tur = aeButon, .Baslik = u"Belge No"}};
// The due date by its days or its date.
constexpr TAlanTanimi kBazVade[] = {{.Alan = "aVadeGunSayisi", .Tur = aeTutar, .Baslik = u"Vade", .Bicim = u",0;-,0"},
                                    {.Alan = "aVadesi", .Tur = aeTarih}};
constexpr TAlanTanimi kBazAciklama[] = {{.Alan = "aAciklama", .Tur = aeMetin, .Baslik = u"Açıklama"}};
// clang-format on

void TBazIslemGenel::BaslikBandiniKur() {
    TdxLayoutGroup* kok = Layout()->Items();
    const auto grup = [kok](const char* Ad, TdxLayoutDirection Yon = ldVertical) {
        TdxLayoutGroup* g = kok->CreateGroup(QString(), Yon);
        g->SetName(QString::fromLatin1(Ad));
        g->SetShowBorder(false);
        return g;
    };
    const auto etiket = [this](const char* Ad) {
        auto* l = new TcxLabel(this);
        l->setObjectName(QString::fromLatin1(Ad));
        return l;
    };
    // Both helpers find an editor by the Alan name in its table, so the names used below have to
    // match the tables above. ad also follows the found entry without a test, so the field must
    // already have been built by Kur.
    const auto editor = [this](const char* Ad) { return fBaslikEditorleri.Editor(QString::fromLatin1(Ad)); };
    const auto ad = [this](const char* Ad) { return fBaslikEditorleri.Bul(QString::fromLatin1(Ad))->Etiket; };

    lgBazCari = grup("lgBazCari");
    fBaslikEditorleri.Kur(kBazCari, *lgBazCari, this);
    aCariKodu = static_cast<KodGirisi::TvxKodEdit*>(editor("aCariKodu"));
    aAdresKodu = new QComboBox(this);
    aAdresKodu->setObjectName(QStringLiteral("aAdresKodu"));
    aCariUnvani = etiket("aCariUnvani");
    aAdresi = etiket("aAdresi");
    // The branch choice is the second item of this group, after the single row of kBazCari. Other
    // methods show, hide and test it as Items(1), so an item inserted before it would make them
    // act on the wrong one.
    lgBazCari->CreateItem(QStringLiteral("Şube"), aAdresKodu)->SetName(QStringLiteral("liAdresKodu"));
    lgBazCari->CreateItem(QString(), aCariUnvani);
    lgBazCari->CreateItem(QString(), aAdresi);

    // A code with its name beside it, in a row of its own.
    const auto kodGrubu = [&](const char* Grup, const auto& Tanim, KodGirisi::TvxKodEdit*& Kod,
                              TcxLabel*& Ad) {
        // The group takes exactly one table row: the first entry of Tanim supplies both the code
        // editor and the name label, the label existing because the row carries abAdEtiketi.
        TdxLayoutGroup* g = grup(Grup, ldHorizontal);
        fBaslikEditorleri.Kur(Tanim, *g, this);
        Kod = static_cast<KodGirisi::TvxKodEdit*>(editor(Tanim[0].Alan));
        Ad = ad(Tanim[0].Alan);
        return g;
    };
    lgBazKasa = kodGrubu("lgBazKasa", kBazKasa, aKasaKodu, aKasaAdi);
    lgBazBanka = kodGrubu("lgBazBanka", kBazBanka, aBankaKodu, aBankaAdi);

    lgBazBelge = grup("lgBazBelge");
    fBaslikEditorleri.Kur(kBazBelge, *lgBazBelge, this);
    lgBazVade = lgBazBelge->CreateGroup(QString(), ldHorizontal);
    lgBazVade->SetName(QStringLiteral("lgBazVade"));
    lgBazVade->SetShowBorder(false);
    fBaslikEditorleri.Kur(kBazVade, *lgBazVade, this);
    fBaslikEditorleri.Kur(kBazAciklama, *lgBazBelge, this);
    // These casts rely on the kind given in the tables, such as aeTarih for a TvxDateEdit.
    // Changing a field's kind there means changing its cast and its member's type here as well.
    aTarih = static_cast<TvxDateEdit*>(editor("aTarih"));
    aBelgeNo = static_cast<TvxButtonEdit*>(editor("aBelgeNo"));
    aVadeGunSayisi = static_cast<TvxCurrencyEdit*>(editor("aVadeGunSayisi"));
    aVadeGunSayisi->Properties()->DecimalPlaces = 0;
    aVadesi = static_cast<TvxDateEdit*>(editor("aVadesi"));
    aAciklama = static_cast<TvxTextEdit*>(editor("aAciklama"));

    lgBazDoviz = kok->CreateGroup(QString());
    lgBazDoviz->SetName(QStringLiteral("lgBazDoviz"));
    lgBazDoviz->SetShowBorder(false);
    aOrjinalDoviz = new TvxImageComboBox(this);
    aOrjinalDoviz->setObjectName(QStringLiteral("aOrjinalDoviz"));
    // 0 means local currency and 1 foreign currency. The defaults taken from an account, a cash
    // box or a bank are reduced to these two values, since the combo has no other item.
    aOrjinalDoviz->Properties()->Add(QStringLiteral("Yerel Para"), Variant(0));
    aOrjinalDoviz->Properties()->Add(QStringLiteral("Döviz"), Variant(1));
    aDovizCinsi = new TvxImageComboBox(this);
    aDovizCinsi->setObjectName(QStringLiteral("aDovizCinsi"));
    DovizleriDoldur(aDovizCinsi);
    aDovizCinsiRapor = new TvxImageComboBox(this);
    aDovizCinsiRapor->setObjectName(QStringLiteral("aDovizCinsiRapor"));
    DovizleriDoldur(aDovizCinsiRapor);
    const auto kur = [this](const char* Ad, const char* Ipucu) {
        auto* e = new TvxSpinEdit(this);
        e->setObjectName(QString::fromLatin1(Ad));
        e->Properties()->ValueType = vtFloat;
        // Up to eight decimals are shown and trailing zeros dropped, so a rate of 1.5 shows just
        // one decimal while a long one is not cut to two.
        e->Properties()->DisplayFormat = QStringLiteral(",0.########;-,0.########");
        e->setToolTip(QString::fromUtf8(Ipucu));
        return e;
    };
    aDovizKuru = kur("aDovizKuru", "Döviz Kurunu, kur tablosundaki kayıtlara göre günceller.");
    aDovizKuruRapor =
        kur("aDovizKuruRapor", "Rapor Döviz Kurunu, kur tablosundaki kayıtlara göre günceller.");
    lgBazDoviz->CreateItem(QStringLiteral("Para Birimi"), aOrjinalDoviz);
    TdxLayoutGroup* belgeDovizi = lgBazDoviz->CreateGroup(QString(), ldHorizontal);
    belgeDovizi->SetShowBorder(false);
    belgeDovizi->CreateItem(QStringLiteral("Belge Dövizi"), aDovizCinsi);
    belgeDovizi->CreateItem(QString(), aDovizKuru);
    // This group lies inside lgBazDoviz, so hiding the currency group takes the report currency
    // with it, whatever the report currency's own setting says.
    lgBazRaporDoviz = lgBazDoviz->CreateGroup(QString(), ldHorizontal);
    lgBazRaporDoviz->SetName(QStringLiteral("lgBazRaporDoviz"));
    lgBazRaporDoviz->SetShowBorder(false);
    lgBazRaporDoviz->CreateItem(QStringLiteral("Rapor Dövizi"), aDovizCinsiRapor);
    lgBazRaporDoviz->CreateItem(QString(), aDovizKuruRapor);

    lgUye = kok->CreateGroup(QString());
    lgUye->SetName(QStringLiteral("lgUye"));
    lgUye->SetShowBorder(false);

    grAltToplamlar = new QTableWidget(0, 4, this);
    grAltToplamlar->setObjectName(QStringLiteral("grAltToplamlar"));
    grAltToplamlar->setHorizontalHeaderLabels(ToplamSutunlari());
    grAltToplamlar->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The rows are filled by index, cell after cell; with sorting on, the table could move a row
    // between two setItem calls and the later cells would land in another one.
    grAltToplamlar->setSortingEnabled(false);
    grAltToplamlar->horizontalHeader()->setSectionsMovable(false);
    grAltToplamlar->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grAltToplamlar->verticalHeader()->hide();
    grAltToplamlar->setFocusPolicy(Qt::NoFocus);
    grAltToplamlar->setMaximumHeight(130);
    kok->CreateItem(QString(), grAltToplamlar);

    // The fields' rules.
    aCariKodu->OnExit = [this](KodGirisi::TvxKodEdit*) { CariKoduDogrula(false); };
    aCariKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) { CariKoduDogrula(true); };
    aKasaKodu->OnExit = [this](KodGirisi::TvxKodEdit*) { KasaKoduCikis(); };
    // A picked cash box goes through the same exit step as a typed one, so its currency defaults
    // reach the voucher in both cases.
    aKasaKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        KodGirisi::KasaKoduListedenSec(aKasaKodu, aKasaAdi, KasaKaydi);
        KasaKoduCikis();
    };
    aBankaKodu->OnExit = [this](KodGirisi::TvxKodEdit*) { BankaKoduCikis(); };
    aBankaKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        KodGirisi::BankaKoduListedenSec(aBankaKodu, aBankaAdi, BankaKaydi);
        BankaKoduCikis();
    };
    aBelgeNo->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) { BelgeNoDoldur(); };
    aTarih->Properties()->OnEditValueChanged = [this](TcxCustomEdit*) { TarihDegisti(); };
    aVadeGunSayisi->Properties()->OnEditValueChanged = [this](TcxCustomEdit*) { VadeGunuCikis(); };
    aVadesi->Properties()->OnEditValueChanged = [this](TcxCustomEdit*) { VadeTarihiCikis(); };
    // Each currency fetches its own rate alone, so changing the document currency leaves a report
    // rate typed by hand as it is, and the other way round.
    aDovizCinsi->Properties()->OnEditValueChanged = [this](TcxCustomEdit*) { DovizKuruAl(true, false); };
    aDovizCinsiRapor->Properties()->OnEditValueChanged = [this](TcxCustomEdit*) { DovizKuruAl(false, true); };
    for (TcxCustomEdit* e : std::initializer_list<TcxCustomEdit*>{aDovizKuru, aDovizKuruRapor, aOrjinalDoviz})
        e->Properties()->OnEditValueChanged = [this](TcxCustomEdit*) { ToplamlariHesapla(); };
    EkranAyarlariniUygula();
}

void TBazIslemGenel::UyeAyarla(TIslemKodlari Kod, const QString& Baslik, const QString& Rapor,
                               const QString& OnEk, bool Cari, bool Kasa, bool Banka) {
    // Visibility is settled first because it is more than looks: Girdi and KayitYapilabilir read
    // it to tell which codes this kind of voucher uses.
    AyarlaBazGenel(Cari, Kasa, Banka);
    SetYetkiEkranAdi(EkranAdi(this));
    FrameKontrol1->Baslik = Baslik;
    FrameKontrol1->RaporAdi = Rapor;
    FrameKontrol1->AciklamaOnEki = OnEk;
    FrameKontrol1->IslemKodu = Kod;
    // aTutar is set by UyeAlanlariniKur when the table has a field of that name, so the declared
    // fields have to be built before this call for the base to receive the amount editor.
    Ayarla(Kod, Baslik, OnEk, Rapor, aTarih, aTutar, aBelgeNo, aAciklama);
    IlkOdakAyarla(Cari ? static_cast<QWidget*>(aCariKodu) : static_cast<QWidget*>(aKasaKodu));
}

void TBazIslemGenel::TuruAyarla(const TDekontTuru& Tur) {
    // A kind of voucher may rename the bank field; without a caption of its own it keeps the one
    // from kBazBanka. Items(0) is the item of the bank code, as that is the group's first field.
    if (Tur.BankaBasligi)
        if (auto* i = qobject_cast<TdxLayoutItem*>(lgBazBanka->Items(0)))
            i->SetCaption(QString::fromUtf16(Tur.BankaBasligi));
    UyeAyarla(Tur.Kod, QString::fromUtf16(Tur.Baslik), QString::fromUtf16(Tur.RaporAdi),
              QString::fromUtf16(Tur.OnEk), Tur.Cari, Tur.Kasa, Tur.Banka);
}

// ---- the member's declared fields ----------------------------------------------------------------------

void TBazIslemGenel::UyeAlanlariniKur(std::span<const TDekontAlani> Alanlar) {
    for (const TDekontAlani& t : Alanlar) {
        // The fields are built one at a time so that the last entry of the list is the one
        // belonging to t.
        fUyeEditorleri.Kur(std::span(&t.Alan, 1), *lgUye, this);
        const TKurulanAlan& k = fUyeEditorleri.Liste().last();
        auto a = std::make_unique<TUyeAlani>();
        // The table entry is kept by address, not copied, so the array behind Alanlar has to
        // outlive the window; a static table does.
        a->Tanim = &t;
        a->Editor = k.Editor;
        a->Etiket = k.Etiket;
        // The handlers hold this pointer. It stays good when fUyeAlanlari grows, because the
        // vector moves the owning pointers and not the fields themselves.
        TUyeAlani* p = a.get();
        switch (t.Alan.Tur) {
        case aeKod:
            p->Kod()->OnExit = [this, p](KodGirisi::TvxKodEdit*) { KodCikisi(*p); };
            p->Kod()->Properties()->OnButtonClick = [this, p](TcxCustomEdit*, int) { KodSec(*p); };
            break;
        case aeTutar: {
            // The totals follow every change of an amount.
            auto* e = static_cast<TvxCurrencyEdit*>(k.Editor);
            e->Properties()->OnEditValueChanged = [this](TcxCustomEdit*) { ToplamlariHesapla(); };
            e->Properties()->OnChange = [this](TcxCustomEdit*) { ToplamlariHesapla(); };
            if (k.Editor->objectName() == QLatin1String("aTutar")) aTutar = e;
            break;
        }
        case aeSecim:
            // A choice starts on the item with value 0, the same state UyeAlanlariniTemizle gives
            // it for a new voucher.
            k.Editor->SetEditValue(Variant(0));
            break;
        default:
            break;
        }
        fUyeAlanlari.push_back(std::move(a));
    }
}

// Fields are found by the object name their editor got from the table; an unknown name gives null,
// which the lookups below pass on to their caller.
const TBazIslemGenel::TUyeAlani* TBazIslemGenel::UyeAlani(const char* Ad) const {
    for (const auto& a : fUyeAlanlari)
        if (a->Editor->objectName() == QLatin1String(Ad)) return a.get();
    return nullptr;
}

TcxCustomEdit* TBazIslemGenel::UyeEditoru(const char* Ad) const {
    const TUyeAlani* a = UyeAlani(Ad);
    return a ? a->Editor : nullptr;
}

// Null both for an unknown name and for a field of another kind, since qobject_cast refuses an
// editor that is not a currency editor.
TvxCurrencyEdit* TBazIslemGenel::TutarEditoru(const char* Ad) const {
    return qobject_cast<TvxCurrencyEdit*>(UyeEditoru(Ad));
}

KodGirisi::TvxKodEdit* TBazIslemGenel::KodEditoru(const char* Ad) const {
    return qobject_cast<KodGirisi::TvxKodEdit*>(UyeEditoru(Ad));
}

TcxLabel* TBazIslemGenel::AdEtiketi(const char* Ad) const {
    const TUyeAlani* a = UyeAlani(Ad);
    return a ? a->Etiket : nullptr;
}

void TBazIslemGenel::KodAlani(const char* Ad, KodGirisi::TvxKodEdit*& Kod, TcxLabel*& Etiket) const {
    Kod = KodEditoru(Ad);
    Etiket = AdEtiketi(Ad);
}

// Checks the code through its list, then empties the field's record and reads it again from the
// text the check left behind, so an emptied field does not keep the previous account's data. A tax
// group has no record to keep. Last comes the description's follow-up, for the fields that ask for
// it.
void TBazIslemGenel::KodCikisi(TUyeAlani& A) {
    KodGirisi::TvxKodEdit* e = A.Kod();
    TcxLabel* l = A.Etiket;
    switch (A.Tanim->Liste) {
    case dlGelir:
        GelirKoduDogrula(e, l, A.Gelir);
        break;
    case dlGider:
        GiderKoduDogrula(e, l, A.Gider);
        break;
    case dlCari:
        KodGirisi::CariKoduKontrolEt(e, l, A.Cari);
        A.Cari = Kitaplik::TCariKaydi();
        if (const QString kod = e->EditText().trimmed(); !kod.isEmpty())
            Kitaplik::CariKaydiOku(kod, 0, A.Cari);
        break;
    case dlKasa:
        KodGirisi::KasaKoduKontrolEt(e, l, A.Kasa);
        A.Kasa = Kitaplik::TKasaKaydi();
        if (const QString kod = e->EditText().trimmed(); !kod.isEmpty())
            Kitaplik::KasaKaydiOku(Variant(kod), 0, A.Kasa);
        break;
    case dlBanka:
        KodGirisi::BankaKoduKontrolEt(e, l, A.Banka);
        A.Banka = Kitaplik::TBankaKaydi();
        if (const QString kod = e->EditText().trimmed(); !kod.isEmpty())
            Kitaplik::BankaKaydiOku(Variant(kod), 0, A.Banka);
        break;
    case dlVergi:
        KodGirisi::GrupKoduKontrolEt(e, l, gtVergi, {});
        break;
    case dlYok:
        break;
    }
    if (!A.Tanim->AciklamaIzler) return;
    // The description is announced as changed only when the code differs from the one seen last.
    // Leaving the field again with the same code does nothing, so a description edited by hand in
    // between is not disturbed by it.
    const QString kod = e->EditText().trimmed();
    if (kod != A.Onceki) FrameKontrol1->Bildirimler().AciklamaDegisti();
    A.Onceki = kod;
}

void TBazIslemGenel::KodSec(TUyeAlani& A) {
    KodGirisi::TvxKodEdit* e = A.Kod();
    TcxLabel* l = A.Etiket;
    // Income, expense and tax codes end with the pick itself. Their description follow-up is in
    // KodCikisi and so waits until the field is left.
    switch (A.Tanim->Liste) {
    case dlGelir:
        KodGirisi::GelirKoduListedenSec(e, l, A.Gelir);
        return;
    case dlGider:
        KodGirisi::GiderKoduListedenSec(e, l, A.Gider);
        return;
    case dlVergi:
        KodGirisi::GrupKoduListedenSec(e, l, gtVergi, {});
        return;
    // An account, a cash box or a bank account picked is checked as if typed.
    case dlCari:
        KodGirisi::CariKoduListedenSec(e, l, A.Cari);
        break;
    case dlKasa:
        KodGirisi::KasaKoduListedenSec(e, l, A.Kasa);
        break;
    case dlBanka:
        KodGirisi::BankaKoduListedenSec(e, l, A.Banka);
        break;
    case dlYok:
        return;
    }
    KodCikisi(A);
}

// The table says through member pointers where a field's value goes; a null pointer means the
// field does not supply that part. One field can fill several members, such as a code together
// with the name on its label.
void TBazIslemGenel::UyeAlanlariniYaz(Dekontlar::TDekontGirdisi& G) const {
    for (const auto& a : fUyeAlanlari) {
        const TDekontAlani& t = *a->Tanim;
        if (t.Kod) G.*t.Kod = a->Editor->EditText().trimmed();
        if (t.Ad && a->Etiket) G.*t.Ad = a->Etiket->Caption();
        if (t.Tutar) G.*t.Tutar = Donusumler::VarParaDef(a->Editor->EditValue());
        if (t.Sayi) G.*t.Sayi = Donusumler::VarTamsayiDef(a->Editor->EditValue());
    }
}

// Fills the fields of a stored voucher. The names are looked up directly instead of through
// KodCikisi, because its checks can open a pick list for an unknown code and can announce a new
// description. Here an unknown code stays in the field with an empty name.
void TBazIslemGenel::UyeAlanlariniOku(const Dekontlar::TDekontGirdisi& G) {
    for (const auto& a : fUyeAlanlari) {
        const TDekontAlani& t = *a->Tanim;
        if (t.Tutar) a->Editor->SetEditValue(Variant(G.*t.Tutar));
        if (t.Sayi) a->Editor->SetEditValue(Variant(G.*t.Sayi));
        if (!t.Kod) continue;
        const QString& kod = G.*t.Kod;
        a->Editor->SetEditValue(Variant(kod));
        // The stored code counts as the one already seen, so merely passing through the field of
        // an opened voucher does not announce a change of description.
        a->Onceki = kod;
        if (!a->Etiket) continue;
        QString ad;
        switch (t.Liste) {
        case dlGelir:
            a->Gelir = Kitaplik::TGelirHesaplari();
            if (Kitaplik::GelirKaydiOku(Variant(kod), 0, a->Gelir)) ad = a->Gelir.ADI;
            break;
        case dlGider:
            a->Gider = Kitaplik::TGiderHesaplari();
            if (Kitaplik::GiderKaydiOku(Variant(kod), 0, a->Gider)) ad = a->Gider.ADI;
            break;
        case dlCari:
            a->Cari = Kitaplik::TCariKaydi();
            if (Kitaplik::CariKaydiOku(kod, 0, a->Cari)) ad = a->Cari.Unvani;
            break;
        case dlKasa:
            a->Kasa = Kitaplik::TKasaKaydi();
            if (Kitaplik::KasaKaydiOku(Variant(kod), 0, a->Kasa)) ad = a->Kasa.Adi;
            break;
        case dlBanka:
            a->Banka = Kitaplik::TBankaKaydi();
            if (Kitaplik::BankaKaydiOku(Variant(kod), 0, a->Banka))
                ad = (a->Banka.Rumuz + u' ' + a->Banka.Adi).trimmed();
            break;
        case dlVergi: {
            Kitaplik::TGrupKaydi grup;
            if (Kitaplik::GrupKaydiOku(Variant(kod), 0, gtVergi, grup)) ad = grup.GrupAdi;
            break;
        }
        case dlYok:
            break;
        }
        a->Etiket->SetCaption(ad);
    }
}

// Amounts go back to zero, choices to 0 and other fields to null. The records and the last seen
// code are emptied too; otherwise the next voucher would start with the account data of the
// previous one.
void TBazIslemGenel::UyeAlanlariniTemizle() {
    for (const auto& a : fUyeAlanlari) {
        switch (a->Tanim->Alan.Tur) {
        case aeTutar:
            a->Editor->SetEditValue(Variant(Currency()));
            break;
        case aeSecim:
            a->Editor->SetEditValue(Variant(0));
            break;
        default:
            a->Editor->SetEditValue(Variant::null());
            break;
        }
        if (a->Etiket) a->Etiket->SetCaption(QString());
        a->Gelir = Kitaplik::TGelirHesaplari();
        a->Gider = Kitaplik::TGiderHesaplari();
        a->Cari = Kitaplik::TCariKaydi();
        a->Kasa = Kitaplik::TKasaKaydi();
        a->Banka = Kitaplik::TBankaKaydi();
        a->Onceki.clear();
    }
}

// Hiding a group also takes it out of the voucher: Girdi gives an empty code for it and
// KayitYapilabilir does not ask for it.
void TBazIslemGenel::AyarlaBazGenel(bool CariGorunsun, bool KasaGorunsun, bool BankaGorunsun) {
    lgBazCari->SetVisible(CariGorunsun);
    lgBazKasa->SetVisible(KasaGorunsun);
    lgBazBanka->SetVisible(BankaGorunsun);
}

void TBazIslemGenel::EkranAyarlariniUygula() {
    // Currency and due date need an explicit "Evet", so they stay hidden while the settings are
    // not open. The hidden editors keep their values, and Girdi still reads them.
    lgBazDoviz->SetVisible(AyarMetni("DOVIZ_TAKIBI_VAR") == QLatin1String("Evet"));
    const QString rapor = AyarMetni("RAPORDOVIZ");
    // The report currency works the other way round: an empty setting counts as yes, and only
    // another value hides it.
    lgBazRaporDoviz->SetVisible(rapor.isEmpty() || rapor == QLatin1String("Evet"));
    lgBazVade->SetVisible(AyarMetni("VADE") == QLatin1String("Evet"));
}

// Searches by object name through the nested widgets as well, which is why the editors built by
// hand are given names. It gives null when the name is empty or unknown, and the refusal then has
// no field to focus.
QWidget* TBazIslemGenel::AlanBul(const QString& Ad) const {
    return Ad.isEmpty() ? nullptr : findChild<QWidget*>(Ad);
}

void TBazIslemGenel::resizeEvent(QResizeEvent* e) {
    TBazIslem::resizeEvent(e);
    // The currency group takes what is left beside 600 pixels, held between 230 and 346: a width
    // of 800 gives 230, 900 gives 300 and 1000 gives 346.
    const int genislik =
        e->size().width() < 830 ? 230 : std::min(346, std::max(230, e->size().width() - 600));
    if (QWidget* w = lgBazDoviz->Widget()) w->setMaximumWidth(genislik);
}

// ---- the account, cash box and bank account -----------------------------------------------------------

void TBazIslemGenel::CariKoduDogrula(bool Dugmeden) {
    const QString metin = aCariKodu->EditText().trimmed();
    Kitaplik::TCariKaydi k;
    const auto temizle = [this] {
        CariKaydi = Kitaplik::TCariKaydi();
        aAdresKodu->clear();
        lgBazCari->Items(1)->SetVisible(false);
        aCariUnvani->SetCaption(QString());
        aAdresi->SetCaption(QString());
    };
    if (!Dugmeden && metin.isEmpty()) {
        temizle();
        EskiCariKodu.clear();
        return;
    }
    if (!Dugmeden && Kitaplik::CariKaydiOku(metin, 0, k)) {
        // The code is written back as the account record has it, so the later comparison with
        // EskiCariKodu does not depend on how it was typed.
        aCariKodu->SetEditValue(Variant(k.Kodu));
        CariBilgileriniGoster(k);
        return;
    }
    temizle();
    if (KodGirisi::CariKoduListedenSec(aCariKodu, aCariUnvani, k) && Kitaplik::CariKaydiOku(k.Kodu, 0, k)) {
        aCariKodu->SetEditValue(Variant(k.Kodu));
        CariBilgileriniGoster(k);
    } else {
        aCariKodu->SetEditValue(Variant::null());
        EskiCariKodu.clear();
    }
}

void TBazIslemGenel::CariBilgileriniGoster(const Kitaplik::TCariKaydi& Kayit) {
    // The record has to be in place before the defaults below: changing the currency fetches a
    // rate through DovizKuruAl, which passes CariKaydi to the rate lookup.
    CariKaydi = Kayit;
    aCariUnvani->SetCaption(Kayit.Unvani);
    aAdresi->SetCaption(Kayit.Adres1.trimmed() + u' ' + Kayit.Adres2.trimmed() + u'\r' +
                        Kayit.Adres_Ililce.trimmed() + QStringLiteral("  ") + Kayit.Vergi_Dairesi +
                        QStringLiteral("   ") + Kayit.Vergi_No_Tcno);
    // When the code is the one handled last, the defaults are not applied again, so a currency or
    // an integration choice the user has changed since then stays.
    if (Kayit.Kodu == EskiCariKodu) return;
    // A new voucher takes the account's defaults; a stored one keeps its own.
    if (IslemID < 1 && !fEskiKayitAciliyor) {
        // The account's days are taken only when the field has none: with 30 days on the account,
        // a field at 0 becomes 30 and the due date follows, while a field at 45 stays at 45.
        if (Donusumler::VarParaDef(aVadeGunSayisi->EditValue()) <= Currency())
            aVadeGunSayisi->SetEditValue(Variant(Currency(Kayit.KacGunVadeliCalisiliyor)));
        aOrjinalDoviz->SetEditValue(Variant(Kayit.ORJINAL_DOVIZ == 1 ? 1 : 0));
        aDovizCinsi->SetEditValue(Variant(Kayit.DOVIZ_CINSI));
        // The panel row gets E only when both conditions hold: the account is not marked F and the
        // general setting is 0. An account marked F gives H whatever the setting is.
        const bool entegre =
            Kayit.Entegre.trimmed() != QLatin1String("F") && EkranGecisleri().VarsayilanEntegreAyari() == 0;
        PanelSatiri(QStringLiteral("Entegre"))
            ->SetValue(Variant(entegre ? QStringLiteral("E") : QStringLiteral("H")));
        FrameKontrol1->Bildirimler().AciklamaDegisti();
    }
    SubeleriYukle(Kayit.Kodu);
    EskiCariKodu = Kayit.Kodu;
}

void TBazIslemGenel::SubeleriYukle(const QString& CariKodu) {
    aAdresKodu->clear();
    fb::Database* db = FirmaDb();
    const QStringList subeler = db ? Dekontlar::CariSubeleri(*db, CariKodu) : QStringList();
    lgBazCari->Items(1)->SetVisible(!subeler.isEmpty());
    if (subeler.isEmpty()) return;
    // The fixed entry "Merkez" comes before the branches and is selected first. It is also the
    // entry chosen for a stored voucher without a branch code. An account without branches has an
    // empty, hidden list.
    aAdresKodu->addItem(QStringLiteral("Merkez"));
    aAdresKodu->addItems(subeler);
    aAdresKodu->setCurrentIndex(0);
}

void TBazIslemGenel::KasaKoduCikis() {
    KodGirisi::KasaKoduKontrolEt(aKasaKodu, aKasaAdi, KasaKaydi);
    // The check may have emptied or replaced the code, so the record is read anew from the text
    // left in the field. With no code, or an unknown one, the voucher's currency is not touched.
    KasaKaydi = Kitaplik::TKasaKaydi();
    const QString kod = aKasaKodu->EditText().trimmed();
    if (kod.isEmpty() || !Kitaplik::KasaKaydiOku(Variant(kod), 0, KasaKaydi)) return;
    if (IslemID < 1 && !fEskiKayitAciliyor) {
        aDovizCinsi->SetEditValue(Variant(KasaKaydi.DovizCinsi));
        // Currency 0 is the local one: a cash box with 0 sets the choice to local currency, one
        // with 2 sets it to foreign currency.
        aOrjinalDoviz->SetEditValue(Variant(KasaKaydi.DovizCinsi != 0 ? 1 : 0));
    }
}

void TBazIslemGenel::BankaKoduCikis() {
    KodGirisi::BankaKoduKontrolEt(aBankaKodu, aBankaAdi, BankaKaydi);
    BankaKaydi = Kitaplik::TBankaKaydi();
    const QString kod = aBankaKodu->EditText().trimmed();
    if (!kod.isEmpty()) Kitaplik::BankaKaydiOku(Variant(kod), 0, BankaKaydi);
    // The bank's currency is taken over only for a new voucher, a code that differs from the last
    // one and a bank that was found. Leaving the field twice with the same code therefore keeps a
    // currency changed in between.
    if (IslemID < 1 && !fEskiKayitAciliyor && kod != OncekiBanka && !BankaKaydi.Kodu.isEmpty()) {
        FrameKontrol1->Bildirimler().AciklamaDegisti();
        aDovizCinsi->SetEditValue(Variant(BankaKaydi.ParaBirimi));
        aOrjinalDoviz->SetEditValue(Variant(BankaKaydi.OrjinalDoviz == 1 ? 1 : 0));
    }
    // Remembered for stored vouchers and empty codes too, so the comparison is with the field's
    // last content and not with the last bank that was accepted.
    OncekiBanka = kod;
}

void TBazIslemGenel::YeniAc(const QString& CariKodu) {
    // An id below 0 opens an empty voucher. When the user chose to keep the unsaved screen,
    // nothing may be written into it, so the account is not set.
    if (!Ac(-1, true)) return;
    aCariKodu->SetEditValue(Variant(CariKodu));
    // The account's data and defaults are brought in by this explicit call, the same check that
    // runs when the user leaves the field.
    CariKoduDogrula(false);
}

// ---- dates, rates and totals
// -------------------------------------------------------------------------------

void TBazIslemGenel::TarihDegisti() {
    const int gun = Donusumler::VarParaDef(aVadeGunSayisi->EditValue()).toDouble();
    const TDateTime t = Tarih(aTarih);
    // The due date is the voucher's date plus the days: 10 March with 30 days gives 9 April. Zero
    // or fewer days put it on the voucher's date, and without a voucher date it stays as it is.
    if (!t.isEmpty()) TarihYaz(aVadesi, gun <= 0 ? t : TDateTime{t.value + gun});
    DovizKuruAl(true, true);
}

void TBazIslemGenel::VadeGunuCikis() {
    // The days the due date itself set (VadeTarihiCikis) leave the due date as it is: one before
    // the voucher's date would otherwise fall back to the date.
    if (fEskiKayitAciliyor || fHesaplaniyor) return;
    TarihDegisti();
}

void TBazIslemGenel::VadeTarihiCikis() {
    if (fEskiKayitAciliyor || fHesaplaniyor) return;
    const TDateTime v = Tarih(aVadesi), t = Tarih(aTarih);
    const int gun = v.isEmpty() || t.isEmpty() ? 0 : int(v.value - t.value);
    // When TarihDegisti has just moved the due date, the difference equals the days already shown,
    // and the exchange between the two fields ends here.
    if (Donusumler::VarParaDef(aVadeGunSayisi->EditValue()) == Currency(gun)) return;
    const bool eski = fHesaplaniyor;
    // With the flag up, VadeGunuCikis ignores this write. A due date five days before the
    // voucher's date can so show as -5 days and still keep its date.
    fHesaplaniyor = true;
    aVadeGunSayisi->SetEditValue(Variant(Currency(gun)));
    fHesaplaniyor = eski;
}

// Fetches the chosen rates for the voucher's date and then works the totals out once. While a
// stored voucher is being opened it does nothing, so the stored rates are not replaced by those of
// the rate table.
void TBazIslemGenel::DovizKuruAl(bool Doviz, bool Rapor) {
    if (fEskiKayitAciliyor || fHesaplaniyor) return;
    fHesaplaniyor = true;
    fb::Database* db = FirmaDb();
    TDateTime t = Tarih(aTarih);
    // Without a voucher date the rates are those of today.
    if (t.isEmpty()) t = DateTimeUtils::Date();
    const auto al = [&](TvxImageComboBox* Cins, TvxSpinEdit* Kuru) {
        const QString kod = DovizKoduMetni(Tamsayi(Cins));
        // The local currency needs no lookup and counts 1; the same rate stands in when the firm's
        // database is not open.
        const Currency kur =
            kod == QLatin1String("TL") || !db ? Currency(1) : CariDovizKuru(*db, kod, CariKaydi, t.toQDate());
        Kuru->SetEditValue(Variant(kur.toDouble()));
    };
    if (Doviz) al(aDovizCinsi, aDovizKuru);
    if (Rapor) al(aDovizCinsiRapor, aDovizKuruRapor);
    // Lowered before the totals, which return at once while the flag is up. Writing the rates
    // above raised their change handlers, and these were held back so that the totals are worked
    // out once and not after each rate.
    fHesaplaniyor = false;
    ToplamlariHesapla();
}

// Clears the grid and fills it from the current state of the editors. The flag keeps a change
// raised during the work from starting it a second time, and the drawing is stopped meanwhile so
// that the half-filled grid does not show.
void TBazIslemGenel::ToplamlariHesapla() {
    if (fHesaplaniyor) return;
    fHesaplaniyor = true;
    grAltToplamlar->setUpdatesEnabled(false);
    grAltToplamlar->setRowCount(0);
    ToplamlariDoldur();
    grAltToplamlar->setUpdatesEnabled(true);
    fHesaplaniyor = false;
}

void TBazIslemGenel::ToplamlariDoldur() {
    const Dekontlar::TDekontGirdisi g = Girdi();
    const QString belge = DovizKoduMetni(g.Doviz.DovizCinsi), rapor = DovizKoduMetni(g.Doviz.RaporDovizCinsi);
    grAltToplamlar->setHorizontalHeaderLabels(ToplamSutunlari(true, rapor, belge));
    for (const Dekontlar::TToplamSatiri& s : Dekontlar::Toplamlar(g))
        ToplamSatiriEkle(s.Baslik, s.Tutar.Rapor, s.Tutar.Doviz, s.Tutar.Yerel);
    // No report rate for the day: the report column stays blank.
    if (g.Doviz.RaporKuruYok())
        for (int r = 0; r < grAltToplamlar->rowCount(); ++r)
            if (QTableWidgetItem* h = grAltToplamlar->item(r, 1)) h->setText(QString());
}

void TBazIslemGenel::ToplamSatiriEkle(const QString& Baslik, Currency RaporDoviz, Currency Doviz,
                                      Currency Yerel) {
    const int r = grAltToplamlar->rowCount();
    grAltToplamlar->insertRow(r);
    grAltToplamlar->setItem(r, 0, new QTableWidgetItem(Baslik));
    int sutun = 1;
    // The amounts go into columns 1 to 3 in the order of the headings; ToplamlariDoldur relies on
    // the report amount being in column 1 when it blanks that column.
    for (Currency c : {RaporDoviz, Doviz, Yerel}) {
        auto* h = new QTableWidgetItem(Tutar(c));
        h->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grAltToplamlar->setItem(r, sutun++, h);
    }
}

void TBazIslemGenel::BelgeNoDoldur() {
    fb::Database* db = FirmaDb();
    if (!db) return;
    // The number is made from the text now in the field and the kind of voucher. An empty result
    // leaves the field as it was.
    const QString no = BelgeNoUret(*db, aBelgeNo->EditText(), IslemKodu, 1);
    if (!no.isEmpty()) aBelgeNo->SetEditValue(Variant(no));
}

// ---- the voucher
// ---------------------------------------------------------------------------------------------

Dekontlar::TDekontGirdisi TBazIslemGenel::Girdi() const {
    Dekontlar::TDekontGirdisi g;
    g.IslemKodu = IslemKodu;
    // A code left in a hidden group is not read, so it cannot slip into a kind of voucher that
    // does not use it.
    g.CariKodu = lgBazCari->Visible() ? aCariKodu->EditText().trimmed() : QString();
    g.CariAdresKodu =
        lgBazCari->Visible() && lgBazCari->Items(1)->Visible() ? aAdresKodu->currentText() : QString();
    g.KasaKodu = lgBazKasa->Visible() ? aKasaKodu->EditText().trimmed() : QString();
    g.BankaKodu = lgBazBanka->Visible() ? aBankaKodu->EditText().trimmed() : QString();
    g.Tarih = Tarih(aTarih);
    g.Vade = Tarih(aVadesi);
    g.BelgeNo = Donusumler::VarMetin(aBelgeNo->EditValue()).trimmed();
    g.Aciklama = Donusumler::VarMetin(aAciklama->EditValue());
    // The values go in by position: local or foreign, document currency and its rate, report
    // currency and its rate.
    g.Doviz = {Tamsayi(aOrjinalDoviz), Tamsayi(aDovizCinsi), Kur(aDovizKuru), Tamsayi(aDovizCinsiRapor),
               Kur(aDovizKuruRapor)};
    if (aTutar) g.Tutar = Donusumler::VarParaDef(aTutar->EditValue());
    g.CariUnvani = aCariUnvani->Caption();
    g.KasaAdi = aKasaAdi->Caption();
    g.BankaAdi = aBankaAdi->Caption();
    // The declared fields are read last, so one that fills the same member as the band wins over
    // it.
    UyeAlanlariniYaz(g);
    return g;
}

void TBazIslemGenel::IslemYap(TBazIslemTipi Tip, bool& Onay, TBelgeKaydi* Belge) {
    // The base takes its part of the step first, and once it has refused, nothing here touches the
    // editors or the document.
    TBazIslem::IslemYap(Tip, Onay, Belge);
    if (!Onay) return;
    switch (Tip) {
    case bitAyarla:
        break;
    case bitYeni: {
        const bool eski = fHesaplaniyor;
        // Clearing writes to editor after editor; the flag holds back the rates and totals until
        // the new values are complete. The previous state is kept because the caller may already
        // have raised it.
        fHesaplaniyor = true;
        lgBazCari->Items(1)->SetVisible(false);
        aAdresKodu->clear();
        aCariKodu->SetEditValue(Variant::null());
        EskiCariKodu.clear();
        OncekiBanka.clear();
        CariKaydi = Kitaplik::TCariKaydi();
        KasaKaydi = Kitaplik::TKasaKaydi();
        BankaKaydi = Kitaplik::TBankaKaydi();
        for (TcxLabel* l : {aCariUnvani, aAdresi, aKasaAdi, aBankaAdi})
            l->SetCaption(QString());
        aOrjinalDoviz->SetEditValue(Variant(0));
        aDovizCinsi->SetEditValue(Variant(0));
        const Variant rapor = Ayar(82);
        // With the setting empty the report currency is the one with index 1, not the local
        // currency at 0.
        aDovizCinsiRapor->SetEditValue(Variant(rapor.isNullOrEmpty() ? 1 : Donusumler::VarTamsayiDef(rapor)));
        const TDateTime bugun = DateTimeUtils::Date();
        // The date's handler still moves the due date by the days left from the previous voucher,
        // flag or not. So the days are set to zero next and the due date is written after both.
        TarihYaz(aTarih, bugun);
        aVadeGunSayisi->SetEditValue(Variant(Currency()));
        TarihYaz(aVadesi, bugun);
        aBelgeNo->SetEditValue(Variant::null());
        aAciklama->SetEditValue(Variant::null());
        if (aTutar) aTutar->SetEditValue(Variant(Currency()));
        // The default code from the settings is offered only where the group is shown; a hidden
        // group is emptied.
        aKasaKodu->SetEditValue(lgBazKasa->Visible() ? Ayar(17) : Variant::null());
        aBankaKodu->SetEditValue(lgBazBanka->Visible() ? Ayar(18) : Variant::null());
        grAltToplamlar->setRowCount(0);
        UyeAlanlariniTemizle();
        // When the clearing is done for a stored voucher about to be shown, no number is drawn and
        // no rate is read, since the voucher brings its own.
        if (!fEskiKayitAciliyor) {
            if (!ProgramAyarlari::AyarEvet(120)) BelgeNoDoldur();
            // DovizKuruAl returns at once while the flag is up, so it has to come down here; the
            // previous state is put back afterwards.
            fHesaplaniyor = false;
            DovizKuruAl(true, true);
        }
        fHesaplaniyor = eski;
        if (!eski) ToplamlariHesapla();
        break;
    }
    case bitKayit:
    case bitFarkliKayit: {
        if (!Belge) return;
        // A description of blanks alone counts as empty. The automatic text goes into the editor,
        // so the user sees it and the second call of Girdi below stores it.
        if (Donusumler::VarMetin(aAciklama->EditValue()).trimmed().isEmpty())
            aAciklama->SetEditValue(Variant(Dekontlar::OtomatikAciklama(Girdi(), AciklamaOnEki)));
        // The template carries the header values each line repeats. A descendant can add its own
        // by overriding IslemlerSabitleriEkle, and the document's lines are then built from it.
        TIslemKaydi sablon;
        IslemlerSabitleriEkle(sablon);
        Dekontlar::BelgeyiKur(Girdi(), sablon, *Belge);
        break;
    }
    case bitAc: {
        if (!Belge) return;
        const Dekontlar::TDekontGirdisi g = Dekontlar::BelgedenOku(*Belge);
        Kitaplik::TCariKaydi k;
        aCariKodu->SetEditValue(Variant(g.CariKodu));
        // This loads the branches, so it has to come before the stored branch is selected below.
        // An account that is no longer found still shows its stored code.
        if (!g.CariKodu.isEmpty() && Kitaplik::CariKaydiOku(g.CariKodu, 0, k)) CariBilgileriniGoster(k);
        if (aAdresKodu->count() > 0)
            aAdresKodu->setCurrentText(g.CariAdresKodu.isEmpty() ? QStringLiteral("Merkez")
                                                                 : g.CariAdresKodu);
        // The cash box and the bank come before the stored currency and rates, so whatever their
        // exit steps write there is replaced by the voucher's own values.
        aKasaKodu->SetEditValue(Variant(g.KasaKodu));
        if (!g.KasaKodu.isEmpty()) KasaKoduCikis();
        aBankaKodu->SetEditValue(Variant(g.BankaKodu));
        if (!g.BankaKodu.isEmpty()) BankaKoduCikis();
        TarihYaz(aTarih, g.Tarih);
        aBelgeNo->SetEditValue(Variant(g.BelgeNo));
        // Written after the voucher's date, whose handler moves the due date by whatever days the
        // field holds at that moment.
        TarihYaz(aVadesi, g.Vade);
        // The days are not read from the voucher but worked out from its two dates: 10 March to 9
        // April gives 30. If either date is missing they are 0.
        aVadeGunSayisi->SetEditValue(
            Variant(Currency(g.Vade.isEmpty() || g.Tarih.isEmpty() ? 0 : int(g.Vade.value - g.Tarih.value))));
        aAciklama->SetEditValue(Variant(g.Aciklama));
        aOrjinalDoviz->SetEditValue(Variant(g.Doviz.OrjinalDoviz));
        aDovizCinsi->SetEditValue(Variant(g.Doviz.DovizCinsi));
        aDovizKuru->SetEditValue(Variant(g.Doviz.DovizKuru));
        aDovizCinsiRapor->SetEditValue(Variant(g.Doviz.RaporDovizCinsi));
        aDovizKuruRapor->SetEditValue(Variant(g.Doviz.RaporDovizKuru));
        if (aTutar) aTutar->SetEditValue(Variant(g.Tutar));
        UyeAlanlariniOku(g);
        const bool eski = fHesaplaniyor;
        // Lowered for this one call, so the totals are worked out from the finished fields even
        // when the caller holds the flag up.
        fHesaplaniyor = false;
        ToplamlariHesapla();
        fHesaplaniyor = eski;
        break;
    }
    }
}

// Turns a failed check into the card's own refusal. A missing field passes on just its name, while
// another error brings its own title; in both cases the focus goes to the field named in Alan, if
// there is one.
void TBazIslemGenel::Reddet(const Dekontlar::TDekontHatasi& Hata) {
    TKayitSonucu s = Hata.Eksik ? TKayitSonucu::Eksik(Hata.Neden, QString())
                                : TKayitSonucu::Reddet(Hata.Neden, QString(), Hata.Baslik);
    s.Resim = Kitaplik::mrDikkat1;
    s.Odak = AlanBul(Hata.Alan);
    Reddedildi(s);
}

void TBazIslemGenel::KayitYapilabilir(bool& Onay) {
    TBazIslem::KayitYapilabilir(Onay);
    if (!Onay) return;
    const Dekontlar::TDekontGirdisi g = Girdi();
    // Once one field has been reported, the following calls do nothing, so the user sees one
    // message at a time, in the order of the calls below. Hidden groups are not asked for.
    const auto eksik = [&](bool Bos, const char16_t* Baslik, const char* Alan) {
        if (!Onay || !Bos) return;
        Reddet(
            {QString::fromUtf16(Baslik), QStringLiteral("EKSİK BİLGİ !"), QString::fromLatin1(Alan), true});
        Onay = false;
    };
    eksik(lgBazCari->Visible() && g.CariKodu.isEmpty(), u"Cari Hesap", "aCariKodu");
    eksik(lgBazKasa->Visible() && g.KasaKodu.isEmpty(), u"Kasa", "aKasaKodu");
    eksik(lgBazBanka->Visible() && g.BankaKodu.isEmpty(), u"Banka", "aBankaKodu");
    eksik(g.Tarih.isEmpty(), u"Tarih", "aTarih");
    eksik(g.BelgeNo.isEmpty(), u"Belge No", "aBelgeNo");
    if (!Onay) return;
    TarihGirisKontrol(aTarih, Onay);
    if (!Onay) return;
    // The voucher's own rules come after the plain checks for missing fields, so Denetle is called
    // only with a date, a number and the codes of the visible groups filled in.
    if (const Dekontlar::TDekontHatasi h = Dekontlar::Denetle(g)) {
        Reddet(h);
        Onay = false;
        return;
    }
    // Cash paid or collected at or above the legal limit is asked about.
    if (g.IslemKodu == ikCariNakitOdeme || g.IslemKodu == ikCariNakitTahsilat) {
        // The limit is compared in local currency, so an amount in foreign currency is first
        // converted with the voucher's rates. A no to the question stops the save.
        const Currency yerel = Dekontlar::Kurusa(Dekontlar::StandartCevrim(g.Tutar, g.Doviz)).Yerel;
        if (!OrtakBelgeIslemleri::KasaLimitiUyarisi(yerel)) Onay = false;
    }
}
