// The payment tab of the document screen: the payment form, the bank account and the cash box with
// their amounts, and the payment part of what the save is given.
#include "modules/documents/screens/Frame_Fatura.h"

#include "core/lib/Donusumler.h"
#include "core/lib/ProgramAyarlari.h"
#include "modules/documents/FaturaEkrani.h"
#include "platform/ui/LayoutControl.h"

using namespace MurvaExpress;
using namespace FaturaEkrani;

namespace {

// Settings 134 KASA_KOD and 135 BANKA_KOD: the default cash box and bank account.
QString VarsayilanKod(uint8_t No) {
    if (!ProgramAyarlari::AyarKaynagi() || !ProgramAyarlari::AyarKaynagi()->Acik()) return {};
    Variant v;
    ProgramAyarlari::AyarDegeriOku(No, v);
    return Donusumler::VarMetin(v).trimmed();
}

Currency Tutar(const TvxCurrencyEdit* e) {
    const Variant v = e->EditValue();
    return v.isNullOrEmpty() ? Currency() : v.toCurrency();
}

} // namespace

void TFatura::OdemeSekmesiniKur(TdxLayoutControl* Sekme) {
    auto* kok = Sekme->Items();
    aOdemeSekli->setObjectName(QStringLiteral("aOdemeSekli"));
    LYCOKLUODEME = kok->CreateGroup(QString(), ldHorizontal);
    LYCOKLUODEME->SetName(QStringLiteral("LYCOKLUODEME"));
    LYCOKLUODEME->SetShowBorder(false);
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
    connect(aOdemeSekli, &TcxCustomEdit::editValueChanged, this, [this] { aOdemeSekliPropertiesChange(); });
    connect(aKasaTutar, &TcxCustomEdit::editValueChanged, this, [this] { aKasaTutarPropertiesChange(); });
    connect(aBankaTutar, &TcxCustomEdit::editValueChanged, this, [this] { aBankaTutarPropertiesChange(); });
    aOdemeSekliPropertiesChange();
}

void TFatura::aOdemeSekliPropertiesChange() {
    const int sekil = aOdemeSekli->ItemIndex();
    const bool eski = fHesaplaniyor;
    fHesaplaniyor = true; // the amounts below are set as a whole; the totals follow once
    switch (sekil) {
    case osBanka:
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
        aKasaTutar->SetEditValue(Currency());
        aBankaTutar->SetEditValue(Currency());
    }
    fHesaplaniyor = eski;
    lyBankaGrup->SetVisible(sekil == osBanka || sekil == osCoklu);
    lyKasaGrup->SetVisible(sekil == osNakit || sekil == osCoklu);
    LBANKATUTAR->SetVisible(sekil == osCoklu);
    LKASATUTAR->SetVisible(sekil == osCoklu);
    LYCOKLUODEME->SetVisible(sekil >= osBanka && sekil <= osCoklu);
    // The codes just set show their names (only these two: the account field's exit would start
    // over the document's currencies).
    if (sekil >= osBanka && sekil <= osCoklu && !eski && !EskiKayitAciliyor) {
        aKasaKoduExit();
        aBankaKoduExit();
    }
    OdemeTutarlariniAl();
}

void TFatura::aKasaKoduExit() {
    if (aKasaKodu->EditText().trimmed().isEmpty()) {
        aKasaAdi->SetCaption(QString());
        KasaKaydi = {};
        return;
    }
    KodGirisi::KasaKoduKontrolEt(aKasaKodu, aKasaAdi, KasaKaydi);
    KasaKaydi = {};
    Kitaplik::KasaKaydiOku(aKasaKodu->EditText().trimmed(), 0, KasaKaydi);
}

void TFatura::aKasaKoduPropertiesButtonClick() {
    KodGirisi::KasaKoduListedenSec(aKasaKodu, aKasaAdi, KasaKaydi);
    KasaKaydi = {};
    Kitaplik::KasaKaydiOku(aKasaKodu->EditText().trimmed(), 0, KasaKaydi);
}

void TFatura::aBankaKoduExit() {
    if (aBankaKodu->EditText().trimmed().isEmpty()) {
        aBankaAdi->SetCaption(QString());
        BankaKaydi = {};
        return;
    }
    KodGirisi::BankaKoduKontrolEt(aBankaKodu, aBankaAdi, BankaKaydi);
    BankaKaydi = {};
    Kitaplik::BankaKaydiOku(aBankaKodu->EditText().trimmed(), 0, BankaKaydi);
}

void TFatura::aBankaKoduPropertiesButtonClick() {
    KodGirisi::BankaKoduListedenSec(aBankaKodu, aBankaAdi, BankaKaydi);
    BankaKaydi = {};
    Kitaplik::BankaKaydiOku(aBankaKodu->EditText().trimmed(), 0, BankaKaydi);
}

void TFatura::aKasaTutarPropertiesChange() {
    if (!fHesaplaniyor) OdemeTutarlariniAl();
}

void TFatura::aBankaTutarPropertiesChange() {
    if (!fHesaplaniyor) OdemeTutarlariniAl();
}

void TFatura::OdemeTutarlariniAl() {
    Hesap.aKasaTutar = Tutar(aKasaTutar);
    Hesap.aBankaTutar = Tutar(aBankaTutar);
    Hesap.AltToplamlariHesapla();
    AltToplamlariGoster();
}

void TFatura::OdemeBilgileriniDoldur(TFaturaEkrani& Belge) const {
    OdemeParcasi.Doldur(Belge);
}

void TFatura::OdemeBilgileriniOku(const TFaturaEkrani& Belge) {
    OdemeParcasi.Oku(Belge);
}
