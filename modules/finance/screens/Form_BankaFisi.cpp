/*
 * Builds a quick-entry dialog for bank transactions, where the chosen transaction type decides
 * which account rows show and which bank account is locked. Leaving a code editor or picking from
 * a list ends in KodCikisi, which refreshes the account record behind that editor; those records
 * feed the automatic description, the due date and the exchange rate. Amounts, rates and dates
 * recalculate one another through change handlers, and fHesaplaniyor keeps a handler from
 * answering another one's writes. Saving collects the editors into a TFisGirdisi, checks it, turns
 * it into a document and stores it, then blanks the form for the next entry. IslemYapilanBanka has
 * to hold the worked-on account's code before the form is prepared, since each type selection
 * copies it into the locked editor.
 */
#include "modules/finance/screens/Form_BankaFisi.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/lib/ui/KitaplikUyarilar.h"
#include "modules/common/DovizKurlari.h"
#include "platform/ui/Editors.h"
#include "ui/framework/EkranYardimcilari.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/VxDateEdit.h"
#include "ui/framework/YetkiKontrol.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

using namespace MurvaExpress;
using namespace OrtakIslemler;
using namespace BankaFisi;

namespace {

// The rights check on saving looks the user's permission up under this name, so a changed spelling
// would no longer match the rights stored for it.
const QString kYetkiEkrani = QStringLiteral("TBanka_Fisi");

// Can be null; the rate button, Girdi and FisiKaydet test it before they dereference it.
fb::Database* Db() {
    return Kitaplik::Oturum().FirmaVeritabani;
}

// A value that will not convert gives an empty date instead of an exception, so the change
// handlers can run while the field holds unusable text. Callers test isEmpty() before doing
// arithmetic.
TDateTime Tarih(const TcxCustomEdit* e) {
    try {
        return Donusumler::VarTarihGuvenli(e->EditValue());
    } catch (const std::exception&) {
        return TDateTime();
    }
}

Currency Para(const TcxCustomEdit* e) {
    return Donusumler::VarParaDef(e->EditValue());
}

QString Metin(const TcxCustomEdit* e) {
    return Donusumler::VarMetin(e->EditValue()).trimmed();
}

// Divisor for turning local amounts into foreign ones. A rate of 0 counts as 1, so 500 with no
// rate gives 500 / 1 = 500 and not a division by zero.
double Bolen(double Kur) {
    return Kur == 0 ? 1.0 : Kur;
}

TcxCustomEdit* MetinEditoru(int Uzunluk) {
    auto* e = new TvxTextEdit;
    e->Properties()->MaxLength = Uzunluk;
    return e;
}

TcxCustomEdit* TutarEditoru() {
    auto* e = new TvxCurrencyEdit;
    e->Properties()->DisplayFormat = QStringLiteral(",0.00;-,0.00");
    return e;
}

TcxCustomEdit* TarihEditoru() {
    auto* e = new TvxDateEdit;
    e->Properties()->SistemBiciminiKullan = false;
    e->Properties()->DisplayFormat = QStringLiteral("dd/MM/yyyy");
    return e;
}

// The position in this list is the combo's value and is later cast straight to TIslemTipi, so the
// order must stay that of the enum. The loop filling the combo and the range check in IslemTipiSec
// both rely on there being eight entries.
constexpr const char16_t* kTipler[] = {u"Nakit Yatan",    u"Nakit Çekilen",   u"Gelen Havale",
                                       u"Giden Havale",   u"Gelir Tahakkuku", u"Gider Tahakkuku",
                                       u"Virman (Gelen)", u"Virman (Giden)"};

} // namespace

TBanka_Fisi_Sanal::TBanka_Fisi_Sanal(QWidget* parent)
    : TBazSatirDiyalogu(QStringLiteral("BANKA İŞLEM HIZLI GİRİŞİ"), parent,
                        {QStringLiteral("&Tamam"), QStringLiteral("dTamam")}) {
    setObjectName(QStringLiteral("Banka_Fisi_Sanal"));
    QFormLayout* tip = Grup(QStringLiteral("İşlem Tipimini Seçiniz..."));
    auto* islemTipi = new TvxImageComboBox;
    for (int i = 0; i < 8; ++i)
        islemTipi->Properties()->Add(QString::fromUtf16(kTipler[i]), Variant(i));
    Ekle(tip, QStringLiteral("aIslemTipi"), QString(), islemTipi);
    Baslik = BaslikSatiri(tip, QStringLiteral("Baslik"));

    fForm = Grup(QString());
    // Creates a code editor with its name label on the row below and routes leaving the editor to
    // KodCikisi. Etiket is a reference to the member pointer, so the call fills the label member
    // while its return value fills the editor member. The order of the calls is the order of the
    // rows.
    const auto kod = [this](const char* Ad, const char16_t* Yazi, TcxLabel*& Etiket) {
        auto* e = new KodGirisi::TvxKodEdit(this);
        Ekle(fForm, QString::fromLatin1(Ad), QString::fromUtf16(Yazi), e);
        Etiket = AdSatiri(fForm);
        e->OnExit = [this](KodGirisi::TvxKodEdit* k) { KodCikisi(k); };
        return e;
    };
    aBankaKodu = kod("aBankaKodu", u"Banka Hesabı :", aBankaAdi);
    aCariKodu = kod("aCariKodu", u"Cari Hesap :", aCariUnvani);
    aKasaKodu = kod("aKasaKodu", u"Kasa Hesabı :", aKasaAdi);
    aGiderKodu = kod("aGiderKodu", u"Gider Hesabı :", aGiderAdi);
    aGelirKodu = kod("aGelirKodu", u"Gelir Hesabı :", aGelirAdi);
    aBankaCikis = kod("aBankaCikis", u"Banka Hesabı (Çıkış) :", aBankaCikisAdi);
    aMasrafKodu = kod("aMasrafKodu", u"Masraf Hesabı :", aMasrafAdi);
    // Picking from the list does not count on the focus leaving the editor, so KodCikisi is called
    // by hand to reread the record and refresh the description. The other pickers follow the same
    // pattern.
    aBankaKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        KodGirisi::BankaKoduListedenSec(aBankaKodu, aBankaAdi, BankaKaydi1);
        KodCikisi(aBankaKodu);
    };
    aBankaCikis->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        KodGirisi::BankaKoduListedenSec(aBankaCikis, aBankaCikisAdi, BankaKaydi2);
        KodCikisi(aBankaCikis);
    };
    aCariKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        KodGirisi::CariKoduListedenSec(aCariKodu, aCariUnvani, CariKaydi);
        KodCikisi(aCariKodu);
    };
    aKasaKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        KodGirisi::KasaKoduListedenSec(aKasaKodu, aKasaAdi, KasaKaydi);
        KodCikisi(aKasaKodu);
    };
    aGelirKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        KodGirisi::GelirKoduListedenSec(aGelirKodu, aGelirAdi, GelirKaydi);
        KodCikisi(aGelirKodu);
    };
    aGiderKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        KodGirisi::GiderKoduListedenSec(aGiderKodu, aGiderAdi, GiderKaydi);
        KodCikisi(aGiderKodu);
    };
    // Charges use the expense account list as well, but keep their own record, so a charge account
    // never overwrites the one chosen in aGiderKodu.
    aMasrafKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        KodGirisi::GiderKoduListedenSec(aMasrafKodu, aMasrafAdi, MasrafKaydi);
        KodCikisi(aMasrafKodu);
    };

    Ekle(fForm, QStringLiteral("aTarih"), QStringLiteral("Belge Tarihi :"), TarihEditoru());
    Ekle(fForm, QStringLiteral("aBelgeNo"), QStringLiteral("Belge No :"), MetinEditoru(15));
    Ekle(fForm, QStringLiteral("aAciklama"), QStringLiteral("Açıklama :"), MetinEditoru(100));
    Ekle(fForm, QStringLiteral("aTutar"), QStringLiteral("Tutar (TL) :"), TutarEditoru());
    Ekle(fForm, QStringLiteral("aMasrafTutari"), QStringLiteral("Masraf Tutarı :"), TutarEditoru());
    auto* orjinal = new TvxImageComboBox;
    orjinal->Properties()->Add(QStringLiteral("Yerel Para"), Variant(0));
    orjinal->Properties()->Add(QStringLiteral("Döviz"), Variant(1));
    Ekle(fForm, QStringLiteral("aOrjinalBelge"), QStringLiteral("Orjinal Belge :"), orjinal);
    auto* doviz = new TvxImageComboBox;
    // The value stored is the currency's index, and DovizKoduMetni turns it back into a code when
    // a rate is looked up.
    for (int i = 0; i < DovizCinsiAdedi; ++i)
        doviz->Properties()->Add(DovizKoduMetni(i), Variant(i));
    Ekle(fForm, QStringLiteral("aDovizCinsi"), QStringLiteral("Döviz Cinsi"), doviz);
    // Rates are held as floating point and shown with up to eight decimals, unlike the two-decimal
    // amount editors.
    auto* kur = new TvxSpinEdit;
    kur->Properties()->ValueType = vtFloat;
    kur->Properties()->DisplayFormat = QStringLiteral(",0.########;-,0.########");
    Ekle(fForm, QStringLiteral("aDovizKuru"), QStringLiteral("Döviz Kuru :"), kur);
    Ekle(fForm, QStringLiteral("aTutarDoviz"), QStringLiteral("Döviz Tutarı :"), TutarEditoru());
    Ekle(fForm, QStringLiteral("aMasrafTutariDoviz"), QStringLiteral("D.Masraf Tutarı :"), TutarEditoru());
    auto* gun = new TvxCurrencyEdit;
    gun->Properties()->DisplayFormat = QStringLiteral("0");
    Ekle(fForm, QStringLiteral("aVadeGunSayisi"), QStringLiteral("Vade Gün :"), gun);
    Ekle(fForm, QStringLiteral("aVadesi"), QStringLiteral("Vade :"), TarihEditoru());
    Ekle(fForm, QStringLiteral("aTakipNo"), QStringLiteral("Takip No :"), MetinEditoru(15));
    auto* entegre = new TvxImageComboBox;
    entegre->Properties()->Add(QStringLiteral("Evet"), Variant(QStringLiteral("Evet")));
    entegre->Properties()->Add(QStringLiteral("Hayır"), Variant(QStringLiteral("Hayır")));
    Ekle(fForm, QStringLiteral("aEntegre"), QStringLiteral("Entegre Edilsinmi ?"), entegre);
    static constexpr TGrupTuru kOzelKodTurleri[4] = {gtOzelKod, gtOzelKod2, gtOzelKod3, gtOzelKod4};
    for (int i = 0; i < 4; ++i) {
        auto* e = new KodGirisi::TvxKodEdit(this);
        e->Properties()->MaxLength = 30;
        Ekle(fForm, i == 0 ? QStringLiteral("aOzelKod") : QStringLiteral("aOzelKod%1").arg(i + 1),
             QStringLiteral("Özel Kod %1 :").arg(i + 1), e);
        aOzelKod[i] = e;
        aOzelKodAdi[i] = AdSatiri(fForm);
        const TGrupTuru tur = kOzelKodTurleri[i];
        // An emptied code just clears its label; GrupKoduKontrolEt runs for a non-empty one. i and
        // tur are captured by value because the handler outlives the loop.
        e->OnExit = [this, i, tur](KodGirisi::TvxKodEdit* k) {
            if (k->EditText().trimmed().isEmpty())
                aOzelKodAdi[i]->SetCaption(QString());
            else
                KodGirisi::GrupKoduKontrolEt(k, aOzelKodAdi[i], tur, {});
        };
        e->Properties()->OnButtonClick = [this, i, tur](TcxCustomEdit*, int) {
            KodGirisi::GrupKoduListedenSec(aOzelKod[i], aOzelKodAdi[i], tur, {});
        };
    }
    QFormLayout* notlar = Grup(QStringLiteral("GENİŞ AÇIKLAMA"));
    Ekle(notlar, QStringLiteral("aNotlar_GY"), QString(), new TvxMemo);

    islemTipi->Properties()->OnEditValueChanged = [this](TcxCustomEdit* e) {
        IslemTipiSec(Donusumler::VarTamsayiDef(e->EditValue()));
    };
    // Each handler keeps the name of its field, which tells TutarDegisti which side was changed
    // and so which side to recompute. The captured pointer refers to a string literal and stays
    // valid after the loop.
    for (const char* ad :
         {"aTutar", "aTutarDoviz", "aDovizKuru", "aMasrafTutari", "aMasrafTutariDoviz", "aOrjinalBelge"})
        Editor(QString::fromLatin1(ad))->Properties()->OnEditValueChanged = [this, ad](TcxCustomEdit*) {
            TutarDegisti(QString::fromLatin1(ad));
        };
    for (const char* ad : {"aTarih", "aVadeGunSayisi"})
        Editor(QString::fromLatin1(ad))->Properties()->OnEditValueChanged = [this](TcxCustomEdit*) {
            VadeHesapla();
        };
    // The reverse of VadeHesapla: a due date typed by hand sets the number of days. With 10 March
    // as document date and 9 April as due date it writes 30; if either date is empty it writes 0.
    // The flag is raised around the write because changing the days would otherwise run
    // VadeHesapla and overwrite the date just typed.
    Editor(QStringLiteral("aVadesi"))->Properties()->OnEditValueChanged = [this](TcxCustomEdit* e) {
        if (fHesaplaniyor) return;
        const TDateTime v = Tarih(e), t = Tarih(Editor(QStringLiteral("aTarih")));
        fHesaplaniyor = true;
        Editor(QStringLiteral("aVadeGunSayisi"))
            ->SetEditValue(Variant(Currency(v.isEmpty() || t.isEmpty() ? 0 : int(v.value - t.value))));
        fHesaplaniyor = false;
    };

    // The base dialog must already have created its cancel button under the name btnIptal, as the
    // result is used without a null test. From here on it is found as dgIptal.
    auto* iptal = findChild<QPushButton*>(QStringLiteral("btnIptal"));
    iptal->setObjectName(QStringLiteral("dgIptal"));
    auto* kurAl = new QPushButton(QStringLiteral("&Döviz Kuru Al"), this);
    kurAl->setObjectName(QStringLiteral("dDovizKuruAl"));
    // Qt makes push buttons in a dialog auto-default, which would let Enter fetch a rate while the
    // user is typing.
    kurAl->setAutoDefault(false);
    // Takes the last item of the dialog's layout to be the button row and puts the rate button
    // right after the save button. If that item is not a box layout, the button is not inserted in
    // any row.
    if (auto* dugmeler = qobject_cast<QBoxLayout*>(layout()->itemAt(layout()->count() - 1)->layout()))
        dugmeler->insertWidget(dugmeler->indexOf(KaydetDugmesi()) + 1, kurAl);
    connect(kurAl, &QPushButton::clicked, this, [this] {
        if (!Db()) return;
        const QString kod =
            DovizKoduMetni(Donusumler::VarTamsayiDef(Editor(QStringLiteral("aDovizCinsi"))->EditValue()));
        // Without a document date the rate is taken for today. Writing it to aDovizKuru goes
        // through that editor's change handler, so the amounts follow the new rate.
        TDateTime t = Tarih(Editor(QStringLiteral("aTarih")));
        if (t.isEmpty()) t = DateTimeUtils::Date();
        Editor(QStringLiteral("aDovizKuru"))
            ->SetEditValue(Variant(CariDovizKuru(*Db(), kod, CariKaydi, t.toQDate()).toDouble()));
    });
    resize(520, 760);
}

// Shows the rows a transaction type needs. An editor and its name label sit on separate rows, so
// both are switched together. aBankaKodu stays visible for all types; its caption changes when a
// second bank account is shown, to tell the receiving side from the paying one.
void TBanka_Fisi_Sanal::Gorunumu(const TGorunum& g) {
    const auto goster = [this](KodGirisi::TvxKodEdit* e, TcxLabel* l, bool v) {
        fForm->setRowVisible(e, v);
        fForm->setRowVisible(l, v);
    };
    goster(aCariKodu, aCariUnvani, g.Cari);
    goster(aKasaKodu, aKasaAdi, g.Kasa);
    goster(aGiderKodu, aGiderAdi, g.Gider);
    goster(aGelirKodu, aGelirAdi, g.Gelir);
    goster(aBankaCikis, aBankaCikisAdi, g.BankaCikis);
    goster(aMasrafKodu, aMasrafAdi, g.Masraf);
    fForm->setRowVisible(Editor(QStringLiteral("aMasrafTutari")), g.Masraf);
    fForm->setRowVisible(Editor(QStringLiteral("aMasrafTutariDoviz")), g.Masraf);
    if (auto* etiket = qobject_cast<QLabel*>(fForm->labelForField(aBankaKodu)))
        etiket->setText(g.BankaCikis ? QStringLiteral("Banka Hesabı (Giriş)")
                                     : QStringLiteral("Banka Hesabı :"));
}

// Applies a transaction type. An index outside 0 to 7 leaves the current type and form as they
// are.
void TBanka_Fisi_Sanal::IslemTipiSec(int Sira) {
    if (Sira < 0 || Sira > 7) return;
    FrameTipi = TIslemTipi(Sira);
    // The statement's account is the one worked on: the receiver, or the payer seen from its side.
    const bool giden = FrameTipi == itVirmanGiden;
    KodGirisi::TvxKodEdit* sabit = giden ? aBankaCikis : aBankaKodu;
    KodGirisi::TvxKodEdit* serbest = giden ? aBankaKodu : aBankaCikis;
    sabit->SetEditValue(Variant(IslemYapilanBanka));
    // Must come before KodCikisi(sabit): a disabled editor skips the interactive code check there
    // and has just its record read.
    sabit->setEnabled(false);
    serbest->setEnabled(true);
    // Code, label and record of the free account are dropped together; a record left behind would
    // put the previous account's name into the new description.
    serbest->SetEditValue(Variant::null());
    (giden ? aBankaAdi : aBankaCikisAdi)->SetCaption(QString());
    (giden ? BankaKaydi1 : BankaKaydi2) = Kitaplik::TBankaKaydi();
    // The fixed account's record is read at once: its name and the description need it.
    KodCikisi(sabit);
    Baslik->setText(Donusumler::BuyukHarfTR(BankaFisi::Aciklama(FrameTipi)));
    Gorunumu(Gorunum(FrameTipi));
    AciklamaYenile();
}

// Common end of typing and picking a code: checks it, rereads the record and, if the code changed,
// rebuilds the description. The editor's text is read again after the check, so the record belongs
// to whatever code the check left there. Each record is reset before reading, so an emptied or
// unreadable code does not keep the data of the account before it.
void TBanka_Fisi_Sanal::KodCikisi(KodGirisi::TvxKodEdit* e) {
    const QString kod = e->EditText().trimmed();
    // Slot in fOnceki of the editor being left: 0 and 1 for the two bank accounts, 2 customer, 3
    // cash, 4 income.
    int onceki = -1;
    if (e == aBankaKodu || e == aBankaCikis) {
        Kitaplik::TBankaKaydi& k = e == aBankaKodu ? BankaKaydi1 : BankaKaydi2;
        TcxLabel* l = e == aBankaKodu ? aBankaAdi : aBankaCikisAdi;
        if (!kod.isEmpty() && e->isEnabled()) KodGirisi::BankaKoduKontrolEt(e, l, k);
        k = Kitaplik::TBankaKaydi();
        if (!e->EditText().trimmed().isEmpty())
            Kitaplik::BankaKaydiOku(Variant(e->EditText().trimmed()), 0, k);
        l->SetCaption(k.Adi);
        onceki = e == aBankaKodu ? 0 : 1;
    } else if (e == aCariKodu) {
        if (!kod.isEmpty()) KodGirisi::CariKoduKontrolEt(aCariKodu, aCariUnvani, CariKaydi);
        CariKaydi = Kitaplik::TCariKaydi();
        if (!aCariKodu->EditText().trimmed().isEmpty())
            Kitaplik::CariKaydiOku(aCariKodu->EditText().trimmed(), 0, CariKaydi);
        aCariUnvani->SetCaption(CariKaydi.Unvani);
        // The customer's usual term replaces the days only when the code differs from the last one
        // seen, so passing through the field keeps days entered by hand. This test has to run
        // before fOnceki[2] is updated at the end of the method.
        if (aCariKodu->EditText().trimmed() != fOnceki[2]) {
            Editor(QStringLiteral("aVadeGunSayisi"))
                ->SetEditValue(Variant(Currency(CariKaydi.KacGunVadeliCalisiliyor)));
            VadeHesapla();
        }
        onceki = 2;
    } else if (e == aKasaKodu) {
        if (!kod.isEmpty()) KodGirisi::KasaKoduKontrolEt(aKasaKodu, aKasaAdi, KasaKaydi);
        KasaKaydi = Kitaplik::TKasaKaydi();
        if (!aKasaKodu->EditText().trimmed().isEmpty())
            Kitaplik::KasaKaydiOku(Variant(aKasaKodu->EditText().trimmed()), 0, KasaKaydi);
        onceki = 3;
    } else if (e == aGelirKodu) {
        if (!kod.isEmpty()) KodGirisi::GelirKoduKontrolEt(aGelirKodu, aGelirAdi, GelirKaydi, 0);
        GelirKaydi = Kitaplik::TGelirHesaplari();
        if (!aGelirKodu->EditText().trimmed().isEmpty())
            Kitaplik::GelirKaydiOku(Variant(aGelirKodu->EditText().trimmed()), 0, GelirKaydi);
        onceki = 4;
    } else if (e == aGiderKodu || e == aMasrafKodu) {
        TcxLabel* l = e == aGiderKodu ? aGiderAdi : aMasrafAdi;
        Kitaplik::TGiderHesaplari& k = e == aGiderKodu ? GiderKaydi : MasrafKaydi;
        if (!kod.isEmpty()) KodGirisi::GiderKoduKontrolEt(e, l, k);
        k = Kitaplik::TGiderHesaplari();
        if (!e->EditText().trimmed().isEmpty())
            Kitaplik::GiderKaydiOku(Variant(e->EditText().trimmed()), 0, k);
        // Leaving an expense account does not rebuild the description.
        return;
    }
    // An unchanged code leaves the description alone, which preserves text the user has edited; a
    // changed one replaces it.
    if (onceki >= 0 && e->EditText().trimmed() != fOnceki[onceki]) {
        fOnceki[onceki] = e->EditText().trimmed();
        AciklamaYenile();
    }
}

// Overwrites the description field with text built from the type and the names in the current
// records, so those must be read first. The cut at 100 characters matches the limit set on the
// editor.
void TBanka_Fisi_Sanal::AciklamaYenile() {
    TAdlar a;
    a.BankaAdi = BankaKaydi1.Adi;
    a.BankaNo = BankaKaydi1.HesapNo;
    a.BankaCikisAdi = BankaKaydi2.Adi;
    a.BankaCikisNo = BankaKaydi2.HesapNo;
    a.CariUnvani = CariKaydi.Unvani;
    a.KasaAdi = KasaKaydi.Adi;
    a.GelirAdi = GelirKaydi.ADI;
    a.GiderAdi = GiderKaydi.ADI;
    Editor(QStringLiteral("aAciklama"))->SetEditValue(Variant(OtomatikAciklama(FrameTipi, a).left(100)));
}

// Keeps local and foreign amounts in step after the field Alan changed. aOrjinalBelge picks the
// leading side: 0 means the local amount is entered and the foreign one derived, 1 the opposite.
// At a rate of 40, entering 1000 locally gives 1000 / 40 = 25, and entering 25 in foreign currency
// gives 25 * 40 = 1000.
void TBanka_Fisi_Sanal::TutarDegisti(const QString& Alan) {
    if (fHesaplaniyor) return;
    fHesaplaniyor = true;
    const int orjinal = Donusumler::VarTamsayiDef(Editor(QStringLiteral("aOrjinalBelge"))->EditValue());
    TcxCustomEdit* kurE = Editor(QStringLiteral("aDovizKuru"));
    const auto kur = [&] { return Donusumler::VarDoubleDef(kurE->EditValue()); };
    const auto yaz = [&](const char* Ad, double v) {
        Editor(QString::fromLatin1(Ad))->SetEditValue(Variant(Currency::fromDouble(v)));
    };
    const auto para = [&](const char* Ad) { return Para(Editor(QString::fromLatin1(Ad))).toDouble(); };
    // A local document with no usable rate gets 1 before anything is divided. kur() reads the
    // editor each time it is called, so the lines below already see this value.
    if ((Alan == QLatin1String("aTutar") || Alan == QLatin1String("aMasrafTutari")) && kur() <= 0 &&
        orjinal == 0)
        kurE->SetEditValue(Variant(1.0));
    // A change of aOrjinalBelge matches none of these branches: the amounts stay as they are and
    // just the enabled states below change.
    if (Alan == QLatin1String("aTutar")) {
        yaz("aTutarDoviz", para("aTutar") / Bolen(kur()));
    } else if (Alan == QLatin1String("aTutarDoviz")) {
        if (orjinal == 1)
            yaz("aTutar", para("aTutarDoviz") * kur());
        else
            yaz("aTutarDoviz", para("aTutar") / Bolen(kur()));
    } else if (Alan == QLatin1String("aDovizKuru")) {
        if (orjinal == 1) {
            yaz("aTutar", para("aTutarDoviz") * kur());
            yaz("aMasrafTutari", para("aMasrafTutariDoviz") * kur());
        } else {
            yaz("aTutarDoviz", para("aTutar") / Bolen(kur()));
            yaz("aMasrafTutariDoviz", para("aMasrafTutari") / Bolen(kur()));
        }
    } else if (Alan == QLatin1String("aMasrafTutari")) {
        yaz("aMasrafTutariDoviz", para("aMasrafTutari") / Bolen(kur()));
    } else if (Alan == QLatin1String("aMasrafTutariDoviz")) {
        yaz("aMasrafTutari", para("aMasrafTutariDoviz") * kur());
    }
    // Only the leading amount can be typed in; the other one is a result.
    Editor(QStringLiteral("aTutar"))->setEnabled(orjinal == 0);
    Editor(QStringLiteral("aTutarDoviz"))->setEnabled(orjinal == 1);
    fHesaplaniyor = false;
}

// Sets the due date from document date and days: 10 March plus 30 days gives 9 April. Days of 0 or
// less fall back to the customer's usual term if there is one, and that number is written to the
// days field too. With no days at all the due date equals the document date, and with no document
// date it is left untouched.
void TBanka_Fisi_Sanal::VadeHesapla() {
    if (fHesaplaniyor) return;
    fHesaplaniyor = true;
    const TDateTime t = Tarih(Editor(QStringLiteral("aTarih")));
    TcxCustomEdit* gunE = Editor(QStringLiteral("aVadeGunSayisi"));
    int gun = Donusumler::VarTamsayiDef(gunE->EditValue());
    if (gun <= 0 && CariKaydi.KacGunVadeliCalisiliyor > 0) {
        gun = CariKaydi.KacGunVadeliCalisiliyor;
        gunE->SetEditValue(Variant(Currency(gun)));
    }
    if (!t.isEmpty())
        Editor(QStringLiteral("aVadesi"))->SetEditValue(Variant(gun > 0 ? TDateTime{t.value + gun} : t));
    fHesaplaniyor = false;
}

// Copies the form into the record that is checked and saved. Codes in hidden rows are copied as
// well, so Tip has to be read along with them.
TFisGirdisi TBanka_Fisi_Sanal::Girdi() const {
    TFisGirdisi g;
    g.Tip = FrameTipi;
    g.BankaKodu = aBankaKodu->EditText().trimmed();
    g.BankaCikis = aBankaCikis->EditText().trimmed();
    g.CariKodu = aCariKodu->EditText().trimmed();
    g.KasaKodu = aKasaKodu->EditText().trimmed();
    g.GiderKodu = aGiderKodu->EditText().trimmed();
    g.GelirKodu = aGelirKodu->EditText().trimmed();
    g.MasrafKodu = aMasrafKodu->EditText().trimmed();
    g.Tarih = Tarih(Editor(QStringLiteral("aTarih")));
    g.Vade = Tarih(Editor(QStringLiteral("aVadesi")));
    g.BelgeNo = Metin(Editor(QStringLiteral("aBelgeNo")));
    g.Aciklama = Metin(Editor(QStringLiteral("aAciklama")));
    g.TakipNo = Metin(Editor(QStringLiteral("aTakipNo")));
    // Unlike the other texts, the notes are not trimmed and keep their leading and trailing blanks
    // and lines.
    g.Notlar = Donusumler::VarMetin(Editor(QStringLiteral("aNotlar_GY"))->EditValue());
    g.Tutar = Para(Editor(QStringLiteral("aTutar")));
    g.MasrafTutari = Para(Editor(QStringLiteral("aMasrafTutari")));
    g.TutarDoviz = Para(Editor(QStringLiteral("aTutarDoviz")));
    g.MasrafTutariDoviz = Para(Editor(QStringLiteral("aMasrafTutariDoviz")));
    g.OrjinalBelge = Donusumler::VarTamsayiDef(Editor(QStringLiteral("aOrjinalBelge"))->EditValue());
    const Variant doviz = Editor(QStringLiteral("aDovizCinsi"))->EditValue();
    // No selection becomes -1, because 0 is the index of a real currency.
    g.DovizCinsi = doviz.isNullOrEmpty() ? -1 : Donusumler::VarTamsayiDef(doviz);
    g.DovizKuru = Donusumler::VarDoubleDef(Editor(QStringLiteral("aDovizKuru"))->EditValue());
    // Anything other than an explicit "Hayır", an empty field included, counts as yes.
    g.Entegre = Metin(Editor(QStringLiteral("aEntegre"))) != QLatin1String("Hayır");
    for (int i = 0; i < 4; ++i)
        g.OzelKodlar[i] =
            Metin(Editor(i == 0 ? QStringLiteral("aOzelKod") : QStringLiteral("aOzelKod%1").arg(i + 1)));
    // The report currency of the firm, at the entry's date.
    Variant rapor;
    if (ProgramAyarlari::TAyarKaynagi* a = ProgramAyarlari::AyarKaynagi(); a && a->Acik())
        ProgramAyarlari::AyarDegeriOku(82, rapor);
    // With no open settings source or no stored value, currency index 1 is used.
    g.RaporDovizCinsi = rapor.isNullOrEmpty() ? 1 : Donusumler::VarTamsayiDef(rapor);
    if (Db() && !g.Tarih.isEmpty()) {
        const QString kod = DovizKoduMetni(g.RaporDovizCinsi);
        // TL needs no lookup, its rate being 1 by definition. Without a database or a document
        // date this step is skipped and RaporDovizKuru keeps its initial value.
        g.RaporDovizKuru = kod == QLatin1String("TL")
                               ? 1.0
                               : CariDovizKuru(*Db(), kod, CariKaydi, g.Tarih.toQDate()).toDouble();
    }
    return g;
}

// Returns the dialog to a blank entry, on opening and after each save. Editors, labels, remembered
// codes and records are cleared before the type is selected, because that selection fills the
// locked bank account and the description again.
void TBanka_Fisi_Sanal::Hazirla() {
    Temizle();
    for (TcxLabel* l : {aBankaAdi, aCariUnvani, aKasaAdi, aGiderAdi, aGelirAdi, aBankaCikisAdi, aMasrafAdi})
        l->SetCaption(QString());
    for (TcxLabel* l : aOzelKodAdi)
        l->SetCaption(QString());
    for (QString& s : fOnceki)
        s.clear();
    BankaKaydi1 = BankaKaydi2 = Kitaplik::TBankaKaydi();
    CariKaydi = Kitaplik::TCariKaydi();
    KasaKaydi = Kitaplik::TKasaKaydi();
    GelirKaydi = Kitaplik::TGelirHesaplari();
    GiderKaydi = MasrafKaydi = Kitaplik::TGiderHesaplari();
    // Defaults are written with the handlers muted, so they cause no recalculation; that is why
    // the enabled states of the two amounts are set by hand below.
    fHesaplaniyor = true;
    Editor(QStringLiteral("aDovizCinsi"))->SetEditValue(Variant(0));
    Editor(QStringLiteral("aOrjinalBelge"))->SetEditValue(Variant(0));
    Editor(QStringLiteral("aEntegre"))->SetEditValue(Variant(QStringLiteral("Evet")));
    Editor(QStringLiteral("aTarih"))->SetEditValue(Variant(DateTimeUtils::Date()));
    fHesaplaniyor = false;
    Editor(QStringLiteral("aTutar"))->setEnabled(true);
    Editor(QStringLiteral("aTutarDoviz"))->setEnabled(false);
    IslemID = -1;
    Editor(QStringLiteral("aIslemTipi"))->SetEditValue(Variant(0));
    // Called directly as well, so the form is set up even when the combo already held 0 and
    // setting it reports no change.
    IslemTipiSec(0);
}

// The argument is ignored: the dialog opens on a new, blank entry and puts the focus on the
// transaction type.
void TBanka_Fisi_Sanal::Ac(int) {
    Hazirla();
    Goster();
    Editor(QStringLiteral("aIslemTipi"))->setFocus();
}

// Saves the entry and returns true only if it was stored. Missing rights, a failed check or a
// rejected date return false and leave the typed data in place for correction.
bool TBanka_Fisi_Sanal::FisiKaydet() {
    if (!Db() || !YetkiKontrol::YetkisiVar(YetkiKontrol::ytKayit, kYetkiEkrani, true)) return false;
    TFisGirdisi g = Girdi();
    if (const Dekontlar::TDekontHatasi h = Denetle(g)) {
        // The failed field is looked up by its editor's object name, so the names given in the
        // constructor must match those Denetle reports. An unknown name gives null, and then no
        // field receives the focus after the message.
        QWidget* alan = findChild<QWidget*>(h.Alan);
        if (h.Eksik) {
            bool tamam = true;
            Kitaplik::EksikBilgiUyarisi(h.Neden, alan, tamam);
        } else {
            Kitaplik::EkranArayuzu().MesajPenceresi(Variant(h.Neden), h.Baslik, Kitaplik::mrDikkat1,
                                                    {Kitaplik::dgTamam}, Kitaplik::dgTamam, nullptr);
            if (alan) alan->setFocus();
        }
        return false;
    }
    // The date control reports through tarihTamam. It runs after Denetle but before the document
    // is built, so a refused date writes nothing.
    bool tarihTamam = true;
    TarihGirisKontrol(static_cast<TcxDateEdit*>(Editor(QStringLiteral("aTarih"))), tarihTamam);
    if (!tarihTamam) return false;
    KayitEdiliyorGoster();
    TBelgeKaydi belge;
    BelgeyiKur(g, belge);
    belge.LogAciklama = g.Aciklama;
    // The new id is needed by YevmiyeKontrol on the next line, so the document has to be stored
    // first. IslemID is valid just until Hazirla below sets it back to -1.
    IslemID = BelgeyiKaydetEkrandan(*Db(), belge);
    YevmiyeKontrol(*Db(), IslemID);
    KayitTamamlandi(true);
    Hazirla();
    return true;
}

bool TBanka_Fisi_Sanal::Kontrol() {
    // The dialog stays open for the next entry; "&İptal" closes it.
    FisiKaydet();
    return false;
}

// Returns the one shared dialog, created on first use. QPointer turns null when the dialog is
// destroyed, so the next call builds a new one and does not hand out a dangling pointer.
TBanka_Fisi_Sanal* Banka_Fisi_SanalOrnegi() {
    static QPointer<TBanka_Fisi_Sanal> f;
    if (!f) f = new TBanka_Fisi_Sanal;
    return f;
}
