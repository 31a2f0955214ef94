#include "ui/framework/MurvaFrames.h"
#include "core/lib/KitaplikOturum.h"
#include "platform/ui/EditBase.h"
#include "ui/framework/AnaPencereArayuzu.h"
#include "ui/framework/BaskiHizmetleriArayuzu.h"
#include "ui/framework/Form_ExpressMesaj.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/OlcekliForm.h"
#include "ui/framework/YetkiKontrol.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHash>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>

// ---- the scaled frame --------------------------------------------------------------------------

TOlcekliFrame::TOlcekliFrame(QWidget* parent) : QWidget(parent) {}

void TOlcekliFrame::OlusturmaBitti() {
    if (fOlceklendi) return;
    fOlceklendi = true;
    if (OnCreate) OnCreate(this);
}

// ---- shared state ------------------------------------------------------------------------------------

bool DegisiklikDurumu = false;
bool DegisiklikKontroluAcik = false;
bool DegisiklikTakibi = true;

namespace {

struct TFrameHost {
    QPointer<QWidget> Ekrani;
    QList<TFrameKontrol*> Liste;
    QPointer<TFrameKontrol> Aktif, Onceki;
    QList<QPointer<QWidget>> Frameler; // every screen the host made
};

TFrameHost& Host() {
    static TFrameHost h;
    return h;
}

int gKomutDerinligi = 0;

int64_t Simdi() {
    static QElapsedTimer t = [] {
        QElapsedTimer e;
        e.start();
        return e;
    }();
    return t.elapsed();
}

// The main window's notice of a running command; the depth keeps KomutCalisiyor set until the
// outermost command ends.
void KomutMesaji(int WParam) {
    gKomutDerinligi = std::max(0, gKomutDerinligi + (WParam ? 1 : -1));
    Kitaplik::Oturum().Komutlar.KomutCalisiyor = gKomutDerinligi > 0;
    if (TAnaPencereArayuzu* ana = AnaPencere()) ana->FrameKomutMesaji(WParam);
}

bool KapsayiciMi(const QObject* o) {
    return qobject_cast<const TOlcekliFrame*>(o) || qobject_cast<const TOlcekliForm*>(o) ||
           qobject_cast<const QDialog*>(o);
}

QWidget* DisKapsayici(QWidget* w) {
    for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
        if (KapsayiciMi(p)) return p;
    return nullptr;
}

bool HostYapti(const QWidget* w) {
    return w && w->property("kvFrameOrnegi").isValid();
}

// Through the library's screen interface, which the start-up points at the program's message box.
void DuzMesaj(const QString& Metin) {
    QMessageBox kutu(QMessageBox::NoIcon, QString(), Metin, QMessageBox::Ok);
    kutu.exec();
}

bool KayitBasligiKomutu(TFrameKomutu k) {
    return k == fkYeni || k == fkKayit || k == fkFarkliKayit || k == fkSil || k == fkDigerIslemler;
}

bool DegisiklikSifirlayanKomut(TFrameKomutu k) {
    return k == fkYeni || k == fkKayit || k == fkFarkliKayit;
}

QWidget* YeniFrame(const TFrameSinifi& s) {
    QWidget* w = s.Olustur();
    w->setProperty("kvFrameOrnegi", s.SinifAdi);
    w->hide();
    // Screens made before (or without) a host panel are freed as the application ends, while it
    // is still whole; those of a host go with it.
    static const bool sonundaSerbest = [] {
        qAddPostRoutine(FrameleriSerbestBirak);
        return true;
    }();
    Q_UNUSED(sonundaSerbest);
    Host().Frameler << w;
    if (auto* f = qobject_cast<TOlcekliFrame*>(w)) f->OlusturmaBitti();
    if (TAnaPencereArayuzu* a = AnaPencere()) a->FrameOlusturuldu(w);
    if (TFrameKontrol* k = FrameKontrolBul(w, true); k && k->OnCreate) k->OnCreate(k);
    return w;
}

bool SinifGecerli(const TFrameSinifi* s) {
    if (s && s->Olustur) return true;
    Kitaplik::Bildir(
        QStringLiteral("\"%1\" adında bir ekran tanımlı değil.").arg(s ? s->SinifAdi : QString()),
        QStringLiteral("EKRAN BULUNAMADI !"), mrProblem);
    return false;
}

template <class F> void EditorleriGez(QWidget* Ekran, F f) {
    if (!Ekran) return;
    for (QLineEdit* e : Ekran->findChildren<QLineEdit*>())
        f(e);
    for (QTextEdit* e : Ekran->findChildren<QTextEdit*>())
        f(e);
    for (QPlainTextEdit* e : Ekran->findChildren<QPlainTextEdit*>())
        f(e);
}

} // namespace

QString FrameKomutuAdi(TFrameKomutu Komut) {
    static const char* const adlar[] = {
#define KV_X(ad) #ad,
        KV_FRAME_KOMUTLARI(KV_X)
#undef KV_X
    };
    const int i = int(Komut);
    return i >= 0 && i < FrameKomutSayisi ? QString::fromLatin1(adlar[i]) : QString();
}

// ---- the per-screen command component ------------------------------------------------------------

TFrameKontrol::TFrameKontrol(QWidget* Owner) : QObject(Owner) {
    if (Owner && KapsayiciMi(Owner)) {
        QWidget* dis = DisKapsayici(Owner);
        fEkran = dis ? dis : Owner; // a component on an embedded frame serves the outer screen
    }
    FrameListesineEkle(this);
    TFrameSaati::Ornek();
    connect(qApp, &QApplication::focusChanged, this, &TFrameKontrol::OdakDegisti);
}

TFrameKontrol::~TFrameKontrol() {
    FrameListesindenCikar(this);
    // The screen's own panel goes with the screen wherever it is shown now (or when it was never
    // shown); one made inside the screen goes with the screen's widgets.
    QObject* ust = parent();
    const bool ekranda =
        ust && ust->isWidgetType() && fOzelPanel && static_cast<QWidget*>(ust)->isAncestorOf(fOzelPanel);
    if (!ekranda) delete fOzelPanel.data();
}

void TFrameKontrol::SetOzelPanel(QWidget* Panel) {
    fOzelPanel = Panel;
    if (Panel) Panel->hide();
}

bool TFrameKontrol::KomutaIzinVar(TFrameKomutu Komut) {
    const bool kayit = Komut == fkKayit || Komut == fkFarkliKayit;
    const bool sil = Komut == fkSil || Komut == fkTumunuSil;
    if (GoruntulemeModundaAcildi && (kayit || sil)) {
        Kitaplik::Bildir(QStringLiteral("Kayıt görüntüleme modunda açıldı; kaydedilemez ve silinemez."),
                         QStringLiteral("GÖRÜNTÜLEME MODU"), mrDikkat1);
        return false;
    }
    if (!YetkiKontrol::YetkilerYuklendi() || !fEkran) return true;
    // The main window shows the commands by the same rule.
    const QString ad = EkranAdi(fEkran);
    if ((kayit || Komut == fkYeni) && YetkiKontrol::KomutYetkisiKontrolEt(YetkiKontrol::ytKayit, ad, true))
        return false;
    // Saving a stored record corrects it: a new one may be saved, a stored one only with the right.
    if (Komut == fkKayit && IslemID > 0 &&
        !YetkiKontrol::EkranKomutYetkileri(ad).contains(YetkiKontrol::ytDuzelt)) {
        Kitaplik::Bildir(
            QStringLiteral("Kayıt düzeltme yetkiniz bulunmamaktadır. Lütfen sistem yöneticinizle görüşünüz."),
            QStringLiteral("YETKİ"), mrDikkat1);
        return false;
    }
    if (sil && YetkiKontrol::KomutYetkisiKontrolEt(YetkiKontrol::ytSil, ad, true)) return false;
    if ((Komut == fkYazdir || Komut == fkGonder) &&
        YetkiKontrol::KomutYetkisiKontrolEt(YetkiKontrol::ytYazdir, ad, true))
        return false;
    return true;
}

namespace {
// Preparing by its key leaves the focus where it was: what the user typed or chose in the focused
// option counts as it would after a click on the command, which takes the focus. False when the
// field refused it (it keeps the focus for correcting). The other commands go by the field's
// pending edit as it stands (their change checks see it).
bool OdaktakiAlaniIsle(QWidget* Ekran) {
    QWidget* odak = QApplication::focusWidget();
    if (!Ekran || !odak || !Ekran->isAncestorOf(odak)) return true;
    for (QWidget* w = odak; w && w != Ekran; w = w->parentWidget())
        if (auto* e = qobject_cast<TcxCustomEdit*>(w))
            return e->InPlace() || !e->EditModified() || e->PostEditValue();
    return true;
}
} // namespace

void TFrameKontrol::KomutCalistir(TFrameKomutu Komut) {
    if (Komut == fkHazirla && !OdaktakiAlaniIsle(fEkran)) {
        Hata = true;
        return;
    }
    // Rights are checked here, whatever route (ribbon, shortcut, button) reached the command.
    if (!KomutaIzinVar(Komut)) {
        Hata = true;
        return;
    }
    Hata = false;
    bool IslemeDevamEtme = false;
    KomutMesaji(1);
    fSonZaman = Simdi();
    TFrameIslemDurumu& d = Durum[Komut];
    d.DevamEdiyor = true;
    d.Tamamlandi = false;
    d.IptalEdildi = false;
    Kitaplik::Oturum().Komutlar.IslemIptalIstendi = false;

    bool basarili = false;
    try {
        switch (Komut) {
#define KV_X(ad)                                                                                             \
    case fk##ad:                                                                                             \
        if (OnKomut##ad##Basladi) OnKomut##ad##Basladi(this, IslemeDevamEtme);                               \
        break;
            KV_FRAME_KOMUTLARI(KV_X)
#undef KV_X
        }
        if (IslemeDevamEtme) {
            KomutBitti(Komut, false);
            return;
        }
        if ((Komut == fkYazdir || Komut == fkOnIzleme) && !Durum[fkHazirla].Tamamlandi) Hazirla();
        basarili = KomutOlayiCalistir(Komut);
        if (basarili && KayitBasligiKomutu(Komut)) KayitBilgisiGoster();
        if (Komut == fkYazdir && YazdirmaAyarlari.OtomatikYazdir)
            BaskiHizmetleri().FrameYazdir(this, fryYazdir);
        if (Komut == fkGonder && YazdirmaAyarlari.OtomatikGonder)
            BaskiHizmetleri().FrameYazdir(this, fryGonder);
    } catch (...) {
        KomutBitti(Komut, false); // the main window is enabled again on every way out
        throw;
    }
    KomutBitti(Komut, basarili);
}

bool TFrameKontrol::KomutOlayiCalistir(TFrameKomutu Komut) {
    try {
        switch (Komut) {
#define KV_X(ad)                                                                                             \
    case fk##ad:                                                                                             \
        if (OnKomut##ad) OnKomut##ad(this);                                                                  \
        break;
            KV_FRAME_KOMUTLARI(KV_X)
#undef KV_X
        }
    } catch (const std::exception& e) {
        QMessageBox kutu(QMessageBox::Warning, QStringLiteral("HATA"), QString::fromStdString(e.what()),
                         QMessageBox::Ok);
        kutu.exec();
        return false;
    }
    return true;
}

void TFrameKontrol::KomutBitti(TFrameKomutu Komut, bool Basarili) {
    KomutMesaji(0);
    switch (Komut) {
#define KV_X(ad)                                                                                             \
    case fk##ad:                                                                                             \
        if (OnKomut##ad##Bitti) OnKomut##ad##Bitti(this);                                                    \
        break;
        KV_FRAME_KOMUTLARI(KV_X)
#undef KV_X
    }
    Durum[Komut].DevamEdiyor = false;
    Durum[Komut].Tamamlandi = true;
    // Only a command that succeeded leaves the screen unchanged.
    if (DegisiklikSifirlayanKomut(Komut) && Basarili) SetModified(false);
    fIslemSuresi = Simdi() - fSonZaman;
    if (TAnaPencereArayuzu* a = AnaPencere()) a->KomutSuresi(this, Komut, fIslemSuresi);
}

void TFrameKontrol::Senkronize(TFrameKomutu Islemturu, const std::function<void()>& AMethod) {
    if (Islemturu == fkHazirla && AMethod) AMethod();
}

void TFrameKontrol::KayitBilgisiGoster() {
    if (!fEkran) return;
    for (QObject* o : fEkran->findChildren<QObject*>()) {
        if (o->objectName().toUpper() != QStringLiteral("AKAYITBILGI")) continue;
        o->setProperty("text",
                       IslemID > 0 ? QStringLiteral("ID: %1").arg(IslemID) : QStringLiteral("ID: Yeni"));
        return;
    }
}

bool TFrameKontrol::GetModified() const {
    bool degisti = false;
    EditorleriGez(fEkran, [&](QWidget* w) {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            degisti = degisti || e->isModified();
        else if (auto* t = qobject_cast<QTextEdit*>(w))
            degisti = degisti || t->document()->isModified();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
            degisti = degisti || p->document()->isModified();
    });
    return degisti;
}

void TFrameKontrol::SetModified(bool Deger) {
    EditorleriGez(fEkran, [&](QWidget* w) {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setModified(Deger);
        else if (auto* t = qobject_cast<QTextEdit*>(w))
            t->document()->setModified(Deger);
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
            p->document()->setModified(Deger);
    });
    if (!Deger) fDegisiklikKontroluYapma = false;
    TFrameSaati::Ornek().KontrolEt();
}

// ---- the notices sent to a screen ---------------------------------------------------------------

#define KV_BILDIRIM(ad)                                                                                      \
    void TFrameBildirimleri::ad() {                                                                          \
        fKontrol.Hata = false;                                                                               \
        if (On##ad) On##ad(&fKontrol);                                                                       \
    }
KV_BILDIRIM(CariHesapDegisti)
KV_BILDIRIM(DonemDegisti)
KV_BILDIRIM(AciklamaDegisti)
KV_BILDIRIM(DovizDegisti)
KV_BILDIRIM(Popup)
KV_BILDIRIM(EkranAyarlariDegisti)
#undef KV_BILDIRIM

// ---- the per-screen command component (continued) -----------------------------------------------

void TFrameKontrol::Ac(int32_t IslemID_) {
    Hata = false;
    if (OnAc) OnAc(this, IslemID_); // the handler changes its own copy
}

void TFrameKontrol::Kaydet(bool FarkliKaydet) {
    // A screen's own save (after a question, before a print, ...) asks the same rights as the command.
    if (!KomutaIzinVar(FarkliKaydet ? fkFarkliKayit : fkKayit)) {
        Hata = true;
        return;
    }
    Hata = false;
    if (OnKaydet) OnKaydet(this, FarkliKaydet);
}

void TFrameKontrol::RaporYazdir(TFrameRaporYazdirmaTuru YazdirmaTuru) {
    if (OnRaporYazdir) OnRaporYazdir(this, YazdirmaTuru);
}

void TFrameKontrol::OdakDegisti(QWidget* Eski, QWidget* Yeni) {
    if (!fEkran) return;
    auto icinde = [this](QWidget* w) { return w && (w == fEkran || fEkran->isAncestorOf(w)); };
    // A pop-up opened from one of the screen's controls (a drop-down list, a menu) is the screen's
    // own: the focus going into it and coming back neither leaves nor enters the screen.
    auto sahibi = [](QWidget* w) {
        while (w && w->window()->windowType() == Qt::Popup && w->window()->parentWidget())
            w = w->window()->parentWidget();
        return w;
    };
    const bool once = icinde(sahibi(Eski)), simdi = icinde(sahibi(Yeni));
    // The focus leaving for a modal window over the screen (a pick list, a question) or for another
    // program, and coming back from it, neither leaves nor enters the screen: its window keeps the
    // control the user was in.
    auto modalPencere = [&](QWidget* w) {
        return !w || (sahibi(w)->window() != fEkran->window() && sahibi(w)->window()->isModal());
    };
    if (once && !simdi && modalPencere(Yeni)) {
        fBaskaPencerede = true;
        return;
    }
    // Gone to another program's or window's control: that was leaving after all.
    if (!once && !simdi && fBaskaPencerede && !modalPencere(Yeni)) {
        fBaskaPencerede = false;
        FrameCikildi();
        return;
    }
    if (!once && simdi && fBaskaPencerede && modalPencere(Eski)) {
        fBaskaPencerede = false;
        if (Yeni != fEkran) fSonKontrol = Yeni;
        return;
    }
    if (simdi) fBaskaPencerede = false;
    if (!once && simdi) FrameGirildi();
    if (once && !simdi) FrameCikildi();
    if (simdi && Yeni != fEkran && icinde(QApplication::focusWidget()))
        fSonKontrol = QApplication::focusWidget();
}

void TFrameKontrol::FrameGirildi() {
    if (fBildirimler.OnShow) fBildirimler.OnShow(fEkran);
    KayitBilgisiGoster();
    QWidget* hedef = AktifKontroluHatirla && fSonKontrol ? fSonKontrol.data() : AktifKontrol.data();
    if (hedef) FrameKontrolunuOdakla(hedef);
    if (!DegisiklikKontrolu) TFrameSaati::Ornek().KontrolEt();
}

void TFrameKontrol::FrameCikildi() {
    if (fBildirimler.OnHide) fBildirimler.OnHide(fEkran);
}

bool FrameKontrolunuOdakla(QWidget* Kontrol) {
    if (!Kontrol || !MurvaExpress::OdaklanabilirMi(Kontrol)) return false;
    Kontrol->setFocus(Qt::OtherFocusReason);
    return true;
}

// ---- the change watch ------------------------------------------------------------------------------

TFrameSaati& TFrameSaati::Ornek() {
    static TFrameSaati* s = new TFrameSaati; // lives until the program ends
    return *s;
}

TFrameSaati::TFrameSaati() : QObject(qApp), fZamanlayici(new QTimer(this)) {
    fZamanlayici->setInterval(1000);
    connect(fZamanlayici, &QTimer::timeout, this, &TFrameSaati::DegisiklikDurumunuGuncelle);
    fZamanlayici->start();
}

void TFrameSaati::KontrolEt() {
    DegisiklikDurumunuGuncelle();
}

void TFrameSaati::DegisiklikDurumunuGuncelle() {
    TFrameKontrol* k = AktifFrameKontrol();
    if (!DegisiklikKontroluAcik || !k || !k->Ekran()) return;
    if (DegisiklikTakibi)
        DegisiklikDurumu = k->DegisiklikKontrolu && !k->fDegisiklikKontroluYapma && k->IslemID != -1 &&
                           k->Ekran()->isVisible() && k->GetModified();
    if (DegisiklikDurumu != fSonDurum)
        if (TAnaPencereArayuzu* a = AnaPencere()) a->FrameDegisikligi(k);
    fSonDurum = DegisiklikDurumu;
}

// ---- the frame host ----------------------------------------------------------------------------------

QWidget* FrameEkrani() {
    return Host().Ekrani;
}

void FrameEkraniAyarla(QWidget* Panel) {
    Host().Ekrani = Panel;
    if (!Panel) return;
    if (!Panel->layout()) {
        auto* l = new QGridLayout(Panel);
        l->setContentsMargins(0, 0, 0, 0);
    }
    // The screens live as long as the host panel, those never shown included.
    QObject::connect(Panel, &QObject::destroyed, qApp, [] { FrameleriSerbestBirak(); });
}

const QList<TFrameKontrol*>& FrameListesi() {
    return Host().Liste;
}

void FrameListesineEkle(TFrameKontrol* FrameKontrol) {
    if (FrameKontrol && !Host().Liste.contains(FrameKontrol)) Host().Liste << FrameKontrol;
}

void FrameListesindenCikar(TFrameKontrol* FrameKontrol) {
    Host().Liste.removeAll(FrameKontrol);
}

TFrameKontrol* AktifFrameKontrol() {
    return Host().Aktif;
}

TFrameKontrol* OncekiFrameKontrol() {
    return Host().Onceki;
}

TFrameKontrol* FrameKontrolBul(QWidget* Bilesen, bool AltlaraBak) {
    if (!Bilesen) return nullptr;
    // An embedded frame: its component belongs to the outer screen.
    if (AltlaraBak && !HostYapti(Bilesen) && DisKapsayici(Bilesen)) return nullptr;
    if (auto* k = Bilesen->findChild<TFrameKontrol*>(QString(), Qt::FindDirectChildrenOnly)) return k;
    if (AltlaraBak)
        for (QWidget* w : Bilesen->findChildren<QWidget*>())
            if (KapsayiciMi(w))
                if (auto* k = w->findChild<TFrameKontrol*>(QString(), Qt::FindDirectChildrenOnly)) return k;
    return nullptr;
}

QString EkranAdi(const QObject* Ekran) {
    if (!Ekran) return {};
    for (const char* p : {"kvFrameOrnegi", "kvEkranAdi"})
        if (const QString ad = Ekran->property(p).toString(); !ad.isEmpty()) return ad;
    return QString::fromLatin1(Ekran->metaObject()->className());
}

void EkranAdiVer(QObject* Ekran, const QString& Ad) {
    if (Ekran) Ekran->setProperty("kvEkranAdi", Ad);
}

QWidget* FrameBul(const TFrameSinifi* FrameSinifi) {
    if (!FrameSinifi) return nullptr;
    // Only the host's own screens, with or without a command component: a screen of the class made
    // elsewhere (on its own, or embedded in another window) is not the work area's.
    for (const QPointer<QWidget>& w : Host().Frameler)
        if (w && w->property("kvFrameOrnegi").toString() == FrameSinifi->SinifAdi) return w;
    return nullptr;
}

QWidget* FrameOrnegi(const TFrameSinifi* FrameSinifi) {
    if (!SinifGecerli(FrameSinifi)) return nullptr;
    if (QWidget* w = FrameBul(FrameSinifi)) return w;
    return YeniFrame(*FrameSinifi);
}

void FrameSinifiKaydet(const TFrameSinifi& FrameSinifi) {
    ModulKaydi::EkranSinifiEkle(FrameSinifi);
}

const TFrameSinifi* FrameSinifiBul(const QString& SinifAdi) {
    return ModulKaydi::EkranSinifiBul(SinifAdi);
}

bool FrameEkranindaGoster(const TFrameSinifi* FrameSinifi, bool OncekiniHatirla, bool DigerleriniGizle,
                          bool ButonEditleriniYenile) {
    TFrameHost& h = Host();
    if (!h.Ekrani) {
        DuzMesaj(QStringLiteral("\"%1\" frame'inin gösterileceği FrameEkrani tanımlı değil.")
                     .arg(FrameSinifi ? FrameSinifi->SinifAdi : QString()));
        return false;
    }
    if (FrameSinifi && !SinifGecerli(FrameSinifi)) return false; // nothing changes for an unknown class
    if (FrameSinifi && !YetkiKontrol::EkranAcilabilir(FrameSinifi->SinifAdi, true)) return false;
    if (DigerleriniGizle)
        for (TFrameKontrol* k : h.Liste)
            if (k->Ekran() && !k->SekmeIcinde &&
                (!FrameSinifi || EkranAdi(k->Ekran()) != FrameSinifi->SinifAdi))
                k->Ekran()->hide();
    if (!FrameSinifi) {
        if (OncekiniHatirla) h.Onceki = h.Aktif;
        h.Aktif = nullptr;
        return true;
    }
    QWidget* frame = FrameBul(FrameSinifi);
    if (!frame) frame = YeniFrame(*FrameSinifi);
    if (frame->parentWidget() != h.Ekrani) {
        frame->setParent(h.Ekrani);
        if (auto* l = qobject_cast<QGridLayout*>(h.Ekrani->layout())) l->addWidget(frame, 0, 0);
    }
    frame->show();
    if (ButonEditleriniYenile)
        for (QWidget* w : frame->findChildren<QWidget*>())
            if (QString::fromLatin1(w->metaObject()->className())
                    .compare(QStringLiteral("tcxbuttonedit"), Qt::CaseInsensitive) == 0) {
                QFocusEvent cikis(QEvent::FocusOut);
                QCoreApplication::sendEvent(w, &cikis);
            }
    if (OncekiniHatirla) h.Onceki = h.Aktif;
    h.Aktif = FrameKontrolBul(frame, true);
    if (frame->isVisible() && frame->isEnabled() && h.Aktif != h.Onceki) {
        frame->setFocus(Qt::OtherFocusReason);
        // A screen that names no control of its own to start on starts on the first of its tab
        // chain: the screen itself takes no typing.
        if (QApplication::focusWidget() == frame)
            for (QWidget* w = frame->nextInFocusChain(); w && w != frame; w = w->nextInFocusChain())
                if (frame->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() &&
                    w->isEnabled()) {
                    w->setFocus(Qt::TabFocusReason);
                    break;
                }
        QWidget* odak = QApplication::focusWidget();
        if (h.Aktif && odak && !KapsayiciMi(odak) && !odak->isWindow() && !h.Aktif->SonKontrol())
            h.Aktif->SetSonKontrol(odak);
    }
    if (h.Aktif && AnaPencere()) AnaPencere()->FrameGosterildi(h.Aktif);
    return true;
}

void FrameleriSerbestBirak() {
    TFrameHost& h = Host();
    const QList<QPointer<QWidget>> frameler = h.Frameler;
    h.Frameler.clear();
    for (const QPointer<QWidget>& w : frameler)
        delete w.data();
    h.Aktif = nullptr;
    h.Onceki = nullptr;
}
