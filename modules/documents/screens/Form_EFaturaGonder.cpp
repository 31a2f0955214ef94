#include "modules/documents/screens/Form_EFaturaGonder.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "modules/documents/FaturaEkrani.h"

#include <QApplication>
#include <QEventLoop>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <chrono>
#include <future>

namespace {

IEBelgeGonderici* gGonderici = nullptr;

} // namespace

void EBelgeGondericiAyarla(IEBelgeGonderici* Gonderici) {
    gGonderici = Gonderici;
}

IEBelgeGonderici* EBelgeGonderici() {
    return gGonderici;
}

TEFaturaGonder_Sanal::TEFaturaGonder_Sanal(QWidget* parent) : TOlcekliForm(parent, Qt::Dialog) {
    setObjectName(QStringLiteral("EFaturaGonder_Sanal"));
    setWindowTitle(QStringLiteral("E-BELGE GÖNDERİMİ"));
    resize(560, 200);
    auto* ana = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    aUUID = new QLabel;
    aUUID->setTextInteractionFlags(Qt::TextSelectableByMouse);
    aProfil = new QLabel;
    aEposta = new QLineEdit;
    aEposta->setObjectName(QStringLiteral("aEposta"));
    form->addRow(QStringLiteral("ETTN (UUID) :"), aUUID);
    form->addRow(QStringLiteral("Profil :"), aProfil);
    form->addRow(QStringLiteral("E-Posta :"), aEposta);
    ana->addLayout(form);
    aDurum = new QLabel;
    aDurum->setWordWrap(true);
    ana->addWidget(aDurum);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    btnGonder = new QPushButton(QStringLiteral("&Gönder"));
    btnKapat = new QPushButton(QStringLiteral("&Kapat"));
    dugmeler->addWidget(btnGonder);
    dugmeler->addWidget(btnKapat);
    ana->addLayout(dugmeler);
    connect(btnGonder, &QPushButton::clicked, this, [this] {
        if (GonderBasildi()) close();
    });
    connect(btnKapat, &QPushButton::clicked, this, &QWidget::close);
}

TEFaturaGonder_Sanal::~TEFaturaGonder_Sanal() = default;

void TEFaturaGonder_Sanal::Hazirla(const QString& UUID, const QString& Eposta, const QString& Profil) {
    FaturaNo.clear();
    Gonderildi = false;
    aUUID->setText(UUID);
    aProfil->setText(Profil);
    aEposta->setText(Eposta.trimmed());
    aDurum->clear();
    btnGonder->setEnabled(!UUID.trimmed().isEmpty());
}

bool TEFaturaGonder_Sanal::Excecute(const QString& UUID, const QString& Eposta, const QString& Profil) {
    Hazirla(UUID, Eposta, Profil);
    setWindowModality(Qt::ApplicationModal);
    QEventLoop dongu;
    fDongu = &dongu;
    show();
    btnGonder->setFocus();
    dongu.exec();
    fDongu = nullptr;
    return Gonderildi && !FaturaNo.isEmpty();
}

bool TEFaturaGonder_Sanal::GonderBasildi() {
    // An electronic e-archive invoice goes to the buyer's e-mail address: without one nothing is sent.
    if (aProfil->text().contains(QLatin1String("MAIL")) && aEposta->text().trimmed().isEmpty()) {
        Kitaplik::EkranArayuzu().MesajPenceresi(
            Variant(QStringLiteral(
                "E-Posta adresi olmadığı için, E-Arşiv faturası elektronik ortamna iletilemez. "
                "Lütfen cari karttan e-posta adresini tanımlayın veya fatura ekranından E-Arşiv "
                "Kağıt fatura profiline döndürün.")),
            QStringLiteral("DİKKAT !"), Kitaplik::mrDikkat1, {Kitaplik::dgTamam}, Kitaplik::dgTamam, nullptr);
        close();
        return false;
    }
    IEBelgeGonderici* g = gGonderici;
    EntegratorBaglantisi::TBasitSonuc sonuc;
    if (!g) {
        sonuc.HataMesaji = EntegratorBaglantisi::EntegratorSecilmedi;
    } else {
        // The integrator is asked on a worker thread; the window stays responsive meanwhile.
        btnGonder->setEnabled(false);
        btnKapat->setEnabled(false);
        aDurum->setText(QStringLiteral("Gönderiliyor..."));
        const QString uuid = aUUID->text(), eposta = aEposta->text().trimmed(), profil = aProfil->text();
        try {
            g->Hazirla(uuid);
            auto is = std::async(std::launch::async,
                                 [g, uuid, eposta, profil] { return g->Gonder(uuid, eposta, profil); });
            while (is.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            sonuc = is.get();
            if (sonuc.Basarili) g->Sonuclandir(uuid, sonuc);
        } catch (const std::exception& e) {
            sonuc.Basarili = false;
            sonuc.HataMesaji = QString::fromUtf8(e.what());
        }
        btnGonder->setEnabled(true);
        btnKapat->setEnabled(true);
    }
    if (!sonuc.Basarili) {
        aDurum->setText(sonuc.HataMesaji);
        Kitaplik::EkranArayuzu().MesajPenceresi(
            Variant(sonuc.HataMesaji.isEmpty() ? EntegratorBaglantisi::BaglantiHatasi : sonuc.HataMesaji),
            QStringLiteral("GÖNDERİLEMEDİ !"), Kitaplik::mrHata, {Kitaplik::dgTamam}, Kitaplik::dgTamam,
            nullptr);
        return false;
    }
    Gonderildi = true;
    FaturaNo = sonuc.InvoiceID.trimmed();
    aDurum->setText(QStringLiteral("Gönderildi."));
    g->SonKopyayiGoster(aUUID->text());
    return true;
}

void TEFaturaGonder_Sanal::hideEvent(QHideEvent* event) {
    TOlcekliForm::hideEvent(event);
    if (fDongu) fDongu->quit();
}

TEFaturaGonder_Sanal* EFaturaGonder_SanalOrnegi() {
    static TEFaturaGonder_Sanal* pencere = new TEFaturaGonder_Sanal;
    return pencere;
}

bool EBelgeGonder(const FaturaEkrani::TFaturaEkrani& Belge, QString& FaturaNo) {
    TEFaturaGonder_Sanal* d = EFaturaGonder_SanalOrnegi();
    if (!d->Excecute(Belge.aUUID, Belge.CariKaydi.Eposta, Belge.aFaturaProfili)) return false;
    FaturaNo = d->FaturaNo;
    return true;
}
