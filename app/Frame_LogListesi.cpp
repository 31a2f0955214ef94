/*
 * Builds the log screen and fills its grid from the firm database. The constructor creates the
 * filter widgets and the grid; Hazirla turns the widgets' state into a filter, runs
 * LogSorgulari::LogKayitlari and appends one grid record per returned row. One column table drives
 * both the grid and the list of fields asked for, so a value's position in a row is also its
 * column index. Numbers stay in the records as stored, and the display handlers swap in texts and
 * colours while drawing. RaporDegiskenleri reads the same filter widgets when a report asks for
 * its variables.
 */
#include "app/Frame_LogListesi.h"

#include "core/db/LogSorgulari.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/lib/TarihAraliklari.h"
#include "platform/firebird/Database.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KartServisleri.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/TarihAraligiListesi.h"
#include "ui/framework/VxDateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr const char* kParaBicimi = ",0.00;-,0.00";

// The order counts: Hazirla asks for the fields in this order and writes value i of a row into
// column i. ID has to stay first, because the search for the earlier focused row reads column 0.
constexpr MurvaExpress::TListeSutunu kSutunlar[] = {
    {.Alan = "ID", .Baslik = u"ID", .Tur = "Integer", .Gorunur = false, .Genislik = 120},
    {.Alan = "ISLEM_TIPI", .Baslik = u"İşlem Tipi", .Tur = "Integer", .Genislik = 120},
    {.Alan = "BELGE_TIPI", .Baslik = u"İşlem Tipi", .Tur = "Integer", .Genislik = 120},
    {.Alan = "ZAMAN", .Baslik = u"Gerçekleşen Zaman", .Tur = "DateTime", .Genislik = 120},
    {.Alan = "KULLANICI_NO", .Baslik = u"Kullanıcı No", .Tur = "Integer", .Gorunur = false, .Genislik = 120},
    {.Alan = "KULLANICI_ADI", .Baslik = u"İşlemi Yapan Kullanıcı", .Genislik = 120},
    {.Alan = "ISLEM_ID", .Baslik = u"İşlem ID", .Tur = "Integer", .Gorunur = false, .Genislik = 120},
    {.Alan = "TARIH", .Baslik = u"Belge Tarihi", .Tur = "DateTime", .Genislik = 120},
    {.Alan = "BELGENO", .Baslik = u"Belge Kart No", .Genislik = 120},
    {.Alan = "ACIKLAMA", .Baslik = u"Açıklama", .Genislik = 260},
    {.Alan = "TUTAR", .Baslik = u"Tutar", .Tur = "Currency", .Genislik = 120, .Bicim = kParaBicimi},
};

} // namespace

// The index is the stored action number, the same numbering as the Durum boxes: 2 gives "Silindi",
// while 7 lies outside the table and is shown as "7".
QString TLogListesi::IslemTipiMetni(int IslemTipi) {
    static const char16_t* const adlar[] = {u"Kayıt", u"Değiştirilidi", u"Silindi", u"Yazdır",
                                            u"Kayıt-Çoğalt"};
    return IslemTipi >= 0 && IslemTipi < 5 ? QString::fromUtf16(adlar[IslemTipi])
                                           : QString::number(IslemTipi);
}

QColor TLogListesi::IslemTipiRengi(const Variant& IslemTipi) {
    // Tested before the switch so that an empty cell cannot be taken for action 0 and drawn green.
    if (IslemTipi.isNullOrEmpty()) return {};
    switch (IslemTipi.toInt()) {
    case 0:
        return QColor(Qt::darkGreen);
    case 1:
        return QColor(Qt::blue);
    case 2:
        return QColor(Qt::red);
    default:
        // Printed (3) and copied (4) rows end here too; the invalid colour tells the draw handler
        // to leave the text colour alone.
        return {};
    }
}

// The order matters: the columns must exist before handlers are attached through Sutun, and the
// automatic preparation comes last because Hazirla reads all the filter widgets and the grid.
TLogListesi::TLogListesi() {
    setObjectName(QStringLiteral("LogListesi"));
    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->Baslik = QStringLiteral("KAYIT GEÇMİŞİ (LOG)");
    FrameKontrol1->RaporAdi = QStringLiteral("Kayıt Geçmişi");
    FrameKontrol1->Komutlar = {fkHazirla, fkYazdir, fkBul};
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    FrameKontrol1->OnRaporDegiskenleriniDoldur = [this](QObject*) {
        if (FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor())
            for (const auto& [ad, deger] : RaporDegiskenleri())
                r->Degisken(ad, Variant(deger));
    };

    auto* lay = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    const TarihAraligiListesi::TTarihAraligiKutusu tarih = TarihAraligiListesi::TarihAraligiKutusu(this);
    fTarih = tarih.Aralik;
    fTarih1 = tarih.Ilk;
    fTarih2 = tarih.Son;
    ust->addWidget(tarih.Kutu);
    auto* durum = new QGroupBox(QStringLiteral("Durum"), this);
    auto* dh = new QHBoxLayout(durum);
    const char16_t* durumlar[] = {u"Yeni Kayıtlar", u"Değiştirilen Kayıtlar", u"Silinen Kayıtlar",
                                  u"Yazdırma", u"Yeni Kayıt (Çoğalt)"};
    // The box index doubles as the action number that Hazirla puts into the filter, so the
    // captions must keep the order of the stored numbers. All start ticked, so an untouched screen
    // asks for all five actions.
    for (int i = 0; i < 5; ++i) {
        fDurumlar[i] = new QCheckBox(QString::fromUtf16(durumlar[i]), durum);
        fDurumlar[i]->setChecked(true);
        dh->addWidget(fDurumlar[i]);
    }
    ust->addWidget(durum);
    auto* diger = new QGroupBox(QStringLiteral("Diğer Seçenekler"), this);
    auto* oh = new QHBoxLayout(diger);
    oh->addWidget(new QLabel(QStringLiteral("İşlem No."), diger));
    fIslemID = new QLineEdit(diger);
    fIslemID->setObjectName(QStringLiteral("aIslemID"));
    // Restricts typing to whole numbers in the int range, since Hazirla converts the text with
    // toInt. The line edit is its parent and deletes it.
    fIslemID->setValidator(new QIntValidator(fIslemID));
    oh->addWidget(fIslemID);
    ust->addWidget(diger);
    lay->addLayout(ust);

    fGrid = new TcxGridTableView(this);
    fGrid->setObjectName(QStringLiteral("grListe"));
    fGrid->SetShowGroupByBox(false);
    fGrid->SetEditing(false);
    MurvaExpress::SutunlariKur(fGrid, kSutunlar);
    fGrid->Columns(Sutun(QStringLiteral("ISLEM_TIPI")))->OnGetDisplayText = [](TcxGridColumn*, int,
                                                                               QString& t) {
        bool ok = false;
        const int k = t.toInt(&ok);
        // Only the displayed text changes: a cell showing "0" reads "Kayıt", but the record keeps
        // 0, which the colour handler below needs. Text that is no number stays as it is.
        if (ok) t = IslemTipiMetni(k);
    };
    fGrid->Columns(Sutun(QStringLiteral("BELGE_TIPI")))->OnGetDisplayText = [](TcxGridColumn*, int,
                                                                               QString& t) {
        bool ok = false;
        const int k = t.toInt(&ok);
        // Numbers outside 0 to 255 are not cast to the enumeration and stay visible as plain
        // numbers.
        if (ok && k >= 0 && k < 256) t = IslemKoduMetni(TIslemKodlari(k));
    };
    // The row's text by its action: new green, changed blue, deleted red.
    fGrid->OnCustomDrawCell = [this](TcxGridTableView*, TcxGridCellDrawInfo& Hucre, bool&) {
        // Selected cells keep the colour of the selection, and a negative index has no record to
        // read a value from.
        if (Hucre.Selected || Hucre.RecordIndex < 0) return;
        const QColor c = IslemTipiRengi(fGrid->Value(Hucre.RecordIndex, Sutun(QStringLiteral("ISLEM_TIPI"))));
        if (c.isValid()) Hucre.TextColor = c;
    };
    lay->addWidget(fGrid, 1);
    FrameKontrol1->YazdirmaAyarlari.cxControl = fGrid->Site();
    // Setting 117: lists prepare themselves when opened.
    try {
        // A null or empty setting counts as off. An exception from reading it or from the
        // preparation does not stop the screen from opening.
        Variant v;
        AyarDegeriOku(117, v);
        if (!v.isNullOrEmpty() && v.toBool()) Hazirla();
    } catch (const std::exception&) {
    }
}

int TLogListesi::Sutun(const QString& Alan) const {
    // Column objects are named by the grid's name plus the field, so TUTAR is looked up as
    // "grListeTUTAR". An unknown field gives -1.
    TcxGridColumn* c = fGrid->ColumnByName(QStringLiteral("grListe") + Alan);
    return c ? c->Index() : -1;
}

QList<std::pair<QString, QString>> TLogListesi::RaporDegiskenleri() const {
    const auto metin = [](const QDateEdit* d) {
        // A date edit at its minimum date stands for "no date" throughout this screen, so it
        // prints as nothing instead of as that date.
        return d->date() == d->minimumDate() ? QString() : d->date().toString(QStringLiteral("dd/MM/yyyy"));
    };
    const auto evet = [](const QCheckBox* c) {
        return c->isChecked() ? QStringLiteral("Evet") : QStringLiteral("Hayır");
    };
    return {{QStringLiteral("Tarih"), metin(fTarih1) + u' ' + metin(fTarih2)},
            {QStringLiteral("YeniKayitlar"), evet(fDurumlar[0])},
            {QStringLiteral("DegisenKayitlar"), evet(fDurumlar[1])},
            {QStringLiteral("SilenenKayitlar"), evet(fDurumlar[2])},
            {QStringLiteral("RaporAdi"), QStringLiteral("KAYIT GEÇMİŞİ LOG")}};
}

void TLogListesi::TarihAraligiSecildi() {
    TarihAraligiListesi::TarihAraligiUygula(fTarih, fTarih1, fTarih2);
}

void TLogListesi::Hazirla() {
    // Without an open firm database the method leaves before touching the grid, so the rows
    // already listed stay.
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    if (!db) return;
    // 1. Without a start date the first period is taken.
    if (fTarih1->date() == fTarih1->minimumDate()) {
        // Blank entries are passed over: if entry 0 is blank and entry 1 has a text, entry 1 is
        // chosen.
        for (int i = 0; i < fTarih->count(); ++i)
            if (!fTarih->itemText(i).trimmed().isEmpty()) {
                fTarih->setCurrentIndex(i);
                break;
            }
        TarihAraligiSecildi();
    }
    // 2. The ticked actions; none ticked: an empty list, nothing read.
    QList<int> islemler;
    for (int i = 0; i < 5; ++i)
        if (fDurumlar[i]->isChecked()) islemler << i;
    MurvaExpress::KumSaatiAc(QStringLiteral("Hazırlanıyor..."));
    // The destructor closes the hourglass on each way out, including the early return for no
    // ticked action and an exception from the query.
    struct TKapat {
        ~TKapat() { MurvaExpress::KumSaatiKapat(); }
    } kapat;
    // The ID is remembered, not the row number, because the new list may hold the same record at
    // another position. It must be read before the records are cleared.
    const int odak = fGrid->FocusedRecordIndex();
    const Variant odakID = odak >= 0 ? fGrid->Value(odak, Sutun(QStringLiteral("ID"))) : Variant::null();
    fGrid->BeginUpdate();
    fGrid->SetRecordCount(0);
    // The update is ended here as well, since this return does not reach the EndUpdate after the
    // loop.
    if (islemler.isEmpty()) {
        fGrid->EndUpdate();
        return;
    }
    // 3. Every value as a parameter; the end date's whole day is included.
    LogSorgulari::TLogSuzgeci suzgec;
    for (const MurvaExpress::TListeSutunu& s : kSutunlar)
        suzgec.Alanlar << QLatin1String(s.Alan);
    if (fTarih1->date() != fTarih1->minimumDate()) suzgec.Baslangic = TDateTime::fromQDate(fTarih1->date());
    // The bound is midnight of the following day: 31/12/2024 becomes 01/01/2025 00:00, so a row
    // stamped 15:30 on the 31st still lies before it.
    if (fTarih2->date() != fTarih2->minimumDate())
        suzgec.Bitis = TDateTime::fromQDate(fTarih2->date().addDays(1));
    const QString islemNo = fIslemID->text().trimmed();
    // An empty box sets no document filter at all, whereas a typed 0 filters by the number 0.
    if (!islemNo.isEmpty()) suzgec.IslemID = islemNo.toInt();
    suzgec.IslemTipleri = islemler;
    int yeniOdak = -1;
    for (const QList<Variant>& satir : LogSorgulari::LogKayitlari(*db, suzgec)) {
        const int r = fGrid->AppendRecord();
        for (int i = 0; i < satir.size(); ++i)
            fGrid->SetValue(r, i, satir[i]);
        // If no row was focused before, odakID is null and nothing is compared. If the old record
        // is filtered out now, yeniOdak stays -1 and no focus is set.
        if (!odakID.isNull() && fGrid->Value(r, 0) == odakID) yeniOdak = r;
    }
    fGrid->EndUpdate();
    // 4. The row focused before.
    if (yeniOdak >= 0) fGrid->SetFocusedRecordIndex(yeniOdak);
}

// Qt calls this again whenever the screen is shown after being hidden, so the flag kept in the
// object is handed along with the grid.
void TLogListesi::showEvent(QShowEvent* e) {
    MurvaExpress::GridTasariminiIlkGosterimdeYukle(fGrid, fTasarimYuklendi, false);
    TOlcekliFrame::showEvent(e);
}
