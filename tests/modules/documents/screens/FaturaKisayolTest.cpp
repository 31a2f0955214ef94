// The document screen's keyboard mnemonics (the underlined letters of its tabs, buttons and
// captions) are unique within its window, for every document kind.
#include "modules/documents/screens/Frame_Fatura.h"

#include "tests/modules/documents/screens/FaturaEkraniTesti.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

using namespace BelgeTest;
using namespace FaturaTurleri;

namespace {

// The mnemonic letter of a text ("İ&thalat" gives "t"); empty without one.
QString Harf(const QString& Metin) {
    for (int i = 0; i + 1 < Metin.size(); ++i)
        if (Metin[i] == u'&') {
            if (Metin[i + 1] == u'&') {
                ++i;
                continue;
            }
            return QLocale(QLocale::Turkish).toLower(QString(Metin[i + 1]));
        }
    return {};
}

// Every mnemonic of the window with the texts that carry it.
QMap<QString, QStringList> Kisayollar(QWidget* Pencere) {
    QMap<QString, QStringList> r;
    auto ekle = [&](const QString& Metin) {
        const QString h = Harf(Metin);
        if (!h.isEmpty()) r[h] << Metin;
    };
    for (QTabBar* t : Pencere->findChildren<QTabBar*>())
        for (int i = 0; i < t->count(); ++i)
            if (t->isTabVisible(i)) ekle(t->tabText(i));
    for (QAbstractButton* b : Pencere->findChildren<QAbstractButton*>())
        if (!b->isHidden()) ekle(b->text());
    for (QLabel* l : Pencere->findChildren<QLabel*>())
        if (!l->isHidden() && l->buddy()) ekle(l->text());
    for (QGroupBox* g : Pencere->findChildren<QGroupBox*>())
        if (!g->isHidden() && g->isCheckable()) ekle(g->title());
    return r;
}

class FaturaKisayolTest : public TFaturaEkraniTesti {};

TEST_F(FaturaKisayolTest, KisayollarPenceredeTek) {
    for (int t = 0; t < FaturaFrameTipiSayisi; ++t) {
        TFatura& f = Ekran(TFaturaFrameTipi(t));
        SCOPED_TRACE(FaturaTurleri::BelgeTuruBilgileri(TFaturaFrameTipi(t)).Aciklama.toStdString());
        const auto k = Kisayollar(&f);
        ASSERT_FALSE(k.isEmpty());
        for (auto i = k.cbegin(); i != k.cend(); ++i)
            EXPECT_EQ(i.value().size(), 1)
                << i.key().toStdString() << ": " << i.value().join(" / ").toStdString();
    }
}

} // namespace
