/*
 * Edits a right group as a tree of check boxes: the whole program at the root, modules below it
 * and screens below them. Execute rebuilds the tree, Yukle lays the stored rows over it, and on OK
 * Detaylar turns it back into rows for one save. Two hidden columns hold the module and screen
 * codes that link a tree row to its stored row. Rights that carry a value instead of ticks live in
 * a second, hidden tree and travel the same way.
 */
#include "app/admin/Form_YetkiGurubuEkle.h"
#include "core/lib/TurkceYazim.h"

#include "app/admin/YonetimEkranOrtak.h"
#include "core/lib/Donusumler.h"
#include "platform/ui/TurkishText.h"
#include "ui/framework/FiltreBandi.h"
#include "ui/framework/YetkiKontrol.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace YonetimEkranOrtak;
using namespace Kitaplik;
using namespace YetkiKontrol;

namespace {

// The modules in the order the dialog shows them.
const TYetkiModul Moduller[] = {mdYonetim,    mdCari,         mdKasa,      mdBanka,   mdTeklif,     mdSiparis,
                                mdIrsaliye,   mdFatura,       mdGider,     mdGelir,   mdStok,       mdDepo,
                                mdCek,        mdSenet,        mdUye,       mdUretim,  mdTaksit,     mdDoviz,
                                mdBelgelerim, mdTeknikServis, mdPerakende, mdIthalat, mdTeleMarket, mdCRM,
                                mdFinans,     mdIletisim,     mdEFatura,   mdEArsiv};

// Only a full tick counts; a partly checked box would read as not ticked.
bool Isaretli(const QTreeWidgetItem* i, int sutun) {
    return i->checkState(sutun) == Qt::Checked;
}

} // namespace

TYetkiGurubuEkle::TYetkiGurubuEkle(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TYetkiGurubuEkle"));
    setWindowTitle(QStringLiteral("YETKİ GRUP TANIMI"));
    auto* dikey = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    aGurupAdi = new QLineEdit(this);
    aGurupAdi->setMaxLength(200);
    using T = TYetkiGurubuEkle;
    using MurvaExpress::HazirAlan;
    static constexpr const char16_t* G = u"Grup";
    static constexpr MurvaExpress::TFiltreSatiri<T> kSatirlar[] = {
        HazirAlan<T>(G, u"Grup Adı :", &T::aGurupAdi),
    };
    MurvaExpress::TFiltreBandi bant(this, form);
    bant.GrupFormu(QString::fromUtf16(G), form);
    bant.Kur(std::span<const MurvaExpress::TFiltreSatiri<T>>(kSatirlar), this);
    dikey->addLayout(form);
    YetkiListesi = new QTreeWidget(this);
    // The labels follow the order of the column constants. The loops from sTam to sYazdir also
    // rely on the tick columns being adjacent, so a new column has to fit both.
    YetkiListesi->setHeaderLabels({QStringLiteral("MODÜL / EKRAN ADI"), QStringLiteral("TAM YETKİ"),
                                   QStringLiteral("ERİŞİM"), QStringLiteral("YENİ KAYIT"),
                                   QStringLiteral("DÜZELT"), QStringLiteral("SİL"), QStringLiteral("YAZDIR"),
                                   QStringLiteral("MODUL KODU"), QStringLiteral("EKRAN KODU")});
    YetkiListesi->setItemDelegate(new TurkishText::Delegate(YetkiListesi));
    YetkiListesi->setColumnHidden(sModul, true);
    YetkiListesi->setColumnHidden(sEkran, true);
    YetkiListesi->header()->setStretchLastSection(false);
    YetkiListesi->header()->setSectionResizeMode(sAd, QHeaderView::Stretch);
    for (int s = sTam; s <= sYazdir; ++s) {
        YetkiListesi->header()->setSectionResizeMode(s, QHeaderView::Fixed);
        YetkiListesi->header()->resizeSection(s, 82);
    }
    YetkiListesi->setMinimumSize(900, 460);
    dikey->addWidget(YetkiListesi, 1);
    // A module row's box ticks or clears the same box of the module's screens.
    connect(YetkiListesi, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* i, int sutun) {
        // Only a module row has a parent but no grandparent. The root fails the first parent test
        // and a screen row the second, so ticking the root changes nothing below it and ticking a
        // screen does not reach its module.
        if (sutun < sTam || sutun > sYazdir || !i->parent() || i->parent()->parent()) return;
        // Without the blocker each child's change would emit itemChanged and run this handler
        // again.
        const QSignalBlocker engel(YetkiListesi);
        for (int c = 0; c < i->childCount(); ++c)
            i->child(c)->setCheckState(sutun, i->checkState(sutun));
        YetkiListesi->viewport()->update();
    });
    grDigerYetkiler = new QTreeWidget(this);
    grDigerYetkiler->setHeaderLabels({QStringLiteral("YETKİ"), QStringLiteral("DEĞER")});
    // Never shown by this code, but it holds the value rights, so they are loaded and saved along
    // with the ticks.
    grDigerYetkiler->hide();
    TamamIptal(this, dikey, Tamam, iptal, &TYetkiGurubuEkle::TamamBasildi);
}

// Rebuilds both trees from the right definitions, with signals blocked so that setting the boxes
// does not start the copying from module to screens. The codes place each row: the root is 0/0, a
// module is its code with screen 0, and a screen is its module's code with its own.
void TYetkiGurubuEkle::AgaciDoldur() {
    const QSignalBlocker engel(YetkiListesi);
    YetkiListesi->clear();
    grDigerYetkiler->clear();
    auto dugum = [](QTreeWidgetItem* i, const QString& ad, int modul, int ekran) {
        i->setText(sAd, ad);
        i->setData(sModul, Qt::DisplayRole, modul);
        i->setData(sEkran, Qt::DisplayRole, ekran);
        // Without the automatic tristate flag a parent's box is independent of its children's and
        // is stored as a right of its own.
        i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        for (int s = sTam; s <= sYazdir; ++s)
            i->setCheckState(s, Qt::Unchecked);
    };
    auto* kok = new QTreeWidgetItem(YetkiListesi);
    dugum(kok, QStringLiteral("PROGRAM GENELİ"), 0, 0);
    // A new group starts with the full right on the whole program; for an existing one the box
    // stays clear until Yukle sets what was stored.
    if (Yeni) kok->setCheckState(sTam, Qt::Checked);
    for (TYetkiModul m : Moduller) {
        auto* modul = new QTreeWidgetItem(kok);
        dugum(modul, Donusumler::BuyukHarfTR(YetkiModulAdi(m)), YetkiModulKodu(m), 0);
        auto* kategori = new QTreeWidgetItem(grDigerYetkiler, {YetkiModulAdi(m)});
        for (int i = 0; i < YetkiEkranTanimiSayisi(); ++i) {
            const TYetkiEkranTanimi* t = YetkiEkranTanimi(i);
            if (!t || t->Modul != m) continue;
            if (t->YetkiTipi == ytEkran) {
                dugum(new QTreeWidgetItem(modul), TurkceYazim::HarfleriDuzelt(t->Aciklama), YetkiModulKodu(m),
                      t->Kod);
            } else {
                // Other kinds of right go to the hidden tree as text, starting from their default
                // value, with the right's code kept as item data for Yukle and Detaylar.
                auto* oge = new QTreeWidgetItem(
                    kategori,
                    {t->Aciklama, t->DefaultDeger.isNullOrEmpty() ? QString() : t->DefaultDeger.toString()});
                oge->setData(0, Qt::UserRole, t->Kod);
                oge->setFlags(oge->flags() | Qt::ItemIsEditable);
            }
        }
        // A module without value rights would leave a bare caption; deleting the item also takes
        // it out of the tree.
        if (kategori->childCount() == 0) delete kategori;
    }
    kok->setExpanded(true);
}

// Expects freshly filled trees, because it changes only rows that have a stored counterpart. Each
// stored row is looked for first among the tick rows by module and screen code, then among the
// value rights by screen code alone; one found in neither is passed over. Errors go to Execute.
void TYetkiGurubuEkle::Yukle(int YetkiID) {
    const QSignalBlocker engel(YetkiListesi); // stored rows stand as they were saved
    QList<QTreeWidgetItem*> sira;             // tree order
    for (QTreeWidgetItemIterator it(YetkiListesi); *it; ++it)
        sira << *it;
    for (const YonetimIslemleri::TYetkiDetayi& d : YonetimIslemleri::YetkiDetaylari(*fYonetim, YetkiID)) {
        // A negative module code is looked up as 0, the root's code, so a stored row of -1/0 lands
        // on the root.
        const int modul = d.ModulKodu < 0 ? 0 : d.ModulKodu;
        QTreeWidgetItem* bulunan = nullptr;
        for (QTreeWidgetItem* i : sira)
            if (i->data(sModul, Qt::DisplayRole).toInt() == modul &&
                i->data(sEkran, Qt::DisplayRole).toInt() == d.EkranKodu) {
                bulunan = i;
                break;
            }
        if (bulunan) {
            // The values stand in the order of the tick columns, since s - sTam is the index: sTam
            // reads element 0, TamYetki, and the next column element 1, Erisim.
            const bool degerler[] = {d.TamYetki, d.Erisim, d.Kayit, d.Duzelt, d.Sil, d.Yazdir};
            for (int s = sTam; s <= sYazdir; ++s)
                bulunan->setCheckState(s, degerler[s - sTam] ? Qt::Checked : Qt::Unchecked);
            continue;
        }
        // Captions have no parent and no code, and their missing code would read as 0, so they are
        // left out of the comparison.
        for (QTreeWidgetItemIterator it(grDigerYetkiler); *it; ++it)
            if ((*it)->parent() && (*it)->data(0, Qt::UserRole).toInt() == d.EkranKodu) {
                (*it)->setText(1, d.Deger);
                break;
            }
    }
}

// Returns the saved group's ID, or 0 when the dialog is cancelled or the stored rights cannot be
// read. fKaydedilen is cleared first, so a cancel does not return the ID of an earlier showing.
// The trees are filled before Yukle, which needs their rows.
int TYetkiGurubuEkle::Execute(fb::Database& Yonetim, bool yeni, int YetkiID, const QString& Adi) {
    fYonetim = &Yonetim;
    Yeni = yeni || YetkiID <= 0;
    fYetkiID = Yeni ? 0 : YetkiID;
    fKaydedilen = 0;
    aGurupAdi->setText(Yeni ? QString() : Adi);
    AgaciDoldur();
    try {
        if (!Yeni) Yukle(fYetkiID);
    } catch (const std::exception& e) {
        Mesaj(QString::fromUtf8(e.what()), QStringLiteral("HATA"), mrHata);
        return 0;
    }
    aGurupAdi->setFocus();
    exec();
    return fKaydedilen;
}

// Writes tick rows only when something is marked in them; a row left out comes back clear, since
// AgaciDoldur starts an existing group's boxes unticked. Value rights are written in every case,
// even with an empty text, and carry the shared module code DegerYetkisiModulKodu in place of
// their module's.
QList<YonetimIslemleri::TYetkiDetayi> TYetkiGurubuEkle::Detaylar() const {
    QList<YonetimIslemleri::TYetkiDetayi> r;
    for (QTreeWidgetItemIterator it(YetkiListesi); *it; ++it) {
        const QTreeWidgetItem* i = *it;
        YonetimIslemleri::TYetkiDetayi d;
        d.ModulKodu = i->data(sModul, Qt::DisplayRole).toInt();
        d.EkranKodu = i->data(sEkran, Qt::DisplayRole).toInt();
        d.TamYetki = Isaretli(i, sTam);
        d.Erisim = Isaretli(i, sErisim);
        d.Kayit = Isaretli(i, sKayit);
        d.Duzelt = Isaretli(i, sDuzelt);
        d.Sil = Isaretli(i, sSil);
        d.Yazdir = Isaretli(i, sYazdir);
        if (d.Isaretli()) r.append(d);
    }
    for (QTreeWidgetItemIterator it(grDigerYetkiler); *it; ++it) {
        if (!(*it)->parent()) continue; // a module's caption
        YonetimIslemleri::TYetkiDetayi d;
        d.ModulKodu = YetkiKontrol::DegerYetkisiModulKodu;
        d.EkranKodu = (*it)->data(0, Qt::UserRole).toInt();
        d.Deger = (*it)->text(1);
        r.append(d);
    }
    return r;
}

void TYetkiGurubuEkle::TamamBasildi() {
    // An item editor still open in a tree commits its text when it loses the focus, so this comes
    // before Detaylar reads the items.
    Tamam->setFocus();
    try {
        // The group row and its details in one transaction: all saved or, with a message, none.
        fKaydedilen = YonetimIslemleri::YetkiGrubuKaydet(*fYonetim, fYetkiID, aGurupAdi->text(), Detaylar());
    } catch (const std::exception& e) {
        Mesaj(QStringLiteral("Yetki grubu kaydedilemedi.\n") + QString::fromUtf8(e.what()),
              QStringLiteral("HATA"), mrHata);
        // The assignment to fKaydedilen did not take place, so it is still 0 and a cancel after
        // this reports nothing saved.
        return;
    }
    accept();
}
