/*
 * Turns the index chosen in a period combo into a first and a last date and writes them to two
 * editors, once for the Tcx editors and once for plain Qt widgets. The index is all that ties the
 * list to the calculation in TarihAraligiHesapla, and when that returns false the editors stay as
 * they are. Moving to another working year takes the year from the open session and shifts the
 * dates already there.
 */
#include "ui/framework/TarihAraligiListesi.h"

#include "core/lib/KitaplikOturum.h"
#include "core/lib/KitaplikYardimcilari.h"
#include "platform/ui/Editors.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>

namespace TarihAraligiListesi {

void TarihAraligiListesiDoldur(std::initializer_list<TcxComboBox*> Listeler) {
    for (TcxComboBox* l : Listeler) {
        if (!l) continue;
        auto& p = *l->Properties();
        p.DropDownRows = 20;
        p.Items = TarihAraliklari::TarihAraligiListesi();
        l->UpdateButtons();
    }
}

void TarihAraligiDoldur(TcxComboBox* Liste, TcxDateEdit* IlkTarih, TcxDateEdit* SonTarih) {
    if (!Liste) return;
    // The working year of the open firm-year, not the clock's; before one is chosen the clock's.
    const int yil = MurvaExpress::CalisilanYil ? MurvaExpress::CalisilanYil : MurvaExpress::SistemYili();
    TDateTime ilk, son;
    if (!TarihAraliklari::TarihAraligiHesapla(Liste->ItemIndex(), yil, MurvaExpress::SistemTarihi(), ilk,
                                              son))
        return;
    // Either editor may be missing; the other is still set.
    if (IlkTarih) IlkTarih->SetDate(ilk);
    if (SonTarih) SonTarih->SetDate(son);
}

namespace {

QDateEdit* TarihAlani(QWidget* Ust) {
    auto* d = new QDateEdit(Ust);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    // The minimum date stands for "empty": Qt shows the special value text, a blank, in its place.
    // TarihAraligiUygula writes the same date for an empty end of a period.
    d->setMinimumDate(QDate(1899, 12, 30));
    d->setSpecialValueText(QStringLiteral(" "));
    d->setDate(d->minimumDate());
    return d;
}

} // namespace

void CalismaYilinaTasi(TcxComboBox* Liste, TcxDateEdit* IlkTarih, TcxDateEdit* SonTarih) {
    const int yil = Kitaplik::Oturum().FirmaYili.CalismaYili;
    // Tested before the combo is touched, so without a working year nothing at all changes.
    if (yil <= 0) return;
    if (Liste) Liste->SetItemIndex(1); // "Çalışılan Yıl"
    for (TcxDateEdit* t : {IlkTarih, SonTarih})
        if (!t->Date().isEmpty()) t->SetDate(Kitaplik::TarihiYilaTasi(yil, t->Date()));
}

TTarihAraligiKutusu TarihAraligiKutusu(QWidget* Ust) {
    TTarihAraligiKutusu k;
    k.Kutu = new QGroupBox(QStringLiteral("Tarih Aralığı"), Ust);
    auto* satir = new QHBoxLayout(k.Kutu);
    k.Aralik = new QComboBox(k.Kutu);
    k.Aralik->setObjectName(QStringLiteral("aTarih"));
    k.Aralik->addItems(TarihAraliklari::TarihAraligiListesi());
    // addItems has put the first item in the box, so the choice is taken back. The connect below
    // comes after this, so building the box sets no dates.
    k.Aralik->setCurrentIndex(-1);
    k.Ilk = TarihAlani(k.Kutu);
    k.Ilk->setObjectName(QStringLiteral("aTarih1"));
    k.Son = TarihAlani(k.Kutu);
    k.Son->setObjectName(QStringLiteral("aTarih2"));
    satir->addWidget(k.Aralik);
    satir->addWidget(k.Ilk);
    satir->addWidget(k.Son);
    QObject::connect(k.Aralik, &QComboBox::currentIndexChanged, k.Kutu,
                     [a = k.Aralik, i = k.Ilk, s = k.Son] { TarihAraligiUygula(a, i, s); });
    return k;
}

void TarihAraligiUygula(const QComboBox* Aralik, QDateEdit* Ilk, QDateEdit* Son) {
    TDateTime ilk, son;
    if (!TarihAraliklari::TarihAraligiHesapla(Aralik->currentIndex(), MurvaExpress::CalisilanYil,
                                              TDateTime::fromQDate(QDate::currentDate()), ilk, son))
        return;
    Ilk->setDate(ilk.isEmpty() ? Ilk->minimumDate() : ilk.toQDate());
    Son->setDate(son.isEmpty() ? Son->minimumDate() : son.toQDate());
}

void CalismaYiliAraligi(TcxComboBox* Liste, TcxDateEdit* IlkTarih, TcxDateEdit* SonTarih) {
    // The dates are filled from the period first, because the move below skips empty ones. Unlike
    // in CalismaYilinaTasi the combo may not be null here.
    Liste->SetItemIndex(1);
    TarihAraligiDoldur(Liste, IlkTarih, SonTarih);
    const int yil = Kitaplik::Oturum().FirmaYili.CalismaYili;
    if (yil <= 0) return;
    for (TcxDateEdit* t : {IlkTarih, SonTarih})
        if (!t->Date().isEmpty()) t->SetDate(Kitaplik::TarihiYilaTasi(yil, t->Date()));
}

} // namespace TarihAraligiListesi
