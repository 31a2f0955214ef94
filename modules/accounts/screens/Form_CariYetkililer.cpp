/*
 * Edits one contact person of an account in a modal dialog and converts between the editors and a
 * TCariYetkilisi record. The caller uses YetkiliYaz and Ac(false) for an existing contact or
 * Ac(true) for a new one, then reads Yetkili once Ac returned true. The six text fields are moved
 * in loops over kMetinler, while the bulk message choice is handled separately.
 */
#include "modules/accounts/screens/Form_CariYetkililer.h"

#include "core/lib/Donusumler.h"
#include "ui/framework/MurvaExpressEditors.h"

#include <QFormLayout>

using namespace CariHesapKarti;
using namespace MurvaExpress;

namespace {
// The order must match the alanlar arrays in Yetkili and YetkiliYaz, which pair by index: entry 3,
// aDahiliNo, goes with DAHILI_NO. A new text field needs all three lists and both loop limits of 6
// changed.
const char* const kMetinler[] = {"aAdiSoyadi", "aGorevi",      "aTelefonu",
                                 "aDahiliNo",  "aCepTelefonu", "aEPosta_KH"};
}

TCari_Yetkililer_Sanal::TCari_Yetkililer_Sanal(QWidget* parent)
    : TBazSatirDiyalogu(QStringLiteral("YETKİLİ"), parent) {
    setObjectName(QStringLiteral("Cari_Yetkililer_Sanal"));
    const auto metin = [] {
        auto* e = new TvxTextEdit;
        e->Properties()->MaxLength = 50;
        return e;
    };
    QFormLayout* g = Grup(QStringLiteral("Yetkilinin"));
    Ekle(g, QStringLiteral("aAdiSoyadi"), QStringLiteral("Adı Soyadı"), metin());
    Ekle(g, QStringLiteral("aGorevi"), QStringLiteral("Görevi"), metin());
    QFormLayout* i = Grup(QStringLiteral("İletişim Bilgileri"));
    Ekle(i, QStringLiteral("aTelefonu"), QStringLiteral("Telefonu"), metin());
    Ekle(i, QStringLiteral("aDahiliNo"), QStringLiteral("Dahili No"), metin());
    Ekle(i, QStringLiteral("aCepTelefonu"), QStringLiteral("Cep Telefonu"), metin());
    Ekle(i, QStringLiteral("aEPosta_KH"), QStringLiteral("EPosta Adresi"), metin());
    // The stored numbers run against the usual habit: 0 means yes and 1 means no.
    auto* sms = new TvxImageComboBox;
    sms->Properties()->Add(QStringLiteral("Evet"), Variant(0));
    sms->Properties()->Add(QStringLiteral("Hayır"), Variant(1));
    Ekle(i, QStringLiteral("aTopluSMS"), QStringLiteral("Toplu SMS/Mail Gönderilsinmi ?"), sms);
    resize(380, 320);
}

// A new contact starts with bulk messages on; the choice is set after Temizle, which would
// otherwise empty it again.
bool TCari_Yetkililer_Sanal::Ac(bool Yeni) {
    if (Yeni) {
        Temizle();
        Editor(QStringLiteral("aTopluSMS"))->SetEditValue(Variant(0));
    }
    return Goster();
}

bool TCari_Yetkililer_Sanal::Kontrol() {
    return Zorunlu(QStringLiteral("aAdiSoyadi"), QStringLiteral("Adı Soyadı"));
}

TCariYetkilisi TCari_Yetkililer_Sanal::Yetkili() const {
    TCariYetkilisi y;
    // Pointers into y, so the loop writes straight into the record that is returned.
    QString* alanlar[] = {&y.ADI_SOYADI, &y.GOREVI, &y.TELEFON, &y.DAHILI_NO, &y.CEP_TEL, &y.EPOSTA};
    for (int i = 0; i < 6; ++i)
        *alanlar[i] = Donusumler::VarMetin(Editor(QString::fromLatin1(kMetinler[i]))->EditValue());
    const Variant s = Editor(QStringLiteral("aTopluSMS"))->EditValue();
    // An empty choice is stored as 0, which is "Evet".
    y.TOPLU_SMS_GONDER = s.isNullOrEmpty() ? 0 : s.toInt();
    return y;
}

void TCari_Yetkililer_Sanal::YetkiliYaz(const TCariYetkilisi& y) {
    const QString alanlar[] = {y.ADI_SOYADI, y.GOREVI, y.TELEFON, y.DAHILI_NO, y.CEP_TEL, y.EPOSTA};
    for (int i = 0; i < 6; ++i)
        Editor(QString::fromLatin1(kMetinler[i]))->SetEditValue(Variant(alanlar[i]));
    // The entry whose value is the stored number.
    const int secim = TopluSmsSecimi(QString::number(y.TOPLU_SMS_GONDER));
    // A negative result means that no entry fits the stored number, and the box is then left
    // without a choice.
    Editor(QStringLiteral("aTopluSMS"))->SetEditValue(secim < 0 ? Variant::null() : Variant(secim));
}

TCari_Yetkililer_Sanal* Cari_Yetkililer_SanalOrnegi() {
    static TCari_Yetkililer_Sanal* d = new TCari_Yetkililer_Sanal;
    return d;
}
