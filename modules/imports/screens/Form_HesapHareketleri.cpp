/*
 * Lists a bank account's movements between two dates and opens the document behind one of them.
 * Hazirla reads the movements into fHareketler and copies them to the grid record by record, so a
 * record index in the grid is also the index in the vector. The grid is for display: BelgeyiAc
 * takes the focused index and reads the document's keys from the vector, not from the cells.
 * Execute is Hazirla followed by the modal run.
 */
#include "modules/imports/screens/Form_HesapHareketleri.h"

#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/documents/screens/BelgeAcici.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/ListeSutunlari.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using MurvaExpress::SutunlariKur;
using MurvaExpress::TListeSutunu;

// Only the displayed text is replaced; the cell keeps the numeric code. A text that is not a whole
// number, an empty one included, is shown as blank instead of being cast to an operation code.
void IslemKoduSutunu(TcxGridColumn* c) {
    c->OnGetDisplayText = [](TcxGridColumn*, int, QString& t) {
        bool ok = false;
        const int n = t.trimmed().toInt(&ok);
        t = ok ? IslemKoduMetni(TIslemKodlari(n)) : QString();
    };
}

// The sections are for positive, negative and zero amounts. Zero is formatted as empty text, so a
// row with a debit of 1500 and a credit of 0 shows only the debit.
constexpr const char* kTutar = ",0.00 ₺;-,0.00 ₺;''";
// The footer has no zero section, so a sum of 0 is written out as 0,00 ₺ and does not look like a
// missing total.
constexpr const char* kToplam = ",0.00 ₺;-,0.00 ₺";
// In the order of a movement's values.
// clang-format off
constexpr TListeSutunu kSutunlar[] = {
    {"ID", u"ID", "", false},
    {"TARIH", u"TARİH", "Date", true, false, 0, "dd.MM.yyyy"},
    {"BELGE_NO", u"BELGE NO", ""},
    {"ISLEM_ID", u"İŞLEM ID", "", false},
    {.Alan = "ISLEM_KODU", .Baslik = u"İŞLEM KODU", .Tur = "", .Hazirla = IslemKoduSutunu},
    {"ACIKLAMA", u"AÇIKLAMA", ""},
    {"BORC", u"BORÇ", "Currency", true, false, 0, kTutar, skSum, kToplam},
    {"ALACAK", u"ALACAK", "Currency", true, false, 0, kTutar, skSum, kToplam},
    {"TABLO_KODU", u"TABLO KODU", "", false},
};
// clang-format on

} // namespace

THesapHareketleri::THesapHareketleri(QWidget* Parent) : QDialog(Parent) {
    setObjectName(QStringLiteral("HesapHareketleri"));
    setWindowTitle(QStringLiteral("HESAP HAREKETLERİ"));
    auto* lay = new QVBoxLayout(this);
    auto* ust = new QGridLayout;
    const auto etiket = [this](const char* Ad) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(Ad));
        return l;
    };
    aHesapAdi = etiket("aHesapAdi");
    aHesapKodu = etiket("aHesapKodu");
    ust->addWidget(new QLabel(QStringLiteral("Hesap Kodu"), this), 0, 0);
    ust->addWidget(aHesapKodu, 0, 1);
    ust->addWidget(aHesapAdi, 0, 2);
    // The range is shown only.
    auto* tarihler = new QGroupBox(QStringLiteral("Tarih Aralığı"), this);
    // Disabling the group box greys out the labels inside it too; the dates come from the caller
    // and cannot be changed here.
    tarihler->setEnabled(false);
    auto* tl = new QHBoxLayout(tarihler);
    aTarih1 = etiket("aTarih1");
    aTarih2 = etiket("aTarih2");
    tl->addWidget(aTarih1);
    tl->addWidget(new QLabel(QStringLiteral("-"), tarihler));
    tl->addWidget(aTarih2);
    ust->addWidget(tarihler, 0, 3);
    ust->setColumnStretch(2, 1);
    lay->addLayout(ust);

    grListe = new TcxGridTableView(this);
    grListe->setObjectName(QStringLiteral("grListe"));
    grListe->SetShowGroupByBox(false);
    // A movement is shown only: its document opens from the list.
    SutunlariKur(grListe, kSutunlar, {.Onek = QStringLiteral("")});
    // The count after the two sums.
    grListe->AddFooterSummary(grListe->ColumnByName(QStringLiteral("ACIKLAMA")), skCount,
                              QStringLiteral("# Adet"));
    grListe->SetShowFooter(true);
    grListe->SetColumnAutoWidth(true);
    grListe->IncSearch = true;
    // Typing in the grid searches the description column. The column is found by its name in
    // kSutunlar, so a rename there has to be repeated here and in the footer count above.
    grListe->IncSearchItem = grListe->ColumnByName(QStringLiteral("ACIKLAMA"));
    grListe->OnDblClick = [this](TcxGridTableView*) { BelgeyiAc(); };
    lay->addWidget(grListe, 1);

    auto* dugmeler = new QDialogButtonBox(this);
    QPushButton* tamam = dugmeler->addButton(QStringLiteral("&Tamam"), QDialogButtonBox::AcceptRole);
    tamam->setObjectName(QStringLiteral("btnTamam"));
    QPushButton* kapat = dugmeler->addButton(QStringLiteral("&Kapat"), QDialogButtonBox::RejectRole);
    kapat->setObjectName(QStringLiteral("btnKapat"));
    // The buttons are connected one by one and the box's own accepted signal is left unused, since
    // BelgeyiAc calls accept itself.
    connect(tamam, &QPushButton::clicked, this, [this] { BelgeyiAc(); });
    connect(kapat, &QPushButton::clicked, this, &QDialog::reject);
    lay->addWidget(dugmeler);
    resize(820, 520);
}

// Can be called again on the same dialog: labels, vector and record count are all replaced, and
// nothing of the previous account remains.
void THesapHareketleri::Hazirla(const QString& HesapKodu, const QString& HesapAdi, TDateTime Tarih1,
                                TDateTime Tarih2) {
    aHesapKodu->setText(HesapKodu);
    aHesapAdi->setText(HesapAdi);
    aTarih1->setText(Tarih1.toQDate().toString(QStringLiteral("dd.MM.yyyy")));
    aTarih2->setText(Tarih2.toQDate().toString(QStringLiteral("dd.MM.yyyy")));
    fHareketler =
        BankaEkstresi::BankaHareketleri(*Kitaplik::Oturum().FirmaVeritabani, HesapKodu, Tarih1, Tarih2);
    // The grid is filled between BeginUpdate and EndUpdate so that it is refreshed once, not after
    // every cell.
    grListe->BeginUpdate();
    grListe->SetRecordCount(int(fHareketler.size()));
    for (int r = 0; r < int(fHareketler.size()); ++r) {
        const auto& h = fHareketler[size_t(r)];
        // The order must be that of kSutunlar, hidden columns included, since c is used as the
        // column index: value 0 goes to ID, 4 to ISLEM_KODU, 6 to BORC and 8 to TABLO_KODU. A
        // column added in one place only would shift all the values after it.
        const QList<Variant> d = {Variant(h.ID),      Variant(h.Tarih),     Variant(h.BelgeNo),
                                  Variant(h.IslemID), Variant(h.IslemKodu), Variant(h.Aciklama),
                                  Variant(h.Borc),    Variant(h.Alacak),    Variant(h.TabloKodu)};
        for (int c = 0; c < d.size(); ++c)
            grListe->SetValue(r, c, d[c]);
    }
    grListe->EndUpdate();
    // With the first record focused, "&Tamam" has a document to open at once. An empty list gets
    // no focus, as there is no record 0.
    if (!fHareketler.empty()) grListe->SetFocusedRecordIndex(0);
}

// True means closed by "&Tamam" or a double click. It does not tell whether a document was opened,
// because an empty list is accepted as well.
bool THesapHareketleri::Execute(const QString& HesapKodu, const QString& HesapAdi, TDateTime Tarih1,
                                TDateTime Tarih2) {
    Hazirla(HesapKodu, HesapAdi, Tarih1, Tarih2);
    return exec() == QDialog::Accepted;
}

void THesapHareketleri::BelgeyiAc() {
    const int r = grListe->FocusedRecordIndex();
    // The index is negative when nothing is focused; checking that first also keeps the cast to
    // size_t from turning -1 into a huge number.
    if (r >= 0 && size_t(r) < fHareketler.size()) {
        const auto& h = fHareketler[size_t(r)];
        // The dialog is closed before the document opens, so the document does not come up under a
        // modal window. accept only hides it and sets the result; the dialog and the vector h
        // refers to live on, and Execute returns after this method has ended.
        accept();
        BelgeAcici::BelgeyiAc(h.IslemID, h.IslemKodu, h.TabloKodu);
        return;
    }
    accept();
}

// Created on first use without a parent and kept for later calls; the QPointer notices if the
// dialog has been deleted in between.
THesapHareketleri* HesapHareketleriOrnegi() {
    static QPointer<THesapHareketleri> o;
    if (!o) o = new THesapHareketleri;
    return o;
}
