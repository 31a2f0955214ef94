/*
 * Builds the agenda entry dialog and moves one entry into its editors and back. Ac runs the whole
 * path: Doldur fills the editors, Goster shows the dialog, and Kayit reads the result after
 * confirmation. fKayit holds the entry as it was loaded, so whatever has no editor, or was left
 * without a choice, comes back unchanged. The option lists link texts to values, so reading
 * depends on the same lists that filled the boxes.
 */
#include "modules/service/screens/Form_AjandaOlay.h"

#include "platform/ui/EditBase.h"
#include "platform/ui/Editors.h"

#include <QFormLayout>
#include <algorithm>

using namespace AjandaKayitlari;

namespace {

TcxDateEdit* ZamanEditoru(QWidget* parent) {
    auto* e = new TcxDateEdit(parent);
    e->Properties()->Kind = ckDateTime;
    e->Properties()->DisplayFormat = QStringLiteral("dd.mm.yyyy hh:nn");
    return e;
}

} // namespace

TAjandaOlay_Sanal::TAjandaOlay_Sanal(QWidget* parent)
    : TBazSatirDiyalogu(QStringLiteral("AJANDA KAYDI"), parent, {QStringLiteral("&Tamam")}) {
    setObjectName(QStringLiteral("AjandaOlay_Sanal"));
    QFormLayout* f = Grup(QStringLiteral("Kayıt Bilgileri"));
    // The name given to Ekle is the one Kontrol later passes to Zorunlu, so the two must be
    // changed together.
    aKonu = new TcxTextEdit(this);
    aKonu->Properties()->MaxLength = 200;
    Ekle(f, QStringLiteral("aKonu"), QStringLiteral("Konu :"), aKonu);
    aYer = new TcxTextEdit(this);
    aYer->Properties()->MaxLength = 200;
    Ekle(f, QStringLiteral("aYer"), QStringLiteral("Yer :"), aYer);
    aKaynak = new TcxComboBox(this);
    aKaynak->Properties()->DropDownListStyle = lsEditList;
    Ekle(f, QStringLiteral("aKaynak"), QStringLiteral("Kaynak :"), aKaynak);
    aBaslangic = ZamanEditoru(this);
    Ekle(f, QStringLiteral("aBaslangic"), QStringLiteral("Başlangıç :"), aBaslangic);
    aBitis = ZamanEditoru(this);
    Ekle(f, QStringLiteral("aBitis"), QStringLiteral("Bitiş :"), aBitis);
    aHatirlatma = new TcxComboBox(this);
    aHatirlatma->Properties()->Items = HatirlatmaSecenekleri();
    aHatirlatma->Properties()->DropDownListStyle = lsFixedList;
    Ekle(f, QStringLiteral("aHatirlatma"), QStringLiteral("Hatırlat :"), aHatirlatma);
    aTekrar = new TcxComboBox(this);
    // The position of a text in this list is the numeric value of its TTekrarTuru; reordering the
    // list would change the meaning of the choice.
    aTekrar->Properties()->Items = TekrarSecenekleri();
    aTekrar->Properties()->DropDownListStyle = lsFixedList;
    Ekle(f, QStringLiteral("aTekrar"), QStringLiteral("Tekrar :"), aTekrar);
    aTekrarSayisi = new TcxSpinEdit(this);
    aTekrarSayisi->Properties()->MinValue = 0;
    aTekrarSayisi->Properties()->MaxValue = 5000;
    Ekle(f, QStringLiteral("aTekrarSayisi"), QStringLiteral("Tekrar Sayısı :"), aTekrarSayisi);
    aGizli = new TcxCheckBox(this);
    aGizli->Properties()->Caption = QStringLiteral("Yalnız ben göreyim");
    Ekle(f, QStringLiteral("aGizli"), QStringLiteral("Gizli :"), aGizli);
    aMesaj = new TcxMemo(this);
    Ekle(Grup(QStringLiteral("Notlar")), QStringLiteral("aMesaj"), QString(), aMesaj);
    resize(460, 480);
}

void TAjandaOlay_Sanal::Doldur(const TAjandaKaydi& Kayit) {
    // Must be kept before editing, since Kayit builds its result on this copy.
    fKayit = Kayit;
    aKonu->SetEditValue(Variant(Kayit.Baslik));
    aYer->SetEditValue(Variant(Kayit.Yer));
    aBaslangic->SetDate(Kayit.Baslangic);
    aBitis->SetDate(Kayit.Bitis);
    // A lead time without a choice of its own stays as it is while the choice is left alone.
    const QString metin =
        Kayit.Hatirlatir() ? HatirlatmaMetni(Kayit.HatirlatmaDakikasi) : QStringLiteral("Kapalı");
    // Null marks a reminder time that the list has no text for; Kayit then leaves both the flag
    // and the minutes alone.
    aHatirlatma->SetEditValue(metin.isEmpty() ? Variant::null() : Variant(metin));
    aKaynak->SetEditValue(Variant(Kayit.Kaynak));
    aTekrar->SetEditValue(Variant(TekrarSecenekleri().value(int(Kayit.Tekrar.Tur))));
    aTekrarSayisi->SetEditValue(Variant(Kayit.Tekrar.Sayi));
    // Entries that belong to a series get the recurrence boxes disabled, and Kayit takes that
    // state as "no pattern".
    const bool tekrarli = Kayit.Tur != otDegisenTekrar && Kayit.Tur != otTekrar;
    aTekrar->setEnabled(tekrarli);
    aTekrarSayisi->setEnabled(tekrarli);
    aGizli->SetChecked(Kayit.Gizli);
    aMesaj->SetLines(Kayit.Mesaj.split(QStringLiteral("\r\n")));
}

TAjandaKaydi TAjandaOlay_Sanal::Kayit() const {
    TAjandaKaydi k = fKayit;
    k.Baslik = aKonu->EditValue().toString().trimmed();
    k.Yer = aYer->EditValue().toString().trimmed();
    k.Baslangic = aBaslangic->Date();
    // An empty finish becomes the start, which is why Kontrol does not demand one.
    k.Bitis = aBitis->Date().isEmpty() ? k.Baslangic : aBitis->Date();
    const Variant h = aHatirlatma->EditValue();
    if (!h.isNull()) {
        const QString metin = h.toString();
        if (metin == QLatin1String("Kapalı")) {
            // Just the flag is cleared; the stored minutes remain in the entry.
            k.Secenekler &= ~SecenekHatirlatma;
        } else {
            k.Secenekler |= SecenekHatirlatma;
            k.HatirlatmaDakikasi = HatirlatmaDakikasi(metin);
        }
    }
    k.Kaynak = aKaynak->EditValue().toString().trimmed();
    // The choice sets the kind; the interval and the end date of a stored pattern stay.
    const int tur = TekrarSecenekleri().indexOf(aTekrar->EditValue().toString());
    // Both the first text and one not found (-1) mean no recurrence.
    k.Tekrar.Tur = tur > 0 ? TTekrarTuru(tur) : ttYok;
    const Variant sayi = aTekrarSayisi->EditValue();
    k.Tekrar.Sayi = sayi.isNullOrEmpty() ? 0 : std::max(0, sayi.toInt());
    // Has to come after the kind is read. It resets the whole pattern, so the interval and end
    // date go too.
    if (k.Tekrar.Tur == ttYok || !aTekrar->isEnabled()) k.Tekrar = TTekrar();
    k.Gizli = aGizli->Checked();
    // Joins with the same line break that Doldur splits at, so untouched notes keep their breaks.
    k.Mesaj = aMesaj->Lines().join(QStringLiteral("\r\n"));
    return k;
}

void TAjandaOlay_Sanal::SetKaynaklar(const QStringList& Kaynaklar) {
    aKaynak->Properties()->Items = Kaynaklar;
}

bool TAjandaOlay_Sanal::Kontrol() {
    // The second check runs only when the first has passed, so a single missing field is dealt
    // with at a time.
    return Zorunlu(QStringLiteral("aKonu"), QStringLiteral("Konu")) &&
           Zorunlu(QStringLiteral("aBaslangic"), QStringLiteral("Başlangıç"));
}

bool TAjandaOlay_Sanal::Ac(TAjandaKaydi& Kayit) {
    Doldur(Kayit);
    aKonu->setFocus();
    if (!Goster()) return false;
    // The parameter hides the method of the same name, hence this->. The caller's entry is written
    // only here, so cancelling leaves it untouched.
    Kayit = this->Kayit();
    return true;
}
