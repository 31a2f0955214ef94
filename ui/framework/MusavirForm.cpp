#include "ui/framework/MusavirForm.h"

#include "platform/ui/Editors.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/MurvaFrames.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMetaProperty>
#include <QRandomGenerator>

namespace MurvaExpress {

std::function<void(int Mesaj, QWidget* Form)> MusavirFormMesajKancasi;

namespace {

QPointer<TMusavirForm> gAktif;
QPointer<QWidget> gSonVeriFormu, gOncekiVeriFormu;

// Forms that are tools rather than data forms: they never become the data form to return to.
bool VeriFormuMu(const QWidget* f) {
    static const QStringList araclar = {QStringLiteral("TYazicilariYonet"), QStringLiteral("TBelgelerim"),
                                        QStringLiteral("TAdresDefteriFrm"), QStringLiteral("TAjanda"),
                                        QStringLiteral("TEBeyanname"),      QStringLiteral("TRaporMerkezi"),
                                        QStringLiteral("TBelvoranWebPage")};
    return !araclar.contains(QString::fromLatin1(f->metaObject()->className())) &&
           f->objectName() != QLatin1String("BaskiOnIzleme");
}

void VeriFormuOldu(QWidget* f) {
    if (!VeriFormuMu(f)) return;
    gOncekiVeriFormu = gSonVeriFormu;
    gSonVeriFormu = f;
}

bool Odaklanabilir(const QWidget* w) {
    return w && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

// The value of a published property of that name (any case), when the widget has one.
bool OzellikOku(const QObject* o, const char* Ad, QString& Deger) {
    const QMetaObject* m = o->metaObject();
    for (int i = 0; i < m->propertyCount(); ++i) {
        const QMetaProperty p = m->property(i);
        if (qstricmp(p.name(), Ad) != 0) continue;
        const QVariant v = p.read(o);
        if (!v.isValid() || v.isNull()) return false;
        Deger = v.toString();
        return true;
    }
    return false;
}

} // namespace

TMusavirForm* AktifMusavirForm() {
    return gAktif;
}
QWidget* SonVeriFormu() {
    return gSonVeriFormu;
}
QWidget* OncekiVeriFormu() {
    return gOncekiVeriFormu;
}

TMusavirForm::TMusavirForm(QWidget* parent) : QWidget(parent) {
    hide();
    connect(qApp, &QApplication::focusChanged, this, &TMusavirForm::OdakDegisti);
}

TMusavirForm::~TMusavirForm() {
    // Freeing the widget moves the focus: that must not reach this form once its own part is gone.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void TMusavirForm::OdakDegisti(QWidget*, QWidget* Yeni) {
    if (Yeni && Yeni != this && isAncestorOf(Yeni)) fSonAktifKontrol = Yeni;
}

void TMusavirForm::CalistirIslem(TKullanilanKomut Komut) {
    if (!fFormKontrol || !fFormKontrol->Islemler()) return;
    if (fKomutuCalistiran == fFormKontrol) return; // the component's command object runs the work
    if (TIslem* i = fFormKontrol->Islemler()->Islem(Komut); i->OnGerceklestir) i->OnGerceklestir();
}

void TMusavirForm::Yeni() {
    CalistirIslem(kkYeni);
}
void TMusavirForm::Hazirla() {
    CalistirIslem(kkHazirla);
}
void TMusavirForm::Kayit() {
    CalistirIslem(kkKayit);
}
void TMusavirForm::FarkliKayit() {
    CalistirIslem(kkFarkliKayit);
}
void TMusavirForm::Sil() {
    CalistirIslem(kkSil);
}
void TMusavirForm::TumunuSil() {
    CalistirIslem(kkTumunuSil);
}
void TMusavirForm::Yazdir() {
    CalistirIslem(kkYazdir);
}
void TMusavirForm::Gonder() {
    CalistirIslem(kkGonder);
}
void TMusavirForm::InterneteGonder() {
    CalistirIslem(kkInterneteGonder);
}
void TMusavirForm::OnIzleme() {
    CalistirIslem(kkOnIzleme);
}
void TMusavirForm::Detaylar() {
    CalistirIslem(kkDetaylar);
}
void TMusavirForm::Entegre() {
    CalistirIslem(kkEntegre);
}
void TMusavirForm::EntegreAyarlari() {
    CalistirIslem(kkEntegreAyarlari);
}
void TMusavirForm::Oranlar() {
    CalistirIslem(kkOranlar);
}
void TMusavirForm::Bul() {
    CalistirIslem(kkBul);
}
void TMusavirForm::SonrakiniBul() {
    CalistirIslem(kkSonrakiniBul);
}
void TMusavirForm::Kapat() {
    CalistirIslem(kkKapat);
}

#define KV_OLAY(ad)                                                                                          \
    void TMusavirForm::ad() {                                                                                \
        if (fFormKontrol && fFormKontrol->Olaylar.On##ad) fFormKontrol->Olaylar.On##ad();                    \
    }
KV_OLAY(FirmaDegisti)
KV_OLAY(DonemDegisti)
KV_OLAY(SubeListesiDegisti)
KV_OLAY(YilDegisti)
KV_OLAY(YazarKasaDegisti)
KV_OLAY(PersonelDegisti)
KV_OLAY(RaporSablonuDegisti)
KV_OLAY(RaporuHazirla)
#undef KV_OLAY

void TMusavirForm::AktifKontroluHatirla(QWidget* Kontrol) {
    fHatirlananAktifKontrol = Kontrol ? Kontrol : fSonAktifKontrol.data();
}

void TMusavirForm::KomutlariUygula() {
    if (gAktif == this && MusavirFormMesajKancasi) MusavirFormMesajKancasi(WM_FORMGOSTERILDI, this);
}

bool TMusavirForm::Hazirlaniyor() {
    const bool onceki = fHazirlaniyor;
    fHazirlaniyor = true;
    return onceki;
}

void TMusavirForm::SetDefaultRaporSablonu(const QString& Sablon) {
    fDefaultRaporSablonu = Sablon;
    fRaporSablonu = Sablon;
    fDefaultRaporuOtomatikAlma = true;
}

QStringList TMusavirForm::AlanGoruntusu() const {
    QStringList satirlar;
    for (QWidget* w : findChildren<QWidget*>()) {
        // Inner parts of an editor are the editor's.
        bool ic = false;
        for (QWidget* p = w->parentWidget(); p && p != this; p = p->parentWidget())
            if (qobject_cast<TcxCustomEdit*>(p) || qobject_cast<QComboBox*>(p)) ic = true;
        if (ic || !w->isVisible() || !w->isEnabled()) continue;
        QString d;
        if (auto* c = qobject_cast<TcxCheckBox*>(w)) {
            satirlar << (c->Checked() ? QStringLiteral("true") : QStringLiteral("false"));
        } else if (auto* r = qobject_cast<TcxRadioGroup*>(w)) {
            satirlar << QString::number(r->ItemIndex());
        } else if (auto* e = qobject_cast<TcxCustomEdit*>(w)) {
            satirlar << e->EditText();
        } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
            satirlar << QString::number(cb->currentIndex()) << cb->currentText();
        } else {
            for (const char* ad : {"ItemIndex", "Text", "Checked", "Isaret"})
                if (OzellikOku(w, ad, d)) satirlar << d;
        }
    }
    return satirlar;
}

bool TMusavirForm::Degistirildi() const {
    return AlanGoruntusu() != fDegisiklikListesi;
}

void TMusavirForm::SetDegistirildi(bool Deger) {
    if (!Deger) {
        fDegisiklikListesi = AlanGoruntusu();
        return;
    }
    // A marker line no snapshot equals: the next read answers true.
    QString isaret;
    for (int i = 0; i < 5; ++i)
        isaret += QChar(char16_t(0xE000 + QRandomGenerator::global()->bounded(0x1000)));
    fDegisiklikListesi = QStringList{isaret};
}

void TMusavirForm::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    gAktif = this;
    VeriFormuOldu(this);
    if (Odaklanabilir(this)) setFocus();
    if (Odaklanabilir(fHatirlananAktifKontrol)) fHatirlananAktifKontrol->setFocus();
    if (MusavirFormMesajKancasi) MusavirFormMesajKancasi(WM_FORMGOSTERILDI, this);
}

void TMusavirForm::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    if (gAktif == this) {
        gAktif = nullptr;
        VeriFormuOldu(this);
    }
    if (MusavirFormMesajKancasi) MusavirFormMesajKancasi(WM_FORMGIZLENDI, this);
}

} // namespace MurvaExpress
