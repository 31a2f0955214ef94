/*
 * Shows a small modal window that sends one stored e-invoice through the registered integrator and
 * hands the invoice number it returns back to the caller. EBelgeGonder reuses a single window.
 * Excecute resets it for the document and runs it modally, and the two actions behind the buttons
 * and keys either send or just close. The send runs on a worker thread while the GUI thread
 * repaints, and its outcome comes back through Gonderildi and FaturaNo. The sender must be
 * registered, directly or by a maker function, before a send can succeed.
 */
#include "modules/documents/screens/Form_EFaturaGonder.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "modules/documents/FaturaEkrani.h"
#include "modules/documents/FaturaTurleri.h"
#include "modules/documents/screens/GecKurulan.h"
#include "platform/ui/Editors.h"
#include "ui/framework/FiltreBandi.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <chrono>
#include <future>

namespace {

TGecKurulan<IEBelgeGonderici> gGonderici;

} // namespace

void EBelgeGondericiAyarla(IEBelgeGonderici* Gonderici) {
    gGonderici.Ayarla(Gonderici);
}

void EBelgeGondericiYapiciAyarla(IEBelgeGonderici* (*Yapici)()) {
    gGonderici.YapiciAyarla(Yapici);
}

// Can come back null, which GonderBasildi tests for and reports as no integrator being selected.
IEBelgeGonderici* EBelgeGonderici() {
    return gGonderici.Al();
}

TEFaturaGonder_Sanal::TEFaturaGonder_Sanal(QWidget* parent)
    : TModalPencere(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    YaziyiOnceOlcekle();
    setObjectName(QStringLiteral("EFaturaGonder_Sanal"));
    setWindowTitle(QStringLiteral("E-Fatura / E-Arşiv  Gönder"));
    auto* ana = new QVBoxLayout(this);
    // The window takes its size from the layout, so it follows when Hazirla hides the address row
    // or a send swaps the buttons for the waiting text.
    ana->setSizeConstraint(QLayout::SetFixedSize);
    // The invoice's number, profile and address, shown for the send and not edited here.
    using T = TEFaturaGonder_Sanal;
    static constexpr MurvaExpress::TFiltreSatiri<T> kAlanlar[] = {
        {.Uye = &T::aUUID,
         .Grup = u"Fatura",
         .Baslik = u"Fatura UUID",
         .Ad = "aUUID",
         .Degisince = MurvaExpress::fdYok,
         .Hazirla =
             [](T& E) {
                 E.aUUID->setEnabled(false);
                 E.aUUID->setMinimumWidth(320);
             }},
        {.Uye = &T::aFaturaProfili,
         .Grup = u"Fatura",
         .Baslik = u"Fatura Profili",
         .Ad = "aFaturaProfili",
         .Degisince = MurvaExpress::fdYok,
         .Hazirla =
             [](T& E) {
                 // The choices are filled before any document is shown, so that Hazirla can select
                 // one by its profile value.
                 for (const auto& [aciklama, deger] : FaturaTurleri::EFaturaProfilleri())
                     E.aFaturaProfili->Properties()->Add(aciklama, Variant(deger), 0);
                 E.aFaturaProfili->Properties()->Images = {E.style()->standardIcon(QStyle::SP_FileIcon)};
                 E.aFaturaProfili->setEnabled(false);
             }},
        {.Uye = &T::aGonderilecekMail,
         .Grup = u"Fatura",
         .Baslik = u"Gönderilecek Mail Adresi",
         .Ad = "aGonderilecekMail",
         .Degisince = MurvaExpress::fdYok,
         .Hazirla = [](T& E) { E.aGonderilecekMail->setEnabled(false); }},
    };
    auto* form = new QFormLayout;
    MurvaExpress::TFiltreBandi bant(this, form);
    bant.GrupFormu(QStringLiteral("Fatura"), form);
    bant.Kur(std::span<const MurvaExpress::TFiltreSatiri<T>>(kAlanlar), this);
    // The label exists only once the band has built its rows. It is kept because hiding the editor
    // alone would leave its caption standing in the form.
    fMailEtiketi = qobject_cast<QLabel*>(form->labelForField(aGonderilecekMail));
    ana->addLayout(form);
    lgDugmeler = new QWidget;
    auto* dugmeler = new QHBoxLayout(lgDugmeler);
    dugmeler->setContentsMargins(0, 0, 0, 0);
    btnGonder = new QPushButton(QStringLiteral("F2 - Şimdi Gönder"));
    btnGonder->setObjectName(QStringLiteral("cxButton1"));
    btnKapat = new QPushButton(QStringLiteral("Esc - Sonra Gönder"));
    btnKapat->setObjectName(QStringLiteral("cxButton2"));
    dugmeler->addWidget(btnGonder);
    dugmeler->addWidget(btnKapat);
    ana->addWidget(lgDugmeler);
    aBekle = new QLabel(QStringLiteral("Lütfen bekleyiniz...."));
    aBekle->setObjectName(QStringLiteral("aBekle"));
    aBekle->setAlignment(Qt::AlignCenter);
    aBekle->setStyleSheet(QStringLiteral("color: red;"));
    aBekle->hide();
    ana->addWidget(aBekle);
    actSimdiGonder = new QAction(QStringLiteral("Şimdi Gönder"), this);
    actSimdiGonder->setShortcut(QKeySequence(Qt::Key_F2));
    actSonraGonder = new QAction(QStringLiteral("Sonra Gönder"), this);
    actSonraGonder->setShortcut(QKeySequence(Qt::Key_Escape));
    addAction(actSimdiGonder);
    addAction(actSonraGonder);
    // F2 reaches this action even when the button is disabled for an empty UUID, so the button's
    // state is tested here as well. The window closes whether the send worked or not; the caller
    // learns the result from Excecute.
    connect(actSimdiGonder, &QAction::triggered, this, [this] {
        if (!lgDugmeler->isVisible() || !btnGonder->isEnabled()) return; // a send already runs
        GonderBasildi();
        close();
    });
    connect(actSonraGonder, &QAction::triggered, this, [this] {
        // While a send runs the buttons are hidden, and Esc must not close the window under it.
        if (!lgDugmeler->isVisible()) return;
        close();
    });
    connect(btnGonder, &QPushButton::clicked, actSimdiGonder, &QAction::trigger);
    connect(btnKapat, &QPushButton::clicked, actSonraGonder, &QAction::trigger);
}

TEFaturaGonder_Sanal::~TEFaturaGonder_Sanal() = default;

// The window is reused, so each field the previous document may have changed is set again here,
// including the result that Excecute reads afterwards.
void TEFaturaGonder_Sanal::Hazirla(const QString& UUID, const QString& Eposta, const QString& Profil) {
    FaturaNo.clear();
    Gonderildi = false;
    fProfil = Profil;
    aUUID->setText(UUID);
    aFaturaProfili->SetEditValue(Variant(Profil));
    aGonderilecekMail->setText(Eposta.trimmed());
    // The address matters only where the invoice goes out by e-mail.
    const bool mail = Profil.contains(QLatin1String("MAIL"));
    aGonderilecekMail->setVisible(mail);
    fMailEtiketi->setVisible(mail);
    aBekle->hide();
    lgDugmeler->show();
    btnGonder->setEnabled(!UUID.trimmed().isEmpty());
}

// True needs both a successful send and a non-empty number; closing with Esc leaves Gonderildi
// false from Hazirla.
bool TEFaturaGonder_Sanal::Excecute(const QString& UUID, const QString& Eposta, const QString& Profil) {
    Hazirla(UUID, Eposta, Profil);
    ModalCalistir(btnGonder);
    return Gonderildi && !FaturaNo.isEmpty();
}

// Sends the document now shown and returns whether it went out. Each refusal or failure shows its
// message first and leaves Gonderildi and FaturaNo as Hazirla cleared them.
bool TEFaturaGonder_Sanal::GonderBasildi() {
    // An electronic e-archive invoice goes to the buyer's e-mail address: without one nothing is sent.
    if (fProfil.contains(QLatin1String("MAIL")) && aGonderilecekMail->text().trimmed().isEmpty()) {
        Kitaplik::EkranArayuzu().MesajPenceresi(
            Variant(QStringLiteral(
                "E-Posta adresi olmadığı için, E-Arşiv faturası elektronik ortamna iletilemez. "
                "Lütfen cari karttan e-posta adresini tanımlayın veya fatura ekranından E-Arşiv "
                "Kağıt fatura profiline döndürün.")),
            QStringLiteral("DİKKAT !"), Kitaplik::mrDikkat1, {Kitaplik::dgTamam}, Kitaplik::dgTamam, nullptr);
        return false;
    }
    IEBelgeGonderici* g = EBelgeGonderici();
    EntegratorBaglantisi::TBasitSonuc sonuc;
    if (!g) {
        sonuc.HataMesaji = EntegratorBaglantisi::EntegratorSecilmedi;
    } else {
        // The integrator is asked on a worker thread; the window keeps painting meanwhile, and with
        // the buttons hidden the send cannot be started twice.
        lgDugmeler->hide();
        aBekle->show();
        // The texts are copied on the GUI thread, so the worker never touches an editor.
        const QString uuid = aUUID->text(), eposta = aGonderilecekMail->text().trimmed(), profil = fProfil;
        try {
            g->Hazirla(uuid);
            auto is = std::async(std::launch::async,
                                 [g, uuid, eposta, profil] { return g->Gonder(uuid, eposta, profil); });
            // Waits in slices of 20 ms and handles paint and other non-input events between them.
            // A send of 50 ms times out twice, handles events twice, and is found ready in the
            // third wait.
            while (is.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            // An exception thrown in the worker is rethrown here, so the catch below covers it
            // too.
            sonuc = is.get();
            if (sonuc.Basarili) g->Sonuclandir(uuid, sonuc);
        } catch (const std::exception& e) {
            // Needed because sonuc may already hold a successful answer when Sonuclandir throws;
            // that case is then reported as a failure.
            sonuc.Basarili = false;
            sonuc.HataMesaji = QString::fromUtf8(e.what());
        }
        aBekle->hide();
        lgDugmeler->show();
    }
    if (!sonuc.Basarili) {
        // A failure without a text of its own is shown with the general connection message.
        Kitaplik::EkranArayuzu().MesajPenceresi(
            Variant(sonuc.HataMesaji.isEmpty() ? EntegratorBaglantisi::BaglantiHatasi : sonuc.HataMesaji),
            QStringLiteral("GÖNDERİLEMEDİ !"), Kitaplik::mrHata, {Kitaplik::dgTamam}, Kitaplik::dgTamam,
            nullptr);
        return false;
    }
    Gonderildi = true;
    FaturaNo = sonuc.InvoiceID.trimmed();
    g->SonKopyayiGoster(aUUID->text());
    return true;
}

// Built at the first call and kept until the program ends, so that call must come after the
// QApplication exists.
TEFaturaGonder_Sanal* EFaturaGonder_SanalOrnegi() {
    static TEFaturaGonder_Sanal* pencere = new TEFaturaGonder_Sanal;
    return pencere;
}

// FaturaNo is written only on success; on false the caller's value stays untouched.
bool EBelgeGonder(const FaturaEkrani::TFaturaEkrani& Belge, QString& FaturaNo) {
    TEFaturaGonder_Sanal* d = EFaturaGonder_SanalOrnegi();
    if (!d->Excecute(Belge.aUUID, Belge.CariKaydi.Eposta, Belge.aFaturaProfili)) return false;
    FaturaNo = d->FaturaNo;
    return true;
}
