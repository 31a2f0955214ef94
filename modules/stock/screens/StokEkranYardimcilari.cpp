/*
 * Builds and wires the filter editors, pickers and tax lists of the stock screens, and reads a few
 * program settings with a fallback for a failed read. The wiring functions store lambdas that hold
 * raw editor pointers, and for stock and account codes a reference to the caller's record, so
 * these must live as long as the editor can fire. The product, group and file pickers put kind and
 * search text into a TSecimIstegi, pass it to SecimListesiAc and write the editor only when that
 * returns true.
 */
#include "modules/stock/screens/StokEkranYardimcilari.h"

#include "core/db/KitaplikCari.h"
#include "core/db/KitaplikDepo.h"
#include "core/db/KitaplikFinans.h"
#include "core/db/KitaplikStok.h"
#include "core/lib/ProgramAyarlari.h"
#include "modules/common/ListeDolduruculari.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/TarihAraligiListesi.h"

#include <QAction>
#include <QLineEdit>
#include <QLocale>
#include <algorithm>

namespace StokEkranlari {

namespace {

// Lets the shared list fillers write into a picture combo through IResimliListe. It borrows the
// combo and must not outlive it.
class TKutuListesi final : public OrtakIslemler::IResimliListe {
public:
    explicit TKutuListesi(TcxImageComboBox* Kutu) : fKutu(Kutu) {}
    void OgeleriTemizle() override {
        fKutu->Properties()->Items.clear();
        // The blank item goes back in with each clearing, so that no code can still be chosen.
        fKutu->Properties()->Add(QString(), Variant(QString()));
    }
    void OgeEkle(const Variant& Deger, const QString& Aciklama, int Resim) override {
        fKutu->Properties()->Add(Aciklama, Deger, Resim);
    }

private:
    TcxImageComboBox* fKutu;
};

} // namespace

// Text of blanks only counts as empty: a stored "  " gives Varsayilan, as does any exception from
// the read.
QString AyarMetni(uint8_t No, const QString& Varsayilan) {
    Variant v;
    try {
        ProgramAyarlari::AyarDegeriOku(No, v);
    } catch (...) {
        return Varsayilan;
    }
    const QString m = v.isNullOrEmpty() ? QString() : v.toString().trimmed();
    return m.isEmpty() ? Varsayilan : m;
}

void TarihSecimiYap(QWidget* Sahip, TcxComboBox*& Tarih, TcxDateEdit*& Tarih1, TcxDateEdit*& Tarih2) {
    Tarih = new TcxComboBox(Sahip);
    Tarih->setObjectName(QStringLiteral("aTarih"));
    Tarih->setMinimumWidth(150);
    GunleriYap(Sahip, Tarih1, Tarih2);
}

void GunleriYap(QWidget* Sahip, TcxDateEdit*& Tarih1, TcxDateEdit*& Tarih2) {
    Tarih1 = new TcxDateEdit(Sahip);
    Tarih1->setObjectName(QStringLiteral("aTarih1"));
    Tarih2 = new TcxDateEdit(Sahip);
    Tarih2->setObjectName(QStringLiteral("aTarih2"));
    for (TcxDateEdit* t : {Tarih1, Tarih2}) {
        t->Properties()->DisplayFormat = QStringLiteral("dd/mm/yyyy");
        t->setMinimumWidth(110);
    }
}

// The list is filled before the signal is connected, so filling it cannot run the handler. The
// last line writes the two days directly, so they are set even if choosing index 0 raises no
// change signal. The connection ends when Baglam is destroyed.
void TarihSecimiBagla(QObject* Baglam, TcxComboBox* Tarih, TcxDateEdit* Tarih1, TcxDateEdit* Tarih2) {
    TarihAraligiListesi::TarihAraligiListesiDoldur({Tarih});
    QObject::connect(Tarih, &TcxCustomEdit::editValueChanged, Baglam, [Tarih, Tarih1, Tarih2] {
        TarihAraligiListesi::TarihAraligiDoldur(Tarih, Tarih1, Tarih2);
    });
    Tarih->SetItemIndex(0);
    TarihAraligiListesi::TarihAraligiDoldur(Tarih, Tarih1, Tarih2);
}

// editingFinished also comes on Enter with the text unchanged, so Degisti has to bear repeated
// calls for the same code.
void UrunSecimiKur(TcxButtonEdit* Kod, QObject* Baglam, std::function<void()> Degisti) {
    Kod->Properties()->CharCase = ecUpperCase;
    Kod->Properties()->OnButtonClick = [Kod, Degisti](TcxCustomEdit*, int) {
        KodGirisi::TSecimIstegi istek;
        istek.Tur = KodGirisi::slStok;
        istek.AramaMetni = Kod->Text();
        QString kod;
        if (KodGirisi::SecimListesiAc(istek, kod)) {
            Kod->SetEditValue(Variant(kod));
            Degisti();
        }
    };
    QObject::connect(Kod->LineEdit(), &QLineEdit::editingFinished, Baglam, Degisti);
}

// Degiskenler runs at print time, not here, so it sees the filter as it is then; what it captures
// must live as long as Kontrol can print. With no active report it is not called.
void RaporDegiskenleriniBagla(TFrameKontrol* Kontrol, std::function<QMap<QString, Variant>()> Degiskenler) {
    Kontrol->OnRaporDegiskenleriniDoldur = [Degiskenler = std::move(Degiskenler)](QObject*) {
        FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor();
        if (!r) return;
        const QMap<QString, Variant> v = Degiskenler();
        for (auto i = v.cbegin(); i != v.cend(); ++i)
            r->Degisken(i.key(), i.value());
    };
}

// With no settings source the read is skipped and v stays null, which gives false.
bool GosterilinceHazirla() {
    Variant v;
    try {
        if (ProgramAyarlari::AyarKaynagi()) ProgramAyarlari::AyarDegeriOku(117, v);
    } catch (const std::exception&) {
        return false;
    }
    return !v.isNullOrEmpty() && v.toBool();
}

double KdvOrani() {
    Variant v;
    try {
        ProgramAyarlari::AyarDegeriOku(136, v);
    } catch (...) {
        return 0;
    }
    return v.isNullOrEmpty() ? 0 : v.toDouble();
}

bool GrupSec(TcxCustomTextEdit* Editor, TGrupTuru Tur) {
    KodGirisi::TSecimIstegi istek;
    istek.Tur = KodGirisi::slGrup;
    istek.AltTur = int(Tur);
    istek.AramaMetni = Editor->EditText().trimmed();
    QString kod;
    if (!KodGirisi::SecimListesiAc(istek, kod)) return false;
    Editor->SetEditValue(Variant(kod));
    return true;
}

// Passing an empty code lets an optional group field stay blank.
bool GrupVar(TGrupTuru Tur, const QString& Kod) {
    if (Kod.trimmed().isEmpty()) return true;
    Kitaplik::TGrupKaydi k;
    return Kitaplik::GrupKaydiOku(Variant(Kod.trimmed()), 1, Tur, k);
}

void OtvListesiDoldur(TcxImageComboBox* Kutu) {
    TKutuListesi l(Kutu);
    l.OgeleriTemizle();
    OrtakIslemler::OtvListeleriniDoldur(&l);
}

void TevkifatListesiDoldur(TcxImageComboBox* Kutu) {
    TKutuListesi l(Kutu);
    l.OgeleriTemizle();
    OrtakIslemler::TevkifatListesiDoldur(&l);
}

namespace {

// The picker of the kind with the editor's text; a choice is put into the editor.
bool DosyaSec(TcxButtonEdit* Editor, int Tip) {
    KodGirisi::TSecimIstegi istek;
    istek.Tur = KodGirisi::slIthalatIhracat;
    istek.AltTur = Tip;
    istek.AramaMetni = Editor->Text().trimmed();
    QString no;
    const bool secildi = KodGirisi::SecimListesiAc(istek, no);
    if (secildi) {
        Kitaplik::TIthalatIhracatKaydi k;
        // The picked number is looked up again so that the editor shows it as stored; if the
        // lookup fails, the picked text is used as it is.
        Editor->SetEditValue(Variant(Kitaplik::IthalatIhracatKaydiOku(no, Tip, k) ? k.DOSYA_NO : no));
    }
    Editor->setFocus();
    return secildi;
}

} // namespace

// Empty text becomes null, not an empty string. Cancelling the picker opened for an unknown number
// leaves the typed text in place.
void DosyaNoCoz(TcxButtonEdit* Editor, int Tip) {
    const QString no = Editor->Text().trimmed();
    if (no.isEmpty()) {
        Editor->SetEditValue(Variant::null());
        return;
    }
    Kitaplik::TIthalatIhracatKaydi k;
    if (Kitaplik::IthalatIhracatKaydiOku(no, Tip, k))
        Editor->SetEditValue(Variant(k.DOSYA_NO));
    else
        DosyaSec(Editor, Tip);
}

void DosyaNoEditoruKur(TcxButtonEdit* Editor, int Tip) {
    Editor->Properties()->OnButtonClick = [Editor, Tip](TcxCustomEdit*, int) { DosyaSec(Editor, Tip); };
    QObject::connect(Editor->LineEdit(), &QLineEdit::editingFinished, Editor,
                     [Editor, Tip] { DosyaNoCoz(Editor, Tip); });
}

// Kayit is read again after the check, so it ends up as the card of the code now in the editor or
// as a blank record, not as the card of an earlier code. Without SecinceOku the record after a
// pick is whatever StokKoduListedenSec left in it.
void StokKoduBagla(KodGirisi::TvxKodEdit* Kod, TcxLabel* Ad, Kitaplik::TStokKaydi& Kayit, bool SecinceOku) {
    Kod->OnExit = [Kod, Ad, &Kayit](KodGirisi::TvxKodEdit*) {
        KodGirisi::StokKoduKontrolEt(Kod, Ad, Kayit);
        if (Kod->EditText().trimmed().isEmpty() ||
            !Kitaplik::StokKaydiOku(Variant(Kod->EditText().trimmed()), 0, Kayit))
            Kayit = {};
    };
    Kod->Properties()->OnButtonClick = [Kod, Ad, &Kayit, SecinceOku](TcxCustomEdit*, int) {
        KodGirisi::StokKoduListedenSec(Kod, Ad, Kayit);
        if (SecinceOku && !Kitaplik::StokKaydiOku(Variant(Kod->EditText().trimmed()), 0, Kayit)) Kayit = {};
    };
}

// Follows the same steps as StokKoduBagla for account cards, so a change to one usually belongs in
// both.
void CariKoduBagla(KodGirisi::TvxKodEdit* Kod, TcxLabel* Unvan, Kitaplik::TCariKaydi& Kayit,
                   bool SecinceOku) {
    Kod->OnExit = [Kod, Unvan, &Kayit](KodGirisi::TvxKodEdit*) {
        KodGirisi::CariKoduKontrolEt(Kod, Unvan, Kayit);
        if (Kod->EditText().trimmed().isEmpty() || !Kitaplik::CariKaydiOku(Kod->EditText(), 0, Kayit))
            Kayit = {};
    };
    Kod->Properties()->OnButtonClick = [Kod, Unvan, &Kayit, SecinceOku](TcxCustomEdit*, int) {
        KodGirisi::CariKoduListedenSec(Kod, Unvan, Kayit);
        if (SecinceOku && !Kitaplik::CariKaydiOku(Kod->EditText(), 0, Kayit)) Kayit = {};
    };
}

// Sahip is the parent and so deletes the action.
QAction* Eylem(QWidget* Sahip, const QString& Ad, const QString& Metin) {
    auto* a = new QAction(Metin, Sahip);
    a->setObjectName(Ad);
    Sahip->addAction(a);
    return a;
}

// Grouped and with a decimal comma: 1234.5 gives "1.234,50".
QString ParaMetni(Currency c) {
    return QLocale(QLocale::Turkish).toString(c.toDouble(), 'f', 2);
}

// With EnAz 90, a caption 50 pixels wide gives 50 + 24 = 74 and so 90; one of 100 pixels gives
// 124.
void BasligaGoreGenislet(const QWidget* Ekran, const QList<TcxGridColumn*>& Sutunlar, int EnAz) {
    for (TcxGridColumn* c : Sutunlar)
        c->SetWidth(std::max(EnAz, Ekran->fontMetrics().horizontalAdvance(c->Caption()) + 24));
}

} // namespace StokEkranlari
