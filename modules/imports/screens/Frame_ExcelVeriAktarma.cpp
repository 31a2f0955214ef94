/*
 * Loads the rows of a spreadsheet or text file into memory through a chosen template, shows them
 * in a grid and posts them to the database on a second command. Six kinds of transfer share the
 * screen: a page has its own template, file box and grid, while its rows live in a vector of the
 * screen. The constructor builds the pages from declarative row tables, and the combo box at the
 * top decides which page the commands work on. Loading fills the vector first and the grid from
 * it, and the transfers read the vector, not the grid cells. A transfer checks the rows where its
 * kind has a check, asks for consent, writes with a progress window and then resets the screen.
 * Changing the page also drops the rows loaded on the page being opened.
 */
#include "modules/imports/screens/Frame_ExcelVeriAktarma.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/SayacServisi.h"
#include "modules/common/DovizKurlari.h"
#include "modules/imports/AktarimSablonlari.h"
#include "modules/imports/screens/AktarimKomutlari.h"
#include "platform/firebird/Database.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FiltreBandi.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/MurvaExpressIslem.h"
#include "ui/framework/VxDateEdit.h"
#include "ui/framework/YetkiKontrol.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressDialog>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using AktarimEkranlari::Komut;

namespace {

// The name under which the write permission is asked for before a transfer and before the account
// check of the documents; changing it changes which right is looked up.
const QString kEkranAdi = QStringLiteral("TExcelVeriAktarma");
// Serves both as the frame's title and as the title of the progress window.
const QString kBaslik = QStringLiteral("EXCEL'DEN VERİ AKTARMA");
// Told when the card, movement or cheque vectors are empty; the documents and the chart of
// accounts use kBosDosya instead.
const QString kBosKart =
    QStringLiteral("Önce Hazırla düğmesine basarak ekrana verilerin gelmesini sağlayınız.");
const QString kBosDosya = QStringLiteral("Önce dosya yükleme işlemi yapınız.");

using AktarimEkranlari::CalismaYili;
using AktarimEkranlari::Veritabani;

// Translates a field type of the card importers into the type name a grid column takes. Any type
// without a case of its own, text included, becomes "String", so a newly added type shows as text
// until it gets a case here.
QString TurAdi(AktarimOrtak::TAlanTuru Tur) {
    switch (Tur) {
    case AktarimOrtak::atTamsayi:
        return QStringLiteral("Integer");
    case AktarimOrtak::atPara:
        return QStringLiteral("Currency");
    case AktarimOrtak::atOndalik:
        return QStringLiteral("Float");
    case AktarimOrtak::atTarih:
        return QStringLiteral("Date");
    default:
        return QStringLiteral("String");
    }
}

// The progress bar of a transfer, with its stop button; answers false once it was pressed.
class TAktarimIlerlemesi {
public:
    // The maximum is kept at 1 or more because QProgressDialog takes a range of 0 to 0 as "length
    // unknown" and shows a busy bar. A total of 0 does occur: when the user agrees to skip the
    // faulty rows and each row is faulty, nothing is left to write.
    TAktarimIlerlemesi(QWidget* Ekran, const QString& Metin, int Toplam)
        : fPencere(Metin, QStringLiteral("Durdur"), 0, std::max(1, Toplam), Ekran) {
        fPencere.setWindowTitle(kBaslik);
        // Window modal, so the screen behind takes no clicks while events are processed during the
        // transfer; without it the user could load another file into the vector that is being
        // written.
        fPencere.setWindowModality(Qt::WindowModal);
        // In milliseconds: a transfer expected to end sooner than this does not flash a window.
        fPencere.setMinimumDuration(300);
        fPencere.setValue(0);
    }
    // Called by the importers as their progress callback. The total is passed again on each call,
    // so the importer may correct the number the window was opened with.
    bool operator()(int Konum, int Toplam) {
        // Stored before the window is touched, so that Yaz can still name the last reported
        // position when the importer throws later on.
        fKonum = Konum;
        fPencere.setMaximum(std::max(1, Toplam));
        fPencere.setValue(Konum);
        // The transfer runs on the interface thread; without this the click on the stop button
        // would stay in the event queue and wasCanceled would not turn true in time.
        QApplication::processEvents();
        return !fPencere.wasCanceled();
    }
    // The last position reported, counted from 0; it is also 0 when nothing was reported yet.
    int Konum() const { return fKonum; }

private:
    QProgressDialog fPencere;
    int fKonum = 0;
};

// Field names of the movement grid in display order. HareketGridiDoldur returns its values in this
// same order with the account code in front, so a field added or moved here must be added or moved
// there and in the headings given to GridiKur.
const QStringList kHareketSutunlari = {"TARIH", "VADE",   "BELGE_NO", "ISLEM_TIPI", "ACIKLAMA",
                                       "BORC",  "ALACAK", "NOT1",     "NOT2",       "NOT3"};
// The cheque grid's fields. They pair by position with the headings in the constructor and with
// the values in CekGridiDoldur: the fourth field, KOD, has the fourth heading "Cari Kodu" and the
// fourth value s.CariKodu.
const QStringList kCekSutunlari = {"CEK_NO",       "VADE",     "TUTAR",    "KOD",
                                   "ISLEM_TARIHI", "BANKA",    "SUBE",     "HESAP_NO",
                                   "KESIDE_YERI",  "ODEYECEK", "ACIKLAMA", "CARI_UNVANI"};
// The document grid's fields, 25 of them, paired by position with 25 headings in the constructor
// and 25 values in BelgeGridiDoldur. A change in one of the three lists shifts what follows it
// unless the other two change with it.
const QStringList kBelgeSutunlari = {
    "TARIH",         "BELGE_NO",     "ACIKLAMA",           "KOD",        "CARI_UNVANI",  "CARI_ADRESI",
    "CARI_IL",       "CARI_ILCE",    "CARI_VERGI_DAIRESI", "CARI_TCNO",  "CARI_VERGINO", "CARI_TELEFON",
    "CARI_CEP",      "CARI_EPOSTA",  "DOVIZ_CINSI",        "STOK_KODU",  "STOK_ADI",     "MIKTAR",
    "BIRIM_FIYAT",   "TOPLAM_TUTAR", "ISKONTO_TUTAR",      "ARA_TOPLAM", "KDV_TUTAR",    "GENEL_TOPLAM",
    "STOK_KDV_ORANI"};

// Joins field names and headings by position into the pairs GridiKur takes. The names decide the
// length: a missing heading comes back from value() as an empty string instead of reading past the
// list, and a surplus heading is ignored.
std::vector<std::pair<QString, QString>> Eslestir(const QStringList& Adlar, const QStringList& Basliklar) {
    std::vector<std::pair<QString, QString>> r;
    for (int i = 0; i < Adlar.size(); ++i)
        r.push_back({Adlar[i], Basliklar.value(i)});
    return r;
}

// Gives the named columns their money or date type and format. The columns are looked up by name
// and used at once, so it has to run after GridiKur and with names that the grid really has.
void SutunTurleri(TcxGridTableView* g, const QStringList& Para, const QStringList& Tarih) {
    for (const QString& a : Para) {
        g->ColumnByName(a)->SetValueType(QStringLiteral("Currency"));
        g->ColumnByName(a)->SetDisplayFormat(QStringLiteral(",0.00;-,0.00"));
    }
    for (const QString& a : Tarih) {
        g->ColumnByName(a)->SetValueType(QStringLiteral("Date"));
        g->ColumnByName(a)->SetDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
}

// The row's place in the file's order.
void SiraSutunu(TcxGridColumn* c) {
    // The text is computed from the record index when it is asked for, so the fill methods never
    // write the SIRA column. Record 0 shows "1.", record 9 shows "10.". This is the place in the
    // grid, not the SatirNo that the error messages use.
    c->OnGetDisplayText = [](TcxGridColumn*, int Kayit, QString& t) {
        t = QString::number(Kayit + 1) + u'.';
    };
}

// An unset date becomes an empty variant, so the grid gets no value for it instead of the number
// an unset TDateTime holds.
Variant TarihDegeri(TDateTime t) {
    return AktarimOrtak::TarihDolu(t) ? Variant(t) : Variant();
}

using MurvaExpress::fbGenis;
using MurvaExpress::fbYanina;
using MurvaExpress::fdYok;
using MurvaExpress::TFiltreSatiri;
using E = TExcelVeriAktarma;

// The rows of one group (all of the first row's) on a form of the screen's own, their editors made
// on Sahip.
template <class F, size_t N>
void FormaKur(QWidget* Sahip, QFormLayout* Form, F& Ekran, const TFiltreSatiri<F> (&Satirlar)[N]) {
    // The band is a local that ends with this call, while the editors belong to Sahip and live on
    // with it. The editors are reached through the member pointers in the rows, so the members of
    // Ekran named there can be used as soon as this returns. The first row's group names the form,
    // hence the rows of one call must share one group.
    MurvaExpress::TFiltreBandi bant(Sahip, Form);
    bant.GrupFormu(QString::fromUtf16(Satirlar[0].Grup), Form);
    bant.Kur(std::span<const TFiltreSatiri<F>>(Satirlar), &Ekran);
}

} // namespace

// Builds the command row, then the six pages, and only then connects the page combo and resets the
// screen. The order matters: SekmeyiHazirla touches editors of several pages and the two document
// actions whichever page is shown, so it must not run while some of them are still missing.
TExcelVeriAktarma::TExcelVeriAktarma() {
    setObjectName(QStringLiteral("ExcelVeriAktarma"));
    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->Baslik = kBaslik;
    // The frame offers just its "new" command here; loading and transferring are actions of the
    // screen's own, with buttons beside the combo box.
    FrameKontrol1->Komutlar = {fkYeni};
    FrameKontrol1->OnKomutYeni = [this](QObject*) { FrameKontrol1KomutYeni(); };

    auto* lay = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(QStringLiteral("Aktarım Şekli"), this));
    aAktarimTuru = new QComboBox(this);
    aAktarimTuru->setObjectName(QStringLiteral("aAktarimTuru"));
    ust->addWidget(aAktarimTuru, 1);
    // Loading and transferring stay enabled on each page, since both ask GorunenSayfa which page
    // they are meant for when they run.
    actDosyayiYukle = Komut(this, "actDosyayiYukle", QStringLiteral("Dosyayı Yükle"), QStringLiteral("F2"),
                            QStringLiteral("Diğer İşlemler"), [this] { IslemDosyayiYukleGerceklestir(); });
    actKayitlariAktar =
        Komut(this, "actKayitlariAktar", QStringLiteral("Kayıtları Aktar"), QStringLiteral("F8"),
              QStringLiteral("Diğer İşlemler"), [this] { IslemKayitlariAktarGerceklestir(); });
    for (QAction* a : {actDosyayiYukle, actKayitlariAktar}) {
        auto* b = new QToolButton(this);
        b->setDefaultAction(a);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        ust->addWidget(b);
    }
    lay->addLayout(ust);
    TabKontrol = new QStackedWidget(this);
    TabKontrol->setObjectName(QStringLiteral("TabKontrol"));
    lay->addWidget(TabKontrol, 1);

    // ---- current-account cards
    {
        // The last argument asks for the options box with the "first row is a heading" tick. The
        // box carries the object name "Secenekler", which is how the page finds it again to add
        // its own rows below that tick.
        TSayfa& s = SayfaEkle(stCari, vatCariKartlari, QStringLiteral("Cari Hesap Aktar / Güncelle"), true);
        s.Sayfa->setObjectName(QStringLiteral("TabCari"));
        auto* secenek = s.Sayfa->findChild<QGroupBox*>(QStringLiteral("Secenekler"));
        auto* f = static_cast<QFormLayout*>(secenek->layout());
        // The table can be static and constexpr because it holds literals and member pointers, not
        // the editors of one screen; *this is supplied when FormaKur runs.
        static constexpr TFiltreSatiri<E> kSecenekler[] = {
            {.Uye = &E::aCariKoduOtomatik,
             .Grup = u"Seçenekler",
             .Baslik = u"Cari Kodu Otomatik",
             .Ad = "aCariKoduOtomatik",
             .Degisince = fdYok},
            {.Uye = &E::aBaslangicCari,
             .Grup = u"Seçenekler",
             .Baslik = u"Başlangıç No",
             .Ad = "aBaslangicCari",
             .Degisince = fdYok},
            {.Uye = &E::aMevcutCariGuncelle,
             .Grup = u"Seçenekler",
             .Baslik = u"Mevcut Carileri Güncelle",
             .Ad = "aMevcutCariGuncelle",
             .Degisince = fdYok,
             .Ipucu =
                 u"DİKKAT ! : Sadece ekranda görünen sütunlara ait bilgiler güncellenir. Alan değerleri boş "
                 u"olan sütunları açık bırakırsanız bu boş değerler mevcut cari hesaplara yazılacaktır."},
        };
        FormaKur(secenek, f, *this, kSecenekler);
        // The start number has a meaning only when the codes are generated, so its row follows the
        // tick.
        const auto goster = [this, f] { f->setRowVisible(aBaslangicCari, aCariKoduOtomatik->isChecked()); };
        connect(aCariKoduOtomatik, &QCheckBox::toggled, this, goster);
        // Called once by hand: toggled is raised only on a change, and a box that starts unticked
        // would otherwise leave the row visible.
        goster();
        std::vector<std::pair<QString, QString>> sutunlar;
        // The importer's own column list is the single source for the grid's fields: the grid is
        // built from it here, typed from it below and filled from it in CariGridiDoldur. A field
        // added to the importer therefore appears without a change on this screen.
        for (const auto& c : CariKartAktarimi::Sutunlar())
            sutunlar.push_back({c.Alan, c.Baslik});
        GridiKur(s, QStringLiteral("Sıra"), true, sutunlar);
        for (const auto& c : CariKartAktarimi::Sutunlar()) {
            TcxGridColumn* k = s.Grid->ColumnByName(c.Alan);
            k->SetValueType(TurAdi(c.Tur));
            if (c.Tur == AktarimOrtak::atPara) k->SetDisplayFormat(QStringLiteral(",0.00;-,0.00"));
        }
        // GridiKur gives the code column the general heading "Kodu"; the pages that show it put
        // their own in place of it.
        s.Grid->ColumnByName(QStringLiteral("CARI_KODU"))->SetCaption(QStringLiteral("Cari Kodu"));
    }
    // ---- stock cards
    {
        TSayfa& s =
            SayfaEkle(stStok, vatStokKartlari, QStringLiteral("Stok Hesapları Aktar / Güncelle"), true);
        s.Sayfa->setObjectName(QStringLiteral("TabStok"));
        auto* secenek = s.Sayfa->findChild<QGroupBox*>(QStringLiteral("Secenekler"));
        auto* f = static_cast<QFormLayout*>(secenek->layout());
        // Shared by the two VAT rate rows. It is static and constexpr so that the captureless
        // lambdas in the table can call it; a plain local would have to be captured, and the table
        // could not hold such a lambda.
        static constexpr auto oran = [](QDoubleSpinBox* k) {
            k->setRange(0, 100);
            k->setDecimals(2);
        };
        static constexpr TFiltreSatiri<E> kSecenekler[] = {
            {.Uye = &E::aStokKoduOtomatik,
             .Grup = u"Seçenekler",
             .Baslik = u"Otomatik Oluştur",
             .Ad = "aStokKoduOtomatik",
             .Degisince = fdYok},
            {.Uye = &E::aBaslangic,
             .Grup = u"Seçenekler",
             .Baslik = u"Başlangıç Kodu",
             .Ad = "aBaslangic",
             .Degisince = fdYok},
            {.Uye = &E::aMevcutStokGuncelle,
             .Grup = u"Seçenekler",
             .Baslik = u"Mevcut Stokları Güncelle",
             .Ad = "aMevcutStokGuncelle",
             .Degisince = fdYok,
             .Ipucu =
                 u"DİKKAT ! : Sadece ekranda görünen sütunlara ait bilgiler güncellenir. Alan değerleri boş "
                 u"olan sütunları açık bırakırsanız bu boş değerler mevcut stoklara yazılacaktır."},
            {.Uye = &E::aAlisKDVOrani,
             .Grup = u"Seçenekler",
             .Baslik = u"Alış KDV Oranı",
             .Ad = "aAlisKDVOrani",
             .Degisince = fdYok,
             .Hazirla = [](E& e) { oran(e.aAlisKDVOrani); }},
            {.Uye = &E::aSatisKDVOrani,
             .Grup = u"Seçenekler",
             .Baslik = u"Satış KDV Oranı",
             .Ad = "aSatisKDVOrani",
             .Degisince = fdYok,
             .Hazirla = [](E& e) { oran(e.aSatisKDVOrani); }},
            {.Uye = &E::aBirim,
             .Grup = u"Seçenekler",
             .Baslik = u"Birim",
             .Ad = "aBirim",
             .Degisince = fdYok,
             .Hazirla =
                 [](E& e) {
                     // The list is only a suggestion: the user may type another unit, of at most
                     // 13 characters.
                     e.aBirim->setEditable(true);
                     e.aBirim->addItems(StokKartAktarimi::Birimler());
                     e.aBirim->lineEdit()->setMaxLength(13);
                 },
             .Ipucu = u"Aradığınız Değer Listede Yoksa Direk Kutucuğa Yazınız..."},
        };
        FormaKur(secenek, f, *this, kSecenekler);
        const auto goster = [this, f] { f->setRowVisible(aBaslangic, aStokKoduOtomatik->isChecked()); };
        connect(aStokKoduOtomatik, &QCheckBox::toggled, this, goster);
        goster();
        std::vector<std::pair<QString, QString>> sutunlar;
        for (const auto& c : StokKartAktarimi::Sutunlar())
            sutunlar.push_back({c.Alan, c.Baslik});
        GridiKur(s, QStringLiteral("No."), true, sutunlar);
        for (const auto& c : StokKartAktarimi::Sutunlar()) {
            TcxGridColumn* k = s.Grid->ColumnByName(c.Alan);
            // Money and decimal fields share one format here, with two decimals shown at least and
            // up to five when the value has them: 1,5 shows as 1,50 and 1,23456 in full. On the
            // current-account page money stays at two decimals.
            k->SetValueType(TurAdi(c.Tur));
            if (c.Tur == AktarimOrtak::atPara || c.Tur == AktarimOrtak::atOndalik)
                k->SetDisplayFormat(QStringLiteral(",0.00###;-,0.00###"));
        }
        // The stock page keeps the field name CARI_KODU for its code column too, because GridiKur
        // creates the same leading columns for each page; only the heading tells them apart.
        s.Grid->ColumnByName(QStringLiteral("CARI_KODU"))->SetCaption(QStringLiteral("Stok Kodu"));
        s.Grid->ColumnByName(QStringLiteral("STOK_TIPI"))->OnGetDisplayText = [](TcxGridColumn*, int,
                                                                                 QString& t) {
            // The cell holds the type as a number and shows its name. A text that is no number, or
            // a number outside the list, is left as it stands, so an unexpected value from the
            // file stays visible instead of reading past the list.
            bool ok = false;
            const int n = t.toInt(&ok);
            if (ok && n >= 0 && n < StokKartAktarimi::StokTipleri().size())
                t = StokKartAktarimi::StokTipleri()[n];
        };
        // New cards are tinted green, known codes red.
        s.Grid->OnCustomDrawCell = [this, g = s.Grid](TcxGridTableView*, TcxGridCellDrawInfo& Hucre, bool&) {
            // The record index is used directly as an index into fStok, so the grid must keep the
            // order in which StokGridiDoldur wrote the rows. The bound matters because the grid
            // and the vector are changed one after the other and a cell may be drawn in between.
            // Selected cells keep their highlight.
            if (Hucre.Selected || Hucre.RecordIndex < 0 || size_t(Hucre.RecordIndex) >= fStok.size()) return;
            // TColor keeps red in the lowest byte: 0x0000FF is pure red and 0x008000 a half bright
            // green, the reverse of the usual RRGGBB reading.
            const TColor ton = MurvaExpress::RenkTonuDegistir(
                fStok[size_t(Hucre.RecordIndex)].Yeni() ? TColor(0x008000) : TColor(0x0000FF), 128);
            // The brush is a QColor and the mixing works on TColor, so the colour is packed and
            // unpacked again around it. A background of red 255, green 250, blue 240 becomes
            // 0xF0FAFF, and the low byte of the mixed colour goes back as red.
            const QColor z = Hucre.BrushColor;
            const TColor zemin = TColor(z.red()) | TColor(z.green()) << 8 | TColor(z.blue()) << 16;
            const TColor k = MurvaExpress::RenkKaristir(zemin, ton);
            Hucre.BrushColor = QColor(int(k & 0xFF), int(k >> 8 & 0xFF), int(k >> 16 & 0xFF));
            (void)g;
        };
    }
    // ---- current-account movements
    {
        TSayfa& s =
            SayfaEkle(stCariHareket, vatCariHareket, QStringLiteral("Cari Hesap Ekstresi Aktarımı"), true);
        s.Sayfa->setObjectName(QStringLiteral("tabCariHareket"));
        // No state column on this page: the movement rows carry no new or known mark, and
        // HareketGridiDoldur starts directly with the account code.
        GridiKur(s, QStringLiteral("S.No."), false,
                 Eslestir(kHareketSutunlari,
                          {QStringLiteral("Tarih"), QStringLiteral("Vade"), QStringLiteral("Belge No"),
                           QStringLiteral("Islem Tipi"), QStringLiteral("Açıklama"), QStringLiteral("Borç"),
                           QStringLiteral("Alacak"), QStringLiteral("Not 1"), QStringLiteral("Not 2"),
                           QStringLiteral("Not 3")}));
        s.Grid->ColumnByName(QStringLiteral("CARI_KODU"))->SetCaption(QStringLiteral("Cari Kodu"));
        SutunTurleri(s.Grid, {QStringLiteral("BORC"), QStringLiteral("ALACAK")},
                     {QStringLiteral("TARIH"), QStringLiteral("VADE")});
    }
    // ---- cheques and notes carried over
    {
        TSayfa& s = SayfaEkle(stCekSenet, vatCekSenet, QStringLiteral("Devreden Çek/Senet Aktarımı"), true);
        s.Sayfa->setObjectName(QStringLiteral("tabCekveSenet"));
        // The box already holds the heading tick made by SayfaEkle; the kind and the opening date
        // are added to the same form below it.
        auto* secenek = s.Sayfa->findChild<QGroupBox*>(QStringLiteral("Secenekler"));
        auto* f = static_cast<QFormLayout*>(secenek->layout());
        static constexpr TFiltreSatiri<E> kSecenekler[] = {
            {.Uye = &E::aKambiyoTipi,
             .Grup = u"Seçenekler",
             .Baslik = u"Kambiyo Tipi",
             .Ad = "aKambiyoTipi",
             .Degisince = fdYok,
             .Hazirla = [](E& e) { e.aKambiyoTipi->addItems(CekSenetAktarimi::KambiyoTipleri()); }},
            {.Uye = &E::aAcilisTarihi,
             .Grup = u"Seçenekler",
             .Baslik = u"Açılış Tarihi",
             .Ad = "aAcilisTarihi",
             .Degisince = fdYok},
        };
        FormaKur(secenek, f, *this, kSecenekler);
        auto* doviz = new QGroupBox(QStringLiteral("Döviz Seçenekleri"), s.Sayfa);
        // A second group with a form of its own, because FormaKur puts the rows of one call into a
        // single form.
        static constexpr TFiltreSatiri<E> kDoviz[] = {
            {.Uye = &E::aOrjinalDoviz,
             .Grup = u"Döviz Seçenekleri",
             .Baslik = u"Orjinal Belge",
             .Ad = "aOrjinalDoviz",
             .Secenekler = u"Yerel Para;Döviz",
             .Degisince = fdYok},
            {.Uye = &E::aDovizCinsi,
             .Grup = u"Döviz Seçenekleri",
             .Baslik = u"Döviz Cinsi",
             .Ad = "aDovizCinsi",
             .Degisince = fdYok,
             .Hazirla =
                 [](E& e) {
                     // The item's data is the currency index that DovizCinsiDegisti and
                     // CekSenetleriAktar read back; index 0 is treated as the local currency
                     // there.
                     for (int i = 0; i < DovizCinsiAdedi; ++i)
                         e.aDovizCinsi->addItem(DovizKoduMetni(i), i);
                 }},
            {.Uye = &E::aDovizKuru,
             .Grup = u"Döviz Seçenekleri",
             .Baslik = u"Döviz Kuru",
             .Ad = "aDovizKuru",
             .Degisince = fdYok,
             .Hazirla =
                 [](E& e) {
                     // Eight decimals keep small rates exact enough, and the wide range is needed
                     // because a QDoubleSpinBox stops at 99.99 by default and would cut a larger
                     // rate down without a word.
                     e.aDovizKuru->setDecimals(8);
                     e.aDovizKuru->setRange(0, 1e9);
                 }},
        };
        FormaKur(doviz, new QFormLayout(doviz), *this, kDoviz);
        // Item 0 of the page's layout is the top row with the source and options boxes. The cast
        // relies on SayfaEkle adding that row first; putting something above it there would break
        // this line.
        static_cast<QHBoxLayout*>(s.Sayfa->layout()->itemAt(0)->layout())->addWidget(doviz, 1);
        // Connected after the list was filled, so that adding the first currency does not start a
        // rate lookup in the database while the screen is being built.
        connect(aDovizCinsi, &QComboBox::currentIndexChanged, this, [this] { DovizCinsiDegisti(); });
        GridiKur(s, QStringLiteral("S.No."), false,
                 Eslestir(kCekSutunlari,
                          {QStringLiteral("Çek/Senet No"), QStringLiteral("Vade"), QStringLiteral("Tutar"),
                           QStringLiteral("Cari Kodu"), QStringLiteral("İşlem Tarihi"),
                           QStringLiteral("Banka"), QStringLiteral("Şube"), QStringLiteral("Hesap No"),
                           QStringLiteral("Keşide / Ödeme Yeri"), QStringLiteral("Ödeyecek / Keşideci"),
                           QStringLiteral("Açıklama"), QStringLiteral("Cari Ünvanı")}));
        // The account code of a cheque is shown in the page's own KOD column, between the amount
        // and the transaction date. The general code column in front is never filled on this page
        // and is therefore hidden.
        s.Grid->ColumnByName(QStringLiteral("CARI_KODU"))->SetVisible(false);
        SutunTurleri(s.Grid, {QStringLiteral("TUTAR")},
                     {QStringLiteral("VADE"), QStringLiteral("ISLEM_TARIHI")});
    }
    // ---- documents
    {
        TSayfa& s = SayfaEkle(stBelge, vatBelge, QStringLiteral("Belge Aktar"), false);
        s.Sayfa->setObjectName(QStringLiteral("tabBelgeAktar"));
        auto* secenek = s.Sayfa->findChild<QGroupBox*>(QStringLiteral("Secenekler"));
        // SayfaEkle was told to make no heading tick, so it left the options box hidden and
        // outside the layout. The page has options of its own, hence the box is shown and placed
        // in the top row here.
        secenek->show();
        static_cast<QHBoxLayout*>(s.Sayfa->layout()->itemAt(0)->layout())->addWidget(secenek, 1);
        static constexpr TFiltreSatiri<E> kSecenekler[] = {
            {.Uye = &E::aBelgeTuru,
             .Grup = u"Seçenekler",
             .Baslik = u"Belge Türü",
             .Ad = "aBelgeTuru",
             .Degisince = fdYok,
             .Hazirla =
                 [](E& e) {
                     e.aBelgeTuru->addItem(BelgeAktarimi::BelgeTuruMetni, BelgeAktarimi::ikAlinanSiparis);
                 }},
            {.Uye = &E::aHesapKoduVergiTCNo,
             .Grup = u"Seçenekler",
             .Baslik = u"Hesap Kodu Vergi TC No",
             .Ad = "aHesapKoduVergiTCNo",
             .Degisince = fdYok},
        };
        FormaKur(secenek, static_cast<QFormLayout*>(secenek->layout()), *this, kSecenekler);
        QStringList basliklar;
        // The order has to follow kBelgeSutunlari, since Eslestir pairs the two lists by position:
        // the fourth heading "CARİ KODU" belongs to the field KOD.
        for (const char16_t* b : {u"TARİH",
                                  u"BELGE NO",
                                  u"AÇIKLAMA",
                                  u"CARİ KODU",
                                  u"CARİ UNVANI",
                                  u"CARİ ADRESİ",
                                  u"CARİ ADRES İL",
                                  u"CARİ ADRES İLÇE",
                                  u"CARİ VERGİ DAİRESİ",
                                  u"CARİ TC NO",
                                  u"CARİ VERGİ NO",
                                  u"CARİ TELEFON",
                                  u"CARİ CEP TELEFONU",
                                  u"CARİ EPOSTA ADERSİ",
                                  u"DÖVİZ CİNSİ",
                                  u"STOK KODU",
                                  u"STOK ADI",
                                  u"MİKTAR",
                                  u"BİRİM FİYATI",
                                  u"TOPLAM TUTAR",
                                  u"İSKONTO TUTARI",
                                  u"ARA TOPLAM",
                                  u"KDV TUTARI",
                                  u"GENEL TOPLAM",
                                  u"Stok KDV Oranı"})
            basliklar << QString::fromUtf16(b);
        // No state column; the general code column is hidden below because the code stands in KOD.
        GridiKur(s, QStringLiteral("Sn."), false, Eslestir(kBelgeSutunlari, basliklar));
        s.Grid->ColumnByName(QStringLiteral("CARI_KODU"))->SetVisible(false);
        SutunTurleri(s.Grid,
                     {QStringLiteral("TOPLAM_TUTAR"), QStringLiteral("ISKONTO_TUTAR"),
                      QStringLiteral("ARA_TOPLAM"), QStringLiteral("KDV_TUTAR"),
                      QStringLiteral("GENEL_TOPLAM")},
                     {QStringLiteral("TARIH")});
        s.Grid->ColumnByName(QStringLiteral("DOVIZ_CINSI"))->OnGetDisplayText = [](TcxGridColumn*, int,
                                                                                   QString& t) {
            // Turns the stored currency number into its code for display; the value in the cell
            // stays a number, and a text that is no number is shown unchanged.
            bool ok = false;
            const int n = t.toInt(&ok);
            if (ok) t = DovizKoduMetni(n);
        };
        // Both actions are created with the document page but used by SekmeyiHazirla for each
        // page, which switches them on or off. They must exist before the first reset at the end
        // of the constructor.
        actHesaplariKontrolEt =
            Komut(this, "actHesaplariKontrolEt", QStringLiteral("Hesapları Kontrol Et"), QStringLiteral("F6"),
                  QStringLiteral("Belge Aktar"), [this] { IslemHesaplariKontrolEtGerceklestir(); });
        actBelgeyiHesapla =
            Komut(this, "actBelgeyiHesapla", QStringLiteral("Belgeleri Hesapla"), QStringLiteral("F7"),
                  QStringLiteral("Belge Aktar"), [this] { IslemBelgeyiHesaplaGerceklestir(); });
        // Item 0 of the screen's layout is the row with the combo box, so the two buttons come to
        // stand behind those for loading and transferring.
        auto* ust = static_cast<QHBoxLayout*>(layout()->itemAt(0)->layout());
        for (QAction* a : {actHesaplariKontrolEt, actBelgeyiHesapla}) {
            auto* b = new QToolButton(this);
            b->setDefaultAction(a);
            b->setToolButtonStyle(Qt::ToolButtonTextOnly);
            ust->addWidget(b);
        }
    }
    // ---- chart of accounts
    {
        TSayfa& s = SayfaEkle(stHesapPlani, vatHesapPlani, QStringLiteral("Hesap Planı"), false);
        s.Sayfa->setObjectName(QStringLiteral("tabHesapPlani"));
        // Two columns are enough for the chart of accounts; the code is in KOD, so the general
        // code column is hidden here as well.
        GridiKur(s, QStringLiteral("Sn."), false,
                 {{QStringLiteral("KOD"), QStringLiteral("HESAP KODU")},
                  {QStringLiteral("ADI"), QStringLiteral("HESAP ADI")}});
        s.Grid->ColumnByName(QStringLiteral("CARI_KODU"))->SetVisible(false);
    }

    // Connected only now: adding the first item made it current, and a connection made earlier
    // would have run SayfaSec while the later pages did not exist. The item's data, not its
    // position, names the page.
    connect(aAktarimTuru, &QComboBox::currentIndexChanged, this,
            [this](int i) { SayfaSec(aAktarimTuru->itemData(i).toInt()); });
    // Brings the editors to their empty state. It also empties the cheque kind and the opening
    // date, which is why the two lines after it must follow and not precede it.
    FrameKontrol1KomutYeni();
    // The first opening starts with the first kind and today's date. A later "new" command leaves
    // both empty, so the user has to choose them again.
    aKambiyoTipi->setCurrentIndex(0);
    aAcilisTarihi->SetDate(TDateTime::fromQDate(QDate::currentDate()));
    // The first page is already current in the combo, so no change is raised and this call shows
    // the page itself.
    SayfaSec(stCari);
}

// Creates one page with its source box, options box and file picker, and registers it in the stack
// and in the combo under the same Deger. The grid is not made here: the caller has to call
// GridiKur before the first reset, which sets the grid's record count. The returned reference
// stays valid for the life of the screen.
TExcelVeriAktarma::TSayfa& TExcelVeriAktarma::SayfaEkle(int Deger, int IslemTuru, const QString& Baslik,
                                                        bool BaslikKutusu) {
    // The pages are held by pointer, so their addresses do not move when the vector grows. The
    // handlers below keep s, and the constructor holds references to the page it is building.
    TSayfa* s = fSayfalar.emplace_back(std::make_unique<TSayfa>()).get();
    s->Deger = Deger;
    s->IslemTuru = IslemTuru;
    s->Sayfa = new QWidget(TabKontrol);
    auto* lay = new QVBoxLayout(s->Sayfa);
    auto* ust = new QHBoxLayout;
    auto* grup = new QGroupBox(QStringLiteral("Şablon ve Dosya Seçiniz"), s->Sayfa);
    // Not static like the other tables: one heading depends on Deger, so the rows are built anew
    // for each page.
    const TFiltreSatiri<TSayfa> kaynak[] = {
        {.Uye = &TSayfa::aSablonKodu,
         .Grup = u"Kaynak",
         .Baslik = u"Şablon",
         .Ad = "aSablonKodu",
         .Degisince = fdYok,
         .Hazirla = [](TSayfa& p) { p.aSablonKodu->KarakterTipi = MurvaExpress::ktBuyuk; }},
        {.Uye = &TSayfa::aSablonAdi,
         .Grup = u"Kaynak",
         .Ad = "aSablonAdi",
         .Bayraklar = fbYanina | fbGenis,
         .Degisince = fdYok},
        {.Uye = &TSayfa::aDosyaAdi,
         .Grup = u"Kaynak",
         .Baslik = Deger == stHesapPlani ? u"Dosya Adı" : u"Dosya",
         .Ad = "aDosyaAdi",
         .Degisince = fdYok},
    };
    FormaKur(grup, new QFormLayout(grup), *s, kaynak);
    ust->addWidget(grup, 2);
    auto* secenek = new QGroupBox(QStringLiteral("Seçenekler"), s->Sayfa);
    secenek->setObjectName(QStringLiteral("Secenekler"));
    auto* sf = new QFormLayout(secenek);
    if (BaslikKutusu) {
        // Pages without this tick keep no such box, so the code that reads aIlkSatirBaslik tests
        // the pointer first.
        static constexpr TFiltreSatiri<TSayfa> kBaslik[] = {
            {.Uye = &TSayfa::aIlkSatirBaslik,
             .Grup = u"Seçenekler",
             .Baslik = u"İlk Satır Başlık",
             .Ad = "aIlkSatirBaslik",
             .Degisince = fdYok},
        };
        FormaKur(secenek, sf, *s, kBaslik);
        ust->addWidget(secenek, 1);
    } else {
        // Hidden and not in the layout, but still a child of the page, so findChild can reach it
        // when a page wants to use it.
        secenek->hide();
    }
    lay->addLayout(ust);

    // Leaving the code box reads the template, its button opens the pick list. Both end in the
    // same method, so a typed code and a picked one are treated alike.
    s->aSablonKodu->OnExit = [this, s](KodGirisi::TvxKodEdit*) { SablonKoduCikis(*s); };
    s->aSablonKodu->Properties()->OnButtonClick = [this, s](TcxCustomEdit*, int) { SablonKoduSec(*s); };
    s->aDosyaAdi->Properties()->OnButtonClick = [this, s](TcxCustomEdit*, int) {
        const QString d = QFileDialog::getOpenFileName(
            this, QStringLiteral("Kaynak Dosya Seçin"), s->aDosyaAdi->EditText(),
            QStringLiteral(
                "Tüm Transfer Dosyaları (*.xlsx *.xls *.csv *.txt);;Excel Dosyalar (*.xlsx *.xls);;"
                "Metin Dosyaları (*.csv *.txt)"));
        // A cancelled dialog returns an empty name; the path entered before is then kept.
        if (!d.isEmpty()) s->aDosyaAdi->SetEditValue(Variant(d));
    };
    TabKontrol->addWidget(s->Sayfa);
    aAktarimTuru->addItem(Baslik, Deger);
    return *s;
}

// Creates the page's grid with read-only cells: a row number, on request a state column, a code
// column, then the page's own columns. The names given here are those that the fill methods pass
// to ColumnByName and that GorunenSutunlar returns, so renaming a field affects all of these.
void TExcelVeriAktarma::GridiKur(TSayfa& S, const QString& SiraBasligi, bool DurumSutunu,
                                 const std::vector<std::pair<QString, QString>>& Sutunlar) {
    S.Grid = new TcxGridTableView(S.Sayfa);
    S.Grid->setObjectName(S.Deger == stCari   ? QStringLiteral("grCari")
                          : S.Deger == stStok ? QStringLiteral("grListe")
                                              : QStringLiteral("grHesapPlani"));
    S.Grid->SetShowGroupByBox(false);
    S.Grid->SetEditing(false);
    // The row number, the state and the code lead; the page's own columns follow.
    std::vector<QByteArray> alanlar;
    // The column definitions are given raw pointers to names and headings. The names are converted
    // to Latin-1 and kept in this vector, and the headings live in the caller's pairs, so both
    // outlast the call of SutunlariKur, which is where the pointers are used.
    alanlar.reserve(Sutunlar.size());
    QList<MurvaExpress::TListeSutunu> tanimlar;
    tanimlar << MurvaExpress::TListeSutunu{.Alan = "SIRA",
                                           .Baslik = reinterpret_cast<const char16_t*>(SiraBasligi.utf16()),
                                           .Tur = "",
                                           .Hazirla = SiraSutunu};
    // Asked for by the two card pages; their fill methods look up DURUM and would find no such
    // column without it.
    if (DurumSutunu) tanimlar << MurvaExpress::TListeSutunu{"DURUM", u"Durum", ""};
    tanimlar << MurvaExpress::TListeSutunu{"CARI_KODU", u"Kodu", ""};
    for (const auto& [ad, baslik] : Sutunlar) {
        alanlar.push_back(ad.toLatin1());
        tanimlar << MurvaExpress::TListeSutunu{alanlar.back().constData(),
                                               reinterpret_cast<const char16_t*>(baslik.utf16()), ""};
    }
    // The empty prefix leaves the column names equal to the field names, which the look-ups by
    // name depend on.
    MurvaExpress::SutunlariKur(S.Grid, tanimlar, {.Onek = QStringLiteral("")});
    S.Sayfa->layout()->addWidget(S.Grid);
}

// Finds a page by its Deger, not by its position in the vector. An unknown value falls back to the
// first page, so the result can be used without a test, but at least one page must have been
// added.
TExcelVeriAktarma::TSayfa& TExcelVeriAktarma::Sayfa(int Deger) {
    for (const auto& s : fSayfalar)
        if (s->Deger == Deger) return *s;
    return *fSayfalar.front();
}

// The combo box is the one place that knows the active page; the commands ask here each time
// instead of keeping a copy.
TExcelVeriAktarma::TSayfa& TExcelVeriAktarma::GorunenSayfa() {
    return Sayfa(aAktarimTuru->currentData().toInt());
}

// Shows a page and resets it. Called with a page other than the combo's current one, it first
// moves the combo: with the cards current, SayfaSec(stBelge) sets the index, the signal calls
// SayfaSec(stBelge) again, and this second call finds the index right and does the work. Returning
// after the first step keeps the reset from running twice. A value the combo does not hold is
// ignored.
void TExcelVeriAktarma::SayfaSec(int Deger) {
    const int i = aAktarimTuru->findData(Deger);
    if (i < 0) return;
    if (aAktarimTuru->currentIndex() != i) {
        aAktarimTuru->setCurrentIndex(i); // raises the change, which comes back here
        return;
    }
    TabKontrol->setCurrentWidget(Sayfa(Deger).Sayfa);
    SekmeyiHazirla();
}

// Puts the visible page back to its starting state: no rows in grid and vector, default options,
// document commands on or off. The template code and the file path stay, so coming back to a page
// asks only for a new load. The update ticks and start codes are cleared by
// FrameKontrol1KomutYeni, not here.
void TExcelVeriAktarma::SekmeyiHazirla() {
    TSayfa& s = GorunenSayfa();
    s.aSablonAdi->SetCaption(QString());
    s.Grid->SetRecordCount(0);
    // With the remembered code gone, the next exit from the code box counts as a new choice and
    // writes the template's file path again, even when the code is the same.
    s.EskiSablonKodu.clear();
    if (s.aIlkSatirBaslik) s.aIlkSatirBaslik->setChecked(true);
    if (s.Deger == stStok) {
        // The default rate for both VAT boxes; what the user typed before is lost whenever the
        // stock page is opened or reset.
        aAlisKDVOrani->setValue(18);
        aSatisKDVOrani->setValue(18);
        aBirim->setCurrentIndex(0);
        fStok.clear();
    } else if (s.Deger == stCari) {
        fCari.clear();
    } else if (s.Deger == stCariHareket) {
        fHareket.clear();
    } else if (s.Deger == stCekSenet) {
        aOrjinalDoviz->setCurrentIndex(0);
        aDovizCinsi->setCurrentIndex(0);
        fCek.clear();
    } else if (s.Deger == stBelge) {
        aBelgeTuru->setCurrentIndex(0);
        aHesapKoduVergiTCNo->setChecked(true);
        fBelge.clear();
    } else {
        fHesap.clear();
    }
    // The two document commands belong to the document page.
    actHesaplariKontrolEt->setEnabled(s.Deger == stBelge);
    actBelgeyiHesapla->setEnabled(s.Deger == stBelge);
    // The code box gets the focus because the work starts there. If a code is still in it, leaving
    // the box reads the template again and brings back the name cleared above.
    s.aSablonKodu->setFocus();
}

// Proposes the exchange rate when the currency of the cheque page changes. The local currency,
// index 0, has the rate 1 and needs no database. For others the rate of the opening date is looked
// up, or that of today while no opening date is set. The user can overwrite the result.
void TExcelVeriAktarma::DovizCinsiDegisti() {
    const int doviz = aDovizCinsi->currentData().toInt();
    if (doviz == 0) {
        aDovizKuru->setValue(1);
        return;
    }
    Variant tur;
    try {
        // A setting that cannot be read must not stop the choice of a currency: the value then
        // stays empty and the rate type 0 is used below.
        ProgramAyarlari::AyarDegeriOku(23, tur);
    } catch (const std::exception&) {
    }
    const TDateTime t = aAcilisTarihi->Date();
    const QDate gun = AktarimOrtak::TarihDolu(t) ? t.toQDate() : QDate::currentDate();
    aDovizKuru->setValue(OrtakIslemler::DovizKuruTureGore(Veritabani(), DovizKoduMetni(doviz),
                                                          tur.isNullOrEmpty() ? 0 : tur.toInt(), gun)
                             .toDouble());
}

// The "new" command: empties the editors, grids and vectors of each page, not just those of the
// visible one, and then prepares the visible page. The page choice itself stays. The transfers
// call it at their end, so that the same rows are not posted a second time by another press of the
// command.
void TExcelVeriAktarma::FrameKontrol1KomutYeni() {
    const QSignalBlocker kilit(aAktarimTuru);
    for (const auto& s : fSayfalar) {
        s->aSablonKodu->SetEditValue(Variant());
        s->aSablonAdi->SetCaption(QString());
        s->aDosyaAdi->SetEditValue(Variant());
        s->Grid->SetRecordCount(0);
    }
    // Clearing the two automatic code ticks also hides the start code rows, through the toggled
    // handlers connected in the constructor.
    for (QCheckBox* k : {aCariKoduOtomatik, aMevcutCariGuncelle, aStokKoduOtomatik, aMevcutStokGuncelle})
        k->setChecked(false);
    aBaslangicCari->clear();
    aBaslangic->clear();
    // The cheque page's kind and date are chosen again after a new start.
    aKambiyoTipi->setCurrentIndex(-1);
    aAcilisTarihi->SetDate(TDateTime());
    // Zero stands for "not chosen"; CekSenetleriAktar sends the rate 1 in its place.
    aDovizKuru->setValue(0);
    fCari.clear();
    fStok.clear();
    fHesap.clear();
    fHareket.clear();
    fCek.clear();
    fBelge.clear();
    SekmeyiHazirla();
}

// Reads the template whose code is in the box. An empty code resets the record, a known one fills
// in its stored code and name, and an unknown one opens the pick list. In that last case the
// method returns at once, because a pick calls it again with a valid code and the rest is done in
// that inner call.
void TExcelVeriAktarma::SablonKoduCikis(TSayfa& S) {
    const QString kod = S.aSablonKodu->EditText().trimmed();
    if (kod.isEmpty()) {
        S.aSablonAdi->SetCaption(QString());
        S.SablonKaydi = Kitaplik::TSablonKaydi();
    } else if (Kitaplik::SablonKaydiOku(kod, 0, TVeriAktarimIslemTuru(S.IslemTuru), S.SablonKaydi)) {
        S.aSablonKodu->SetEditValue(Variant(S.SablonKaydi.KODU));
        S.aSablonAdi->SetCaption(S.SablonKaydi.SABLON_ADI);
    } else {
        SablonKoduSec(S);
        return;
    }
    // The file follows the template only when another template is chosen.
    if (S.SablonKaydi.KODU != S.EskiSablonKodu) S.aDosyaAdi->SetEditValue(Variant(S.SablonKaydi.DOSYA_KONUM));
    S.EskiSablonKodu = S.SablonKaydi.KODU;
}

// Opens the pick list with the typed text as its search text, limited to the page's kind of
// transfer. A picked code goes through SablonKoduCikis, which reads the record and sets name and
// path. When nothing is picked, code, name and record are cleared together, so a code that matched
// nothing does not stay in the box.
void TExcelVeriAktarma::SablonKoduSec(TSayfa& S) {
    KodGirisi::TSecimIstegi istek;
    istek.Tur = KodGirisi::slSablon;
    istek.AltTur = S.IslemTuru;
    istek.AramaMetni = S.aSablonKodu->EditText().trimmed();
    istek.SutunAdlari = AktarimSablonlari::AlanAdlari(S.IslemTuru);
    QString kod;
    if (KodGirisi::SecimListesiAc(istek, kod) && !kod.isEmpty()) {
        S.aSablonKodu->SetEditValue(Variant(kod));
        SablonKoduCikis(S);
    } else {
        S.aSablonKodu->SetEditValue(Variant());
        S.aSablonAdi->SetCaption(QString());
        S.SablonKaydi = Kitaplik::TSablonKaydi();
    }
}

// ---- loading -----------------------------------------------------------------------------------

void TExcelVeriAktarma::IslemDosyayiYukleGerceklestir() {
    // Loads the file of the visible page. Template and file are checked first, each with its own
    // message and the focus on the box to fill. Each kind then has its own reader, which returns
    // the rows as a whole, and the matching fill method shows them.
    TSayfa& s = GorunenSayfa();
    if (s.SablonKaydi.KODU.isEmpty()) {
        Kitaplik::Bildir(QStringLiteral("Lütfen verilerin alınacağı Şablonu seçiniz."),
                         QStringLiteral("HATA"), Kitaplik::mrProblem);
        s.aSablonKodu->setFocus();
        return;
    }
    const QString dosya = s.aDosyaAdi->EditText().trimmed();
    if (dosya.isEmpty()) {
        Kitaplik::Bildir(QStringLiteral("Lütfen verilerin alınacağı kaynak dosyayı seçiniz."),
                         QStringLiteral("HATA"), Kitaplik::mrProblem);
        s.aDosyaAdi->setFocus();
        return;
    }
    // The hourglass is taken away on both ways out below; in the error branch that happens before
    // the message, so that the user does not face a dialog under a waiting cursor.
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Veri Kaynağı Okunuyor.."), false);
    s.Grid->SetRecordCount(0);
    try {
        // The document and chart pages have no heading tick and a null pointer here; their readers
        // are called without this value.
        const bool baslik = s.aIlkSatirBaslik && s.aIlkSatirBaslik->isChecked();
        if (s.Deger == stCari) {
            // The start code is written into its box even when automatic codes are off, so the
            // user sees the value that was passed to the reader.
            if (aBaslangicCari->text().isEmpty()) aBaslangicCari->setText(QStringLiteral("000001"));
            fCari =
                CariKartAktarimi::DosyaOku(Veritabani(), s.SablonKaydi, dosya,
                                           {baslik, aCariKoduOtomatik->isChecked(), aBaslangicCari->text()});
            CariGridiDoldur();
        } else if (s.Deger == stStok) {
            // The same starting code as for the accounts, set just when the box is empty, so a
            // code typed by the user is kept for the next load.
            if (aBaslangic->text().isEmpty()) aBaslangic->setText(QStringLiteral("000001"));
            StokKartAktarimi::TYuklemeAyarlari a;
            a.IlkSatirBaslik = baslik;
            a.KodOtomatik = aStokKoduOtomatik->isChecked();
            a.Baslangic = aBaslangic->text();
            a.Birim = aBirim->currentText();
            a.AlisKdv = aAlisKDVOrani->value();
            a.SatisKdv = aSatisKDVOrani->value();
            fStok = StokKartAktarimi::DosyaOku(Veritabani(), s.SablonKaydi, dosya, a);
            StokGridiDoldur();
        } else if (s.Deger == stCariHareket) {
            fHareket = CariHareketAktarimi::DosyaOku(s.SablonKaydi, dosya, baslik);
            HareketGridiDoldur();
        } else if (s.Deger == stCekSenet) {
            fCek = CekSenetAktarimi::DosyaOku(s.SablonKaydi, dosya, baslik);
            CekGridiDoldur();
        } else if (s.Deger == stBelge) {
            fBelge = BelgeAktarimi::DosyaOku(s.SablonKaydi, dosya);
            BelgeGridiDoldur();
        } else {
            fHesap = HesapPlaniAktarimi::DosyaOku(s.SablonKaydi, dosya);
            HesapGridiDoldur();
        }
    } catch (const std::exception& e) {
        // An exception from the reader ends up here whatever its cause, and its text is shown
        // below the general line about the file's format.
        Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
        Kitaplik::Bildir(QStringLiteral("Uyumsuz Dosya Formatı\n") + QString::fromUtf8(e.what()),
                         QStringLiteral("HATA"));
        return;
    }
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
}

// Writes fCari into its grid, record r from element r. The state and the code are members of the
// row, the remaining fields come from its Alanlar map by name.
void TExcelVeriAktarma::CariGridiDoldur() {
    TcxGridTableView* g = Sayfa(stCari).Grid;
    // The update bracket keeps the grid from redrawing after each cell; the best fit runs after
    // it, when the cells have their final texts.
    g->BeginUpdate();
    g->SetRecordCount(int(fCari.size()));
    const int durum = g->ColumnByName(QStringLiteral("DURUM"))->Index();
    const int kod = g->ColumnByName(QStringLiteral("CARI_KODU"))->Index();
    for (int r = 0; r < int(fCari.size()); ++r) {
        const auto& s = fCari[size_t(r)];
        g->SetValue(r, durum, Variant(s.Durum));
        g->SetValue(r, kod, Variant(s.Kod));
        // A field the file did not supply gives the map's default value, so a column without data
        // stays empty instead of failing.
        for (const auto& c : CariKartAktarimi::Sutunlar())
            g->SetValue(r, g->ColumnByName(c.Alan)->Index(), s.Alanlar.value(c.Alan));
    }
    g->EndUpdate();
    g->ApplyBestFit();
}

// The same filling as for the current accounts, over fStok. The order of the records must remain
// that of the vector, because the cell colours are looked up in fStok by record index.
void TExcelVeriAktarma::StokGridiDoldur() {
    TcxGridTableView* g = Sayfa(stStok).Grid;
    g->BeginUpdate();
    g->SetRecordCount(int(fStok.size()));
    const int durum = g->ColumnByName(QStringLiteral("DURUM"))->Index();
    const int kod = g->ColumnByName(QStringLiteral("CARI_KODU"))->Index();
    for (int r = 0; r < int(fStok.size()); ++r) {
        const auto& s = fStok[size_t(r)];
        g->SetValue(r, durum, Variant(s.Durum));
        g->SetValue(r, kod, Variant(s.Kod));
        for (const auto& c : StokKartAktarimi::Sutunlar())
            g->SetValue(r, g->ColumnByName(c.Alan)->Index(), s.Alanlar.value(c.Alan));
    }
    g->EndUpdate();
    g->ApplyBestFit();
}

// Filled directly, without GridDoldur, as there are just two columns.
void TExcelVeriAktarma::HesapGridiDoldur() {
    TcxGridTableView* g = Sayfa(stHesapPlani).Grid;
    g->BeginUpdate();
    g->SetRecordCount(int(fHesap.size()));
    const int kod = g->ColumnByName(QStringLiteral("KOD"))->Index(),
              ad = g->ColumnByName(QStringLiteral("ADI"))->Index();
    for (int r = 0; r < int(fHesap.size()); ++r) {
        g->SetValue(r, kod, Variant(fHesap[size_t(r)].Kod));
        g->SetValue(r, ad, Variant(fHesap[size_t(r)].Adi));
    }
    g->EndUpdate();
    g->ApplyBestFit();
}

// Common filling for the pages whose rows are plain structures. Satir returns the values of one
// row in the order of Sutunlar. The columns are looked up by name once before the loop instead of
// once per cell.
void TExcelVeriAktarma::GridDoldur(TcxGridTableView* g, const QStringList& Sutunlar, int Adet,
                                   const std::function<QList<Variant>(int)>& Satir) {
    QList<int> sira;
    for (const QString& a : Sutunlar)
        sira << g->ColumnByName(a)->Index();
    g->BeginUpdate();
    g->SetRecordCount(Adet);
    for (int r = 0; r < Adet; ++r) {
        // The shorter of the two lists ends the row, so a mismatch of names and values does not
        // read past either. It does shift the cells without a message, which is why the order of
        // both lists has to be kept equal by hand.
        const QList<Variant> d = Satir(r);
        for (int i = 0; i < sira.size() && i < d.size(); ++i)
            g->SetValue(r, sira[i], d[i]);
    }
    g->EndUpdate();
    g->ApplyBestFit();
}

void TExcelVeriAktarma::HareketGridiDoldur() {
    // The code column comes from GridiKur and is not in kHareketSutunlari, so it is put in front
    // here, and s.CariKodu leads the values to match.
    GridDoldur(Sayfa(stCariHareket).Grid, QStringList{QStringLiteral("CARI_KODU")} + kHareketSutunlari,
               int(fHareket.size()), [this](int r) {
                   const auto& s = fHareket[size_t(r)];
                   return QList<Variant>{Variant(s.CariKodu), TarihDegeri(s.Tarih), TarihDegeri(s.Vade),
                                         Variant(s.BelgeNo),  Variant(s.IslemTipi), Variant(s.Aciklama),
                                         Variant(s.Borc),     Variant(s.Alacak),    Variant(s.Not1),
                                         Variant(s.Not2),     Variant(s.Not3)};
               });
}

void TExcelVeriAktarma::CekGridiDoldur() {
    // The values follow kCekSutunlari one by one; the two dates go through TarihDegeri so that an
    // unset one leaves its cell empty.
    GridDoldur(Sayfa(stCekSenet).Grid, kCekSutunlari, int(fCek.size()), [this](int r) {
        const auto& s = fCek[size_t(r)];
        return QList<Variant>{Variant(s.BelgeNo),  TarihDegeri(s.Vade),        Variant(s.Tutar),
                              Variant(s.CariKodu), TarihDegeri(s.IslemTarihi), Variant(s.Banka),
                              Variant(s.Sube),     Variant(s.HesapNo),         Variant(s.KesideYeri),
                              Variant(s.Odeyecek), Variant(s.Aciklama),        Variant(s.CariUnvani)};
    });
}

void TExcelVeriAktarma::BelgeGridiDoldur() {
    // Also called after the account check and the calculation, to show what these have put into
    // fBelge.
    GridDoldur(Sayfa(stBelge).Grid, kBelgeSutunlari, int(fBelge.size()), [this](int r) {
        const auto& s = fBelge[size_t(r)];
        return QList<Variant>{TarihDegeri(s.Tarih),       Variant(s.BelgeNo),     Variant(s.Aciklama),
                              Variant(s.CariKodu),        Variant(s.CariUnvani),  Variant(s.CariAdresi),
                              Variant(s.CariIl),          Variant(s.CariIlce),    Variant(s.CariVergiDairesi),
                              Variant(s.CariTcNo),        Variant(s.CariVergiNo), Variant(s.CariTelefon),
                              Variant(s.CariCepTelefonu), Variant(s.CariEPosta),  Variant(s.DovizCinsi),
                              Variant(s.StokKodu),        Variant(s.StokAdi),     Variant(s.Miktar),
                              Variant(s.BirimFiyat),      Variant(s.ToplamTutar), Variant(s.IskontoTutar),
                              Variant(s.AraToplam),       Variant(s.KdvTutar),    Variant(s.GenelToplam),
                              Variant(s.StokKdvOrani)};
    });
}

void TExcelVeriAktarma::IslemHesaplariKontrolEtGerceklestir() {
    // Checks the accounts of the loaded document rows against the database. BelgeleriAktar runs it
    // as well, right before the consent is asked.
    if (fBelge.empty()) return;
    // A true answer ends the command here, before the database is touched; the transfers use the
    // same test.
    if (YetkiKontrol::KomutYetkisiKontrolEt(YetkiKontrol::ytKayit, kEkranAdi, true)) return;
    Variant kdv;
    try {
        // A failed read leaves the value empty, and the check then works with a rate of 0.
        ProgramAyarlari::AyarDegeriOku(136, kdv);
    } catch (const std::exception&) {
    }
    try {
        BelgeAktarimi::HesaplariKontrolEt(Veritabani(), fBelge, aHesapKoduVergiTCNo->isChecked(),
                                          kdv.isNullOrEmpty() ? 0 : kdv.toDouble());
    } catch (const std::exception& e) {
        Kitaplik::Bildir(QString::fromUtf8(e.what()), QStringLiteral("HATA"), Kitaplik::mrProblem);
    }
    // Refilled after a failure as well, so the grid shows what fBelge holds at that moment and not
    // an older state.
    BelgeGridiDoldur();
}

void TExcelVeriAktarma::IslemBelgeyiHesaplaGerceklestir() {
    // Works on the rows in memory and gets no database, hence no permission is asked here. With no
    // rows loaded it has an empty vector to work on and the grid stays empty.
    BelgeAktarimi::BelgeleriHesapla(fBelge);
    BelgeGridiDoldur();
}

// ---- transfers ---------------------------------------------------------------------------------

void TExcelVeriAktarma::IslemKayitlariAktarGerceklestir() {
    // One command for each kind; the visible page decides. The last branch takes the chart of
    // accounts without a test, so a new page needs its own branch before it.
    const int tur = GorunenSayfa().Deger;
    if (tur == stCari)
        CariAktar();
    else if (tur == stStok)
        StokAktar();
    else if (tur == stCariHareket)
        HareketleriAktar();
    else if (tur == stCekSenet)
        CekSenetleriAktar();
    else if (tur == stBelge)
        BelgeleriAktar();
    else
        HesapPlaniAktar();
}

// The names of the columns the user has left visible. For the cards they become the fields that
// may be updated, so hiding a column protects that field of the existing cards. The warning asked
// in KartlariAktar tells the user so.
QSet<QString> TExcelVeriAktarma::GorunenSutunlar(const TSayfa& S) const {
    QSet<QString> r;
    for (int i = 0; i < S.Grid->ColumnCount(); ++i)
        if (S.Grid->Columns(i)->Visible()) r.insert(S.Grid->Columns(i)->Name());
    return r;
}

// Shows the rows that failed the check and asks whether to go on without them. Returns true at
// once when there are none, and false when the user declines. Atlanacak receives the row numbers
// to leave out, and the caller has to drop them itself. It must be called before the first write,
// because its message says that nothing was written yet.
bool TExcelVeriAktarma::HatalariSor(const std::vector<AktarimOrtak::TSatirHatasi>& Hatalar,
                                    QSet<int>& Atlanacak) {
    Atlanacak.clear();
    if (Hatalar.empty()) return true;
    // A set, so a row with several errors counts once: two errors in row 5 and one in row 9 give
    // "2" in the message, while the details list the three.
    for (const auto& h : Hatalar)
        Atlanacak.insert(h.SatirNo);
    const QStringList ayrinti = AktarimOrtak::HataMetinleri(Hatalar);
    const Kitaplik::TMesajDugmesi c = Kitaplik::EkranArayuzu().MesajPenceresi(
        Variant(
            QStringLiteral("Dosyanın %1 satırı aktarılamaz (ayrıntılar aşağıda). Hiçbir kayıt yazılmadı.\n"
                           "Yalnız hatasız satırlar aktarılsın mı?")
                .arg(Atlanacak.size())),
        QStringLiteral("DİKKAT !"), Kitaplik::mrDikkat1, {Kitaplik::dgEvet, Kitaplik::dgHayir},
        Kitaplik::dgHayir, &ayrinti);
    return c == Kitaplik::dgEvet;
}

void TExcelVeriAktarma::BasariliBitir(const QString& Metin) {
    Kitaplik::EkranArayuzu().IslemMesajiGoster(imtIslemTamam, Metin, 2000);
}

namespace {

// The transfer's common frame: the right to write, then the writes with their progress; a failure
// names the row it stopped at and what was stored before it.
template <class TSonuc, class TAktar>
bool Yaz(QWidget* Ekran, const QString& Metin, int Toplam, const std::function<int(int)>& SatirNo,
         TAktar Aktar, TSonuc& Sonuc) {
    // Lives exactly as long as the transfer: it is destroyed on return, and with it the window,
    // whether the transfer ended, was stopped or failed.
    TAktarimIlerlemesi ilerleme(Ekran, Metin, Toplam);
    try {
        // The importer's answer is stored only when it returns. A stop by the user is not a
        // failure: it comes back as a normal result, in which the kinds that can be stopped set
        // Durduruldu.
        Sonuc = Aktar([&](int Konum, int T) { return ilerleme(Konum, T); });
        return true;
    } catch (const std::exception& e) {
        // The position counts the rows that are sent, not those of the file, so SatirNo translates
        // it. With file rows 2, 3 and 5 left after skipping row 4, a failure at position 2 names
        // row 5.
        Kitaplik::Bildir(
            QStringLiteral("%1. satır aktarılamadı; aktarma durduruldu. Önceki satırlar kaydedildi.\n%2")
                .arg(SatirNo(ilerleme.Konum()))
                .arg(QString::fromUtf8(e.what())),
            QStringLiteral("HATA"), Kitaplik::mrProblem);
        // The user has been told already; the callers just return, which leaves the screen as it
        // is with its rows still loaded.
        return false;
    }
}

} // namespace

template <class TSatir, class FDenetle, class FAktar>
void TExcelVeriAktarma::KartlariAktar(TSayfa& S, QCheckBox* Guncelle, const std::vector<TSatir>& Satirlar,
                                      const TKartMetinleri& Metinler, FDenetle Denetle, FAktar Aktar) {
    // Asked before anything else and with "no" as the default, because an update overwrites
    // existing cards with the visible columns, empty cells included.
    if (Guncelle->isChecked() && !Kitaplik::Sor(Metinler.GuncellemeUyarisi, QStringLiteral("ÇOK DİKKAT"),
                                                Kitaplik::mrTehlike, Kitaplik::dgHayir))
        return;
    if (Satirlar.empty()) {
        Kitaplik::Bildir(kBosKart, QStringLiteral("DİKKAT !"));
        return;
    }
    if (YetkiKontrol::KomutYetkisiKontrolEt(YetkiKontrol::ytKayit, kEkranAdi, true)) return;
    // The settings are filled once and given to the check and to the write alike, so both judge a
    // row by the same year, the same update choice and the same fields.
    AktarimOrtak::TKartAktarimAyarlari ayar;
    ayar.CalismaYili = CalismaYili();
    ayar.MevcutlariGuncelle = Guncelle->isChecked();
    ayar.GuncellenecekAlanlar = GorunenSutunlar(S);
    QSet<int> atla;
    // The check runs over the loaded rows before the consent is asked. Declining here or at the
    // next question keeps the rows on the screen, unlike the other transfers, where a "no" to the
    // consent resets it.
    if (!HatalariSor(Denetle(Veritabani(), Satirlar, ayar), atla)) return;
    if (!Kitaplik::Sor(Metinler.Onay, QStringLiteral("ONAY"), Kitaplik::mrSoru, Kitaplik::dgEvet)) return;
    // The rows to send go into a copy, and the member vector keeps the faulty ones. After a
    // failure the grid and its vector therefore still match.
    std::vector<TSatir> satirlar;
    for (const auto& r : Satirlar)
        if (!atla.contains(r.SatirNo)) satirlar.push_back(r);
    SayacServisi::TSayacServisi sayac(&Veritabani());
    AktarimOrtak::TKartAktarimSonucu sonuc;
    // The position is tested against the size because an importer may report the end as well, one
    // past the last row; row number 0 is given then.
    const bool tamam = Yaz(
        this, Metinler.Ilerleme, int(satirlar.size()),
        [&](int i) { return i < int(satirlar.size()) ? satirlar[size_t(i)].SatirNo : 0; },
        [&](const AktarimOrtak::TIlerleme& il) { return Aktar(Veritabani(), sayac, satirlar, ayar, il); },
        sonuc);
    if (!tamam) return;
    // arg() replaces the lowest numbered place first, so the order of these calls must follow %1
    // to %4 of the text: cards added, cards updated, opening slips, and the note on a stop, which
    // is empty after a full run.
    BasariliBitir(Metinler.Sonuc.arg(sonuc.Eklenen)
                      .arg(sonuc.Guncellenen)
                      .arg(sonuc.Acilis)
                      .arg(sonuc.Durduruldu ? QStringLiteral(" Aktarma durduruldu.") : QString()));
    // Goes through the frame's own command; the handler set in the constructor then clears the
    // screen.
    FrameKontrol1->Yeni();
}

// Supplies the texts and the two importer functions; the course of the transfer is in
// KartlariAktar. The result text has to keep four numbered places, as four values are filled in
// there.
void TExcelVeriAktarma::CariAktar() {
    KartlariAktar(
        Sayfa(stCari), aMevcutCariGuncelle, fCari,
        {.GuncellemeUyarisi = QStringLiteral(
             "Mevcut Cari Hesapları Güncelle seçeneğini seçtiniz. Önceden var olan cari hesap "
             "kartları ekranda görünen sütun değerleri ile değiştirilecektir. Güncellenmeyecek "
             "sütunları gizlemeyi unutmayınız aksi takdirde cari kartlarınızdan değerler "
             "silinebilir !\nBu ayarlarla devam etmek istiyor musunuz ?"),
         .Onay =
             QStringLiteral("Durum Sutununda Yeni Hesap ! Olarak İşaretlenmiş Hesap Kartları Açılacaktır ?"),
         .Ilerleme = QStringLiteral("Yeni Cari Kartları Oluşturuluyor."),
         .Sonuc = QStringLiteral("%1 cari kartı açıldı, %2 kart güncellendi, %3 açılış fişi yazıldı.%4")},
        &CariKartAktarimi::Denetle, &CariKartAktarimi::Aktar);
}

// The stock counterpart of CariAktar. With 5 cards added, 2 updated and 1 slip written, its result
// reads "5 stok kartı açıldı, 2 kart güncellendi, 1 açılış fişi yazıldı."
void TExcelVeriAktarma::StokAktar() {
    KartlariAktar(
        Sayfa(stStok), aMevcutStokGuncelle, fStok,
        {.GuncellemeUyarisi = QStringLiteral(
             "Mevcut Stokları Güncelle seçeneğini seçtiniz. Önceden var olan stok kartları "
             "ekranda görünen sütun değerleri ile değiştirilecektir. Güncellenmeyecek sütunları "
             "gizlemeyi unutmayınız aksi takdirde stok kartlarınızdan değerler silinebilir !\n"
             "Bu ayarlarla devam etmek istiyor musunuz ?"),
         .Onay = QStringLiteral("Durum Sutununda Yeni Hesap ! Olarak İşaretlenmiş Stok Kartları Açılacak, "
                                "diğerleri güncellenecektir. Onaylıyor musunuz ?"),
         .Ilerleme = QStringLiteral("Stok Kartları Aktarılıyor..."),
         .Sonuc = QStringLiteral("%1 stok kartı açıldı, %2 kart güncellendi, %3 açılış fişi yazıldı.%4")},
        &StokKartAktarimi::Denetle, &StokKartAktarimi::Aktar);
}

// Sends the loaded chart of accounts. There is no separate check of the rows here, so nothing is
// skipped beforehand, and positions map straight to fHesap. Accounts that exist already are
// counted by the importer and named in the result.
void TExcelVeriAktarma::HesapPlaniAktar() {
    if (fHesap.empty()) {
        Kitaplik::Bildir(kBosDosya, QStringLiteral("DİKKAT !"));
        FrameKontrol1KomutYeni();
        return;
    }
    if (YetkiKontrol::KomutYetkisiKontrolEt(YetkiKontrol::ytKayit, kEkranAdi, true)) return;
    // Declining clears the loaded rows, so the file has to be loaded again for another try.
    if (!Kitaplik::Sor(
            QStringLiteral("Ekranda dökümü yapılan gerçerli hesap plani. Aktarılacaktır Onaylıyormusunuz ?"),
            QStringLiteral("ONAY"), Kitaplik::mrSoru, Kitaplik::dgEvet)) {
        FrameKontrol1KomutYeni();
        return;
    }
    HesapPlaniAktarimi::TAktarimSonucu sonuc;
    const bool tamam = Yaz(
        this, QStringLiteral("Hesap PLanı Aktarılıyor..."), int(fHesap.size()),
        [&](int i) { return i < int(fHesap.size()) ? fHesap[size_t(i)].SatirNo : 0; },
        [&](const AktarimOrtak::TIlerleme& il) {
            return HesapPlaniAktarimi::Aktar(Veritabani(), fHesap, il);
        },
        sonuc);
    if (!tamam) return;
    // A stop has a text of its own here, saying that nothing was added; the card, movement and
    // document transfers report the count reached and append a note instead.
    BasariliBitir(sonuc.Durduruldu ? QStringLiteral("Aktarma durduruldu; hesap planına bir şey eklenmedi.")
                                   : QStringLiteral("%1 hesap eklendi, %2 hesap zaten tanımlıydı.")
                                         .arg(sonuc.Eklenen)
                                         .arg(sonuc.Atlanan));
    FrameKontrol1KomutYeni();
}

// Sends the loaded movements: check, consent, then the faultless rows in the order of the file. An
// empty list or a "no" to the consent resets the screen, while declining to skip faulty rows
// leaves them there to be looked at.
void TExcelVeriAktarma::HareketleriAktar() {
    if (fHareket.empty()) {
        Kitaplik::Bildir(kBosKart, QStringLiteral("DİKKAT !"));
        FrameKontrol1KomutYeni();
        return;
    }
    if (YetkiKontrol::KomutYetkisiKontrolEt(YetkiKontrol::ytKayit, kEkranAdi, true)) return;
    QSet<int> atla;
    if (!HatalariSor(CariHareketAktarimi::Denetle(Veritabani(), fHareket), atla)) return;
    if (!Kitaplik::Sor(
            QStringLiteral("Ekranda dökümü yapılan gerçerli hareketler. Aktarılacaktır Onaylıyormusunuz ?"),
            QStringLiteral("ONAY"), Kitaplik::mrSoru, Kitaplik::dgEvet)) {
        FrameKontrol1KomutYeni();
        return;
    }
    // Copied without the skipped rows, so the progress total and the row numbers in a failure
    // message refer to what is really sent.
    std::vector<CariHareketAktarimi::THareketSatiri> satirlar;
    for (const auto& r : fHareket)
        if (!atla.contains(r.SatirNo)) satirlar.push_back(r);
    SayacServisi::TSayacServisi sayac(&Veritabani());
    CariHareketAktarimi::TAktarimSonucu sonuc;
    const bool tamam = Yaz(
        this, QStringLiteral("Hesap Hareketleri Aktarılıyor..."), int(satirlar.size()),
        [&](int i) { return i < int(satirlar.size()) ? satirlar[size_t(i)].SatirNo : 0; },
        [&](const AktarimOrtak::TIlerleme& il) {
            return CariHareketAktarimi::Aktar(Veritabani(), sayac, satirlar, il);
        },
        sonuc);
    if (!tamam) return;
    BasariliBitir(QStringLiteral("%1 hareket aktarıldı.%2")
                      .arg(sonuc.Yazilan)
                      .arg(sonuc.Durduruldu ? QStringLiteral(" Aktarma durduruldu.") : QString()));
    FrameKontrol1KomutYeni();
}

// Sends the cheques and notes as one opening slip. The settings of the page apply to the slip as a
// whole and are collected first, since AyarEksigi has to judge them before the permission is asked
// and the rows are checked.
void TExcelVeriAktarma::CekSenetleriAktar() {
    CekSenetAktarimi::TAktarimAyarlari ayar;
    // The combo's index starts at 0 and the kinds at 1. With nothing chosen the index is -1 and
    // the kind becomes 0, which the test for missing settings below recognises as "not chosen".
    ayar.KambiyoTipi = aKambiyoTipi->currentIndex() + 1;
    ayar.AcilisTarihi = aAcilisTarihi->Date();
    ayar.OrjinalDoviz = aOrjinalDoviz->currentIndex();
    ayar.DovizCinsi = aDovizCinsi->currentData().toInt();
    // The rate box holds 0 after a "new" command; a rate of 0 would wipe out the converted
    // amounts, so 1 is sent instead.
    ayar.DovizKuru = aDovizKuru->value() > 0 ? aDovizKuru->value() : 1;
    if (fCek.empty()) {
        Kitaplik::Bildir(kBosKart, QStringLiteral("DİKKAT !"));
        FrameKontrol1KomutYeni();
        return;
    }
    // The text names what is missing, empty when the settings are complete. The focus then goes to
    // the kind if none is chosen, otherwise to the opening date.
    const QString eksik = CekSenetAktarimi::AyarEksigi(ayar);
    if (!eksik.isEmpty()) {
        Kitaplik::Bildir(eksik, QStringLiteral("EKSİK BİLGİ"));
        (ayar.KambiyoTipi < 1 ? static_cast<QWidget*>(aKambiyoTipi) : aAcilisTarihi)->setFocus();
        return;
    }
    if (YetkiKontrol::KomutYetkisiKontrolEt(YetkiKontrol::ytKayit, kEkranAdi, true)) return;
    QSet<int> atla;
    if (!HatalariSor(CekSenetAktarimi::Denetle(fCek), atla)) return;
    // The rows are taken out of fCek itself and not out of a copy, because the slip is made from
    // this vector.
    std::erase_if(fCek, [&](const CekSenetAktarimi::TCekSatiri& r) { return atla.contains(r.SatirNo); });
    if (!Kitaplik::Sor(
            QStringLiteral("Ekranda dökümü yapılan gerçerli hareketler. Açılış Olarak Aktarılacaktır "
                           "Onaylıyormusunuz ?"),
            QStringLiteral("ONAY"), Kitaplik::mrSoru, Kitaplik::dgEvet)) {
        FrameKontrol1KomutYeni();
        return;
    }
    SayacServisi::TSayacServisi sayac(&Veritabani());
    CekSenetAktarimi::TAktarimSonucu sonuc;
    // One slip in one transaction: there is nothing to stop half way.
    const bool tamam = Yaz(
        this, QStringLiteral("Açılış Çekleri Aktarılıyor..."), 1, [](int) { return 0; },
        [&](const AktarimOrtak::TIlerleme&) {
            return CekSenetAktarimi::Aktar(Veritabani(), sayac, fCek, ayar);
        },
        sonuc);
    if (!tamam) return;
    // No note on a stop as with the other kinds: the progress callback is not handed on, so the
    // stop button has no effect on this write. The total is written with the separators of the
    // user's locale.
    BasariliBitir(QStringLiteral("%1 belge açılış fişine aktarıldı (toplam %2).")
                      .arg(sonuc.Yazilan)
                      .arg(QLocale().toString(sonuc.Toplam.toDouble(), 'f', 2)));
    FrameKontrol1KomutYeni();
}

// Sends the loaded documents. The accounts are checked and the amounts calculated once more on the
// rows that remain, so the user gives consent to the figures that will be sent, even if the two
// commands of the page were never pressed.
void TExcelVeriAktarma::BelgeleriAktar() {
    if (fBelge.empty()) {
        Kitaplik::Bildir(kBosDosya, QStringLiteral("DİKKAT !"));
        FrameKontrol1KomutYeni();
        return;
    }
    if (YetkiKontrol::KomutYetkisiKontrolEt(YetkiKontrol::ytKayit, kEkranAdi, true)) return;
    QSet<int> atla;
    // The tick for finding the account by tax or identity number also goes into the row check, so
    // its setting must be the same here as in the account check that follows.
    if (!HatalariSor(BelgeAktarimi::Denetle(fBelge, aHesapKoduVergiTCNo->isChecked()), atla)) return;
    std::vector<BelgeAktarimi::TBelgeSatiri> satirlar;
    for (const auto& r : fBelge)
        if (!atla.contains(r.SatirNo)) satirlar.push_back(r);
    // The faultless rows replace the loaded ones before the two steps below, which work on fBelge
    // and refill the grid from it; the skipped rows thereby vanish from the screen too.
    fBelge = satirlar;
    IslemHesaplariKontrolEtGerceklestir();
    IslemBelgeyiHesaplaGerceklestir();
    if (!Kitaplik::Sor(
            QStringLiteral("Ekranda dökümü yapılan gerçerli belgeler. Aktarılacaktır Onaylıyormusunuz ?"),
            QStringLiteral("ONAY"), Kitaplik::mrSoru, Kitaplik::dgEvet)) {
        FrameKontrol1KomutYeni();
        return;
    }
    SayacServisi::TSayacServisi sayac(&Veritabani());
    BelgeAktarimi::TAktarimSonucu sonuc;
    // Positions refer to fBelge, which was narrowed above, so the row numbers in a message are
    // still those of the file.
    const bool tamam = Yaz(
        this, QStringLiteral("Belgeler Aktarılıyor..."), int(fBelge.size()),
        [&](int i) { return i < int(fBelge.size()) ? fBelge[size_t(i)].SatirNo : 0; },
        [&](const AktarimOrtak::TIlerleme& il) {
            return BelgeAktarimi::Aktar(Veritabani(), sayac, fBelge, il);
        },
        sonuc);
    if (!tamam) return;
    BasariliBitir(QStringLiteral("%1 belge aktarıldı.%2")
                      .arg(sonuc.Yazilan)
                      .arg(sonuc.Durduruldu ? QStringLiteral(" Aktarma durduruldu.") : QString()));
    FrameKontrol1KomutYeni();
}
