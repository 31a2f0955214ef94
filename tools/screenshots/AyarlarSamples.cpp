// Sample windows of the settings screen (without a database: the editors show their empty values),
// the software update and the layout name dialog.
#include "Samples.h"

#include "app/Form_Ayarlar.h"
#include "app/Form_TabloTasariminiKaydet.h"
#include "app/start/VersiyonKontrolUnit.h"
#include "modules/tools/screens/Form_YazilimGuncelleme.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeWidget>

KAVLOR_SAMPLE("settings-general") {
    auto* a = new TAyarlar_Sanal(TAyarlarOrtami{});
    a->AyarlariYukle();
    a->Sayfa()->setCurrentWidget(a->tsGenel());
    a->EditorDegeriAyarla(QStringLiteral("KDV_ORANI"), Variant(Currency::fromDouble(20)));
    a->EditorDegeriAyarla(QStringLiteral("YILLIK_FAIZ"), Variant(Currency::fromDouble(7)));
    a->EditorDegeriAyarla(QStringLiteral("KASA_KOD"), Variant(QStringLiteral("00")));
    a->EditorDegeriAyarla(QStringLiteral("ENOTERSIFRE"), Variant(QStringLiteral("korunmuş")));
    a->EditorDegeriAyarla(QStringLiteral("LISTEMAKSIMUMKAYIT"), Variant(2000));
    a->resize(980, 720);
    return a;
}

KAVLOR_SAMPLE("settings-account-codes") {
    auto* a = new TAyarlar_Sanal(TAyarlarOrtami{});
    a->AyarlariYukle();
    a->Sayfa()->setCurrentWidget(a->tsEntegrasyon());
    a->HesapKoduSatiri(QStringLiteral("HK_CARI_ALICI"))->setText(1, QStringLiteral("120 @G @K"));
    a->HesapKoduSatiri(QStringLiteral("HK_STOK_ALIS"))->setText(1, QStringLiteral("153 @K"));
    a->resize(980, 720);
    return a;
}

KAVLOR_SAMPLE("settings-theme") {
    auto* a = new TAyarlar_Sanal(TAyarlarOrtami{});
    a->AyarlariYukle();
    a->Sayfa()->setCurrentWidget(a->tsTema());
    a->resize(980, 560);
    return a;
}

KAVLOR_SAMPLE("settings-esignature") {
    TAyarlarOrtami o;
    o.SertifikaKlasoru = QStringLiteral("/nonexistent"); // an empty store: no certificate of the user's
    auto* a = new TAyarlar_Sanal(o);
    a->AyarlariYukle();
    a->Sayfa()->setCurrentWidget(a->tsEImza());
    a->cbSertifikaKaynagi()->setCurrentIndex(1);
    a->resize(980, 560);
    return a;
}

KAVLOR_SAMPLE("software-update") {
    using namespace VersiyonKontrolUnit;
    TSonDegisiklikListesi& l = SonDegisiklikListesi();
    if (l.Count() == 0) {
        l.Add() = {QStringLiteral("3.2.1"),
                   TDateTime::fromQDate(QDate(2026, 12, 1)),
                   {QStringLiteral("Tüm işlemler listesinde iptal geri alma"),
                    QStringLiteral("E-imza sertifika listesi")}};
        l.Add() = {QStringLiteral("3.2.0"),
                   TDateTime::fromQDate(QDate(2026, 11, 2)),
                   {QStringLiteral("Hesap transferi")}};
    }
    auto* d = new TYazilimGuncelleme_Sanal(TGuncellemeAyarlari{});
    d->resize(640, 520);
    return d;
}

KAVLOR_SAMPLE("layout-name") {
    auto* d = new TTabloTasariminiKaydet_Sanal;
    d->aTasarimAdi->setText(QStringLiteral("Aylık Özet"));
    d->resize(360, 120);
    return d;
}
