/*
 * Builds the parts of a document screen's header (account, document data, currency, special codes)
 * and a footer, and moves their values to and from the header and transaction records.
 * TFrameBaslik owns the four header parts, and its Bagla wires them together before use. Choosing
 * an account pushes its defaults into the other frames, and a change of date, due days or currency
 * fetches rates again. Yeni, Ac and Kaydet pass through the parts in an order that matters, since
 * rates need the date and the account. Lock counters and flags stop the edits from triggering each
 * other.
 */
#include "modules/documents/screens/Frame_IslemBaslik.h"

#include "core/db/KayitIslemleriArayuzu.h"
#include "core/db/KitaplikSorgu.h"
#include "core/db/VeriKatmani.h"
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/OrtakBelgeIslemleri.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/lib/ui/KitaplikUyarilar.h"
#include "modules/common/DovizKurlari.h"
#include "modules/common/LogYazici.h"
#include "modules/common/Numaralama.h"
#include "modules/documents/BelgeBaslikVerileri.h"
#include "modules/documents/BelgeEkranlariArayuzu.h"
#include "modules/documents/BelgeGezinme.h"
#include "modules/documents/screens/Form_LogBilgisiGoster.h"
#include "platform/firebird/Database.h"
#include "platform/ui/LayoutControl.h"
#include "ui/framework/EkranOgeleri.h"
#include "ui/framework/EkranYardimcilari.h"
#include "ui/framework/KavDataListeleri.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTime>

namespace IslemBaslik {

using namespace MurvaExpress;
using namespace Kitaplik;

// A replaceable function object, so the rate source can be exchanged without touching the frames.
// Without a company database it returns a zero Currency, which DovizKuruAl then writes into the
// rate fields.
std::function<Currency(const QString&, const TCariKaydi&, TDateTime)> DovizKuruBul =
    [](const QString& Doviz, const TCariKaydi& Cari, TDateTime Tarih) {
        if (!Kitaplik::Oturum().FirmaVeritabani) return Currency();
        return OrtakIslemler::CariDovizKuru(*Kitaplik::Oturum().FirmaVeritabani, Doviz, Cari,
                                            Tarih.toQDate());
    };
// Returns the id of the neighbouring document. Git treats 0, also returned without a company
// database, as nowhere to go.
std::function<int(int, int, TDateTime)> OncekiBelgeBul = [](int IslemKodu, int IslemID, TDateTime Tarih) {
    if (!Kitaplik::Oturum().FirmaVeritabani) return 0;
    return OrtakIslemler::OncekiBelgeAc(*Kitaplik::Oturum().FirmaVeritabani, IslemKodu, IslemID, Tarih);
};
std::function<int(int, int, TDateTime)> SonrakiBelgeBul = [](int IslemKodu, int IslemID, TDateTime Tarih) {
    if (!Kitaplik::Oturum().FirmaVeritabani) return 0;
    return OrtakIslemler::SonrakiBelgeAc(*Kitaplik::Oturum().FirmaVeritabani, IslemKodu, IslemID, Tarih);
};

namespace {

// A frame that has not been through Bagla has no date edit yet; the empty date returned for null
// lets callers carry on or stop by themselves.
TDateTime Tarih(const TcxDateEdit* e) {
    return e ? e->Date() : TDateTime();
}

double Sayi(const TcxCustomEdit* e) {
    return Donusumler::VarDoubleDef(e->EditValue());
}

// Empty text is stored as a null Variant, so a cleared field holds no value instead of an empty
// string.
void Yaz(TcxCustomEdit* e, const QString& s) {
    e->SetEditValue(s.isEmpty() ? Variant::null() : Variant(s));
}

QString Metin(const TcxCustomEdit* e) {
    return e->EditText();
}

// Reads a numbered program setting as an integer, with 0 when no settings source has been
// installed.
int AyarTamsayi(uint8_t No) {
    if (!ProgramAyarlari::AyarKaynagi()) return 0;
    Variant v;
    AyarDegeriOku(No, v);
    return Donusumler::VarTamsayi(v);
}

using ProgramAyarlari::AyarEvet;

// Runs the handler on a change of the editor's value.
template <class F> void Degisince(TcxCustomEdit* e, QObject* Baglam, F f) {
    // Baglam is the connection's context object, so the handler is disconnected when that frame is
    // destroyed and cannot run on a dead this.
    QObject::connect(e, &TcxCustomEdit::editValueChanged, Baglam, f);
}

// Gives a frame one layout control that fills it without margins. The caller adds the items
// between BeginUpdate and EndUpdate.
TdxLayoutControl* YerlesimKur(QWidget* Frame) {
    auto* l = new QHBoxLayout(Frame);
    l->setContentsMargins(0, 0, 0, 0);
    auto* lc = new TdxLayoutControl(Frame);
    l->addWidget(lc);
    return lc;
}

} // namespace

const QStringList& HatirlatmaZamanlari() {
    // These texts are more than captions: TFrameBelge::Kaydet stores the chosen one in
    // HATIRLATMA_ZAMANI and Ac writes it back into the combo. Rewording an entry would leave saved
    // documents with a text that is no longer in the list.
    static const QStringList l = {QStringLiteral("Zamanında"),      QStringLiteral("15 Dakika Önce"),
                                  QStringLiteral("30 Dakika Önce"), QStringLiteral("1 Saat Önce"),
                                  QStringLiteral("2 Saat Önce"),    QStringLiteral("3 Saat Önce"),
                                  QStringLiteral("1 Gün Önce"),     QStringLiteral("2 Gün Önce"),
                                  QStringLiteral("3 Gün Önce"),     QStringLiteral("1 Hafta Önce")};
    return l;
}

// ---- currency --------------------------------------------------------------------------------------

TFrameDoviz::TFrameDoviz(QWidget* parent) : TOlcekliFrame(parent) {
    setObjectName(QStringLiteral("FrameDoviz"));
    Yerlesim = YerlesimKur(this);
    Yerlesim->BeginUpdate();
    auto* g = Yerlesim->Items();
    aOrjinalDoviz = new TvxImageComboBox;
    aDovizCinsi = new TvxImageComboBox;
    aDovizKuru = new TvxSpinEdit;
    aDovizCinsiRapor = new TvxImageComboBox;
    aDovizKuruRapor = new TvxSpinEdit;
    // The lists are filled before any change handler is connected, so building the frame asks for
    // no rates and sends no notifications.
    KavData::BelgeParaTuruKutusuDoldur(aOrjinalDoviz);
    KavData::DovizCinsiKutusuDoldur(aDovizCinsi, false);
    KavData::DovizCinsiKutusuDoldur(aDovizCinsiRapor, false);
    // Rates are floating-point values shown with up to eight decimals, so a rate of 1.25 is not
    // padded with zeros.
    for (TvxSpinEdit* k : {aDovizKuru, aDovizKuruRapor}) {
        k->Properties()->ValueType = vtFloat;
        k->Properties()->DisplayFormat = QStringLiteral(",0.########;-,0.########");
    }
    g->CreateItem(QStringLiteral("Orjinal Döviz"), aOrjinalDoviz);
    g->CreateItem(QStringLiteral("Döviz Cinsi"), aDovizCinsi);
    g->CreateItem(QStringLiteral("Döviz Kuru"), aDovizKuru);
    g->CreateItem(QStringLiteral("Rapor Döviz"), aDovizCinsiRapor);
    g->CreateItem(QStringLiteral("Rapor Kur"), aDovizKuruRapor);
    Yerlesim->EndUpdate();
    // The rates are fetched before the notification, so a listener that recalculates amounts reads
    // the rates of the new currency and not those of the old one.
    Degisince(aDovizCinsi, this, [this] {
        DovizKuruAl();
        DovizDegisti();
    });
    Degisince(aDovizCinsiRapor, this, [this] {
        DovizKuruAl();
        DovizDegisti();
    });
    // These edits notify without fetching. A rate typed by hand therefore stays until a currency,
    // the date or the due days change.
    for (TcxCustomEdit* e :
         {static_cast<TcxCustomEdit*>(aDovizKuru), static_cast<TcxCustomEdit*>(aDovizKuruRapor),
          static_cast<TcxCustomEdit*>(aOrjinalDoviz)})
        Degisince(e, this, [this] { DovizDegisti(); });
}

// Before Bagla there is no frame control to tell, and the change passes silently.
void TFrameDoviz::DovizDegisti() {
    if (AnaFrameKontrol) AnaFrameKontrol->Bildirimler().DovizDegisti();
}

// Tarih is the document frame's date edit, read afresh at each fetch. Until it is bound,
// DovizKuruAl sees an empty date and returns without touching the rates.
void TFrameDoviz::Bagla(TFrameKontrol* FrameKontrol, TcxDateEdit* Tarih) {
    AnaFrameKontrol = FrameKontrol;
    BelgeTarihi = Tarih;
}

void TFrameDoviz::Yeni() {
    aOrjinalDoviz->SetItemIndex(0);
    aDovizCinsi->SetItemIndex(0);
    // The setting holds a currency value, not a list position, so it is translated into an index
    // first.
    aDovizCinsiRapor->SetItemIndex(aDovizCinsiRapor->Properties()->IndexOfValue(AyarTamsayi(82)));
    // Asked for explicitly because the date may be new even when neither currency changed.
    DovizKuruAl();
}

// Fills both rate fields from DovizKuruBul for the document date and CariKaydi. It does nothing
// while EskiKayitAciliyor is set, while a fetch is already running, or when there is no date.
void TFrameDoviz::DovizKuruAl() {
    if (EskiKayitAciliyor || fHesaplaniyor) return;
    const TDateTime tarih = Tarih(BelgeTarihi);
    if (tarih.isEmpty() || !DovizKuruBul) return;
    fHesaplaniyor = true;
    // The destructor lowers fHesaplaniyor on every way out. Without it, an exception from
    // DovizKuruBul would leave the flag raised and block all later fetches.
    struct TBayrak {
        bool& b;
        ~TBayrak() { b = false; }
    } bayrak{fHesaplaniyor};
    // The combo holds a number; DovizKuruBul wants the currency's text code.
    const QString doviz = KavData::DovizKodu(Donusumler::VarTamsayi(aDovizCinsi->EditValue()));
    const QString rapor = KavData::DovizKodu(Donusumler::VarTamsayi(aDovizCinsiRapor->EditValue()));
    aDovizKuru->SetEditValue(DovizKuruBul(doviz, CariKaydi, tarih).toDouble());
    aDovizKuruRapor->SetEditValue(DovizKuruBul(rapor, CariKaydi, tarih).toDouble());
}

// Both records receive the same five values, so the document list and the transaction agree on
// currency and rates.
void TFrameDoviz::Kaydet(TIslemListesiKaydi& IslemListesi, TIslemKaydi& Islemler) {
    // An index of -1, nothing selected, is stored as 0, the choice TutarHesapla treats as local
    // currency.
    const int orjinal = std::max(0, aOrjinalDoviz->ItemIndex());
    const int cins = Donusumler::VarTamsayi(aDovizCinsi->EditValue());
    const int rapor = Donusumler::VarTamsayi(aDovizCinsiRapor->EditValue());
    IslemListesi.ORJINAL_DOVIZ = Islemler.ORJINAL_DOVIZ = orjinal;
    IslemListesi.DOVIZ_CINSI = Islemler.DOVIZ_CINSI = cins;
    IslemListesi.RAPOR_DOVIZ_CINSI = Islemler.RAPOR_DOVIZ_CINSI = rapor;
    IslemListesi.DOVIZ_KURU = Islemler.DOVIZ_KURU = Sayi(aDovizKuru);
    IslemListesi.RAPOR_DOVIZ_KURU = Islemler.RAPOR_DOVIZ_KURU = Sayi(aDovizKuruRapor);
}

void TFrameDoviz::Ac(const TIslemListesiKaydi& IslemListesi) {
    aOrjinalDoviz->SetItemIndex(IslemListesi.ORJINAL_DOVIZ);
    aDovizCinsi->SetItemIndex(aDovizCinsi->Properties()->IndexOfValue(IslemListesi.DOVIZ_CINSI));
    aDovizCinsiRapor->SetItemIndex(
        aDovizCinsiRapor->Properties()->IndexOfValue(IslemListesi.RAPOR_DOVIZ_CINSI));
    // The rates go in last on purpose. Setting the currencies above can run DovizKuruAl through
    // their change handlers, and these lines then put the document's stored rates over whatever
    // was fetched.
    aDovizKuru->SetEditValue(IslemListesi.DOVIZ_KURU);
    aDovizKuruRapor->SetEditValue(IslemListesi.RAPOR_DOVIZ_KURU);
}

// ---- document data -----------------------------------------------------------------------------------

TFrameBelge::TFrameBelge(QWidget* parent) : TOlcekliFrame(parent) {
    setObjectName(QStringLiteral("FrameBelge"));
    Yerlesim = YerlesimKur(this);
    Yerlesim->BeginUpdate();
    auto* kok = Yerlesim->Items();
    // Shared by the three date fields so that they display dates alike.
    auto tarihEditoru = [] {
        auto* e = new TvxDateEdit;
        e->Properties()->DisplayFormat = QStringLiteral("dd/MM/yyyy");
        return e;
    };
    auto* gTarih = kok->CreateGroup(QStringLiteral("TARİH"));
    aTarih = tarihEditoru();
    aBelgeNo = new TvxButtonEdit;
    gTarih->CreateItem(QStringLiteral("Tarihi"), aTarih);
    gTarih->CreateItem(QStringLiteral("No."), aBelgeNo);
    LIRSALIYEGRUP = kok->CreateGroup(QStringLiteral("İRSALİYE"));
    // The named groups are the ones AlanlariGizleGoster shows or hides by document type.
    LIRSALIYEGRUP->SetName(QStringLiteral("LIRSALIYEGRUP"));
    aIrsaliyeTarihi = tarihEditoru();
    aSaat = new TvxMaskEdit;
    aSaat->Properties()->EditMask = QStringLiteral("!90:00;1;_");
    aIrsaliyeNo = new TvxButtonEdit;
    LIRSALIYEGRUP->CreateItem(QStringLiteral("İrsaliye Tarihi"), aIrsaliyeTarihi);
    LIRSALIYEGRUP->CreateItem(QString(), aSaat);
    LIRSALIYEGRUP->CreateItem(QStringLiteral("İrsaliye No"), aIrsaliyeNo);
    LVADE = kok->CreateGroup(QStringLiteral("VADE"));
    LVADE->SetName(QStringLiteral("LVADE"));
    aVadeGunSayisi = new TvxCurrencyEdit;
    aVadeGunSayisi->Properties()->DecimalPlaces = 0;
    aVadeGunSayisi->Properties()->DisplayFormat = QStringLiteral("0");
    aVadesi = tarihEditoru();
    LVADE->CreateItem(QStringLiteral("Vadesi"), aVadeGunSayisi);
    LVADE->CreateItem(QString(), aVadesi);
    auto* gHatirlat = kok->CreateGroup(QStringLiteral("HATIRLAT"));
    aHatirlat = new TvxCheckBox;
    aHatirlatmaZamani = new TvxComboBox;
    aHatirlatmaZamani->Properties()->Items = HatirlatmaZamanlari();
    aHatirlatmaZamani->Properties()->DropDownRows = 10;
    aHatirlatmaZamani->Properties()->DropDownListStyle = lsFixedList;
    // Must be an entry of HatirlatmaZamanlari, since the combo accepts only listed texts.
    aHatirlatmaZamani->SetEditValue(QStringLiteral("2 Saat Önce"));
    gHatirlat->CreateItem(QStringLiteral("Hatırlat"), aHatirlat);
    gHatirlat->CreateItem(QString(), aHatirlatmaZamani);
    auto* gAciklama = kok->CreateGroup(QStringLiteral("AÇIKALAMA"));
    aAciklama = new TvxTextEdit;
    gAciklama->CreateItem(QStringLiteral("Açıklama"), aAciklama);
    LDEPO = kok->CreateGroup(QStringLiteral("DEPO"));
    LDEPO->SetName(QStringLiteral("LDEPO"));
    aDepo = new KodGirisi::TvxKodEdit;
    LDEPO->CreateItem(QStringLiteral("Depo"), aDepo);
    Yerlesim->EndUpdate();

    // Connected after the starting values are in place. The date and the day count both lead to a
    // new due date, while the due date leads back to a new day count; fKilit keeps that circle
    // from running endlessly.
    Degisince(aTarih, this, [this] { TarihDegisti(); });
    Degisince(aVadeGunSayisi, this, [this] { VadeGunuDegisti(); });
    Degisince(aVadesi, this, [this] { VadeDegisti(); });
    aDepo->OnExit = [this](KodGirisi::TvxKodEdit*) { DepoKontrol(); };
    aDepo->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) { DepoSec(); };
    // A loaded document may carry no reminder time. Ticking the box then supplies "Zamanında", so
    // an active reminder is not left without a time.
    Degisince(aHatirlat, this, [this] {
        if (aHatirlat->Checked() && aHatirlatmaZamani->EditText().isEmpty())
            aHatirlatmaZamani->SetEditValue(QStringLiteral("Zamanında"));
    });
}

int TFrameBelge::VadeGunSayisi() const {
    // Any fraction is cut off, so 30.9 counts as 30 days.
    return int(Sayi(aVadeGunSayisi));
}

void TFrameBelge::SetVadeGunSayisi(int Gun) {
    // With fKilit raised, VadeGunuDegisti returns at once, so this write neither moves aVadesi nor
    // fetches rates. It is a counter, which lets locked sections nest.
    ++fKilit;
    aVadeGunSayisi->SetEditValue(Currency(Gun));
    --fKilit;
}

// The due date follows the date and the day count; the rates follow the date.
void TFrameBelge::VadeGunuDegisti() {
    if (fKilit) return;
    ++fKilit;
    const TDateTime t = aTarih->Date();
    const int gun = VadeGunSayisi();
    // Dates count in days, so 10 March plus 30 gives 9 April. With zero or negative days the due
    // date equals the document date, and an empty document date gives an empty due date.
    aVadesi->SetDate(gun > 0 && !t.isEmpty() ? TDateTime(double(t) + gun) : t);
    --fKilit;
    // Done after the lock is released and for a changed day count too. TarihDegisti comes through
    // here, which is how a new date reaches the rates.
    if (FrameDoviz) FrameDoviz->DovizKuruAl();
}

void TFrameBelge::TarihDegisti() {
    // The day count stays and the due date moves with the document date.
    VadeGunuDegisti();
}

// The reverse of VadeGunuDegisti: the user picks a due date and the day count follows. The lock
// keeps the new count from writing the due date again.
void TFrameBelge::VadeDegisti() {
    if (fKilit) return;
    ++fKilit;
    const TDateTime v = aVadesi->Date();
    // A due date of 9 April on a document of 10 March gives 30. An earlier due date gives a
    // negative count, and an empty one gives 0.
    aVadeGunSayisi->SetEditValue(Currency(v.isEmpty() ? 0 : int(double(v) - double(aTarih->Date()))));
    --fKilit;
}

// Runs when the warehouse field is left. A known code is replaced by the spelling on its card, an
// unknown one opens the list, and an empty field is accepted as it is.
void TFrameBelge::DepoKontrol() {
    const QString metin = Metin(aDepo);
    if (metin.isEmpty()) return;
    if (DepoKaydiOku(metin, 0, Depo)) {
        Yaz(aDepo, Depo.DepoKodu);
        return;
    }
    DepoSec();
}

void TFrameBelge::DepoSec() {
    KodGirisi::TSecimIstegi istek;
    istek.Tur = KodGirisi::slDepo;
    QString kod;
    // Both halves must succeed: a code chosen from the list still has to be read into Depo.
    // Otherwise the field keeps its text and gets the focus back.
    if (KodGirisi::SecimListesiAc(istek, kod) && DepoKaydiOku(kod, 0, Depo)) {
        Yaz(aDepo, Depo.DepoKodu);
        return;
    }
    FrameKontrolunuOdakla(aDepo);
}

void TFrameBelge::Bagla(TFrameKontrol* FrameKontrol, TFrameDoviz* Doviz) {
    AnaFrameKontrol = FrameKontrol;
    FrameDoviz = Doviz;
    // Visibility depends on IslemKodu as it stands now. If the code is set after binding,
    // TFrameBaslik::EkranAyarla applies it again.
    if (AnaFrameKontrol) AlanlariGizleGoster(uint8_t(AnaFrameKontrol->IslemKodu));
}

void TFrameBelge::AlanlariGizleGoster(uint8_t IslemTuru) {
    Yerlesim->BeginUpdate();
    // Both groups start hidden so that a call for another type does not inherit what the last one
    // showed.
    LIRSALIYEGRUP->SetVisible(false);
    LDEPO->SetVisible(false);
    // Worked cases: 12 shows the delivery note and the warehouse, 16 and 133 show the warehouse
    // alone, 51 hides the due date group, and a code outside these ranges shows neither delivery
    // note nor warehouse.
    const int k = IslemTuru;
    if (k >= 11 && k <= 14) {
        LIRSALIYEGRUP->SetVisible(true);
        LDEPO->SetVisible(true);
    } else if ((k >= 15 && k <= 22) || k == 133 || k == 134) {
        LDEPO->SetVisible(true);
    } else if (k == 51 || k == 52) {
        LVADE->SetVisible(false);
    }
    Yerlesim->EndUpdate();
}

void TFrameBelge::Yeni() {
    // The date is set with its events locked and fKilit raised, so TarihDegisti does not
    // recalculate here. TFrameBaslik::Yeni calls the currency frame afterwards, and that call
    // fetches the rates for this date.
    aTarih->LockChangeEvents(true, false);
    ++fKilit;
    aTarih->SetDate(SistemTarihi());
    --fKilit;
    aTarih->LockChangeEvents(false, false);
    Yaz(aBelgeNo, QString());
    Yaz(aAciklama, QString());
    // Automatic numbering is skipped when setting 120 is on, and it needs both the company
    // database and the document type from the frame control.
    if (AnaFrameKontrol && Kitaplik::Oturum().FirmaVeritabani && !AyarEvet(120)) {
        // aBelgeNo was emptied above, so BelgeNoUret receives no earlier number. The delivery note
        // number below is not emptied first, so the text still in that field is what gets passed
        // on.
        Yaz(aBelgeNo, OrtakIslemler::BelgeNoUret(*Kitaplik::Oturum().FirmaVeritabani, Metin(aBelgeNo),
                                                 AnaFrameKontrol->IslemKodu, 1));
        // Follows AlanlariGizleGoster: a type without the delivery note group uses up no delivery
        // note number.
        if (LIRSALIYEGRUP->Visible())
            Yaz(aIrsaliyeNo, OrtakIslemler::BelgeNoUret(*Kitaplik::Oturum().FirmaVeritabani,
                                                        Metin(aIrsaliyeNo), AnaFrameKontrol->IslemKodu, 1));
    }
    aSaat->SetEditText(QTime::currentTime().toString(QStringLiteral("hh:mm")));
    // SetEditText changes the displayed text; posting makes it the edit's value.
    aSaat->PostEditValue();
}

// Date, number, description and warehouse go to both records. The delivery note, time and reminder
// fields exist for the list record alone here.
void TFrameBelge::Kaydet(TIslemListesiKaydi& IslemListesi, TIslemKaydi& Islemler) {
    IslemListesi.TARIH = Islemler.TARIH = aTarih->Date();
    IslemListesi.BELGE_NO = Islemler.BELGE_NO = Metin(aBelgeNo);
    IslemListesi.IRSALIYE_TARIH = aIrsaliyeTarihi->Date();
    IslemListesi.SAAT = Metin(aSaat);
    IslemListesi.IRSALIYE_NO = Metin(aIrsaliyeNo);
    const TDateTime vade = aVadesi->Date();
    // The two records differ on purpose of this line: without a due date the list record takes the
    // document date, while the transaction record keeps the empty value.
    IslemListesi.VADE = vade.isEmpty() ? aTarih->Date() : vade;
    Islemler.VADE = vade;
    IslemListesi.HATIRLATMA = aHatirlat->Checked();
    IslemListesi.HATIRLATMA_ZAMANI = aHatirlatmaZamani->EditText();
    IslemListesi.ACIKLAMA = Islemler.ACIKLAMA = Metin(aAciklama);
    IslemListesi.DEPO_KOD = Islemler.DEPO_KOD = Metin(aDepo);
}

// The lock is held for the whole load. Without it, setting the date would recalculate the due date
// and fetch current rates over the stored ones.
void TFrameBelge::Ac(const TIslemListesiKaydi& IslemListesi) {
    ++fKilit;
    // A record without a date leaves the date already on screen.
    if (!IslemListesi.TARIH.isEmpty()) aTarih->SetDate(IslemListesi.TARIH);
    Yaz(aBelgeNo, IslemListesi.BELGE_NO);
    aIrsaliyeTarihi->SetDate(IslemListesi.IRSALIYE_TARIH);
    aSaat->SetEditText(IslemListesi.SAAT);
    aSaat->PostEditValue();
    Yaz(aIrsaliyeNo, IslemListesi.IRSALIYE_NO);
    if (!IslemListesi.VADE.isEmpty()) {
        aVadesi->SetDate(IslemListesi.VADE);
        // The day count is not read from the record but derived: 1 June to 1 July gives 30.
        const int gun = int(double(IslemListesi.VADE) - double(IslemListesi.TARIH));
        if (gun > 0) aVadeGunSayisi->SetEditValue(Currency(gun));
    }
    aHatirlat->SetChecked(IslemListesi.HATIRLATMA);
    aHatirlatmaZamani->SetEditValue(IslemListesi.HATIRLATMA_ZAMANI);
    Yaz(aAciklama, IslemListesi.ACIKLAMA);
    Yaz(aDepo, IslemListesi.DEPO_KOD);
    --fKilit;
}

// ---- current account -------------------------------------------------------------------------------

TFrameCariHesap::TFrameCariHesap(QWidget* parent) : TOlcekliFrame(parent) {
    setObjectName(QStringLiteral("FrameCariHesap"));
    Yerlesim = YerlesimKur(this);
    Yerlesim->BeginUpdate();
    auto* g = Yerlesim->Items();
    aCariKodu = new KodGirisi::TvxKodEdit;
    aAdresKodu = new TvxComboBox;
    aAdresKodu->Properties()->DropDownListStyle = lsFixedList;
    aCariUnvani = new TvxLabel;
    aAdresi = new TvxLabel;
    aCariUnvani->Label()->setWordWrap(true);
    aAdresi->Label()->setWordWrap(true);
    g->CreateItem(QStringLiteral("Cari Hesap"), aCariKodu);
    dxAdresKodu = g->CreateItem(QStringLiteral("Cari Şube"), aAdresKodu);
    dxAdresKodu->SetName(QStringLiteral("dxAdresKodu"));
    // Hidden until AdresleriListele finds branch addresses for the chosen account.
    dxAdresKodu->SetVisible(false);
    g->CreateItem(QStringLiteral("Ünvanı"), aCariUnvani);
    g->CreateItem(QStringLiteral("Adresi"), aAdresi);
    Yerlesim->EndUpdate();
    // Leaving the field validates the typed code, while the button opens the list directly.
    aCariKodu->OnExit = [this](KodGirisi::TvxKodEdit*) { CariKoduKontrol(); };
    aCariKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) { CariSec(); };
}

void TFrameCariHesap::Bagla(TFrameKontrol* FrameKontrol, TFrameBelge* Belge, TFrameAltPanel* AltPanel,
                            TFrameDoviz* Doviz) {
    // The other frames may be null; CariBilgileriniGoster tests each one before handing defaults
    // to it.
    AnaFrameKontrol = FrameKontrol;
    FrameBelge = Belge;
    FrameAltPanel = AltPanel;
    FrameDoviz = Doviz;
}

// Drops the record and what is shown of it but leaves the text in aCariKodu, so the typed code is
// still there to search with.
void TFrameCariHesap::CariAlanlariniTemizle() {
    CariKaydi = TCariKaydi();
    dxAdresKodu->SetVisible(false);
    aCariUnvani->SetCaption(QString());
    aAdresi->SetCaption(QString());
}

void TFrameCariHesap::Yeni() {
    CariAlanlariniTemizle();
    // With no previous account remembered, the next one counts as new and brings its defaults,
    // even if it is the same account as on the last document.
    EskiCariKodu.clear();
    Yaz(aCariKodu, QString());
}

// Validates the code on leaving the field. It reads into a local record first, so CariKaydi is
// replaced only by a card that was found.
void TFrameCariHesap::CariKoduKontrol() {
    const QString metin = Metin(aCariKodu).trimmed();
    if (metin.isEmpty()) {
        CariAlanlariniTemizle();
        return;
    }
    TCariKaydi k;
    if (CariKaydiOku(metin, 0, k)) {
        // The field must hold the card's code before CariBilgileriniGoster runs, because that
        // method tests the field's text before setting mail recipients.
        Yaz(aCariKodu, k.Kodu);
        CariBilgileriniGoster(k);
        return;
    }
    // The previous account's title and address are removed before the list opens, so they cannot
    // stand beside the unknown code.
    CariAlanlariniTemizle();
    CariListedenSec(metin, true);
}

void TFrameCariHesap::CariSec() {
    CariListedenSec(Metin(aCariKodu), false);
}

// Dogrulamadan is true when the call comes from CariKoduKontrol and false from the button. The
// button path also clears the modified mark of aCariKodu after a successful choice.
bool TFrameCariHesap::CariListedenSec(const QString& Metin_, bool Dogrulamadan) {
    KodGirisi::TSecimIstegi istek;
    istek.Tur = KodGirisi::slCari;
    istek.AramaMetni = Metin_;
    QString kod;
    TCariKaydi k;
    if (KodGirisi::SecimListesiAc(istek, kod) && CariKaydiOku(kod, 0, k)) {
        Yaz(aCariKodu, k.Kodu);
        CariBilgileriniGoster(k);
        if (!Dogrulamadan) aCariKodu->SetModified(false);
        return true;
    }
    // Cancelling, or choosing a code that has no card, empties both the field and the record, so
    // Kaydet does not store a code without an account behind it.
    CariKaydi = TCariKaydi();
    Yaz(aCariKodu, QString());
    return false;
}

// Shows an account and, if it differs from the last one shown, spreads its defaults to the
// connected frames.
void TFrameCariHesap::CariBilgileriniGoster(const TCariKaydi& Kayit) {
    CariKaydi = Kayit;
    aCariUnvani->SetCaption(Kayit.Unvani);
    aAdresi->SetCaption(Kayit.Adres1.trimmed() + u' ' + Kayit.Adres2.trimmed() + QStringLiteral("\r\n") +
                        Kayit.Adres_Ililce.trimmed() + QStringLiteral("  ") + Kayit.Vergi_Dairesi +
                        QStringLiteral("   ") + Kayit.Vergi_No_Tcno);
    // The recipients are emptied first, so an account that sets none does not inherit those of the
    // account before it.
    MurvaDB::KayitIslemleriArayuzu().OnizlemePostaAlicilariniAyarla({});
    if (!Metin(aCariKodu).isEmpty()) CariPostaAlicilariniAyarla(Kayit);
    // EskiCariKodu decides whether defaults apply. Validating the same code twice therefore does
    // not undo a currency or ledger choice the user has changed in between.
    if (Kayit.Kodu != EskiCariKodu) {
        // Another account: its defaults, unless the user has set them for this one already.
        if (FrameBelge && FrameBelge->VadeGunSayisi() <= 0)
            FrameBelge->SetVadeGunSayisi(Kayit.KacGunVadeliCalisiliyor);
        if (FrameDoviz) {
            // The account must be in place before the currency is set below, because that change
            // runs DovizKuruAl, which asks for rates with CariKaydi.
            FrameDoviz->CariKaydi = Kayit;
            FrameDoviz->aOrjinalDoviz->SetItemIndex(Kayit.ORJINAL_DOVIZ);
            FrameDoviz->aDovizCinsi->SetItemIndex(
                FrameDoviz->aDovizCinsi->Properties()->IndexOfValue(Kayit.DOVIZ_CINSI));
        }
        if (FrameAltPanel) {
            const int varsayilan = OrtakIslemler::EkranGecisleri().VarsayilanEntegreAyari();
            // Index 1 is "Hayır". An account marked "F" gets it regardless of the program's
            // default; other accounts take the default index.
            FrameAltPanel->aEntegre->SetItemIndex(Kayit.Entegre == QStringLiteral("F") ? 1 : varsayilan);
        }
        if (AnaFrameKontrol) AnaFrameKontrol->Bildirimler().AciklamaDegisti();
    }
    EskiCariKodu = Kayit.Kodu;
    // Runs for an unchanged account too, so the branch list also appears when a stored document is
    // opened.
    AdresleriListele();
}

// Refills the branch combo for CariKaydi. Without a database, an account or addresses, the item is
// hidden and Kaydet then stores no branch.
void TFrameCariHesap::AdresleriListele() {
    QStringList kodlar;
    if (Kitaplik::Oturum().FirmaVeritabani && !CariKaydi.Kodu.isEmpty())
        kodlar =
            BelgeBaslikVerileri::CariAdresKodlari(*Kitaplik::Oturum().FirmaVeritabani, CariKaydi.Kodu, true);
    if (kodlar.isEmpty()) {
        dxAdresKodu->SetVisible(false);
        return;
    }
    // "Merkez" is put in front of the codes found, so an account with two branches offers three
    // choices.
    aAdresKodu->Properties()->Items = QStringList{QStringLiteral("Merkez")} + kodlar;
    // KayitliAdresKodu carries the branch of an opened document; without one the main address is
    // selected.
    aAdresKodu->SetEditValue(KayitliAdresKodu.isEmpty() ? QStringLiteral("Merkez") : KayitliAdresKodu);
    dxAdresKodu->SetVisible(true);
}

// The visible state of the branch item decides what is stored: its text, including "Merkez" when
// that is selected, or an empty string when the item is hidden.
void TFrameCariHesap::Kaydet(TIslemListesiKaydi& IslemListesi, TIslemKaydi& Islemler) {
    IslemListesi.CARI_KOD = Islemler.CARI_KOD = Metin(aCariKodu);
    IslemListesi.CARI_ADRES_KODU = Islemler.CARI_ADRES_KODU =
        dxAdresKodu->Visible() ? aAdresKodu->EditText() : QString();
}

void TFrameCariHesap::Ac(const TIslemListesiKaydi& IslemListesi) {
    // The stored due days, currencies and ledger choice stay: the account counts as shown already.
    Yaz(aCariKodu, IslemListesi.CARI_KOD);
    // Both values must be set before CariBilgileriniGoster: AdresleriListele reads the branch from
    // one, and the other makes the account count as already shown.
    KayitliAdresKodu = IslemListesi.CARI_ADRES_KODU;
    EskiCariKodu = IslemListesi.CARI_KOD;
    TCariKaydi k;
    if (CariKaydiOku(IslemListesi.CARI_KOD, 0, k)) {
        CariBilgileriniGoster(k);
        // The block that normally passes the account to the currency frame is skipped for an
        // opened document, so it is handed over here. Later rate fetches need it.
        if (FrameDoviz) FrameDoviz->CariKaydi = k;
    } else {
        // The stored code stays readable in the field even though its card was not found.
        CariAlanlariniTemizle();
    }
}

// ---- special codes -----------------------------------------------------------------------------------

TGrupTuru TFrameOzelKodlar::OzelKodTuru(int i) {
    // Maps a code field to its group type by zero-based position: field 1 is index 0 and gives
    // gtOzelKod, field 6 is index 5 and gives type 57. The index is not checked, so callers must
    // stay within 0 to 9.
    static const TGrupTuru t[] = {gtOzelKod,     gtOzelKod2,    gtOzelKod3,    gtOzelKod4,    gtOzelKod5,
                                  TGrupTuru(57), TGrupTuru(58), TGrupTuru(59), TGrupTuru(60), gtOzelKod10};
    return t[i];
}

TFrameOzelKodlar::TFrameOzelKodlar(QWidget* parent) : TOlcekliFrame(parent) {
    setObjectName(QStringLiteral("FrameOzelKodlar"));
    Yerlesim = YerlesimKur(this);
    Yerlesim->BeginUpdate();
    auto* kok = Yerlesim->Items();
    // Two borderless groups placed side by side form the two columns.
    kok->SetLayoutDirection(ldHorizontal);
    auto* s1 = kok->CreateGroup(QString());
    auto* s2 = kok->CreateGroup(QString());
    s1->SetShowBorder(false);
    s2->SetShowBorder(false);
    aTakipNo = new TvxTextEdit;
    aTakipNo->Properties()->MaxLength = 15;
    s1->CreateItem(QStringLiteral("Takip No :"), aTakipNo)->SetName(QStringLiteral("LTAKIPNO"));
    aIslemTarihi = new TvxDateEdit;
    s1->CreateItem(QStringLiteral("İşlem Tarihi :"), aIslemTarihi)->SetName(QStringLiteral("DXGISLEMTARIHI"));
    // Dates and amounts alternate. Arrays count from 0 and item names from 1, so aOzelTarih[0]
    // sits in DXGOZELTARIH1.
    for (int i = 0; i < 3; ++i) {
        aOzelTarih[size_t(i)] = new TvxDateEdit;
        s1->CreateItem(QStringLiteral("Özel Tarih %1 :").arg(i + 1), aOzelTarih[size_t(i)])
            ->SetName(QStringLiteral("DXGOZELTARIH%1").arg(i + 1));
        aOzelTutar[size_t(i)] = new TvxCurrencyEdit;
        aOzelTutar[size_t(i)]->Properties()->DecimalPlaces = 4;
        aOzelTutar[size_t(i)]->Properties()->DisplayFormat = QStringLiteral(",0.00##;-,0.00##");
        s1->CreateItem(QStringLiteral("Özel Tutar %1 :").arg(i + 1), aOzelTutar[size_t(i)])
            ->SetName(QStringLiteral("DXGOZELTUTAR%1").arg(i + 1));
    }
    for (int i = 0; i < 10; ++i) {
        // Codes 1 to 4 go under the dates and amounts in the first column, 5 to 10 into the
        // second.
        TdxLayoutGroup* g = i < 4 ? s1 : s2;
        auto* e = new KodGirisi::TvxKodEdit;
        e->Properties()->MaxLength = 30;
        aOzelKod[size_t(i)] = e;
        g->CreateItem(QStringLiteral("Özel Kod %1").arg(i + 1), e)
            ->SetName(QStringLiteral("LOZELKOD%1").arg(i + 1));
        auto* ad = new TvxLabel;
        aOzelKodAdi[size_t(i)] = ad;
        // The name has its own item below the code, named with a trailing A (LOZELKOD1A for the
        // first). It takes no room until OzelKodKontrol shows it.
        LOZELKODA[size_t(i)] = g->CreateItem(QString(), ad);
        LOZELKODA[size_t(i)]->SetName(QStringLiteral("LOZELKOD%1A").arg(i + 1));
        LOZELKODA[size_t(i)]->SetVisible(false);
        // i is captured by value, since the loop variable is gone by the time the handler runs.
        e->OnExit = [this, i](KodGirisi::TvxKodEdit*) { OzelKodKontrol(i); };
        e->Properties()->OnButtonClick = [this, i](TcxCustomEdit*, int) {
            KodGirisi::GrupKoduListedenSec(aOzelKod[size_t(i)], aOzelKodAdi[size_t(i)], OzelKodTuru(i), {});
        };
    }
    Yerlesim->EndUpdate();
}

void TFrameOzelKodlar::OzelKodKontrol(int i) {
    const auto n = size_t(i);
    // The name's item is shown with its code; the validator hides it for a free-text code.
    LOZELKODA[n]->SetVisible(!Metin(aOzelKod[n]).trimmed().isEmpty());
    KodGirisi::GrupKoduKontrolEt(aOzelKod[n], aOzelKodAdi[n], OzelKodTuru(i), {});
    // Read last, so OzelKodlar gets the record for the text the validator left in the field.
    GrupKaydiOku(Metin(aOzelKod[n]), 1, OzelKodTuru(i), OzelKodlar[n]);
}

void TFrameOzelKodlar::Yeni() {
    Yaz(aTakipNo, QString());
    aIslemTarihi->SetDate(TDateTime());
    for (int i = 0; i < 3; ++i) {
        aOzelTarih[size_t(i)]->SetDate(TDateTime());
        // Null, not zero: a new document shows no amount where none was entered.
        aOzelTutar[size_t(i)]->SetEditValue(Variant::null());
    }
    for (size_t i = 0; i < 10; ++i) {
        Yaz(aOzelKod[i], QString());
        aOzelKodAdi[i]->SetCaption(QString());
        LOZELKODA[i]->SetVisible(false);
        // The cached record is reset with its field, so no group data of the previous document
        // remains.
        OzelKodlar[i] = TGrupKaydi();
    }
}

void TFrameOzelKodlar::Kaydet(TIslemListesiKaydi& IslemListesi, TIslemKaydi& Islemler) {
    IslemListesi.TAKIP_KODU = Islemler.TAKIP_KODU = Metin(aTakipNo);
    IslemListesi.TARIH_ISLEM = Islemler.TARIH_ISLEM = aIslemTarihi->Date();
    // The pointer tables let one loop fill both records. Entry i of each table must belong to edit
    // i, so a new or moved field has to be changed in both tables and in Ac.
    TDateTime* tl[] = {&IslemListesi.OZELTARIH1, &IslemListesi.OZELTARIH2, &IslemListesi.OZELTARIH3};
    TDateTime* ti[] = {&Islemler.OZELTARIH1, &Islemler.OZELTARIH2, &Islemler.OZELTARIH3};
    Currency* ul[] = {&IslemListesi.OZELTUTAR1, &IslemListesi.OZELTUTAR2, &IslemListesi.OZELTUTAR3};
    Currency* ui[] = {&Islemler.OZELTUTAR1, &Islemler.OZELTUTAR2, &Islemler.OZELTUTAR3};
    for (size_t i = 0; i < 3; ++i) {
        *tl[i] = *ti[i] = aOzelTarih[i]->Date();
        *ul[i] = *ui[i] = Donusumler::VarPara(aOzelTutar[i]->EditValue());
    }
    // The first field carries no number: OZEL_KOD is entry 0, OZEL_KOD2 is entry 1, and OZEL_KOD10
    // is entry 9.
    QString* kl[] = {&IslemListesi.OZEL_KOD,  &IslemListesi.OZEL_KOD2, &IslemListesi.OZEL_KOD3,
                     &IslemListesi.OZEL_KOD4, &IslemListesi.OZEL_KOD5, &IslemListesi.OZEL_KOD6,
                     &IslemListesi.OZEL_KOD7, &IslemListesi.OZEL_KOD8, &IslemListesi.OZEL_KOD9,
                     &IslemListesi.OZEL_KOD10};
    QString* ki[] = {&Islemler.OZEL_KOD,  &Islemler.OZEL_KOD2, &Islemler.OZEL_KOD3, &Islemler.OZEL_KOD4,
                     &Islemler.OZEL_KOD5, &Islemler.OZEL_KOD6, &Islemler.OZEL_KOD7, &Islemler.OZEL_KOD8,
                     &Islemler.OZEL_KOD9, &Islemler.OZEL_KOD10};
    for (size_t i = 0; i < 10; ++i)
        *kl[i] = *ki[i] = Metin(aOzelKod[i]);
}

void TFrameOzelKodlar::Ac(const TIslemListesiKaydi& IslemListesi) {
    Yaz(aTakipNo, IslemListesi.TAKIP_KODU);
    aIslemTarihi->SetDate(IslemListesi.TARIH_ISLEM);
    const TDateTime tarih[] = {IslemListesi.OZELTARIH1, IslemListesi.OZELTARIH2, IslemListesi.OZELTARIH3};
    const Currency tutar[] = {IslemListesi.OZELTUTAR1, IslemListesi.OZELTUTAR2, IslemListesi.OZELTUTAR3};
    for (size_t i = 0; i < 3; ++i) {
        aOzelTarih[i]->SetDate(tarih[i]);
        aOzelTutar[i]->SetEditValue(tutar[i]);
    }
    // Same order as the tables in Kaydet, so each code returns to the edit it was saved from.
    const QString kod[] = {IslemListesi.OZEL_KOD,  IslemListesi.OZEL_KOD2, IslemListesi.OZEL_KOD3,
                           IslemListesi.OZEL_KOD4, IslemListesi.OZEL_KOD5, IslemListesi.OZEL_KOD6,
                           IslemListesi.OZEL_KOD7, IslemListesi.OZEL_KOD8, IslemListesi.OZEL_KOD9,
                           IslemListesi.OZEL_KOD10};
    for (size_t i = 0; i < 10; ++i)
        Yaz(aOzelKod[i], kod[i]);
}

// ---- footer --------------------------------------------------------------------------------------

TFrameAltPanel::TFrameAltPanel(QWidget* parent) : TOlcekliFrame(parent) {
    setObjectName(QStringLiteral("FrameAltPanel"));
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(4, 2, 4, 2);
    aOncekiKayit = new QPushButton(QStringLiteral("◀"), this);
    aSonrakiKayit = new QPushButton(QStringLiteral("▶"), this);
    // Clicking an arrow does not take the focus away from the edit the user is working in.
    for (QPushButton* b : {aOncekiKayit, aSonrakiKayit})
        b->setFocusPolicy(Qt::NoFocus);
    aOncekiKayit->setToolTip(QStringLiteral("Önceki Kayıt"));
    aSonrakiKayit->setToolTip(QStringLiteral("Sonraki Kayıt"));
    aDosyalar = new QPushButton(QStringLiteral("Dosyalar"), this);
    aYevmiye = new QPushButton(QStringLiteral("Yevmiye"), this);
    aKayitGecmisi = new QPushButton(QStringLiteral("Kayıt Geçmişi"), this);
    aKayitBilgi = new TvxLabel(this);
    aKayitBilgi->SetCaption(QStringLiteral("Kayıt No: Yeni Kayıt"));
    aSonKayitEden = new TvxLabel(this);
    aSonKayitEden->SetCaption(QStringLiteral("Son Kayıt :"));
    auto* entegre = new QLabel(QStringLiteral("&Entegre"), this);
    aEntegre = new TvxComboBox(this);
    // The order is relied on elsewhere: Ac and TFrameCariHesap select by index, 0 for "Evet" and 1
    // for "Hayır", while EntegreDegeri compares the text.
    aEntegre->Properties()->Items = {QStringLiteral("Evet"), QStringLiteral("Hayır")};
    aEntegre->Properties()->DropDownListStyle = lsFixedList;
    aEntegre->SetEditValue(QStringLiteral("Evet"));
    // The buddy makes the label's & shortcut move the focus to the combo.
    entegre->setBuddy(aEntegre);
    for (QWidget* w : std::initializer_list<QWidget*>{aOncekiKayit, aSonrakiKayit, aDosyalar, aYevmiye,
                                                      aKayitGecmisi, aKayitBilgi, aSonKayitEden})
        l->addWidget(w);
    l->addStretch();
    l->addWidget(entegre);
    l->addWidget(aEntegre);
    connect(aOncekiKayit, &QPushButton::clicked, this, [this] { OncekiKayit(); });
    connect(aSonrakiKayit, &QPushButton::clicked, this, [this] { SonrakiKayit(); });
    connect(aDosyalar, &QPushButton::clicked, this, [this] { Dosyalar(); });
    connect(aYevmiye, &QPushButton::clicked, this, [this] { Yevmiye(); });
    connect(aKayitGecmisi, &QPushButton::clicked, this, [this] { KayitGecmisi(); });
}

void TFrameAltPanel::Bagla(TFrameKontrol* FrameKontrol, TcxDateEdit* Tarih, TcxCustomTextEdit* No,
                           TAcProseduru Ac) {
    // Ac is the screen's own routine for opening a document by id. Without it or the frame
    // control, Git does nothing.
    AnaFrameKontrol = FrameKontrol;
    BelgeTarihi = Tarih;
    BelgeNo = No;
    AcProseduru = std::move(Ac);
}

void TFrameAltPanel::Git(bool Sonraki) {
    if (!AcProseduru || !AnaFrameKontrol) return;
    // Taken by reference at each call, so a replacement of the global function objects takes
    // effect at once.
    const auto& bul = Sonraki ? SonrakiBelgeBul : OncekiBelgeBul;
    if (!bul) return;
    const int id = bul(AnaFrameKontrol->IslemKodu, AnaFrameKontrol->IslemID, Tarih(BelgeTarihi));
    if (id <= 0) return;
    // The document is opened before IslemID changes. If opening throws, the panel still points at
    // the document that was current.
    AcProseduru(id);
    AnaFrameKontrol->IslemID = id;
    aKayitBilgi->SetCaption(QStringLiteral("Kayıt No: ") + QString::number(id));
}

void TFrameAltPanel::OncekiKayit() {
    Git(false);
}

void TFrameAltPanel::SonrakiKayit() {
    Git(true);
}

bool TFrameAltPanel::KayitliMi(KayitliBelge::TBekleyenIs Is) {
    // Without a frame control the id passed is -1. The callers use AnaFrameKontrol untested once
    // this returns true, so Kayitli has to refuse that id.
    return KayitliBelge::Kayitli(AnaFrameKontrol ? AnaFrameKontrol->IslemID : -1, Is);
}

void TFrameAltPanel::Dosyalar() {
    if (!KayitliMi(KayitliBelge::biDosyalar)) return;
    OrtakIslemler::DosyaErisimi().DosyalariAc(AnaFrameKontrol->IslemID, AnaFrameKontrol->IslemKodu,
                                              BelgeNo ? BelgeNo->EditText() : QString(), Tarih(BelgeTarihi));
}

void TFrameAltPanel::KayitGecmisi() {
    if (!KayitliMi(KayitliBelge::biKayitGecmisi)) return;
    OrtakIslemler::LogBilgisiGoster_SanalOrnegi()->Execute(Kitaplik::Ic::AnaVeritabaniGerekli(),
                                                           AnaFrameKontrol->IslemID);
}

void TFrameAltPanel::Yevmiye() {
    if (!KayitliMi(KayitliBelge::biYevmiye)) return;
    OrtakIslemler::YevmiyeGosterimi().YevmiyeKaydiGoster(AnaFrameKontrol->IslemID);
}

QString TFrameAltPanel::EntegreDegeri() const {
    const QString t = aEntegre->EditText();
    // An empty selection counts as "Evet" and is stored as "E"; any other text is stored as "H".
    return t.isEmpty() || t == QStringLiteral("Evet") ? QStringLiteral("E") : QStringLiteral("H");
}

void TFrameAltPanel::Kaydet(TIslemListesiKaydi& IslemListesi, TIslemKaydi& Islemler) {
    IslemListesi.ENTEGRE_EDILSIN = Islemler.ENTEGRE_EDILSIN = EntegreDegeri();
}

// Prefers the full name and falls back to the code. For the signed-in user the name is already in
// memory and needs no query; otherwise the users' table is asked if the management database is
// connected.
QString SonKayitEdenMetni(const QString& KullaniciKodu) {
    const QString kod = KullaniciKodu.trimmed();
    QString ad = kod;
    if (MurvaDB::AktifKullanici && MurvaDB::AktifKullanici->KullaniciKodu == kod &&
        !MurvaDB::AktifKullanici->AdiSoyadi.isEmpty())
        ad = MurvaDB::AktifKullanici->AdiSoyadi;
    else if (fb::Database* y = Kitaplik::Oturum().YonetimVeritabani; !kod.isEmpty() && y && y->Connected())
        ad = BelgeBaslikVerileri::KullaniciAdiSoyadi(*y, kod); // another user: the users' table
    return QStringLiteral("Son Kayıt Eden: ") + ad;
}

void TFrameAltPanel::Ac(const TIslemListesiKaydi& IslemListesi) {
    // The counterpart of EntegreDegeri: only "H" selects "Hayır", so a record with an empty value
    // opens as "Evet".
    aEntegre->SetItemIndex(IslemListesi.ENTEGRE_EDILSIN == QStringLiteral("H") ? 1 : 0);
    aSonKayitEden->SetCaption(SonKayitEdenMetni(IslemListesi.SON_OLUSTURMA_KULNO));
    // A record without an id keeps the present caption.
    if (IslemListesi.ISLEM_ID > 0)
        aKayitBilgi->SetCaption(QStringLiteral("Kayıt No: ") + QString::number(IslemListesi.ISLEM_ID));
}

// ---- the header --------------------------------------------------------------------------------------

TFrameBaslik::TFrameBaslik(QWidget* parent) : TOlcekliFrame(parent) {
    setObjectName(QStringLiteral("FrameBaslik"));
    // The parts are created first and placed into their groups below. Bagla must follow before
    // they can reach each other.
    Cari = new TFrameCariHesap(this);
    Belge = new TFrameBelge(this);
    Doviz = new TFrameDoviz(this);
    OzelKodlar = new TFrameOzelKodlar(this);
    Yerlesim = YerlesimKur(this);
    Yerlesim->BeginUpdate();
    auto* ust = Yerlesim->Items()->CreateGroup(QStringLiteral("Üst Grup"), ldHorizontal);
    ust->SetShowBorder(false);
    // The surrounding group already carries the title, so the item's own caption is switched off.
    ust->CreateGroup(QStringLiteral("Cari Hesap"))->CreateItem(QString(), Cari)->CaptionOptions.Visible =
        false;
    ust->CreateGroup(QStringLiteral("BELGE"))->CreateItem(QString(), Belge)->CaptionOptions.Visible = false;
    ust->CreateGroup(QStringLiteral("Döviz"))->CreateItem(QString(), Doviz)->CaptionOptions.Visible = false;
    ust->CreateGroup(QStringLiteral("Özel Kodlar"))
        ->CreateItem(QString(), OzelKodlar)
        ->CaptionOptions.Visible = false;
    Yerlesim->EndUpdate();
}

// The account frame gets all the others because it distributes defaults. The currency frame gets
// only the date edit it needs for rates. AltPanel is passed on but not bound itself here, so its
// own Bagla has to be called separately.
void TFrameBaslik::Bagla(TFrameKontrol* FrameKontrol, TFrameAltPanel* AltPanel) {
    AnaFrameKontrol = FrameKontrol;
    Cari->Bagla(FrameKontrol, Belge, AltPanel, Doviz);
    Belge->Bagla(FrameKontrol, Doviz);
    Doviz->Bagla(FrameKontrol, Belge->aTarih);
}

// The document frame comes before the currency frame, because fetching rates needs the date that
// Belge->Yeni sets.
void TFrameBaslik::Yeni() {
    Cari->Yeni();
    Belge->Yeni();
    Doviz->Yeni();
    OzelKodlar->Yeni();
}

void TFrameBaslik::Kaydet(TIslemListesiKaydi& IslemListesi, TIslemKaydi& Islemler) {
    Belge->Kaydet(IslemListesi, Islemler);
    Cari->Kaydet(IslemListesi, Islemler);
    Doviz->Kaydet(IslemListesi, Islemler);
    OzelKodlar->Kaydet(IslemListesi, Islemler);
}

// The account is loaded first so the currency frame knows it, and the currency frame follows so
// that its stored rates are written after anything the account or date could have set off.
void TFrameBaslik::Ac(const TIslemListesiKaydi& IslemListesi) {
    Cari->Ac(IslemListesi);
    Belge->Ac(IslemListesi);
    Doviz->Ac(IslemListesi);
    OzelKodlar->Ac(IslemListesi);
    // Filling the edits is not a user's change. Without this reset, KayitYapilabilir would ask
    // about overwriting a document that was merely opened.
    if (AnaFrameKontrol) AnaFrameKontrol->SetModified(false);
}

// Applies the special code captions to each part, then repeats the visibility step for the
// document type now in force.
void TFrameBaslik::EkranAyarla() {
    for (QWidget* f : std::initializer_list<QWidget*>{Cari, Doviz, Belge, OzelKodlar})
        EkranOgeleri::OzelKodBasliklariniAyarla(f);
    if (AnaFrameKontrol) Belge->AlanlariGizleGoster(uint8_t(AnaFrameKontrol->IslemKodu));
}

// Reports the first problem found, in the order account, date, number, and checks the date itself
// once these are filled in. A stored document that was changed also needs the user's consent.
void TFrameBaslik::KayitYapilabilir(bool& Result) {
    Result = true;
    if (Metin(Cari->aCariKodu).trimmed().isEmpty())
        EksikBilgiUyarisi(QStringLiteral("Cari Hesap"), Cari->aCariKodu, Result);
    else if (Belge->aTarih->Date().isEmpty())
        EksikBilgiUyarisi(QStringLiteral("Tarih"), Belge->aTarih, Result);
    else if (Metin(Belge->aBelgeNo).trimmed().isEmpty())
        EksikBilgiUyarisi(QStringLiteral("Belge No"), Belge->aBelgeNo, Result);
    else
        TarihGirisKontrol(Belge->aTarih, Result);
    // Must be computed before the next statement clears the mark left by FarkliKaydet.
    const bool kayitliDegisti = AnaFrameKontrol && AnaFrameKontrol->IslemID > 0 &&
                                AnaFrameKontrol->GetModified() &&
                                !AnaFrameKontrol->property("FarkliKaydediliyor").toBool();
    // The mark is good for one attempt. It is cleared even when a check above failed, so it cannot
    // silence the question on a later ordinary save.
    if (AnaFrameKontrol) AnaFrameKontrol->setProperty("FarkliKaydediliyor", false);
    if (Result && kayitliDegisti &&
        !OrtakBelgeIslemleri::EskiKayitDegisiyorUyari({AnaFrameKontrol->IslemID, true}))
        Result = false;
}

// Refuses zero and negative amounts. Result is lowered but not raised, so a refusal from an
// earlier check survives a valid amount.
void TFrameBaslik::BedelsizKayitYapilamaz(TcxCurrencyEdit* Alan, bool& Result) {
    if (Donusumler::VarPara(Alan->EditValue()) > Currency()) return;
    EkranArayuzu().MesajPenceresi(QStringLiteral("Bedelsiz Kayıt Yapılamaz Lütfen Tutar Giriniz."),
                                  QStringLiteral("DİKKAT !"), mrDikkat1, {dgTamam}, dgTamam, nullptr);
    Result = false;
    FrameKontrolunuOdakla(Alan);
}

// Derives the local, foreign and report amounts from the one typed in. The three caption targets
// may be null; the amount edits must exist.
void TFrameBaslik::TutarHesapla(TcxCurrencyEdit* Tutar, TcxCurrencyEdit* YerelPara,
                                TcxCurrencyEdit* DovizTutar, TcxCurrencyEdit* DovizRaporTutar,
                                TcxLabel* aDovizAdi, TdxLayoutItem* aDovizBaslik,
                                TdxLayoutItem* RaporDovizBaslik) {
    // A missing rate is replaced by 1 as divisor, which avoids a division by zero and leaves the
    // amount unchanged.
    const auto bolen = [](double d) { return Currency::fromDouble(d == 0 ? 1 : d); };
    const double kur = Sayi(Doviz->aDovizKuru), raporKur = Sayi(Doviz->aDovizKuruRapor);
    const QString doviz = KavData::DovizKodu(Donusumler::VarTamsayi(Doviz->aDovizCinsi->EditValue()));
    const QString rapor = KavData::DovizKodu(Donusumler::VarTamsayi(Doviz->aDovizCinsiRapor->EditValue()));
    Variant yerel;
    if (ProgramAyarlari::AyarKaynagi()) AyarDegeriOku(116, yerel);
    if (aDovizAdi) aDovizAdi->SetCaption(Donusumler::VarMetin(yerel));
    if (aDovizBaslik) aDovizBaslik->SetCaption(QStringLiteral("DÖVİZ (") + doviz + u')');
    if (RaporDovizBaslik) RaporDovizBaslik->SetCaption(QStringLiteral("RAPOR DÖVİZ (") + rapor + u')');
    const Currency tutar = Donusumler::VarPara(Tutar->EditValue());
    // Index 0 means the amount was typed in local currency. With 3200, a rate of 32 and a report
    // rate of 40, the foreign amount is 100 and the report amount 80.
    if (std::max(0, Doviz->aOrjinalDoviz->ItemIndex()) == 0) {
        YerelPara->SetEditValue(tutar);
        DovizTutar->SetEditValue(tutar / bolen(kur));
        DovizRaporTutar->SetEditValue(tutar / bolen(raporKur));
    } else {
        if (aDovizAdi) aDovizAdi->SetCaption(doviz);
        // The amount is in foreign currency: 100 at a rate of 32 is 3200 local, and at a report
        // rate of 40 that makes 80. The report amount goes through the local one because both
        // rates are against local currency.
        const Currency yerelTutar = Currency::fromDouble(kur) * tutar;
        YerelPara->SetEditValue(yerelTutar);
        DovizTutar->SetEditValue(tutar);
        DovizRaporTutar->SetEditValue(yerelTutar / bolen(raporKur));
    }
}

// Tests and raises the caller's flag in one step, so writing a result field does not start the
// calculation again. A caller that gets true must lower the flag when finished.
bool TFrameBaslik::Hesaplanabilir(bool& fHesaplaniyor) {
    if (fHesaplaniyor) return false;
    fHesaplaniyor = true;
    return true;
}

void TFrameBaslik::SilmeIslemi(OrtakIslemler::TBelgeZinciri& Zincir, TcxCurrencyEdit* TutarAlani) {
    (void)TutarAlani; // the chain's history row takes the stored header's amount
    // The checks run before anything is touched: first whether this document may be deleted, then
    // the user's confirmation.
    if (!AnaFrameKontrol || !OrtakBelgeIslemleri::SilmeKontrol({AnaFrameKontrol->IslemID, false})) return;
    if (!OrtakIslemler::SilmeOnayi()) return;
    OrtakIslemler::SiliniyorGoster();
    Zincir.BelgeyiSil(AnaFrameKontrol->IslemID, Metin(Belge->aAciklama));
    // Comes after the deletion, because the chain needs the IslemID and the description that a new
    // document would replace.
    AnaFrameKontrol->Yeni();
    OrtakIslemler::SilmeTamamlandi();
}

// Saves nothing itself. It asks for consent and leaves a mark on the frame control that the next
// KayitYapilabilir reads and clears.
bool TFrameBaslik::FarkliKaydet() {
    if (EkranArayuzu().MesajPenceresi(
            QStringLiteral("Ekrandaki bilgi farklı kaydedilcektir. Onaylıyormusunuz"),
            QStringLiteral("DİKKAT !!"), mrDikkat2, {dgEvet, dgHayir}, dgEvet, nullptr) != dgEvet)
        return false;
    // The copy is a new record: the overwrite question is not asked for it.
    if (AnaFrameKontrol) AnaFrameKontrol->setProperty("FarkliKaydediliyor", true);
    return true;
}

// ---- free routines ---------------------------------------------------------------------------------

void KayitHazirla(TFrameKontrol* FrameKontrol, bool FarkliKaydet, OrtakIslemler::TBelgeKaydi& Belge) {
    // Starts from a blank record so nothing of an earlier save is carried over.
    Belge = OrtakIslemler::TBelgeKaydi();
    const int id = FrameKontrol ? FrameKontrol->IslemID : 0;
    // Only a stored document can be copied. With id 57 and FarkliKaydet, Kopya is true and
    // ISLEM_ID stays 57; with id 0 or below the same call gives an ordinary new record with
    // ISLEM_ID 0.
    Belge.Kopya = FarkliKaydet && id > 0;
    Belge.Baslik.ISLEM_ID = id > 0 ? id : 0;
}

void KayitOlusturmaBilgisiDoldur(TFrameKontrol* FrameKontrol, TIslemListesiKaydi& IslemListesi) {
    const int id = FrameKontrol ? FrameKontrol->IslemID : 0;
    OrtakIslemler::TKayitOlusturmaBilgisi b;
    // The first creation is looked up by id so that saving again keeps it, while the last-saved
    // time and user are always taken from now and the current user. Without a database the
    // first-creation fields get default values.
    if (Kitaplik::Oturum().FirmaVeritabani)
        b = OrtakIslemler::KayitOlusturmaBilgisiAl(*Kitaplik::Oturum().FirmaVeritabani, id);
    IslemListesi.ILK_OLUSTURMA = b.Zaman;
    IslemListesi.ILK_OLUSTURMA_KULNO = b.KullaniciKodu;
    IslemListesi.SON_OLUSTURMA = DateTimeUtils::Now();
    IslemListesi.SON_OLUSTURMA_KULNO =
        MurvaDB::AktifKullanici ? MurvaDB::AktifKullanici->KullaniciKodu : QString();
    if (FrameKontrol) {
        IslemListesi.ISLEM_ID = FrameKontrol->IslemID;
        IslemListesi.ISLEM_KODU = FrameKontrol->IslemKodu;
    }
}

// A true result means the user answered dgHayir and wants to stay; false means the caller may go
// on. The question is asked only for a changed document that has no id yet, so an unchanged or
// stored one returns false at once.
bool KayitsizDevamOnayi(TFrameKontrol* FrameKontrol) {
    if (!FrameKontrol || !FrameKontrol->GetModified() || FrameKontrol->IslemID >= 1) return false;
    return EkranArayuzu().MesajPenceresi(
               QStringLiteral("Ekrandaki bilgiyi kayıt etmediniz. Yinede devam etmek istiyormusunuz"),
               QStringLiteral("KAYIT EDİLMEMİŞ"), mrSoru, {dgEvet, dgHayir}, dgHayir, nullptr) == dgHayir;
}

void SilmeLogYaz(TFrameBelge* Belge, TFrameKontrol* FrameKontrol, Currency Tutar) {
    // Does nothing without the frames or the company database. The description, date and number
    // are read from the edits, so call it before the screen is cleared for a new document.
    if (!Belge || !FrameKontrol || !Kitaplik::Oturum().FirmaVeritabani) return;
    OrtakIslemler::LogYaz(*Kitaplik::Oturum().FirmaVeritabani, OrtakIslemler::ltSilindi,
                          uint8_t(FrameKontrol->IslemKodu), Metin(Belge->aAciklama), FrameKontrol->IslemID,
                          Belge->aTarih->Date(), Metin(Belge->aBelgeNo), Tutar);
}

} // namespace IslemBaslik
