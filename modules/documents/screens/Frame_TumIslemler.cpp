/*
 * Lists document headers from the firm database in one grid and acts on the focused or ticked
 * rows. The constructor builds the filter fields, the grid and the commands; Hazirla turns the
 * filters and the columns needed at that moment into a query and refills the grid row by row.
 * Opening, cancelling, restoring and deleting take the document id from the ISLEM_ID column and
 * leave the work to TumIslemler, BelgeAcici or TBelgeZinciri. After a cancel, restore or delete
 * the grid is rebuilt by Hazirla rather than patched. A field is tied to its column by name,
 * "grListe1" plus the field name, which Sutun resolves.
 */
#include "modules/documents/screens/Frame_TumIslemler.h"

#include "core/db/KayitIslemleriArayuzu.h"
#include "core/db/KitaplikCari.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/SayacServisi.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/documents/GridBakiyeleri.h"
#include "modules/documents/TumIslemler.h"
#include "modules/documents/screens/BelgeAcici.h"
#include "modules/documents/screens/BelgeListeTabani.h"
#include "platform/firebird/Database.h"
#include "platform/types/FormatFloat.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KartServisleri.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/MurvaExpressIslem.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using Kitaplik::EkranArayuzu;

namespace {

using MurvaExpress::TListeSutunu;

// Grouped thousands with two decimals; the part after the semicolon formats negative amounts, so
// they keep a leading minus.
constexpr const char* kParaBicimi = ",0.00;-,0.00";

// The columns always read; the shown ones first.
constexpr TListeSutunu kSutunlar[] = {
    {.Alan = "SEC", .Baslik = u"Seç", .Tur = "Boolean", .Genislik = 110},
    {.Alan = "TARIH", .Baslik = u"Tarih", .Tur = "DateTime", .Genislik = 110},
    {.Alan = "ISLEM_KODU", .Baslik = u"İşlem Türü", .Tur = "Integer", .Genislik = 110},
    {.Alan = "BELGE_NO", .Baslik = u"Belge No", .Tur = "String", .Genislik = 110},
    {.Alan = "ACIKLAMA", .Baslik = u"Açıklama", .Tur = "String", .Genislik = 260},
    {.Alan = "ORJINAL_DOVIZ_CINSI", .Baslik = u"Belge Döviz Cinsi", .Tur = "Integer", .Genislik = 110},
    {.Alan = "ORJINAL_BRUT_TUTAR",
     .Baslik = u"Brüt Tutar",
     .Tur = "Currency",
     .Genislik = 110,
     .Bicim = kParaBicimi},
    {.Alan = "ORJINAL_KDV_TUTAR", .Baslik = u"KDV", .Tur = "Currency", .Genislik = 110, .Bicim = kParaBicimi},
    {.Alan = "ORJINAL_GENEL_TOPLAM",
     .Baslik = u"Genel Toplam",
     .Tur = "Currency",
     .Genislik = 110,
     .Bicim = kParaBicimi},
    {.Alan = "ISLEM_KODU2", .Baslik = u"İşlem Türü 2", .Tur = "Integer", .Gorunur = false, .Genislik = 110},
    {.Alan = "CARI_KOD", .Baslik = u"Cari Kod", .Tur = "String", .Gorunur = false, .Genislik = 110},
    {.Alan = "KASA_KOD", .Baslik = u"Kasa Kod", .Tur = "String", .Gorunur = false, .Genislik = 110},
    {.Alan = "GELIR_KOD", .Baslik = u"Gelir Kod", .Tur = "String", .Gorunur = false, .Genislik = 110},
    {.Alan = "GELIR_GIDER_KOD", .Baslik = u"Gider Kod", .Tur = "String", .Gorunur = false, .Genislik = 110},
    {.Alan = "BANKA_KOD", .Baslik = u"Banka Kod", .Tur = "String", .Gorunur = false, .Genislik = 110},
    {.Alan = "KOD", .Baslik = u"Stok Kod", .Tur = "String", .Gorunur = false, .Genislik = 110},
    {.Alan = "ID", .Baslik = u"ID", .Tur = "Integer", .Gorunur = false, .Genislik = 110},
    {.Alan = "ISLEM_ID", .Baslik = u"İşlem ID", .Tur = "Integer", .Gorunur = false, .Genislik = 110},
    {.Alan = "BAGLANTI_ID", .Baslik = u"Bağlantı ID", .Tur = "Integer", .Gorunur = false, .Genislik = 110},
    {.Alan = "ENTEGRE_ID", .Baslik = u"Entegre ID", .Tur = "Integer", .Gorunur = false, .Genislik = 110},
    {.Alan = "SN",
     .Baslik = u"Sn",
     .Tur = "String",
     .Gorunur = false,
     .Genislik = 110}, // the row's position, not read
};

// SEC holds the user's tick and SN is worked out from the row's position, so neither may reach the
// query. The constructor turns this answer into the column tags that Hazirla obeys.
bool OkunanAlan(const TListeSutunu& s) {
    return QLatin1String(s.Alan) != QLatin1String("SEC") && QLatin1String(s.Alan) != QLatin1String("SN");
}

using Kitaplik::Sor;

// Shows the wait indicator for the lifetime of a local variable. The destructor closes it on early
// returns and on exceptions too, which Hazirla needs because it rethrows a failed read.
struct TKumSaati {
    explicit TKumSaati(const QString& Aciklama) { MurvaExpress::KumSaatiAc(Aciklama); }
    ~TKumSaati() { MurvaExpress::KumSaatiKapat(); }
};

// The range's bound; 0 (an open bound) for the all-records period or an empty editor.
TDateTime Sinir(const MurvaExpress::TvxTarihAraligi* t, bool Bitis) {
    return Bitis ? t->GetBitis() : t->GetBaslangic();
}

// The document's state: "Bekliyor", then the kinds it was carried into.
TcxImageComboBoxProperties& Durumlar() {
    // Built on the first call and kept for the life of the program, so columns of later screens
    // use the same list instead of filling a new one.
    static TcxImageComboBoxProperties p = [] {
        TcxImageComboBoxProperties r;
        KavData::BelgeTuruListesiDoldur(&r, QStringLiteral("Bekliyor"));
        return r;
    }();
    return p;
}

} // namespace

TYonetim_Tum_Islemler_Liste::TYonetim_Tum_Islemler_Liste() {
    setObjectName(QStringLiteral("Yonetim_Tum_Islemler_Liste"));
    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->Baslik = QStringLiteral("TÜM İŞLEMLER");
    FrameKontrol1->RaporAdi = QStringLiteral("Tüm İşlemler");
    FrameKontrol1->Komutlar = {fkHazirla, fkYazdir, fkBul};
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    FrameKontrol1->OnRaporDegiskenleriniDoldur = [this](QObject*) {
        // Report variables can only be set on a report that is currently active; without one this
        // step is passed over and the mail recipients are still prepared.
        if (FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor())
            for (const auto& [ad, deger] : RaporDegiskenleri())
                r->Degisken(ad, Variant(deger));
        // The preview's e-mail goes to the listed account, or to nobody chosen beforehand.
        MurvaDB::KayitIslemleriArayuzu().OnizlemePostaAlicilariniAyarla({});
        // The recipients were emptied just above, so an empty or unknown account code leaves the
        // list empty instead of keeping the account of an earlier preview.
        Kitaplik::TCariKaydi k;
        if (!fCari->text().trimmed().isEmpty() && Kitaplik::CariKaydiOku(fCari->text().trimmed(), 0, k))
            Kitaplik::CariPostaAlicilariniAyarla(k);
    };

    auto* lay = new QVBoxLayout(this);
    auto* filtre = new QGroupBox(this);
    auto* g = new QGridLayout(filtre);
    g->addWidget(new QLabel(QStringLiteral("Cari Hesap"), filtre), 0, 0);
    fCari = new QLineEdit(filtre);
    fCari->setObjectName(QStringLiteral("aCariKodu"));
    auto* sec = new QToolButton(filtre);
    sec->setText(QStringLiteral("…"));
    fCariAdi = new QLabel(filtre);
    auto* cari = new QHBoxLayout;
    cari->addWidget(fCari);
    cari->addWidget(sec);
    cari->addWidget(fCariAdi, 1);
    g->addLayout(cari, 0, 1, 1, 3);
    // "Tarih" starts on the last three months, the other two on all records.
    using namespace MurvaExpress;
    // The order fixes the range numbers used elsewhere: 0 is the document date, 1 the due date, 2
    // the transaction date. Hazirla, RaporDegiskenleri and TarihAyarla address fTarihler by these
    // positions, so a reordered row here would filter the wrong field.
    const struct {
        const char16_t* Baslik;
        const char* Ad;
        TvxTarihAraligiDonemi Donem;
    } araliklar[] = {{u"Tarih", "aTarihAraligi", tadSonUcAy},
                     {u"Vade Tarihi", "aVadeAraligi", tadTumKayitlar},
                     {u"İşlem Tarihi", "aIslemTarihi", tadTumKayitlar}};
    const TvxTarihAraligiDonemleri donemler = {
        tadTumKayitlar, tadCalisilanAyaKadar, tadBuguneKadar, tadCalisilanYil, tadOzelTarih,
        tadAylar,       tadCalismaDonemi,     tadBugun,       tadSon7Gun,      tadSon15Gun,
        tadSon30Gun,    tadSonUcAy,           tadSonAltiAy};
    for (int i = 0; i < 3; ++i) {
        g->addWidget(new QLabel(QString::fromUtf16(araliklar[i].Baslik), filtre), i + 1, 0);
        fTarihler[i] = new TvxTarihAraligi(filtre);
        fTarihler[i]->setObjectName(QLatin1String(araliklar[i].Ad));
        fTarihler[i]->SetDonemler(donemler);
        fTarihler[i]->SetDonem(araliklar[i].Donem);
        g->addWidget(fTarihler[i], i + 1, 1, 1, 2);
    }
    g->setColumnStretch(3, 1);
    lay->addWidget(filtre);
    // Another working period: the ranges follow it.
    FrameKontrol1->Bildirimler().OnDonemDegisti = [this](QObject*) {
        for (TvxTarihAraligi* t : fTarihler)
            t->CalismaDoneminiGuncelle();
    };

    fGrid = new TcxGridTableView(this);
    fGrid->setObjectName(QStringLiteral("grListe1"));
    fGrid->SetShowGroupByBox(false);
    MurvaExpress::SutunlariKur(fGrid, kSutunlar);
    // The tick has to be editable by the user, since SecilenKayitlariSil decides from this column
    // which documents go.
    fGrid->Columns(Sutun(QStringLiteral("SEC")))->SetReadOnly(false);
    // Every other column of the view, hidden until the user shows it (and only then read).
    if (fb::Database* db = Kitaplik::Oturum().FirmaVeritabani; db && db->Connected()) {
        try {
            for (const auto& [ad, tur] : TumIslemler::GorunumSutunlari(*db)) {
                // Fields already set up from kSutunlar are passed over, so that a field name leads
                // to exactly one column when Sutun looks it up.
                if (Sutun(ad) >= 0) continue;
                // The prefix is part of the contract: Sutun adds it to find a column, and
                // SutunAlanAdi is given the same prefix to get the field name back for the query.
                TcxGridColumn* c = fGrid->CreateColumn(QStringLiteral("grListe1") + ad);
                c->SetCaption(ad);
                c->SetValueType(QLatin1String(tur));
                c->SetVisible(false);
                c->SetReadOnly(true);
                if (QLatin1String(tur) == QLatin1String("Currency"))
                    c->SetDisplayFormat(QStringLiteral(",0.00;-,0.00"));
            }
        } catch (const std::exception&) {
            // the list goes on with its own columns
        }
    }
    // The tag decides what Hazirla reads. Fields such as CARI_KOD or ISLEM_ID are hidden but
    // tagged HerZamanGetir, because BelgeyiAc and the other commands need their values even when
    // the user never shows them.
    for (const TListeSutunu& s : kSutunlar)
        fGrid->Columns(Sutun(QLatin1String(s.Alan)))->Tag =
            OkunanAlan(s) ? GridBakiyeleri::HerZamanGetir : GridBakiyeleri::HicGetirme;
    // The special columns carry the captions the settings give them, again after every change.
    OzelKodSutunBasliklari(fGrid);
    FrameKontrol1->Bildirimler().OnEkranAyarlariDegisti = [this](QObject*) { OzelKodSutunBasliklari(fGrid); };
    // Kinds shown by their short names.
    for (const char* a : {"ISLEM_KODU", "ISLEM_KODU2"})
        fGrid->Columns(Sutun(QLatin1String(a)))->OnGetDisplayText = [](TcxGridColumn*, int, QString& t) {
            // Only a whole number from 0 to 255 is turned into a kind name. An empty cell or a
            // value such as 256 keeps its original text, so nothing outside that range is cast to
            // TIslemKodlari.
            bool ok = false;
            const int k = t.toInt(&ok);
            if (ok && k >= 0 && k < 256) t = IslemKoduMetni(TIslemKodlari(k));
        };
    // The currencies, the document's currency kind and the state as the kit's image lists.
    for (int i = 0; i < fGrid->ColumnCount(); ++i) {
        // The ending is tested first, so ORJINAL_DOVIZ_CINSI and other view fields with that
        // ending get the currency list, while ORJINAL_DOVIZ is matched by its full name and gets
        // the document currency list.
        TcxGridColumn* c = fGrid->Columns(i);
        const QString alan = GridBakiyeleri::SutunAlanAdi(QStringLiteral("grListe1"), c->Name());
        if (alan.endsWith(QLatin1String("DOVIZ_CINSI")))
            KavData::DovizCinsiSutunu(c);
        else if (alan == QLatin1String("ORJINAL_DOVIZ"))
            KavData::BelgeParaSutunu(c);
        else if (alan == QLatin1String("DURUM"))
            KavData::ListeSutunu(c, Durumlar());
    }
    // The number is made while drawing and is not stored: record 0 shows "1.", record 9 shows
    // "10.".
    fGrid->Columns(Sutun(QStringLiteral("SN")))->OnGetDisplayText =
        [](TcxGridColumn*, int Kayit, QString& t) { t = QString::number(Kayit + 1) + u'.'; };
    fGrid->SetEditing(true);
    fGrid->OnDblClick = [this](TcxGridTableView*) { BelgeyiAc(); };
    fGrid->OnKeyDown = [this](TcxGridTableView*, int Key, Qt::KeyboardModifiers, bool& Handled) {
        // Enter does the same as a double click. Marking the key as handled keeps the grid from
        // also acting on it.
        if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
            BelgeyiAc();
            Handled = true;
        }
    };
    lay->addWidget(fGrid, 1);
    FrameKontrol1->YazdirmaAyarlari.cxControl = fGrid->Site();
    // The screen's commands, each through its command object; the grid's menu is the shell's.
    auto komut = [this](const char* Ad, const QString& Baslik, const QString& Kategori,
                        void (TYonetim_Tum_Islemler_Liste::*Is)()) {
        // The QAction is what menus and shortcuts see, and the TOzelIslem is what runs. Triggering
        // the action calls Baslat, and the member function is reached only through OnGerceklestir,
        // so whatever the command object does around a run applies to these commands as well. Both
        // are children of the frame and are deleted with it.
        auto* islem = new MurvaExpress::TOzelIslem(this);
        // The command object's name follows from the action's: "actBelgeyiIptalEt" gives
        // "Islem_BelgeyiIptalEt". Renaming an action therefore renames its command object too.
        islem->setObjectName(QString::fromLatin1(Ad).replace(QLatin1String("act"), QLatin1String("Islem_")));
        islem->SetForm(this);
        auto* a = new QAction(Baslik, this);
        a->setObjectName(QString::fromLatin1(Ad));
        a->setProperty("Category", Kategori);
        addAction(a);
        islem->SetAksiyon(a);
        islem->OnGerceklestir = [this, Is] { (this->*Is)(); };
        connect(a, &QAction::triggered, islem, [islem] { islem->Baslat(); });
    };
    komut("actBelgeyiIptalEt", QStringLiteral("Belgeyi İptal Et"), QStringLiteral("Diğer İşlemler"),
          &TYonetim_Tum_Islemler_Liste::BelgeyiIptalEt);
    komut("actIptalIslemindenVazgec", QStringLiteral("İptal İşleminden Vazgeç"),
          QStringLiteral("Diğer İşlemler"), &TYonetim_Tum_Islemler_Liste::IptalIslemindenVazgec);
    komut("actSecilenKayitlariSil", QStringLiteral("Seçilen Kayıtları Sil"), QStringLiteral("Silme"),
          &TYonetim_Tum_Islemler_Liste::SecilenKayitlariSil);
    connect(fCari, &QLineEdit::editingFinished, this, [this] { CariKoduCikis(); });
    connect(sec, &QToolButton::clicked, this, [this] {
        // The list opens with the typed text as its search. Setting the field from code does not
        // raise editingFinished in Qt, so CariKoduCikis has to be called by hand to bring the
        // account's name up to date. Without a choice the field is left as typed.
        KodGirisi::TSecimIstegi istek;
        istek.Tur = KodGirisi::slCari;
        istek.AramaMetni = fCari->text();
        QString kod;
        if (KodGirisi::SecimListesiAc(istek, kod)) {
            fCari->setText(kod);
            CariKoduCikis();
        }
        fCari->setFocus();
    });
    // Setting 117: lists prepare themselves when opened.
    try {
        // This stands last because Hazirla needs the filters, the grid and the column tags to be
        // ready. A missing or empty setting counts as off, and an exception from reading it or
        // from the first fill does not stop the screen from opening.
        Variant v;
        AyarDegeriOku(117, v);
        if (!v.isNullOrEmpty() && v.toBool()) Hazirla();
    } catch (const std::exception&) {
    }
}

void TYonetim_Tum_Islemler_Liste::showEvent(QShowEvent* e) {
    // The saved grid layout is applied once, with fTasarimYuklendi remembering it, and before the
    // base class handles the show. It comes after the constructor has created the view's extra
    // columns, so those exist when the layout is loaded.
    MurvaExpress::GridTasariminiIlkGosterimdeYukle(fGrid, fTasarimYuklendi, false);
    TOlcekliFrame::showEvent(e);
}

// Aralik must be 0, 1 or 2, as it indexes fTarihler directly. The period is switched to custom
// before the bounds are written, so the two dates are the last thing set and are what Sinir reads.
void TYonetim_Tum_Islemler_Liste::TarihAyarla(int Aralik, TDateTime Baslangic, TDateTime Bitis) {
    MurvaExpress::TvxTarihAraligi* t = fTarihler[Aralik];
    t->SetDonem(MurvaExpress::tadOzelTarih);
    t->SetBaslangic(Baslangic);
    t->SetBitis(Bitis);
}

// The values come from the filter fields as they stand at printing, not from the last Hazirla. A
// range has its two bounds joined by two spaces, so a range open on both sides gives just the two
// spaces.
QList<std::pair<QString, QString>> TYonetim_Tum_Islemler_Liste::RaporDegiskenleri() const {
    // Day, month and year without leading zeros; an open bound is empty.
    const auto metin = [](const TDateTime& t) {
        return t.isEmpty() ? QString() : t.toQDate().toString(QStringLiteral("d/M/yyyy"));
    };
    const auto aralik = [&](int i) {
        return metin(Sinir(fTarihler[i], false)) + QStringLiteral("  ") + metin(Sinir(fTarihler[i], true));
    };
    return {{QStringLiteral("TarihAraligi"), aralik(0)},
            {QStringLiteral("VadeAraligi"), aralik(1)},
            {QStringLiteral("IslemTarihAraligi"), aralik(2)},
            {QStringLiteral("CariUnvani"), fCariAdi->text()},
            {QStringLiteral("RaporAdi"), QStringLiteral("TÜM İŞLEMLER RAPORU")}};
}

// Returns -1 for a field without a column. The constructor uses that to detect view fields that
// still need one; other callers pass names from kSutunlar, which are there from the start.
int TYonetim_Tum_Islemler_Liste::Sutun(const QString& Alan) const {
    TcxGridColumn* c = fGrid->ColumnByName(QStringLiteral("grListe1") + Alan);
    return c ? c->Index() : -1;
}

void TYonetim_Tum_Islemler_Liste::Sec(int Kayit, bool Secili) {
    fGrid->SetValue(Kayit, Sutun(QStringLiteral("SEC")), Variant(Secili));
}

int TYonetim_Tum_Islemler_Liste::OdakKaydi() const {
    return fGrid->FocusedRecordIndex();
}

// Resolves the typed account code. An exact match is taken at once; otherwise the selection list
// opens with the text as its search, and the chosen code is read again to fill both the code and
// the name.
void TYonetim_Tum_Islemler_Liste::CariKoduCikis() {
    const QString kod = fCari->text().trimmed();
    if (kod.isEmpty()) {
        fCariAdi->clear();
        return;
    }
    Kitaplik::TCariKaydi k;
    if (Kitaplik::CariKaydiOku(kod, 0, k)) {
        // The stored code replaces what was typed. Title and personal name are joined with a space
        // and trimmed, so an account with only one of them shows no stray space.
        fCari->setText(k.Kodu);
        fCariAdi->setText((k.Unvani + u' ' + k.Adi_Soyadi).trimmed());
        return;
    }
    KodGirisi::TSecimIstegi istek;
    istek.Tur = KodGirisi::slCari;
    istek.AramaMetni = kod;
    QString secilen;
    if (KodGirisi::SecimListesiAc(istek, secilen) && Kitaplik::CariKaydiOku(secilen, 0, k)) {
        fCari->setText(k.Kodu);
        fCariAdi->setText((k.Unvani + u' ' + k.Adi_Soyadi).trimmed());
    }
}

// Reloads the grid with the current filters. Ticks do not survive a reload, but the focus does if
// the same document is still in the result.
void TYonetim_Tum_Islemler_Liste::Hazirla() {
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    if (!db) return;
    TKumSaati kum(QStringLiteral("Hazırlanıyor..."));
    // Record numbers change with each load, so the focus is remembered by document id. With no
    // focused record the id stays null and no row is looked for later.
    const int odak = OdakKaydi();
    const Variant odakID =
        odak >= 0 ? fGrid->Value(odak, Sutun(QStringLiteral("ISLEM_ID"))) : Variant::null();
    // The columns always read, and the others while shown or grouped.
    QStringList alanlar;
    QList<int> sutunlar;
    for (int i = 0; i < fGrid->ColumnCount(); ++i) {
        TcxGridColumn* c = fGrid->Columns(i);
        // This test comes before the visibility test because SEC is a shown column and would
        // otherwise be asked from the database.
        if (c->Tag == GridBakiyeleri::HicGetirme) continue;
        // A hidden column is still read when the grid is grouped by it, since its values make up
        // the groups. Other hidden columns are left out, which keeps the query to what is needed.
        if (c->Tag != GridBakiyeleri::HerZamanGetir && !c->Visible() && c->GroupIndex() < 0) continue;
        // The two lists run in parallel: the value at position i of a fetched row belongs to the
        // column numbered sutunlar[i]. Adding to one without the other would shift values into
        // wrong columns.
        alanlar << GridBakiyeleri::SutunAlanAdi(QStringLiteral("grListe1"), c->Name());
        sutunlar << i;
    }
    TumIslemler::TIslemSuzgeci suzgec;
    suzgec.CariKodu = fCari->text().trimmed();
    // Pointers to the filter's fields, first by range and then by start or end. [1][0] is Vade1,
    // which the loop below fills from the start of fTarihler[1].
    TDateTime* sinirlar[3][2] = {{&suzgec.Tarih1, &suzgec.Tarih2},
                                 {&suzgec.Vade1, &suzgec.Vade2},
                                 {&suzgec.IslemTarihi1, &suzgec.IslemTarihi2}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
            *sinirlar[i][j] = Sinir(fTarihler[i], j == 1);
    fGrid->BeginUpdate();
    fGrid->SetRecordCount(0);
    int yeniOdak = -1;
    const int islemID = Sutun(QStringLiteral("ISLEM_ID"));
    try {
        TumIslemler::IslemleriOku(*db, alanlar, suzgec, [&](const QList<Variant>& Degerler) {
            const int r = fGrid->AppendRecord();
            // Column 0 is SEC, the first entry of kSutunlar. It is not among the fetched values,
            // so each new row is given an unticked state here.
            fGrid->SetValue(r, 0, Variant(false));
            for (int i = 0; i < Degerler.size(); ++i)
                fGrid->SetValue(r, sutunlar[i], Degerler[i]);
            // ISLEM_ID is tagged to be read on every load, so this comparison works even while the
            // column is hidden. If several rows carry the same id, the last one gets the focus.
            if (!odakID.isNull() && fGrid->Value(r, islemID) == odakID) yeniOdak = r;
        });
    } catch (...) {
        // The update block has to be closed on failure as well, or the grid would stay locked. The
        // exception then goes on to the caller.
        fGrid->EndUpdate();
        throw;
    }
    fGrid->EndUpdate();
    if (yeniOdak >= 0) fGrid->SetFocusedRecordIndex(yeniOdak);
}

bool TYonetim_Tum_Islemler_Liste::BelgeyiAc() {
    const int r = OdakKaydi();
    if (r < 0) return false;
    // Empty cells become an empty text here and 0 in the next helper, so AcilacakBelge receives
    // plain values and no nulls.
    auto metin = [&](const char* a) {
        const Variant v = fGrid->Value(r, Sutun(QLatin1String(a)));
        return v.isNullOrEmpty() ? QString() : v.toString();
    };
    auto sayi = [&](const char* a) {
        const Variant v = fGrid->Value(r, Sutun(QLatin1String(a)));
        return v.isNullOrEmpty() ? 0 : v.toInt();
    };
    // The row's own kind is not enough to choose a screen: the second kind and the account, stock,
    // bank and cash codes are passed along, and the answer carries both the kind and the row code
    // to open. No answer means the row has nothing to open.
    const auto acilacak =
        TumIslemler::AcilacakBelge(sayi("ISLEM_KODU"), sayi("ISLEM_KODU2"), metin("CARI_KOD"), metin("KOD"),
                                   metin("BANKA_KOD"), metin("KASA_KOD"));
    if (!acilacak) return false;
    if (BelgeAc)
        BelgeAc(sayi("ISLEM_ID"), acilacak->IslemKodu, acilacak->SatirKodu);
    else
        BelgeAcici::SatirBelgesiniAc(sayi("ISLEM_ID"), acilacak->IslemKodu, fGrid, acilacak->SatirKodu);
    return true;
}

// Works on the focused row, not on the ticked ones. Without a database or a focused row, or when
// the document is already cancelled, it ends silently.
void TYonetim_Tum_Islemler_Liste::BelgeyiIptalEt() {
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    const int r = OdakKaydi();
    if (!db || r < 0) return;
    const Variant tur = fGrid->Value(r, Sutun(QStringLiteral("ISLEM_KODU")));
    if (!tur.isNullOrEmpty() && tur.toInt() == TumIslemler::IptalIslemKodu) return;
    const int id = fGrid->Value(r, Sutun(QStringLiteral("ISLEM_ID"))).toInt();
    const Variant tarih = fGrid->Value(r, Sutun(QStringLiteral("TARIH")));
    const Variant tutar = fGrid->Value(r, Sutun(QStringLiteral("ORJINAL_GENEL_TOPLAM")));
    const QString soru =
        (tarih.isNullOrEmpty() ? QString()
                               : tarih.toDateTime().toQDate().toString(QStringLiteral("dd.MM.yyyy"))) +
        QStringLiteral(" - ") + fGrid->Value(r, Sutun(QStringLiteral("BELGE_NO"))).toString().trimmed() +
        QStringLiteral(" Tarih ve Nolu ") +
        SysUtils::FormatCurr(QStringLiteral(",0.00"),
                             tutar.isNullOrEmpty() ? Currency() : tutar.toCurrency()) +
        QStringLiteral(" Meblağlı Belge İPTAL edilecek onaylıyormusuzun");
    if (!Sor(soru, QStringLiteral("BELGE İPTAL EDİLECEK"), Kitaplik::mrDikkat1)) return;
    {
        // The inner block closes the wait indicator before the voucher question appears.
        TKumSaati kum(QStringLiteral("Seçilen Belge İptal Ediliyor..."));
        TumIslemler::BelgeyiIptalEt(*db, id);
    }
    // The question says the voucher will not be deleted, so agreeing keeps it and declining
    // deletes it. The document is already cancelled at this point; the answer decides only about
    // the voucher.
    if (!Sor(QStringLiteral("İptal ettiğiniz kaydın muhasebe fişi silinmeyecektir. onaylıyor musunuz?"),
             QStringLiteral("MUHASEBE FİŞİ SİL"), Kitaplik::mrTehlike))
        TumIslemler::BelgeninFisiniSil(*db, id);
    Hazirla();
}

void TYonetim_Tum_Islemler_Liste::IptalIslemindenVazgec() {
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    const int r = OdakKaydi();
    if (!db || r < 0) return;
    const Variant tur = fGrid->Value(r, Sutun(QStringLiteral("ISLEM_KODU")));
    // Only a row whose kind is the cancelled one can be restored. A row with an empty kind gets
    // the same warning as an ordinary document.
    if (tur.isNullOrEmpty() || tur.toInt() != TumIslemler::IptalIslemKodu) {
        EkranArayuzu().MesajPenceresi(
            Variant(QStringLiteral("Bu Kayıt İPTAL kayıt değildir. İptalden Vazgeçme işlemini "
                                   "sadece İPTAL edilmiş kayıt seçili iken yapılır")),
            QStringLiteral("UYARI"), Kitaplik::mrTamam1, {Kitaplik::dgTamam}, Kitaplik::dgTamam, nullptr);
        return;
    }
    if (!Sor(QStringLiteral("SEÇİLİ İŞLEM GERİ ALINACAKTIR..."), QStringLiteral("İPTAL İŞLEMİNDEN VAZGEÇME"),
             Kitaplik::mrDikkat1))
        return;
    {
        TKumSaati kum(QStringLiteral("İşlem Geri Alınıyor..."));
        TumIslemler::IptalIsleminiGeriAl(*db, fGrid->Value(r, Sutun(QStringLiteral("ISLEM_ID"))).toInt());
    }
    Hazirla();
}

void TYonetim_Tum_Islemler_Liste::SecilenKayitlariSil() {
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    if (!db) return;
    if (!Sor(QStringLiteral(
                 "Listeden işaretlenmiş olan kayıtlar toplu olarak silinecektir. Onaylıyor musunuz?"),
             QStringLiteral("DİKKAT"), Kitaplik::mrDikkat1))
        return;
    // The ids are gathered before anything is deleted, so the deleting loop no longer depends on
    // the grid's rows.
    QList<int> silinecek;
    for (int r = 0; r < fGrid->RecordCount(); ++r) {
        const Variant s = fGrid->Value(r, Sutun(QStringLiteral("SEC")));
        if (!s.isNullOrEmpty() && s.toBool())
            silinecek << fGrid->Value(r, Sutun(QStringLiteral("ISLEM_ID"))).toInt();
    }
    if (!silinecek.isEmpty()) {
        // Each document goes with its lines, voucher and closing links, as a delete from its own screen.
        SayacServisi::TSayacServisi sayac(db);
        // The chain works with the counter service by reference, so sayac must be declared first
        // and outlive it. One pair serves the whole batch.
        OrtakIslemler::TBelgeZinciri zincir(*db, sayac);
        for (int id : silinecek)
            zincir.BelgeyiSil(id);
    }
    Hazirla();
}
