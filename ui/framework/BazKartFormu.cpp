/*
 * Runs a record card: it loads one row into the editors, watches them for changes, and saves,
 * copies, deletes, prints or steps to a neighbour row. Buttons, shortcut actions and the menu end
 * in KomutCalistir, whose form component calls back into the ...Isi methods bound by
 * KomutlariBagla. The link's AnahtarDegeri is the shared state that decides which record the card
 * is on, and a null key means a new one. Each load and each successful save by the base methods
 * passes through Yuklendi, which takes the editors' values as the new baseline and refreshes the
 * status bar. AlanlariKur has to run before a record is loaded, since loading walks the fields it
 * built.
 */
#include "ui/framework/BazKartFormu.h"
#include "ui/framework/DiyalogYerlesimi.h"

#include "core/db/KitaplikSorgu.h"
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/ui/KitaplikUyarilar.h"
#include "core/schema/VeriTasarimi.h"
#include "platform/types/ScopeGuard.h"
#include "platform/ui/EditBase.h"
#include "platform/ui/Editors.h"
#include "ui/framework/KartServisleri.h"
#include "ui/framework/MurvaExpress.h"

#include <QAction>
#include <QApplication>
#include <QChildEvent>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace MurvaExpress {

// A command without a key here gives an empty sequence, which KomutTuslari leaves out of its list.
QKeySequence KomutTusu(TKullanilanKomut Komut) {
    switch (Komut) {
    case kkYeni:
        return QKeySequence(Qt::CTRL | Qt::Key_F1);
    case kkKayit:
        return QKeySequence(Qt::Key_F2);
    case kkFarkliKayit:
        return QKeySequence(Qt::CTRL | Qt::Key_F2);
    case kkSil:
        return QKeySequence(Qt::Key_F3);
    case kkYazdir:
        return QKeySequence(Qt::Key_F4);
    default:
        return {};
    }
}

// For example kkKayit gives F2 and Ctrl+S, kkSil gives F3 alone, and a command without a key gives
// an empty list, so its action simply has no shortcut.
QList<QKeySequence> KomutTuslari(TKullanilanKomut Komut) {
    QList<QKeySequence> r;
    if (const QKeySequence t = KomutTusu(Komut); !t.isEmpty()) r << t;
    // Ctrl+S saves as everywhere else on the desktop.
    if (Komut == kkKayit) r << QKeySequence(Qt::CTRL | Qt::Key_S);
    return r;
}

// The tab pages under a widget, searched for again only after a widget was added under it or
// taken from it anywhere: each widget under it reports the children it gains and loses.
class TSekmeIzleyici : public QObject {
public:
    explicit TSekmeIzleyici(QWidget* Kok) : QObject(Kok), fKok(Kok) {}
    // Searches again only when the tree has changed since the last search, then turns every
    // remembered tab widget to its first page. The pointers are guarded because a tab widget may
    // have been deleted.
    void IlkSayfalaraDon() {
        if (fEskidi) Bul();
        for (const QPointer<QTabWidget>& t : fSekmeler)
            if (t) t->setCurrentIndex(0);
    }

protected:
    // Sits on the root and on every widget found by the last Bul. A subtree added later is not
    // watched yet, but its arrival at a watched parent has already set fEskidi, so the next Bul
    // reaches it.
    bool eventFilter(QObject*, QEvent* e) override {
        if ((e->type() == QEvent::ChildAdded || e->type() == QEvent::ChildRemoved) &&
            static_cast<QChildEvent*>(e)->child()->isWidgetType())
            fEskidi = true;
        // The filter only observes; returning true would keep the event from the widget it was
        // meant for.
        return false;
    }

private:
    // Rebuilds the list and puts the filter on the whole tree. Installing the same filter object
    // again on a widget does not make it run twice, so widgets already watched need no check.
    void Bul() {
        fSekmeler.clear();
        fKok->installEventFilter(this);
        for (QWidget* w : fKok->findChildren<QWidget*>()) {
            w->installEventFilter(this);
            if (auto* t = qobject_cast<QTabWidget*>(w)) fSekmeler.append(t);
        }
        fEskidi = false;
    }

    QWidget* fKok;
    QList<QPointer<QTabWidget>> fSekmeler;
    // Starts true so that the first IlkSayfalaraDon does the search and installs the filters.
    bool fEskidi = true;
};

// Sets up the link, the form component and the layout: the scrolling fields at index 0 of fAna and
// the button row under them. DurumCubugunuGoster later relies on that order when it inserts the
// bar at index 1.
TBazKartFormu::TBazKartFormu(const QString& Tablo, const QString& Anahtar, QWidget* parent)
    : QDialog(parent), fBaglanti(new TvxVeriBaglantisi(this)), fFormKontrol(new TMurvaForm(this)),
      fLayout(new TdxLayoutControl(this)), fMenu(new QMenu(this)) {
    fBaglanti->TabloAdi = Tablo;
    fBaglanti->AnahtarAlan = Anahtar;
    fBaglanti->Ayarlar().Ciktilar = QStringList{Anahtar};
    fFormKontrol->VeriBaglantisi = fBaglanti;
    fFormKontrol->EkranDegisiklikKontrolu = true;

    fAna = new QVBoxLayout(this);
    // The fields scroll where the screen is smaller than the card; the buttons stay below them.
    fKaydirma = DiyalogYerlesimi::KaydirilanIcerik(fLayout, this);
    fAna->addWidget(fKaydirma, 1);
    fDugmeler = new QHBoxLayout;
    // The stretch is item 0 of the row and pushes the buttons to the right; the insert positions
    // used for later buttons count it.
    fDugmeler->addStretch();
    fAna->addLayout(fDugmeler);
    KomutlariBagla();
}

TBazKartFormu::~TBazKartFormu() = default;

void TBazKartFormu::SetYetkiEkranAdi(const QString& Ad) {
    fFormKontrol->YetkiEkranAdi = Ad;
}

// Builds the fields, then ties both change signals of each editor to the change watch. One edit
// may raise both signals; DegisiklikDenetle emits only when the state flips, so the second call
// adds nothing.
void TBazKartFormu::AlanlariKur(std::span<const TAlanTanimi> Tanimlar, const QString& EditorOnEki) {
    fAlanlar.Kur(Tanimlar, *fBaglanti, *fLayout, EditorOnEki);
    for (const TKurulanAlan& a : fAlanlar.Liste()) {
        connect(a.Editor, &TcxCustomEdit::changed, this, &TBazKartFormu::DegisiklikDenetle);
        connect(a.Editor, &TcxCustomEdit::editValueChanged, this, &TBazKartFormu::DegisiklikDenetle);
    }
}

// Gives each command object its work. The lambdas call the virtual methods when the command runs,
// not now, so a derived card's overrides are used although this is called from the base
// constructor.
void TBazKartFormu::KomutlariBagla() {
    TIslemler* i = fFormKontrol->Islemler();
    i->Yeni()->OnGerceklestir = [this] { YeniIsi(); };
    i->Kayit()->OnGerceklestir = [this] { KaydetIsi(false); };
    i->FarkliKayit()->OnGerceklestir = [this] { KaydetIsi(true); };
    i->Sil()->OnGerceklestir = [this] { SilIsi(); };
    i->Yazdir()->OnGerceklestir = [this] { YazdirIsi(); };
    // Reloads the record shown, dropping what was typed; on a new card KayitID() is -1, so a fresh
    // new record is started.
    i->Ac()->OnGerceklestir = [this] { KaydiYukle(KayitID()); };
    // A value still being typed counts as entered before any command looks at the record.
    for (TIslem* is : {static_cast<TIslem*>(i->Kayit()), static_cast<TIslem*>(i->FarkliKayit()),
                       static_cast<TIslem*>(i->Sil()), static_cast<TIslem*>(i->Yazdir())})
        is->OnBasla = [this](bool& Onay) { Onay = EditorleriOnayla(); };
}

QPushButton* TBazKartFormu::KomutDugmesi(TKullanilanKomut Komut, const QString& Baslik) {
    auto* d = new QPushButton(Baslik, this);
    d->setObjectName(QStringLiteral("btn") + fFormKontrol->Islemler()->Islem(Komut)->objectName());
    connect(d, &QPushButton::clicked, this, [this, Komut] { KomutCalistir(Komut); });
    // With "Tamam" and "İptal" present the row holds the stretch and two buttons, so count 3 less
    // 2 gives index 1: after the stretch, before "Tamam". Without them the button goes to the end.
    fDugmeler->insertWidget(fDugmeler->count() - (fTamam ? 2 : 0), d);
    // One action per command, however many buttons it has. Two actions with the same key in one
    // window would make the shortcut ambiguous and Qt would trigger neither.
    if (!fAksiyonlar.contains(Komut)) {
        auto* a = new QAction(QString(Baslik).remove(u'&'), this);
        a->setObjectName(QStringLiteral("act") + fFormKontrol->Islemler()->Islem(Komut)->objectName());
        a->setShortcuts(KomutTuslari(Komut));
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, [this, Komut] { KomutCalistir(Komut); });
        addAction(a);
        fMenu->addAction(a);
        fAksiyonlar.insert(Komut, a);
    }
    return d;
}

QPushButton* TBazKartFormu::Dugme(const QString& Ad, const QString& Baslik, std::function<void()> Isi) {
    auto* d = new QPushButton(Baslik, this);
    d->setObjectName(Ad);
    // Keeps Enter from pressing this button just because it has the focus or comes first in the
    // dialog.
    d->setAutoDefault(false);
    connect(d, &QPushButton::clicked, this, std::move(Isi));
    fDugmeler->insertWidget(fDugmeler->count() - (fTamam ? 2 : 0), d);
    return d;
}

void TBazKartFormu::TamamIptalDugmeleri(const QString& TamamBasligi) {
    fTamam = new QPushButton(TamamBasligi, this);
    fTamam->setObjectName(QStringLiteral("btnTamam"));
    fTamam->setAutoDefault(true); // Enter on it saves, as the keyboard user expects
    fIptal = new QPushButton(QStringLiteral("&İptal"), this);
    fIptal->setObjectName(QStringLiteral("btnIptal"));
    fIptal->setAutoDefault(false);
    fDugmeler->addWidget(fTamam);
    fDugmeler->addWidget(fIptal);
    // fKaydedildi is cleared first so that it tells whether this very save went through; only then
    // does the card close. If the save is refused, the earlier value comes back: a record saved
    // before in the same session still makes Ac return true.
    connect(fTamam, &QPushButton::clicked, this, [this] {
        const bool once = fKaydedildi;
        fKaydedildi = false;
        KomutCalistir(kkKayit);
        if (fKaydedildi)
            accept();
        else
            fKaydedildi = once;
    });
    connect(fIptal, &QPushButton::clicked, this, &QDialog::reject);
    // Without a save button of its own, the save key clicks "Tamam" and so closes the card after
    // saving. If KomutDugmesi already made the kkKayit action, that one stays and its key saves
    // with the card left open, so the order of the two calls matters.
    if (!fAksiyonlar.contains(kkKayit)) {
        auto* a = new QAction(QStringLiteral("Kaydet"), this);
        a->setObjectName(QStringLiteral("actKayit"));
        a->setShortcuts(KomutTuslari(kkKayit));
        connect(a, &QAction::triggered, fTamam, &QPushButton::click);
        addAction(a);
        fMenu->addAction(a);
        fAksiyonlar.insert(kkKayit, a);
    }
}

// Builds the bar once; later calls return before building. YazdirmaSayisi also marks the record as
// one whose history rows carry its own id, see LogID.
void TBazKartFormu::DurumCubugunuGoster(bool YazdirmaSayisi) {
    fYazdirmaSayisi = YazdirmaSayisi;
    if (fCubuk) return;
    fCubuk = new QWidget(this);
    fCubuk->setObjectName(QStringLiteral("pnlDurum"));
    auto* h = new QHBoxLayout(fCubuk);
    h->setContentsMargins(0, 0, 0, 0);
    auto* onceki = new QPushButton(QStringLiteral("Önceki Kayıt"), fCubuk);
    onceki->setObjectName(QStringLiteral("btnOncekiKayit"));
    auto* sonraki = new QPushButton(QStringLiteral("Sonraki Kayıt"), fCubuk);
    sonraki->setObjectName(QStringLiteral("btnSonrakiKayit"));
    auto* gecmis = new QPushButton(QStringLiteral("Kayıt Geçmişi"), fCubuk);
    gecmis->setObjectName(QStringLiteral("btnKayitGecmisi"));
    for (QPushButton* d : {onceki, sonraki, gecmis}) {
        d->setAutoDefault(false);
        // A click on these buttons leaves the focus in the editor, and Tab passes them by.
        d->setFocusPolicy(Qt::NoFocus);
        h->addWidget(d);
    }
    connect(onceki, &QPushButton::clicked, this, [this] { KomsuIsi(false); });
    connect(sonraki, &QPushButton::clicked, this, [this] { KomsuIsi(true); });
    connect(gecmis, &QPushButton::clicked, this, [this] { KayitGecmisiIsi(); });
    h->addStretch();
    fKaydeden = new QLabel(fCubuk);
    fKaydeden->setObjectName(QStringLiteral("lblKaydeden"));
    fKayitNo = new QLabel(fCubuk);
    fKayitNo->setObjectName(QStringLiteral("lblKayitNo"));
    fYazdirilan = new QLabel(fCubuk);
    fYazdirilan->setObjectName(QStringLiteral("lblYazdirilan"));
    fYazdirilan->setVisible(YazdirmaSayisi);
    h->addWidget(fKaydeden);
    h->addWidget(fKayitNo);
    h->addWidget(fYazdirilan);
    // Index 1 lies between the scrolling fields and the button row.
    fAna->insertWidget(1, fCubuk);
    DurumCubugunuDoldur();
}

// ---- the record ------------------------------------------------------------------------------------

int TBazKartFormu::KayitID() const {
    const Variant& a = fBaglanti->AnahtarDegeri;
    return a.isNullOrEmpty() ? -1 : a.toInt();
}

void TBazKartFormu::Uyar(const QString& Metin, const QString& Baslik) const {
    Kitaplik::EkranArayuzu().MesajPenceresi(Variant(Metin), Baslik, Kitaplik::mrDikkat1, {Kitaplik::dgTamam},
                                            Kitaplik::dgTamam, nullptr);
}

// With the print counter on, record 57 gives 57; with it off, or on a new record, the result is 0.
int TBazKartFormu::LogID() const {
    return fYazdirmaSayisi && !YeniKayit() ? KayitID() : 0;
}

// Reads the editor, not the stored row, so it gives what is on the screen now; empty when the card
// has no editor for KodAlani.
QString TBazKartFormu::KayitKodu() const {
    TcxCustomEdit* e = fAlanlar.Editor(KodAlani);
    return e ? Donusumler::VarMetin(e->EditValue()).trimmed() : QString();
}

QString TBazKartFormu::KayitAdi() const {
    TcxCustomEdit* e = fAlanlar.Editor(AdAlani);
    return e ? Donusumler::VarMetin(e->EditValue()).trimmed() : QString();
}

// A negative id starts a new record, any other opens that row. fYukleniyor silences the change
// watch while the editors are being filled, as their signals would otherwise report half-loaded
// values as the user's changes.
bool TBazKartFormu::KaydiYukle(int KayitID) {
    fYukleniyor = true;
    // Clears the flag also when the load leaves by an exception, which would otherwise leave the
    // change watch off.
    const TScopeGuard bitti([this] { fYukleniyor = false; });
    bool sonuc;
    if (KayitID < 0) {
        fBaglanti->AnahtarDegeri = Variant::null();
        sonuc = fBaglanti->Yeni();
        // A fixed list the design gives no default starts at its first value.
        for (const TKurulanAlan& a : fAlanlar.Liste())
            if (a.Tanim->Tur == aeSecim && a.Editor->EditValue().isNullOrEmpty())
                if (auto* k = qobject_cast<TcxImageComboBox*>(a.Editor);
                    k && !k->Properties()->Items.isEmpty()) {
                    // The editor's change events are held while the first value goes in, and
                    // EskiDeger takes the same value, so the preset does not count as a change.
                    k->LockChangeEvents(true);
                    k->SetEditValue(k->Properties()->Items.first().Value);
                    k->LockChangeEvents(false, false);
                    a.Baglanti->EskiDeger = k->EditValue();
                }
    } else {
        fBaglanti->AnahtarDegeri = Variant(KayitID);
        sonuc = fBaglanti->Ac();
    }
    // Cleared before Yuklendi, not left to the guard, because Yuklendi ends with
    // DegisiklikDenetle, which returns at once while the flag is set.
    fYukleniyor = false;
    // Asks the link for the key again instead of trusting the parameter: when the row could not be
    // opened and the key is empty, the card is treated as new. The "this->" is needed because the
    // parameter hides the method.
    Yuklendi(this->KayitID() < 0);
    return sonuc;
}

// Makes the record shown the baseline of the change watch. The order counts: the state is reset,
// KayitAcildi may then fill editors, their values become the old values, and the state is reset
// again before the watch compares.
void TBazKartFormu::Yuklendi(bool Yeni) {
    // A record opens at the card's top, whatever page and place the previous one was left on.
    if (!fSekmeler) fSekmeler = new TSekmeIzleyici(fLayout);
    fSekmeler->IlkSayfalaraDon();
    fKaydirma->verticalScrollBar()->setValue(0);
    fKaydirma->horizontalScrollBar()->setValue(0);
    fFormKontrol->fKayitID = KayitID();
    fFormKontrol->DegistirildiAyarla(false);
    // The watch is already live here, so a value set in KayitAcildi may emit
    // degisiklikDurumu(true) for a moment; the DegisiklikDenetle at the end takes it back.
    KayitAcildi(Yeni);
    // What the card fills in as the record opens (a new record's defaults) is no change of the user's.
    for (const TKurulanAlan& a : fAlanlar.Liste())
        if (a.Baglanti && a.Editor) a.Baglanti->EskiDeger = a.Editor->EditValue();
    fFormKontrol->DegistirildiAyarla(false);
    DurumCubugunuDoldur();
    DegisiklikDenetle();
}

// The answer comes from fKaydedildi, not from the dialog's result code, so a record saved by its
// key and then closed with "İptal" still returns true.
bool TBazKartFormu::Ac(int KayitID) {
    fKaydedildi = false;
    KaydiYukle(KayitID);
    exec();
    return fKaydedildi;
}

void TBazKartFormu::KomutCalistir(TKullanilanKomut Komut) {
    fFormKontrol->KomutCalistir(Komut);
}

// Posts the text still being typed in each modified editor. The first one that refuses its value
// gets the focus and ends the loop, so the editors after it are not posted.
bool TBazKartFormu::EditorleriOnayla() {
    for (const TKurulanAlan& a : fAlanlar.Liste())
        if (a.Editor->EditModified() && !a.Editor->PostEditValue()) {
            GuvenliOdaklan(a.Editor);
            return false;
        }
    return true;
}

// Compares the form's state with the last one announced and emits only on a flip: ten keystrokes
// in one field give one degisiklikDurumu(true), and typing the old value back gives one false.
void TBazKartFormu::DegisiklikDenetle() {
    if (fYukleniyor) return;
    const bool d = fFormKontrol->Degistirildi();
    if (d == fDegisti) return;
    fDegisti = d;
    emit degisiklikDurumu(d);
}

void TBazKartFormu::YeniIsi() {
    KaydiYukle(-1);
}

// Each check that fails ends the save before anything is written, and the old baseline stays. On
// success the key is set first, because LogID and Yuklendi read the record's id from it.
void TBazKartFormu::KaydetIsi(bool Kopya) {
    if (!EditorleriOnayla() || !fAlanlar.ZorunlulariDenetle() || !KayitYapilabilir()) return;
    // Taken before the write, since afterwards the key is set and YeniKayit() would be false.
    const bool yeni = Kopya || YeniKayit();
    const TKayitSonucu sonuc = KaydiYaz(fAlanlar.Degerler(), Kopya);
    if (!sonuc.Basarili()) {
        Reddedildi(sonuc);
        return;
    }
    fBaglanti->AnahtarDegeri = Variant(sonuc.ID);
    fKaydedildi = true;
    // Written before KayitYapildi, so the history row exists when the card's epilogue runs. A copy
    // is logged as 4 even if made from a new card.
    GecmisYaz(Kopya ? 4 : (yeni ? 0 : 1), KayitKodu(), KayitAdi(), LogID());
    Yuklendi(false);
    KayitYapildi(yeni);
}

// A copy is stored by emptying the key first, the same state a new record has. The editors' values
// go through the link, which is why the Degerler parameter is unused here; an override may write
// from it instead.
TKayitSonucu TBazKartFormu::KaydiYaz(const TKartDegerleri&, bool Kopya) {
    const Variant eskiAnahtar = fBaglanti->AnahtarDegeri;
    if (Kopya) fBaglanti->AnahtarDegeri = Variant::null();
    if (!fBaglanti->Kaydet()) {
        fBaglanti->AnahtarDegeri = eskiAnahtar; // a copy that was not stored leaves the card on its record
        return TKayitSonucu::Vazgecildi();      // the link has said why
    }
    return TKayitSonucu::Kaydedildi(fBaglanti->AnahtarDegeri.toInt());
}

// Shows the reason, then moves the focus once the message is closed. A control given in Odak wins
// over the column named in Alan; with neither found the focus stays where it is.
void TBazKartFormu::Reddedildi(const TKayitSonucu& Sonuc) {
    if (Sonuc.Neden.isEmpty()) return;
    Kitaplik::EkranArayuzu().MesajPenceresi(Variant(Sonuc.Neden), Sonuc.Baslik, Sonuc.Resim,
                                            {Kitaplik::dgTamam}, Kitaplik::dgTamam, nullptr);
    QWidget* odak = Sonuc.Odak ? Sonuc.Odak : fAlanlar.Editor(Sonuc.Alan);
    if (odak) Kitaplik::OdakVer(odak);
}

// Writes nothing when the card has no record kind or no card services are installed, so callers
// need not check either.
void TBazKartFormu::GecmisYaz(uint8_t IslemTipi, const QString& Kod, const QString& Ad, int ID) {
    if (KayitTuru == 0) return;
    if (IKartServisleri* s = KartServisleri())
        s->LogYaz(IslemTipi, KayitTuru, Ad, ID, TDateTime(), Kod, Currency());
}

bool TBazKartFormu::KaydiSil() {
    return fBaglanti->Sil();
}

QString TBazKartFormu::SilmeSorusu() const {
    return QStringLiteral("Ekrandaki Kayıt Silinecektir. Onaylıyormusunuz");
}

// Asks in order: is there a stored record, may it go, does the user agree. The default button is
// "Hayır", and any answer but "Evet" stops the delete.
void TBazKartFormu::SilIsi() {
    if (YeniKayit()) {
        Uyar(QStringLiteral("KAYIT EDİLMEMİŞ! Silme işlemi yapamazsınız."), QStringLiteral("DİKKAT !"));
        return;
    }
    if (const QString neden = SilinemezNedeni(); !neden.isEmpty()) {
        Uyar(neden, QStringLiteral("KAYIT SİLİNEMEZ !"));
        return;
    }
    if (Kitaplik::EkranArayuzu().MesajPenceresi(Variant(SilmeSorusu()), QStringLiteral("DİKKAT !!"),
                                                Kitaplik::mrSoru, {Kitaplik::dgEvet, Kitaplik::dgHayir},
                                                Kitaplik::dgHayir, nullptr) != Kitaplik::dgEvet)
        return;
    // Read before the delete, while the record is still on the card; the history row is written
    // only once the delete has succeeded, and the new record started at the end replaces these
    // values.
    const QString kod = KayitKodu(), ad = KayitAdi();
    const int id = LogID();
    if (!KaydiSil()) return;
    GecmisYaz(2, kod, ad, id);
    KaydiYukle(-1);
}

// Refuses a new or changed record before Yazdirma runs, so the history row and the counter are
// tied to a stored id.
void TBazKartFormu::YazdirIsi() {
    if (YeniKayit()) {
        Uyar(QStringLiteral("KAYIT EDİLMEMİŞ! Yazdırma işlemi yapamazsınız."), QStringLiteral("DİKKAT !"));
        return;
    }
    if (Degistirildi()) {
        Uyar(QStringLiteral("DEĞİŞTİRİLMİŞ KAYIT! Yazdırma işlemi yapamazsınız. Önce Kayıt Ediniz."),
             QStringLiteral("DİKKAT !"));
        return;
    }
    Yazdirma();
    IKartServisleri* s = KartServisleri();
    // Without card services the print has still been made; only the history row and the count are
    // left out.
    if (!s) return;
    GecmisYaz(3, KayitKodu(), KayitAdi(), LogID());
    if (fYazdirmaSayisi) s->YazdirmaSayisiArttir(KayitID());
    // After the counter was raised, so the bar shows the new number.
    DurumCubugunuDoldur();
}

// Changes to a stored record need the user's "Evet" before the step, since loading the neighbour
// overwrites the editors.
void TBazKartFormu::KomsuIsi(bool Sonraki) {
    if (Degistirildi() && !YeniKayit() &&
        Kitaplik::EkranArayuzu().MesajPenceresi(
            Variant(QStringLiteral(
                "Yaptığınız değişiklikleri kayıt etmediniz. Yinede devam etmek istiyormusunuz")),
            QStringLiteral("DEĞİŞİKLİK KAYIT EDİLMEMİŞ"), Kitaplik::mrSoru,
            {Kitaplik::dgEvet, Kitaplik::dgHayir}, Kitaplik::dgHayir, nullptr) != Kitaplik::dgEvet)
        return;
    // A new card has no key to step from, so the search starts outside the range of keys: 0 going
    // forward, INT32_MAX going back. From record 12 it starts at 12. A result of 0 or below means
    // there is no neighbour, and the card stays on its record.
    const int id = Kitaplik::KomsuKayitAnahtari(fBaglanti->TabloAdi, fBaglanti->AnahtarAlan,
                                                YeniKayit() ? (Sonraki ? 0 : INT32_MAX) : KayitID(), Sonraki);
    if (id <= 0) {
        Uyar(Sonraki ? QStringLiteral("Bu işlem son kayıtdır.") : QStringLiteral("Bu işlem ilk kayıtdır."),
             QStringLiteral("UYARI"));
        return;
    }
    KaydiYukle(id);
}

void TBazKartFormu::KayitGecmisiIsi() {
    if (YeniKayit()) {
        Uyar(QStringLiteral(
                 "Belgeye ait kayıt geçmişisinin görüntülemek için öncelikle belgenin kayıtlı olması "
                 "gerekmektedir. Kayıt/Silme/Düzeltme gibi işlemlerden sonra kayıt geçmişi otomatik "
                 "olarak oluşmaktadır."),
             QStringLiteral("BELGE KAYITLI DEĞİL"));
        return;
    }
    if (IKartServisleri* s = KartServisleri()) s->KayitGecmisiGoster(KayitTuru, LogID(), KayitKodu());
}

// Does nothing until DurumCubugunuGoster has built the bar, so Yuklendi can call it on every card.
// Missing services or a new record give the "not saved" and "not printed" texts; a count of 3
// shows as "Yazdırılan : 3".
void TBazKartFormu::DurumCubugunuDoldur() {
    if (!fCubuk) return;
    IKartServisleri* s = KartServisleri();
    const QString kaydeden = YeniKayit() || !s ? QString() : s->SonKaydeden(KayitTuru, LogID(), KayitKodu());
    fKaydeden->setText(kaydeden.isEmpty() ? QStringLiteral("Kaydedilmedi")
                                          : QStringLiteral("Kaydeden : ") + kaydeden);
    fKayitNo->setText(QStringLiteral("Kayıt No: ") + (YeniKayit() ? QString() : QString::number(KayitID())));
    const int sayi = fYazdirmaSayisi && s && !YeniKayit() ? s->YazdirmaSayisi(KayitID()) : 0;
    fYazdirilan->setText(sayi < 1 ? QStringLiteral("Yazdırılmadı")
                                  : QStringLiteral("Yazdırılan : ") + QString::number(sayi));
}

// On a card not yet shown the control is only remembered, and showEvent focuses it.
void TBazKartFormu::IlkOdakAyarla(QWidget* Kontrol) {
    fIlkOdak = Kontrol;
    if (Kontrol && isVisible()) GuvenliOdaklan(Kontrol);
}

void TBazKartFormu::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Inside another window (a voucher in the main window's work area) that window's command keys
    // reach the card through its command component: the card's own would answer the same keys twice
    // and Qt would run neither.
    for (auto it = fAksiyonlar.cbegin(); it != fAksiyonlar.cend(); ++it)
        it.value()->setShortcuts(isWindow() ? KomutTuslari(it.key()) : QList<QKeySequence>());
    if (fIlkOdak) {
        // A guarded copy, because the control may be deleted before the queued call runs.
        QPointer<QWidget> k = fIlkOdak;
        // After the window is active, or the focus goes to the first control the dialog picks.
        QMetaObject::invokeMethod(
            this,
            [k] {
                if (k) GuvenliOdaklan(k);
            },
            Qt::QueuedConnection);
    }
}

// On a card that is a window itself, or when the focus is outside it, Qt's own Tab order applies.
// Otherwise the code looks one step ahead and steps in only where that step would leave the card.
bool TBazKartFormu::focusNextPrevChild(bool Sonraki) {
    QWidget* odak = QApplication::focusWidget();
    if (isWindow() || !odak || !isAncestorOf(odak)) return QDialog::focusNextPrevChild(Sonraki);
    // Whether Tab could stop on a widget. One with a focus proxy is passed over, since the proxy
    // takes the focus in its place.
    const auto alir = [](QWidget* w) {
        return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isVisible() && w->isEnabled();
    };
    QWidget* w = odak;
    // Walks the window's circular chain from the focused widget to the next one that takes Tab;
    // coming back to the start means there is no other.
    do {
        w = Sonraki ? w->nextInFocusChain() : w->previousInFocusChain();
    } while (w && w != odak && !alir(w));
    // The next stop is inside the card, or there is none, so the normal step is right.
    if (!w || w == odak || isAncestorOf(w)) return QDialog::focusNextPrevChild(Sonraki);
    // The chain leaves the card: round to the field it starts on, else its first field (its last
    // one going back).
    if (Sonraki && fIlkOdak && fIlkOdak->isVisible() && fIlkOdak->isEnabled()) {
        GuvenliOdaklan(fIlkOdak);
        // Checks that the focus really moved to another widget of the card. If fIlkOdak was
        // already the focused one, or did not take the focus, the search below goes on.
        if (QWidget* yeni = QApplication::focusWidget(); yeni && yeni != odak && isAncestorOf(yeni))
            return true;
    }
    QWidget* uc = nullptr;
    // Follows the chain once round from the card itself. Going forward it stops at the first fit
    // widget; going back it keeps overwriting uc, so the last one found remains.
    for (QWidget* c = nextInFocusChain(); c && c != this; c = c->nextInFocusChain())
        if (isAncestorOf(c) && alir(c)) {
            uc = c;
            if (Sonraki) break;
        }
    if (!uc) return QDialog::focusNextPrevChild(Sonraki);
    uc->setFocus(Sonraki ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// Asks only for a visible, new and changed card; a stored record closes without a question. It
// reads the form's state directly, not the cached fDegisti.
void TBazKartFormu::reject() {
    if (isVisible() && YeniKayit() && fFormKontrol->Degistirildi() &&
        Kitaplik::EkranArayuzu().MesajPenceresi(
            Variant(QStringLiteral(
                "Ekrandaki bilgiler kayıt edilmemiş. İşlemine devam ederseniz bilgiler kaybolacak. "
                "Devam etmek istediğinize emin misiniz ?")),
            QStringLiteral("DİKKAT !"), Kitaplik::mrDikkat2, {Kitaplik::dgEvet, Kitaplik::dgHayir},
            Kitaplik::dgHayir, nullptr) != Kitaplik::dgEvet)
        return;
    QDialog::reject();
}

void TBazKartFormu::contextMenuEvent(QContextMenuEvent* e) {
    // An empty menu would show nothing, so the event goes on to the dialog's default handling.
    if (fMenu->isEmpty()) return QDialog::contextMenuEvent(e);
    fMenu->popup(e->globalPos());
}

} // namespace MurvaExpress
