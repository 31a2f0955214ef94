/*
 * Shows the templates of one import kind and hands back the code of the picked one in SablonKodu.
 * Execute sets the kind and field names, loads the rows and runs the dialog; adding and editing go
 * through the shared detail card and, like deleting, end in ListeyiYenile. Grid row i and
 * fSatirlar[i] are the same template, so rows are hidden by the search but never sorted or removed
 * on their own. Every action finds its row through SeciliSatir.
 */
#include "modules/imports/screens/Form_AktarimSablon_Liste.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/imports/screens/AktarimKomutlari.h"
#include "modules/imports/screens/Form_AktarimSablon_Detay.h"
#include "ui/framework/KodGirisi.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
using AktarimEkranlari::Veritabani;
} // namespace

TGenel_AktarimSablon_Liste::TGenel_AktarimSablon_Liste(QWidget* Parent) : QDialog(Parent) {
    setObjectName(QStringLiteral("Genel_AktarimSablon_Liste"));
    setWindowTitle(AktarimSablonlari::ListeBasligi);
    auto* lay = new QVBoxLayout(this);
    aArama = new QLineEdit(this);
    aArama->setObjectName(QStringLiteral("aArama"));
    aArama->setPlaceholderText(QStringLiteral("Arama Yapmak İçin Tıklayınız.."));
    connect(aArama, &QLineEdit::textChanged, this, [this] { Suz(); });
    lay->addWidget(aArama);
    grListe = new QTableWidget(0, 2, this);
    grListe->setObjectName(QStringLiteral("grListe"));
    grListe->setHorizontalHeaderLabels({QStringLiteral("Kodu"), QStringLiteral("Şablon Adı")});
    grListe->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    grListe->setSelectionMode(QAbstractItemView::SingleSelection);
    // Enter in the grid is caught by eventFilter, which only sees the grid's keys because the
    // dialog is installed on it here.
    grListe->installEventFilter(this);
    connect(grListe, &QTableWidget::cellDoubleClicked, this, [this] { Sec(); });
    lay->addWidget(grListe, 1);
    auto* alt = new QHBoxLayout;
    const auto dugme = [&](const QString& Baslik, auto Islem) {
        auto* b = new QPushButton(Baslik, this);
        // Buttons in a QDialog are autoDefault unless told otherwise, and Enter in the search box
        // would then click one of them, such as "Ekle".
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, Islem);
        alt->addWidget(b);
        return b;
    };
    dugme(QStringLiteral("Ekle"), [this] { Ekle(); });
    dugme(QStringLiteral("Düzelt"), [this] { Duzelt(); });
    dugme(QStringLiteral("Sil"), [this] { Sil(); });
    alt->addStretch(1);
    dugme(QStringLiteral("Tamam"), [this] { Sec(); });
    dugme(QStringLiteral("İptal"), [this] { reject(); });
    lay->addLayout(alt);
    resize(520, 460);
}

bool TGenel_AktarimSablon_Liste::Execute(int AktarimIslemTuru, const QStringList& SutunIsimleri) {
    fAktarimIslemTuru = AktarimIslemTuru;
    // An empty list of names means the caller has none of its own; the kind's standard field names
    // are then passed on to the detail card.
    fSutunIsimleri =
        SutunIsimleri.isEmpty() ? AktarimSablonlari::AlanAdlari(AktarimIslemTuru) : SutunIsimleri;
    // The dialog is reused, so the earlier choice and search text are cleared first. After a
    // cancel SablonKodu is therefore empty rather than the code of the previous call.
    SablonKodu.clear();
    aArama->clear();
    ListeyiYenile();
    grListe->setFocus();
    return exec() == QDialog::Accepted;
}

void TGenel_AktarimSablon_Liste::ListeyiYenile(int OdakID) {
    // The selected row must be looked up before fSatirlar is replaced, as its index counts in the
    // old list. Without a given id the same template is selected again by its id, even if it has
    // moved to another row.
    const int eski = SeciliSatir();
    if (OdakID < 0 && eski >= 0) OdakID = fSatirlar[size_t(eski)].ID;
    fSatirlar = AktarimSablonlari::Liste(Veritabani(), fAktarimIslemTuru);
    grListe->setRowCount(int(fSatirlar.size()));
    for (int i = 0; i < int(fSatirlar.size()); ++i) {
        grListe->setItem(i, 0, new QTableWidgetItem(fSatirlar[size_t(i)].KODU));
        grListe->setItem(i, 1, new QTableWidgetItem(fSatirlar[size_t(i)].SABLON_ADI));
        if (fSatirlar[size_t(i)].ID == OdakID) grListe->selectRow(i);
    }
    // The first row is taken only when the grid has no current row. After a deletion the old id is
    // no longer found, and the grid's own current row stays.
    if (grListe->currentRow() < 0 && !fSatirlar.empty()) grListe->selectRow(0);
    Suz();
}

// Rows are only hidden, which keeps the grid's row numbers equal to the indexes in fSatirlar. Both
// columns are offered to the match.
void TGenel_AktarimSablon_Liste::Suz() {
    const QString m = aArama->text();
    for (int i = 0; i < grListe->rowCount(); ++i)
        grListe->setRowHidden(
            i, !KodGirisi::AramaUyar(m, {grListe->item(i, 0)->text(), grListe->item(i, 1)->text()}));
}

// A current row hidden by the search counts as no selection: with row 3 current and filtered out
// the result is -1, so nobody edits or deletes a template they cannot see.
int TGenel_AktarimSablon_Liste::SeciliSatir() const {
    const int r = grListe->currentRow();
    return r >= 0 && r < int(fSatirlar.size()) && !grListe->isRowHidden(r) ? r : -1;
}

// The dialog is accepted even without a selected row; SablonKodu is then empty, so a caller has to
// look at the code as well as at Execute's result.
void TGenel_AktarimSablon_Liste::Sec() {
    const int r = SeciliSatir();
    SablonKodu = r >= 0 ? fSatirlar[size_t(r)].KODU : QString();
    accept();
}

void TGenel_AktarimSablon_Liste::Ekle() {
    TGenel_AktarimSablon_Detay* kart = Genel_AktarimSablon_DetayOrnegi();
    // The card's ID is that of the template just stored, so the reloaded list selects it. A
    // cancelled card leaves the list as it is.
    if (kart->Ac(fAktarimIslemTuru, fSutunIsimleri, -1)) ListeyiYenile(kart->ID);
}

void TGenel_AktarimSablon_Liste::Duzelt() {
    const int r = SeciliSatir();
    if (r < 0) return;
    TGenel_AktarimSablon_Detay* kart = Genel_AktarimSablon_DetayOrnegi();
    if (kart->Ac(fAktarimIslemTuru, fSutunIsimleri, fSatirlar[size_t(r)].ID)) ListeyiYenile(kart->ID);
}

void TGenel_AktarimSablon_Liste::Sil() {
    const int r = SeciliSatir();
    if (r < 0) return;
    if (!Kitaplik::Sor(AktarimSablonlari::SilmeSorusu(fSatirlar[size_t(r)]), QStringLiteral("SİL"))) return;
    AktarimSablonlari::Sil(Veritabani(), fSatirlar[size_t(r)].ID);
    // fSatirlar is still the old list at this point, which is why its id could be used for the
    // deletion above; the reload brings the two back in line.
    ListeyiYenile();
}

bool TGenel_AktarimSablon_Liste::eventFilter(QObject* o, QEvent* e) {
    if (o == grListe && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        // Qt reports the main key as Key_Return and the keypad's as Key_Enter. Returning true ends
        // the event here, so the dialog does not handle the same key again.
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            Sec();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

TGenel_AktarimSablon_Liste* Genel_AktarimSablon_ListeOrnegi() {
    static QPointer<TGenel_AktarimSablon_Liste> f;
    if (!f) f = new TGenel_AktarimSablon_Liste;
    return f;
}
