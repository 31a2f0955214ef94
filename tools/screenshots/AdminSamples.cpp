// Sample windows of the administration panel, its dialogs and the crash dialog.
#include "Samples.h"

#include "app/admin/Form_KullaniciEkle.h"
#include "app/admin/Form_YeniFirmaEkle.h"
#include "app/admin/Form_YetkiGurubuEkle.h"
#include "app/admin/Form_Yonetim.h"
#include "app/start/Form_HataMesaji.h"
#include "platform/firebird/Database.h"
#include "ui/framework/ModulKaydi.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

namespace {

fb::Database& BosVeritabani() {
    static fb::Database db; // never opened: the samples fill the lists themselves
    return db;
}

} // namespace

KAVLOR_SAMPLE("admin-panel-users") {
    auto* p = new TYonetim(BosVeritabani(), {});
    p->pcSayfalar->setCurrentWidget(p->tsGiris);
    const char* satirlar[][3] = {{"AYSE", "Ayşe Çağlar", "Evet"},
                                 {"MEHMET", "Mehmet Öztürk", "Hayır"},
                                 {"MUHASEBE", "İstanbul Muhasebe Bürosu", "Evet"}};
    p->grKullanicilar->setRowCount(3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            p->grKullanicilar->setItem(r, c, new QTableWidgetItem(QString::fromUtf8(satirlar[r][c])));
    p->grKullanicilar->setColumnWidth(1, 260);
    return p;
}

KAVLOR_SAMPLE("admin-panel-firms") {
    auto* p = new TYonetim(BosVeritabani(), {});
    p->pcSayfalar->setCurrentWidget(p->tsGiris);
    p->pcTanimlar->setCurrentWidget(p->tabFirmalar);
    auto* y24 = new QTreeWidgetItem(p->grListe, {QStringLiteral("2024")});
    new QTreeWidgetItem(
        y24, {QStringLiteral("2024"), QStringLiteral("ABC"), QStringLiteral("Çağlar Ticaret Ltd. Şti.")});
    new QTreeWidgetItem(
        y24, {QStringLiteral("2024"), QStringLiteral("IST-01"), QStringLiteral("İstanbul Gıda A.Ş.")});
    auto* y23 = new QTreeWidgetItem(p->grListe, {QStringLiteral("2023")});
    new QTreeWidgetItem(
        y23, {QStringLiteral("2023"), QStringLiteral("ABC"), QStringLiteral("Çağlar Ticaret Ltd. Şti.")});
    p->grListe->expandAll();
    p->grListe->setColumnWidth(0, 120);
    return p;
}

KAVLOR_SAMPLE("admin-panel-rights") {
    auto* p = new TYonetim(BosVeritabani(), {});
    p->pcSayfalar->setCurrentWidget(p->tsGiris);
    p->pcTanimlar->setCurrentWidget(p->TabYetkilendirme);
    p->grYetkiGruplari->addItems(
        {QStringLiteral("Muhasebe"), QStringLiteral("Satış"), QStringLiteral("Yönetici")});
    auto* k = new QTreeWidgetItem(p->grYetkiListe, {QStringLiteral("Ayşe Çağlar")});
    auto* g = new QTreeWidgetItem(k, {QStringLiteral("Muhasebe")});
    new QTreeWidgetItem(g, {QStringLiteral("Çağlar Ticaret Ltd. Şti.")});
    new QTreeWidgetItem(g, {QStringLiteral("İstanbul Gıda A.Ş.")});
    p->grYetkiListe->expandAll();
    return p;
}

KAVLOR_SAMPLE("admin-first-password") {
    auto* p = new TYonetim(BosVeritabani(), {});
    p->pcSayfalar->setCurrentWidget(p->tsIlkParola);
    return p;
}

KAVLOR_SAMPLE("admin-user-dialog") {
    auto* d = new TKullaniciEkle;
    d->aKullaniciKodu->setText(QStringLiteral("AYSE"));
    d->aAdiSoyadi->setText(QStringLiteral("Ayşe Çağlar"));
    d->aParola_NM->setText(QStringLiteral("parola"));
    d->aParolaTekrar_NM->setText(QStringLiteral("parola"));
    return d;
}

KAVLOR_SAMPLE("admin-firm-dialog") {
    auto* d = new TYeniFirmaEkle;
    d->aCalismaYili->setText(QStringLiteral("2024"));
    d->aFirmaKod_BH->setText(QStringLiteral("ABC"));
    d->aUnvan->setText(QStringLiteral("Çağlar Ticaret Ltd. Şti."));
    QFont f = d->BilgiMesaji->font();
    f.setBold(true);
    d->BilgiMesaji->setFont(f);
    d->BilgiMesaji->setText(QStringLiteral("Hesap planı oluşturuluyor..."));
    return d;
}

KAVLOR_SAMPLE("admin-right-group") {
    ModulKaydi::YetkileriTanit();
    auto* d = new TYetkiGurubuEkle;
    d->aGurupAdi->setText(QStringLiteral("Muhasebe"));
    d->AgaciDoldur();
    QTreeWidgetItem* kok = d->YetkiListesi->topLevelItem(0);
    if (kok && kok->childCount() > 1) {
        kok->child(1)->setExpanded(true);
        kok->child(1)->setCheckState(TYetkiGurubuEkle::sErisim, Qt::Checked);
    }
    d->YetkiListesi->setColumnWidth(0, 300);
    return d;
}

KAVLOR_SAMPLE("crash-dialog-sql") {
    auto* d = new Form_HataMesaji::THataMesaji;
    Form_HataMesaji::THataBilgisi h;
    h.Mesaj = QStringLiteral("Dynamic SQL Error\nSQL error code = -204\nTable unknown\nCARI_HAREKET");
    h.Sinif = QStringLiteral("fb::FbError");
    h.SonSQL = QStringLiteral("SELECT KODU, UNVANI, BAKIYE\nFROM CARI_HAREKET\nWHERE\nKODU = :KODU");
    // The dialog as it stands after "Raporu Göster".
    d->HataAta(h);
    d->RaporuGoster();
    return d;
}
