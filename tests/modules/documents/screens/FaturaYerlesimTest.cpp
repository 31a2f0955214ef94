// The document screen on a 1366 px wide window: the captions of the header's currency group are
// shown whole.
#include "modules/documents/screens/Frame_Fatura.h"

#include "platform/ui/LayoutControl.h"
#include "tests/modules/documents/screens/FaturaEkraniTesti.h"

#include <QApplication>
#include <QLabel>

using namespace BelgeTest;

namespace {

// Builds a sales document at 1366 px, finds three header captions by their text and checks each
// label is at least as wide as its text.
class FaturaYerlesimTest : public TFaturaEkraniTesti {};

TEST_F(FaturaYerlesimTest, DovizBasliklariDarEkrandaTam) {
    TFatura& f = Ekran(FaturaTurleri::ftSatis);
    f.resize(1366, 700);
    // The resize takes effect through pending layout events; without this the widths below could
    // still be the old ones.
    QApplication::processEvents();
    for (const char16_t* baslik : {u"Orjinal Belge", u"Döviz Cinsi/Kur", u"Rapor Döviz/Kur"}) {
        SCOPED_TRACE(QString::fromUtf16(baslik).toStdString());
        QLabel* etiket = nullptr;
        for (QLabel* l : f.findChildren<QLabel*>())
            if (l->text().trimmed() == QString::fromUtf16(baslik) && l->isVisible()) etiket = l;
        // Fails when a caption is reworded or hidden, before the pointer is used.
        ASSERT_NE(etiket, nullptr);
        EXPECT_GE(etiket->width(), etiket->fontMetrics().horizontalAdvance(etiket->text().trimmed()));
    }
}

} // namespace
