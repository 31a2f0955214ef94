/*
 * Runs the dialogs around document lists: linked documents, the conversion wizard, the order-line
 * picker, bulk-invoicing options and quick sale. Each is a single window made on first use and
 * kept, so its run method has to reset what an earlier run left. The wizard, the picker and the
 * bulk options report through a property named tag: 0 before exec, 1 once confirmed, read
 * afterwards. Grid cells are reached by field name through Hucre and HucreYaz. A conversion ends
 * in an invoice screen, which receives the source ids first and is then told to convert them.
 */
#include "modules/documents/screens/BelgeListeDiyaloglari.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ui/KitaplikUyarilar.h"
#include "modules/common/Numaralama.h"
#include "modules/documents/BelgeYazici.h"
#include "modules/documents/screens/BelgeAcici.h"
#include "modules/documents/screens/Frame_Fatura.h"
#include "modules/documents/screens/Frame_FaturaHostlari.h"
#include "modules/documents/screens/GridVeriYardimcilari.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/MurvaExpressEditors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <span>

using namespace BelgeListeleri;
using namespace MurvaExpress;

namespace {

// The grid's object name matters beyond lookup by Qt: Hucre and HucreYaz find a column by that
// name followed by the field name. Editing starts off, and dialogs with a tick column turn it on
// again.
TcxGridTableView* GridKur(QWidget* Sahip, const QString& Ad, std::initializer_list<TListeSutunu> Sutunlar) {
    auto* g = new TcxGridTableView(Sahip);
    g->setObjectName(Ad);
    g->SetEditing(false);
    SutunlariKur(g, std::span<const TListeSutunu>(Sutunlar.begin(), Sutunlar.size()));
    return g;
}

// An unknown column or a record outside the grid reads as null instead of failing, so a mistyped
// field name shows up only as missing data.
Variant Hucre(TcxGridTableView* g, int Kayit, const char* Alan) {
    TcxGridColumn* c = g->ColumnByName(g->objectName() + QString::fromLatin1(Alan));
    return c && Kayit >= 0 && Kayit < g->RecordCount() ? g->Value(Kayit, c->Index()) : Variant::null();
}
// A column that does not exist is skipped silently; the record number is not checked here, so
// callers pass one they got from AppendRecord or a loop.
void HucreYaz(TcxGridTableView* g, int Kayit, const char* Alan, const Variant& v) {
    if (TcxGridColumn* c = g->ColumnByName(g->objectName() + QString::fromLatin1(Alan)))
        g->SetValue(Kayit, c->Index(), v);
}

using Kitaplik::Bildir;

// Without autoDefault, Enter in another field of the dialog does not press this button. Sahip is
// also the context of the connection, which therefore ends with it.
QPushButton* Dugme(QWidget* Sahip, QLayout* Yer, const QString& Baslik, std::function<void()> Is) {
    auto* d = new QPushButton(Baslik, Sahip);
    d->setAutoDefault(false);
    QObject::connect(d, &QPushButton::clicked, Sahip, [Is = std::move(Is)] { Is(); });
    Yer->addWidget(d);
    return d;
}

// Null when there is no host for the kind; callers have to test for it.
TFatura* Host(FaturaTurleri::TFaturaFrameTipi Tip) {
    TFaturaHostu* h = FaturaHostuOrnegi(Tip);
    return h ? h->Fatura : nullptr;
}

} // namespace

// Maps a document kind code to the invoice screen that edits it; a code outside the list gives
// null. Tamam of the wizard uses this when HedefEkran is not set.
TFatura* HostFaturasi(int IslemKodu) {
    switch (IslemKodu) {
    case 11:
        return Host(FaturaTurleri::ftAlis);
    case 12:
        return Host(FaturaTurleri::ftAlistanIade);
    case 13:
        return Host(FaturaTurleri::ftSatis);
    case 14:
        return Host(FaturaTurleri::ftSatistanIade);
    case 17:
        return Host(FaturaTurleri::ftSiparisAlinan);
    case 18:
        return Host(FaturaTurleri::ftSiparisVerilen);
    case 21:
        return Host(FaturaTurleri::ftAlisIrsaliyesi);
    case 22:
        return Host(FaturaTurleri::ftSatisIrsaliyesi);
    default:
        return nullptr;
    }
}

// ---- linked documents --------------------------------------------------------------------------------

TBagli_Belgeler_Listesi::TBagli_Belgeler_Listesi(QWidget* parent) : QDialog(parent) {
    // The two hidden columns at the end, ISLEM_ID and ISLEM_KODU2, hold what BelgeyiAc needs to
    // open the row's document.
    setObjectName(QStringLiteral("Bagli_Belgeler_Listesi"));
    setWindowTitle(QStringLiteral("BAĞLI BELGELER LİSTESİ"));
    resize(754, 466);
    auto* l = new QHBoxLayout(this);
    grBagliBelgeler = GridKur(this, QStringLiteral("grBagliBelgeler"),
                              {{"TARIH", u"TARİH", "DateTime", true},
                               {"ISLEM_KODU", u"İŞLEM TÜRÜ", "Integer", true},
                               {"BELGE_NO", u"BELGE NO", "String", true},
                               {"ACIKLAMA", u"AÇIKLAMA", "String", true},
                               {"GENEL_TOPLAM", u"TUTAR", "Currency", true},
                               {"ISLEM_ID", u"İŞLEM ID", "Integer", false},
                               {"ISLEM_KODU2", u"İŞLEM KODU2", "Integer", false}});
    // Only the shown text becomes the name of the kind. The cell keeps its number, which BelgeyiAc
    // reads back with toInt; text that is no number is shown unchanged.
    if (TcxGridColumn* c = grBagliBelgeler->ColumnByName(QStringLiteral("grBagliBelgelerISLEM_KODU")))
        c->OnGetDisplayText = [](TcxGridColumn*, int, QString& Metin) {
            bool ok = false;
            const int k = Metin.toInt(&ok);
            if (ok) Metin = IslemKoduMetni(TIslemKodlari(k));
        };
    grBagliBelgeler->OnDblClick = [this](TcxGridTableView*) { BelgeyiAc(); };
    l->addWidget(grBagliBelgeler, 1);
    auto* sag = new QVBoxLayout;
    Dugme(this, sag, QStringLiteral("&Tamam"), [this] { BelgeyiAc(); });
    Dugme(this, sag, QStringLiteral("&İptal"), [this] { reject(); });
    sag->addStretch();
    l->addLayout(sag);
}

// The rows are cleared before the database test, so without an open firm the list is empty and
// doesn't show the previous document's links.
void TBagli_Belgeler_Listesi::Doldur(int IslemId) {
    grBagliBelgeler->SetRecordCount(0);
    if (!Kitaplik::Oturum().FirmaVeritabani) return;
    for (const TBagliBelge& b : BagliBelgeler(*Kitaplik::Oturum().FirmaVeritabani, IslemId)) {
        const int k = grBagliBelgeler->AppendRecord();
        HucreYaz(grBagliBelgeler, k, "TARIH", GridVeriYardimcilari::TarihDegeri(b.Tarih));
        HucreYaz(grBagliBelgeler, k, "ISLEM_KODU", b.IslemKodu);
        HucreYaz(grBagliBelgeler, k, "BELGE_NO", b.BelgeNo);
        HucreYaz(grBagliBelgeler, k, "ACIKLAMA", b.Aciklama);
        HucreYaz(grBagliBelgeler, k, "GENEL_TOPLAM", b.GenelToplam);
        HucreYaz(grBagliBelgeler, k, "ISLEM_ID", b.IslemID);
        HucreYaz(grBagliBelgeler, k, "ISLEM_KODU2", b.IslemKodu2);
    }
}

// The answer is true however the window was closed; opening a chosen document happens inside
// BelgeyiAc, while exec is still running.
bool TBagli_Belgeler_Listesi::Ac(int IslemId) {
    Doldur(IslemId);
    exec();
    return true;
}

// The findings come back in Durumlar, not in the return value, which is true in every case.
// Without a firm database Durumlar is reset to its defaults.
bool TBagli_Belgeler_Listesi::BagliBelgeVarmi(int IslemID, TBagliBelgeDurumlari& Durumlar) {
    Durumlar = Kitaplik::Oturum().FirmaVeritabani
                   ? BelgeListeleri::BagliBelgeVarmi(*Kitaplik::Oturum().FirmaVeritabani, IslemID)
                   : TBagliBelgeDurumlari();
    return true;
}

void TBagli_Belgeler_Listesi::BelgeyiAc() {
    const int k = grBagliBelgeler->FocusedRecordIndex();
    if (k < 0) return;
    int tur = Hucre(grBagliBelgeler, k, "ISLEM_KODU").toInt();
    // For code 66 the second code decides which screen opens, so the row has to carry both.
    if (tur == 66) tur = Hucre(grBagliBelgeler, k, "ISLEM_KODU2").toInt();
    const int id = Hucre(grBagliBelgeler, k, "ISLEM_ID").toInt();
    // Kind and id are read before this. Accepting first hides the modal window, so the document's
    // screen does not open behind it; the grid outlives the closing, and its focused row is still
    // there for the check in SatirBelgesiniAc.
    accept();
    BelgeAcici::SatirBelgesiniAc(id, tur, grBagliBelgeler, 0);
}

// Made on first call without a parent and kept for the rest of the run; later calls get the same
// window with its last contents. The other dialogs below are handed out the same way.
TBagli_Belgeler_Listesi* Bagli_Belgeler_ListesiOrnegi() {
    static TBagli_Belgeler_Listesi* d = new TBagli_Belgeler_Listesi;
    return d;
}

// ---- conversion wizard ---------------------------------------------------------------------------------

TBelgeDonusumleri_Sanal::TBelgeDonusumleri_Sanal(QWidget* parent) : QDialog(parent) {
    // Account and source kind decide the candidates, and the source kind decides the possible
    // targets; the handlers set at the end keep these parts in step.
    setObjectName(QStringLiteral("BelgeDonusumleri_Sanal"));
    setWindowTitle(QStringLiteral("BELGE DÖNÜŞTÜRME SİHİRBAZI"));
    auto* ana = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    auto* hesap = new QGroupBox(QStringLiteral("Hesap Kodu"), this);
    auto* hl = new QVBoxLayout(hesap);
    aCariKodu = new KodGirisi::TvxKodEdit(hesap);
    aCariKodu->setObjectName(QStringLiteral("aCariKodu"));
    aUnvan = new TvxLabel(hesap);
    aAdres = new TvxLabel(hesap);
    hl->addWidget(aCariKodu);
    hl->addWidget(aUnvan);
    hl->addWidget(aAdres);
    ust->addWidget(hesap, 1);
    auto* kaynak = new QGroupBox(QStringLiteral("DÖNÜŞÜM YAPILACAK BELGE TÜRÜ"), this);
    aDonusecekBelge = new QComboBox(kaynak);
    (new QVBoxLayout(kaynak))->addWidget(aDonusecekBelge);
    // Items are added in the order of DonusumKaynaklari, because KaynakDegisti and Tamam use the
    // combo's index as the index into that table. Sorting or filtering the combo would pick the
    // wrong source.
    for (const TDonusumKaynagi& k : DonusumKaynaklari())
        aDonusecekBelge->addItem(QString::fromUtf16(k.Ad));
    aDonusecekBelge->setCurrentIndex(-1);
    ust->addWidget(kaynak);
    lyGrup = new QGroupBox(QStringLiteral("HANGİ BELGEYE DÖNÜŞTÜRÜLECEK"), this);
    aDonusmeTuru = new QComboBox(lyGrup);
    (new QVBoxLayout(lyGrup))->addWidget(aDonusmeTuru);
    // The target choice appears only after KaynakDegisti has a source to fill it from.
    lyGrup->setVisible(false);
    ust->addWidget(lyGrup);
    ana->addLayout(ust);
    grBelgeDonusum = GridKur(this, QStringLiteral("grBelgeDonusum"),
                             {{.Alan = "gdCheck", .Baslik = u"Seç", .Tur = "Boolean", .Duzenlenir = true},
                              {"TARIH", u"TARİH", "DateTime", true},
                              {"BELGE_NO", u"BELGE NO", "String", true},
                              {"VADE", u"VADE", "DateTime", true},
                              {"ACIKLAMA", u"AÇIKLAMA", "String", true},
                              {"IRSALIYE_TARIH", u"İRSALİYE TARİHİ", "DateTime", true},
                              {"IRSALIYE_NO", u"İRSALİYE NO", "String", true},
                              {.Alan = "TUTAR",
                               .Baslik = u"TUTAR",
                               .Tur = "Currency",
                               .Toplam = skSum,
                               .ToplamBicimi = ",0.00;-,0.00"},
                              {"ISLEM_ID", u"ISLEM_ID", "Integer", false},
                              {"ISLEM_KODU", u"ISLEM_KODU", "Integer", false}});
    // GridKur turned editing off; it has to be on here for the user to tick gdCheck, the column
    // marked as editable.
    grBelgeDonusum->SetEditing(true);
    ana->addWidget(grBelgeDonusum, 1);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    Dugme(this, alt, QStringLiteral("&Tamam"), [this] { Tamam(); });
    Dugme(this, alt, QStringLiteral("&Bul"), [this] { grBelgeDonusum->ShowFindPanel(); });
    Dugme(this, alt, QStringLiteral("&İptal"), [this] {
        setResult(0);
        reject();
    });
    ana->addLayout(alt);
    // Leaving the code field checks the typed account; the field's button goes straight to the
    // selection list.
    aCariKodu->OnExit = [this](KodGirisi::TvxKodEdit*) { CariOku(); };
    aCariKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        if (KodGirisi::CariKoduListedenSec(aCariKodu, aUnvan, CariKaydi)) aCariKodu->setFocus();
    };
    // Connected after the combo is filled and set to -1, so building the dialog does not trigger a
    // load.
    connect(aDonusecekBelge, &QComboBox::currentIndexChanged, this, [this] { KaynakDegisti(); });
    resize(900, 520);
}

// Turns the typed code into an account. An empty code clears the captions, a known one fills them
// and reloads the candidates, and an unknown one opens the selection list. The record is reset
// first so that no data of the earlier account stays in it.
void TBelgeDonusumleri_Sanal::CariOku() {
    const QString kod = aCariKodu->EditText().trimmed();
    CariKaydi = Kitaplik::TCariKaydi();
    if (kod.isEmpty()) {
        aUnvan->SetCaption(QString());
        aAdres->SetCaption(QString());
        return;
    }
    if (Kitaplik::CariKaydiOku(kod, 0, CariKaydi)) {
        // The field takes the code as the record spells it, which may differ from what was typed.
        aCariKodu->SetEditText(CariKaydi.Kodu);
        aUnvan->SetCaption(CariKaydi.Unvani);
        aAdres->SetCaption(QStringList{CariKaydi.Adres1, CariKaydi.Adres2, CariKaydi.Adres_Ililce,
                                       CariKaydi.Vergi_Dairesi, CariKaydi.Vergi_No_Tcno}
                               .join(u' '));
        KaynakDegisti();
    } else {
        KodGirisi::CariKoduListedenSec(aCariKodu, aUnvan, CariKaydi);
    }
}

// Rebuilds everything that hangs on the source kind: the targets, their visibility and the
// candidate rows. Ticks and the chosen target are lost each time, so callers set those afterwards.
void TBelgeDonusumleri_Sanal::KaynakDegisti() {
    const int k = aDonusecekBelge->currentIndex();
    lyGrup->setVisible(k >= 0);
    aDonusmeTuru->clear();
    grBelgeDonusum->SetRecordCount(0);
    if (k < 0) return;
    const TDonusumKaynagi& kaynak = DonusumKaynaklari()[size_t(k)];
    // Each item carries the target's kind code as its data; Tamam reads that code, not the item's
    // position.
    for (const auto& [ad, tur] : kaynak.Hedefler)
        aDonusmeTuru->addItem(QString::fromUtf16(ad), tur);
    aDonusmeTuru->setCurrentIndex(-1);
    if (!Kitaplik::Oturum().FirmaVeritabani) return;
    // The early returns lie before this, so each BeginUpdate meets its EndUpdate.
    grBelgeDonusum->BeginUpdate();
    for (const TSatir& r : DonusumAdaylari(*Kitaplik::Oturum().FirmaVeritabani, k, aCariKodu->EditText())) {
        const int g = grBelgeDonusum->AppendRecord();
        // The names serve both as keys of the row and as grid fields. A key the row lacks is
        // written as null, and gdCheck is not in the list, so new rows start without a tick.
        for (const char* a : {"ISLEM_KODU", "ISLEM_ID", "BELGE_NO", "TARIH", "VADE", "IRSALIYE_TARIH",
                              "IRSALIYE_NO", "ACIKLAMA", "TUTAR"})
            HucreYaz(grBelgeDonusum, g, a, r.value(QString::fromLatin1(a), Variant::null()));
    }
    grBelgeDonusum->EndUpdate();
}

void TBelgeDonusumleri_Sanal::Isaretle(int Kayit, bool Secili) {
    HucreYaz(grBelgeDonusum, Kayit, "gdCheck", Secili);
}

// Gives the ids of the ticked rows in grid order; an empty result means nothing is ticked.
std::vector<int> TBelgeDonusumleri_Sanal::Secilenler() const {
    std::vector<int> r;
    for (int i = 0; i < grBelgeDonusum->RecordCount(); ++i)
        if (Hucre(grBelgeDonusum, i, "gdCheck").toBool())
            r.push_back(Hucre(grBelgeDonusum, i, "ISLEM_ID").toInt());
    return r;
}

// Prepares the wizard and, if Goster is set, runs it. With an account code, the source, target and
// ids given are preselected; without one the dialog starts empty and those arguments are ignored.
// True means the user confirmed.
bool TBelgeDonusumleri_Sanal::Execute(const QString& CariKod, int KaynakBelge,
                                      const std::vector<int>& IslemIDleri, int HedefBelge, bool Goster) {
    // The window is reused, so a 1 left by an earlier confirmed run must be cleared or a later
    // cancel would count as confirmed.
    setProperty("tag", 0);
    const QString kod = CariKod.trimmed();
    int etiket = 0;
    if (kod.isEmpty()) {
        aCariKodu->SetEditText(QString());
        CariOku();
        lyGrup->setVisible(false);
        aDonusecekBelge->setCurrentIndex(-1);
    } else {
        aCariKodu->SetEditText(kod);
        CariOku();
        // An index the combos do not have leaves them as they are.
        if (KaynakBelge >= 0 && KaynakBelge < aDonusecekBelge->count()) {
            // Setting a combo to the index it already has emits no change signal, so the reload is
            // called directly in that case. Otherwise the signal runs KaynakDegisti.
            if (aDonusecekBelge->currentIndex() == KaynakBelge)
                KaynakDegisti();
            else
                aDonusecekBelge->setCurrentIndex(KaynakBelge);
        }
        // Target and ticks come after the source, since KaynakDegisti empties both the target
        // combo and the grid.
        if (HedefBelge >= 0 && HedefBelge < aDonusmeTuru->count()) aDonusmeTuru->setCurrentIndex(HedefBelge);
        for (int i = 0; i < grBelgeDonusum->RecordCount(); ++i)
            if (std::find(IslemIDleri.begin(), IslemIDleri.end(),
                          Hucre(grBelgeDonusum, i, "ISLEM_ID").toInt()) != IslemIDleri.end())
                Isaretle(i, true);
        etiket = 3;
    }
    // Without Goster the dialog is filled but not shown; the false then means only that nobody
    // confirmed.
    if (!Goster) return false;
    if (etiket == 3)
        grBelgeDonusum->setFocus();
    else
        aCariKodu->setFocus();
    exec();
    return property("tag").toInt() == 1;
}

// Checks the input in the order the user fills it in: account, source, target, ticks. The first
// gap is reported and leaves the dialog open; only a complete input reaches the conversion.
bool TBelgeDonusumleri_Sanal::Tamam() {
    bool tamam = true;
    // The account is read again because the code may have changed since CariOku last ran; the call
    // also refreshes CariKaydi.
    if (!Kitaplik::CariKaydiOku(aCariKodu->EditText().trimmed(), 0, CariKaydi) ||
        aCariKodu->EditText().trimmed().isEmpty()) {
        Kitaplik::EksikBilgiUyarisi(QStringLiteral("Hesap Kodu"), aCariKodu, tamam);
        return false;
    }
    if (aDonusecekBelge->currentIndex() < 0) {
        Kitaplik::EksikBilgiUyarisi(QStringLiteral("Dönüşüm Yapılacak Belge Türü"), aDonusecekBelge, tamam);
        return false;
    }
    if (aDonusmeTuru->currentIndex() < 0) {
        Kitaplik::EksikBilgiUyarisi(QStringLiteral("Dönüştürülecek Belge Türü"), aDonusmeTuru, tamam);
        return false;
    }
    const std::vector<int> secilen = Secilenler();
    if (secilen.empty()) {
        Bildir(QStringLiteral("Lütfen dönüşüm yapılacak belgeleri işaretleyiniz."),
               QStringLiteral("EKSİK BİLGİ"));
        return false;
    }
    // This call with true is paired with the one with false after the conversion; a return added
    // between them would leave the first one open.
    Kitaplik::EkranArayuzu().KumSaati(true, QString(), false);
    const TDonusumKaynagi& kaynak = DonusumKaynaklari()[size_t(aDonusecekBelge->currentIndex())];
    const int hedef = aDonusmeTuru->currentData().toInt();
    // A caller can set HedefEkran to supply the target screen itself; otherwise the shared host
    // screen of that kind is used.
    TFatura* f = HedefEkran ? HedefEkran(hedef) : HostFaturasi(hedef);
    if (f) {
        // The ids must be on the screen before DonusturAc, whose arguments name only the source
        // and conversion kinds.
        f->DonusturulecekIslemIDler.assign(secilen.begin(), secilen.end());
        // The note of an invoice made from dispatch notes: their dates and numbers.
        std::vector<std::pair<TDateTime, QString>> notlar;
        // Only two pairs get a note: target 13 from source 22 and target 12 from source 133. For
        // other pairs the list stays empty and the note field is left alone.
        if ((hedef == 13 && kaynak.BelgeTuru == 22) || (hedef == 12 && kaynak.BelgeTuru == 133))
            for (int i = 0; i < grBelgeDonusum->RecordCount(); ++i)
                if (Hucre(grBelgeDonusum, i, "gdCheck").toBool()) {
                    const Variant t = Hucre(grBelgeDonusum, i, "IRSALIYE_TARIH");
                    // A row without a date passes the empty date, so its number still goes into
                    // the list.
                    notlar.emplace_back(t.isNullOrEmpty() ? TDateTime() : t.toDateTime(),
                                        Hucre(grBelgeDonusum, i, "BELGE_NO").toString().trimmed());
                }
        const int n = f->DonusturAc(kaynak.BelgeTuru, kaynak.DonusumTuru);
        // The note is written after the conversion and only when that reported something taken
        // over.
        if (n > 0 && !notlar.empty()) f->Ek.aNotlar1_GY->SetEditValue(Variant(DonusumNotu(notlar)));
    }
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
    setProperty("tag", 1);
    accept();
    return true;
}

TBelgeDonusumleri_Sanal* BelgeDonusumleri_SanalOrnegi() {
    static TBelgeDonusumleri_Sanal* d = new TBelgeDonusumleri_Sanal;
    return d;
}

// ---- order-line picker ---------------------------------------------------------------------------------

TSiparisler_Secim_Listesi_Sanal::TSiparisler_Secim_Listesi_Sanal(QWidget* parent) : QDialog(parent) {
    // Hidden columns still do work here: SATIR_ID is what Aktar returns for a line, and
    // GERCEK_STOK is what it compares the remaining quantity with.
    setObjectName(QStringLiteral("Siparisler_Secim_Listesi_Sanal"));
    setWindowTitle(QStringLiteral("SİPARİŞLER SEÇİM LİSTESİ"));
    auto* ana = new QVBoxLayout(this);
    auto* g = new QGroupBox(QStringLiteral("CARİ HESAP ÜNVANI"), this);
    aCariHesapUnvani = new TvxLabel(g);
    (new QVBoxLayout(g))->addWidget(aCariHesapUnvani);
    ana->addWidget(g);
    grSiparisListesi = GridKur(this, QStringLiteral("grSiparisListesi"),
                               {{"grSecim", u"Seç", "Boolean", true},
                                {"BELGE_NO", u"Sipariş No", "String", true},
                                {"TARIH", u"Sipariş Tarihi", "DateTime", true},
                                {"STOK_ADI", u"Stok Adı", "String", true},
                                {"BIRIM_FIYAT", u"Birim Fiyat", "Currency", true},
                                {"DOVIZ_CINSI", u"Döviz Cinsi", "Integer", true},
                                {"BIRIM_FIYAT_DOVIZ", u"Birim Fiyat (Döviz)", "Currency", true},
                                {"TOPLAM_MIKTAR", u"Toplam Miktar", "Float", true},
                                {"SEVK_EDILEN_MIKTAR", u"Sevk Edilen Miktar", "Float", true},
                                {"KALAN_MIKTAR", u"Kalan Miktar", "Float", true},
                                {"TUTAR", u"Tutar", "Currency", true},
                                {"DOVIZLI_TUTAR", u"Tutar (Döviz)", "Currency", true},
                                {"STOK_EK_ACIKLAMA", u"EK AÇIKLAMA", "String", true},
                                {"ID", u"ID", "Integer", false},
                                {"SATIR_ID", u"SATIR_ID", "Integer", false},
                                {"ISLEM_ID", u"ISLEM_ID", "Integer", false},
                                {"ISLEM_KODU", u"ISLEM_KODU", "Integer", false},
                                {"SIPARIS_TURU", u"Sipariş Türü", "String", false},
                                {"STOK_KOD", u"Stok Kodu", "String", false},
                                {"CARI_KOD", u"Cari Kodu", "String", false},
                                {"CARI_UNVANI", u"Cari Ünvanı", "String", false},
                                {"GERCEK_STOK", u"Gerçek Stok Miktarı", "Float", false},
                                {"SEVKIYAT_SONRASI", u"Sevkiyat Sonrası Kalacak", "Float", false}});
    grSiparisListesi->SetEditing(true);
    // The tick column must accept input, so its read-only state is lifted by name: grid name
    // followed by field name.
    if (TcxGridColumn* c = grSiparisListesi->ColumnByName(QStringLiteral("grSiparisListesigrSecim")))
        c->SetReadOnly(false);
    ana->addWidget(grSiparisListesi, 1);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    Dugme(this, alt, QStringLiteral("&Tamam"), [this] { Aktar(false); });
    Dugme(this, alt, QStringLiteral("Tümünü &Aktar"), [this] { Aktar(true); });
    Dugme(this, alt, QStringLiteral("&Bul"), [this] { grSiparisListesi->ShowFindPanel(); });
    Dugme(this, alt, QStringLiteral("&İptal"), [this] { reject(); });
    ana->addLayout(alt);
    resize(1000, 520);
}

// Loads the account's order lines for the given kind, leaving out those in
// OncedenSecilenlerListesi, which the caller sets beforehand. True means the user confirmed, and
// the chosen line ids are then in SecilenlerListesi.
bool TSiparisler_Secim_Listesi_Sanal::Execute(const QString& CariKodu, const QString& aStokKodu,
                                              int IslemKodu, bool Goster) {
    SatirID = 0;
    Miktar = 0;
    AcilanIslemKod = IslemKodu;
    AcilanCariKodu = CariKodu;
    AcilanStokKodu = aStokKodu;
    setProperty("tag", 0);
    Kitaplik::TCariKaydi c;
    aCariHesapUnvani->SetCaption(
        Kitaplik::CariKaydiOku(CariKodu, 0, c) ? (c.Unvani + u' ' + c.Adi_Soyadi).trimmed() : QString());
    grSiparisListesi->SetRecordCount(0);
    if (Kitaplik::Oturum().FirmaVeritabani) {
        // The ids come as text and are compared as numbers: an entry " 42 " leaves out the row
        // whose SATIR_ID is 42. The set keeps the test quick for long lists.
        QSet<int> onceki;
        for (const QString& s : OncedenSecilenlerListesi)
            onceki.insert(s.trimmed().toInt());
        for (const TSatir& r : SiparisSatirlari(*Kitaplik::Oturum().FirmaVeritabani, CariKodu, IslemKodu)) {
            // Lines already on the calling document are not offered again.
            if (onceki.contains(r.value(QStringLiteral("SATIR_ID")).toInt())) continue;
            const int k = grSiparisListesi->AppendRecord();
            // Column 0 is the tick box, which has no field in the data, so filling starts at 1. A
            // new column in front of it would break this.
            for (int i = 1; i < grSiparisListesi->ColumnCount(); ++i) {
                TcxGridColumn* col = grSiparisListesi->Columns(i);
                // Cutting off the grid's name leaves the field: "grSiparisListesiTUTAR" becomes
                // "TUTAR", the key of the value in the row.
                const QString ad = col->Name().mid(grSiparisListesi->objectName().size());
                grSiparisListesi->SetValue(k, col->Index(), r.value(ad, Variant::null()));
            }
        }
    }
    if (!Goster) return false;
    exec();
    return property("tag").toInt() == 1;
}

// Collects the line ids as text, for every row when Tumu is true and otherwise for the ticked
// ones, then closes the dialog as confirmed. The list is emptied first, since it still holds the
// previous run's choice.
void TSiparisler_Secim_Listesi_Sanal::Aktar(bool Tumu) {
    SecilenlerListesi.clear();
    for (int i = 0; i < grSiparisListesi->RecordCount(); ++i) {
        if (!Tumu && !Hucre(grSiparisListesi, i, "grSecim").toBool()) continue;
        if (AcilanIslemKod == 17) {
            // The stock messages only inform; the line is taken either way.
            const Currency kalan =
                Currency::fromDouble(Hucre(grSiparisListesi, i, "KALAN_MIKTAR").toDouble());
            const Currency stok = Currency::fromDouble(Hucre(grSiparisListesi, i, "GERCEK_STOK").toDouble());
            const QString ad = Hucre(grSiparisListesi, i, "STOK_ADI").toString().trimmed();
            if (kalan > stok)
                Bildir(ad + QStringLiteral("\nÜrünün sevkiyatı için yeterli miktar yoktur."),
                       QStringLiteral("YETERLİ MİKTAR YOK"));
            else if (kalan == stok)
                Bildir(ad + QStringLiteral("\nSevkiyat sonrası elinizde ürün kalmayacaktır."),
                       QStringLiteral("ÜRÜN SIFIRLANIYOR"), Kitaplik::mrTehlike);
        }
        SecilenlerListesi << QString::number(Hucre(grSiparisListesi, i, "SATIR_ID").toInt());
    }
    setProperty("tag", 1);
    accept();
}

// A missing database and a missing line lead to the same message; the test for the database comes
// first, because the query dereferences it.
bool TSiparisler_Secim_Listesi_Sanal::SiparisDurumu(int Satir, TSiparisKaydi& Kayit) {
    if (!Kitaplik::Oturum().FirmaVeritabani ||
        !BelgeListeleri::SiparisDurumu(*Kitaplik::Oturum().FirmaVeritabani, Satir, Kayit)) {
        Bildir(QStringLiteral("Seçilen sipariş kaydı bulunamadı"), QStringLiteral("DİKKAT !"));
        return false;
    }
    return true;
}

TSiparisler_Secim_Listesi_Sanal* Siparisler_Secim_Listesi_SanalOrnegi() {
    static TSiparisler_Secim_Listesi_Sanal* d = new TSiparisler_Secim_Listesi_Sanal;
    return d;
}

// ---- bulk-invoicing options ------------------------------------------------------------------------------

TFatura_TopluFaturalandirma_Sanal::TFatura_TopluFaturalandirma_Sanal(QWidget* parent) : QDialog(parent) {
    // Only collects options: Tamam copies the inputs into the public results, and the caller does
    // the invoicing.
    setObjectName(QStringLiteral("Fatura_TopluFaturalandirma_Sanal"));
    setWindowTitle(QStringLiteral("Toplu Faturalandırma"));
    auto* l = new QGridLayout(this);
    aFaturaTarihi = new QDateEdit(this);
    aFaturaTarihi->setCalendarPopup(true);
    aFaturaNo = new QLineEdit(this);
    aYazilsin = new QCheckBox(QStringLiteral("Dönüşen Faturalar Yazılsın"), this);
    l->addWidget(new QLabel(QStringLiteral("Fatura Tarihi :"), this), 0, 0);
    l->addWidget(aFaturaTarihi, 0, 1);
    l->addWidget(new QLabel(QStringLiteral("Başlangıç Fatura No. :"), this), 1, 0);
    l->addWidget(aFaturaNo, 1, 1);
    l->addWidget(aYazilsin, 2, 1);
    auto* alt = new QHBoxLayout;
    Dugme(this, alt, QStringLiteral("&Tamam"), [this] { Tamam(); });
    Dugme(this, alt, QStringLiteral("&İptal"), [this] { reject(); });
    l->addLayout(alt, 3, 0, 1, 2);
}

// Proposes a generated number for kind 13 and today's date, both open to change. The tick for
// Yazilsin is not reset, so it keeps its state from the previous run.
bool TFatura_TopluFaturalandirma_Sanal::Execute() {
    setProperty("tag", 0);
    if (Kitaplik::Oturum().FirmaVeritabani)
        aFaturaNo->setText(OrtakIslemler::BelgeNoUret(*Kitaplik::Oturum().FirmaVeritabani, QString(), 13, 1));
    aFaturaTarihi->setDate(QDate::currentDate());
    aFaturaTarihi->setFocus();
    exec();
    return property("tag").toInt() == 1;
}

void TFatura_TopluFaturalandirma_Sanal::Tamam() {
    // The results are copied at confirmation, so after a cancel FaturaNo, FaturaTarihi and
    // Yazilsin still hold the values of an earlier run; callers go by the answer of Execute.
    FaturaNo = aFaturaNo->text().trimmed();
    FaturaTarihi = TDateTime::fromQDate(aFaturaTarihi->date());
    Yazilsin = aYazilsin->isChecked();
    setProperty("tag", 1);
    accept();
}

TFatura_TopluFaturalandirma_Sanal* Fatura_TopluFaturalandirma_SanalOrnegi() {
    static TFatura_TopluFaturalandirma_Sanal* d = new TFatura_TopluFaturalandirma_Sanal;
    return d;
}

// Makes one sales invoice from one source document, on the shared sales screen: convert, fill the
// head, save. A false leaves Id untouched unless the save itself went through. Son keeps the
// screen that was used, even after a failed attempt.
bool TSatisFaturasiHedefi::FaturaKes(const BelgeListeleri::TTopluFaturaSatiri& Kaynak,
                                     const QString& Aciklama, TDateTime Tarih, const QString& No, int& Id) {
    TFaturaHostu* h = FaturaHostuOrnegi(FaturaTurleri::ftSatis);
    if (!h || !h->Fatura) return false;
    TFatura* f = h->Fatura;
    Son = f;
    // Replaces the list left by the previous document, so that each invoice holds one source only.
    f->DonusturulecekIslemIDler = {Kaynak.IslemID};
    // The head is filled after the conversion and therefore overrides whatever that put into
    // account, note, date and number.
    if (f->DonusturAc(fKaynakTuru, fTabloKodu) <= 0) return false;
    f->Bas.aCariKodu_BH->SetEditText(Kaynak.CariKodu);
    // Called directly because no user leaves the field here; it follows the new code immediately,
    // before the other fields are set.
    f->aCariKodu_BHExit();
    f->Bas.aAciklama->SetEditValue(Variant(Aciklama));
    f->Bas.aTarih->SetEditValue(Variant(Tarih));
    f->Bas.aFaturaNo->SetEditText(No);
    if (!f->Kaydet(false, false)) return false; // no pop-up per document of the run
    // The id is read only after saving, and a value of 0 or less counts as failure.
    Id = f->FrameKontrol1->IslemID;
    return Id > 0;
}

// ---- quick sale -----------------------------------------------------------------------------------------

TFatura_HizliSatisEkrani_Sanal::TFatura_HizliSatisEkrani_Sanal(QWidget* parent) : QDialog(parent) {
    // Keys reach this window in two ways: from a scanner or keyboard into OkunanBarkod, and from
    // the on-screen pad into aMiktar. Both boxes are read-only, so their text changes through
    // these paths alone.
    setObjectName(QStringLiteral("Fatura_HizliSatisEkrani_Sanal"));
    setWindowTitle(QStringLiteral("HIZLI SATIŞ EKRANI"));
    // The key times and the timer's time are both milliseconds since this start, so they can be
    // subtracted from each other.
    Saat.start();
    auto* ana = new QHBoxLayout(this);
    auto* sol = new QVBoxLayout;
    aBarkod = new QLineEdit(this);
    aBarkod->setObjectName(QStringLiteral("aBarkod"));
    aBarkod->setReadOnly(true);
    // Each entry under its caption: the scanned code and the quantity of the next line.
    const auto basligiyla = [this](QBoxLayout* Duzen, const QString& Baslik, QWidget* Alan) {
        auto* satir = new QHBoxLayout;
        auto* l = new QLabel(Baslik, this);
        l->setBuddy(Alan);
        satir->addWidget(l);
        satir->addWidget(Alan, 1);
        Duzen->addLayout(satir);
    };
    basligiyla(sol, QStringLiteral("Barkod :"), aBarkod);
    grFatura = GridKur(this, QStringLiteral("grFatura"),
                       {{"UrunAdi", u"Ürün Adı", "String", true},
                        {"Miktar", u"Miktar", "Float", true},
                        {"BirimFiyati", u"Birim Fiyatı", "Currency", true},
                        {"GenelToplam", u"Genel Toplam", "Currency", true},
                        {"Barkod", u"Barkod", "String", false},
                        {"StokKodu", u"Stok Kodu", "String", false},
                        {"Birim", u"Birim", "String", false},
                        {"KDVOrani", u"KDV Oranı", "Float", false},
                        {"AraToplam", u"Ara Toplam", "Currency", false},
                        {"Indirim", u"İndirim", "Currency", false},
                        {"KDV", u"KDV", "Currency", false}});
    sol->addWidget(grFatura, 1);
    ana->addLayout(sol, 1);
    auto* sag = new QVBoxLayout;
    aMiktar = new QLineEdit(this);
    aMiktar->setObjectName(QStringLiteral("aMiktar"));
    aMiktar->setReadOnly(true);
    basligiyla(sag, QStringLiteral("Miktar :"), aMiktar);
    auto* tuslar = new QGridLayout;
    const QStringList t = {QStringLiteral("7"),   QStringLiteral("8"),    QStringLiteral("9"),
                           QStringLiteral("4"),   QStringLiteral("5"),    QStringLiteral("6"),
                           QStringLiteral("1"),   QStringLiteral("2"),    QStringLiteral("3"),
                           QStringLiteral("0"),   QStringLiteral(","),    QStringLiteral("<-"),
                           QStringLiteral("SİL"), QStringLiteral("ENTER")};
    // Three keys to a row: "7" at index 0 is row 0, column 0, and "ENTER" at index 13 is row 4,
    // column 1. The keys take no focus, so pressing one leaves the focus where it was.
    for (int i = 0; i < t.size(); ++i) {
        auto* d = new QPushButton(t[i], this);
        d->setFocusPolicy(Qt::NoFocus);
        connect(d, &QPushButton::clicked, this, [this, k = t[i]] { TusTakimi(k); });
        tuslar->addWidget(d, i / 3, i % 3);
    }
    sag->addLayout(tuslar);
    const std::pair<const char16_t*, const char16_t*> aciklamalar[] = {
        {u"SATIŞ İPTAL", u"Kayıt etmeden ekranı yeni satış için hazırlar..."},
        {u"Ekle", u"Barkodda yazılı ürün listeye eklenecek..."},
        {u"İndirim Uygula",
         u"Üste açılan pencereden indirim tutarı veya oranı girilecek toplam rakamlar üste açılan "
         u"pencereye gönderilecek."},
        {u"Fatura Yazdır", u"Faturanın Durumuna göre efatura, kağıt fatura gibi yazdırma işlemi yapılacak."},
        {u"Fiş Yazdır", u"Ürünlere ait listeyi gösterir çıktı alınacak"},
        {u"Müşteriyi Beklemeye Al",
         u"Girilen ürünler ve cari seçimi varsa hafızaya alınacak ve yeni giriş için ekran "
         u"hazır hale getirelecek"},
        {u"İade Al", u"İade Ekranı üste açılan pencere ile yapılacak. Burada alınan ürünün önceki kayıtları "
                     u"listelenecek."},
        {u"Nakit Satış", u"Varsayılan Kasa hesabına giriş yapılarak kayıt işlemi gerçekleşecek."},
        {u"Kredi Kartı Satış",
         u"Üste hangi postan satış yapıldığına dair seçim ekranı açacak. Tek ise kayıt işlemini "
         u"yapacak."},
        {u"Açık Hesap Satış", u"Cari Hesap seçimi yoksa cari seçiminin yapılması sağlanacak...."},
        {u"Parçalı Ödeme", u"Üste Açılan ekranda nakit kısmı ve kredi kartı kısmı sorulacak.."},
        {u"Beklemeye Alınan Müşteriler",
         u"Beklemeye alınanların listesini gösterir pencere açılacak seçim yapılınca "
         u"ekrana taşınacak."},
        {u"Fiyat Öğren",
         u"Fiyat sorgulama ekranı açılacak. Ürün eklenmeden müşteriye fiyatını söylemek için."},
        {u"Önceki Satış",
         u"Fiyat sorgulama ekranı açılacak. Ürün eklenmeden müşteriye fiyatını söylemek için."},
        {u"Sonraki Satış",
         u"Fiyat sorgulama ekranı açılacak. Ürün eklenmeden müşteriye fiyatını söylemek için."}};
    // The counter i runs on past the loop: after 15 buttons it is 15, which puts the next one at
    // row 5, column 0.
    auto* komutlar = new QGridLayout;
    int i = 0;
    for (const auto& [baslik, mesaj] : aciklamalar) {
        auto* d = new QPushButton(QString::fromUtf16(baslik), this);
        d->setFocusPolicy(Qt::NoFocus);
        connect(d, &QPushButton::clicked, this,
                [m = QString::fromUtf16(mesaj)] { Bildir(m, QStringLiteral("DİKKAT !")); });
        komutlar->addWidget(d, i / 3, i % 3);
        ++i;
    }
    auto* sigara = new QPushButton(QStringLiteral("Sigara"), this);
    sigara->setFocusPolicy(Qt::NoFocus);
    connect(sigara, &QPushButton::clicked, this,
            [this] { aBarkod->setText(QStringLiteral("Sigara Barkod No")); });
    komutlar->addWidget(sigara, i / 3, i % 3);
    sag->addLayout(komutlar);
    ana->addLayout(sag);
    // Checks every 10 ms whether the typed code has ended. It is not started here but by the first
    // character, in TusBasildi.
    Timer1 = new QTimer(this);
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, [this] { Zamanlayici(Saat.elapsed()); });
    // The window takes every key before its controls.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    resize(1100, 650);
}

bool TFatura_HizliSatisEkrani_Sanal::Ac(const QString&) {
    setProperty("tag", 0);
    exec();
    return property("tag").toInt() == 1;
}

// Gathers characters into OkunanBarkod until Enter or a pause ends the code. The time comes in as
// an argument, on the same scale as the one Zamanlayici gets.
void TFatura_HizliSatisEkrani_Sanal::TusBasildi(QChar Tus, qint64 Simdi) {
    if (Tus == u'\r' || Tus == u'\n') {
        // Taken and emptied before the row is added, so the timer, which may still be running,
        // finds nothing to add a second time.
        const QString b = OkunanBarkod;
        OkunanBarkod.clear();
        SatirEkle(b);
        return;
    }
    OkunanBarkod += Tus;
    // Each character restarts the wait, so a code is cut only after the last one.
    fSonTusBasilmaZamani = Simdi;
    if (!Timer1->isActive()) Timer1->start();
}

// Ends a code that came without Enter once more than 100 ms have passed since its last character.
// With that at 5000, a tick at 5100 still waits and one at 5110 adds the row.
void TFatura_HizliSatisEkrani_Sanal::Zamanlayici(qint64 Simdi) {
    if (OkunanBarkod.isEmpty() || Simdi - fSonTusBasilmaZamani <= 100) return;
    // Stopped until the next character starts it again.
    Timer1->stop();
    const QString b = OkunanBarkod;
    OkunanBarkod.clear();
    SatirEkle(b);
}

// Adds a row with the code as its product text and uses up the quantity waiting in aMiktar, so
// that it applies to one row only.
void TFatura_HizliSatisEkrani_Sanal::SatirEkle(const QString& Metin) {
    aBarkod->setText(Metin);
    const int k = grFatura->AppendRecord();
    HucreYaz(grFatura, k, "UrunAdi", Metin);
    bool ok = false;
    // Read by the rules of the user's locale: where the comma is the decimal sign, "2,5" gives
    // 2.5. Empty or unreadable text, or 0, makes the quantity 1.
    const double m = QLocale().toDouble(aMiktar->text(), &ok);
    if (ok && m != 0) {
        HucreYaz(grFatura, k, "Miktar", m);
        aMiktar->clear();
    } else {
        HucreYaz(grFatura, k, "Miktar", 1.0);
    }
    // The new row gets the focus, so ENTER on the pad changes the quantity of the line just added.
    grFatura->SetFocusedRecordIndex(k);
}

// The pad edits the text of aMiktar; the quantity counts either for the next row, through
// SatirEkle, or for the focused row, through ENTER. A label other than the four named ones is
// appended as it is, which covers the digits.
void TFatura_HizliSatisEkrani_Sanal::TusTakimi(const QString& Tus) {
    if (Tus == QStringLiteral("<-")) {
        // Cutting 0 characters from an empty box leaves it empty; otherwise the last one goes, so
        // "12" becomes "1".
        aMiktar->setText(aMiktar->text().chopped(aMiktar->text().isEmpty() ? 0 : 1));
    } else if (Tus == QStringLiteral("SİL")) {
        aMiktar->clear();
    } else if (Tus == QStringLiteral("ENTER")) {
        const int k = grFatura->FocusedRecordIndex();
        // Without a focused row the typed quantity stays in the box for the next row.
        if (k < 0) return;
        bool ok = false;
        const double m = QLocale().toDouble(aMiktar->text(), &ok);
        HucreYaz(grFatura, k, "Miktar", ok ? m : 0.0);
        aMiktar->clear();
    } else if (Tus == QStringLiteral(",")) {
        // The key shows a comma but inserts the locale's own decimal sign, so that QLocale can
        // read the text back.
        aMiktar->setText(aMiktar->text() + QLocale().decimalPoint());
    } else {
        aMiktar->setText(aMiktar->text() + Tus);
    }
}

// Printable characters, digits included, go to the code being read and not to the quantity. Other
// keys get the dialog's usual handling, so Escape still closes the window.
void TFatura_HizliSatisEkrani_Sanal::keyPressEvent(QKeyEvent* e) {
    const QString t = e->text();
    // Tested before the printable case: Enter's text is a control character, so it would otherwise
    // fall through to the dialog and never end the code.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        TusBasildi(u'\r', Saat.elapsed());
    else if (!t.isEmpty() && t.at(0).isPrint())
        TusBasildi(t.at(0), Saat.elapsed());
    else
        QDialog::keyPressEvent(e);
}

// Sends the key presses of the child widgets to the window. Returning true keeps the child from
// handling the key as well, which would let the grid react to it or pass it up a second time. The
// constructor installs this on the children that exist by its end; widgets added later need it
// too.
bool TFatura_HizliSatisEkrani_Sanal::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent*>(e));
        return true;
    }
    return QDialog::eventFilter(o, e);
}

TFatura_HizliSatisEkrani_Sanal* Fatura_HizliSatisEkrani_SanalOrnegi() {
    static TFatura_HizliSatisEkrani_Sanal* d = new TFatura_HizliSatisEkrani_Sanal;
    return d;
}
