/*
 * Builds the card of one bank account from a field table and ties its pickers, checks and defaults
 * together. The constructor creates the editors once; KayitAcildi then sets the card up for each
 * record opened, new or existing. Leaving a picking field runs through eventFilter to a check that
 * opens the list when the typed value is unknown. On saving, KayitYapilabilir decides, KaydiYaz
 * stores, and KayitYapildi hands the stored code to the caller in BankaKodu and closes the card.
 * One instance serves the whole program, so whatever a record changes on the form has to be set
 * again in KayitAcildi.
 */
#include "modules/finance/screens/Form_BankaListeHizliDetay.h"

#include "core/lib/DonusumlerAdres.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikMuhasebeKodu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ui/KitaplikUyarilar.h"
#include "modules/common/Numaralama.h"
#include "modules/finance/BankaHesaplari.h"
#include "modules/finance/screens/FinansAyarlari.h"
#include "modules/finance/screens/Form_Bankalar.h"
#include "platform/ui/EditBase.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/YetkiKontrol.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace MurvaExpress;

namespace {

// Page and group captions, shared by the rows of kAlanlar that belong together. The ampersand
// marks the letter that works as the keyboard shortcut.
constexpr const char16_t* kGenel = u"&Genel";
constexpr const char16_t* kDiger = u"Diğ&er";
constexpr const char16_t* kKredi = u"&Kredi Bilgileri";
constexpr const char16_t* kHesap = u"BANKA HESABI";
constexpr const char16_t* kOzel = u"ÖZEL ALANLAR";
constexpr const char16_t* kMuhasebe = u"Muhasebe Hesap Kodları";

// clang-format off
constexpr TAlanTanimi kAlanlar[] = {
    {.Alan = "KODU", .Grup = kHesap, .Baslik = u"Kodu ", .Bayraklar = abZorunlu | abBuyukHarf, .Uzunluk = 10, .EditorAdi = "aKodu"},
    {.Alan = "BANKA_ADI", .Tur = aeButon, .Grup = kHesap, .Baslik = u"Banka Adı ", .Bayraklar = abBuyukHarf, .EditorAdi = "aBankaAdi"},
    {.Alan = "SUBE_KODU_ADI", .Grup = kHesap, .Baslik = u"Şube Kodu / Adı ", .EditorAdi = "aSubeKoduAdi"},
    {.Alan = "HESAP_NO_IBAN", .Grup = kHesap, .Baslik = u"Hesap No / IBAN ", .Uzunluk = 40, .EditorAdi = "aHesapNo"},
    {.Alan = "RUMUZ", .Grup = kHesap, .Baslik = u"Hesap Tanımı ", .EditorAdi = "aRumuz"},
    {.Alan = "HESAP_TIPI", .Tur = aeSecim, .Grup = kHesap, .Baslik = u"Hesap Tipi ", .EditorAdi = "aHesapTipi"},
    {.Alan = "PASIF", .Tur = aeSecim, .Grup = kHesap, .Baslik = u"Durum ", .Secenekler = u"F=Aktif Hesap;T=Kullanılmıyor", .EditorAdi = "aAktif"},
    {.Alan = "ORJINAL_DOVIZ", .Tur = aeSecim, .Grup = kHesap, .Baslik = u"Orjinal Döviz ", .EditorAdi = "aOrjinalBelge"},
    {.Alan = "PARA_BIRIMI", .Tur = aeSecim, .Grup = kHesap, .Baslik = u"Döviz Cinsi ", .EditorAdi = "aDovizBirimi"},
    {.Alan = "GRUP_KODU", .Tur = aeButon, .Grup = kHesap, .Baslik = u"Grup Kodu ", .EditorAdi = "aGrupKodu"},
    {.Alan = "MUSTERI_TEMSILCISI", .Grup = u"", .Baslik = u"Müşteri Temsilcisi ", .EditorAdi = "aMusteriTemsilcisi", .Sayfa = kGenel},
    {.Alan = "TELEFON1", .Grup = u"", .Baslik = u"Telefon 1 ", .EditorAdi = "aTelefon1", .Sayfa = kGenel},
    {.Alan = "TELEFON2", .Grup = u"", .Baslik = u"Telefon 2 ", .Bayraklar = abYanina, .EditorAdi = "aTelefon2", .Sayfa = kGenel},
    {.Alan = "FAKS1", .Grup = u"", .Baslik = u"Faks 1 ", .EditorAdi = "aFaks1", .Sayfa = kGenel},
    {.Alan = "FAKS2", .Grup = u"", .Baslik = u"Faks 2 ", .Bayraklar = abYanina, .EditorAdi = "aFaks2", .Sayfa = kGenel},
    {.Alan = "ACILIS_TARIHI", .Tur = aeTarih, .Grup = u"", .Baslik = u"Hesap Açılış Tarihi ", .EditorAdi = "aHesapAcilisTarihi", .Sayfa = kGenel},
    {.Alan = "KAPANIS_TARIHI", .Tur = aeTarih, .Grup = u"", .Baslik = u"Kapanış Tarihi ", .Bayraklar = abYanina, .EditorAdi = "aHesapKapanisTarihi", .Sayfa = kGenel},
    {.Alan = "MUSTERI_NO", .Grup = u"", .Baslik = u"Müşteri No ", .EditorAdi = "aMusteriNo", .Sayfa = kGenel},
    {.Alan = "IBAN", .Grup = u"", .Baslik = u"IBAN ", .Uzunluk = 40, .EditorAdi = "aIban", .Sayfa = kGenel},
    {.Alan = "MUHASEBE_KODU", .Tur = aeButon, .Grup = kMuhasebe, .Baslik = u"Banka Hesabı", .EditorAdi = "vgHesapKodlari_Banka", .Sayfa = kGenel},
    {.Alan = "MUHASEBE_VERCEK", .Tur = aeButon, .Grup = kMuhasebe, .Baslik = u"Verilen Çek Hesabı", .EditorAdi = "vgHesapKodlari_VerilenCek", .Sayfa = kGenel},
    {.Alan = "OZEL_KOD1", .Tur = aeButon, .Grup = kOzel, .Baslik = u"Özel Kod 1 ", .EditorAdi = "aOzelKod", .Sayfa = kDiger},
    {.Alan = "OZEL_KOD2", .Tur = aeButon, .Grup = kOzel, .Baslik = u"Özel Kod 2 ", .EditorAdi = "aOzelKod2", .Sayfa = kDiger},
    {.Alan = "OZEL_KOD3", .Tur = aeButon, .Grup = kOzel, .Baslik = u"Özel Kod 3 ", .EditorAdi = "aOzelKod3", .Sayfa = kDiger},
    {.Alan = "OZEL_KOD4", .Tur = aeButon, .Grup = kOzel, .Baslik = u"Özel Kod 4 ", .EditorAdi = "aOzelKod4", .Sayfa = kDiger},
    {.Alan = "OZEL_TARIH1", .Tur = aeTarih, .Grup = kOzel, .Baslik = u"Özel Tarih 1 ", .EditorAdi = "aOzelTarih1", .Sayfa = kDiger},
    {.Alan = "OZEL_TARIH2", .Tur = aeTarih, .Grup = kOzel, .Baslik = u"Özel Tarih 2 ", .EditorAdi = "aOzelTarih2", .Sayfa = kDiger},
    {.Alan = "OZEL_TUTAR1", .Tur = aeTutar, .Grup = kOzel, .Baslik = u"Özel Tutar 1 ", .EditorAdi = "aOzelTutar1", .Sayfa = kDiger},
    {.Alan = "OZEL_TUTAR2", .Tur = aeTutar, .Grup = kOzel, .Baslik = u"Özel Tutar 2 ", .EditorAdi = "aOzelTutar2", .Sayfa = kDiger},
    {.Alan = "HESAP_KESIM_GUNU", .Tur = aeTamSayi, .Grup = u"", .Baslik = u"Hesap Kesim Günü ", .EditorAdi = "aHesapKesimGunu", .Sayfa = kKredi},
    {.Alan = "SON_ODEME_GUNU", .Tur = aeTamSayi, .Grup = u"", .Baslik = u"Son Ödeme Günü ", .EditorAdi = "aSonOdemeGunu", .Sayfa = kKredi},
    {.Alan = "KREDI_LIMITI_NAKIT", .Tur = aeTutar, .Grup = u"", .Baslik = u"Limit ", .EditorAdi = "aLimit", .Sayfa = kKredi},
    {.Alan = "KREDI_LIMITI_MEKTUP", .Tur = aeTutar, .Grup = u"", .Baslik = u"Mektup Limiti ", .EditorAdi = "aMektupLimit", .Sayfa = kKredi},
    {.Alan = "CEK_SENET_DEPO_LIMITI", .Tur = aeTutar, .Grup = u"", .Baslik = u"Teminat Depo Limiti ", .EditorAdi = "aDepoLimiti", .Sayfa = kKredi},
    {.Alan = "KREDI_TIPI", .Grup = u"", .Baslik = u"Kredi Tipi ", .EditorAdi = "aKrediTipi", .Sayfa = kKredi},
    {.Alan = "KART_ADI", .Grup = u"", .Baslik = u"Kart Adı ", .EditorAdi = "aKartAdi", .Sayfa = kKredi},
};
// clang-format on

constexpr const char* kOzelKodlar[] = {"OZEL_KOD1", "OZEL_KOD2", "OZEL_KOD3", "OZEL_KOD4"};
// The settings that caption the special fields: codes 1-4, dates 1-2, amounts 1-2.
constexpr std::pair<const char*, int> kOzelBasliklar[] = {
    {"OZEL_KOD1", 69},   {"OZEL_KOD2", 70},   {"OZEL_KOD3", 71},   {"OZEL_KOD4", 72},
    {"OZEL_TARIH1", 73}, {"OZEL_TARIH2", 74}, {"OZEL_TUTAR1", 75}, {"OZEL_TUTAR2", 76},
};

// May be null, so the callers test it before they dereference it.
fb::Database* Db() {
    return Kitaplik::Oturum().FirmaVeritabani;
}

// Ties the common account card to bank accounts. BankaTanimi is the same definition the picker
// passes to HesapKartlari when it deletes, so both work on the same kind of account.
constexpr THesapKartiTuru kBankaKarti{"KODU",
                                      u"Kodu",
                                      u"banka hesabı",
                                      &BankaHesaplari::BankaTanimi,
                                      &OrtakIslemler::SonrakiBankaKodu,
                                      "BANKA_ADI",
                                      ikBankaKarti,
                                      u"TBanka_Liste"};

} // namespace

TBanka_KartiDetay::TBanka_KartiDetay(QWidget* parent)
    : THesapKartiFormu(QStringLiteral("BANKALAR"), kBankaKarti, parent) {
    setObjectName(QStringLiteral("Banka_KartiDetay"));
    setWindowTitle(QStringLiteral("BANKA HESABI DETAY"));
    // Has to come first: every Editor and Oge call below looks up something this line creates.
    AlanlariKur(kAlanlar, QString());

    // The casts are unchecked and rely on these three fields being of type aeSecim in kAlanlar.
    // PASIF needs no filling here because its two choices stand in the table.
    KavData::BankaHesapTuruKutusuDoldur(static_cast<TcxImageComboBox*>(Editor("HESAP_TIPI")), false);
    KavData::BelgeParaTuruKutusuDoldur(static_cast<TcxImageComboBox*>(Editor("ORJINAL_DOVIZ")));
    KavData::DovizCinsiKutusuDoldur(static_cast<TcxImageComboBox*>(Editor("PARA_BIRIMI")), false);
    connect(Editor("HESAP_TIPI"), &TcxCustomEdit::editValueChanged, this, [this] { HesapTipiDegisti(); });

    // The code to change to, under the code, hidden until asked for.
    YeniKodAlaniniKur();

    // The names of the special codes beside them.
    for (int i = 0; i < 4; ++i) {
        auto* ad = new TvxLabel;
        ad->setObjectName(QStringLiteral("aOzelKodAdi%1").arg(i + 1));
        fOzelAdlar[i] = ad;
        TdxLayoutItem* o = Alanlar().Oge(QLatin1String(kOzelKodlar[i]));
        TdxLayoutItem* oge = o->Parent()->CreateItem(QString(), ad);
        // Moves the name right behind its code, wherever CreateItem put it. With the code at index
        // 2 the name goes to index 3; the index is read anew in each pass, so names inserted
        // earlier do not disturb it.
        oge->MoveTo(o->Parent(), o->Index() + 1);
    }

    // The ledger rows take a template; their hint explains its placeholders.
    for (const char* a : {"MUHASEBE_KODU", "MUHASEBE_VERCEK"}) {
        Editor(a)->setToolTip(QStringLiteral("FORMÜL REHBERİ\n") + Kitaplik::MuhasebeKoduSablonYardimi(7));
        Editor(a)->setProperty("IpucuBasligi", QStringLiteral("FORMÜL REHBERİ"));
    }

    // The pick buttons and the exits of the fields that pick.
    auto buton = [this](const char* Alan, std::function<void()> Isi) {
        if (auto* e = qobject_cast<TcxCustomTextEdit*>(Editor(Alan)))
            e->Properties()->OnButtonClick = [Isi](TcxCustomEdit*, int) { Isi(); };
        if (auto* l = Editor(Alan)->findChild<QLineEdit*>()) {
            l->setProperty("kvCikisAlani", QLatin1String(Alan));
            l->installEventFilter(this);
        }
    };
    buton("BANKA_ADI", [this] { BankaAdiSec(true); });
    buton("GRUP_KODU", [this] { GrupSec("GRUP_KODU", gtBanka, true, nullptr); });
    // The group type is counted up from gtBankaOzelKod1, so the types of the four special codes
    // must stay consecutive and in the order of kOzelKodlar.
    for (int i = 0; i < 4; ++i)
        buton(kOzelKodlar[i],
              [this, i] { GrupSec(kOzelKodlar[i], gtBankaOzelKod1 + i, true, fOzelAdlar[i]); });
    // Registered for its exit alone, with no action. It must remain a field without a pick button,
    // since calling an empty std::function throws.
    buton("HESAP_NO_IBAN", {});
    MuhasebeKoduSecimi({"MUHASEBE_KODU", "MUHASEBE_VERCEK"});
    fBelgeler = KartDugmeleri(QStringLiteral("btnBelgeler"), QStringLiteral("&Belgeler"),
                              QStringLiteral("BANKA"), QStringLiteral("Hesap Kodu &Değiştir"));
    TamamIptalDugmeleri();
    resize(620, 560);
}

// Reads the visibility set by HesapTipiDegisti from the same parent item. The const_cast is there
// to reach Alanlar from a const method; nothing is changed.
bool TBanka_KartiDetay::KrediSayfasiGorunur() const {
    TdxLayoutItem* o = const_cast<TBanka_KartiDetay*>(this)->Alanlar().Oge(QStringLiteral("KREDI_TIPI"));
    return o && o->Parent() && o->Parent()->Visible();
}

// Shows the credit page for the three credit kinds and hides it for others: bhtKrediKarti shows
// it, bhtMevduat hides it. An empty choice counts as 0.
void TBanka_KartiDetay::HesapTipiDegisti() {
    const Variant v = Editor("HESAP_TIPI")->EditValue();
    const int tur = v.isNullOrEmpty() ? 0 : v.toInt();
    const bool kredi = tur == bhtKredi || tur == bhtKrediKarti || tur == bhtKrediliMevduat;
    // KREDI_TIPI stands for its whole page through its parent item. Putting that field into a
    // group of its own would make this hide the group and leave the page.
    if (TdxLayoutItem* o = Alanlar().Oge(QStringLiteral("KREDI_TIPI"))) o->Parent()->SetVisible(kredi);
}

// Looks up the name for each code now in the editors, so it has to run after the record's values
// are loaded.
void TBanka_KartiDetay::OzelKodAdlariniYaz() {
    for (int i = 0; i < 4; ++i)
        fOzelAdlar[i]->SetCaption(
            KodGirisi::GrupAdiOku(TGrupTuru(gtBankaOzelKod1 + i), Metin(Editor(kOzelKodlar[i]))));
}

void TBanka_KartiDetay::KayitAcildi(bool Yeni) {
    YeniKoduGizle();
    BankaKodu.clear();
    // The special items' captions from the settings; their names beside the codes.
    for (const auto& [alan, ayar] : kOzelBasliklar) {
        const QString b = FinansEkranlari::AyarMetni(ayar);
        // An empty setting leaves the caption as it is. The added space matches the captions in
        // kAlanlar, which end in one too.
        if (!b.isEmpty()) Alanlar().Oge(QLatin1String(alan))->SetCaption(b + u' ');
    }
    OzelKodAdlariniYaz();
    if (Yeni) {
        // Proposes the next code, which the user may overwrite. Without a database nothing is
        // proposed, and KayitYapilabilir then asks for a code.
        if (Db()) Editor("KODU")->SetEditValue(Variant(OrtakIslemler::SonrakiBankaKodu(*Db(), 1)));
        Editor("HESAP_TIPI")->SetEditValue(Variant(int(bhtMevduat)));
        Editor("PASIF")->SetEditValue(Variant(QStringLiteral("F")));
        Editor("ORJINAL_DOVIZ")->SetEditValue(Variant(0));
        Editor("PARA_BIRIMI")->SetEditValue(Variant(0));
        Editor("HESAP_KESIM_GUNU")->SetEditValue(Variant(1));
        Editor("SON_ODEME_GUNU")->SetEditValue(Variant(1));
    } else if (Editor("PASIF")->EditValue().toString() != QLatin1String("T")) {
        Editor("PASIF")->SetEditValue(Variant(QStringLiteral("F")));
    }
    // Called directly as well, so that the credit page is right even if setting the type raised no
    // change signal, as when it equals that of the record before.
    HesapTipiDegisti();
    // The code can be typed for a new account only. An existing one is changed through the
    // separate button shown below, which takes the new code in its own field.
    Editor("KODU")->setEnabled(Yeni);
    fFarkli->setVisible(!Yeni);
    fBelgeler->setVisible(!Yeni);
    fKodDegistir->setVisible(!Yeni);
    // The ledger rows stay as they are for a user who may not change ledger codes.
    const bool muhasebeKilitli =
        Donusumler::VarMantiksal(YetkiKontrol::YetkiDegeri(QStringLiteral("MuhasebeKodlariniDegistiremez")));
    Editor("MUHASEBE_KODU")->SetReadOnly(muhasebeKilitli);
    Editor("MUHASEBE_VERCEK")->SetReadOnly(muhasebeKilitli);
    // KODU is disabled for an existing account and could not take the focus, so the bank name gets
    // it.
    IlkOdakAyarla(Yeni ? Editor("KODU") : Editor("BANKA_ADI"));
}

// Losing the focus to a popup, such as the context menu of the edit, is not leaving the field and
// starts no check. The event is passed on in every case, so the editor still does its own work on
// it.
bool TBanka_KartiDetay::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) {
        const QString alan = o->property("kvCikisAlani").toString();
        if (!alan.isEmpty())
            // After the editor has posted what was typed.
            QTimer::singleShot(0, this, [this, alan] {
                // By the time the timer fires the card may have been closed, for example by the
                // cancel button that took the focus; no list must open then.
                if (!isVisible()) return;
                if (alan == QLatin1String("BANKA_ADI"))
                    BankaAdiKontrol();
                else if (alan == QLatin1String("GRUP_KODU"))
                    GrupKoduKontrol();
                else if (alan == QLatin1String("HESAP_NO_IBAN"))
                    HesapNoCikis();
                else
                    for (int i = 0; i < 4; ++i)
                        if (alan == QLatin1String(kOzelKodlar[i]))
                            GrupSec(kOzelKodlar[i], gtBankaOzelKod1 + i, false, fOzelAdlar[i]);
            });
    }
    return TBazKartFormu::eventFilter(o, e);
}

// With Liste the list opens whatever is typed; without it, when the name is neither empty nor
// known. With no database a typed name cannot be confirmed and counts as unknown. Cancelling the
// list keeps the typed name.
void TBanka_KartiDetay::BankaAdiSec(bool Liste) {
    TcxCustomEdit* e = Editor("BANKA_ADI");
    // Posts pending typing first, otherwise Metin would read the value from before the edit.
    if (e->EditModified()) e->PostEditValue();
    const QString ad = Metin(e);
    if (!Liste && (ad.isEmpty() || (Db() && BankaHesaplari::BankaAdiVar(*Db(), ad)))) return;
    TBankalar_SecimListesi* l = Bankalar_SecimListesiOrnegi();
    if (l->Execute(ad)) e->SetEditValue(Variant(l->BankaKisaAdi));
    GuvenliOdaklan(e);
}

void TBanka_KartiDetay::BankaAdiKontrol() {
    BankaAdiSec(false);
}

// A group name that is found proves the code exists. On leaving the field, an empty or known code
// just refreshes the label, while an unknown one opens the list with that code as the search text.
// Etiket may be null, as for GRUP_KODU, which shows no name.
void TBanka_KartiDetay::GrupSec(const char* Alan, int GrupTuru, bool Liste, TcxLabel* Etiket) {
    TcxCustomEdit* e = Editor(Alan);
    if (e->EditModified()) e->PostEditValue();
    const QString kod = Metin(e);
    const QString ad = KodGirisi::GrupAdiOku(TGrupTuru(GrupTuru), kod);
    if (!Liste && (kod.isEmpty() || !ad.isEmpty())) {
        if (Etiket) Etiket->SetCaption(ad);
        return;
    }
    QString secilen;
    if (KodGirisi::SecimListesiAc({KodGirisi::slGrup, kod, GrupTuru, {}}, secilen))
        e->SetEditValue(Variant(secilen));
    // Read again from the editor, which covers both outcomes: a choice shows its name, and a
    // cancelled list shows what belongs to the code still there, which is nothing for an unknown
    // one.
    if (Etiket) Etiket->SetCaption(KodGirisi::GrupAdiOku(TGrupTuru(GrupTuru), Metin(e)));
    GuvenliOdaklan(e);
}

void TBanka_KartiDetay::GrupKoduKontrol() {
    GrupSec("GRUP_KODU", gtBanka, false, nullptr);
}

// Proposes a description when there is none, and leaves an existing one alone. Bank "ABC", branch
// "12 MERKEZ" and number "345" give "ABC 12 MERKEZ 345". Later changes to these three fields do
// not update it, because it is then no longer empty.
void TBanka_KartiDetay::HesapNoCikis() {
    if (!Metin(Editor("RUMUZ")).isEmpty()) return;
    Editor("RUMUZ")->SetEditValue(Variant(Metin(Editor("BANKA_ADI")) + u' ' + Metin(Editor("SUBE_KODU_ADI")) +
                                          u' ' + Metin(Editor("HESAP_NO_IBAN"))));
}

// A missing code is the one thing that stops saving here; EksikBilgiUyarisi is handed the editor
// concerned and the flag that becomes the result.
bool TBanka_KartiDetay::KayitYapilabilir() {
    bool tamam = true;
    if (Metin(Editor("KODU")).isEmpty())
        Kitaplik::EksikBilgiUyarisi(QStringLiteral("Kodu"), Editor("KODU"), tamam);
    return tamam;
}

// The passed values are not used. HesabiYaz is given fKaydedilenKod, from which KayitYapildi takes
// the code, so the two must run in this order.
TKayitSonucu TBanka_KartiDetay::KaydiYaz(const TKartDegerleri&, bool Kopya) {
    return HesabiYaz(Kopya, fKaydedilenKod);
}

// BankaKodu was emptied in KayitAcildi and is filled here, so it stays empty when the card is left
// without saving.
void TBanka_KartiDetay::KayitYapildi(bool) {
    BankaKodu = fKaydedilenKod;
    accept();
}

// Created on the first call and kept until the program ends. Callers share it, so they set the
// window title anew before each opening.
TBanka_KartiDetay* Banka_KartiDetayOrnegi() {
    static TBanka_KartiDetay* kart = new TBanka_KartiDetay;
    return kart;
}
