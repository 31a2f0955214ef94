// The record history window, shown for real: the document's history rows newest first, numbered
// in screen order, and closed with its button.
#include "modules/documents/screens/Form_LogBilgisiGoster.h"

#include "core/lib/Numaralandirmalar.h"
#include "platform/ui/GridTableView.h"
#include "tests/modules/documents/BelgeOrtami.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace OrtakIslemler;
using namespace BelgeTest;

namespace {

class LogBilgisi : public TBelgeTesti {
protected:
    // Runs Adim while the window is up modally, then returns what Execute returned.
    bool Goster(int IslemID, const std::function<void(TLogBilgisiGoster_Sanal*)>& Adim) {
        TLogBilgisiGoster_Sanal* f = LogBilgisiGoster_SanalOrnegi();
        bool calisti = false;
        TestSupport::modalIcinde([&] {
            EXPECT_TRUE(QTest::qWaitFor([f] { return f->isVisible(); }, 2000));
            calisti = true;
            Adim(f);
            if (f->isVisible()) QTest::mouseClick(f->btnTamam(), Qt::LeftButton);
        });
        const bool r = f->Execute(Db(), IslemID);
        EXPECT_TRUE(calisti);
        EXPECT_FALSE(f->isVisible());
        return r;
    }
    // The shown texts of the visible columns, row by row.
    static QStringList Gorunen(TcxGridTableView* g) {
        QStringList r;
        for (int row = 0; row < g->RowCount(); ++row) {
            QStringList s;
            for (int c = 0; c < g->VisibleColumnCount(); ++c)
                s << g->DisplayText(g->RowRecordIndex(row), g->VisibleColumns(c)->Index());
            r << s.join(u'|');
        }
        return r;
    }
};

} // namespace

TEST_F(LogBilgisi, BelgeninGecmisiEnYenisiBasta) {
    Calistir(Db(),
             {"DELETE FROM LOG",
              "INSERT INTO LOG (ISLEM_TIPI, ZAMAN, KULLANICI_NO, KULLANICI_ADI, BELGE_TIPI, ISLEM_ID, TARIH, "
              "BELGENO, ACIKLAMA, TUTAR) VALUES (0, '2024-03-01 10:00', 'AHMET', 'Ahmet Yılmaz', 13, 9001, "
              "'2024-03-01', 'A-1', 'Satış', 118)",
              "INSERT INTO LOG (ISLEM_TIPI, ZAMAN, KULLANICI_NO, KULLANICI_ADI, BELGE_TIPI, ISLEM_ID, TARIH, "
              "BELGENO, ACIKLAMA, TUTAR) VALUES (3, '2024-03-02 09:30', 'AYSE', 'Ayşe Kaya', 13, 9001, "
              "'2024-03-01', 'A-1', 'Satış', 118)",
              "INSERT INTO LOG (ISLEM_TIPI, ZAMAN, KULLANICI_NO, KULLANICI_ADI, BELGE_TIPI, ISLEM_ID, TARIH, "
              "BELGENO, ACIKLAMA, TUTAR) VALUES (1, '2024-03-01 15:45', 'AHMET', 'Ahmet Yılmaz', 13, 9001, "
              "'2024-03-01', 'A-1', 'Satış', 1234.5)",
              "INSERT INTO LOG (ISLEM_TIPI, ZAMAN, ISLEM_ID) VALUES (9, '2024-03-05 08:00', 9002)"});
    const QString satis = IslemKoduMetni(TIslemKodlari(13));
    QStringList ilk;
    const bool sonuc = Goster(9001, [&](TLogBilgisiGoster_Sanal* f) {
        TcxGridTableView* g = f->grLog();
        ilk = Gorunen(g);
        EXPECT_EQ(g->Summaries().FooterSummaryText(0), "3");
        // The filter row narrows the list; the numbers follow what is shown.
        g->Filtering().SetFilterRowText(g->Columns(2), QStringLiteral("Kayıt"));
        EXPECT_EQ(Gorunen(g).join(u'\n').toStdString(),
                  QStringLiteral("1.|Kayıt|01.03.2024 10:00:00|Ahmet Yılmaz|%1|01.03.2024|A-1|Satış|118,00")
                      .arg(satis)
                      .toStdString());
        g->Filtering().SetFilterRowText(g->Columns(2), QString());
    });
    EXPECT_FALSE(sonuc);
    EXPECT_EQ(LogBilgisiGoster_SanalOrnegi()->IslemIDacilan, 9001);
    const QStringList beklenen = {
        QStringLiteral("1.|Yazdır|02.03.2024 09:30:00|Ayşe Kaya|%1|01.03.2024|A-1|Satış|118,00").arg(satis),
        QStringLiteral("2.|Değiştirildi|01.03.2024 15:45:00|Ahmet Yılmaz|%1|01.03.2024|A-1|Satış|1.234,50")
            .arg(satis),
        QStringLiteral("3.|Kayıt|01.03.2024 10:00:00|Ahmet Yılmaz|%1|01.03.2024|A-1|Satış|118,00").arg(satis),
    };
    EXPECT_EQ(ilk.join(u'\n').toStdString(), beklenen.join(u'\n').toStdString());

    // Another document: an unknown kind of event shown as stored; one without rows shows nothing.
    Goster(9002, [&](TLogBilgisiGoster_Sanal* f) {
        ASSERT_EQ(f->grLog()->RowCount(), 1);
        EXPECT_EQ(f->grLog()->DisplayText(0, 2), "9");
    });
    Goster(9003, [&](TLogBilgisiGoster_Sanal* f) {
        EXPECT_EQ(f->grLog()->RowCount(), 0);
        // The keyboard closes it as the mouse does.
        f->btnTamam()->setFocus();
        QTest::keyClick(f->btnTamam(), Qt::Key_Space);
    });
}
