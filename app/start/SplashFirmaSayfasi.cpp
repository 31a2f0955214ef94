/*
 * Lays out the list of firm-years over a row of buttons. The page only keeps the entry button in
 * step with the current row; the rows and the button actions come from outside.
 */
#include "app/start/SplashFirmaSayfasi.h"

#include "app/start/SplashSayfasi.h"
#include "platform/ui/TurkishText.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TSplashFirmaSayfasi::TSplashFirmaSayfasi(QWidget* parent) : QWidget(parent) {
    auto* v = new QVBoxLayout(this);
    Firmalar = new QTreeWidget;
    Firmalar->setRootIsDecorated(false);
    Firmalar->setItemDelegate(new TurkishText::Delegate(Firmalar)); // rows tall enough for "Ö", "İ"
    Firmalar->setHeaderLabels({QStringLiteral("YIL"), QStringLiteral("FİRMA KODU"),
                               QStringLiteral("FİRMA ADI"), QStringLiteral("YETKİ")});
    // The rights id travels with its row unseen, so the chosen row alone gives what the entry
    // needs; the column's index has to stay 3.
    Firmalar->setColumnHidden(3, true);
    Firmalar->header()->setSectionResizeMode(2, QHeaderView::Stretch);
    // The firm name in column 2 is the one that takes the spare width, not the last column.
    Firmalar->header()->setStretchLastSection(false);
    v->addWidget(Firmalar, 1);
    auto* d = new QHBoxLayout;
    Yedekle = SplashDugmesi(QStringLiteral("Seçilen Firmayı &Yedekle"));
    Iptal = SplashDugmesi(QStringLiteral("&İptal"));
    FirmaGiris = new QPushButton(QStringLiteral("&Giriş"));
    // The list starts empty, so there is nothing to enter until a row becomes current.
    FirmaGiris->setEnabled(false);
    d->addWidget(Yedekle);
    d->addStretch();
    d->addWidget(Iptal);
    d->addWidget(FirmaGiris);
    v->addLayout(d);
    connect(Firmalar, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* c) { FirmaGiris->setEnabled(c != nullptr); });
}
