// The document screen on a real firm-year database, typed at from the keyboard: a line's chained
// discounts, the VAT tab, a foreign-currency document's local and report totals, barcode and
// quantity entry, opening stored documents of each family in their line order, a cancelled
// document, converting three orders into one invoice, and the hosts of the kinds.
#include "modules/documents/screens/Frame_Fatura.h"
#include "modules/documents/screens/Frame_FaturaHostlari.h"

#include "core/lib/DonusumlerAdres.h"
#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "einvoice/integration/EntegratorBaglantisi.h"
#include "einvoice/integration/UBLFaturaOlustur.h"
#include "modules/common/Bakiyeler.h"
#include "modules/documents/BelgeEkranlariArayuzu.h"
#include "modules/documents/EFaturaOnKosullari.h"
#include "modules/documents/screens/BelgelerModulu.h"
#include "modules/documents/screens/Form_StokFiyatBilgisiSorgula.h"
#include "modules/documents/screens/Frame_IslemBaslik.h"
#include "platform/types/ScopeGuard.h"
#include "platform/ui/Editors.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/documents/FaturaOrnekleri.h"
#include "tests/modules/documents/SahteYevmiye.h"
#include "tests/modules/documents/screens/FaturaEkraniKlavye.h"
#include "tests/support/Odak.h"
#include "tests/support/SahteAyarlar.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/ModulKaydi.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <utility>

using namespace BelgeTest;
using namespace FaturaTurleri;
using namespace FaturaEkrani;
using DateTimeUtils::EncodeDate;

namespace {

// Ends the test program with a failure when the guarded steps do not come back in time: a screen
// that loops must fail its test, not hang the suite.
class TBekci {
public:
    explicit TBekci(const char* Ne, std::chrono::seconds Sure = std::chrono::seconds(60))
        : fIs([this, Ne, Sure] {
              std::unique_lock<std::mutex> l(fKilit);
              if (!fKosul.wait_for(l, Sure, [this] { return fBitti; })) {
                  std::fprintf(stderr, "zaman aşımı: %s\n", Ne);
                  std::_Exit(1);
              }
          }) {}
    ~TBekci() {
        {
            std::lock_guard<std::mutex> l(fKilit);
            fBitti = true;
        }
        fKosul.notify_all();
        fIs.join();
    }

private:
    std::mutex fKilit;
    std::condition_variable fKosul;
    bool fBitti = false;
    std::thread fIs;
};

class FaturaEkraniTest : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        Kitaplik::Oturum().FirmaVeritabani = fDb.get();
        MurvaExpress::SistemZamaniKancasi = [] { return EncodeDate(2024, 3, 10); };
        IslemBaslik::DovizKuruBul = [](const QString& d, const Kitaplik::TCariKaydi&, TDateTime) {
            return d == QStringLiteral("USD")   ? Currency(28)
                   : d == QStringLiteral("EUR") ? Currency(30)
                                                : Currency(1);
        };
        // A pick list waits for its user: here it answers at once, cancelled unless a test says.
        for (int t = KodGirisi::slGrup; t <= KodGirisi::slPlasiyer; ++t)
            KodGirisi::SecimListesiAyarla(KodGirisi::TSecimListesiTuru(t),
                                          [this](const KodGirisi::TSecimIstegi& i, QString&) {
                                              fAcilanListeler << int(i.Tur);
                                              return false;
                                          });
        static bool hazir = false;
        if (!hazir) {
            hazir = true;
            Calistir(
                Db(),
                {QStringLiteral(
                     "INSERT INTO STOK (STOK_KODU, STOK_ADI, BARKOD, BIRIM, BIRIM2, BIRIM1_KAC_BIRIM2, "
                     "SATISKDVORAN, TL_PAR_SATIS_FIYATI) VALUES ('S1', 'ÇAY 1 KG', '86900001', 'ADET', "
                     "'PAKET', 12, '8', 10)"),
                 QStringLiteral("INSERT INTO STOK (STOK_KODU, STOK_ADI, BARKOD, BIRIM, SATISKDVORAN, "
                                "TL_PAR_SATIS_FIYATI) VALUES ('S2', 'ŞEKER', '86900002', 'ADET', '18', 150)"),
                 QStringLiteral("INSERT INTO CARI (KODU, UNVANI) VALUES ('M1', 'MÜŞTERİ AŞ')"),
                 // Line prices come from the stocks' price definitions.
                 QStringLiteral(
                     "INSERT INTO STOK_FIYATLAR (STOK_KODU, FIYAT_TIPI, DOVIZ_CINSI, FIYATI, AKTIF) "
                     "VALUES ('S1', 1, 0, 10, 'T')"),
                 QStringLiteral(
                     "INSERT INTO STOK_FIYATLAR (STOK_KODU, FIYAT_TIPI, DOVIZ_CINSI, FIYATI, AKTIF) "
                     "VALUES ('S2', 1, 0, 150, 'T')")});
        }
    }
    void TearDown() override {
        fFatura.reset();
        if (!fGeriAl.isEmpty()) Calistir(Db(), fGeriAl);
        for (int t = KodGirisi::slGrup; t <= KodGirisi::slPlasiyer; ++t)
            KodGirisi::SecimListesiAyarla(KodGirisi::TSecimListesiTuru(t), nullptr);
        IslemBaslik::DovizKuruBul = nullptr;
        MurvaExpress::SistemZamaniKancasi = nullptr;
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        TBelgeTesti::TearDown();
    }

    TFatura& Ekran(TFaturaFrameTipi Tip = ftSatis) {
        fHost = std::make_unique<QWidget>();
        fHost->resize(1400, 900);
        fFatura.reset(FaturaCerceveOlustur(fHost.get(), Tip));
        fFatura->setParent(nullptr);
        fFatura->resize(1400, 900);
        fFatura->show();
        QApplication::processEvents();
        return *fFatura;
    }

    // Types Metin into the cell and presses Enter, as the user does.
    void Yaz(int Satir, const char* Ad, const QString& Metin) { HucreyeYaz(*fFatura, Satir, Ad, Metin); }
    QString Hucre(int Satir, const char* Ad) const {
        return fFatura->Kalemler.grFaturaModel
            ->data(fFatura->Kalemler.grFaturaModel->index(Satir, Sutun(Ad)), Qt::DisplayRole)
            .toString();
    }
    QStringList Tablo(QTableWidget* t) const {
        QStringList r;
        for (int i = 0; i < t->rowCount(); ++i) {
            QStringList s;
            for (int c = 0; c < t->columnCount(); ++c)
                s << (t->item(i, c) ? t->item(i, c)->text() : QString());
            r << s.join(u'|');
        }
        return r;
    }

    // A stored document: its header and lines (ids as given, written in the given order).
    void Belge(int IslemID, int IslemKodu, int TabloKodu, const QList<std::pair<int, QString>>& Satirlar,
               int DovizCinsi = 0) {
        QStringList k = {
            QStringLiteral("INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, TARIH, BELGE_NO, CARI_KOD, "
                           "DOVIZ_CINSI, DOVIZ_KURU, VADE) VALUES (%1, %2, '2024-02-01', 'B%1', 'M1', %3, "
                           "1, '2024-02-11')")
                .arg(IslemID)
                .arg(IslemKodu)
                .arg(DovizCinsi)};
        for (const auto& [id, stok] : Satirlar)
            k << QStringLiteral(
                     "INSERT INTO ISLEMLER (ID, ISLEM_ID, ISLEM_KODU, TABLO_KODU, STOK_KOD, CIKAN_MIKTAR, "
                     "GIREN_MIKTAR, BIRIM_FIYAT, ALACAK, BORC, TOPLAM, KDV_ORAN) VALUES (%1, %2, %3, %4, "
                     "'%5', %6, %6, 10, %7, %7, %7, 18)")
                     .arg(id)
                     .arg(IslemID)
                     .arg(IslemKodu)
                     .arg(TabloKodu)
                     .arg(stok)
                     .arg(id % 7 + 1)
                     .arg((id % 7 + 1) * 10);
        Calistir(Db(), k);
        fGeriAl << QStringLiteral("DELETE FROM ISLEMLER WHERE ISLEM_ID = %1").arg(IslemID)
                << QStringLiteral("DELETE FROM ISLEMLISTE WHERE ISLEM_ID = %1").arg(IslemID);
    }
    QStringList Kodlar() const {
        QStringList r;
        for (const auto& s : fFatura->Hesap.Satirlar)
            r << s.grStokKodu + u':' + QString::number(s.grMiktar);
        return r;
    }

    std::unique_ptr<QWidget> fHost;
    std::unique_ptr<TFatura> fFatura;
    QList<int> fAcilanListeler; // the pick lists opened, by kind
    QStringList fGeriAl;        // removes at the end what the case wrote itself
};

TEST_F(FaturaEkraniTest, ZincirIskontoKlavyeden) {
    TFatura& f = Ekran();
    Yaz(0, "grMiktar", QStringLiteral("3"));
    Yaz(0, "grBirimFiyat", QStringLiteral("10"));
    Yaz(0, "grIskOran", QStringLiteral("10"));
    Yaz(0, "grIskOran2", QStringLiteral("10"));
    EXPECT_EQ(Hucre(0, "grToplam"), QStringLiteral("30,00"));
    EXPECT_EQ(Hucre(0, "grIskTutar"), QStringLiteral("5,70"));
    EXPECT_EQ(Hucre(0, "grAraToplam"), QStringLiteral("24,30"));
    // Enter left the last typed cell for the next one the user types in.
    // (the hidden discounts 3 to 8 are passed over).
    EXPECT_EQ(f.Kalemler.grFatura->currentIndex().column(), Sutun("grIskTutar"));
}

// A line's amount cells left without a change (Tab through them, Enter on them) change nothing: the
// reverse calculation from a net or a total runs only on a typed value. Editors closed by the grid
// send no value to it afterwards (Qt warns of such an editor).
TEST_F(FaturaEkraniTest, DegismeyenTutarHucresiSatiriBozmaz) {
    static QStringList uyarilar;
    uyarilar.clear();
    const QtMessageHandler onceki =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { uyarilar << m; });
    const TScopeGuard geri([onceki] { qInstallMessageHandler(onceki); });
    TFatura& f = Ekran();
    Yaz(0, "grMiktar", QStringLiteral("3"));
    Yaz(0, "grBirimFiyat", QStringLiteral("10"));
    Yaz(0, "grIskOran", QStringLiteral("10"));
    for (const char* ad : {"grAraToplam", "grToplam", "grIskTutar", "grKdvTutar", "grGenelToplam"}) {
        SCOPED_TRACE(ad);
        for (const Qt::Key tus : {Qt::Key_Tab, Qt::Key_Return}) {
            f.Kalemler.grFatura->setColumnHidden(Sutun(ad), false);
            f.Kalemler.grFatura->setFocus();
            f.Kalemler.grFatura->HucreyiAc(0, Sutun(ad));
            QApplication::processEvents();
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            QTest::keyClick(TestSupport::odaktaki(), tus);
            QApplication::processEvents();
            EXPECT_EQ(f.Hesap.Satirlar[0].grBirimFiyat, 10);
            EXPECT_EQ(Hucre(0, "grIskTutar"), QStringLiteral("3,00"));
            EXPECT_EQ(Hucre(0, "grAraToplam"), QStringLiteral("27,00"));
        }
    }
    // A typed net is still taken back into the price (as the gross: its discount is taken again).
    Yaz(0, "grAraToplam", QStringLiteral("54"));
    EXPECT_EQ(f.Hesap.Satirlar[0].grBirimFiyat, 18);
    EXPECT_EQ(Hucre(0, "grAraToplam"), QStringLiteral("48,60"));
    // A cell left for another control while its editor is open.
    f.Kalemler.grFatura->HucreyiAc(0, Sutun("grAraToplam"));
    QApplication::processEvents();
    f.Bas.aCariKodu_BH->setFocus();
    QApplication::processEvents();
    f.Kalemler.grFatura->setFocus();
    f.Kalemler.grFatura->HucreyiAc(0, Sutun("grBirim"));
    QApplication::processEvents();
    f.Kalemler.grFatura->DuzenlemeyiBitir();
    QApplication::processEvents();
    EXPECT_EQ(Hucre(0, "grAraToplam"), QStringLiteral("48,60"));
    EXPECT_TRUE(uyarilar.filter(QStringLiteral("does not belong to this view")).isEmpty())
        << uyarilar.join(u'\n').toStdString();
}

// An account with two discount rates and only its third special code, chosen by keys: the screen
// comes back with the account read, its codes shown and its discounts on the empty line; a
// document discount typed afterwards goes to the next new line, and a special code cell takes
// its text. Guarded: a loop here fails the test instead of hanging the suite.
TEST_F(FaturaEkraniTest, IskontoluVeOzelKodluCariSecilir) {
    Calistir(Db(),
             {QStringLiteral("INSERT INTO CARI (KODU, UNVANI, ISKONTO_ORANI_1, ISKONTO_ORANI_2, OZEL_KOD3) "
                             "VALUES ('M53', 'İNDİRİMLİ AŞ', 5, 3, 'K3')")});
    TFatura& f = Ekran();
    TBekci bekci("cari hesap seçimi", std::chrono::seconds(20));
    f.Bas.aCariKodu_BH->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(TestSupport::odaktaki(), QStringLiteral("M53"));
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(f.CariKaydi.Kodu, QStringLiteral("M53"));
    EXPECT_EQ(f.Bas.aCariOzelKodlar->Caption(), QStringLiteral(" |  | K3 | "));
    ASSERT_EQ(f.SatirSayisi(), 1);
    EXPECT_EQ(f.Hesap.Satirlar[0].grIskOran[0], Currency(5));
    EXPECT_EQ(f.Hesap.Satirlar[0].grIskOran[1], Currency(3));
    // A document discount typed in the header goes to the next new line instead.
    f.AltGirisSekmeleri->setCurrentWidget(f.TabGenelIndirim);
    f.Bas.aIskOran[0]->setFocus();
    QApplication::processEvents();
    // (the header shows the account's first discount: typed over)
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(TestSupport::odaktaki(), QStringLiteral("10"));
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Tab);
    QApplication::processEvents();
    const int yeni = f.SatirEkle();
    EXPECT_EQ(f.Hesap.Satirlar[size_t(yeni)].grIskOran[0], Currency(10));
    // An unknown special code opens its list; cancelled, the entry is refused.
    Yaz(yeni, "grOzelKod3", QStringLiteral("B1"));
    EXPECT_EQ(fAcilanListeler, QList<int>{KodGirisi::slGrup});
    EXPECT_TRUE(f.Hesap.Satirlar[size_t(yeni)].grOzelKod[2].isEmpty());
}

TEST_F(FaturaEkraniTest, BarkodVeMiktarGirisi) {
    TFatura& f = Ekran();
    Yaz(0, "grBarkod", QStringLiteral("86900001"));
    ASSERT_EQ(f.SatirSayisi(), 2);
    EXPECT_EQ(f.Hesap.Satirlar[0].grStokKodu, QStringLiteral("S1"));
    EXPECT_EQ(f.Hesap.Satirlar[0].grStokAdi, QStringLiteral("ÇAY 1 KG"));
    EXPECT_TRUE(f.Hesap.Satirlar[0].grBarkod.isEmpty());
    // The next line's barcode cell is open for the next scan.
    EXPECT_EQ(f.Kalemler.grFatura->currentIndex().row(), 1);
    EXPECT_EQ(f.Kalemler.grFatura->currentIndex().column(), Sutun("grBarkod"));
    QWidget* e = TestSupport::odaktaki();
    ASSERT_NE(e, nullptr);
    QTest::keyClicks(e, QStringLiteral("12"));
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(f.Hesap.Satirlar[1].grMiktar, 12);
    EXPECT_EQ(f.SatirSayisi(), 2); // a quantity opens no line
    QTest::keyClicks(TestSupport::odaktaki(), QStringLiteral("ABC"));
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Return);
    EXPECT_EQ(f.Hesap.Satirlar[1].grMiktar, 12);
    QTest::keyClicks(TestSupport::odaktaki(), QStringLiteral("86900002"));
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Return);
    EXPECT_EQ(Kodlar(), (QStringList{QStringLiteral("S1:1"), QStringLiteral("S2:12"), QStringLiteral(":0")}));
}

TEST_F(FaturaEkraniTest, KdvSekmesiVeBirimDegisimi) {
    TFatura& f = Ekran();
    Yaz(0, "grBarkod", QStringLiteral("86900001"));
    QTest::keyClicks(TestSupport::odaktaki(), QStringLiteral("86900002"));
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Return);
    EXPECT_EQ(Tablo(f.Dip.grKDVDagilimi), (QStringList{QStringLiteral("8|10,00|0,80|10,00|0,80"),
                                                       QStringLiteral("18|150,00|27,00|150,00|27,00")}));
    // The totals show the three fixed rows and the ones with an amount.
    QStringList adlar;
    for (const QString& s : Tablo(f.Dip.cxGrid2))
        adlar << s.section(u'|', 0, 0);
    EXPECT_EQ(adlar, (QStringList{QStringLiteral("Toplam Tutar"), QStringLiteral("Ara Toplam"),
                                  QStringLiteral("K.D.V."), QStringLiteral("Genel Toplam")}));
    // Line 1 in PAKET (12 ADET): the price follows the factor, the quantity stays.
    Yaz(0, "grBirim", QStringLiteral("PAKET"));
    EXPECT_EQ(f.Hesap.Satirlar[0].grBirimFiyat, 120);
    EXPECT_EQ(f.Hesap.Satirlar[0].grMiktar, 1);
    EXPECT_EQ(Hucre(0, "grAraToplam"), QStringLiteral("120,00"));
    // The cell's combo offers the line's own units; the first one chosen there takes the price back.
    f.Kalemler.grFatura->HucreyiAc(0, Sutun("grBirim"));
    QApplication::processEvents();
    QWidget* o = TestSupport::odaktaki();
    auto* combo = o ? qobject_cast<TcxComboBox*>(o->parentWidget()) : nullptr;
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->Properties()->Items, (QStringList{QStringLiteral("ADET"), QStringLiteral("PAKET")}));
    combo->SetItemIndex(0);
    EXPECT_EQ(f.Hesap.Satirlar[0].grBirim, QStringLiteral("ADET")) << "a choice posts at once";
    EXPECT_EQ(f.Hesap.Satirlar[0].grBirimFiyat, 10);
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(f.Hesap.Satirlar[0].grBirim, QStringLiteral("ADET"));
    EXPECT_EQ(f.Hesap.Satirlar[0].grBirimFiyat, 10);
    // A unit the line does not have: its first unit, the price as it was.
    Yaz(0, "grBirim", QStringLiteral("PAKET"));
    Yaz(0, "grBirim", QStringLiteral("KUTU"));
    EXPECT_EQ(f.Hesap.Satirlar[0].grBirim, QStringLiteral("ADET"));
    EXPECT_EQ(f.Hesap.Satirlar[0].grBirimNo, 0);
    EXPECT_EQ(f.Hesap.Satirlar[0].grBirimFiyat, 120);
    if (const QByteArray klasor = qgetenv("KAVLOR_EKRAN_KLASORU"); !klasor.isEmpty()) {
        f.Kalemler.grFatura->HucreyiAc(0, Sutun("grBirim"));
        QApplication::processEvents();
        auto* e = qobject_cast<TcxComboBox*>(QApplication::focusWidget()->parentWidget());
        ASSERT_NE(e, nullptr);
        e->DropDown();
        QApplication::processEvents();
        const QString yer = QString::fromLocal8Bit(klasor);
        f.Kalemler.grFatura->grab().save(yer + QStringLiteral("/SatirBirimCombosu.png"));
        if (e->PopupWindow()) e->PopupWindow()->grab().save(yer + QStringLiteral("/SatirBirimListesi.png"));
        e->CloseUp(false);
    }
}

// A line's list cells chosen in their drop-down list, opened by keys or by the cell's button and
// chosen by keys or by a click, as the user does: the cell's editor stays open while its list has
// the focus and the choice goes into the line.
TEST_F(FaturaEkraniTest, SatirHucresininAcilirListesi) {
    TFatura& f = Ekran();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    Yaz(0, "grBarkod", QStringLiteral("86900001")); // units ADET and PAKET (12 ADET)
    ASSERT_EQ(f.Hesap.Satirlar[0].grStokKodu, QStringLiteral("S1"));
    enum TAcis { AltAsagi, F4, Dugme };
    const struct {
        const char* Ad;
        TAcis Acis;
        bool Tikla; // the item clicked, else Down and Enter
        int Oge;    // the item chosen
    } durumlar[] = {
        {"grBirim", AltAsagi, false, 1},
        {"grBirim", Dugme, true, 0},
        {"grBirim", F4, true, 1},
        {"grFaturaSatirIslemTipi", Dugme, false, 1},
        {"grFaturaSatirIslemTipi", F4, true, 4},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(testing::Message() << d.Ad << " " << int(d.Acis) << " " << d.Tikla);
        f.Kalemler.grFatura->setColumnHidden(Sutun(d.Ad), false);
        QApplication::processEvents();
        f.Kalemler.grFatura->setFocus();
        f.Kalemler.grFatura->HucreyiAc(0, Sutun(d.Ad));
        QApplication::processEvents();
        QWidget* ic = TestSupport::odaktaki();
        ASSERT_NE(ic, nullptr);
        QPointer<TcxCustomDropDownEdit> e = qobject_cast<TcxCustomDropDownEdit*>(ic->parentWidget());
        ASSERT_NE(e, nullptr);
        if (d.Acis == Dugme) {
            QToolButton* dugme = nullptr;
            for (auto* b : ic->findChildren<QToolButton*>())
                if (b->isVisible()) dugme = b;
            ASSERT_NE(dugme, nullptr);
            QTest::mouseClick(dugme, Qt::LeftButton, {}, dugme->rect().center());
        } else {
            QTest::keyClick(ic, d.Acis == F4 ? Qt::Key_F4 : Qt::Key_Down,
                            d.Acis == F4 ? Qt::NoModifier : Qt::AltModifier);
        }
        QTest::qWait(80); // a real display's focus events come after the key or the click
        ASSERT_FALSE(e.isNull()) << "opening the list closed the cell's editor";
        ASSERT_TRUE(e->DroppedDown());
        auto* liste = qobject_cast<QListWidget*>(e->PopupWindow()->Content());
        ASSERT_NE(liste, nullptr);
        bool acikti = false;
        const auto baglanti = QObject::connect(e->PopupWindow(), &TcxPopupWindow::closed, e, [&](bool kabul) {
            acikti = kabul && !e.isNull() && e->isVisible();
        });
        if (d.Tikla) {
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                              liste->visualItemRect(liste->item(d.Oge)).center());
        } else {
            ASSERT_EQ(QApplication::focusWidget(), liste);
            liste->setCurrentRow(d.Oge - 1);
            QTest::keyClick(liste, Qt::Key_Down);
            QTest::keyClick(liste, Qt::Key_Return);
        }
        QTest::qWait(80);
        QObject::disconnect(baglanti);
        EXPECT_TRUE(acikti) << "the editor was closed before the choice reached it";
        ASSERT_FALSE(e.isNull());
        EXPECT_FALSE(e->DroppedDown());
        EXPECT_TRUE(e->isAncestorOf(QApplication::focusWidget())) << "the focus is back in the cell";
        QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Return);
        QApplication::processEvents();
        const FaturaSatiri::TSatirHucreleri& s = f.Hesap.Satirlar[0];
        if (QLatin1String(d.Ad) == u"grBirim") {
            EXPECT_EQ(s.grBirim, d.Oge ? QStringLiteral("PAKET") : QStringLiteral("ADET"));
            EXPECT_EQ(s.grBirimFiyat, d.Oge ? 120 : 10);
        } else {
            EXPECT_EQ(s.grFaturaSatirIslemTipi, d.Oge == 1 ? 1 : 3); // Promosyon, Numune
        }
    }
}

TEST_F(FaturaEkraniTest, DovizliBelgeYerelVeRaporToplami) {
    TFatura& f = Ekran();
    // Leaving the empty account field resets the currencies: the user is in the lines first.
    f.Kalemler.grFatura->setFocus();
    QApplication::processEvents();
    f.Bas.aOrjinalDoviz->SetItemIndex(1);
    f.Bas.aDovizCinsi->SetItemIndex(
        f.Bas.aDovizCinsi->Properties()->IndexOfValue(KavData::DovizCinsiNo(QStringLiteral("EUR"))));
    f.Bas.aDovizCinsiRapor->SetItemIndex(
        f.Bas.aDovizCinsiRapor->Properties()->IndexOfValue(KavData::DovizCinsiNo(QStringLiteral("USD"))));
    QApplication::processEvents();
    // The rates are used as they are: 30 TL for a euro, 28 for a dollar.
    EXPECT_EQ(f.Bas.aOrjinalDoviz->ItemIndex(), 1);
    EXPECT_EQ(f.Hesap.Belge.aOrjinalDoviz, 1);
    EXPECT_EQ(f.Hesap.Belge.aDovizKuru, Currency(30));
    EXPECT_EQ(f.Hesap.Belge.aDovizKuruRapor, Currency(28));
    f.Hesap.Satirlar[0].grKdvOran = Currency(18);
    Yaz(0, "grMiktar", QStringLiteral("1"));
    Yaz(0, "grBirimFiyat", QStringLiteral("100"));
    QString genel;
    for (const QString& s : Tablo(f.Dip.cxGrid2))
        if (s.startsWith(QStringLiteral("Genel Toplam"))) genel = s;
    EXPECT_EQ(genel, QStringLiteral("Genel Toplam|126,43|118,00|3.540,00"));
    EXPECT_EQ(f.Kalemler.grFaturaModel->headerData(Sutun("grGenelToplam"), Qt::Horizontal, Qt::DisplayRole)
                  .toString(),
              QStringLiteral("Genel Toplam EUR"));
}

TEST_F(FaturaEkraniTest, KayitliBelgelerSatirSirasiyla) {
    struct TDurum {
        TFaturaFrameTipi Tip;
        int IslemID;
    };
    // One of each family; the rows are written out of their id order.
    for (const TDurum d : {TDurum{ftSatis, 9101}, TDurum{ftSatisIrsaliyesi, 9102},
                           TDurum{ftSiparisAlinan, 9103}, TDurum{ftTeklifVerilen, 9104}}) {
        SCOPED_TRACE(int(d.Tip));
        const auto b = BelgeTuruBilgileri(d.Tip);
        const int taban = d.IslemID * 10;
        Belge(d.IslemID, b.IslemTurKodu, b.TabloKodu,
              {{taban + 3, QStringLiteral("S2")},
               {taban + 1, QStringLiteral("S1")},
               {taban + 2, QStringLiteral("S2")}});
        TFatura& f = Ekran(d.Tip);
        f.Ac(d.IslemID, false, QString());
        ASSERT_EQ(f.SatirSayisi(), 3);
        EXPECT_EQ(Kodlar()[0].section(u':', 0, 0), QStringLiteral("S1"));
        EXPECT_EQ(Kodlar()[2].section(u':', 0, 0), QStringLiteral("S2"));
        EXPECT_EQ(f.Hesap.Satirlar[0].grMiktar, (taban + 1) % 7 + 1);
        EXPECT_EQ(f.Hesap.Satirlar[0].grBirim, QStringLiteral("ADET"));
        EXPECT_EQ(Hucre(0, "grBirimFiyat"), QStringLiteral("10,00"));
        EXPECT_EQ(f.Bas.aFaturaNo->EditText(), QStringLiteral("B%1").arg(d.IslemID));
        EXPECT_EQ(f.Bas.aCariKodu_BH->EditText(), QStringLiteral("M1"));
        EXPECT_FALSE(f.IptalEdilmis);
        EXPECT_FALSE(f.FrameKontrol1->GetModified());
    }
}

TEST_F(FaturaEkraniTest, IptalEdilmisBelge) {
    Belge(9201, 66, tkstok, {{92011, QStringLiteral("S1")}});
    Calistir(Db(), {QStringLiteral("UPDATE ISLEMLISTE SET ISLEM_KODU2 = 13 WHERE ISLEM_ID = 9201")});
    TFatura& f = Ekran();
    f.Ac(9201, false, QString());
    EXPECT_TRUE(f.IptalEdilmis);
    EXPECT_EQ(f.SatirSayisi(), 1);
}

// A sales invoice typed by keys is stored whole: header, the account's row, the two lines and one
// voucher; the screen then shows the stored document, and saving it again keeps its ids.
TEST_F(FaturaEkraniTest, KlavyedenYazilanFaturaKaydedilir) {
    TKayitliEkran mesajlar;
    Kitaplik::EkranArayuzunuAyarla(&mesajlar);
    TSahteYevmiye yevmiye;
    OrtakIslemler::YevmiyeServisiAyarla(&yevmiye);
    TScopeGuard birak([] {
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        OrtakIslemler::YevmiyeServisiAyarla(nullptr);
    });
    Calistir(Db(), {QStringLiteral("INSERT INTO CARI (KODU, UNVANI) VALUES ('M72', 'KAYIT TİCARET')")});
    fGeriAl << QStringLiteral("DELETE FROM CARI WHERE KODU = 'M72'");
    TFatura& f = Ekran();
    TBekci bekci("faturanın kaydı");
    f.Bas.aCariKodu_BH->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(TestSupport::odaktaki(), QStringLiteral("M72"));
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Tab);
    Yaz(0, "grBarkod", QStringLiteral("86900001"));
    QTest::keyClicks(TestSupport::odaktaki(), QStringLiteral("86900002"));
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Return);
    const QString no = f.Bas.aFaturaNo->EditText();
    ASSERT_FALSE(no.isEmpty());
    ASSERT_TRUE(f.FrameKontrol1->GetModified());
    f.FrameKontrol1->Kaydet(false);
    const int id = f.FrameKontrol1->IslemID;
    ASSERT_GT(id, 0) << mesajlar.Kutular.join(u'\n').toStdString();
    for (const char* tablo : {"ISLEMLER", "MUHFISLISTE", "MUHFISI", "ISLEMLISTE"})
        fGeriAl << QStringLiteral("DELETE FROM %1 WHERE ISLEM_ID = %2").arg(QLatin1String(tablo)).arg(id);
    EXPECT_EQ(Satirlar(Db(), QStringLiteral("SELECT ISLEM_KODU, BELGE_NO, CARI_KOD, TUTAR FROM ISLEMLISTE "
                                            "WHERE ISLEM_ID = %1")
                                 .arg(id)),
              QStringList{QStringLiteral("13|%1|M72|187,8").arg(no)});
    const QString satirlar = QStringLiteral(
        "SELECT TABLO_KODU, STOK_KOD, BORC, ALACAK, SATIR_ID FROM ISLEMLER WHERE ISLEM_ID = %1 ORDER BY ID");
    const QStringList ilk = Satirlar(Db(), satirlar.arg(id));
    ASSERT_EQ(ilk.size(), 3);
    EXPECT_TRUE(ilk[0].startsWith(QStringLiteral("1||187,8|0|"))) << ilk.join(u' ').toStdString();
    EXPECT_TRUE(ilk[1].startsWith(QStringLiteral("3|S1|0|10|"))) << ilk.join(u' ').toStdString();
    EXPECT_TRUE(ilk[2].startsWith(QStringLiteral("3|S2|0|150|"))) << ilk.join(u' ').toStdString();
    EXPECT_EQ(
        Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM MUHFISLISTE WHERE ISLEM_ID = %1").arg(id)).toInt(),
        1);
    OrtakIslemler::TDevirBakiyeBilgisi cari;
    OrtakIslemler::CariDevirBakiyesi(Db(), QStringLiteral("M72"), -1, cari, TDateTime(), TDateTime());
    EXPECT_EQ(cari.BorcToplami, Currency::fromDouble(187.8));
    // The screen holds the stored document now.
    EXPECT_EQ(f.Bas.aFaturaNo->EditText(), no);
    EXPECT_EQ(f.Alt.aKayitBilgi->Caption(), QStringLiteral("ID: %1").arg(id));
    EXPECT_EQ(f.SatirSayisi(), 2);
    EXPECT_FALSE(f.FrameKontrol1->GetModified());
    // Saved again: the same document, the same row ids, still one voucher.
    EXPECT_TRUE(f.Kaydet());
    EXPECT_EQ(f.FrameKontrol1->IslemID, id);
    EXPECT_EQ(Satirlar(Db(), satirlar.arg(id)), ilk);
    EXPECT_EQ(
        Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM MUHFISLISTE WHERE ISLEM_ID = %1").arg(id)).toInt(),
        1);
}

// A stored document changed and saved again asks first in a window of its own; after the save the
// keyboard is where the user was (the lines grid), not on the header's "Cari Hesap".
TEST_F(FaturaEkraniTest, YenidenKayittanSonraOdakYerinde) {
    struct TPencereliEkran : TKayitliEkran {
        Kitaplik::TMesajDugmesi MesajPenceresi(const Variant& m, const QString& b, Kitaplik::TMesajResmi r,
                                               const Kitaplik::TMesajDugmeleri& d, Kitaplik::TMesajDugmesi a,
                                               const QStringList* c) override {
            QDialog pencere(QApplication::activeWindow());
            auto* dugme = new QLineEdit(&pencere);
            QTimer::singleShot(0, &pencere, [&] {
                QApplication::setActiveWindow(&pencere);
                dugme->setFocus();
                QApplication::processEvents();
                pencere.accept();
            });
            pencere.exec();
            return TKayitliEkran::MesajPenceresi(m, b, r, d, a, c);
        }
    } mesajlar;
    mesajlar.Cevap = Kitaplik::dgEvet;
    TSahteYevmiye yevmiye;
    OrtakIslemler::YevmiyeServisiAyarla(&yevmiye);
    TScopeGuard birak([] {
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        OrtakIslemler::YevmiyeServisiAyarla(nullptr);
    });
    TFatura& f = Ekran();
    f.Bas.aCariKodu_BH->SetEditValue(QStringLiteral("M1"));
    f.aCariKodu_BHExit();
    Yaz(0, "grBarkod", QStringLiteral("86900001"));
    ASSERT_TRUE(f.Kaydet());
    Kitaplik::EkranArayuzunuAyarla(&mesajlar);
    QApplication::setActiveWindow(&f);
    Yaz(0, "grMiktar", QStringLiteral("4"));
    f.Kalemler.grFatura->setFocus();
    f.Kalemler.grFatura->setCurrentIndex(f.Kalemler.grFaturaModel->index(0, Sutun("grMiktar")));
    QApplication::processEvents();
    mesajlar.Kutular.clear();
    f.FrameKontrol1->Kaydet(false);
    ASSERT_FALSE(mesajlar.Kutular.isEmpty()) << "the save over the stored document asks";
    EXPECT_EQ(f.Hesap.Satirlar[0].grMiktar, 4);
    QApplication::setActiveWindow(&f);
    QApplication::processEvents();
    QWidget* odak = TestSupport::odaktaki();
    ASSERT_NE(odak, nullptr);
    EXPECT_FALSE(odak == f.Bas.aCariKodu_BH || f.Bas.aCariKodu_BH->isAncestorOf(odak));
    EXPECT_TRUE(odak == f.Kalemler.grFatura || f.Kalemler.grFatura->isAncestorOf(odak))
        << odak->metaObject()->className();
}

// Saving a document without a line asks first (a document of no value); the answer "Hayır" leaves
// nothing written.
TEST_F(FaturaEkraniTest, SatirsizBelgeSorulur) {
    TKayitliEkran mesajlar;
    Kitaplik::EkranArayuzunuAyarla(&mesajlar);
    TScopeGuard birak([] { Kitaplik::EkranArayuzunuAyarla(nullptr); });
    TFatura& f = Ekran();
    f.Bas.aCariKodu_BH->SetEditValue(QStringLiteral("M1"));
    f.aCariKodu_BHExit();
    const int once = Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE")).toInt();
    mesajlar.Kutular.clear();
    f.FrameKontrol1->Kaydet(false);
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE")).toInt(), once);
    EXPECT_EQ(mesajlar.Kutular,
              QStringList{
                  QStringLiteral("DİKKAT ! | Dikkat Bedel içermeyen bir kayıt yapıyorsunuz. Eminmisiniz ?")});
}

// The number the screen proposed is stored by another workstation before this one saves: the
// document is saved under the next free number, the screen shows it and says so. (A typed number
// taken meanwhile is refused: the save engine's tests.) The save leaves no editor of the grid
// behind that Qt warns of.
TEST_F(FaturaEkraniTest, OnerilenNumaraAlinmissaSonrakiyleKaydedilir) {
    TKayitliEkran mesajlar;
    Kitaplik::EkranArayuzunuAyarla(&mesajlar);
    TSahteYevmiye yevmiye;
    OrtakIslemler::YevmiyeServisiAyarla(&yevmiye);
    TScopeGuard birak([] {
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        OrtakIslemler::YevmiyeServisiAyarla(nullptr);
    });
    Calistir(Db(), {QStringLiteral("INSERT INTO CARI (KODU, UNVANI) VALUES ('M74', 'NUMARA TİCARET')")});
    TFatura& f = Ekran();
    f.Bas.aCariKodu_BH->SetEditValue(QStringLiteral("M74"));
    f.aCariKodu_BHExit();
    Yaz(0, "grBarkod", QStringLiteral("86900001"));
    const QString no = f.Bas.aFaturaNo->EditText().trimmed();
    ASSERT_FALSE(no.isEmpty());
    const QString sonraki = Donusumler::BelgeNoArttir(no, 1);
    auto baskasiKaydeder = [&](const QString& BelgeNo, int Id) {
        Calistir(Db(),
                 {QStringLiteral("INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, TARIH, BELGE_NO, CARI_KOD) "
                                 "VALUES (%1, 13, '2024-03-10', '%2', 'M1')")
                      .arg(Id)
                      .arg(BelgeNo)});
    };
    static QStringList uyarilar;
    uyarilar.clear();
    const QtMessageHandler onceki =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { uyarilar << m; });
    const TScopeGuard geri([onceki] { qInstallMessageHandler(onceki); });
    baskasiKaydeder(no, 990001);
    baskasiKaydeder(sonraki, 990002);
    ASSERT_TRUE(f.Kaydet()) << mesajlar.Kutular.join(u'\n').toStdString();
    const QString verilen = Donusumler::BelgeNoArttir(sonraki, 1);
    EXPECT_TRUE(uyarilar.filter(QStringLiteral("does not belong to this view")).isEmpty())
        << uyarilar.join(u'\n').toStdString();
    const int id = f.FrameKontrol1->IslemID;
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT BELGE_NO FROM ISLEMLISTE WHERE ISLEM_ID = %1").arg(id)),
              verilen);
    EXPECT_EQ(f.Bas.aFaturaNo->EditText().trimmed(), verilen);
    EXPECT_TRUE(mesajlar.Al().contains(
        QStringLiteral("BELGE NUMARASI DEĞİŞTİ | %1 numarası siz kaydederken başka bir kullanıcı tarafından "
                       "kullanıldı. Belge %2 numarası ile kaydedildi.")
            .arg(no, verilen)));
    Calistir(Db(), {QStringLiteral("DELETE FROM ISLEMLISTE WHERE ISLEM_ID IN (990001, 990002)")});
}

// A refused save shows its message, focuses the field and writes nothing; the lines stay.
TEST_F(FaturaEkraniTest, ReddedilenKayitOdaklarVeSaklar) {
    TKayitliEkran mesajlar;
    Kitaplik::EkranArayuzunuAyarla(&mesajlar);
    TScopeGuard birak([] { Kitaplik::EkranArayuzunuAyarla(nullptr); });
    TFatura& f = Ekran();
    Yaz(0, "grBarkod", QStringLiteral("86900002"));
    const int once = Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE")).toInt();
    EXPECT_FALSE(f.Kaydet());
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE")).toInt(), once);
    ASSERT_FALSE(mesajlar.Kutular.isEmpty());
    EXPECT_TRUE(mesajlar.Kutular.first().startsWith(QStringLiteral("EKSİK BİLGİ !")))
        << mesajlar.Kutular.first().toStdString();
    QWidget* odak = TestSupport::odaktaki();
    EXPECT_TRUE(odak == f.Bas.aCariKodu_BH || f.Bas.aCariKodu_BH->isAncestorOf(odak));
    EXPECT_EQ(f.FrameKontrol1->IslemID, -1);
    EXPECT_EQ(f.Hesap.Satirlar[0].grStokKodu, QStringLiteral("S2"));
    EXPECT_TRUE(f.FrameKontrol1->GetModified());
    // A line without a code: the grid's code cell of that line gets the focus.
    f.Bas.aCariKodu_BH->SetEditValue(QStringLiteral("M1"));
    f.aCariKodu_BHExit();
    f.Bas.aFaturaNo->SetEditValue(QStringLiteral("RK-72"));
    const int i = f.SatirEkle();
    Yaz(i, "grMiktar", QStringLiteral("2"));
    Yaz(i, "grBirimFiyat", QStringLiteral("5"));
    f.TabKontrol->setCurrentWidget(f.tabeFatura);
    mesajlar.Kutular.clear();
    EXPECT_FALSE(f.Kaydet());
    ASSERT_FALSE(mesajlar.Kutular.isEmpty());
    EXPECT_TRUE(mesajlar.Kutular.first().startsWith(QStringLiteral("KAYIT YAPILAMADI | Stok/Gider kodu")))
        << mesajlar.Kutular.first().toStdString();
    EXPECT_EQ(f.TabKontrol->currentWidget(), f.TabStokKalemleri);
    EXPECT_EQ(f.Kalemler.grFatura->currentIndex().row(), i);
    EXPECT_EQ(f.Kalemler.grFatura->currentIndex().column(), Sutun("grStokKodu"));
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE")).toInt(), once);
}

// A typed line code that matches nothing, the list closed without a choice, is told by the kind of
// the line and stays in its cell's editor for mending; the line is not filled.
TEST_F(FaturaEkraniTest, BulunamayanSatirKoduSoylenirVeKalir) {
    TKayitliEkran mesajlar;
    Kitaplik::EkranArayuzunuAyarla(&mesajlar);
    TScopeGuard birak([] { Kitaplik::EkranArayuzunuAyarla(nullptr); });
    const struct {
        TFaturaFrameTipi Tip;
        const char* Mesaj;
    } durumlar[] = {
        {ftSatis, "DİKKAT ! | 'xq-9' kodlu stok kartı bulunamadı."},
        {ftGelir, "DİKKAT ! | 'xq-9' kodlu gelir hesabı bulunamadı."},
        {ftGider, "DİKKAT ! | 'xq-9' kodlu gider hesabı bulunamadı."},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(int(d.Tip));
        TFatura& f = Ekran(d.Tip);
        mesajlar.Kutular.clear();
        Yaz(0, "grStokKodu", QStringLiteral("xq-9"));
        QApplication::processEvents();
        EXPECT_EQ(mesajlar.Kutular, QStringList{QString::fromUtf8(d.Mesaj)});
        // The line's code and name columns are captioned by the kind of line.
        const auto baslik = [&](const char* Ad) {
            return f.Kalemler.grFaturaModel->headerData(Sutun(Ad), Qt::Horizontal, Qt::DisplayRole)
                .toString();
        };
        EXPECT_EQ(baslik("grStokKodu").section(u' ', 0, 0), baslik("grStokAdi").section(u' ', 0, 0));
        EXPECT_TRUE(f.Hesap.Satirlar[0].grStokKodu.isEmpty());
        EXPECT_EQ(f.Kalemler.grFatura->currentIndex().column(), Sutun("grStokKodu"));
        auto* le = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(le, nullptr) << "the code cell's editor is open again";
        EXPECT_EQ(le->text(), QStringLiteral("xq-9"));
        // Emptied and left, the cell is done with: nothing more is said.
        QTest::keyClick(le, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(le, Qt::Key_Delete);
        QTest::keyClick(le, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(mesajlar.Kutular.size(), 1);
    }
}

// The income-account list opened with F12 from a line's code cell is a window of its own: once it
// closes with a choice, the keyboard is on the line's next cell, not on the header's first field.
TEST_F(FaturaEkraniTest, GelirListesindenSonraOdakSatirda) {
    Calistir(Db(), {QStringLiteral("INSERT INTO GELIR (ID, KOD, ADI, KDV_ORAN) VALUES (97401, 'GT1', "
                                   "'Hizmet Geliri', 20)")});
    fGeriAl << QStringLiteral("DELETE FROM GELIR WHERE ID = 97401");
    KodGirisi::SecimListesiAyarla(KodGirisi::slGelir, [](const KodGirisi::TSecimIstegi&, QString& Kod) {
        QDialog d(QApplication::activeWindow());
        auto* ara = new QLineEdit(&d);
        QTimer::singleShot(50, &d, [&] {
            ara->setFocus();
            d.accept();
        });
        d.exec();
        Kod = QStringLiteral("GT1");
        return true;
    });
    TScopeGuard geri([] { KodGirisi::SecimListesiAyarla(KodGirisi::slGelir, nullptr); });
    TFatura& f = Ekran(ftGelir);
    f.activateWindow();
    f.Kalemler.grFatura->setFocus();
    f.Kalemler.grFatura->HucreyiAc(0, Sutun("grStokKodu"));
    QApplication::processEvents();
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_F12);
    QApplication::processEvents();
    ASSERT_EQ(f.Hesap.Satirlar[0].grStokKodu, QStringLiteral("GT1"));
    EXPECT_EQ(f.Hesap.Satirlar[0].grKdvOran, Currency(20));
    // The screen's window is active again once the list has gone.
    QApplication::setActiveWindow(&f);
    QApplication::processEvents();
    QWidget* odak = TestSupport::odaktaki();
    ASSERT_NE(odak, nullptr);
    EXPECT_TRUE(odak == f.Kalemler.grFatura || f.Kalemler.grFatura->isAncestorOf(odak))
        << odak->metaObject()->className();
    EXPECT_EQ(f.Kalemler.grFatura->currentIndex().row(), 0);
    EXPECT_GT(f.Kalemler.grFatura->currentIndex().column(), Sutun("grStokKodu"));
    // What is typed next goes into that cell.
    QTest::keyClicks(odak, QStringLiteral("3"));
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(f.Bas.aCariKodu_BH->EditText().isEmpty());
}

// The save holds the document's date to the entry rules: outside the working year, or on and before the
// lock date, it is refused with the rule's warning, the date focused and nothing written.
TEST_F(FaturaEkraniTest, TarihKurallariKaydiReddeder) {
    TKayitliEkran mesajlar;
    Kitaplik::EkranArayuzunuAyarla(&mesajlar);
    auto& degerler = Kitaplik::CalismaDegerleri();
    const TDateTime kilit = degerler.KilitTarihi;
    const int yil = std::exchange(Kitaplik::Oturum().FirmaYili.CalismaYili, 2024);
    TScopeGuard birak([&] {
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        degerler.KilitTarihi = kilit;
        Kitaplik::Oturum().FirmaYili.CalismaYili = yil;
    });
    const struct {
        TDateTime Tarih, KilitTarihi;
        const char16_t* Uyari;
    } durumlar[] = {
        {EncodeDate(2023, 12, 31), TDateTime(),
         u"DİKKAT ! | Lütfen çalışma yılı içerisinde bir tarih kullanınız."},
        {EncodeDate(2024, 2, 29), EncodeDate(2024, 2, 29),
         u"DİKKAT ! | 29.02.2024 Tarih ve öncesine işlem yapılamaz."},
    };
    for (const auto& d : durumlar) {
        degerler.KilitTarihi = d.KilitTarihi;
        mesajlar.Kutular.clear();
        TFatura& f = Ekran();
        f.Bas.aCariKodu_BH->SetEditValue(QStringLiteral("M1"));
        f.aCariKodu_BHExit();
        f.Bas.aFaturaNo->SetEditValue(QStringLiteral("TK-72"));
        Yaz(0, "grBarkod", QStringLiteral("86900001"));
        f.Bas.aTarih->SetDate(d.Tarih);
        const int once = Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE")).toInt();
        EXPECT_FALSE(f.Kaydet());
        EXPECT_EQ(mesajlar.Kutular, QStringList{QString::fromUtf16(d.Uyari)});
        EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE")).toInt(), once);
        EXPECT_EQ(f.FrameKontrol1->IslemID, -1);
        QWidget* odak = TestSupport::odaktaki();
        EXPECT_TRUE(odak == f.Bas.aTarih || f.Bas.aTarih->isAncestorOf(odak));
    }
}

// A save that fails inside its transaction (here the voucher) writes nothing and leaves the typed
// document on the screen, still new and unsaved.
TEST_F(FaturaEkraniTest, BasarisizKayitEkraniKorur) {
    TKayitliEkran mesajlar;
    Kitaplik::EkranArayuzunuAyarla(&mesajlar);
    TSahteYevmiye yevmiye;
    yevmiye.Hata = true;
    OrtakIslemler::YevmiyeServisiAyarla(&yevmiye);
    TScopeGuard birak([] {
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        OrtakIslemler::YevmiyeServisiAyarla(nullptr);
    });
    TFatura& f = Ekran();
    f.Bas.aCariKodu_BH->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(TestSupport::odaktaki(), QStringLiteral("M1"));
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Tab);
    Yaz(0, "grBarkod", QStringLiteral("86900001"));
    f.Bas.aFaturaNo->SetEditValue(QStringLiteral("BK-72"));
    const QString no = f.Bas.aFaturaNo->EditText();
    const int once = Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE")).toInt();
    EXPECT_FALSE(f.Kaydet());
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE")).toInt(), once);
    ASSERT_FALSE(mesajlar.Kutular.isEmpty());
    EXPECT_TRUE(mesajlar.Kutular.last().startsWith(QStringLiteral("KAYIT YAPILAMADI !")))
        << mesajlar.Kutular.join(u'\n').toStdString();
    EXPECT_EQ(f.FrameKontrol1->IslemID, -1);
    EXPECT_EQ(f.Bas.aFaturaNo->EditText(), no);
    EXPECT_EQ(f.Bas.aCariKodu_BH->EditText(), QStringLiteral("M1"));
    EXPECT_EQ(f.Hesap.Satirlar[0].grStokKodu, QStringLiteral("S1"));
    EXPECT_TRUE(f.FrameKontrol1->GetModified());
}

// A stored document opened while the account field has the focus keeps its account, number and
// warehouse when the user leaves the field: what the screen writes into its editors stays.
TEST_F(FaturaEkraniTest, OdaktakiAlanaYazilanKalir) {
    Belge(9501, 13, tkstok, {{95011, QStringLiteral("S1")}});
    TFatura& f = Ekran();
    f.Bas.aCariKodu_BH->setFocus();
    QApplication::processEvents();
    f.FrameKontrol1->SetModified(false);
    f.Ac(9501, false, QString());
    f.Kalemler.grFatura->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f.Bas.aCariKodu_BH->EditText(), QStringLiteral("M1"));
    EXPECT_EQ(f.CariKaydi.Kodu, QStringLiteral("M1"));
    EXPECT_EQ(f.EkranBelgesi().aCariKodu, QStringLiteral("M1"));
    EXPECT_EQ(f.Bas.aFaturaNo->EditText(), QStringLiteral("B9501"));
}

// "F" in a price cell opens the stock's prices with the document's account; the price chosen
// there (F2) becomes the line's currency price and the line is priced from it.
TEST_F(FaturaEkraniTest, FiyatHucresindeFHesapFiyatlari) {
    Calistir(Db(), {QStringLiteral("UPDATE STOK_FIYATLAR SET FIYATI = 150 WHERE STOK_KODU = 'S2'")});
    TFatura& f = Ekran();
    f.Bas.aCariKodu_BH->SetEditValue(QStringLiteral("M1"));
    f.aCariKodu_BHExit();
    Yaz(0, "grBarkod", QStringLiteral("86900002"));
    Calistir(Db(), {QStringLiteral("UPDATE STOK_FIYATLAR SET FIYATI = 140 WHERE STOK_KODU = 'S2'")});
    TBekci bekci("fiyat listesi");
    TStok_FiyatBilgisi_Sorgula* d = Stok_FiyatBilgisi_SorgulaOrnegi();
    bool acildi = false;
    QString cari;
    f.Kalemler.grFatura->setFocus();
    f.Kalemler.grFatura->HucreyiAc(0, Sutun("grBirimFiyat"));
    QApplication::processEvents();
    TestSupport::modalIcinde([&] {
        if (!QTest::qWaitFor([d] { return d->isVisible(); }, 2000)) return;
        acildi = true;
        cari = d->aCariKodu->EditText();
        d->Sayfalar->setCurrentIndex(0); // "Tarihsel Fiyatları"
        d->grFiyatlar->setFocus();
        d->grFiyatlar->SetFocusedRecordIndex(0);
        QTest::keyClick(d, Qt::Key_F2);
        if (d->isVisible()) QTest::keyClick(d, Qt::Key_Escape);
    });
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_F);
    Calistir(Db(), {QStringLiteral("UPDATE STOK_FIYATLAR SET FIYATI = 150 WHERE STOK_KODU = 'S2'")});
    EXPECT_TRUE(acildi);
    EXPECT_EQ(cari, QStringLiteral("M1"));
    EXPECT_EQ(f.Hesap.Satirlar[0].grSatirDovizFiyati, 140);
    EXPECT_EQ(Hucre(0, "grAraToplam"), QStringLiteral("140,00"));
    // "N" turns the typed VAT-inclusive price into the net one, "B" back (VAT 18 %).
    f.activateWindow();
    f.Kalemler.grFatura->setFocus();
    QApplication::processEvents();
    f.Kalemler.grFatura->HucreyiAc(0, Sutun("grBirimFiyat"));
    QApplication::processEvents();
    auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(e, nullptr);
    e->selectAll();
    QTest::keyClicks(e, QStringLiteral("118"));
    QTest::keyClick(e, Qt::Key_N);
    EXPECT_EQ(f.Hesap.Satirlar[0].grBirimFiyat, 100);
    QTest::keyClick(e, Qt::Key_B);
    EXPECT_EQ(f.Hesap.Satirlar[0].grBirimFiyat, 118);
}

// The looked-up cells of a line: a code that reads is taken, an unknown one opens its list (of the
// right group kind, with the entry as search text) whose choice replaces it; a cancelled list
// refuses the entry.
TEST_F(FaturaEkraniTest, DepoTevkifatVeOzelKodHucreleri) {
    Calistir(Db(), {QStringLiteral("INSERT INTO DEPO (DEPO_KODU, DEPO_ADI) VALUES ('D72', 'ANA DEPO')"),
                    QStringLiteral("INSERT INTO GRUPLAR (ID, GRUP_TURU, GRUP_KODU, GRUP_ADI, CARPAN, BOLEN) "
                                   "VALUES (97201, 12, '5/10', 'Yarı', 5, 10)"),
                    QStringLiteral("INSERT INTO GRUPLAR (ID, GRUP_TURU, GRUP_KODU, GRUP_ADI) "
                                   "VALUES (97202, 14, 'B3', 'Bölge 3')")});
    fGeriAl << QStringLiteral("DELETE FROM GRUPLAR WHERE ID IN (97201, 97202)")
            << QStringLiteral("DELETE FROM DEPO WHERE DEPO_KODU = 'D72'");
    QList<std::pair<int, QString>> istenen;
    QString cevap;
    for (auto tur : {KodGirisi::slDepo, KodGirisi::slGrup})
        KodGirisi::SecimListesiAyarla(tur, [&](const KodGirisi::TSecimIstegi& i, QString& Secilen) {
            istenen.append({i.Tur == KodGirisi::slGrup ? i.AltTur : -1, i.AramaMetni});
            Secilen = cevap;
            return !cevap.isEmpty();
        });
    TScopeGuard geri([] {
        KodGirisi::SecimListesiAyarla(KodGirisi::slDepo, nullptr);
        KodGirisi::SecimListesiAyarla(KodGirisi::slGrup, nullptr);
    });
    TFatura& f = Ekran();
    Yaz(0, "grBarkod", QStringLiteral("86900002")); // 150 at 18 %
    const int d = Sutun("grDepo"), t = Sutun("grKDVTevOran"), o = Sutun("grOzelKod3");
    EXPECT_TRUE(f.HucreYaz(0, d, QStringLiteral("D72")));
    EXPECT_FALSE(f.HucreYaz(0, d, QStringLiteral("YOK")));
    EXPECT_EQ(f.Hesap.Satirlar[0].grDepo, QStringLiteral("D72"));
    cevap = QStringLiteral("D72");
    EXPECT_TRUE(f.HucreYaz(0, d, QStringLiteral("ANA")));
    // The withholding code: its group's share of the VAT is withheld; empty, nothing is.
    cevap.clear();
    EXPECT_TRUE(f.HucreYaz(0, t, QStringLiteral("5/10")));
    EXPECT_EQ(f.Hesap.Satirlar[0].grKDVTevOran, QStringLiteral("5/10"));
    EXPECT_EQ(f.Hesap.Satirlar[0].grKDVTevTutar, Currency::fromDouble(13.5));
    EXPECT_FALSE(f.HucreYaz(0, t, QStringLiteral("9/10")));
    EXPECT_TRUE(f.HucreYaz(0, t, QString()));
    EXPECT_EQ(f.Hesap.Satirlar[0].grKDVTevTutar, Currency());
    // Special code 3 is a group of kind 14.
    EXPECT_TRUE(f.HucreYaz(0, o, QStringLiteral("B3")));
    EXPECT_FALSE(f.HucreYaz(0, o, QStringLiteral("X")));
    cevap = QStringLiteral("B3");
    EXPECT_TRUE(f.HucreYaz(0, o, QStringLiteral("Böl")));
    EXPECT_EQ(f.Hesap.Satirlar[0].grOzelKod[2], QStringLiteral("B3"));
    // Two lines of one code and rate and a third of another rate make two withholding groups.
    f.Hesap.Satirlar[0].grTEVKIFATVergiKodu = QStringLiteral("601");
    f.HucreYaz(0, t, QStringLiteral("5/10"));
    for (const char* oran : {"5/10", "9/10"}) {
        const int i = f.SatirEkle();
        f.Hesap.Satirlar[size_t(i)] = f.Hesap.Satirlar[0];
        f.Hesap.Satirlar[size_t(i)].grKDVTevOran = QLatin1String(oran);
    }
    f.SatirEkle(); // without a rate: no group
    std::vector<UBLFaturaOlustur::TKDVTevkifatBilgisi> gruplar;
    f.TevkifatGrupla(gruplar);
    ASSERT_EQ(gruplar.size(), 2u);
    EXPECT_EQ(gruplar[0].Oran, QStringLiteral("5/10"));
    EXPECT_EQ(gruplar[0].TevkifatKodu, QStringLiteral("601"));
    EXPECT_EQ(gruplar[0].Matrah, Currency(300));
    EXPECT_EQ(gruplar[0].KDV, Currency(54));
    EXPECT_EQ(gruplar[0].TevkifatTutari, Currency(27));
    EXPECT_EQ(gruplar[0].GercekOran, 50);
    EXPECT_EQ(gruplar[1].Oran, QStringLiteral("9/10"));
    EXPECT_EQ(gruplar[1].GercekOran, 0); // no such group: nothing to divide
    EXPECT_EQ(istenen, (QList<std::pair<int, QString>>{{-1, QStringLiteral("YOK")},
                                                       {-1, QStringLiteral("ANA")},
                                                       {12, QString()},
                                                       {14, QStringLiteral("X")},
                                                       {14, QStringLiteral("Böl")}}));
}

// The code cells' list buttons: the list opens with what the cell's editor holds, a choice goes
// into the line (a warehouse no longer found leaves the cell empty), a cancel leaves it as it was.
TEST_F(FaturaEkraniTest, KodHucrelerininDugmeleri) {
    Calistir(Db(), {QStringLiteral("INSERT INTO DEPO (DEPO_KODU, DEPO_ADI) VALUES ('D73', 'YAN DEPO')"),
                    QStringLiteral("INSERT INTO GRUPLAR (ID, GRUP_TURU, GRUP_KODU, GRUP_ADI, CARPAN, BOLEN) "
                                   "VALUES (97301, 12, '7/10', 'Yedi', 7, 10)"),
                    QStringLiteral("INSERT INTO GRUPLAR (ID, GRUP_TURU, GRUP_KODU, GRUP_ADI) "
                                   "VALUES (97302, 61, 'K10', 'Kod 10')")});
    fGeriAl << QStringLiteral("DELETE FROM GRUPLAR WHERE ID IN (97301, 97302)")
            << QStringLiteral("DELETE FROM DEPO WHERE DEPO_KODU = 'D73'");
    QList<std::pair<int, QString>> istenen;
    QString cevap;
    for (auto tur : {KodGirisi::slDepo, KodGirisi::slGrup, KodGirisi::slStok})
        KodGirisi::SecimListesiAyarla(tur, [&](const KodGirisi::TSecimIstegi& i, QString& Secilen) {
            istenen.append({i.Tur == KodGirisi::slGrup ? i.AltTur : -int(i.Tur), i.AramaMetni});
            Secilen = cevap;
            return !cevap.isEmpty();
        });
    struct TStokListesi final : OrtakIslemler::TBelgeEkranlariArayuzu {
        QStringList Aranan;
        bool StokListesindenSec(const QString& Arama, QString& Kod) override {
            Aranan << Arama;
            Kod = QStringLiteral("S1");
            return true;
        }
    } stoklar;
    OrtakIslemler::BelgeEkranlariAyarla(&stoklar);
    TScopeGuard geri([] {
        for (auto tur : {KodGirisi::slDepo, KodGirisi::slGrup, KodGirisi::slStok})
            KodGirisi::SecimListesiAyarla(tur, nullptr);
        OrtakIslemler::BelgeEkranlariAyarla(nullptr);
    });
    TFatura& f = Ekran();
    // Types Metin into the cell and presses its button.
    auto dugme = [&](int Satir, const char* Ad, const QString& Metin) {
        f.Kalemler.grFatura->setColumnHidden(Sutun(Ad), false);
        f.Kalemler.grFatura->setFocus();
        f.Kalemler.grFatura->HucreyiAc(Satir, Sutun(Ad));
        QApplication::processEvents();
        QWidget* o = TestSupport::odaktaki();
        auto* e = o ? qobject_cast<TcxButtonEdit*>(o->parentWidget()) : nullptr;
        ASSERT_NE(e, nullptr) << Ad;
        QTest::keyClicks(o, Metin);
        if (const QByteArray klasor = qgetenv("KAVLOR_EKRAN_KLASORU"); !klasor.isEmpty())
            f.Kalemler.grFatura->grab().save(QString::fromLocal8Bit(klasor) +
                                             QStringLiteral("/SatirKodDugmesi_") + QLatin1String(Ad) +
                                             QStringLiteral(".png"));
        ASSERT_NE(e->ButtonAction(0), nullptr);
        e->ButtonAction(0)->trigger();
        QApplication::processEvents();
    };
    // The stock code's list fills the line; the barcode's list fills it from the chosen stock.
    cevap = QStringLiteral("S2");
    dugme(0, "grStokKodu", QStringLiteral("SE"));
    EXPECT_EQ(f.Hesap.Satirlar[0].grStokKodu, QStringLiteral("S2"));
    EXPECT_EQ(f.Hesap.Satirlar[0].grBirimFiyat, 150);
    const int b = f.SatirEkle();
    dugme(b, "grBarkod", QStringLiteral("cay"));
    EXPECT_EQ(stoklar.Aranan, QStringList{QStringLiteral("CAY")});
    EXPECT_EQ(f.Hesap.Satirlar[size_t(b)].grStokKodu, QStringLiteral("S1"));
    EXPECT_EQ(f.Hesap.Satirlar[size_t(b)].grBarkod, QStringLiteral("86900001"));
    // The warehouse list: a warehouse that reads, then one that does not.
    cevap = QStringLiteral("D73");
    dugme(0, "grDepo", QStringLiteral("Y"));
    EXPECT_EQ(f.Hesap.Satirlar[0].grDepo, QStringLiteral("D73"));
    cevap = QStringLiteral("SILINMIS");
    dugme(0, "grDepo", QString());
    EXPECT_TRUE(f.Hesap.Satirlar[0].grDepo.isEmpty());
    // The withholding groups: the chosen group's share of the VAT is withheld (150 at 18 %).
    cevap = QStringLiteral("7/10");
    dugme(0, "grKDVTevOran", QStringLiteral("7"));
    EXPECT_EQ(f.Hesap.Satirlar[0].grKDVTevOran, QStringLiteral("7/10"));
    EXPECT_EQ(f.Hesap.Satirlar[0].grKDVTevTutar, Currency::fromDouble(18.9));
    // Special code 10 is a group of kind 61; a cancelled list keeps the cell.
    cevap = QStringLiteral("K10");
    dugme(0, "grOzelKod10", QStringLiteral("K"));
    EXPECT_EQ(f.Hesap.Satirlar[0].grOzelKod[9], QStringLiteral("K10"));
    cevap.clear();
    dugme(0, "grOzelKod10", QStringLiteral("Z"));
    EXPECT_EQ(f.Hesap.Satirlar[0].grOzelKod[9], QStringLiteral("K10"));
    EXPECT_EQ(istenen, (QList<std::pair<int, QString>>{{-int(KodGirisi::slStok), QStringLiteral("SE")},
                                                       {-int(KodGirisi::slDepo), QString()},
                                                       {-int(KodGirisi::slDepo), QString()},
                                                       {12, QStringLiteral("7")},
                                                       {61, QStringLiteral("K")},
                                                       {61, QStringLiteral("Z")}}));
}

// F12 in the code cell opens the stock list and fills the line from the choice; the sales
// representative must be one; an exemption invoice lists the VAT exemption reasons.
TEST_F(FaturaEkraniTest, KodListesiPlasiyerVeIstisnaSebepleri) {
    Calistir(Db(), {QStringLiteral("INSERT INTO PLASIYER (KODU, ADI_SOYADI) VALUES ('P72', 'Ayşe Satış')")});
    QString cevap = QStringLiteral("S2");
    for (auto tur : {KodGirisi::slStok, KodGirisi::slPlasiyer})
        KodGirisi::SecimListesiAyarla(tur, [&](const KodGirisi::TSecimIstegi&, QString& Secilen) {
            Secilen = cevap;
            return !cevap.isEmpty();
        });
    TScopeGuard geri([] {
        KodGirisi::SecimListesiAyarla(KodGirisi::slStok, nullptr);
        KodGirisi::SecimListesiAyarla(KodGirisi::slPlasiyer, nullptr);
    });
    TFatura& f = Ekran();
    f.Kalemler.grFatura->setFocus();
    f.Kalemler.grFatura->HucreyiAc(0, Sutun("grStokKodu"));
    QApplication::processEvents();
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_F12);
    QApplication::processEvents();
    EXPECT_EQ(f.Hesap.Satirlar[0].grStokKodu, QStringLiteral("S2"));
    EXPECT_EQ(Hucre(0, "grAraToplam"), QStringLiteral("150,00"));

    Variant v(QStringLiteral("P72"));
    EXPECT_TRUE(f.aPlasiyerKoduPropertiesValidate(v));
    cevap.clear();
    v = Variant(QStringLiteral("YOK"));
    EXPECT_FALSE(f.aPlasiyerKoduPropertiesValidate(v));
    cevap = QStringLiteral("P72");
    EXPECT_TRUE(f.aPlasiyerKoduPropertiesValidate(v));
    EXPECT_EQ(v.toString(), QStringLiteral("P72"));

    f.EBelge.aEFaturaTipi->SetEditValue(QStringLiteral("ISTISNA"));
    const auto& ogeler = f.EBelge.aKDVIstisnaSebebi->Properties()->Items;
    ASSERT_EQ(ogeler.size(), 66);
    EXPECT_EQ(ogeler[1].Description, QStringLiteral("201 - 17/1 Kültür ve eğitim amacı taşıyan işlemler"));
    EXPECT_EQ(ogeler[2].Description, QStringLiteral("202"));
    EXPECT_EQ(ogeler[65].Value.toString(), QStringLiteral("501"));
}

// The taxpayer query asks the integrator through the documents' screen interface: the answer is
// shown, stored on the account and followed by the band; a failed query changes nothing.
TEST_F(FaturaEkraniTest, MukellefSorgusu) {
    struct TEntegrator final : OrtakIslemler::TBelgeEkranlariArayuzu {
        QStringList Sorulan;
        int Cevap = -1; // -1 the query fails, 0 not registered, 1 registered
        bool EFaturaMukellefiSorgula(const QString& No, EntegratorBaglantisi::TBasitSonuc& S) override {
            Sorulan << No;
            S.Basarili = Cevap >= 0;
            S.Sonuc = Variant(Cevap == 1);
            return true;
        }
    } entegrator;
    OrtakIslemler::BelgeEkranlariAyarla(&entegrator);
    TKayitliEkran mesajlar;
    Kitaplik::EkranArayuzunuAyarla(&mesajlar);
    QString firmaNo;
    OrtakIslemler::EFaturaOnKosulKaynagiAyarla({[&](QString& No) {
                                                    No = firmaNo;
                                                    return true;
                                                },
                                                [] { return true; }});
    TScopeGuard birak([] {
        OrtakIslemler::BelgeEkranlariAyarla(nullptr);
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        OrtakIslemler::EFaturaOnKosulKaynagiAyarla({});
    });
    Calistir(Db(), {QStringLiteral("INSERT INTO CARI (KODU, UNVANI, VERGI_NO_TCNO, EFATURA_TABI) VALUES "
                                   "('M73', 'SORGU AŞ', '1234567890', 'F')")});
    TFatura& f = Ekran();
    f.Bas.aCariKodu_BH->SetEditText(QStringLiteral("M73"));
    f.aCariKodu_BHExit();
    const QString tabi = QStringLiteral("SELECT EFATURA_TABI FROM CARI WHERE KODU = 'M73'");
    // Without the firm's own number nothing is asked.
    f.actCariKodu_MukellefmiExecute();
    EXPECT_TRUE(entegrator.Sorulan.isEmpty());
    ASSERT_EQ(mesajlar.Kutular.size(), 1);
    EXPECT_EQ(mesajlar.Kutular[0], QStringLiteral("DİKKAT ! | ") + OrtakIslemler::FirmaVergiNoYok);
    mesajlar.Kutular.clear();
    firmaNo = QStringLiteral("1111111111");
    f.actCariKodu_MukellefmiExecute();
    EXPECT_EQ(Deger(Db(), tabi), QStringLiteral("F"));
    entegrator.Cevap = 1;
    f.actCariKodu_MukellefmiExecute();
    EXPECT_EQ(Deger(Db(), tabi), QStringLiteral("T"));
    EXPECT_FALSE(f.Bas.CerceveBaslik1->isHidden());
    entegrator.Cevap = 0;
    f.actCariKodu_MukellefmiExecute();
    EXPECT_EQ(Deger(Db(), tabi), QStringLiteral("F"));
    EXPECT_TRUE(f.Bas.CerceveBaslik1->isHidden());
    EXPECT_EQ(entegrator.Sorulan, QStringList(3, QStringLiteral("1234567890")));
    ASSERT_EQ(mesajlar.Kutular.size(), 3);
    EXPECT_TRUE(mesajlar.Kutular[0].startsWith(QStringLiteral("DİKKAT ! | Sorgulama yapılamadı.")));
    EXPECT_TRUE(mesajlar.Kutular[1].startsWith(QStringLiteral("E-FATURA MÜKELLEFİ | Bu firma")));
    EXPECT_EQ(mesajlar.Kutular[2], QStringLiteral("E-FATURA MÜKELLEFİ DEĞİL | 1234567890 Vergi/TC kimlik "
                                                  "numaralı firma E-Fatura mükellefi değildir."));
}

// Every special invoice and receipt with a screen of its own has a right of its own, so a user can
// be given or refused it.
TEST_F(FaturaEkraniTest, OzelTurlerinHaklari) {
    BelgelerModulunuKaydet();
    QSet<int> kodlar;
    for (int t = ftSatisPerakende; t <= ftHalMakbuzu; ++t) {
        SCOPED_TRACE(t);
        const QString ekran = HakEkranAdi(TFaturaFrameTipi(t));
        const ModulKaydi::TYetkiTanimi* tanim = nullptr;
        for (const auto& y : ModulKaydi::Yetkiler())
            if (ekran == QLatin1String(y.EkranAdi)) tanim = &y;
        ASSERT_NE(tanim, nullptr) << ekran.toStdString();
        EXPECT_EQ(tanim->Modul, YetkiKontrol::mdFatura);
        kodlar.insert(tanim->Kod);
    }
    EXPECT_EQ(kodlar.size(), 19);
}

// "Etiket Bastır" (Alt+B) asks for a save first and then opens the label form of the stored
// document; "e-Fatura Oluştur" writes the invoice where the user chooses, proposing a name of the
// date and the number without blanks, with its viewing copy.
TEST_F(FaturaEkraniTest, EtiketVeEFaturaDosyasiKomutlari) {
    struct TEtiketler final : OrtakIslemler::TBelgeEkranlariArayuzu {
        QList<int> Acilan;
        bool EtiketBasimiAc(int IslemID) override {
            Acilan << IslemID;
            return true;
        }
    } etiketler;
    OrtakIslemler::BelgeEkranlariAyarla(&etiketler);
    TKayitliEkran mesajlar;
    Kitaplik::EkranArayuzunuAyarla(&mesajlar);
    TScopeGuard birak([] {
        OrtakIslemler::BelgeEkranlariAyarla(nullptr);
        Kitaplik::EkranArayuzunuAyarla(nullptr);
    });
    TFatura& f = Ekran();
    Yaz(0, "grBarkod", QStringLiteral("86900002"));
    f.Kalemler.grFatura->setFocus();
    QTest::keyClick(f.Kalemler.grFatura, Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(mesajlar.Kutular, QStringList{QStringLiteral("DİKKAT ! | Önce kayıt işlemi yapınız.")});
    EXPECT_TRUE(etiketler.Acilan.isEmpty());
    Belge(9401, 13, tkstok, {{94011, QStringLiteral("S1")}});
    f.FrameKontrol1->SetModified(false);
    f.Ac(9401, false, QString());
    f.Komut.actEtiketBasimi->trigger();
    EXPECT_EQ(etiketler.Acilan, QList<int>{9401});

    TFatura& e = Ekran();
    Yaz(0, "grBarkod", QStringLiteral("86900002"));
    e.Bas.aFaturaNo->SetEditText(QStringLiteral("ABC 2024 000000007"));
    e.Bas.aTarih->SetDate(EncodeDate(2024, 3, 5));
    QTemporaryDir klasor;
    QString onerilen;
    e.EFaturaDosyasiSor = [&](const QString& Ad) {
        onerilen = Ad;
        return klasor.filePath(Ad);
    };
    mesajlar.Kutular.clear();
    e.Komut.actEFaturaOlustur->trigger();
    EXPECT_EQ(onerilen, QStringLiteral("E-Fatura_2024-03-05_ABC2024000000007.xml"));
    EXPECT_TRUE(QFile::exists(klasor.filePath(onerilen))) << mesajlar.Kutular.join(u'\n').toStdString();
    QFile gorunum(klasor.filePath(QStringLiteral("E-Fatura_2024-03-05_ABC2024000000007_Görüntüle.xml")));
    ASSERT_TRUE(gorunum.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(gorunum.readLine()).contains(QStringLiteral("general.xslt")));
    // No signing certificate here: the unsigned invoice is written and the user is told.
    ASSERT_FALSE(mesajlar.Kutular.isEmpty());
    EXPECT_EQ(mesajlar.Kutular.first(), QStringLiteral("DİKKAT ! | E-Faturanız imzalanamadı"));
    // Cancelled: nothing more is written.
    QFile::remove(klasor.filePath(onerilen));
    e.EFaturaDosyasiSor = [](const QString&) { return QString(); };
    e.Komut.actEFaturaOlustur->trigger();
    EXPECT_FALSE(QFile::exists(klasor.filePath(onerilen)));
}

// The special fields show the rows the settings name: only special code 3 here, kept as free
// text, and one special date; the grid's column takes the caption, the document the values.
TEST_F(FaturaEkraniTest, OzelAlanlarAyarlardan) {
    auto& d = Ayarlar().Degerler;
    const auto eski = d;
    TScopeGuard geri([&] { Ayarlar().Degerler = eski; });
    d[QStringLiteral("OZEL_KOD3")] = Variant(QStringLiteral("Bölge"));
    d[QStringLiteral("OZEL_KOD_TURU3")] = Variant(QStringLiteral("metin"));
    d[QStringLiteral("OZELTARIH2ACIKLAMA")] = Variant(QStringLiteral("Sevk Tarihi"));
    TFatura& f = Ekran();
    EXPECT_TRUE(f.AltGirisSekmeleri->isTabVisible(f.AltGirisSekmeleri->indexOf(f.TabOzelAlanlar)));
    QList<int> gorunen;
    for (int i = 0; i < 16; ++i)
        if (f.Ek.OzelAlanOgeleri[size_t(i)]->Visible()) gorunen << i;
    EXPECT_EQ(gorunen, (QList<int>{2, 11}));
    EXPECT_EQ(f.Ek.OzelAlanOgeleri[2]->Caption(), QStringLiteral("Bölge"));
    EXPECT_EQ(
        f.Kalemler.grFaturaModel->headerData(Sutun("grOzelKod3"), Qt::Horizontal, Qt::DisplayRole).toString(),
        QStringLiteral("Bölge"));
    f.Ek.erOzelKod[2]->SetEditText(QStringLiteral("Kuzey"));
    f.Ek.erOzelKod[2]->OnExit(f.Ek.erOzelKod[2]); // free text: no list
    EXPECT_TRUE(fAcilanListeler.isEmpty());
    f.Ek.erOzelTarih[1]->SetDate(EncodeDate(2024, 3, 12));
    const auto b = f.EkranBelgesi();
    EXPECT_EQ(b.erOzelKod[2], QStringLiteral("Kuzey"));
    EXPECT_EQ(double(b.erOzelTarih[1]), double(EncodeDate(2024, 3, 12)));
    // Without any named row the tab stays hidden.
    Ayarlar().Degerler = eski;
    TFatura& g = Ekran();
    EXPECT_FALSE(g.AltGirisSekmeleri->isTabVisible(g.AltGirisSekmeleri->indexOf(g.TabOzelAlanlar)));
}

TEST_F(FaturaEkraniTest, UcSiparistenBirFatura) {
    const auto s = BelgeTuruBilgileri(ftSiparisAlinan);
    const int usd = KavData::DovizCinsiNo(QStringLiteral("USD"));
    Belge(9301, s.IslemTurKodu, s.TabloKodu, {{93012, QStringLiteral("S2")}, {93011, QStringLiteral("S1")}},
          usd);
    Belge(9302, s.IslemTurKodu, s.TabloKodu, {{93021, QStringLiteral("S2")}},
          KavData::DovizCinsiNo(QStringLiteral("EUR")));
    Belge(9303, s.IslemTurKodu, s.TabloKodu, {{93031, QStringLiteral("S1")}}, 0);
    TFatura& f = Ekran(ftSatis);
    f.DonusturulecekIslemIDler = {9301, 9302, 9303};
    EXPECT_EQ(f.DonusturAc(s.IslemTurKodu, tkSiparis), 3);
    EXPECT_EQ(Kodlar(), (QStringList{QStringLiteral("S1:%1").arg(93011 % 7 + 1),
                                     QStringLiteral("S2:%1").arg(93012 % 7 + 1),
                                     QStringLiteral("S2:%1").arg(93021 % 7 + 1),
                                     QStringLiteral("S1:%1").arg(93031 % 7 + 1)}));
    EXPECT_EQ(f.Bas.aDovizCinsi->EditValue().toInt(), usd);
    EXPECT_EQ(double(f.Bas.aTarih->Date()), double(EncodeDate(2024, 3, 10)));
    EXPECT_EQ(f.FrameKontrol1->IslemID, -1);
    EXPECT_FALSE(f.Bas.aFaturaNo->EditText().isEmpty());
    EXPECT_FALSE(f.DonusumdenAcildi);
}

TEST_F(FaturaEkraniTest, HostlarVeTurDuzeni) {
    FaturaHostlariniKaydet();
    TFaturaHostu* h = FaturaHostuOrnegi(ftVerilenVadeFarki);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(FaturaHostuOrnegi(ftVerilenVadeFarki), h);
    EXPECT_EQ(h->Fatura->FrameTipi(), ftVerilenVadeFarki);
    EXPECT_EQ(h->Fatura->FrameKontrol1->Baslik, QStringLiteral("VERİLEN VADE FARKI FATURASI"));
    // An embedded host has its own kind once it is made, not the frame's first kind.
    TFaturaHostu* p = FaturaHostuOrnegi(ftSatisPerakende);
    EXPECT_EQ(p->Fatura->FrameTipi(), ftSatisPerakende);
    EXPECT_EQ(p->Fatura->FrameKontrol1->IslemKodu, BelgeTuruBilgileri(ftSatisPerakende).IslemTurKodu);
    // The export-registered purchase is a document screen of its kind too, under its class name.
    ASSERT_NE(FrameSinifiBul(QStringLiteral("TFatura_AlisIhracKayitli")), nullptr);
    TFaturaHostu* ik = FaturaHostuOrnegi(ftAlisIhracKayitli);
    ASSERT_NE(ik, nullptr);
    EXPECT_EQ(ik->Fatura->FrameTipi(), ftAlisIhracKayitli);
    EXPECT_EQ(ik->Fatura->FrameKontrol1->Baslik, QStringLiteral("İHRAÇ KAYITLI ALIŞ FATURASI"));
    EXPECT_EQ(ik->Fatura->FrameKontrol1->IslemKodu, 82);
    FrameleriSerbestBirak();

    // The order transfer is offered only where lines come from orders; a transfer hides the account.
    TFatura& f = Ekran(ftSatis);
    EXPECT_TRUE(f.Komut.ActSiparistenAktar->isVisible());
    EXPECT_EQ(f.EBelge.aEFaturaTipi->EditValue().toString(), QStringLiteral("SATIS"));
    EXPECT_FALSE(f.Bas.aFaturaNo->EditText().isEmpty());
    TFatura& v = Ekran(ftDepoVirman);
    EXPECT_FALSE(v.Komut.ActSiparistenAktar->isVisible());
    EXPECT_FALSE(v.Bas.dsCariHesap->Visible());
    TFatura& a = Ekran(ftAlis);
    EXPECT_TRUE(a.Bas.aFaturaNo->EditText().isEmpty());
}

// The main window makes the sales invoice's screen before the firm-year's settings are open.
TEST_F(FaturaEkraniTest, AyarlarAcilmadanEkranKurulur) {
    TestSupport::TKapaliAyarlar kapali;
    ProgramAyarlari::AyarKaynagiAyarla(&kapali);
    EXPECT_NO_THROW(Ekran(ftSatis));
    ProgramAyarlari::AyarKaynagiAyarla(&Ayarlar());
    EXPECT_EQ(fFatura->SatirSayisi(), 1);
}

TEST_F(FaturaEkraniTest, ProfilVeEBelgeAlanlari) {
    TFatura& f = Ekran();
    struct TDurum {
        const char* Profil;
        const char* Tip;
        const char* Istisna;
        bool TipAcik, IhracatSutunlari, EFatura, EArsiv;
    };
    for (const TDurum& d : {TDurum{"IHRACAT", "ISTISNA", "301", false, true, true, false},
                            TDurum{"YOLCUBERABERFATURA", "ISTISNA", "501", false, false, true, false},
                            TDurum{"TICARIFATURA", "SATIS", "", true, false, true, false},
                            TDurum{"EARSIV_MAIL", "SATIS", "", true, false, false, true},
                            TDurum{"", "SATIS", "", true, false, false, false}}) {
        SCOPED_TRACE(d.Profil);
        f.Bas.aFaturaProfili->SetEditValue(QString::fromLatin1(d.Profil));
        EXPECT_EQ(f.EBelge.aEFaturaTipi->EditValue().toString(), QLatin1String(d.Tip));
        EXPECT_EQ(f.EBelge.aKDVIstisnaSebebi->EditValue().isNullOrEmpty()
                      ? QString()
                      : f.EBelge.aKDVIstisnaSebebi->EditValue().toString(),
                  QLatin1String(d.Istisna));
        EXPECT_EQ(f.EBelge.aEFaturaTipi->isEnabled(), d.TipAcik);
        EXPECT_EQ(!f.Kalemler.grFatura->isColumnHidden(Sutun("grFaturaGTIP")), d.IhracatSutunlari);
        EXPECT_EQ(f.EFaturaProfiliMi(), d.EFatura);
        EXPECT_EQ(f.EArsivProfiliMi(), d.EArsiv);
        EXPECT_EQ(f.EBelgeProfiliMi(), d.EFatura || d.EArsiv);
        // No integrator: the number field stays as it is.
        EXPECT_TRUE(f.Bas.aFaturaNo->isEnabled());
    }
    f.EBelge.aEArsivOdemeSekli->SetEditValue(QStringLiteral("97"));
    f.EBelge.aEArsivOdemeSekliDigerAciklamasi->SetEditValue(QStringLiteral("Çek"));
    EXPECT_FALSE(f.EBelge.aEArsivOdemeSekliDigerAciklamasi->isHidden());
    f.EBelge.aEArsivOdemeSekli->SetEditValue(QStringLiteral("48"));
    EXPECT_TRUE(f.EBelge.aEArsivOdemeSekliDigerAciklamasi->isHidden());
    EXPECT_TRUE(f.EBelge.aEArsivOdemeSekliDigerAciklamasi->EditValue().isNullOrEmpty());
    f.EBelge.aEFaturaTipi->SetEditValue(QStringLiteral("IHRACKAYITLI"));
    EXPECT_EQ(f.EBelge.aIhracKayitliSebebi->Properties()->Items.size(), 4);
    EXPECT_EQ(f.EBelge.aOTVIstisnaSebebi->Properties()->Items.size(), 9);
}

} // namespace

// The user picks the lines' columns in the kit's chooser, the program's own columns left out.
TEST_F(FaturaEkraniTest, SutunSecici) {
    TFatura& f = Ekran();
    TFaturaGrid* g = f.Kalemler.grFatura;
    QWidget* secici = g->ShowColumnChooser();
    ASSERT_NE(secici, nullptr);
    auto* liste = secici->findChild<QListWidget*>();
    ASSERT_NE(liste, nullptr);
    QStringList adlar;
    QListWidgetItem* depo = nullptr;
    for (int i = 0; i < liste->count(); ++i) {
        adlar << liste->item(i)->text();
        if (liste->item(i)->text() == QStringLiteral("Depo Kodu")) depo = liste->item(i);
    }
    for (const char* yok : {"1.Birim", "2.Birim Çarpanı", "Aktarılan Miktar", "G.T.İ.P.", "Teslim Şekli"})
        EXPECT_FALSE(adlar.contains(QString::fromUtf8(yok))) << yok;
    EXPECT_TRUE(adlar.contains(QStringLiteral("Stok Kodu")));
    ASSERT_NE(depo, nullptr);
    EXPECT_EQ(depo->checkState(), Qt::Unchecked);
    if (const QByteArray klasor = qgetenv("KAVLOR_EKRAN_KLASORU"); !klasor.isEmpty())
        secici->grab().save(QString::fromLocal8Bit(klasor) + QStringLiteral("/SatirSutunSecici.png"));
    depo->setCheckState(Qt::Checked);
    EXPECT_FALSE(g->isColumnHidden(Sutun("grDepo")));
    // The header's menu hides an offered column; a column of the program's own has no such item.
    // Runs the menu's item Secilen when it is there and enabled; the enabled items.
    auto menu = [&](int c, const QString& Secilen = {}) {
        std::unique_ptr<QMenu> m(g->BaslikMenusu(c));
        QStringList r;
        for (QAction* a : m->actions())
            if (a->isEnabled()) r << a->text();
        for (QAction* a : m->actions())
            if (a->isEnabled() && a->text() == Secilen) a->trigger();
        return r;
    };
    EXPECT_EQ(menu(Sutun("grDepo"), QStringLiteral("Bu Sütunu Gizle")),
              (QStringList{QStringLiteral("Bu Sütunu Gizle"), QStringLiteral("Sütun Seçici")}));
    EXPECT_TRUE(g->isColumnHidden(Sutun("grDepo")));
    EXPECT_EQ(menu(Sutun("gr2Birim")), QStringList{QStringLiteral("Sütun Seçici")});
    secici->close();
}

// "E-FATURA MÜKELLEFİ" under the account belongs to the invoices: a registered account shows it on
// a sales invoice, never on a dispatch note, an offer, an order or a stock slip, and no screen
// shows it before an account is chosen.
TEST_F(FaturaEkraniTest, OnlyTheInvoicesTellTheAccountsEInvoiceRegistration) {
    Calistir(Db(), {QStringLiteral("UPDATE OR INSERT INTO CARI (KODU, UNVANI, EFATURA_TABI) VALUES ('EFT1', "
                                   "'KAYITLI AŞ', 'T') MATCHING (KODU)")});
    for (const TFaturaFrameTipi tip :
         {ftSatis, ftSatisIrsaliyesi, ftTeklifVerilen, ftSiparisAlinan, ftSairGiris, ftSairCikis}) {
        SCOPED_TRACE(int(tip));
        TFatura& f = Ekran(tip);
        EXPECT_TRUE(f.Bas.CerceveBaslik1->isHidden()) << "no account yet";
        f.Bas.aCariKodu_BH->SetEditText(QStringLiteral("EFT1"));
        f.aCariKodu_BHExit();
        QApplication::processEvents();
        EXPECT_EQ(f.CariKaydi.Kodu, QStringLiteral("EFT1"));
        EXPECT_EQ(f.Bas.CerceveBaslik1->isVisible(), tip == ftSatis);
        // Laying the head out again (an item shown elsewhere) keeps it as it is.
        f.Bas.Yerlesim->BeginUpdate();
        f.Bas.Yerlesim->EndUpdate();
        f.Bas.LTESLIMTARIHI->SetVisible(!f.Bas.LTESLIMTARIHI->Visible());
        EXPECT_EQ(f.Bas.CerceveBaslik1->isVisible(), tip == ftSatis);
    }
}
