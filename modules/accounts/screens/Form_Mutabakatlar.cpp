/*
 * Shows one account's reconciliation rows for a year in an editable grid and writes them back
 * together. Ac is the entry point: it remembers the account, has the rows loaded, runs the dialog
 * modally and reports whether TamamBasildi ran. The grid is the sole store between load and save:
 * loading turns rows into cell values, and saving rebuilds the rows from those cells.
 * AcilanHesapKodu and AcilanHesapTipi link the two, so they must hold the opened account before a
 * save. The state column is kept as text and is recomputed whenever an amount is edited.
 */
#include "modules/accounts/screens/Form_Mutabakatlar.h"

#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/ListeSutunlari.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Mutabakatlar;

namespace {
// These numbers are used as column indexes, so their order must match kSutunlar in the
// constructor: sTarih is 0 for TARIH, and sFark is 5 for FARK. Moving a column in one place alone
// would put values into the wrong cells.
enum { sTarih, sTutar, sAciklama, sDurum, sBakiye, sFark };
}

TMutabakatlar_Sanal::TMutabakatlar_Sanal(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Mutabakatlar_Sanal"));
    setWindowTitle(Baslik);
    auto* ana = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    fKod = new QLabel(this);
    fKod->setObjectName(QStringLiteral("lblHesapKodu"));
    fAd = new QLabel(this);
    fAd->setObjectName(QStringLiteral("lblHesapAdi"));
    fDoviz = new QLabel(this);
    fDoviz->setObjectName(QStringLiteral("lblDovizAdi"));
    ust->addWidget(fKod);
    ust->addWidget(fAd, 1);
    ust->addWidget(fDoviz);
    ana->addLayout(ust);
    fGrid = new TcxGridTableView(this);
    fGrid->setObjectName(QStringLiteral("grMutabakat"));
    static constexpr MurvaExpress::TListeSutunu kSutunlar[] = {
        {.Alan = "TARIH", .Baslik = u"TARİH", .Tur = "DateTime", .Genislik = 120, .Bicim = "dd/mm/yyyy"},
        {.Alan = "TUTAR",
         .Baslik = u"MUTABAKAT TUTARI",
         .Tur = "Currency",
         .Genislik = 120,
         .Bicim = ",0.00;-,0.00;",
         .Duzenlenir = true},
        {.Alan = "ACIKLAMA", .Baslik = u"AÇIKLAMA", .Genislik = 200, .Duzenlenir = true},
        {.Alan = "DURUM", .Baslik = u"DURUM", .Genislik = 120},
        {.Alan = "BAKIYE", .Baslik = u"BAKİYE", .Tur = "Currency", .Genislik = 120, .Bicim = ",0.00;-,0.00"},
        {.Alan = "FARK", .Baslik = u"FARK", .Tur = "Currency", .Genislik = 120, .Bicim = ",0.00;-,0.00"},
    };
    MurvaExpress::SutunlariKur(fGrid, kSutunlar);
    // Editing is enabled for the view as a whole; just TUTAR and ACIKLAMA carry the Duzenlenir
    // mark in the table above.
    fGrid->SetEditing(true);
    fGrid->OnEditValueChanged = [this](TcxGridTableView*, TcxGridColumn* c) {
        // The handler receives a column but no row, so the focused record tells which row was
        // edited; a negative index means there is none.
        const int k = fGrid->FocusedRecordIndex();
        if (k < 0) return;
        // The displayed text is passed instead of the value, because TutarDurumu decides the state
        // from text.
        if (c == fGrid->Columns(sTutar)) TutarDegisti(k, fGrid->DisplayText(k, sTutar));
        // The note column holds 30 characters.
        if (c == fGrid->Columns(sAciklama)) {
            // A longer note is cut in the grid as soon as it changes, so the user sees what will
            // be stored: with a limit of 30, a note of 34 characters loses its last four.
            const QString m = fGrid->Value(k, sAciklama).toString();
            if (m.size() > AciklamaUzunlugu) fGrid->SetValue(k, sAciklama, Variant(m.left(AciklamaUzunlugu)));
        }
    };
    ana->addWidget(fGrid, 1);
    ana->addWidget(new QLabel(NotMetni, this));
    auto* d = new QHBoxLayout;
    d->addStretch();
    auto* tamam = new QPushButton(QStringLiteral("&Kaydet"), this);
    tamam->setObjectName(QStringLiteral("Tamam"));
    tamam->setShortcut(QKeySequence(Qt::Key_F2));
    auto* iptal = new QPushButton(QStringLiteral("&Vazgeç"), this);
    iptal->setObjectName(QStringLiteral("iptal"));
    iptal->setShortcut(QKeySequence(Qt::Key_Escape));
    d->addWidget(tamam);
    d->addWidget(iptal);
    ana->addLayout(d);
    connect(tamam, &QPushButton::clicked, this, &TMutabakatlar_Sanal::TamamBasildi);
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
    resize(820, 420);
}

// Load and save both ask this method for the year, so the rows return to the year they were read
// from. A session year of zero or less falls back to the current calendar year.
int TMutabakatlar_Sanal::Yil() const {
    const int y = Kitaplik::Oturum().FirmaYili.CalismaYili;
    return y > 0 ? y : QDate::currentDate().year();
}

bool TMutabakatlar_Sanal::Ac(const QString& Kod, int HesapTipi, int DovizKodu, int OrjinalDoviz,
                             const QString& HesapAdi) {
    // The dialog object is reused between calls, so the result of an earlier save has to be
    // cleared here. Cancelling then leaves it false.
    fKaydedildi = false;
    fKod->setText(Kod);
    fAd->setText(HesapAdi);
    // OrjinalDoviz only decides whether the currency is named: 0 shows TL whatever DovizKodu
    // holds, and any other value shows the text of DovizKodu.
    fDoviz->setText(OrjinalDoviz != 0 ? DovizKoduMetni(DovizKodu) : QStringLiteral("TL"));
    AcilanHesapKodu = Kod;
    AcilanHesapTipi = HesapTipi;
    MutabakatlariYukle(Kod, HesapTipi);
    exec();
    return fKaydedildi;
}

// Replaces the grid's rows with those of the account and year. It does not touch AcilanHesapKodu
// or AcilanHesapTipi, so a direct caller that wants to save afterwards must set them itself.
void TMutabakatlar_Sanal::MutabakatlariYukle(const QString& Kod, int HesapTipi) {
    fGrid->BeginUpdate();
    fGrid->SetRecordCount(0);
    // The check wraps the load instead of returning early, so EndUpdate still runs and the grid is
    // simply left empty without a company database.
    if (Kitaplik::Oturum().FirmaVeritabani) {
        const auto satirlar =
            Mutabakatlar::MutabakatlariYukle(*Kitaplik::Oturum().FirmaVeritabani, Kod, HesapTipi, Yil());
        fGrid->SetRecordCount(int(satirlar.size()));
        for (int i = 0; i < int(satirlar.size()); ++i) {
            const TMutabakatSatiri& s = satirlar[size_t(i)];
            fGrid->SetValue(i, sTarih, Variant(s.Tarih));
            // A zero amount becomes an empty cell, and MutabakatlariKaydet turns an empty cell
            // back into zero, so an untouched row keeps its amount.
            fGrid->SetValue(i, sTutar, s.Tutar == Currency() ? Variant::null() : Variant(s.Tutar));
            fGrid->SetValue(i, sAciklama, Variant(s.Aciklama));
            fGrid->SetValue(i, sDurum, Variant(DurumMetni(s.Durum)));
            // BakiyeVar separates a missing balance from a balance of zero: the first leaves this
            // cell and the difference empty, the second shows a number.
            fGrid->SetValue(i, sBakiye, s.BakiyeVar ? Variant(s.Bakiye) : Variant::null());
            fGrid->SetValue(i, sFark, s.BakiyeVar ? Variant(s.Fark) : Variant::null());
        }
    }
    fGrid->EndUpdate();
}

void TMutabakatlar_Sanal::TutarDegisti(int Kayit, const QString& Metin) {
    fGrid->SetValue(Kayit, sDurum, Variant(DurumMetni(TutarDurumu(Metin))));
}

// Rebuilds the rows from the grid and hands them over in one call. Balance and difference are not
// read back, so those members keep their defaults in the rows passed on.
void TMutabakatlar_Sanal::MutabakatlariKaydet() {
    if (!Kitaplik::Oturum().FirmaVeritabani) return;
    std::vector<TMutabakatSatiri> satirlar;
    for (int i = 0; i < fGrid->RecordCount(); ++i) {
        TMutabakatSatiri s;
        s.Tarih = fGrid->Value(i, sTarih).toDateTime();
        const Variant t = fGrid->Value(i, sTutar);
        s.Tutar = t.isNullOrEmpty() ? Currency() : t.toCurrency();
        s.Aciklama = fGrid->Value(i, sAciklama).toString();
        // The state is recovered by comparing the cell with the text of mdGirildi; any other text
        // counts as mdGirilmedi. Both directions must therefore use DurumMetni.
        s.Durum = fGrid->Value(i, sDurum).toString() == DurumMetni(mdGirildi) ? mdGirildi : mdGirilmedi;
        satirlar.push_back(s);
    }
    Mutabakatlar::MutabakatlariKaydet(*Kitaplik::Oturum().FirmaVeritabani, AcilanHesapKodu, AcilanHesapTipi,
                                      Yil(), satirlar);
}

void TMutabakatlar_Sanal::TamamBasildi() {
    MutabakatlariKaydet();
    fKaydedildi = true;
    accept();
}

TMutabakatlar_Sanal* Mutabakatlar_SanalOrnegi() {
    // QPointer becomes null when the dialog is destroyed, so the next call creates a new one
    // instead of returning a dangling pointer.
    static QPointer<TMutabakatlar_Sanal> o;
    if (!o) o = new TMutabakatlar_Sanal;
    return o;
}
