// Sample windows of the settings screen (without a database: the editors show their empty values).
#include "Samples.h"

#include "app/Form_Ayarlar.h"

#include <QComboBox>
#include <QDoubleSpinBox>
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
