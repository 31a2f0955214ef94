/*
 * Turns the text typed in a code field into the record it names, and offers a searchable list when
 * there is no such record. A validator reads the editor's text, looks it up through Kitaplik, and
 * either writes the record's code and name to the editor and its label or presses the list button.
 * The picker behind that button goes through SecimListesiAc, which calls a list registered for
 * that kind or else shows TKodSecimListesi. The chosen code is read again through Kitaplik before
 * anything is written, and the focus is settled last. Registered lists and the hint balloon hook
 * are shared by the whole program.
 */
#include "ui/framework/KodGirisi.h"
#include "core/lib/TurkceYazim.h"

#include "core/db/KayitIslemleriArayuzu.h"
#include "core/db/KitaplikSorgu.h"
#include "core/db/SecimListeleri.h"
#include "core/lib/Donusumler.h"
#include "core/lib/ProgramAyarlari.h"
#include "platform/ui/LayoutControl.h"
#include "ui/framework/MurvaFrames.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>

namespace KodGirisi {

// ---- the code editor ---------------------------------------------------------------------------

TvxKodEdit::TvxKodEdit(QWidget* AOwner) : MurvaExpress::TvxButtonEdit(AOwner) {}

void TvxKodEdit::DoExit() {
    // The base exit runs first because the test below depends on the validation state it leaves
    // behind.
    MurvaExpress::TvxButtonEdit::DoExit();
    // A refused text keeps the focus: nothing to validate yet.
    if (!HasValidationError()) CikisCalistir();
}

void TvxKodEdit::CikisCalistir() {
    // A pick list opened by the handler moves the focus again; that second exit is the same one.
    if (fCikiyor || !OnExit) return;
    // The flag covers the whole handler call, including a modal list opened inside it. The handler
    // must not delete this editor, because the flag is written again after it returns.
    fCikiyor = true;
    OnExit(this);
    fCikiyor = false;
}

// True means the key is used up here; false lets the kit carry on with it, which for Enter means
// moving the focus.
bool TvxKodEdit::DoEditKeyDown(QKeyEvent* e) {
    // Qt marks keys of the numeric pad with KeypadModifier. Without this mask the pad's Enter
    // would fail the NoModifier test below and would not run the validation.
    const auto mods = e->modifiers() & ~Qt::KeypadModifier;
    if (e->key() == Qt::Key_Space && mods == Qt::ControlModifier) {
        if (!Properties()->Buttons.isEmpty() && Properties()->Buttons[0].Visible && !ReadOnly())
            ClickButton(0);
        // Ctrl+Space is used up even when the first button is absent, hidden or the editor is
        // read-only, so it never reaches the base key handling.
        return true;
    }
    // Enter leaves the editor as Tab does (the kit moves the focus without an exit of its own):
    // the posted code is validated first, then the focus moves on.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && mods == Qt::NoModifier && !InPlace() &&
        EnterMovesFocus && Properties()->ValidateOnEnter) {
        // A text that cannot be posted keeps the user here: true stops the focus move, and the
        // exit handler is not run on a refused value.
        if (!PostEditValue()) return true;
        CikisCalistir();
        return false;
    }
    return MurvaExpress::TvxButtonEdit::DoEditKeyDown(e);
}

// Calls OnExit directly, past the fCikiyor guard. A picker opened from the exit handler runs while
// that flag is still set, so going through CikisCalistir would silently skip the handler after a
// choice. A null editor, one of another class or one without a handler is passed over.
void CikisIsleminiCalistir(TcxCustomTextEdit* Editor) {
    if (auto* k = qobject_cast<TvxKodEdit*>(Editor); k && k->OnExit) k->OnExit(k);
}

// ---- pick lists --------------------------------------------------------------------------------

namespace {

// Replacement lists by kind, created on first use, so a list can be registered at any point of the
// start-up without depending on the order of static objects.
QMap<int, TSecimListesi>& Listeler() {
    static QMap<int, TSecimListesi> m;
    return m;
}

// The dialog title and the captions of the first two columns. The pointers refer to string
// literals, so nothing here owns or frees them.
struct TListeTanimi {
    const char16_t* Baslik;
    const char16_t* Kod;
    const char16_t* Ad;
};

// A kind is cast straight to SecimListeleri::TListe, so both enumerations must keep the same
// order. This checks the length and two positions only; when adding or moving a kind, compare the
// other entries by hand as well.
static_assert(int(slBankaAdi) + 1 == int(SecimListeleri::ListeSayisi) &&
              int(slPlasiyer) == int(SecimListeleri::lPlasiyer) &&
              int(slIthalatIhracat) == int(SecimListeleri::lIthalatIhracat));

// The built-in lists' titles, by kind; their rows come from SecimListeleri.
const TListeTanimi& Tanim(TSecimListesiTuru Tur) {
    // The kind itself is the index and there is no range check, so a new kind needs its row at the
    // same position as in the enumeration.
    static const TListeTanimi t[] = {
        {u"GRUP LİSTESİ", u"KOD", u"AÇIKLAMA"},
        {u"CARİ HESAPLAR", u"KODU", u"ÜNVANI"},
        {u"FAALİYETLER", u"KODU", u"KONUSU"},
        {u"HESAP PLANI", u"HESAP KODU", u"HESAP ADI"},
        {u"HESAP PLANI", u"HESAP KODU", u"HESAP ADI"},
        {u"BANKA HESAPLARI", u"KODU", u"RUMUZ"},
        {u"KASALAR", u"KODU", u"ADI"},
        {u"AKTARIM ŞABLONLARI", u"KODU", u"ŞABLON ADI"},
        {u"YAZAR KASALAR", u"KOD", u"ADI"},
        {u"DEPOLAR", u"DEPO KODU", u"DEPO ADI"},
        {u"STOK KARTLARI", u"STOK KODU", u"STOK ADI"},
        {u"ÜRÜNLER", u"ÜRÜN KODU", u"ÜRÜN ADI"},
        {u"GELİR HESAPLARI", u"KOD", u"ADI"},
        {u"GİDER HESAPLARI", u"KOD", u"ADI"},
        {u"İTHALAT / İHRACAT DOSYALARI", u"DOSYA NO", u"AÇIKLAMA"},
        {u"PLASİYERLER", u"KODU", u"ADI SOYADI"},
        {u"BANKALAR LİSTESİ", u"KISA ADI", u"UNVANI"},
    };
    return t[int(Tur)];
}

QString Ust(const QString& s) {
    return Donusumler::BuyukHarfTR(s);
}

} // namespace

// An empty function removes the replacement and brings the built-in dialog back for that kind; a
// second registration for the same kind takes the place of the first.
void SecimListesiAyarla(TSecimListesiTuru Tur, TSecimListesi Liste) {
    if (Liste)
        Listeler().insert(int(Tur), std::move(Liste));
    else
        Listeler().remove(int(Tur));
}

bool SecimListesiAc(const TSecimIstegi& Istek, QString& SecilenKod) {
    // Cleared before anything can return, so a cancelled built-in list leaves an empty code and
    // not the caller's old one.
    SecilenKod.clear();
    // A registered list takes over completely: its result is returned as it is and the built-in
    // rows are not read. The call goes through the function stored in the map, so a replacement
    // must not replace or remove itself while it runs.
    if (auto it = Listeler().constFind(int(Istek.Tur)); it != Listeler().constEnd())
        return (*it)(Istek, SecilenKod);
    QStringList basliklar;
    QString baslik;
    const QList<QStringList> satirlar = TKodSecimListesi::SatirlariOku(Istek, basliklar, baslik);
    TKodSecimListesi liste(baslik, basliklar, satirlar, QApplication::activeWindow());
    // The typed text becomes the first filter, so the dialog opens on the rows that match what the
    // user had already entered.
    liste.SetAramaMetni(Istek.AramaMetni);
    // Accepting a row whose code column is empty counts as a cancel, so true always comes with a
    // usable code on this path.
    if (liste.exec() != QDialog::Accepted || liste.SecilenKod().isEmpty()) return false;
    SecilenKod = liste.SecilenKod();
    return true;
}

// Every word of the search must occur somewhere in the row, but each may be found in a different
// column and in the middle of a word. For the columns "100" and "MERKEZ KASA", the search "kasa
// 10" matches, since KASA is in the second and 10 in the first; "kasa 20" does not. A search
// without words matches every row.
bool AramaUyar(const QString& AramaMetni, const QStringList& Sutunlar) {
    const QStringList kelimeler = Ust(AramaMetni).split(u' ', Qt::SkipEmptyParts);
    if (kelimeler.isEmpty()) return true;
    // The columns are converted once per row, outside the word loop, by the same function as the
    // search text, so that letter case does not decide a match.
    QStringList ust;
    ust.reserve(Sutunlar.size());
    for (const QString& s : Sutunlar)
        ust << Ust(s);
    for (const QString& k : kelimeler) {
        bool var = false;
        for (const QString& s : ust)
            if (s.contains(k)) {
                var = true;
                break;
            }
        if (!var) return false;
    }
    return true;
}

// Reads the rows of a built-in list together with its title and captions. Only the kind and AltTur
// are used here; the search text is applied later by the dialog, and SutunAdlari plays no part in
// the built-in list.
QList<QStringList> TKodSecimListesi::SatirlariOku(const TSecimIstegi& Istek, QStringList& Basliklar,
                                                  QString& Baslik) {
    const TListeTanimi& t = Tanim(Istek.Tur);
    Baslik = QString::fromUtf16(t.Baslik);
    SecimListeleri::TListeVerisi v = SecimListeleri::Oku(SecimListeleri::TListe(Istek.Tur), Istek.AltTur);
    Basliklar.clear();
    // The first two captions come from the table of titles and the rest are made from the field
    // names: ALT_GRUP becomes "ALT GRUP" before HarfleriDuzelt gets it. The first column must be
    // the code, because the dialog returns the text of column 0.
    for (int i = 0; i < v.AlanAdlari.size(); ++i)
        Basliklar << (i == 0   ? QString::fromUtf16(t.Kod)
                      : i == 1 ? QString::fromUtf16(t.Ad)
                               : TurkceYazim::HarfleriDuzelt(Ust(v.AlanAdlari[i]).replace(u'_', u' ')));
    QList<QStringList> satirlar = std::move(v.Satirlar);
    return satirlar;
}

TKodSecimListesi::TKodSecimListesi(const QString& Baslik, const QStringList& Basliklar,
                                   const QList<QStringList>& Satirlar, QWidget* parent)
    : QDialog(parent), fArama(new QLineEdit(this)),
      fListe(new QTableWidget(int(Satirlar.size()), int(Basliklar.size()), this)) {
    setWindowTitle(Baslik);
    setObjectName(QStringLiteral("KodSecimListesi"));
    resize(640, 420);
    auto* l = new QVBoxLayout(this);
    fArama->setPlaceholderText(QStringLiteral("Aranacak metni yazınız"));
    l->addWidget(fArama);
    l->addWidget(fListe);
    fListe->setHorizontalHeaderLabels(Basliklar);
    fListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    fListe->setSelectionMode(QAbstractItemView::SingleSelection);
    fListe->verticalHeader()->hide();
    fListe->horizontalHeader()->setStretchLastSection(true);
    // value(c) yields an empty text when a row is shorter than the captions, so every cell gets an
    // item. Suz and Sec use the items without a null check and depend on this.
    for (int r = 0; r < Satirlar.size(); ++r)
        for (int c = 0; c < Basliklar.size(); ++c)
            fListe->setItem(r, c, new QTableWidgetItem(Satirlar[r].value(c)));
    // Has to follow the filling, since the widths are measured from the cell contents.
    fListe->resizeColumnsToContents();
    connect(fArama, &QLineEdit::textChanged, this, [this] { Suz(); });
    connect(fListe, &QTableWidget::cellDoubleClicked, this, [this] { Sec(); });
    // Both widgets are watched, so Enter chooses the current row whether the focus is in the
    // search box or in the table.
    fArama->installEventFilter(this);
    fListe->installEventFilter(this);
    // The first pass, with an empty search, makes the first row current, so Enter works even if
    // nothing is typed.
    Suz();
}

// Filters explicitly because textChanged is not sent when the new text equals the old one. The
// text is left selected so that the first key typed replaces it.
void TKodSecimListesi::SetAramaMetni(const QString& Metin) {
    fArama->setText(Metin.trimmed());
    fArama->selectAll();
    Suz();
}

// Counts the rows that the filter has not hidden, whether or not they are scrolled into view, and
// gives the same answer before the dialog is shown.
int TKodSecimListesi::GorunenSatirSayisi() const {
    int n = 0;
    for (int r = 0; r < fListe->rowCount(); ++r)
        if (!fListe->isRowHidden(r)) ++n;
    return n;
}

// Hides the rows that do not match and keeps a visible row current. Rows are hidden and not
// removed, so row numbers stay fixed and clearing the search brings them all back.
void TKodSecimListesi::Suz() {
    const QString aranan = fArama->text();
    int ilk = -1;
    for (int r = 0; r < fListe->rowCount(); ++r) {
        QStringList s;
        for (int c = 0; c < fListe->columnCount(); ++c)
            s << fListe->item(r, c)->text();
        const bool uyar = AramaUyar(aranan, s);
        fListe->setRowHidden(r, !uyar);
        if (uyar && ilk < 0) ilk = r;
    }
    // The current row is kept while it still matches. With matches in rows 2 and 3, a current row
    // 0 moves to 2, while a current row 3 stays. With no match the current cell is cleared, so
    // that Enter cannot choose a hidden row.
    const int cari = fListe->currentRow();
    if (cari < 0 || fListe->isRowHidden(cari)) {
        if (ilk >= 0)
            fListe->setCurrentCell(ilk, 0);
        else
            fListe->setCurrentCell(-1, -1);
    }
}

// Does nothing without a visible current row, which leaves the dialog open. The code is stored
// before accept(), because the caller reads it as soon as exec() returns.
void TKodSecimListesi::Sec() {
    const int r = fListe->currentRow();
    if (r < 0 || fListe->isRowHidden(r)) return;
    fSecilen = fListe->item(r, 0)->text();
    accept();
}

bool TKodSecimListesi::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Sec();
            // Used up even when Sec found nothing to choose, so Enter gets no further handling
            // from the widget or the dialog.
            return true;
        case Qt::Key_Down:
        case Qt::Key_Up:
        case Qt::Key_PageDown:
        case Qt::Key_PageUp:
            // Keys typed in the search box move the row in the table while the box keeps the
            // focus. The event sent on passes this filter again with the table as its target; the
            // test on fArama then lets it through, where otherwise it would be sent on without
            // end.
            if (o == fArama) {
                QCoreApplication::sendEvent(fListe, e);
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(o, e);
}

// ---- shared steps ------------------------------------------------------------------------------

namespace {

QString EditorMetni(const TcxCustomEdit* Editor) {
    return Editor->EditText();
}

// An empty text is stored as a null value and not as an empty string, so whoever reads the edit
// value after a clear must expect null.
void EditorYaz(TcxCustomEdit* Editor, const QString& Metin) {
    Editor->SetEditValue(Metin.isEmpty() ? Variant::null() : Variant(Metin));
}

// The label is optional in all validators and pickers; those that show no name pass null.
void EtiketYaz(TcxLabel* Etiket, const QString& Metin) {
    if (Etiket) Etiket->SetCaption(Metin);
}

// The editor's list button as the user would press it: the screen's handler, else the kind's
// own picker.
void ListeDugmesiBas(TcxCustomTextEdit* Editor, const std::function<void()>& Yedek) {
    // When the screen has its own handler, Yedek is not run at all, so the screen decides which
    // list opens and what is written afterwards.
    if (const auto& h = Editor->Properties()->OnButtonClick)
        h(Editor, 1);
    else if (Yedek)
        Yedek();
}

// A hidden or disabled editor is left alone and the focus stays where it is.
void Odakla(QWidget* Editor) {
    if (Editor->isVisible() && Editor->isEnabled()) FrameKontrolunuOdakla(Editor);
}

// Where the user was going when a pick list opened: the field clicked or tabbed to, when the list
// came from the editor's check on leaving it; none while the editor itself has the focus.
QPointer<QWidget> GidilenYer(QWidget* Editor) {
    QWidget* f = QApplication::focusWidget();
    // Nobody was on the way elsewhere if nothing has the focus, if it is in the editor or one of
    // its child widgets, or if it is in another window. The result is a QPointer because the
    // target may be destroyed while the list is open.
    if (!f || f == Editor || Editor->isAncestorOf(f) || f->window() != Editor->window()) return nullptr;
    return f;
}

// After the list: on to where the user was going, so that what is typed next lands there and not in
// the code field again; back to the editor when the user had not left it or the pick was refused.
void SecimdenSonraOdakla(QWidget* Editor, const QPointer<QWidget>& Gidilen, bool Kabul = true) {
    // The target is checked again after the list, since it may have been deleted, hidden or
    // disabled meanwhile. If it cannot take the focus, the editor gets it back.
    if (Kabul && Gidilen && Gidilen->isVisible() && Gidilen->isEnabled() && FrameKontrolunuOdakla(Gidilen))
        return;
    Odakla(Editor);
}

// AltTur narrows the list in a way that depends on the kind: the group type for groups, the
// account type for banks and the operation type for templates.
bool Sec(TSecimListesiTuru Tur, const QString& Metin, QString& Kod, int AltTur = 0,
         const QStringList& Sutunlar = {}) {
    TSecimIstegi istek;
    istek.Tur = Tur;
    istek.AramaMetni = Metin;
    istek.AltTur = AltTur;
    istek.SutunAdlari = Sutunlar;
    return SecimListesiAc(istek, Kod);
}

// A validator of the plain kinds: Kirpilmis, whether the text is trimmed (else only a text of no
// characters is empty); BosEditor, whether an empty text clears the editor too.
void KodKontrolEt(TcxCustomTextEdit* Editor, TcxLabel* Etiket, bool Kirpilmis, bool BosEditor,
                  const std::function<bool(const QString&, QString& Kod, QString& Ad)>& Oku,
                  const std::function<void()>& Secici) {
    // Without trimming, a text of blanks is not empty: it goes to the lookup and, when nothing is
    // found, opens the list.
    const QString metin = Kirpilmis ? EditorMetni(Editor).trimmed() : EditorMetni(Editor);
    if (metin.isEmpty()) {
        if (BosEditor) EditorYaz(Editor, QString());
        EtiketYaz(Etiket, QString());
        return;
    }
    QString kod, ad;
    // The label is left alone on a miss, because the picker that opens now does its own writing to
    // the editor and label.
    if (!Oku(metin, kod, ad)) {
        ListeDugmesiBas(Editor, Secici);
        return;
    }
    // The code comes from the record and not from the typed text, so the editor ends up with the
    // spelling that is stored.
    EditorYaz(Editor, kod);
    EtiketYaz(Etiket, ad);
}

// A picker of the plain kinds. IptaldeTemizle: a cancelled list clears the editor (and the label
// with IptaldeEtiket); CikisCalissin: the editor's exit handler runs after a choice.
struct TSeciciAyari {
    bool IptaldeTemizle = true;
    bool IptaldeEtiket = false;
    bool CikisCalissin = true;
    // Whether the focus is settled once the list has closed, after a choice as well as after a
    // cancel.
    bool Odaklansin = true;
};

void KodListedenSec(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TSecimListesiTuru Tur, int AltTur,
                    const QString& Arama,
                    const std::function<bool(const QString&, QString& Kod, QString& Ad)>& Oku,
                    TSeciciAyari Ayar = {}, const QStringList& Sutunlar = {}) {
    // Must be taken before the list opens, because the list takes the focus and the user's target
    // could no longer be found.
    const QPointer<QWidget> gidilen = GidilenYer(Editor);
    QString secilen;
    if (Sec(Tur, Arama, secilen, AltTur, Sutunlar)) {
        QString kod, ad;
        // If the chosen code cannot be read, the editor and label keep their old contents, but the
        // exit handler below still runs.
        if (Oku(secilen, kod, ad)) {
            EditorYaz(Editor, kod);
            EtiketYaz(Etiket, ad);
            // Comes after the write, so the editor does not count the chosen code as an edit made
            // by the user.
            Editor->SetModified(false);
        }
        if (Ayar.CikisCalissin) CikisIsleminiCalistir(Editor);
    } else if (Ayar.IptaldeTemizle) {
        // By default a cancel clears only the code and leaves the label as it was; IptaldeEtiket
        // clears both.
        EditorYaz(Editor, QString());
        if (Ayar.IptaldeEtiket) EtiketYaz(Etiket, QString());
    }
    // Comes last, after the exit handler, so that focus changes made by the handler do not decide
    // where the user ends up.
    if (Ayar.Odaklansin) SecimdenSonraOdakla(Editor, gidilen);
}

// The address form used after validation, on two lines. Address parts A and B, district C, tax
// office D and number 1 give "A B", a carriage return, then "C  D   1".
QString CariAdresiDogrulama(const TCariKaydi& k) {
    return k.Adres1.trimmed() + u' ' + k.Adres2.trimmed() + u'\r' + k.Adres_Ililce.trimmed() +
           QStringLiteral("  ") + k.Vergi_Dairesi + QStringLiteral("   ") + k.Vergi_No_Tcno;
}

// The form used after a choice from the list, on one line with the tax data first. The same values
// as above give "D   1  A B C".
QString CariAdresiSecim(const TCariKaydi& k) {
    return k.Vergi_Dairesi + QStringLiteral("   ") + k.Vergi_No_Tcno + QStringLiteral("  ") +
           k.Adres1.trimmed() + u' ' + k.Adres2.trimmed() + u' ' + k.Adres_Ililce.trimmed();
}

void OnizlemeAlicilari(const TCariKaydi* Kayit) {
    // Emptied first in every case, so that a call without a record does not leave the previous
    // account's recipients in the preview.
    MurvaDB::KayitIslemleriArayuzu().OnizlemePostaAlicilariniAyarla({});
    if (Kayit) Kitaplik::CariPostaAlicilariniAyarla(*Kayit);
}

} // namespace

// Tells whether a special code is free text and not a code from a list. Each special code type has
// its own program setting, and only the value "metin" means free text; other group types always
// give false.
bool OzelKodSerbestMetin(TGrupTuru GrupTuru) {
    int ayar = -1;
    switch (GrupTuru) {
    case gtOzelKod:
        ayar = 35;
        break;
    case gtOzelKod2:
        ayar = 36;
        break;
    case gtOzelKod3:
        ayar = 37;
        break;
    case gtOzelKod4:
        ayar = 38;
        break;
    default:
        // Types 5 to 10 use consecutive settings starting at 83, so gtOzelKod5 reads setting 83.
        // This relies on their enumeration values being consecutive too.
        if (GrupTuru >= gtOzelKod5 && GrupTuru <= gtOzelKod10) ayar = 83 + (int(GrupTuru) - int(gtOzelKod5));
        break;
    }
    // Without a source of settings nothing is read, and the code is treated as one that must be in
    // the list.
    if (ayar < 0 || !ProgramAyarlari::AyarKaynagi()) return false;
    Variant v;
    AyarDegeriOku(uint8_t(ayar), v);
    return Donusumler::VarMetin(v) == QStringLiteral("metin");
}

// ---- groups and special codes ------------------------------------------------------------------

bool GrupKoduKontrolEt(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TGrupTuru GrupTuru, TGrupKaydi Kayit) {
    // False is returned only for an empty text. True does not prove that a record was found: it is
    // also the answer for free text and after the list has been opened. Kayit is a copy, so the
    // caller's record is not filled.
    const QString metin = EditorMetni(Editor).trimmed();
    if (metin.isEmpty()) {
        EtiketYaz(Etiket, QString());
        return false;
    }
    const bool serbest = OzelKodSerbestMetin(GrupTuru);
    if (serbest) {
        auto& b = Editor->Properties()->Buttons;
        // Free text has no list to choose from, so the button goes. The buttons are rebuilt only
        // when this changes something, as the validator runs on each exit.
        if (!b.isEmpty() && b[0].Visible) {
            b[0].Visible = false;
            Editor->UpdateButtons();
        }
        EtiketYaz(Etiket, QString());
    }
    // The name label makes sense only for listed codes. Inside a layout the whole item is
    // switched, so its space goes with it; otherwise just the label is. While the editor is not
    // visible, the label is left as it is.
    if (Editor->isVisible() && Etiket) {
        if (auto* oge = TdxLayoutControl::ItemOf(Etiket))
            oge->SetVisible(!serbest);
        else
            Etiket->setVisible(!serbest);
    }
    if (serbest) return true;
    if (!Kitaplik::GrupKaydiOku(metin, 1, GrupTuru, Kayit)) {
        ListeDugmesiBas(Editor, [&] { GrupKoduListedenSec(Editor, Etiket, GrupTuru, Kayit); });
        return true;
    }
    EditorYaz(Editor, Kayit.GrupKodu);
    EtiketYaz(Etiket, Kayit.GrupAdi);
    return true;
}

// Follows the same steps as KodListedenSec, except that the editor's modified mark is not reset. A
// cancel clears the code and leaves the label.
void GrupKoduListedenSec(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TGrupTuru GrupTuru, TGrupKaydi Kayit) {
    const QPointer<QWidget> gidilen = GidilenYer(Editor);
    QString secilen;
    if (Sec(slGrup, EditorMetni(Editor), secilen, int(GrupTuru))) {
        if (Kitaplik::GrupKaydiOku(secilen, 1, GrupTuru, Kayit)) {
            EditorYaz(Editor, Kayit.GrupKodu);
            EtiketYaz(Etiket, Kayit.GrupAdi);
        }
        CikisIsleminiCalistir(Editor);
    } else {
        EditorYaz(Editor, QString());
    }
    SecimdenSonraOdakla(Editor, gidilen);
}

QString GrupAdiOku(TGrupTuru GrupTuru, const QString& GrupKodu) {
    return SecimListeleri::GrupAdi(int(GrupTuru), GrupKodu);
}

// ---- current accounts --------------------------------------------------------------------------

int CariKaydiBul(const QString& Metin, TCariKaydi& Kayit) {
    // Tries the lookup types in this order and returns the first that finds a record, or -1. If 0
    // misses and 1 finds, the result is 1 and 3 is not tried, so the order decides which account
    // wins when several types would match.
    for (const uint8_t tur : {uint8_t(0), uint8_t(1), uint8_t(3)})
        if (Kitaplik::CariKaydiOku(Metin, tur, Kayit)) return tur;
    return -1;
}

// Returns true only when the typed text itself led to an account. After the list has opened the
// answer is false even if the user chose one there, and the choice is visible only in the editor
// and labels, since Kayit is a copy.
bool CariKoduKontrolEt(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TCariKaydi Kayit,
                       TcxLabel* AdresEtiketi) {
    const QString metin = EditorMetni(Editor).trimmed();
    if (metin.isEmpty()) {
        EtiketYaz(Etiket, QString());
        EtiketYaz(AdresEtiketi, QString());
        return false;
    }
    // Trimming serves only the test for empty text; the lookup gets the text exactly as typed.
    if (CariKaydiBul(EditorMetni(Editor), Kayit) < 0) {
        ListeDugmesiBas(Editor, [&] { CariKoduListedenSec(Editor, Etiket, Kayit, AdresEtiketi); });
        return false;
    }
    EditorYaz(Editor, Kayit.Kodu);
    EtiketYaz(Etiket, Kayit.Unvani);
    if (AdresEtiketi) EtiketYaz(AdresEtiketi, CariAdresiDogrulama(Kayit));
    OnizlemeAlicilari(EditorMetni(Editor).isEmpty() ? nullptr : &Kayit);
    return true;
}

// Kayit is a reference here, so the caller receives the chosen account. True means it was read and
// written; a cancel or a failed read gives false.
bool CariKoduListedenSec(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TCariKaydi& Kayit,
                         TcxLabel* AdresEtiketi) {
    const QPointer<QWidget> gidilen = GidilenYer(Editor);
    bool sonuc = false;
    QString secilen;
    if (Sec(slCari, EditorMetni(Editor), secilen)) {
        // The list returns a code, so only lookup type 0 is used and not the wider search of
        // CariKaydiBul.
        if (Kitaplik::CariKaydiOku(secilen, 0, Kayit)) {
            EditorYaz(Editor, Kayit.Kodu);
            EtiketYaz(Etiket, Kayit.Unvani);
            if (AdresEtiketi) EtiketYaz(AdresEtiketi, CariAdresiSecim(Kayit));
            Editor->SetModified(false);
            sonuc = true;
        }
        CikisIsleminiCalistir(Editor);
    } else {
        EditorYaz(Editor, QString());
    }
    SecimdenSonraOdakla(Editor, gidilen);
    return sonuc;
}

// ---- member activities -------------------------------------------------------------------------

namespace {
// Adapts a record lookup to the code and name pair that the shared steps expect, and fills the
// record as well. On a miss Kod and Ad are not touched. The similar helpers further down work the
// same way.
bool FaaliyetOku(const QString& Metin, TFaaliyetKaydi& k, QString& Kod, QString& Ad) {
    if (!Kitaplik::FaaliyetKaydiOku(Metin, 0, k)) return false;
    Kod = k.KODU;
    Ad = k.KONUSU;
    return true;
}
} // namespace

// The text is trimmed, and an empty one clears the label but leaves the editor as it is.
void UyeFaaliyetKoduKontrolEt(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TFaaliyetKaydi Kayit) {
    KodKontrolEt(
        Editor, Etiket, true, false,
        [&](const QString& m, QString& k, QString& a) { return FaaliyetOku(m, Kayit, k, a); },
        [&] { UyeFaaliyetKoduListedenSec(Editor, Etiket, Kayit); });
}

bool UyeFaaliyetKoduListedenSec(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TFaaliyetKaydi& Kayit) {
    // KodListedenSec returns nothing, so the lambda records the result of the lookup here. On a
    // cancel the lambda is never called and the value stays false.
    bool sonuc = false;
    KodListedenSec(
        Editor, Etiket, slUyeFaaliyet, 0, EditorMetni(Editor),
        [&](const QString& m, QString& k, QString& a) { return sonuc = FaaliyetOku(m, Kayit, k, a); });
    return sonuc;
}

// ---- charts of accounts ------------------------------------------------------------------------

namespace {

using THesapOku = bool (*)(const QString&, THesapPlaniKaydi&);

// Shared by both charts of accounts, which differ in the lookup function and in whether the @ sign
// is accepted.
void HesapKontrol(TcxCustomTextEdit* Editor, TcxLabel* Etiket, THesapPlaniKaydi& Kayit, THesapOku Oku,
                  bool SablonIsareti, const std::function<void()>& Secici) {
    const QString metin = EditorMetni(Editor).trimmed();
    // With SablonIsareti set, a text containing @ is accepted without a lookup and only loses its
    // name label. For example "100@" stays in the editor as typed.
    if (metin.isEmpty() || (SablonIsareti && metin.contains(u'@'))) {
        EtiketYaz(Etiket, QString());
        return;
    }
    // Enabled before a list can open, since Odakla gives the focus back only to an enabled editor.
    Editor->setEnabled(true);
    // An account that exists but is not marked Muavin is handled like an unknown one: the list
    // opens and nothing is written.
    if (!Oku(metin, Kayit) || !Kayit.Muavin) {
        ListeDugmesiBas(Editor, Secici);
        return;
    }
    EditorYaz(Editor, Kayit.KOD);
    EtiketYaz(Etiket, Kayit.ADI);
}

// Like the general picker, but a choice can be refused, and the editor's exit handler is not run
// afterwards.
bool HesapSec(TcxCustomTextEdit* Editor, TcxLabel* Etiket, THesapPlaniKaydi& Kayit, THesapOku Oku,
              TSecimListesiTuru Tur) {
    const QPointer<QWidget> gidilen = GidilenYer(Editor);
    QString secilen;
    bool sonuc = false;
    bool secildi = false;
    if (Sec(Tur, EditorMetni(Editor), secilen)) {
        secildi = true;
        if (Oku(secilen, Kayit) && Kayit.Muavin) {
            EditorYaz(Editor, Kayit.KOD);
            EtiketYaz(Etiket, Kayit.ADI);
            Editor->SetModified(false);
            sonuc = true;
        }
    } else {
        EditorYaz(Editor, QString());
    }
    // A valid choice or a cancel lets the user go on to the field they were heading for. A choice
    // that was refused, with secildi true and sonuc false, brings them back to the editor, whose
    // text is unchanged.
    SecimdenSonraOdakla(Editor, gidilen, sonuc || !secildi);
    return sonuc;
}

} // namespace

void HesapKoduKontrolEt(TcxCustomTextEdit* Editor, TcxLabel* Etiket, THesapPlaniKaydi Kayit, int,
                        const THesapPlaniHesaplari& Hesaplar) {
    HesapKontrol(Editor, Etiket, Kayit, &Kitaplik::HesapPlaniKaydiOku, true,
                 [&] { HesapKoduListedenSec(Editor, Etiket, Kayit, Hesaplar); });
}

bool HesapKoduListedenSec(TcxCustomTextEdit* Editor, TcxLabel* Etiket, THesapPlaniKaydi& Kayit,
                          const THesapPlaniHesaplari&) {
    // A text with the @ sign is not a code to look for, so the list does not open and the editor
    // keeps its text.
    if (EditorMetni(Editor).contains(u'@')) return false;
    return HesapSec(Editor, Etiket, Kayit, &Kitaplik::HesapPlaniKaydiOku, slHesapPlani);
}

void UyeHesapKoduKontrolEt(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TUyeHesapPlaniKaydi Kayit, int,
                           const THesapPlaniHesaplari& Hesaplar) {
    // The @ sign has no special meaning in this chart: such a text is looked up like any other.
    HesapKontrol(Editor, Etiket, Kayit, &Kitaplik::UyeHesapPlaniKaydiOku, false,
                 [&] { UyeHesapKoduListedenSec(Editor, Etiket, Kayit, Hesaplar); });
}

bool UyeHesapKoduListedenSec(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TUyeHesapPlaniKaydi& Kayit,
                             const THesapPlaniHesaplari&) {
    return HesapSec(Editor, Etiket, Kayit, &Kitaplik::UyeHesapPlaniKaydiOku, slUyeHesapPlani);
}

// ---- bank accounts and cash boxes --------------------------------------------------------------

namespace {
bool BankaOku(const QString& m, TBankaKaydi& b, QString& k, QString& a) {
    if (!Kitaplik::BankaKaydiOku(m, 0, b)) return false;
    k = b.Kodu;
    // The label shows the short name before the full one: Rumuz "X" and Adi "Y" give "X Y".
    a = b.Rumuz + u' ' + b.Adi;
    return true;
}
bool KasaOku(const QString& m, TKasaKaydi& b, QString& k, QString& a) {
    if (!Kitaplik::KasaKaydiOku(m, 0, b)) return false;
    k = b.Kodu;
    a = b.Adi;
    return true;
}
} // namespace

void BankaKoduKontrolEt(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TBankaKaydi Kayit) {
    KodKontrolEt(
        Editor, Etiket, true, false,
        [&](const QString& m, QString& k, QString& a) { return BankaOku(m, Kayit, k, a); },
        [&] { BankaKoduListedenSec(Editor, Etiket, Kayit); });
}

void BankaKoduListedenSec(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TBankaKaydi Kayit) {
    BankaKoduListedenSecTureGore(Editor, Etiket, Kayit, bhtTumu);
}

void BankaKoduListedenSecTureGore(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TBankaKaydi Kayit,
                                  TBankaHesapTurleri Tur) {
    TSeciciAyari ayar;
    // Unlike the other users of KodListedenSec here, a choice does not run the editor's exit
    // handler, so a screen that needs its handler after a choice has to call it itself.
    ayar.CikisCalissin = false;
    KodListedenSec(
        Editor, Etiket, slBanka, int(Tur), Editor->EditText(),
        [&](const QString& m, QString& k, QString& a) { return BankaOku(m, Kayit, k, a); }, ayar);
}

// For an editor without a label, such as a grid cell. A cancel or a failed read keeps the old
// value, where the other bank pickers clear it on a cancel, and the focus is not touched.
void BankaKoduListedenSecHucre(TcxCustomEdit* Editor, TBankaKaydi Kayit) {
    QString secilen;
    if (!Sec(slBanka, Editor->EditText(), secilen, int(bhtTumu))) return;
    if (Kitaplik::BankaKaydiOku(secilen, 0, Kayit)) Editor->SetEditValue(Kayit.Kodu);
}

void KasaKoduKontrolEt(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TKasaKaydi Kayit) {
    KodKontrolEt(
        Editor, Etiket, true, false,
        [&](const QString& m, QString& k, QString& a) { return KasaOku(m, Kayit, k, a); },
        [&] { KasaKoduListedenSec(Editor, Etiket, Kayit); });
}

void KasaKoduListedenSec(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TKasaKaydi Kayit) {
    // The search text is empty, so all cash boxes are shown and not just those matching the text
    // in the editor.
    KodListedenSec(Editor, Etiket, slKasa, 0, QString(),
                   [&](const QString& m, QString& k, QString& a) { return KasaOku(m, Kayit, k, a); });
}

// ---- templates, cash registers, warehouses, stock, serviced products ---------------------------

void SablonKoduKontrolEt(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TSablonKaydi Kayit,
                         TVeriAktarimIslemTuru IslemTuru) {
    // The text is not trimmed, so blanks alone are looked up, and an empty text also sets the
    // editor to null. IslemTuru limits both the lookup and the list that opens on a miss, so a
    // template of another operation is not accepted.
    KodKontrolEt(
        Editor, Etiket, false, true,
        [&](const QString& m, QString& k, QString& a) {
            if (!Kitaplik::SablonKaydiOku(m, 0, IslemTuru, Kayit)) return false;
            k = Kayit.KODU;
            a = Kayit.SABLON_ADI;
            return true;
        },
        [&] { SablonKoduListedenSec(Editor, Etiket, Kayit, {}, IslemTuru); });
}

void SablonKoduListedenSec(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TSablonKaydi Kayit,
                           const QStringList& SutunAdlari, TVeriAktarimIslemTuru IslemTuru) {
    // The column names travel with the request for the use of a registered list. The empty braces
    // before them keep the default picker settings.
    KodListedenSec(
        Editor, Etiket, slSablon, int(IslemTuru), QString(),
        [&](const QString& m, QString& k, QString& a) {
            if (!Kitaplik::SablonKaydiOku(m, 0, IslemTuru, Kayit)) return false;
            k = Kayit.KODU;
            a = Kayit.SABLON_ADI;
            return true;
        },
        {}, SutunAdlari);
}

namespace {
bool YazarKasaOku(const QString& m, TYazarKasaKaydi& y, QString& k, QString& a) {
    if (!Kitaplik::YazarKasaKaydiOku(m, 0, y)) return false;
    k = y.KOD;
    a = y.ADI;
    return true;
}
bool DepoOku(const QString& m, TDepoKaydi& d, QString& k, QString& a) {
    if (!Kitaplik::DepoKaydiOku(m, 0, d)) return false;
    k = d.DepoKodu;
    a = d.DepoAdi;
    return true;
}
bool StokOku(const QString& m, TStokKaydi& s, QString& k, QString& a) {
    if (!Kitaplik::StokKaydiOku(m, 0, s)) return false;
    k = s.Stok_Kodu;
    a = s.Stok_Adi;
    return true;
}
} // namespace

void YazarKasaKoduKontrolEt(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TYazarKasaKaydi Kayit) {
    // Same rules as for templates: no trimming, and an empty text sets the editor to null.
    // Warehouses and stock codes below follow them too.
    KodKontrolEt(
        Editor, Etiket, false, true,
        [&](const QString& m, QString& k, QString& a) { return YazarKasaOku(m, Kayit, k, a); },
        [&] { YazarKasaKoduListedenSec(Editor, Etiket, Kayit); });
}

void YazarKasaKoduListedenSec(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TYazarKasaKaydi Kayit) {
    KodListedenSec(Editor, Etiket, slYazarKasa, 0, QString(),
                   [&](const QString& m, QString& k, QString& a) { return YazarKasaOku(m, Kayit, k, a); });
}

void DepoKoduKontrolEt(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TDepoKaydi Kayit) {
    KodKontrolEt(
        Editor, Etiket, false, true,
        [&](const QString& m, QString& k, QString& a) { return DepoOku(m, Kayit, k, a); },
        [&] { DepoKoduListedenSec(Editor, Etiket, Kayit); });
}

void DepoKoduListedenSec(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TDepoKaydi Kayit) {
    KodListedenSec(Editor, Etiket, slDepo, 0, QString(),
                   [&](const QString& m, QString& k, QString& a) { return DepoOku(m, Kayit, k, a); });
}

void StokKoduKontrolEt(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TStokKaydi Kayit) {
    KodKontrolEt(
        Editor, Etiket, false, true,
        [&](const QString& m, QString& k, QString& a) { return StokOku(m, Kayit, k, a); },
        [&] { StokKoduListedenSec(Editor, Etiket, Kayit); });
}

void StokKoduListedenSec(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TStokKaydi Kayit) {
    TSeciciAyari ayar;
    // A cancel clears the code and the name together, so no stock name stays beside an empty code.
    ayar.IptaldeEtiket = true;
    KodListedenSec(
        Editor, Etiket, slStok, 0, EditorMetni(Editor),
        [&](const QString& m, QString& k, QString& a) { return StokOku(m, Kayit, k, a); }, ayar);
}

void ServisUrunKoduListedenSec(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TUrunKaydiTS Kayit) {
    // Uses the default settings: a cancel clears the code but leaves the label, and the exit
    // handler runs after a choice.
    KodListedenSec(Editor, Etiket, slServisUrun, 0, EditorMetni(Editor),
                   [&](const QString& m, QString& k, QString& a) {
                       if (!Kitaplik::UrunKaydiOku(m, 0, Kayit)) return false;
                       k = Kayit.URUN_KODU;
                       a = Kayit.URUN_ADI;
                       return true;
                   });
}

// ---- income and expense accounts ---------------------------------------------------------------

void GelirKoduKontrolEt(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TGelirHesaplari Kayit, int SadeceDetay) {
    // Here the text is not trimmed and an empty one clears only the label, leaving the editor's
    // value alone.
    KodKontrolEt(
        Editor, Etiket, false, false,
        [&](const QString& m, QString& k, QString& a) {
            // Only the value 1 asks for detail accounts; any other number passes false.
            if (!Kitaplik::GelirKaydiOku(m, 0, Kayit, SadeceDetay == 1)) return false;
            k = Kayit.KOD;
            a = Kayit.ADI;
            return true;
        },
        [&] { GelirKoduListedenSec(Editor, Etiket, Kayit); });
}

void GelirKoduListedenSec(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TGelirHesaplari Kayit) {
    TSeciciAyari ayar;
    ayar.IptaldeEtiket = true;
    KodListedenSec(
        Editor, Etiket, slGelir, 0, EditorMetni(Editor),
        [&](const QString& m, QString& k, QString& a) {
            // The picker always passes true, whatever SadeceDetay the validator was given. A
            // chosen account that this lookup does not return is not written to the editor.
            if (!Kitaplik::GelirKaydiOku(m, 0, Kayit, true)) return false;
            k = Kayit.KOD;
            a = Kayit.ADI;
            return true;
        },
        ayar);
}

void GiderKoduKontrolEt(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TGiderHesaplari Kayit) {
    // Same empty text rules as for income accounts, but the expense lookup has no detail switch,
    // so validator and picker accept the same codes.
    KodKontrolEt(
        Editor, Etiket, false, false,
        [&](const QString& m, QString& k, QString& a) {
            if (!Kitaplik::GiderKaydiOku(m, 0, Kayit)) return false;
            k = Kayit.KOD;
            a = Kayit.ADI;
            return true;
        },
        [&] { GiderKoduListedenSec(Editor, Etiket, Kayit); });
}

void GiderKoduListedenSec(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TGiderHesaplari Kayit) {
    TSeciciAyari ayar;
    ayar.IptaldeEtiket = true;
    KodListedenSec(
        Editor, Etiket, slGider, 0, EditorMetni(Editor),
        [&](const QString& m, QString& k, QString& a) {
            if (!Kitaplik::GiderKaydiOku(m, 0, Kayit)) return false;
            k = Kayit.KOD;
            a = Kayit.ADI;
            return true;
        },
        ayar);
}

// ---- the current-account hint ------------------------------------------------------------------

std::function<void(QWidget*, const QString&, const QString&, int)> IpucuBalonuKancasi;

// The parts are joined with CR LF, which the tooltip turns into line breaks; the doubled one
// leaves an empty line before the keyboard hint. The Ctrl+Space named there is handled in
// TvxKodEdit::DoEditKeyDown, so the two must change together.
QString CariKoduIpucuMetni() {
    const QString s = QStringLiteral("\r\n");
    return QStringLiteral(
               "Cari hesap kodu alanını aynı zamanda arama yapmak için de kullanabilirsiniz. Cari hesaba "
               "ait ünvan, Yetkililerin adı gibi bilgilerine göre arama yapabilirsiniz.") +
           s +
           QStringLiteral(
               "Aramalar sırasında ünvanında geçen bir kaç kelimeyi yazmanız yeterli olacaktır. Yazmış "
               "olduğunuz kelimeyi içeren tüm hesaplar listelenecektir.") +
           s +
           QStringLiteral(
               "Listeden istediğiniz cari hesabı ok tuşlarıyla seçip ENTER tuşuna basmanız yeterlidir.") +
           s + s +
           QStringLiteral(
               "Üç noktalı düğmeye klavyeden [Ctrl+Space] düğmelerine beraber basarak ulaşabilirsiniz.");
}

void CariKoduIpucu(QWidget* Editor) {
    IpucuBalonuGoster(Editor, CariKoduIpucuMetni(), QStringLiteral("CARİ HESAP KODU"), 500);
}

void IpucuBalonuGoster(QWidget* Kontrol, const QString& Ipucu, const QString& Baslik, int Genislik) {
    if (!Kontrol) return;
    // A hook replaces the tooltip entirely. Genislik reaches only the hook; the tooltip below
    // chooses its own width.
    if (IpucuBalonuKancasi) {
        IpucuBalonuKancasi(Kontrol, Ipucu, Baslik, Genislik);
        return;
    }
    // Shown from the control's top right corner. The text is escaped before the line breaks become
    // br tags, because the other order would show the tags as plain text. Both values go into one
    // arg call, so a "%2" inside the title is not taken for a placeholder.
    QToolTip::showText(Kontrol->mapToGlobal(QPoint(Kontrol->width(), 0)),
                       QStringLiteral("<b>%1</b><br>%2")
                           .arg(Baslik.toHtmlEscaped(), Ipucu.toHtmlEscaped().replace(
                                                            QStringLiteral("\r\n"), QStringLiteral("<br>"))),
                       Kontrol);
}

} // namespace KodGirisi
