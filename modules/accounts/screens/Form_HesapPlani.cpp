/*
 * Runs a modal picker over account rows read from the firm database. Execute stores the account
 * filter, lists the rows for the text and shows the dialog; Tamam copies the focused row into
 * HesapKodu and HesapAdi and closes it. The rows live in fSatirlar, and grid record i is filled
 * from fSatirlar[i], so the focused record index is used directly as a list index. Adding,
 * renaming and deleting write to the database and then read the list again instead of patching it.
 */
#include "modules/accounts/screens/Form_HesapPlani.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/accounts/screens/Form_HesapPlaniEkle.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/RaporCercevesi.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace HesapPlaniListesi;

namespace {

bool GirisYapildi() {
    return Kitaplik::Oturum().Kullanici.GirisYapildi;
}

} // namespace

TGenel_HesapPlani_Sanal::TGenel_HesapPlani_Sanal(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Genel_HesapPlani_Sanal"));
    setWindowTitle(QStringLiteral("HESAP PLANI"));
    auto* ana = new QVBoxLayout(this);
    fGrid = new TcxGridTableView(this);
    fGrid->setObjectName(QStringLiteral("grHesapPlani"));
    // Only the first column is visible; it shows the text composed by HesapAdiMetni. The hidden
    // two carry the plain code and name. Doldur writes them by position 0, 1 and 2, so the order
    // here matters.
    static const MurvaExpress::TListeSutunu kSutunlar[] = {
        {.Alan = "HESAPADI", .Baslik = u"HESAP ADI", .Tur = "", .Genislik = 520, .Duzenlenir = true},
        {.Alan = "KOD", .Baslik = u"Hesap Kodu", .Tur = "", .Gorunur = false, .Duzenlenir = true},
        {.Alan = "ADI", .Baslik = u"Hesap Adı", .Tur = "", .Gorunur = false, .Duzenlenir = true},
    };
    // The first column returned is the visible one, and typing in the grid searches in it.
    TcxGridColumn* ad = MurvaExpress::SutunlariKur(fGrid, kSutunlar, {.BaslikSigsin = false}).first();
    fGrid->IncSearch = true;
    fGrid->IncSearchItem = ad;
    fGrid->OnCustomDrawCell = [this](TcxGridTableView*, TcxGridCellDrawInfo& c, bool&) {
        // Selected rows keep their selection colours. Of the others, main accounts are drawn bold
        // with a colour mixed from red, upper accounts with one mixed from blue, and sub-accounts
        // stay as they are.
        if (c.RecordIndex < 0 || c.Selected) return;
        const THesapSatirTuru t = Tur(c.RecordIndex);
        if (t == hsAnaHesap) {
            c.TextColor = RaporCercevesi::OrtaRenk(c.TextColor, Qt::red);
            QFont f = c.Canvas->font();
            f.setBold(true);
            c.Canvas->setFont(f);
        } else if (t == hsUstHesap) {
            c.TextColor = RaporCercevesi::OrtaRenk(c.TextColor, Qt::blue);
        }
    };
    fGrid->OnDblClick = [this](TcxGridTableView*) { Tamam(); };
    fGrid->OnKeyDown = [this](TcxGridTableView*, int Key, Qt::KeyboardModifiers, bool& Handled) {
        if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
            // Enter is used up here to choose the row, so the grid is told that nothing is left to
            // do for the key.
            Handled = true;
            Tamam();
        }
    };
    ana->addWidget(fGrid);
    auto* d = new QHBoxLayout;
    const auto dugme = [&](const char* Ad, const char16_t* Baslik, void (TGenel_HesapPlani_Sanal::*Is)()) {
        auto* b = new QPushButton(QString::fromUtf16(Baslik), this);
        b->setObjectName(QString::fromLatin1(Ad));
        // In a QDialog push buttons are auto-default unless told otherwise, and Enter could then
        // press one of these by itself.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, Is);
        d->addWidget(b);
        fDugmeler << b;
    };
    dugme("btnTamam", u"&Tamam", &TGenel_HesapPlani_Sanal::Tamam);
    dugme("btnEkle", u"&Ekle", &TGenel_HesapPlani_Sanal::Ekle);
    dugme("btnDuzelt", u"&Düzelt", &TGenel_HesapPlani_Sanal::Duzelt);
    dugme("btnSil", u"&Sil", &TGenel_HesapPlani_Sanal::Sil);
    d->addStretch();
    auto* iptal = new QPushButton(QStringLiteral("&İptal"), this);
    iptal->setObjectName(QStringLiteral("btnIptal"));
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
    d->addWidget(iptal);
    fDugmeler << iptal;
    ana->addLayout(d);
    resize(600, 520);
}

// Finds a button by the object name given in the constructor, null when there is none. Execute
// uses the result unchecked, so the names it lists must match those in the constructor.
QPushButton* TGenel_HesapPlani_Sanal::Dugme(const QString& Ad) const {
    for (QPushButton* b : fDugmeler)
        if (b->objectName() == Ad) return b;
    return nullptr;
}

// The open database is part of the condition because Ekle, Duzelt and Sil dereference it once this
// returns true.
bool TGenel_HesapPlani_Sanal::YazmaYetkisi() const {
    return GirisYapildi() && Kitaplik::Oturum().FirmaVeritabani;
}

// A row's kind follows from its own code and the code of the row listed after it, so it depends on
// the order of fSatirlar. The last row is judged against an empty code: with 5 rows, row 4 has no
// follower. An index out of range counts as a sub-account.
THesapSatirTuru TGenel_HesapPlani_Sanal::Tur(int Satir) const {
    if (Satir < 0 || Satir >= fSatirlar.size()) return hsMuavin;
    return HesapPlaniSatirTuru(fSatirlar[Satir].Kod,
                               Satir + 1 < fSatirlar.size() ? fSatirlar[Satir + 1].Kod : QString());
}

bool TGenel_HesapPlani_Sanal::Execute(const QString& HesKodu,
                                      const Kitaplik::THesapPlaniHesaplari& Hesaplar) {
    // Kept in the member because the listings after an add, rename or delete must use the same
    // filter.
    fHesaplar = Hesaplar;
    // Cleared before showing, so after a cancel both are empty and no earlier choice remains.
    HesapKodu.clear();
    HesapAdi.clear();
    setResult(0);
    HesapPlaniListele(HesKodu);
    // Checked at each opening, since the user may have logged in or out while the reused dialog
    // was closed.
    const bool giris = GirisYapildi();
    for (const char* ad : {"btnEkle", "btnDuzelt", "btnSil"})
        Dugme(QString::fromLatin1(ad))->setVisible(giris);
    // Tamam closes with done(1); Cancel and Esc give 0.
    return exec() == 1;
}

void TGenel_HesapPlani_Sanal::Doldur() {
    const bool giris = GirisYapildi();
    fGrid->BeginUpdate();
    fGrid->SetRecordCount(0);
    fGrid->SetRecordCount(int(fSatirlar.size()));
    for (int i = 0; i < fSatirlar.size(); ++i) {
        const THesapSatiri& s = fSatirlar[i];
        fGrid->SetValue(i, 0, Variant(HesapAdiMetni(s.Kod, s.Adi, giris)));
        fGrid->SetValue(i, 1, Variant(s.Kod));
        fGrid->SetValue(i, 2, Variant(s.Adi));
    }
    fGrid->EndUpdate();
}

void TGenel_HesapPlani_Sanal::HesapPlaniListele(const QString& Metin) {
    // Without an open database the list stays empty, and Doldur then empties the grid as well.
    fSatirlar.clear();
    if (Kitaplik::Oturum().FirmaVeritabani)
        fSatirlar = HesapPlaniListesi::HesapPlaniListele(*Kitaplik::Oturum().FirmaVeritabani, Metin,
                                                         fHesaplar, GirisYapildi());
    Doldur();
    const int r = HesapKodunaKonumlan(fSatirlar, Metin);
    // The cursor is moved only when the position found lies inside the list.
    if (r >= 0 && r < fSatirlar.size()) fGrid->SetFocusedRecordIndex(r);
}

void TGenel_HesapPlani_Sanal::Tamam() {
    const int r = fGrid->FocusedRecordIndex();
    if (r < 0 || r >= fSatirlar.size()) return;
    // Main and upper accounts cannot be chosen: the user is told so and the dialog stays open.
    if (Tur(r) != hsMuavin) {
        Kitaplik::EkranArayuzu().MesajPenceresi(Variant(MuavinSeciniz()), QStringLiteral("Geçersiz Hesap"),
                                                Kitaplik::mrProblem, {Kitaplik::dgTamam}, Kitaplik::dgTamam,
                                                nullptr);
        return;
    }
    HesapKodu = fSatirlar[r].Kod;
    HesapAdi = fSatirlar[r].Adi;
    done(1);
}

void TGenel_HesapPlani_Sanal::Ekle() {
    if (!YazmaYetkisi()) return;
    THesapPlaniEkle_Sanal* d = HesapPlaniEkle_SanalOrnegi();
    // The empty code asks for a new account, and type 0 means HESAPPLANI. Execute only checks the
    // input; the insert follows here.
    if (!d->Execute(QString(), 0)) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok =
        HesapPlaniListesi::HesapEkle(*Kitaplik::Oturum().FirmaVeritabani, d->HesapKodu, d->HesapAdi);
    QApplication::restoreOverrideCursor();
    // The new code becomes the list's text, so the cursor is looked up on the account just added.
    // After a failed insert the old list stays.
    if (ok) HesapPlaniListele(d->HesapKodu);
}

void TGenel_HesapPlani_Sanal::Duzelt() {
    if (!YazmaYetkisi()) return;
    const int r = fGrid->FocusedRecordIndex();
    if (r < 0 || r >= fSatirlar.size()) return;
    // This must be a copy: HesapPlaniListele takes its text by reference and clears fSatirlar
    // first, so a reference into the row would dangle before it is used.
    const QString kod = fSatirlar[r].Kod;
    THesapPlaniEkle_Sanal* d = HesapPlaniEkle_SanalOrnegi();
    if (!d->Execute(kod, 0)) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    HesapAdiniDegistir(*Kitaplik::Oturum().FirmaVeritabani, kod, d->HesapAdi);
    QApplication::restoreOverrideCursor();
    HesapPlaniListele(kod);
}

void TGenel_HesapPlani_Sanal::Sil() {
    if (!YazmaYetkisi()) return;
    const int r = fGrid->FocusedRecordIndex();
    if (r < 0 || r >= fSatirlar.size()) return;
    const QString kod = fSatirlar[r].Kod;
    // Read before the deletion, while the row numbers still hold. Deleting row 3 lists again with
    // the code of row 2; for row 0 there is no row above and the text is empty.
    const QString ustteki = r > 0 ? fSatirlar[r - 1].Kod : QString();
    if (Kitaplik::EkranArayuzu().MesajPenceresi(
            Variant(kod + QStringLiteral(" kodlu hesabı silmek istediğinize emin misiniz ?")),
            QStringLiteral("HESAP SİL"), Kitaplik::mrSoru, {Kitaplik::dgEvet, Kitaplik::dgHayir},
            Kitaplik::dgHayir, nullptr) != Kitaplik::dgEvet)
        return;
    // An account with sub-accounts or journal lines stays: deleting it would orphan them.
    const TSilmeSonucu s = HesapSil(*Kitaplik::Oturum().FirmaVeritabani, kod);
    // HesapSil decides and gives the reason; any result but ssSilindi is shown to the user and the
    // list is left alone.
    if (s != ssSilindi) {
        Kitaplik::EkranArayuzu().MesajPenceresi(Variant(SilmeRetMetni(s, kod)),
                                                QStringLiteral("KAYIT SİLİNEMEZ !"), Kitaplik::mrDikkat1,
                                                {Kitaplik::dgTamam}, Kitaplik::dgTamam, nullptr);
        return;
    }
    HesapPlaniListele(ustteki);
}

TGenel_HesapPlani_Sanal* Genel_HesapPlani_SanalOrnegi() {
    // QPointer turns null when the dialog is deleted elsewhere, and the next call then creates a
    // new one.
    static QPointer<TGenel_HesapPlani_Sanal> o;
    if (!o) o = new TGenel_HesapPlani_Sanal;
    return o;
}
