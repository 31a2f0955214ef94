/*
 * Joins an account box, a filter band and a grid into a list that is filled on demand.
 * ListeyiHazirla takes its rows either from Satirlar or by running the statement from Sorgu, so a
 * list sets one of these before preparing. The buttons and the main window's commands end in the
 * same methods. A changed account or filter empties the grid, so old rows never stand under new
 * criteria, while a change that only affects drawing repaints it.
 */
#include "ui/framework/FiltreliListeFormu.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ProgramAyarlari.h"
#include "platform/report/DataSets.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/GridYazdir.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSet>
#include <QVBoxLayout>
#include <deque>

namespace MurvaExpress {

TFiltreliListeFormu::TFiltreliListeFormu(const QString& GridAdi, const QString& Baslik, QWidget* parent)
    : TBazListeFormu(QString(), GridAdi, parent) {
    // A screen of the work area, not a window of its own.
    setWindowFlags(Qt::Widget);
    setObjectName(QString::fromLatin1(metaObject()->className()).mid(1));
    setWindowTitle(Baslik);

    auto* hesap = new QGroupBox(QStringLiteral("Hesap Kodu"), this);
    auto* hl = new QVBoxLayout(hesap);
    aCariKodu = new KodGirisi::TvxKodEdit(hesap);
    aCariKodu->setObjectName(QStringLiteral("aCariKodu"));
    aCariUnvani = new TvxLabel(hesap);
    aCariUnvani->setObjectName(QStringLiteral("aCariUnvani"));
    hl->addWidget(aCariKodu);
    hl->addWidget(aCariUnvani);
    UstBolum()->addWidget(hesap);
    // The record is reset first, so a code that fails the check does not keep the previous
    // account's details. The grid is emptied only when the record's code ends up different, so
    // merely passing through the box keeps the prepared rows.
    aCariKodu->OnExit = [this](KodGirisi::TvxKodEdit*) {
        const QString onceki = CariKaydi.Kodu;
        CariKaydi = Kitaplik::TCariKaydi();
        if (KodGirisi::CariKoduKontrolEt(aCariKodu, aCariUnvani, CariKaydi))
            Kitaplik::CariKaydiOku(aCariKodu->EditText(), 0, CariKaydi);
        if (onceki != CariKaydi.Kodu) GridTemizle();
    };
    // When nothing is picked from the list, the record, the code and the title are cleared
    // together so that they cannot disagree. The grid is emptied in both cases.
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
    fBant = std::make_unique<TFiltreBandi>(this, fFiltre);
    // fdCiz means the same rows drawn differently, so a repaint is enough; every other kind of
    // change makes the rows out of date.
    fBant->OnDegisti = [this](TFiltreDegisimi Ne) {
        if (Ne == fdCiz)
            Grid()->update();
        else
            GridTemizle();
    };

    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->setObjectName(QStringLiteral("FrameKontrol1"));
    // Both handlers call virtual methods when the notice arrives, by which time a derived list's
    // overrides are in effect.
    FrameKontrol1->Bildirimler().OnEkranAyarlariDegisti = [this](QObject*) { OzelKodSutunlariniAyarla(); };
    FrameKontrol1->Bildirimler().OnDonemDegisti = [this](QObject*) { CalismaDoneminiUygula(); };
    // The main window's title and command panel come from the component: they run the list's own.
    FrameKontrol1->Baslik = Baslik;
    FrameKontrol1->Komutlar = {fkHazirla, fkYazdir, fkBul};
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { ListeyiHazirla(); };
    FrameKontrol1->OnKomutYazdir = [this](QObject*) { ListeyiYazdir(); };
    FrameKontrol1->OnKomutBul = [this](QObject*) { Bul(); };

    Dugme(QStringLiteral("btnHazirla"), QStringLiteral("&Hazırla"), [this] { ListeyiHazirla(); });
    Dugme(QStringLiteral("btnYazdir"), QStringLiteral("&Yazdır"), [this] { ListeyiYazdir(); });
    Dugme(QStringLiteral("btnBul"), QStringLiteral("&Bul"), [this] { Bul(); });
}

TFiltreliListeFormu::~TFiltreliListeFormu() = default;

QString TFiltreliListeFormu::CariKoduMetni() const {
    return aCariKodu->EditText().trimmed();
}

void TFiltreliListeFormu::CalismaDoneminiUygula() {
    for (TvxTarihAraligi* t : fBant->TarihAraliklari())
        t->CalismaDoneminiGuncelle();
}

// Appends to a copy of Goster each name of Diger not yet present. With TUTAR in Goster and TUTAR,
// BORC, NOTU, NOTU in Diger, it adds a hidden Currency column BORC and a single hidden String
// column NOTU.
void TFiltreliListeFormu::SutunlariKur(const std::vector<TListeSutunu>& Goster, const QStringList& Diger) {
    std::vector<TListeSutunu> s = Goster;
    QSet<QString> var;
    for (const TListeSutunu& g : Goster)
        var.insert(QString::fromLatin1(g.Alan));
    // Hidden columns show their own name; the texts stay where they are while more are added.
    static std::deque<std::u16string> metinler;
    // The column records hold bare pointers into these texts. A deque does not move its elements
    // on push_back, whereas a growing vector would, and short strings keep their characters inside
    // the element. Being static, the texts outlive every list that points at them.
    static std::deque<QByteArray> kalici;
    for (const QString& ad : Diger) {
        if (var.contains(ad)) continue;
        var.insert(ad);
        // The type is judged by the name alone, case-sensitively, and money is tested before
        // dates: KDV_TUTARI becomes Currency and VADE DateTime, while a name holding both TOPLAM
        // and TARIH would be Currency.
        const bool para = ad.contains(QStringLiteral("TUTAR")) || ad.contains(QStringLiteral("TOPLAM")) ||
                          ad.startsWith(QStringLiteral("ORJINAL_")) || ad == QStringLiteral("BORC") ||
                          ad == QStringLiteral("ALACAK");
        const bool tarih = ad.contains(QStringLiteral("TARIH")) || ad == QStringLiteral("VADE");
        metinler.push_back(ad.toStdU16String());
        kalici.push_back(ad.toLatin1());
        s.push_back({kalici.back().constData(), metinler.back().c_str(),
                     para ? "Currency" : (tarih ? "DateTime" : "String"), false});
    }
    TBazListeFormu::SutunlariKur(s);
}

// Fields without a column are skipped, so call this after SutunlariKur has made the columns.
void TFiltreliListeFormu::Etiketle(const QStringList& Alanlar, int Etiket) {
    for (const QString& a : Alanlar)
        if (TcxGridColumn* c = SutunBul(a)) c->Tag = Etiket;
}

// Only the displayed text is replaced; the cell keeps its number for reading and printing code
// that asks for the value. Text that is not a whole number, such as an empty cell, is shown
// unchanged.
void TFiltreliListeFormu::DovizSutunu(const QString& Alan) {
    if (TcxGridColumn* c = SutunBul(Alan)) {
        c->OnGetDisplayText = [](TcxGridColumn*, int, QString& Metin) {
            bool ok = false;
            const int k = Metin.toInt(&ok);
            if (ok) Metin = DovizKoduMetni(k);
        };
    }
}

void TFiltreliListeFormu::TurSutunu(const QString& Alan) {
    if (TcxGridColumn* c = SutunBul(Alan)) {
        c->OnGetDisplayText = [](TcxGridColumn*, int, QString& Metin) {
            bool ok = false;
            const int k = Metin.toInt(&ok);
            // The range is checked before the cast to the enumeration: 300 stays "300" instead of
            // becoming some kind's name.
            if (ok && k >= 0 && k <= 255) Metin = IslemKoduMetni(TIslemKodlari(k));
        };
    }
}

// Returns false at once without a row source or an open firm database. Satirlar takes precedence
// when both sources are set, and that path returns true even for no rows; the statement path
// returns what Hazirla reports.
bool TFiltreliListeFormu::ListeyiHazirla() {
    if ((!Sorgu && !Satirlar) || !Kitaplik::Oturum().FirmaVeritabani) return false;
    // The destructor ends the wait indicator on every way out, including an exception thrown by
    // the engine or the statement.
    struct TKumSaati {
        TKumSaati() { Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Hazırlanıyor..."), false); }
        ~TKumSaati() { Kitaplik::EkranArayuzu().KumSaati(false, QString(), false); }
    } kumSaati;
    // The focused row is found again by the link's key (the document id on the document lists).
    const Variant anahtar = OdakKaydi() >= 0 ? OdakDegeri(Baglanti()->AnahtarAlan) : Variant::null();
    // The key has to be read before the rows are replaced. 0 stands for no row to return to, so
    // only positive keys are looked up again below.
    const int odak = anahtar.isNullOrEmpty() ? 0 : anahtar.toInt();
    bool sonuc = true;
    if (Satirlar) {
        const std::vector<MurvaDB::TListeSatiri> satirlar = Satirlar();
        TcxGridTableView* g = Grid();
        // Column names carry the grid's object name in front: in a grid named grListe, the column
        // grListeTUTAR is matched with the row's field TUTAR. The names are cut once here and not
        // again for each row.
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
                // A field missing from the row leaves its cell unset.
                if (it != r.constEnd()) g->SetValue(k, i, *it);
            }
        }
        g->EndUpdate();
    } else {
        const MurvaDB::TListeSorgusu s = Sorgu();
        QStringList sql = s.SQL;
        // Only the columns in use are fetched from the wide views.
        SorguyuDaralt(sql);
        TvxVeriBaglantisi* b = Baglanti();
        // The connection is closed before its statement is exchanged, and the parameters follow
        // the statement that names them.
        b->AciksaKapat();
        b->SetSerbestSQL(true);
        b->SetSQL(sql);
        for (const auto& [ad, deger] : s.Parametreler)
            b->Parametre(ad)->SetAsVariant(deger);
        sonuc = Hazirla();
    }
    if (odak > 0) KaydaGit(odak);
    // An empty result puts the cursor in the account box, ready for another choice.
    if (Grid()->RecordCount() == 0) aCariKodu->setFocus();
    return sonuc;
}

// The caller owns the returned printer, and with it the report; a caller that ignores the result
// destroys both when the call ends. Pass false for Onizle to get the prepared report without
// showing it.
std::unique_ptr<GridYazdir::TcxGridFrPrinter> TFiltreliListeFormu::ListeyiYazdir(bool Onizle) {
    auto yazici = std::make_unique<GridYazdir::TcxGridFrPrinter>();
    yazici->fView = Grid();
    yazici->fRaporBasligi = windowTitle();
    yazici->fSecenekler = {GridYazdir::gysRaporBasligi, GridYazdir::gysSayfaNumarasi,
                           GridYazdir::gysSistemTarihi};
    yazici->Hazirla();
    // The variables are set before prepare() runs, the list's own ones last.
    report::Variables& d = yazici->Report()->variables();
    d.setValue(QStringLiteral("CariUnvani"), aCariUnvani->Caption());
    d.setValue(QStringLiteral("RaporAdi"), windowTitle());
    for (const auto& [ad, deger] : fBant->Degiskenler())
        d.setValue(ad, deger);
    // Calling an empty std::function throws, so a list without variables of its own is passed
    // over.
    if (RaporDegiskenleri)
        for (const auto& [ad, deger] : RaporDegiskenleri())
            d.setValue(ad, deger);
    yazici->Report()->prepare();
    if (Onizle) OnizlemeGoster(*yazici);
    return yazici;
}

void TFiltreliListeFormu::TasarimYazdir(const QString& Tasarim, const QString& Baslik,
                                        const QStringList& Alanlar,
                                        std::vector<std::vector<QVariant>> Kayitlar,
                                        const QList<std::pair<QString, QString>>& Degiskenler) {
    report::UserDataSet veri;
    veri.Name = veri.UserName = QStringLiteral("frxVeri");
    veri.Fields = Alanlar;
    veri.RangeEnd = report::reCount;
    veri.RangeEndCount = int(Kayitlar.size());
    // Unknown fields and records outside the range give an empty value: with three rows, only
    // records 0 to 2 are read. Each row must hold as many values as Alanlar has names, because the
    // field's position is used directly as the index into it.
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

// Call it once Sorgu or Satirlar is set, since ListeyiHazirla otherwise gives up at once. An empty
// or false setting leaves the list unprepared.
void TFiltreliListeFormu::OtomatikHazirla() {
    Variant v;
    try {
        ProgramAyarlari::AyarDegeriOku(117, v);
    } catch (const std::exception&) {
        return; // no settings yet: nothing is prepared
    }
    if (!v.isNullOrEmpty() && v.toBool()) ListeyiHazirla();
}

void TFiltreliListeFormu::Bul() {
    Grid()->ShowFindPanel();
}

void TFiltreliListeFormu::GridTemizle() {
    Grid()->SetRecordCount(0);
}

// An unknown field gives an empty list, and so does a grid with neither selection nor focus.
// Callers can thus treat a single focused row and a multiple selection alike.
QList<Variant> TFiltreliListeFormu::SeciliDegerler(const QString& Alan) const {
    QList<Variant> r;
    TcxGridColumn* c = SutunBul(Alan);
    if (!c) return r;
    for (int i = 0; i < Grid()->SelectedRecordCount(); ++i)
        r << Grid()->Value(Grid()->SelectedRecordIndex(i), c->Index());
    if (r.isEmpty() && OdakKaydi() >= 0) r << Grid()->Value(OdakKaydi(), c->Index());
    return r;
}

void TFiltreliListeFormu::changeEvent(QEvent* e) {
    // The constructor's setWindowTitle already raises this event before FrameKontrol1 is created,
    // hence the null test.
    TBazListeFormu::changeEvent(e);
    // A list titled by its kind after it was made shows that title in the main window too.
    if (e->type() == QEvent::WindowTitleChange && FrameKontrol1) FrameKontrol1->Baslik = windowTitle();
}

// The object name loses the first letter, so TOrnek becomes Ornek, while EkranAdiVer receives the
// full name.
void TFiltreliListeFormu::EkranAdiniVer(const QString& Ad) {
    setObjectName(Ad.mid(1));
    EkranAdiVer(this, Ad);
}

} // namespace MurvaExpress
