/*
 * Keeps a grid in step with the row list of a card and runs the add, edit and delete commands on
 * it. Each command changes the rows through the virtual hooks first and then has Doldur rebuild
 * the whole grid, so a record's index in the grid doubles as the row's index in the list. A
 * cancelled dialog or a refused question returns false before either is touched.
 */
#include "ui/framework/KartAltListesi.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "platform/ui/GridTableView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace MurvaExpress {

int TAltListeTabani::Odak() const {
    const int r = fGrid->FocusedRecordIndex();
    // The focus can be missing or lie past the last row, and the callers index the row list with
    // this value, so both cases become -1.
    return r >= 0 && r < Sayi() ? r : -1;
}

void TAltListeTabani::Doldur() {
    fGrid->BeginUpdate();
    fGrid->SetRecordCount(0);
    for (int i = 0; i < Sayi(); ++i) {
        const int r = fGrid->AppendRecord();
        int c = 1;
        for (const Variant& v : Hucreler(i))
            fGrid->SetValue(r, c++, v);
    }
    if (Doldurulunca) Doldurulunca(fGrid);
    fGrid->EndUpdate();
}

bool TAltListeTabani::Ekle() {
    if (!YeniDuzenle()) return false;
    Doldur();
    return true;
}

bool TAltListeTabani::Duzenle() {
    const int r = Odak();
    if (r < 0 || !SatirDuzenle(r)) return false;
    Doldur();
    // Doldur has emptied the grid, so the focus is put back; an edit keeps the row count, so r
    // still names the same row.
    fGrid->SetFocusedRecordIndex(r);
    return true;
}

bool TAltListeTabani::Sil() {
    const int r = Odak();
    if (r < 0) return false;
    if (Kitaplik::EkranArayuzu().MesajPenceresi(Variant(SilmeSorusu(r)), QStringLiteral("SİLİNECEKTİR"),
                                                Kitaplik::mrSoru, {Kitaplik::dgEvet, Kitaplik::dgHayir},
                                                Kitaplik::dgHayir, nullptr) != Kitaplik::dgEvet)
        return false;
    SatirSil(r);
    Doldur();
    return true;
}

void TAltListeTabani::Yerlestir(TdxLayoutGroup* Sayfa, const QString& Baslik, const QString& AracAdi,
                                const std::array<QString, 3>& Basliklar, const QString& DugmeOnEki) {
    auto* kap = new QWidget;
    auto* v = new QVBoxLayout(kap);
    v->setContentsMargins(0, 0, 0, 0);
    auto* arac = new QHBoxLayout;
    arac->addWidget(new QLabel(AracAdi, kap));
    static const char* const kAdlar[3] = {"Ekle", "Duzenle", "Sil"};
    // The handlers capture this, so the list object must live as long as the buttons can be
    // clicked.
    const std::function<void()> isler[3] = {[this] { Ekle(); }, [this] { Duzenle(); }, [this] { Sil(); }};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QToolButton(kap);
        b->setText(Basliklar[size_t(i)]);
        b->setObjectName(QStringLiteral("btn") + DugmeOnEki + QString::fromLatin1(kAdlar[i]));
        QObject::connect(b, &QToolButton::clicked, kap, isler[i]);
        arac->addWidget(b);
    }
    arac->addStretch();
    v->addLayout(arac);
    v->addWidget(fGrid, 1);
    TdxLayoutGroup* g = Sayfa->CreateGroup(Baslik);
    TdxLayoutItem* o = g->CreateItem(QString(), kap);
    o->CaptionOptions.Visible = false;
    o->Update();
}

} // namespace MurvaExpress
