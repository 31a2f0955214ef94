#pragma once
// The bank-statement import screen's tests: the bank card "BNK" and the current account "OZT" in
// emptied movement tables, the rule that gives "HAVALE" lines that account, statement workbooks
// written into the suite's folder, and the steps that bring a statement to the lines' page.
#include "modules/imports/BankaEkstresi.h"
#include "modules/imports/screens/Frame_BankaAktar.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "tests/import/CalismaKitabiYaz.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/VxDateEdit.h"

#include <QDir>
#include <QLineEdit>
#include <QStackedWidget>

namespace BankaAktarTest {

using namespace KartTest;

// A statement of the month: "EFT HAVALE ÖZTÜRK" 750 in on the 3rd (receipt D1), "KART ÖDEMESİ"
// 40 out on the 4th (D2), then the further rows given, under the heading Tarih, Açıklama, Tutar,
// Dekont.
inline QString Ekstre(const char* Ad, int Ay, const QString& EkSatirlar = {}) {
    const QString yol = QDir(TestSupport::suiteTempDir()).filePath(QString::fromLatin1(Ad));
    const QString satirlar =
        QStringLiteral("ws.append(['Tarih', 'Açıklama', 'Tutar', 'Dekont'])\n"
                       "ws.append([datetime.date(2026, %1, 3), 'EFT HAVALE ÖZTÜRK', 750, 'D1'])\n"
                       "ws.append([datetime.date(2026, %1, 4), 'KART ÖDEMESİ', -40, 'D2'])\n")
            .arg(Ay) +
        EkSatirlar;
    EXPECT_TRUE(XlsxTest::CalismaKitabiYaz(yol, satirlar)) << XlsxTest::OpenpyxlGerekli;
    return yol;
}

// The working year 2026; no movements, history rows or matching rules; the one bank card and the
// current account; no messages or answers left from before.
inline void FirmayiHazirla() {
    Kitaplik::Oturum().FirmaYili.CalismaYili = 2026;
    MurvaExpress::CalisilanYil = 2026;
    for (const char* t : {"ISLEMLER", "ISLEMLISTE", "LOG", "AKTARIM_TANIMLARI", "BANKALAR"})
        Calistir(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
    Calistir(QStringLiteral("INSERT INTO BANKALAR (KODU, BANKA_ADI) VALUES ('BNK', 'ANA BANKA')"));
    Calistir(QStringLiteral("DELETE FROM CARI WHERE KODU = 'OZT'"));
    Calistir(QStringLiteral("INSERT INTO CARI (KODU, UNVANI, PASIF) VALUES ('OZT', 'ÖZTÜRK', 'F')"));
    Mesaj().Mesajlar.clear();
    Mesaj().Cevaplar.clear();
}

// A line whose description holds "HAVALE" goes to the current account OZT.
inline void HavaleKuraliEkle() {
    BankaEkstresi::TEslestirmeKurali k{0, QStringLiteral("HAVALE"), {}, {}, QStringLiteral("CAR.OZT")};
    BankaEkstresi::KuralKaydet(Db(), k);
}

// The sheet's columns typed into the boxes in their order: date, description, amount, receipt.
inline void SutunlariYaz(TBanka_ExcelAktar& E, const char* Harfler) {
    QLineEdit* const kutular[] = {E.aTarihSutunu, E.aAciklamaSutunu, E.aBorcAlacakSutunu, E.aDekontSutunu};
    for (int i = 0; i < int(std::size(kutular)) && Harfler[i]; ++i)
        kutular[i]->setText(QString(QLatin1Char(Harfler[i])));
}

// The bank account BNK entered on the options page.
inline void BankaSec(TBanka_ExcelAktar& E) {
    E.aBankaKod->SetEditValue(Variant(QStringLiteral("BNK")));
    E.aBankaKod->OnExit(E.aBankaKod);
}

// The statement read with its four columns named and the bank account chosen: the lines' page is
// on show.
inline void SatirlaraGec(TBanka_ExcelAktar& E, const QString& Yol) {
    ASSERT_TRUE(E.DosyayiYukle(Yol));
    SutunlariYaz(E, "ABCD");
    ASSERT_TRUE(E.Ileri());
    BankaSec(E);
    ASSERT_TRUE(E.Ileri());
    ASSERT_EQ(E.Sayfalar->currentIndex(), 2);
}

inline QString SonMesaj() {
    return Mesaj().Mesajlar.isEmpty() ? QString() : Mesaj().Mesajlar.last();
}

inline TcxGridColumn* Sutun(TBanka_ExcelAktar& E, const char* Ad) {
    return E.grListe->ColumnByName(QString::fromLatin1(Ad));
}

} // namespace BankaAktarTest
