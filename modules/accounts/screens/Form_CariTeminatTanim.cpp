/*
 * Edits one guarantee in a modal dialog and converts between its editors and a TCariTeminati
 * record. To edit an existing one the caller calls TeminatYaz, then Ac(false), and reads Teminat
 * once Ac returned true; for a new one Ac(true) empties the editors first. Nothing is stored here,
 * so keeping the record is up to the caller. The editors are tied to the fields by their object
 * names alone, so a renamed editor must be changed in the constructor, Kontrol, Teminat and
 * TeminatYaz together.
 */
#include "modules/accounts/screens/Form_CariTeminatTanim.h"

#include "core/lib/Donusumler.h"
#include "modules/common/HucreDegeri.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/VxDateEdit.h"

#include <QFormLayout>

using namespace CariHesapKarti;
using namespace MurvaExpress;

namespace {

// An empty editor gives a default TDateTime, so optional dates can be read without a test at each
// call.
TDateTime Tarih(TcxCustomEdit* e) {
    const Variant v = e->EditValue();
    return v.isNullOrEmpty() ? TDateTime() : v.toDateTime();
}
// Turns the system's date format off so that the fixed day/month/year format applies on every
// machine.
TcxCustomEdit* TarihEditoru() {
    auto* e = new TvxDateEdit;
    e->Properties()->SistemBiciminiKullan = false;
    e->Properties()->DisplayFormat = QStringLiteral("dd/MM/yyyy");
    return e;
}

} // namespace

TCari_TeminatTanim_Sanal::TCari_TeminatTanim_Sanal(QWidget* parent)
    : TBazSatirDiyalogu(QStringLiteral("TEMİNAT DETAYLARI"), parent) {
    setObjectName(QStringLiteral("Cari_TeminatTanim_Sanal"));
    QFormLayout* g = Grup(QString());
    auto* tip = new TvxImageComboBox;
    // The number is what the record stores in ISLEM_TIPI: 0 for a guarantee taken, 1 for one
    // given.
    tip->Properties()->Add(QStringLiteral("ALINAN TEMİNAT"), Variant(0));
    tip->Properties()->Add(QStringLiteral("VERİLEN TEMİNAT"), Variant(1));
    Ekle(g, QStringLiteral("aIslemTipi"), QStringLiteral("İşlem Tipi"), tip);
    auto* tur = new TvxImageComboBox;
    // Here the text is also the stored value, so rewording an entry stops it from matching rows
    // saved with the old text. The status list below works the same way.
    for (const char16_t* t : TeminatTurleri)
        tur->Properties()->Add(QString::fromUtf16(t), Variant(QString::fromUtf16(t)));
    Ekle(g, QStringLiteral("aTeminatTuru"), QStringLiteral("Teminat Türü :"), tur);
    auto* belge = new TvxTextEdit;
    belge->Properties()->MaxLength = 10;
    Ekle(g, QStringLiteral("aBelgeNo"), QStringLiteral("Belge No:"), belge);
    auto* tutar = new TvxCurrencyEdit;
    // The part after the semicolon formats negative amounts, so they keep the grouping and two
    // decimals and get a leading minus.
    tutar->Properties()->DisplayFormat = QStringLiteral(",0.00;-,0.00");
    Ekle(g, QStringLiteral("aTeminatTutari"), QStringLiteral("Teminat Tutarı :"), tutar);
    auto* durum = new TvxImageComboBox;
    // These are narrow strings with Turkish letters, so they must be read as UTF-8; fromLatin1
    // would garble "İade Edildi".
    for (const char* d : {"Teminatta", "Nakde Çevrildi", "İade Edildi"})
        durum->Properties()->Add(QString::fromUtf8(d), Variant(QString::fromUtf8(d)));
    Ekle(g, QStringLiteral("aSonDurum"), QStringLiteral("Son Durumu :"), durum);
    Ekle(g, QStringLiteral("aIslemTarihi"), QStringLiteral("Alındığı Tarih "), TarihEditoru());
    Ekle(g, QStringLiteral("aVadesi"), QStringLiteral("Vade Tarihi"), TarihEditoru());
    Ekle(g, QStringLiteral("aSonIslemTarihi"), QStringLiteral("Son İşlem Tarihi"), TarihEditoru());
    Ekle(g, QStringLiteral("aAciklamalar"), QStringLiteral("Açıklamalar"), new TvxMemo);
    resize(420, 420);
}

// With Yeni false the editors stay as they are, so TeminatYaz must come first, or the shared
// dialog shows the guarantee edited before.
bool TCari_TeminatTanim_Sanal::Ac(bool Yeni) {
    if (Yeni) Temizle();
    return Goster();
}

// The type, kind and date taken are required, and the chain stops at the first one that fails.
// Amount, document number, due date and status may stay empty.
bool TCari_TeminatTanim_Sanal::Kontrol() {
    return Zorunlu(QStringLiteral("aIslemTipi"), QStringLiteral("İşlem Tipi")) &&
           Zorunlu(QStringLiteral("aTeminatTuru"), QStringLiteral("Teminat Türü")) &&
           Zorunlu(QStringLiteral("aIslemTarihi"), QStringLiteral("İşlem Tarihi"));
}

// Builds a fresh record from the editors. Any field without an editor here comes back at its
// default, so a caller changing a stored row must carry such values over itself.
TCariTeminati TCari_TeminatTanim_Sanal::Teminat() const {
    TCariTeminati t;
    const Variant tip = Editor(QStringLiteral("aIslemTipi"))->EditValue();
    // An empty choice reads as 0, the same number as a guarantee taken; Kontrol requires the
    // field, so this matters when the record is read without that check.
    t.ISLEM_TIPI = tip.isNullOrEmpty() ? 0 : tip.toInt();
    t.TEMINAT_TURU = Donusumler::VarMetin(Editor(QStringLiteral("aTeminatTuru"))->EditValue());
    t.BELGE_NO = Donusumler::VarMetin(Editor(QStringLiteral("aBelgeNo"))->EditValue());
    const Variant tutar = Editor(QStringLiteral("aTeminatTutari"))->EditValue();
    t.TEMINAT_TUTARI = tutar.isNullOrEmpty() ? Currency() : tutar.toCurrency();
    t.ALIS_TARIHI = Tarih(Editor(QStringLiteral("aIslemTarihi")));
    t.VADE_TARIHI = Tarih(Editor(QStringLiteral("aVadesi")));
    t.DURUM = Donusumler::VarMetin(Editor(QStringLiteral("aSonDurum"))->EditValue());
    t.ACIKLAMALAR = Donusumler::VarMetin(Editor(QStringLiteral("aAciklamalar"))->EditValue());
    t.SONISLEMTARIHI = Tarih(Editor(QStringLiteral("aSonIslemTarihi")));
    return t;
}

// The reverse of Teminat, and the two must cover the same pairs. Some names differ: aIslemTarihi
// holds ALIS_TARIHI and aSonDurum holds DURUM.
void TCari_TeminatTanim_Sanal::TeminatYaz(const TCariTeminati& t) {
    Editor(QStringLiteral("aIslemTipi"))->SetEditValue(Variant(t.ISLEM_TIPI));
    Editor(QStringLiteral("aTeminatTuru"))->SetEditValue(Variant(t.TEMINAT_TURU));
    Editor(QStringLiteral("aBelgeNo"))->SetEditValue(Variant(t.BELGE_NO));
    Editor(QStringLiteral("aTeminatTutari"))->SetEditValue(Variant(t.TEMINAT_TUTARI));
    Editor(QStringLiteral("aIslemTarihi"))->SetEditValue(HucreDegeri::Tarih(t.ALIS_TARIHI));
    Editor(QStringLiteral("aVadesi"))->SetEditValue(HucreDegeri::Tarih(t.VADE_TARIHI));
    Editor(QStringLiteral("aSonDurum"))->SetEditValue(Variant(t.DURUM));
    Editor(QStringLiteral("aAciklamalar"))->SetEditValue(Variant(t.ACIKLAMALAR));
    Editor(QStringLiteral("aSonIslemTarihi"))->SetEditValue(HucreDegeri::Tarih(t.SONISLEMTARIHI));
}

// One dialog shared by all callers of this function, so the editors keep their last contents
// between openings.
TCari_TeminatTanim_Sanal* Cari_TeminatTanim_SanalOrnegi() {
    static TCari_TeminatTanim_Sanal* d = new TCari_TeminatTanim_Sanal;
    return d;
}
