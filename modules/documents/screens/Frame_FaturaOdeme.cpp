// The payment tab of the document screen (FaturaEkrani::TOdemeParcasi): the payment form, the bank
// account and the cash box with their amounts, and the payment part of what the save is given.
#include "modules/documents/screens/Frame_Fatura.h"

#include "core/lib/Donusumler.h"
#include "core/lib/ProgramAyarlari.h"
#include "modules/documents/FaturaEkrani.h"
#include "platform/ui/LayoutControl.h"

#include <QTabWidget>

using namespace MurvaExpress;

namespace FaturaEkrani {

namespace {

// Settings 134 KASA_KOD and 135 BANKA_KOD: the default cash box and bank account.
QString VarsayilanKod(uint8_t No) {
    // A missing or closed settings source gives an empty code, so the payment field stays blank
    // instead of the read failing.
    if (!ProgramAyarlari::AyarKaynagi() || !ProgramAyarlari::AyarKaynagi()->Acik()) return {};
    Variant v;
    ProgramAyarlari::AyarDegeriOku(No, v);
    // A stored value of blanks alone comes back empty, the same as no default at all.
    return Donusumler::VarMetin(v).trimmed();
}

// An empty editor counts as zero, so the totals get a usable amount even when nothing was typed.
Currency Tutar(const TvxCurrencyEdit* e) {
    const Variant v = e->EditValue();
    return v.isNullOrEmpty() ? Currency() : v.toCurrency();
}

} // namespace

// Must run before the other methods of this part, since it creates the editors and layout groups
// they use without a check. The signals are connected once both groups exist, because the change
// of payment form touches the editors of both.
void TOdemeParcasi::Kur(TdxLayoutControl* Sekme) {
    auto* kok = Sekme->Items();
    aOdemeSekli =
        SiraliSecenekler({u"Açık Hesap", u"Banka/Kredi Kartı", u"Nakit Olarak", u"Çoklu Ödeme Şekli"});
    kok->CreateItem(QStringLiteral("Ödeme Şekli "), aOdemeSekli);
    aOdemeSekli->setObjectName(QStringLiteral("aOdemeSekli"));
    LYCOKLUODEME = kok->CreateGroup(QString(), ldHorizontal);
    LYCOKLUODEME->SetName(QStringLiteral("LYCOKLUODEME"));
    LYCOKLUODEME->SetShowBorder(false);
    // Builds the bank and the cash group alike and hands the new controls back through the
    // reference parameters. The layout item of the amount is handed back too, so the amount can be
    // hidden while the code beside it stays visible.
    auto kur = [&](const char* GrupAdi, const QString& Baslik, KodGirisi::TvxKodEdit*& Kod, TvxLabel*& Ad,
                   TvxCurrencyEdit*& Miktar, TdxLayoutItem*& MiktarOgesi, const char* OgeAdi) {
        TdxLayoutGroup* g = LYCOKLUODEME->CreateGroup(Baslik);
        g->SetName(QLatin1String(GrupAdi));
        Kod = new KodGirisi::TvxKodEdit;
        Kod->setMinimumWidth(120);
        Ad = new TvxLabel;
        Miktar = new TvxCurrencyEdit;
        Miktar->Properties()->DisplayFormat = QStringLiteral(",0.00;-,0.00");
        Miktar->setMinimumWidth(110);
        g->CreateItem(QStringLiteral("Kodu "), Kod);
        g->CreateItem(QStringLiteral("Adı "), Ad);
        MiktarOgesi = g->CreateItem(QStringLiteral("Tutar "), Miktar);
        MiktarOgesi->SetName(QLatin1String(OgeAdi));
        return g;
    };
    lyBankaGrup = kur("lyBankaGrup", QStringLiteral("Banka / Kredi Kartı"), aBankaKodu, aBankaAdi,
                      aBankaTutar, LBANKATUTAR, "LBANKATUTAR");
    lyKasaGrup =
        kur("lyKasaGrup", QStringLiteral("Kasa"), aKasaKodu, aKasaAdi, aKasaTutar, LKASATUTAR, "LKASATUTAR");
    aBankaKodu->setObjectName(QStringLiteral("aBankaKodu"));
    aKasaKodu->setObjectName(QStringLiteral("aKasaKodu"));
    aBankaTutar->setObjectName(QStringLiteral("aBankaTutar"));
    aKasaTutar->setObjectName(QStringLiteral("aKasaTutar"));

    aBankaKodu->OnExit = [this](KodGirisi::TvxKodEdit*) { aBankaKoduExit(); };
    aKasaKodu->OnExit = [this](KodGirisi::TvxKodEdit*) { aKasaKoduExit(); };
    aBankaKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        aBankaKoduPropertiesButtonClick();
    };
    aKasaKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        aKasaKoduPropertiesButtonClick();
    };
    QObject::connect(aOdemeSekli, &TcxCustomEdit::editValueChanged, &f,
                     [this] { aOdemeSekliPropertiesChange(); });
    QObject::connect(aKasaTutar, &TcxCustomEdit::editValueChanged, &f,
                     [this] { aKasaTutarPropertiesChange(); });
    QObject::connect(aBankaTutar, &TcxCustomEdit::editValueChanged, &f,
                     [this] { aBankaTutarPropertiesChange(); });
    // Nothing has changed yet, so the handler is called by hand to bring the groups' visibility
    // into line with the starting choice.
    aOdemeSekliPropertiesChange();
}

// Brings codes, amounts and visible groups into line with the chosen form, then passes the amounts
// to the totals. Both the user's choice and Oku lead here.
void TOdemeParcasi::aOdemeSekliPropertiesChange() {
    const int sekil = aOdemeSekli->ItemIndex();
    // The earlier state is kept and put back rather than cleared, because Oku calls this with the
    // flag already set and still needs it afterwards.
    const bool eski = f.fHesaplaniyor;
    f.fHesaplaniyor = true; // the amounts below are set as a whole; the totals follow once
    switch (sekil) {
    case osBanka:
        // The default goes into an empty field only, so a code already entered survives a change
        // from bank to multiple payment. The code of the side not in use is cleared.
        if (aBankaKodu->EditText().trimmed().isEmpty()) aBankaKodu->SetEditText(VarsayilanKod(135));
        aKasaKodu->SetEditValue(Variant::null());
        aKasaAdi->SetCaption(QString());
        break;
    case osNakit:
        if (aKasaKodu->EditText().trimmed().isEmpty()) aKasaKodu->SetEditText(VarsayilanKod(134));
        aBankaKodu->SetEditValue(Variant::null());
        aBankaAdi->SetCaption(QString());
        break;
    case osCoklu:
        if (aKasaKodu->EditText().trimmed().isEmpty()) aKasaKodu->SetEditText(VarsayilanKod(134));
        if (aBankaKodu->EditText().trimmed().isEmpty()) aBankaKodu->SetEditText(VarsayilanKod(135));
        break;
    default: // open account
        aKasaKodu->SetEditValue(Variant::null());
        aBankaKodu->SetEditValue(Variant::null());
        aKasaAdi->SetCaption(QString());
        aBankaAdi->SetCaption(QString());
        break;
    }
    // A single payment covers the whole document; only the multiple form keeps typed amounts.
    if (sekil != osCoklu) {
        // With 250 in cash and 100 at the bank under the multiple form, a change to cash sets both
        // editors to 0, and those zeros reach the totals below.
        aKasaTutar->SetEditValue(Currency());
        aBankaTutar->SetEditValue(Currency());
    }
    f.fHesaplaniyor = eski;
    // A single payment shows its group with the code alone; the amount fields appear for the
    // multiple form. With no form chosen the whole block is hidden.
    lyBankaGrup->SetVisible(sekil == osBanka || sekil == osCoklu);
    lyKasaGrup->SetVisible(sekil == osNakit || sekil == osCoklu);
    LBANKATUTAR->SetVisible(sekil == osCoklu);
    LKASATUTAR->SetVisible(sekil == osCoklu);
    LYCOKLUODEME->SetVisible(sekil >= osBanka && sekil <= osCoklu);
    // The codes just set show their names (only these two: the account field's exit would start
    // over the document's currencies).
    if (sekil >= osBanka && sekil <= osCoklu && !eski && !f.EskiKayitAciliyor) {
        aKasaKoduExit();
        aBankaKoduExit();
    }
    OdemeTutarlariniAl();
}

// Also called by the change of payment form, where the code may just have been cleared; then the
// name and the record are emptied without a check.
void TOdemeParcasi::aKasaKoduExit() {
    if (aKasaKodu->EditText().trimmed().isEmpty()) {
        aKasaAdi->SetCaption(QString());
        KasaKaydi = {};
        return;
    }
    KodGirisi::KasaKoduKontrolEt(aKasaKodu, aKasaAdi, KasaKaydi);
    // Reset before the read, so no field of the previous cash box can remain in the record.
    KasaKaydi = {};
    Kitaplik::KasaKaydiOku(aKasaKodu->EditText().trimmed(), 0, KasaKaydi);
}

void TOdemeParcasi::aKasaKoduPropertiesButtonClick() {
    KodGirisi::KasaKoduListedenSec(aKasaKodu, aKasaAdi, KasaKaydi);
    // The record is read again from whatever code the list left in the field, which keeps
    // KasaKaydi in step with the editor.
    KasaKaydi = {};
    Kitaplik::KasaKaydiOku(aKasaKodu->EditText().trimmed(), 0, KasaKaydi);
}

// The bank counterpart of aKasaKoduExit, with the same order: check, reset, read.
void TOdemeParcasi::aBankaKoduExit() {
    if (aBankaKodu->EditText().trimmed().isEmpty()) {
        aBankaAdi->SetCaption(QString());
        BankaKaydi = {};
        return;
    }
    KodGirisi::BankaKoduKontrolEt(aBankaKodu, aBankaAdi, BankaKaydi);
    BankaKaydi = {};
    Kitaplik::BankaKaydiOku(aBankaKodu->EditText().trimmed(), 0, BankaKaydi);
}

void TOdemeParcasi::aBankaKoduPropertiesButtonClick() {
    KodGirisi::BankaKoduListedenSec(aBankaKodu, aBankaAdi, BankaKaydi);
    BankaKaydi = {};
    Kitaplik::BankaKaydiOku(aBankaKodu->EditText().trimmed(), 0, BankaKaydi);
}

void TOdemeParcasi::aKasaTutarPropertiesChange() {
    // While the flag is set the program itself is writing the amounts, and a recalculation now
    // could see one new and one old amount.
    if (!f.fHesaplaniyor) OdemeTutarlariniAl();
}

void TOdemeParcasi::aBankaTutarPropertiesChange() {
    if (!f.fHesaplaniyor) OdemeTutarlariniAl();
}

// Both amounts go in before the recalculation, and the display comes last because it shows the
// recalculated result.
void TOdemeParcasi::OdemeTutarlariniAl() {
    f.Hesap.aKasaTutar = Tutar(aKasaTutar);
    f.Hesap.aBankaTutar = Tutar(aBankaTutar);
    f.Hesap.AltToplamlariHesapla();
    f.AltToplamlariGoster();
}

// With the payment tab absent or hidden, the document gets open account and its codes and amounts
// are left untouched.
void TOdemeParcasi::Yaz(TFaturaEkrani& b) const {
    const bool sekme =
        f.TabOdeme && f.AltGirisSekmeleri->isTabVisible(f.AltGirisSekmeleri->indexOf(f.TabOdeme));
    b.aOdemeSekli = sekme ? aOdemeSekli->ItemIndex() : osAcikHesap;
    // The tab's codes and amounts, when the kind shows it; an unchosen form stays unchosen for
    // validation to ask for.
    if (b.aOdemeSekli != osAcikHesap || sekme) {
        // Doldur turns an unchosen form into open account, so the index is saved around the call.
        // An index of -1 becomes osAcikHesap inside Doldur and is -1 again afterwards.
        const int sekil = b.aOdemeSekli;
        Doldur(b);
        b.aOdemeSekli = sekil;
    }
}

// Unlike Yaz, this does not look at whether the tab is visible and reports an unchosen form as
// open account.
void TOdemeParcasi::Doldur(TFaturaEkrani& Belge) const {
    Belge.aOdemeSekli = aOdemeSekli->ItemIndex() < 0 ? osAcikHesap : aOdemeSekli->ItemIndex();
    Belge.aBankaKodu = aBankaKodu->EditText().trimmed();
    Belge.aKasaKodu = aKasaKodu->EditText().trimmed();
    Belge.OdemeSekliniKontrolEt = f.OdemeSekliniKontrolEt;
    // The amounts as the editors hold them; the totals' local, document and report amounts follow.
    Belge.Hesap.aKasaTutar = Tutar(aKasaTutar);
    Belge.Hesap.aBankaTutar = Tutar(aBankaTutar);
    Belge.Hesap.AltToplamlariHesapla();
}

// The payment form is not set here: aOdemeSekli must already hold the document's form when this is
// called.
void TOdemeParcasi::Oku(const TFaturaEkrani& b) {
    const bool eski = f.fHesaplaniyor;
    f.fHesaplaniyor = true;
    // The codes go in before the form is applied, so a stored code is not replaced by the default
    // one.
    aBankaKodu->SetEditText(b.aBankaKodu);
    aKasaKodu->SetEditText(b.aKasaKodu);
    aOdemeSekliPropertiesChange();
    // The amounts must follow the form's handler, which sets both to zero for every form but the
    // multiple one.
    aKasaTutar->SetEditValue(b.Hesap.aKasaTutar);
    aBankaTutar->SetEditValue(b.Hesap.aBankaTutar);
    f.fHesaplaniyor = eski;
    KasaKaydi = {};
    BankaKaydi = {};
    if (!b.aKasaKodu.isEmpty()) Kitaplik::KasaKaydiOku(b.aKasaKodu, 0, KasaKaydi);
    if (!b.aBankaKodu.isEmpty()) Kitaplik::BankaKaydiOku(b.aBankaKodu, 0, BankaKaydi);
    // A document without a code leaves the record empty, and so the name as well.
    aKasaAdi->SetCaption(KasaKaydi.Adi);
    aBankaAdi->SetCaption(BankaKaydi.Adi);
    // The change handlers were held back by the flag, so the amounts are copied over here, without
    // a new calculation of the totals.
    f.Hesap.aKasaTutar = Tutar(aKasaTutar);
    f.Hesap.aBankaTutar = Tutar(aBankaTutar);
}

} // namespace FaturaEkrani
