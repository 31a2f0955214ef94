/*
 * Gives the members' screens their shared widgets, list commands and member look-up, reading the
 * firm-year database from the session at each use instead of holding it. In the member field a
 * look-up always reaches Goster, which writes the name and raises OnUyeDegisti when the number
 * differs from the last one shown; a number that finds nobody goes through PickerAc first. The
 * list commands run a dialog or a deletion through callbacks and then prepare the list again.
 */
#include "modules/members/screens/UyeCercevesi.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/KitaplikYardimcilari.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/members/screens/Form_UyeListesiHizli.h"
#include "platform/ui/Editors.h"
#include "ui/framework/BazKartFormu.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/TarihAraligiListesi.h"
#include "ui/framework/VxDateEdit.h"

#include <QDialog>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace UyeEkranlari {

fb::Database* Veritabani() {
    return Kitaplik::Oturum().FirmaVeritabani;
}

Variant GunHucresi(TDateTime t) {
    return t.isEmpty() ? Variant::null() : Variant(t);
}

Variant ParaHucresi(Currency c) {
    return c == Currency() ? Variant::null() : Variant(c);
}

TcxGridTableView* EkGrid(QWidget* Sahip, const QString& Ad,
                         std::span<const MurvaExpress::TListeSutunu> Sutunlar) {
    auto* g = new TcxGridTableView(Sahip);
    g->setObjectName(Ad);
    g->SetEditing(false);
    g->SetShowFooter(true);
    MurvaExpress::SutunlariKur(g, Sutunlar, {.Onek = Ad});
    return g;
}

void DonemAraligiBagla(TUyeCercevesi& c, TcxComboBox* Donem, MurvaExpress::TvxDateEdit* Bas,
                       MurvaExpress::TvxDateEdit* Son) {
    TarihAraligiListesi::TarihAraligiListesiDoldur({Donem});
    QObject::connect(Donem, &TcxCustomEdit::editValueChanged, &c,
                     [=] { TarihAraligiListesi::TarihAraligiDoldur(Donem, Bas, Son); });
    // The frame has one such callback, so binding a second period list to the same frame replaces
    // the handler of the first.
    c.FrameKontrol1->Bildirimler().OnDonemDegisti = [=](QObject*) {
        TarihAraligiListesi::CalismaYiliAraligi(Donem, Bas, Son);
    };
}

void DonemSecilmediyseTumu(TcxComboBox* Donem, MurvaExpress::TvxDateEdit* Bas,
                           MurvaExpress::TvxDateEdit* Son) {
    if (Donem->ItemIndex() >= 0) return;
    // The index is a position in the list that TarihAraligiListesiDoldur fills, so a new order
    // there must be followed here.
    Donem->SetItemIndex(2); // "Tüm Hareketler"
    TarihAraligiListesi::TarihAraligiDoldur(Donem, Bas, Son);
}

MurvaExpress::TvxDateEdit* TarihAlani(QWidget* Sahip, const char* Ad) {
    auto* e = new MurvaExpress::TvxDateEdit(Sahip);
    e->setObjectName(QString::fromLatin1(Ad));
    return e;
}

QLineEdit* MetinAlani(QWidget* Sahip, const char* Ad, int Uzunluk) {
    auto* e = new QLineEdit(Sahip);
    e->setObjectName(QString::fromLatin1(Ad));
    e->setMaxLength(Uzunluk);
    return e;
}

QPlainTextEdit* NotAlani(QWidget* Sahip, const char* Ad) {
    auto* e = new QPlainTextEdit(Sahip);
    e->setObjectName(QString::fromLatin1(Ad));
    e->setTabChangesFocus(true);
    return e;
}

QWidget* NotAlaniOlustur(QWidget* Sahip) {
    return NotAlani(Sahip, "");
}

void EksikBilgi(const QString& Alan) {
    Kitaplik::Bildir(QStringLiteral("Lütfen \"") + Alan + QStringLiteral("\" bölümünü doldurunuz."),
                     QStringLiteral("EKSİK BİLGİ !"));
}

void KaydiBitirildi(QDialog& Diyalog) {
    OrtakIslemler::KayitTamamlandi(true);
    Diyalog.accept();
}

// The handlers copy k, so the caller's struct may be a temporary, but they hold c by reference and
// must not outlive the frame.
void KayitKomutlariniBagla(TUyeCercevesi& c, const TKayitKomutlari& k) {
    TFrameKontrol* f = c.FrameKontrol1;
    f->OnKomutHazirla = [k](QObject*) { k.Hazirla(); };
    f->OnKomutEkle = [k](QObject*) {
        if (k.Ac(-1)) k.Hazirla();
    };
    const auto duzenle = [&c, k] {
        // Without a focused row nothing opens; a dialog that returns false leaves the list as it
        // stands.
        if (c.Grid()->FocusedRecordIndex() >= 0 && k.Ac(c.Odaktaki(k.Acilan).toInt())) k.Hazirla();
    };
    f->OnKomutDuzenle = [duzenle](QObject*) { duzenle(); };
    c.SatirAc = duzenle;
    f->OnKomutSil = [&c, k](QObject*) {
        if (c.Grid()->FocusedRecordIndex() < 0 || !Veritabani()) return;
        if (!Kitaplik::Sor(k.Soru(), QStringLiteral("SİL"), Kitaplik::mrDikkat1)) return;
        // With Silinen unset the ID comes from the Acilan column; a list whose rows open one
        // record and delete another sets both.
        k.Sil(*Veritabani(), c.Odaktaki(k.Silinen ? k.Silinen : k.Acilan).toInt());
        k.Hazirla();
    };
}

TUyeAlani::TUyeAlani(QWidget* Parent, bool IptaldeBosalt) : QWidget(Parent), fIptaldeBosalt(IptaldeBosalt) {
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    fTc = new QLineEdit(this);
    fTc->setObjectName(QStringLiteral("aTcKimlik"));
    fTc->setMaxLength(11);
    auto* b = new QToolButton(this);
    b->setObjectName(QStringLiteral("btnUyeSec"));
    b->setText(QStringLiteral("..."));
    fAd = new QLabel(this);
    fAd->setObjectName(QStringLiteral("aAdiSoyadi"));
    h->addWidget(fTc);
    h->addWidget(b);
    h->addWidget(fAd, 1);
    connect(fTc, &QLineEdit::editingFinished, this, [this] { Denetle(); });
    connect(b, &QToolButton::clicked, this, [this] { PickerAc(); });
}

void TUyeAlani::Goster() {
    fAd->setText(fUye.Bulundu() ? QString::number(fUye.UyeNo) + QStringLiteral(" - ") + fUye.AdiSoyadi()
                                : QString());
    // Two look-ups of the same number raise OnUyeDegisti once. The number is stored before the
    // call, so a handler that comes back here with the same text does not raise it again.
    if (fTc->text().trimmed() != fOnceki) {
        fOnceki = fTc->text().trimmed();
        if (OnUyeDegisti) OnUyeDegisti();
    }
}

void TUyeAlani::TcYaz(const QString& Tc) {
    fTc->setText(Tc);
    Denetle();
}

void TUyeAlani::Denetle() {
    const QString tc = fTc->text().trimmed();
    if (tc.isEmpty() || !Veritabani()) {
        fUye = {};
        Goster();
        return;
    }
    fUye = AidatBelgeleri::UyeBulTc(*Veritabani(), tc);
    // PickerAc shows its own result, so Goster is not called a second time here.
    if (!fUye.Bulundu()) {
        PickerAc();
        return;
    }
    Goster();
}

void TUyeAlani::PickerAc() {
    TUye_Listesi_Hizli_Sanal* l = Uye_Listesi_Hizli_SanalOrnegi();
    if (Veritabani() && l->Execute(fTc->text().trimmed())) {
        fTc->setText(l->TcNo);
        fUye = AidatBelgeleri::UyeBulTc(*Veritabani(), l->TcNo);
    } else {
        // After a cancel the typed number stays unless fIptaldeBosalt is set; the member is
        // emptied in both cases.
        if (fIptaldeBosalt) fTc->clear();
        fUye = {};
    }
    Goster();
    MurvaExpress::GuvenliOdaklan(fTc);
}

} // namespace UyeEkranlari
