/*
 * Lists one account's open items with their interest and average due date, and lets the user plan
 * payments against them. A payment edit goes through OdemeHucresiDegisti to OdemeleriHesapla; if
 * the payments' average due date moved, AcikBelgeleriListele lists again with it, and that in turn
 * refreshes the payments' summary once more. fHesaplaniyor breaks this circle: while it is set,
 * cell changes are ignored and the summary does not start a listing. The balance and interest of
 * the last filled listing are kept in members for the summary. Printing copies both grids into
 * report tables first.
 */
#include "modules/reports/screens/Frame_Finans_OrtalamaVadeHesapla.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "modules/accounts/screens/CariRaporCercevesi.h"
#include "modules/common/Ortak.h"
#include "modules/reports/screens/ListeBaskisi.h"
#include "modules/reports/screens/RaporTablosu.h"
#include "platform/report/ReportObjects.h"
#include "platform/ui/Editors.h"
#include "ui/framework/FiltreBandi.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/VxDateEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

using namespace CariRaporEkranlari;
using namespace AcikKalemEkrani;

namespace {

// A result field: read only, right-aligned.
void SonucAlani(QLineEdit* e) {
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
}

// The warning under the payments' summary.
QWidget* OdemeNotu(QWidget* Sahip) {
    auto* l = new QLabel(
        QStringLiteral("NOT: Ödenecek Tarihe göre faiz ve gün hesaplaması yapılmaktadır. Aşağıdaki tabloya "
                       "planlanan ödemeler girildikçe hesaplama otomatik yeniden yapılacaktır. Kapanmamış "
                       "kayıt olması durumunda açık belgeler cari hesap bakiyesi ile eşit olmayacaktır."),
        Sahip);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: #c0392b;"));
    return l;
}

// The typed text as a whole number, leniently: its digits with a leading minus; 0 without digits.
int MetinTamsayi(const QString& Metin) {
    const QString t = Metin.trimmed();
    QString r;
    // Characters other than digits are dropped wherever they stand, so "30 gün" gives 30 and
    // "1.250" gives 1250.
    for (const QChar c : t)
        if (c.isDigit()) r += c;
    if (r.isEmpty()) return 0;
    // Nine digits are the most that fit an int whatever their value: 999999999 is below
    // 2147483647, while ten digits could overflow and make toInt return 0.
    const int n = r.left(9).toInt();
    // The sign is taken from the trimmed text, because the digit loop has already dropped it; a
    // minus further inside the text has no effect.
    return t.startsWith(u'-') ? -n : n;
}

TDateTime Bugun() {
    return TDateTime::fromQDate(QDate::currentDate());
}

} // namespace

// Builds the screen from top to bottom: criteria, item columns, payments box, actions, then the
// print and editor handlers. The order matters, since later steps use what earlier ones created,
// and the closing EkraniTemizle needs all of the grids, columns and fields.
TFinans_OrtalamaVadeHesapla::TFinans_OrtalamaVadeHesapla(QWidget* Parent)
    : TAcikKalemCercevesi(QStringLiteral("ORTALAMA VADE HESAPLAMA"),
                          QStringLiteral("Adat Ortalama Vade Hesaplama"), TFrameKomutlari{fkYeni, fkYazdir},
                          OrtalamaVade::fyAdat, Parent) {
    setObjectName(QStringLiteral("TFinans_OrtalamaVadeHesapla"));
    using T = TFinans_OrtalamaVadeHesapla;
    static constexpr TFiltreSatiri<T> kKriterler[] = {
        {.Uye = &T::aYillikGunSayisi, .Grup = u"Hesaplama", .Baslik = u"Yıllık Gün", .Degisince = fdYok},
        {.Uye = &T::aYillikFaizOrani, .Grup = u"Hesaplama", .Baslik = u"Yıllık Faiz %", .Degisince = fdYok},
        {.Uye = &T::aAylikFaiz, .Grup = u"Hesaplama", .Baslik = u"Aylık Faiz  %", .Degisince = fdYok},
        {.Uye = &T::aHesapTarihi, .Grup = u"Hesaplama", .Baslik = u"Hesap Tarihi", .Degisince = fdYok},
        {.Uye = &T::aOrtalamaVade, .Grup = u"Sonuç", .Baslik = u"Ortalama Vade ", .Degisince = fdYok},
        {.Uye = &T::aOrtalamaGun, .Grup = u"Sonuç", .Baslik = u"Ortalama Gün", .Degisince = fdYok},
        {.Uye = &T::aHesapBakiyesi, .Grup = u"Sonuç", .Baslik = u"Hesap Bakiyesi", .Degisince = fdYok},
        {.Uye = &T::aHesaplananVadeFarki,
         .Grup = u"Sonuç",
         .Baslik = u"Hesaplanan Vade Farkı :",
         .Degisince = fdYok},
        {.Uye = &T::aGenelBakiye, .Grup = u"Sonuç", .Baslik = u"Vade Farkı + Bakiye :", .Degisince = fdYok},
    };
    FiltreBandiKur(*this, kKriterler);
    HesaplamaAlanlariniKur([this] { AcikBelgeleriListele(); });
    // Finds the form layout that holds a field by way of the field's parent widget. The parent
    // must have a QFormLayout as its own layout: BalonlariKur looks up the caption labels through
    // the pointers returned here.
    const auto form = [](QWidget* Alan) {
        return qobject_cast<QFormLayout*>(Alan->parentWidget()->layout());
    };
    QFormLayout* hesap = form(aYillikGunSayisi);
    QFormLayout* bilgi = form(aOrtalamaVade);

    using S = MurvaExpress::TUyeSutunu<T>;
    // The columns wrapped in Gizli are still created and filled through their members, because
    // HareketlerRaporunuDoldur reads fTarih, fTutar, fOdenen and fBakiye for the print.
    static constexpr S kSutunlar[] = {
        {&T::fSn, kSn},
        {&T::fID, kID},
        {&T::fIslemID, kIslemID},
        {&T::fIslemKodu, kIslemKodu},
        {&T::fVade, kVade},
        {&T::fTarih, Gizli(kTarih)},
        {&T::fBelgeNo, kBelgeNo},
        {&T::fTur, kTur},
        {&T::fGun, {.Alan = "GUN_SAYISI", .Baslik = u"Gün", .Tur = "Currency", .Bicim = ",0;-,0"}},
        {&T::fFaiz, kFaiz},
        {&T::fTutar, Gizli(kTutar)},
        {&T::fOdenen, Gizli(kOdenen)},
        {&T::fKalan, kKalan},
        {&T::fBakiye, Gizli(kBakiye)},
        {&T::fDurum, {.Alan = "VADE_DURUMU", .Baslik = u"Vade Durumu"}},
    };
    SutunlariKur(*this, kSutunlar);
    fDurum->SetAlignment(Qt::AlignRight);

    // The planned payments with their summary.
    auto* odemeler = new QGroupBox(QStringLiteral("TAHSİLATLAR / ÖDEMELER"), this);
    odemeler->setObjectName(QStringLiteral("grCekSenetGrubu"));
    auto* yatay = new QHBoxLayout(odemeler);
    grCekSenet = new TcxGridTableView(odemeler);
    grCekSenet->setObjectName(QStringLiteral("grCekSenet"));
    grCekSenet->SetShowFooter(true);
    grCekSenet->SetEditing(true);
    // Day, due date and amount are open for typing; the row number is not, as
    // OdemeSatirlariniNumarala writes it. Day and due date describe the same thing, and
    // OdemeHucresiDegisti derives one from the other.
    static constexpr S kOdemeler[] = {
        {&T::fOdSn, {.Alan = "SN", .Baslik = u"Sn."}},
        {&T::fOdGun, {.Alan = "GUN", .Baslik = u"Gün", .Tur = "Integer", .Duzenlenir = true}},
        {&T::fOdVade, {.Alan = "VADE", .Baslik = u"Vade", .Tur = "Date", .Duzenlenir = true}},
        {&T::fOdTutar,
         {.Alan = "TUTAR",
          .Baslik = u"Tutar",
          .Tur = "Currency",
          .Toplam = skSum,
          .ToplamBicimi = ",0.00;-,0.00",
          .Duzenlenir = true}},
    };
    MurvaExpress::SutunlariKur(*this, grCekSenet, kOdemeler, {.Onek = QStringLiteral("")});
    yatay->addWidget(grCekSenet, 2);
    auto* ozet = new QFormLayout;
    yatay->addLayout(ozet, 1);
    // The last row binds no member: its widget comes from OdemeNotu and is a plain note, so
    // nothing has to be reached later.
    static constexpr TFiltreSatiri<T> kOzet[] = {
        {.Uye = &T::aCekSenetOrtVade, .Grup = u"Özet", .Baslik = u"Ödemeler Ort. Vade :", .Degisince = fdYok},
        {.Uye = &T::aOdenenTutar, .Grup = u"Özet", .Baslik = u"Ödenen Tutar :", .Degisince = fdYok},
        {.Uye = &T::aKalanTutar, .Grup = u"Özet", .Baslik = u"Kalan Bakiye :", .Degisince = fdYok},
        {.Uye = &T::aKalanVadeFarki, .Grup = u"Özet", .Baslik = u"Kalan Vade Farkı :", .Degisince = fdYok},
        {.Grup = u"Özet", .Degisince = fdYok, .Olustur = OdemeNotu},
    };
    MurvaExpress::TFiltreBandi ozetBandi(odemeler, yatay);
    // The name given here has to equal the Grup text of the kOzet rows, since that is how the rows
    // find the form laid out beside the grid.
    ozetBandi.GrupFormu(QStringLiteral("Özet"), ozet);
    ozetBandi.Kur<T>(kOzet, this);
    // These four fields are filled by OdemeleriHesapla alone, so typing into them is blocked.
    for (QLineEdit* e : {aCekSenetOrtVade, aOdenenTutar, aKalanTutar, aKalanVadeFarki})
        SonucAlani(e);
    if (auto* dikey = qobject_cast<QVBoxLayout*>(layout())) dikey->addWidget(odemeler);

    // Makes an action whose shortcut works only while the focus is on this screen or one of its
    // children, so the same keys stay free for other screens. addAction is needed for that: Qt
    // ties the shortcut to the widgets the action was added to. Both actions made with it run the
    // same listing.
    const auto islem = [this](const QString& Baslik, const char* Ad, QKeyCombination Tus) {
        auto* a = new QAction(Baslik, this);
        a->setObjectName(QString::fromLatin1(Ad));
        a->setShortcut(QKeySequence(Tus));
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(a, &QAction::triggered, this, [this] { AcikBelgeleriListele(); });
        addAction(a);
        return a;
    };
    actYenidenHesapla = islem(QStringLiteral("Yeniden Hesapla"), "actYenidenHesapla", Qt::ALT | Qt::Key_H);
    actAcikBelgeleriListele = islem(QStringLiteral("Yeniden Açık Belgeleri Listele"),
                                    "actAcikBelgeleriListele", Qt::ALT | Qt::Key_L);
    addAction(YardimVideosuEylemi(this, FrameKontrol1->Baslik));
    // Called after the summary form is filled, because it asks each form for the label of a field
    // and would find none earlier.
    BalonlariKur(hesap, bilgi, ozet, aCariKodu->parentWidget(), odemeler);

    FrameKontrol1->OnKomutYeni = [this](QObject*) { EkraniTemizle(); };
    // The field names are matched by position with the values that HareketlerRaporunuDoldur
    // pushes, so a field added or moved here has to be added or moved there as well. For example
    // the eighth name, GUN_SAYISI, receives the cell of fGun.
    memHareketler =
        new TRaporTablosu(QStringLiteral("memHareketler"), QStringLiteral("Adat - Hareketler"),
                          {QStringLiteral("ID"), QStringLiteral("ISLEM_ID"), QStringLiteral("ISLEM_KODU"),
                           QStringLiteral("VADE"), QStringLiteral("TARIH"), QStringLiteral("BELGE_NO"),
                           QStringLiteral("ISLEM_KODU_METIN"), QStringLiteral("GUN_SAYISI"),
                           QStringLiteral("TUTAR"), QStringLiteral("KAPANAN_TUTAR"),
                           QStringLiteral("KALAN_TUTAR"), QStringLiteral("FAIZ"), QStringLiteral("BAKIYE")},
                          this);
    // Filled by position in OdemelerRaporunuDoldur. The second field is called TARIH here although
    // its value comes from the grid's VADE column, and OdemelerBandiEkle asks for it as TARIH.
    memOdemeler =
        new TRaporTablosu(QStringLiteral("memOdemeler"), QStringLiteral("Adat - Ödemeler"),
                          {QStringLiteral("GUN"), QStringLiteral("TARIH"), QStringLiteral("TUTAR")}, this);
    // Blank payment rows are removed before the copies are taken, so they do not reach the print.
    // Both tables are filled anew for each print and thus show the grids as they are at that
    // moment.
    FrameKontrol1->OnKomutYazdirBasladi = [this](QObject*, bool&) {
        BosOdemeleriSil();
        HareketlerRaporunuDoldur();
        OdemelerRaporunuDoldur();
    };
    // The handler already in place is kept by value and called first, so this step extends the
    // preparation of the report instead of replacing it.
    const auto taban = FrameKontrol1->OnRaporDegiskenleriniDoldur;
    FrameKontrol1->OnRaporDegiskenleriniDoldur = [this, taban](QObject* Gonderen) {
        if (taban) taban(Gonderen);
        FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor();
        if (!r) return;
        // A data set is added only when the report has none of that name, so preparing the same
        // report again does not register it twice.
        for (report::ReportDataSet* ds : {static_cast<report::ReportDataSet*>(memHareketler),
                                          static_cast<report::ReportDataSet*>(memOdemeler)})
            if (!r->dataSets().find(ds->UserName)) r->dataSets().add(ds);
    };
    // The report's variables are taken from the texts on the screen, not calculated again, so the
    // print shows the same rounding and format as the fields. The names are a contract:
    // ListeBaskisi::Bagla below refers to them, and so can a report design.
    RaporDegiskenleri = [this] {
        QMap<QString, Variant> v;
        const auto yaz = [&v](const char* Ad, const QString& Metin) {
            v.insert(QString::fromLatin1(Ad), Variant(Metin));
        };
        yaz("Cari_Unvani", aUnvan->Caption());
        yaz("HesapTarihi", aHesapTarihi->Text());
        yaz("YillikGun", aYillikGunSayisi->text());
        yaz("YillikFaiz", aYillikFaizOrani->text());
        yaz("AylikFaiz", aAylikFaiz->text());
        yaz("OdemelerOrtalamaVade", aCekSenetOrtVade->text());
        yaz("OdemeTutari", aOdenenTutar->text());
        yaz("KalanBakiye", aKalanTutar->text());
        yaz("KalanVadeFarki", aKalanVadeFarki->text());
        yaz("BakiyeOrtalamaVade", aOrtalamaVade->text());
        yaz("HesapBakiyesi", aHesapBakiyesi->text());
        yaz("HesaplananVadeFarki", aHesaplananVadeFarki->text());
        yaz("FaizliBakiye", aGenelBakiye->text());
        yaz("RaporAdi", QStringLiteral("ADAT - ORTALAMA VADE HESAPLAMA"));
        return v;
    };
    // Pairs a printed caption with the name of a variable from RaporDegiskenleri; a name changed
    // there has to be changed here too.
    ListeBaskisi::Bagla(*this,
                        {{QStringLiteral("Cari Hesap"), QStringLiteral("Cari_Unvani")},
                         {QStringLiteral("Hesap Tarihi"), QStringLiteral("HesapTarihi")},
                         {QStringLiteral("Yıllık Faiz %"), QStringLiteral("YillikFaiz")},
                         {QStringLiteral("Yıllık Gün"), QStringLiteral("YillikGun")},
                         {QStringLiteral("Ortalama Vade"), QStringLiteral("BakiyeOrtalamaVade")},
                         {QStringLiteral("Hesap Bakiyesi"), QStringLiteral("HesapBakiyesi")},
                         {QStringLiteral("Hesaplanan Vade Farkı"), QStringLiteral("HesaplananVadeFarki")},
                         {QStringLiteral("Vade Farkı + Bakiye"), QStringLiteral("FaizliBakiye")},
                         {QStringLiteral("Ödenen Tutar"), QStringLiteral("OdemeTutari")},
                         {QStringLiteral("Kalan Vade Farkı"), QStringLiteral("KalanVadeFarki")}});
    // The built-in design lists the planned payments under the open items; the firm's data set
    // is opened for a design of the user's.
    const auto liste = FrameKontrol1->OnRaporDegiskenleriniDoldur;
    // Has to be installed after ListeBaskisi::Bagla, so that `liste` holds the handler as it
    // stands then and runs before the payments are added: OdemelerBandiEkle does nothing on a
    // report that has no page yet.
    FrameKontrol1->OnRaporDegiskenleriniDoldur = [this, liste](QObject* Gonderen) {
        if (liste) liste(Gonderen);
        if (FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor()) OdemelerBandiEkle(*r);
        if (OrtakIslemler::Ortak) OrtakIslemler::Ortak->Raporlar.RaporFirmaAc();
    };

    // Leaving the field checks the code and refreshes the account type, but does not list.
    aCariKodu->OnExit = [this](KodGirisi::TvxKodEdit*) {
        KodGirisi::CariKoduKontrolEt(aCariKodu, aUnvan, CariKaydi);
        HesapTipiniAl();
    };
    aCariKodu->Properties()->OnValidate = [this](TcxCustomEdit*, Variant& Deger, QString&, bool&) {
        CariHesapAl(Deger.toString());
    };
    // Choosing an account from the list fills code, title and CariKaydi and then lists its items;
    // closing the list without a choice clears the screen.
    aCariKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        if (KodGirisi::CariKoduListedenSec(aCariKodu, aUnvan, CariKaydi))
            AcikBelgeleriListele();
        else
            EkraniTemizle();
        HesapTipiniAl();
    };
    connect(aCariBakiyeyeGoreHesapla, &QCheckBox::toggled, this, [this] { AcikBelgeleriListele(); });
    aHesapTarihi->Properties()->OnChange = [this](TcxCustomEdit*) { OdemeleriHesapla(); };
    // The event brings the column but not the row, so the focused record is taken as the edited
    // one. Without a focused record the index is negative and OdemeHucresiDegisti returns at once.
    grCekSenet->OnEditValueChanged = [this](TcxGridTableView*, TcxGridColumn* c) {
        OdemeHucresiDegisti(grCekSenet->FocusedRecordIndex(), c);
    };
    // Puts the screen into its starting state with the same method that the New command uses,
    // including the one empty payment row.
    EkraniTemizle();
}

// Takes over a typed account code. A blank code, or one for which no account is read, clears the
// whole screen, so items of the former account do not stay under a wrong code. Otherwise the
// record is kept in CariKaydi, the title and account type follow it, and the items are listed.
void TFinans_OrtalamaVadeHesapla::CariHesapAl(const QString& Kod) {
    Kitaplik::TCariKaydi k;
    if (Kod.trimmed().isEmpty() || !Kitaplik::CariKaydiOku(Kod.trimmed(), 0, k)) {
        EkraniTemizle();
        return;
    }
    CariKaydi = k;
    // Written only when it differs, because the method is also called while the editor validates
    // this very text, and setting it again would be needless work on an editor in the middle of
    // its validation.
    if (aCariKodu->EditText() != Kod) aCariKodu->SetEditValue(Variant(Kod));
    aUnvan->SetCaption(k.Unvani);
    HesapTipiniAl();
    AcikBelgeleriListele();
}

// Adds the payments' average to the conditions gathered by the base class. AcikBelgeleriListele
// reads them through here, which is why OdemeleriHesapla stores the new average before it asks for
// a listing.
OrtalamaVade::TKosullar TFinans_OrtalamaVadeHesapla::Kosullar() const {
    OrtalamaVade::TKosullar k = TAcikKalemCercevesi::Kosullar();
    k.OdemelerOrtVade = ceksenetOrtalamVade;
    return k;
}

// Rewrites the numbers of all rows from their positions, row 0 becoming "1.". It has to follow
// whatever adds or removes a row, otherwise gaps or repeated numbers remain.
void TFinans_OrtalamaVadeHesapla::OdemeSatirlariniNumarala() {
    for (int r = 0; r < grCekSenet->RecordCount(); ++r)
        grCekSenet->SetValue(r, fOdSn->Index(), Variant(QString::number(r + 1) + u'.'));
}

// Keeps the day count and the due date of a payment in step, then recalculates. Whichever of the
// two was typed decides the other; a changed amount touches neither and only leads to the new
// summary.
void TFinans_OrtalamaVadeHesapla::OdemeHucresiDegisti(int Satir, TcxGridColumn* Sutun) {
    if (fHesaplaniyor || Satir < 0) return;
    // Set while the partner cell is written, so a change event coming from that write returns at
    // the top instead of converting back and forth.
    fHesaplaniyor = true;
    const TDateTime h = aHesapTarihi->Date();
    if (Sutun == fOdGun) {
        const int n = MetinTamsayi(grCekSenet->Value(Satir, fOdGun->Index()).toString());
        // The due date is the reference date plus the days: with the reference at day value 45000,
        // typing 30 gives 45030. Zero, a negative count or text without digits gives the reference
        // date itself, and without a reference date the cell becomes null.
        const TDateTime v = n > 0 && !h.isEmpty() ? TDateTime(h.value + n) : h;
        grCekSenet->SetValue(Satir, fOdVade->Index(), v.isEmpty() ? Variant::null() : Variant(v));
    } else if (Sutun == fOdVade) {
        const Variant v = grCekSenet->Value(Satir, fOdVade->Index());
        const TDateTime t = v.isNullOrEmpty() ? TDateTime() : v.toDateTime();
        // Whole days between the two dates. Both are floored first, so times of day do not count:
        // 45010.75 against 45000.25 gives 10. A cleared due date gives 0 days, and a date before
        // the reference gives a negative count.
        grCekSenet->SetValue(Satir, fOdGun->Index(),
                             Variant(t.isEmpty() ? 0 : int(std::floor(t.value) - std::floor(h.value))));
    }
    OdemeSatirlariniNumarala();
    // Released before the recalculation on purpose: with the flag still set, OdemeleriHesapla
    // would show a new average but not list the items by it.
    fHesaplaniyor = false;
    OdemeleriHesapla();
}

// Copies the item grid cell by cell into the print's table. The order of the values is that of the
// field names given to memHareketler in the constructor.
void TFinans_OrtalamaVadeHesapla::HareketlerRaporunuDoldur() {
    // Emptied first, as the table lives as long as the screen and a second print would otherwise
    // repeat the rows of the first.
    memHareketler->Satirlar.clear();
    TcxGridTableView* g = Grid();
    const auto d = [g](int r, TcxGridColumn* c) { return TRaporTablosu::Hucre(g->Value(r, c->Index())); };
    for (int r = 0; r < g->RecordCount(); ++r)
        memHareketler->Satirlar.push_back({d(r, fID), d(r, fIslemID), d(r, fIslemKodu), d(r, fVade),
                                           d(r, fTarih), d(r, fBelgeNo), d(r, fTur), d(r, fGun), d(r, fTutar),
                                           d(r, fOdenen), d(r, fKalan), d(r, fFaiz), d(r, fBakiye)});
}

void TFinans_OrtalamaVadeHesapla::OdemelerRaporunuDoldur() {
    memOdemeler->Satirlar.clear();
    for (int r = 0; r < grCekSenet->RecordCount(); ++r)
        memOdemeler->Satirlar.push_back({TRaporTablosu::Hucre(grCekSenet->Value(r, fOdGun->Index())),
                                         TRaporTablosu::Hucre(grCekSenet->Value(r, fOdVade->Index())),
                                         TRaporTablosu::Hucre(grCekSenet->Value(r, fOdTutar->Index()))});
}

// Removes the payment rows without an amount. The totals stay right without a recalculation,
// because OdemeleriHesapla passes over the same rows.
void TFinans_OrtalamaVadeHesapla::BosOdemeleriSil() {
    // Goes from the last row to the first, since a deletion moves the rows after it up. With rows
    // 1 and 2 blank, deleting 2 leaves row 1 where it was; going forward, the second blank row
    // would slip into the place just checked.
    for (int r = grCekSenet->RecordCount() - 1; r >= 0; --r)
        if (grCekSenet->Value(r, fOdTutar->Index()).isNullOrEmpty()) grCekSenet->DeleteRecord(r);
    // One row is always left, so the user has somewhere to type the next payment.
    if (grCekSenet->RecordCount() == 0) grCekSenet->AppendRecord();
    OdemeSatirlariniNumarala();
}

// Summarises the planned payments against the balance and interest kept from the last listing, and
// shows the four results. It starts a new listing only when the payments' average due date differs
// from the stored one, so changes that leave the average alone cost no query.
void TFinans_OrtalamaVadeHesapla::OdemeleriHesapla() {
    std::vector<FaizHesaplari::TVadeliTutar> odemeler;
    for (int r = 0; r < grCekSenet->RecordCount(); ++r) {
        const Variant t = grCekSenet->Value(r, fOdTutar->Index());
        const Variant v = grCekSenet->Value(r, fOdVade->Index());
        // A row without an amount is not yet a payment. A row with an amount but no due date does
        // count and is passed on with an empty date.
        if (t.isNullOrEmpty()) continue;
        odemeler.push_back({v.isNullOrEmpty() ? TDateTime() : v.toDateTime(), t.toCurrency()});
    }
    const OrtalamaVade::TOdemeOzeti o = OrtalamaVade::OdemeleriHesapla(odemeler, fHesapBakiyesi, fVadeFarki);
    aOdenenTutar->setText(ParaMetni(o.OdenenTutar));
    aKalanTutar->setText(ParaMetni(o.KalanBakiye));
    aKalanVadeFarki->setText(ParaMetni(o.KalanVadeFarki));
    // Compared before the member is overwritten on the next line; afterwards the two would always
    // be equal and the items would never be listed again.
    const bool degisti = o.OrtalamaVade.value != ceksenetOrtalamVade.value;
    ceksenetOrtalamVade = o.OrtalamaVade;
    aCekSenetOrtVade->setText(GunTarihi(o.OrtalamaVade.value));
    // A new average due date of the payments is the new reference date of the interest.
    if (degisti && !fHesaplaniyor) AcikBelgeleriListele();
}

// Brings the criteria, results and payments back to their starting state. The flag is held
// throughout, so the changes made on the way do not set off listings of a half-cleared screen.
void TFinans_OrtalamaVadeHesapla::EkraniTemizle() {
    fHesaplaniyor = true;
    KriterleriSifirla();
    // Taken after KriterleriSifirla, so the monthly rate matches the yearly rate left by the
    // reset: a yearly 36 shows as 3.
    aAylikFaiz->setValue(aYillikFaizOrani->value() / 12);
    if (ceksenetOrtalamVade.isEmpty()) ceksenetOrtalamVade = aHesapTarihi->Date();
    Temizle();
    grCekSenet->SetRecordCount(0);
    grCekSenet->AppendRecord();
    OdemeSatirlariniNumarala();
    aKapatmaBilgi->setVisible(false);
    fHesaplaniyor = false;
    MurvaExpress::GuvenliOdaklan(aCariKodu);
}

// Reads the open items under the present conditions, writes them to the grid and refreshes results
// and payments' summary. It is the single way to a listing for the shortcuts, the account field,
// the balance check box and a changed payment average.
void TFinans_OrtalamaVadeHesapla::AcikBelgeleriListele() {
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Hazırlanıyor.."), false);
    OrtalamaVade::TKosullar k = Kosullar();
    if (k.HesapTarihi.isEmpty()) k.HesapTarihi = Bugun();
    OrtalamaVade::TSonuc s;
    // Without an account code the query runs only if k.Otomatik is set. Otherwise s stays as
    // constructed, and the steps below work on a result without rows.
    if (k.Otomatik || !k.CariKodu.trimmed().isEmpty())
        s = OrtalamaVade::AcikBelgeleriListele(Veritabani(), k);
    // The base class writes the columns it shares with other screens; the callback adds the two
    // that belong to this one, the day count and the due state, for the same row index.
    SatirlariYaz(s, [this](int i, const OrtalamaVade::TSatir& r) {
        Yaz(i, fGun, Variant(r.GUN_SAYISI));
        Yaz(i, fDurum, Variant(r.VadeDurumu));
    });
    aKapatmaBilgi->setVisible(!k.Otomatik && s.KapanmamisKayitVar);
    OrtalamayiGoster(s);
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
    if (!s.Satirlar.empty()) {
        // Stored before the call of OdemeleriHesapla below, which sets the payments against these
        // two members and would otherwise work with the balance of the previous listing.
        fHesapBakiyesi = s.HesapBakiyesi;
        fVadeFarki = s.VadeFarki;
        BakiyeyiGoster(s);
    }
    // The former value is put back afterwards rather than false, so a caller that already holds
    // the flag does not lose it here.
    const bool h = fHesaplaniyor;
    fHesaplaniyor = true; // the summary follows the new balance without listing again
    OdemeleriHesapla();
    fHesaplaniyor = h;
}

// Attaches a help text to captions and groups. The texts are kept in fBalonlar by object, and each
// object gets this screen as its event filter, so the click is answered in eventFilter.
void TFinans_OrtalamaVadeHesapla::BalonlariKur(QFormLayout* Hesap, QFormLayout* Bilgi, QFormLayout* Ozet,
                                               QWidget* CariGrubu, QWidget* OdemeGrubu) {
    const auto ekle = [this](QObject* Nesne, const QString& Baslik, const QString& Metin) {
        // labelForField returns null for a field without a caption; such a field gets no balloon.
        if (!Nesne) return;
        fBalonlar.insert(Nesne, {Baslik, Metin});
        Nesne->installEventFilter(this);
    };
    const auto etiket = [](QFormLayout* Form, QWidget* Alan) { return Form->labelForField(Alan); };
    ekle(OdemeGrubu, QStringLiteral("ÖDEMELER TABLOSU"),
         QStringLiteral("Bu bölümde yapılacak ödemelerin tarihleri ve tutarları yazılacaktır. Giriş yaparken "
                        "ister tarihi isterseniz gün değerini girebilirsiniz.  Tabloya verileri girme işlemi "
                        "bittikten sonra hazırla düğmesi ile tekrar faiz hesaplaması yaptırmanız "
                        "gerekmektedir."));
    ekle(etiket(Ozet, aOdenenTutar), QStringLiteral("ÖDENEN TUTAR"),
         QStringLiteral("Altta yer alan ÖDEMELER tablosundaki Tutarların toplamını gösterir."));
    ekle(etiket(Ozet, aKalanTutar), QStringLiteral("KALAN TUTAR"),
         QStringLiteral("Hesap bakiyesi ile ödenen tutar arasındaki farkı gösterir"));
    ekle(
        etiket(Ozet, aKalanVadeFarki), QStringLiteral("KALAN VADE FARKI"),
        QStringLiteral("Hesaplanmış vade farkı ile hesap bakiyesinin toplamından Ödemelerin çıkartılması ile "
                       "elde edilen tutarı gösterir."));
    ekle(
        etiket(Bilgi, aHesaplananVadeFarki), QStringLiteral("HESAPLANAN VADE FARKI"),
        QStringLiteral("Girilen paremetreler doğrultusunda hesaplanan vade farkını gösterir. Bu tutar hiçbir "
                       "şekilde cari hesaba yansıtılmaz. Faiz tutarını cari hesaba ayrıca işlemeniz "
                       "gerekmektedir."));
    ekle(etiket(Bilgi, aGenelBakiye), QStringLiteral("VADE FARKI + BAKİYE"),
         QStringLiteral("Vade Farkı tutarı ile hesap bakiyesinin toplamını gösterir."));
    ekle(etiket(Hesap, aYillikGunSayisi), QStringLiteral("YILLIK GÜN SAYISI"),
         QStringLiteral("Faiz hesaplaması için kullanılan bir parametredir. Genel olarak 365 değerini alır, "
                        "isterseniz bir yılda 360 gün olarakda hesaplama yaptırabilirsiniz."));
    ekle(etiket(Hesap, aYillikFaizOrani), QStringLiteral("YILLIK FAİZ ORANI"),
         QStringLiteral("Faiz hesaplaması için kullanılan bir parametredir. Ellen değiştirebileceğiniz gibi "
                        "Ayarlar (Ctrl+A) bölümünden de tanımlama yapabilirsiniz."));
    ekle(etiket(Hesap, aAylikFaiz), QStringLiteral("AYLIK FAİZ ORANI"),
         QStringLiteral("Bilgi amaçlı girilmektedir. girdiğiniz değere göre yıllık faiz oranı bulunmaktadır. "
                        "hesaplamada yıllık oran baz alınmaktadır."));
    // The empty text is a marker: eventFilter answers it with the hint for account codes instead
    // of a balloon.
    ekle(CariGrubu, QString(), QString());
}

bool TFinans_OrtalamaVadeHesapla::eventFilter(QObject* Nesne, QEvent* Olay) {
    if (Olay->type() == QEvent::MouseButtonPress) {
        const auto it = fBalonlar.constFind(Nesne);
        if (it != fBalonlar.constEnd()) {
            // The cast holds because BalonlariKur registers nothing but widgets: two groups and
            // labels of the forms. Anything of another kind must not be put into fBalonlar.
            auto* w = static_cast<QWidget*>(Nesne);
            if (it->Metin.isEmpty())
                KodGirisi::CariKoduIpucu(aCariKodu);
            else
                KodGirisi::IpucuBalonuGoster(w, it->Metin, it->Baslik, 250);
            return true; // the caption's group shows no balloon of its own for it
        }
    }
    return TAcikKalemCercevesi::eventFilter(Nesne, Olay);
}

// Appends a heading and a row band for the payments to the first page. It leaves a user's own
// design alone, needs a page to write on, and uses the name MasterData2 as its mark, so a report
// prepared twice gets the bands once.
void TFinans_OrtalamaVadeHesapla::OdemelerBandiEkle(FrxCxReport::TfrxcxReport& Rapor) {
    if (!Rapor.YerlesikTasarim || Rapor.pageCount() == 0 || Rapor.findBand(QStringLiteral("MasterData2")))
        return;
    report::ReportPage* p = Rapor.page(0);
    const QString ds = memOdemeler->UserName;
    // Puts one text on a band, 0.5 below its top edge unless the caller moves it, wrapped within
    // its width and formatted as money on request.
    const auto metin = [](report::Band* B, const QString& Ad, const QString& Yazi, double Sol, double En,
                          bool Sayi = false) {
        auto* t = report::addText(B, Ad, Yazi, Sol, 0.5, En);
        t->WordWrap = true;
        return Sayi ? report::asMoney(t) : t;
    };
    report::Band* baslik = p->addBand(report::BandKind::GroupHeader, QStringLiteral("OdemelerBasligi"));
    // A constant condition does not change from record to record, so the heading stands above the
    // whole list and is not repeated for groups of payments.
    baslik->Condition = QStringLiteral("1");
    baslik->Height = 12;
    metin(baslik, QStringLiteral("mOdemeler"), QStringLiteral("TAHSİLATLAR / ÖDEMELER"), 0, 80)
        ->Font.setBold(true);
    auto* g = metin(baslik, QStringLiteral("hGun"), QStringLiteral("Gün"), 0, 20);
    // The column captions are moved down to 6.5 to clear the title, which starts at 0.5 in the
    // same band of height 12.
    g->Top = 6.5;
    metin(baslik, QStringLiteral("hVade"), QStringLiteral("Vade"), 22, 30)->Top = 6.5;
    auto* t = metin(baslik, QStringLiteral("hTutar"), QStringLiteral("Tutar"), 54, 35);
    t->Top = 6.5;
    t->Alignment = Qt::AlignRight | Qt::AlignTop;
    // The texts of this band repeat the left edges and widths of the captions above: 0 to 20, 22
    // to 52 and 54 to 89. Moving a column means changing both places.
    report::Band* b = p->addBand(report::BandKind::MasterData, QStringLiteral("MasterData2"));
    b->DataSet = memOdemeler;
    b->DataSetName = ds;
    b->Height = 6;
    const auto alan = [&ds](const char* Ad) { return report::fieldText(ds, QLatin1String(Ad)); };
    metin(b, QStringLiteral("dGun"), alan("GUN"), 0, 20);
    auto* v = metin(b, QStringLiteral("dVade"), alan("TARIH"), 22, 30);
    v->Format.Kind = report::FormatKind::DateTime;
    v->Format.FormatStr = QStringLiteral("dd.mm.yyyy");
    metin(b, QStringLiteral("dTutar"), alan("TUTAR"), 54, 35, true);
}
