/*
 * Shows a modal pick list of accounts and hands the chosen one back through CariKodu, CariAdi and
 * ID. Execute checks the user's rights, clears the last result, loads the rows and runs the
 * dialog. Ara queries into fSatirlar and Doldur copies them into the grid, so grid record r and
 * fSatirlar[r] must stay the same account: details, choosing, editing and deleting find their row
 * through OdakSatiri. Adding and editing use the shared account card and then repeat the search,
 * while deleting takes the row out of both lists.
 */
#include "modules/accounts/screens/Form_CariHesapListeHizli.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/OrtakBelgeIslemleri.h"
#include "core/lib/ProgramAyarlari.h"
#include "modules/accounts/screens/Form_CariHesapDetayHizli.h"
#include "modules/common/HucreDegeri.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/EkranYetkileri.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/YetkiKontrol.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace CariHizliListe;

namespace {

// The values are positions in kSutunlar, so both must keep the same order and length. The run from
// sOZEL_KOD1 to sOZEL_TUTAR2 must also stay unbroken, because SatirYaz and Ara reach into it by
// adding an index: sOZEL_KOD1 + 4 is sOZEL_TARIH1 and sOZEL_KOD1 + 7 is sOZEL_TUTAR2.
enum TSutun {
    sID,
    sKODU,
    sUNVANI,
    sGRUP,
    sHESAP_TIPI,
    sADRES1,
    sADRES2,
    sADRES_ILILCE,
    sFIRMA_YETKILISI,
    sMUHASEBE_YETKILISI,
    sIS_TELEFONU1,
    sCEP_TELEFONU1,
    sOZEL_KOD1,
    sOZEL_KOD2,
    sOZEL_KOD3,
    sOZEL_KOD4,
    sOZEL_TARIH1,
    sOZEL_TARIH2,
    sOZEL_TUTAR1,
    sOZEL_TUTAR2,
    sORJINAL_DOVIZ,
    sDOVIZ_CINSI
};

// One entry for each TSutun value, in that order; a column put in the middle needs its enum value
// at the same place, or SatirYaz writes under the wrong captions.
const MurvaExpress::TListeSutunu kSutunlar[] = {
    {"ID", u"Kayıt No", "Integer", false},
    {.Alan = "KODU", .Baslik = u"Kodu", .Toplam = skCount, .ToplamBicimi = "# Adet"},
    {.Alan = "UNVANI", .Baslik = u"Unvanı", .Genislik = 320},
    {"GRUP_KODU", u"Grup Adı", "String", true},
    {"HESAP_TIPI", u"Hesap Tipi", "String", true},
    {"ADRES1", u"Adres 1", "String", false},
    {"ADRES2", u"Adres 2", "String", false},
    {"ADRES_ILILCE", u"İl-İlçe", "String", false},
    {"FIRMA_YETKILISI", u"Firma Yetkilisi", "String", false},
    {"MUHASEBE_YETKILISI", u"Muhasebe Yetkilisi", "String", false},
    {"IS_TELEFONU1", u"İş Telefonu", "String", false},
    {"CEP_TELEFONU1", u"Cep Telefonu", "String", false},
    {"OZEL_KOD1", u"Özel Kod 1", "String", true},
    {"OZEL_KOD2", u"Özel Kod 2", "String", true},
    {"OZEL_KOD3", u"Özel Kod 3", "String", false},
    {"OZEL_KOD4", u"Özel Kod 4", "String", false},
    {"OZEL_TARIH1", u"Özel Tarih 1", "DateTime", false},
    {"OZEL_TARIH2", u"Özel Tarih 2", "DateTime", false},
    {.Alan = "OZEL_TUTAR1", .Baslik = u"Özel Tutar 1", .Tur = "Currency", .Gorunur = false, .Bicim = ",0.00"},
    {.Alan = "OZEL_TUTAR2", .Baslik = u"Özel Tutar 2", .Tur = "Currency", .Gorunur = false, .Bicim = ",0.00"},
    {"ORJINAL_DOVIZ", u"Orjinal Döviz", "String", false},
    {"DOVIZ_CINSI", u"Döviz Cinsi", "String", false},
};

using namespace YetkiKontrol;

using Kitaplik::Bildir;

using Kitaplik::Sor;

QLabel* Etiket(QWidget* Sahip, const char* Ad) {
    auto* l = new QLabel(Sahip);
    l->setObjectName(QString::fromLatin1(Ad));
    return l;
}

// The row limit from setting 77. An unset value and a failed read both give 0, which the callers
// take as no limit, so a settings error lengthens the list instead of stopping it.
int ListeSiniri() {
    Variant v;
    try {
        ProgramAyarlari::AyarDegeriOku(77, v);
    } catch (...) {
        return 0;
    }
    return v.isNullOrEmpty() ? 0 : v.toInt();
}

} // namespace

TCari_ListeHizli_Sanal::TCari_ListeHizli_Sanal(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Cari_ListeHizli_Sanal"));
    setWindowTitle(Baslik);
    resize(980, 560);

    fAranan = new QLabel(this);
    fAranan->setObjectName(QStringLiteral("aAranan"));
    fAranan->hide();
    fSinir = new QLabel(this);
    fSinir->setObjectName(QStringLiteral("dxKayitSayisi"));
    fSinir->setCursor(Qt::PointingHandCursor);
    fSinir->hide();
    // A plain label has no click signal, so eventFilter turns a mouse release on it into
    // TumunuListele.
    fSinir->installEventFilter(this);

    fGrid = new TcxGridTableView(this);
    fGrid->setObjectName(QStringLiteral("grListe"));
    MurvaExpress::SutunlariKur(fGrid, kSutunlar, {.BaslikSigsin = false});
    fGrid->SetEditing(false);
    fGrid->OnFocusedRecordChanged = [this](TcxGridTableView*, int, int) { DetayGoster(); };
    fGrid->OnDblClick = [this](TcxGridTableView*) { Sec(); };
    // Enter chooses the row just as a double click does; Islendi marks the key as handled here.
    fGrid->OnKeyDown = [this](TcxGridTableView*, int Tus, Qt::KeyboardModifiers, bool& Islendi) {
        if (Tus == Qt::Key_Return || Tus == Qt::Key_Enter) {
            Sec();
            Islendi = true;
        }
    };

    // The focused account's details.
    fDetay = new QWidget(this);
    fDetay->setObjectName(QStringLiteral("pnlDetay"));
    auto* d = new QGridLayout(fDetay);
    fBakiye = Etiket(fDetay, "aBakiyesi");
    fBakiyeDoviz = Etiket(fDetay, "aBakiyesiDoviz");
    fUnvan = Etiket(fDetay, "aUnvani");
    fAdres = Etiket(fDetay, "aAdresi");
    fYetkili = Etiket(fDetay, "aFirmaYetkilisi");
    fMuhYetkili = Etiket(fDetay, "aMuhasebeYetkilisi");
    fIsTel = Etiket(fDetay, "aIsTel");
    fCepTel = Etiket(fDetay, "aCepTel");
    int satir = 0;
    // Each pair becomes one row of the panel, the caption in column 0 and its value label in
    // column 1. The labels stay reachable through the members, which DetayGoster fills.
    for (const auto& [baslik, etiket] :
         std::initializer_list<std::pair<const char16_t*, QLabel*>>{{u"Bakiyesi :", fBakiye},
                                                                    {u"Bakiyesi (Döviz) :", fBakiyeDoviz},
                                                                    {u"Ünvanı :", fUnvan},
                                                                    {u"Adresi :", fAdres},
                                                                    {u"Firma Yetkilisi :", fYetkili},
                                                                    {u"Muhasebe Yet :", fMuhYetkili},
                                                                    {u"İş Tel :", fIsTel},
                                                                    {u"Cep Tel :", fCepTel}}) {
        d->addWidget(new QLabel(QString::fromUtf16(baslik), fDetay), satir, 0, Qt::AlignTop);
        d->addWidget(etiket, satir++, 1, Qt::AlignTop);
    }
    // After the eight pairs satir is 8, an empty row that takes the spare height and keeps the
    // details together at the top.
    d->setRowStretch(satir, 1);
    fDetay->setMinimumWidth(260);

    auto* dugmeler = new QVBoxLayout;
    const auto dugme = [&](const char* Ad, const char16_t* Baslik_, std::function<void()> Isi) {
        auto* b = new QPushButton(QString::fromUtf16(Baslik_), this);
        b->setObjectName(QString::fromLatin1(Ad));
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then
        // press whichever of them has the focus, such as "&Sil".
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, std::move(Isi));
        dugmeler->addWidget(b);
    };
    dugme("btnTamam", u"&Tamam", [this] { Sec(); });
    dugme("btnDuzelt", u"&Düzelt", [this] { Duzelt(); });
    dugme("btnEkle", u"&Ekle", [this] { Ekle(); });
    dugme("btnSil", u"&Sil", [this] { Sil(); });
    dugme("btnIptal", u"&İptal", [this] { reject(); });
    dugme("btnBul", u"&Bul", [this] { fGrid->ShowFindPanel(); });
    dugmeler->addStretch();

    auto* orta = new QHBoxLayout;
    orta->addWidget(fGrid, 1);
    orta->addWidget(fDetay);
    orta->addLayout(dugmeler);
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(fAranan);
    ana->addWidget(fSinir);
    ana->addLayout(orta, 1);

    // The keys that move the focus refresh the details once released.
    fGrid->Site()->installEventFilter(this);
}

// Finds a button by the object name the constructor gave it and returns null for an unknown name.
// Execute uses the result unchecked, so the names in both places must agree.
QPushButton* TCari_ListeHizli_Sanal::Dugme(const QString& Ad) const {
    return findChild<QPushButton*>(Ad);
}

// Watches two objects, the limit label and the grid's inner site. The click on the label is
// consumed; key releases are only observed and passed on, so the grid still gets them.
bool TCari_ListeHizli_Sanal::eventFilter(QObject* o, QEvent* e) {
    if (o == fSinir && e->type() == QEvent::MouseButtonRelease) {
        TumunuListele();
        return true;
    }
    if (e->type() == QEvent::KeyRelease) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_Home || k == Qt::Key_End) DetayGoster();
    }
    return QDialog::eventFilter(o, e);
}

// Writes one account into grid record r. The row must already exist, which Doldur ensures with
// AppendRecord.
void TCari_ListeHizli_Sanal::SatirYaz(int r, const TCariSatiri& s) {
    fGrid->SetValue(r, sID, Variant(s.ID));
    fGrid->SetValue(r, sKODU, Variant(s.KODU));
    fGrid->SetValue(r, sUNVANI, Variant(s.UNVANI));
    // The column shows the group's name and falls back to its code when the name is empty.
    fGrid->SetValue(r, sGRUP, Variant(s.GRUP_ADI.isEmpty() ? s.GRUP_KODU : s.GRUP_ADI));
    fGrid->SetValue(r, sHESAP_TIPI, Variant(HesapTipiMetni(s.HESAP_TIPI)));
    fGrid->SetValue(r, sADRES1, Variant(s.ADRES1));
    fGrid->SetValue(r, sADRES2, Variant(s.ADRES2));
    fGrid->SetValue(r, sADRES_ILILCE, Variant(s.ADRES_ILILCE));
    fGrid->SetValue(r, sFIRMA_YETKILISI, Variant(s.FIRMA_YETKILISI));
    fGrid->SetValue(r, sMUHASEBE_YETKILISI, Variant(s.MUHASEBE_YETKILISI));
    fGrid->SetValue(r, sIS_TELEFONU1, Variant(s.IS_TELEFONU1));
    fGrid->SetValue(r, sCEP_TELEFONU1, Variant(s.CEP_TELEFONU1));
    // Relies on the four special code columns following each other in TSutun.
    for (int i = 0; i < 4; ++i)
        fGrid->SetValue(r, sOZEL_KOD1 + i, Variant(s.OZEL_KOD[i]));
    fGrid->SetValue(r, sOZEL_TARIH1, HucreDegeri::Tarih(s.OZEL_TARIH1));
    fGrid->SetValue(r, sOZEL_TARIH2, HucreDegeri::Tarih(s.OZEL_TARIH2));
    fGrid->SetValue(r, sOZEL_TUTAR1, Variant(s.OZEL_TUTAR1));
    fGrid->SetValue(r, sOZEL_TUTAR2, Variant(s.OZEL_TUTAR2));
    // Only 1 is shown as foreign currency; every other stored number reads as local currency.
    fGrid->SetValue(r, sORJINAL_DOVIZ,
                    Variant(s.ORJINAL_DOVIZ == 1 ? QStringLiteral("Döviz") : QStringLiteral("Yerel Para")));
    fGrid->SetValue(r, sDOVIZ_CINSI, Variant(s.DOVIZ_CINSI));
}

// Rebuilds the grid from fSatirlar in the same order, which makes the record index equal to the
// vector index. The closing DetayGoster is needed for an empty list too: no row gets the focus
// then, and the labels would keep the last account's details.
void TCari_ListeHizli_Sanal::Doldur() {
    fGrid->BeginUpdate();
    fGrid->SetRecordCount(0);
    for (const TCariSatiri& s : fSatirlar)
        SatirYaz(fGrid->AppendRecord(), s);
    fGrid->EndUpdate();
    KayitSayisi = int(fSatirlar.size());
    if (KayitSayisi > 0) fGrid->SetFocusedRowIndex(0);
    DetayGoster();
}

// Loads the rows and everything that depends on them: captions, the search label, the limit hint
// and the grid. Without an open firm database it returns at once and leaves the old rows, which is
// why Execute empties the list before calling it.
void TCari_ListeHizli_Sanal::Ara(bool Sinirli, const QString& Metin) {
    if (!Kitaplik::Oturum().FirmaVeritabani) return;
    // The firm's captions of the special fields (settings 27 to 34).
    for (int i = 0; i < 8; ++i) {
        // Setting 27 + i belongs to column sOZEL_KOD1 + i, so setting 31 (i = 4) names
        // sOZEL_TARIH1. A failed read ends the loop and the remaining columns keep their captions;
        // a blank setting leaves just its own column as it was.
        Variant b;
        try {
            ProgramAyarlari::AyarDegeriOku(uint8_t(27 + i), b);
        } catch (...) {
            break;
        }
        const QString baslik = b.isNullOrEmpty() ? QString() : b.toString().trimmed();
        if (!baslik.isEmpty()) fGrid->Columns(sOZEL_KOD1 + i)->SetCaption(baslik);
    }
    const QString metin = Metin.trimmed();
    // The label's visibility also serves as state: Ekle and Duzelt read it to decide whether to
    // repeat the text search or the limited list.
    fAranan->setVisible(!metin.isEmpty());
    if (!metin.isEmpty()) fAranan->setText(ArananMetni(metin));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int sinir = Sinirli ? ListeSiniri() : 0;
    // The namespace must be written out, because inside the class a bare Ara means this method.
    fSatirlar = CariHizliListe::Ara(*Kitaplik::Oturum().FirmaVeritabani, metin, sinir);
    QApplication::restoreOverrideCursor();
    // The hint offers every account while the limit cut the list short.
    fSinir->setText(OrtakBelgeIslemleri::KayitSiniriMetni(sinir));
    // A list as long as the limit counts as cut: with a limit of 200, 200 rows show the hint and
    // 199 do not. Without a limit it stays hidden.
    fSinir->setVisible(sinir > 0 && int(fSatirlar.size()) >= sinir);
    Doldur();
}

// Runs one selection from start to end. The rights come first, so a refused user causes no query,
// and the old result is cleared before anything can return, so a false answer leaves ID at -1
// unless a row was chosen.
bool TCari_ListeHizli_Sanal::Execute(const QString& Aranan) {
    if (!KullaniciEkranYetkileri(YetkiEkrani).contains(ytErisim)) {
        Bildir(QStringLiteral(
                   "Uluşmaya Çalıştığınız Ekranı Görme Yetkiniz yok. Lütfen Yöneticinize Başvurunuz."),
               QStringLiteral("YETKI İHLALİ"));
        return false;
    }
    const TYetkiTurleri y = KullaniciEkranYetkileri(YetkiEkrani);
    Dugme(QStringLiteral("btnEkle"))->setVisible(y.contains(ytKayit));
    Dugme(QStringLiteral("btnDuzelt"))->setVisible(y.contains(ytKayit));
    Dugme(QStringLiteral("btnSil"))->setVisible(y.contains(ytSil));
    // The details have a right of their own; with the panel hidden, DetayGoster also skips the
    // balance query while the dialog is open.
    fDetay->setVisible(KullaniciEkranYetkileri(DetayYetkiEkrani).contains(ytErisim));

    // Kept for Ekle and Duzelt, which repeat this search after a save.
    fArananKelime = Aranan;
    CariKodu.clear();
    CariAdi.clear();
    ID = -1;
    setResult(0);
    fSatirlar.clear();
    Doldur();
    if (Aranan.trimmed().isEmpty())
        Ara(true, QString());
    else
        Ara(false, Aranan);
    // A text without a match offers to open a new account. Answering no ends the call without
    // showing the list.
    if (!Aranan.trimmed().isEmpty() && KayitSayisi == 0) {
        if (!Sor(BulunamadiSorusu(Aranan), QStringLiteral("KAYIT BULUNAMADI"), Kitaplik::mrProblem,
                 Kitaplik::dgEvet))
            return false;
        // Must be set before Ekle, which opens the new card that takes this text over.
        Cari_HesapKartiOrnegi()->Acilacak = Aranan;
        Ekle();
        // Ekle's own refresh looks at the search label, which does not count as visible until exec
        // shows the dialog, so on a first opening it loads the list without the text. This search
        // brings the matches back, and also runs when the card was cancelled.
        Ara(false, Aranan);
    }
    fGrid->setFocus();
    // Sec fills ID before it accepts; closing the dialog in another way gives false.
    return exec() == QDialog::Accepted && ID > 0;
}

void TCari_ListeHizli_Sanal::TumunuListele() {
    if (!Sor(QStringLiteral("Tüm cari hesapları listelemek istiyormusunuz ? Bu işlem zaman alabilir."),
             QStringLiteral("DİKKAT!!!"), Kitaplik::mrSoru, Kitaplik::dgHayir))
        return;
    Ara(false, QString());
    fSinir->hide();
}

// The focused record as an index into fSatirlar, or -1 without a focus or when the index lies
// outside the rows. Callers must test for -1 before they use it.
int TCari_ListeHizli_Sanal::OdakSatiri() const {
    const int r = fGrid->FocusedRecordIndex();
    return r >= 0 && r < int(fSatirlar.size()) ? r : -1;
}

// Fills the panel from the row in memory and asks the database for the two balances alone, once
// for each call. Without a focused row it blanks all eight labels.
void TCari_ListeHizli_Sanal::DetayGoster() {
    // A child of a hidden dialog is never visible itself, so the second test tells the cases
    // apart: before the dialog is shown the labels are still filled, and once it is open a hidden
    // panel means there is nothing to fill.
    if (!fDetay->isVisible() && isVisible()) return;
    const int r = OdakSatiri();
    if (r < 0) {
        for (QLabel* l : {fBakiye, fBakiyeDoviz, fUnvan, fAdres, fYetkili, fMuhYetkili, fIsTel, fCepTel})
            l->clear();
        return;
    }
    const TCariSatiri& s = fSatirlar[size_t(r)];
    fUnvan->setText(s.UNVANI);
    fAdres->setText(s.ADRES1 + u'\n' + s.ADRES2 + u'\n' + s.ADRES_ILILCE);
    fYetkili->setText(s.FIRMA_YETKILISI);
    fMuhYetkili->setText(s.MUHASEBE_YETKILISI);
    fIsTel->setText(s.IS_TELEFONU1);
    fCepTel->setText(s.CEP_TELEFONU1);
    if (!Kitaplik::Oturum().FirmaVeritabani) return;
    const TBakiye b = Bakiyesi(*Kitaplik::Oturum().FirmaVeritabani, s.KODU);
    fBakiye->setText(OrtakBelgeIslemleri::BakiyeFormatla(b.Bakiye));
    fBakiyeDoviz->setText(OrtakBelgeIslemleri::BakiyeFormatla(b.DovizBakiye));
}

// Copies the focused account into the result members and closes the dialog as accepted; without a
// focused row the dialog stays open.
void TCari_ListeHizli_Sanal::Sec() {
    const int r = OdakSatiri();
    if (r < 0) return;
    CariKodu = fSatirlar[size_t(r)].KODU;
    CariAdi = fSatirlar[size_t(r)].UNVANI;
    ID = fSatirlar[size_t(r)].ID;
    accept();
}

// Focuses the account with this ID after a reload. One that is not in the list, because the limit
// cut it off or it does not match the search text, leaves the focus where Doldur put it, on the
// first row.
void TCari_ListeHizli_Sanal::KaydaGit(int CariID) {
    for (size_t i = 0; i < fSatirlar.size(); ++i)
        if (fSatirlar[i].ID == CariID) {
            fGrid->SetFocusedRecordIndex(int(i));
            break;
        }
    DetayGoster();
}

// Opens the shared card empty (-1) and returns whether it was saved. YetkiKontrolEt returning true
// means refused, and it is asked only once the rights are loaded.
bool TCari_ListeHizli_Sanal::Ekle() {
    if (YetkilerYuklendi() && YetkiKontrolEt(ytKayit, ListeYetkiEkrani, true)) return false;
    TCari_HesapKarti* kart = Cari_HesapKartiOrnegi();
    kart->setWindowTitle(QStringLiteral("YENİ CARİ HESAP"));
    const bool kaydedildi = kart->Ac(-1);
    if (kaydedildi) {
        // Taken from the card because a new account has no row here yet; KaydaGit needs it after
        // Ara has replaced the rows.
        const int id = kart->Kart().ID;
        // The new row in the list, placed by title.
        Ara(fAranan->isVisible() ? false : true, fAranan->isVisible() ? fArananKelime : QString());
        KaydaGit(id);
    }
    fGrid->setFocus();
    return kaydedildi;
}

bool TCari_ListeHizli_Sanal::Duzelt() {
    const int r = OdakSatiri();
    if (r < 0) {
        Bildir(QStringLiteral("Düzeltme yapılacak hesabı listeden seçiniz"),
               QStringLiteral("SEÇİM YAPILMADI"));
        // Puts the focus on the first row, so the next try has an account to work on.
        if (!fSatirlar.empty()) fGrid->SetFocusedRowIndex(0);
        return false;
    }
    TCari_HesapKarti* kart = Cari_HesapKartiOrnegi();
    kart->setWindowTitle(fSatirlar[size_t(r)].UNVANI + QStringLiteral(" HESAP DETAYLARI"));
    if (!kart->Ac(fSatirlar[size_t(r)].ID)) return false;
    // Ara replaces fSatirlar, and the account may move when its title changed, so it is found
    // again by ID and not by r.
    const int id = kart->Kart().ID;
    Ara(!fAranan->isVisible(), fAranan->isVisible() ? fArananKelime : QString());
    KaydaGit(id);
    return true;
}

// Deletes the focused account after the rights check, the obstacle check and the user's
// confirmation, in that order, so nobody is asked to confirm a deletion that is already ruled out.
bool TCari_ListeHizli_Sanal::Sil() {
    if (YetkilerYuklendi() && YetkiKontrolEt(ytSil, ListeYetkiEkrani, true)) return false;
    const int r = OdakSatiri();
    if (r < 0) {
        Bildir(QStringLiteral("Silinecek hesabı listeden seçiniz"), QStringLiteral("SEÇİM YAPILMADI"));
        return false;
    }
    // A copy, because the texts are still used in the questions and messages, and the row itself
    // is erased further down.
    const TCariSatiri s = fSatirlar[size_t(r)];
    if (!Kitaplik::Oturum().FirmaVeritabani) return false;
    // Asked before the confirmation, and again inside the delete's transaction.
    const auto sonuc = [&](TSilmeSonucu t) {
        if (t == ssGorevVar) Bildir(GorevVarMesaji, QStringLiteral("DİKKAT !"));
        if (t == ssHareketVar) {
            Bildir(HareketVarMesaji(s.KODU), QStringLiteral("KAYIT SİLİNEMEZ !"), Kitaplik::mrProblem);
            fGrid->setFocus();
        }
        return t == ssSilindi;
    };
    if (!sonuc(SilmeEngeli(*Kitaplik::Oturum().FirmaVeritabani, s.KODU))) return false;
    if (!Sor(SilmeSorusu(s.KODU, s.UNVANI), QStringLiteral("SİLME ONAYI"), Kitaplik::mrSoru,
             Kitaplik::dgHayir))
        return false;
    if (!sonuc(CariSil(*Kitaplik::Oturum().FirmaVeritabani, s.ID, s.KODU, s.UNVANI))) return false;
    // Both lists lose the same position, which keeps them aligned without a new query: after
    // deleting index 2 of 5, the old row 3 is index 2 in each. The vector goes first, so a focus
    // change raised by DeleteRecord already reads the shortened rows.
    fSatirlar.erase(fSatirlar.begin() + r);
    fGrid->DeleteRecord(r);
    KayitSayisi = int(fSatirlar.size());
    DetayGoster();
    return true;
}

// Created at the first call and kept until the program ends, without a parent window. Rows and
// texts survive between openings, hence the clearing in Execute.
TCari_ListeHizli_Sanal* Cari_ListeHizli_SanalOrnegi() {
    static TCari_ListeHizli_Sanal* liste = new TCari_ListeHizli_Sanal;
    return liste;
}
