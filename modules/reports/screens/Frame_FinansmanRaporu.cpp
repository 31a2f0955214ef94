/*
 * Shows the collections and payments falling due in a date range side by side, and prints them.
 * Hazirla reads both lists into fListeler, and Doldur copies them into the grids row for row;
 * editing, removal and the report all go back to fListeler, so grid and list must keep the same
 * order. Records entered by hand are added, changed or deleted in a shared dialog, and a
 * successful change makes the screen read everything again. Removing a row from a list affects
 * only the copy in memory.
 */
#include "modules/reports/screens/Frame_FinansmanRaporu.h"

#include "core/db/KitaplikCari.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "modules/reports/screens/AcilisHazirligi.h"
#include "modules/reports/screens/RaporTablosu.h"
#include "platform/report/DataSets.h"
#include "platform/report/ReportObjects.h"
#include "platform/types/FormatFloat.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FiltreBandi.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/KumSaatiKapsami.h"
#include "ui/framework/MurvaFrames.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

using namespace CariRaporEkranlari;
using namespace FinansmanRaporu;

namespace {

// Serves as the screen's object name and as the key under which its permissions are looked up, so
// its spelling has to stay as it is.
constexpr const char* kEkran = "TFinans_FinasmanRaporu";

// Answers whether the user may add, change or delete on this screen. It is handed to SatirKaydet
// and SatirSil as a callback, which keeps the permission lookup out of the data code; a value
// outside the three cases is refused.
bool Izin(TYetki Y) {
    const QString e = QLatin1String(kEkran);
    switch (Y) {
    case TYetki::Ekle:
        return Yetkili(YetkiKontrol::ytKayit, e);
    case TYetki::Degistir:
        return Yetkili(YetkiKontrol::ytDuzelt, e);
    case TYetki::Sil:
        return Yetkili(YetkiKontrol::ytSil, e);
    }
    return false;
}

// Turns an empty date editor into an invalid QDate, which stands for "no date" in the records and
// the query, instead of converting the empty value into some real day.
QDate Gun(const TDateTime& t) {
    return t.isEmpty() ? QDate() : t.toQDate();
}

// Shows the name and keeps the code as item data. The dialog reads and finds entries by that code,
// so the order of the list may change without harm.
void GrupListesi(QComboBox* K, const std::vector<std::pair<int, QString>>& L) {
    for (const auto& [kod, ad] : L)
        K->addItem(ad, kod);
}

// Sets the decimals for typing and the matching display format. The callers use 4 for the exchange
// rate and 2 for amounts; a count other than 4 is displayed with two decimals.
void Para(TcxCurrencyEdit* e, int Ondalik) {
    e->Properties()->DecimalPlaces = Ondalik;
    e->Properties()->DisplayFormat =
        Ondalik == 4 ? QStringLiteral(",0.0000;-,0.0000") : QStringLiteral(",0.00;-,0.00");
}

// A plain function, so that the field table can name it as the maker of a row that has no member
// bound to it.
QWidget* SaatAlani(QWidget* Sahip) {
    return new TcxTimeEdit(Sahip);
}

// The two lists, as the kinds of their columns.
enum TListe { lTahsilat, lOdeme };

// One table describes both grids. The two GRUP rows exclude each other through Turler, so each
// grid gets one column of that name with its own caption, and ISLEM_TIPI exists for collections
// only; Doldur has to respect that. Rows without Turler go to both, and the invisible ones are
// filled as well.
constexpr MurvaExpress::TListeSutunu kListeSutunlari[] = {
    {.Alan = "GRUP",
     .Baslik = u"Tahsilat Tipi",
     .Tur = "Integer",
     .Genislik = 130,
     .Turler = MurvaExpress::SutunTurleri(lTahsilat)},
    {.Alan = "GRUP",
     .Baslik = u"Ödeme Tipi",
     .Tur = "Integer",
     .Genislik = 130,
     .Turler = MurvaExpress::SutunTurleri(lOdeme)},
    {.Alan = "VADESI", .Baslik = u"Vadesi", .Tur = "Date", .Genislik = 100},
    {.Alan = "ACIKLAMA", .Baslik = u"Açıklama", .Genislik = 240},
    {.Alan = "DOVIZ_CINSI",
     .Baslik = u"Döviz Cinsi",
     .Tur = "Integer",
     .Genislik = 100,
     .Hazirla = KavData::DovizCinsiSutunu},
    {.Alan = "TUTAR",
     .Baslik = u"Tutar (Yerel Para)",
     .Tur = "Currency",
     .Genislik = 100,
     .Bicim = ",0.00;-,0.00",
     .Toplam = skSum,
     .ToplamBicimi = ",0.00;-,0.00"},
    {.Alan = "ISLEM_ID", .Baslik = u"İşlem ID", .Tur = "Integer", .Gorunur = false, .Genislik = 100},
    {.Alan = "ISLEM_KODU", .Baslik = u"İşlem Kodu", .Tur = "Integer", .Gorunur = false, .Genislik = 100},
    {.Alan = "KAMBIYO_ID", .Baslik = u"Kambiyo ID", .Tur = "Integer", .Gorunur = false, .Genislik = 100},
    {.Alan = "TARIH", .Baslik = u"Belge Tarihi", .Tur = "Date", .Gorunur = false, .Genislik = 100},
    {.Alan = "CARI_KOD", .Baslik = u"Cari Hesap", .Gorunur = false, .Genislik = 100},
    {.Alan = "BELGE_NO", .Baslik = u"Belge No", .Gorunur = false, .Genislik = 100},
    {.Alan = "DOVIZ_TUTAR",
     .Baslik = u"Döviz Tutarı",
     .Tur = "Currency",
     .Gorunur = false,
     .Genislik = 100,
     .Bicim = ",0.00;-,0.00",
     .Toplam = skSum,
     .ToplamBicimi = ",0.00;-,0.00"},
    {.Alan = "DOVIZ_KURU",
     .Baslik = u"Döviz Kuru",
     .Tur = "Currency",
     .Gorunur = false,
     .Genislik = 100,
     .Bicim = ",0.0000;-,0.0000"},
    {.Alan = "ISLEM_TIPI",
     .Baslik = u"İşlem Tipi",
     .Tur = "Integer",
     .Gorunur = false,
     .Turler = MurvaExpress::SutunTurleri(lTahsilat)},
};

// Gives a grid its columns, grouping and totals for one of the two lists. Editing is switched off,
// since changes go through the dialog and not through cells.
void Sutunlar(TcxGridTableView* G, bool Tahsilat) {
    MurvaExpress::SutunlariKur(G, kListeSutunlari,
                               {.Onek = QStringLiteral(""), .Tur = Tahsilat ? lTahsilat : lOdeme});
    // The group column holds the group code, so the groups follow the codes, and shows its text.
    TcxGridColumn* grup = G->ColumnByName(QStringLiteral("GRUP"));
    grup->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The text arrives as the number of the group code and is replaced by the group's name. Text
    // that is not a number is left untouched, so an empty cell or an already converted text passes
    // through.
    grup->OnGetDisplayText = [Tahsilat](TcxGridColumn*, int, QString& Metin) {
        bool sayi = false;
        const int kod = Metin.toInt(&sayi);
        if (sayi) Metin = Tahsilat ? TahsilatGrubuMetni(kod) : OdemeGrubuMetni(kod);
    };
    grup->SetGroupIndex(0);
    G->Groups().AlwaysExpandGroups = true;
    G->SetNoDataToDisplayInfoText(QStringLiteral("Kayıtlı Veri Yok"));
    G->IncSearch = true;
    G->IncSearchItem = G->ColumnByName(QStringLiteral("ACIKLAMA"));
    G->SetEditing(false);
    // Each group shows its own sums, in addition to the column totals from the table above.
    // DOVIZ_TUTAR starts out hidden, but has its sum ready for when it is shown.
    for (const char* a : {"TUTAR", "DOVIZ_TUTAR"})
        G->AddGroupSummary(G->ColumnByName(QLatin1String(a)), skSum, QStringLiteral(",0.00;-,0.00"));
}

// The report fields of both lists, under their own names, then the record number.
const QStringList kRaporAlanlari = {QStringLiteral("ID"),
                                    QStringLiteral("ISLEM_TIPI"),
                                    QStringLiteral("TAHSILAT_GRUBU"),
                                    QStringLiteral("TAHSILAT_GRUBU_ADI"),
                                    QStringLiteral("ODEME_GRUBU"),
                                    QStringLiteral("ODEME_GRUBU_ADI"),
                                    QStringLiteral("ISLEM_ID"),
                                    QStringLiteral("ISLEM_KODU"),
                                    QStringLiteral("KAMBIYO_ID"),
                                    QStringLiteral("TARIH"),
                                    QStringLiteral("VADESI"),
                                    QStringLiteral("SAAT"),
                                    QStringLiteral("CARI_KOD"),
                                    QStringLiteral("BELGE_NO"),
                                    QStringLiteral("ACIKLAMA"),
                                    QStringLiteral("TUTAR"),
                                    QStringLiteral("DOVIZ_CINSI"),
                                    QStringLiteral("DOVIZ_TUTAR"),
                                    QStringLiteral("DOVIZ_KURU"),
                                    QStringLiteral("RecId")};

// Returns one report field of a record by its position in kRaporAlanlari, so the case numbers and
// that list have to be changed together: 15 is TUTAR there and here. Dates and times that are not
// valid become empty variants, which leaves the field without a value. An unknown position does
// the same.
QVariant RaporAlani(const TSatir& S, int Alan, int Satir) {
    const auto gun = [](const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); };
    switch (Alan) {
    case 0:
        return S.ID;
    case 1:
        return S.ISLEM_TIPI;
    case 2:
        return S.TAHSILAT_GRUBU;
    case 3:
        return S.TAHSILAT_GRUBU_ADI;
    case 4:
        return S.ODEME_GRUBU;
    case 5:
        return S.ODEME_GRUBU_ADI;
    case 6:
        return S.ISLEM_ID;
    case 7:
        return S.ISLEM_KODU;
    case 8:
        return S.KAMBIYO_ID;
    case 9:
        return gun(S.TARIH);
    case 10:
        return gun(S.VADESI);
    case 11:
        return S.SAAT.isValid() ? QVariant(S.SAAT) : QVariant();
    case 12:
        return S.CARI_KOD;
    case 13:
        return S.BELGE_NO;
    case 14:
        return S.ACIKLAMA;
    case 15:
        return S.TUTAR.toDouble();
    case 16:
        return S.DOVIZ_CINSI;
    case 17:
        return S.DOVIZ_TUTAR.toDouble();
    case 18:
        return S.DOVIZ_KURU.toDouble();
    case 19:
        // RecId is not stored anywhere; it is the row's position counted from 1.
        return Satir + 1;
    }
    return {};
}

// Adds a text at the top edge of a band; callers move it down where needed. Tutar asks for the
// money format, Duz turns off expressions, which matters for ready texts that must not be read as
// a formula.
report::TextView* Yazi(report::Band* Bant, const QString& Ad, const QString& Metin, double Sol,
                       double Genislik, bool Tutar = false, bool Duz = false) {
    auto* t = report::addText(Bant, Ad, Metin, Sol, 0, Genislik);
    if (Duz) t->AllowExpressions = false; // a text of the screen's, printed as it stands
    return Tutar ? report::asMoney(t) : t;
}

QString Alan(const QString& VeriSeti, const char* Ad) {
    return report::fieldText(VeriSeti, QLatin1String(Ad));
}

// One list of the built-in layout: its heading and captions, a row per record with its group,
// due date, description and amount, and the list's total.
void ListeBantlari(report::ReportPage* P, const QString& VeriSeti, const QString& Baslik, const char* Grup,
                   const QString& ToplamMetni, const char* Ek) {
    // Both lists go on the same page, so the suffix is added to each band and text name to keep
    // the names of the second call apart from those of the first.
    const QString ek = QLatin1String(Ek);
    report::Band* b = P->addBand(report::BandKind::MasterData, QStringLiteral("Baslik") + ek);
    // The band has no data set, so its single row makes it print once, as the heading above the
    // records.
    b->RowCount = 1;
    b->Height = 12;
    Yazi(b, QStringLiteral("mBaslik") + ek, Baslik, 0, 190)->Top = 1;
    const std::pair<const char16_t*, double> basliklar[] = {
        {u"Tip", 0}, {u"Vadesi", 50}, {u"Açıklama", 72}, {u"Tutar (Yerel Para)", 155}};
    // The caption's left edge also becomes part of its name, for example hOdeme72, which is unique
    // within the band as no two captions start at the same place.
    for (const auto& [metin, sol] : basliklar)
        Yazi(b, QStringLiteral("h") + ek + QString::number(int(sol)), QString::fromUtf16(metin), sol,
             sol == 155  ? 35
             : sol == 72 ? 82
                         : 49)
            ->Top = 7;
    report::Band* v = P->addBand(report::BandKind::MasterData, QStringLiteral("Veri") + ek);
    // The band is tied to its records by name alone. The name must be the one given to the data
    // set in TRaporVeriSetleri, "Tahsilat" or "Ödemeler".
    v->DataSetName = VeriSeti;
    v->Height = 5;
    // The widths keep the columns apart: 0 to 49, 50 to 71, 72 to 154 and 155 to 190, the last
    // ending at the same right edge as the heading.
    Yazi(v, QStringLiteral("dGrup") + ek, Alan(VeriSeti, Grup), 0, 49);
    auto* vade = Yazi(v, QStringLiteral("dVade") + ek, Alan(VeriSeti, "VADESI"), 50, 21);
    vade->Format.Kind = report::FormatKind::DateTime;
    vade->Format.FormatStr = QStringLiteral("dd.mm.yyyy");
    Yazi(v, QStringLiteral("dAciklama") + ek, Alan(VeriSeti, "ACIKLAMA"), 72, 82);
    Yazi(v, QStringLiteral("dTutar") + ek, Alan(VeriSeti, "TUTAR"), 155, 35, true);
    report::Band* t = P->addBand(report::BandKind::MasterData, QStringLiteral("Toplam") + ek);
    t->RowCount = 1;
    t->Height = 8;
    Yazi(t, QStringLiteral("tEtiket") + ek, QStringLiteral("Toplam :"), 120, 34)->Top = 1;
    // The total comes in as finished text, so it is printed without evaluating expressions and
    // without the money format; that is why its right alignment is set by hand below.
    auto* toplam = Yazi(t, QStringLiteral("tTutar") + ek, ToplamMetni, 155, 35, false, true);
    toplam->Top = 1;
    toplam->Alignment = Qt::AlignRight | Qt::AlignTop;
}

// Adds up the local currency amounts of the list itself, so the printed total covers exactly the
// records still in it, whatever the grid displays.
Currency Toplami(const std::vector<TSatir>& L) {
    Currency t;
    for (const TSatir& s : L)
        t += s.TUTAR;
    return t;
}

} // namespace

// The report's view of the two lists. The constructor receives the screen's fListeler by reference
// and builds one data set from each of its vectors, both with the same fields read through
// RaporAlani. Since the struct is completed only here, the screen's destructor has to be defined
// below it.
struct TFinans_FinasmanRaporu::TRaporVeriSetleri {
    report::UserDataSet Tahsilat, Odemeler;
    explicit TRaporVeriSetleri(const TListeler& L) {
        KayitVeriSeti<TSatir>(Tahsilat, QStringLiteral("memTahsilat"), QStringLiteral("Tahsilat"),
                              kRaporAlanlari, L.Tahsilatlar, RaporAlani);
        KayitVeriSeti<TSatir>(Odemeler, QStringLiteral("memOdeme"), QStringLiteral("Ödemeler"),
                              kRaporAlanlari, L.Odemeler, RaporAlani);
    }
};

// Builds the entry dialog once; the values for a particular record are put in later by Goster. The
// field table creates the editors and binds them to the members, after which the selection boxes
// are filled and the buttons connected.
TFinansmanRaporu_Ekle_Sanal::TFinansmanRaporu_Ekle_Sanal(QWidget* Parent) : QDialog(Parent) {
    setObjectName(QStringLiteral("TFinansmanRaporu_Ekle_Sanal"));
    setWindowTitle(QStringLiteral("TAHSİLAT - ÖDEME GİRİŞİ"));
    using T = TFinansmanRaporu_Ekle_Sanal;
    static constexpr TFiltreSatiri<T> kAlanlar[] = {
        {.Uye = &T::aIslemTipi, .Grup = u"Belge", .Baslik = u"İşlem Tipi", .Degisince = fdYok},
        {.Uye = &T::aTahsilatGrubu, .Grup = u"Belge", .Baslik = u"Tahsilat Grubu", .Degisince = fdYok},
        {.Uye = &T::aOdemeGrubu, .Grup = u"Belge", .Baslik = u"Ödeme Grubu", .Degisince = fdYok},
        {.Uye = &T::aTarih, .Grup = u"Belge", .Baslik = u"Tarih", .Degisince = fdYok},
        {.Uye = &T::aVadesi, .Grup = u"Belge", .Baslik = u"Vadesi", .Degisince = fdYok},
        {.Grup = u"Belge", .Baslik = u"Saat", .Degisince = fdYok, .Olustur = SaatAlani},
        {.Uye = &T::aCariKod,
         .Grup = u"Belge",
         .Baslik = u"Cari Hesap",
         .Ad = "aCariKod",
         .Uzunluk = 30,
         .Degisince = fdYok},
        {.Uye = &T::aCariUnvan,
         .Grup = u"Belge",
         .Ad = "aCariUnvan",
         .Bayraklar = MurvaExpress::fbBosEtiket,
         .Degisince = fdYok},
        {.Uye = &T::aBelgeNo, .Grup = u"Belge", .Baslik = u"Belge No", .Uzunluk = 30, .Degisince = fdYok},
        {.Uye = &T::aAciklama, .Grup = u"Belge", .Baslik = u"Açıklama", .Uzunluk = 100, .Degisince = fdYok},
        {.Uye = &T::aTutar, .Grup = u"Yerel Para", .Baslik = u"Tutar ", .Degisince = fdYok},
        {.Uye = &T::aDovizCinsi, .Grup = u"Döviz", .Baslik = u"Döviz Cinsi", .Degisince = fdYok},
        {.Uye = &T::aDovizKuru, .Grup = u"Döviz", .Baslik = u"Döviz Kuru", .Degisince = fdYok},
        {.Uye = &T::aDovizTutar, .Grup = u"Döviz", .Baslik = u"Döviz Tutarı", .Degisince = fdYok},
    };
    auto* v = new QVBoxLayout(this);
    fForm = new QFormLayout;
    v->addLayout(fForm);
    MurvaExpress::TFiltreBandi bant(this, v);
    bant.GrupFormu(QStringLiteral("Belge"), fForm);
    bant.Kur<T>(kAlanlar, this);
    // The time editor has no bound member, so it is fetched through its table row, the sixth one.
    // Inserting a row before it in kAlanlar means changing this index.
    aSaat = bant.Editor<TcxTimeEdit>(kAlanlar[5]);
    aIslemTipi->addItem(QStringLiteral("Tahsilat"), int(itTahsilat));
    aIslemTipi->addItem(QStringLiteral("Ödeme"), int(itOdeme));
    GrupListesi(aTahsilatGrubu, TahsilatGruplari());
    GrupListesi(aOdemeGrubu, OdemeGruplari());
    Para(aTutar, 2);
    // The currency code itself is stored as item data, 0 to 19, and the code list starts at 0;
    // Goster relies on the first entry when a record's currency is not found.
    for (int i = 0; i < 20; ++i)
        aDovizCinsi->addItem(KavData::DovizKodu(i), i);
    Para(aDovizKuru, 4);
    Para(aDovizTutar, 2);
    btnKaydet = new QPushButton(QStringLiteral("Kaydet"), this);
    btnSil = new QPushButton(QStringLiteral("Sil"), this);
    btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    auto* d = new QHBoxLayout;
    d->addStretch(1);
    d->addWidget(btnKaydet);
    d->addWidget(btnSil);
    d->addWidget(btnIptal);
    v->addLayout(d);
    // Connected after the boxes are filled, so adding the first entry does not call
    // GruplariGoster. Goster calls it once the record is in place.
    connect(aIslemTipi, &QComboBox::currentIndexChanged, this, [this] { GruplariGoster(); });
    // The dialog closes only if saving succeeded. After a refusal it stays open with everything
    // typed, so the user can correct it and try again.
    connect(btnKaydet, &QPushButton::clicked, this, [this] {
        if (Kaydet()) accept();
    });
    connect(btnSil, &QPushButton::clicked, this, [this] {
        if (Sil()) accept();
    });
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    aCariKod->OnExit = [this](KodGirisi::TvxKodEdit*) { CariKoduKontrol(); };
    aCariKod->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) { CariKoduSec(); };
}

// Shows a code together with the title read for it. An empty code becomes null in the editor, and
// a blank title clears the caption so the previous account's name does not remain.
void TFinansmanRaporu_Ekle_Sanal::CariGoster(const QString& Kod) {
    aCariKod->SetEditValue(Kod.isEmpty() ? Variant::null() : Variant(Kod));
    const QString unvan = Kitaplik::CariUnvaniOku(Kod);
    aCariUnvan->SetCaption(unvan.trimmed().isEmpty() ? QString() : unvan);
}

// Runs when the code field is left. An empty field is allowed and only clears the title; a known
// code is shown again as the account record spells it; an unknown one opens the selection list.
void TFinansmanRaporu_Ekle_Sanal::CariKoduKontrol() {
    const QString metin = aCariKod->EditText().trimmed();
    if (metin.isEmpty()) {
        aCariUnvan->SetCaption(QString());
        return;
    }
    Kitaplik::TCariKaydi k;
    if (Kitaplik::CariKaydiOku(metin, 0, k) && !k.Kodu.isEmpty())
        CariGoster(k.Kodu);
    else
        CariKoduSec();
}

// Opens the account list with the typed text as the search. The chosen code is read once more
// before it is shown, so only an existing account is taken over. If the list is closed without a
// choice, the field keeps its text.
void TFinansmanRaporu_Ekle_Sanal::CariKoduSec() {
    KodGirisi::TSecimIstegi istek;
    istek.Tur = KodGirisi::slCari;
    istek.AramaMetni = aCariKod->EditText().trimmed();
    QString secilen;
    Kitaplik::TCariKaydi k;
    if (KodGirisi::SecimListesiAc(istek, secilen) && Kitaplik::CariKaydiOku(secilen, 0, k) &&
        !k.Kodu.isEmpty())
        CariGoster(k.Kodu);
    // The focus goes back to the code in either case, so the user carries on from the field the
    // list was opened for.
    aCariKod->setFocus();
}

// Shows the group box that fits the kind of transaction and hides the other. The hidden box keeps
// its selection, but Kaydet does not store it.
void TFinansmanRaporu_Ekle_Sanal::GruplariGoster() {
    const bool tahsilat = aIslemTipi->currentData().toInt() == itTahsilat;
    // The whole row, its caption with it.
    fForm->setRowVisible(aTahsilatGrubu, tahsilat);
    fForm->setRowVisible(aOdemeGrubu, !tahsilat);
    aTahsilatGrubu->setVisible(tahsilat);
    aOdemeGrubu->setVisible(!tahsilat);
}

// Puts a record into the fields. Every field is written, also with empty values, because the
// dialog is reused and would otherwise show leftovers of the record before.
void TFinansmanRaporu_Ekle_Sanal::Goster(const TSatir& S) {
    // The index follows the order in which the constructor adds the two entries: 0 is a
    // collection, 1 a payment. Any type other than itOdeme is shown as a collection.
    aIslemTipi->setCurrentIndex(S.ISLEM_TIPI == itOdeme ? 1 : 0);
    // A code that is not in the list gives index -1, which leaves the box without a selection.
    aTahsilatGrubu->setCurrentIndex(aTahsilatGrubu->findData(S.TAHSILAT_GRUBU));
    aOdemeGrubu->setCurrentIndex(aOdemeGrubu->findData(S.ODEME_GRUBU));
    aTarih->SetDate(TDateTime::fromQDate(S.TARIH));
    aVadesi->SetDate(TDateTime::fromQDate(S.VADESI));
    aSaat->SetEditValue(S.SAAT.isValid() ? Variant(TDateTime::fromQTime(S.SAAT)) : Variant::null());
    CariGoster(S.CARI_KOD);
    aBelgeNo->setText(S.BELGE_NO);
    aAciklama->setText(S.ACIKLAMA);
    aTutar->SetValue(S.TUTAR);
    // Here an unknown code does not leave the box empty: -1 is raised to 0, the first currency.
    aDovizCinsi->setCurrentIndex(std::max(0, aDovizCinsi->findData(S.DOVIZ_CINSI)));
    aDovizKuru->SetValue(S.DOVIZ_KURU);
    aDovizTutar->SetValue(S.DOVIZ_TUTAR);
    // Called directly, because setting the type to the index it already has sends no signal and
    // the rows would stay as the previous record left them.
    GruplariGoster();
}

// Opens the dialog for a new record with -1, or for the record with the given ID, and returns
// whether something was saved or deleted. Callers read their lists again on true. A record that
// can no longer be read returns false without showing the dialog.
bool TFinansmanRaporu_Ekle_Sanal::Execute(int ID) {
    // The one instance serves all calls, so a true left from the previous use has to be cleared
    // before an early return or a cancel can pass it on.
    fSonuc = false;
    YeniKayit = ID == -1;
    AcilanID = ID;
    if (YeniKayit) {
        TSatir s;
        s.ISLEM_TIPI = itTahsilat;
        Goster(s);
    } else {
        const auto s = SatirOku(Veritabani(), ID);
        if (!s) return false;
        Goster(*s);
    }
    // A new record has nothing to delete; hiding the button also means that Sil runs only with the
    // ID of an existing record.
    btnSil->setVisible(!YeniKayit);
    aIslemTipi->setFocus();
    exec();
    return fSonuc;
}

// Collects the fields into a record, checks the amount and hands the record to SatirKaydet. False
// means nothing was accepted and the reason has been shown.
bool TFinansmanRaporu_Ekle_Sanal::Kaydet() {
    TSatir s;
    // A new record goes to SatirKaydet with ID 0, not with the -1 that Execute uses for the same
    // case.
    s.ID = YeniKayit ? 0 : AcilanID;
    s.ISLEM_TIPI = aIslemTipi->currentData().toInt();
    // Only the group that belongs to the transaction type is stored and the other is set to 0, so
    // a choice made before the type was switched does not end up in the record.
    s.TAHSILAT_GRUBU = s.ISLEM_TIPI == itTahsilat ? aTahsilatGrubu->currentData().toInt() : 0;
    s.ODEME_GRUBU = s.ISLEM_TIPI == itOdeme ? aOdemeGrubu->currentData().toInt() : 0;
    s.TARIH = Gun(aTarih->Date());
    s.VADESI = Gun(aVadesi->Date());
    const Variant saat = aSaat->EditValue();
    // An empty time leaves SAAT as constructed instead of turning into midnight, so "no time"
    // stays different from 00:00.
    if (!saat.isNullOrEmpty()) s.SAAT = saat.toDateTime().toQTime();
    s.CARI_KOD = aCariKod->EditText().trimmed();
    s.BELGE_NO = aBelgeNo->text().trimmed();
    s.ACIKLAMA = aAciklama->text().trimmed();
    s.TUTAR = aTutar->Value();
    s.DOVIZ_CINSI = aDovizCinsi->currentData().toInt();
    s.DOVIZ_KURU = aDovizKuru->Value();
    s.DOVIZ_TUTAR = aDovizTutar->Value();
    // Looks at the raw editor value, because an amount left empty and a typed 0 are different
    // things; only the empty one is refused here.
    if (aTutar->EditValue().isNullOrEmpty()) {
        Uyari(QStringLiteral("Tutar boş geçilemez."));
        return false;
    }
    try {
        // The returned ID is kept and YeniKayit cleared below, so from then on the dialog stands
        // for the stored record and another save would change it instead of adding a second one.
        // If an exception comes, neither is touched.
        AcilanID = SatirKaydet(Veritabani(), s, &Izin);
    } catch (const EFinansmanRaporu& e) {
        Uyari(e.Mesaj);
        return false;
    }
    YeniKayit = false;
    fSonuc = true;
    return true;
}

// Asks first, then deletes the record the dialog was opened with. A refusal from SatirSil is shown
// as a message and leaves the dialog open; success sets fSonuc, so the caller reads its lists
// again.
bool TFinansmanRaporu_Ekle_Sanal::Sil() {
    if (!Soru(QStringLiteral("Ekrandaki kayıt silinecektir onaylıyormusunuz?"),
              QStringLiteral("SİLME ONAYI")))
        return false;
    try {
        SatirSil(Veritabani(), AcilanID, &Izin);
    } catch (const EFinansmanRaporu& e) {
        Uyari(e.Mesaj);
        return false;
    }
    fSonuc = true;
    return true;
}

// Creates the dialog at its first use and returns the same one ever after, so opening it again
// costs no rebuild. It has no parent and therefore does not depend on the screen that asked for it
// first.
TFinansmanRaporu_Ekle_Sanal* FinansmanRaporu_Ekle_SanalOrnegi() {
    static TFinansmanRaporu_Ekle_Sanal* d = new TFinansmanRaporu_Ekle_Sanal();
    return d;
}

// Builds the screen around the base class's grid, adding a second one beside it, and connects
// commands, date fields and report. The data sets are tied to fListeler already in the initialiser
// list, so that object must be refilled in place.
TFinans_FinasmanRaporu::TFinans_FinasmanRaporu(QWidget* Parent)
    : TCariRaporCercevesi(QStringLiteral("ÖDEMELER VE TAHSİLATLAR FİNANSMAN RAPORU"),
                          QStringLiteral("Finansman_Raporu"), TFrameKomutlari{fkHazirla, fkYazdir, fkEkle},
                          Parent),
      fVeriSetleri(std::make_unique<TRaporVeriSetleri>(fListeler)) {
    setObjectName(QLatin1String(kEkran));
    // The due date range, from today to a month on.
    using T = TFinans_FinasmanRaporu;
    // addMonths stays within the target month: opened on 31 January, the range ends on 28
    // February, or on the 29th in a leap year.
    static constexpr TFiltreSatiri<T> kKriterler[] = {
        {.Uye = &T::aTarih1,
         .Grup = u"",
         .Ad = "aTarih1",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { e.aTarih1->SetDate(TDateTime::fromQDate(QDate::currentDate())); }},
        {.Uye = &T::aTarih2,
         .Grup = u"",
         .Ad = "aTarih2",
         .Bayraklar = fbYanina,
         .Degisince = fdYok,
         .Hazirla =
             [](T& e) { e.aTarih2->SetDate(TDateTime::fromQDate(QDate::currentDate().addMonths(1))); }},
    };
    FiltreBandiKur(*this, kKriterler);

    // The base class's grid becomes the collections list and only the payments grid is new, so
    // whatever the base class does with Grid() concerns the collections.
    grTahsilat = Grid();
    grTahsilat->setObjectName(QStringLiteral("grTahsilat"));
    grOdeme = new TcxGridTableView(this);
    grOdeme->setObjectName(QStringLiteral("grOdeme"));
    Sutunlar(grTahsilat, true);
    Sutunlar(grOdeme, false);
    for (TcxGridTableView* g : {grTahsilat, grOdeme}) {
        TcxGridColumn* cari = g->ColumnByName(QStringLiteral("CARI_KOD"));
        // Shows the account's title in place of its code while the cell keeps the code. Display
        // texts are asked for again and again, so titles are cached in fUnvanlar, shared by both
        // grids, and a code is read once at most until the next Hazirla.
        cari->OnGetDisplayText = [this](TcxGridColumn*, int, QString& Metin) {
            if (Metin.trimmed().isEmpty()) return;
            auto i = fUnvanlar.constFind(Metin);
            if (i == fUnvanlar.constEnd()) {
                Kitaplik::TCariKaydi k;
                // When no account is read, the code itself is cached as its title, so an unknown
                // code does not cause a query at each repaint.
                i = fUnvanlar.insert(Metin, Kitaplik::CariKaydiOku(Metin, 0, k) ? k.Unvani : Metin);
            }
            Metin = *i;
        };
    }
    // Relies on the base class using a QVBoxLayout. The grid is taken out of it and put into a row
    // with the second one; equal stretch factors give both lists the same width.
    auto* dikey = static_cast<QVBoxLayout*>(layout());
    dikey->removeWidget(grTahsilat);
    auto* yan = new QHBoxLayout;
    yan->addWidget(grTahsilat, 1);
    yan->addWidget(grOdeme, 1);
    dikey->addLayout(yan, 1);

    // A changed date empties both lists and grids at once, so rows of the old range are not shown
    // or printed under the new one. They are filled again by Hazirla.
    const auto temizle = [this](TcxCustomEdit*) {
        fListeler = {};
        Doldur(true);
        Doldur(false);
    };
    aTarih1->Properties()->OnChange = temizle;
    aTarih2->Properties()->OnChange = temizle;
    for (TcxGridTableView* g : {grTahsilat, grOdeme}) {
        const bool tahsilat = g == grTahsilat;
        g->OnDblClick = [this, tahsilat](TcxGridTableView*) { Duzenle(tahsilat); };
        // Key presses arrive at the grid's inner widget, not at the grid, so the filter for the
        // Delete key and the context menu actions are both placed on Site.
        g->Site()->installEventFilter(this);
        auto* duzenle = new QAction(QStringLiteral("Düzenle"), g);
        connect(duzenle, &QAction::triggered, this, [this, tahsilat] { Duzenle(tahsilat); });
        auto* cikar =
            new QAction(tahsilat ? QStringLiteral("Listeden Çıkar") : QStringLiteral("Liste dışı Bırak"), g);
        connect(cikar, &QAction::triggered, this, [this, tahsilat] { ListedenCikar(tahsilat); });
        g->Site()->addAction(duzenle);
        g->Site()->addAction(cikar);
        g->Site()->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
    FrameKontrol1->AktifKontrol = aTarih1;
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    FrameKontrol1->OnKomutEkle = [this](QObject*) { Ekle(); };
    // The two dates are joined by a space, day first and without leading zeros. RaporuHazirla uses
    // the same map for the heading of the built-in layout.
    RaporDegiskenleri = [this] {
        const auto t = [](const TDateTime& d) { return d.toQDate().toString(QStringLiteral("d/M/yyyy")); };
        return QMap<QString, Variant>{
            {QStringLiteral("VadeAraligi"), Variant(t(aTarih1->Date()) + u' ' + t(aTarih2->Date()))},
            {QStringLiteral("RaporAdi"), Variant(QStringLiteral("FİNANSMAN RAPORU"))}};
    };
    // After the variables: the lists' data sets, and the built-in layout without a design file.
    const auto degiskenler = FrameKontrol1->OnRaporDegiskenleriniDoldur;
    // The earlier handler is kept and called first, so the report is completed after the base
    // preparation; without an active report nothing is added.
    FrameKontrol1->OnRaporDegiskenleriniDoldur = [this, degiskenler](QObject* Gonderen) {
        if (degiskenler) degiskenler(Gonderen);
        if (FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor()) RaporuHazirla(*r);
    };
    YardimVideosuEylemi(this, FrameKontrol1->Baslik)
        ->setProperty("Category", QStringLiteral("Diğer İşlemler"));
    RaporAcilisi::AcilistaHazirla(FrameKontrol1);
}

// Defined here and not in the header because the unique_ptr can delete TRaporVeriSetleri only
// where that type is complete.
TFinans_FinasmanRaporu::~TFinans_FinasmanRaporu() = default;

// Hands the variables to the report, draws the built-in layout if no design brought a page, and
// ties the two data sets to it. Both grids are held still for the duration and released in reverse
// order.
void TFinans_FinasmanRaporu::RaporuHazirla(FrxCxReport::TfrxcxReport& Rapor) {
    grTahsilat->BeginUpdate();
    grOdeme->BeginUpdate();
    const QMap<QString, Variant> d = RaporDegiskenleri();
    for (auto it = d.constBegin(); it != d.constEnd(); ++it)
        Rapor.Degisken(it.key(), it.value());
    // A loaded design has at least one page and is left as it is. Only an empty report gets the
    // title, the two lists and their totals.
    if (Rapor.pageCount() == 0) {
        report::ReportPage* p = Rapor.addPage(QStringLiteral("Page1"));
        report::Band* baslik = p->addBand(report::BandKind::ReportTitle, QStringLiteral("ReportTitle1"));
        baslik->Height = 14;
        Yazi(baslik, QStringLiteral("mRaporAdi"), d.value(QStringLiteral("RaporAdi")).toString(), 0, 190,
             false, true);
        // Both heading lines are ready texts, so expressions are switched off for them; this one
        // is moved down to 6, under the report name.
        Yazi(baslik, QStringLiteral("mVade"),
             QStringLiteral("Vade Aralığı: ") + d.value(QStringLiteral("VadeAraligi")).toString(), 0, 190,
             false, true)
            ->Top = 6;
        const auto toplam = [](const std::vector<TSatir>& L) {
            return SysUtils::FormatCurr(QStringLiteral(",0.00;-,0.00"), Toplami(L));
        };
        // The data set name must match the one in TRaporVeriSetleri, and the group field differs
        // by list, since a record has separate fields for the collection and the payment group.
        ListeBantlari(p, QStringLiteral("Tahsilat"), QStringLiteral("TAHSİLATLAR"), "TAHSILAT_GRUBU_ADI",
                      toplam(fListeler.Tahsilatlar), "Tahsilat");
        ListeBantlari(p, QStringLiteral("Ödemeler"), QStringLiteral("ÖDEMELER"), "ODEME_GRUBU_ADI",
                      toplam(fListeler.Odemeler), "Odeme");
        Rapor.YerlesikTasarim = true;
    }
    // Comes after the pages are built, so the bands that know their data set only by name exist
    // when the sets are bound.
    Rapor.DataSetBagla({&fVeriSetleri->Tahsilat, &fVeriSetleri->Odemeler}, false);
    grOdeme->EndUpdate();
    grTahsilat->EndUpdate();
}

// Delete on either list removes the focused row through ListedenCikar. Returning true ends the key
// press there, so the grid does not act on it as well; all else goes to the base class.
bool TFinans_FinasmanRaporu::eventFilter(QObject* Nesne, QEvent* Olay) {
    if (Olay->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(Olay)->key() == Qt::Key_Delete) {
        if (Nesne == grTahsilat->Site() || Nesne == grOdeme->Site()) {
            ListedenCikar(Nesne == grTahsilat->Site());
            return true;
        }
    }
    return TCariRaporCercevesi::eventFilter(Nesne, Olay);
}

// Rewrites one grid from its list. Record r is always element r of the vector, which Duzenle and
// ListedenCikar depend on when they use the focused record as an index, so no entry may be skipped
// or sorted here.
void TFinans_FinasmanRaporu::Doldur(bool Tahsilat) {
    TcxGridTableView* g = Tahsilat ? grTahsilat : grOdeme;
    const auto& l = Tahsilat ? fListeler.Tahsilatlar : fListeler.Odemeler;
    // Columns are found by name, so only names that exist in the grid at hand may be written.
    const auto yaz = [g](int r, const char* Ad, const Variant& v) {
        g->SetValue(r, g->ColumnByName(QLatin1String(Ad))->Index(), v);
    };
    const auto gun = [](const QDate& d) {
        return d.isValid() ? Variant(TDateTime::fromQDate(d)) : Variant::null();
    };
    g->BeginUpdate();
    // Old records go first, so filling repeatedly does not pile up rows, and an empty list leaves
    // an empty grid.
    g->SetRecordCount(0);
    for (const TSatir& s : l) {
        const int r = g->AppendRecord();
        // Both grids call the column GRUP, but it holds the collection group in one and the
        // payment group in the other. The code is written, and the column's display handler turns
        // it into a name.
        yaz(r, "GRUP", Variant(Tahsilat ? s.TAHSILAT_GRUBU : s.ODEME_GRUBU));
        yaz(r, "VADESI", gun(s.VADESI));
        yaz(r, "ACIKLAMA", Variant(s.ACIKLAMA));
        yaz(r, "DOVIZ_CINSI", Variant(s.DOVIZ_CINSI));
        yaz(r, "TUTAR", Variant(s.TUTAR));
        yaz(r, "ISLEM_ID", Variant(s.ISLEM_ID));
        yaz(r, "ISLEM_KODU", Variant(s.ISLEM_KODU));
        yaz(r, "KAMBIYO_ID", Variant(s.KAMBIYO_ID));
        yaz(r, "TARIH", gun(s.TARIH));
        yaz(r, "CARI_KOD", Variant(s.CARI_KOD));
        yaz(r, "BELGE_NO", Variant(s.BELGE_NO));
        yaz(r, "DOVIZ_TUTAR", Variant(s.DOVIZ_TUTAR));
        yaz(r, "DOVIZ_KURU", Variant(s.DOVIZ_KURU));
        // The payments grid has no such column, as the table above limits it to lTahsilat; looking
        // it up there would give no column to write to.
        if (Tahsilat) yaz(r, "ISLEM_TIPI", Variant(s.ISLEM_TIPI));
    }
    g->EndUpdate();
}

// Reads both lists for the chosen range and fills the grids. The lists are replaced as a whole, so
// rows taken out with ListedenCikar come back if they still belong to the range.
void TFinans_FinasmanRaporu::Hazirla() {
    // Tied to the scope, so the wait display ends with the method, also when the query throws.
    const MurvaExpress::TKumSaatiKapsami kumSaati(QStringLiteral("Rapor Hazırlanıyor..."));
    fListeler = FinansmanRaporu::Hazirla(Veritabani(), Gun(aTarih1->Date()), Gun(aTarih2->Date()));
    // Cleared before the grids are filled, so titles changed since the last run are read afresh.
    fUnvanlar.clear();
    Doldur(true);
    Doldur(false);
}

// Reads everything again rather than adding a row, because the new record may lie outside the
// range or belong to either list.
void TFinans_FinasmanRaporu::Ekle() {
    if (FinansmanRaporu_Ekle_SanalOrnegi()->Execute(-1)) Hazirla();
}

// Opens the focused record in the dialog. Only records with ELLENGIRILMIS set can be edited; for
// the others the user is told that they can just be left out of the list.
void TFinans_FinasmanRaporu::Duzenle(bool Tahsilat) {
    TcxGridTableView* g = Tahsilat ? grTahsilat : grOdeme;
    const auto& l = Tahsilat ? fListeler.Tahsilatlar : fListeler.Odemeler;
    const int r = g->FocusedRecordIndex();
    // No focused row gives a negative index, which has to be ruled out before the cast: as size_t
    // it would become a huge number.
    if (r < 0 || size_t(r) >= l.size()) return;
    if (!l[size_t(r)].ELLENGIRILMIS) {
        Uyari(QStringLiteral(
            "Programdan gelen kayıtlar düzenlenemez. Delete tuşu liste dışı bırakabilirsiniz."));
        return;
    }
    // True comes back after a save as well as after a deletion in the dialog, and in both cases
    // the lists are out of date.
    if (FinansmanRaporu_Ekle_SanalOrnegi()->Execute(l[size_t(r)].ID)) Hazirla();
}

// Leaves the focused record out of the report after a confirmation. Nothing is deleted from the
// database, and since the report and its totals are made from the same list, the row is missing
// there too.
void TFinans_FinasmanRaporu::ListedenCikar(bool Tahsilat) {
    TcxGridTableView* g = Tahsilat ? grTahsilat : grOdeme;
    auto& l = Tahsilat ? fListeler.Tahsilatlar : fListeler.Odemeler;
    const int r = g->FocusedRecordIndex();
    if (r < 0 || size_t(r) >= l.size()) return;
    if (!Soru(QStringLiteral("Seçili kayıt rapor dışı bırakılacaktır."), QStringLiteral("SİL"))) return;
    l.erase(l.begin() + r);
    // The grid is written again at once, since after the erase all later records have moved up by
    // one and the old rows would point to the wrong elements.
    Doldur(Tahsilat);
}
