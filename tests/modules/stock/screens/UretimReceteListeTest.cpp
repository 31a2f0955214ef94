// The recipe picker on recipes saved through the save chain: only the product's recipes are
// listed (not another product's, nor another kind of document carrying the same code), Enter takes
// the focused one as "&Tamam" does, and an empty list confirmed gives no recipe.
#include "modules/stock/belgeler/UretimPlanlama.h"
#include "modules/stock/screens/Form_UretimReceteListe.h"
#include "modules/stock/screens/Frame_UretimPlanlama.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "tests/modules/stock/StokOrtami.h"
#include "tests/ui/framework/KartTestOrtami.h"

#include <QTableView>

using namespace StokTest;

namespace {

class UretimReceteListe : public TStokTesti {
protected:
    // Saves a document that has only a header and returns the number BelgeKaydet gives, which the
    // tests expect to find in the "Kayıt No" column. IslemKodu is what separates a recipe from
    // another kind of document with the same KOD.
    int Belge(int IslemKodu, const char* Urun, const char* Aciklama) {
        OrtakIslemler::TBelgeKaydi b;
        OrtakIslemler::IslemListesiKaydiTemizle(b.Baslik);
        b.Baslik.ISLEM_KODU = IslemKodu;
        b.Baslik.KOD = QString::fromUtf8(Urun);
        b.Baslik.KOD2 = QStringLiteral("20");
        b.Baslik.TARIH = Gun("2026-01-02");
        b.Baslik.ACIKLAMA = QString::fromUtf8(Aciklama);
        return fZincir->BelgeKaydet(b);
    }
    // The listed rows' "Kayıt No" and "Açıklama", and what was chosen by Enter on row Satir.
    std::pair<QStringList, QString> Sec(const QString& Urun, int Satir, bool& Sonuc) {
        // Execute runs the picker modally, so the steps are handed to modalIcinde first and run
        // while it is open. By the time Execute returns, satirlar is filled.
        TUretim_Recete_Liste_Hizli_Sanal* d = Uretim_Recete_Liste_Hizli_SanalOrnegi();
        QStringList satirlar;
        TestSupport::modalIcinde([&] {
            ASSERT_TRUE(KartTest::Gorundu(d));
            TcxGridTableView* g = d->grUretimReceteListesi();
            // Columns 0 and 3 joined by a space: a record numbered 7 with the text "Ekmek 20"
            // gives "7 Ekmek 20".
            for (int i = 0; i < g->RecordCount(); ++i)
                satirlar << g->Value(i, 0).toString() + u' ' + g->Value(i, 3).toString();
            // A negative Satir leaves the focus alone, for the list that has no row to focus.
            if (Satir >= 0) g->SetFocusedRecordIndex(Satir);
            QTest::keyClick(g->Site(), Qt::Key_Return);
            // If Enter did not close the picker, it is closed here, so that Execute returns and
            // the test fails on its result instead of hanging.
            if (d->isVisible()) d->reject();
        });
        Sonuc = d->Execute(Urun);
        return {satirlar, d->UretimReceteno};
    }
};

TEST_F(UretimReceteListe, UrununReceteleriListelenirEnterSecer) {
    const int r1 = Belge(UretimPlanlama::ikUretimRecetesi, "MAMUL", "Ekmek 20");
    const int r2 = Belge(UretimPlanlama::ikUretimRecetesi, "MAMUL", "Ekmek 40");
    // This row and the next each differ from a listed recipe in one thing: here the product, there
    // the document kind.
    Belge(UretimPlanlama::ikUretimRecetesi, "BAŞKA", "Başka ürün");
    Belge(11, "MAMUL", "Aynı kodlu fatura");
    bool sonuc = false;
    // Row 1 is the second record, so a picker that took the first row whatever the focus would
    // give r1 and fail.
    const auto [satirlar, secilen] = Sec(QStringLiteral("MAMUL"), 1, sonuc);
    EXPECT_EQ(satirlar, (QStringList{QString::number(r1) + QStringLiteral(" Ekmek 20"),
                                     QString::number(r2) + QStringLiteral(" Ekmek 40")}));
    EXPECT_TRUE(sonuc);
    EXPECT_EQ(secilen, QString::number(r2));

    // An empty list still confirms with true, so a caller has to look at the number as well as at
    // the result.
    const auto [bos, hicbiri] = Sec(QStringLiteral("YOK"), -1, sonuc);
    EXPECT_TRUE(bos.isEmpty());
    EXPECT_TRUE(sonuc);
    EXPECT_TRUE(hicbiri.isEmpty());
}

TEST_F(UretimReceteListe, PlanlamaListeDugmesiReceteyiAlir) {
    Calistir(Db(), {"INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM) VALUES ('MAMUL', 'Ekmek', 'Adet')"});
    // Earlier messages are dropped, because the comparison below expects exactly one.
    KartTest::Mesaj().Mesajlar.clear();
    const int r1 = Belge(UretimPlanlama::ikUretimRecetesi, "MAMUL", "Ekmek 20");
    TUretim_Planlama p;
    // Calls the editor's button handler directly with button index 0, so the planning form need
    // not be shown.
    auto dugme = [&p] { p.aUretimRecetisi->Properties()->OnButtonClick(p.aUretimRecetisi, 0); };
    dugme(); // no product yet
    EXPECT_EQ(KartTest::Mesaj().Mesajlar,
              QStringList{QStringLiteral("DİKKAT|Önce üretilecek ürünü seçmelisiniz.")});
    p.aUretilecekUrun->SetEditValue(Variant(QStringLiteral("MAMUL")));
    p.UrunDegisti();
    // The button is expected to open this same instance, which is why the steps can be prepared on
    // it before the click.
    TUretim_Recete_Liste_Hizli_Sanal* d = Uretim_Recete_Liste_Hizli_SanalOrnegi();
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(KartTest::Gorundu(d));
        QTest::keyClick(d->grUretimReceteListesi()->Site(), Qt::Key_Return);
        if (d->isVisible()) d->reject();
    });
    dugme();
    EXPECT_EQ(p.aUretimRecetisi->Text(), QString::number(r1));
}

} // namespace
